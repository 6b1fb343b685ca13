#pragma once
// The controls both invoice windows are built of: boxes sized for their text, editable lists, captions
// beside their boxes and grid columns at the system's widths.
#include "core/sales/dane_faktury.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTableView;
class QWidget;

// What an invoice window may ask of the windows around it.
struct OknaFaktury {
    // Closes the customer card and the customer list when they are open.
    std::function<void()> zamknijKlientow;
    // Closes the customer list when it is open ("&Koniec").
    std::function<void()> zamknijListeKlientow;
    // Shows the saved invoice (PlikDokumentu) in the invoice editor.
    std::function<void()> pokazKorekteRachunku;
};

namespace OknoFaktury {

// A box wide enough for about `znaki` characters.
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int znaki = 0);
// An editable list: the user may type a text that is not in it.
QComboBox* Lista(QWidget* rodzic, const char* nazwa, const QStringList& pozycje, const QString& tekst);
// Caption and box side by side in a grid row, the caption naming the box.
void Para(QGridLayout* g, int wiersz, int kolumna, const QString& napis, QWidget* pole, int rozpietosc = 1);
// Every column at its width in twips, widened where its heading would be cut; a column whose width the
// system leaves unset keeps the grid's default.
void Szerokosci(QTableView* s, int kolumny, int (*szerokosc)(int));

// A total in a sunken panel, right-aligned, wide enough for ten digits and the grosze.
void PoleSumy(QLabel* l);

// The buyer's boxes both invoice windows have, under the controls' names.
struct PolaNabywcy {
    QLineEdit *txtNazwisko = nullptr, *txtImie = nullptr, *txtNIPSEU = nullptr, *txtNip = nullptr,
              *txtPeselKl = nullptr, *txtSkrotK = nullptr, *txtKodK = nullptr, *txtPoczta = nullptr,
              *txtMiejscowosc = nullptr, *txtUlica = nullptr, *txtNrDomu = nullptr, *txtNrLokalu = nullptr,
              *txtTelefon = nullptr, *txtOdbiorca = nullptr, *TxtNrSamochodu = nullptr, *txtRabaTS = nullptr;

    // Makes the boxes in `rodzic` (the name boxes `znakiNazwy` characters wide) and lays out in `k` the
    // name, NIP (the EU country box before the number), PESEL, short name, phone and address rows 0 to 2,
    // the house and flat numbers at the start of row 3, the discount and car number at the start of row 4;
    // the recipient box is the window's to place.
    void zbudujNabywce(QWidget* rodzic, QGridLayout* k, int znakiNazwy);
    // The buyer's names, numbers, phone, address and recipient as the boxes hold them.
    void daneNabywcy(DaneFaktury& f) const;
};

}  // namespace OknoFaktury
