#include "core/delivery/zapis_korekty_wz.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/delivery/korekta_wz.h"
#include "core/delivery/zapis_wz.h"
#include "core/documents/plik_wz.h"
#include "core/firm/numeracja.h"
#include "core/goods/otworz_dzien.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/dlug.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/zapis_faktury.h"

#include <map>

namespace {
namespace P = KolumnaPozycji;

struct Odmowa {};
[[noreturn]] void Odmow(Dialogs& d, const QString& tekst, Ikona ikona, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, ikona, tytul);
    throw Odmowa{};
}

const WzorBledu& BladZapisu() {
    static const WzorBledu w{.przedrostek = QStringLiteral("Błąd "), .wLinii = QStringLiteral(" w lini "),
                             .dopisek = WzorBledu::Dopisek::OpisNumeruIPlik, .ikona = Ikona::Krytyczna, .tytul = {},
                             .zakonczenie = {}};
    return w;
}

[[noreturn]] void OdmowaTowarow(Dialogs& d) {
    Odmow(d, QStringLiteral("Sprzedaż nie zrealizowana !"), Ikona::Krytyczna, QStringLiteral(" Blokada dostepu do bazy towarowej ! "));
}

// The goods file with every move, as a step of the save; nothing to do without moves.
void ZapiszTowary(ZapisWieluPlikow& zapis, const AppState& stan, const std::vector<RuchTowaru>& ruchy, Dialogs& d) {
    if (ruchy.empty()) return;
    const auto pliki = PrzygotujStanyTowarow(zapis, stan, ruchy, d);
    if (!pliki) OdmowaTowarow(d);
    for (const auto& [rodzaj, pt] : *pliki) zapis.zapisz(pt.sciezka, pt.tymczasowy, pt.tresc);
}

// The gross sum of the lines written: column 6 of every line, in whole grosze.
double BruttoLinii(const WzNaEkranie& wz) {
    SumaKwot s;
    for (const WierszPozycji& p : wz.pozycje) s.dodaj(LiczbaNaPoczatku(p[P::WartBrutto], Przecinek::JakKropka));
    return s.wartosc();
}

// The takings of the correction, day by day: the waiting lines appended (a new day's file begins with its
// carry-over line) and the lines written before given their new prices. Gives the position each waiting
// line takes in its day's file, in the order of k.utargi.
std::vector<long long> ZapiszUtargi(ZapisWieluPlikow& zapis, const AppState& stan, const KorektaWz& k) {
    std::vector<long long> indeksy(k.utargi.size(), -1);
    std::map<QString, std::vector<std::size_t>> dni;
    for (std::size_t i = 0; i < k.utargi.size(); ++i)
        if (k.utargi[i].indeks < 0 || k.utargi[i].przepisac) dni[k.utargi[i].dzien].push_back(i);
    const QString katalog = KatalogFirmy(stan);
    for (const auto& [dzien, numery] : dni) {
        const Sciezka plik = ZnajdzSciezkeTworzac(katalog, QStringLiteral("utarg\\UD") + dzien + QStringLiteral(".dta"));
        const BlokadaZapisu& b = zapis.wez(plik, KrokKorektyWz::Utarg);
        std::vector<PozycjaUtargu> linie = b.istnieje() ? CzytajPozycjeUtargu(b.czytaj()) : std::vector<PozycjaUtargu>();
        if (!b.istnieje() && dzien == stan.data.DataListy)
            if (const std::optional<PozycjaUtargu> otwarcie = LiniaOtwarciaDnia(stan)) linie.push_back(*otwarcie);
        for (std::size_t i : numery) {
            const UtargKorektyWz& u = k.utargi[i];
            if (u.indeks < 0) {
                indeksy[i] = static_cast<long long>(linie.size());
                linie.push_back(u.pozycja);
            } else if (u.indeks < static_cast<long long>(linie.size())) {
                // The line written before, if it still stands where it was written, takes the new prices.
                PozycjaUtargu& l = linie[static_cast<std::size_t>(u.indeks)];
                if (l.NrTowaru.tekst() != u.pozycja.NrTowaru.tekst() || l.Nazwa.tekst() != u.pozycja.Nazwa.tekst()) continue;
                l.CenaNetto = u.pozycja.CenaNetto;
                l.StawkaVat = u.pozycja.StawkaVat;
                l.CenaBrutto = u.pozycja.CenaBrutto;
            }
        }
        zapis.zapisz(plik, NazwaTymczasowaDla(plik), ZapiszRekordy(linie, Ksztalt::WierszNaRekord));
    }
    return indeksy;
}

// The note's receipt queue paragon\PW<yy><mm><nnnnn>.FAK, with the waiting lines appended.
void ZapiszKolejke(ZapisWieluPlikow& zapis, const AppState& stan, const KorektaWz& k, const QString& data, const QString& nr) {
    if (k.zmiany.kolejka.empty()) return;
    const Sciezka plik = ZnajdzSciezkeTworzac(KatalogFirmy(stan), QStringLiteral("paragon\\PW") + data.right(2) + data.mid(3, 2) +
                                                                      nr + QStringLiteral(".FAK"));
    const BlokadaZapisu& b = zapis.wez(plik, KrokKorektyWz::Kolejka);
    zapis.zapisz(plik, NazwaTymczasowaDla(plik),
                 ZDopisanymi(b.istnieje() ? b.czytaj() : QByteArray(), ZapiszRekordy(k.zmiany.kolejka, Ksztalt::WierszNaRekord)));
}

// The note's debt record, found by the opened note's name, first name, number and sale date, each on its
// own, with no remark (an invoice's debt carries its file name there): its amount the gross sum of the
// lines written, a bare number with a decimal point.
void ZapiszDlug(ZapisWieluPlikow& zapis, const AppState& stan, const KorektaWz& k, double brutto) {
    const Sciezka plik = SciezkaDlugow(KatalogFirmy(stan), PlikDlugow::Dlugi);
    if (!plik.istniejePlik()) return;
    const BlokadaZapisu& b = zapis.wez(plik, KrokKorektyWz::Dlugi);
    // The records are split only as far as the search looks at them; the register is written again from its
    // bytes with the records changed written anew.
    const QByteArray bajty = b.czytaj();
    RekordyNaZadanie<Dlug> dlugi = CzytajZbiorNaZadanie<Dlug>(bajty);
    if (!dlugi.caly()) BladUrwanegoPliku(plik);
    const Item kwota = Item::Liczba(brutto);
    bool zmieniony = false;
    constexpr int kNazwisko = 2, kImie = 3, kNrFaktury = 9, kDataZakupu = 10, kKwota = 11, kUwagi = 32;
    for (std::size_t i = 0; i < dlugi.size(); ++i) {
        if (dlugi.pozycja(i, kNazwisko).tekst() != k.nazwiskoOtwarte || dlugi.pozycja(i, kImie).tekst() != k.imieOtwarte ||
            dlugi.pozycja(i, kNrFaktury).tekst() != k.numerOtwarty || dlugi.pozycja(i, kDataZakupu).tekst() != k.dataOtwarta ||
            !dlugi.pozycja(i, kUwagi).tekst().isEmpty())
            continue;
        const Item stara = dlugi.pozycja(i, kKwota);
        if (stara.wartoscBajty() == kwota.wartoscBajty() && stara.jestLiczba()) continue;
        dlugi.zmien(i).KwotaDlugu = kwota;
        zmieniony = true;
    }
    if (zmieniony)
        zapis.zapisz(plik, NazwaTymczasowaDlugow(PlikDlugow::Dlugi), TrescZapisu(dlugi.kawalki(Ksztalt::WierszNaRekord), bajty));
}

// The number and the sale date of the boxes, checked; nothing after the message when they name no note.
struct NazwaNoty {
    long long numer = 0;
    QDate data;
};
std::optional<NazwaNoty> NazwaZPol(const WzNaEkranie& wz, Dialogs& d) {
    const long long numer = WpisanyNumer(wz.txtNumerKolejnyFakturySprzedazy);
    if (numer < 1 || numer > kNajwyzszyNumer) {
        d.Komunikat(QStringLiteral("Nie wpisany nr Faktury - to ważne!! "), Przyciski::OK, Ikona::Wykrzyknik, {});
        return std::nullopt;
    }
    const std::optional<QDate> data = DataZPola(wz.txtDataSprzedazy);
    if (!data || wz.txtDataSprzedazy.size() != 10) {
        KomunikatBrakuDaty(d);
        return std::nullopt;
    }
    return NazwaNoty{numer, *data};
}

// A cell's number negated, as a decimal-comma number without fixed decimals; 0 stays 0.
QString Ujemna(const QString& komorka) {
    const double x = LiczbaNaPoczatku(komorka, Przecinek::JakKropka);
    return x == 0 ? QStringLiteral("0") : TekstLiczbyPojedynczej(static_cast<float>(-x));
}

}  // namespace

bool ZapiszKorekteWz(AppState& stan, KorektaWz& k, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    WzNaEkranie& wz = k.wz;
    if (!k.CmdZapiszFakture) return false;  // a minus note is not saved again
    int krok = KrokKorektyWz::Sprawdzenie;
    std::optional<ZapisWieluPlikow> zapis;
    QString nazwa;
    std::vector<long long> indeksy;
    try {
        const std::optional<NazwaNoty> n = NazwaZPol(wz, d);
        if (!n) return false;
        const QString katalog = KatalogFirmy(stan);
        zapis.emplace(katalog);
        zapis->ustawPunktKroku(punkt);

        krok = KrokKorektyWz::Wz;
        const QString numer = NumerDokumentuTekst(QString::number(n->numer));
        // An invoiced note keeps its own file: its number box shows the invoice's number then, which names
        // no note, and a save under it would leave a second note of the same goods.
        const Sciezka otwarty = ZnajdzSciezke(katalog, QStringLiteral("WZ\\") + k.plik);
        const QByteArray zastany = CzytajPlikJesliJest(otwarty);
        const bool bylaZafakturowana = !zastany.isEmpty() && WzZafakturowana(CzytajWz(zastany).faktura);
        nazwa = bylaZafakturowana ? k.plik : NazwaPlikuWz(n->data, n->numer);
        const Sciezka plikWz =
            bylaZafakturowana ? otwarty : ZnajdzSciezkeTworzac(katalog, SciezkaPlikuWz(n->data, n->numer));
        const bool tenSam = nazwa.compare(k.plik, Qt::CaseInsensitive) == 0;
        std::optional<PobranyNumer> podniesiony;
        if (!tenSam) {
            if (DokumentZapisany(*zapis, plikWz, KrokKorektyWz::Wz))
                Odmow(d, KomunikatZapisanegoNumeru(u"Wz", u"Wz", numer, wz.txtDataSprzedazy, nazwa), Ikona::Wykrzyknik);
            podniesiony = PodniesNumerKoncowy(*zapis, stan, RodzajNumeru::WydanieWZ, static_cast<int>(n->numer),
                                              wz.txtDataSprzedazy, KrokKorektyWz::Numeracja);
        }
        // The mark the opened file holds now: a conversion made since the opening has marked it "WF".
        QByteArray bajtyOtwartego;
        if (!tenSam) bajtyOtwartego = CzytajPlikJesliJest(otwarty);
        else if (const BlokadaZapisu& b = zapis->wez(plikWz, KrokKorektyWz::Wz); b.istnieje()) bajtyOtwartego = b.czytaj();
        const bool zafakturowana = !bajtyOtwartego.isEmpty() && WzZafakturowana(CzytajWz(bajtyOtwartego).faktura);

        krok = KrokKorektyWz::Towary;
        PlikWz pw;
        pw.naglowek = NaglowekWz(wz, numer);
        pw.pozycje = LinieWz(wz, zafakturowana ? ZnacznikPozycjiZafakturowanej : ZnacznikPozycjiWz);
        krok = KrokKorektyWz::Wz;
        zapis->zapisz(plikWz, NazwaTymczasowaDla(plikWz), ZapiszPlikWz(pw));
        if (podniesiony) ZapiszTabele(*zapis, *podniesiony);
        krok = KrokKorektyWz::Towary;
        ZapiszTowary(*zapis, stan, k.zmiany.towary, d);
        krok = KrokKorektyWz::Utarg;
        indeksy = ZapiszUtargi(*zapis, stan, k);
        krok = KrokKorektyWz::Kolejka;
        ZapiszKolejke(*zapis, stan, k, wz.txtDataSprzedazy, numer);
        krok = KrokKorektyWz::Dlugi;
        if (!GotowkaWKoncowce(wz.CmbSposobPlatnosci)) ZapiszDlug(*zapis, stan, k, BruttoLinii(wz));
        krok = KrokKorektyWz::Wz;
        zapis->zatwierdz();
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        if (zapis && zapis->krokBledu() != 0) krok = zapis->krokBledu();
        PokazBlad(d, b, krok, BladZapisu());
        return false;
    }
    // Every effect is in its file now; the window goes on with the file it wrote.
    for (std::size_t i = 0; i < k.utargi.size(); ++i) {
        if (indeksy[i] >= 0) k.utargi[i].indeks = indeksy[i];
        k.utargi[i].przepisac = false;
    }
    k.zmiany = {};
    k.plik = nazwa;
    stan.pozycje.LicznikPozycji = 0;
    d.Komunikat(QStringLiteral("Wz zapisana "), Przyciski::OK, Ikona::Wykrzyknik, {});
    return true;
}

bool WykonajWzMinusowa(AppState& stan, KorektaWz& k, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    if (OdmowaPrzyZmianachKorektyWz(k, d)) return false;
    if (d.Komunikat(QStringLiteral("Czy chcesz wykonać WZ korekcyjną ! "), Przyciski::OKAnuluj, Ikona::Brak,
                    QStringLiteral("WZ minusowa !")) != Odpowiedz::OK)
        return false;
    // The minus note is made on a copy: the window shows it only once every file holds it.
    WzNaEkranie minus = k.wz;
    minus.txtDataSprzedazy = stan.data.DataListy;
    for (WierszPozycji& p : minus.pozycje)
        for (int kolumna : {P::Ilosc, P::WartNetto, P::WartBrutto}) p[kolumna] = Ujemna(p[kolumna]);
    int krok = KrokKorektyWz::Numeracja;
    std::optional<ZapisWieluPlikow> zapis;
    QString nazwa;
    int numer = 0;
    try {
        const QString katalog = KatalogFirmy(stan);
        zapis.emplace(katalog);
        zapis->ustawPunktKroku(punkt);
        const PobranyNumer pobrany = PobierzNastepnyNumer(*zapis, stan, RodzajNumeru::WydanieWZ, minus.txtDataSprzedazy, krok);
        numer = pobrany.numer;
        const std::optional<QDate> data = DataZPola(minus.txtDataSprzedazy);
        if (!data) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
        const QString nr = NumerDokumentuTekst(QString::number(numer));
        nazwa = NazwaPlikuWz(*data, numer);
        krok = KrokKorektyWz::Wz;
        const Sciezka plikWz = ZnajdzSciezkeTworzac(katalog, SciezkaPlikuWz(*data, numer));
        if (DokumentZapisany(*zapis, plikWz, KrokKorektyWz::Wz))
            Odmow(d, KomunikatZapisanegoNumeru(u"Wz", u"Wz", nr, minus.txtDataSprzedazy, nazwa), Ikona::Wykrzyknik);
        PlikWz pw;
        pw.naglowek = NaglowekWz(minus, nr);
        pw.naglowek.WplataCzesciowa = Item();
        pw.naglowek.PlatnoscITermin = Item();
        pw.naglowek.MagazynFaktury = Item();
        pw.pozycje = LinieWz(minus, ZnacznikPozycjiWz);
        std::vector<RuchTowaru> ruchy;
        for (const WierszPozycji& p : minus.pozycje)
            if (!p[P::NrTowaru].trimmed().isEmpty())
                ruchy.push_back({PlikTowarowy::Towary, LiczbaNaPoczatku(p[P::NrTowaru], Przecinek::JakKropka), LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka)});

        ZapiszTabele(*zapis, pobrany);
        zapis->zapisz(plikWz, NazwaTymczasowaDla(plikWz), ZapiszPlikWz(pw));
        krok = KrokKorektyWz::Towary;
        ZapiszTowary(*zapis, stan, ruchy, d);
        krok = KrokKorektyWz::Wz;
        zapis->zatwierdz();
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        if (zapis && zapis->krokBledu() != 0) krok = zapis->krokBledu();
        PokazBlad(d, b, krok, BladZapisu());
        return false;
    }
    minus.txtNumerKolejnyFakturySprzedazy = QString::number(numer);
    minus.txtZaliczkaKL.clear();
    minus.CmbSposobPlatnosci.clear();
    minus.txtTerminPlatnosci.clear();
    minus.LbMagazyn.clear();
    PrzeliczSumyWz(minus, PokazSumWz::PoPobraniu);
    k.wz = std::move(minus);
    k.plik = nazwa;
    k.numerOtwarty = NumerDokumentuTekst(QString::number(numer));
    k.dataOtwarta = k.wz.txtDataSprzedazy;
    k.CmdZapiszFakture = false;
    k.CmdKorektaRachunku = false;
    k.utargi.clear();
    d.Komunikat(QStringLiteral(" Wz skorygowana  ! - Wydrukuj"), Przyciski::OK, Ikona::Brak, {});
    return true;
}

bool ZamknijKorekteWz(AppState& stan, KorektaWz& k, Dialogs& d) {
    // A minus note shown is not saved again: nothing to ask.
    if (!k.zmianyCzekaja() || !k.CmdZapiszFakture) return true;
    switch (d.Komunikat(QStringLiteral("Zmiany WZ nie są zapisane. Zapisać je przed zamknięciem ?"), Przyciski::TakNieAnuluj,
                        Ikona::Pytanie, QStringLiteral("Koniec korekty WZ"))) {
    case Odpowiedz::Tak: return ZapiszKorekteWz(stan, k, d);
    case Odpowiedz::Nie: return true;
    default: return false;
    }
}

bool OdmowaPrzyZmianachKorektyWz(const KorektaWz& k, Dialogs& d) {
    if (!k.zmianyCzekaja()) return false;
    d.Komunikat(QStringLiteral("Zmiany WZ nie są zapisane - zapisz je najpierw !"), Przyciski::OK, Ikona::Wykrzyknik,
                QStringLiteral("Najpierw zapisz zmiany"));
    return true;
}
