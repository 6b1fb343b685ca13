#include "core/books/podzial_vat.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/ports/dialogs.h"

double UlamekDziesietny(float ulamek) { return QString::number(ulamek, 'g', 7).toDouble(); }
double Z(double kwota) { return KwotaZaokraglona(kwota); }

namespace {
struct Stawki {
    double A, B, C;
};
Stawki StawkiStanu(const AppState& stan) {
    return {UlamekDziesietny(stan.parametry.UlamekVatA), UlamekDziesietny(stan.parametry.UlamekVatB),
            UlamekDziesietny(stan.parametry.UlamekVatC)};
}
double v(const PoleKwoty& p) { return WartoscPola(p.tekst); }
double v(const QString& t) { return WartoscPola(t); }
QString Tekst(double x) { return TekstLiczby(x); }

double Suma(const std::array<PoleKwoty*, 7>& pola) {
    double s = 0;
    for (const PoleKwoty* p : pola) s += v(*p);
    return s;
}
void SumaVat(FormularzWpisu& f) { f.lbVATWartosc = Tekst(v(f.lb3) + v(f.lb7) + v(f.lb12) + v(f.lb22)); }
}  // namespace

void cmdWyliczVat_Click(FormularzWpisu& f, const AppState& stan, int indeks, Dialogs& dialogs) {
    for (PoleKwoty* p : f.kolumna1()) p->tekst.clear();
    for (PoleKwoty* p : f.kolumna2()) p->tekst.clear();
    f.lb22.clear();
    f.lb12.clear();
    f.lb7.clear();
    f.lb3.clear();
    f.lbVATWartosc.clear();
    const double koszty = v(f.txtZakupy) + v(f.txtKosztyUboczneZakupu) + v(f.txtKosztyReklamy) +
                          v(f.txtWynagrodzenia) + v(f.txtPozostaleKoszty);
    const double przychody = v(f.txtPrzychody) + v(f.txtPozostalePrzychody);
    if (koszty > 0 && przychody > 0) {
        dialogs.Komunikat(QStringLiteral("Błąd "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Nie moze być w jednej pozycji zakupów i przychodów !!"));
        return;
    }
    const Stawki s = StawkiStanu(stan);
    const auto kwoty = f.kwoty();
    PoleKwoty* F = f.kolumna1()[static_cast<std::size_t>(indeks)];
    PoleKwoty* S = f.kolumna2()[static_cast<std::size_t>(indeks)];
    if (indeks == 1) {
        double suma = 0;
        for (const PoleKwoty* k : kwoty) suma += v(*k);
        F->tekst = Tekst(suma);
        f.lb12 = v(*F) != 0 ? Tekst(Z(v(*F) * 0.22)) : QString();
    } else {
        QString* etykieta = indeks == 0 ? &f.lb22 : indeks == 2 ? &f.lb7 : indeks == 3 ? &f.lb3 : nullptr;
        const double r = indeks == 0 ? s.A : indeks == 2 ? s.B : s.C;
        const bool polowa = indeks == 0 && f.txt50 == u"50";
        for (std::size_t i = 0; i < kwoty.size(); ++i) {
            const double k = v(*kwoty[i]);
            if (k == 0) continue;
            const bool pierwsza = i == 0 || i == 2;
            (pierwsza ? F : S)->tekst = Tekst(k);
            if (!etykieta) continue;
            const bool dzielona = polowa && (kwoty[i] == &f.txtZakupy || kwoty[i] == &f.txtPozostaleKoszty);
            const double podstawa = pierwsza ? v(*F) : v(*F) + v(*S);
            *etykieta = Tekst(dzielona ? Z(podstawa * r / 2) : Z(podstawa * r));
        }
    }
    double suma = 0;
    for (const PoleKwoty* k : kwoty) suma += v(*k);
    f.txtRazemNetto = Tekst(suma);
    f.LbRazemVATNetto = Tekst(Suma(f.kolumna1()));
    SumaVat(f);
    f.lbRazemNettoKoszty = Tekst(Suma(f.kolumna2()));
}

void PrzeliczVat(FormularzWpisu& f, const AppState& stan) {
    const Stawki s = StawkiStanu(stan);
    f.LbRazemVATNetto = Tekst(Suma(f.kolumna1()));
    f.lbRazemNettoKoszty = Tekst(Suma(f.kolumna2()));
    f.lb22 = f.txt50 == u"50" ? Tekst(Z(v(f.txt22) * s.A + Z(v(f.txtK22) * s.A) / 2))
                              : Tekst(Z(v(f.txtK22) * s.A) + Z(v(f.txt22) * s.A));
    f.lb12 = Tekst(Z(v(f.txtK12) * 0.22) + Z(v(f.txt12) * 0.22));
    f.lb7 = Tekst(Z(v(f.txtK7) * s.B) + Z(v(f.txt7) * s.B));
    f.lb3 = Tekst(Z(v(f.txtK3) * s.C) + Z(v(f.txt3) * s.C));
    SumaVat(f);
}

void cmdWeryfikacja_Click(FormularzWpisu& f, const AppState& stan, Dialogs& dialogs) {
    const Stawki s = StawkiStanu(stan);
    f.lb22.clear();
    f.lb12.clear();
    f.lb7.clear();
    f.lb3.clear();
    double razem = 0;
    for (const PoleKwoty* k : f.kwoty()) razem += v(*k);
    f.txtRazemNetto = Tekst(razem);
    const double pierwsza = Z(Suma(f.kolumna1()));
    f.LbRazemVATNetto = Tekst(pierwsza);
    const double druga = Suma(f.kolumna2());
    f.lbRazemNettoKoszty = Tekst(druga);
    const auto wiersz = [&](const PoleKwoty& a, const PoleKwoty& b, QString& etykieta, double r, bool pierwszy) {
        const double suma = v(a) + v(b);
        if (suma == 0) return;
        if (!pierwszy)
            etykieta = Tekst(Z(suma * r));
        else if (f.txt50 == u"50")
            etykieta = Tekst(Z(suma * r) / 2);
        else
            etykieta = Tekst(Z(v(a) * r) + Z(v(b) * r));
    };
    wiersz(f.txt22, f.txtK22, f.lb22, s.A, true);
    wiersz(f.txt12, f.txtK12, f.lb12, 0.22, false);
    wiersz(f.txt7, f.txtK7, f.lb7, s.B, false);
    wiersz(f.txt3, f.txtK3, f.lb3, s.C, false);
    SumaVat(f);
    if (druga + pierwsza != 0 && Z(druga + pierwsza) != Z(razem))
        dialogs.Komunikat(QStringLiteral("Uwaga suma wartości netto i podstawy VAT jest rozbieżna !"), Przyciski::OK,
                          Ikona::Informacja, QStringLiteral("Sprawdź pozycje - popraw!"));
    QString udzial = f.txt50.trimmed();
    if (JestLiczbaRegionalna(udzial.replace(u'.', u',')) && LiczbaRegionalna(udzial) == 50)
        f.txtUwagi = QStringLiteral("+50%Vat*75%");
}

bool StawkaKeyPress(FormularzWpisu& f, const AppState& stan, PoleKwoty& pole, int klawisz) {
    if (klawisz != 13) return false;
    if (v(pole) != 0)
        PrzeliczVat(f, stan);
    else if (&pole == &f.txt22)
        f.lb22.clear();
    else if (&pole == &f.txt12)
        f.lb12.clear();
    return true;
}

bool txt43_KeyPress(FormularzWpisu& f, int klawisz) {
    QString t = f.txt43.trimmed();
    t.replace(u'.', u',');
    if (t.isEmpty() || !JestLiczbaRegionalna(t)) return false;
    f.txt44 = TekstLiczby(Z(LiczbaRegionalna(t) * 23 / 100));
    f.CmdZapiszZmianyWidoczny = true;
    if (klawisz != 13) return false;
    f.fokus = FokusFormularza::txt44;
    return true;
}
