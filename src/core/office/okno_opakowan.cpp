/*
 * Keeps the packaging ledger of one customer or supplier: a file of numbered reports, each a list
 * of packaging received and issued with its deposits. OtworzOpakowania reads or creates the ledger
 * and returns the StanOpakowan that the other functions work on; its zestawienie holds a row per
 * report and its raport the lines being edited. A click on a ledger row sets the selected row,
 * which deleting a report needs, and on the number column also loads the report, which saving its
 * changes needs. Edits of lines stay in memory until saved. Saving, adding and deleting a report
 * read the ledger again under a BlokadaZapisu, write it, then rebuild the rows from what was
 * written. Money is summed in whole grosze, a hundredth of the unit, and turned into text for
 * display.
 */
#include "core/office/okno_opakowan.h"

#include "core/common/app_state.h"
#include "core/common/rownolegle.h"
#include "core/office/opakowania_wspolne.h"
#include "core/ports/dialogs.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace opakowania;

namespace {

const QString kNaglowekRaportu = QStringLiteral("Raport przyjęcia i wydania opakowań z dnia :");
const QString kBrakOperacji = QStringLiteral("Brak wpisu operacji opakowaniami");
const QString kSeparator = QStringLiteral(" Seperatorem liczb jest przecinek !");

// A quantity or deposit box: a number with the decimal comma, nothing for any other text.
std::optional<double> LiczbaPola(const QString& tekst) {
    // Blanks around the number are dropped first. A value beyond NajwiekszaKwota on either side
    // counts as no number, so callers get nothing before they round or cast it to an integer.
    const QString t = tekst.trimmed();
    if (t.isEmpty() || !JestLiczbaRegionalna(t)) return std::nullopt;
    const double v = LiczbaRegionalna(t);
    if (!std::isfinite(v) || std::fabs(v) > NajwiekszaKwota) return std::nullopt;
    return v;
}
// A quantity, rounded to a whole number (a half to the even one).
std::optional<long long> Ilosc(const QString& tekst) {
    const auto v = LiczbaPola(tekst);
    if (!v) return std::nullopt;
    // Under the default rounding mode "2,5" becomes 2 and "3,5" becomes 4.
    return static_cast<long long>(std::nearbyint(*v));
}

// One message serves letters, a missing quantity and a number out of range, because LiczbaPola
// does not tell its callers which it was.
void KomunikatSeparatora(Dialogs& dialogs) {
    dialogs.Komunikat(kSeparator, Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Sprawdź w Magazyn>pozycja>edytuj"));
}

// The items of a line the statement reads (1 for the first), and their places among them from 0.
const std::vector<int> kPozycjeZestawienia = {CenaLinii + 1, IloscP + 1, IloscW + 1, Kaucja + 1, DataLinii + 1};
// The order must follow kPozycjeZestawienia: a line read for the statement carries just those five
// items, so its deposit stands at KaucjaZ, while Kaucja is the place in a full line. Change both
// together.
enum PoleZestawienia { CenaZ, IloscPZ, IloscWZ, KaucjaZ, DataZ };

// Expects the views of a full line, indexed by the places of the whole record. It leaves
// kaucjaTekst unset, so the deposit cell of a loaded line is formatted from the amount.
LiniaRaportuOpakowan LiniaZPliku(const WidokPozycji* p) {
    LiniaRaportuOpakowan l;
    l.nazwa = p[Nazwa].tekst();
    l.symbol = p[Symbol].tekst();
    l.cena = p[CenaLinii].tekst();
    l.iloscP = IloscPozycji(p[IloscP]);
    l.iloscW = IloscPozycji(p[IloscW]);
    l.kaucja = KaucjaPozycji(p[Kaucja]);
    l.jednostka = p[Jednostka].tekst();
    l.data = p[DataLinii].tekst();
    return l;
}
// Spreads the record's fields into an array of views in the order of pola(), which must therefore
// match the places Nazwa, Symbol and the rest. The array lives only for this call, so nothing may
// keep a pointer into it.
LiniaRaportuOpakowan LiniaZPliku(const PozycjaRaportuOpakowan& p) {
    return std::apply([](const auto&... pole) { const WidokPozycji w[] = {pole.widok()...}; return LiniaZPliku(w); },
                      p.pola());
}

// 1250 grosze are stored as the number 12.5.
Item LiczbaGroszy(std::int64_t grosze) { return Item::Liczba(static_cast<double>(grosze) / 100.0); }

// The deposit is stored from the amount in grosze, not from the text typed for it. The caller
// counts lp and decides the status.
PozycjaRaportuOpakowan PozycjaZLinii(const LiniaRaportuOpakowan& l, int lp, const QString& status) {
    PozycjaRaportuOpakowan p;
    p.Lp = Item::Liczba(lp);
    p.Nazwa = Item::Tekst(l.nazwa);
    p.Symbol = Item::Tekst(l.symbol);
    p.Cena = Item::Tekst(l.cena);
    p.IloscPrzyjeta = Item::Liczba(l.iloscP);
    p.IloscWydana = Item::Liczba(l.iloscW);
    p.Kaucja = LiczbaGroszy(l.kaucja);
    p.JednostkaMiary = Item::Tekst(l.jednostka);
    p.Data = Item::Tekst(l.data);
    p.Status = Item::Tekst(status);
    p.Zapas11 = Item::Tekst(QString());
    return p;
}

// The texts of the dates of the reports gone through, each made once a thread and kept from pass to pass: a ledger's
// reports come from few days, and the rows of one opening after another share them. Kept by the bytes of their items
// (the text of a longer item is made each time).
class TekstyDat {
public:
    // The store is one per thread, so the threads going through reports share no slot and need no
    // lock. The length is tested first because a slot has room for kBajtow bytes only.
    static DataWiersza Data(const WidokPozycji& data) {
        thread_local TekstyDat teksty;
        const QByteArrayView surowe = data.surowe();
        if (surowe.size() > kBajtow) return DataWiersza(data.tekst());
        return DataWiersza(teksty.tekst(data, surowe));
    }

private:
    const QString& tekst(const WidokPozycji& data, QByteArrayView surowe) {
        // The hash merely picks a slot; the bytes decide. Two dates that fall into one slot push
        // each other out, which costs making the text again but does not give a wrong date. The
        // isNull test keeps an unfilled slot, whose length is 0, from matching an empty item.
        Dzien& d = dni_[qHash(surowe) % kDni];
        if (d.tekst.isNull() || !RowneBajty(QByteArrayView(d.bajty, d.dlugosc), surowe)) {
            // Bytes, length and text describe one date and must change together. The reference
            // returned below holds until the slot is refilled, so Data copies the text at once.
            std::copy_n(surowe.data(), surowe.size(), d.bajty);
            d.dlugosc = static_cast<std::uint8_t>(surowe.size());
            d.tekst = data.tekst();
        }
        return d.tekst;
    }
    static constexpr std::size_t kDni = 512;
    // The length is kept in one byte, so this limit must not go above 255.
    static constexpr qsizetype kBajtow = 23;
    struct Dzien {
        QString tekst;
        char bajty[kBajtow];
        std::uint8_t dlugosc = 0;
    };
    std::vector<Dzien> dni_ = std::vector<Dzien>(kDni);
};

// The row of a report handed on with the items kPozycjeZestawienia of its lines.
WierszZestawieniaOpakowan WierszZRaportu(const WidokRaportuOpakowan& r, CenaPoprzednia& cena) {
    // The caller owns cena and passes the same one for report after report, so it carries over
    // from one report to the next.
    WierszZestawieniaOpakowan w;
    w.numer = Calkowita(r.naglowek[0], Zaokraglenie::OdZera);
    // The row shows the date of the report's last line; the head's date serves only a report
    // without lines. Lines dated the 3rd and then the 5th give the 5th.
    w.data = TekstyDat::Data(r.linii == 0 ? r.naglowek[1] : r.linia(r.linii - 1)[DataZ]);
    w.pozycji = r.linii;
    // only the figures of the lines, read off their items
    for (int i = 0; i < r.linii; ++i) {
        const WidokPozycji* p = r.linia(i);
        // The price has to be set before the quantities of the same line are added.
        cena.ustaw(p[CenaZ]);
        cena.dodaj(w.sumy, IloscPozycji(p[IloscPZ]), IloscPozycji(p[IloscWZ]), KaucjaPozycji(p[KaucjaZ]));
    }
    return w;
}

// The statement's rows and totals emptied; false, after its message, when the ledger's head says the ledger
// holds no operations (the statement then stays empty).
bool ZacznijZestawienie(StanOpakowan& s, const NaglowekZestawieniaOpakowan& n, Dialogs& dialogs) {
    // Rows and totals are cleared before the head is judged, so a ledger without operations does
    // not keep showing figures from an earlier reading.
    s.zestawienie.clear();
    s.lbIloscPrzyjeta.clear();
    s.lbIloscWydana.clear();
    s.lbRoznica.clear();
    if (Calkowita(n.BrakOperacji.tekst(), Zaokraglenie::OdZera) > 0) {
        dialogs.Komunikat(kBrakOperacji);
        return false;
    }
    return true;
}

// The partner's totals of the statement's rows, whose quantities received and issued add up to `p` and `w`.
void SumyZestawienia(StanOpakowan& s, long long p, long long w) {
    // Without rows the labels stay empty, as ZacznijZestawienie left them, instead of showing 0.
    if (s.zestawienie.empty()) return;
    s.lbIloscPrzyjeta = QString::number(p);
    s.lbIloscWydana = QString::number(w);
    // Received less issued: 10 and 4 give 6, and more issued than received gives a negative
    // number.
    s.lbRoznica = QString::number(p - w);
}
void SumyZestawienia(StanOpakowan& s) {
    long long p = 0, w = 0;
    for (const WierszZestawieniaOpakowan& r : s.zestawienie) {
        p += r.sumy.iloscP;
        w += r.sumy.iloscW;
    }
    SumyZestawienia(s, p, w);
}

// The statement of a ledger as read, with the partner's totals.
void UstawZestawienie(StanOpakowan& s, const ZestawienieOpakowan& z, Dialogs& dialogs) {
    // This also clears the old rows, so it must come before the loop that appends the new ones.
    if (!ZacznijZestawienie(s, z.naglowek, dialogs)) return;
    std::vector<WidokPozycji> widoki;
    CenaPoprzednia cena;
    for (const auto& r : z.raporty)
        s.zestawienie.push_back(WierszZRaportu(WidokRaportu(r, kPozycjeZestawienia, widoki), cena));
    SumyZestawienia(s);
}

// The same straight from the ledger's bytes while they are read (`plik`, read again whole with `caly()` when it is cut
// meanwhile), each report gone through once and not kept; true when the file is cut (the whole reports before the cut
// make the statement).
bool UstawZestawienie(StanOpakowan& s, CzytaniePoKawalku& plik, const std::function<QByteArray()>& caly, Dialogs& dialogs) {
    NaglowekZestawieniaOpakowan naglowek;
    // What one run gathers. Each run has its own rows, sums and last price, so runs gone through
    // at the same time share nothing.
    struct Wiersze {
        std::vector<WierszZestawieniaOpakowan> wiersze;
        long long p = 0, w = 0;  // the quantities of its rows added up
        CenaPoprzednia cena;
    };
    // the rows of each run in file order, put together once their number is known
    std::vector<Wiersze> biegi;
    long long p = 0, w = 0;
    // The first callback works on the run it is given; the second takes over a finished run. The
    // head is filled in along the way and judged only after the pass.
    const bool urwany = PrzejdzRaportyWBiegach<Wiersze>(
        plik, caly, kPozycjeZestawienia, naglowek,
        [](Wiersze& bieg, const WidokRaportuOpakowan& r) {
            const WierszZestawieniaOpakowan& wiersz = bieg.wiersze.emplace_back(WierszZRaportu(r, bieg.cena));
            bieg.p += wiersz.sumy.iloscP;
            bieg.w += wiersz.sumy.iloscW;
        },
        [&](Wiersze& bieg) {
            // No lock guards p, w and biegi, so this callback depends on being called for one run
            // at a time and in file order.
            p += bieg.p;
            w += bieg.w;
            // Runs without rows are left out, so a single run that has rows still takes the short
            // way below.
            if (!bieg.wiersze.empty()) biegi.push_back(std::move(bieg));
        });
    std::vector<WierszZestawieniaOpakowan> wiersze;
    // With a single run its vector is taken over whole and no row is moved.
    if (biegi.size() == 1) wiersze = std::move(biegi.front().wiersze);
    else {
        // od[b] is the place of the first row of run b, and the last element is the number of all
        // rows. Runs of 3, 2 and 4 rows give 0, 3, 5, 9. With no runs it is just 0 and the result
        // is empty.
        std::vector<std::size_t> od(biegi.size() + 1, 0);
        for (std::size_t b = 0; b < biegi.size(); ++b) od[b + 1] = od[b] + biegi[b].wiersze.size();
        wiersze.resize(od.back());
        // Moved into place on the threads, each run's rows let go by the thread that moves them: the calling thread
        // alone took about a tenth of the opening for the rows the runs had made on other cores.
        NaWatkach(biegi.size(), 1, [&](std::size_t pierwszy, std::size_t ostatni) {
            // Run b fills only the places from od[b] up to od[b + 1]. These ranges do not overlap
            // and the vector already has its full size, so the threads write without a lock.
            for (std::size_t b = pierwszy; b < ostatni; ++b) {
                std::move(biegi[b].wiersze.begin(), biegi[b].wiersze.end(), wiersze.begin() + static_cast<std::ptrdiff_t>(od[b]));
                biegi[b].wiersze = {};
            }
        });
    }
    // When the head says there are no operations, the rows just built are dropped and the
    // statement stays empty.
    if (ZacznijZestawienie(s, naglowek, dialogs)) {
        s.zestawienie = std::move(wiersze);
        SumyZestawienia(s, p, w);
    }
    return urwany;
}

// The head of a ledger being created. BrakOperacji is 0 because a number above 0 makes
// ZacznijZestawienie report an empty ledger and show no rows.
NaglowekZestawieniaOpakowan NowyNaglowek(const PartnerOpakowan& p, const QString& dataListy) {
    NaglowekZestawieniaOpakowan n;
    n.Data = Item::Tekst(dataListy);
    n.Nazwa = Item::Tekst(p.nazwa);
    n.NazwaCd = Item::Tekst(p.nazwaCd);
    n.Nip = Item::Tekst(p.nip);
    n.Kod = Item::Tekst(p.kod);
    n.Miejscowosc = Item::Tekst(p.miejscowosc);
    n.Ulica = Item::Tekst(p.ulica);
    n.NumerDomu = Item::Tekst(p.numerDomu);
    n.NumerLokalu = Item::Tekst(p.numerLokalu);
    n.Skrot = Item::Tekst(p.skrot);
    n.BrakOperacji = Item::Liczba(0);
    return n;
}

// The ledger under its hold, read whole: a file cut inside a report is refused (error 62 naming it).
ZestawienieOpakowan CaleZestawienie(const BlokadaZapisu& blokada) {
    // Callers write the result back or number a new report from it, so a ledger read in part must
    // not get through: rewriting it would lose everything past the cut.
    OdczytZestawieniaOpakowan odczyt = CzytajZestawienieOpakowan(blokada.czytaj());
    if (odczyt.urwany) BladUrwanegoPliku(blokada.plik());
    return std::move(odczyt.zestawienie);
}

// Within the firm's folder the side and the short name alone pick the file, so s.partner has to
// stay unchanged while the state is in use.
Sciezka PlikZestawienia(const QString& katalogFirmy, const StanOpakowan& s) {
    return SciezkaZestawieniaOpakowan(katalogFirmy, s.partner.strona, s.partner.skrot);
}
QString Tymczasowy(const StanOpakowan& s) {
    return NazwaTymczasowaZestawieniaOpakowan(s.partner.strona, s.partner.skrot);
}

}  // namespace

// A text of up to kZnakow characters is kept inside the object, a longer one on the heap. A set
// dluga_ marks the long form, and tekst() then ignores the characters kept inside. The length is
// one byte, so kZnakow must fit in it.
DataWiersza::DataWiersza(QStringView tekst) {
    if (tekst.size() > kZnakow) {
        dluga_ = std::make_unique<QString>(tekst.toString());
        return;
    }
    std::copy(tekst.utf16(), tekst.utf16() + tekst.size(), znaki_);
    dlugosc_ = static_cast<std::uint8_t>(tekst.size());
}
// Written out because a unique_ptr cannot be copied: each copy gets a long text of its own.
DataWiersza::DataWiersza(const DataWiersza& d)
    : dlugosc_(d.dlugosc_), dluga_(d.dluga_ ? std::make_unique<QString>(*d.dluga_) : nullptr) {
    std::copy(std::begin(d.znaki_), std::end(d.znaki_), znaki_);
}
DataWiersza& DataWiersza::operator=(const DataWiersza& d) {
    // The copy is made first and then moved in, so a failed allocation leaves the target as it
    // was. This needs the class to have a move assignment; without one the line would call itself
    // without end.
    if (this != &d) *this = DataWiersza(d);
    return *this;
}
QString DataWiersza::tekst() const { return dluga_ ? *dluga_ : QString(reinterpret_cast<const QChar*>(znaki_), dlugosc_); }

// 3 pieces at "1,50" are worth 450 grosze. The price is kept as text and read again at each call.
std::int64_t LiniaRaportuOpakowan::wartoscP() const { return Grosze(static_cast<double>(iloscP) * Cena(cena)); }
std::int64_t LiniaRaportuOpakowan::wartoscW() const { return Grosze(static_cast<double>(iloscW) * Cena(cena)); }

void SumyOpakowan::dodaj(const LiniaRaportuOpakowan& l) { dodaj(l.iloscP, l.iloscW, Cena(l.cena), l.kaucja); }

// Each line's value becomes whole grosze before it is added, so the totals equal the sum of the
// values shown on the lines. With p = 10, w = 4 and a price of 2.5, wartoscP grows by 2500 and
// wartoscW by 1000.
void SumyOpakowan::dodaj(long long p, long long w, double cena, std::int64_t kaucjaLinii) {
    iloscP += p;
    iloscW += w;
    wartoscP += Grosze(static_cast<double>(p) * cena);
    wartoscW += Grosze(static_cast<double>(w) * cena);
    kaucja += kaucjaLinii;
}

// Side S takes the customer handed over, Z the supplier. For another side only strona is filled
// in, and OtworzOpakowania refuses such a partner.
PartnerOpakowan PartnerZPrzekazania(const AppState& stan) {
    PartnerOpakowan p;
    p.strona = stan.tryby.StronaOpakowan;
    if (p.strona == u"S") {
        const PrzekazanieKlienta& k = stan.klient;
        p.nazwa = k.NazwiskoKlienta;
        p.nazwaCd = k.ImieKlienta;
        p.nip = k.NipKlienta;
        p.skrot = k.SkrotKlienta;
        // The customer's address is one text with fixed columns: the postal code from 0, the town
        // from 23, the street from 39, the house number in the last three. A shorter address is
        // padded to 63 characters; otherwise right(3) would cut the end of whatever stands last.
        // The parts keep their padding blanks, and numerLokalu is not set for a customer.
        const QString adres = k.AdresKlienta.leftJustified(63, u' ');
        p.kod = adres.left(6);
        p.miejscowosc = adres.mid(23, 15);
        p.ulica = adres.mid(39, 15);
        p.numerDomu = adres.right(3);
    } else if (p.strona == u"Z") {
        const PrzekazanieKontrahenta& k = stan.kontrahent;
        p.nazwa = k.NazwaKontrahenta;
        p.nazwaCd = k.NazwaKontrahentaCd;
        p.nip = k.NipKontrahenta;
        p.skrot = k.SkrotKontrahenta;
        p.kod = k.KodPocztaKontrahenta;
        p.miejscowosc = k.MiejscowoscKontrahenta;
        p.ulica = k.UlicaKontrahenta;
        p.numerDomu = k.NumerDomuKontrahenta;
        p.numerLokalu = k.NumerLokaluKontrahenta;
    }
    return p;
}

QString TekstOpakowan(std::int64_t grosze) { return TekstLiczbyGroszy(grosze); }

// Gives six texts in either case, empty ones while no report is shown. The sums are made anew from
// the lines at each call, so edits and deletions need no bookkeeping.
QStringList SumyRaportuOpakowan(const StanOpakowan& s) {
    if (!s.sumyRaportu) return QStringList(6, QString());
    SumyOpakowan r;
    for (const auto& l : s.raport) r.dodaj(l);
    return {QString::number(r.iloscP), TekstOpakowan(r.wartoscP), QString::number(r.iloscW),
            TekstOpakowan(r.wartoscW), TekstOpakowan(r.wartoscP - r.wartoscW), TekstOpakowan(r.kaucja)};
}

// Cell 1, the report's number, is the one whose click loads the report in
// KliknietoZestawienieOpakowan; moving it means changing the test there.
QStringList KomorkiZestawieniaOpakowan(const WierszZestawieniaOpakowan& w, int wiersz) {
    return {QString::number(wiersz),           QString::number(w.numer),         w.data.tekst(),
            QString::number(w.sumy.iloscP),    TekstOpakowan(w.sumy.wartoscP),   QString::number(w.sumy.iloscW),
            TekstOpakowan(w.sumy.wartoscW),    TekstOpakowan(w.sumy.wartoscP - w.sumy.wartoscW),
            TekstOpakowan(w.sumy.kaucja),      QString::number(w.pozycji),
            w.rozliczono() ? QStringLiteral("Rozliczono") : QStringLiteral("NieRozliczono")};
}

// ZmienKomorkeRaportuOpakowan relies on this order: cell 4 is the quantity received, 6 the
// quantity issued, 8 the deposit. A typed deposit is shown as typed, a loaded one is formatted
// from its grosze.
QStringList KomorkiRaportuOpakowan(const LiniaRaportuOpakowan& l, int wiersz) {
    return {QString::number(wiersz), l.nazwa,         l.symbol,          l.cena,
            QString::number(l.iloscP), TekstOpakowan(l.wartoscP()), QString::number(l.iloscW),
            TekstOpakowan(l.wartoscW()), l.kaucjaTekst.isEmpty() ? TekstOpakowan(l.kaucja) : l.kaucjaTekst,
            l.jednostka, l.data};
}

std::optional<StanOpakowan> OtworzOpakowania(const QString& katalogFirmy, const PartnerOpakowan& partner,
                                             const QString& dataListy, Dialogs& dialogs) {
    if (partner.strona != u"S" && partner.strona != u"Z") {
        dialogs.Komunikat(QStringLiteral("Nie wskazano klienta ani dostawcy opakowań"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Błąd danych"));
        return std::nullopt;
    }
    // The short name becomes part of the ledger's file name, so it is checked before a path is
    // built from it.
    if (!SkrotPartneraOpakowan(partner.skrot, dialogs)) return std::nullopt;
    StanOpakowan s;
    s.partner = partner;
    const QString opis = partner.nazwa + QStringLiteral(", ") + partner.nazwaCd + QStringLiteral(", ") + partner.nip;
    s.tytul = QStringLiteral("Opakowania - rozliczenie z ") + opis;
    s.lbZestawienie = QStringLiteral("Zestawienie gospodarki opakowaniami dla firmy :") + opis;
    s.lbRaport = kNaglowekRaportu;
    // The helpers are woken now, for the pass over the reports, so that it starts with all of them; the dictionary is
    // read while they wake (what it says is told after the ledger, and a failure to read it passed on there).
    const CzuwanieWatkow czuwanie;
    const Sciezka slownik = SciezkaSlownikaOpakowan(katalogFirmy);
    const bool jestSlownik = slownik.istniejePlik();
    std::vector<WpisSlownikaOpakowan> wpisy;
    std::exception_ptr bladSlownika;
    if (jestSlownik) {
        try {
            wpisy = CzytajSlownik(slownik);
        } catch (...) {
            bladSlownika = std::current_exception();
        }
    }
    try {
        // The hold is taken before asking whether the ledger exists, so that another workstation
        // opening the same new partner does not write a second head.
        BlokadaZapisu blokada(PlikZestawienia(katalogFirmy, s));
        if (!blokada.istnieje()) {
            QByteArray naglowek;
            ZapiszRekord(naglowek, NowyNaglowek(partner, dataListy), Ksztalt::WierszNaRekord);
            blokada.dopisz(naglowek);
        } else {
            CzytaniePoKawalku czytanie = blokada.czytanie();
            const bool urwany = UstawZestawienie(s, czytanie, [&blokada] { return blokada.czytaj(); }, dialogs);
            // Raised only after the statement is set, so the whole reports before the cut stay
            // visible after the message.
            if (urwany) BladUrwanegoPliku(blokada.plik());
        }
    } catch (const Blad& b) {
        // A ledger error does not stop the opening: the message is shown and the state is still
        // returned with whatever was read.
        PokazBlad(dialogs, b, 4, BladOpakowan());
    }
    // Without a dictionary the state comes back with the ledger but with no names to choose, no
    // default unit and no date in the report's heading.
    if (!jestSlownik) {
        dialogs.Komunikat(QStringLiteral("Uzupełnij słownik opakowań"), Przyciski::OK, Ikona::Informacja,
                          QStringLiteral(" Brak słownka opakowań"));
        return s;
    }
    if (bladSlownika) std::rethrow_exception(bladSlownika);
    // Only the names are kept; WybranoOpakowanie reads the price, symbol and deposit from the file
    // when a name is chosen.
    for (const auto& w : wpisy) s.slownik << w.Nazwa.tekst();
    s.txtJednMiary = QStringLiteral("szt");
    s.lbRaport = kNaglowekRaportu + dataListy;
    return s;
}

void KliknietoZestawienieOpakowan(StanOpakowan& s, const QString& katalogFirmy, int wiersz, int kolumna,
                                  Dialogs& dialogs) {
    // The row is remembered for a click in any column, because UsunRaportOpakowan works on it;
    // only the number column goes on to load the report.
    s.wybranyWiersz = wiersz;
    if (kolumna != 1) return;
    // Rows count from 1. A row outside the statement gives 0, which the loop below matches to no
    // report, so such a click just empties the report.
    const int numer = wiersz >= 1 && wiersz <= static_cast<int>(s.zestawienie.size())
                          ? s.zestawienie[static_cast<std::size_t>(wiersz - 1)].numer
                          : 0;
    // The old report is dropped before the file is read. If the reading fails, no number is left
    // and ZapiszZmianyRaportuOpakowan refuses to save.
    s.raport.clear();
    s.numerRaportu.reset();
    s.sumyRaportu = false;
    s.lbRaport = kNaglowekRaportu;
    try {
        const Sciezka plik = PlikZestawienia(katalogFirmy, s);
        const OdczytZestawieniaOpakowan odczyt = CzytajZestawienieOpakowan(CzytajPlik(plik));
        for (const auto& r : odczyt.zestawienie.raporty) {
            // The loop does not stop at the first match: reports sharing a number all add their
            // lines.
            if (Calkowita(r.naglowek.Numer.tekst(), Zaokraglenie::OdZera) != numer || numer == 0) continue;
            for (const auto& p : r.pozycje) s.raport.push_back(LiniaZPliku(p));
            // Tested before the number is set on the next line, so the heading takes the date of
            // the first matching report.
            if (!s.numerRaportu) s.lbRaport = kNaglowekRaportu + r.naglowek.Data.tekst();
            s.numerRaportu = numer;
            s.sumyRaportu = true;
        }
        // Checked after the loop, so a report lying before the cut is loaded even though the
        // message follows.
        if (odczyt.urwany) BladUrwanegoPliku(plik);
    } catch (const Blad&) {
        dialogs.Komunikat(QStringLiteral("Błąd w rekordzie opakowania "), Przyciski::OK, Ikona::Krytyczna);
    }
}

void WybranoOpakowanie(StanOpakowan& s, const QString& katalogFirmy) {
    for (const auto& w : CzytajSlownik(katalogFirmy)) {
        // The name must match exactly, letter case included. The loop runs to the end, so of
        // several entries with one name the last wins; with no match the boxes keep their texts.
        if (w.Nazwa.tekst() != s.cmbSlownik) continue;
        s.txtSymbol = w.Symbol.tekst();
        s.txtCena = w.Cena.tekst();
        s.txtJednostkowaKaucja = w.KaucjaJednostkowa.tekst();
        s.txtJednMiary = w.JednostkaMiary.pusty() ? QStringLiteral("szt") : w.JednostkaMiary.tekst();
    }
    // The quantities go back to 0 before the recalculation, so the differences and the deposit of
    // the previous packaging do not linger.
    s.txtIloscPrzyjeta = s.txtIloscW = s.txtKaucja = QStringLiteral("0");
    PrzeliczLinieOpakowan(s);
}

void ZapiszSlownikOpakowan(StanOpakowan& s, const QString& katalogFirmy, const QString& dataListy, Dialogs& dialogs) {
    // The box still shows its prompt, so no packaging has been named.
    if (s.cmbSlownik.toUpper() == u" WYBIERZ OPAKOWANIE") {
        dialogs.Komunikat(QStringLiteral(" Nie wpisana nazwa opakowania "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Bład wprowadzenia !"));
        return;
    }
    const QString jednostka = s.txtJednMiary.isEmpty() ? QStringLiteral("szt") : s.txtJednMiary;
    try {
        BlokadaZapisu blokada(SciezkaSlownikaOpakowan(katalogFirmy));
        std::vector<WpisSlownikaOpakowan> wpisy;
        if (blokada.istnieje()) wpisy = CzytajCaleRekordy<WpisSlownikaOpakowan>(blokada);
        // Names are compared in capitals, so saving "paleta" updates an entry "Paleta" instead of
        // adding another. The stored spelling of the name stays.
        const QString klucz = s.cmbSlownik.toUpper();
        bool jest = false;
        for (const auto& w : wpisy) jest = jest || w.Nazwa.tekst().toUpper() == klucz;
        if (jest) {
            // The box is changed too, so the screen shows the price that gets stored.
            if (s.txtCena.isEmpty()) s.txtCena = QStringLiteral("1");
            for (auto& w : wpisy) {
                if (w.Nazwa.tekst().toUpper() != klucz) continue;
                w.Symbol = Item::Tekst(s.txtSymbol);
                w.Cena = Item::Tekst(s.txtCena);
                w.JednostkaMiary = Item::Tekst(jednostka);
                w.KaucjaJednostkowa = Item::Tekst(s.txtJednostkowaKaucja);
                w.Data = Item::Tekst(dataListy);
            }
            // An update rewrites the whole dictionary, while a new entry is only appended. The
            // function then ends without a message, and the list of names needs no change.
            blokada.przepisz(QString::fromUtf16(kSlownikOpakowanTymczasowy),
                             ZapiszRekordy(wpisy, Ksztalt::WierszNaRekord));
            return;
        }
        // The values go in by position, so they must follow the order of the fields in
        // WpisSlownikaOpakowan.
        WpisSlownikaOpakowan w{Item::Tekst(QStringLiteral("1")), Item::Tekst(s.cmbSlownik), Item::Tekst(s.txtSymbol),
                               Item::Tekst(s.txtCena),          Item::Tekst(jednostka),    Item::Tekst(s.txtJednostkowaKaucja),
                               Item::Tekst(dataListy)};
        QByteArray wiersz;
        ZapiszRekord(wiersz, w, Ksztalt::WierszNaRekord);
        blokada.dopisz(wiersz);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 3, BladOpakowan());
        return;
    }
    // Reached only when a new entry has been written; an update and a failure have both returned
    // before, so the list does not gain a name the file lacks.
    s.slownik << s.cmbSlownik;
    dialogs.Komunikat(QStringLiteral("Wpisane opakowanie "), Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Słownik"));
}

// With a price of "2,5", 10 received, 4 issued and a unit deposit of 2, the quantity difference is
// 6, the value difference 1500 grosze and the deposit 1200 grosze.
void PrzeliczLinieOpakowan(StanOpakowan& s) {
    if (s.txtCena.isEmpty()) s.txtCena = QStringLiteral("1");
    LiniaRaportuOpakowan l;
    l.cena = s.txtCena;
    // A quantity that cannot be read counts as 0 here, without a message; DodajLinieOpakowan is
    // the one that refuses it.
    l.iloscP = Ilosc(s.txtIloscPrzyjeta).value_or(0);
    l.iloscW = Ilosc(s.txtIloscW).value_or(0);
    s.lbRoznicaIlosci = QString::number(l.iloscP - l.iloscW);
    s.lbRoznicaWartosci = TekstOpakowan(l.wartoscP() - l.wartoscW());
    // Read more leniently than the quantities: a dot passes for the comma, and an empty or
    // unreadable deposit is 0.
    const double kaucja = LiczbaRegionalna(s.txtJednostkowaKaucja, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow).value_or(0);
    // This overwrites a deposit typed by hand, so a changed deposit must be entered after the last
    // recalculation. It is negative when more was issued than received.
    s.txtKaucja = TekstOpakowan(Grosze(static_cast<double>(l.iloscP - l.iloscW) * kaucja));
}

bool DodajLinieOpakowan(StanOpakowan& s, const QString& dataListy, Dialogs& dialogs) {
    const auto p = Ilosc(s.txtIloscPrzyjeta), w = Ilosc(s.txtIloscW);
    // An empty deposit means 0, whereas an empty quantity is refused. All three numbers are
    // checked before the state is touched.
    const auto kaucja = s.txtKaucja.trimmed().isEmpty() ? std::optional<double>(0) : LiczbaPola(s.txtKaucja);
    if (!p || !w || !kaucja) {
        KomunikatSeparatora(dialogs);
        return false;
    }
    LiniaRaportuOpakowan l;
    l.nazwa = s.cmbSlownik;
    l.symbol = s.txtSymbol;
    l.cena = s.txtCena;
    l.iloscP = *p;
    l.iloscW = *w;
    // The amount is what gets summed and saved; the text beside it is only what the cell shows.
    l.kaucja = Grosze(*kaucja);
    l.kaucjaTekst = s.txtKaucja;
    l.jednostka = s.txtJednMiary;
    l.data = dataListy;
    s.lbRoznicaIlosci = QString::number(l.iloscP - l.iloscW);
    s.lbRoznicaWartosci = TekstOpakowan(l.wartoscP() - l.wartoscW());
    s.raport.push_back(l);
    s.sumyRaportu = true;
    return true;
}

void ZmienKomorkeRaportuOpakowan(StanOpakowan& s, int wiersz, int kolumna, Dialogs& dialogs) {
    // Rows count from 1. Letting through just columns 4, 6 and 8 also guarantees that the search
    // in kPytania finds an entry, since its result is used without a test.
    if ((kolumna != 4 && kolumna != 6 && kolumna != 8) || wiersz < 1 || wiersz > static_cast<int>(s.raport.size())) return;
    LiniaRaportuOpakowan& l = s.raport[static_cast<std::size_t>(wiersz - 1)];
    static const struct {
        int kolumna;
        const char *prosba, *aktualna, *tytul;
    } kPytania[] = {
        {4, "Wpisz ilość przyjętego opakowania !", "Aktualna ilość Przyjętego opakowania = ", "Zmiana ilości przyjętej !"},
        {6, "Wpisz ilość wydanego opakowania !", "Aktualna ilość wydanego opakowania = ", "Zmiana ilości wydanej !"},
        {8, "Wpisz wartośc kaucji za opakowania !", "Aktualna wartość kaucji = ", "Zmiana wartości kaucji !"},
    };
    const auto& p = *std::find_if(std::begin(kPytania), std::end(kPytania), [&](const auto& q) { return q.kolumna == kolumna; });
    const QString komorka = KomorkiRaportuOpakowan(l, wiersz).value(kolumna);
    const auto odpowiedz = dialogs.Zapytaj(QString::fromUtf8(p.prosba) + u'\n' + QString::number(s.wybranyWiersz) +
                                               QStringLiteral(". ") + l.nazwa + u'\n' + QString::fromUtf8(p.aktualna) + komorka,
                                           QString::fromUtf8(p.tytul) + QStringLiteral(" pozycja ") + QString::number(wiersz));
    // Cancelling or an empty answer changes nothing. For the deposit a bare 0 also counts as no
    // change, while a quantity may be set to 0.
    if (!odpowiedz || odpowiedz->trimmed().isEmpty() || (kolumna == 8 && odpowiedz->trimmed() == u"0")) return;
    const auto liczba = LiczbaPola(*odpowiedz);
    if (!liczba) {
        KomunikatSeparatora(dialogs);
        return;
    }
    // Rounded the same way as in Ilosc, a half to the even number.
    if (kolumna == 4) l.iloscP = static_cast<long long>(std::nearbyint(*liczba));
    else if (kolumna == 6) l.iloscW = static_cast<long long>(std::nearbyint(*liczba));
    else {
        l.kaucja = Grosze(*liczba);
        // The text is made again from the rounded amount, so the cell shows what is summed and
        // saved and not the earlier typed text.
        l.kaucjaTekst = FormatujLiczbe(static_cast<double>(l.kaucja) / 100.0, u"####0.00");
    }
    dialogs.Komunikat(QStringLiteral(" Możesz zapisać zmiany !"), Przyciski::OK, Ikona::Wykrzyknik,
                      QStringLiteral("Zapisz zmiany !"));
}

void UsunLinieRaportuOpakowan(StanOpakowan& s, int wiersz, Dialogs& dialogs) {
    if (s.raport.empty()) {
        dialogs.Komunikat(QStringLiteral("Przeciez nie ma co usuwać!"), Przyciski::OK, Ikona::Krytyczna);
        return;
    }
    if (wiersz < 1 || wiersz > static_cast<int>(s.raport.size())) return;
    // Only the line in memory goes; the file keeps it until ZapiszZmianyRaportuOpakowan is called.
    s.raport.erase(s.raport.begin() + (wiersz - 1));
    dialogs.Komunikat(QStringLiteral(" Rekord usunięty - Zapisz zmiany w Raporcie! "), Przyciski::OK, Ikona::Wykrzyknik,
                      QStringLiteral("Zapisz zmiany!"));
}

void NowyRaportOpakowan(StanOpakowan& s) {
    s.raport.clear();
    // Without a number ZapiszZmianyRaportuOpakowan refuses, so the new lines can reach the ledger
    // only through DopiszRaportOpakowan.
    s.numerRaportu.reset();
}

bool ZapiszZmianyRaportuOpakowan(StanOpakowan& s, const QString& katalogFirmy, Dialogs& dialogs) {
    if (!s.numerRaportu) {
        dialogs.Komunikat(QStringLiteral("Nie wczytano raportu z zestawienia - wybierz jego numer w zestawieniu !"),
                          Przyciski::OK, Ikona::Krytyczna);
        return false;
    }
    try {
        BlokadaZapisu blokada(PlikZestawienia(katalogFirmy, s));
        // Read afresh under the hold, so reports added by others since the opening are kept in the
        // rewrite.
        ZestawienieOpakowan z = CaleZestawienie(blokada);
        auto r = std::find_if(z.raporty.begin(), z.raporty.end(), [&](const RaportOpakowan& x) {
            return Calkowita(x.naglowek.Numer.tekst(), Zaokraglenie::OdZera) == *s.numerRaportu;
        });
        if (r == z.raporty.end()) {
            dialogs.Komunikat(QStringLiteral("W zestawieniu nie ma już raportu nr %1 - zmiany nie zostały zapisane !")
                                  .arg(*s.numerRaportu),
                              Przyciski::OK, Ikona::Krytyczna);
            return false;
        }
        // The count in the head must agree with the lines put in below.
        r->naglowek.Liczba = Item::Liczba(static_cast<long long>(s.raport.size()));
        r->pozycje.clear();
        int lp = 0;
        // Lines are numbered from 1 again, so a deleted one leaves no gap. Equal quantities settle
        // a line: 5 received and 5 issued give Rozliczono, 5 and 3 NieRozliczono.
        for (const auto& l : s.raport)
            r->pozycje.push_back(PozycjaZLinii(l, ++lp, l.iloscP == l.iloscW ? QStringLiteral("Rozliczono")
                                                                             : QStringLiteral("NieRozliczono")));
        blokada.przepisz(Tymczasowy(s), ZapiszZestawienieOpakowan(z));
        // Comes after the write, so a failed save leaves the old rows on the screen.
        UstawZestawienie(s, z, dialogs);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 3, BladOpakowan());
        return false;
    }
    s.sumyRaportu = true;
    dialogs.Komunikat(QStringLiteral("Zmiany wprowadzone "), Przyciski::OK, Ikona::Informacja, QStringLiteral(" Ok"));
    return true;
}

bool DopiszRaportOpakowan(StanOpakowan& s, const QString& katalogFirmy, const QString& dataListy, Dialogs& dialogs) {
    try {
        BlokadaZapisu blokada(PlikZestawienia(katalogFirmy, s));
        ZestawienieOpakowan z = CaleZestawienie(blokada);
        RaportOpakowan r;
        // numbered under the hold, so that a report another workstation appended meanwhile keeps its number
        r.naglowek.Numer = Item::Liczba(static_cast<long long>(z.raporty.size()) + 1);
        r.naglowek.Data = Item::Tekst(dataListy);
        r.naglowek.Liczba = Item::Liczba(static_cast<long long>(s.raport.size()));
        r.naglowek.Status = Item::Tekst(QStringLiteral("NieRozlicz"));
        int lp = 0;
        // Lines of an appended report are written as NieRozliczono whatever their quantities; the
        // comparison is made only when changes to a report are saved.
        for (const auto& l : s.raport) r.pozycje.push_back(PozycjaZLinii(l, ++lp, QStringLiteral("NieRozliczono")));
        // Only the new report's bytes are added at the end. The copy in memory gets it afterwards,
        // so the rows are rebuilt only once the file has it.
        blokada.dopisz(ZapiszRaportOpakowan(r));
        z.raporty.push_back(std::move(r));
        UstawZestawienie(s, z, dialogs);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, BladOpakowan());
        return false;
    }
    return true;
}

bool UsunRaportOpakowan(StanOpakowan& s, const QString& katalogFirmy, Dialogs& dialogs) {
    // With no row selected nothing happens and no message is shown.
    if (s.wybranyWiersz < 1 || s.wybranyWiersz > static_cast<int>(s.zestawienie.size())) return false;
    const int numer = s.zestawienie[static_cast<std::size_t>(s.wybranyWiersz - 1)].numer;
    try {
        BlokadaZapisu blokada(PlikZestawienia(katalogFirmy, s));
        ZestawienieOpakowan z = CaleZestawienie(blokada);
        std::erase_if(z.raporty, [&](const RaportOpakowan& r) { return Calkowita(r.naglowek.Numer.tekst(), Zaokraglenie::OdZera) == numer; });
        long long k = 0;
        // The counter grows for each report left, while only a number that differs is replaced.
        // Deleting 2 from 1, 2, 3, 4 leaves 1, 3, 4, which become 1, 2, 3.
        for (auto& r : z.raporty)
            if (r.naglowek.Numer.tekst() != QString::number(++k)) r.naglowek.Numer = Item::Liczba(k);
        blokada.przepisz(Tymczasowy(s), ZapiszZestawienieOpakowan(z));
        // The next report has moved into this row, so without the reset a repeated call would
        // delete that one as well. After a failed write the selection stays.
        s.wybranyWiersz = 0;
        UstawZestawienie(s, z, dialogs);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 2, BladOpakowan());
        return false;
    }
    return true;
}
