/*
 * Checks the monthly register of purchase invoices: opening it, handing an invoice to the editor,
 * refusing to do so while another is open, and loading another period. Zestawienie writes a
 * counter and two invoices and registers its own editor window, which only notes the file it was
 * asked for. The register passes that file through stan.dokument.WybranaFakturaZakupu, so the
 * tests read both this field and the noted list.
 */
#include "core/common/app_state.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/formats/tabela_numeracji.h"
#include "support/program_testowy.h"
#include "support/ui/okna_testowe.h"
#include "support/ui/teksty_okien.h"
#include "ui/purchases/frm_zestawienie_faktur.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
Item T(const QString& t) { return Item::Tekst(t); }

// March 2024 with purchase invoices 1 and 12 of HURTPOL (numbers 2 to 11 missing).
struct Zestawienie : SrodowiskoOkien {
    Zestawienie() : SrodowiskoOkien({.dataListy = QStringLiteral("15-03-2024")}) {
        TabelaNumeracji t = NowaTabelaNumeracji(false);
        t.miesiac(3).ustawKoncowy(12);
        folder.zapiszBajty(QStringLiteral("FIRMA\\Parametry\\NumZ24.dat"), ZapiszTabeleNumeracji(t));
        for (int n : {1, 12}) {
            PlikFakturyZakupu f;
            // All 19 header fields are first given an empty text, then the needed ones are set.
            // The other way round, the loop would wipe them.
            for (int i = 1; i <= 19; ++i) PoleRekordu(f.naglowek, i) = T(QString());
            f.naglowek.NazwaKontrahenta = T(QStringLiteral("Hurtpol Sp. z o.o."));
            f.naglowek.SkrotKontrahenta = T(QStringLiteral("HURTPOL"));
            f.naglowek.OpisDokumentu = T(QStringLiteral("FZVFaktura zakupu"));
            f.naglowek.NumerFaktury = T(QStringLiteral("FV %1/2024").arg(n));
            f.naglowek.DataZakupu = T(QStringLiteral("15-03-2024"));
            // The name is built from year, month and a number of five digits: invoice 12 gives
            // Fz240300012.dat.
            folder.zapiszBajty(QStringLiteral("FIRMA\\Faktury\\Fz2403%1.dat").arg(n, 5, 10, QChar('0')),
                               ZapiszFaktureZakupu(f));
        }
        // An empty widget takes the editor's place, and the picked file is noted at the moment it
        // is created. The lambda holds this, so the object must stay where it is while windows can
        // be opened.
        okna.dodaj(QStringLiteral("frmKorektaFakturyZ"), [this] {
            otwarte << stan.dokument.WybranaFakturaZakupu;
            return new QWidget;
        });
    }
    // Events run before the return, and the register may close itself in them, so the search test
    // does not use the returned pointer.
    frmZestawienieFaktur* otworz() {
        auto* o = qobject_cast<frmZestawienieFaktur*>(zMenu(QStringLiteral("ZestawienieFaktur"), QStringLiteral("frmZestawienieFaktur")));
        QApplication::processEvents();
        return o;
    }
    QStringList otwarte;
};
}  // namespace

TEST(frmZestawienieFaktur, OtwarcieKlikIOdmowa) {
    Zestawienie s;
    ASSERT_TRUE(s.wpis(QStringLiteral("ZestawienieFaktur"))->isEnabled());
    frmZestawienieFaktur* o = s.otworz();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Zestawienie faktur zakupu za wybrany miesiąc "));
    auto* siatka = Znajdz<QTableView>(o, "MSFlexGrid11");
    EXPECT_EQ(siatka->model()->columnCount(), 14);
    // Twelve rows for two files: the missing numbers keep their places, and invoice 12 is found at
    // row 11.
    EXPECT_EQ(siatka->model()->rowCount(), 12);
    EXPECT_EQ(Znajdz<QLabel>(o, "lbRazemVat")->text(), QStringLiteral("0"));
    o->show();
    o->resize(1400, 700);
    QApplication::processEvents();
    EXPECT_EQ(UcieteTeksty(o), "");
    EXPECT_EQ(UkryteWiersze(o), "");

    // A retyped year box changes nothing of the row's file.
    Znajdz<QLineEdit>(o, "txtRokFr")->setText(QStringLiteral("2023"));
    KliknijKomorke(o, "MSFlexGrid11", 11, 3);
    EXPECT_EQ(s.otwarte, QStringList{QStringLiteral("Fz240300012.dat")});
    KliknijKomorke(o, "MSFlexGrid11", 0, 1);
    EXPECT_EQ(Znajdz<QLineEdit>(o, "txtSkrot")->text(), QStringLiteral("HURTPOL"));

    // With a purchase invoice open in the editor nothing is handed over or deleted.
    s.stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaZakupu;
    s.stan.dokument.WybranaFakturaZakupu = QStringLiteral("Fz240300001.dat");
    KliknijKomorke(o, "MSFlexGrid11", 11, 3);
    KliknijPrzycisk(o, "CmdUsunFakture");
    EXPECT_EQ(s.otwarte.size(), 1);
    EXPECT_EQ(s.stan.dokument.WybranaFakturaZakupu, QStringLiteral("Fz240300001.dat"));
    // One refusal for the click on the row and one for the delete button; the list of opened files
    // still holds just the earlier click.
    EXPECT_EQ(s.dialogi.komunikaty().count(), 2);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("przyjecie towaru na fakturę!")));
    EXPECT_TRUE(s.folder.plik(QStringLiteral("FIRMA\\Faktury\\Fz240300012.dat")).istniejePlik());

    // The boxes are checked before any file is read.
    s.stan.tryby.OtwartyDokument = StanDokumentu::sdBrak;
    // The year box still says 2023, so a load that went ahead would turn to NumZ23.dat; the check
    // below shows that no such file was made.
    Znajdz<QLineEdit>(o, "txtMiesiacFr")->setText(QStringLiteral("13"));
    KliknijPrzycisk(o, "cmdZmiany");
    EXPECT_EQ(siatka->model()->rowCount(), 12);
    EXPECT_TRUE(s.dialogi.pokazano(QStringLiteral("Popraw miesiąc")));
    EXPECT_FALSE(s.folder.plik(QStringLiteral("FIRMA\\Parametry\\NumZ23.dat")).istniejePlik());
    Znajdz<QLineEdit>(o, "txtRokFr")->setText(QStringLiteral("2024"));
    Znajdz<QLineEdit>(o, "txtMiesiacFr")->setText(QStringLiteral("3"));
    KliknijPrzycisk(o, "cmdZmiany");
    EXPECT_EQ(siatka->model()->rowCount(), 2);
    KliknijPrzycisk(o, "cmdWszystkie");
    EXPECT_EQ(o->ZestawienieRoczne(), 1);
}

// A number handed over by the tax book opens its invoice in the editor and closes the register.
TEST(frmZestawienieFaktur, WyszukanieOtwieraEdytor) {
    Zestawienie s;
    // The leading # tells an invoice number from a file name. The register has to find the file
    // whose header holds FV 12/2024.
    s.stan.dokument.WybranaFakturaZakupu = QStringLiteral("#FV 12/2024");
    s.otworz();
    QApplication::processEvents();
    EXPECT_EQ(s.otwarte, QStringList{QStringLiteral("Fz240300012.dat")});
    EXPECT_EQ(s.okna.otwarte(QStringLiteral("frmZestawienieFaktur")), nullptr);
}
