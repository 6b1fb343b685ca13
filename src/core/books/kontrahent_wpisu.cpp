/*
 * Fills the counterparty part of an entry form from the firm's data files and appends a new client
 * or contractor typed there. The transaction kind steers it: RodzajZKlientem picks the clients' or
 * the contractors' file for the name list, the searches and the append. Choosing a kind loads the
 * names; a pick or Enter then reads the file again, finds the record, copies its address to the
 * form and its further data to stan.klient or stan.kontrahent. A postal code is looked up in its
 * own file in the same manner. Nothing is kept here between calls: all state lives in
 * FormularzWpisu and AppState.
 */
#include "core/books/kontrahent_wpisu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/nip.h"
#include "core/common/teksty.h"
#include "core/documents/rodzaj_transakcji.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/parties/lista_klientow.h"
#include "core/parties/lista_kontrahentow.h"
#include "core/parties/nazwy_partnerow.h"
#include "core/records/klient.h"
#include "core/records/kontrahent.h"
#include "core/records/wpis_kodu_pocztowego.h"

namespace {
// The records of the file the entry's kind searches; nothing when it is missing or cannot be read.
template <class Odczyt, class Czytaj>
std::optional<Odczyt> Czytaj_(const Sciezka& plik, Czytaj czytaj) {
    try {
        return czytaj(plik);
    } catch (const Blad&) {
        // The error ends here without a message, so a caller must test the result before it uses
        // the records; the form then keeps what it shows.
        return std::nullopt;
    }
}

// The type and the option from a record's payer kind (item 9), by the table of the list pick and of Enter.
void TypZPlatnika(FormularzWpisu& f, const QString& platnik, bool klient, bool zListy) {
    // One payer kind with the type it gives in four situations: picked from the list or found with
    // Enter, for a client or for a supplier. `tak` is the option that goes with the type.
    struct Wiersz {
        QStringView platnik;
        QStringView listaKlient, listaDostawca, enterKlient, enterDostawca;  // null: no change
        bool tak;
    };
    // Payer "U" picked from the list gives "FP" for a client but "U" for a supplier, while Enter
    // gives "FP" for both; the option becomes false each time. Payer "E" of a supplier has no type
    // at all.
    static constexpr Wiersz kTabela[] = {
        {u"V", u"FSV", u"FZV", u"V", u"V", true},   {u"E", u"E", {}, u"E", {}, true},
        {u"FP", u"FP", {}, u"FP", u"FP", false},    {u"U", u"FP", u"U", u"FP", u"FP", false},
        {u"M", u"M", u"M", u"M", u"M", false},      {u"R", u"R", u"R", u"R", u"R", false},
        {u"N", u"N", u"N", u"N", u"N", false},      {u"S", u"S", u"S", {}, {}, true},
    };
    for (const Wiersz& w : kTabela) {
        // The comparison is exact, so case and blanks count. A payer kind that is not in the table
        // leaves the type and the option unchanged.
        if (w.platnik != platnik) continue;
        const QStringView typ = zListy ? (klient ? w.listaKlient : w.listaDostawca)
                                       : (klient ? w.enterKlient : w.enterDostawca);
        // Leaves before the option is set too, so "no change" covers both. The test is for null
        // and not for empty: a cell written as u"" would get through and set an empty type.
        if (typ.isNull()) return;
        UstawTyp(f, typ.toString());
        UstawOpcje(f, w.tak);
        return;
    }
}

// Works for both record types because clients and contractors keep these address parts under the
// same item numbers; a renumbering in either one breaks it. The post office is not among them, so
// cmbFirma_Click copies it from the named field.
template <class Rekord>
void Adres(FormularzWpisu& f, const Rekord& r) {
    f.txtMiejscowosc = r.pole(4).tekst();
    f.txtUlica = r.pole(5).tekst();
    f.txtKod = r.pole(7).tekst();
    f.txtNIP = r.pole(8).tekst();
    f.txtNrDomu = r.pole(11).tekst();
    f.txtLokal = r.pole(27).tekst();
}

// The names of the list of firms: items 2 and 3 of each record, the records left unsplit.
template <class Rekord>
bool NazwyFirm(FormularzWpisu& f, RekordyNaZadanie<Rekord> rekordy) {
    // Has to be asked before the next line, which moves the records away.
    const bool caly = rekordy.caly();
    f.listaFirm = NazwyWyswietlane(std::move(rekordy));
    return caly;
}

void KomunikatRejestracji(Dialogs& dialogs, const Blad& b) {
    PokazBlad(dialogs, b, 7, WzorBledu{.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna,
                                        .tytul = QStringLiteral("Dopisanie do zbioru")});
}
}  // namespace

// The list and the chosen name are emptied first, so a failed load cannot leave names of the other
// file on show. False also comes back when the records were read but caly() denied them; the names
// obtained are then listed all the same.
bool WczytajListeFirm(FormularzWpisu& f, const AppState& stan, bool klienci, Dialogs& dialogs) {
    f.listaFirm.clear();
    f.cmbFirma.clear();
    const QString katalog = KatalogFirmy(stan);
    try {
        if (klienci) {
            return NazwyFirm(f, CzytajKlientowNaZadanie(PlikKlientow(katalog)));
        }
        return NazwyFirm(f, CzytajKontrahentowNaZadanie(PlikKontrahentow(katalog)));
    } catch (const Blad& b) {
        // A missing file or folder is told to the user; any other read error gives just false.
        if (b.numer() == NumerBledu::BrakPliku || b.numer() == NumerBledu::BrakSciezki)
            dialogs.Komunikat(klienci ? QStringLiteral("Brak założonego zbioru klientów ")
                                      : QStringLiteral("Brak założonego zbioru kontrahentów "),
                              Przyciski::OK, Ikona::Krytyczna);
        return false;
    }
}

// Searches by the displayed name, since that text is all the combo offers to identify a record.
// When two records display the same name, the first in the file is taken. An unreadable file or an
// unknown name leaves the address as it was.
void cmbFirma_Click(FormularzWpisu& f, AppState& stan) {
    const QString katalog = KatalogFirmy(stan);
    if (RodzajZKlientem(f.cmbRodzajTR)) {
        const auto odczyt = Czytaj_<OdczytKlientow>(PlikKlientow(katalog), [](const Sciezka& p) {
            return CzytajKlientow(p);
        });
        if (!odczyt) return;
        // Depends on the file holding at least one client, not on a match: both country codes
        // become "PL" even when the name is not found below.
        if (!odczyt->rekordy.empty()) f.txtKodNadaniaNIP = f.txtKodSiedziby = QStringLiteral("PL");
        for (const Klient& k : odczyt->rekordy) {
            if (NazwaWyswietlana(k.NazwiskoKl, k.ImieKl) != f.cmbFirma) continue;
            Adres(f, k);
            f.txtPoczta = k.PocztaKl.tekst();
            stan.klient.KrajKlienta = k.KRAJ.tekst();
            stan.klient.Waluta = k.WalutaKL.tekst();
            TypZPlatnika(f, k.VatKl.tekst(), true, true);
            break;
        }
        return;
    }
    const auto odczyt = Czytaj_<OdczytKontrahentow>(PlikKontrahentow(katalog), [](const Sciezka& p) {
        return CzytajKontrahentow(p);
    });
    if (!odczyt) return;
    for (const Kontrahent& k : odczyt->rekordy) {
        if (NazwaWyswietlana(k.Nazwa, k.NazwaCd) != f.cmbFirma) continue;
        Adres(f, k);
        f.txtPoczta = k.Poczta.tekst();
        stan.kontrahent.KodPocztaKontrahenta = k.KodKontrahenta.tekst();
        stan.kontrahent.SkrotKontrahenta = k.Skrot.tekst();
        TypZPlatnika(f, k.RodzajPlatnikaVat.tekst(), false, true);
        break;
    }
    // Comes after the search so that wages win over the payer kind: a contractor with payer "V"
    // first gets "FZV" from the table, then this type.
    if (f.cmbRodzajTR == u"Wynagrodzenia") UstawTyp(f, QStringLiteral("WEW   "));
}

// On Enter (13) the text in the combo is taken as a short name and the first record bearing it
// supplies the full name, the address and the type, by the Enter columns of the table. Other keys
// skip the search.
void cmbFirma_KeyDown(FormularzWpisu& f, AppState& stan, int klawisz) {
    if (klawisz == 13) {
        const QString katalog = KatalogFirmy(stan);
        // Both sides of the comparison are put in capitals, so "abc" finds the short name "Abc".
        const QString szukany = f.cmbFirma.toUpper();
        if (RodzajZKlientem(f.cmbRodzajTR)) {
            if (const auto odczyt = Czytaj_<OdczytKlientow>(PlikKlientow(katalog),
                                                            [](const Sciezka& p) { return CzytajKlientow(p); }))
                for (const Klient& k : odczyt->rekordy) {
                    if (k.SkrotKl.tekst().toUpper() != szukany) continue;
                    UstawFirme(f, NazwaWyswietlana(k.NazwiskoKl, k.ImieKl));
                    Adres(f, k);
                    stan.klient.KrajKlienta = k.KRAJ.tekst();
                    stan.klient.Waluta = k.WalutaKL.tekst();
                    TypZPlatnika(f, k.VatKl.tekst(), true, false);
                    break;
                }
        } else if (const auto odczyt = Czytaj_<OdczytKontrahentow>(
                       PlikKontrahentow(katalog), [](const Sciezka& p) { return CzytajKontrahentow(p); })) {
            for (const Kontrahent& k : odczyt->rekordy) {
                if (k.Skrot.tekst().toUpper() != szukany) continue;
                UstawFirme(f, NazwaWyswietlana(k.Nazwa, k.NazwaCd));
                Adres(f, k);
                stan.kontrahent.KodPocztaKontrahenta = k.KodKontrahenta.tekst();
                stan.kontrahent.SkrotKontrahenta = k.Skrot.tekst();
                TypZPlatnika(f, k.RodzajPlatnikaVat.tekst(), false, false);
                break;
            }
        }
    }
    // Stands outside the Enter branch: for wages the type is set again at every key, whether or
    // not a record was found.
    if (f.cmbRodzajTR == u"Wynagrodzenia") UstawTyp(f, QStringLiteral("WEW   "));
}

// Returns true only when the record has been appended. A missing name, an answer other than Yes
// and a failed write all give false.
bool cmdWpiszK_Click(FormularzWpisu& f, AppState& stan, Dialogs& dialogs) {
    const bool klient = RodzajZKlientem(f.cmbRodzajTR);
    const QString wpisana = f.cmbFirma.trimmed();
    // The two prompt texts count as no name; otherwise an untouched combo would be stored as a
    // firm.
    if (wpisana.isEmpty() || wpisana == PodpowiedzFirmy || wpisana == PodpowiedzFirmyPoczatkowa) {
        dialogs.Komunikat(QStringLiteral(" Wpisz nazwę firmy lub nazwisko "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Popraw !"));
        return false;
    }
    const Odpowiedz o =
        klient ? dialogs.Komunikat(QStringLiteral("Czy chcesz dopisać klienta do zbioru klientów na stałe?"),
                                   Przyciski::TakNie, Ikona::Informacja,
                                   QStringLiteral("Dopisanie rekordu do zbioru Klientów"))
               : dialogs.Komunikat(QStringLiteral("Czy chcesz dopisać kontrahenta do zbioru kontrahentów na stałe?"),
                                   Przyciski::TakNie, Ikona::Informacja,
                                   QStringLiteral("Dopisanie rekordu do zbioru kontrahentów"));
    if (o != Odpowiedz::Tak) return false;

    QString nazwa = ZamienCudzyslowy(wpisana);
    // A name of one character stays as typed; "kowalski" becomes "Kowalski".
    if (nazwa.size() > 1) nazwa[0] = nazwa[0].toUpper();
    // At most eight characters: "Kowalski Jan" gives "Kowalski". This is the text cmbFirma_KeyDown
    // later searches for.
    const QString skrot = ZamienCudzyslowy(f.cmbFirma.left(8));
    const bool tak = f.Option1;
    const QString katalog = KatalogFirmy(stan);
    const Item pusty = Item::Tekst({});
    try {
        if (klient) {
            Klient k;
            // Every item first becomes an empty text, then the listed ones go back to a default
            // Item. The named fields must be assigned after both loops, or their values would be
            // wiped.
            for (int i = 1; i <= LiczbaPozycjiKlienta; ++i) k.pole(i) = pusty;
            for (int i : {13, 17, 25, 26, 33, 35}) k.pole(i) = Item();
            k.NazwiskoKl = Item::Tekst(nazwa);
            k.MiejscowoscKl = Item::Tekst(f.txtMiejscowosc);
            k.UlicaKl = Item::Tekst(f.txtUlica.trimmed());
            k.KodKl = Item::Tekst(f.txtKod);
            // A copy is cleaned, so the form keeps the number as it was typed.
            QString nip = f.txtNIP;
            if (!nip.isEmpty()) OczyscNip(nip);
            k.NipKl = Item::Tekst(nip);
            // Matches what TypZPlatnika reads back: "V" picked from the list sets the option to
            // true, "U" sets it to false.
            k.VatKl = Item::Tekst(tak ? QStringLiteral("V") : QStringLiteral("U"));
            k.PocztaKl = Item::Tekst(f.txtPoczta);
            k.NrDomuKl = Item::Tekst(f.txtNrDomu.trimmed());
            k.SkrotKl = Item::Tekst(skrot);
            k.NrLokaluKl = Item::Tekst(f.txtLokal);
            k.KodKrajuSiedziby = k.KodKrajuNadaniaNIP = Item::Tekst(QStringLiteral("PL"));
            k.KRAJ = Item::Tekst(QStringLiteral("Polska"));
            k.WalutaKL = Item::Tekst(QStringLiteral("PLN"));
            // The append precedes the changes to stan: if it throws, stan still describes the
            // previous client. The contractor branch keeps the same order.
            DopiszKlienta(PlikKlientow(katalog), std::move(k));
            stan.klient.KrajKlienta = QStringLiteral("Polska");
            stan.klient.Waluta = QStringLiteral("PLN");
        } else {
            Kontrahent k;
            for (int i = 1; i <= LiczbaPozycjiKontrahenta; ++i) k.pole(i) = pusty;
            k.pole(25) = Item();
            const QString platnik = tak ? QStringLiteral("V") : QStringLiteral("U");
            k.Nazwa = Item::Tekst(nazwa);
            k.Miejscowosc = Item::Tekst(f.txtMiejscowosc);
            k.Ulica = Item::Tekst(f.txtUlica.isEmpty() ? QStringLiteral("brak") : f.txtUlica);
            k.KodPocztowy = Item::Tekst(f.txtKod);
            k.Nip = Item::Tekst(f.txtNIP);
            k.RodzajPlatnikaVat = Item::Tekst(platnik);
            k.Poczta = Item::Tekst(f.txtPoczta);
            k.NrDomu = Item::Tekst(f.txtNrDomu);
            k.Skrot = Item::Tekst(skrot);
            // Five codes share one item of the record, packed by Spakuj; the document type among
            // them is derived from the payer kind just chosen.
            KodyKontrahenta kody{QStringLiteral("POLSKA"), QStringLiteral("PL"), QStringLiteral("PL"),
                                 KodyKontrahenta::TypDokumentu(platnik), QStringLiteral("  ")};
            k.KodyKontrahenta = Item::Tekst(kody.Spakuj());
            k.NrLokalu = Item::Tekst(f.txtLokal.isEmpty() ? QStringLiteral("brak") : f.txtLokal);
            k.WalutaKontrahenta = Item::Tekst(QStringLiteral("PLN"));
            DopiszKontrahenta(PlikKontrahentow(katalog), std::move(k));
            // The new record was given no code of its own, so the one of the contractor chosen
            // before must not linger.
            stan.kontrahent.KodPocztaKontrahenta.clear();
            stan.kontrahent.SkrotKontrahenta = skrot;
            stan.kontrahent.KodKrajuNip = stan.kontrahent.KodKrajuSiedziby = QStringLiteral("PL");
            stan.kontrahent.KodGrupyTowarowej = QStringLiteral("  ");
        }
    } catch (const ZbiorNiepelny& z) {
        // The message names the record carried by the exception, in the wording for the file
        // concerned.
        if (klient)
            KomunikatZbioruKlientowNiepelnego(dialogs, z.rekord);
        else
            KomunikatZbioruNiepelnego(dialogs, z.rekord);
        return false;
    } catch (const Blad& b) {
        KomunikatRejestracji(dialogs, b);
        return false;
    }
    dialogs.Komunikat(klient ? QStringLiteral("Dopisany  klient") : QStringLiteral("Dopisany  kontrahent"), Przyciski::OK,
                      Ikona::Informacja, QStringLiteral("Dopisanie do zbioru"));
    return true;
}

// The number is cleaned before it is checked, and the cleaned form replaces the typed one in the
// field. It also goes to stan.klient whatever the transaction kind, contractors included.
void cmdSprNIP_Click(FormularzWpisu& f, AppState& stan, Dialogs& dialogs) {
    if (f.txtNIP.isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Nie wpisany Nip "), Przyciski::OK, Ikona::Krytyczna);
        return;
    }
    QString nip = f.txtNIP;
    OczyscNip(nip);
    stan.klient.NipZnormalizowany = nip;
    f.txtNIP = nip;
    SprawdzNip(f.txtNIP, dialogs);
}

// True means that the key was Enter, not that the code was found; any other key gives false and
// changes nothing.
bool txtKod_KeyPress(FormularzWpisu& f, AppState& stan, Dialogs& dialogs, int klawisz) {
    if (klawisz != 13) return false;
    // Set before the file is read, so the focus moves on even when there is no file to search.
    f.fokus = FokusFormularza::txtPoczta;
    QByteArray dane;
    try {
        dane = CzytajPlik(PlikKodowPocztowych(KatalogFirmy(stan)));
    } catch (const Blad&) {
        // Without a readable file the lookup is skipped silently, and the post office and the town
        // stay as they are.
        return true;
    }
    CzytnikPozycji czytnik(std::move(dane));
    WpisKoduPocztowego w;
    while (!czytnik.koniec()) {
        // A record that is not whole ends the search without the message below, as the code may
        // stand in the part that could not be read.
        if (!RekordCaly<WpisKoduPocztowego>(CzytajRekord(czytnik, w), czytnik)) return true;
        // These working fields are overwritten by each whole record before its code is compared.
        // Afterwards they hold the matching record, or the last one read when none matches.
        stan.roboczy.RoboczaPoczta = w.Poczta.tekst();
        stan.roboczy.RoboczaMiejscowosc = w.Miejscowosc.tekst();
        stan.roboczy.RoboczaGmina = w.Gmina.tekst();
        stan.roboczy.RoboczeWojewodztwo = w.Wojewodztwo.tekst();
        stan.roboczy.RoboczyPowiat = w.Powiat.tekst();
        stan.roboczy.RoboczaUlica = w.Ulica.tekst();
        if (w.KodPocztowy.tekst() == f.txtKod) {
            f.txtPoczta = w.Poczta.tekst();
            f.txtMiejscowosc = w.Miejscowosc.tekst();
            return true;
        }
    }
    // Reached only when the reader came to the end without a match, which includes an empty file.
    dialogs.Komunikat(QStringLiteral(" Takiego kodu nie ma jeszcze w zbiorze"), Przyciski::OK, Ikona::Krytyczna,
                      QStringLiteral("Możesz dopisać stosując znaki śćż itp , przez Nowy adres do kodów"));
    return true;
}

// Prepares the form for the chosen kind: cash payment, the event's date as issue and due date, the
// coloured amount fields, the type and the list of names. Colours and type are set before the list
// is loaded, so they hold even if loading fails.
void cmbRodzajTR_Click(FormularzWpisu& f, const AppState& stan, Dialogs& dialogs) {
    f.cmbRodzajPlatnosci = QStringLiteral("Gotowka");
    const QString data = DataZdarzenia(f);
    f.txtDataWystawienia = data;
    f.txtTerminPlatnosci = data;
    const QString rodzaj = f.cmbRodzajTR.trimmed();
    const bool klienci = RodzajZKlientem(f.cmbRodzajTR);
    bool wczytano;
    if (klienci) {
        if (rodzaj == u"Przychody" || rodzaj == u"SprzedFakt") {
            f.txtPrzychody.kolor = KolorPola::Zolty;
            UstawTyp(f, QStringLiteral("FSV    "));
        } else if (rodzaj == u"PozostPrzycho") {
            f.txtPozostalePrzychody.kolor = KolorPola::Zolty;
            UstawTyp(f, QStringLiteral("FSV    "));
        } else if (rodzaj == u"Tax FREE" || rodzaj == u"KorTAXFREE") {
            Maluj({&f.txtPrzychody, &f.txt22}, KolorPola::Zolty);
        } else if (rodzaj == u"RaportFiskalny") {
            Maluj({&f.txtPrzychody, &f.txt22}, KolorPola::Zolty);
            UstawTyp(f, QStringLiteral("RO    "));
            f.cmbKodTypuDokumentu = QStringLiteral("RO            ");
            f.Label61 = QStringLiteral("Raport okresowy z kas fikalnych");
        }
        wczytano = WczytajListeFirm(f, stan, true, dialogs);
        // With the list loaded, "SprzedFakt" and "Przychody" have their padded type replaced by
        // plain "FSV"; after a failed load the padded one remains.
        if (wczytano) {
            if (rodzaj == u"SprzedFakt" || rodzaj == u"Przychody") {
                f.txtPrzychody.kolor = KolorPola::Zolty;
                UstawTyp(f, QStringLiteral("FSV"));
            } else if (rodzaj == u"PozostPrzycho") {
                f.txtPozostalePrzychody.kolor = KolorPola::Zolty;
            } else if (rodzaj == u"Tax FREE" || rodzaj == u"KorTAXFREE") {
                Maluj({&f.txtPrzychody, &f.txt22}, KolorPola::Zolty);
            }
        }
    } else {
        f.listaFirm.clear();
        f.cmbFirma.clear();  // emptying the list empties its text without its change handling
        // Every kind without a client starts from this colouring, and the branches below
        // strengthen it. The order matters: for "PozostWydatki" the other costs turn light yellow
        // here and full yellow afterwards.
        f.txtZakupy.kolor = KolorPola::Zolty;
        Maluj({&f.txtPozostaleKoszty, &f.txtKosztyUboczneZakupu}, KolorPola::JasnoZolty);
        if (rodzaj == kRodzajWynagrodzenia) {
            f.txtWynagrodzenia.kolor = KolorPola::Zolty;
            UstawTyp(f, kTypWewnetrzny);
            f.cmbKodTypuDokumentu = QStringLiteral("nie dotyczy   ");
        } else if (rodzaj == u"PozostWydatki") {
            f.txtPozostaleKoszty.kolor = KolorPola::Zolty;
            UstawTyp(f, QStringLiteral("FZV"));
        } else if (rodzaj == u"Zakupy") {
            UstawTyp(f, QStringLiteral("FZV"));
        } else if (rodzaj == u"KosztUboczZaku") {
            f.txtKosztyUboczneZakupu.kolor = KolorPola::Zolty;
            UstawTyp(f, QStringLiteral("FZV"));
        }
        wczytano = WczytajListeFirm(f, stan, false, dialogs);
        // Overrides the document code for every kind in this branch; for wages it replaces the
        // padded text set above, which stays only when the load fails.
        if (wczytano) f.cmbKodTypuDokumentu = QStringLiteral("nie dotyczy");
    }
    // Has to follow the load, which empties cmbFirma. The remembered firm is put back only when
    // the list came in whole.
    if (wczytano && !f.ZapamietanaFirma.isEmpty()) UstawFirme(f, f.ZapamietanaFirma);
    f.lb22.clear();
    f.lb12.clear();
    f.lb7.clear();
    f.lb3.clear();
    f.lbVATWartosc.clear();
}
