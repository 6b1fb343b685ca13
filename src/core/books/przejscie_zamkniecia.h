#pragma once
// The month closing's pass over the month file: the entries an earlier closing booked are left out, every other
// entry adds to the month's sums and goes into the month as the closing writes it back, as the bytes it stands in
// or split and written anew where it stands otherwise.
//
// A long month is gone through in runs on a few threads (PrzejdzPolaKsiegiWBiegach), each run adding up sums of
// its own (SumaBiegu, DodawaniaBiegu) and keeping the pieces of the month it gives; the runs are taken up in file
// order. Where a run fails or the runs' grosze together pass a sum's bound, the month is gone through again one
// entry after another, so the sums to the bit, the bytes, where reading stops and the first error are those of
// that pass.
#include "core/books/miesiac_ksiegi.h"
#include "core/books/podsumowanie_biegu.h"
#include "core/common/zaokraglenia.h"

#include <QByteArray>
#include <array>
#include <cstdint>

// What the pass needs of the closing's data: the month the window opened on (its context and layout), the working
// date "dd-mm-yyyy", the firm's VAT fraction of rate A, and whether a fiscal device registers its sales.
struct DanePrzejsciaZamkniecia {
    KontekstKsiegi kontekst;
    int liczbaPol = 0;
    QString DataListy;
    float UlamekVatA = 0;
    bool zKasa = false;
};

// The revenue a storno entry reverses and its five rate rows: "3%", "7%", "22%", "23%", "0%" with "zw".
template <class Suma>
struct SumyStornoZ {
    Suma przychod;
    std::array<Suma, 5> stawki;
    void dodaj(const WpisKsiegi& wpis);
};
using SumyStorno = SumyStornoZ<SumaKwot>;

// The month's totals for its record of the year file, as exact as the amounts are stored.
template <class Suma, class Liczba>
struct SumyMiesiacaZ {
    Suma przychod, wydatki;
    std::int64_t zakupyPolgrosze = 0;  // purchases in half grosze: the halved car VAT keeps its half grosz
    Liczba wydatkiSamochodu{};         // the car costs of the other group, as the rule computes them
    long long wpisy = 0;

    template <class Pola>
    void dodaj(const Pola& w, const DanePrzejsciaZamkniecia& d);
    void dodaj(const WpisKsiegi& w, const DanePrzejsciaZamkniecia& d);
    double zakupy() const { return KwotaZaokraglona(static_cast<double>(zakupyPolgrosze) / 200.0); }
    double koszty() const { return KwotaZaokraglona(wydatki.wartosc() + wydatkiSamochodu); }
};
using SumyMiesiaca = SumyMiesiacaZ<SumaKwot, double>;

// The month's sums of a pass: those of the entries qualified as shared costs, of the year's record and of the
// storno entries (the revenue of simplified receipts and of P invoices, with a fiscal device), the entries kept and
// where the last of them starts.
template <class Podsumowanie, class Suma, class Liczba>
struct SumyZamknieciaZ {
    Podsumowanie wspolne;
    SumyMiesiacaZ<Suma, Liczba> sumy;
    SumyStornoZ<Suma> rachunki, fakturyP;
    long long zostalo = 0;
    qsizetype ostatni = -1;
};

// What the pass gives. The month goes back as its first `zgodne` bytes as they stand followed by `nowy`, or, when
// an entry kept does not go out as the bytes it stands in right after the one kept before it (`zgodny` false), as
// `nowy` alone.
struct PrzejscieZamkniecia : SumyZamknieciaZ<PodsumowanieKsiegi, SumaKwot, double> {
    QByteArray nowy;
    qsizetype zgodne = 0;
    bool zgodny = true;
    long long numer = 0;  // the number of the last entry kept, when the month read whole
    int przerwanie = 0;   // the entry where reading stopped, 0 when the month read whole
};

// The pass over the month's bytes `bajty` (of `d`'s layout), in runs of about `bajtowBiegu` bytes; 0 goes one
// entry after another on the calling thread. `nowy` is left open for the closing's own entries. Throws the error
// the pass one entry after another meets first.
PrzejscieZamkniecia PrzejdzMiesiacZamkniecia(const QByteArray& bajty, const DanePrzejsciaZamkniecia& d,
                                             qsizetype bajtowBiegu);
