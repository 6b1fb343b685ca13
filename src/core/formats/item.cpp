#include "core/formats/item.h"

#include "core/common/teksty.h"
#include "core/formats/kodowanie.h"

namespace {
inline bool odstep(char c) { return c == ' ' || c == '\t'; }
inline bool koniecLinii(char c) { return c == '\r' || c == '\n'; }
}  // namespace

Item::Item(const Item& inny)
    : bufor_(inny.bufor_), surowyOd_(inny.surowyOd_), surowyDl_(inny.surowyDl_), trescOd_(inny.trescOd_),
      trescDl_(inny.trescDl_), forma_(inny.forma_), zPliku_(inny.zPliku_) {
    if (bufor_) ++bufor_->licznik;
}

Item& Item::operator=(const Item& inny) {
    if (this != &inny) {
        if (inny.bufor_) ++inny.bufor_->licznik;
        zwolnij();
        bufor_ = inny.bufor_;
        surowyOd_ = inny.surowyOd_;
        surowyDl_ = inny.surowyDl_;
        trescOd_ = inny.trescOd_;
        trescDl_ = inny.trescDl_;
        forma_ = inny.forma_;
        zPliku_ = inny.zPliku_;
    }
    return *this;
}

Item& Item::operator=(Item&& inny) noexcept {
    if (this != &inny) {
        zwolnij();
        bufor_ = inny.bufor_;
        inny.bufor_ = nullptr;
        surowyOd_ = inny.surowyOd_;
        surowyDl_ = inny.surowyDl_;
        trescOd_ = inny.trescOd_;
        trescDl_ = inny.trescDl_;
        forma_ = inny.forma_;
        zPliku_ = inny.zPliku_;
    }
    return *this;
}

Item Item::ZBajtow(Forma forma, QByteArray tresc) {
    Item i;
    i.forma_ = forma;
    auto* b = new detail::BuforPozycji;
    const bool cudzyslow = forma == Forma::Tekst;
    if (cudzyslow) b->dane.append('"');
    b->dane.append(tresc);
    if (cudzyslow) b->dane.append('"');
    b->licznik = 1;
    i.bufor_ = b;
    i.surowyDl_ = static_cast<std::uint32_t>(b->dane.size());
    i.trescOd_ = cudzyslow ? 1 : 0;
    i.trescDl_ = static_cast<std::uint32_t>(tresc.size());
    return i;
}

Item Item::Tekst(const QString& tekst) {
    QString t = tekst;
    ZamienCudzyslowy(t);
    for (QChar& c : t)
        if (c == u'\r' || c == u'\n') c = u' ';
    return ZBajtow(Forma::Tekst, DoWindows1250(t));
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

QString Item::tekst() const {
    if (!bufor_) return {};
    return ZWindows1250(QByteArrayView(bufor_->dane.constData() + trescOd_, trescDl_));
}

CzytnikPozycji::CzytnikPozycji(QByteArray dane) {
    auto* b = new detail::BuforPozycji;
    b->dane = std::move(dane);
    b->licznik = 1;
    dane_.bufor_ = b;
    d_ = b->dane.constData();
    n_ = b->dane.size();
}

bool CzytnikPozycji::koniec() const {
    for (qsizetype p = poz_; p < n_; ++p)
        if (!odstep(d_[p]) && !koniecLinii(d_[p]) && d_[p] != '\x1a') return false;
    return true;
}

Item CzytnikPozycji::nastepny() {
    Item item;
    const char* d = d_;
    const qsizetype n = n_;
    if (poz_ >= n) return item;
    item.bufor_ = dane_.bufor_;
    ++dane_.bufor_->licznik;
    item.zPliku_ = true;
    item.surowyOd_ = static_cast<std::uint32_t>(poz_);
    qsizetype p = poz_;
    while (p < n && odstep(d[p])) ++p;
    qsizetype koniecSurowego;
    if (p < n && d[p] == '"') {
        // A quoted text runs to the closing quote; whatever follows it up to the separator is ignored.
        const qsizetype start = p + 1;
        qsizetype q = start;
        while (q < n && d[q] != '"' && !koniecLinii(d[q])) ++q;
        item.forma_ = Item::Forma::Tekst;
        item.trescOd_ = static_cast<std::uint32_t>(start);
        item.trescDl_ = static_cast<std::uint32_t>(q - start);
        if (q < n && d[q] == '"') ++q;
        while (q < n && d[q] != ',' && !koniecLinii(d[q])) ++q;
        koniecSurowego = q;
    } else {
        qsizetype q = p;
        while (q < n && d[q] != ',' && !koniecLinii(d[q])) ++q;
        koniecSurowego = q;
        qsizetype e = q;
        while (e > p && odstep(d[e - 1])) --e;
        item.forma_ = e > p ? Item::Forma::Liczba : Item::Forma::Pusty;
        item.trescOd_ = static_cast<std::uint32_t>(p);
        item.trescDl_ = static_cast<std::uint32_t>(e - p);
    }
    item.surowyDl_ = static_cast<std::uint32_t>(koniecSurowego - poz_);
    // Step over the separator: a comma, or one line end (CR LF, CR or LF).
    p = koniecSurowego;
    if (p < n && d[p] == ',') {
        ++p;
    } else if (p < n && d[p] == '\r') {
        ++p;
        if (p < n && d[p] == '\n') ++p;
    } else if (p < n && d[p] == '\n') {
        ++p;
    }
    poz_ = p;
    return item;
}

std::vector<Item> CzytnikPozycji::wszystkie() {
    std::vector<Item> wynik;
    while (!koniec()) wynik.push_back(nastepny());
    return wynik;
}

void ZapiszPozycje(QByteArray& wyjscie, const Item* const* pola, std::size_t liczba, Ksztalt ksztalt) {
    for (std::size_t i = 0; i < liczba; ++i) {
        if (ksztalt == Ksztalt::WierszNaRekord && i) wyjscie.append(',');
        pola[i]->dopisz(wyjscie);
        if (ksztalt == Ksztalt::PozycjaNaWiersz) wyjscie.append("\r\n", 2);
    }
    if (ksztalt == Ksztalt::WierszNaRekord) wyjscie.append("\r\n", 2);
}

void ZapiszPozycje(QByteArray& wyjscie, const std::vector<Item>& pola, Ksztalt ksztalt) {
    std::vector<const Item*> wskazniki;
    wskazniki.reserve(pola.size());
    for (const Item& p : pola) wskazniki.push_back(&p);
    ZapiszPozycje(wyjscie, wskazniki.data(), wskazniki.size(), ksztalt);
}
