#include "core/jpk/ewidencja_v7m.h"

#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/ksiega_miesieczna.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// The entries are read through the bytes of their fields (`surowe`, `wartosc`) and, where a row keeps a field or a
// rare form needs its text, its item (`item`): BajtyWpisuKsiegi over an entry made whole, PolaWpisuKsiegi over the
// fields a pass over chosen fields found.

// An amount field of the book as a number: blank is 0, a decimal point is read as the comma. A field that is
// no number fails with error 13 naming the entry and the field.
template <class Wpis>
double Kwota(const Wpis& w, int pole) {
    // Most amounts of an entry are the usual zero, told by their bytes as they stand.
    if (KwotaZerowa(w.surowe(pole))) return 0;
    const QByteArrayView v = w.wartosc(pole).trimmed();
    if (v.isEmpty()) return 0;
    // An amount of the plain form has its one value for every reader.
    if (const std::optional<double> prosta = KwotaProstaZBajtow(v)) return *prosta;
    // A short amount is read from a copy on the stack, a longer one from a copy on the heap.
    char naStosie[64];
    QByteArray naStercie;
    char* b = naStosie;
    if (v.size() > qsizetype(sizeof naStosie)) {
        naStercie.resize(v.size());
        b = naStercie.data();
    }
    for (qsizetype i = 0; i < v.size(); ++i) b[i] = v[i] == '.' ? ',' : v[i];
    try {
        return LiczbaRegionalna(QByteArrayView(b, v.size()));
    } catch (const Blad&) {
        throw Blad(NumerBledu::NiezgodnoscTypu,
                   QStringLiteral("Wpis nr %1, pole %2 nie jest kwotą: \"%3\"")
                       .arg(w.item(1).tekst())
                       .arg(pole)
                       .arg(w.item(pole).tekst()));
    }
}

// The entry's amount fields read once, strictly: kwoty[n] is field n.
template <class Wpis>
std::array<double, 45> CzytajPola(const Wpis& w) {
    std::array<double, 45> p{};
    for (int n = 7; n <= 13; ++n) p[static_cast<std::size_t>(n)] = Kwota(w, n);
    for (int n = 18; n <= 29; ++n) p[static_cast<std::size_t>(n)] = Kwota(w, n);
    return p;
}

// A day of the period as a date; a day that the month does not have falls on the month's last day. The days of
// the month are counted from the month and year, not from a date made first.
QDate DzienOkresu(int rok, int miesiac, int dzien) {
    if (!QDate::isValid(rok, miesiac, 1)) return {};
    if (dzien < 1) return QDate(rok, miesiac, 1);
    static constexpr int kDni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int dni = miesiac == 2 && QDate::isLeapYear(rok) ? 29 : kDni[miesiac - 1];
    return QDate(rok, miesiac, std::min(dzien, dni));
}

template <class Wpis>
int LiczbaDnia(const Wpis& w) {
    // The usual day of two digits is read off its bytes.
    const QByteArrayView b = w.wartosc(2);
    if (b.size() == 2)
        if (const std::optional<int> d = LiczbaZCyfr(b, 2, 2)) return *d;
    return LiczbaCalkowita(QStringView(w.item(2).tekst()).trimmed().left(2)).value_or(0);
}

// The document date of field 14 ("dd-mm-yyyy"), with its year and month; null when it is no real date or lies
// outside the dates the register's schema takes (2006-01-01 to 2030-01-01).
struct DzienDokumentu {
    QDate data;
    int rok = 0, miesiac = 0;
};
template <class Wpis>
DzienDokumentu DataDokumentu(const Wpis& w) {
    static const QDate najwczesniej(2006, 1, 1), najpozniej(2030, 1, 1);
    const auto wZakresie = [](int rok, int miesiac, int dzien) {
        const QDate d(rok, miesiac, dzien);
        return d.isValid() && d >= najwczesniej && d <= najpozniej ? DzienDokumentu{d, rok, miesiac} : DzienDokumentu{};
    };
    // The usual date of ASCII digits is read off its bytes.
    const QByteArrayView b = w.wartosc(14);
    if (b.size() == 10 && b[2] == '-' && b[5] == '-') {
        const std::optional<int> dzien = LiczbaZCyfr(b.first(2), 2, 2), miesiac = LiczbaZCyfr(b.sliced(3, 2), 2, 2),
                                 rok = LiczbaZCyfr(b.sliced(6, 4), 4, 4);
        if (dzien && miesiac && rok) return wZakresie(*rok, *miesiac, *dzien);
    }
    const QString t = w.item(14).tekst().trimmed();
    if (t.size() != 10 || t[2] != u'-' || t[5] != u'-') return {};
    return wZakresie(LiczbaCalkowita(t.mid(6, 4)).value_or(0), LiczbaCalkowita(t.mid(3, 2)).value_or(0), LiczbaCalkowita(t.left(2)).value_or(0));
}

// A stored text decoded into a buffer on the stack (one on the heap for a long one), to be looked at through
// views without making a text of it.
class TekstNaStosie {
public:
    explicit TekstNaStosie(QByteArrayView bajty) {
        QChar* w = reinterpret_cast<QChar*>(naStosie_);
        if (bajty.size() > qsizetype(std::size(naStosie_))) {
            naStercie_.resize(bajty.size());
            w = naStercie_.data();
        }
        ZWindows1250Do(bajty, w);
        widok_ = QStringView(w, bajty.size());
    }
    TekstNaStosie(const TekstNaStosie&) = delete;
    TekstNaStosie& operator=(const TekstNaStosie&) = delete;
    QStringView widok() const { return widok_; }

private:
    char16_t naStosie_[192];  // left unset: only the characters decoded into it are seen
    QString naStercie_;
    QStringView widok_;
};

// The party's tax number: "brak" when the book has none, else cleaned of blanks and dashes as OczyscNip cleans it.
QString NrPodmiotu(QByteArrayView pole) {
    const TekstNaStosie nip(pole);
    const QStringView n = nip.widok();
    if (n.trimmed().isEmpty() || n.trimmed() == u"0") return QStringLiteral("brak");
    char16_t bez[192];
    qsizetype dl = 0;
    for (const QChar c : n)
        if (c != u' ' && c != u'-' && dl < qsizetype(std::size(bez))) bez[dl++] = c.unicode();
    const QStringView czysty = QStringView(bez, std::min<qsizetype>(dl, 15)).trimmed();
    return czysty.isEmpty() ? QStringLiteral("brak") : czysty.toString();
}

// The parts of the JPK markers the registers use, as ZnacznikiJPK::Rozpakuj cuts them (trimmed), seen in the
// stored field without making a text of every part.
struct KodyZnacznikow {
    TekstNaStosie pole;
    QStringView KodKrajuNip, TypDokumentu, KodGrupyTowarowej, Procedura;
    // Only the first 44 characters hold the parts used here.
    explicit KodyZnacznikow(QByteArrayView znaczniki)
        : pole(znaczniki.first(std::min<qsizetype>(znaczniki.size(), 44))), KodKrajuNip(Czesc(11, 12)), TypDokumentu(Czesc(15, 20)),
          KodGrupyTowarowej(Czesc(29, 30)), Procedura(Czesc(31, 44)) {}

private:
    // Characters `od` (from 1) to `do_`, trimmed (the blanks that pad a short field are trimmed off anyway).
    QStringView Czesc(int od, int do_) const { return pole.widok().mid(od - 1, do_ - od + 1).trimmed(); }
};

// The country code of the party's NIP: two capital letters, or nothing.
QString KodKraju(const KodyZnacznikow& z) {
    const QStringView k = z.KodKrajuNip;
    if (k.size() != 2) return {};
    for (QChar c : k)
        if (c < u'A' || c > u'Z') return {};
    if (k == u"PL") return QStringLiteral("PL");  // the usual one, without a text of its own
    return k.toString();
}

// The code in capitals equals `wzor`, a code of ASCII capitals.
bool WielkimiRowny(QStringView kod, QStringView wzor) {
    if (kod.size() != wzor.size()) return false;
    for (qsizetype i = 0; i < kod.size(); ++i)
        if (kod[i].toUpper() != wzor[i]) return false;
    return true;
}

// A code as a text made once: the static texts of the tables are shared, not copied.
QString Staly(QStringView t) { return QString::fromRawData(t.data(), t.size()); }

QString TypSprzedazy(QStringView kod) {
    const QStringView k = kod.trimmed();
    for (QStringView t : {QStringView(u"RO"), QStringView(u"WEW"), QStringView(u"FP")})
        if (WielkimiRowny(k, t)) return Staly(t);
    return {};
}

QString DokumentZakupu(QStringView kod) {
    const QStringView k = kod.trimmed();
    for (QStringView t : {QStringView(u"VRR"), QStringView(u"VAT_RR"), QStringView(u"VAT RR")})
        if (WielkimiRowny(k, t)) return QStringLiteral("VAT_RR");
    for (QStringView t : {QStringView(u"WEW"), QStringView(u"MK")})
        if (WielkimiRowny(k, t)) return Staly(t);
    return {};
}

int KodGTU(QStringView kod) {
    const std::optional<int> n = LiczbaCalkowita(kod);
    return n && *n >= 1 && *n <= 13 ? *n : 0;
}

struct Procedura {
    QStringView kod, element;
};
// Every spelling of a procedure the markers hold, by its element.
constexpr Procedura kProcedury[] = {
    {u"SW", u"SW"},
    {u"EE", u"EE"},
    {u"TP", u"TP"},
    {u"TTWNT", u"TT_WNT"},
    {u"TT_WNT", u"TT_WNT"},
    {u"TTD", u"TT_D"},
    {u"TT_D", u"TT_D"},
    {u"MRT", u"MR_T"},
    {u"MR_T", u"MR_T"},
    {u"MRUZ", u"MR_UZ"},
    {u"MRT_UZ", u"MR_UZ"},
    {u"MR_UZ", u"MR_UZ"},
    {u"I42", u"I_42"},
    {u"I_42", u"I_42"},
    {u"I63", u"I_63"},
    {u"I_63", u"I_63"},
    {u"BSPV", u"B_SPV"},
    {u"B_SPV", u"B_SPV"},
    {u"DOSTAWABSPV", u"B_SPV_DOSTAWA"},
    {u"B_SPV_DOSTAWA", u"B_SPV_DOSTAWA"},
    {u"PROWIZJABMPV", u"B_MPV_PROWIZJA"},
    {u"B_MPV_PROWIZJA", u"B_MPV_PROWIZJA"},
    {u"MPP", u"MPP"},
};

QString Element(QStringView kod) {
    const QStringView k = kod.trimmed();
    for (const Procedura& p : kProcedury)
        if (k == p.kod) return Staly(p.element);
    return {};
}

bool KorektaPodstawy(QStringView kod) {
    const QStringView k = kod.trimmed();
    return k == u"KorektaPodstaw" || k == u"KorektaPodstawy" || k == u"KorektaPodstawyOpodt";
}

// The head every row shares: the party, the document and its two dates (issue and sale, or purchase and
// receipt: the document's month with the book's day).
struct GlowaWiersza {
    QString kraj, nr;
    Item nazwa, dowod;
    QDate wystawienia, zdarzenia;
};

template <class Wpis>
GlowaWiersza Glowa(const Wpis& w, const KodyZnacznikow& z, int rok, int miesiac) {
    GlowaWiersza g;
    g.kraj = KodKraju(z);
    g.nr = NrPodmiotu(w.wartosc(17));
    g.nazwa = w.item(4);
    g.dowod = w.item(3);
    const int dzien = LiczbaDnia(w);
    const QDate wpisu = DzienOkresu(rok, miesiac, dzien);
    const DzienDokumentu dokumentu = DataDokumentu(w);
    g.wystawienia = dokumentu.data.isValid() ? dokumentu.data : wpisu;
    g.zdarzenia = dokumentu.data.isValid() ? DzienOkresu(dokumentu.rok, dokumentu.miesiac, dzien) : wpisu;
    return g;
}

template <class Wpis>
WierszSprzedazyV7M WierszSprzedazy(const Wpis& w, const UdzialWpisuVAT7& u, int rok, int miesiac) {
    const KodyZnacznikow z(w.wartosc(16));
    const GlowaWiersza g = Glowa(w, z, rok, miesiac);
    WierszSprzedazyV7M r{g.kraj, g.nr, g.nazwa, g.dowod, g.wystawienia, g.zdarzenia};
    r.TypDokumentu = TypSprzedazy(z.TypDokumentu);
    r.GTU = KodGTU(z.KodGrupyTowarowej);
    r.Procedura = Element(z.Procedura);
    r.KorektaPodstawyOpodt = KorektaPodstawy(z.Procedura);
    r.K_10 = u.P10;
    r.K_13 = u.P13;
    r.K_15 = u.P15;
    r.K_16 = u.P16;
    r.K_17 = u.P17;
    r.K_18 = u.P18;
    r.K_19 = u.P19;
    r.K_20 = u.P20;
    r.K_21 = u.P21;
    return r;
}

}  // namespace

QString ElementProcedury(const QString& kod) { return Element(kod); }
bool KodKorektyPodstawy(const QString& kod) { return KorektaPodstawy(kod); }
QString TypDokumentuSprzedazy(const QString& kod) { return TypSprzedazy(kod); }
QString DokumentZakupuV7M(const QString& kod) { return DokumentZakupu(kod); }

BudowaEwidencjiV7M::BudowaEwidencjiV7M(const UlamkiVAT7& ulamki, const QString& rok, const QString& mm)
    : ulamki_(ulamki), rok_(LiczbaCalkowita(rok).value_or(0)), miesiac_(LiczbaCalkowita(mm).value_or(0)) {}

namespace {
// The entry as the declaration's split takes it.
const WpisKsiegi& WpisPodzialu(const BajtyWpisuKsiegi& w) { return w.w; }
const PolaWpisuKsiegi& WpisPodzialu(const PolaWpisuKsiegi& w) { return w; }

// What one entry gives the registers, added to `e`: error 13 as ZbudujEwidencjeV7M fails.
template <class Wpis>
void DodajWpis(EwidencjaV7M& e, const Wpis& w, const UlamkiVAT7& ulamki, int r, int m) {
    const std::array<double, 45> p = CzytajPola(w);
    // The declaration's own rule decides what every amount of the entry gives.
    const UdzialWpisuVAT7 u = PodzielKwotyVAT7(WpisPodzialu(w), p, ulamki);
    if (u.pominiety) return;
    // The kinds and the storno mark are ASCII: compared on their stored bytes.
    const bool taxFree = w.wartosc(6) == "KorTAXFREE";
    if ((taxFree ? p[22] : p[7]) != 0 || p[8] != 0) {
        // A storno entry cancels a sale in the book; the register leaves both out.
        if (w.wartosc(3).startsWith("Storno")) return;
        WierszSprzedazyV7M wiersz = WierszSprzedazy(w, u, r, m);
        const std::int64_t vat = wiersz.K_16 + wiersz.K_18 + wiersz.K_20;
        (wiersz.FP() ? e.VatFP : e.PodatekNalezny) += vat;
        e.NettoSprzedazy += wiersz.K_15 + wiersz.K_17 + wiersz.K_19;
        e.sprzedaz.push_back(std::move(wiersz));
        return;
    }
    if (taxFree) return;

    const KodyZnacznikow z(w.wartosc(16));
    WierszZakupuV7M wiersz;
    // The input VAT comes in half grosze (the car rule halves a rounded VAT); each row rounds its own.
    wiersz.K_40 = u.P40;
    wiersz.K_41 = GroszeKwoty(static_cast<double>(u.P41Polgrosze) / 200);
    wiersz.K_42 = u.P42;
    wiersz.K_43 = GroszeKwoty(static_cast<double>(u.P43Polgrosze) / 200);

    const GlowaWiersza g = Glowa(w, z, r, m);
    wiersz.KodKrajuNadaniaTIN = g.kraj;
    wiersz.NrDostawcy = g.nr;
    wiersz.NazwaDostawcy = g.nazwa;
    wiersz.DowodZakupu = g.dowod;
    wiersz.DataZakupu = g.wystawienia;
    wiersz.DataWplywu = g.zdarzenia;
    wiersz.DokumentZakupu = DokumentZakupu(z.TypDokumentu);
    wiersz.IMP = z.TypDokumentu == u"IMP";
    e.PodatekNaliczony += wiersz.K_41 + wiersz.K_43;
    e.zakupy.push_back(std::move(wiersz));
}
}  // namespace

void BudowaEwidencjiV7M::dodaj(const WpisKsiegi& w) { DodajWpis(e_, BajtyWpisuKsiegi{w}, ulamki_, rok_, miesiac_); }

EwidencjaV7M ZbudujEwidencjeV7M(const std::vector<WpisKsiegi>& wpisy, const UlamkiVAT7& ulamki, const QString& rok,
                                const QString& mm) {
    BudowaEwidencjiV7M budowa(ulamki, rok, mm);
    for (const WpisKsiegi& w : wpisy) budowa.dodaj(w);
    return budowa.zabierz();
}

namespace {
// What the entries of one run of the month gave: the first field error kept, and every entry after it passed over
// (reading goes on, so that a cut book is still told).
struct BiegEwidencjiV7M {
    EwidencjaV7M ewidencja;
    std::optional<Blad> blad;
};
}  // namespace

OdczytEwidencjiV7M CzytajEwidencjeV7M(QByteArray bajty, int liczbaPol, const UlamkiVAT7& ulamki, const QString& rok,
                                      const QString& mm) {
    // The fields the registers read: the day, the document, the party, the kind, the amounts 7 to 13 and 18 to 29,
    // the document date, the markers, the NIP, the car mark and the cost qualification.
    static constexpr int pola[] = {2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 16, 17, 18,
                                   19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 33, 36};
    const int r = LiczbaCalkowita(rok).value_or(0), m = LiczbaCalkowita(mm).value_or(0);
    OdczytEwidencjiV7M wynik;
    EwidencjaV7M& e = wynik.ewidencja;
    // A long month is read in runs of its bytes on a few threads, each run from a copy of its own (the rows keep
    // items of their entries, counted on that run's thread alone); the runs are taken up in the month's order.
    CzytnikPozycji czytnik(std::move(bajty));
    std::vector<EwidencjaV7M> biegi;
    wynik.przerwanie = PrzejdzPolaKsiegiWBiegach<BiegEwidencjiV7M>(
        czytnik, liczbaPol, pola, kBajtowBieguKsiegi,
        [&](BiegEwidencjiV7M& b, qsizetype, const PolaWpisuKsiegi& w) {
            if (b.blad) return;
            try {
                DodajWpis(b.ewidencja, w, ulamki, r, m);
            } catch (const Blad& x) {
                b.blad = x;
            }
        },
        [&](BiegEwidencjiV7M& b) {
            // After the first field error no entry is built; the runs after it only tell where reading stops.
            if (wynik.blad) return;
            wynik.blad = std::move(b.blad);
            biegi.push_back(std::move(b.ewidencja));
        },
        BajtyBiegow::Kopia);
    std::size_t sprzedazy = 0, zakupow = 0;
    for (const EwidencjaV7M& z : biegi) {
        sprzedazy += z.sprzedaz.size();
        zakupow += z.zakupy.size();
    }
    e.sprzedaz.reserve(sprzedazy);
    e.zakupy.reserve(zakupow);
    for (EwidencjaV7M& z : biegi) {
        std::move(z.sprzedaz.begin(), z.sprzedaz.end(), std::back_inserter(e.sprzedaz));
        std::move(z.zakupy.begin(), z.zakupy.end(), std::back_inserter(e.zakupy));
        e.PodatekNalezny += z.PodatekNalezny;
        e.PodatekNaliczony += z.PodatekNaliczony;
        e.VatFP += z.VatFP;
        e.NettoSprzedazy += z.NettoSprzedazy;
    }
    return wynik;
}
