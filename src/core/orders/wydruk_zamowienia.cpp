/*
 * Prints a customer order as fixed-width text, after settling what the print depends on.
 * DrukujZamowienie puts the currency, rate, number of copies and deposit into one
 * UstaleniaWydruku, and gives up with 0 before printing when one of them is refused.
 * DrukujKopieDokumentu then calls back for the sheets, and each call builds a fresh
 * ArkuszZamowienia over the same window and settlements. Within a sheet the table comes before the
 * totals, since the summary by VAT rate it returns feeds both the totals and the amount to pay.
 */
#include "core/orders/wydruk_zamowienia.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/slownie.h"
#include "core/common/zaokraglenia.h"
#include "core/orders/zamowienie.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/sales/czcionka_wydruku.h"
#include "core/sales/dane_faktury.h"
#include "core/sales/druk_faktury_vat.h"
#include "core/sales/zapis_faktury.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {
namespace P = KolumnaPozycji;

// Column widths are 3, 35, 14, 3, 10, 6, 10, 4 and 11 characters between the bars. The heading and
// the cells that tabela pads or cuts have to keep to them, or the bars stop lining up in the
// fixed-pitch print.
const QString& Linijka() {
    static const QString l = QStringLiteral(
        "|---|-----------------------------------|--------------|---|----------|------|----------|----|-----------|");
    return l;
}

// The order's payment as the printout words it; `odroczona` for a payment that is neither card nor cash.
QString TekstPlatnosci(const ZamowienieNaEkranie& z, bool& odroczona) {
    const QString forma = z.CmbSposobPlatnosci.trimmed();
    odroczona = false;
    if (forma.left(5).toUpper() == u"KARTA") return QStringLiteral(" Zapłacono kartą płatniczą.");
    if (GotowkaWKoncowce(forma)) return QStringLiteral(" Płatne gotówką.");
    odroczona = true;
    return z.CmbSposobPlatnosci + u' ' + QStringLiteral(" do ") + z.txtTerminPlatnosci + QStringLiteral(" r.");
}

// What one click settles before the first sheet.
struct UstaleniaWydruku {
    bool walutowe = false;
    QString waluta = QStringLiteral("PLN");
    KursWaluty kurs;
    double zadatek = 0;
    int kopie = 1;
};

// Turns whole grosze back into an amount, so 12345 becomes 123.45. The net and the gross to pay
// pass through grosze first, which settles them at two decimals before they are printed and
// spelled.
double Kwota(std::int64_t grosze) { return static_cast<double>(grosze) / 100; }

class ArkuszZamowienia {
public:
    ArkuszZamowienia(Printer& p, CzcionkaWydruku& c, const AppState& stan, const ZamowienieNaEkranie& z,
                     const UstaleniaWydruku& u)
        : p_(p), c_(c), stan_(stan), z_(z), u_(u) {}

    // The order of calls is fixed by more than the layout: tabela returns the summary that the
    // next two sections need, and naglowek is the one place that sets the typeface.
    void drukuj(const QString& znak) {
        naglowek(znak);
        const PodsumowanieStawekDokumentu s = tabela();
        podsumowanie(s);
        zaplata(s);
        zakonczenie();
    }

private:
    void linia(const QString& t = {}) { p_.Linia(t.isEmpty() ? t : m_ + t); }

    void naglowek(const QString& znak) {
        const WlasnaFirma& f = stan_.wlasna;
        p_.Linia(QString());
        p_.Linia(QString());
        c_.twarz(QStringLiteral("Courier New"));
        p_.Tekst(m_ + Blanki(3));
        c_.gruba(true);
        c_.rozmiar(14);
        c_.podkreslenie(true);
        const QString& data = z_.txtDataSprzedazy;
        // The number box is read as a number and its fraction dropped by the cast. With date
        // 15-03-2024, number 7 and warehouse symbol M1 the title ends in M1/7/03/2024; without a
        // symbol the slash after it goes too.
        const QString numer = QString::number(static_cast<long long>(LiczbaNaPoczatku(z_.txtNumerKolejnyZamowienia, Przecinek::JakKropka)));
        p_.Tekst(QStringLiteral(" Zamówienie Nr ") + (f.SymbolMagazynu.isEmpty() ? QString() : f.SymbolMagazynu + u'/') + numer +
                 u'/' + data.mid(3, 2) + u'/' + data.right(4));
        c_.rozmiar(12);
        c_.podkreslenie(false);
        c_.gruba(false);
        p_.Linia(Blanki(11) + f.MiejscowoscFirmy + u' ' + data + QStringLiteral(" r."));
        c_.rozmiar(10);
        c_.kursywa(true);
        linia(Blanki(55) + QStringLiteral("miejsce i data wystawienia"));
        linia(QStringLiteral(" Zamówienie nie jest dokumentem fiskalnym !"));
        linia(znak);
        linia(QStringLiteral(" Sprzedawca:"));
        c_.kursywa(false);
        c_.rozmiar(12);
        c_.gruba(true);
        linia(f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela);
        c_.gruba(false);
        // No flat: a blank in its place.
        linia(AdresWlasnejFirmy(f) + (f.NumerLokaluFirmy.isEmpty() ? QStringLiteral(" ") : QString()));
        linia(QStringLiteral("NIP: ") + f.NipFirmy);
        c_.rozmiar(10);
        linia(QStringLiteral(" Telefon: ") + f.TelefonFirmy + QStringLiteral(" e-mail : ") + f.EmailFirmy);
        c_.rozmiar(12);
        c_.gruba(true);
        // A currency order shows the PLN account just when Option3 is set, because zaplata then
        // asks for the VAT in PLN as well as the net in EUR.
        if (!u_.walutowe || z_.Option3) linia(QStringLiteral("Konto PLN : ") + f.KontoFirmy1);
        if (u_.walutowe) {
            linia(QStringLiteral("Konto EUR : ") + f.KontoFirmy2.left(54));
            // The account text is split after 54 characters. Ten blanks and ": " are as long as
            // "Konto EUR : ", so the rest starts exactly under the first part.
            if (f.KontoFirmy2.size() > 54) linia(Blanki(10) + QStringLiteral(": ") + f.KontoFirmy2.mid(54));
        }
        linia();
        c_.gruba(false);
        c_.kursywa(true);
        c_.rozmiar(10);
        linia(QStringLiteral("  Zamawiąjący:  "));
        c_.kursywa(false);
        c_.rozmiar(12);
        c_.gruba(true);
        linia(z_.txtNazwisko + u' ' + z_.txtImie);
        c_.gruba(false);
        QString zamawiajacy = z_.txtKodK + QStringLiteral(", ") + z_.txtPoczta + QStringLiteral(", ") + z_.txtMiejscowosc;
        if (!z_.txtUlica.isEmpty()) {
            const QString ulica = z_.txtUlica.toUpper();
            // The prefix "ul." is left out when the street text ends in PL or OS in any letter
            // case: "Lipowa" prints as ", ul.Lipowa", "Zielone os" as ", Zielone os".
            zamawiajacy += (ulica.endsWith(u"PL") || ulica.endsWith(u"OS") ? QStringLiteral(", ") : QStringLiteral(", ul.")) +
                           z_.txtUlica;
        }
        if (!z_.txtNrDomu.isEmpty()) zamawiajacy += QStringLiteral(", nr ") + z_.txtNrDomu;
        if (!z_.txtNrLokalu.isEmpty()) zamawiajacy += u'/' + z_.txtNrLokalu;
        linia(zamawiajacy);
        linia(QStringLiteral("NIP: ") + z_.txtNip);
        if (!z_.txtOdbiorca.isEmpty()) linia(QStringLiteral("Odbiorca: ") + z_.txtOdbiorca);
        if (!z_.TxtNrSamochodu.isEmpty()) linia(Blanki(36) + QStringLiteral("Nr samochodu: ") + z_.TxtNrSamochodu);
        linia();
        p_.Tekst(m_ + QStringLiteral(" Data zamówienia :") + z_.txtDataSprzedazy + QStringLiteral("r."));
        p_.Linia(u_.walutowe ? m_ + QStringLiteral("  Waluta sprzedaży :") + u_.waluta : QStringLiteral("  "));
        linia();
    }

    // Prints the rows with the amounts as the window's texts and gathers net and gross per rate on
    // the way, for the summary it returns. Nothing is recalculated from price and quantity.
    PodsumowanieStawekDokumentu tabela() {
        c_.rozmiar(8);
        linia(Linijka());
        linia(QStringLiteral("|lp.| nazwa                             |    PKWiU     |j.M|Cena Netto| Ilość|Wart.Netto|VAT%|Wart.Brutto|"));
        linia(Linijka());
        std::vector<LiniaStawki> linie;
        linie.reserve(z_.pozycje.size());
        int lp = 0;
        for (const WierszPozycji& w : z_.pozycje) {
            const QString& nazwa = w[P::Nazwa];
            const QString pkwiu = w[P::PKWiU].isEmpty() || w[P::PKWiU] == u"0" ? Blanki(14) : Lewo(w[P::PKWiU], 14);
            linia(u'|' + Prawo(QString::number(++lp), 3) + u'|' + Lewo(nazwa, 35) + u'|' + pkwiu + u'|' + Lewo(w[P::JMiary], 3) +
                  u'|' + (Blanki(9) + w[P::CenaNetto]).right(10) + u'|' + (Blanki(7) + w[P::Ilosc]).right(6) + u'|' +
                  (Blanki(9) + w[P::WartNetto]).right(10) + u'|' + (Blanki(3) + w[P::Vat]).right(3) + QStringLiteral("%|") +
                  FormatKwoty11(w[P::WartBrutto]) + u'|');
            // The rest of a long name goes on in pieces of 35 under empty cells. A name of 80
            // characters adds two lines, starting at 35 and 70; the bound of 140 allows three at
            // the most and drops what lies beyond.
            for (int od = 35; od < 140 && od < nazwa.size(); od += 35)
                linia(QStringLiteral("|   |") + Lewo(nazwa.mid(od, 35), 35) +
                      QStringLiteral("|              |   |          |      |          |    |           |"));
            linie.push_back(
                {w[P::Vat], LiczbaNaPoczatku(w[P::WartNetto], Przecinek::JakKropka), LiczbaNaPoczatku(w[P::WartBrutto], Przecinek::JakKropka)});
        }
        static const InneStawkiDokumentu inne{.vatLiczby = true,
                                              .procent = false,
                                              .wciecie = 64,
                                              .procentLiczb = true,
                                              .vatLiczb = RzadStawkiDokumentu::Vat::BruttoMinusNetto};
        const PodsumowanieStawekDokumentu s = PodsumujStawkiDokumentu(stan_.parametry.StawkiVat, linie, PlanStawekZamowienia(), inne);
        linia(Linijka());
        // Eleven characters of text and 66 blanks make 77, the width of the first six columns with
        // their bars, so the next bar stands under the one before the net value.
        linia(QStringLiteral("| X   Razem") + Blanki(66) + u'|' + FormatKwoty10(s.netto) + QStringLiteral("|    |") +
              FormatKwoty11(s.brutto) + u'|');
        linia(Linijka());
        return s;
    }

    void podsumowanie(const PodsumowanieStawekDokumentu& s) {
        linia(Blanki(69) + QStringLiteral("| Wart.Netto|Wart.VAT |Wart.Brutto  |"));
        c_.kursywa(true);
        linia(Blanki(48) + QStringLiteral("w tym wg.stawek VAT: |-----------|---------|-------------|"));
        c_.kursywa(false);
        DrukujWierszeStawekDokumentu(p_, m_, s, true);
        const QString podwojna = Blanki(69) + QStringLiteral("|===========|=========|=============|");
        linia(podwojna);
        // Net and gross come from the window's totals, VAT from the summary by rate. With a
        // three-letter currency the indent and the text reach 69 characters, so the bar meets the
        // frame above.
        linia(Blanki(58) + QStringLiteral("Razem (") + u_.waluta + QStringLiteral(")|") + FormatKwoty11(z_.lbNetto()) + u'|' +
              FormatKwoty9(s.vat) + u'|' + FormatKwoty13(z_.LbWartoscBrSprz()) + u'|');
        linia(podwojna);
        if (u_.walutowe) {
            // Net, VAT and gross are converted and rounded each on its own, so the row need not
            // add up to the grosz. At 4.3256, a net of 10.00 gives 43.26 and VAT of 2.30 gives
            // 9.95, together 53.21, while the gross of 12.30 gives 53.20.
            const double k = u_.kurs.wartosc;
            linia(QStringLiteral("Przelicznik walut średni kurs NBP z ") + z_.txtDataKURSU + QStringLiteral(" r.= ") +
                  (Blanki(6) + QString::number(k, 'g', 10)).right(6) + QStringLiteral(" Razem (PLN)|") +
                  FormatKwoty11(ZaokraglijKwote(k * z_.netto)) + u'|' + FormatKwoty9(ZaokraglijKwote(k * s.vat)) + u'|' +
                  FormatKwoty13(ZaokraglijKwote(k * z_.brutto)) + u'|');
            linia(podwojna);
            linia();
        }
        linia();
    }

    void zaplata(const PodsumowanieStawekDokumentu& s) {
        c_.rozmiar(12);
        if (u_.zadatek > 0) {
            linia(QStringLiteral(" Zadatek zapłacony w kwocie: ") + z_.txtZaliczkaKL + u' ' + u_.waluta + QStringLiteral(" w dniu ") +
                  stan_.data.DataListy);
            linia();
        }
        c_.rozmiar(14);
        c_.gruba(true);
        const QString rowne = u' ' + QString(44, u'=');
        // With Option3 a currency order is paid in two parts: the net in EUR and the VAT in PLN,
        // each with its own figures and words. Otherwise the gross is one amount in the order's
        // currency.
        if (u_.walutowe && z_.Option3) {
            const double netto = Kwota(GroszeKwoty(z_.netto));
            // Same product and rounding as in the conversion row of podsumowanie, so both places
            // show the same VAT in PLN.
            const double vatPln = ZaokraglijKwote(u_.kurs.wartosc * s.vat);
            linia(QStringLiteral(" Do zapłaty :") + FormatujLiczbe(netto, u"#####0.00") + QStringLiteral(" EUR"));
            c_.gruba(false);
            c_.rozmiar(10);
            p_.Linia(QStringLiteral(" Kwota netto płatna w terminie na rachunek EUR: ") + FormatujLiczbe(netto, u"####0.00") +
                     QStringLiteral(" EUR"));
            linia(QStringLiteral(" Słownie : ") + KwotaSlownie(FormatujLiczbe(netto, u"#########0.00"), u_.waluta));
            c_.rozmiar(14);
            c_.gruba(true);
            linia(rowne);
            linia(QStringLiteral(" Do zapłaty :") + FormatujLiczbe(vatPln, u"#####0.00") + QStringLiteral(" PLN"));
            linia(rowne);
            c_.gruba(false);
            c_.rozmiar(10);
            p_.Linia(QStringLiteral(" Kwota VAT płatna w terminie na rachunek PLN: ") + FormatujLiczbe(vatPln, u"####0.00") +
                     QStringLiteral(" PLN"));
            linia(QStringLiteral(" Słownie : ") + KwotaSlownie(FormatujLiczbe(vatPln, u"#########0.00"), u"PLN"));
            linia(rowne);
        } else {
            // The subtraction is done in whole grosze, so no binary fraction is left over: 123.45
            // less 50.00 is 12345 - 5000 = 7345, printed as 73.45. An empty deposit box counts as
            // 0 and leaves the gross.
            const double doZaplaty = Kwota(GroszeKwoty(z_.brutto) - GroszeKwoty(u_.zadatek));
            linia(QStringLiteral(" Do zapłaty :") + FormatujLiczbe(doZaplaty, u"######0.00") + u' ' + u_.waluta);
            linia(rowne);
            c_.gruba(false);
            c_.rozmiar(10);
            linia(QStringLiteral(" Słownie : ") + KwotaSlownie(FormatujLiczbe(doZaplaty, u"#########0.00"), u_.waluta));
        }
    }

    void zakonczenie() {
        const ParametryOgolne& par = stan_.parametry;
        c_.rozmiar(10);
        c_.gruba(false);
        c_.kursywa(true);
        bool odroczona = false;
        // TekstPlatnosci also sets odroczona, so it has to run before the test; the notice about a
        // later invoice depends on it.
        const QString platnosc = TekstPlatnosci(z_, odroczona);
        if (odroczona) {
            linia();
            linia(QStringLiteral(" Zostanie wystawiona faktura VAT w ustalonym poniżej terminie !"));
        }
        c_.gruba(true);
        linia(QStringLiteral(" Sposób płatności:  ") + platnosc);
        c_.gruba(false);
        linia();
        linia(QStringLiteral(" W/w ustalenia znajdą odzwierciedlenie w wystawionej fakturze Vat."));
        for (int i = 0; i < 3; ++i) linia();
        linia(QStringLiteral("  ") + Lewo(z_.txtOdbiorca, 30) + Blanki(30) + par.WystawiajacyNazwisko + u' ' + par.WystawiajacyImie);
        linia(QString(40, u'.') + Blanki(10) + QString(36, u'.'));
        linia(QStringLiteral(" podpis uprawnionego do odbioru f-ry VAT          pieczeć i podpis przyjmującego zamówienie"));
        linia();
        linia(QStringLiteral(" Data przyjęcia zamówienia:") + z_.txtDataSprzedazy + QStringLiteral("    Ustalony termin realizacji zamówienia:") +
              z_.txtTerminPlatnosci);
        linia();
        c_.rozmiar(8);
        linia();
        ReklamaNaWydruku(p_, m_, par.TekstReklamowy);
        c_.rozmiar(12);
        c_.kursywa(false);
    }

    Printer& p_;
    CzcionkaWydruku& c_;
    const AppState& stan_;
    const ZamowienieNaEkranie& z_;
    const UstaleniaWydruku& u_;
    const QString m_ = Blanki(3);
};

// The currency checks of a currency order; false after the message.
bool SprawdzWaluteZamowienia(const ZamowienieNaEkranie& z, Dialogs& dialogs, UstaleniaWydruku& u) {
    const auto brakKursu = [&] {
        dialogs.Komunikat(QStringLiteral("Próba drukowania zamówienia dewizowego bez podania kursu NBP i Daty kursu "),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Popraw dane !"));
        return false;
    };
    if (z.txtKursNBP.isEmpty() || z.txtDataKURSU.isEmpty()) return brakKursu();
    // The calendar is checked too: 31-02-2024 has the right form and is still refused.
    if (!QDate::fromString(z.txtDataKURSU.trimmed(), QStringLiteral("dd-MM-yyyy")).isValid()) {
        dialogs.Komunikat(QStringLiteral("Źle wpisana data waluty !"), Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Popraw"));
        return false;
    }
    // The rate as the box must hold it: one digit and four decimals.
    static const QRegularExpression czteryMiejsca(QStringLiteral(R"(^\d[.,]\d{4}$)"));
    const std::optional<KursWaluty> k = OdczytajKurs(z.txtKursNBP);
    // Both tests are needed: one yields the value, the other holds the form. 4.3256 and 4,3256
    // match the pattern; 4.32 and 12.3456 do not and are refused.
    if (!k || !czteryMiejsca.match(z.txtKursNBP.trimmed()).hasMatch()) return brakKursu();
    u.kurs = *k;
    return true;
}

}  // namespace

// Built on first use and shared by reference afterwards. A row tied to a slot leaves its texts
// empty, while a row with -1 carries its own rate text and label.
const std::vector<RzadStawkiDokumentu>& PlanStawekZamowienia() {
    using V = RzadStawkiDokumentu::Vat;
    static const std::vector<RzadStawkiDokumentu> p = {
        {VatA, {}, {}, 63, V::BruttoMinusNetto},
        {-1, QStringLiteral("5"), QStringLiteral("5%"), 64, V::BruttoMinusNetto},
        {VatB, {}, {}, 64, V::BruttoMinusNetto},
        {VatD, {}, {}, 64, V::BruttoMinusNetto},
        {-1, QStringLiteral("0"), QStringLiteral("0%"), 64, V::Brak},
        {-1, QStringLiteral("zw"), QStringLiteral("zw"), 64, V::Brak},
        {-1, QStringLiteral("np"), QStringLiteral("np"), 64, V::Brak}};
    return p;
}

// The window is not const because a currency order turns on polaWaluty, even when the check that
// follows refuses it.
int DrukujZamowienie(const AppState& stan, ZamowienieNaEkranie& z, const QString& cmbIloscKopii, Uslugi& uslugi) {
    UstaleniaWydruku u;
    if (FakturaWalutowa(stan.klient.Waluta)) {
        u.walutowe = true;
        u.waluta = stan.klient.Waluta;
        z.polaWaluty = true;
        if (!SprawdzWaluteZamowienia(z, uslugi.dialogs, u)) return 0;
    }
    // Tells PokazBladWydruku which reading failed: 6 for the copies, 21 for the deposit, so it
    // must be changed before the next reading starts.
    int krok = 6;
    try {
        // One document is the original, so three documents mean two copies.
        u.kopie = LiczbaDokumentow(stan, cmbIloscKopii) - 1;
        krok = 21;
        u.zadatek = LiczbaRegionalna(z.txtZaliczkaKL.trimmed(), Kropka::Nie, Pusty::Zero);
    } catch (const Blad& b) {
        PokazBladWydruku(uslugi.dialogs, b.numer(), krok);
        return 0;
    }
    return DrukujKopieDokumentu(
        stan, uslugi,
        [&](Printer& p, CzcionkaWydruku& c, const QString& znak) { ArkuszZamowienia(p, c, stan, z, u).drukuj(znak); },
        u.kopie,
        // A printer not to be had fails as a sheet begins, one that refuses the job as the sheet ends.
        [&](int numer) { PokazBladWydruku(uslugi.dialogs, numer, numer == NumerBledu::BladDrukarkiNiedostepna ? 10 : 1000); });
}
