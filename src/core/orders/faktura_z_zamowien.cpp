/*
 * Converts saved orders into one sales invoice, either the one order of the window or the marked
 * rows of the register. The two entry functions ask the question and fill
 * ZamianaZamowienNaFakture; ZamienZamowieniaNaFakture then reads the orders, checks them against
 * the first one, takes a number, builds the invoice and passes the changed files to one
 * ZapisWieluPlikow. The number has to be known before the orders are marked and the takings built,
 * because both refer to the invoice. The goods file is prepared before the first zapisz call,
 * while a refusal can still stop everything.
 */
#include "core/orders/faktura_z_zamowien.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/delivery/faktura_z_wz.h"
#include "core/documents/plik_zamowienia.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/orders/odczyt_zamowienia.h"
#include "core/orders/rezerwacje.h"
#include "core/orders/zamowienie.h"
#include "core/orders/zestawienie_zamowien.h"
#include "core/ports/dialogs.h"
#include "core/records/pozycja_utargu.h"
#include "core/sales/utarg_faktury.h"
#include "core/sales/zamiana_na_fakture.h"
#include "core/sales/zapis_faktury.h"

#include <algorithm>
#include <optional>

namespace {

// An order held in the save, read whole.
struct ZamowienieZamiany {
    QString nazwa;
    Sciezka plik;
    PlikZamowienia zamowienie;
    long long numer = 0;
    int miesiac = 0;  // of the order date, which its tags carry
    QString ooooo;    // the number in five digits
};

// One currency for the invoice: every PLN block is one, any other must agree in every part.
bool TaSamaWaluta(const QString& a, const QString& b) {
    const BlokWaluty x = BlokWaluty::Rozpakuj(a), y = BlokWaluty::Rozpakuj(b);
    // For PLN the rate, its date and the settlement do not matter; two EUR blocks at 4.30 and 4.31
    // count as different currencies and stop the conversion.
    if (x.waluta == u"PLN" && y.waluta == u"PLN") return true;
    return x.waluta == y.waluta && x.kurs == y.kurs && x.dataKursu == y.dataKursu && x.rozliczenie == y.rozliczenie;
}

// The takings of the invoice: a line for each invoice line, the "Z" reversal of each taken deposit and,
// for a payment that is not cash, the "F" line of the gross total less the deposits reversed.
std::vector<PozycjaUtargu> Utarg(const AppState& stan, const PlikFaktury& f, const std::vector<ZamowienieZamiany>& zam,
                                 const QString& nnnnn, const ZamianaZamowienNaFakture& z) {
    // For invoice 00012 and a working date with 03 at indexes 3 and 4 this gives 00012/03.
    const QString odwolanie = nnnnn + u'/' + stan.data.DataListy.mid(3, 2);
    std::vector<PozycjaUtargu> linie;
    SumaKwot brutto;
    for (const PozycjaFaktury& l : f.pozycje) {
        PozycjaUtargu u = LiniaUtarguFaktury(l, Item::Tekst(QString()));
        if (z.zOkna) u.NrKatalogowy = Item::Tekst(odwolanie);
        linie.push_back(std::move(u));
        brutto.dodaj(ZaokraglijKwote(LiczbaNaPoczatku(l.Ilosc, Przecinek::JakKropka) * LiczbaNaPoczatku(l.CenaBrutto, Przecinek::JakKropka)));
    }
    SumaKwot zaliczki;
    for (const ZamowienieZamiany& o : zam) {
        const double zaliczka = ZaokraglijKwote(LiczbaNaPoczatku(o.zamowienie.naglowek.WplataCzesciowa, Przecinek::JakKropka));
        // An order without a positive deposit gets no reversal, and its amount stays out of the F
        // total as well.
        if (zaliczka <= 0) continue;
        zaliczki.dodaj(zaliczka);
        PozycjaUtargu s = LiniaKasowaUtargu(true, Item(), QString(), -zaliczka, stan);
        s.NrTowaru = Item::Tekst(QStringLiteral("Z"));
        s.Nazwa = Item::Tekst(QStringLiteral("Storno zaliczka z zamowienia nr ") + o.ooooo);
        s.CenaNetto = Item::Tekst(QStringLiteral("0"));
        s.Rabat = Item();
        s.NrKatalogowy = Item::Tekst(odwolanie);
        s.CenaBruttoPierwotna = Item::Tekst(QStringLiteral("1,00"));
        linie.push_back(std::move(s));
    }
    const QString forma = PlatnoscITermin::Rozpakuj(f.naglowek.PlatnoscITermin.tekst()).forma;
    if (!GotowkaWKoncowce(forma)) {
        // Worked out in whole grosze to keep binary fractions out of the difference: lines of
        // 100.00 and a deposit of 30.00 give (10000 - 3000) / 100, passed on as -70.00, and 100.00
        // - 30.00 - 70.00 leaves no cash.
        linie.push_back(StornoUtarguZamiany(f, nnnnn, forma, -static_cast<double>(brutto.grosze() - zaliczki.grosze()) / 100.0,
                                            stan));
    }
    return linie;
}

}  // namespace

// The work on the orders runs inside the lambda given to ZapiszZamiane and moves krok along, so
// that an error can be tied to the step reached. OdmowZamiany must not return: the code after each
// refusal goes on as if the check had passed.
WynikZamianyZamowien ZamienZamowieniaNaFakture(AppState& stan, const ZamianaZamowienNaFakture& z, Dialogs& d,
                                               const ZapisWieluPlikow::PunktKroku& punkt) {
    namespace K = KrokFakturyZZamowien;
    WynikZamianyZamowien w;
    int krok = K::Odczyt;
    const WyborZamiany wybor{z.pliki, QStringLiteral("ZamowieniaS\\"), K::Zamowienie,
                             QStringLiteral("Nie wybrano żadnego zamówienia do faktury - zaznacz kolumnę Do faktury !"),
                             [&](const QString& nazwa, const Sciezka& plik) {
                                 if (!PoprawnaNazwaZamowienia(nazwa) || !plik.istniejePlik())
                                     OdmowZamiany(d, QStringLiteral("Zamówienie to nie jest jeszcze zapisane - kliknij zapisz zamówienie !"),
                                                  QStringLiteral(" błąd zapisu "));
                             }};
    const bool zapisane = ZapiszZamiane(stan, d, punkt, wybor, krok, [&](ZapisWieluPlikow& zapis, const DokumentyZamiany& wziete) {
        const QString& katalog = wziete.katalog;
        std::vector<ZamowienieZamiany> zam;
        for (DokumentOdczytany<PlikZamowienia>& dok : CzytajDokumentyZamiany(wziete, &CzytajZamowienie)) {
            const QString& nazwa = dok.nazwa;
            // Cut from fixed places in the file name: Zs240300017.dat gives month 3, number 17 and
            // ooooo 00017. The messages and notes use the digits with their leading zeros, the
            // reservation prefix uses the numbers.
            ZamowienieZamiany o{nazwa, dok.plik, std::move(dok.dokument), LiczbaCalkowita<long long>(nazwa.mid(6, 5)).value_or(0), LiczbaCalkowita(nazwa.mid(4, 2)).value_or(0),
                                nazwa.mid(6, 5)};
            zam.push_back(std::move(o));
        }
        const NaglowekZamowienia& pierwszy = zam.front().zamowienie.naglowek;
        // The reference currency comes from the first order that has lines, so an order without
        // lines neither sets it nor fails on it. When no order has lines, blok is empty and is
        // compared with nothing.
        const QString blok = [&] {
            for (const ZamowienieZamiany& o : zam)
                if (!o.zamowienie.pozycje.empty()) return o.zamowienie.pozycje.front().BlokWaluty.tekst();
            return QString();
        }();
        for (const ZamowienieZamiany& o : zam) {
            const NaglowekZamowienia& h = o.zamowienie.naglowek;
            // The mark written to the order lines further down is the invoice's file name, so the
            // test of the lines recognises an earlier conversion only as long as such names begin
            // with Fs; the comparison is case-sensitive.
            if (ZamowienieZrealizowane(o.zamowienie) ||
                std::any_of(o.zamowienie.pozycje.begin(), o.zamowienie.pozycje.end(),
                            [](const PozycjaZamowienia& p) { return p.ZnacznikPozycji.tekst().startsWith(u"Fs"); }))
                OdmowZamiany(d, z.zOkna ? QStringLiteral(" Faktura z tego zamówienia została wykonana")
                                 : QStringLiteral(" Faktura z zamówienia nr ") + o.ooooo + QStringLiteral(" została wykonana"),
                      QStringLiteral("Brak możliwosci wykonania powtórnego"));
            if (!TenSamKlient(h, pierwszy))
                OdmowZamiany(d, QStringLiteral("Zamówienie nr ") + o.ooooo + QStringLiteral(" jest dla innego klienta niż zamówienie nr ") +
                             zam.front().ooooo + QStringLiteral(" - faktura nie wykonana !"));
            for (const PozycjaZamowienia& p : o.zamowienie.pozycje)
                if (!TaSamaWaluta(p.BlokWaluty.tekst(), blok))
                    OdmowZamiany(d, QStringLiteral("Zamówienie nr ") + o.ooooo + QStringLiteral(" jest w innej walucie niż zamówienie nr ") +
                                 zam.front().ooooo + QStringLiteral(" - faktura nie wykonana !"));
        }
        const QDate dzien = DataFakturyZamiany(stan.data.DataListy);

        krok = K::Numer;
        // A year whose sales table is missing gets the table the invoice window makes.
        OtworzTabeleNumeracji(MiejsceNumeruDokumentu(stan, RodzajNumeru::FakturaSprzedazy, stan.data.DataListy), stan);
        const NowaFakturaZamiany numer = NumerFakturyZamiany(zapis, stan, katalog, stan.data.DataListy, dzien, K::Numeracja);
        // From here on w.nnnnn and w.plik are used for the invoice header, the order marks and the
        // takings, so the number has to be accepted before them.
        w.przyjmij(numer);
        const Sciezka& faktura = numer.faktura;
        if (DokumentZapisany(zapis, faktura, K::Faktura))
            OdmowZamiany(d, TekstFakturaIstnieje(numer, QStringLiteral("zamówienia")));

        krok = K::Faktura;
        PlikFaktury f;
        // A copy, so the changes below stay in the invoice and pierwszy keeps the order's own
        // date, which the note of the window's conversion appends after the slash.
        f.naglowek = pierwszy;
        f.naglowek.NumerFaktury = Item::Tekst(w.nnnnn);
        f.naglowek.DataSprzedazy = Item::Tekst(stan.data.DataListy);
        QString lista;
        for (const ZamowienieZamiany& o : zam) lista += QStringLiteral("nr") + o.ooooo;
        f.naglowek.Adnotacja = Item::Tekst(QStringLiteral("z zamówienia: ") + lista +
                                           (z.zOkna ? u'/' + pierwszy.DataSprzedazy.tekst() : QString()));
        SumaKwot zaliczki;
        for (const ZamowienieZamiany& o : zam)
            if (const double zal = ZaokraglijKwote(LiczbaNaPoczatku(o.zamowienie.naglowek.WplataCzesciowa, Przecinek::JakKropka));
                zal > 0)
                zaliczki.dodaj(zal);
        // A single order keeps its deposit text as copied with the header. For several the sum
        // replaces it: 50.00 and 25.50 give 75.50, and with no positive deposit the field becomes
        // empty.
        if (zam.size() > 1)
            f.naglowek.WplataCzesciowa =
                Item::Tekst(zaliczki.grosze() > 0 ? FormatujLiczbe(zaliczki.wartosc(), u"######0.00") : QString());
        SprzedazZamowien sprzedaz{.przedrostki = {}, .ilosci = {}, .dataSprzedazy = stan.data.DataListy};
        for (const ZamowienieZamiany& o : zam) {
            sprzedaz.przedrostki.push_back(ZnacznikRezerwacji::Przedrostek(o.numer, o.miesiac));
            // By value, because the orders are written back later: changing or moving from the
            // original would put the invoice's dates and FS mark, or emptied lines, into the order
            // files.
            for (PozycjaZamowienia l : o.zamowienie.pozycje) {
                l.DataWystawienia = Item::Tekst(stan.data.DataListy);
                l.DataSprzedazy = Item::Tekst(stan.data.DataListy);
                l.ZnacznikPozycji = Item::Tekst(QStringLiteral("FS"));
                f.pozycje.push_back(std::move(l));
            }
        }
        // Merging comes before the stock list and the takings are built, so both follow the merged
        // lines: quantities 2 and 3 of one name and gross price become one line and one stock
        // change of 5.
        if (z.scalanie) f.pozycje = ScalLinieFaktury(f.pozycje);
        for (const PozycjaFaktury& l : f.pozycje)
            if (const std::optional<double> nr = LiczbaZPozycji(l.NrTowaru, Pusty::Zero, std::nothrow); nr && !l.NrTowaru.tekst().trimmed().isEmpty())
                sprzedaz.ilosci.emplace_back(*nr, LiczbaNaPoczatku(l.Ilosc, Przecinek::JakKropka));

        // The goods file: tested busy and held before the first write.
        krok = K::Towary;
        std::optional<PrzepisanyPlikTowarow> towary;
        // Orders without goods numbers still go through the goods file when it exists, since their
        // reservation tags have to be removed; only with neither goods nor a file is the step left
        // out.
        if (!sprzedaz.ilosci.empty() || SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary).istniejePlik()) {
            towary = PrzygotujSprzedazZamowien(zapis, stan, sprzedaz, d, K::Towary);
            if (!towary)
                OdmowZamiany(d, QStringLiteral("Sprzedaż nie zrealizowana !"), QStringLiteral(" Blokada dostepu do bazy towarowej ! "));
        }

        krok = K::Faktura;
        zapis.zapisz(faktura, numer.tymczasowa, ZapiszFakture(f));
        krok = K::Numeracja;
        ZapiszTabele(zapis, numer.numer);
        krok = K::Zamowienie;
        for (ZamowienieZamiany& o : zam) {
            NaglowekZamowienia& h = o.zamowienie.naglowek;
            // Only the window's conversion changes the order's header. KodyJpk is unpacked, three
            // parts are replaced and it is packed again, so its other parts are carried over; a
            // car number of blanks alone becomes empty, while the remark is taken unchanged.
            if (z.zOkna) {
                h.Adnotacja = Item::Tekst(QStringLiteral("z zamówienia: nr") + o.ooooo);
                KodyJpk kody = KodyJpk::Rozpakuj(h.KodyJpk.tekst());
                kody.nrSamochodu = z.nrSamochodu.trimmed().isEmpty() ? QString() : z.nrSamochodu;
                kody.status = StatusZamowienia::WplataZad(o.numer, stan.data.DataListy);
                kody.uwagi = z.uwaga;
                h.KodyJpk = Item::Tekst(kody.Spakuj());
            }
            for (PozycjaZamowienia& p : o.zamowienie.pozycje) p.ZnacznikPozycji = Item::Tekst(w.plik);
            zapis.zapisz(o.plik, NazwaTymczasowaDla(o.plik), ZapiszPlikZamowienia(o.zamowienie));
        }
        if (towary) {
            krok = K::Towary;
            zapis.zapisz(towary->sciezka, towary->tymczasowy, towary->tresc);
        }
        krok = K::Utarg;
        DopiszDoUtarguDnia(zapis, stan, Utarg(stan, f, zam, w.nnnnn, z), K::Utarg);
        zapis.zatwierdz();
        // Set after zatwierdz, so a failed save leaves the selected customer as it was.
        stan.klient.WybranyWiersz = Calkowita(LiczbaNaPoczatku(f.naglowek.NrRekorduKlienta, Przecinek::JakKropka));
    });
    // Returns an empty result and not w, which may already hold the number of an invoice that was
    // not saved.
    if (!zapisane) return {};
    w.zapisano = true;
    ZamianaWykonana(stan, w.plik);
    d.Komunikat(QStringLiteral(" Faktura została wykonana a towary wpisane do utargu dziennego "), Przyciski::OK, Ikona::Wykrzyknik,
                TytulProgramu());
    return w;
}

// Works from the saved file named in plikZapisany, so lines changed on the screen since then do
// not reach the invoice; only the car number and the remark come from the window. Equal lines stay
// separate, as scalanie keeps its default.
WynikZamianyZamowien FakturaZZamowienia(AppState& stan, const ZamowienieNaEkranie& zam, Dialogs& d,
                                        const ZapisWieluPlikow::PunktKroku& punkt) {
    if (d.Komunikat(QStringLiteral("Czy napewno wykonac fakture z tego zamówienia? "), Przyciski::TakNie, Ikona::Brak,
                    QStringLiteral("Zamiana zamówienia na fakture")) != Odpowiedz::Tak)
        return {};
    if (zam.plikZapisany.isEmpty()) {
        d.Komunikat(QStringLiteral("Zamówienie to nie jest jeszcze zapisane - kliknij zapisz zamówienie !"), Przyciski::OK,
                    Ikona::Krytyczna, QStringLiteral(" błąd zapisu "));
        return {};
    }
    ZamianaZamowienNaFakture z;
    z.pliki = {zam.plikZapisany};
    z.zOkna = true;
    z.nrSamochodu = zam.TxtNrSamochodu;
    z.uwaga = zam.txtUwaga;
    WynikZamianyZamowien w = ZamienZamowieniaNaFakture(stan, z, d, punkt);
    if (w.zapisano) d.Komunikat(QStringLiteral("Faktura wykonana "), Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Zapisz!"));
    return w;
}

// The lists pliki and wiersze grow together, so each file passed on has its row to mark
// afterwards. Unsuitable rows are dropped without a message; when none is left, the conversion
// gets an empty list and refuses it with its own text.
WynikZamianyZamowien FakturaZWybranychZamowien(AppState& stan, ZestawienieZamowien& zest, int biezacy, QString& lb,
                                               Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    if (d.Komunikat(QStringLiteral("Czy napewno wykonac fakture z wybranych zamówień ? "), Przyciski::TakNie, Ikona::Brak,
                    QStringLiteral("Zamiana zamówień na fakture")) != Odpowiedz::Tak)
        return {};
    const QString katalog = KatalogFirmy(stan);
    ZamianaZamowienNaFakture z;
    z.scalanie = true;
    std::vector<std::size_t> wiersze;
    for (std::size_t i = 0; i < zest.wiersze.size(); ++i) {
        const WierszZestawieniaZamowien& r = zest.wiersze[i];
        if (r.brak || r.kolumny[10] != u"Do faktury") continue;
        const QString nazwa = PlikZamowieniaWiersza(zest, static_cast<int>(i) + 1);
        if (nazwa.isEmpty()) continue;
        const Sciezka plik = ZnajdzSciezke(katalog, QStringLiteral("ZamowieniaS\\") + nazwa);
        if (!plik.istniejePlik()) continue;
        // A row whose customer no longer matches its order is left marked and not converted.
        try {
            const NaglowekZamowienia h = CzytajZamowienie(CzytajPlik(plik)).faktura.naglowek;
            if (r.kolumny[3] + r.kolumny[4] + r.kolumny[5] != h.Nazwisko.tekst() + h.Imie.tekst() + h.Nip.tekst()) continue;
        } catch (const Blad&) {
            // The conversion reads it again under its hold and reports it.
        }
        z.pliki.push_back(nazwa);
        wiersze.push_back(i);
    }
    WynikZamianyZamowien w = ZamienZamowieniaNaFakture(stan, z, d, punkt);
    if (!w.zapisano) return w;
    // The new text, such as Przen00012, replaces Do faktury, so the next run over the register
    // passes these rows by.
    for (std::size_t i : wiersze) zest.wiersze[i].kolumny[10] = QStringLiteral("Przen") + w.nnnnn;
    // The row biezacy counts from 1: 3 of 5 rows gives index 2, while 0 or 9 falls back to index
    // 0.
    const int r = biezacy >= 1 && biezacy <= static_cast<int>(zest.wiersze.size()) ? biezacy - 1 : 0;
    lb = QStringLiteral("Wykonana faktura sprzedaży nr ") + QString::number(w.numer) + QStringLiteral(" dla ") +
         (zest.wiersze.empty() ? QString() : zest.wiersze[static_cast<std::size_t>(r)].kolumny[3]);
    d.Komunikat(QStringLiteral("Faktura zapisana "), Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Przejście do korekty !"));
    return w;
}
