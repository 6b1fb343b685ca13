#pragma once
// The grid model of a party list (suppliers, customers): the records held in memory, one row each, with the
// marks the selection and the find leave on the rows: bold on light green over a range of columns, a bold
// row number. Header cells of the first columns carry the list's header style. Views only show it; the lists
// give the cell texts.
#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class ModelPartnerow : public QAbstractTableModel {
    Q_OBJECT
public:
    // `naglowki` the header texts; columns 0 to `ostatniaStylu` have the header style (bold, red, centred).
    ModelPartnerow(QStringList naglowki, int ostatniaStylu, QObject* rodzic = nullptr);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;

    // The selection's mark: bold on light green over columns `od` to `doKolumny` (either way round) of row `r`.
    void oznacz(int r, int od, int doKolumny);
    // The find: the bold off every cell and the header; the green stays.
    void zdejmijPogrubienie();
    void pogrubNumer(int r);

protected:
    // The text of cell (r, kolumna), r counted from 0.
    virtual QString komorka(int r, int kolumna) const = 0;
    virtual int liczbaWierszy() const = 0;
    // Takes every mark off for a new set of `wierszy` rows; called between beginResetModel and endResetModel.
    void nowePola(int wierszy);

private:
    struct Znaki {
        qint8 tloOd = -1, tloDo = -1;                // light green over these columns; -1 none
        qint8 pogrubienieOd = -1, pogrubienieDo = -1;  // bold over these columns; -1 none
        bool numerPogrubiony = false;
    };
    QStringList naglowki_;
    int ostatniaStylu_;
    std::vector<Znaki> znaki_;
    bool naglowekPogrubiony_ = true;
};
