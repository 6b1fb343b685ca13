/*
 * Turns one or more delivery notes (WZ) into a single sales invoice and puts the invoice file, its
 * numbering, the marked notes and the day's takings into one multi-file save. ZamienWzNaFakture
 * does this inside the callback of ZapiszZamiane: it checks all the notes before it takes a
 * number, and calls zatwierdz only when every file has been handed over. The two functions after
 * it ask the user, choose the notes and options, and touch their list or window only once the
 * result says it was saved. Quantities are summed as whole millionths, so merged lines add up
 * exactly.
 */
#include "core/delivery/faktura_z_wz.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/delivery/korekta_wz.h"
#include "core/delivery/zapis_korekty_wz.h"
#include "core/delivery/zestawienie_wz.h"
#include "core/documents/plik_wz.h"
#include "core/firm/numeracja.h"
#include "core/goods/otworz_dzien.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/pozycja_utargu.h"
#include "core/sales/czcionka_wydruku.h"
#include "core/sales/utarg_faktury.h"
#include "core/sales/zamiana_na_fakture.h"
#include "core/sales/zapis_faktury.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
namespace K = KolumnaZestawieniaWz;

// A note held in the save, read whole.
using WzZamiany = DokumentOdczytany<PlikWz>;

// A receipt lines file that holds a line: the note was sold on a receipt.
bool ParagonWydrukowany(const QString& katalog, const NaglowekFaktury& h) {
    const Sciezka rwp = ZnajdzSciezke(katalog, NazwaParagonuWz(h.DataSprzedazy.tekst(), h.NumerFaktury.tekst()));
    // A missing file and one holding only white space both count as no receipt, so an empty file
    // does not block the invoice.
    return rwp.istniejePlik() && !CzytajPlik(rwp).trimmed().isEmpty();
}

// The quantity of a line in millionths, exactly as written.
long long Milionowe(const QString& ilosc) { return std::llround(LiczbaNaPoczatku(ilosc, Przecinek::JakKropka) * 1e6); }

// Drops the zero before the decimal comma and keeps a minus: 500000 gives ,5 and -500000 gives
// -,5, while 1500000 stays 1,5.
QString TekstMilionowych(long long m) {
    QString t = TekstLiczby(static_cast<double>(m) / 1e6);
    if (t.startsWith(QStringLiteral("0,"))) t.remove(0, 1);
    else if (t.startsWith(QStringLiteral("-0,"))) t.remove(1, 1);
    return t;
}

// The invoice's takings: a line for each invoice line and, for a payment that is not cash, the reversing
// line of the invoice's value; the day's file opened with its carry-over line when it is new.
void ZapiszUtarg(ZapisWieluPlikow& zapis, const AppState& stan, const PlikFaktury& f, const QString& nnnnn,
                 const ZamianaWzNaFakture& z) {
    std::vector<PozycjaUtargu> linie;
    SumaKwot suma;
    for (const PozycjaFaktury& l : f.pozycje) {
        linie.push_back(LiniaUtarguFaktury(l, z.rabatUtargu));
        // Each line's value is rounded before it is added, so the reversing line takes back the
        // sum of the rounded values and not a rounding of the exact total.
        suma.dodaj(ZaokraglijKwote(LiczbaNaPoczatku(l.Ilosc.tekst(), Przecinek::JakKropka) * LiczbaNaPoczatku(l.CenaBrutto.tekst(), Przecinek::JakKropka)));
    }
    const QString platnosc = f.naglowek.PlatnoscITermin.tekst();
    // The payment in the invoice's header decides whether a reversing line is needed; z.platnosc,
    // when given, only replaces the payment text handed to that line. Lines worth 120.00 together
    // are reversed with -120.00.
    if (!GotowkaWKoncowce(PlatnoscITermin::Rozpakuj(platnosc).forma)) {
        linie.push_back(StornoUtarguZamiany(f, nnnnn, z.platnosc.value_or(platnosc), -suma.wartosc(), stan));
    }
    DopiszDoUtarguDnia(zapis, stan, std::move(linie), KrokFakturyZWz::Utarg);
}

}  // namespace

// Adding whole millionths keeps decimal fractions exact: 0,1 and 0,2 become 100000 and 200000, and
// their sum is written as ,3.
QString TekstSumyIlosci(const std::vector<QString>& ilosci) {
    long long s = 0;
    for (const QString& i : ilosci) s += Milionowe(i);
    return TekstMilionowych(s);
}

// Lines with the same name and the same gross price become one, which stands at the place of the
// first and keeps its other items: A 2, B 1, A 3 gives A 5, B 1. Names and prices are compared as
// texts, so 5 and 5,00 are different prices and stay apart.
std::vector<PozycjaFaktury> ScalLinieFaktury(const std::vector<PozycjaFaktury>& linie) {
    std::vector<PozycjaFaktury> wynik;
    std::vector<bool> uzyte(linie.size(), false);
    for (std::size_t i = 0; i < linie.size(); ++i) {
        if (uzyte[i]) continue;
        long long suma = 0;
        for (std::size_t j = i; j < linie.size(); ++j) {
            if (uzyte[j] || linie[j].Nazwa.tekst() != linie[i].Nazwa.tekst() || linie[j].CenaBrutto.tekst() != linie[i].CenaBrutto.tekst())
                continue;
            suma += Milionowe(linie[j].Ilosc.tekst());
            uzyte[j] = true;
        }
        // A group that cancels out, such as 2 and -2, leaves no line on the invoice, and neither
        // does a single line of quantity zero or less. Its lines are already marked as used, so
        // they are not looked at again.
        if (suma <= 0) continue;
        PozycjaFaktury l = linie[i];
        // Every kept line says its sum in the sum's own text (0,5 as ",5"), a line with no namesake too.
        l.Ilosc = Item::Tekst(TekstMilionowych(suma));
        wynik.push_back(std::move(l));
    }
    return wynik;
}

// The parts stand one after another by width, 10, 75, 25 and 25, 135 characters in all, so
// changing one width moves those behind it. A note number of 5 characters and a date of 10 fill
// the reference exactly: 9 + 5 + 1 + 10 = 25.
QString KodyJpkFakturyZWz(const QString& nrSamochodu, const QString& numerWz, const QString& dataSprzedazy,
                          const QString& uwaga) {
    return Lewo(nrSamochodu, 10) + Blanki(75) + Lewo(QStringLiteral("WplataZad") + numerWz + u'/' + dataSprzedazy, 25) +
           Lewo(uwaga, 25);
}

// No refusal in the callback is followed by a return, so the steps after it are held back only
// because OdmowZamiany does not come back. A change to that function must keep this.
WynikZamianyWz ZamienWzNaFakture(AppState& stan, const ZamianaWzNaFakture& z, Dialogs& d,
                                 const ZapisWieluPlikow::PunktKroku& punkt) {
    WynikZamianyWz w;
    // Moved on just before each stage, so when an exception leaves the callback it still names the
    // stage that was under way.
    int krok = KrokFakturyZWz::Odczyt;
    const WyborZamiany wybor{z.pliki, QStringLiteral("WZ\\"), KrokFakturyZWz::Wz,
                             QStringLiteral("Nie wybrano żadnej Wz do faktury - zaznacz kolumnę DoFaktury !"),
                             [&](const QString& nazwa, const Sciezka& plik) {
                                 if (!plik.istniejePlik())
                                     OdmowZamiany(d, QStringLiteral("Brak pliku Wz ") + nazwa + QStringLiteral(" - faktura nie wykonana !"));
                             }};
    const bool zapisane = ZapiszZamiane(stan, d, punkt, wybor, krok, [&](ZapisWieluPlikow& zapis, const DokumentyZamiany& wziete) {
        const QString& katalog = wziete.katalog;
        std::vector<WzZamiany> noty = CzytajDokumentyZamiany(wziete, &CzytajWz);
        // Needs at least one note. This is a reference into noty, not a copy: once the notes get
        // the invoice's number further down, it reads that number too, which is why the note's own
        // number is copied to w.numerWz now.
        const NaglowekFaktury& pierwszy = noty.front().dokument.naglowek;
        w.numerWz = pierwszy.NumerFaktury.tekst();
        for (const WzZamiany& n : noty) {
            const NaglowekFaktury& h = n.dokument.naglowek;
            const QString nr = h.NumerFaktury.tekst();
            // Every note is compared with the first, and a single one of another customer refuses
            // the whole conversion.
            if (!TenSamKlient(h, pierwszy))
                OdmowZamiany(d, QStringLiteral("Wz nr ") + nr + QStringLiteral(" jest dla innego klienta niż Wz nr ") + w.numerWz +
                             QStringLiteral(" - faktura nie wykonana !"));
            // Either sign is enough: the note as a whole counts as invoiced, or just one of its
            // lines carries the mark.
            if (WzZafakturowana(n.dokument) ||
                std::any_of(n.dokument.pozycje.begin(), n.dokument.pozycje.end(),
                            [](const PozycjaFaktury& p) { return p.ZnacznikPozycji.tekst() == ZnacznikPozycjiZafakturowanej; }))
                OdmowZamiany(d, QStringLiteral(" Faktura do tej WZ nr= ") + nr + QStringLiteral(" była już zapisana !!"));
            if (ParagonWydrukowany(katalog, h))
                OdmowZamiany(d, QStringLiteral(" Paragon do tej WZ nr= ") + nr + QStringLiteral(" był już wydrukowany !!"));
        }
        const QString data = pierwszy.DataSprzedazy.tekst();
        const QDate dzien = DataFakturyZamiany(data);

        krok = KrokFakturyZWz::Numer;
        const NowaFakturaZamiany numer = NumerFakturyZamiany(zapis, stan, katalog, data, dzien, KrokFakturyZWz::Numeracja);
        w.przyjmij(numer);
        const Sciezka& faktura = numer.faktura;
        const Sciezka kopia = ZnajdzSciezke(katalog, QStringLiteral("Rachunki\\") + numer.tymczasowa);
        // Looks at the invoice's own name and, in Rachunki, at the temporary name the save is
        // given for it; a file under either one refuses.
        if (DokumentZapisany(zapis, faktura, KrokFakturyZWz::Faktura) || kopia.istniejePlik())
            OdmowZamiany(d, TekstFakturaIstnieje(numer, QStringLiteral("Wz")));

        krok = KrokFakturyZWz::Faktura;
        PlikFaktury f;
        // Customer, sale date and payment come from the first note alone; the other notes add only
        // their lines.
        f.naglowek = pierwszy;
        f.naglowek.NumerFaktury = Item::Tekst(w.nnnnn);
        // Three cases: no value keeps the codes of the first note, an empty text clears them, and
        // any other text replaces them.
        if (z.kodyJpk) f.naglowek.KodyJpk = z.kodyJpk->isEmpty() ? Item() : Item::Tekst(*z.kodyJpk);
        const Item blok = Item::Tekst(BlokWaluty::ZOkna(QString(), QString(), QString(), stan.data.DataListy).Spakuj());
        for (const WzZamiany& n : noty)
            for (PozycjaFaktury l : n.dokument.pozycje) {
                l.BlokWaluty = blok;
                l.DataWystawienia = Item::Tekst(stan.data.DataListy);
                l.ZnacznikPozycji = Item::Tekst(QStringLiteral("FS"));
                f.pozycje.push_back(std::move(l));
            }
        // Merged before the file and the takings are made, since both are built from f.pozycje and
        // have to show the same lines.
        if (z.scalanie) f.pozycje = ScalLinieFaktury(f.pozycje);
        w.nazwisko = f.naglowek.Nazwisko.tekst();

        zapis.zapisz(faktura, numer.tymczasowa, ZapiszFakture(f));
        krok = KrokFakturyZWz::Numeracja;
        ZapiszTabele(zapis, numer.numer);
        krok = KrokFakturyZWz::Wz;
        // The line marks written here are what the check at the start looks for, so a second
        // conversion of the same note is refused.
        for (WzZamiany& n : noty) {
            n.dokument.naglowek.NumerFaktury = Item::Tekst(w.nnnnn);
            for (PozycjaFaktury& p : n.dokument.pozycje) p.ZnacznikPozycji = Item::Tekst(QString::fromUtf16(ZnacznikPozycjiZafakturowanej));
            // The temporary name swaps the last four characters, a dot and three letters, for
            // .TYM.
            zapis.zapisz(n.plik, n.nazwa.left(n.nazwa.size() - 4) + QStringLiteral(".TYM"), ZapiszPlikWz(n.dokument));
        }
        krok = KrokFakturyZWz::Utarg;
        ZapiszUtarg(zapis, stan, f, w.nnnnn, z);
        // Comes after every file has been handed over, so a failure in an earlier stage leaves the
        // callback without reaching it. The selected customer is changed only after it returns.
        zapis.zatwierdz();
        stan.klient.WybranyWiersz = Calkowita(LiczbaNaPoczatku(f.naglowek.NrRekorduKlienta.tekst(), Przecinek::JakKropka));
    });
    // A fresh result is returned, because w may already hold the number and file name of an
    // invoice that was not saved.
    if (!zapisane) return {};
    w.zapisano = true;
    ZamianaWykonana(stan, w.plik);
    d.Komunikat(QStringLiteral(" Faktura została wykonana a towary wpisane do utargu dziennego "), Przyciski::OK, Ikona::Wykrzyknik, {});
    d.Komunikat(QStringLiteral("Faktura zapisana "), Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Przejście do korekty faktury !"));
    return w;
}

WynikZamianyWz FakturaZWybranychWz(AppState& stan, ZestawienieWz& zest, int biezacy, bool uslugowa, QString& lb,
                                   Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    const QString pytanie = uslugowa ? QStringLiteral("Czy napewno wykonać fakture za usługi z wybranych WZ ? ")
                                     : QStringLiteral("Czy napewno wykonac fakture z wybranych WZ ? ");
    const QString tytul = uslugowa ? QStringLiteral("Zamiana Wz na fakture ułsugową z zamianą VAT") : QStringLiteral("Zamiana Wz na fakture");
    if (d.Komunikat(pytanie, Przyciski::TakNie, Ikona::Brak, tytul) != Odpowiedz::Tak) return {};
    const QString katalog = KatalogFirmy(stan);
    ZamianaWzNaFakture z;
    z.rabatUtargu = Item::Tekst(QString());
    // Present but empty, which clears the codes; left unset it would keep those of the first note.
    if (uslugowa) z.kodyJpk = QString();
    std::vector<std::size_t> wiersze;
    for (std::size_t i = 0; i < zest.wiersze.size(); ++i) {
        const WierszZestawieniaWz& r = zest.wiersze[i];
        if (r.brakPliku || r.komorki.value(K::DoFaktury) != kDoFakturyWz) continue;
        const std::optional<QString> nazwa = PlikWzWiersza(zest.miesiac, r);
        if (!nazwa) continue;
        const Sciezka plik = ZnajdzSciezke(katalog, QStringLiteral("WZ\\") + *nazwa);
        if (!plik.istniejePlik()) continue;
        // A row whose customer no longer matches its note is left marked and not converted.
        try {
            const NaglowekFaktury h = CzytajWz(CzytajPlik(plik)).faktura.naglowek;
            if (r.komorki.value(K::Nazwisko) + r.komorki.value(K::Imie) + r.komorki.value(K::Nip) !=
                h.Nazwisko.tekst() + h.Imie.tekst() + h.Nip.tekst())
                continue;
        } catch (const Blad&) {
            // The conversion reads it again under its hold and reports it.
        }
        // Both lists grow together, so the rows marked after the save are exactly the ones whose
        // notes were handed over.
        z.pliki.push_back(*nazwa);
        wiersze.push_back(i);
    }
    // Called even when no row was taken: the message for an empty choice belongs to the
    // conversion.
    WynikZamianyWz w = ZamienWzNaFakture(stan, z, d, punkt);
    if (!w.zapisano) return w;
    for (std::size_t i : wiersze) {
        QStringList& k = zest.wiersze[i].komorki;
        // Takes the place of the mark that chose the row, and names the note by the first five
        // characters of its number.
        k[K::DoFaktury] = QStringLiteral("Przen") + k.value(K::NrWz).left(5);
    }
    // The current row is counted from 1 and turned into an index; out of range it falls back to
    // the first row. With 5 rows, 3 gives index 2, while 0 and 6 give index 0. An empty list is
    // caught where the name is read.
    const int r = biezacy >= 1 && biezacy <= static_cast<int>(zest.wiersze.size()) ? biezacy - 1 : 0;
    lb = QStringLiteral("Wykonana faktura sprzedaży nr ") + QString::number(w.numer) + QStringLiteral(" dla ") +
         (zest.wiersze.empty() ? QString() : zest.wiersze[static_cast<std::size_t>(r)].komorki.value(K::Nazwisko));
    return w;
}

WynikZamianyWz FakturaZOtwartejWz(AppState& stan, KorektaWz& k, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    // Asked before the question, because the conversion works from the note's file and would not
    // see changes made only in the window.
    if (OdmowaPrzyZmianachKorektyWz(k, d)) return {};
    if (d.Komunikat(QStringLiteral("Czy napewno wykonać fakture z tej WZ ? "), Przyciski::TakNie, Ikona::Brak,
                    QStringLiteral("Zamiana Wz na fakture")) != Odpowiedz::Tak)
        return {};
    ZamianaWzNaFakture z;
    z.pliki = {k.plik};
    // The lines of a single opened note go over one by one, even when two share a name and price.
    z.scalanie = false;
    z.platnosc = k.wz.CmbSposobPlatnosci;
    // The deposit reference names the note as its file holds it.
    QString numer = k.numerOtwarty, data = k.dataOtwarta;
    try {
        const Sciezka plik = ZnajdzSciezke(KatalogFirmy(stan), QStringLiteral("WZ\\") + k.plik);
        if (plik.istniejePlik()) {
            const NaglowekFaktury h = CzytajWz(CzytajPlik(plik)).faktura.naglowek;
            numer = h.NumerFaktury.tekst();
            data = h.DataSprzedazy.tekst();
        }
    } catch (const Blad&) {
        // The conversion reads it again under its hold and reports it.
    }
    z.kodyJpk = KodyJpkFakturyZWz(k.wz.TxtNrSamochodu, numer, data, k.txtUwaga);
    WynikZamianyWz w = ZamienWzNaFakture(stan, z, d, punkt);
    if (!w.zapisano) return w;
    k.Label26 = QStringLiteral("Wykonana faktura sprzedaży nr ") + QString::number(w.numer) + QStringLiteral(" dla WZ ") + numer;
    // The note's file now carries the invoice's number and marks: the window's boxes, which still name the
    // note, are not saved over them.
    k.CmdZapiszFakture = false;
    k.CmdKorektaRachunku = false;
    return w;
}
