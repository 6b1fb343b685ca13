#pragma once
// The error pattern shared by the firm window and the administrator window.
struct WzorBledu;

// " Błąd nr 76 w linii 3  Nie znaleziono ścieżki C:/...", critical, with the file when the description does not
// name it: the failure of a step of the firm and administrator windows.
WzorBledu BladFirmy();
