/*
 * Builds the monthly list of received PM documents from the PM folder and then works from the rows
 * of that list: narrowing them to one sender, opening a document's lines, deleting its file and
 * printing. ListujPM first settles which file stands for a number and reads the documents after
 * that, so the values and totals come from the chosen files. The line view and the deletion find
 * the document again through the file name in the row's NrMM cell, so that cell must keep the name
 * as it was listed. Totals that ListujPM leaves unset mean that the listing broke off at an error.
 */
#include "core/transfers/zestawienie_pm.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/plik_danych.h"
#include "core/formats/plik_w_folderze.h"
#include "core/formats/utrwalenie.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/transfers/korekta_mm.h"
#include "core/transfers/przyjecie_pm.h"

#include <QFile>
#include <map>

namespace {
namespace K = KolumnaZestawieniaMM;
namespace P = KolumnaPozycji;

bool TenSam(QChar a, QChar b) { return a.toUpper() == b.toUpper(); }
// An empty text gives the null character, which equals no letter of a file name, so an unset
// company short name or warehouse symbol leads to an empty register rather than to an index out of
// range.
QChar Pierwszy(const QString& t) { return t.isEmpty() ? QChar() : t[0]; }
QString Kwota(const SumaKwot& s) { return TekstLiczby(s.wartosc()); }

// The taken PM document of a row: its name of the PM form, inside the PM folder.
std::optional<Sciezka> PlikWiersza(const AppState& stan, const WierszZestawieniaMM& w) {
    // Parsing the cell again keeps a text that is not the name of a taken PM from becoming a path.
    // Both the line view and the deletion depend on this check.
    const QString nazwa = w.komorki.value(K::NrMM);
    const std::optional<NazwaPM> n = CzytajNazwePM(nazwa);
    if (w.brakPliku || !n || !n->przyjety) return std::nullopt;
    return FolderPM(stan).pod(nazwa);
}

}  // namespace

const QStringList& NaglowkiZestawieniaPM() {
    // Built at the first call and handed out by reference afterwards. Two headings differ from the
    // MM register; the column indices stay common to both.
    static const QStringList n =
        TekstyZeZmianami(NaglowkiZestawieniaMM(), {{K::NrMM, QStringLiteral("Nr PM    ")}, {K::DataMM, QStringLiteral("Data PM ")}});
    return n;
}

int SzerokoscKolumnyZestawieniaPM(int kolumna) { return SzerokoscKolumnyZestawieniaMM(kolumna); }

std::optional<ZestawieniePM> ListujPM(const AppState& stan, const QString& txtPM, const QString& txtRok, Dialogs& d) {
    const std::optional<MiesiacZestawieniaWz> m = MiesiacZPolWz(txtPM, txtRok, d);
    if (!m) return std::nullopt;
    ZestawieniePM z;
    z.miesiac = *m;
    const QChar inicjal = Pierwszy(stan.firma.SkrotFirmy), symbol = Pierwszy(stan.wlasna.SymbolMagazynu);
    const std::vector<Magazyn> magazyny = MagazynyZestawieniaMM(stan);
    // The senders' places in Magazyny.dat; this warehouse sends none.
    const auto miejsce = [&](QChar s) {
        // The first match wins, so of two warehouses with one symbol the earlier place counts. A
        // symbol that is not exactly one character long cannot match, and -1 makes the caller pass
        // the file over.
        for (std::size_t i = 0; i < magazyny.size(); ++i)
            if (magazyny[i].Symbol.tekst().size() == 1 && TenSam(magazyny[i].Symbol.tekst()[0], s) && !TenSam(s, symbol))
                return static_cast<int>(i);
        return -1;
    };
    std::map<int, std::pair<int, QString>> numery;  // number -> (sender's place, file)
    for (const PlikPM& p : ListaPlikowPM(FolderPM(stan).pelna())) {
        const NazwaPM& n = p.nazwa;
        // The year in the name is compared with yy read as a number; a yy that cannot be read
        // counts as 0.
        if (!n.przyjety || !TenSam(n.inicjal, inicjal) || !TenSam(n.symbolDocelowy, symbol) || n.rok != LiczbaCalkowita(m->yy).value_or(0) ||
            n.miesiac != m->miesiac)
            continue;
        const int i = miejsce(n.symbol);
        if (i < 0) continue;
        const auto it = numery.find(n.numer);
        // The sender's place decides, not the order in the folder. If number 7 came from the
        // warehouses at places 3 and 1, the file from place 3 is replaced because 1 < 3, and in
        // the other order the file from place 1 stays. With equal places the file listed first
        // stays. The map also puts the rows in number order.
        if (it == numery.end() || i < it->second.first) numery[n.numer] = {i, p.plik};
    }
    SumaKwot netto, vat, brutto;
    try {
        const FolderPlikow folder(FolderPM(stan));
        for (const auto& [numer, wybrany] : numery) {
            const QString& plik = wybrany.second;
            OdczytPlikuWFolderze odczytPliku = folder.czytaj(plik);
            const Sciezka& sciezka = odczytPliku.plik.sciezka;
            if (!odczytPliku.plik.jestPlikiem) {
                // Gone since the folder was read.
                z.wiersze.push_back({{u' ' + QString::number(numer), plik, {}, {}, {}, {}, {}, QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("0")},
                                     true});
                // The row stays visible with zero values and adds nothing to the totals. Its true
                // flag makes PlikWiersza give nothing, so neither the line view nor the deletion
                // goes to the disk for it.
                continue;
            }
            const OdczytMM odczyt = CzytajDokumentMM(std::move(odczytPliku.bajtyPliku()));
            if (odczyt.urwany) BladUrwanegoPliku(sciezka);
            const NaglowekMM& h = odczyt.mm.naglowek;
            const WartoscMM w = WycenMM(odczyt.mm);
            netto.dodajGrosze(w.netto.grosze());
            vat.dodajGrosze(w.vat.grosze());
            brutto.dodajGrosze(w.brutto.grosze());
            z.wiersze.push_back({{u' ' + QString::number(numer), plik, h.DataMM.tekst(), h.NrMagazynuDocelowego.tekst(),
                                  h.SymbolMagazynuDocelowego.tekst(), h.MiejsceMagazynuDocelowego.tekst(),
                                  h.OdpowiedzialnyMagazynuDocelowego.tekst(), Kwota(w.netto), Kwota(w.vat), Kwota(w.brutto)},
                                 false});
        }
        // Set after the last document has been read: an exception in the loop skips these lines,
        // while the rows already added are still returned.
        z.lbRazemNetto = Kwota(netto);
        z.LbRazemVAT = Kwota(vat);
        z.LbRazemBrutto = Kwota(brutto);
    } catch (const Blad& b) {
        WzorBledu wzor;
        wzor.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik;
        wzor.ikona = Ikona::Krytyczna;
        PokazBlad(d, b, 0, wzor);
    }
    return z;
}

ZestawieniePM FiltrujPM(const ZestawieniePM& z, const Magazyn& nadawca) {
    ZestawieniePM f;
    f.miesiac = z.miesiac;
    const QString s = nadawca.Symbol.tekst();
    SumaKwot netto, vat, brutto;
    for (const WierszZestawieniaMM& w : z.wiersze) {
        const QString nazwa = w.komorki.value(K::NrMM);
        // The length test has to come before nazwa[2] is read. A sender whose symbol is not one
        // character long matches no row and gives an empty list with zero totals.
        if (s.size() != 1 || nazwa.size() < 3 || !TenSam(nazwa[2], s[0])) continue;
        WierszZestawieniaMM r = w;
        // The copy's first cell changes from the document number to a running number: documents 7
        // and 12 become 1 and 2. The size is taken before the row is added, hence the + 1. The
        // rows of z keep their numbers, so the full list can be shown again.
        r.komorki[K::NrKol] = u' ' + QString::number(f.wiersze.size() + 1);
        // The values are read back from the cell texts, so no file is opened again. The "0" cells
        // of a vanished file add nothing.
        netto.dodaj(LiczbaNaPoczatku(w.komorki.value(K::Netto), Przecinek::JakKropka));
        vat.dodaj(LiczbaNaPoczatku(w.komorki.value(K::Vat), Przecinek::JakKropka));
        brutto.dodaj(LiczbaNaPoczatku(w.komorki.value(K::Brutto), Przecinek::JakKropka));
        f.wiersze.push_back(std::move(r));
    }
    // Set even when z has no totals, because they cover just the rows kept here.
    f.lbRazemNetto = Kwota(netto);
    f.LbRazemVAT = Kwota(vat);
    f.LbRazemBrutto = Kwota(brutto);
    return f;
}

std::optional<LiniePM> PokazLiniePM(const AppState& stan, const WierszZestawieniaMM& w, Dialogs& d) {
    const std::optional<Sciezka> plik = PlikWiersza(stan, w);
    if (!plik) return std::nullopt;
    LiniePM l;
    try {
        const OdczytMM odczyt = CzytajDokumentMM(*plik);
        const NaglowekMM& h = odczyt.mm.naglowek;
        l.tytul = stan.firma.SkrotFirmy + QStringLiteral(" Przyjęcie Magazynowe z magazynu ") + h.NrMagazynuDocelowego.tekst() +
                  u'.' + h.SymbolMagazynuDocelowego.tekst() + u' ' + h.OdpowiedzialnyMagazynuDocelowego.tekst() + u' ' +
                  h.MiejsceMagazynuDocelowego.tekst();
        float netto = 0, brutto = 0;
        int n = 0;
        for (const PozycjaMM& pm : odczyt.mm.pozycje) {
            WierszPozycji p;
            p[P::NrKol] = QString::number(++n);
            // Cell 0 holds the line number, so the document's fields go into the cells from 1 on,
            // in the order of pola(). The comma fold runs from left to right, which k++ relies on.
            // The calculation below reads these cells, so it has to come after this step.
            int k = 1;
            std::apply([&](const auto&... pole) { ((p[k++] = pole.tekst()), ...); }, pm.pola());
            const float ilosc = static_cast<float>(LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka));
            const float cena = static_cast<float>(LiczbaNaPoczatku(p[P::CenaNetto], Przecinek::JakKropka));
            // The net line value stays the plain single-precision product, while the gross one
            // goes through ZaokraglijKwote. Quantity 3 at a net price of 1.333 gives about 3.999
            // here, whereas WycenMM rounds the line to 4.00 for the register.
            const float wn = ilosc * cena;
            const float wb = ZaokraglijKwote(ilosc * static_cast<float>(LiczbaNaPoczatku(p[P::CBrSprzed], Przecinek::JakKropka)));
            p[P::WartNetto] = TekstLiczbyPojedynczej(wn);
            p[P::WartBrutto] = TekstLiczbyPojedynczej(wb);
            p[P::Marza] = TekstMarzyLinii(cena, LiczbaNaPoczatku(p[P::CNettoZak], Przecinek::JakKropka));
            netto += wn;
            brutto += wb;
            l.pozycje.push_back(std::move(p));
        }
        l.LbNetto = TekstLiczbyPojedynczej(netto);
        l.LbWartoscBrSprz = TekstLiczbyPojedynczej(brutto);
        // Tested last, so the lines read before the break and their totals are already in l when
        // the message appears. ListujPM tests before it uses the document, as a partial value must
        // not enter the month's totals.
        if (odczyt.urwany) BladUrwanegoPliku(*plik);
    } catch (const Blad& b) {
        PokazBlad(d, b, 0, WzorBledu{.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .ikona = Ikona::Krytyczna});
    }
    return l;
}

bool UsunPMZestawienia(const AppState& stan, const WierszZestawieniaMM& w, Dialogs& d) {
    if (d.Komunikat(QStringLiteral("Czy chcesz usunąć dokument PM nr ") + w.komorki.value(K::NrMM), Przyciski::OKAnuluj, Ikona::Brak,
                    QStringLiteral("Usuwanie faktury sprzedaży !")) != Odpowiedz::OK)
        return false;
    const std::optional<Sciezka> plik = PlikWiersza(stan, w);
    // A row without a document stops at the first test and never reaches UsunPlik. A failed
    // deletion gets the same message as a missing file, and both answer true so that the register
    // is listed again.
    if (!plik || !plik->istniejePlik() || !UsunPlik(plik->pelna())) {
        d.Komunikat(QStringLiteral(" Nie znaleziono już tego dokumentu PM !"), Przyciski::OK, Ikona::Brak, {});
        return true;
    }
    d.Komunikat(QStringLiteral(" Usunięto !!"), Przyciski::OK, Ikona::Brak, {});
    return true;
}

int DrukujZestawieniePM(const AppState& stan, const ZestawieniePM& z, Uslugi& uslugi) {
    return DrukujZestawienieMiesiaca(stan, uslugi, u"PM", u"|L.P.|NR PM     |Data PM   |Nazwa Magazynu           |", WierszeWydrukuMM(z.wiersze),
                                     z.lbRazemNetto, z.LbRazemVAT, z.LbRazemBrutto, 2);
}
