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
    for (int i = 0; i < dalszeLinie; ++i) linie.push_back(przyklad[i % 4]);
    return ZLinii(linie);
}

QList<QByteArray> LinieSzablonu(const QByteArray& szablon) {
    QList<QByteArray> linie = szablon.split('\n');
    if (!linie.isEmpty() && linie.back().isEmpty()) linie.pop_back();
    for (QByteArray& l : linie)
        if (l.endsWith('\r')) l.chop(1);
    return linie;
}

QByteArray ZLinii(const QList<QByteArray>& linie) {
    QByteArray wynik;
    for (const QByteArray& l : linie) wynik += l + "\r\n";
    return wynik;
}

void ZapiszSzablon(const FolderTestowy& folder, const QString& nazwa, const QByteArray& szablon, const QString& firma) {
    folder.zapiszBajty(firma + QStringLiteral("\\SchemyJPK\\") + nazwa, szablon);
}
