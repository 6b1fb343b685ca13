#include "core/transfers/przeplywy_towaru.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/dokument_mm.h"
#include "core/records/magazyn.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/remanent.h"
#include "core/formats/utrwalenie.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/transfers/przyjecie_pm.h"
#include "core/transfers/zestawienie_mm.h"
#include "core/delivery/zestawienie_wz.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <set>
#include <tuple>
#include <unordered_map>

namespace {

namespace Zr = ZrodloPrzeplywu;
namespace R = RoznicaPrzeplywu;

// A line of the computation: its items as found, its quantity as an exact decimal and its price as a number
// and in grosze (by which the steps after the first compare prices).
struct LiniaPrzeplywu {
    Item nazwa, cena, ilosc, data;
    QString tekstNazwy;  // the name as text, read once
    QString opis;
    IloscDokladna q;
    double cenaLiczba = 0;
    std::int64_t cenaGrosze = 0;
    bool zuzyta = false;  // consumed by a match, or absorbed by an earlier line of its goods item
};

LiniaPrzeplywu Linia(const Item& nazwa, const Item& cena, const Item& ilosc, const Item& data, const QString& opis,
                     const QString& plik) {
    LiniaPrzeplywu l{nazwa, cena, ilosc, data, nazwa.tekst(), opis, IloscPozycji(ilosc, plik), CenaPozycji(cena, plik), 0, false};
    l.cenaGrosze = GroszeKwoty(l.cenaLiczba);
    return l;
}

// The goods item by name and price: exact texts (the consolidation of the receipts) or the price in grosze.
struct KluczTekstowy {
    QStringView nazwa;
    QByteArrayView cena;  // the stored bytes, equal exactly when the texts are
    bool operator==(const KluczTekstowy& k) const { return nazwa == k.nazwa && cena == k.cena; }
};
struct HashTekstowy {
    std::size_t operator()(const KluczTekstowy& k) const noexcept { return qHash(k.nazwa) ^ (qHash(k.cena) * 31u); }
};
struct KluczLiczbowy {
    QStringView nazwa;
    std::int64_t cena;
    bool operator==(const KluczLiczbowy& k) const { return cena == k.cena && nazwa == k.nazwa; }
};
struct HashLiczbowy {
    std::size_t operator()(const KluczLiczbowy& k) const noexcept {
        return qHash(k.nazwa) ^ (std::hash<std::int64_t>{}(k.cena) * 31u);
    }
};
KluczLiczbowy Klucz(const LiniaPrzeplywu& l) { return {l.tekstNazwy, l.cenaGrosze}; }

void SortujPoNazwie(std::vector<LiniaPrzeplywu>& l) {
    std::stable_sort(l.begin(), l.end(), [](const LiniaPrzeplywu& a, const LiniaPrzeplywu& b) {
        return QStringView(a.tekstNazwy).compare(QStringView(b.tekstNazwy), Qt::CaseSensitive) < 0;
    });
}

// An item of a working file as a quoted text: a text item as it was read, any other its text quoted. The quoted
// text of a value whose bytes Item::Tekst would give back unchanged (no quote, no line break, no byte the code
// page leaves undefined) is put together from those bytes.
void DopiszJakoTekst(QByteArray& w, const Item& pole) {
    if (pole.jestTekstem()) {
        w.append(pole.surowe());
        return;
    }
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

// The lines of a list in the record form of the working files: the number, the texts quoted (`tekstami`) or
// as found, the quantity as found (`jakZnaleziono`) or as the computed bare number, the marker quoted; the
// items one after another with a comma between them, as the record writer puts them.
QByteArray ZapisListy(const std::vector<LiniaPrzeplywu>& linie, bool jakZnaleziono, bool tekstami,
                      const std::vector<int>* numery = nullptr) {
    QByteArray w;
    w.reserve(static_cast<qsizetype>(linie.size()) * 96);
    QHash<QString, QByteArray> opisy;  // each marker's quoted text, made once
    const auto pole = [&](const Item& i) {
        if (tekstami) DopiszJakoTekst(w, i);
        else w.append(i.surowe());
        w.append(',');
    };
    for (std::size_t i = 0; i < linie.size(); ++i) {
        const LiniaPrzeplywu& l = linie[i];
        w.append(QByteArray::number(numery ? (*numery)[i] : static_cast<long long>(i + 1)));
        w.append(',');
        pole(l.nazwa);
        pole(l.cena);
        if (jakZnaleziono) {
            pole(l.ilosc);
        } else {
            w.append(l.q.zKropka().toLatin1());
            w.append(',');
        }
        pole(l.data);
        auto o = opisy.find(l.opis);
        if (o == opisy.end()) o = opisy.insert(l.opis, Item::Tekst(l.opis).surowe().toByteArray());
        w.append(*o);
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

struct Zbieranie {
    const AppState& stan;
    QString katalog;
    QDate od, do_;
    QChar inicjal, symbol;
    std::vector<QChar> inne;  // the other warehouses' symbols, in list order
    const PostepRemanentow& postep;

    bool wOkresie(const NaglowekMM& h) const {
        const std::optional<QDate> d = DzienZPola(h.DataMM.tekst().trimmed());
        return d && *d >= od && *d <= do_;
    }

    void linieDokumentu(const DokumentMM& mm, const QString& opis, const QString& plik, std::vector<LiniaPrzeplywu>& lista) const {
        for (const PozycjaMM& p : mm.pozycje) lista.push_back(Linia(p.Nazwa, p.CenaNettoZakupu, p.Ilosc, p.DataZakupu, opis, plik));
    }

    // Each day of the period: its takings file or purchase register, whole lines.
    void dni(bool utarg, const std::function<void(const PozycjaUtargu&, const QString&)>& linia) const {
        const int wszystkie = static_cast<int>(od.daysTo(do_)) + 1;
        int n = 0;
        DzienPoDniu(od, do_, [&](const QDate& d) {
            if (postep) postep(++n, wszystkie);
            const QString dd = d.toString(QStringLiteral("dd")), mm = d.toString(QStringLiteral("MM")),
                          rrrr = d.toString(QStringLiteral("yyyy"));
            const DzienRaportu dzien = utarg ? CzytajDzienUtargu(katalog, dd, mm, rrrr) : CzytajDzienZakupow(katalog, dd, mm, rrrr);
            if (!dzien.urwany.isEmpty()) BladUrwanego(dzien.urwany);
            const QString plik = utarg ? SciezkaUtargu(katalog, TekstDnia(d)).pelna()
                                       : ZnajdzSciezke(katalog, QStringLiteral("zk\\ZK") + dd + mm + rrrr + QStringLiteral(".dta")).pelna();
            for (const PozycjaUtargu& l : dzien.linie) linia(l, plik);
        });
    }

    // The taken PM documents of the period's months from the other warehouses, each once.
    void pm(std::vector<LiniaPrzeplywu>& przyjecia) const {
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
            const Sciezka plik = folder.pod(p.plik);
            const OdczytMM odczyt = CzytajDokumentMM(plik);
            if (odczyt.urwany) BladUrwanego(plik.pelna());
            if (wOkresie(odczyt.mm.naglowek)) linieDokumentu(odczyt.mm, Zr::PrzyjeciePM, plik.pelna(), przyjecia);
        }
    }

    // Every number of each month's range in that year's MM numbering table, under the first other warehouse
    // of the list that has a transfer of it.
    void mm(std::vector<LiniaPrzeplywu>& wydania) const {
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
                    const Sciezka plik = folder.pod(nazwa);
                    const OdczytMM odczyt = CzytajDokumentMM(plik);
                    if (odczyt.urwany) BladUrwanego(plik.pelna());
                    if (wOkresie(odczyt.mm.naglowek)) linieDokumentu(odczyt.mm, Zr::PrzesuniecieMM, plik.pelna(), wydania);
                    break;
                }
            }
        }
    }
};

// The lines of a stocktaking file, whole.
std::vector<Remanent> LinieRemanentu(const Sciezka& plik) {
    OdczytRekordow<Remanent> odczyt = CzytajRekordy<Remanent>(CzytajPlik(plik));
    if (odczyt.urwany) BladUrwanego(plik.pelna());
    return std::move(odczyt.rekordy);
}

// Steps 1 to 7 of the comparison: the consolidated differences in their order.
std::vector<LiniaPrzeplywu> Porownaj(OknoRemanentow& okno, const std::vector<LiniaPrzeplywu>& przyjecia,
                                     std::vector<LiniaPrzeplywu>& wydania, const std::vector<Remanent>& koncowy,
                                     const QString& plikKoncowy, const Sciezka& plikOczekiwanych, const Sciezka& plikRoznic) {
    okno.Label6 = QStringLiteral(" Porzadkowanie zakupów i MM ");
    // Step 1: the receipts summed per name and price text, the first row keeping its date and marker.
    std::vector<LiniaPrzeplywu> zebrane;
    {
        std::unordered_map<KluczTekstowy, std::size_t, HashTekstowy> grupy;
        grupy.reserve(przyjecia.size());
        for (const LiniaPrzeplywu& l : przyjecia) {
            const auto [it, nowa] = grupy.try_emplace(KluczTekstowy{l.tekstNazwy, l.cena.wartoscBajty()}, zebrane.size());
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
    SortujPoNazwie(roznice);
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
    for (const Remanent& r : koncowy) {
        if (r.Nazwa.wartoscBajty().trimmed().isEmpty()) continue;
        LiniaPrzeplywu s = Linia(r.Nazwa, r.CenaNettoZakupu, r.Ilosc, r.DataZakupu, QString(), plikKoncowy);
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
        else s.opis = r.Grupa.tekst();  // counted 0 and expected none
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
        Zbieranie z{stan, katalog, okres->first, okres->second, {}, {}, {}, postep};
        if (!stan.firma.SkrotFirmy.isEmpty()) z.inicjal = stan.firma.SkrotFirmy[0];
        if (!stan.wlasna.SymbolMagazynu.isEmpty()) z.symbol = stan.wlasna.SymbolMagazynu[0].toUpper();
        for (const Magazyn& m : MagazynyZestawieniaMM(stan)) {
            const QString s = m.Symbol.tekst().trimmed();
            if (s.size() != 1 || s[0].toUpper() == z.symbol) continue;
            if (std::find(z.inne.begin(), z.inne.end(), s[0].toUpper()) == z.inne.end()) z.inne.push_back(s[0].toUpper());
        }
        // Step 3: the start stocktaking.
        okno.Label6 = QStringLiteral(" Wpisuje do siatki i dodaje zakupy ");
        std::vector<LiniaPrzeplywu> przyjecia;
        for (const Remanent& r : LinieRemanentu(poczatkowy)) {
            LiniaPrzeplywu l = Linia(r.Nazwa, r.CenaNettoZakupu, r.Ilosc, r.DataZakupu, Zr::Remanent1, poczatkowy.pelna());
            if (!l.q.zero()) przyjecia.push_back(std::move(l));
        }
        // Step 4: the purchases of every day of the period.
        z.dni(false, [&](const PozycjaUtargu& p, const QString& plik) {
            przyjecia.push_back(Linia(p.Nazwa, p.CenaNettoZakupu, p.Ilosc, p.DataZakupu, Zr::Zakupy, plik));
        });
        // Step 5: the PM receipts.
        okno.Label6 = QStringLiteral(" Dopisuje Pm ");
        z.pm(przyjecia);
        // Step 6: sorted by name and written down.
        okno.Label6 = QStringLiteral(" Sortuje i porządkuje remanent pocz + zakupy + PM ");
        SortujPoNazwie(przyjecia);
        ZapiszRoboczy(robocze[0], ZapisListy(przyjecia, true, true));
        // Steps 7 and 8: the sales and the MM transfers out.
        okno.Label6 = QStringLiteral(" Sumowanie sprzedazy i MM ");
        std::vector<LiniaPrzeplywu> wydania;
        z.dni(true, [&](const PozycjaUtargu& p, const QString& plik) {
            if (p.CenaNetto.tekst().trimmed().isEmpty()) return;  // no sale: the carry-over line and the like
            wydania.push_back(Linia(p.Nazwa, p.CenaNettoZakupu, p.Ilosc, p.DataZakupu, Zr::Utargi, plik));
        });
        z.mm(wydania);
        ZapiszRoboczy(robocze[1], ZapisListy(wydania, true, false));
        // The comparison, and step 8 of the result.
        const std::vector<LiniaPrzeplywu> roznice =
            Porownaj(okno, przyjecia, wydania, LinieRemanentu(koncowy), koncowy.pelna(), robocze[2], robocze[3]);
        okno.oczysc(6);
        SumaKwot suma;
        std::vector<PozycjaPrzeplywu> linie;
        for (const LiniaPrzeplywu& l : roznice) {
            if (!l.q.conajmniejDziesiata()) continue;
            okno.dodajWiersz({l.tekstNazwy, l.cena.tekst(), l.q.zPrzecinkiem(), l.data.tekst(), l.opis});
            suma.dodaj(l.q.liczba() * l.cenaLiczba);
            linie.push_back({Item::Liczba(static_cast<int>(linie.size() + 1)), Item::Tekst(l.tekstNazwy),
                             Item::Tekst(l.cena.tekst()), Item::LiczbaZTekstu(l.q.zKropka()), Item::Tekst(l.data.tekst()),
                             Item::Tekst(l.opis)});
        }
        okno.wartoscGroszy = suma.grosze();
        okno.lbwartosc = TekstWartosciRemanentu(suma.grosze());
        // Step 10: the result takes its name in one rename, then the working files go.
        okno.Label6 = QStringLiteral(" Koniec przepływy towarów ");
        ZapisPrzezPlikTymczasowy(wynik, QStringLiteral("Wynik2-") + dataListy + QStringLiteral(".RE2"),
                                 ZapiszRekordy(linie, Ksztalt::WierszNaRekord), przedZamiana);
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
