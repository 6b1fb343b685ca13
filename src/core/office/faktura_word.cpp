/*
 * Builds a sales or correcting invoice as a Word document and carries out its export.
 * WykonajFaktureWord settles the printing currency, then for each copy has DokumentFakturyWord
 * build a document model, packs it as a .docx in the working folder and opens it. After the copies
 * come the excise question and, if the user agrees, a save of the last copy's bytes in the firm's
 * folder. The builder writes its blocks in print order, and later blocks use what the item table
 * gathered. A step number shared by reference tells the error message how far the run got.
 */
#include "core/office/faktura_word.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/slownie.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/plik_danych.h"
#include "core/formats/utrwalenie.h"
#include "core/goods/pliki_towarowe.h"
#include "core/office/model_dokumentu.h"
#include "core/ports/dialogs.h"
#include "core/ports/launcher.h"
#include "core/ports/uslugi.h"
#include "core/sales/czcionka_wydruku.h"
#include "core/sales/dokument_akcyzy.h"
#include "core/sales/edytor_faktury.h"
#include "core/sales/numer_na_wydruku.h"

#include <QDir>
#include <QFileInfo>

namespace {
namespace K = KolumnaEdytora;

const QString kK = QStringLiteral("\r\n");
// The dash runs are the column widths of the item table: 3, 35, 10, 10, 3, 9, 6, 10, 4 and 11,
// with 11 bars 112 characters in all. The header, the item rows and the continuation rows in
// tabela() repeat these widths, so a change to one column has to be made in each of them.
const QString kRegula =
    QStringLiteral("|---|-----------------------------------|----------|----------|---|---------|------|----------|----|-----------|");
// Columns of 11, 9 and 13 characters for net, VAT and gross. Set after 75 blanks, its 37
// characters end at 112, flush with the right edge of the item table.
const QString kPodwojna = QStringLiteral("|===========|=========|=============|");
const QString kKreski = QStringLiteral(" ============================================");

// Sums are kept as whole grosze and divided only here, for formatting or for the exchange rate:
// 12345 gives 123.45.
double Zl(std::int64_t grosze) { return static_cast<double>(grosze) / 100.0; }

// An attribute left out stays unset in the change, which differs from passing false: false
// switches the attribute off.
ZmianaAtrybutow Rozmiar(double r, std::optional<bool> gruba = {}, std::optional<bool> kursywa = {},
                        std::optional<bool> podkreslona = {}) {
    return {.rozmiar = r, .gruba = gruba, .kursywa = kursywa, .podkreslona = podkreslona};
}

// One build of one document: buduj() runs once on a fresh object, because the tonnage, the
// exemption note and the model gather up during the run. The references must outlive the object.
// The editor is read only, but the address blocks write the town and street into the shared state.
struct DokumentWord {
    AppState& stan;
    const EdytorFaktury& e;
    const OpcjeDrukuFaktury& o;
    const WalutaWydruku& w;
    // Refers to the caller's counter, so when a block throws, the caller's error message still has
    // the step reached here.
    int& krok;
    ModelDokumentu m{AtrybutyTekstu{}};
    // Tonnes of the items with code 2701, summed by tabela() and read by akcyza() and, after the
    // build, by the caller.
    float tonaz = 0;
    QString zwolnienie;
    const QString M = QStringLiteral("    ");

    bool pln() const { return w.waluta == u"PLN"; }
    void d(const QString& t) { m.dopisz(t); }

    // The order of the calls is the order of the text on paper. It also carries data: tabela() has
    // to run before akcyza() and before the exemption line, which read what it collected.
    void buduj() {
        krok = 13;
        const bool korekta = FakturaKorygujaca(e);
        const QString numer = NumerNaWydruku(e.LbMagazyn, e.txtNumerKolejnyFakturySprzedazy, e.txtDataSprzedazy);
        // With no warehouse symbol the first character of the composed number is dropped;
        // otherwise the number is printed whole.
        const std::size_t tytul = m.koniec({}, M + (korekta ? QStringLiteral(" Faktura korekcyjna VAT Nr ") : QStringLiteral(" Faktura VAT  Nr ")) +
                                                   (e.LbMagazyn.isEmpty() ? numer.mid(1) : numer));
        d(M + (korekta ? e.LbKorekta : e.lbInformacja));
        m.zmien(tytul, Rozmiar(14, true, {}, true));
        krok = 14;
        const std::size_t data = m.koniec({}, M + Blanki(64) + stan.wlasna.MiejscowoscFirmy + QStringLiteral(" dnia: ") +
                                                  e.txtDataSprzedazy + QStringLiteral("r.") + kK);
        m.zmien(data, Rozmiar(10, false, {}, false));
        m.koniec(Rozmiar(10, false, {}, false));
        krok = 15;
        m.koniec({.kursywa = true});
        d(M + Blanki(151) + QStringLiteral("Miejsce i data wystawienia ") + kK);
        d(M + QStringLiteral("  Sprzedawca:") + Blanki(140) +
          (o.chkDuplikat ? QStringLiteral("DUPLIKAT") + Blanki(13) : QStringLiteral("Oryginał/Kopia") + Blanki(8)) + kK);
        krok = 16;
        sprzedawca();
        krok = 20;
        nabywca();
        tabela();
        // The rates are summed once and the same result goes to the summary, the conversion and
        // the amount due, so the three blocks cannot disagree.
        const PodsumowanieStawek s = PodsumujStawki(e.pozycje, e.Option6, stan.parametry);
        podsumowanie(s);
        krok = 202;
        przeliczenie(s);
        akcyza();
        krok = 203;
        d(M + kK);
        krok = 204;
        // True only when tabela() found such an item, since the text it stores ends with this code
        // and is empty otherwise.
        if (zwolnienie.endsWith(u"66.19.99.0")) {
            d(zwolnienie + QStringLiteral(" - VAT zwolniony wg. art. 43 us. 1 ust. o podatku VAT") + kK);
            d(M + kK);
        }
        krok = 205;
        // A blank deposit box counts as 0 and is not handed to the number reader.
        const double zadatek = e.txtZadatek.trimmed().isEmpty() ? 0 : LiczbaRegionalna(e.txtZadatek.trimmed());
        if (zadatek > 0) {
            d(M + QStringLiteral(" Zaliczka zapłacona: ") + e.txtZadatek + u' ' + w.waluta + kK);
            d(M + kK);
        }
        naleznosc(s, zadatek);
        platnosc(korekta);
        krok = 1000;
        zakonczenie(korekta);
    }

    void sprzedawca() {
        const WlasnaFirma& f = stan.wlasna;
        m.koniec({.rozmiar = 12, .gruba = true, .kursywa = false});
        // The length of the firm name alone decides: above 75 characters the owner moves to a line
        // of his own, up to 75 they share one.
        if (f.NazwaFirmy.size() > 75) {
            d(M + f.NazwaFirmy + kK);
            d(M + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela + kK);
        } else {
            d(M + f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela + kK);
        }
        krok = 17;
        m.koniec({.gruba = false});
        d(M + QStringLiteral("  ") + f.KodPocztowyFirmy);
        // When the town and the post office are the same apart from outer blanks, the name is
        // printed once. The result is left in the shared state, not in a local variable.
        stan.roboczy.RoboczaMiejscowosc = f.MiejscowoscFirmy.trimmed() == f.PocztaFirmy.trimmed()
                                              ? f.PocztaFirmy
                                              : f.MiejscowoscFirmy + QStringLiteral("  ") + f.PocztaFirmy;
        QString ulica = f.UlicaFirmy.isEmpty() ? QString() : QStringLiteral(" ul.") + f.UlicaFirmy;
        if (!f.NumerDomuFirmy.isEmpty()) ulica += QStringLiteral(" nr. ") + f.NumerDomuFirmy;
        if (!f.NumerLokaluFirmy.isEmpty()) ulica += u'/' + f.NumerLokaluFirmy;
        krok = 18;
        d(M + u' ' + stan.roboczy.RoboczaMiejscowosc + u' ' + ulica + kK);
        d(M + QStringLiteral(" NIP -") + f.NipFirmy);
        if (!f.KodyFirmy.isEmpty()) d(M + QStringLiteral(" NIPEU -") + f.KodyFirmy);
        d(M + QStringLiteral(" Regon - ") + f.RegonFirmy + kK);
        d(M + QStringLiteral(" Telefon : ") + f.TelefonFirmy + QStringLiteral(" e-mail ") + f.EmailFirmy + kK);
        krok = 19;
        // With Option3 naleznosc() asks for the net amount in EUR and the VAT in PLN, so a foreign
        // currency invoice then needs both accounts.
        if (pln() || e.Option3) d(M + QStringLiteral(" Konto PLN : ") + f.KontoFirmy1);
        if (!pln()) {
            krok = 20;
            // A longer account text is broken after 54 characters: one of 60 prints 54, then the
            // other 6 on a line of their own behind a colon.
            if (f.KontoFirmy2.size() <= 54) {
                d(M + QStringLiteral("Konto EUR : ") + f.KontoFirmy2 + kK);
            } else {
                d(M + QStringLiteral("Konto EUR : ") + f.KontoFirmy2.left(54) + kK);
                d(M + Blanki(10) + QStringLiteral(": ") + f.KontoFirmy2.mid(54) + kK);
            }
        }
        d(M + u' ' + kK);
    }

    void nabywca() {
        m.koniec(Rozmiar(10, false, true, false), M + QStringLiteral(" Nabywca : ") + kK);
        m.koniec(Rozmiar(12, true, false, false));
        // The joining blank counts too: 40 and 35 characters make 76 and go on two lines, 40 and
        // 34 make 75 and stay on one.
        if ((e.txtNazwisko + u' ' + e.txtImie).size() > 75) {
            m.koniec({}, e.txtNazwisko + kK);
            d(M + e.txtImie + kK);
        } else {
            m.koniec({}, M + e.txtNazwisko + u' ' + e.txtImie + kK);
        }
        m.koniec({.gruba = false});
        QString adres = u' ' + e.txtKod;
        adres += e.txtMiejscowosc.trimmed() == e.txtPoczta.trimmed() ? u' ' + e.txtPoczta
                                                                      : u' ' + e.txtPoczta + QStringLiteral(", ") + e.txtMiejscowosc;
        if (Wypelnione(e.txtUlica)) {
            // A street whose last two letters are PL or OS, in either case, carries its own kind,
            // so "ul." is left out: "Wolności pl" gives ", Wolności pl", while "Polna" gives ",
            // ul.Polna".
            const QString koniec = e.txtUlica.toUpper().right(2);
            stan.roboczy.RoboczaUlica =
                (koniec == u"PL" || koniec == u"OS" ? QStringLiteral(", ") : QStringLiteral(", ul.")) + e.txtUlica;
            adres += stan.roboczy.RoboczaUlica;
        }
        if (Wypelnione(e.txtNrDomu)) adres += QStringLiteral(", nr ") + e.txtNrDomu;
        if (Wypelnione(e.txtNrLokalu)) adres += u'/' + e.txtNrLokalu;
        d(M + u' ' + adres + kK);
        d(M + u' ' + QStringLiteral(" NIP: ") + e.txtNip + kK);
        // A number shorter than 9 characters is not printed; a blank line takes its place, so the
        // lines below keep their position.
        d(e.txtTelefon.size() >= 9 ? M + QStringLiteral("  tel. ") + e.txtTelefon + kK : M + u' ' + kK);
        if (Wypelnione(e.txtOdbiorca)) d(M + QStringLiteral(" Odbiorca: ") + e.txtOdbiorca);
        if (Wypelnione(e.TxtNrSamochodu)) d(M + Blanki(36) + QStringLiteral("Nr samochodu: ") + e.TxtNrSamochodu + kK);
        d(M + u' ' + kK);
        d(M + QStringLiteral(" Data sprzedaży :") + e.txtDataSprzedazy + QStringLiteral("r.") + kK);
        if (!pln()) d(M + QStringLiteral("  Waluta sprzedaży :") + w.waluta + kK);
        // A filled information text takes the place of the line on how VAT was worked out or on
        // split payment.
        if (!e.lbInformacja.isEmpty()) {
            d(M + u' ' + e.lbInformacja + kK);
        } else {
            // The type code is compared with its three trailing blanks, so KodTypuDokumentu has to
            // give a text padded to six characters for the split payment line to appear.
            const QString metoda = KodTypuDokumentu(e.cmbTyp) == u"MPP   "
                                       ? QStringLiteral("W wystawionej fakturze znajduja sie pozycje MPP - mechanizm Płatności podzielonej")
                                   : e.Option6 ? QStringLiteral("Vat wyliczono od wartosci brutto  ")
                                               : QStringLiteral("Vat wyliczono od ceny netto ");
            d(M + u' ' + metoda + kK);
        }
    }

    void tabela() {
        // The table is drawn with characters, not as a Word table, so its columns line up only in
        // a fixed-width font. The font holds for the summary below as well.
        m.koniec({.czcionka = QStringLiteral("Courier New"), .rozmiar = 8}, QString());
        d(M + kRegula + kK);
        d(M + QStringLiteral("|lp.| nazwa                             | PKWIU/CN |CenaBrutto|j.M|CenaNetto| Ilość|Wart.Netto|VAT%|Wart.Brutto|") + kK);
        d(M + kRegula + kK);
        for (std::size_t i = 0; i < e.pozycje.size(); ++i) {
            const WierszEdytora& r = e.pozycje[i];
            const QString lp = QString::number(i + 1);
            d(M + u'|' + Prawo(lp, 3) + u'|' + Lewo(r[K::Nazwa], 35) + u'|' + Prawo(r[K::PKWiU], 10) + u'|' +
              Prawo(r[K::CenBrSp], 10) + u'|' + Lewo(r[K::JMiary], 3) + u'|' + Prawo(r[K::CenNetSp], 9) + u'|' +
              Prawo(r[K::Ilosc], 6) + u'|' + Prawo(r[K::WarNetto], 10) + u'|' + Prawo(r[K::Vat], 3) + QStringLiteral("%|") +
              FormatKwoty11(r[K::WarBrutto]) + u'|' + kK);
            // The quantity is taken as tonnes, with a comma read as a decimal point: "2,5" adds
            // 2.5.
            if (r[K::PKWiU].trimmed() == u"2701") tonaz += static_cast<float>(LiczbaNaPoczatku(r[K::Ilosc], Przecinek::JakKropka));
            // The rest of a long name goes on up to three further rows, from characters 35, 70 and
            // 105. A name of 80 characters takes 35, 35 and 10; what lies past 140 is not printed.
            for (int od = 35; od < 140 && r[K::Nazwa].size() > od; od += 35)
                d(M + QStringLiteral("|   |") + Lewo(r[K::Nazwa].mid(od, 35), 35) +
                  QStringLiteral("|          |          |   |         |      |          |    |           |") + kK);
            if (r[K::PKWiU] == u"66.19.99.0") zwolnienie = QStringLiteral("Pozycja = ") + lp + QStringLiteral(" PKWiU=66.19.99.0");
        }
    }

    void podsumowanie(const PodsumowanieStawek& s) {
        d(M + kRegula + kK);
        // The label of 11 characters and 72 blanks fill 83, so the bar after them falls under the
        // bar before the net value column.
        d(M + QStringLiteral("| X   Razem") + Blanki(72) + u'|' + FormatKwoty10(Zl(s.netto)) + QStringLiteral("|    |") +
          FormatKwoty11(Zl(s.brutto)) + u'|' + kK);
        d(M + kRegula + kK);
        d(M + Blanki(75) + QStringLiteral("| Wart.Netto|Wart.VAT |Wart.Brutto  |") + kK);
        d(M + Blanki(54) + QStringLiteral("w tym wg.stawek VAT: |-----------|---------|-------------|") + kK);
        // Slot A, then slot C (the table's third rate), slot B, and the rows without VAT.
        std::vector<std::size_t> kolejnosc = {0, 2, 1};
        // The table must hold at least three rates, since indices 0, 2 and 1 are read without a
        // check. Rows from index 3 on follow in their own order.
        for (std::size_t i = 3; i < s.stawki.size(); ++i) kolejnosc.push_back(i);
        for (const std::size_t i : kolejnosc) {
            const StawkaPodsumowania& r = s.stawki[i];
            // A rate is left out only when net and gross are both 0, so negative sums of a
            // correction still get their row.
            if (r.netto == 0 && r.brutto == 0) continue;
            const QString srodek = r.rodzaj == StawkaPodsumowania::Rodzaj::ZVat ? u'|' + FormatKwoty9(Zl(r.vat)) + u'|'
                                                                               : QStringLiteral("|    x    |");
            // Label and bar are set right in 76 characters, which puts the bar under the first one
            // of the heading: 75 blanks, then the bar.
            d(M + Prawo(r.etykieta + QStringLiteral("   |"), 76) + FormatKwoty11(Zl(r.netto)) + srodek +
              FormatKwoty13(Zl(r.brutto)) + u'|' + kK);
        }
        d(M + Blanki(75) + kPodwojna + kK);
        d(M + Blanki(64) + QStringLiteral("Razem (") + w.waluta + QStringLiteral(")|") + FormatKwoty11(Zl(s.netto)) + u'|' +
          FormatKwoty9(Zl(s.vat)) + u'|' + FormatKwoty13(Zl(s.brutto)) + u'|' + kK);
        d(M + Blanki(75) + kPodwojna + kK);
    }

    void przeliczenie(const PodsumowanieStawek& s) {
        // An invoice in PLN needs no conversion. For other currencies net, VAT and gross are each
        // multiplied by the rate on their own.
        if (pln()) return;
        const double r = w.kurs.wartosc;
        // The texts add up to 76 characters with a ten-character date and a six-character rate (36
        // + 10 + 5 + 6 + 19), so the amounts stand under those of the row above.
        d(M + QStringLiteral("Przelicznik walut średni kurs NBP z ") + e.txtDataKURSU + QStringLiteral(" r.= ") +
          Prawo(w.kurs.tekst, 6) + QStringLiteral("       Razem (PLN)|") + FormatKwoty11(r * Zl(s.netto)) + u'|' +
          FormatKwoty9(r * Zl(s.vat)) + u'|' + FormatKwoty13(r * Zl(s.brutto)) + u'|' + kK);
        d(M + Blanki(75) + kPodwojna + kK);
        d(M + u' ' + kK);
    }

    void akcyza() {
        // The excise line needs both a buyer's tax number and some tonnage from the item table.
        if (!Wypelnione(e.txtNip) || tonaz <= 0) return;
        // The rate of the settings applies when the code text is longer than 30 characters,
        // otherwise 30.5 PLN a tonne: 4 tonnes then give 122 zł.
        const float stawka = stan.parametry.AkcyzaKody.size() > 30 ? stan.parametry.StawkaAkcyzy1 : 30.5f;
        const float kwota = ZaokraglijKwote(static_cast<double>(tonaz) * static_cast<double>(stawka));
        d(M + QStringLiteral("W cene netto wliczono akcyzę w kwocie ") + FormatujLiczbe(stawka, u"0.00") + QStringLiteral(" PLN za tonę tj. ") +
          TekstLiczbyPojedynczej(kwota) + QStringLiteral(" zł") + kK);
    }

    void naleznosc(const PodsumowanieStawek& s, double zadatek) {
        m.koniec(Rozmiar(14, true, false, false), QString());
        // The deposit is turned into grosze before it is subtracted, so the difference is exact:
        // 12300 less 5000 is 7300, printed as 73.00. A result below 0 is worded as a refund.
        const double saldo = Zl(s.brutto - GroszeKwoty(zadatek));
        if (!pln() && e.Option3) {
            const QString netto = FormatujLiczbe(Zl(s.netto), u"#########0.00");
            // Only the VAT is converted here: 23.00 at a rate of 4.30 gives 98.90 PLN, while the
            // net amount stays in the invoice currency.
            const double vatPln = w.kurs.wartosc * Zl(s.vat);
            const QString vat = FormatujLiczbe(vatPln, u"#########0.00");
            d(M + QStringLiteral(" Do zapłaty : ") + netto + QStringLiteral(" EUR") + kK);
            d(M + QStringLiteral(" Kwota netto płatna w terminie na rachunek EUR: ") + netto + QStringLiteral(" EUR") + kK);
            d(M + QStringLiteral(" Słownie : ") + KwotaSlownie(netto, u"EUR") + kK);
            d(M + kKreski + kK);
            d(M + QStringLiteral(" Do zapłaty : ") + vat + QStringLiteral(" PLN"));
            d(M + kKreski + kK);
            m.koniec(Rozmiar(10, true, false, false), QString());
            d(M + QStringLiteral(" Kwota VAT płatna w terminie na rachunek PLN: ") + FormatujLiczbe(vatPln, u"######0.00") +
              QStringLiteral(" PLN") + kK);
            d(M + QStringLiteral(" Słownie : ") + KwotaSlownie(vat, u"PLN") + kK);
            d(M + kKreski + kK);
            return;
        }
        d(M + (saldo < 0 ? QStringLiteral(" Do zwrotu : ") : QStringLiteral(" Do zapłaty : ")) + FormatujLiczbe(saldo, u"######0.00") +
          u' ' + w.waluta + kK);
        d(M + kKreski + kK);
        m.koniec(Rozmiar(10, false, false, false), QString());
        // The words are made from the formatted text, so they name the same rounded amount as the
        // figures.
        d(M + QStringLiteral(" Słownie : ") + KwotaSlownie(FormatujLiczbe(saldo, u"#########0.00"), w.waluta) + kK);
    }

    void platnosc(bool korekta) {
        QString t;
        if (korekta) {
            t = QStringLiteral(" do rozliczenia w ciągi 14 dni!");
        } else {
            m.koniec(Rozmiar(12, true, true, false), QString());
            krok = 29;
            // A card payment is recognised by the first five letters in either case. Its line is
            // complete, so the block ends here without the term notes and the common line below.
            if (e.CmbSposobPlatnosci.left(5).toUpper() == u"KARTA") {
                d(M + QStringLiteral(" Sposób płatności:  ") + QStringLiteral(" Zapłacono kartą płatniczą w dniu ") +
                  e.txtTerminPlatnosci + QStringLiteral(" r.") + kK);
                return;
            }
            if (e.CmbSposobPlatnosci.trimmed() == u"Gotowka") {
                t = QStringLiteral(" Zapłacono gotówką.");
            } else {
                // Trailing blanks of the chosen form are cut so that a single blank stands before
                // "do".
                QString forma = e.CmbSposobPlatnosci;
                while (forma.endsWith(u' ')) forma.chop(1);
                t = u' ' + forma + QStringLiteral(" do ") + e.txtTerminPlatnosci + QStringLiteral(" r. (") + e.lbIloscDni +
                    QStringLiteral(" dni)");
                m.koniec(Rozmiar(8, true, false, false), QString());
                d(M + kK);
                // The notes on the payment term belong to payments with a term, and a firm whose
                // warehouse symbol is "I" prints none.
                if (stan.wlasna.SymbolMagazynu != u"I")
                    for (const QString& l : NotyTerminu(o.Option7)) d(M + l + kK);
            }
            krok = 291;
            d(M + u' ' + kK);
            m.koniec({.rozmiar = 10, .gruba = true, .kursywa = true}, QString());
        }
        krok = 292;
        d(M + QStringLiteral(" Sposób płatności:  ") + t + kK);
    }

    void zakonczenie(bool korekta) {
        const auto& par = stan.parametry;
        m.koniec({.rozmiar = 10, .gruba = false, .kursywa = true}, QString());
        d(M + kK);
        if (!stan.wlasna.BezLiniiOdbioru)
            d(M + (korekta ? QStringLiteral(" Przedmiot sprzedaży zwrócono zgodnie z fakturą.")
                           : QStringLiteral(" Przedmiot sprzedaży odebrano zgodnie z fakturą.")) + kK);
        d(M + kK);
        d(M + kK);
        d(M + QStringLiteral("  ") + Lewo(e.txtOdbiorca, 30) + Blanki(30) + par.WystawiajacyNazwisko + u' ' +
          par.WystawiajacyImie + kK);
        d(M + QStringLiteral("........................................            ....................................") + kK);
        d(M + QStringLiteral(" podpis uprawnionego do odbioru f-ry VAT            pieczeć i podpis wydającego f-rę VAT") + kK);
        d(M + kK);
        d(M + QStringLiteral(" Data odbioru faktury .................."));
        d(M);
        m.koniec({.rozmiar = 8, .gruba = false, .kursywa = true}, QString());
        if (korekta) {
            for (const QString& l : PouczenieKorekty()) d(M + l + kK);
        } else {
            d(M + kK);
        }
        d(M + kK);
        const QString& reklama = par.TekstReklamowy;
        // A slogan over 110 characters is cut at that place with a hyphen, whatever word it falls
        // in, and the rest goes on the next line.
        if (reklama.size() <= 110) {
            d(M + u' ' + reklama + kK);
        } else {
            d(M + u' ' + reklama.left(110) + u'-' + kK);
            d(M + u' ' + reklama.mid(110) + kK + kK);
        }
    }
};

// The document in the run's working folder under a name no earlier document of the run took.
QString NowyPlikRoboczy(const QString& folder, const QString& nazwa) {
    // The number rises until a name is free, from "-1" on. The name is not reserved: the caller
    // has to write the file before asking for the next one, or it gets the same path again.
    UtworzFoldery(folder);
    for (int n = 1;; ++n) {
        const QString p = QDir(folder).filePath(nazwa + u'-' + QString::number(n) + QStringLiteral(".docx"));
        if (!QFileInfo::exists(p)) return p;
    }
}

}  // namespace

// Gives back the tonnage of this one document, not added to what `tonaz` held, so building several
// copies does not multiply it.
ModelDokumentu DokumentFakturyWord(AppState& stan, const EdytorFaktury& e, const OpcjeDrukuFaktury& opcje,
                                   const WalutaWydruku& w, float& tonaz, int& krok) {
    DokumentWord dok{stan, e, opcje, w, krok};
    dok.buduj();
    tonaz = dok.tonaz;
    // The move is needed because a member of a local object would otherwise be copied on return.
    return std::move(dok.m);
}

// Returns what was reached even when the export ends early: `dokumenty` counts the working files
// written and `zapisano` is set only after the save in the firm's folder. Refusals return quietly;
// a Blad is caught and shown with the step.
WynikEksportuWord WykonajFaktureWord(AppState& stan, EdytorFaktury& e, const OpcjeDrukuFaktury& opcje, Uslugi& uslugi,
                                     const QString& folderRoboczy) {
    WynikEksportuWord wynik;
    Dialogs& dialogs = uslugi.dialogs;
    int krok = 1;
    WalutaWydruku w;
    stan.druk.MarginesWydruku = QStringLiteral("    ");
    // Has to come before the first build, since `w` supplies the currency and the rate used there;
    // a refusal ends the export with nothing built.
    if (!SprawdzWaluteWydruku(stan, e, dialogs, w)) return wynik;
    try {
        krok = 2;
        int liczba = LiczbaDokumentow(stan, opcje.cmbIloscKopii);
        // Without an archiver no .docx can be packed, so the run stops here, before a file is
        // written, and the error goes the same way as the others.
        if (!uslugi.archiwizator) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu));
        const QString nazwa = stan.dokument.PlikDokumentu.left(11);
        QByteArray ostatni;
        float tonaz = 0;
        // The body runs before the count is tested, so a count of 0 still gives one document. Each
        // copy is built anew and gets a file of its own.
        do {
            krok = 10;
            const ModelDokumentu m = DokumentFakturyWord(stan, e, opcje, w, tonaz, krok);
            krok = 11;
            ostatni = uslugi.archiwizator->Zip(CzesciDocx(m));
            const QString plik = NowyPlikRoboczy(folderRoboczy, nazwa);
            ZapisPrzezPlikTymczasowy(Sciezka(plik), QFileInfo(plik).fileName() + u'T', ostatni);
            ++wynik.dokumenty;
            // A document the desktop cannot show is named; the export goes on.
            if (!uslugi.launcher.OtworzPlik(plik))
                dialogs.Komunikat(QStringLiteral("Nie można otworzyć dokumentu ") + plik, Przyciski::OK, Ikona::Wykrzyknik,
                                  QStringLiteral("Zapis faktury do WORD"));
        } while (--liczba > 0);
        krok = 1000;
        // Asked once after the copies, with the tonnage of the last one, and before the save
        // question, so declining the save does not skip it.
        if (tonaz > 0) wynik.numerAkcyzy = PytanieOAkcyze(stan, e, uslugi);
        const QString nazwaPliku = nazwa + QStringLiteral(".docx");
        if (dialogs.Komunikat(QStringLiteral("Czy chcesz zapisać tą fakturę sprzedaży w formacie WORD ? ") + nazwaPliku,
                              Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Zapis faktury do WORD")) != Odpowiedz::OK)
            return wynik;
        const Sciezka cel = ZnajdzSciezke(KatalogFirmy(stan), QStringLiteral("rachunki\\") + nazwaPliku);
        // Unlike the working folder, this one is not created: if it is missing, the save ends with
        // an error that names it.
        if (!Sciezka(cel.folder()).istniejeFolder())
            throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), cel.folder());
        // Declining to replace leaves the existing file as it is and `zapisano` false; the working
        // copies stay too.
        if (cel.istniejePlik() &&
            dialogs.Komunikat(QStringLiteral("Dokument ") + nazwaPliku + QStringLiteral(" już istnieje. Czy zastąpić go nowym ?"),
                              Przyciski::TakNie, Ikona::Pytanie, QStringLiteral("Zapis faktury do WORD")) != Odpowiedz::Tak)
            return wynik;
        // Writes the bytes of the last copy made above, so the saved invoice is the one just shown
        // and is not built again.
        ZapisPrzezPlikTymczasowy(cel, NazwaTymczasowaDla(cel), ostatni);
        wynik.zapisano = true;
        e.Label26 = QStringLiteral("Dokument zapisany pod nazwą ") + cel.pelna();
    } catch (const Blad& b) {
        // An error whose number is 0 or less ends the export without a message.
        if (b.numer() > 0)
            PokazBlad(dialogs, b, krok, {.przedrostek = QStringLiteral(" Błąd "), .wLinii = QStringLiteral(" w linii ")});
    }
    return wynik;
}
