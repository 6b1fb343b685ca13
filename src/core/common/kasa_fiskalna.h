#pragma once
// Whether the firm's sales go to a fiscal printer.
#include <QString>

struct AppState;

// True when a fiscal printer is linked: the port PortKasyFiskalnej (blanks around it not counting) is none
// of "", "0" and "4".
bool DrukarkaFiskalnaPodlaczona(const QString& portKasyFiskalnej);
bool DrukarkaFiskalnaPodlaczona(const AppState& stan);
