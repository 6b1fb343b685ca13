/*
 * Drives DrukujFaktureVat with an in-memory editor, dialogs and printer, then compares the
 * recorded lines, messages and print jobs with expected text. Each case builds its own Druk, so
 * nothing carries over from one print to the next. The fixture starts with one sale line, and a
 * test adjusts the editor, options or application state before it calls drukuj(). Afterwards it
 * reads the recorded documents, and sometimes the editor fields that printing may have rewritten.
 * Expected lines are compared with their exact spacing, so a change of one column in the layout
 * shows up in many tests at once.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/sales/druk_faktury_vat.h"
#include "support/druk_edytora_testowy.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Left margin of ordinary lines. It has to equal the MarginesWydruku that printing leaves in the
// state, which CalyDokument checks. Rows of the item table and of the VAT summary start at the
// wider M7 instead.
const QString M = QStringLiteral("   ");
const QString M7 = QStringLiteral("       ");

struct Druk : DrukEdytoraTestowy {
    OpcjeDrukuFaktury o;
    // This default line of 100,00 net and 123,00 gross is the base of many expected amounts, for
    // instance 123 - 0,50 = 122,5 left after a deposit. Tests that need other totals clear
    // e.pozycje first; otherwise dodaj appends after this line.
    Druk() { dodaj("WĘGIEL ORZECH", "100,00", "1", "100,00", "23", "123,00"); }
    // Printing works on the fixture's own stan and e, so its side effects can be checked later,
    // such as the rewritten txtZadatek or the margin in stan.druk.
    WynikDrukuFaktury drukuj() { return DrukujFaktureVat(stan, e, o, uslugi); }
};

QString Oczekiwany(const QString& nazwa) {
    // The bytes are read without text translation and compared with lines joined by a single \n,
    // so the fixture file needs bare \n line ends, UTF-8 text and a newline after its last line.
    QFile plik(SciezkaFixture(QStringLiteral("wydruki/") + nazwa));
    plik.open(QIODevice::ReadOnly);
    return QString::fromUtf8(plik.readAll());
}

// Builds one rate row of the VAT summary. The label with its bar fills 67 columns after M7, so the
// bar lands under the one in the heading: 45 blanks, 21 characters of text, then the bar. The
// cells are 11, 9 and 13 wide, like the dashes there. A vat of "x" gives a centred mark, nine
// characters wide, for rows without a tax amount. rightJustified doesn't cut, so a longer value
// would shift the rest of the row.
QString Wiersz(const QString& etykieta, const QString& netto, const QString& vat, const QString& brutto) {
    return M7 + (etykieta + "   |").rightJustified(67) + netto.rightJustified(11) + u'|' +
           (vat == u"x" ? QStringLiteral("    x    ") : vat.rightJustified(9)) + u'|' + brutto.rightJustified(13) + u'|';
}

}  // namespace

TEST(DrukujFaktureVat, CalyDokument) {
    Druk s;
    // Recipient, remark and discount are filled in so that these optional parts are also covered
    // by the full-text comparison.
    s.e.txtOdbiorca = "ODBIORCA SP. Z O.O.";
    s.e.txtUwaga = "Dostawa na plac";
    s.e.txtRabaTS = "5";
    const WynikDrukuFaktury w = s.drukuj();
    EXPECT_EQ(w.dokumenty, 2);
    EXPECT_EQ(s.linie(0).join(u'\n') + u'\n', Oczekiwany("faktura_vat.txt"));
    // Both marks are twelve characters long, so swapping one for the other keeps the line width,
    // and the two documents must then be equal in everything else. replaceInStrings edits in
    // place, hence the explicit copy of the list.
    EXPECT_EQ(QStringList(s.linie(0)).replaceInStrings("ORYGINAŁ    ", "KOPIA       "), s.linie(1));
    // The whole list is compared, so one extra question or message during an ordinary print fails
    // here.
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Upewnij się czy drukarka jest gotowa!"});
    EXPECT_EQ(s.stan.druk.MarginesWydruku, M);
    EXPECT_TRUE(s.dokumenty[0].zakonczony);
    EXPECT_TRUE(s.dokumenty[0].czcionki.contains("Courier New 14 B"));
}

TEST(DrukujFaktureVat, DokumentyIZnaki) {
    struct Przypadek {
        QString rodzaj, kopie;
        bool duplikat;
        QStringList znaki;
    };
    // The mark is padded to a fixed width and followed by either one blank or "  DUPLIKAT ".
    // Expected strings keep these trailing characters because the comparison is exact.
    const QString o = M + QString(64, u' ') + "ORYGINAŁ    ", k = M + QString(64, u' ') + "KOPIA       ";
    // With "I" the copy count of 2 is not used to make more documents: one document carries the
    // combined mark. With "L", 2 copies give three documents, the original and two copies, while
    // "A" with 0 copies gives the original alone. The duplicate mark goes on each document of the
    // set, copies included. The number of marks doubles as the expected number of documents.
    const Przypadek przypadki[] = {
        {"I", "2", false, {M + QString(61, u' ') + "Oryginał/Kopia    " + u' '}},
        {"L", "2", false, {o + u' ', k + u' ', k + u' '}},
        {"A", "0", true, {o + "  DUPLIKAT "}},
        {"L", "1", true, {o + "  DUPLIKAT ", k + "  DUPLIKAT "}},
    };
    for (const auto& p : przypadki) {
        Druk s;
        s.stan.druk.RodzajDrukarki = p.rodzaj;
        s.o.cmbIloscKopii = p.kopie;
        s.o.chkDuplikat = p.duplikat;
        EXPECT_EQ(s.drukuj().dokumenty, p.znaki.size()) << p.rodzaj.toStdString() << p.kopie.toStdString();
        QStringList znaki;
        // The mark is at index 5 of each document, straight after the title, place and note lines
        // that TytulINotatka reads at 2, 3 and 4.
        for (std::size_t i = 0; i < s.dokumenty.size(); ++i) znaki << s.linie(i).at(5);
        EXPECT_EQ(znaki, p.znaki) << p.rodzaj.toStdString() << p.kopie.toStdString();
    }
}

TEST(DrukujFaktureVat, TytulINotatka) {
    struct Przypadek {
        const char* opis;
        QString magazyn, informacja, korekta;
        QString tytul, notatka;
    };
    const QString k = "Korekta do faktury :M1/15/02/2024 z 03-02-2024";
    // Without a warehouse symbol its slash goes too and a blank takes its place, giving "Nr
    // 15/02/2024". Both correction cases have the correction text in lbInformacja and get the
    // correction title; LbKorekta decides only whether the note repeats that text. With LbKorekta
    // empty the note line is still printed, as blanks, so the lines below keep their positions.
    const Przypadek przypadki[] = {
        {"own warehouse", "M1", "", "", M + "   Faktura VAT  Nr M1/15/02/2024", "      "},
        {"no symbol", "", "z zamówienia: 7", "", M + "   Faktura VAT  Nr  15/02/2024", "      z zamówienia: 7"},
        {"correction made here", "M1", k, k, M + "Faktura korekcyjna VAT Nr M1/15/02/2024", "     " + k},
        {"correction reopened", "M1", k, "", M + "Faktura korekcyjna VAT Nr M1/15/02/2024", "     "},
    };
    for (const auto& p : przypadki) {
        Druk s;
        s.e.LbMagazyn = p.magazyn;
        s.e.lbInformacja = p.informacja;
        s.e.LbKorekta = p.korekta;
        s.drukuj();
        EXPECT_EQ(s.linie().at(2), p.tytul + QString(11, u' ') + "Kraków 03-02-2024 r.") << p.opis;
        EXPECT_EQ(s.linie().at(3), M + QString(57, u' ') + "miejsce i data wystawienia") << p.opis;
        EXPECT_EQ(s.linie().at(4), p.notatka) << p.opis;
    }
}

TEST(DrukujFaktureVat, SprzedawcaINabywca) {
    struct Przypadek {
        const char* opis;
        std::function<void(Druk&)> ustaw;
        QStringList linie;  // printed in this order, each found in the document
        QStringList nie = {};
    };
    // These lengths sit on both sides of the limits. A name of 75 characters shares its line with
    // the owner, 76 pushes the owner to the next line, and 81 splits the name itself. The letter
    // changes after 48 characters in n81, so a cut at another position would show.
    const QString n75 = QString(75, u'S'), n76 = QString(76, u'S'), n81 = QString(48, u'S') + QString(33, u'T');
    // "ul." is put before the street unless its last word is PL or OS in either case, which is why
    // "Os. Słoneczne" still gets it. Other limits are tested by pairs: a phone of 8 characters is
    // dropped and one of 9 printed, a car number of 6 is dropped and one of 8 printed with its
    // trailing blanks. The BDO number is what follows the first ten characters of KodyFirmy, and
    // if only blanks follow, nothing is printed.
    const Przypadek przypadki[] = {
        {"seller of 75", [&](Druk& s) { s.stan.wlasna.NazwaFirmy = n75; }, {M + n75 + " Nowak Jan"}},
        {"seller of 76", [&](Druk& s) { s.stan.wlasna.NazwaFirmy = n76; }, {M + n76, M + "Nowak Jan"}},
        {"seller of 81", [&](Druk& s) { s.stan.wlasna.NazwaFirmy = n81; },
         {M + QString(48, u'S'), M + QString(33, u'T'), M + "Nowak Jan"}},
        {"street ending PL", [](Druk& s) { s.e.txtUlica = " Rynek Gł. pl "; }, {M + "31-100, Kraków, Rynek Gł. pl, nr 3"}},
        {"street ending OS", [](Druk& s) { s.e.txtUlica = "Słoneczne OS"; }, {M + "31-100, Kraków, Słoneczne OS, nr 3"}},
        {"other street", [](Druk& s) { s.e.txtUlica = "Os. Słoneczne"; }, {M + "31-100, Kraków, ul.Os. Słoneczne, nr 3"}},
        {"town apart, flat", [](Druk& s) { s.e.txtMiejscowosc = "Zabierzów"; s.e.txtNrLokalu = "2"; },
         {M + "31-100, Kraków, Zabierzów, ul.Lipowa, nr 3/2"}},
        {"phone of 8", [](Druk& s) { s.e.txtTelefon = "12345678"; }, {M + "NIP: 6761111111  "}},
        {"phone of 9", [](Druk& s) { s.e.txtTelefon = "123456789"; }, {M + "NIP: 6761111111     tel. 123456789"}},
        {"car of 8", [](Druk& s) { s.e.TxtNrSamochodu = "KR12345A  "; }, {M + "Nr samochodu: KR12345A  "}},
        {"car of 6", [](Druk& s) { s.e.TxtNrSamochodu = "KR1234    "; }, {}, {"Nr samochodu"}},
        {"recipient of blanks", [](Druk& s) { s.e.txtOdbiorca = "     "; }, {}, {"Odbiorca", "KOD odb"}},
        {"buyer over 75", [](Druk& s) { s.e.txtNazwisko = QString(60, u'N'); s.e.txtImie = QString(20, u'I'); },
         {M + QString(60, u'N'), M + QString(20, u'I')}},
        {"recipient over 70", [](Druk& s) { s.e.txtOdbiorca = QString(70, u'O') + "KONIEC"; },
         {M + "Odbiorca: " + QString(70, u'O'), M + " - KONIEC", M + "KOD odb :  Poczta odb : "}},
        {"BDO", [](Druk& s) { s.stan.wlasna.KodyFirmy = "PLPL    01000012345          "; }, {M + " Nr BDO 000012345"}},
        {"no BDO", [](Druk& s) { s.stan.wlasna.KodyFirmy = "PLPL    01         "; }, {}, {" Nr BDO"}},
    };
    for (const auto& p : przypadki) {
        Druk s;
        p.ustaw(s);
        s.drukuj();
        const QStringList l = s.linie();
        // The search resumes just after the previous hit, which enforces the order of the expected
        // lines. After a miss the position stays put, so the remaining lines are still checked.
        // Expected lines must match whole lines, while the forbidden texts below are looked for
        // anywhere within a line.
        qsizetype od = 0;
        for (const QString& oczekiwana : p.linie) {
            const qsizetype i = l.indexOf(oczekiwana, od);
            EXPECT_GE(i, 0) << p.opis << ": " << oczekiwana.toStdString();
            if (i >= 0) od = i + 1;
        }
        for (const QString& brak : p.nie)
            for (const QString& linia : l) EXPECT_FALSE(linia.contains(brak)) << p.opis;
    }
}

TEST(DrukujFaktureVat, DlugaFakturaNaKolejnychStronach) {
    // 45 lines: each copy goes on at the top of a second page, where the payment and signatures close it;
    // every line stays, in order.
    Druk s;
    // Counting starts at 2 because the fixture already holds the first line.
    for (int i = 2; i <= 45; ++i) s.dodaj("WĘGIEL ORZECH", "100,00", "1", "100,00", "23", "123,00");
    s.e.txtOdbiorca = "ODBIORCA SP. Z O.O.";
    s.stan.druk.RodzajDrukarki = "L";
    s.o.cmbIloscKopii = "1";
    ASSERT_EQ(s.drukuj().dokumenty, 2);
    for (int d = 0; d < 2; ++d) {
        const DrukarkaTestowa& w = s.dokumenty[static_cast<std::size_t>(d)];
        EXPECT_EQ(w.stronyDokumentu(), 2) << d;
        EXPECT_EQ(w.strony, 2) << d;
        EXPECT_FALSE(w.linie.contains("<strona>")) << d;
        EXPECT_EQ(w.stronaLinii("Faktura VAT  Nr"), 1) << d;
        EXPECT_EQ(w.stronaLinii(d == 0 ? "ORYGINAŁ" : "KOPIA"), 1) << d;
        // The closing block stays together on the last page: totals, amount in words, payment, signatures.
        for (const char* t : {"Razem (PLN)|", "Do zapłaty :", "Słownie :", "Sposób płatności:", "ODBIORCA SP. Z O.O.", "podpis uprawnionego do odbioru f-ry VAT",
                              "Data odbioru faktury", "Dziękujemy za zakupy"})
            EXPECT_EQ(w.stronaLinii(QString::fromUtf8(t)), 2) << d << ": " << t;
        // Page numbers may never fall from one recorded place to the next; the loop starts at 1
        // because it compares neighbours.
        for (qsizetype i = 1; i < w.miejsca.size(); ++i) EXPECT_LE(w.miejsca[i - 1].strona, w.miejsca[i].strona);
        EXPECT_EQ(w.zaSzerokie, QStringList{}) << d;
    }
}

TEST(DrukujFaktureVat, DlugaNazwaWKolejnychWierszach) {
    Druk s;
    s.e.pozycje.clear();
    // The name column is 45 wide, so 100 characters take three rows of 45, 45 and 10. A different
    // letter for each part shows where the cuts fall.
    const QString nazwa = QString(45, u'A') + QString(45, u'B') + QString(10, u'C');
    s.dodaj(nazwa, "10,00", "2", "20,00", "23", "24,60", "2701");
    // An item with this code brings a second question after the printer one. Yes lets printing
    // start, and No declines the additional document.
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::Nie);
    s.drukuj();
    // Continuation rows carry only the name; the number, code, unit, price, quantity, net and rate
    // cells stay blank at full width. The dashed rule comes once, after the last part of the name.
    const QString puste = "|          |   |          |         |          |    |";
    const QStringList l = s.linie();
    const qsizetype i = l.indexOf(M7 + "|  1|" + QString(45, u'A') + "|      2701|szt|     10,00|        2|     20,00| 23 |");
    ASSERT_GE(i, 0);
    EXPECT_EQ(l.at(i + 1), M7 + "|   |" + QString(45, u'B') + puste);
    EXPECT_EQ(l.at(i + 2), M7 + "|   |" + QString(10, u'C').leftJustified(45) + puste);
    EXPECT_EQ(l.at(i + 3), M7 + "|---|---------------------------------------------|----------|---|----------|---------|----------|----|");
}

TEST(DrukujFaktureVat, PodsumowanieWgStawek) {
    struct Przypadek {
        const char* opis;
        bool brutto;
        std::vector<QStringList> pozycje;  // net, rate, gross
        QStringList wiersze;               // the rate rows
        QString razem, doZaplaty;
    };
    // The rate rows are the same in net and gross mode, but the table total switches: 100,00 in
    // net mode, 123,00 in gross mode for the same item. A rate not in the table, such as 22, still
    // gets its own row after the known ones, and so does a text such as "-". The zero rate shows x
    // instead of a tax amount. For a correction the signs carry through: -21,60 less -20,00 gives
    // -1,60.
    const Przypadek przypadki[] = {
        {"net mode 100 at 23", false, {{"100,00", "23", "123,00"}}, {Wiersz("23%", "100,00", "23,00", "123,00")},
         "100,00", "123,00"},
        {"gross mode 123 at 23", true, {{"100,00", "23", "123,00"}}, {Wiersz("23%", "100,00", "23,00", "123,00")},
         "123,00", "123,00"},
        {"zw row", false, {{"50,00", "zw", "50,00"}}, {Wiersz("zw", "50,00", "x", "50,00")}, "50,00", "50,00"},
        {"rate gone from the table", false, {{"100,00", "23", "123,00"}, {"100,00", "22", "122,00"}},
         {Wiersz("23%", "100,00", "23,00", "123,00"), Wiersz("22%", "100,00", "22,00", "122,00")}, "200,00", "245,00"},
        {"other text", false, {{"10,00", "-", "10,00"}, {"10,00", "0", "10,00"}},
         {Wiersz("0%", "10,00", "x", "10,00"), Wiersz("-", "10,00", "x", "10,00")}, "20,00", "20,00"},
        {"correction", false, {{"-100,00", "23", "-123,00"}, {"-20,00", "8", "-21,60"}},
         {Wiersz("23%", "-100,00", "-23,00", "-123,00"), Wiersz("8%", "-20,00", "-1,60", "-21,60")}, "-120,00", "-144,60"},
    };
    for (const auto& p : przypadki) {
        Druk s;
        s.e.Option6 = p.brutto;
        s.e.pozycje.clear();
        for (const QStringList& l : p.pozycje) s.dodaj("TOWAR", l[0], "1", l[0], l[1], l[2]);
        s.drukuj();
        const QStringList l = s.linie();
        const qsizetype od = l.indexOf(M7 + QString(45, u' ') + "w tym wg.stawek VAT: |-----------|---------|-------------|");
        ASSERT_GE(od, 0) << p.opis;
        EXPECT_EQ(l.mid(od + 1, p.wiersze.size()), p.wiersze) << p.opis;
        // The closing rule has to follow the last expected row directly, so a superfluous rate row
        // fails here even though mid() above would not notice it.
        EXPECT_EQ(l.at(od + 1 + p.wiersze.size()), M7 + QString(66, u' ') + "|===========|=========|=============|") << p.opis;
        // The 11 characters of the label plus 75 blanks make 86, which puts the bar in front of
        // the net column of the item table.
        EXPECT_TRUE(s.jest(M7 + QString(86 - 11, u' ').prepend("| X   Razem") + u'|' + p.razem.rightJustified(10) + "|  X |"))
            << p.opis;
        // The amount to pay is the gross sum in both modes, for example 123,00 + 122,00 = 245,00
        // with two rates.
        EXPECT_EQ(s.linia("Do zapłaty :"), M + " Do zapłaty :" + p.doZaplaty + " PLN") << p.opis;
    }
}

TEST(DrukujFaktureVat, PlatnosciIZadatek) {
    struct Przypadek {
        const char* opis;
        std::function<void(Druk&)> ustaw;
        QStringList linie;
        QStringList nie = {};
    };
    const QString wezwanie = M + " Faktura jest wezwaniem do zapłaty w ustalonym poniżej terminie. ";
    const QString wlasnosc = M + " Do czasu uregulowania pełnej należności towar pozostaje własnością Sprzedawcy.";
    // Payment names are compared after trimming and without regard to case. The due date is the
    // sale date plus the days in the name: 03-02-2024 and 14 days give 17-02-2024. A partial
    // deposit replaces the amount to pay by the rest, 123 - 100,50 = 22,5, printed without a
    // trailing zero. A deposit equal to the total prints 0,00 and no deposit line. BezLiniiOdbioru
    // also drops the discount line, although a discount is set. The advert is cut after 110
    // characters with a hyphen.
    const Przypadek przypadki[] = {
        {"cash", [](Druk& s) { s.e.CmbSposobPlatnosci = " Gotowka "; }, {M + " Sposób płatności:   Zapłacono gotówką."},
         {"wezwaniem"}},
        {"transfer of goods", [](Druk&) {},
         {wezwanie, wlasnosc, M + " Sposób płatności:  Przelew 14 dni  do 17-02-2024 r. (14 dni)"}},
        {"transfer of other sales", [](Druk& s) { s.o.Option7 = false; }, {wezwanie}, {"własnością"}},
        {"card", [](Druk& s) { s.e.CmbSposobPlatnosci = "KARTA"; },
         {M + " Sposób płatności:   Zapłacono kartą płatniczą w dniu 17-02-2024 r."}, {"wezwaniem"}},
        {"correction", [](Druk& s) { s.e.lbInformacja = "Korekta do faktury :1"; },
         {M + " Sposób płatności:   do rozliczenia w ciągi 14 dni!", M + " Przedmiot sprzedaży zwrócono zgodnie z fakturą.",
          " faktury korygującej przez nabywcę."}},
        {"deposit 0,50", [](Druk& s) { s.e.txtZadatek = "0,50"; },
         {M + "   Kwota  wpłacona : 0,50 PLN", M + " Pozostaje do zapłaty : Przelew 14 dni 122,5 PLN"}},
        {"deposit 100,50", [](Druk& s) { s.e.txtZadatek = "100,50"; },
         {M + "   Kwota  wpłacona : 100,50 PLN", M + " Pozostaje do zapłaty : Przelew 14 dni 22,5 PLN",
          M + " Sposób płatności:  Przelew 14 dni  do 17-02-2024 r. (14 dni)"},
         {"Do zapłaty :"}},
        {"deposit in cash", [](Druk& s) { s.e.txtZadatek = "23"; s.e.CmbSposobPlatnosci = "Gotowka"; },
         {M + "   Kwota  wpłacona : Gotowka 23,00 PLN", M + " Pozostaje do zapłaty : Gotowka 100 PLN"}},
        {"whole deposit", [](Druk& s) { s.e.txtZadatek = "123,00"; }, {M + " Do zapłaty :0,00 PLN"}, {"wpłacona"}},
        {"receipt lines off", [](Druk& s) { s.stan.wlasna.BezLiniiOdbioru = true; s.e.txtRabaTS = "5"; }, {},
         {"Przedmiot sprzedaży", "rabatu"}},
        {"discount", [](Druk& s) { s.e.txtRabaTS = "2,5"; }, {M + "Udzielono klientowi rabatu 2,5% "}},
        {"exemption", [](Druk& s) { s.dodaj("USŁUGA", "10,00", "1", "10,00", "zw", "10,00", "66.19.99.0"); },
         {M + "Pozycja = 2 PKWiU=66.19.99.0 - VAT zwolniony wg. art. 43 us. 1 ust. o podatku VAT"}},
        {"advert of 111", [](Druk& s) { s.stan.parametry.TekstReklamowy = QString(110, u'R') + u'Z'; },
         {M + u' ' + QString(110, u'R') + u'-', M + " Z"}},
    };
    for (const auto& p : przypadki) {
        Druk s;
        p.ustaw(s);
        s.drukuj();
        const QStringList l = s.linie();
        for (const QString& oczekiwana : p.linie) EXPECT_TRUE(l.contains(oczekiwana)) << p.opis << ": " << oczekiwana.toStdString();
        // The match is case-sensitive, so forbidding "Do zapłaty :" does not catch "Pozostaje do
        // zapłaty :".
        for (const QString& brak : p.nie)
            for (const QString& linia : l) EXPECT_FALSE(linia.contains(brak)) << p.opis << ": " << linia.toStdString();
    }
}

TEST(DrukujFaktureVat, ZadatekPrzepisanyWPolu) {
    Druk s;
    s.e.txtZadatek = "12,5";
    s.drukuj();
    // Printing normalises the deposit to two decimals in the editor field itself, not only on
    // paper.
    EXPECT_EQ(s.e.txtZadatek, "12,50");
    Druk z;
    z.e.txtZadatek = "dwanaście";
    z.drukuj();
    EXPECT_EQ(z.dialogi.komunikaty().last(), " Błąd 13 w linii 202");
    // The amount is read after the first document has been opened, so a text that is no number
    // cancels that document and no copy follows.
    EXPECT_TRUE(z.dokumenty.front().anulowany);
    EXPECT_EQ(z.dokumenty.size(), 1u);
}

TEST(DrukujFaktureVat, Akcyza) {
    struct Przypadek {
        const char* opis;
        QString nip, kody;
        float stawka;
        QString nota;  // empty: none
    };
    const QString kody = "2701  45.502702  30.002704  12.00";
    // Quantities of all excise items are added before multiplying: 2,5 + 1,5 = 4, so 4 × 30,50 =
    // 122 and 4 × 45,50 = 182. The leading blank in " 2701" must not exclude the first item, or
    // the sum would be too small. Without a buyer's NIP the note is left out, and linia() gives an
    // empty string.
    const Przypadek przypadki[] = {
        {"fixed rate", "6761111111", "", 0, M + "W cene netto wliczono akcyzę w kwocie 30,50 PLN za tonę tj.  122  zł"},
        {"rate of the settings", "6761111111", kody, 45.5f, M + "W cene netto wliczono akcyzę w kwocie 45,50 PLN za tonę tj.  182  zł"},
        {"household", "", "", 0, ""},
    };
    for (const auto& p : przypadki) {
        Druk s;
        s.e.txtNip = p.nip;
        s.stan.parametry.AkcyzaKody = p.kody;
        s.stan.parametry.StawkaAkcyzy1 = p.stawka;
        s.e.pozycje.clear();
        s.dodaj("WĘGIEL", "500,00", "2,5", "1250,00", "23", "1537,50", " 2701");
        s.dodaj("WĘGIEL", "500,00", "1,5", "750,00", "23", "922,50", "2701");
        s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::Nie);
        s.drukuj();
        EXPECT_EQ(s.linia("W cene netto"), p.nota) << p.opis;
        // The question after the last document, also for a household.
        EXPECT_EQ(s.dialogi.komunikaty().last(),
                  "Faktura zawiera towar akcyzowy czy chcesz zapisać i wydrukowac dokument przemieszczenia towaru akcyzowego?")
            << p.opis;
        // Answering No leaves just the original and its copy.
        EXPECT_EQ(s.dokumenty.size(), 2u) << p.opis;
    }
}

TEST(DrukujFaktureVat, WalutaEur) {
    Druk s;
    s.stan.klient.Waluta = "EUR";
    s.e.txtKursNBP = "4,12";
    s.e.txtDataKURSU = "02-02-2024";
    s.e.Option3 = true;
    // No copies, so only the original is printed.
    s.o.cmbIloscKopii = "0";
    s.drukuj();
    EXPECT_TRUE(s.e.polaWaluty);
    EXPECT_EQ(s.e.txtKursNBP, "4,12");
    const QStringList l = s.linie();
    EXPECT_TRUE(l.contains(M + "Konto PLN : 11 2222 3333 4444 5555 6666 7777"));
    EXPECT_TRUE(l.contains(M + "Konto EUR : PL11 2222 3333 4444 5555 6666 8888"));
    EXPECT_TRUE(l.contains(M + "  Waluta sprzedaży :EUR"));
    // Both total rows are checked against the rate of 4,12: 100 × 4,12 = 412,00, 23 × 4,12 = 94,76
    // and 123 × 4,12 = 506,76. The rate is printed with four decimals, while the editor field
    // keeps the text as typed. The amount to pay is then split: the net in EUR, the VAT in PLN.
    EXPECT_TRUE(l.contains(M7 + QString(55, u' ') + "Razem (EUR)|     100,00|    23,00|       123,00|"));
    EXPECT_TRUE(l.contains(M7 + "Przelicznik walut średni kurs NBP z 02-02-2024 r.= 4,1200" + QString(21, u' ') +
                           "Razem (PLN)|     412,00|    94,76|       506,76|"));
    EXPECT_TRUE(l.contains(M + " Do zapłaty :100,00 EUR"));
    EXPECT_TRUE(l.contains(M + " Do zapłaty :94,76 PLN"));
    EXPECT_TRUE(l.contains(M + " Kwota VAT płatna w terminie na rachunek PLN: 94,76 PLN"));
    // The net amount in euro words, the VAT in złoty words.
    EXPECT_TRUE(s.linia("Słownie").contains(" EUR"));
    int zlote = 0;
    for (const QString& linia : l) zlote += linia.startsWith(M + " Słownie : ") && linia.contains(" zł.");
    EXPECT_EQ(zlote, 1);
    EXPECT_TRUE(s.linia("Sposób płatności").isEmpty());
    EXPECT_EQ(s.stan.klient.Waluta, "EUR");
}

TEST(DrukujFaktureVat, WalutaOdmowiona) {
    struct Przypadek {
        QString kurs, data, komunikat;
    };
    const QString brak = "Próba drukowania faktury dewizowej bez podania kursu NBP i Daty kursu ";
    // A rate that is empty or not a number and an empty date share one message. A date that is
    // filled in must also exist in the calendar and have a two-digit day, so both 31-02-2024 and
    // 2-02-2024 get the other message.
    const Przypadek przypadki[] = {
        {"abc", "02-02-2024", brak},
        {"", "02-02-2024", brak},
        {"4,1234", "", brak},
        {"4,1234", "31-02-2024", "Źle wpisana data waluty !"},
        {"4,1234", "2-02-2024", "Źle wpisana data waluty !"},
    };
    for (const auto& p : przypadki) {
        Druk s;
        s.stan.klient.Waluta = "EUR";
        s.e.txtKursNBP = p.kurs;
        s.e.txtDataKURSU = p.data;
        s.drukuj();
        EXPECT_TRUE(s.dokumenty.empty()) << p.kurs.toStdString() << p.data.toStdString();
        // Exactly one message means that the refusal comes before the printer question, and no
        // document has been opened by then.
        EXPECT_EQ(s.dialogi.komunikaty(), QStringList{p.komunikat}) << p.kurs.toStdString() << p.data.toStdString();
        EXPECT_EQ(s.e.txtKursNBP, p.kurs);
    }
}

namespace {
// A printer that reports itself unavailable at its n-th line.
class DrukarkaPsujacaSie : public DrukarkaPrzekazana {
public:
    DrukarkaPsujacaSie(DrukarkaTestowa& d, int linia) : DrukarkaPrzekazana(d), zostalo_(linia) {}
    void Linia(const QString& t) override {
        // The exception comes before the line is passed on, so the n-th line is not recorded. The
        // counter then goes below zero and never hits zero again, so later lines would go through.
        if (--zostalo_ == 0) throw Blad(NumerBledu::BladDrukarkiNiedostepna, "Drukarka");
        DrukarkaPrzekazana::Linia(t);
    }

private:
    int zostalo_;
};
}  // namespace

TEST(DrukujFaktureVat, DrukarkaNiedostepna) {
    struct Przypadek {
        int linia;
        QString sekcja;
    };
    // The same failure at three depths of the document: the number at the end of the error message
    // tells how far printing had got, so moving lines between sections changes these expectations.
    for (const auto& p : {Przypadek{3, "12"}, Przypadek{20, "145"}, Przypadek{29, "15"}}) {
        Druk s;
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        // The factory must be replaced before drukuj(). It appends a recorder and wraps it, so the
        // number of recorded documents still equals the number of jobs started.
        s.uslugi.nowyWydruk = [&s, &p] {
            s.dokumenty.emplace_back();
            return std::make_unique<DrukarkaPsujacaSie>(s.dokumenty.back(), p.linia);
        };
        s.drukuj();
        ASSERT_EQ(s.dokumenty.size(), 1u) << p.linia;
        EXPECT_TRUE(s.dokumenty[0].anulowany);
        EXPECT_FALSE(s.dokumenty[0].zakonczony);
        const auto& z = s.dialogi.zapis();
        // Three entries in order: the printer question, the critical message, then the general
        // error. One document and no further entry show that the copy is not attempted after the
        // failure.
        ASSERT_EQ(z.size(), 3u) << p.linia;
        EXPECT_EQ(z[1].tekst, " Drukarka jest niedostępna !");
        EXPECT_EQ(z[1].tytul, " Próba drukowania przy wyłączonej drukarce lub wyłączonym zasobie sieciowym");
        EXPECT_EQ(z[1].ikona, Ikona::Krytyczna);
        EXPECT_EQ(z[2].tekst, " Błąd 68 w linii " + p.sekcja) << p.linia;
    }
}

TEST(DrukujFaktureVat, KopieBezLiczby) {
    // An empty count is treated like a word: neither becomes zero copies, both end in the error
    // before a document is opened.
    for (const QString kopie : {"", "dwie"}) {
        Druk s;
        s.o.cmbIloscKopii = kopie;
        s.drukuj();
        EXPECT_TRUE(s.dokumenty.empty());
        EXPECT_EQ(s.dialogi.komunikaty().last(), " Błąd 13 w linii 2");
    }
}
