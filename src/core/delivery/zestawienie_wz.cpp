/*
 * Lists a month's notes by walking the number range of the counter table, reading the note file
 * for a number and turning it into a row of text cells. The boxes are checked first, then the
 * range is read, then the notes are valued and their sums written in the style of the chosen
 * listing. Marking, hand-over, deletion and printing work from the cell texts. The file name is
 * rebuilt from a row's number cell and the month, so a row must go together with the month of its
 * own listing. The printing routine takes plain text rows and knows nothing of notes.
 */
#include "core/delivery/zestawienie_wz.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_wz.h"
#include "core/formats/plik_danych.h"
#include "core/formats/plik_w_folderze.h"
#include "core/formats/tabela_numeracji.h"
#include "core/formats/utrwalenie.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/sales/czcionka_wydruku.h"

#include <QFile>
#include <QRegularExpression>
#include <memory>

namespace {
namespace K = KolumnaZestawieniaWz;

// One note valued: the sums of its lines, each line net = quantity x net price and gross = quantity x
// gross price rounded to grosze, VAT the difference.
struct WartoscWz {
    SumaKwot netto, brutto;
    // Tells a note without lines from one whose lines come to zero: the load listing writes a bare
    // "0" for the first and a zero with decimals for the second.
    bool linie = false;
    // Taken from the two sums in whole grosze, so net plus VAT gives the gross: 12300 - 10000
    // grosze is 23.00.
    double vat() const { return static_cast<double>(brutto.grosze() - netto.grosze()) / 100.0; }
};

WartoscWz Wycen(const PlikWz& wz) {
    WartoscWz w;
    for (const PozycjaFaktury& p : wz.pozycje) {
        // Rounding comes before adding, so the sum agrees with the lines as printed: three lines
        // of quantity 1 at 0.333 give 0.99, while rounding their sum would give 1.00.
        const double ilosc = LiczbaNaPoczatku(p.Ilosc.tekst(), Przecinek::JakKropka);
        w.netto.dodaj(ZaokraglijKwote(ilosc * LiczbaNaPoczatku(p.CenaNetto.tekst(), Przecinek::JakKropka)));
        w.brutto.dodaj(ZaokraglijKwote(ilosc * LiczbaNaPoczatku(p.CenaBrutto.tekst(), Przecinek::JakKropka)));
        w.linie = true;
    }
    return w;
}

// The kind letter of header field 12: 1 "V" ... 8 "VK"; nothing for another value.
QString LiteraRodzajuWz(const Item& pole) {
    const std::optional<int> n = LiczbaCalkowita(pole.tekst());
    // The range is tested before the cast, so 0, 9 or a text that is no whole number gives an
    // empty cell and not an enum value outside the kinds.
    return n && *n >= 1 && *n <= 8 ? LiteraRodzaju(static_cast<RodzajFaktury>(*n)) : QString();
}

// The row sums written as the listing writes them.
QStringList SumyWiersza(const WartoscWz& w, ListowanieWz l) {
    // The order net, VAT, gross is that of columns 6 to 8, because ListujWz appends these three
    // texts right after the first six cells.
    const double netto = w.netto.wartosc(), vat = w.vat(), brutto = w.brutto.wartosc();
    switch (l) {
    case ListowanieWz::Zaladowanie:
        if (!w.linie) return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        return {FormatujLiczbe(netto, u"#######0.00"), FormatujLiczbe(vat, u"#######0.00"), FormatujLiczbe(brutto, u"#######0.00")};
    case ListowanieWz::PokazZmiany: return {TekstLiczby(netto), TekstLiczby(vat), TekstLiczby(brutto)};
    case ListowanieWz::TylkoWybrane:
        return {FormatujLiczbe(netto, u"######0.00"), TekstLiczby(vat), FormatujLiczbe(brutto, u"######0.00")};
    }
    return {};
}

// Two listings write their totals with digit grouping; the printout takes the grouping blanks out
// again before it aligns them.
QString Etykieta(double x, ListowanieWz l) {
    return l == ListowanieWz::TylkoWybrane ? TekstLiczbyPojedynczej(static_cast<float>(x))
                                           : FormatujLiczbeGrupowana(x, u"#######,0.00");
}

}  // namespace

std::optional<std::pair<int, int>> ZakresMiesiacaZestawienia(const QString& katalog, QStringView tabela,
                                                             const MiesiacZestawieniaWz& m) {
    const Sciezka plik = ZnajdzSciezke(katalog, QStringLiteral("Parametry\\") + tabela.toString() + m.yy + QStringLiteral(".dat"));
    const QByteArray bajty = CzytajPlikJesliJest(plik);
    // A missing table and an empty one both arrive here as no bytes, so one test covers the two;
    // the caller then lists nothing and shows no message.
    if (bajty.isEmpty()) return std::nullopt;
    const TabelaNumeracji t = CzytajTabeleNumeracji(bajty, true, plik);
    const MiesiacNumeracji& r = t.miesiac(m.miesiac);
    // The bounds are given as the table holds them, without a check of their order. A month with
    // first 12 and last 11 simply yields no rows in the loop of ListujWz.
    return std::pair{Calkowita(LiczbaNaPoczatku(r.NumerPoczatkowy.tekst(), Przecinek::JakKropka)),
                     Calkowita(LiczbaNaPoczatku(r.NumerKoncowy.tekst(), Przecinek::JakKropka))};
}

namespace {

WzorBledu BladZestawienia() {
    WzorBledu w;
    w.dopisek = WzorBledu::Dopisek::OpisNumeruIPlik;
    w.ikona = Ikona::Krytyczna;
    return w;
}

}  // namespace

const QStringList& NaglowkiZestawieniaWz() {
    // Built once and kept for the program's life, so the returned reference stays valid. The order
    // must follow the constants of KolumnaZestawieniaWz, as must the widths below and the cells
    // built in ListujWz.
    static const QStringList n = {QStringLiteral("Nr kol"),        QStringLiteral("Nr Wz    "),
                                  QStringLiteral("DataWz   "),     QStringLiteral("Nazwa firmy(Nazwisko)"),
                                  QStringLiteral("Nazwa firmy(Imie)"), QStringLiteral(" NIP      "),
                                  QStringLiteral("Wartość Netto"), QStringLiteral("Wartość VAT"),
                                  QStringLiteral("Wartość Brutto"), QStringLiteral("RodzajF"),
                                  QStringLiteral("DoFaktury")};
    return n;
}

int SzerokoscKolumnyZestawieniaWz(int kolumna) {
    static constexpr int s[K::Liczba] = {500, 950, 1000, 3500, 2100, 1300, 1000, 900, 900, 400, 950};
    // A column outside 0 to 10 gets width 0 instead of a read past the array.
    return kolumna >= 0 && kolumna < K::Liczba ? s[kolumna] : 0;
}

std::optional<MiesiacZestawieniaWz> MiesiacZPolWz(const QString& txtMM, const QString& txtRok, Dialogs& d) {
    static const QRegularExpression rok(QStringLiteral("^\\d{4}$")), mies(QStringLiteral("^\\d{1,2}$"));
    const QString r = txtRok.trimmed(), m = txtMM.trimmed();
    if (!rok.match(r).hasMatch()) {
        d.Komunikat(QStringLiteral("Rok zestawienia to cztery cyfry (RRRR) !"), Przyciski::OK, Ikona::Wykrzyknik, {});
        return std::nullopt;
    }
    // Text that is no number becomes 0 and so fails the range test. The pattern is still needed:
    // "005" reads as 5 but has three digits and is refused.
    const int n = LiczbaCalkowita(m).value_or(0);
    if (!mies.match(m).hasMatch() || n < 1 || n > 12) {
        d.Komunikat(QStringLiteral("Miesiąc zestawienia to liczba od 1 do 12 (MM) !"), Przyciski::OK, Ikona::Wykrzyknik, {});
        return std::nullopt;
    }
    // From "7" and "2024" come yy "24", mm "07" and miesiac 7; the two texts go into file names
    // and note numbers, the number picks the month in the counter table.
    return MiesiacZestawieniaWz{r, r.right(2), QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')), n};
}

std::optional<ZestawienieWz> ListujWz(const AppState& stan, const QString& txtMM, const QString& txtRok,
                                      const QString& txtFirma, ListowanieWz l, Dialogs& d) {
    const std::optional<MiesiacZestawieniaWz> m = MiesiacZPolWz(txtMM, txtRok, d);
    if (!m) return std::nullopt;
    ZestawienieWz z;
    z.miesiac = *m;
    z.nazwyNiebieskie = l != ListowanieWz::PokazZmiany;
    // Set before anything is read, so in this listing a missing table or a damaged note leaves the
    // totals at "0", while in the other two they stay unset.
    if (l == ListowanieWz::TylkoWybrane) z.lbRazemNetto = z.LbRazemVAT = z.LbRazemBrutto = QStringLiteral("0");
    const QString katalog = KatalogFirmy(stan);
    const QString brak = l == ListowanieWz::PokazZmiany ? QStringLiteral("Brak faktury ") : QStringLiteral("Brak Wz ");
    try {
        const std::optional<std::pair<int, int>> zakres = ZakresMiesiacaZestawienia(katalog, u"NumW", *m);
        if (!zakres) return z;
        SumaKwot netto, brutto;
        const FolderPlikow folderWz(katalog, u"WZ");
        // Both ends belong to the range. Number 12 of May 2025 gives the cell "00012/05" and the
        // file Wz250500012.dat, and PlikWzWiersza later gets the same name back from that cell.
        for (int n = zakres->first; n <= zakres->second; ++n) {
            const QString numer = NumerDokumentuTekst(static_cast<long long>(n));
            const QString nrWz = numer + u'/' + m->mm;
            // The name as the save writes it, else its entry in another letter case.
            const QString nazwa = QStringLiteral("Wz") + m->yy + m->mm + numer + QStringLiteral(".dat");
            OdczytPlikuWFolderze plik = folderWz.czytaj(nazwa);
            if (!plik.plik.jestPlikiem) {
                // This row is made before the customer filter, since a missing file has no name to
                // compare. It keeps its number cell, adds nothing to the totals and carries the
                // flag that stops it from being marked.
                z.wiersze.push_back({{QString::number(n), nrWz, QString(), brak + nrWz, QString(), QString(), QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("0"), QString(), QString()},
                                     true});
                continue;
            }
            const OdczytWz odczyt = CzytajWz(std::move(plik.bajtyPliku()));
            // Tested before a field is used, so a damaged note adds neither a row nor an amount.
            // The bytes were moved out above, but the path is still there for the message.
            if (odczyt.urwany) BladUrwanegoPliku(plik.plik.sciezka);
            const PlikWz& wz = odczyt.faktura;
            const NaglowekFaktury& h = wz.naglowek;
            // Skipped before the valuing, so the totals cover just the rows shown. Letter case and
            // blanks count in the comparison.
            if (l == ListowanieWz::TylkoWybrane && h.Nazwisko.tekst() != txtFirma) continue;
            const WartoscWz w = Wycen(wz);
            // The note's sums are already rounded and are added in whole grosze, so the month's
            // totals equal the sum of the notes' own values.
            netto.dodajGrosze(w.netto.grosze());
            brutto.dodajGrosze(w.brutto.grosze());
            QStringList k{QString::number(n), nrWz, h.DataSprzedazy.tekst(), h.Nazwisko.tekst(), h.Imie.tekst(), h.Nip.tekst()};
            k += SumyWiersza(w, l);
            k << LiteraRodzajuWz(h.RodzajDokumentu)
              << (WzZafakturowana(wz) ? QStringLiteral("Przen") + h.NumerFaktury.tekst() : Blanki(12));
            z.wiersze.push_back({k, false});
        }
        // Reached when the whole range has been read, so a total never stands for part of a month.
        z.lbRazemNetto = Etykieta(netto.wartosc(), l);
        z.LbRazemVAT = Etykieta(static_cast<double>(brutto.grosze() - netto.grosze()) / 100.0, l);
        z.LbRazemBrutto = Etykieta(brutto.wartosc(), l);
    } catch (const Blad& b) {
        // The rows listed so far stay; the totals are not set.
        PokazBlad(d, b, 0, BladZestawienia());
    }
    return z;
}

std::optional<QString> PlikWzWiersza(const MiesiacZestawieniaWz& m, const WierszZestawieniaWz& w) {
    static const QRegularExpression piec(QStringLiteral("^\\d{5}$"));
    // value() gives an empty text when the cell is absent, so a short row fails the pattern below
    // instead of breaking on the index. "00012/05" is cut to "00012".
    const QString nr = w.komorki.value(K::NrWz).left(5);
    if (!piec.match(nr).hasMatch()) return std::nullopt;
    return QStringLiteral("Wz") + m.yy + m.mm + nr + QStringLiteral(".dat");
}

void OznaczDoFakturyWz(WierszZestawieniaWz& w, Dialogs& d) {
    // The size is tested first because the next line takes a changeable reference to the cell,
    // which must exist. The mark lives in the row alone; no file is written.
    if (w.komorki.size() <= K::DoFaktury) return;
    QString& c = w.komorki[K::DoFaktury];
    if (c.startsWith(u"Przen")) {
        d.Komunikat(QStringLiteral("To zamówienie było już przeniesione do faktury !!"), Przyciski::OK, Ikona::Krytyczna, {});
        return;
    }
    if (!w.brakPliku) c = QString::fromUtf16(kDoFakturyWz);
}

bool PrzekazWierszDoKorektyWz(AppState& stan, const MiesiacZestawieniaWz& m, const WierszZestawieniaWz& w) {
    const std::optional<QString> plik = PlikWzWiersza(m, w);
    // The name is settled before the state is touched, so a refused row leaves the previous
    // document and customer in place. Whether the file exists is not looked at: true means that
    // the number cell gave a name.
    if (!plik) return false;
    stan.dokument.PlikDokumentu = *plik;
    stan.klient.NazwiskoKlienta = w.komorki.value(K::Nazwisko);
    stan.klient.ImieKlienta = w.komorki.value(K::Imie);
    stan.klient.NipKlienta = w.komorki.value(K::Nip);
    return true;
}

bool UsunWzZestawienia(const AppState& stan, const MiesiacZestawieniaWz& m, const WierszZestawieniaWz& w, Dialogs& d) {
    if (d.Komunikat(QStringLiteral("Czy chcesz usunąć fakture nr ") + w.komorki.value(K::NrWz), Przyciski::OKAnuluj, Ikona::Brak,
                    QStringLiteral("Usuwanie faktury sprzedaży !")) != Odpowiedz::OK)
        return false;
    const std::optional<QString> plik = PlikWzWiersza(m, w);
    const Sciezka s = plik ? ZnajdzSciezke(KatalogFirmy(stan), QStringLiteral("WZ\\") + *plik) : Sciezka();
    // A row without a usable number, a file already gone and a failed deletion end in the same
    // message. The counter table is left alone, so a deleted number comes back as a missing-file
    // row in the next listing.
    if (!plik || !s.istniejePlik() || !UsunPlik(s.pelna())) {
        d.Komunikat(QStringLiteral(" Nie znaleziono już tej faktury !"), Przyciski::OK, Ikona::Brak, {});
        return true;
    }
    d.Komunikat(QStringLiteral(" Usunięto !!"), Przyciski::OK, Ikona::Brak, {});
    return true;
}

int DrukujZestawienieWz(const AppState& stan, const ZestawienieWz& z, Uslugi& uslugi) {
    std::vector<WierszWydrukuZestawienia> wiersze;
    wiersze.reserve(z.wiersze.size());
    for (const WierszZestawieniaWz& w : z.wiersze) {
        const QStringList& k = w.komorki;
        wiersze.push_back({k.value(K::NrWz), k.value(K::DataWz), k.value(K::Nazwisko), k.value(K::Netto), k.value(K::Vat),
                           k.value(K::Brutto)});
    }
    // The four captions must keep the widths 4, 10, 10 and 25 of the row cells, because the
    // printing routine adds its own columns straight after them.
    return DrukujZestawienieMiesiaca(stan, uslugi, u"Wz", u"|L.P.|NR Wz     |DataFaktur|Nazwa Klienta            |", wiersze,
                                     z.lbRazemNetto, z.LbRazemVAT, z.LbRazemBrutto);
}

int DrukujZestawienieMiesiaca(const AppState& stan, Uslugi& uslugi, QStringView rodzaj, QStringView naglowek,
                              const std::vector<WierszWydrukuZestawienia>& wiersze, const std::optional<QString>& netto,
                              const std::optional<QString>& vat, const std::optional<QString>& brutto, int puste) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return 0;
    // The factory may be unset or may give nothing; both end in the same message and no job.
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    if (!p) {
        PokazBlad(uslugi.dialogs, Blad(NumerBledu::BladDrukarkiNiedostepna, OpisBledu(NumerBledu::BladDrukarkiNiedostepna)), 1);
        return 0;
    }
    const QString& m = stan.druk.MarginesWydruku;
    // The margin goes before lines with text; an empty line stays empty.
    auto linia = [&](const QString& t) { p->Linia(t.isEmpty() ? t : m + t); };
    // A total as its label shows it, without the grouping blanks, right-aligned and never cut.
    auto suma = [](const std::optional<QString>& t, int n) {
        // An unset total prints as blanks. "1 234.50" becomes "1234.50" and gets three blanks in
        // front for a width of 10; a longer text is kept whole and pushes the bar to the right.
        QString s = t.value_or(QString());
        s.remove(u' ').remove(QChar(0x00A0)).remove(QChar(0x202F));
        return s.rightJustified(n, u' ');
    };
    // The cells are 4, 10, 10, 25, 10, 8 and 11 characters wide, and the rows, the separators and
    // the totals line all repeat these widths. They line up because the font set below has a fixed
    // pitch.
    const QString rowna = QStringLiteral("|====|==========|==========|=========================|==========|========|===========|");
    linia(QString());
    p->Czcionka(QStringLiteral("Courier New"), 10);
    linia(QString());
    linia(QStringLiteral("    Zestawienie ") + rodzaj.toString() + QStringLiteral(" za miesiąc ") + stan.data.DataListy.right(7) + Blanki(5) +
          stan.firma.SkrotFirmy);
    linia(QStringLiteral("    -----------------------------------------------   "));
    linia(QString());
    linia(rowna);
    linia(naglowek.toString() + QStringLiteral("wart.netto|wart.VAT|wart.brutto|"));
    linia(rowna);
    int i = 0;
    for (const WierszWydrukuZestawienia& w : wiersze) {
        linia(QStringLiteral("| ") + FormatLiczby3(++i) + u'|' + Lewo(w.numer, 10) + u'|' + Lewo(w.data, 10) + u'|' +
              Lewo(w.nazwa, 25) + u'|' + Prawo(w.netto, 10) + u'|' + Prawo(w.vat, 8) + u'|' + Prawo(w.brutto, 11) + u'|');
        linia(QStringLiteral("|----|----------|----------|-------------------------|----------|--------|-----------|"));
    }
    linia(rowna);
    // The first cell is 15 characters, the number and document columns with the bar between them
    // (4 + 1 + 10).
    linia(QStringLiteral("|  Razem        |          |                         |") + suma(netto, 10) + u'|' + suma(vat, 8) + u'|' +
          suma(brutto, 11) + u'|');
    linia(rowna);
    for (int i = 0; i < puste; ++i) linia(QString());
    linia(QStringLiteral("............................"));
    linia(QStringLiteral(" sporzadził w ") + stan.data.DataListy);
    p->Koniec();
    // Asked after Koniec has closed the job, since a refusal can still come at that point; a
    // refused job counts as 0.
    if (!p->Przyjety()) {
        PokazBlad(uslugi.dialogs, Blad(NumerBledu::BladDrukarki, OpisBledu(NumerBledu::BladDrukarki)), 1);
        return 0;
    }
    return 1;
}
