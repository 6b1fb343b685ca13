/*
 * Keeps a correction note in a rich-text box and moves it in and out as a DokumentNoty. dokument
 * reads the box or its selection; ustawDokument and wstaw write back, with FormatQt and FormatZQt
 * converting the character format of each run. Saving, printing, copying and upper-casing start
 * from dokument, so they see the same text. The constructor builds the widgets and calls Form_Load
 * last, because that fills the box with the composed note. zmieniony_ goes up with every change of
 * the box and comes down after a successful save or once the box is emptied.
 */
#include "ui/office/frm_rtf_edycja.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"
#include "core/goods/pliki_towarowe.h"
#include "ui/common/kontrolki.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <limits>

namespace {

// Shared by the substitution in the constructor and the fonts of Form_Load. The substitution is
// found by family name, so both must use the same spelling.
const QString kCourier = QStringLiteral("Courier");

// Sets every property, the switched-off ones too. The font command merges this format into
// existing text, and a property left out would keep its old value there.
QTextCharFormat FormatQt(const FormatNoty& f) {
    QTextCharFormat q;
    q.setFontFamilies({f.czcionka});
    q.setFontPointSize(f.rozmiar);
    q.setFontWeight(f.gruba ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.kursywa);
    q.setFontUnderline(f.podkreslona);
    q.setFontStrikeOut(f.przekreslona);
    // fromRgb ignores the alpha byte, so a plain 0xRRGGBB value gives an opaque colour.
    q.setForeground(QColor::fromRgb(f.kolor));
    return q;
}

// The reverse of FormatQt. A fragment may carry no family or size of its own; the values of
// q.font() then stand in, so a run does not leave with an empty name or size 0.
FormatNoty FormatZQt(const QTextCharFormat& q) {
    FormatNoty f;
    const QStringList rodziny = q.fontFamilies().toStringList();
    f.czcionka = rodziny.isEmpty() ? q.font().family() : rodziny.first();
    f.rozmiar = q.fontPointSize() > 0 ? q.fontPointSize() : q.font().pointSizeF();
    // The weight shrinks to a yes or no: a demi-bold fragment reads as normal, and a black one
    // comes back from FormatQt as plain bold.
    f.gruba = q.fontWeight() >= QFont::Bold;
    f.kursywa = q.fontItalic();
    f.podkreslona = q.fontUnderline();
    f.przekreslona = q.fontStrikeOut();
    // Text without a brush of its own counts as colour 0. Otherwise the mask drops the alpha byte:
    // 0xffff0000 becomes 0xff0000.
    f.kolor = q.foreground().style() == Qt::NoBrush ? 0 : q.foreground().color().rgb() & 0xffffff;
    return f;
}

}  // namespace

frmRTFEdycja::frmRTFEdycja(AppState& stan, Uslugi& uslugi, FakturaDoNoty faktura, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), faktura_(std::move(faktura)) {
    setObjectName(QStringLiteral("frmRTFEdycja"));
    // The window deletes itself on closing, so it has to be created with new, and a pointer to it
    // is dead afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // "Courier" stays the face's name in the documents; the screen shows it in the fixed-pitch face at hand.
    QFont::insertSubstitution(kCourier, QStringLiteral("Liberation Mono"));

    auto* uklad = new QVBoxLayout(this);
    pasek_ = Kontrolka<QMenuBar>(this, "mnuGlowne");
    uklad->setMenuBar(pasek_);
    // The menu and its action get the same object name, so either can be found by it.
    const auto menu = [this](const char* nazwa, const QString& podpis) {
        QMenu* m = pasek_->addMenu(podpis);
        m->setObjectName(QString::fromUtf8(nazwa));
        m->menuAction()->setObjectName(QString::fromUtf8(nazwa));
        return m;
    };
    // Takes handlers without parameters; connect drops the checked argument of triggered.
    const auto pozycja = [this](QMenu* m, const char* nazwa, const QString& podpis, void (frmRTFEdycja::*obsluga)()) {
        QAction* a = m->addAction(podpis);
        a->setObjectName(QString::fromUtf8(nazwa));
        connect(a, &QAction::triggered, this, obsluga);
    };
    QMenu* plik = menu("mnuPlik", QStringLiteral("&Wzór dokumenu"));
    pozycja(plik, "mnuPozycjaOtwórz", QStringLiteral("&Otwórz "), &frmRTFEdycja::mnuPozycjaOtworz_Click);
    pozycja(plik, "mnuPozycjaZapiszJako", QStringLiteral("Zapisz& wzór jako ..."), &frmRTFEdycja::mnuPozycjaZapiszJako_Click);
    pozycja(plik, "mnuPozycjaDrukuj", QStringLiteral("&Drukuj"), &frmRTFEdycja::cmdDrukuj_Click);
    pozycja(plik, "mnuPozycjaZamknij", QStringLiteral("&Zamknij"), &frmRTFEdycja::mnuPozycjaZamknij_Click);
    pozycja(plik, "mnuPozycjaKoniec", QStringLiteral("&Koniec"), &frmRTFEdycja::mnuPozycjaKoniec_Click);
    QMenu* edycja = menu("mnuEdycja", QStringLiteral("&Edycja"));
    pozycja(edycja, "mnuPozycjaWytnij", QStringLiteral("Wy&tnij"), &frmRTFEdycja::mnuPozycjaWytnij_Click);
    pozycja(edycja, "mnuPozycjaKopiuj", QStringLiteral("K&opiuj"), &frmRTFEdycja::mnuPozycjaKopiuj_Click);
    pozycja(edycja, "mnuPozycjaWklej", QStringLiteral("&Wklej"), &frmRTFEdycja::mnuPozycjaWklej_Click);
    pozycja(edycja, "mnuPozycjaZnajdź", QStringLiteral("&Znajdź..."), &frmRTFEdycja::mnuPozycjaZnajdz_Click);
    QMenu* format = menu("mnuFormat", QStringLiteral("F&ormat"));
    pozycja(format, "mnuPozycjaWielkieLitery", QStringLiteral("Wielkie&Litery"),
            &frmRTFEdycja::mnuPozycjaWielkieLitery_Click);
    pozycja(format, "mnuPozycjaCzcionka", QStringLiteral("&Czcionka..."), &frmRTFEdycja::mnuPozycjaCzcionka_Click);
    pozycja(format, "mnuPozycjaPogrubiona", QStringLiteral("&Pogrubiona"), &frmRTFEdycja::mnuPozycjaPogrubiona_Click);
    pozycja(format, "mnuPozycjaKursywa", QStringLiteral("K&ursywa"), &frmRTFEdycja::mnuPozycjaKursywa_Click);
    pozycja(format, "mnuPozycjaPodkreślenie", QStringLiteral("Po&dkreślenie"),
            &frmRTFEdycja::mnuPozycjaPodkreslenie_Click);
    QAction* pomoc = pasek_->addAction(QStringLiteral("Po&moc"));
    pomoc->setObjectName(QStringLiteral("mnuPomoc"));
    connect(pomoc, &QAction::triggered, this, &frmRTFEdycja::mnuPomoc_Click);

    auto* etykiety = new QHBoxLayout;
    lbTytul = Kontrolka<QLabel>(this, "lbTytul");
    lbNazwisko = Kontrolka<QLabel>(this, "lbNazwisko");
    Label1 = Kontrolka<QLabel>(this, "Label1", QStringLiteral("dla"));
    lbImie = Kontrolka<QLabel>(this, "lbImie");
    for (QWidget* w : std::initializer_list<QWidget*>{lbTytul, lbNazwisko, Label1, lbImie}) etykiety->addWidget(w);
    etykiety->addStretch(1);
    uklad->addLayout(etykiety);

    RichTextBox1 = Kontrolka<QTextEdit>(this, "RichTextBox1");
    RichTextBox1->setAccessibleName(QStringLiteral("Dokument"));
    RichTextBox1->setLineWrapMode(QTextEdit::NoWrap);
    // Pasting or dropping into the box itself brings plain text only. Formatted text enters
    // through wstaw, which is how mnuPozycjaWklej_Click handles RTF.
    RichTextBox1->setAcceptRichText(false);
    uklad->addWidget(RichTextBox1, 1);

    auto* przyciski = new QHBoxLayout;
    cmdZapiszDokumentRTF = Kontrolka<QPushButton>(this, "cmdZapiszDokumentRTF", QStringLiteral("Zapisz w formacie RTF"));
    cmdDrukuj = Kontrolka<QPushButton>(this, "cmdDrukuj", QStringLiteral("&Drukuj dokument"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    przyciski->addWidget(cmdZapiszDokumentRTF);
    przyciski->addWidget(cmdDrukuj);
    przyciski->addStretch(1);
    przyciski->addWidget(cmdKoniec);
    uklad->addLayout(przyciski);
    PolaczPrzyciski(this, {{cmdZapiszDokumentRTF, &frmRTFEdycja::cmdZapiszDokumentRTF_Click},
                           {cmdDrukuj, &frmRTFEdycja::cmdDrukuj_Click},
                           {cmdKoniec, &frmRTFEdycja::cmdKoniec_Click}});
    // Filling or clearing the box by code fires this too, so a method that wants the flag down
    // must lower it after touching the text.
    connect(RichTextBox1, &QTextEdit::textChanged, this, [this] { zmieniony_ = true; });
    resize(1200, 760);
    Form_Load();
}

void frmRTFEdycja::Form_Load() {
    setWindowTitle(QStringLiteral("RTF Edycja dokumentu Nota korekcyjna "));
    czcionkaDialogu_ = OpisCzcionki{kCourier, 8};
    RichTextBox1->setCurrentFont(QFont(kCourier, 8));
    // The document's default font is what characters without a format of their own are drawn in.
    RichTextBox1->document()->setDefaultFont(QFont(kCourier, 8));
    ustawDokument(DokumentWzoruNoty(stan_, faktura_.txtNumerFakturyZakupu));
    // A freshly composed note counts as unsaved even if nothing is typed, so the menu commands
    // that close it ask about saving.
    zmieniony_ = true;
}

// Walks the blocks and their fragments, cuts each fragment to the range from od up to but not
// including doKonca, and turns every block touched into a paragraph, an empty one included.
DokumentNoty frmRTFEdycja::dokument(bool tylkoZaznaczenie) const {
    const QTextCursor c = RichTextBox1->textCursor();
    // When a selection is asked for but there is none, the whole document is returned. Callers
    // that need a real selection test for it first.
    const bool wybor = tylkoZaznaczenie && c.hasSelection();
    const int od = wybor ? c.selectionStart() : 0;
    const int doKonca = wybor ? c.selectionEnd() : std::numeric_limits<int>::max();
    DokumentNoty d;
    for (QTextBlock b = RichTextBox1->document()->begin(); b.isValid(); b = b.next()) {
        // A block's length counts its paragraph end. Five characters at position 0 make length 6,
        // so a selection starting at 5 still touches the block and yields an empty first
        // paragraph, which keeps the line break.
        if (b.position() + b.length() <= od || b.position() >= doKonca) continue;
        AkapitNoty a;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // For a fragment at 10 with 5 characters and a selection from 12 to 14, p is 12 and k
            // is 14, so mid(2, 2) is taken.
            const int p = std::max(f.position(), od), k = std::min(f.position() + f.length(), doKonca);
            if (k <= p) continue;
            QString t = f.text().mid(p - f.position(), k - p);
            // Qt stores a line break inside a paragraph as U+2028, the note as a newline. wstaw
            // does the opposite replacement.
            t.replace(QChar(0x2028), u'\n');
            a.przebiegi.push_back({t, FormatZQt(f.charFormat())});
        }
        d.akapity.push_back(std::move(a));
    }
    d.scal();
    return d;
}

// Puts the document at the cursor in place of the selection. Without a selection it only inserts.
void frmRTFEdycja::wstaw(const DokumentNoty& d) {
    QTextCursor c = RichTextBox1->textCursor();
    // The edit block makes the removal and all insertions a single undo step.
    c.beginEditBlock();
    c.removeSelectedText();
    for (std::size_t i = 0; i < d.akapity.size(); ++i) {
        // The first paragraph continues the block the cursor stands in, so three paragraphs add
        // two blocks.
        if (i > 0) c.insertBlock();
        for (const PrzebiegNoty& p : d.akapity[i].przebiegi)
            c.insertText(QString(p.tekst).replace(u'\n', QChar(0x2028)), FormatQt(p.format));
    }
    c.endEditBlock();
    // textCursor() gave a copy. Setting it back leaves the box's cursor right after the inserted
    // text with nothing selected, and mnuPozycjaWielkieLitery_Click reads the end position from
    // it.
    RichTextBox1->setTextCursor(c);
}

// clear() comes first so that wstaw meets an empty box; it also drops the undo history. The cursor
// then returns to the start, as wstaw leaves it at the end.
void frmRTFEdycja::ustawDokument(const DokumentNoty& d) {
    RichTextBox1->clear();
    wstaw(d);
    RichTextBox1->moveCursor(QTextCursor::Start);
}

void frmRTFEdycja::cmdZapiszDokumentRTF_Click() {
    const std::optional<QString> nazwa =
        NazwaNotyKorygujacej(stan_, faktura_.txtNumerKolejnyFakturyZakupu, uslugi_.dialogs);
    // No name means no save, and zmieniony_ stays as it was.
    if (!nazwa) return;
    QString sciezka;
    try {
        sciezka = ZnajdzSciezke(KatalogFirmy(stan_), *nazwa).pelna();
    } catch (const Blad& b) {
        PokazBlad(uslugi_.dialogs, b, 1, WzorBledu{.ikona = Ikona::Krytyczna});
        return;
    }
    // After a failed write the flag stays up, so the menu commands still ask about saving.
    if (!ZapiszNote(sciezka, dokument(), uslugi_.dialogs)) return;
    uslugi_.dialogs.Komunikat(QStringLiteral("Dokument zapisany"), Przyciski::OK, Ikona::Informacja,
                              QStringLiteral("Informacja o zapisie"));
    zmieniony_ = false;
}

// Prints the selection if there is one, otherwise the whole note. Without a printer object nothing
// happens.
void frmRTFEdycja::cmdDrukuj_Click() {
    std::unique_ptr<Printer> p = uslugi_.nowyWydruk();
    if (p) DrukujNote(dokument(true), *p);
}

// Closes at once; the save question belongs to the menu commands.
void frmRTFEdycja::cmdKoniec_Click() { close(); }

void frmRTFEdycja::mnuPozycjaOtworz_Click() {
    const QString plik = uslugi_.dialogs.WybierzPlik(QStringLiteral("Otwórz"), KatalogFirmy(stan_),
                                                     QStringLiteral("Dokumenty RTF (*.rtf)"), false);
    if (plik.isEmpty() || !Sciezka(plik).istniejePlik()) return;
    try {
        // Reading and parsing finish before ustawDokument clears the box, which is why an
        // exception leaves the text untouched.
        ustawDokument(CzytajRtf(CzytajPlik(Sciezka(plik))));
    } catch (const Blad&) {
        // A file that cannot be read leaves the document as it was.
    }
}

void frmRTFEdycja::mnuPozycjaZapiszJako_Click() {
    const QString plik = uslugi_.dialogs.WybierzPlik(QStringLiteral("Zapisz wzór jako"), KatalogFirmy(stan_),
                                                     QStringLiteral("Dokumenty RTF (*.rtf)"), true);
    if (plik.isEmpty()) return;
    if (ZapiszNote(plik, dokument(), uslugi_.dialogs)) zmieniony_ = false;
}

bool frmRTFEdycja::zapytajOZapis() {
    if (!zmieniony_) return true;
    // Any answer other than Tak lets the caller go on without saving.
    if (uslugi_.dialogs.Komunikat(QStringLiteral("Czy chcesz zapisać zmiany?"), Przyciski::TakNie, Ikona::Pytanie) !=
        Odpowiedz::Tak)
        return true;
    const QString plik = uslugi_.dialogs.WybierzPlik(QStringLiteral("Zapisz wzór jako"), KatalogFirmy(stan_),
                                                     QStringLiteral("Dokumenty RTF (*.rtf)"), true);
    return !plik.isEmpty() && ZapiszNote(plik, dokument(), uslugi_.dialogs);
}

void frmRTFEdycja::mnuPozycjaZamknij_Click() {
    // A given-up or failed save keeps the text. Otherwise the box is emptied and the window stays
    // open.
    if (!zapytajOZapis()) return;
    RichTextBox1->clear();
    // Must follow clear(), whose textChanged signal raises the flag again.
    zmieniony_ = false;
}

void frmRTFEdycja::mnuPozycjaKoniec_Click() {
    zapytajOZapis();
    close();
}

// The clipboard receives the RTF source as ordinary text, one character for each byte.
// mnuPozycjaWklej_Click knows it by its opening characters and turns it back into bytes with
// toLatin1.
void frmRTFEdycja::mnuPozycjaKopiuj_Click() {
    if (!RichTextBox1->textCursor().hasSelection()) return;
    QApplication::clipboard()->setText(QString::fromLatin1(ZapiszRtf(dokument(true))));
}

void frmRTFEdycja::mnuPozycjaWytnij_Click() {
    if (!RichTextBox1->textCursor().hasSelection()) return;
    mnuPozycjaKopiuj_Click();
    RichTextBox1->textCursor().removeSelectedText();
}

void frmRTFEdycja::mnuPozycjaWklej_Click() {
    const QString t = QApplication::clipboard()->text();
    const QByteArray kod = t.startsWith(QStringLiteral("{\\rtf")) ? t.toLatin1() : QByteArray();
    if (!kod.isEmpty()) {
        wstaw(CzytajRtf(kod));
        return;
    }
    // Plain text goes in unchanged, in the format at the insertion point.
    RichTextBox1->textCursor().insertText(t);
}

void frmRTFEdycja::mnuPozycjaZnajdz_Click() {
    const QString wyraz = uslugi_.dialogs.Zapytaj(QStringLiteral("Wprowadź poszukiwany wyraz"), QStringLiteral("Znajdź"))
                              .value_or(QString());
    // A cancelled question and an empty word both end here.
    if (wyraz.isEmpty()) return;
    // The plain text has one character for each document position, so the offset found serves
    // directly as a cursor position.
    const std::optional<ZnalezionyWyraz> z = ZnajdzWyraz(RichTextBox1->toPlainText(), wyraz);
    if (!z) {
        uslugi_.dialogs.Komunikat(QStringLiteral("Nie znaleziono"), Przyciski::OK, Ikona::Brak, QStringLiteral("Znajdź"));
        return;
    }
    QTextCursor c = RichTextBox1->textCursor();
    c.setPosition(z->od);
    // Keeping the anchor selects the word: offset 10 with length 4 selects 10 to 14.
    c.setPosition(z->od + z->dlugosc, QTextCursor::KeepAnchor);
    RichTextBox1->setTextCursor(c);
}

void frmRTFEdycja::mnuPozycjaWielkieLitery_Click() {
    if (!RichTextBox1->textCursor().hasSelection()) return;
    // The runs are changed in the document form and written back, so each keeps its own format.
    DokumentNoty d = dokument(true);
    for (AkapitNoty& a : d.akapity)
        for (PrzebiegNoty& p : a.przebiegi) p.tekst = p.tekst.toUpper();
    const int od = RichTextBox1->textCursor().selectionStart();
    wstaw(d);
    QTextCursor c = RichTextBox1->textCursor();
    // The end is read from the cursor and not computed from the old length, because upper-casing
    // can lengthen text: "straße" selected at 10 becomes "STRASSE" and ends at 17, not 16.
    const int koniec = c.position();
    c.setPosition(od);
    c.setPosition(koniec, QTextCursor::KeepAnchor);
    RichTextBox1->setTextCursor(c);
}

void frmRTFEdycja::mnuPozycjaCzcionka_Click() {
    const FormatNoty f = FormatZQt(RichTextBox1->currentCharFormat());
    // The dialog starts from the font chosen last time, but underline, strike-out and colour come
    // from the text at the cursor.
    OpisCzcionki poczatkowa = czcionkaDialogu_;
    poczatkowa.podkreslona = f.podkreslona;
    poczatkowa.przekreslona = f.przekreslona;
    poczatkowa.kolor = f.kolor;
    const std::optional<OpisCzcionki> c = uslugi_.dialogs.WybierzCzcionke(poczatkowa);
    if (!c) return;
    czcionkaDialogu_ = *c;
    // The values are matched by position, so their order must follow the declaration of
    // FormatNoty.
    FormatNoty nowy{c->nazwa, c->rozmiar, c->pogrubiona, c->kursywa, c->podkreslona, c->przekreslona, c->kolor};
    RichTextBox1->mergeCurrentCharFormat(FormatQt(nowy));
}

void frmRTFEdycja::mnuPozycjaPogrubiona_Click() {
    QTextCharFormat f;
    // The format holds the weight alone, so the merge leaves family, size and colour alone. The
    // current format decides the direction, so a mixed selection becomes bold or normal as a
    // whole.
    f.setFontWeight(RichTextBox1->currentCharFormat().fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    RichTextBox1->mergeCurrentCharFormat(f);
}

void frmRTFEdycja::mnuPozycjaKursywa_Click() {
    QTextCharFormat f;
    // An unset italic property reads as false, so the first use switches it on.
    f.setFontItalic(!RichTextBox1->currentCharFormat().fontItalic());
    RichTextBox1->mergeCurrentCharFormat(f);
}

void frmRTFEdycja::mnuPozycjaPodkreslenie_Click() {
    QTextCharFormat f;
    f.setFontUnderline(!RichTextBox1->currentCharFormat().fontUnderline());
    RichTextBox1->mergeCurrentCharFormat(f);
}

void frmRTFEdycja::mnuPomoc_Click() {
    uslugi_.dialogs.Komunikat(QStringList{QStringLiteral("Opis Obslugi "),
                                          QStringLiteral(" 1. Otwórz dokument Plik > Otwórz Dodatek.RTF >DodatekT.rtf"),
                                          QStringLiteral(" 2. Wymień stałe elementy i zapisz wzór DodatekT.RTF -Plik>ZapiszJako "),
                                          QStringLiteral(" 3. Aktualizuj dla osoby"),
                                          QStringLiteral(" 4. Zapis dokumentu po aktualizacji > Zapis dla osoby "),
                                          QStringLiteral(" 5. Drukuj >Plik > Drukuj")}
                                  .join(u'\n'),
                              Przyciski::OK, Ikona::Informacja);
}
