#pragma once
// Purchase invoice files and the purchase numbering table of the firm FIRMA for the payables tests,
// written as the purchase window writes them.
#include <QList>
#include <QString>
#include <QStringList>

class FolderTestowy;

struct LiniaZakupuTestowa {
    QString netto = QStringLiteral("100,00");
    QString vat = QStringLiteral("23");
    QString brutto = QStringLiteral("123,00");
    QString skrot;  // line item 13; empty: the header's short name
    QString kwalifikacja = QStringLiteral("Towar");  // item 7
};

struct FakturaZakupuTestowa {
    QString status = QString(23, u' ');
    QString nazwa = QStringLiteral("Hurtpol");
    QString skrot = QStringLiteral("HURT");
    QString nrDomu = QStringLiteral("5");
    QString nrLokalu;
    QString konto = QStringLiteral("11 2222 3333 4444 5555 6666 7777");
    QString numer = QStringLiteral("FV 1");
    QString data = QStringLiteral("05-11-2024");
    QString sposob = QStringLiteral("Przelew 14");
    QString termin = QStringLiteral("19-11-2024-05-11-2024");
    QString rodzajKontrahenta = QStringLiteral("V");       // item 11
    QString kody = QStringLiteral("XPLPLFZV01");           // item 12
    QString opis = QStringLiteral("FZVFaktura zakupu     :");  // item 13
    QList<LiniaZakupuTestowa> linie = {LiniaZakupuTestowa{}};
};

// One record of quoted texts joined by commas, ended by `koniec`.
QString RekordTekstow(const QStringList& pola, const QString& koniec = QStringLiteral("\n"));
// The file's text, lines ended by "\n".
QString TekstFakturyZakupu(const FakturaZakupuTestowa& f);
// Writes FIRMA\Faktury\Fz<yy><mm><nnnnn>.dat.
void ZapiszFaktureZakupuTestowa(const FolderTestowy& folder, int rok, int miesiac, int numer, const FakturaZakupuTestowa& f);
// FIRMA\Parametry\NumZ<yy>.dat: the last number of each month 1 to 12 (missing months 0).
void ZapiszNumeracjeZakupu(const FolderTestowy& folder, int rok, const QList<int>& ostatnie);
