/*
 * Shows an accounting note as a white page that is filled in on screen, saved and printed. The
 * note's data is held in n_: pokaz() puts it into the boxes and zbierz() takes it back before a
 * save, so typed text reaches n_ only then. The two column totals are worked out from the boxes
 * themselves each time an amount changes. Printing takes a picture of the window, which is why the
 * buttons are hidden first and the page's mark is an ordinary label changed for each copy.
 */
#include "ui/books/frm_nota_ksiegowa.h"

#include "core/common/app_state.h"
#include "core/purchases/nota_korygujaca.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/common/podpisy.h"

#include <QBuffer>
#include <QCalendarWidget>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The box has no frame, so on the printed picture its text looks written on the page. `znaki` sets
// a minimum width from the font's average character, not a limit on what may be typed; `opis`
// names the box for assistive tools, as its caption is a separate label.
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, const QString& opis, int znaki = 26) {
    auto* p = Kontrolka<QLineEdit>(rodzic, nazwa);
    p->setMinimumWidth(p->fontMetrics().averageCharWidth() * znaki);
    p->setFrame(false);
    p->setAccessibleName(opis);
    return p;
}

// The line belongs to `rodzic`; the caller only has to place it in a layout.
QFrame* Kreska(QWidget* rodzic) {
    auto* k = new QFrame(rodzic);
    k->setFrameShape(QFrame::HLine);
    return k;
}

// The font is copied, changed and set back, since a widget's own font cannot be altered in place.
QLabel* Pogrubiony(QWidget* rodzic, const QString& tekst) {
    auto* l = Napis(rodzic, tekst);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A party's block: its heading and the six numbered lines.
QGridLayout* Blok(QWidget* strona, const QString& naglowek, const std::array<QLineEdit*, 7>& pola) {
    // pola: name, second name line, third line (surname / account), postal code, post office, address, NIP
    auto* g = new QGridLayout;
    // Column 0 holds the line numbers, column 1 the box, and column 2 takes the stretch. A box
    // alone in its line spans columns 1 and 2.
    g->addWidget(Pogrubiony(strona, naglowek), 0, 0, 1, 3);
    const char* nr[] = {"1.", "2.", "3.", "4.", "5.", "6."};
    g->addWidget(Napis(strona, QString::fromUtf8(nr[0]), pola[0]), 1, 0);
    g->addWidget(pola[0], 1, 1, 1, 2);
    g->addWidget(Napis(strona, QString::fromUtf8(nr[1]), pola[1]), 2, 0);
    g->addWidget(pola[1], 2, 1, 1, 2);
    g->addWidget(Napis(strona, QString::fromUtf8(nr[2]), pola[2]), 3, 0);
    g->addWidget(pola[2], 3, 1, 1, 2);
    g->addWidget(Napis(strona, QString::fromUtf8(nr[3]), pola[3]), 4, 0);
    g->addWidget(pola[3], 4, 1);
    g->addWidget(pola[4], 4, 2);
    g->addWidget(Napis(strona, QString::fromUtf8(nr[4]), pola[5]), 5, 0);
    g->addWidget(pola[5], 5, 1, 1, 2);
    // The caption and the box of the NIP share one cell through a layout of their own, the box
    // taking the spare width. The number "6." is then tied to no box, as the NIP caption already
    // is.
    auto* nip = new QHBoxLayout;
    nip->addWidget(Napis(strona, QStringLiteral("NIP"), pola[6]));
    nip->addWidget(pola[6], 1);
    g->addWidget(Napis(strona, QString::fromUtf8(nr[5])), 6, 0);
    g->addLayout(nip, 6, 1, 1, 2);
    g->setColumnStretch(2, 1);
    return g;
}

}  // namespace

// The order matters: the page and its boxes come first, then the buttons, calendars and
// connections, and only then is n_ loaded and shown, because pokaz() writes to every box and to
// both totals.
frmNotaKsiegowa::frmNotaKsiegowa(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmNotaKsiegowa"));
    setWindowTitle(QStringLiteral("frmNotaKsiegowa"));
    auto* uklad = new QVBoxLayout(this);
    auto* strona = new QFrame(this);
    strona->setObjectName(QStringLiteral("Picture2"));
    // Without this the frame would not paint its own background and the window's colour would show
    // through, also in print. The palette passes down to the child controls: Window whitens the
    // page and Base the edit boxes.
    strona->setAutoFillBackground(true);
    QPalette biala = strona->palette();
    biala.setColor(QPalette::Window, Qt::white);
    biala.setColor(QPalette::Base, Qt::white);
    strona->setPalette(biala);
    auto* s = new QVBoxLayout(strona);

    // The heading: the logo, the note's number and mark, the place and date.
    auto* glowa = new QGridLayout;
    Image2 = Kontrolka<QLabel>(strona, "Image2");
    // The picture is stretched to this size without keeping its proportions: a square logo of 100
    // by 100 is shown as 160 by 80.
    Image2->setFixedSize(160, 80);
    Image2->setScaledContents(true);
    Text27 = Pole(strona, "Text27", QStringLiteral("Nagłówek noty"), 20);
    Text27->setText(QStringLiteral("Nota KSIĘGOWA nr"));
    Text27->setReadOnly(true);
    QFont duza = Text27->font();
    duza.setBold(true);
    // The heading is enlarged relative to the box's own font, so 10 points become 14. The number
    // and the mark below share this font.
    duza.setPointSizeF(duza.pointSizeF() * 1.4);
    Text27->setFont(duza);
    // Pole measured the width in the smaller font, so it is measured again in the enlarged one,
    // with 12 pixels to spare for the box's margins.
    Text27->setMinimumWidth(QFontMetrics(duza).horizontalAdvance(Text27->text()) + 12);
    txtNrNOTY = Pole(strona, "txtNrNOTY", QStringLiteral("Numer noty"), 20);
    txtNrNOTY->setFont(duza);
    // Shows which copy the page is; cmdDrukuj_Click changes it for each printed page and puts this
    // text back.
    Label29 = Kontrolka<QLabel>(strona, "Label29", QStringLiteral("Oryginał"));
    Label29->setFont(duza);
    // The name passed here ends in Polish letters, unlike the member's, so a search by object name
    // has to use this spelling.
    txtMiejscowosc = Pole(strona, "txtMiejscowość", QStringLiteral("Miejscowość"), 18);
    txtDataWystawienia = Pole(strona, "txtDataWystawienia", QStringLiteral("Data wystawienia"), 12);
    glowa->addWidget(Image2, 0, 0, 2, 1);
    glowa->addWidget(Text27, 0, 1, Qt::AlignRight);
    glowa->addWidget(txtNrNOTY, 0, 2, 1, 2);
    glowa->addWidget(Label29, 0, 4, Qt::AlignRight);
    glowa->addWidget(Napis(strona, QStringLiteral("Miejscowość :"), txtMiejscowosc), 1, 1, Qt::AlignRight);
    glowa->addWidget(txtMiejscowosc, 1, 2);
    glowa->addWidget(Napis(strona, QStringLiteral("Data wystawienia: "), txtDataWystawienia), 1, 3);
    glowa->addWidget(txtDataWystawienia, 1, 4);
    glowa->setColumnStretch(2, 1);
    s->addLayout(glowa);
    s->addWidget(Kreska(strona));

    // The two parties side by side.
    txtNazwaM = Pole(strona, "txtNazwaM", QStringLiteral("Wystawca - nazwa"));
    txtNazwiskoM = Pole(strona, "txtNazwiskoM", QStringLiteral("Wystawca - nazwisko"));
    txtKonto = Pole(strona, "txtKonto", QStringLiteral("Wystawca - konto"));
    txtKODM = Pole(strona, "txtKODM", QStringLiteral("Wystawca - kod pocztowy"), 8);
    txtPocztaM = Pole(strona, "txtPocztaM", QStringLiteral("Wystawca - poczta"), 16);
    txtADRESM = Pole(strona, "txtADRESM", QStringLiteral("Wystawca - adres"));
    txtNIPM = Pole(strona, "txtNIPM", QStringLiteral("Wystawca - NIP"), 14);
    txtNazwa1 = Pole(strona, "txtNazwa1", QStringLiteral("Odbiorca - nazwa"));
    txtNazwisko = Pole(strona, "txtNazwisko", QStringLiteral("Odbiorca - nazwisko"));
    txtImie = Pole(strona, "txtImie", QStringLiteral("Odbiorca - imię"));
    txtKOd = Pole(strona, "txtKOd", QStringLiteral("Odbiorca - kod pocztowy"), 8);
    txtPoczta = Pole(strona, "txtPoczta", QStringLiteral("Odbiorca - poczta"), 16);
    txtAdres = Pole(strona, "txtAdres", QStringLiteral("Odbiorca - adres"));
    txtNIP = Pole(strona, "txtNIP", QStringLiteral("Odbiorca - NIP"), 14);
    auto* strony = new QHBoxLayout;
    // Both parties pass seven boxes in the order Blok expects. Only the third line differs in
    // meaning: the account for the issuer, the first name for the recipient.
    strony->addLayout(Blok(strona, QStringLiteral(" Wystawca noty "),
                           {txtNazwaM, txtNazwiskoM, txtKonto, txtKODM, txtPocztaM, txtADRESM, txtNIPM}));
    strony->addSpacing(24);
    strony->addLayout(Blok(strona, QStringLiteral("Odbiorca noty"),
                           {txtNazwa1, txtNazwisko, txtImie, txtKOd, txtPoczta, txtAdres, txtNIP}));
    s->addLayout(strony);
    s->addWidget(Kreska(strona));

    // What the note concerns.
    auto* dotyczy = new QHBoxLayout;
    txtNrFaktury = Pole(strona, "txtNrFaktury", QStringLiteral("Nota dotyczy"), 30);
    txtDataFaktury = Pole(strona, "txtDataFaktury", QStringLiteral("z dnia"), 12);
    dotyczy->addWidget(Napis(strona, QStringLiteral("Nota dotyczy "), txtNrFaktury));
    dotyczy->addWidget(txtNrFaktury, 1);
    dotyczy->addWidget(Napis(strona, QStringLiteral("z dnia"), txtDataFaktury));
    dotyczy->addWidget(txtDataFaktury);
    s->addLayout(dotyczy);

    // The content table.
    auto* tabela = new QGridLayout;
    // The headings begin at column 1, as column 0 holds the row numbers.
    tabela->addWidget(Pogrubiony(strona, QStringLiteral("Treść")), 0, 1);
    tabela->addWidget(Pogrubiony(strona, QStringLiteral("Obciążyliśmy")), 0, 2);
    tabela->addWidget(Pogrubiony(strona, QStringLiteral("Uznaliśmy")), 0, 3);
    // The names do not follow one pattern (txttTresc4, txtObc2, txtOBc3), so they are listed in
    // full and cannot be put together from the row number.
    const char* tresci[] = {"txtTresc1", "txtTresc2", "txtTresc3", "txttTresc4", "txtTresc5"};
    const char* obc[] = {"txtOBC1", "txtObc2", "txtOBc3", "txtOBC4", "txtOBC5"};
    const char* uzn[] = {"txtUZN1", "txtUZN2", "txtUZN3", "txtUZN4", "txtUZN5"};
    // Row r of the arrays is line r + 1 of the table: r = 0 gives "1." in grid row 1, below the
    // headings.
    for (int r = 0; r < 5; ++r) {
        const QString nr = QString::number(r + 1);
        tresc_[r] = Pole(strona, tresci[r], QStringLiteral("Treść ") + nr, 60);
        obciazenie_[r] = Pole(strona, obc[r], QStringLiteral("Obciążyliśmy ") + nr, 14);
        uznanie_[r] = Pole(strona, uzn[r], QStringLiteral("Uznaliśmy ") + nr, 14);
        // Amounts get back the frame that Pole removed, so the cells look like a table, and are
        // aligned right to line up with the totals.
        for (QLineEdit* p : {obciazenie_[r], uznanie_[r]}) {
            p->setFrame(true);
            p->setAlignment(Qt::AlignRight);
        }
        tresc_[r]->setFrame(true);
        tabela->addWidget(Napis(strona, nr + u'.', tresc_[r]), r + 1, 0);
        tabela->addWidget(tresc_[r], r + 1, 1);
        tabela->addWidget(obciazenie_[r], r + 1, 2);
        tabela->addWidget(uznanie_[r], r + 1, 3);
        // textChanged also fires on setText, not only on typing. The slots write to the total
        // labels, which are created after this loop, so no text may be set in these boxes before
        // that.
        connect(obciazenie_[r], &QLineEdit::textChanged, this, &frmNotaKsiegowa::txtOBC_Change);
        connect(uznanie_[r], &QLineEdit::textChanged, this, &frmNotaKsiegowa::txtUZN_Change);
    }
    lbOBCrazem = Kontrolka<QLabel>(strona, "lbOBCrazem");
    lbUZNRazem = Kontrolka<QLabel>(strona, "lbUZNRazem");
    for (QLabel* l : {lbOBCrazem, lbUZNRazem}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    tabela->addWidget(Napis(strona, QStringLiteral("6.")), 6, 0);
    tabela->addWidget(Pogrubiony(strona, QStringLiteral("RAZEM")), 6, 1, Qt::AlignRight);
    tabela->addWidget(lbOBCrazem, 6, 2);
    tabela->addWidget(lbUZNRazem, 6, 3);
    tabela->setColumnStretch(1, 1);
    s->addLayout(tabela);
    s->addWidget(Kreska(strona));

    // The footer.
    auto* stopa = new QGridLayout;
    txtIloscZalacznikow = Pole(strona, "txtIloscZalacznikow", QStringLiteral("Ilość załączników"), 6);
    txtTelefonM = Pole(strona, "txtTelefonM", QStringLiteral("Telefon"), 18);
    stopa->addWidget(Napis(strona, QStringLiteral("Prosimy o zgodne z naszym zaksięgowanie wyżej wymienionych pozycji")),
                     0, 0, 1, 4);
    stopa->addWidget(Napis(strona, QStringLiteral("Ilość załączników"), txtIloscZalacznikow), 1, 0);
    stopa->addWidget(txtIloscZalacznikow, 1, 1);
    stopa->addWidget(Napis(strona, QStringLiteral("Telefon"), txtTelefonM), 2, 0);
    stopa->addWidget(txtTelefonM, 2, 1);
    stopa->addWidget(Napis(strona, QString(60, u'.') + QStringLiteral(" Kierownik jednostki - Pieczęć")), 3, 2, 1, 2,
                     Qt::AlignRight);
    stopa->setColumnStretch(2, 1);
    s->addLayout(stopa);
    uklad->addWidget(strona);

    auto* przyciski = new QHBoxLayout;
    cmdZapisNoty = Kontrolka<QPushButton>(this, "cmdZapisNoty", QStringLiteral("&Zapis"));
    cmdDrukuj = Kontrolka<QPushButton>(this, "cmdDrukuj", QStringLiteral("&Drukuj"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    przyciski->addStretch(1);
    for (QPushButton* b : {cmdZapisNoty, cmdDrukuj, cmdKoniec}) przyciski->addWidget(b);
    uklad->addLayout(przyciski);

    // The two date boxes with their calendars.
    for (QLineEdit* pole : {txtDataWystawienia, txtDataFaktury}) {
        // The calendar is a child of the window and not of the page, and stays out of the layouts.
        // It is hidden at once so that it does not appear when the window opens.
        auto* kalendarz = new QCalendarWidget(this);
        kalendarz->setObjectName(pole->objectName() + QStringLiteral("Kalendarz"));
        kalendarz->hide();
        new KalendarzPola(pole, kalendarz, nullptr);
    }

    connect(cmdZapisNoty, &QPushButton::clicked, this, &frmNotaKsiegowa::cmdZapisNoty_Click);
    connect(cmdDrukuj, &QPushButton::clicked, this, &frmNotaKsiegowa::cmdDrukuj_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmNotaKsiegowa::cmdKoniec_Click);

    // Form_Load.
    n_ = OtworzNoteKsiegowa(stan_, uslugi_.dialogs);
    // A logo that is no picture counts as missing.
    if (n_.logo) {
        // Bytes that cannot be read as a picture give a null pixmap. The user is then told, Image2
        // stays empty and the note opens all the same.
        const QPixmap logo(*n_.logo);
        if (logo.isNull())
            uslugi_.dialogs.Komunikat(QStringLiteral("Brak pliku logo1.bmp w katalogu dane! "), Przyciski::OK,
                                      Ikona::Informacja, QStringLiteral("Brak logo firmy "));
        else Image2->setPixmap(logo);
    }
    // Runs last, when every box, both totals and n_ are ready.
    pokaz();
}

// Copies n_ into the boxes and refreshes the totals. The list of pairs must match the one in
// zbierz(): a field left out here would show empty and then be gathered as empty, and one left out
// there would lose what was typed.
void frmNotaKsiegowa::pokaz() {
    const std::pair<QLineEdit*, const QString*> pola[] = {
        {txtNrNOTY, &n_.txtNrNOTY},     {txtMiejscowosc, &n_.txtMiejscowosc}, {txtDataWystawienia, &n_.txtDataWystawienia},
        {txtNazwaM, &n_.txtNazwaM},     {txtNazwiskoM, &n_.txtNazwiskoM},     {txtKonto, &n_.txtKonto},
        {txtKODM, &n_.txtKODM},         {txtADRESM, &n_.txtADRESM},           {txtPocztaM, &n_.txtPocztaM},
        {txtNIPM, &n_.txtNIPM},         {txtNazwa1, &n_.txtNazwa1},           {txtNazwisko, &n_.txtNazwisko},
        {txtImie, &n_.txtImie},         {txtKOd, &n_.txtKOd},                 {txtPoczta, &n_.txtPoczta},
        {txtAdres, &n_.txtAdres},       {txtNIP, &n_.txtNIP},                 {txtNrFaktury, &n_.txtNrFaktury},
        {txtDataFaktury, &n_.txtDataFaktury}, {txtIloscZalacznikow, &n_.txtIloscZalacznikow},
        {txtTelefonM, &n_.txtTelefonM},
    };
    for (const auto& [pole, tekst] : pola) {
        // The minimum width below only grows: a box of 200 pixels with a text of 240 becomes 248,
        // and a shorter text shown later leaves it at 248. Text typed by hand does not widen the
        // box.
        pole->setText(*tekst);
        // The firm's and the party's data shown whole.
        pole->setMinimumWidth(std::max(pole->minimumWidth(), pole->fontMetrics().horizontalAdvance(*tekst) + 8));
    }
    for (std::size_t r = 0; r < 5; ++r) {
        tresc_[r]->setText(n_.tresc[r]);
        obciazenie_[r]->setText(n_.obciazenie[r]);
        uznanie_[r]->setText(n_.uznanie[r]);
    }
    // Called outright because textChanged fires only when a text really changes. In a note with no
    // amounts the boxes go from empty to empty, no signal comes, and the totals would never be
    // set.
    txtOBC_Change();
    txtUZN_Change();
}

// Takes the boxes' text into n_ as typed, without trimming or checking. The totals are not
// gathered, since they are always worked out from the amounts.
void frmNotaKsiegowa::zbierz() {
    const std::pair<QLineEdit*, QString*> pola[] = {
        {txtNrNOTY, &n_.txtNrNOTY},     {txtMiejscowosc, &n_.txtMiejscowosc}, {txtDataWystawienia, &n_.txtDataWystawienia},
        {txtNazwaM, &n_.txtNazwaM},     {txtNazwiskoM, &n_.txtNazwiskoM},     {txtKonto, &n_.txtKonto},
        {txtKODM, &n_.txtKODM},         {txtADRESM, &n_.txtADRESM},           {txtPocztaM, &n_.txtPocztaM},
        {txtNIPM, &n_.txtNIPM},         {txtNazwa1, &n_.txtNazwa1},           {txtNazwisko, &n_.txtNazwisko},
        {txtImie, &n_.txtImie},         {txtKOd, &n_.txtKOd},                 {txtPoczta, &n_.txtPoczta},
        {txtAdres, &n_.txtAdres},       {txtNIP, &n_.txtNIP},                 {txtNrFaktury, &n_.txtNrFaktury},
        {txtDataFaktury, &n_.txtDataFaktury}, {txtIloscZalacznikow, &n_.txtIloscZalacznikow},
        {txtTelefonM, &n_.txtTelefonM},
    };
    for (const auto& [pole, tekst] : pola) *tekst = pole->text();
    for (std::size_t r = 0; r < 5; ++r) {
        n_.tresc[r] = tresc_[r]->text();
        n_.obciazenie[r] = obciazenie_[r]->text();
        n_.uznanie[r] = uznanie_[r]->text();
    }
}

// Sums the whole column again from the five boxes instead of adjusting the old total, so it does
// not matter which box changed or in what order. It reads the boxes and not n_, which still holds
// the older text while the user types.
void frmNotaKsiegowa::txtOBC_Change() {
    std::array<QString, 5> k;
    for (std::size_t r = 0; r < 5; ++r) k[r] = obciazenie_[r]->text();
    lbOBCrazem->setText(SumujKolumneNoty(k).tekst);
}

// Does the same for the other amounts column. The two totals are independent, and nothing here
// compares them.
void frmNotaKsiegowa::txtUZN_Change() {
    std::array<QString, 5> k;
    for (std::size_t r = 0; r < 5; ++r) k[r] = uznanie_[r]->text();
    lbUZNRazem->setText(SumujKolumneNoty(k).tekst);
}

// Gathers first, as the save works on n_ and would otherwise miss what was typed. After a
// successful save the number and the date are shown again from n_, so values set there by the save
// appear in the boxes; the other boxes are left alone. When the save returns false, the boxes keep
// the typed text.
void frmNotaKsiegowa::cmdZapisNoty_Click() {
    zbierz();
    if (ZapiszNoteKsiegowaZOkna(stan_, n_, uslugi_.dialogs)) {
        txtNrNOTY->setText(n_.txtNrNOTY);
        txtDataWystawienia->setText(n_.txtDataWystawienia);
    }
}

// Returns the whole window as PNG bytes held in memory, with everything visible at that moment.
// The layout is activated first, because a text or button changed just before would otherwise
// still have its old place in the picture.
QByteArray frmNotaKsiegowa::obraz() {
    if (layout()) layout()->activate();
    const QImage obraz = grab().toImage();
    QByteArray bajty;
    // The buffer writes straight into `bajty`, so the array holds the finished picture once save
    // returns; it has to be open for writing before that.
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "PNG");
    return bajty;
}

// Prints the window as it looks, so the buttons are hidden before the first picture is taken.
// Nothing is gathered or saved here: the page shows the boxes' present text, even when it differs
// from the saved note.
void frmNotaKsiegowa::cmdDrukuj_Click() {
    for (QPushButton* b : {cmdKoniec, cmdDrukuj, cmdZapisNoty}) b->hide();
    int wyslane = 0;
    // The callback supplies one page for each mark: it counts the page, sets the mark and only
    // then takes the picture, so the mark is on it. If two pages are asked for and one is
    // accepted, 1 < 2 brings up the message below.
    const int przyjete = DrukujOryginalIKopie(uslugi_, [&](const QString& znak) {
        ++wyslane;
        Label29->setText(znak);
        return obraz();
    });
    // A page the print service did not take is said; the window goes on as after a print.
    if (przyjete < wyslane)
        uslugi_.dialogs.Komunikat(QStringLiteral(" Drukarka nie przyjęła wydruku noty - sprawdź drukarkę ! "),
                                  Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Nota księgowa"));
    // Only this button comes back. After printing, refused pages included, the window can be
    // closed but no longer saved or printed with its buttons.
    cmdKoniec->show();
    Label29->setText(QStringLiteral("Oryginał"));
}

// Neither gathers nor saves: text typed since the last cmdZapisNoty_Click exists only in the
// boxes.
void frmNotaKsiegowa::cmdKoniec_Click() { close(); }
