#pragma once
// The controls the sales document windows are built of: boxes sized for their text, editable lists, captions
// beside their boxes and grid columns at the system's widths, and the blocks they share: the buyer, the
// document frame "Faktura" with its dates, payment and currency, the goods list's search and filter panel, the
// lines grid and the totals.
#include "core/sales/dane_faktury.h"
#include "ui/common/klasy_kontrolek.h"
#include "ui/common/podpisy.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>


// What an invoice window may ask of the windows around it.
struct OknaFaktury {
    // Closes the customer card and the customer list when they are open.
    std::function<void()> zamknijKlientow;
    // Closes the customer list when it is open ("&Koniec").
    std::function<void()> zamknijListeKlientow;
    // Shows the saved invoice (PlikDokumentu) in the invoice editor.
    std::function<void()> pokazKorekteRachunku;
    // Shows the packaging ledger of the customer just handed over (the goods invoice's "&Opakowania").
    std::function<void()> otworzOpakowania;
};

namespace OknoFaktury {

// A box wide enough for about `znaki` characters.
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int znaki = 0);
// An editable list: the user may type a text that is not in it.
QComboBox* Lista(QWidget* rodzic, const char* nazwa, const QStringList& pozycje, const QString& tekst);
// Caption and box pairs laid out in a grid, from ui/common/podpisy.h.
using ::MiejscePola;
using ::Para;
using ::UlozPary;
// Every column at its width in twips, widened where its heading would be cut; a column whose width the
// system leaves unset keeps the grid's default.
void Szerokosci(QTableView* s, int kolumny, int (*szerokosc)(int));

// One choice of a frame of options: its control, name and text.
struct Opcja {
    QRadioButton** przycisk;
    const char* nazwa;
    QString tekst;
};
// A frame of two options side by side (or one above the other), made in the order given.
QGroupBox* RamkaOpcji(QWidget* rodzic, const char* nazwa, const QString& tytul, const Opcja& pierwsza, const Opcja& druga,
                      Qt::Orientation kierunek = Qt::Horizontal);

// A total in a sunken panel, right-aligned, wide enough for ten digits and the grosze.
void PoleSumy(QLabel* l);

// The buyer's boxes both invoice windows have, under the controls' names.
struct PolaNabywcy {
    QLineEdit *txtNazwisko = nullptr, *txtImie = nullptr, *txtNIPSEU = nullptr, *txtNip = nullptr,
              *txtPeselKl = nullptr, *txtSkrotK = nullptr, *txtKodK = nullptr, *txtPoczta = nullptr,
              *txtMiejscowosc = nullptr, *txtUlica = nullptr, *txtNrDomu = nullptr, *txtNrLokalu = nullptr,
              *txtTelefon = nullptr, *txtOdbiorca = nullptr, *TxtNrSamochodu = nullptr, *txtRabaTS = nullptr;

    QWidget* blokNabywcy = nullptr;  // the block that holds the boxes, for the window to place

    // Makes the block in `okno` with its boxes (the name boxes `znakiNazwy` characters wide) and lays out in
    // its grid, returned, the name, NIP (the EU country box before the number), PESEL, short name, phone and
    // address rows 0 to 2, the house and flat numbers at the start of row 3, the discount and car number at the
    // start of row 4; the recipient box is the window's to place.
    QGridLayout* zbudujNabywce(QWidget* okno, int znakiNazwy);
    // The buyer's names, numbers, phone, address, recipient, car number and discount as the boxes hold them.
    void daneNabywcy(DaneFaktury& f) const;
};

// The document frame "Faktura" both invoice windows have, under the controls' names: the type with its VAT or
// "Nie" choice, the number, the sale and issue dates with their calendars, the payment form, the due date with
// its days and the currency with its rate frame.
struct PolaDokumentu {
    QGroupBox* frFaktura = nullptr;
    QComboBox *cmbTyp = nullptr, *CmbSposobPlatnosci = nullptr, *cmbWalutaKl = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QLineEdit *txtNumerKolejnyFakturySprzedazy = nullptr, *txtDataSprzedazy = nullptr, *txtDataF = nullptr,
              *txtTerminPlatnosci = nullptr, *txtKursNBP = nullptr, *txtDataKURSU = nullptr;
    QLabel* lbIloscDni = nullptr;
    QGroupBox* frWaluta = nullptr;
    QCalendarWidget *MonthView1 = nullptr, *MonthView2 = nullptr;

    // What the two windows word or list differently.
    struct Opis {
        QStringList typy;
        QString typ;
        QString napisNumeru;
        QStringList platnosci;
        QString platnosc;
        bool kursNaGorze;  // the rate box above the rate date in the rate frame
    };
    // Makes the frame and its boxes in `okno` and lays out the type row (0), the number and the sale date (1),
    // the issue date and the payment form (2), the currency and the due date with its days (3) in its grid;
    // returns the type row, where the window adds what follows the choice. The rate frame is made hidden, for
    // the window to place.
    QHBoxLayout* zbudujDokument(QWidget* okno, const Opis& o);
    // The calendars of the two date boxes, in `okno` over its controls.
    void zbudujKalendarze(QWidget* okno);
    QGridLayout* ukladDokumentu() const;
    // The calendars beside the sale date (then the focus goes to the payment form) and the due date (then to
    // `poTerminie`), `dniTerminu` run for a day picked as the due date; the currency's rule `waluta` run for a
    // typed text (false) and for a choice from the list (true).
    void polaczDokument(QObject* okno, QWidget* poTerminie, std::function<void()> dniTerminu,
                        std::function<void(bool zListy)> waluta);
    // The type, VAT choice, number, dates, payment, due date, currency and rate as the boxes hold them.
    void daneDokumentu(DaneFaktury& f) const;
};

// The goods list's panel of the sales windows, under the controls' names: the search by a word and by a code,
// the group filter, the invoice filter and the sort.
struct PanelTowarow {
    QLineEdit *txtSzukaj = nullptr, *txtKodT = nullptr;
    QPushButton *CmdSzukajT = nullptr, *cmdSzukajWgKOdu = nullptr, *CmdTylkoGrupa = nullptr, *cmdTylkoFaktura1 = nullptr,
                *cmdSortuj = nullptr;
    QComboBox* CmbTylkoGrupa = nullptr;

    // Makes the panel's controls in `rodzic` and puts them in `rzad`, in the order the user meets them.
    void zbudujPanel(QWidget* rodzic, QHBoxLayout* rzad);
};

// The width of a goods group column: the group's 15 characters, the name padded to 13 and the code, whole.
int SzerokoscGrupy(const QWidget* siatka);
// The goods list MSFlexGrid11 over `model` (cells chosen in a run), named "Towary" for a screen reader, its columns
// at the widths `szerokosc` gives and the goods group column `kolumnaGrupy` wide enough for its texts, the chosen
// cells green, with room for `wiersze` rows.
QTableView* SiatkaTowarow(QWidget* rodzic, QAbstractItemModel* model, int (*szerokosc)(int), int kolumnaGrupy, int wiersze);

// The lines grid MSFlexGrid18 over `model` (one cell chosen at a time), named `nazwa` for a screen reader, its
// columns at the widths `szerokosc` gives, with room for `wiersze` lines.
QTableView* SiatkaLinii(QWidget* rodzic, QAbstractItemModel* model, const QString& nazwa, int (*szerokosc)(int),
                        int wiersze);
// The net, VAT and gross totals in sunken panels beside their captions, in row `wiersz` of `g` from column 0.
void SumyFaktury(QWidget* rodzic, QGridLayout* g, int wiersz, QLabel*& lbNetto, QLabel*& lbVAT, QLabel*& LbWartoscBrSprz);
// ---- The editors of a saved document that change its stock: the invoice editor and the delivery note's correction.

// A label that shows a value: sunken, as wide as the text `wzor` needs.
QLabel* Wartosc(QWidget* rodzic, const char* nazwa, const QString& wzor);
// A box as wide as the text `wzor` needs.
void Szerokosc(QLineEdit* p, const QString& wzor);
// The document's number box (seven digits wide) and its two date boxes, made in that order.
void NumerIDaty(QWidget* rodzic, const char* nazwaNumeru, const char* nazwaDrugiejDaty, QLineEdit*& numer,
                QLineEdit*& txtDataSprzedazy, QLineEdit*& drugaData);
// What the totals rows of the two editors word differently.
struct OpisSum {
    const char* nazwaRabatu;  // the discount box
    QString wzorRabatu;       // the digits it is as wide as
    QString napisBrutto, napisRabatu;
    bool podpisane;  // the net, VAT and gross captions name their panels
};
// The totals row under the lines, returned: the net, VAT and gross totals in sunken panels wide enough for ten
// digits with a sign and the grosze, each after its caption, then the discount box after its caption.
QHBoxLayout* SumyEdytora(QWidget* rodzic, const OpisSum& o, QLabel*& lbNetto, QLabel*& lbVAT, QLabel*& LbWartoscBrSprz,
                         QLineEdit*& rabat);
// The end of the totals row `sumy`: a stretch and Label26 at the right, the row into `uklad` and under it the
// line Label20.
void KoniecSum(QWidget* rodzic, QVBoxLayout* uklad, QHBoxLayout* sumy, QLabel* Label26, QLabel*& Label20);
// The box `nazwa` at row `w`, column `k` + 1 of `siatka`, its caption `napis` naming it at column `k` before it.
QLineEdit* PolePodpisane(QWidget* rodzic, QGridLayout* siatka, int w, int k, const char* nazwa, const char* napis);
// The editor's buttons under its grids in rows of `wRzedzie`, in the order given.
QGridLayout* SiatkaPrzyciskow(const std::vector<QPushButton*>& przyciski, int wRzedzie);
// The search button CmdSzukajT captioned `napis`, then its box txtSzukaj.
void SzukanieEdytora(QWidget* rodzic, const QString& napis, QPushButton*& CmdSzukajT, QLineEdit*& txtSzukaj);
// "&Tylko grupa", then the list of groups CmbTylkoGrupa, editable, fifteen characters wide.
void GrupaEdytora(QWidget* rodzic, QPushButton*& CmdTylkoGrupa, QComboBox*& CmbTylkoGrupa);
// A grid `nazwa` over `model`, named `dostepna` for a screen reader, its `kolumny` columns at the widths in twips
// `szerokosc` gives (a column given none keeps the grid's default).
QTableView* SiatkaEdytora(QWidget* rodzic, const char* nazwa, QAbstractItemModel* model, QAbstractItemView::SelectionMode wybor,
                          const QString& dostepna, int kolumny, int (*szerokosc)(int));
// The model of an editor's lines grid MSFlexGrid18: `kolumny` columns under the headings `naglowki`, bold, red
// and centred; its rows and their cells are the window's.
class ModelLiniiEdytora : public QAbstractTableModel {
public:
    ModelLiniiEdytora(const QStringList& naglowki, int kolumny, QObject* rodzic)
        : QAbstractTableModel(rodzic), naglowki_(naglowki), kolumny_(kolumny) {}
    int columnCount(const QModelIndex& rodzic = {}) const override { return rodzic.isValid() ? 0 : kolumny_; }
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;
    // The rows shown anew after a change of the lines.
    void odswiez() {
        beginResetModel();
        endResetModel();
    }

private:
    const QStringList& naglowki_;
    int kolumny_;
};
// A cell of the lines grid's number column in role `rola`: bold and red; the other roles are the model's.
QVariant NumerLinii(int rola);

// After a save that gave the invoice its number: the number shown, the save and end buttons hidden, the editor
// opened on the saved invoice and `okno` closed.
void PoZapisie(QWidget* okno, QLineEdit* numer, const QString& nowy, QPushButton* zapisz, QPushButton* koniec,
               const OknaFaktury& okna);

}  // namespace OknoFaktury
