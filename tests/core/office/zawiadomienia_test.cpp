/*
 * Checks the notices about contracts nearing their end: opening the notice template, printing one
 * notice from the planner's fields, printing a batch picked from the planner's file, and mailing
 * one. The tests that need program state build a Srodowisko, call one function on it, and compare
 * what its folder, printer, dialogs and launcher recorded with texts spelled out blank by blank.
 * Its list date, 10-01-2024, decides which events are due and how many days remain, so changing it
 * shifts most of the expected results. The batch tests store the template and the event file
 * before they print.
 */
#include "core/common/app_state.h"
#include "core/goods/pliki_towarowe.h"
#include "core/office/zawiadomienia.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

// Left margin expected on the printed lines other than blank ones; WydrukOkna also checks that
// printing leaves these five blanks in MarginesWydruku.
const QString M = QString(5, u' ');
QString B(int n) { return QString(n, u' '); }

struct Srodowisko : SrodowiskoTestowe {
    Srodowisko() : SrodowiskoTestowe({.dataListy = QStringLiteral("10-01-2024")}) {
        WlasnaFirma& f = stan.wlasna;
        f.NazwaFirmy = QStringLiteral("HANDEL");
        f.NazwiskoWlasciciela = QStringLiteral("Nowak");
        f.ImieWlasciciela = QStringLiteral("Anna");
        f.KodPocztowyFirmy = QStringLiteral("00-950");
        // Post office and town carry the same name, which is why the expected firm address gives
        // Warszawa once.
        f.PocztaFirmy = QStringLiteral("Warszawa");
        f.MiejscowoscFirmy = QStringLiteral("Warszawa");
        f.UlicaFirmy = QStringLiteral("Polna");
        f.NumerDomuFirmy = QStringLiteral("1");
        f.NipFirmy = QStringLiteral("123-456-78-90");
        f.TelefonFirmy = QStringLiteral("22 111 22 33");
        f.EmailFirmy = QStringLiteral("biuro@handel.pl");
    }
    QString katalog() { return KatalogFirmy(stan); }
};

// Planner fields keyed by control name. The day count agrees with the list date: 21 days left in
// January plus 15 in February make 36, kept with its leading blank. The blanks around the e-mail
// address are part of the test too, since the mail link is expected without them.
BoksyTerminarza Wpis() {
    return {{"txtNazwaZdarzenia", "Przegląd"}, {"txtKontrahent", "KOWAL"},   {"txtNrUmowy", "U/1"},
            {"txtDataUmowy", "15-11-2023"},    {"txtDataPl", "15-02-2024"},  {"lbIloscDni", " 36"},
            {"txtEmail", " jan@klient.pl "},   {"txtNazwisko", "Kowalski"},   {"txtImie", "Jan"},
            {"txtKod", "00-950"},              {"txtPoczta", "Warszawa"},     {"txtMiejscowosc", "Wawer"},
            {"txtUlica", "Długa"},             {"txtNrDomu", "5"},            {"txtLokal", "2"},
            {"txtNrTelefonu", "123456789"}};
}

// Two blanks stand before ul. and before nr., while the header line in NaglowekFirmy has one in
// each place, so one text cannot serve for both.
const QString AdresFirmy = QStringLiteral("00-950 Warszawa  ul.Polna  nr. 1 ");

// The ten lines that open a printed notice. Only the indent of the place and date differs between
// the two printing paths: 68 for the single notice, 83 for the batch.
QStringList NaglowekFirmy(int wciecieDaty) {
    return {QString(), M + B(wciecieDaty) + QStringLiteral("Warszawa 10-01-2024r."), QString(), M + QStringLiteral("HANDEL Nowak Anna"),
            M + QStringLiteral("00-950 Warszawa ul.Polna nr. 1 "), M + QStringLiteral("NIP: 123-456-78-90"),
            M + QStringLiteral(" Telefon: 22 111 22 33"), M + QStringLiteral(" e-mail / www : biuro@handel.pl"),
            QStringLiteral(" "), QStringLiteral(" ")};
}

// One event as the planner's file holds it: 32 items, one a line, with the number, the status and
// the empty last item unquoted. The order is the format, so an item added or dropped would shift
// those after it. The planned date is item 15, the action date item 21 and the status item 25.
QString Zdarzenie(int nr, const QString& skrot, const QString& planowana, const QString& akcja1, int status = 1) {
    const auto q = [](const QString& t) { return u'"' + t + u'"'; };
    QStringList l = {QString::number(nr), q(skrot), q("Kowalski"), q("Jan"), q("00-950"), q("Warszawa"),
                     q("Warszawa"), q("5"), q(""), q("K1"), q("123456789"), q("U/" + skrot), q("15-11-2023"),
                     q(" 3"), q(planowana), q(""), q(""), q(""), q(""), q(""), q(akcja1), q("Przegląd"), q(""),
                     q(""), QString::number(status), q("01-11-2023"), q(""), q(""), q(""), q("Długa"), q(""), ""};
    return l.join(u'\n') + u'\n';
}

}  // namespace

// The order of the two calls matters. The first finds no template, so it stores the default one
// and returns it with its gaps unfilled; the second finds that file and fills in the contract, the
// days and the firm's address, under a title naming the client.
TEST(Zawiadomienia, BrakWzoruZapisujeNowy) {
    Srodowisko s;
    s.folder.zapiszLubFolder(QStringLiteral("FIRMA\\Terminarz\\x"), QString());
    const auto o = OtworzZawiadomienie(s.stan, s.dialogi, s.katalog(), Wpis());
    ASSERT_TRUE(o);
    EXPECT_EQ(o->tytul, QStringLiteral("Zawiadomienie"));
    EXPECT_EQ(o->wzor.teksty, NowyWzorZawiadomienia().teksty);
    EXPECT_EQ(CzytajWzorZawiadomienia(s.folder.czytajBajty(QStringLiteral("FIRMA\\Terminarz\\Zawiadomienie.txt"))).teksty,
              NowyWzorZawiadomienia().teksty);
    const auto drugie = OtworzZawiadomienie(s.stan, s.dialogi, s.katalog(), Wpis());
    ASSERT_TRUE(drugie);
    EXPECT_EQ(drugie->tytul, QStringLiteral(" Zawiadomienie dla KOWAL"));
    // The index operator counts from 1 while teksty counts from 0: wzor[2] is the contract number
    // that WydrukOkna sets as teksty[1].
    EXPECT_EQ(drugie->wzor[2], QStringLiteral("U/1"));
    EXPECT_EQ(drugie->wzor[8], QStringLiteral(" 36"));
    EXPECT_EQ(drugie->wzor[12], AdresFirmy);
    EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
}

TEST(Zawiadomienia, AdresFirmy) {
    WlasnaFirma f;
    f.KodPocztowyFirmy = QStringLiteral("05-400");
    f.PocztaFirmy = QStringLiteral("Otwock");
    f.MiejscowoscFirmy = QStringLiteral(" Otwock ");
    // The town equals the post office once its outer blanks are ignored, so it is left out, but
    // the separating blanks remain at the end.
    EXPECT_EQ(AdresFirmyZawiadomienia(f), QStringLiteral("05-400 Otwock   "));
    f.MiejscowoscFirmy = QStringLiteral("Józefów");
    f.NumerLokaluFirmy = QStringLiteral("4");
    // A flat number brings its slash even when street and house number are empty.
    EXPECT_EQ(AdresFirmyZawiadomienia(f), QStringLiteral("05-400 Otwock Józefów  /4"));
}

TEST(Zawiadomienia, WydrukOkna) {
    Srodowisko s;
    WzorZawiadomienia w = NowyWzorZawiadomienia();
    w.teksty[1] = QStringLiteral("U/1");
    w.teksty[3] = QStringLiteral("15-11-2023");
    w.teksty[5] = QStringLiteral("15-02-2024");
    // The blank inside this value adds to those around it, so the expected line has three blanks
    // before 36; the batch print has two.
    w.teksty[7] = QStringLiteral(" 36");
    w.teksty[9] = QStringLiteral("22 111 22 33");
    w.teksty[11] = AdresFirmy;
    DrukujZawiadomienie(w, Wpis(), s.stan, s.uslugi);
    QStringList wzor = NaglowekFirmy(68);
    const QString a = M + B(37);
    // Wawer differs from the post office and so gets a line of its own. In the batch test both are
    // Warszawa and that line is absent.
    wzor << a + QStringLiteral("Kowalski Jan") << a + QStringLiteral("00-950 Warszawa") << a + QStringLiteral("Wawer")
         << a + QStringLiteral("ul.Długa nr. 5/2") << a + QStringLiteral("Telefon: 123456789") << QString()
         << M + QStringLiteral("     Zawiadomienie o upływie terminu umowy nr U/1") << QString() << QString()
         << M + QStringLiteral("Uprzejmie zawiadamiamy iż termin Umowy Nr U/1 z dnia 15-11-2023")
         << M + QStringLiteral(" kończy się w dniu 15-02-2024 r.") << M + QStringLiteral(" to jest za   36 dni.")
         << M + QStringLiteral("zapraszamy do naszego punktu dystrybucji HANDEL  lub telefonicznie na ")
         << M + QStringLiteral(" nr tel.22 111 22 33,Adres Punktu dystrybucji ") << M + u' ' + AdresFirmy << QString()
         << QString() << M + B(49) + QString(30, u'.') << M + B(53) + QStringLiteral("podpis i pieczęć    ") << QString();
    PorownajWydruk(s.wydruk.linie, wzor);
    EXPECT_EQ(s.wydruk.zadania, 1);
    EXPECT_EQ(s.stan.druk.MarginesWydruku, M);
    EXPECT_TRUE(s.wydruk.czcionki.contains(QStringLiteral("Courier New 12 B")));
    EXPECT_TRUE(s.wydruk.czcionki.contains(QStringLiteral("<podkreślenie>")));
}

TEST(Zawiadomienia, WydrukWybranychDwaNaArkusz) {
    Srodowisko s;
    WzorZawiadomienia w = NowyWzorZawiadomienia();
    // The ninth text gets a longer ending in the stored template, yet the invitation line expected
    // below does not show it.
    w.teksty[8] = w.teksty[8] + QStringLiteral(" i dalej");
    w.teksty[9] = QStringLiteral("22 111 22 33");
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Terminarz\\Zawiadomienie.txt"), ZapiszWzorZawiadomienia(w));
    // Events 1, 3 and 5 are printed. Event 2 has no action date and event 4 has status 0. Event 5
    // has its action date on the list date itself, which still counts as due.
    s.folder.zapisz(QStringLiteral("FIRMA\\Terminarz\\Terminarz.dat"),
                    Zdarzenie(1, "KOWAL", "15-02-2024", "01-01-2024") + Zdarzenie(2, "NIE", "15-02-2024", "") +
                        Zdarzenie(3, "STARY", "05-01-2024", "02-01-2024") +
                        Zdarzenie(4, "BIERNY", "15-02-2024", "01-01-2024", 0) +
                        Zdarzenie(5, "TRZECI", "15-03-2024", "10-01-2024"));
    DrukujWybraneZawiadomienia(s.stan, s.uslugi, s.katalog());
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Upewnij się czy drukarka jest gotowa!")});
    EXPECT_EQ(s.wydruk.zadania, 1);
    // Three notices at two to a sheet: KOWAL and STARY share the first, TRZECI starts the second.
    EXPECT_EQ(s.wydruk.stronyDokumentu(0), 2);
    // The batch layout is 15 columns wider than the single notice: 68 becomes 83, 37 becomes 52,
    // 49 becomes 64 and 53 becomes 68.
    QStringList wzor = NaglowekFirmy(83);
    const QString a = M + B(52);
    wzor << a + QStringLiteral("Kowalski Jan") << a + QStringLiteral("00-950 Warszawa") << a + QStringLiteral("ul.Długa nr. 5 ")
         << a + QStringLiteral("Telefon: 123456789") << QString()
         << M + QStringLiteral("     Zawiadomienie o upływie terminu umowy nr U/KOWAL") << QString() << QString()
         << M + QStringLiteral("Uprzejmie zawiadamiamy iż termin Umowy Nr U/KOWAL z dnia 15-11-2023")
         << M + QStringLiteral(" kończy się w dniu 15-02-2024 r.") << M + QStringLiteral(" to jest za  36 dni.")
         << M + QStringLiteral("zapraszamy do naszego punktu dystrybucji HANDEL  lub telefonicznie na ")
         << M + QStringLiteral(" nr tel.22 111 22 33,Adres Punktu dystrybucji ") << M + u' ' + AdresFirmy << QString()
         << QString() << M + B(64) + QString(30, u'.') << M + B(68) + QStringLiteral("podpis i pieczęć    ") << QString()
         << M + QString(91, u'=') << QString() << QString();
    const QStringList arkusz1 = s.wydruk.linieStrony(1);
    PorownajWydruk(arkusz1.mid(0, wzor.size()), wzor);
    const QString tytulStarego = M + QStringLiteral("     Zawiadomienie o upływie terminu umowy nr U/STARY");
    const qsizetype i = arkusz1.indexOf(tytulStarego);
    // A missing title gives -1 and stops the test before the offsets are used. From the title, two
    // blank lines and the contract line lead to the end date at i + 4. That date is five days
    // before the list date, so the invitation follows at once at i + 5.
    ASSERT_GT(i, 0);
    EXPECT_EQ(arkusz1.value(i + 4), M + QStringLiteral(" kończy się w dniu 05-01-2024 r."));
    EXPECT_TRUE(arkusz1.value(i + 5).startsWith(M + QStringLiteral("zapraszamy"))) << "no days line once N is negative";
    EXPECT_EQ(arkusz1.filter(QString(91, u'=')).size(), 1);
    const QStringList arkusz2 = s.wydruk.linieStrony(2);
    EXPECT_TRUE(arkusz2.contains(M + QStringLiteral("     Zawiadomienie o upływie terminu umowy nr U/TRZECI")));
    EXPECT_TRUE(arkusz2.filter(QString(91, u'=')).size() == 1) << "the line follows the first notice of a sheet";
    EXPECT_FALSE(s.wydruk.linie.join(u'\n').contains(QStringLiteral("U/NIE")));
    EXPECT_FALSE(s.wydruk.linie.join(u'\n').contains(QStringLiteral("U/BIERNY")));
}

TEST(Zawiadomienia, BezTerminowychNicNieDrukuje) {
    Srodowisko s;
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\Terminarz\\Zawiadomienie.txt"), ZapiszWzorZawiadomienia(NowyWzorZawiadomienia()));
    // The action date is one day after the list date, so nothing is due. The printer message
    // appears all the same, but no printer is created.
    s.folder.zapisz(QStringLiteral("FIRMA\\Terminarz\\Terminarz.dat"), Zdarzenie(1, "NIE", "15-02-2024", "11-01-2024"));
    DrukujWybraneZawiadomienia(s.stan, s.uslugi, s.katalog());
    EXPECT_EQ(s.drukarka, nullptr);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Upewnij się czy drukarka jest gotowa!")});
}

TEST(Zawiadomienia, MailZKodowanymLinkiem) {
    Srodowisko s;
    WzorZawiadomienia w;
    w.teksty[0] = QStringLiteral("Zażółć");
    w.teksty[1] = QStringLiteral("a&b");
    w.teksty[2] = QStringLiteral("c?d");
    w.teksty[3] = QStringLiteral("e=f");
    WyslijZawiadomienie(w, Wpis(), s.dialogi, s.launcher);
    // The twelve texts are joined by single blanks, with "dni." put in after the eighth. Texts 5
    // to 8 are empty here, which leaves five blanks before "dni.", and the empty last four leave
    // four after it. Characters with a meaning in a link, such as & and ?, must arrive encoded or
    // they would end the body early.
    EXPECT_EQ(s.launcher.adresy,
              QStringList{QStringLiteral(
                  "mailto:jan@klient.pl?subject=Informacja%20%2F%20zawiadomienie&body=Za%C5%BC%C3%B3%C5%82%C4%87%20a%26b%20"
                  "c%3Fd%20e%3Df%20%20%20%20%20dni.%20%20%20%20")});
    // Empty, blank, without an @, and with a query of its own that would add a further field to
    // the link: each is refused with the same message and nothing is launched.
    for (const char* zly : {"", "   ", "jan klient.pl", "jan@klient.pl?cc=x@y.pl"}) {
        Srodowisko z;
        BoksyTerminarza t = Wpis();
        t[QStringLiteral("txtEmail")] = QString::fromLatin1(zly);
        WyslijZawiadomienie(w, t, z.dialogi, z.launcher);
        EXPECT_TRUE(z.launcher.adresy.isEmpty()) << zly;
        EXPECT_EQ(z.dialogi.komunikaty(), QStringList{QStringLiteral("Brak wpisanego adresu email w opisie klienta !")});
    }
}
