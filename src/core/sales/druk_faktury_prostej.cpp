/*
 * Prints the invoice held in the editor as a document of gross values, in one of two sets of
 * wording. DrukujFaktureProsta asks its question, checks the printer and works out the number of
 * documents, then hands DrukujDokumenty a callback that builds a fresh DokumentProsty for each
 * document. The parts of the page run in a fixed order, because font settings and the margin in
 * stan.druk carry over from one part to the next. krok is shared by reference all the way down, so
 * a failure is reported with the step last reached.
 */
#include "core/sales/druk_faktury_prostej.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/slownie.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/sales/czcionka_wydruku.h"
#include "core/sales/edytor_faktury.h"
#include "core/sales/numer_na_wydruku.h"

namespace {
namespace K = KolumnaEdytora;

// What the margin invoice and the simplified invoice print differently.
struct OdmianaFakturyProstej {
    // Odmiana fills these by position and all six are QString, so a swapped pair would still
    // compile and print the wrong text; a new field needs a value in both lists at the same place.
    QString pytanie, tytul, tytulKorekty, naglowekTabeli, razem, podpisy;
    bool procedura;       // the line of the margin procedure under the title
    bool powtorzSlownie;  // the amount in words once more after a cash or term payment
};

// The two sets are built once as function statics and live until the program ends, so a document
// may keep a reference to them. Any value other than Marza gives the simplified wording.
const OdmianaFakturyProstej& Odmiana(FakturaProsta rodzaj) {
    static const OdmianaFakturyProstej marza{
        QStringLiteral("Czy napewno chcesz drukować fakturę z Marży ?"),
        QStringLiteral("Faktura Marża Nr "),
        QStringLiteral("Faktura Korekcyjna Marży  Nr "),
        QStringLiteral("|lp.| Nazwa towaru lub usługi                          |j.M|  Cena    | Ilość|  Wartość  |"),
        QStringLiteral("| X |  Razem                                                                 |"),
        QStringLiteral(" podpis uprawnionego do odbioru faktury                 pieczęć i podpis wydającego fakture"),
        true,
        true};
    static const OdmianaFakturyProstej uproszczona{
        QStringLiteral("Czy napewno chcesz drukować Rachunek UPROSZCZONY ?"),
        QStringLiteral("Faktura       Nr "),
        QStringLiteral("Korekta Faktury  Nr "),
        QStringLiteral("|lp.| nazwa                                            |j.M|  Cena    | Ilość|  Wartość  |"),
        QStringLiteral("| X   Razem                                                                  |"),
        QStringLiteral(" podpis uprawnionego do odbioru rachunku                 pieczęć i podpis wydającego rachunek"),
        false,
        false};
    return rodzaj == FakturaProsta::Marza ? marza : uproszczona;
}

// The rule has to match the cell widths in tabela: 3, 50, 3, 10, 6 and 11 characters between the
// bars. Changing one of them means changing the table headings, the Razem text and the
// continuation line too.
const QString kRamka = QStringLiteral("|---|--------------------------------------------------|---|----------|------|-----------|");

struct DokumentProsty {
    AppState& stan;
    const EdytorFaktury& e;
    const OdmianaFakturyProstej& o;
    Printer& p;
    CzcionkaWydruku& c;
    // The caller's step marker, quoted in the error message. The values mark places in the
    // printout and do not count anything, so they may jump, as from 29 to 291.
    int& krok;
    bool pierwszy;

    QString M() const { return stan.druk.MarginesWydruku; }
    void linia(const QString& t = {}) { p.Linia(t); }

    void drukuj() {
        krok = 10;
        stan.druk.MarginesWydruku = QStringLiteral("   ");
        krok = 11;
        linia();
        linia();
        c.twarz(QStringLiteral("Courier New"));
        // Tekst leaves the line open: margin, title and number go out in large type, and the first
        // linia after the font is put back ends the same line with the place and date.
        p.Tekst(M() + QStringLiteral("   "));
        c.gruba(true);
        c.rozmiar(14);
        c.podkreslenie(true);
        const bool korekta = FakturaKorygujaca(e);
        p.Tekst(korekta ? o.tytulKorekty : Blanki(6) + o.tytul);
        p.Tekst(NumerNaWydruku(e.LbMagazyn, e.txtNumerKolejnyFakturySprzedazy, e.txtDataSprzedazy));
        krok = 12;
        c.rozmiar(12);
        c.podkreslenie(false);
        c.gruba(false);
        linia(Blanki(11) + stan.wlasna.MiejscowoscFirmy + u' ' + e.txtDataSprzedazy + QStringLiteral(" r."));
        if (o.procedura) linia(M() + Blanki(6) + QStringLiteral("Procedura marży : Sprzedaż towarów używanych "));
        c.rozmiar(10);
        c.kursywa(true);
        linia(M() + Blanki(64) + QStringLiteral("miejsce i data wystawienia"));
        linia(Blanki(5) + (korekta ? e.LbKorekta : e.lbInformacja));
        // For printer kind "I" LiczbaDokumentow gives one document, so that sheet carries both
        // words; otherwise the first document of the run is the original and the later ones are
        // copies.
        linia(M() + (stan.druk.RodzajDrukarki == u"I" ? Blanki(66) + QStringLiteral("Oryginał/Kopia")
                     : pierwszy                       ? Blanki(70) + QStringLiteral("ORYGINAŁ")
                                                      : Blanki(70) + QStringLiteral("KOPIA")));
        krok = 13;
        strony();
        krok = 14;
        nabywca();
        tabela();
        krok = 20;
        linia();
        krok = 21;
        naleznosc(korekta);
        krok = 1000;
        zakonczenie(korekta);
    }

    // Prints the seller and then only the name of the buyer; nabywca goes on with the address, so
    // the two must follow each other.
    void strony() {
        const WlasnaFirma& f = stan.wlasna;
        c.kursywa(false);
        linia(M() + QStringLiteral("Sprzedawca:"));
        c.twarz(QStringLiteral("Courier New"));
        c.rozmiar(12);
        c.gruba(true);
        linia(M() + f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela);
        c.gruba(false);
        QString adres = M() + f.KodPocztowyFirmy + u' ' + f.PocztaFirmy;
        if (!f.MiejscowoscFirmy.isEmpty() && f.MiejscowoscFirmy != f.PocztaFirmy) adres += u' ' + f.MiejscowoscFirmy;
        if (!f.UlicaFirmy.isEmpty()) adres += QStringLiteral(" ul.") + f.UlicaFirmy;
        if (!f.NumerDomuFirmy.isEmpty()) adres += QStringLiteral(" nr. ") + f.NumerDomuFirmy;
        adres += f.NumerLokaluFirmy.isEmpty() ? QStringLiteral(" ") : u'/' + f.NumerLokaluFirmy;
        linia(adres);
        linia(M() + QStringLiteral("NIP: ") + f.NipFirmy);
        c.rozmiar(10);
        linia(M() + QStringLiteral(" Telefon: ") + f.TelefonFirmy + QStringLiteral(" e-mail : ") + f.EmailFirmy);
        c.twarz(QStringLiteral("Courier New"));
        c.rozmiar(12);
        c.gruba(true);
        // Option3 brings the PLN account onto an invoice in EUR as well; without it waluta() is
        // empty for EUR and the line is left out.
        if (e.Option3 || waluta() == u"PLN") linia(M() + QStringLiteral("Konto PLN : ") + f.KontoFirmy1);
        linia();
        c.gruba(false);
        c.kursywa(true);
        c.rozmiar(10);
        linia(M() + QStringLiteral("  Nabywca:  "));
        c.kursywa(false);
        c.twarz(QStringLiteral("Courier New"));
        c.rozmiar(12);
        c.gruba(true);
        linia(M() + e.txtNazwisko + u' ' + e.txtImie);
        c.gruba(false);
    }

    // The currency word: nothing for an invoice in EUR.
    QString waluta() const { return e.cmbWalutaKL == u"EUR" ? QString() : QStringLiteral("PLN"); }

    void nabywca() {
        QString adres = M() + e.txtKod + QStringLiteral(", ") + e.txtPoczta + QStringLiteral(", ") + e.txtMiejscowosc;
        if (Wypelnione(e.txtUlica)) {
            // A street ending in PL or OS in any letter case gets no "ul.": "Wolności Pl" prints
            // as it is, while "Długa" becomes "ul.Długa".
            const QString koniec = e.txtUlica.toUpper().right(2);
            adres += (koniec == u"PL" || koniec == u"OS" ? QStringLiteral(", ") : QStringLiteral(", ul.")) + e.txtUlica;
        }
        if (Wypelnione(e.txtNrDomu)) adres += QStringLiteral(", nr ") + e.txtNrDomu;
        if (Wypelnione(e.txtNrLokalu)) adres += u'/' + e.txtNrLokalu;
        linia(adres);
        linia(M() + QStringLiteral("NIP: ") + e.txtNip);
        if (Wypelnione(e.txtOdbiorca)) linia(M() + QStringLiteral("Odbiorca: ") + e.txtOdbiorca);
        if (Wypelnione(e.TxtNrSamochodu)) linia(M() + Blanki(36) + QStringLiteral("Nr samochodu: ") + e.TxtNrSamochodu);
        linia();
        linia(M() + QStringLiteral(" Data sprzedaży :") + e.txtDataSprzedazy + QStringLiteral("r."));
    }

    void tabela() {
        c.rozmiar(8);
        c.twarz(QStringLiteral("Courier New"));
        linia(M() + kRamka);
        linia(M() + o.naglowekTabeli);
        krok = 15;
        linia(M() + kRamka);
        // Adds up the gross values read from the row texts as they are printed. The amount due in
        // naleznosc does not use this sum; it is worked out from the editor's rows by
        // PodsumujStawki.
        SumaKwot razem;
        for (std::size_t i = 0; i < e.pozycje.size(); ++i) {
            const WierszEdytora& r = e.pozycje[i];
            // Row 32768 raises the overflow error before it is printed; DrukujDokumenty catches it
            // and drops the document.
            if (i + 1 > 32767) throw Blad(NumerBledu::Przepelnienie, OpisBledu(NumerBledu::Przepelnienie));
            // Blanks are put in front and the right end kept, so "12.50" fills the price cell as
            // five blanks and five characters. A price or quantity longer than its cell loses
            // characters on the left.
            linia(M() + u'|' + Prawo(QString::number(i + 1), 3) + u'|' + Lewo(r[K::Nazwa], 50) + u'|' + Lewo(r[K::JMiary], 3) +
                  u'|' + (Blanki(9) + r[K::CenBrSp]).right(10) + u'|' + (Blanki(7) + r[K::Ilosc]).right(6) + u'|' +
                  FormatKwoty11(r[K::WarBrutto]) + u'|');
            krok = 17;
            razem.dodaj(LiczbaNaPoczatku(r[K::WarBrutto], Przecinek::JakKropka));
            // The row shows the first 50 characters of the name, and this loop adds lines from 50,
            // 100 and 150, so a name of 120 characters takes three lines. Nothing past character
            // 200 is printed.
            for (int od = 50; od < 200 && r[K::Nazwa].size() > od; od += 50)
                linia(M() + QStringLiteral("|   |") + Lewo(r[K::Nazwa].mid(od, 50), 50) +
                      QStringLiteral("|   |          |      |           |"));
            krok = 15;
        }
        krok = 17;
        // The total, the amount due and the signatures close the invoice on one page.
        p.Razem(true);
        linia(M() + kRamka);
        linia(M() + o.razem + FormatKwoty11(razem.wartosc()) + u'|');
        linia(M() + kRamka);
    }

    void naleznosc(bool korekta) {
        c.rozmiar(12);
        const QString& zadatekTekst = e.txtZadatek;
        const double zadatek = zadatekTekst.trimmed().isEmpty() ? 0 : LiczbaRegionalna(zadatekTekst.trimmed());
        if (zadatek > 0) {
            linia(M() + QStringLiteral(" Należność zapłacona: ") + zadatekTekst + u' ' + waluta());
            linia();
        }
        c.rozmiar(14);
        c.gruba(true);
        // The amount due from the editor's valuation of the lines shown, less the part paid.
        const PodsumowanieStawek s = PodsumujStawki(e.pozycje, e.Option6, stan.parametry);
        // Subtracted in whole grosze and divided only at the end, so binary fractions cannot build
        // up: 12345 less a deposit of 23.45, that is 2345, leaves 10000, printed as 100.00.
        const double doZaplaty = static_cast<double>(s.brutto - GroszeKwoty(zadatek)) / 100.0;
        const QString slownie = KwotaSlownie(FormatujLiczbe(doZaplaty, u"#########0.00"), stan);
        linia(M() + QStringLiteral(" Do zapłaty :") + FormatujLiczbe(doZaplaty, u"######0.00") + u' ' + waluta());
        linia(M() + QStringLiteral(" ============================================"));
        c.gruba(false);
        c.rozmiar(10);
        linia(M() + QStringLiteral(" Słownie : ") + slownie);
        c.gruba(true);
        if (korekta) linia(M() + QStringLiteral(" Do zwrotu !!"));
        c.gruba(false);
        c.kursywa(true);
        const QString forma = e.CmbSposobPlatnosci.trimmed();
        QString t;
        // The tests respect letter case. A text beginning with KARTA is a card, exactly Gotowka is
        // cash, and everything else, for example "Gotowka 7 dni", is printed as a payment with a
        // term.
        if (forma.left(5) == u"KARTA") {
            t = QStringLiteral(" Zapłacono kartą płatniczą.");
        } else if (forma == u"Gotowka") {
            t = QStringLiteral(" Zapłacono gotówką.");
            krok = 29;
            if (o.powtorzSlownie) linia(M() + QStringLiteral(" Słownie : ") + slownie);
        } else {
            t = u' ' + e.CmbSposobPlatnosci + QStringLiteral(" do ") + e.txtTerminPlatnosci + QStringLiteral(" r.");
            krok = 29;
            linia();
            // The sentence speaks of the term given below, so it must come before the payment line
            // that carries the date.
            linia(M() + QStringLiteral(" Rachunek jest wezwaniem do zapłaty w ustalonym poniżej terminie !"));
            if (o.powtorzSlownie) linia(M() + QStringLiteral(" Słownie : ") + slownie);
        }
        krok = 291;
        c.gruba(true);
        linia(M() + QStringLiteral(" Sposób płatności:  ") + t);
        c.gruba(true);
        linia();
        c.gruba(false);
    }

    void zakonczenie(bool korekta) {
        const auto& par = stan.parametry;
        linia();
        linia();
        linia(M() + QStringLiteral("  ") + Lewo(e.txtOdbiorca, 30) + Blanki(30) + par.WystawiajacyNazwisko + u' ' +
              par.WystawiajacyImie);
        linia(M() + QStringLiteral("........................................                ...................................."));
        linia(M() + o.podpisy);
        // Ends the block opened in tabela with Razem(true); from here on lines may fall on another
        // page.
        p.Razem(false);
        linia();
        linia(M() + QStringLiteral(" Data odbioru rachunku .................."));
        linia();
        c.rozmiar(8);
        if (korekta) {
            linia(QStringLiteral(" Zgodnie z par.16 ust.4 Rozp.Min.Finansów z dn.25.05.2005 w sprawie zwrotu podatku niektórym "
                                 "podatnikom, zaliczkowego"));
            linia(QStringLiteral(" zwrotu podatku wystawiania faktur , sposobu ich przechowywania oraz listy towarów i usług, do "
                                 "których nie mają "));
            linia(QStringLiteral(" zastosowania zwolnienia od podatku od towarów i usług, ''Sprzedawca jest obowiązany posiadać "
                                 "potwierdzenie odbioru "));
            linia(QStringLiteral(" faktury korygującej przez nabywcę.''"));
        } else {
            linia();
            linia();
            linia();
        }
        linia();
        ReklamaNaWydruku(p, M(), par.TekstReklamowy);
        // DrukujDokumenty carries the font object over to the next copy, so the size and slant are
        // put back at the end.
        c.rozmiar(12);
        c.kursywa(false);
    }
};

}  // namespace

WynikDrukuFaktury DrukujFaktureProsta(AppState& stan, const EdytorFaktury& e, const OpcjeDrukuFaktury& opcje,
                                      Uslugi& uslugi, FakturaProsta rodzaj) {
    WynikDrukuFaktury wynik;
    const OdmianaFakturyProstej& o = Odmiana(rodzaj);
    int krok = 0;
    if (uslugi.dialogs.Komunikat(o.pytanie, Przyciski::TakNie, Ikona::Brak, QStringLiteral("Pytanie ?")) == Odpowiedz::Nie)
        return wynik;
    if (!SprawdzDrukarke(uslugi.dialogs)) return wynik;
    int liczba = 0;
    try {
        liczba = LiczbaDokumentow(stan, opcje.cmbIloscKopii);
    } catch (const Blad& b) {
        PokazBladWydruku(uslugi.dialogs, b.numer(), krok);
        return wynik;
    }
    // wynik.dokumenty is raised by DrukujDokumenty after each finished document, so after a
    // failure it still tells how many came out; that is why the returned flag is not needed.
    DrukujDokumenty(uslugi, liczba, krok, wynik.dokumenty, [&](Printer& p, CzcionkaWydruku& c, bool pierwszy) {
        DokumentProsty{stan, e, o, p, c, krok, pierwszy}.drukuj();
    });
    return wynik;
}
