/*
 * Checks the deletion of a sales invoice from the listing. Each case writes goods files, a
 * numbering table and invoices into a fresh test folder, calls UsunFaktureZZestawienia with a year
 * and the text of the listing's first column, then reads the files back. A deletion puts the
 * quantities back into Towary.dta or Pozostale.dta, removes the invoice file and lowers the
 * month's counter if the number was the last. The later tests stop the save midway or damage an
 * input, to show that the files change together or not at all.
 */
#include "core/common/bledy.h"
#include "core/sales/zestawienie_rachunkow.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "support/faktury_testowe.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {

// A new object is made for every case, so stock and messages left by one case can't affect the
// next.
struct Usuwanie : SrodowiskoTestowe {
    Usuwanie() : SrodowiskoTestowe({.dataListy = "15-03-2024"}) {}
    QString towary() const { return folder.czytaj(QStringLiteral("FIRMA\\bazy\\Towary.dta")); }
    QString pozostale() const { return folder.czytaj(QStringLiteral("FIRMA\\bazy\\Pozostale.dta")); }
    // Each line of the table is one month, so line index 2 is March and 4 is May; the third field
    // is the last invoice number used.
    QString tabela() const { return folder.czytaj(QStringLiteral("FIRMA\\Parametry\\NumS24.dat")); }
    // An invoice's file name is built from year, month and number: 00002/03 of 2024 is
    // Fs240300002.dat.
    bool jest(const QString& plik) const { return folder.plik(QStringLiteral("FIRMA\\Rachunki\\") + plik).istniejePlik(); }
};

// With nr left out, the line names no goods record, and the return has to find one by name and
// purchase price.
PozycjaTestowa L(const QString& nazwa, const QString& ilosc, const QString& zakup, const QString& nr = {}) {
    PozycjaTestowa l;
    l.nazwa = nazwa;
    l.ilosc = ilosc;
    l.cenaZakupu = zakup;
    l.nrTowaru = nr;
    return l;
}

// The date decides the month the invoice is filed under, so it has to agree with the part after
// the slash in the number asked for: 05-03-2024 goes with /03.
NaglowekTestowy N(const QString& numer, const QString& data = QStringLiteral("05-03-2024")) {
    NaglowekTestowy h;
    h.numer = numer;
    h.data = data;
    return h;
}

// Lines count from 0, and an index past the end gives an empty text instead of failing. The split
// relies on the files being read back with CR LF endings, though the tests write them with a bare
// LF.
QString Linia(const QString& plik, int i) { return plik.split(QStringLiteral("\r\n")).value(i); }

}  // namespace

// Each line goes back to the record its goods number names, if the name agrees, and otherwise to
// the first record with the same name and purchase price. A line that fits no record is reported
// and skipped, and the deletion still succeeds.
TEST(UsunFakture, TowaryWracajaDoRekordowIPlikow) {
    struct Przypadek {
        const char* opis;
        QList<PozycjaTestowa> linie;
        QStringList towary;          // Towary.dta afterwards, by record
        QString pozostale;           // the record of Pozostale.dta afterwards
        QStringList zwroty;          // the lines named by "ZWROT TOWARU "
    };
    // Records 1 and 3 have the same name and price but stocks of 10,00 and 1,00, so the expected
    // texts show which of them received the return.
    const QString kawa1 = RekordTowaru(1, "KAWA", "8,00", "10,00"), herbata = RekordTowaru(2, "HERBATA", "5,00", "4,00"),
                  kawa3 = RekordTowaru(3, "KAWA", "8,00", "1,00");
    // A record text ends with a line feed, which Linia has already split off, so it is cut before
    // comparing.
    const auto Bez = [](const QString& r) { return r.chopped(1); };
    PozycjaTestowa zPozostalych = L("LAMPA", "1,00", "50,00", "1");
    // Either this value or the FP mark below is enough to send a line to Pozostale.dta.
    zPozostalych.pozycjaZakupu = QStringLiteral("PozSprzedaz");
    PozycjaTestowa zFp = L("LAMPA", "2,00", "50,00", "1");
    zFp.znacznik = QStringLiteral("FP");
    // The starting stock is zero, so the returned quantity itself is what the record shows
    // afterwards.
    const QString lampa = RekordTowaru(1, "LAMPA", "50,00", "0,00");
    // In the first case the second line has to add to the stock already raised by the first: 4,00
    // + 1,00 + 2,50 = 7,50, where starting again from the stored value would give 6,50. Goods
    // number 3 gives 1,00 + 2,00 = 3,00 in the third record, while number 2 belongs to HERBATA, so
    // that coffee falls back to record 1 and makes 12,00.
    const Przypadek przypadki[] = {
        {"two lines of one goods go to the same record",
         {L("HERBATA", "1,00", "5,00"), L("HERBATA", "2,50", "5,00")},
         {Bez(kawa1), Bez(RekordTowaru(2, "HERBATA", "5,00", "7,50")), Bez(kawa3)}, Bez(lampa), {}},
        {"two identical records: the first one",
         {L("KAWA", "2,00", "8,00")},
         {Bez(RekordTowaru(1, "KAWA", "8,00", "12,00")), Bez(herbata), Bez(kawa3)}, Bez(lampa), {}},
        {"the record the sale lowered, though an earlier one has the same name and price",
         {L("KAWA", "2,00", "8,00", "3")},
         {Bez(kawa1), Bez(herbata), Bez(RekordTowaru(3, "KAWA", "8,00", "3,00"))}, Bez(lampa), {}},
        {"a goods number of another name falls back to name and price",
         {L("KAWA", "2,00", "8,00", "2")},
         {Bez(RekordTowaru(1, "KAWA", "8,00", "12,00")), Bez(herbata), Bez(kawa3)}, Bez(lampa), {}},
        {"a renamed line is named and the others still go back",
         {L("KAWA ARABICA", "1,00", "8,00"), L("HERBATA", "1,00", "5,00")},
         {Bez(kawa1), Bez(RekordTowaru(2, "HERBATA", "5,00", "5,00")), Bez(kawa3)}, Bez(lampa), {"KAWA ARABICA"}},
        {"a line of the receipts' goods goes to Pozostale.dta",
         {zPozostalych}, {Bez(kawa1), Bez(herbata), Bez(kawa3)}, Bez(RekordTowaru(1, "LAMPA", "50,00", "1,00")), {}},
        {"an FP line too", {zFp}, {Bez(kawa1), Bez(herbata), Bez(kawa3)}, Bez(RekordTowaru(1, "LAMPA", "50,00", "2,00")), {}},
    };
    for (const auto& p : przypadki) {
        Usuwanie s;
        s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), kawa1 + herbata + kawa3);
        s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Pozostale.dta"), lampa);
        // The text gives month, a second field and the last number, and appears in the file as
        // 3,1,2.
        ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:2")});
        ZapiszFaktureTestowa(s.folder, N(QStringLiteral("00002")), p.linie);
        const WynikUsuniecia w = UsunFaktureZZestawienia(s.stan, QStringLiteral("2024"), QStringLiteral("00002/03"), s.dialogi);
        EXPECT_TRUE(w.usunieto) << p.opis;
        EXPECT_TRUE(w.przeladuj) << p.opis;
        EXPECT_FALSE(s.jest(QStringLiteral("Fs240300002.dat"))) << p.opis;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Linia(s.towary(), i), p.towary[i]) << p.opis << " record " << i + 1;
        EXPECT_EQ(Linia(s.pozostale(), 0), p.pozostale) << p.opis;
        QStringList zwroty;
        for (const auto& k : s.dialogi.zapis())
            if (k.tekst.startsWith(QStringLiteral("ZWROT TOWARU "))) zwroty << k.tekst.mid(13).section(QStringLiteral(" nie zr"), 0, 0);
        EXPECT_EQ(zwroty, p.zwroty) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral(" Usunięto rachunek - towary powróciły do Bazy !!"))) << p.opis;
    }
}

// The counter goes down only if the deleted number equals the month's last one: March 3 becomes 2,
// while deleting number 2 leaves 3. The month comes from the row, not from the listing date, so
// 00004/05 is removed and May's counter lowered although the state's date lies in March. A missing
// invoice still brings the reminder, with no date in its title.
TEST(UsunFakture, LicznikIKomunikaty) {
    struct Przypadek {
        const char* opis;
        QString rok;
        QString kolumna1;
        Odpowiedz potwierdzenie;
        bool usunieto;
        QString marzec, maj;      // the table's lines afterwards
        QStringList komunikaty;   // after the confirmation
        // Empty means that the title of the last message isn't checked.
        QString tytulPrzypomnienia;
    };
    const QString usunieto = QStringLiteral(" Usunięto rachunek - towary powróciły do Bazy !!");
    const QString licznik = QStringLiteral(" Ostatnia faktura - licznik faktur pomniejszony !!");
    const QString przypomnienie = QStringLiteral(" Usuń pozycje z faktury wpisane do utargu dnia ręcznie  !!");
    const Przypadek przypadki[] = {
        {"the last number lowers the counter", "2024", "00003/03", Odpowiedz::OK, true, "3,1,2,\"m\"", "5,4,4,\"m\"",
         {usunieto, licznik, przypomnienie}, "Usuń pozycje z utargu dn 05-03-2024"},
        {"a middle number leaves the table", "2024", "00002/03", Odpowiedz::OK, true, "3,1,3,\"m\"", "5,4,4,\"m\"",
         {usunieto, przypomnienie}, "Usuń pozycje z utargu dn 05-03-2024"},
        {"a whole-year row deletes its own month's file", "2024", "00004/05", Odpowiedz::OK, true, "3,1,3,\"m\"",
         "5,4,3,\"m\"", {usunieto, licznik, przypomnienie}, "Usuń pozycje z utargu dn 07-05-2024"},
        {"the \"Brak faktury\" row", "2024", "00006/03", Odpowiedz::OK, false, "3,1,3,\"m\"", "5,4,4,\"m\"",
         {" Nie znaleziono już tej faktury !", przypomnienie}, "Usuń pozycje z utargu dn "},
        {"Cancel", "2024", "00003/03", Odpowiedz::Anuluj, false, "3,1,3,\"m\"", "5,4,4,\"m\"", {}, ""},
        {"a year that is no year", "..\\2", "00003/03", Odpowiedz::OK, false, "3,1,3,\"m\"", "5,4,4,\"m\"",
         {"To nie jest numer faktury zestawienia: 00003/03 ..\\2"}, ""},
    };
    for (const auto& p : przypadki) {
        Usuwanie s;
        s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), RekordTowaru(1, "KAWA", "8,00", "10,00"));
        // March ends at 3 and May at 4, so a change made to the wrong month would show in one of
        // the two lines.
        ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:3"), QStringLiteral("5:4:4")});
        for (const char* n : {"00001", "00002", "00003"}) ZapiszFaktureTestowa(s.folder, N(n), {L("KAWA", "1,00", "8,00")});
        ZapiszFaktureTestowa(s.folder, N("00004", "07-05-2024"), {L("KAWA", "1,00", "8,00")});
        // The answer has to be set before the call, because the question is asked inside it.
        s.dialogi.odpowiedz(p.potwierdzenie);
        const WynikUsuniecia w = UsunFaktureZZestawienia(s.stan, p.rok, p.kolumna1, s.dialogi);
        EXPECT_EQ(w.usunieto, p.usunieto) << p.opis;
        EXPECT_EQ(Linia(s.tabela(), 2), p.marzec) << p.opis;
        EXPECT_EQ(Linia(s.tabela(), 4), p.maj) << p.opis;
        const auto& z = s.dialogi.zapis();
        // The checks below read the first message, so an empty list has to stop the test here.
        ASSERT_FALSE(z.empty()) << p.opis;
        // The question comes first in every case; even the unusable year is refused only after it
        // has been confirmed.
        EXPECT_EQ(z[0].tekst, QStringLiteral("Czy chcesz usunąć fakture nr ") + p.kolumna1) << p.opis;
        EXPECT_EQ(z[0].tytul, QStringLiteral("Usuwanie faktury sprzedaży !")) << p.opis;
        EXPECT_EQ(z[0].przyciski, Przyciski::OKAnuluj) << p.opis;
        // The confirmation is the first message and was checked above, so it is left out here.
        EXPECT_EQ(s.dialogi.komunikaty().mid(1), p.komunikaty) << p.opis;
        if (!p.tytulPrzypomnienia.isEmpty()) {
            EXPECT_EQ(z.back().tytul, p.tytulPrzypomnienia) << p.opis;
        }
        const int usuniete = p.usunieto ? 1 : 0;
        // One coffee returns to stock only with a real deletion: 10,00 + 1,00 = 11,00, otherwise
        // the record stays at 10,00.
        EXPECT_EQ(Linia(s.towary(), 0), RekordTowaru(1, "KAWA", "8,00", usuniete ? "11,00" : "10,00").chopped(1)) << p.opis;
    }
}

TEST(UsunFakture, ZapisCalyAlboZaden) {
    // Both goods files, the invoice and the counter are steps of one save with its journal: stopped before
    // the journal stands (step 0) every file is as it was; stopped at any later step, every file is new once
    // the save is finished at the next start.
    for (int przerwij = 0; przerwij <= 6; ++przerwij) {
        Usuwanie s;
        const QString towary = RekordTowaru(1, "KAWA", "8,00", "10,00");
        const QString pozostale = RekordTowaru(1, "LAMPA", "50,00", "0,00");
        s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), towary);
        s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Pozostale.dta"), pozostale);
        // The last number equals that of the invoice, so the counter table has to change too.
        ZapiszNumeracjeTestowa(s.folder, QStringLiteral("24"), {QStringLiteral("3:1:3")});
        PozycjaTestowa lampa = L("LAMPA", "1,00", "50,00");
        // With this mark the second line changes Pozostale.dta, so the save covers both goods
        // files as well as the invoice and the table.
        lampa.znacznik = QStringLiteral("FP");
        ZapiszFaktureTestowa(s.folder, N("00003"), {L("KAWA", "1,00", "8,00"), lampa});
        // The invoice and the table are kept as read back, with their line endings converted, so
        // they can be compared directly; the goods texts need their line feeds replaced first.
        const QString faktura = s.folder.czytaj(QStringLiteral("FIRMA\\Rachunki\\Fs240300003.dat"));
        const QString tabela = s.tabela();
        bool przerwano = false;
        const WynikUsuniecia w =
            UsunFaktureZZestawienia(s.stan, QStringLiteral("2024"), QStringLiteral("00003/03"), s.dialogi, [&](int krok) {
                // The callback is given each step's number and throws at the chosen one. The
                // deletion catches the error itself, reports it and returns a result with usunieto
                // false.
                if (krok != przerwij) return;
                przerwano = true;
                throw Blad(NumerBledu::DyskNieGotowy, QStringLiteral("dysk"));
            });
        // If the chosen step was never reached, nothing was thrown and the save ran to its end.
        // The loop therefore ends by itself when the number of steps is passed, up to the limit of
        // 6.
        if (!przerwano) break;  // past the last step
        EXPECT_FALSE(w.usunieto) << przerwij;
        EXPECT_FALSE(s.dialogi.pokazano(QStringLiteral("Usunięto rachunek"))) << przerwij;
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Faktury nie usunięto"))) << przerwij;
        // Before the journal exists there is nothing to finish, so the untouched files are
        // compared at once and the completion is not run.
        if (przerwij == 0) {
            EXPECT_EQ(s.folder.czytaj(QStringLiteral("FIRMA\\Rachunki\\Fs240300003.dat")), faktura);
            EXPECT_EQ(s.towary(), QString(towary).replace(u'\n', QStringLiteral("\r\n")));
            EXPECT_EQ(s.pozostale(), QString(pozostale).replace(u'\n', QStringLiteral("\r\n")));
            EXPECT_EQ(s.tabela(), tabela);
            continue;
        }
        // This has to run before the checks below, since until then some files may be new and
        // others old. It works from the company folder alone, without the result of the
        // interrupted call.
        DokonczZapisyWieluPlikow(KatalogFirmy(s.stan));
        EXPECT_FALSE(s.jest(QStringLiteral("Fs240300003.dat"))) << przerwij;
        EXPECT_EQ(Linia(s.towary(), 0), RekordTowaru(1, "KAWA", "8,00", "11,00").chopped(1)) << przerwij;
        EXPECT_EQ(Linia(s.pozostale(), 0), RekordTowaru(1, "LAMPA", "50,00", "1,00").chopped(1)) << przerwij;
        EXPECT_EQ(Linia(s.tabela(), 2), QStringLiteral("3,1,2,\"m\"")) << przerwij;
    }
}

// Each case damages one input and leaves the others usable. Everything has to be read and checked
// before the first write: with the bad table the goods file is good, so an early write would show
// as a raised stock.
TEST(UsunFakture, NieczytelnyPlikNieZmieniaNiczego) {
    struct Przypadek {
        const char* opis;
        QString towary;    // null: no goods file
        QString tabela;    // the table's text
    };
    // Twelve lines are built, one per month, with March's last number at 3 so that it fits the
    // invoice being deleted.
    const QString dobraTabela = [] {
        QString t;
        for (int m = 1; m <= 12; ++m) t += QString::number(m) + (m == 3 ? ",1,3,\"m\"\n" : ",0,0,\"m\"\n");
        return t;
    }();
    const Przypadek przypadki[] = {
        {"no goods file", QString(), dobraTabela},
        {"a goods file cut inside a record", QStringLiteral("1,\"KAWA\",\"HURT\",\"8,00\""), dobraTabela},
        {"a stock that is no number", RekordTowaru(1, "KAWA", "8,00", "dużo"), dobraTabela},
        {"a table that is not twelve months", RekordTowaru(1, "KAWA", "8,00", "10,00"), QStringLiteral("1,0,0,\n")},
    };
    for (const auto& p : przypadki) {
        Usuwanie s;
        if (!p.towary.isNull()) s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), p.towary);
        // The table is written as raw text, so a case can supply one that the numbering helper
        // would not produce.
        s.folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumS24.dat"), p.tabela);
        ZapiszFaktureTestowa(s.folder, N("00003"), {L("KAWA", "1,00", "8,00")});
        const WynikUsuniecia w = UsunFaktureZZestawienia(s.stan, QStringLiteral("2024"), QStringLiteral("00003/03"), s.dialogi);
        EXPECT_FALSE(w.usunieto) << p.opis;
        EXPECT_TRUE(s.jest(QStringLiteral("Fs240300003.dat"))) << p.opis;
        // For the case without a goods file both sides are empty; Qt treats a null and an empty
        // string as equal here, so this also shows that no file with content was made.
        EXPECT_EQ(s.towary(), QString(p.towary).replace(u'\n', QStringLiteral("\r\n"))) << p.opis;
        EXPECT_EQ(s.tabela(), QString(p.tabela).replace(u'\n', QStringLiteral("\r\n"))) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Faktury nie usunięto"))) << p.opis;
    }
}

// A missing numbering table is not an error, unlike a malformed one: the invoice is deleted, no
// table is created and nothing is said about the counter.
TEST(UsunFakture, BrakTabeliNieZatrzymujeUsuniecia) {
    Usuwanie s;
    s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), RekordTowaru(1, "KAWA", "8,00", "10,00"));
    ZapiszFaktureTestowa(s.folder, N("00003"), {L("KAWA", "1,00", "8,00")});
    EXPECT_TRUE(UsunFaktureZZestawienia(s.stan, QStringLiteral("2024"), QStringLiteral("00003/03"), s.dialogi).usunieto);
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\Parametry\\NumS24.dat")).istniejePlik());
    EXPECT_FALSE(s.dialogi.pokazano(QStringLiteral("licznik")));
}

// A correction holds pairs of lines, the state before and the state after, and deleting it undoes
// only the difference between them.
TEST(UsunFakture, KorektaPozycjiCofaTylkoZmiane) {
    // A correction that lowered 3 coffees to 1 returned 2 to stock; its deletion takes those 2 back.
    Usuwanie s;
    s.folder.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), RekordTowaru(1, "KAWA", "8,00", "10,00"));
    NaglowekTestowy h = N("00004");
    h.adnotacja = QStringLiteral("Korekta pozycji do faktury :A/00001/03/2024 z 05-03-2024");
    h.znaczniki = QStringLiteral("0 10000000,00");
    // The order matters to the example: first the 3,00 that was invoiced, then the 1,00 that it
    // should be. Both name goods record 1.
    PozycjaTestowa jest = L("KAWA", "3,00", "8,00", "1"), winno = L("KAWA", "1,00", "8,00", "1");
    jest.znacznik = winno.znacznik = QStringLiteral("FK01");
    ZapiszFaktureTestowa(s.folder, h, {jest, winno});
    // Without a successful deletion the stock below would say nothing about the correction, so the
    // test stops here.
    ASSERT_TRUE(UsunFaktureZZestawienia(s.stan, QStringLiteral("2024"), QStringLiteral("00004/03"), s.dialogi).usunieto);
    // The stock goes 10,00 + 1,00 - 3,00 = 8,00. Returning both lines as ordinary sales would give
    // 14,00.
    EXPECT_EQ(Linia(s.towary(), 0), RekordTowaru(1, "KAWA", "8,00", "8,00").chopped(1));
}
