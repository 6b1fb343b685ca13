// The printouts of the tax book window's menu "&Operacje": the tax book, the two VAT registers and the
// monthly settlement of the month in the period boxes. Each runs whole on its click; the window keeps only
// the register's page number.
#include "core/books/rozliczenie_miesieczne.h"
#include "core/books/wydruki_rejestrow.h"
#include "ui/books/frm_ksiega_pr.h"

#include <QLineEdit>

namespace {
OknoWydrukuKsiegi Okno(const QLineEdit* mm, const QLineEdit* rrrr) { return {mm->text(), rrrr->text()}; }
}  // namespace

void frmKsiegaPR::mnuDrukKsiazki_Click() {
    const auto w = DrukujKsiazke(stan_, uslugi_, Okno(txtMM, txtRRRR));
    if (w.NumerStronyRejestru) NumerStronyRejestru_ = *w.NumerStronyRejestru;
}
void frmKsiegaPR::mnuDrukSprzedazy_Click() {
    const auto w = DrukujSprzedazVat(stan_, uslugi_, Okno(txtMM, txtRRRR));
    if (w.NumerStronyRejestru) NumerStronyRejestru_ = *w.NumerStronyRejestru;
}
void frmKsiegaPR::mnuDrukZakupow_Click() {
    const auto w = DrukujZakupyVat(stan_, uslugi_, Okno(txtMM, txtRRRR));
    if (w.NumerStronyRejestru) NumerStronyRejestru_ = *w.NumerStronyRejestru;
}
void frmKsiegaPR::mnuRozliczenieMiesieczne_Click() { DrukujRozliczenieMiesieczne(stan_, uslugi_, Okno(txtMM, txtRRRR)); }
