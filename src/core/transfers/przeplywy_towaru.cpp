#include "core/transfers/przeplywy_towaru.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/delivery/zestawienie_wz.h"
#include "core/documents/dokument_mm.h"
#include "core/formats/plik_w_folderze.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/formats/utrwalenie.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/magazyn.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/remanent.h"
#include "core/transfers/przyjecie_pm.h"
#include "core/transfers/zestawienie_mm.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace {

namespace Zr = ZrodloPrzeplywu;
namespace R = RoznicaPrzeplywu;

// A line of the computation: its items as views of the bytes of the file it was read from (kept while the lines
// are), its name as its number in the names of the computation, its quantity as an exact decimal and its price as
// a number and in grosze (by which the steps after the first compare prices).
struct LiniaPrzeplywu {
    WidokPozycji nazwa, cena, ilosc, data;
    WidokPozycji grupa;  // of a line of the end stocktaking: the label of one counted 0 and expected none
    const QString* opis = nullptr;  // the source marker or the difference label; none: the text of `grupa`
    IloscDokladna q;
    double cenaLiczba = 0;
    std::int64_t cenaGrosze = 0;
    std::size_t skrotNazwy = 0;  // the hash of the name's bytes
    std::uint32_t nazwaNr = 0;   // equal numbers for names of equal texts (SlownikNazw)
};

// A line as a list of the computation holds it: the line read, and its quantity and label in the list.
struct Wpis {
    const LiniaPrzeplywu* l = nullptr;
    const QString* opis = nullptr;  // none: the text of the line's group
    IloscDokladna q;
    bool zuzyta = false;  // consumed by a match, or absorbed by an earlier line of its goods item
};

LiniaPrzeplywu Linia(const WidokPozycji& nazwa, const WidokPozycji& cena, const WidokPozycji& ilosc,
                     const WidokPozycji& data, const QString* opis, const QString& plik) {
    // (the quantity read first: a line failing both is named by its quantity)
    const IloscDokladna q = IloscPozycji(ilosc, plik);
    const double cenaLiczba = CenaPozycji(cena, plik);
    return {.nazwa = nazwa, .cena = cena, .ilosc = ilosc, .data = data, .grupa = {}, .opis = opis,
            .q = q, .cenaLiczba = cenaLiczba, .cenaGrosze = GroszeKwoty(cenaLiczba),
            .skrotNazwy = qHash(nazwa.wartoscBajty()), .nazwaNr = 0};
}

// The names of the lines as numbers, names compared as exact texts: looked up by their bytes, and bytes met for
// the first time read as a text, which bytes of another form may give too (those the code page leaves undefined
// all read as one character), so that lines of equal texts come to one number, each name's place among the texts in
// order (letter case counting). The bytes are looked up in parts by their hash on the shared threads, each part a
// table of its own; the texts are then put together and sorted here.
class SlownikNazw {
public:
    // Every line of the lists numbered; a line's number is then read by miejsce().
    explicit SlownikNazw(const std::vector<std::vector<LiniaPrzeplywu>*>& listy) {
        std::size_t linii = 0;
        for (const std::vector<LiniaPrzeplywu>* l : listy) linii += l->size();
        NaWatkach(kCzesci, 1, [&](std::size_t a, std::size_t b) {
            for (std::size_t k = a; k < b; ++k) czesci_[k].nadaj(listy, k);
        });
        // Bytes of equal texts to one text; the texts sorted.
        QHash<QString, std::uint32_t> wgTekstu;
        wgTekstu.reserve(static_cast<qsizetype>(linii / 2));
        std::vector<std::uint32_t> tekstBajtow;
        for (std::size_t k = 0; k < kCzesci; ++k) {
            pierwsze_[k] = static_cast<std::uint32_t>(tekstBajtow.size());
            for (QString& t : czesci_[k].teksty) {
                auto i = wgTekstu.constFind(t);
                if (i == wgTekstu.constEnd()) {
                    i = wgTekstu.insert(t, static_cast<std::uint32_t>(teksty_.size()));
                    teksty_.push_back(std::move(t));
                }
                tekstBajtow.push_back(*i);
            }
            czesci_[k] = {};
        }
        std::vector<std::uint32_t> nazwy(teksty_.size());
        for (std::size_t i = 0; i < nazwy.size(); ++i) nazwy[i] = static_cast<std::uint32_t>(i);
        std::sort(nazwy.begin(), nazwy.end(), [&](std::uint32_t a, std::uint32_t b) {
            return QStringView(teksty_[a]).compare(QStringView(teksty_[b]), Qt::CaseSensitive) < 0;
        });
        std::vector<std::uint32_t> miejsceTekstu(nazwy.size());
        for (std::size_t i = 0; i < nazwy.size(); ++i) miejsceTekstu[nazwy[i]] = static_cast<std::uint32_t>(i);
        miejsca_.resize(tekstBajtow.size());
        for (std::size_t i = 0; i < tekstBajtow.size(); ++i) miejsca_[i] = miejsceTekstu[tekstBajtow[i]];
    }
    // The place of the line's name among the texts.
    std::uint32_t miejsce(const LiniaPrzeplywu& l) const { return miejsca_[pierwsze_[Czesc(l)] + l.nazwaNr]; }
    std::size_t size() const { return teksty_.size(); }

private:
    static constexpr std::size_t kCzesci = 8;
    static std::size_t Czesc(const LiniaPrzeplywu& l) { return l.skrotNazwy >> 61; }
    static constexpr std::uint32_t kBrak = UINT32_MAX;
    // The bytes of one part: an open table of their hashes, each bytes met once with its text. A line's nazwaNr is
    // its bytes' number in the part.
    struct CzescSlownika {
        struct Slot {
            std::size_t skrot = 0;
            std::uint32_t bajty = kBrak;
        };
        std::vector<Slot> sloty;
        std::vector<QByteArrayView> bajty;
        std::vector<QString> teksty;

        void nadaj(const std::vector<std::vector<LiniaPrzeplywu>*>& listy, std::size_t czesc) {
            // (room for twice the part's lines: the table stays at most half full)
            std::size_t linii = 0;
            for (const std::vector<LiniaPrzeplywu>* lista : listy)
                for (const LiniaPrzeplywu& l : *lista) linii += Czesc(l) == czesc;
            std::size_t n = 16;
            while (n < 2 * linii) n <<= 1;
            sloty.assign(n, Slot{});
            const std::size_t maska = n - 1;
            for (std::vector<LiniaPrzeplywu>* lista : listy)
                for (LiniaPrzeplywu& l : *lista) {
                    if (Czesc(l) != czesc) continue;
                    const QByteArrayView b = l.nazwa.wartoscBajty();
                    for (std::size_t i = l.skrotNazwy & maska;; i = (i + 1) & maska) {
                        Slot& s = sloty[i];
                        if (s.bajty == kBrak) {
                            s.skrot = l.skrotNazwy;
                            s.bajty = static_cast<std::uint32_t>(bajty.size());
                            bajty.push_back(b);
                            teksty.push_back(l.nazwa.tekst());
                            l.nazwaNr = s.bajty;
                            break;
                        }
                        if (s.skrot == l.skrotNazwy && bajty[s.bajty] == b) {
                            l.nazwaNr = s.bajty;
                            break;
                        }
                    }
                }
        }
    };
    CzescSlownika czesci_[kCzesci];
    std::uint32_t pierwsze_[kCzesci] = {};  // where each part's bytes start among all
    std::vector<QString> teksty_;
    std::vector<std::uint32_t> miejsca_;  // the place among the texts of the text of each bytes
};

// Values by goods item: a name's place among the texts (below `nazw`) and a price, the price text's bytes (the
// consolidation of the receipts) or the price in grosze. Each name holds the chain of its prices.
template <class Cena>
class WgTowaru {
public:
    static constexpr std::uint32_t kBrak = UINT32_MAX;
    WgTowaru(std::size_t nazw, std::size_t wpisow) : glowy_(nazw, kBrak) { wpisy_.reserve(wpisow); }
    // The value of the goods item, `nowa` when it had none (the second then true).
    std::pair<std::uint32_t, bool> wstaw(std::uint32_t nazwa, const Cena& cena, std::uint32_t nowa) {
        if (const std::uint32_t* w = znajdz(nazwa, cena)) return {*w, false};
        wpisy_.push_back({cena, glowy_[nazwa], nowa});
        glowy_[nazwa] = static_cast<std::uint32_t>(wpisy_.size() - 1);
        return {nowa, true};
    }
    const std::uint32_t* znajdz(std::uint32_t nazwa, const Cena& cena) const {
        for (std::uint32_t i = glowy_[nazwa]; i != kBrak; i = wpisy_[i].nastepny)
            if (wpisy_[i].cena == cena) return &wpisy_[i].wartosc;
        return nullptr;
    }

private:
    struct Wpis {
        Cena cena;
        std::uint32_t nastepny, wartosc;
    };
    std::vector<std::uint32_t> glowy_;
    std::vector<Wpis> wpisy_;
};

// A stable sort by the names' texts: by the names' places among the texts (SlownikNazw::miejsce), the line's own
// place beside it.
void SortujPoNazwie(std::vector<Wpis>& linie) {
    std::vector<std::uint64_t> klucze(linie.size());
    for (std::size_t i = 0; i < linie.size(); ++i)
        klucze[i] = (static_cast<std::uint64_t>(linie[i].l->nazwaNr) << 32) | static_cast<std::uint64_t>(i);
    std::sort(klucze.begin(), klucze.end());
    std::vector<Wpis> wynik;
    wynik.reserve(linie.size());
    for (const std::uint64_t k : klucze) wynik.push_back(linie[static_cast<std::size_t>(k & 0xFFFFFFFFu)]);
    linie = std::move(wynik);
}

// The bytes of a part of a file as they are put together, a few at a time: appended to a std::string, whose append
// of a few bytes is a check of its room and a copy (QByteArray's goes through its insertion at a place).
struct Bajty {
    std::string s;
    void append(char c) { s.push_back(c); }
    void append(const char* p, qsizetype n) { s.append(p, static_cast<std::size_t>(n)); }
    void append(QByteArrayView b) { s.append(b.data(), static_cast<std::size_t>(b.size())); }
};

void DopiszLiczbe(Bajty& w, long long n) {
    char b[24];
    const auto r = std::to_chars(b, b + sizeof b, n);
    w.append(b, r.ptr - b);
}
void DopiszIlosc(Bajty& w, const IloscDokladna& q) {
    char b[IloscDokladna::kNajdluzszyTekst];
    w.append(b, q.zKropkaDo(b));
}

// A value as Item::Tekst writes its text: a value whose bytes that would give back unchanged (no quote, no line
// break, no byte the code page leaves undefined) is quoted as it stands.
void DopiszTekstem(Bajty& w, const WidokPozycji& pole) {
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
void DopiszJakoTekst(Bajty& w, const WidokPozycji& pole) {
    if (pole.forma() == Item::Forma::Tekst) w.append(pole.surowe());
    else DopiszTekstem(w, pole);
}

// The marker or label of a line quoted as Item::Tekst writes it: each marker's text made once, a group's text
// quoted from its bytes.
class CytowaneOpisy {
public:
    void dopisz(Bajty& w, const Wpis& l) {
        if (!l.opis) {
            DopiszTekstem(w, l.l->grupa);
            return;
        }
        for (const auto& [opis, bajty] : opisy_)
            if (opis == l.opis) {
                w.append(bajty);
                return;
            }
        opisy_.emplace_back(l.opis, Item::Tekst(*l.opis).surowe().toByteArray());
        w.append(opisy_.back().second);
    }

private:
    std::vector<std::pair<const QString*, QByteArray>> opisy_;
};

// The lines [0, n) of a file put together in parts on the shared threads, `linia(i, w, opisy)` appending line i
// to its part.
std::vector<QByteArray> WCzesciach(std::size_t n, const std::function<void(std::size_t, Bajty&, CytowaneOpisy&)>& linia) {
    constexpr std::size_t kLinii = 4096;
    std::vector<QByteArray> czesci((n + kLinii - 1) / kLinii);
    NaWatkach(czesci.size(), 1, [&](std::size_t a, std::size_t b) {
        Bajty w;
        for (std::size_t k = a; k < b; ++k) {
            CytowaneOpisy opisy;
            const std::size_t koniec = std::min(n, (k + 1) * kLinii);
            w.s.clear();
            w.s.reserve((koniec - k * kLinii) * 96);
            for (std::size_t i = k * kLinii; i < koniec; ++i) linia(i, w, opisy);
            czesci[k] = QByteArray(w.s.data(), static_cast<qsizetype>(w.s.size()));
        }
    });
    return czesci;
}

// The lines of a list in the record form of the working files: the number, the texts quoted (`tekstami`) or
// as found, the quantity as found (`jakZnaleziono`) or as the computed bare number, the marker quoted; the
// items one after another with a comma between them, as the record writer puts them.
std::vector<QByteArray> ZapisListy(const std::vector<Wpis>& linie, bool jakZnaleziono, bool tekstami,
                                   const std::vector<int>* numery = nullptr) {
    return WCzesciach(linie.size(), [&](std::size_t i, Bajty& w, CytowaneOpisy& opisy) {
        const auto pole = [&](const WidokPozycji& p) {
            if (tekstami) DopiszJakoTekst(w, p);
            else w.append(p.surowe());
            w.append(',');
        };
        const Wpis& l = linie[i];
        DopiszLiczbe(w, numery ? (*numery)[i] : static_cast<long long>(i + 1));
        w.append(',');
        pole(l.l->nazwa);
        pole(l.l->cena);
        if (jakZnaleziono) {
            pole(l.l->ilosc);
        } else {
            DopiszIlosc(w, l.q);
            w.append(',');
        }
        pole(l.l->data);
        opisy.dopisz(w, l);
        w.append("\r\n", 2);
    });
}

// A working file written afresh; it is removed at the end.
void ZapiszRoboczy(const Sciezka& plik, const std::vector<QByteArray>& czesci) {
    QFile f(plik.pelna());
    bool zapisany = f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const QByteArray& c : czesci) zapisany = zapisany && f.write(c) == c.size();
    if (!zapisany) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), plik.pelna());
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
    std::optional<FolderPlikow> folder;  // a day's file: its folder (whose copies share its entries) and its name there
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

// The file's bytes taken by its reader, and room made for their lines at once: one a line end, one more for a last
// line without it.
void Czytnik(PlikPrzeplywu& p, QByteArray bajty) {
    std::size_t linii = 1;
    for (const char *b = bajty.constData(), *e = b + bajty.size();
         (b = static_cast<const char*>(std::memchr(b, '\n', static_cast<std::size_t>(e - b)))); ++b)
        ++linii;
    p.linie.reserve(linii);
    p.czytnik.emplace(std::move(bajty));
}

void CzytajRemanentPrzeplywu(PlikPrzeplywu& p) {
    Czytnik(p, CzytajPlik(p.sciezka));
    LinieZPliku(p, [&](auto&& linia) {
        return PrzejdzWybranePola(*p.czytnik, kPozycjeRemanentu, LiczbaPol<Remanent>(), RekordUrwany::Odrzuc,
                                  [&](qsizetype, const WidokPozycji* w) {
            if (p.koncowy && w[0].wartoscBajty().trimmed().isEmpty()) return;
            linia([&] {
                LiniaPrzeplywu l = Linia(w[0], w[1], w[2], w[3], p.opis, p.sciezka.pelna());
                if (!p.koncowy && l.q.zero()) return;
                l.grupa = w[4];
                p.linie.push_back(std::move(l));
            });
        });
    });
}

void CzytajDzienPrzeplywu(PlikPrzeplywu& p) {
    OdczytPlikuWFolderze o = p.folder->czytaj(p.nazwa);
    p.sciezka = std::move(o.plik.sciezka);
    p.jest = o.plik.jestPlikiem;
    if (!p.jest) return;
    if (o.blad) throw *o.blad;
    Czytnik(p, std::move(o.bajty));
    LinieZPliku(p, [&](auto&& linia) {
        return PrzejdzLinieCzytnika(*p.czytnik, kPozycjeDnia, [&](const WidokLiniiUtargu& l, qsizetype) {
            // no sale: the carry-over line and the like
            if (p.sprzedaz && (l.CenaNetto.pusty() || l.CenaNetto.tekst().trimmed().isEmpty())) return;
            linia([&] {
                p.linie.push_back(Linia(l.Nazwa, l.CenaNettoZakupu, l.Ilosc, l.DataZakupu, p.opis, p.sciezka.pelna()));
            });
        });
    });
}

// An MM or PM document: its lines when its header date lies in the period.
void CzytajDokumentPrzeplywu(PlikPrzeplywu& p, const QDate& od, const QDate& do_) {
    Czytnik(p, CzytajPlik(p.sciezka));
    CzytnikPozycji& c = *p.czytnik;
    NaglowekMM h;
    if (!RekordCaly<NaglowekMM>(CzytajRekord(c, h), c)) BladUrwanego(p.sciezka.pelna());
    const std::optional<QDate> d = DzienZPola(h.DataMM.tekst().trimmed());
    const bool wOkresie = d && *d >= od && *d <= do_;
    LinieZPliku(p, [&](auto&& linia) {
        return PrzejdzWybranePola(c, kPozycjeDokumentu, LiczbaPol<PozycjaMM>(), RekordUrwany::Odrzuc,
                                  [&](qsizetype, const WidokPozycji* w) {
            if (!wOkresie) return;
            linia([&] { p.linie.push_back(Linia(w[0], w[2], w[1], w[3], p.opis, p.sciezka.pelna())); });
        });
    });
}

// The files of the computation, in the order it comes to them: the start stocktaking, the purchases of every day,
// the PM receipts, the takings of every day, the MM transfers out and the end stocktaking.
struct PlikiPrzeplywu {
    std::vector<PlikPrzeplywu> pliki;
    std::size_t zakupy = 0, pm = 0, utargi = 0, mm = 0, koncowy = 0;  // where each group starts
    std::exception_ptr bladPM;  // the listing of the PM receipts failed
    std::exception_ptr bladMM;  // the listing of the MM transfers failed after the files before it
};

// Reads a file of the computation; what goes wrong is kept with it.
void CzytajPlikPrzeplywu(PlikPrzeplywu& p, const QDate& od, const QDate& do_) {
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

struct Zbieranie {
    const AppState& stan;
    QString katalog;
    QDate od, do_;
    QChar inicjal, symbol;
    std::vector<QChar> inne;  // the other warehouses' symbols, in list order

    static void remanent(std::vector<PlikPrzeplywu>& z, const Sciezka& plik, bool koncowy) {
        PlikPrzeplywu& p = z.emplace_back();
        p.rodzaj = PlikPrzeplywu::Rodzaj::Remanent;
        p.sciezka = plik;
        p.koncowy = koncowy;
        p.opis = koncowy ? &kBezOpisu : &Zr::Remanent1;
    }

    // Each day of the period: its takings file or purchase register.
    void dni(std::vector<PlikPrzeplywu>& z, bool utarg) const {
        const FolderPlikow folder(katalog, utarg ? u"utarg" : u"zk");
        DzienPoDniu(od, do_, [&](const QDate& d) {
            PlikPrzeplywu& p = z.emplace_back();
            p.rodzaj = PlikPrzeplywu::Rodzaj::Dzien;
            p.sprzedaz = utarg;
            p.opis = utarg ? &Zr::Utargi : &Zr::Zakupy;
            p.folder = folder;
            p.nazwa = utarg ? QStringLiteral("UD") + TekstDnia(d) + QStringLiteral(".dta")
                            : QStringLiteral("ZK") + d.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".dta");
        });
    }

    static void dokument(std::vector<PlikPrzeplywu>& z, const Sciezka& folder, const QString& nazwa, const QString& opis) {
        PlikPrzeplywu& p = z.emplace_back();
        p.sciezka = Sciezka(folder.pelna() + u'/' + nazwa);
        p.opis = &opis;
    }

    // The taken PM documents of the period's months from the other warehouses, each once.
    void pm(std::vector<PlikPrzeplywu>& z) const {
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
    void mm(std::vector<PlikPrzeplywu>& z) const {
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

    // Every file of the computation, then each read on the shared threads. A listing that fails is told when the
    // computation comes to its files.
    PlikiPrzeplywu pliki(const Sciezka& poczatkowy, const Sciezka& koncowy) const {
        PlikiPrzeplywu z;
        std::vector<PlikPrzeplywu>& p = z.pliki;
        // The PM and MM folders listed at once, on two of the shared threads.
        std::vector<PlikPrzeplywu> pmy, mmy;
        NaWatkach(2, 1, [&](std::size_t a, std::size_t b) {
            for (std::size_t k = a; k < b; ++k) {
                std::vector<PlikPrzeplywu>& lista = k == 0 ? pmy : mmy;
                try {
                    if (k == 0) pm(lista);
                    else mm(lista);
                } catch (...) {
                    (k == 0 ? z.bladPM : z.bladMM) = std::current_exception();
                }
            }
        });
        const auto dodaj = [&](std::vector<PlikPrzeplywu>& lista) {
            for (PlikPrzeplywu& d : lista) p.push_back(std::move(d));
        };
        remanent(p, poczatkowy, false);
        z.zakupy = p.size();
        dni(p, false);
        z.pm = p.size();
        dodaj(pmy);
        z.utargi = p.size();
        dni(p, true);
        z.mm = p.size();
        dodaj(mmy);
        z.koncowy = p.size();
        remanent(p, koncowy, true);
        // (the two stocktakings, the largest, first)
        std::vector<std::size_t> kolejnosc(p.size());
        kolejnosc[0] = 0;
        kolejnosc[1] = z.koncowy;
        for (std::size_t i = 1, k = 2; i < z.koncowy; ++i) kolejnosc[k++] = i;
        NaWatkach(kolejnosc.size(), 8, [&](std::size_t a, std::size_t b) {
            for (std::size_t k = a; k < b; ++k) CzytajPlikPrzeplywu(p[kolejnosc[k]], od, do_);
        });
        return z;
    }

    static inline const QString kBezOpisu;
};

// The lines of a file taken into a list when the computation comes to it, their names given their places among
// the texts; what went wrong with the file is thrown then.
void Wez(PlikPrzeplywu& p, std::vector<Wpis>& lista, const SlownikNazw& slownik) {
    if (p.blad) throw *p.blad;
    if (p.bladLinii) throw *p.bladLinii;
    for (LiniaPrzeplywu& l : p.linie) {
        l.nazwaNr = slownik.miejsce(l);
        lista.push_back({&l, l.opis, l.q, false});
    }
}

// Steps 1 to 7 of the comparison: the consolidated differences in their order.
std::vector<Wpis> Porownaj(OknoRemanentow& okno, const std::vector<Wpis>& przyjecia, std::vector<Wpis>& wydania,
                           PlikPrzeplywu& koncowy, const SlownikNazw& slownik, const Sciezka& plikOczekiwanych,
                           const Sciezka& plikRoznic) {
    okno.Label6 = QStringLiteral(" Porzadkowanie zakupów i MM ");
    // Step 1: the receipts summed per name and price text, the first row keeping its date and marker.
    std::vector<Wpis> zebrane;
    {
        WgTowaru<QByteArrayView> grupy(slownik.size(), przyjecia.size());
        zebrane.reserve(przyjecia.size());
        for (const Wpis& w : przyjecia) {
            const auto [i, nowa] = grupy.wstaw(w.l->nazwaNr, w.l->cena.wartoscBajty(), static_cast<std::uint32_t>(zebrane.size()));
            if (nowa)
                zebrane.push_back(w);
            else
                zebrane[i].q += w.q;
        }
        zebrane.erase(std::remove_if(zebrane.begin(), zebrane.end(), [](const Wpis& w) { return w.q.zero(); }), zebrane.end());
    }
    okno.Label6 = QStringLiteral(" Porownanie RM1 (rem1+zakupy+PM) i RM2 (rem aktualny)  ");
    // Step 2: each issue charged to the first receipts row of its goods item.
    {
        WgTowaru<std::int64_t> pierwszy(slownik.size(), zebrane.size());
        for (std::size_t i = 0; i < zebrane.size(); ++i)
            pierwszy.wstaw(zebrane[i].l->nazwaNr, zebrane[i].l->cenaGrosze, static_cast<std::uint32_t>(i));
        for (Wpis& w : wydania) {
            const std::uint32_t* i = pierwszy.znajdz(w.l->nazwaNr, w.l->cenaGrosze);
            if (!i) continue;
            zebrane[*i].q -= w.q;
            w.zuzyta = true;
        }
    }
    // Step 3: the issues no receipt matched, by name.
    std::vector<Wpis> roznice;
    for (const Wpis& w : wydania)
        if (!w.zuzyta) roznice.push_back(w);
    SortujPoNazwie(roznice);
    for (Wpis& w : roznice) w.opis = &R::SprzedazBZ;
    // Step 4: the expected stock, numbered by its place among the consolidated receipts.
    std::vector<Wpis> oczekiwane;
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
    std::vector<LinieTowaru> towary;
    WgTowaru<std::int64_t> wgKlucza(slownik.size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        const auto [t, nowy] = wgKlucza.wstaw(oczekiwane[i].l->nazwaNr, oczekiwane[i].l->cenaGrosze,
                                              static_cast<std::uint32_t>(towary.size()));
        if (nowy) towary.emplace_back();
        towary[t].linie.push_back(i);
    }
    std::vector<Wpis> policzone;
    policzone.reserve(koncowy.linie.size());
    Wez(koncowy, policzone, slownik);
    roznice.reserve(roznice.size() + policzone.size() + oczekiwane.size());
    for (Wpis& s : policzone) {
        IloscDokladna roznica = s.q;
        bool rozliczona = false;
        if (const std::uint32_t* i = wgKlucza.znajdz(s.l->nazwaNr, s.l->cenaGrosze)) {
            LinieTowaru& t = towary[*i];
            while (t.nastepna < t.linie.size()) {
                Wpis& e = oczekiwane[t.linie[t.nastepna++]];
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
        if (roznica > IloscDokladna()) s.opis = &R::Nawyzka;
        else if (roznica.ujemna()) s.opis = &R::Manko;
        else s.opis = nullptr;  // counted 0 and expected none: its group
        roznice.push_back(s);
    }
    // Step 6: the expected stock no stocktaking line matched.
    for (Wpis& e : oczekiwane)
        if (!e.zuzyta && !e.q.zero()) {
            e.opis = e.q.ujemna() ? &R::MankoW1 : &R::SuperataW1;
            roznice.push_back(e);
        }
    ZapiszRoboczy(plikRoznic, ZapisListy(roznice, false, true));
    okno.Label6 = QStringLiteral(" Tworzenie wyników porownania ");
    // Step 7: the differences of one goods item summed under the first of them.
    std::vector<Wpis> wynik;
    WgTowaru<std::int64_t> grupy(slownik.size(), roznice.size());
    for (const Wpis& w : roznice) {
        const auto [i, nowa] = grupy.wstaw(w.l->nazwaNr, w.l->cenaGrosze, static_cast<std::uint32_t>(wynik.size()));
        if (nowa)
            wynik.push_back(w);
        else
            wynik[i].q += w.q;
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
        const auto linii = [&](std::size_t od, std::size_t do_P) {
            std::size_t n = 0;
            for (std::size_t i = od; i < do_P; ++i) n += p[i].linie.size();
            return n;
        };
        std::vector<std::vector<LiniaPrzeplywu>*> listy;
        listy.reserve(p.size());
        for (PlikPrzeplywu& plik : p) listy.push_back(&plik.linie);
        const SlownikNazw slownik(listy);
        const int dni = static_cast<int>(okres->first.daysTo(okres->second)) + 1;
        const auto dniOd = [&](std::size_t od, std::vector<Wpis>& lista) {
            for (int n = 0; n < dni; ++n) {
                if (postep) postep(n + 1, dni);
                Wez(p[od + static_cast<std::size_t>(n)], lista, slownik);
            }
        };
        // Step 3: the start stocktaking.
        okno.Label6 = QStringLiteral(" Wpisuje do siatki i dodaje zakupy ");
        std::vector<Wpis> przyjecia;
        przyjecia.reserve(linii(0, pliki->utargi));
        Wez(p[0], przyjecia, slownik);
        // Step 4: the purchases of every day of the period.
        dniOd(pliki->zakupy, przyjecia);
        // Step 5: the PM receipts.
        okno.Label6 = QStringLiteral(" Dopisuje Pm ");
        if (pliki->bladPM) std::rethrow_exception(pliki->bladPM);
        for (std::size_t i = pliki->pm; i < pliki->utargi; ++i) Wez(p[i], przyjecia, slownik);
        // Step 6: sorted by name and written down.
        okno.Label6 = QStringLiteral(" Sortuje i porządkuje remanent pocz + zakupy + PM ");
        SortujPoNazwie(przyjecia);
        ZapiszRoboczy(robocze[0], ZapisListy(przyjecia, true, true));
        // Steps 7 and 8: the sales and the MM transfers out.
        okno.Label6 = QStringLiteral(" Sumowanie sprzedazy i MM ");
        std::vector<Wpis> wydania;
        wydania.reserve(linii(pliki->utargi, pliki->koncowy));
        dniOd(pliki->utargi, wydania);
        for (std::size_t i = pliki->mm; i < pliki->koncowy; ++i) Wez(p[i], wydania, slownik);
        if (pliki->bladMM) std::rethrow_exception(pliki->bladMM);
        ZapiszRoboczy(robocze[1], ZapisListy(wydania, true, false));
        // The comparison, and step 8 of the result.
        PlikPrzeplywu& plikKoncowy = p[pliki->koncowy];
        if (plikKoncowy.blad) throw *plikKoncowy.blad;
        const std::vector<Wpis> roznice =
            Porownaj(okno, przyjecia, wydania, plikKoncowy, slownik, robocze[2], robocze[3]);
        okno.oczysc(6);
        SumaKwot suma;
        // The result file as the record writer writes its records of items made in memory: the number bare, the
        // texts quoted, the difference as a bare number.
        std::vector<const Wpis*> wynikowe;
        std::vector<WierszWyniku> wiersze;
        wynikowe.reserve(roznice.size());
        wiersze.reserve(roznice.size());
        for (const Wpis& w : roznice) {
            if (!w.q.conajmniejDziesiata()) continue;
            const LiniaPrzeplywu& l = *w.l;
            wynikowe.push_back(&w);
            wiersze.push_back({l.nazwa, l.cena, l.data, w.q, w.opis ? *w.opis : l.grupa.tekst()});
            suma.dodaj(w.q.liczba() * l.cenaLiczba);
        }
        const std::vector<QByteArray> czesci = WCzesciach(wynikowe.size(), [&](std::size_t i, Bajty& w, CytowaneOpisy& opisy) {
            const Wpis& l = *wynikowe[i];
            DopiszLiczbe(w, static_cast<long long>(i + 1));
            w.append(',');
            DopiszTekstem(w, l.l->nazwa);
            w.append(',');
            DopiszTekstem(w, l.l->cena);
            w.append(',');
            DopiszIlosc(w, l.q);
            w.append(',');
            DopiszTekstem(w, l.l->data);
            w.append(',');
            opisy.dopisz(w, l);
            w.append("\r\n", 2);
        });
        TrescWKawalkach tresc;
        for (const QByteArray& c : czesci) tresc.cudze(c);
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
