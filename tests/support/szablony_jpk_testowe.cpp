/*
 * Builds small JPK templates line by line for tests that put them in a firm's folder. Each builder
 * lists its lines without line ends and ZLinii() adds them, so an element's place in the list is
 * its line number in the file. LinieSzablonu() takes a template apart again, which lets a test
 * change one line, join the list and store the result with ZapiszSzablon(). The root element is
 * left open in all four, so they are text to be read by lines and not input for an XML parser.
 */
#include "support/szablony_jpk_testowe.h"

#include "support/folder_testowy.h"

QByteArray SzablonJpkVat(int dalszeLinie) {
    QList<QByteArray> linie = {
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        R"(<tns:JPK xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/" )"
        R"(xmlns:tns="http://jpk.mf.gov.pl/wzor/2017/11/13/1113/">)",
        "  <tns:Naglowek>",
        R"x(    <tns:KodFormularza kodSystemowy="JPK_VAT (3)" wersjaSchemy="1-1">JPK_VAT</tns:KodFormularza>)x",
        "    <tns:WariantFormularza>3</tns:WariantFormularza>",
        "    <tns:CelZlozenia>0</tns:CelZlozenia>",
        "    <tns:DataWytworzeniaJPK>2018-02-10T09:30:47</tns:DataWytworzeniaJPK>",
        "    <tns:DataOd>2018-01-01</tns:DataOd>",
        "    <tns:DataDo>2018-01-31</tns:DataDo>",
        "    <tns:NazwaSystemu>Torvan</tns:NazwaSystemu>",
        "  </tns:Naglowek>",
        "  <tns:Podmiot1>",
        "    <tns:NIP>9999999999</tns:NIP>",
        "    <tns:PelnaNazwa>Nazwa podatnika</tns:PelnaNazwa>",
        "    <tns:Email>adres@firma.pl</tns:Email>",
        "  </tns:Podmiot1>",
    };
    const QByteArray przyklad[] = {
        "  <tns:SprzedazWiersz>",
        "    <tns:LpSprzedazy>1</tns:LpSprzedazy>",
        "    <tns:NrKontrahenta>brak</tns:NrKontrahenta>",
        "  </tns:SprzedazWiersz>",
    };
    // The sample repeats every four lines and may stop inside a row: 6 gives one whole
    // SprzedazWiersz and the first two lines of the next. Zero or less adds nothing. The head has
    // 16 lines, so the default of 4 makes 20.
    for (int i = 0; i < dalszeLinie; ++i) linie.push_back(przyklad[i % 4]);
    return ZLinii(linie);
}

QByteArray SzablonJpkFa(int dalszeLinie) {
    QList<QByteArray> linie = {
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        R"(<JPK xmlns="http://jpk.mf.gov.pl/wzor/2019/09/27/09271/" )"
        R"(xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/">)",
        "       <Naglowek>",
        R"x(            <KodFormularza kodSystemowy="JPK_FA (3)" wersjaSchemy="1-0">JPK_FA</KodFormularza>)x",
        "            <WariantFormularza>3</WariantFormularza>",
        "            <CelZlozenia>1</CelZlozenia>",
        "            <DataWytworzeniaJPK>2020-01-10T10:00:00</DataWytworzeniaJPK>",
        "            <DataOd>2020-01-01</DataOd>",
        "            <DataDo>2020-01-31</DataDo>",
        "            <KodUrzedu>1471</KodUrzedu>",
        "       </Naglowek>",
        "       <Podmiot1>",
        "            <IdentyfikatorPodmiotu>",
        "            <etd:NIP>9999999999</etd:NIP>",
        "            <etd:PelnaNazwa>Nazwa podatnika</etd:PelnaNazwa>",
        "            </IdentyfikatorPodmiotu>",
        "            <AdresPodmiotu>",
        "            <etd:KodKraju>PL</etd:KodKraju>",
        "            <etd:Wojewodztwo>mazowieckie</etd:Wojewodztwo>",
        "            <etd:Powiat>Warszawa</etd:Powiat>",
        "            <etd:Gmina>Warszawa</etd:Gmina>",
        "            <etd:Ulica>Prosta</etd:Ulica>",
        "            <etd:NrDomu>1</etd:NrDomu>",
        "            <etd:NrLokalu>2</etd:NrLokalu>",
        "            <etd:Miejscowosc>Warszawa</etd:Miejscowosc>",
        "            <etd:KodPocztowy>00-001</etd:KodPocztowy>",
        "            </AdresPodmiotu>",
        "       </Podmiot1>",
    };
    const QByteArray przyklad[] = {
        "       <Faktura>",
        "           <KodWaluty>PLN</KodWaluty>",
        "           <P_1>2020-01-02</P_1>",
        "       </Faktura>",
    };
    // The same cycle as in SzablonJpkVat(): after the 28 lines of the head, 5 would add a whole
    // Faktura and the opening line of another.
    for (int i = 0; i < dalszeLinie; ++i) linie.push_back(przyklad[i % 4]);
    return ZLinii(linie);
}

QByteArray SzablonJpkPkpir() {
    return ZLinii({
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        R"(<JPK xmlns="http://jpk.mf.gov.pl/wzor/2016/10/26/10262/" )"
        R"(xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/" )"
        R"(xmlns:tns="http://jpk.mf.gov.pl/wzor/2016/10/26/10262/">)",
        "\t<Naglowek>",
        "\t\t" R"x(<KodFormularza kodSystemowy="JPK_PKPIR (2)" wersjaSchemy="1-0">JPK_PKPIR</KodFormularza>)x"
        "<WariantFormularza>2</WariantFormularza>",
        "\t\t<CelZlozenia>1</CelZlozenia>",
        "\t\t<DataWytworzeniaJPK>2017-02-10T09:30:47</DataWytworzeniaJPK>",
        "\t\t<DataOd>2017-01-01</DataOd>",
        "\t\t<DataDo>2017-01-31</DataDo>",
        "\t\t<DomyslnyKodWaluty>PLN</DomyslnyKodWaluty>",
        "\t\t<KodUrzedu>0202</KodUrzedu>",
        "\t</Naglowek>",
        "\t<Podmiot1>",
        "\t\t<IdentyfikatorPodmiotu>",
        "\t\t\t<etd:NIP>9999999999</etd:NIP>",
        "\t\t\t<etd:PelnaNazwa>Nazwa podatnika</etd:PelnaNazwa>",
        "\t\t\t<etd:REGON>999999999</etd:REGON>",
        "\t\t</IdentyfikatorPodmiotu>",
        "\t\t<AdresPodmiotu>",
        "\t\t\t<tns:KodKraju>PL</tns:KodKraju>",
        "\t\t\t<tns:Wojewodztwo>mazowieckie</tns:Wojewodztwo>",
        "\t\t\t<tns:Powiat>warszawski</tns:Powiat>",
        "\t\t\t<tns:Gmina>Warszawa</tns:Gmina>",
        "\t\t\t<tns:Ulica>Prosta</tns:Ulica>",
        "\t\t\t<tns:NrDomu>1</tns:NrDomu>",
        "\t\t\t<tns:NrLokalu>2</tns:NrLokalu>",
        "\t\t\t<tns:Miejscowosc>Warszawa</tns:Miejscowosc>",
        "\t\t\t<tns:KodPocztowy>00-001</tns:KodPocztowy>",
        "\t\t\t<tns:Poczta>Warszawa</tns:Poczta>",
        "\t\t</AdresPodmiotu>",
        "\t</Podmiot1>",
        "\t<PKPIRInfo>",
        "\t\t<P_1>0.00</P_1>",
        "\t</PKPIRInfo>",
    });
}

QByteArray SzablonJpkEwp() {
    return ZLinii({
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        R"(<JPK xmlns="http://jpk.mf.gov.pl/wzor/2016/03/09/03097/")",
        R"(     xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/")",
        R"(     xmlns:kck="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2013/05/23/eD/KodyCECHKRAJOW/">)",
        "  <Naglowek>",
        R"x(    <KodFormularza kodSystemowy="JPK_EWP (1)" wersjaSchemy="1-0">JPK_EWP</KodFormularza>)x",
        "    <WariantFormularza>1</WariantFormularza>",
        "    <CelZlozenia>1</CelZlozenia>",
        "    <DataWytworzeniaJPK>2017-02-10T09:30:47</DataWytworzeniaJPK>",
        "    <DataOd>2017-01-01</DataOd>",
        "    <DataDo>2017-01-31</DataDo>",
        "    <DomyslnyKodWaluty>PLN</DomyslnyKodWaluty>",
        "    <KodUrzedu>0202</KodUrzedu>",
        "  </Naglowek>",
        "  <Podmiot1>",
        "    <IdentyfikatorPodmiotu>",
        "      <etd:NIP>9999999999</etd:NIP>",
        "      <etd:PelnaNazwa>Nazwa podatnika</etd:PelnaNazwa>",
        "      <etd:REGON>999999999</etd:REGON>",
        "    </IdentyfikatorPodmiotu>",
        "    <AdresPodmiotu>",
        "      <etd:KodKraju>PL</etd:KodKraju>",
        "      <etd:Wojewodztwo>mazowieckie</etd:Wojewodztwo>",
        "      <etd:Powiat>warszawski</etd:Powiat>",
        "      <etd:Gmina>Warszawa</etd:Gmina>",
        "      <etd:Ulica>Prosta</etd:Ulica>",
        "      <etd:NrDomu>1</etd:NrDomu>",
        "      <etd:NrLokalu>2</etd:NrLokalu>",
        "      <etd:Miejscowosc>Warszawa</etd:Miejscowosc>",
        "      <etd:KodPocztowy>00-001</etd:KodPocztowy>",
        "      <etd:Poczta>Warszawa</etd:Poczta>",
        "    </AdresPodmiotu>",
        "  </Podmiot1>",
        R"(  <EWPWiersz typ="G">)",
        "    <K_1>1</K_1>",
        "  </EWPWiersz>",
    });
}

QList<QByteArray> LinieSzablonu(const QByteArray& szablon) {
    QList<QByteArray> linie = szablon.split('\n');
    // The line end after the last line leaves one empty element: "A\r\nB\r\n" splits into "A\r",
    // "B\r" and "". Only that one goes, so a blank line at the end of a template stays in the
    // list. An empty template gives an empty list.
    if (!linie.isEmpty() && linie.back().isEmpty()) linie.pop_back();
    // Splitting at LF and then taking off one CR accepts both kinds of line end, but ZLinii()
    // writes CR LF, so a template with bare LF does not come back byte for byte.
    for (QByteArray& l : linie)
        if (l.endsWith('\r')) l.chop(1);
    return linie;
}

// The last line gets its line end too, which LinieSzablonu() relies on; an empty list gives no
// bytes at all.
QByteArray ZLinii(const QList<QByteArray>& linie) {
    QByteArray wynik;
    for (const QByteArray& l : linie) wynik += l + "\r\n";
    return wynik;
}

void ZapiszSzablon(const FolderTestowy& folder, const QString& nazwa, const QByteArray& szablon, const QString& firma) {
    folder.zapiszBajty(firma + QStringLiteral("\\SchemyJPK\\") + nazwa, szablon);
}
