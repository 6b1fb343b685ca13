/*
 * Lets the user pick a from-date, has ZbudujPaczkeDanych build the data package from it, and
 * passes the user on to the FTP window. The constructor lays out the controls and proposes a date
 * taken from the working date. CmdSprzadzPaczke_Click hands the texts of the boxes to the build
 * unparsed and shows the labels that come back. Progress travels through one atomic number,
 * written by the build's callback and read by the window's.
 */
#include "ui/exchange/frm_paczka.h"

#include "core/common/app_state.h"
#include "core/exchange/paczka_danych.h"
#include "ui/common/praca_w_tle.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>

namespace {
// The box is made two digits wider than it accepts, plus 12 pixels: for znaki = 2 that is the
// width of "0000" and 12 more. The length is the one limit set here, so letters or an empty text
// can reach the build.
QLineEdit* PoleDaty(QWidget* rodzic, const QString& nazwa, const QString& opis, int znaki) {
    auto* p = new QLineEdit(rodzic);
    p->setObjectName(nazwa);
    p->setAccessibleName(opis);
    p->setMaxLength(znaki);
    p->setFixedWidth(p->fontMetrics().horizontalAdvance(QString(znaki + 2, u'0')) + 12);
    return p;
}
}  // namespace

frmPaczka::frmPaczka(AppState& stan, Uslugi& uslugi, std::function<void()> otworzFtp, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), otworzFtp_(std::move(otworzFtp)) {
    setObjectName(QStringLiteral("frmPaczka"));
    setWindowTitle(QStringLiteral("Sporzadzenie paczki do przesyłu") + u' ' + stan.firma.SkrotFirmy);
    auto* uklad = new QVBoxLayout(this);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setText(QStringLiteral("1.Przygotuj dane do wysyłki.\r 2.Kliknij na Wyslij lub pobierz z FTP - wyślij/pobierz paczke na serwer/lokalny \r") +
                    QString(55, u' '));
    Label1->setMinimumWidth(620);
    uklad->addWidget(Label1);

    Frame1 = new QGroupBox(QStringLiteral("Od  dd     mm     RRRR"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* daty = new QHBoxLayout(Frame1);
    txtOdDD = PoleDaty(Frame1, QStringLiteral("txtOdDD"), QStringLiteral("Od dnia"), 2);
    txtOdMM = PoleDaty(Frame1, QStringLiteral("txtOdMM"), QStringLiteral("Od miesiąca"), 2);
    txtOdRRRR = PoleDaty(Frame1, QStringLiteral("txtOdRRRR"), QStringLiteral("Od roku"), 4);
    daty->addWidget(txtOdDD);
    daty->addWidget(txtOdMM);
    daty->addWidget(txtOdRRRR);
    daty->addStretch();
    uklad->addWidget(Frame1);

    auto* przyciski = new QHBoxLayout;
    CmdSprzadzPaczke = new QPushButton(QStringLiteral("&Przygotuj dane od ustalonej daty"), this);
    CmdSprzadzPaczke->setObjectName(QStringLiteral("CmdSprzadzPaczke"));
    CmdDowysylki = new QPushButton(QStringLiteral("&Wyślij lub pobierz  z FTP"), this);
    CmdDowysylki->setObjectName(QStringLiteral("CmdDowysylki"));
    // std::function turns into bool only explicitly, hence the cast; an empty one gives false.
    CmdDowysylki->setEnabled(static_cast<bool>(otworzFtp_));
    cmdKoniec = new QPushButton(QStringLiteral("&Wyjscie"), this);
    cmdKoniec->setObjectName(QStringLiteral("cmdKoniec"));
    przyciski->addWidget(CmdSprzadzPaczke);
    przyciski->addWidget(CmdDowysylki);
    przyciski->addWidget(cmdKoniec);
    uklad->addLayout(przyciski);

    Label2 = new QLabel(QStringLiteral("Postęp wykonania paczki do Internetu"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    uklad->addWidget(Label2);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setAccessibleName(QStringLiteral("Postęp"));
    // The minimum stays at Qt's default of 0, so a reported 3 shows as 30%.
    ProgressBar1->setMaximum(10);
    ProgressBar1->hide();
    uklad->addWidget(ProgressBar1);

    // The from-date proposed: the first day of the working month.
    txtOdDD->setText(QStringLiteral("01"));
    // DataListy is read by position: the month is the two characters from index 3 and the year the
    // last four, which fits text laid out as dd-mm-rrrr.
    txtOdMM->setText(stan.data.DataListy.mid(3, 2));
    txtOdRRRR->setText(stan.data.DataListy.right(4));

    connect(CmdSprzadzPaczke, &QPushButton::clicked, this, &frmPaczka::CmdSprzadzPaczke_Click);
    connect(CmdDowysylki, &QPushButton::clicked, this, &frmPaczka::CmdDowysylki_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &QWidget::close);
}

void frmPaczka::CmdSprzadzPaczke_Click() {
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // The build tells the bar's value from its own thread; the window thread shows it as it paints.
    std::atomic<int> wartosc{0};
    // Both callbacks refer to the local wartosc, so the build must be done with them when it
    // returns. Relaxed order is enough because the number stands alone and announces no other
    // data.
    const WynikBudowyPaczki w = ZbudujPaczkeDanych(
        stan_, uslugi_, txtOdDD->text(), txtOdMM->text(), txtOdRRRR->text(), Label1->text(),
        PracaWTleOkna([this, &wartosc] { ProgressBar1->setValue(wartosc.load(std::memory_order_relaxed)); }),
        [&wartosc](int v) { wartosc.store(v, std::memory_order_relaxed); });
    ProgressBar1->setValue(w.spakowano ? 10 : 0);
    ProgressBar1->hide();
    // Label1 is input as well as output: its text goes into the build, so the next press passes on
    // what this one returned. An empty label2 leaves the caption as it was.
    Label1->setText(w.label1);
    if (!w.label2.isEmpty()) Label2->setText(w.label2);
}

void frmPaczka::CmdDowysylki_Click() {
    // Calling an empty std::function would throw; the method is public, so the disabled button
    // alone does not rule that out.
    if (otworzFtp_) otworzFtp_();
    close();
}
