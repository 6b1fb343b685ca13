#pragma once
// Every window of the program on the screen it opens on.
//
// A window opens at the size its controls ask for, placed so that its frame lies on the screen. Where the
// screen is smaller than that (a laptop of 768 lines, an old 1024 x 768 monitor), the window opens as large
// as the screen allows and its contents scroll inside it, so that every control stays within reach. The
// windows themselves know nothing of this: one filter of the application does it for each window as it is
// first shown.
class QApplication;
class QTableView;
class QWidget;

// Fits every window shown from now on to its screen. Called once, right after the application object is made.
void UstawOknaNaEkranie(QApplication& aplikacja);

// Fits one window to its screen now: sized, placed and, where needed, its contents made to scroll.
void DopasujDoEkranu(QWidget* okno);

// The width a grid needs to show all its columns at their widths, or the width of the screen where that is less.
int SzerokoscNaKolumny(const QTableView* siatka);

// The name of the scrolling frame a window that does not fit gets around its contents.
inline constexpr const char* kPrzewijanieOkna = "przewijanieOkna";
