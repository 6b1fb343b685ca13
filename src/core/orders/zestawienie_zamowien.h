#pragma once
// The order register (frmZestawienieZAM): the customer orders of one month of the active firm listed by
// the month's range of the order counter NumZs<yy>.dat, each valued line by line with the installation's
// VatOdBrutto, with its status and the totals; the opening of a listed order, its mark for the invoice
// from chosen orders, its deletion together with its reservation tags, and the printout of the list.
//
// The boxes name files: the year must be four digits and the month 1 to 12 in one or two digits (two in
// the file names), or "0" for the whole year where "&Tylko wybrane" takes it; anything else is refused
// with a message and no file is read, opened or deleted. Every row keeps the month it was listed from,
// the text after "/" in column 1, so that a row of a whole-year list is opened and deleted in its month.
#include "core/ports/uslugi.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;

// The three listings: the opening's (14 columns, with the status and the rows of deleted numbers),
// "&Pokaż zmiany" and "&Tylko wybrane" (13 columns).
enum class ListaZamowien { Otwarcie, PokazZmiany, TylkoWybrane };

struct WierszZestawieniaZamowien {
    std::array<QString, 14> kolumny;
    bool zrealizowane = false;  // an invoice or a receipt was made of the order
    bool brak = false;          // a number whose order file is missing
};

struct ZestawienieZamowien {
    ListaZamowien rodzaj = ListaZamowien::Otwarcie;
    int liczbaKolumn = 14;
    QString rok;  // the four digits the rows were listed from
    std::vector<WierszZestawieniaZamowien> wiersze;
    double netto = 0, vat = 0, brutto = 0;
    bool sumyUstawione = false;  // false: the labels keep what they showed ("0" after "&Tylko wybrane")
    QString lbRazemNetto, LbRazemVAT, LbRazemBrutto;
};

// Header texts of the 14 columns and their widths in twips.
const QStringList& NaglowkiZestawieniaZamowien();
int SzerokoscKolumnyZestawieniaZamowien(int kolumna);

// The listing of the month and year boxes (the opening takes them from the working date) with the
// customer key `firma` for "&Tylko wybrane". Nothing when the boxes are refused (with a message) or
// "&Pokaż zmiany" is given the month "0" (its message); a failure while reading ends the listing with
// the rows so far and is named.
std::optional<ZestawienieZamowien> ListujZamowienia(AppState& stan, ListaZamowien rodzaj, const QString& txtMM,
                                                    const QString& txtRok, const QString& firma, Dialogs& dialogs);

// The order file of a row, "Zs" + yy + mm + nnnnn + ".dat"; empty for no row.
QString PlikZamowieniaWiersza(const ZestawienieZamowien& z, int wiersz);
// A click on column 1 of a row: WybraneZamowienie and TrybOtwarcia 3 for the order window; false when
// the row holds no order.
bool OtworzZamowienieZWiersza(AppState& stan, const ZestawienieZamowien& z, int wiersz);
// A click on column 10: marks the row "Do faktury". A row whose VAT column has no whole złoty does
// nothing, an invoiced order is refused with its message. True when marked.
bool OznaczDoFaktury(ZestawienieZamowien& z, int wiersz, Dialogs& dialogs);
// "&Usuń Zamowienie": after its question the order file is deleted and its tags taken out of the goods
// file, as one save; the counter stays. False on Cancel (the window stays); true otherwise (the window
// opens again).
bool UsunZamowienie(AppState& stan, const ZestawienieZamowien& z, int wiersz, Dialogs& dialogs);
// "&Drukuj zestawienie": the list as a table of 86 characters with the totals ungrouped and whole. A
// printer that does not take the document is named. True when printed.
bool DrukujZestawienieZamowien(const ZestawienieZamowien& z, AppState& stan, Uslugi& uslugi);
