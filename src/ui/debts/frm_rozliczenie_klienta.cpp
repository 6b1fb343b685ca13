/*
 * Builds the settlement window around one computed result and shows it. The constructor makes the
 * widgets, wires the signals and ends with Form_Load, which reads the interest rate, computes the
 * settlement into r_ and fills the grid, the totals and the heading from it. After that the letter
 * on the screen and the printout both draw on r_, so they rest on the same figures while the
 * window lives. Clicking an option keeps the chosen letter in pismo_, which the print button
 * passes on.
 */
#include "ui/debts/frm_rozliczenie_klienta.h"

#include "core/common/app_state.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/debts/model_dlugow.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
QLabel* Suma(QWidget* rodzic, const char* nazwa) {
    auto* l = Kontrolka<QLabel>(rodzic, nazwa);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // Eleven digits in the label's own font are a minimum only, so a longer total still widens the
    // label.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00000000000")));
    return l;
}
}  // namespace

frmRozliczenieKlienta::frmRozliczenieKlienta(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), model_(new ModelDlugow(NaglowkiRozliczenia(), this)) {
    setWindowTitle(QStringLiteral("Rozliczenie klienta"));
    auto* uklad = new QVBoxLayout(this);
    Label1 = Kontrolka<QLabel>(this, "Label1", QStringLiteral("          Rozliczenie Klienta"));
    QFont tytul = Label1->font();
    tytul.setBold(true);
    Label1->setFont(tytul);
    uklad->addWidget(Label1);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid1, 10));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Długi klienta"));
    SzerokosciKolumn(MSFlexGrid1, SzerokoscKolumnyRozliczenia);
    uklad->addWidget(MSFlexGrid1, 1);

    LBRazemDlug = Suma(this, "LBRazemDlug");
    lbPrzeterminowane = Suma(this, "lbPrzeterminowane");
    lbRazemOdsetki = Suma(this, "lbRazemOdsetki");
    auto* sumy = new QHBoxLayout;
    // The label pointers are copied into this table, so the three Suma calls have to come before
    // it.
    const std::pair<const char*, QLabel*> opisy[] = {
        {"Razem zadłużenie", LBRazemDlug}, {"w tym przeterminowane", lbPrzeterminowane}, {"Razem odsetki ust", lbRazemOdsetki}};
    // The captions take the names Label3, Label4 and Label5 from this counter; Label1, Label2,
    // Label6 and Label7 are named by hand.
    int n = 3;
    for (const auto& [opis, l] : opisy) {
        sumy->addWidget(Kontrolka<QLabel>(this, QStringLiteral("Label%1").arg(n++).toUtf8().constData(), QString::fromUtf8(opis)));
        sumy->addWidget(l);
    }
    sumy->addStretch(1);
    uklad->addLayout(sumy);

    auto* Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Wydruki dokumentów odsetkowych"));
    // The three options share Frame1 as their parent, so Qt lets only one be checked. None is
    // checked at the start, which agrees with pismo_ being Brak.
    Option1 = Kontrolka<QRadioButton>(Frame1, "Option1", QStringLiteral("&Powiadomienie"));
    Option2 = Kontrolka<QRadioButton>(Frame1, "Option2", QStringLiteral("&Nota odsetkowa"));
    Option3 = Kontrolka<QRadioButton>(Frame1, "Option3", QStringLiteral("&Wezwanie"));
    cmdDrukuj = Kontrolka<QPushButton>(Frame1, "cmdDrukuj", QStringLiteral("&Drukuj"));
    auto* uf = new QHBoxLayout(Frame1);
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2, Option3, cmdDrukuj}) uf->addWidget(w);
    auto* Label6 = Kontrolka<QLabel>(this, "Label6", QStringLiteral("Rezygnacja z odsetek w przypadku wpłaty zadłużenia"));
    auto* Label7 = Kontrolka<QLabel>(this, "Label7", QStringLiteral("do dnia"));
    txtDataWplaty = Kontrolka<QLineEdit>(this, "txtDataWpłaty");
    Podpisz(Label7, txtDataWplaty);
    txtDataWplaty->setMaximumWidth(txtDataWplaty->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000000")));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    auto* dol = new QHBoxLayout;
    dol->addWidget(Frame1);
    dol->addWidget(Label6);
    dol->addWidget(Label7);
    dol->addWidget(txtDataWplaty);
    dol->addStretch(1);
    dol->addWidget(cmdKoniec);
    uklad->addLayout(dol);
    Label2 = Kontrolka<QLabel>(this, "Label2", QStringLiteral(" "));
    Label2->setWordWrap(true);
    setMinimumWidth(Piksele(17000));
    Label2->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    uklad->addWidget(Label2);
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView1->hide();
    new KalendarzPola(txtDataWplaty, MonthView1, cmdDrukuj);

    // The clicked signal comes only from the user and only from the button pressed; toggled would
    // also fire for the option that loses its mark.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option_Click(PismoRozliczenia::Powiadomienie); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option_Click(PismoRozliczenia::Nota); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option_Click(PismoRozliczenia::Wezwanie); });
    PolaczPrzyciski(this, {{cmdDrukuj, &frmRozliczenieKlienta::cmdDrukuj_Click}});
    connect(cmdKoniec, &QPushButton::clicked, this, &QWidget::close);
    // Comes last, because it writes into the model and the labels made above.
    Form_Load();
}

void frmRozliczenieKlienta::Form_Load() {
    const StopaOdsetek stopa = WczytajStopeOdsetek();
    // A failed reading of the rate is reported but does not stop the window: the same stopa goes
    // on into the calculation.
    if (!stopa.blad.isEmpty()) uslugi_.dialogs.Komunikat(stopa.blad, Przyciski::OK, Ikona::Wykrzyknik, {});
    // r_ has to be filled before the model is set, since both callbacks below read it. The model
    // calls them during ustaw and keeps the results, not the callbacks.
    r_ = RozliczKlienta(stan_, uslugi_.dialogs, stopa);
    model_->ustaw(
        static_cast<int>(r_.wiersze.size()), [this](int w, int k) { return r_.wiersze[static_cast<std::size_t>(w)].komorka(k); },
        [this](int w) { return r_.wiersze[static_cast<std::size_t>(w)].przeterminowany(); });
    LBRazemDlug->setText(r_.LBRazemDlug());
    lbPrzeterminowane->setText(r_.lbPrzeterminowane());
    lbRazemOdsetki->setText(r_.lbRazemOdsetki());
    Label1->setText(r_.Label1());
}

void frmRozliczenieKlienta::Option_Click(PismoRozliczenia pismo) {
    // Kept for cmdDrukuj_Click, which does not look at the option buttons itself.
    pismo_ = pismo;
    Label2->setText(TekstPismaNaEkranie(r_, stan_, pismo));
    // The letter's text whole: the window grows to hold it.
    Label2->setMinimumHeight(Label2->heightForWidth(Label2->width()));
    // Runs after the new minimum height is set, so that the window's size takes it into account.
    adjustSize();
}

void frmRozliczenieKlienta::cmdDrukuj_Click() {
    // With no option clicked yet pismo_ is still Brak and goes on as such. The date is handed over
    // as typed, with no check here.
    DrukujPismoRozliczenia(stan_, uslugi_, r_, pismo_, txtDataWplaty->text());
}
