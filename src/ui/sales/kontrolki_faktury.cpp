/*
 * Builds the controls that the sales document windows share and copies what the user typed into
 * DaneFaktury. Controls are created under a parent widget, and their pointers are kept in the
 * panel structs or handed back through reference parameters, so the window can place and connect
 * them. The struct pointers start as null, so the build methods must run before the reading and
 * connecting ones: zbudujNabywce before daneNabywcy, and zbudujDokument, then zbudujKalendarze,
 * before polaczDokument. Creation order matters throughout, because Qt moves the Tab focus through
 * widgets in the order they were made.
 */
#include "ui/sales/kontrolki_faktury.h"

#include "core/sales/faktura_sprzedazy.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"

#include <QBoxLayout>
#include <QBrush>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace OknoFaktury {

QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int znaki) {
    auto* p = Kontrolka<QLineEdit>(rodzic, nazwa);
    // The minimum is half the width of `znaki` letters W plus 16 pixels: for 10 characters, five
    // W's and 16. Zero leaves the minimum width as it was, and a layout may still make the box
    // wider.
    if (znaki) p->setMinimumWidth(p->fontMetrics().horizontalAdvance(QString(znaki, u'W')) / 2 + 16);
    return p;
}

QComboBox* Lista(QWidget* rodzic, const char* nazwa, const QStringList& pozycje, const QString& tekst) {
    auto* c = Kontrolka<QComboBox>(rodzic, nazwa);
    c->setEditable(true);
    // Without this, pressing Enter on a typed text could add it to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(pozycje);
    // The text is set after the items, because filling an empty combo box selects its first item
    // and puts that item's text in the edit line. The current index does not follow this text, so
    // readers should use currentText.
    c->setEditText(tekst);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QGroupBox* RamkaOpcji(QWidget* rodzic, const char* nazwa, const QString& tytul, const Opcja& pierwsza, const Opcja& druga,
                      Qt::Orientation kierunek) {
    auto* ramka = Kontrolka<QGroupBox>(rodzic, nazwa, tytul);
    auto* uklad = new QBoxLayout(kierunek == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, ramka);
    // Each button is written through the double pointer into the caller's own variable. Both have
    // the frame as parent, which makes them exclude each other without a button group; neither is
    // checked here, so the window sets the starting choice.
    for (const Opcja* o : {&pierwsza, &druga}) {
        *o->przycisk = Kontrolka<QRadioButton>(ramka, o->nazwa, o->tekst);
        uklad->addWidget(*o->przycisk);
    }
    return ramka;
}

void PoleSumy(QLabel* l) {
    // The width is measured with the font the label has at this call; a larger font set later
    // would need a new measurement.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000000000,00")));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
}

void PolaNabywcy::daneNabywcy(DaneFaktury& f) const {
    // Each row pairs a DaneFaktury field with its box, so a new buyer box needs a row here to
    // reach the invoice. The texts are copied exactly as typed, with no trimming or number check,
    // and every box must already exist.
    const std::pair<QString DaneFaktury::*, const QLineEdit*> pola[] = {
        {&DaneFaktury::nazwisko, txtNazwisko},   {&DaneFaktury::imie, txtImie},
        {&DaneFaktury::nip, txtNip},             {&DaneFaktury::nipSeu, txtNIPSEU},
        {&DaneFaktury::pesel, txtPeselKl},       {&DaneFaktury::skrot, txtSkrotK},
        {&DaneFaktury::telefon, txtTelefon},     {&DaneFaktury::kod, txtKodK},
        {&DaneFaktury::poczta, txtPoczta},       {&DaneFaktury::miejscowosc, txtMiejscowosc},
        {&DaneFaktury::ulica, txtUlica},         {&DaneFaktury::nrDomu, txtNrDomu},
        {&DaneFaktury::nrLokalu, txtNrLokalu},   {&DaneFaktury::odbiorca, txtOdbiorca},
        {&DaneFaktury::nrSamochodu, TxtNrSamochodu}, {&DaneFaktury::rabat, txtRabaTS}};
    for (const auto& [pole, box] : pola) f.*pole = box->text();
}

// The boxes are created in one run and placed afterwards, so the Tab order comes from the first
// half of the method and the look from the second. Moving a creation line changes the keyboard
// path even when the grid stays the same.
QGridLayout* PolaNabywcy::zbudujNabywce(QWidget* okno, int znakiNazwy) {
    blokNabywcy = new QWidget(okno);
    QWidget* rodzic = blokNabywcy;
    auto* k = new QGridLayout(rodzic);
    // Zero margins let the block line up with the controls around it, since the window places it
    // as one widget.
    k->setContentsMargins(0, 0, 0, 0);
    txtNazwisko = Pole(rodzic, "txtNazwisko", znakiNazwy);
    txtImie = Pole(rodzic, "txtImie", znakiNazwy);
    txtNIPSEU = Pole(rodzic, "txtNIPSEU", 2);
    txtNIPSEU->setToolTip(QStringLiteral("jesli klient z EU wpisz kod kraju"));
    txtNIPSEU->setAccessibleName(QStringLiteral("Kod kraju EU"));
    // The country box may grow only to three W's plus 12 pixels; the spare width of the row goes
    // to the number box, which alone has a stretch factor.
    txtNIPSEU->setMaximumWidth(txtNIPSEU->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 12);
    txtNip = Pole(rodzic, "txtNip", 13);
    txtPeselKl = Pole(rodzic, "txtPeselKl", 11);
    txtSkrotK = Pole(rodzic, "txtSkrotK", 8);
    txtKodK = Pole(rodzic, "txtKodK", 6);
    txtPoczta = Pole(rodzic, "txtPoczta", 14);
    txtMiejscowosc = Pole(rodzic, "txtMiejscowosc", 14);
    txtUlica = Pole(rodzic, "txtUlica", 14);
    txtNrDomu = Pole(rodzic, "txtNrDomu", 4);
    txtNrLokalu = Pole(rodzic, "txtNrLokalu", 4);
    txtTelefon = Pole(rodzic, "txtTelefon", 12);
    txtOdbiorca = Pole(rodzic, "txtOdbiorca", 30);
    TxtNrSamochodu = Pole(rodzic, "TxtNrSamochodu", 10);
    txtRabaTS = Pole(rodzic, "txtRabaTS", 4);
    auto* nip = new QHBoxLayout;
    nip->addWidget(txtNIPSEU);
    nip->addWidget(txtNip, 1);
    Para(k, 0, 0, QStringLiteral("Nazwisko (Nazwa)"), txtNazwisko, 3);
    Para(k, 0, 4, QStringLiteral("Imie ( cd Nazwa)"), txtImie, 3);
    // This cell holds two boxes, so it is filled by hand instead of through Para; the caption
    // belongs to the number box, not to the country box before it.
    k->addWidget(Napis(rodzic, QStringLiteral("NIP"), txtNip), 1, 0);
    k->addLayout(nip, 1, 1);
    Para(k, 1, 2, QStringLiteral("PESEL"), txtPeselKl);
    Para(k, 1, 4, QStringLiteral("Skrót nazwy"), txtSkrotK);
    Para(k, 1, 6, QStringLiteral("Tel/Fax"), txtTelefon);
    Para(k, 2, 0, QStringLiteral("Kod"), txtKodK);
    Para(k, 2, 2, QStringLiteral("Poczta"), txtPoczta);
    Para(k, 2, 4, QStringLiteral("Miejscowość"), txtMiejscowosc);
    Para(k, 2, 6, QStringLiteral("Ulica"), txtUlica);
    Para(k, 3, 0, QStringLiteral("Nr domu"), txtNrDomu);
    Para(k, 3, 2, QStringLiteral("Nr lokalu"), txtNrLokalu);
    Para(k, 4, 0, QStringLiteral("Rabat %"), txtRabaTS);
    Para(k, 4, 2, QStringLiteral("NrRej Sam"), TxtNrSamochodu);
    return k;
}

void Szerokosci(QTableView* s, int kolumny, int (*szerokosc)(int)) {
    for (int k = 0; k < kolumny; ++k) {
        // A width of 0 means unset. Such a column takes the larger of its present width and its
        // heading's size hint: at 100 pixels with a hint of 130 it becomes 130, with a hint of 60
        // it stays 100. The model must already be attached, or there are no sections to measure.
        if (const int twipy = szerokosc(k)) SzerokoscKolumny(s, k, twipy);
        else s->setColumnWidth(k, std::max(s->columnWidth(k), s->horizontalHeader()->sectionSizeHint(k)));
    }
}

// The returned row already belongs to the frame's grid, so the window adds widgets to it but must
// not place it again.
QHBoxLayout* PolaDokumentu::zbudujDokument(QWidget* okno, const Opis& o) {
    frFaktura = Kontrolka<QGroupBox>(okno, "frFaktura", QStringLiteral("Faktura"));
    auto* f = new QGridLayout(frFaktura);
    cmbTyp = Lista(frFaktura, "cmbTyp", o.typy, o.typ);
    // Option1 and Option2 share the frame as parent and so exclude each other. Neither is checked
    // here, which leaves the starting choice to the window.
    Option1 = Kontrolka<QRadioButton>(frFaktura, "Option1", QStringLiteral("VAT"));
    Option2 = Kontrolka<QRadioButton>(frFaktura, "Option2", QStringLiteral("Nie"));
    auto* typ = new QHBoxLayout;
    typ->addWidget(cmbTyp);
    typ->addWidget(Option1);
    typ->addWidget(Option2);
    f->addWidget(Napis(frFaktura, QStringLiteral("Typ"), cmbTyp), 0, 0);
    f->addLayout(typ, 0, 1, 1, 3);
    txtNumerKolejnyFakturySprzedazy = Pole(frFaktura, "txtNumerKolejnyFakturySprzedazy", 6);
    txtDataSprzedazy = Pole(frFaktura, "txtDataSprzedazy", 10);
    txtDataF = Pole(frFaktura, "txtDataF", 10);
    CmbSposobPlatnosci = Lista(frFaktura, "CmbSposobPlatnosci", o.platnosci, o.platnosc);
    txtTerminPlatnosci = Pole(frFaktura, "txtTerminPlatnosci", 10);
    lbIloscDni = Kontrolka<QLabel>(frFaktura, "lbIloscDni");
    lbIloscDni->setMinimumWidth(lbIloscDni->fontMetrics().horizontalAdvance(QStringLiteral(" 0000")));
    Para(f, 1, 0, o.napisNumeru, txtNumerKolejnyFakturySprzedazy);
    Para(f, 1, 2, QStringLiteral("Data Sprzedaży"), txtDataSprzedazy);
    Para(f, 2, 0, QStringLiteral("Data wystawienia"), txtDataF);
    Para(f, 2, 2, QStringLiteral("Płatność"), CmbSposobPlatnosci);
    auto* termin = new QHBoxLayout;
    termin->addWidget(txtTerminPlatnosci);
    termin->addWidget(lbIloscDni);
    termin->addWidget(Napis(frFaktura, QStringLiteral("dni")));
    f->addWidget(Napis(frFaktura, QStringLiteral("Termin"), txtTerminPlatnosci), 3, 2);
    f->addLayout(termin, 3, 3);
    cmbWalutaKl = Lista(frFaktura, "cmbWalutaKl", WalutyFaktury(), QStringLiteral("PLN"));
    Para(f, 3, 0, QStringLiteral("Waluta faktury"), cmbWalutaKl);
    frWaluta = Kontrolka<QGroupBox>(frFaktura, "frWaluta", QStringLiteral("Waluta"));
    auto* w = new QGridLayout(frWaluta);
    // Made in the order the user moves through them.
    if (!o.kursNaGorze) txtDataKURSU = Pole(frWaluta, "txtDataKURSU", 10);
    txtKursNBP = Pole(frWaluta, "txtKursNBP", 6);
    if (o.kursNaGorze) txtDataKURSU = Pole(frWaluta, "txtDataKURSU", 10);
    // The rows use the same flag as the creation order above, so Tab runs from top to bottom: with
    // `kursNaGorze` the rate is in row 0 and the date in row 1, otherwise the date is in row 0 and
    // the rate in row 1. Just one of the two conditions makes txtDataKURSU.
    Para(w, o.kursNaGorze ? 0 : 1, 0, QStringLiteral("Kurs waluty (4,1234)"), txtKursNBP);
    Para(w, o.kursNaGorze ? 1 : 0, 0, QStringLiteral("Data waluty(dd-MM-rrrr)"), txtDataKURSU);
    frWaluta->hide();
    return typ;
}

// Kept apart from zbudujDokument because Qt stacks later siblings on top: called after the
// window's other controls are made, it puts the calendars above them. MonthView1 serves the sale
// date and MonthView2 the due date.
void PolaDokumentu::zbudujKalendarze(QWidget* okno) {
    MonthView1 = Kontrolka<QCalendarWidget>(okno, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(okno, "MonthView2");
}

// The cast holds because zbudujDokument gives the frame a QGridLayout; it must have run first, and
// giving the frame another kind of layout would break this.
QGridLayout* PolaDokumentu::ukladDokumentu() const { return static_cast<QGridLayout*>(frFaktura->layout()); }

// Both callbacks are copied into the lambdas and called without a check, so they must not be
// empty. Using `okno` as the context object drops the connections when it is destroyed.
void PolaDokumentu::polaczDokument(QObject* okno, QWidget* poTerminie, std::function<void()> dniTerminu,
                                   std::function<void(bool zListy)> waluta) {
    new KalendarzPola(txtTerminPlatnosci, MonthView2, poTerminie);
    new KalendarzPola(txtDataSprzedazy, MonthView1, CmbSposobPlatnosci);
    QObject::connect(MonthView2, &QCalendarWidget::clicked, okno, [dniTerminu] { dniTerminu(); });
    // textEdited fires for the user's typing but not when code sets the text, so filling in a
    // currency from the program does not run the rule. A pick from the list sets the text that way
    // too, and reaches the rule through textActivated instead.
    QObject::connect(cmbWalutaKl->lineEdit(), &QLineEdit::textEdited, okno, [waluta] { waluta(false); });
    QObject::connect(cmbWalutaKl, &QComboBox::textActivated, okno, [waluta] { waluta(true); });
}

// The combo boxes are read by currentText, so a typed value missing from the list is kept. The
// rate and its date are copied even while the rate frame is hidden; whoever uses them must look at
// the currency.
void PolaDokumentu::daneDokumentu(DaneFaktury& f) const {
    f.numer = txtNumerKolejnyFakturySprzedazy->text();
    f.typ = cmbTyp->currentText();
    // Only Option1 is read, so the result is false both when Option2 is chosen and when neither
    // is.
    f.opcjaVat = Option1->isChecked();
    f.platnosc = CmbSposobPlatnosci->currentText();
    f.termin = txtTerminPlatnosci->text();
    f.dataSprzedazy = txtDataSprzedazy->text();
    f.dataWystawienia = txtDataF->text();
    f.waluta = cmbWalutaKl->currentText();
    f.kurs = txtKursNBP->text();
    f.dataKursu = txtDataKURSU->text();
}

void PanelTowarow::zbudujPanel(QWidget* rodzic, QHBoxLayout* rzad) {
    txtSzukaj = Pole(rodzic, "txtSzukaj", 14);
    txtSzukaj->setAccessibleName(QStringLiteral("Szukaj towaru"));
    CmdSzukajT = Kontrolka<QPushButton>(rodzic, "CmdSzukajT", QStringLiteral("Szukaj &towaru"));
    txtKodT = Pole(rodzic, "txtKodT", 10);
    txtKodT->setAccessibleName(QStringLiteral("Szukaj wg kodu"));
    cmdSzukajWgKOdu = Kontrolka<QPushButton>(rodzic, "cmdSzukajWgKOdu", QStringLiteral("Szukaj &wg kodu"));
    // The list starts without items, only with this text. The window that fills it should set the
    // text again afterwards, since the first items added to an empty combo box select one of
    // themselves.
    CmbTylkoGrupa = Lista(rodzic, "CmbTylkoGrupa", {}, QStringLiteral("OGÓLNA"));
    CmbTylkoGrupa->setMinimumContentsLength(15);
    CmdTylkoGrupa = Kontrolka<QPushButton>(rodzic, "CmdTylkoGrupa", QStringLiteral("Tylko &Grupa"));
    cmdTylkoFaktura1 = Kontrolka<QPushButton>(rodzic, "cmdTylkoFaktura1", QStringLiteral("&Faktura"));
    cmdSortuj = Kontrolka<QPushButton>(rodzic, "cmdSortuj", QStringLiteral("&Sortuj"));
    // The element type is spelled out because the controls have different pointer types, from
    // which a plain braced list could not be deduced. The order repeats the creation order, so the
    // row and the Tab path agree.
    for (QWidget* x : std::initializer_list<QWidget*>{txtSzukaj, CmdSzukajT, txtKodT, cmdSzukajWgKOdu, CmbTylkoGrupa,
                                                      CmdTylkoGrupa, cmdTylkoFaktura1, cmdSortuj})
        rzad->addWidget(x);
}

int SzerokoscGrupy(const QWidget* siatka) {
    // The sample is measured in the grid's own font, with 12 pixels added for the cell's edges.
    return siatka->fontMetrics().horizontalAdvance(QStringLiteral("SPOŻYWCZE       00")) + 12;
}

QTableView* SiatkaTowarow(QWidget* rodzic, QAbstractItemModel* model, int (*szerokosc)(int), int kolumnaGrupy, int wiersze) {
    QTableView* s = Siatka(rodzic, "MSFlexGrid11", model, QAbstractItemView::ContiguousSelection);
    s->setAccessibleName(QStringLiteral("Towary"));
    Szerokosci(s, model->columnCount(), szerokosc);
    // This must follow Szerokosci, which would otherwise overwrite it. It only widens: a column
    // set to 80 pixels that needs 140 becomes 140, one set to 200 stays 200.
    s->setColumnWidth(kolumnaGrupy, std::max(s->columnWidth(kolumnaGrupy), SzerokoscGrupy(s)));
    // A copy of the palette is changed and set back, so the other colours stay; black text keeps
    // the chosen cells readable on bright green.
    QPalette paleta = s->palette();
    paleta.setColor(QPalette::Highlight, QColor(0, 255, 0));
    paleta.setColor(QPalette::HighlightedText, Qt::black);
    s->setPalette(paleta);
    s->setMinimumHeight(WysokoscNaWiersze(s, wiersze));
    return s;
}

// Built like the goods grid, but it keeps the usual selection colours and has no column that needs
// extra width.
QTableView* SiatkaLinii(QWidget* rodzic, QAbstractItemModel* model, const QString& nazwa, int (*szerokosc)(int),
                        int wiersze) {
    QTableView* s = Siatka(rodzic, "MSFlexGrid18", model, QAbstractItemView::SingleSelection);
    s->setAccessibleName(nazwa);
    Szerokosci(s, model->columnCount(), szerokosc);
    s->setMinimumHeight(WysokoscNaWiersze(s, wiersze));
    return s;
}

void SumyFaktury(QWidget* rodzic, QGridLayout* g, int wiersz, QLabel*& lbNetto, QLabel*& lbVAT, QLabel*& LbWartoscBrSprz) {
    lbNetto = Kontrolka<QLabel>(rodzic, "lbNetto");
    lbVAT = Kontrolka<QLabel>(rodzic, "lbVAT");
    LbWartoscBrSprz = Kontrolka<QLabel>(rodzic, "LbWartoscBrSprz");
    // The array copies the pointers, so it has to come after the three labels are made.
    const std::pair<const char*, QLabel*> sumy[] = {{"Netto", lbNetto}, {"VAT", lbVAT}, {"Brutto", LbWartoscBrSprz}};
    int kolumna = 0;
    for (const auto& [napis, l] : sumy) {
        PoleSumy(l);
        // The counter moves once for the caption and once for the panel: Netto takes columns 0 and
        // 1, VAT 2 and 3, Brutto 4 and 5. Anything else in this row has to start at column 6.
        g->addWidget(Napis(rodzic, QString::fromUtf8(napis), l), wiersz, kolumna++);
        g->addWidget(l, wiersz, kolumna++);
    }
}

QLabel* Wartosc(QWidget* rodzic, const char* nazwa, const QString& wzor) {
    auto* l = Kontrolka<QLabel>(rodzic, nazwa);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // Unlike PoleSumy, the width comes from the caller's sample and no alignment is set here.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(wzor) + 8);
    return l;
}

void Szerokosc(QLineEdit* p, const QString& wzor) { p->setMinimumWidth(p->fontMetrics().horizontalAdvance(wzor) + 14); }

void NumerIDaty(QWidget* rodzic, const char* nazwaNumeru, const char* nazwaDrugiejDaty, QLineEdit*& numer,
                QLineEdit*& txtDataSprzedazy, QLineEdit*& drugaData) {
    numer = Kontrolka<QLineEdit>(rodzic, nazwaNumeru);
    txtDataSprzedazy = Kontrolka<QLineEdit>(rodzic, "txtDataSprzedazy");
    drugaData = Kontrolka<QLineEdit>(rodzic, nazwaDrugiejDaty);
    Szerokosc(numer, QStringLiteral("0000000"));
    // The sample has 11 characters, one more than a date written dd-MM-rrrr, which leaves a little
    // room.
    for (QLineEdit* d : {txtDataSprzedazy, drugaData}) Szerokosc(d, QStringLiteral("00-00-00000"));
}

QHBoxLayout* SumyEdytora(QWidget* rodzic, const OpisSum& o, QLabel*& lbNetto, QLabel*& lbVAT, QLabel*& LbWartoscBrSprz,
                         QLineEdit*& rabat) {
    const QString wzor = QStringLiteral("-0000000000,00");
    lbNetto = Wartosc(rodzic, "lbNetto", wzor);
    lbVAT = Wartosc(rodzic, "lbVAT", wzor);
    LbWartoscBrSprz = Wartosc(rodzic, "LbWartoscBrSprz", wzor);
    rabat = Kontrolka<QLineEdit>(rodzic, o.nazwaRabatu);
    Szerokosc(rabat, o.wzorRabatu);
    // The maximum is set to the minimum just computed, which fixes the width; before the call to
    // Szerokosc it would take the wrong value.
    rabat->setMaximumWidth(rabat->minimumWidth());
    auto* sumy = new QHBoxLayout;
    const std::pair<QString, QLabel*> pary[] = {
        {QStringLiteral("Netto"), lbNetto}, {QStringLiteral("VAT"), lbVAT}, {o.napisBrutto, LbWartoscBrSprz}};
    for (const auto& [napis, l] : pary) {
        // Without `podpisane` the caption is made as plain text, with no link to its panel. The
        // discount caption below is tied to its box in either case.
        sumy->addWidget(o.podpisane ? Napis(rodzic, napis, l) : Napis(rodzic, napis));
        sumy->addWidget(l);
    }
    sumy->addWidget(Napis(rodzic, o.napisRabatu, rabat));
    sumy->addWidget(rabat);
    // The row has no parent yet; the caller must put it into a layout, as KoniecSum does.
    return sumy;
}

// Finishes a row such as the one SumyEdytora returns. Label26 must already exist, while Label20 is
// created here and handed back; after the call `uklad` owns the row.
void KoniecSum(QWidget* rodzic, QVBoxLayout* uklad, QHBoxLayout* sumy, QLabel* Label26, QLabel*& Label20) {
    // The stretch takes the free width and so pushes Label26 to the right edge.
    sumy->addStretch(1);
    sumy->addWidget(Label26);
    uklad->addLayout(sumy);
    Label20 = Kontrolka<QLabel>(rodzic, "Label20");
    uklad->addWidget(Label20);
}

// The box is made before its caption, because the caption needs the pointer to it. The pair takes
// columns `k` and `k` + 1, so the next pair in the row starts at `k` + 2.
QLineEdit* PolePodpisane(QWidget* rodzic, QGridLayout* siatka, int w, int k, const char* nazwa, const char* napis) {
    auto* p = Kontrolka<QLineEdit>(rodzic, nazwa);
    siatka->addWidget(Napis(rodzic, QString::fromUtf8(napis), p), w, k);
    siatka->addWidget(p, w, k + 1);
    return p;
}

QGridLayout* SiatkaPrzyciskow(const std::vector<QPushButton*>& przyciski, int wRzedzie) {
    auto* siatka = new QGridLayout;
    // Division gives the row and the remainder the column: with 3 in a row, the button at index 4
    // goes to row 1, column 1. `wRzedzie` must be above zero; an empty list gives an empty grid.
    for (int i = 0; i < static_cast<int>(przyciski.size()); ++i)
        siatka->addWidget(przyciski[static_cast<std::size_t>(i)], i / wRzedzie, i % wRzedzie);
    return siatka;
}

// Makes the controls without placing them. The button comes first, so Tab reaches it before the
// box, the reverse of PanelTowarow. The box has no caption of its own, hence the accessible name.
void SzukanieEdytora(QWidget* rodzic, const QString& napis, QPushButton*& CmdSzukajT, QLineEdit*& txtSzukaj) {
    CmdSzukajT = Kontrolka<QPushButton>(rodzic, "CmdSzukajT", napis);
    txtSzukaj = Kontrolka<QLineEdit>(rodzic, "txtSzukaj");
    txtSzukaj->setAccessibleName(QStringLiteral("Szukaj towaru"));
}

// Made without Lista, so no items or starting text are given here; the window fills the list and
// places both controls.
void GrupaEdytora(QWidget* rodzic, QPushButton*& CmdTylkoGrupa, QComboBox*& CmbTylkoGrupa) {
    CmdTylkoGrupa = Kontrolka<QPushButton>(rodzic, "CmdTylkoGrupa", QStringLiteral("&Tylko grupa"));
    CmbTylkoGrupa = Kontrolka<QComboBox>(rodzic, "CmbTylkoGrupa");
    CmbTylkoGrupa->setEditable(true);
    CmbTylkoGrupa->setAccessibleName(QStringLiteral("Tylko grupa"));
    CmbTylkoGrupa->setMinimumContentsLength(15);
}

QTableView* SiatkaEdytora(QWidget* rodzic, const char* nazwa, QAbstractItemModel* model, QAbstractItemView::SelectionMode wybor,
                          const QString& dostepna, int kolumny, int (*szerokosc)(int)) {
    QTableView* s = Siatka(rodzic, nazwa, model, wybor);
    s->setAccessibleName(dostepna);
    // A column with width 0 is skipped and, unlike in Szerokosci, not widened to its heading.
    // `kolumny` is the caller's count and should not exceed the model's columns.
    for (int k = 0; k < kolumny; ++k)
        if (const int w = szerokosc(k)) SzerokoscKolumny(s, k, w);
    return s;
}

QVariant ModelLiniiEdytora::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    // Row headings and columns out of range go to the base class, which numbers them from 1.
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= kolumny_)
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    switch (rola) {
    // The model keeps a reference to the heading list, not a copy, so the list must outlive it and
    // hold at least `kolumny_` entries; the check above compares only with `kolumny_`, not with
    // the list's size.
    case Qt::DisplayRole: return naglowki_[sekcja];
    case Qt::ForegroundRole: return QBrush(QColor(255, 0, 0));
    case Qt::TextAlignmentRole: return QVariant(Qt::AlignCenter);
    case Qt::FontRole: return Pogrubiona();
    default: return {};
    }
}

// The display role also gets an empty value, so the calling model must supply the line number
// itself and ask here only for the look.
QVariant NumerLinii(int rola) {
    switch (rola) {
    case Qt::ForegroundRole: return QBrush(QColor(255, 0, 0));
    case Qt::FontRole: return Pogrubiona();
    default: return {};
    }
}

void PoZapisie(QWidget* okno, QLineEdit* numer, const QString& nowy, QPushButton* zapisz, QPushButton* koniec,
               const OknaFaktury& okna) {
    numer->setText(nowy);
    // With both buttons hidden, neither can be pressed while the editor opens, nor later if the
    // window refuses to close.
    zapisz->hide();
    koniec->hide();
    // The editor opens on the saved invoice first; the window's closing then clears the mode it set.
    if (okna.pokazKorekteRachunku) okna.pokazKorekteRachunku();
    // Runs even when no editor callback was given. close() goes through the window's closeEvent,
    // so its usual closing steps still take place.
    okno->close();
}

}  // namespace OknoFaktury
