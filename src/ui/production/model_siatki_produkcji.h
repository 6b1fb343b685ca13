#pragma once
// The grids of the production windows as models over rows of texts: the header bold, red and centred, and
// each cell drawn as the window marks it (bold, a text colour, a background). The model keeps its own copy
// of the cells, taken when the rows are set.
#include <QAbstractTableModel>
#include <QColor>
#include <QLabel>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct WygladKomorkiProdukcji {
    bool pogrubiona = false;
    std::optional<QColor> tekst, tlo;
};

class ModelSiatkiProdukcji : public QAbstractTableModel {
public:
    using Komorka = std::function<QString(int wiersz, int kolumna)>;
    using Wyglad = std::function<WygladKomorkiProdukcji(int wiersz, int kolumna)>;
    explicit ModelSiatkiProdukcji(QStringList naglowki, QObject* rodzic = nullptr)
        : QAbstractTableModel(rodzic), naglowki_(std::move(naglowki)) {}

    // The rows anew (a row 0 of the model is the grid's row 1): every cell is read from `komorka` and
    // `wyglad` now, and the grid shows those texts until the rows are set again.
    void ustaw(int wierszy, const Komorka& komorka, const Wyglad& wyglad = {});

    int rowCount(const QModelIndex& rodzic = {}) const override { return rodzic.isValid() ? 0 : wierszy_; }
    int columnCount(const QModelIndex& rodzic = {}) const override {
        return rodzic.isValid() ? 0 : static_cast<int>(naglowki_.size());
    }
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola) const override;

private:
    QStringList naglowki_;
    int wierszy_ = 0;
    std::vector<QString> teksty_;                 // row by row, columnCount() cells a row
    std::vector<WygladKomorkiProdukcji> wyglad_;  // likewise, or empty: every cell plain
};

// A label that shows a computed figure: sunk, wide enough for an amount.
inline QLabel* EtykietaWyniku(QWidget* rodzic, const char* nazwa) {
    auto* l = new QLabel(rodzic);
    l->setObjectName(QString::fromUtf8(nazwa));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")));
    return l;
}
