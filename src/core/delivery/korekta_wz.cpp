/*
 * Opens a saved delivery note into a KorektaWz, edits its lines and keeps the effects of each edit
 * waiting for a later save. OtworzKorekteWz must run first: it loads the goods list, the groups,
 * the head and the lines, and decides whether a receipt may still be printed. The line operations
 * then leave the grid work to the shared note functions, look at what came back, refresh the
 * totals and record the effects in `zmiany` and `utargi`. `wz.pozycje` and `idLinii` run in
 * parallel, so a line added to or removed from one must be added to or removed from the other. The
 * remaining functions supply grid headings and widths, search and filter the goods, and hand dates
 * and the deposit on.
 */
#include "core/delivery/korekta_wz.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/formaty.h"
#include "core/common/kasa_fiskalna.h"
#include "core/common/liczby.h"
#include "core/common/slownie.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_wz.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/faktura_uslugowa.h"

#include <QRegularExpression>

namespace {
namespace P = KolumnaPozycji;
namespace L = KolumnaListyWz;

// One shared constant for all callers. The line number stays 0 here because an edit needs none;
// PobierzTowarDoKorektyWz takes a copy and sets the number there.
const OdmianaPozycjiWz& OdmianaKorekty() {
    static const OdmianaPozycjiWz o{.numerLinii = 0,
                                    .wartosciZwykle = true,
                                    .polecenieIlosci = u"Wpisz ilość dodatkowo sprzedawanego towaru(+-) !",
                                    .polecenieNetto = u"Wpisz poprawioną cenę netto sprzedaży towaru !",
                                    .tytulNetto = u"Zmiana ceny netto sprzedaży towaru!"};
    return o;
}

// The opening's failure: the note cannot be shown, the window is to close.
const WzorBledu& BladOtwarcia() {
    // The number passed to PokazBlad with this pattern is the step of the opening, 7 for the note
    // itself.
    static const WzorBledu w{.przedrostek = QStringLiteral(" Błąd nr "), .wLinii = QStringLiteral(" w linii "),
                             .dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .ikona = Ikona::Krytyczna,
                             .tytul = QStringLiteral("Korekta Wz"), .zakonczenie = {}};
    return w;
}

// A line of the note's file as the lines grid shows it: the values worked out from the quantity and the
// unit prices, the markup over the purchase price in column 9 (the line's mark is not shown).
WierszPozycji WierszZLinii(const PozycjaFaktury& l, int numer) {
    WierszPozycji w;
    // Starts at 1 because column 0 is the line number. The fold copies the fields in the order of
    // pola(), so that order must match the grid's columns; the value and markup columns are
    // overwritten below and have to come after it.
    int k = 1;
    std::apply([&](auto&... pole) { ((w[k++] = pole.tekst()), ...); }, l.pola());
    w[P::NrKol] = QString::number(numer);
    const double ilosc = LiczbaNaPoczatku(w[P::Ilosc], Przecinek::JakKropka), netto = LiczbaNaPoczatku(w[P::CenaNetto], Przecinek::JakKropka),
                 zakup = LiczbaNaPoczatku(w[P::CNettoZak], Przecinek::JakKropka);
    w[P::WartNetto] = FormatujLiczbe(ilosc * netto, u"#########0.00");
    w[P::WartBrutto] = FormatujLiczbe(ilosc * LiczbaNaPoczatku(w[P::CBrSprzed], Przecinek::JakKropka), u"#########0.00");
    // Markup in percent over the purchase price: net 12 against purchase 10 gives 100 * 12 / 10 -
    // 100 = 20. A purchase price of 0 or less gives 0, which avoids dividing by zero.
    w[P::Marza] = TekstLiczbyPojedynczej(zakup > 0 ? ZaokraglijKwote(100 * netto / zakup - 100) : 0.0f);
    return w;
}

void PokazSlownie(const AppState& stan, KorektaWz& k) {
    // The totals come first, since the amount in words is built from `wz.brutto`, which this call
    // refreshes.
    PrzeliczSumyWz(k.wz, PokazSumWz::PoPobraniu);
    k.Label20 = KwotaSlownie(FormatujLiczbe(k.wz.brutto, u"#########0.00"), stan);
}

// The receipt check of the opening: the note's receipt record paragon\PF<yy><mm><nnnnn>.RWP.
void SprawdzParagon(const AppState& stan, KorektaWz& k) {
    // Number and sale date are read from the boxes, so WypelnijNaglowek must have filled them
    // before this check.
    const QString nr = NumerDokumentuTekst(k.wz.txtNumerKolejnyFakturySprzedazy.trimmed());
    const QString& data = k.wz.txtDataSprzedazy;
    const Sciezka plik = ZnajdzSciezke(KatalogFirmy(stan), NazwaParagonuWz(data, nr));
    if (!plik.istniejePlik()) {
        k.Label26 = QStringLiteral(" Brak wykonanego Paragonu do tej WZ nr= ") + nr + QStringLiteral(" !!");
        return;
    }
    // Content decides, not the file's existence: a file of blanks only leaves both the button and
    // Label26 as they were, while any other text counts as a receipt already issued and blocks a
    // second one.
    if (!CzytajPlikJesliJest(plik).trimmed().isEmpty()) {
        k.cmdDrukujParagonzWZ = false;
        k.Label26 = QStringLiteral(" Paragon do tej WZ nr= ") + nr + QStringLiteral(" był już wydrukowany !!");
    }
}

void WypelnijNaglowek(KorektaWz& k, const NaglowekFaktury& h) {
    WzNaEkranie& wz = k.wz;
    wz.nrRekorduKlienta = static_cast<int>(LiczbaNaPoczatku(h.NrRekorduKlienta.tekst(), Przecinek::JakKropka));
    wz.txtNazwisko = h.Nazwisko.tekst();
    wz.txtImie = h.Imie.tekst();
    wz.txtNip = h.Nip.tekst();
    wz.txtKodK = h.KodPocztowy.tekst();
    wz.txtPoczta = h.Poczta.tekst();
    wz.txtMiejscowosc = h.Miejscowosc.tekst();
    wz.txtUlica = h.Ulica.tekst();
    wz.txtNrDomu = h.NrDomu.tekst();
    wz.txtNrLokalu = h.NrLokalu.tekst();
    wz.txtSkrotK = h.Skrot.tekst();
    // Codes "1" and "7" both select Option1 and any other text, an empty one included, selects
    // Option2. Only "1" also takes the receipt button away.
    const QString vat = h.RodzajDokumentu.tekst().trimmed();
    wz.Option1 = vat == u"1" || vat == u"7";
    wz.Option2 = !wz.Option1;
    if (vat == u"1") k.cmdDrukujParagonzWZ = false;
    wz.txtTelefon = h.Telefon.tekst();
    wz.txtZaliczkaKL = h.WplataCzesciowa.tekst();
    const QString platnosc = h.PlatnoscITermin.tekst();
    // One header field holds two values by position: 16 characters of payment method, then 10 of
    // due date. "Przelew 14 dni" is 14 characters long, so two blanks follow it before the date. A
    // field of 16 characters or fewer has no due date.
    wz.CmbSposobPlatnosci = platnosc.left(16).trimmed();
    wz.txtTerminPlatnosci = platnosc.size() > 16 ? platnosc.mid(16, 10).trimmed() : QString();
    wz.txtNumerKolejnyFakturySprzedazy = h.NumerFaktury.tekst();
    wz.txtDataSprzedazy = h.DataSprzedazy.tekst();
    wz.txtOdbiorca = h.BlokOdbiorcy.tekst();
    wz.TxtNrSamochodu = h.KodyJpk.tekst();
    // An empty warehouse in the file keeps the label the window already has.
    if (!h.MagazynFaktury.tekst().isEmpty()) wz.LbMagazyn = h.MagazynFaktury.tekst();
    // Copies of the head as stored in the file. Later changes to the boxes, such as a new sale
    // date from the calendar, must not reach them, because the debt record is looked up by the old
    // values.
    k.nazwiskoOtwarte = wz.txtNazwisko;
    k.imieOtwarte = wz.txtImie;
    k.numerOtwarty = wz.txtNumerKolejnyFakturySprzedazy;
    k.dataOtwarta = wz.txtDataSprzedazy;
}

// The takings line of a line of the grid, as the effects of an edit write it: the cells as texts, the
// rate as the line's text, `ilosc` the quantity it books, `rabat` its item 12.
PozycjaUtargu LiniaUtargu(const WierszPozycji& r, const QString& ilosc, const QString& rabat) {
    PozycjaUtargu u;
    u.NrTowaru = Item::Tekst(r[P::NrTowaru]);
    u.Nazwa = Item::Tekst(r[P::Nazwa]);
    u.CenaNetto = Item::Tekst(r[P::CenaNetto]);
    u.StawkaVat = Item::Tekst(r[P::Vat]);
    u.Ilosc = Item::Tekst(ilosc);
    u.CenaBrutto = Item::Tekst(r[P::CBrSprzed]);
    u.CenaNettoZakupu = Item::Tekst(r[P::CNettoZak]);
    u.DataZakupu = Item::Tekst(r[P::DataZakupu]);
    u.NrFakturyZakupu = Item::Tekst(r[P::NrFaktZakupu]);
    u.Dostawca = Item::Tekst(r[P::Dostawca]);
    u.Grupa = Item::Tekst(r[P::GrTowaru]);
    u.Rabat = Item::Tekst(rabat);
    u.JednostkaMiary = Item::Tekst(r[P::JMiary]);
    u.NrKatalogowy = Item::Tekst(r[P::NrKatalogowy]);
    // The item for the original gross price is filled from the KodTowaru column of the grid.
    u.CenaBruttoPierwotna = Item::Tekst(r[P::KodTowaru]);
    return u;
}

// A stock move of a line's goods; a line without a goods number moves no goods record.
void Przesun(KorektaWz& k, const QString& nrTowaru, double ilosc) {
    if (nrTowaru.trimmed().isEmpty() || ilosc == 0) return;
    k.zmiany.towary.push_back({PlikTowarowy::Towary, LiczbaNaPoczatku(nrTowaru, Przecinek::JakKropka), ilosc});
}

// What an edit of line `wiersz` leaves waiting (the effects of a line edit).
void ZapamietajSkutki(const AppState& stan, KorektaWz& k, int wiersz, int kolumna, const ZmianaPozycjiWz& z) {
    const WierszPozycji& r = k.wz.pozycje[static_cast<std::size_t>(wiersz - 1)];
    const int linia = k.idLinii[static_cast<std::size_t>(wiersz - 1)];
    if (z.DodanaIlosc != 0) Przesun(k, r[P::NrTowaru], z.DodanaIlosc);
    // Net price and rate edits fill none of these three fields, so they queue nothing for the
    // receipt. They still reach the takings lines through `kolumna` below.
    const bool zmieniona = z.DodanaIlosc != 0 || z.NowaCenaBrutto != 0 || z.NowaWartoscBrutto != 0;
    if (zmieniona && DrukarkaFiskalnaPodlaczona(stan) && !k.wz.Option1)
        k.zmiany.kolejka.push_back(LiniaUtargu(r, r[P::Ilosc], QStringLiteral(" ")));
    if (z.DodanaIlosc != 0)
        k.utargi.push_back(
            {linia, stan.data.DataListy, LiniaUtargu(r, TekstLiczbyPojedynczej(z.DodanaIlosc), QString()), -1, false});
    // New prices reach the takings lines of this line that the window holds or wrote, and no other.
    if (kolumna == P::CenaNetto || kolumna == P::Vat || kolumna == P::WartBrutto || kolumna == P::CBrSprzed) {
        for (UtargKorektyWz& u : k.utargi) {
            // Matched by the line's lasting id, not its row number, because a deletion shifts the
            // rows below it.
            if (u.linia != linia) continue;
            u.pozycja.CenaNetto = Item::Tekst(r[P::CenaNetto]);
            u.pozycja.StawkaVat = Item::Tekst(r[P::Vat]);
            u.pozycja.CenaBrutto = Item::Tekst(r[P::CBrSprzed]);
            // A takings line still waiting is simply appended later with the new prices. One with
            // a position is already in the day's file, so it has to be marked for rewriting.
            if (u.indeks >= 0) u.przepisac = true;
        }
    }
}

}  // namespace

QString KorektaWz::lbVAT() const { return wz.sumyPokazane ? wz.lbVAT() : QStringLiteral("0,00"); }

// `utargi` cannot be tested for emptiness like the other lists: lines already saved stay in it so
// that later price edits can reach them. Only a line without a position or one marked for
// rewriting counts as waiting.
bool KorektaWz::zmianyCzekaja() const {
    if (zmiany.pozycje || zmiany.naglowek || !zmiany.towary.empty() || !zmiany.kolejka.empty()) return true;
    for (const UtargKorektyWz& u : utargi)
        if (u.indeks < 0 || u.przepisac) return true;
    return false;
}

// ---- the grids

const QStringList& NaglowkiTowarowKorektyWz() {
    static const QStringList n =
        TekstyZeZmianami(NaglowkiListyWz(), {{L::NrKol, QStringLiteral("Nr kol")}, {L::Rez2, QStringLiteral("Zapas")}});
    return n;
}

// Three columns differ from the note window's goods grid; the rest take its widths.
int SzerokoscKolumnyTowaruKorektyWz(int kolumna) {
    if (kolumna == L::Nazwa) return 6200;
    if (kolumna == L::JMiar) return 500;
    if (kolumna == L::Rez2) return 600;
    return SzerokoscKolumnyListyWz(kolumna);
}

const QStringList& NaglowkiPozycjiKorektyWz() {
    // the service invoice's headings, the goods group's in capitals
    static const QStringList n = TekstyZeZmianami(NaglowkiPozycjiUslug(), {{P::GrTowaru, QStringLiteral("GR.Towaru")}});
    return n;
}

int SzerokoscKolumnyPozycjiKorektyWz(int kolumna) {
    static const int s[P::Liczba] = {600,  5350, 1000, 800,  1300, 500,  1300, 500,  1000, 1200,
                                     1300, 1300, 800,  1300, 1100, 1200, 2500, 1500, 1200, 1200};
    // The range is tested before the table is read, so a column outside the grid gives 0, the
    // default width.
    return kolumna >= 0 && kolumna < P::Liczba ? s[kolumna] : 0;
}

const QStringList& SposobyPlatnosciKorektyWz() {
    // Each text has to fit in 16 characters, the part of the header field that WypelnijNaglowek
    // reads back as the method. "Wpłata częsciowa" uses all 16.
    static const QStringList l = {QStringLiteral("Gotówka"),        QStringLiteral("Przelew 3 dni"),
                                  QStringLiteral("Przelew 7 dni"),  QStringLiteral("Przelew 14 dni"),
                                  QStringLiteral("Przelew"),        QStringLiteral("Faktoring"),
                                  QStringLiteral("Wpłata częsciowa")};
    return l;
}

QString TytulKorektyWz(const QString& plik) { return QStringLiteral("Korekta Wz nr ") + plik; }

// ---- opening

std::optional<KorektaWz> OtworzKorekteWz(AppState& stan, Dialogs& d, const PostepWczytania& postep) {
    // Set before anything is loaded; the failure path below has to put it back to sdBrak.
    stan.tryby.OtwartyDokument = StanDokumentu::sdWydanieWZ;
    KorektaWz k;
    k.plik = k.plikOtwarty = stan.dokument.PlikDokumentu;
    // A starting value only: the sale date in the note's header replaces it in WypelnijNaglowek.
    k.wz.txtDataSprzedazy = stan.data.DataListy;
    k.wz.CmbSposobPlatnosci.clear();
    k.wz.txtZaliczkaKL.clear();
    k.wz.cmbTyp.clear();
    const QString katalog = KatalogFirmy(stan);

    // The goods list and the groups; a goods file that cannot be read leaves the list empty.
    try {
        ListaTowarow lista = WczytajListeWz(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary), postep);
        // An error carried inside the list is reported but does not stop the opening, and the rows
        // that came with it are still shown. An exception leaves `towary` empty instead.
        if (lista.blad) PokazBlad(d, lista.blad->blad, lista.blad->krok, BladTowarow());
        k.towary = std::move(lista.wiersze);
    } catch (const Blad& b) {
        PokazBlad(d, b, 4, BladTowarow());
    }
    const OdczytListyGrup grupy = ListaGrup(CzytajPlikJesliJest(ZnajdzSciezke(katalog, u"Parametry\\grupy.dta")));
    k.grupy = grupy.grupy;
    // With no groups read, the group number and name in the shared grid state keep their former
    // values.
    if (!grupy.grupy.isEmpty()) {
        stan.siatka.NumerGrupy = grupy.ostatnia.first;
        stan.siatka.NazwaGrupyTowarowej = grupy.ostatnia.second;
    }

    // The note itself: its name must be a note's, and the file whole.
    static const QRegularExpression nazwa(QStringLiteral("^Wz\\d{9}\\.dat$"), QRegularExpression::CaseInsensitiveOption);
    OdczytWz odczyt;
    try {
        // Thrown inside the try so that a bad name, an unreadable file and a cut-short one all end
        // in the same message and the same return.
        if (!nazwa.match(k.plik).hasMatch()) throw Blad(NumerBledu::ZlaNazwaPliku, OpisBledu(NumerBledu::ZlaNazwaPliku), k.plik);
        const Sciezka plik = ZnajdzSciezke(katalog, QStringLiteral("WZ\\") + k.plik);
        odczyt = CzytajWz(plik);
        if (odczyt.urwany) BladUrwanegoPliku(plik);
    } catch (const Blad& b) {
        PokazBlad(d, b, 7, BladOtwarcia());
        stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
        return std::nullopt;
    }
    WypelnijNaglowek(k, odczyt.faktura.naglowek);
    for (const PozycjaFaktury& l : odczyt.faktura.pozycje) {
        // Lines are numbered from 1 in file order, whatever number they had before. The id is
        // given in the same step, which keeps `idLinii` parallel to the lines.
        k.LicznikWierszy += 1;
        k.wz.pozycje.push_back(WierszZLinii(l, k.LicznikWierszy));
        k.idLinii.push_back(k.nastepnaLinia++);
    }
    // A note without lines skips the totals, so the words for zero are set directly.
    if (!k.wz.pozycje.empty()) PokazSlownie(stan, k);
    else k.Label20 = KwotaSlownie(QStringLiteral("0,00"), stan);
    stan.wartosci.TekstKwotySlownie = FormatujLiczbe(k.wz.brutto, u"#########0.00");

    // An invoiced note skips the receipt check, which would otherwise overwrite the invoice
    // message in Label26.
    if (WzZafakturowana(odczyt.faktura))
        k.Label26 = QStringLiteral(" Faktura do tej WZ nr= ") + odczyt.faktura.naglowek.NumerFaktury.tekst() +
                    QStringLiteral(" była już zapisana !!");
    else
        SprawdzParagon(stan, k);
    return k;
}

void ZamknietoKorekteWz(AppState& stan) {
    stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
    stan.pozycje.LicznikPozycji = 0;
}

// ---- the line operations

WynikOperacjiKorektyWz PoprawPozycjeKorektyWz(AppState& stan, KorektaWz& k, int wiersz, int kolumna, Dialogs& d) {
    WynikOperacjiKorektyWz wynik;
    // Rows count from 1, while 0 means no row. A hidden save button marks a minus note on show,
    // which takes no more edits.
    if (wiersz < 1 || wiersz > static_cast<int>(k.wz.pozycje.size()) || !k.CmdZapiszFakture) return wynik;
    // Remembered before the edit is tried, so a click on a column that cannot be edited still
    // selects the line for UsunPozycjeKorektyWz.
    k.wierszKlikniety = wiersz;
    const PoprawkaPozycjiWz p = PoprawPozycjeWz(stan, k.wz, k.towary, wiersz, kolumna, d, OdmianaKorekty());
    wynik.towary = p.wiersze;
    // Two separate answers: `przeliczono` without `poprawiono` refreshes the totals and the words
    // but leaves no effects and does not mark the note as changed.
    if (!p.przeliczono) return wynik;
    PokazSlownie(stan, k);
    ZmianaPozycjiWz& z = wynik.zmiana;
    z.WartoscBruttoRazem = k.wz.brutto;
    if (!p.poprawiono) return wynik;
    const float a = static_cast<float>(p.odpowiedz);
    // At most one of these fields is filled, according to the column. A net price edit fills none,
    // which is why the column is passed on to ZapamietajSkutki as well.
    if (kolumna == P::Ilosc) z.DodanaIlosc = a;
    if (kolumna == P::CBrSprzed) z.NowaCenaBrutto = a;
    if (kolumna == P::WartBrutto) z.NowaWartoscBrutto = a;
    if (kolumna == P::Vat) z.NowaStawkaVat = a;
    ZapamietajSkutki(stan, k, wiersz, kolumna, z);
    k.zmiany.pozycje = true;
    wynik.zmieniono = true;
    return wynik;
}

WynikOperacjiKorektyWz PobierzTowarDoKorektyWz(AppState& stan, KorektaWz& k, int wiersz, int kolumna, bool enter,
                                               Dialogs& d) {
    WynikOperacjiKorektyWz wynik;
    if (!k.CmdZapiszFakture) return wynik;
    OdmianaPozycjiWz odmiana = OdmianaKorekty();
    // The counter is not lowered by a deletion, so numbers are not given twice: after opening
    // three lines and deleting one, the next line is number 4. The counter itself moves on only
    // once a line was really added.
    odmiana.numerLinii = k.LicznikWierszy + 1;
    const std::size_t przed = k.wz.pozycje.size();
    wynik.towary = PobierzTowarDoWz(stan, k.wz, k.towary, wiersz, kolumna, enter || stan.siatka.ZnacznikKlawisza == 1, d, odmiana);
    stan.pozycje.LicznikPozycji = 0;
    // The growth of the list is the sign that a line was added. If the quantity was not accepted,
    // nothing is recorded and the line number stays free.
    if (k.wz.pozycje.size() == przed) return wynik;
    k.LicznikWierszy += 1;
    k.idLinii.push_back(k.nastepnaLinia++);
    const WierszPozycji& r = k.wz.pozycje.back();
    // The whole quantity of the new line leaves the stock, hence the positive sign.
    Przesun(k, r[P::NrTowaru], LiczbaNaPoczatku(r[P::Ilosc], Przecinek::JakKropka));
    PokazSlownie(stan, k);
    k.zmiany.pozycje = true;
    wynik.zmieniono = true;
    return wynik;
}

WynikOperacjiKorektyWz UsunPozycjeKorektyWz(AppState& stan, KorektaWz& k, Dialogs& d) {
    WynikOperacjiKorektyWz wynik;
    if (!k.CmdZapiszFakture) return wynik;
    // Only a line clicked in this window is removed, whatever another window left in WierszPozycji.
    stan.pozycje.WierszPozycji = k.wierszKlikniety;
    const int wiersz = k.wierszKlikniety;
    const std::size_t przed = k.wz.pozycje.size();
    // Copied before the call, because the row no longer exists when its goods number and quantity
    // are needed for the stock move. An index outside the lines gives no copy, but the call below
    // still runs and may show its message.
    const std::optional<WierszPozycji> usuwana =
        wiersz >= 1 && wiersz <= static_cast<int>(przed) ? std::optional(k.wz.pozycje[static_cast<std::size_t>(wiersz - 1)])
                                                         : std::nullopt;
    wynik.towary = UsunPozycjeWz(stan, k.wz, k.towary, d);
    if (k.wz.pozycje.size() == przed || !usuwana) return wynik;
    // The same position is removed from the ids. Without this, every later line would carry its
    // neighbour's id and price edits would reach the wrong takings lines.
    k.idLinii.erase(k.idLinii.begin() + (wiersz - 1));
    // Cleared because the following line has moved into this position; a second press would
    // otherwise delete a line nobody clicked.
    k.wierszKlikniety = 0;
    // Negative, as the goods come back: deleting a line of 4 records a move of -4.
    Przesun(k, (*usuwana)[P::NrTowaru], -LiczbaNaPoczatku((*usuwana)[P::Ilosc], Przecinek::JakKropka));
    PokazSlownie(stan, k);
    k.zmiany.pozycje = true;
    wynik.zmieniono = true;
    return wynik;
}

std::vector<int> SzukajTowaruKorektyWz(KorektaWz& k, Dialogs& d) {
    // Only the search word is upper-cased, not the goods names, so a name written in small letters
    // is not found.
    k.txtSzukaj = k.txtSzukaj.toUpper();
    std::vector<int> trafione;
    if (k.txtSzukaj.isEmpty()) {
        d.Komunikat(QStringLiteral(" Nie wybrałeś słowa do wyszukania !?"), Przyciski::OK, Ikona::Brak, {});
        return trafione;
    }
    // The results are indexes from 0 into `towary`, unlike the row numbers from 1 used by the line
    // operations.
    for (std::size_t i = 0; i < k.towary.size(); ++i)
        if (KomorkaListyWz(k.towary[i], L::Nazwa).contains(k.txtSzukaj)) trafione.push_back(static_cast<int>(i));
    return trafione;
}

void TylkoGrupaKorektyWz(AppState& stan, KorektaWz& k, Dialogs& d) {
    ListaTowarow lista = FiltrujTowaryWz(stan, FiltrListyWz::Grupa, k.CmbTylkoGrupa, d);
    // The file does not hold the waiting moves yet: the listed stock shows them.
    for (const RuchTowaru& r : k.zmiany.towary) {
        for (WierszTowaru& w : lista.wiersze) {
            if (LiczbaNaPoczatku(w.rekord.Nr.wartoscBajty(), Przecinek::JakKropka) != r.nrTowaru) continue;
            w.zmien(L::Ilosc, TekstLiczbyPojedynczej(
                                  ZaokraglijKwote(LiczbaNaPoczatku(KomorkaListyWz(w, L::Ilosc), Przecinek::JakKropka) - r.ilosc)));
        }
    }
    k.towary = std::move(lista.wiersze);
    // An empty result leaves the shared grid state untouched.
    if (!k.towary.empty()) {
        stan.siatka.KolumnaSiatki = 0;
        stan.siatka.ZnacznikKlawisza = 5;
    }
}

// ---- dates and the deposit

std::optional<int> DniMiedzyDatamiWz(const QString& od, const QString& doDnia) {
    // The length is checked first, so a shortened date does not count as one. From 28-02-2024 to
    // 01-03-2024 gives 2 days, and the other way round -2.
    if (od.size() != 10 || doDnia.size() != 10) return std::nullopt;
    const std::optional<QDate> a = DataZPola(od), b = DataZPola(doDnia);
    if (!a || !b) return std::nullopt;
    return static_cast<int>(a->daysTo(*b));
}

void DataSprzedazyZKalendarzaWz(KorektaWz& k, const QDate& dzien) {
    k.wz.txtDataSprzedazy = dzien.toString(QStringLiteral("dd-MM-yyyy"));
    // Marks the head as changed, so zmianyCzekaja reports unsaved work even when no line was
    // touched.
    k.zmiany.naglowek = true;
}

void TerminZKalendarzaKorektyWz(KorektaWz& k, const QDate& dzien, Dialogs& d) {
    k.wz.txtTerminPlatnosci = dzien.toString(QStringLiteral("dd-MM-yyyy"));
    k.zmiany.naglowek = true;
    // The date and the mark are already set here, so the picked payment date stays in its box even
    // when the days cannot be counted.
    if (const std::optional<int> dni = DniMiedzyDatamiWz(k.wz.txtDataSprzedazy, k.wz.txtTerminPlatnosci)) {
        k.wz.lbIloscDni = QString::number(*dni);
        return;
    }
    KomunikatBrakuDaty(d);
    k.wz.lbIloscDni.clear();
}

void PrzekazZadatekKorektyWz(AppState& stan, const KorektaWz& k) {
    // Uses the name from the opening and not `plik`, which moves on when the note is saved under
    // another name; the deposit stays under the first one.
    stan.zadatek.NumerDokumentuPowiazanego = k.plikOtwarty;
    stan.klient.NazwiskoKlienta = ZamienCudzyslowy(k.wz.txtNazwisko);
    stan.klient.ImieKlienta = ZamienCudzyslowy(k.wz.txtImie);
    stan.zadatek.DataZadatku = k.wz.txtDataSprzedazy;
    stan.zadatek.TrybZadatku = 2;
    stan.zadatek.PozycjaZadatku = 0;
    // Cleared together with the deposit's position, so that no row chosen in another window is
    // carried into the deposit window.
    stan.klient.WybranyWiersz = 0;
    // A note without a deposit gets a new one under its name: its title and the note's customer, not those
    // an earlier hand-over left.
    stan.zadatek.TytulZadatku = QStringLiteral("WZ lub Proforma Nr ") + k.plikOtwarty;
    stan.klient.TelefonKlienta = k.wz.txtTelefon;
    stan.klient.AdresKlienta.clear();
    stan.zadatek.WartoscDokumentuZadatku = static_cast<float>(k.wz.brutto);
    // An empty or non-numeric deposit box is read through LiczbaNaPoczatku, with a comma taken as
    // the decimal point.
    stan.zadatek.KwotaZadatku = static_cast<float>(LiczbaNaPoczatku(k.wz.txtZaliczkaKL, Przecinek::JakKropka));
}

QString NazwaParagonuWz(const QString& dataSprzedazy, const QString& numer) {
    return NazwaKolejkiParagonuFaktury(dataSprzedazy, NumerDokumentuTekst(numer.trimmed())) + QStringLiteral(".RWP");
}
