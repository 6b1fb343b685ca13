#pragma once
// The fiscal printer's protocol: a receipt is a fixed run of text frames written to a serial port, nothing
// read back. Every sender of the program (the receipt queue, the receipt of a saved invoice, the delivery
// notes and orders) builds its receipt here and sends it through WyslijParagon, so that all
// of them speak the same frames in the same forms.
//
// A frame (RamkaKasy) is ESC "P", the command, its checksum (SumaKontrolnaRamki), ESC "\"; the sum frame
// alone carries no checksum. Characters go out as their Windows-1250 codes.
#include "core/common/app_state.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Dialogs;
class SerialLine;
class ZapisWieluPlikow;
struct Uslugi;

// The most line frames one receipt carries.
inline constexpr int NajwiecejLiniiParagonu = 100;
// The serial line settings of the fiscal printer.
inline constexpr char16_t UstawieniaLiniiKasy[] = u"9600,N,8,1";

// A number inside a command: its shortest decimal form with a point, no trailing zeros, whole numbers
// without a point (12.5, 7, 2.99); below 1 a "0" in front (0.5), unless `zeroPrzed` is false (.5), as
// the closing frame writes its total.
QString TekstLiczbyKasy(double liczba, bool zeroPrzed = true);

// The frame of a command, with or without its checksum.
QByteArray RamkaKasy(const QString& polecenie, bool zSumaKontrolna = true);
// "2$d" and the total; no checksum.
QByteArray RamkaSumy(float suma);
// The number of line frames and "$h".
QByteArray RamkaNaglowka(int liczbaLinii);
// The closing frame: "1;0$e01S", CR, "0/", the total without its "0" below 1, "/".
QByteArray RamkaZakonczenia(float suma);

// The VAT letter of a rate text, compared as text with the rate table: slots A to D give "A" to "D",
// "6" gives "E", "zw" or slot G gives "G", "np" gives "N", "-" gives "G"; a later match wins. Nothing for
// a text that matches none.
std::optional<QString> LiteraPTU(const QString& stawkaVat, const std::array<QString, LiczbaSlotowVat>& stawki);

// One line of a receipt as its sender gives it.
struct LiniaParagonu {
    QString nazwa;
    QString ilosc;      // the quantity text, decimal comma or point
    QString jednostka;
    QString cena;       // the gross unit price text, decimal comma or point
    QString stawkaVat;
    int pozycja = 0;    // the line's number in its queue, for the refusal message
};

// A receipt built and checked, ready to send.
struct ParagonKasy {
    std::vector<QByteArray> ramki;  // in the order they are sent
    int liczbaLinii = 0;
    float suma = 0;
};

// What building a receipt gives: the receipt, or the message that refuses it.
struct BudowaParagonu {
    std::optional<ParagonKasy> paragon;
    QString odmowa;
};
// Builds the frames of the lines, in order. A rate that matches no letter, a 101st line, or a quantity or
// price that is not a number or is negative refuses the whole receipt, naming the line, so that nothing of
// a receipt the printer would take wrong is ever sent.
BudowaParagonu ZbudujParagon(const std::vector<LiniaParagonu>& linie,
                             const std::array<QString, LiczbaSlotowVat>& stawki);
// The message of a refused receipt.
QString KomunikatNieprawidlowychDanych();

// The number of the serial port the setting names: its numeric value ("1" the first port); 0 for none.
int NumerPortuKasy(const QString& portKasyFiskalnej);

// A line of the services; error 8002 when the program has none.
std::unique_ptr<SerialLine> NowaLiniaKasy(const Uslugi& uslugi);
// The port test of a sender: opens the port and closes it again. Throws Blad.
void SprawdzPortKasy(SerialLine& linia, int port);
// Sends a receipt: line settings, open, the frames in order, close. A failure closes the port and throws
// Blad at its first error, so that one message reports it.
void WyslijParagon(SerialLine& linia, int port, const ParagonKasy& paragon);
// Sends a receipt to the installation's printer while the files it books wait prepared in `zapis`: a send
// that fails drops them, so that nothing is written, and throws its Blad; the caller finishes the save.
void WyslijParagonPrzedZapisem(ZapisWieluPlikow& zapis, const Uslugi& uslugi, const AppState& stan,
                               const ParagonKasy& paragon);
