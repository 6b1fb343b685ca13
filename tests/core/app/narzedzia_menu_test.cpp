/*
 * Exercises the tools-menu functions on a temporary program folder, with scripted dialogs and a
 * launcher that records instead of starting anything. A test writes the files and seeds the state,
 * queues the dialog answers, makes the call, and then compares the return value, the dialog log,
 * the state and the files on disk. Answers have to be queued before the call, because the call
 * uses them up while it runs. The data file is built as a list of items, so a test can change one
 * item and compare the whole text.
 */
#include "core/app/narzedzia_menu.h"
#include "core/common/app_state.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// 38 items, one per line, in the three item forms: texts, bare numbers, empty lines (the access
// password among them), item 34 the old scale.
QStringList PozycjeDanych() {
    // Items are counted from 1 and the list from 0, so item n is p[n - 1]. Each text item holds
    // its own number, which makes a read from the wrong place visible: StawkaPodatku1 is expected
    // to be "1" because it is item 1.
    QStringList p;
    for (int i = 1; i <= 38; ++i) p << QStringLiteral("\"%1\"").arg(i);
    p[8] = QStringLiteral("548.3");   // 9: a number
    p[21] = QStringLiteral("0.25");   // 22: a number
    // These lines are wholly empty, without quotes, and a rewrite has to keep them in that form.
    for (int i : {11, 12, 13, 14, 15, 16, 25, 27, 36}) p[i - 1] = QString();
    // Letters outside ASCII check that the text comes through both the read and the rewrite
    // unharmed.
    p[25] = QStringLiteral("\"Zapraszamy ponownie, ąę\"");
    p[33] = QStringLiteral("\"100\"");
    // Item 38 being empty, the file ends in two line ends in a row. A reader that dropped the last
    // empty line would count 37 items and take the file for a short one.
    p[37] = QString();                // 38: empty, the last line
    return p;
}

// The final line end closes the last item and does not begin another, so 38 items give exactly 38
// line ends.
QString Tekst(const QStringList& pozycje) { return pozycje.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

// The firm FIRMA on 15-12-2026, its charts at the scale 100.
struct Narzedzia : SrodowiskoTestowe {
    // The list date is set here because the new deposit takes its own date from it.
    Narzedzia() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-12-2026")}) {
        stan.parametry.SkalaWykresow = QStringLiteral("100");
    }
};
}  // namespace

// The answer goes two ways: memory keeps it as typed, while the file gets it with each inner
// double quote turned into two apostrophes, since the double quote already marks the ends of an
// item. So dwa "razy" is stored as "dwa ''razy''".
TEST(SkalaWykresow, ZapisujeWpisanaOdpowiedzJakoPozycje34) {
    Narzedzia s;
    s.folder.zapisz(QStringLiteral("Dane\\Dane.dta"), Tekst(PozycjeDanych()));
    // The three seeds differ from what the file holds, so after the call each field shows whether
    // it was read. Item 36 is empty in the file, and a plain read would have wiped the password.
    s.stan.parametry.StawkaPodatku1 = QStringLiteral("stara");
    s.stan.parametry.AkcyzaKody = QStringLiteral("w pamięci");
    s.stan.dostep.HasloDostepu = QStringLiteral("skrot");
    s.dialogi.wpisz(QStringLiteral("dwa \"razy\""));
    EXPECT_TRUE(ZmienSkaleWykresow(s.stan, s.dialogi));
    // Read on the way: the parameters come from the file, the excise table and the password stay.
    EXPECT_EQ(s.stan.parametry.StawkaPodatku1, QStringLiteral("1"));
    EXPECT_EQ(s.stan.parametry.TekstReklamowy, QStringLiteral("Zapraszamy ponownie, ąę"));
    EXPECT_EQ(s.stan.parametry.AkcyzaKody, QStringLiteral("w pamięci"));
    EXPECT_EQ(s.stan.dostep.HasloDostepu, QStringLiteral("skrot"));

    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral(" Zmień skalowanie wykresów raportów "));
    EXPECT_EQ(s.dialogi.zapis()[0].tekst, QString());
    QStringList oczekiwane = PozycjeDanych();
    // Only this item may differ. Comparing the whole text also proves that bare numbers stay
    // without quotes and empty lines stay empty.
    oczekiwane[33] = QStringLiteral("\"dwa ''razy''\"");
    EXPECT_EQ(s.folder.czytaj(QStringLiteral("Dane\\Dane.dta")), Tekst(oczekiwane));
    EXPECT_EQ(s.stan.parametry.SkalaWykresow, QStringLiteral("dwa \"razy\""));
    EXPECT_FALSE(QFile::exists(s.folder.sciezka() + QStringLiteral("/Dane/tymczd.dta")));
}

// A cancelled question and a confirmed empty answer count as the same thing: the function returns
// false and the file stays the same byte for byte.
TEST(SkalaWykresow, PustaLubAnulowanaOdpowiedzNicNieZmienia) {
    for (bool anuluj : {true, false}) {
        Narzedzia s;
        s.folder.zapisz(QStringLiteral("dane\\Dane.dta"), Tekst(PozycjeDanych()));
        const QByteArray przed = s.folder.czytajBajty(QStringLiteral("dane\\Dane.dta"));
        if (anuluj) s.dialogi.anuluj(); else s.dialogi.wpisz(QString());
        EXPECT_FALSE(ZmienSkaleWykresow(s.stan, s.dialogi));
        EXPECT_EQ(s.dialogi.zapis().size(), 1u);  // the question only
        EXPECT_EQ(s.stan.parametry.SkalaWykresow, QStringLiteral("100"));
        EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("dane\\Dane.dta")), przed);
    }
}

// The file is read before its length stops the change. With 37 lines item 34 is still reached, so
// the scale in memory goes from 70 to the file's 100, while the answer 50 is stored nowhere.
TEST(SkalaWykresow, KrotszyLubBrakujacyZbiorZostajeNietkniety) {
    Narzedzia s;
    QStringList krotkie = PozycjeDanych();
    krotkie.removeLast();  // 37 lines
    s.folder.zapisz(QStringLiteral("dane\\Dane.dta"), Tekst(krotkie));
    const QByteArray przed = s.folder.czytajBajty(QStringLiteral("dane\\Dane.dta"));
    // 70 differs from both the file's 100 and the answer 50, so the final value tells where it
    // came from.
    s.stan.parametry.SkalaWykresow = QStringLiteral("70");
    s.dialogi.wpisz(QStringLiteral("50"));
    EXPECT_FALSE(ZmienSkaleWykresow(s.stan, s.dialogi));
    EXPECT_EQ(s.folder.czytajBajty(QStringLiteral("dane\\Dane.dta")), przed);
    EXPECT_EQ(s.stan.parametry.SkalaWykresow, QStringLiteral("100"));  // as the file holds it
    // The question is logged as well, so the error is looked for in the last entry.
    EXPECT_EQ(s.dialogi.zapis().back().ikona, Ikona::Krytyczna);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Błąd nr 62")));

    // Without a data file the change fails too, and it must not create the folder on the way.
    Narzedzia pusty;
    pusty.dialogi.wpisz(QStringLiteral("50"));
    EXPECT_FALSE(ZmienSkaleWykresow(pusty.stan, pusty.dialogi));
    EXPECT_FALSE(QDir(pusty.folder.sciezka() + QStringLiteral("/dane")).exists());
}

// The new key is the highest numeric key plus one. Of "1", "Zs26120001.dat" and "3" the second is
// not a number and is passed over, digits and all, so the result is 3 + 1 = 4.
TEST(NowyZadatek, KluczPoNajwyzszymKluczuLiczbowym) {
    Narzedzia s;
    QString rejestr;
    const QString klucze[] = {QStringLiteral("1"), QStringLiteral("Zs26120001.dat"), QStringLiteral("3")};
    for (int r = 1; r <= 3; ++r)
        for (int i = 1; i <= 16; ++i)
            rejestr += (i == 5 ? QString() : i == 14 ? u'"' + klucze[r - 1] + u'"' : QStringLiteral("\"r%1p%2\"").arg(r).arg(i)) + u'\n';
    s.folder.zapisz(QStringLiteral("FIRMA\\Zaliczki\\zaliczki.dta"), rejestr);
    s.stan.klient.NazwiskoKlienta = QStringLiteral("Kowalski");
    s.stan.klient.TelefonKlienta = QStringLiteral("123");
    // Leftovers of an earlier deposit and customer, which preparing a new one has to clear.
    s.stan.zadatek.KwotaZadatku = 50;
    s.stan.zadatek.TrybZadatku = 2;
    EXPECT_EQ(PrzygotujNowyZadatek(s.stan, s.dialogi), 4);
    EXPECT_TRUE(s.dialogi.zapis().empty());
    EXPECT_EQ(s.stan.zadatek.NumerDokumentuPowiazanego, QStringLiteral("4"));
    EXPECT_EQ(s.stan.zadatek.TytulZadatku, QStringLiteral("Zadatek na towar 4"));
    EXPECT_EQ(s.stan.zadatek.DataZadatku, QStringLiteral("15-12-2026"));
    EXPECT_EQ(s.stan.zadatek.TrybZadatku, 0);
    EXPECT_EQ(s.stan.zadatek.KwotaZadatku, 0.0f);
    EXPECT_EQ(s.stan.zadatek.WartoscDokumentuZadatku, 0.0f);
    EXPECT_TRUE(s.stan.klient.NazwiskoKlienta.isEmpty());
    EXPECT_TRUE(s.stan.klient.TelefonKlienta.isEmpty());
}

// A missing register is reported but does not stop the work: the numbering begins at 1.
TEST(NowyZadatek, BrakRejestruLubUcietyRekord) {
    Narzedzia s;
    EXPECT_EQ(PrzygotujNowyZadatek(s.stan, s.dialogi), 1);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{QStringLiteral("Brak Zbioru zaliczki.dta ")});
    EXPECT_EQ(s.dialogi.zapis()[0].ikona, Ikona::Krytyczna);
    EXPECT_TRUE(s.dialogi.zapis()[0].tytul.isEmpty());
    EXPECT_EQ(s.stan.zadatek.NumerDokumentuPowiazanego, QStringLiteral("1"));
    EXPECT_EQ(s.stan.zadatek.TytulZadatku, QStringLiteral("Zadatek na towar 1"));

    // One whole record of key 5 and one cut short after 10 items: the cut is reported, the whole one keyed.
    QString rejestr;
    for (int i = 1; i <= 26; ++i) rejestr += (i == 14 ? QStringLiteral("\"5\"\n") : QStringLiteral("\"x\"\n"));
    s.folder.zapisz(QStringLiteral("FIRMA\\zaliczki\\zaliczki.dta"), rejestr);
    // A fresh log keeps the message of the first call out of this count.
    DialogiSkryptowe d;
    EXPECT_EQ(PrzygotujNowyZadatek(s.stan, d), 6);
    EXPECT_EQ(d.komunikaty(), QStringList{QStringLiteral("Brak Zbioru zaliczki.dta ")});
    EXPECT_EQ(s.stan.zadatek.NumerDokumentuPowiazanego, QStringLiteral("6"));
}

namespace {
// Makes a small script with the execute right, so that it stands as a program and not just as a
// file of the right name. The returned path is what the search is expected to give.
QString Program(const QString& folder, const QString& nazwa) {
    QDir().mkpath(folder);
    const QString sciezka = folder + u'/' + nazwa;
    QFile plik(sciezka);
    plik.open(QIODevice::WriteOnly);
    plik.write("#!/bin/sh\n");
    plik.close();
    plik.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return sciezka;
}
}  // namespace

// With an empty name the search tries names of its own in the given folders. A bare name is looked
// up in those folders, a full path is taken as it stands, and a relative path is refused.
TEST(Kalkulator, SzukaTylkoWFolderachSystemowych) {
    FolderTestowy f;
    const QString bin = f.sciezka() + QStringLiteral("/bin");
    const QString kcalc = Program(bin, QStringLiteral("kcalc"));
    Program(bin, QStringLiteral("xcalc"));
    const QString wlasny = Program(f.sciezka() + QStringLiteral("/opt"), QStringLiteral("kalk"));
    // A calculator in the current folder is never taken, not even through a relative path entry.
    const QString poprzedni = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back before the test goes on.
    // The checks in between are EXPECT, since a failed ASSERT would return and leave it changed.
    QDir::setCurrent(f.sciezka() + QStringLiteral("/opt"));
    EXPECT_EQ(ZnajdzKalkulator(QString(), {QStringLiteral("."), bin}), kcalc);  // kcalc comes before xcalc
    EXPECT_EQ(ZnajdzKalkulator(QStringLiteral("kalk"), {QStringLiteral("."), bin}), QString());
    EXPECT_EQ(ZnajdzKalkulator(QStringLiteral("./kalk"), {bin}), QString());
    QDir::setCurrent(poprzedni);
    EXPECT_EQ(ZnajdzKalkulator(wlasny, {bin}), wlasny);
    EXPECT_EQ(ZnajdzKalkulator(QStringLiteral("kalk"), {f.sciezka() + QStringLiteral("/opt")}), wlasny);
    // This folder holds only kalk, which is not among the names tried when none is given.
    EXPECT_EQ(ZnajdzKalkulator(QString(), {f.sciezka() + QStringLiteral("/opt")}), QString());
}

// The program found is started once and without arguments. When the folders hold none, nothing is
// started and a single critical message appears.
TEST(Kalkulator, UruchamiaBezCzekaniaAlboMowiZeGoNieMa) {
    SrodowiskoTestowe s;
    const QString bin = s.folder.sciezka() + QStringLiteral("/bin");
    const QString galculator = Program(bin, QStringLiteral("galculator"));
    UruchomKalkulator(s.stan, s.launcher, s.dialogi, {bin});
    ASSERT_EQ(s.launcher.starty.size(), 1u);
    EXPECT_EQ(s.launcher.starty[0].program, galculator);
    EXPECT_TRUE(s.launcher.starty[0].argumenty.isEmpty());
    EXPECT_TRUE(s.dialogi.zapis().empty());

    // A second launcher makes sure that the start recorded above is not counted here. The dialog
    // log can be shared, as it was still empty.
    UruchamianieTestowe l2;
    UruchomKalkulator(s.stan, l2, s.dialogi, {s.folder.sciezka() + QStringLiteral("/brak")});
    EXPECT_TRUE(l2.starty.empty());
    ASSERT_EQ(s.dialogi.zapis().size(), 1u);
    EXPECT_EQ(s.dialogi.zapis()[0].tekst,
              QStringLiteral(" Nie znaleziono pliku calc.exe w katalogach systemowych System lub System 32"));
    EXPECT_EQ(s.dialogi.zapis()[0].tytul, QStringLiteral(" Brak pliku Calc.exe"));
    EXPECT_EQ(s.dialogi.zapis()[0].ikona, Ikona::Krytyczna);
}

// The hint is a fixed text, so the call needs only the dialogs and no state.
TEST(PodpowiedzLoga, KomunikatInformacyjny) {
    DialogiSkryptowe d;
    PodpowiedzLoga(d);
    ASSERT_EQ(d.zapis().size(), 1u);
    EXPECT_EQ(d.zapis()[0].tekst, QStringLiteral(" Twoje logo może być widoczne w tym miejscu jeżeli do podkatalogu "
                                                 "Dane wkopiujesz swoje logo o nazwie Logo1.bmp"));
    EXPECT_EQ(d.zapis()[0].tytul, QStringLiteral("Zmiana Loga !!"));
    EXPECT_EQ(d.zapis()[0].ikona, Ikona::Informacja);
}
