/*
 * Sets up a firm, its parameters and an invoice without rows, then catches what is printed. Tests
 * add rows with dodaj, have the invoice printed and read the result by document number. Each print
 * document asked for through uslugi gets a new DrukarkaTestowa at the end of dokumenty, which
 * linie, jest and linia then read.
 */
#include "support/druk_edytora_testowy.h"

DrukEdytoraTestowy::DrukEdytoraTestowy() : SrodowiskoTestowe({.dataListy = "05-03-2024"}) {
    auto& w = stan.wlasna;
    w.NazwaFirmy = QStringLiteral("Skład Opału Torvan");
    w.NazwiskoWlasciciela = QStringLiteral("Nowak");
    w.ImieWlasciciela = QStringLiteral("Jan");
    w.KodPocztowyFirmy = QStringLiteral("30-001");
    w.PocztaFirmy = QStringLiteral("Kraków");
    w.MiejscowoscFirmy = QStringLiteral("Kraków");
    w.UlicaFirmy = QStringLiteral("Długa");
    w.NumerDomuFirmy = QStringLiteral("5");
    w.KodyFirmy = QStringLiteral("PLPL    01000012345          ");
    w.NipFirmy = QStringLiteral("6761234567");
    w.TelefonFirmy = QStringLiteral("12 345 67 89");
    w.EmailFirmy = QStringLiteral("biuro@torvan.pl");
    w.KontoFirmy1 = QStringLiteral("11 2222 3333 4444 5555 6666 7777");
    w.KontoFirmy2 = QStringLiteral("PL11 2222 3333 4444 5555 6666 8888");
    // This symbol, M9, differs from the editor's M1, so a printed one shows which field it came
    // from.
    w.SymbolMagazynu = QStringLiteral("M9");
    auto& p = stan.parametry;
    p.StawkiVat = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("0"),
                   QStringLiteral("zw"), QStringLiteral("np"), QStringLiteral("-")};
    // These fractions go with the first three rates of StawkiVat, 23, 8 and 5 per cent; change
    // both together.
    p.UlamekVatA = 0.23f;
    p.UlamekVatB = 0.08f;
    p.UlamekVatC = 0.05f;
    p.WystawiajacyNazwisko = QStringLiteral("Kowalska");
    p.WystawiajacyImie = QStringLiteral("Anna");
    p.TekstReklamowy = QStringLiteral("Dziękujemy za zakupy");
    stan.klient.Waluta = QStringLiteral("PLN");
    e.txtNumerKolejnyFakturySprzedazy = QStringLiteral("00015");
    e.txtDataSprzedazy = QStringLiteral("03-02-2024");
    e.txtDataF = QStringLiteral("03-02-2024");
    e.LbMagazyn = QStringLiteral("M1");
    e.txtNazwisko = QStringLiteral("KOWALSKI");
    e.txtImie = QStringLiteral("ADAM");
    e.txtKod = QStringLiteral("31-100");
    e.txtPoczta = QStringLiteral("Kraków");
    e.txtMiejscowosc = QStringLiteral("Kraków");
    e.txtUlica = QStringLiteral("Lipowa");
    e.txtNrDomu = QStringLiteral("3");
    e.txtNip = QStringLiteral("6761111111");
    e.cmbTyp = QStringLiteral("FSV   ");
    e.Label39 = QStringLiteral("Faktura VAT");
    // The term, the date and the day count belong together: 14 days from 03-02-2024 is 17-02-2024.
    e.CmbSposobPlatnosci = QStringLiteral("Przelew 14 dni");
    e.txtTerminPlatnosci = QStringLiteral("17-02-2024");
    e.lbIloscDni = QStringLiteral("14");
    e.txtZadatek = QStringLiteral("0,00");
    // The callback keeps this, so the object must stay where it is. A deque leaves references to
    // its elements valid when it grows at the end, which the DrukarkaPrzekazana of an earlier
    // document relies on.
    uslugi.nowyWydruk = [this] {
        dokumenty.emplace_back();
        return std::make_unique<DrukarkaPrzekazana>(dokumenty.back());
    };
}

WierszEdytora& DrukEdytoraTestowy::dodaj(const QString& nazwa, const QString& cena, const QString& ilosc,
                                         const QString& netto, const QString& vat, const QString& brutto,
                                         const QString& pkwiu) {
    namespace K = KolumnaEdytora;
    WierszEdytora& w = e.pozycje.emplace_back();
    w[K::Nazwa] = nazwa;
    w[K::CenNetSp] = cena;
    w[K::Ilosc] = ilosc;
    w[K::WarNetto] = netto;
    w[K::Vat] = vat;
    w[K::WarBrutto] = brutto;
    w[K::JMiary] = QStringLiteral("szt");
    w[K::CenBrSp] = brutto;
    w[K::PKWiU] = pkwiu;
    return w;
}

QStringList DrukEdytoraTestowy::linie(std::size_t dokument) const {
    // A document that was not asked for gives no lines, so a test fails on missing text instead of
    // reading out of range.
    return dokument < dokumenty.size() ? dokumenty[dokument].linie : QStringList{};
}

bool DrukEdytoraTestowy::jest(const QString& linia, std::size_t dokument) const { return linie(dokument).contains(linia); }

QString DrukEdytoraTestowy::linia(const QString& poczatek, std::size_t dokument) const {
    // Blanks are trimmed only for comparing; the line comes back with its margin, so a test can
    // still check its columns.
    for (const QString& l : linie(dokument))
        if (l.trimmed().startsWith(poczatek)) return l;
    return {};
}
