/*
 * Builds the correction note as a white page of frameless edits and keeps it in step with the note
 * record n_. The constructor makes the controls, opens the note and ends with pokaz, which copies
 * n_ to the screen; zbierz copies the typed texts back, and saving and printing both start with
 * it. Printing hands the core a callback that turns a requested state of the window into PNG
 * bytes. The name table, kolumny_ and the column lists in pokaz and zbierz share one index, so
 * their order (buyer, seller, content as stated, content as it is right) must change together.
 */
#include "ui/purchases/frm_nota_korygujaca.h"

#include "core/common/app_state.h"
#include "core/firm/logo_firmy.h"
#include "ui/common/kontrolki.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
namespace P = PoleNoty;

// The box names of the four columns, in the note's order.
constexpr const char* kNazwy[4][P::Liczba] = {
    {"txtNazwaM", "txtNazwiskoM", "txtImieM", "txtNIPM", "txtKODM", "txtPocztaM", "txtADRESM", "txtNrDomuM"},
    {"txtNazwa1", "txtNazwisko", "txtImie", "txtNIP", "txtKOd", "txtPoczta", "txtAdres", "txtNrDomu"},
    {"txtNazwa2", "txtNazwisko2", "txtImie2", "txtNIP2", "txtKod2", "txtPoczta2", "txtAdres2", "txtNrDomu2"},
    {"txtNazwa1P", "txtNazwiskoP", "txtImieP", "txtNIPP", "txtKODP", "txtPocztaP", "txtAdresP", "txtNrDomuP"},
};
// Indexed by the same column number as kNazwy. The outer spaces show in the headings; Tabela trims
// them for the accessible names.
constexpr const char* kNaglowki[4] = {" Wystawca noty (Nabywca )", "Wystawca Faktury (Sprzedawca)", "Treść korygowana ",
                                      "Treść prawidłowa"};

// The width is a minimum of znaki average characters, so the layout may still stretch the field.
// Without a frame the field looks like text written on the page.
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int znaki = 22) {
    auto* p = Kontrolka<QLineEdit>(rodzic, nazwa);
    p->setMinimumWidth(p->fontMetrics().averageCharWidth() * znaki);
    p->setFrame(false);
    return p;
}

// Two columns of the page side by side, each with its heading and the six numbered rows.
QGridLayout* Tabela(QWidget* strona, int lewa, std::array<std::array<QLineEdit*, P::Liczba>, 4>& kolumny) {
    // Made without a parent: the caller adds it to the page's layout, which then owns it.
    auto* g = new QGridLayout;
    for (int strona2 = 0; strona2 < 2; ++strona2) {
        // k is the note's column and x its first grid column, four grid columns to each half. With
        // lewa = 2 the second pass gives k = 3, the right content, and x = 4, so it fills grid
        // columns 4 to 7.
        const int k = lewa + strona2, x = strona2 * 4;
        auto& pola = kolumny[static_cast<std::size_t>(k)];
        // Indexed by the same i as kNazwy, so both must list the fields in one order.
        static const char* const opisy[P::Liczba] = {"nazwa", "nazwisko", "imię", "NIP", "kod pocztowy", "poczta", "ulica",
                                                      "numer domu"};
        for (int i = 0; i < P::Liczba; ++i) {
            QLineEdit* p = Pole(strona, kNazwy[k][i], i == P::NrDomu ? 6 : 22);
            // Two halves hold fields with the same row numbers, so the spoken name carries the
            // heading too: k = 2, i = 0 gives "Treść korygowana - nazwa".
            p->setAccessibleName(QString::fromUtf8(kNaglowki[k]).trimmed() + QStringLiteral(" - ") + QString::fromUtf8(opisy[i]));
            pola[static_cast<std::size_t>(i)] = p;
        }
        auto* naglowek = Napis(strona, QString::fromUtf8(kNaglowki[k]));
        QFont f = naglowek->font();
        f.setBold(true);
        naglowek->setFont(f);
        g->addWidget(naglowek, 0, x, 1, 4);
        // Lays out one numbered row in the four grid columns from x. A field alone spans the three
        // after the number; with a second field it spans two and leaves the last to b; with a
        // caption the caption takes x + 1 and the field the two after it. The caption branch
        // returns early, so it ignores b.
        const auto wiersz = [&](int r, const char* nr, QLineEdit* a, QLineEdit* b = nullptr, const char* przed = nullptr) {
            g->addWidget(Napis(strona, QString::fromUtf8(nr), a), r, x);
            if (przed) {
                g->addWidget(Napis(strona, QString::fromUtf8(przed)), r, x + 1);
                g->addWidget(a, r, x + 2, 1, 2);
                return;
            }
            // Row 4 of the right half, where x = 4: the postal code takes grid columns 5 and 6,
            // the post office column 7.
            g->addWidget(a, r, x + 1, 1, b ? 2 : 3);
            if (b) g->addWidget(b, r, x + 3);
        };
        wiersz(1, "1.", pola[P::Nazwa]);
        wiersz(2, "2.", pola[P::Nazwisko]);
        wiersz(3, "3.", pola[P::Imie]);
        wiersz(4, "4.", pola[P::Kod], pola[P::Poczta]);
        wiersz(5, "5.", pola[P::Adres], pola[P::NrDomu]);
        wiersz(6, "6.", pola[P::Nip], nullptr, "NIP");
    }
    return g;
}

QFrame* Kreska(QWidget* rodzic) {
    auto* k = new QFrame(rodzic);
    k->setFrameShape(QFrame::HLine);
    return k;
}

}  // namespace

// The controls come first, then the connections, and the note is loaded last, because pokaz writes
// into controls made throughout the constructor.
frmNotaKorygujaca::frmNotaKorygujaca(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmNotaKorygujaca"));
    setWindowTitle(QString::fromUtf8("Nota Korygująca"));
    auto* uklad = new QVBoxLayout(this);
    auto* strona = new QFrame(this);
    strona->setObjectName(QStringLiteral("Strona"));
    // A plain frame does not paint its own background; with this set it is filled with the Window
    // colour. Base colours the edits, which inherit the palette from the page.
    strona->setAutoFillBackground(true);
    QPalette biala = strona->palette();
    biala.setColor(QPalette::Window, Qt::white);
    biala.setColor(QPalette::Base, Qt::white);
    strona->setPalette(biala);
    auto* s = new QVBoxLayout(strona);

    // The header: the logo, place and date, the note's heading and number, the invoice.
    auto* glowa = new QGridLayout;
    Image2 = Kontrolka<QLabel>(strona, "Image2");
    Image2->setFixedSize(160, 80);
    // A logo of another size is stretched to the fixed 160 x 80, whatever its proportions.
    Image2->setScaledContents(true);
    txtMiejscowosc = Pole(strona, "txtMiejscowość", 18);
    txtDataWystawienia = Pole(strona, "txtDataWystawienia", 12);
    Text27 = Pole(strona, "Text27", 20);
    // The heading lives only in this field: pokaz and zbierz leave it alone, so an edited heading
    // appears in the picture but does not enter n_.
    Text27->setText(QString::fromUtf8("Nota KORYGUJĄCA nr"));
    QFont duza = Text27->font();
    duza.setBold(true);
    duza.setPointSizeF(duza.pointSizeF() * 1.4);
    Text27->setFont(duza);
    // Pole measured the width with the ordinary font; the enlarged bold text needs its own
    // measure, with 12 pixels to spare.
    Text27->setMinimumWidth(QFontMetrics(duza).horizontalAdvance(Text27->text()) + 12);
    Text27->setAccessibleName(QStringLiteral("Nagłówek noty"));
    txtNrNOTY = Pole(strona, "txtNrNOTY", 20);
    txtNrNOTY->setAccessibleName(QString::fromUtf8("Numer noty"));
    txtNrNOTY->setFont(duza);
    txtNrFaktury = Pole(strona, "txtNrFaktury", 20);
    txtDataFaktury = Pole(strona, "txtDataFaktury", 12);
    Label29 = Kontrolka<QLabel>(strona, "Label29", QString::fromUtf8("Oryginał"));
    Label29->setFont(duza);
    glowa->addWidget(Image2, 0, 0, 3, 1);
    glowa->addWidget(Napis(strona, QString::fromUtf8("Miejscowość :"), txtMiejscowosc), 0, 1);
    glowa->addWidget(txtMiejscowosc, 0, 2);
    glowa->addWidget(Napis(strona, QStringLiteral("Data wystawienia: "), txtDataWystawienia), 0, 3);
    glowa->addWidget(txtDataWystawienia, 0, 4);
    glowa->addWidget(Text27, 1, 1, 1, 2, Qt::AlignRight);
    glowa->addWidget(txtNrNOTY, 1, 3, 1, 2);
    glowa->addWidget(Napis(strona, QStringLiteral("Nota dotyczy faktury nr"), txtNrFaktury), 2, 1);
    glowa->addWidget(txtNrFaktury, 2, 2);
    glowa->addWidget(Napis(strona, QStringLiteral("z dnia"), txtDataFaktury), 2, 3);
    glowa->addWidget(txtDataFaktury, 2, 4);
    glowa->addWidget(Label29, 0, 5, 3, 1, Qt::AlignRight | Qt::AlignTop);
    glowa->setColumnStretch(5, 1);
    s->addLayout(glowa);
    s->addWidget(Kreska(strona));
    // Fills columns 0 and 1 of kolumny_, and the second call below fills 2 and 3. The array starts
    // without valid pointers, so both calls must come before pokaz.
    s->addLayout(Tabela(strona, 0, kolumny_));
    s->addWidget(Kreska(strona));
    s->addLayout(Tabela(strona, 2, kolumny_));
    s->addWidget(Kreska(strona));

    // The foot: the phone, the signatures and the save.
    auto* stopa = new QGridLayout;
    txtTelefonM = Pole(strona, "txtTelefonM", 18);
    cmdZapisznoteKORYGUJACA = Kontrolka<QPushButton>(strona, "cmdZapisznoteKORYGUJACA", QString::fromUtf8("Zapisz Notę"));
    stopa->addWidget(Napis(strona, QStringLiteral("Telefon"), txtTelefonM), 0, 0);
    stopa->addWidget(txtTelefonM, 0, 1);
    stopa->addWidget(cmdZapisznoteKORYGUJACA, 0, 3, Qt::AlignRight);
    stopa->addWidget(Napis(strona, QStringLiteral("       podpis wystawcy noty korygującej")), 1, 0, 1, 2);
    // The signature line is plain text: 96 spaces to move it right, 91 dots to sign on, 3 spaces
    // and the caption.
    stopa->addWidget(Napis(strona, QString(96, u' ') + QString(91, u'.') + QString(3, u' ') +
                                       QStringLiteral("akceptacja wystawcy faktury")),
                     2, 0, 1, 4);
    stopa->setColumnStretch(2, 1);
    s->addLayout(stopa);
    uklad->addWidget(strona);

    // These two lie outside the white page but inside the window. obraz grabs the whole window, so
    // their text and visibility belong to the picture as well.
    cmdDrukuj = Kontrolka<QPushButton>(this, "cmdDrukuj", QStringLiteral("&Drukuj"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(cmdDrukuj, 1);
    przyciski->addWidget(cmdKoniec);
    uklad->addLayout(przyciski);

    connect(cmdZapisznoteKORYGUJACA, &QPushButton::clicked, this, &frmNotaKorygujaca::cmdZapisznoteKORYGUJACA_Click);
    connect(cmdDrukuj, &QPushButton::clicked, this, &frmNotaKorygujaca::cmdDrukuj_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &QWidget::close);

    // The load: the logo, then the saved note chosen in the picker or a new note for the editor's invoice.
    if (const std::optional<QString> logo = LogoFirmy(stan_, uslugi_.dialogs)) Image2->setPixmap(QPixmap(*logo));
    // Both choices are read from the shared state here and not again, so the caller must set them
    // before making the window.
    n_ = OtworzNoteKorygujaca(stan_, stan_.dokument.WybranaNotaKorygujaca, stan_.dokument.WybranaFakturaZakupu,
                              uslugi_.clock, uslugi_.dialogs);
    pokaz();
}

// Overwrites the fields with n_; text typed since the last zbierz is lost, so callers gather it
// first.
void frmNotaKorygujaca::pokaz() {
    txtMiejscowosc->setText(n_.txtMiejscowosc);
    txtDataWystawienia->setText(n_.txtDataWystawienia);
    txtNrNOTY->setText(n_.txtNrNOTY);
    txtNrFaktury->setText(n_.txtNrFaktury);
    txtDataFaktury->setText(n_.txtDataFaktury);
    txtTelefonM->setText(n_.txtTelefonM);
    const KolumnaNoty* kolumny[] = {&n_.nabywca, &n_.sprzedawca, &n_.korygowana, &n_.prawidlowa};
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t i = 0; i < P::Liczba; ++i) kolumny_[k][i]->setText((*kolumny[k])[i]);
    Label29->setText(n_.Label29);
    cmdDrukuj->setText(n_.cmdDrukuj);
    cmdKoniec->setVisible(n_.cmdKoniec);
    cmdZapisznoteKORYGUJACA->setVisible(n_.cmdZapisznoteKORYGUJACA);
}

// Takes back just the edited texts. Label29 and the state of the buttons in n_ are left as they
// are, since the user cannot type into them.
void frmNotaKorygujaca::zbierz() {
    n_.txtMiejscowosc = txtMiejscowosc->text();
    n_.txtDataWystawienia = txtDataWystawienia->text();
    n_.txtNrNOTY = txtNrNOTY->text();
    n_.txtNrFaktury = txtNrFaktury->text();
    n_.txtDataFaktury = txtDataFaktury->text();
    n_.txtTelefonM = txtTelefonM->text();
    KolumnaNoty* kolumny[] = {&n_.nabywca, &n_.sprzedawca, &n_.korygowana, &n_.prawidlowa};
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t i = 0; i < P::Liczba; ++i) (*kolumny[k])[i] = kolumny_[k][i]->text();
}

void frmNotaKorygujaca::cmdZapisznoteKORYGUJACA_Click() {
    zbierz();
    ZapiszNoteKorygujaca(stan_, n_, uslugi_.dialogs);
}

// Only the label and the buttons' state come from n; the texts come from n_, which cmdDrukuj_Click
// has gathered beforehand. That way two prints differ in their marking and not in their content.
QByteArray frmNotaKorygujaca::obraz(const NotaNaEkranie& n) {
    const NotaNaEkranie zapamietana = n_;
    n_.Label29 = n.Label29;
    n_.cmdDrukuj = n.cmdDrukuj;
    n_.cmdKoniec = n.cmdKoniec;
    n_.cmdZapisznoteKORYGUJACA = n.cmdZapisznoteKORYGUJACA;
    pokaz();
    // A changed text or a hidden button merely posts a layout request; activating the layout now
    // puts the controls in their final places before the grab.
    if (layout()) layout()->activate();
    const QImage obraz = grab().toImage();
    // Restores the record but not the screen, which still shows the print state until
    // cmdDrukuj_Click calls pokaz.
    n_ = zapamietana;
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "PNG");
    return bajty;
}

// zbierz has to come first: obraz calls pokaz, which would otherwise write the old n_ over what
// was typed. The closing pokaz brings back the ordinary label and buttons.
void frmNotaKorygujaca::cmdDrukuj_Click() {
    zbierz();
    DrukujNoteKorygujaca(n_, uslugi_, [this](const NotaNaEkranie& n) { return obraz(n); });
    pokaz();
}

// The Koniec button and the window's own close both end here, so the shared state is told of the
// closing either way.
void frmNotaKorygujaca::closeEvent(QCloseEvent* e) {
    ZamknijNoteKorygujaca(stan_);
    QWidget::closeEvent(e);
}
