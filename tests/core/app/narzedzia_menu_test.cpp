#include "core/app/narzedzia_menu.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"
#include "support/uruchamianie_testowe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// 38 items, one per line, in the three item forms: texts, bare numbers, empty lines (the access
// password among them), item 34 the old scale.
QStringList PozycjeDanych() {
    QStringList p;
    for (int i = 1; i <= 38; ++i) p << QStringLiteral("\"%1\"").arg(i);
    p[8] = QStringLiteral("548.3");   // 9: a number
    p[21] = QStringLiteral("0.25");   // 22: a number
    for (int i : {11, 12, 13, 14, 15, 16, 25, 27, 36}) p[i - 1] = QString();
    p[25] = QStringLiteral("\"Zapraszamy ponownie, ąę\"");
    p[33] = QStringLiteral("\"100\"");
    p[37] = QString();                // 38: empty, the last line
    return p;
}

QString Tekst(const QStringList& pozycje) { return pozycje.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

AppState StanW(const FolderTestowy& f) {
    AppState s;
    s.firma.SciezkaProgramu = f.sciezka();
    s.firma.SkrotFirmy = QStringLiteral("FIRMA");
    s.data.DataListy = QStringLiteral("15-12-2026");
    s.parametry.SkalaWykresow = QStringLiteral("100");
    return s;
}
}  // namespace

TEST(SkalaWykresow, ZapisujeWpisanaOdpowiedzJakoPozycje34) {
    FolderTestowy f;
    f.zapisz(QStringLiteral("Dane\\Dane.dta"), Tekst(PozycjeDanych()));
    AppState s = StanW(f);
    s.parametry.StawkaPodatku1 = QStringLiteral("stara");
    s.parametry.AkcyzaKody = QStringLiteral("w pamięci");
    s.dostep.HasloDostepu = QStringLiteral("skrot");
    DialogiSkryptowe d;
    d.wpisz(QStringLiteral("dwa \"razy\""));
    EXPECT_TRUE(ZmienSkaleWykresow(s, d));
    // Read on the way: the parameters come from the file, the excise table and the password stay.
    EXPECT_EQ(s.parametry.StawkaPodatku1, QStringLiteral("1"));
    EXPECT_EQ(s.parametry.TekstReklamowy, QStringLiteral("Zapraszamy ponownie, ąę"));
    EXPECT_EQ(s.parametry.AkcyzaKody, QStringLiteral("w pamięci"));
    EXPECT_EQ(s.dostep.HasloDostepu, QStringLiteral("skrot"));

    ASSERT_EQ(d.zapis().size(), 1u);
    EXPECT_EQ(d.zapis()[0].tytul, QStringLiteral(" Zmień skalowanie wykresów raportów "));
    EXPECT_EQ(d.zapis()[0].tekst, QString());
    QStringList oczekiwane = PozycjeDanych();
    oczekiwane[33] = QStringLiteral("\"dwa ''razy''\"");
    EXPECT_EQ(f.czytaj(QStringLiteral("Dane\\Dane.dta")), Tekst(oczekiwane));
    EXPECT_EQ(s.parametry.SkalaWykresow, QStringLiteral("dwa \"razy\""));
    EXPECT_FALSE(QFile::exists(f.sciezka() + QStringLiteral("/Dane/tymczd.dta")));
}

TEST(SkalaWykresow, PustaLubAnulowanaOdpowiedzNicNieZmienia) {
    FolderTestowy f;
    f.zapisz(QStringLiteral("dane\\Dane.dta"), Tekst(PozycjeDanych()));
    const QByteArray przed = f.czytajBajty(QStringLiteral("dane\\Dane.dta"));
    for (bool anuluj : {true, false}) {
        AppState s = StanW(f);
        DialogiSkryptowe d;
        if (anuluj) d.anuluj(); else d.wpisz(QString());
        EXPECT_FALSE(ZmienSkaleWykresow(s, d));
        EXPECT_EQ(d.zapis().size(), 1u);  // the question only
        EXPECT_EQ(s.parametry.SkalaWykresow, QStringLiteral("100"));
        EXPECT_EQ(f.czytajBajty(QStringLiteral("dane\\Dane.dta")), przed);
    }
}

TEST(SkalaWykresow, KrotszyLubBrakujacyZbiorZostajeNietkniety) {
    FolderTestowy f;
    QStringList krotkie = PozycjeDanych();
    krotkie.removeLast();  // 37 lines
    f.zapisz(QStringLiteral("dane\\Dane.dta"), Tekst(krotkie));
    const QByteArray przed = f.czytajBajty(QStringLiteral("dane\\Dane.dta"));
    AppState s = StanW(f);
    s.parametry.SkalaWykresow = QStringLiteral("70");
    DialogiSkryptowe d;
    d.wpisz(QStringLiteral("50"));
    EXPECT_FALSE(ZmienSkaleWykresow(s, d));
    EXPECT_EQ(f.czytajBajty(QStringLiteral("dane\\Dane.dta")), przed);
    EXPECT_EQ(s.parametry.SkalaWykresow, QStringLiteral("100"));  // as the file holds it
    EXPECT_EQ(d.zapis().back().ikona, Ikona::Krytyczna);
    EXPECT_TRUE(d.pokazano(QStringLiteral("Błąd nr 62")));

    FolderTestowy pusty;
    AppState s2 = StanW(pusty);
    DialogiSkryptowe d2;
    d2.wpisz(QStringLiteral("50"));
    EXPECT_FALSE(ZmienSkaleWykresow(s2, d2));
    EXPECT_FALSE(QDir(pusty.sciezka() + QStringLiteral("/dane")).exists());
}

TEST(NowyZadatek, NumerToLiczbaRekordowPlusJeden) {
    FolderTestowy f;
    QString rejestr;
    for (int r = 1; r <= 3; ++r)
        for (int i = 1; i <= 16; ++i) rejestr += (i == 5 ? QString() : QStringLiteral("\"r%1p%2\"").arg(r).arg(i)) + u'\n';
    f.zapisz(QStringLiteral("FIRMA\\Zaliczki\\zaliczki.dta"), rejestr);
    AppState s = StanW(f);
    s.klient.NazwiskoKlienta = QStringLiteral("Kowalski");
    s.klient.TelefonKlienta = QStringLiteral("123");
    s.zadatek.KwotaZadatku = 50;
    s.zadatek.TrybZadatku = 2;
    DialogiSkryptowe d;
    EXPECT_EQ(PrzygotujNowyZadatek(s, d), 3);
    EXPECT_TRUE(d.zapis().empty());
    EXPECT_EQ(s.zadatek.NumerDokumentuPowiazanego, QStringLiteral("4"));
    EXPECT_EQ(s.zadatek.TytulZadatku, QStringLiteral("Zadatek na towar 4"));
    EXPECT_EQ(s.zadatek.DataZadatku, QStringLiteral("15-12-2026"));
    EXPECT_EQ(s.zadatek.TrybZadatku, 0);
    EXPECT_EQ(s.zadatek.KwotaZadatku, 0.0f);
    EXPECT_EQ(s.zadatek.WartoscDokumentuZadatku, 0.0f);
    EXPECT_TRUE(s.klient.NazwiskoKlienta.isEmpty());
    EXPECT_TRUE(s.klient.TelefonKlienta.isEmpty());
}

TEST(NowyZadatek, BrakRejestruLubUcietyRekord) {
    FolderTestowy f;
    AppState s = StanW(f);
    DialogiSkryptowe d;
    EXPECT_EQ(PrzygotujNowyZadatek(s, d), 0);
    EXPECT_EQ(d.komunikaty(), QStringList{QStringLiteral("Brak Zbioru zaliczki.dta ")});
    EXPECT_EQ(d.zapis()[0].ikona, Ikona::Krytyczna);
    EXPECT_TRUE(d.zapis()[0].tytul.isEmpty());
    EXPECT_EQ(s.zadatek.NumerDokumentuPowiazanego, QStringLiteral("1"));
    EXPECT_EQ(s.zadatek.TytulZadatku, QStringLiteral("Zadatek na towar 1"));

    // One whole record and one cut short after 10 items: both are counted, and the cut is reported.
    QString rejestr;
    for (int i = 0; i < 26; ++i) rejestr += QStringLiteral("\"x\"\n");
    f.zapisz(QStringLiteral("FIRMA\\zaliczki\\zaliczki.dta"), rejestr);
    DialogiSkryptowe d2;
    EXPECT_EQ(PrzygotujNowyZadatek(s, d2), 2);
    EXPECT_EQ(d2.komunikaty(), QStringList{QStringLiteral("Brak Zbioru zaliczki.dta ")});
    EXPECT_EQ(s.zadatek.NumerDokumentuPowiazanego, QStringLiteral("3"));
}

TEST(NowyZadatek, PustyZbiorIPustePozycjeNaKoncu) {
    LiczbaZadatkow l = PoliczRekordyZadatkow(QByteArray());
    EXPECT_EQ(l.liczba, 0);
    EXPECT_TRUE(l.pelne);
    // The last item of the last record empty: its line is still there.
    QByteArray dwa;
    for (int i = 0; i < 31; ++i) dwa += "\"a\"\r\n";
    dwa += "\r\n";
    l = PoliczRekordyZadatkow(dwa);
    EXPECT_EQ(l.liczba, 2);
    EXPECT_TRUE(l.pelne);
}

namespace {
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

TEST(Kalkulator, SzukaTylkoWFolderachSystemowych) {
    FolderTestowy f;
    const QString bin = f.sciezka() + QStringLiteral("/bin");
    const QString kcalc = Program(bin, QStringLiteral("kcalc"));
    Program(bin, QStringLiteral("xcalc"));
    const QString wlasny = Program(f.sciezka() + QStringLiteral("/opt"), QStringLiteral("kalk"));
    // A calculator in the current folder is never taken, not even through a relative path entry.
    const QString poprzedni = QDir::currentPath();
    QDir::setCurrent(f.sciezka() + QStringLiteral("/opt"));
    EXPECT_EQ(ZnajdzKalkulator(QString(), {QStringLiteral("."), bin}), kcalc);  // kcalc comes before xcalc
    EXPECT_EQ(ZnajdzKalkulator(QStringLiteral("kalk"), {QStringLiteral("."), bin}), QString());
    EXPECT_EQ(ZnajdzKalkulator(QStringLiteral("./kalk"), {bin}), QString());
    QDir::setCurrent(poprzedni);
    EXPECT_EQ(ZnajdzKalkulator(wlasny, {bin}), wlasny);
    EXPECT_EQ(ZnajdzKalkulator(QStringLiteral("kalk"), {f.sciezka() + QStringLiteral("/opt")}), wlasny);
    EXPECT_EQ(ZnajdzKalkulator(QString(), {f.sciezka() + QStringLiteral("/opt")}), QString());
}

TEST(Kalkulator, UruchamiaBezCzekaniaAlboMowiZeGoNieMa) {
    FolderTestowy f;
    const QString bin = f.sciezka() + QStringLiteral("/bin");
    const QString galculator = Program(bin, QStringLiteral("galculator"));
    AppState s;
    UruchamianieTestowe l;
    DialogiSkryptowe d;
    UruchomKalkulator(s, l, d, {bin});
    ASSERT_EQ(l.starty.size(), 1u);
    EXPECT_EQ(l.starty[0].program, galculator);
    EXPECT_TRUE(l.starty[0].argumenty.isEmpty());
    EXPECT_TRUE(d.zapis().empty());

    UruchamianieTestowe l2;
    UruchomKalkulator(s, l2, d, {f.sciezka() + QStringLiteral("/brak")});
    EXPECT_TRUE(l2.starty.empty());
    ASSERT_EQ(d.zapis().size(), 1u);
    EXPECT_EQ(d.zapis()[0].tekst,
              QStringLiteral(" Nie znaleziono pliku calc.exe w katalogach systemowych System lub System 32"));
    EXPECT_EQ(d.zapis()[0].tytul, QStringLiteral(" Brak pliku Calc.exe"));
    EXPECT_EQ(d.zapis()[0].ikona, Ikona::Krytyczna);
}

TEST(PodpowiedzLoga, KomunikatInformacyjny) {
    DialogiSkryptowe d;
    PodpowiedzLoga(d);
    ASSERT_EQ(d.zapis().size(), 1u);
    EXPECT_EQ(d.zapis()[0].tekst, QStringLiteral(" Twoje logo może być widoczne w tym miejscu jeżeli do podkatalogu "
                                                 "Dane wkopiujesz swoje logo o nazwie Logo1.bmp"));
    EXPECT_EQ(d.zapis()[0].tytul, QStringLiteral("Zmiana Loga !!"));
    EXPECT_EQ(d.zapis()[0].ikona, Ikona::Informacja);
}
