/*
 * Lets the user edit a starting number and twelve monthly entry counts, and shows the running
 * numbers that go with them. The values pass through n_, which the shared numbering functions work
 * on at load and at save, while the widgets only carry their texts. The constructor builds the
 * controls and then loads them; a save copies the edit boxes into n_ first, and pokaz puts the
 * resulting labels on the screen.
 */
#include "ui/books/frm_numeracja_k.h"

#include "core/common/app_state.h"
#include "ui/common/kontrolki.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char* const kMiesiace[12] = {"1. Styczeń",  "2. Luty",      "3. Marzec",       "4. Kwiecień",
                                   "5. Maj",      "6. Czerwiec",  "7. Lipiec",       "8. Sierpień",
                                   "9. Wrzesień", "10. Pażdziernik", "11. Listopad", "12.Grudzień"};
}

frmNumeracjaK::frmNumeracjaK(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmNumeracjaK"));
    setWindowTitle(QStringLiteral("Numeracja pozycji księgi"));
    auto* uklad = new QVBoxLayout(this);
    auto* siatka = new QGridLayout;
    auto* lbStart = Kontrolka<QLabel>(this, "Label1", QStringLiteral("Numer startowy księgi"));
    txtNrStartowy = Kontrolka<QLineEdit>(this, "txtNrStartowy");
    Podpisz(lbStart, txtNrStartowy);
    siatka->addWidget(lbStart, 0, 0);
    siatka->addWidget(txtNrStartowy, 0, 1, 1, 2);
    siatka->addWidget(Kontrolka<QLabel>(this, "Label2", QStringLiteral("Ilość poz.    Narastajaco")), 1, 1, 1, 2);
    for (int i = 0; i < 12; ++i) {
        // The index in the object names counts from 0, the captions from 1 and the grid rows from
        // 2: i = 0 is January in row 2, and i = 11 is December in row 13, which leaves row 14 for
        // the closing number.
        const QByteArray numer = "(" + QByteArray::number(i) + ")";
        auto* lbMiesiac = Kontrolka<QLabel>(this, ("lbMiesiac" + numer).constData(), QString::fromUtf8(kMiesiace[i]));
        auto* txt = Kontrolka<QLineEdit>(this, ("txtIloscPozycjiMiesiąca" + numer).constData());
        auto* lb = Kontrolka<QLabel>(this, ("lbPozNarastajaco" + numer).constData());
        Podpisz(lbMiesiac, txt);
        lb->setMinimumWidth(Piksele(900));
        siatka->addWidget(lbMiesiac, i + 2, 0);
        siatka->addWidget(txt, i + 2, 1);
        siatka->addWidget(lb, i + 2, 2);
        txtIloscPozycjiMiesiaca[static_cast<std::size_t>(i)] = txt;
        lbPozNarastajaco[static_cast<std::size_t>(i)] = lb;
    }
    siatka->addWidget(Kontrolka<QLabel>(this, "Label3", QStringLiteral("Nr końcowy w księdze")), 14, 0);
    lbNrKoncowy = Kontrolka<QLabel>(this, "lbNrKoncowy");
    siatka->addWidget(lbNrKoncowy, 14, 2);
    uklad->addLayout(siatka);
    auto* dol = new QHBoxLayout;
    CmdZapiszZmiany = Kontrolka<QPushButton>(this, "CmdZapiszZmiany", QStringLiteral("&Zapisz Zmiany"));
    CmdKoniec = Kontrolka<QPushButton>(this, "CmdKoniec", QStringLiteral("&Koniec"));
    dol->addWidget(CmdZapiszZmiany);
    dol->addWidget(CmdKoniec);
    uklad->addLayout(dol);
    connect(CmdZapiszZmiany, &QPushButton::clicked, this, &frmNumeracjaK::CmdZapiszZmiany_Click);
    connect(CmdKoniec, &QPushButton::clicked, this, &frmNumeracjaK::CmdKoniec_Click);
    // Loading writes into the controls and both arrays, so it must come after all of them are
    // created.
    Form_Load();
}

void frmNumeracjaK::Form_Load() {
    WczytajNumeracjeKsiegi(n_, stan_, uslugi_.dialogs);
    txtNrStartowy->setText(n_.txtNrStartowy);
    for (std::size_t i = 0; i < 12; ++i) txtIloscPozycjiMiesiaca[i]->setText(n_.txtIloscPozycjiMiesiaca[i]);
    pokaz();
}

// Writes the labels only, so the texts typed into the boxes stay untouched after a save.
void frmNumeracjaK::pokaz() {
    for (std::size_t i = 0; i < 12; ++i) lbPozNarastajaco[i]->setText(n_.lbPozNarastajaco[i]);
    lbNrKoncowy->setText(n_.lbNrKoncowy);
}

void frmNumeracjaK::CmdZapiszZmiany_Click() {
    n_.txtNrStartowy = txtNrStartowy->text();
    for (std::size_t i = 0; i < 12; ++i) n_.txtIloscPozycjiMiesiaca[i] = txtIloscPozycjiMiesiaca[i]->text();
    // The leading :: picks the free function; without it the name would resolve to this member. On
    // false the labels keep their former numbers, although the typed texts have already been
    // copied into n_.
    if (::CmdZapiszZmiany_Click(n_, stan_, uslugi_.dialogs)) pokaz();
}

void frmNumeracjaK::CmdKoniec_Click() { close(); }
