/*
 * Tests the correction of a stored MM transfer document: loading it, editing and removing lines,
 * picking more goods, saving, handing over and closing. Most tests build Korekta, which writes an
 * MM file into a test folder and opens it, then queue answers in a scripted dialog object and call
 * the functions under test. Edits change the lines in memory at once, while their effect on the
 * goods stock waits in k.zmiany until a save writes the MM file and the goods file. Refusals are
 * checked by comparing files or lines before and after.
 */
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/transfers/korekta_mm.h"
#include "support/mm_testowe.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {
namespace L = KolumnaListyWz;
namespace P = KolumnaPozycji;

// The file is stored in capitals with a small extension, while Korekta chooses it as
// mmfmw240300012.MMM, so opening must not depend on letter case.
const char* const PlikMM = "FIRMA\\MM\\MMFMW240300012.mmm";
// Columns 4, 6 and 9 as stored are wrong on purpose: the load works them out again.
const QByteArray TrescMM =
    "\"00012\",\"W\",\"Nowak Jan\",\" 2\",\"Kraków\",\"15-03-2024\",,\r\n"
    "\"SÓL\",\"10\",\"2\",\"999\",\"23\",\"999\",\"kg\",\"8\",\"x\",\"12,3\",\"01-02-2024\",\"1,05\",\"\",\"05-03-2024\",\"FV 2/2024\",\"X1\",\"KOPALNIA\",\"11\",\"SPOZYWCZE    01\"\r\n"
    "\"KAWA\",\"100\",\"2\",\"0\",\"23\",\"0\",\"szt\",\"80\",\"\",\"123\",\"01-02-2024\",\"98,40\",\"\",\"05-03-2024\",\"FV 1/2024\",\"A12\",\"HURTPOL\",\"1\",\"SPOZYWCZE    01\"\r\n"
    "\"KAWA\",\"50\",\"1\",\"0\",\"23\",\"0\",\"szt\",\"0\",\"\",\"61,5\",\"01-02-2024\",\"98,40\",\"\",\"05-03-2024\",\"FV 1/2024\",\"A12\",\"HURTPOL\",\"1\",\"SPOZYWCZE    01\"\r\n";

// An opened correction ready for editing. The file and the chosen name must be in place before
// OtworzKorekteMM runs, which is why opening is the constructor's last step. A test that has to
// spoil something before the opening uses SrodowiskoMM directly.
struct Korekta : SrodowiskoMM {
    KorektaMM k;
    explicit Korekta(const QByteArray& mm = TrescMM) {
        folder.zapisz(PlikMM, mm);
        stan.dokument.NumerWybranegoDokumentu = QStringLiteral("mmfmw240300012.MMM");
        k = OtworzKorekteMM(stan, dialogi);
    }
    std::string bajty(const char* p) const { return folder.czytaj(p).toStdString(); }
    // Lines count from 1 here. The answer is queued first because the edit asks for it during the
    // call.
    void popraw(int wiersz, int kolumna, const QString& odpowiedz) {
        dialogi.wpisz(odpowiedz);
        PoprawPozycjeKorektyMM(stan, k, k.towary, wiersz, kolumna, dialogi);
    }
    // Looks the goods up by Nr because the pick wants a row index of the list, which is a
    // different number. An Nr that is not in the list fails the test instead of quietly picking
    // nothing.
    void kliknijTowar(const QString& nr, const QString& ilosc) {
        for (std::size_t i = 0; i < k.towary.size(); ++i)
            if (k.towary[i].rekord.Nr.tekst() == nr) {
                dialogi.wpisz(ilosc);
                PobierzTowarDoKorektyMM(stan, k, k.towary, static_cast<int>(i), L::Ilosc, false, dialogi);
                return;
            }
        ADD_FAILURE() << nr.toStdString();
    }
    // Takes line numbers from 1, so n = 1 reads index 0; n = 0 would wrap round to a huge index.
    const WierszPozycji& linia(int n) const { return k.mm.pozycje[static_cast<std::size_t>(n - 1)]; }
};
}  // namespace

TEST(KorektaMM, WczytanieLiczyKolumnyOdNowa) {
    Korekta s;
    ASSERT_TRUE(s.k.wczytanyCaly) << s.k.bladWczytania.toStdString();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdPrzesuniecieMM);
    EXPECT_EQ(s.k.tytul, "FIRMA MM dla magazynu  2.W Nowak Jan Kraków");
    EXPECT_EQ(s.k.mm.txtNumerKolejnyMM, "00012");
    EXPECT_EQ(s.k.mm.txtDataMM, "15-03-2024");
    EXPECT_EQ(s.k.LicznikWierszy, 3);
    struct {
        int linia;
        const char *netto, *brutto, *marza;
    } const oczekiwane[] = {{1, "20", "24,6", " 25"}, {2, "200", "246", " 25"}, {3, "50", "61,5", " 0"}};
    for (const auto& o : oczekiwane) {
        EXPECT_EQ(s.linia(o.linia)[P::WartNetto], o.netto) << o.linia;
        EXPECT_EQ(s.linia(o.linia)[P::WartBrutto], o.brutto) << o.linia;
        EXPECT_EQ(s.linia(o.linia)[P::Marza], o.marza) << o.linia;
    }
    // The totals add the three lines: 20 + 200 + 50 = 270 net and 24,6 + 246 + 61,5 = 332,1 gross.
    EXPECT_EQ(s.k.mm.lbNetto(), "270");
    EXPECT_EQ(s.k.mm.LbWartoscBrSprz(), "332,1");
    EXPECT_FALSE(s.k.zmianyCzekaja());
}

// A document that did not load whole must not be written back, or the part that was not read would
// vanish from the file. The load gives its reason in bladWczytania, and the save refuses on its
// own even when the caller goes on regardless.
TEST(KorektaMM, WczytanieNiepelneOdmawiaZapisu) {
    // Cutting 30 bytes ends the last line inside "HURTPOL", after HU, with its quote still open.
    // The name starting with two dots would lead out of the MM folder.
    struct {
        const char* opis;
        QByteArray mm;
        QString nazwa;
        bool bezTowarow;
    } const przypadki[] = {
        {"cut inside a line", TrescMM.left(TrescMM.size() - 30), "MMFMW240300012.mmm", false},
        {"no such file", TrescMM, "MMFMW240300013.mmm", false},
        {"not an MM name", TrescMM, "..\\x.mmm", false},
        {"no goods file", TrescMM, "MMFMW240300012.mmm", true},
    };
    for (const auto& p : przypadki) {
        SrodowiskoMM s;
        s.folder.zapisz(PlikMM, p.mm);
        // Removed before opening, because the correction needs the goods list as well: a complete
        // MM file alone does not make a complete load.
        if (p.bezTowarow) QFile::remove(s.folder.plik("FIRMA\\bazy\\Towary.dta").pelna());
        s.stan.dokument.NumerWybranegoDokumentu = p.nazwa;
        KorektaMM k = OtworzKorekteMM(s.stan, s.dialogi);
        EXPECT_FALSE(k.wczytanyCaly) << p.opis;
        EXPECT_FALSE(k.bladWczytania.isEmpty()) << p.opis;
        // Taken after the opening, so the comparison covers the save alone.
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(ZapiszKorekteMM(s.stan, k, s.dialogi)) << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano("MM nie może być zapisana")) << p.opis;
    }
}

// An edited cell pulls the linked cells along. The last field counts the goods changes waiting in
// zmiany: a new VAT rate leaves 0 there, yet zmianyCzekaja must be true because the document
// itself differs from its file.
TEST(KorektaMM, PoprawkiCen) {
    struct {
        const char* opis;
        int linia, kolumna;
        QString odpowiedz;
        std::vector<std::pair<int, QString>> komorki;
        std::size_t zmiany;
    } const przypadki[] = {
        // VAT 8 on 100 x 2: the gross price and value follow, the net value stays.
        {"VAT", 2, P::Vat, "8", {{P::Vat, "8"}, {P::CBrSprzed, "108"}, {P::WartBrutto, "216"}, {P::WartNetto, "200"}}, 0},
        // Gross price 123 at 23 on 1: net 100 and 100; the goods' last sale date waits.
        {"gross price", 3, P::CBrSprzed, "123", {{P::CenaNetto, "100"}, {P::WartNetto, "100"}, {P::WartBrutto, "123"}}, 1},
        {"gross value", 2, P::WartBrutto, "246", {{P::CBrSprzed, "123"}, {P::CenaNetto, "100"}}, 1},
        {"quantity", 2, P::Ilosc, "-2", {{P::Ilosc, "0"}, {P::WartNetto, "0"}, {P::WartBrutto, "0"}}, 1},
    };
    for (const auto& p : przypadki) {
        Korekta s;
        s.popraw(p.linia, p.kolumna, p.odpowiedz);
        for (const auto& [kol, tekst] : p.komorki) EXPECT_EQ(s.linia(p.linia)[kol], tekst) << p.opis << " col " << kol;
        EXPECT_EQ(s.k.zmiany.size(), p.zmiany) << p.opis;
        EXPECT_TRUE(s.k.zmianyCzekaja()) << p.opis;
    }
}

// Zero, an empty answer and Cancel all mean no edit, for the name as well as for the figures. Each
// of the twelve pairs gets a new Korekta, so nothing left by one can hide a fault in the next.
TEST(KorektaMM, ZeroPusteIAnulujNicNieZmieniaja) {
    for (const int kolumna : {P::Ilosc, P::CenaNetto, P::CBrSprzed, P::Nazwa}) {
        // A null pointer stands for Cancel. The casts give the three entries one type, without
        // which the braced list would not compile.
        for (const char* odp : {static_cast<const char*>("0"), static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
            Korekta s;
            const auto linie = s.k.mm.pozycje;
            if (odp) s.dialogi.wpisz(odp);
            else s.dialogi.anuluj();
            PoprawPozycjeKorektyMM(s.stan, s.k, s.k.towary, 2, kolumna, s.dialogi);
            EXPECT_EQ(s.k.mm.pozycje, linie) << kolumna << " " << (odp ? odp : "cancel");
            EXPECT_FALSE(s.k.zmianyCzekaja()) << kolumna;
        }
        // The goods pick as well.
        Korekta s;
        s.dialogi.wpisz("0");
        PobierzTowarDoKorektyMM(s.stan, s.k, s.k.towary, 0, L::Ilosc, false, s.dialogi);
        EXPECT_EQ(s.k.mm.pozycje.size(), 3u);
        EXPECT_FALSE(s.k.zmianyCzekaja());
    }
}

TEST(KorektaMM, OdmowyWartosciPrzyZeroweIlosciIDrugiegoUsuniecia) {
    Korekta s;
    s.popraw(2, P::Ilosc, "-2");
    s.dialogi.wyczysc();
    const auto linie = s.k.mm.pozycje;
    PoprawPozycjeKorektyMM(s.stan, s.k, s.k.towary, 2, P::WartBrutto, s.dialogi);  // no question asked
    EXPECT_EQ(s.k.mm.pozycje, linie);
    EXPECT_TRUE(s.dialogi.pokazano("Ilość pozycji wynosi 0"));

    PoprawPozycjeKorektyMM(s.stan, s.k, s.k.towary, 1, P::NrKol, s.dialogi);  // marks line 1
    UsunPozycjeKorektyMM(s.stan, s.k, s.k.towary, s.dialogi);
    ASSERT_EQ(s.k.mm.pozycje.size(), 2u);
    EXPECT_EQ(s.linia(1)[P::Nazwa], "KAWA");
    UsunPozycjeKorektyMM(s.stan, s.k, s.k.towary, s.dialogi);  // the line that moved up is not taken
    EXPECT_EQ(s.k.mm.pozycje.size(), 2u);
    EXPECT_TRUE(s.dialogi.pokazano("Kliknij najpierw pozycję"));
    ASSERT_EQ(s.k.zmiany.size(), 2u);
    // Entry 0 is the quantity edit of KAWA and entry 1 the removal. The quantity of a ruch counts
    // what leaves the goods, so -2 gives the 2 back.
    EXPECT_EQ(s.k.zmiany[1].ruch.ilosc, -2);  // SÓL comes back
    EXPECT_EQ(s.k.zmiany[1].ruch.nrTowaru, 11);
}

TEST(KorektaMM, TowarZwolnionyZachowujeStawkeIDate) {
    Korekta s;
    s.kliknijTowar("10", "1");
    ASSERT_EQ(s.k.mm.pozycje.size(), 4u);
    EXPECT_EQ(s.linia(4)[P::NrKol], "4");
    EXPECT_EQ(s.linia(4)[P::Vat], "zw");
    EXPECT_EQ(s.linia(4)[P::DataSprzed], "15-03-2024");
    EXPECT_EQ(s.k.LicznikWierszy, 4);
    ASSERT_EQ(s.k.zmiany.size(), 1u);
    EXPECT_EQ(s.k.zmiany[0].ruch.ilosc, 1);
}

TEST(KorektaMM, ZapisPlikuIBazyTowarowej) {
    Korekta s;
    // Kept from before the save, since the later check is for exact bytes: one record changed and
    // no reformatting elsewhere.
    const std::string przed = s.bajty("FIRMA\\bazy\\Towary.dta");
    s.popraw(2, P::Vat, "8");
    s.popraw(2, P::Ilosc, "-2");
    // The header date may move within its month; the lines keep their own 05-03-2024, as the
    // expected file shows.
    s.k.mm.txtDataMM = "20-03-2024";
    std::vector<int> kroki;
    ASSERT_TRUE(ZapiszKorekteMM(s.stan, s.k, s.dialogi, [&](int k) { kroki.push_back(k); }));
    EXPECT_TRUE(s.dialogi.pokazano("Dokument MM zapisany "));
    EXPECT_EQ(kroki, (std::vector<int>{0, 1, 2, 3}));  // the MM file and the goods file, each replaced once
    EXPECT_EQ(s.bajty(PlikMM),
              "\"00012\",\"W\",\"Nowak Jan\",\" 2\",\"Kraków\",\"20-03-2024\",,\r\n"
              "\"SÓL\",\"10\",\"2\",\"20\",\"23\",\"24,6\",\"kg\",\"8\",\" 25\",\"12,3\",\"01-02-2024\",\"1,05\",\"\",\"05-03-2024\",\"FV 2/2024\",\"X1\",\"KOPALNIA\",\"11\",\"SPOZYWCZE    01\"\r\n"
              "\"KAWA\",\"100\",\"0\",\"0\",\"8\",\"0\",\"szt\",\"80\",\"25\",\"108\",\"01-02-2024\",\"98,40\",\"\",\"05-03-2024\",\"FV 1/2024\",\"A12\",\"HURTPOL\",\"1\",\"SPOZYWCZE    01\"\r\n"
              "\"KAWA\",\"50\",\"1\",\"50\",\"23\",\"61,5\",\"szt\",\"0\",\" 0\",\"61,5\",\"01-02-2024\",\"98,40\",\"\",\"05-03-2024\",\"FV 1/2024\",\"A12\",\"HURTPOL\",\"1\",\"SPOZYWCZE    01\"\r\n");
    // The goods 2 of KAWA back; the other records keep their bytes.
    std::string towary = przed;
    const std::string kawa =
        "1,\"KAWA\",\"HURTPOL\",\"80,00\",\"23\",\"10,00\",\"123,00\",\"szt\",\"01-02-2024\",\"SPOZYWCZE    01\",\"98,40\",\"3,00\",\"\",\"\",";
    // The replacement below starts at position 0, so the KAWA record must stand there, or the
    // expected bytes would be spoilt. Its stock becomes 10,00 + 2 = 12,00 and it gains the sale
    // date 05-03-2024, not the header's 20-03-2024.
    ASSERT_EQ(towary.find(kawa), 0u);
    towary.replace(0, kawa.size(),
                   "1,\"KAWA\",\"HURTPOL\",\"80,00\",\"23\",\"12,00\",\"123,00\",\"szt\",\"01-02-2024\",\"SPOZYWCZE    01\",\"98,40\",\"3,00\",\"\",\"05-03-2024\",");
    EXPECT_EQ(s.bajty("FIRMA\\bazy\\Towary.dta"), towary);
    EXPECT_FALSE(s.k.zmianyCzekaja());
    EXPECT_TRUE(s.k.cmdDoPrzeniesienia);
    // The hand-over copies the file under its own name.
    ASSERT_TRUE(PrzekazKorekteMM(s.stan, s.k, s.dialogi));
    EXPECT_EQ(s.bajty("FIRMA\\Internet\\Przeniesienia\\DoWyslania\\mmfmw240300012.MMM"), s.bajty(PlikMM));
}

// A refused save leaves the files, the lines and the pending change as they were, so the user can
// remove the cause and save again. In the last case only the goods file is blocked, and the MM
// file must keep its old bytes too, or document and stock would disagree.
TEST(KorektaMM, OdmowyZapisuZostawiajaPlikiIZmiany) {
    struct {
        const char* opis;
        QString data;
        QString przeszkoda;   // a folder standing where a temporary file must go
        QString nowaNazwa;    // the goods record 11 renamed since
        QString komunikat;
    } const przypadki[] = {
        {"date of another month", "02-04-2024", "", "", "nie jest datą z miesiąca 03-24"},
        {"no date", "31-02-2024", "", "", "nie jest datą z miesiąca"},
        {"renamed goods", "15-03-2024", "", "SÓL MORSKA", "Pozycja 1. SÓL (nr 11) - ten numer ma teraz towar SÓL MORSKA"},
        {"the MM file", "15-03-2024", "FIRMA/MM/mmfmw240300012T.MMM/x", "", "Błąd 75 w lini 10"},
        {"the goods file", "15-03-2024", "FIRMA/bazy/Tymcz.dta/x", "", "Błąd 75 w lini 50"},
    };
    for (const auto& p : przypadki) {
        Korekta s;
        s.popraw(1, P::Ilosc, "1");
        s.k.mm.txtDataMM = p.data;
        // The rename happens on disk after the load. The save has to compare number and name with
        // the file as it stands now, because the stock change would otherwise reach a different
        // goods item.
        if (!p.nowaNazwa.isEmpty()) {
            QString t = s.folder.czytaj("FIRMA\\bazy\\Towary.dta");
            t.replace("11,\"SÓL\"", "11,\"" + p.nowaNazwa + "\"");
            s.folder.zapisz("FIRMA\\bazy\\Towary.dta", t);
        }
        if (!p.przeszkoda.isEmpty()) QDir().mkpath(s.folder.sciezka() + u'/' + p.przeszkoda);
        // Taken after the rename and the obstacle, so that these preparations are not mistaken for
        // writes of the save.
        const auto przed = s.folder.pliki();
        const auto linie = s.k.mm.pozycje;
        EXPECT_FALSE(ZapiszKorekteMM(s.stan, s.k, s.dialogi)) << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(p.komunikat)) << p.opis << " | " << s.dialogi.komunikaty().join("|").toStdString();
        EXPECT_FALSE(s.dialogi.pokazano("Dokument MM zapisany ")) << p.opis;
        EXPECT_EQ(s.k.mm.pozycje, linie) << p.opis;
        EXPECT_EQ(s.k.zmiany.size(), 1u) << p.opis;
        EXPECT_FALSE(s.k.cmdDoPrzeniesienia) << p.opis;
    }
}

// Goes through the answers to the question about unsaved changes: No drops them and closes, Cancel
// keeps the window open, Yes saves first and closes only when the save succeeds.
TEST(KorektaMM, ZamknieciePrzyZmianach) {
    {
        Korekta s;
        const std::string towary = s.bajty("FIRMA\\bazy\\Towary.dta");
        s.popraw(1, P::Ilosc, "1");
        s.dialogi.odpowiedz(Odpowiedz::Nie);
        EXPECT_TRUE(ZamknijKorekteMM(s.stan, s.k, s.dialogi));
        EXPECT_EQ(s.bajty("FIRMA\\bazy\\Towary.dta"), towary);
        // Closing does not write the figures worked out by the load either: the file still holds
        // 999 and x.
        EXPECT_EQ(s.bajty(PlikMM), TrescMM.toStdString());
        EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
    }
    {
        Korekta s;
        s.popraw(1, P::Ilosc, "1");
        s.dialogi.odpowiedz(Odpowiedz::Anuluj);
        EXPECT_FALSE(ZamknijKorekteMM(s.stan, s.k, s.dialogi));
        EXPECT_TRUE(s.k.zmianyCzekaja());
        EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdPrzesuniecieMM);
    }
    {
        Korekta s;
        s.popraw(1, P::Ilosc, "1");
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        EXPECT_TRUE(ZamknijKorekteMM(s.stan, s.k, s.dialogi));
        // The stock of 5 less the 1 added to the line leaves 4,00. The line itself goes from 2 to
        // 3, with net value 3 x 10 = 30.
        EXPECT_EQ(s.towary()[3].Ilosc.tekst(), "4,00");
        EXPECT_NE(s.bajty(PlikMM).find("\"SÓL\",\"10\",\"3\",\"30\""), std::string::npos) << s.dialogi.komunikaty().join("|").toStdString();
    }
    {
        // A refused save keeps the window open.
        Korekta s;
        s.popraw(1, P::Ilosc, "1");
        // January lies outside the document's month of March, so this save is refused.
        s.k.mm.txtDataMM = "01-01-2024";
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        EXPECT_FALSE(ZamknijKorekteMM(s.stan, s.k, s.dialogi));
        EXPECT_TRUE(s.k.zmianyCzekaja());
    }
}

// Two goods changes that treat the date of last sale differently: the removal returns 5 + 2 = 7,00
// of SÓL and leaves its date empty, while the price edit stamps KAWA and leaves its stock at
// 10,00.
TEST(KorektaMM, UsunieciePrzywracaTowarBezDatySprzedazy) {
    Korekta s;
    PoprawPozycjeKorektyMM(s.stan, s.k, s.k.towary, 1, P::NrKol, s.dialogi);
    UsunPozycjeKorektyMM(s.stan, s.k, s.k.towary, s.dialogi);
    s.popraw(2, P::CBrSprzed, "123");  // KAWA's date of last sale is stamped
    ASSERT_TRUE(ZapiszKorekteMM(s.stan, s.k, s.dialogi));
    const auto t = s.towary();
    EXPECT_EQ(t[3].Ilosc.tekst(), "7,00");
    EXPECT_EQ(t[3].DataOstatniejSprzedazy.tekst(), "");
    EXPECT_EQ(t[0].Ilosc.tekst(), "10,00");
    EXPECT_EQ(t[0].DataOstatniejSprzedazy.tekst(), "05-03-2024");
    EXPECT_EQ(s.bajty(PlikMM).find("\"SÓL\""), std::string::npos);
}
