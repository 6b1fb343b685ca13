#pragma once
// polisa.h: the motor insurance policies a firm sells, Ubezpieczenia\klientU.dta. A policy is 118 items, each
// on a line of its own, the last one the end mark "koniec"; texts are quoted, check box states bare whole
// numbers, option buttons #TRUE# or #FALSE#, and a spare item may be an empty line. The file has no header:
// the policies stand one after another in the order they were appended.
#include "core/formats/item.h"
#include "core/formats/sciezka.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

struct Polisa {
    static constexpr int kLiczbaPozycji = 118;
    // The items numbered as the system numbers them (1 to 118).
    std::array<Item, kLiczbaPozycji> pozycje;

    Item& operator[](int pozycja) { return pozycje[static_cast<std::size_t>(pozycja - 1)]; }
    const Item& operator[](int pozycja) const { return pozycje[static_cast<std::size_t>(pozycja - 1)]; }
};

// The items the window and the file name.
namespace PozycjaPolisy {
constexpr int NrKolejnyPolisy = 1, NazwiskoU = 2, ImieU = 3, PeselU = 4, KodU = 6, MiejscowoscW = 38,
              NumerPolisy = 42, PoleZapasowe46 = 46, ZaswiadczenieNie = 53, ZaswiadczenieTak = 54,
              DataZakonczenia = 72, KwotaSkladki = 74, PoleZapasowe90 = 90, PoleZapasowe91 = 91,
              PoleZapasowe104 = 104, FirmaUbezpieczeniowa = 105, FlagaPolisy = 106, ZnacznikPolisy = 107,
              PoleZapasowe112 = 112, PoleZapasowe113 = 113, KoniecRekordu = 118;
}

// The entry of the search list and the text a search looks in: surname, first name, PESEL or REGON and
// policy number joined by single blanks.
QString WpisWyszukiwaniaPolisy(const Polisa& p);

// Ubezpieczenia\klientU.dta of a firm folder, and the temporary name of its rewrite.
Sciezka SciezkaPlikuPolis(const QString& katalogFirmy);
inline constexpr char16_t kPlikTymczasowyPolis[] = u"klientUT.dta";

// The policies of the file's bytes in file order, and whether the file ended inside the last one (that one
// is left out).
struct OdczytPolis {
    std::vector<Polisa> polisy;
    bool urwany = false;
};
OdczytPolis CzytajPolisy(QByteArray dane);

// One pass over the policies of a file's bytes that keeps, of each, only where its bytes lie and the few
// items a list, a search or a rewrite needs: the file of a busy agency holds tens of thousands of policies.
struct SkrotPolisy {
    qsizetype od = 0, dlugosc = 0;  // the policy's bytes in the file, its last line end included
    Item NrKolejnyPolisy, NazwiskoU, ImieU, PeselU, NumerPolisy, ZnacznikPolisy, PoleZapasowe112, PoleZapasowe113;
};
struct PrzegladPolis {
    std::vector<SkrotPolisy> polisy;
    bool urwany = false;  // the file ended inside the last policy (left out)
};
PrzegladPolis PrzegladajPolisy(const QByteArray& dane);
// The entry of the search list of a policy so read.
QString WpisWyszukiwaniaPolisy(const SkrotPolisy& p);
// True when the search text, as stored (Windows-1250), stands in the policy's search entry.
bool PolisaPasuje(const SkrotPolisy& p, QByteArrayView szukany, QByteArray& bufor);
// The search of a file's bytes for the first policy whose search entry holds `szukany` (as stored), read as
// PrzegladajPolisy reads them but on a few threads, keeping of each policy only whether it is found: the policies
// read, where the last starts (-1: none) and the one found (its `od` and `dlugosc`, the others items empty;
// `znaleziona` -1: none), `urwany` as PrzegladajPolisy tells it (nothing is then found).
struct SzukaniePolisy {
    int polis = 0;
    qsizetype ostatnia = -1;
    int znaleziona = -1;
    SkrotPolisy polisa;
    bool urwany = false;
};
SzukaniePolisy SzukajPolisy(const QByteArray& dane, QByteArrayView szukany);
// The whole policy at that place of the bytes.
Polisa PolisaZBajtow(const QByteArray& dane, const SkrotPolisy& p);

// One policy as the file holds it: each item followed by CR LF.
void ZapiszPolise(QByteArray& wyjscie, const Polisa& p);

// The truth value of an option button as written (#TRUE#, #FALSE#), and its reading: true for #TRUE# only.
Item PrawdaPolisy(bool prawda);
bool CzyPrawdaPolisy(const Item& pozycja);
