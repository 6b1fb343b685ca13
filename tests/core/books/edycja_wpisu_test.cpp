/*
 * Checks that deleting or editing one grid row changes just that record of the month file, and
 * that refusals leave the file's bytes alone. A test writes a month, OdswiezKsiege loads it into
 * the model, and the click handlers then work from a row number in that model. Editing takes two
 * calls in a fixed order: CmdEdytujPozycje_Click fills the form and returns the loaded entry, and
 * CmdZapiszZmiany_Click needs that result to know which record to replace. Records are found by
 * their place in the file, since entry numbers may repeat, and are compared with what was loaded
 * in case the file has changed since.
 */
#include "core/books/edycja_wpisu.h"
#include "core/books/otwarcie_ksiegi.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/ksiega_miesieczna.h"
#include "support/ksiega_testowa.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// The month is March 2021 in the 44-field layout. The constructor writes no file and leaves the
// model empty, so a test must put a month in place and load it before it clicks.
struct Miesiac : SrodowiskoTestowe {
    OkresOkna okres;
    ModelKsiegi model;
    Miesiac() : SrodowiskoTestowe({.dataListy = "05-03-2021"}) {
        stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
        okres.kontekst = KontekstKsiegiOkresu(stan, QStringLiteral("202103"));
        okres.ksiega = KsiegaMiesiecznaDnia(folder.sciezka() + QStringLiteral("/FIRMA"), QStringLiteral("05-03-2021"),
                                            QStringLiteral("202002"));
        QDir().mkpath(okres.ksiega.plik.folder());
    }
    // The digits are the year and the month: 2103 is March 2021.
    QString nazwa() const { return QStringLiteral("FIRMA\\ksiega\\ksie2103.dta"); }
    // Entries 1 to n, document FV/<n>, the numbers given (default 1 to n).
    void numerowany(std::vector<int> numery) {
        std::vector<WpisKsiegi> w;
        for (std::size_t i = 0; i < numery.size(); ++i) {
            // The document number follows the position and the entry number comes from the
            // argument. For {1, 3, 3} the records are 1:FV/1, 3:FV/2 and 3:FV/3, so two entries
            // with one number can still be told apart.
            const QByteArray nr = "FV/" + QByteArray::number(static_cast<int>(i) + 1);
            // The amount 12.5 has a point on purpose. A record that is formatted anew gets 12,50,
            // so this text shows whether a record was copied or rewritten.
            w.push_back(WpisTestowy(numery[i], {{2, "05"}, {3, nr.constData()}, {4, "Hurtownia"}, {9, "12.5"}}));
        }
        folder.zapiszBajty(nazwa(), BajtyKsiegi(w, 44));
        ASSERT_TRUE(OdswiezKsiege(model, okres.kontekst, okres.ksiega, dialogi));
    }
    QByteArray plik() const { return folder.czytajBajty(nazwa()); }
    // Gives the month in file order as number:document pairs, so one comparison covers order,
    // numbering and which records remain.
    QString dokumenty() const {
        QStringList l;
        for (const auto& w : CzytajKsiegeMiesiecznaCala(plik(), 44).rekordy) l << w.NrPozycji.tekst() + u':' + w.NrDokumentu.tekst();
        return l.join(u'|');
    }
};
}  // namespace

TEST(UsuwanieWpisu, UsuwaTylkoRekordWiersza) {
    Miesiac t;
    t.numerowany({1, 2, 3, 4, 5});
    // No answer has been queued, and the test dialogs then let the deletion go ahead; a refusal
    // has to be queued as Odpowiedz::Nie.
    ASSERT_TRUE(cmdUsunPozycje_Click(t.stan, t.okres, t.model, 3, t.dialogi));
    EXPECT_EQ(t.dialogi.zapis()[0].tekst, QStringLiteral(" Usunąć z księgi wpis nr 3, dokument FV/3, Hurtownia ? "));
    EXPECT_EQ(t.dialogi.zapis().back().tekst, QStringLiteral("Wpis usunięto"));
    EXPECT_EQ(t.dokumenty(), QStringLiteral("1:FV/1|2:FV/2|4:FV/4|5:FV/5"));  // no renumbering
    EXPECT_EQ(t.model.wiersze.size(), 4u);
    // The other records are written back byte for byte (no normalisation of 12.5).
    EXPECT_TRUE(t.plik().contains("\"12.5\""));
    // Row 3 now shows entry 4: deleting it again removes entry 4.
    ASSERT_TRUE(cmdUsunPozycje_Click(t.stan, t.okres, t.model, 3, t.dialogi));
    EXPECT_EQ(t.dokumenty(), QStringLiteral("1:FV/1|2:FV/2|5:FV/5"));

    Miesiac dwa;  // two records numbered 3: only the row's one goes
    dwa.numerowany({1, 3, 3});
    // Row 3 is the second of the two entries numbered 3, so FV/3 goes and FV/2 stays.
    ASSERT_TRUE(cmdUsunPozycje_Click(dwa.stan, dwa.okres, dwa.model, 3, dwa.dialogi));
    EXPECT_EQ(dwa.dokumenty(), QStringLiteral("1:FV/1|3:FV/2"));
}

TEST(UsuwanieWpisu, OdmowyNiczegoNieZmieniaja) {
    const struct {
        const char* opis;
        int wiersz;
        // A row sets at most one of these flags, so each refusal has a single cause.
        bool pobrany, nie, zmienionyPlik, bladZapisu, bezPliku;
        // Null where no message is expected, which is the case after the answer No.
        const char* komunikat;
    } przypadki[] = {
        {"answer No", 2, false, true, false, false, false, nullptr},
        {"a pulled row", 4, true, false, false, false, false, " Wpisu z wiersza 4 nie ma jeszcze w pliku"},
        {"no row chosen", 0, false, false, false, false, false, " Wybierz wpis"},
        {"the month changed since the load", 2, false, false, true, false, false, " Miesiąc zmieniono od wczytania"},
        {"an injected failure", 2, false, false, false, true, false, "Błąd - Dysk jest pełny"},
        {"no month file", 1, false, false, false, false, true, "Błąd - brak zapisanej księgi - kliknik sortuj !"},
    };
    for (const auto& p : przypadki) {
        Miesiac t;
        t.numerowany({1, 2, 3});
        // A pulled row exists only in the grid: the model has four rows and the file three
        // records, so row 4 has nothing to delete.
        if (p.pobrany) t.model.dopiszKomorki(QStringList(kKolumnyKsiegi, QStringLiteral("x")));
        if (p.zmienionyPlik)
            t.folder.zapiszBajty(t.nazwa(), t.plik().replace("FV/2", "FV/9"));
        if (p.bezPliku) QFile::remove(t.okres.ksiega.plik.pelna());
        if (p.nie) t.dialogi.odpowiedz(Odpowiedz::Nie);
        // Taken after the set-up, so in the changed month the comparison is with the changed bytes
        // and not with those the test first wrote.
        const QByteArray przed = p.bezPliku ? QByteArray() : t.plik();
        PunktPrzepisania punkt;
        // The hook is called during the rewrite and stands in for a full disk. The handler must
        // catch the error, show its text and return false, with the old file still in place.
        if (p.bladZapisu) punkt = [](const Sciezka&) { throw Blad(61, QStringLiteral("Dysk jest pełny")); };
        EXPECT_FALSE(cmdUsunPozycje_Click(t.stan, t.okres, t.model, p.wiersz, t.dialogi, punkt)) << p.opis;
        if (!p.bezPliku) {
            EXPECT_EQ(t.plik(), przed) << p.opis;
        }
        EXPECT_FALSE(t.dialogi.pokazano(QStringLiteral("Wpis usunięto"))) << p.opis;
        if (p.komunikat) {
            EXPECT_TRUE(t.dialogi.pokazano(QString::fromUtf8(p.komunikat)))
                << p.opis << t.dialogi.komunikaty().join(u'|').toStdString();
        }
        // The model must keep its rows too, the pulled one included; a grid that dropped a row
        // would no longer match the file.
        EXPECT_EQ(t.model.wiersze.size(), p.pobrany ? 4u : 3u) << p.opis;
    }
}

namespace {
struct Edycja : Miesiac {
    FormularzWpisu f;
    // Links the two halves of an edit: edytuj fills it and zapisz hands it to the save. Empty
    // means that no entry was loaded, and the save then refuses.
    std::optional<WpisWEdycji> wczytany;
    Edycja() {
        stan.parametry.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0")};
        stan.parametry.UlamekVatA = 0.23f;
    }
    bool edytuj(int wiersz) {
        wczytany = CmdEdytujPozycje_Click(f, stan, model, wiersz, dialogi);
        return wczytany.has_value();
    }
    // The hook is empty by default, so the save runs without an injected failure.
    bool zapisz(const PunktPrzepisania& punkt = {}) {
        return CmdZapiszZmiany_Click(f, stan, okres, model, wczytany, dialogi, punkt);
    }
    std::vector<WpisKsiegi> wpisy() const { return CzytajKsiegeMiesiecznaCala(plik(), 44).rekordy; }
};
}  // namespace

// Runs edit, save, delete and edit again on one model without a reload between them, so each
// handler must leave rows and records matched for the next.
TEST(EdycjaWpisu, ZapisZmieniaTylkoRekordWiersza) {
    Edycja t;
    t.numerowany({1, 2, 3, 4, 5});
    ASSERT_TRUE(t.edytuj(3));
    EXPECT_EQ(t.f.txtNRFaktury, QStringLiteral("FV/3"));
    // The form shows the stored 12.5 with a comma but does not pad it to two decimals.
    EXPECT_EQ(t.f.txtZakupy.tekst, QStringLiteral("12,5"));
    EXPECT_TRUE(t.f.CmdZapiszZmianyWidoczny);
    t.f.txtNRFaktury = QStringLiteral("FV/33");
    t.model.ZapamietanyWiersz = 5;  // a click elsewhere before the save
    // The save goes by the entry that was loaded, so moving the remembered row to 5 must not turn
    // the change onto FV/5.
    ASSERT_TRUE(t.zapisz()) << t.dialogi.komunikaty().join(u'|').toStdString();
    EXPECT_EQ(t.dokumenty(), QStringLiteral("1:FV/1|2:FV/2|3:FV/33|4:FV/4|5:FV/5"));
    // All five records now hold 12,50, the untouched ones too. A save formats purchases throughout
    // the month, unlike a deletion, which copies the remaining records byte for byte.
    for (const auto& w : t.wpisy()) EXPECT_EQ(w.ZakupTowarow.tekst(), QStringLiteral("12,50"));  // normalised
    EXPECT_FALSE(t.f.CmdZapiszZmianyWidoczny);
    EXPECT_TRUE(t.f.txtNRFaktury.isEmpty());
    // After a deletion row 3 shows entry 4: editing it changes entry 4.
    ASSERT_TRUE(cmdUsunPozycje_Click(t.stan, t.okres, t.model, 3, t.dialogi));
    ASSERT_TRUE(t.edytuj(3));
    t.f.txtNRFaktury = QStringLiteral("FV/44");
    ASSERT_TRUE(t.zapisz());
    EXPECT_EQ(t.dokumenty(), QStringLiteral("1:FV/1|2:FV/2|4:FV/44|5:FV/5"));

    Edycja dwa;  // of two records numbered 3 only the row's changes
    dwa.numerowany({1, 3, 3});
    ASSERT_TRUE(dwa.edytuj(3));
    dwa.f.txtNRFaktury = QStringLiteral("X");
    ASSERT_TRUE(dwa.zapisz());
    EXPECT_EQ(dwa.dokumenty(), QStringLiteral("1:FV/1|3:FV/2|3:X"));
}

// Follows a whole record into the form and back, to show which parts are read, which are carried
// through unseen and which are written anew.
TEST(EdycjaWpisu, FormularzZRekordu) {
    Edycja t;
    // Field 16 is one text of 161 characters with fixed positions. Its pieces add up as 10 + 20 +
    // 14 + 41 = 85, then 25 characters from 85, 25 from 110, 16 for the payment from 135 and 10
    // for a date from 151. The code DE stands at 10 and the goods group 05 at 28.
    const QString zn = QString(10, u' ') + QStringLiteral("DEPLFZV           05") + QString(14, u' ') + QString(41, u' ') +
                       QStringLiteral("KOD-REZERWOWY-86-110     ") + QString(25, u'r') +
                       QStringLiteral("GOTÓWKA         ") + QStringLiteral("20-03-2021");
    WpisKsiegi a = WpisTestowy(1, {{2, "07"}, {3, "FZ/1"}, {4, "Auto"}, {5, " 90-001 Łódź"}, {6, "PozostWydatki"},
                                   {13, "100"}, {14, "07-03-2021"}, {15, "paliwo"}, {17, "725-100-20-30"}, {28, "100"},
                                   {33, "50"}, {36, ""}, {30, "V"}});
    a.ZnacznikiJPK = Item::Tekst(zn);
    // Field 36 holds "1" here and is empty in the first record. This entry is opened first, so
    // that the option it sets would show if it were left on when the other one is loaded.
    WpisKsiegi b = WpisTestowy(2, {{2, "08"}, {3, "FZ/2"}, {6, "PozostWydatki"}, {13, "10"}, {36, "1"}, {16, "krótkie"}});
    t.numerowany({});
    t.folder.zapiszBajty(t.nazwa(), BajtyKsiegi({a, b}, 44));
    ASSERT_TRUE(OdswiezKsiege(t.model, t.okres.kontekst, t.okres.ksiega, t.dialogi));
    ASSERT_TRUE(t.edytuj(2));
    EXPECT_TRUE(t.f.OpWspolne);
    ASSERT_TRUE(t.zapisz());
    EXPECT_EQ(t.wpisy()[1].ZnacznikiJPK.tekst().size(), 161);  // a short field 16 made whole
    ASSERT_TRUE(t.edytuj(1));
    EXPECT_EQ(t.f.txtUwagi, QStringLiteral("paliwo"));
    // Field 5 holds postcode and post office together. The leading blank is skipped and the text
    // is split after the code.
    EXPECT_EQ(t.f.txtKod, QStringLiteral("90-001"));
    EXPECT_EQ(t.f.txtPoczta, QStringLiteral("Łódź"));
    EXPECT_EQ(t.f.txtPozostaleKoszty.tekst, QStringLiteral("100"));  // the stored car cost, not the grid's figure
    EXPECT_EQ(t.f.txtNIP, QStringLiteral("725-100-20-30"));
    // The stored GOTÓWKA is turned into the spelling the form uses, and the save writes that
    // spelling back, padded to 16.
    EXPECT_EQ(t.f.cmbRodzajPlatnosci, QStringLiteral("Gotowka"));
    // The date comes from field 14, not from the 20-03-2021 that ends field 16.
    EXPECT_EQ(t.f.txtTerminPlatnosci, QStringLiteral("07-03-2021"));
    EXPECT_EQ(t.f.txtKodNadaniaNIP, QStringLiteral("DE"));
    EXPECT_EQ(t.f.cmbKodTypuDokumentu, QStringLiteral("nie dotyczy   "));
    EXPECT_EQ(t.f.cmbKodGrupyTowarowej, QStringLiteral("05"));
    EXPECT_EQ(t.f.txt50, QStringLiteral("50"));  // car cost of the other group keeps its share
    EXPECT_FALSE(t.f.OpWspolne);                 // the last edit's choice does not stay
    EXPECT_FALSE(t.f.OpZwolnione);
    ASSERT_TRUE(t.zapisz());
    const WpisKsiegi z = t.wpisy()[0];
    // The 25 characters from 85 have no change made to them in the form and must survive the save,
    // whereas the next 25, filled with r, are blanked.
    EXPECT_EQ(z.ZnacznikiJPK.tekst().mid(85, 25), QStringLiteral("KOD-REZERWOWY-86-110     "));
    EXPECT_EQ(z.ZnacznikiJPK.tekst().mid(110, 25), QString(25, u' '));
    EXPECT_EQ(z.ZnacznikiJPK.tekst().mid(135, 16), QStringLiteral("Gotowka         "));
    EXPECT_EQ(z.ProcentOdliczeniaVat.tekst(), QStringLiteral("50"));
    EXPECT_EQ(z.KwalifikacjaKosztu.tekst(), QString());
    EXPECT_EQ(z.Uwagi.tekst(), QStringLiteral("paliwo"));
    // Saving an unchanged car entry leaves its cost at 100. Taking the 75% again here would shrink
    // the cost with each opening and saving.
    EXPECT_EQ(z.PozostaleWydatki.tekst(), QStringLiteral("100"));
}

TEST(EdycjaWpisu, OdmowyZapisuNiczegoNieZmieniaja) {
    const struct {
        const char* opis;
        // In the first two rows the small amount is on the revenue side: 0,50 beside purchases of
        // 100 is refused, with a comma or a point.
        const char *przychody, *zakupy, *typ;
        bool bezWczytania, blad, pobrany;
        const char* komunikat;  // null: saved
        // The type is matched to the letter: exactly FSV is stored as an empty field, while FSV
        // followed by blanks is stored as typed.
        const char* pole30;
    } przypadki[] = {
        {"0,50 beside 100 is refused", "0,50", "100", "FZV", false, false, false, " Błąd wpisu - nie może być", ""},
        {"0.50 beside 100 too", "0.50", "100", "FZV", false, false, false, " Błąd wpisu - nie może być", ""},
        {"nothing loaded", "", "100", "FZV", true, false, false, " Nie wczytano wpisu", ""},
        {"an injected failure", "", "100", "FZV", false, true, false, "Dysk jest pełny", ""},
        {"a pulled row", "", "100", "FZV", false, false, true, " Wpisu z wiersza 3 nie ma jeszcze", ""},
        {"FSV stores an empty field 30", "100", "", "FSV", false, false, false, nullptr, ""},
        {"FSV with blanks is stored", "100", "", "FSV   ", false, false, false, nullptr, "FSV   "},
    };
    for (const auto& p : przypadki) {
        Edycja t;
        t.numerowany({1, 2});
        if (p.pobrany) {
            t.model.dopiszKomorki(QStringList(kKolumnyKsiegi, QStringLiteral("x")));
            EXPECT_FALSE(t.edytuj(3)) << p.opis;
        } else if (!p.bezWczytania) {
            ASSERT_TRUE(t.edytuj(2)) << p.opis;
        }
        t.f.txtPrzychody.tekst = QString::fromUtf8(p.przychody);
        // Loading put 12,5 into this box. The FSV rows must empty it, or revenue of 100 would
        // stand beside purchases.
        t.f.txtZakupy.tekst = QString::fromUtf8(p.zakupy);
        t.f.cmbTyp = QString::fromUtf8(p.typ);
        const QByteArray przed = t.plik();
        PunktPrzepisania punkt;
        if (p.blad) punkt = [](const Sciezka&) { throw Blad(61, QStringLiteral("Dysk jest pełny")); };
        const bool ok = t.zapisz(punkt);
        if (!p.komunikat) {
            ASSERT_TRUE(ok) << p.opis << t.dialogi.komunikaty().join(u'|').toStdString();
            EXPECT_EQ(t.wpisy()[1].TypPlatnikaVat.tekst(), QString::fromUtf8(p.pole30)) << p.opis;
            continue;
        }
        EXPECT_FALSE(ok) << p.opis;
        EXPECT_EQ(t.plik(), przed) << p.opis;
        EXPECT_TRUE(t.dialogi.pokazano(QString::fromUtf8(p.komunikat)))
            << p.opis << t.dialogi.komunikaty().join(u'|').toStdString();
        // After a refused save the entry is still being edited, so the save button has to stay
        // visible. Without a loaded entry there is no such state to check.
        if (!p.bezWczytania && !p.pobrany) {
            EXPECT_TRUE(t.f.CmdZapiszZmianyWidoczny) << p.opis;
        }
    }
}

TEST(EdycjaWpisu, ZapisZWierszyJakZPonownegoOdczytu) {
    // The save over the rows of the load that read the file writes what a save that splits the file again
    // writes: amounts with points, purchases in and out of their written form, lines copied from where they stand
    // between them, a line that ends with LF alone.
    const auto miesiac = [](const char* kwota22) {
        std::vector<WpisKsiegi> w;
        // Nine spellings of the purchase amount, some already in written form and some not, so
        // that copied and rewritten lines alternate. Row 4, the one edited, holds 012,50.
        for (const char* zakup : {"12.5", "0", "0,00", "012,50", "7,10", "-1,00", "0", " 2,00", "3,00"})
            w.push_back(WpisTestowy(static_cast<int>(w.size()) + 1,
                                    {{2, "05"}, {3, "FV/1"}, {4, "Łódź"}, {9, zakup}, {22, kwota22}}));
        return BajtyKsiegi(w, 44);
    };
    QByteArray bezKropek = miesiac("3,5");
    // The search starts 2 bytes after the first CR LF and finds the second; removing one byte
    // there takes away the CR, so the second line ends with LF alone.
    bezKropek.remove(bezKropek.indexOf("\r\n", bezKropek.indexOf("\r\n") + 2), 1);
    for (const QByteArray& bajty : {miesiac("3.5"), bezKropek}) {
        // Returns the file after one edit and save. It uses EXPECT and not ASSERT because a
        // function that returns a value cannot contain ASSERT.
        const auto zapisz = [&](bool zeZrodla) {
            Edycja t;
            t.folder.zapiszBajty(t.nazwa(), bajty);
            EXPECT_TRUE(OdswiezKsiege(t.model, t.okres.kontekst, t.okres.ksiega, t.dialogi));
            // Drops what the load kept of the file, so this save has to split the file again.
            if (!zeZrodla) t.model.porzucZrodlo();
            EXPECT_TRUE(t.edytuj(4));
            t.f.txtNRFaktury = QStringLiteral("FV/44");
            EXPECT_TRUE(t.zapisz()) << t.dialogi.komunikaty().join(u'|').toStdString();
            return t.plik();
        };
        const QByteArray zWierszy = zapisz(true);
        EXPECT_EQ(zWierszy, zapisz(false));
        // Two saves that did nothing would also be equal, so the edited number is looked for as
        // well.
        EXPECT_TRUE(zWierszy.contains("\"FV/44\""));
    }
}

TEST(EdycjaWpisu, PlikZmienionyBezZmianyDlugosci) {
    // Since the load another workstation changed a letter of the month, its length kept: an entry other than the
    // one edited keeps that change, the one edited refuses the save.
    struct Przypadek {
        const char *opis, *stary, *nowy;
        bool zapisano;
    };
    const Przypadek przypadki[] = {
        {"the first entry", "FV/1", "FW/1", true},
        {"the entry edited", "FV/2", "FW/2", false},
        {"the last entry", "FV/3", "FW/3", true},
    };
    for (const Przypadek& p : przypadki) {
        Edycja t;
        std::vector<WpisKsiegi> w;
        for (const char* nr : {"FV/1", "FV/2", "FV/3"})
            w.push_back(WpisTestowy(static_cast<int>(w.size()) + 1, {{2, "05"}, {3, nr}, {9, "0,00"}}));
        t.folder.zapiszBajty(t.nazwa(), BajtyKsiegi(w, 44));
        ASSERT_TRUE(OdswiezKsiege(t.model, t.okres.kontekst, t.okres.ksiega, t.dialogi));
        QByteArray zmieniony = t.plik();
        // The document numbers differ, so just one record changes, and four letters replace four:
        // the file's length cannot give the change away.
        zmieniony.replace(p.stary, p.nowy);
        t.folder.zapiszBajty(t.nazwa(), zmieniony);
        // The edit reads the model, not the file, so it succeeds even for the entry that has
        // changed on disk. The conflict comes to light only at the save.
        ASSERT_TRUE(t.edytuj(2)) << p.opis;
        t.f.txtNRFaktury = QStringLiteral("FV/22");
        EXPECT_EQ(t.zapisz(), p.zapisano) << p.opis;
        if (p.zapisano) {
            EXPECT_TRUE(t.plik().contains(p.nowy)) << p.opis;
            EXPECT_TRUE(t.plik().contains("FV/22")) << p.opis;
        } else {
            // The other workstation's version must remain, not the one that was loaded earlier.
            EXPECT_EQ(t.plik(), zmieniony) << p.opis;
            EXPECT_TRUE(t.dialogi.pokazano(QStringLiteral(" Miesiąc zmieniono od wczytania"))) << p.opis;
        }
    }
}
