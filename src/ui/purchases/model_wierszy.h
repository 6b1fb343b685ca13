#pragma once
// A read-only grid model over rows kept elsewhere (the purchase lines, the day's register): the view asks
// for cells, no widget is made per row. The heading row is bold, red and centred, as the purchase grids
// show it.
#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

class ModelWierszy : public QAbstractTableModel {
    Q_OBJECT
public:
    using Komorka = std::function<QString(int wiersz, int kolumna)>;
    ModelWierszy(QStringList naglowki, std::function<int()> liczbaWierszy, Komorka komorka, QObject* rodzic = nullptr);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;
    // The rows changed outside the model.
    void odswiez();
    // The rows' owner is going: from now on the model shows no rows and reads nothing of it (the owner's
    // StrazWierszy calls this, since the view may still ask for rows while the window's base closes it).
    void odlacz();
    // Cell looks beyond the text (background, foreground, font): the value for a role, or nothing.
    using Wyglad = std::function<QVariant(int wiersz, int kolumna, int rola)>;
    void ustawWyglad(Wyglad wyglad) { wyglad_ = std::move(wyglad); }

private:
    QStringList naglowki_;
    std::function<int()> liczba_;
    Komorka komorka_;
    Wyglad wyglad_;
};

// The guard of a window whose grids read rows the window keeps. Declared as the window's last member, it goes
// before every container of the window and detaches each ModelWierszy below the window, so a grid that the
// window's base still hides or repaints shows no rows instead of reading freed ones. No window destructor
// has to remember the models.
class StrazWierszy {
public:
    explicit StrazWierszy(QObject* okno) : okno_(okno) {}
    ~StrazWierszy();
    StrazWierszy(const StrazWierszy&) = delete;
    StrazWierszy& operator=(const StrazWierszy&) = delete;

private:
    QObject* okno_;
};
