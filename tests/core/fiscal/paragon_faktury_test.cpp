/*
 * Tests printing a fiscal receipt for a sales invoice and bringing a printed receipt back for
 * another printing. A queue file ending in ".FAK" holds the lines waiting to be printed; after all
 * frames have been sent it is renamed to ".RAH", and restoring reverses that rename. The Faktura
 * fixture supplies a saved invoice, the editor state and a recording serial line, so the tests can
 * compare the frames sent, the queue files left behind, the dialogs and the editor's buttons. A
 * failure or refusal must leave a waiting queue under its old name.
 */
#include "core/fiscal/paragon_faktury.h"
#include "core/documents/plik_faktury.h"
#include "core/records/pozycja_utargu.h"
#include "core/sales/edytor_faktury.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

// The count comes first in this constructor and the character second, so this is a single ESC byte
// and not 27 of something.
const QByteArray kEsc(1, 27);
const QByteArray kCr(1, 13);
// Each printer command is wrapped between ESC P and ESC backslash; the tests compare whole frames,
// delimiters included.
QByteArray Ramka(const QByteArray& tresc) { return kEsc + 'P' + tresc + kEsc + '\\'; }

// The full transmission expected for kKolejka, in order: two opening frames, one frame per goods
// line and a closing one. Names are padded to 40 characters, here 5 letters and 35 spaces. Chleb
// is 2 × 3.5 = 7 and Mleko 2.99, which gives the 9.99 in the first and last frames. Amounts go out
// with a decimal point and without trailing zeros, though the queue has commas.
const std::vector<QByteArray> kChlebIMleko = {
    Ramka("2$d9.99"), Ramka("2$h81"),
    Ramka("1$lChleb" + QByteArray(35, ' ') + kCr + QByteArray(11, ' ') + "2 szt" + kCr + "B/3.5/7/DB"),
    Ramka("2$lMleko" + QByteArray(35, ' ') + kCr + QByteArray(11, ' ') + "1 szt" + kCr + "C/2.99/2.99/C5"),
    Ramka("1;0$e01S" + kCr + "0/9.99/FC")};

// A queue line as the invoice save writes it, decimal commas.
QString Linia(int nr, const QString& nazwa, const QString& vat, const QString& ilosc, const QString& brutto) {
    // The number fills %1 first, then one call fills the remaining four together, so a percent
    // sign in a name would not be taken for a placeholder.
    return QStringLiteral("\"%1\",\"%2\",\"1,00\",\"%3\",\"%4\",\"%5\",\"2,00\",\"01-03-2024\",\"FZ 1\",\"HURT\","
                          "\"Ogolna       00\",\"\",\"szt\",\"00012/03\",\"3,00\"\n")
        .arg(nr)
        .arg(nazwa, vat, ilosc, brutto);
}
const QString kKolejka = Linia(1, QStringLiteral("Chleb"), QStringLiteral("8"), QStringLiteral("2,00"), QStringLiteral("3,50")) +
                         Linia(2, QStringLiteral("Mleko"), QStringLiteral("5"), QStringLiteral("1,00"), QStringLiteral("2,99"));

// The purchase gross price 2,46 and the code "KAT" plus the line number have values that differ
// from the other fields, so a rebuilt queue can be checked for where it took them from.
PozycjaFaktury PozycjaF(int nr, const QString& nazwa, const QString& vat, const QString& ilosc, const QString& brutto) {
    PozycjaFaktury p;
    p.Nazwa = Item::Tekst(nazwa);
    p.CenaNetto = Item::Tekst(QStringLiteral("1,00"));
    p.Ilosc = Item::Tekst(ilosc);
    p.StawkaVat = Item::Tekst(vat);
    p.JednostkaMiary = Item::Tekst(QStringLiteral("szt"));
    p.CenaNettoZakupu = Item::Tekst(QStringLiteral("2,00"));
    p.CenaBrutto = Item::Tekst(brutto);
    p.DataZakupu = Item::Tekst(QStringLiteral("01-03-2024"));
    p.CenaBruttoZakupu = Item::Tekst(QStringLiteral("2,46"));
    p.NrFakturyZakupu = Item::Tekst(QStringLiteral("FZ 1"));
    p.KodTowaru = Item::Tekst(QStringLiteral("KAT") + QString::number(nr));
    p.Dostawca = Item::Tekst(QStringLiteral("HURT"));
    p.NrTowaru = Item::Liczba(nr);
    p.Grupa = Item::Tekst(QStringLiteral("Ogolna       00"));
    return p;
}

// The firm F with a fiscal printer on port 1 and the invoice 12 of 05-03-2024 open in the editor.
struct Faktura : SrodowiskoTestowe {
    // The port is a parameter because it decides whether a receipt may be printed at all; with "1"
    // the printing tests go through, with "4" it is refused.
    explicit Faktura(const QString& port = QStringLiteral("1"))
        : SrodowiskoTestowe({.firma = QStringLiteral("F"), .dataListy = QStringLiteral("05-03-2024")}) {
        stan.wlasna.PortKasyFiskalnej = port;
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        PlikFaktury f;
        f.naglowek.NrRekorduKlienta = Item::Liczba(3);
        f.naglowek.NumerFaktury = Item::Tekst(QStringLiteral("00012"));
        f.naglowek.DataSprzedazy = Item::Tekst(QStringLiteral("05-03-2024"));
        // Four lines with four different VAT rates: 8, 5, 0 and the exempt "zw". The queue
        // kKolejka covers just the first two, so the number of frames shows whether a receipt came
        // from the queue or from the invoice.
        f.pozycje = {PozycjaF(1, QStringLiteral("Chleb"), QStringLiteral("8"), QStringLiteral("2,00"), QStringLiteral("3,50")),
                     PozycjaF(2, QStringLiteral("Mleko"), QStringLiteral("5"), QStringLiteral("1,00"), QStringLiteral("2,99")),
                     PozycjaF(3, QStringLiteral("Jaja"), QStringLiteral("0"), QStringLiteral("10,00"), QStringLiteral("0,80")),
                     PozycjaF(4, QStringLiteral("Sól"), QStringLiteral("zw"), QStringLiteral("1,00"), QStringLiteral("1,50"))};
        // The invoice file has the number padded to six digits after year and month, while the
        // queue names used below have five, as in PF240300012.
        e.plikFaktury = folder.zapiszBajty(QStringLiteral("F\\Rachunki\\Fs2403000012.dat"), ZapiszFakture(f));
        // Writing a placeholder file makes the paragon folder exist before any test needs a queue
        // in it.
        folder.zapisz(QStringLiteral("F\\paragon\\.keep"), QString());
        e.txtDataSprzedazy = QStringLiteral("05-03-2024");
        e.txtNumerKolejnyFakturySprzedazy = QStringLiteral("00012");
        e.Option2 = true;
    }
    bool jest(const char* nazwa) { return folder.plik(QStringLiteral("F\\paragon\\") + QString::fromLatin1(nazwa)).istniejePlik(); }
    std::vector<PozycjaUtargu> kolejka(const char* nazwa) {
        return CzytajPozycjeUtargu(folder.czytajBajty(QStringLiteral("F\\paragon\\") + QString::fromLatin1(nazwa)));
    }
    bool drukuj() { return DrukujParagonFaktury(e, stan, uslugi); }
    EdytorFaktury e;
};

}  // namespace

// With a queue waiting, the receipt is printed from it and not from the invoice, which has four
// lines. Afterwards the queue exists under the ".RAH" name alone, and both the print and restore
// buttons are off.
TEST(ParagonFaktury, ZKolejkiFakturyTeSameRamkiINowaNazwa) {
    Faktura f;
    f.folder.zapisz(QStringLiteral("F\\paragon\\PF240300012.FAK"), kKolejka);
    f.e.Label26 = QStringLiteral("Paragon do tego rachunku jest przygotowany !");
    ASSERT_TRUE(f.drukuj()) << f.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(f.linia.zapisy, kChlebIMleko);
    EXPECT_FALSE(f.jest("PF240300012.FAK"));
    EXPECT_EQ(f.kolejka("PF240300012.RAH").size(), 2u);
    EXPECT_FALSE(f.e.CmdDrukujParagon);
    EXPECT_FALSE(f.e.cmdPrzywrocParagon);
}

// A ".RAH" queue from an earlier printing makes the program ask before printing again. The new
// queue then gets the suffix "_1" so that the earlier record is not overwritten; when that name is
// taken too, nothing is sent.
TEST(ParagonFaktury, DodrukPoPytaniuIZajetaNazwa) {
    struct Przypadek {
        const char* opis;
        QString rah, rah1;              // printed queues already there (null: none)
        // Each case supplies one answer per line of the earlier printed queue: none for the empty
        // one, two for the one with Kawa and Cukier, where a single No is enough to stop the
        // printing.
        std::vector<Odpowiedz> odpowiedzi;
        bool wyslano;
        const char* nowa;               // the queue's new name, or nullptr when it keeps ".FAK"
        const char* komunikat;
    } przypadki[] = {
        {"added goods, Yes", Linia(9, "Kawa", "23", "1", "9,00"), QString(), {Odpowiedz::Tak}, true, "PF240300012_1.RAH", nullptr},
        {"No to the second question", Linia(8, "Kawa", "23", "1", "9,00") + Linia(9, "Cukier", "23", "1", "3,00"), QString(),
         {Odpowiedz::Tak, Odpowiedz::Nie}, false, nullptr, nullptr},
        {"an empty printed queue", QStringLiteral(""), QString(), {}, false, nullptr, "Paragon dla tej faktury byl utworzony wczesniej !! "},
        {"a second reprint", Linia(9, "Kawa", "23", "1", "9,00"), Linia(9, "Kawa", "23", "1", "9,00"), {Odpowiedz::Tak}, false,
         nullptr, "Paragon dla tej faktury byl utworzony wczesniej !! "},
    };
    for (const Przypadek& p : przypadki) {
        Faktura f;
        f.folder.zapisz(QStringLiteral("F\\paragon\\PF240300012.FAK"), kKolejka);
        // The test is for null and not for empty, because the third case needs an existing printed
        // queue with no lines in it.
        if (!p.rah.isNull()) f.folder.zapisz(QStringLiteral("F\\paragon\\PF240300012.RAH"), p.rah);
        if (!p.rah1.isNull()) f.folder.zapisz(QStringLiteral("F\\paragon\\PF240300012_1.RAH"), p.rah1);
        for (Odpowiedz o : p.odpowiedzi) f.dialogi.odpowiedz(o);
        EXPECT_EQ(f.drukuj(), p.wyslano) << p.opis;
        EXPECT_EQ(!f.linia.zapisy.empty(), p.wyslano) << p.opis;
        // Whenever nothing was sent, the waiting queue must still be there under its first name.
        EXPECT_EQ(f.jest("PF240300012.FAK"), p.nowa == nullptr) << p.opis;
        if (p.nowa) {
            // Two lines show that the renamed file is the new queue; the earlier printed one in
            // that case has one line.
            EXPECT_EQ(f.kolejka(p.nowa).size(), 2u) << p.opis;
        }
        if (p.komunikat) {
            EXPECT_TRUE(f.dialogi.pokazano(QString::fromLatin1(p.komunikat))) << p.opis;
        }
    }
}

// Without a queue file, printing offers to rebuild it from the saved invoice and, after OK, goes
// on to print in the same call.
TEST(ParagonFaktury, BrakujacaKolejkaOdbudowanaZFaktury) {
    Faktura f;
    f.dialogi.odpowiedz(Odpowiedz::OK);
    ASSERT_TRUE(f.drukuj()) << f.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(f.dialogi.zapis()[0].tytul, QStringLiteral("Paragon do faktury sprzedazy!"));
    // Two opening frames, four goods lines and one closing frame. The leading figure of the second
    // frame is now 4, matching the number of lines.
    ASSERT_EQ(f.linia.zapisy.size(), 7u);
    EXPECT_EQ(f.linia.zapisy[1], Ramka("4$h87"));
    // The 0 rate is sent as letter D and the exempt rate as G. Jaja gives 10 × 0.80 = 8, and Sól 1
    // × 1.50 = 1.5.
    EXPECT_TRUE(f.linia.zapisy[4].contains("D/0.8/8/"));
    EXPECT_TRUE(f.linia.zapisy[5].contains("G/1.5/1.5/"));
    const auto linie = f.kolejka("PF240300012.RAH");
    ASSERT_EQ(linie.size(), 4u);
    // The rebuilt lines have no discount, while the catalogue number comes from the goods code and
    // the original gross price from the purchase gross price of the invoice line.
    for (const PozycjaUtargu& l : linie) EXPECT_TRUE(l.Rabat.pusty());
    EXPECT_EQ(linie[0].NrKatalogowy.tekst(), QStringLiteral("KAT1"));
    EXPECT_EQ(linie[0].CenaBruttoPierwotna.tekst(), QStringLiteral("2,46"));
    // Rebuilding also selects the customer, using the record number 3 from the invoice header.
    EXPECT_EQ(f.stan.klient.WybranyWiersz, 3);
}

// Two ways for the rebuilding to fail: the user agrees but the invoice file breaks off inside a
// quoted field, or the file is good and the user cancels. Neither may leave a partial queue
// behind, since a later attempt would print from it.
TEST(ParagonFaktury, OdbudowaAnulowanaLubNieczytelnaNieZostawiaKolejki) {
    for (const bool czytelna : {false, true}) {
        Faktura f;
        if (!czytelna) f.folder.zapisz(QStringLiteral("F\\Rachunki\\Fs2403000012.dat"), QStringLiteral("3,\"Kowal"));
        f.dialogi.odpowiedz(czytelna ? Odpowiedz::Anuluj : Odpowiedz::OK);
        EXPECT_FALSE(f.drukuj()) << czytelna;
        EXPECT_FALSE(f.jest("PF240300012.FAK")) << czytelna;
        EXPECT_TRUE(f.linia.zapisy.empty()) << czytelna;
    }
}

TEST(ParagonFaktury, BezDrukarkiIBladPortu) {
    {
        // On this port the invoice is treated as one without a receipt: a message appears, the
        // line is never opened and the print button goes off, but the queue stays.
        Faktura f(QStringLiteral("4"));
        f.folder.zapisz(QStringLiteral("F\\paragon\\PF240300012.FAK"), kKolejka);
        EXPECT_FALSE(f.drukuj());
        EXPECT_EQ(f.dialogi.komunikaty(), QStringList{QStringLiteral("Faktura dla Vatowca - nie drukuje sie paragonu  !! ")});
        EXPECT_TRUE(f.linia.zdarzenia.isEmpty());
        EXPECT_TRUE(f.jest("PF240300012.FAK"));
        EXPECT_FALSE(f.e.CmdDrukujParagon);
    }
    // The port fails either on opening or on a write after the transmission has begun. Both give a
    // single message with the error number, and in both the queue keeps the ".FAK" name, since the
    // rename must wait until every frame has gone out.
    for (const bool wZapisie : {false, true}) {
        Faktura f;
        f.folder.zapisz(QStringLiteral("F\\paragon\\PF240300012.FAK"), kKolejka);
        if (wZapisie) f.linia.bladZapisuNr = 3;
        else f.linia.bladOtwarcia = 8002;
        EXPECT_FALSE(f.drukuj());
        ASSERT_EQ(f.dialogi.komunikaty().size(), 1);
        EXPECT_TRUE(f.dialogi.komunikaty()[0].startsWith(wZapisie ? QStringLiteral(" Bład nr 8010 w linii 8")
                                                                  : QStringLiteral(" Bład nr 8002 w linii 8")));
        EXPECT_TRUE(f.jest("PF240300012.FAK"));
        EXPECT_FALSE(f.jest("PF240300012.RAH"));
    }
}

// Restoring needs the label for a printed receipt, an existing ".RAH" file and no ".FAK" file in
// the way. The numbers "12" and "00012" lead to the same queue, because the number is padded to
// five digits for the file name.
TEST(ParagonFaktury, PrzywrocenieTymSamymImieniem) {
    struct Przypadek {
        const char* numer;
        const char* label;
        bool rah, fak;
        bool przywrocono;
    } przypadki[] = {
        {"12", "Paragon do tego rachunku jest już wydrukowany !", true, false, true},
        {"00012", "Paragon do tego rachunku jest już wydrukowany !", true, false, true},
        {"00012", "Paragon do tego rachunku jest przygotowany !", true, false, false},
        {"00012", "Paragon do tego rachunku jest już wydrukowany !", false, false, false},
        {"00012", "Paragon do tego rachunku jest już wydrukowany !", true, true, false},
    };
    for (const Przypadek& p : przypadki) {
        Faktura f;
        if (p.rah) f.folder.zapisz(QStringLiteral("F\\paragon\\PF240300012.RAH"), kKolejka);
        if (p.fak) f.folder.zapisz(QStringLiteral("F\\paragon\\PF240300012.FAK"), kKolejka);
        f.e.txtNumerKolejnyFakturySprzedazy = QString::fromLatin1(p.numer);
        f.e.Label26 = QString::fromUtf8(p.label);
        // Both buttons start as they would be after printing, so the check below shows that the
        // print button comes on after a successful restore and stays off otherwise.
        f.e.CmdDrukujParagon = false;
        f.e.cmdPrzywrocParagon = true;
        EXPECT_EQ(PrzywrocParagonFaktury(f.e, f.stan, f.dialogi), p.przywrocono) << p.numer << p.label;
        // The printed queue disappears just when it was restored; in the refused cases it must
        // survive, including the one where a waiting queue already holds the name.
        EXPECT_EQ(f.jest("PF240300012.RAH"), p.rah && !p.przywrocono) << p.numer;
        EXPECT_EQ(f.e.CmdDrukujParagon, p.przywrocono);
        if (p.przywrocono) {
            EXPECT_EQ(f.kolejka("PF240300012.FAK").size(), 2u);
            EXPECT_EQ(f.e.Label26, QStringLiteral("Paragon do tego rachunku jest przywrócony !- drukuj"));
        }
        // A label that is not the printed one does nothing, without a message.
        if (QString::fromUtf8(p.label) != TekstParagonWydrukowany()) {
            EXPECT_TRUE(f.dialogi.komunikaty().isEmpty());
        } else if (!p.przywrocono) {
            // A missing printed queue and an occupied ".FAK" name are both reported with a message
            // that starts the same way.
            EXPECT_TRUE(f.dialogi.komunikaty()[0].startsWith(QStringLiteral(" Brak w katalogu Paragon")));
        }
    }
}
