#include "core/formats/item.h"

#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"

Item Item::ZBajtow(Forma forma, QByteArray tresc) {
    if (forma != Forma::Tekst) return ZSurowych(std::move(tresc));
    QByteArray surowe;
    surowe.reserve(tresc.size() + 2);
    surowe.append('"');
    surowe.append(tresc);
    surowe.append('"');
    return ZSurowych(std::move(surowe));
}

Item Item::ZSurowych(QByteArray surowe) {
    Item i;
    auto* b = new detail::BuforPozycji;
    b->dane = std::move(surowe);
    b->licznik[0] = 1;  // the item or the reader at the start of the bytes
    i.bufor_ = b;
    i.dl_ = static_cast<std::uint32_t>(b->dane.size());
    return i;
}

Item Item::Tekst(const QString& tekst) {
    QString t = tekst;
    ZamienCudzyslowy(t);
    if (t.contains(u'\r') || t.contains(u'\n'))  // (a text without them is not copied)
        for (QChar& c : t)
            if (c == u'\r' || c == u'\n') c = u' ';
    // The text's bytes written once, between their quotes, into the buffer the item keeps.
    QByteArray surowe(t.size() + 2, Qt::Uninitialized);
    surowe[0] = '"';
    DoWindows1250Do(t, surowe.data() + 1);
    surowe[t.size() + 1] = '"';
    return ZSurowych(std::move(surowe));
}

void Item::Teksty(Item* const* pola, const QString* const* teksty, int liczba) {
    // A text with a double quote changes its length on the way: it gets a buffer of its own, as Tekst gives it.
    qsizetype bajtow = 0;
    for (int k = 0; k < liczba; ++k)
        if (!teksty[k]->contains(u'"')) bajtow += teksty[k]->size() + 2;
    auto* b = new detail::BuforPozycji;
    b->dane = QByteArray(bajtow, Qt::Uninitialized);
    char* const poczatek = b->dane.data();
    char* w = poczatek;
    for (int k = 0; k < liczba; ++k) {
        const QString& t = *teksty[k];
        if (t.contains(u'"')) {
            *pola[k] = Tekst(t);
            continue;
        }
        char* const start = w;
        *w++ = '"';
        DoWindows1250Do(t, w);
        // A line break becomes a blank, as in Tekst (no other character is written as the byte of one).
        for (char* const koniec = w + t.size(); w < koniec; ++w)
            if (*w == '\r' || *w == '\n') *w = ' ';
        *w++ = '"';
        Item& pole = *pola[k];
        pole.zwolnij();
        pole.bufor_ = b;
        pole.od_ = static_cast<std::uint32_t>(start - poczatek);
        pole.dl_ = static_cast<std::uint32_t>(w - start);
        ++b->licznik[detail::BuforPozycji::czesc(pole.od_)];
    }
    if (b->nieliczony()) delete b;
}

Item Item::Liczba(double wartosc) {
    if (wartosc == 0) wartosc = 0;  // no "-0"
    return ZBajtow(Forma::Liczba, QByteArray::number(wartosc, 'g', 15));
}

Item Item::Liczba(long long wartosc) { return ZBajtow(Forma::Liczba, QByteArray::number(wartosc)); }

Item Item::LiczbaZTekstu(const QString& tekst) {
    QString t = tekst.trimmed();
    t.replace(u',', u'.');
    return t.isEmpty() ? Item() : ZBajtow(Forma::Liczba, DoWindows1250(t));
}

Item Item::LiczbaPojedyncza(float wartosc) { return LiczbaZTekstu(TekstLiczbyPojedynczej(wartosc)); }

QString WidokPozycji::tekst() const { return ZWindows1250(wartoscBajty()); }

QString Item::tekst() const { return widok().tekst(); }

CzytnikPozycji::CzytnikPozycji(QByteArray dane) {
    // Items address their bytes with 32 bits: a larger file is no data file of this program.
    if (dane.size() > static_cast<qsizetype>(UINT32_MAX))
        throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu));
    auto* b = new detail::BuforPozycji;
    b->dane = std::move(dane);
    b->licznik[0] = 1;  // the item or the reader at the start of the bytes
    b->zPliku = true;
    dane_.bufor_ = b;
    d_ = b->dane.constData();
    n_ = b->dane.size();
}

QByteArray CzytnikPozycji::tablica() const { return dane_.bufor_ ? dane_.bufor_->dane : QByteArray(); }

void BladKoncaPliku() { throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku)); }

std::vector<Item> CzytnikPozycji::wszystkie() {
    std::vector<Item> wynik;
    while (!koniec()) wynik.push_back(nastepny());
    return wynik;
}

bool CzytajPozycjeStale(QByteArray dane, Item* pozycje, std::size_t liczba) {
    CzytnikPozycji czytnik(std::move(dane));
    for (std::size_t i = 0; i < liczba; ++i) {
        if (czytnik.wyczerpany()) return false;
        pozycje[i] = czytnik.nastepny();
    }
    return !czytnik.ostatniaUrwana();
}
