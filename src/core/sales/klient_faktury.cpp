/*
 * Links an invoice's buyer to the customer file in both directions. Opening searches the file by a
 * joined key, copies the record into window boxes and remembers its place, number and key. Both
 * corrections read the file again, confirm that the expected record is still at its place, change
 * it in memory and rewrite all records together. AppState.klient brings in the key to search for
 * and carries back the country, currency and cleaned NIP.
 */
#include "core/sales/klient_faktury.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/nip.h"
#include "core/common/program.h"
#include "core/common/teksty.h"
#include "core/goods/pliki_towarowe.h"
#include "core/parties/lista_klientow.h"
#include "core/ports/dialogs.h"
#include "core/records/klient.h"
#include "core/sales/edytor_faktury.h"

namespace {

// Joined without separators and compared exactly. The search and the later identity check both use
// it, so they always agree on what makes a customer the same.
QString Klucz(const QString& nazwisko, const QString& imie, const QString& nip) { return nazwisko + imie + nip; }

QString LubPL(const Item& kod) { return kod.pusty() ? QStringLiteral("PL") : kod.tekst(); }

// Turns a record into window boxes; polska decides whether the EU prefix is shown or left blank.
PolaKlientaFaktury PolaZRekordu(const AppState& stan, const Klient& k, bool polska) {
    PolaKlientaFaktury p;
    // Comes first because the lines below refine what it filled, such as the NIP that is then
    // cleaned.
    PokazKlientaWPolach(p, k);
    OczyscNip(p.txtNip);
    p.txtNIPSEU = polska ? QString() : k.NipSEU.tekst();
    p.txtPeselKl = k.PeselKl;
    p.txtNrKontaKlienta = k.NrRachunku1KL;
    p.txtKodNadaniaNIP = LubPL(k.KodKrajuNadaniaNIP);
    p.txtKodSiedziby = LubPL(k.KodKrajuSiedziby);
    // The box offers a plain choice: whatever is not EUR shows as PLN, although AppState receives
    // the stored currency unchanged.
    p.cmbWalutaKl = k.WalutaKL.tekst() == u"EUR" ? QStringLiteral("EUR") : QStringLiteral("PLN");
    // Takes the ninth and tenth characters of KodyFirmy. A shorter text yields an empty string,
    // and both empty and blank become "00".
    const QString grupa = stan.wlasna.KodyFirmy.mid(8, 2);
    p.cmbKodGrupyTowarowej = grupa.trimmed().isEmpty() ? QStringLiteral("00") : grupa;
    return p;
}

// A name as the customer file keeps it: without blanks at its ends, the first letter in upper case when
// it has two or more.
QString Nazwa(QString t) {
    // Trimming comes before the capital letter, so that the first character is a letter and not a
    // blank: " kowalski " becomes "Kowalski".
    t = t.trimmed();
    if (t.size() >= 2) t[0] = t[0].toUpper();
    return ZamienCudzyslowy(t);
}

Item Tekst(const QString& t) { return Item::Tekst(t); }

void Niezrealizowana(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral("Zmiana nie zrealizowana !"), Przyciski::OK, Ikona::Krytyczna,
                      QStringLiteral(" Blokada dostepu do bazy Klientów ! "));
}

void BladKorekty(Dialogs& dialogs, const Blad& b, int krok) {
    dialogs.Komunikat(QStringLiteral("Błąd "), Przyciski::OK, Ikona::Wykrzyknik,
                      QString::number(b.numer()) + QStringLiteral(" w linii ") + QString::number(krok));
}

// The customer file read whole for a correction; nothing, after its message, when it cannot be read or does
// not read whole (its tail would be lost in the rewrite).
std::optional<OdczytKlientow> CzytajDoPoprawy(const Sciezka& plik, Dialogs& dialogs) {
    OdczytKlientow odczyt;
    try {
        odczyt = CzytajKlientow(plik);
    } catch (const Blad& b) {
        // The step number shown tells the two failures apart: 2 for reading, 5 for writing.
        BladKorekty(dialogs, b, 2);
        return std::nullopt;
    }
    if (!odczyt.caly()) {
        KomunikatZbioruKlientowNiepelnego(dialogs, odczyt.rekordPrzerwania);
        return std::nullopt;
    }
    return odczyt;
}

// The corrected records through klienci\tymczK.dta; "Zmiany zostały wprowadzone" only after the file was replaced.
bool ZapiszPoprawionych(const Sciezka& plik, const std::vector<Klient>& klienci, Dialogs& dialogs) {
    // The list replaces the whole file, so callers must pass every record they read and not just
    // the changed one.
    try {
        PrzepiszKlientow(plik, PrzepisanieKlientow::Karta, klienci);
    } catch (const Blad& b) {
        // A missing file gets the plain "not carried out" message; other errors show their number.
        if (b.numer() == NumerBledu::BrakPliku) Niezrealizowana(dialogs);
        else BladKorekty(dialogs, b, 5);
        return false;
    }
    dialogs.Komunikat(QStringLiteral("Zmiany zostały wprowadzone"), Przyciski::OK, Ikona::Wykrzyknik, TytulProgramu());
    return true;
}

}  // namespace

// Searches whatever records were read, without asking whether the file was whole; that matters
// only to the corrections, which rewrite it.
std::optional<KlientFaktury> ZnajdzKlientaFaktury(AppState& stan) {
    OdczytKlientow odczyt;
    try {
        odczyt = CzytajKlientow(PlikKlientow(KatalogFirmy(stan)));
    } catch (const Blad&) {
        return std::nullopt;
    }
    const PrzekazanieKlienta& h = stan.klient;
    // Built before the loop starts, from fields that the loop does not write.
    const QString szukany = Klucz(h.NazwiskoKlienta, h.ImieKlienta, h.NipKlienta);
    for (std::size_t i = 0; i < odczyt.rekordy.size(); ++i) {
        const Klient& k = odczyt.rekordy[i];
        const bool polska = k.KRAJ.pusty() || k.KRAJ.tekst() == u"POLSKA";
        // Set before the comparison, so that at a match these two already belong to the matching
        // record.
        stan.klient.KrajKlienta = polska ? QStringLiteral("POLSKA") : k.KRAJ.tekst();
        stan.klient.Waluta = k.WalutaKL;
        if (Klucz(k.NazwiskoKl, k.ImieKl, k.NipKl) != szukany) continue;
        // Place, number and key are stored together because PoprawKlientaFaktury compares all
        // three with the file later. The place counts from 1, so index 0 is stored as 1.
        KlientFaktury wynik{k.Nrkl, static_cast<int>(i) + 1, k.VatKl, szukany, PolaZRekordu(stan, k, polska)};
        stan.klient.NipZnormalizowany = wynik.pola.txtNip;
        return wynik;
    }
    return std::nullopt;
}

// The record is looked up by its remembered place rather than searched for again, and any mismatch
// ends the call before the file is touched.
std::optional<ZapisanyKlient> PoprawKlientaFaktury(AppState& stan, const KlientFaktury* klient,
                                                    const PolaKlientaFaktury& p, const QString& typ,
                                                    Dialogs& dialogs) {
    // Only a warning: the correction goes on after the message.
    if (typ.isEmpty())
        dialogs.Komunikat(QStringLiteral(" Ustal rodzaj płatnika VAT"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("V=Faktura Vat, U=FVat dla nie vatowca z paragonem , R=Rolnik, M= Faktura "
                                         "Marża , N= NieVatowiec Rachunek uproszczony"));
    // A window that found no customer has no record to correct.
    if (!klient) {
        Niezrealizowana(dialogs);
        return std::nullopt;
    }
    const Sciezka plik = PlikKlientow(KatalogFirmy(stan));
    std::optional<OdczytKlientow> wczytani = CzytajDoPoprawy(plik, dialogs);
    if (!wczytani) return std::nullopt;
    OdczytKlientow& odczyt = *wczytani;
    // The record found at opening, where it was, still with its number and still the same customer:
    // another window may have deleted, renumbered or sorted records since.
    const std::size_t i = static_cast<std::size_t>(klient->pozycja - 1);
    // The number is compared without surrounding blanks, the key exactly as it was read at
    // opening.
    const auto tenSam = [&](const Klient& k) {
        return k.Nrkl.tekst().trimmed() == klient->NumerRekorduKlienta.trimmed() &&
               Klucz(k.NazwiskoKl, k.ImieKl, k.NipKl) == klient->klucz;
    };
    // The order of the tests matters. A place below 1 must be caught first, because subtracting 1
    // and converting to unsigned gives a huge index, and the range must be checked before the
    // record is reached.
    if (klient->pozycja < 1 || i >= odczyt.rekordy.size() || !tenSam(odczyt.rekordy[i])) {
        Niezrealizowana(dialogs);
        return std::nullopt;
    }
    // A reference into the list, so the assignments below change the very records that are written
    // back.
    Klient& k = odczyt.rekordy[i];
    // Normalised once and used twice: stored in the record and returned, so the window shows
    // exactly what the file holds.
    const ZapisanyKlient nazwy{Nazwa(p.txtNazwisko), Nazwa(p.txtImie)};
    k.NazwiskoKl = Tekst(nazwy.nazwisko);
    k.ImieKl = Tekst(nazwy.imie);
    k.MiejscowoscKl = Tekst(p.txtMiejscowosc);
    k.UlicaKl = Tekst(p.txtUlica);
    k.TelefonKl = Tekst(p.txtTelefon);
    k.KodKl = Tekst(p.txtKodK);
    k.NipKl = Tekst(p.txtNip);
    // The payer type stays the stored letter; the invoice type of the window is no payer type.
    if (k.VatKl.pusty()) k.VatKl = Tekst(QStringLiteral("U"));
    k.PocztaKl = Tekst(p.txtPoczta);
    k.NrDomuKl = Tekst(p.txtNrDomu);
    k.NrRachunku1KL = Tekst(p.txtNrKontaKlienta);
    k.SkrotKl = Tekst(p.txtSkrotK.toUpper());
    k.NrLokaluKl = Tekst(p.txtNrLokalu);
    k.OdbiorcaKl = Tekst(p.txtOdbiorca);
    k.NrSamochodu = Tekst(p.TxtNrSamochodu);
    k.NipSEU = Tekst(p.txtNIPSEU);
    k.WalutaKL = Tekst(p.cmbWalutaKl);
    stan.klient.Waluta = p.cmbWalutaKl;
    if (!ZapiszPoprawionych(plik, odczyt.rekordy, dialogs)) return std::nullopt;
    return nazwy;
}

// Finds the record by number and short name together, where PoprawKlientaFaktury uses the place
// and key kept from opening.
bool PoprawKlientaEdytora(EdytorFaktury& e, AppState& stan, Dialogs& dialogs) {
    // A refusal leaves before koniec exists, so TrybWyboru keeps its value.
    if (OdmowaZmiany(e, dialogs)) return false;
    // Every return from here on goes through this helper, which resets TrybWyboru on success and
    // failure alike; a new exit should do the same.
    const auto koniec = [&](bool wynik) {
        stan.tryby.TrybWyboru = 0;
        return wynik;
    };
    // An empty type only brings up the message and does not stop the correction.
    if (e.cmbTyp.trimmed().isEmpty())
        dialogs.Komunikat(QStringLiteral(" Ustal rodzaj płatnika VAT"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("V=Faktura Vat,S=Mechanizm płatnosci podzielonej, U=FVat dla nie vatowca z paragonem , "
                                         "R=Rolnik, M= Faktura Marża , N= NieVatowiec Rachunek uproszczony"));
    // Without a short name the update would reach every record that has none.
    const QString skrot = e.txtSkrotK.trimmed().toUpper();
    if (skrot.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Brak skrótu nazwy klienta - wpisz skrót, zmiana nie zrealizowana !"), Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral("Błąd danych"));
        return koniec(false);
    }
    const Sciezka plik = PlikKlientow(KatalogFirmy(stan));
    std::optional<OdczytKlientow> wczytani = CzytajDoPoprawy(plik, dialogs);
    if (!wczytani) return koniec(false);
    OdczytKlientow& odczyt = *wczytani;
    // The one record of the invoice's customer: at its number, with the short name of the box.
    const int nr = e.NumerKlientaFaktury;
    // The range is tested before the record is read; number 3 means index 2. The stored short name
    // is trimmed and put in upper case just as skrot was, so "abc " matches "ABC".
    if (nr < 1 || nr > static_cast<int>(odczyt.rekordy.size()) ||
        odczyt.rekordy[static_cast<std::size_t>(nr - 1)].SkrotKl.tekst().trimmed().toUpper() != skrot) {
        dialogs.Komunikat(QStringLiteral("Klienta o skrócie ") + e.txtSkrotK.trimmed() +
                              QStringLiteral(" nie ma w zbiorze klientów pod numerem ") + QString::number(nr) +
                              QStringLiteral(" - zmiana nie zrealizowana !"),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Blokada dostepu do bazy Klientów ! "));
        return koniec(false);
    }
    Klient& k = odczyt.rekordy[static_cast<std::size_t>(nr - 1)];
    // Clearing the prefix has to come before the txtNIPSEU assignment further down, so that a
    // prefix typed by the user still wins.
    if (k.KRAJ.pusty() || k.KRAJ.tekst() == u"POLSKA") {
        k.KRAJ = Tekst(QStringLiteral("POLSKA"));
        k.NipSEU = Tekst(QString());
    }
    const ZapisanyKlient nazwy{Nazwa(e.txtNazwisko), Nazwa(e.txtImie)};
    // The short name is not among the fields assigned here, since it is what identified the
    // record.
    k.NazwiskoKl = Tekst(nazwy.nazwisko);
    k.ImieKl = Tekst(nazwy.imie);
    k.MiejscowoscKl = Tekst(e.txtMiejscowosc);
    k.UlicaKl = Tekst(e.txtUlica);
    k.TelefonKl = Tekst(e.txtTelefon);
    k.KodKl = Tekst(e.txtKod);
    // Cleaned in a copy: the file and AppState receive the cleaned NIP while the editor's box
    // stays as typed.
    QString nip = e.txtNip;
    OczyscNip(nip);
    stan.klient.NipZnormalizowany = nip;
    k.NipKl = Tekst(nip);
    k.PocztaKl = Tekst(e.txtPoczta);
    k.NrDomuKl = Tekst(e.txtNrDomu);
    k.NrRachunku1KL = Tekst(e.txtNrKontaKlienta);
    k.NrLokaluKl = Tekst(e.txtNrLokalu);
    k.OdbiorcaKl = Tekst(e.txtOdbiorca);
    k.PeselKl = Tekst(e.txtPeselKL);
    k.NrSamochodu = Tekst(e.TxtNrSamochodu);
    // The EU prefix box is filled only when the user types it: an empty box keeps the stored prefix.
    if (!e.txtNIPSEU.isEmpty()) k.NipSEU = Tekst(e.txtNIPSEU);
    k.WalutaKL = Tekst(e.cmbWalutaKL);
    if (!ZapiszPoprawionych(plik, odczyt.rekordy, dialogs)) return koniec(false);
    // The boxes change only after the file was replaced, so after a failed write they still show
    // what the user typed.
    e.txtNazwisko = nazwy.nazwisko;
    e.txtImie = nazwy.imie;
    return koniec(true);
}
