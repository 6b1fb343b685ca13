/*
 * Turns the records of a month file into the rows and totals of a journal grid. WypelnijDziennikFK
 * walks the records once, and for each one WierszDziennikaFKWpisu both builds the row and adds the
 * entry to the running sums, so building a row twice would count its amounts twice.
 * EtykietyDziennikaFKSum formats those sums afterwards without going back to the rows. A row keeps
 * its entry and holds text just for cells that differ from the stored field; WpisFKZKomorek goes
 * the other way, from cell texts to an entry, through the same column table.
 */
#include "core/books/dziennik_fk.h"

#include "core/books/miesiac_ksiegi.h"
#include "core/books/podzial_vat.h"
#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/formats/ksiega_miesieczna.h"
#include "core/formats/plik_danych.h"

namespace {
// The grid column of fields 1 to 44.
constexpr int kKolumnaPolaFK[45] = {-1, -1, 2,  1,  4,  5,  38, 10, 11, 12, 13, 14, 15, 16, 17, 18, -1, 6,  19, 20, 21, 22, 23,
                                    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, -1, -1, -1, -1, -1, -1, -1, -1};

double a(const WpisKsiegi& w, int n) { return LiczbaZKropkaLubPrzecinkiem(w.pole(n).wartoscBajty()); }
QString t(const WpisKsiegi& w, int n) { return w.pole(n).tekst(); }

// The rounded VAT term of a net, in grosze; none for a zero net.
std::int64_t Termin(double netto, double ulamek) {
    // Each term is rounded before it is added, so the sums gather whole grosze: a net of 100 at
    // 0.22 gives 2200.
    return netto != 0 ? GroszeKwoty(KwotaZaokraglona(netto * ulamek)) : 0;
}
// The VAT of the first column of nets (fields 19 to 22) or of the second (25 to 28), in grosze; field 28 under
// the car rule leaves its rounded term to `polowki` instead.
std::int64_t VatKolumny(const WpisKsiegi& w, int pierwsze, const KontekstDziennikaFK& k, std::int64_t* polowki = nullptr) {
    // The four fields from `pierwsze` on take the fractions C, B, a fixed 0.22 and A, in that
    // order. With `pierwsze` 25, field 25 goes with C and field 28 with A.
    std::int64_t g = Termin(a(w, pierwsze), k.C) + Termin(a(w, pierwsze + 1), k.B) + Termin(a(w, pierwsze + 2), 0.22);
    const std::int64_t termA = Termin(a(w, pierwsze + 3), k.A);
    if (polowki) *polowki += termA;
    else g += termA;
    return g;
}
}  // namespace

// Null and empty differ here: a null cell means "show the stored field" and sends the search back
// through the column table, while an empty but non-null cell is shown as it is. A null cell that
// no field maps to comes back null.
QString WierszDziennikaFK::komorka(int kolumna) const {
    if (kolumna < 0 || kolumna >= kKolumnyDziennikaFK) return {};
    const QString& c = komorki[static_cast<std::size_t>(kolumna)];
    if (!c.isNull()) return c;
    for (int n = 2; n <= 36; ++n)
        if (kKolumnaPolaFK[n] == kolumna) return wpis.pole(n).tekst();
    return c;
}

int KolumnaPolaFK(int pole) { return pole >= 1 && pole <= 44 ? kKolumnaPolaFK[pole] : -1; }

KontekstDziennikaFK KontekstDziennikaFKStanu(const AppState& stan, const QString& rok, const QString& proporcja) {
    KontekstDziennikaFK k;
    k.A = UlamekDziesietny(stan.parametry.UlamekVatA);
    k.B = UlamekDziesietny(stan.parametry.UlamekVatB);
    k.C = UlamekDziesietny(stan.parametry.UlamekVatC);
    k.D = UlamekDziesietny(stan.parametry.UlamekVatD);
    // Kept as text and later compared with "2019" as text, which orders years correctly only while
    // they have four digits.
    k.rok = rok;
    k.proporcja = proporcja;
    return k;
}

// Later assignments override earlier ones, so their order is the precedence: an entry with amounts
// in fields 8 and 10 ends as "Kt", one with 9 and 10 as "ZK". With none of these amounts the
// result is a null string.
QString RodzajWpisuFK(const WpisKsiegi& w) {
    const bool p7 = a(w, 7) != 0, p8 = a(w, 8) != 0, p9 = a(w, 9) != 0;
    const bool koszt = a(w, 10) + a(w, 11) + a(w, 12) + a(w, 13) != 0;
    QString r;
    if (p7) r = QStringLiteral("Pr");
    if (p8) r = QStringLiteral("Pp");
    if (p7 && p8) r = QStringLiteral("PP");
    if (p9) r = QStringLiteral("Zp");
    if (koszt) r = QStringLiteral("Kt");
    if (p9 && koszt) r = QStringLiteral("ZK");
    return r;
}

// The document number is filled with zeros on the right and cut at sixteen characters, so the last
// part of the key has a constant width: "05", "Pr" and "FV1" give "05Pr", then "FV1" and thirteen
// zeros. Numbers that agree in their first sixteen characters share a key.
QString KluczKolejki(const QString& dzien, const QString& rodzaj, const QString& nrDokumentu) {
    return dzien.left(20) + rodzaj + (nrDokumentu + QStringLiteral("0000000000000000")).left(16);
}

// Adds to `s` as a side effect, so call it once per entry. The entry is moved into the row first
// and read from there.
WierszDziennikaFK WierszDziennikaFKWpisu(WpisKsiegi wpis, int numer, const KontekstDziennikaFK& k,
                                         PodsumowanieDziennikaFK& s) {
    WierszDziennikaFK r;
    r.wpis = std::move(wpis);
    const WpisKsiegi& w = r.wpis;
    const double p7 = a(w, 7), p8 = a(w, 8), p9 = a(w, 9);
    const double koszt = a(w, 10) + a(w, 11) + a(w, 12) + a(w, 13);
    s.przychodNetto.dodaj(p7);
    s.przychodNetto.dodaj(p8);
    s.zakupNetto.dodaj(p9);
    for (int n = 10; n <= 13; ++n) s.kosztNetto.dodaj(a(w, n));

    double kol7 = 0, kol8 = 0, kol9 = 0;
    QString pole13;  // the car figure shown in column 16; null when the stored field is shown
    if (p7 != 0) {
        kol7 = p7;
        s.vatSprzedazy.dodajGrosze(VatKolumny(w, 19, k));
        if (a(w, 23) != 0) s.przychodZwolniony.dodaj(a(w, 23));
    }
    if (p8 != 0) {
        kol7 = p8;
        s.vatSprzedazy.dodajGrosze(VatKolumny(w, 25, k));
        if (a(w, 29) != 0) s.przychodZwolniony.dodaj(a(w, 29));
    }
    if (p7 != 0 && p8 != 0) kol7 = p7 + p8;
    // Fields 19 to 22 serve sales and purchases alike; whether field 7 or field 9 is nonzero
    // decides which VAT sum they reach.
    if (p9 != 0) {
        kol8 = p9;
        s.vatZakupu.dodajGrosze(VatKolumny(w, 19, k));
    }
    if (koszt != 0) {
        kol9 = koszt;
        const double p28 = a(w, 28);
        const bool samochod = p28 != 0 && t(w, 33) == u"50";
        s.vatKosztow.dodajGrosze(VatKolumny(w, 25, k, samochod ? &s.polowkiVatSamochodu : nullptr));
        double p13 = a(w, 13);
        if (samochod) {
            // The car figure comes from field 28, not field 13: 1000 at 50 percent gives 1000 +
            // 1000 * 0.115 = 1115, and from 2019 on 75 percent of it, 836.25. It reaches column 16
            // and the common cost, while the net cost sum and `kol9` keep the stored field 13.
            const double v = p28 + p28 * 0.23 * a(w, 33) / 100;
            p13 = k.rok >= u"2019" ? KwotaZaokraglona(0.75 * v) : v;
            pole13 = TekstLiczby(p13);
        }
        if (t(w, 36) == u"1") {
            // Unlike the other VAT sums, this one adds unrounded products.
            s.vatWspolny += a(w, 25) * k.C + a(w, 26) * k.B + a(w, 27) * 0.22 + p28 * k.A;
            s.kosztWspolny.dodaj(p13);
            s.kosztWspolny.dodaj(a(w, 11));
        }
    }

    auto& c = r.komorki;
    // The fields shown as stored stay null cells; an amount with a decimal point is shown with the comma.
    for (int n : {7, 8, 10, 11, 12, 13, 19, 20, 21, 22, 25, 26, 27, 28})
        if (w.pole(n).wartoscBajty().contains('.')) c[kKolumnaPolaFK[n]] = ZKropkaNaPrzecinek(t(w, n));
    c[12] = FormatujLiczbe(ZKropkaNaPrzecinek(t(w, 9)), u"#######0.00");
    // Must follow the loop above, which may already have put the stored field 13 into this cell.
    if (!pole13.isNull()) c[KolumnaDziennikaFK::WydPozos] = pole13;
    const QString rodzaj = RodzajWpisuFK(w);
    c[KolumnaDziennikaFK::NrKo] = QString::number(numer);
    c[KolumnaDziennikaFK::Dzien] = t(w, 2).left(2);
    c[KolumnaDziennikaFK::RT] = rodzaj;
    c[KolumnaDziennikaFK::PrzychodR] = TekstLiczby(kol7);
    c[KolumnaDziennikaFK::ZakupyR] = TekstLiczby(kol8);
    c[KolumnaDziennikaFK::KosztyR] = TekstLiczby(kol9);
    c[KolumnaDziennikaFK::Kolejka] = KluczKolejki(t(w, 2), rodzaj, t(w, 3));
    return r;
}

WpisKsiegi WpisFKZKomorek(const QStringList& komorki) {
    WpisKsiegi w;
    for (int n = 2; n <= 36; ++n) {
        const int kol = kKolumnaPolaFK[n];
        if (kol >= 0 && kol < komorki.size()) w.pole(n) = Item::Tekst(komorki[kol]);
    }
    // Field 16 has no grid column, so its text cannot be recovered from the cells and is set
    // empty.
    w.pole(16) = Item::Tekst(QString());
    return w;
}

EtykietyDziennikaFK EtykietyDziennikaFKSum(const PodsumowanieDziennikaFK& s, const QString& proporcja) {
    const double przychod = s.przychodNetto.wartosc(), zakup = s.zakupNetto.wartosc(), koszt = s.kosztNetto.wartosc();
    const double vatP = s.vatSprzedazy.wartosc(), vatZ = s.vatZakupu.wartosc(), vatK = s.VatKosztow(),
                 vatZK = s.VatZakupuIKosztow();
    const auto F = FormatPodsumowania;
    EtykietyDziennikaFK e;
    e.lbRazemNettoPrzychod = F(przychod);
    e.lbRazemVatSprzedazy = F(vatP);
    e.LbRazemPrzychodBrutto = F(przychod + vatP);
    e.lbRazemZakupyNetto = F(zakup);
    e.LbVatZakupow = F(vatZ);
    e.LbRazemZakupBrutto = F(zakup + vatZ);
    e.lbRazemKosztyNetto = F(koszt);
    e.LbVatKosztow = F(vatK);
    e.lBRazemKosztyBrutto = F(koszt + vatK);
    e.LbRazemZakupyiKoszty = F(zakup + koszt);
    e.LbVatZakupowIkosztow = F(vatZK);
    e.LbRazemBruttoZakupowiKosztow = F(zakup + koszt + vatZK);
    e.LbZyskBrutto = F(przychod - zakup - koszt);
    e.lbRazemRoznica = F(s.RoznicaVat());
    e.LbMarza = FormatMarzyMiesiaca(przychod, zakup);
    e.lbPrzychodZwolniony = F(s.przychodZwolniony.wartosc());
    e.lbKosztWspolny = F(s.kosztWspolny.wartosc());
    e.lbVatWspolny = F(s.vatWspolny);
    e.LbKwotaZmniejszeniaVAT = FormatZmniejszeniaVat(proporcja, s.vatWspolny);
    return e;
}

// Cells missing from a short list become empty, not null, so komorka does not look them up in the
// entry. The model's sums are left alone.
void ModelDziennikaFK::dopiszKomorki(const QStringList& komorki) {
    WierszDziennikaFK r;
    r.wpis = WpisFKZKomorek(komorki);
    for (int kol = 0; kol < kKolumnyDziennikaFK; ++kol)
        r.komorki[static_cast<std::size_t>(kol)] = komorki.value(kol, QStringLiteral(""));
    wiersze.push_back(std::move(r));
}

// Sums are cleared first because each row adds to them. The first record gets number 1 but file
// position 0.
void WypelnijDziennikFK(ModelDziennikaFK& model, QByteArray dane, int liczbaPol, const KontekstDziennikaFK& k) {
    model.wiersze.clear();
    model.sumy = {};
    model.wczytany = true;
    model.wiersze.reserve(static_cast<std::size_t>(dane.size() / 200) + 1);
    int pozycja = 0;
    model.rekordPrzerwania = PrzejdzKsiegeMiesieczna(std::move(dane), liczbaPol, [&](WpisKsiegi& w) {
        WierszDziennikaFK r = WierszDziennikaFKWpisu(std::move(w), pozycja + 1, k, model.sumy);
        r.pozycjaWPliku = pozycja++;
        model.wiersze.push_back(std::move(r));
    });
}

// A missing file empties the model, so rows of a previously loaded month do not stay on view.
bool WczytajDziennikFK(ModelDziennikaFK& model, const PlikiKsiegiMiesiecznej& dziennik, const KontekstDziennikaFK& k) {
    if (!dziennik.plik.istniejePlik()) {
        model.wiersze.clear();
        model.sumy = {};
        model.rekordPrzerwania = 0;
        model.wczytany = false;
        return false;
    }
    WypelnijDziennikFK(model, CzytajPlik(dziennik.plik), dziennik.liczbaPol, k);
    return true;
}

// Returns the refusal text, or a null string when the write may go on. The month and year of the
// working date are cut by position from dd-mm-rrrr.
QString OdmowaZapisuFK(const OkresMiesiaca& okres, const QString& txtMM, const QString& txtRRRR, const QString& dataListy) {
    const auto opis = [](const OkresMiesiaca& o) { return o.mm() + u'-' + o.rrrr(); };
    const auto zPol = OkresMiesiacaZPol(txtMM, txtRRRR);
    if (!zPol) return KomunikatBlednegoOkresu(txtMM, txtRRRR);
    const auto zDaty = OkresMiesiacaZPol(dataListy.mid(3, 2), dataListy.right(4));
    // An empty `inny` can only be the working date, since a bad period in the boxes has already
    // returned; that is why the second wording speaks of the date.
    for (const auto& inny : {zPol, zDaty})
        if (!inny || !(*inny == okres))
            return QStringLiteral(" Dziennik okna jest z miesiąca %1, a ")
                       .arg(opis(okres)) +
                   (inny ? QStringLiteral("wskazano miesiąc %1").arg(opis(*inny))
                         : QStringLiteral("data pracy ") + dataListy + QStringLiteral(" nie wskazuje miesiąca")) +
                   QStringLiteral(" - nic nie zapisano.");
    return {};
}
