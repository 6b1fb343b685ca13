#pragma once
// The modal questions and messages of the system: message boxes, input boxes and the file, folder and
// font pickers. Core operations ask through this port; the platform shows real dialogs, tests script them.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

enum class Ikona { Brak, Krytyczna, Pytanie, Wykrzyknik, Informacja };
enum class Przyciski { OK, OKAnuluj, TakNie, TakNieAnuluj, PonowAnuluj, PrzerwijPonowZignoruj };
enum class Odpowiedz { OK, Anuluj, Tak, Nie, Ponow, Przerwij, Zignoruj };

struct OpisCzcionki {
    QString nazwa;
    double rozmiar = 10;
    bool pogrubiona = false;
    bool kursywa = false;
    // The effects of a picker that offers them (the rich-text editor's); others keep them as given.
    bool podkreslona = false;
    bool przekreslona = false;
    std::uint32_t kolor = 0;  // 0xRRGGBB
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box with the system's text, buttons, icon and title.
    virtual Odpowiedz Komunikat(const QString& tekst, Przyciski przyciski = Przyciski::OK, Ikona ikona = Ikona::Brak,
                                const QString& tytul = {}) = 0;
    // An input box; nullopt when the user cancels. `maskowane` hides what is typed (passwords).
    virtual std::optional<QString> Zapytaj(const QString& pytanie, const QString& tytul = {},
                                           const QString& domyslny = {}, bool maskowane = false) = 0;
    // Open or save picker: the chosen path, or an empty text when cancelled. `filtr` as "Opis (*.dta)".
    virtual QString WybierzPlik(const QString& tytul, const QString& folder, const QString& filtr, bool doZapisu) = 0;
    virtual QString WybierzFolder(const QString& tytul, const QString& folder) = 0;
    virtual std::optional<OpisCzcionki> WybierzCzcionke(const OpisCzcionki& poczatkowa) = 0;
};
