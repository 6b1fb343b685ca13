/*
 * Tests saving, numbering and printing an excise document for an invoice, run in a copied fixture
 * folder with recorded dialogs and printouts. The Akcyza fixture prepares the state, the editor
 * and the folder; a case changes one of them, then calls ZapiszDokumentAkcyzy for the save alone
 * or PytanieOAkcyze for the question, save and print together. A save touches two files, the
 * year's number table and the new document, so the tests check that both change or neither does.
 * DrukujDokumentAkcyzy is tested apart, with the number passed in and nothing saved first.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/plik_akcyzy.h"
#include "core/sales/dokument_akcyzy.h"
#include "support/druk_edytora_testowy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

const QString kTabela = "FIRMA\\Parametry\\NumAC24.dat";
// The name is AC, the year and month of the sale, then the number in five digits: 05-12-2024 and
// number 7 give AC241200007.
const QString kPlik = "FIRMA\\AKCYZAZ\\AC241200007.txt";

struct Akcyza : DrukEdytoraTestowy {
    Akcyza() {
        folder.kopiujFixture("akcyza");
        auto& p = stan.parametry;
        // Each entry takes eleven characters with no separator: a four-digit code and a rate
        // padded to seven. The separate codes and rates below repeat the same three pairs, so
        // change both together.
        p.AkcyzaKody = "2701  45.502702  30.002704  41.20";
        p.KodCnAkcyzy1 = "2701";
        p.KodCnAkcyzy2 = "2702";
        p.KodCnAkcyzy3 = "2704";
        p.StawkaAkcyzy1 = 45.5f;
        p.StawkaAkcyzy2 = 30.0f;
        p.StawkaAkcyzy3 = 41.2f;
        stan.klient.PeselKlienta = "80010112345";
        // The sale date picks the month for numbering, not the invoice date: NumeracjaMiesiecy
        // moves just this field to March and expects an AC2403 file.
        e.txtDataSprzedazy = "05-12-2024";
        e.txtDataF = "06-12-2024";
        e.txtNumerKolejnyFakturySprzedazy = "00015";
        // Saving needs this invoice file and takes its items from there, which is why the saved
        // document has three items although the editor holds two.
        e.plikFaktury = folder.plik("FIRMA\\Rachunki\\Fs241200007.dat");
        e.pozycje.clear();
        dodaj("WĘGIEL ORZECH", "500,00", "2,50", "1250,00", "23", "1537,50", "2701");
        dodaj("TRANSPORT", "100,00", "1,00", "100,00", "8", "108,00", "49.41.19.0");
        e.pozycje.back()[KolumnaEdytora::JMiary] = "usł";
    }
    // The result is empty when the save fails. The save calls p with a step number, and throwing
    // from it simulates a disk failure at that step.
    std::optional<QString> zapisz(const ZapisWieluPlikow::PunktKroku& p = {}) {
        return ZapiszDokumentAkcyzy(stan, e, dialogi, p);
    }
};

// Opened without text mode, so line endings are compared as stored. If the file cannot be opened,
// readAll returns no bytes and the comparison fails.
QString Oczekiwany(const QString& nazwa) {
    QFile plik(SciezkaFixture(nazwa));
    plik.open(QIODevice::ReadOnly);
    return QString::fromUtf8(plik.readAll());
}

}  // namespace

TEST(ZapiszDokumentAkcyzy, PlikINumer) {
    Akcyza s;
    // The folder must be absent at first, so that finding the document later proves the save
    // creates the folder too.
    ASSERT_FALSE(QDir(s.folder.sciezka() + "/FIRMA/AKCYZAZ").exists());
    EXPECT_EQ(s.zapisz(), "00007");
    // The header, the two coal lines and the transport line at rate 0; the bag without a code is left out.
    EXPECT_EQ(s.folder.czytaj(kPlik), Oczekiwany("akcyza_wzory/AC241200007.txt"));
    // Index 11 is December. The fixture row ends its count at 6, so the save takes 7 and writes it
    // back.
    EXPECT_EQ(s.folder.czytaj(kTabela).split("\r\n").value(11), "12,1,7,\"m\"");
    EXPECT_EQ(s.stan.zadatek.NumerDokumentuPowiazanego, "00007");
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Dokument akcyzy zapisany !"});
    EXPECT_EQ(s.dialogi.zapis().back().tytul, " Informacja");
    // The registers read it back: item 3 times item 4 is the excise of a line.
    const OdczytAkcyzy o = CzytajPlikAkcyzy(s.folder.czytajBajty(kPlik));
    ASSERT_FALSE(o.urwany);
    ASSERT_EQ(o.plik.pozycje.size(), 3u);
    EXPECT_EQ(o.plik.pozycje[1].StawkaAkcyzy.tekst(), "41.2");
    EXPECT_EQ(o.plik.pozycje[2].StawkaAkcyzy.tekst(), "0");
    EXPECT_EQ(o.plik.pozycje[2].KodCnAkcyzy.tekst(), "");
}

// The third field is the last number used and the fourth the mode. With "m" March counts from its
// own row, so 0 gives 00001. With "c" an unused March goes on from February's 4 to 00005, while a
// March already at 5 gives 00006.
TEST(ZapiszDokumentAkcyzy, NumeracjaMiesiecy) {
    struct Przypadek {
        const char* opis;
        QString luty, marzec, data;
        QString numer;
    };
    const Przypadek przypadki[] = {
        {"monthly restart", "2,1,4,\"m\"", "3,0,0,\"m\"", "11-03-2024", "00001"},
        {"continuing", "2,1,4,\"c\"", "3,0,0,\"c\"", "11-03-2024", "00005"},
        {"continuing, second of the month", "2,1,4,\"c\"", "3,5,5,\"c\"", "11-03-2024", "00006"},
    };
    for (const auto& p : przypadki) {
        Akcyza s;
        QStringList t;
        for (int m = 1; m <= 12; ++m) t << QString::number(m) + ",0,0,\"c\"";
        t[1] = p.luty;
        t[2] = p.marzec;
        // These rows end in bare line feeds while the fixture table uses CRLF, so reading has to
        // accept both.
        s.folder.zapisz(kTabela, t.join("\n") + "\n");
        s.e.txtDataSprzedazy = p.data;
        EXPECT_EQ(s.zapisz(), p.numer) << p.opis;
        EXPECT_TRUE(s.folder.plik("FIRMA\\AKCYZAZ\\AC2403" + p.numer + ".txt").istniejePlik()) << p.opis;
    }
}

TEST(ZapiszDokumentAkcyzy, NieudanyZapisNicNieZmienia) {
    struct Przypadek {
        const char* opis;
        std::function<void(Akcyza&)> ustaw;
        ZapisWieluPlikow::PunktKroku punkt;
    };
    // Step 0 comes before the commit point, so a failure there must leave no trace. Steps 1 and 2
    // behave differently and have their own test.
    const auto awaria = [](int krok) {
        if (krok == 0) throw Blad(NumerBledu::DyskNieGotowy, OpisBledu(NumerBledu::DyskNieGotowy));
    };
    const Przypadek przypadki[] = {
        {"no table of the year", [](Akcyza& s) { QFile::remove(s.folder.plik(kTabela).pelna()); }, {}},
        {"table of eleven months",
         [](Akcyza& s) { s.folder.zapisz(kTabela, s.folder.czytaj(kTabela).section("\r\n", 0, 10) + "\r\n"); }, {}},
        {"no invoice file", [](Akcyza& s) { QFile::remove(s.e.plikFaktury.pelna()); }, {}},
        {"invoice cut short", [](Akcyza& s) { s.folder.zapisz("FIRMA\\Rachunki\\Fs241200007.dat", "1,\"KOWALSKI\",\"ADAM\""); }, {}},
        {"write fails", [](Akcyza&) {}, awaria},
        {"number past the five digits", [](Akcyza& s) {
             // The next number would be 100000, which no longer fits the five digits of the file
             // name, so the save must refuse it.
             QString t = s.folder.czytaj(kTabela);
             s.folder.zapisz(kTabela, t.replace("12,1,6,", "12,1,99999,"));
         }, {}},
    };
    for (const auto& p : przypadki) {
        Akcyza s;
        p.ustaw(s);
        // Read after ustaw, because some cases damage the table themselves; the save must keep
        // that state, not the fixture's.
        const QByteArray tabela = s.folder.czytajBajty(kTabela);
        const bool bylaTabela = s.folder.plik(kTabela).istniejePlik();
        s.dialogi.odpowiedz(Odpowiedz::Tak);
        EXPECT_FALSE(PytanieOAkcyze(s.stan, s.e, s.uslugi, p.punkt)) << p.opis;
        EXPECT_EQ(s.folder.plik(kTabela).istniejePlik(), bylaTabela) << p.opis;
        EXPECT_EQ(s.folder.czytajBajty(kTabela), tabela) << p.opis;
        EXPECT_FALSE(QDir(s.folder.sciezka() + "/FIRMA/AKCYZAZ").exists()) << p.opis;
        EXPECT_TRUE(s.dokumenty.empty()) << p.opis;
        // The question comes first and the error second. This is an ASSERT because the next check
        // indexes the second entry.
        ASSERT_EQ(s.dialogi.zapis().size(), 2u) << p.opis;
        EXPECT_TRUE(s.dialogi.zapis()[1].tekst.startsWith(" Błąd nr ")) << p.opis;
        EXPECT_EQ(s.stan.zadatek.NumerDokumentuPowiazanego, "") << p.opis;
    }
}

TEST(ZapiszDokumentAkcyzy, PoPunkcieZatwierdzeniaZapisKonczySieCaly) {
    // Past the commit point the save finishes at the next start: the number and the file come together.
    for (int krok : {1, 2}) {
        Akcyza s;
        // The call reports failure although the save is already committed, so an empty result does
        // not prove that nothing will be written. DokonczZapisyWieluPlikow then plays the part of
        // the next start.
        EXPECT_FALSE(s.zapisz([krok](int k) {
            if (k == krok) throw Blad(NumerBledu::DyskNieGotowy, OpisBledu(NumerBledu::DyskNieGotowy));
        }));
        DokonczZapisyWieluPlikow(s.folder.sciezka() + "/FIRMA");
        EXPECT_TRUE(s.folder.plik(kPlik).istniejePlik()) << krok;
        EXPECT_EQ(s.folder.czytaj(kTabela).split("\r\n").value(11), "12,1,7,\"m\"") << krok;
    }
}

TEST(PytanieOAkcyze, TakZapisujeIDrukujeDwieKopie) {
    Akcyza s;
    s.dialogi.odpowiedz(Odpowiedz::Tak);
    EXPECT_EQ(PytanieOAkcyze(s.stan, s.e, s.uslugi), "00007");
    const auto& z = s.dialogi.zapis();
    EXPECT_EQ(z.front().tytul, "Pytanie o zapis i druk dokumentu przemieszczenia ?");
    EXPECT_EQ(z.front().przyciski, Przyciski::TakNie);
    ASSERT_EQ(s.dokumenty.size(), 2u);
    EXPECT_EQ(s.linie(0), s.linie(1));
    EXPECT_TRUE(s.dokumenty[1].zakonczony);

    Akcyza nie;
    nie.dialogi.odpowiedz(Odpowiedz::Nie);
    EXPECT_FALSE(PytanieOAkcyze(nie.stan, nie.e, nie.uslugi));
    EXPECT_TRUE(nie.dokumenty.empty());
    EXPECT_FALSE(nie.folder.plik(kPlik).istniejePlik());
}

TEST(DrukujDokumentAkcyzy, GospodarstwoIFirma) {
    struct Przypadek {
        const char* opis;
        QString nip, pesel, wzor;
    };
    const Przypadek przypadki[] = {
        {"firm", "6761111111", "", "wydruki/dostawa_firma.txt"},
        {"household with PESEL", "", "80010112345", "wydruki/dostawa_gospodarstwo.txt"},
    };
    for (const auto& p : przypadki) {
        Akcyza s;
        s.e.txtNip = p.nip;
        s.stan.klient.PeselKlienta = p.pesel;
        DrukarkaTestowa d;
        DrukujDokumentAkcyzy(s.stan, s.e, "00007", d);
        EXPECT_EQ(d.linie.join(u'\n') + u'\n', Oczekiwany(p.wzor)) << p.opis;
        EXPECT_EQ(s.stan.druk.MarginesWydruku, "   ");
    }
}

// The NIP decides, not the PESEL: "0" counts as no NIP and prints the household declaration, while
// "676" suppresses it even though a PESEL is present.
TEST(DrukujDokumentAkcyzy, OswiadczenieGospodarstwa) {
    struct Przypadek {
        QString nip, pesel;
        bool oswiadczenie;
        QString fragment;
    };
    const Przypadek przypadki[] = {
        {"0", "", true, " Ja KOWALSKI ADAM PESEL =................ oświadczam"},
        {"", "80010112345", true, " Ja KOWALSKI ADAM PESEL =80010112345 oświadczam"},
        {"676", "80010112345", false, ""},
    };
    for (const auto& p : przypadki) {
        Akcyza s;
        s.e.txtNip = p.nip;
        s.stan.klient.PeselKlienta = p.pesel;
        DrukarkaTestowa d;
        DrukujDokumentAkcyzy(s.stan, s.e, "00007", d);
        const QString tekst = d.linie.join(u'\n');
        EXPECT_EQ(tekst.contains("O Ś W I A D C Z E N I E"), p.oswiadczenie) << p.nip.toStdString();
        EXPECT_EQ(tekst.contains("| gospodarstwo domowe *     |"), p.oswiadczenie) << p.nip.toStdString();
        EXPECT_TRUE(tekst.contains(p.fragment)) << p.nip.toStdString();
    }
}
