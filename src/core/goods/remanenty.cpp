#include "core/goods/remanenty.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/kolejnosc_tekstow.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/formats/biegi_rekordow.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"

#include <QDir>
#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace {

namespace Z = ZawartoscRemanentow;

const QString kTytulBledu = QStringLiteral(" Bład !!");
const QString kTytulRemanentu = QStringLiteral("Przepływy towaru ");

const QStringList& NaglowkiRemanentu() {
    static const QStringList n = {QStringLiteral("NrKol"),       QStringLiteral("Nazwa towaru            "),
                                  QStringLiteral("Cena nettoZak"), QStringLiteral("Ilość szt  "),
                                  QStringLiteral("Wartość Rem"), QStringLiteral("DataZakupu"),
                                  QStringLiteral(" Firma    "),   QStringLiteral("Grupa ")};
    return n;
}

// The error of a quantity or price that is no number, naming its file.
[[noreturn]] void BladLiczby(const WidokPozycji& pole, const QString& plik) {
    throw Blad(NumerBledu::NiezgodnoscTypu,
               OpisBledu(NumerBledu::NiezgodnoscTypu) + QStringLiteral(": \"") + pole.tekst() + u'"', plik);
}

// The texts of stored values that repeat from line to line (prices, dates, groups, suppliers), each made once;
// the keys are the values' bytes in the file read, which must outlive the object.
class TekstyPowtarzane {
public:
    QString operator()(const Item& pole) { return (*this)(pole.wartoscBajty()); }
    QString operator()(QByteArrayView b) {
        const std::string_view klucz(b.data(), static_cast<std::size_t>(b.size()));
        auto it = teksty_.find(klucz);
        if (it == teksty_.end()) it = teksty_.emplace(klucz, ZWindows1250(b)).first;
        return it->second;
    }

private:
    std::unordered_map<std::string_view, QString> teksty_;
};

WzorBledu BladRemanentow() {
    WzorBledu w;
    w.wLinii.clear();
    w.dopisek = WzorBledu::Dopisek::OpisIPlik;
    w.ikona = Ikona::Krytyczna;
    w.tytul = kTytulRemanentu;
    return w;
}

}  // namespace

// ---- the window state

WierszeRemanentow WierszeRemanentow::ZeZrodla(std::shared_ptr<const Zrodlo> zrodlo, std::size_t liczba) {
    WierszeRemanentow w;
    w.wiersze_.resize(liczba);
    if (liczba) w.zrodlo_ = std::move(zrodlo);
    return w;
}

const QStringList& WierszeRemanentow::zrob(std::size_t i) const { return wiersze_[i] = zrodlo_->wiersz(i); }

std::vector<QStringList>& WierszeRemanentow::wektor() {
    if (zrodlo_) {
        for (std::size_t i = 0; i < wiersze_.size(); ++i)
            if (wiersze_[i].isEmpty()) wiersze_[i] = zrodlo_->wiersz(i);
        zrodlo_.reset();
    }
    return wiersze_;
}

bool operator==(const WierszeRemanentow& a, const WierszeRemanentow& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

void OknoRemanentow::ustawKolumny(int n) {
    while (naglowki.size() > n) naglowki.removeLast();
    while (naglowki.size() < n) naglowki.append(QString());
    for (QStringList& w : wiersze) {
        while (w.size() > n) w.removeLast();
        while (w.size() < n) w.append(QString());
    }
}

void OknoRemanentow::oczysc(int kolumny) {
    wiersze.clear();
    ustawKolumny(kolumny);
}

void OknoRemanentow::dodajWiersz(const QStringList& komorki) {
    QStringList& w = wiersze.emplace_back();
    w.reserve(naglowki.size());
    w.append(QString::number(wiersze.size()));
    for (qsizetype k = 0; k < komorki.size() && w.size() < naglowki.size(); ++k) w.append(komorki[k]);
    while (w.size() < naglowki.size()) w.append(QString());
}

void OknoRemanentow::sortujPoNazwie() {
    std::stable_sort(wiersze.begin(), wiersze.end(), [](const QStringList& a, const QStringList& b) {
        return QStringView(a.value(1)).compare(QStringView(b.value(1)), Qt::CaseSensitive) < 0;
    });
}

// ---- dates and the day walk

std::optional<QDate> DzienZPola(const QString& tekst) {
    if (tekst.size() != 10 || tekst[2] != u'-' || tekst[5] != u'-') return std::nullopt;
    const std::optional<int> d = LiczbaZCyfr(QStringView(tekst).left(2), 2, 2);
    const std::optional<int> m = LiczbaZCyfr(QStringView(tekst).mid(3, 2), 2, 2);
    const std::optional<int> r = LiczbaZCyfr(QStringView(tekst).right(4), 4, 4);
    if (!d || !m || !r) return std::nullopt;
    const QDate dzien(*r, *m, *d);
    if (!dzien.isValid()) return std::nullopt;
    return dzien;
}

std::optional<QDate> DzienZPolaZKomunikatem(const QString& tekst, Dialogs& dialogs) {
    const std::optional<QDate> d = DzienZPola(tekst);
    if (!d)
        dialogs.Komunikat(QStringLiteral("Niepoprawna data \"") + tekst +
                              QStringLiteral("\" - wpisz datę w postaci dd-mm-rrrr (np. 05-03-2024) !"),
                          Przyciski::OK, Ikona::Krytyczna, kTytulBledu);
    return d;
}

std::optional<std::pair<QDate, QDate>> OkresZPol(const QString& txtDataOd, const QString& txtDataKoncowa, Dialogs& dialogs) {
    const std::optional<QDate> od = DzienZPolaZKomunikatem(txtDataOd, dialogs);
    if (!od) return std::nullopt;
    const std::optional<QDate> do_ = DzienZPolaZKomunikatem(txtDataKoncowa, dialogs);
    if (!do_) return std::nullopt;
    if (*od > *do_) {
        dialogs.Komunikat(QStringLiteral("Data początkowa ") + txtDataOd + QStringLiteral(" jest późniejsza od daty końcowej ") +
                              txtDataKoncowa + QStringLiteral(" !"),
                          Przyciski::OK, Ikona::Krytyczna, kTytulBledu);
        return std::nullopt;
    }
    return std::pair{*od, *do_};
}

void DzienPoDniu(const QDate& od, const QDate& do_, const std::function<void(const QDate&)>& dzien) {
    for (QDate d = od; d <= do_; d = d.addDays(1)) dzien(d);
}

std::vector<std::pair<int, int>> MiesiaceOkresu(const QDate& od, const QDate& do_) {
    std::vector<std::pair<int, int>> m;
    for (int r = od.year(), k = od.month(); r < do_.year() || (r == do_.year() && k <= do_.month());) {
        m.emplace_back(r, k);
        if (++k > 12) {
            k = 1;
            ++r;
        }
    }
    return m;
}

QString TekstDnia(const QDate& dzien) { return dzien.toString(QStringLiteral("dd-MM-yyyy")); }

IloscDokladna IloscPozycji(const WidokPozycji& pole, const QString& plik) {
    const QByteArrayView bajty = pole.wartoscBajty();
    if (bajty.isEmpty()) return {};
    const std::optional<IloscDokladna> q = IloscDokladna::ZTekstu(bajty);
    if (!q) BladLiczby(pole, plik);
    return *q;
}

double CenaPozycji(const WidokPozycji& pole, const QString& plik) {
    const QByteArrayView bajty = pole.wartoscBajty();
    if (bajty.isEmpty()) return 0;
    // A plain decimal is read straight from its bytes; anything else through the text reader.
    if (const std::optional<IloscDokladna> q = IloscDokladna::ZTekstu(bajty)) return q->liczba();
    if (!JestLiczbaDziesietna(pole.tekst())) BladLiczby(pole, plik);
    return LiczbaDokumentu(pole, Pusty::Zero);
}

QString TekstWartosciRemanentu(std::int64_t grosze) {
    return TekstLiczbyPojedynczej(static_cast<float>(static_cast<double>(grosze) / 100.0));
}

// ---- the window load, the file list and the showing of a stocktaking

void ZaladujOknoRemanentow(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs) {
    const QString& dataListy = stan.data.DataListy;
    okno.txtDataKoncowa = dataListy;
    okno.txtDataOd = QStringLiteral("01-01-") + dataListy.right(4);
    okno.DataRemanentu = dataListy;
    okno.RodzajZawartosci = Z::Przeplywy;
    okno.naglowki = NaglowkiRemanentu();
    okno.wiersze.clear();
    okno.cmdDrukuj = QStringLiteral("&Drukuj zawartośc siatki");
    PokazRemanent(stan, okno, dialogs);
    okno.Label5 = QStringLiteral("Remanent na dzien ") + dataListy;
}

QStringList ListaRemanentowRoku(const AppState& stan) {
    const Sciezka folder = ZnajdzSciezke(KatalogFirmy(stan), u"Remanenty");
    const QString rok = stan.data.DataListy.right(4);
    QStringList l;
    for (const QString& p : QDir(folder.pelna()).entryList(QDir::Files, QDir::Name)) {
        if (p.size() != 16 || !p.startsWith(u"Re", Qt::CaseInsensitive) || !p.endsWith(u".REM", Qt::CaseInsensitive)) continue;
        const std::optional<QDate> d = DzienZPola(p.mid(2, 10));
        if (d && QString::number(d->year()) == rok) l << p;
    }
    return l;
}

bool WybierzPlikRemanentu(OknoRemanentow& okno, const QString& plik) {
    if (plik.size() < 12 || !DzienZPola(plik.mid(2, 10))) return false;
    okno.txtDataOd = plik.mid(2, 10);
    return true;
}

void PokazRemanent(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs) {
    okno.oczysc(8);
    const std::optional<QDate> dzien = DzienZPolaZKomunikatem(okno.DataRemanentu, dialogs);
    if (!dzien) return;
    const QString katalog = KatalogFirmy(stan);
    if (!ZnajdzSciezke(katalog, u"Remanenty").istniejeFolder()) {
        ZnajdzFolderTworzac(katalog, u"Remanenty");
        return;
    }
    const Sciezka plik = SciezkaRemanentu(katalog, TekstDnia(*dzien));
    if (!plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral("Brak zbioru remanentu na dzień ") + TekstDnia(*dzien), Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral(" Brak remanentu !"));
        return;
    }
    const bool zWartoscia = okno.RodzajZawartosci == Z::Przeplywy || okno.RodzajZawartosci == Z::Sprzedaz ||
                            okno.RodzajZawartosci == Z::Remanent;
    SumaKwot suma;
    try {
        OdczytRekordow<Remanent> odczyt = CzytajRekordy<Remanent>(CzytajPlik(plik), RekordUrwany::Odrzuc);
        okno.wiersze.reserve(odczyt.rekordy.size());
        TekstyPowtarzane tekst;
        for (const Remanent& r : odczyt.rekordy) {
            const IloscDokladna q = IloscPozycji(r.Ilosc, plik.pelna());
            const std::int64_t wartosc = GroszeKwoty(q.liczba() * CenaPozycji(r.CenaNettoZakupu, plik.pelna()));
            suma.dodajGrosze(wartosc);
            okno.dodajWiersz({r.Nazwa.tekst(), tekst(r.CenaNettoZakupu), q.zPrzecinkiem(),
                              zWartoscia ? TekstWartosciRemanentu(wartosc) : QString(), tekst(r.DataZakupu),
                              tekst(r.Dostawca), tekst(r.Grupa)});
        }
        if (odczyt.urwany) PokazUrwaneZbiory(dialogs, {plik.pelna()});
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 0, BladRemanentow());
        return;
    }
    okno.sortujPoNazwie();
    okno.wartoscGroszy = suma.grosze();
    okno.lbwartosc = TekstWartosciRemanentu(suma.grosze());
}

void WybierzRemanent(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs) {
    okno.oczysc(8);
    for (int k = 4; k < 8; ++k)
        okno.naglowki[k] = QStringList{QStringLiteral(" Wartość "), QStringLiteral("DataZakupu"), QStringLiteral("Firma  "),
                                       QStringLiteral("Grupa ")}[k - 4];
    okno.RodzajZawartosci = Z::Przeplywy;
    okno.DataRemanentu = okno.txtDataOd;
    if (dialogs.Komunikat(QStringLiteral("Wyswietl wybrany remanent na dzien ") + okno.txtDataOd, Przyciski::OKAnuluj,
                          Ikona::Brak, QStringLiteral("Wybrany remanent!?")) != Odpowiedz::OK)
        return;
    okno.RodzajZawartosci = Z::Remanent;
    okno.Label5 = QStringLiteral("Remanent na dzien ") + okno.DataRemanentu;
    PokazRemanent(stan, okno, dialogs);
    okno.cmdDrukuj = QStringLiteral("Drukuj Remanent");
}

void PokazRemanentZPola(const AppState& stan, OknoRemanentow& okno, const QString& pole, Dialogs& dialogs) {
    okno.DataRemanentu = pole;
    PokazRemanent(stan, okno, dialogs);
}

// ---- the stocktaking run

namespace {

// The items of a goods record the run reads.
constexpr int kPolaRemanentu[] = {2, 3, 4, 6, 9, 10};
constexpr qsizetype kBajtowBieguRemanentu = qsizetype{256} << 10;

// An item as places in the goods file's bytes: where it is written (without its separator) and where its value
// stands, so that the record is neither kept nor split again.
struct MiejscePola {
    std::uint32_t od = 0, dl = 0, wartoscOd = 0, wartoscDl = 0;

    static MiejscePola Z(const WidokPozycji& p, const char* bajty) {
        const QByteArrayView s = p.surowe(), w = p.wartoscBajty();
        MiejscePola m;
        if (s.data()) m = {static_cast<std::uint32_t>(s.data() - bajty), static_cast<std::uint32_t>(s.size()), 0, 0};
        if (w.data()) {
            m.wartoscOd = static_cast<std::uint32_t>(w.data() - bajty);
            m.wartoscDl = static_cast<std::uint32_t>(w.size());
        }
        return m;
    }
    QByteArrayView zapis(const char* bajty) const { return QByteArrayView(bajty + od, dl); }
    QByteArrayView wartosc(const char* bajty) const { return QByteArrayView(bajty + wartoscOd, wartoscDl); }
};

// A goods record with a quantity other than 0: its items the run needs and its quantity.
struct TowarZIloscia {
    IloscDokladna ilosc;
    MiejscePola dostawca, nazwa, cena, data, grupa;
    std::uint32_t start = 0;  // where the record starts, for a message that names it
};

// What a run of the goods file's records gives: the records with a quantity (an empty name among them too, for
// the count the progress bar shows) and the first record whose quantity is no number.
struct BiegRemanentu {
    std::vector<TowarZIloscia> towary;
    std::size_t zIloscia = 0;
    qsizetype zlaIlosc = -1;
};

// A line of the run: the first record of its name and price text, with the group's summed quantity.
struct LiniaRemanentu {
    const TowarZIloscia* towar;
    IloscDokladna ilosc;
    bool scalona;  // `ilosc` holds the sum; else the line is its one record, with the record's quantity
    const IloscDokladna& suma() const { return scalona ? ilosc : towar->ilosc; }
};

// Asks for the bytes before they are read: the lines are taken in the order of the names, their records from
// anywhere in the goods file.
void Przynies(const void* p, std::size_t bajtow) {
    for (std::size_t k = 0; k < bajtow; k += 64) __builtin_prefetch(static_cast<const char*>(p) + k);
}

// What the grid shows of a line written: places in the goods file's bytes and the quantity.
struct LiniaSiatki {
    IloscDokladna ilosc;
    MiejscePola nazwa, cena, data, grupa;
};

// The lines of the run are written in stretches of this many, each on one thread; the progress bar is told
// after the first kLiniiKawalka - 1 lines of each.
constexpr std::size_t kLiniiKawalka = 4096;

// A stretch of the run's lines as written: the bytes of its lines, what the grid shows of them and the grosze of
// each line's value, to be added up in order on the calling thread.
struct KawalekRemanentu {
    QByteArray tresc;
    std::vector<LiniaSiatki> linie;
    std::vector<std::int64_t> grosze;       // kCenaZRekordu: the price is read from the record (see poczatkiCen)
    std::vector<std::uint32_t> poczatkiCen;  // where the records of those lines start, in order
    // The lines written of the stretch's first kLiniiKawalka - 1, once its last line is reached.
    std::size_t przedOstatnia = kNieDoszlo;
    std::exception_ptr blad;  // of the line after the last one written, whose value failed
    static constexpr std::int64_t kCenaZRekordu = std::numeric_limits<std::int64_t>::min();
    static constexpr std::size_t kNieDoszlo = std::numeric_limits<std::size_t>::max();
};

// Writes the lines [od, do_) of the run: the items as they were read, the quantity as a bare number, a comma
// between them, as the record writer puts them together. A price that is no plain decimal is left to the
// calling thread, which reads it from its record.
void WypiszKawalek(KawalekRemanentu& w, const std::vector<LiniaRemanentu>& kept, std::size_t od, std::size_t do_,
                   const char* bajty) {
    w.tresc = QByteArray(static_cast<qsizetype>(do_ - od) * 96 + 64, Qt::Uninitialized);
    w.linie.reserve(do_ - od);
    w.grosze.reserve(do_ - od);
    qsizetype napisane = 0;
    const auto miejsce = [&](qsizetype n) {
        if (napisane + n > w.tresc.size()) w.tresc.resize(std::max(w.tresc.size() * 2, napisane + n));
        return w.tresc.data() + napisane;
    };
    const auto dopisz = [&](QByteArrayView b, char po) {
        char* c = miejsce(b.size() + 1);
        if (!b.isEmpty()) std::memcpy(c, b.data(), static_cast<std::size_t>(b.size()));
        c[b.size()] = po;
        napisane += b.size() + 1;
    };
    for (std::size_t k = od; k < do_; ++k) {
        if (k - od == kLiniiKawalka - 1) w.przedOstatnia = w.linie.size();
        if (k + 16 < do_) Przynies(kept[k + 16].towar, sizeof(TowarZIloscia));
        if (k + 8 < do_) {
            const TowarZIloscia& dalej = *kept[k + 8].towar;
            if (dalej.grupa.od >= dalej.nazwa.od)
                Przynies(bajty + dalej.nazwa.od, std::min<std::size_t>(dalej.grupa.od + dalej.grupa.dl - dalej.nazwa.od, 512));
        }
        const LiniaRemanentu& l = kept[k];
        const IloscDokladna& ilosc = l.suma();
        if (!ilosc.conajmniejDziesiata()) continue;
        const TowarZIloscia& t = *l.towar;
        const QByteArrayView cena = t.cena.wartosc(bajty);
        std::int64_t grosze = 0;
        if (!cena.isEmpty()) {
            if (const std::optional<IloscDokladna> c = IloscDokladna::ZTekstu(cena)) {
                try {
                    grosze = GroszeKwoty(ilosc.liczba() * c->liczba());
                } catch (...) {
                    w.blad = std::current_exception();
                    break;
                }
            } else {
                grosze = KawalekRemanentu::kCenaZRekordu;
                w.poczatkiCen.push_back(t.start);
            }
        }
        dopisz(t.dostawca.zapis(bajty), ',');
        dopisz(t.nazwa.zapis(bajty), ',');
        dopisz(t.cena.zapis(bajty), ',');
        char* c = miejsce(IloscDokladna::kNajdluzszyTekst + 1);
        const int dl = ilosc.zKropkaDo(c);
        c[dl] = ',';
        napisane += dl + 1;
        dopisz(t.data.zapis(bajty), ',');
        dopisz(t.grupa.zapis(bajty), '\r');
        *miejsce(1) = '\n';
        ++napisane;
        w.linie.push_back({ilosc, t.nazwa, t.cena, t.data, t.grupa});
        w.grosze.push_back(grosze);
    }
    w.tresc.resize(napisane);
}

// The grid rows of the run's lines, made from the goods file's bytes: the line number, the name, the price
// text, the quantity with a decimal comma, the purchase date and the group.
class WierszeLinii : public WierszeRemanentow::Zrodlo {
public:
    WierszeLinii(QByteArray bajty, std::vector<std::vector<LiniaSiatki>> kawalki)
        : bajty_(std::move(bajty)), kawalki_(std::move(kawalki)) {
        for (const std::vector<LiniaSiatki>& k : kawalki_) poczatki_.push_back(poczatki_.back() + k.size());
    }
    QStringList wiersz(std::size_t i) const override {
        const std::size_t k = static_cast<std::size_t>(std::upper_bound(poczatki_.begin(), poczatki_.end(), i) - poczatki_.begin()) - 1;
        const LiniaSiatki& l = kawalki_[k][i - poczatki_[k]];
        const char* b = bajty_.constData();
        return {QString::number(i + 1),           ZWindows1250(l.nazwa.wartosc(b)), ZWindows1250(l.cena.wartosc(b)),
                l.ilosc.zPrzecinkiem(),           ZWindows1250(l.data.wartosc(b)),  ZWindows1250(l.grupa.wartosc(b))};
    }
    std::size_t size() const { return poczatki_.back(); }

private:
    QByteArray bajty_;
    std::vector<std::vector<LiniaSiatki>> kawalki_;
    std::vector<std::size_t> poczatki_{0};  // the first row of each stretch, and the count of rows last
};

}  // namespace

bool WykonajRemanent(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs, const PostepRemanentow& postep,
                     const PunktPrzepisania& przedZamiana) {
    okno.Label6 = QStringLiteral(" Wykonuje remanent bez zerowych i sortuje");
    okno.oczysc(7);
    const QString katalog = KatalogFirmy(stan);
    const std::optional<QDate> dzien = DzienZPolaZKomunikatem(stan.data.DataListy, dialogs);
    if (!dzien) return false;
    const Sciezka plikTowarow = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
    SumaKwot suma;
    try {
        if (postep) postep(0, 1);
        CzuwanieWatkow czuwanie;
        // The records with a quantity, in file order, read in runs on a few threads: only the items the run
        // needs, as places in the bytes.
        QByteArray plikBajty;
        std::optional<CzytnikPozycji> czytnik;
        const char* bajty = nullptr;
        std::vector<std::vector<TowarZIloscia>> biegi;
        std::size_t zIloscia = 0;
        qsizetype zlaIlosc = -1;
        const auto praca = [&](BiegRemanentu& b, qsizetype start, const WidokPozycji* p) {
            const QByteArrayView q = p[3].wartoscBajty();
            const std::optional<IloscDokladna> ilosc = q.isEmpty() ? IloscDokladna() : IloscDokladna::ZTekstu(q);
            if (!ilosc) {
                if (b.zlaIlosc < 0) b.zlaIlosc = start;
                return;
            }
            if (ilosc->zero()) return;
            ++b.zIloscia;
            if (p[0].wartoscBajty().isEmpty()) return;  // a row with an empty name is never kept
            b.towary.push_back({*ilosc, MiejscePola::Z(p[1], bajty), MiejscePola::Z(p[0], bajty), MiejscePola::Z(p[2], bajty),
                                MiejscePola::Z(p[4], bajty), MiejscePola::Z(p[5], bajty), static_cast<std::uint32_t>(start)});
        };
        const auto zbierz = [&](BiegRemanentu& b) {
            zIloscia += b.zIloscia;
            if (zlaIlosc < 0) zlaIlosc = b.zlaIlosc;
            biegi.push_back(std::move(b.towary));
        };
        const auto nowyCzytnik = [&](QByteArray b) {
            plikBajty = std::move(b);
            czytnik.emplace(plikBajty);
            bajty = czytnik->bajty().data();
        };
        bool urwany = false;
        {
            // Each run reads its own bytes of the file on its thread; a file that could not be read so (cut shorter
            // meanwhile) is read again whole, as it stands, and gone through in memory.
            CzytaniePoKawalku czytanie(plikTowarow);
            nowyCzytnik(czytanie.bufor());
            try {
                urwany = PrzejdzWybranePolaCzytanychWBiegach<BiegRemanentu>(
                    czytanie, *czytnik, kPolaRemanentu, LiczbaPol<Towar>(), RekordUrwany::Zostaw, kBajtowBieguRemanentu,
                    BajtyBiegow::Widok, praca, zbierz);
            } catch (const BiegNieprzeczytany&) {
                biegi.clear();
                zIloscia = 0;
                zlaIlosc = -1;
                czytnik.reset();
            }
        }
        if (!czytnik) {
            nowyCzytnik(CzytajPlik(plikTowarow));
            urwany = PrzejdzWybranePolaWBiegach<BiegRemanentu>(*czytnik, kPolaRemanentu, LiczbaPol<Towar>(), RekordUrwany::Zostaw,
                                                               kBajtowBieguRemanentu, BajtyBiegow::Widok, praca, zbierz);
        }
        if (urwany) BladUrwanegoPliku(plikTowarow);
        if (zlaIlosc >= 0) {
            const Towar t = RekordOd<Towar>(*czytnik, zlaIlosc);
            throw Blad(NumerBledu::NiezgodnoscTypu,
                       QStringLiteral("Ilość towaru nr ") + t.Nr.tekst() + QStringLiteral(" \"") + t.Nazwa.tekst() +
                           QStringLiteral("\" nie jest liczbą: \"") + t.Ilosc.tekst() + u'"',
                       plikTowarow.pelna());
        }
        std::vector<const TowarZIloscia*> towary;
        for (const std::vector<TowarZIloscia>& b : biegi)
            for (const TowarZIloscia& t : b) towary.push_back(&t);
        if (postep) postep(static_cast<int>(zIloscia), static_cast<int>(zIloscia));
        std::vector<QByteArrayView> nazwy;
        nazwy.reserve(towary.size());
        for (const TowarZIloscia* t : towary) nazwy.emplace_back(t->nazwa.wartosc(bajty));
        const KolejnoscTekstow porzadek = UporzadkujTeksty(nazwy);
        const std::vector<std::uint32_t>& kolejnosc = porzadek.kolejnosc;
        okno.Label6 = QStringLiteral(" Porownanie i kompensacja takich samych rekordów ");
        // One line for each name and price text, at the place of its first record in the sorted order. The
        // records of one name stand together after the sort, so each run of a name is merged on its own.
        std::vector<LiniaRemanentu> kept;
        kept.reserve(towary.size());
        std::unordered_map<std::string_view, std::size_t> ceny;
        for (std::size_t od = 0; od < kolejnosc.size();) {
            std::size_t do_ = od + 1;
            while (do_ < kolejnosc.size() && !porzadek.nowy[do_]) ++do_;
            if (do_ - od == 1) {
                // A name of one record: the line is that record, its quantity read when the line is written.
                kept.push_back({towary[kolejnosc[od]], {}, false});
                od = do_;
                continue;
            }
            const std::size_t pierwsza = kept.size();
            const bool duzo = do_ - od > 16;
            if (duzo) ceny.clear();
            for (std::size_t i = od; i < do_; ++i) {
                const TowarZIloscia& t = *towary[kolejnosc[i]];
                const QByteArrayView c = t.cena.wartosc(bajty);
                const std::string_view cena(c.data(), static_cast<std::size_t>(c.size()));
                std::size_t grupa = kept.size();
                if (duzo) {
                    grupa = ceny.try_emplace(cena, kept.size()).first->second;
                } else {
                    for (std::size_t k = pierwsza; k < kept.size(); ++k)
                        if (kept[k].towar->cena.wartosc(bajty) == c) {
                            grupa = k;
                            break;
                        }
                }
                if (grupa == kept.size())
                    kept.push_back({&t, t.ilosc, true});
                else
                    kept[grupa].ilosc += t.ilosc;
            }
            od = do_;
        }
        okno.Label6 = QStringLiteral(" Wpisuje do siatki ");
        okno.oczysc(6);
        // The file is written while its lines are: the temporary file ZapiszRemanent would write, under the file's
        // hold, takes each stretch once the stretches before it are there, so that only its flush is left after
        // the last. A hold or temporary file that cannot be had now is named after the lines, where it was.
        const Sciezka plik = SciezkaRemanentu(katalog, TekstDnia(*dzien));
        std::optional<BlokadaZapisu> blokada;
        std::exception_ptr bladBlokady;
        if (ZnajdzSciezke(katalog, u"Remanenty").istniejeFolder()) {
            try {
                blokada.emplace(plik);
                blokada->zacznijTymczasowy(NazwaTymczasowaDla(plik));
            } catch (const Blad&) {
                bladBlokady = std::current_exception();
                blokada.reset();
            }
        }
        // The lines written in stretches on the threads; their values added up here in the order of the lines,
        // so that the first line that fails is the one named (the temporary file then goes).
        std::vector<KawalekRemanentu> kawalki((kept.size() + kLiniiKawalka - 1) / kLiniiKawalka);
        // One thread at a time appends the stretches ready in order, outside the lock, while the others go on.
        std::mutex kolejZapisu;
        std::vector<std::uint8_t> gotowe(kawalki.size());
        std::size_t zapisanych = 0;
        bool pisze = false;
        NaWatkach(kawalki.size(), 1, [&](std::size_t od, std::size_t do_) {
            for (std::size_t k = od; k < do_; ++k) {
                WypiszKawalek(kawalki[k], kept, k * kLiniiKawalka, std::min(kept.size(), (k + 1) * kLiniiKawalka), bajty);
                if (!blokada) continue;
                std::unique_lock<std::mutex> kolej(kolejZapisu);
                gotowe[k] = 1;
                if (std::exchange(pisze, true)) continue;
                while (zapisanych < kawalki.size() && gotowe[zapisanych]) {
                    const std::size_t z = zapisanych++;
                    kolej.unlock();
                    blokada->dopiszDoTymczasowego(kawalki[z].tresc);
                    kolej.lock();
                }
                pisze = false;
            }
        });
        std::vector<QByteArrayView> tresc;
        std::vector<std::vector<LiniaSiatki>> linie;
        for (std::size_t k = 0; k < kawalki.size(); ++k) {
            KawalekRemanentu& w = kawalki[k];
            std::size_t i = 0, cenaZRekordu = 0;
            const auto dodaj = [&](std::size_t doLinii) {
                for (; i < doLinii; ++i) {
                    std::int64_t grosze = w.grosze[i];
                    if (grosze == KawalekRemanentu::kCenaZRekordu)
                        grosze = GroszeKwoty(w.linie[i].ilosc.liczba() *
                                             CenaPozycji(RekordOd<Towar>(*czytnik, w.poczatkiCen[cenaZRekordu++]).CenaNettoZakupu,
                                                         plikTowarow.pelna()));
                    suma.dodajGrosze(grosze);
                }
            };
            if (w.przedOstatnia != KawalekRemanentu::kNieDoszlo) {
                dodaj(w.przedOstatnia);
                if (postep) postep(static_cast<int>((k + 1) * kLiniiKawalka - 1), static_cast<int>(kept.size()));
            }
            dodaj(w.grosze.size());
            if (w.blad) std::rethrow_exception(w.blad);
            tresc.emplace_back(w.tresc);
            linie.push_back(std::move(w.linie));
        }
        if (postep) postep(static_cast<int>(kept.size()), static_cast<int>(kept.size()));
        const auto wiersze = std::make_shared<const WierszeLinii>(plikBajty, std::move(linie));
        okno.wiersze = WierszeRemanentow::ZeZrodla(wiersze, wiersze->size());
        if (!ZnajdzSciezke(katalog, u"Remanenty").istniejeFolder())
            throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), plik.folder());
        if (bladBlokady) std::rethrow_exception(bladBlokady);
        if (blokada) {
            blokada->skonczTymczasowy();
            blokada->zamien(przedZamiana);
        } else {
            ZapiszRemanent(plik, tresc, przedZamiana);
        }
    } catch (const Blad& b) {
        okno.oczysc(6);
        okno.wartoscGroszy.reset();
        okno.lbwartosc.clear();
        PokazBlad(dialogs, b, 0, BladRemanentow());
        dialogs.Komunikat(QStringLiteral("Remanent nie został wykonany - remanent na dzień ") + TekstDnia(*dzien) +
                              QStringLiteral(" pozostaje bez zmian !"),
                          Przyciski::OK, Ikona::Krytyczna, kTytulRemanentu);
        return false;
    }
    okno.wartoscGroszy = suma.grosze();
    okno.lbwartosc = TekstWartosciRemanentu(suma.grosze());
    dialogs.Komunikat(QStringLiteral("Remanent wykonany!"), Przyciski::OK, Ikona::Informacja, kTytulRemanentu);
    return true;
}

void UsunWierszRemanentow(OknoRemanentow& okno, int wiersz, Dialogs& dialogs) {
    if (okno.wiersze.empty()) {
        dialogs.Komunikat(QStringLiteral("Nie ma juz co usuwać"));
        return;
    }
    if (wiersz < 1 || wiersz > static_cast<int>(okno.wiersze.size())) return;
    okno.wiersze.erase(okno.wiersze.begin() + (wiersz - 1));
}

// ---- the searches

namespace {

enum class RodzajSzukania { Sprzedaz, Zakupy };

void Szukaj(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs, RodzajSzukania rodzaj,
            const PostepRemanentow& postep) {
    const bool sprzedaz = rodzaj == RodzajSzukania::Sprzedaz;
    if (okno.txtSzukanyTowar.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Nie wpisano nazwy szukanego towaru"), Przyciski::OK, Ikona::Krytyczna, kTytulBledu);
        return;
    }
    const std::optional<std::pair<QDate, QDate>> okres = OkresZPol(okno.txtDataOd, okno.txtDataKoncowa, dialogs);
    if (!okres) return;
    okno.oczysc(7);
    okno.naglowki[4] = sprzedaz ? QStringLiteral("DataSprzedazy") : QStringLiteral("DataZakupu");
    okno.naglowki[5] = sprzedaz ? QStringLiteral("Nr Faktury sprzedaży") : QStringLiteral("Nr Faktury zakupu");
    okno.naglowki[6] = QStringLiteral("Firma Dost.");
    if (!sprzedaz) {
        okno.wartoscGroszy.reset();
        okno.lbwartosc.clear();
    }
    const QString katalog = KatalogFirmy(stan);
    if (!ZnajdzSciezke(katalog, sprzedaz ? u"utarg" : u"zk").istniejeFolder()) {
        dialogs.Komunikat(QStringLiteral(" Błąd w instalacji systemu !!"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Brak Katalogu"));
        return;
    }
    const QString szukany = okno.txtSzukanyTowar.toUpper();
    SumaKwot suma;
    bool znaleziono = false;
    QStringList urwane;
    const int dni = static_cast<int>(okres->first.daysTo(okres->second)) + 1;
    int dzien = 0;
    try {
        DzienPoDniu(okres->first, okres->second, [&](const QDate& d) {
            if (postep) postep(++dzien, dni);
            const QString dd = d.toString(QStringLiteral("dd")), mm = d.toString(QStringLiteral("MM")),
                          rrrr = d.toString(QStringLiteral("yyyy"));
            const DzienRaportu plik = sprzedaz ? CzytajDzienUtargu(katalog, dd, mm, rrrr) : CzytajDzienZakupow(katalog, dd, mm, rrrr);
            if (!plik.urwany.isEmpty()) urwane << plik.urwany;
            for (const PozycjaUtargu& l : plik.linie) {
                if (sprzedaz) {
                    const std::optional<double> zakup = LiczbaZPozycji(l.CenaNettoZakupu, Pusty::Zero, std::nothrow);
                    if (!zakup) throw Blad(54, QString());
                    if (*zakup == 0) continue;
                }
                if (!l.Nazwa.tekst().toUpper().contains(szukany)) continue;
                if (!sprzedaz) suma.dodaj(IloscPozycji(l.Ilosc).liczba() * CenaPozycji(l.CenaNettoZakupu));
                znaleziono = true;
                okno.dodajWiersz({l.Nazwa.tekst(), sprzedaz ? l.CenaBrutto.tekst() : l.CenaNettoZakupu.tekst(), l.Ilosc.tekst(),
                                  sprzedaz ? TekstDnia(d) : l.DataZakupu.tekst(), l.NrFakturyZakupu.tekst(), l.Dostawca.tekst()});
            }
        });
    } catch (const Blad&) {
        if (sprzedaz) dialogs.Komunikat(QStringLiteral("54 Blad w lini!"));
    }
    if (!sprzedaz && znaleziono) {
        okno.wartoscGroszy = suma.grosze();
        okno.lbwartosc = TekstWartosciRemanentu(suma.grosze());
    }
    PokazUrwaneZbiory(dialogs, urwane);
}

}  // namespace

void SzukajSprzedazy(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs, const PostepRemanentow& postep) {
    if (okno.txtSzukanyTowar.isEmpty()) return Szukaj(stan, okno, dialogs, RodzajSzukania::Sprzedaz, postep);
    okno.RodzajZawartosci = Z::Sprzedaz;
    Szukaj(stan, okno, dialogs, RodzajSzukania::Sprzedaz, postep);
}

void SzukajZakupow(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs, const PostepRemanentow& postep) {
    okno.RodzajZawartosci = Z::Zakupy;
    Szukaj(stan, okno, dialogs, RodzajSzukania::Zakupy, postep);
}

// ---- the grid printout

namespace {

bool ZKolumnami(int rodzaj) { return rodzaj == Z::Zakupy || rodzaj == Z::Sprzedaz; }

QString Linijka(int rodzaj) {
    return QStringLiteral("!-----!------------------------------------------!---------!--------!----------") +
           (ZKolumnami(rodzaj) ? QStringLiteral("!----------!--------------------!") : QStringLiteral("!"));
}

QString PodwojnaLinijka(int rodzaj) {
    return QStringLiteral("!=====!==========================================!=========!========!==========") +
           (ZKolumnami(rodzaj) ? QStringLiteral("!==========!====================!") : QStringLiteral("!"));
}

// A value as the printout prints it: single precision, a decimal point, no zero before the point (".5").
QString LiczbaWydruku(float x) {
    QString t = TekstLiczbyPojedynczej(x);
    t.replace(u',', u'.');
    if (t.startsWith(u"0.")) t.remove(0, 1);
    else if (t.startsWith(u"-0.")) t.remove(1, 1);
    return t;
}

}  // namespace

void NaglowekWydrukuSiatki(Printer& d, int NumerStrony, int rodzaj, bool bezFaktury) {
    d.Czcionka(QStringLiteral("Courier New"), 8);
    d.Linia(QString());
    d.Linia(QString(56, u' ') + QStringLiteral("Zapisy strona ") + u' ' + QString::number(NumerStrony) + u' ');
    d.Linia(QString());
    d.Linia(Linijka(rodzaj));
    QString glowa = QStringLiteral("! L.p ! Nazwa towaru                             !Cena     ! Ilość  ! Wartość  ");
    if (ZKolumnami(rodzaj))
        glowa += QStringLiteral("! Data     !") + (bezFaktury ? QStringLiteral("   Uwagi            ") : QStringLiteral("Nr Faktury          "));
    d.Linia(glowa + u'!');
    d.Linia(Linijka(rodzaj));
}

int DrukujSiatkeRemanentow(AppState& stan, const OknoRemanentow& okno, Uslugi& uslugi) {
    Dialogs& dialogs = uslugi.dialogs;
    if (dialogs.Komunikat(QStringLiteral("Druk zawartości siatki "), Przyciski::OKAnuluj, Ikona::Brak,
                          QStringLiteral("Drukowanie!?")) != Odpowiedz::OK)
        return 0;
    if (!SprawdzDrukarke(dialogs)) return 0;
    std::unique_ptr<Printer> wydruk = uslugi.nowyWydruk();
    if (!wydruk) return 0;
    Printer& d = *wydruk;
    const int rodzaj = okno.RodzajZawartosci;
    const bool kolumny = ZKolumnami(rodzaj);
    int& strona = stan.druk.NumerStrony;
    strona = 1;
    d.Linia(QString());
    d.Czcionka(QStringLiteral("Courier New"), 12);
    d.Linia(u' ' + stan.wlasna.NazwaFirmy + u' ' + QString(6, u' ') + stan.wlasna.MiejscowoscFirmy + u' ' + stan.data.DataListy);
    d.Czcionka(QStringLiteral("Courier New"), 12, true);
    const QString& szukany = okno.txtSzukanyTowar;
    const QString okres = QStringLiteral("             od ") + okno.txtDataOd + QStringLiteral("  do ") + okno.txtDataKoncowa;
    switch (rodzaj) {
    case Z::Zakupy:
        d.Linia(QStringLiteral("             Wykaz zakupionych towarów ") + szukany);
        d.Linia(okres);
        break;
    case Z::Sprzedaz:
        d.Linia(QStringLiteral("             Wykaz sprzedanych towarów ") + szukany);
        d.Linia(okres);
        break;
    case Z::Remanent:
        d.Linia(QStringLiteral("             Remanent towarów w cenach zakupu netto na dzień ") + okno.txtDataOd);
        d.Linia(QStringLiteral("             ") + QString(59, u'-'));
        break;
    default:
        d.Linia(QStringLiteral(" Remanent towarów na dzień ") + okno.txtDataKoncowa);
        break;
    }
    d.Czcionka(QStringLiteral("Courier New"), 12, false);
    NaglowekWydrukuSiatki(d, strona, rodzaj, okno.Option2);
    SumaKwot suma;
    int lp = 0, naStronie = 0;
    for (const QStringList& w : okno.wiersze) {
        if (LiczbaNaPoczatku(QStringView(w.value(2)), Przecinek::JakKropka) <= 0) continue;
        const std::optional<double> cena = LiczbaRegionalna(w.value(2), Kropka::JakPrzecinek, Pusty::Zero, std::nothrow);
        const std::optional<double> ilosc = LiczbaRegionalna(w.value(3), Kropka::JakPrzecinek, Pusty::Zero, std::nothrow);
        if (!cena || !ilosc) {
            // A grid text that is no number ends the printout; what was printed goes to the printer.
            d.Koniec();
            return d.Przyjety() ? 1 : 0;
        }
        ++lp;
        const float wartosc = ZaokraglijKwote(*cena * *ilosc);
        QString linia = u'!' + DoPrawej(QString::number(lp), 5) + u'!' + DoLewej(w.value(1), 42) + u'!' +
                        DoPrawej(w.value(2), 9) + u'!' + DoPrawej(w.value(3), 8) + u'!' + DoPrawej(LiczbaWydruku(wartosc), 10);
        if (kolumny)
            linia += u'!' + DoPrawej(w.value(4), 10) + u'!' + (okno.Option2 ? QString(20, u' ') : DoPrawej(w.value(5), 20));
        d.Linia(linia + u'!');
        suma.dodaj(wartosc);
        if (++naStronie == 57) {
            d.Linia(Linijka(rodzaj));
            naStronie = 1;
            if (strona > 1) {
                d.Linia(QString());
                d.Linia(QString());
            }
            ++strona;
            d.NowaStrona();
            NaglowekWydrukuSiatki(d, strona, rodzaj, okno.Option2);
        }
    }
    d.Linia(PodwojnaLinijka(rodzaj));
    d.Linia(QStringLiteral("!  X  !                     X                    ! Razem wartość    !") +
            DoPrawej(LiczbaWydruku(static_cast<float>(suma.wartosc())), 10) +
            (kolumny ? QStringLiteral("!    X     !                    !") : QStringLiteral("!")));
    d.Linia(PodwojnaLinijka(rodzaj));
    d.Linia(QString());
    d.Linia(QStringLiteral(" Sporządził : ") + stan.parametry.WystawiajacyImie + u' ' + stan.parametry.WystawiajacyNazwisko);
    d.Koniec();
    return d.Przyjety() ? 1 : 0;
}
