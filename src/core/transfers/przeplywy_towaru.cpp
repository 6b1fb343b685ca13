#include "core/transfers/przeplywy_towaru.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/dokument_mm.h"
#include "core/records/magazyn.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/remanent.h"
#include "core/formats/plik_w_folderze.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/formats/utrwalenie.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/transfers/przyjecie_pm.h"
#include "core/transfers/zestawienie_mm.h"
#include "core/delivery/zestawienie_wz.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <charconv>
#include <exception>
#include <memory>
#include <set>
#include <tuple>
#include <unordered_map>

namespace {

namespace Zr = ZrodloPrzeplywu;
namespace R = RoznicaPrzeplywu;

// A line of the computation: its items as views of the bytes of the file it was read from (kept while the lines
// are), its name as its number in the names of the computation, its quantity as an exact decimal and its price as
// a number and in grosze (by which the steps after the first compare prices).
struct LiniaPrzeplywu {
    WidokPozycji nazwa, cena, ilosc, data;
    WidokPozycji grupa;  // of a line of the end stocktaking: the label of one counted 0 and expected none
    QString opis;
    IloscDokladna q;
    double cenaLiczba = 0;
    std::int64_t cenaGrosze = 0;
    std::size_t skrotNazwy = 0;  // the hash of the name's bytes
    std::uint32_t nazwaNr = 0;   // equal numbers for names of equal texts (SlownikNazw)
    bool zuzyta = false;  // consumed by a match, or absorbed by an earlier line of its goods item
};

LiniaPrzeplywu Linia(const WidokPozycji& nazwa, const WidokPozycji& cena, const WidokPozycji& ilosc,
                     const WidokPozycji& data, const QString& opis, const QString& plik) {
    LiniaPrzeplywu l;
    l.nazwa = nazwa;
    l.cena = cena;
    l.ilosc = ilosc;
    l.data = data;
    l.opis = opis;
    l.q = IloscPozycji(ilosc, plik);
    l.cenaLiczba = CenaPozycji(cena, plik);
    l.cenaGrosze = GroszeKwoty(l.cenaLiczba);
    l.skrotNazwy = qHash(nazwa.wartoscBajty());
    return l;
}

// The names of the lines as numbers, names compared as exact texts: looked up by their bytes, and bytes met for
// the first time read as a text, which bytes of another form may give too (those the code page leaves undefined
// all read as one character), so that lines of equal texts get one number.
class SlownikNazw {
public:
    void nadaj(LiniaPrzeplywu& l) {
        const auto [it, nowe] = wgBajtow_.try_emplace(Bajty{l.nazwa.wartoscBajty(), l.skrotNazwy}, 0);
        if (nowe) {
            QString tekst = l.nazwa.tekst();
            auto t = wgTekstu_.constFind(tekst);
            if (t == wgTekstu_.constEnd()) {
                t = wgTekstu_.insert(tekst, static_cast<std::uint32_t>(teksty_.size()));
                teksty_.push_back(std::move(tekst));
            }
            it->second = *t;
        }
        l.nazwaNr = it->second;
    }
    const QString& tekst(std::uint32_t nr) const { return teksty_[nr]; }
    std::size_t size() const { return teksty_.size(); }

private:
    struct Bajty {
        QByteArrayView bajty;
        std::size_t skrot;
        bool operator==(const Bajty& b) const { return bajty == b.bajty; }
    };
    struct Skrot {
        std::size_t operator()(const Bajty& b) const noexcept { return b.skrot; }
    };
    std::unordered_map<Bajty, std::uint32_t, Skrot> wgBajtow_;
    QHash<QString, std::uint32_t> wgTekstu_;
    std::vector<QString> teksty_;
};

// The goods item by name and price: exact texts (the consolidation of the receipts) or the price in grosze.
struct KluczTekstowy {
    std::uint32_t nazwa;
    QByteArrayView cena;  // the stored bytes, equal exactly when the texts are
    bool operator==(const KluczTekstowy& k) const { return nazwa == k.nazwa && cena == k.cena; }
};
struct HashTekstowy {
    std::size_t operator()(const KluczTekstowy& k) const noexcept {
        return qHash(k.cena) ^ (static_cast<std::size_t>(k.nazwa) * 0x9E3779B97F4A7C15ULL);
    }
};
struct KluczLiczbowy {
    std::uint32_t nazwa;
    std::int64_t cena;
    bool operator==(const KluczLiczbowy& k) const { return cena == k.cena && nazwa == k.nazwa; }
};
struct HashLiczbowy {
    std::size_t operator()(const KluczLiczbowy& k) const noexcept {
        return (static_cast<std::size_t>(k.cena) * 0xFF51AFD7ED558CCDULL) ^ (static_cast<std::size_t>(k.nazwa) * 0x9E3779B97F4A7C15ULL);
    }
};
KluczLiczbowy Klucz(const LiniaPrzeplywu& l) { return {l.nazwaNr, l.cenaGrosze}; }

// A stable sort by the names' texts, letter case counting: the names of the lines sorted once, the lines then by
// the place of their names, a key beside each.
void SortujPoNazwie(std::vector<LiniaPrzeplywu>& linie, const SlownikNazw& slownik) {
    constexpr std::uint32_t kBrak = UINT32_MAX;
    std::vector<std::uint32_t> miejsce(slownik.size(), kBrak), nazwy;
    for (const LiniaPrzeplywu& l : linie)
        if (miejsce[l.nazwaNr] == kBrak) {
            miejsce[l.nazwaNr] = 0;
            nazwy.push_back(l.nazwaNr);
        }
    std::sort(nazwy.begin(), nazwy.end(), [&](std::uint32_t a, std::uint32_t b) {
        return QStringView(slownik.tekst(a)).compare(QStringView(slownik.tekst(b)), Qt::CaseSensitive) < 0;
    });
    for (std::size_t i = 0; i < nazwy.size(); ++i) miejsce[nazwy[i]] = static_cast<std::uint32_t>(i);
    // (the place of the name above, the line's own place below: lines of one name keep their order)
    std::vector<std::uint64_t> klucze(linie.size());
    for (std::size_t i = 0; i < linie.size(); ++i)
        klucze[i] = (static_cast<std::uint64_t>(miejsce[linie[i].nazwaNr]) << 32) | static_cast<std::uint64_t>(i);
    std::sort(klucze.begin(), klucze.end());
    std::vector<LiniaPrzeplywu> wynik;
    wynik.reserve(linie.size());
    for (const std::uint64_t k : klucze) wynik.push_back(std::move(linie[static_cast<std::size_t>(k & 0xFFFFFFFFu)]));
    linie = std::move(wynik);
}

void DopiszLiczbe(QByteArray& w, long long n) {
    char b[24];
    const auto r = std::to_chars(b, b + sizeof b, n);
    w.append(b, r.ptr - b);
}
void DopiszIlosc(QByteArray& w, const IloscDokladna& q) {
    char b[IloscDokladna::kNajdluzszyTekst];
    w.append(b, q.zKropkaDo(b));
}

// A value as Item::Tekst writes its text: a value whose bytes that would give back unchanged (no quote, no line
// break, no byte the code page leaves undefined) is quoted as it stands.
void DopiszTekstem(QByteArray& w, const WidokPozycji& pole) {
    const QByteArrayView b = pole.wartoscBajty();
    const bool wprost = std::none_of(b.begin(), b.end(), [](char c) {
        return c == '"' || c == '\r' || c == '\n' || ZnakWindows1250(static_cast<unsigned char>(c)) == u'\uFFFD';
    });
    if (!wprost) {
        w.append(Item::Tekst(pole.tekst()).surowe());
        return;
    }
    w.append('"');
    w.append(b);
    w.append('"');
}
// An item of a working file as a quoted text: a text item as it was read, any other its text quoted.
void DopiszJakoTekst(QByteArray& w, const WidokPozycji& pole) {
    if (pole.forma() == Item::Forma::Tekst) w.append(pole.surowe());
    else DopiszTekstem(w, pole);
}

// The markers' quoted texts, each made once.
class CytowaneOpisy {
public:
    QByteArrayView operator()(const QString& opis) {
        auto o = opisy_.constFind(opis);
        if (o == opisy_.constEnd()) o = opisy_.insert(opis, Item::Tekst(opis).surowe().toByteArray());
        return *o;
    }

private:
    QHash<QString, QByteArray> opisy_;
};

// The lines of a list in the record form of the working files: the number, the texts quoted (`tekstami`) or
// as found, the quantity as found (`jakZnaleziono`) or as the computed bare number, the marker quoted; the
// items one after another with a comma between them, as the record writer puts them.
QByteArray ZapisListy(const std::vector<LiniaPrzeplywu>& linie, bool jakZnaleziono, bool tekstami,
                      const std::vector<int>* numery = nullptr) {
    QByteArray w;
    w.reserve(static_cast<qsizetype>(linie.size()) * 96);
    CytowaneOpisy opisy;
    const auto pole = [&](const WidokPozycji& i) {
        if (tekstami) DopiszJakoTekst(w, i);
        else w.append(i.surowe());
        w.append(',');
    };
    for (std::size_t i = 0; i < linie.size(); ++i) {
        const LiniaPrzeplywu& l = linie[i];
        DopiszLiczbe(w, numery ? (*numery)[i] : static_cast<long long>(i + 1));
        w.append(',');
        pole(l.nazwa);
        pole(l.cena);
        if (jakZnaleziono) {
            pole(l.ilosc);
        } else {
            DopiszIlosc(w, l.q);
            w.append(',');
        }
        pole(l.data);
        w.append(opisy(l.opis));
        w.append("\r\n", 2);
    }
    return w;
}

// A working file written afresh; it is removed at the end.
void ZapiszRoboczy(const Sciezka& plik, const QByteArray& tresc) {
    QFile f(plik.pelna());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(tresc) != tresc.size())
        throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), plik.pelna());
}

[[noreturn]] void BladUrwanego(const QString& plik) {
    throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik);
}

// A file of the computation, read on the shared threads before the computation comes to it: its reader (whose
// bytes its lines' views point into), its lines, and what went wrong, told when the computation comes to the
// file, as a reading of one file after another would tell it.
struct PlikPrzeplywu {
    enum class Rodzaj : std::uint8_t { Remanent, Dzien, Dokument };
    Rodzaj rodzaj = Rodzaj::Dokument;
    bool koncowy = false;   // the end stocktaking: its lines of an empty name are left out, those of 0 kept
    bool sprzedaz = false;  // a takings day: its lines with a net price alone
    Sciezka folder;         // a day's file: its folder and its name there
    QString nazwa;
    Sciezka sciezka;        // the file as read
    const QString* opis = nullptr;
    bool jest = true;       // a day's file stands
    std::optional<CzytnikPozycji> czytnik;
    std::vector<LiniaPrzeplywu> linie;
    std::optional<Blad> blad;       // the file could not be read, or ends inside a line
    std::optional<Blad> bladLinii;  // the first line that does not read: a quantity or price that is no number
};

// The lines of the file through `linia(widoki)`, the first failure of a line kept and the lines after it left; the
// file's own failure (ending inside a line) comes before it.
template <class Przejscie>
void LinieZPliku(PlikPrzeplywu& p, Przejscie przejscie) {
    const bool urwany = przejscie([&](auto&& zrob) {
        if (p.bladLinii) return;
        try {
            zrob();
        } catch (const Blad& b) {
            p.bladLinii = b;
        }
    });
    if (urwany) BladUrwanego(p.sciezka.pelna());
}

// The items read of a stocktaking line (Nazwa, CenaNettoZakupu, Ilosc, DataZakupu and Grupa), of a day's line
// (Nazwa, CenaNetto, Ilosc, CenaNettoZakupu and DataZakupu) and of a document's line (Nazwa, Ilosc,
// CenaNettoZakupu and DataZakupu).
constexpr int kPozycjeRemanentu[] = {2, 3, 4, 5, 6};
constexpr int kPozycjeDnia[] = {2, 3, 5, 7, 8};
constexpr int kPozycjeDokumentu[] = {1, 3, 8, 11};

void CzytajRemanentPrzeplywu(PlikPrzeplywu& p) {
    p.czytnik.emplace(CzytajPlik(p.sciezka));
    LinieZPliku(p, [&](auto&& linia) {
        return PrzejdzWybranePola(*p.czytnik, kPozycjeRemanentu, LiczbaPol<Remanent>(), RekordUrwany::Odrzuc,
                                  [&](qsizetype, const WidokPozycji* w) {
            if (p.koncowy && w[0].wartoscBajty().trimmed().isEmpty()) return;
            linia([&] {
                LiniaPrzeplywu l = Linia(w[0], w[1], w[2], w[3], *p.opis, p.sciezka.pelna());
                if (!p.koncowy && l.q.zero()) return;
                l.grupa = w[4];
                p.linie.push_back(std::move(l));
            });
        });
    });
}

void CzytajDzienPrzeplywu(PlikPrzeplywu& p) {
    OdczytPlikuWFolderze o = CzytajPlikWFolderze(p.folder, p.nazwa);
    p.sciezka = std::move(o.plik.sciezka);
    p.jest = o.plik.jestPlikiem;
    if (!p.jest) return;
    if (o.blad) throw *o.blad;
    p.czytnik.emplace(std::move(o.bajty));
    LinieZPliku(p, [&](auto&& linia) {
        return PrzejdzLinieCzytnika(*p.czytnik, kPozycjeDnia, [&](const WidokLiniiUtargu& l, qsizetype) {
            // no sale: the carry-over line and the like
            if (p.sprzedaz && (l.CenaNetto.pusty() || l.CenaNetto.tekst().trimmed().isEmpty())) return;
            linia([&] {
                p.linie.push_back(Linia(l.Nazwa, l.CenaNettoZakupu, l.Ilosc, l.DataZakupu, *p.opis, p.sciezka.pelna()));
            });
        });
    });
}

// An MM or PM document: its lines when its header date lies in the period.
void CzytajDokumentPrzeplywu(PlikPrzeplywu& p, const QDate& od, const QDate& do_) {
    p.czytnik.emplace(CzytajPlik(p.sciezka));
    CzytnikPozycji& c = *p.czytnik;
    NaglowekMM h;
    if (!RekordCaly<NaglowekMM>(CzytajRekord(c, h), c)) BladUrwanego(p.sciezka.pelna());
    const std::optional<QDate> d = DzienZPola(h.DataMM.tekst().trimmed());
    const bool wOkresie = d && *d >= od && *d <= do_;
    LinieZPliku(p, [&](auto&& linia) {
        return PrzejdzWybranePola(c, kPozycjeDokumentu, LiczbaPol<PozycjaMM>(), RekordUrwany::Odrzuc,
                                  [&](qsizetype, const WidokPozycji* w) {
            if (!wOkresie) return;
            linia([&] { p.linie.push_back(Linia(w[0], w[2], w[1], w[3], *p.opis, p.sciezka.pelna())); });
        });
    });
}

// The files of the computation, in the order it comes to them: the start stocktaking, the purchases of every day,
// the PM receipts, the takings of every day, the MM transfers out and the end stocktaking.
struct PlikiPrzeplywu {
    std::vector<PlikPrzeplywu> pliki;
    std::size_t zakupy = 0, pm = 0, utargi = 0, mm = 0, koncowy = 0;  // where each group starts
    std::exception_ptr bladMM;  // the listing of the MM transfers failed after the files before it
};

struct Zbieranie {
    const AppState& stan;
    QString katalog;
    QDate od, do_;
    QChar inicjal, symbol;
    std::vector<QChar> inne;  // the other warehouses' symbols, in list order

    void remanent(PlikiPrzeplywu& z, const Sciezka& plik, bool koncowy) const {
        PlikPrzeplywu& p = z.pliki.emplace_back();
        p.rodzaj = PlikPrzeplywu::Rodzaj::Remanent;
        p.sciezka = plik;
        p.koncowy = koncowy;
        p.opis = koncowy ? &kBezOpisu : &Zr::Remanent1;
    }

    // Each day of the period: its takings file or purchase register.
    void dni(PlikiPrzeplywu& z, bool utarg) const {
        const Sciezka folder = ZnajdzSciezke(katalog, utarg ? u"utarg" : u"zk");
        DzienPoDniu(od, do_, [&](const QDate& d) {
            PlikPrzeplywu& p = z.pliki.emplace_back();
            p.rodzaj = PlikPrzeplywu::Rodzaj::Dzien;
            p.sprzedaz = utarg;
            p.opis = utarg ? &Zr::Utargi : &Zr::Zakupy;
            p.folder = folder;
            p.nazwa = utarg ? QStringLiteral("UD") + TekstDnia(d) + QStringLiteral(".dta")
                            : QStringLiteral("ZK") + d.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".dta");
        });
    }

    void dokument(PlikiPrzeplywu& z, const Sciezka& folder, const QString& nazwa, const QString& opis) const {
        PlikPrzeplywu& p = z.pliki.emplace_back();
        p.sciezka = Sciezka(folder.pelna() + u'/' + nazwa);
        p.opis = &opis;
    }

    // The taken PM documents of the period's months from the other warehouses, each once.
    void pm(PlikiPrzeplywu& z) const {
        std::set<std::pair<int, int>> miesiace;
        for (const auto& [r, m] : MiesiaceOkresu(od, do_)) miesiace.insert({r % 100, m});
        const Sciezka folder = ZnajdzSciezke(katalog, u"PM");
        std::set<std::tuple<QChar, int, int, int>> przeczytane;
        for (const PlikPM& p : ListaPlikowPM(folder.pelna())) {
            const NazwaPM& n = p.nazwa;
            if (!n.przyjety || n.inicjal.toUpper() != inicjal.toUpper() || n.symbolDocelowy.toUpper() != symbol.toUpper())
                continue;
            if (std::find(inne.begin(), inne.end(), n.symbol.toUpper()) == inne.end()) continue;
            if (!miesiace.count({n.rok, n.miesiac})) continue;
            if (!przeczytane.insert({n.symbol.toUpper(), n.rok, n.miesiac, n.numer}).second) continue;
            dokument(z, folder, p.plik, Zr::PrzyjeciePM);
        }
    }

    // Every number of each month's range in that year's MM numbering table, under the first other warehouse
    // of the list that has a transfer of it.
    void mm(PlikiPrzeplywu& z) const {
        if (inne.empty()) return;
        const Sciezka folder = ZnajdzSciezke(katalog, u"MM");
        const IndeksMM indeks(folder.pelna());
        for (const auto& [r, m] : MiesiaceOkresu(od, do_)) {
            MiesiacZestawieniaWz miesiac;
            miesiac.rok = QString::number(r);
            miesiac.yy = miesiac.rok.right(2);
            miesiac.mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
            miesiac.miesiac = m;
            const std::optional<std::pair<int, int>> zakres = ZakresMiesiacaZestawienia(katalog, u"NumM", miesiac);
            if (!zakres) continue;
            for (int nr = std::max(zakres->first, 1); nr <= zakres->second; ++nr) {
                for (QChar t : inne) {
                    const QString nazwa = indeks.plik(inicjal, symbol, t, r % 100, m, nr);
                    if (nazwa.isEmpty()) continue;
                    dokument(z, folder, nazwa, Zr::PrzesuniecieMM);
                    break;
                }
            }
        }
    }

    // Every file of the computation, then each read on the shared threads.
    PlikiPrzeplywu pliki(const Sciezka& poczatkowy, const Sciezka& koncowy) const {
        PlikiPrzeplywu z;
        remanent(z, poczatkowy, false);
        z.zakupy = z.pliki.size();
        dni(z, false);
        z.pm = z.pliki.size();
        pm(z);
        z.utargi = z.pliki.size();
        dni(z, true);
        z.mm = z.pliki.size();
        try {
            mm(z);
        } catch (...) {
            z.bladMM = std::current_exception();
        }
        z.koncowy = z.pliki.size();
        remanent(z, koncowy, true);
        // (the two stocktakings, the largest, first)
        std::vector<std::size_t> kolejnosc(z.pliki.size());
        kolejnosc[0] = 0;
        kolejnosc[1] = z.koncowy;
        for (std::size_t i = 1, k = 2; i < z.koncowy; ++i) kolejnosc[k++] = i;
        NaWatkach(kolejnosc.size(), 8, [&](std::size_t od_, std::size_t doP) {
            for (std::size_t k = od_; k < doP; ++k) {
                PlikPrzeplywu& p = z.pliki[kolejnosc[k]];
                try {
                    switch (p.rodzaj) {
                        case PlikPrzeplywu::Rodzaj::Remanent: CzytajRemanentPrzeplywu(p); break;
                        case PlikPrzeplywu::Rodzaj::Dzien: CzytajDzienPrzeplywu(p); break;
                        case PlikPrzeplywu::Rodzaj::Dokument: CzytajDokumentPrzeplywu(p, od, do_); break;
                    }
                } catch (const Blad& b) {
                    p.blad = b;
                }
            }
        });
        return z;
    }

    static inline const QString kBezOpisu;
};

// The lines of a file taken into a list when the computation comes to it, its names numbered; what went wrong
// with the file is thrown then.
void Wez(PlikPrzeplywu& p, std::vector<LiniaPrzeplywu>& lista, SlownikNazw& slownik) {
    if (p.blad) throw *p.blad;
    if (p.bladLinii) throw *p.bladLinii;
    for (LiniaPrzeplywu& l : p.linie) {
        slownik.nadaj(l);
        lista.push_back(std::move(l));
    }
    p.linie = {};
}

// Steps 1 to 7 of the comparison: the consolidated differences in their order.
std::vector<LiniaPrzeplywu> Porownaj(OknoRemanentow& okno, const std::vector<LiniaPrzeplywu>& przyjecia,
                                     std::vector<LiniaPrzeplywu>& wydania, PlikPrzeplywu& koncowy,
                                     SlownikNazw& slownik, const Sciezka& plikOczekiwanych, const Sciezka& plikRoznic) {
    okno.Label6 = QStringLiteral(" Porzadkowanie zakupów i MM ");
    // Step 1: the receipts summed per name and price text, the first row keeping its date and marker.
    std::vector<LiniaPrzeplywu> zebrane;
    {
        std::unordered_map<KluczTekstowy, std::size_t, HashTekstowy> grupy;
        grupy.reserve(przyjecia.size());
        for (const LiniaPrzeplywu& l : przyjecia) {
            const auto [it, nowa] = grupy.try_emplace(KluczTekstowy{l.nazwaNr, l.cena.wartoscBajty()}, zebrane.size());
            if (nowa)
                zebrane.push_back(l);
            else
                zebrane[it->second].q += l.q;
        }
        zebrane.erase(std::remove_if(zebrane.begin(), zebrane.end(), [](const LiniaPrzeplywu& l) { return l.q.zero(); }),
                      zebrane.end());
    }
    okno.Label6 = QStringLiteral(" Porownanie RM1 (rem1+zakupy+PM) i RM2 (rem aktualny)  ");
    // Step 2: each issue charged to the first receipts row of its goods item.
    {
        std::unordered_map<KluczLiczbowy, std::size_t, HashLiczbowy> pierwszy;
        pierwszy.reserve(zebrane.size());
        for (std::size_t i = 0; i < zebrane.size(); ++i) pierwszy.try_emplace(Klucz(zebrane[i]), i);
        for (LiniaPrzeplywu& w : wydania) {
            const auto it = pierwszy.find(Klucz(w));
            if (it == pierwszy.end()) continue;
            zebrane[it->second].q -= w.q;
            w.zuzyta = true;
        }
    }
    // Step 3: the issues no receipt matched, by name.
    std::vector<LiniaPrzeplywu> roznice;
    for (const LiniaPrzeplywu& w : wydania)
        if (!w.zuzyta) roznice.push_back(w);
    SortujPoNazwie(roznice, slownik);
    for (LiniaPrzeplywu& l : roznice) l.opis = R::SprzedazBZ;
    // Step 4: the expected stock, numbered by its place among the consolidated receipts.
    std::vector<LiniaPrzeplywu> oczekiwane;
    std::vector<int> numery;
    for (std::size_t i = 0; i < zebrane.size(); ++i)
        if (!zebrane[i].q.zero()) {
            oczekiwane.push_back(zebrane[i]);
            numery.push_back(static_cast<int>(i + 1));
        }
    ZapiszRoboczy(plikOczekiwanych, ZapisListy(oczekiwane, false, true, &numery));
    // Step 5: each line of the end stocktaking against the expected stock of its goods item, in order.
    // The expected lines of each goods item in order, and the first of them not consumed yet.
    struct LinieTowaru {
        std::vector<std::size_t> linie;
        std::size_t nastepna = 0;
    };
    std::unordered_map<KluczLiczbowy, LinieTowaru, HashLiczbowy> wgKlucza;
    wgKlucza.reserve(oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) wgKlucza[Klucz(oczekiwane[i])].linie.push_back(i);
    std::vector<LiniaPrzeplywu> policzone;
    Wez(koncowy, policzone, slownik);
    for (LiniaPrzeplywu& s : policzone) {
        IloscDokladna roznica = s.q;
        bool rozliczona = false;
        if (const auto it = wgKlucza.find(Klucz(s)); it != wgKlucza.end()) {
            LinieTowaru& t = it->second;
            while (t.nastepna < t.linie.size()) {
                LiniaPrzeplywu& e = oczekiwane[t.linie[t.nastepna++]];
                roznica -= e.q;
                e.zuzyta = true;
                if (roznica.zero()) {
                    rozliczona = true;
                    break;
                }
            }
        }
        if (rozliczona) continue;
        s.q = roznica;
        if (roznica > IloscDokladna()) s.opis = R::Nawyzka;
        else if (roznica.ujemna()) s.opis = R::Manko;
        else s.opis = s.grupa.tekst();  // counted 0 and expected none
        roznice.push_back(std::move(s));
    }
    // Step 6: the expected stock no stocktaking line matched.
    for (LiniaPrzeplywu& e : oczekiwane)
        if (!e.zuzyta && !e.q.zero()) {
            e.opis = e.q.ujemna() ? R::MankoW1 : R::SuperataW1;
            roznice.push_back(e);
        }
    ZapiszRoboczy(plikRoznic, ZapisListy(roznice, false, true));
    okno.Label6 = QStringLiteral(" Tworzenie wyników porownania ");
    // Step 7: the differences of one goods item summed under the first of them.
    std::vector<LiniaPrzeplywu> wynik;
    std::unordered_map<KluczLiczbowy, std::size_t, HashLiczbowy> grupy;
    grupy.reserve(roznice.size());
    for (LiniaPrzeplywu& l : roznice) {
        const auto [it, nowa] = grupy.try_emplace(Klucz(l), wynik.size());
        if (nowa)
            wynik.push_back(std::move(l));
        else
            wynik[it->second].q += l.q;
    }
    return wynik;
}

// A result line as the grid shows it.
struct WierszWyniku {
    WidokPozycji nazwa, cena, data;
    IloscDokladna q;
    QString opis;
};
// The grid's rows of the result, each made when first asked for from the files' bytes, which it keeps: the line
// number, the name, the price text, the difference with a decimal comma, the purchase date and the label.
class WierszePrzeplywow : public WierszeRemanentow::Zrodlo {
public:
    WierszePrzeplywow(std::shared_ptr<const PlikiPrzeplywu> pliki, std::vector<WierszWyniku> wiersze)
        : pliki_(std::move(pliki)), wiersze_(std::move(wiersze)) {}
    QStringList wiersz(std::size_t i) const override {
        const WierszWyniku& w = wiersze_[i];
        return {QString::number(i + 1), w.nazwa.tekst(), w.cena.tekst(), w.q.zPrzecinkiem(), w.data.tekst(), w.opis};
    }
    std::size_t size() const { return wiersze_.size(); }

private:
    std::shared_ptr<const PlikiPrzeplywu> pliki_;
    std::vector<WierszWyniku> wiersze_;
};

}  // namespace

bool WyliczPrzeplywy(const AppState& stan, OknoRemanentow& okno, Dialogs& dialogs, const PostepRemanentow& postep,
                     const PunktPrzepisania& przedZamiana) {
    const std::optional<std::pair<QDate, QDate>> okres = OkresZPol(okno.txtDataOd, okno.txtDataKoncowa, dialogs);
    if (!okres) return false;
    const std::optional<QDate> dzienListy = DzienZPolaZKomunikatem(stan.data.DataListy, dialogs);
    if (!dzienListy) return false;
    const QString od = TekstDnia(okres->first), do_ = TekstDnia(okres->second), dataListy = TekstDnia(*dzienListy);
    okno.Label3Widoczny = true;
    okno.Label5 = QStringLiteral(" Wynik przepływów  pomiędzy remanentem na :") + od + QStringLiteral(" a ") + do_;
    okno.RodzajZawartosci = ZawartoscRemanentow::Przeplywy;
    okno.cmdDrukuj = QStringLiteral("Drukuj zawartość siatki");
    if (dialogs.Komunikat(QStringLiteral("Przepływy towarów między wybranymi remanentami "), Przyciski::OKAnuluj, Ikona::Brak,
                          QStringLiteral("Przepływy miedzy ") + od + QStringLiteral(" a ") + do_) != Odpowiedz::OK) {
        okno.Label3Widoczny = false;
        return false;
    }
    okno.ustawKolumny(6);
    okno.naglowki[4] = QStringLiteral("Data operac");
    okno.naglowki[5] = QStringLiteral("Opis różnic");
    okno.oczysc(6);
    okno.wartoscGroszy.reset();
    okno.lbwartosc.clear();
    okno.Label3 = QStringLiteral("Poczekaj trwa przeliczanie  remanetu poczatkowego, zakupow i sprzedaży miedzy remanentami!");
    const QString katalog = KatalogFirmy(stan);
    const auto koniec = [&](const QString& komunikat) {
        if (!komunikat.isEmpty()) dialogs.Komunikat(komunikat);
        okno.Label3Widoczny = false;
        return false;
    };
    const Sciezka poczatkowy = SciezkaRemanentu(katalog, od), koncowy = SciezkaRemanentu(katalog, do_);
    if (!poczatkowy.istniejePlik()) return koniec(QStringLiteral(" brak remanentu pocztkowego !!! "));
    if (!koncowy.istniejePlik()) return koniec(QStringLiteral(" brak remanentu koncowego !!! "));
    const Sciezka folder = ZnajdzSciezke(katalog, u"Remanenty");
    const Sciezka wynik = folder.pod(QStringLiteral("Wynik") + dataListy + QStringLiteral(".RE1"));
    const std::vector<Sciezka> robocze = {folder.pod(u"Remanent1.RE1"), folder.pod(u"Remanent2.RE2"),
                                          folder.pod(u"Remanent3.RE2"), folder.pod(NazwaTymczasowaDla(wynik))};
    try {
        Zbieranie z{stan, katalog, okres->first, okres->second, {}, {}, {}};
        if (!stan.firma.SkrotFirmy.isEmpty()) z.inicjal = stan.firma.SkrotFirmy[0];
        if (!stan.wlasna.SymbolMagazynu.isEmpty()) z.symbol = stan.wlasna.SymbolMagazynu[0].toUpper();
        for (const Magazyn& m : MagazynyZestawieniaMM(stan)) {
            const QString s = m.Symbol.tekst().trimmed();
            if (s.size() != 1 || s[0].toUpper() == z.symbol) continue;
            if (std::find(z.inne.begin(), z.inne.end(), s[0].toUpper()) == z.inne.end()) z.inne.push_back(s[0].toUpper());
        }
        // Every file is read first; each is taken in turn below, where a reading one after another reads it.
        const auto pliki = std::make_shared<PlikiPrzeplywu>(z.pliki(poczatkowy, koncowy));
        std::vector<PlikPrzeplywu>& p = pliki->pliki;
        SlownikNazw slownik;
        const int dni = static_cast<int>(okres->first.daysTo(okres->second)) + 1;
        const auto dniOd = [&](std::size_t od, std::vector<LiniaPrzeplywu>& lista) {
            for (int n = 0; n < dni; ++n) {
                if (postep) postep(n + 1, dni);
                Wez(p[od + static_cast<std::size_t>(n)], lista, slownik);
            }
        };
        // Step 3: the start stocktaking.
        okno.Label6 = QStringLiteral(" Wpisuje do siatki i dodaje zakupy ");
        std::vector<LiniaPrzeplywu> przyjecia;
        Wez(p[0], przyjecia, slownik);
        // Step 4: the purchases of every day of the period.
        dniOd(pliki->zakupy, przyjecia);
        // Step 5: the PM receipts.
        okno.Label6 = QStringLiteral(" Dopisuje Pm ");
        for (std::size_t i = pliki->pm; i < pliki->utargi; ++i) Wez(p[i], przyjecia, slownik);
        // Step 6: sorted by name and written down.
        okno.Label6 = QStringLiteral(" Sortuje i porządkuje remanent pocz + zakupy + PM ");
        SortujPoNazwie(przyjecia, slownik);
        ZapiszRoboczy(robocze[0], ZapisListy(przyjecia, true, true));
        // Steps 7 and 8: the sales and the MM transfers out.
        okno.Label6 = QStringLiteral(" Sumowanie sprzedazy i MM ");
        std::vector<LiniaPrzeplywu> wydania;
        dniOd(pliki->utargi, wydania);
        for (std::size_t i = pliki->mm; i < pliki->koncowy; ++i) Wez(p[i], wydania, slownik);
        if (pliki->bladMM) std::rethrow_exception(pliki->bladMM);
        ZapiszRoboczy(robocze[1], ZapisListy(wydania, true, false));
        // The comparison, and step 8 of the result.
        PlikPrzeplywu& plikKoncowy = p[pliki->koncowy];
        if (plikKoncowy.blad) throw *plikKoncowy.blad;
        const std::vector<LiniaPrzeplywu> roznice =
            Porownaj(okno, przyjecia, wydania, plikKoncowy, slownik, robocze[2], robocze[3]);
        okno.oczysc(6);
        SumaKwot suma;
        // The result file as the record writer writes its records of items made in memory: the number bare, the
        // texts quoted, the difference as a bare number.
        QByteArray tresc;
        tresc.reserve(static_cast<qsizetype>(roznice.size()) * 64);
        CytowaneOpisy opisy;
        std::vector<WierszWyniku> wiersze;
        for (const LiniaPrzeplywu& l : roznice) {
            if (!l.q.conajmniejDziesiata()) continue;
            wiersze.push_back({l.nazwa, l.cena, l.data, l.q, l.opis});
            suma.dodaj(l.q.liczba() * l.cenaLiczba);
            DopiszLiczbe(tresc, static_cast<long long>(wiersze.size()));
            tresc.append(',');
            DopiszTekstem(tresc, l.nazwa);
            tresc.append(',');
            DopiszTekstem(tresc, l.cena);
            tresc.append(',');
            DopiszIlosc(tresc, l.q);
            tresc.append(',');
            DopiszTekstem(tresc, l.data);
            tresc.append(',');
            tresc.append(opisy(l.opis));
            tresc.append("\r\n", 2);
        }
        const std::size_t wierszy = wiersze.size();
        okno.wiersze = WierszeRemanentow::ZeZrodla(std::make_shared<const WierszePrzeplywow>(pliki, std::move(wiersze)), wierszy);
        okno.wartoscGroszy = suma.grosze();
        okno.lbwartosc = TekstWartosciRemanentu(suma.grosze());
        // Step 10: the result takes its name in one rename, then the working files go.
        okno.Label6 = QStringLiteral(" Koniec przepływy towarów ");
        ZapisPrzezPlikTymczasowy(wynik, QStringLiteral("Wynik2-") + dataListy + QStringLiteral(".RE2"), tresc, przedZamiana);
        for (const Sciezka& r : robocze) UsunPlik(r.pelna());
    } catch (const Blad& b) {
        okno.oczysc(6);
        okno.wartoscGroszy.reset();
        okno.lbwartosc.clear();
        if (b.numer() == NumerBledu::BrakSciezki) return koniec(QStringLiteral(" Blad w instalacji systemu !!"));
        WzorBledu wzor;
        wzor.wLinii.clear();
        wzor.dopisek = WzorBledu::Dopisek::OpisIPlik;
        wzor.ikona = Ikona::Krytyczna;
        wzor.tytul = QStringLiteral("Przepływy towaru ");
        PokazBlad(dialogs, b, 0, wzor);
        return koniec(QString());
    }
    dialogs.Komunikat(QStringLiteral("Przepływy towarów wyliczone w siatce !"));
    okno.Label3Widoczny = false;
    return true;
}
