/*
 * Turns date texts into day counts, and a settings entry into the yearly rate that prices overdue
 * debts. The entry is fetched first, then parsed into either a rate or a message, so a caller must
 * check for a rate before passing it to GroszeOdsetek.
 */
#include "core/debts/odsetki.h"

#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"

#include <QDate>
#include <QSettings>

namespace {
QDate Data(const QString& tekst) {
    const QDate d = QDate::fromString(tekst, QStringLiteral("dd-MM-yyyy"));
    // A text that fits neither pattern, an empty one included, leaves an invalid date, which
    // DniOdDo turns into nothing.
    return d.isValid() ? d : QDate::fromString(tekst, QStringLiteral("yyyy-MM-dd"));
}
}  // namespace

std::optional<int> DniOdDo(const QString& od, const QString& do_) {
    const QDate a = Data(od), b = Data(do_);
    if (!a.isValid() || !b.isValid()) return std::nullopt;
    return static_cast<int>(a.daysTo(b));
}

StopaOdsetek StopaOdsetekZTekstu(const std::optional<QString>& ustawienie) {
    if (!ustawienie) return {DomyslnaStopaOdsetek, {}};
    const std::optional<double> s = LiczbaRegionalna(*ustawienie, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
    // A blank entry is refused here, while a written "0" is a valid rate; only an absent one takes
    // the default.
    if (!s || ustawienie->trimmed().isEmpty() || *s < 0 || *s > 100)
        return {std::nullopt, QStringLiteral("Stopa odsetek ustawowych \"%1\" w ustawieniach (Dlugi/OdsetkiUstawowe) "
                                             "nie jest liczbą od 0 do 100 - odsetki nie zostaną policzone.")
                                  .arg(*ustawienie)};
    return {*s, {}};
}

StopaOdsetek WczytajStopeOdsetek(QSettings& ustawienia) {
    const QVariant v = ustawienia.value(QStringLiteral("Dlugi/OdsetkiUstawowe"));
    if (!v.isValid()) return StopaOdsetekZTekstu(std::nullopt);
    // The settings file splits an unquoted value at its commas: "11,25" as a Polish user writes it comes as a list
    // of "11" and "25", which is joined back into the text written.
    if (v.typeId() == QMetaType::QStringList) return StopaOdsetekZTekstu(v.toStringList().join(u','));
    return StopaOdsetekZTekstu(v.toString());
}

StopaOdsetek WczytajStopeOdsetek() {
    QSettings ustawienia(QSettings::IniFormat, QSettings::UserScope, TytulProgramu(), TytulProgramu());
    return WczytajStopeOdsetek(ustawienia);
}

std::int64_t GroszeOdsetek(std::int64_t saldo, int dni, double stopa) {
    if (dni <= 0 || saldo <= 0) return 0;
    // The divisor is 100 x 365 and another 100, because GroszeKwoty expects złote: 100000 grosze
    // at 12.5 for 73 days make 25.00, returned as 2500.
    return GroszeKwoty(static_cast<double>(saldo) * stopa * dni / 3650000.0);
}
