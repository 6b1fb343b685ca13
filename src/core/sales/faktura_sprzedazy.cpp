/*
 * Keeps the invoice window's header values consistent when one of them changes; the caller moves
 * them to and from its controls. The type text and the option pair drive each other: a new text
 * runs the rule, the rule selects an option, and a newly selected option writes its own text back
 * until nothing more changes. Due dates and remaining amounts are worked out afresh from the box
 * texts on each call, and an empty optional means there is no new value to show. The currency and
 * the customer go into the shared AppState, whose customer fields also feed the window title.
 */
#include "core/sales/faktura_sprzedazy.h"

#include "core/common/app_state.h"
#include "core/common/daty.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury.h"
#include "core/ports/dialogs.h"
#include "core/records/opakowania.h"

namespace {
QStringList Lista(std::initializer_list<const char*> teksty) {
    QStringList l;
    for (const char* t : teksty) l << QString::fromUtf8(t);
    return l;
}

// Gives exactly szerokosc characters: longer text loses its end, shorter text gets blanks on the
// right. The type comparison and the fixed-width address both rely on this.
QString Lewo(const QString& t, int szerokosc) { return t.left(szerokosc).leftJustified(szerokosc, u' '); }

// The captions of the type rules, tried in this order (a later match wins).
struct PodpisTypu {
    // Six characters with the blanks, because regula compares the whole padded code; an entry of
    // another length would never match.
    const char* typ;
    const char* podpis;
};
// The place of MPP matters: SW or MK come later and override the split payment caption brought by
// the procedure text, while FSV and FP come earlier and lose theirs to it.
const PodpisTypu kPodpisy[] = {
    {"FSV   ", "Faktura VAT"},          {"FP    ", "Faktura do paragonu"},
    {"MPP   ", "Metoda podzielonej płatności"}, {"SW    ", "Sprzedaz wysyłkowa"},
    {"MK    ", "Metoda kasowa"},        {"TP    ", "Transakcje powiązane"},
    {"EE    ", "Usługi elektroniczne"}, {"TL    ", "Transakcje liniowe"},
    {"TT_WNT", "Transakcje zagraniczne"}, {"MR_T  ", "Marża turystyczna"},
    {"MR_UZ ", "Marża towary używane"}, {"WEW   ", "Sprzedaż wewntrzna"},
    {"RO    ", "Dokument wew. z kas fiskalnych"},
};
}  // namespace

// DniPlatnosci reads the day count out of these texts, so rewording a "Przelew" entry changes the
// due date.
const QStringList& SposobyPlatnosci() {
    static const QStringList l = Lista({"Gotowka", "Przelew 3 dni", "Przelew 7 dni", "Przelew 14 dni", "Przelew 21 dni",
                                        "Przelew 30 dni", "Przelew 60 dni", "Przelew 90 dni", "Kompensata", "Przelew",
                                        "Faktoring", "Wpłata częsciowa", "Karta", "Przedpłata"});
    return l;
}

// The uneven trailing blanks do not affect the type rule, which trims and pads the text to six
// characters first.
const QStringList& TypyFaktury() {
    static const QStringList l = Lista({"FSV  ", "FP      ", "MPP     ", "SW   ", "MK      ", "TP      ", "EE     ",
                                        "TL     ", "TT_WNT", "MR_T  ", "MR_UZ ", "WEW   ", "RO    "});
    return l;
}

const QStringList& ProceduryJpk() {
    static const QStringList l = Lista(
        {"SW            - Sprzedaż wysyłkowa", "EE            - Usługi elektroniczne",
         "TP            - Transakcje powiązane", "TTWNT         - Powiązania trójstronne",
         "TTD           - Transakcje łańcuchowe", "MRT           - Marża turystyka", "MRT_UZ        - Marża używane",
         "I42           - Import 42  ", "I63           - Impor t63", "BSPV          - BSPV",
         "DOSTAWABSPV   - Dostawa BSPV", "PROWIZJABMPV  - Prowizja_BMPV",
         "MPP           - Metoda Podzielonej Płatności", "KorektaPodstaw- Korekta podstawy", "Nie dotyczy   "});
    return l;
}

const QStringList& KodyGrupTowarowych() {
    static const QStringList l = Lista(
        {"00 - NIE PODLEGA", "01 - akcyza", "02 - akcyza od paliw", "03 - dostawa oleju opałowego",
         "04 - wyroby tytoniowe", "05 - dostawa odpadów", "06 - dostawa elektroniki", "07 - pojazdy sam i częsci",
         "08 - dostaw metali ", "09 - dostawa leków", "10 - dostawa budowli i gruntów", "11 - emisje gazów",
         "12 - usługi niematerialne  ", "13 - usługi transportowe"});
    return l;
}

const QStringList& WalutyFaktury() {
    static const QStringList l = Lista({"PLN", "EUR"});
    return l;
}

// None of the three starting texts equals an entry of its list (blanks or letter case differ), so
// an exact lookup would not find them.
QString PoczatkowyTyp() { return QStringLiteral("FSV   "); }
QString PoczatkowaProcedura() { return QStringLiteral("nie dotyczy   "); }
QString PoczatkowyKodGrupy() { return QStringLiteral("00- NIE PODLEGA"); }

// A code outside the table leaves podpis as it was, unless the procedure brings the split payment
// caption, and still counts as a VAT type.
void TypFaktury::regula(bool zmianaTekstu) {
    const QString t = Lewo(typ.trimmed(), 6);
    for (const PodpisTypu& p : kPodpisy) {
        const bool mpp = zmianaTekstu && QLatin1StringView(p.typ) == u"MPP   " && procedura.startsWith(u"MPP");
        if (t == QLatin1StringView(p.typ) || mpp) podpis = QString::fromUtf8(p.podpis);
    }
    // This can replace the type just entered: "SW" chosen while Nie is selected switches to Vat,
    // which writes "FSV   " into typ. With Vat already selected, "SW" stays.
    wybierzOpcje(t == u"FP    " ? Nie : Vat);
}

void TypFaktury::zmienTekst(const QString& tekst) {
    // The comparison is exact, so "FP   " and "FP    " count as a change although the rule treats
    // them alike.
    if (typ == tekst) return;
    typ = tekst;
    regula(true);
}

void TypFaktury::wybierz(const QString& tekst) {
    typ = tekst;
    // Runs the rule even for the same text, but without looking at the procedure.
    regula(false);
}

void TypFaktury::wybierzOpcje(Opcja o) {
    if (opcja == o || o == Zadna) return;
    // Must be set before zmienTekst: the rule run there calls back into this method, and the check
    // above then ends the recursion.
    opcja = o;
    if (o == Vat) {
        zmienTekst(QStringLiteral("FSV   "));
        // Set after zmienTekst, so it replaces whatever caption the rule has just chosen, the
        // split payment one included.
        podpis = QStringLiteral("Faktura Vat");
    } else {
        zmienTekst(QStringLiteral("FP   "));
        podpis = QStringLiteral("Faktura do paragonu");
    }
}

void TypFaktury::zPlatnika(const QString& litera) {
    // The opening writes the type box and selects an option in the order of the payer type; the rules
    // settle the rest.
    if (litera == u"V") {
        zmienTekst(QStringLiteral("FSV   "));
        wybierzOpcje(Vat);
    } else if (litera == u"E") {
        // With no option selected yet, "E" matches no caption, its rule selects Vat and that
        // writes "FSV   ", so the next call finds nothing to do.
        zmienTekst(QStringLiteral("E"));
        wybierzOpcje(Vat);
    } else if (litera == u"U") {
        wybierzOpcje(Nie);
        zmienTekst(QStringLiteral("FP    "));
    } else if (litera == u"M") {
        wybierzOpcje(Nie);
        zmienTekst(QStringLiteral("M"));
    } else if (litera == u"R") {
        zmienTekst(QStringLiteral("R"));
    } else if (litera == u"S") {
        zmienTekst(QStringLiteral("MPP  "));
        // Assigned directly, so no rule runs and podpis stays until the next change of type or
        // option.
        procedura = QStringLiteral("MPP") + QString(14, u' ');
    }
}

int DniPlatnosci(const QString& forma) {
    if (forma.left(7).toUpper() != u"PRZELEW") return 0;
    return static_cast<int>(LiczbaNaPoczatku(forma.mid(7).trimmed(), Przecinek::KonczyLiczbe));
}

std::optional<TerminPlatnosci> TerminDlaFormy(const QString& forma, const QString& dataSprzedazy) {
    const auto sprzedaz = DataZPola(dataSprzedazy);
    if (!sprzedaz) return std::nullopt;
    // Forms without a transfer give 0 days, so the due date is the sale date; "Przelew 14 dni" on
    // 20 January gives 3 February.
    const int n = DniPlatnosci(forma);
    return TerminPlatnosci{sprzedaz->addDays(n).toString(QStringLiteral("dd-MM-yyyy")), u' ' + QString::number(n)};
}

std::optional<TerminPlatnosci> TerminDlaFormy(const QString& forma, const QString& dataSprzedazy, Dialogs& dialogs) {
    std::optional<TerminPlatnosci> t = TerminDlaFormy(forma, dataSprzedazy);
    if (!t) KomunikatBrakuDaty(dialogs);
    return t;
}

std::optional<int> DniDoTerminu(const QString& dataSprzedazy, const QString& termin) {
    if (dataSprzedazy.size() != 10 || termin.size() != 10) return std::nullopt;
    const auto s = DataZPola(dataSprzedazy), t = DataZPola(termin);
    if (!s || !t) return std::nullopt;
    // Negative when the due date lies before the sale date.
    if (s->year() == t->year()) return DzienRoku(*t) - DzienRoku(*s);
    // From 27 December 2023 to 10 January 2024: 365 - 361 + 10 = 14. Taking 31 December of the
    // sale year covers leap years.
    return DzienRoku(QDate(s->year(), 12, 31)) - DzienRoku(*s) + DzienRoku(*t);
}

void KomunikatBrakuDaty(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral("Brak ustalonej daty! "), Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Wprowadź datę "));
}

QString DniDoTerminuNaEtykiete(const QString& dataSprzedazy, const QString& termin, Dialogs& dialogs) {
    if (const auto dni = DniDoTerminu(dataSprzedazy, termin)) return QString::number(*dni);
    KomunikatBrakuDaty(dialogs);
    return {};
}

std::optional<bool> ZmienWalute(AppState& stan, const QString& tekst, bool zListy) {
    const bool obca = !tekst.isEmpty() && tekst != u"0" && tekst != u"PLN";
    if (obca) {
        stan.klient.Waluta = tekst;
        return true;
    }
    stan.klient.Waluta = QStringLiteral("PLN");
    if (zListy) return std::nullopt;
    return false;
}

std::optional<QString> PozostajePoWplacie(const QString& bruttoRazem, const QString& wplata) {
    const double kwota = LiczbaNaPoczatku(wplata, Przecinek::JakKropka);
    // Written as a negation so that a value that is not a number is refused too.
    if (!(kwota > 0)) return std::nullopt;
    SumaKwot s;
    s.dodaj(LiczbaNaPoczatku(bruttoRazem, Przecinek::JakKropka));
    // An overpayment is not stopped here and gives a negative remainder.
    s.dodaj(-kwota);
    return FormatujLiczbeGrupowana(s.wartosc(), u"######0.00");
}

bool PrzekazDoOpakowan(AppState& stan, const KlientDoOpakowan& k, Dialogs& dialogs) {
    PrzekazanieKlienta& p = stan.klient;
    p.NazwiskoKlienta = ZamienCudzyslowy(k.nazwisko);
    p.ImieKlienta = ZamienCudzyslowy(k.imie);
    p.NipKlienta = k.nip;
    p.SkrotKlienta = k.skrot;
    // The parts have fixed widths, 63 characters in all with the separating blanks; the house
    // number is aligned right, "7" becoming two blanks and 7.
    p.AdresKlienta = Lewo(k.kod, 6) + u' ' + Lewo(k.poczta, 15) + u' ' + Lewo(k.miejscowosc, 15) + u' ' +
                     Lewo(k.ulica, 20) + u' ' + k.nrDomu.left(3).rightJustified(3, u' ');
    // On refusal the customer fields above are already overwritten; only StronaOpakowan keeps its
    // earlier value.
    if (!SkrotPartneraOpakowan(p.SkrotKlienta, dialogs)) return false;  // it names the ledger file
    stan.tryby.StronaOpakowan = QStringLiteral("S");
    return true;
}

QString TytulFaktury(const AppState& stan) {
    return stan.firma.SkrotFirmy + QStringLiteral(" faktura sprzedaży dla ") + stan.klient.NazwiskoKlienta + u' ' +
           stan.klient.ImieKlienta + QStringLiteral(" NIP-") + stan.klient.NipKlienta;
}

QString OpisMetodyVat(bool vatOdBrutto) {
    return vatOdBrutto ? QStringLiteral("VAT od wart brutto") : QStringLiteral("VAT od ceny  netto");
}
