/*
 * Exports an invoice as a Word document and checks the documents opened, the questions asked, the
 * saved copy and the XML inside. The fixture Word prepares one invoice with one item and replaces
 * the archiver and launcher by recorders, so tests look at what was packed and opened. A test
 * first queues its dialog answers in the order the questions come, then calls eksport. Tests of
 * the content alone skip the dialogs and call DokumentFakturyWord directly, reading its dump or
 * passing it to CzesciDocx.
 */
#include "core/common/app_state.h"
#include "core/office/faktura_word.h"
#include "core/office/model_dokumentu.h"
#include "support/archiwizator_testowy.h"
#include "support/druk_edytora_testowy.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Word : DrukEdytoraTestowy {
    OpcjeDrukuFaktury o;
    ArchiwizatorTestowy archiwum;
    QTemporaryDir roboczy;
    Word() {
        // uslugi keeps the address of a member, so this fixture must not be copied or moved.
        uslugi.archiwizator = &archiwum;
        stan.dokument.PlikDokumentu = "Fs240200015.dat";
        folder.zapisz("FIRMA\\Rachunki\\Fs240200015.dat", "1");
        dodaj("WĘGIEL ORZECH", "100,00", "1", "100,00", "23", "123,00");
    }
    WynikEksportuWord eksport() { return WykonajFaktureWord(stan, e, o, uslugi, roboczy.path()); }
    // Where the saved copy is expected: next to the invoice's data file, under the same name with
    // .docx in place of .dat.
    QString zapisany() const { return folder.sciezka() + "/FIRMA/Rachunki/Fs240200015.docx"; }
};

QString Oczekiwany(const QString& nazwa) {
    QFile plik(SciezkaFixture(nazwa));
    plik.open(QIODevice::ReadOnly);
    return QString::fromUtf8(plik.readAll());
}

// The texts of the w:t elements of a document part, joined.
QString TekstyDokumentu(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    QString wynik;
    // atEnd() is also true after a parse error, so the loop stops on broken XML as well; the check
    // after it tells the two apart. name() is the local name, without the w prefix.
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"t") wynik += r.readElementText();
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return wynik;
}

}  // namespace

TEST(WykonajFaktureWord, DokumentNaKazdaKopie) {
    struct Przypadek {
        QString rodzaj;
        int dokumenty;
    };
    for (const auto& p : {Przypadek{"L", 2}, Przypadek{"I", 1}}) {
        Word s;
        s.stan.druk.RodzajDrukarki = p.rodzaj;
        // Cancels the save question, so that only the documents for opening are made.
        s.dialogi.odpowiedz(Odpowiedz::Anuluj);
        EXPECT_EQ(s.eksport().dokumenty, p.dokumenty);
        // Has to stop the test on a mismatch, because front() below needs at least one document.
        ASSERT_EQ(s.launcher.pliki.size(), p.dokumenty) << p.rodzaj.toStdString();
        for (const QString& plik : s.launcher.pliki) {
            EXPECT_TRUE(plik.startsWith(s.roboczy.path()));
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QFile pierwszy(s.launcher.pliki.front());
            pierwszy.open(QIODevice::ReadOnly);
            // The copies must be equal byte for byte, so nothing in a document may depend on which
            // copy it is.
            EXPECT_EQ(f.readAll(), pierwszy.readAll());
        }
        EXPECT_EQ(s.stan.druk.MarginesWydruku, "    ");
    }
}

TEST(WykonajFaktureWord, PrzebiegiDokumentu) {
    Word s;
    // Drops the item added by the fixture, so that the dump holds just the three below. Their
    // gross total is 2173,50, less than the advance of 2500,00 set further down, so the dump also
    // covers an overpaid invoice.
    s.e.pozycje.clear();
    s.dodaj("WĘGIEL ORZECH GRUBY Z KOPALNI PIAST NR 2 SORTOWANY", "500,00", "1,5", "750,00", "23", "922,50", "2701");
    s.dodaj("WĘGIEL", "500,00", "2", "1000,00", "23", "1230,00", "2701");
    s.dodaj("KSIĄŻKA", "20,00", "1", "20,00", "5", "21,00");
    s.e.txtZadatek = "2500,00";
    s.e.CmbSposobPlatnosci = "Gotowka";
    s.o.cmbIloscKopii = "0";
    // The first answer goes to the excise question and the second to the save question; swapped,
    // they would reach the wrong dialogs.
    s.dialogi.odpowiedz(Odpowiedz::Nie).odpowiedz(Odpowiedz::Anuluj);
    s.eksport();
    ASSERT_EQ(s.archiwum.kontenery.size(), 1u);
    float tonaz = 0;
    int krok = 0;
    // Builds the model again from the same state, because the export hands out a packed file
    // rather than the model. The tonnage is 1,5 + 2 = 3,5: the two items with the code 2701 count,
    // and the book without one does not.
    const ModelDokumentu m = DokumentFakturyWord(s.stan, s.e, s.o, WalutaWydruku{}, tonaz, krok);
    EXPECT_EQ(m.zrzut(), Oczekiwany("wydruki/faktura_word.txt"));
    EXPECT_FLOAT_EQ(tonaz, 3.5f);
    // The excise question first, the save question after it.
    const QStringList k = s.dialogi.komunikaty();
    ASSERT_EQ(k.size(), 2);
    EXPECT_TRUE(k[0].startsWith("Faktura zawiera towar akcyzowy"));
    EXPECT_EQ(k[1], "Czy chcesz zapisać tą fakturę sprzedaży w formacie WORD ? Fs240200015.docx");
}

TEST(WykonajFaktureWord, NrSamochoduTylkoWpisany) {
    // The car-number box holds ten characters: blanks alone give no line.
    struct Przypadek {
        QString samochod;
        bool linia;
    };
    for (const auto& p : {Przypadek{"", false}, Przypadek{"          ", false}, Przypadek{"KR 1234   ", true}}) {
        Word s;
        s.e.TxtNrSamochodu = p.samochod;
        float tonaz = 0;
        int krok = 0;
        const QString z = DokumentFakturyWord(s.stan, s.e, s.o, WalutaWydruku{}, tonaz, krok).zrzut();
        // The entered text is looked for with its padding blanks. The shorter search that follows
        // would also catch a label printed without a number.
        EXPECT_EQ(z.contains("Nr samochodu: " + p.samochod), p.linia) << p.samochod.toStdString();
        EXPECT_EQ(z.contains("Nr samochodu"), p.linia) << p.samochod.toStdString();
    }
}

TEST(WykonajFaktureWord, Zapis) {
    struct Przypadek {
        const char* opis;
        bool istnieje;
        std::vector<Odpowiedz> odpowiedzi;
        bool zapisano;
        QString komunikat;  // the last message
    };
    // The first answer is for the save question and the second for the question about replacing,
    // which comes only when the file already exists.
    const Przypadek przypadki[] = {
        {"cancel", false, {Odpowiedz::Anuluj}, false, ""},
        {"ok", false, {Odpowiedz::OK}, true, ""},
        {"existing kept", true, {Odpowiedz::OK, Odpowiedz::Nie}, false, "Dokument Fs240200015.docx już istnieje. Czy zastąpić go nowym ?"},
        {"existing replaced", true, {Odpowiedz::OK, Odpowiedz::Tak}, true, ""},
    };
    for (const auto& p : przypadki) {
        Word s;
        s.o.cmbIloscKopii = "0";
        // A mark that has to survive when nothing is saved; a successful save replaces it with the
        // full path.
        s.e.Label26 = "poprzedni";
        if (p.istnieje) s.folder.zapisz("FIRMA\\Rachunki\\Fs240200015.docx", "stary");
        for (Odpowiedz o : p.odpowiedzi) s.dialogi.odpowiedz(o);
        EXPECT_EQ(s.eksport().zapisano, p.zapisano) << p.opis;
        QFile f(s.zapisany());
        const bool jest = f.open(QIODevice::ReadOnly);
        EXPECT_EQ(jest, p.istnieje || p.zapisano) << p.opis;
        if (jest) {
            // The old content must remain exactly when the export reports that it saved nothing,
            // so a refused replacement may not even truncate the file.
            EXPECT_EQ(f.readAll() == "stary", !p.zapisano) << p.opis;
        }
        EXPECT_EQ(s.e.Label26, p.zapisano ? "Dokument zapisany pod nazwą " + s.zapisany() : QString("poprzedni")) << p.opis;
        if (!p.komunikat.isEmpty()) {
            EXPECT_EQ(s.dialogi.komunikaty().last(), p.komunikat) << p.opis;
        }
    }
}

TEST(WykonajFaktureWord, BrakFolderuRachunkow) {
    Word s;
    // Removed after the fixture has filled it. The failed save is reported as an error, and the
    // export must not create the folder on its own.
    QDir(s.folder.sciezka() + "/FIRMA/Rachunki").removeRecursively();
    s.o.cmbIloscKopii = "0";
    s.dialogi.odpowiedz(Odpowiedz::OK);
    EXPECT_FALSE(s.eksport().zapisano);
    EXPECT_EQ(s.dialogi.komunikaty().last(), " Błąd 76 w linii 1000");
    EXPECT_FALSE(QDir(s.folder.sciezka() + "/FIRMA/Rachunki").exists());
}

TEST(WykonajFaktureWord, OdmowaINieotwartyDokument) {
    Word eur;
    eur.stan.klient.Waluta = "EUR";
    // A rate that is not a number counts as missing, even with a date given. The refusal comes
    // before anything is packed, and its message is the only one, so no answer needs queuing.
    eur.e.txtKursNBP = "abc";
    eur.e.txtDataKURSU = "02-02-2024";
    eur.eksport();
    EXPECT_TRUE(eur.archiwum.kontenery.empty());
    EXPECT_EQ(eur.dialogi.komunikaty(), QStringList{"Próba drukowania faktury dewizowej bez podania kursu NBP i Daty kursu "});

    Word s;
    // The document cannot be opened here, yet it still counts as made and the save question
    // follows. The first answer closes the error message, the second declines the save.
    s.launcher.udaje = false;
    s.o.cmbIloscKopii = "0";
    s.dialogi.odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Anuluj);
    EXPECT_EQ(s.eksport().dokumenty, 1);
    EXPECT_TRUE(s.dialogi.komunikaty().front().startsWith("Nie można otworzyć dokumentu "));
    EXPECT_TRUE(s.dialogi.komunikaty().last().startsWith("Czy chcesz zapisać"));
}

TEST(CzesciDocx, XmlPoprawnyINazwaNabywcyCala) {
    Word s;
    s.e.txtNazwisko = "A & B \"<x>\"";
    s.e.txtImie = QString("  dwa  odstępy ") + QChar(0x01) + "'";
    float tonaz = 0;
    int krok = 0;
    const std::vector<WpisArchiwum> czesci = CzesciDocx(DokumentFakturyWord(s.stan, s.e, s.o, WalutaWydruku{}, tonaz, krok));
    QTemporaryDir d;
    for (const WpisArchiwum& c : czesci) {
        // Part names contain slashes; they are flattened so that no subfolders are needed.
        const QString plik = d.filePath(QString(c.nazwa).replace(u'/', u'_'));
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.tresc);
        // Closed before xmllint starts, so that buffered bytes are on disk when it reads the file.
        f.close();
        QProcess x;
        x.start("xmllint", {"--noout", plik});
        // Waits without a time limit; it also returns false when xmllint could not be started, so
        // the tool has to be installed.
        ASSERT_TRUE(x.waitForFinished(-1));
        EXPECT_EQ(x.exitCode(), 0) << c.nazwa.toStdString() << x.readAllStandardError().toStdString();
    }
    // Of the three blanks after the quote, one joins the two names and two open the second name.
    // Runs of blanks are kept, while the control character 0x01 disappears. The text is taken from
    // the last part, so the document body has to stay last in the list.
    EXPECT_TRUE(TekstyDokumentu(czesci.back().tresc).contains("A & B \"<x>\"   dwa  odstępy '"));
}

TEST(TekstXml, ZnakiSpecjalneIZakazane) {
    // The five markup characters become entities. Characters that XML 1.0 does not permit, here
    // 0x0B, 0xFFFE and a surrogate without its pair, are dropped with no replacement, so "a" and
    // "b" end up adjacent. A tab is permitted and stays.
    const struct {
        QString tekst, xml;
    } przypadki[] = {
        {"a&b", "a&amp;b"},
        {"<x>", "&lt;x&gt;"},
        {"\"'", "&quot;&apos;"},
        {QString("a") + QChar(0x0B) + QChar(0xFFFE) + "b", "ab"},
        {QString("z") + QChar(0xD800) + "y", "zy"},
        {"ż\tł", "ż\tł"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(TekstXml(p.tekst), p.xml) << p.tekst.toStdString();
}
