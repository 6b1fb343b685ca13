/*
 * Saves an MM together with its number and the lowered stock, and copies a saved MM to the folder
 * for sending. ZapiszMM first checks and prepares everything, then gives the new contents of the
 * files to one ZapisWieluPlikow and commits them together. A refusal is raised by OdmowZapisu as
 * an exception from whatever depth it is found, so the helpers need no result code. Since commit
 * is the last step that can fail, the window's number and the line counter change only after it.
 */
#include "core/transfers/zapis_mm.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/documents/dokument_mm.h"
#include "core/firm/numeracja.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/magazyn.h"
#include "core/sales/zapis_faktury.h"
#include "core/transfers/mm.h"
#include "core/transfers/zestawienie_mm.h"

#include <QFileInfo>

namespace {
namespace P = KolumnaPozycji;

// Shared by the empty number box, the check of the typed number and a file name that cannot be
// formed.
const QString& BrakNumeru() {
    static const QString t = QStringLiteral("Nie wpisany nr MM - to ważne!! ");
    return t;
}
const QString& TytulWyboru() {
    static const QString t = QStringLiteral("Chcesz przesunąć Towar na mm ?");
    return t;
}

// The target: the record whose number is the first two characters of the combo text.
Magazyn MagazynDocelowy(const AppState& stan, const QString& tekst, Dialogs& d) {
    // The comparison is exact, blanks included: "12.B Kraków" looks for the record numbered "12".
    // Only the message trims the number. The warehouse file is read anew at each save, so a
    // warehouse gone from it since the window was filled is refused.
    const QString nr = tekst.left(2);
    for (const Magazyn& m : CzytajMagazyny(PlikMagazynow(KatalogFirmy(stan))))
        if (m.NrMagazynu.tekst() == nr) return m;
    OdmowZapisu(d, QStringLiteral("Nie ma magazynu nr ") + nr.trimmed() + QStringLiteral(" w Magazyny.dat - wybierz magazyn z listy !"),
          Ikona::Krytyczna, TytulWyboru());
}

// Each symbol takes one character in the MM's file name, so a longer or empty one could not be
// told apart when the name is read back.
void SprawdzSymbol(const QString& symbol, const QString& czyj, Dialogs& d) {
    if (SymbolMagazynuMM(symbol)) return;
    OdmowZapisu(d, QStringLiteral("Symbol ") + czyj + QStringLiteral(" \"") + symbol +
                 QStringLiteral("\" nie jest jedną literą lub cyfrą - MM nie może być zapisana !"),
          Ikona::Krytyczna, TytulWyboru());
}

// The name of an MM of the same month and number already in the MM folder, whatever its warehouses.
QString MMOTymNumerze(const Sciezka& folder, const NazwaMM& nazwa) {
    // Positions 3, 4 and 5 of the index key are year, month and number, in the order the IndeksMM
    // constructor builds it. The firm's initial and both symbols are passed over, so an MM to
    // another target also blocks the number. An empty file does not count as holding it.
    const IndeksMM indeks(folder.pelna());
    for (const auto& [czesci, p] : indeks.pliki()) {
        if (std::get<3>(czesci) == nazwa.rok && std::get<4>(czesci) == nazwa.miesiac && std::get<5>(czesci) == nazwa.numer &&
            QFileInfo(folder.pelna() + u'/' + p).size() > 0)
            return p;
    }
    return {};
}

// The target's particulars are copied from its record, so the MM keeps them as they stood at the
// save even if the warehouse file changes later.
DokumentMM Dokument(const MMNaEkranie& mm, const Magazyn& cel, const QString& numer) {
    DokumentMM d;
    NaglowekMM& h = d.naglowek;
    h.NrMM = Item::Tekst(numer);
    h.SymbolMagazynuDocelowego = Item::Tekst(cel.Symbol.tekst());
    h.OdpowiedzialnyMagazynuDocelowego = Item::Tekst(cel.Odpowiedzialny.tekst());
    h.NrMagazynuDocelowego = Item::Tekst(cel.NrMagazynu.tekst());
    h.MiejsceMagazynuDocelowego = Item::Tekst(cel.Miejsce.tekst());
    h.DataMM = Item::Tekst(mm.txtDataMM);
    d.pozycje.reserve(mm.pozycje.size());
    for (const WierszPozycji& p : mm.pozycje) {
        PozycjaMM l;
        // Fields are filled from column 1 on, column 0 being left out. The comma fold runs from
        // left to right, so the order of pola() must match the order of the window's columns; a
        // field inserted in the middle would shift the ones after it.
        int k = 1;
        std::apply([&](auto&... pole) { ((pole = Item::Tekst(p[k++])), ...); }, l.pola());
        d.pozycje.push_back(std::move(l));
    }
    return d;
}

}  // namespace

void SprawdzTowarLiniiMM(const std::map<double, QString>& nazwy, const QString& nrLinii, const QString& nazwa,
                         const QString& nrTowaru, double nr, Dialogs& d) {
    const auto it = nazwy.find(nr);
    if (it != nazwy.end() && it->second.trimmed() == nazwa.trimmed()) return;
    const QString linia = nrLinii + QStringLiteral(". ") + nazwa + QStringLiteral(" (nr ") + nrTowaru + u')';
    OdmowZapisu(d, it == nazwy.end()
                 ? QStringLiteral("Pozycja ") + linia + QStringLiteral(" - nie ma już tego towaru w bazie towarowej ! MM nie zapisana.")
                 : QStringLiteral("Pozycja ") + linia + QStringLiteral(" - ten numer ma teraz towar ") + it->second +
                       QStringLiteral(" ! MM nie zapisana."),
          Ikona::Krytyczna);
}

WynikZapisuMM ZapiszMM(AppState& stan, MMNaEkranie& mm, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikZapisuMM w;
    // Until the save succeeds the result carries the box's own text, so a refused save hands back
    // the number unchanged.
    w.numer = mm.txtNumerKolejnyMM;
    // Moved on before each stage, because the error handler at the end reports the failure with
    // the value it finds here. A new stage needs its own setting or it is reported under the one
    // before.
    int krok = KrokZapisuMM::Magazyn;
    const WzorBledu wzor{.przedrostek = QStringLiteral("Błąd nr. "), .wLinii = QStringLiteral(" w lini "),
                         .dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .ikona = Ikona::Brak, .tytul = {}};
    // Declared outside the try block so that the handler can reach it, and still empty when an
    // error comes before the folder is known.
    std::optional<ZapisWieluPlikow> zapis;
    try {
        // ---- the first phase: nothing is written
        if (mm.cmbMagazyny == QStringView(TekstBezMagazynuMM))
            OdmowZapisu(d, QStringLiteral(" Zapomniałeś wybrać do ktorego magazynu przesuwasz towar !"), Ikona::Krytyczna,
                  TytulWyboru());
        const Magazyn cel = MagazynDocelowy(stan, mm.cmbMagazyny, d);

        krok = KrokZapisuMM::Sprawdzenie;
        // Must precede the number checks: they and the file name take the month and year from this
        // date. The box keeps the new date even when the save is refused afterwards.
        mm.txtDataMM = stan.data.DataListy;
        if (mm.txtNumerKolejnyMM.trimmed().isEmpty()) OdmowZapisu(d, BrakNumeru(), Ikona::Wykrzyknik);
        SprawdzSymbol(stan.wlasna.SymbolMagazynu, QStringLiteral("magazynu tej firmy"), d);
        SprawdzSymbol(cel.Symbol.tekst(), QStringLiteral("magazynu docelowego"), d);
        // Checked even when the box still holds the proposal; the number finally used is
        // pobrany.numer, which may differ from this one.
        const long long wpisany = WpisanyNumer(mm.txtNumerKolejnyMM);
        SprawdzWpisanyNumer(stan, RodzajNumeru::PrzesuniecieMM, wpisany, mm.txtDataMM, BrakNumeru(), d);

        const QString katalog = KatalogFirmy(stan);
        zapis.emplace(katalog);
        zapis->ustawPunktKroku(punkt);

        // The number: the counter's next while the box holds the opening's proposal, otherwise the typed
        // number, which the month's range is made to hold.
        krok = KrokZapisuMM::Numeracja;
        const PobranyNumer pobrany = PobierzNumerZapisu(*zapis, stan, RodzajNumeru::PrzesuniecieMM, mm.txtNumerKolejnyMM,
                                                        mm.numerProponowany, static_cast<int>(wpisany), mm.txtDataMM, krok);
        const QString numer = NumerDokumentuTekst(pobrany.numer);
        const std::optional<NazwaMM> nazwa =
            NazwaDokumentuMM(stan.firma.SkrotFirmy, stan.wlasna.SymbolMagazynu, cel.Symbol.tekst(), mm.txtDataMM, pobrany.numer);
        if (!nazwa) OdmowZapisu(d, BrakNumeru(), Ikona::Wykrzyknik);

        // No MM of this month and number may stand, for this target or another.
        krok = KrokZapisuMM::MM;
        // The file name contains the number, so this search can only follow its taking. The folder
        // is searched for the number under other targets too, and DokumentZapisany looks at the
        // exact path.
        const Sciezka plikMM = ZnajdzSciezkeTworzac(katalog, nazwa->sciezka());
        const QString inne = MMOTymNumerze(Sciezka(plikMM.folder()), *nazwa);
        if (!inne.isEmpty() || DokumentZapisany(*zapis, plikMM, KrokZapisuMM::MM))
            OdmowZapisu(d, KomunikatZapisanegoNumeru(u"MM", u"MM", numer, mm.txtDataMM, inne.isEmpty() ? nazwa->plik() : inne),
                  Ikona::Wykrzyknik);

        // The goods file, rewritten once with every line in line order; each line's record found under its name.
        krok = KrokZapisuMM::Towary;
        // One movement for each line at the same index; the check below pairs ruchy[i] with
        // pozycje[i], so no line may be skipped here.
        std::vector<RuchTowaru> ruchy;
        ruchy.reserve(mm.pozycje.size());
        for (const WierszPozycji& p : mm.pozycje)
            ruchy.push_back({PlikTowarowy::Towary, LiczbaNaPoczatku(p[P::NrTowaru], Przecinek::JakKropka),
                             LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka)});
        std::map<PlikTowarowy, PrzepisanyPlikTowarow> towary;
        // An MM without lines leaves the goods file alone: the map stays empty and the write loop
        // below has nothing to do.
        if (!ruchy.empty()) {
            auto przygotowane = PrzygotujStanyTowarow(*zapis, stan, ruchy, d);
            if (!przygotowane)
                OdmowZapisu(d, QStringLiteral("Sprzedaż nie zrealizowana !"), Ikona::Krytyczna,
                      QStringLiteral(" Blokada dostepu do bazy towarowej ! "));
            towary = std::move(*przygotowane);
            const auto& nazwy = towary.at(PlikTowarowy::Towary).nazwy;
            for (std::size_t i = 0; i < mm.pozycje.size(); ++i)
                SprawdzTowarLiniiMM(nazwy, QString::number(i + 1), mm.nazwaTowaru(i), mm.pozycje[i][P::NrTowaru],
                                    ruchy[i].nrTowaru, d);
        }

        // ---- the second phase: one save of several files
        krok = KrokZapisuMM::MM;
        // The document, the number table and the goods file join the same save, and zapisano is
        // set only once zatwierdz has returned. Anything that can still refuse the MM belongs
        // above this point.
        zapis->zapisz(plikMM, NazwaTymczasowaDla(plikMM), ZapiszDokumentMM(Dokument(mm, cel, numer)));
        ZapiszTabele(*zapis, pobrany);
        for (const auto& [rodzaj, pt] : towary) zapis->zapisz(pt.sciezka, pt.tymczasowy, pt.tresc);
        zapis->zatwierdz();
        w.zapisano = true;
        w.numer = u' ' + QString::number(pobrany.numer);
        w.plik = nazwa->plik();
        w.sciezka = plikMM.pelna();
    } catch (const OdmowaZapisu&) {
        // A refusal was given its text and the dialogs when it was raised, so nothing more is
        // shown here.
        return w;
    } catch (const Blad& b) {
        PokazBladZapisuDokumentu(d, b, zapis, krok, wzor);
        return w;
    }
    mm.txtNumerKolejnyMM = w.numer;
    stan.pozycje.LicznikPozycji = 0;
    d.Komunikat(QStringLiteral("MM zapisana "), Przyciski::OK, Ikona::Wykrzyknik, {});
    return w;
}

// Works from the saved file and not from the window, so later edits on screen do not get into the
// copy.
bool PrzekazMMDoWyslania(const AppState& stan, const QString& sciezka, Dialogs& d) {
    const WzorBledu wzor{.przedrostek = QStringLiteral("Błąd nr. "), .wLinii = {},
                         .dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .ikona = Ikona::Krytyczna, .tytul = {}};
    try {
        if (sciezka.isEmpty()) throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku));
        const Sciezka zrodlo(sciezka);
        // The whole file is read before the target is looked up, so an unreadable source ends the
        // hand-over before a folder is made.
        const QByteArray bajty = CzytajPlik(zrodlo);
        // The name is kept, so handing over the same MM again aims at the same file.
        const Sciezka cel =
            ZnajdzSciezkeTworzac(KatalogFirmy(stan), QStringLiteral("Internet\\Przeniesienia\\DoWyslania\\") + zrodlo.nazwa());
        ZapisPrzezPlikTymczasowy(cel, NazwaTymczasowaDla(cel), bajty);
    } catch (const Blad& b) {
        PokazBlad(d, b, 0, wzor);
        return false;
    }
    d.Komunikat(QStringLiteral(" Przeniesiono kopie MM - wyślij do własciwego magazynu w zakładce Internet\\DoWyslania "),
                Przyciski::OK, Ikona::Informacja, {});
    return true;
}
