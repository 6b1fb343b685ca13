/*
 * Drives cmdDopisz_Click, which checks a filled form and appends its entry to a month file, and
 * compares what lands in the file, the grid model and the form. The fixture prepares settings,
 * period and a form that lacks only an amount; a test fills the amount boxes, clicks, and reads
 * the entry back from the bytes on disk. A refused or failed click is expected to leave the file
 * and the typed form alone, while a successful one adds a grid row and empties the form. A second
 * append from the same fixture therefore needs the form filled again.
 */
#include "core/books/dopisanie_wpisu.h"
#include "core/common/app_state.h"
#include "core/documents/ksiega_miesieczna.h"
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// The date argument, dd-mm-yyyy, settles the period, the month file and the record layout
// together. The layout changes at 202002: the default March 2021 gets 44 fields, while 10-02-2020,
// in the boundary month itself, still gets 36.
struct Dopisanie : SrodowiskoTestowe {
    FormularzWpisu f;
    OkresOkna okres;
    ModelKsiegi model;
    explicit Dopisanie(const char* data = "05-03-2021") : SrodowiskoTestowe({.dataListy = data}) {
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        stan.parametry.UlamekVatA = 0.23f;
        const QString d = QString::fromLatin1(data);
        okres.kontekst = KontekstKsiegiOkresu(stan, OkresKsiegi(d));
        okres.ksiega = KsiegaMiesiecznaDnia(folder.sciezka() + QStringLiteral("/FIRMA"), d, QStringLiteral("202002"));
        // Only the folder is made here, not the month file, so the first successful append also
        // starts the file and gives its entry number 1.
        QDir().mkpath(okres.ksiega.plik.folder());
        f.txtMM = d.mid(3, 2);
        f.txtRRRR = d.right(4);
        f.cmbRodzajTR = QStringLiteral("Zakupy");
        f.cmbDzien = QStringLiteral("05");
        f.txtNRFaktury = QStringLiteral("FZ/1");
        f.cmbFirma = QStringLiteral("Hurtownia");
        f.cmbTyp = QStringLiteral("FZV");
    }
    // The file name comes from the period object, so the helper follows whichever date the fixture
    // was given. While no month file has been written the result is empty, and the refusal checks
    // rely on that.
    QByteArray plik() const { return folder.czytajBajty(QStringLiteral("FIRMA\\ksiega\\") + okres.ksiega.plik.nazwa()); }
    std::vector<WpisKsiegi> wpisy() const { return CzytajKsiegeMiesiecznaCala(plik(), okres.ksiega.liczbaPol).rekordy; }
};
}  // namespace

TEST(DopisanieWpisu, KwotyIGrupy) {
    // The kind stays "Zakupy" in all rows, so the codes WYN and PWY expected in the grid come from
    // the amount box that was filled, not from the chosen kind. Beside revenue of 100, purchases
    // of 0,40 and 0,50 pass and 1,50 is refused.
    const struct {
        const char* opis;
        // txt22 belongs to the first group of amounts and txtK22 to the second, the one with other
        // costs. An entry may use one group only, hence the refusal of 200 and 50 together.
        const char *przychody, *zakupy, *koszty, *wynagrodzenia, *txt22, *txtK22, *udzial;
        const char* komunikat;  // empty: written
        // Car costs are stored at 75%. Without a net amount at 23%, 100 gives 75. With net 100 and
        // a 50% share, half of the 23 VAT joins the net: 111,50 × 0,75 = 83,625, stored as 83,63;
        // the 120 typed as cost does not enter that sum. The rule used is noted in the remarks.
        const char *pole13, *pole33, *uwagi, *pole22, *rt;
    } przypadki[] = {
        {"revenue and 0,40 purchases", "100", "0,40", "", "", "100", "", "100", "", "", "100", "", "100", "ZaF"},
        {"revenue and 1,50 purchases", "100", "1,50", "", "", "", "", "100", " Błąd wpisu - nie może być", "", "", "", "", ""},
        {"revenue and 0,50 purchases", "100", "0,50", "", "", "", "", "100", "", "", "100", "", "0", "ZaF"},
        {"wages alone", "", "", "", "500", "", "", "100", "", "", "100", "", "0", "WYN"},
        {"car, no net at 23%", "", "", "100", "", "", "", "50", "", "75", "100", "*75%", "0", "PWY"},
        {"car with net at 23%", "", "", "120", "", "", "100", "50", "", "83,63", "50", "+50%VAT*75%", "0", "PWY"},
        {"both groups", "", "200", "50", "", "200", "50", "100", " Błąd wpisu - w jednej pozycji nie mogą", "", "", "", "", ""},
        {"an amount with grouping", "", "1 234,50", "", "", "", "", "100", " Kwota w polu \"Zakupy\"", "", "", "", "", ""},
        {"a rate box with letters", "", "100", "", "", "1O0", "", "100", " Kwota w polu \"Przych i Zakup 23%\"", "", "", "",
         "", ""},
    };
    for (const auto& p : przypadki) {
        Dopisanie t;
        t.f.txtPrzychody.tekst = QString::fromUtf8(p.przychody);
        t.f.txtZakupy.tekst = QString::fromUtf8(p.zakupy);
        t.f.txtPozostaleKoszty.tekst = QString::fromUtf8(p.koszty);
        t.f.txtWynagrodzenia.tekst = QString::fromUtf8(p.wynagrodzenia);
        t.f.txt22.tekst = QString::fromUtf8(p.txt22);
        t.f.txtK22.tekst = QString::fromUtf8(p.txtK22);
        t.f.txt50 = QString::fromUtf8(p.udzial);
        const bool ok = cmdDopisz_Click(t.f, t.stan, t.okres, t.model, t.dialogi);
        // An empty expected message is a string whose first character is the terminating zero, so
        // this branch takes only the refusals.
        if (*p.komunikat) {
            EXPECT_FALSE(ok) << p.opis;
            ASSERT_EQ(t.dialogi.komunikaty().size(), 1) << p.opis;
            EXPECT_TRUE(t.dialogi.komunikaty()[0].startsWith(QString::fromUtf8(p.komunikat)))
                << p.opis << ": " << t.dialogi.komunikaty()[0].toStdString();
            // An empty file shows that the refusal came before anything was written.
            EXPECT_TRUE(t.plik().isEmpty()) << p.opis;
            EXPECT_EQ(t.f.txtNRFaktury, QStringLiteral("FZ/1")) << p.opis;  // the form keeps what was typed
            continue;
        }
        ASSERT_TRUE(ok) << p.opis << ": " << t.dialogi.komunikaty().join(u'|').toStdString();
        const auto w = t.wpisy();
        ASSERT_EQ(w.size(), 1u) << p.opis;
        EXPECT_EQ(w[0].PozostaleWydatki.tekst(), QString::fromUtf8(p.pole13)) << p.opis;
        EXPECT_EQ(w[0].ProcentOdliczeniaVat.tekst(), QString::fromUtf8(p.pole33)) << p.opis;
        // A blank remark is stored as 25 blanks, not as an empty field.
        EXPECT_EQ(w[0].Uwagi.tekst(), *p.uwagi ? QString::fromUtf8(p.uwagi) : QString(25, u' ')) << p.opis;
        // A rate box left empty is stored as "0", so revenue of 100 without txt22 still gives
        // field 22 a number.
        EXPECT_EQ(w[0].NettoVatA.tekst(), QString::fromUtf8(p.pole22)) << p.opis;
        EXPECT_EQ(w[0].ZnacznikiJPK.tekst().size(), 161) << p.opis;
        EXPECT_EQ(t.model.wiersze.back().komorka(3), QString::fromUtf8(p.rt)) << p.opis;
        EXPECT_TRUE(t.f.txtNRFaktury.isEmpty()) << p.opis;
        EXPECT_EQ(t.f.cmbRodzajTR, QStringLiteral("Rodzaj Transakcji")) << p.opis;
    }
}

// Wages fill one amount, which makes the defaults of the other fields visible. The listed fields
// get "0", whereas NettoVatB and KopiaNrDokumentu stay empty, so code that reads the file must
// cope with both forms of "nothing".
TEST(DopisanieWpisu, SameWynagrodzeniaZapisujaDomyslne) {
    Dopisanie t;
    t.f.cmbRodzajTR = QStringLiteral("Wynagrodzenia");
    t.f.txtWynagrodzenia.tekst = QStringLiteral("500");
    ASSERT_TRUE(cmdDopisz_Click(t.f, t.stan, t.okres, t.model, t.dialogi));
    const WpisKsiegi w = t.wpisy().at(0);
    for (int n : {18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 34}) EXPECT_EQ(w.pole(n).tekst(), QStringLiteral("0")) << n;
    EXPECT_TRUE(w.NettoVatB.tekst().isEmpty());
    EXPECT_TRUE(w.KopiaNrDokumentu.tekst().isEmpty());
    EXPECT_EQ(w.NrPozycji.tekst(), QStringLiteral("1"));
    EXPECT_EQ(t.model.wiersze[0].komorka(9), QStringLiteral("500"));
}

TEST(DopisanieWpisu, DrugaGrupaZerujePola18Do23) {
    // An entry of the other rate group (other expenses, other revenue, incidental costs, fixed assets): the
    // first group's bases, fields 18 to 23 and 31, are "0", field 20 among them.
    const struct {
        const char* opis;
        const char *koszty, *pozostalePrzychody, *uboczne, *srodki;
    } przypadki[] = {
        {"other expenses", "100", "", "", ""},
        {"other revenue", "", "40", "", ""},
        {"incidental costs", "", "", "12,50", ""},
        {"fixed assets", "", "", "", "999"},
    };
    for (const auto& p : przypadki) {
        Dopisanie t;
        t.f.cmbRodzajTR = QStringLiteral("PozostWydatki");
        t.f.txtPozostaleKoszty.tekst = QString::fromUtf8(p.koszty);
        t.f.txtPozostalePrzychody.tekst = QString::fromUtf8(p.pozostalePrzychody);
        t.f.txtKosztyUboczneZakupu.tekst = QString::fromUtf8(p.uboczne);
        // The fixed assets amount is typed into txtKosztyReklamy, whatever that name suggests.
        t.f.txtKosztyReklamy.tekst = QString::fromUtf8(p.srodki);
        // This base belongs to the second rate group. It must reach field 26 unchanged while the
        // first group's fields are zeroed.
        t.f.txtK7.tekst = QStringLiteral("10");
        ASSERT_TRUE(cmdDopisz_Click(t.f, t.stan, t.okres, t.model, t.dialogi))
            << p.opis << t.dialogi.komunikaty().join(u'|').toStdString();
        const WpisKsiegi w = t.wpisy().at(0);
        // The raw bytes are compared, quotation marks included, so a bare 0 or an empty field
        // would fail here even if its text read the same.
        for (int n : {18, 19, 20, 21, 22, 23, 31}) EXPECT_EQ(w.pole(n).surowe(), QByteArrayView("\"0\"")) << p.opis << ' ' << n;
        EXPECT_EQ(w.pole(26).tekst(), QStringLiteral("10")) << p.opis;
    }
}

TEST(DopisanieWpisu, UkladOkresuTypINip) {
    Dopisanie luty("10-02-2020");
    // A decimal point is accepted. The file gets 10,5, with only the separator changed, while the
    // grid cell shows two decimals, 10,50.
    luty.f.txtZakupy.tekst = QStringLiteral("10.5");
    luty.f.txtMiejscowosc = QStringLiteral("Łódź");
    luty.f.txtMM = QStringLiteral("03");  // retyped boxes do not change the layout
    ASSERT_TRUE(cmdDopisz_Click(luty.f, luty.stan, luty.okres, luty.model, luty.dialogi));
    const QByteArray b = luty.plik();
    // The field count is not stored by the reader: it splits by the count it is given, and
    // 36-field records read as 44 do not form a whole month.
    EXPECT_FALSE(CzytajKsiegeMiesiecznaCala(b, 44).caly());  // no 44-item record
    ASSERT_EQ(CzytajKsiegeMiesiecznaCala(b, 36).rekordy.size(), 1u);
    EXPECT_EQ(CzytajKsiegeMiesiecznaCala(b, 36).rekordy[0].ZakupTowarow.tekst(), QStringLiteral("10,5"));
    EXPECT_EQ(luty.model.wiersze[0].komorka(41), QStringLiteral("Łódź"));  // the grid row still shows the town
    EXPECT_EQ(luty.model.wiersze[0].komorka(12), QStringLiteral("10,50"));

    Dopisanie v;
    v.f.txtZakupy.tekst = QStringLiteral("10");
    // Type V needs a tax number. The refused form keeps its contents, so adding the number is
    // enough for the second click; hyphens and blanks are dropped, 725-100 20-30 becoming
    // 7251002030.
    v.f.cmbTyp = QStringLiteral("V");
    EXPECT_FALSE(cmdDopisz_Click(v.f, v.stan, v.okres, v.model, v.dialogi));
    EXPECT_EQ(v.dialogi.zapis().back().tytul, QStringLiteral("Nie wpisano numeru NIP !! Popraw"));
    v.f.txtNIP = QStringLiteral("725-100 20-30");
    ASSERT_TRUE(cmdDopisz_Click(v.f, v.stan, v.okres, v.model, v.dialogi));
    EXPECT_EQ(v.wpisy()[0].NipPodmiotu.tekst(), QStringLiteral("7251002030"));
    EXPECT_EQ(v.wpisy()[0].TypPlatnikaVat.tekst(), QStringLiteral("V"));

    Dopisanie brak;
    // The placeholder text of the kind box counts as no choice.
    brak.f.cmbRodzajTR = QStringLiteral("Rodzaj Transakcji");
    EXPECT_FALSE(cmdDopisz_Click(brak.f, brak.stan, brak.okres, brak.model, brak.dialogi));
    EXPECT_EQ(brak.dialogi.komunikaty(), QStringList{QStringLiteral(" Brak zasadniczych danych ")});
}

TEST(DopisanieWpisu, CudzyslowyINiepowodzenia) {
    Dopisanie t;
    // The added text holds quote, comma, quote, the very sequence that separates two fields.
    // Written as it stands it would split the record and shift the fields after it.
    for (QString* s : {&t.f.txtNRFaktury, &t.f.cmbFirma, &t.f.txtKod, &t.f.txtPoczta, &t.f.txtMiejscowosc, &t.f.txtUlica,
                       &t.f.txtNrDomu, &t.f.txtLokal, &t.f.txtUwagi, &t.f.txtDataWystawienia, &t.f.cmbRodzajPlatnosci})
        *s += QStringLiteral("\"x\",\"");
    t.f.txtZakupy.tekst = QStringLiteral("10");
    ASSERT_TRUE(cmdDopisz_Click(t.f, t.stan, t.okres, t.model, t.dialogi));
    ASSERT_TRUE(cmdDopisz_Click(t.f, t.stan, t.okres, t.model, t.dialogi) == false);  // the emptied form refuses
    const auto w = t.wpisy();
    ASSERT_EQ(w.size(), 1u);
    // Each quotation mark becomes two apostrophes and the comma stays, so the field keeps its
    // borders.
    EXPECT_EQ(w[0].NazwaPodmiotu.tekst(), QStringLiteral("Hurtownia''x'',''"));

    // The working date moved to another month: the window's month is not written.
    t.f.cmbRodzajTR = QStringLiteral("Zakupy");
    // The successful click emptied these boxes. They are filled again so that the next refusal
    // comes from the date and not from lacking data.
    t.f.cmbDzien = QStringLiteral("05");
    t.f.txtNRFaktury = QStringLiteral("FZ/2");
    t.f.txtZakupy.tekst = QStringLiteral("10");
    t.stan.data.DataListy = QStringLiteral("01-04-2021");
    const QByteArray przed = t.plik();
    EXPECT_FALSE(cmdDopisz_Click(t.f, t.stan, t.okres, t.model, t.dialogi));
    EXPECT_TRUE(t.dialogi.komunikaty().back().contains(QStringLiteral("03-2021")));
    EXPECT_TRUE(t.dialogi.komunikaty().back().contains(QStringLiteral("04-2021")));
    t.stan.data.DataListy = QStringLiteral("05-03-2021");

    // A month that did not read whole is not written; nor is one that broke since.
    t.model.rekordPrzerwania = 3;
    EXPECT_FALSE(cmdDopisz_Click(t.f, t.stan, t.okres, t.model, t.dialogi));
    t.model.rekordPrzerwania = 0;
    // Cutting 20 bytes breaks the only record. The model still says the month is whole, so the
    // click has to find the break in the file itself, and it reports record 1, counted from 1.
    t.folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie2103.dta"), przed.left(przed.size() - 20));
    EXPECT_FALSE(cmdDopisz_Click(t.f, t.stan, t.okres, t.model, t.dialogi));
    EXPECT_EQ(t.model.rekordPrzerwania, 1);
    EXPECT_EQ(t.f.txtNRFaktury, QStringLiteral("FZ/2"));

    // A write that fails changes nothing and keeps the form.
    Dopisanie b;
    QDir().mkpath(b.okres.ksiega.plik.pelna());  // a folder where the month file should be
    b.f.txtZakupy.tekst = QStringLiteral("10");
    const auto pliki = b.folder.pliki();
    EXPECT_FALSE(cmdDopisz_Click(b.f, b.stan, b.okres, b.model, b.dialogi));
    // An equal listing also shows that no helper file stays behind after the failure.
    EXPECT_EQ(b.folder.pliki(), pliki);
    // The grid row may be added only after the write has succeeded; otherwise the grid would show
    // an entry the file lacks.
    EXPECT_TRUE(b.model.wiersze.empty());
    EXPECT_EQ(b.f.txtZakupy.tekst, QStringLiteral("10"));
    EXPECT_EQ(b.dialogi.komunikaty().size(), 1);
}
