#include "core/jpk/jpk_fa.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/clock.h"

#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// The longest texts of the schema's elements.
constexpr int kZnakowy = 256;    // TZnakowyJPK
constexpr int kNip = 50;         // TNrIdentyfikacjiPodatkowej
constexpr int kNazwa = 240;      // PelnaNazwa
constexpr int kJednostka = 36;   // TJednAdmin: the province, county and commune
constexpr int kUlica = 65;
constexpr int kNrDomu = 9;
constexpr int kNrLokalu = 10;
constexpr int kMiejscowosc = 56;
constexpr int kKodPocztowy = 8;

QByteArray Tekst(const QString& t, int najwiecej) { return TekstXml(t, najwiecej); }

QString Polacz(const QStringList& czesci) {
    QStringList l;
    for (const QString& c : czesci)
        if (!c.trimmed().isEmpty()) l << c.trimmed();
    return l.join(u' ');
}

QByteArray Logiczna(bool b) { return b ? QByteArrayLiteral("true") : QByteArrayLiteral("false"); }

// An optional subject item: its splice, or its line left out when the firm has no such item.
RegulaLinii Opcjonalna(int linia, int glowa, int ogon, const char* element, const QString& wartosc, int najwiecej) {
    const QByteArray t = Tekst(wartosc, najwiecej);
    if (t.isEmpty()) return RegulaLinii::Pomin(linia);
    return RegulaLinii::Wklej(linia, glowa, ogon, element, t);
}

}  // namespace

PisarzJpk PisarzJpkFa(const QString& okres) {
    PisarzJpk p;
    p.nazwa = QStringLiteral("JPK_FA");
    p.pytanie = QStringLiteral("Podaj cel złożenia deklaracji 1.Złożenie 2.Korekta 3.Rezygnacja ");
    p.tytulPytania = QStringLiteral("Cel złożenia deklaracji JPK_Faktura ");
    p.dozwoloneCele = {QStringLiteral("1")};
    p.szablon = QStringLiteral("JPK_Faktura.xml");
    p.folderWyjscia = QStringLiteral("JPK_Faktura");
    p.plikTymczasowy = QStringLiteral("TymczaJPK-Faktura") + okres + QStringLiteral(".xml");
    p.plikKoncowy = QStringLiteral("JPK_Faktura") + okres + QStringLiteral(".xml");
    p.ostatniaLinia = 28;
    return p;
}

std::vector<RegulaLinii> RegulyJpkFa(const DaneFirmyJpk& f, const OkresJpk& okres, const QString& cel,
                                     const QByteArray& czasWytworzenia) {
    using R = RegulaLinii;
    return {
        R::Wklej(6, 25, 14, "CelZlozenia", cel.toLatin1()),
        R::Wklej(7, 32, 21, "DataWytworzeniaJPK", czasWytworzenia),
        R::Wklej(8, 20, 9, "DataOd", DataXml(okres.pierwszyDzien)),
        R::Wklej(9, 20, 9, "DataDo", DataXml(okres.ostatniDzien)),
        R::Wklej(10, 23, 12, "KodUrzedu", Tekst(f.kodUrzedu, 4)),
        R::Wklej(14, 21, 10, "NIP", Tekst(f.nip, 10)),
        R::Wklej(15, 28, 17, "PelnaNazwa", TekstXmlWymagany(f.nazwa, kNazwa)),
        R::Zastap(16, "       </IdentyfikatorPodmiotu>"),
        R::Zastap(17, "       <AdresPodmiotu>"),
        R::Zastap(18, "               <etd:KodKraju>PL</etd:KodKraju>"),
        R::Wklej(19, 29, 18, "Wojewodztwo", TekstXmlWymagany(f.wojewodztwo, kJednostka)),
        R::Wklej(20, 24, 13, "Powiat", TekstXmlWymagany(f.powiat, kJednostka)),
        R::Wklej(21, 23, 12, "Gmina", TekstXmlWymagany(f.gmina, kJednostka)),
        Opcjonalna(22, 23, 12, "Ulica", f.ulica, kUlica),
        R::Wklej(23, 24, 13, "NrDomu", TekstXmlWymagany(f.nrDomu, kNrDomu)),
        Opcjonalna(24, 26, 15, "NrLokalu", f.nrLokalu, kNrLokalu),
        R::Wklej(25, 29, 18, "Miejscowosc", TekstXmlWymagany(f.miejscowosc, kMiejscowosc)),
        R::Wklej(26, 29, 18, "KodPocztowy", TekstXmlWymagany(f.kodPocztowy, kKodPocztowy)),
        R::Zastap(27, "       </AdresPodmiotu>"),
        R::Zastap(28, "       </Podmiot1>"),
    };
}

namespace {
// The seller, the same on every invoice.
struct SprzedawcaJpkFa {
    QByteArray P_3C, P_3D, P_4B;
    explicit SprzedawcaJpkFa(const DaneFirmyJpk& firma)
        : P_3C(TekstXmlWymagany(Polacz({firma.nazwa, firma.nazwisko, firma.imie}), kZnakowy)),
          P_3D(TekstXmlWymagany(
              Polacz({firma.kodPocztowy, firma.poczta, firma.miejscowosc, firma.ulica, firma.nrDomu, firma.nrLokalu}),
              kZnakowy)),
          P_4B(TekstXml(firma.nip, kNip)) {}
};

// The Faktura element of the invoice `f` after the lines in `faktury`, and its FakturaWiersz elements after those in
// `wiersze`.
void DopiszFaktureJpkFa(LinieXml& faktury, LinieXml& wiersze, const FakturaJpkFa& f, const SprzedawcaJpkFa& s) {
    constexpr int kPole = 11;  // the children of Faktura
    constexpr int kPoleWiersza = 8;
    // The invoice's number, escaped once for its P_2A and the P_2B of its lines.
    const QByteArray numer = TekstXmlWymagany(f.P_2A, kZnakowy);
    LinieXml& l = faktury;
    l.linia("       <Faktura>");
    l.elementKodu(kPole, "KodWaluty", f.KodWaluty);
    l.elementDaty(kPole, "P_1", f.P_1);
    l.element(kPole, "P_2A", numer);
    l.elementTekstu(kPole, "P_3A", f.P_3A, kZnakowy, false);
    l.elementTekstu(kPole, "P_3B", f.P_3B, kZnakowy, false);
    l.element(kPole, "P_3C", s.P_3C);
    l.element(kPole, "P_3D", s.P_3D);
    if (!s.P_4B.isEmpty()) l.element(kPole, "P_4B", s.P_4B);
    l.elementTekstu(kPole, "P_5B", f.P_5B, kNip, true);
    if (f.P_6) l.elementDaty(kPole, "P_6", *f.P_6);
    static const char* const kNetto[] = {"P_13_1", "P_13_2", "P_13_3"};
    static const char* const kVat[] = {"P_14_1", "P_14_2", "P_14_3"};
    static const char* const kVatW[] = {"P_14_1W", "P_14_2W", "P_14_3W"};
    static_assert(std::size(kNetto) == kGrupyStawekJpkFa);
    for (std::size_t g = 0; g < f.P_13.size(); ++g) {
        l.elementKwoty(kPole, kNetto[g], f.P_13[g], false);
        l.elementKwoty(kPole, kVat[g], f.P_14[g], false);
        if (f.P_14W) l.elementKwoty(kPole, kVatW[g], (*f.P_14W)[g], false);
    }
    l.elementKwoty(kPole, "P_15", f.P_15, false);
    l.element(kPole, "P_16", "false");
    l.element(kPole, "P_17", Logiczna(f.P_17));
    l.element(kPole, "P_18", "false");
    l.element(kPole, "P_18A", Logiczna(f.P_18A));
    for (const char* e : {"P_19", "P_20", "P_21", "P_22", "P_23", "P_106E_2", "P_106E_3"}) l.element(kPole, e, "false");
    l.elementKodu(kPole, "RodzajFaktury", f.RodzajFaktury);
    l.linia("       </Faktura>");

    for (const WierszJpkFa& w : f.wiersze) {
        wiersze.linia("    <FakturaWiersz>");
        wiersze.element(kPoleWiersza, "P_2B", numer);
        wiersze.elementBajtow(kPoleWiersza, "P_7", w.P_7.wartoscBajty(), kZnakowy, false);
        wiersze.elementTekstu(kPoleWiersza, "P_8A", w.P_8A, kZnakowy, false);
        wiersze.elementKwoty(kPoleWiersza, "P_8B", w.P_8B, false);
        if (w.P_9A) wiersze.elementKwoty(kPoleWiersza, "P_9A", *w.P_9A, false);
        if (w.P_9B) wiersze.elementKwoty(kPoleWiersza, "P_9B", *w.P_9B, false);
        wiersze.elementKwoty(kPoleWiersza, "P_11", w.P_11, false);
        wiersze.elementKwoty(kPoleWiersza, "P_11A", w.P_11A, false);
        if (!w.P_12.isEmpty()) wiersze.elementKodu(kPoleWiersza, "P_12", w.P_12);
        wiersze.linia("   </FakturaWiersz>");
    }
}

// The Faktura elements of the invoices [od, do_) in `faktury`, and their FakturaWiersz elements in `wiersze`.
void CzescTresciJpkFa(LinieXml& faktury, LinieXml& wiersze, const std::vector<FakturaJpkFa>& wszystkie,
                      std::size_t od, std::size_t do_, const SprzedawcaJpkFa& s) {
    std::int64_t linii = 0;
    for (std::size_t i = od; i < do_; ++i) linii += static_cast<std::int64_t>(wszystkie[i].wiersze.size());
    faktury.rezerwuj(static_cast<qsizetype>(do_ - od) * 1400 + 256);
    wiersze.rezerwuj(linii * 420 + 256);
    for (std::size_t i = od; i < do_; ++i) DopiszFaktureJpkFa(faktury, wiersze, wszystkie[i], s);
}

// A control element of the body: the count and the sum of what it controls, between its opening and closing lines.
QByteArray KontrolaJpkFa(QByteArrayView otwarcie, const char* liczba, std::int64_t ile, const char* wartosc,
                         std::int64_t grosze, QByteArrayView zamkniecie) {
    LinieXml l;
    l.linia(otwarcie);
    l.element(6, liczba, LiczbaXml(ile));
    l.element(6, wartosc, KwotaXml(grosze));
    l.linia(zamkniecie);
    return l.zabierz();
}

// FakturaCtrl, between the Faktura elements and the FakturaWiersz elements.
QByteArray KontrolaFakturJpkFa(std::int64_t faktur, std::int64_t wartosc) {
    return KontrolaJpkFa("  <FakturaCtrl>", "LiczbaFaktur", faktur, "WartoscFaktur", wartosc, "  </FakturaCtrl>");
}

// FakturaWierszCtrl and the closing tag of the root.
QByteArray KoniecTresciJpkFa(std::int64_t wierszy, std::int64_t wartosc) {
    return KontrolaJpkFa("  <FakturaWierszCtrl>", "LiczbaWierszyFaktur", wierszy, "WartoscWierszyFaktur", wartosc,
                         "   </FakturaWierszCtrl>") +
           "</JPK>\r\n";
}

// The body of a month made as its invoices are read: each invoice's Faktura and FakturaWiersz elements written on
// the thread that read it, into the lines of its run of numbers, and the invoice let go there; a line correction's
// into lines of its own on the calling thread. The pieces are then taken in the numbers' order.
class TrescMiesiacaJpkFa {
public:
    explicit TrescMiesiacaJpkFa(const DaneFirmyJpk& firma) : sprzedawca_(firma) {}

    OdbiorFakturJpkFa odbior() {
        OdbiorFakturJpkFa o;
        o.zakres = [this](std::size_t miejsc) {
            miejsca_.resize(miejsc);
            biegi_.resize(miejsc);
        };
        o.przeczytana = [this](std::size_t bieg, std::size_t i, FakturaJpkFa& f) {
            std::unique_ptr<Linie>& l = biegi_[bieg];
            if (!l) {
                l = std::make_unique<Linie>();
                l->faktury.rezerwuj(qsizetype{64} << 10);
                l->wiersze.rezerwuj(qsizetype{256} << 10);
            }
            dopisz(*l, i, f);
        };
        o.korekta = [this](std::size_t i, FakturaJpkFa& f) {
            korekty_.push_back(std::make_unique<Linie>());
            dopisz(*korekty_.back(), i, f);
        };
        return o;
    }

    std::int64_t faktur() const {
        std::int64_t n = 0;
        for (const Miejsce& m : miejsca_) n += m.linie ? 1 : 0;
        return n;
    }
    std::int64_t wierszy() const {
        std::int64_t n = 0;
        for (const Miejsce& m : miejsca_) n += m.wartosciDo - m.wartosciOd;
        return n;
    }
    // The control sums, added up in the order WartoscFakturJpkFa and WartoscWierszyJpkFa add them.
    std::int64_t wartoscFaktur() const {
        SumaKwot s;
        for (const Miejsce& m : miejsca_)
            if (m.linie) s.dodajGrosze(m.P_15);
        return s.grosze();
    }
    std::int64_t wartoscWierszy() const {
        SumaKwot s;
        for (const Miejsce& m : miejsca_)
            for (std::size_t k = m.wartosciOd; k < m.wartosciDo; ++k) s.dodajGrosze(m.linie->P_11[k]);
        return s.grosze();
    }
    // The Faktura elements of every invoice after `kawalki`, or their FakturaWiersz elements; the elements of
    // invoices one after another in one run are one piece.
    void faktury(std::vector<QByteArrayView>& kawalki) const {
        for (const Miejsce& m : miejsca_)
            if (m.linie) Dolacz(kawalki, m.linie->faktury.tresc(), m.fakturaOd, m.fakturaDo);
    }
    void wiersze(std::vector<QByteArrayView>& kawalki) const {
        for (const Miejsce& m : miejsca_)
            if (m.linie) Dolacz(kawalki, m.linie->wiersze.tresc(), m.wierszeOd, m.wierszeDo);
    }

private:
    struct Linie {
        LinieXml faktury, wiersze;
        std::vector<std::int64_t> P_11;  // the lines' nets, in the order they are written
    };
    // Where an invoice's elements and its lines' nets stand.
    struct Miejsce {
        const Linie* linie = nullptr;  // none: no invoice at this number
        qsizetype fakturaOd = 0, fakturaDo = 0, wierszeOd = 0, wierszeDo = 0;
        std::size_t wartosciOd = 0, wartosciDo = 0;
        std::int64_t P_15 = 0;
    };

    void dopisz(Linie& l, std::size_t i, const FakturaJpkFa& f) {
        Miejsce& m = miejsca_[i];
        m.linie = &l;
        m.fakturaOd = l.faktury.tresc().size();
        m.wierszeOd = l.wiersze.tresc().size();
        DopiszFaktureJpkFa(l.faktury, l.wiersze, f, sprzedawca_);
        m.fakturaDo = l.faktury.tresc().size();
        m.wierszeDo = l.wiersze.tresc().size();
        m.wartosciOd = l.P_11.size();
        for (const WierszJpkFa& w : f.wiersze) l.P_11.push_back(w.P_11);
        m.wartosciDo = l.P_11.size();
        m.P_15 = f.P_15;
    }
    static void Dolacz(std::vector<QByteArrayView>& kawalki, const QByteArray& tresc, qsizetype od, qsizetype do_) {
        const char* p = tresc.constData() + od;
        if (do_ == od) return;
        if (!kawalki.empty() && kawalki.back().data() + kawalki.back().size() == p)
            kawalki.back() = QByteArrayView(kawalki.back().data(), kawalki.back().size() + (do_ - od));
        else
            kawalki.emplace_back(p, do_ - od);
    }

    const SprzedawcaJpkFa sprzedawca_;
    std::vector<Miejsce> miejsca_;
    std::vector<std::unique_ptr<Linie>> biegi_;    // by the number the run starts at
    std::vector<std::unique_ptr<Linie>> korekty_;
};
}  // namespace

QByteArray TrescJpkFa(const std::vector<FakturaJpkFa>& faktury, const DaneFirmyJpk& firma) {
    LinieXml l;
    DopiszTrescJpkFa(l, faktury, firma);
    return l.zabierz();
}

void DopiszTrescJpkFa(LinieXml& l, const std::vector<FakturaJpkFa>& faktury, const DaneFirmyJpk& firma) {
    const std::vector<QByteArray> czesci = CzesciTresciJpkFa(faktury, firma);
    qsizetype bajtow = 0;
    for (const QByteArray& c : czesci) bajtow += c.size();
    l.rezerwuj(l.tresc().size() + bajtow);
    for (const QByteArray& c : czesci) l.dopisz(c);
}

std::vector<QByteArray> CzesciTresciJpkFa(const std::vector<FakturaJpkFa>& faktury, const DaneFirmyJpk& firma) {
    const SprzedawcaJpkFa sprzedawca(firma);
    // Runs of invoices written on a few threads, each into lines of its own; the runs' Faktura elements come
    // first, in order, then their FakturaWiersz elements.
    constexpr std::size_t kFakturBiegu = 64;
    const std::size_t biegow = (faktury.size() + kFakturBiegu - 1) / kFakturBiegu;
    std::vector<LinieXml> czesciFaktur(biegow), czesciWierszy(biegow);
    NaWatkach(biegow, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t b = od; b < do_; ++b)
            CzescTresciJpkFa(czesciFaktur[b], czesciWierszy[b], faktury, b * kFakturBiegu,
                             std::min(faktury.size(), (b + 1) * kFakturBiegu), sprzedawca);
    });
    std::vector<QByteArray> czesci;
    czesci.reserve(biegow * 2 + 2);
    for (LinieXml& c : czesciFaktur) czesci.push_back(c.zabierz());
    czesci.push_back(KontrolaFakturJpkFa(static_cast<std::int64_t>(faktury.size()), WartoscFakturJpkFa(faktury)));
    for (LinieXml& c : czesciWierszy) czesci.push_back(c.zabierz());
    czesci.push_back(KoniecTresciJpkFa(LiczbaWierszyJpkFa(faktury), WartoscWierszyJpkFa(faktury)));
    return czesci;
}

WynikJpk ZapiszJpkFa(const AppState& stan, const OknoJpkFa& okno, const Clock& zegar, Dialogs& d,
                     const PunktPrzepisania& przedZamiana) {
    WynikJpk wynik;
    DialogiJpk dialogs(d, wynik.komunikaty);
    const std::optional<OkresJpk> okres = OkresJpk::ZRokuIMiesiaca(okno.txtRRRR.trimmed(), okno.txtMM.trimmed());
    if (!okres) {
        dialogs.Komunikat(QStringLiteral(" Rok i miesiąc księgi nie wskazują miesiąca faktur: ") + okno.txtMM +
                              u'-' + okno.txtRRRR,
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Popraw !"));
        return wynik;
    }
    const PisarzJpk pisarz = PisarzJpkFa(okres->okres);
    const std::optional<QString> cel = PytajOCel(pisarz, dialogs);
    if (!cel) return wynik;
    const DaneFirmyJpk firma = KopiaDanychFirmy(stan);
    using P = PoleFirmyJpk;
    if (!SprawdzDaneFirmy(firma, {P::KodUrzedu, P::Wojewodztwo, P::Powiat, P::Gmina, P::NrDomu, P::Miejscowosc,
                                  P::KodPocztowy},
                          dialogs))
        return wynik;

    const QString katalog = KatalogFirmy(stan);
    TrescMiesiacaJpkFa tresc(firma);
    std::vector<int> pominiete;
    int krok = 2;
    try {
        pominiete = PrzejdzFakturyMiesiacaJpkFa(katalog, okres->pierwszyDzien.year(), okres->pierwszyDzien.month(),
                                                firma.nip, tresc.odbior());
        if (tresc.faktur() == 0 || tresc.wierszy() == 0) {
            dialogs.Komunikat(QStringLiteral(" Brak faktur sprzedaży za ") + okres->okres +
                                  QStringLiteral(" - plik JPK_FA nie został utworzony"),
                              Przyciski::OK, Ikona::Informacja, QStringLiteral("Uwaga"));
            return wynik;
        }
        krok = 5;
        LinieXml linie;
        const auto reguly = RegulyJpkFa(firma, *okres, *cel, CzasWytworzenia(stan.data.DataListy, zegar));
        if (!SkopiujGlowe(pisarz, katalog, reguly, AdresSchemJpk(stan), linie, dialogs)) return wynik;
        krok = 6;
        const QByteArray kontrola = KontrolaFakturJpkFa(tresc.faktur(), tresc.wartoscFaktur());
        const QByteArray koniec = KoniecTresciJpkFa(tresc.wierszy(), tresc.wartoscWierszy());
        krok = 9;
        std::vector<QByteArrayView> kawalki{QByteArrayView(linie.tresc())};
        tresc.faktury(kawalki);
        kawalki.emplace_back(kontrola);
        tresc.wiersze(kawalki);
        kawalki.emplace_back(koniec);
        wynik.sciezka = ZapiszPlikJpk(pisarz, katalog, kawalki, przedZamiana).pelna();
        wynik.zapisano = true;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, WzorBleduJpk());
        return wynik;
    }
    dialogs.Komunikat(QStringLiteral(" WPISANE do pliku XML pod adresem -") + wynik.sciezka, Przyciski::OK,
                      Ikona::Informacja);
    if (!pominiete.empty()) {
        QStringList numery;
        for (int n : pominiete) numery << QString::number(n);
        dialogs.Komunikat(QStringLiteral(" Brak plików faktur o numerach: ") + numery.join(QStringLiteral(", ")) +
                              QStringLiteral(" - pominięto je w pliku JPK_FA"),
                          Przyciski::OK, Ikona::Informacja, QStringLiteral("Uwaga"));
    }
    return wynik;
}
