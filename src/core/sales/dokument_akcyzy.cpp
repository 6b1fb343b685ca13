/*
 * Saves the excise document of an invoice already on disk and prints it in two copies.
 * PytanieOAkcyze leads: after a yes it calls ZapiszDokumentAkcyzy, and only a number coming back
 * starts DrukujDokumentAkcyzy. The stored document takes its lines from the invoice file, the
 * printout takes them from the editor's grid, so both must still describe the same invoice. The
 * customer's PESEL comes from the shared state in both, so that customer must stay loaded until
 * the printing ends.
 */
#include "core/sales/dokument_akcyzy.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/documents/plik_akcyzy.h"
#include "core/documents/plik_faktury.h"
#include "core/firm/numeracja.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/sales/czcionka_wydruku.h"
#include "core/sales/edytor_faktury.h"
#include "core/sales/numer_na_wydruku.h"

#include <QDir>

#include <memory>

namespace {
namespace K = KolumnaEdytora;

// The three excise entries: the CN code a line carries, the settings' rate and code, the calorific value.
struct WpisAkcyzy {
    // Single precision, which is why the line stores it through Item::LiczbaPojedyncza and the
    // calorific value through Item::Liczba.
    float stawka;
    double wartoscOpalowa;
    QString kod;
};
// The match is exact: "2701" gives the first rate and code of the settings with 23.8, while a
// longer code that starts with 2701 gives nothing.
std::optional<WpisAkcyzy> Wpis(const ParametryOgolne& p, const QString& kodLinii) {
    if (kodLinii == u"2701") return WpisAkcyzy{p.StawkaAkcyzy1, 23.8, p.KodCnAkcyzy1};
    if (kodLinii == u"2702") return WpisAkcyzy{p.StawkaAkcyzy2, 8.6, p.KodCnAkcyzy2};
    if (kodLinii == u"2704") return WpisAkcyzy{p.StawkaAkcyzy3, 27.5, p.KodCnAkcyzy3};
    return std::nullopt;
}

// Joins three sources: the invoice file for the buyer and the lines, the shared state for the
// issuer, the firm and the PESEL, and the editor for the issue date.
PlikAkcyzy DokumentZFaktury(const AppState& stan, const EdytorFaktury& e, const PlikFaktury& f, const QString& numer) {
    PlikAkcyzy a;
    NaglowekAkcyzy& n = a.naglowek;
    const NaglowekFaktury& h = f.naglowek;
    const QString wystawiajacy = stan.parametry.WystawiajacyNazwisko + u' ' + stan.parametry.WystawiajacyImie;
    n.NumerAkcyzy = Item::Tekst(numer);
    n.MagazynFaktury = h.MagazynFaktury;
    n.Wystawiajacy = Item::Tekst(wystawiajacy);
    n.SkrotFirmy = Item::Tekst(stan.firma.SkrotFirmy);
    n.MiejsceWystawienia = Item::Tekst(stan.wlasna.MiejscowoscFirmy);
    n.DataWystawienia = Item::Tekst(e.txtDataF);
    n.Przewoznik = Item::Tekst(wystawiajacy);
    n.NazwaNabywcy = Item::Tekst(h.Nazwisko.tekst() + u' ' + h.Imie.tekst());
    // Empty parts keep their separating blank, so an address without a street has two blanks in a
    // row there.
    n.AdresNabywcy = Item::Tekst(QStringList{h.KodPocztowy, h.Poczta, h.Miejscowosc, h.Ulica, h.NrDomu, h.NrLokalu}.join(u' '));
    n.NumerFaktury = h.NumerFaktury;
    n.NipNabywcy = h.Nip;
    n.PeselNabywcy = Item::Tekst(stan.klient.PeselKlienta);
    n.Zapas14 = n.Zapas15 = Item::Liczba(0);
    for (const PozycjaFaktury& p : f.pozycje) {
        // A line without a PKWiU is left out, so places here can differ from those on the invoice:
        // when the second of three lines has none, the third becomes the second.
        if (p.PKWiU.tekst().isEmpty()) continue;
        PozycjaAkcyzy& l = a.pozycje.emplace_back();
        l.Nazwa = p.Nazwa;
        l.CenaNetto = p.CenaNetto;
        l.Ilosc = p.Ilosc;
        l.StawkaVat = p.StawkaVat;
        l.DataWystawienia = p.DataWystawienia;
        l.JednostkaMiary = p.JednostkaMiary;
        l.CenaNettoZakupu = p.CenaNettoZakupu;
        l.ZnacznikPozycji = p.ZnacznikPozycji;
        l.CenaBrutto = p.CenaBrutto;
        l.DataZakupu = p.DataZakupu;
        l.CenaBruttoZakupu = p.CenaBruttoZakupu;
        l.KodCN = p.PKWiU;
        l.DataSprzedazy = p.DataSprzedazy;
        l.NrFakturyZakupu = p.NrFakturyZakupu;
        l.KodTowaru = p.KodTowaru;
        l.Dostawca = p.Dostawca;
        l.NrTowaru = p.NrTowaru;
        l.Grupa = p.Grupa;
        // A line of another code (a transport service with its PKWiU) carries no excise: the readers
        // multiply its quantity by rate 0.
        const std::optional<WpisAkcyzy> w = Wpis(stan.parametry, p.PKWiU.tekst());
        // Both rate fields take the same value, and a line without an entry gets 0 in both.
        l.StawkaAkcyzy = l.StawkaAkcyzyTony = w ? Item::LiczbaPojedyncza(w->stawka) : Item::Liczba(0);
        l.WartoscOpalowa = w ? Item::Liczba(w->wartoscOpalowa) : Item::Liczba(0);
        l.KodCnAkcyzy = w ? Item::Tekst(w->kod) : Item();
        l.Zapas23 = l.Zapas24 = Item::Tekst({});
        l.Zapas25 = Item::Liczba(0);
    }
    return a;
}

}  // namespace

// Returns the new number once the files are committed, or nothing after showing the error itself,
// so the caller needs no message of its own. The invoice must already be saved under
// e.plikFaktury, since its lines are read from there.
std::optional<QString> ZapiszDokumentAkcyzy(AppState& stan, const EdytorFaktury& e, Dialogs& dialogs,
                                            const ZapisWieluPlikow::PunktKroku& punkt) {
    const QString katalog = KatalogFirmy(stan);
    // The step shown with an error: 1 the sale date, 2 the number, 3 reading the invoice and
    // building the document, 4 writing.
    int krok = 1;
    int krokZapisu = 0;
    bool nowyFolder = false;
    try {
        ZapisWieluPlikow zapis(katalog);
        if (punkt) zapis.ustawPunktKroku(punkt);
        // Two nested blocks are needed: the inner catch asks `zapis` for its step while it still
        // exists, and the rethrow then destroys it before the outer catch tidies up and shows the
        // message.
        try {
            // The sale date must parse, because it gives the path of the document file; the number
            // is also looked up by its text.
            const std::optional<QDate> data = DataZPola(e.txtDataSprzedazy);
            if (!data) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu), e.txtDataSprzedazy);
            // The table of the sale year comes from the excise numbering window; the save never makes one.
            krok = 2;
            const MiejsceNumeru miejsce = MiejsceNumeruDokumentu(stan, RodzajNumeru::Akcyza, e.txtDataSprzedazy);
            // Checked before a number is taken, so a missing table ends as a missing-file error
            // that names it.
            if (!miejsce.tabela.istniejePlik())
                throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), miejsce.tabela.pelna());
            const PobranyNumer n = PobierzNastepnyNumer(zapis, stan, RodzajNumeru::Akcyza, e.txtDataSprzedazy, 2);
            krok = 3;
            // The invoice is read back from disk, and one cut short is refused, so no document is
            // made from part of its lines.
            const OdczytFaktury f = CzytajFakture(e.plikFaktury);
            if (f.urwany) throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), e.plikFaktury.pelna());
            const QString numer = NumerDokumentuTekst(n.numer);
            const QByteArray tresc = ZapiszPlikAkcyzy(DokumentZFaktury(stan, e, f.faktura, numer));
            krok = 4;
            // Has to be asked before ZnajdzSciezkeTworzac, which can create the folder; asked
            // later, it would find the folder there and the cleanup after a failure would never
            // run.
            nowyFolder = !ZnajdzSciezke(katalog, u"AKCYZAZ").istniejeFolder();
            const Sciezka plik = ZnajdzSciezkeTworzac(katalog, SciezkaPlikuAkcyzy(*data, n.numer));
            zapis.wez(plik, 4);
            zapis.zapisz(plik, NazwaTymczasowaDla(plik), tresc);
            // The number table goes into the same save as the document, so one commit covers both:
            // a failure before it neither uses up the number nor leaves a document behind.
            ZapiszTabele(zapis, n);
            zapis.zatwierdz();
            // Set only after the commit, so a failed save leaves the previous linked number in the
            // state.
            stan.zadatek.NumerDokumentuPowiazanego = numer;
            dialogs.Komunikat(QStringLiteral("Dokument akcyzy zapisany !"), Przyciski::OK, Ikona::Informacja,
                              QStringLiteral(" Informacja"));
            return numer;
        } catch (const Blad&) {
            krokZapisu = zapis.krokBledu();
            throw;
        }
    } catch (const Blad& b) {
        // The save is undone by now; a folder it made for the file goes too, when nothing stayed in it.
        if (nowyFolder) QDir(katalog).rmdir(ZnajdzSciezke(katalog, u"AKCYZAZ").nazwa());
        // The step named by the save itself comes first; 0 means it named none, and then `krok`
        // stands, for example 1 for a sale date that does not parse.
        PokazBlad(dialogs, b, krokZapisu ? krokZapisu : krok,
                  {.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna,
                   .tytul = QStringLiteral("Dokument akcyzy nie został zapisany")});
        return std::nullopt;
    }
}

// Draws the form as text 107 characters wide: a bar, 51 characters, a bar, 53 characters and a
// bar. Lewo and Prawo pad and cut the cells to a fixed width, so a long name loses its end instead
// of pushing the frame out. Changing one width means changing its neighbours and the rules R1 and
// R2 with it.
void DrukujDokumentAkcyzy(AppState& stan, const EdytorFaktury& e, const QString& numer, Printer& p) {
    const WlasnaFirma& f = stan.wlasna;
    const QString M = QStringLiteral("   ");
    // The margin is also left in the shared print state, where it stays after this printout.
    stan.druk.MarginesWydruku = M;
    const QString R1 = QStringLiteral("|---------------------------------------------------|-----------------------------------------------------|");
    const QString E2 = u'|' + QString(105, u'=') + u'|';
    const QString E1 = E2 + u' ';
    const QString R2 = QStringLiteral("|----|------------------------------|----------|----|-------|---------------------------|-----------------|");
    // An empty right half with both its bars, put after a left half of 52 characters to complete
    // the 107.
    const QString B = u'|' + Blanki(53) + u'|';
    // Decides three things further down: the heading of field 16, the purpose column, and whether
    // the declaration is printed.
    const bool domowe = NabywcaDomowy(e.txtNip);
    const QString& pesel = stan.klient.PeselKlienta;
    // The sale date serves as the date of transport, of receipt and beside the signatures.
    const QString data = e.txtDataSprzedazy;
    const QString wlasciciel = f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela;
    const QString wystawiajacy = stan.parametry.WystawiajacyNazwisko + u' ' + stan.parametry.WystawiajacyImie;
    // A town equal to the post office is not printed twice, though its separating blank remains.
    const QString adresFirmy = QStringList{f.KodPocztowyFirmy, f.PocztaFirmy,
                                           f.MiejscowoscFirmy == f.PocztaFirmy ? QString() : f.MiejscowoscFirmy,
                                           f.UlicaFirmy, f.NumerDomuFirmy, f.NumerLokaluFirmy}
                                   .join(u' ');
    const QString miejscowosc =
        !Wypelnione(e.txtMiejscowosc) || e.txtMiejscowosc.trimmed() == e.txtPoczta ? QString() : e.txtMiejscowosc;
    // Blank boxes drop out with their prefix, but the joining blanks stay: 00-001, Warszawa, no
    // separate town, Lipowa, 5 and 3 give "00-001 Warszawa   ul.Lipowa  nr. 5 /3".
    const QString adresNabywcy = e.txtKod + u' ' + e.txtPoczta + u' ' + miejscowosc + u' ' +
                                 (!Wypelnione(e.txtUlica) ? QString() : QStringLiteral(" ul.") + e.txtUlica) + u' ' +
                                 (!Wypelnione(e.txtNrDomu) ? QString() : QStringLiteral(" nr. ") + e.txtNrDomu) + u' ' +
                                 (!Wypelnione(e.txtNrLokalu) ? QString() : u'/' + e.txtNrLokalu);
    // A new type has sent nothing yet, so the first setting below reaches the printer even though
    // it equals the default face.
    CzcionkaWydruku c(p);
    const auto linia = [&](const QString& t) { p.Linia(M + t); };
    // Leaves bold switched off, so a plain line may follow without setting the type again.
    const auto gruba = [&](const QString& t) {
        c.gruba(true);
        linia(t);
        c.gruba(false);
    };
    p.Linia({});
    p.Linia({});
    // The columns line up only in a fixed-pitch face.
    c.twarz(QStringLiteral("Courier New"));
    c.rozmiar(8);
    linia(E1);
    // This heading has no closing bar, because its length follows the numbers in it.
    gruba(QStringLiteral("| Dokument dostawy NR ") + numer + QStringLiteral(" wyrobów węglowych wg.faktury(WZ) Nr.") +
          NumerNaWydruku({}, e.txtNumerKolejnyFakturySprzedazy, data) + QStringLiteral(" z dn.") + data);
    linia(E1);
    linia(R1);
    linia(QStringLiteral("| 1.Nazwa wystawiającego dokumment                  | 9.Nazwa(Nazwisko i Imie)odbierającego/zwracającego  |"));
    gruba(QStringLiteral("| ") + Lewo(f.NazwaFirmy, 50) + QStringLiteral("| ") + Lewo(e.txtNazwisko, 52) + u'|');
    gruba(QStringLiteral("| ") + Lewo(wlasciciel, 50) + QStringLiteral("| ") + Lewo(e.txtImie, 52) + u'|');
    gruba(QStringLiteral("| NIP :") + Lewo(f.NipFirmy, 45) + QStringLiteral("| NIP :") + Lewo(e.txtNip, 20) +
          QStringLiteral("PESEL:") + Lewo(pesel, 21) + u'|');
    linia(QStringLiteral("! 2.Adres siedziby/miejsca zamieszkania w/w podmiotu|10.Adres siedziby/zamieszkania podmiotu odbierającego|"));
    gruba(QStringLiteral("| ") + Lewo(adresFirmy, 50) + QStringLiteral("| ") + Lewo(adresNabywcy, 52) + u'|');
    linia(R1);
    linia(QStringLiteral("| 3.Nazwa podmiotu który wydaje wegiel do transportu|11.Adres miejsca odbioru wyrobów węglowych           |"));
    gruba(QStringLiteral("| ") + Lewo(f.NazwaFirmy, 50) + QStringLiteral("| ") + Lewo(adresNabywcy, 52) + u'|');
    gruba(QStringLiteral("| ") + Lewo(wlasciciel, 50) + B);
    gruba(QStringLiteral("| NIP :") + Lewo(f.NipFirmy, 20) + QStringLiteral("PESEL:") + Lewo(f.PeselWlasciciela, 19) + B);
    linia(QStringLiteral("|4.Adres siedziby/miejsca zamieszkania w/w podmiotu |12.Data odbioru wyrobów węglowych                    |"));
    // The date is put in unpadded, and the blanks after it count on ten characters: 11 + 10 + 33 +
    // 1 makes the 55 of the right half with its bars.
    gruba(QStringLiteral("| ") + Lewo(adresFirmy, 50) + QStringLiteral("|          ") + data + Blanki(33) + u'|');
    linia(R1);
    linia(QStringLiteral("| 5.Adres miejsca wydania wegla do transportu       |13.Potwierdzam zwrot wyrobów wymienionych w polu 16  |"));
    gruba(QStringLiteral("| ") + Lewo(adresFirmy, 50) + B);
    linia(QStringLiteral("| 6.Data rozpoczęcia transportu wyrobów weglowych   |        ..................   .................       |"));
    gruba(QStringLiteral("| ") + Blanki(20) + data +
          QStringLiteral("                    |Data i podpis podmiotu zwracajacego lub reprezentanta|"));
    linia(R1);
    linia(QStringLiteral("| 7.Data i podpis podmiotu który wystawił dokument  |14.Potwierdzam odbiór wyrobów wymienionych w polu 16 |"));
    gruba(QStringLiteral("| ") + Lewo(wystawiajacy, 50) + B);
    gruba(QStringLiteral("| ") + Blanki(10) + data + QStringLiteral(" ..........                   |          ") + data +
          QStringLiteral("  .............                  |"));
    linia(R1);
    linia(QStringLiteral("| 8.Data podpis podmiotu ktory wydał wyr.węglowe    |15.Data podpis podmiotu ktory odebrał wyroby weglowe |"));
    linia(QStringLiteral("|   lub osoby reprezentującej ten podmiot           |                                                     |"));
    gruba(QStringLiteral("| ") + Lewo(wystawiajacy, 50) + B);
    gruba(QStringLiteral("| ") + Blanki(10) + data + QStringLiteral("  ..........                  |          ") + data +
          QStringLiteral("  ............                   |"));
    linia(E1);
    linia(E2);
    gruba(domowe ? QStringLiteral("| 16.                PRZEMIESZCZANE WYROBY WĘGLOWE ZWOLNIONE OD AKCYZY                                    |")
                 : QStringLiteral("| 16.                PRZEMIESZCZANE WYROBY WĘGLOWE                                                        |"));
    linia(E2);
    linia(QStringLiteral("| L.p| Nazwa wyrobu weglowego       |Kod CN wyr|Jedn| Ilość |Opis przeznaczenia uprawnia| Potwierdzenie   |"));
    linia(QStringLiteral("|    |                              |weglowego |miar| ton   |-jącego do zwolnienia      |odbioru wyrobów w|"));
    linia(R2);
    // Both variants bring their own left bar and are 28 characters long, so the row adds no bar
    // between the quantity and this cell.
    const QString przeznaczenie = domowe ? QStringLiteral("| gospodarstwo domowe *     ") : u'|' + Blanki(27);
    for (std::size_t i = 0; i < e.pozycje.size(); ++i) {
        const WierszEdytora& r = e.pozycje[i];
        // The widths add up to the frame: 5 for the number with its bar, then 1 + 30, 1 + 10, 1 +
        // 4 and 1 + 7, 28 for the purpose and 19 for the empty confirmation cell, 107 in all.
        // Prawo keeps the last characters of a text too long for its cell, Lewo the first.
        linia(QStringLiteral("| ") + Prawo(QString::number(i + 1), 3) + u'|' + Lewo(r[K::Nazwa], 30) + u'|' +
              Prawo(r[K::PKWiU], 10) + u'|' + Prawo(r[K::JMiary], 4) + u'|' + Prawo(r[K::Ilosc], 7) + przeznaczenie +
              QStringLiteral("|                 |"));
        linia(R2);
    }
    linia(E2);
    // Only a household buyer signs the declaration; it also explains the asterisk of the purpose
    // column.
    if (domowe) {
        linia(QStringLiteral(" * - gospodarstwo domowe = art.31a ust2 pkt.3 ustawy z 16.09.2011 (Dz.u. z 20011 nr 232 poz 1378 - "));
        linia(QStringLiteral("     zwolnienie z akcyzy wyrobów weglowych zużywanych przez gospodarstwo domowe."));
        p.Linia({});
        p.Linia({});
        linia(QStringLiteral("                            O Ś W I A D C Z E N I E"));
        // Without a stored PESEL a dotted gap is printed to be filled in by hand.
        linia(QStringLiteral(" Ja ") + e.txtNazwisko + u' ' + e.txtImie +
              (pesel.isEmpty() ? QStringLiteral(" PESEL =................") : QStringLiteral(" PESEL =") + pesel) +
              QStringLiteral(" oświadczam, że wymieniony wyżej towar akcyzowy (wegiel), zwolniony"));
        // The address is printed whole here, while the boxes above cut it to 52 characters.
        linia(QStringLiteral(" z akcyzy będę używał do celów gospodarstwa domowego pod adresem  ") + adresNabywcy);
        linia(QStringLiteral(", co potwierdzam własnoręcznym podpisem "));
        p.Linia({});
        p.Linia({});
        linia(QStringLiteral(" ............................."));
        linia(QStringLiteral(" podpis i data odbioru"));
    }
}

// Nothing comes back when the user declines or the save fails; a number means the document is
// stored, whether or not a copy was printed.
std::optional<QString> PytanieOAkcyze(AppState& stan, const EdytorFaktury& e, Uslugi& uslugi,
                                      const ZapisWieluPlikow::PunktKroku& punkt) {
    if (uslugi.dialogs.Komunikat(QStringLiteral("Faktura zawiera towar akcyzowy czy chcesz zapisać i wydrukowac dokument "
                                                "przemieszczenia towaru akcyzowego?"),
                                 Przyciski::TakNie, Ikona::Brak,
                                 QStringLiteral("Pytanie o zapis i druk dokumentu przemieszczenia ?")) != Odpowiedz::Tak)
        return std::nullopt;
    const std::optional<QString> numer = ZapiszDokumentAkcyzy(stan, e, uslugi.dialogs, punkt);
    if (!numer) return numer;
    for (int kopia = 0; kopia < 2; ++kopia) {
        // Each copy gets a printer of its own, so a failure in the first does not touch the
        // second. With no factory set, or none returned, the copy is skipped silently.
        std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
        if (!p) continue;
        try {
            DrukujDokumentAkcyzy(stan, e, *numer, *p);
            // Inside the try on purpose: an error on closing cancels the copy just as one while
            // printing does.
            p->Koniec();
        } catch (const Blad&) {
            // A copy the printer fails on is dropped; the next one is tried.
            p->Anuluj();
        }
    }
    return numer;
}

// A NIP box left blank or holding just "0", with or without blanks around it, marks a household
// buyer; any other text, "00" included, does not.
bool NabywcaDomowy(const QString& nip) { return !Wypelnione(nip) || nip.trimmed() == u"0"; }
