/*
 * Reads and writes the MM document and converts its file name to parts and back. NazwaDokumentuMM
 * makes the parts from checked input and CzytajNazweMM from an existing name; both give a month of
 * 1 to 12 and a number of 1 to 99999, on which plik() relies without checking.
 */
#include "core/documents/dokument_mm.h"

#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/documents/plik_faktury.h"
#include "core/formats/plik_danych.h"

#include <QRegularExpression>

OdczytMM CzytajDokumentMM(QByteArray bajty) {
    OdczytMM wynik;
    wynik.urwany = !CzytajDokument(std::move(bajty), wynik.mm);
    return wynik;
}

OdczytMM CzytajDokumentMM(const Sciezka& plik) { return CzytajDokumentMM(CzytajPlik(plik)); }

QByteArray ZapiszDokumentMM(const DokumentMM& mm) { return ZapiszDokument(mm, 192); }

bool SymbolMagazynuMM(const QString& symbol) {
    // The ASCII limit keeps out letters such as "Ł", which the name pattern of CzytajNazweMM would
    // not match.
    return symbol.size() == 1 && symbol[0].unicode() < 128 && symbol[0].isLetterOrNumber();
}

QString NazwaMM::plik() const {
    return QStringLiteral("MM") + inicjal + symbol + symbolDocelowy + QString::number(rok).rightJustified(2, u'0') +
           QString::number(miesiac).rightJustified(2, u'0') + NumerDokumentuTekst(numer) + QStringLiteral(".mmm");
}

QString NazwaMM::sciezka() const { return QStringLiteral("MM\\") + plik(); }

std::optional<NazwaMM> NazwaDokumentuMM(const QString& skrotFirmy, const QString& symbol, const QString& symbolDocelowy,
                                        const QString& dataMM, int numer) {
    const std::optional<QDate> data = DataZPola(dataMM);
    if (skrotFirmy.isEmpty() || !SymbolMagazynuMM(symbol) || !SymbolMagazynuMM(symbolDocelowy) || !data || numer < 1 ||
        numer > 99999)
        return std::nullopt;
    // Firm ABC, symbols 1 and 2, a day in May 2025 and number 37 give MMA12250500037.mmm.
    return NazwaMM{skrotFirmy[0], symbol[0], symbolDocelowy[0], data->year() % 100, data->month(), numer};
}

std::optional<NazwaMM> CzytajNazweMM(QStringView plik) {
    static const QRegularExpression wzor(QStringLiteral("^MM(.)([0-9A-Za-z])([0-9A-Za-z])(\\d{2})(\\d{2})(\\d{5})\\.mmm$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = wzor.match(plik);
    if (!m.hasMatch()) return std::nullopt;
    NazwaMM n{m.capturedView(1)[0], m.capturedView(2)[0], m.capturedView(3)[0], LiczbaCalkowita(m.capturedView(4)).value_or(0),
              LiczbaCalkowita(m.capturedView(5)).value_or(0), LiczbaCalkowita(m.capturedView(6)).value_or(0)};
    // The pattern checks digits alone, so month 00 or 13 and number 00000 get this far and are
    // refused here.
    if (n.miesiac < 1 || n.miesiac > 12 || n.numer < 1) return std::nullopt;
    return n;
}
