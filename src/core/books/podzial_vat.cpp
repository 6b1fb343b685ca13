/*
 * Works on one entry form whose amounts, rate boxes and labels are all text: each step parses the
 * text it needs, computes in double and writes text back. A row button fills the two rate columns
 * from the entry's amounts, and the recalculation and the check then work from those columns. The
 * VAT total is read back from the four rate labels, so the labels must be written before it is
 * summed. The VAT fractions come from the application state through a small cache kept on each
 * thread.
 */
#include "core/books/podzial_vat.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/ports/dialogs.h"

#include <algorithm>
#include <bit>
#include <cstdint>

double UlamekDziesietny(float ulamek) {
    // The fraction as its text of seven significant digits stands for it. The few fractions of a firm are asked for once an entry, so
    // the last ones are kept and each is written and read once: on each thread apart, as a month's entries may be
    // split on several threads.
    struct Zapamietany {
        std::uint32_t bity;
        double wartosc;
    };
    // A ring of four: the fifth different fraction overwrites the first one stored, while `ile`
    // stops at 4 and bounds the search to slots already filled.
    static thread_local Zapamietany ostatnie[4] = {};
    static thread_local int ile = 0, nastepny = 0;
    // Compared by bits and not by value, so a fraction matches only its exact pattern and even a
    // NaN would be found again.
    const std::uint32_t bity = std::bit_cast<std::uint32_t>(ulamek);
    for (int i = 0; i < ile; ++i)
        if (ostatnie[i].bity == bity) return ostatnie[i].wartosc;
    const double wartosc = WartoscPojedynczej(ulamek);
    ostatnie[nastepny] = {bity, wartosc};
    nastepny = (nastepny + 1) % 4;
    ile = std::min(ile + 1, 4);
    return wartosc;
}

namespace {
// A serves row 22, B row 7 and C row 3; row 12 has no field here because its 0.22 is written into
// the formulas.
struct Stawki {
    double A, B, C;
};
Stawki StawkiStanu(const AppState& stan) {
    return {UlamekDziesietny(stan.parametry.UlamekVatA), UlamekDziesietny(stan.parametry.UlamekVatB),
            UlamekDziesietny(stan.parametry.UlamekVatC)};
}

double Suma(const std::array<PoleKwoty*, 7>& pola) {
    double s = 0;
    for (const PoleKwoty* p : pola) s += LiczbaNaPoczatku(p->tekst, Przecinek::JakKropka);
    return s;
}
// Adds the labels as they read now, so it has to run after the last of them is set.
void SumaVat(FormularzWpisu& f) { f.lbVATWartosc = TekstLiczby(LiczbaNaPoczatku(f.lb3, Przecinek::JakKropka) + LiczbaNaPoczatku(f.lb7, Przecinek::JakKropka) + LiczbaNaPoczatku(f.lb12, Przecinek::JakKropka) + LiczbaNaPoczatku(f.lb22, Przecinek::JakKropka)); }
}  // namespace

// `indeks` picks an element of both columns unchecked, so it must lie between 0 and 6.
void cmdWyliczVat_Click(FormularzWpisu& f, const AppState& stan, int indeks, Dialogs& dialogs) {
    // Cleared before anything is checked, so a refused entry is left with empty columns and VAT
    // labels.
    for (PoleKwoty* p : f.kolumna1()) p->tekst.clear();
    for (PoleKwoty* p : f.kolumna2()) p->tekst.clear();
    f.lb22.clear();
    f.lb12.clear();
    f.lb7.clear();
    f.lb3.clear();
    f.lbVATWartosc.clear();
    const double koszty = LiczbaNaPoczatku(f.txtZakupy.tekst, Przecinek::JakKropka) + LiczbaNaPoczatku(f.txtKosztyUboczneZakupu.tekst, Przecinek::JakKropka) + LiczbaNaPoczatku(f.txtKosztyReklamy.tekst, Przecinek::JakKropka) +
                          LiczbaNaPoczatku(f.txtWynagrodzenia.tekst, Przecinek::JakKropka) + LiczbaNaPoczatku(f.txtPozostaleKoszty.tekst, Przecinek::JakKropka);
    const double przychody = LiczbaNaPoczatku(f.txtPrzychody.tekst, Przecinek::JakKropka) + LiczbaNaPoczatku(f.txtPozostalePrzychody.tekst, Przecinek::JakKropka);
    // Refused only when both sums are above zero; a negative sum on either side lets the entry
    // through.
    if (koszty > 0 && przychody > 0) {
        dialogs.Komunikat(QStringLiteral("Błąd "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Nie moze być w jednej pozycji zakupów i przychodów !!"));
        return;
    }
    const Stawki s = StawkiStanu(stan);
    const auto kwoty = f.kwoty();
    PoleKwoty* F = f.kolumna1()[static_cast<std::size_t>(indeks)];
    PoleKwoty* S = f.kolumna2()[static_cast<std::size_t>(indeks)];
    // This row takes the sum of all amounts into the first column alone; its second column stays
    // empty.
    if (indeks == 1) {
        double suma = 0;
        for (const PoleKwoty* k : kwoty) suma += LiczbaNaPoczatku(k->tekst, Przecinek::JakKropka);
        F->tekst = TekstLiczby(suma);
        f.lb12 = LiczbaNaPoczatku(F->tekst, Przecinek::JakKropka) != 0 ? TekstLiczby(KwotaZaokraglona(LiczbaNaPoczatku(F->tekst, Przecinek::JakKropka) * 0.22)) : QString();
    } else {
        QString* etykieta = indeks == 0 ? &f.lb22 : indeks == 2 ? &f.lb7 : indeks == 3 ? &f.lb3 : nullptr;
        // Rows above 3 also get C here, but they have no label and the loop leaves before using
        // it.
        const double r = indeks == 0 ? s.A : indeks == 2 ? s.B : s.C;
        const bool polowa = indeks == 0 && f.txt50 == u"50";
        for (std::size_t i = 0; i < kwoty.size(); ++i) {
            const double k = LiczbaNaPoczatku(kwoty[i]->tekst, Przecinek::JakKropka);
            if (k == 0) continue;
            // The column depends on the position within `kwoty()`, so changing the order there
            // moves amounts between columns.
            const bool pierwsza = i == 0 || i == 2;
            (pierwsza ? F : S)->tekst = TekstLiczby(k);
            if (!etykieta) continue;
            // Matched by address: `kwoty()` has to hand out pointers to the form's own boxes.
            const bool dzielona = polowa && (kwoty[i] == &f.txtZakupy || kwoty[i] == &f.txtPozostaleKoszty);
            // A second-column amount is taxed together with what the first column already holds.
            // At 0.23, 100 in the first gives 23; 50 then put in the second makes the base 150 and
            // the label 34.5.
            const double podstawa = pierwsza ? LiczbaNaPoczatku(F->tekst, Przecinek::JakKropka) : LiczbaNaPoczatku(F->tekst, Przecinek::JakKropka) + LiczbaNaPoczatku(S->tekst, Przecinek::JakKropka);
            *etykieta = TekstLiczby(dzielona ? KwotaZaokraglona(podstawa * r / 2) : KwotaZaokraglona(podstawa * r));
        }
    }
    double suma = 0;
    for (const PoleKwoty* k : kwoty) suma += LiczbaNaPoczatku(k->tekst, Przecinek::JakKropka);
    f.txtRazemNetto = TekstLiczby(suma);
    f.LbRazemVATNetto = TekstLiczby(Suma(f.kolumna1()));
    SumaVat(f);
    f.lbRazemNettoKoszty = TekstLiczby(Suma(f.kolumna2()));
}

// Starts from the two columns and leaves the entry's amounts and `txtRazemNetto` untouched.
void PrzeliczVat(FormularzWpisu& f, const AppState& stan) {
    const Stawki s = StawkiStanu(stan);
    f.LbRazemVATNetto = TekstLiczby(Suma(f.kolumna1()));
    f.lbRazemNettoKoszty = TekstLiczby(Suma(f.kolumna2()));
    // With "50" only the second column's VAT is halved, after its own rounding. At 0.23, 100 and
    // 50.10 give 23 + 11.52 / 2 = 28.76.
    f.lb22 = f.txt50 == u"50" ? TekstLiczby(KwotaZaokraglona(LiczbaNaPoczatku(f.txt22.tekst, Przecinek::JakKropka) * s.A + KwotaZaokraglona(LiczbaNaPoczatku(f.txtK22.tekst, Przecinek::JakKropka) * s.A) / 2))
                              : TekstLiczby(KwotaZaokraglona(LiczbaNaPoczatku(f.txtK22.tekst, Przecinek::JakKropka) * s.A) + KwotaZaokraglona(LiczbaNaPoczatku(f.txt22.tekst, Przecinek::JakKropka) * s.A));
    // Each box is rounded before adding: 0.02 and 0.02 give 0 + 0, where rounding their sum would
    // give 0.01.
    f.lb12 = TekstLiczby(KwotaZaokraglona(LiczbaNaPoczatku(f.txtK12.tekst, Przecinek::JakKropka) * 0.22) + KwotaZaokraglona(LiczbaNaPoczatku(f.txt12.tekst, Przecinek::JakKropka) * 0.22));
    f.lb7 = TekstLiczby(KwotaZaokraglona(LiczbaNaPoczatku(f.txtK7.tekst, Przecinek::JakKropka) * s.B) + KwotaZaokraglona(LiczbaNaPoczatku(f.txt7.tekst, Przecinek::JakKropka) * s.B));
    f.lb3 = TekstLiczby(KwotaZaokraglona(LiczbaNaPoczatku(f.txtK3.tekst, Przecinek::JakKropka) * s.C) + KwotaZaokraglona(LiczbaNaPoczatku(f.txt3.tekst, Przecinek::JakKropka) * s.C));
    SumaVat(f);
}

void cmdWeryfikacja_Click(FormularzWpisu& f, const AppState& stan, Dialogs& dialogs) {
    const Stawki s = StawkiStanu(stan);
    // Needed because a row whose boxes add up to zero writes no label below and would keep its old
    // one.
    f.lb22.clear();
    f.lb12.clear();
    f.lb7.clear();
    f.lb3.clear();
    double razem = 0;
    for (const PoleKwoty* k : f.kwoty()) razem += LiczbaNaPoczatku(k->tekst, Przecinek::JakKropka);
    f.txtRazemNetto = TekstLiczby(razem);
    const double pierwsza = KwotaZaokraglona(Suma(f.kolumna1()));
    f.LbRazemVATNetto = TekstLiczby(pierwsza);
    const double druga = Suma(f.kolumna2());
    f.lbRazemNettoKoszty = TekstLiczby(druga);
    // Rows other than the first round the VAT of both boxes together. In the first, "50" halves
    // after rounding and does not round again: 50.05 at 0.23 gives 11.51, then 5.755; otherwise
    // each box is rounded apart.
    const auto wiersz = [&](const PoleKwoty& a, const PoleKwoty& b, QString& etykieta, double r, bool pierwszy) {
        const double suma = LiczbaNaPoczatku(a.tekst, Przecinek::JakKropka) + LiczbaNaPoczatku(b.tekst, Przecinek::JakKropka);
        if (suma == 0) return;
        if (!pierwszy)
            etykieta = TekstLiczby(KwotaZaokraglona(suma * r));
        else if (f.txt50 == u"50")
            etykieta = TekstLiczby(KwotaZaokraglona(suma * r) / 2);
        else
            etykieta = TekstLiczby(KwotaZaokraglona(LiczbaNaPoczatku(a.tekst, Przecinek::JakKropka) * r) + KwotaZaokraglona(LiczbaNaPoczatku(b.tekst, Przecinek::JakKropka) * r));
    };
    wiersz(f.txt22, f.txtK22, f.lb22, s.A, true);
    wiersz(f.txt12, f.txtK12, f.lb12, 0.22, false);
    wiersz(f.txt7, f.txtK7, f.lb7, s.B, false);
    wiersz(f.txt3, f.txtK3, f.lb3, s.C, false);
    SumaVat(f);
    // Both sides are rounded so that tiny differences of double addition raise no warning. Columns
    // that add up to exactly zero are not compared, and the warning does not stop the steps after
    // it.
    if (druga + pierwsza != 0 && KwotaZaokraglona(druga + pierwsza) != KwotaZaokraglona(razem))
        dialogs.Komunikat(QStringLiteral("Uwaga suma wartości netto i podstawy VAT jest rozbieżna !"), Przyciski::OK,
                          Ikona::Informacja, QStringLiteral("Sprawdź pozycje - popraw!"));
    // Compared as a number after trimming, unlike the exact text "50" that decides the halving;
    // the remark replaces whatever the box held.
    const QString udzial = f.txt50.trimmed();
    if (JestLiczbaRegionalna(udzial, Kropka::JakPrzecinek) && LiczbaRegionalna(udzial, Kropka::JakPrzecinek) == 50)
        f.txtUwagi = QStringLiteral("+50%Vat*75%");
}

// Enter is swallowed whatever the box holds; a nonzero number recalculates every row, while a zero
// clears at most the label of its own row.
bool StawkaKeyPress(FormularzWpisu& f, const AppState& stan, PoleKwoty& pole, int klawisz) {
    if (klawisz != 13) return false;
    if (LiczbaNaPoczatku(pole.tekst, Przecinek::JakKropka) != 0)
        PrzeliczVat(f, stan);
    else if (&pole == &f.txt22)
        f.lb22.clear();
    else if (&pole == &f.txt12)
        f.lb12.clear();
    return true;
}

bool txt43_KeyPress(FormularzWpisu& f, int klawisz) {
    // An empty or non-numeric box leaves box 44 alone and lets even Enter through.
    const QString t = f.txt43.trimmed();
    if (t.isEmpty() || !JestLiczbaRegionalna(t, Kropka::JakPrzecinek)) return false;
    // Worked out on every key, before Enter is told apart: 200 in the box gives 46.
    f.txt44 = TekstLiczby(KwotaZaokraglona(LiczbaRegionalna(t, Kropka::JakPrzecinek) * 23 / 100));
    f.CmdZapiszZmianyWidoczny = true;
    if (klawisz != 13) return false;
    f.fokus = FokusFormularza::txt44;
    return true;
}
