#include "core/parties/zadluzenie_klienta.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/indeks_w_kawalkach.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/parties/miejsca_w_kluczu.h"
#include "core/ports/dialogs.h"


#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
// A due date that is not a real "dd-mm-yyyy" date tells nothing of when the debt falls due; it counts as
// overdue, as an empty one does.
bool Przeterminowany(const WidokPozycji& termin, const QString& kluczDnia) {
    const QByteArrayView t = termin.wartoscBajty();
    return !DataZBajtow(t) || TerminPrzed(t, kluczDnia);
}

// The upper case of every Windows-1250 byte that has a single-byte upper case ("ą" to "Ą", "a" to "A").
const std::array<char, 256>& WielkieLitery() {
    static const std::array<char, 256> tablica = [] {
        std::array<char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char znak = static_cast<char>(b);
            const QByteArray wielka = DoWindows1250(ZWindows1250(QByteArrayView(&znak, 1)).toUpper());
            t[static_cast<std::size_t>(b)] = wielka.size() == 1 && wielka[0] != '?' ? wielka[0] : znak;
        }
        return t;
    }();
    return tablica;
}

// A text looked for in the customer keys of the debts, in upper case, on the file's own bytes: a scan of a
// large debts file builds no text for the records that are not the customer's. A criterion of blanks alone is
// found in every key; it is left out.
class SzukanyKlient {
public:
    explicit SzukanyKlient(const QString& tekst) {
        if (tekst.trimmed().isEmpty()) return;
        const QString wielkie = tekst.toUpper();
        wzor_ = DoWindows1250(wielkie);
        // A character the file's code page cannot hold is in no key.
        jest_ = ZWindows1250(wzor_) == wielkie;
    }
    // The text as the keys hold it; empty when no key holds it.
    QByteArrayView wzor() const { return jest_ ? QByteArrayView(wzor_) : QByteArrayView(); }
    bool w(std::string_view klucz) const {
        return jest_ && klucz.find(std::string_view(wzor_.constData(), static_cast<std::size_t>(wzor_.size()))) !=
                            std::string_view::npos;
    }

private:
    QByteArray wzor_;
    bool jest_ = false;
};

// Surname, first name and short name of a debt (items 2, 3 and 34 of a pass) joined, in upper case.
void KluczWielkimi(const WidokPozycji* pola, std::string& klucz) {
    const QByteArrayView czesci[] = {pola[0].wartoscBajty(), pola[1].wartoscBajty(), pola[2].wartoscBajty()};
    klucz.resize(static_cast<std::size_t>(czesci[0].size() + czesci[1].size() + czesci[2].size()));
    const std::array<char, 256>& wielkie = WielkieLitery();
    char* w = klucz.data();
    for (const QByteArrayView c : czesci)
        for (const char b : c) *w++ = wielkie[static_cast<unsigned char>(b)];
}
}  // namespace

const QStringList& NaglowkiZadluzenia() {
    static const QStringList naglowki = {QStringLiteral("Nr.kol"),  QStringLiteral("Nazwisko       "),
                                         QStringLiteral("Imie"),    QStringLiteral("NrFaktu"),
                                         QStringLiteral("DataZak"), QStringLiteral("Kwota"),
                                         QStringLiteral("Spłata"),  QStringLiteral("DoSpłat"),
                                         QStringLiteral("TerminSpł")};
    return naglowki;
}

int SzerokoscKolumnyZadluzenia(int kolumna) {
    static constexpr std::array<int, 9> szerokosci = {550, 2800, 1900, 900, 900, 900, 900, 900, 0};
    return kolumna >= 0 && kolumna < 9 ? szerokosci[static_cast<std::size_t>(kolumna)] : 0;
}

QString WierszZadluzenia::komorka(int kolumna) const {
    const std::array<const QString*, 9> komorki = {&nr, &nazwisko, &imie, &nrFaktury, &dataZakupu,
                                                   &kwota, &splata, &doSplaty, &termin};
    return kolumna >= 0 && kolumna < 9 ? *komorki[static_cast<std::size_t>(kolumna)] : QString();
}

QString SkrotDoSzukaniaDlugow(const Klient& k) {
    const QString skrot = k.SkrotKl.tekst();
    if (!skrot.isEmpty()) return skrot;
    return (k.NazwiskoKl.tekst() + QString(8, u' ')).left(8);
}

namespace {
// A pass over the debts file for the customer: each record whose key holds one of the customer's texts is given to
// `dlug(numer, start)` in file order (an exception from it stops the pass). It gives the records read, where the
// last of them starts (-1: none) and the number of the record the end of the bytes cut short (0: none).
struct PrzebiegDlugow {
    int rekordow = 0;
    qsizetype ostatni = -1;
    int urwany = 0;
};

// The customer's records found record after record: the key of every record built and searched.
template <class Praca>
PrzebiegDlugow KolejnoRekordy(CzytnikPozycji& czytnik, const SzukanyKlient& skrot, const SzukanyKlient& nazwisko,
                              Praca dlug) {
    PrzebiegDlugow p;
    std::string klucz;  // keeps its room from record to record
    static constexpr int kPozycje[] = {2, 3, 34};
    p.urwany = PrzejdzWybranePolaZbioru<Dlug>(czytnik, kPozycje, [&](int numer, qsizetype start, const WidokPozycji* pola) {
        p.ostatni = start;
        p.rekordow = numer;
        KluczWielkimi(pola, klucz);
        if (skrot.w(klucz) || nazwisko.w(klucz)) dlug(numer, start);
    });
    return p;
}

// The same found by the places of the texts in the bytes: the bytes are indexed and searched for the texts a
// piece at a time, the pieces shared among a few threads (the search reads the bytes alone, and makes no item of
// them), and only the records around the places have their keys read.
template <class Praca>
PrzebiegDlugow WgMiejsc(CzytnikPozycji& czytnik, const SzukanyKlient& skrot, const SzukanyKlient& nazwisko, Praca dlug) {
    const QByteArrayView bajty = czytnik.bajty();
    const MiejscaWKluczu wzory[] = {MiejscaWKluczu(skrot.wzor(), WielkieLitery()),
                                    MiejscaWKluczu(nazwisko.wzor(), WielkieLitery())};
    const Skanowanie skanowanie = SkanowanieCzytnika();
    constexpr qsizetype Kawalek = qsizetype{1} << 18;
    std::vector<std::vector<qsizetype>> wKawalkach(static_cast<std::size_t>((bajty.size() + Kawalek - 1) / Kawalek));
    const IndeksWKawalkach indeks(czytnik, LiczbaPozycjiDlugu, Kawalek, [&](std::size_t k, qsizetype od, qsizetype do_) {
        std::vector<qsizetype> miejsca;  // (of this thread's own while it is filled)
        MiejscaWKluczu::Szukaj(wzory, 2, bajty, od, do_, skanowanie, miejsca);
        wKawalkach[k] = std::move(miejsca);
    });
    PrzebiegDlugow p;
    p.urwany = indeks.urwany();
    std::string klucz;
    WidokPozycji pola[3];  // items 2, 3 and 34
    // (a place past the whole records stands in none)
    const qsizetype koniec = indeks.koniecRekordow();
    qsizetype dalej = 0;  // the places before this stand in a record looked at already
    for (const std::vector<qsizetype>& miejsca : wKawalkach) {
        for (const qsizetype miejsce : miejsca) {
            if (miejsce < dalej) continue;
            if (miejsce >= koniec) break;
            const int r = indeks.rekordZ(miejsce);
            const qsizetype start = indeks.start(r);
            CzytnikPozycji za = czytnik.odPozycji(czytnik.widokiOd(start, 1, pola, 2));
            za.pominPola(30);
            czytnik.widokiOd(za.pozycja(), 0, &pola[2], 1);
            KluczWielkimi(pola, klucz);
            if (skrot.w(klucz) || nazwisko.w(klucz)) dlug(r + 1, start);
            dalej = r + 1 < indeks.rekordow() ? indeks.start(r + 1) : koniec;
        }
    }
    p.rekordow = indeks.rekordow();
    p.ostatni = p.rekordow ? indeks.start(p.rekordow - 1) : -1;
    return p;
}
}  // namespace

WynikZadluzenia SprawdzZadluzenieKlienta(AppState& stan, Dialogs& dialogs, const Klient* wiersz,
                                         PrzegladDlugowKlienta przeglad) {
    WynikZadluzenia wynik;
    if (!wiersz) {
        dialogs.Komunikat(QStringLiteral("Nie wybrałeś klienta do faktury"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Błąd kardynalny !!"));
        return wynik;
    }
    wynik.wybrano = true;
    auto& k = stan.klient;
    k.NazwiskoKlienta = wiersz->NazwiskoKl.tekst();
    k.ImieKlienta = wiersz->ImieKl.tekst();
    k.NipKlienta = wiersz->NipKl.tekst();
    k.SkrotKlienta = SkrotDoSzukaniaDlugow(*wiersz);
    k.LicznikRekordow = 0;

    // (before the reader: the items read point into these bytes)
    QByteArray bajty;
    try {
        bajty = CzytajPlikNaWatkach(SciezkaDlugow(KatalogFirmy(stan), PlikDlugow::Dlugi));
    } catch (const Blad& b) {
        if (b.numer() != NumerBledu::BrakPliku && b.numer() != NumerBledu::BrakSciezki) throw;
        dialogs.Komunikat(QStringLiteral("Zbiór długów nie istnieje - po dodaniu utworzy sie samoczynnie"),
                          Przyciski::OK, Ikona::Krytyczna, {});
        wynik.brakPliku = true;
        return wynik;
    }
    CzytnikPozycji czytnik(bajty);
    const QString kluczDnia = KluczTerminu(stan.data.DataListy);
    SumaKwot razem;
    const SzukanyKlient skrot(k.SkrotKlienta), nazwisko(k.NazwiskoKlienta);
    struct Przerwanie {
        int numer;
        qsizetype start;
    };
    const auto dlug = [&](int numer, qsizetype start) {
        // The customer's: items 1 to 31 (the due date) of the record, as views of its bytes (item n is w[n - 1]).
        WidokPozycji w[PozycjaTerminuSplaty];
        czytnik.widokiOd(start, 0, w, PozycjaTerminuSplaty);
        std::array<const WidokPozycji*, LiczbaSplatDlugu> kwotySplat{};
        for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) kwotySplat[i] = &w[PozycjaKwotySplaty(i) - 1];
        std::int64_t splaty = 0;
        try {
            splaty = GroszeSplat(kwotySplat, PlikDlugow::Dlugi);
        } catch (const Blad&) {
            // A repayment that is not a number: the record cannot be read, and the scan stops there.
            throw Przerwanie{numer, start};
        }
        const WidokPozycji &kwota = w[PozycjaKwotyDlugu - 1], &termin = w[PozycjaTerminuSplaty - 1];
        const std::int64_t saldo = GroszeWartosciKwoty(kwota) - splaty;
        if (saldo <= 0 || !Przeterminowany(termin, kluczDnia)) return;
        razem.dodajGrosze(saldo);
        wynik.wiersze.push_back({w[0].tekst(), w[1].tekst(), w[2].tekst(), w[8].tekst(), w[9].tekst(), kwota.tekst(),
                                 TekstLiczby(static_cast<double>(splaty) / 100.0),
                                 TekstLiczby(static_cast<double>(saldo) / 100.0), termin.tekst()});
    };
    PrzebiegDlugow p;
    try {
        p = przeglad == PrzegladDlugowKlienta::WgMiejsc ? WgMiejsc(czytnik, skrot, nazwisko, dlug) : KolejnoRekordy(czytnik, skrot, nazwisko, dlug);
        wynik.rekordPrzerwania = p.urwany;
    } catch (const Przerwanie& przerwanie) {
        wynik.rekordPrzerwania = p.rekordow = przerwanie.numer;
        p.ostatni = przerwanie.start;
    }
    k.LicznikRekordow = p.rekordow;
    if (p.ostatni >= 0) k.KluczKlienta = KluczKlienta(RekordOd<Dlug>(czytnik, p.ostatni));
    if (wynik.rekordPrzerwania)
        dialogs.Komunikat(QStringLiteral("Zbiór długów jest uszkodzony: odczyt przerwany na rekordzie nr %1. "
                                         "Pokazano długi zapisane przed nim.")
                              .arg(wynik.rekordPrzerwania),
                          Przyciski::OK, Ikona::Krytyczna, {});
    wynik.razem = TekstLiczby(razem.wartosc());
    wynik.pokazDrukuj = razem.grosze() > 0;
    wynik.pokazPanel = !wynik.wiersze.empty();
    return wynik;
}

WynikSprzedazy SprzedazKlientowi(AppState& stan, Dialogs& dialogs, const Klient* wiersz, int trybPliku) {
    WynikSprzedazy wynik;
    try {
        wynik.zadluzenie = SprawdzZadluzenieKlienta(stan, dialogs, wiersz);
    } catch (const Blad&) {
        // The debts file could not be read at all: the sale goes on as if nothing were overdue.
        wynik.zadluzenie.wybrano = wiersz != nullptr;
    }
    if (!wynik.zadluzenie.wybrano) return wynik;
    if (!wynik.zadluzenie.wiersze.empty() &&
        dialogs.Komunikat(QStringLiteral(" Klient posiada zadłużenie przeterminowane - czy kontynuować ?"),
                          Przyciski::TakNie, Ikona::Informacja,
                          QStringLiteral("Informacja o zadłużeniu klienta ") + stan.klient.NazwiskoKlienta) ==
            Odpowiedz::Nie)
        return wynik;
    stan.tryby.TrybWyboru = trybPliku;
    wynik.otworzFakture = true;
    return wynik;
}
