/*
 * Picks the entries marked as shared costs out of a month's tax book, works out by a proportion
 * indicator how far their VAT reduces the month's input VAT, and prints the result or stores it in
 * a yearly file. WczytajKosztyWspolne builds the month, and printing and saving both put it
 * through ZmniejszenieZWskaznika, so they agree for the same indicator. The yearly half reads that
 * file back, and WyliczWskaznikRoku compares the year's own proportion with the monthly
 * reductions. It fills the RamkaRoku that DrukujZestawienieKosztow prints, so it has to run before
 * the print. In both halves wczytane marks a complete load.
 */
#include "core/books/koszty_wspolne.h"

#include "core/books/podzial_vat.h"
#include "core/books/ramka_rejestru.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/documents/ksiega_roczna.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/uslugi.h"

#include <cmath>
#include <memory>

namespace {
QString Pole(const WpisKsiegi& w, int n) { return w.pole(n).tekst(); }
double Liczba(const WpisKsiegi& w, int n) { return LiczbaNaPoczatku(w.pole(n), Przecinek::JakKropka); }
QString Tekst(const SumaKwot& s) { return TekstLiczby(s.wartosc()); }

// The products of grosze and shares before their division, wider than 64 bits.
__extension__ typedef __int128 Szeroka;

// A quotient rounded to a whole number, halves away from zero.
long long DzielZaokraglajac(Szeroka licznik, Szeroka mianownik) {
    if (mianownik < 0) licznik = -licznik, mianownik = -mianownik;
    const Szeroka a = licznik < 0 ? -licznik : licznik;
    // Doubling both sides adds half a denominator without a fraction: 5/2 gives (10 + 2) / 4 = 3,
    // and -5/2 gives -3 through the sign put back below. The denominator must not be zero; the
    // callers here pass constants.
    const Szeroka q = (2 * a + mianownik) / (2 * mianownik);
    return static_cast<long long>(licznik < 0 ? -q : q);
}
// A quotient rounded up to a whole number.
long long DzielWGore(Szeroka licznik, Szeroka mianownik) {
    if (mianownik < 0) licznik = -licznik, mianownik = -mianownik;
    const Szeroka q = licznik / mianownik;
    // Integer division drops the fraction towards zero, so just a positive remainder needs the
    // extra one: 7/2 gives 3 and then 4, while -7/2 gives -3, which is already the upper whole
    // number.
    return static_cast<long long>(q * mianownik < licznik ? q + 1 : q);
}

// Both helpers cut the working date by position: 15-03-2024 gives month 03 and year 2024. Another
// date layout would break the file names and captions built from them.
QString MiesiacPracy(const AppState& stan) { return stan.data.DataListy.mid(3, 2); }
QString RokPracy(const AppState& stan) { return stan.data.DataListy.right(4); }

// An amount of a box or label, in grosze; nothing when it is no number.
std::optional<std::int64_t> GroszeTekstu(const QString& tekst) {
    // Grouping blanks, plain or non-breaking, are removed first, so "1 234,50" gives 123450. The
    // size is checked before the conversion to whole grosze, which an oversized number must not
    // reach.
    QString t = tekst;
    t.remove(QChar(0x00A0)).remove(u' ');
    const std::optional<double> x = LiczbaZKropka(t, Przecinek::JakKropka);
    if (!x || std::fabs(*x) > NajwiekszaKwota) return std::nullopt;
    return GroszeKwoty(*x);
}

void BladKosztow(Dialogs& d, const Blad& b, int krok) { PokazBladRejestru(d, b, krok); }
}  // namespace

// ---- the month

std::optional<FiguryMiesiacaKsiegi> FiguryKosztowWspolnych(const AppState& stan, const std::optional<KsiegaWOknie>& okno,
                                                            Dialogs& dialogs) {
    // The month's figures come from one of two places: the sums of a book window that is open, or
    // a fresh summing of the month's file. Both go through the same lambda, so the fields are
    // filled alike. No error is caught here; WczytajKosztyWspolne calls this inside its own try.
    const QString okres = OkresKsiegi(stan.data.DataListy);
    auto figury = [](const PodsumowanieKsiegi& s) {
        FiguryMiesiacaKsiegi f;
        f.vatNaliczony = s.VatZakupuIKosztow();
        f.przychodNetto = s.przychodNetto;
        f.przychodZwolniony = s.przychodZwolniony;
        return f;
    };
    if (okno) {
        // A window on another month would pair that month's revenue with the shared costs of the
        // working month, so it is refused with a message naming both. The period is cut as year
        // then month: 202403 gives 2024 and 03.
        if (okno->okres != okres) {
            auto nazwa = [](const QString& o) { return NazwaMiesiaca(LiczbaCalkowita(o.mid(4, 2)).value_or(0)) + u' ' + o.left(4); };
            dialogs.Komunikat(QStringLiteral(" Księga przychodów i rozchodów pokazuje miesiąc ") + nazwa(okno->okres) +
                                  QStringLiteral(", a data pracy to ") + nazwa(okres) +
                                  QStringLiteral(". Otwórz księgę na miesiąc daty pracy "),
                              Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Koszty Wspólne"));
            return std::nullopt;
        }
        return figury(okno->sumy);
    }
    // Without a window each entry of the month's file is added to sumy by PodsumujWpis, under the
    // context of the same period.
    const KontekstKsiegi k = KontekstKsiegiOkresu(stan, okres);
    PodsumowanieKsiegi sumy;
    for (const WpisKsiegi& w : CzytajKsiegeMiesieczna(KsiegaMiesiecznaDnia(KatalogFirmy(stan), stan.data.DataListy,
                                                                            stan.parametry.OkresZmianyUkladu)))
        PodsumujWpis(w, k, sumy);
    return figury(sumy);
}

QString WskaznikProporcjiKsiegi(const AppState& stan) {
    // The empty text stands for a year whose book gave nothing to read, so callers must not take
    // the result for a number unchecked.
    const Sciezka plik = PlikKsiegiRocznej(KatalogFirmy(stan), RokPracy(stan));
    const std::optional<KsiegaRoczna> k = CzytajKsiegeRoczna(CzytajPlikJesliJest(plik));
    return k ? WskaznikProporcjiRoku(*k) : QString();
}

bool KosztWspolny(const WpisKsiegi& w) {
    // Fields 11 and 13 are the net amounts that WczytajKosztyWspolne adds up. Each is rounded to
    // grosze before the sum, so amounts that cancel out, such as 100 and -100, leave the entry out
    // even when it carries the mark.
    return Pole(w, 36) == u"1" && GroszeKwoty(Liczba(w, 11)) + GroszeKwoty(Liczba(w, 13)) != 0;
}

const std::array<QString, 7> NaglowkiKosztowWspolnych = {
    QStringLiteral("Nr.kol"),    QStringLiteral("Nr.Faktury"), QStringLiteral("Nazwa klienta        "),
    QStringLiteral("DataSprzed"), QStringLiteral("WartNetto"), QStringLiteral("Wart.VAT"), QStringLiteral("WartośćBrutt")};
const std::array<int, 7> SzerokosciKosztowWspolnych = {600, 1200, 5450, 1000, 1300, 1000, 1000};

KosztyWspolneMiesiaca WczytajKosztyWspolne(const AppState& stan, const QString& wskaznikKsiegi,
                                           const std::optional<KsiegaWOknie>& okno, Dialogs& dialogs) {
    // The model starts with wczytane false and gets it set as the very last step. Each early
    // return below therefore leaves a month that can be neither printed nor saved.
    KosztyWspolneMiesiaca m;
    m.txtWskaznikProporcji = wskaznikKsiegi;
    const QString mm = MiesiacPracy(stan), rok = RokPracy(stan);
    m.caption = QStringLiteral("Podgląd kosztow wspólnych za miesiac ") + NazwaMiesiaca(LiczbaCalkowita(mm).value_or(0)) + u' ' + rok +
                QStringLiteral("r. do odliczenia  w tym miesiącu ");
    const PlikiKsiegiMiesiecznej ksiega =
        KsiegaMiesiecznaDnia(KatalogFirmy(stan), stan.data.DataListy, stan.parametry.OkresZmianyUkladu);
    if (!ksiega.plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral("Książka na ten miesiąc jeszcze nie jest sporządzona "), Przyciski::OK,
                          Ikona::Krytyczna);
        return m;
    }
    int krok = 12;
    try {
        const std::vector<WpisKsiegi> wpisy = CzytajKsiegeMiesieczna(ksiega);
        krok = 23;
        const double A = UlamekDziesietny(stan.parametry.UlamekVatA), B = UlamekDziesietny(stan.parametry.UlamekVatB),
                     C = UlamekDziesietny(stan.parametry.UlamekVatC);
        for (const WpisKsiegi& w : wpisy) {
            if (!KosztWspolny(w)) continue;
            WpisKosztuWspolnego e;
            e.nrDokumentu = Pole(w, 3);
            e.nazwa = Pole(w, 4);
            e.dataSprzedazy = Pole(w, 2) + u'-' + mm + u'-' + rok;
            e.netto.dodaj(Liczba(w, 11));
            e.netto.dodaj(Liczba(w, 13));
            // Each of the fields 25 to 28 is multiplied by its own fraction and the sum is rounded
            // once, not part by part. With 100 in field 27 and nothing in the others the VAT is
            // 22,00.
            e.vat.dodaj(ZaokraglijFormatem(Liczba(w, 25) * C + Liczba(w, 26) * B + Liczba(w, 27) * 0.22 + Liczba(w, 28) * A));
            // Gross is added up from the rounded grosze of the row rather than calculated again,
            // so net and VAT add up to it exactly: 100,00 and 22,00 give 122,00.
            e.brutto.dodajGrosze(e.netto.grosze() + e.vat.grosze());
            // The totals add the rounded rows, which makes the summary row equal to the columns
            // above it.
            m.netto.dodajGrosze(e.netto.grosze());
            m.vat.dodajGrosze(e.vat.grosze());
            m.brutto.dodajGrosze(e.brutto.grosze());
            m.wpisy.push_back(std::move(e));
        }
        if (m.wpisy.empty()) {
            dialogs.Komunikat(QStringLiteral(" W tym miesiącu nie odnotowano kosztów wspólnych dla przychodów zwolnionych!!"),
                              Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Koszty Wspólne"));
            return m;
        }
        krok = 170;
        const std::optional<FiguryMiesiacaKsiegi> f = FiguryKosztowWspolnych(stan, okno, dialogs);
        // The message has already been shown by FiguryKosztowWspolnych. The rows go because they
        // would stand without figures; the totals keep their values, but WierszeKosztowWspolnych
        // shows them just for a loaded month.
        if (!f) {
            m.wpisy.clear();
            return m;
        }
        m.figury = *f;
        // The actual proportion is the part of net revenue that is not exempt: 10 000 with 400
        // exempt gives 9600 / 10 000, shown as 0,96. Net revenue of zero or less gives 0 instead
        // of a division.
        const std::int64_t netto = f->przychodNetto.grosze(), zwolniony = f->przychodZwolniony.grosze();
        // The single-precision rounding shown in its own digits: 0,96, not the double it widens to.
        m.lbRzeczywistWskProp = TekstLiczbyPojedynczej(
            netto > 0 ? ZaokraglijKwote(static_cast<double>(netto - zwolniony) / static_cast<double>(netto)) : 0.0f);
        m.wczytane = true;
    } catch (const Blad& b) {
        BladKosztow(dialogs, b, krok);
        m.wpisy.clear();
    }
    return m;
}

// A month that was not loaded has had its rows cleared or never had them, so without the summary
// row the result is an empty list. The row numbers are counted here from 1 and have no link to the
// numbering of the book.
std::vector<QStringList> WierszeKosztowWspolnych(const KosztyWspolneMiesiaca& m) {
    std::vector<QStringList> w;
    int nr = 0;
    for (const WpisKosztuWspolnego& e : m.wpisy)
        w.push_back({QString::number(++nr), e.nrDokumentu, e.nazwa, e.dataSprzedazy, Tekst(e.netto), Tekst(e.vat),
                     Tekst(e.brutto)});
    if (m.wczytane) {
        const QString x = QStringLiteral("   X    ");
        w.push_back({QStringLiteral("Razem"), x, x, x, Tekst(m.netto), Tekst(m.vat), Tekst(m.brutto)});
    }
    return w;
}

std::optional<ZmniejszenieVat> ZmniejszenieZWskaznika(const KosztyWspolneMiesiaca& m, const QString& txtWskaznik,
                                                      Dialogs& dialogs) {
    // An empty box is no error: the calculation then goes on with the indicator that a new
    // ZmniejszenieVat holds. A text that is no number, or one outside 0 to 1, gives a message and
    // no result, and the callers stop on it.
    ZmniejszenieVat z;
    const QString t = txtWskaznik.trimmed();
    if (!t.isEmpty()) {
        const std::optional<double> w = LiczbaZKropka(t, Przecinek::JakKropka);
        if (!w || *w < 0 || *w > 1) {
            dialogs.Komunikat(QStringLiteral(" Wskaźnik proporcji musi być liczbą od 0 do 1 (np. 0,95) "), Przyciski::OK,
                              Ikona::Krytyczna, QStringLiteral("Wsk.Prop"));
            return std::nullopt;
        }
        z.wskaznik = *w;
    }
    // In billionths of a złoty: the indicator to a millionth, the VAT to the grosz, the input VAT to a tenth of one.
    const Szeroka milionowe = std::llround(z.wskaznik * 1e6);
    // The factors are grosze, a ten to reach the common unit, and the millionths left over from
    // the indicator. VAT of 123,45 with 0,95 gives 12345 * 10 * 50000 = 6 172 500 000, that is
    // 6,1725 zł, and 6 after the rounding.
    const Szeroka zmniejszenie = static_cast<Szeroka>(m.vat.grosze()) * 10 * (1000000 - milionowe);
    const Szeroka naliczony = static_cast<Szeroka>(std::llround(m.figury.vatNaliczony * 1000)) * 1000000;
    z.zmniejszenie = DzielZaokraglajac(zmniejszenie, 1000000000);
    // The exact reduction is subtracted and the difference rounded once. Input VAT of 10,50 less
    // 0,40 gives 10,10 and so 10, where rounding the two parts first would give 11 - 0 = 11. The
    // printed whole amounts may therefore not add up to the grosz figures beside them.
    z.vatDoDeklaracji = DzielZaokraglajac(naliczony - zmniejszenie, 1000000000);
    z.lbVatWspolny = Tekst(m.vat);
    z.LbWartoscZmiejszeniaVAT = FormatujLiczbeGrupowana(static_cast<double>(z.zmniejszenie), u"00");
    z.LbVatNaliczony = FormatPodsumowania(m.figury.vatNaliczony);
    z.LbVatDoDeklaracji = QString::number(z.vatDoDeklaracji);
    z.lbPrzychodNettoOgolem = FormatPodsumowania(m.figury.przychodNetto.wartosc());
    z.lbPrzychodZwolniony = FormatPodsumowania(m.figury.przychodZwolniony.wartosc());
    return z;
}

bool DrukujKosztyWspolne(const AppState& stan, Uslugi& uslugi, const KosztyWspolneMiesiaca& m, const QString& txtWskaznik) {
    Dialogs& d = uslugi.dialogs;
    if (!m.wczytane) return false;
    // Calculated again from the text passed in, so the print follows the indicator as it stands
    // now and not one used earlier.
    const std::optional<ZmniejszenieVat> z = ZmniejszenieZWskaznika(m, txtWskaznik, d);
    if (!z) return false;
    // The reduction is already in whole złoty, so anything below 50 grosze has become 0 and ends
    // here with a message. An indicator of 1 always ends here, as it leaves nothing to reduce.
    if (z->zmniejszenie < 1) {
        d.Komunikat(QStringLiteral(" Kwota zmiejszenia jest < 1 "), Przyciski::OK, Ikona::Informacja,
                    QStringLiteral(" Nie odlicza się !"));
        return false;
    }
    // Both a missing print factory and one that returns nothing end the print quietly, without a
    // message.
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    if (!p) return false;
    int krok = 140;
    try {
        const QString M(6, u' ');
        // Puts the left margin before each line that has text; empty lines go out without it.
        auto L = [&](const QString& t) { p->Linia(t.isEmpty() ? t : M + t); };
        const WlasnaFirma& f = stan.wlasna;
        const QString mm = MiesiacPracy(stan), rok = RokPracy(stan);
        p->Czcionka(QStringLiteral("Courier New"), 12);
        L({});
        L(u' ' + f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela + QStringLiteral(" Nip ") + f.NipFirmy);
        L(QString(15, u' ') + f.MiejscowoscFirmy + u' ' + mm + u'-' + rok + QStringLiteral("r."));
        L({});
        L({});
        L({});
        L(QStringLiteral("  Zestawienie faktur kosztów wspólnych przy dochodach zwolnionych VAT "));
        L(QStringLiteral("  za miesiac ") + NazwaMiesiaca(LiczbaCalkowita(mm).value_or(0)) + u' ' + rok + QStringLiteral("r. do odliczenia  w tym miesiącu "));
        L({});
        p->Czcionka(QStringLiteral("Courier New"), 10);
        const QString rowne = QStringLiteral("!==========!============================!==========!=========!=========!==========!");
        L(rowne);
        L(QStringLiteral("!Nr.Fakury ! Nazwa klienta              !DataSprzed!War.Netto!   VAT   !War.Brutto!"));
        L(rowne);
        for (const WpisKosztuWspolnego& e : m.wpisy) {
            // The widths 10, 28, 10, 9, 9 and 10 repeat those of the frame lines and of the
            // summary row, so a column has to be changed in all of them together.
            L(u'!' + DoPrawej(e.nrDokumentu, 10) + u'!' + DoLewej(e.nazwa, 28) + u'!' + DoLewej(e.dataSprzedazy, 10) + u'!' +
              FormatKwoty9(e.netto.wartosc()) + u'!' + FormatKwoty9(e.vat.wartosc()) + u'!' + FormatKwoty10(e.brutto.wartosc()) +
              u'!');
            L(QStringLiteral("!----------!----------------------------!----------!---------!---------!----------!"));
        }
        krok = 170;
        L(rowne);
        L(QStringLiteral("!          ! Razem                      !          !") + FormatKwoty9(m.netto.wartosc()) + u'!' +
          FormatKwoty9(m.vat.wartosc()) + u'!' + FormatKwoty10(m.brutto.wartosc()) + u'!');
        L(rowne);
        L({});
        L({});
        L(QStringLiteral("Vat naliczony z księgi = ") + z->LbVatNaliczony);
        L(QStringLiteral("Vat wspólny            = ") + z->lbVatWspolny);
        L(QStringLiteral("Wskaźnik proporcji(zmn)= ") + txtWskaznik + QStringLiteral(" %"));
        L(QStringLiteral("Kwota zmniejszenia VAT = ") + z->LbWartoscZmiejszeniaVAT + QStringLiteral(" PLN"));
        L(QStringLiteral("Kwota Vat do odliczenia= ") + z->LbVatDoDeklaracji + QStringLiteral(" PLN"));
        L({});
        L({});
        const ParametryOgolne& par = stan.parametry;
        L(par.WystawiajacyImie.isEmpty() && par.WystawiajacyNazwisko.isEmpty()
              ? QStringLiteral("   ...............................")
              : QStringLiteral("   ") + par.WystawiajacyImie + u' ' + par.WystawiajacyNazwisko);
        L(QStringLiteral("    sporządził "));
        p->Koniec();
        return p->Przyjety();
    } catch (const Blad& b) {
        // The print is cancelled before the message is shown, so the started job does not stay
        // open while the user reads it.
        p->Anuluj();
        BladKosztow(d, b, krok);
        return false;
    }
}

// Stores the month in the yearly file by reading all of it under a lock, changing the records in
// memory and rewriting the whole. A missing file is made the same way, starting from no records.
// The final message appears after a successful rewrite; an error gives its own message and false.
bool ZapiszKosztyWspolne(const AppState& stan, const KosztyWspolneMiesiaca& m, const QString& txtWskaznik,
                         Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    if (!m.wczytane) return false;
    const std::optional<ZmniejszenieVat> z = ZmniejszenieZWskaznika(m, txtWskaznik, dialogs);
    if (!z) return false;
    const QString rok = RokPracy(stan);
    const int miesiac = LiczbaCalkowita(MiesiacPracy(stan)).value_or(0);
    int krok = 1;
    try {
        const Sciezka plik = ZnajdzSciezkeTworzac(KatalogFirmy(stan), QStringLiteral("Koszty\\Koszt%1.dta").arg(rok));
        BlokadaZapisu blokada(plik);
        const Item wskaznik = Item::Liczba(z->wskaznik);
        std::vector<MiesiacKosztowWspolnych> miesiace;
        krok = 2;
        if (blokada.istnieje()) {
            OdczytKosztowWspolnych o = CzytajKosztyWspolne(blokada.czytaj());
            // A cut file must stop the save: the padding below would otherwise take its lost
            // months for empty ones and write them back as such.
            if (o.urwany) BladUrwanegoPliku(plik);
            miesiace = std::move(o.miesiace);
        }
        // Fills the list up to twelve months by position: a file with 5 records gets months 6 to
        // 12, a new one gets all twelve. This relies on the records being stored in month order
        // without gaps.
        for (int i = static_cast<int>(miesiace.size()) + 1; i <= 12; ++i)
            miesiace.push_back(PustyMiesiacKosztowWspolnych(i, wskaznik));
        for (MiesiacKosztowWspolnych& r : miesiace) {
            // The indicator goes into every month of the year, before the test for the working
            // month. WczytajZestawienieKosztow depends on this, since it takes the year's
            // indicator from the last record.
            r.WskaznikProporcji = wskaznik;
            // The month is found by the number inside the record, not by its place. The other
            // months keep their amounts and get just the new indicator.
            if (Calkowita(LiczbaNaPoczatku(r.NrMiesiaca, Przecinek::JakKropka)) != miesiac) continue;
            r.PrzychodNetto = KwotaKsiegiRocznej(m.figury.przychodNetto.wartosc());
            r.PrzychodZwolniony = KwotaKsiegiRocznej(m.figury.przychodZwolniony.wartosc());
            r.KosztWspolnyNetto = KwotaKsiegiRocznej(m.netto.wartosc());
            r.VatNaliczony = Item::Liczba(m.figury.vatNaliczony);
            r.VatWspolny = KwotaKsiegiRocznej(m.vat.wartosc());
            r.KwotaZmniejszenia = Item::Liczba(z->zmniejszenie);
        }
        krok = 3;
        blokada.przepisz(NazwaTymczasowaKosztowWspolnych(rok), ZapiszKosztyWspolne(miesiace), przedZamiana);
    } catch (const Blad& b) {
        BladKosztow(dialogs, b, krok);
        return false;
    }
    dialogs.Komunikat(QStringLiteral("Zapisane "), Przyciski::OK, Ikona::Informacja, QStringLiteral("Zapis"));
    return true;
}

// ---- the year

const std::array<QString, 8> NaglowkiZestawieniaKosztow = {
    QStringLiteral("Nr.kol"),    QStringLiteral("PrzychodO"),  QStringLiteral("PrzychodZ"), QStringLiteral("KosztWsp"),
    QStringLiteral("VatNalicz"), QStringLiteral("VatWspolny"), QStringLiteral("WskProp"),   QStringLiteral("KwotaKor")};
const std::array<int, 8> SzerokosciZestawieniaKosztow = {600, 1200, 1100, 1000, 1000, 1000, 900, 1000};

ZestawienieKosztowWspolnych WczytajZestawienieKosztow(const AppState& stan, Dialogs& dialogs) {
    // Reads the yearly file for the summary. A missing file gives a message and an unloaded
    // result, but the two captions are set before that, so the window has its texts either way.
    ZestawienieKosztowWspolnych z;
    const QString rok = RokPracy(stan);
    z.caption = QStringLiteral(" Zestawienie kosztów wspólnych przy dochodach zwolnionych za rok ") + rok;
    z.cmdPowrot = QStringLiteral("Wporowadź &Miesięczne koszty za miesiąc ") + MiesiacPracy(stan);
    const Sciezka plik = PlikKosztowWspolnych(KatalogFirmy(stan), rok);
    if (!plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral(" Brak wykonanego zapisu miesiecznych kosztów "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Zapisz w w <Koszty Wspolne>"));
        return z;
    }
    try {
        OdczytKosztowWspolnych o = CzytajKosztyWspolne(CzytajPlik(plik));
        if (o.urwany) BladUrwanegoPliku(plik);
        z.miesiace = std::move(o.miesiace);
        // Has to be taken before the padding at the end, whose records carry an indicator of 0 and
        // would hide the real one.
        if (!z.miesiace.empty()) z.wskaznik = TekstLiczby(LiczbaNaPoczatku(z.miesiace.back().WskaznikProporcji, Przecinek::JakKropka));
        for (const MiesiacKosztowWspolnych& r : z.miesiace) {
            z.przychod.dodaj(LiczbaNaPoczatku(r.PrzychodNetto, Przecinek::JakKropka));
            z.zwolniony.dodaj(LiczbaNaPoczatku(r.PrzychodZwolniony, Przecinek::JakKropka));
            z.koszt.dodaj(LiczbaNaPoczatku(r.KosztWspolnyNetto, Przecinek::JakKropka));
            z.vatNaliczony.dodaj(LiczbaNaPoczatku(r.VatNaliczony, Przecinek::JakKropka));
            z.vatWspolny.dodaj(LiczbaNaPoczatku(r.VatWspolny, Przecinek::JakKropka));
            z.korekta.dodaj(LiczbaNaPoczatku(r.KwotaZmniejszenia, Przecinek::JakKropka));
        }
    } catch (const Blad& b) {
        BladKosztow(dialogs, b, 3);
        // Sums added before the error stay in z, but with wczytane false
        // EtykietyZestawieniaKosztow gives empty texts instead of them.
        z.miesiace.clear();
        return z;
    }
    // Months a file does not hold are shown and printed as zeros.
    for (int i = static_cast<int>(z.miesiace.size()) + 1; i <= 12; ++i)
        z.miesiace.push_back(PustyMiesiacKosztowWspolnych(i, Item::Liczba(0)));
    z.wczytane = true;
    return z;
}

std::vector<QStringList> WierszeZestawieniaKosztow(const ZestawienieKosztowWspolnych& z) {
    std::vector<QStringList> w;
    // The cells follow the order of NaglowkiZestawieniaKosztow, and DrukujZestawienieKosztow picks
    // them by index 1 to 7, so a new column must be added in all three places.
    for (const MiesiacKosztowWspolnych& r : z.miesiace)
        w.push_back({TekstLiczbyNaPoczatku(r.NrMiesiaca), TekstLiczbyNaPoczatku(r.PrzychodNetto),
                     TekstLiczbyNaPoczatku(r.PrzychodZwolniony), TekstLiczbyNaPoczatku(r.KosztWspolnyNetto),
                     TekstLiczbyNaPoczatku(r.VatNaliczony), TekstLiczbyNaPoczatku(r.VatWspolny),
                     TekstLiczbyNaPoczatku(r.WskaznikProporcji), TekstLiczbyNaPoczatku(r.KwotaZmniejszenia)});
    return w;
}

std::array<QString, 6> EtykietyZestawieniaKosztow(const ZestawienieKosztowWspolnych& z) {
    if (!z.wczytane) return {};
    return {Tekst(z.przychod), Tekst(z.zwolniony), Tekst(z.koszt), Tekst(z.vatNaliczony), Tekst(z.vatWspolny),
            Tekst(z.korekta)};
}

// Takes the year's totals into the boxes, then works out the proportion, the yearly VAT correction
// and its difference from the monthly reductions. False means that one of the four inputs was
// unusable; the boxes are filled by then, while the calculated ones keep what they held. The total
// at index 3, the input VAT, is not needed here.
bool WyliczWskaznikRoku(const ZestawienieKosztowWspolnych& z, RamkaRoku& r, Dialogs& dialogs) {
    const std::array<QString, 6> e = EtykietyZestawieniaKosztow(z);
    r.txtDochodyOgolemPR = e[0];
    r.txtDochodyZwolnionePR = e[1];
    r.txtKosztyWspolnePR = e[2];
    r.txtVatWspolnyPR = e[4];
    const std::pair<const QString*, QStringView> pola[] = {
        {&r.txtDochodyOgolemPR, u" Brak dochodów ogólnych z poprzedniego roku !"},
        {&r.txtDochodyZwolnionePR, u" Brak dochodów zwolnionych z poprzedniego roku !"},
        {&r.txtKosztyWspolnePR, u" Brak kosztów wspólnych z poprzedniego roku !"},
        {&r.txtVatWspolnyPR, u" Brak Vat kosztów wspólnych z poprzedniego roku !"}};
    std::int64_t g[4];
    // The inputs are checked in order and the first unusable one ends the work. Zero is named in a
    // message, while a text that is no number returns without one. Passing this loop also
    // guarantees that the divisor g[0] is not zero.
    for (int i = 0; i < 4; ++i) {
        const std::optional<std::int64_t> x = GroszeTekstu(*pola[i].first);
        if (!x) return false;
        if (*x == 0) {
            dialogs.Komunikat(pola[i].second.toString(), Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Wpisz lub wylicz!"));
            return false;
        }
        g[i] = *x;
    }
    // The proportion in whole percent, rounded up.
    const long long procent = DzielWGore(static_cast<Szeroka>(g[0] - g[1]) * 100, g[0]);
    // Revenue of 100 000 with 4500 exempt is 95,5 percent, which becomes 96 and is shown as 0,96.
    r.txtRzWskaznikProporcji = TekstLiczby(static_cast<double>(procent) / 100);
    // The divisor 10000 takes off the percent and the grosze together: VAT of 1234,50 at 96
    // percent gives 123450 * 4 / 10000 = 49,38, so 49 zł.
    const long long korekta = DzielZaokraglajac(static_cast<Szeroka>(g[3]) * (100 - procent), 10000);
    r.txtKwotaKorektyVATPR = QString::number(korekta);
    // The correction is in whole złoty and goes back to grosze for the subtraction: monthly
    // reductions of 60,00 against 49 leave 1100 grosze, that is 11. A positive difference means
    // the months gave up more VAT than the year asks for, hence the label for deduction; zero
    // falls under the other label.
    const std::int64_t roznica = z.korekta.grosze() - korekta * 100;
    r.txtRoznica = TekstLiczby(static_cast<double>(roznica) / 100);
    r.Label14 = roznica > 0 ? QStringLiteral("Rożnica do odliczenia !") : QStringLiteral("Rożnica do naliczenia !");
    return true;
}

// Prints the year after the user agrees. The calculated figures are taken from r as texts and not
// worked out again, so r must already have been filled by WyliczWskaznikRoku.
bool DrukujZestawienieKosztow(const AppState& stan, Uslugi& uslugi, const ZestawienieKosztowWspolnych& z,
                              const RamkaRoku& r) {
    Dialogs& d = uslugi.dialogs;
    const QString rok = RokPracy(stan);
    if (d.Komunikat(QStringLiteral("Czy drukować zestawienie kosztów wspólnych?"), Przyciski::OKAnuluj, Ikona::Brak,
                    QStringLiteral("Druk zestawienia -") + rok) != Odpowiedz::OK)
        return false;
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    if (!p) return false;
    try {
        const WlasnaFirma& f = stan.wlasna;
        p->Czcionka(QStringLiteral("Courier New"), 12);
        p->Linia({});
        p->Linia({});
        p->Linia(QStringLiteral("       ") + f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela +
                 QStringLiteral(" Nip ") + f.NipFirmy);
        p->Linia({});
        p->Linia(QStringLiteral("       Zestawienie kosztów wspólnych z księgi przychodów i rozchodów "));
        p->Linia(QStringLiteral("       za ") + rok + QStringLiteral(" r."));
        p->Linia(QStringLiteral("       ") + QString(66, u'='));
        p->Czcionka(QStringLiteral("Courier New"), 10);
        const QString M(8, u' ');
        auto L = [&](const QString& t) { p->Linia(t.isEmpty() ? t : M + t); };
        const QString rowne = QStringLiteral("!======!===========!==========!==========!==========!==========!=========!==========!");
        L({});
        L(rowne);
        L(QStringLiteral("!Miesią!PrzychódOgó!PrzychZwol!KosztyWspo!VatNaliczo!VatWspólny!WskPropor!KwotaZmnie!"));
        L(rowne);
        const std::vector<QStringList> w = WierszeZestawieniaKosztow(z);
        for (int i = 0; i < 12; ++i) {
            // Twelve lines are printed whatever z holds: a month without a row gets zeros, and the
            // month number comes from the counter rather than from the record.
            const QStringList c = i < static_cast<int>(w.size()) ? w[static_cast<std::size_t>(i)]
                                                                  : QStringList{QString::number(i + 1), QStringLiteral("0"), QStringLiteral("0"),
                                                                                QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
            L(QStringLiteral("|  ") + DoPrawej(QString::number(i + 1), 3) + QStringLiteral(" |") + DoPrawej(c[1], 11) + u'|' +
              DoPrawej(c[2], 10) + u'|' + DoPrawej(c[3], 10) + u'|' + DoPrawej(c[4], 10) + u'|' + DoPrawej(c[5], 10) + u'|' +
              DoPrawej(c[6], 9) + u'|' + DoPrawej(c[7], 10) + u'|');
            L(QStringLiteral("!------!-----------!----------!----------!----------!----------!---------!----------!"));
        }
        L(rowne);
        L(QStringLiteral("!RAZEM !") + FormatKwoty11(z.przychod.wartosc()) + u'!' + FormatKwoty10(z.zwolniony.wartosc()) + u'!' +
          FormatKwoty10(z.koszt.wartosc()) + u'!' + FormatKwoty10(z.vatNaliczony.wartosc()) + u'!' +
          FormatKwoty10(z.vatWspolny.wartosc()) + u'!' + FormatKwoty9(z.wskaznik) + u'!' + FormatKwoty10(z.korekta.wartosc()) +
          u'!');
        L(rowne);
        L({});
        L({});
        L(QStringLiteral("                                  Koszty wpólne "));
        L(QStringLiteral(" Wskaźnik propocji za rok ") + rok + QStringLiteral("= --------------  = ") + r.txtRzWskaznikProporcji +
          QStringLiteral(" %"));
        L(QStringLiteral("                                  Koszty ogólem "));
        L(QStringLiteral(" "));
        L(QStringLiteral(" KwotaVATDoOdliczenia=KwotaVatwspól x(1-WskProp) = ") + r.txtKwotaKorektyVATPR + QStringLiteral(" zł"));
        L(QStringLiteral(" "));
        // The wording is chosen from the printed text itself, so the two cannot disagree. A text
        // that is no number gets the same wording as a zero or negative difference.
        const std::optional<std::int64_t> roznica = GroszeTekstu(r.txtRoznica);
        L((roznica && *roznica > 0 ? QStringLiteral(" Różnica do odliczenia = ") : QStringLiteral(" Rożnica do naliczenia = ")) +
          r.txtRoznica + QStringLiteral(" zł"));
        L({});
        L({});
        LiniaSporzadzil(*p, stan, M);
        L(QStringLiteral(" Data ") + stan.data.DataListy);
        p->Koniec();
    } catch (const Blad& b) {
        p->Anuluj();
        BladKosztow(d, b, 1);
        return false;
    }
    d.Komunikat(QStringLiteral(" Kobniec Wydruku !"), Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral(" Zestawienie"));
    return p->Przyjety();
}
