#pragma once
// The workstation's desktop settings (the maker's web page, the calculator program), kept in the
// user's settings file of the program.
class QSettings;
struct UstawieniaPulpitu;

// Reads the settings; a web address that is not http or https is dropped, so the setting can
// never name a program to run.
void WczytajUstawieniaPulpitu(UstawieniaPulpitu& pulpit, QSettings& ustawienia);
// The same from the user's own settings file of the program.
void WczytajUstawieniaPulpitu(UstawieniaPulpitu& pulpit);
