#pragma once
// MDIForm1: the shared progress window ("Postęp procesu") with its one bar, shown by every window that
// reads a long file. A window sets the bar's maximum, moves its value as the work goes and hides the
// window when the work ends; PostepProcesu does the showing and hiding, also when the work ends early.
// A window may give the caption of its own work; without one it is "Postęp procesu".
#include "core/ports/dialogs.h"

#include <QWidget>

#include <functional>
#include <optional>

class QProgressBar;

class MDIForm1 : public QWidget {
    Q_OBJECT
public:
    // The one progress window of the program, made on first use and destroyed with the application.
    static MDIForm1* Okno();

    void pokaz(int maksimum, const QString& tytul = {});  // shown with the bar at 0
    void ustaw(int wartosc);   // the bar's value, kept within its maximum
    void ukryj();
    // The caption `tytul` shown for `ms` milliseconds at the end of a work, then the window hidden.
    void zakonczZTytulem(const QString& tytul, int ms = 600);
    QProgressBar* pasek() const { return ProgressBar1; }

private:
    MDIForm1();
    QProgressBar* ProgressBar1;
};

// Shows the progress window for as long as it lives.
class PostepProcesu {
public:
    explicit PostepProcesu(int maksimum, const QString& tytul = {});
    ~PostepProcesu();
    PostepProcesu(const PostepProcesu&) = delete;
    PostepProcesu& operator=(const PostepProcesu&) = delete;

    void operator()(int wartosc) const;
    // For the readers of core that report how far they are.
    std::function<void(int)> funkcja() const {
        return [this](int w) { (*this)(w); };
    }
};

// The progress window of a reading that may never report: shown at the first report, hidden when the work
// ends (zakoncz) or this goes, so that a work refused before it reads shows no empty progress window.
class PostepOdPierwszego {
public:
    PostepOdPierwszego(int maksimum, QString tytul) : maksimum_(maksimum), tytul_(std::move(tytul)) {}
    void operator()(int wartosc);
    std::function<void(int)> funkcja() {
        return [this](int w) { (*this)(w); };
    }
    void zakoncz() { postep_.reset(); }
    // The end of the work shown by a caption for a short pause, when the window was shown.
    void zakoncz(const QString& tytul);

private:
    int maksimum_;
    QString tytul_;
    std::optional<PostepProcesu> postep_;
};

// The dialogs of a window's work that reads under the progress window: a message, question or picker
// first takes the progress window off the screen, so that it does not stay there, empty, over the
// message while the user answers.
class DialogiPoPostepie : public Dialogs {
public:
    explicit DialogiPoPostepie(Dialogs& dialogi) : dialogi_(dialogi) {}
    Odpowiedz Komunikat(const QString& tekst, Przyciski przyciski, Ikona ikona, const QString& tytul) override;
    std::optional<QString> Zapytaj(const QString& pytanie, const QString& tytul, const QString& domyslny,
                                   bool maskowane) override;
    QString WybierzPlik(const QString& tytul, const QString& folder, const QString& filtr, bool doZapisu) override;
    QString WybierzFolder(const QString& tytul, const QString& folder) override;
    std::optional<OpisCzcionki> WybierzCzcionke(const OpisCzcionki& poczatkowa) override;

private:
    Dialogs& dialogi_;
};
