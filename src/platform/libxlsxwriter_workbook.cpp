/*
 * Builds an xlsx workbook with libxlsxwriter and returns it as bytes. The calls have an order:
 * Arkusz adds a sheet and makes it the current one, Komorka writes into that sheet, and Zamknij
 * ends the work once. A call out of order throws NiepoprawneWywolanie, which the null pointers
 * reveal. The file exists only inside the object's own temporary folder, which goes away with the
 * object.
 */
#include "platform/libxlsxwriter_workbook.h"

#include "core/common/bledy.h"

#include <QFile>
#include <cmath>
#include <xlsxwriter.h>

namespace {
// Adds libxlsxwriter's own explanation in brackets to the program's text for the error number.
[[noreturn]] void Odmowa(int numer, lxw_error blad) {
    throw Blad(numer, OpisBledu(numer) + QStringLiteral(" (") + QString::fromUtf8(lxw_strerror(blad)) + u')');
}
}  // namespace

LibxlsxwriterWorkbook::LibxlsxwriterWorkbook() {
    if (!folder_.isValid()) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), folder_.path());
    plik_ = QFile::encodeName(folder_.filePath(QStringLiteral("skoroszyt.xlsx")));
    QByteArray tymczasowe = QFile::encodeName(folder_.path());
    lxw_workbook_options opcje = {};
    // Sends the library's own working files to the private folder too, instead of the system's
    // temporary one.
    opcje.tmpdir = tymczasowe.data();
    skoroszyt_ = workbook_new_opt(plik_.constData(), &opcje);
    if (!skoroszyt_) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), folder_.path());
}

LibxlsxwriterWorkbook::~LibxlsxwriterWorkbook() {
    // Needed when Zamknij was not called; after it the pointer is null, which prevents a second
    // free.
    if (skoroszyt_) lxw_workbook_free(skoroszyt_);
}

void LibxlsxwriterWorkbook::Arkusz(const QString& nazwa) {
    if (!skoroszyt_) throw Blad(NumerBledu::NiepoprawneWywolanie, OpisBledu(NumerBledu::NiepoprawneWywolanie));
    const QByteArray n = nazwa.toUtf8();
    const lxw_error blad = workbook_validate_sheet_name(skoroszyt_, n.constData());
    // The library refuses names that are too long, repeated or contain characters Excel forbids;
    // the second test also refuses names made of spaces.
    if (blad != LXW_NO_ERROR || nazwa.trimmed().isEmpty()) Odmowa(NumerBledu::ZlaNazwaPliku, blad);
    arkusz_ = workbook_add_worksheet(skoroszyt_, n.constData());
    if (!arkusz_) Odmowa(NumerBledu::ZlaNazwaPliku, LXW_ERROR_MEMORY_MALLOC_FAILED);
}

void LibxlsxwriterWorkbook::Komorka(int wiersz, int kolumna, const WartoscKomorki& w) {
    if (!arkusz_) throw Blad(NumerBledu::NiepoprawneWywolanie, OpisBledu(NumerBledu::NiepoprawneWywolanie));
    // Callers count from 1 and the library from 0: row 1, column 1 is A1 and is written as 0, 0.
    // The check comes before the casts, which would turn a negative index into a large one.
    if (wiersz < 1 || wiersz > LXW_ROW_MAX || kolumna < 1 || kolumna > LXW_COL_MAX)
        Odmowa(NumerBledu::Przepelnienie, LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    // A cell cannot hold infinity or NaN. The test covers a formula's stored result too, but not
    // the unused number of a text cell.
    if (w.rodzaj != WartoscKomorki::Rodzaj::Tekst && !std::isfinite(w.liczba))
        throw Blad(NumerBledu::Przepelnienie, OpisBledu(NumerBledu::Przepelnienie));
    const auto r = static_cast<lxw_row_t>(wiersz - 1);
    const auto k = static_cast<lxw_col_t>(kolumna - 1);
    lxw_error blad = LXW_NO_ERROR;
    switch (w.rodzaj) {
    case WartoscKomorki::Rodzaj::Tekst:
        blad = worksheet_write_string(arkusz_, r, k, w.tekst.toUtf8().constData(), nullptr);
        break;
    case WartoscKomorki::Rodzaj::Liczba:
        blad = worksheet_write_number(arkusz_, r, k, w.liczba, nullptr);
        break;
    case WartoscKomorki::Rodzaj::Formula:
        // The number is stored as the formula's result, for programs that show the file without
        // recalculating.
        blad = worksheet_write_formula_num(arkusz_, r, k, w.tekst.toUtf8().constData(), nullptr, w.liczba);
        break;
    }
    if (blad != LXW_NO_ERROR) Odmowa(NumerBledu::Przepelnienie, blad);
}

QByteArray LibxlsxwriterWorkbook::Zamknij() {
    if (!skoroszyt_) throw Blad(NumerBledu::NiepoprawneWywolanie, OpisBledu(NumerBledu::NiepoprawneWywolanie));
    lxw_workbook* s = skoroszyt_;
    skoroszyt_ = nullptr;  // closing frees it, whatever it answers
    arkusz_ = nullptr;
    const lxw_error blad = workbook_close(s);
    if (blad != LXW_NO_ERROR) Odmowa(NumerBledu::BladDostepu, blad);
    QFile plik(QFile::decodeName(plik_));
    if (!plik.open(QIODevice::ReadOnly)) throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), plik.fileName());
    // The file is complete only after workbook_close, so it is read back here and then deleted.
    QByteArray wynik = plik.readAll();
    plik.close();
    plik.remove();
    return wynik;
}

std::unique_ptr<WorkbookWriter> NowySkoroszytXlsx() { return std::make_unique<LibxlsxwriterWorkbook>(); }
