#pragma once
// What the window tests check on every window: no label, box, button, frame or heading cuts its text, and
// every box that takes input has a name a screen reader says; the window and each of its controls lie on the
// screen, and a grid of a few rows shows them all.
#include <QString>
#include <QWidget>
#include <string>

class QTableView;

// The caption without its access-key marks.
QString Bez(QString t);
// The control's name, or its class for a control without one.
QString Nazwa(const QWidget* w);
// What the shown widgets of a window cut: "name: text" for each, one line each; empty when nothing is cut.
std::string UcieteTeksty(QWidget* okno);
// The boxes that take input and have nothing a screen reader would say but their kind.
std::string BezNazwy(QWidget* okno);
// What of a shown window lies off its screen: the window when it is larger than the screen or reaches
// past its edge, its contents when they had to be scrolled, each control outside the screen or cut by the frame
// or box it lies in; "name: left,top width x height" one line each; empty when the window lies whole on the screen.
std::string PozaEkranem(QWidget* okno);
// The grids of a fixed number of rows (the twelve months of a year, as StaleWiersze marks them) that hide some
// of them: "name: k of n rows", one line each; empty when each such grid shows all its rows. A list of any
// length scrolls and is not one of them.
std::string UkryteWiersze(QWidget* okno);
// The lines a grid shows at once, in full.
int WidoczneWiersze(const QTableView* siatka);
