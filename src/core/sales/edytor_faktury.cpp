/*
 * Values the rows of an invoice in the editor and keeps its totals, amount in words, document type
 * and currency in step. The rows go in as texts; amounts are rounded line by line, summed in whole
 * grosze and grouped by rate, and the VAT is then worked out once per group. WycenPozycje and
 * WartoscPozycji return the totals, which PokazSumy can show, while PrzeliczOdNetto and
 * PrzeliczOdBrutto rewrite the rows and show the totals themselves. The printouts' summary uses
 * the same group formula, VatGrupyStawki. Whether net or gross prices lead is the caller's choice
 * and has to be the same in each step for one invoice.
 */
#include "core/sales/edytor_faktury.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/slownie.h"
#include "core/common/zaokraglenia.h"
#include "core/ports/dialogs.h"
#include "core/sales/pozycje_faktury.h"

#include <algorithm>
#include <cmath>

namespace {
namespace K = KolumnaEdytora;

// Turns whole grosze into a text in złoty: 12345 stands for 123 złoty and 45 grosze.
QString Grosze(std::int64_t g) { return FormatujLiczbe(static_cast<double>(g) / 100.0, u"######0.00"); }

}  // namespace

// `ulamek` is a fraction such as 0.23, not a percentage, and `suma` is in grosze. A net sum of
// 10000 gives 2300; a gross sum of 12300 gives 123 - 12300 / 123 = 23 złoty, the same 2300.
std::int64_t VatGrupyStawki(float ulamek, std::int64_t suma, bool odBrutto) {
    if (ulamek == 0) return 0;
    const double s = static_cast<double>(suma) / 100.0;
    return GroszeKwoty(odBrutto ? ZaokraglijKwote(s - 100 * s / (100 + 100 * static_cast<double>(ulamek)))
                                : ZaokraglijKwote(static_cast<double>(ulamek) * s));
}

namespace {
// The rate groups of an invoice: the seven slots of StawkiVat and, after them, a group for each rate
// text that no slot holds. Each sum is kept in whole grosze.
class GrupyStawek {
public:
    // Keeps a reference to the parameters, which must outlive the groups.
    explicit GrupyStawek(const ParametryOgolne& p) : p_(p) {}

    // The rate is matched as text, without trimming. If two slots hold the same text, the first
    // takes the whole amount, so nothing is counted twice.
    void dodaj(const QString& stawka, double kwota) {
        for (int s = 0; s < LiczbaSlotowVat; ++s)
            if (p_.StawkiVat[static_cast<std::size_t>(s)] == stawka) {
                sloty_[static_cast<std::size_t>(s)].dodaj(kwota);
                return;
            }
        for (auto& [tekst, suma] : wlasne_)
            if (tekst == stawka) {
                suma.dodaj(kwota);
                return;
            }
        // The first line with an unknown text opens its group; later lines with that text find it
        // in the loop above.
        wlasne_.emplace_back(stawka, SumaKwot{}).second.dodaj(kwota);
    }
    // The VAT on the net sums, or contained in the gross sums, of every group that carries VAT.
    std::int64_t vat(bool odBrutto) const {
        // The VAT is rounded once per group, not per line. Three lines of 1.02 net at 23% would
        // give 3 x 0.23 = 0.69 line by line, but the group's 3.06 gives 0.70.
        SumaKwot razem;
        const auto grupa = [&](float ulamek, const SumaKwot& suma) {
            if (ulamek == 0) return;
            razem.dodajGrosze(VatGrupyStawki(ulamek, suma.grosze(), odBrutto));
        };
        // Only slots A, B and C are asked for VAT; sums in the other slots are kept but add
        // nothing to it.
        grupa(p_.UlamekVatA, sloty_[VatA]);
        grupa(p_.UlamekVatB, sloty_[VatB]);
        grupa(p_.UlamekVatC, sloty_[VatC]);
        // A group outside the table takes its rate from its own text; one whose rate comes out as
        // 0 adds nothing.
        for (const auto& [tekst, suma] : wlasne_) grupa(static_cast<float>(StawkaPozycji(tekst)) / 100, suma);
        return razem.grosze();
    }

private:
    const ParametryOgolne& p_;
    // Indexed like StawkiVat, so a slot's number serves both arrays.
    std::array<SumaKwot, LiczbaSlotowVat> sloty_;
    std::vector<std::pair<QString, SumaKwot>> wlasne_;
};


void BrakCeny(Dialogs& dialogs, const QString& tekst, const WierszEdytora& w) {
    dialogs.Komunikat(tekst + w[K::Nazwa], Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
}

struct OpisTypu {
    const char16_t* kod;
    const char16_t* opis;
};
// The position in this table plus one is the number that NumerTypuDokumentu returns, and kMpp
// points into it as well, so rows must not be moved or inserted in between. The codes are padded
// to six characters because they are compared with the result of KodTypuDokumentu.
const OpisTypu kTypy[] = {
    {u"FSV   ", u"Faktura VAT"},
    {u"FP    ", u"Faktura do paragonu"},
    {u"MPP   ", u"Metoda podzielonej płatności"},
    {u"SW    ", u"Sprzedaz wysyłkowa"},
    {u"MK    ", u"Metoda kasowa"},
    {u"TP    ", u"Transakcje powiązane"},
    {u"EE    ", u"Usługi elektroniczne"},
    {u"TL    ", u"Transakcje liniowe"},
    {u"TT_WNT", u"Transakcje zagraniczne"},
    {u"MR_T  ", u"Marża turystyczna"},
    {u"MR_UZ ", u"Marża towary używane"},
    {u"WEW   ", u"Sprzedaż wewntrzna"},
    {u"RO    ", u"Dokument wew. z kas fiskalnych"},
};
constexpr int kMpp = 2;  // the split payment's row

// Only the beginning counts, so a procedure text that goes on after "MPP" is recognised too.
bool ProceduraMpp(const QString& procedura) { return procedura.startsWith(u"MPP"); }

}  // namespace

// The headings stand in the order of KolumnaEdytora; the widths below follow the same order.
const QStringList& NaglowkiPozycjiEdytora() {
    static const QStringList n = {
        QStringLiteral("Nr.kol"),     QStringLiteral("Nazwa towaru    -    usługi"), QStringLiteral("CenNetSp"),
        QStringLiteral("Ilość"),      QStringLiteral("WarNetto"),    QStringLiteral("VAT"),
        QStringLiteral("WarBrutto"),  QStringLiteral("J.Miary"),     QStringLiteral("CenNetZ"),
        QStringLiteral("Marża"),      QStringLiteral("CenBrSp"),     QStringLiteral("DataZakupu"),
        QStringLiteral("CenaBZ"),     QStringLiteral(" P K W i U"),  QStringLiteral("DataSprzed"),
        QStringLiteral("NrFakt.Zakupu"), QStringLiteral("Nr.Katalogowy"), QStringLiteral("Dostawca "),
        QStringLiteral("Nr.Towaru"),  QStringLiteral("GR.Towaru")};
    return n;
}

int SzerokoscKolumnyPozycjiEdytora(int kolumna) {
    static const int s[K::Liczba] = {600,  5000, 950,  600,  950,  450,  950,  700,  900,  650,
                                     1100, 1300, 800,  1300, 1100, 1200, 2500, 1500, 1200, 1200};
    return kolumna >= 0 && kolumna < K::Liczba ? s[kolumna] : 0;
}

// True means the change is refused and the user has been told, so the caller must stop. Another
// warehouse's invoice is tested first, and only one message appears even if both conditions hold.
bool OdmowaZmiany(const EdytorFaktury& e, Dialogs& dialogs) {
    if (e.tylkoDoOdczytu) {
        dialogs.Komunikat(QStringLiteral("Faktura magazynu ") + e.LbMagazyn +
                              QStringLiteral(" jest tylko do odczytu - zmiany wprowadza magazyn, który ją wystawił !"),
                          Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Faktura innego magazynu"));
        return true;
    }
    if (e.czesciowoOdczytana) {
        dialogs.Komunikat(KomunikatCzesciowegoOdczytu(), Przyciski::OK, Ikona::Wykrzyknik,
                          QStringLiteral("Faktura odczytana częściowo"));
        return true;
    }
    return false;
}

QString KomunikatCzesciowegoOdczytu() {
    return QStringLiteral("Faktury nie odczytano w całości - nie można jej zapisać ani zmienić !");
}

namespace {
// The valuation of the rows; `komorki` fills their net, gross and margin cells too.
template <bool komorki>
WycenaFaktury Wycen(std::vector<WierszEdytora>& pozycje, bool odBrutto, const ParametryOgolne& parametry) {
    // A row that cannot be valued ends the loop with its index in `brakCeny`. The totals returned
    // then cover only the rows before it, so a caller must look at `brakCeny` before using them.
    WycenaFaktury wycena;
    GrupyStawek grupy(parametry);
    SumaKwot netto, brutto;
    for (std::size_t i = 0; i < pozycje.size(); ++i) {
        WierszEdytora& w = pozycje[i];
        // A net price without a gross one stops the valuation. A row with both cells empty passes
        // and counts as zero.
        if (!w[K::CenNetSp].isEmpty() && w[K::CenBrSp].isEmpty()) {
            wycena.brakCeny = i;
            break;
        }
        // An empty cell is zero and a dot is as good as a comma; a text that is no number comes
        // back without a value instead of throwing.
        const auto ilosc = LiczbaRegionalna(w[K::Ilosc], Kropka::JakPrzecinek, Pusty::Zero, std::nothrow), zakup = LiczbaRegionalna(w[K::CenNetZ], Kropka::JakPrzecinek, Pusty::Zero, std::nothrow),
                   cenaNetto = LiczbaRegionalna(w[K::CenNetSp], Kropka::JakPrzecinek, Pusty::Zero, std::nothrow), cenaBrutto = LiczbaRegionalna(w[K::CenBrSp], Kropka::JakPrzecinek, Pusty::Zero, std::nothrow);
        if (!ilosc || !zakup || !cenaNetto || !cenaBrutto) {
            wycena.brakCeny = i;
            break;
        }
        // Prices and quantity are cut to single precision before they are multiplied, and the
        // product is rounded to grosze afterwards. Widening them earlier could change a result
        // that lies on the edge of half a grosz.
        const float q = static_cast<float>(*ilosc), z = static_cast<float>(*zakup), n = static_cast<float>(*cenaNetto),
                    b = static_cast<float>(*cenaBrutto);
        const double r = StawkaPozycji(w[K::Vat]);
        // The margin is a percentage on the purchase price, 25 for 15 against 12, and stays empty
        // without a positive purchase price.
        if constexpr (komorki)
            w[K::Marza] = z > 0 ? TekstLiczbyPojedynczej(ZaokraglijKwote(static_cast<double>(n) * 100 / z - 100)) : QString();
        double wartoscNetto, wartoscBrutto;
        if (!odBrutto) {
            // Net 10.55 with quantity 3 gives 31.65; the VAT of 7.2795 at rate 23 is rounded to
            // 7.28, and the line's gross is 38.93.
            wartoscNetto = ZaokraglijKwote(static_cast<double>(n * q));
            grupy.dodaj(w[K::Vat], wartoscNetto);
            const double vat = ZaokraglijKwote(r * wartoscNetto / 100);
            wartoscBrutto = ZaokraglijKwote(wartoscNetto + vat);
        } else {
            // The line's net is taken out of its gross value, as the recomputation takes it: the net unit
            // price rounded first would carry its rounding into every unit of the quantity.
            wartoscBrutto = ZaokraglijKwote(static_cast<double>(q * b));
            // The groups collect gross values in this branch and net values in the other; the call
            // of grupy.vat below must therefore get the same `odBrutto`.
            grupy.dodaj(w[K::Vat], wartoscBrutto);
            // A gross price of 12.98 with quantity 3 is 38.94, which gives 31.66 net. Three times
            // the rounded unit net of 10.55 would be 31.65.
            wartoscNetto = ZaokraglijKwote(wartoscBrutto * 100 / (100 + r));
        }
        netto.dodaj(wartoscNetto);
        brutto.dodaj(wartoscBrutto);
        if constexpr (komorki) {
            w[K::WarNetto] = FormatujLiczbe(wartoscNetto, u"######0.00");
            w[K::WarBrutto] = FormatujLiczbe(wartoscBrutto, u"######0.00");
        }
    }
    // The total VAT comes from the groups, so it can differ by some grosze from the VAT of the
    // single lines.
    wycena.vat = grupy.vat(odBrutto);
    // The side the prices were entered on is summed and the other one follows from the VAT, so net
    // and VAT make the gross exactly. Three net lines of 1.02 at 23% show 1.25 gross each, 3.75
    // together, but the invoice's gross is 3.06 + 0.70 = 3.76.
    if (odBrutto) {
        wycena.brutto = brutto.grosze();
        wycena.netto = wycena.brutto - wycena.vat;
    } else {
        wycena.netto = netto.grosze();
        wycena.brutto = wycena.netto + wycena.vat;
    }
    return wycena;
}
}  // namespace

// Besides returning the totals it overwrites the net, gross and margin cells of the rows it could
// value.
WycenaFaktury WycenPozycje(std::vector<WierszEdytora>& pozycje, bool odBrutto, const ParametryOgolne& parametry) {
    return Wycen<true>(pozycje, odBrutto, parametry);
}

// Takes the rows as changeable only because it shares the template; this variant writes no cell.
WycenaFaktury WartoscPozycji(std::vector<WierszEdytora>& pozycje, bool odBrutto, const ParametryOgolne& parametry) {
    return Wycen<false>(pozycje, odBrutto, parametry);
}

// Only fills the editor's fields. The shared amount text for the printouts is set by the two
// recomputations, not here.
void PokazSumy(EdytorFaktury& e, const WycenaFaktury& w, const AppState& stan) {
    e.lbNetto = Grosze(w.netto);
    e.lbVAT = Grosze(w.vat);
    e.LbWartoscBrSprz = Grosze(w.brutto);
    e.Label20 = SlownieKwoty(stan, static_cast<double>(w.brutto) / 100.0);
}

namespace {
// The amount in words of the recomputed gross total, without its sign, for the printouts as well.
void SlownieBrutta(EdytorFaktury& e, AppState& stan, std::int64_t brutto) {
    // The shared text carries no sign, whereas the label's words are made from the signed amount.
    stan.wartosci.TekstKwotySlownie = FormatujLiczbe(std::fabs(static_cast<double>(brutto) / 100.0), u"#########0.00");
    e.Label20 = SlownieKwoty(stan, static_cast<double>(brutto) / 100.0);
}
}  // namespace

// Rewrites the row cells from net price and quantity, then the totals and the amount in words. An
// invoice without rows keeps the totals it shows.
void PrzeliczOdNetto(EdytorFaktury& e, AppState& stan, Dialogs& dialogs) {
    stan.wartosci.LicznikWierszy = 0;
    if (e.pozycje.empty()) return;
    GrupyStawek grupy(stan.parametry);
    SumaKwot netto;
    for (WierszEdytora& w : e.pozycje) {
        const auto p = LiczbaRegionalna(w[K::CenNetSp], Kropka::JakPrzecinek, Pusty::Zero, std::nothrow), q = LiczbaRegionalna(w[K::Ilosc], Kropka::JakPrzecinek, Pusty::Zero, std::nothrow);
        // The rows before this one already have their new cells, while the totals and the words
        // stay as they were.
        if (!p || !q) return;  // a cell that holds no number ends the recomputation
        // An empty price cell is read as zero and so ends here too, with the name of the goods in
        // the message.
        if (*p == 0) {
            BrakCeny(dialogs, QStringLiteral("Brak wpisanej ceny netto towaru  ="), w);
            return;
        }
        const float cena = static_cast<float>(*p), ilosc = static_cast<float>(*q);
        // The unit gross price uses the rate rounded to a whole percent; the VAT total comes from
        // the groups and their own fractions.
        const float r = static_cast<float>(std::nearbyint(StawkaPozycji(w[K::Vat])));
        const double wartosc = ZaokraglijKwote(static_cast<double>(cena * ilosc));
        grupy.dodaj(w[K::Vat], wartosc);
        // Not rounded before it is multiplied by the quantity: 10.55 at 23% is 12.9765, shown as
        // 12.98, and three of them give 38.93, not 38.94.
        const float bruttoJednostki = cena * (1 + r / 100);
        w[K::CenNetSp] = FormatujLiczbe(cena, u"######0.00");
        w[K::WarNetto] = FormatujLiczbe(wartosc, u"######0.00");
        w[K::CenBrSp] = FormatujLiczbe(bruttoJednostki, u"######0.00");
        w[K::WarBrutto] = FormatujLiczbe(ilosc * bruttoJednostki, u"######0.00");
        netto.dodaj(wartosc);
    }
    WycenaFaktury wycena;
    wycena.netto = netto.grosze();
    wycena.vat = grupy.vat(false);
    // The gross total is net plus VAT, not the sum of the lines' gross cells, and can differ from
    // that sum.
    wycena.brutto = wycena.netto + wycena.vat;
    e.lbNetto = Grosze(wycena.netto);
    e.lbVAT = Grosze(wycena.vat);
    e.LbWartoscBrSprz = Grosze(wycena.brutto);
    SlownieBrutta(e, stan, wycena.brutto);
}

// The counterpart for prices entered gross: the lines' gross values are summed and the VAT is
// taken out of them.
void PrzeliczOdBrutto(EdytorFaktury& e, AppState& stan, Dialogs& dialogs) {
    if (e.pozycje.empty()) return;
    stan.wartosci.LicznikWierszy = 0;
    GrupyStawek grupy(stan.parametry);
    SumaKwot brutto;
    for (WierszEdytora& w : e.pozycje) {
        const auto g = LiczbaRegionalna(w[K::CenBrSp], Kropka::JakPrzecinek, Pusty::Zero, std::nothrow), q = LiczbaRegionalna(w[K::Ilosc], Kropka::JakPrzecinek, Pusty::Zero, std::nothrow),
                   n = LiczbaRegionalna(w[K::CenNetSp], Kropka::JakPrzecinek, Pusty::Zero, std::nothrow);
        // The net price is checked as well, because its cell is written again below. As in the net
        // variant, a stop leaves the totals untouched.
        if (!g || !q || !n) return;
        if (*g == 0) {
            BrakCeny(dialogs, QStringLiteral("Brak wpisanej ceny towaru  ="), w);
            return;
        }
        const float cena = static_cast<float>(*g), ilosc = static_cast<float>(*q);
        const double r = StawkaPozycji(w[K::Vat]);
        const float nettoJednostki = ZaokraglijKwote(static_cast<double>(cena) * 100 / (100 + r));
        // The entered gross price is multiplied before anything is taken out of it, so the line's
        // gross value does not depend on the rounding of the net.
        const double wartosc = ZaokraglijKwote(static_cast<double>(ilosc * cena));
        grupy.dodaj(w[K::Vat], wartosc);
        // Taken from the whole line's gross value: 38.94 at rate 23 gives 31.66.
        const double wartoscNetto = ZaokraglijKwote(wartosc * 100 / (100 + r));
        brutto.dodaj(wartosc);
        w[K::CenNetSp] = FormatujLiczbe(static_cast<float>(*n), u"######0.00");
        w[K::WarNetto] = FormatujLiczbe(wartoscNetto, u"######0.00");
        w[K::CenBrSp] = FormatujLiczbe(nettoJednostki * (1 + static_cast<float>(r) / 100), u"######0.00");
        w[K::WarBrutto] = FormatujLiczbe(wartosc, u"######0.00");
    }
    // The groups hold gross sums here, hence `true`. The net total is the gross less this VAT, not
    // the sum of the net cells.
    const std::int64_t vat = grupy.vat(true), razem = brutto.grosze();
    e.LbWartoscBrSprz = Grosze(razem);
    e.lbVAT = Grosze(vat);
    e.lbNetto = TekstLiczby(static_cast<double>(razem - vat) / 100.0);
    SlownieBrutta(e, stan, razem);
}

// Pads to six characters and cuts what is longer, so "FSV" becomes the form used in kTypy. Both
// the number and the label of a type depend on this shape.
QString KodTypuDokumentu(const QString& tekst) { return tekst.trimmed().leftJustified(6, u' ', true); }

// Expects a code already padded to six characters; an unknown one gives no value.
std::optional<QString> OpisTypuDokumentu(const QString& kod) {
    for (const OpisTypu& t : kTypy)
        if (kod == QStringView(t.kod)) return QString::fromUtf16(t.opis);
    return std::nullopt;
}

// The loop does not stop at a match, so the later row wins. "FP" with an MPP procedure gives 3
// instead of 2, but "MK" with it gives 5, because its row comes after the split payment's. No
// match gives no value.
std::optional<int> NumerTypuDokumentu(const QString& tekstTypu, const QString& procedura) {
    const QString kod = KodTypuDokumentu(tekstTypu);
    std::optional<int> numer;
    for (int i = 0; i < static_cast<int>(std::size(kTypy)); ++i)
        if (kod == QStringView(kTypy[i].kod) || (i == kMpp && ProceduraMpp(procedura))) numer = i + 1;
    return numer;
}

// Follows the same rule as NumerTypuDokumentu, so label and number name the same row. With no
// match the label keeps its old text.
void ZmienTypDokumentu(EdytorFaktury& e) {
    const QString kod = KodTypuDokumentu(e.cmbTyp);
    for (int i = 0; i < static_cast<int>(std::size(kTypy)); ++i)
        if (kod == QStringView(kTypy[i].kod) || (i == kMpp && ProceduraMpp(e.cmbKodTypuDokumentu)))
            e.Label39 = QString::fromUtf16(kTypy[i].opis);
    // Done after the label, since switching back to the first option may write the split payment's
    // text over it.
    if (kod == u"FP    ") WybierzOption2(e);
    else WybierzOption1(e);
}

// The label is written again only for a split payment procedure; otherwise the text set before
// stays.
void KliknijOption1(EdytorFaktury& e) {
    e.Option2 = false;
    if (ProceduraMpp(e.cmbKodTypuDokumentu)) e.Label39 = QString::fromUtf16(kTypy[kMpp].opis);
}

// Does nothing when the first option is already chosen, so the label is not touched a second time.
void WybierzOption1(EdytorFaktury& e) {
    if (e.Option2) KliknijOption1(e);
}

void WybierzOption2(EdytorFaktury& e) { e.Option2 = true; }

// Knows two currencies: whatever is not exactly "EUR", an empty text included, is turned into
// "PLN". The editor and the shared client data are set together, so they agree afterwards.
void ZmienWaluteFaktury(EdytorFaktury& e, AppState& stan) {
    if (e.cmbWalutaKL == u"EUR") {
        stan.klient.Waluta = QStringLiteral("EUR");
        e.polaWaluty = true;
        return;
    }
    stan.klient.Waluta = QStringLiteral("PLN");
    e.cmbWalutaKL = QStringLiteral("PLN");
    e.polaWaluty = false;
}

// ---- the VAT summary of the printouts

PodsumowanieStawek PodsumujStawki(const std::vector<WierszEdytora>& pozycje, bool odBrutto,
                                  const ParametryOgolne& parametry) {
    // Collects one sum per rate row and works out the VAT at the end, once per row. The six fixed
    // rows are present even when no line uses them, with zero amounts; other rates follow in the
    // order they first appear.
    const auto& sloty = parametry.StawkiVat;
    PodsumowanieStawek p;
    using R = StawkaPodsumowania::Rodzaj;
    p.stawki = {{sloty[VatA], sloty[VatA] + u'%', R::ZVat, parametry.UlamekVatA},
                {sloty[VatB], sloty[VatB] + u'%', R::ZVat, parametry.UlamekVatB},
                {sloty[VatC], sloty[VatC] + u'%', R::ZVat, parametry.UlamekVatC},
                {sloty[VatD], QStringLiteral("0%"), R::BezVat, 0},
                {QStringLiteral("zw"), QStringLiteral("zw"), R::BezVat, 0},
                {QStringLiteral("np"), QStringLiteral("np"), R::BezVat, 0}};
    // Runs parallel to p.stawki by index, so a row added to one needs its entry in the other.
    std::vector<SumaKwot> sumy(p.stawki.size());
    for (const WierszEdytora& w : pozycje) {
        const QString& t = w[K::Vat];
        // Takes the gross or the net cell according to `odBrutto`. An empty cell counts as zero,
        // while a text that is no number raises a type mismatch error carrying that text, so no
        // summary is made from part of the lines.
        const std::optional<double> wartosc =
            LiczbaRegionalna(w[odBrutto ? K::WarBrutto : K::WarNetto], Kropka::JakPrzecinek, Pusty::Zero, std::nothrow);
        if (!wartosc)
            throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu), w[odBrutto ? K::WarBrutto : K::WarNetto]);
        auto it = std::find_if(p.stawki.begin(), p.stawki.end(), [&](const StawkaPodsumowania& s) { return s.tekst == t; });
        if (it == p.stawki.end()) {
            // A text of no row: the other slots carry no VAT, a number of no slot its own rate.
            const bool slot = std::find(sloty.begin(), sloty.end(), t) != sloty.end();
            // A text outside the table such as "7" gets the fraction 0.07 and is labelled "7%";
            // one with rate 0 keeps its plain text and carries no VAT.
            const float ulamek = slot ? 0.0f : static_cast<float>(StawkaPozycji(t)) / 100;
            // The insertion can move the vector's storage, so `it` takes the iterator returned by
            // insert; the index below relies on it.
            it = p.stawki.insert(p.stawki.end(), {t, ulamek == 0 ? t : t + u'%', ulamek == 0 ? R::BezVat : R::ZVat, ulamek});
            sumy.emplace_back();
        }
        sumy[static_cast<std::size_t>(it - p.stawki.begin())].dodaj(*wartosc);
    }
    for (std::size_t i = 0; i < p.stawki.size(); ++i) {
        StawkaPodsumowania& s = p.stawki[i];
        const std::int64_t suma = sumy[i].grosze();
        // Here `suma` is a gross or a net amount as `odBrutto` says, and the other one is derived
        // through the VAT.
        s.vat = s.rodzaj == R::ZVat ? VatGrupyStawki(s.ulamek, suma, odBrutto) : 0;
        s.netto = odBrutto ? suma - s.vat : suma;
        s.brutto = odBrutto ? suma : suma + s.vat;
        // The totals add up the finished rows, so the printed columns always sum to the totals
        // below them.
        p.netto += s.netto;
        p.vat += s.vat;
        p.brutto += s.brutto;
    }
    return p;
}
