#pragma once
// frmRaportySZ's computations: every goods line of the daily takings files (sales) or of the daily purchase
// registers (purchases) over a period of days, with its quantity and gross value and the period's totals,
// and the saved text report PlikRaportuSZ.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct AppState;
class Dialogs;

enum class RodzajRaportuSZ { Sprzedaz, Zakupy };  // Option1, Option2

struct PolaRaportuSZ {
    QString txtDataOd, txtDataDo;  // "dd-mm-yyyy"
    RodzajRaportuSZ rodzaj = RodzajRaportuSZ::Sprzedaz;
};

// One grid row: "Nr kol", "Nazwa towaru", "CenaBrutto", "Ilość", "WartoscBrutto", "DataOperacji".
struct WierszRaportuSZ {
    int nr = 0;
    QString nazwa, cena, ilosc, wartosc, data;
};

struct RaportSZ {
    std::vector<WierszRaportuSZ> wiersze;  // LiczbaPobranychPozycji is their number
    bool skonczony = false;                // the load read every day to the end
    QString lbWartosc, LbIlosc;            // set only when the load ended
    QString Label3 = QStringLiteral(" Proszę czekać !!! ");
    QStringList urwane;                    // day files cut inside a line: their whole lines are listed
};

// The two dates of the boxes as "dd-mm-yyyy" dates; nothing when either box holds no date.
std::optional<std::pair<QDate, QDate>> OkresRaportuSZ(const PolaRaportuSZ& pola);
// The days visited in calendar order; none when a box holds no date or the start lies after the end.
std::vector<QDate> DniRaportuSZ(const PolaRaportuSZ& pola);

RaportSZ PobierzRaportSZ(const AppState& stan, const PolaRaportuSZ& pola);

// The report folder stem of the box: "Raporty", "Zestawienia" or a name of letters, digits and blanks.
bool KatalogRaportuDozwolony(const QString& cmbKatalogRaportu);

// The text of PlikRaportuSZ: the title line and one line per row.
QByteArray TrescRaportuSZ(const QString& skrotFirmy, const QDate& od, const QDate& do_, const std::vector<WierszRaportuSZ>& wiersze);

// "&Zapisz": the rows of the last load into <firm folder>\<stem>S (or Z)\<firm><od>do<do>.txt, through the
// rewrite mechanism. The new Label3: " Zapisano w zbiorze  " & path once the file stands, else the reason.
QString ZapiszRaportSZ(const AppState& stan, const PolaRaportuSZ& pola, const QString& cmbKatalogRaportu,
                       const std::vector<WierszRaportuSZ>& wiersze);
