/*
 * Checks the correction of a sold invoice from the editor's button to the saved correction, and
 * the refusal of the correction window while another document is open. Korekty opens the editor on
 * the fixture's invoice; the answer queued for its question then decides the path, Nie to the
 * window for correcting single lines, Tak to a return of the invoice. Answers and typed values are
 * queued in s.dialogi before the click that uses them, and the windows that follow are fetched
 * from s.okna by name.
 */
#include "core/common/app_state.h"
#include "support/faktury_testowe.h"
#include "support/program_testowy.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/sales/frm_korekta_faktury_sprzedazy.h"
#include "ui/sales/frm_korekta_pozycji_rachunku.h"
#include "ui/sales/frm_korekta_rachunku.h"

#include <QApplication>
#include <QPixmap>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// The editor's fixture firm, its March invoice open in the editor, the March numbering at 9.
struct Korekty : SrodowiskoOkien {
    Korekty() : SrodowiskoOkien({.dataListy = QStringLiteral("15-03-2024"), .fixture = QStringLiteral("korekta")}) {
        stan.wlasna.SymbolMagazynu = QStringLiteral("A");
        stan.dokument.MagazynDokumentu = QStringLiteral("A");
        stan.parametry.StawkiVat = ZwykleStawkiVat();
        stan.data.DataListyOdwrocona = QStringLiteral("20240315");
        ZapiszNumeracjeTestowa(folder, QStringLiteral("24"), {QStringLiteral("3:1:9")});
        // The editor learns which invoice to show from the shared state, so the file name and the
        // settings above must stand before otworz runs.
        stan.dokument.PlikDokumentu = QStringLiteral("Fs240300007.dat");
        edytor = okna.otworz<frmKorektaRachunku>(QStringLiteral("frmKorektaRachunku"));
        QApplication::processEvents();
        // Messages from the opening are dropped, so the tests see those of their own steps.
        dialogi.wyczysc();
    }
    template <class Okno>
    Okno* otwarte(const char* nazwa) const {
        // Gives null when no window of that name is open, and also when the window is of another
        // class; the callers assert on it.
        return qobject_cast<Okno*>(okna.otwarte(QString::fromLatin1(nazwa)));
    }
    frmKorektaRachunku* edytor = nullptr;
};
}  // namespace

TEST(frmKorektaPozycjiRachunku, ZEdytoraPrzezZapisDoZapisanejKorekty) {
    Korekty s;
    ASSERT_NE(s.edytor, nullptr);
    auto* przycisk = Znajdz<QPushButton>(s.edytor, "CmdKorektaRachunku");
    ASSERT_TRUE(przycisk->isEnabled());
    s.dialogi.odpowiedz(Odpowiedz::Nie);
    przycisk->click();
    QApplication::processEvents();
    auto* k = s.otwarte<frmKorektaPozycjiRachunku>("frmKorektaPozycjiRachunku");
    ASSERT_NE(k, nullptr) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(k->windowTitle(), QStringLiteral("Korekta pozycji faktury sprzedaży nr Fs240300007.dat"));
    EXPECT_EQ(Znajdz<QTableView>(k, "MSFlexGrid7")->model()->rowCount(), 2);

    s.dialogi.wpisz(QStringLiteral("1"));
    KliknijKomorke(k, "MSFlexGrid7", 0, 1);
    EXPECT_EQ(Znajdz<QTableView>(k, "MSFlexGrid8")->model()->rowCount(), 1);
    s.dialogi.wpisz(QStringLiteral("-1"));
    // The first click put one line into the lower grid; a change of -1 on its quantity turns the
    // correction into a return, which lbZwrot announces.
    KliknijKomorke(k, "MSFlexGrid8", 0, KolumnaEdytora::Ilosc);
    EXPECT_EQ(Znajdz<QLabel>(k, "lbZwrot")->text(), QStringLiteral("Do Zwrotu !"));
    QApplication::processEvents();
    // The layout checks return the texts they object to; comparing with an empty one puts them
    // into the failure message.
    EXPECT_EQ(UcieteTeksty(k), "");
    EXPECT_EQ(PozaEkranem(k), "");
    EXPECT_EQ(UkryteWiersze(k), "");
    EXPECT_EQ(BezNazwy(k), "");
    // A picture of the window is saved only when the variable names a file; other runs skip it.
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_KOREKTY"); !plik.isEmpty()) k->grab().save(plik);

    s.dialogi.wyczysc();
    Znajdz<QPushButton>(k, "cmdZapiszKorekte")->click();
    QApplication::processEvents();
    EXPECT_EQ(s.dialogi.komunikaty(), (QStringList{"Zmiana zrealizowana !", "Korekta zapisana "}));
    EXPECT_FALSE(Znajdz<QPushButton>(k, "cmdZapiszKorekte")->isVisibleTo(k));
    auto* z = s.otwarte<frmKorektaFakturySprzedazy>("frmKorektaFakturySprzedazy");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->korekta().MSFlexGrid7.size(), 1u);
    EXPECT_EQ(z->korekta().MSFlexGrid8.size(), 1u);
    EXPECT_EQ(z->korekta().lbZwrot, QStringLiteral(" Do Zwrotu !"));
    EXPECT_EQ(UcieteTeksty(z), "");
    EXPECT_EQ(PozaEkranem(z), "");
    EXPECT_EQ(UkryteWiersze(z), "");
    EXPECT_EQ(BezNazwy(z), "");
    if (const QString plik = qEnvironmentVariable("TORVAN_ZRZUT_ZAPISANEJ"); !plik.isEmpty()) z->grab().save(plik);
    s.dialogi.wyczysc();
    KliknijKomorke(z, "MSFlexGrid7", 0, 1);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{" Nie można korygować juz skorygowanej pozycji faktury"});
}

TEST(frmKorektaPozycjiRachunku, MinusowaUkrywaZapisEdytora) {
    Korekty s;
    // Tak takes the other branch than the test above, and OK answers the dialog that follows it.
    s.dialogi.odpowiedz(Odpowiedz::Tak).odpowiedz(Odpowiedz::OK);
    Znajdz<QPushButton>(s.edytor, "CmdKorektaRachunku")->click();
    QApplication::processEvents();
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Zwrot zrealizowany !"))) << s.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_FALSE(Znajdz<QPushButton>(s.edytor, "CmdZapiszFakture")->isVisibleTo(s.edytor));
    // The return leaves the corrected invoice's file in place.
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\Rachunki\\Fs240300007.dat")).istniejePlik());
    EXPECT_TRUE(Znajdz<QLabel>(s.edytor, "lbInformacja")->text().startsWith(u"Korekta do faktury :A/00007/03/2024"));
}

TEST(frmKorektaFakturySprzedazy, OdmowaPrzyOtwartymDokumencieZostawiaPusteOkno) {
    Korekty s;
    s.edytor->close();
    // Set after the editor has closed, since a closing editor resets the open document to sdBrak
    // and would wipe this value.
    s.stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaZakupu;
    s.stan.dokument.PlikDokumentu = QStringLiteral("Fs240300007.dat");
    s.dialogi.wyczysc();
    auto* z = s.okna.otworz<frmKorektaFakturySprzedazy>(QStringLiteral("frmKorektaFakturySprzedazy"));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(s.dialogi.komunikaty(), QStringList{"Zapisz otwartą fakturę zakupu - sprzedaj na paragon, a nastepnie możesz "
                                                  "kontynuować przyjecie towaru na fakturę!"});
    EXPECT_EQ(z->windowTitle(), QStringLiteral("Korekta pozycji faktury sprzedazy nr"));
    EXPECT_EQ(Znajdz<QTableView>(z, "MSFlexGrid7")->model()->rowCount(), 0);
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaZakupu);
    z->close();
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdBrak);
}
