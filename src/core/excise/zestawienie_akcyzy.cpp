// The excise register, its printout, the deletion and the view of one document (zestawienie_akcyzy.h).
#include "core/excise/zestawienie_akcyzy.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_akcyzy.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/records/magazyn.h"
#include "core/sales/dokument_akcyzy.h"

#include <QDir>
#include <map>
#include <memory>

namespace {

// Turns a month's folder of excise files into a table of ready-made texts, which the printout and
// the deletion then work from without reading the documents again. ListujAkcyze picks files by
// name, reads them one by one and adds up the ones that read whole; a bad file becomes an error
// row and does not stop the listing. The rows keep the path of their file, and that path is what
// the deletion and the single-document view take. Nothing is cached between calls, so after a
// deletion the month has to be listed again. Failures thrown as Blad are caught here and end as a
// row, a message or an empty result.
const QString kTytulZestawienia = QStringLiteral("Zestawienie Akcyzy");

// The number of an excise file's name AC<yyyy><nnnnn>.txt, the letters in either case and the digits ASCII ones;
// none for another name.
std::optional<int> NumerPlikuAkcyzy(QStringView nazwa) {
    // The lower-case ASCII letter lies 32 above its capital, so 'A' (65) also accepts 'a' (97).
    const auto litera = [&](qsizetype i, char16_t duza) { return nazwa[i].unicode() == duza || nazwa[i].unicode() == duza + 32; };
    // Checks the half-open range from `od` up to but not including `do_`.
    const auto cyfry = [&](qsizetype od, qsizetype do_) {
        for (qsizetype i = od; i < do_; ++i)
            if (nazwa[i] < u'0' || nazwa[i] > u'9') return false;
        return true;
    };
    // 15 characters are "AC", nine digits and ".txt": digits at 2 to 10, the dot at 11, the
    // extension at 12 to 14. The length has to be tested first, because the other tests index the
    // name without a check of their own.
    if (nazwa.size() != 15 || !litera(0, u'A') || !litera(1, u'C') || !cyfry(2, 11) || nazwa[11] != u'.' ||
        !litera(12, u'T') || !litera(13, u'X') || !litera(14, u'T'))
        return std::nullopt;
    // Takes only the last five digits, after the year and month: "AC240300017.txt" gives 17. Five
    // digits reach 99999 at most, so the int cannot overflow.
    int n = 0;
    for (qsizetype i = 6; i < 11; ++i) n = n * 10 + (nazwa[i].unicode() - u'0');
    return n;
}

// The month's excise files by number: AC<yy><mm><nnnnn>.txt in the firm's AKCYZAZ folder.
std::map<int, QString> PlikiMiesiaca(const AppState& stan, int miesiac, int rok) {
    // Keyed by number, so walking the map gives the documents in ascending order whatever order
    // the folder lists them in.
    std::map<int, QString> pliki;
    const Sciezka folder = ZnajdzSciezke(KatalogFirmy(stan), u"AKCYZAZ");
    // A firm without the folder has no documents: an empty month, not an error.
    if (!folder.istniejeFolder()) return pliki;
    // Both parts are padded to two digits: year 2024 and month 3 give "AC2403".
    const QString przedrostek = QStringLiteral("AC%1%2").arg(rok % 100, 2, 10, QChar(u'0')).arg(miesiac, 2, 10, QChar(u'0'));
    const QDir d(folder.pelna());
    for (const QString& nazwa : d.entryList(QDir::Files)) {
        const std::optional<int> numer = NumerPlikuAkcyzy(nazwa);
        // first(6) needs at least six characters, which holds because the name has already passed
        // as a 15-character one; keep the two tests in this order. Case is ignored here as it is
        // in the name check.
        if (!numer || QStringView(nazwa).first(6).compare(przedrostek, Qt::CaseInsensitive) != 0) continue;
        // emplace keeps the entry already there, so if two names differ only in case and carry the
        // same number, the first one listed is used.
        pliki.emplace(*numer, d.filePath(nazwa));
    }
    return pliki;
}

// One listed document: its row, and its tonnes and excise when it read whole.
struct DokumentZestawienia {
    WierszZestawieniaAkcyzy wiersz;
    // Set only after the whole document has been taken over. The sums below may hold a part of a
    // document when this is false, so they count only together with it.
    bool czytelny = false;
    float ilosc = 0;
    // At most one of the two is filled for a document; the other stays 0.
    double zwolniona = 0, naliczona = 0;
    QString magazyn;  // header item 2
};

// A number of a line as the grid shows it: a decimal comma and only the decimals it has ("32.10" as "32,1");
// a text that is no number as read.
QString KomorkaLiczby(const Item& pole) {
    return JestLiczbaDziesietna(pole.tekst()) ? TekstLiczby(LiczbaDokumentu(pole, Pusty::Zero)) : pole.tekst();
}

// Builds the row of one file, all or nothing: a failure while reading, or in a number of some
// line, ends in the catch below and gives an error row, so the caller gets a usable row in either
// case.
DokumentZestawienia CzytajDokument(const QString& sciezka, int numer, const QString& wydajacy) {
    namespace K = KolumnaAkcyzy;
    DokumentZestawienia d;
    d.wiersz.plik = sciezka;
    // A reference into `d`, still valid in the catch, where the array is cleared in place.
    auto& c = d.wiersz.kolumny;
    try {
        const OdczytAkcyzy o = CzytajPlikAkcyzy(CzytajPlik(Sciezka(sciezka)));
        // A cut file is sent the same way as an unreadable one, so its partial sums never reach
        // the totals.
        if (o.urwany) throw Blad(NumerBledu::KoniecPliku, QString());
        const NaglowekAkcyzy& h = o.plik.naglowek;
        // The buyer's NIP decides for the whole document, not line by line, whether its excise
        // goes to the exempt or the charged column.
        const bool domowy = NabywcaDomowy(h.NipNabywcy.tekst());
        // Sum of quantity times rate over the lines, not rounded here: 2 t at 30.5 and 1 t at 30
        // give 91.
        double akcyza = 0;
        for (const PozycjaAkcyzy& p : o.plik.pozycje) {
            const double ilosc = LiczbaDokumentu(p.Ilosc, Pusty::Zero);
            d.ilosc += static_cast<float>(ilosc);
            akcyza += ilosc * LiczbaDokumentu(p.StawkaAkcyzy, Pusty::Zero);
        }
        // The kind, the rate and the calorific value of the last line.
        if (!o.plik.pozycje.empty()) {
            // back() needs at least one line; a document without lines keeps these three cells
            // empty and sums to 0.
            const PozycjaAkcyzy& p = o.plik.pozycje.back();
            c[K::RodzajWyrobu] = p.Nazwa.tekst().left(6);
            c[K::StawkaAKC] = KomorkaLiczby(p.StawkaAkcyzy);
            c[K::WartOp] = KomorkaLiczby(p.WartoscOpalowa);
        }
        (domowy ? d.zwolniona : d.naliczona) = akcyza;
        c[K::NrAC] = h.NumerAkcyzy.tekst();
        c[K::NrFaktury] = h.NumerFaktury.tekst();
        c[K::DataDostaw] = h.DataWystawienia.tekst();
        c[K::Ilosc] = TekstLiczbyPojedynczej(d.ilosc);
        c[K::ZwolAC] = TekstLiczby(d.zwolniona);
        c[K::NaliAC] = TekstLiczby(d.naliczona);
        c[K::OdbiorcaNazwa] = h.NazwaNabywcy.tekst();
        c[K::OdbiorcaAdres] = h.AdresNabywcy.tekst();
        c[K::Wydajacy] = wydajacy;
        d.magazyn = h.MagazynFaktury.tekst();
        // Must stay the last step, after everything that can throw.
        d.czytelny = true;
    } catch (const Blad&) {
        // Drops cells filled before the failure. The path in `d.wiersz.plik` stays, so an error
        // row can still be deleted from the register.
        d.wiersz.kolumny = {};
        // The number comes from the file name, since the header may not have been read; the
        // deletion question shows it.
        c[K::NrAC] = NumerDokumentuTekst(numer);
        c[K::OdbiorcaNazwa] = QStringLiteral("Błąd w dokumencie ") + Sciezka(sciezka).nazwa() +
                              QStringLiteral(" - nie daje się odczytać");
    }
    return d;
}

}  // namespace

// Checks the month and year, then reads each matching file in number order. A valid month without
// documents returns a result with no rows, which differs from the nullopt of refused input.
std::optional<ZestawienieAkcyzy> ListujAkcyze(const AppState& stan, const QString& txtMM, const QString& txtRok,
                                              Dialogs& dialogs, const std::optional<QString>& symbolMagazynu) {
    const std::optional<int> mm = LiczbaZCyfr(txtMM.trimmed(), 1, 2);
    const std::optional<int> rrrr = LiczbaZCyfr(txtRok.trimmed(), 4, 4);
    if (!mm || *mm < 1 || *mm > 12 || !rrrr) {
        dialogs.Komunikat(QStringLiteral(" Podaj miesiąc 1 do 12 i rok czterema cyframi (RRRR) ! "), Przyciski::OK,
                          Ikona::Wykrzyknik, kTytulZestawienia);
        return std::nullopt;
    }
    ZestawienieAkcyzy z;
    z.miesiac = *mm;
    z.rok = *rrrr;
    float ton = 0;
    double zw = 0, nl = 0;
    for (const auto& [numer, sciezka] : PlikiMiesiaca(stan, z.miesiac, z.rok)) {
        DokumentZestawienia d = CzytajDokument(sciezka, numer, stan.firma.SkrotFirmy);
        // An unreadable document has no known warehouse, so it is left out when one is asked for
        // and shown as an error row only in the full listing.
        if (symbolMagazynu && (!d.czytelny || d.magazyn != *symbolMagazynu)) continue;
        // An error row is listed but adds nothing, not even the part summed before its failure.
        if (d.czytelny) {
            ton += d.ilosc;
            zw += d.zwolniona;
            nl += d.naliczona;
        }
        z.wiersze.push_back(std::move(d.wiersz));
    }
    // Rounding is applied to the month's sums, not to each document before adding, so small
    // differences do not pile up over the rows.
    z.LbRazemTON = TekstLiczbyPojedynczej(ZaokraglijKwote(ton));
    z.lbRazemZW = TekstLiczbyPojedynczej(ZaokraglijKwote(zw));
    z.LbRazemNL = TekstLiczbyPojedynczej(ZaokraglijKwote(nl));
    return z;
}

MagazynyAkcyzy WpisyMagazynowAkcyzy(const AppState& stan) {
    MagazynyAkcyzy m;
    try {
        for (const Magazyn& r : CzytajMagazyny(PlikMagazynow(KatalogFirmy(stan)))) {
            m.wpisy << r.NrMagazynu.tekst() + u'.' + r.Symbol.tekst() + u' ' + r.Miejsce.tekst() + u' ' +
                           r.Odpowiedzialny.tekst() + u' ';
            // Should several records carry this symbol, the last one sets the text.
            if (r.Symbol.tekst() == stan.wlasna.SymbolMagazynu) m.tekst = TekstMagazynu(r);
        }
    } catch (const Blad&) {
        // Returns a fresh empty result, so a failure never leaves a half-filled list.
        return {};
    }
    return m;
}

namespace {

// The rules fix the column widths: 4, 5, 5, 10, 25, 8, 7, 6, 10, 9, 43 and 18 characters. The
// headings, the padding in the rows and the totals line repeat these widths, so a change to one
// column has to be made in all of them.
const QString kRownosciAkcyzy = QStringLiteral(
    "|====|=====|=====|==========|=========================|========|=======|======|==========|=========|"
    "===========================================|==================|");
const QString kKreskiAkcyzy = QStringLiteral(
    "|----|-----|-----|----------|-------------------------|--------|-------|------|----------|---------|"
    "-------------------------------------------|------------------|");

// Item 3 of this installation's warehouse record; empty when the list has none or cannot be read.
QString AdresMagazynu(const AppState& stan) {
    // A failure here only leaves the address column blank; the printout goes on.
    try {
        for (const Magazyn& r : CzytajMagazyny(PlikMagazynow(KatalogFirmy(stan))))
            if (r.Symbol.tekst() == stan.wlasna.SymbolMagazynu) return r.Miejsce.tekst();
    } catch (const Blad&) {
    }
    return {};
}

// Sends the sheet line by line from the listed texts. It catches nothing from the printer: a
// failure passes to the caller, which cancels the printout.
void DrukujAkcyze(const ZestawienieAkcyzy& z, const AppState& stan, Printer& d) {
    namespace K = KolumnaAkcyzy;
    const WlasnaFirma& f = stan.wlasna;
    const QString m = stan.druk.MarginesWydruku;
    // Read once before the rows; the same address is printed in each of them.
    const QString adres = AdresMagazynu(stan);
    d.Poziomo(true);
    d.Czcionka(QStringLiteral("Courier New"), 8, false, false);
    d.Linia(m + QStringList{f.NazwaFirmy, f.NazwiskoWlasciciela, f.ImieWlasciciela, f.KodPocztowyFirmy, f.PocztaFirmy,
                            f.MiejscowoscFirmy, f.UlicaFirmy, f.NumerDomuFirmy}
                    .join(u' '));
    d.Linia(m + QStringLiteral("Zestawienie dokumentów akcyzy za sprzedany węgiel w miesiącu ") +
            QStringLiteral("%1-%2").arg(z.miesiac, 2, 10, QChar(u'0')).arg(z.rok));
    d.Linia(m + QString(161, u'-') + u' ');
    d.Linia(QString());
    d.Linia(m + kRownosciAkcyzy);
    d.Linia(m + QStringLiteral("|L.P |Numer|Numer|DataWykona|Adres magazynu wydającego| Ilość  |Wartość|Stawka|"
                               "Wart.Akcyz|Wart.Akcy|Nazwisko i Imie odbiorcy  towaru akcyzowego|Nazwisko i Imie   |"));
    d.Linia(m + QStringLiteral("|    |Akcyz|Faktu|doc.akcyzy|  towar akcyzowy         |  ton   |opałowa|akcyzy|"
                               "zwolniona |naliczona|Adres dostarczenia towaru akcyzowego       |   wydającego     |"));
    d.Linia(m + kRownosciAkcyzy);
    // A running count of printed rows, independent of the document numbers, which may have gaps.
    int r = 0;
    for (const WierszZestawieniaAkcyzy& w : z.wiersze) {
        const auto& c = w.kolumny;
        // A document takes two lines: the first has the figures, the buyer's name and the issuer's
        // surname, the second only the buyer's address and the issuer's first name.
        d.Linia(m + QStringLiteral("| ") + FormatLiczby3(++r) + u'|' + DoPrawej(c[K::NrAC], 5) + u'|' +
                DoPrawej(c[K::NrFaktury], 5) + u'|' + DoLewej(c[K::DataDostaw], 10) + u'|' + DoLewej(adres, 25) + u'|' +
                DoPrawej(c[K::Ilosc], 8) + u'|' + DoPrawej(c[K::WartOp], 7) + u'|' + DoPrawej(c[K::StawkaAKC], 6) + u'|' +
                DoPrawej(c[K::ZwolAC], 10) + u'|' + DoPrawej(c[K::NaliAC], 9) + u'|' + DoLewej(c[K::OdbiorcaNazwa], 43) +
                u'|' + DoPrawej(stan.parametry.WystawiajacyNazwisko, 18) + u'|');
        d.Linia(m + QStringLiteral("|    |     |     |          |                         |        |       |      |"
                                   "          |         ") +
                u'|' + DoLewej(c[K::OdbiorcaAdres], 43) + u'|' + DoPrawej(stan.parametry.WystawiajacyImie, 18) + u'|');
        d.Linia(m + kKreskiAkcyzy);
    }
    d.Linia(m + kRownosciAkcyzy);
    // The first cell spans three columns (4 + 5 + 5 and two bars make 16) and the closing blank of
    // 62 spans the last two (43 + 1 + 18), which keeps the totals under their columns.
    d.Linia(m + QStringLiteral("|  Razem         |          |                         |") + DoPrawej(z.LbRazemTON, 8) +
            QStringLiteral("|       |      ") + u'|' + DoPrawej(z.lbRazemZW, 10) + u'|' + DoPrawej(z.LbRazemNL, 9) +
            u'|' + QString(62, u' ') + u'|');
    d.Linia(m + kRownosciAkcyzy);
    d.Linia(QString());
    d.Linia(QString());
    d.Linia(m + QString(36, u'.'));
    d.Linia(m + QStringLiteral(" sporzadził w dniu ") + stan.data.DataListy);
    d.Koniec();
}

}  // namespace

bool DrukujZestawienieAkcyzy(const ZestawienieAkcyzy& z, const AppState& stan, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    // Declared outside the try so that the catch can reach it; still null when creating the
    // printout itself failed.
    std::unique_ptr<Printer> d;
    try {
        d = uslugi.nowyWydruk();
        DrukujAkcyze(z, stan, *d);
        return true;
    } catch (const Blad& b) {
        if (d) d->Anuluj();
        PokazBlad(uslugi.dialogs, b, 1, WzorBledu{.przedrostek = QStringLiteral(" Zestawienia akcyzy nie wydrukowano ! Błąd nr "),
                                                  .dopisek = WzorBledu::Dopisek::OpisNumeru,
                                                  .ikona = Ikona::Krytyczna});
        return false;
    }
}

// The result tells the caller whether to open the register again, not whether a file was deleted:
// it is also true when the file was already gone or the deletion failed.
bool UsunAkcyzeZZestawienia(const ZestawienieAkcyzy& z, int wiersz, Dialogs& dialogs) {
    // Covers a call with no row selected (-1) as well as a row past the end.
    if (wiersz < 0 || wiersz >= static_cast<int>(z.wiersze.size())) return false;
    const WierszZestawieniaAkcyzy& w = z.wiersze[static_cast<std::size_t>(wiersz)];
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz usunąć dokument AC nr ") + w.kolumny[KolumnaAkcyzy::NrAC],
                          Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Usuwanie dokumentu Akcyzy !")) != Odpowiedz::OK)
        return false;
    const Sciezka plik(w.plik);
    if (w.plik.isEmpty() || !plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral(" Nie znaleziono już tego dokumentu Akcyzy !"));
        return true;
    }
    try {
        // The file is deleted through its write lock, so a lock that cannot be taken is reported
        // below and nothing is removed.
        BlokadaZapisu blokada(plik);
        blokada.usun();
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, {.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
        return true;
    }
    dialogs.Komunikat(QStringLiteral(" Usunięto !!"));
    return true;
}

DokumentAkcyzyNaEkranie OtworzDokumentAkcyzy(const QString& plik, const QString& numer) {
    namespace K = KolumnaWidokuAkcyzy;
    DokumentAkcyzyNaEkranie v;
    // Set before reading, so a file that fails to read still gives a titled, empty view.
    v.tytul = QStringLiteral("Korekta dokumentu akcyzy NR=") + numer;
    OdczytAkcyzy o;
    try {
        o = CzytajPlikAkcyzy(CzytajPlik(Sciezka(plik)));
    } catch (const Blad&) {
        return v;
    }
    const NaglowekAkcyzy& h = o.plik.naglowek;
    v.txtNazwa = h.NazwaNabywcy.tekst();
    v.txtAdresO = h.AdresNabywcy.tekst();
    v.txtPrzewoznik = h.Przewoznik.tekst();
    v.txtNip = h.NipNabywcy.tekst();
    v.txtPeselKL = h.PeselNabywcy.tekst();
    int nr = 0;
    for (std::size_t i = 0; i < o.plik.pozycje.size(); ++i) {
        // A cut last line is not shown.
        if (o.urwany && i + 1 == o.plik.pozycje.size()) break;
        const PozycjaAkcyzy& p = o.plik.pozycje[i];
        std::array<QString, K::Liczba> w;
        // Worked out before any cell is filled: a rate or quantity that is no number ends the
        // table here, with the earlier rows kept. The excise is rounded line by line, and its rate
        // is the StawkaAkcyzyTony item, while the register multiplies by StawkaAkcyzy.
        try {
            const float akcyza = ZaokraglijKwote(static_cast<float>(LiczbaDokumentu(p.StawkaAkcyzyTony, Pusty::Zero) *
                                                                    LiczbaDokumentu(p.Ilosc, Pusty::Zero)));
            w[K::WartAkcy] = TekstLiczbyPojedynczej(akcyza);
        } catch (const Blad&) {
            break;
        }
        w[K::NrKol] = QString::number(++nr);
        w[K::Nazwa] = p.Nazwa.tekst();
        // Shown as written in the file, unlike in the register: "32.10" stays "32.10".
        w[K::Ilosc] = p.Ilosc.tekst();
        w[K::JMiary] = p.JednostkaMiary.tekst();
        w[K::StawkaAK] = p.StawkaAkcyzyTony.tekst();
        w[K::WartOpal] = p.WartoscOpalowa.tekst();
        w[K::Vat] = p.StawkaVat.tekst();
        w[K::KodAkc] = p.KodCnAkcyzy.tekst();
        v.wiersze.push_back(w);
    }
    return v;
}
