/*
 * Edits the wording of an expiry notice and hands it over for saving, printing or mailing. The
 * texts are loaded once, when the window is built, and from then on the boxes hold the only copy:
 * each action collects them anew through boksy. The details of the event come from the schedule
 * window through a function passed to the constructor, called again whenever they are needed, so
 * printing and mailing use what that window holds at that moment.
 */
#include "ui/office/frm_zawiadomienia.h"

#include "core/common/app_state.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"
#include "ui/common/kontrolki.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmZawiadomienia::frmZawiadomienia(AppState& stan, Uslugi& uslugi, std::function<BoksyTerminarza()> terminarz,
                                   QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), terminarz_(std::move(terminarz)) {
    setObjectName(QStringLiteral("frmZawiadomienia"));
    setWindowTitle(QStringLiteral("Zawiadomienie"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* glowny = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // The phrases on the left, the values they introduce on the right.
    for (int i = 0; i < WzorZawiadomienia::kLiczbaPozycji; ++i) {
        // Box names count from 1 and the array from 0. Even i is a phrase and odd i its value: i =
        // 6 and 7 make txt7 and txt8, side by side in row 3, where Label1 is added after them.
        const QByteArray nazwa = "txt" + QByteArray::number(i + 1);
        QLineEdit* p = Kontrolka<QLineEdit>(this, nazwa.constData());
        p->setAccessibleName(i % 2 == 0 ? QStringLiteral("Tekst %1").arg(i + 1) : QStringLiteral("Wartość %1").arg(i + 1));
        p->setMinimumWidth(Piksele(i % 2 == 0 ? 7000 : 3500));
        txt_[static_cast<std::size_t>(i)] = p;
        g->addWidget(p, i / 2, i % 2 == 0 ? 0 : 1);
    }
    Label1 = Kontrolka<QLabel>(this, "Label1", QStringLiteral("dni."));
    g->addWidget(Label1, 3, 2);
    glowny->addLayout(g);
    auto* przyciski = new QHBoxLayout;
    cmdZapisz = Kontrolka<QPushButton>(this, "cmdZapisz", QStringLiteral("&Zapisz"));
    cmdDrukuj = Kontrolka<QPushButton>(this, "cmdDrukuj", QStringLiteral("&Drukuj"));
    cmdWyslijMail = Kontrolka<QPushButton>(this, "cmdWyslijMail", QStringLiteral("&Wyslij maila "));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdZapisz, cmdDrukuj, cmdWyslijMail}) przyciski->addWidget(b);
    przyciski->addStretch(1);
    przyciski->addWidget(cmdKoniec);
    glowny->addLayout(przyciski);
    PolaczPrzyciski(this, {{cmdZapisz, &frmZawiadomienia::cmdZapisz_Click},
                           {cmdDrukuj, &frmZawiadomienia::cmdDrukuj_Click},
                           {cmdWyslijMail, &frmZawiadomienia::cmdWyslijMail_Click},
                           {cmdKoniec, &frmZawiadomienia::cmdKoniec_Click}});
    // Comes last because it writes into the boxes through txt_, which is filled in the loop above.
    Form_Load();
}

// Calling an empty std::function throws, so a window built without a source works with default
// boxes instead.
BoksyTerminarza frmZawiadomienia::terminarz() const { return terminarz_ ? terminarz_() : BoksyTerminarza(); }

WzorZawiadomienia frmZawiadomienia::boksy() const {
    WzorZawiadomienia w;
    for (std::size_t i = 0; i < txt_.size(); ++i) w.teksty[i] = txt_[i]->text();
    return w;
}

void frmZawiadomienia::Form_Load() {
    const auto o = OtworzZawiadomienie(stan_, uslugi_.dialogs, KatalogFirmy(stan_), terminarz());
    // With no result the boxes stay empty and the title keeps the text set in the constructor.
    if (!o) return;
    for (std::size_t i = 0; i < txt_.size(); ++i) txt_[i]->setText(o->wzor.teksty[i]);
    setWindowTitle(o->tytul);
}

void frmZawiadomienia::cmdZapisz_Click() { ZapiszZawiadomienie(boksy(), uslugi_.dialogs, KatalogFirmy(stan_)); }

void frmZawiadomienia::cmdDrukuj_Click() { DrukujZawiadomienie(boksy(), terminarz(), stan_, uslugi_); }

void frmZawiadomienia::cmdWyslijMail_Click() {
    WyslijZawiadomienie(boksy(), terminarz(), uslugi_.dialogs, uslugi_.launcher);
}

void frmZawiadomienia::cmdKoniec_Click() { close(); }
