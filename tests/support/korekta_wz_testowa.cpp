/*
 * Lays out a firm with one saved delivery note and opens the correction of that note. The goods,
 * the note, the debts, the day's takings and the month counters are written as separate files that
 * agree with each other in goods numbers, document number, dates and amounts, so a change to one
 * usually calls for a change to others. The program state is then pointed at the note, which has
 * to happen before the correction is opened. A test may replace the note's file between the two
 * steps.
 */
#include "support/korekta_wz_testowa.h"

#include "core/records/dlug.h"

#include <gtest/gtest.h>

namespace {
Dlug DlugTestowy(int nr, const QString& nazwisko, const QString& imie, const QString& numer, const QString& kwota,
                 const QString& uwagi) {
    Dlug d;
    d.NrKolejny = Item::Liczba(nr);
    d.Nazwisko = Item::Tekst(nazwisko);
    d.Imie = Item::Tekst(imie);
    // These items play no part in telling the debts apart, so each gets an empty text.
    for (Item* i : {&d.Miejscowosc, &d.Ulica, &d.Telefon, &d.Poczta, &d.NrDomu, &d.Kod, &d.TerminSplaty, &d.Lokal, &d.Skrot, &d.Nip})
        *i = Item::Tekst(QString());
    d.NrFaktury = Item::Tekst(numer);
    d.DataZakupu = Item::Tekst(QStringLiteral("14-03-2025"));
    d.KwotaDlugu = Item::Tekst(kwota);
    for (SplataDlugu& s : d.Splaty) s = {Item::Tekst(QString()), Item::Tekst(QString())};
    d.Uwagi = Item::Tekst(uwagi);
    return d;
}
}  // namespace

// Item 17 is one text of two parts: the payment form in exactly 16 characters, then the due date.
// "Przelew 14 dni" has 14 characters and gets two spaces; a longer form is cut, so the date keeps
// its place. `vat` goes in without quotes, so a test that wants them must pass them.
QString NaglowekWzTestowej(const QString& vat, const QString& platnosc) {
    return QStringLiteral("2,\"NOWAK SP. Z O.O.\",\"HURTOWNIA\",\"6761234567\",\"30-001\",\"Kraków\",\"Kraków\",\"Długa\",\"5\","
                          "\"2\",\"NOWAK\",") +
           vat + QStringLiteral(",\"123456789\",\"0\",\"\",,\"") + platnosc.leftJustified(16, u' ', true) +
           QStringLiteral("28-03-2025\",\"00012\",\"14-03-2025\",\"Jan Odbiorca\",\"KR 1\",\"M\"");
}

// Each line's figures agree: for KAWA, 5 at 10 is 50,00 net, and 23 % on top gives 61,50, which is
// also 5 at 12,3. The goods number is item 18, so the last line points at goods 21. `znacznik`
// lands between quotes in item 9 of that line and must hold no quote itself.
QStringList LinieWzTestowej(const QString& znacznik) {
    return {QStringLiteral("\"KAWA\",\"10\",\"5\",\"50,00\",\"23\",\"61,50\",\"szt\",\"8\",\"WZ\",\"12,3\",\"01-02-2025\",\"9,84\",\"\","
                           "\"14-03-2025\",\"FV 1/2025\",\"A12\",\"HURTPOL\",\"1\",\"SPOZYWCZE    01\""),
            QStringLiteral("\"HERBATA\",\"5\",\"2,5\",\"12,50\",\"8\",\"13,50\",\"szt\",\"0\",\"WZ\",\"5,4\",\"01-02-2025\",\"4,32\",\"\","
                           "\"14-03-2025\",\"FV 1/2025\",\"120\",\"HURTPOL\",\"2\",\"Ogólna\""),
            QStringLiteral("\"MĄKA\",\"3\",\"1\",\"3,00\",\"5\",\"3,15\",\"kg\",\"2\",\"") + znacznik +
                QStringLiteral("\",\"3,15\",\"01-02-2025\",\"2,10\",\"\",\"14-03-2025\",\"FV 2/2025\",\"C3\",\"MŁYN\",\"21\","
                               "\"SPOZYWCZE    01\"")};
}

SrodowiskoKorektyWz::SrodowiskoKorektyWz() { UlozKorekteWz(*this); }

void UlozKorekteWz(SrodowiskoTestowe& s) {
    const FolderTestowy& folder = s.folder;
    AppState& stan = s.stan;
    // Goods numbers have gaps: goods 21 stands on the fifth line, so code that took the line's
    // place for the number would pick the wrong goods.
    folder.zapisz("FIRMA\\bazy\\Towary.dta",
                  "1,\"KAWA\",\"HURTPOL\",\"8,00\",\"23\",\"10,00\",\"12,30\",\"szt\",\"01-02-2025\",\"SPOZYWCZE    01\",\"9,84\",\"3,00\",\"\",\"\",\"1\",\"FV 1/2025\",\"A12\",\"\",\"\"\n"
                  "2,\"HERBATA\",\"HURTPOL\",\"0\",\"8\",\"10,00\",\"5,40\",\"szt\",\"01-02-2025\",\"Ogólna\",\"4,32\",\"\",\"\",\"\",\"2\",\"FV 1/2025\",\"120\",\"\",\"\"\n"
                  "12,\"CUKIER\",\"CUKROWNIA\",\"3,00\",\"zw\",\"5,00\",\"4,20\",\"kg\",\"01-02-2025\",\"Ogolna       00\",\"3,00\",\"\",\"\",\"\",\"3\",\"FV 2/2025\",\"B7\",\"\",\"\"\n"
                  "20,\"SÓL\",\"KOPALNIA\",\"1,00\",\"zw\",\"7,00\",\"2,10\",\"kg\",\"01-02-2025\",\"SPOZYWCZE    01\",\"1,05\",\"\",\"\",\"\",\"4\",\"FV 2/2025\",\"X1\",\"\",\"\"\n"
                  "21,\"MĄKA\",\"MŁYN\",\"2,00\",\"5\",\"3,00\",\"3,15\",\"kg\",\"01-02-2025\",\"SPOZYWCZE    01\",\"2,10\",\"\",\"\",\"\",\"5\",\"FV 2/2025\",\"C3\",\"\",\"\"\n");
    folder.zapisz("FIRMA\\Parametry\\grupy.dta", "1,\"SPOZYWCZE    \",\"01\"\n2,\"Ogolna\",\"00\"\n");
    ZapiszWzTestowa(folder, NaglowekWzTestowej(), LinieWzTestowej());
    // All three debts carry the number 00012, so the number alone does not find the note's debt.
    // The first is the note's, 61,50 + 13,50 + 3,15 = 78,15; the second differs in its amount and
    // in the invoice file named in its remarks; the third differs in the customer.
    folder.zapiszBajty("FIRMA\\dlug\\Dlugi.dta",
                       ZapiszDlugi({DlugTestowy(1, "NOWAK SP. Z O.O.", "HURTOWNIA", "00012", "78,15", ""),
                                    DlugTestowy(2, "NOWAK SP. Z O.O.", "HURTOWNIA", "00012", "500,00", "Fs250300012.dat"),
                                    DlugTestowy(3, "KOWALSKI", "JAN", "00012", "10,00", "")}));
    folder.zapisz("FIRMA\\utarg\\UD14-03-2025.dta",
                  "\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"100\",\"0\",\"14-03-2025\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n"
                  "\"1\",\"KAWA\",\"10\",\"23\",\"1\",\"12,3\",\"8\",\"01-02-2025\",\"FV 1/2025\",\"HURTPOL\",\"SPOZYWCZE    01\",\"\",\"szt\",\"A12\",\"9,84\"\r\n");
    folder.zapiszLubFolder("FIRMA\\paragon\\PW.FAK", QString());
    // The third line, for March, stands at 12, the number of the note 00012.
    folder.zapisz("FIRMA\\Parametry\\NumW25.dat",
                  "1,1,20,\"m\"\n2,1,7,\"m\"\n3,1,12,\"m\"\n4,0,0,\"m\"\n5,0,0,\"m\"\n6,0,0,\"m\"\n7,0,0,\"m\"\n"
                  "8,0,0,\"m\"\n9,0,0,\"m\"\n10,0,0,\"m\"\n11,0,0,\"m\"\n12,0,0,\"m\"\n");
    stan.wlasna.PortKasyFiskalnej = QStringLiteral("1");
    // Must match the default name in ZapiszWzTestowa, under which the note was written above.
    stan.dokument.PlikDokumentu = QStringLiteral("Wz250300012.dat");
    stan.parametry.StawkiVat = {"23", "8", "5", "0", "zw", "np", "-"};
}

// Lines are joined as given, with no quoting or checks, so a test can also write a malformed note.
// Every line, the last one too, ends in CR LF.
void ZapiszWzTestowa(const FolderTestowy& folder, const QString& naglowek, const QStringList& linie, const QString& nazwa) {
    QString t = naglowek + QStringLiteral("\r\n");
    for (const QString& l : linie) t += l + QStringLiteral("\r\n");
    folder.zapisz("FIRMA\\WZ\\" + nazwa, t);
}

void SrodowiskoKorektyWz::zapiszWz(const QString& naglowek, const QStringList& linie, const QString& nazwa) {
    ZapiszWzTestowa(folder, naglowek, linie, nazwa);
}

// A failed opening is recorded with the messages the dialogs collected, but does not stop the
// test: an empty correction is returned in place of reading an optional without a value. Checks
// after the call then run on that empty correction.
KorektaWz SrodowiskoKorektyWz::otworzKorekte() {
    std::optional<KorektaWz> k = OtworzKorekteWz(stan, dialogi);
    EXPECT_TRUE(k.has_value()) << dialogi.komunikaty().join("|").toStdString();
    return k ? std::move(*k) : KorektaWz{};
}
