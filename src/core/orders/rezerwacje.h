#pragma once
// The reservation of goods by customer orders: the tag ZnacznikRezerwacji that an order puts into the
// remarks (field 18, Uwagi) of a goods record for each of its lines, "Zam_" + the last four digits of the
// order number + "/" + the month of the order date + "/" + the last three characters of the line's
// quantity ("Zam_0017/03/005"). A remark holds its tags first, joined by "+", and any other remark text
// last ("Zam_0017/03/005+Zam_0017/03/002+zwrot"), so that the text comes back when the tags go.
//
// One routine changes the tags of one order in the goods file: every tag of the order (whatever quantity
// ending follows its "Zam_nnnn/mm/" part) is removed from every record and one tag is added for each
// line given, all in one rewrite. The order save reserves its lines with it, the deletion of an order
// and the goods invoice made from an order release them with it.
#include "core/formats/plik_danych.h"
#include "core/sales/zapis_faktury.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;

namespace ZnacznikRezerwacji {
// "Zam_" + nnnn + "/" + mm + "/": the part every tag of one order begins with.
QString Przedrostek(long long numerZamowienia, int miesiac);
// The 15-character tag of one line: the order's part and the last three characters of "000" + the
// quantity text as the lines grid holds it (5 gives "005", 12,5 gives "2,5").
QString Znacznik(long long numerZamowienia, int miesiac, const QString& ilosc);
}  // namespace ZnacznikRezerwacji

// A remark with every tag beginning with `przedrostek` taken out; the rest keeps its order.
QString UwagiBezRezerwacji(const QString& uwagi, const QString& przedrostek);
// A remark with `znacznik` added behind its leading tags (every part beginning with "Zam") and before
// any other text.
QString UwagiZRezerwacja(const QString& uwagi, const QString& znacznik);

// One tag to add: the goods number of a line (column 18, read as a number) and its tag.
struct RezerwacjaLinii {
    double nrTowaru = 0;
    QString znacznik;
};

// The goods file's bytes with the order's tags (`przedrostek`) removed from every record and `nowe`
// added in line order, two lines of one goods giving its record two tags. The records the change does
// not touch keep their bytes. A file cut inside a record is refused with error 62 naming `plik`.
QByteArray PrzepiszRezerwacje(const QByteArray& bajty, const Sciezka& plik, const QString& przedrostek,
                              const std::vector<RezerwacjaLinii>& nowe);

// The sale of orders in the goods file: the tags of every order (`przedrostki`) taken out and, for each
// sold quantity, the stock of its goods number lowered, rounded to grosze, in "#####0.00", with the date
// of the last sale `dataSprzedazy`; the quantity sold stays as read. One pass, the untouched records keep
// their bytes; a file cut inside a record is refused with error 62 naming `plik`.
struct SprzedazZamowien {
    std::vector<QString> przedrostki;
    std::vector<std::pair<double, double>> ilosci;  // goods number, quantity leaving the stock
    QString dataSprzedazy;
};
QByteArray PrzepiszSprzedazZamowien(const QByteArray& bajty, const Sciezka& plik, const SprzedazZamowien& sprzedaz);

// The goods file of the active warehouse, tested busy (a busy file is reported and gives nothing), held
// in the save at step `krok` and read under the hold, with the change applied: ready to be written as a
// step of the save through bazy\Tymcz.dta.
std::optional<PrzepisanyPlikTowarow> PrzygotujRezerwacje(ZapisWieluPlikow& zapis, const AppState& stan,
                                                         const QString& przedrostek,
                                                         const std::vector<RezerwacjaLinii>& nowe, Dialogs& dialogs,
                                                         int krok = 0);
// The same for the sale of orders.
std::optional<PrzepisanyPlikTowarow> PrzygotujSprzedazZamowien(ZapisWieluPlikow& zapis, const AppState& stan,
                                                               const SprzedazZamowien& sprzedaz, Dialogs& dialogs,
                                                               int krok = 0);
