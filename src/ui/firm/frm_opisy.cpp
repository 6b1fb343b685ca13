/*
 * Shows a one-line editor for the text printed at the foot of sales invoices: the constructor
 * builds the controls and loads the stored text, one button hands the edited text over for saving
 * and the other closes the window.
 */
#include "ui/firm/frm_opisy.h"

#include "core/firm/podatki.h"
#include "ui/common/kontrolki.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FrmOpisy::FrmOpisy(AppState& stan, Uslugi& uslugi, QWidget* rodzic) : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("FrmOpisy"));
    setWindowTitle(QStringLiteral("Opisy do faktury sprzedaży"));
    auto* uklad = new QVBoxLayout(this);
    txtReklama = Kontrolka<QLineEdit>(this, "txtReklama");
    uklad->addWidget(Napis(this, QStringLiteral("Tekst opisu  - reklamy na dole faktury sprzedazy"), txtReklama));
    txtReklama->setMinimumWidth(600);
    uklad->addWidget(txtReklama);
    auto* przyciski = new QHBoxLayout;
    CmdZapiszZmiany = Kontrolka<QPushButton>(this, "CmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"));
    Command1 = Kontrolka<QPushButton>(this, "Command1", QStringLiteral("&Wyjście"));
    przyciski->addWidget(CmdZapiszZmiany);
    przyciski->addWidget(Command1);
    uklad->addLayout(przyciski);
    connect(CmdZapiszZmiany, &QPushButton::clicked, this, &FrmOpisy::CmdZapiszZmiany_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmOpisy::Command1_Click);
    // Loaded once per window object, so closing and showing the same object again does not reread
    // the text.
    txtReklama->setText(OtworzOpisy(stan_, uslugi_.dialogs));
}

// The window stays open after saving, and the text is passed exactly as typed, even when empty.
void FrmOpisy::CmdZapiszZmiany_Click() { ZapiszOpisy(stan_, txtReklama->text(), uslugi_.dialogs); }

void FrmOpisy::Command1_Click() { close(); }
