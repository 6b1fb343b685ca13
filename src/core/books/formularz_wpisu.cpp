/*
 * Runs the entry form's event handling on a FormularzWpisu passed by reference, with messages
 * going through Dialogs. The type text and the "Tak"/"Nie" option drive each other: a change of
 * either calls the other's handler, and the chain ends because UstawTyp and UstawOpcje return when
 * the value is already there. A chosen payment kind is turned into a due date counted from the
 * event date. The two reset buttons put the form back through the same setters, so the order of
 * their steps decides which handlers see which values. A click in an amount box recolours the form
 * and clears the amounts of the opposite side, revenue or cost.
 */
#include "core/books/formularz_wpisu.h"

#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/documents/rodzaj_transakcji.h"
#include "core/ports/dialogs.h"

#include <QDate>
#include <cmath>

const QStringView ListaTypow[4] = {u"FSV", u"FP ", u"WEW", u"RO "};
// TerminPlatnosci reads these texts: a row starting with "Przelew" gives its days in the three
// characters after that word, so a reworded row changes the due date.
const QStringView ListaRodzajowPlatnosci[14] = {
    u"Gotowka",        u"Przelew 3 dni",  u"Przelew 7 dni", u"Przelew 14 dni",   u"Przelew 21 dni",
    u"Przelew 30 dni", u"Przelew 60 dni", u"Przelew 90 dni", u"Kompensata",      u"Przelew",
    u"Faktoring",      u"Wpłata częsciowa", u"Karta",       u"Przedpłata"};
// In every row but the first the code fills 14 characters before the dash, so the padding spaces
// belong to the text.
const QStringView ListaProcedur[15] = {
    u"nie dotyczy",
    u"SW            - Sprzedaż wysyłkowa",
    u"EE            - Usługi elektroniczne",
    u"TP            - Transakcje powiązane",
    u"TTWNT         - Powiązania trójstronne",
    u"TTD           - Transakcje łańcuchowe",
    u"MRT           - Marża turystyka",
    u"MRT_UZ        - Marża używane",
    u"I42           - Import 42  ",
    u"I63           - Impor t63",
    u"BSPV          - BSPV",
    u"DOSTAWABSPV   - Dostawa BSPV",
    u"PROWIZJABMPV  - Prowizja_BMPV",
    u"MPP           - Metoda Podzielonej Płatności",
    u"KorektaPodstaw- Korekta podstawy"};
const QStringView ListaGrupTowarowych[14] = {
    u"00 - NIE PODLEGA",      u"01 - akcyza",
    u"02 - akcyza od paliw",  u"03 - dostawa oleju opałowego",
    u"04 - wyroby tytoniowe", u"05 - dostawa odpadów",
    u"06 - dostawa elektroniki", u"07 - pojazdy sam i częsci",
    u"08 - dostaw metali ",   u"09 - dostawa leków",
    u"10 - dostawa budowli i gruntów", u"11 - emisje gazów",
    u"12 - usługi niematerialne  ", u"13 - usługi transportowe"};

double WartoscPola(const QString& tekst) { return LiczbaNaPoczatku(tekst, Przecinek::JakKropka); }

// The pointers lead into this very form: they must not outlive it, and a copy of the form needs
// its own call.
std::array<PoleKwoty*, 7> FormularzWpisu::kwoty() {
    return {&txtPrzychody, &txtPozostalePrzychody, &txtZakupy, &txtPozostaleKoszty, &txtKosztyUboczneZakupu,
            &txtKosztyReklamy, &txtWynagrodzenia};
}
// Both rate columns list the rates in the same order, so one index means the same rate in each;
// KwotaMouseDown relies on this and on "np" being last, at index 6.
std::array<PoleKwoty*, 7> FormularzWpisu::kolumna1() { return {&txt22, &txt12, &txt7, &txt3, &txt0, &txtZw, &txtnp}; }
std::array<PoleKwoty*, 7> FormularzWpisu::kolumna2() {
    return {&txtK22, &txtK12, &txtK7, &txtK3, &txtK0, &txtKzW, &txtKnp};
}

namespace {

// `kod` is compared exactly with the result of KodTypu, so it must be six characters long,
// trailing spaces included.
struct Podpis {
    QStringView kod, zmiana, wybor;
};
// The captions of the type codes: on a change of the text, and on a row picked from the list. A null
// caption leaves Label61 as it is.
constexpr Podpis kPodpisy[] = {
    {u"FSV   ", u"Faktura VAT Sprzedaży", u"Faktura VAT sprzedaży"},
    {u"FP    ", u"Faktura do paragonu", u"Faktura do paragonu"},
    {u"MPP   ", u"Metoda podzielonej płatności", u"Metoda podzielonej płatności"},
    {u"SW    ", u"Sprzedaż wysyłkowa", u"Sprzedaz wysyłkowa"},
    {u"MK    ", u"Metoda kasowa", u"Metoda kasowa"},
    {u"TP    ", u"Transakcje powiązane", u"Transakcje powiązane"},
    {u"EE    ", u"Usługi elektroniczne", u"Usługi elektroniczne"},
    {u"TL    ", u"Transakcje liniowe", u"Transakcje liniowe"},
    {u"TT_WNT", u"Transakcje zagraniczne", u"Transakcje zagraniczne"},
    {u"MR_T  ", u"Marża turystyczna", u"Marża turystyczna"},
    {u"MRUZ  ", u"Marża towary używane", u"Marża towary używane"},
    {u"WEW   ", u"Dokument wewntrzny", u"Dokument wewntrzny"},
    {u"RO    ", u"Dokument wew. z kas fiskalnych", u"Dokument z kas fiskalnych"},
    {u"FZV   ", {}, u"Faktura VAT zakupu"},
};

// Brings a typed, picked or stored text to one form: "FSV", "FSV " and "FSV   " all give the
// six-character code "FSV   ".
QString KodTypu(const QString& tekst) { return DoLewej(tekst.trimmed(), 6); }

// Null for a code without a row, for instance while a code is half typed; the callers then keep
// the caption shown.
const Podpis* PodpisTypu(const QString& kod) {
    for (const auto& p : kPodpisy)
        if (p.kod == kod) return &p;
    return nullptr;
}

// The common part of the payment handlers; false when the day is missing.
bool TerminPlatnosci(FormularzWpisu& f, const QString& rodzaj, Dialogs& dialogs) {
    const QString data = DataZdarzenia(f);
    if (f.cmbDzien.isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Żle - musi być wpisany dzień zdarzenia"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Popraw !!"));
        return false;
    }
    int dni = 0;
    // For "Przelew 14 dni" the three characters from position 7 are " 14", so 14 days are added:
    // 20-01-2024 gives 03-02-2024. Other kinds, such as "Gotowka", add 0 and the due date is the
    // event date.
    if (rodzaj.left(7).toUpper() == u"PRZELEW") dni = static_cast<int>(std::nearbyint(LiczbaNaPoczatku(rodzaj.mid(7, 3), Przecinek::JakKropka)));
    // A day that the month does not have leaves the due date as it was; the window stays usable.
    const QDate zdarzenie = QDate::fromString(data, QStringLiteral("dd-MM-yyyy"));
    if (zdarzenie.isValid()) f.txtTerminPlatnosci = zdarzenie.addDays(dni).toString(QStringLiteral("dd-MM-yyyy"));
    f.fokus = FokusFormularza::txtTerminPlatnosci;
    // Only an empty issue date is filled, so one already typed stays.
    if (f.txtDataWystawienia.isEmpty()) f.txtDataWystawienia = data;
    return true;
}

void WyzerujSumy(FormularzWpisu& f) {
    const QString zero = QStringLiteral("0");
    f.LbRazemVATNetto = f.txtRazemNetto = f.lb22 = f.lb12 = f.lb7 = f.lb3 = f.lbVATWartosc = zero;
}
}  // namespace

const QString kRodzajWynagrodzenia = QStringLiteral("Wynagrodzenia");
const QString kTypWewnetrzny = QStringLiteral("WEW   ");

void Maluj(std::initializer_list<PoleKwoty*> pola, KolorPola kolor) {
    for (PoleKwoty* p : pola) p->kolor = kolor;
}

// The parts are joined unchecked: with no day chosen the result is like "-03-2024", so a caller
// has to test the day itself.
QString DataZdarzenia(const FormularzWpisu& f) { return f.cmbDzien + u'-' + f.txtMM + u'-' + f.txtRRRR; }

// The comparison is exact, so "FSV" and "FSV   " count as different texts. The new text is stored
// before the handler runs, because cmbTyp_Change reads it from the form.
void UstawTyp(FormularzWpisu& f, const QString& typ) {
    if (f.cmbTyp == typ) return;
    f.cmbTyp = typ;
    cmbTyp_Change(f);
}

// Option1 is set before the click handler runs: the handler comes back here through cmbTyp_Change,
// finds the value already set and stops. Set later, the two would call each other without end.
void UstawOpcje(FormularzWpisu& f, bool tak) {
    if (f.Option1 == tak) return;
    f.Option1 = tak;
    if (tak)
        Option1_Click(f);
    else
        Option2_Click(f);
}

void UstawFirme(FormularzWpisu& f, const QString& firma) {
    if (f.cmbFirma == firma) return;
    f.cmbFirma = firma;
    cmbFirma_Change(f);
}

void cmbFirma_Change(FormularzWpisu& f) { f.ZapamietanaFirma = f.cmbFirma.left(25); }

void cmbTyp_Change(FormularzWpisu& f) {
    // With wages the type is always the internal document: the forced text is the one handled here.
    const bool wynagrodzenia = f.cmbRodzajTR == kRodzajWynagrodzenia;
    if (wynagrodzenia) f.cmbTyp = kTypWewnetrzny;
    const QString kod = KodTypu(f.cmbTyp);
    if (const Podpis* p = PodpisTypu(kod); p && !p->zmiana.isNull()) f.Label61 = p->zmiana.toString();
    // Any code but "FP    " means "Tak". With "Tak" set, typing "FP" switches to "Nie";
    // Option2_Click then pads the text to "FP    " and the nested change finds nothing more to
    // switch.
    UstawOpcje(f, kod != u"FP    ");
    if (wynagrodzenia) f.cmbTyp = kTypWewnetrzny;
}

void cmbTyp_Click(FormularzWpisu& f, const QString& wybrany) {
    f.cmbTyp = wybrany;
    const QString kod = KodTypu(wybrany);
    if (const Podpis* p = PodpisTypu(kod)) f.Label61 = p->wybor.toString();
    UstawOpcje(f, kod != u"FP    ");
    // Written again after UstawOpcje: a switch from "Nie" to "Tak" runs Option1_Click, whose type
    // change replaces the caption set above.
    if (kod == u"FZV   ") f.Label61 = QStringLiteral("Faktura VAT zakupu");
}

void Option1_Click(FormularzWpisu& f) { UstawTyp(f, QStringLiteral("FSV   ")); }
void Option2_Click(FormularzWpisu& f) { UstawTyp(f, QStringLiteral("FP    ")); }

void cmbRodzajPlatnosci_Click(FormularzWpisu& f, Dialogs& dialogs) { TerminPlatnosci(f, f.cmbRodzajPlatnosci, dialogs); }

bool cmbRodzajPlatnosci_KeyPress(FormularzWpisu& f, Dialogs& dialogs) {
    return TerminPlatnosci(f, f.cmbRodzajPlatnosci, dialogs);
}

// Unlike cmdWyczysc_Click it keeps the issue date and the colours of the boxes. The type text is
// touched only if the option was "Nie".
void CmdNowy_Click(FormularzWpisu& f) {
    f.txtNRFaktury.clear();
    UstawFirme(f, PodpowiedzFirmy.toString());
    f.txtKod.clear();
    f.txtMiejscowosc.clear();
    f.txtUlica.clear();
    f.txtNrDomu.clear();
    f.txtLokal.clear();
    // Must come before UstawOpcje below: while the kind is still wages, cmbTyp_Change would force
    // the internal document type instead of "FSV   ".
    f.cmbRodzajTR = RodzajTransakcjiBrak.toString();
    for (PoleKwoty* p : f.kwoty()) p->tekst.clear();
    for (PoleKwoty* p : f.kolumna1()) p->tekst.clear();
    f.cmbRodzajPlatnosci.clear();
    f.txtTerminPlatnosci.clear();
    f.txtKodNadaniaNIP = f.txtKodSiedziby = QStringLiteral("PL");
    f.cmbKodTypuDokumentu.clear();
    f.cmbKodGrupyTowarowej = QStringLiteral("00");
    UstawOpcje(f, true);
    f.cmbDzien.clear();
    f.txtUwagi.clear();
    f.txtNIP.clear();
    for (PoleKwoty* p : f.kolumna2()) p->tekst.clear();
    f.txt50 = QStringLiteral("100");
    WyzerujSumy(f);
}

void cmdWyczysc_Click(FormularzWpisu& f) {
    for (PoleKwoty* p : f.kolumna1()) p->tekst.clear();
    UstawTyp(f, QStringLiteral("FSV"));
    for (PoleKwoty* p : f.kolumna2()) p->tekst.clear();
    f.lb22.clear();
    f.lb12.clear();
    f.lb7.clear();
    f.lb3.clear();
    f.txtNRFaktury.clear();
    UstawFirme(f, PodpowiedzFirmy.toString());
    for (QString* t : {&f.txtKod, &f.txtMiejscowosc, &f.txtUlica, &f.txtNrDomu, &f.txtLokal, &f.txtKodNadaniaNIP,
                       &f.txtKodSiedziby})
        t->clear();
    f.cmbKodTypuDokumentu.clear();
    f.cmbKodGrupyTowarowej = QStringLiteral("00");
    f.cmbRodzajPlatnosci.clear();
    f.txtTerminPlatnosci.clear();
    f.txtDataWystawienia.clear();
    for (PoleKwoty* p : f.kwoty()) p->kolor = KolorPola::Tlo;
    for (PoleKwoty* p : f.kolumna1()) p->kolor = KolorPola::Tlo;
    f.cmbRodzajTR = RodzajTransakcjiBrak.toString();
    for (PoleKwoty* p : f.kwoty()) p->tekst.clear();
    UstawOpcje(f, true);
    f.cmbDzien.clear();
    f.txtUwagi.clear();
    f.txtNIP.clear();
    // Comes after the clearing above, so the four VAT labels end as "0" and not empty.
    WyzerujSumy(f);
}

// The box is recognised by its address, so `pole` must be a member of `f` itself, not a copy.
void KwotaMouseDown(FormularzWpisu& f, PoleKwoty& pole) {
    const bool przychod = &pole == &f.txtPrzychody || &pole == &f.txtPozostalePrzychody;
    // Sales and purchases go with the first rate column; the other five amounts go with the
    // second.
    const bool pierwsza = &pole == &f.txtPrzychody || &pole == &f.txtZakupy;
    auto k1 = f.kolumna1(), k2 = f.kolumna2();
    for (int i = 0; i < 6; ++i) {  // the "np" row keeps its colour
        k1[i]->kolor = pierwsza ? KolorPola::JasnoZolty : KolorPola::Tlo;
        k2[i]->kolor = pierwsza ? KolorPola::Tlo : KolorPola::JasnoZolty;
    }
    for (PoleKwoty* p : f.kwoty()) {
        if (p == &pole) continue;
        p->kolor = KolorPola::Tlo;
        const bool innyPrzychod = p == &f.txtPrzychody || p == &f.txtPozostalePrzychody;
        // An entry keeps either revenue or costs: a click in txtZakupy clears both revenue boxes
        // but leaves txtWynagrodzenia, which is on the same side.
        if (innyPrzychod != przychod) p->tekst.clear();
    }
    pole.kolor = KolorPola::Zolty;
}

bool txtNRFaktury_KeyPress(FormularzWpisu& f, int klawisz) {
    if (klawisz != 13) return false;
    f.fokus = FokusFormularza::cmbRodzajTR;
    return true;
}

bool cmbRodzajTR_KeyPress(FormularzWpisu& f, int klawisz) {
    if (klawisz != 13) return false;
    f.fokus = FokusFormularza::cmbFirma;
    return true;
}
