/*
 * Checks that saving an invoice from the sales editor puts the right content on disk, and that a
 * refused or failed save changes nothing there. The fixture opens an invoice of the test firm into
 * `e`; a test then alters the editor's fields directly, as typing in the window would, and calls
 * zapisz(). Results are read from three places: the invoice and numbering files in the folder, the
 * editor's own fields after the save, and the messages collected by `dialogi`. Opening has to come
 * first, because the save works on the editor and the `stan` that the opening has used.
 */
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/plik_faktury.h"
#include "core/sales/otwarcie_edytora.h"
#include "core/sales/zapis_edytora.h"
#include "support/program_testowy.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
// The editor's fixture firm (warehouse A), an invoice opened in the editor as the window opens it.
struct Zapis : SrodowiskoTestowe {
    EdytorFaktury e;
    explicit Zapis(const QString& plik = QStringLiteral("Fs240300007.dat"))
        : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024"), .fixture = QStringLiteral("korekta")}) {
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.parametry.UlamekVatA = 0.23f;
        // File name and warehouse are handed to the opening through `stan`, so they are set before
        // it. The name is Fs, two digits of year, two of month and five of number: Fs240300007.dat
        // is number 7 of March 2024.
        stan.dokument.PlikDokumentu = plik;
        stan.dokument.MagazynDokumentu = QStringLiteral("A");
        e = OtworzEdytorFaktury(stan, dialogi).faktura;
        // Messages of the opening are dropped, so that a test can compare the whole list with the
        // save's messages alone.
        dialogi.wyczysc();
    }
    // `p` is called with a step number while the files are written; by default it is empty and the
    // save runs undisturbed.
    bool zapisz(const ZapisWieluPlikow::PunktKroku& p = {}) { return ZapiszFaktureEdytora(e, stan, dialogi, p); }
    PlikFaktury czytaj(const QString& nazwa) const {
        return CzytajFakture(folder.plik(QStringLiteral("FIRMA\\Rachunki\\") + nazwa)).faktura;
    }
};

template <class Rekord>
QStringList Teksty(const Rekord& r) {
    QStringList t;
    // The fold over the comma runs left to right, so the texts keep the order of the fields;
    // naglowek[3] below relies on that to be the fourth header item.
    std::apply([&](const auto&... pole) { ((t << pole.tekst()), ...); }, r.pola());
    return t;
}
}  // namespace

TEST(ZapisFakturyEdytora, BezZmianZapisujeTeSameWartosci) {
    for (const char* plik : {"Fs240300007.dat", "Fs241200012.dat"}) {
        Zapis z(QString::fromLatin1(plik));
        const PlikFaktury przed = z.czytaj(QString::fromLatin1(plik));
        ASSERT_TRUE(z.zapisz()) << plik << z.dialogi.komunikaty().join(u'|').toStdString();
        EXPECT_EQ(z.dialogi.komunikaty(), QStringList{"Faktura zapisana "}) << plik;
        const PlikFaktury po = z.czytaj(QString::fromLatin1(plik));
        // The NIP written with dashes comes back as its ten digits, as the editor shows it.
        QStringList naglowek = Teksty(przed.naglowek);
        naglowek[3].remove(u'-');
        EXPECT_EQ(Teksty(po.naglowek), naglowek) << plik;
        ASSERT_EQ(po.pozycje.size(), przed.pozycje.size()) << plik;
        for (std::size_t i = 0; i < po.pozycje.size(); ++i) EXPECT_EQ(Teksty(po.pozycje[i]), Teksty(przed.pozycje[i])) << plik;
        // Opened again, the editor shows what it showed.
        const EdytorFaktury drugi = Zapis(QString::fromLatin1(plik)).e;
        EXPECT_EQ(drugi.LbWartoscBrSprz, z.e.LbWartoscBrSprz) << plik;
        EXPECT_EQ(drugi.cmbWalutaKL, z.e.cmbWalutaKL) << plik;
        EXPECT_EQ(drugi.txtKursNBP, z.e.txtKursNBP) << plik;
        EXPECT_EQ(drugi.txtDataKURSU, z.e.txtDataKURSU) << plik;
        EXPECT_EQ(drugi.Option3, z.e.Option3) << plik;
        EXPECT_EQ(z.stan.pozycje.LicznikPozycji, 0.0f);
    }
}

// Takes the pair of combos to the number in header item 12. The split payment procedure decides
// the label ahead of the type: FSV and SW get different numbers, 3 and 4, but the same Label39.
TEST(ZapisFakturyEdytora, KodyJpkITypDokumentu) {
    const QString mpp = QStringLiteral("MPP           - Metoda Podzielonej Płatności");
    const struct {
        QString typ, procedura;
        QString numer;  // header item 12
        QString opis;   // Label39 after the save
    } przypadki[] = {
        {"RO    ", "Nie dotyczy   ", "13", "Dokument wew. z kas fiskalnych"},
        {"MR_T  ", "Nie dotyczy   ", "10", "Marża turystyczna"},
        {"WEW   ", "Nie dotyczy   ", "12", "Sprzedaż wewntrzna"},
        {"FSV", mpp, "3", "Metoda podzielonej płatności"},
        {"SW", mpp, "4", "Metoda podzielonej płatności"},
        {"FP", "Nie dotyczy   ", "2", "Faktura do paragonu"},
    };
    for (const auto& p : przypadki) {
        Zapis z;
        z.e.cmbTyp = p.typ;
        z.e.cmbKodTypuDokumentu = p.procedura;
        ZmienTypDokumentu(z.e);
        ASSERT_TRUE(z.zapisz()) << p.typ.toStdString();
        const NaglowekFaktury h = z.czytaj(QStringLiteral("Fs240300007.dat")).naglowek;
        EXPECT_EQ(h.RodzajDokumentu.tekst(), p.numer) << p.typ.toStdString();
        EXPECT_EQ(z.e.Label39, p.opis) << p.typ.toStdString();
        // Printing a receipt is offered only in the FP row, the one with number 2; in the other
        // five the button must be off.
        EXPECT_EQ(z.e.CmdDrukujParagon, p.numer == u"2") << p.typ.toStdString();
    }
    // Short combo texts still give the whole 135 characters, the remark in the last 25.
    Zapis z;
    z.e.cmbKodGrupyTowarowej = QStringLiteral("7");
    z.e.cmbKodTypuDokumentu = QStringLiteral("SW");
    z.e.cmbTyp = QStringLiteral("TP");
    z.e.txtUwaga = QStringLiteral("uwaga");
    ASSERT_TRUE(z.zapisz());
    const QString kody = z.czytaj(QStringLiteral("Fs240300007.dat")).naglowek.KodyJpk.tekst();
    // The places follow one another: type in 14 to 19 padded on the right, goods group in 20 to 29
    // padded on the left, procedure in 30 to 43 padded on the right, and the remark in 110 to 134
    // padded on the left. One place too few in any of them would shift all that follows.
    EXPECT_EQ(kody.size(), 135);
    EXPECT_EQ(kody.mid(14, 6), QStringLiteral("TP    "));
    EXPECT_EQ(kody.mid(20, 10), QString(9, u' ') + u'7');
    EXPECT_EQ(kody.mid(30, 14), QStringLiteral("SW            "));
    EXPECT_EQ(kody.right(25), QString(20, u' ') + QStringLiteral("uwaga"));
    EXPECT_EQ(z.e.KodyJpkFaktury, kody);
}

TEST(ZapisFakturyEdytora, NowyMiesiacPiszeNowyPlikIPodnosiLicznik) {
    Zapis z;
    const QByteArray marzec = z.folder.czytajBajty("FIRMA\\Rachunki\\Fs240300007.dat");
    z.e.txtDataSprzedazy = QStringLiteral("05-04-2024");
    ASSERT_TRUE(z.zapisz()) << z.dialogi.komunikaty().join(u'|').toStdString();
    // The March file stays as it was: the save writes a second file under the new month and does
    // not move the first.
    EXPECT_EQ(z.folder.czytajBajty("FIRMA\\Rachunki\\Fs240300007.dat"), marzec);
    EXPECT_EQ(z.czytaj(QStringLiteral("Fs240400007.dat")).naglowek.DataSprzedazy.tekst(), QStringLiteral("05-04-2024"));
    const QString tabela = z.folder.czytaj("FIRMA\\Parametry\\NumS24.dat");
    // The table has one line a month, so index 3 is April; the 7 between commas is the number just
    // used.
    EXPECT_TRUE(tabela.split(QStringLiteral("\r\n"))[3].startsWith(QStringLiteral("4,"))) << tabela.toStdString();
    EXPECT_TRUE(tabela.split(QStringLiteral("\r\n"))[3].contains(QStringLiteral(",7,"))) << tabela.toStdString();
    // The editor now holds the new file: saving again rewrites it.
    z.dialogi.wyczysc();
    // With the March name still held, the April file would count as another invoice and the save
    // would be refused, as the table in OdmowyIBledy shows.
    EXPECT_TRUE(z.zapisz()) << z.dialogi.komunikaty().join(u'|').toStdString();
}

// Each refusal must give exactly one message and leave both fixture invoices byte for byte as they
// were. A fresh fixture for each case keeps one change from causing the message of another.
TEST(ZapisFakturyEdytora, OdmowyIBledy) {
    const struct {
        const char* opis;
        void (*zmien)(EdytorFaktury&);
        QString komunikat;
    } przypadki[] = {
        {"no number", [](EdytorFaktury& e) { e.txtNumerKolejnyFakturySprzedazy.clear(); }, "Nie wpisany nr Faktury - to ważne!! "},
        {"no line", [](EdytorFaktury& e) { e.pozycje.clear(); }, "Brak pozycji faktury "},
        {"no due date", [](EdytorFaktury& e) { e.txtTerminPlatnosci.clear(); },
         "Brak ustalonego terminu spłaty zadłużenia  przy faktuerze przelewowej !"},
        {"euro without a rate date",
         [](EdytorFaktury& e) {
             e.cmbWalutaKL = QStringLiteral("EUR");
             e.txtKursNBP = QStringLiteral("4,3215");
             e.txtDataKURSU = QStringLiteral("05-03-202");
         },
         "Zastanów się co robisz !! Faktura w EURO i brak daty Kursu  "},
        {"euro with a rate date that is no date",
         [](EdytorFaktury& e) {
             e.cmbWalutaKL = QStringLiteral("EUR");
             e.txtKursNBP = QStringLiteral("4,3215");
             // The form is right but February has no 31st, so a check of length and dashes alone
             // would let it through.
             e.txtDataKURSU = QStringLiteral("31-02-2024");
         },
         "Zastanów się co robisz !! Faktura w EURO i brak daty Kursu  "},
        {"euro with a rate that is no number",
         [](EdytorFaktury& e) {
             e.cmbWalutaKL = QStringLiteral("EUR");
             // Six characters, like a good rate, so only the letter inside can give it away.
             e.txtKursNBP = QStringLiteral("4,3a15");
             e.txtDataKURSU = QStringLiteral("05-03-2024");
         },
         "Zastanów się co robisz !! Faktura w EURO i źle  wpisany kurs waluty !! "},
        {"euro with a rate of seven characters",
         [](EdytorFaktury& e) {
             e.cmbWalutaKL = QStringLiteral("EUR");
             // A valid number, but the currency block of an invoice line has room for six
             // characters of rate.
             e.txtKursNBP = QStringLiteral("4,32151");
             e.txtDataKURSU = QStringLiteral("05-03-2024");
         },
         "Zastanów się co robisz !! Faktura w EURO i źle  wpisany kurs waluty !! "},
        {"a postal code of five characters", [](EdytorFaktury& e) { e.txtKod = QStringLiteral("90001"); }, "Brak kodu pocztowego "},
        {"a number that is no whole number", [](EdytorFaktury& e) { e.txtNumerKolejnyFakturySprzedazy = QStringLiteral("7a"); },
         "Numer faktury musi być liczbą całkowitą od 1 do 99999 !"},
        {"a number above five digits", [](EdytorFaktury& e) { e.txtNumerKolejnyFakturySprzedazy = QStringLiteral("100007"); },
         "Numer faktury musi być liczbą całkowitą od 1 do 99999 !"},
        {"a sale date that is no date", [](EdytorFaktury& e) { e.txtDataSprzedazy = QStringLiteral("31-02-2024"); },
         "Data sprzedaży nie jest datą dd-mm-rrrr !"},
        {"another existing invoice",
         [](EdytorFaktury& e) {
             e.txtNumerKolejnyFakturySprzedazy = QStringLiteral("12");
             // Number 12 in December 2024 makes Fs241200012.dat, which the fixture firm already
             // has.
             e.txtDataSprzedazy = QStringLiteral("20-12-2024");
         },
         "Faktura Fs241200012.dat już istnieje - zapis nie zastąpi innej faktury. Sprawdź numer i datę sprzedaży !"},
        {"another warehouse's invoice", [](EdytorFaktury& e) { e.tylkoDoOdczytu = true; },
         "Faktura magazynu A jest tylko do odczytu - zmiany wprowadza magazyn, który ją wystawił !"},
        {"an invoice read in part", [](EdytorFaktury& e) { e.czesciowoOdczytana = true; }, KomunikatCzesciowegoOdczytu()},
    };
    for (const auto& p : przypadki) {
        Zapis z;
        const QByteArray marzec = z.folder.czytajBajty("FIRMA\\Rachunki\\Fs240300007.dat");
        const QByteArray grudzien = z.folder.czytajBajty("FIRMA\\Rachunki\\Fs241200012.dat");
        p.zmien(z.e);
        EXPECT_FALSE(z.zapisz()) << p.opis;
        EXPECT_EQ(z.dialogi.komunikaty(), QStringList{p.komunikat}) << p.opis;
        EXPECT_EQ(z.folder.czytajBajty("FIRMA\\Rachunki\\Fs240300007.dat"), marzec) << p.opis;
        EXPECT_EQ(z.folder.czytajBajty("FIRMA\\Rachunki\\Fs241200012.dat"), grudzien) << p.opis;
    }
    // A euro rate typed short is written with its four decimals.
    Zapis euro;
    euro.e.cmbWalutaKL = QStringLiteral("EUR");
    euro.e.txtKursNBP = QStringLiteral("4,3");
    euro.e.txtDataKURSU = QStringLiteral("04-03-2024");
    ASSERT_TRUE(euro.zapisz()) << euro.dialogi.komunikaty().join(u'|').toStdString();
    // The block is 3 characters of currency, 10 of date, 6 of rate and a closing 02, so 4,3 has to
    // be filled up to 4,3000 to keep the places that follow.
    EXPECT_EQ(euro.czytaj(QStringLiteral("Fs240300007.dat")).pozycje[0].BlokWaluty.tekst(), QStringLiteral("EUR04-03-20244,300002"));
    // A postal code with blanks around it is trimmed and taken.
    Zapis kod;
    kod.e.txtKod = QStringLiteral(" 90-001 ");
    EXPECT_TRUE(kod.zapisz());
    EXPECT_EQ(kod.e.txtKod, QStringLiteral("90-001"));
}

TEST(ZapisFakturyEdytora, AwariaZostawiaPlikiCale) {
    Zapis z;
    z.folder.zapisz("FIRMA\\Parametry\\NumS24.dat", QStringLiteral("1,0,0,\n2,0,0,\n3,1,9,\n4,0,0,\n5,0,0,\n6,0,0,\n7,0,0,\n"
                                                                   "8,0,0,\n9,0,0,\n10,0,0,\n11,0,0,\n12,0,0,\n"));
    const QByteArray tabela = z.folder.czytajBajty("FIRMA\\Parametry\\NumS24.dat");
    const QByteArray marzec = z.folder.czytajBajty("FIRMA\\Rachunki\\Fs240300007.dat");
    // An April date makes the save prepare a new invoice file and a new April line in the
    // numbering table, so more than one file is at stake.
    z.e.txtDataSprzedazy = QStringLiteral("05-04-2024");
    // The disk fails as the save's last file is ready, before the save commits.
    EXPECT_FALSE(z.zapisz([](int krok) {
        // Only step 0 throws, with error 71, the number the message below must name.
        if (krok == 0) throw Blad(NumerBledu::DyskNieGotowy, OpisBledu(NumerBledu::DyskNieGotowy));
    }));
    EXPECT_FALSE(z.dialogi.pokazano(QStringLiteral("Faktura zapisana ")));
    // value(0) gives an empty text when no message was shown, so the check fails rather than
    // reading past the list.
    EXPECT_TRUE(z.dialogi.komunikaty().value(0).startsWith(QStringLiteral("Błąd 71 w lini "))) << z.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(z.folder.czytajBajty("FIRMA\\Parametry\\NumS24.dat"), tabela);
    EXPECT_EQ(z.folder.czytajBajty("FIRMA\\Rachunki\\Fs240300007.dat"), marzec);
    EXPECT_FALSE(z.folder.plik("FIRMA\\Rachunki\\Fs240400007.dat").istniejePlik());
}
