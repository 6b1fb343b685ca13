/*
 * Keeps the postal code register of the active firm: reads it, appends to it, changes records in
 * it and searches it. Each call works from the file afresh, and no list is held between calls.
 * DopiszKodPocztowy and ZapiszKodPocztowy hold a write lock from the reading to the writing.
 * Loading, changing and searching also copy the records they pass into stan.roboczy, so the
 * working address left there depends on where the pass ended.
 */
#include "core/firm/kody_pocztowe_rejestr.h"

#include <algorithm>

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/formats/item.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"

namespace {

Sciezka Plik(const AppState& stan) { return PlikKodowPocztowych(KatalogFirmy(stan)); }

// Leaves Nr and Ulica alone: a changed record keeps its street, and a new one must be given both
// by the caller.
void ZPol(WpisKoduPocztowego& w, const PolaKoduPocztowego& p) {
    w.KodPocztowy = Item::Tekst(p.txtKodPocztowy);
    w.Poczta = Item::Tekst(p.txtPoczta);
    w.Miejscowosc = Item::Tekst(p.txtMiejscowosc);
    w.Gmina = Item::Tekst(p.txtGmina);
    w.Wojewodztwo = Item::Tekst(p.txtWojewodztwo);
    w.Powiat = Item::Tekst(p.txtPowiat);
}

// Whole texts are compared with letter case ignored; blanks are not trimmed.
bool Rowne(const Item& a, const QString& b) { return QString::compare(a.tekst(), b, Qt::CaseInsensitive) == 0; }

// " Błąd nr 75 w linii 1  No space left on device", critical: the register could not be written.
WzorBledu BladKodowPocztowych() { return {.dopisek = WzorBledu::Dopisek::Opis, .ikona = Ikona::Krytyczna}; }

}  // namespace

void UstawAdresRoboczy(AppState& stan, const WpisKoduPocztowego& w) {
    stan.roboczy.RoboczaPoczta = w.Poczta.tekst();
    stan.roboczy.RoboczaMiejscowosc = w.Miejscowosc.tekst();
    stan.roboczy.RoboczaGmina = w.Gmina.tekst();
    stan.roboczy.RoboczeWojewodztwo = w.Wojewodztwo.tekst();
    stan.roboczy.RoboczyPowiat = w.Powiat.tekst();
    stan.roboczy.RoboczaUlica = w.Ulica.tekst();
}

std::vector<WpisKoduPocztowego> WczytajKodyPocztowe(AppState& stan, const PostepOdczytu& postep) {
    std::vector<WpisKoduPocztowego> wpisy;
    QByteArray bajty;
    try {
        bajty = CzytajPlik(Plik(stan));
    } catch (const Blad&) {
        return wpisy;  // no register: the grid keeps its headings
    }
    // Must stand before the next line, which moves the bytes into the reader.
    wpisy.reserve(MiejsceNaRekordy<WpisKoduPocztowego>(bajty));
    CzytnikPozycji czytnik(std::move(bajty));
    // The working address ends as the last record's; an empty register leaves it unchanged.
    // postep, when given, gets 1, 2, 3 and so on.
    while (!czytnik.koniec()) {
        CzytajRekord(czytnik, wpisy.emplace_back());
        UstawAdresRoboczy(stan, wpisy.back());
        if (postep) postep(static_cast<int>(wpisy.size()));
    }
    return wpisy;
}

bool DopiszKodPocztowy(AppState& stan, const PolaKoduPocztowego& pola, Dialogs& dialogs) {
    try {
        // Held from the count to the append, so that two workstations never take one number.
        BlokadaZapisu blokada(Plik(stan));
        // A register that does not exist yet counts as 0 records and its first entry gets number
        // 1; with 120 records the new one gets 121.
        const std::size_t liczba = blokada.istnieje() ? CzytajCaleRekordy<WpisKoduPocztowego>(blokada).size() : 0;
        WpisKoduPocztowego w;
        w.Nr = Item::Tekst(QString::number(liczba + 1));
        ZPol(w, pola);
        w.Ulica = Item::Tekst(QString());
        QByteArray linia;
        ZapiszRekord(linia, w, Ksztalt::WierszNaRekord);
        blokada.dopisz(linia);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, BladKodowPocztowych());
        return false;
    }
    // The lock went out of scope with the try block, so the register is not held while the box
    // waits for an answer.
    dialogs.Komunikat(QStringLiteral("Dopisano dane do kodów pocztowych "), Przyciski::OK, Ikona::Informacja,
                      QString());
    return true;
}

std::optional<std::vector<int>> ZapiszKodPocztowy(AppState& stan, const QString& kod, const QString& poczta,
                                                  const QString& miejscowosc, const PolaKoduPocztowego& pola,
                                                  Dialogs& dialogs) {
    std::vector<int> zmienione;
    try {
        BlokadaZapisu blokada(Plik(stan));
        std::vector<WpisKoduPocztowego> wpisy = CzytajCaleRekordy<WpisKoduPocztowego>(blokada);
        int licznik = 0;
        for (WpisKoduPocztowego& w : wpisy) {
            // Every record is numbered anew by its place, so 1, 2, 5 become 1, 2, 3, and the
            // numbers returned are these places. With no match the file is still rewritten and the
            // list returned is empty.
            w.Nr = Item::Tekst(QString::number(++licznik));
            if (Rowne(w.KodPocztowy, kod) && Rowne(w.Miejscowosc, miejscowosc) && Rowne(w.Poczta, poczta)) {
                ZPol(w, pola);
                zmienione.push_back(licznik);
            }
            UstawAdresRoboczy(stan, w);
        }
        blokada.przepisz(QStringLiteral("KodyPocztoweTYM.dta"), ZapiszRekordy(wpisy, Ksztalt::WierszNaRekord));
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, BladKodowPocztowych());
        return std::nullopt;
    }
    dialogs.Komunikat(QStringLiteral("Wymnieniono dane w wybranym rekordzie kodów pocztowych "), Przyciski::OK,
                      Ikona::Informacja, QString());
    return zmienione;
}

std::optional<WpisKoduPocztowego> SzukajWKodachPocztowych(AppState& stan, PoleAdresu pole, const QString& tekst) {
    // Loading moves the working address to the last record, and a hit then moves it to the record
    // found. After a miss it stays at the last one.
    const std::vector<WpisKoduPocztowego> wpisy = WczytajKodyPocztowe(stan);
    for (const WpisKoduPocztowego& w : wpisy) {
        const bool trafiony = pole == PoleAdresu::Kod      ? w.KodPocztowy.tekst() == tekst
                              : pole == PoleAdresu::Poczta ? Rowne(w.Poczta, tekst)
                                                           : Rowne(w.Miejscowosc, tekst);
        if (trafiony) {
            UstawAdresRoboczy(stan, w);
            return w;
        }
    }
    return std::nullopt;
}

NowyAdres DopiszAdresDoKodow(AppState& stan, const WpisKoduPocztowego& adres) {
    // Gmina, Powiat, Wojewodztwo and Ulica are not part of the key, so an address that differs
    // only in them counts as present.
    const auto klucz = [](const WpisKoduPocztowego& w) {
        return (w.KodPocztowy.tekst() + w.Poczta.tekst() + w.Miejscowosc.tekst()).toUpper();
    };
    try {
        const Sciezka plik = Plik(stan);
        std::vector<WpisKoduPocztowego> wpisy = CzytajRekordyPelne<WpisKoduPocztowego>(CzytajPlik(plik));
        const QString nowy = klucz(adres);
        for (const WpisKoduPocztowego& w : wpisy)
            if (klucz(w) == nowy) return NowyAdres::Istnieje;
        WpisKoduPocztowego dopisany = adres;
        if (!wpisy.empty()) {
            // These four fields replace whatever adres held in them. ostatni refers into wpisy, so
            // the copying must be finished before push_back, which may move the records.
            const WpisKoduPocztowego& ostatni = wpisy.back();
            dopisany.Nr1 = ostatni.Nr1;
            dopisany.Nr2 = ostatni.Nr2;
            dopisany.Nr3 = ostatni.Nr3;
            dopisany.Zapas12 = ostatni.Zapas12;
        } else {
            dopisany.Nr1 = dopisany.Nr2 = dopisany.Nr3 = dopisany.Zapas12 = Item();
        }
        wpisy.push_back(std::move(dopisany));
        int licznik = 0;
        for (WpisKoduPocztowego& w : wpisy) w.Nr = Item::Tekst(QString::number(++licznik));
        ZapisPrzezPlikTymczasowy(plik, QStringLiteral("KodyPocztoweTYM.dta"),
                                 ZapiszRekordy(wpisy, Ksztalt::WierszNaRekord));
    } catch (const Blad&) {
        return NowyAdres::NieZapisano;
    }
    return NowyAdres::Dopisano;
}
