/*
 * Keeps an insurance policy's form as named texts and tick states in StanPolisy and moves it to
 * and from a file of policy records. Static tables tie box names to item positions, and loading
 * and saving both work through them. OtworzPolisy starts the state, WczytajPolise fills it and
 * notes which policy was read, and ZapiszPolise uses that note to choose between appending a
 * record and rewriting the file. UstawTekstPolisy is the setter in which a changed postal code
 * brings its town and some changed dates aim the calendar. The remaining functions derive end
 * dates, instalments and sums from the same state.
 */
#include "core/office/okno_polisy.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/kodowanie.h"
#include "core/common/kody_pocztowe.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/plik_danych.h"
#include "core/ports/dialogs.h"
#include "core/records/polisa.h"

#include <QDir>
#include <cmath>

namespace {

using namespace PozycjaPolisy;

// Columns: box name, item position in the record, placeholder, opening text where it differs from
// the placeholder (nullptr: the same), and whether the text is taken literally. In a row with
// false, the placeholder stands for an empty item, both when loading and when saving. The
// placeholders are also compared by value in SprawdzNowaPolise, so a text changed here has to be
// changed there too.
constexpr PoleTekstowePolisy kPolaTekstowe[] = {
    {"cmbFirma", 105, "Firma ubezpieczeniowa", nullptr, true},
    {"txtNumerPolisy", 42, "Numer polisy", nullptr, true},
    {"txtDataRozpoczecia", 71, "", nullptr, true},
    {"txtDataZakonczenia", 72, "", nullptr, true},
    {"txtKwotaSkladki", 74, "0", "", true},
    {"txtNazwiskoU", 2, "Nazwisko", nullptr, true},
    {"txtImieU", 3, "Imie", nullptr, false},
    {"txtPeselU", 4, "PESEL/REGON", nullptr, false},
    {"txtDowodU", 5, "Nr Dow/paszportu", nullptr, false},
    {"txtKodU", 6, "Kod", nullptr, false},
    {"txtMiejscowoscU", 7, "Miejscowość", nullptr, false},
    {"txtUlicaU", 8, "Ulica", nullptr, false},
    {"txtNrDomuU", 9, "NDomu", nullptr, false},
    {"txtLokalU", 10, "Lokal", nullptr, false},
    {"txtNrPrawaJazdyU", 11, "Nr prawa jazdy", nullptr, false},
    {"txtDataUzyskaniaU", 12, "Data uzyskania", nullptr, false},
    {"txtKategoriaU", 13, "Kategoria", nullptr, false},
    {"txtIdentyfikatorU", 14, "Identyfikator", nullptr, false},
    {"txtTelefonPracaU", 15, "Telefon praca", nullptr, false},
    {"txtTelKOMU", 16, "TelefonKomórka", nullptr, false},
    {"txtemailU", 17, "email", nullptr, false},
    {"cmbPrzedmiotUBezpieczenia", 18, "Inne", nullptr, true},
    {"txtOpisPU", 19, "Opis przedmiotu ubezpieczenia 1", nullptr, false},
    {"txtWartosc1PU", 20, "Wartość PU1", nullptr, false},
    {"txtOpisPU2", 21, "Opis przedmiotu ubezpieczenia 2", nullptr, false},
    {"txtWartoscPU2", 22, "Wartość PU2", nullptr, false},
    {"txtNrRejestracyjny", 23, "Nr rejestracyjny", nullptr, false},
    {"txtNrSilnika", 24, "Nr silnika", "Nr nadwozia(podwozia)", false},
    {"txtNrVIN", 25, "Nr identyfikacyjny/VIN", nullptr, false},
    {"txtRodzaj", 26, "Rodzaj", nullptr, false},
    {"txtMarka", 27, "Marka", nullptr, false},
    {"txtModel", 28, "Typ i model", nullptr, false},
    {"txtROKPr", 29, "Rok produkcji", nullptr, false},
    {"txtLadownosc", 30, "Ładowność", nullptr, false},
    {"txtPojemnoscSilnika", 31, "Pojemność silnika", nullptr, false},
    {"txtKolor", 32, "Kolor", nullptr, false},
    {"txtNazwiskoW", 33, "Nazwisko", nullptr, false},
    {"txtImieW", 34, "Imie", nullptr, false},
    {"txtPeselW", 35, "PESEL/REGON", nullptr, false},
    {"txtDowodW", 36, "Nr Dow/paszportu", nullptr, false},
    {"txtKodW", 37, "Kod", nullptr, false},
    {"txtMiejscowoscW", 38, "Miejscowość", nullptr, false},
    {"txtUlicaW", 39, "Ulica", nullptr, false},
    {"txtNrDomuW", 40, "NDomu", nullptr, false},
    {"txtLokalW", 41, "Lokal", nullptr, false},
    {"txtUmowaNR", 51, "Umowa nr:", nullptr, false},
    {"txtAneksNr", 52, "Aneks", nullptr, false},
    {"txtPoprzedniaFirma", 55, "Poprzednia firma", "Poprzednia firma ", false},
    {"txtWysokoscZnizkiP", 56, "Wysokość zniżki", nullptr, false},
    {"txtFranszyzaKwota", 67, "Kwota", nullptr, false},
    {"txtUdzialWlKwota", 69, "Kwota/%", "kwota/%", false},
    {"txtZnizka", 73, "", nullptr, true},
    {"txtIloscRat", 77, "", nullptr, true},
    {"txtData1Raty", 79, "data", nullptr, false},
    {"txtKwota1Raty", 80, "kwota", nullptr, false},
    {"txtData2Raty", 82, "data", nullptr, false},
    {"txtKwota2Raty", 83, "kwota", nullptr, false},
    {"txtData3Raty", 85, "data", nullptr, false},
    {"txtKwota3Raty", 86, "kwota", nullptr, false},
    {"txtData4Raty", 88, "data", nullptr, false},
    {"txtKwota4Raty", 89, "kwota", nullptr, false},
    {"txtUwagiU", 108, "Uwagi", nullptr, false},
    {"txtIloscLatSkladkowych", 109, "", nullptr, true},
    {"txtOdsetki", 114, "", nullptr, true},
};

// Columns: box name, item position, highest state accepted on loading, caption. Position 0 marks a
// box with no item in the record: PolisaZOkna does not store it, the load order does not list it
// and NowyKlientPolisy leaves its state alone.
constexpr PoleWyboruPolisy kZnaczniki[] = {
    {"chkNowaOC", 43, 2, "OC"},
    {"chkNowaAC", 44, 2, "AC/KR"},
    {"chkNowaNNW", 45, 2, "NNW"},
    {"chkWznowienieOC", 47, 2, "OC"},
    {"chkWznowienieAC", 48, 2, "AC/KR"},
    {"ChkWznowienieNNW", 49, 2, "NNW"},
    {"chkPakiet", 50, 2, "Pakiet"},
    {"chkGSU", 57, 2, "GSU"},
    {"chkOdstapenie", 58, 2, "Odstapienie od zmniejszenia sumy ubezpieczenia po wypłacie odszk."},
    {"chkZniesienie", 59, 2, "Zniesienie udziału własnego"},
    {"chkJazdyWyscigowe", 60, 2, "Jazdy wyścigowe"},
    {"chkRekwizyt", 61, 2, "Rekwizyt"},
    {"chkJazdyProbne", 62, 2, "Jazdy próbne, wynajem"},
    {"chkRozszerzenie", 63, 2, "Rozszerzenie terytorialne"},
    {"chkLeasing", 64, 2, "Leasing"},
    {"chkWarunkiS", 65, 2, "Warunki szczególne"},
    {"chkFranszyza", 66, 2, "Franszyza redukcyjna(kwota)"},
    {"chkUdzialWlasny", 68, 2, "Udział własny w KR"},
    {"chkBezUszkodzen", 70, 2, "Pojazd bez uszkodzeń"},
    {"chkUszkodzenia", 0, 2, "Uszkodzenia(wg.wniosku.)"},
    {"chkJednorazowo", 75, 2, "jednorazowo"},
    {"chkWRatach", 76, 2, "w ratach"},
    {"chkRata1", 78, 1, "1."},
    {"chkRata2", 81, 1, "2."},
    {"chkRata3", 84, 1, "3."},
    {"chkRata4", 87, 1, "4."},
    {"chkPUSprzedany", 110, 2, "Przedmiot ubezpieczenia sprzedany"},
};

// The order a load fills the window in: a block's postal code before its town, so that the stored town stays.
constexpr int kKolejnoscWczytania[] = {
    18, 42, 71, 72, 74, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22,
    23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 74, 73, 114, 43, 44, 45,
    47, 48, 49, 50, 51, 52, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 75, 76, 77,
    78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 105, 108, 109, 110,
};

// Pairs of a box and the box that follows it. The chain has gaps: no pair starts at txtWartosc1PU,
// txtWartoscPU2, txtKolor or txtNrDomuW, so a search by the first name must cope with finding
// nothing.
constexpr KrokWprowadzaniaPolisy kKolejnosc[] = {
    {"cmbFirma", "txtNazwiskoU", false},
    {"txtNazwiskoU", "txtImieU", true},
    {"txtImieU", "txtPeselU", true},
    {"txtPeselU", "txtDowodU", true},
    {"txtDowodU", "txtKodU", true},
    {"txtKodU", "txtMiejscowoscU", true},
    {"txtMiejscowoscU", "txtUlicaU", true},
    {"txtUlicaU", "txtNrDomuU", true},
    {"txtNrDomuU", "txtLokalU", false},
    {"txtLokalU", "txtNrPrawaJazdyU", true},
    {"txtNrPrawaJazdyU", "txtDataUzyskaniaU", true},
    {"txtDataUzyskaniaU", "txtKategoriaU", true},
    {"txtKategoriaU", "txtIdentyfikatorU", true},
    {"txtIdentyfikatorU", "txtTelefonPracaU", true},
    {"txtTelefonPracaU", "txtTelKOMU", true},
    {"txtTelKOMU", "txtemailU", true},
    {"txtemailU", "cmbPrzedmiotUBezpieczenia", true},
    {"cmbPrzedmiotUBezpieczenia", "txtOpisPU", false},
    {"txtOpisPU", "txtWartosc1PU", true},
    {"txtOpisPU2", "txtWartoscPU2", true},
    {"txtNrRejestracyjny", "txtNrSilnika", true},
    {"txtNrSilnika", "txtNrVIN", true},
    {"txtNrVIN", "txtRodzaj", true},
    {"txtRodzaj", "txtMarka", true},
    {"txtMarka", "txtModel", true},
    {"txtModel", "txtROKPr", true},
    {"txtROKPr", "txtLadownosc", true},
    {"txtLadownosc", "txtPojemnoscSilnika", true},
    {"txtPojemnoscSilnika", "txtKolor", true},
    {"txtNazwiskoW", "txtImieW", true},
    {"txtImieW", "txtPeselW", true},
    {"txtPeselW", "txtDowodW", true},
    {"txtDowodW", "txtKodW", false},
    {"txtKodW", "txtMiejscowoscW", true},
    {"txtMiejscowoscW", "txtUlicaW", true},
    {"txtUlicaW", "txtNrDomuW", true},
    {"txtZnizka", "txtIloscLatSkladkowych", true},
    {"txtIloscLatSkladkowych", "", true},
};

// One row an instalment, counted from 0; the columns are the tick box, the date box and the amount
// box. Code below addresses them as [k][0], [k][1] and [k][2], so the column order is fixed.
const char* const kRaty[4][3] = {{"chkRata1", "txtData1Raty", "txtKwota1Raty"},
                                 {"chkRata2", "txtData2Raty", "txtKwota2Raty"},
                                 {"chkRata3", "txtData3Raty", "txtKwota3Raty"},
                                 {"chkRata4", "txtData4Raty", "txtKwota4Raty"}};

// The tables and messages are UTF-8 literals with Polish letters, so they are decoded as UTF-8
// before being compared with or put into the state.
QString Nazwa(const char* n) { return QString::fromUtf8(n); }

// The message of a failed read or write, in the window's error box.
WzorBledu BladPolis() {
    WzorBledu w;
    w.przedrostek = QStringLiteral("Błąd ");
    w.dopisek = WzorBledu::Dopisek::OpisIPlik;
    w.ikona = Ikona::Wykrzyknik;
    return w;
}

// Null when no check box is stored at the position. WczytajZRekordu asks PoleOPozycji first and
// this second, and skips a position neither of them knows.
const PoleWyboruPolisy* ZnacznikOPozycji(int pozycja) {
    for (const auto& z : kZnaczniki)
        if (z.pozycja == pozycja) return &z;
    return nullptr;
}
const PoleTekstowePolisy* PoleOPozycji(int pozycja) {
    for (const auto& p : kPolaTekstowe)
        if (p.pozycja == pozycja) return &p;
    return nullptr;
}

// A check box's state as stored; a value it cannot take leaves it unticked.
int StanZPozycji(const Item& pozycja, int najwyzszy) {
    // The number is read from the start of the trimmed text, so an item stored as text works like
    // a numeric one.
    const double v = LiczbaNaPoczatku(pozycja.tekst().trimmed(), Przecinek::KonczyLiczbe);
    // Refuses fractions, negatives and states above the box's limit: a stored 2 is kept for
    // chkPakiet (limit 2) but gives 0 for chkRata1 (limit 1). NaN fails the first comparison and
    // infinity the last, so the cast below gets a small whole number.
    if (v != std::floor(v) || v < 0 || v > najwyzszy) return 0;
    return static_cast<int>(v);
}

// "dd-mm-yyyy" as "yyyymmdd", for comparing dates as texts.
QString RokMiesiacDzien(const QString& data) { return data.mid(6, 4) + data.mid(3, 2) + data.left(2); }

// Fills the window from a decoded record. Texts go through UstawTekstPolisy with its side effects,
// which is why the positions are taken in the order of kKolejnoscWczytania and not in table order.
void WczytajZRekordu(StanPolisy& s, const Polisa& p, const QString& dataListy) {
    for (const int pozycja : kKolejnoscWczytania) {
        if (const PoleTekstowePolisy* pole = PoleOPozycji(pozycja)) {
            const QString wartosc = p[pozycja].tekst();
            // An empty item shows the placeholder unless the box is literal. WartoscDoZapisuPolisy
            // turns that placeholder back into an empty text, so loading and saving an untouched
            // box does not store the placeholder.
            UstawTekstPolisy(s, Nazwa(pole->nazwa),
                             wartosc.isEmpty() && !pole->wprost ? Nazwa(pole->zastepczy) : wartosc);
            if (pozycja == DataZakonczenia) {
                // Day-first texts do not sort by time, so both dates are turned round first:
                // 05-03-2024 against 04-04-2024 becomes "20240305" < "20240404", which is expired,
                // while the raw texts would compare the other way.
                const QString koniec = RokMiesiacDzien(wartosc);
                // The comparison is strict, so a policy is not yet marked on its last day. Without
                // an end date the label is cleared, which also removes the mark left by a policy
                // loaded before.
                s.lbPrzetreminowana = !wartosc.isEmpty() && koniec < RokMiesiacDzien(dataListy)
                                          ? QStringLiteral("Przeterminowana!")
                                          : QString();
            }
        } else if (const PoleWyboruPolisy* z = ZnacznikOPozycji(pozycja)) {
            s.stany[Nazwa(z->nazwa)] = StanZPozycji(p[pozycja], z->najwyzszy);
        }
    }
    s.optZaswiadczenieN = CzyPrawdaPolisy(p[ZaswiadczenieNie]);
    s.optZaswiadczenieT = CzyPrawdaPolisy(p[ZaswiadczenieTak]);
    s.OptNowy = false;
    // Has to follow the loop, because it reads the premium, the instalment amounts and their ticks
    // from the state just filled.
    PrzeliczSumyPolisy(s);
    s.kalendarzWidoczny = false;
    // Together with OptNowy = false above, this lets ZapiszPolise treat the next save as a change
    // of this policy, as long as the number box still holds the same text.
    s.NumerWczytanejPolisy = p[NumerPolisy].tekst();
}

// The items the window gives a policy. `stara` is the record a replacement replaces (its spare items stay).
Polisa PolisaZOkna(const StanPolisy& s, const Polisa* stara) {
    Polisa p;
    const bool zamiana = stara != nullptr;
    // A provisional number, right for an appended policy. In a replacement ZamienWczytana
    // overwrites it with the policy's place in the file.
    p[NrKolejnyPolisy] = Item::Tekst(QString::number(s.LicznikPolis + 1));
    for (const auto& pole : kPolaTekstowe) {
        QString t = WartoscDoZapisuPolisy(s, Nazwa(pole.nazwa));
        // The surname is stored trimmed, and ZamienWczytana later remembers it from the record and
        // not from the box, so the identity check of a further save compares like with like.
        if (pole.pozycja == NazwiskoU) t = t.trimmed();
        if (pole.pozycja == 73 && t.isEmpty()) t = QStringLiteral("0");
        // Position 109 is filled with "0" only when replacing; a new policy keeps the empty text.
        // Position 73 above gets "0" in both cases.
        if (pole.pozycja == 109 && zamiana && t.isEmpty()) t = QStringLiteral("0");
        p[pole.pozycja] = Item::Tekst(t);  // a double quote is stored as two apostrophes
    }
    // Check boxes are stored as numeric items, texts as text items; position 0 has no place in the
    // record and is passed over.
    for (const auto& z : kZnaczniki)
        if (z.pozycja) p[z.pozycja] = Item::Liczba(s.stan(Nazwa(z.nazwa)));
    p[ZaswiadczenieNie] = PrawdaPolisy(s.optZaswiadczenieN);
    p[ZaswiadczenieTak] = PrawdaPolisy(s.optZaswiadczenieT);
    // These items have no box in the window, so a replacement must carry them over from the old
    // record or their contents would be lost. Item 90 is the exception and is written empty.
    if (zamiana) {
        p[PoleZapasowe46] = (*stara)[PoleZapasowe46];
        for (int i = PoleZapasowe91; i <= PoleZapasowe104; ++i) p[i] = (*stara)[i];
        p[PoleZapasowe90] = Item::Tekst(QString());
    }
    p[FlagaPolisy] = Item::Liczba(1);
    p[ZnacznikPolisy] = Item::Tekst(QStringLiteral("0"));
    // Written as empty texts in a replacement too, so whatever the old record held in these
    // positions is not carried over.
    for (int i : {111, 112, 113, 115, 116, 117}) p[i] = Item::Tekst(QString());
    p[KoniecRekordu] = Item::Tekst(QStringLiteral("koniec"));
    return p;
}

// Run only for a policy to be appended, not for a replacement. All conditions are evaluated while
// the table is built, but only the first refusal in table order is shown, so the order of the rows
// decides which message the user sees.
bool SprawdzNowaPolise(const StanPolisy& s, Dialogs& dialogs) {
    const struct {
        bool odmowa;
        const char* komunikat;
    } kroki[] = {
        {s.tekst("txtNazwiskoU").trimmed() == u"Nazwisko", " Brak wpisanych danych o kliencie !"},
        {s.tekst("cmbFirma") == u"Firma ubezpieczeniowa", "Wybierz firme ubezpieczeniową !"},
        {s.tekst("cmbPrzedmiotUBezpieczenia") == u"Inne", "Brak określenia przedmiotu ubezpieczenia !"},
        {s.tekst("txtNumerPolisy") == u"Numer polisy", "Nie wpisano numeru polisy !"},
        {s.tekst("txtDataRozpoczecia").isEmpty(), " Nie wpisano daty rozpoczęcia ubezpieczenia !"},
        {s.tekst("txtDataZakonczenia").isEmpty(), " Nie wpisano daty zakończenia ubezpieczenia !"},
        {LiczbaNaPoczatku(s.tekst("txtKwotaSkladki"), Przecinek::JakKropka) == 0, " Brak ustalonej kwoty składki"},
    };
    // Stops at the first refusal, with nothing written yet; the caller then returns false and the
    // window keeps what was typed.
    for (const auto& k : kroki) {
        if (k.odmowa) {
            dialogs.Komunikat(Nazwa(k.komunikat), Przyciski::OK, Ikona::Krytyczna);
            return false;
        }
    }
    return true;
}

// The policy file's folder, made when it is missing.
Sciezka PlikPolisTworzac(const QString& katalogFirmy) {
    return ZnajdzSciezkeTworzac(katalogFirmy, u"Ubezpieczenia\\klientU.dta");
}

// The policies under the file's hold, as one pass reads them; a file cut inside a policy is refused, so that
// nothing is written over it.
PrzegladPolis CalePolisy(const BlokadaZapisu& blokada, QByteArray& dane) {
    // The bytes go out through `dane` because the returned entries refer to them by offset and
    // length. The caller must keep them unchanged for as long as it uses the entries. A missing
    // file counts as empty, so the first policy can be appended.
    dane = blokada.istnieje() ? blokada.czytaj() : QByteArray();
    PrzegladPolis przeglad = PrzegladajPolisy(dane);
    if (przeglad.urwany) BladUrwanegoPliku(blokada.plik());
    return przeglad;
}

// The hold on the file is taken before the read and lasts through the append, so the check and the
// write see the same file.
void DopiszNowa(StanPolisy& s, const QString& katalogFirmy, Dialogs& dialogs) {
    BlokadaZapisu blokada(PlikPolisTworzac(katalogFirmy));
    QByteArray dane;
    // Called for its refusal of a cut file; the entries are not needed. Without it a new record
    // could land behind half a policy.
    CalePolisy(blokada, dane);
    const Polisa p = PolisaZOkna(s, nullptr);
    QByteArray rekord;
    ZapiszPolise(rekord, p);
    blokada.dopisz(rekord);
    dialogs.Komunikat(QStringLiteral("Dopisana nowa polisa do zbioru  !"));
    // Added after the write, so that an error thrown while appending does not leave a search entry
    // for a policy that was not stored.
    s.wpisyWyszukiwania << WpisWyszukiwaniaPolisy(p);
}

// Rewrites the file with the loaded policy replaced, the policies numbered again; a policy that needs no change
// goes over as its bytes. False when the policy at the loaded place no longer holds the surname, first name and
// number it was read with.
bool ZamienWczytana(StanPolisy& s, const QString& katalogFirmy) {
    // The caller must have checked that s.wczytana holds a value. `w` is a reference into it and
    // stays in use until the assignment at the end.
    const WczytanaPolisa& w = *s.wczytana;
    BlokadaZapisu blokada(PlikPolisTworzac(katalogFirmy));
    QByteArray dane;
    const PrzegladPolis przeglad = CalePolisy(blokada, dane);
    // The file may have become shorter since the policy was read; a place past its end means the
    // policy cannot be identified, and nothing is written.
    if (w.indeks >= static_cast<int>(przeglad.polisy.size())) return false;
    const SkrotPolisy& wczytana = przeglad.polisy[static_cast<std::size_t>(w.indeks)];
    // The place alone is not enough, since a rewritten file may hold another policy there.
    // Surname, first name and number must all match what was remembered at loading.
    if (wczytana.NazwiskoU.tekst() != w.nazwisko || wczytana.ImieU.tekst() != w.imie ||
        wczytana.NumerPolisy.tekst() != w.numer)
        return false;
    QByteArray tresc;
    // The result is about as long as the old file; the margin leaves room for a longer replaced
    // record and longer numbers without growing the buffer.
    tresc.reserve(dane.size() + 4096);
    Polisa nowa;
    int numer = 0;
    for (const SkrotPolisy& sk : przeglad.polisy) {
        // Numbers run from 1 in file order while w.indeks runs from 0, hence the numer - 1 below:
        // the policy at index 2 is written as number "3".
        const QString n = QString::number(++numer);
        // The type is checked as well as the value: a number stored as a numeric item, or a 112 or
        // 113 that is not an empty text, makes the record go through decoding and rewriting.
        const bool bezZmian = sk.NrKolejnyPolisy.jestTekstem() && sk.NrKolejnyPolisy.tekst() == n &&
                              sk.PoleZapasowe112.jestTekstem() && sk.PoleZapasowe112.pusty() &&
                              sk.PoleZapasowe113.jestTekstem() && sk.PoleZapasowe113.pusty();
        if (numer - 1 == w.indeks) {
            // The old record is decoded in full because PolisaZOkna takes the items without a box
            // from it.
            const Polisa stara = PolisaZBajtow(dane, sk);
            nowa = PolisaZOkna(s, &stara);
            nowa[NrKolejnyPolisy] = Item::Tekst(n);
            ZapiszPolise(tresc, nowa);
        } else if (bezZmian) {
            // Copying the raw bytes avoids decoding and keeps the record exactly as it was stored.
            tresc.append(QByteArrayView(dane.constData() + sk.od, sk.dlugosc));
        } else {
            Polisa p = PolisaZBajtow(dane, sk);
            p[NrKolejnyPolisy] = Item::Tekst(n);
            for (int i : {PoleZapasowe112, PoleZapasowe113})
                if (!(p[i].jestTekstem() && p[i].pusty())) p[i] = Item::Tekst(QString());
            ZapiszPolise(tresc, p);
        }
    }
    // The file is touched only here, once the whole new content stands in memory, so an error in
    // the loop leaves it as it was.
    blokada.przepisz(QString::fromUtf16(kPlikTymczasowyPolis), tresc);
    // Remembers the stored texts, so that a second save of the same policy passes the identity
    // check even after the surname or first name was changed. The temporary is built before the
    // assignment, while `w` still refers to the old value.
    s.wczytana = WczytanaPolisa{w.indeks, nowa[NazwiskoU].tekst(), nowa[ImieU].tekst(), nowa[NumerPolisy].tekst()};
    return true;
}

// Writes straight into the state and not through UstawTekstPolisy, so no postal code is looked up
// and no calendar target set. Where a box has its own opening text it wins over the placeholder:
// txtNrSilnika opens with "Nr nadwozia(podwozia)" but returns to "Nr silnika" after a load of an
// empty item or NowyKlientPolisy.
void UstawPoczatkowe(StanPolisy& s) {
    for (const auto& p : kPolaTekstowe) s.teksty[Nazwa(p.nazwa)] = Nazwa(p.poczatkowy ? p.poczatkowy : p.zastepczy);
    for (const auto& z : kZnaczniki) s.stany[Nazwa(z.nazwa)] = 0;
}

}  // namespace

// The span views a static table, so callers may keep it; the same holds for the two further below.
std::span<const PoleTekstowePolisy> PolaTekstowePolisy() { return kPolaTekstowe; }

// Gives what the record should hold for a box. In a box that is not literal both the placeholder
// and the opening text count as nothing entered: for txtPoprzedniaFirma that is "Poprzednia firma"
// with and without the space at its end. The match is exact, so a text differing by one character
// is stored. Literal boxes and names outside the table come back as they are.
QString WartoscDoZapisuPolisy(const StanPolisy& s, const QString& nazwa) {
    const QString t = s.tekst(nazwa);
    const PoleTekstowePolisy* pole = PoleTekstowePolisyONazwie(nazwa);
    if (pole && !pole->wprost && (t == Nazwa(pole->zastepczy) || (pole->poczatkowy && t == Nazwa(pole->poczatkowy))))
        return {};
    return t;
}
const PoleTekstowePolisy* PoleTekstowePolisyONazwie(const QString& nazwa) {
    for (const auto& p : kPolaTekstowe)
        if (nazwa == Nazwa(p.nazwa)) return &p;
    return nullptr;
}
std::span<const PoleWyboruPolisy> PolaWyboruPolisy() { return kZnaczniki; }
std::span<const KrokWprowadzaniaPolisy> KolejnoscWprowadzaniaPolisy() { return kKolejnosc; }

QStringList FirmyUbezpieczeniowe() {
    return {QStringLiteral("PZU"),    QStringLiteral("WARTA"),  QStringLiteral("SAMOPOMOC"),
            QStringLiteral("ALIANZ"), QStringLiteral("HESTIA"), QStringLiteral("CIGNA")};
}
// "Inne", the placeholder of the combo, is not among these, so a kind picked from the list passes
// the check in SprawdzNowaPolise.
QStringList PrzedmiotyUbezpieczenia() {
    return {QStringLiteral("AC"),          QStringLiteral("OC,KR"),          QStringLiteral("OC REKALKULACJA"),
            QStringLiteral("OC,NW"),       QStringLiteral("OC Przewoznika"), QStringLiteral("OC Zawodu"),
            QStringLiteral("Pakiet"),      QStringLiteral("MIESZKANIE"),     QStringLiteral("DOM"),
            QStringLiteral("DOM w budowie"), QStringLiteral("DOM Letniskowy"), QStringLiteral("FIRMOWE"),
            QStringLiteral("GOSPODARCZE"), QStringLiteral("TRAVEL")};
}

void UstawTekstPolisy(StanPolisy& s, const QString& nazwa, const QString& tekst) {
    QString& t = s.teksty[nazwa];
    // An unchanged text has no side effects: setting the same postal code again does not look up
    // the town, and setting the same date does not move the calendar target.
    if (t == tekst) return;
    t = tekst;
    // Only a text of full length, six characters as in "00-950", starts a lookup, so a code being
    // typed does not. The town box then takes the town of the lookup in place of what it held.
    if ((nazwa == u"txtKodU" || nazwa == u"txtKodW") && tekst.size() == 6) {
        AdresZKodu adres;
        SzukajKoduPocztowego(tekst, adres);
        // Sets the town through this same function. That call may add a key to the map, so the
        // reference `t` must not be used after it.
        UstawTekstPolisy(s, nazwa == u"txtKodU" ? QStringLiteral("txtMiejscowoscU") : QStringLiteral("txtMiejscowoscW"),
                         adres.AdresMiejscowosc);
    }
    // A changed date aims the calendar at its own box. The boxes of the first and second
    // instalment do not do so here; CelKalendarzaZBoksu covers those as well.
    if (nazwa == u"txtDataRozpoczecia") s.CelKalendarza = ckRozpoczecie;
    else if (nazwa == u"txtDataZakonczenia") s.CelKalendarza = ckZakonczenie;
    else if (nazwa == u"txtData3Raty") s.CelKalendarza = ckRata3;
    else if (nazwa == u"txtData4Raty") s.CelKalendarza = ckRata4;
}

StanPolisy OtworzPolisy(const QString& katalogFirmy) {
    StanPolisy s;
    UstawPoczatkowe(s);
    const Sciezka plik = SciezkaPlikuPolis(katalogFirmy);
    // With no folder there can be no policies: the folder is made and the state returned with its
    // opening texts and an empty search list.
    if (!QDir(plik.folder()).exists()) {
        ZnajdzFolderTworzac(katalogFirmy, u"Ubezpieczenia");
        return s;
    }
    try {
        // Whether the file is cut is not asked here, so the policies gathered by the pass are
        // still listed; the refusal comes when loading or saving.
        const PrzegladPolis przeglad = PrzegladajPolisy(CzytajPlikJesliJest(plik));
        s.wpisyWyszukiwania.reserve(static_cast<qsizetype>(przeglad.polisy.size()));
        for (const SkrotPolisy& p : przeglad.polisy) s.wpisyWyszukiwania << WpisWyszukiwaniaPolisy(p);
        // The marker shown at opening is that of the last policy in the file.
        if (!przeglad.polisy.empty()) s.ZnacznikPolisy = przeglad.polisy.back().ZnacznikPolisy.tekst();
    } catch (const Blad&) {
        // an unreadable file opens an empty list, as a missing one does
    }
    return s;
}

// Finds the policy for the text in cmbWyszukaj and loads it. False means a read error, shown in a
// message, or no match, which is left to the caller to report; in both cases the boxes keep their
// contents.
bool WczytajPolise(StanPolisy& s, const QString& katalogFirmy, const QString& dataListy, Dialogs& dialogs) {
    const Sciezka plik = SciezkaPlikuPolis(katalogFirmy);
    // the file's texts are Windows-1250: a text with a character it has not can stand in no policy
    const QString szukany = s.cmbWyszukaj.trimmed();
    const QByteArray bajty = DoWindows1250(szukany);
    // Converting there and back must give the same text. A letter outside the code page, such as
    // "ñ", is lost on the way, and the altered bytes could otherwise match a policy the user did
    // not ask for.
    const bool doZnalezienia = ZWindows1250(bajty) == szukany;
    QByteArray dane;
    SzukaniePolisy szukanie;
    try {
        // The helpers are woken now, for the read and the search, so that both start with all of them.
        const CzuwanieWatkow czuwanie;
        dane = CzytajPlikNaWatkach(plik);
        szukanie = SzukajPolisy(dane, bajty);
        if (szukanie.urwany) BladUrwanegoPliku(plik);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, BladPolis());
        return false;
    }
    // Takes one item of the last policy without decoding the rest. This happens whether or not the
    // search succeeds, which is why the search also runs for a text that cannot be found.
    if (szukanie.ostatnia >= 0) {
        const CzytnikPozycji czytnik(dane);
        WidokPozycji znacznik;
        czytnik.widokiOd(szukanie.ostatnia, ZnacznikPolisy - 1, &znacznik, 1);
        s.ZnacznikPolisy = znacznik.tekst();
    }
    if (!doZnalezienia || szukanie.znaleziona < 0) return false;
    const Polisa p = PolisaZBajtow(dane, szukanie.polisa);
    // The marker of the policy found replaces the last policy's marker set above.
    s.ZnacznikPolisy = p[ZnacznikPolisy].tekst();
    WczytajZRekordu(s, p, dataListy);
    // The identity is taken from the record and not from the boxes, because a box shows a
    // placeholder such as "Imie" where the stored item is empty, and ZamienWczytana compares with
    // stored items.
    s.wczytana = WczytanaPolisa{szukanie.znaleziona, p[NazwiskoU].tekst(), p[ImieU].tekst(), p[NumerPolisy].tekst()};
    return true;
}

// Clears the form for a new policy without touching the file or the search list.
void NowyKlientPolisy(StanPolisy& s) {
    for (const auto& p : kPolaTekstowe) {
        if (p.pozycja == 74) UstawTekstPolisy(s, QStringLiteral("txtKwotaSkladki"), QString());
        // Goes through the setter, unlike UstawPoczatkowe, and uses the placeholder even where an
        // opening text exists. The placeholder "Kod" is shorter than a full postal code, so the
        // town is not looked up.
        UstawTekstPolisy(s, Nazwa(p.nazwa), Nazwa(p.zastepczy));
    }
    for (const auto& z : kZnaczniki)
        if (z.pozycja) s.stany[Nazwa(z.nazwa)] = 0;
    s.optZaswiadczenieN = true;
    s.optZaswiadczenieT = false;
    // Makes ZapiszPolise append even if the number typed equals that of the policy loaded before,
    // whose details are still remembered.
    s.OptNowy = true;
    s.kalendarzWidoczny = false;
    s.lbRazemSkladka = s.lbZaplacona = s.lbDoZaplaty = QStringLiteral("0");
    s.lbPrzetreminowana.clear();
}

// Appends or replaces according to the state and returns true only when the file was written.
// Errors thrown below end in one message here.
bool ZapiszPolise(StanPolisy& s, const QString& katalogFirmy, Dialogs& dialogs) {
    // A replacement needs all three: the number box unchanged since loading, no new policy begun,
    // and a remembered place in the file. If "A1" was loaded and the box now says "A2", the policy
    // is checked and appended as a new one, and "A1" stays in the file.
    const bool zamiana = s.tekst("txtNumerPolisy") == s.NumerWczytanejPolisy && !s.OptNowy && s.wczytana;
    // Reset before anything is checked, so the marker reads "0" after a refused or failed save
    // too.
    s.ZnacznikPolisy = QStringLiteral("0");
    try {
        if (!zamiana) {
            if (!SprawdzNowaPolise(s, dialogs)) return false;
            DopiszNowa(s, katalogFirmy, dialogs);
            // Returns early because DopiszNowa has already shown its own message; the one at the
            // end belongs to replacements.
            return true;
        }
        if (!ZamienWczytana(s, katalogFirmy)) {
            dialogs.Komunikat(QStringLiteral("Nie znaleziono w zbiorze wczytanej polisy - zmiany nie zostały zapisane !"),
                              Przyciski::OK, Ikona::Wykrzyknik);
            return false;
        }
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, zamiana ? 2 : 1, BladPolis());
        return false;
    }
    dialogs.Komunikat(QStringLiteral("Zmiany zostały wprowadzone"), Przyciski::OK, Ikona::Wykrzyknik);
    return true;
}

std::int64_t GroszePolisy(const QString& tekst) {
    const double v = LiczbaNaPoczatku(tekst, Przecinek::JakKropka);
    // Amounts beyond the limit and values that are not finite count as 0, so they never reach the
    // conversion to whole grosze, where they would not fit.
    if (!std::isfinite(v) || std::fabs(v) > NajwiekszaKwota) return 0;
    return GroszeKwoty(v);
}

QString TekstKwotyPolisy(std::int64_t grosze) { return TekstLiczby(static_cast<double>(grosze) / 100.0); }

// Recomputes the instalment labels and the three totals from the boxes. It must be called after
// each change of the premium, an amount or a tick, since nothing in UstawTekstPolisy does it.
void PrzeliczSumyPolisy(StanPolisy& s) {
    const std::int64_t skladka = GroszePolisy(s.tekst("txtKwotaSkladki"));
    std::int64_t zaplacono = 0;
    for (int k = 0; k < 4; ++k) {
        // A negative instalment counts as 0 and so cannot lower the sum paid.
        const std::int64_t r = std::max<std::int64_t>(GroszePolisy(s.tekst(kRaty[k][2])), 0);
        s.lbRataRazem[static_cast<std::size_t>(k)] = TekstKwotyPolisy(r);
        // Only state 1 counts as paid. With a premium of 1000 and four instalments of 250, two of
        // them ticked, the sum is 50000 grosze and 50000 remain to be paid.
        if (s.stan(kRaty[k][0]) == 1) zaplacono += r;
    }
    s.lbRazemSkladka = TekstKwotyPolisy(skladka);
    s.lbZaplacona = TekstKwotyPolisy(zaplacono);
    // Subtracted in whole grosze, so no rounding error of decimal fractions builds up. It goes
    // below zero when more was paid than the premium.
    s.lbDoZaplaty = TekstKwotyPolisy(skladka - zaplacono);
}

// Gives the dates of the instalments after the first, which falls on the start date itself. Unused
// entries at the end of the array stay empty; no value comes back for a count outside 2 to 4 or a
// start that is not a valid dd-MM-yyyy date.
std::optional<std::array<QString, 3>> DatyRatPolisy(const QString& poczatek, int liczbaRat) {
    static constexpr int kOdstepy[3][3] = {{6, 0, 0}, {4, 8, 0}, {3, 6, 9}};
    const QDate start = QDate::fromString(poczatek, QStringLiteral("dd-MM-yyyy"));
    if (liczbaRat < 2 || liczbaRat > 4 || !start.isValid()) return std::nullopt;
    std::array<QString, 3> daty;
    for (int i = 0; i < liczbaRat - 1; ++i) {
        // Each date is counted from the start and not from the one before, so a short month does
        // not shorten the later days. The largest month is 12 + 9 = 21, so taking off 12 once is
        // enough.
        int miesiac = start.month() + kOdstepy[liczbaRat - 2][i];
        int rok = start.year();
        if (miesiac > 12) {
            miesiac -= 12;
            ++rok;
        }
        // The day is cut to the length of the month, asked through the 28th because that day
        // exists in every month. Start 30-11-2023 with four instalments gives 29-02-2024,
        // 30-05-2024 and 30-08-2024.
        const int dzien = std::min(start.day(), OstatniDzienMiesiaca(QDate(rok, miesiac, 28)));
        daty[static_cast<std::size_t>(i)] = QDate(rok, miesiac, dzien).toString(QStringLiteral("dd-MM-yyyy"));
    }
    return daty;
}

// Splits the premium into equal instalments with their dates. False, with nothing changed, when
// there is no premium to split.
bool PodzielSkladkeNaRaty(StanPolisy& s) {
    const double skladka = LiczbaNaPoczatku(s.tekst("txtKwotaSkladki"), Przecinek::JakKropka);
    if (skladka == 0 || !std::isfinite(skladka)) return false;
    const double liczba = LiczbaNaPoczatku(s.tekst("txtIloscRat"), Przecinek::KonczyLiczbe);
    // For another count the instalment boxes stay as they are, but the sums are still recomputed
    // and the result is true.
    if (liczba == 2 || liczba == 3 || liczba == 4) {
        const int n = static_cast<int>(liczba);
        // The quotient is rounded to whole grosze: 100 in three instalments puts 33.33 into each
        // amount box.
        const std::int64_t rata = std::fabs(skladka) > NajwiekszaKwota ? 0 : GroszeKwoty(skladka / n);
        for (int k = 0; k < n; ++k) UstawTekstPolisy(s, kRaty[k][2], TekstKwotyPolisy(rata));
        const QString poczatek = s.tekst("txtDataRozpoczecia");
        UstawTekstPolisy(s, kRaty[0][1], poczatek);
        const auto daty = DatyRatPolisy(poczatek, n);
        // Without valid dates DataRaty keeps its former values, while the date boxes below get
        // their placeholder.
        if (daty) s.DataRaty = *daty;
        for (int k = 1; k < n; ++k)
            UstawTekstPolisy(s, kRaty[k][1], daty ? (*daty)[static_cast<std::size_t>(k - 1)] : QStringLiteral("data"));
        // Instalments beyond the count go back to their placeholders, which are stored as empty
        // items, and lose their ticks so that they no longer count as paid. Ticks of the
        // instalments in use are kept.
        for (int k = n; k < 4; ++k) {
            UstawTekstPolisy(s, kRaty[k][2], QStringLiteral("kwota"));
            UstawTekstPolisy(s, kRaty[k][1], QStringLiteral("data"));
            s.stany[kRaty[k][0]] = 0;
        }
    }
    PrzeliczSumyPolisy(s);
    s.kalendarzWidoczny = false;
    return true;
}

// Turns the first instalment into the whole premium, due on the start date, and empties the other
// three. The tick of the first is left alone, so the premium does not become paid by this call.
void WplataJednorazowaPolisy(StanPolisy& s) {
    for (int k = 1; k < 4; ++k) s.stany[kRaty[k][0]] = 0;
    UstawTekstPolisy(s, kRaty[0][1], s.tekst("txtDataRozpoczecia"));
    for (int k = 1; k < 4; ++k) UstawTekstPolisy(s, kRaty[k][1], QString());
    UstawTekstPolisy(s, kRaty[0][2], s.tekst("txtKwotaSkladki"));
    for (int k = 1; k < 4; ++k) UstawTekstPolisy(s, kRaty[k][2], QString());
    s.stany[QStringLiteral("chkWRatach")] = 0;
    UstawTekstPolisy(s, QStringLiteral("txtIloscRat"), QString());
    // Comes last, since the sums depend on the amounts and ticks changed above.
    PrzeliczSumyPolisy(s);
}

void WplataWRatachPolisy(StanPolisy& s) {
    s.stany[QStringLiteral("chkJednorazowo")] = 0;
    s.stany[QStringLiteral("chkWRatach")] = 1;
}

// Here k runs from 1 to 4, one more than the row in kRaty; other values are ignored. The number
// and amount are noted for unticking as well as for ticking.
void ZaznaczonoRatePolisy(StanPolisy& s, int k, int stan) {
    if (k < 1 || k > 4) return;
    s.stany[kRaty[k - 1][0]] = stan;
    // Must run before the amount is taken, because for instalments 3 and 4 it is read from the
    // labels this call refreshes.
    PrzeliczSumyPolisy(s);
    s.NumerRaty = QString::number(k);
    s.KwotaRaty = k <= 2 ? TekstKwotyPolisy(GroszePolisy(s.tekst(kRaty[k - 1][2])))
                         : s.lbRataRazem[static_cast<std::size_t>(k - 1)];
}

// The last day of a year's cover, the day before the anniversary. 15-03-2024 gives 14-03-2025,
// 01-03-2023 gives 29-02-2024 and 01-01-2024 gives 31-12-2024.
QDate KoniecPolisy(const QDate& poczatek) {
    const int d = poczatek.day(), m = poczatek.month(), y = poczatek.year();
    // Taking off one day stays inside the month even for a leap day: 29-02-2024 gives 28-02-2025.
    if (d >= 2) return QDate(y + 1, m, d - 1);
    if (m >= 2) return QDate(y + 1, m - 1, OstatniDzienMiesiaca(QDate(y + 1, m - 1, 28)));
    return QDate(y, 12, 31);
}

// Aims the calendar at the date box named and shows it. For another box neither the target nor the
// visibility changes.
void CelKalendarzaZBoksu(StanPolisy& s, const QString& nazwa) {
    static const struct {
        const char* nazwa;
        int cel;
    } kBoksy[] = {{"txtDataRozpoczecia", ckRozpoczecie}, {"txtDataZakonczenia", ckZakonczenie},
                  {"txtData1Raty", ckRata1},             {"txtData2Raty", ckRata2},
                  {"txtData3Raty", ckRata3},             {"txtData4Raty", ckRata4}};
    for (const auto& b : kBoksy) {
        if (nazwa == Nazwa(b.nazwa)) {
            s.CelKalendarza = b.cel;
            s.kalendarzWidoczny = true;
        }
    }
}

QString WybranoDzienPolisy(StanPolisy& s, const QDate& dzien) {
    QString tekst = dzien.toString(QStringLiteral("yyyy-MM-dd"));
    // Turned into the day-first form that the date boxes hold and DatyRatPolisy parses.
    OdwrocDate(tekst);
    QString fokus;
    switch (s.CelKalendarza) {
    case ckRozpoczecie:
        UstawTekstPolisy(s, QStringLiteral("txtDataRozpoczecia"), tekst);
        // If this changes the end date, the setter moves the calendar target to ckZakonczenie, in
        // step with the focus returned, so the next day picked goes into the end date.
        UstawTekstPolisy(s, QStringLiteral("txtDataZakonczenia"),
                         KoniecPolisy(dzien).toString(QStringLiteral("dd-MM-yyyy")));
        fokus = QStringLiteral("txtDataZakonczenia");
        break;
    case ckZakonczenie:
        UstawTekstPolisy(s, QStringLiteral("txtDataZakonczenia"), tekst);
        fokus = QStringLiteral("txtZnizka");
        break;
    case ckRata1:
    case ckRata2:
    case ckRata3:
    case ckRata4: {
        // Relies on ckRata1 to ckRata4 being consecutive values in this order; the difference is
        // the row in kRaty.
        const int k = s.CelKalendarza - ckRata1;
        UstawTekstPolisy(s, kRaty[k][1], tekst);
        fokus = Nazwa(kRaty[k][2]);
        break;
    }
    // With another target no box changes and the name returned is empty, but the calendar is still
    // hidden.
    default:
        break;
    }
    s.kalendarzWidoczny = false;
    return fokus;
}
