/*
 * Turns the entries of a month's revenue and expense book into the body of the JPK_PKPIR file, and
 * tells the shared book runner how to make the rest. WykonajJpkPkpir settles the period, then
 * fills a PisarzKsiegiJpk with the writer's row and three callbacks: the firm check, the head's
 * line rules and the body. The body callback has ZestawPkpir turn the entries into rows with a
 * running total, and CialoPkpir write those rows and the control block. Running the callbacks is
 * left to WykonajJpkZKsiegi.
 */
#include "core/jpk/jpk_pkpir.h"

#include "core/common/zaokraglenia.h"
#include "core/jpk/ksiega_jpk.h"
#include "core/jpk/xml_jpk.h"

ZestawieniePkpir ZestawPkpir(const std::vector<WpisKsiegi>& wpisy, const QDate& miesiac) {
    ZestawieniePkpir z;
    z.wiersze.reserve(wpisy.size());
    SumaKwot przychody;
    for (const WpisKsiegi& w : wpisy) {
        WierszPkpir r;
        // The count is read before the row is pushed, so the first row gets 0 + 1 = 1 and the
        // numbers run without gaps.
        r.K_1 = z.LiczbaWierszy() + 1;
        r.K_2 = DataWpisuJpk(miesiac, w.Dzien);
        r.K_3 = w.NrDokumentu.tekst();
        r.K_4 = w.NazwaPodmiotu.tekst();
        r.K_5 = w.AdresPodmiotu.tekst();
        r.K_6 = w.RodzajTransakcji.tekst();
        r.K_7 = GroszePolaKsiegi(w.WartoscSprzedazy);
        r.K_8 = GroszePolaKsiegi(w.PozostalePrzychody);
        // Both parts are already whole grosze, so the sum is exact: 100.00 and 20.50 give 10000 +
        // 2050 = 12050.
        r.K_9 = r.K_7 + r.K_8;
        r.K_10 = GroszePolaKsiegi(w.ZakupTowarow);
        r.K_11 = GroszePolaKsiegi(w.KosztyUboczneZakupu);
        r.K_12 = GroszePolaKsiegi(w.KwotaWynagrodzen);
        r.K_13 = GroszePolaKsiegi(w.PozostaleWydatki);
        r.K_14 = r.K_12 + r.K_13;
        r.K_17 = w.Uwagi.tekst();
        // Adding the row's own K_9, and not the entry's fields again, keeps SumaPrzychodow equal
        // to what the rows show.
        przychody.dodajGrosze(r.K_9);
        z.wiersze.push_back(std::move(r));
    }
    z.SumaPrzychodow = przychody.grosze();
    return z;
}

namespace {
constexpr int kTekstWiersza = 256;  // the schema's longest text of a row
constexpr int kWciecieWiersza = 11;
}  // namespace

QByteArray CialoPkpir(const ZestawieniePkpir& z) {
    LinieXml l;
    // Room is set aside up front at an estimated 700 bytes a row, so 100 rows ask for 70512 bytes;
    // the estimate does not limit the output.
    l.rezerwuj(static_cast<qsizetype>(z.wiersze.size()) * 700 + 512);
    l.linia("       <PKPIRInfo>");
    for (const char* p : {"P_1", "P_2", "P_3", "P_4"}) l.element(kWciecieWiersza, p, "0.00");
    l.linia("       </PKPIRInfo>");
    for (const WierszPkpir& r : z.wiersze) {
        l.linia("     <PKPIRWiersz typ=\"G\">");
        l.element(kWciecieWiersza, "K_1", LiczbaXml(r.K_1));
        l.element(kWciecieWiersza, "K_2", DataXml(r.K_2));
        l.element(kWciecieWiersza, "K_3", TekstXmlWymagany(r.K_3, kTekstWiersza));
        l.element(kWciecieWiersza, "K_4", TekstXmlWymagany(r.K_4, kTekstWiersza));
        l.element(kWciecieWiersza, "K_5", TekstXmlWymagany(r.K_5, kTekstWiersza));
        l.element(kWciecieWiersza, "K_6", TekstXmlWymagany(r.K_6, kTekstWiersza));
        l.element(kWciecieWiersza, "K_7", KwotaXml(r.K_7));
        l.element(kWciecieWiersza, "K_8", KwotaXml(r.K_8));
        l.element(kWciecieWiersza, "K_9", KwotaXml(r.K_9));
        l.element(kWciecieWiersza, "K_10", KwotaXml(r.K_10));
        l.element(kWciecieWiersza, "K_11", KwotaXml(r.K_11));
        l.element(kWciecieWiersza, "K_12", KwotaXml(r.K_12));
        l.element(kWciecieWiersza, "K_13", KwotaXml(r.K_13));
        l.element(kWciecieWiersza, "K_14", KwotaXml(r.K_14));
        l.element(kWciecieWiersza, "K_15", "0.00");
        // The emptiness test is made on the converted text, so the element is left out whenever
        // the conversion leaves nothing to write.
        const QByteArray uwagi = TekstXml(r.K_17, kTekstWiersza);
        if (!uwagi.isEmpty()) l.element(kWciecieWiersza, "K_17", uwagi);
        l.linia("     </PKPIRWiersz>");
    }
    l.linia("  <PKPIRCtrl>");
    // The count comes from the same vector the loop above wrote, so it cannot differ from the
    // number of PKPIRWiersz blocks.
    l.element(6, "LiczbaWierszy", LiczbaXml(z.LiczbaWierszy()));
    l.element(6, "SumaPrzychodow", KwotaXml(z.SumaPrzychodow));
    l.linia("  </PKPIRCtrl>");
    l.linia("</JPK>");
    return l.zabierz();
}

// The period's text goes into both file names, so each month has its own temporary and final file.
PisarzJpk PisarzPkpir(const OkresJpk& okres) {
    PisarzJpk p;
    p.nazwa = QStringLiteral("JPK_PKPIR");
    p.pytanie = QStringLiteral("Podaj cel złożenia deklaracji 1.Złożenie 2.Korekta 3.Rezygnacja ");
    p.tytulPytania = QStringLiteral("Cel złożenia deklaracji PKPIR_JPK ");
    p.dozwoloneCele = {QStringLiteral("1")};
    p.szablon = QStringLiteral("Schemat_JPK_PKPIR.xml");
    p.folderWyjscia = QStringLiteral("JPK_Pkpir");
    p.plikTymczasowy = QStringLiteral("TymczaPKIR") + okres.okres + QStringLiteral(".xml");
    p.plikKoncowy = QStringLiteral("JPK_PKPIR") + okres.okres + QStringLiteral(".xml");
    p.ostatniaLinia = 30;
    return p;
}

namespace {
// The head's line rules. The template holds the header on lines 5 to 10 and the subject on lines 14 to 28;
// an optional item the firm has not filled is left out with its line.
std::optional<std::vector<RegulaLinii>> RegulyPkpir(const OkresJpk& okres, const QString& cel, const QByteArray& czas,
                                                    const DaneFirmyJpk& f, Dialogs& dialogs) {
    // REGON is settled before the list is built because it can refuse; no value here ends the
    // rules with nullopt.
    const std::optional<QString> regon = RegonJpk(f.regon, dialogs);
    if (!regon) return std::nullopt;
    std::vector<RegulaLinii> r = {
        RegulaLinii::Wklej(5, 15, 14, "CelZlozenia", cel.toLatin1()),
        RegulaLinii::Wklej(6, 22, 21, "DataWytworzeniaJPK", czas),
        RegulaLinii::Wklej(7, 10, 9, "DataOd", DataXml(okres.pierwszyDzien)),
        RegulaLinii::Wklej(8, 10, 9, "DataDo", DataXml(okres.ostatniDzien)),
        RegulaLinii::Wklej(10, 13, 12, "KodUrzedu", f.kodUrzedu.toLatin1()),
        RegulaLinii::Wklej(14, 12, 10, "NIP", f.nip.toLatin1()),
        RegulaLinii::Wklej(15, 19, 17, "PelnaNazwa", TekstXmlWymagany(f.nazwa, 240)),
        RegulaLinii::Wklej(26, 20, 18, "Miejscowosc", TekstXmlWymagany(f.miejscowosc, 56)),
    };
    // Appends to `r` through a reference. An empty value turns into a rule that drops the line: a
    // firm with no flat number gets Pomin(25) in place of an empty NrLokalu.
    auto opcjonalny = [&r](int linia, int glowa, int ogon, const char* element, const QByteArray& wartosc) {
        r.push_back(wartosc.isEmpty() ? RegulaLinii::Pomin(linia) : RegulaLinii::Wklej(linia, glowa, ogon, element, wartosc));
    };
    opcjonalny(16, 14, 12, "REGON", regon->toLatin1());
    opcjonalny(20, 20, 18, "Wojewodztwo", TekstXml(f.wojewodztwo, 36));
    opcjonalny(21, 15, 13, "Powiat", TekstXml(f.powiat, 36));
    opcjonalny(22, 14, 12, "Gmina", TekstXml(f.gmina, 36));
    opcjonalny(23, 14, 12, "Ulica", TekstXml(f.ulica, 65));
    opcjonalny(24, 15, 13, "NrDomu", TekstXml(f.nrDomu, 9));
    opcjonalny(25, 17, 15, "NrLokalu", TekstXml(f.nrLokalu, 10));
    opcjonalny(27, 20, 18, "KodPocztowy", TekstXml(f.kodPocztowy, 8));
    opcjonalny(28, 15, 13, "Poczta", TekstXml(f.poczta, 56));
    return r;
}
}  // namespace

WynikJpk WykonajJpkPkpir(const AppState& stan, Dialogs& dialogs, const Clock& zegar,
                         const PunktPrzepisania& przedZamiana) {
    const std::optional<OkresJpk> okres = OkresDatyListy(stan, dialogs);
    // Without a period there is nothing to name or date, so the run ends with an empty result
    // before any callback is set up.
    if (!okres) return {};
    PisarzKsiegiJpk p;
    p.pisarz = PisarzPkpir(*okres);
    p.sprawdzFirme = [](const DaneFirmyJpk& f, Dialogs& d) {
        return SprawdzDaneFirmy(f, {PoleFirmyJpk::KodUrzedu, PoleFirmyJpk::Miejscowosc}, d);
    };
    // The callbacks hold their own copy of the period, so they do not depend on the local `okres`
    // staying alive.
    p.reguly = [o = *okres](const QString& cel, const QByteArray& czas, const DaneFirmyJpk& f, Dialogs& d) {
        return RegulyPkpir(o, cel, czas, f, d);
    };
    p.cialo = [o = *okres](const std::vector<WpisKsiegi>& wpisy) -> std::optional<QByteArray> {
        const ZestawieniePkpir z = ZestawPkpir(wpisy, o.pierwszyDzien);
        // A month with no entries gives no body at all, not a body with zero rows and a zero
        // control block.
        if (z.LiczbaWierszy() == 0) return std::nullopt;
        return CialoPkpir(z);
    };
    p.brakWierszy = QStringLiteral(" Brak wpisów w księdze za ") + okres->okres;
    p.zapisano = QStringLiteral(" WPISANE do pliku XML pod adresem -");
    return WykonajJpkZKsiegi(stan, dialogs, zegar, p, przedZamiana);
}
