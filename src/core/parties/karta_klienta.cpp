/*
 * Carries a customer's card between its boxes and the customer file, and hands the customer on to
 * a sale or an order. The shared TrybWyboru steers it: 2 and 4 open a blank card, 1 loads the
 * record named by the key, and a finished add or save sets it to 0. PolaZRekordu and RekordZPol
 * are the two directions between record and boxes, and the add and the save tidy the boxes before
 * the second one runs. A save rewrites the customer file from one pass over it, replacing the
 * chosen record and correcting accounts on the way. The last functions exchange addresses with the
 * postal code register.
 */
#include "core/parties/karta_klienta.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/nip.h"
#include "core/common/teksty.h"
#include "core/formats/item_zapis.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <optional>

namespace {

const QString kPolska = QStringLiteral("POLSKA");
const QString kPL = QStringLiteral("PL");

// The boxes that show their item exactly as it stands, in both directions.
struct PoleProste {
    // A pointer to the box's member, paired with the item number used by Klient::pole, so one
    // table serves both loading and storing.
    QString PolaKartyKlienta::* pole;
    int pozycja;
};
// A row added here is both loaded and stored with no further code. A box whose text is changed or
// defaulted on loading is handled by name in PolaZRekordu; the two country code boxes are in the
// table and may be overwritten there afterwards.
const PoleProste kPolaProste[] = {
    {&PolaKartyKlienta::txtTelK, 6},          {&PolaKartyKlienta::txtKODK, 7},
    {&PolaKartyKlienta::txtPocztK, 10},       {&PolaKartyKlienta::txtWOJK, 12},
    {&PolaKartyKlienta::txtKonto1K, 14},      {&PolaKartyKlienta::txtKonto2K, 18},
    {&PolaKartyKlienta::txtFaxK, 19},         {&PolaKartyKlienta::txtKomorkaK, 20},
    {&PolaKartyKlienta::txtMailK, 21},        {&PolaKartyKlienta::txtWWWK, 22},
    {&PolaKartyKlienta::txtPowK, 23},         {&PolaKartyKlienta::txtGMINK, 24},
    {&PolaKartyKlienta::txtlokK, 27},         {&PolaKartyKlienta::txtRabatS, 29},
    {&PolaKartyKlienta::txtKodKrajuSiedziby, 30}, {&PolaKartyKlienta::txtKodKrajuNadaniaNIP, 31},
    {&PolaKartyKlienta::txtPESELkl, 33},      {&PolaKartyKlienta::txtNrSamochodu, 34},
    {&PolaKartyKlienta::txtNipSEU, 36},
};

Item Tekst(const QString& t) { return Item::Tekst(t); }

// Ten characters or fewer are returned as they are. A longer text, such as the 13 characters of
// "123-456-78-90", goes through OczyscNip on a copy, so the caller's text is unchanged.
QString NipKarty(const QString& nip) {
    QString wynik = nip;
    if (wynik.size() > 10) OczyscNip(wynik);
    return wynik;
}

// The record's items from the boxes as the add and the save have made them ready; the currency goes into Waluta.
void RekordZPol(AppState& stan, const PolaKartyKlienta& p, Klient& k) {
    // Items that have no box are not touched. In a save `k` is the record read from the file, so
    // its number and account survive; in an add they are still empty.
    for (const PoleProste& pp : kPolaProste) k.pole(pp.pozycja) = Tekst(p.*pp.pole);
    k.SkrotKl = Tekst(p.txtSkrotK);
    k.NazwiskoKl = Tekst(p.txtNazwiskoK);
    k.ImieKl = Tekst(p.txtImieK);
    k.MiejscowoscKl = Tekst(p.txtMiejscK);
    k.UlicaKl = Tekst(p.txtUlicaK);
    k.NipKl = Tekst(p.txtNIPpesK);
    k.VatKl = Tekst(p.txtRodzajPlatnikaK);
    k.NrDomuKl = Tekst(p.txtNumerDomuK);
    k.UwagiKL = Tekst(p.txtUwagiK);
    k.OdbiorcaKl = Tekst(p.txtOdbiorca);
    k.KRAJ = Tekst(p.txtKraj);
    k.WalutaKL = Tekst(p.cmbWaluta);
    stan.klient.Waluta = p.cmbWaluta;
    // The second account is stored as "1" and the first as an empty text; PolaZRekordu reads it
    // back by comparing with "1".
    k.NrAktywnegoKontaKl = Tekst(p.Option2 ? QStringLiteral("1") : QString());
}

void PolaZRekordu(AppState& stan, const Klient& k, PolaKartyKlienta& p) {
    // Runs first because the country rule further down may overwrite two of the boxes filled here.
    for (const PoleProste& pp : kPolaProste) p.*pp.pole = k.pole(pp.pozycja).tekst();
    p.txtNazwiskoK = k.NazwiskoKl.tekst();
    p.txtImieK = k.ImieKl.tekst();
    p.txtMiejscK = k.MiejscowoscKl.tekst();
    p.txtUlicaK = k.UlicaKl.tekst();
    p.txtNumerDomuK = k.NrDomuKl.tekst();
    p.txtRodzajPlatnikaK = k.VatKl.tekst();
    p.txtUwagiK = k.UwagiKL.tekst();
    p.txtOdbiorca = k.OdbiorcaKl.tekst();
    p.txtKontoWnMA = k.NrKontaWnMa.tekst();
    p.txtSkrotK = k.SkrotKl.tekst().toUpper();
    // The hint keeps the abbreviation in its stored case, while the box above shows it in
    // capitals. An empty item leaves the hint as it was.
    if (!k.SkrotKl.pusty()) p.podpowiedzSkrotu = k.SkrotKl.tekst();
    p.txtNIPpesK = NipKarty(k.NipKl.tekst());
    QString kraj = k.KRAJ.tekst();
    // A record without a country is treated as Polish, in the box and in the shared state alike.
    if (kraj.isEmpty()) kraj = kPolska;
    stan.klient.KrajKlienta = kraj;
    p.txtKraj = kraj;
    // For Poland, in any case of letters, both codes become "PL" whatever the record holds.
    if (kraj.compare(kPolska, Qt::CaseInsensitive) == 0) p.txtKodKrajuSiedziby = p.txtKodKrajuNadaniaNIP = kPL;
    p.Option2 = k.NrAktywnegoKontaKl.tekst() == u"1";
    // Any text other than exactly "EUR", an empty one included, is shown as PLN. The box and the
    // shared state are set to the same value.
    stan.klient.Waluta = k.WalutaKL.tekst() == u"EUR" ? QStringLiteral("EUR") : QStringLiteral("PLN");
    p.cmbWaluta = stan.klient.Waluta;
}

// " Błąd " & number & " w  linii " & step: the card's load.
void BladLadowania(Dialogs& dialogs, const Blad& b, int krok) {
    PokazBlad(dialogs, b, krok, WzorBledu{.przedrostek = QStringLiteral(" Błąd "), .wLinii = QStringLiteral(" w  linii ")});
}
// "Błąd " titled number & " w linii " & step: the card's add and save.
void BladZapisu(Dialogs& dialogs, const Blad& b, int krok) {
    dialogs.Komunikat(QStringLiteral("Błąd ") + b.opis(), Przyciski::OK, Ikona::Wykrzyknik,
                      QString::number(b.numer()) + QStringLiteral(" w linii ") + QString::number(krok));
}

void BrakPlatnika(Dialogs& dialogs, const QString& tytul) {
    dialogs.Komunikat(QStringLiteral(" Ustal rodzaj płatnika VAT"), Przyciski::OK, Ikona::Krytyczna, tytul);
}

}  // namespace

// Raises the first letter and leaves the rest alone: "zakład ABC" gives "Zakład ABC". An empty
// text or a single character is returned unchanged.
QString WielkaLitera(const QString& tekst) {
    if (tekst.size() < 2) return tekst;
    return tekst.left(1).toUpper() + tekst.mid(1);
}

ZaladowanieKartyKlienta ZaladujKarteKlienta(AppState& stan, Dialogs& dialogs, const KluczKartyKlienta& klucz) {
    ZaladowanieKartyKlienta wynik;
    PolaKartyKlienta& p = wynik.pola;
    PrzyciskiKarty& b = wynik.przyciski;
    const int tryb = stan.tryby.TrybWyboru;
    // A blank card reads no file. It starts with Poland, its codes and the tax number from the
    // shared state. Mode 2 also shows the reminder about required boxes, and mode 4 offers the
    // button for the sale.
    if (tryb == 2 || tryb == 4) {
        b.cmdDopiszKlienta = true;
        b.cmdZmianyK = false;
        b.CmdDoSprzedazy = tryb == 4;
        if (tryb == 2)
            dialogs.Komunikat(QStringLiteral("Dopisując klienta wypełnij obowiązkowo wszystkie czerwone pola"),
                              Przyciski::OK, Ikona::Informacja, {});
        p.txtKraj = kPolska;
        p.txtKodKrajuSiedziby = p.txtKodKrajuNadaniaNIP = kPL;
        p.txtNIPpesK = stan.klient.NipKlienta;
        return wynik;
    }
    // Any mode other than 1, 2 or 4 returns the boxes and buttons with their default values.
    if (tryb != 1) return wynik;
    b.cmdDopiszKlienta = false;
    b.cmdZmianyK = true;
    p.LBNumer = QString::number(stan.klient.WybranyWiersz);
    // Goes into the error message: 1 while looking for the file, 2 while reading it, 3 while
    // filling the boxes. Keep it in step with the code when steps are moved.
    int krok = 1;
    try {
        const Sciezka plik = PlikKlientow(stan);
        if (!plik.istniejePlik()) {
            dialogs.Komunikat(QStringLiteral("Nie znaleziono zbioru Wybrać! OK Zalozyc"), Przyciski::OKAnuluj,
                              Ikona::Pytanie,
                              QStringLiteral("Usuwa rekord ! ") + stan.klient.NazwiskoKlienta + u' ' +
                                  stan.klient.ImieKlienta);
            // The error is built for its message and not thrown, so a missing file is reported in
            // the same form as a failed read.
            BladLadowania(dialogs, Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), plik.pelna()), krok);
            return wynik;
        }
        krok = 2;
        const OdczytKlientow odczyt = CzytajKlientow(plik);
        const auto n = static_cast<int>(odczyt.rekordy.size());
        // The position counts from 1 and must be checked before it is used as an index. The record
        // there is then compared with the key, because a position alone would show another
        // customer's data once the file has changed.
        if (klucz.pozycja < 1 || klucz.pozycja > n ||
            !TenSamKlient(odczyt.rekordy[static_cast<std::size_t>(klucz.pozycja - 1)], klucz)) {
            KomunikatBrakuKlienta(dialogs);
            return wynik;
        }
        krok = 3;
        PolaZRekordu(stan, odczyt.rekordy[static_cast<std::size_t>(klucz.pozycja - 1)], p);
        wynik.znaleziono = true;
    } catch (const Blad& blad) {
        BladLadowania(dialogs, blad, krok);
    }
    return wynik;
}

// Tidies the boxes, builds a new record from them and appends it. The boxes are changed in place,
// so after a failure the card shows the tidied texts and the user can try again. The mode is 2
// from the start and becomes 0 after success.
WynikZapisuKarty DopiszKlientaZKarty(AppState& stan, Dialogs& dialogs, PolaKartyKlienta& p, PrzyciskiKarty& b) {
    WynikZapisuKarty wynik;
    if (stan.tryby.TrybWyboru == 2) b.cmdZmianyK = false;
    stan.tryby.TrybWyboru = 2;
    // Stops before any box is changed.
    if (p.txtRodzajPlatnikaK.isEmpty()) {
        BrakPlatnika(dialogs, QStringLiteral("V=Faktura Vat, U=FVat dla Nie Vatowca z paragonem , R=Rolnik, M= "
                                             "Faktura Marża , N= NieVatowiec Rachunek uproszczony, S=SplitPayment"));
        return wynik;
    }
    Klient k;
    p.txtNazwiskoK = WielkaLitera(ZamienCudzyslowy(p.txtNazwiskoK.trimmed()));
    p.txtImieK = WielkaLitera(ZamienCudzyslowy(p.txtImieK.trimmed()));
    p.txtSkrotK = ZamienCudzyslowy(p.txtSkrotK.trimmed()).toUpper();
    // The default is taken after the capitals were applied and keeps the case of the name:
    // "Hurtownia" gives "Hurtowni". A shorter name is not padded here, unlike in the save.
    if (p.txtSkrotK.isEmpty()) p.txtSkrotK = p.txtNazwiskoK.left(8);
    p.txtKODK = p.txtKODK.trimmed();
    p.txtUlicaK = ZamienCudzyslowy(p.txtUlicaK.trimmed());
    p.txtNumerDomuK = p.txtNumerDomuK.trimmed();
    p.txtMiejscK = p.txtMiejscK.trimmed();
    // A place without its own entry takes the name of its post office; when both are empty the box
    // stays empty.
    if (p.txtMiejscK.isEmpty() && !p.txtPocztK.isEmpty()) p.txtMiejscK = p.txtPocztK;
    const QString platnik = p.txtRodzajPlatnikaK;
    p.txtRodzajPlatnikaK = platnik.toUpper();
    p.txtNIPpesK = NipKarty(p.txtNIPpesK);
    p.txtNipSEU = p.txtNipSEU.toUpper();
    // A VAT, receipt or split-payment customer is Polish; any other keeps the country typed.
    if (platnik == u"S" || platnik == u"V" || platnik == u"U") {
        p.txtKraj = kPolska;
        p.txtNipSEU.clear();
    } else if (p.txtKraj.isEmpty()) {
        p.txtKraj = kPolska;
    }
    p.txtUwagiK = ZamienCudzyslowy(p.txtUwagiK);
    p.txtOdbiorca = ZamienCudzyslowy(p.txtOdbiorca);
    RekordZPol(stan, p, k);
    // The country codes are left for the next save of the card to fill; the reserved items stay empty.
    k.KodKrajuSiedziby = k.KodKrajuNadaniaNIP = Item();
    try {
        wynik.pozycja = DopiszKlienta(PlikKlientow(stan), std::move(k));
    } catch (const ZbiorNiepelny& z) {
        // A customer file that breaks off gets its own message with the record where it ends. Both
        // failures return before the buttons and the mode are changed.
        KomunikatZbioruKlientowNiepelnego(dialogs, z.rekord);
        return wynik;
    } catch (const Blad& blad) {
        BladZapisu(dialogs, blad, 15);
        return wynik;
    }
    wynik.zapisano = true;
    // The position returned by the append is also the number from which the account shown on the
    // card is built.
    stan.klient.LicznikRekordow = wynik.pozycja;
    p.txtKontoWnMA = KontoWnMaKlienta(QString::number(wynik.pozycja));
    b.CmdDoSprzedazy = true;
    dialogs.Komunikat(QStringLiteral(" Klient dopisany do zbioru klientów na pozycji ") + QString::number(wynik.pozycja),
                      Przyciski::OK, Ikona::Informacja, QStringLiteral("Dopisanie klienta"));
    // Both buttons go off so that a second click cannot add the same customer again.
    b.cmdDopiszKlienta = b.cmdZmianyK = false;
    stan.tryby.TrybWyboru = 0;
    return wynik;
}

// Puts an older record in order, working on the record alone and not on the boxes.
void NaprawKlientaPrzedKarta(Klient& k) {
    const QString miejscowosc = k.MiejscowoscKl.tekst();
    // A street that merely repeats both the place and the post office is no street and is emptied.
    // If just one of them matches, it stays, since a street may share a name with the place.
    if (k.UlicaKl.tekst().compare(miejscowosc, Qt::CaseInsensitive) == 0 &&
        k.PocztaKl.tekst().compare(miejscowosc, Qt::CaseInsensitive) == 0)
        k.UlicaKl = Tekst(QString());
    // Assigned only when trimming changes something, so an item without outer spaces stays as it
    // was read.
    if (k.NrDomuKl.tekst() != k.NrDomuKl.tekst().trimmed()) k.NrDomuKl = Tekst(k.NrDomuKl.tekst().trimmed());
    const QString kraj = k.KRAJ.tekst();
    if (kraj == kPolska || kraj.isEmpty()) {
        if (kraj.isEmpty()) k.KRAJ = Tekst(kPolska);
        // A Polish customer keeps no number in this item; for any other country it is left alone.
        if (!k.NipSEU.pusty()) k.NipSEU = Tekst(QString());
    }
    // Padding before the cut gives exactly eight characters: "Nowa" becomes "Nowa" and four
    // spaces.
    if (k.SkrotKl.pusty()) k.SkrotKl = Tekst((k.NazwiskoKl.tekst() + QString(8, u' ')).left(8));
    // The one item decides for both: when it is empty, both codes become "PL", even if the other
    // held a text.
    if (k.KodKrajuNadaniaNIP.pusty()) k.KodKrajuSiedziby = k.KodKrajuNadaniaNIP = Tekst(kPL);
    const QString nip = k.NipKl.tekst();
    // Fewer than ten characters cannot be a full number: "12345" is emptied and the payer kind
    // becomes "U", as it does for an empty item. Exactly ten characters stay untouched, and more
    // are cleaned by NipKarty.
    if (nip.size() < 10) {
        if (!k.NipKl.pusty()) k.NipKl = Tekst(QString());
        k.VatKl = Tekst(QStringLiteral("U"));
    } else if (nip.size() > 10) {
        k.NipKl = Tekst(NipKarty(nip));
    }
}

namespace {
// Item 38, the customer's account, follows item 1 in every record of the file: true when it does already.
bool KontoKlientaZgodne(const Klient& k) {
    // Nearly every record has it already, which its bytes tell without building a text.
    const QByteArrayView numer = k.Nrkl.wartoscBajty(), konto = k.NrKontaWnMa.wartoscBajty();
    // For the number "57" the account "201-57" passes: 6 bytes are 2 + 4, the prefix fits and the
    // rest equals the number. The size test comes first, so the cut after four bytes stays within
    // the text.
    if (konto.size() == numer.size() + 4 && konto.startsWith("201-") && konto.sliced(4) == numer) return true;
    // Bytes that differ may still mean the same text, so the decoded texts have the last word.
    return k.NrKontaWnMa.tekst() == KontoWnMaKlienta(k.Nrkl.tekst());
}
// Writes only on a difference, so an account that already agrees keeps its stored form.
void KontoKlientaZNumeru(Klient& k) {
    if (!KontoKlientaZgodne(k)) k.NrKontaWnMa = Tekst(KontoWnMaKlienta(k.Nrkl.tekst()));
}
}  // namespace

// Meant for a record after the boxes were copied in: it fills an empty payer kind with "U" and
// derives the account from the record's own number.
void NaprawKlientaPoKarcie(Klient& k) {
    if (k.VatKl.pusty()) k.VatKl = Tekst(QStringLiteral("U"));
    KontoKlientaZNumeru(k);
}

// Replaces one record in the customer file. The payer checks come before the file is touched. Then
// the file is read under the lock into the parts before and after the customer, the boxes are
// tidied and copied into the record, and the three parts are written as one new file. A refused
// check or a customer not found leaves the list and the mode alone; an error thrown by the file
// work closes the list and sets the mode to 0.
WynikZapisuKarty ZapiszZmianyKlienta(AppState& stan, Dialogs& dialogs, PolaKartyKlienta& p, PrzyciskiKarty& b,
                                     const KluczKartyKlienta& klucz, const PunktPrzepisania& przedZamiana) {
    WynikZapisuKarty wynik;
    b.CmdDoSprzedazy = true;
    p.txtRodzajPlatnikaK = p.txtRodzajPlatnikaK.toUpper();
    if (p.txtRodzajPlatnikaK.size() > 2)
        dialogs.Komunikat(QStringLiteral(" Tylko jedna literka V,lub M , U , O , R , S"), Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral(" Popraw"));
    if (p.txtRodzajPlatnikaK.isEmpty() || p.txtRodzajPlatnikaK == u" ") {
        BrakPlatnika(dialogs, QStringLiteral("V=Faktura Vat, U= Faktura Vat dla nie vatowca z paragonem , R=Rolnik, "
                                             "M= Faktura Marża ,S =Vat podzielony, N = NieVatowiec Rachunek "
                                             "uproszczony, S = SplitPayment"));
        return wynik;
    }
    // The length is that of the text as typed, since NipKarty runs later.
    if (p.txtRodzajPlatnikaK == u"V" && p.txtNIPpesK.size() < 10) {
        dialogs.Komunikat(QStringLiteral(" Płatnik VAT"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Musisz wpisać Nip płatnika !"));
        return wynik;
    }
    // Shown in the title of the error message: 5 covers reading and preparing, 6 the writing.
    int krok = 5;
    try {
        const Sciezka plik = PlikKlientow(stan);
        // Every other record stays as read, but for its account: those before the customer and those after
        // it go in as read, the customer's record is written anew between them.
        // The file is held from its read to its rewrite: a change another workstation makes meanwhile waits.
        BlokadaZapisu blokada(plik);
        // The pass reads each record's number and account alone. The records before and after it go out as
        // pieces of the bytes read wherever those are the writer's lines and the account stands; any other
        // record, and the customer's, is read whole from where it starts.
        PrzegladRekordow<Klient> przeglad(blokada.czytaj(), {1, LiczbaPozycjiKlienta});
        const CzytnikPozycji& czytnik = *przeglad.czytnik();
        // Two parts are needed because the customer's new record is ready only after the whole
        // file has been read and the key confirmed.
        TrescWKawalkach przed, po;
        PisarzRekordow pisarzPrzed(przed), pisarzPo(po);
        std::optional<Klient> wybrany;
        while (przeglad.nastepny()) {
            const char* const start = czytnik.bajty().data() + przeglad.start();
            // Read whole and set aside without being written. From here on `wybrany` is set, which
            // sends the remaining records to the second part.
            if (przeglad.numer() == klucz.pozycja) {
                wybrany = RekordOd<Klient>(czytnik, przeglad.start());
                continue;
            }
            // For position 3 of 5, records 1 and 2 go to `przed` and 4 and 5 to `po`, so the order
            // of the file, and with it every customer's position, is kept.
            PisarzRekordow& pisarz = wybrany ? pisarzPo : pisarzPrzed;
            const Klient& numerIKonto = przeglad.rekord();
            // An empty result means that the record is not laid out as the writer would lay it
            // out. Both conditions must hold for its bytes to be passed on unchanged.
            if (const QByteArrayView bajty = RekordWFormiePisarza(start, numerIKonto.NrKontaWnMa.surowe(),
                                                                  LiczbaPozycjiKlienta, Ksztalt::PozycjaNaWiersz);
                !bajty.isEmpty() && KontoKlientaZgodne(numerIKonto)) {
                pisarz.bajty(bajty);
                continue;
            }
            // The pass holds just the number and the account, so the record is read again in full
            // before it is written; writing the partial one would lose the other items.
            Klient inny = RekordOd<Klient>(czytnik, przeglad.start());
            KontoKlientaZNumeru(inny);
            ZapiszRekord(pisarz, inny, Ksztalt::PozycjaNaWiersz);
        }
        // Nothing has been written yet. Going on would replace the file with one that lacks
        // everything from the break onwards.
        if (przeglad.rekordPrzerwania()) {
            KomunikatZbioruKlientowNiepelnego(dialogs, przeglad.rekordPrzerwania());
            return wynik;
        }
        // Either the file has fewer records than the position, or another customer now stands
        // there. Without the second test the boxes would overwrite that customer.
        if (!wybrany || !TenSamKlient(*wybrany, klucz)) {
            KomunikatBrakuKlienta(dialogs);
            return wynik;
        }
        // Both writers are finished before `przed` receives the customer's record and the later
        // pieces.
        pisarzPrzed.zakoncz();
        pisarzPo.zakoncz();
        Klient& k = *wybrany;
        KontoKlientaZNumeru(k);
        NaprawKlientaPrzedKarta(k);
        p.txtSkrotK = ZamienCudzyslowy(p.txtSkrotK).toUpper();
        p.txtNazwiskoK = WielkaLitera(ZamienCudzyslowy(p.txtNazwiskoK));
        p.txtImieK = WielkaLitera(ZamienCudzyslowy(p.txtImieK.trimmed()));
        // Padded with spaces to eight characters, as in NaprawKlientaPrzedKarta.
        if (p.txtSkrotK.isEmpty()) p.txtSkrotK = (p.txtNazwiskoK + QString(8, u' ')).left(8);
        p.txtUlicaK = p.txtUlicaK.trimmed();
        p.txtNumerDomuK = p.txtNumerDomuK.trimmed();
        p.txtNIPpesK = NipKarty(p.txtNIPpesK);
        p.txtMiejscK = p.txtMiejscK.trimmed();
        if (p.txtMiejscK.isEmpty() && !p.txtPocztK.isEmpty()) p.txtMiejscK = p.txtPocztK;
        p.txtUwagiK = ZamienCudzyslowy(p.txtUwagiK);
        if (p.txtKraj.isEmpty()) p.txtKraj = kPolska;
        stan.klient.KrajKlienta = p.txtKraj;
        // Comes after the tidying above, because it copies the boxes as they stand; items without
        // a box keep what was read from the file.
        RekordZPol(stan, p, k);
        // Must follow RekordZPol, which stores an empty box as a text item.
        if (p.txtlokK.isEmpty()) k.NrLokaluKl = Item();  // an empty box stores an empty item
        NaprawKlientaPoKarcie(k);
        krok = 6;
        // The order of these two lines is the order in the file: the customer directly after the
        // earlier records, then the later ones. The pieces are views that own no bytes, so keep
        // `po` and `przeglad` alive until przepisz has returned.
        ZapiszRekord(przed.wlasne(), k, Ksztalt::PozycjaNaWiersz);
        for (const QByteArrayView kawalek : po.kawalki()) przed.cudze(kawalek);
        blokada.przepisz(NazwaTymczasowaKlientow(PrzepisanieKlientow::Karta), przed, przedZamiana);
    } catch (const Blad& blad) {
        // A missing-file error that names the temporary file means that the new content could not
        // be set down, which is reported as blocked access. The same error for another file gets
        // the numbered message.
        if (blad.numer() == NumerBledu::BrakPliku && blad.plik().endsWith(NazwaTymczasowaKlientow(PrzepisanieKlientow::Karta)))
            dialogs.Komunikat(QStringLiteral("Zmiana nie zrealizowana !"), Przyciski::OK, Ikona::Krytyczna,
                              QStringLiteral(" Blokada dostepu do bazy Klientów ! "));
        else
            BladZapisu(dialogs, blad, krok);
        wynik.zamknijListe = true;
        stan.tryby.TrybWyboru = 0;
        return wynik;
    }
    wynik.zapisano = true;
    dialogs.Komunikat(QStringLiteral("Zmiany zostały wprowadzone"), Przyciski::OK, Ikona::Wykrzyknik, {});
    wynik.zamknijListe = true;
    stan.tryby.TrybWyboru = 0;
    return wynik;
}

// Passes on the boxes as they stand, without checking that they are filled and without changing
// the mode. Unlike KartaDoZamowienia it also trims the names and hands over the country.
void KartaDoFakturySprzedazy(AppState& stan, const PolaKartyKlienta& p) {
    stan.klient.NazwiskoKlienta = ZamienCudzyslowy(p.txtNazwiskoK.trimmed());
    stan.klient.ImieKlienta = ZamienCudzyslowy(p.txtImieK.trimmed());
    stan.klient.NipKlienta = p.txtNIPpesK;
    stan.klient.KrajKlienta = p.txtKraj;
}

// An empty surname stops the transfer before the shared state is changed, so false leaves the
// previous customer in place.
bool KartaDoZamowienia(AppState& stan, Dialogs& dialogs, const PolaKartyKlienta& p) {
    if (p.txtNazwiskoK.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Nie wypełnione wazne dane dla klienta "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Błąd kardynalny !!"));
        return false;
    }
    stan.klient.NazwiskoKlienta = ZamienCudzyslowy(p.txtNazwiskoK);
    stan.klient.ImieKlienta = ZamienCudzyslowy(p.txtImieK);
    stan.klient.NipKlienta = p.txtNIPpesK;
    stan.tryby.TrybWyboru = 0;
    return true;
}

// Mode 2 makes the next ZaladujKarteKlienta open a blank card for adding.
void KartaDoKlientow(AppState& stan) {
    stan.tryby.TrybWyboru = 2;
    stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
}

void SzukajAdresuKarty(AppState& stan, Dialogs& dialogs, PoleAdresu pole, PolaKartyKlienta& p) {
    const QString tekst = pole == PoleAdresu::Kod ? p.txtKODK : pole == PoleAdresu::Poczta ? p.txtPocztK : p.txtMiejscK;
    if (!PlikKodowPocztowych(KatalogFirmy(stan)).istniejePlik()) return;  // no register: nothing to say
    const std::optional<WpisKoduPocztowego> w = SzukajWKodachPocztowych(stan, pole, tekst);
    if (!w) {
        const QString tekstBraku = pole == PoleAdresu::Kod      ? QStringLiteral(" Takiego kodu nie ma jeszcze w zbiorze")
                                   : pole == PoleAdresu::Poczta ? QStringLiteral(" Takiej poczty w zbiorze")
                                                                : QStringLiteral(" Takiej miejscowści w zbiorze");
        dialogs.Komunikat(tekstBraku, Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Możesz dopisać stosując znaki śćż itp , przez Nowy adres do kodów"));
        return;
    }
    // The box searched by keeps its text if it is the code or the post office. The place is taken
    // from the register in every case, even when it was the key, and the street is left alone.
    // When nothing is found, the function has returned above and no box changes.
    if (pole != PoleAdresu::Kod) p.txtKODK = w->KodPocztowy.tekst();
    if (pole != PoleAdresu::Poczta) p.txtPocztK = w->Poczta.tekst();
    p.txtMiejscK = w->Miejscowosc.tekst();
    p.txtWOJK = w->Wojewodztwo.tekst();
    p.txtPowK = w->Powiat.tekst();
    p.txtGMINK = w->Gmina.tekst();
}

NowyAdres NowyAdresDoKodow(AppState& stan, Dialogs& dialogs, const PolaKartyKlienta& p) {
    WpisKoduPocztowego w;
    w.KodPocztowy = Tekst(p.txtKODK);
    w.Poczta = Tekst(p.txtPocztK);
    w.Miejscowosc = Tekst(p.txtMiejscK);
    w.Gmina = Tekst(p.txtGMINK);
    w.Wojewodztwo = Tekst(p.txtWOJK);
    w.Powiat = Tekst(p.txtPowK);
    w.Ulica = Tekst(p.txtUlicaK);
    // The register decides whether the entry is new. Two of its answers have a message here; any
    // other is passed to the caller without one.
    const NowyAdres wynik = DopiszAdresDoKodow(stan, w);
    if (wynik == NowyAdres::Istnieje)
        dialogs.Komunikat(QStringLiteral("Taki adres kodowy jusz istnieje w Bazie kodów"), Przyciski::OK,
                          Ikona::Informacja, QStringLiteral("Nie dopisuję"));
    else if (wynik == NowyAdres::Dopisano)
        dialogs.Komunikat(QStringLiteral("Dodano Adres do kodów pocztowych "), Przyciski::OK, Ikona::Informacja, {});
    return wynik;
}
