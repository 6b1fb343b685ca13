#pragma once
// The statistics windows of the menu "&Raporty" in the window registry.
struct AppState;
struct Uslugi;
class RejestrOkien;

void ZarejestrujOknaRaportow(RejestrOkien& okna, AppState& stan, Uslugi& uslugi);
