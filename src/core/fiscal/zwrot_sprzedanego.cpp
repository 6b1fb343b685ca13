/*
 * Takes the rows marked in the daily report back into stock. ZwrocTowarDoZbioru refuses unsuitable
 * rows, asks about the printout, then builds three records from each row: a new goods record, a
 * takings line with negative quantity and an entry of the return document. These and the monthly
 * counter go into one save with a single commit, so the number, the stock and the cash change
 * together. Printing follows the commit, and the grid is reloaded last because the printout still
 * reads the marked rows through pointers.
 */
#include "core/fiscal/zwrot_sprzedanego.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/slownie.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/fiscal/kolejka_paragonu.h"
#include "core/fiscal/strona_wydruku.h"
#include "core/formats/plik_danych.h"
#include "core/goods/otworz_dzien.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/uslugi.h"

namespace K = KolumnaUtargu;

namespace {

// The steps a failure is reported at: the counter, the goods file, the takings and the document.
constexpr int kKrokLicznika = 4, kKrokTowarow = 5, kKrokUtargu = 8;

WzorBledu BladZwrotu() {
    return WzorBledu{.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna,
                     .tytul = QStringLiteral(" Zwrot sprzedanego towaru ")};
}

// Blank, zero, negative and non-numeric texts are all refused; only a whole number above zero
// marks a row as coming from the goods file.
bool NumerTowaru(const QString& pole) {
    const QString t = pole.trimmed();
    const std::optional<long long> n = LiczbaCalkowita<long long>(t);
    return !t.isEmpty() && n && *n > 0;
}

// What the customer is asked before the printout: the name of the person taking the cash and the receipt.
struct DaneWydruku {
    // Stays false when the customer's document is declined or the printer check fails; the return
    // itself goes ahead either way.
    bool drukuj = false;
    QString odbierajacy, nrParagonu;
};

// Called before the save takes hold of its files, so they are not held while the user types.
DaneWydruku ZapytajOWydruk(Dialogs& d) {
    DaneWydruku w;
    if (d.Komunikat(QStringLiteral("Czy chcesz wydrukować dokument zwrotu ? =Tak, Nie=Rezygnacja "), Przyciski::TakNie,
                    Ikona::Pytanie, QStringLiteral("Dokument zwrotu")) != Odpowiedz::Tak)
        return w;
    w.odbierajacy = d.Zapytaj(QStringLiteral("Podaj Nazwisko i Imie odbierającego gotowkę ") + u'\n',
                              QStringLiteral("Nazwisko i Imie "))
                        .value_or(QString());
    // Without a name the receipt number is not asked for. It then stays empty both on the printout
    // and in the stored document, which takes it from here too.
    if (!w.odbierajacy.isEmpty())
        w.nrParagonu = d.Zapytaj(QStringLiteral("Nr zwracanego paragonu "), QStringLiteral("NrParagonu")).value_or(QString());
    w.drukuj = SprawdzDrukarke(d);
    return w;
}

// A number printed as the system prints one: a blank for its sign when it is not negative, one after it.
QString JakoLiczba(float v) { return (v < 0 ? QString() : QStringLiteral(" ")) + TekstLiczbyPojedynczej(v) + u' '; }

// The segments must keep the widths 3, 37, 9, 9, 7 and 10 that the item rows are padded to, or the
// table's borders no longer line up.
const QString kLinijkaZwrotu = QStringLiteral(
    "|===|=====================================|=========|=========|=======|==========|");

// Each entry of `numery` belongs to the row at the same index of `wiersze` and is its place in the
// grid, counted from 1, not a running number on the document.
void DrukujPotwierdzenieZwrotu(Printer& p, const AppState& stan, const std::vector<const WierszRaportuDziennego*>& wiersze,
                               const std::vector<int>& numery, int numer, const DaneWydruku& dane) {
    StronaKasowa s(p, stan.druk.MarginesWydruku);
    s.poczatek(2);
    const WlasnaFirma& f = stan.wlasna;
    const QString& dataListy = stan.data.DataListy;
    s.linia(f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela + QStringLiteral(" Nip ") + f.NipFirmy);
    s.pusta(2);
    s.linia(QStringLiteral("    Potwierdzenie zwrotu towarów nr ") + u' ' + NumerZwrotuTekst(numer) + u' ' + u'/' +
            dataListy.left(2) + QStringLiteral(" nr. paragonu :") + dane.nrParagonu);
    s.linia(QStringLiteral(" z dnia ") + dataListy);
    s.linia(kLinijkaZwrotu);
    s.linia(QStringLiteral("|NR.| Nazwa towaru                        |CenaNetto|Cenabrutt|IlośćSz|WartośćBru|"));
    s.linia(kLinijkaZwrotu);
    float brutto = 0, netto = 0;
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        // Bound as const, so operator[] returns a text made on request; the non-const one would
        // turn the row into 18 texts of its own.
        const auto& k = wiersze[i]->k;
        s.linia(u'|' + DoLewej(QString::number(numery[i]), 3) + u'|' + DoLewej(k[K::Nazwa], 37) + u'|' +
                DoPrawej(k[K::NettoSpr], 9) + u'|' + DoPrawej(k[K::Brutto], 9) + u'|' + DoPrawej(k[K::Ilosc], 7) + u'|' +
                DoPrawej(k[K::WartoscBrutto], 10) + u'|');
        // The gross total adds the line values of column 6, while the net total is worked out as
        // net price times quantity, as the grid has no net value column. For one row of 2 pieces
        // at 10,00 net with line value 24,60, gross is 24.60 and net 20.00, which leaves 4.60 as
        // PTU.
        brutto += static_cast<float>(LiczbaNaPoczatku(QStringView(k[K::WartoscBrutto]).trimmed(), Przecinek::JakKropka));
        netto += static_cast<float>(LiczbaNaPoczatku(QStringView(k[K::NettoSpr]).trimmed(), Przecinek::JakKropka) * LiczbaNaPoczatku(QStringView(k[K::Ilosc]).trimmed(), Przecinek::JakKropka));
    }
    // One text serves both the table's total and the amount in words, so the two cannot differ.
    const QString razem = FormatujLiczbe(static_cast<double>(brutto), u"#########0.00");
    s.linia(kLinijkaZwrotu);
    s.linia(QStringLiteral("| x | Razem                               |    X    |    X    |    X  |") + DoPrawej(razem, 10) +
            u'|');
    s.linia(kLinijkaZwrotu);
    s.linia(QStringLiteral("Słownie : ") + KwotaSlownie(razem, stan));
    s.pusta();
    s.linia(QStringLiteral("Potwierdzam zwrot wymienionego wyżej towaru i odbiór gotówki"));
    // Both amounts are money: rounded to grosze, so that the single-precision sums print no stray digits.
    s.linia(QStringLiteral("Wartość netto zwracanego towaru to ") + JakoLiczba(ZaokraglijKwote(static_cast<double>(netto))) +
            QStringLiteral(" zł."));
    s.linia(QStringLiteral("Wartość PTU zwracanego towaru to ") +
            JakoLiczba(ZaokraglijKwote(static_cast<double>(brutto) - static_cast<double>(netto))) + QStringLiteral(" zł."));
    s.pusta(2);
    s.linia(QStringLiteral("  ") + stan.parametry.WystawiajacyNazwisko + u' ' + stan.parametry.WystawiajacyImie +
            QString(29, u' ') + dane.odbierajacy);
    s.linia(QStringLiteral(" .....................................             .............................."));
    s.linia(QStringLiteral(" Pieczatka sklepu i podpis sprzedawcy                  czytelny podpis klienta "));
    p.Koniec();
}

}  // namespace

// Gives the reason a row cannot go back, or nothing when it can. The first test asks whether the
// row is a goods line at all, the second whether its prices and quantity allow a return.
std::optional<QString> OdmowaZwrotuWiersza(const WierszRaportuDziennego& w) {
    const auto& k = w.k;
    if (!NumerTowaru(k[K::NrTowaWbazie]) || k[K::Nazwa].startsWith(QStringLiteral("Kasa dnia")))
        return QStringLiteral("- tej pozycji nie można wrócić na magazyn ");
    // The quantity must be above zero, so a line written by an earlier return, say with -2, cannot
    // be returned again. The purchase price is compared as text: only exactly "0" is refused here.
    if (k[K::NettoZakupu] == QStringLiteral("0") || k[K::NettoSpr].isEmpty() || !(LiczbaNaPoczatku(QStringView(k[K::Ilosc]).trimmed(), Przecinek::JakKropka) > 0))
        return QStringLiteral("- tego towaru nie można wrócic na magazyn ");
    return std::nullopt;
}

// The goods come back as a separate record under a new number `nr`, not by raising the quantity of
// the old one; the remark "zwrot" tells such records apart.
Towar TowarZwrotu(const WierszRaportuDziennego& w, long long nr, const QString& dataUtargu) {
    const auto& k = w.k;
    Towar t;
    t.Nr = Item::Liczba(nr);
    t.Nazwa = Item::Tekst(k[K::Nazwa]);
    t.Dostawca = Item::Tekst(k[K::Dostawca]);
    t.CenaNettoZakupu = Item::Tekst(k[K::NettoZakupu]);
    t.StawkaVat = Item::Tekst(k[K::Vat]);
    t.Ilosc = Item::Tekst(k[K::Ilosc]);
    t.CenaBruttoSprzedazy = Item::Tekst(k[K::Brutto]);
    t.JednostkaMiary = Item::Tekst(k[K::JednMiar]);
    t.DataZakupu = Item::Tekst(k[K::DataZakupu]);
    t.Grupa = Item::Tekst(k[K::GrupaT]);
    t.CenaBruttoZakupu = Item::Tekst(k[K::GrRabatowa]);
    t.IloscSprzedana = Item::Tekst(QString());
    t.PKWiU = Item::Tekst(k[K::PKWiU]);
    t.DataOstatniejSprzedazy = Item::Tekst(dataUtargu);
    t.NrPozycjiFakturyZakupu = Item::Tekst(QString());
    t.NrFakturyZakupu = Item::Tekst(k[K::NrFaktZakupu]);
    t.KodTowaru = Item::Tekst(k[K::Rodzaj]);
    t.Uwagi = Item::Tekst(QStringLiteral("zwrot"));
    t.ZapasMinimalny = Item::Tekst(QString());
    return t;
}

// Repeats the sold line under its original goods number, with only the quantity's sign turned.
PozycjaUtargu LiniaZwrotu(const WierszRaportuDziennego& w) {
    const auto& k = w.k;
    PozycjaUtargu l;
    l.NrTowaru = Item::Tekst(k[K::NrTowaWbazie]);
    l.Nazwa = Item::Tekst(k[K::Nazwa]);
    l.CenaNetto = Item::Tekst(k[K::NettoSpr]);
    l.StawkaVat = Item::Tekst(k[K::Vat]);
    // A sold quantity of 2 becomes -2, so the line's value is negative. As rows without a net
    // price were refused earlier, the return lowers the day's takings as well as its cash.
    l.Ilosc = Item::Liczba(-LiczbaNaPoczatku(QStringView(k[K::Ilosc]).trimmed(), Przecinek::JakKropka));
    l.CenaBrutto = Item::Tekst(k[K::Brutto]);
    l.CenaNettoZakupu = Item::Tekst(k[K::NettoZakupu]);
    l.DataZakupu = Item::Tekst(k[K::DataZakupu]);
    l.NrFakturyZakupu = Item::Tekst(k[K::NrFaktZakupu]);
    l.Dostawca = Item::Tekst(k[K::Dostawca]);
    l.Grupa = Item::Tekst(k[K::GrupaT]);
    l.Rabat = Item::Tekst(k[K::Rabat]);
    l.JednostkaMiary = Item::Tekst(k[K::JednMiar]);
    l.NrKatalogowy = Item::Tekst(k[K::Rodzaj]);
    l.CenaBruttoPierwotna = Item::Tekst(k[K::GrRabatowa]);
    return l;
}

// Built from the takings line, so the document's quantities are negative too. The values fill the
// members by position, so their order must follow PozycjaZwrotu. The twelfth is the day of the
// month: "14" for "14-03-2024".
PozycjaZwrotu PozycjaDokumentuZwrotu(const PozycjaUtargu& l, const QString& nrParagonu, const QString& dataListy) {
    return PozycjaZwrotu{Item::Tekst(nrParagonu), l.Nazwa,    l.CenaNetto, l.StawkaVat, l.Ilosc,
                         l.CenaBrutto,            l.CenaNettoZakupu, l.DataZakupu, l.NrFakturyZakupu, l.Dostawca,
                         l.Grupa,                 Item::Tekst(dataListy.left(2)), l.JednostkaMiary, l.NrKatalogowy,
                         l.CenaBruttoPierwotna};
}

WynikZwrotu ZwrocTowarDoZbioru(OknoRaportuDziennego& okno, AppState& stan, Uslugi& uslugi) {
    WynikZwrotu wynik;
    Dialogs& d = uslugi.dialogs;
    // Set before the question, so the row is remembered even when the user answers no.
    stan.klient.WybranyWiersz = okno.biezacyWiersz;
    if (d.Komunikat(QStringLiteral("Czy chcesz wrócić wskazane pozycje do zbioru towarów ?"), Przyciski::TakNie,
                    Ikona::Informacja,
                    QStringLiteral("Jeśli był wydrukowany paragon powstanie niezgodność przepływów ") + okno.txtDataUtargu) !=
        Odpowiedz::Tak)
        return wynik;

    // Points into okno.wiersze, so the grid's rows must not be reloaded or resized until the
    // printout is done.
    std::vector<const WierszRaportuDziennego*> zwracane;
    std::vector<int> numery;
    for (std::size_t i = 0; i < okno.wiersze.size(); ++i) {
        const WierszRaportuDziennego& w = okno.wiersze[i];
        if (!w.zaznaczony) continue;
        // One unsuitable row stops the whole return, and this happens before any file is touched.
        if (const auto odmowa = OdmowaZwrotuWiersza(w)) {
            d.Komunikat(QStringLiteral("Poz. ") + QString::number(i + 1) + QStringLiteral(" \"") + w.k[K::Nazwa] +
                            QStringLiteral("\" ") + *odmowa,
                        Przyciski::OK, Ikona::Krytyczna);
            return wynik;
        }
        zwracane.push_back(&w);
        numery.push_back(static_cast<int>(i) + 1);
    }

    const QString& dataListy = stan.data.DataListy;
    // Year and month without a separator: "14-03-2024" gives "202403". Return numbers are counted
    // separately for each such period.
    const QString okres = dataListy.right(4) + dataListy.mid(3, 2);
    // Moved on before each part of the work, so the handler at the end can report which step
    // failed.
    int krok = kKrokLicznika;
    try {
        const QString katalog = KatalogFirmy(stan);
        const Sciezka licznik = SciezkaLicznikaZwrotow(katalog, okres);
        // A first look without a hold, to turn the user away before the printout questions. The
        // number that counts is read again below under the hold.
        const int ostatni = OstatniNumerZwrotu(CzytajPlikJesliJest(licznik));
        if (ostatni < 0) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu), licznik.pelna());
        if (ostatni >= kNajwyzszyNumerZwrotu) {
            d.Komunikat(QStringLiteral("W tym miesiącu wystawiono już dokument zwrotu nr 9999 - ostatni numer miesiąca. "
                                       "Zwrotu nie zapisano."),
                        Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Zwrot sprzedanego towaru "));
            return wynik;
        }
        const DaneWydruku druk = ZapytajOWydruk(d);

        // The working day is opened first when it has no takings file, so that its carry-over line comes first.
        krok = kKrokUtargu;
        const Sciezka utarg = SciezkaUtargu(katalog, dataListy);
        if (!utarg.istniejePlik()) OtworzDzien(stan);

        krok = kKrokLicznika;
        ZnajdzFolderTworzac(katalog, u"Zwroty");
        ZapisWieluPlikow zapis(katalog);
        BlokadaZapisu& licznikB = zapis.wez(licznik, kKrokLicznika);
        // Read afresh because the counter may have moved on while the questions were answered. A
        // missing file means no return this month yet, so the first number is 1.
        const int poprzedni = licznikB.istnieje() ? OstatniNumerZwrotu(licznikB.czytaj()) : 0;
        if (poprzedni < 0) BladUrwanegoPliku(licznik);
        if (poprzedni >= kNajwyzszyNumerZwrotu)
            throw Blad(NumerBledu::Przepelnienie, OpisBledu(NumerBledu::Przepelnienie), licznik.pelna());
        const int numer = poprzedni + 1;
        if (licznikB.istnieje())
            zapis.dopisz(licznik, LiniaLicznikaZwrotow(numer));
        else
            zapis.zapisz(licznik, NazwaTymczasowaDla(licznik), LiniaLicznikaZwrotow(0) + LiniaLicznikaZwrotow(numer));

        krok = kKrokTowarow;
        const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
        const std::vector<Towar> towary = CzytajCaleRekordy<Towar>(zapis.wez(towaryPlik, kKrokTowarow));
        // Worked out from the records read under the hold. If it gives 501, two returned rows
        // become 501 and 502.
        long long nr = NumerNowegoTowaru(towary);
        std::vector<Towar> nowe;
        for (const WierszRaportuDziennego* w : zwracane) nowe.push_back(TowarZwrotu(*w, nr++, okno.txtDataUtargu));
        if (!nowe.empty()) zapis.dopisz(towaryPlik, ZapiszRekordy(nowe, Ksztalt::WierszNaRekord));

        krok = kKrokUtargu;
        std::vector<PozycjaUtargu> linie;
        std::vector<PozycjaZwrotu> dokument;
        for (const WierszRaportuDziennego* w : zwracane) {
            linie.push_back(LiniaZwrotu(*w));
            dokument.push_back(PozycjaDokumentuZwrotu(linie.back(), druk.nrParagonu, dataListy));
        }
        if (!linie.empty()) {
            zapis.wez(utarg, kKrokUtargu);
            zapis.dopisz(utarg, ZapiszRekordy(linie, Ksztalt::WierszNaRekord));
        }
        const Sciezka dokumentPlik = SciezkaDokumentuZwrotu(katalog, okres, numer);
        zapis.wez(dokumentPlik, kKrokUtargu);
        zapis.zapisz(dokumentPlik, NazwaTymczasowaDla(dokumentPlik), ZapiszDokumentZwrotu(dokument));
        try {
            zapis.zatwierdz();
        } catch (const Blad&) {
            // The commit covers files from every step, while `krok` still names the last one. The
            // save knows which file failed by the step given to wez, so a fault in the goods file
            // is reported as 5, not 8.
            if (zapis.krokBledu()) krok = zapis.krokBledu();
            throw;
        }
        // Set as soon as the commit stands: a printout that fails later leaves zwrocono true and
        // only wydrukowano false.
        wynik.zwrocono = true;
        wynik.numer = numer;

        if (druk.drukuj) {
            stan.druk.MarginesWydruku = QStringLiteral("    ");
            // DrukujNaDrukarce reports a printer's Blad itself, so it does not reach the handler
            // below, and the grid is still reloaded after a failed printout.
            wynik.wydrukowano = DrukujNaDrukarce(uslugi, [&](Printer& p) {
                DrukujPotwierdzenieZwrotu(p, stan, zwracane, numery, numer, druk);
            });
        }
    } catch (const Blad& b) {
        // Leaves without reloading, so the grid keeps its rows and marks.
        PokazBlad(d, b, krok, BladZwrotu());
        return wynik;
    }

    // The grid shows the working day afterwards, and so does the date box.
    okno.txtDataUtargu = dataListy;
    // Clears the marks and replaces the rows, after which the pointers in `zwracane` must not be
    // used.
    WczytajDzienRaportu(okno, stan, dataListy, PostacWartosci::Liczba);
    d.Komunikat(QStringLiteral("Wybrany towar zwrócono na magazyn "), Przyciski::OK, Ikona::Informacja,
                QStringLiteral(" Zwrot sprzedanego towaru "));
    return wynik;
}
