// The tiers of the sources point one way: a file includes its own folder or a lower tier, so that the
// engine never depends on a window and the shared procedures never on a record family. Within a folder too
// the includes point one way: no two files include each other, directly or through others.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace {

struct Warstwa {
    const char* folder;  // under src/; a folder holds its subfolders
    int pietro;
};

// Each folder's tier, lowest first. A file may include its own folder and any folder of a lower tier.
// Folders of one tier may use each other one way only: a folder may include those listed before it in
// its tier, never those after it. A folder that is not here has no tier, and its includes are reported
// until it is given one.
const Warstwa kWarstwy[] = {
    {"core/ports", 0},       // the interfaces in place of the platform
    {"core/common", 0},      // the shared procedures: may show their messages through the ports
    {"core/formats", 1},     // the item codec, paths, rewrites, saves of several files, field readers
    {"core/records", 1},     // the record families of the firm's registers: goods, parties, takings, cards
    {"core/documents", 1},   // the document files and the book files, built of the registers' records
    {"core/goods", 2},       // the goods files and lists
    {"core/firm", 2},        // the firm's settings, which work on the goods files (groups, warehouses, VAT rates)
    {"core/parties", 2},     // customers and suppliers, in the firm's folder; the goods and the firm know no party
    {"core/exchange", 2},    // the data packages of the firm exchanged with other installations
    {"core/sales", 2},       // the sales invoices and their corrections, which sell the goods to the customers
    {"core/delivery", 2},    // the delivery notes (WZ), their corrections and their invoices
    {"core/orders", 2},      // the customer orders with their reservations, deposits and invoices
    {"core/transfers", 2},   // the transfers between the firm's warehouses (MM, PM) and the flow of goods
    {"core/excise", 2},      // the TAX FREE documents and the excise register
    {"core/fiscal", 2},      // the fiscal printer's receipts, for the goods list's queue and the saved documents
    {"core/purchases", 2},   // the purchase invoices, which bring the suppliers' goods into stock
    {"core/books", 2},       // the tax book and its month files, fed by the sales, the takings and the purchases
    {"core/ledger", 2},      // the financial ledger's journal, its charts of accounts and its pulls
    {"core/wages", 2},       // the wages and commissions, their cards and transfers
    {"core/taxes", 2},       // the declarations (VAT-7, PIT-4, PIT-5), from the saved books, invoices and wages
    {"core/jpk", 2},         // the JPK tax files, from the books, the invoices and the declarations
    {"core/office", 2},      // the documents written for office programs, from the invoices and registers
    {"core/reports", 2},     // the statistics reports, which only read the goods, takings, purchase and book files
    {"core/assets", 2},      // the fixed-asset cards and their depreciation, in the firm's folder
    {"core/debts", 2},       // the debts register, fed by the sales on credit, booking repayments into the takings
    {"core/production", 2},  // the month's products, their norm cards and the workers' cards, in the firm's folder
    {"core/app", 3},         // start-up, the open-document guard, the menu's tools
    {"platform", 4},         // the real implementations of the ports
    {"ui", 5},               // the windows
};

// The file that may include anything: the start-up object.
constexpr QStringView kPlikStartowy = u"main.cpp";

struct Wlaczenie {
    QString plik;  // the including file, under src/
    QString cel;   // what it includes, as written between the quotes
};

// The place of a path's folder in kWarstwy; -1 when it has none.
int WarstwaPliku(QStringView sciezka) {
    for (int i = 0; i < static_cast<int>(std::size(kWarstwy)); ++i)
        if (sciezka.startsWith(QString::fromLatin1(kWarstwy[i].folder) + u'/')) return i;
    return -1;
}

// One line for each include that points to a higher tier, to a folder of its own tier that comes after
// its own, or into or out of a folder without a tier.
std::vector<QString> WlaczeniaWGore(const std::vector<Wlaczenie>& wlaczenia) {
    std::vector<QString> wynik;
    for (const Wlaczenie& w : wlaczenia) {
        if (w.plik == kPlikStartowy) continue;
        const int z = WarstwaPliku(w.plik), cel = WarstwaPliku(w.cel);
        QString powod;
        if (z < 0)
            powod = QStringLiteral("the file's folder has no tier");
        else if (cel < 0)
            powod = QStringLiteral("the included folder has no tier");
        else if (kWarstwy[cel].pietro > kWarstwy[z].pietro || (kWarstwy[cel].pietro == kWarstwy[z].pietro && cel > z))
            powod = QStringLiteral("%1 may not use %2").arg(QLatin1StringView(kWarstwy[z].folder),
                                                            QLatin1StringView(kWarstwy[cel].folder));
        if (!powod.isEmpty())
            wynik.push_back(w.plik + QStringLiteral(": #include \"") + w.cel + QStringLiteral("\" (") + powod + u')');
    }
    return wynik;
}

// Every include of "core/...", "platform/..." and "ui/..." in the sources under `zrodla`.
std::vector<Wlaczenie> WlaczeniaZrodel(const QString& zrodla) {
    static const QRegularExpression wzor(QStringLiteral(R"re(^\s*#\s*include\s*"((?:core|platform|ui)/[^"]+)")re"),
                                         QRegularExpression::MultilineOption);
    std::vector<Wlaczenie> wynik;
    QDirIterator it(zrodla, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        QFile f(sciezka);
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << sciezka.toStdString();
            continue;
        }
        const QString tresc = QString::fromUtf8(f.readAll());
        const QString plik = sciezka.mid(zrodla.size() + 1);
        for (auto m = wzor.globalMatch(tresc); m.hasNext();) wynik.push_back({plik, m.next().captured(1)});
    }
    return wynik;
}

// A source file and its header are one unit: "core/sales/faktura" for faktura.h and faktura.cpp.
QString Jednostka(const QString& plik) {
    const qsizetype kropka = plik.lastIndexOf(u'.');
    return kropka < 0 ? plik : plik.left(kropka);
}

// One line for each circle of units that include each other, directly or through others: "a -> b -> a".
// Each circle is reported once, from its first unit in alphabetical order.
std::vector<QString> KolaWlaczen(const std::vector<Wlaczenie>& wlaczenia) {
    std::map<QString, std::set<QString>> krawedzie;
    for (const Wlaczenie& w : wlaczenia) {
        const QString z = Jednostka(w.plik), cel = Jednostka(w.cel);
        if (z != cel) krawedzie[z].insert(cel);
    }
    std::vector<QString> wynik;
    std::map<QString, int> stan;  // 1 on the current path, 2 done
    std::vector<QString> sciezka;
    std::function<void(const QString&)> odwiedz = [&](const QString& u) {
        stan[u] = 1;
        sciezka.push_back(u);
        if (const auto it = krawedzie.find(u); it != krawedzie.end()) {
            for (const QString& v : it->second) {
                if (stan[v] == 1) {
                    QString kolo;
                    for (auto p = std::find(sciezka.begin(), sciezka.end(), v); p != sciezka.end(); ++p)
                        kolo += *p + QStringLiteral(" -> ");
                    wynik.push_back(kolo + v);
                } else if (stan[v] == 0) {
                    odwiedz(v);
                }
            }
        }
        sciezka.pop_back();
        stan[u] = 2;
    };
    for (const auto& [u, cele] : krawedzie)
        if (stan[u] == 0) odwiedz(u);
    return wynik;
}

}  // namespace

TEST(Warstwy, ZadenPlikNieWlaczaWyzszejWarstwy) {
    const std::vector<Wlaczenie> wlaczenia = WlaczeniaZrodel(QStringLiteral(TORVAN_ZRODLA));
    ASSERT_FALSE(wlaczenia.empty()) << "no include found under " << TORVAN_ZRODLA;
    for (const QString& w : WlaczeniaWGore(wlaczenia)) ADD_FAILURE() << w.toStdString();
}

TEST(Warstwy, WlaczenieWGoreJestZgloszone) {
    const struct {
        const char* plik;
        const char* cel;
        bool zgloszone;
    } przypadki[] = {
        {"core/common/liczby.cpp", "core/formats/item.h", true},
        {"core/formats/item.cpp", "core/common/bledy.h", false},
        {"core/formats/towar.cpp", "core/goods/lista_towarow.h", true},
        {"core/goods/towary.cpp", "core/goods/lista_towarow.h", false},
        {"core/ports/dialogs.h", "core/common/bledy.h", true},
        {"core/common/nip.cpp", "core/ports/dialogs.h", false},
        {"core/goods/towary.cpp", "core/firm/podatki.h", true},
        {"core/firm/magazyny.cpp", "core/goods/pliki_towarowe.h", false},
        {"core/firm/moja_firma.cpp", "core/app/uruchomienie.h", true},
        {"core/app/srodowisko.cpp", "platform/qt_dialogs.h", true},
        {"core/goods/sprzedaz.cpp", "ui/goods/frm_towary.h", true},
        {"platform/qt_dialogs.cpp", "ui/app/aplikacja.h", true},
        {"ui/app/aplikacja.cpp", "platform/qt_dialogs.h", false},
        {"ui/goods/frm_towary.cpp", "ui/common/kontrolki.h", false},
        {"core/sales/faktura.cpp", "core/common/bledy.h", false},
        {"core/sales/faktura.cpp", "core/goods/lista_towarow.h", false},
        {"core/sales/faktura.cpp", "core/app/uruchomienie.h", true},
        {"core/firm/podatki.cpp", "core/sales/faktura.h", true},
        {"core/goods/towary.cpp", "core/sales/faktura.h", true},
        {"main.cpp", "ui/app/aplikacja.h", false},
    };
    for (const auto& p : przypadki) {
        const QString plik = QString::fromLatin1(p.plik), cel = QString::fromLatin1(p.cel);
        const std::vector<QString> zgloszone = WlaczeniaWGore({{plik, cel}});
        ASSERT_EQ(zgloszone.size(), p.zgloszone ? 1u : 0u) << p.plik << " -> " << p.cel;
        if (p.zgloszone) {
            EXPECT_TRUE(zgloszone[0].startsWith(plik + u':')) << zgloszone[0].toStdString();
            EXPECT_TRUE(zgloszone[0].contains(u'"' + cel + u'"')) << zgloszone[0].toStdString();
        }
    }
}

TEST(Warstwy, ZadneDwaPlikiNieWlaczajaSiebieNawzajem) {
    const std::vector<Wlaczenie> wlaczenia = WlaczeniaZrodel(QStringLiteral(TORVAN_ZRODLA));
    ASSERT_FALSE(wlaczenia.empty()) << "no include found under " << TORVAN_ZRODLA;
    for (const QString& k : KolaWlaczen(wlaczenia)) ADD_FAILURE() << k.toStdString();
}

TEST(Warstwy, KoloWlaczenJestZgloszone) {
    const struct {
        const char* opis;
        std::vector<std::pair<const char*, const char*>> wlaczenia;
        std::vector<const char*> kola;
    } przypadki[] = {
        {"one way", {{"core/sales/a.cpp", "core/sales/b.h"}, {"core/sales/b.cpp", "core/common/c.h"}}, {}},
        {"a file and its own header", {{"core/sales/a.cpp", "core/sales/a.h"}}, {}},
        {"two files through their headers",
         {{"core/sales/a.cpp", "core/sales/b.h"}, {"core/sales/b.h", "core/sales/a.h"}},
         {"core/sales/a -> core/sales/b -> core/sales/a"}},
        {"three files",
         {{"core/books/x.cpp", "core/books/y.h"}, {"core/books/y.cpp", "core/books/z.h"}, {"core/books/z.cpp", "core/books/x.h"}},
         {"core/books/x -> core/books/y -> core/books/z -> core/books/x"}},
    };
    for (const auto& p : przypadki) {
        std::vector<Wlaczenie> wlaczenia;
        for (const auto& [plik, cel] : p.wlaczenia) wlaczenia.push_back({QString::fromLatin1(plik), QString::fromLatin1(cel)});
        const std::vector<QString> kola = KolaWlaczen(wlaczenia);
        ASSERT_EQ(kola.size(), p.kola.size()) << p.opis;
        for (std::size_t i = 0; i < kola.size(); ++i) EXPECT_EQ(kola[i].toStdString(), p.kola[i]) << p.opis;
    }
}
