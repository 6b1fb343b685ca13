#pragma once
// The template engine that every JPK writer shares.
//
// The program does not make the head of a JPK file itself: the user places the published example of the schema
// (the template) in the firm's SchemyJPK folder, and a writer copies its first lines, putting the firm's and the
// period's values into fixed lines, then writes its body after them. A writer is a row of data (PisarzJpk) and a
// list of line rules (RegulaLinii); the engine asks the purpose, checks the firm data, copies and checks the head,
// and puts the finished file in place of the old one with one rename, so that a failed run leaves the old file of
// the month whole and no temporary file behind.
//
// A run of a writer, in this order: PytajOCel; OkresJpk; KopiaDanychFirmy and SprawdzDaneFirmy; SkopiujGlowe;
// the writer's body (read from the saved files of the period only); ZapiszPlikJpk; the closing messages.
#include "core/common/bledy.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"
#include "core/jpk/xml_jpk.h"
#include "core/ports/dialogs.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>
#include <vector>

struct AppState;
class Clock;

// One writer's row of the writer table.
struct PisarzJpk {
    QString nazwa;             // "JPK_VAT": names the writer in its messages
    QString pytanie;           // the purpose prompt
    QString tytulPytania;      // its title
    QStringList dozwoloneCele;  // the purposes its schema takes ("1" and "2", or "1" alone)
    QString domyslnyCel = QStringLiteral("1");  // the answer the prompt offers
    QString bladCelu;          // the critical box for a purpose refused; empty: the run ends without a message
    QString tytulBleduCelu;    // its title
    QString szablon;           // the template's file name in SchemyJPK ("Schemat_JPK_VAT2018.xml")
    QString folderWyjscia;     // the output folder in the firm folder ("JPK_VAT"), matched in any letter case
    QString plikTymczasowy;    // the temporary file's name in it, for the period ("Tymcza202403.xml")
    QString plikKoncowy;       // the final file's name in it ("JPK_VAT202403.xml")
    int ostatniaLinia = 0;     // the last template line copied
};

// What a rule does with its template line: splice keeps the first `glowa` and the last `ogon` characters of the
// line (the opening tag with its indentation, and the closing tag) and puts the value between them; replace writes
// the value instead of the whole line; leave out drops the line. A splice first checks that the head ends with the opening tag, and the tail
// is the closing tag, of the element `element` (with any namespace prefix, or none).
struct RegulaLinii {
    enum class Rodzaj { Wklej, Zastap, Pomin };
    int linia = 0;  // counted from 1
    Rodzaj rodzaj = Rodzaj::Wklej;
    int glowa = 0, ogon = 0;
    QByteArray element;  // the element the splice fills, without prefix ("CelZlozenia")
    QByteArray wartosc;  // the value (already in its XML form) or the whole replacing line, without its line end

    static RegulaLinii Wklej(int linia, int glowa, int ogon, QByteArray element, QByteArray wartosc) {
        return {linia, Rodzaj::Wklej, glowa, ogon, std::move(element), std::move(wartosc)};
    }
    static RegulaLinii Zastap(int linia, QByteArray wartosc) { return {linia, Rodzaj::Zastap, 0, 0, {}, std::move(wartosc)}; }
    static RegulaLinii Pomin(int linia) { return {linia, Rodzaj::Pomin, 0, 0, {}, {}}; }
};

// The result of every JPK writer: whether the final file stands, where, and what the run told the user in order.
struct WynikJpk {
    bool zapisano = false;
    QString sciezka;         // the final file's path, once written
    QStringList komunikaty;  // every message and refusal shown, in order
};

// The purpose prompt: the writer's question with its default answer ("1" unless the writer offers another). The
// answer "3" ends the run without a word; an answer the writer's schema does not take (empty, cancelled, "7", "5",
// or "2" where only "1" is taken) is refused with the writer's box, or with the note that its schema takes only the
// first filing. The trimmed answer when taken.
std::optional<QString> PytajOCel(const PisarzJpk& pisarz, Dialogs& dialogs);

// The period of a file: "yyyymm", its first and its last day.
struct OkresJpk {
    QString okres;
    QDate pierwszyDzien, ostatniDzien;

    // From the year (4 digits) and month (1 or 2 digits) boxes of a window; nothing when they name no month.
    static std::optional<OkresJpk> ZRokuIMiesiaca(const QString& rok, const QString& miesiac);
    // The month of a date "dd-mm-yyyy" (the working date); nothing when it is no real date.
    static std::optional<OkresJpk> ZDaty(const QString& ddmmyyyy);
};

// The creation time: the working date "dd-mm-yyyy" as "yyyy-mm-dd", "T" and the clock's local time "HH:MM:SS",
// without a zone letter. The date is the working date, never the system date.
QByteArray CzasWytworzenia(const QString& dataListy, const Clock& zegar);

// The firm data a writer works on: a copy, so that no run changes the program's shared variables. The NIP is
// cleaned of blanks and dashes; every text as stored (each writer escapes what it writes).
struct DaneFirmyJpk {
    QString nip, nazwa, kodUrzedu, regon, email;
    QString wojewodztwo, powiat, gmina, ulica, nrDomu, nrLokalu, miejscowosc, kodPocztowy, poczta;
    QString imie, nazwisko, dataUrodzenia, pesel, rodzajPlatnika;
};
DaneFirmyJpk KopiaDanychFirmy(const AppState& stan);

// The firm data items a writer's schema requires; the NIP and the name are always checked.
enum class PoleFirmyJpk { KodUrzedu, Wojewodztwo, Powiat, Gmina, Ulica, NrDomu, Miejscowosc, KodPocztowy, Poczta };
// True when the data are complete: a NIP of ten digits once cleaned, a name, and each required item (the tax-office
// code of four digits). Otherwise a critical box names the first missing item, and the caller writes nothing.
bool SprawdzDaneFirmy(const DaneFirmyJpk& dane, std::initializer_list<PoleFirmyJpk> wymagane, Dialogs& dialogs);

// The web address of the page that publishes the templates, as the missing-template box names it: the
// workstation's setting, or the tax authority's page of the JPK schemas when it has none.
QString AdresSchemJpk(const AppState& stan);
inline constexpr char16_t DomyslnyAdresSchemJpk[] = u"https://www.podatki.gov.pl/jpk/schemy/";

// Copies the head of the writer's template into `linie`: line by line up to the writer's last copied line (or the
// end of a shorter template), each line with its rule applied and ended by CR LF; a line without a rule is copied
// byte for byte. False, with nothing added, when the template is missing (the box naming the address and the
// template) or when a spliced line does not hold the element its rule fills (a box naming the template, the line and
// the element).
bool SkopiujGlowe(const PisarzJpk& pisarz, const QString& katalogFirmy, const std::vector<RegulaLinii>& reguly,
                  const QString& adresSchem, LinieXml& linie, Dialogs& dialogs);
// The same on the template's bytes, for a writer that has them already; `nazwaSzablonu` names it in the box.
bool SkopiujGloweZ(const QByteArray& szablon, const QString& nazwaSzablonu, int ostatniaLinia,
                   const std::vector<RegulaLinii>& reguly, LinieXml& linie, Dialogs& dialogs);

// Puts the finished file in place: the writer's output folder under the firm folder (found in any letter case, made
// when missing), the bytes written to the temporary file, flushed, and moved over the final file in one rename.
// On any failure the old final file stays whole and no temporary file is left; the error (Blad) goes to the
// caller. Returns the final file's path. `przedZamiana` lets tests stop a run at its most dangerous moment.
Sciezka ZapiszPlikJpk(const PisarzJpk& pisarz, const QString& katalogFirmy, const QByteArray& tresc,
                      const PunktPrzepisania& przedZamiana = {});
// The same with the content given as pieces, written one after another.
Sciezka ZapiszPlikJpk(const PisarzJpk& pisarz, const QString& katalogFirmy, const std::vector<QByteArrayView>& kawalki,
                      const PunktPrzepisania& przedZamiana = {});

// The dialogs of a run: every question and box passes on to the program's dialogs, and the text of every box
// shown is kept, in order, for the run's result.
class DialogiJpk : public Dialogs {
public:
    DialogiJpk(Dialogs& dialogs, QStringList& komunikaty) : dialogs_(dialogs), komunikaty_(komunikaty) {}
    Odpowiedz Komunikat(const QString& tekst, Przyciski przyciski = Przyciski::OK, Ikona ikona = Ikona::Brak,
                        const QString& tytul = {}) override;
    std::optional<QString> Zapytaj(const QString& pytanie, const QString& tytul, const QString& domyslny,
                                   bool maskowane) override;
    QString WybierzPlik(const QString& tytul, const QString& folder, const QString& filtr, bool doZapisu) override;
    QString WybierzFolder(const QString& tytul, const QString& folder) override;
    std::optional<OpisCzcionki> WybierzCzcionke(const OpisCzcionki& poczatkowa) override;

private:
    Dialogs& dialogs_;
    QStringList& komunikaty_;
};

// How the JPK writers report a failed step: " Błąd nr " + number + " w linii " + step, critical, titled " Blad".
WzorBledu WzorBleduJpk();
