/*
 * Moves the PIT-5 window's boxes to and from numbered records, which are kept as a taxpayer file
 * and one declaration file per month. Tables pair item numbers with window members, and the same
 * tables drive saving and loading, so both directions agree. The commands take the window as it
 * is, return a copy in the result, and set wykonano only at the end of a successful run. File
 * errors travel as Blad and are turned into messages inside each command. Saving a month also
 * updates the payments sheet, with both files committed together.
 */
#include "core/taxes/zapis_pit5.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/documents/plik_wplat.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

namespace {

const QString kTytulDanych = QStringLiteral("Wprowadzenie danych");

// The boxes kept alike in both records.
struct PozycjaOkna {
    // The item's index in the record, and so its place in the file: changing a number makes files
    // already saved load into the wrong boxes.
    int nr;
    // A pointer to a member, so one loop can serve any box of the window, for reading as well as
    // for writing.
    QString OknoPIT5::*pole;
};
// Items 1, 2, 3, 74 and 77 are missing from the tables on purpose of their own handling: the
// functions below fill them from the application state, the period or the option.
const PozycjaOkna kWspolne[] = {
    {4, &OknoPIT5::txtNazwisko},      {5, &OknoPIT5::txtImie},          {6, &OknoPIT5::txtDataUrodzenia},
    {7, &OknoPIT5::txtNip},           {8, &OknoPIT5::txtUrzad},         {9, &OknoPIT5::txtKraj},
    {10, &OknoPIT5::txtWojewodztwo},  {11, &OknoPIT5::txtPowiat},       {12, &OknoPIT5::txtGmina},
    {13, &OknoPIT5::txtUlica},        {14, &OknoPIT5::txtNrDomu},       {15, &OknoPIT5::txtNrLokalu},
    {16, &OknoPIT5::txtMiejscowosc},  {17, &OknoPIT5::txtKODpocztowy},  {18, &OknoPIT5::txtPoczta},
    {19, &OknoPIT5::txtUdzial1},      {20, &OknoPIT5::txtNazwaF1},      {21, &OknoPIT5::txtNIPF1},
    {22, &OknoPIT5::txtRegonF1},      {23, &OknoPIT5::txtMiejsceDz1},   {28, &OknoPIT5::txtUdzial2},
    {29, &OknoPIT5::txtNazwaF2},      {30, &OknoPIT5::txtNIPF2},        {31, &OknoPIT5::txtRegonF2},
    {32, &OknoPIT5::txtMiejsceDz2},   {72, &OknoPIT5::txtSciezka1},     {73, &OknoPIT5::txtSciezka2},
};
// The month's own boxes.
const PozycjaOkna kMiesiaca[] = {
    {24, &OknoPIT5::txtPrzychod1},        {25, &OknoPIT5::txtKoszty1},           {26, &OknoPIT5::txtDochod1},
    {27, &OknoPIT5::txtStrata1},          {33, &OknoPIT5::txtPrzychod2},         {34, &OknoPIT5::txtKoszty2},
    {35, &OknoPIT5::txtDochod2},          {36, &OknoPIT5::txtStrata2},           {37, &OknoPIT5::txtSumaZaliczek},
    {38, &OknoPIT5::txtSkladkiZUS},       {39, &OknoPIT5::txtSkladkiNFZ},        {40, &OknoPIT5::txtZaliczkaMiesieczna},
    {42, &OknoPIT5::txtPodatekNaliczonyOd01}, {44, &OknoPIT5::lbKwotaNadwyzki},
};
// The taxpayer file's own boxes.
const PozycjaOkna kPodatnika[] = {{75, &OknoPIT5::txtSkrot1}, {76, &OknoPIT5::txtSkrot2}};

template <std::size_t N>
void Zapisz(RekordPIT5& r, const OknoPIT5& o, const PozycjaOkna (&pozycje)[N]) {
    // Items that no table or explicit line touches keep the state of a fresh record, which is how
    // one record layout serves both kinds of file.
    for (const PozycjaOkna& p : pozycje) r[p.nr] = Item::Tekst(o.*p.pole);
}
template <std::size_t N>
void Wczytaj(OknoPIT5& o, const RekordPIT5& r, const PozycjaOkna (&pozycje)[N]) {
    // The boxes named in the table are overwritten, even by an empty item; boxes outside it keep
    // what the window had.
    for (const PozycjaOkna& p : pozycje) o.*p.pole = r[p.nr].tekst();
}

// The common start of both files. The date and the telephone come from the application state and
// not from the window, and the loaders below do not put them back.
RekordPIT5 WspolneZOkna(const OknoPIT5& o, const AppState& stan) {
    RekordPIT5 r;
    r[1] = Item::Tekst(stan.data.DataListy);
    Zapisz(r, o, kWspolne);
    // Stored as 1 or 0; OtworzPIT5 compares the item's text with "1" when it restores the option.
    r[74] = Item::Liczba(o.Option1 ? 1 : 0);
    r[77] = Item::Tekst(stan.wlasna.TelefonFirmy);
    return r;
}

// The taxpayer record a firm without one gets: the owner and the firm from its record, "POLSKA", the whole
// share in firm 1 and the firm's own folder and short name.
DanePodatnikaPIT5 NoweDanePodatnika(const AppState& stan, const OkresMiesiaca& okres) {
    const WlasnaFirma& f = stan.wlasna;
    RekordPIT5 r;
    r[1] = Item::Tekst(stan.data.DataListy);
    r[2] = Item::Liczba(okres.miesiac);
    r[3] = Item::Liczba(okres.rok);
    // The position in this list is the item number: the first entry is item 4 and the twentieth is
    // item 23, matching kWspolne from txtNazwisko to txtMiejsceDz1. Adding, dropping or moving an
    // entry shifts the ones after it into other boxes. The company's tax number and town appear
    // twice because the owner and firm 1 have separate items.
    const QString teksty[] = {f.NazwiskoWlasciciela, f.ImieWlasciciela, f.DataUrodzeniaWlasciciela, f.NipFirmy,
                              f.UrzadSkarbowyFirmy,  QStringLiteral("POLSKA"), f.WojewodztwoFirmy, f.PowiatFirmy,
                              f.GminaFirmy,          f.UlicaFirmy, f.NumerDomuFirmy, f.NumerLokaluFirmy,
                              f.MiejscowoscFirmy,    f.KodPocztowyFirmy, f.PocztaFirmy, QStringLiteral("100"),
                              f.NazwaFirmy,          f.NipFirmy, f.RegonFirmy, f.MiejscowoscFirmy};
    int nr = 4;
    for (const QString& t : teksty) r[nr++] = Item::Tekst(t);
    r[72] = Item::Tekst(stan.firma.SciezkaProgramu + u'\\' + stan.firma.SkrotFirmyWybranej);
    r[75] = Item::Tekst(stan.firma.SkrotFirmyWybranej);
    r[77] = Item::Tekst(stan.wlasna.TelefonFirmy);
    return r;
}

PlikiPIT5 Pliki(const AppState& stan, const OkresMiesiaca& okres) {
    return PlikiPIT5Firmy(KatalogFirmy(stan), stan.firma.SkrotFirmy, okres);
}

void KomunikatNiepelnego(Dialogs& dialogs, const Sciezka& plik, const QString& tytul) {
    dialogs.Komunikat(QStringLiteral(" Zbiór %1 jest niepełny lub uszkodzony - nie został wczytany ! ").arg(plik.nazwa()),
                      Przyciski::OK, Ikona::Krytyczna, tytul);
}

bool KomunikatOkresu(const OknoPIT5& o, Dialogs& dialogs) {
    dialogs.Komunikat(KomunikatBlednegoOkresu(o.txtMM, o.txtROK), Przyciski::OK, Ikona::Wykrzyknik, TytulProgramu());
    return false;
}

// The firm folder must stand; only its Pit5 folder is made when it is missing.
void SprawdzKatalogFirmy(const QString& katalog) {
    // Raises an error instead of creating the folder, so it has to run before the calls that make
    // Pit5 inside it, and within the caller's try.
    if (!Sciezka(katalog).istniejeFolder())
        throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), katalog);
}

QString OpisBleduZapisu(const Blad& b) {
    return b.plik().isEmpty() ? b.opis() : b.opis() + QStringLiteral(" (") + b.plik() + u')';
}

}  // namespace

// Adds the two short names to the common items. The period, items 2 and 3, is left unset because
// this file belongs to no month.
DanePodatnikaPIT5 DanePodatnikaZOkna(const OknoPIT5& o, const AppState& stan) {
    RekordPIT5 r = WspolneZOkna(o, stan);
    Zapisz(r, o, kPodatnika);
    return r;
}

// The period comes from the checked okres and not from the raw boxes, so the record agrees with
// the file name built from the same value.
DeklaracjaPIT5 DeklaracjaZOkna(const OknoPIT5& o, const OkresMiesiaca& okres, const AppState& stan) {
    RekordPIT5 r = WspolneZOkna(o, stan);
    r[2] = Item::Tekst(okres.mm());
    r[3] = Item::Tekst(okres.rrrr());
    Zapisz(r, o, kMiesiaca);
    return r;
}

OdczytMiesiacaPIT5 CzytajMiesiacPIT5(const Sciezka& plik) {
    OdczytMiesiacaPIT5 w;
    const QByteArray bajty = CzytajPlikJesliJest(plik);
    // Tested separately because empty bytes alone would not tell a missing file from an empty one:
    // the first leaves jest false, the second sets jest and fails later for want of a record.
    if (!plik.istniejePlik()) return w;
    w.jest = true;
    w.rekord = CzytajRekordPIT5(bajty);
    return w;
}

WynikPIT5 OtworzPIT5(const AppState& stan, Dialogs& dialogs) {
    WynikPIT5 wynik;
    OknoPIT5& o = wynik.okno;
    // The date and the period are set before any file is touched, so the window shows them even
    // when the reading below fails.
    o.txtDataWykonania = stan.data.DataListy;
    const OkresMiesiaca okres = OkresPrzedDataListy(stan.data.DataListy);
    o.txtMM = okres.mm();
    o.txtROK = QString::number(okres.rok);
    try {
        const Sciezka plik =
            PlikiPIT5Firmy(KatalogFirmy(stan), stan.firma.SkrotFirmy, okres).danePodatnika;
        // A missing file is not a failure: after the message it is created from the firm's record,
        // and the code goes on to read it back like an existing one. The window is thus filled
        // from what is on disk in both cases.
        if (!plik.istniejePlik()) {
            dialogs.Komunikat(QStringLiteral("Nie odnaleziono zapisu danych sprawdz dane i Zapisz "), Przyciski::OK,
                              Ikona::Krytyczna, kTytulDanych);
            const Sciezka nowy = ZnajdzSciezkeTworzac(KatalogFirmy(stan), QStringLiteral("Pit5\\") +
                                                                              stan.firma.SkrotFirmy + QStringLiteral(".dta"));
            ZapisPrzezPlikTymczasowy(nowy, NazwaTymczasowaDla(nowy), ZapiszRekordPIT5(NoweDanePodatnika(stan, okres)));
        }
        const Sciezka czytany = PlikiPIT5Firmy(KatalogFirmy(stan), stan.firma.SkrotFirmy, okres).danePodatnika;
        const auto r = CzytajRekordPIT5(CzytajPlik(czytany));
        // The record is checked before the first box is filled, so a damaged file can't leave the
        // window half loaded.
        if (!r) {
            KomunikatNiepelnego(dialogs, czytany, kTytulDanych);
            return wynik;
        }
        Wczytaj(o, *r, kWspolne);
        Wczytaj(o, *r, kPodatnika);
        o.Option1 = (*r)[74].tekst().trimmed() == u"1";
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral(" Błąd nr %1 ").arg(b.numer()) + OpisBleduZapisu(b), Przyciski::OK,
                          Ikona::Krytyczna, kTytulDanych);
        return wynik;
    }
    wynik.wykonano = true;
    return wynik;
}

WynikPIT5 ZapiszDanePIT5(const OknoPIT5& o, const AppState& stan, Dialogs& dialogs) {
    // The result starts as the caller's window with wykonano false, so the early return hands back
    // the typed data untouched.
    WynikPIT5 wynik{o, false};
    try {
        // Comes before the path is built, since the next call may create folders on its way.
        SprawdzKatalogFirmy(KatalogFirmy(stan));
        const Sciezka plik = ZnajdzSciezkeTworzac(KatalogFirmy(stan), QStringLiteral("Pit5\\") + stan.firma.SkrotFirmy +
                                                                          QStringLiteral(".dta"));
        ZapisPrzezPlikTymczasowy(plik, NazwaTymczasowaDla(plik), ZapiszRekordPIT5(DanePodatnikaZOkna(o, stan)));
    } catch (const Blad&) {
        // One fixed message covers any Blad from this block; the number and the path it carries
        // are not shown.
        dialogs.Komunikat(QStringLiteral("Nie odnaleziono zapisu danych wprowadź ręcznie i Zapisz dane"), Przyciski::OK,
                          Ikona::Krytyczna, kTytulDanych);
        return wynik;
    }
    wynik.okno.Label41 = QStringLiteral("Zapisane ! ");
    wynik.wykonano = true;
    return wynik;
}

WynikPIT5 ZapiszMiesiacPIT5(const OknoPIT5& o, const AppState& stan, Dialogs& dialogs,
                            const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikPIT5 wynik{o, false};
    // Checked first because both file names depend on the period; "13" as a month ends here with
    // no file touched.
    const auto okres = OkresMiesiacaZPol(o.txtMM, o.txtROK);
    if (!okres) {
        KomunikatOkresu(o, dialogs);
        return wynik;
    }
    const QString katalog = KatalogFirmy(stan);
    try {
        SprawdzKatalogFirmy(katalog);
        ZnajdzFolderTworzac(katalog, u"Pit5");
        const PlikiPIT5 pliki = Pliki(stan, *okres);
        ZapisWieluPlikow zapis(katalog);
        if (punkt) zapis.ustawPunktKroku(punkt);
        // The declaration and the sheet are both taken before the sheet is read, so the contents
        // worked on below are those held by this save.
        zapis.wez(pliki.deklaracja, 1);
        BlokadaZapisu& arkusz = zapis.wez(pliki.wplaty, 2);
        // The fresh sheet is the starting point when no file exists, and is replaced by the stored
        // one otherwise.
        PlikWplat wplaty = NowyPlikWplat();
        if (arkusz.istnieje()) {
            const auto odczyt = CzytajPlikWplat(arkusz.czytaj());
            if (!odczyt) {
                dialogs.Komunikat(QStringLiteral(" Arkusz wpłat %1 nie ma dwunastu wierszy po dwanaście pozycji - "
                                                 "miesiąc nie został zapisany ! ")
                                      .arg(pliki.wplaty.nazwa()),
                                  Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
                // Leaves before the first zapisz call, so neither the sheet nor the declaration is
                // changed.
                return wynik;
            }
            wplaty = *odczyt;
        }
        const double zaliczka = LiczbaNaPoczatku(QStringView(o.txtZaliczkaMiesieczna), Przecinek::JakKropka);
        // Matches lines by the month number they contain, not by their position. For March the
        // advance goes into the line whose Miesiac reads 3; the other lines are written back as
        // read.
        for (WierszWplat& w : wplaty.wiersze)
            if (Calkowita(w.Miesiac.tekst(), Zaokraglenie::OdZera) == okres->miesiac) w.WplataPit5 = Item::Liczba(zaliczka);
        zapis.zapisz(pliki.deklaracja, NazwaTymczasowaDla(pliki.deklaracja),
                     ZapiszRekordPIT5(DeklaracjaZOkna(o, *okres, stan)));
        zapis.zapisz(pliki.wplaty, pliki.nazwaTymczasowaWplat, ZapiszPlikWplat(wplaty));
        // Both files have to be handed over before this commit; an error raised earlier goes to
        // the handler below and the success label is not set.
        zapis.zatwierdz();
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral(" Błąd nr %1 ").arg(b.numer()) + OpisBleduZapisu(b) +
                              QStringLiteral("\nMiesiąc nie został zapisany ! "),
                          Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
        return wynik;
    }
    wynik.okno.Label41 = QStringLiteral("Zapisane ! ");
    wynik.wykonano = true;
    return wynik;
}

WynikPIT5 WczytajMiesiacPIT5(const OknoPIT5& o, const AppState& stan, Dialogs& dialogs) {
    WynikPIT5 wynik{o, false};
    const auto okres = OkresMiesiacaZPol(o.txtMM, o.txtROK);
    if (!okres) {
        KomunikatOkresu(o, dialogs);
        return wynik;
    }
    const Sciezka plik = Pliki(stan, *okres).deklaracja;
    OdczytMiesiacaPIT5 odczyt;
    try {
        odczyt = CzytajMiesiacPIT5(plik);
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral(" Błąd nr %1 ").arg(b.numer()) + OpisBleduZapisu(b), Przyciski::OK,
                          Ikona::Krytyczna, TytulProgramu());
        return wynik;
    }
    // Three outcomes are kept apart: a read error was reported above, a missing file gets the
    // information message here, and a file without a full record is named next. In each the window
    // comes back unchanged.
    if (!odczyt.jest) {
        dialogs.Komunikat(QStringLiteral("Brak zbioru z tego okresu pobierz z poprzedniego lub wpisz od nowa!"),
                          Przyciski::OK, Ikona::Informacja, TytulProgramu());
        return wynik;
    }
    if (!odczyt.rekord) {
        KomunikatNiepelnego(dialogs, plik, TytulProgramu());
        return wynik;
    }
    const RekordPIT5& r = *odczyt.rekord;
    OknoPIT5& n = wynik.okno;
    // The period shown is the one stored in the file, not the one typed to find it.
    n.txtMM = r[2].tekst();
    n.txtROK = r[3].tekst();
    Wczytaj(n, r, kWspolne);
    Wczytaj(n, r, kMiesiaca);
    wynik.wykonano = true;
    return wynik;
}
