/*
 * Loads the customer file for a grid, hands a chosen customer to other windows through the shared
 * AppState, and rewrites the whole file after a delete, a sort or a duplicate removal. The
 * functions show messages only; the mode and customer fields they set, and the flags or key they
 * return, tell the caller what to open. The changes share one path: take the write hold, read the
 * records, stop if the read broke off, renumber, rewrite, then refresh the country and currency
 * from the last record. The grid is read without that hold, so its rows may be older than the
 * file.
 */
#include "core/parties/lista_klientow.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/teksty.h"
#include "core/goods/pliki_towarowe.h"
#include "core/parties/porzadek_partnerow.h"
#include "core/ports/dialogs.h"
#include "core/records/opakowania.h"

#include <array>
#include <memory>

namespace {
namespace K = KolumnaKlienta;

const QString kBladKardynalny = QStringLiteral(" Błąd kardynalny !!");

// The guard of the load: the title and the text for each open document, as the list has them.
struct OdmowaListy {
    StanDokumentu stan;
    const char* tytul;
    const char* tekst;
};
// Only the states listed here refuse the list; one that is absent, such as sdBrak, lets the load
// go on. The texts go through fromUtf8, so they must hold UTF-8.
const OdmowaListy kOdmowy[] = {
    {StanDokumentu::sdFakturaSprzedazy, "Uwaga - otwarta faktura do sprzedaży !",
     "Zapisz już otwartą fakturę sprzedaży - sprzedaj na paragon, a nastepnie możesz kontynuować sprzedaż fakturową!"},
    {StanDokumentu::sdFakturaZakupu, "Uwaga - otwarta faktura do zakupu !",
     "Zapisz otwartą fakturę zakupu - sprzedaj na paragon, a nastepnie możesz kontynuować przyjecie towaru na fakturę!"},
    {StanDokumentu::sdPrzesuniecieMM, "Uwaga - otwarta przesyniecie towaru MM !",
     "Zapisz otwarte przesuniecie MM - sprzedaj na paragon, a nastepnie możesz kontynuować przesuniecie topwaru MM!"},
    {StanDokumentu::sdWydanieWZ, "",
     "Zapisz otwartą wydanie towaru WZ - sprzedaj na paragon, a nastepnie możesz kontynuować wydanie towaru WZ!"},
    {StanDokumentu::sdWyborTowaru, "Uwaga - otwarta Wybór towarów do sprzedazy paragonowej!",
     "Zamknij otwarty Wybór Towarów do sprzedazy paragonowej , a nastepnie możesz kontynuować Korekte rachunku!"},
    {StanDokumentu::sdOperacjeBazowe, "Uwaga - otwarta Operacje Bazowe !",
     "Zapisz otwarte Operacje Bazowe - sprzedaj na paragon, a nastepnie możesz kontynuować operacje bazowe!"},
    {StanDokumentu::sdParagon, "Uwaga - otwarte paragon do wydruku  !",
     "Otwarty paragon do wydruku - zamknij panel paragonu lub sprzedaj na paragon, a nastepnie możesz kontynuować "},
};

// "Błąd" & number & " w linii " & step & " otwarcia pliku klienci", the delete's report.
const WzorBledu kBladUsuwania{.przedrostek = QStringLiteral("Błąd"),
                              .ikona = Ikona::Krytyczna,
                              .zakonczenie = QStringLiteral(" otwarcia pliku klienci")};

// The records of the file for a rewrite; nothing, after the message, when the file does not read whole.
// They are read under `blokada`, the hold of the customer file, which the rewrite keeps to the end: a change another
// workstation makes meanwhile waits for the rewrite instead of being lost in it.
std::optional<std::vector<Klient>> KlienciDoPrzepisania(const BlokadaZapisu& blokada, Dialogs& dialogs) {
    OdczytKlientow odczyt = CzytajKlientow(blokada.czytaj());
    // A read that stops early still hands back the records before the break. Writing those alone
    // would drop the rest of the file, hence this check before anything is returned.
    if (!odczyt.caly()) {
        KomunikatZbioruKlientowNiepelnego(dialogs, odczyt.rekordPrzerwania);
        return std::nullopt;
    }
    return std::move(odczyt.rekordy);
}

// "Błąd nr= " & number & " w linii = " & step: the sort's and the duplicate removal's report.
const WzorBledu kBladPorzadku{.przedrostek = QStringLiteral("Błąd nr= "), .wLinii = QStringLiteral(" w linii = ")};
// Step numbers for the error report: 10 while taking the hold or reading, 40 while rewriting.
constexpr int kKrokOdczytu = 10, kKrokZapisu = 40;

template <class Klienci>
void KrajIWaluta(AppState& stan, const Klienci& klienci);

// The customer file for the sort and the duplicate removal: item 1 quoted, through klientTM.dta.
ZbiorPartnerow<Klient> ZbiorDoPorzadku(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    // The hold taken for the read lasts until the rewrite is done.
    auto blokada = std::make_shared<std::unique_ptr<BlokadaZapisu>>();
    // The first function reads and the second writes; the shared pointer gives both the same hold.
    // They capture the arguments by reference, so the collection must not outlive the call it was
    // made for.
    return {[&stan, &dialogs, blokada]() -> std::optional<std::vector<Klient>> {
                try {
                    *blokada = std::make_unique<BlokadaZapisu>(PlikKlientow(stan));
                    return KlienciDoPrzepisania(**blokada, dialogs);
                } catch (const Blad& b) {
                    PokazBlad(dialogs, b, kKrokOdczytu, kBladPorzadku);
                    return std::nullopt;
                }
            },
            [&stan, &dialogs, &przedZamiana, blokada](std::vector<Klient> klienci) {
                PrzenumerujKlientow(klienci, true);
                try {
                    // Uses the hold the read function stored, so a write needs a successful read
                    // before it, and a second write needs a new read, because the hold is dropped
                    // afterwards. On failure it is dropped before the message, so an open dialog
                    // keeps nobody waiting.
                    PrzepiszKlientow(**blokada, PrzepisanieKlientow::Porzadek, klienci, przedZamiana);
                } catch (const Blad& b) {
                    blokada->reset();
                    PokazBlad(dialogs, b, kKrokZapisu, kBladPorzadku);
                    return false;
                }
                blokada->reset();
                KrajIWaluta(stan, klienci);
                return true;
            }};
}

template <class Klienci>
void KrajIWaluta(AppState& stan, const Klienci& klienci) {
    // back() must not be called on an empty container, so an empty file leaves the previous
    // country and currency in place. A sort or a delete can put another customer last, which is
    // why the rewrites call this again.
    if (klienci.empty()) return;
    stan.klient.KrajKlienta = klienci.back().KRAJ.tekst();
    stan.klient.Waluta = klienci.back().WalutaKL.tekst();
}
}  // namespace

// Text c heads the column that KomorkaKlienta fills from item c + 1, so index 31, KRAJ, belongs to
// item 32. WybierzKlienta and PrzekazDoWZ also use these texts as values when there is no record,
// so changing one alters more than the display.
const QStringList& NaglowkiKlientow() {
    static const QStringList naglowki = {
        QStringLiteral("Nrkl"), QStringLiteral("NazwiskoKl"), QStringLiteral("ImieKl"), QStringLiteral("MiejscowoscKl"),
        QStringLiteral("UlicaKl"), QStringLiteral("TelefonKl"), QStringLiteral("KodKl"), QStringLiteral("NipKl"),
        QStringLiteral("VatKl"), QStringLiteral("PocztaKl"), QStringLiteral("NrDomuKl"), QStringLiteral("WojewKL"),
        QStringLiteral("PlatnikKl"), QStringLiteral("NrRachunku1KL"), QStringLiteral("UwagiKL"), QStringLiteral("SkrotKl"),
        QStringLiteral("KodNrKl"), QStringLiteral("NrRachunku2KL"), QStringLiteral("FAXKL"), QStringLiteral("KomorkaKL"),
        QStringLiteral("MailKL"), QStringLiteral("WWWKL"), QStringLiteral("PowiatKL"), QStringLiteral("GminaKL"),
        QStringLiteral("NrAktywnegoKontaKl"), QStringLiteral("RegKl"), QStringLiteral("NrLokaluKl"),
        QStringLiteral("OdbiorcaKl"), QStringLiteral("Rabat1Kl"), QStringLiteral("KodKrajuSiedziby"),
        QStringLiteral("KodKrajuNadaniaNIP"), QStringLiteral("KRAJ"), QStringLiteral("PeselKl"),
        QStringLiteral("NrSamochodu"), QStringLiteral("NRIdentyfikacyjnyKL"), QStringLiteral("NipSEU"),
        QStringLiteral("WalutaKL"), QStringLiteral("NrKontaWnMa")};
    return naglowki;
}

// The table covers columns 0 to 17: column 17 gives 3500 and column 16 gives 0. Column 18 onwards,
// or a negative column, gives 0 through the range check.
int SzerokoscKolumnyKlienta(int kolumna) {
    static constexpr std::array<int, 18> szerokosci = {600,  4000, 2000, 2000, 2000, 1200, 700,  1200, 400,
                                                       1500, 700,  1400, 1200, 2200, 2000, 1500, 0,    3500};
    return kolumna >= 0 && kolumna < static_cast<int>(szerokosci.size()) ? szerokosci[static_cast<std::size_t>(kolumna)]
                                                                           : 0;
}

Sciezka PlikKlientow(const AppState& stan) { return PlikKlientow(KatalogFirmy(stan)); }

// The guard comes first, so an open document stops the load before the file is looked for. A
// refusal and a missing file are told apart by `odmowa` and `brakPliku`; a reading error just
// leaves no rows.
WynikOtwarciaKlientow OtworzListeKlientow(AppState& stan, Dialogs& dialogs, const PostepKlientow& postep) {
    WynikOtwarciaKlientow wynik;
    for (const OdmowaListy& o : kOdmowy) {
        if (stan.tryby.OtwartyDokument != o.stan) continue;
        dialogs.Komunikat(QString::fromUtf8(o.tekst), Przyciski::OK, Ikona::Krytyczna, QString::fromUtf8(o.tytul));
        wynik.odmowa = true;
        return wynik;
    }
    try {
        const Sciezka plik = PlikKlientow(stan);
        if (!plik.istniejePlik()) {
            wynik.brakPliku = true;
            const Odpowiedz o = dialogs.Komunikat(QStringLiteral("Nie znaleziono zbioru Klientów! Ok=Założyć ? "),
                                                  Przyciski::OKAnuluj, Ikona::Pytanie,
                                                  QStringLiteral("Dodaje rekord! ") + stan.klient.NazwiskoKlienta +
                                                      u' ' + stan.klient.ImieKlienta);
            // Mode 2 and record number 1 prepare the card for the first customer; after any other
            // answer only `brakPliku` is reported.
            if (o == Odpowiedz::OK) {
                stan.tryby.TrybWyboru = 2;
                stan.klient.LicznikRekordow = 1;
                wynik.dopiszKlienta = true;
            }
            return wynik;
        }
        wynik.wiersze = WczytajListeKlientow(stan, postep);
    } catch (const Blad&) {
        // Any other failure of the load leaves the list empty, without a message.
    }
    return wynik;
}

// A Blad gives an empty list, just like a file with no records, so the caller cannot tell the two
// apart. `postep` is called once, with the total.
RekordyNaZadanie<Klient> WczytajListeKlientow(AppState& stan, const PostepKlientow& postep) {
    try {
        RekordyNaZadanie<Klient> klienci = CzytajKlientowNaZadanie(PlikKlientow(stan));
        KrajIWaluta(stan, klienci);
        if (postep) postep(static_cast<int>(klienci.size()));
        return klienci;
    } catch (const Blad&) {
        return {};
    }
}

void WybierzKlienta(AppState& stan, const Klient* rekord, int wiersz, bool klikniecie) {
    auto& k = stan.klient;
    // Without a record the row becomes 0 whatever `wiersz` says, and the three fields take the
    // heading texts, for example NazwiskoKl as the name.
    k.WybranyWiersz = rekord ? wiersz : 0;
    const auto komorka = [&](int kolumna) { return rekord ? KomorkaKlienta(*rekord, wiersz, kolumna) : NaglowkiKlientow()[kolumna]; };
    k.NazwiskoKlienta = komorka(K::Nazwisko);
    k.ImieKlienta = klikniecie ? komorka(K::Imie).trimmed() : komorka(K::Imie);
    k.NipKlienta = komorka(K::Nip);
}

// Each hit replaces the selection, so the last one found stays chosen. Column 0 is searched too,
// by row position: with 15 rows and the text 12, row 12 hits there, and if the only other hit is
// the NIP in row 3, `trafienia` is 12, 3 and row 3 is chosen.
WynikSzukaniaKlienta SzukajKlienta(AppState& stan, Dialogs& dialogs, const RekordyNaZadanie<Klient>& wiersze) {
    WynikSzukaniaKlienta wynik;
    const std::optional<QString> odpowiedz = dialogs.Zapytaj(
        QStringLiteral("Podaj dowolny ciąg znaków charakterystycznych dla klienta np.NIP, ulica, miejscowosc )"),
        QStringLiteral(" Szukanie klienta "));
    // Cancel and an empty text are treated alike; an empty text would otherwise be found in every
    // cell.
    if (!odpowiedz || odpowiedz->isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Nie wybrałeś ciągu znaków do wyszukania !?"), Przyciski::OK);
        return wynik;
    }
    wynik.szukano = true;
    // The comparison ignores case by itself; the capitals matter when the text is handed to the
    // new card as the NIP.
    const QString szukany = odpowiedz->toUpper();
    // Choosing the header row first drops the earlier choice, so a search without hits does not
    // leave the previous customer selected.
    WybierzKlienta(stan, nullptr, 0, false);
    const int n = static_cast<int>(wiersze.size());
    for (int kolumna = 0; kolumna < K::Liczba; ++kolumna) {
        for (int r = 1; r <= n; ++r) {
            const Klient& k = wiersze[static_cast<std::size_t>(r - 1)];
            if (!KomorkaKlienta(k, r, kolumna).contains(szukany, Qt::CaseInsensitive)) continue;
            wynik.trafienia.push_back(r);
            WybierzKlienta(stan, &k, r, false);
        }
    }
    if (!wynik.trafienia.empty()) return wynik;
    const Odpowiedz o = dialogs.Komunikat(QStringLiteral("Przejscie do dopisania klienta= Tak , Wyjście = Nie ?"),
                                          Przyciski::TakNie, Ikona::Krytyczna,
                                          QStringLiteral("Nie znaleziono takiego rekordu !! "));
    if (o == Odpowiedz::Tak) {
        // The searched text becomes the NIP of the new customer, whose number follows the last
        // row: 21 for a list of 20.
        stan.klient.NipKlienta = szukany;
        stan.tryby.TrybWyboru = 4;
        stan.klient.LicznikRekordow = n + 1;
        wynik.dopisz = true;
    }
    return wynik;
}

// Compares names only, case included. The position just has to be positive; the caller must pass
// the record that stands at that place.
bool TenSamKlient(const Klient& rekord, const KluczKartyKlienta& klucz) {
    return klucz.pozycja > 0 && rekord.NazwiskoKl.tekst().trimmed() == klucz.nazwisko.trimmed() &&
           rekord.ImieKl.tekst().trimmed() == klucz.imie.trimmed();
}

// The mode, the row and the document state are set even when no row is chosen. Only the returned
// key shows that, by position 0, for which TenSamKlient is false with any record.
KluczKartyKlienta EdytujKlienta(AppState& stan, int wybrany, const Klient* wiersz) {
    stan.tryby.TrybWyboru = 1;
    stan.klient.WybranyWiersz = wybrany;
    stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
    if (!wiersz || wybrany <= 0) return {};
    return {wybrany, wiersz->NazwiskoKl.tekst(), wiersz->ImieKl.tekst()};
}

// The grid row may be out of date, so the file is read again under the hold and the names are
// compared before anything is removed. False covers a missing row, No to the question, a
// broken-off read, another customer at that position and an error.
bool UsunKlienta(AppState& stan, Dialogs& dialogs, int wybrany, const Klient* wiersz,
                 const PunktPrzepisania& przedZamiana) {
    stan.klient.WybranyWiersz = wybrany;
    if (!wiersz || wybrany <= 0) {
        KomunikatBrakuKlienta(dialogs);
        return false;
    }
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz usunąć wskazanego klienta nr =") + QString::number(wybrany),
                          Przyciski::TakNie, Ikona::Informacja,
                          QStringLiteral("Usuwanie rekordu klienta")) != Odpowiedz::Tak)
        return false;
    int krok = 2;
    try {
        // The hold belongs to the try block, so it ends before the error report and before the
        // closing message.
        BlokadaZapisu blokada(PlikKlientow(stan));
        std::optional<std::vector<Klient>> klienci = KlienciDoPrzepisania(blokada, dialogs);
        if (!klienci) return false;
        const KluczKartyKlienta klucz{wybrany, wiersz->NazwiskoKl.tekst(), wiersz->ImieKl.tekst()};
        if (wybrany > static_cast<int>(klienci->size()) ||
            !TenSamKlient((*klienci)[static_cast<std::size_t>(wybrany - 1)], klucz)) {
            KomunikatBrakuKlienta(dialogs);
            return false;
        }
        // Position 3 is index 2. Once it is erased the former fourth record is third, and
        // renumbering makes item 1 agree with the places again.
        klienci->erase(klienci->begin() + (wybrany - 1));
        PrzenumerujKlientow(*klienci, false);
        krok = 4;
        PrzepiszKlientow(blokada, PrzepisanieKlientow::Usuniecie, *klienci, przedZamiana);
        KrajIWaluta(stan, *klienci);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, kBladUsuwania);
        return false;
    }
    dialogs.Komunikat(QStringLiteral("Rekord usuniety !"), Przyciski::OK, Ikona::Wykrzyknik);
    return true;
}

// The shared routine does the asking and comparing and reaches the file through the functions of
// ZbiorDoPorzadku. That temporary lives until the call returns, so its reference to `przedZamiana`
// stays valid.
bool UsunPodwojneKlientow(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    return UsunPodwojnePartnerow(dialogs, ZbiorDoPorzadku(stan, dialogs, przedZamiana),
                                 {QStringLiteral("Wybierz wg. Nazwa=1 lub NIP=7"), K::Ostatnia, true});
}

bool SortujKlientow(AppState& stan, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    return SortujPartnerow(dialogs, ZbiorDoPorzadku(stan, dialogs, przedZamiana),
                           QStringLiteral("Sortowanie Nazwy(Nazwiska) =Tak, Nie=Rezygnacja "));
}

// Stops at the first record whose three joined texts equal the key. Unlike the rewrites it accepts
// a file that reads only in part, because nothing is written back.
void PrzekazDoWZ(AppState& stan, const Klient* wiersz) {
    const QString szukany = wiersz ? wiersz->NazwiskoKl.tekst() + wiersz->ImieKl.tekst() + wiersz->NipKl.tekst()
                                   : NaglowkiKlientow()[K::Nazwisko] + NaglowkiKlientow()[K::Imie] +
                                         NaglowkiKlientow()[K::Nip];
    std::vector<Klient> klienci;
    try {
        klienci = CzytajKlientow(PlikKlientow(stan)).rekordy;
    } catch (const Blad&) {
        return;  // no file to read: the delivery note opens with the hand-over as it stands
    }
    for (const Klient& k : klienci) {
        // Set for each record up to the match, so they end up as the matched customer's. With no
        // match the last record read leaves its values here, while the name and NIP stay as they
        // were.
        stan.klient.KrajKlienta = k.KRAJ.tekst();
        stan.klient.Waluta = k.WalutaKL.tekst();
        if (k.NazwiskoKl.tekst() + k.ImieKl.tekst() + k.NipKl.tekst() != szukany) continue;
        // The key holds the texts as read, so ZamienCudzyslowy comes after the comparison; a name
        // it changes would no longer match.
        stan.klient.NazwiskoKlienta = ZamienCudzyslowy(k.NazwiskoKl.tekst());
        stan.klient.ImieKlienta = ZamienCudzyslowy(k.ImieKl.tekst());
        stan.klient.NipKlienta = k.NipKl.tekst();
        return;
    }
}

// The question comes before the check for a row. Without a customer the answer has no effect: both
// flags stay false and AppState is left alone.
WynikZamowieniaKlienta ZamowienieKlienta(AppState& stan, Dialogs& dialogs, const Klient* wiersz) {
    WynikZamowieniaKlienta wynik;
    const bool nowe = dialogs.Komunikat(QStringLiteral("Nowe zamówienie ''TAK'' ,Wszystkie zamówienia ''NIE"),
                                        Przyciski::TakNie, Ikona::Informacja,
                                        QStringLiteral("Wybierz odpowiednie ")) == Odpowiedz::Tak;
    if (!wiersz) {
        dialogs.Komunikat(QStringLiteral("Nie wybrałeś klienta do zamówienia "), Przyciski::OK, Ikona::Krytyczna,
                          kBladKardynalny);
        return wynik;
    }
    stan.klient.NazwiskoKlienta = ZamienCudzyslowy(wiersz->NazwiskoKl.tekst());
    stan.klient.ImieKlienta = ZamienCudzyslowy(wiersz->ImieKl.tekst());
    stan.klient.NipKlienta = wiersz->NipKl.tekst();
    if (nowe) {
        stan.tryby.TrybWyboru = 0;
        wynik.nowe = true;
    } else {
        stan.tryby.TrybWyboru = 4;
        wynik.rejestr = true;
        wynik.etykietaRejestru = stan.klient.NazwiskoKlienta + stan.klient.ImieKlienta;
    }
    return wynik;
}

// The blanks stay even when an item is empty: street Polna, house 5 and no flat give "Polna 5 "
// with a blank at the end.
QString AdresKlientaNoty(const Klient& k) {
    return k.UlicaKl.tekst() + u' ' + k.NrDomuKl.tekst() + u' ' + k.NrLokaluKl.tekst();
}

// Items are padded or cut to fixed widths: 6 + 15 + 15 + 20 + 3 characters and four blanks make
// 63. The street therefore starts at index 39 and the house number at index 60, however long the
// texts are.
QString AdresKlientaOpakowan(const Klient& k) {
    const QString dom = k.NrDomuKl.tekst();
    // rightJustified pads but does not cut, so a long house number is handled apart: 5 becomes two
    // blanks and 5, while 112A keeps its last three characters, 12A.
    return k.KodKl.tekst().leftJustified(6, u' ', true) + u' ' + k.PocztaKl.tekst().leftJustified(15, u' ', true) +
           u' ' + k.MiejscowoscKl.tekst().leftJustified(15, u' ', true) + u' ' +
           k.UlicaKl.tekst().leftJustified(20, u' ', true) + u' ' + (dom.size() > 3 ? dom.right(3) : dom.rightJustified(3));
}

bool PrzekazDoNotyKlienta(AppState& stan, Dialogs& dialogs, const Klient* wiersz) {
    const auto odmowa = [&] {
        dialogs.Komunikat(QStringLiteral("Nie wybrałeś kontrahenta do wpisania faktury"), Przyciski::OK,
                          Ikona::Krytyczna, kBladKardynalny);
        return false;
    };
    if (!wiersz) return odmowa();
    auto& k = stan.klient;
    k.NazwiskoKlienta = wiersz->NazwiskoKl.tekst();
    k.ImieKlienta = wiersz->ImieKl.tekst();
    k.NipKlienta = wiersz->NipKl.tekst();
    k.AdresKlienta = AdresKlientaNoty(*wiersz);
    stan.adres.AdresKodPocztowy = wiersz->KodKl.tekst();
    stan.adres.AdresPoczta = wiersz->PocztaKl.tekst();
    stan.adres.AdresMiejscowosc = wiersz->MiejscowoscKl.tekst();
    k.SkrotKlienta = wiersz->SkrotKl.tekst();
    // The note can be for a customer or for a supplier. PrzekazDoNoty in the supplier list empties
    // the customer's surname in turn, so only one side carries a name.
    stan.kontrahent.NazwaKontrahenta.clear();
    // Checked after the copying, so a record with an empty name is refused although its other
    // fields are already in AppState.
    if (k.NazwiskoKlienta.isEmpty()) return odmowa();
    return true;
}

bool PrzekazDoOpakowanKlienta(AppState& stan, Dialogs& dialogs, const Klient* wiersz) {
    if (!wiersz) {
        dialogs.Komunikat(QStringLiteral("Nie wybrałeś klienta do zamówienia "), Przyciski::OK, Ikona::Krytyczna,
                          kBladKardynalny);
        return false;
    }
    auto& k = stan.klient;
    k.NazwiskoKlienta = ZamienCudzyslowy(wiersz->NazwiskoKl.tekst());
    k.ImieKlienta = ZamienCudzyslowy(wiersz->ImieKl.tekst());
    k.NipKlienta = wiersz->NipKl.tekst();
    k.SkrotKlienta = wiersz->SkrotKl.tekst();
    k.AdresKlienta = AdresKlientaOpakowan(*wiersz);
    // Reads the short name from AppState, so it has to follow the copying above. After a refusal
    // the customer fields stay filled, but StronaOpakowan keeps its earlier value.
    if (!SkrotPartneraOpakowan(k.SkrotKlienta, dialogs)) return false;  // it names the ledger file
    stan.tryby.StronaOpakowan = QStringLiteral("S");
    return true;
}

// The new number is one past the list, so 1 for an empty one. The NIP is emptied because a choice
// or a search may have left another one there.
void DopiszKlientaZListy(AppState& stan, int liczbaKlientow) {
    stan.tryby.TrybWyboru = 2;
    stan.klient.LicznikRekordow = liczbaKlientow + 1;
    stan.klient.NipKlienta.clear();
}

void ZamknijListeKlientow(AppState& stan) { stan.tryby.OtwartyDokument = StanDokumentu::sdBrak; }

// The text says that the file was not changed, so this may be called only before anything is
// written.
void KomunikatZbioruKlientowNiepelnego(Dialogs& dialogs, int rekord) {
    dialogs.Komunikat(QStringLiteral("Zbiór klientów jest uszkodzony: odczyt przerwany na rekordzie nr %1. "
                                     "Zbiór nie został zmieniony !")
                          .arg(rekord),
                      Przyciski::OK, Ikona::Krytyczna, {});
}

void KomunikatBrakuKlienta(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral("Nie znaleziono wybranego klienta w zbiorze klientów - nic nie zapisano !"),
                      Przyciski::OK, Ikona::Krytyczna, {});
}
