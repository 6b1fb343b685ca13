/*
 * Opens the ledger window for the working date and gathers everything it shows into one result,
 * asking the user nothing but reporting problems in message boxes. The captions, period and grid
 * headers come first, since every file read later is found from the period. The year file then
 * gives the proportion that goes into the context, and the journal fill needs that context. Two
 * try blocks follow each other: the first holds the year file, the journal and the counters, the
 * second the warehouses and the chart, so a missing journal can skip the rest of the first and
 * still reach the second. Whatever was filled before a failure stays in the result.
 */
#include "core/ledger/otwarcie_fk.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/documents/dziennik_fk.h"
#include "core/documents/ksiega_roczna.h"
#include "core/documents/plan_kont.h"
#include "core/formats/plik_danych.h"
#include "core/formats/tabela_numeracji.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/dane_ogolne.h"
#include "core/records/magazyn.h"

#include <QDir>
#include <algorithm>

// Zglos finds a rule at its number minus one, so the order of the rows is part of the contract.
// The last row has no texts because its message is built from the error, and its step is 0 because
// it can arise at different steps.
const RegulaOtwarciaFK RegulyOtwarciaFK[8] = {
    {6, u"year file missing", u" Księga na ten rok jeszcze nie zainicjowana!lub nieprawidłowa data w sytemie",
     u" Kliknij na analize -wpisz date i remanet poczatkowy oraz ew wsk prop i zapisz", Ikona::Krytyczna, {}, {},
     Ikona::Brak, DalejOtwarciaFK::Koniec},
    {8, u"folder Fk missing", u" Zła sciezka do programu lub brak katalogu <Ksiega>", u" Księga przychodów i rozchodów",
     Ikona::Krytyczna, u" Tworzę katalog ./Fk ", u"Utworzenie katalogu FK", Ikona::Informacja,
     DalejOtwarciaFK::OdMagazynow},
    {8, u"month journal missing",
     u" Ksiazka na ten miesiąc jeszcze nie zainicjowana!lub nieprawidłowa data w sytemie",
     u" Księga przychodów i rozchodów", Ikona::Krytyczna, {}, {}, Ikona::Brak, DalejOtwarciaFK::OdMagazynow},
    {9, u"sales counter missing", u"Wykonaj!:Sprzedaz>Numeracja Rachunków>Zapisz ", u" Licznik sprzedaży nie zainicjowany!",
     Ikona::Krytyczna, {}, {}, Ikona::Brak, DalejOtwarciaFK::Koniec},
    {10, u"purchase counter missing", u"Wykonaj!: Zakupy> LICZNIK zakupów > Zapisz!", u" LICZNIK zakupów nie zainicjowany!",
     Ikona::Krytyczna, {}, {}, Ikona::Brak, DalejOtwarciaFK::Koniec},
    {12, u"warehouse list missing", u" Zbiór magazynow nie został załozony!", u" Sprzedaz>Przesuniecia M/M> Magazyny",
     Ikona::Krytyczna, {}, {}, Ikona::Brak, DalejOtwarciaFK::Koniec},
    {13, u"chart file missing", u"Brak zbioru planu kont !", u" Utwórz w FK plan kont!", Ikona::Krytyczna, {}, {},
     Ikona::Brak, DalejOtwarciaFK::Koniec},
    {0, u"any other error", {}, {}, Ikona::Brak, {}, {}, Ikona::Brak, DalejOtwarciaFK::Koniec},
};

// One width per journal column, in column order: columns 0 to 9 and the last, 39, are set, while
// 10 to 38 keep the grid's default.
const std::array<int, kKolumnyDziennikaFK> SzerokosciDziennikaFK = {450, 2000, 300, 350, 3000, 2500, 1150, 950, 950, 950,
                                                                    0,   0,    0,   0,   0,    0,    0,    0,   0,   0,
                                                                    0,   0,    0,   0,   0,    0,    0,    0,   0,   0,
                                                                    0,   0,    0,   0,   0,    0,    0,    0,   0,   1950};

// In the order of the cells of a planKont row, which is cut to these 16.
const std::array<QStringView, 16> NaglowkiPlanuKontFK = {
    u"NrKol",    u"Grupa",    u"Numer",    u"Poziom",   u"Nazwa",    u"Status",   u"Rodzaj",   u"BO  WN",
    u"BO  MA",   u"Obrót WN", u"Obrót MA", u"ObrNarWN", u"ObrNarMA", u"Saldo WN", u"Saldo MA", u"OnOff"};
// Parallel to the headers above: index 4, "Nazwa", gets 3000.
const std::array<int, 16> SzerokosciPlanuKontFK = {350, 200, 900, 200, 3000, 600, 600, 900,
                                                   900, 900, 900, 900, 900,  900, 900, 550};

// Columns 19 to 24 and 25 to 30 run through the rates in the same order: D, C, B, the fixed 22, A,
// exempt. The current rate texts are put into the captions, so with "23" in slot A column 23 reads
// "V23" and column 29 "K23".
std::array<QString, kKolumnyDziennikaFK> NaglowkiDziennikaFK(const AppState& stan) {
    const auto& s = stan.parametry.StawkiVat;
    const QString A = s[VatA], B = s[VatB], C = s[VatC], D = s[VatD];
    return {QStringLiteral("NrKo"), QStringLiteral("Nr.Faktury"), QStringLiteral("dd"), QStringLiteral("RT"),
            QStringLiteral("Nazwa firmy(Nazwisko)"), QStringLiteral("Adres firmy          "), QStringLiteral(" NIP     "),
            QStringLiteral(" Przychód R"), QStringLiteral(" Zakupy R  "), QStringLiteral(" Koszty R  "),
            QStringLiteral("Wasprzed"), QStringLiteral("PozSprz "), QStringLiteral("Zakup   "), QStringLiteral("KosztUbo"),
            QStringLiteral("WydRepre"), QStringLiteral("Wynagrod"), QStringLiteral("WydPozos"), QStringLiteral("DataOtrz"),
            QStringLiteral("Uwagi   "), u'V' + D, u'V' + C, u'V' + B, QStringLiteral("v22     "), u'V' + A,
            QStringLiteral("VZw     "), u'k' + D, u'k' + C, u'k' + B, QStringLiteral("K22"), u'K' + A,
            QStringLiteral("kzw"), QStringLiteral("typ1$"), QStringLiteral("Vnp"), QStringLiteral("rk1"),
            QStringLiteral("V50"), QStringLiteral("knp"), QStringLiteral("NrKontaFK"), QStringLiteral("rk5"),
            QStringLiteral("Opis"), QStringLiteral("Kolejka")};
}

namespace {
// A rule's messages, the general one with the error's number, step and description.
void Zglos(Dialogs& dialogs, int regula, int krok, const Blad* b) {
    // The rule must be 1 to 8. Only rule 8 reads the error, so the others may be reported with a
    // null one.
    const RegulaOtwarciaFK& r = RegulyOtwarciaFK[regula - 1];
    if (regula == 8) {
        dialogs.Komunikat(QStringLiteral("Błąd nr. %1 w lini %2 %3").arg(b->numer()).arg(krok).arg(b->opis()));
        return;
    }
    dialogs.Komunikat(r.tekst.toString(), Przyciski::OK, r.ikona, r.tytul.toString());
    // Only rule 2 has a second text; in the other rows the view is null and a single box appears.
    if (!r.tekst2.isNull()) dialogs.Komunikat(r.tekst2.toString(), Przyciski::OK, r.ikona2, r.tytul2.toString());
}

// Separates a file that is not there, which has a rule of its own, from other failures, which the
// inner handlers rethrow to the outer one.
bool BrakPlikuLubFolderu(const Blad& b) { return b.numer() == NumerBledu::BrakPliku || b.numer() == NumerBledu::BrakSciezki; }
}  // namespace

WynikOtwarciaFK OtworzDziennikFK(AppState& stan, Dialogs& dialogs) {
    WynikOtwarciaFK w;
    auto& p = stan.parametry;
    const QString& data = stan.data.DataListy;
    // [1 to 5] the rates, the captions, the period and the grid
    WyliczUlamkiVat(stan);
    w.Label9 = p.StawkiVat[VatA] + u'%';
    w.Label10 = QStringLiteral("22%");
    w.Label11 = p.StawkiVat[VatB] + u'%';
    w.Label12 = p.StawkiVat[VatC] + u'%';
    w.Label13 = p.StawkiVat[VatD] + u'%';
    w.Label14 = QStringLiteral("zw");
    w.caption = QStringLiteral("Księga Finansowa FK dla firmy ") + stan.firma.SkrotFirmyWybranej;
    // The parts are cut by position from "dd-mm-yyyy": "05-03-2024" gives month "03", year "2024"
    // and day "05".
    w.txtMM = data.mid(3, 2);
    w.txtRRRR = data.right(4);
    w.cmbDzien = data.left(2);
    w.naglowki = NaglowkiDziennikaFK(stan);
    // Without a valid period no file can be chosen, so the opening ends before any read. The rule
    // stays 0 here; only zakonczono tells that it did not finish.
    const auto okres = OkresMiesiacaZPol(w.txtMM, w.txtRRRR);
    if (!okres) {
        dialogs.Komunikat(KomunikatBlednegoOkresu(w.txtMM, w.txtRRRR));
        w.zakonczono = false;
        return w;
    }
    w.okres = *okres;
    const QString katalog = KatalogFirmy(stan);
    w.dziennik = DziennikFKOkresu(katalog, w.okres, p.OkresZmianyUkladu);

    // Declared outside the try so that the handler knows which step threw.
    int krok = 6;
    try {
        // [6] the year file: the proportion of the twelfth month
        const Sciezka roczna = PlikKsiegiRocznej(katalog, w.txtRRRR);
        std::optional<KsiegaRoczna> rok;
        try {
            rok = CzytajKsiegeRoczna(CzytajPlik(roczna));
        } catch (const Blad& b) {
            if (!BrakPlikuLubFolderu(b)) throw;
            w.regula = 1;
            Zglos(dialogs, 1, krok, &b);
            w.zakonczono = false;
            return w;
        }
        // An incomplete year file is not a missing one: it is raised outside the inner try, so it
        // is told as rule 8. The next line dereferences the record and relies on this call not
        // returning.
        if (!rok) BladUrwanegoPliku(roczna);
        w.txtWskaznikProporcji = WskaznikProporcjiRoku(*rok);
        w.kontekst = KontekstDziennikaFKStanu(stan, w.okres.rrrr(), *w.txtWskaznikProporcji);
        // [7]
        w.OpOpodatkowane = true;
        // [8] the month journal and its summary
        krok = 8;
        // Set when the month has no journal: the rest of steps 8 to 11 is skipped, and the opening
        // goes on at step 12.
        bool dalejOdMagazynow = false;
        if (!ZnajdzSciezke(katalog, u"Fk").istniejeFolder()) {
            w.regula = 2;
            Zglos(dialogs, 2, krok, nullptr);
            ZnajdzFolderTworzac(katalog, u"Fk");
            dalejOdMagazynow = true;
        } else if (!w.dziennik.plik.istniejePlik()) {
            w.regula = 3;
            Zglos(dialogs, 3, krok, nullptr);
            dalejOdMagazynow = true;
        }
        if (!dalejOdMagazynow) {
            WczytajDziennikFK(w.model, w.dziennik, w.kontekst);
            // The rows before the break stay in the model, but the labels are not made and the
            // opening ends under rule 8, so a partial month never shows totals as if they were
            // whole.
            if (w.model.rekordPrzerwania != 0)
                throw Blad(NumerBledu::KoniecPliku,
                           QStringLiteral("%1 - %2, pozycja %3")
                               .arg(OpisBledu(NumerBledu::KoniecPliku), w.dziennik.plik.nazwa())
                               .arg(w.model.rekordPrzerwania),
                           w.dziennik.plik.pelna());
            w.etykiety = EtykietyDziennikaFKSum(w.model.sumy, w.kontekst.proporcja);
            // [9] the sales count: the line of the month by its position
            krok = 9;
            // Text that is no number becomes 0 and is clamped to 1, so the index below stays
            // within the 12 lines: "03" takes index 2.
            const int mm = LiczbaCalkowita(w.txtMM.left(2)).value_or(0);
            std::vector<std::vector<Item>> numS;
            try {
                numS = CzytajWierszeLicznika(
                    ZnajdzSciezke(katalog, QStringLiteral("Parametry\\NumS%1.dat").arg(w.txtRRRR.trimmed().right(2))), 12, 4);
            } catch (const Blad& b) {
                if (!BrakPlikuLubFolderu(b)) throw;
                w.regula = 4;
                Zglos(dialogs, 4, krok, &b);
                w.zakonczono = false;
                return w;
            }
            w.lbIloscSprzedazy = CalkowitaLicznika(numS[static_cast<std::size_t>(std::clamp(mm, 1, 12) - 1)][2]);
            // [10] the purchase count
            krok = 10;
            // Here the month is the number of lines to read, and the last one read is the month's:
            // "03" asks for three lines and takes the third. The lower bound of 1 keeps back()
            // from being used on an empty request.
            const int mmZ = std::clamp(LiczbaCalkowita(w.txtMM.trimmed()).value_or(0), 1, 12);
            std::vector<std::vector<Item>> numZ;
            try {
                numZ = CzytajWierszeLicznika(
                    ZnajdzSciezke(katalog, QStringLiteral("Parametry\\NumZ%1.dat").arg(w.txtRRRR.right(2))), mmZ, 3);
            } catch (const Blad& b) {
                if (!BrakPlikuLubFolderu(b)) throw;
                w.regula = 5;
                Zglos(dialogs, 5, krok, &b);
                w.zakonczono = false;
                return w;
            }
            w.lbIloscZakupow = numZ.back()[2].tekst();
            // [11] the newest entries in view
            krok = 11;
            // The row count is the number of the last entry when the first is 1, so 120 entries
            // give 120. An empty month leaves 0, not set.
            if (!w.model.wiersze.empty()) w.gornyWiersz = static_cast<int>(w.model.wiersze.size());
        }
    } catch (const Blad& b) {
        // A bad name or number in steps 8 to 11 is told as a missing month journal and the opening goes on.
        const bool jakBrakDziennika = b.numer() == NumerBledu::ZlaNazwaPliku && krok >= 8 && krok <= 11;
        // The lower bound matters: the same error at step 6 ends the opening, as without the year
        // file's context there is nothing to go on with. At step 10 it leaves the sales count
        // filled and the purchase count empty.
        w.regula = jakBrakDziennika ? 3 : 8;
        Zglos(dialogs, w.regula, krok, &b);
        if (!jakBrakDziennika) {
            w.zakonczono = false;
            return w;
        }
    }
    // Also reached after rule 2 or 3, so a finished opening can carry a nonzero rule; a failure
    // below replaces it.
    try {
        // [12] the warehouses
        krok = 12;
        std::vector<Magazyn> magazyny;
        try {
            magazyny = CzytajMagazyny(PlikMagazynow(katalog));
        } catch (const Blad& b) {
            if (!BrakPlikuLubFolderu(b)) throw;
            w.regula = 6;
            Zglos(dialogs, 6, krok, &b);
            w.zakonczono = false;
            return w;
        }
        for (const Magazyn& m : magazyny) {
            w.magazyny.append(TekstMagazynu(m));
            // With no matching symbol magazyn stays empty; with several, the last one wins.
            if (m.Symbol.tekst() == stan.wlasna.SymbolMagazynu) w.magazyn = w.magazyny.back();
        }
        // [13] the chart: the register's active chart, PlanKont when the firm has no register; an active line
        // whose short name names no file of the FK folder is reported
        krok = 13;
        // Stays empty when the register has no active line, which is then reported like a missing
        // chart file.
        std::optional<Sciezka> plan;
        const Sciezka zbior = PlikZbioruPlanow(katalog).plik;
        if (zbior.istniejePlik()) {
            const auto odczyt = CzytajZbiorPlanow(CzytajPlik(zbior));
            if (!odczyt.caly()) BladUrwanegoPliku(zbior);
            const AktywnyPlanZbioru aktywny = ZnajdzAktywnyPlan(katalog, odczyt.rekordy);
            // Checked before the line found, so one rejected line ends the opening even if another
            // active line is good.
            if (!aktywny.odrzucone.empty()) throw aktywny.odrzucone.front();
            if (aktywny.linia >= 0) plan = aktywny.plik.plik;
        } else {
            plan = PlikPlanuKont(katalog, QStringLiteral("PlanKont")).plik;
        }
        if (!plan || !plan->istniejePlik()) {
            w.regula = 7;
            Zglos(dialogs, 7, krok, nullptr);
            w.zakonczono = false;
            return w;
        }
        const auto konta = CzytajPlanKont(CzytajPlik(*plan));
        for (const KontoPlanu& k : konta.rekordy) {
            QStringList wiersz;
            // The comma fold runs from left to right, so the cells keep the field order; fields
            // past the sixteenth have no grid column and are dropped.
            std::apply([&](const auto&... pole) { (wiersz.append(pole.tekst()), ...); }, k.pola());
            w.planKont.push_back(wiersz.mid(0, 16));
        }
        // Tested after the loop, so a chart that breaks off still leaves the accounts read before
        // the break in the grid, with rule 8 reported.
        if (!konta.caly()) BladUrwanegoPliku(*plan);
    } catch (const Blad& b) {
        w.regula = 8;
        Zglos(dialogs, 8, krok, &b);
        w.zakonczono = false;
    }
    return w;
}
