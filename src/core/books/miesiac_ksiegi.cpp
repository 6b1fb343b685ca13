#include "core/books/miesiac_ksiegi.h"

#include "core/books/formularz_wpisu.h"
#include "core/books/podzial_vat.h"
#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/teksty.h"
#include "core/formats/rodzaj_transakcji.h"

#include <algorithm>
#include <charconv>

namespace {
// The grid column of fields 1 to 40.
constexpr int kKolumnaPola[41] = {-1, 0,  2,  1,  4,  5,  38, 10, 11, 12, 13, 14, 15, 16, 17, 18, 40, 6,  19, 20, 21,
                                  22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44};

// The leading number of a stored amount, a comma or a point as its decimal mark, read off the item's bytes
// without building a text (as LiczbaZKropkaLubPrzecinkiem reads a box); blanks are skipped.
// The field of each grid column; 0 for the columns that show no field.
constexpr std::array<int, kKolumnyKsiegi> PolaKolumn() {
    std::array<int, kKolumnyKsiegi> p{};
    for (int n = 1; n <= 40; ++n) p[static_cast<std::size_t>(kKolumnaPola[n])] = n;
    return p;
}
constexpr std::array<int, kKolumnyKsiegi> kPoleKolumny = PolaKolumn();

double a(const WpisKsiegi& w, int n) {
    const QByteArrayView b = w.pole(n).wartoscBajty();
    char liczba[64];
    int d = 0;
    bool cyfra = false, przecinek = false;
    for (const char c : b) {
        if (d >= 62) break;
        if (c == ' ') continue;
        if (c >= '0' && c <= '9') {
            liczba[d++] = c;
            cyfra = true;
        } else if ((c == ',' || c == '.') && !przecinek) {
            liczba[d++] = '.';
            przecinek = true;
        } else if ((c == '-' || c == '+') && d == 0) {
            if (c == '-') liczba[d++] = c;
        } else {
            break;
        }
    }
    if (!cyfra) return 0;
    double wynik = 0;
    std::from_chars(liczba, liczba + d, wynik);
    return wynik;
}
QString t(const WpisKsiegi& w, int n) { return w.pole(n).tekst(); }
QString Przecinek(QString s) { return KropkaNaPrzecinek(s); }
// Field n shown with a decimal comma: set only where the stored text has a point.
void PoleZPrzecinkiem(QStringList& c, const WpisKsiegi& w, int n) {
    if (w.pole(n).wartoscBajty().contains('.')) c[kKolumnaPola[n]] = Przecinek(w.pole(n).tekst());
}
QString Kwota(double x) {
    // Most rows show 0 in two of their three amounts: one shared text serves them.
    static const QString zero = FormatujLiczbe(0.0, u"#######0.00");
    return x == 0 ? zero : FormatujLiczbe(x, u"#######0.00");
}
// Field 9 shown with two decimals; an empty field stays empty. The purchases of most entries stand as one text
// ("0"), so the text of the last field is kept with what it shows.
QString ZakupDwaMiejsca(const QString& pole) {
    if (pole.isEmpty()) return {};
    static QString ostatniePole, ostatniWynik;
    if (pole == ostatniePole && !ostatniePole.isNull()) return ostatniWynik;
    ostatniWynik = FormatujLiczbe(FormatujLiczbe(LiczbaZKropkaLubPrzecinkiem(pole), u"#######0.00"), u"######0.00");
    ostatniePole = pole;
    return ostatniWynik;
}
// A text of the kind table, shown without a copy of its characters (the table lives as long as the program).
QString TekstTablicy(QStringView t) { return QString::fromRawData(reinterpret_cast<const QChar*>(t.data()), t.size()); }

// What the opening's rules give for one entry besides the sums.
struct WartosciOtwarcia {
    double przychod = 0, zakupy = 0, koszty = 0;
    bool pole13Zmienione = false;
    double pole13 = 0;
};

WartosciOtwarcia Otwarcie(const WpisKsiegi& w, const KontekstKsiegi& k, PodsumowanieKsiegi& s) {
    WartosciOtwarcia e;
    const QString rodzaj = t(w, 6);
    const bool korTaxFree = rodzaj == u"KorTAXFREE";
    const double a7 = korTaxFree ? 0 : a(w, 7), a8 = korTaxFree ? 0 : a(w, 8);
    if (rodzaj.toUpper() == u"TAXFREE" || rodzaj == u"Tax FREE" || korTaxFree || a7 != 0) {
        e.przychod = a7;
        for (double v : {KwotaZaokraglona(a(w, 19) * k.C), KwotaZaokraglona(a(w, 20) * k.B), KwotaZaokraglona(a(w, 21) * 0.22), KwotaZaokraglona(a(w, 22) * k.A)})
            s.vatPrzychodu.dodaj(v);
        if (a(w, 23) != 0) s.przychodZwolniony.dodaj(a(w, 23));
    }
    if (a8 != 0) {
        e.przychod = a8;
        for (double v : {KwotaZaokraglona(a(w, 25) * k.C), KwotaZaokraglona(a(w, 26) * k.B), KwotaZaokraglona(a(w, 27) * 0.22), KwotaZaokraglona(a(w, 28) * k.A)})
            s.vatPrzychodu.dodaj(v);
        if (a(w, 29) != 0) s.przychodZwolniony.dodaj(a(w, 29));
    }
    if (a7 != 0 && a8 != 0) e.przychod = a7 + a8;
    const bool samochod = t(w, 33) == u"50";
    double polowa = 0;
    if (rodzaj == u"KorPozZakVAT" || rodzaj == u"KorZakupVAT" || a(w, 9) != 0) {
        e.zakupy = a(w, 9);
        double vat22 = KwotaZaokraglona(a(w, 22) * k.A);
        if (samochod) polowa = vat22 = vat22 / 2;
        for (double v : {KwotaZaokraglona(a(w, 19) * k.C), KwotaZaokraglona(a(w, 20) * k.B), KwotaZaokraglona(a(w, 21) * 0.22)}) {
            s.vatZakupu.dodaj(v);
            s.vatZakupuIKosztow.dodaj(v);
        }
        if (samochod) {
            s.polowkiZakupu += vat22;  // a halved grosz keeps its third decimal
        } else {
            s.vatZakupu.dodaj(vat22);
            s.vatZakupuIKosztow.dodaj(vat22);
        }
    }
    double pole13 = a(w, 13);
    const double koszty = a(w, 10) + a(w, 11) + a(w, 12) + pole13;
    if (koszty != 0) {
        e.koszty = koszty;
        const double a28 = a(w, 28);
        double vat28 = 0;
        if (a28 != 0) {
            if (samochod) {
                vat28 = KwotaZaokraglona(a28 * k.A) / 2;
                const double podstawa = a28 + a28 * 0.23 * 50 / 100;
                pole13 = k.rok < u"2019" ? podstawa : KwotaZaokraglona(0.75 * podstawa);
                e.pole13Zmienione = true;
                e.pole13 = pole13;
            } else {
                vat28 = KwotaZaokraglona(a28 * k.A);
            }
        }
        const double czesci[] = {KwotaZaokraglona(a(w, 25) * k.C), KwotaZaokraglona(a(w, 26) * k.B), KwotaZaokraglona(a(w, 27) * 0.22)};
        if (t(w, 36) == u"1") {
            s.vatWspolny += a(w, 25) * k.C + a(w, 26) * k.B + a(w, 27) * 0.22 + a28 * k.A;
            s.kosztWspolnyNetto += pole13 + a(w, 11);
        }
        for (double v : czesci) {
            s.vatKosztow.dodaj(v);
            s.vatZakupuIKosztow.dodaj(v);
        }
        if (samochod) {
            s.polowkiKosztow += vat28;
        } else {
            s.vatKosztow.dodaj(vat28);
            s.vatZakupuIKosztow.dodaj(vat28);
        }
        if (a(w, 11) > 0) {
            s.srodkiTrwaleNetto += a(w, 11);
            for (double v : czesci) s.srodkiTrwaleVat += v;
            s.srodkiTrwaleVat += vat28;
        }
    }
    s.przychodNetto.dodaj(a7 + a8);
    s.zakupNetto.dodaj(a(w, 9));
    s.kosztNetto.dodaj(a(w, 10) + a(w, 11) + a(w, 12) + pole13);
    s.polowaVatSamochodu += polowa;
    return e;
}

// Column 18 and the short form of a kind; `przeladowanie` uses the reload's whole table.
void Rodzaj(const WpisKsiegi& w, bool przeladowanie, QString& uwagi, QString& skrot) {
    const QString rodzaj = t(w, 6);
    const OpisRodzaju* o = OpisRodzajuTransakcji(rodzaj);
    if (!przeladowanie && o && (o->rodzaj == u"RAPORT FISKALNY" || o->rodzaj == u"KorPozZakVAT")) o = nullptr;
    if (!o || o->skrot.isEmpty()) return;
    skrot = TekstTablicy(o->skrot);
    if (!(RodzajZUwagaSamochodu(rodzaj) && t(w, 33) == u"50")) uwagi = TekstTablicy(o->opis);
}

WierszKsiegi NowyWiersz(WpisKsiegi wpis) {
    WierszKsiegi r;
    r.wpis = std::move(wpis);
    r.komorki.resize(kKolumnyKsiegi);  // null cells: the fields as stored, made when shown
    return r;
}
}  // namespace

QString WierszKsiegi::komorka(int kolumna) const {
    const QString& c = komorki.at(kolumna);
    if (!c.isNull()) return c;
    const int pole = kPoleKolumny[static_cast<std::size_t>(kolumna)];
    return pole > 0 ? wpis.pole(pole).tekst() : QString();
}

int KolumnaPola(int pole) { return pole >= 1 && pole <= 40 ? kKolumnaPola[pole] : -1; }

KontekstKsiegi KontekstKsiegiOkresu(const AppState& stan, const QString& okres) {
    KontekstKsiegi k;
    k.A = UlamekDziesietny(stan.parametry.UlamekVatA);
    k.B = UlamekDziesietny(stan.parametry.UlamekVatB);
    k.C = UlamekDziesietny(stan.parametry.UlamekVatC);
    k.okres = okres;
    k.okresZmianyUkladu = stan.parametry.OkresZmianyUkladu;
    k.okresOdwrocony = stan.data.DataListyOdwrocona.left(6);
    k.rok = okres.left(4);
    k.liczbaPol = LiczbaPolKsiegi(okres, stan.parametry.OkresZmianyUkladu);
    return k;
}

QString KluczSortowania(const QString& dzien, const QString& nrDokumentu) {
    return (dzien + (nrDokumentu + QStringLiteral("0000000000000000")).left(16)).left(20);
}

void PodsumujWpis(const WpisKsiegi& wpis, const KontekstKsiegi& k, PodsumowanieKsiegi& sumy) { Otwarcie(wpis, k, sumy); }

WierszKsiegi WierszOtwarcia(WpisKsiegi wpisOtwarcia, const KontekstKsiegi& k, PodsumowanieKsiegi& sumy) {
    const WartosciOtwarcia e = Otwarcie(wpisOtwarcia, k, sumy);
    WierszKsiegi r = NowyWiersz(std::move(wpisOtwarcia));
    const WpisKsiegi& wpis = r.wpis;
    QStringList& c = r.komorki;
    if (t(wpis, 6) == u"KorTAXFREE") c[10] = c[11] = QStringLiteral("0");
    if (e.pole13Zmienione) c[16] = TekstLiczby(e.pole13);
    for (int n : {7, 8, 10, 11, 12, 13, 19, 20, 21, 22, 25, 26, 27, 28})
        if (!(n == 13 && e.pole13Zmienione) && c[kKolumnaPola[n]].isNull()) PoleZPrzecinkiem(c, wpis, n);
    c[12] = ZakupDwaMiejsca(t(wpis, 9));
    QString skrot;
    Rodzaj(wpis, false, c[KolumnaKsiegi::Uwagi], skrot);
    c[KolumnaKsiegi::RT] = skrot;
    if (k.okresOdwrocony >= k.okresZmianyUkladu && wpis.AdresPodmiotu.wartoscBajty().size() > 19)
        c[KolumnaKsiegi::Adres] = t(wpis, 5).left(19);
    c[KolumnaKsiegi::Kolejka] = KluczSortowania(t(wpis, 2), t(wpis, 3));
    c[KolumnaKsiegi::PrzychodR] = Kwota(e.przychod);
    c[KolumnaKsiegi::ZakupyR] = Kwota(e.zakupy);
    c[KolumnaKsiegi::KosztyR] = Kwota(e.koszty);
    if (!k.adresWSiatce())
        for (int kol = 41; kol <= 44; ++kol) c[kol] = QStringLiteral("");
    return r;
}

WierszKsiegi WierszPrzeladowania(WpisKsiegi wpisPrzeladowania, const KontekstKsiegi& k) {
    WierszKsiegi r = NowyWiersz(std::move(wpisPrzeladowania));
    const WpisKsiegi& wpis = r.wpis;
    QStringList& c = r.komorki;
    const QString rodzaj = t(wpis, 6);
    double przychod = 0, zakupy = 0, koszty = 0;
    QString skrot;
    if (RodzajPrzychoduPrzeladowania(rodzaj)) przychod = KwotaZaokraglona(a(wpis, 7));
    if (a(wpis, 8) != 0) {
        skrot = QStringLiteral("PoP");
        przychod = KwotaZaokraglona(a(wpis, 8) + a(wpis, 7));
    }
    if (a(wpis, 9) != 0) {
        przychod = 0;
        zakupy = KwotaZaokraglona(a(wpis, 9));
    }
    const double sumaKosztow = a(wpis, 10) + a(wpis, 11) + a(wpis, 12) + a(wpis, 13);
    bool pole13 = false;
    if (sumaKosztow != 0) {
        przychod = 0;
        koszty = sumaKosztow;
        const double a28 = a(wpis, 28);
        if (t(wpis, 33) == u"50" && a28 != 0) {
            const double polowa = KwotaZaokraglona(a28 * k.A) / 2;
            c[16] = TekstLiczby(KwotaZaokraglona((polowa + a28) * 0.75));
            pole13 = true;
        }
    }
    if (rodzaj == u"KorTAXFREE") c[10] = c[11] = QStringLiteral("0");
    for (int n : {7, 8, 10, 11, 12, 13, 18, 19, 20, 21, 22, 25, 26, 27, 28, 31, 34}) {
        if ((n == 13 && pole13) || ((n == 7 || n == 8) && rodzaj == u"KorTAXFREE")) continue;
        PoleZPrzecinkiem(c, wpis, n);
    }
    c[12] = ZakupDwaMiejsca(Przecinek(t(wpis, 9)));
    Rodzaj(wpis, true, c[KolumnaKsiegi::Uwagi], skrot);
    c[KolumnaKsiegi::RT] = skrot;
    c[KolumnaKsiegi::Kolejka] = KluczSortowania(t(wpis, 2), t(wpis, 3));
    if (wpis.NipPodmiotu.wartoscBajty().size() > 10) {
        QString nip = t(wpis, 17);
        if (nip.size() > 10) NipBezKresek(nip);
        c[KolumnaKsiegi::Nip] = nip;
    }
    c[KolumnaKsiegi::PrzychodR] = Kwota(przychod);
    c[KolumnaKsiegi::ZakupyR] = Kwota(zakupy);
    c[KolumnaKsiegi::KosztyR] = Kwota(koszty);
    if (!k.adresWSiatce())
        for (int kol = 41; kol <= 44; ++kol) c[kol] = QStringLiteral("");
    return r;
}

WpisKsiegi WpisZKomorek(const QStringList& komorki) {
    WpisKsiegi w;
    for (int n = 1; n <= 40; ++n) {
        const QString& komorka = komorki.value(kKolumnaPola[n]);
        w.pole(n) = n == 1 ? Item::LiczbaZTekstu(komorka) : Item::Tekst(komorka);
    }
    return w;
}

QString FormatPodsumowania(double wartosc) { return FormatujLiczbeGrupowana(wartosc, u"00.00"); }

QString StawkaPodatkuKsiegi(const AppState& stan) {
    return stan.wlasna.FormaOpodatkowania == u"Podatek liniowy" ? stan.parametry.StawkaPodatku3
                                                                 : stan.parametry.StawkaPodatku1;
}

double SzacunekPodatku(const PodsumowanieKsiegi& s, const AppState& stan, const KontekstKsiegi&, const QString& txt43) {
    const double stawka = LiczbaZKropkaLubPrzecinkiem(StawkaPodatkuKsiegi(stan)) / 100;
    double szacunek = KwotaZaokraglona(stawka * (s.przychodNetto.wartosc() - s.zakupNetto.wartosc() - s.kosztNetto.wartosc() -
                                  s.polowaVatSamochodu));
    if (!txt43.isEmpty()) szacunek -= KwotaZaokraglona(stawka * LiczbaZKropkaLubPrzecinkiem(txt43));
    return szacunek;
}

EtykietyPodsumowania Etykiety(const PodsumowanieKsiegi& s, const AppState& stan, const KontekstKsiegi& k,
                              const QString& txt43, const QString& proporcja) {
    const double przychod = s.przychodNetto.wartosc(), zakup = s.zakupNetto.wartosc(), koszt = s.kosztNetto.wartosc();
    const double vatP = s.vatPrzychodu.wartosc(), vatZ = s.VatZakupu(), vatK = s.VatKosztow(),
                 vatZK = s.VatZakupuIKosztow();
    const auto F = FormatPodsumowania;
    EtykietyPodsumowania e;
    e.lbRazemNettoPrzychod = F(przychod);
    e.lbRazemVatSprzedazy = F(vatP);
    e.LbRazemPrzychodBrutto = F(vatP + przychod);
    e.lbRazemZakupyNetto = F(zakup);
    e.LbVatZakupow = F(vatZ);
    e.LbRazemZakupBrutto = F(vatZ + zakup);
    e.lbRazemKosztyNetto = F(koszt);
    e.LbVatKosztow = F(vatK);
    e.lBRazemKosztyBrutto = F(vatK + koszt);
    e.LbRazemZakupyiKoszty = F(koszt + zakup);
    e.LbVatZakupowIkosztow = F(vatZK);
    e.LbRazemBruttoZakupowiKosztow = F(koszt + zakup + vatZK);
    e.lbRazemRoznica = F(vatP - vatZK);
    e.LbZyskBrutto = F(przychod - zakup - koszt - (k.rok < u"2019" ? s.polowaVatSamochodu : 0));
    e.lb50 = TekstLiczby(KwotaZaokraglona(s.polowaVatSamochodu));
    e.txt43 = TekstLiczby(s.srodkiTrwaleNetto);
    e.txt44 = TekstLiczby(s.srodkiTrwaleVat);
    e.LbMarza = zakup > 0 && przychod > zakup ? FormatujLiczbeGrupowana(przychod / zakup * 100, u"0.00") + u'%'
                                               : QStringLiteral("0");
    e.lbStawka = StawkaPodatkuKsiegi(stan);
    e.lbPodPIT = TekstLiczby(SzacunekPodatku(s, stan, k, txt43));
    e.lbKosztWspolny = F(s.kosztWspolnyNetto);
    e.lbPrzychodZwolniony = F(s.przychodZwolniony.wartosc());
    e.lbVatWspolny = F(s.vatWspolny);
    e.LbKwotaZmniejszeniaVAT = FormatujLiczbeGrupowana((1 - LiczbaZKropkaLubPrzecinkiem(proporcja)) * s.vatWspolny, u"00");
    return e;
}

void ModelKsiegi::dopiszKomorki(const QStringList& komorki) {
    WierszKsiegi r;
    r.wpis = WpisZKomorek(komorki);
    r.komorki = komorki;
    r.komorki.resize(kKolumnyKsiegi);
    for (QString& c : r.komorki)
        if (c.isNull()) c = QStringLiteral("");
    wiersze.push_back(std::move(r));
}

void ModelKsiegi::przeliczPodsumowanie(const KontekstKsiegi& k) {
    sumy = {};
    for (const WierszKsiegi& r : wiersze) PodsumujWpis(r.wpis, k, sumy);
}

int ModelKsiegi::gornyWiersz() {
    if (ZapamietanyWiersz < 9) ZapamietanyWiersz = 1;
    return std::min(ZapamietanyWiersz, std::max(1, static_cast<int>(wiersze.size())));
}
