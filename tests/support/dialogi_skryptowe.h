#pragma once
// A Dialogs port for tests: answers from a script in order and records every message shown.
#include "core/ports/dialogs.h"

#include <deque>
#include <functional>
#include <vector>

struct ZapisKomunikatu {
    enum class Rodzaj { Komunikat, Pytanie, Plik, Folder, Czcionka } rodzaj;
    QString tekst;
    QString tytul;
    Przyciski przyciski = Przyciski::OK;
    Ikona ikona = Ikona::Brak;
    bool maskowane = false;
    QString domyslny;  // the answer an input box proposed
};

class DialogiSkryptowe : public Dialogs {
public:
    // Answers, taken in order by whichever dialog comes next. A message box with no answer left gets
    // OK (or Tak for a Yes/No question); an input box gets nullopt (cancel).
    DialogiSkryptowe& odpowiedz(Odpowiedz o);
    DialogiSkryptowe& wpisz(const QString& tekst);   // next input box, picker or font (by name)
    DialogiSkryptowe& anuluj();                      // next input box or picker is cancelled
    // Runs while each dialog is up, before it is answered: what a person's screen does meanwhile (the
    // windows behind a modal message paint, for one).
    DialogiSkryptowe& podczas(std::function<void(const ZapisKomunikatu&)> akcja);

    Odpowiedz Komunikat(const QString& tekst, Przyciski przyciski, Ikona ikona, const QString& tytul) override;
    std::optional<QString> Zapytaj(const QString& pytanie, const QString& tytul, const QString& domyslny,
                                   bool maskowane) override;
    QString WybierzPlik(const QString& tytul, const QString& folder, const QString& filtr, bool doZapisu) override;
    QString WybierzFolder(const QString& tytul, const QString& folder) override;
    std::optional<OpisCzcionki> WybierzCzcionke(const OpisCzcionki& poczatkowa) override;

    const std::vector<ZapisKomunikatu>& zapis() const { return zapis_; }
    // The texts of the message boxes shown, in order.
    QStringList komunikaty() const;
    bool pokazano(const QString& fragment) const;
    void wyczysc() { zapis_.clear(); }

private:
    struct Krok {
        std::optional<Odpowiedz> odpowiedz;
        std::optional<QString> tekst;
    };
    Krok zdejmij();
    void pokaz(ZapisKomunikatu z);
    std::deque<Krok> skrypt_;
    std::function<void(const ZapisKomunikatu&)> podczas_;
    std::vector<ZapisKomunikatu> zapis_;
};
