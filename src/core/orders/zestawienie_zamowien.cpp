/*
 * Lists customer orders for a month or a whole year, values them, and acts on a chosen row:
 * opening, marking, deleting, printing. ListujZamowienia checks the boxes, takes the month ranges
 * from the counter table and has ListujMiesiac try the order file of every number in a range; rows
 * and running totals gather in one ZestawienieZamowien. The later calls take that structure and,
 * apart from the printout, a row number counted from 1. Opening and deleting rebuild the file name
 * from column 1 and the stored year, so both must keep their form. Deleting changes the files but
 * leaves the list in memory as it was.
 */
#include "core/orders/zestawienie_zamowien.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/program.h"
#include "core/documents/plik_zamowienia.h"
#include "core/firm/numeracja.h"
#include "core/formats/plik_w_folderze.h"
#include "core/goods/pliki_towarowe.h"
#include "core/orders/odczyt_zamowienia.h"
#include "core/orders/rezerwacje.h"
#include "core/orders/zamowienie.h"
#include "core/ports/dialogs.h"

#include "core/common/zaokraglenia.h"

#include <QRegularExpression>
#include <memory>

namespace {

// The text carries no thousands separator, because OznaczDoFaktury reads the VAT column back as a
// number by cutting it at the comma.
QString Dwa(double x) { return FormatujLiczbe(x, u"######0.00"); }

// The month of a box: 1 to 12 in one or two digits, 0 for "0"; nothing for any other text.
std::optional<int> MiesiacZPola(const QString& tekst) {
    // One or two digits pass, so "3", "03" and "00" are taken while "003" and "-1" are refused
    // here, and "13" by the upper limit below. Zero is let through because its meaning depends on
    // the kind of listing, which ListujZamowienia decides.
    static const QRegularExpression wzor(QStringLiteral(R"(^\d{1,2}$)"));
    const QString t = tekst.trimmed();
    if (!wzor.match(t).hasMatch()) return std::nullopt;
    const int m = LiczbaCalkowita(t).value_or(0);
    if (m > 12) return std::nullopt;
    return m;
}

// Checks the form alone: four digits after trimming, with no limit on the year itself. The last
// two digits go into file names, which is why NumerZWiersza asks again before a row's name is
// built.
bool RokZPola(const QString& tekst) {
    static const QRegularExpression wzor(QStringLiteral(R"(^\d{4}$)"));
    return wzor.match(tekst.trimmed()).hasMatch();
}

// Pads to the two digits used in file names and in column 1: 3 gives "03", 11 stays "11".
QString DwieCyfry(int m) { return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')); }

// One month of the range: every order file of its numbers, valued.
void ListujMiesiac(AppState& stan, ZestawienieZamowien& z, const FolderPlikow& folder, const QString& yy, int miesiac,
                   const MiesiacNumeracji& zakres, const QString& firma) {
    const QString mm = DwieCyfry(miesiac);
    const bool vatOdBrutto = stan.tryby.VatOdBrutto;
    const QString klucz = firma.trimmed().toUpper();
    // Both ends of the range belong to it, and a range whose end lies below its start gives no
    // rows. A range of 5 to 7 tries three files, whether or not they exist.
    for (int n = zakres.poczatkowy(); n <= zakres.koncowy(); ++n) {
        const QString numer = NumerDokumentuTekst(n) + u'/' + mm;
        WierszZestawieniaZamowien w;
        w.kolumny[0] = QString::number(n);
        w.kolumny[1] = numer;
        OdczytZamowienia odczyt;
        try {
            odczyt = CzytajZamowienie(
                std::move(folder.czytaj(QStringLiteral("Zs") + yy + mm + NumerDokumentuTekst(n) + QStringLiteral(".dat")).bajtyPliku()));
        } catch (const Blad& b) {
            // A missing file or folder is an expected gap in the numbering and becomes a row; any
            // other error goes up to ListujZamowienia and ends the listing.
            if (b.numer() != NumerBledu::BrakPliku && b.numer() != NumerBledu::BrakSciezki) throw;
            // A gap has no customer to compare with the key, so the chosen-customer listing leaves
            // it out.
            if (z.rodzaj == ListaZamowien::TylkoWybrane) continue;
            const bool otwarcie = z.rodzaj == ListaZamowien::Otwarcie;
            w.brak = true;
            w.kolumny[3] = (otwarcie ? QStringLiteral("Brak ZZ ") : QStringLiteral("Brak faktury ")) + numer;
            // The zero VAT also keeps the row from being marked: OznaczDoFaktury reads "0" before
            // the comma and returns false.
            for (int k = 6; k <= 8; ++k) w.kolumny[static_cast<std::size_t>(k)] = Dwa(0);
            if (otwarcie) w.kolumny[12] = QStringLiteral("Skasowane");
            z.wiersze.push_back(std::move(w));
            continue;
        }
        // An order file that breaks off is not valued from the lines that were read, as its
        // amounts would be too low. The error stops the whole listing and names the file.
        if (odczyt.urwany) throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), QStringLiteral("Zs") + yy + mm + NumerDokumentuTekst(n) + QStringLiteral(".dat"));
        const PlikZamowienia& p = odczyt.faktura;
        const NaglowekZamowienia& h = p.naglowek;
        // Shared state is overwritten for every order read, before the filters below, so after the
        // listing it holds the customer record number of the last order read, even one that got no
        // row.
        stan.klient.WybranyWiersz = static_cast<int>(LiczbaNaPoczatku(h.NrRekorduKlienta.tekst(), Przecinek::JakKropka));
        // In this mode the opening keeps the orders of the customer held in the state, comparing
        // surname and first name joined, with exact case. Rows of missing numbers have been added
        // above and do not pass this test.
        if (z.rodzaj == ListaZamowien::Otwarcie && stan.tryby.TrybWyboru == 4 &&
            stan.klient.NazwiskoKlienta + stan.klient.ImieKlienta != h.Nazwisko.tekst() + h.Imie.tekst())
            continue;
        // The key must equal a whole field: the surname or the abbreviation regardless of case, or
        // the tax number as typed. Part of a name finds nothing, and an empty key keeps every
        // order.
        if (z.rodzaj == ListaZamowien::TylkoWybrane && !klucz.isEmpty() && h.Nazwisko.tekst().toUpper() != klucz &&
            h.Nip.tekst() != firma.trimmed() && h.Skrot.tekst().toUpper() != klucz)
            continue;
        // The gross sum is built from each line's net plus VAT, so the three amounts agree: lines
        // of 100 + 23 and 50 + 4 give net 150, VAT 27 and gross 177.
        SumaKwot netto, vat, brutto;
        for (const PozycjaZamowienia& l : p.pozycje) {
            const WycenaPozycjiZamowienia c = WycenPozycjeZamowienia(l, vatOdBrutto);
            netto.dodaj(c.netto);
            vat.dodaj(c.vat);
            brutto.dodaj(c.vat + c.netto);
        }
        w.zrealizowane = ZamowienieZrealizowane(p);
        w.kolumny[2] = h.DataSprzedazy.tekst();
        w.kolumny[3] = h.Nazwisko.tekst();
        w.kolumny[4] = h.Imie.tekst();
        w.kolumny[5] = h.Nip.tekst();
        w.kolumny[6] = Dwa(netto.wartosc());
        w.kolumny[7] = Dwa(vat.wartosc());
        w.kolumny[8] = Dwa(brutto.wartosc());
        // The mark shown is that of the order's last line. An order without lines gets an empty
        // text, since back() must not be called on an empty list.
        w.kolumny[10] = p.pozycje.empty() ? QString() : p.pozycje.back().ZnacznikPozycji.tekst();
        w.kolumny[11] = h.WplataCzesciowa.tekst();
        if (z.rodzaj == ListaZamowien::Otwarcie)
            w.kolumny[12] = w.zrealizowane ? QStringLiteral("Zrealizowane") : QStringLiteral("Kompletowane");
        // Added after the filters, so the totals cover the listed orders and nothing that was
        // skipped.
        z.netto += netto.wartosc();
        z.vat += vat.wartosc();
        z.brutto += brutto.wartosc();
        z.wiersze.push_back(std::move(w));
    }
}

// Called once the range has been read to its end. After a failure it is not reached, so a partial
// sum does not appear in the labels.
void UstawSumy(ZestawienieZamowien& z) {
    z.sumyUstawione = true;
    z.lbRazemNetto = FormatujLiczbeGrupowana(z.netto, u"#######,0.00");
    z.LbRazemVAT = FormatujLiczbeGrupowana(z.vat, u"#######,0.00");
    z.LbRazemBrutto = FormatujLiczbeGrupowana(z.brutto, u"#######,0.00");
}

// The month and number of a row: the five digits before "/" and the month after it.
struct NumerWiersza {
    int numer = 0, miesiac = 0;
};
// Turns a row number counted from 1 into the order's number and month: "00012/03" gives 12 and 3.
// Zero, a row past the end, another form of column 1 or a year that is not four digits gives
// nothing, so no file name can be built from them.
std::optional<NumerWiersza> NumerZWiersza(const ZestawienieZamowien& z, int wiersz) {
    if (wiersz < 1 || wiersz > static_cast<int>(z.wiersze.size())) return std::nullopt;
    static const QRegularExpression wzor(QStringLiteral(R"(^(\d{5})/(\d{2})$)"));
    const auto m = wzor.match(z.wiersze[static_cast<std::size_t>(wiersz - 1)].kolumny[1]);
    if (!m.hasMatch() || !RokZPola(z.rok)) return std::nullopt;
    return NumerWiersza{LiczbaCalkowita(m.captured(1)).value_or(0), LiczbaCalkowita(m.captured(2)).value_or(0)};
}

// Left-aligned and cut at `w`, so a long customer name cannot push the later columns of the
// printout out of line.
QString Lewo(const QString& t, int w) { return t.leftJustified(w, u' ', true); }
// Right-aligned in `w`; a longer number is printed whole.
QString Prawo(const QString& t, int w) { return t.rightJustified(w, u' ', false); }

}  // namespace

// The order of the texts is the index of `kolumny` that ListujMiesiac fills, for example 6 for
// net, 7 for VAT and 8 for gross. Move a header together with its column. The list is built at the
// first call and lives until the program ends, so the reference stays valid.
const QStringList& NaglowkiZestawieniaZamowien() {
    static const QStringList n = {
        QStringLiteral("Nr kol"),        QStringLiteral("Nr ZZ    "),        QStringLiteral("DataZZ "),
        QStringLiteral("Nazwa firmy(Nazwisko)"), QStringLiteral("Nazwa firmy(Imie)"), QStringLiteral(" NIP      "),
        QStringLiteral("Wartość Netto"), QStringLiteral("Wartość VAT"),      QStringLiteral("Wartość Brutto"),
        QStringLiteral("RodzajF"),       QStringLiteral("DoFaktury"),        QStringLiteral("Zaliczka"),
        QStringLiteral("rozliczenie"),   QStringLiteral("StatusZamowi")};
    return n;
}

// Columns are counted from 0 here, and an index outside 0 to 13 gives width 0.
int SzerokoscKolumnyZestawieniaZamowien(int kolumna) {
    static const int s[14] = {600, 950, 1100, 3500, 2100, 1300, 1000, 900, 900, 1000, 1300, 1200, 1500, 1200};
    return kolumna >= 0 && kolumna < 14 ? s[kolumna] : 0;
}

std::optional<ZestawienieZamowien> ListujZamowienia(AppState& stan, ListaZamowien rodzaj, const QString& txtMM,
                                                    const QString& txtRok, const QString& firma, Dialogs& d) {
    const std::optional<int> miesiac = MiesiacZPola(txtMM);
    // The month 0 is refused for the opening by this message and for PokazZmiany by the next one,
    // so past both checks it means the whole year for TylkoWybrane.
    if (!miesiac || !RokZPola(txtRok) || (*miesiac == 0 && rodzaj == ListaZamowien::Otwarcie)) {
        d.Komunikat(QStringLiteral("Wpisz rok czterema cyframi (RRRR) i miesiąc od 1 do 12 (MM) "), Przyciski::OK,
                    Ikona::Wykrzyknik, TytulProgramu());
        return std::nullopt;
    }
    if (*miesiac == 0 && rodzaj == ListaZamowien::PokazZmiany) {
        d.Komunikat(QStringLiteral(" Szukanie od poczatku roku Tylko wybrane! "), Przyciski::OK, Ikona::Brak, TytulProgramu());
        return std::nullopt;
    }
    ZestawienieZamowien z;
    z.rodzaj = rodzaj;
    z.liczbaKolumn = rodzaj == ListaZamowien::Otwarcie ? 14 : 13;
    z.rok = txtRok.trimmed();
    // Set before any file is read, so the labels show "0" also when the counter table is missing
    // or the reading fails.
    if (rodzaj == ListaZamowien::TylkoWybrane) z.lbRazemNetto = z.LbRazemVAT = z.LbRazemBrutto = QStringLiteral("0");
    const QString katalog = KatalogFirmy(stan);
    const QString yy = z.rok.right(2);
    try {
        const Sciezka plik = TabelaNumeracjiWKatalogu(katalog, RodzajNumeru::Zamowienie, yy);
        // Without a counter table for the year there is nothing to list: an empty list is returned
        // with no message.
        if (!plik.istniejePlik()) return z;
        const TabelaNumeracji tabela = CzytajTabeleNumeracji(CzytajPlik(plik), true, plik);
        // The order folder resolved once for every file of the listing.
        const FolderPlikow folder(katalog, u"ZamowieniaS");
        for (int m = 1; m <= 12; ++m) {
            if (*miesiac != 0 && m != *miesiac) continue;
            const MiesiacNumeracji& r = tabela.miesiac(m);
            // A start of 0 marks a month without a range. Without this test the loop would begin
            // at order number 0.
            if (r.poczatkowy() == 0) continue;
            ListujMiesiac(stan, z, folder, yy, m, r, firma);
        }
    } catch (const Blad& b) {
        PokazBlad(d, b, 0, BladZamowienia());
        return z;
    }
    UstawSumy(z);
    return z;
}

// For the year "2024" and "00012/03" in column 1 the name is "Zs240300012.dat". The month comes
// from the row and not from the box, which a whole-year list leaves at 0.
QString PlikZamowieniaWiersza(const ZestawienieZamowien& z, int wiersz) {
    const std::optional<NumerWiersza> n = NumerZWiersza(z, wiersz);
    if (!n) return {};
    return QStringLiteral("Zs") + z.rok.right(2) + DwieCyfry(n->miesiac) + NumerDokumentuTekst(n->numer) + QStringLiteral(".dat");
}

bool OtworzZamowienieZWiersza(AppState& stan, const ZestawienieZamowien& z, int wiersz) {
    const QString plik = PlikZamowieniaWiersza(z, wiersz);
    // A non-empty name already proves that the row number is in range, so the vector may be
    // indexed. The flag is tested separately because the row of a missing order has a well-formed
    // name too.
    if (plik.isEmpty() || z.wiersze[static_cast<std::size_t>(wiersz - 1)].brak) return false;
    stan.dokument.WybraneZamowienie = plik;
    stan.tryby.TrybOtwarcia = 3;
    return true;
}

// Changes the row in memory and writes no file. The VAT test comes first, so an invoiced order
// with less than one złoty of VAT is passed over without a message: "0,99" counts as 0, "1,20" as
// 1.
bool OznaczDoFaktury(ZestawienieZamowien& z, int wiersz, Dialogs& d) {
    if (wiersz < 1 || wiersz > static_cast<int>(z.wiersze.size())) return false;
    WierszZestawieniaZamowien& w = z.wiersze[static_cast<std::size_t>(wiersz - 1)];
    // Only whole złoty of VAT count: the number is read up to its decimal comma.
    if (static_cast<long long>(LiczbaNaPoczatku(w.kolumny[7].section(u',', 0, 0), Przecinek::JakKropka)) == 0) return false;
    if (w.zrealizowane) {
        d.Komunikat(QStringLiteral("To zamówienie było już przeniesione do faktury !!"), Przyciski::OK, Ikona::Krytyczna,
                    TytulProgramu());
        return false;
    }
    w.kolumny[10] = QStringLiteral("Do faktury");
    return true;
}

bool UsunZamowienie(AppState& stan, const ZestawienieZamowien& z, int wiersz, Dialogs& d) {
    const std::optional<NumerWiersza> n = NumerZWiersza(z, wiersz);
    if (!n) return false;
    if (d.Komunikat(QStringLiteral("Czy chcesz usunąć zamówienie nr ") + z.wiersze[static_cast<std::size_t>(wiersz - 1)].kolumny[1],
                    Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Usuwanie zamówienia !")) != Odpowiedz::OK)
        return false;
    const QString nazwa = PlikZamowieniaWiersza(z, wiersz);
    // Set after the user's OK, so a cancelled question leaves the current document name alone.
    stan.dokument.PlikDokumentu = nazwa;
    const QString katalog = KatalogFirmy(stan);
    try {
        const Sciezka plik = ZnajdzSciezke(katalog, QStringLiteral("ZamowieniaS\\") + nazwa);
        // The file may have gone since the list was made. The result is still true, because the
        // list on the screen is out of date.
        if (!plik.istniejePlik()) {
            d.Komunikat(QStringLiteral(" Nie znaleziono już tego zamówienia !"), Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
            return true;
        }
        ZapisWieluPlikow zapis(katalog);
        zapis.wez(plik, 1);
        // Without a goods file there are no tags to take out, and the order is deleted alone.
        if (SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary).istniejePlik()) {
            const std::optional<PrzepisanyPlikTowarow> towary =
                PrzygotujRezerwacje(zapis, stan, ZnacznikRezerwacji::Przedrostek(n->numer, n->miesiac), {}, d, 2);
            // Returning here leaves out zatwierdz, so the order file is not deleted while its tags
            // remain. The empty line list passed above means that old tags go and no new ones are
            // added.
            if (!towary) {
                d.Komunikat(QStringLiteral("Zmiany nie zrealizowane !"), Przyciski::OK, Ikona::Krytyczna,
                            QStringLiteral(" Blokada dostępu do bazy towarowej ! "));
                return true;
            }
            zapis.zapisz(towary->sciezka, towary->tymczasowy, towary->tresc);
        }
        // Deletion and new goods content are handed to the same save and take effect together
        // through zatwierdz.
        zapis.usun(plik);
        zapis.zatwierdz();
    } catch (const Blad& b) {
        PokazBlad(d, b, 1, BladZamowienia());
        return true;
    }
    d.Komunikat(QStringLiteral(" Usunięto !!"), Przyciski::OK, Ikona::Brak, TytulProgramu());
    return true;
}

bool DrukujZestawienieZamowien(const ZestawienieZamowien& z, AppState& stan, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    const QString m = stan.druk.MarginesWydruku;
    // The cells are 4, 10, 10, 25, 10, 8 and 11 wide, which with eight bars makes 86 characters.
    // The widths given to Lewo and Prawo below must match them.
    const QString regula = QStringLiteral("|====|==========|==========|=========================|==========|========|===========|");
    // Declared outside the try so that the handler can cancel a started printout; it is still null
    // when nowyWydruk itself fails.
    std::unique_ptr<Printer> p;
    try {
        p = uslugi.nowyWydruk();
        const auto linia = [&](const QString& t) { p->Linia(m + t); };
        p->Linia(QString());
        p->Czcionka(QStringLiteral("Courier New"), 10, false);
        p->Linia(QString());
        linia(QStringLiteral("    Zestawienie Zamówień za miesiąc ") + stan.data.DataListy.right(7) + QStringLiteral("     ") +
              stan.firma.SkrotFirmy);
        linia(QStringLiteral("    -----------------------------------------------   "));
        p->Linia(QString());
        linia(regula);
        linia(QStringLiteral("|L.P.|NR ZZ     |DataFaktur|Nazwa Klienta            |wart.netto|wart.VAT|wart.brutto|"));
        linia(regula);
        // Counts printed rows from 1, missing orders included, and is not the order number.
        int r = 0;
        for (const WierszZestawieniaZamowien& w : z.wiersze) {
            const auto& k = w.kolumny;
            linia(QStringLiteral("| ") + FormatLiczby3(++r) + u'|' + Lewo(k[1], 10) + u'|' + Lewo(k[2], 10) + u'|' + Lewo(k[3], 25) +
                  u'|' + Prawo(k[6], 10) + u'|' + Prawo(k[7], 8) + u'|' + Prawo(k[8], 11) + u'|');
            linia(QStringLiteral("|----|----------|----------|-------------------------|----------|--------|-----------|"));
        }
        linia(regula);
        // The first cell spans two columns and their bar: 4 + 1 + 10 = 15 characters.
        linia(QStringLiteral("|  Razem        |          |                         |") + Prawo(Dwa(z.netto), 10) + u'|' +
              Prawo(Dwa(z.vat), 8) + u'|' + Prawo(Dwa(z.brutto), 11) + u'|');
        linia(regula);
        p->Linia(QString());
        p->Linia(QString());
        linia(QStringLiteral("............................"));
        linia(QStringLiteral(" sporzadził w ") + stan.data.DataListy);
        p->Koniec();
    } catch (const Blad& b) {
        if (p) p->Anuluj();
        PokazBlad(uslugi.dialogs, b, 1, WzorBledu{.przedrostek = QStringLiteral(" Zestawienia nie wydrukowano ! Błąd nr "),
                                                  .dopisek = WzorBledu::Dopisek::OpisNumeru, .ikona = Ikona::Krytyczna});
        return false;
    }
    // The printer's answer is asked for after Koniec, since a document can be finished without an
    // error and still be refused.
    if (!p->Przyjety()) {
        uslugi.dialogs.Komunikat(QStringLiteral(" Zestawienia nie wydrukowano ! Drukarka nie przyjęła wydruku "), Przyciski::OK,
                                 Ikona::Krytyczna, TytulProgramu());
        return false;
    }
    return true;
}
