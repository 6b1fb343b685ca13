#include "core/common/hasla.h"
#include "core/firm/podatki.h"
#include "support/srodowisko_testowe.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The 38 lines of dane\Dane.dta as stored, each item in the form a file can hold it.
QStringList Linie() {
    QStringList l;
    for (int i = 0; i < 38; ++i) l << QString();
    l[0] = QStringLiteral("\"17\"");
    l[1] = QStringLiteral("\"32\"");
    l[2] = QStringLiteral("\"19\"");
    l[3] = QStringLiteral("\"19\"");
    l[4] = QStringLiteral("\"85528.00\"");
    l[5] = QStringLiteral("\"85528.00\"");
    l[6] = QStringLiteral("\"1000\"");
    l[7] = QStringLiteral("\"2000\"");
    l[8] = QStringLiteral("\"548.30\"");
    l[9] = QStringLiteral("1335.5");
    l[12] = QStringLiteral("\"zapas\"");
    l[16] = QStringLiteral("\"0\"");
    l[17] = QStringLiteral("\"ftp.example.pl\"");
    l[18] = QStringLiteral("\"jan\"");
    l[19] = QStringLiteral("\"tajne\"");
    l[20] = QStringLiteral("\"23\"");
    l[21] = QStringLiteral("0.25");
    l[22] = QStringLiteral("\"8\"");
    l[23] = QStringLiteral("\"5\"");
    l[25] = QStringLiteral("\"Zapraszamy\"");
    l[27] = QStringLiteral("\"np\"");
    l[28] = QStringLiteral("\"2701  52,002702  80,00           \"");
    l[32] = QStringLiteral("\"zw\"");
    l[33] = QStringLiteral("\"1000\"");
    l[34] = QStringLiteral("\"C:\\Lurvek\"");
    static const QString haslo = ZakodujHaslo(QStringLiteral("tajne"));
    l[35] = u'"' + haslo + u'"';
    l[36] = QStringLiteral("\"Anna\"");
    l[37] = QStringLiteral("\"Nowak\"");
    return l;
}

// A program folder with its dane folder and, when lines are given, its general parameters.
struct Program : SrodowiskoTestowe {
    explicit Program(const QStringList& linie = Linie()) : SrodowiskoTestowe({.firma = {}}) {
        folder.zapiszLubFolder(QStringLiteral("dane\\Dane.dta"), linie.isEmpty() ? QString() : Tekst(linie));
        stan.dostep.HasloDostepu = QStringLiteral("w pamieci");
    }
    static QString Tekst(const QStringList& linie) { return linie.join(u'\n') + u'\n'; }
    void zapisz(const QStringList& linie) const { folder.zapisz(QStringLiteral("dane\\Dane.dta"), Tekst(linie)); }
    QStringList linie() const {
        QStringList l = folder.czytaj(QStringLiteral("dane\\Dane.dta")).split(QStringLiteral("\r\n"));
        l.pop_back();
        return l;
    }
};

}  // namespace

TEST(frmPodatkiDane, OtwarcieWypelniaPolaIZmienne) {
    Program p;
    const OtwarciePodatkow o = OtworzPodatki(p.stan, p.dialogi);
    ASSERT_TRUE(o.wczytano);
    EXPECT_TRUE(p.dialogi.komunikaty().isEmpty());
    const FormularzPodatkow& f = o.formularz;
    EXPECT_EQ(f.txtStawka1, QStringLiteral("17"));
    EXPECT_EQ(f.txtProgI, QStringLiteral("85528.00"));
    EXPECT_EQ(f.txtKwotaUlgi, QStringLiteral("548.30"));     // a text as stored
    EXPECT_EQ(f.txtKosztyUzyskania, QStringLiteral("1335,5"));  // a number with the comma
    EXPECT_EQ(f.txtPoziomKosztow, QStringLiteral("0,25"));
    EXPECT_EQ(f.txtStVAT, (StawkiFormularza{"23", "8", "5", "0", "zw", "np"}));
    EXPECT_EQ(o.aktualne, f.txtStVAT);
    EXPECT_EQ(f.txtSciezkaDoPlac, QStringLiteral("C:\\Lurvek"));
    EXPECT_EQ(f.txtAkcyza, (std::array<QString, 3>{"2701", "2702", "    "}));
    EXPECT_EQ(f.txtStAkcyzy, (std::array<QString, 3>{"  52,00", "  80,00", "       "}));
    EXPECT_EQ(p.stan.parametry.TekstReklamowy, QStringLiteral("Zapraszamy"));
    EXPECT_FLOAT_EQ(p.stan.parametry.PoziomKosztow, 0.25f);
    EXPECT_EQ(p.stan.parametry.StawkiVat[VatO], QStringLiteral("-"));
    EXPECT_EQ(p.stan.dostep.HasloDostepu, QStringLiteral("w pamieci"));  // the access password is not touched
    EXPECT_EQ(p.stan.parametry.UlamekVatA, 0.0f);                        // nor derived

    // A short file: no message, empty boxes, the items read so far in memory.
    Program k(Linie().mid(0, 30));
    const OtwarciePodatkow ok = OtworzPodatki(k.stan, k.dialogi);
    EXPECT_FALSE(ok.wczytano);
    EXPECT_TRUE(ok.formularz.txtStawka1.isEmpty());
    EXPECT_EQ(k.stan.parametry.StawkaPodatku1, QStringLiteral("17"));
    EXPECT_TRUE(k.dialogi.komunikaty().isEmpty());
}

TEST(frmPodatkiDane, ZapisPrzecinekNaKropkeIPozycjeNieedytowane) {
    Program p;
    OtwarciePodatkow o = OtworzPodatki(p.stan, p.dialogi);
    // Another window changes the advertising text and the chart scale after this one opened.
    QStringList inne = Linie();
    inne[25] = QStringLiteral("\"Nowa reklama\"");
    inne[33] = QStringLiteral("2500");
    p.zapisz(inne);

    FormularzPodatkow f = o.formularz;
    f.txtStawka1 = QStringLiteral("17,5");
    f.txtKwotaUlgi = QStringLiteral("548,30");
    f.txtPoziomKosztow = QStringLiteral("12,5");
    f.txtStVAT[FormA] = QStringLiteral("22");
    f.txtKosztyUzyskania = QStringLiteral("abc");
    ASSERT_TRUE(ZapiszPodatki(p.stan, f, p.dialogi));
    EXPECT_EQ(p.dialogi.komunikaty(), QStringList{QStringLiteral("Ok. zapisane ! ")});
    EXPECT_EQ(p.dialogi.zapis()[0].tytul, QStringLiteral("Zapis danych"));
    EXPECT_EQ(f.txtStawka1, QStringLiteral("17.5"));  // the box shows the point afterwards

    QStringList oczekiwane = inne;
    oczekiwane[0] = QStringLiteral("\"17.5\"");
    oczekiwane[8] = QStringLiteral("548.3");
    oczekiwane[9] = QStringLiteral("0");
    oczekiwane[20] = QStringLiteral("\"22\"");
    oczekiwane[21] = QStringLiteral("12.5");
    EXPECT_EQ(p.linie(), oczekiwane);  // the access password, spare items and excise table as they were
    EXPECT_FALSE(QFile::exists(p.folder.sciezka() + QStringLiteral("/dane/TYMCZ.dta")));
    EXPECT_EQ(p.stan.parametry.StawkaPodatku1, QStringLiteral("17.5"));
    EXPECT_FLOAT_EQ(p.stan.parametry.PoziomKosztow, 12.5f);
    EXPECT_EQ(p.stan.parametry.TekstReklamowy, QStringLiteral("Nowa reklama"));
    EXPECT_EQ(p.stan.parametry.StawkiVat[VatA], QStringLiteral("22"));
    EXPECT_EQ(p.stan.dostep.HasloDostepu, QStringLiteral("w pamieci"));

    // Opened again, the number item shows with a decimal comma.
    EXPECT_EQ(OtworzPodatki(p.stan, p.dialogi).formularz.txtKwotaUlgi, QStringLiteral("548,3"));
}

TEST(frmPodatkiDane, TabelaAkcyzy) {
    EXPECT_EQ(SpakujAkcyze({"2701", "2702", ""}, {"52,00", "80,00", ""}),
              QStringLiteral("2701  52,002702  80,00           "));
    EXPECT_EQ(SpakujAkcyze({" 27 ", "123456", ""}, {"1234567890", " 5 ", ""}),
              QStringLiteral("  2745678903456      5           "));
    std::array<QString, 3> kody, stawki;
    RozpakujAkcyze(QStringLiteral("2701  52,002702  80,00           "), kody, stawki);
    EXPECT_EQ(SpakujAkcyze(kody, stawki), QStringLiteral("2701  52,002702  80,00           "));
    // A short table fills the third rate from its last seven characters.
    RozpakujAkcyze(QStringLiteral("2701  52,002702  80,00"), kody, stawki);
    EXPECT_EQ(kody[2], QString());
    EXPECT_EQ(stawki[2], QStringLiteral("  80,00"));

    // The codes filled rebuild item 29; all code boxes empty leave it as read whatever the rates hold.
    Program p;
    FormularzPodatkow f = OtworzPodatki(p.stan, p.dialogi).formularz;
    f.txtAkcyza = {"", "", ""};
    f.txtStAkcyzy = {"1,00", "", ""};
    ASSERT_TRUE(ZapiszPodatki(p.stan, f, p.dialogi));
    EXPECT_EQ(p.linie()[28], Linie()[28]);
    f.txtAkcyza = {"2701", "", " "};
    f.txtStAkcyzy = {"52,00", "", ""};
    ASSERT_TRUE(ZapiszPodatki(p.stan, f, p.dialogi));
    EXPECT_EQ(p.linie()[28], QStringLiteral("\"2701  52,00                      \""));
    EXPECT_EQ(p.stan.parametry.AkcyzaKody.size(), 33);
}

TEST(frmPodatkiDane, BrakPlikuPytanieIZalozenie) {
    // No: nothing is written and a later save reports that nothing was saved.
    Program nie{QStringList()};
    nie.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(OtworzPodatki(nie.stan, nie.dialogi).wczytano);
    EXPECT_EQ(nie.dialogi.zapis()[0].tekst,
              QStringLiteral("Brak pliku danych ogólnych w podkatalogu Dane , Założenie zbioru od nowa Tak ?"));
    EXPECT_EQ(nie.dialogi.zapis()[0].tytul, QStringLiteral("Brak zbioru Dane !"));
    EXPECT_FALSE(QFile::exists(nie.folder.sciezka() + QStringLiteral("/dane/Dane.dta")));
    FormularzPodatkow f;
    f.txtStawka1 = QStringLiteral("1,5");
    EXPECT_FALSE(ZapiszPodatki(nie.stan, f, nie.dialogi));
    EXPECT_EQ(f.txtStawka1, QStringLiteral("1,5"));
    EXPECT_EQ(nie.dialogi.zapis().back().ikona, Ikona::Krytyczna);
    EXPECT_FALSE(QFile::exists(nie.folder.sciezka() + QStringLiteral("/dane/Dane.dta")));

    // Yes: the defaults are written, with the values in memory for the other items; the boxes stay empty.
    Program tak{QStringList()};
    tak.stan.parametry.TekstReklamowy = QStringLiteral("Z pamieci");
    const OtwarciePodatkow o = OtworzPodatki(tak.stan, tak.dialogi);
    EXPECT_FALSE(o.wczytano);
    EXPECT_TRUE(o.formularz.txtStawka1.isEmpty());
    EXPECT_EQ(tak.dialogi.komunikaty().back(), QStringLiteral("Uzupełnij dane i Zapisz zmiany!"));
    EXPECT_EQ(tak.dialogi.zapis().back().tytul, QStringLiteral("Wpis pierwszy !"));
    const QStringList l = tak.linie();
    ASSERT_EQ(l.size(), 38);
    EXPECT_EQ(l[0], QStringLiteral("\"17\""));
    EXPECT_EQ(l[25], QStringLiteral("\"Z pamieci\""));

    // No dane folder: the creation ends quietly after Yes.
    SrodowiskoTestowe pusty({.firma = {}});
    EXPECT_FALSE(OtworzPodatki(pusty.stan, pusty.dialogi).wczytano);
    EXPECT_EQ(pusty.dialogi.zapis().size(), 1u);
}

TEST(FrmOpisyDane, OtwarcieIZapisTekstuReklamowego) {
    Program p;
    EXPECT_EQ(OtworzOpisy(p.stan, p.dialogi), QStringLiteral("Zapraszamy"));
    EXPECT_TRUE(p.dialogi.komunikaty().isEmpty());
    // Another window stored the chart scale meanwhile; it survives.
    QStringList inne = Linie();
    inne[33] = QStringLiteral("2500");
    p.zapisz(inne);
    ASSERT_TRUE(ZapiszOpisy(p.stan, QStringLiteral("Tel. \"555\""), p.dialogi));
    EXPECT_EQ(p.dialogi.komunikaty(), QStringList{QStringLiteral("Zmieniono treść wpisu reklamowego !")});
    EXPECT_EQ(p.dialogi.zapis()[0].ikona, Ikona::Informacja);
    inne[25] = QStringLiteral("\"Tel. ''555''\"");
    EXPECT_EQ(p.linie(), inne);
    EXPECT_EQ(p.stan.parametry.TekstReklamowy, QStringLiteral("Tel. ''555''"));
    EXPECT_EQ(p.stan.dostep.HasloDostepu, QStringLiteral("w pamieci"));
    ASSERT_TRUE(ZapiszOpisy(p.stan, QString(), p.dialogi));
    EXPECT_EQ(p.linie()[25], QStringLiteral("\"\""));

    // No file: the message and an empty box at opening; a save shows nothing and makes no file.
    Program brak{QStringList()};
    EXPECT_EQ(OtworzOpisy(brak.stan, brak.dialogi), QString());
    EXPECT_EQ(brak.dialogi.komunikaty(), QStringList{QStringLiteral(" Brak zbioru dane.dta \\Dane ")});
    EXPECT_EQ(brak.dialogi.zapis()[0].ikona, Ikona::Krytyczna);
    brak.dialogi.wyczysc();
    EXPECT_FALSE(ZapiszOpisy(brak.stan, QStringLiteral("x"), brak.dialogi));
    EXPECT_TRUE(brak.dialogi.komunikaty().isEmpty());
    EXPECT_FALSE(QFile::exists(brak.folder.sciezka() + QStringLiteral("/dane/Dane.dta")));
}
