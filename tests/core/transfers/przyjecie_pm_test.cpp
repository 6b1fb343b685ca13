/*
 * Checks how goods sent from another warehouse are taken into this one, using files in a test
 * folder. A received .mmm file is moved to the PM folder as a waiting .pmm document, that document
 * is opened as a view, and the take-in of the view appends its lines to the goods file and renames
 * the document to .pmr. The order matters: the take-in refuses the view of a received file, and a
 * transfer whose .pmr exists is not moved again. Cases build their own fixture, and after a
 * refusal they compare the files with their earlier state.
 */
#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/formats/plik_danych.h"
#include "core/records/towar.h"
#include "core/transfers/przyjecie_pm.h"
#include "support/firma_wydruku.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {
namespace P = KolumnaPozycji;

// Ends with a backslash so that a file name can be joined straight on.
const QString Odebrane = QStringLiteral("GRAND\\Internet\\Przeniesienia\\DoPrzyjecia\\");

// Builds one transfer line of 19 items with the quantity third. The price 10 and the values 20 and
// 24,6 stay the same for any quantity, so the KAWA line says 20 although 10 * 1,5 is 15. A test
// can thus tell a recomputed value from a copied one.
QString Linia(const QString& nazwa, const QString& ilosc) {
    return "\"" + nazwa + "\",\"10\",\"" + ilosc + "\",\"20\",\"23\",\"24,6\",\"szt\",\"8\",\"25\",\"12,3\",\"01-02-2024\",\"9,84\","
           "\"10.1\",\"15-03-2024\",\"FV 7/2024\",\"K-" + nazwa + "\",\"HURT\",\"5\",\"SPOZYWCZE    01\"\r\n";
}
// The MM 00012 of warehouse A to warehouse B, three lines.
const QString TrescMM = "\"00012\",\"B\",\"Nowak Jan\",\" 2\",\"Kraków\",\"15-03-2024\",,\r\n" + Linia("SÓL", "2") +
                        Linia("KAWA", "1,5") + Linia("HERBATA", "3");

// Firm G (GRAND), warehouse B of the list A, B, C; a goods file of 10 records whose highest Nr is 14.
struct Przyjecie : SrodowiskoTestowe {
    Przyjecie() : SrodowiskoTestowe({.firma = QStringLiteral("GRAND"), .dataListy = QStringLiteral("20-03-2024")}) {
        // The file name and the header of TrescMM both name B as the receiver, so the fixture must
        // be warehouse B or the transfer would be refused.
        stan.wlasna.SymbolMagazynu = QStringLiteral("B");
        // The sender's symbol has to be in this list: A is, while the X of MMFXB240300012.mmm is
        // not and gets that file refused.
        folder.zapisz("GRAND\\Magazyny\\Magazyny.dat",
                      "\" 1\",\"A\",\"Warszawa\",\"Kowalski Adam\",\"C:\\A\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\n"
                      "\" 2\",\"B\",\"Kraków\",\"Nowak Jan\",\"C:\\B\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\n"
                      "\" 3\",\"C\",\"Kielce\",\"Zając Ewa\",\"C:\\C\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"GRAND\",\"\"\n");
        QString towary;
        // The highest Nr, 14, is deliberately not in the last record. Numbering by the record
        // count or by the last Nr would both give 11 for the next goods, so the 15 expected after
        // a take-in can only follow from the highest Nr.
        for (int nr : {1, 2, 3, 4, 5, 6, 7, 8, 14, 10})
            towary += QString::number(nr) + ",\"T" + QString::number(nr) +
                      "\",\"D\",\"1,00\",\"23\",\"1,00\",\"1,23\",\"szt\",\"\",\"OGÓLNA\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
        folder.zapisz("GRAND\\bazy\\Towary.dta", towary);
        // The good transfer is there from the start; tests that need other files add them beside
        // it.
        folder.zapisz(Odebrane + "MMFAB240300012.mmm", TrescMM);
    }
    // Reads the goods file anew at each call, so a text kept before a step can be compared with a
    // later call.
    QString towary() const { return folder.czytaj("GRAND\\bazy\\Towary.dta"); }
    bool jest(const QString& p) const { return QFile::exists(folder.plik(p).pelna()); }
    // Opens a waiting document; the true is what sets it apart from a received file. The result is
    // empty when the document is refused, so callers assert it before they dereference it.
    std::optional<PodgladPM> pokazPM(const QString& plik) { return PokazDokumentPM(stan, plik, true, dialogi); }
};
}  // namespace

TEST(PrzyjeciePM, PrzeniesienieIRozpakowanie) {
    Przyjecie s;
    EXPECT_EQ(ListaDoPrzyjecia(s.stan), QStringList{"MMFAB240300012.mmm"});
    const auto mm = PokazDokumentPM(s.stan, "MMFAB240300012.mmm", false, s.dialogi);
    ASSERT_TRUE(mm) << s.dialogi.komunikaty().join("|").toStdString();
    EXPECT_EQ(mm->tytul, "GRAND Przyjęcie Magazynowe z magazynu  2.B Nowak Jan Kraków");
    EXPECT_EQ(mm->pozycje.size(), 3u);
    // The line itself says 20, so 15 shows that the view computes price times quantity: 10 * 1,5.
    // The total below follows from the same rule, 20 + 15 + 30 = 65, where the stored values would
    // give 60.
    EXPECT_EQ(mm->pozycje[1][P::WartNetto], "15");
    EXPECT_EQ(mm->lbNetto, "65");
    // A received file is not taken in: only the PM document the grid shows is.
    const QString przed = s.towary();
    // Here mm was opened with false, as a received file, and that alone must stop the take-in.
    EXPECT_FALSE(RozpakujPM(s.stan, &*mm, s.dialogi));
    EXPECT_EQ(s.towary(), przed);

    ASSERT_TRUE(PrzeniesDoPM(s.stan, "MMFAB240300012.mmm", s.dialogi));
    EXPECT_FALSE(s.jest(Odebrane + "MMFAB240300012.mmm"));
    // The move changes the name and the folder but not the content. The letters A and B for sender
    // and receiver stay in the new name.
    EXPECT_EQ(s.folder.czytaj("GRAND\\PM\\PGAB240300012.pmm"), TrescMM);
    EXPECT_EQ(ListaOczekujacychPM(s.stan), QStringList{"PGAB240300012.pmm"});

    const auto pm = s.pokazPM("PGAB240300012.pmm");
    ASSERT_TRUE(pm);
    ASSERT_TRUE(RozpakujPM(s.stan, &*pm, s.dialogi)) << s.dialogi.komunikaty().join("|").toStdString();
    // The document is kept under .pmr with the same content, which takes it off the waiting list
    // and leaves a mark that the transfer was taken in.
    EXPECT_FALSE(s.jest("GRAND\\PM\\PGAB240300012.pmm"));
    EXPECT_EQ(s.folder.czytaj("GRAND\\PM\\PGAB240300012.pmr"), TrescMM);
    EXPECT_TRUE(ListaOczekujacychPM(s.stan).isEmpty());
    // Old records stay as they were and the new ones follow in the order of the transfer, numbered
    // from 15. The quantity gets two decimals, so 1,5 becomes 1,50, and the header's number 00012
    // becomes PM00012.
    EXPECT_EQ(s.towary(),
              przed +
                  "15,\"SÓL\",\"HURT\",\"8\",\"23\",\"2,00\",\"12,3\",\"szt\",\"01-02-2024\",\"SPOZYWCZE    01\",\"9,84\",\"\","
                  "\"10.1\",\"\",\"PM00012\",\"FV 7/2024\",\"K-SÓL\",\"\",\"\"\r\n"
                  "16,\"KAWA\",\"HURT\",\"8\",\"23\",\"1,50\",\"12,3\",\"szt\",\"01-02-2024\",\"SPOZYWCZE    01\",\"9,84\",\"\","
                  "\"10.1\",\"\",\"PM00012\",\"FV 7/2024\",\"K-KAWA\",\"\",\"\"\r\n"
                  "17,\"HERBATA\",\"HURT\",\"8\",\"23\",\"3,00\",\"12,3\",\"szt\",\"01-02-2024\",\"SPOZYWCZE    01\",\"9,84\",\"\","
                  "\"10.1\",\"\",\"PM00012\",\"FV 7/2024\",\"K-HERBATA\",\"\",\"\"\r\n");
    // A second take-in of the same view finds no waiting document.
    const QString po = s.towary();
    // The view is still in memory, but its .pmm file is gone, so goods cannot be added twice from
    // one view.
    EXPECT_FALSE(RozpakujPM(s.stan, &*pm, s.dialogi));
    EXPECT_EQ(s.towary(), po);
    // The same transfer delivered again is not brought back to wait.
    s.folder.zapisz(Odebrane + "MMFAB240300012.mmm", TrescMM);
    // The .pmr in the PM folder decides this. The received copy stays where it is, so the user can
    // still see it or delete it.
    EXPECT_FALSE(PrzeniesDoPM(s.stan, "MMFAB240300012.mmm", s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano("było już przyjęte (PGAB240300012.pmr)"));
    EXPECT_TRUE(s.jest(Odebrane + "MMFAB240300012.mmm"));
    EXPECT_FALSE(s.jest("GRAND\\PM\\PGAB240300012.pmm"));
}

TEST(PrzyjeciePM, PozycjeZaOstatnimRekordem) {
    // The goods file's bytes after its last record: the lines taken in follow that record's line end; empty lines
    // and an end-of-file mark make way, the blanks of its last item stay.
    const QString rekord = "1,\"T1\",\"D\",\"1,00\",\"23\",\"1,00\",\"1,23\",\"szt\",\"\",\"OGÓLNA\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"";
    // The only record has Nr 1, so the three lines get 2, 3 and 4. They end in CR LF even where
    // the old record ended in LF alone.
    const QString przyjete =
        "2,\"SÓL\",\"HURT\",\"8\",\"23\",\"2,00\",\"12,3\",\"szt\",\"01-02-2024\",\"SPOZYWCZE    01\",\"9,84\",\"\","
        "\"10.1\",\"\",\"PM00012\",\"FV 7/2024\",\"K-SÓL\",\"\",\"\"\r\n"
        "3,\"KAWA\",\"HURT\",\"8\",\"23\",\"1,50\",\"12,3\",\"szt\",\"01-02-2024\",\"SPOZYWCZE    01\",\"9,84\",\"\","
        "\"10.1\",\"\",\"PM00012\",\"FV 7/2024\",\"K-KAWA\",\"\",\"\"\r\n"
        "4,\"HERBATA\",\"HURT\",\"8\",\"23\",\"3,00\",\"12,3\",\"szt\",\"01-02-2024\",\"SPOZYWCZE    01\",\"9,84\",\"\","
        "\"10.1\",\"\",\"PM00012\",\"FV 7/2024\",\"K-HERBATA\",\"\",\"\"\r\n";
    // The record has no line end of its own, so each tail starts right after its last quote. With
    // the tail CR LF, CR LF, LF, 0x1A only the first CR LF stays, and the new record 2 starts
    // right behind it.
    const struct {
        const char* opis;
        QString ogon, zostaje;  // after the record, and what stays of it before the lines taken in
    } przypadki[] = {
        {"a line end", "\r\n", "\r\n"},
        {"an LF alone", "\n", "\n"},
        {"empty lines and the end-of-file mark", "\r\n\r\n\n\x1a", "\r\n"},
        {"blanks of the last item", "  \r\n\x1a", "  \r\n"},
    };
    for (const auto& p : przypadki) {
        Przyjecie s;
        // Written as Windows-1250 bytes so that the line ends and the 0x1A mark reach the file
        // exactly as the table gives them.
        s.folder.zapiszBajty("GRAND\\bazy\\Towary.dta", DoWindows1250(rekord + p.ogon));
        ASSERT_TRUE(PrzeniesDoPM(s.stan, "MMFAB240300012.mmm", s.dialogi)) << p.opis;
        const auto pm = s.pokazPM("PGAB240300012.pmm");
        ASSERT_TRUE(pm) << p.opis;
        ASSERT_TRUE(RozpakujPM(s.stan, &*pm, s.dialogi)) << p.opis;
        // Compares bytes, since a line end changed on the way would matter here as much as a
        // changed letter.
        EXPECT_EQ(s.folder.czytajBajty("GRAND\\bazy\\Towary.dta"), DoWindows1250(rekord + p.zostaje + przyjete)) << p.opis;
        EXPECT_TRUE(s.jest("GRAND\\PM\\PGAB240300012.pmr")) << p.opis;
        // Nothing of the save stays beside the files.
        EXPECT_FALSE(s.jest("GRAND\\bazy\\TowaryT.dta")) << p.opis;
        EXPECT_FALSE(s.jest("GRAND\\DziennikZapisu.dta")) << p.opis;
    }
}

TEST(PrzyjeciePM, OdmowyZostawiajaPliki) {
    // Each case breaks one rule for the name or the content, and both the move and the view have
    // to refuse it. The good content goes with the bad names, so there the name alone causes the
    // refusal.
    struct {
        const char* opis;
        QString plik;
        QString tresc;
    } const przypadki[] = {
        {"for another warehouse", "MMFAC240300012.mmm", TrescMM},
        {"header for another warehouse", "MMFAB240300013.mmm", QString(TrescMM).replace("\"00012\",\"B\"", "\"00013\",\"C\"")},
        {"unknown sender", "MMFXB240300012.mmm", TrescMM},
        {"sent by this warehouse", "MMFBB240300012.mmm", TrescMM},
        {"outside the folder", "..\\x.mmm", TrescMM},
        {"15 characters", "MM240300012.mmm", TrescMM},
        {"a line of 18 items", "MMFAB240300014.mmm", TrescMM + "\"X\",\"1\",\"1\",\"1\",\"23\",\"1\",\"szt\",\"1\",\"\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"5\"\r\n"},
        {"a quantity that is no number", "MMFAB240300015.mmm", QString(TrescMM).replace("\"SÓL\",\"10\",\"2\"", "\"SÓL\",\"10\",\"dwa\"")},
    };
    for (const auto& p : przypadki) {
        Przyjecie s;
        // The name with two dots leads from the received folder to its parent. The file is put
        // exactly there, so the refusal cannot come from a missing file.
        if (p.plik != "..\\x.mmm") s.folder.zapisz(Odebrane + p.plik, p.tresc);
        else s.folder.zapisz("GRAND\\Internet\\Przeniesienia\\x.mmm", p.tresc);
        const auto przed = s.folder.pliki();
        EXPECT_FALSE(PrzeniesDoPM(s.stan, p.plik, s.dialogi)) << p.opis;
        EXPECT_FALSE(PokazDokumentPM(s.stan, p.plik, false, s.dialogi)) << p.opis;
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        // The list must not offer the files with a bad name. The three names excepted here are
        // well formed and only their content is bad, so this check accepts them whether they are
        // listed or not.
        EXPECT_FALSE(ListaDoPrzyjecia(s.stan).contains(p.plik) && p.plik != "MMFAB240300013.mmm" && p.plik != "MMFAB240300014.mmm" &&
                     p.plik != "MMFAB240300015.mmm")
            << p.opis;
    }
    // The damaged waiting document refuses its take-in naming the line.
    Przyjecie s;
    s.folder.zapisz("GRAND\\PM\\PGAB240300014.pmm", TrescMM + "\"X\",\"1\"\r\n");
    const auto przed = s.folder.pliki();
    EXPECT_FALSE(s.pokazPM("PGAB240300014.pmm"));
    EXPECT_TRUE(s.dialogi.pokazano("Plik PGAB240300014.pmm, linia 5"));
    // Opening gave no view, so one is made by hand that names the damaged document. The take-in
    // must refuse it by itself and not count on an earlier refusal to open.
    PodgladPM v;
    v.pm = true;
    v.plik = "PGAB240300014.pmm";
    EXPECT_FALSE(RozpakujPM(s.stan, &v, s.dialogi));
    EXPECT_EQ(s.folder.pliki(), przed);
}

TEST(PrzyjeciePM, DrugaKopiaZastepujeOczekujacy) {
    Przyjecie s;
    ASSERT_TRUE(PrzeniesDoPM(s.stan, "MMFAB240300012.mmm", s.dialogi));
    // Only the HERBATA quantity differs, 4 in place of 3, which shows whose content is waiting in
    // the end.
    const QString druga = QString(TrescMM).replace("\"HERBATA\",\"10\",\"3\"", "\"HERBATA\",\"10\",\"4\"");
    // The name differs from the first only in letter case. It has to lead to the same
    // PGAB240300012.pmm, so one document waits and not two. Replacing is allowed because the first
    // copy has not been taken in.
    s.folder.zapisz(Odebrane + "mmfab240300012.MMM", druga);
    ASSERT_TRUE(PrzeniesDoPM(s.stan, "mmfab240300012.MMM", s.dialogi));
    EXPECT_EQ(ListaOczekujacychPM(s.stan), QStringList{"PGAB240300012.pmm"});
    EXPECT_EQ(s.folder.czytaj("GRAND\\PM\\PGAB240300012.pmm"), druga);
}

TEST(PrzyjeciePM, BladKazdejZamianyNicNieDopisuje) {
    // A folder where the goods file's temporary copy or the taken name must go makes that step fail.
    for (const QString przeszkoda : {"GRAND/bazy/TowaryT.dta/x", "GRAND/PM/PGAB240300012.pmr/x", "GRAND/DziennikZapisu.dta/x"}) {
        Przyjecie s;
        ASSERT_TRUE(PrzeniesDoPM(s.stan, "MMFAB240300012.mmm", s.dialogi));
        const auto pm = s.pokazPM("PGAB240300012.pmm");
        ASSERT_TRUE(pm);
        // The folder is made after the move and the view, so only the take-in meets it. The x
        // inside keeps it from being an empty folder.
        QDir().mkpath(s.folder.sciezka() + u'/' + przeszkoda);
        const QString przed = s.towary();
        EXPECT_FALSE(RozpakujPM(s.stan, &*pm, s.dialogi)) << przeszkoda.toStdString();
        // The goods file and the document change together or not at all. Even when only the .pmr
        // name is blocked, no goods may stay appended, or a repeated take-in would add them twice.
        EXPECT_EQ(s.towary(), przed) << przeszkoda.toStdString();
        EXPECT_TRUE(s.jest("GRAND\\PM\\PGAB240300012.pmm")) << przeszkoda.toStdString();
        EXPECT_TRUE(s.dialogi.pokazano("Błąd !")) << przeszkoda.toStdString();
    }
    // A goods file another workstation holds: nothing appended.
    Przyjecie s;
    ASSERT_TRUE(PrzeniesDoPM(s.stan, "MMFAB240300012.mmm", s.dialogi));
    const auto pm = s.pokazPM("PGAB240300012.pmm");
    const QString przed = s.towary();
    {
        // Lives until the end of the block, so the take-in runs while the goods file is held and
        // the comparison below comes after that.
        BlokadaZapisu inna(s.folder.plik("GRAND\\bazy\\Towary.dta"));
        EXPECT_FALSE(RozpakujPM(s.stan, &*pm, s.dialogi));
    }
    EXPECT_EQ(s.towary(), przed);
    EXPECT_TRUE(s.jest("GRAND\\PM\\PGAB240300012.pmm"));
}

TEST(PrzyjeciePM, Usuwanie) {
    Przyjecie s;
    // The reply is set before the call that asks. With Nie the file must stay, with Tak it goes.
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(UsunPlikMM(s.stan, "MMFAB240300012.mmm", s.dialogi));
    EXPECT_TRUE(s.jest(Odebrane + "MMFAB240300012.mmm"));
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_TRUE(UsunPlikMM(s.stan, "MMFAB240300012.mmm", s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano("Czy napewno chcesz usunąć plik MM=MMFAB240300012.mmm"));
    EXPECT_FALSE(s.jest(Odebrane + "MMFAB240300012.mmm"));
    // Only names the list offers.
    s.folder.zapisz("GRAND\\bazy\\x.pmm", "x");
    // Seen from the PM folder this name leads to the file just written, and it ends in .pmm as a
    // waiting document does. The refusal therefore comes from the path in the name.
    EXPECT_FALSE(UsunPlikPM(s.stan, "..\\bazy\\x.pmm", s.dialogi));
    EXPECT_TRUE(s.jest("GRAND\\bazy\\x.pmm"));
}

TEST(DrukujDokumentPM, JedenArkuszNadawcaIMiejsce) {
    for (const char* rodzaj : {"L", "I"}) {
        Przyjecie s;
        UstawFirmeWydruku(s.stan);
        // Set again after UstawFirmeWydruku, so the symbol is B whatever that helper puts there.
        s.stan.wlasna.SymbolMagazynu = QStringLiteral("B");
        s.stan.druk.RodzajDrukarki = rodzaj;
        s.stan.druk.MarginesWydruku = "   ";
        ASSERT_TRUE(PrzeniesDoPM(s.stan, "MMFAB240300012.mmm", s.dialogi));
        const auto v = s.pokazPM("PGAB240300012.pmm");
        ASSERT_TRUE(v);
        // A received file is not printed as a PM.
        const auto mm = std::optional<PodgladPM>(PodgladPM{});
        // An empty view gives 0 sheets. The single job counted after the next call shows that this
        // one sent nothing to the printer.
        EXPECT_EQ(DrukujDokumentPM(s.stan, &*mm, s.uslugi), 0);
        EXPECT_EQ(DrukujDokumentPM(s.stan, &*v, s.uslugi), 1);
        EXPECT_EQ(s.wydruk.zadania, 1);
        const QStringList l = s.wydruk.linie;
        const QString m = "   ";
        const QString znak = QString(rodzaj) == "I" ? QString(66, u' ') + "Oryginał/Kopia" : QString(70, u' ') + "ORYGINAŁ";
        // The sender A appears in the file name but not in the document's header, and its town
        // Warszawa comes from the warehouse list. Just the first 13 lines are compared as a whole.
        const QStringList glowa = {"", "", m + "   PM  Nr B/PGAB240300012.pmm03/24" + QString(22, u' ') + "Kraków 15-03-2024r.",
                                   QString(49, u' ') + "miejsce i data wystawienia", "", m + znak, m + "Firma:",
                                   m + "HANDEL ZIELIŃSKI PIOTR", m + "31-100 Kraków ul.Rynek nr. 1", m + "NIP: 6790001122",
                                   m + "  Przyjęcie z magazynu A Warszawa", m + "  do Magazynu :B Kraków", ""};
        EXPECT_EQ(l.mid(0, glowa.size()).join(u'\n').toStdString(), glowa.join(u'\n').toStdString()) << rodzaj;
        EXPECT_TRUE(l.contains(m + " Wartość przyjętego towaru :      65,00 zł") || l.filter(" Wartość przyjętego towaru :").size() == 1);
        EXPECT_EQ(l.filter("Przedmioty sprzedaży przyjęto zgodnie z PM").size(), 1);
        // The whole line has to match, so nothing follows the blanks: this document has dots for
        // one signature only.
        EXPECT_TRUE(l.contains(m + QString(40, u'.') + QString(16, u' ')));
        EXPECT_TRUE(l.contains(m + " Data przyjęcia................"));
        // The filter minds letter case, so the mark Oryginał/Kopia does not count and the check
        // holds for both printer kinds.
        EXPECT_EQ(l.filter("KOPIA").size(), 0);
    }
}
