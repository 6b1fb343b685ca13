/*
 * Turns the text fields of saved invoice lines into amounts, and reads from the invoice what
 * decides how those amounts count. A line goes through StawkaLinii for its rate and then
 * WycenLinie, with the direction that VatOdBruttoFaktury takes from the header. KursFaktury gives
 * the factor for an invoice in euro, and UkladKorektyFaktury tells which lines of a correction are
 * to be subtracted. The functions keep no state between calls, so the caller has to combine value,
 * sign and rate itself.
 */
#include "core/sales/wartosc_pozycji.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "core/formats/odczyt_pola.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

double StawkaLinii(const PozycjaFaktury& p) {
    // A plain amount ("23", "8") is its own text trimmed and lowered: its value straight off its bytes.
    CzesciKwotyProstej k;
    // The short way for plain amounts avoids building a QString; texts it does not take, such as
    // "zw", fall through to the comparison below.
    if (KwotaProstaPola(p.StawkaVat.widok(), k)) return k.wartosc();
    const QString s = p.StawkaVat.tekst().trimmed().toLower();
    return (s == u"0" || s == u"np" || s == u"zw" || s.isEmpty()) ? 0 : LiczbaDokumentu(Item::Tekst(s), Pusty::Zero);
}

WartoscLinii WycenLinie(const PozycjaFaktury& p, bool odBrutto) { return WycenLinie(p, odBrutto, StawkaLinii(p)); }

WartoscLinii WycenLinie(const PozycjaFaktury& p, bool odBrutto, double stawka) {
    WartoscLinii v;
    if (odBrutto) {
        v.brutto = ZaokraglijKwote(LiczbaDokumentu(p.Ilosc, Pusty::Zero) * LiczbaDokumentu(p.CenaBrutto, Pusty::Zero));
        // Net is taken out of the gross already rounded: 123.00 at 23 % gives 123 x 100 / 123 =
        // 100.00, and VAT is the remainder, 23.00.
        v.netto = ZaokraglijKwote(static_cast<double>(v.brutto) * 100 / (stawka + 100));
        v.vat = ZaokraglijKwote(static_cast<double>(v.brutto) - v.netto);
    } else {
        // Here gross is the sum of two rounded amounts: 3 x 10.00 gives net 30.00, at 23 % VAT
        // 6.90 and gross 36.90.
        v.netto = ZaokraglijKwote(LiczbaDokumentu(p.CenaNetto, Pusty::Zero) * LiczbaDokumentu(p.Ilosc, Pusty::Zero));
        v.vat = ZaokraglijKwote(static_cast<double>(v.netto) * stawka / 100);
        v.brutto = ZaokraglijKwote(static_cast<double>(v.netto) + v.vat);
    }
    return v;
}

bool VatOdBruttoFaktury(const NaglowekFaktury& naglowek) {
    const QString znaczniki = naglowek.ZnacznikiFaktury.tekst();
    // The length is tested first, so an empty item is never indexed.
    return znaczniki.size() == 13 && znaczniki[0] != u'0';
}

double KursFaktury(const PlikFaktury& f) {
    // An invoice without lines has no last line to read, so it gets an empty block instead of a
    // call to back().
    const QString blok = f.pozycje.empty() ? QString() : f.pozycje.back().BlokWaluty.tekst();
    const BlokWaluty b = BlokWaluty::Rozpakuj(blok);
    if (b.waluta != u"EUR") return 1;
    QString kurs = b.kurs.trimmed();
    KropkaNaPrzecinek(kurs);
    if (!JestLiczbaRegionalna(kurs) || LiczbaRegionalna(kurs) <= 0)
        throw Blad(NumerBledu::NiezgodnoscTypu, QStringLiteral("Kurs waluty nie jest liczbą: ") + b.kurs);
    return LiczbaRegionalna(kurs);
}

std::optional<QString> FakturaKorygowana(const QString& adnotacja) {
    // For "A/00012/05/2024 z 15-05-2024" the groups are "00012" and "15-05-2024". The month and
    // year inside the number are matched but not used; the file name takes its date from the
    // second group.
    static const QRegularExpression wzor(QStringLiteral("([0-9]{1,5})/[0-9]{2}/[0-9]{4} z ([0-9]{2}-[0-9]{2}-[0-9]{4})"));
    const QRegularExpressionMatch m = wzor.match(adnotacja);
    if (!m.hasMatch()) return std::nullopt;
    // The pattern checks digits only, so "45-13-2024" gets this far and has to be turned down as a
    // date.
    const std::optional<QDate> data = DataZPola(m.captured(2));
    if (!data) return std::nullopt;
    return QStringLiteral("Rachunki\\") + NazwaPlikuFaktury(*data, LiczbaCalkowita<long long>(m.captured(1)).value_or(0));
}

UkladKorekty UkladKorektyFaktury(const PlikFaktury& f) {
    UkladKorekty u;
    const QString adnotacja = f.naglowek.Adnotacja.tekst();
    u.korekta = adnotacja.startsWith(u"Korekta pozycji do faktury");
    u.taxFree = adnotacja.startsWith(u"Korekta pozycji TAXFREE");
    // Lines "FK" of a line correction: the first N as they were, then as they are. (The marker's bytes are its
    // text: both letters are ASCII.)
    const auto liniaPozycji = [](const PozycjaFaktury& p) { return p.ZnacznikPozycji.wartoscBajty().startsWith("FK"); };
    u.korektaPozycji = (u.korekta || u.taxFree) && std::any_of(f.pozycje.begin(), f.pozycje.end(), liniaPozycji);
    if (u.korektaPozycji) {
        const int n = LiczbaPozycjiKorekty(f.naglowek.ZnacznikiFaktury.tekst());
        // N above 0 is tested before the cast, because a negative N would become a huge unsigned
        // number. With N = 2 the document must have exactly 4 lines.
        u.kompletny = n > 0 && static_cast<std::size_t>(n) * 2 == f.pozycje.size();
        // When the count does not fit, `przed` stays 0 and ujemna() negates no line, so callers
        // must look at `kompletny` before they sum.
        if (u.kompletny) u.przed = static_cast<std::size_t>(n);
    }
    return u;
}
