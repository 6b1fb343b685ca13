/*
 * Closes the month in the tax book and writes its totals to the year file. ZamknijMiesiac checks
 * the period, then values the warehouses while the month file is locked and gone through beside
 * them; after that it appends the closing's own entries (VAT correction, then the two stornos) and
 * fills the month's record. Both files belong to one ZapisWieluPlikow and are confirmed together.
 * The totals grow with each appended entry, so the year record has to come last.
 * WycenMagazynyZamkniecia serves the FK closing too, and mnuZamkniecie_Click takes the results
 * over into the program state only after success.
 */
#include "core/books/zamkniecie_miesiaca.h"

#include "core/books/otwarcie_ksiegi.h"
#include "core/books/wykaz_storno.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/documents/znaczniki_jpk.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/magazyn.h"
#include "core/sales/otwarcie_edytora.h"

#include <QRegularExpression>
#include <cmath>
#include <exception>

namespace {

const QString kTytul = QStringLiteral("Zamykanie miesiąca");

// The steps a failure names.
enum KrokZamkniecia { KrokMagazynow = 1, KrokKsiegi = 2, KrokRoczny = 5 };

QString OpisKroku(int krok) {
    switch (krok) {
    case KrokMagazynow: return QStringLiteral("wycena magazynów");
    case KrokKsiegi: return QStringLiteral("księga miesiąca");
    default: return QStringLiteral("plik roczny księgi");
    }
}

// Says that the files are unchanged, so it must not be used once zapis is confirmed;
// ZamknijMiesiac has a separate message for that case.
void Odmowa(Dialogs& dialogs, const QString& tekst) {
    dialogs.Komunikat(tekst + QStringLiteral(" Zamknięcia nie wykonano, księga i plik roczny są bez zmian. "),
                      Przyciski::OK, Ikona::Krytyczna, kTytul);
}


// The firm's address as the closing's entries carry it: blank, postal code in 6, blank, town in 11, and for
// the long form blank, street in 11, blank, house number in 3.
QString AdresFirmy(const DaneZamkniecia& d, bool dlugi) {
    QString a = u' ' + DoLewej(d.KodPocztowyFirmy.trimmed(), 6) + u' ' + DoLewej(d.MiejscowoscFirmy, 11);
    if (dlugi) a += u' ' + DoLewej(d.UlicaFirmy, 11) + u' ' + DoLewej(d.NumerDomuFirmy, 3);
    return a;
}

// Starts an entry with fields 2 to 40 as empty texts, so whatever a caller does not fill is
// written as blank. The day is the "dd" of the working date "dd-mm-yyyy".
WpisKsiegi NowyWpis(const DaneZamkniecia& d, long long numer) {
    WpisKsiegi w;
    for (int n = 2; n <= 40; ++n) w.pole(n) = Item::Tekst({});
    w.NrPozycji = Item::Liczba(numer);
    w.Dzien = Item::Tekst(d.DataListy.left(2));
    return w;
}

// This overload keeps the sign while the SumaKwot one reverses it. The VAT correction arrives
// already negative and must come in as a double; the stornos pass their positive sums and get them
// negated.
Item Kwota(double kwota) { return Item::Tekst(TekstLiczby(kwota)); }
Item Kwota(const SumaKwot& s) { return Kwota(static_cast<double>(-s.grosze()) / 100.0); }  // minus each sum

// With rachunki the entry cancels the sales summed in miesiac.rachunki, otherwise those in
// miesiac.fakturyP. The document number, kind and remark differ, so the two can be told apart in
// the book.
WpisKsiegi WpisStorno(const DaneZamkniecia& d, long long numer, const SumyStorno& s, bool rachunki, const QString& nip) {
    const QString mm = d.DataListy.mid(3, 2);
    WpisKsiegi w = NowyWpis(d, numer);
    w.NrDokumentu = Item::Tekst((rachunki ? QStringLiteral("Storno/") : QStringLiteral("StornoP/")) + mm);
    w.NazwaPodmiotu = Item::Tekst(rachunki ? d.firma.NazwaFirmy : d.firma.NazwaFirmy + u' ' + d.firma.NazwiskoWlasciciela);
    w.AdresPodmiotu = Item::Tekst(AdresFirmy(d, !rachunki));
    w.RodzajTransakcji = Item::Tekst(rachunki ? QStringLiteral("Storno RU") : QStringLiteral("Storno FP"));
    w.WartoscSprzedazy = Kwota(s.przychod);
    w.Uwagi = Item::Tekst(rachunki ? QStringLiteral("StornoPAR") : QStringLiteral("StornoFAK"));
    w.NipPodmiotu = Item::Tekst(nip);
    w.NettoVatD = Item::Tekst(QStringLiteral("0"));
    // The order of stawki is fixed here: 0 to C, 1 to B, 2 to 22, 3 to A, 4 to Zw. Whoever fills
    // SumyStorno must keep to it, or nets end up under the wrong rate.
    w.NettoVatC = Kwota(s.stawki[0]);
    w.NettoVatB = Kwota(s.stawki[1]);
    w.NettoVat22 = Kwota(s.stawki[2]);
    w.NettoVatA = Kwota(s.stawki[3]);
    w.NettoZw = Kwota(s.stawki[4]);
    w.KwalifikacjaKosztu = Item::Tekst(QStringLiteral("PrF"));
    // Only the first kind carries an issue date, JPK markers and a divided address; in the other
    // these fields stay the empty texts from NowyWpis.
    if (rachunki) {
        w.DataWystawienia = Item::Tekst(d.DataListy);
        ZnacznikiJPK z;
        z.TypDokumentu = QStringLiteral("WEW");
        z.KodGrupyTowarowej = QStringLiteral("00");
        z.Procedura = QStringLiteral("nie dotyczy");
        z.RodzajPlatnosci = QStringLiteral("Gotowka");
        z.TerminPlatnosci = d.DataListy;
        w.ZnacznikiJPK = Item::Tekst(z.Spakuj());
        w.TypPlatnikaVat = Item::Tekst(QStringLiteral("V"));
        w.Miejscowosc = Item::Tekst(d.MiejscowoscFirmy);
        w.Ulica = Item::Tekst(DoLewej(d.UlicaFirmy, 11));
        w.NrDomu = Item::Tekst(DoLewej(d.NumerDomuFirmy, 3));
        w.NrLokalu = Item::Tekst(DoLewej(d.NumerLokaluFirmy, 3));
    }
    return w;
}

// The period boxes and the working date must show the month the window opened on.
bool TenSamMiesiac(const DaneZamkniecia& d, Dialogs& dialogs) {
    const QString okres = d.okres.kontekst.okres;
    // The period is kept as "yyyymm", so "202405" is shown as "05-2024".
    const QString naOknie = okres.mid(4, 2) + u'-' + okres.left(4);
    const std::optional<int> mm = LiczbaCalkowita(d.txtMM);
    const QString rok = d.txtRRRR.trimmed();
    static const QRegularExpression czteryCyfry(QStringLiteral("^[0-9]{4}$"));
    // The month is padded to two digits before comparing, so "5" with "2024" matches "202405"; a
    // year such as "24" is refused.
    if (!mm || *mm < 1 || *mm > 12 || !czteryCyfry.match(rok).hasMatch() ||
        rok + QStringLiteral("%1").arg(*mm, 2, 10, QChar(u'0')) != okres) {
        Odmowa(dialogs, QStringLiteral(" Księga jest otwarta na miesiąc %1, a w oknie wpisano miesiąc \"%2\" i rok \"%3\".")
                            .arg(naOknie, d.txtMM, d.txtRRRR));
        return false;
    }
    // The working date supplies the day and month of the new entries and the year of the year
    // file, so a date from another month would book the closing in the wrong place.
    if (OkresKsiegi(d.DataListy) != okres) {
        Odmowa(dialogs, QStringLiteral(" Księga jest otwarta na miesiąc %1, a data pracy jest z miesiąca %2. Zamknij "
                                       "księgę i otwórz ją ponownie.")
                            .arg(naOknie, d.DataListy.mid(3)));
        return false;
    }
    return true;
}

// The VAT correction of the month's shared costs, from the summary of its entries qualified as shared costs
// (PrzejscieZamkniecia::wspolne); nothing when it has none.
std::optional<double> KorektaVat(const PodsumowanieKsiegi& s, const DaneZamkniecia& d) {
    // A decimal comma is accepted. An empty result, from a proportion not above 0 or from no
    // shared net costs, means that no correction entry is written.
    const double p = LiczbaNaPoczatku(d.txtWskaznikProporcji, Przecinek::JakKropka);
    if (!(p > 0)) return std::nullopt;
    if (!(KwotaZaokraglona(s.kosztWspolnyNetto) > 0)) return std::nullopt;
    // The reduction in whole units, as the summary label shows it.
    const double r = LiczbaRegionalna(FormatujLiczbe((1 - p) * s.vatWspolny, u"0"), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0);
    // With p = 0.8 and shared VAT of 501 the reduction is 100.2, taken as 100, and the result is
    // -10000 / 23 = -434.78. The minus makes the entry lower the purchases.
    return KwotaZaokraglona(-r * 100 / 23);
}

}  // namespace

// Returns the total of all warehouses, or nothing after showing why not. Errors met while valuing
// a goods file leave as exceptions, to be reported by the caller along with its step.
std::optional<long long> WycenMagazynyZamkniecia(const QString& katalogFirmy, const QString& sciezkaProgramu,
                                                 bool bezListyFolderFirmy, Dialogs& dialogs,
                                                 const std::function<void(int)>& postep,
                                                 const std::function<void()>& wTymCzasie) {
    const Sciezka lista = PlikMagazynow(katalogFirmy);
    std::vector<Magazyn> magazyny;
    if (bezListyFolderFirmy && !lista.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral(" Błąd instalacji magazynów - jezeli jest zainstalowany nastepny magazyn to podaj "
                                         "w nim dokładną ściezke dostepu"),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Ustal scieżke w Sprzedazy > Magazyny"));
        // One blank record is enough, as the first warehouse is looked up in the firm's folder
        // whatever its record says.
        magazyny.resize(1);
    } else {
        magazyny = CzytajMagazyny(lista);
    }
    // The goods file of each warehouse in the list's order, as far as the first whose folder or file is missing:
    // its message comes after the ones before it are valued.
    std::vector<Sciezka> towary;
    // Holds the message for the first missing warehouse and also ends the loop once set. The file,
    // number and place are captured by value because they are gone when it is finally called.
    std::function<void()> brak;
    for (std::size_t i = 0; i < magazyny.size() && !brak; ++i) {
        QString folder = katalogFirmy;
        if (i > 0) {
            const QString sciezka = magazyny[i].SciezkaMagazynu.tekst();
            // A blank path is treated as a missing folder and is not passed to FolderMagazynu.
            folder = sciezka.trimmed().isEmpty() ? QString() : FolderMagazynu(sciezkaProgramu, sciezka);
            if (folder.isEmpty() || !Sciezka(folder).istniejeFolder()) {
                brak = [&dialogs] {
                    dialogs.Komunikat(
                        QStringLiteral("Do magazynów dodano magazyn,a nie wpisano prawidłowo scieżki dostępu do niego "),
                        Przyciski::OK, Ikona::Pytanie, QStringLiteral("Popraw w Sprzedaż > Przesuniecia magazynowe> Magazyny"));
                };
                break;
            }
        }
        const Sciezka plik = ZnajdzSciezke(folder, NazwaPlikuTowarowego(PlikTowarowy::Towary));
        if (!plik.istniejePlik())
            brak = [&dialogs, plik, nr = magazyny[i].NrMagazynu.tekst().trimmed(), miejsce = magazyny[i].Miejsce.tekst()] {
                Odmowa(dialogs, QStringLiteral(" Brak pliku towarów %1 magazynu nr %2 (%3).").arg(plik.pelna(), nr, miejsce));
            };
        else towary.push_back(plik);
    }
    // The warehouses are valued each on a thread of its own (each file its own bytes), and taken up in the list's
    // order: the first failure, message and progress are those of valuing them one after another. The work beside
    // them is one more piece, the first, which the calling thread starts on at once.
    std::vector<std::optional<WartoscTowarow>> wyceny(towary.size());
    // Each thread writes only the slots of its own index, and both vectors have their full size
    // before the threads start, so no lock is needed.
    std::vector<std::exception_ptr> bledy(towary.size());
    // Shifts the numbering by one when there is work beside: with three warehouses there are four
    // pieces, n = 0 is wTymCzasie and n = 1 to 3 are files 0 to 2.
    const std::size_t obok = wTymCzasie ? 1 : 0;
    NaWatkach(towary.size() + obok, 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t n = od; n < do_; ++n) {
            if (n < obok) {
                wTymCzasie();
                continue;
            }
            const std::size_t i = n - obok;
            try {
                wyceny[i] = WycenTowary(CzytajPlikNaWatkach(towary[i]), towary[i].pelna());
            } catch (...) {
                // Kept instead of thrown, so that the loop below decides what is reported: a
                // failure of the first file comes before one of the third, even if the third
                // failed sooner.
                bledy[i] = std::current_exception();
            }
        }
    });
    // Summed exactly and rounded once at the end, so that fractions from several warehouses do not
    // each add a rounding error.
    WartoscDokladna wartosc = 0;
    for (std::size_t i = 0; i < towary.size(); ++i) {
        if (bledy[i]) std::rethrow_exception(bledy[i]);
        // No exception and no value means that the file could not be read whole; a partial value
        // would understate the stock.
        if (!wyceny[i]) {
            Odmowa(dialogs, QStringLiteral(" Plik towarów %1 nie czyta się w całości.").arg(towary[i].pelna()));
            return std::nullopt;
        }
        DodajWartoscTowarow(wartosc, wyceny[i]->wartosc, towary[i].pelna());
        if (postep) postep(static_cast<int>(i) + 1);
    }
    // Reached only when the warehouses before the missing one were valued without failure, so
    // their errors take precedence over this message.
    if (brak) {
        brak();
        return std::nullopt;
    }
    return ZaokraglijWartoscTowarow(wartosc);
}

// Gathers the window's texts and the needed parts of the program state, so ZamknijMiesiac reads no
// AppState and hands its changes back in the result.
DaneZamkniecia DaneZamknieciaOkna(const AppState& stan, const OkresOkna& okres, const QString& txtMM,
                                  const QString& txtRRRR, const QString& txtWskaznikProporcji) {
    DaneZamkniecia d;
    d.okres = okres;
    d.txtMM = txtMM;
    d.txtRRRR = txtRRRR;
    d.txtWskaznikProporcji = txtWskaznikProporcji;
    d.DataListy = stan.data.DataListy;
    d.PortKasyFiskalnej = stan.wlasna.PortKasyFiskalnej;
    d.firma = FirmaKsiegiRocznejStanu(stan);
    const WlasnaFirma& f = stan.wlasna;
    d.KodPocztowyFirmy = f.KodPocztowyFirmy;
    d.MiejscowoscFirmy = f.MiejscowoscFirmy;
    d.UlicaFirmy = f.UlicaFirmy;
    d.NumerDomuFirmy = f.NumerDomuFirmy;
    d.NumerLokaluFirmy = f.NumerLokaluFirmy;
    d.katalogFirmy = KatalogFirmy(stan);
    d.SciezkaProgramu = stan.firma.SciezkaProgramu;
    d.UlamekVatA = stan.parametry.UlamekVatA;
    return d;
}

// Every refusal or failure returns with zamknieto unset and its message already shown. The results
// meant for the program state count only when zamknieto is true.
WynikZamkniecia ZamknijMiesiac(const DaneZamkniecia& d, Dialogs& dialogs, const std::function<void(int)>& postep,
                               const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikZamkniecia wynik;
    if (!TenSamMiesiac(d, dialogs)) return wynik;
    const PlikiKsiegiMiesiecznej& ksiega = d.okres.ksiega;
    int krok = KrokMagazynow;
    // Given the firm's folder, unlike in the FK closing: a confirmed set that is then interrupted
    // can be completed at the next program start, as the message in the catch block says.
    ZapisWieluPlikow zapis(d.katalogFirmy);
    if (punkt) zapis.ustawPunktKroku(punkt);
    try {
        const int pol = ksiega.liczbaPol;
        // The last value, zKasa, decides below whether stornos are booked; it needs a port setting
        // above 0.
        const DanePrzejsciaZamkniecia dane{d.okres.kontekst, pol, d.DataListy, d.UlamekVatA,
                                           LiczbaNaPoczatku(d.PortKasyFiskalnej.trimmed(), Przecinek::KonczyLiczbe) > 0};
        // The month is locked, read and gone through while the warehouses are valued; what it gives is taken up
        // only when they are, as the steps would come one after the other.
        QByteArray bajty;
        PrzejscieZamkniecia miesiac;
        const auto przejdzMiesiac = [&] {
            BlokadaZapisu& plik = zapis.wez(ksiega.plik, KrokKsiegi);
            // A missing month file is gone through as empty bytes and is not refused, as the FK
            // closing does.
            bajty = plik.istnieje() ? plik.czytaj() : QByteArray();
            miesiac = PrzejdzMiesiacZamkniecia(bajty, dane, kBajtowBieguKsiegi);
        };
        // Holds a failure of the month's pass until the warehouses are done, because a warehouse
        // problem belongs to the earlier step and is reported first.
        std::exception_ptr bladMiesiaca;
        const std::optional<long long> remanent =
            WycenMagazynyZamkniecia(d.katalogFirmy, d.SciezkaProgramu, false, dialogs, postep, [&] {
                try {
                    przejdzMiesiac();
                } catch (...) {
                    bladMiesiaca = std::current_exception();
                }
            });
        if (!remanent) return wynik;
        wynik.remanent = *remanent;

        // Set before the rethrow, so that a failure of the month's pass is reported under the
        // book's step and not the warehouses'.
        krok = KrokKsiegi;
        if (bladMiesiaca) std::rethrow_exception(bladMiesiaca);
        // Not 0 when the reading broke off, and then it is the entry's position. Going on would
        // write a book without the entries after it.
        if (miesiac.przerwanie != 0) {
            Odmowa(dialogs, QStringLiteral(" Plik księgi %1 nie czyta się w całości od pozycji %2.")
                                .arg(ksiega.plik.nazwa())
                                .arg(miesiac.przerwanie));
            return wynik;
        }
        // The entries the closing books, after the month's own.
        SumyMiesiaca& sumy = miesiac.sumy;
        long long numer = miesiac.numer;
        const long long zostalo = miesiac.zostalo;
        QByteArray& nowy = miesiac.nowy;
        PisarzRekordow pisarz(nowy);
        // Writing and adding to the totals belong together: an entry added to the book by any
        // other way would be missing from the year record.
        const auto dopisz = [&](const WpisKsiegi& w) {
            ZapiszWpisKsiegi(pisarz, w, pol);
            sumy.dodaj(w, dane);
        };
        // Booked first, numbered right after the entries that were left, and numer restarts from
        // it: with 40 left the correction is 41 and the stornos 42 and 43. Without it the stornos
        // continue from miesiac.numer.
        if (const auto c = KorektaVat(miesiac.wspolne, d)) {
            WpisKsiegi k = NowyWpis(d, zostalo + 1);
            k.NrDokumentu = Item::Tekst(QStringLiteral("WskaznikProporcji"));
            k.NazwaPodmiotu = Item::Tekst(d.firma.NazwaFirmy + u' ' + d.firma.NazwiskoWlasciciela);
            k.AdresPodmiotu = Item::Tekst(AdresFirmy(d, true));
            k.RodzajTransakcji = Item::Tekst(QStringLiteral("KorZakupVAT"));
            k.ZakupTowarow = Kwota(*c);
            k.Uwagi = Item::Tekst(QStringLiteral("KorekVATZak"));
            k.NettoVatA = Kwota(*c);
            k.TypPlatnikaVat = Item::Tekst(QStringLiteral("FZV"));
            numer = zostalo + 1;
            dopisz(k);
        }

        wynik.NipFirmy = d.firma.NipFirmy;
        if (dane.zKasa) {
            if (miesiac.rachunki.przychod.grosze() != 0) {
                // A number longer than 10 characters is shortened in place, so the same form goes
                // into this storno, into the one after it and, through the result, into the
                // program state.
                if (wynik.NipFirmy.size() > 10) NipBezKresek(wynik.NipFirmy);
                dopisz(WpisStorno(d, ++numer, miesiac.rachunki, true, wynik.NipFirmy));
            }
            if (miesiac.fakturyP.przychod.grosze() != 0)
                dopisz(WpisStorno(d, ++numer, miesiac.fakturyP, false, wynik.NipFirmy));
            wynik.przeladuj = true;
        }
        pisarz.zakoncz();
        // Without agreement nowy is the whole new file. Otherwise the first zgodne bytes stay as
        // they are and nowy holds only what follows: with 10000 bytes and zgodne 9600, the last
        // 400 are compared and the file is written from 9600 on. Equal bytes are not written at
        // all.
        if (!miesiac.zgodny) {
            if (nowy != bajty) zapis.zapisz(ksiega.plik, ksiega.tymczasowyZamkniecia, nowy);
        } else if (QByteArrayView(bajty).sliced(miesiac.zgodne) != nowy) {
            zapis.zapiszOd(ksiega.plik, miesiac.zgodne, nowy, ksiega.tymczasowyZamkniecia);
        }

        krok = KrokRoczny;
        // The year comes from the working date, which TenSamMiesiac has already matched to the
        // open period.
        const Sciezka plikRoczny = PlikKsiegiRocznej(d.katalogFirmy, d.DataListy.right(4));
        BlokadaZapisu& roczny = zapis.wez(plikRoczny, KrokRoczny);
        KsiegaRoczna rok;
        if (roczny.istnieje()) {
            auto r = CzytajKsiegeRoczna(roczny.czytaj());
            if (!r) BladUrwanegoPliku(plikRoczny);
            rok = std::move(*r);
        } else {
            rok = NowaKsiegaRoczna(d.firma, d.DataListy);
        }
        NaglowekKsiegiRocznej& n = rok.naglowek;
        // Data flows both ways here: the tax office and the taxpayer's name and number go from the
        // year file to the program state, while the firm's name goes from the program into the
        // header.
        wynik.UrzadSkarbowyFirmy = n.UrzadSkarbowyPodatnika.tekst();
        wynik.PodatnikNazwisko = n.NazwiskoPodatnika.tekst();
        wynik.PodatnikImie = n.ImiePodatnika.tekst();
        wynik.PodatnikNip = n.NipPodatnika.tekst();
        n.NazwaPodatnika = Item::Tekst(d.firma.NazwaFirmy);
        const int m = LiczbaCalkowita(d.txtMM.trimmed()).value_or(0);
        for (int i = 1; i <= 12; ++i) {
            MiesiacKsiegi& r = rok.miesiac(i);
            // The record is chosen by the month number it holds, so the order of the records
            // matters only for the previous closing stock.
            if (LiczbaNaPoczatku(r.NrMiesiaca, Przecinek::JakKropka) != m) continue;
            const Item* poprzedni = i > 1 ? &rok.miesiac(i - 1).RemanentKM : nullptr;
            // For March this is February's closing stock, or the header's opening stock if
            // February's is 0; the first record always takes the header's.
            r.RemanentPM = poprzedni && LiczbaNaPoczatku(*poprzedni, Przecinek::JakKropka) != 0 ? *poprzedni : n.RemanentPoczatkowy;
            r.RemanentKM = Item::Liczba(wynik.remanent);
            r.IloscPozycji = Item::Liczba(sumy.wpisy);
            const double zakupy = sumy.zakupy(), wydatki = sumy.koszty(), przychod = sumy.przychod.wartosc();
            r.Zakupy = KwotaKsiegiRocznej(zakupy);
            r.Wydatki = KwotaKsiegiRocznej(wydatki);
            r.Przychod = KwotaKsiegiRocznej(przychod);
            // Each amount is turned into grosze before subtracting, so the income agrees to the
            // grosz with the three amounts written above.
            r.Dochod = KwotaKsiegiRocznej(
                static_cast<double>(GroszeKwoty(przychod) - GroszeKwoty(zakupy) - GroszeKwoty(wydatki)) / 100.0);
        }
        // The year file is written even when the month file did not change, since the stock value
        // may be new.
        zapis.zapisz(plikRoczny, NazwaTymczasowaKsiegiRocznej.toString(), ZapiszKsiegeRoczna(rok));
        zapis.zatwierdz();
    } catch (const Blad& b) {
        // The confirmation runs while krok still says year file, so a step recorded by zapis
        // itself is preferred.
        const int k = zapis.krokBledu() ? zapis.krokBledu() : krok;
        // After the confirmation it would be false to say that the files are unchanged. The month
        // is still not reported as closed, so the program state and the grid are left alone.
        if (zapis.zatwierdzony()) {
            dialogs.Komunikat(QStringLiteral(" Zamykanie miesiąca przerwane - krok %1 (%2): błąd %3 %4. Zapis księgi i "
                                             "pliku rocznego zostanie dokończony przy następnym uruchomieniu programu. ")
                                  .arg(k)
                                  .arg(OpisKroku(k))
                                  .arg(b.numer())
                                  .arg(b.opis()),
                              Przyciski::OK, Ikona::Krytyczna, kTytul);
            return WynikZamkniecia();
        }
        Odmowa(dialogs, QStringLiteral(" Zamykanie miesiąca przerwane - krok %1 (%2): błąd %3 %4%5.")
                            .arg(k)
                            .arg(OpisKroku(k))
                            .arg(b.numer())
                            .arg(b.opis(), b.plik().isEmpty() ? QString() : QStringLiteral(" - ") + b.plik()));
        wynik = WynikZamkniecia();
        return wynik;
    }
    wynik.zamknieto = true;
    return wynik;
}

// True only when the month was closed; answering No, a refusal and a failure all give false and
// leave stan and model untouched.
bool mnuZamkniecie_Click(AppState& stan, const OkresOkna& okres, ModelKsiegi& model, const QString& txtMM,
                         const QString& txtRRRR, const QString& txtWskaznikProporcji, Dialogs& dialogs,
                         const std::function<void(int)>& postep, const ZapisWieluPlikow::PunktKroku& punkt) {
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz zamknąć miesiąc podatkowy   "), Przyciski::TakNie, Ikona::Pytanie,
                          kTytul) != Odpowiedz::Tak)
        return false;
    const WynikZamkniecia w =
        ZamknijMiesiac(DaneZamknieciaOkna(stan, okres, txtMM, txtRRRR, txtWskaznikProporcji), dialogs, postep, punkt);
    if (!w.zamknieto) return false;
    // Taken over only now, because a closing that failed must not change the firm's or the
    // taxpayer's data in the running program.
    stan.wlasna.NipFirmy = w.NipFirmy;
    stan.wlasna.UrzadSkarbowyFirmy = w.UrzadSkarbowyFirmy;
    stan.podatnik.PodatnikNazwisko = w.PodatnikNazwisko;
    stan.podatnik.PodatnikImie = w.PodatnikImie;
    stan.podatnik.PodatnikNip = w.PodatnikNip;
    // Runs after the state is updated and before the final message, so the book on screen already
    // contains the new stornos.
    if (w.przeladuj) OdswiezKsiege(model, okres.kontekst, okres.ksiega, dialogs);
    dialogs.Komunikat(QStringLiteral("Miesiąc zamkniety  "), Przyciski::OK, Ikona::Pytanie, kTytul);
    return true;
}
