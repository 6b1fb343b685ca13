/*
 * Reads, checks, renumbers and writes the supplier records, and packs the codes of their item 17.
 * Both ways of reading, at once and on demand, hold item 1 to the same rule, so a file whose lines
 * have slipped is noticed instead of being taken for records. Changed vectors go back through
 * PrzepiszKontrahentow, by path or by a lock already held, while DopiszKontrahenta adds a single
 * record.
 */
#include "core/records/kontrahent.h"

#include "core/common/bledy.h"

Item& Kontrahent::pole(int pozycja) { return PoleRekordu(*this, pozycja); }
const Item& Kontrahent::pole(int pozycja) const { return PoleRekordu(*this, pozycja); }

QString KodyKontrahenta::Spakuj() const {
    // The first three parts take exactly 16 characters, which is what lets RozpakujKraj cut by
    // position. The type code is not padded, so the goods group starts at offset 19 after "VAT"
    // but at 16 when there is no type: the whole is 21 characters or 18.
    return Kraj.leftJustified(12, u' ', true) + KodKrajuNip.leftJustified(2, u' ', true) +
           KodKrajuSiedziby.leftJustified(2, u' ', true) + KodTypuDokumentu +
           KodGrupyTowarowej.leftJustified(2, u' ', true);
}

QString KodyKontrahenta::TypDokumentu(const QString& rodzajPlatnika) {
    if (rodzajPlatnika == u"V") return QStringLiteral("VAT");
    if (rodzajPlatnika == u"S") return QStringLiteral("MPP");
    // An empty code adds no characters in Spakuj, which moves the goods group forward.
    return {};
}

bool KodyKontrahenta::RozpakujKraj(const QString& kody, KodyKontrahenta& wynik) {
    // 12 + 2 + 2 characters are needed; a shorter text leaves `wynik` untouched.
    if (kody.size() < 16) return false;
    // The padding stays: "POLSKA" comes back with six blanks after it, so a comparison has to trim
    // it first. The type and goods-group fields of `wynik` are not set here.
    wynik.Kraj = kody.left(12);
    wynik.KodKrajuNip = kody.mid(12, 2);
    wynik.KodKrajuSiedziby = kody.mid(14, 2);
    return true;
}

Sciezka PlikKontrahentow(const QString& katalogFirmy) { return ZnajdzSciezke(katalogFirmy, u"kontrah\\kontrah.dta"); }

QString NazwaTymczasowaKontrahentow(PrzepisanieKontrahentow rodzaj) {
    switch (rodzaj) {
    case PrzepisanieKontrahentow::Edycja: return QStringLiteral("tymczK.dta");
    case PrzepisanieKontrahentow::Usuniecie: return QStringLiteral("Tym.dta");
    case PrzepisanieKontrahentow::Sortowanie: return QStringLiteral("kontrahTM.dta");
    case PrzepisanieKontrahentow::UsunieciePodwojnych: return QStringLiteral("kontrah1.dta");
    }
    return {};
}

bool NumerKontrahentaPoprawny(const Item& nr) { return NumerKontrahentaPoprawny(nr.widok()); }

bool NumerKontrahentaPoprawny(WidokPozycji nr) {
    // (the white space of QByteArrayView::trimmed, without its call for every record of the list)
    const auto bialy = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const QByteArrayView v = nr.wartoscBajty();
    qsizetype p = 0, e = v.size();
    while (p < e && bialy(v[p])) ++p;
    while (e > p && bialy(v[e - 1])) --e;
    // One sign at most is stepped over, and the test after it refuses both an empty item and a
    // lone sign: " -12 " passes, "-" does not.
    if (p < e && (v[p] == '-' || v[p] == '+')) ++p;
    if (p == e) return false;
    // Only the form is checked, not the range: a row of digits too long for an int passes too.
    for (; p < e; ++p)
        if (v[p] < '0' || v[p] > '9') return false;
    return true;
}

namespace {
// The check of item 1 for the list's reading: a record that begins with digits and a separator right after them
// (the number as every writer puts it) holds a whole number without its item being made.
struct SprawdzenieNumeru {
    bool operator()(WidokPozycji nr) const { return NumerKontrahentaPoprawny(nr); }
    static bool Pewna(const char* od, const char* koniec) {
        const char* p = od;
        while (p < koniec && *p >= '0' && *p <= '9') ++p;
        // At least one digit is needed, and the separator must lie before `koniec`, as digits
        // running up to the end may be a number cut short. "12," is sure; a quoted or signed
        // number gives false here although operator() can accept it.
        return p > od && p < koniec && (*p == ',' || *p == '\r' || *p == '\n');
    }
};
}  // namespace

OdczytKontrahentow CzytajKontrahentow(QByteArray bajty) {
    // A record of a real file takes a few hundred bytes.
    return CzytajZbior<Kontrahent>(std::move(bajty), 320, [](const Kontrahent& k) { return NumerKontrahentaPoprawny(k.Nr); });
}

OdczytKontrahentow CzytajKontrahentow(const Sciezka& plik) { return CzytajKontrahentow(CzytajPlik(plik)); }

RekordyNaZadanie<Kontrahent> CzytajKontrahentowNaZadanie(QByteArray bajty) {
    return CzytajZbiorNaZadanie<Kontrahent>(std::move(bajty), SprawdzenieNumeru{});
}

RekordyNaZadanie<Kontrahent> CzytajKontrahentowNaZadanie(const Sciezka& plik) {
    return CzytajZbiorNaZadanie<Kontrahent>(plik, SprawdzenieNumeru{});
}

QByteArray ZapiszKontrahentow(const std::vector<Kontrahent>& kontrahenci) {
    return ZapiszRekordy(kontrahenci, Ksztalt::PozycjaNaWiersz);
}

void PrzenumerujKontrahentow(std::vector<Kontrahent>& kontrahenci) {
    int n = 0;
    // Written as a bare number, whatever form the item was read in.
    for (Kontrahent& k : kontrahenci) k.Nr = Item::Liczba(++n);
}

int DopiszKontrahenta(const Sciezka& plik, Kontrahent nowy) {
    // The reader passed in checks item 1 of the records already there, so a record with a bad
    // number also makes the file count as not whole.
    return DopiszNumerowany(
        plik, std::move(nowy), [](QByteArray b) { return CzytajKontrahentow(std::move(b)); },
        [](Kontrahent& k, int n) { k.Nr = Item::Liczba(n); }, Ksztalt::PozycjaNaWiersz);
}

void PrzepiszKontrahentow(const Sciezka& plik, PrzepisanieKontrahentow rodzaj,
                          const std::vector<Kontrahent>& kontrahenci, const PunktPrzepisania& przedZamiana) {
    ZapisPrzezPlikTymczasowy(plik, NazwaTymczasowaKontrahentow(rodzaj), ZapiszKontrahentow(kontrahenci), przedZamiana);
}

void PrzepiszKontrahentow(BlokadaZapisu& blokada, PrzepisanieKontrahentow rodzaj,
                          const std::vector<Kontrahent>& kontrahenci, const PunktPrzepisania& przedZamiana) {
    blokada.przepisz(NazwaTymczasowaKontrahentow(rodzaj), ZapiszKontrahentow(kontrahenci), przedZamiana);
}
