#pragma once
// The shared variables of the running program, one object owned by the application and passed by
// reference. Each group gathers the variables of one concern; windows read and set them as the system
// does, just before showing the window that reads them.
#include <QString>
#include <QtGlobal>

#include <array>

// Which stock-changing editor is open; held in a signed 16-bit integer.
enum class StanDokumentu : qint16 {
    sdBrak = 0,
    sdFakturaSprzedazy = 1,
    sdFakturaZakupu = 2,
    sdPrzesuniecieMM = 3,
    sdWydanieWZ = 4,
    sdWyborTowaru = 5,
    sdOperacjeBazowe = 6,
    sdParagon = 7,
};

struct KontekstFirmy {
    QString SciezkaProgramu;      // the program folder, from item 2 of instalka.dat
    QString SkrotFirmy;           // the active firm's short name: its folder under the program folder
    QString SkrotFirmyWybranej;   // the record the firm window shows
    int NumerFirmy = 0;           // record number of that firm in MojaFirma.txt
    QString KodUrzeduSkarbowego;
    QString PoleZapasowe6;        // item 6 of instalka.dat, carried through
};

struct DataPracy {
    QString DataListy;            // "dd-mm-yyyy"
    QString DataListyOdwrocona;   // "yyyymmdd"
};

struct Drukowanie {
    QString RodzajDrukarki = QStringLiteral("L");  // "I" dot-matrix, "A" ink-jet, "L" laser
    QString MarginesWydruku;
    int NumerStrony = 0;
};

struct Dostep {
    QString HasloDostepu;         // stored form (a hash) of the access password
    QString HasloStanowiska;      // stored form of the workstation password
    QString HasloAdministratora;  // stored form of the administrator password
};

// The slots of the VAT rate table StawkiVat, in the order the system keeps them.
enum SlotVat { VatA = 0, VatB, VatC, VatD, VatG, VatE, VatO, LiczbaSlotowVat };

// The general parameters of dane\Dane.dta, shared by every firm of the installation.
struct ParametryOgolne {
    QString SkalaWykresow;        // item 34: the chart scale of the statistics reports, as the user typed it
    QString WystawiajacyImie;     // items 37 and 38: the person who issues documents and signs printouts
    QString WystawiajacyNazwisko;
    QString StawkaPodatku1, StawkaPodatku2, StawkaPodatku3, StawkaPodatku4;  // items 1 to 4
    QString ProgPodatkowy1, ProgPodatkowy2, ProgPodatkowy3, ProgPodatkowy4;  // items 5 to 8
    QString KwotaUlgi;            // item 9
    QString KosztyUzyskania;      // item 10
    QString SerwerFtpAdres, SerwerFtpUzytkownik, SerwerFtpHaslo;  // items 18 to 20: the server in use
    float PoziomKosztow = 0;      // item 22
    QString TekstReklamowy;       // item 26
    QString AkcyzaKody;           // item 29: three CN codes of 4 and excise rates of 7 characters
    QString KodCnAkcyzy1, KodCnAkcyzy2, KodCnAkcyzy3;
    float StawkaAkcyzy1 = 0, StawkaAkcyzy2 = 0, StawkaAkcyzy3 = 0;
    QString SciezkaPlac;          // item 35
    std::array<QString, LiczbaSlotowVat> StawkiVat;  // A 21, B 23, C 24, D 17, G 33, E 28; O is always "-"
    float UlamekVatA = 0, UlamekVatB = 0, UlamekVatC = 0, UlamekVatD = 0;  // slots A to D / 100
    QString OkresZmianyUkladu;    // the last period "yyyymm" of the 36-field book layout
};

// The own firm's identity as the firm record of the active firm gives it (MojaFirma.txt). The country and
// goods-group codes unpacked from KodyFirmy go into KodKrajuNip, KodKrajuSiedziby and KodGrupyTowarowej,
// which the system shares with the supplier hand-over group.
struct WlasnaFirma {
    QString EmailFirmy;           // the firm's e-mail address, the sender of help requests
    QString NazwaFirmy;
    QString NazwiskoWlasciciela;
    QString ImieWlasciciela;
    QString MiejscowoscFirmy;
    QString PortKasyFiskalnej;    // the fiscal printer port
    QString SymbolMagazynu;
    QString KodPocztowyFirmy, UrzadSkarbowyFirmy, UlicaFirmy, NumerDomuFirmy;
    QString KontoFirmy1, KontoFirmy2;
    QString KodyFirmy;            // the packed codes, 29 characters
    QString WyborKonta, NipFirmy, RegonFirmy, PowiatFirmy, WojewodztwoFirmy, NumerLokaluFirmy;
    QString GminaFirmy, TelefonFirmy, RodzajPlatnika, PocztaFirmy, PeselWlasciciela;
    QString DataUrodzeniaWlasciciela, DowodWlasciciela, NazwaSkroconaFirmy, FormaOpodatkowania;
    QString AktywneKonto;         // the account documents print
    QString NumerBdo;             // unpacked from KodyFirmy
    // The firm's choice (its settings file) to leave the receipt and discount lines off its invoices.
    bool BezLiniiOdbioru = false;
    QString NazwaWyswietlana;     // the display name the firm choice takes from the short display name box
    QString RoboczyUrzadSkarbowy; // the tax office of the record the firm window stepped to
};

// Desktop settings of this workstation: what the About box opens, which calculator is started and where the JPK
// templates are published.
struct UstawieniaPulpitu {
    QString StronaProducenta;     // web address of the maker's page (http or https only)
    QString AdresSchemJpk;        // the page that publishes the JPK templates (http or https); empty: the default
    QString ProgramKalkulatora;   // the calculator program; empty: the first desktop calculator found
    QString KluczAktualizacji;    // base64 of the maker's Ed25519 public key that signs program updates; empty: none
};

struct Tryby {
    StanDokumentu OtwartyDokument = StanDokumentu::sdBrak;
    int TrybWyboru = 0;
    int ZrodloEdycjiTowaru = 0;
    int TrybOtwarcia = 0;
    QString StronaOpakowan;
    bool VatOdBrutto = false;
};

// Hand-over group of documents: which document file the next window opens.
struct PrzekazanieDokumentu {
    QString PlikDokumentu;
    QString WybranaFakturaZakupu;
    QString WybranaNotaKorygujaca;  // "Nota<yy><mm><nnnnn>.dat" chosen in the note picker; emptied by the note's "&Koniec"
    QString NumerWybranegoDokumentu;
    QString MagazynDokumentu;
    QString WybraneZamowienie;  // "Zs<yy><mm><nnnnn>.dat" the order register hands to the order window
};

// Hand-over group of the customer chosen in the customer list.
struct PrzekazanieKlienta {
    QString NazwiskoKlienta;
    QString ImieKlienta;
    QString NipKlienta;
    QString SkrotKlienta;
    QString AdresKlienta;
    QString PeselKlienta;         // the PESEL of the customer of the invoice being saved
    QString NipZnormalizowany;    // the customer's NIP as the goods invoice cleaned it
    QString TelefonKlienta;
    QString KrajKlienta;
    QString Waluta;               // "EUR" switches amounts in words to euro units
    int WybranyWiersz = 0;        // the row chosen in the customer or supplier list; 0: none, or a new record
    int LicznikRekordow = 0;      // the position a new customer or supplier record will take
    QString KluczKlienta;         // name, first name and short name of the debt record read last
};

// Hand-over group of the supplier chosen in the supplier list.
struct PrzekazanieKontrahenta {
    QString NazwaKontrahenta;
    QString NazwaKontrahentaCd;
    QString KodPocztaKontrahenta;
    QString MiejscowoscKontrahenta;
    QString UlicaKontrahenta;
    QString NumerDomuKontrahenta;
    QString NumerLokaluKontrahenta;
    QString NipKontrahenta;
    QString RegonKontrahenta;
    QString KontoKontrahenta;
    QString SkrotKontrahenta;
    QString RodzajKontrahenta;
    QString KodKrajuNip;
    QString KodKrajuSiedziby;
    QString TypZakupuKontrahenta;
    QString KodGrupyTowarowej;
};

// Hand-over group of a deposit taken against a document; the deposit window reads it when it loads.
struct PrzekazanieZadatku {
    QString NumerDokumentuPowiazanego;  // number of the deposit (of a new one: register count + 1)
    QString TytulZadatku;               // "Zadatek na towar " and the number
    QString DataZadatku;                // "dd-mm-yyyy"
    float WartoscDokumentuZadatku = 0;
    float KwotaZadatku = 0;
    qint16 TrybZadatku = 0;             // 0: a new deposit
    int PozycjaZadatku = 0;             // the deposit register's choice: its position as the register read it; 0 none
};

// What the built-in postal code lookup found; these five are emptied before every lookup. The customer list
// hands the accounting note a customer's post office and town here too, with the postal code.
struct AdresZKodu {
    QString AdresPoczta;
    QString AdresMiejscowosc;
    QString AdresGmina;
    QString AdresWojewodztwo;
    QString AdresPowiat;
    QString AdresKodPocztowy;
};

// The working address of the postal code register: the entry it read last.
struct AdresRoboczy {
    QString RoboczaPoczta;
    QString RoboczaMiejscowosc;
    QString RoboczaGmina;
    QString RoboczeWojewodztwo;
    QString RoboczyPowiat;
    QString RoboczaUlica;
};

// What the open document's editor leaves for the windows it opens and for the printouts.
struct WartosciDokumentu {
    qint16 LicznikWierszy = 0;     // the number of line rows of the open document's line grid
    float WartoscDlaKorekty = 0;   // the number of goods records the invoice editor loaded into its goods grid
    QString TekstKwotySlownie;     // the amount of the open document for the amount in words
};

// The two markers that TekstMiedzyZnacznikami cuts a bank statement line between; set before each call.
struct Znaczniki {
    QString ZnacznikPoczatku;
    QString ZnacznikKonca;
};

// The cell last clicked in a grid.
struct Siatka {
    int WierszSiatki = 0;
    int KolumnaSiatki = 0;
    int ZnacznikKlawisza = 0;     // goods grid: 0 after a mouse or cursor move, 1 when Enter asks for a sale,
                                  // 5 after a reload of a non-empty list
    QString SciezkaPliku;         // the path handed to the busy and file-exists tests
    QString NumerGrupy;           // the last line read from grupy.dta by the goods list
    QString NazwaGrupyTowarowej;
};

// The lines of the document being entered: how many were added, and the cell last clicked in its lines grid.
struct PozycjeDokumentu {
    float LicznikPozycji = 0;     // raised for every line added, never lowered until the document closes
    int WierszPozycji = 0;
    int KolumnaPozycji = 0;
};

// The numbers the daily takings report offers for the next cash documents; the cash-document window takes
// them when it opens.
struct NumeryKasowe {
    int NumerKP = 0;    // a KP (cash in)
    int NumerKPKW = 0;  // a KW (cash out)
};

// The taxpayer as the tax book's year file names him; the book window's opening sets them from its header.
struct Podatnik {
    QString PodatnikNazwisko;
    QString PodatnikImie;
    QString PodatnikNip;
};

// The fixed asset chosen in the register, for its buttons and the card editor.
struct WyborSrodkaTrwalego {
    int NumerWybranejKarty = 0;   // the number (header item 1) of the chosen card
    int WierszWybranegoRoku = 0;  // the ordinal of the chosen year record, 1 for the card's first
};

// The chart of accounts of the financial ledger in use: the short name of its file in the firm's FK folder, set by
// the chart windows each time they list or show a chart, and kept after they close.
struct PlanKontFK {
    QString SkrotPlanuKont;
};

struct AppState {
    KontekstFirmy firma;
    DataPracy data;
    Drukowanie druk;
    Dostep dostep;
    Tryby tryby;
    PrzekazanieDokumentu dokument;
    PrzekazanieKlienta klient;
    PrzekazanieKontrahenta kontrahent;
    PrzekazanieZadatku zadatek;
    AdresZKodu adres;
    AdresRoboczy roboczy;
    WartosciDokumentu wartosci;
    Znaczniki znaczniki;
    Siatka siatka;
    PozycjeDokumentu pozycje;
    ParametryOgolne parametry;
    WlasnaFirma wlasna;
    UstawieniaPulpitu pulpit;
    NumeryKasowe kasa;
    Podatnik podatnik;
    WyborSrodkaTrwalego srodki;
    PlanKontFK planKont;
};
