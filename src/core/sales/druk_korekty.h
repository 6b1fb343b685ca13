#pragma once
// What the two correction printouts share: the ruled table of the corrected lines, the buyer's
// address line, the signature places, the legal note and the advertising line, and the font as they set
// it step by step.
#include "core/ports/printer.h"
#include "core/sales/edytor_faktury.h"

#include <QString>
#include <QStringList>
#include <functional>

struct AppState;
struct Uslugi;
struct WlasnaFirma;

// The table's head and its rule, 105 characters each.
const QString& GlowaTabeliKorekty();
const QString& LiniaTabeliKorekty();


// One table row of a line and its continuation lines for a name longer than 35 characters (up to 140),
// without the margin: the position right-aligned in 3, the name, the PKWiU (13 blanks for "0" or none),
// the unit, the net price, the quantity, `wartoscNetto`, the rate and the gross value in FormatKwoty11.
QStringList WierszTabeliKorekty(const QString& poz, const WierszEdytora& w, const QString& wartoscNetto);

// The buyer's address line after the margin: postal code, post office and town (printed also when it is the
// post office), then " ul." street, " nr " house and "/" flat where given.
QString AdresNabywcyKorekty(const QString& kod, const QString& poczta, const QString& miejscowosc, const QString& ulica,
                            const QString& dom, const QString& lokal);

// The seller's address line after margin `m`: postal code and post office, the town where it is not the post
// office, " ul." street, `nr` and the house number where given, then "/" flat (a blank without one).
QString AdresSprzedawcyKorekty(const QString& m, const WlasnaFirma& f, const QString& nr);

// The issuer's name over the two signature places and their captions, each after margin `m`.
QStringList PodpisyKorekty(const QString& m, const QString& nazwisko, const QString& imie);
// The four lines of the legal note, without the margin.
QStringList NotaPrawnaKorekty();
// The advertising line after margin `m` and a blank; a text past 110 characters goes on over two lines,
// the first ending in "-".
QStringList ReklamaKorekty(const QString& m, const QString& tekst);

// The font as a printout sets it step by step: the face, size, bold and italic it last gave.
class PismoKorekty {
public:
    explicit PismoKorekty(Printer& d) : d_(d) {}
    void kroj(const QString& nazwa) { nazwa_ = nazwa; ustaw(); }
    void rozmiar(double r) { r_ = r; ustaw(); }
    void pogrubienie(bool b) { b_ = b; ustaw(); }
    void kursywa(bool k) { k_ = k; ustaw(); }

private:
    void ustaw() { d_.Czcionka(nazwa_, r_, b_, k_); }
    Printer& d_;
    QString nazwa_ = QStringLiteral("Courier New");
    double r_ = 10;
    bool b_ = false, k_ = false;
};

// The copies of a correction after the printer question: one document marked "Oryginał/Kopia" on a
// dot-matrix printer (RodzajDrukarki "I"), otherwise two print jobs marked "ORYGINAŁ" and "KOPIA", each
// printed by `dokument` with its mark line (after the margin). A printer failure is named in a message and
// its job dropped. The number of jobs printed.
int DrukujKopieKorekty(AppState& stan, Uslugi& uslugi, const std::function<void(Printer&, const QString& znak)>& dokument);

// The buyer block after margin `m`: the name in bold, the address and NIP lines, a blank, the document's
// date `data` and a blank; `k` a correction with the buyer labels under the controls' names.
template <class Korekta>
void NabywcaKorekty(Printer& d, PismoKorekty& p, const QString& m, const Korekta& k, const QString& data) {
    p.pogrubienie(true);
    d.Linia(m + k.lbNazwaFirmy + u' ' + k.lbImie);
    p.pogrubienie(false);
    d.Linia(m + AdresNabywcyKorekty(k.lbKod, k.lbPoczta, k.lbMiejscowosc, k.lbUlica, k.lbNumerDomu, k.lbNrLokalu));
    d.Linia(m + QStringLiteral(" NIP: ") + k.lbNip);
    d.Linia(QString());
    d.Linia(QStringLiteral(" Data dokumentu :") + data + QStringLiteral("r."));
    d.Linia(QString());
}
