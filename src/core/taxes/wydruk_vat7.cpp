/*
 * Builds the VAT-7 declaration as two lists of text lines and sends each list to the printer as a
 * separate document. DrukujVAT7 runs the job: it gathers the firm data and the margin, has Strona1
 * and Strona2 turn the declaration's boxes into lines, and passes each list to DrukujStrone, which
 * prints it or reports the failure. The second sheet is built and printed only after the first has
 * been accepted and the user has answered the question between them. The box values go out as the
 * texts the declaration holds; nothing is computed here.
 */
#include "core/taxes/wydruk_vat7.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"

#include <memory>

namespace {

// A box line: its label and box, and on a two-box line the second label and box.
struct LiniaPola {
    // UTF-8 bytes, because the labels hold Polish letters; they pass through ZUtf8 before they
    // join a QString. The blanks inside a label set the columns of the printed table.
    const char* etykieta;
    int pole;
    // Null marks a line with one box. PoleLinii tests this pointer and not pole2, so a second box
    // number without a second label would never be printed.
    const char* etykieta2 = nullptr;
    int pole2 = 0;
};

// Printed from top to bottom in this order, each entry followed by a blank line, so the 19 entries
// take 38 lines of the first sheet. Adding an entry lengthens the sheet by two lines.
const LiniaPola kDostawy[] = {
    {"10.Dostawa towarow i usług zwolnione        10.=     ", 10},
    {"11.Dostawa tow i uslug poza krajem          11.=     ", 11},
    {"12,2a.   Uslugi wg art 100 p.4              12.=     ", 12},
    {"13,3.Dostawa tow. i usł z st 0%             13.=     ", 13},
    {"14,3a. w tym dostawa z art. 100 ust1 p4     14.=     ", 14},
    {"15,16.Dostawa opodatk stawką 5%             15.=     ", 15, "           16.= ", 16},
    {"17,18.Dostawa opodatk.stawką 7% lub 8%      17.=     ", 17, "           18.= ", 18},
    {"19,20.Dostawa Opodatk.stawką 22% lub 23%    19.=     ", 19, "       20.= ", 20},
    {"21.Wewnatrzwspólnotowa dostawa towarów      21.=     ", 21},
    {"22.  Export towarów                         22.=     ", 22},
    {"23,24.  Nabycie w UE                        23.=     ", 23, "           24.= ", 24},
    {"25,26. Import towarów  WWNabycie            25.=     ", 25, "           26.= ", 26},
    {"27,28. Import z wyłaczeniem usług           27.=     ", 27, "           28.= ", 28},
    {"29,30. Import usług                         29.=     ", 29, "           30.= ", 30},
    {"31,32.Dostawa towarów i uslug dla nabywcy   31.=     ", 31, "           32.= ", 32},
    {"33.Spis z natury                            33.=     ", 33},
    {"34.Zwrot za kasy rejestrujące               34.=     ", 34},
    {"35.Kwota podatku od śr. trwałych z UE       35.=     ", 35},
    {"36.Kwota podatku od śr. trwałych z UE       36.=     ", 36},
};

// Second-sheet counterpart of kDostawy: each entry has a single box and is followed by a blank
// line, but goes out without the margin, since the labels begin with blanks of their own.
const LiniaPola kNaliczony[] = {
    {"  Korekta podatku naliczonego od srodków trwałych              44.=      ", 44},
    {"  Korekta podatku naliczonego od pozostałych nabyć             45.=      ", 45},
    {"  Korekta podatku naliczonego od wg art. 89 pk1. 1             46.=      ", 46},
    {"  Korekta podatku naliczonego od wg art. 89 pk1. 4             47.=      ", 47},
    {"  Razem kwota podatku naliczonego do odliczenia                48.=      ", 48},
};

// The firm data of the printout: the declarant the declaration holds, and from the shared variables what it
// does not hold.
struct DaneDeklarujacego : FirmaDeklaracjiVAT7 {
    // Filled by position in DrukujVAT7, after the base part, so the order of these three names
    // must match the initializer there.
    QString SkrotFirmyWybranej, DataUrodzeniaWlasciciela, EmailFirmy;
};

const QString& Pole(const DeklaracjaVAT7& d, int nr) { return d.pole(nr); }

// The parameter is a copy, so the declaration's own text stays as it is, whatever RozstrzelTekst
// does with its argument.
QString Rozstrzelony(QString tekst) { return RozstrzelTekst(tekst); }

// What a page prints: every line in order, with the margin already at the head of those that carry it.
class Strona {
public:
    explicit Strona(QString margines) : m_(std::move(margines)) {}
    // For blank lines and for texts that carry their own indent or start at the left edge. Passing
    // {} adds an empty line, which still moves the paper down by one.
    void linia(const QString& t) { linie_ << t; }
    void zMarginesem(const QString& t) { linie_ << m_ + t; }
    const QStringList& linie() const { return linie_; }

private:
    // Fixed when the page is created, so later changes to the shared margin do not reach a page
    // already being built.
    QString m_;
    QStringList linie_;
};

// For the entry with boxes 15 and 16 this gives the first label, the text of box 15, the second
// label and the text of box 16, in one string. An entry for box 10 alone ends after its value.
QString PoleLinii(const DeklaracjaVAT7& d, const LiniaPola& l) {
    QString t = ZUtf8(l.etykieta) + Pole(d, l.pole);
    if (l.etykieta2) t += ZUtf8(l.etykieta2) + Pole(d, l.pole2);
    return t;
}

// Rules drawn across the sheet: 77 characters around the table of the first sheet, 75 on the
// second. They line up with the table only in a fixed-pitch font, which DrukujStrone sets.
const QString kKreski77(77, u'-');
const QString kKreski75(75, u'-');
const QString kRowne75(75, u'=');

// Builds the first sheet from top to bottom without touching the printer. The order of the calls
// is the order on paper, and the list is returned by value, so it outlives the local page.
QStringList Strona1(const DeklaracjaVAT7& d, const DaneDeklarujacego& f, const QString& m) {
    Strona s(m);
    s.zMarginesem(f.SkrotFirmyWybranej);
    s.zMarginesem(QStringLiteral(" NIP    ") + Rozstrzelony(f.NipFirmy));
    s.linia(QStringLiteral("                  VAT-7") + QStringLiteral("              za  miesiąc       ") +
            Rozstrzelony(d.txtMM) + QStringLiteral("     ") + Rozstrzelony(d.txtRRRR));
    s.linia({});
    s.zMarginesem(QStringLiteral("A.6.  Miejsce UrządSkarbowy i Kod ") + DoLewej(f.UrzadSkarbowyFirmy, 21) + u' ' +
                  d.txtKodUST + (d.Option5 ? QStringLiteral("   Cel       1") : QStringLiteral("   Cel           2")));
    s.zMarginesem(QStringLiteral(" B Dane Identyfikacyjne"));
    // Only the exact text "F" selects the natural person with birth date and PESEL. Any other
    // value, an empty one included, prints the firm's name and REGON instead.
    if (f.RodzajPlatnika == u"F") {
        s.zMarginesem(QStringLiteral("8.  Osoba fizyczna           2"));
        s.zMarginesem(QStringLiteral("Nazwisko,imie=") + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela + QStringLiteral(", ") +
                      f.DataUrodzeniaWlasciciela + QStringLiteral(", PESEL=") + f.PeselWlasciciela);
    } else {
        s.zMarginesem(QStringLiteral("8.                              Osoba nie fizyczna   1"));
        s.zMarginesem(QStringLiteral("Nazwa firmy=") + f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela);
        s.zMarginesem(QStringLiteral("REGON=") + f.RegonFirmy);
    }
    s.zMarginesem(QStringLiteral("C.Rozliczenie dostawy"));
    s.zMarginesem(QStringLiteral("C1.Opis dostawy                        Poz.=Podstawa Opoda.| Poz = Podatek |"));
    s.zMarginesem(kKreski77);
    for (const LiniaPola& l : kDostawy) {
        s.zMarginesem(PoleLinii(d, l));
        s.linia({});
    }
    s.zMarginesem(kKreski77);
    // The total base beside box 37's label and the total tax beside box 38's, where the form has them.
    if (!Pole(d, 37).isEmpty())
        s.zMarginesem(QStringLiteral("X  Razem netto do opodatkowania         37.=    ") + Pole(d, 37) +
                      QStringLiteral("         38.=  ") + Pole(d, 38));
    s.zMarginesem(kKreski77);
    s.zMarginesem(QStringLiteral("D1. Przeniesienia"));
    // The section heading above stays even when box 39 is empty; only the amount line is dropped.
    if (!Pole(d, 39).isEmpty())
        s.zMarginesem(QStringLiteral("42. Kwota  nadwyzki z poprz. deklaracji                      39.=    ") + Pole(d, 39));
    s.linia({});
    return s.linie();
}

// One settlement line, label then box text, without the margin: the labels passed here begin with
// a blank of their own.
QString Rozliczenie(const DeklaracjaVAT7& d, const char* etykieta, int pole) { return ZUtf8(etykieta) + Pole(d, pole); }

// An unticked mark gives an empty text, so its line is still printed, with nothing after the
// equals sign, and the sheet keeps the same number of lines.
QString Tak(bool zaznaczony) { return zaznaczony ? QStringLiteral("Tak") : QString(); }

// Builds the second sheet in the same way as the first. No line here depends on a box being
// filled, so its length is the same for every declaration; an empty box leaves just its label.
QStringList Strona2(const DeklaracjaVAT7& d, const DaneDeklarujacego& f, const QString& m) {
    Strona s(m);
    s.linia({});
    s.linia({});
    s.zMarginesem(QStringLiteral("D2.Opis nabycia                        Poz.=Podstawa Opoda.| Poz =Podatek |"));
    s.zMarginesem(kRowne75);
    s.linia(QStringLiteral("  Nabycie towarow i uslug ŚrTrwałych       40.=      ") + Pole(d, 40) + QStringLiteral("         41.= ") +
            Pole(d, 41));
    s.linia({});
    s.linia(QStringLiteral("  Nabycie towarow i usług                  42.=      ") + Pole(d, 42) + QStringLiteral("     43.=") +
            Pole(d, 43));
    s.zMarginesem(QStringLiteral("D3. Podatek naliczony do odliczenia"));
    for (const LiniaPola& l : kNaliczony) {
        s.linia(PoleLinii(d, l));
        s.linia({});
    }
    s.zMarginesem(kRowne75);
    s.zMarginesem(QStringLiteral("Obliczenie zobowiazania podatkowego lub kwoty zwrotu w zł"));
    s.zMarginesem(kKreski75);
    s.linia({});
    s.linia(Rozliczenie(d, " Kwota wydatkowana na Kasy fiskalne do odl. tym okresie        49.=      ", 49));
    s.linia({});
    s.linia(Rozliczenie(d, " Kwota objęta zaniechaniem poboru                              50.=      ", 50));
    s.linia({});
    s.zMarginesem(kRowne75);
    s.linia(Rozliczenie(d, " Kwota podlegająca wpłacie do Urzędu                           51.=      ", 51));
    s.zMarginesem(kKreski75);
    s.linia({});
    s.linia(Rozliczenie(d, " Kwota na zakup kas do zwrotu w danym okresie rozlicz.         52.=      ", 52));
    s.linia({});
    s.zMarginesem(kKreski75);
    s.linia(Rozliczenie(d, " Nadwyzka podatku nalicz. nad należnym                         53.=      ", 53));
    s.zMarginesem(kKreski75);
    s.linia({});
    s.linia(Rozliczenie(d, " Kwota do zwrotu na rachunek podatnika                         54.=      ", 54));
    // The refund's account and term: "Tak" after the one the user ticked.
    s.linia(QStringLiteral(" w tym na rachunek VAT =") + Tak(d.znacznik(55)));
    s.linia(QStringLiteral(" w terminie 25 dni     =") + Tak(d.znacznik(56)));
    s.linia(QStringLiteral(" w terminie 60 dni     =") + Tak(d.znacznik(57)));
    s.linia(QStringLiteral(" w terminie 180 dni    =") + Tak(d.znacznik(58)));
    s.zMarginesem(kKreski75);
    s.linia(Rozliczenie(d, " Kwota do przeniesienia na następny okres                      62.=      ", 62));
    s.zMarginesem(kRowne75);
    s.linia(QStringLiteral("F. Podatnik wykonywał w tym okresie czynności o których mowa "));
    // Each mark picks one of two texts, so the line carries four answers whatever is ticked. The
    // brackets around each choice are needed because + binds tighter than ?: and would otherwise
    // pull the neighbouring texts into the condition.
    s.linia((d.znacznik(63) ? QStringLiteral("   56.  Tak") : QStringLiteral("   57.  NIE")) +
            (d.znacznik(64) ? QStringLiteral("          58. TAK") : QStringLiteral("          59. Nie")) +
            (d.znacznik(65) ? QStringLiteral("          60. Tak") : QStringLiteral("          65. Nie")) +
            (d.znacznik(66) ? QStringLiteral("          66. Tak") : QStringLiteral("          66. Nie")));
    s.linia(QStringLiteral("Podatnik korzystał z obniżenia zobowiazania podatku z art 108 ust. ") +
            (d.znacznik(67) ? QStringLiteral("67.=Tak") : QStringLiteral("67.=Nie")));
    s.linia(QStringLiteral("   68,69 Korekta Podstawy podatku             68.=      ") + Pole(d, 68) + QStringLiteral("         69.= ") +
            Pole(d, 69));
    const bool zwrot = d.Check6;
    s.linia(QStringLiteral("Podatnik wnioskuje o zwrot podatku ") +
            (zwrot ? QStringLiteral("67. Zwrot=Tak ") : QStringLiteral("67. Zwrot=Nie ")));
    s.linia(QStringLiteral("Podatnik wnioskuje o zwrot podatku na rachunek VAT =") + (zwrot ? QStringLiteral("Tak") : QStringLiteral("Nie")));
    s.linia(QStringLiteral("Podatnik wystawił w tym okresie fakture z art. 106e ust1 = ") +
            (d.Check7 ? QStringLiteral("Tak") : QStringLiteral("Nie")));
    s.linia(QStringLiteral("G.70.Zawiadomienie  o załącznikach VAT-Z              ") +
            (!d.Option3 ? QStringLiteral("NIE ") : QStringLiteral("TAK ")));
    s.linia({});
    s.linia(QStringLiteral("H.Dane kontaktowe"));
    s.linia(QStringLiteral("Imie i nazwisko ") + DoLewej(f.WystawiajacyImie, 15) + QString(9, u' ') + f.WystawiajacyNazwisko);
    s.linia(QStringLiteral("   Telefon= ") + f.TelefonFirmy);
    s.linia(QStringLiteral("Data   ") + d.txtDataVAT7 + QStringLiteral("     Email   ") + f.EmailFirmy);
    return s.linie();
}

// Prints one page as a document of its own and hands it to the printer. False, after the message, when no
// printer could be had or the print service did not take the document.
bool DrukujStrone(const QStringList& linie, Uslugi& uslugi, int krok) {
    // Both a missing nowyWydruk and one that returns null end as a null pointer here. The number
    // set below then stays at the one for an unavailable printer.
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    int numer = NumerBledu::BladDrukarkiNiedostepna;
    if (p) {
        // The font is set before the first line goes out. The tables are aligned with blanks, so a
        // proportional typeface would break their columns.
        p->Czcionka(QStringLiteral("Courier New"), 12, true);
        for (const QString& l : linie) p->Linia(l);
        // The document has to be closed before Przyjety is asked, as the answer concerns the whole
        // job. A refusal replaces the error number, and both kinds of failure then share the
        // message below.
        p->Koniec();
        if (p->Przyjety()) return true;
        numer = NumerBledu::BladDrukarki;
    }
    PokazBlad(uslugi.dialogs, Blad(numer, OpisBledu(numer)), krok, BladWydrukuVAT7());
    return false;
}

}  // namespace

// The step number that DrukujStrone receives appears after " w linii ": 3 for the first sheet and
// 5 for the second.
WzorBledu BladWydrukuVAT7() {
    return {.przedrostek = QStringLiteral(" Błąd nr "),
            .wLinii = QStringLiteral(" w linii "),
            .dopisek = WzorBledu::Dopisek::OpisNumeru,
            .ikona = Ikona::Krytyczna};
}

WynikVAT7 DrukujVAT7(const DeklaracjaVAT7& d, AppState& stan, Uslugi& uslugi) {
    // Starts as a copy of the declaration marked as not done, so returning after a No or after a
    // failed first sheet hands back the data unchanged.
    WynikVAT7 wynik{d, false};
    if (!SprawdzDrukarke(uslugi.dialogs)) return wynik;
    // The first initializer fills the base part with the declaration's own declarant; the other
    // three come from the shared state. The firm printed is thus the one stored in the
    // declaration, apart from its short name, the birth date and the e-mail.
    DaneDeklarujacego f{d.firma, stan.firma.SkrotFirmyWybranej, stan.wlasna.DataUrodzeniaWlasciciela,
                        stan.wlasna.EmailFirmy};
    // Set only after the printer question, so the early return above leaves the shared margin
    // alone. Both sheets use the local copy, and the shared one is cleared at the end whether or
    // not printing succeeded.
    stan.druk.MarginesWydruku = QStringLiteral("  ");
    const QString m = stan.druk.MarginesWydruku;
    if (DrukujStrone(Strona1(d, f, m), uslugi, 3)) {
        // The first sheet is printed: a refused second one is reported and the printout still counts.
        wynik.wykonano = true;
        // Set before the question about the sheet, so it stays in the result even when the user
        // answers No and the second sheet is not printed.
        wynik.deklaracja.Label50 = QStringLiteral("Wydrukowane ! ");
        if (uslugi.dialogs.Komunikat(QStringLiteral("Czy zmieniłes stronę VAT7 !"), Przyciski::TakNie, Ikona::Pytanie,
                                     QStringLiteral("Sprawdź Kartkę")) != Odpowiedz::Nie)
            DrukujStrone(Strona2(d, f, m), uslugi, 5);
    }
    stan.druk.MarginesWydruku.clear();
    return wynik;
}
