/*
 * Declares a Dialogs implementation whose message, text, file, folder and font prompts share one
 * optional parent widget.
 */
#pragma once
// Real modal dialogs for the Dialogs port.
#include "core/ports/dialogs.h"

class QWidget;

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* rodzic = nullptr) : rodzic_(rodzic) {}
    Odpowiedz Komunikat(const QString& tekst, Przyciski przyciski, Ikona ikona, const QString& tytul) override;
    std::optional<QString> Zapytaj(const QString& pytanie, const QString& tytul, const QString& domyslny,
                                   bool maskowane) override;
    QString WybierzPlik(const QString& tytul, const QString& folder, const QString& filtr, bool doZapisu) override;
    QString WybierzFolder(const QString& tytul, const QString& folder) override;
    std::optional<OpisCzcionki> WybierzCzcionke(const OpisCzcionki& poczatkowa) override;

private:
    // Borrowed, not owned: the implicit destructor leaves the widget alone, and nothing here
    // clears the pointer if the widget is destroyed first.
    QWidget* rodzic_;
};
