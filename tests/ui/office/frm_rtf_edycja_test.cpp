// The note editor through its box and menus: the formats toggled on the selection, the close question, the
// clipboard keeping the formats within the box, the whole-word search and the note's save.
#include "support/ui/okna_testowe.h"
#include "support/srodowisko_testowe.h"
#include "ui/office/frm_rtf_edycja.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The order of the members matters. The base gives the folder and the state, `firma` then fills
// them, and `okno` comes last because its constructor composes the note from them. `firma` is a
// member only so that its initializer runs at that point.
struct Edytor : SrodowiskoTestowe {
    Edytor() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2021")}) {}
    // The firm and its invoice folder, before the window composes its note.
    bool firma = [this] {
        folder.zapisz(QStringLiteral("FIRMA\\Faktury\\Fz2103001.dta"), QStringLiteral("f"));
        stan.wlasna.NazwaFirmy = QStringLiteral("ZIELONY SKLEP");
        return true;
    }();
    // The " 12" has a leading space that does not reach the file name: the saved note ends in
    // -12.rtf.
    frmRTFEdycja okno{stan, uslugi, {QStringLiteral("FV/7/2021"), QStringLiteral(" 12")}};
    QTextEdit* box() { return okno.findChild<QTextEdit*>(QStringLiteral("RichTextBox1")); }
    // The first setPosition moves the anchor too, the second leaves it behind and so selects `dl`
    // characters. textCursor() returns a copy, so the selection takes effect with setTextCursor. A
    // length of 0 just places the cursor.
    void zaznacz(int od, int dl) {
        QTextCursor c = box()->textCursor();
        c.setPosition(od);
        c.setPosition(od + dl, QTextCursor::KeepAnchor);
        box()->setTextCursor(c);
    }
    // `nazwa` must be the object name of an existing action. It is decoded as UTF-8 because some
    // names contain Polish letters.
    void kliknij(const char* nazwa) { okno.findChild<QAction*>(QString::fromUtf8(nazwa))->trigger(); }
};

TEST(EdycjaNotyRtf, WzorISzukanie) {
    Edytor e;
    EXPECT_EQ(e.okno.windowTitle(), QStringLiteral("RTF Edycja dokumentu Nota korekcyjna "));
    // The composed note counts as changed from the start, before anything is typed.
    EXPECT_TRUE(e.okno.zmieniony());
    EXPECT_TRUE(e.box()->toPlainText().contains(QStringLiteral("NOTA KORYGUJĄCA nr ..1/KOR/FV/7/2021")));
    // The answer is queued first, because the search asks for its text while the action runs.
    e.dialogi.wpisz(QStringLiteral("ZIELONY"));
    e.kliknij("mnuPozycjaZnajdź");
    EXPECT_EQ(e.box()->textCursor().selectedText(), QStringLiteral("ZIELONY"));
    // "ZIEL" is in the note only as the beginning of ZIELONY, so a whole-word search has to report
    // nothing found.
    e.dialogi.wpisz(QStringLiteral("ZIEL"));
    e.kliknij("mnuPozycjaZnajdź");
    EXPECT_EQ(e.dialogi.komunikaty().last(), QStringLiteral("Nie znaleziono"));
}

TEST(EdycjaNotyRtf, FormatyPrzelaczaneNaZaznaczeniu) {
    Edytor e;
    // Worked out once for the whole loop, as switching formats does not move the text.
    const int od = e.box()->toPlainText().indexOf(QStringLiteral("ZIELONY"));
    struct {
        const char* pozycja;
        bool (*jest)(const FormatNoty&);
    } przypadki[] = {{"mnuPozycjaPogrubiona", [](const FormatNoty& f) { return f.gruba; }},
                     {"mnuPozycjaKursywa", [](const FormatNoty& f) { return f.kursywa; }},
                     {"mnuPozycjaPodkreślenie", [](const FormatNoty& f) { return f.podkreslona; }}};
    for (const auto& p : przypadki) {
        // The first click switches the format on and the second switches it off, so the order
        // true, false matters, and the next format starts from plain text.
        for (bool oczekiwany : {true, false}) {
            e.zaznacz(od, 7);
            e.kliknij(p.pozycja);
            // With true the result covers the selection alone: the seven letters have to come back
            // as one paragraph with one run. The two ASSERTs also guard the indexing that follows.
            const DokumentNoty d = e.okno.dokument(true);
            ASSERT_EQ(d.akapity.size(), 1u) << p.pozycja;
            ASSERT_EQ(d.akapity[0].przebiegi.size(), 1u) << p.pozycja;
            EXPECT_EQ(p.jest(d.akapity[0].przebiegi[0].format), oczekiwany) << p.pozycja;
        }
    }
    // Copy and paste within the box keep the format of the copied text.
    e.zaznacz(od, 7);
    e.kliknij("mnuPozycjaPogrubiona");
    e.kliknij("mnuPozycjaKopiuj");
    // The clipboard's plain text is the RTF source itself, which is how the formats survive the
    // way back into the box.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("{\\rtf1")));
    // Pasting at the very start makes the copied word the document's first run, where it is
    // checked next.
    e.zaznacz(0, 0);
    e.kliknij("mnuPozycjaWklej");
    const DokumentNoty d = e.okno.dokument();
    ASSERT_FALSE(d.akapity[0].przebiegi.empty());
    EXPECT_EQ(d.akapity[0].przebiegi[0].tekst, QStringLiteral("ZIELONY"));
    EXPECT_TRUE(d.akapity[0].przebiegi[0].format.gruba);
    // Upper case keeps the format.
    const int m = e.box()->toPlainText().indexOf(QStringLiteral("Miejsc"));
    // Six letters of "Miejscowość" are selected, so the rest of the word must stay in lower case.
    e.zaznacz(m, 6);
    e.kliknij("mnuPozycjaWielkieLitery");
    EXPECT_TRUE(e.box()->toPlainText().contains(QStringLiteral("MIEJSCowość")));
}

TEST(EdycjaNotyRtf, ZamknijPytaTylkoOZmiany) {
    struct {
        const char* opis;
        bool zmieniony;
        Odpowiedz odpowiedz;
        int pytania;
    } przypadki[] = {{"changed, No", true, Odpowiedz::Nie, 1}, {"unchanged", false, Odpowiedz::Tak, 0}};
    for (const auto& p : przypadki) {
        Edytor e;
        // Since a fresh note counts as changed, the unchanged case is reached by saving it first;
        // the path is the queued answer to the save question.
        if (!p.zmieniony) {
            e.dialogi.wpisz(e.folder.sciezka() + QStringLiteral("/wzor.rtf"));
            e.kliknij("mnuPozycjaZapiszJako");
        }
        // Drops the messages of the preparation, so that the count below covers the closing alone.
        e.dialogi.wyczysc();
        e.dialogi.odpowiedz(p.odpowiedz);
        e.kliknij("mnuPozycjaZamknij");
        EXPECT_EQ(e.dialogi.komunikaty().count(QStringLiteral("Czy chcesz zapisać zmiany?")), p.pytania) << p.opis;
        EXPECT_TRUE(e.box()->toPlainText().isEmpty()) << p.opis;
        EXPECT_FALSE(e.okno.zmieniony()) << p.opis;
    }
}

TEST(EdycjaNotyRtf, ZapisNotyIPonowneOtwarcie) {
    Edytor e;
    const int od = e.box()->toPlainText().indexOf(QStringLiteral("ZIELONY"));
    e.zaznacz(od, 7);
    // Gives the note a format of its own, so the comparison after reopening covers formatting as
    // well as text.
    e.kliknij("mnuPozycjaKursywa");
    const DokumentNoty przed = e.okno.dokument();
    KliknijPrzycisk(e.okno, "cmdZapiszDokumentRTF");
    EXPECT_EQ(e.dialogi.komunikaty().last(), QStringLiteral("Dokument zapisany"));
    EXPECT_FALSE(e.okno.zmieniony());
    // The name is made of the list date and the second value handed to the window, 12 without its
    // space.
    const QString plik = e.folder.sciezka() + QStringLiteral("/FIRMA/Faktury/Nota15-03-2021-12.rtf");
    ASSERT_TRUE(QFile::exists(plik));
    e.dialogi.wpisz(plik);
    e.kliknij("mnuPozycjaOtwórz");
    // Compares the whole document, paragraphs and runs with their formats, with the one held
    // before saving.
    EXPECT_EQ(e.okno.dokument(), przed);
}

}  // namespace
