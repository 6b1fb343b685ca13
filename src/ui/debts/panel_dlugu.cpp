/*
 * Moves the debt panel between its boxes and a PanelDlugu, lays the boxes out and gives them their
 * keys. A window first makes the boxes with UkladPolPanelu and UkladSplat, which store the
 * pointers in PolaPaneluDlugu, and only then creates KlawiszePaneluDlugu, which copies those
 * pointers. After that panel() and ustaw() carry the texts out and in. The postal lookup listens
 * to every change of the code box, so ustaw has to silence that box while it fills the panel.
 */
#include "ui/debts/panel_dlugu.h"

#include "core/common/app_state.h"
#include "core/common/kody_pocztowe.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"

#include <algorithm>

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
// These two helpers carry the rule for a box the window lacks: it reads as empty, and writing to
// it does nothing.
QString Tekst(const QLineEdit* e) { return e ? e->text() : QString(); }
void Ustaw(QLineEdit* e, const QString& t) {
    if (e) e->setText(t);
}
}  // namespace

PanelDlugu PolaPaneluDlugu::panel() const {
    PanelDlugu p;
    p.txtNazwisko = Tekst(txtNazwisko);
    p.txtImie = Tekst(txtImie);
    p.txtMiejscowosc = Tekst(txtMiejscowosc);
    p.txtUlica = Tekst(txtUlica);
    p.txtTelefon = Tekst(txtTelefon);
    p.txtNrDomu = Tekst(txtNrDomu);
    p.txtFaktura = Tekst(txtFaktura);
    p.txtDataZakupu = Tekst(txtDataZakupu);
    p.txtKwotaDlugu = Tekst(txtKwotaDlugu);
    p.txtKod = Tekst(txtKod);
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) {
        p.txtDataSplaty[i] = Tekst(txtDataSplaty[i]);
        p.txtKwotaSplaty[i] = Tekst(txtKwotaSplaty[i]);
    }
    p.txtTerminSplaty = Tekst(txtTerminSplaty);
    p.txtUwagi = Tekst(txtUwagi);
    p.txtLokal = Tekst(txtLokal);
    p.txtSkrot = Tekst(txtSkrot);
    p.txtNip = Tekst(txtNip);
    p.txtLimit = Tekst(txtLimit);
    p.txtSaldo = Tekst(txtSaldo);
    p.txtRazemSplata = Tekst(txtRazemSplata);
    return p;
}

void PolaPaneluDlugu::ustaw(const PanelDlugu& p) const {
    // Without the block, setting the code below would start the lookup and replace the town
    // already written from `p`. The blocker lasts to the end of the method and accepts a null box.
    const QSignalBlocker kod(txtKod);
    Ustaw(txtNazwisko, p.txtNazwisko);
    Ustaw(txtImie, p.txtImie);
    Ustaw(txtMiejscowosc, p.txtMiejscowosc);
    Ustaw(txtUlica, p.txtUlica);
    Ustaw(txtTelefon, p.txtTelefon);
    Ustaw(txtNrDomu, p.txtNrDomu);
    Ustaw(txtFaktura, p.txtFaktura);
    Ustaw(txtDataZakupu, p.txtDataZakupu);
    Ustaw(txtKwotaDlugu, p.txtKwotaDlugu);
    Ustaw(txtKod, p.txtKod);
    for (std::size_t i = 0; i < LiczbaSplatDlugu; ++i) {
        Ustaw(txtDataSplaty[i], p.txtDataSplaty[i]);
        Ustaw(txtKwotaSplaty[i], p.txtKwotaSplaty[i]);
    }
    Ustaw(txtTerminSplaty, p.txtTerminSplaty);
    Ustaw(txtUwagi, p.txtUwagi);
    Ustaw(txtLokal, p.txtLokal);
    Ustaw(txtSkrot, p.txtSkrot);
    Ustaw(txtNip, p.txtNip);
    Ustaw(txtLimit, p.txtLimit);
    Ustaw(txtSaldo, p.txtSaldo);
    Ustaw(txtRazemSplata, p.txtRazemSplata);
}

// The pointer is taken by reference, so the caller's own member receives the new box.
void UkladPolPanelu::pole(QLineEdit*& e, const char* nazwa, const QString& opis) {
    e = Kontrolka<QLineEdit>(okno_, nazwa);
    auto* l = Kontrolka<QLabel>(okno_, (QByteArray("lbl") + nazwa).constData(), opis);
    Podpisz(l, e);
    uklad_->addWidget(l, r_, k_);
    uklad_->addWidget(e, r_, k_ + 1);
    k_ += 2;
    // A pair takes two grid columns. With three pairs to a row k_ goes 0, 2, 4, and on reaching 6
    // it returns to 0 in the next row.
    if (k_ >= 2 * naRzad_) k_ = 0, ++r_;
}

void UkladPolPanelu::caly(QLineEdit*& e, const char* nazwa, const QString& opis, int kolumnyOpisu) {
    // A row already begun by pole() is closed first, so the wide box never lands on top of its
    // pairs.
    if (k_ != 0) k_ = 0, ++r_;
    e = Kontrolka<QLineEdit>(okno_, nazwa);
    auto* l = Kontrolka<QLabel>(okno_, (QByteArray("lbl") + nazwa).constData(), opis);
    Podpisz(l, e);
    uklad_->addWidget(l, r_, 0, 1, kolumnyOpisu);
    // The box takes the columns left by its label: with three pairs to a row and a label over 1
    // column it spans 5. kolumnyOpisu must therefore stay below 2 * naRzad_.
    uklad_->addWidget(e, r_, kolumnyOpisu, 1, 2 * naRzad_ - kolumnyOpisu);
    ++r_;
}

QGridLayout* UkladSplat(QWidget* okno, PolaPaneluDlugu& pola) {
    // The grid is made without a parent, so the caller has to add it to a layout, which then takes
    // it over.
    auto* splaty = new QGridLayout;
    splaty->addWidget(Kontrolka<QLabel>(okno, "lblDataSplaty", QStringLiteral("Data spłaty")), 1, 0);
    splaty->addWidget(Kontrolka<QLabel>(okno, "lblKwotaSplaty", QStringLiteral("Kwota spłaty")), 2, 0);
    for (int i = 0; i < LiczbaSplatDlugu; ++i) {
        // Object names count from 0, while the visible numbers and the accessible names count from
        // 1: pair 0 stands in column 1 under the number 1. Column 0 holds the row captions.
        const auto n = static_cast<std::size_t>(i);
        splaty->addWidget(Kontrolka<QLabel>(okno, QStringLiteral("lblSplata_%1").arg(i).toUtf8().constData(),
                                            QString::number(i + 1)),
                          0, i + 1, Qt::AlignCenter);
        pola.txtDataSplaty[n] = Kontrolka<QLineEdit>(okno, QStringLiteral("txtDataSplaty_%1").arg(i).toUtf8().constData());
        pola.txtKwotaSplaty[n] = Kontrolka<QLineEdit>(okno, QStringLiteral("txtKwotaSplaty_%1").arg(i).toUtf8().constData());
        pola.txtDataSplaty[n]->setAccessibleName(QStringLiteral("Data spłaty %1").arg(i + 1));
        pola.txtKwotaSplaty[n]->setAccessibleName(QStringLiteral("Kwota spłaty %1").arg(i + 1));
        splaty->addWidget(pola.txtDataSplaty[n], 1, i + 1);
        splaty->addWidget(pola.txtKwotaSplaty[n], 2, i + 1);
    }
    return splaty;
}

KlawiszePaneluDlugu::KlawiszePaneluDlugu(QWidget* okno, const PolaPaneluDlugu& pola, AppState& stan)
    : QObject(okno), pola_(pola), stan_(stan) {
    // The boxes must exist by now: their pointers are copied here, and the code below uses them
    // without a null check.
    enter_ = {{{pola.txtNazwisko, pola.txtImie},
               {pola.txtImie, pola.txtKod},
               {pola.txtKod, pola.txtMiejscowosc},
               {pola.txtMiejscowosc, pola.txtUlica},
               {pola.txtUlica, pola.txtNrDomu},
               {pola.txtNrDomu, pola.txtLokal},
               {pola.txtLokal, pola.txtUwagi}}};
    // Enter moves on along the customer's boxes; in a repayment date it puts the working date in and moves on to
    // the amount. A double click in a date box puts the working date in.
    for (const auto& [skad, dokad] : enter_)
        NaKlawisz(skad, [dalej = dokad](QKeyEvent* k) {
            if (!KlawiszEnter(k)) return false;
            dalej->setFocus();
            return true;
        });
    for (std::size_t i = 0; i < pola.txtDataSplaty.size(); ++i) {
        QLineEdit* data = pola.txtDataSplaty[i];
        QLineEdit* kwota = pola.txtKwotaSplaty[i];
        NaKlawisz(data, [this, data, kwota](QKeyEvent* k) {
            if (!KlawiszEnter(k)) return false;
            // The working date replaces whatever the box held, a date typed by hand included.
            data->setText(stan_.data.DataListy);
            kwota->setFocus();
            return true;
        });
        data->installEventFilter(this);
    }
    pola.txtDataZakupu->installEventFilter(this);
    QLineEdit* miejscowosc = pola.txtMiejscowosc;
    connect(pola.txtKod, &QLineEdit::textChanged, this, [this, miejscowosc](const QString& kod) {
        // Counts characters only: "12-345" starts the lookup at its sixth character, while five or
        // seven do nothing.
        if (kod.size() != 6) return;
        SzukajKoduPocztowego(kod, stan_);
        // The lookup takes stan_ and its town is read back from stan_.adres, so this line must
        // follow the call.
        miejscowosc->setText(stan_.adres.AdresMiejscowosc);
    });
}

bool KlawiszePaneluDlugu::eventFilter(QObject* obiekt, QEvent* e) {
    const auto data = std::find(pola_.txtDataSplaty.begin(), pola_.txtDataSplaty.end(), obiekt);
    // Matching one of the known date boxes is also what makes the cast below valid, since the
    // filter receives a plain QObject.
    if ((data != pola_.txtDataSplaty.end() || obiekt == pola_.txtDataZakupu) && e->type() == QEvent::MouseButtonDblClick) {
        static_cast<QLineEdit*>(obiekt)->setText(stan_.data.DataListy);
        // Consuming the event keeps the line edit from selecting a word on the same double click.
        return true;
    }
    return QObject::eventFilter(obiekt, e);
}
