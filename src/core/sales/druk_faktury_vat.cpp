/*
 * Prints the VAT invoice shown in the editor and holds the printing helpers that the simpler
 * invoice printout uses too. DrukujFaktureVat settles the currency and rate, checks the printer
 * and the number of documents, and lets DrukujDokumenty open one Printer per document and pass it
 * to a new DokumentVat. While tabela prints the rows it also gathers the tonnage and the exemption
 * note, so it must run before akcyza and the exemption line, which read them. The tonnage goes
 * back to DrukujFaktureVat, which offers the excise document once the whole run has succeeded.
 */
#include "core/sales/druk_faktury_vat.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/slownie.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/sales/czcionka_wydruku.h"
#include "core/sales/dane_faktury.h"
#include "core/sales/dokument_akcyzy.h"
#include "core/sales/edytor_faktury.h"
#include "core/sales/numer_na_wydruku.h"

#include <QDate>

#include <cmath>
#include <memory>
#include <optional>

namespace {
namespace K = KolumnaEdytora;

// Cell widths 3, 45, 10, 3, 10, 9, 10 and 4; the rows, the headings and the continuation lines in
// tabela are laid out to the same figures.
const QString kRamkaTabeli = QStringLiteral(
    "|---|---------------------------------------------|----------|---|----------|---------|----------|----|");
// The three cells are 11, 9 and 13 wide, the widths of FormatKwoty11, FormatKwoty9 and
// FormatKwoty13 that fill them.
const QString kRamkaSum = QStringLiteral("|===========|=========|=============|");
const QString kKreski = QStringLiteral(" ============================================");

// Totals stay in whole grosze until they are printed: 12345 becomes 123.45.
double Zl(std::int64_t grosze) { return static_cast<double>(grosze) / 100.0; }

// The excise rate per tonne the invoice states: the settings' first rate once the excise table is loaded.
float StawkaAkcyzyNaFakturze(const AppState& stan) {
    // A size of 30 or less counts as not loaded, and the fixed 30.5 is used.
    return stan.parametry.AkcyzaKody.size() > 30 ? stan.parametry.StawkaAkcyzy1 : 30.5f;
}

// One document of the VAT invoice.
struct DokumentVat {
    AppState& stan;
    // Not const, because drukuj writes the deposit box back with two decimals.
    EdytorFaktury& e;
    const OpcjeDrukuFaktury& o;
    const WalutaWydruku& w;
    Printer& p;
    CzcionkaWydruku& c;
    int& krok;
    bool pierwszy;
    // Quantity of the rows coded 2701, summed by tabela and read by akcyza. It starts from zero in
    // each document, since a new object is made per copy, and DrukujFaktureVat takes it from here.
    float tonaz = 0;
    QString zwolnienie;

    QString M() const { return stan.druk.MarginesWydruku; }
    void linia(const QString& t = {}) { p.Linia(t); }
    void tekst(const QString& t) { p.Tekst(t); }
    // Option6 means VAT reckoned from gross. One switch picks the headings, the cells, the table
    // total and the way PodsumujStawki reckons, so they cannot disagree.
    bool netto() const { return !e.Option6; }
    bool pln() const { return w.waluta == u"PLN"; }

    void drukuj() {
        krok = 10;
        stan.druk.MarginesWydruku = QStringLiteral("   ");
        krok = 11;
        linia();
        linia();
        c.twarz(QStringLiteral("Courier New"));
        tekst(M());
        c.gruba(true);
        c.rozmiar(14);
        c.podkreslenie(true);
        tekst(FakturaKorygujaca(e) ? QStringLiteral("Faktura korekcyjna VAT Nr ") : QStringLiteral("   Faktura VAT  Nr "));
        tekst(NumerNaWydruku(e.LbMagazyn, e.txtNumerKolejnyFakturySprzedazy, e.txtDataSprzedazy));
        krok = 12;
        c.rozmiar(12);
        c.podkreslenie(false);
        c.gruba(false);
        linia(Blanki(11) + stan.wlasna.MiejscowoscFirmy + u' ' + e.txtDataF + QStringLiteral(" r."));
        c.rozmiar(10);
        c.kursywa(true);
        linia(M() + Blanki(57) + QStringLiteral("miejsce i data wystawienia"));
        linia(FakturaKorygujaca(e) ? Blanki(5) + e.LbKorekta : Blanki(6) + e.lbInformacja);
        // The blanks differ so that what follows starts in one column on original and copy: 64 + 8
        // + 4 and 64 + 5 + 7 both give 76.
        QString znak = stan.druk.RodzajDrukarki == u"I" ? Blanki(61) + QStringLiteral("Oryginał/Kopia") + Blanki(4)
                       : pierwszy                       ? Blanki(64) + QStringLiteral("ORYGINAŁ") + Blanki(4)
                                                        : Blanki(64) + QStringLiteral("KOPIA") + Blanki(7);
        linia(M() + znak + (o.chkDuplikat ? QStringLiteral("  DUPLIKAT ") : QStringLiteral(" ")));
        krok = 13;
        sprzedawca();
        konto();
        krok = 133;
        nabywca();
        krok = 145;
        odbiorca();
        kody();
        tabela();
        krok = 17;
        // Valued once from all rows and passed to the table closing, the conversion and the amount
        // due, so the three show the same totals.
        const PodsumowanieStawek s = PodsumujStawki(e.pozycje, !netto(), stan.parametry);
        // The totals, the amount due and the signatures close the invoice on one page.
        p.Razem(true);
        zamkniecieTabeli(s);
        krok = 20;
        przeliczenie(s);
        krok = 202;
        stan.druk.MarginesWydruku = QStringLiteral("   ");
        akcyza();
        // A blank box reads as zero and stays blank. A filled one is rewritten with two decimals,
        // so later copies read the tidy text and get the same amount.
        const double zadatek = LiczbaRegionalna(e.txtZadatek, Kropka::Nie, Pusty::Zero);
        if (!e.txtZadatek.trimmed().isEmpty()) e.txtZadatek = FormatujLiczbe(zadatek, u"#########0.00");
        linia();
        krok = 203;
        if (zwolnienie.endsWith(u"66.19.99.0")) {
            krok = 204;
            linia(M() + zwolnienie + QStringLiteral(" - VAT zwolniony wg. art. 43 us. 1 ust. o podatku VAT"));
            linia();
        }
        krok = 21;
        c.rozmiar(12);
        naleznosc(s, zadatek);
        krok = 292;
        odbior();
        krok = 1000;
        zakonczenie();
    }

    void sprzedawca() {
        const WlasnaFirma& f = stan.wlasna;
        c.rozmiar(10);
        c.kursywa(true);
        linia(M() + QStringLiteral(" Sprzedawca:"));
        c.kursywa(false);
        c.twarz(QStringLiteral("Courier New"));
        c.rozmiar(12);
        c.gruba(true);
        const QString wlasciciel = f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela;
        // Up to 75 characters the owner shares the line with the firm; from 76 to 80 the name has
        // its own line; beyond that it is cut after 48, so a name of 90 gives 48 and 42 and the
        // owner comes third.
        if (f.NazwaFirmy.size() > 80) {
            linia(M() + f.NazwaFirmy.left(48));
            linia(M() + f.NazwaFirmy.mid(48));
            linia(M() + wlasciciel);
        } else if (f.NazwaFirmy.size() > 75) {
            linia(M() + f.NazwaFirmy);
            linia(M() + wlasciciel);
        } else {
            linia(M() + f.NazwaFirmy + u' ' + wlasciciel);
        }
        c.gruba(false);
        krok = 133;
        QString adres = M() + f.KodPocztowyFirmy + u' ' + f.PocztaFirmy;
        if (f.MiejscowoscFirmy != f.PocztaFirmy) adres += u' ' + f.MiejscowoscFirmy;
        if (!f.UlicaFirmy.isEmpty()) adres += QStringLiteral(" ul.") + f.UlicaFirmy;
        if (!f.NumerDomuFirmy.isEmpty()) adres += QStringLiteral(" nr ") + f.NumerDomuFirmy;
        adres += f.NumerLokaluFirmy.isEmpty() ? QStringLiteral(" ") : u'/' + f.NumerLokaluFirmy;
        linia(adres);
        // KodyFirmy is one text with fixed places: the country code in the first two characters
        // and the BDO number in nine characters from position 10, counted from zero.
        linia(M() + QStringLiteral("Kod kraju nadania NIP :") + f.KodyFirmy.left(2) + QStringLiteral(", NIP: ") + f.NipFirmy +
              QStringLiteral("  "));
        const QString bdo = f.KodyFirmy.mid(10, 9);
        // Only a number other than zero is printed. The nothrow form turns an unreadable text into
        // no value, so it skips the line instead of ending the printout.
        if (LiczbaRegionalna(bdo.trimmed(), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0) != 0) linia(M() + QStringLiteral(" Nr BDO ") + bdo);
        c.rozmiar(10);
        linia(M() + QStringLiteral(" Telefon: ") + f.TelefonFirmy + QStringLiteral(" e-mail : ") + f.EmailFirmy);
    }

    // An invoice in EUR with Option3 shows both accounts, which matches naleznosc splitting it
    // into net in EUR and VAT in PLN.
    void konto() {
        const WlasnaFirma& f = stan.wlasna;
        c.twarz(QStringLiteral("Courier New"));
        c.rozmiar(12);
        c.gruba(true);
        if (pln() || e.Option3) linia(M() + QStringLiteral("Konto PLN : ") + f.KontoFirmy1);
        if (!pln()) {
            if (f.KontoFirmy2.size() <= 54) {
                linia(M() + QStringLiteral("Konto EUR : ") + f.KontoFirmy2);
            } else {
                linia(M() + QStringLiteral("Konto EUR : ") + f.KontoFirmy2.left(54));
                // Ten blanks and ": " are as long as "Konto EUR : ", twelve characters, so the
                // rest of the account lines up under its beginning.
                linia(M() + Blanki(10) + QStringLiteral(": ") + f.KontoFirmy2.mid(54));
            }
        }
        linia();
        c.gruba(false);
    }

    void nabywca() {
        c.rozmiar(10);
        c.kursywa(true);
        linia(M() + QStringLiteral("  Nabywca:  "));
        c.kursywa(false);
        c.twarz(QStringLiteral("Courier New"));
        c.rozmiar(12);
        c.gruba(true);
        const QString nazwa = e.txtNazwisko + u' ' + e.txtImie;
        if (nazwa.size() <= 75) {
            linia(M() + nazwa);
        } else {
            linia(M() + e.txtNazwisko);
            linia(M() + e.txtImie);
        }
        c.gruba(false);
        krok = 14;
        QString adres = M() + e.txtKod + QStringLiteral(", ") + e.txtPoczta.trimmed();
        if (e.txtPoczta.trimmed() != e.txtMiejscowosc.trimmed()) adres += QStringLiteral(", ") + e.txtMiejscowosc.trimmed();
        krok = 144;
        const QString ulica = e.txtUlica.trimmed();
        if (!ulica.isEmpty()) {
            const QString koniec = ulica.toUpper().right(2);
            adres += (koniec == u"PL" || koniec == u"OS" ? QStringLiteral(", ") : QStringLiteral(", ul.")) + ulica;
        }
        if (Wypelnione(e.txtNrDomu)) adres += QStringLiteral(", nr ") + e.txtNrDomu.trimmed();
        if (Wypelnione(e.txtNrLokalu)) adres += u'/' + e.txtNrLokalu;
        linia(adres);
        linia(M() + QStringLiteral("NIP: ") + e.txtNip +
              (e.txtTelefon.size() >= 9 ? QStringLiteral("     tel. ") + e.txtTelefon : QStringLiteral("  ")));
    }

    void odbiorca() {
        // The receiver's name decides for the whole block: when it is blank, the address and NIP
        // of the receiver are not printed even if filled in.
        if (Wypelnione(e.txtOdbiorca)) {
            c.gruba(true);
            if (e.txtOdbiorca.size() <= 70) {
                linia(M() + QStringLiteral("Odbiorca: ") + e.txtOdbiorca);
            } else {
                linia(M() + QStringLiteral("Odbiorca: ") + e.txtOdbiorca.left(70));
                linia(M() + QStringLiteral(" - ") + e.txtOdbiorca.mid(70));
            }
            c.gruba(false);
            linia(M() + QStringLiteral("KOD odb : ") + e.txtKODOdb + QStringLiteral(" Poczta odb : ") + e.txtPocztaOdb);
            linia(M() + QStringLiteral("Miejscowość Odb: ") + e.txtMiejscowoscOdb);
            linia(M() + QStringLiteral("Adres Odb : ") + e.txtAdresOdb);
            linia(M() + QStringLiteral("NIP Odbiorcy   : ") + e.txtNIPOdb);
        }
        // The first eight characters must not begin or end with a blank: "WA 12345" is printed,
        // the seven characters of "WA 1234" are not.
        if (e.TxtNrSamochodu.left(8).trimmed().size() == 8)
            linia(M() + QStringLiteral("Nr samochodu: ") + e.TxtNrSamochodu);
        c.rozmiar(10);
        linia();
        linia(M() + QStringLiteral("Data sprzedaży :") + e.txtDataSprzedazy + QStringLiteral("r."));
    }

    void kody() {
        c.rozmiar(8);
        const QString wciecie = M() + Blanki(42);
        linia(wciecie + QStringLiteral("Kod typu dokumentu      ") + e.cmbTyp.trimmed() + u'-' + e.Label39);
        linia(wciecie + QStringLiteral("Kod procedury sprzedaży ") + e.cmbKodTypuDokumentu.trimmed());
        linia(wciecie + QStringLiteral("Kod GTU                 ") + e.cmbKodGrupyTowarowej);
        c.rozmiar(10);
        linia(pln() ? QStringLiteral("  ") : M() + QStringLiteral("  Waluta sprzedaży :") + w.waluta);
        // A note in lbInformacja takes the place of the VAT basis and the split payment line, as
        // the method returns here.
        if (!e.lbInformacja.isEmpty()) {
            linia(M() + e.lbInformacja);
            return;
        }
        c.gruba(true);
        linia(M() + (netto() ? QStringLiteral(" Vat wyliczono od wartosci netto. ")
                             : QStringLiteral(" Vat wyliczono od wartosci brutto.")));
        // The code is compared with its three trailing blanks, six characters in all; a trimmed
        // code would not match.
        if (KodTypuDokumentu(e.cmbTyp) == u"MPP   ") linia(M() + QStringLiteral("Mechanizm płatności podzielonej MPP"));
        c.gruba(false);
        c.rozmiar(12);
    }

    void tabela() {
        // Stays in force after this method, for the table closing and the conversion, until drukuj
        // sets three blanks again.
        stan.druk.MarginesWydruku = Blanki(7);
        c.rozmiar(8);
        linia(M() + kRamkaTabeli);
        linia(M() + QStringLiteral("|lp.| nazwa                                       | PKWIU/CN |j.M|") +
              (netto() ? QStringLiteral("CenaNetto |  Ilość  |Wart.Netto|VAT%|")
                       : QStringLiteral("CenaBrutto|  Ilość  |WartBrutto|VAT%|")));
        linia(M() + kRamkaTabeli);
        krok = 15;
        for (std::size_t i = 0; i < e.pozycje.size(); ++i) {
            const WierszEdytora& r = e.pozycje[i];
            const QString lp = QString::number(i + 1);
            linia(M() + u'|' + Prawo(lp, 3) + u'|' + Lewo(r[K::Nazwa], 45) + u'|' + Prawo(r[K::PKWiU], 10) + u'|' +
                  Lewo(r[K::JMiary], 3) + u'|' + Prawo(r[netto() ? K::CenNetSp : K::CenBrSp], 10) + u'|' +
                  Prawo(r[K::Ilosc], 9) + u'|' + Prawo(r[netto() ? K::WarNetto : K::WarBrutto], 10) + u'|' +
                  Prawo(r[K::Vat], 3) + QStringLiteral(" |"));
            // The quantity is added as it stands and akcyza treats it as tonnes; a comma reads as
            // the decimal point, so "2,5" adds 2.5.
            if (r[K::PKWiU].trimmed() == u"2701") tonaz += static_cast<float>(LiczbaNaPoczatku(r[K::Ilosc], Przecinek::JakKropka));
            krok = 17;
            // Continuation lines start at characters 45, 90 and 135, so a name of 100 takes 45, 45
            // and 10; what lies past 180 is not printed.
            for (int od = 45; od < 180 && r[K::Nazwa].size() > od; od += 45)
                linia(M() + QStringLiteral("|   |") + Lewo(r[K::Nazwa].mid(od, 45), 45) +
                      QStringLiteral("|          |   |          |         |          |    |"));
            // Each such row overwrites the note, so with rows 2 and 5 it names position 5.
            if (r[K::PKWiU] == u"66.19.99.0") zwolnienie = QStringLiteral("Pozycja = ") + lp + QStringLiteral(" PKWiU=66.19.99.0");
            krok = 15;
        }
    }

    void zamkniecieTabeli(const PodsumowanieStawek& s) {
        linia(M() + kRamkaTabeli);
        // 86 is the width of the row up to the bar before the value: 1+3+1+45+1+10+1+3+1+10+1+9.
        // The total therefore lands under the value column.
        linia(M() + Lewo(QStringLiteral("| X   Razem"), 86) + u'|' + FormatKwoty10(Zl(netto() ? s.netto : s.brutto)) +
              QStringLiteral("|  X |"));
        linia(M() + kRamkaTabeli);
        linia(M() + Blanki(66) + QStringLiteral("| Wart.Netto|Wart.VAT |Wart.Brutto  |"));
        c.kursywa(true);
        linia(M() + Blanki(45) + QStringLiteral("w tym wg.stawek VAT: |-----------|---------|-------------|"));
        c.kursywa(false);
        for (const StawkaPodsumowania& r : s.stawki) {
            if (r.netto == 0 && r.brutto == 0) continue;
            const QString srodek = r.rodzaj == StawkaPodsumowania::Rodzaj::ZVat ? u'|' + FormatKwoty9(Zl(r.vat)) + u'|'
                                                                               : QStringLiteral("|    x    |");
            // 67 characters put the closing bar right after the 66 blanks used before kRamkaSum.
            // The total below gets there as 55 blanks and the 12 characters of "Razem (PLN)|",
            // which holds for a currency of three letters.
            linia(M() + Prawo(r.etykieta + QStringLiteral("   |"), 67) + FormatKwoty11(Zl(r.netto)) + srodek +
                  FormatKwoty13(Zl(r.brutto)) + u'|');
        }
        linia(M() + Blanki(66) + kRamkaSum);
        linia(M() + Blanki(55) + QStringLiteral("Razem (") + w.waluta + QStringLiteral(")|") + FormatKwoty11(Zl(s.netto)) +
              u'|' + FormatKwoty9(Zl(s.vat)) + u'|' + FormatKwoty13(Zl(s.brutto)) + u'|');
        linia(M() + Blanki(66) + kRamkaSum);
    }

    // Net, VAT and gross are each multiplied by the rate on their own: at a rate of 4.30, 100.00,
    // 23.00 and 123.00 become 430.00, 98.90 and 528.90. An invoice in PLN prints nothing here.
    void przeliczenie(const PodsumowanieStawek& s) {
        if (pln()) return;
        krok = 201;
        const double r = w.kurs.wartosc;
        krok = 202;
        linia(M() + QStringLiteral("Przelicznik walut średni kurs NBP z ") + e.txtDataKURSU + QStringLiteral(" r.= ") +
              Prawo(w.kurs.tekst, 6) + Blanki(21) + QStringLiteral("Razem (PLN)|") + FormatKwoty11(r * Zl(s.netto)) + u'|' +
              FormatKwoty9(r * Zl(s.vat)) + u'|' + FormatKwoty13(r * Zl(s.brutto)) + u'|');
        linia(M() + Blanki(89) + kRamkaSum);
        linia();
    }

    void akcyza() {
        c.rozmiar(8);
        if (tonaz <= 0 || !Wypelnione(e.txtNip)) return;
        const float stawka = StawkaAkcyzyNaFakturze(stan);
        // Multiplied in double and rounded once: 2.5 tonnes at 30.5 give 76.25.
        const float kwota = ZaokraglijKwote(static_cast<double>(tonaz) * static_cast<double>(stawka));
        c.gruba(true);
        linia(M() + QStringLiteral("W cene netto wliczono akcyzę w kwocie ") + FormatujLiczbe(stawka, u"0.00") +
              QStringLiteral(" PLN za tonę tj. ") + u' ' + TekstLiczbyPojedynczej(kwota) + u' ' + QStringLiteral(" zł"));
        c.gruba(false);
    }

    // Three endings exclude each other: a part payment, an EUR invoice split into two currencies,
    // and the ordinary amount due. The first two return early, so their order decides: a part
    // payment wins over the split.
    void naleznosc(const PodsumowanieStawek& s, double zadatek) {
        const std::int64_t zaplacono = GroszeKwoty(zadatek);
        const double pozostaje = Zl(s.brutto - zaplacono);
        const QString& waluta = w.waluta;
        // Compared in whole grosze. With a gross of 100.00 a deposit of 40.00 leaves 60.00 here,
        // while one of 100.00 fails the test and goes on below.
        if (zaplacono > 0 && zaplacono < s.brutto) {
            c.rozmiar(8);
            c.gruba(true);
            const QString wplata = FormatujLiczbe(zadatek, u"#########0.00");
            linia(M() + QStringLiteral("   Kwota  wpłacona : ") +
                  (e.CmbSposobPlatnosci.left(7).toUpper() == u"GOTOWKA" ? e.CmbSposobPlatnosci + u' ' : QString()) +
                  wplata + u' ' + waluta);
            linia(M() + QStringLiteral("   Słownie : ") + KwotaSlownie(wplata, waluta));
            c.rozmiar(12);
            linia(M() + QStringLiteral(" Pozostaje do zapłaty : ") + e.CmbSposobPlatnosci + u' ' + TekstLiczby(pozostaje) +
                  u' ' + waluta);
            c.rozmiar(8);
            linia(M() + QStringLiteral("   Słownie : ") + KwotaSlownie(FormatujLiczbe(pozostaje, u"#########0.00"), waluta));
            gotowkaLubTermin();
            return;
        }
        if (!pln() && e.Option3) {
            const QString euro = FormatujLiczbe(Zl(s.netto), u"#########0.00");
            // The VAT is turned into PLN at the invoice's rate: 23.00 EUR at 4.30 asks for 98.90
            // PLN, beside the net left in EUR.
            const double vatPln = w.kurs.wartosc * Zl(s.vat);
            const QString vat = FormatujLiczbe(vatPln, u"#########0.00");
            linia(M() + QStringLiteral(" Do zapłaty :") + euro + QStringLiteral(" EUR"));
            c.gruba(false);
            c.rozmiar(10);
            linia(M() + QStringLiteral(" Kwota netto płatna w terminie na rachunek EUR: ") + euro + QStringLiteral(" EUR"));
            linia(M() + QStringLiteral(" Słownie : ") + KwotaSlownie(euro, u"EUR"));
            c.rozmiar(14);
            c.gruba(true);
            linia(M() + kKreski);
            linia(M() + QStringLiteral(" Do zapłaty :") + vat + QStringLiteral(" PLN"));
            linia(M() + kKreski);
            c.gruba(false);
            c.rozmiar(10);
            linia(M() + QStringLiteral(" Kwota VAT płatna w terminie na rachunek PLN: ") + FormatujLiczbe(vatPln, u"######0.00") +
                  QStringLiteral(" PLN"));
            linia(M() + QStringLiteral(" Słownie : ") + KwotaSlownie(vat, u"PLN"));
            linia(M() + kKreski);
            linia(M() + QStringLiteral(" Słownie : ") + KwotaSlownie(FormatujLiczbe(pozostaje, u"#########0.00"), waluta));
            c.gruba(false);
            linia();
            return;
        }
        c.gruba(false);
        c.rozmiar(12);
        c.gruba(true);
        linia(M() + QStringLiteral(" Do zapłaty :") + FormatujLiczbe(pozostaje, u"######0.00") + u' ' + waluta);
        linia(M() + kKreski);
        c.gruba(false);
        c.rozmiar(10);
        linia(M() + QStringLiteral(" Słownie : ") + KwotaSlownie(FormatujLiczbe(pozostaje, u"#########0.00"), waluta));
        krok = 26;
        // A correction gets its own settlement text and leaves before the form of payment is
        // looked at.
        if (FakturaKorygujaca(e)) {
            liniaPlatnosci(QStringLiteral(" do rozliczenia w ciągi 14 dni!"));
            return;
        }
        c.gruba(false);
        c.kursywa(true);
        if (e.CmbSposobPlatnosci.left(5).toUpper() == u"KARTA") {
            c.gruba(true);
            liniaPlatnosci(QStringLiteral(" Zapłacono kartą płatniczą w dniu ") + e.txtTerminPlatnosci + QStringLiteral(" r."));
            return;
        }
        gotowkaLubTermin();
    }

    void gotowkaLubTermin() {
        krok = 27;
        if (e.CmbSposobPlatnosci.trimmed() == u"Gotowka") {
            liniaPlatnosci(QStringLiteral(" Zapłacono gotówką."));
            return;
        }
        QString forma = e.CmbSposobPlatnosci;
        while (forma.endsWith(u' ')) forma.chop(1);
        const QString t = forma + QStringLiteral("  do ") + e.txtTerminPlatnosci + QStringLiteral(" r. (") + e.lbIloscDni +
                          QStringLiteral(" dni)");
        krok = 29;
        c.rozmiar(8);
        linia();
        // The notes point to the term below, so they come before the payment line.
        for (const QString& l : NotyTerminu(o.Option7)) linia(M() + l);
        liniaPlatnosci(t);
    }

    void liniaPlatnosci(const QString& t) {
        krok = 291;
        c.rozmiar(10);
        c.gruba(true);
        linia(M() + QStringLiteral(" Sposób płatności:  ") + t);
        c.gruba(false);
        linia();
    }

    void odbior() {
        c.rozmiar(10);
        // This setting drops the discount line as well as the receipt sentence.
        if (stan.wlasna.BezLiniiOdbioru) return;
        linia(M() + (FakturaKorygujaca(e) ? QStringLiteral(" Przedmiot sprzedaży zwrócono zgodnie z fakturą.")
                                         : QStringLiteral(" Przedmiot sprzedaży odebrano zgodnie z fakturą.")));
        if (LiczbaRegionalna(e.txtRabaTS.trimmed(), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0) > 0)
            linia(M() + QStringLiteral("Udzielono klientowi rabatu ") + e.txtRabaTS + QStringLiteral("% "));
    }

    void zakonczenie() {
        if (Wypelnione(e.txtUwaga)) linia(M() + e.txtUwaga);
        c.rozmiar(10);
        linia();
        linia();
        const auto& par = stan.parametry;
        linia(M() + QStringLiteral("  ") + (e.txtOdbiorca + Blanki(30)).left(60) + Blanki(30) + par.WystawiajacyNazwisko +
              u' ' + par.WystawiajacyImie);
        linia(M() + QStringLiteral("........................................            ...................................."));
        linia(M() + QStringLiteral(" podpis uprawnionego do odbioru f-ry VAT            pieczeć i podpis wydającego f-rę VAT"));
        // Closes the block begun before zamkniecieTabeli, so the signatures stay with the totals
        // and the lines below may move to the next page.
        p.Razem(false);
        linia();
        linia(M() + QStringLiteral(" Data odbioru faktury .................."));
        linia();
        c.rozmiar(8);
        if (FakturaKorygujaca(e)) {
            for (const QString& l : PouczenieKorekty()) linia(l);
        } else {
            linia();
        }
        linia();
        ReklamaNaWydruku(p, M(), par.TekstReklamowy);
        c.rozmiar(12);
        c.kursywa(false);
    }
};

}  // namespace

// Returns false after showing a message, and the caller then prints nothing. w.kurs is filled only
// when every check passes; for a client whose currency is not EUR, w is left as the caller made
// it.
bool SprawdzWaluteWydruku(const AppState& stan, EdytorFaktury& e, Dialogs& dialogs, WalutaWydruku& w) {
    if (stan.klient.Waluta != u"EUR") return true;
    w.waluta = QStringLiteral("EUR");
    // Set before the checks, so it stays set even when the rate or date is refused.
    e.polaWaluty = true;
    const auto brakKursu = [&] {
        dialogs.Komunikat(QStringLiteral("Próba drukowania faktury dewizowej bez podania kursu NBP i Daty kursu "),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Popraw dane !"));
        return false;
    };
    if (e.txtKursNBP.isEmpty() || e.txtDataKURSU.isEmpty()) return brakKursu();
    // The date must exist and have two-digit day and month: "31-02-2024" and "1-2-2024" are both
    // refused.
    if (!QDate::fromString(e.txtDataKURSU.trimmed(), QStringLiteral("dd-MM-yyyy")).isValid()) {
        dialogs.Komunikat(QStringLiteral("Źle wpisana data waluty !"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Popraw"));
        return false;
    }
    const std::optional<KursWaluty> k = OdczytajKurs(e.txtKursNBP);
    if (!k) return brakKursu();
    w.kurs = *k;
    return true;
}

const QStringList& PouczenieKorekty() {
    static const QStringList l = {
        QStringLiteral(" Zgodnie z par.16 ust.4 Rozp.Min.Finansów z dn.25.05.2005 w sprawie zwrotu podatku niektórym "
                       "podatnikom, zaliczkowego"),
        QStringLiteral(" zwrotu podatku wystawiania faktur, sposobu ich przechowywania oraz listy towarów i usług, do "
                       "których nie mają "),
        QStringLiteral(" zastosowania zwolnienia od podatku od towarów i usług, Sprzedawca jest obowiązany posiadać "
                       "potwierdzenie odbioru."),
        QStringLiteral(" faktury korygującej przez nabywcę.")};
    return l;
}

QStringList NotyTerminu(bool towary) {
    QStringList l = {QStringLiteral(" Faktura jest wezwaniem do zapłaty w ustalonym poniżej terminie. "),
                     QStringLiteral(" Zgodnie z art.455 K.c. w przypadku nieterminowej zapłaty naliczane będą odsetki ustawowe.")};
    if (towary) l << QStringLiteral(" Do czasu uregulowania pełnej należności towar pozostaje własnością Sprzedawcy.");
    return l;
}

// Either label is enough. The first seven characters must be exactly "Korekta", so the titles,
// settlement text and closing notes of both printouts hang on the wording of these labels.
bool FakturaKorygujaca(const EdytorFaktury& e) {
    return e.lbInformacja.left(7) == u"Korekta" || e.LbKorekta.left(7) == u"Korekta";
}

// The text is cut once at most: 150 characters give 110 with a hyphen and then 40, and a longer
// rest stays on the second line.
void ReklamaNaWydruku(Printer& p, const QString& margines, const QString& reklama) {
    if (reklama.size() > 110) {
        p.Linia(margines + u' ' + reklama.left(110) + u'-');
        p.Linia(margines + u' ' + reklama.mid(110));
    } else {
        p.Linia(margines + u' ' + reklama);
    }
}

// The box holds the copies beside the original, so "2" gives 3 documents. It is read and
// range-checked even for printer kind "I", where the answer is 1, so a number out of range fails
// there too.
int LiczbaDokumentow(const AppState& stan, const QString& cmbIloscKopii) {
    const double n = std::nearbyint(LiczbaRegionalna(cmbIloscKopii.trimmed()) + 1);
    if (std::abs(n) > 32767) throw Blad(NumerBledu::Przepelnienie, OpisBledu(NumerBledu::Przepelnienie));
    return stan.druk.RodzajDrukarki == u"I" ? 1 : static_cast<int>(n);
}

void PokazBladWydruku(Dialogs& dialogs, int numer, int krok) {
    // Only the first message belongs to this condition; the numbered one with the step follows for
    // every error.
    if (numer == NumerBledu::BladDrukarkiNiedostepna)
        dialogs.Komunikat(QStringLiteral(" Drukarka jest niedostępna !"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Próba drukowania przy wyłączonej drukarce lub wyłączonym zasobie sieciowym"));
    PokazBlad(dialogs, Blad(numer, OpisBledu(numer)), krok,
              {.przedrostek = QStringLiteral(" Błąd "), .wLinii = QStringLiteral(" w linii ")});
}

// Prints at least one document, whatever liczba is, since the test comes after the first pass.
// liczba still equals wszystkie only then, which marks the original. wydrukowane grows only after
// Koniec, so it counts finished documents.
bool DrukujDokumenty(Uslugi& uslugi, int liczba, int& krok, int& wydrukowane,
                     const std::function<void(Printer&, CzcionkaWydruku&, bool pierwszy)>& dokument) {
    std::unique_ptr<Printer> drukarka;
    std::optional<CzcionkaWydruku> czcionka;
    const int wszystkie = liczba;
    try {
        do {
            drukarka = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
            if (!drukarka) throw Blad(NumerBledu::BladDrukarkiNiedostepna, OpisBledu(NumerBledu::BladDrukarkiNiedostepna));
            // The font object outlives each printer, so it must be tied to the new one before the
            // document uses it.
            if (czcionka) czcionka->nowyDokument(*drukarka);
            else czcionka.emplace(*drukarka);
            dokument(*drukarka, *czcionka, liczba == wszystkie);
            drukarka->Koniec();
            // Released here so that a failure while the next printer is being made finds nothing
            // to cancel.
            drukarka.reset();
            ++wydrukowane;
        } while (--liczba > 0);
    } catch (const Blad& b) {
        // A document cut short is dropped, not sent half printed.
        if (drukarka) drukarka->Anuluj();
        PokazBladWydruku(uslugi.dialogs, b.numer(), krok);
        return false;
    }
    return true;
}

// The currency is settled first, because DokumentVat needs w complete; a refusal by any check
// returns a result with no documents.
WynikDrukuFaktury DrukujFaktureVat(AppState& stan, EdytorFaktury& e, const OpcjeDrukuFaktury& opcje, Uslugi& uslugi) {
    WynikDrukuFaktury wynik;
    int krok = 1;
    WalutaWydruku w;
    if (!SprawdzWaluteWydruku(stan, e, uslugi.dialogs, w)) return wynik;
    if (!SprawdzDrukarke(uslugi.dialogs)) return wynik;
    krok = 2;
    int liczba = 0;
    try {
        liczba = LiczbaDokumentow(stan, opcje.cmbIloscKopii);
    } catch (const Blad& b) {
        PokazBladWydruku(uslugi.dialogs, b.numer(), krok);
        return wynik;
    }
    float tonaz = 0;
    const bool gotowe = DrukujDokumenty(uslugi, liczba, krok, wynik.dokumenty, [&](Printer& p, CzcionkaWydruku& c, bool pierwszy) {
        DokumentVat d{stan, e, opcje, w, p, c, krok, pierwszy};
        d.drukuj();
        // Assigned, not added: each copy sums the same rows, so adding would multiply the tonnage
        // by the number of documents.
        tonaz = d.tonaz;
    });
    // Asked once, after all copies are out; a failed run skips it even when some copies were
    // printed.
    if (gotowe && tonaz > 0) wynik.numerAkcyzy = PytanieOAkcyze(stan, e, uslugi);
    return wynik;
}
