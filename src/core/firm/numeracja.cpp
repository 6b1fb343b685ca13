/*
 * Takes, proposes and gives back document numbers from yearly table files, where each month holds
 * a first and a last number. A row of kLiczniki gives the file name, date source and code test;
 * from it a MiejsceNumeru is built, which the later steps use to find, read and rewrite the table.
 * The rules work on a TabelaNumeracji in memory, and the service functions wrap them in one of two
 * ways. ZmienTabele reads, changes and rewrites one table under a single hold, while the overloads
 * with ZapisWieluPlikow join a save of several files. There a taken or raised number reaches the
 * disk only if the caller passes its PobranyNumer on to ZapiszTabele.
 */
#include "core/firm/numeracja.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"

#include <QDate>
#include <iterator>

namespace {

using R = RodzajNumeru;
using T = TestKodu;
using D = DataNumeru;

// The counter table: every document counter of the system is one row.
const Licznik kLiczniki[] = {
    {R::FakturaSprzedazy, u"NumS", false, D::dnDokumentu, T::tkM, true, std::nullopt, false},
    {R::KorektaSprzedazy, u"NumS", false, D::dnListy, T::tkC, true, std::nullopt, false},
    {R::PrzesuniecieMM, u"NumM", false, D::dnDokumentu, T::tkM, true, std::nullopt, false},
    {R::KorektaMM, u"NumM", false, D::dnDokumentu, T::tkC, true, std::nullopt, false},
    {R::WydanieWZ, u"NumW", false, D::dnDokumentu, T::tkC, true, std::nullopt, false},
    {R::KorektaWZ, u"NumW", false, D::dnDokumentu, T::tkC, true, std::nullopt, false},
    {R::Zamowienie, u"NumZs", false, D::dnDokumentu, T::tkM, true, std::nullopt, false},
    {R::NotaKsiegowa, u"NumNOT", false, D::dnListy, T::tkBrak, true, std::nullopt, true},
    {R::Akcyza, u"NumAC", false, D::dnDokumentu, T::tkC, true, std::nullopt, false},
    {R::TaxFree, u"NumTAXFREE", false, D::dnListy, T::tkBrak, true, std::nullopt, true},
    {R::KasaPrzyjmie, u"LicznikKP", true, D::dnListy, T::tkM, true, R::KasaWyda, false},
    {R::KasaWyda, u"LicznikKW", true, D::dnListy, T::tkM, true, R::KasaPrzyjmie, false},
    {R::FakturaZakupu, u"NumZ", false, D::dnDokumentu, T::tkBrak, false, std::nullopt, false},
};

// Tells whether the month runs on from the previous one. The tests differ only for knInny, which
// continues under tkM but starts again at 1 under tkC.
bool Ciagly(const MiesiacNumeracji& r, TestKodu test) {
    switch (test) {
    case TestKodu::tkM: return r.kod() == KodNumeracji::knCiagla || r.kod() == KodNumeracji::knInny;
    case TestKodu::tkC: return r.kod() == KodNumeracji::knCiagla;
    case TestKodu::tkBrak: return false;
    }
    return false;
}

// The previous month's last number; 0 for January: numbers never run on from another year's table.
int KoniecPoprzedniego(const TabelaNumeracji& t, int miesiac) { return miesiac > 1 ? t.miesiac(miesiac - 1).koncowy() : 0; }

// The start of a month's first document.
void UstawStart(TabelaNumeracji& t, int miesiac, TestKodu test) {
    // Does nothing once the month has a first number, so it can be called before every change.
    MiesiacNumeracji& r = t.miesiac(miesiac);
    if (r.poczatkowy() != 0) return;
    if (Ciagly(r, test)) {
        const int p = KoniecPoprzedniego(t, miesiac);
        r.ustawPoczatkowy(p + 1);
        // The last number is set one below the first, so the month counts as empty until a number
        // is taken: after a month that ended at 41, the start is 42 and the end 41.
        r.ustawKoncowy(p);
    } else {
        r.ustawPoczatkowy(1);
    }
}

Blad BladNajwyzszegoNumeru(const MiejsceNumeru& m, long long numer) {
    return Blad(NumerBledu::Przepelnienie, KomunikatNajwyzszegoNumeru(m, numer), m.tabela.pelna());
}

// The table file of a counter and the month's temporary name.
MiejsceNumeru Miejsce(const AppState& stan, const Licznik& l, const QString& rok, int miesiac) {
    // The pointer to the row stays valid because the rows live in the static kLiczniki.
    MiejsceNumeru m;
    m.licznik = &l;
    m.rok = rok;
    m.miesiac = miesiac;
    const QString nazwa = l.nazwa.toString();
    m.tabela = ZnajdzSciezke(KatalogFirmy(stan), QStringLiteral("Parametry\\") + nazwa + rok + QStringLiteral(".dat"));
    m.nazwaTymczasowa = l.tymczasowyPoRoku ? nazwa + rok + QStringLiteral("T.dat") : nazwa + u'T' + rok + QStringLiteral(".dat");
    return m;
}

// A table that is not there is written new (with the Parametry folder when even that is missing); one that
// appeared meanwhile is left as it is.
void UtworzJesliBrak(const AppState& stan, const MiejsceNumeru& m, int startowy) {
    // Checked twice: this test avoids taking a hold when the table is there, and the one under the
    // hold keeps a table made in between from being overwritten by an empty one.
    if (m.tabela.istniejePlik()) return;
    BlokadaZapisu b(ZnajdzSciezkeTworzac(KatalogFirmy(stan), QStringLiteral("Parametry\\") + m.tabela.nazwa()));
    if (b.istnieje()) return;
    b.przepisz(m.nazwaTymczasowa, ZapiszTabeleNumeracji(NowaTabelaNumeracji(m.licznik->zKodem, startowy)));
}

// Reads through the hold, so the content that is changed is the content being held.
TabelaNumeracji Czytaj(const MiejsceNumeru& m, const BlokadaZapisu& b) {
    return CzytajTabeleNumeracji(b.czytaj(), m.licznik->zKodem, m.tabela);
}

// A change of the table written alone: held from its reading to its rename.
template <class Zmiana>
auto ZmienTabele(const MiejsceNumeru& m, Zmiana&& zmiana) {
    // The change runs under the hold, so two saves cannot take the same number from one reading.
    // Its result decides the rewrite: false leaves the file alone, a non-zero number or true
    // writes it, and an exception skips the write.
    BlokadaZapisu b(m.tabela);
    TabelaNumeracji t = Czytaj(m, b);
    const auto wynik = zmiana(t);
    if (wynik) b.przepisz(m.nazwaTymczasowa, ZapiszTabeleNumeracji(t));
    return wynik;
}

}  // namespace

// Two kinds may share a table name, as sales invoices and their corrections do with NumS, and then
// they draw from one sequence.
const Licznik& DaneLicznika(RodzajNumeru rodzaj) {
    for (const Licznik& l : kLiczniki)
        if (l.rodzaj == rodzaj) return l;
    // Every present kind has a row; a new one needs its own, or it would count in the NumS table.
    return kLiczniki[0];
}

MiejsceNumeru MiejsceNumeruDokumentu(const AppState& stan, RodzajNumeru rodzaj, const QString& data) {
    const Licznik& l = DaneLicznika(rodzaj);
    const QString tekst = (data.isEmpty() && l.data == DataNumeru::dnListy ? stan.data.DataListy : data).trimmed();
    const QDate d = QDate::fromString(tekst, QStringLiteral("dd-MM-yyyy"));
    if (!d.isValid())
        throw Blad(NumerBledu::NiezgodnoscTypu, QStringLiteral("Niepoprawna data dokumentu: ") + tekst);
    // The check above guarantees a four-digit year at the end, so 05-03-2024 gives the year "24"
    // and month 3.
    return Miejsce(stan, l, tekst.right(2), d.month());
}

// Neither the year text nor the month is checked here; the caller must pass two digits and 1 to
// 12.
MiejsceNumeru MiejsceNumeruMiesiaca(const AppState& stan, RodzajNumeru rodzaj, const QString& rok, int miesiac) {
    return Miejsce(stan, DaneLicznika(rodzaj), rok, miesiac);
}

QString KomunikatNajwyzszegoNumeru(const MiejsceNumeru& m, long long numer) {
    return QStringLiteral("Numer %1 przekracza najwyższy numer %2 licznika %3").arg(numer).arg(kNajwyzszyNumer)
        .arg(m.tabela.nazwa());
}

int ProponowanyNumer(const TabelaNumeracji& t, int miesiac, TestKodu test) {
    const MiesiacNumeracji& r = t.miesiac(miesiac);
    // In a continuing month not yet started, its own last number is ignored: after 41 the proposal
    // is 42, and in January it is 1.
    if (r.poczatkowy() == 0 && Ciagly(r, test)) return KoniecPoprzedniego(t, miesiac) + 1;
    return r.koncowy() + 1;
}

int ZatwierdzNumer(TabelaNumeracji& t, int miesiac, TestKodu test, const MiejsceNumeru& miejsce) {
    const int numer = ProponowanyNumer(t, miesiac, test);
    // Tested before UstawStart, so that a refusal leaves the table untouched.
    if (numer > kNajwyzszyNumer) throw BladNajwyzszegoNumeru(miejsce, numer);
    UstawStart(t, miesiac, test);
    t.miesiac(miesiac).ustawKoncowy(numer);
    return numer;
}

// Only widens a started range: 5 to 9 becomes 5 to 12 for 12, and 3 to 9 for 3. Numbers skipped on
// the way are not offered later, since the next proposal follows the new last number.
void PodniesNumerKoncowy(TabelaNumeracji& t, int miesiac, int numer, TestKodu test) {
    UstawStart(t, miesiac, test);
    MiesiacNumeracji& r = t.miesiac(miesiac);
    if (r.poczatkowy() > numer) r.ustawPoczatkowy(numer);
    if (r.koncowy() < numer) r.ustawKoncowy(numer);
}

bool CofnijNumer(TabelaNumeracji& t, int miesiac, int numer) {
    MiesiacNumeracji& r = t.miesiac(miesiac);
    // Only the last number can go back; deleting an earlier document leaves a gap. Zero is refused
    // because it would match an empty month and push its last number below zero.
    if (numer <= 0 || r.koncowy() != numer) return false;
    // The purchase table only lowers its last number; the others first mark the month as started.
    if (t.zKodem) UstawStart(t, miesiac, TestKodu::tkM);
    r.ustawKoncowy(r.koncowy() - 1);
    return true;
}

ZakresNumerow ZakresMiesiaca(const TabelaNumeracji& t, int miesiac, TestKodu test) {
    const MiesiacNumeracji& r = t.miesiac(miesiac);
    ZakresNumerow z{r.poczatkowy(), r.koncowy()};
    if (!t.zKodem) z.pierwszy = 1;
    // With a last number of 41, a continuing month gives 42 to 41, which is an empty range.
    if (z.pierwszy == 0) z.pierwszy = Ciagly(r, test) ? z.ostatni + 1 : 1;
    return z;
}

Sciezka TabelaNumeracjiWKatalogu(const QString& katalog, RodzajNumeru rodzaj, const QString& rok) {
    return ZnajdzSciezke(katalog, QStringLiteral("Parametry\\") + DaneLicznika(rodzaj).nazwa.toString() + rok +
                                      QStringLiteral(".dat"));
}

TabelaNumeracji OtworzTabeleNumeracji(const MiejsceNumeru& m, const AppState& stan) {
    if (!m.tabela.istniejePlik()) {
        const Licznik& l = *m.licznik;
        // The cash counters are made together; the working month starts at 1 in both.
        const int startowy = l.blizniak ? m.miesiac : 0;
        UtworzJesliBrak(stan, m, startowy);
        // The twin is made only if it is missing too, with the same starting month, so an existing
        // one keeps its numbers.
        if (l.blizniak) UtworzJesliBrak(stan, MiejsceNumeruMiesiaca(stan, *l.blizniak, m.rok, m.miesiac), startowy);
    }
    return CzytajTabeleNumeracji(CzytajPlik(m.tabela), m.licznik->zKodem, m.tabela);
}

int PobierzNastepnyNumer(const AppState& stan, RodzajNumeru rodzaj, FormaNumeru forma, const QString& data) {
    const MiejsceNumeru m = MiejsceNumeruDokumentu(stan, rodzaj, data);
    const TestKodu test = m.licznik->test;
    if (forma == FormaNumeru::Propozycja) {
        // A proposal reserves nothing: the save works out the number again under the hold and may
        // get a higher one if another document was saved meanwhile.
        const int numer = ProponowanyNumer(OtworzTabeleNumeracji(m, stan), m.miesiac, test);
        if (numer > kNajwyzszyNumer) throw BladNajwyzszegoNumeru(m, numer);
        return numer;
    }
    // Called only to make the missing table; its content is read again under the hold below.
    if (m.licznik->zapisTworzyTabele) OtworzTabeleNumeracji(m, stan);
    else if (!m.tabela.istniejePlik()) CzytajPlik(m.tabela);  // error 53: a save does not make the table
    return ZmienTabele(m, [&](TabelaNumeracji& t) { return ZatwierdzNumer(t, m.miesiac, test, m); });
}

bool CofnijNumer(const AppState& stan, RodzajNumeru rodzaj, const QString& rok, int miesiac, int numer) {
    const MiejsceNumeru m = MiejsceNumeruMiesiaca(stan, rodzaj, rok, miesiac);
    if (!m.tabela.istniejePlik()) return false;
    return ZmienTabele(m, [&](TabelaNumeracji& t) { return CofnijNumer(t, miesiac, numer); });
}

void PodniesNumerKoncowy(const AppState& stan, RodzajNumeru rodzaj, int numer, const QString& data) {
    const MiejsceNumeru m = MiejsceNumeruDokumentu(stan, rodzaj, data);
    // Checked before the table is touched, so a refused number changes nothing.
    if (numer < 1 || numer > kNajwyzszyNumer) throw BladNajwyzszegoNumeru(m, numer);
    if (!m.tabela.istniejePlik()) CzytajPlik(m.tabela);
    ZmienTabele(m, [&](TabelaNumeracji& t) {
        PodniesNumerKoncowy(t, m.miesiac, numer, m.licznik->test);
        // Always true, so the table is rewritten even when the range already held the number.
        return true;
    });
}

PobranyNumer PobierzNastepnyNumer(ZapisWieluPlikow& zapis, const AppState& stan, RodzajNumeru rodzaj,
                                  const QString& data, int krok) {
    PobranyNumer n;
    n.miejsce = MiejsceNumeruDokumentu(stan, rodzaj, data);
    // The save takes the table here and the new content is built at once, but nothing is listed
    // for writing yet.
    TabelaNumeracji t = Czytaj(n.miejsce, zapis.wez(n.miejsce.tabela, krok));
    n.numer = ZatwierdzNumer(t, n.miejsce.miesiac, n.miejsce.licznik->test, n.miejsce);
    n.tabela = ZapiszTabeleNumeracji(t);
    return n;
}

PobranyNumer PodniesNumerKoncowy(ZapisWieluPlikow& zapis, const AppState& stan, RodzajNumeru rodzaj, int numer,
                                 const QString& data, int krok) {
    PobranyNumer n;
    n.miejsce = MiejsceNumeruDokumentu(stan, rodzaj, data);
    // Refused before the save takes the table.
    if (numer < 1 || numer > kNajwyzszyNumer) throw BladNajwyzszegoNumeru(n.miejsce, numer);
    TabelaNumeracji t = Czytaj(n.miejsce, zapis.wez(n.miejsce.tabela, krok));
    PodniesNumerKoncowy(t, n.miejsce.miesiac, numer, n.miejsce.licznik->test);
    n.numer = numer;
    n.tabela = ZapiszTabeleNumeracji(t);
    return n;
}

void ZapiszTabele(ZapisWieluPlikow& zapis, const PobranyNumer& n, const PunktPrzepisania& przedZamiana) {
    zapis.zapisz(n.miejsce.tabela, n.miejsce.nazwaTymczasowa, n.tabela, przedZamiana);
}

bool CofnijNumer(ZapisWieluPlikow& zapis, const AppState& stan, RodzajNumeru rodzaj, const QString& rok, int miesiac,
                 int numer, int krok, const PunktPrzepisania& przedZamiana) {
    const MiejsceNumeru m = MiejsceNumeruMiesiaca(stan, rodzaj, rok, miesiac);
    if (!m.tabela.istniejePlik()) return false;
    TabelaNumeracji t = Czytaj(m, zapis.wez(m.tabela, krok));
    // When the number is not the last one, no rewrite is listed, though the save has already taken
    // the table.
    if (!CofnijNumer(t, miesiac, numer)) return false;
    zapis.zapisz(m.tabela, m.nazwaTymczasowa, ZapiszTabeleNumeracji(t), przedZamiana);
    return true;
}
