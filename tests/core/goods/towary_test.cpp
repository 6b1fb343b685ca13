/*
 * Opens, switches and filters a firm's goods list against files laid out in a test folder. A Firma
 * object lays out the files and supplies the program state and a recorder of dialogs; the
 * functions under test take both, and the checks then look at the value returned, the fields
 * changed in the state, the files written and the messages recorded. Calls on one Firma build on
 * each other, since state and folder stay as the last call left them, so a check that needs a
 * clean start makes another Firma.
 */
#include "core/common/hasla.h"
#include "core/formats/plik_danych.h"
#include "core/goods/towary.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
// Two records of 19 items each. The first was bought on 01-02-2020, before the working date, the
// second on 15-03-2021, after it, which is what the purchase date filter tells apart. The row
// counts in the tests rest on these two, so a record added here changes them.
const QString kTowary = QStringLiteral(
    "1,\"KAWA\",\"HURTPOL\",\"10,00\",\"23\",\"12,00\",\"15,99\",\"szt\",\"01-02-2020\",\"ALKOHOLE     07\",\"12,30\","
    "\"\",\"\",\"\",\"1\",\"FV 12/2020\",\"KT001\",\"\",\"5\"\n"
    "2,\"HERBATA\",\"NNNN\",\"8,00\",\"zw\",\"3,50\",\"9,50\",\"szt\",\"15-03-2021\",\"Ogolna       00\",\"8,00\","
    "\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"KT002\",\"\",\"\"\n");

// The firm FIRMA on 01-03-2021 with two goods, one group and a stocktaking folder; another firm shown.
struct Firma : SrodowiskoTestowe {
    // The date has to be the first of a month, because the opening test expects a stocktaking file
    // named after it. It is also the upper bound of the purchase date filter.
    Firma() : SrodowiskoTestowe({.dataListy = QStringLiteral("01-03-2021")}) {
        folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), kTowary);
        folder.zapisz(QStringLiteral("FIRMA\\parametry\\grupy.dta"), QStringLiteral("1,\"ALKOHOLE     \",\"07\"\n"));
        // The empty file is here for the sake of its folder, into which the opening writes the
        // stocktaking file.
        folder.zapisz(QStringLiteral("FIRMA\\Remanenty\\.keep"), QString());
        // Nothing is laid out for INNA, so the rows the tests expect can only come from the files
        // of FIRMA.
        stan.firma.SkrotFirmyWybranej = QStringLiteral("INNA");
    }
};
}  // namespace

TEST(OtwarcieListyTowarow, StrazTrybowDokumentu) {
    struct P { StanDokumentu tryb; bool odmowa; };
    const P przypadki[] = {{StanDokumentu::sdBrak, false},          {StanDokumentu::sdFakturaZakupu, false},
                           {StanDokumentu::sdWyborTowaru, false},   {StanDokumentu::sdFakturaSprzedazy, true},
                           {StanDokumentu::sdPrzesuniecieMM, true}, {StanDokumentu::sdWydanieWZ, true},
                           {StanDokumentu::sdOperacjeBazowe, true}, {StanDokumentu::sdParagon, true}};
    for (const P& p : przypadki) {
        // Opening changes OtwartyDokument and writes files, so each mode starts from a firm of its
        // own.
        Firma f;
        f.stan.tryby.OtwartyDokument = p.tryb;
        const auto w = OtworzListeTowarow(f.stan, f.dialogi);
        EXPECT_EQ(w.odmowa, p.odmowa) << static_cast<int>(p.tryb);
        EXPECT_EQ(f.stan.tryby.ZrodloEdycjiTowaru, 2);
        // A refusal leaves the open document as it was: sdParagon stays sdParagon, while an
        // allowed opening from sdBrak ends in sdWyborTowaru. ZrodloEdycjiTowaru becomes 2 in
        // either case.
        EXPECT_EQ(f.stan.tryby.OtwartyDokument, p.odmowa ? p.tryb : StanDokumentu::sdWyborTowaru);
    }
    // The guard of the basic operations is separate and decides the other way round on these two
    // modes: sdOperacjeBazowe, refused above, passes here, and sdFakturaZakupu, allowed above, is
    // refused with a title.
    EXPECT_FALSE(OdmowaOperacjiBazowych(StanDokumentu::sdOperacjeBazowe));
    EXPECT_EQ(OdmowaOperacjiBazowych(StanDokumentu::sdFakturaZakupu)->tytul, QStringLiteral("Uwaga - otwarta faktura do zakupu !"));
}

TEST(OtwarcieListyTowarow, WczytanieGrupyLicznikIRemanent) {
    Firma f;
    // The workstation remembers the administrator password in other letter case.
    f.stan.dostep.HasloStanowiska = QStringLiteral("abc");
    f.stan.dostep.HasloAdministratora = ZakodujHaslo(QStringLiteral("ABC"), Qt::CaseInsensitive);
    const auto w = OtworzListeTowarow(f.stan, f.dialogi);
    EXPECT_TRUE(f.dialogi.komunikaty().isEmpty());
    ASSERT_EQ(w.lista.wiersze.size(), 2u);
    // The group's name, padded with blanks to 13 characters, is joined to its code 07. The goods
    // record holds its group in the same form, so the padding matters when the two are compared.
    EXPECT_EQ(w.grupy, QStringList{QStringLiteral("ALKOHOLE     07")});
    EXPECT_EQ(w.podgladParagonu, false);
    EXPECT_EQ(w.edycja, true);
    EXPECT_TRUE(w.doKonca);
    EXPECT_EQ(f.stan.siatka.ZnacznikKlawisza, 5);
    // The missing counter is created with 11 empty items; the first of the month writes the stocktaking file.
    EXPECT_EQ(f.folder.czytaj(QStringLiteral("FIRMA\\parametry\\Numerator.dta")), QStringLiteral(",,,,,,,,,,\r\n"));
    // The file name carries the working date, and its line puts the supplier before the name, the
    // reverse of their order in the goods record.
    EXPECT_TRUE(f.folder.czytaj(QStringLiteral("FIRMA\\Remanenty\\Re01-03-2021.REM"))
                    .startsWith(QStringLiteral("\"HURTPOL\",\"KAWA\"")));

    // A short counter is written anew with the items read; "1" shows the receipt preview.
    f.folder.zapisz(QStringLiteral("FIRMA\\parametry\\Numerator.dta"), QStringLiteral("4,\"1\"\n"));
    // The question also writes: the two items read, 4 and "1", keep their form, quotes included,
    // and nine empty ones bring the line up to 11.
    EXPECT_TRUE(ParagonOczekuje(f.folder.sciezka() + QStringLiteral("/FIRMA")));
    EXPECT_EQ(f.folder.czytaj(QStringLiteral("FIRMA\\parametry\\Numerator.dta")),
              QStringLiteral("4,\"1\",,,,,,,,,\r\n"));
}

TEST(OtwarcieListyTowarow, ZajetyPlikIBrakGrup) {
    Firma f;
    {
        // The lock lasts until the end of this block, so the opening below meets a goods file held
        // by another writer.
        BlokadaZapisu inna(f.folder.plik(QStringLiteral("FIRMA\\bazy\\Towary.dta")));
        const auto w = OtworzListeTowarow(f.stan, f.dialogi);
        EXPECT_TRUE(w.lista.wiersze.empty());
        ASSERT_EQ(f.dialogi.zapis().size(), 2u);
        EXPECT_EQ(f.dialogi.zapis()[1].tekst, QStringLiteral("Zbiór towarów juz został otwarty !"));
        // The mode changes even though the list stayed empty, so a caller cannot take
        // sdWyborTowaru as a sign that rows were loaded.
        EXPECT_EQ(f.stan.tryby.OtwartyDokument, StanDokumentu::sdWyborTowaru);
    }
    Firma g;
    QFile::remove(g.folder.plik(QStringLiteral("FIRMA\\parametry\\grupy.dta")).pelna());
    const auto w = OtworzListeTowarow(g.stan, g.dialogi);
    // Missing groups do not cost the goods: both rows are there, and only doKonca and the message
    // tell that the opening stopped early.
    EXPECT_EQ(w.lista.wiersze.size(), 2u);
    EXPECT_FALSE(w.doKonca);
    EXPECT_EQ(g.dialogi.komunikaty(), QStringList{QStringLiteral("Błąd nr 53 w lini 22 Nie znaleziono pliku")});
}

TEST(PrzelaczeniePliku, BrakujacePozostaleDostajaRekordZastepczy) {
    Firma f;
    // Pozostale.dta was never laid out, so the switch has to create it, and it still counts as a
    // success.
    const auto [l, udane] = PrzelaczPlikTowarowy(f.stan, PlikTowarowy::Pozostale, f.dialogi);
    EXPECT_TRUE(udane);
    ASSERT_EQ(l.wiersze.size(), 1u);
    EXPECT_EQ(l.wiersze[0].komorka(KolumnaTowaru::Nazwa), QStringLiteral("Brak wpisanych danych"));
    EXPECT_EQ(l.wiersze[0].komorka(KolumnaTowaru::Ilosc), QStringLiteral("1"));
    EXPECT_EQ(l.wiersze[0].komorka(KolumnaTowaru::BruttoS), QStringLiteral("2"));
    // The substitute record is also saved, as a full record of 19 items whose first one, the goods
    // number, is empty.
    EXPECT_EQ(f.folder.czytaj(QStringLiteral("FIRMA\\bazy\\Pozostale.dta")),
              QStringLiteral(",\"Brak wpisanych danych\",,\"1\",\"23\",\"1\",\"2\",\"szt\",,,,,,,,,,,\r\n"));
    EXPECT_EQ(PrzelaczPlikTowarowy(f.stan, PlikTowarowy::Towary, f.dialogi).lista.wiersze.size(), 2u);
}

TEST(FiltrListy, GrupaZPlikuPokazanegoInneZTowarow) {
    Firma f;
    // The file exists but is empty, unlike the missing one in the switching test, so no substitute
    // record is expected.
    f.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Pozostale.dta"), QString());
    ZamowienieFiltru z;
    z.rodzaj = RodzajFiltru::Grupa;
    z.plik = PlikTowarowy::Pozostale;
    z.tekst = QStringLiteral("OGOLNA");
    // The same text finds two rows in Towary.dta, as the test of the cut file shows, so an empty
    // result means that Pozostale.dta was searched.
    EXPECT_TRUE(FiltrujListeTowarow(f.stan, z, f.dialogi).lista.wiersze.empty());
    EXPECT_TRUE(f.stan.siatka.SciezkaPliku.endsWith(QStringLiteral("Pozostale.dta")));
    z.rodzaj = RodzajFiltru::Faktura;
    z.tekst.clear();
    // z.plik still says Pozostale, which has no records; two rows therefore prove that the invoice
    // filter reads Towary.dta. The empty text lets both through.
    EXPECT_EQ(FiltrujListeTowarow(f.stan, z, f.dialogi).lista.wiersze.size(), 2u);
    z.rodzaj = RodzajFiltru::DataZakupu;
    EXPECT_EQ(FiltrujListeTowarow(f.stan, z, f.dialogi).lista.wiersze.size(), 1u);  // the tea was bought after the working date
    // The dates are read from z after the call: the range runs from 01-01-2000 to the working
    // date, so 01-02-2020 falls inside and 15-03-2021 outside.
    EXPECT_EQ(z.od, QStringLiteral("01-01-2000"));
    EXPECT_EQ(z.doDaty, QStringLiteral("01-03-2021"));
}

TEST(FiltrListy, PlikUrwanyWRekordzieKonczyPrzeladowanieIFiltry) {
    // The file ends inside its third record: the reloads and the filters stop there, each in its own manner.
    Firma f;
    // The third record has 4 of its 19 items. The two whole ones before it must still be listed.
    f.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), kTowary + QStringLiteral("3,\"CUKIER\",\"NNNN\",\"2,00\"\n"));
    const auto [l, udane] = PrzelaczPlikTowarowy(f.stan, PlikTowarowy::Towary, f.dialogi);
    EXPECT_FALSE(udane);
    EXPECT_EQ(l.wiersze.size(), 2u);
    // The message names the cut file.
    const QString towary = u' ' + f.folder.sciezka() + QStringLiteral("/FIRMA/bazy/Towary.dta");
    EXPECT_EQ(f.dialogi.komunikaty(), QStringList{QStringLiteral("Błąd nr 62 w lini 102 Próba odczytu poza końcem pliku") + towary});

    struct P {
        RodzajFiltru rodzaj;
        const char16_t* tekst;
        const char16_t* komunikat;  // nullptr: none
        const char16_t* tytul;
    };
    // The group filter names the goods number and sets a title, the invoice and code filters give
    // error 62 followed by the path, and the date filter stops without a word.
    const P przypadki[] = {
        {RodzajFiltru::Grupa, u"OGOLNA", u"Błąd zapisu towaru nr 3", u"Popraw w operacjach bazowych!"},
        {RodzajFiltru::Faktura, u"", u"Błąd nr 62 w lini 2 Próba odczytu poza końcem pliku", nullptr},
        {RodzajFiltru::Kod, u"KT", u"Błąd nr 62 w lini 2 Próba odczytu poza końcem pliku", nullptr},
        {RodzajFiltru::DataZakupu, u"", nullptr, nullptr},
    };
    for (const P& p : przypadki) {
        // A recorder for each case keeps zapis() down to the messages of one filter; the firm can
        // be shared, since its cut file has to stay the same throughout.
        DialogiSkryptowe d;
        ZamowienieFiltru z;
        z.rodzaj = p.rodzaj;
        z.tekst = QString::fromUtf16(p.tekst);
        const auto [filtr, pelny] = FiltrujListeTowarow(f.stan, z, d);
        EXPECT_FALSE(pelny) << static_cast<int>(p.rodzaj);
        // The date filter has one row less because the tea was bought after the working date, not
        // because of the cut.
        EXPECT_EQ(filtr.wiersze.size(), p.rodzaj == RodzajFiltru::DataZakupu ? 1u : 2u) << static_cast<int>(p.rodzaj);
        if (!p.komunikat) {
            EXPECT_TRUE(d.zapis().empty());
            continue;
        }
        ASSERT_EQ(d.zapis().size(), 1u);
        // Messages with a title end where the table ends them; the others have a blank and the
        // path of the cut file added.
        EXPECT_EQ(d.zapis()[0].tekst, QString::fromUtf16(p.komunikat) + (p.tytul ? QString() : towary));
        if (p.tytul) {
            EXPECT_EQ(d.zapis()[0].tytul, QString::fromUtf16(p.tytul));
        }
    }
}

TEST(OtwarcieListyTowarow, DostepDoEdycjiWgHasel) {
    // The workstation's and the administrator's passwords compared in upper case, in either stored form.
    struct P { const char* stanowisko; QString admin; bool edycja; };
    // Two empty passwords match, so editing is open when none is set. An empty workstation
    // password against a set one does not match, and neither does abc against abd.
    const P przypadki[] = {
        {"", QString(), true},
        {"abc", QStringLiteral("ABC"), true},
        {"abc", ZakodujHaslo(QStringLiteral("ABC"), Qt::CaseInsensitive), true},
        {"abc", QStringLiteral("abd"), false},
        {"", QStringLiteral("abc"), false},
    };
    for (const P& p : przypadki) {
        Firma f;
        f.stan.dostep.HasloStanowiska = QString::fromUtf8(p.stanowisko);
        f.stan.dostep.HasloAdministratora = p.admin;
        EXPECT_EQ(OtworzListeTowarow(f.stan, f.dialogi).edycja, p.edycja)
            << p.stanowisko << " " << p.admin.toStdString();
    }
}
