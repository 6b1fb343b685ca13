/*
 * Formats prices and builds the message boxes that the entry and the editor share, so both windows
 * report the same problem alike.
 */
#include "core/goods/ceny_towaru.h"

#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/teksty.h"

QString TekstCeny(double cena) { return FormatujLiczbe(cena, u"######0.00"); }

// Only a null title, which the default argument gives, becomes the program's title; an empty one
// stays.
void KomunikatKrytycznyCeny(Dialogs& d, const QString& tekst, const QString& tytul) {
    d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul.isNull() ? TytulProgramu() : tytul);
}

void KomunikatBrakuKompletu(Dialogs& d, const QString& tekst) {
    d.Komunikat(tekst, Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Brak kompletu danych"));
}

void KomunikatStawkiPozaTabela(Dialogs& d) {
    d.Komunikat(QStringLiteral(" Wpisana stawka VAT jest poza zakresu obowiązujących stawek "), Przyciski::OK,
                Ikona::Krytyczna, QStringLiteral("Musisz wpisać stawkę z Instalacyjne>STAWKI"));
}
