/*
 * Keeps customer deposits: opens the deposit window, saves a deposit, and books its payment,
 * settlement or return as a line in the day's takings. OtworzZaliczke finds the record by the
 * linked document's key or prepares a new one; ZapiszZaliczke must have stored it before the three
 * booking functions accept it. Those three build a ZmianaZadatku and share ZapiszRuch, which
 * changes the takings and the deposits file in one save. The window remembers its record by
 * position, number and key, and a change checks them again in the file. The history in the record
 * decides which entries are still allowed.
 */
#include "core/orders/zaliczka.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/otworz_dzien.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/pozycja_utargu.h"
#include "core/sales/utarg_faktury.h"

#include <functional>
#include <memory>
#include <optional>

namespace {
const QString kWzorKwoty = QStringLiteral("#########0.00");
const QString kWzorZapisu = QStringLiteral("#######0.00");
// Unlike the two patterns above, this one demands no digit before the point.
const QString kWzorCeny = QStringLiteral("#######.00");

// Relies on dates written day first with two digits: 15-03-2024 gives 03.
QString Miesiac(const QString& data) { return data.mid(3, 2); }

// A money box: a decimal comma or point, empty as 0; nothing when it is no amount.
std::optional<double> Kwota(const QString& tekst) {
    const std::optional<double> k = LiczbaRegionalna(tekst, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
    if (!k) return std::nullopt;
    return KwotaZaokraglona(*k);
}

// A box as a number, else the number the text starts with (0 when none).
float LiczbaZPola(const QString& tekst) {
    return static_cast<float>(LiczbaRegionalna(Item::Tekst(tekst.trimmed()), Niepoprawny::LiczbaNaPoczatku));
}

// Minus the deposit as the number's text; empty when the deposit is no amount.
QString MinusZadatek(const QString& kwota) {
    const std::optional<double> k = Kwota(kwota);
    return k ? TekstLiczby(-*k) : QString();
}

void Komunikat(Dialogs& d, const QString& tekst, Ikona ikona = Ikona::Informacja, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, ikona, tytul);
}

const WzorBledu& BladZadatkow() {
    static const WzorBledu wzor{QStringLiteral(" Błąd nr "), {}, WzorBledu::Dopisek::OpisIPlik, Ikona::Krytyczna, {}, {}};
    return wzor;
}

// Fills the boxes, then lets the history decide which buttons stay on. With no event in the
// history the function stops early and the buttons keep the values they had by then.
void PokazRekord(OknoZaliczki& o, const Zadatek& z, const AppState& stan) {
    o.lbNrZaliczki = z.NrZaliczki;
    o.txtDoDokumentu = z.DoDokumentu;
    o.txtDataWplaty = z.DataWplaty;
    o.txtNazwisko = z.Nazwisko;
    o.txtImie = z.Imie;
    o.txtAdres = z.Adres;
    o.txtNazwaTowaru = z.NazwaTowaru;
    o.txtKwotaZaliczki = z.KwotaZaliczki;
    o.txtCenaTowaru = z.CenaTowaru;
    o.txtDoZaplaty = z.DoZaplaty;
    o.txtDataDostawy = z.DataDostawy;
    o.txtUwaga = z.Uwaga;
    o.txtTelefonKl = z.Telefon;
    o.Option2 = false;
    if (const std::optional<RozliczenieZadatku> r = CzytajRozliczenie(z.Rozliczenie)) {
        o.txtDataRozliczenia = r->data;
        o.txtKwotaRozliczenia = r->kwota;
        o.txtStornoZaliczka = MinusZadatek(o.txtKwotaZaliczki);
    }
    if (o.txtDoDokumentu.startsWith(u"WZ")) o.cmdDoUtargu = false;
    const std::vector<ZdarzenieZadatku> zdarzenia = CzytajHistorie(z.Historia);
    if (zdarzenia.empty()) return;
    o.cmdZapiszZaliczke = false;
    o.LstHistoria = LinieHistoriiZadatku(zdarzenia);
    if (ZamknietyZadatek(zdarzenia)) {
        WybierzRozliczenie(o, stan);
        o.cmdDoUtargu = o.cmdStornoDoUtargu = o.CmdZwrotZadatku = o.Option1Widoczny = false;
        // Letter Z in last place means a return, though the same letter also opens a history as
        // the first save; the closed test before it rules that meaning out.
        if (zdarzenia.back().litera == u'Z') {
            o.lbZapisano = QStringLiteral("zwrocono");
        } else {
            o.Label15 = QStringLiteral("Dopłacono");
            o.lbZapisano = QStringLiteral("rozliczono");
            // Must come after WybierzRozliczenie, which switches the frame on.
            o.FrameRozliczenie = false;
        }
    } else if (WpisanyDoUtargu(zdarzenia)) {
        o.lbZapisano = QStringLiteral("Wpisany do Utargu");
        o.cmdDoUtargu = false;
    } else {
        o.lbZapisano = QStringLiteral("Zapisany");
    }
}

// The number is made from the count of records plus one and the month of the listing date, so two
// records give the third number. It is provisional: ZapiszZaliczke counts again when it saves.
void NowyZadatek(OknoZaliczki& o, const AppState& stan, std::size_t liczba, bool jestZbior) {
    const PrzekazanieZadatku& h = stan.zadatek;
    o.TrybZadatku = 0;
    o.zadatek = {};
    o.Option2 = false;
    o.lbNrZaliczki = NumerZadatku(static_cast<long long>(liczba) + 1, Miesiac(stan.data.DataListy));
    o.txtDoDokumentu = h.TytulZadatku;
    o.txtNazwisko = stan.klient.NazwiskoKlienta;
    o.txtImie = stan.klient.ImieKlienta;
    o.txtTelefonKl = stan.klient.TelefonKlienta;
    o.txtAdres = stan.klient.AdresKlienta;
    // jestZbior tells whether a deposits file was found. With one, the date handed over is used
    // and the goods text names the document; without one, the listing date is used and the text
    // also names the deposit.
    o.txtDataWplaty = jestZbior ? h.DataZadatku : stan.data.DataListy;
    o.txtNazwaTowaru = jestZbior ? QStringLiteral("Wg.") + h.TytulZadatku
                                 : QStringLiteral("Zadatek nr ") + o.lbNrZaliczki + QStringLiteral(" do ") + h.TytulZadatku;
    o.txtCenaTowaru = FormatujLiczbe(static_cast<double>(h.WartoscDokumentuZadatku), kWzorKwoty);
    o.txtKwotaZaliczki = FormatujLiczbe(static_cast<double>(h.KwotaZadatku), kWzorKwoty);
    const float reszta = LiczbaZPola(o.txtCenaTowaru) - LiczbaZPola(o.txtKwotaZaliczki);
    o.txtDoZaplaty = FormatujLiczbe(static_cast<double>(reszta), kWzorKwoty);
}

// The deposit the window shows, found again in the records read under the file's hold; nothing (and the
// message) when the file no longer holds it at its position.
// `r`, the record at the window's position (none when the file holds fewer), when it is still that deposit.
bool TenSamZadatek(const Zadatek* r, const ZadatekOkna& z, Dialogs& dialogs) {
    // The number and the document key must both agree. Position alone is not enough, because a
    // rewrite of the file can put another deposit in the same place.
    if (r && r->NrZaliczki.tekst() == z.numer && r->KluczDokumentu.tekst() == z.klucz) return true;
    Komunikat(dialogs,
              QStringLiteral("Zbiór zadatków zmienił się od otwarcia tego zadatku (np. zapisano ewidencję) - zamknij okno "
                             "i otwórz zadatek ponownie !"),
              Ikona::Krytyczna);
    return false;
}
Zadatek* ZadatekOknaWZbiorze(std::vector<Zadatek>& rekordy, const ZadatekOkna& z, Dialogs& dialogs) {
    // Positions count from 1, the vector from 0; a position outside the file becomes a null
    // pointer and ends in the same message. The pointer returned leads into rekordy, so it is
    // valid as long as that vector is not resized.
    Zadatek* r = z.pozycja >= 1 && static_cast<std::size_t>(z.pozycja) <= rekordy.size()
                     ? &rekordy[static_cast<std::size_t>(z.pozycja) - 1]
                     : nullptr;
    return TenSamZadatek(r, z, dialogs) ? r : nullptr;
}

// The records of the held deposits file, read whole: error 53 when it is missing, 62 naming it when cut.
std::vector<Zadatek> CzytajZbiorZadatkow(const BlokadaZapisu& b) {
    // Called for its error alone: reading the missing file throws and leaves the function.
    if (!b.istnieje()) CzytajPlik(b.plik());
    OdczytZadatkow odczyt = CzytajZadatki(b.czytaj());
    if (!odczyt.caly()) BladUrwanegoPliku(b.plik());
    return std::move(odczyt.rekordy);
}

// Gives true after the message, and callers return its negation, so the refusal and the false
// result fit in one statement.
bool OdmowKwoty(Dialogs& dialogs, const QString& pole) {
    Komunikat(dialogs, QStringLiteral("Wpisz kwotę w polu \"") + pole + QStringLiteral("\" !"), Ikona::Krytyczna);
    return true;
}

// Builds a sale of one piece at rate "0" whose gross price is the whole amount. A payment passes
// the amount itself and a reversal or return passes it with a minus, so 150 entered and later
// reversed adds up to 0 in the takings.
PozycjaUtargu LiniaZadatku(const QString& nr, const QString& nazwa, const QString& kwota, const QString& data,
                           const QString& dokument) {
    PozycjaUtargu l;
    const Item pusty = Item::Tekst({});
    l.NrTowaru = Item::Tekst(nr);
    l.Nazwa = Item::Tekst(nazwa);
    l.CenaNetto = pusty;
    l.StawkaVat = Item::Tekst(QStringLiteral("0"));
    l.Ilosc = Item::Tekst(QStringLiteral("1"));
    l.CenaBrutto = Item::Tekst(kwota);
    l.CenaNettoZakupu = pusty;
    l.DataZakupu = Item::Tekst(data);
    l.NrFakturyZakupu = Item::Tekst(QStringLiteral("Zadatek nr.") + dokument);
    l.Dostawca = pusty;
    l.Grupa = pusty;
    l.Rabat = pusty;
    l.JednostkaMiary = Item::Tekst(QStringLiteral("zł."));
    l.NrKatalogowy = pusty;
    l.CenaBruttoPierwotna = Item::Tekst(QStringLiteral("0"));
    return l;
}

enum class RuchZadatku { Wplata, Storno, Zwrot };

// One booking in two parts: the takings line, ready beforehand, and the change of the record, run
// once the deposits file is held and read.
struct ZmianaZadatku {
    PozycjaUtargu linia;
    // The record changed for the entry; false (and its message shown) when its history refuses the entry.
    std::function<bool(Zadatek&, std::vector<ZdarzenieZadatku>&, Dialogs&)> zmien;
};

// The takings line and the record's rewrite as one save; the day's file, when new, begins with its carry-over
// line, and the opening of the day does the rest of its work once the save stands.
bool ZapiszRuch(AppState& stan, Dialogs& dialogs, OknoZaliczki& o, const ZmianaZadatku& ruch,
                const ZapisWieluPlikow::PunktKroku& punkt) {
    // What follows relies on this test: the index is position minus 1, and the zmien functions use
    // amounts that were checked in mode 2 alone.
    if (o.TrybZadatku != 2 || o.zadatek.pozycja < 1) {
        Komunikat(dialogs, QStringLiteral(" Najpierw zapisz zadatek ! "), Ikona::Wykrzyknik);
        return false;
    }
    const QString katalog = KatalogFirmy(stan);
    int krok = 1;
    // Has to be asked before the save, since the save itself creates the day's file.
    const bool nowyDzien = !SciezkaUtargu(katalog, stan.data.DataListy).istniejePlik();
    try {
        {
            ZapisWieluPlikow zapis(katalog);
            zapis.ustawPunktKroku(punkt);
            const Sciezka plik = SciezkaZadatkow(katalog);
            // The records are found by an index of the file and only the window's one is split; the rest go out
            // as ZapiszZadatki writes them.
            const BlokadaZapisu& b = zapis.wez(plik, krok);
            if (!b.istnieje()) CzytajPlik(b.plik());  // error 53 naming it
            const QByteArray bajty = b.czytaj();
            const CzytnikPozycji czytnik(bajty);
            const StartyZadatkow starty = ZnajdzZadatki(czytnik);
            if (!starty.caly) BladUrwanegoPliku(b.plik());
            const std::size_t i = static_cast<std::size_t>(o.zadatek.pozycja) - 1;
            std::optional<Zadatek> z;
            if (i < starty.rekordow()) z = ZadatekOd(czytnik, starty, i);
            // Both refusals here leave before anything is handed to zapis for writing, so neither
            // file changes. Past the first one z is known to hold a record.
            if (!TenSamZadatek(z ? &*z : nullptr, o.zadatek, dialogs)) return false;
            std::vector<ZdarzenieZadatku> zdarzenia = CzytajHistorie(z->Historia);
            if (!ruch.zmien(*z, zdarzenia, dialogs)) return false;
            // The history is written from the vector, so zmien must add its event there; a change
            // it made to the Historia field would be overwritten.
            z->Historia = Item::Tekst(ZapiszHistorie(zdarzenia));
            // krok goes into the error message: 1 while the deposits are read, 2 for the takings,
            // 3 for writing the deposits back.
            krok = 2;
            DopiszDoUtarguDnia(zapis, stan, {ruch.linia}, krok);
            krok = 3;
            zapis.zapisz(plik, QString::fromUtf16(kTymczasowyZadatkow), ZadatkiZZamienionym(bajty, starty, i, *z));
            zapis.zatwierdz();
        }
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladZadatkow());
        return false;
    }
    // The day this save opened gets the rest of its opening (its stocktaking, when due).
    if (nowyDzien) OtworzDzien(stan);
    return true;
}

bool OdmowHistorii(Dialogs& dialogs, const QString& tekst) {
    Komunikat(dialogs, tekst, Ikona::Wykrzyknik);
    return false;
}
}  // namespace

// The leading figure marks the kind of event, not its place, so a deposit returned without booking
// shows 1 and then 3. The texts are padded to 22 characters to line up the dates; a lone first
// event has 20.
QStringList LinieHistoriiZadatku(const std::vector<ZdarzenieZadatku>& zdarzenia) {
    QStringList linie;
    for (std::size_t i = 0; i < zdarzenia.size(); ++i) {
        const ZdarzenieZadatku& z = zdarzenia[i];
        // The first event is told by its place, because its letter Z would otherwise read as a
        // return.
        if (i == 0)
            linie << (zdarzenia.size() == 1 ? QStringLiteral("1.Zadatek Zapisany  ") : QStringLiteral("1.Zadatek Zapisany    ")) + z.data;
        else if (z.litera == u'U')
            linie << QStringLiteral("2.Wpisany do Utargu   ") + z.data;
        else if (z.litera == u'Z')
            linie << QStringLiteral("3.Zadatek zwrócono    ") + z.data;
        else
            linie << QStringLiteral("3.Zadatek rozliczony  ") + z.data;
    }
    return linie;
}

OknoZaliczki OtworzZaliczke(AppState& stan) {
    OknoZaliczki o;
    PrzekazanieZadatku& h = stan.zadatek;
    o.klucz = h.NumerDokumentuPowiazanego;
    const int wskazana = h.PozycjaZadatku;
    h.PozycjaZadatku = 0;  // the register's choice serves one opening
    OdczytZadatkow odczyt;
    bool jestZbior = false;
    try {
        const Sciezka plik = SciezkaZadatkow(KatalogFirmy(stan));
        jestZbior = plik.istniejePlik();
        if (jestZbior) odczyt = CzytajZadatki(CzytajPlik(plik));
    } catch (const Blad&) {
        // An unreadable file is treated like a missing one and the window opens for a new deposit.
        // Saving reads the file again and reports an error that still stands.
        jestZbior = false;
    }
    const std::vector<Zadatek>& rekordy = odczyt.rekordy;
    int pozycja = 0;
    // The position chosen in the register counts only when the record there has the window's key.
    // Otherwise the loop below takes the first record with that key, and its test of pozycja ends
    // the search after a hit.
    if (wskazana >= 1 && static_cast<std::size_t>(wskazana) <= rekordy.size() &&
        rekordy[static_cast<std::size_t>(wskazana) - 1].KluczDokumentu.tekst() == o.klucz)
        pozycja = wskazana;
    for (std::size_t i = 0; pozycja == 0 && i < rekordy.size(); ++i)
        if (rekordy[i].KluczDokumentu.tekst() == o.klucz) pozycja = static_cast<int>(i) + 1;
    if (pozycja > 0) {
        const Zadatek& z = rekordy[static_cast<std::size_t>(pozycja) - 1];
        o.TrybZadatku = 2;
        o.zadatek = {pozycja, z.NrZaliczki.tekst(), z.KluczDokumentu.tekst()};
        PokazRekord(o, z, stan);
    } else {
        NowyZadatek(o, stan, rekordy.size(), jestZbior);
    }
    h.TrybZadatku = static_cast<qint16>(o.TrybZadatku);
    return o;
}

QDate DataKalendarzaZaliczki(const AppState& stan) {
    QString data = stan.data.DataListy;
    return QDate::fromString(OdwrocDate(data), QStringLiteral("dd-MM-yyyy"));
}

// Proposes a settlement for the listing day: the remainder as the amount paid and the deposit with
// a minus as its reversal. The boxes are overwritten, whatever they held.
void WybierzRozliczenie(OknoZaliczki& o, const AppState& stan) {
    o.Option2 = true;
    o.FrameRozliczenie = true;
    o.txtDataRozliczenia = stan.data.DataListy;
    o.txtKwotaRozliczenia = o.txtDoZaplaty;
    o.txtStornoZaliczka = MinusZadatek(o.txtKwotaZaliczki);
}

// Same difference as in DoZaplatyPoZmianie, but with two decimals; that one gives the plain
// number, so 350.00 here is 350 there.
QString DoZaplatyPrzyKlawiszu(const OknoZaliczki& o) {
    const float reszta = LiczbaZPola(o.txtCenaTowaru) - LiczbaZPola(o.txtKwotaZaliczki);
    return FormatujLiczbe(static_cast<double>(reszta), kWzorZapisu);
}

QString DoZaplatyPoZmianie(const OknoZaliczki& o) {
    return TekstLiczbyPojedynczej(LiczbaZPola(o.txtCenaTowaru) - LiczbaZPola(o.txtKwotaZaliczki));
}

bool ZapiszZaliczke(AppState& stan, Dialogs& dialogs, OknoZaliczki& o) {
    if (o.txtDataDostawy.isEmpty()) {
        Komunikat(dialogs, QStringLiteral(" Okrsśl przybliżony termin realizacji zamówienia !"));
        return false;
    }
    if (o.txtTelefonKl.isEmpty()) {
        Komunikat(dialogs, QStringLiteral("Telefon Klienta napewno sie przyda !"), Ikona::Krytyczna);
        return false;
    }
    // All three amounts are read before the folder or file is touched, so a bad box leaves no
    // trace on disk.
    const std::optional<double> cena = Kwota(o.txtCenaTowaru), kwota = Kwota(o.txtKwotaZaliczki),
                                reszta = Kwota(o.txtDoZaplaty);
    if (!cena) return !OdmowKwoty(dialogs, QStringLiteral("5. Ustalona cena towaru"));
    if (!kwota) return !OdmowKwoty(dialogs, QStringLiteral("6. Kwota zadatku"));
    if (!reszta) return !OdmowKwoty(dialogs, QStringLiteral("8. Do doplaty"));

    const QString katalog = KatalogFirmy(stan);
    Zadatek z;
    z.DataWplaty = Item::Tekst(o.txtDataWplaty);
    z.Nazwisko = Item::Tekst(o.txtNazwisko);
    z.Adres = Item::Tekst(o.txtAdres);
    z.NazwaTowaru = Item::Tekst(o.txtNazwaTowaru);
    z.DataDostawy = Item::Tekst(o.txtDataDostawy);
    z.Uwaga = Item::Tekst(o.txtUwaga);
    z.Imie = Item::Tekst(o.txtImie);
    z.DoDokumentu = Item::Tekst(o.txtDoDokumentu);
    z.Telefon = Item::Tekst(o.txtTelefonKl);
    try {
        // A window without a saved record appends one; a window with a position replaces the
        // record where it stands. After the append, the mode and position set below lead the next
        // save to the other branch.
        if (o.TrybZadatku != 2 || o.zadatek.pozycja < 1) {
            if (!FolderZadatkow(katalog).istniejeFolder()) {
                Komunikat(dialogs, QStringLiteral("Pierwszy zadatek - zakładam katalog zadatku"), Ikona::Brak);
                ZnajdzFolderTworzac(katalog, u"zaliczki");
            }
            const Sciezka plik = SciezkaZadatkow(katalog);
            // The file is held from counting to appending, so two saves cannot take the same
            // number. A missing file counts as empty, and a cut one is refused because its record
            // count could not be relied on.
            BlokadaZapisu b(plik);
            const OdczytZadatkow odczyt = CzytajZadatki(b.istnieje() ? b.czytaj() : QByteArray());
            if (!odczyt.caly()) BladUrwanegoPliku(plik);
            const int pozycja = static_cast<int>(odczyt.rekordy.size()) + 1;
            z.NrZaliczki = Item::Tekst(NumerZadatku(pozycja, Miesiac(stan.data.DataListy)));
            z.KwotaZaliczki = Item::Tekst(o.txtKwotaZaliczki);
            z.CenaTowaru = Item::Tekst(o.txtCenaTowaru);
            z.DoZaplaty = Item::Tekst(o.txtDoZaplaty);
            // One letter and a ten-character date, 11 in all; the mid(11) in the other branch
            // relies on this length.
            z.Historia = Item::Tekst(QStringLiteral("Z") + o.txtDataWplaty);
            z.KluczDokumentu = Item::Tekst(o.klucz);
            z.Rozliczenie = Item::Tekst(QString::fromUtf16(kNieRozliczono));
            b.dopisz(ZapiszZadatek(z));
            o.zadatek = {pozycja, z.NrZaliczki.tekst(), z.KluczDokumentu.tekst()};
        } else {
            const Sciezka plik = SciezkaZadatkow(katalog);
            BlokadaZapisu b(plik);
            std::vector<Zadatek> rekordy = CzytajZbiorZadatkow(b);
            Zadatek* r = ZadatekOknaWZbiorze(rekordy, o.zadatek, dialogs);
            if (!r) return false;
            // Made anew from the position and the month of payment, so a changed payment date can
            // change the number. The window's copy is updated after the write, or the next check
            // against the file would fail.
            z.NrZaliczki = Item::Tekst(NumerZadatku(o.zadatek.pozycja, Miesiac(o.txtDataWplaty)));
            z.KwotaZaliczki = Item::Tekst(FormatujLiczbe(*kwota, kWzorZapisu));
            z.CenaTowaru = Item::Tekst(FormatujLiczbe(*cena, kWzorCeny));
            z.DoZaplaty = Item::Tekst(FormatujLiczbe(*reszta, kWzorZapisu));
            // The later events and the settlement stay: a booked deposit is never booked again.
            z.Historia = Item::Tekst(QStringLiteral("Z") + o.txtDataWplaty + r->Historia.tekst().mid(11));
            z.KluczDokumentu = r->KluczDokumentu;
            z.Rozliczenie = r->Rozliczenie;
            *r = z;
            b.przepisz(QString::fromUtf16(kTymczasowyZadatkow), ZapiszZadatki(rekordy));
            o.zadatek.numer = z.NrZaliczki.tekst();
        }
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 0, BladZadatkow());
        return false;
    }
    o.TrybZadatku = 2;
    stan.zadatek.TrybZadatku = 2;
    o.lbNrZaliczki = z.NrZaliczki;
    o.LstHistoria = LinieHistoriiZadatku(CzytajHistorie(z.Historia));
    o.lbZapisano = QStringLiteral("zapisano");
    o.Option2 = false;
    Komunikat(dialogs, QStringLiteral(" Zapisano zadatek "), Ikona::Informacja, QStringLiteral("Wpis do zbioru zadatków"));
    o.cmdZapiszZaliczke = true;
    o.lbZapisanoWidoczny = true;
    return true;
}

bool WpiszZadatekDoUtargu(AppState& stan, Dialogs& dialogs, OknoZaliczki& o, const ZapisWieluPlikow::PunktKroku& punkt) {
    const std::optional<double> kwota = Kwota(o.txtKwotaZaliczki);
    // The amount is checked in mode 2 alone, so that an unsaved deposit goes on to ZapiszRuch and
    // gets its message to save first. That is also why the line built below allows for a missing
    // amount.
    if (o.TrybZadatku == 2 && (!kwota || GroszeKwoty(*kwota) <= 0))
        return !OdmowKwoty(dialogs, QStringLiteral("6. Kwota zadatku"));
    const QString data = stan.data.DataListy;
    ZmianaZadatku ruch;
    ruch.linia = LiniaZadatku(QStringLiteral("Zal") + o.lbNrZaliczki.trimmed(),
                              o.txtNazwisko + u' ' + o.txtImie + u' ' + o.txtNazwaTowaru,
                              kwota ? FormatujLiczbe(*kwota, u"0.00") : QString(), o.txtDataWplaty, o.txtDoDokumentu);
    // Captures by reference and runs inside ZapiszRuch, while these locals still exist. A deposit
    // already booked or closed is refused on the history in the file, not on what the window
    // shows.
    ruch.zmien = [&](Zadatek& z, std::vector<ZdarzenieZadatku>& zd, Dialogs& d) {
        if (WpisanyDoUtargu(zd) || ZamknietyZadatek(zd)) return OdmowHistorii(d, QStringLiteral(" Zadatek już wpisano do utargu ! "));
        z.DataWplaty = Item::Tekst(data);
        zd.push_back({u'U', data});
        z.Rozliczenie = Item::Tekst(QString::fromUtf16(kNieRozliczono));
        return true;
    };
    if (!ZapiszRuch(stan, dialogs, o, ruch, punkt)) return false;
    // Here the window changes after the save has succeeded, so a refusal or error leaves its boxes
    // and buttons as they were.
    o.txtDataWplaty = data;
    o.LstHistoria << QStringLiteral("2.Wpisany do Utargu   ") + data;
    o.lbZapisano = QStringLiteral("Wpisany do Utargu");
    o.Option2 = false;
    o.cmdDoUtargu = o.cmdZapiszZaliczke = false;
    Komunikat(dialogs, QStringLiteral(" wpisano zaliczke do utargu "));
    return true;
}

bool WpiszStornoZadatku(AppState& stan, Dialogs& dialogs, OknoZaliczki& o, const ZapisWieluPlikow::PunktKroku& punkt) {
    o.lbZapisano = QStringLiteral("Rozliczono");
    const std::optional<double> cena = Kwota(o.txtCenaTowaru), kwota = Kwota(o.txtKwotaZaliczki),
                                reszta = Kwota(o.txtDoZaplaty);
    if (o.TrybZadatku == 2) {
        if (!kwota || GroszeKwoty(*kwota) <= 0) return !OdmowKwoty(dialogs, QStringLiteral("6. Kwota zadatku"));
        if (!cena) return !OdmowKwoty(dialogs, QStringLiteral("5. Ustalona cena towaru"));
        if (!reszta) return !OdmowKwoty(dialogs, QStringLiteral("8. Do doplaty"));
    }
    const QString data = stan.data.DataListy;
    ZmianaZadatku ruch;
    ruch.linia = LiniaZadatku(QStringLiteral("Zal") + o.lbNrZaliczki.trimmed(),
                              o.txtNazwisko + u' ' + o.txtImie + QStringLiteral(" na ") + o.txtNazwaTowaru + o.txtDoDokumentu,
                              MinusZadatek(o.txtKwotaZaliczki), o.txtDataWplaty, o.lbNrZaliczki);
    ruch.zmien = [&](Zadatek& z, std::vector<ZdarzenieZadatku>& zd, Dialogs& d) {
        if (ZamknietyZadatek(zd)) return OdmowHistorii(d, QStringLiteral(" Zadatek jest już rozliczony lub zwrócony ! "));
        // Dereferencing relies on two earlier checks: mode 2 had all three amounts tested above,
        // and ZapiszRuch turns away other modes before calling this.
        z.KwotaZaliczki = Item::Tekst(FormatujLiczbe(*kwota, kWzorZapisu));
        z.CenaTowaru = Item::Tekst(FormatujLiczbe(*cena, kWzorCeny));
        const QString doZaplaty = FormatujLiczbe(*reszta, kWzorZapisu);
        z.DoZaplaty = Item::Tekst(doZaplaty);
        zd.push_back({u'R', data});
        // The settlement is stored when the amount box equals the remainder in the saved pattern,
        // character by character, and the date has ten characters; otherwise the record keeps the
        // settlement text it had.
        if (o.txtKwotaRozliczenia == doZaplaty && o.txtDataRozliczenia.size() == 10)
            z.Rozliczenie = Item::Tekst(ZapiszRozliczenie({o.txtDataRozliczenia, u'K', o.txtKwotaRozliczenia}));
        z.Uwaga = Item::Tekst(o.txtUwaga);
        return true;
    };
    if (!ZapiszRuch(stan, dialogs, o, ruch, punkt)) return false;
    o.LstHistoria << QStringLiteral("3.Zadatek rozliczony  ") + data;
    o.lbZapisano = QStringLiteral("Rozliczony");
    o.Label15 = QStringLiteral("Dopłacono");
    o.cmdStornoDoUtargu = o.CmdZwrotZadatku = false;
    Komunikat(dialogs, QStringLiteral("Dopisane !"));
    return true;
}

bool ZwrocZadatek(AppState& stan, Dialogs& dialogs, OknoZaliczki& o, const ZapisWieluPlikow::PunktKroku& punkt) {
    const std::optional<double> kwota = Kwota(o.txtKwotaZaliczki);
    if (o.TrybZadatku == 2 && (!kwota || GroszeKwoty(*kwota) <= 0))
        return !OdmowKwoty(dialogs, QStringLiteral("6. Kwota zadatku"));
    const QString data = stan.data.DataListy;
    ZmianaZadatku ruch;
    ruch.linia = LiniaZadatku(QStringLiteral("Zal"), o.txtNazwisko + o.txtNazwaTowaru + QStringLiteral("Zwrot zadatku"),
                              MinusZadatek(o.txtKwotaZaliczki), o.txtDataWplaty, o.lbNrZaliczki);
    // Taken from the boxes now, since WybierzRozliczenie refills them after the save.
    const QString rozliczenie = ZapiszRozliczenie({o.txtDataRozliczenia, u'Z', o.txtKwotaRozliczenia});
    ruch.zmien = [&](Zadatek& z, std::vector<ZdarzenieZadatku>& zd, Dialogs& d) {
        if (ZamknietyZadatek(zd)) return OdmowHistorii(d, QStringLiteral(" Zadatek jest już rozliczony lub zwrócony ! "));
        zd.push_back({u'Z', data});
        z.Rozliczenie = Item::Tekst(rozliczenie);
        return true;
    };
    if (!ZapiszRuch(stan, dialogs, o, ruch, punkt)) return false;
    o.LstHistoria << QStringLiteral("3.Zwrocony z Utargu   ") + data;
    o.lbZapisano = QStringLiteral("Zadatek zwrócony ");
    o.cmdDoUtargu = o.CmdZwrotZadatku = false;
    WybierzRozliczenie(o, stan);
    // Clears the box in the window; the record keeps its remark, which zmien does not touch.
    o.txtUwaga.clear();
    Komunikat(dialogs, QStringLiteral(" wpisano zaliczke do utargu "));
    return true;
}
