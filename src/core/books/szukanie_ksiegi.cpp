#include "core/books/szukanie_ksiegi.h"

#include "core/books/miesiac_ksiegi.h"
#include "core/books/podzial_vat.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_faktury.h"
#include "core/goods/pliki_towarowe.h"
#include "core/sales/zestawienie_rachunkow.h"
#include "core/ports/dialogs.h"

#include <QDate>
#include <QRegularExpression>

namespace {
using K = KwotaWydruku;

QString Pole(const WpisKsiegi& w, int n) { return w.pole(n).tekst(); }
K Kw(const WpisKsiegi& w, int n) { return K::Pola(w, n); }
QString Tekst(K k) { return TekstLiczby(k.zl()); }

// The fractions of the rate table, computed afresh from the rate texts.
struct Ulamki {
    double A = 0, B = 0, C = 0;
};
Ulamki UlamkiZeStawek(AppState& stan) {
    auto& p = stan.parametry;
    float* cele[] = {&p.UlamekVatA, &p.UlamekVatB, &p.UlamekVatC, &p.UlamekVatD};
    const SlotVat sloty[] = {VatA, VatB, VatC, VatD};
    float nowe[4];
    for (int i = 0; i < 4; ++i) {
        // A slot without a rate counts as 0 %.
        const QString tekst = p.StawkiVat[sloty[i]].trimmed();
        const std::optional<double> s = tekst.isEmpty() ? 0.0 : LiczbaZKropka(tekst, Przecinek::JakKropka);
        if (!s) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
        nowe[i] = static_cast<float>(*s / 100);
    }
    for (int i = 0; i < 4; ++i) *cele[i] = nowe[i];
    return {UlamekDziesietny(p.UlamekVatA), UlamekDziesietny(p.UlamekVatB), UlamekDziesietny(p.UlamekVatC)};
}

// The VAT of the group of four nets (rate C, rate B, 22 %, rate A) beginning at field `od`; the rate-A net
// left out when `bezA`.
K VatGrupy(const WpisKsiegi& w, int od, const Ulamki& u, bool bezA) {
    K v = Kw(w, od).vat(u.C) + Kw(w, od + 1).vat(u.B) + Kw(w, od + 2).vat(0.22);
    if (!bezA) v += Kw(w, od + 3).vat(u.A);
    return v;
}

WierszSzukania Wiersz(const WpisKsiegi& w, int miesiac, const Ulamki& u, const QString& rok, int liczbaPol) {
    WierszSzukania r;
    r.przychod = Kw(w, 7) + Kw(w, 8);
    r.zakup = Kw(w, 9);
    r.koszt = Kw(w, 10) + Kw(w, 11) + Kw(w, 12) + Kw(w, 13);
    QString kolumna16 = Pole(w, 13), kolumna18 = Pole(w, 15);
    if (!Kw(w, 7).zero()) {
        r.tag = QStringLiteral("Pr");
        r.vatPrzychodu += VatGrupy(w, 19, u, false);
    }
    if (!Kw(w, 8).zero()) {
        r.tag = QStringLiteral("Pp");
        r.vatPrzychodu += VatGrupy(w, 25, u, false);
    }
    if (!Kw(w, 7).zero() && !Kw(w, 8).zero()) r.tag = QStringLiteral("PP");
    if (!r.zakup.zero()) {
        r.tag = QStringLiteral("Zp");
        r.vatZakupu += VatGrupy(w, 19, u, false);
    }
    if (!r.koszt.zero()) {
        r.tag = QStringLiteral("Kt");
        r.vatKosztow += VatGrupy(w, 25, u, true);
        const K netA = Kw(w, 28);
        if (!netA.zero()) {
            if (Pole(w, 33) == u"50") {
                r.vatKosztow += netA.vat(u.A).polowa();
                // The car's cost with half of a fixed 23 % VAT.
                const K samochod = netA.razy(1115, 1000);
                if (rok < u"2019") {
                    kolumna16 = Tekst(samochod);
                    kolumna18 = QStringLiteral("+50%VAT");
                } else {
                    kolumna16 = Tekst(samochod.razy(3, 4).zaokraglona());
                    kolumna18 = QStringLiteral("50%VAT*75%");
                }
            } else {
                r.vatKosztow += netA.vat(u.A);
            }
        }
    }
    if (!r.zakup.zero() && !r.koszt.zero()) r.tag = QStringLiteral("ZK");

    QString nip = Pole(w, 17);
    OczyscNip(nip);
    QString adres = Pole(w, 5);
    if (liczbaPol == kPolaKsiegiDlugiej) adres += u' ' + Pole(w, 38);
    QStringList& c = r.komorki;
    c.reserve(kKolumnySzukania);
    c << QString::number(miesiac) << Pole(w, 3) << Pole(w, 2).left(2) << r.tag << Pole(w, 4) << adres << nip
      << Tekst(r.przychod) << Tekst(r.zakup) << Tekst(r.koszt) << Pole(w, 7) << Pole(w, 8)
      << FormatujLiczbe(Kw(w, 9).zl(), u"#######0.00") << Pole(w, 10) << Pole(w, 11) << Pole(w, 12) << kolumna16
      << Pole(w, 14) << kolumna18;
    for (int n = 18; n <= 36; ++n) c << Pole(w, n);
    c << Pole(w, 6) << KluczSortowania(Pole(w, 2) + r.tag, Pole(w, 3));
    return r;
}

void BladSzukania(Dialogs& d, const Blad& b, int krok) {
    if (b.numer() == NumerBledu::ZlaNazwaPliku) {
        d.Komunikat(QStringLiteral(" Ksiazka na ten miesiąc jeszcze nie zainicjowana!lub nieprawidłowa data w sytemie"),
                    Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Księga przychodów i rozchodów"));
        d.Komunikat(QStringLiteral(" Księga na ten rok jeszcze nie zainicjowana!lub nieprawidłowa data w sytemie"),
                    Przyciski::OK, Ikona::Krytyczna,
                    QStringLiteral(" Kliknij na analize -wpisz date i remanet poczatkowy oraz ew wsk prop i zapisz"));
        return;
    }
    PokazBladRejestru(d, b, krok);
}
}  // namespace

const std::array<int, kKolumnySzukania> SzerokosciSzukania = {450, 2000, 300, 350, 3000, 2500, 1150, 950, 950, 950,
                                                               0,   0,    0,   0,   0,    0,    0,    0,   0,   0,
                                                               0,   0,    0,   0,   0,    0,    0,    0,   0,   0,
                                                               0,   0,    0,   6100, 0,   0,    0,    0,   0,   1950};

std::array<QString, kKolumnySzukania> NaglowkiSzukania(const AppState& stan) {
    const auto& s = stan.parametry.StawkiVat;
    return {QStringLiteral("Mies"), QStringLiteral("Nr.Faktury"), QStringLiteral("dd"), QStringLiteral("RT"),
            QStringLiteral("Nazwa firmy(Nazwisko)"), QStringLiteral("Adres firmy          "), QStringLiteral(" NIP     "),
            QStringLiteral(" Przychód R"), QStringLiteral(" Zakupy R  "), QStringLiteral(" Koszty R  "),
            QStringLiteral("Wasprzed"), QStringLiteral("PozSprz "), QStringLiteral("Zakup   "), QStringLiteral("KosztUbo"),
            QStringLiteral("WydRepre"), QStringLiteral("Wynagrod"), QStringLiteral("WydPozos"), QStringLiteral("DataOtrz"),
            QStringLiteral("Uwagi   "), u'V' + s[VatD], u'V' + s[VatC], u'V' + s[VatB], QStringLiteral("v22     "),
            u'V' + s[VatA], QStringLiteral("VZw     "), u'k' + s[VatD], u'k' + s[VatC], u'k' + s[VatB],
            QStringLiteral("K22"), u'K' + s[VatA], QStringLiteral("kzw"), QStringLiteral("typ1$"), QStringLiteral("Vnp"),
            QStringLiteral("rk1"), QStringLiteral("v50"), QStringLiteral("knp"), QStringLiteral("NrKontaFK"),
            QStringLiteral("rk5"), QStringLiteral("Opis"), QStringLiteral("Kolejka")};
}

bool WpisPasujeDoSzukania(const WpisKsiegi& wpis, const QString& nipOczyszczony, const QString& nazwaDuza) {
    if (!nipOczyszczony.isEmpty()) {
        QString nip = wpis.NipPodmiotu.tekst();
        OczyscNip(nip);
        if (nip == nipOczyszczony) return true;
    }
    return !nazwaDuza.isEmpty() && wpis.NazwaPodmiotu.tekst().contains(nazwaDuza, Qt::CaseInsensitive);
}

WynikSzukania SzukajWpisowKsiegi(AppState& stan, const WarunkiSzukania& w, Dialogs& dialogs) {
    WynikSzukania wynik;
    Ulamki u;
    try {
        u = UlamkiZeStawek(stan);
    } catch (const Blad&) {
        return wynik;
    }
    QString nip = w.txtNIP;
    OczyscNip(nip);
    const QString nazwa = w.txtKient.toUpper();
    const QString& data = stan.data.DataListy;
    const QString rok = data.right(4);
    const int pierwszy = Calkowita(LiczbaNaPoczatku(w.txtDataOd.mid(3, 2), Przecinek::JakKropka));
    const int ostatni = Calkowita(LiczbaNaPoczatku(data.mid(3, 2), Przecinek::JakKropka));
    const QString katalog = KatalogFirmy(stan);
    int krok = 4;
    try {
        for (int m = pierwszy; m <= ostatni; ++m) {
            krok = 4;
            const QString mm = QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
            const PlikiKsiegiMiesiecznej ksiega =
                KsiegaMiesiecznaDnia(katalog, QStringLiteral("01-") + mm + u'-' + rok, stan.parametry.OkresZmianyUkladu);
            if (!ksiega.plik.istniejePlik()) {
                if (!ZnajdzSciezke(katalog, u"ksiega").istniejeFolder()) {
                    dialogs.Komunikat(QStringLiteral(" Zła sciezka do programu lub brak katalogu <Ksiega>"), Przyciski::OK,
                                      Ikona::Krytyczna, QStringLiteral(" Księga przychodów i rozchodów"));
                    throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), ksiega.plik.pelna());
                }
                dialogs.Komunikat(QStringLiteral("Za miesiąc ") + mm + QStringLiteral("Nie odnaleziono ksiegi "),
                                  Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Zamknij ksiege w tym miesiacu!"));
                continue;
            }
            krok = 5;
            const int przerwano = PrzejdzKsiegeMiesieczna(CzytajPlik(ksiega.plik), ksiega.liczbaPol, [&](WpisKsiegi& wpis) {
                if (!WpisPasujeDoSzukania(wpis, nip, nazwa)) return;
                WierszSzukania r = Wiersz(wpis, m, u, rok, ksiega.liczbaPol);
                wynik.przychod += r.przychod;
                wynik.zakup += r.zakup;
                wynik.koszt += r.koszt;
                wynik.vatPrzychodu += r.vatPrzychodu;
                wynik.vatZakupu += r.vatZakupu;
                wynik.vatKosztow += r.vatKosztow;
                wynik.wiersze.push_back(std::move(r));
            });
            if (przerwano) BladUrwanegoPliku(ksiega.plik);
        }
        krok = 6;
        wynik.vatPrzychodu = wynik.vatPrzychodu.zaokraglona();
        wynik.LbPrzychod = FormatPodsumowania((wynik.vatPrzychodu + wynik.przychod).zl());
        wynik.lbZakup = FormatPodsumowania((wynik.vatZakupu + wynik.zakup).zl());
        wynik.lbKoszty = FormatPodsumowania((wynik.vatKosztow + wynik.koszt).zl());
        wynik.zakonczone = true;
    } catch (const Blad& b) {
        BladSzukania(dialogs, b, krok);
        return wynik;
    }
    if (wynik.wiersze.empty())
        dialogs.Komunikat(QStringLiteral(" Nie znaleziono wpisu do ksiegi tego kontrahenta "), Przyciski::OK,
                          Ikona::Informacja, QStringLiteral(" Brak Wpisu"));
    return wynik;
}

ZrodloWpisu ZrodloWpisuSzukania(const AppState& stan, const QStringList& wiersz, int kolumna, Dialogs& dialogs) {
    ZrodloWpisu z;
    if (wiersz.size() < kKolumnySzukania) return z;
    const QString& numer = wiersz[1];
    const QString& tag = wiersz[3];
    z.MagazynDokumentu = numer.left(1);
    if (kolumna != 1 || numer.startsWith(u"00000")) return z;
    const QString tytul = QStringLiteral(" Sprawdź w Zestawieniu ");
    auto odmowa = [&](const QString& tekst) {
        dialogs.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul);
        return ZrodloWpisu{OknoZrodla::Zadne, z.MagazynDokumentu, {}, {}};
    };
    if (tag.startsWith(u"Pr")) {
        static const QRegularExpression piecCyfr(QStringLiteral("^[0-9]{5}$"));
        const std::optional<int> miesiac = LiczbaZCyfr(wiersz[0], 1, 2);
        const QString nr = numer.mid(1, 5);
        const QDate dzien(LiczbaCalkowita(stan.data.DataListy.right(4)).value_or(0), miesiac.value_or(0), 1);
        if (!miesiac || !dzien.isValid() || !piecCyfr.match(nr).hasMatch())
            return odmowa(QStringLiteral(" Numer dokumentu ") + numer + QStringLiteral(" z miesiąca ") + wiersz[0] +
                          QStringLiteral(" nie wskazuje faktury sprzedaży"));
        z.PlikDokumentu = NazwaPlikuFaktury(dzien, LiczbaCalkowita<long long>(nr).value_or(0));
        z.okno = OknoZrodla::FakturaSprzedazy;
        // An invoice of another warehouse is found and checked by the editor.
        if (z.MagazynDokumentu != stan.wlasna.SymbolMagazynu) return z;
        const Sciezka plik = ZnajdzSciezke(KatalogFirmy(stan), SciezkaPlikuFaktury(dzien, LiczbaCalkowita<long long>(nr).value_or(0)));
        if (!plik.istniejePlik()) return odmowa(QStringLiteral(" Brak takiej faktury"));
        try {
            const OdczytFaktury o = CzytajFakture(plik);
            if (KorektaPozycji(o.faktura.naglowek)) z.okno = OknoZrodla::KorektaFakturySprzedazy;
        } catch (const Blad&) {
            // The editor names what is wrong with the file.
        }
        return z;
    }
    if (tag == u"Zp") {
        static const QRegularExpression nazwa(QStringLiteral("^Fz[0-9]{9}\\.dat$"));
        const QString plik = wiersz[33].right(15);
        if (!nazwa.match(plik).hasMatch())
            return odmowa(QStringLiteral(" Wpis nie wskazuje pliku faktury zakupu: ") + wiersz[33]);
        z.WybranaFakturaZakupu = plik;
        z.okno = OknoZrodla::FakturaZakupu;
    }
    return z;
}
