/*
 * Turns goods rows into a fixed-width ruled table and sends it line by line to the printer.
 * DrukujRemanent asks for consent, checks the printer, prints the titles, then goes through the
 * rows once, numbering, pricing and summing as it prints. The small helpers each supply one cell
 * or heading, chosen by the price basis or by the extra-column text, which serves as a lookup key.
 * A step number, krok, is moved along with the work so that a caught error can tell how far the
 * printout got.
 */
#include "core/goods/wydruk_remanentu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/program.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"

#include <cmath>

namespace {

namespace K = KolumnaTowaru;

// The cells are 4, 43, 10, 7, 10 and 25 characters wide. Rows, headings and the total line use the
// same widths, so changing one means changing all. kGlowa stops before the last cell, which
// GlowaDodatkowej fills.
const QString kLinijka = QStringLiteral(
    "!====!===========================================!==========!=======!==========!=========================!");
const QString kGlowa = QStringLiteral("!L.p ! Nazwa towaru                              !Cena      !Ilość  ! Wartość  !");
// The cell before the sum spans the price and quantity columns: 10 + 1 + 7 = 18 characters.
const QString kRazemPoczatek = QStringLiteral("!  X !                      Razem                !    Razem wartość=!");
const QString kRazemKoniec = QStringLiteral("!                         !");

// The printed form of a number: a decimal point and a blank in place of the plus sign (" 12.3", "-4").
QString LiczbaStr(double x) {
    // Narrowed to single precision first, so the text carries no digits beyond what a float holds.
    QString t = TekstLiczbyPojedynczej(static_cast<float>(x));
    t.replace(u',', u'.');
    return x < 0 ? t : u' ' + t;
}


// The closing exclamation mark belongs to the text, as it ends both the question and the title
// built from it.
QString TekstPodstawy(PodstawaCeny p) {
    switch (p) {
    case PodstawaCeny::NettoZakupu: return QStringLiteral("netto zakupu !");
    case PodstawaCeny::BruttoSprzedazy: return QStringLiteral("brutto sprzedaży !");
    case PodstawaCeny::BruttoZakupu: break;
    }
    return QStringLiteral("brutto zakupu !");
}

// Each result is 25 characters long to fit the last column. A text that matches no item, such as
// the combo's starting text, gives a blank heading.
QString GlowaDodatkowej(const QString& wybor) {
    if (wybor == u"Bez poz dodatkowych") return QStringLiteral(" Uwagi                   ");
    if (wybor == u"Nr Faktury") return QStringLiteral(" Nr. Faktury z data zakup");
    if (wybor == u"Nr Katalogowy") return QStringLiteral(" Nr. Katalogowy          ");
    if (wybor == u"Nr PKWiU") return QStringLiteral(" Nr. PKWiU               ");
    if (wybor == u"Data zakupu") return QStringLiteral(" Data zakupu             ");
    if (wybor == u"Stawka VAT") return QStringLiteral(" Stawka VAT              ");
    if (wybor == u"Dostawca") return QStringLiteral(" Dostawca                ");
    return QString(25, u' ');
}

// With "Bez poz dodatkowych" or an unknown text no branch applies and the cell stays empty, though
// the column is still drawn.
QString KomorkaDodatkowa(const QString& wybor, const WierszTowaru& w) {
    QString t;
    if (wybor == u"Nr Faktury") t = w.komorka(K::NrFaktury) + QStringLiteral(" z ") + w.komorka(K::DataZakup);
    else if (wybor == u"Nr Katalogowy") t = w.komorka(K::Kod);
    else if (wybor == u"Nr PKWiU") t = w.komorka(K::PKWiU);
    else if (wybor == u"Data zakupu") t = w.komorka(K::DataZakup);
    else if (wybor == u"Stawka VAT") t = w.komorka(K::Vat);
    else if (wybor == u"Dostawca") t = w.komorka(K::Kontrahent);
    return DoPrawej(t, 25);
}


float CenaWiersza(PodstawaCeny p, const WierszTowaru& w) {
    switch (p) {
    case PodstawaCeny::NettoZakupu: return static_cast<float>(LiczbaRegionalna(w.komorka(K::NettoZak)));
    case PodstawaCeny::BruttoSprzedazy: return static_cast<float>(LiczbaRegionalna(w.komorka(K::BruttoS)));
    case PodstawaCeny::BruttoZakupu: break;
    }
    // The gross purchase price is worked out from the net price and the VAT rate: rate 23 and net
    // 10 give (23 / 100 + 1) * 10 = 12.30. The other two bases take their cell's number without
    // rounding it here.
    return ZaokraglijKwote((LiczbaNaPoczatku(w.komorka(K::Vat), Przecinek::KonczyLiczbe) / 100 + 1) *
                           static_cast<float>(LiczbaRegionalna(w.komorka(K::NettoZak))));
}

}  // namespace

const QStringList& PozycjeDodatkowejKolumny() {
    // These texts are compared literally in GlowaDodatkowej, KomorkaDodatkowa and the title choice
    // of DrukujRemanent, so rewording one here means rewording it there too.
    static const QStringList p = {QStringLiteral("Bez poz dodatkowych"), QStringLiteral("Nr Katalogowy"),
                                  QStringLiteral("Nr Faktury"),          QStringLiteral("Nr PKWiU"),
                                  QStringLiteral("Dostawca"),            QStringLiteral("Data zakupu"),
                                  QStringLiteral("Stawka VAT")};
    return p;
}

QString PoczatekDodatkowejKolumny() { return QStringLiteral("Uwagi         "); }

bool DrukujRemanent(const std::vector<WierszTowaru>& wiersze, const ZamowienieRemanentu& z, AppState& stan,
                    Dialogs& dialogs, Printer& drukarka) {
    // Reported by PokazBlad when a Blad is caught; it must be set before the calls it stands for.
    int krok = 1;
    try {
        drukarka.Czcionka(QStringLiteral("Courier New"), 8);
        const QString podstawa = TekstPodstawy(z.podstawa);
        if (dialogs.Komunikat(QStringLiteral("Wybrano druk towarów wg cen ") + podstawa, Przyciski::OKAnuluj, Ikona::Brak,
                              QStringLiteral("Drukowanie remanentu!")) == Odpowiedz::Anuluj) {
            // The font has already been set on the printer by now, so both early exits call Anuluj
            // rather than just returning.
            drukarka.Anuluj();
            return false;
        }
        if (!SprawdzDrukarke(dialogs)) {
            drukarka.Anuluj();
            return false;
        }
        krok = 4;
        const QString margines(5, u' ');
        stan.druk.MarginesWydruku = margines;
        int strona = 1, lp = 0, liniiNaStronie = 0;
        float razem = 0;

        krok = 5;
        drukarka.Linia(QString());
        drukarka.Czcionka(QStringLiteral("Courier New"), 12);
        drukarka.Linia(u' ' + stan.wlasna.NazwaFirmy + u' ' + stan.wlasna.NazwiskoWlasciciela + u' ' +
                       stan.wlasna.ImieWlasciciela + QStringLiteral("      ") + stan.wlasna.MiejscowoscFirmy + u' ' +
                       stan.data.DataListy);
        drukarka.Tekst(QString(16, u' '));
        drukarka.Czcionka(QStringLiteral("Courier New"), 12, true);
        drukarka.Podkreslenie(true);
        if (z.dodatkowa == u"Data zakupu")
            drukarka.Linia(QStringLiteral("Wykaz towarów do kasowania lub przeceny ") + podstawa);
        // Nine characters are compared without regard to case, so a group called "Skasowane 2"
        // also gets the title for damaged goods.
        if (z.grupa.left(9).toUpper() == u"SKASOWANE")
            drukarka.Linia(QStringLiteral("Wykaz uszkodzonych środków obrotowych wg cen ") + podstawa);
        else
            drukarka.Linia(QStringLiteral("Remanent towarów wg cen ") + podstawa);
        drukarka.Podkreslenie(false);
        drukarka.Czcionka(QStringLiteral("Courier New"), 12);

        // Captures by reference, so it prints the current value of strona and moves krok to 6. It
        // leaves the 8-point font set, which the rows and the closing lines rely on.
        const auto naglowek = [&] {
            krok = 6;
            drukarka.Czcionka(QStringLiteral("Courier New"), 12);
            stan.druk.MarginesWydruku = margines;
            drukarka.Linia(margines + QStringLiteral("   Grupa ") + z.grupa +
                           QStringLiteral("                                  Zapisy strona ") + LiczbaStr(strona));
            drukarka.Czcionka(QStringLiteral("Courier New"), 8);
            drukarka.Linia(QString());
            drukarka.Linia(margines + kLinijka);
            drukarka.Linia(margines + kGlowa + GlowaDodatkowej(z.dodatkowa) + u'!');
            drukarka.Linia(margines + kLinijka);
        };
        naglowek();

        for (const WierszTowaru& w : wiersze) {
            krok = 7;
            const QString iloscTekst = w.komorka(K::Ilosc);
            const float ilosc = static_cast<float>(LiczbaNaPoczatku(iloscTekst, Przecinek::JakKropka));
            // Rows with zero quantity are left out before numbering, so the printed numbers have
            // no gaps. Negative quantities are printed and lower the total.
            if (ilosc == 0) continue;
            ++lp;
            const float cena = CenaWiersza(z.podstawa, w);
            // Each line's value is rounded before it is added, so the total is built from the
            // values shown: 3 pieces at 1.25 add 3.75.
            const float wartosc = ZaokraglijKwote(static_cast<double>(ilosc) * cena);
            razem += wartosc;
            // The name is cut or padded to exactly 43 characters. The quantity is printed as the
            // cell's own text, not as the number read from it.
            drukarka.Linia(margines + u'!' + DoPrawej(LiczbaStr(lp), 4) + u'!' +
                           w.komorka(K::Nazwa).left(43).leftJustified(43, u' ') + u'!' + DoPrawej(LiczbaStr(cena), 10) +
                           u'!' + DoPrawej(iloscTekst, 7) + u'!' + DoPrawej(LiczbaStr(wartosc), 10) + u'!' +
                           KomorkaDodatkowa(z.dodatkowa, w) + u'!');
            ++liniiNaStronie;
            // The break comes right after the row that fills the page, even if it is the last one;
            // the new page then holds just the header and the closing lines.
            if (liniiNaStronie == 80) {
                krok = 8;
                drukarka.Linia(margines + kLinijka);
                // Restarting at 1 means the first page takes 80 rows and each later one 79.
                liniiNaStronie = 1;
                if (strona > 1) {
                    drukarka.Linia(QString());
                    drukarka.Linia(QString());
                }
                // Must be raised before naglowek runs, since the header prints it.
                ++strona;
                drukarka.NowaStrona();
                naglowek();
            }
        }

        krok = 9;
        drukarka.Linia(margines + kLinijka);
        drukarka.Linia(margines + kRazemPoczatek + DoPrawej(LiczbaStr(razem), 10) + kRazemKoniec);
        drukarka.Linia(margines + kLinijka);
        drukarka.Linia(QString());
        drukarka.Linia(QStringLiteral(" Remanent na dzień ") + stan.data.DataListy +
                       QStringLiteral("r. zakończono na pozycji ") + LiczbaStr(lp));
        drukarka.Linia(QString());
        drukarka.Linia(QString());
        drukarka.Linia(margines + QStringLiteral(" Sporządził : ") + stan.parametry.WystawiajacyImie + u' ' +
                       stan.parametry.WystawiajacyNazwisko);
        drukarka.Koniec();
        return true;
    } catch (const Blad& b) {
        // Reached for Blad alone; exceptions of other types pass on to the caller.
        PokazBlad(dialogs, b, krok, BladWydrukuRemanentu());
        return false;
    }
}

WzorBledu BladWydrukuRemanentu() { return {.przedrostek = QStringLiteral(" Bład nr "), .tytul = TytulProgramu()}; }
