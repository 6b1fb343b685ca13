#pragma once
// The workbook writer on libxlsxwriter: the workbook is built in a private temporary folder and its bytes
// read back, so that the caller alone decides where the file goes.
#include "core/ports/workbook_writer.h"

#include <QTemporaryDir>
#include <memory>

struct lxw_workbook;
struct lxw_worksheet;

class LibxlsxwriterWorkbook : public WorkbookWriter {
public:
    LibxlsxwriterWorkbook();
    ~LibxlsxwriterWorkbook() override;
    void Arkusz(const QString& nazwa) override;
    void Komorka(int wiersz, int kolumna, const WartoscKomorki& wartosc) override;
    QByteArray Zamknij() override;

private:
    QTemporaryDir folder_;
    QByteArray plik_;
    lxw_workbook* skoroszyt_ = nullptr;
    lxw_worksheet* arkusz_ = nullptr;
};

std::unique_ptr<WorkbookWriter> NowySkoroszytXlsx();
