#include "core/formats/item_zapis.h"

#include <cstring>

namespace {
// The bytes of a record whose items all stand where they were read, one after another with the separators
// the writer would put between and after them: the record is then written as one copy of those bytes, which
// are the very bytes the writer would put together item by item. Empty otherwise.
QByteArrayView RekordWMiejscu(const Item* const* pola, std::size_t liczba, bool wiersz) {
    if (liczba == 0) return {};
    const char* start = pola[0]->surowe().data();
    if (!start || !pola[0]->zPliku()) return {};
    const char* p = start;
    for (std::size_t i = 0; i < liczba; ++i) {
        const QByteArrayView s = pola[i]->surowe();
        if (s.data() != p) return {};
        p += s.size();
        // A separator read from the file lies inside its bytes; past their end stands the terminating zero.
        if (wiersz && i + 1 < liczba) {
            if (*p != ',') return {};
            ++p;
        } else {
            if (p[0] != '\r' || p[1] != '\n') return {};
            p += 2;
        }
    }
    return QByteArrayView(start, p - start);
}

// Puts the items together one by one, with one resize and plain copies; in a line, items that stand one after
// another where they were read, a comma between them, go in as one copy of those bytes.
void ZapiszPoPozycji(QByteArray& wyjscie, const Item* const* pola, std::size_t liczba, bool wiersz) {
    qsizetype dlugosc = wiersz ? static_cast<qsizetype>(liczba ? liczba - 1 : 0) + 2 : static_cast<qsizetype>(liczba) * 2;
    for (std::size_t i = 0; i < liczba; ++i) dlugosc += pola[i]->surowe().size();
    const qsizetype start = wyjscie.size();
    wyjscie.resize(start + dlugosc);
    char* w = wyjscie.data() + start;
    for (std::size_t i = 0; i < liczba;) {
        if (wiersz && i) *w++ = ',';
        const QByteArrayView s = pola[i]->surowe();
        const char* koniec = s.data() + s.size();
        std::size_t j = i + 1;
        // A separator read from the file lies inside its bytes; past their end stands the terminating zero.
        if (wiersz && s.data())
            for (; j < liczba && *koniec == ','; ++j) {
                const QByteArrayView t = pola[j]->surowe();
                if (t.data() != koniec + 1) break;
                koniec = t.data() + t.size();
            }
        if (koniec != s.data()) std::memcpy(w, s.data(), static_cast<std::size_t>(koniec - s.data()));
        w += koniec - s.data();
        if (!wiersz) {
            *w++ = '\r';
            *w++ = '\n';
        }
        i = j;
    }
    if (wiersz) {
        *w++ = '\r';
        *w++ = '\n';
    }
}
}  // namespace

void ZapiszPozycje(QByteArray& wyjscie, const Item* const* pola, std::size_t liczba, Ksztalt ksztalt) {
    const bool wiersz = ksztalt == Ksztalt::WierszNaRekord;
    if (const QByteArrayView r = RekordWMiejscu(pola, liczba, wiersz); !r.isEmpty()) wyjscie.append(r);
    else ZapiszPoPozycji(wyjscie, pola, liczba, wiersz);
}

void PisarzRekordow::rekord(const Item* const* pola, std::size_t liczba, Ksztalt ksztalt) {
    const bool wiersz = ksztalt == Ksztalt::WierszNaRekord;
    const QByteArrayView r = RekordWMiejscu(pola, liczba, wiersz);
    if (!r.isEmpty() && r.data() == do_) {
        do_ = r.data() + r.size();
        return;
    }
    zakoncz();
    if (!r.isEmpty()) {
        od_ = r.data();
        do_ = od_ + r.size();
    } else {
        ZapiszPoPozycji(wyjscie_, pola, liczba, wiersz);
    }
}

void PisarzRekordow::bajty(QByteArrayView bajty) {
    if (bajty.isEmpty()) return;
    if (bajty.data() != do_) {
        zakoncz();
        od_ = bajty.data();
    }
    do_ = bajty.data() + bajty.size();
}

void PisarzRekordow::zakoncz() {
    if (od_ != do_) {
        if (tresc_) tresc_->cudze(QByteArrayView(od_, do_ - od_));
        else wyjscie_.append(QByteArrayView(od_, do_ - od_));
    }
    od_ = do_ = nullptr;
}

void TrescWKawalkach::cudze(QByteArrayView bajty) {
    if (wlasne_.size() > wKawalkach_) kawalki_.push_back({nullptr, wKawalkach_, wlasne_.size() - wKawalkach_});
    wKawalkach_ = wlasne_.size();
    if (!bajty.isEmpty()) kawalki_.push_back({bajty.data(), 0, bajty.size()});
}

std::vector<QByteArrayView> TrescWKawalkach::kawalki() const {
    std::vector<QByteArrayView> wynik;
    wynik.reserve(kawalki_.size() + 1);
    for (const Kawalek& k : kawalki_)
        wynik.push_back(k.cudzy ? QByteArrayView(k.cudzy, k.dl) : QByteArrayView(wlasne_).sliced(k.od, k.dl));
    if (wlasne_.size() > wKawalkach_) wynik.push_back(QByteArrayView(wlasne_).sliced(wKawalkach_));
    return wynik;
}

QByteArray TrescWKawalkach::razem() const {
    QByteArray wynik;
    for (const QByteArrayView k : kawalki()) wynik.append(k);
    return wynik;
}

QByteArrayView RekordWFormiePisarza(const char* od, QByteArrayView ostatnia, std::size_t pozycji, Ksztalt ksztalt) {
    const char* const koniec = ostatnia.data() + ostatnia.size();
    if (!od || !ostatnia.data() || koniec < od) return {};
    // (past the end of the bytes read stands their terminating zero)
    if (koniec[0] != '\r' || koniec[1] != '\n') return {};
    // An item holds no line end (a line end ends even a text left open), so every CR and LF of the bytes belongs
    // to a separator, and each separator holds two of them only when it is CR LF: the bytes are the writer's lines
    // exactly when they hold two for each line it writes.
    const QByteArrayView bajty(od, koniec + 2 - od);
    return WierszeWMiejscu(bajty, ksztalt == Ksztalt::WierszNaRekord ? 1 : pozycji) ? bajty : QByteArrayView();
}

void ZapiszPozycje(QByteArray& wyjscie, const std::vector<Item>& pola, Ksztalt ksztalt) {
    std::vector<const Item*> wskazniki;
    wskazniki.reserve(pola.size());
    for (const Item& p : pola) wskazniki.push_back(&p);
    ZapiszPozycje(wyjscie, wskazniki.data(), wskazniki.size(), ksztalt);
}
