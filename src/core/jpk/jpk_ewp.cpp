#include "core/jpk/jpk_ewp.h"

#include "core/common/zaokraglenia.h"
#include "core/jpk/ksiega_jpk.h"
#include "core/jpk/xml_jpk.h"

ZestawienieEwp ZestawEwp(const std::vector<WpisKsiegi>& wpisy, const QDate& miesiac) {
    ZestawienieEwp z;
    SumaKwot przychody;
    for (const WpisKsiegi& w : wpisy) {
        const std::int64_t przychod = GroszePolaKsiegi(w.WartoscSprzedazy) + GroszePolaKsiegi(w.PozostalePrzychody);
        if (przychod == 0) continue;
        std::int64_t podzial = 0;
        for (int n = 18; n <= 29; ++n) podzial += GroszePolaKsiegi(w.pole(n));
        if (podzial == 0) continue;
        WierszEwp r;
        r.K_1 = z.LiczbaWierszy() + 1;
        r.K_2 = DataWpisuJpk(miesiac, w.Dzien);
        r.K_4 = w.NrDokumentu.tekst();
        r.K_5 = przychod;
        przychody.dodajGrosze(przychod);
        z.wiersze.push_back(std::move(r));
    }
    z.SumaPrzychodow = przychody.grosze();
    return z;
}

QByteArray CialoEwp(const ZestawienieEwp& z) {
    constexpr int w = 11;
    LinieXml l;
    l.rezerwuj(static_cast<qsizetype>(z.wiersze.size()) * 420 + 256);
    for (const WierszEwp& r : z.wiersze) {
        const QByteArray data = DataXml(r.K_2);
        const QByteArray przychod = KwotaXml(r.K_5);
        l.linia("        <EWPWiersz typ=\"G\">");
        l.element(w, "K_1", LiczbaXml(r.K_1));
        l.element(w, "K_2", data);
        l.element(w, "K_3", data);
        l.element(w, "K_4", TekstXmlWymagany(r.K_4, 256));
        l.element(w, "K_5", przychod);
        for (const char* k : {"K_6", "K_7", "K_8", "K_9"}) l.element(w, k, "0");
        l.element(w, "K_10", przychod);
        l.element(w, "K_11", "0");
        l.linia("        </EWPWiersz> ");
    }
    l.linia("  <EWPCtrl>");
    l.element(6, "LiczbaWierszy", LiczbaXml(z.LiczbaWierszy()));
    l.element(6, "SumaPrzychodow", KwotaXml(z.SumaPrzychodow));
    l.linia("  </EWPCtrl>");
    l.linia("</JPK>");
    return l.zabierz();
}

PisarzJpk PisarzEwp(const OkresJpk& okres) {
    PisarzJpk p;
    p.nazwa = QStringLiteral("JPK_EWP");
    p.pytanie = QStringLiteral("Podaj cel złozenia deklaracji 1.Złozenie 2.Korekta 3.Rezygnacja ");
    p.tytulPytania = QStringLiteral("Cel złozenia deklaracji VAT_EWP ");
    p.dozwoloneCele = {QStringLiteral("1")};
    p.szablon = QStringLiteral("Schemat_JPK_EWP.xml");
    p.folderWyjscia = QStringLiteral("JPK_EWP");
    p.plikTymczasowy = QStringLiteral("Tymcza") + okres.okres + QStringLiteral(".xml");
    p.plikKoncowy = QStringLiteral("JPK_EWP") + okres.okres + QStringLiteral(".xml");
    p.ostatniaLinia = 33;
    return p;
}

namespace {
// One head line: the indentation, the element and its value.
QByteArray Linia(int wciecie, QByteArrayView nazwa, QByteArrayView wartosc) {
    QByteArray l(wciecie, ' ');
    l.append('<').append(nazwa).append('>').append(wartosc).append("</").append(nazwa).append('>');
    return l;
}

// Lines 5 and 7 to 33 of the head, each replaced whole; an optional item the firm has not filled (REGON,
// street, flat) is left out with its line.
std::optional<std::vector<RegulaLinii>> RegulyEwp(const OkresJpk& okres, const QString& cel, const QByteArray& czas,
                                                  const DaneFirmyJpk& f, Dialogs& dialogs) {
    const std::optional<QString> regon = RegonJpk(f.regon, dialogs);
    if (!regon) return std::nullopt;
    constexpr int n = 11, p = 17;  // the header's and the subject's indentation
    std::vector<RegulaLinii> r;
    auto zastap = [&r](int linia, QByteArray tekst) { r.push_back(RegulaLinii::Zastap(linia, std::move(tekst))); };
    auto opcjonalna = [&r](int linia, QByteArrayView nazwa, const QByteArray& wartosc) {
        r.push_back(wartosc.isEmpty() ? RegulaLinii::Pomin(linia) : RegulaLinii::Zastap(linia, Linia(p, nazwa, wartosc)));
    };
    zastap(5, "    <Naglowek>");
    zastap(7, Linia(n, "WariantFormularza", "1"));
    zastap(8, Linia(n, "CelZlozenia", cel.toLatin1()));
    zastap(9, Linia(n, "DataWytworzeniaJPK", czas));
    zastap(10, Linia(n, "DataOd", DataXml(okres.pierwszyDzien)));
    zastap(11, Linia(n, "DataDo", DataXml(okres.ostatniDzien)));
    zastap(12, Linia(n, "DomyslnyKodWaluty", "PLN"));
    zastap(13, Linia(n, "KodUrzedu", f.kodUrzedu.toLatin1()));
    zastap(14, "     </Naglowek>");
    zastap(15, "     <Podmiot1>");
    zastap(16, "       <IdentyfikatorPodmiotu>");
    zastap(17, Linia(p, "etd:NIP", f.nip.toLatin1()));
    zastap(18, Linia(p, "etd:PelnaNazwa", TekstXmlWymagany(f.nazwa, 240)));
    opcjonalna(19, "etd:REGON", regon->toLatin1());
    zastap(20, "       </IdentyfikatorPodmiotu>");
    zastap(21, "       <AdresPodmiotu>");
    zastap(22, Linia(p, "etd:KodKraju", "PL"));
    zastap(23, Linia(p, "etd:Wojewodztwo", TekstXmlWymagany(f.wojewodztwo, 36)));
    zastap(24, Linia(p, "etd:Powiat", TekstXmlWymagany(f.powiat, 36)));
    zastap(25, Linia(p, "etd:Gmina", TekstXmlWymagany(f.gmina, 36)));
    opcjonalna(26, "etd:Ulica", TekstXml(f.ulica, 65));
    zastap(27, Linia(p, "etd:NrDomu", TekstXmlWymagany(f.nrDomu, 9)));
    opcjonalna(28, "etd:NrLokalu", TekstXml(f.nrLokalu, 10));
    zastap(29, Linia(p, "etd:Miejscowosc", TekstXmlWymagany(f.miejscowosc, 56)));
    zastap(30, Linia(p, "etd:KodPocztowy", TekstXmlWymagany(f.kodPocztowy, 8)));
    zastap(31, Linia(p, "etd:Poczta", TekstXmlWymagany(f.poczta, 56)));
    zastap(32, "       </AdresPodmiotu>");
    zastap(33, "       </Podmiot1>");
    return r;
}
}  // namespace

WynikJpk WykonajJpkEwp(const AppState& stan, Dialogs& dialogs, const Clock& zegar, const PunktPrzepisania& przedZamiana) {
    const std::optional<OkresJpk> okres = OkresDatyListy(stan, dialogs);
    if (!okres) return {};
    PisarzKsiegiJpk p;
    p.pisarz = PisarzEwp(*okres);
    p.sprawdzFirme = [](const DaneFirmyJpk& f, Dialogs& d) {
        return SprawdzDaneFirmy(f,
                                {PoleFirmyJpk::KodUrzedu, PoleFirmyJpk::Wojewodztwo, PoleFirmyJpk::Powiat,
                                 PoleFirmyJpk::Gmina, PoleFirmyJpk::NrDomu, PoleFirmyJpk::Miejscowosc,
                                 PoleFirmyJpk::KodPocztowy, PoleFirmyJpk::Poczta},
                                d);
    };
    p.reguly = [o = *okres](const QString& cel, const QByteArray& czas, const DaneFirmyJpk& f, Dialogs& d) {
        return RegulyEwp(o, cel, czas, f, d);
    };
    p.cialo = [o = *okres](const std::vector<WpisKsiegi>& wpisy) -> std::optional<QByteArray> {
        const ZestawienieEwp z = ZestawEwp(wpisy, o.pierwszyDzien);
        if (z.LiczbaWierszy() == 0) return std::nullopt;
        return CialoEwp(z);
    };
    p.brakWierszy = QStringLiteral(" Brak w księdze za ") + okres->okres +
                    QStringLiteral(" przychodów z podziałem na stawki VAT");
    p.zapisano = QStringLiteral(" WPISANE do schemy XML pod adresem -");
    return WykonajJpkZKsiegi(stan, dialogs, zegar, p, przedZamiana);
}
