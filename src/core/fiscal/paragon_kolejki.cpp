/*
 * Works off the receipt queue: its rows are printed and booked, moved to the takings, returned to
 * stock or deleted. The window's rows are paired with the queue's lines by position, and the queue
 * is written anew without the rows that leave it. When other files change too (archive, counter,
 * takings, goods), they go into one ZapisWieluPlikow save with the queue. Printing and moving to
 * the takings run in inner functions, so that the save's holds are gone before OtworzDzien is
 * called. The window is passed as const and is not updated here, so the caller has to reload it
 * after a change.
 */
#include "core/fiscal/paragon_kolejki.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kasa_fiskalna.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/fiscal/protokol_kasy.h"
#include "core/fiscal/utarg_paragonu.h"
#include "core/goods/otworz_dzien.h"
#include "core/goods/pliki_towarowe.h"
#include "core/goods/towary_w_zapisie.h"
#include "core/ports/serial_line.h"
#include "core/ports/uslugi.h"
#include "core/records/licznik_paragonow.h"
#include "core/records/towar.h"

#include <QFileInfo>

namespace K = KolumnaParagonu;

// The number is padded to four digits: day 05-03-2024 and number 7 give
// paragon\p05-03-20240007.par. A number above 9999 keeps all its digits.
QString NazwaArchiwumParagonu(const QString& dzien, int numer) {
    return QStringLiteral("paragon\\p") + dzien + QStringLiteral("%1").arg(numer, 4, 10, QChar(u'0')) +
           QStringLiteral(".par");
}

namespace {

// The step numbers the messages name.
namespace Krok {
// These values identify a stage in a message and do not follow the order of the work. Wysylanie is
// not set on the way; the catch derives it from the error number.
constexpr int Kolejka = 1, Licznik = 101, TestPortu = 75, Linie = 815, OtwarciePortu = 71, Wysylanie = 72,
              Archiwum = 200, ZapisLicznika = 211, Utarg = 10, Zapis = 44;
}

void PokazBladParagonu(Dialogs& dialogs, const Blad& b, int krok) {
    if (b.numer() == NumerBledu::PlikOtwarty) {
        dialogs.Komunikat(QStringLiteral(" Próba ponownego otwarcia pliku "), Przyciski::OK, Ikona::Krytyczna);
        return;
    }
    PokazBlad(dialogs, b, krok, BladOgolnyParagonu());
}

// The counter under its hold, or the new one a missing file starts with.
LicznikParagonow CzytajLicznik(BlokadaZapisu& blokada, const AppState& stan) {
    // A missing counter starts at 0, so the first receipt gets number 1. Nothing is written here;
    // the file comes into being with the save.
    LicznikParagonow licznik;
    if (!blokada.istnieje()) {
        licznik.NumerParagonu = Item::Liczba(0);
        licznik.ParagonOtwarty = Item::Tekst(QStringLiteral("1"));
        licznik.PortKasy = Item::Tekst(stan.wlasna.PortKasyFiskalnej);
        return licznik;
    }
    CzytnikPozycji czytnik(blokada.czytaj());
    CzytajRekord(czytnik, licznik);
    return licznik;
}

// The receipt lines of the rows that go on the receipt, in order.
LiniaParagonu LiniaKasy(const WierszParagonu& w, int pozycja) {
    return LiniaParagonu{w.k[K::Nazwa], w.k[K::Ilosc], w.k[K::JednMiar], w.k[K::BruttoSprz], w.k[K::Vat], pozycja};
}

// The whole queue's file lines with the window's name, prices, rate, quantity and first price written in.
PozycjaUtargu LiniaZOkna(PozycjaUtargu l, const WierszParagonu& w) {
    // `l` is a copy of the queue's own line, so the fields not overwritten here, such as the
    // purchase data, keep what the file held.
    l.Nazwa = Item::Tekst(w.k[K::Nazwa]);
    l.CenaNetto = Item::Tekst(w.k[K::NettoSpr]);
    l.StawkaVat = Item::Tekst(w.k[K::Vat]);
    l.Ilosc = Item::Tekst(w.k[K::Ilosc]);
    l.CenaBrutto = Item::Tekst(w.k[K::BruttoSprz]);
    l.CenaBruttoPierwotna = Item::Tekst(w.k[K::GrRabatowa]);
    return l;
}

QString KomunikatZmienionejKolejki() {
    return QStringLiteral(" Kolejka paragonu została zmieniona - odśwież okno paragonu !");
}

// The receipt and its save; the save's holds go with it on return.
WynikParagonuKolejki ParagonWZapisie(AppState& stan, const Uslugi& uslugi, const OknoParagonu& okno,
                                     ZakresParagonu zakres, const ZapisWieluPlikow::PunktKroku& punkt) {
    Dialogs& dialogs = uslugi.dialogs;
    // The early returns without an error hand this back with neither wykonano nor blad set, which
    // tells a receipt that was given up from one that failed.
    WynikParagonuKolejki wynik;
    const bool cala = zakres == ZakresParagonu::CalaKolejka;
    const bool drukarka = DrukarkaFiskalnaPodlaczona(stan);
    int krok = Krok::Kolejka;
    ZapisWieluPlikow zapis(FolderZapisuParagonu(stan));
    zapis.ustawPunktKroku(punkt);
    std::unique_ptr<SerialLine> linia;
    const int port = NumerPortuKasy(stan.wlasna.PortKasyFiskalnej);
    try {
        const QString katalog = KatalogFirmy(stan);
        // 1. The queue, held to the end of the save; a missing queue ends the receipt without a word.
        const Sciezka kolejka = SciezkaKolejkiParagonu(stan);
        BlokadaZapisu& kolejkaB = zapis.wez(kolejka, Krok::Kolejka);
        if (!kolejkaB.istnieje()) return wynik;
        const std::vector<PozycjaUtargu> linie = CzytajCaleRekordy<PozycjaUtargu>(kolejkaB);
        // The lines are paired with the rows by index below, so the counts must agree. If the
        // window was loaded with 3 rows and a fourth line has been queued since, 4 differs from 3
        // and the receipt stops before anything is sent or saved.
        if (linie.size() != okno.wiersze.size()) {
            dialogs.Komunikat(KomunikatZmienionejKolejki(), Przyciski::OK, Ikona::Krytyczna);
            return wynik;
        }
        // 2. The counter.
        krok = Krok::Licznik;
        const Sciezka licznikPlik = SciezkaLicznikaParagonow(katalog);
        // The counter is held from here to the end of the save, so the number read stays the
        // latest one while the receipt is made.
        const LicznikParagonow licznik = CzytajLicznik(zapis.wez(licznikPlik, Krok::ZapisLicznika), stan);

        // 3. The receipt, checked whole before anything is sent.
        std::optional<ParagonKasy> paragon;
        // Without a printer `paragon` stays empty and no port is opened, yet the archive, the
        // counter and the takings are still written.
        if (drukarka) {
            krok = Krok::TestPortu;
            linia = NowaLiniaKasy(uslugi);
            try {
                SprawdzPortKasy(*linia, port);
            } catch (const Blad& b) {
                // A wrong port number gets its own message when the whole queue is printed. For
                // selected rows, and for other port errors, the exception goes on to the outer
                // catch, which also sets blad and closes the document state.
                if (cala && b.numer() == NumerBledu::NieprawidlowyPort) {
                    PokazBlad(dialogs, b, Krok::TestPortu, BladPortuKasy());
                    stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
                    wynik.blad = true;
                    return wynik;
                }
                throw;
            }
            krok = Krok::Linie;
            std::vector<LiniaParagonu> doParagonu;
            for (std::size_t i = 0; i < okno.wiersze.size(); ++i) {
                const WierszParagonu& w = okno.wiersze[i];
                const int k = static_cast<int>(i) + 1;
                if (!cala && !w.wybrany) continue;
                // Asked only for the whole queue and only when the rate is exactly the text "0". A
                // No keeps the row off the printed receipt; it is still archived and booked below.
                if (cala && w.k[K::Vat] == u"0" &&
                    dialogs.Komunikat(QStringLiteral("Czy poz.") + QString::number(k) +
                                          QStringLiteral(" z vat 0% ma być do paragonu?"),
                                      Przyciski::TakNie, Ikona::Pytanie, QStringLiteral("Pozycja 0 Vat")) != Odpowiedz::Tak)
                    continue;
                // `k` is the row's number in the window, not its place on the receipt: if row 2 is
                // skipped, rows 1 and 3 go as positions 1 and 3, and a message about a position
                // points to the right row.
                doParagonu.push_back(LiniaKasy(w, k));
            }
            BudowaParagonu b = ZbudujParagon(doParagonu, stan.parametry.StawkiVat);
            // The receipt is refused as a whole. No number has been taken yet, so the queue and
            // the counter stay as they are.
            if (!b.paragon) {
                dialogs.Komunikat(b.odmowa, Przyciski::OK, Ikona::Krytyczna);
                return wynik;
            }
            paragon = std::move(b.paragon);
        }

        // 4. The receipt number and a free archive name.
        krok = Krok::Archiwum;
        int numer = Calkowita(LiczbaNaPoczatku(licznik.NumerParagonu.tekst().trimmed(), Przecinek::KonczyLiczbe)) + 1;
        // An empty archive is the name a receipt stopped before its send held: it is taken again, so that no
        // number is skipped. The counter's hold keeps every other receipt out meanwhile.
        Sciezka archiwum = ZnajdzSciezkeTworzac(katalog, NazwaArchiwumParagonu(stan.data.DataListy, numer));
        // With 41 in the counter the first try is 42; if that archive has content, 43 is tried,
        // and so on. The counter below stores the number finally used, not the old one plus 1.
        while (archiwum.istniejePlik() && QFileInfo(archiwum.pelna()).size() > 0)
            archiwum = ZnajdzSciezkeTworzac(katalog, NazwaArchiwumParagonu(stan.data.DataListy, ++numer));
        LicznikParagonow nowy = licznik;
        nowy.NumerParagonu = Item::Liczba(numer);
        // A whole queue leaves "0"; printing selected rows leaves "1", the value a new counter
        // also starts with.
        nowy.ParagonOtwarty = Item::Tekst(cala ? QStringLiteral("0") : QStringLiteral("1"));

        // 5. The receipt's lines, the lines that stay queued, the booked lines.
        std::vector<PozycjaUtargu> archiwalne;
        // Pointers into okno.wiersze, valid because the window is const for the whole call.
        // `ksiegowane` and `archiwalne` grow together, so equal indexes mean the same row; the
        // booking below depends on that.
        std::vector<const WierszParagonu*> zostaja, ksiegowane;
        for (std::size_t i = 0; i < linie.size(); ++i) {
            const WierszParagonu& w = okno.wiersze[i];
            if (cala) {
                // For the whole queue the archive line is the file's line with the window's values
                // written over it; for selected rows it is made from the window's row alone.
                archiwalne.push_back(LiniaZOkna(linie[i], w));
                ksiegowane.push_back(&w);
            } else if (w.wybrany) {
                archiwalne.push_back(LiniaZWiersza(w));
                ksiegowane.push_back(&w);
            } else {
                zostaja.push_back(&w);
            }
        }
        const QByteArray trescArchiwum = ZapiszRekordy(archiwalne, Ksztalt::WierszNaRekord);
        // The whole queue gets its final text under its own name and is then renamed to the
        // archive, so no queue is left. With selected rows the archive is written as a separate
        // file and the queue is rewritten with the rows that stay.
        if (cala) {
            zapis.zapisz(kolejka, QStringLiteral("Paragon1.tym"), trescArchiwum);
            zapis.wez(archiwum, Krok::Archiwum);
            zapis.zmienNazwe(kolejka, archiwum);
        } else {
            zapis.wez(archiwum, Krok::Archiwum);
            zapis.zapisz(archiwum, QStringLiteral("Paragon.par"), trescArchiwum);
            zapis.zapisz(kolejka, QStringLiteral("Paragon1.tym"), ZapisWierszy(zostaja));
        }
        QByteArray linijkaLicznika;
        ZapiszRekord(linijkaLicznika, nowy, Ksztalt::WierszNaRekord);
        // The counter belongs to the same save as the archive, so a number is not used up without
        // its archive.
        zapis.zapisz(licznikPlik, QStringLiteral("NumeratorZ.dta"), linijkaLicznika);

        // 6. The day's takings: opened when missing, counted, the booked lines and the card storno.
        krok = Krok::Utarg;
        std::vector<PozycjaUtargu> doUtargu;
        for (std::size_t i = 0; i < ksiegowane.size(); ++i) {
            doUtargu.push_back(LiniaKsiegowana(archiwalne[i], *ksiegowane[i]));
        }
        // The last argument is the latest line: for the whole queue the last archived one, for
        // selected rows the last row of the window, marked or not, and an empty line when there is
        // none.
        const std::optional<int> n = PrzygotujUtarg(zapis, stan, dialogs, doUtargu, okno.Option1,
                                                    cala ? (archiwalne.empty() ? PozycjaUtargu() : archiwalne.back())
                                                         : (okno.wiersze.empty() ? PozycjaUtargu()
                                                                                 : LiniaZWiersza(okno.wiersze.back())));
        // The takings were not prepared. The save has not been prepared or finished either, so the
        // queue and the counter keep their old content.
        if (!n) return wynik;

        // 7. Everything prepared, the journal standing: only now the frames go out.
        krok = Krok::Zapis;
        zapis.przygotuj();
        if (paragon && paragon->liczbaLinii > 0) {
            krok = Krok::OtwarciePortu;
            try {
                WyslijParagon(*linia, port, *paragon);
            } catch (const Blad&) {
                // The prepared save is dropped, so the rows stay queued and the receipt can be
                // tried again; the rethrow brings the message.
                zapis.porzuc();
                throw;
            }
        }
        krok = Krok::Zapis;
        // From here on the save is not dropped: the frames have gone out, so the files must follow
        // the paper.
        zapis.dokoncz();
        wynik.wykonano = true;
        wynik.numer = numer;
        wynik.archiwum = archiwum;
        stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
        return wynik;
    } catch (const Blad& b) {
        // Opening the port and sending run under one step, 71; the error number tells them apart,
        // and a failed write to the port becomes 72. Outside that stage the step recorded by the
        // save is preferred.
        if (krok == Krok::OtwarciePortu && b.numer() == NumerBledu::BladZapisuPortu) krok = Krok::Wysylanie;
        else if (zapis.krokBledu() != 0 && krok != Krok::OtwarciePortu) krok = zapis.krokBledu();
        // Cleared after a failure as after a success, so that the state does not keep a document
        // open.
        stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
        PokazBladParagonu(dialogs, b, krok);
        wynik.blad = true;
        return wynik;
    }
}

}  // namespace

// The day's file is opened only once the save has let go of its holds: held by the save still, the opening
// would wait its seconds for the file and give up.
WynikParagonuKolejki DrukujParagonKolejki(AppState& stan, const Uslugi& uslugi, const OknoParagonu& okno,
                                          ZakresParagonu zakres, const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikParagonuKolejki wynik = ParagonWZapisie(stan, uslugi, okno, zakres, punkt);
    if (wynik.wykonano) OtworzDzien(stan);  // the day stands opened by the save: only its stocktaking, when due
    return wynik;
}

namespace {

// Moves the marked rows without printing them. `biezacyWiersz` only appears in the question; the
// marks decide what is moved.
bool DoUtarguWZapisie(AppState& stan, Dialogs& dialogs, const OknoParagonu& okno, int biezacyWiersz) {
    if (dialogs.Komunikat(QStringLiteral("Czy napewno usuwasz wybrane pozycje z paragonu do Utargu ?") +
                              QString::number(biezacyWiersz),
                          Przyciski::TakNie, Ikona::Pytanie,
                          QStringLiteral("Przesuwanie pozycji z paragonu do utargu ")) != Odpowiedz::Tak)
        return false;
    int krok = 3;
    ZapisWieluPlikow zapis(FolderZapisuParagonu(stan));
    try {
        std::vector<const WierszParagonu*> zostaja;
        std::vector<PozycjaUtargu> doUtargu;
        // Ends as the last marked row in window order and stays null when none is marked; an empty
        // line is then passed on below.
        const WierszParagonu* ostatni = nullptr;
        for (const WierszParagonu& w : okno.wiersze) {
            if (w.wybrany) {
                doUtargu.push_back(LiniaKsiegowana(LiniaZWiersza(w), w));
                ostatni = &w;
            } else {
                zostaja.push_back(&w);
            }
        }
        krok = 4;
        const Sciezka kolejka = SciezkaKolejkiParagonu(stan);
        zapis.wez(kolejka, 4);
        // This enters the new queue into the save; the change takes effect with zatwierdz at the
        // end.
        zapis.zapisz(kolejka, QStringLiteral("Paragon1.tym"), ZapisWierszy(zostaja));
        krok = 5;
        // No result means that the booking was given up. The return comes before zatwierdz, so the
        // rows remain in the queue.
        if (!PrzygotujUtarg(zapis, stan, dialogs, doUtargu, okno.Option1,
                            ostatni ? LiniaZWiersza(*ostatni) : PozycjaUtargu()))
            return false;
        krok = 7;
        // The queue and the takings change in one save; done separately, a stop between them could
        // leave a row in both files or in neither.
        zapis.zatwierdz();
        return true;
    } catch (const Blad& b) {
        if (zapis.krokBledu() != 0) krok = zapis.krokBledu();
        PokazBlad(dialogs, b, krok, BladOgolnyParagonu());
        return false;
    }
}

}  // namespace

bool PrzeniesWybraneDoUtargu(AppState& stan, Dialogs& dialogs, const OknoParagonu& okno, int biezacyWiersz) {
    if (!DoUtarguWZapisie(stan, dialogs, okno, biezacyWiersz)) return false;
    OtworzDzien(stan);  // once the save has let go of the day's file
    return true;
}

namespace {

// The quantity in the goods file's form: "#####0.00" with a decimal comma.
QString IloscTowaru(double x) { return FormatujLiczbe(x, u"#####0.00"); }

}  // namespace

// Gives the quantity of one queued row back to the stock and takes the row out of the queue, both
// in one save. `r` counts from 1.
bool WrocPozycjeDoMagazynu(AppState& stan, Dialogs& dialogs, const OknoParagonu& okno, int r,
                           const ZapisWieluPlikow::PunktKroku& punkt) {
    if (r <= 0 || r > static_cast<int>(okno.wiersze.size())) {
        dialogs.Komunikat(QStringLiteral("Nie wybrana pozycja ?"));
        return false;
    }
    const QString nr = QString::number(r);
    if (dialogs.Komunikat(QStringLiteral("Czy napewno wracasz pozycję nr ") + nr, Przyciski::TakNie, Ikona::Pytanie,
                          QStringLiteral("Zwrot do magazynu nr.") + nr) != Odpowiedz::Tak)
        return false;
    const WierszParagonu& zwracany = okno.wiersze[static_cast<std::size_t>(r - 1)];
    const double numer = LiczbaNaPoczatku(QStringView(zwracany.k[K::NrTowaru]).trimmed(), Przecinek::JakKropka);
    // Quantities are computed in single precision and written back with two decimals.
    const float ilosc = static_cast<float>(LiczbaNaPoczatku(QStringView(zwracany.k[K::Ilosc]).trimmed(), Przecinek::JakKropka));
    int krok = 7;
    const QString tymczasowy = NazwaPlikuTymczasowego(PlikTowarowy::Towary, RodzajPrzepisania::Sprzedaz);
    ZapisWieluPlikow zapis(FolderZapisuParagonu(stan));
    zapis.ustawPunktKroku(punkt);
    Sciezka towaryPlik;
    try {
        // The goods file first, so that a goods file that cannot be rewritten keeps the line queued.
        towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
        const TowaryWZapisie towary = TowaryWZapisie::Czytaj(zapis.wez(towaryPlik, 7));
        TowaryWZapisie::Zmiany zmiany;
        // A row without a goods number looks nothing up and ends at the message below. When
        // several goods records share the number, all of them are changed.
        if (!zwracany.k[K::NrTowaru].trimmed().isEmpty())
            for (const std::size_t i : towary.oNumerze(numer)) zmiany.emplace(i, towary.rekord(i));
        const bool znaleziono = !zmiany.empty();
        // Inside this loop `r` is a goods record and `stan` a quantity; they hide the function's
        // parameters of the same names.
        for (auto& [i, r] : zmiany) {
            Towar& t = *r;
            const float stan = static_cast<float>(LiczbaNaPoczatku(QStringView(t.Ilosc.tekst()).trimmed(), Przecinek::JakKropka)) + ilosc;
            t.Ilosc = Item::Tekst(IloscTowaru(static_cast<double>(stan)));
            // The returned quantity moves from sold to stock: with 10,00 in stock, 4,00 sold and
            // 1,50 returned, the record gets 11,50 and 2,50.
            const float sprzedana =
                ZaokraglijKwote(static_cast<double>(static_cast<float>(LiczbaNaPoczatku(QStringView(t.IloscSprzedana.tekst()).trimmed(), Przecinek::JakKropka)) - ilosc));
            t.IloscSprzedana = Item::Tekst(IloscTowaru(static_cast<double>(sprzedana)));
        }
        // Tested before anything is entered into the save, so a row whose goods are not found
        // stays queued and the goods file is unchanged.
        if (!znaleziono) {
            dialogs.Komunikat(QStringLiteral(" Brak towaru nr ") + zwracany.k[K::NrTowaru] +
                                  QStringLiteral(" w bazie towarowej - pozycja pozostaje w paragonie !"),
                              Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Zwrot do magazynu"));
            return false;
        }
        zapis.zapisz(towaryPlik, tymczasowy, towary.kawalki(zmiany));
        krok = 3;
        const Sciezka kolejka = SciezkaKolejkiParagonu(stan);
        zapis.wez(kolejka, 3);
        std::vector<const WierszParagonu*> zostaja;
        // `i` counts from 0 and `r` from 1, so returning row 2 leaves out wiersze[1].
        for (std::size_t i = 0; i < okno.wiersze.size(); ++i)
            if (static_cast<int>(i) + 1 != r) zostaja.push_back(&okno.wiersze[i]);
        zapis.zapisz(kolejka, QStringLiteral("Paragon1.tym"), ZapisWierszy(zostaja));
        // Stock and queue change together; a row left queued after its quantity had gone back
        // could be returned a second time.
        zapis.zatwierdz();
    } catch (const Blad& b) {
        if (zapis.krokBledu() != 0) krok = zapis.krokBledu();
        if (b.numer() == NumerBledu::PlikOtwarty) {
            dialogs.Komunikat(QStringLiteral(" Próba ponownego otwarcia pliku "), Przyciski::OK, Ikona::Krytyczna);
            return false;
        }
        // Asked only for the goods file's step. When it returns true the error has been dealt
        // with, and the general message is skipped.
        if (krok == 7 && BrakPlikuTymczasowego(b, towaryPlik, tymczasowy, dialogs)) return false;
        PokazBlad(dialogs, b, krok, BladOgolnyParagonu());
        return false;
    }
    dialogs.Komunikat(QStringLiteral("Towar wrócony do magazynu w pozycji pierwotnej "), Przyciski::OK,
                      Ikona::Informacja, QStringLiteral("Zwrot do magazynu"));
    dialogs.Komunikat(QStringLiteral(" Pozycja cofnieta do magazynu "), Przyciski::OK, Ikona::Informacja);
    // Set only after a successful return; a refusal or an error leaves the document state as it
    // was.
    stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
    return true;
}

// Deletes the row from the queue alone: unlike WrocPozycjeDoMagazynu it gives no quantity back to
// the stock, and it books nothing in the takings.
bool UsunPozycjeKolejki(AppState& stan, Dialogs& dialogs, const OknoParagonu& okno, int r) {
    if (r <= 0 || r > static_cast<int>(okno.wiersze.size())) {
        dialogs.Komunikat(QStringLiteral("Nie wybrana pozycja ?"));
        return false;
    }
    if (dialogs.Komunikat(QStringLiteral("Czy napewno usuwasz pozycję nr ") + QString::number(r), Przyciski::TakNie,
                          Ikona::Pytanie, QStringLiteral("Usuwanie pozycji ")) != Odpowiedz::Tak)
        return false;
    try {
        std::vector<const WierszParagonu*> zostaja;
        for (std::size_t i = 0; i < okno.wiersze.size(); ++i)
            if (static_cast<int>(i) + 1 != r) zostaja.push_back(&okno.wiersze[i]);
        // Only one file changes, so a rewrite through a temporary file is enough. The new content
        // comes from the window's rows, not from a fresh read of the queue.
        ZapisPrzezPlikTymczasowy(SciezkaKolejkiParagonu(stan), QStringLiteral("Paragon1.tym"), ZapisWierszy(zostaja));
        return true;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 3, BladOgolnyParagonu());
        return false;
    }
}
