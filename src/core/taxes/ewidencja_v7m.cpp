#include "core/taxes/ewidencja_v7m.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/znaczniki_jpk.h"

#include <QByteArray>
#include <array>

namespace {

constexpr double kStawka22 = 0.22;

// An amount field of the book as a number: blank is 0, a decimal point is read as the comma. A field that is
// no number fails with error 13 naming the entry and the field.
double Kwota(const WpisKsiegi& w, int pole) {
    QByteArray b = w.pole(pole).wartoscBajty().trimmed().toByteArray();
    if (b.isEmpty()) return 0;
    b.replace('.', ',');
    try {
        return LiczbaRegionalnaZBajtow(b);
    } catch (const Blad&) {
        throw Blad(NumerBledu::NiezgodnoscTypu,
                   QStringLiteral("Wpis nr %1, pole %2 nie jest kwotą: \"%3\"")
                       .arg(w.NrPozycji.tekst())
                       .arg(pole)
                       .arg(w.pole(pole).tekst()));
    }
}

// The entry's amount fields read once.
struct Pola {
    std::array<double, 45> k{};  // k[n]: field n as read
    double operator[](int n) const { return k[static_cast<std::size_t>(n)]; }
};

Pola CzytajPola(const WpisKsiegi& w) {
    Pola p;
    for (int n = 7; n <= 13; ++n) p.k[static_cast<std::size_t>(n)] = Kwota(w, n);
    for (int n = 18; n <= 29; ++n) p.k[static_cast<std::size_t>(n)] = Kwota(w, n);
    return p;
}

bool NetyPuste(const Pola& p) {
    for (int n = 18; n <= 29; ++n)
        if (p[n] != 0) return false;
    return true;
}

// A net rounded to grosze, and the VAT of a net at a fraction rounded to grosze.
std::int64_t G(double kwota) { return GroszeKwoty(kwota); }
std::int64_t Vat(double netto, double stawka) { return netto == 0 ? 0 : GroszeKwoty(netto * stawka); }

// A day of the period as a date; a day that the month does not have falls on the month's last day.
QDate DzienOkresu(int rok, int miesiac, int dzien) {
    const QDate pierwszy(rok, miesiac, 1);
    if (!pierwszy.isValid()) return {};
    if (dzien < 1) return pierwszy;
    return QDate(rok, miesiac, std::min(dzien, pierwszy.daysInMonth()));
}

int LiczbaDnia(const QString& tekst) {
    bool ok = false;
    const int d = tekst.trimmed().left(2).toInt(&ok);
    return ok ? d : 0;
}

// The document date of field 14 ("dd-mm-yyyy"); null when it is no real date or lies outside the dates the
// register's schema takes (2006-01-01 to 2030-01-01).
QDate DataDokumentu(const QString& pole) {
    const QString t = pole.trimmed();
    if (t.size() != 10 || t[2] != u'-' || t[5] != u'-') return {};
    const QDate d(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
    if (!d.isValid() || d < QDate(2006, 1, 1) || d > QDate(2030, 1, 1)) return {};
    return d;
}

// The party's tax number: "brak" when the book has none, else cleaned of blanks and dashes.
QString NrPodmiotu(const QString& nip) {
    QString n = nip;
    if (n.trimmed().isEmpty() || n.trimmed() == u"0") return QStringLiteral("brak");
    OczyscNip(n);
    return n.isEmpty() ? QStringLiteral("brak") : n;
}

// The country code of the party's NIP: two capital letters, or nothing.
QString KodKraju(const ZnacznikiJPK& z) {
    const QString k = z.KodKrajuNip.trimmed();
    if (k.size() != 2) return {};
    for (QChar c : k)
        if (c < u'A' || c > u'Z') return {};
    return k;
}

int KodGTU(const QString& kod) {
    bool ok = false;
    const int n = kod.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 13 ? n : 0;
}

struct Procedura {
    QStringView kod, element;
};
// Every spelling of a procedure the markers hold, by its element.
constexpr Procedura kProcedury[] = {
    {u"SW", u"SW"},
    {u"EE", u"EE"},
    {u"TP", u"TP"},
    {u"TTWNT", u"TT_WNT"},
    {u"TT_WNT", u"TT_WNT"},
    {u"TTD", u"TT_D"},
    {u"TT_D", u"TT_D"},
    {u"MRT", u"MR_T"},
    {u"MR_T", u"MR_T"},
    {u"MRUZ", u"MR_UZ"},
    {u"MRT_UZ", u"MR_UZ"},
    {u"MR_UZ", u"MR_UZ"},
    {u"I42", u"I_42"},
    {u"I_42", u"I_42"},
    {u"I63", u"I_63"},
    {u"I_63", u"I_63"},
    {u"BSPV", u"B_SPV"},
    {u"B_SPV", u"B_SPV"},
    {u"DOSTAWABSPV", u"B_SPV_DOSTAWA"},
    {u"B_SPV_DOSTAWA", u"B_SPV_DOSTAWA"},
    {u"PROWIZJABMPV", u"B_MPV_PROWIZJA"},
    {u"B_MPV_PROWIZJA", u"B_MPV_PROWIZJA"},
    {u"MPP", u"MPP"},
};

// The head every row shares: the party, the document and its two dates (issue and sale, or purchase and
// receipt: the document's month with the book's day).
struct GlowaWiersza {
    QString kraj, nr, nazwa, dowod;
    QDate wystawienia, zdarzenia;
};

GlowaWiersza Glowa(const WpisKsiegi& w, const ZnacznikiJPK& z, int rok, int miesiac) {
    GlowaWiersza g;
    g.kraj = KodKraju(z);
    g.nr = NrPodmiotu(w.NipPodmiotu.tekst());
    g.nazwa = w.NazwaPodmiotu.tekst();
    g.dowod = w.NrDokumentu.tekst();
    const int dzien = LiczbaDnia(w.Dzien.tekst());
    const QDate wpisu = DzienOkresu(rok, miesiac, dzien);
    const QDate dokumentu = DataDokumentu(w.DataWystawienia.tekst());
    g.wystawienia = dokumentu.isValid() ? dokumentu : wpisu;
    g.zdarzenia = dokumentu.isValid() ? DzienOkresu(dokumentu.year(), dokumentu.month(), dzien) : wpisu;
    return g;
}

WierszSprzedazyV7M WierszSprzedazy(const WpisKsiegi& w, const Pola& p, double pole7, const StawkiEwidencji& s,
                                   int rok, int miesiac) {
    const ZnacznikiJPK z = ZnacznikiJPK::Rozpakuj(w.ZnacznikiJPK.tekst());
    const GlowaWiersza g = Glowa(w, z, rok, miesiac);
    WierszSprzedazyV7M r{g.kraj, g.nr, g.nazwa, g.dowod, g.wystawienia, g.zdarzenia};
    r.TypDokumentu = TypDokumentuSprzedazy(z.TypDokumentu);
    r.GTU = KodGTU(z.KodGrupyTowarowej);
    r.Procedura = ElementProcedury(z.Procedura);
    r.KorektaPodstawyOpodt = KodKorektyPodstawy(z.Procedura);

    if (w.RodzajTransakcji.tekst() == u"SprzedFaktWDT" && pole7 != 0) {
        r.K_21 = G(p[18]) + G(p[24]);
        return r;
    }
    // The first split belongs to the revenue of field 7, the second to the other revenue of field 8.
    const bool pierwszy = w.RodzajTransakcji.tekst() == u"KorTAXFREE" || pole7 != 0;
    const bool drugi = p[8] != 0;
    auto dodaj = [&](int zero, int piec, int osiem, int dwa22, int a, int zw) {
        r.K_10 += G(p[zw]);
        r.K_13 += G(p[zero]);
        r.K_15 += G(p[piec]);
        r.K_16 += Vat(p[piec], s.C);
        r.K_17 += G(p[osiem]);
        r.K_18 += Vat(p[osiem], s.B);
        r.K_19 += G(p[a]) + G(p[dwa22]);
        r.K_20 += Vat(p[a], s.A) + Vat(p[dwa22], kStawka22);
    };
    if (pierwszy) dodaj(18, 19, 20, 21, 22, 23);
    if (drugi) dodaj(24, 25, 26, 27, 28, 29);
    return r;
}

}  // namespace

QString ElementProcedury(const QString& kod) {
    const QString k = kod.trimmed();
    for (const Procedura& p : kProcedury)
        if (k == p.kod) return p.element.toString();
    return {};
}

bool KodKorektyPodstawy(const QString& kod) {
    const QString k = kod.trimmed();
    return k == u"KorektaPodstaw" || k == u"KorektaPodstawy" || k == u"KorektaPodstawyOpodt";
}

QString TypDokumentuSprzedazy(const QString& kod) {
    const QString k = kod.trimmed().toUpper();
    if (k == u"RO" || k == u"WEW" || k == u"FP") return k;
    return {};
}

QString DokumentZakupuV7M(const QString& kod) {
    const QString k = kod.trimmed().toUpper();
    if (k == u"VRR" || k == u"VAT_RR" || k == u"VAT RR") return QStringLiteral("VAT_RR");
    if (k == u"WEW" || k == u"MK") return k;
    return {};
}

EwidencjaV7M ZbudujEwidencjeV7M(const std::vector<WpisKsiegi>& wpisy, const StawkiEwidencji& s, const QString& rok,
                                const QString& mm) {
    const int r = rok.toInt(), m = mm.toInt();
    EwidencjaV7M e;
    for (const WpisKsiegi& w : wpisy) {
        const Pola p = CzytajPola(w);
        if (NetyPuste(p)) continue;
        const QString rodzaj = w.RodzajTransakcji.tekst();
        const bool taxFree = rodzaj == u"KorTAXFREE";
        const double pole7 = taxFree ? p[22] : p[7];
        if (pole7 != 0 || p[8] != 0) {
            // A storno entry cancels a sale in the book; the register leaves both out.
            if (w.NrDokumentu.tekst().startsWith(u"Storno")) continue;
            WierszSprzedazyV7M wiersz = WierszSprzedazy(w, p, pole7, s, r, m);
            const std::int64_t vat = wiersz.K_16 + wiersz.K_18 + wiersz.K_20;
            (wiersz.FP() ? e.VatFP : e.PodatekNalezny) += vat;
            e.NettoSprzedazy += wiersz.K_15 + wiersz.K_17 + wiersz.K_19;
            e.sprzedaz.push_back(std::move(wiersz));
            continue;
        }
        if (taxFree) continue;

        const ZnacznikiJPK z = ZnacznikiJPK::Rozpakuj(w.ZnacznikiJPK.tekst());
        const bool polowa = w.ProcentOdliczeniaVat.tekst().trimmed() == u"50";
        WierszZakupuV7M wiersz;
        // Goods: field 9, or the rate-A net of a purchase VAT correction.
        std::int64_t nettoTowarow = 0;
        double vatTowarow = 0;  // grosze, a halved amount keeps its half
        if (p[9] != 0 || rodzaj == u"KorZakupVAT" || rodzaj == u"KorPozZakVAT") {
            nettoTowarow = G(rodzaj == u"KorZakupVAT" || rodzaj == u"KorPozZakVAT" ? p[22] : p[9]);
            const std::int64_t a = Vat(p[22], s.A);
            vatTowarow = static_cast<double>(Vat(p[19], s.C) + Vat(p[20], s.B) + Vat(p[21], kStawka22)) +
                         (polowa ? static_cast<double>(a) / 2 : static_cast<double>(a));
        }
        // Costs: side costs and other expenses, or a fixed asset of field 11, with the second split's VAT.
        double vatKosztow = 0;
        if (p[10] != 0 || p[11] != 0 || p[13] != 0) {
            const std::int64_t a = Vat(p[28], s.A);
            vatKosztow = static_cast<double>(Vat(p[25], s.C) + Vat(p[26], s.B) + Vat(p[27], kStawka22)) +
                         (polowa ? static_cast<double>(a) / 2 : static_cast<double>(a));
        }
        const bool srodekTrwaly = p[11] != 0;
        if (srodekTrwaly) {
            wiersz.K_40 = G(p[11]);
            wiersz.K_41 = GroszeKwoty(vatKosztow / 100);
            vatKosztow = 0;
        }
        wiersz.K_42 = nettoTowarow + G(p[10]) + G(p[13]);
        wiersz.K_43 = GroszeKwoty((vatTowarow + vatKosztow) / 100);

        const GlowaWiersza g = Glowa(w, z, r, m);
        wiersz.KodKrajuNadaniaTIN = g.kraj;
        wiersz.NrDostawcy = g.nr;
        wiersz.NazwaDostawcy = g.nazwa;
        wiersz.DowodZakupu = g.dowod;
        wiersz.DataZakupu = g.wystawienia;
        wiersz.DataWplywu = g.zdarzenia;
        wiersz.DokumentZakupu = DokumentZakupuV7M(z.TypDokumentu);
        wiersz.IMP = z.TypDokumentu.trimmed() == u"IMP";
        e.PodatekNaliczony += wiersz.K_41 + wiersz.K_43;
        e.zakupy.push_back(std::move(wiersz));
    }
    return e;
}
