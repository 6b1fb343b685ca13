#pragma once
// The program speaks Polish and looks as its forms were drawn, whatever the machine's settings say.
//
// Polish (Poland) is the locale of every window: the calendars, date pickers and number boxes show
// Polish month and day names and a week from Monday. Qt's own texts come from its Polish translation
// ("Tak", "Nie", "Anuluj", the file dialogs). The windows use the sans font with the metrics the
// forms' twip positions were made for. Nothing here touches a data file: readers and writers of files
// do not depend on the locale. Every window opens on its screen (ui/common/ekran.h).
#include <QFont>

class QApplication;
class QTableView;

// Sets the locale, installs Qt's Polish translation (qtbase_pl.qm of the Qt translations) and the
// windows' font. Called once, right after the application object is made.
void UstawPolskiWyglad(QApplication& aplikacja);

// The windows' font: Liberation Sans, with the metrics of the system's sans dialog font, at its
// 8.25 points (11 pixels on a 96-dpi screen).
QFont CzcionkaOkien();

// The default font in bold, as the grids show their headings and marked cells.
QFont Pogrubiona();

// Twips of the system's layout in pixels of the screen (1440 twips an inch).
int Piksele(int twipy);

// A grid column of the system's width in twips, widened where its heading would be cut.
void SzerokoscKolumny(QTableView* siatka, int kolumna, int twipy);
