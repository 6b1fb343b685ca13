/*
 * Turns a VAT-7 declaration into the numbered items of its saved file and back. One table, built
 * by Uklad(), says what each item holds; PozycjeDeklaracjiVAT7 walks it to write and
 * DeklaracjaZPozycji walks it to load, so both directions follow the same numbering. Saving runs
 * from the struct through the item list to bytes. Loading first splits bytes into items with
 * CzytajDeklaracjeVAT7, whose `cala` flag tells whether they form a whole declaration, and then
 * lays them over an existing declaration. New declarations take their period, date and declarant
 * from the program's shared state.
 */
#include "core/taxes/deklaracja_vat7.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"

#include <cmath>

namespace {

// True only for a non-empty text of the characters 0 to 9. The explicit range also refuses digits
// of other scripts, which QChar's own digit test would accept.
bool TylkoCyfry(QStringView t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// What an item of the file holds.
enum class Rodzaj {
    Stala,      // a fixed text (or the number 1 of item 1)
    Pusta,      // a spare item, written empty
    Pole,       // the text of a box
    Znak,       // a mark, 1 or 0
    Cel,        // item 6: 1 "1.Złożenie ", 2 "2.Korekta"
    Zalaczniki, // item 83: 1 "1.Tak", 2 "2.Nie"
    Firma,      // an item of the declarant
    Okres,      // items 2 to 4
    Data,       // item 87, the date of filling
    Ordzu,      // item 102, the justification
};

// One row of the layout. `rodzaj` decides how the other two are read: `nr` is a box number for a
// Pole, an item number for a Firma or Okres, and the written value for a Stala without a text.
struct OpisPozycji {
    Rodzaj rodzaj;
    int nr = 0;            // the box of a Pole or Znak, the item of a Firma or Okres
    const char16_t* tekst = nullptr;  // a Stala
};

// Keyed by the item number in the file, not by a box number. An unlisted number gives nullptr, and
// the callers dereference the result at once, so each item the layout marks as Firma must have a
// case here.
QString* PoleFirmy(FirmaDeklaracjiVAT7& f, int pozycja) {
    switch (pozycja) {
    case 5: return &f.UrzadSkarbowyFirmy;
    case 7: return &f.RodzajPlatnika;
    case 8: return &f.NazwaFirmy;
    case 9: return &f.KrajKlienta;
    case 10: return &f.WojewodztwoFirmy;
    case 11: return &f.PowiatFirmy;
    case 12: return &f.GminaFirmy;
    case 13: return &f.UlicaFirmy;
    case 14: return &f.NumerDomuFirmy;
    case 15: return &f.NumerLokaluFirmy;
    case 16: return &f.MiejscowoscFirmy;
    case 17: return &f.KodPocztowyFirmy;
    case 18: return &f.PocztaFirmy;
    case 19: return &f.RegonFirmy;
    case 20: return &f.PeselWlasciciela;
    case 21: return &f.ImieWlasciciela;
    case 22: return &f.NazwiskoWlasciciela;
    case 23: return &f.NipFirmy;
    case 84: return &f.WystawiajacyImie;
    case 85: return &f.WystawiajacyNazwisko;
    case 86: return &f.TelefonFirmy;
    default: return nullptr;
    }
}
const QString& PoleFirmy(const FirmaDeklaracjiVAT7& f, int pozycja) {
    return *PoleFirmy(const_cast<FirmaDeklaracjiVAT7&>(f), pozycja);
}

// Items 1 to 102 of the file, in order.
const std::array<OpisPozycji, LiczbaPozycjiVAT7Pelna>& Uklad() {
    // Built once, on the first call, and shared by all later ones.
    static const auto uklad = [] {
        std::array<OpisPozycji, LiczbaPozycjiVAT7Pelna> u{};
        // Items count from 1 and the array from 0, so item 87 lands in u[86].
        auto ustaw = [&](int pozycja, OpisPozycji o) { u[static_cast<std::size_t>(pozycja - 1)] = o; };
        // Fills the table with spare items first, because a zeroed row would mean Stala and be
        // written as the number 0. Items 40, 50, 53, 65, 66, 67 and 75 get no later row and stay
        // spare.
        for (int i = 1; i <= LiczbaPozycjiVAT7Pelna; ++i) ustaw(i, {Rodzaj::Pusta});
        // No text is given here, so the item is written as the number 1 and not as a string.
        ustaw(1, {Rodzaj::Stala, 1});
        for (int i = 2; i <= 4; ++i) ustaw(i, {Rodzaj::Okres, i});
        ustaw(6, {Rodzaj::Cel});
        for (int i : {5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 84, 85, 86})
            ustaw(i, {Rodzaj::Firma, i});
        // The boxes at their items.
        const std::pair<int, int> pola[] = {
            {24, 10}, {25, 11}, {26, 13}, {27, 14}, {28, 15}, {29, 17}, {30, 19}, {31, 21}, {32, 22}, {33, 23},
            {34, 25}, {35, 27}, {36, 29}, {37, 37}, {38, 40}, {39, 42}, {41, 31}, {42, 16}, {43, 18}, {44, 20},
            {45, 24}, {46, 26}, {47, 28}, {48, 30}, {49, 32}, {51, 38}, {52, 39}, {54, 41}, {55, 43}, {56, 44},
            {57, 45}, {58, 48}, {59, 49}, {60, 50}, {61, 51}, {62, 52}, {63, 53}, {64, 54}, {68, 62}, {69, 33},
            {70, 12}, {76, 47}, {77, 46}, {80, 34}, {81, 35}, {82, 36}, {100, 68}, {101, 69}};
        // Each pair is item first, box second, and the two orders differ: item 41 holds P_31 while
        // item 42 holds P_16.
        for (auto [pozycja, pole] : pola) ustaw(pozycja, {Rodzaj::Pole, pole});
        const std::pair<int, int> znaki[] = {{71, 63}, {72, 64}, {73, 65}, {74, 66}, {78, 67}, {79, 0},  {89, 1},
                                             {95, 55}, {96, 56}, {97, 57}, {98, 58}, {99, 59}};
        // Here 0 and 1 are not boxes but the selectors Znak() uses for Check6 and Check7.
        for (auto [pozycja, znak] : znaki) ustaw(pozycja, {Rodzaj::Znak, znak});
        ustaw(83, {Rodzaj::Zalaczniki});
        ustaw(87, {Rodzaj::Data});
        ustaw(88, {Rodzaj::Stala, 0, u"r1"});
        ustaw(90, {Rodzaj::Stala, 0, u"r3"});
        ustaw(91, {Rodzaj::Stala, 0, u"r4"});
        ustaw(92, {Rodzaj::Stala, 0, u"r5"});
        ustaw(93, {Rodzaj::Stala, 0, u"r6"});
        // The last item of the shorter, 94-item file; the items after it exist only in the full
        // one.
        ustaw(94, {Rodzaj::Stala, 0, u"Koniec Vat7"});
        ustaw(102, {Rodzaj::Ordzu});
        return u;
    }();
    return uklad;
}

// The marks without a box of their own: item 79 holds Check6 (" O zwrot podatku"), item 89 Check7.
bool& Znak(DeklaracjaVAT7& d, int nr) {
    if (nr == 0) return d.Check6;
    if (nr == 1) return d.Check7;
    switch (nr) {
    case 55: return d.Check9;
    case 56: return d.Check10;
    case 57: return d.Check11;
    case 58: return d.Check12;
    // The control numbers do not run with the boxes: Check8 is box 59, while Check9 to Check12 are
    // boxes 55 to 58.
    case 59: return d.Check8;
    case 63: return d.Check1;
    case 64: return d.Check2;
    case 65: return d.Check3;
    case 66: return d.Check4;
    case 67: return d.Check5;
    default: break;
    }
    // A reference has to refer to something, so an unknown number cannot be answered with false.
    // The public accessors test the number with JestZnakiem first, and the layout uses only
    // numbers handled above.
    throw std::out_of_range("VAT-7 mark");
}

// Leaves out 0 and 1, so Check6 and Check7 cannot be reached through znacznik and ustawZnacznik.
bool JestZnakiem(int nr) { return (nr >= 55 && nr <= 59) || (nr >= 63 && nr <= 67); }

// An item read as 1: the bare number 1 or a text holding it.
bool JestJedynka(const Item& i) { return i.tekst().trimmed() == u"1"; }

}  // namespace

// The issuing person comes from the program's parameters, the rest from the own firm's record,
// except the country, which is fixed.
FirmaDeklaracjiVAT7 FirmaDeklaracjiZeStanu(const AppState& stan) {
    const WlasnaFirma& w = stan.wlasna;
    FirmaDeklaracjiVAT7 f;
    f.UrzadSkarbowyFirmy = w.UrzadSkarbowyFirmy;
    f.RodzajPlatnika = w.RodzajPlatnika;
    f.NazwaFirmy = w.NazwaFirmy;
    f.KrajKlienta = QStringLiteral("POLSKA");
    f.WojewodztwoFirmy = w.WojewodztwoFirmy;
    f.PowiatFirmy = w.PowiatFirmy;
    f.GminaFirmy = w.GminaFirmy;
    f.UlicaFirmy = w.UlicaFirmy;
    f.NumerDomuFirmy = w.NumerDomuFirmy;
    f.NumerLokaluFirmy = w.NumerLokaluFirmy;
    f.MiejscowoscFirmy = w.MiejscowoscFirmy;
    f.KodPocztowyFirmy = w.KodPocztowyFirmy;
    f.PocztaFirmy = w.PocztaFirmy;
    f.RegonFirmy = w.RegonFirmy;
    f.PeselWlasciciela = w.PeselWlasciciela;
    f.ImieWlasciciela = w.ImieWlasciciela;
    f.NazwiskoWlasciciela = w.NazwiskoWlasciciela;
    f.NipFirmy = w.NipFirmy;
    f.WystawiajacyImie = stan.parametry.WystawiajacyImie;
    f.WystawiajacyNazwisko = stan.parametry.WystawiajacyNazwisko;
    f.TelefonFirmy = w.TelefonFirmy;
    return f;
}

bool DeklaracjaVAT7::znacznik(int nr) const {
    // The number is tested first, so Znak() never throws here. The cast only lets the shared
    // lookup be used; nothing is changed through it.
    return JestZnakiem(nr) && Znak(const_cast<DeklaracjaVAT7&>(*this), nr);
}

void DeklaracjaVAT7::ustawZnacznik(int nr, bool zaznaczony) {
    // Any other number is ignored without an error.
    if (JestZnakiem(nr)) Znak(*this, nr) = zaznaczony;
}

const std::vector<PoleOknaVAT7>& PolaOknaVAT7() {
    // The digits in a control's name are not its box number: txtPodatekKwota52 is box 48. Use `nr`
    // to reach the text.
    static const std::vector<PoleOknaVAT7> pola = {
        {"txtDostawaTowarow20", 10}, {"txtDostawaTowarow21", 11}, {"txtdostawa22a", 12},
        {"txtDostawaTowarow22", 13}, {"txtDostawaTowarow23", 14}, {"txtDostawaTowarow24", 15},
        {"txtPodNalezny25", 16},     {"txtDostawaTowarow26", 17}, {"txtPodNalezny27", 18},
        {"txtDostawaTowarow28", 19}, {"txtPodNalezny29", 20},     {"txtDostawaTowarow30", 21},
        {"txtDostawaTowarow31", 22}, {"txtDostawaTowarow32", 23}, {"txtPodNalezny33", 24},
        {"txtDostawaTowarow34", 25}, {"txtPodNalezny35", 26},     {"txtDostawaTowarow36", 27},
        {"txtPodNalezny37", 28},     {"txtDostawaTowarow38", 29}, {"txtPodNalezny39", 30},
        {"txtDostawaTowarow40", 31}, {"txtPodNalezny40", 32},     {"txtPodNalezny42", 33},
        {"txtPodNalezny421", 34},    {"txtPodNalezny422", 35},    {"txtPodNalezny423", 36},
        {"txtPodstawaOpodatkowaniaRazem42", 37}, {"txtRazemPodNalezny43", 38},
        {"txtKwotaNadwyzki44", 39},  {"txtNettoZaSrTrwale46", 40}, {"txtPodatekKwota47", 41},
        {"txtNettoPozostale48", 42}, {"txtPodatekKwota49", 43},   {"txtPodatekKwota50", 44},
        {"txtPodatekKwota51", 45},   {"txtPodatekKwota511", 46},  {"txtPodatekKwota512", 47},
        {"txtPodatekKwota52", 48},   {"txtPodatekKwota53", 49},   {"txtPodatekKwota54", 50},
        {"txtPodatekKwota55", 51},   {"txtPodatekKwota56", 52},   {"txtPodatekKwota57", 53},
        {"txtPodatekKwota58", 54},   {"txtPodatekKwota62", 62},   {"txtPodstawaKorekty89a", 68},
        {"txtPodatekkorekty89a", 69}};
    return pola;
}

DeklaracjaVAT7 NowaDeklaracjaVAT7(const AppState& stan) {
    // Whatever is not set below keeps the struct's initial values, among them Option5 true and
    // Option3 false.
    DeklaracjaVAT7 d;
    d.txtKodUST = stan.firma.KodUrzeduSkarbowego;
    const QString& data = stan.data.DataListy;
    d.txtDataVAT7 = data;
    const OkresMiesiaca okres = OkresPrzedDataListy(data);
    d.txtMM = okres.mm();
    d.txtRRRR = QString::number(okres.rok);
    d.Option7 = stan.wlasna.RodzajPlatnika == u"F";
    d.firma = FirmaDeklaracjiZeStanu(stan);
    return d;
}

std::optional<OkresVAT7> OkresZOdpowiedzi(const QString& mmrrrr) {
    const QString t = mmrrrr.trimmed();
    // Checked before cutting, so that the two parts are exactly two and four digits: "032024"
    // gives "03" and "2024". The month's range is left to OkresMiesiacaZPol.
    if (t.size() != 6 || !TylkoCyfry(t)) return std::nullopt;
    return OkresMiesiacaZPol(t.left(2), t.right(4));
}

Sciezka PlikDeklaracjiVAT7(const QString& katalogFirmy, const OkresVAT7& okres) {
    return ZnajdzSciezke(katalogFirmy, QStringLiteral("VAT7\\VATR%1.dta").arg(okres.mmrrrr()));
}

// Gives one item for each row of the layout, so the place in the vector is the item number less
// one. Every case must add exactly one item, or all later items would shift.
std::vector<Item> PozycjeDeklaracjiVAT7(const DeklaracjaVAT7& d, const OkresVAT7& okres) {
    std::vector<Item> pozycje;
    pozycje.reserve(LiczbaPozycjiVAT7Pelna);
    for (const OpisPozycji& o : Uklad()) {
        switch (o.rodzaj) {
        case Rodzaj::Stala:
            pozycje.push_back(o.tekst ? Item::Tekst(QString::fromUtf16(o.tekst)) : Item::Liczba(o.nr));
            break;
        case Rodzaj::Pusta: pozycje.emplace_back(); break;
        case Rodzaj::Pole: pozycje.push_back(Item::Tekst(d.pole(o.nr))); break;
        case Rodzaj::Znak: pozycje.push_back(Item::Liczba(Znak(const_cast<DeklaracjaVAT7&>(d), o.nr) ? 1 : 0)); break;
        case Rodzaj::Cel: pozycje.push_back(Item::Liczba(d.Option5 ? 1 : 2)); break;
        case Rodzaj::Zalaczniki: pozycje.push_back(Item::Liczba(d.Option3 ? 1 : 2)); break;
        case Rodzaj::Firma:
            // The country is always written as "POLSKA", whatever the declarant held.
            pozycje.push_back(Item::Tekst(o.nr == 9 ? QStringLiteral("POLSKA") : PoleFirmy(d.firma, o.nr)));
            break;
        case Rodzaj::Okres:
            // Items 2 and 3 repeat the boxes as typed, while item 4 comes from the checked period.
            // Loading reads only item 4.
            pozycje.push_back(Item::Tekst(o.nr == 2   ? d.txtMM.trimmed()
                                          : o.nr == 3 ? d.txtRRRR.trimmed()
                                                      : okres.mmrrrr()));
            break;
        case Rodzaj::Data: pozycje.push_back(Item::Tekst(d.txtDataVAT7.trimmed())); break;
        // Written whether or not the declaration is a correction.
        case Rodzaj::Ordzu: pozycje.push_back(Item::Tekst(d.txtORDZU)); break;
        }
    }
    return pozycje;
}

QByteArray TrescDeklaracjiVAT7(const DeklaracjaVAT7& d, const OkresVAT7& okres) {
    QByteArray tresc;
    ZapiszPozycje(tresc, PozycjeDeklaracjiVAT7(d, okres), Ksztalt::PozycjaNaWiersz);
    return tresc;
}

OdczytDeklaracjiVAT7 CzytajDeklaracjeVAT7(QByteArray bajty) {
    OdczytDeklaracjiVAT7 wynik;
    CzytnikPozycji czytnik(std::move(bajty));
    bool urwana = false;
    while (!czytnik.koniec() && static_cast<int>(wynik.pozycje.size()) < LiczbaPozycjiVAT7Pelna) {
        wynik.pozycje.push_back(czytnik.nastepny());
        // Overwritten on each turn, so after the loop it speaks of the last item read.
        urwana = czytnik.ostatniaUrwana();
    }
    const auto n = static_cast<int>(wynik.pozycje.size());
    // Only the two known lengths count as whole: 94 or 102 items pass, 95 or 60 do not. An empty
    // file leaves n at 0 and is not whole either.
    wynik.cala = (n == LiczbaPozycjiVAT7 || n == LiczbaPozycjiVAT7Pelna) && !urwana;
    return wynik;
}

// `d` is taken by value and serves as the base: what the file does not store stays as it was, and
// the caller's own declaration is untouched.
DeklaracjaVAT7 DeklaracjaZPozycji(const std::vector<Item>& pozycje, DeklaracjaVAT7 d) {
    const bool pelna = static_cast<int>(pozycje.size()) >= LiczbaPozycjiVAT7Pelna;
    // These places are cleared because `d` may still carry them from another declaration, and a
    // short file has no items to overwrite them.
    if (!pelna) {
        // A file kept before the marks, the art. 89a boxes and the justification were stored.
        for (int nr = 55; nr <= 59; ++nr) d.ustawZnacznik(nr, false);
        d.pole(68).clear();
        d.pole(69).clear();
        d.txtORDZU = TekstOrdzuPoczatkowy.toString();
    }
    // Between the two lengths only the first 94 items are used: 100 items give 94, while 50 give
    // 50. The tail is taken whole or not at all, matching the clearing above.
    const int ile = pelna ? LiczbaPozycjiVAT7Pelna : std::min<int>(LiczbaPozycjiVAT7, static_cast<int>(pozycje.size()));
    for (int i = 0; i < ile; ++i) {
        const OpisPozycji& o = Uklad()[static_cast<std::size_t>(i)];
        const Item& p = pozycje[static_cast<std::size_t>(i)];
        switch (o.rodzaj) {
        case Rodzaj::Pole: d.pole(o.nr) = p.tekst(); break;
        // Anything other than 1 clears the mark. Check6 and Check7 are items 79 and 89, so they
        // load from a short file too.
        case Rodzaj::Znak: Znak(d, o.nr) = JestJedynka(p); break;
        case Rodzaj::Cel: d.Option5 = JestJedynka(p); break;
        case Rodzaj::Zalaczniki: d.Option3 = JestJedynka(p); break;
        case Rodzaj::Firma:
            // Item 86, the telephone, is skipped so that the one already in `d` stays.
            if (o.nr != 86) *PoleFirmy(d.firma, o.nr) = p.tekst();
            break;
        case Rodzaj::Okres:
            // Item 4 alone sets both period boxes: "032024" gives "03" and "2024". Items 2 and 3
            // are passed over.
            if (o.nr == 4) {
                const QString t = p.tekst();
                d.txtMM = t.left(2);
                d.txtRRRR = t.right(4);
            }
            break;
        case Rodzaj::Data: d.txtDataVAT7 = p.tekst(); break;
        case Rodzaj::Ordzu: d.txtORDZU = p.tekst(); break;
        // Fixed texts are not compared with the layout, so a different one does not stop the load.
        case Rodzaj::Stala:
        case Rodzaj::Pusta: break;
        }
    }
    return d;
}

// The box number is filled in first and the typed text last, so a "%1" inside that text is shown
// as typed and not taken for a placeholder.
QString KomunikatPolaNieLiczby(int nr, const QString& tekst) {
    return QStringLiteral(" W polu %1 wpisano \"%2\" - to nie jest kwota.\nPopraw pole i wykonaj ponownie ! ")
        .arg(nr)
        .arg(tekst);
}
