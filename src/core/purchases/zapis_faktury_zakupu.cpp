/*
 * Saves a purchase invoice as one unit of four writes: the invoice file, the purchase number
 * counter, the goods file and the purchase register. ZapiszFaktureZakupu checks the window's data,
 * takes the number, builds the records in memory with Naglowek, Linia and NoweTowaryZakupu, and
 * only then hands them to ZapisWieluPlikow and commits. A failed check shows its message and
 * throws Odmowa, while a file error arrives as Blad and is shown with the step it happened in. The
 * supplier group in AppState feeds the header and is refreshed after the commit, so the order of
 * reading and updating it matters.
 */
#include "core/purchases/zapis_faktury_zakupu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/documents/plik_faktury.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/firm/numeracja.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/towar.h"
#include "core/sales/faktura_sprzedazy.h"

namespace {
namespace K = KolumnaZakupu;


// A check that refuses the invoice: its message is shown, nothing is written.
struct Odmowa {};
// Never returns: the message is shown first and the throw then leaves the whole save, so callers
// need no else branch. The catch for Odmowa stays silent because the user has already been told.
void Odmow(Dialogs& d, const QString& tekst, Ikona ikona, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, ikona, tytul);
    throw Odmowa{};
}

// The first empty box ends the checks, so one message is shown at a time. Only emptiness is tested
// here; whether a date is real is left to Data.
void Sprawdz(const DaneFakturyZakupu& f, Dialogs& d) {
    if (f.numerFaktury.isEmpty()) Odmow(d, QStringLiteral("Zapomniałeś wpisać nr Faktury - to ważne!! "), Ikona::Wykrzyknik);
    if (f.dataZakupu.isEmpty()) Odmow(d, QStringLiteral("Zapomniałeś wpisać Daty zakupu  - to ważne!! "), Ikona::Wykrzyknik);
    if (f.wiersze.empty()) Odmow(d, QStringLiteral("Nie wpisany żaden towar do faktury - to bezsens!! "), Ikona::Wykrzyknik);
    if (f.kontrahent.nip.isEmpty()) Odmow(d, QStringLiteral("Zapomniałeś wpisać numer NIP - to ważne!! "), Ikona::Wykrzyknik);
}

// A date box that must hold a real date: the empty receipt and due dates stand for the purchase date.
QDate Data(const QString& tekst, Dialogs& d) {
    const std::optional<QDate> data = DataZPola(tekst);
    if (!data) {
        KomunikatBrakuDaty(d);
        throw Odmowa{};
    }
    return *data;
}

// The number box: a whole number 1 to 99 999.
int Numer(const QString& tekst, Dialogs& d) {
    // Text that gives no number becomes 0, so it meets the same refusal as a typed zero.
    const int n = LiczbaZCyfr(tekst.trimmed(), 1, 5).value_or(0);
    if (n < 1) Odmow(d, QStringLiteral("Numer kolejny faktury zakupu musi być liczbą od 1 do 99999 "), Ikona::Wykrzyknik);
    return n;
}

// Two sources are joined here: name, short name, kind and account come from stan.kontrahent, while
// address, currency and payment come from the window's data. The caller passes nip with its dashes
// already removed and wplyw already filled in, so neither is checked again.
NaglowekFakturyZakupu Naglowek(const DaneFakturyZakupu& f, const AppState& stan, const QString& nip,
                               const QString& wplyw, const QString& sciezka) {
    const DaneKontrahentaZakupu& k = f.kontrahent;
    const PrzekazanieKontrahenta& h = stan.kontrahent;
    NaglowekFakturyZakupu n;
    n.StatusZaplaty = Item::Tekst(StatusZaplatyZakupu(ZakupZaGotowke(f.sposob), f.bruttoRazem, stan.data.DataListy));
    n.NazwaKontrahenta = Item::Tekst(h.NazwaKontrahenta);
    n.NazwaKontrahentaCd = Item::Tekst(h.NazwaKontrahentaCd);
    n.Nip = Item::Tekst(nip);
    // The text starts with a blank, and the same packed value is later copied to
    // KodPocztaKontrahenta, so both places must keep one form.
    n.KodPoczta = Item::Tekst(u' ' + k.kod + u' ' + k.poczta);
    n.Miejscowosc = Item::Tekst(k.miejscowosc);
    n.Ulica = Item::Tekst(k.ulica);
    n.NrDomu = Item::Tekst(k.nrDomu);
    n.NrLokalu = Item::Tekst(k.nrLokalu);
    n.SkrotKontrahenta = Item::Tekst(h.SkrotKontrahenta);
    n.RodzajKontrahenta = Item::Tekst(h.RodzajKontrahenta);
    n.KodyZakupu = Item::Tekst(KodyZakupu{stan.wlasna.SymbolMagazynu, k.kodKrajuNip.left(2), f.typ, f.kodGrupy}.Spakuj());
    n.OpisDokumentu = Item::Tekst(f.typ + QStringLiteral("Faktura zakupu     :") + sciezka);
    n.Waluta = Item::Tekst(k.waluta);
    n.KontoKontrahenta = Item::Tekst(h.KontoKontrahenta);
    n.NumerFaktury = Item::Tekst(f.numerFaktury);
    n.DataZakupu = Item::Tekst(f.dataZakupu);
    n.SposobPlatnosci = Item::Tekst(f.sposob);
    // Two dates share one field, joined by a dash. With no due date, purchase date D1 and receipt
    // date D2 give "D1-D2".
    n.TerminIWplyw = Item::Tekst((f.termin.isEmpty() ? f.dataZakupu : f.termin) + u'-' + wplyw);
    return n;
}

// Copies window columns into record fields by position. Fields 1 to 6 and 8 to 18 take the column
// of the same number, field 7 takes column 19 and field 19 takes column 20; column 7 is not saved.
// The list's order is therefore the record's layout, and moving an entry shifts the fields after
// it.
PozycjaFakturyZakupu Linia(const WierszZakupu& r) {
    PozycjaFakturyZakupu l;
    int i = 0;
    for (int kolumna : {1, 2, 3, 4, 5, 6, 19, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20})
        PoleRekordu(l, ++i) = Item::Tekst(r[static_cast<std::size_t>(kolumna)]);
    return l;
}

// Chooses the messages by error number and step, and relies on the KrokZakupu values rising in the
// order of the work. An already open file is tested first. A missing goods file is raised at step
// Towary itself, which is not past Towary, so it reaches the last branch and is shown with its
// number and step.
void PokazBladZapisu(Dialogs& d, const Blad& b, int krok) {
    if (b.numer() == NumerBledu::PlikOtwarty) {
        d.Komunikat(QStringLiteral(" Próba ponownego otwarcia pliku w linii ") + QString::number(krok), Przyciski::OK,
                    Ikona::Krytyczna, QStringLiteral(" lub nie wybrany Platnik !"));
    } else if (krok > KrokZakupu::Towary && b.numer() > NumerBledu::BrakPliku) {
        d.Komunikat(QStringLiteral("Faktura nie zapisana - brak dostępu do Bazy Towary.dta - uwolnij bazę powtórz operacje !! "),
                    Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Popraw !"));
        d.Komunikat(QStringLiteral("Faktura  nie zapisana !!- błąd "), Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Błąd !"));
    } else {
        d.Komunikat(QStringLiteral("Faktura nie zapisana -   "), Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Popraw !"));
        d.Komunikat(QStringLiteral("Faktura nie zapisana !!- błąd  Numer ") + QString::number(b.numer()) +
                        QStringLiteral(" w linii = ") + QString::number(krok),
                    Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Błąd !"));
    }
}

}  // namespace

WynikZapisuZakupu ZapiszFaktureZakupu(AppState& stan, const DaneFakturyZakupu& f, Dialogs& d,
                                      const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikZapisuZakupu w;
    w.numer = f.numerKolejny;
    w.nip = f.kontrahent.nip;
    w.dataWplywu = f.dataWplywu;
    // Follows the work so that the catch below can name the place; it must be set before the calls
    // it describes.
    int krok = KrokZakupu::Sprawdzenie;
    // Declared outside the try so that the catch can ask it for the failing step. It stays empty
    // until the checks before it have passed, hence the test there.
    std::optional<ZapisWieluPlikow> zapis;
    try {
        // ---- every check and every record is prepared before the first write
        Sprawdz(f, d);
        const QDate dataZakupu = Data(f.dataZakupu, d);
        // Called only for its refusal, the date itself being dropped; an empty box is allowed and
        // skips the test.
        if (!f.dataWplywu.isEmpty()) Data(f.dataWplywu, d);
        if (!f.termin.isEmpty()) Data(f.termin, d);
        const QDate dzien = Data(stan.data.DataListy, d);
        if (w.dataWplywu.isEmpty()) w.dataWplywu = f.dataZakupu;

        // The goods file that takes the goods lines is the one tested busy, in the active firm's folder.
        krok = KrokZakupu::Zajetosc;
        const PlikTowarowy rodzaj = f.pozostale ? PlikTowarowy::Pozostale : PlikTowarowy::Towary;
        const Sciezka towary = SciezkaPlikuTowarowego(stan, rodzaj);
        if (!towary.istniejePlik()) {
            krok = KrokZakupu::Towary;
            CzytajPlik(towary);  // error 53 naming it
        }
        // Tested before the number is taken, so a busy goods file ends the save while the counter
        // is still untouched.
        if (PlikZajety(towary.pelna(), d))
            Odmow(d, QStringLiteral("Faktura nie zapisana - brak dostepu do Bazy Towary.dta - uwolnij baze powtórz operacje !! "),
                  Ikona::Krytyczna, QStringLiteral(" Popraw !"));

        krok = KrokZakupu::Numer;
        const int wpisany = Numer(f.numerKolejny, d);
        const QString katalog = KatalogFirmy(stan);
        zapis.emplace(katalog);
        zapis->ustawPunktKroku(punkt);

        // The number: the counter's next while the box holds the window's proposal, otherwise the typed
        // number, which the month's range is made to hold.
        krok = KrokZakupu::Licznik;
        // Blanks around the number do not count: proposal " 12" with "12" in the box is still the
        // proposal, while "15" is a typed number.
        const bool wpisanyRecznie =
            f.numerProponowany.trimmed().isEmpty() || f.numerKolejny.trimmed() != f.numerProponowany.trimmed();
        const PobranyNumer pobrany =
            wpisanyRecznie ? PodniesNumerKoncowy(*zapis, stan, RodzajNumeru::FakturaZakupu, wpisany, f.dataZakupu, krok)
                           : PobierzNastepnyNumer(*zapis, stan, RodzajNumeru::FakturaZakupu, f.dataZakupu, krok);
        const QString numer = NumerDokumentuTekst(pobrany.numer);

        krok = KrokZakupu::Faktura;
        const Sciezka plikFaktury = ZnajdzSciezkeTworzac(katalog, SciezkaPlikuFakturyZakupu(dataZakupu, pobrany.numer));
        // The file is taken before its content is looked at. An existing but empty file is
        // accepted; any content means the number is used and the save is refused.
        const BlokadaZapisu& faktura = zapis->wez(plikFaktury, KrokZakupu::ZapisFaktury);
        if (faktura.istnieje() && !faktura.czytaj().isEmpty())
            Odmow(d, QStringLiteral("Faktura o tym numerze ") + numer + QStringLiteral(" już jest zapisana - sprawdź stan licznika zakupu !  "),
                  Ikona::Krytyczna, QStringLiteral(" Jeżeli jest zły to popraw lub skontaktuj sie z administratorem systemu !"));

        krok = KrokZakupu::Towary;
        // This one reading serves twice: it gives the highest number for the new goods and the
        // content they are appended to.
        const TowaryWZapisie dotychczasowe = TowaryWZapisie::Czytaj(zapis->wez(towary, KrokZakupu::DopisanieTowarow));

        krok = KrokZakupu::Rejestr;
        // The register is chosen by DataListy, whereas the invoice file's path comes from the
        // purchase date, so the two can belong to different periods.
        const Sciezka rejestr = ZnajdzSciezkeTworzac(katalog, SciezkaRejestruZakupow(dzien));
        zapis->wez(rejestr, KrokZakupu::Rejestr);

        krok = KrokZakupu::ZapisFaktury;
        QString nip = f.kontrahent.nip;
        // Works on a copy, in place. "111-222-33-44" has 13 characters and loses its dashes; a
        // text of ten or fewer is kept as typed.
        if (nip.size() > 10) NipBezKresek(nip);
        PlikFakturyZakupu pf;
        pf.naglowek = Naglowek(f, stan, nip, w.dataWplywu, plikFaktury.pelna());
        for (const WierszZakupu& r : f.wiersze) pf.pozycje.push_back(Linia(r));
        QByteArray linieRejestru;
        for (const PozycjaFakturyZakupu& l : pf.pozycje) ZapiszRekord(linieRejestru, PozycjaRejestruZakupow(l), Ksztalt::WierszNaRekord);
        const QByteArray noweTowary = NoweTowaryZakupu(pf.pozycje, dotychczasowe);

        // ---- one unit: the invoice, the counter, the goods file and the register, in this order
        zapis->zapisz(plikFaktury, NazwaTymczasowaDla(plikFaktury), ZapiszFaktureZakupu(pf));
        ZapiszTabele(*zapis, pobrany);
        // Empty when the invoice has no "Towar" line; the goods file is then not rewritten.
        if (!noweTowary.isEmpty()) zapis->zapisz(towary, NazwaTymczasowaDla(towary), dotychczasowe.zDopisanymiWKawalkach(noweTowary));
        zapis->dopisz(rejestr, linieRejestru);
        zapis->zatwierdz();

        // Set only after the commit, so an exception in any write leaves the result without it.
        w.zapisano = true;
        w.nip = nip;
        // The number really taken, which may differ from the one in the box; 12 is returned as "
        // 12".
        w.numer = u' ' + QString::number(pobrany.numer);
        w.plik = NazwaPlikuFakturyZakupu(dataZakupu, pobrany.numer);

        // The supplier hand-over group as the saved header has it.
        PrzekazanieKontrahenta& h = stan.kontrahent;
        h.KodKrajuNip = h.KodKrajuSiedziby = f.kontrahent.kodKrajuNip.left(2);
        h.TypZakupuKontrahenta = f.typ;
        // Always two characters: "7" becomes "7 " and "ABC" becomes "AB".
        h.KodGrupyTowarowej = f.kodGrupy.leftJustified(2, u' ', true);
        h.NipKontrahenta = nip;
        h.KodPocztaKontrahenta = pf.naglowek.KodPoczta.tekst();
        h.MiejscowoscKontrahenta = f.kontrahent.miejscowosc;
        h.UlicaKontrahenta = f.kontrahent.ulica;
        h.NumerDomuKontrahenta = f.kontrahent.nrDomu;
        h.NumerLokaluKontrahenta = f.kontrahent.nrLokalu;
        if (!pf.pozycje.empty()) h.SkrotKontrahenta = pf.pozycje.back().Kontrahent.tekst();
    } catch (const Odmowa&) {
        return w;
    } catch (const Blad& b) {
        // The step recorded by the file unit is the closer one: the goods file, for example, is
        // taken under DopisanieTowarow while krok still says Towary.
        if (zapis && zapis->krokBledu() != 0) krok = zapis->krokBledu();
        PokazBladZapisu(d, b, krok);
        return w;
    }
    d.Komunikat(QStringLiteral("Faktura zapisana "), Przyciski::OK, Ikona::Wykrzyknik);
    return w;
}

// The goods records of the goods lines, numbered on from the file's highest number. A line's own minimum
// stock goes into its record; without one the last record's.
QByteArray NoweTowaryZakupu(const std::vector<PozycjaFakturyZakupu>& linie, const TowaryWZapisie& towary,
                            std::size_t od) {
    // Taken from the last record already in the file, not from the previous line of this invoice;
    // an empty file gives an empty text.
    const Item zapasOstatniego =
        towary.empty() ? Item::Tekst(QString()) : Item::Tekst(towary.rekord(towary.size() - 1).ZapasMinimalny);
    long long nr = towary.numerNowego();
    int pozycja = 0;
    QByteArray wynik;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        const PozycjaFakturyZakupu& l = linie[i];
        if (l.KwalifikacjaKosztow.tekst() != u"Towar") continue;
        // Counted before the skip below, so goods keep their place on the invoice. With lines
        // goods, cost, goods and od = 2, the first goods line counts as 1 and is skipped, and the
        // third line gets position 2 with the first new record number.
        ++pozycja;
        if (i < od) continue;
        const RozszerzeniePozycji r = RozszerzeniePozycji::Rozpakuj(l.Rozszerzenie);
        Towar t;
        t.Nr = Item::Liczba(nr++);
        t.Nazwa = Item::Tekst(l.Nazwa.tekst().toUpper());
        t.Dostawca = Item::Tekst(l.Kontrahent);
        t.CenaNettoZakupu = Item::Tekst(l.CenaNettoZakupu);
        // The sale rate replaces the purchase rate only when the line's packed extension asks for
        // it.
        t.StawkaVat = Item::Tekst(r.vatDlaTowaru ? r.vatSprzedazy.trimmed() : l.StawkaVat.tekst());
        t.Ilosc = Item::Tekst(l.Ilosc);
        t.CenaBruttoSprzedazy = Item::Tekst(l.CenaBruttoSprzedazy);
        t.JednostkaMiary = Item::Tekst(l.JednostkaMiary);
        t.DataZakupu = Item::Tekst(l.DataZakupu);
        t.Grupa = Item::Tekst(l.Grupa);
        t.CenaBruttoZakupu = Item::Tekst(l.CenaBruttoZakupu);
        t.IloscSprzedana = Item::Tekst(QString());
        t.PKWiU = Item::Tekst(l.PKWiU);
        t.DataOstatniejSprzedazy = Item::Tekst(QString());
        t.NrPozycjiFakturyZakupu = Item::Tekst(u' ' + QString::number(pozycja));
        t.NrFakturyZakupu = Item::Tekst(l.NumerFaktury);
        t.KodTowaru = Item::Tekst(l.KodTowaru);
        t.Uwagi = Item::Tekst(l.Uwagi);
        // A minimum stock made only of blanks counts as not given.
        t.ZapasMinimalny = r.zapas.trimmed().isEmpty() ? zapasOstatniego : Item::Tekst(r.zapas.trimmed());
        ZapiszRekord(wynik, t, Ksztalt::WierszNaRekord);
    }
    return wynik;
}
