/*
 * Builds the deposit form and passes its contents between the widgets and o_, the plain record the
 * deposit functions work on. A button first calls zbierz() to copy the boxes into o_, then runs a
 * deposit function on it, and the ones that may change the deposit end with pokaz(), which writes
 * texts, labels and visibility back. The print buttons stop after the function. Form_Load() fills
 * o_ from the shared state, so the opener has to set that state before creating the window.
 */
#include "ui/orders/frm_zaliczka.h"

#include "core/common/app_state.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace {
// The warning shown under the form; it tells the user that a deposit is finally settled by a
// fiscal document, an invoice or a receipt.
const QString kUwaga = QStringLiteral(
    "Uwaga !! Ostateczne rozliczenie zadatku nastepuje przez dokument fiskalny t.j 1.) Faktura- wówczas status rozliczenia "
    "=Rozliczono lub 2.) Paragon wówczas wpisz status Rozliczono , podaj date i kwote rozliczenia i kliknij Wpisz storno do "
    "utargu");

QLabel* Pole(QWidget* rodzic, const char* nazwa) {
    auto* l = Kontrolka<QLabel>(rodzic, nazwa);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // The width is measured from a sample status text in the label's own font plus 8 pixels, so
    // the box does not shrink when its value is short or empty.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("Zadatek zwrócony ")) + 8);
    return l;
}
}  // namespace

frmZaliczka::frmZaliczka(AppState& stan, Uslugi& uslugi, QWidget* rodzic) : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setWindowTitle(QStringLiteral("Zaliczka na towar"));
    auto* uklad = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    auto* Label1 = Kontrolka<QLabel>(this, "Label1", QStringLiteral("Potwierdzenie wpłaty zadatku"));
    QFont tytul = Label1->font();
    tytul.setBold(true);
    // The title is scaled from the current font, so it follows the desktop's setting: 10 points
    // become 13.
    tytul.setPointSizeF(tytul.pointSizeF() * 1.3);
    Label1->setFont(tytul);
    lbNrZaliczki = Pole(this, "lbNrZaliczki");
    OpiszWartosc(lbNrZaliczki, QStringLiteral("Numer zadatku"));
    gora->addWidget(Label1);
    gora->addWidget(lbNrZaliczki);
    gora->addStretch(1);
    uklad->addLayout(gora);

    // The numbered boxes on the left, status, settlement and history on the right.
    auto* srodek = new QHBoxLayout;
    auto* pola = new QGridLayout;
    int r = 0;
    // Makes one labelled box on the next grid row. The member pointer is passed by reference and
    // set here, and r moves on by itself. The default span of 3 fills columns 1 to 3; a span of 1
    // leaves columns 2 and 3 free.
    const auto pole = [&](QLineEdit*& e, const char* nazwa, const QString& opis, int rozpietosc = 3) {
        e = Kontrolka<QLineEdit>(this, nazwa);
        pola->addWidget(Napis(this, opis, e), r, 0);
        pola->addWidget(e, r, 1, 1, rozpietosc);
        ++r;
    };
    pole(txtDataWplaty, "txtDataWplaty", QStringLiteral("1. Data wpłaty"), 1);
    // Surname and first name share one row, so they are laid by hand and r is raised once for
    // both.
    txtNazwisko = Kontrolka<QLineEdit>(this, "txtNazwisko");
    txtImie = Kontrolka<QLineEdit>(this, "txtImie");
    pola->addWidget(Napis(this, QStringLiteral("2. Nazwisko Imie "), txtNazwisko), r, 0);
    pola->addWidget(txtNazwisko, r, 1);
    pola->addWidget(Napis(this, QStringLiteral("Imie"), txtImie), r, 2, Qt::AlignRight);
    pola->addWidget(txtImie, r, 3);
    ++r;
    pole(txtAdres, "txtAdres", QStringLiteral("3. Adres"));
    pole(txtNazwaTowaru, "txtNazwaTowaru", QStringLiteral("4. Nazwa towaru"));
    pole(txtCenaTowaru, "txtCenaTowaru", QStringLiteral("5. Ustalona cena towaru"), 1);
    pole(txtKwotaZaliczki, "txtKwotaZaliczki", QStringLiteral("6. Kwota zadatku"), 1);
    pole(txtDataDostawy, "txtDataDostawy", QStringLiteral("7. Przybliżona data dostawy"), 1);
    // Laid by hand as well, because Label15 takes columns 2 and 3 of the same row.
    txtDoZaplaty = Kontrolka<QLineEdit>(this, "txtDoZaplaty");
    pola->addWidget(Napis(this, QStringLiteral("8. Do doplaty"), txtDoZaplaty), r, 0);
    pola->addWidget(txtDoZaplaty, r, 1);
    Label15 = Kontrolka<QLabel>(this, "Label15", QString());
    pola->addWidget(Label15, r, 2, 1, 2);
    ++r;
    pole(txtTelefonKl, "txtTelefonKl", QStringLiteral("9.Telefon do klienta"), 1);
    pole(txtUwaga, "txtUwaga", QStringLiteral("10.Uwagi klienta"));
    pole(txtDoDokumentu, "txtDoDokumentu", QStringLiteral("Do dokumentu"));
    pola->setColumnStretch(1, 1);
    pola->setColumnStretch(3, 1);
    // The box pointers have no initial value in the class, so these loops may run only after every
    // box they name has been created.
    for (QLineEdit* e : {txtDataWplaty, txtCenaTowaru, txtKwotaZaliczki, txtDataDostawy, txtDoZaplaty, txtTelefonKl})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000000000000")));
    for (QLineEdit* e : {txtNazwisko, txtAdres, txtNazwaTowaru, txtUwaga, txtDoDokumentu})
        e->setMinimumWidth(Piksele(3600));
    txtImie->setMinimumWidth(Piksele(2200));
    srodek->addLayout(pola, 3);

    auto* prawa = new QVBoxLayout;
    FrameStatus = Kontrolka<QGroupBox>(this, "FrameStatus", QStringLiteral("Status rozliczenia"));
    Option1 = Kontrolka<QRadioButton>(FrameStatus, "Option1", QStringLiteral("Nie rozliczono"));
    Option2 = Kontrolka<QRadioButton>(FrameStatus, "Option2", QStringLiteral("Rozliczenie"));
    auto* us = new QHBoxLayout(FrameStatus);
    us->addWidget(Option1);
    us->addWidget(Option2);
    prawa->addWidget(FrameStatus);
    FrameRozliczenie = Kontrolka<QGroupBox>(this, "FrameRozliczenie", QStringLiteral("Moduł rozliczenia"));
    auto* ur = new QGridLayout(FrameRozliczenie);
    // Addresses of the member pointers are listed, because the boxes do not exist yet and the loop
    // below creates them.
    const std::pair<QLineEdit**, std::pair<const char*, const char*>> rozliczenie[] = {
        {&txtDataRozliczenia, {"txtDataRozliczenia", "11.Data rozliczenia"}},
        {&txtStornoZaliczka, {"txtStornoZaliczka", "12. Storno zaliczka"}},
        {&txtKwotaRozliczenia, {"txtKwotaRozliczenia", "13. Kwota Rozliczenia"}}};
    int w = 0;
    for (const auto& [e, opis] : rozliczenie) {
        *e = Kontrolka<QLineEdit>(FrameRozliczenie, opis.first);
        ur->addWidget(Napis(FrameRozliczenie, QString::fromUtf8(opis.second), *e), w, 0);
        // w is raised only here, after the label has used it, so label and box share a row. The
        // three boxes take rows 0 to 2, and the two buttons then span both columns on rows 3 and
        // 4.
        ur->addWidget(*e, w++, 1);
    }
    cmdDrukujPotwierdzenieRozliczenia =
        Kontrolka<QPushButton>(FrameRozliczenie, "cmdDrukujPotwierdzenieRozliczenia", QStringLiteral("Drukuj potwierdzenie rozliczenia"));
    cmdStornoDoUtargu = Kontrolka<QPushButton>(FrameRozliczenie, "cmdStornoDoUtargu", QStringLiteral("Wpis storno do Utargu"));
    ur->addWidget(cmdDrukujPotwierdzenieRozliczenia, w++, 0, 1, 2);
    ur->addWidget(cmdStornoDoUtargu, w, 0, 1, 2);
    prawa->addWidget(FrameRozliczenie);
    FrameHistoria = Kontrolka<QGroupBox>(this, "FrameHistoria", QStringLiteral("Historia zadatku"));
    LstHistoria = Kontrolka<QListWidget>(FrameHistoria, "LstHistoria");
    LstHistoria->setAccessibleName(FrameHistoria->title());
    // Sized from a typical history line plus 24 pixels for the frame and a scroll bar, with room
    // for about five lines below.
    LstHistoria->setMinimumWidth(LstHistoria->fontMetrics().horizontalAdvance(QStringLiteral("3.Zadatek rozliczony  00-00-00000")) + 24);
    LstHistoria->setMinimumHeight(LstHistoria->fontMetrics().height() * 5);
    (new QVBoxLayout(FrameHistoria))->addWidget(LstHistoria);
    prawa->addWidget(FrameHistoria);
    lbZapisano = Pole(this, "lbZapisano");
    OpiszWartosc(lbZapisano, QStringLiteral("Status zadatku"));
    prawa->addWidget(lbZapisano);
    prawa->addStretch(1);
    srodek->addLayout(prawa, 2);
    uklad->addLayout(srodek);

    auto* Label16 = Kontrolka<QLabel>(this, "Label16", kUwaga);
    Label16->setWordWrap(true);
    uklad->addWidget(Label16);

    cmdZapiszZaliczke = Kontrolka<QPushButton>(this, "cmdZapiszZaliczke", QStringLiteral("&Zapisz zadatek"));
    cmdDrukuj = Kontrolka<QPushButton>(this, "cmdDrukuj", QStringLiteral("&Drukuj potwierdzenie wpłaty zadatku"));
    cmdDrukujZwrotzadatku = Kontrolka<QPushButton>(this, "cmdDrukujZwrotzadatku", QStringLiteral("Drukuj zwrot zadatku"));
    cmdDoUtargu = Kontrolka<QPushButton>(this, "cmdDoUtargu", QStringLiteral("Wpis zadatku  do &Utargu"));
    CmdZwrotZadatku = Kontrolka<QPushButton>(this, "CmdZwrotZadatku", QStringLiteral("Zwrot Zadatku"));
    cmdWyjscie = Kontrolka<QPushButton>(this, "cmdWyjscie", QStringLiteral("&Wyjście"));
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {cmdZapiszZaliczke, cmdDrukuj, cmdDrukujZwrotzadatku, cmdDoUtargu, CmdZwrotZadatku}) przyciski->addWidget(b);
    przyciski->addStretch(1);
    przyciski->addWidget(cmdWyjscie);
    uklad->addLayout(przyciski);

    // The calendar of the delivery date, over the window; Enter or a picked day moves on to the phone.
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    // The calendar belongs to no layout, so it can lie over the form. It starts hidden, and the
    // helper below ties it to the delivery date box.
    MonthView1->hide();
    new KalendarzPola(txtDataDostawy, MonthView1, txtTelefonKl);
    // Enter moves on from box to box; a key in the deposit shows the amount to pay from the text before it.
    const std::pair<QLineEdit*, QLineEdit*> kolejne[] = {{txtDataWplaty, txtNazwisko},
                                                        {txtNazwisko, txtAdres},
                                                        {txtAdres, txtNazwaTowaru},
                                                        {txtNazwaTowaru, txtCenaTowaru},
                                                        {txtCenaTowaru, txtKwotaZaliczki}};
    // Each pair sends Enter from its first box to its second. The first name box is in no pair, so
    // Enter in the surname goes straight to the address.
    for (const auto& [skad, dokad] : kolejne)
        NaKlawisz(skad, [dalej = dokad](QKeyEvent* k) {
            if (!KlawiszEnter(k)) return false;
            dalej->setFocus();
            return true;
        });
    // The handler runs before the key reaches the box, so zbierz() still reads the old text. It
    // returns false so that the key is typed as usual.
    NaKlawisz(txtKwotaZaliczki, [this](QKeyEvent*) {
        zbierz();
        txtDoZaplaty->setText(DoZaplatyPrzyKlawiszu(o_));
        return false;
    });
    // The second calculation, on the text as it stands after the edit. textEdited is emitted for
    // the user's changes and not for setText(), so pokaz() does not set it off. A key that changes
    // no text, such as an arrow, leaves the result of the handler above.
    connect(txtKwotaZaliczki, &QLineEdit::textEdited, this, [this] {
        zbierz();
        txtDoZaplaty->setText(DoZaplatyPoZmianie(o_));
    });
    // clicked is not emitted by setChecked(), so pokaz() can set the radio button without running
    // the settlement choice again.
    connect(Option2, &QRadioButton::clicked, this, &frmZaliczka::Option2_Click);
    PolaczPrzyciski(this, {{cmdZapiszZaliczke, &frmZaliczka::cmdZapiszZaliczke_Click},
                           {cmdDrukuj, &frmZaliczka::cmdDrukuj_Click},
                           {cmdDrukujPotwierdzenieRozliczenia, &frmZaliczka::cmdDrukujPotwierdzenieRozliczenia_Click},
                           {cmdDrukujZwrotzadatku, &frmZaliczka::cmdDrukujZwrotzadatku_Click},
                           {cmdDoUtargu, &frmZaliczka::cmdDoUtargu_Click},
                           {cmdStornoDoUtargu, &frmZaliczka::cmdStornoDoUtargu_Click},
                           {CmdZwrotZadatku, &frmZaliczka::CmdZwrotZadatku_Click}});
    connect(cmdWyjscie, &QPushButton::clicked, this, &QWidget::close);
    // Comes last because it writes into every box, label and button built above.
    Form_Load();
}

void frmZaliczka::Form_Load() {
    o_ = OtworzZaliczke(stan_);
    // An invalid date leaves the calendar on the day it already shows.
    if (const QDate d = DataKalendarzaZaliczki(stan_); d.isValid()) MonthView1->setSelectedDate(d);
    pokaz();
}


// Copies the 15 boxes and the status choice into o_. Labels, history and visibility flags are not
// read back, since they flow only from o_ to the form. A new box has to be added both here and to
// the list in pokaz(); if it were missing here, the user's text would never reach the deposit
// functions.
void frmZaliczka::zbierz() {
    const std::pair<QLineEdit*, QString*> pola[] = {
        {txtDataWplaty, &o_.txtDataWplaty},       {txtNazwisko, &o_.txtNazwisko},
        {txtImie, &o_.txtImie},                   {txtAdres, &o_.txtAdres},
        {txtNazwaTowaru, &o_.txtNazwaTowaru},     {txtCenaTowaru, &o_.txtCenaTowaru},
        {txtKwotaZaliczki, &o_.txtKwotaZaliczki}, {txtDataDostawy, &o_.txtDataDostawy},
        {txtDoZaplaty, &o_.txtDoZaplaty},         {txtTelefonKl, &o_.txtTelefonKl},
        {txtUwaga, &o_.txtUwaga},                 {txtDoDokumentu, &o_.txtDoDokumentu},
        {txtDataRozliczenia, &o_.txtDataRozliczenia}, {txtStornoZaliczka, &o_.txtStornoZaliczka},
        {txtKwotaRozliczenia, &o_.txtKwotaRozliczenia}};
    for (const auto& [e, t] : pola) *t = e->text();
    // One flag is enough for two radio buttons: false means Option1.
    o_.Option2 = Option2->isChecked();
}

// The reverse of zbierz(): everything the form shows is set from o_. Text typed since the last
// zbierz() would be overwritten, which is why the handlers collect first.
void frmZaliczka::pokaz() {
    const std::pair<QLineEdit*, const QString*> pola[] = {
        {txtDataWplaty, &o_.txtDataWplaty},       {txtNazwisko, &o_.txtNazwisko},
        {txtImie, &o_.txtImie},                   {txtAdres, &o_.txtAdres},
        {txtNazwaTowaru, &o_.txtNazwaTowaru},     {txtCenaTowaru, &o_.txtCenaTowaru},
        {txtKwotaZaliczki, &o_.txtKwotaZaliczki}, {txtDataDostawy, &o_.txtDataDostawy},
        {txtDoZaplaty, &o_.txtDoZaplaty},         {txtTelefonKl, &o_.txtTelefonKl},
        {txtUwaga, &o_.txtUwaga},                 {txtDoDokumentu, &o_.txtDoDokumentu},
        {txtDataRozliczenia, &o_.txtDataRozliczenia}, {txtStornoZaliczka, &o_.txtStornoZaliczka},
        {txtKwotaRozliczenia, &o_.txtKwotaRozliczenia}};
    for (const auto& [e, t] : pola) {
        // setText() moves the cursor to the end and clears the undo history, so a box whose text
        // is unchanged is left alone.
        if (e->text() == *t) continue;
        // The delivery date's calendar stays as it is: only the user's typing hides it.
        const QSignalBlocker b(e);
        e->setText(*t);
    }
    lbNrZaliczki->setText(o_.lbNrZaliczki);
    lbZapisano->setText(o_.lbZapisano);
    Label15->setText(o_.Label15);
    (o_.Option2 ? Option2 : Option1)->setChecked(true);
    // The history is rebuilt from scratch; without the clear each call would append the same lines
    // again.
    LstHistoria->clear();
    LstHistoria->addItems(o_.LstHistoria);
    // Hiding the frame hides its three boxes and both its buttons, so cmdStornoDoUtargu is seen
    // only when this flag and its own flag below are both set.
    FrameRozliczenie->setVisible(o_.FrameRozliczenie);
    Option1->setVisible(o_.Option1Widoczny);
    lbZapisano->setVisible(o_.lbZapisanoWidoczny);
    const std::pair<QPushButton*, bool> przyciski[] = {{cmdZapiszZaliczke, o_.cmdZapiszZaliczke},
                                                       {cmdDoUtargu, o_.cmdDoUtargu},
                                                       {cmdStornoDoUtargu, o_.cmdStornoDoUtargu},
                                                       {CmdZwrotZadatku, o_.CmdZwrotZadatku}};
    // Only these four buttons depend on the state of the deposit; the print and exit buttons in
    // the bottom row stay visible.
    for (const auto& [b, widoczny] : przyciski) b->setVisible(widoczny);
}

// The form is redrawn whatever the save did, because this handler does not look at a result; it
// shows what o_ holds afterwards.
void frmZaliczka::cmdZapiszZaliczke_Click() {
    zbierz();
    ZapiszZaliczke(stan_, uslugi_.dialogs, o_);
    pokaz();
}

// Prints what the boxes hold at this moment, whether or not it has been saved. The three print
// handlers differ only in the kind of confirmation they ask for.
void frmZaliczka::cmdDrukuj_Click() {
    zbierz();
    DrukujPotwierdzenieZadatku(stan_, uslugi_, o_, PotwierdzenieZadatku::Wplata);
}

void frmZaliczka::cmdDrukujPotwierdzenieRozliczenia_Click() {
    zbierz();
    DrukujPotwierdzenieZadatku(stan_, uslugi_, o_, PotwierdzenieZadatku::Rozliczenie);
}

void frmZaliczka::cmdDrukujZwrotzadatku_Click() {
    zbierz();
    DrukujPotwierdzenieZadatku(stan_, uslugi_, o_, PotwierdzenieZadatku::Zwrot);
}

void frmZaliczka::cmdDoUtargu_Click() {
    zbierz();
    WpiszZadatekDoUtargu(stan_, uslugi_.dialogs, o_);
    pokaz();
}

// Works like cmdDoUtargu_Click() but enters the reversal, using the settlement boxes that zbierz()
// has just read.
void frmZaliczka::cmdStornoDoUtargu_Click() {
    zbierz();
    WpiszStornoZadatku(stan_, uslugi_.dialogs, o_);
    pokaz();
}

void frmZaliczka::CmdZwrotZadatku_Click() {
    zbierz();
    ZwrocZadatek(stan_, uslugi_.dialogs, o_);
    pokaz();
}

// The radio button is already checked when clicked arrives, so zbierz() stores Option2 as true
// before the settlement is prepared. pokaz() then shows whatever that choice filled in or made
// visible.
void frmZaliczka::Option2_Click() {
    zbierz();
    WybierzRozliczenie(o_, stan_);
    pokaz();
}
