/*
 * Looks a postal code up by a linear scan of a constant table compiled into the program and writes
 * the matching row's names into an address record. The AppState form only hands its address part
 * to the form that does the work. Nothing here changes after start-up except the record the caller
 * passes in.
 */
#include "core/common/kody_pocztowe.h"

#include "core/common/app_state.h"

namespace {

// Regional capitals and towns round them. 05-090 serves Falenty as well as Raszyn; the later row, Raszyn
// itself, is what a lookup of that code gives.
const WierszKoduPocztowego kTabela[] = {
    {"00-001", "Warszawa", "Warszawa", "Warszawa", "mazowieckie", "Warszawa"},
    {"05-090", "Raszyn", "Falenty", "Raszyn", "mazowieckie", "pruszkowski"},
    {"05-090", "Raszyn", "Raszyn", "Raszyn", "mazowieckie", "pruszkowski"},
    {"05-800", "Pruszków", "Pruszków", "Pruszków", "mazowieckie", "pruszkowski"},
    {"05-500", "Piaseczno", "Piaseczno", "Piaseczno", "mazowieckie", "piaseczyński"},
    {"26-600", "Radom", "Radom", "Radom", "mazowieckie", "Radom"},
    {"30-001", "Kraków", "Kraków", "Kraków", "małopolskie", "Kraków"},
    {"33-100", "Tarnów", "Tarnów", "Tarnów", "małopolskie", "Tarnów"},
    {"34-500", "Zakopane", "Zakopane", "Zakopane", "małopolskie", "tatrzański"},
    {"40-001", "Katowice", "Katowice", "Katowice", "śląskie", "Katowice"},
    {"43-300", "Bielsko-Biała", "Bielsko-Biała", "Bielsko-Biała", "śląskie", "Bielsko-Biała"},
    {"50-001", "Wrocław", "Wrocław", "Wrocław", "dolnośląskie", "Wrocław"},
    {"60-001", "Poznań", "Poznań", "Poznań", "wielkopolskie", "Poznań"},
    {"62-030", "Luboń", "Luboń", "Luboń", "wielkopolskie", "poznański"},
    {"65-001", "Zielona Góra", "Zielona Góra", "Zielona Góra", "lubuskie", "Zielona Góra"},
    {"66-400", "Gorzów Wielkopolski", "Gorzów Wielkopolski", "Gorzów Wielkopolski", "lubuskie", "Gorzów Wielkopolski"},
    {"70-001", "Szczecin", "Szczecin", "Szczecin", "zachodniopomorskie", "Szczecin"},
    {"80-001", "Gdańsk", "Gdańsk", "Gdańsk", "pomorskie", "Gdańsk"},
    {"81-001", "Gdynia", "Gdynia", "Gdynia", "pomorskie", "Gdynia"},
    {"85-001", "Bydgoszcz", "Bydgoszcz", "Bydgoszcz", "kujawsko-pomorskie", "Bydgoszcz"},
    {"87-100", "Toruń", "Toruń", "Toruń", "kujawsko-pomorskie", "Toruń"},
    {"90-001", "Łódź", "Łódź", "Łódź", "łódzkie", "Łódź"},
    {"10-001", "Olsztyn", "Olsztyn", "Olsztyn", "warmińsko-mazurskie", "Olsztyn"},
    {"15-001", "Białystok", "Białystok", "Białystok", "podlaskie", "Białystok"},
    {"20-001", "Lublin", "Lublin", "Lublin", "lubelskie", "Lublin"},
    {"25-001", "Kielce", "Kielce", "Kielce", "świętokrzyskie", "Kielce"},
    {"35-001", "Rzeszów", "Rzeszów", "Rzeszów", "podkarpackie", "Rzeszów"},
};
// Ties the table to the row count the header states: adding or removing a row stops the build
// until this number is changed too.
static_assert(std::size(kTabela) == 27);

}  // namespace

// The span views the static array itself, so it stays valid for the whole run; a caller walking it
// meets 05-090 twice.
std::span<const WierszKoduPocztowego> TabelaKodowPocztowych() { return kTabela; }

void SzukajKoduPocztowego(const QString& kod, AdresZKodu& wynik) {
    // The typed code is carried over and every other member starts afresh, so an unknown code
    // leaves no names from an earlier lookup. `kod` may refer to this record's own code, but not
    // to a field reset here, which would change before the comparison.
    wynik = AdresZKodu{.AdresKodPocztowy = wynik.AdresKodPocztowy};  // the lookup's own five only
    // No early exit: for 05-090 the town is first set to Falenty, then overwritten with Raszyn.
    for (const auto& w : kTabela) {
        // The codes are plain ASCII, so a Latin-1 view compares them without building a QString.
        if (kod != QLatin1StringView(w.kod)) continue;
        // The names hold Polish letters in UTF-8; read as Latin-1, the "ó" of Pruszków would
        // become two characters.
        wynik.AdresPoczta = QString::fromUtf8(w.poczta);
        wynik.AdresMiejscowosc = QString::fromUtf8(w.miejscowosc);
        wynik.AdresGmina = QString::fromUtf8(w.gmina);
        wynik.AdresWojewodztwo = QString::fromUtf8(w.wojewodztwo);
        wynik.AdresPowiat = QString::fromUtf8(w.powiat);
    }
}

// The code searched for is not stored in `stan.adres`; its code field keeps what it held.
void SzukajKoduPocztowego(const QString& kod, AppState& stan) { SzukajKoduPocztowego(kod, stan.adres); }
