#pragma once
// The bank statements window (frmBankowe): the operations the home-banking program exports, read from its
// tagged text statements (for the firm's first account) or from a statement workbook, with the totals sent
// and received; the word search, the marking and the history printout over the rows read; and the two bank
// settings of the firm's Dodatki.dta.
#include "core/ports/uslugi.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

struct AppState;

namespace KolumnaBankowa {
enum : int { NrKol, Data, Wyslana, Otrzymana, Nazwa, Adres, Konto, Opis, OpisDodatkowy, Liczba };
}
// Rows of the text statements: date, sent, received, counterparty name, address, account, description.
// Rows of a workbook: columns A, R (sent), R (received), T, J, K, E and N.
//
// A row of the text statements keeps the statement's bytes (shared by every row of the file) and where its
// values stand in them; the texts of its columns are made when they are asked for. A row of texts (a workbook's,
// or one given its own texts) keeps them.
class WierszBankowy {
public:
    WierszBankowy() = default;
    // The texts of the columns in order; the columns not given are empty.
    WierszBankowy(std::initializer_list<QString> teksty);
    // The text of a column (KolumnaBankowa).
    QString operator[](int kolumna) const;
    // The column takes the text; the row keeps the texts of all its columns from then on.
    void ustaw(int kolumna, const QString& tekst);
    // The same texts in every column.
    bool operator==(const WierszBankowy& inny) const;

    // A value of the statement: where it stands in the statement's bytes.
    struct Miejsce {
        std::int32_t od = 0, dl = 0;
    };
    // What the rows of one account block of a statement share: the statement's bytes, the block's statement
    // date and the account shown when an operation names none.
    struct BlokWyciagu {
        QByteArray bajty;
        QString data, kontoZamiast;
    };
    // A row of the text statements: its ordinal and the places of its values (the amount's among the sent or
    // the received) in its block's bytes.
    struct ZWyciagu {
        int numer = 0;
        bool wyslana = false;
        Miejsce kwota, nazwa, adres, konto, opis5, opis6, opis9;
    };
    WierszBankowy(std::shared_ptr<const BlokWyciagu> blok, const ZWyciagu& wartosci) : blok_(std::move(blok)), w_(wartosci) {}

private:
    QString tekstWyciagu(int kolumna) const;
    QString bajty(Miejsce m) const;

    std::shared_ptr<const BlokWyciagu> blok_;
    ZWyciagu w_;
    std::shared_ptr<std::array<QString, KolumnaBankowa::Liczba>> teksty_;  // a row of texts
};

struct OpcjeBankowe {
    bool tekstowe = true;   // Option1 "Do12-2016": the text statements; otherwise the workbook
    QString sciezkaH;       // txtSciezkaH: the home-banking folder the text statements are read from
    QString dataOd;         // txtDataOd "dd-mm-yyyy"
    QString dataDo;         // txtDataKoncowa
    QString wybraneKonto;   // txtWybrKonto
};

struct OperacjeBankowe {
    std::vector<WierszBankowy> wiersze;
    QString wyslane = QStringLiteral("0");    // lbKwotaPrzelana
    QString otrzymane = QStringLiteral("0");  // LBKwotaOtrzymana
};

// PokazBankowe: the operations of the chosen layout. A reading that stops early keeps the rows read and
// says where it stopped; a workbook that cannot be read shows its two messages with error 1004.
OperacjeBankowe PokazBankowe(const AppState& stan, const OpcjeBankowe& opcje, Archiver* archiwizator, Dialogs& dialogs);

// The workbook of a range: Bankowe\EC + yy + ddmm + ddmm + ".xlsx" under the firm folder; nothing when a
// date is no date.
std::optional<QString> NazwaSkoroszytu(const QString& dataOd, const QString& dataDo);

// ---- the settings

struct UstawieniaBankowe {
    bool tekstowe = false;  // item 10 equal to 1
    QString sciezkaH;       // item 7
    bool utworzone = false; // the file was missing and has been made: nothing is read on opening
};
// Reads Dodatki.dta (items 2 and 8 into the shared state); a missing file is made with items 2 and 8.
UstawieniaBankowe CzytajUstawieniaBankowe(AppState& stan, Dialogs& dialogs);
// "&Zapisz": items 7 and 10 rewritten, every other item as read. False after a message on failure.
bool ZapiszUstawieniaBankowe(AppState& stan, const QString& sciezkaH, bool tekstowe, Dialogs& dialogs);

// ---- the search and the printout

// The word in capitals; nothing after the message when it is empty.
std::optional<QString> SlowoWyszukania(const QString& slowo, Dialogs& dialogs);
// A row matches when its name followed by its address, in capitals, contains the word.
bool PasujeDoSlowa(const WierszBankowy& w, const QString& slowo);
// "&Tylko z wybranym słowem": the matching rows, numbered afresh, within the two dates unless the start
// date is still 1 January of the working year, with their totals.
std::optional<OperacjeBankowe> TylkoZeSlowem(const AppState& stan, const std::vector<WierszBankowy>& wiersze,
                                             const QString& slowo, const QString& dataOd, const QString& dataDo,
                                             Dialogs& dialogs);
// "&Drukuj": the history of payments and bank credits of the rows. False when the user declined.
bool DrukujHistorieBanku(AppState& stan, const std::vector<WierszBankowy>& wiersze, Uslugi& uslugi);
