#pragma once
// The two JPK buttons of the book window that only tell the user where the work stands: JPK_WB (bank statements)
// and JPK_Magazyn (warehouse documents). Each shows two notice boxes titled "Uwaga", one after the other.
class Dialogs;

void UwagiJpkWB(Dialogs& dialogs);
void UwagiJpkMagazyn(Dialogs& dialogs);
