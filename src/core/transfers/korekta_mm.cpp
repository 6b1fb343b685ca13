/*
 * Corrects a saved MM document: loads it with the goods list, lets lines be added, changed and
 * removed, and writes the document and the goods file back together. Edits change the lines at
 * once but queue their stock movements in k.zmiany, which ZapiszKorekteMM applies in a single
 * rewrite of the goods file. wczytanyCaly guards the whole cycle: until loading has succeeded, the
 * edits do nothing and saving is refused. OtworzKorekteMM has to come first, and ZamknijKorekteMM
 * ends the session after asking about unsaved changes.
 */
#include "core/transfers/korekta_mm.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/transfers/zapis_mm.h"

#include <QDate>

namespace {
namespace P = KolumnaPozycji;

// Built once on first use and shared afterwards; it sets the wording of the errors shown when a
// save fails.
const WzorBledu& BladKorekty() {
    static const WzorBledu w{.przedrostek = QStringLiteral("Błąd "), .wLinii = QStringLiteral(" w lini "),
                             .dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .ikona = Ikona::Krytyczna, .tytul = {},
                             .zakonczenie = {}};
    return w;
}

QString Opis(const Blad& b) {
    return OpisBledu(b.numer()) + (b.plik().isEmpty() ? QString() : u' ' + b.plik());
}

// Builds a grid row from a stored line. The fields fill the columns from 1 upwards in the order of
// pola(), and ZapiszKorekteMM walks the same order back, so the column numbering has to stay in
// step with the stored fields.
WierszPozycji WierszZLinii(const PozycjaMM& l, int numer) {
    WierszPozycji p;
    p[P::NrKol] = QString::number(numer);
    int k = 1;
    std::apply([&](const auto&... pole) { ((p[k++] = pole.tekst()), ...); }, l.pola());
    // Read from the row, so this must follow the copying above. The values are then worked out
    // anew: a net price of 10 and a quantity of 3 give a net value of 30.
    const double netto = LiczbaNaPoczatku(p[P::CenaNetto], Przecinek::JakKropka), ilosc = LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka);
    p[P::WartNetto] = TekstLiczbyPojedynczej(ZaokraglijKwote(netto * ilosc));
    p[P::WartBrutto] = TekstLiczbyPojedynczej(ZaokraglijKwote(ilosc * LiczbaNaPoczatku(p[P::CBrSprzed], Przecinek::JakKropka)));
    p[P::Marza] = TekstMarzyLinii(netto, LiczbaNaPoczatku(p[P::CNettoZak], Przecinek::JakKropka));
    return p;
}

// A removal gives the goods back without stamping their date of last sale; every other change stamps it.
void DodajZmiane(KorektaMM& k, const WierszPozycji& p, const QString& nazwa, double ilosc, bool data = true) {
    // A positive quantity is goods going out with the document, a negative one goods given back.
    // The line's number, name and goods number are stored with the movement because the line
    // itself may be gone by the time of saving.
    k.zmiany.push_back({{PlikTowarowy::Towary, LiczbaNaPoczatku(p[P::NrTowaru], Przecinek::JakKropka), ilosc, data}, nazwa, p[P::NrKol],
                        p[P::NrTowaru]});
}

}  // namespace

// The margin is a percentage over the purchase price: 10 against 8 gives 25, and 6 against 8 gives
// -25. A purchase price of zero gives 0 instead of a division. A blank stands where the minus
// would be.
QString TekstMarzyLinii(double netto, double zakup) {
    const float m = zakup != 0 ? ZaokraglijKwote(static_cast<float>(netto / zakup * 100 - 100)) : 0.0f;
    return (m >= 0 ? QStringLiteral(" ") : QString()) + TekstLiczbyPojedynczej(m);
}

// Three separate signs of unsaved work: queued stock movements, edited lines, which need not move
// any stock, and a date that differs from the one last loaded or saved.
bool KorektaMM::zmianyCzekaja() const { return !zmiany.empty() || pozycjeZmienione || mm.txtDataMM != dataZapisana; }

KorektaMM OtworzKorekteMM(AppState& stan, Dialogs& d) {
    // Set before anything is read, so it also holds when loading fails; ZamknietoKorekteMM clears
    // it.
    stan.tryby.OtwartyDokument = StanDokumentu::sdPrzesuniecieMM;
    KorektaMM k;
    // The working date is a placeholder until the document's own date replaces both fields.
    k.mm.txtDataMM = k.dataZapisana = stan.data.DataListy;
    k.mm.cmbMagazyny.clear();
    k.plik = stan.dokument.NumerWybranegoDokumentu;
    const QString katalog = KatalogFirmy(stan);
    // The single way out on failure: it keeps the reason for ZapiszKorekteMM to repeat, tells the
    // user and returns k with wczytanyCaly still unset.
    const auto stop = [&](const QString& co) {
        k.bladWczytania = co;
        d.Komunikat(co + QStringLiteral(" - MM nie może być poprawiona ani zapisana !"), Przyciski::OK, Ikona::Krytyczna,
                    QStringLiteral("Korekta MM"));
        return k;
    };

    // The goods list; without it no stock change could be written.
    try {
        ListaTowarow lista = WczytajListeWz(CzytajPlik(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary)));
        // The list can fail in two ways, by an error recorded inside the result or by a thrown
        // Blad; both end the loading.
        if (lista.blad) return stop(QStringLiteral("Baza towarowa nie odczytana: ") + Opis(lista.blad->blad));
        k.towary = std::move(lista.wiersze.wektor());
    } catch (const Blad& b) {
        return stop(QStringLiteral("Baza towarowa nie odczytana: ") + Opis(b));
    }
    const OdczytListyGrup grupy = ListaGrup(CzytajPlikJesliJest(ZnajdzSciezke(katalog, u"Parametry\\grupy.dta")));
    k.grupy = grupy.grupy;
    // Groups are optional: with an empty list the group chosen earlier in the state stays and
    // loading goes on.
    if (!grupy.grupy.isEmpty()) {
        stan.siatka.NumerGrupy = grupy.ostatnia.first;
        stan.siatka.NazwaGrupyTowarowej = grupy.ostatnia.second;
    }

    // The document: a name of the MM form, read whole.
    const std::optional<NazwaMM> nazwa = CzytajNazweMM(k.plik);
    if (!nazwa) return stop(QStringLiteral("\"") + k.plik + QStringLiteral("\" nie jest nazwą dokumentu MM"));
    // The month and year read from the name are kept, as the date is checked against them at
    // saving.
    k.nazwa = *nazwa;
    OdczytMM odczyt;
    try {
        const Sciezka plik = ZnajdzSciezke(katalog, QStringLiteral("MM\\") + k.plik);
        // Stored before reading; saving and handing over both use this path later.
        k.SciezkaOtwartegoMM = plik.pelna();
        odczyt = CzytajDokumentMM(plik);
    } catch (const Blad& b) {
        return stop(QStringLiteral("MM ") + k.plik + QStringLiteral(" nie odczytana: ") + Opis(b));
    }
    // A document cut short is refused, since saving it again would make the loss permanent. The
    // number shown is the first line not read: after 4 good lines it is 5.
    if (odczyt.urwany)
        return stop(QStringLiteral("MM ") + k.plik + QStringLiteral(" jest uszkodzona (pozycja ") +
                    QString::number(odczyt.mm.pozycje.size() + 1) + u')');
    const NaglowekMM& h = odczyt.mm.naglowek;
    k.naglowek = h;
    stan.roboczy.RoboczaMiejscowosc = h.MiejsceMagazynuDocelowego.tekst();
    k.mm.txtNumerKolejnyMM = h.NrMM.tekst();
    k.tytul = stan.firma.SkrotFirmy + QStringLiteral(" MM dla magazynu ") + h.NrMagazynuDocelowego.tekst() + u'.' +
              h.SymbolMagazynuDocelowego.tekst() + u' ' + h.OdpowiedzialnyMagazynuDocelowego.tekst() + u' ' +
              h.MiejsceMagazynuDocelowego.tekst();
    k.mm.txtDataMM = k.dataZapisana = h.DataMM.tekst();
    for (const PozycjaMM& l : odczyt.mm.pozycje) {
        k.mm.pozycje.push_back(WierszZLinii(l, ++k.LicznikWierszy));
        k.mm.nazwyTowarow.push_back(l.Nazwa.tekst());
    }
    PrzeliczSumyMM(k.mm);
    // Set last, after the lines and sums are in place, since it opens the document to editing and
    // saving.
    k.wczytanyCaly = true;
    return k;
}

// Clears the open-document mark and the line counter in the shared state; k itself is not touched.
void ZamknietoKorekteMM(AppState& stan) {
    stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
    stan.pozycje.LicznikPozycji = 0;
}

ZmienioneWiersze PobierzTowarDoKorektyMM(AppState& stan, KorektaMM& k, std::vector<WierszTowaru>& lista, int wiersz, int kolumna, bool enter, Dialogs& d) {
    if (!k.wczytanyCaly) return {};
    const std::size_t linie = k.mm.pozycje.size();
    ZmienioneWiersze z = PobierzTowarDoMM(stan, k.mm, lista, wiersz, kolumna, enter, d, k.LicznikWierszy + 1, true);
    // Whether a line was added is seen from the line count; if it is unchanged, nothing is queued
    // and the correction is not marked as changed.
    if (k.mm.pozycje.size() == linie) return z;
    k.LicznikWierszy += 1;
    k.pozycjeZmienione = true;
    const WierszPozycji& p = k.mm.pozycje.back();
    const double ilosc = LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka);
    // A line with quantity 0 changes the document but moves no stock, so it is marked as a change
    // without being queued.
    if (ilosc != 0) DodajZmiane(k, p, k.mm.nazwyTowarow.back(), ilosc);
    return z;
}

ZmienioneWiersze PoprawPozycjeKorektyMM(AppState& stan, KorektaMM& k, std::vector<WierszTowaru>& lista, int wiersz, int kolumna, Dialogs& d) {
    if (!k.wczytanyCaly || wiersz < 1 || wiersz > static_cast<int>(k.mm.pozycje.size())) return {};
    const std::size_t i = static_cast<std::size_t>(wiersz - 1);
    // Gross value is quantity times unit price, so with quantity 0 no price could produce the
    // value typed; the edit is stopped before the question is asked.
    if (kolumna == P::WartBrutto && LiczbaNaPoczatku(k.mm.pozycje[i][P::Ilosc], Przecinek::JakKropka) == 0) {
        stan.pozycje.WierszPozycji = wiersz;
        d.Komunikat(QStringLiteral("Ilość pozycji wynosi 0 - wartości brutto nie można zmienić, popraw najpierw ilość !"),
                    Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Zmiana wartości brutto towaru!"));
        return {};
    }
    const PoprawkaPozycjiWz w = PoprawLinieMM(stan, k.mm, lista, wiersz, kolumna, d, true);
    if (!w.poprawiono) return w.wiersze;
    k.pozycjeZmienione = true;
    const WierszPozycji& p = k.mm.pozycje[i];
    // The answer itself is queued as the movement, not the quantity now standing in the line.
    if (kolumna == P::Ilosc && w.odpowiedz != 0) DodajZmiane(k, p, k.mm.nazwaTowaru(i), w.odpowiedz);
    // The gross price edits stamp the goods record's date of last sale.
    if ((kolumna == P::WartBrutto || kolumna == P::CBrSprzed) && w.odpowiedz != 0) DodajZmiane(k, p, k.mm.nazwaTowaru(i), 0);
    return w.wiersze;
}

ZmienioneWiersze UsunPozycjeKorektyMM(AppState& stan, KorektaMM& k, std::vector<WierszTowaru>& lista, Dialogs& d) {
    if (!k.wczytanyCaly) return {};
    // The line to remove is the one last selected in the shared state, counted from 1. It is
    // checked here because that value can be out of range for this document.
    const int wiersz = stan.pozycje.WierszPozycji;
    if (!k.mm.pozycje.empty() && (wiersz < 1 || wiersz > static_cast<int>(k.mm.pozycje.size()))) {
        d.Komunikat(QStringLiteral("Kliknij najpierw pozycję, którą chcesz usunąć !"), Przyciski::OK, Ikona::Wykrzyknik, {});
        return {};
    }
    const std::size_t linie = k.mm.pozycje.size();
    // Copied before the removal, because the movement queued below still needs the line's data
    // once it has left the list.
    const WierszPozycji p = linie ? k.mm.pozycje[static_cast<std::size_t>(wiersz - 1)] : WierszPozycji{};
    const QString nazwa = linie ? k.mm.nazwaTowaru(static_cast<std::size_t>(wiersz - 1)) : QString();
    ZmienioneWiersze z = UsunPozycjeMM(stan, k.mm, lista, d);
    if (k.mm.pozycje.size() == linie) return z;
    k.pozycjeZmienione = true;
    const double ilosc = LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka);
    // The sign is reversed: removing a line of 5 queues -5, which returns the five pieces.
    if (ilosc != 0) DodajZmiane(k, p, nazwa, -ilosc, false);
    return z;
}

// Works in two phases: checks and preparation of the new contents first, then the writing of both
// files in one commit. A refusal or an error returns false and leaves the queue as it was, so the
// save can be tried again.
bool ZapiszKorekteMM(AppState& stan, KorektaMM& k, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    int krok = KrokKorektyMM::Odczyt;
    // Declared outside the try so that the error handler can still see how far the save had got;
    // it is empty if the failure came before the files were taken.
    std::optional<ZapisWieluPlikow> zapis;
    try {
        // ---- the first phase: nothing is written
        if (!k.wczytanyCaly)
            OdmowZapisu(d, k.bladWczytania + QStringLiteral(" - MM nie może być zapisana !"), Ikona::Krytyczna);
        if (k.mm.txtNumerKolejnyMM.isEmpty()) OdmowZapisu(d, QStringLiteral("Nie wpisany nr MM - to ważne!! "), Ikona::Wykrzyknik);
        // The registers find an MM by its name's month, the flow of goods by its date: the two must agree.
        const QDate data = QDate::fromString(k.mm.txtDataMM.trimmed(), QStringLiteral("dd-MM-yyyy"));
        // The name holds a two-digit year, hence the remainder: 2024 is compared as 24. A document
        // named for March 2024 accepts 31-03-2024 and refuses 01-04-2024.
        if (!data.isValid() || data.year() % 100 != k.nazwa.rok || data.month() != k.nazwa.miesiac)
            OdmowZapisu(d, QStringLiteral("Data MM \"") + k.mm.txtDataMM + QStringLiteral("\" nie jest datą z miesiąca ") +
                             QStringLiteral("%1-%2").arg(k.nazwa.miesiac, 2, 10, QChar(u'0')).arg(k.nazwa.rok, 2, 10, QChar(u'0')) +
                             QStringLiteral(" tej MM (dd-mm-rrrr) - popraw datę !"),
                  Ikona::Wykrzyknik);

        zapis.emplace(KatalogFirmy(stan));
        zapis->ustawPunktKroku(punkt);
        const Sciezka plik(k.SciezkaOtwartegoMM);
        // The header as the file holds it now, read under the save's hold.
        const OdczytMM odczyt = CzytajDokumentMM(zapis->wez(plik, KrokKorektyMM::MM).czytaj());
        if (odczyt.urwany) BladUrwanegoPliku(plik);
        DokumentMM mm;
        // The header is taken from the file as it stands now and just its date is replaced, so
        // header fields the window doesn't edit are kept.
        mm.naglowek = odczyt.mm.naglowek;
        mm.naglowek.DataMM = Item::Tekst(k.mm.txtDataMM);
        mm.pozycje.reserve(k.mm.pozycje.size());
        for (const WierszPozycji& p : k.mm.pozycje) {
            PozycjaMM l;
            int i = 1;
            // The reverse of the copying in WierszZLinii, again from column 1 in the order of
            // pola().
            std::apply([&](auto&... pole) { ((pole = Item::Tekst(p[i++])), ...); }, l.pola());
            mm.pozycje.push_back(std::move(l));
        }

        // The goods file, once with every waiting change; each change's record found under its line's name.
        krok = KrokKorektyMM::Towary;
        // Stays empty when no movement waits, and then the loop in the second phase writes no
        // goods file.
        std::map<PlikTowarowy, PrzepisanyPlikTowarow> towary;
        if (!k.zmiany.empty()) {
            std::vector<RuchTowaru> ruchy;
            ruchy.reserve(k.zmiany.size());
            // The movements go in together, so several changes to one item end up in a single
            // rewrite of the file.
            for (const ZmianaTowaruKorektyMM& z : k.zmiany) ruchy.push_back(z.ruch);
            auto przygotowane = PrzygotujStanyTowarow(*zapis, stan, ruchy, d);
            if (!przygotowane)
                OdmowZapisu(d, QStringLiteral("Sprzedaż nie zrealizowana !"), Ikona::Krytyczna,
                            QStringLiteral(" Blokada dostepu do bazy towarowej ! "));
            towary = std::move(*przygotowane);
            const auto& nazwy = towary.at(PlikTowarowy::Towary).nazwy;
            // Compares the records found with the names kept in the queue, still before anything
            // is written, because goods numbers alone would not show that a record now belongs to
            // other goods.
            for (const ZmianaTowaruKorektyMM& z : k.zmiany) SprawdzTowarLiniiMM(nazwy, z.nrLinii, z.nazwa, z.nrTowaru, z.ruch.nrTowaru, d);
        }

        // ---- the second phase: one save of several files
        krok = KrokKorektyMM::MM;
        zapis->zapisz(plik, NazwaTymczasowaDla(plik), ZapiszDokumentMM(mm));
        for (const auto& [rodzaj, pt] : towary) zapis->zapisz(pt.sciezka, pt.tymczasowy, pt.tresc);
        // The document and the goods file take effect together here, which keeps the stock in line
        // with the document's lines.
        zapis->zatwierdz();
    } catch (const OdmowaZapisu&) {
        return false;
    } catch (const Blad& b) {
        PokazBladZapisuDokumentu(d, b, zapis, krok, BladKorekty());
        return false;
    }
    // Emptied only after the commit: movements left in the queue would be applied to the stock a
    // second time by the next save.
    k.zmiany.clear();
    k.pozycjeZmienione = false;
    // The saved date becomes the new reference, so zmianyCzekaja reports nothing until the next
    // edit.
    k.dataZapisana = k.mm.txtDataMM;
    k.cmdDoPrzeniesienia = true;
    stan.pozycje.LicznikPozycji = 0;
    d.Komunikat(QStringLiteral("Dokument MM zapisany "), Przyciski::OK, Ikona::Wykrzyknik, {});
    return true;
}

// Passes on the path of the opened document, not the lines held in k.
bool PrzekazKorekteMM(const AppState& stan, const KorektaMM& k, Dialogs& d) {
    return PrzekazMMDoWyslania(stan, k.SciezkaOtwartegoMM, d);
}

bool ZamknijKorekteMM(AppState& stan, KorektaMM& k, Dialogs& d) {
    // A document that was not read whole has nothing to save, so it closes without the question.
    if (k.wczytanyCaly && k.zmianyCzekaja()) {
        switch (d.Komunikat(QStringLiteral("Zmiany MM nie są zapisane. Zapisać je przed zamknięciem ?"), Przyciski::TakNieAnuluj,
                            Ikona::Pytanie, QStringLiteral("Koniec korekty MM"))) {
        case Odpowiedz::Tak:
            // A failed or refused save keeps the correction open with its changes.
            if (!ZapiszKorekteMM(stan, k, d)) return false;
            break;
        case Odpowiedz::Nie: break;
        // Cancelling leaves everything as it was, the open-document mark included.
        default: return false;
        }
    }
    ZamknietoKorekteMM(stan);
    return true;
}
