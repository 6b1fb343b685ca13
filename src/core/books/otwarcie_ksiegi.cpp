#include "core/books/otwarcie_ksiegi.h"

#include "core/books/formularz_wpisu.h"
#include "core/books/podsumowanie_biegu.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/documents/dokument_zwrotu.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/documents/ksiega_roczna.h"
#include "core/formats/plik_danych.h"
#include "core/formats/przepisanie_obok.h"
#include "core/formats/tabela_numeracji.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/magazyn.h"

#include <algorithm>
#include <cmath>

const RegulaOtwarcia RegulyOtwarcia[9] = {
    {1510, NumerBledu::BrakSciezki, {}, {}, DalejOtwarcia::Koniec, true},
    {1510, NumerBledu::BrakPliku, {}, {}, DalejOtwarcia::Koniec, true},
    {510, NumerBledu::BrakPliku, u" Zbiór magazynow nie został załozony!", u" Sprzedaz>Przesuniecia M/M> Magazyny",
     DalejOtwarcia::Koniec, false},
    {12, NumerBledu::BrakSciezki, u" Zła sciezka do programu lub brak katalogu <Ksiega>", u" Księga przychodów i rozchodów",
     DalejOtwarcia::OdMagazynow, false},
    {12, NumerBledu::BrakPliku,
     u" Ksiazka na ten miesiąc jeszcze nie zainicjowana!lub nieprawidłowa data w systemie",
     u" Księga przychodów i rozchodów", DalejOtwarcia::OdMagazynow, false},
    {101, NumerBledu::BrakPliku, u"Wykonaj!:Sprzedaz>Numeracja Rachunków>Zapisz ", u" Licznik sprzedaży nie zainicjowany!",
     DalejOtwarcia::Koniec, false},
    {2, NumerBledu::BrakPliku,
     u" Księga na ten rok jeszcze nie zainicjowana!lub nieprawidłowa data w sytemie",
     u" Kliknij na analize -wpisz date i remanet poczatkowy oraz ew wsk prop i zapisz", DalejOtwarcia::Koniec, false},
    {201, NumerBledu::BrakPliku, u"Wykonaj!: Zakupy> LICZNIK zakupów > Zapisz!", u" LICZNIK zakupów nie zainicjowany!",
     DalejOtwarcia::Koniec, false},
    {0, 0, u"", u"", DalejOtwarcia::Koniec, false},
};

const std::array<int, kKolumnyKsiegi> SzerokosciKsiegi = {450,  2000, 300, 500, 3000, 2500, 1150, 950, 950, 950,
                                                          0,    0,    0,   0,   0,    0,    0,    0,   1200, 0,
                                                          0,    0,    0,   0,   0,    0,    0,    0,   0,    0,
                                                          0,    0,    0,   0,   0,    0,    0,    0,   2100, 1950,
                                                          9000, 2000, 2000, 1200, 1200};

std::array<QString, kKolumnyKsiegi> NaglowkiKsiegi(const AppState& stan) {
    const auto& s = stan.parametry.StawkiVat;
    const QString A = s[VatA], B = s[VatB], C = s[VatC], D = s[VatD];
    return {QStringLiteral("NrKo"), QStringLiteral("Nr.Faktury"), QStringLiteral("dd"), QStringLiteral("RT"),
            QStringLiteral("Nazwa firmy(Nazwisko)"), QStringLiteral("Kod i Poczta"), QStringLiteral(" NIP     "),
            QStringLiteral(" Przychód R"), QStringLiteral(" Zakupy R  "), QStringLiteral(" Koszty R  "),
            QStringLiteral("Wasprzed"), QStringLiteral("PozSprz "), QStringLiteral("Zakup   "), QStringLiteral("KosztUbo"),
            QStringLiteral("ZakupSTr"), QStringLiteral("Wynagrod"), QStringLiteral("WydPozos"), QStringLiteral("DataOtrz"),
            QStringLiteral("Uwagi   "), u'V' + D, u'V' + C, u'V' + B, QStringLiteral("v22     "), u'V' + A,
            QStringLiteral("VZw     "), u'k' + D, u'k' + C, u'k' + B, QStringLiteral("K22"), u'K' + A,
            QStringLiteral("kzw"), QStringLiteral("typ1$"), QStringLiteral("Vnp"), QStringLiteral("rk1"),
            QStringLiteral("v50"), QStringLiteral("knp"), QStringLiteral("NrKontaFK"), QStringLiteral("rk5"),
            QStringLiteral("Opis"), QStringLiteral("Kolejka"),
            QStringLiteral("Samochod|PL|PL|Typ 00|Procedura     |") + QString(79, u' ') +
                QStringLiteral("Płatność|DataPłatnosci"),
            QStringLiteral("Miejscowosc"), QStringLiteral("Ulica      "), QStringLiteral("Nrdomu"),
            QStringLiteral("NrLokalu")};
}

namespace {
// Room for the rows of a month of `bajtow` bytes: an entry takes at least five bytes a field, and most some 400
// bytes, so the rows are reserved for a count between the two and grown past it.
void ZarezerwujWiersze(ModelKsiegi& model, qsizetype bajtow, int liczbaPol) {
    const auto najwiecej = static_cast<std::size_t>(bajtow / (liczbaPol * 5)) + 1;
    model.wiersze.reserve(std::min(najwiecej, static_cast<std::size_t>(bajtow / 256) + 1));
}

// What a run worked out for the row of one entry, put into the model's row when the run is taken up.
struct WierszBiegu {
    std::uint32_t start;
    WidokWierszaKsiegi widok;
    bool pole13Zmienione, adresSkrocony, bezAdresu;
    double przychod, zakupy, koszty, pole13;
};

// Reads the rows of the month's bytes into `model`, which holds none yet, each as a row of the record it stands
// for: `ustaw(wiersz, wpis, sumy)` works out its display and amounts from the fields PolaWidokuWiersza names, adding
// them to `sumy` (the model's summary, or a run's), and the rest of the entry is split only when asked for.
// `postep` hears the number of rows made at every thousandth. A month that reads whole leaves the model its bytes
// and where each entry starts. Gives the number of the entry where reading stopped (it has no row), 0 when the
// month read whole.
//
// A long month is read in runs on a few threads (PrzejdzPolaKsiegiWBiegach), the runs taken up in file order;
// where a run fails or the runs' grosze together pass the summary's bound, the month is read again one entry after
// another, as the rows, the sums and the first failure then come out only that way.
template <class Ustaw>
int WczytajWiersze(ModelKsiegi& model, QByteArray bajty, int liczbaPol, Ustaw ustaw,
                   const std::function<void(int)>& postep = {}) {
    ZarezerwujWiersze(model, bajty.size(), liczbaPol);
    const auto zrodlo = std::make_shared<const ZrodloWierszyKsiegi>(bajty, liczbaPol);
    std::vector<std::uint32_t> starty;
    starty.reserve(model.wiersze.capacity());
    const auto wiersz = [&](std::uint32_t start) -> WierszKsiegi& {
        WierszKsiegi& r = model.wiersze.emplace_back(zrodlo, start);
        r.pozycjaWPliku = static_cast<int>(model.wiersze.size()) - 1;
        starty.push_back(start);
        return r;
    };
    const auto zrobiony = [&] {
        if (postep && model.wiersze.size() % 1000 == 0) postep(static_cast<int>(model.wiersze.size()));
    };
    const auto koniec = [&](int przerwanie) {
        if (przerwanie == 0) {
            model.zrodlo = zrodlo->bajty();
            model.startyWpisow = std::move(starty);
        }
        return przerwanie;
    };

    struct Bieg {
        std::vector<WierszBiegu> wiersze;
        PodsumowanieBiegu sumy;
    };
    std::vector<Bieg> biegi;
    int przerwanie = 0;
    bool wBiegach = true;
    try {
        CzytnikPozycji czytnik(bajty);
        przerwanie = PrzejdzPolaKsiegiWBiegach<Bieg>(
            czytnik, liczbaPol, PolaWidokuWiersza(), kBajtowBieguKsiegi,
            [&](Bieg& b, qsizetype od, const PolaWpisuKsiegi& w) {
                WierszKsiegi r;
                ustaw(r, w, b.sumy);
                b.wiersze.push_back({static_cast<std::uint32_t>(od), r.widok, r.pole13Zmienione, r.adresSkrocony,
                                     r.bezAdresu, r.przychod, r.zakupy, r.koszty, r.pole13});
            },
            [&](Bieg& b) { biegi.push_back(std::move(b)); });
    } catch (...) {
        wBiegach = false;
    }
    if (wBiegach) {
        std::vector<const PodsumowanieBiegu*> sumy;
        sumy.reserve(biegi.size());
        for (const Bieg& b : biegi) sumy.push_back(&b.sumy);
        wBiegach = DodajBiegi(model.sumy, sumy);
    }
    if (wBiegach) {
        for (const Bieg& b : biegi)
            for (const WierszBiegu& z : b.wiersze) {
                WierszKsiegi& r = wiersz(z.start);
                r.widok = z.widok;
                r.pole13Zmienione = z.pole13Zmienione;
                r.adresSkrocony = z.adresSkrocony;
                r.bezAdresu = z.bezAdresu;
                r.przychod = z.przychod;
                r.zakupy = z.zakupy;
                r.koszty = z.koszty;
                r.pole13 = z.pole13;
                zrobiony();
            }
        return koniec(przerwanie);
    }

    // One entry after another.
    model.sumy = PodsumowanieKsiegi();
    return koniec(PrzejdzPolaKsiegi(std::move(bajty), liczbaPol, PolaWidokuWiersza(),
                                    [&](qsizetype od, const PolaWpisuKsiegi& w) {
                                        ustaw(wiersz(static_cast<std::uint32_t>(od)), w, model.sumy);
                                        zrobiony();
                                    }));
}

const RegulaOtwarcia& Regula(int etykieta, int blad, int& numer) {
    for (int i = 0; i < 8; ++i) {
        const RegulaOtwarcia& r = RegulyOtwarcia[i];
        if (r.etykieta == etykieta && r.blad == blad) {
            numer = i + 1;
            return r;
        }
    }
    // Error 52 anywhere: a bad name or number gives the message of a missing month file.
    if (blad == NumerBledu::ZlaNazwaPliku) {
        numer = 5;
        return RegulyOtwarcia[4];
    }
    numer = 9;
    return RegulyOtwarcia[8];
}
}  // namespace

WynikOtwarciaKsiegi OtworzKsiege(AppState& stan, Dialogs& dialogs, const std::function<void(int)>& postep) {
    WynikOtwarciaKsiegi w;
    auto& p = stan.parametry;
    const QString& data = stan.data.DataListy;
    // [1] captions, the period and the grid
    w.txt50 = QStringLiteral("100");
    for (auto [u, s] : {std::pair{&p.UlamekVatA, VatA}, {&p.UlamekVatB, VatB}, {&p.UlamekVatC, VatC}, {&p.UlamekVatD, VatD}})
        *u = static_cast<float>(LiczbaNaPoczatku(p.StawkiVat[s], Przecinek::JakKropka) / 100);
    w.Label9 = p.StawkiVat[VatA] + u'%';
    w.Label10 = QStringLiteral("22%");
    w.Label11 = p.StawkiVat[VatB] + u'%';
    w.Label12 = p.StawkiVat[VatC] + u'%';
    w.Label13 = p.StawkiVat[VatD] + u'%';
    w.caption = QStringLiteral("Księga przychodów i rozchodów dla firmy ") + stan.firma.SkrotFirmyWybranej;
    w.txtKodNadaniaNIP = stan.kontrahent.KodKrajuNip;
    w.txtKodSiedziby = stan.kontrahent.KodKrajuSiedziby;
    w.cmbKodGrupyTowarowej = QStringLiteral("00");
    w.txtMM = data.mid(3, 2);
    w.txtRRRR = data.right(4);
    w.cmbDzien = data.left(2);
    w.naglowki = NaglowkiKsiegi(stan);
    const QString okres = w.txtRRRR + w.txtMM;
    w.kontekst = KontekstKsiegiOkresu(stan, okres);

    int etykieta = 1;
    bool odMagazynow = false;
    try {
        const QString katalog = KatalogFirmy(stan);
        w.ksiega = KsiegaMiesiecznaDnia(katalog, data, p.OkresZmianyUkladu);
        // [2] the year file
        etykieta = 2;
        const Sciezka roczna = PlikKsiegiRocznej(katalog, w.txtRRRR);
        const auto rok = CzytajKsiegeRoczna(CzytajPlik(roczna));
        if (!rok) BladUrwanegoPliku(roczna);
        stan.podatnik.PodatnikNazwisko = rok->naglowek.NazwiskoPodatnika.tekst();
        stan.podatnik.PodatnikImie = rok->naglowek.ImiePodatnika.tekst();
        stan.wlasna.UrzadSkarbowyFirmy = rok->naglowek.UrzadSkarbowyPodatnika.tekst();
        stan.podatnik.PodatnikNip = rok->naglowek.NipPodatnika.tekst();
        w.txtWskaznikProporcji = WskaznikProporcjiRoku(*rok);
        // [12, 122] the month and its summary
        etykieta = 12;
        QByteArray bajty = CzytajPlik(w.ksiega.plik);
        etykieta = 122;
        w.model.wczytany = true;
        const UkladWierszyKsiegi uklad(w.kontekst);
        const int przerwanie = WczytajWiersze(
            w.model, std::move(bajty), w.kontekst.liczbaPol,
            [&](WierszKsiegi& r, const PolaWpisuKsiegi& wpis, auto& sumy) {
                UstawWierszOtwarcia(r, wpis, w.kontekst, uklad, sumy);
            },
            postep);
        if (przerwanie != 0) {
            w.model.rekordPrzerwania = przerwanie;
            throw Blad(NumerBledu::KoniecPliku,
                       QStringLiteral("%1 - %2, pozycja %3")
                           .arg(OpisBledu(NumerBledu::KoniecPliku), w.ksiega.plik.nazwa())
                           .arg(przerwanie),
                       w.ksiega.plik.pelna());
        }
        etykieta = 30;
        w.etykiety = Etykiety(w.model.sumy, stan, w.kontekst, QString(), *w.txtWskaznikProporcji);
        w.etykiety->lbPodPIT = TekstLiczby(SzacunekPodatku(w.model.sumy, stan, w.kontekst, w.etykiety->txt43));
        // [101] the sales counter of the month
        etykieta = 101;
        const int mm = LiczbaCalkowita(w.txtMM).value_or(0);
        const auto numS = CzytajWierszeLicznika(
            ZnajdzSciezke(katalog, QStringLiteral("Parametry\\NumS%1.dat").arg(w.txtRRRR.trimmed().right(2))), 12, 4);
        if (mm >= 1 && mm <= 12) w.lbIloscSprzedazy = CalkowitaLicznika(numS[static_cast<std::size_t>(mm - 1)][2]);
        // [201] the purchase counter
        etykieta = 201;
        const int mmZ = LiczbaCalkowita(w.txtMM.trimmed()).value_or(0);
        const auto numZ = CzytajWierszeLicznika(ZnajdzSciezke(katalog, QStringLiteral("Parametry\\NumZ%1.dat").arg(w.txtRRRR.right(2))),
                                        std::clamp(mmZ, 1, 12), 3);
        w.lbIloscZakupow = numZ.back()[2].tekst();
        // [11]
        etykieta = 11;
        if (!w.model.wiersze.empty()) w.gornyWiersz = static_cast<int>(w.model.wiersze.size());
    } catch (const Blad& b) {
        int numer = 0;
        const RegulaOtwarcia& r = Regula(etykieta, b.numer(), numer);
        w.regula = numer;
        if (numer == 9)
            dialogs.Komunikat(QStringLiteral("Błąd nr. %1 w lini %2 %3").arg(b.numer()).arg(etykieta).arg(b.opis()));
        else
            dialogs.Komunikat(r.tekst.toString(), Przyciski::OK, Ikona::Krytyczna, r.tytul.toString());
        if (r.dalej == DalejOtwarcia::Koniec) {
            w.zakonczono = false;
            return w;
        }
        odMagazynow = true;
    }
    (void)odMagazynow;
    etykieta = 510;
    try {
        // [500, 510] the warehouses
        const auto magazyny = CzytajMagazyny(PlikMagazynow(KatalogFirmy(stan)));
        for (const Magazyn& m : magazyny) {
            w.magazyny.append(TekstMagazynu(m));
            if (m.Symbol.tekst() == stan.wlasna.SymbolMagazynu) w.magazyn = w.magazyny.back();
        }
        // [1510] the returns of the month
        etykieta = 1510;
        const QString katalog = KatalogFirmy(stan);
        const Sciezka zwroty = SciezkaLicznikaZwrotow(katalog, stan.data.DataListyOdwrocona.left(6));
        w.lbiloscZwrotow = QString::number(std::max(0, OstatniNumerZwrotu(CzytajPlik(zwroty))));
    } catch (const Blad& b) {
        int numer = 0;
        const RegulaOtwarcia& r = Regula(etykieta, b.numer(), numer);
        w.regula = numer;
        if (r.zeroZwrotow) {
            w.lbiloscZwrotow = QStringLiteral("0");
            return w;
        }
        if (numer == 9)
            dialogs.Komunikat(QStringLiteral("Błąd nr. %1 w lini %2 %3").arg(b.numer()).arg(etykieta).arg(b.opis()));
        else
            dialogs.Komunikat(r.tekst.toString(), Przyciski::OK, Ikona::Krytyczna, r.tytul.toString());
        w.zakonczono = false;
    }
    return w;
}

bool OdswiezKsiege(ModelKsiegi& model, const KontekstKsiegi& k, const PlikiKsiegiMiesiecznej& ksiega, Dialogs& dialogs) {
    QByteArray bajty;
    try {
        bajty = CzytajPlik(ksiega.plik);
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral(" Błąd %1 w linii 12").arg(b.numer()));
        return false;
    }
    return OdswiezKsiegeZBajtow(model, k, ksiega, std::move(bajty), dialogs);
}

bool OdswiezKsiegeZBajtow(ModelKsiegi& model, const KontekstKsiegi& k, const PlikiKsiegiMiesiecznej& ksiega,
                          QByteArray bajty, Dialogs& dialogs) {
    return PrzyjmijPrzeladowanie(model, PrzeladowanaKsiega(k, std::move(bajty)), ksiega, dialogs);
}

ModelKsiegi PrzeladowanaKsiega(const KontekstKsiegi& k, QByteArray bajty) {
    // The summary is added up as the rows are made; the window takes it only when the month read whole.
    ModelKsiegi nowy;
    nowy.rekordPrzerwania = WczytajWiersze(nowy, std::move(bajty), k.liczbaPol,
                                           [&](WierszKsiegi& r, const PolaWpisuKsiegi& wpis, auto& sumy) {
                                               UstawWierszPrzeladowania(r, wpis, k, sumy);
                                           });
    return nowy;
}

bool PrzyjmijPrzeladowanie(ModelKsiegi& model, ModelKsiegi nowy, const PlikiKsiegiMiesiecznej& ksiega, Dialogs& dialogs) {
    // The cells of the rows given up (rows a pull or an edit made hold theirs as texts, counted with atomics) are
    // let go on the shared threads, each run those of its own rows; the rows' entries go here with the rows.
    std::vector<WierszKsiegi>& stare = model.wiersze;
    NaWatkach(stare.size(), 1024, [&](std::size_t od, std::size_t do_) {
        for (std::size_t i = od; i < do_; ++i) QStringList().swap(stare[i].komorki);
    });
    model.wiersze = std::move(nowy.wiersze);
    model.zrodlo = std::move(nowy.zrodlo);
    model.startyWpisow = std::move(nowy.startyWpisow);
    model.rekordPrzerwania = nowy.rekordPrzerwania;
    if (model.rekordPrzerwania != 0) {
        dialogs.Komunikat(QStringLiteral(" Błąd %1 w linii 14 - %2, pozycja %3")
                              .arg(NumerBledu::KoniecPliku)
                              .arg(ksiega.plik.nazwa())
                              .arg(model.rekordPrzerwania));
        return false;
    }
    model.sumy = nowy.sumy;
    return true;
}

ModelKsiegi PrzepiszIPrzeladuj(BlokadaZapisu& blokada, const QString& nazwaTymczasowa, const QByteArray& tresc,
                               const KontekstKsiegi& k, const PunktPrzepisania& przedZamiana) {
    ModelKsiegi nowy;
    PrzepiszObok(blokada, nazwaTymczasowa, tresc, przedZamiana, [&] { nowy = PrzeladowanaKsiega(k, tresc); });
    return nowy;
}
