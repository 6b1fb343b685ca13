#include "core/jpk/faktury_jpk_fa.h"

#include "core/common/bledy.h"
#include "core/common/rownolegle.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "core/firm/numeracja.h"
#include "core/formats/plik_danych.h"
#include "core/formats/plik_w_folderze.h"
#include "core/formats/sciezka.h"
#include "core/formats/tabela_numeracji.h"
#include "core/sales/wartosc_pozycji.h"

#include <QStringList>
#include <algorithm>
#include <map>

namespace {

// The rate group of a line's rate text (trimmed); -1 for the rates outside P_13_1 to P_13_3.
int GrupaStawki(QStringView stawka) {
    if (stawka == u"23" || stawka == u"22") return 0;
    if (stawka == u"8" || stawka == u"7") return 1;
    if (stawka == u"5") return 2;
    return -1;
}

// The rate texts the schema's P_12 takes.
const QStringList& StawkiSchematu() {
    static const QStringList kStawki = {QStringLiteral("23"), QStringLiteral("22"), QStringLiteral("8"),
                                        QStringLiteral("7"),  QStringLiteral("5"),  QStringLiteral("4"),
                                        QStringLiteral("3"),  QStringLiteral("0"),  QStringLiteral("zw"),
                                        QStringLiteral("oo"), QStringLiteral("np")};
    return kStawki;
}
QString StawkaSchematu(const QString& stawka) {
    const QString s = stawka.trimmed().toLower();
    return StawkiSchematu().contains(s) ? s : QString();
}

// What a line's rate gives: its value in per cent (StawkaLinii), its P_12 text and its rate group.
struct StawkaWiersza {
    double procent = 0;
    QString schematu;
    int grupa = -1;
};
StawkaWiersza StawkaPozycji(const PozycjaFaktury& p) {
    // The usual rate of one to three ASCII digits is its whole number; its P_12 text one of the schema's own.
    const QByteArrayView b = p.StawkaVat.wartoscBajty();
    if (const std::optional<int> n = LiczbaZCyfr(b, 1, 3)) {
        char16_t znaki[3];
        std::copy(b.begin(), b.end(), znaki);
        const QStringView tekst(znaki, b.size());
        StawkaWiersza s;
        s.procent = *n;
        for (const QString& t : StawkiSchematu())
            if (t == tekst) s.schematu = t;
        s.grupa = GrupaStawki(tekst);
        return s;
    }
    const QString stawka = p.StawkaVat.tekst();
    return {StawkaLinii(p), StawkaSchematu(stawka), GrupaStawki(QStringView(stawka).trimmed())};
}

QString Polacz(std::initializer_list<QString> czesci) {
    // The trimmed parts that are not empty, a blank between two, put together in one text.
    QString wynik;
    for (const QString& c : czesci) {
        const QStringView t = QStringView(c).trimmed();
        if (t.isEmpty()) continue;
        if (!wynik.isEmpty()) wynik += u' ';
        wynik += t;
    }
    return wynik;
}

// The item's text is empty once trimmed: every byte stands for a white space character (a blank, a tab or another
// control of 9 to 13, or the no-break blank of the code page).
bool PustyPoPrzycieciu(const Item& pole) {
    for (const char c : pole.wartoscBajty())
        if (c != ' ' && (c < '\t' || c > '\r') && c != '\xA0') return false;
    return true;
}

std::int64_t Grosze(double kwota) { return GroszeKwoty(KwotaZaokraglona(kwota)); }

}  // namespace

WalutaJpkFa WalutaFaktury(const PlikFaktury& f) {
    const QString blok = f.pozycje.empty() ? QString() : f.pozycje.back().BlokWaluty.tekst();
    WalutaJpkFa w;
    if (BlokWaluty::Rozpakuj(blok).waluta != u"EUR") return w;
    w.kod = QStringLiteral("EUR");
    w.kurs = KursFaktury(f);
    return w;
}

namespace {
// FakturaDoJpkFa with the invoice's correction layout read already.
FakturaJpkFa FakturaWUkladzie(const PlikFaktury& f, const UkladKorekty& uklad, const QString& mm, const QString& nipFirmy,
                              const WalutaJpkFa& waluta, const QString& plik) {
    const NaglowekFaktury& h = f.naglowek;
    if (!uklad.kompletny)
        throw Blad(NumerBledu::KoniecPliku,
                   QStringLiteral("Korekta ma %1 pozycji zamiast 2 x %2")
                       .arg(f.pozycje.size())
                       .arg(LiczbaPozycjiKorekty(h.ZnacznikiFaktury.tekst())),
                   plik);
    FakturaJpkFa j;
    j.KodWaluty = waluta.kod;
    // The invoice windows write the issue date into every line; a line correction holds its values there.
    const std::optional<QDate> sprzedazy = DataZPola(h.DataSprzedazy.tekst());
    const std::optional<QDate> wystawienia =
        f.pozycje.empty() ? std::nullopt : DataZPola(f.pozycje.back().DataWystawienia.tekst());
    j.P_1 = wystawienia ? *wystawienia : sprzedazy.value_or(QDate());
    if (sprzedazy && *sprzedazy != j.P_1) j.P_6 = sprzedazy;
    j.P_2A = h.NumerFaktury.tekst().trimmed() + u'/' + mm;
    j.P_3A = Polacz({h.Nazwisko.tekst(), h.Imie.tekst()});
    // The town, or the post office without its postal code when the town is empty.
    const QString miejscowosc = h.Miejscowosc.tekst().trimmed();
    j.P_3B = Polacz({h.KodPocztowy.tekst(), miejscowosc.isEmpty() ? h.Poczta.tekst().mid(7) : miejscowosc,
                     h.Ulica.tekst(), h.NrDomu.tekst(), h.NrLokalu.tekst()});
    j.P_5B = h.Nip.tekst().trimmed();
    j.P_17 = !nipFirmy.isEmpty() && h.Nip.tekst() == nipFirmy;
    const TypSprzedazy typ = TypSprzedazyFaktury(h);
    j.P_18A = typ.kod == KodTypuSprzedazy::ktsMpp || typ.rodzaj == RodzajFaktury::rfS;
    j.RodzajFaktury = h.Adnotacja.tekst().startsWith(u"Korekta") ? QStringLiteral("KOREKTA") : QStringLiteral("VAT");

    const bool odBrutto = VatOdBruttoFaktury(h);
    j.wiersze.reserve(f.pozycje.size());
    for (std::size_t i = 0; i < f.pozycje.size(); ++i) {
        const PozycjaFaktury& p = f.pozycje[i];
        const StawkaWiersza stawka = StawkaPozycji(p);
        const WartoscLinii v = WycenLinie(p, odBrutto, stawka.procent);
        const std::int64_t znak = uklad.ujemna(i, p) ? -1 : 1;
        WierszJpkFa w;
        w.P_2B = j.P_2A;
        w.P_7 = p.Nazwa;
        w.P_8A = p.JednostkaMiary.tekst().trimmed();
        w.P_8B = znak * Grosze(LiczbaDokumentu(p.Ilosc, Pusty::Zero));
        if (!PustyPoPrzycieciu(p.CenaNetto)) w.P_9A = Grosze(LiczbaDokumentu(p.CenaNetto, Pusty::Zero));
        if (!PustyPoPrzycieciu(p.CenaBrutto)) {
            w.P_9B = Grosze(LiczbaDokumentu(p.CenaBrutto, Pusty::Zero));
        } else if (w.P_9A) {
            const double netto = LiczbaDokumentu(p.CenaNetto, Pusty::Zero);
            w.P_9B = Grosze(netto + netto * stawka.procent / 100);
        }
        w.P_11 = znak * GroszeKwoty(v.netto);
        w.P_11A = znak * GroszeKwoty(v.brutto);
        w.P_12 = stawka.schematu;
        const std::int64_t vat = znak * GroszeKwoty(v.vat);
        const int g = stawka.grupa;
        if (g >= 0) {
            j.P_13[static_cast<std::size_t>(g)] += w.P_11;
            j.P_14[static_cast<std::size_t>(g)] += vat;
        }
        j.P_15 += w.P_11A;
        j.wiersze.push_back(std::move(w));
    }
    if (waluta.kod == u"EUR") {
        KwotyStawekJpkFa w{};
        for (std::size_t g = 0; g < w.size(); ++g)
            w[g] = Grosze(waluta.kurs * static_cast<double>(j.P_14[g]) / 100.0);
        j.P_14W = w;
    }
    return j;
}

}  // namespace

FakturaJpkFa FakturaDoJpkFa(const PlikFaktury& f, const QString& mm, const QString& nipFirmy,
                            const WalutaJpkFa& waluta, const QString& plik) {
    return FakturaWUkladzie(f, UkladKorektyFaktury(f), mm, nipFirmy, waluta, plik);
}

namespace {
// What one number of the month's range gave when its file was read.
struct NumerMiesiaca {
    enum class Stan { BrakPliku, Gotowa, KorektaPozycji, Blad };
    Stan stan = Stan::BrakPliku;
    Sciezka plik;
    std::optional<OdczytFaktury> odczyt;  // KorektaPozycji: finished in the numbers' order
    UkladKorekty uklad;
    std::optional<Blad> blad;             // Blad: what the reading of this number threw
};
}  // namespace

std::vector<int> PrzejdzFakturyMiesiacaJpkFa(const QString& katalogFirmy, int rok, int miesiac, const QString& nipFirmy,
                                             const OdbiorFakturJpkFa& odbior) {
    const QString yy = QString::number(rok % 100).rightJustified(2, u'0');
    const Sciezka tabela = TabelaNumeracjiWKatalogu(katalogFirmy, RodzajNumeru::FakturaSprzedazy, yy);
    const Licznik& licznik = DaneLicznika(RodzajNumeru::FakturaSprzedazy);
    const TabelaNumeracji t = CzytajTabeleNumeracji(CzytajPlik(tabela), licznik.zKodem, tabela);
    const ZakresNumerow zakres = ZakresMiesiaca(t, miesiac, licznik.test);
    const QDate poczatek(rok, miesiac, 1);
    const QString mm = poczatek.toString(QStringLiteral("MM"));

    // The invoice folder is found once; each file in it as ZnajdzSciezke finds it.
    const Sciezka rachunki = ZnajdzSciezke(katalogFirmy, SciezkaPlikuFaktury(poczatek, 1).section(u'\\', 0, 0));
    const int pierwszy = std::max(zakres.pierwszy, 1), ostatni = std::min(zakres.ostatni, kNajwyzszyNumer);
    std::vector<NumerMiesiaca> numery(static_cast<std::size_t>(std::max(ostatni - pierwszy + 1, 0)));
    odbior.zakres(numery.size());
    // The files are read and made into their JPK form on a few threads, each number on its own; what a number
    // gave is taken up below in the numbers' order, so that the first failure stops the month as it would one
    // number after another. A line correction looks up the invoice it corrects, which several may share: it is
    // finished there.
    NaWatkach(numery.size(), 16, [&](std::size_t od, std::size_t do_) {
        for (std::size_t i = od; i < do_; ++i) {
            NumerMiesiaca& n = numery[i];
            const QString nazwa = NazwaPlikuFaktury(poczatek, pierwszy + static_cast<int>(i));
            try {
                OdczytPlikuWFolderze plik = CzytajPlikWFolderze(rachunki, nazwa);
                if (!plik.plik.jestPlikiem) continue;
                n.plik = std::move(plik.plik.sciezka);
                if (plik.blad) throw *plik.blad;
                std::optional<OdczytFaktury> przeczytana = CzytajFakture(std::move(plik.bajty));
                if (przeczytana->urwany)
                    throw Blad(NumerBledu::KoniecPliku, QStringLiteral("Faktura zapisana tylko w części"), n.plik.pelna());
                const PlikFaktury& f = przeczytana->faktura;
                n.uklad = UkladKorektyFaktury(f);
                if (n.uklad.korektaPozycji) {
                    n.odczyt = std::move(przeczytana);
                    n.stan = NumerMiesiaca::Stan::KorektaPozycji;
                    continue;
                }
                FakturaJpkFa j = FakturaWUkladzie(f, n.uklad, mm, nipFirmy, WalutaFaktury(f), n.plik.pelna());
                if (!j.P_1.isValid()) j.P_1 = poczatek;  // neither date of the invoice is a date
                n.stan = NumerMiesiaca::Stan::Gotowa;
                odbior.przeczytana(od, i, j);
            } catch (const Blad& b) {
                n.blad = b;
                n.stan = NumerMiesiaca::Stan::Blad;
            }
        }
    });

    std::vector<int> pominiete;
    std::map<QString, WalutaJpkFa> korygowane;  // the currency of each corrected invoice, read once
    for (std::size_t i = 0; i < numery.size(); ++i) {
        NumerMiesiaca& n = numery[i];
        switch (n.stan) {
        case NumerMiesiaca::Stan::BrakPliku: pominiete.push_back(pierwszy + static_cast<int>(i)); continue;
        case NumerMiesiaca::Stan::Blad: throw *n.blad;
        case NumerMiesiaca::Stan::Gotowa: continue;
        case NumerMiesiaca::Stan::KorektaPozycji: break;
        }
        const PlikFaktury& f = n.odczyt->faktura;
        WalutaJpkFa waluta;
        if (const std::optional<QString> korygowana = FakturaKorygowana(f.naglowek.Adnotacja.tekst())) {
            auto jest = korygowane.find(*korygowana);
            if (jest == korygowane.end()) {
                const Sciezka k = ZnajdzSciezke(katalogFirmy, *korygowana);
                WalutaJpkFa w;
                if (k.istniejePlik()) w = WalutaFaktury(CzytajFakture(k).faktura);
                jest = korygowane.emplace(*korygowana, w).first;
            }
            waluta = jest->second;
        } else {
            waluta = WalutaFaktury(f);
        }
        FakturaJpkFa j = FakturaWUkladzie(f, n.uklad, mm, nipFirmy, waluta, n.plik.pelna());
        if (!j.P_1.isValid()) j.P_1 = poczatek;  // neither date of the invoice is a date
        odbior.korekta(i, j);
        n.odczyt.reset();
    }
    return pominiete;
}

MiesiacJpkFa FakturyMiesiacaJpkFa(const QString& katalogFirmy, int rok, int miesiac, const QString& nipFirmy) {
    // Each invoice kept at its place, then the month in the places' order.
    std::vector<std::optional<FakturaJpkFa>> miejsca;
    OdbiorFakturJpkFa odbior;
    odbior.zakres = [&](std::size_t n) { miejsca.resize(n); };
    odbior.przeczytana = [&](std::size_t, std::size_t i, FakturaJpkFa& f) { miejsca[i] = std::move(f); };
    odbior.korekta = [&](std::size_t i, FakturaJpkFa& f) { miejsca[i] = std::move(f); };
    MiesiacJpkFa m;
    m.pominiete = PrzejdzFakturyMiesiacaJpkFa(katalogFirmy, rok, miesiac, nipFirmy, odbior);
    m.faktury.reserve(miejsca.size());
    for (std::optional<FakturaJpkFa>& f : miejsca)
        if (f) m.faktury.push_back(std::move(*f));
    return m;
}

std::int64_t WartoscFakturJpkFa(const std::vector<FakturaJpkFa>& faktury) {
    SumaKwot s;
    for (const FakturaJpkFa& f : faktury) s.dodajGrosze(f.P_15);
    return s.grosze();
}

std::int64_t WartoscWierszyJpkFa(const std::vector<FakturaJpkFa>& faktury) {
    SumaKwot s;
    for (const FakturaJpkFa& f : faktury)
        for (const WierszJpkFa& w : f.wiersze) s.dodajGrosze(w.P_11);
    return s.grosze();
}

std::int64_t LiczbaWierszyJpkFa(const std::vector<FakturaJpkFa>& faktury) {
    std::int64_t n = 0;
    for (const FakturaJpkFa& f : faktury) n += static_cast<std::int64_t>(f.wiersze.size());
    return n;
}
