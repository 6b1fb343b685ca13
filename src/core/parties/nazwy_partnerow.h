#pragma once
// The names of the parties (customers, suppliers) as the counterparty lists of the entry forms show them, and
// the search by short name, on the records of a party file read as a list (each record split only when
// asked for).
#include "core/common/kodowanie.h"
#include "core/formats/item.h"
#include "core/parties/lista_nazw_firm.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

// The name of a party on a counterparty list: its name (item 2), a blank and its name continued (item 3), from
// the bytes of their values.
inline QString NazwaWyswietlana(QByteArrayView a, QByteArrayView b) {
    // One text of its final size, both values decoded straight into it.
    QString t(a.size() + 1 + b.size(), Qt::Uninitialized);
    QChar* w = t.data();
    ZWindows1250Do(a, w);
    w[a.size()] = u' ';
    ZWindows1250Do(b, w + a.size() + 1);
    return t;
}
inline QString NazwaWyswietlana(const Item& nazwa, const Item& cd) {
    return NazwaWyswietlana(nazwa.wartoscBajty(), cd.wartoscBajty());
}
inline QString NazwaWyswietlana(const WidokPozycji& nazwa, const WidokPozycji& cd) {
    return NazwaWyswietlana(nazwa.wartoscBajty(), cd.wartoscBajty());
}

// The names of every record, in file order, each made when its row is asked for, the records left unsplit.
template <class Rekord>
class NazwyRekordowPartnerow final : public ListaNazwFirm::Zrodlo {
public:
    explicit NazwyRekordowPartnerow(RekordyNaZadanie<Rekord> rekordy) : rekordy_(std::move(rekordy)) {}
    qsizetype ile() const override { return static_cast<qsizetype>(rekordy_.size()); }
    QString nazwa(qsizetype i) const override {
        Item pozycje[3];
        rekordy_.pozycje(static_cast<std::size_t>(i), pozycje, 3);
        return NazwaWyswietlana(pozycje[1], pozycje[2]);
    }

private:
    RekordyNaZadanie<Rekord> rekordy_;
};
template <class Rekord>
ListaNazwFirm NazwyWyswietlane(RekordyNaZadanie<Rekord> rekordy) {
    return ListaNazwFirm(std::make_shared<const NazwyRekordowPartnerow<Rekord>>(std::move(rekordy)));
}

// True when the text of `wartosc` in upper case is `wielkimi`. A value whose bytes differ from it as single
// characters in upper case is told apart on the bytes; one with a character whose upper case is longer goes to
// the texts.
inline bool WielkimiRowne(QByteArrayView wartosc, const QString& wielkimi) {
    struct Wielka {
        char16_t znak = 0;  // 0: the upper case is not a single character
    };
    static const std::array<Wielka, 256> tablica = [] {
        std::array<Wielka, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char znak = static_cast<char>(b);
            const QString w = ZWindows1250(QByteArrayView(&znak, 1)).toUpper();
            if (w.size() == 1) t[static_cast<std::size_t>(b)].znak = w[0].unicode();
        }
        return t;
    }();
    bool proste = wartosc.size() == wielkimi.size();
    for (qsizetype i = 0; proste && i < wartosc.size(); ++i) {
        const char16_t z = tablica[static_cast<unsigned char>(wartosc[i])].znak;
        if (z == 0) proste = false;
        else if (z != wielkimi[i].unicode()) return false;
    }
    if (proste) return true;
    return ZWindows1250(wartosc).toUpper() == wielkimi;
}

// The first record whose short name (item 16) in upper case is `wielkimi`; nothing when none is.
template <class Rekord>
std::optional<std::size_t> PierwszyZeSkrotem(const RekordyNaZadanie<Rekord>& rekordy, const QString& wielkimi) {
    for (std::size_t r = 0; r < rekordy.size(); ++r)
        if (WielkimiRowne(rekordy.pozycja(r, 16).wartoscBajty(), wielkimi)) return r;
    return std::nullopt;
}
