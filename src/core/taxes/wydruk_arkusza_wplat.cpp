/*
 * Prints the yearly payments sheet as a text table with a title above it and a place for the stamp
 * and signature below. The table is first built as plain strings, which are then sent line by line
 * to a printer made by the services' factory. One margin text from the shared print state stands
 * in front of the title, the table and the signature lines, so they move together. Success is
 * known only once the job is closed and the printer says whether it accepted it.
 */
#include "core/taxes/wydruk_arkusza_wplat.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/pliki.h"

#include <memory>

namespace {

const QString kPodwojna = QStringLiteral("|===|==========|==========|==========|==========|==========|==========|==========|");
const QString kPojedyncza = QStringLiteral("|---|----------|----------|----------|----------|----------|----------|----------|");

// A cell in its ten characters: a longer text keeps its last ten.
QString Komorka(const QString& t) { return (QString(10, u' ') + t).right(10); }

// Starts at column 1 because the caller writes the row's label in front. Each cell brings its left
// bar, so only the last bar is added here.
QString KomorkiWiersza(const ArkuszWplat& a, int w) {
    QString t;
    for (int k = 1; k < KolumnyArkuszaWplat; ++k) t += u'|' + Komorka(a.komorka(w, k));
    return t + u'|';
}

}  // namespace

QStringList LinieArkuszaWplat(const ArkuszWplat& a, const QString& m) {
    QStringList l;
    l << m + kPodwojna
      << m + QStringLiteral("|M-c|SkładkiZUS|FunduszPra|RazemSkZUS|SklZdr7.75|WpłatyPit5|WpłatyPIT4|WpłatyVAT7|")
      << m + kPodwojna;
    // The row number is also the month, 1 to 12; the totals stand in row 13 of the sheet.
    for (int n = 1; n <= 12; ++n) l << m + u'|' + FormatLiczby3(static_cast<double>(n)) + KomorkiWiersza(a, n) << m + kPojedyncza;
    l << m + kPodwojna << m + QStringLiteral("|R-m") + KomorkiWiersza(a, 13) << m + kPodwojna;
    return l;
}

bool DrukujArkuszWplat(const ArkuszWplat& a, AppState& stan, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    // These values hold while there is no printer: an empty factory or a null result is reported
    // with step 2, a job that was not accepted with step 13.
    int numer = NumerBledu::BladDrukarkiNiedostepna, krok = 2;
    if (p) {
        p->Linia(QString());
        p->Czcionka(QStringLiteral("Courier New"), 10, false);
        stan.druk.MarginesWydruku = QStringLiteral("  ");
        const QString& m = stan.druk.MarginesWydruku;
        p->Linia(QString());
        p->Linia(m + QStringLiteral("    Wpłaty składek i podatków właścicieli ") + stan.firma.SkrotFirmy +
                 QStringLiteral(" za rok ") + QString::number(a.rok) + QStringLiteral("r."));
        for (const QString& linia : LinieArkuszaWplat(a, m)) p->Linia(linia);
        for (int i = 0; i < 4; ++i) p->Linia(QString());
        p->Linia(m + QStringLiteral(" ....................................."));
        p->Linia(m + QStringLiteral(" Pieczatka firmy i podpis  "));
        p->Koniec();
        if (p->Przyjety()) return true;
        numer = NumerBledu::BladDrukarki;
        krok = 13;
    }
    uslugi.dialogs.Komunikat(QStringLiteral("Błąd nr %1 w linii %2").arg(numer).arg(krok), Przyciski::OK,
                             Ikona::Krytyczna, QStringLiteral(" Błąd"));
    return false;
}
