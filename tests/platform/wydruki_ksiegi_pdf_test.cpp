// The tax book window's printouts on real pages: every printed line is on the PDF pages the printer port
// writes, the register's own page breaks kept and no line past the right edge.
#include "core/books/rozliczenie_miesieczne.h"
#include "core/books/wydruki_rejestrow.h"
#include "platform/qt_printer.h"
#include "support/strony_pdf.h"
#include "support/wydruki_ksiegi_testowe.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// A month of 30 entries with the widest texts and amounts the columns hold.
std::vector<WpisKsiegi> MiesiacDoDruku() {
    std::vector<WpisKsiegi> w;
    for (int i = 1; i <= 30; ++i)
        w.push_back(WpisTestowy(i, {{2, "28"}, {3, "FV/123456/2024/X"}, {4, "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE ŻÓŁW SPÓŁKA Z O.O."},
                                    {5, "00-950 Warszawa-Śródmieście ul. Długa 123"}, {6, "Zakup towarów"}, {7, "99999999,99"},
                                    {9, "9999999,99"}, {13, "999999,99"}, {14, "28-03-2024"}, {17, "725-100-20-30"}, {22, "999999,99"},
                                    {28, "99999,99"}, {33, "50"}}));
    return w;
}
}  // namespace

TEST(WydrukiKsiegiPdf, KazdaLiniaNaStronachPdf) {
    SrodowiskoWydrukowKsiegi s;
    const QString folder = FolderWydrukow(s.folder);
    s.rok(QStringLiteral("2024"), QStringLiteral("0"), {{3, "1000", "200", "0", "1500"}, {5, "1000", "200", "300", "1500"}});
    s.miesiac(QStringLiteral("2024"), QStringLiteral("03"), MiesiacDoDruku());
    const struct {
        const char* plik;
        std::function<void()> druk;
        int strony;
    } przypadki[] = {
        {"/ksiazka.pdf", [&] { s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz("W"); DrukujKsiazke(s.stan, s.uslugi, {"03", "2024"}); }, 2},
        {"/sprzedaz.pdf", [&] { s.dialogi.wpisz("W"); DrukujSprzedazVat(s.stan, s.uslugi, {"03", "2024"}); }, 2},
        {"/zakupy.pdf", [&] { s.dialogi.odpowiedz(Odpowiedz::Tak).wpisz("W"); DrukujZakupyVat(s.stan, s.uslugi, {"03", "2024"}); }, 2},
        {"/rozliczenie.pdf", [&] { s.dialogi.wpisz("R"); DrukujRozliczenieMiesieczne(s.stan, s.uslugi, {"03", "2024"}); }, 1},
    };
    for (const auto& p : przypadki) {
        const QString pdf = folder + QString::fromLatin1(p.plik);
        QFile::remove(pdf);
        // What the printout prints, line by line, then the same on the pages.
        DrukarkaTestowa wzor;
        s.uslugi.nowyWydruk = [&wzor] { return std::unique_ptr<Printer>(std::make_unique<DrukarkaPrzekazana>(wzor)); };
        p.druk();
        EXPECT_TRUE(wzor.zaSzerokie.isEmpty()) << p.plik;
        s.uslugi.nowyWydruk = [&pdf] { return NowyWydrukSystemowy(pdf); };
        p.druk();
        const QStringList strony = StronyPdf(pdf);
        EXPECT_EQ(strony.size(), p.strony) << p.plik;
        EXPECT_EQ(BrakujaceLinie(wzor.linie, strony), QStringList{}) << p.plik;
    }
}
