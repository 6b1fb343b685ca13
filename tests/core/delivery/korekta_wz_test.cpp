/*
 * Checks the window that corrects a saved WZ note, from opening it to saving, reversing and
 * closing, against real files in the fixture's folder. The path is the same in most tests: files
 * are prepared, OtworzKorekteWz loads a KorektaWz, scripted answers go into dialogi, an operation
 * changes the window, and ZapiszKorekteWz writes the note, goods, takings, receipt queue and
 * debts. Edits wait in the KorektaWz until that save, so tests compare folder snapshots before it
 * and parse the files after it. Answers have to be queued before the call that asks for them. A
 * refused or failed operation must leave the files as they were.
 */
#include "core/common/app_state.h"
#include "core/common/slownie.h"
#include "core/records/dlug.h"
#include "core/formats/plik_danych.h"
#include "core/documents/plik_wz.h"
#include "core/records/pozycja_utargu.h"
#include "core/records/towar.h"
#include "core/delivery/korekta_wz.h"
#include "core/delivery/zapis_korekty_wz.h"
#include "support/korekta_wz_testowa.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

namespace {
namespace K = KolumnaPozycji;
namespace L = KolumnaListyWz;

// The readers parse the files on each call, so a test sees what is on disk at that moment and not
// what the window holds. Take the result again after a save; an earlier one does not follow the
// file.
struct Korekta : SrodowiskoKorektyWz {
    std::vector<Dlug> dlugi() const { return CzytajDlugi(CzytajPlik(folder.plik("FIRMA\\dlug\\Dlugi.dta"))).rekordy; }
    PlikWz wz(const QString& nazwa = QStringLiteral("Wz250300012.dat")) const {
        return CzytajWz(folder.plik("FIRMA\\WZ\\" + nazwa)).faktura;
    }
    std::vector<PozycjaUtargu> utarg() const { return CzytajUtarg(folder.plik("FIRMA\\utarg\\UD14-03-2025.dta")); }
    QString kolejka() const { return czytaj("paragon\\PW250300012.FAK"); }
    // A quantity edit of line `wiersz` by `ilosc`.
    void dodaj(KorektaWz& k, int wiersz, const QString& ilosc) {
        // The answer is queued first because the edit asks for it while it runs. It is a change
        // and not the new quantity: "-2" on a line of 5 leaves 3. ASSERT_TRUE leaves just this
        // helper on failure, so the calling test goes on.
        dialogi.wpisz(ilosc);
        ASSERT_TRUE(PoprawPozycjeKorektyWz(stan, k, wiersz, K::Ilosc, dialogi).zmieniono);
    }
};

// Gives a copy of the first goods with that Nr. The tests use -> on the result without a check, so
// they must ask for a Nr that is in the list.
std::optional<Towar> TowarNr(const std::vector<Towar>& t, const QString& nr) {
    for (const Towar& x : t)
        if (x.Nr.tekst() == nr) return x;
    return std::nullopt;
}
}  // namespace

// One row is one state of the files at opening. The label and the receipt button are decided
// separately: a missing receipt gives the same label to VAT payers 1 and 7, yet the button is
// hidden for 1 and shown for 7.
TEST(OtworzKorekteWz, SprawdzeniaOtwarcia) {
    struct Przypadek {
        const char* opis;
        std::function<void(Korekta&)> przygotuj;
        std::function<void(const KorektaWz&)> sprawdz;
    };
    const Przypadek przypadki[] = {
        {"an invoiced note names the invoice and no receipt",
         [](Korekta& s) {
             // Both conditions hold here, lines marked "WF" and a receipt record with a line. The
             // invoice text must win over the receipt text, and the button stays although the
             // receipt record alone would hide it.
             s.zapiszWz(NaglowekWzTestowej(), LinieWzTestowej("WF"));
             s.folder.zapisz("FIRMA\\paragon\\PF250300012.RWP", "\"1\",\"KAWA\"\n");
         },
         [](const KorektaWz& k) {
             EXPECT_EQ(k.Label26, " Faktura do tej WZ nr= 00012 była już zapisana !!");
             EXPECT_TRUE(k.cmdDrukujParagonzWZ);
         }},
        {"a receipt record with a line hides the button",
         [](Korekta& s) { s.folder.zapisz("FIRMA\\paragon\\PF250300012.RWP", "\"1\",\"KAWA\"\n"); },
         [](const KorektaWz& k) {
             EXPECT_EQ(k.Label26, " Paragon do tej WZ nr= 00012 był już wydrukowany !!");
             EXPECT_FALSE(k.cmdDrukujParagonzWZ);
         }},
        {"an empty receipt record shows nothing",
         [](Korekta& s) { s.folder.zapisz("FIRMA\\paragon\\PF250300012.RWP", ""); },
         [](const KorektaWz& k) {
             // An empty record differs from a missing one: the missing file gives the "Brak
             // wykonanego Paragonu" text, the empty file gives no text, and both leave the button
             // on.
             EXPECT_EQ(k.Label26, "");
             EXPECT_TRUE(k.cmdDrukujParagonzWZ);
         }},
        {"no receipt record", [](Korekta&) {},
         [](const KorektaWz& k) {
             EXPECT_EQ(k.Label26, " Brak wykonanego Paragonu do tej WZ nr= 00012 !!");
             EXPECT_TRUE(k.cmdDrukujParagonzWZ);
             EXPECT_TRUE(k.wz.Option2);
             EXPECT_FALSE(k.wz.Option1);
         }},
        {"VAT payer 1: Tak and no button", [](Korekta& s) { s.zapiszWz(NaglowekWzTestowej("1"), LinieWzTestowej()); },
         [](const KorektaWz& k) {
             EXPECT_TRUE(k.wz.Option1);
             EXPECT_FALSE(k.cmdDrukujParagonzWZ);
             EXPECT_EQ(k.Label26, " Brak wykonanego Paragonu do tej WZ nr= 00012 !!");
         }},
        {"VAT payer 7: Tak with the button", [](Korekta& s) { s.zapiszWz(NaglowekWzTestowej("7"), LinieWzTestowej()); },
         [](const KorektaWz& k) {
             EXPECT_TRUE(k.wz.Option1);
             EXPECT_TRUE(k.cmdDrukujParagonzWZ);
         }},
        {"a payment form of 16 characters loads whole",
         [](Korekta& s) { s.zapiszWz(NaglowekWzTestowej("2", "Wpłata częsciowa"), LinieWzTestowej()); },
         [](const KorektaWz& k) {
             // A saved note keeps the payment form and the due date in one item, where "Przelew 14
             // dni" is followed by two blanks and so takes 16 characters. A form of exactly 16
             // fills that width, so neither its last letter nor the first digit of the date may be
             // lost.
             EXPECT_EQ(k.wz.CmbSposobPlatnosci, "Wpłata częsciowa");
             EXPECT_EQ(k.wz.txtTerminPlatnosci, "28-03-2025");
         }},
        {"a note without lines", [](Korekta& s) { s.zapiszWz(NaglowekWzTestowej(), {}); },
         [](const KorektaWz& k) {
             // With no lines the VAT label still shows a zero amount, while the net and gross
             // labels stay empty.
             EXPECT_EQ(k.lbVAT(), "0,00");
             EXPECT_EQ(k.lbNetto(), "");
             EXPECT_EQ(k.LbWartoscBrSprz(), "");
         }},
        {"the head, the lines, the totals and the words", [](Korekta&) {},
         [](const KorektaWz& k) {
             EXPECT_EQ(k.wz.txtNumerKolejnyFakturySprzedazy, "00012");
             EXPECT_EQ(k.wz.txtDataSprzedazy, "14-03-2025");
             EXPECT_EQ(k.wz.CmbSposobPlatnosci, "Przelew 14 dni");
             EXPECT_EQ(k.wz.nrRekorduKlienta, 2);
             EXPECT_EQ(k.wz.LbMagazyn, "M");
             ASSERT_EQ(k.wz.pozycje.size(), 3u);
             EXPECT_EQ(k.wz.pozycje[1][K::NrKol], "2");
             EXPECT_EQ(k.wz.pozycje[1][K::WartNetto], "12,50");
             EXPECT_EQ(k.wz.pozycje[1][K::WartBrutto], "13,50");
             EXPECT_EQ(k.wz.pozycje[0][K::Marza], "25");
             EXPECT_EQ(k.wz.pozycje[1][K::Marza], "0");
             // Net is 50 + 12,50 + 3 = 65,50 and gross is 61,50 + 13,50 + 3,15 = 78,15. The VAT
             // label is their difference, 12,65.
             EXPECT_EQ(k.lbNetto(), "65,50");
             EXPECT_EQ(k.LbWartoscBrSprz(), "78,15");
             EXPECT_EQ(k.lbVAT(), "12,65");
             EXPECT_EQ(k.Label20, KwotaSlownie(QStringLiteral("78,15"), QStringLiteral("PLN")));
             // The check above calls the same KwotaSlownie as the expected value, so a change in
             // that function would pass it. The fixed length catches such a change.
             EXPECT_EQ(k.Label20.size(), 94);
             ASSERT_EQ(k.towary.size(), 5u);
             EXPECT_EQ(KomorkaListyWz(k.towary[2], L::NrKol), "3");  // the position, not the Nr 12
             EXPECT_EQ(k.grupy, QStringList({"SPOZYWCZE    01", "Ogolna"}));
             EXPECT_EQ(k.LicznikWierszy, 3);
         }},
    };
    for (const auto& p : przypadki) {
        // A new Korekta for the case keeps the files prepared for one row from reaching the next.
        Korekta s;
        p.przygotuj(s);
        const KorektaWz k = s.otworzKorekte();
        EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdWydanieWZ) << p.opis;
        p.sprawdz(k);
    }
}

TEST(OtworzKorekteWz, NotyBrakUciecieIZlaNazwaZamykajaOkno) {
    // Four reasons to refuse: no such note, a name with another prefix, a name that carries a
    // folder part, and a file cut inside a quoted item. The third ends in the name of an existing
    // note, so it has to be refused for its path and not for a missing file.
    const std::function<void(Korekta&)> przypadki[] = {
        [](Korekta& s) { s.stan.dokument.PlikDokumentu = "Wz250300099.dat"; },
        [](Korekta& s) { s.stan.dokument.PlikDokumentu = "Fs250300012.dat"; },
        [](Korekta& s) { s.stan.dokument.PlikDokumentu = "..\\Wz250300012.dat"; },
        [](Korekta& s) { s.folder.zapisz("FIRMA\\WZ\\Wz250300012.dat", "2,\"NOWAK\",\"HURT"); },
    };
    for (const auto& p : przypadki) {
        Korekta s;
        p(s);
        // Taken after the preparation, so the comparison below covers just what the opening itself
        // does.
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(OtworzKorekteWz(s.stan, s.dialogi).has_value());
        EXPECT_FALSE(s.dialogi.komunikaty().isEmpty());
        EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
        EXPECT_EQ(s.folder.pliki(), przed);
    }
}

// Follows one change of quantity through both stages. First the window shows it and the folder is
// untouched, then a single save carries it into the note, the goods, the takings, the debts and,
// where the row says so, the receipt queue.
TEST(PoprawPozycjeKorektyWz, IloscCzekaNaZapis) {
    struct Przypadek {
        const char* opis;
        std::function<void(Korekta&)> przygotuj;
        bool kolejka;
    };
    const Przypadek przypadki[] = {
        {"a fiscal printer and no VAT payer queue the line", [](Korekta&) {}, true},
        {"a VAT payer gets no queue line", [](Korekta& s) { s.zapiszWz(NaglowekWzTestowej("1"), LinieWzTestowej()); }, false},
        {"port 4 is no fiscal printer", [](Korekta& s) { s.stan.wlasna.PortKasyFiskalnej = "4"; }, false},
    };
    for (const auto& p : przypadki) {
        Korekta s;
        p.przygotuj(s);
        KorektaWz k = s.otworzKorekte();
        const auto przed = s.folder.pliki();
        s.dialogi.wpisz("-2");
        const WynikOperacjiKorektyWz w = PoprawPozycjeKorektyWz(s.stan, k, 1, K::Ilosc, s.dialogi);
        EXPECT_FLOAT_EQ(w.zmiana.DodanaIlosc, -2) << p.opis;
        // The line had 5 at a net price of 10, so -2 leaves 3 and a net value of 30.
        EXPECT_EQ(k.wz.pozycje[0][K::Ilosc], "3") << p.opis;
        EXPECT_EQ(k.wz.pozycje[0][K::WartNetto], "30") << p.opis;
        // The goods taken off the note return to stock, 10 + 2 = 12. A cell the window has
        // recalculated shows "12", while the untouched neighbour keeps the file's "10,00"; the
        // save writes the new amount as "12,00".
        EXPECT_EQ(KomorkaListyWz(k.towary[0], L::Ilosc), "12") << p.opis;
        EXPECT_EQ(KomorkaListyWz(k.towary[1], L::Ilosc), "10,00") << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;  // nothing written before the save
        EXPECT_TRUE(k.zmianyCzekaja()) << p.opis;

        ASSERT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi)) << p.opis << s.dialogi.komunikaty().join("|").toStdString();
        EXPECT_TRUE(s.dialogi.pokazano("Wz zapisana ")) << p.opis;
        EXPECT_FALSE(k.zmianyCzekaja()) << p.opis;
        EXPECT_EQ(s.wz().pozycje[0].Ilosc.tekst(), "3") << p.opis;
        EXPECT_EQ(TowarNr(s.towary(), "1")->Ilosc.tekst(), "12,00") << p.opis;
        EXPECT_EQ(TowarNr(s.towary(), "2")->Ilosc.tekst(), "10,00") << p.opis;
        const auto u = s.utarg();
        // The fixture's day has two takings, and the edit adds a third at the end. It books the
        // change, -2, and not the quantity left on the line.
        ASSERT_EQ(u.size(), 3u) << p.opis;
        EXPECT_EQ(u[2].Ilosc.tekst(), "-2") << p.opis;
        EXPECT_EQ(u[2].StawkaVat.tekst(), "23") << p.opis;
        EXPECT_EQ(u[2].NrTowaru.tekst(), "1") << p.opis;
        EXPECT_EQ(u[2].Rabat.tekst(), "") << p.opis;
        if (p.kolejka) {
            const auto q = CzytajPozycjeUtargu(s.folder.czytajBajty("FIRMA\\paragon\\PW250300012.FAK"));
            ASSERT_EQ(q.size(), 1u) << p.opis;
            // Unlike the takings, the queue gets the line's new quantity, 3, because it holds what
            // the receipt should show. Its empty discount is a single blank, where the takings
            // have an empty text.
            EXPECT_EQ(q[0].Ilosc.tekst(), "3") << p.opis;
            EXPECT_EQ(q[0].Rabat.tekst(), " ") << p.opis;
        } else {
            EXPECT_FALSE(s.folder.plik("FIRMA\\paragon\\PW250300012.FAK").istniejePlik()) << p.opis;
        }
        EXPECT_FALSE(s.folder.plik("FIRMA\\paragon\\PF250300012.FAK").istniejePlik()) << p.opis;
        const auto d = s.dlugi();
        ASSERT_EQ(d.size(), 3u) << p.opis;
        EXPECT_EQ(d[0].KwotaDlugu.tekst(), "53.55") << p.opis;  // 36,9 + 13,5 + 3,15
        // The changed debt is written as a number with a decimal point, while the two other
        // records keep their text with a comma. Code reading the register has to accept both
        // forms.
        EXPECT_TRUE(d[0].KwotaDlugu.jestLiczba()) << p.opis;
        EXPECT_EQ(d[1].KwotaDlugu.tekst(), "500,00") << p.opis;  // the invoice's debt of that number stays
        EXPECT_EQ(d[2].KwotaDlugu.tekst(), "10,00") << p.opis;
    }
}

// A change in one column recalculates the others of that line. The expected figures rest on a line
// of 4 pieces at 10 net and 23 per cent, set up in the loop below.
TEST(PoprawPozycjeKorektyWz, CenyStawkiIWartosci) {
    struct Przypadek {
        const char* opis;
        int kolumna;
        QString odpowiedz;
        std::function<void(const KorektaWz&, const Korekta&)> sprawdz;
    };
    const Przypadek przypadki[] = {
        {"gross value 100 on 4 at 23", K::WartBrutto, "100",
         [](const KorektaWz& k, const Korekta&) {
             const auto& l = k.wz.pozycje[0];
             // The value is divided back into a price first: 100 / 4 = 25 gross, and 25 / 1,23 =
             // 20,325, rounded to 20,33. The net value then comes from the rounded price, 4 x
             // 20,33 = 81,32, and not from 100 / 1,23, which would give 81,30.
             EXPECT_EQ(l[K::CBrSprzed], "25");
             EXPECT_EQ(l[K::CenaNetto], "20,33");
             EXPECT_EQ(l[K::WartNetto], "81,32");
             EXPECT_EQ(l[K::WartBrutto], "100");
         }},
        {"a gross price giving 1 234,56 is shown and summed whole", K::CBrSprzed, "308,64",
         [](const KorektaWz& k, const Korekta&) {
             // 4 x 308,64 = 1234,56 is shown without a thousands separator. With the other two
             // lines, 13,50 and 3,15, the total is 1251,21, so the amount is not cut at the
             // thousands when it is summed.
             EXPECT_EQ(k.wz.pozycje[0][K::WartBrutto], "1234,56");
             EXPECT_DOUBLE_EQ(k.wz.brutto, 1234.56 + 13.5 + 3.15);
             EXPECT_EQ(k.LbWartoscBrSprz(), "1251,21");
         }},
        {"zw accepted", K::Vat, "zw",
         [](const KorektaWz& k, const Korekta& s) {
             EXPECT_EQ(k.wz.pozycje[0][K::Vat], "zw");
             // The net price of 10 is the fixed side when the rate changes. With "zw" no tax is
             // added, so the gross price falls from 12,30 to 10.
             EXPECT_EQ(k.wz.pozycje[0][K::CBrSprzed], "10");
             EXPECT_FALSE(s.dialogi.pokazano("Stawka"));
         }},
        {"7 refused", K::Vat, "7",
         [](const KorektaWz& k, const Korekta& s) {
             EXPECT_EQ(k.wz.pozycje[0][K::Vat], "23");
             EXPECT_FALSE(s.dialogi.komunikaty().isEmpty());
             // A refused rate must not count as a waiting change, or closing the window would ask
             // about saving nothing.
             EXPECT_FALSE(k.zmianyCzekaja());
         }},
    };
    for (const auto& p : przypadki) {
        Korekta s;
        QStringList linie = LinieWzTestowej();
        // Turns the first line into 4 pieces worth 40,00, which makes the divisions in the table
        // come out as written. The replacement depends on the exact text of the fixture's line; if
        // that text changes, nothing is replaced and the quantity stays 5.
        linie[0].replace("\"10\",\"5\",\"50,00\"", "\"10\",\"4\",\"40,00\"");
        s.zapiszWz(NaglowekWzTestowej(), linie);
        KorektaWz k = s.otworzKorekte();
        const auto przed = s.folder.pliki();
        s.dialogi.wpisz(p.odpowiedz);
        // The result is not checked here, because the row with the refused rate changes nothing.
        PoprawPozycjeKorektyWz(s.stan, k, 1, p.kolumna, s.dialogi);
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        p.sprawdz(k, s);
    }
}

// A price edit has to reach the takings entry this window booked, and no other sale of the same
// goods on that day.
TEST(PoprawPozycjeKorektyWz, NoweCenyTylkoWUtarguTegoOkna) {
    // The entry may still be waiting in the window or may already be in the file from an earlier
    // save. The outcome must be the same, so the window has to know its own entries after a save
    // too.
    for (bool zapisPomiedzy : {false, true}) {
        Korekta s;
        KorektaWz k = s.otworzKorekte();
        s.dodaj(k, 1, "1");
        if (zapisPomiedzy) {
            ASSERT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi));
        }
        s.dialogi.wpisz("15");
        ASSERT_TRUE(PoprawPozycjeKorektyWz(s.stan, k, 1, K::CBrSprzed, s.dialogi).zmieniono);
        ASSERT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi)) << s.dialogi.komunikaty().join("|").toStdString();
        const auto u = s.utarg();
        // Still three entries: the price edit rewrites the one booked for the added piece and does
        // not append another.
        ASSERT_EQ(u.size(), 3u) << zapisPomiedzy;
        EXPECT_EQ(u[1].CenaBrutto.tekst(), "12,3") << zapisPomiedzy;  // another sale of goods 1
        EXPECT_EQ(u[2].CenaBrutto.tekst(), "15") << zapisPomiedzy;
        // 15 / 1,23 = 12,195, rounded to 12,2 and written without a trailing zero.
        EXPECT_EQ(u[2].CenaNetto.tekst(), "12,2") << zapisPomiedzy;
        EXPECT_EQ(u[2].Ilosc.tekst(), "1") << zapisPomiedzy;
        // The queue holds the quantity edit and the gross price edit.
        EXPECT_EQ(CzytajPozycjeUtargu(s.folder.czytajBajty("FIRMA\\paragon\\PW250300012.FAK")).size(), 2u) << zapisPomiedzy;
    }
}

// A note paid in cash leaves the debts alone, even though the fixture's register has a debt that
// the same edit would change on a note paid by transfer.
TEST(ZapiszKorekteWz, GotowkaBezDlugu) {
    Korekta s;
    s.zapiszWz(NaglowekWzTestowej("2", "Gotówka"), LinieWzTestowej());
    KorektaWz k = s.otworzKorekte();
    const QByteArray dlugi = s.folder.czytajBajty("FIRMA\\dlug\\Dlugi.dta");
    s.dodaj(k, 1, "-2");
    ASSERT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi));
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\dlug\\Dlugi.dta"), dlugi);
}

TEST(ZapiszKorekteWz, RejestrDlugowJakZapisCalosci) {
    // The register in odd forms: the note's debt takes the new amount and the register reads back as the
    // writer writes every record anew; a register cut inside a record is refused and left as it was.
    const QByteArray wzor = Korekta().folder.czytajBajty("FIRMA\\dlug\\Dlugi.dta");
    QByteArray lf = wzor, cr = wzor, rozdzielony = wzor, zOdstepem = wzor;
    lf.replace("\r\n", "\n");
    cr.replace("\r\n", "\r");
    // The searched text with its comma is 12 characters, so + 11 lands on the comma itself, which
    // becomes a line end. In the next variant + 10 is the place right after the closing quote of
    // "KOWALSKI", where two blanks go in.
    rozdzielony.replace(rozdzielony.indexOf("\"HURTOWNIA\",") + 11, 1, "\r\n");
    zOdstepem.replace(zOdstepem.indexOf("\"KOWALSKI\"") + 10, 0, "  ");
    struct Przypadek {
        const char* opis;
        QByteArray przed;
        bool urwany;
    };
    const Przypadek przypadki[] = {
        {"as the writer writes it", wzor, false},
        {"LF line ends", lf, false},
        {"CR line ends", cr, false},
        {"an end-of-file mark", wzor + '\x1a', false},
        {"empty lines at the end", wzor + "\r\n\r\n", false},
        {"the last record without its line end", wzor.chopped(2), false},
        {"a line end in place of a comma", rozdzielony, false},
        {"blanks after an item", zOdstepem, false},
        {"cut inside the last record", wzor.chopped(40), true},
    };
    for (const auto& p : przypadki) {
        Korekta s;
        s.folder.zapiszBajty("FIRMA\\dlug\\Dlugi.dta", p.przed);
        KorektaWz k = s.otworzKorekte();
        s.dodaj(k, 1, "-2");
        if (p.urwany) {
            // A register that cannot be read whole must stop the save. Writing back just the
            // records that were read would lose the one that was cut.
            EXPECT_FALSE(ZapiszKorekteWz(s.stan, k, s.dialogi)) << p.opis;
            EXPECT_EQ(s.folder.czytajBajty("FIRMA\\dlug\\Dlugi.dta"), p.przed) << p.opis;
            continue;
        }
        ASSERT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi)) << p.opis << s.dialogi.komunikaty().join("|").toStdString();
        // The expected file is built from the odd bytes themselves: read, one amount changed,
        // written again. The save therefore brings the whole register to the writer's form and
        // does not patch the old text.
        std::vector<Dlug> d = CzytajDlugi(p.przed).rekordy;
        ASSERT_EQ(d.size(), 3u) << p.opis;
        d[0].KwotaDlugu = Item::Liczba(53.55);
        EXPECT_EQ(s.folder.czytajBajty("FIRMA\\dlug\\Dlugi.dta"), ZapiszDlugi(d)) << p.opis;
    }
}

TEST(PobierzTowarDoKorektyWz, DodanieZRabatemIStawkaZw) {
    Korekta s;
    KorektaWz k = s.otworzKorekte();
    k.wz.txtRabaTS = "10";
    s.dialogi.wpisz("2");
    // The goods row counts from 0, unlike the note line given to PoprawPozycjeKorektyWz, which
    // counts from 1. Row 0 is goods 1 here.
    ASSERT_TRUE(PobierzTowarDoKorektyWz(s.stan, k, 0, L::Ilosc, false, s.dialogi).zmieniono);
    // The reference holds until the next addition, which may move the vector's elements. The
    // checks after the second take call back() again for that reason.
    const WierszPozycji& l = k.wz.pozycje.back();
    EXPECT_EQ(l[K::NrKol], "4");
    // The discount of 10 per cent goes on the net price first: 10 becomes 9, then 9 x 1,23 =
    // 11,07. Two pieces give 18 net and 22,14 gross.
    EXPECT_EQ(l[K::CenaNetto], "9");
    EXPECT_EQ(l[K::CBrSprzed], "11,07");
    EXPECT_EQ(l[K::WartNetto], "18");
    EXPECT_EQ(l[K::WartBrutto], "22,14");
    EXPECT_EQ(l[K::NrTowaru], "1");
    EXPECT_EQ(KomorkaListyWz(k.towary[0], L::Ilosc), "8");
    EXPECT_EQ(s.stan.pozycje.LicznikPozycji, 0);
    // The discount belongs to the window and not to one line, so it is cleared before the next
    // take.
    k.wz.txtRabaTS.clear();
    s.dialogi.wpisz("1");
    PobierzTowarDoKorektyWz(s.stan, k, 3, 5, true, s.dialogi);  // Enter on goods 20, whatever the column
    EXPECT_EQ(k.wz.pozycje.back()[K::Vat], "zw");
    EXPECT_EQ(k.wz.pozycje.back()[K::NrKol], "5");
    ASSERT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi));
    EXPECT_EQ(TowarNr(s.towary(), "1")->Ilosc.tekst(), "8,00");
    EXPECT_EQ(TowarNr(s.towary(), "20")->Ilosc.tekst(), "6,00");
    EXPECT_EQ(s.wz().pozycje.back().StawkaVat.tekst(), "zw");
    EXPECT_EQ(s.utarg().size(), 2u);  // an addition books no takings
}

TEST(UsunPozycjeKorektyWz, OddajeIloscTylkoSwojemuTowarowi) {
    Korekta s;
    const auto przedT = s.towary();
    KorektaWz k = s.otworzKorekte();
    // No line clicked in this window: another window's row is not taken.
    s.stan.pozycje.WierszPozycji = 2;
    EXPECT_FALSE(UsunPozycjeKorektyWz(s.stan, k, s.dialogi).zmieniono);
    PoprawPozycjeKorektyWz(s.stan, k, 2, K::NrKol, s.dialogi);
    ASSERT_TRUE(UsunPozycjeKorektyWz(s.stan, k, s.dialogi).zmieniono);
    ASSERT_EQ(k.wz.pozycje.size(), 2u);
    // The lines left keep their numbers, so there is a gap after 1. Code that looks for a line
    // must not take NrKol for its place in the vector.
    EXPECT_EQ(k.wz.pozycje[0][K::NrKol], "1");
    EXPECT_EQ(k.wz.pozycje[1][K::NrKol], "3");
    // The 2,5 of the removed line return to the 10 in stock, in the window first and in the file
    // after the save.
    EXPECT_EQ(KomorkaListyWz(k.towary[1], L::Ilosc), "12,5");
    EXPECT_FALSE(UsunPozycjeKorektyWz(s.stan, k, s.dialogi).zmieniono);  // a second press removes nothing
    ASSERT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi));
    const auto t = s.towary();
    EXPECT_EQ(TowarNr(t, "2")->Ilosc.tekst(), "12,50");
    for (const char* nr : {"1", "12", "20", "21"}) EXPECT_EQ(TowarNr(t, nr)->Ilosc.tekst(), TowarNr(przedT, nr)->Ilosc.tekst()) << nr;
    EXPECT_EQ(s.wz().pozycje.size(), 2u);
}

TEST(ZamknijKorekteWz, PytanieOZmiany) {
    {
        Korekta s;
        KorektaWz k = s.otworzKorekte();
        const auto przed = s.folder.pliki();
        EXPECT_TRUE(ZamknijKorekteWz(s.stan, k, s.dialogi));  // nothing waits: no question
        EXPECT_TRUE(s.dialogi.komunikaty().isEmpty());
        s.dodaj(k, 1, "-2");
        // The minus note is refused while changes wait, since it would otherwise reverse
        // quantities that are not yet in the file.
        EXPECT_TRUE(WykonajWzMinusowa(s.stan, k, s.dialogi) == false);
        EXPECT_TRUE(s.dialogi.pokazano("zapisz je najpierw"));
        // The three answers differ: Anuluj keeps the window open, Nie closes it and drops the
        // changes, and Tak, tried below, saves before closing.
        s.dialogi.odpowiedz(Odpowiedz::Anuluj);
        EXPECT_FALSE(ZamknijKorekteWz(s.stan, k, s.dialogi));
        s.dialogi.odpowiedz(Odpowiedz::Nie);
        EXPECT_TRUE(ZamknijKorekteWz(s.stan, k, s.dialogi));
        EXPECT_EQ(s.folder.pliki(), przed);
    }
    Korekta s;
    KorektaWz k = s.otworzKorekte();
    s.dodaj(k, 1, "-2");
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(ZamknijKorekteWz(s.stan, k, s.dialogi));
    EXPECT_EQ(TowarNr(s.towary(), "1")->Ilosc.tekst(), "12,00");
    // Agreeing to close does not reset the open document by itself in this sequence; this separate
    // call, made once the window has gone, brings the mode back to sdBrak.
    ZamknietoKorekteWz(s.stan);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}

// Stops the save at one step after another. Whatever was written before the failing step has to be
// undone, the changes must go on waiting, and the last message must be the one of that step.
TEST(ZapiszKorekteWz, BladKazdegoKrokuZostawiaWszystkiePliki) {
    struct Przypadek {
        const char* opis;
        QString przeszkoda;  // a folder standing where the step's temporary file must go
        QString komunikat;
    };
    const Przypadek przypadki[] = {
        {"the note", "FIRMA/WZ/Wz250300012T.dat/x", "Błąd 75 w lini 1 "},
        {"the goods file", "FIRMA/bazy/Tymcz.dta/x", "Błąd 75 w lini 50 "},
        {"the takings", "FIRMA/utarg/UD14-03-2025T.dta/x", "Błąd 75 w lini 72 "},
        {"the receipt queue", "FIRMA/paragon/PW250300012T.FAK/x", "Błąd 75 w lini 6 "},
        {"the debts register", "FIRMA/dlug/DlugiT.dta/x", "Błąd 75 w lini 222 "},
    };
    for (const auto& p : przypadki) {
        Korekta s;
        KorektaWz k = s.otworzKorekte();
        s.dodaj(k, 1, "-2");
        // The last part of the path, x, makes the blocking folder non-empty, so a plain removal of
        // an empty folder cannot clear the way for the temporary file.
        QDir().mkpath(s.folder.sciezka() + u'/' + p.przeszkoda);
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(ZapiszKorekteWz(s.stan, k, s.dialogi)) << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        EXPECT_TRUE(k.zmianyCzekaja()) << p.opis;
        ASSERT_FALSE(s.dialogi.zapis().empty()) << p.opis;
        EXPECT_TRUE(s.dialogi.zapis().back().tekst.startsWith(p.komunikat)) << p.opis << s.dialogi.zapis().back().tekst.toStdString();
        EXPECT_FALSE(s.dialogi.pokazano("Wz zapisana ")) << p.opis;
        // Once the obstacle is gone the waiting changes save whole.
        QDir(s.folder.sciezka() + u'/' + p.przeszkoda).removeRecursively();
        // removeRecursively took away just the inner x. Cutting the two characters "/x" gives the
        // blocking folder, which is now empty and can be removed.
        QDir().rmdir(s.folder.sciezka() + u'/' + QString(p.przeszkoda).chopped(2));
        EXPECT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi)) << p.opis << s.dialogi.komunikaty().join("|").toStdString();
        // The retry must book the change once. Stock of 12,00 and three takings show that the
        // failed attempt left nothing behind to be counted twice.
        EXPECT_EQ(TowarNr(s.towary(), "1")->Ilosc.tekst(), "12,00") << p.opis;
        EXPECT_EQ(s.utarg().size(), 3u) << p.opis;
    }
    // The same promise for a lock in place of a blocked path. The braces below end the lock's
    // life.
    Korekta s;
    KorektaWz k = s.otworzKorekte();
    s.dodaj(k, 1, "-2");
    const auto przed = s.folder.pliki();
    {
        BlokadaZapisu inna(s.folder.plik("FIRMA\\bazy\\Towary.dta"));  // another workstation holds it
        EXPECT_FALSE(ZapiszKorekteWz(s.stan, k, s.dialogi));
    }
    EXPECT_EQ(s.folder.pliki(), przed);
    EXPECT_TRUE(k.zmianyCzekaja());
    EXPECT_FALSE(s.dialogi.pokazano("Wz zapisana "));
}

TEST(ZapiszKorekteWz, ZnacznikNazwaIApostrofy) {
    {  // "WF" kept, and written after a conversion made since the opening
        Korekta s;
        s.zapiszWz(NaglowekWzTestowej(), LinieWzTestowej("WF"));
        KorektaWz k = s.otworzKorekte();
        ASSERT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi));
        for (const auto& l : s.wz().pozycje) EXPECT_EQ(l.ZnacznikPozycji.tekst(), "WF");
    }
    {
        Korekta s;
        KorektaWz k = s.otworzKorekte();
        QStringList wf = LinieWzTestowej("WF");
        for (QString& l : wf) l.replace("\"WZ\"", "\"WF\"");
        // The note is rewritten under the open window, which loaded its lines before the
        // conversion. The mark in the saved file can therefore come just from reading the note
        // again at the save.
        s.zapiszWz(NaglowekWzTestowej(), wf);
        ASSERT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi));
        for (const auto& l : s.wz().pozycje) EXPECT_EQ(l.ZnacznikPozycji.tekst(), "WF");
    }
    {  // a note invoiced as 00041 shows that number; its save stays in the note's own file
        Korekta s;
        QString naglowek = NaglowekWzTestowej();
        naglowek.replace("\"00012\"", "\"00041\"");
        s.zapiszWz(naglowek, LinieWzTestowej("WF"));
        KorektaWz k = s.otworzKorekte();
        ASSERT_EQ(k.wz.txtNumerKolejnyFakturySprzedazy.trimmed(), "00041");
        // Compares names without contents, because the save may rewrite the note's bytes but must
        // not create a file.
        const auto nazwy = [&] {
            QStringList n;
            for (const auto& [nazwa, bajty] : s.folder.pliki()) n << nazwa;
            return n;
        };
        const QStringList przed = nazwy();
        const QByteArray numeracja = s.folder.czytajBajty("FIRMA\\Parametry\\NumW25.dat");
        ASSERT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi));
        EXPECT_EQ(nazwy(), przed);  // no note under the invoice's number
        EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Parametry\\NumW25.dat"), numeracja);
        EXPECT_EQ(k.plik, "Wz250300012.dat");
        for (const auto& l : s.wz().pozycje) EXPECT_EQ(l.ZnacznikPozycji.tekst(), "WF");
    }
    {  // a month whose note of that number exists
        Korekta s;
        s.zapiszWz(NaglowekWzTestowej(), {}, "Wz250200012.dat");
        KorektaWz k = s.otworzKorekte();
        // The target name is built from the year, the month and five digits of the number, so a
        // February date turns Wz250300012 into Wz250200012. That note exists, and it must be
        // refused and not overwritten.
        k.wz.txtDataSprzedazy = "14-02-2025";
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(ZapiszKorekteWz(s.stan, k, s.dialogi));
        EXPECT_EQ(s.folder.pliki(), przed);
        EXPECT_TRUE(s.dialogi.pokazano("już jest zapisana"));
    }
    {  // a free name is written, the opened file stays and the month's counter holds the number
        Korekta s;
        KorektaWz k = s.otworzKorekte();
        const QByteArray otwarty = s.folder.czytajBajty("FIRMA\\WZ\\Wz250300012.dat");
        k.wz.txtDataSprzedazy = "14-02-2025";
        // Items stand in double quotes in the file, so a quote inside a text would end the item
        // early. The save writes two apostrophes in its place, as the checks below expect.
        k.wz.txtUlica = "Pod \"Lipą\"";
        k.wz.txtOdbiorca = "\"X\"";
        k.wz.pozycje[0][K::Nazwa] = "KAWA \"MOCNA\"";
        ASSERT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi)) << s.dialogi.komunikaty().join("|").toStdString();
        EXPECT_EQ(s.folder.czytajBajty("FIRMA\\WZ\\Wz250300012.dat"), otwarty);
        const PlikWz w = s.wz("Wz250200012.dat");
        EXPECT_EQ(w.naglowek.Ulica.tekst(), "Pod ''Lipą''");
        EXPECT_EQ(w.naglowek.BlokOdbiorcy.tekst(), "''X''");
        EXPECT_EQ(w.pozycje[0].Nazwa.tekst(), "KAWA ''MOCNA''");
        EXPECT_EQ(w.naglowek.PlatnoscITermin.tekst(), "Przelew 14 dni  28-03-2025");
        EXPECT_TRUE(s.czytaj("Parametry\\NumW25.dat").contains("2,1,12,\"m\""));
        // The window moves on to the file it has just written. Without this the next save would
        // find that name taken and refuse it as a duplicate.
        EXPECT_EQ(k.plik, "Wz250200012.dat");
        EXPECT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi));  // the window goes on with the file it wrote
    }
    // Numbers that cannot make a five-digit name: empty, zero, one of six digits and one with a
    // letter. They are refused before a file is touched.
    for (const char* numer : {"", "0", "100000", "12a"}) {
        Korekta s;
        KorektaWz k = s.otworzKorekte();
        k.wz.txtNumerKolejnyFakturySprzedazy = numer;
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(ZapiszKorekteWz(s.stan, k, s.dialogi)) << numer;
        EXPECT_EQ(s.folder.pliki(), przed) << numer;
    }
}

TEST(WykonajWzMinusowa, OddajeTowaryINumerujeWMiesiacuPracy) {
    Korekta s;
    // The March row is marked "c" and has no number yet, so the minus note goes on from February's
    // last number: 7 gives 8. January's 20 does not count, although it is higher. The row becomes
    // 3,8,8 after the save.
    s.folder.zapisz("FIRMA\\Parametry\\NumW25.dat",
                    "1,1,20,\"m\"\n2,1,7,\"m\"\n3,0,0,\"c\"\n4,0,0,\"m\"\n5,0,0,\"m\"\n6,0,0,\"m\"\n7,0,0,\"m\"\n"
                    "8,0,0,\"m\"\n9,0,0,\"m\"\n10,0,0,\"m\"\n11,0,0,\"m\"\n12,0,0,\"m\"\n");
    // Puts 12,50 of goods 2 in stock, so that the 2,5 coming back has to be added as a fraction:
    // 12,50 + 2,5 = 15,00.
    s.folder.zapisz("FIRMA\\bazy\\Towary.dta", s.czytaj("bazy\\Towary.dta").replace("\"8\",\"10,00\",\"5,40\"", "\"8\",\"12,50\",\"5,40\""));
    KorektaWz k = s.otworzKorekte();
    const QByteArray otwarty = s.folder.czytajBajty("FIRMA\\WZ\\Wz250300012.dat");
    s.dialogi.odpowiedz(Odpowiedz::Anuluj);
    EXPECT_FALSE(WykonajWzMinusowa(s.stan, k, s.dialogi));
    s.dialogi.odpowiedz(Odpowiedz::OK);
    int kroki = 0;  // the steps of the one save: the table, the note, the goods file once, and the journal's end
    ASSERT_TRUE(WykonajWzMinusowa(s.stan, k, s.dialogi, [&](int krok) { kroki = std::max(kroki, krok); }))
        << s.dialogi.komunikaty().join("|").toStdString();
    EXPECT_EQ(kroki, 4);
    EXPECT_TRUE(s.dialogi.pokazano(" Wz skorygowana  ! - Wydrukuj"));
    EXPECT_EQ(k.plik, "Wz250300008.dat");
    EXPECT_EQ(k.wz.txtNumerKolejnyFakturySprzedazy, "8");
    // After the reversal the window shows the minus note, so saving and reversing are both
    // switched off. The checks at the end of the test show that the operations themselves refuse
    // as well.
    EXPECT_FALSE(k.CmdZapiszFakture);
    EXPECT_FALSE(k.CmdKorektaRachunku);
    EXPECT_TRUE(s.czytaj("Parametry\\NumW25.dat").contains("3,8,8,\"c\""));
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\WZ\\Wz250300012.dat"), otwarty);
    const PlikWz m = s.wz("Wz250300008.dat");
    ASSERT_EQ(m.pozycje.size(), 3u);
    // The lines are copied with their quantities and values negated, 2,5 to -2,5 and 50 to -50.
    // The payment, the part payment and the warehouse items of the head are left empty, while the
    // sale date is kept.
    EXPECT_EQ(m.pozycje[1].Ilosc.tekst(), "-2,5");
    EXPECT_EQ(m.pozycje[0].BlokWaluty.tekst(), "-50");
    EXPECT_EQ(m.pozycje[0].ZnacznikPozycji.tekst(), "WZ");
    EXPECT_TRUE(m.naglowek.PlatnoscITermin.jestPusty());
    EXPECT_TRUE(m.naglowek.WplataCzesciowa.jestPusty());
    EXPECT_TRUE(m.naglowek.MagazynFaktury.jestPusty());
    EXPECT_EQ(m.naglowek.DataSprzedazy.tekst(), "14-03-2025");
    const auto t = s.towary();
    EXPECT_EQ(TowarNr(t, "2")->Ilosc.tekst(), "15,00");  // 12,50 and 2,5 back
    EXPECT_EQ(TowarNr(t, "1")->Ilosc.tekst(), "15,00");
    EXPECT_EQ(TowarNr(t, "21")->Ilosc.tekst(), "4,00");
    EXPECT_EQ(k.LbWartoscBrSprz(), "-78,15");
    // The minus note is neither saved nor changed nor reversed again from this window.
    EXPECT_FALSE(ZapiszKorekteWz(s.stan, k, s.dialogi));
    s.dialogi.wpisz("1");
    EXPECT_FALSE(PoprawPozycjeKorektyWz(s.stan, k, 1, K::Ilosc, s.dialogi).zmieniono);
    EXPECT_FALSE(k.zmianyCzekaja());
}

TEST(WykonajWzMinusowa, BladZapisuZostawiaWszystko) {
    // Blocks the number table, the note and the goods file in turn. The second name has 13, the
    // number that follows the fixture's note 12.
    for (const char* przeszkoda : {"FIRMA/Parametry/NumWT25.dat/x", "FIRMA/WZ/Wz250300013T.dat/x", "FIRMA/bazy/Tymcz.dta/x"}) {
        Korekta s;
        KorektaWz k = s.otworzKorekte();
        QDir().mkpath(s.folder.sciezka() + u'/' + przeszkoda);
        const auto przed = s.folder.pliki();
        const QString numerPrzed = k.wz.txtNumerKolejnyFakturySprzedazy;
        EXPECT_FALSE(WykonajWzMinusowa(s.stan, k, s.dialogi)) << przeszkoda;
        EXPECT_EQ(s.folder.pliki(), przed) << przeszkoda;
        // The window must be restored along with the files: the old number, the save button and
        // the positive quantities. Otherwise a second try would start from a half-made minus note.
        EXPECT_EQ(k.wz.txtNumerKolejnyFakturySprzedazy, numerPrzed) << przeszkoda;
        EXPECT_TRUE(k.CmdZapiszFakture) << przeszkoda;
        EXPECT_EQ(k.wz.pozycje[0][K::Ilosc], "5") << przeszkoda;
    }
}

TEST(DniMiedzyDatamiWz, DokladnaLiczbaDni) {
    struct Przypadek {
        const char* od;
        const char* doDnia;
        std::optional<int> dni;
    };
    // The rows cross a leap February, a year's end and two whole years, where 2024 gives 366 days
    // and 2025 gives 365, 731 together. The result is signed, and an empty or impossible date
    // gives no value instead of 0.
    const Przypadek przypadki[] = {
        {"10-03-2024", "24-03-2024", 14}, {"24-03-2024", "10-03-2024", -14}, {"20-12-2023", "10-01-2024", 21},
        {"01-01-2024", "01-01-2026", 731}, {"", "10-01-2024", std::nullopt},  {"31-02-2024", "10-01-2024", std::nullopt},
    };
    for (const auto& p : przypadki) EXPECT_EQ(DniMiedzyDatamiWz(p.od, p.doDnia), p.dni) << p.od << " " << p.doDnia;
    Korekta s;
    KorektaWz k = s.otworzKorekte();
    TerminZKalendarzaKorektyWz(k, QDate(2025, 3, 28), s.dialogi);
    EXPECT_EQ(k.wz.lbIloscDni, "14");
    // Without a sale date the days cannot be counted, so their field is emptied and a message is
    // shown, but the chosen due date is still entered.
    k.wz.txtDataSprzedazy.clear();
    TerminZKalendarzaKorektyWz(k, QDate(2025, 3, 28), s.dialogi);
    EXPECT_TRUE(s.dialogi.pokazano("Brak ustalonej daty! "));
    EXPECT_EQ(k.wz.lbIloscDni, "");
    EXPECT_EQ(k.wz.txtTerminPlatnosci, "28-03-2025");
}

TEST(PrzekazZadatekKorektyWz, ZadatekTejWz) {
    Korekta s;
    // The mode and the row start from values other than the expected 2 and 0, so the checks prove
    // that the call sets them.
    s.stan.zadatek.TrybZadatku = 0;
    s.stan.klient.WybranyWiersz = 7;
    KorektaWz k = s.otworzKorekte();
    k.wz.txtNazwisko = "FIRMA \"A\"";
    PrzekazZadatekKorektyWz(s.stan, k);
    EXPECT_EQ(s.stan.zadatek.NumerDokumentuPowiazanego, "Wz250300012.dat");
    EXPECT_EQ(s.stan.zadatek.TrybZadatku, 2);
    EXPECT_EQ(s.stan.klient.WybranyWiersz, 0);
    EXPECT_EQ(s.stan.klient.NazwiskoKlienta, "FIRMA ''A''");
    EXPECT_EQ(s.stan.zadatek.DataZadatku, "14-03-2025");
}

TEST(SzukajTowaruKorektyWz, SzukanieIGrupa) {
    Korekta s;
    KorektaWz k = s.otworzKorekte();
    EXPECT_TRUE(SzukajTowaruKorektyWz(k, s.dialogi).empty());
    EXPECT_TRUE(s.dialogi.pokazano(" Nie wybrałeś słowa do wyszukania !?"));
    k.txtSzukaj = "ka";
    // The word is put in capitals and matched anywhere in the name. The results are rows of the
    // list counted from 0, not goods numbers.
    EXPECT_EQ(SzukajTowaruKorektyWz(k, s.dialogi), std::vector<int>({0, 4}));  // KAWA, MĄKA
    EXPECT_EQ(k.txtSzukaj, "KA");

    // A waiting stock move shows on the rows a group listing reads anew from the file.
    s.dodaj(k, 1, "-2");
    const auto przed = s.folder.pliki();
    k.CmbTylkoGrupa = "SPOZYWCZE    01";
    TylkoGrupaKorektyWz(s.stan, k, s.dialogi);
    ASSERT_EQ(k.towary.size(), 3u);
    EXPECT_EQ(KomorkaListyWz(k.towary[2], L::NrKol), "21");  // the goods number, not the position
    // The file still has 10 for goods 1, as nothing was saved. The listing has to add the waiting
    // 2 to what it reads, or the window would show stock that ignores its own edits.
    EXPECT_EQ(KomorkaListyWz(k.towary[0], L::Ilosc), "12");
    EXPECT_EQ(s.stan.siatka.ZnacznikKlawisza, 5);
    EXPECT_EQ(s.folder.pliki(), przed);
    k.CmbTylkoGrupa = "OGOLNA";
    TylkoGrupaKorektyWz(s.stan, k, s.dialogi);
    EXPECT_EQ(k.towary.size(), 5u);
    k.CmbTylkoGrupa = "OGÓLNA";  // the general group in any spelling
    TylkoGrupaKorektyWz(s.stan, k, s.dialogi);
    EXPECT_EQ(k.towary.size(), 5u);
    k.CmbTylkoGrupa = "CHEMIA";
    TylkoGrupaKorektyWz(s.stan, k, s.dialogi);
    // A group without goods empties the list. It must not fall back to the full list, as the
    // general group does.
    EXPECT_TRUE(k.towary.empty());
    // A take from the listed rows finds its goods by the Nr the row shows.
    k.CmbTylkoGrupa = "SPOZYWCZE    01";
    TylkoGrupaKorektyWz(s.stan, k, s.dialogi);
    // The group listing leaves 5 in this shared field, so it is put back to 0 before the take.
    s.stan.siatka.ZnacznikKlawisza = 0;
    s.dialogi.wpisz("1");
    // Row 2 of the group is goods 21, while row 2 of the full list is goods 12. Taking by position
    // in the full list would move the wrong stock.
    ASSERT_TRUE(PobierzTowarDoKorektyWz(s.stan, k, 2, L::Ilosc, false, s.dialogi).zmieniono);
    EXPECT_EQ(k.wz.pozycje.back()[K::NrTowaru], "21");
    ASSERT_TRUE(ZapiszKorekteWz(s.stan, k, s.dialogi));
    // The save carries both changes: one piece of goods 21 taken, 3 - 1 = 2,00, and the earlier
    // return to goods 1, which has to survive the listings made in between.
    EXPECT_EQ(TowarNr(s.towary(), "21")->Ilosc.tekst(), "2,00");
    EXPECT_EQ(TowarNr(s.towary(), "1")->Ilosc.tekst(), "12,00");
}
