/*
 * Runs one table of byte texts through DataZBajtow and checks each result twice: against the date
 * in the table, and against whether QDate::fromString accepts the same text.
 */
#include "core/common/daty.h"

#include <gtest/gtest.h>

TEST(DataZBajtow, DataDniaJakCzytaJaQDate) {
    // Every case is also what QDate reads of the text with "dd-MM-yyyy"; an empty date stands for nothing.
    const struct {
        const char* bajty;
        QDate data;
    } przypadki[] = {
        {"15-03-2024", QDate(2024, 3, 15)}, {"29-02-2024", QDate(2024, 2, 29)}, {"29-02-2023", {}},
        {"31-04-2024", {}},                 {"00-01-2024", {}},                 {"01-13-2024", {}},
        {"01-00-2024", {}},                 {"1-03-2024", {}},                  {"01-03-24", {}},
        {"01.03.2024", {}},                 {"", {}},                           {"ab-cd-efgh", {}},
        {"01-03-0999", QDate(999, 3, 1)},   {"31-12-9999", QDate(9999, 12, 31)}, {"01-03-2024 ", {}},
        {"+1-03-2024", {}},
    };
    for (const auto& p : przypadki) {
        const std::optional<QDate> d = DataZBajtow(QByteArrayView(p.bajty));
        // A missing result becomes the invalid QDate() that the {} rows hold, so an optional
        // holding an invalid date would pass here too; the has_value check below tells them apart.
        EXPECT_EQ(d.value_or(QDate()), p.data) << p.bajty;
        EXPECT_EQ(d.has_value(), QDate::fromString(QString::fromLatin1(p.bajty), QStringLiteral("dd-MM-yyyy")).isValid()) << p.bajty;
    }
}
