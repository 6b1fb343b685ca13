#pragma once
// What the window tests check on every window: no label, box, button, frame or heading cuts its text, and
// every box that takes input has a name a screen reader says.
#include <QString>
#include <QWidget>
#include <string>

// The caption without its access-key marks.
QString Bez(QString t);
// The control's name, or its class for a control without one.
QString Nazwa(const QWidget* w);
// What the shown widgets of a window cut: "name: text" for each, one line each; empty when nothing is cut.
std::string UcieteTeksty(QWidget* okno);
// The boxes that take input and have nothing a screen reader would say but their kind.
std::string BezNazwy(QWidget* okno);
