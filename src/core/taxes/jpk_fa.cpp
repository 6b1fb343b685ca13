/*
 * Writes one month's sales invoices to a JPK_FA file. ZapiszJpkFa settles the period, the purpose
 * and the firm's data with the user, then reads the invoices. The head comes from a template
 * changed by the rules of RegulyJpkFa, and DopiszTrescJpkFa appends the invoices and their lines
 * to the same LinieXml, so the head must be there first. The file is written last, and an early
 * return leaves without having written it.
 */
#include "core/taxes/jpk_fa.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/clock.h"

#include <QStringList>
#include <iterator>

namespace {

// The longest texts of the schema's elements.
constexpr int kZnakowy = 256;    // TZnakowyJPK
constexpr int kNip = 50;         // TNrIdentyfikacjiPodatkowej
constexpr int kNazwa = 240;      // PelnaNazwa
constexpr int kJednostka = 36;   // TJednAdmin: the province, county and commune
// The address limits from here down serve the head's separate elements; in the seller's P_3D the
// same fields are joined and limited as one text by kZnakowy.
constexpr int kUlica = 65;
constexpr int kNrDomu = 9;
constexpr int kNrLokalu = 10;
constexpr int kMiejscowosc = 56;
constexpr int kKodPocztowy = 8;

QByteArray Tekst(const QString& t, int najwiecej) { return TekstXml(t, najwiecej); }

// Blank parts are dropped before joining, so a firm without a street leaves no double space:
// "00-001", "" and "Warszawa" give "00-001 Warszawa".
QString Polacz(const QStringList& czesci) {
    QStringList l;
    for (const QString& c : czesci)
        if (!c.trimmed().isEmpty()) l << c.trimmed();
    return l.join(u' ');
}

QByteArray Logiczna(bool b) { return b ? QByteArrayLiteral("true") : QByteArrayLiteral("false"); }

// An optional subject item: its splice, or its line left out when the firm has no such item.
RegulaLinii Opcjonalna(int linia, int glowa, int ogon, const char* element, const QString& wartosc, int najwiecej) {
    // Emptiness is tested on the converted text, not on the raw value, so the decision matches
    // what would really be written.
    const QByteArray t = Tekst(wartosc, najwiecej);
    if (t.isEmpty()) return RegulaLinii::Pomin(linia);
    return RegulaLinii::Wklej(linia, glowa, ogon, element, t);
}

}  // namespace

PisarzJpk PisarzJpkFa(const QString& okres) {
    PisarzJpk p;
    p.nazwa = QStringLiteral("JPK_FA");
    p.pytanie = QStringLiteral("Podaj cel złożenia deklaracji 1.Złożenie 2.Korekta 3.Rezygnacja ");
    p.tytulPytania = QStringLiteral("Cel złożenia deklaracji JPK_Faktura ");
    // Of the three answers the question offers, only 1 is on the allowed list.
    p.dozwoloneCele = {QStringLiteral("1")};
    p.szablon = QStringLiteral("JPK_Faktura.xml");
    p.folderWyjscia = QStringLiteral("JPK_Faktura");
    p.plikTymczasowy = QStringLiteral("TymczaJPK-Faktura") + okres + QStringLiteral(".xml");
    p.plikKoncowy = QStringLiteral("JPK_Faktura") + okres + QStringLiteral(".xml");
    p.ostatniaLinia = 28;
    return p;
}

// The rules are tied to line numbers of the template, so a line added to or removed from
// JPK_Faktura.xml shifts every rule below it. Items the head cannot do without go through
// TekstXmlWymagany; the street and the flat number go through Opcjonalna and lose their line when
// empty.
std::vector<RegulaLinii> RegulyJpkFa(const DaneFirmyJpk& f, const OkresJpk& okres, const QString& cel,
                                     const QByteArray& czasWytworzenia) {
    using R = RegulaLinii;
    // In the splices the third number equals the length of the closing tag: 14 characters for
    // CelZlozenia, and 10 for NIP, whose tag in the template is counted with the prefix "etd:".
    // The second number is 11 more in each of them. A renamed element needs both changed.
    return {
        R::Wklej(6, 25, 14, "CelZlozenia", cel.toLatin1()),
        R::Wklej(7, 32, 21, "DataWytworzeniaJPK", czasWytworzenia),
        R::Wklej(8, 20, 9, "DataOd", DataXml(okres.pierwszyDzien)),
        R::Wklej(9, 20, 9, "DataDo", DataXml(okres.ostatniDzien)),
        R::Wklej(10, 23, 12, "KodUrzedu", Tekst(f.kodUrzedu, 4)),
        R::Wklej(14, 21, 10, "NIP", Tekst(f.nip, 10)),
        R::Wklej(15, 28, 17, "PelnaNazwa", TekstXmlWymagany(f.nazwa, kNazwa)),
        R::Zastap(16, "       </IdentyfikatorPodmiotu>"),
        R::Zastap(17, "       <AdresPodmiotu>"),
        R::Zastap(18, "               <etd:KodKraju>PL</etd:KodKraju>"),
        R::Wklej(19, 29, 18, "Wojewodztwo", TekstXmlWymagany(f.wojewodztwo, kJednostka)),
        R::Wklej(20, 24, 13, "Powiat", TekstXmlWymagany(f.powiat, kJednostka)),
        R::Wklej(21, 23, 12, "Gmina", TekstXmlWymagany(f.gmina, kJednostka)),
        Opcjonalna(22, 23, 12, "Ulica", f.ulica, kUlica),
        R::Wklej(23, 24, 13, "NrDomu", TekstXmlWymagany(f.nrDomu, kNrDomu)),
        Opcjonalna(24, 26, 15, "NrLokalu", f.nrLokalu, kNrLokalu),
        R::Wklej(25, 29, 18, "Miejscowosc", TekstXmlWymagany(f.miejscowosc, kMiejscowosc)),
        R::Wklej(26, 29, 18, "KodPocztowy", TekstXmlWymagany(f.kodPocztowy, kKodPocztowy)),
        R::Zastap(27, "       </AdresPodmiotu>"),
        R::Zastap(28, "       </Podmiot1>"),
    };
}

// Gives the content without the head. It ends with the closing tag of JPK, whose opening belongs
// to the head, so the result is not a complete document by itself.
QByteArray TrescJpkFa(const std::vector<FakturaJpkFa>& faktury, const DaneFirmyJpk& firma) {
    LinieXml l;
    DopiszTrescJpkFa(l, faktury, firma);
    return l.zabierz();
}

// Writes in four blocks: all invoices, their control totals, all invoice lines, the totals of the
// lines. It closes the root element at the end, so nothing may be appended to l afterwards.
void DopiszTrescJpkFa(LinieXml& l, const std::vector<FakturaJpkFa>& faktury, const DaneFirmyJpk& firma) {
    // The seller, the same on every invoice.
    const QByteArray P_3C = TekstXmlWymagany(Polacz({firma.nazwa, firma.nazwisko, firma.imie}), kZnakowy);
    const QByteArray P_3D = TekstXmlWymagany(
        Polacz({firma.kodPocztowy, firma.poczta, firma.miejscowosc, firma.ulica, firma.nrDomu, firma.nrLokalu}),
        kZnakowy);
    // Unlike the two texts above, this one may come out empty; P_4B is then left out of every
    // invoice.
    const QByteArray P_4B = TekstXml(firma.nip, kNip);

    // An estimate of the final size that only spares reallocations: 10 invoices with 30 lines in
    // all ask for 14000 + 12600 + 512 = 27112 bytes beyond what l already holds.
    l.rezerwuj(l.tresc().size() + static_cast<qsizetype>(faktury.size()) * 1400 + LiczbaWierszyJpkFa(faktury) * 420 + 512);
    constexpr int kPole = 11;  // the children of Faktura
    // Each invoice's number, escaped once for its P_2A and the P_2B of its lines.
    std::vector<QByteArray> numery;
    numery.reserve(faktury.size());
    for (const FakturaJpkFa& f : faktury) {
        numery.push_back(TekstXmlWymagany(f.P_2A, kZnakowy));
        l.linia("       <Faktura>");
        l.elementKodu(kPole, "KodWaluty", f.KodWaluty);
        l.elementDaty(kPole, "P_1", f.P_1);
        l.element(kPole, "P_2A", numery.back());
        l.elementTekstu(kPole, "P_3A", f.P_3A, kZnakowy, false);
        l.elementTekstu(kPole, "P_3B", f.P_3B, kZnakowy, false);
        l.element(kPole, "P_3C", P_3C);
        l.element(kPole, "P_3D", P_3D);
        if (!P_4B.isEmpty()) l.element(kPole, "P_4B", P_4B);
        l.elementTekstu(kPole, "P_5B", f.P_5B, kNip, true);
        if (f.P_6) l.elementDaty(kPole, "P_6", *f.P_6);
        static const char* const kNetto[] = {"P_13_1", "P_13_2", "P_13_3"};
        static const char* const kVat[] = {"P_14_1", "P_14_2", "P_14_3"};
        static const char* const kVatW[] = {"P_14_1W", "P_14_2W", "P_14_3W"};
        // The three name tables share the index g with the invoice's amounts. The check covers
        // kNetto alone, so a new rate group also needs its names added to kVat and kVatW.
        static_assert(std::size(kNetto) == kGrupyStawekJpkFa);
        for (std::size_t g = 0; g < f.P_13.size(); ++g) {
            l.elementKwoty(kPole, kNetto[g], f.P_13[g], false);
            l.elementKwoty(kPole, kVat[g], f.P_14[g], false);
            // Written inside the group's pass, so the order is P_13_1, P_14_1, P_14_1W, then
            // P_13_2; a separate loop for these amounts would change the order of the elements.
            if (f.P_14W) l.elementKwoty(kPole, kVatW[g], (*f.P_14W)[g], false);
        }
        l.elementKwoty(kPole, "P_15", f.P_15, false);
        // P_16, P_18 and the seven elements listed after P_18A are the same for each invoice; in
        // this run of flags only P_17 and P_18A follow the invoice's data.
        l.element(kPole, "P_16", "false");
        l.element(kPole, "P_17", Logiczna(f.P_17));
        l.element(kPole, "P_18", "false");
        l.element(kPole, "P_18A", Logiczna(f.P_18A));
        for (const char* e : {"P_19", "P_20", "P_21", "P_22", "P_23", "P_106E_2", "P_106E_3"}) l.element(kPole, e, "false");
        l.elementKodu(kPole, "RodzajFaktury", f.RodzajFaktury);
        l.linia("       </Faktura>");
    }
    // Count and value are taken from the same vector the loop above has written, so the totals
    // cover just those invoices.
    l.linia("  <FakturaCtrl>");
    l.element(6, "LiczbaFaktur", LiczbaXml(static_cast<std::int64_t>(faktury.size())));
    l.element(6, "WartoscFaktur", KwotaXml(WartoscFakturJpkFa(faktury)));
    l.linia("  </FakturaCtrl>");
    constexpr int kPoleWiersza = 8;
    // A second pass is needed because the lines of all invoices come after the control block, not
    // inside their own Faktura. P_2B is what ties a line back to its invoice.
    for (std::size_t i = 0; i < faktury.size(); ++i) {
        const FakturaJpkFa& f = faktury[i];
        // The first pass stored one number for each invoice in order, so index i fits both
        // vectors; skipping an invoice there would shift the numbers here.
        const QByteArray& P_2B = numery[i];
        for (const WierszJpkFa& w : f.wiersze) {
            l.linia("    <FakturaWiersz>");
            l.element(kPoleWiersza, "P_2B", P_2B);
            l.elementBajtow(kPoleWiersza, "P_7", w.P_7.wartoscBajty(), kZnakowy, false);
            l.elementTekstu(kPoleWiersza, "P_8A", w.P_8A, kZnakowy, false);
            l.elementKwoty(kPoleWiersza, "P_8B", w.P_8B, false);
            if (w.P_9A) l.elementKwoty(kPoleWiersza, "P_9A", *w.P_9A, false);
            if (w.P_9B) l.elementKwoty(kPoleWiersza, "P_9B", *w.P_9B, false);
            l.elementKwoty(kPoleWiersza, "P_11", w.P_11, false);
            l.elementKwoty(kPoleWiersza, "P_11A", w.P_11A, false);
            if (!w.P_12.isEmpty()) l.elementKodu(kPoleWiersza, "P_12", w.P_12);
            l.linia("   </FakturaWiersz>");
        }
    }
    l.linia("  <FakturaWierszCtrl>");
    l.element(6, "LiczbaWierszyFaktur", LiczbaXml(LiczbaWierszyJpkFa(faktury)));
    l.element(6, "WartoscWierszyFaktur", KwotaXml(WartoscWierszyJpkFa(faktury)));
    l.linia("   </FakturaWierszCtrl>");
    l.linia("</JPK>");
}

// Runs the whole export and reports every outcome through the dialogs. The caller can tell success
// by zapisano, which is set only once the file is written.
WynikJpk ZapiszJpkFa(const AppState& stan, const OknoJpkFa& okno, const Clock& zegar, Dialogs& d,
                     const PunktPrzepisania& przedZamiana) {
    WynikJpk wynik;
    // Built on wynik.komunikaty, so wynik has to be declared before it; the messages below go
    // through this wrapper and not through d.
    DialogiJpk dialogs(d, wynik.komunikaty);
    const std::optional<OkresJpk> okres = OkresJpk::ZRokuIMiesiaca(okno.txtRRRR.trimmed(), okno.txtMM.trimmed());
    if (!okres) {
        dialogs.Komunikat(QStringLiteral(" Rok i miesiąc księgi nie wskazują miesiąca faktur: ") + okno.txtMM +
                              u'-' + okno.txtRRRR,
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Popraw !"));
        return wynik;
    }
    const PisarzJpk pisarz = PisarzJpkFa(okres->okres);
    const std::optional<QString> cel = PytajOCel(pisarz, dialogs);
    if (!cel) return wynik;
    const DaneFirmyJpk firma = KopiaDanychFirmy(stan);
    using P = PoleFirmyJpk;
    // The list names the address items that RegulyJpkFa requires, plus the tax office code. Street
    // and flat number are absent because the head can do without them.
    if (!SprawdzDaneFirmy(firma, {P::KodUrzedu, P::Wojewodztwo, P::Powiat, P::Gmina, P::NrDomu, P::Miejscowosc,
                                  P::KodPocztowy},
                          dialogs))
        return wynik;

    const QString katalog = KatalogFirmy(stan);
    MiesiacJpkFa miesiac;
    // The stage number shown with an error: 2 while reading invoices, 5 for the head, 6 for the
    // content, 9 for writing. Each must be set before the work it stands for.
    int krok = 2;
    try {
        miesiac = FakturyMiesiacaJpkFa(katalog, okres->pierwszyDzien.year(), okres->pierwszyDzien.month(), firma.nip);
        // Invoices without a single line among them count as an empty month too, and no file is
        // made.
        if (miesiac.faktury.empty() || LiczbaWierszyJpkFa(miesiac.faktury) == 0) {
            dialogs.Komunikat(QStringLiteral(" Brak faktur sprzedaży za ") + okres->okres +
                                  QStringLiteral(" - plik JPK_FA nie został utworzony"),
                              Przyciski::OK, Ikona::Informacja, QStringLiteral("Uwaga"));
            return wynik;
        }
        krok = 5;
        LinieXml linie;
        const auto reguly = RegulyJpkFa(firma, *okres, *cel, CzasWytworzenia(stan.data.DataListy, zegar));
        if (!SkopiujGlowe(pisarz, katalog, reguly, AdresSchemJpk(stan), linie, dialogs)) return wynik;
        krok = 6;
        DopiszTrescJpkFa(linie, miesiac.faktury, firma);
        krok = 9;
        wynik.sciezka = ZapiszPlikJpk(pisarz, katalog, linie.tresc(), przedZamiana).pelna();
        // Follows the write on purpose: when ZapiszPlikJpk throws, the flag is not set.
        wynik.zapisano = true;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, WzorBleduJpk());
        return wynik;
    }
    dialogs.Komunikat(QStringLiteral(" WPISANE do pliku XML pod adresem -") + wynik.sciezka, Przyciski::OK,
                      Ikona::Informacja);
    // Missing invoice files do not stop the export; after the success message their numbers are
    // listed, for example "7, 9".
    if (!miesiac.pominiete.empty()) {
        QStringList numery;
        for (int n : miesiac.pominiete) numery << QString::number(n);
        dialogs.Komunikat(QStringLiteral(" Brak plików faktur o numerach: ") + numery.join(QStringLiteral(", ")) +
                              QStringLiteral(" - pominięto je w pliku JPK_FA"),
                          Przyciski::OK, Ikona::Informacja, QStringLiteral("Uwaga"));
    }
    return wynik;
}
