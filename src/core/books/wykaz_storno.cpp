#include "core/books/wykaz_storno.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/biegi_rekordow.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/records/pozycja_utargu.h"

#include <array>
#include <exception>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// The steps a failure is reported at: the reading of the first pass and of the second.
constexpr int kPierwszyPrzebieg = 12, kDrugiPrzebieg = 22;

// The marks are plain ASCII, and every byte of the code page stands for one character (ASCII for ASCII): they are
// compared on the stored bytes, without building texts.
bool TypRachunkuUproszczonego(const WidokPozycji& typ) {
    return WartoscPolaRowna(typ, "U") || WartoscPolaRowna(typ, "FP    ");
}
bool NumerFakturyP(QByteArrayView nrDokumentu) { return nrDokumentu.startsWith("P0"); }
bool RachunekUproszczony(const WpisKsiegi& w) { return TypRachunkuUproszczonego(w.TypPlatnikaVat.widok()); }
bool FakturaP(const WpisKsiegi& w) { return NumerFakturyP(w.NrDokumentu.wartoscBajty()); }

const OpisWykazuStorno kOpisy[] = {
    {QStringLiteral("frmPodgladStorno"), QStringLiteral("Podgląd strono "), QStringLiteral("cmdDrukStornoRU"),
     QStringLiteral("&Drukuj wykaz rach.uprosz."), true,
     QStringLiteral("Drukarka fiskalna nie istnieje więc nie ma rejestru rachunków uproszczonych"),
     QStringLiteral("Drukarka fiskalna nie istnieje wiec nie ma rejestru Rachunków uproszczonych"),
     QStringLiteral(" W tym miesiącu nie odnotowano rachunków uproszczonych do odliczenia!!"),
     QStringLiteral("Rachunki storno"), QStringLiteral("Nip klienta"), 7,
     QStringLiteral("  Zestawienie sprzedaży fakturowej zaewidencjonowanej drugi raz w urządzeniu "),
     QStringLiteral("   fiskalnym za miesiac "), RachunekUproszczony},
    {QStringLiteral("frmPodgladStornoFakturP"), QStringLiteral("Podgląd strono FakturP "),
     QStringLiteral("cmdDrukStornoFakturP"), QStringLiteral("&Drukuj wykaz rach.FakturP"), false, QString(), QString(),
     QStringLiteral(" W tym miesiącu nie odnotowano FakturP do odliczenia!!"), QStringLiteral("RachunkiP storno"),
     QStringLiteral("Nip klienta "), 6,
     QStringLiteral("  Zestawienie sprzedaży fakturowej towarów obcych przyjetych na WZ"),
     QStringLiteral("  za miesiac "), FakturaP},
};

WzorBledu BladWykazu() {
    return WzorBledu{.przedrostek = QStringLiteral("Błąd nr. "), .wLinii = QStringLiteral(" w lini "),
                     .dopisek = WzorBledu::Dopisek::OpisNumeru};
}

// An amount of an entry, as a pass over the month hands it on.
float Kwota(const WidokPozycji& pole) { return static_cast<float>(LiczbaNaPoczatku(pole, Przecinek::JakKropka)); }

// The VAT part of a pair of net amounts at one rate; most pairs are none, whose part is 0 at any rate.
float CzescVat(float ulamek, const WidokPozycji& sprzedaz, const WidokPozycji& zakup) {
    const float netto = Kwota(sprzedaz) + Kwota(zakup);
    return netto == 0 ? 0.0f : ZaokraglijKwote(static_cast<double>(ulamek) * static_cast<double>(netto));
}

// An entry's revenue, items 7 + 8.
float Przychod(const WidokPozycji& wartoscSprzedazy, const WidokPozycji& pozostalePrzychody) {
    return Kwota(wartoscSprzedazy) + Kwota(pozostalePrzychody);
}

QString Razem(std::int64_t grosze) { return FormatujLiczbe(static_cast<double>(grosze) / 100.0, u"######0.00"); }

const QString kRegulaRowna = QStringLiteral(
    "!==========!============================!==========!=========!=========!==========!");

}  // namespace

const OpisWykazuStorno& OpisWykazu(RodzajWykazuStorno rodzaj) {
    return kOpisy[rodzaj == RodzajWykazuStorno::RachunkiUproszczone ? 0 : 1];
}

bool JestUrzadzenieFiskalne(const AppState& stan) {
    return LiczbaNaPoczatku(stan.wlasna.PortKasyFiskalnej.trimmed(), Przecinek::KonczyLiczbe) != 0;
}

float PrzychodWpisu(const WpisKsiegi& w) { return Przychod(w.WartoscSprzedazy.widok(), w.PozostalePrzychody.widok()); }

namespace {

// The items of an entry that the listings read, as a pass over the month hands them on: pola[k] is item
// kPozycjeWykazu[k] of the entry.
constexpr int kPozycjeWykazu[] = {2, 3, 4, 7, 8, 17, 19, 20, 21, 22, 25, 26, 27, 28, 30};
namespace pw {
enum : int {
    Dzien, NrDokumentu, NazwaPodmiotu, WartoscSprzedazy, PozostalePrzychody, NipPodmiotu, NettoVatC, NettoVatB,
    NettoVat22, NettoVatA, PozostaleNettoVatC, PozostaleNettoVatB, PozostaleNettoVat22, PozostaleNettoVatA,
    TypPlatnikaVat, Liczba
};
}  // namespace pw
static_assert(pw::Liczba == std::size(kPozycjeWykazu));

PozycjaWykazuStorno PozycjaWykazu(const WidokPozycji* w, const AppState& stan, const QString& miesiacRoku,
                                  float przychod) {
    const ParametryOgolne& p = stan.parametry;
    PozycjaWykazuStorno poz{.nrFaktury = w[pw::NrDokumentu].item(), .nazwa = w[pw::NazwaPodmiotu].item(),
                            .nip = w[pw::NipPodmiotu].item(), .dzien = w[pw::Dzien].item(), .miesiacRoku = miesiacRoku,
                            .przychod = przychod};
    poz.netto = ZaokraglijKwote(static_cast<double>(poz.przychod));
    // The former 22 % rate at the fixed rate the tax book applies to it.
    const float vat = CzescVat(p.UlamekVatA, w[pw::NettoVatA], w[pw::PozostaleNettoVatA]) +
                      CzescVat(p.UlamekVatB, w[pw::NettoVatB], w[pw::PozostaleNettoVatB]) +
                      CzescVat(p.UlamekVatC, w[pw::NettoVatC], w[pw::PozostaleNettoVatC]) +
                      CzescVat(0.22f, w[pw::NettoVat22], w[pw::PozostaleNettoVat22]);
    poz.vat = ZaokraglijKwote(static_cast<double>(vat));
    poz.brutto = ZaokraglijKwote(static_cast<double>(poz.netto + poz.vat));
    return poz;
}

// Both passes of a listing over the month file of the working date, in one reading of it: the first the sum of
// the revenues of the selected entries (of those not 0, or of those above 0), a sum of 0 meaning nothing to
// deduct; the second the selected entries whose revenue is not 0, in file order, with the totals kept to grosze.
// A failure of the second pass (an amount past what the files hold) is kept for the caller to report at its
// step; a failure to read the month file (missing, or cut inside an entry) is thrown.
struct PrzebiegWykazu {
    float suma = 0;
    WykazStorno wykaz;
    std::exception_ptr bladWykazu;
};

// A listed entry as a run of the month makes it, with its amounts in grosze as the totals take them; none when
// one of them is past what the totals hold (the totals then meet it themselves, in file order).
struct PozycjaBiegu {
    PozycjaWykazuStorno pozycja;
    std::optional<std::array<std::int64_t, 3>> grosze;
};

// What a run of entries of the month gives: the revenues the first pass adds, in file order, and the listed entries
// up to the first one that could not be made.
struct BiegWykazu {
    std::vector<float> przychody;
    std::vector<PozycjaBiegu> pozycje;
    std::exception_ptr blad;  // the failure to make the entry after the last one listed
    QString miesiacRoku;      // the run's own copy, which its entries share
};

// A month file holds a few hundred bytes an entry: runs of some thousand entries.
constexpr qsizetype kBajtowBiegu = qsizetype{512} << 10;

PrzebiegWykazu PrzejdzMiesiac(const AppState& stan, RodzajWykazuStorno rodzaj, bool tylkoDodatnie) {
    const PlikiKsiegiMiesiecznej ksiega =
        KsiegaMiesiecznaDnia(KatalogFirmy(stan), stan.data.DataListy, stan.parametry.OkresZmianyUkladu);
    // A month without its file, or without the folder ksiega, is a file not found.
    if (!ksiega.plik.istniejePlik())
        throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), ksiega.plik.pelna());
    QByteArray dane = CzytajPlik(ksiega.plik);
    PrzebiegWykazu wynik;
    // An entry takes some 300 bytes, and a listing holds part of them.
    wynik.wykaz.pozycje.reserve(static_cast<std::size_t>(dane.size() / 512) + 1);
    CzytnikPozycji czytnik(std::move(dane));
    const bool uproszczone = rodzaj == RodzajWykazuStorno::RachunkiUproszczone;
    const QString miesiacRoku = u'-' + stan.data.DataListy.mid(3, 2) + u'-' + stan.data.DataListy.right(4);
    SumaKwot netto, vat, brutto;
    // The entries are read and made in runs on a few threads (each run's items counted on its own copy of its
    // bytes); the sums and the listing are taken up here, in file order.
    const auto wpis = [&](BiegWykazu& b, qsizetype, const WidokPozycji* w) {
        if (!(uproszczone ? TypRachunkuUproszczonego(w[pw::TypPlatnikaVat])
                          : NumerFakturyP(w[pw::NrDokumentu].wartoscBajty())))
            return;
        const float p = Przychod(w[pw::WartoscSprzedazy], w[pw::PozostalePrzychody]);
        if (tylkoDodatnie ? p > 0 : p != 0) b.przychody.push_back(p);
        if (p == 0 || b.blad) return;
        if (b.miesiacRoku.isNull()) b.miesiacRoku = QString(miesiacRoku.constData(), miesiacRoku.size());
        try {
            PozycjaBiegu& poz = b.pozycje.emplace_back(PozycjaBiegu{PozycjaWykazu(w, stan, b.miesiacRoku, p), {}});
            try {
                const PozycjaWykazuStorno& x = poz.pozycja;
                poz.grosze = {GroszeKwoty(x.netto), GroszeKwoty(x.vat), GroszeKwoty(x.brutto)};
            } catch (const Blad&) {
            }
        } catch (const Blad&) {
            b.blad = std::current_exception();
        }
    };
    const auto zbierz = [&](BiegWykazu& b) {
        for (const float p : b.przychody) wynik.suma += p;
        for (PozycjaBiegu& poz : b.pozycje) {
            if (wynik.bladWykazu) return;
            try {
                const PozycjaWykazuStorno& x = wynik.wykaz.pozycje.emplace_back(std::move(poz.pozycja));
                if (poz.grosze) {
                    netto.dodajGrosze((*poz.grosze)[0]);
                    vat.dodajGrosze((*poz.grosze)[1]);
                    brutto.dodajGrosze((*poz.grosze)[2]);
                } else {
                    netto.dodaj(x.netto);
                    vat.dodaj(x.vat);
                    brutto.dodaj(x.brutto);
                }
            } catch (const Blad&) {
                wynik.bladWykazu = std::current_exception();
            }
        }
        if (!wynik.bladWykazu) wynik.bladWykazu = b.blad;
    };
    const bool urwany = PrzejdzWybranePolaWBiegach<BiegWykazu>(czytnik, kPozycjeWykazu, ksiega.liczbaPol,
                                                               RekordUrwany::Odrzuc, kBajtowBiegu, BajtyBiegow::Kopia,
                                                               wpis, zbierz);
    if (urwany) BladUrwanegoPliku(ksiega.plik);
    wynik.wykaz.nettoGrosze = netto.grosze();
    wynik.wykaz.vatGrosze = vat.grosze();
    wynik.wykaz.bruttoGrosze = brutto.grosze();
    return wynik;
}

}  // namespace

const std::array<QString, 8>& NaglowkiWykazuStorno(RodzajWykazuStorno rodzaj) {
    static const auto naglowki = [](const QString& nip) {
        return std::array<QString, 8>{QStringLiteral("Nr.kol"),     QStringLiteral("Nr.Faktury"),
                                      QStringLiteral("Nazwa klienta        "), QStringLiteral("DataSprzed"),
                                      QStringLiteral("WartNetto"),  QStringLiteral("Wart.VAT"),
                                      QStringLiteral("WartośćBrutt"), nip};
    };
    static const std::array<QString, 8> uproszczone = naglowki(OpisWykazu(RodzajWykazuStorno::RachunkiUproszczone).naglowekNip);
    static const std::array<QString, 8> fakturyP = naglowki(OpisWykazu(RodzajWykazuStorno::FakturyP).naglowekNip);
    return rodzaj == RodzajWykazuStorno::RachunkiUproszczone ? uproszczone : fakturyP;
}

int SzerokoscKolumnyWykazuStorno(int kolumna) {
    static constexpr int szerokosci[8] = {600, 1200, 5450, 1000, 1300, 1000, 1300, 1300};
    return kolumna >= 0 && kolumna < 8 ? szerokosci[kolumna] : 0;
}

std::array<QString, 8> WierszWykazuStorno(const PozycjaWykazuStorno& p, int numer) {
    const auto f = [](float v) { return FormatujLiczbe(static_cast<double>(v), u"######0.00"); };
    return {QString::number(numer), p.nrFaktury.tekst(), p.nazwa.tekst(), p.dataSprzedazy(), f(p.netto), f(p.vat),
            f(p.brutto), p.nip.tekst()};
}

std::array<QString, 8> WierszRazemWykazuStorno(const WykazStorno& w) {
    const QString x = QStringLiteral("   X    ");
    return {QStringLiteral("Razem"), x, x, x, Razem(w.nettoGrosze), Razem(w.vatGrosze), Razem(w.bruttoGrosze), QString()};
}

WczytanieWykazu WczytajWykazStorno(const AppState& stan, RodzajWykazuStorno rodzaj, Dialogs& dialogs) {
    const OpisWykazuStorno& o = OpisWykazu(rodzaj);
    WczytanieWykazu wynik;
    if (o.sprawdzaKase && !JestUrzadzenieFiskalne(stan)) {
        dialogs.Komunikat(o.brakKasyPrzyWczytaniu, Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Wydruk storno"));
        return wynik;
    }
    wynik.naglowki = true;
    int krok = kPierwszyPrzebieg;
    try {
        PrzebiegWykazu przebieg = PrzejdzMiesiac(stan, rodzaj, false);
        if (przebieg.suma == 0) {
            dialogs.Komunikat(o.brakPozycji, Przyciski::OK, Ikona::Wykrzyknik, o.tytulBrakuPozycji);
            return wynik;
        }
        krok = kDrugiPrzebieg;
        if (przebieg.bladWykazu) std::rethrow_exception(przebieg.bladWykazu);
        wynik.wykaz = std::move(przebieg.wykaz);
        wynik.pozycje = true;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladWykazu());
    }
    return wynik;
}

bool DrukujWykazStorno(AppState& stan, Uslugi& uslugi, RodzajWykazuStorno rodzaj) {
    const OpisWykazuStorno& o = OpisWykazu(rodzaj);
    Dialogs& d = uslugi.dialogs;
    if (o.sprawdzaKase && !JestUrzadzenieFiskalne(stan)) {
        d.Komunikat(o.brakKasyPrzyDruku, Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Wydruk storno"));
        return false;
    }
    int krok = kPierwszyPrzebieg;
    std::unique_ptr<Printer> p;
    try {
        PrzebiegWykazu przebieg = PrzejdzMiesiac(stan, rodzaj, true);
        if (przebieg.suma == 0) {
            d.Komunikat(o.brakPozycji, Przyciski::OK, Ikona::Wykrzyknik, o.tytulBrakuPozycji);
            return false;
        }
        if (!SprawdzDrukarke(d)) return false;
        krok = kDrugiPrzebieg;
        if (przebieg.bladWykazu) std::rethrow_exception(przebieg.bladWykazu);
        const WykazStorno wykaz = std::move(przebieg.wykaz);
        stan.druk.MarginesWydruku = QString();
        p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
        if (!p) return false;
        const WlasnaFirma& f = stan.wlasna;
        const QString& data = stan.data.DataListy;
        const QString kurier = QStringLiteral("Courier New");
        p->Czcionka(kurier, 12, true, false);
        p->Linia(QString());
        p->Linia(u' ' + f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela + QStringLiteral(" Nip ") +
                 f.NipFirmy);
        p->Linia(QString(15, u' ') + f.MiejscowoscFirmy + u' ' + data.right(7) + QStringLiteral("r."));
        p->Linia(QString());
        p->Czcionka(kurier, 12, false, false);
        p->Linia(QString());
        p->Linia(QString());
        p->Podkreslenie(true);
        p->Linia(o.tytul1);
        p->Linia(o.poczatekTytulu2 + NazwaMiesiaca(data.mid(3, 2)) + u' ' + data.right(4) +
                 QStringLiteral("r. do odliczenia  w tym miesiącu "));
        p->Podkreslenie(false);
        p->Linia(QString());
        p->Czcionka(kurier, 10, false, false);
        p->Linia(kRegulaRowna);
        p->Linia(QStringLiteral("!Nr.Fakury ! Nazwa klienta              !DataSprzed!War.Netto!   VAT   !War.Brutto!"));
        p->Linia(kRegulaRowna);
        for (const PozycjaWykazuStorno& poz : wykaz.pozycje) {
            p->Linia(u'!' + (QString(10, u' ') + poz.nrFaktury.tekst()).right(10) + u'!' +
                     (poz.nazwa.tekst() + QString(28, u' ')).left(28) + u'!' + (poz.dataSprzedazy() + QString(10, u' ')).left(10) +
                     u'!' + FormatKwoty9(poz.netto) + u'!' +
                     FormatKwoty9(poz.vat) + u'!' + FormatKwoty10(poz.brutto) + u'!');
            p->Linia(QStringLiteral("!----------!----------------------------!----------!---------!---------!----------!"));
        }
        p->Linia(kRegulaRowna);
        p->Linia(QStringLiteral("!          ! Razem                      !          !") +
                 FormatKwoty9(static_cast<double>(wykaz.nettoGrosze) / 100.0) + u'!' +
                 FormatKwoty9(static_cast<double>(wykaz.vatGrosze) / 100.0) + u'!' +
                 FormatKwoty10(static_cast<double>(wykaz.bruttoGrosze) / 100.0) + u'!');
        p->Linia(kRegulaRowna);
        p->Linia(QString());
        p->Linia(QString());
        const ParametryOgolne& par = stan.parametry;
        p->Linia((par.WystawiajacyImie + par.WystawiajacyNazwisko).isEmpty()
                     ? QStringLiteral("   ...............................")
                     : QStringLiteral("   ") + par.WystawiajacyImie + u' ' + par.WystawiajacyNazwisko);
        p->Linia(QStringLiteral("    sporzadzil "));
        p->Koniec();
        return true;
    } catch (const Blad& b) {
        if (p) p->Anuluj();
        PokazBlad(d, b, krok, BladWykazu());
        return false;
    }
}
