/*
 * Prints the values of a policy at fixed places on a ready-made form. LinieFormularzaPolisy turns
 * the window's boxes into lines with a line number and a start column, and DrukujPolise converts
 * these to printer positions, sends them as one job and reports a job that was not taken.
 */
#include "core/office/wydruk_polisy.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/pliki.h"
#include "core/office/okno_polisy.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"

#include <memory>

namespace {

QString Odstep(int n) { return QString(n, u' '); }

}  // namespace

std::vector<LiniaFormularzaPolisy> LinieFormularzaPolisy(const StanPolisy& s) {
    const auto w = [&s](const char* nazwa) { return WartoscDoZapisuPolisy(s, QString::fromUtf8(nazwa)); };
    const QString poczatek = w("txtDataRozpoczecia"), koniec = w("txtDataZakonczenia");
    // Spreads a date over separate boxes by position: "15-03-2024" becomes "15", "03" and "2024"
    // with three blanks between them.
    const auto data = [](const QString& d) { return d.left(2) + Odstep(3) + d.mid(3, 2) + Odstep(3) + d.right(4); };
    const QString lokal = w("txtLokalU");
    return {
        {3, 17, w("txtNumerPolisy")},
        {7, 30, data(poczatek) + Odstep(29) + data(koniec)},
        {10, 12, w("txtNazwiskoU") + u' ' + w("txtImieU") + Odstep(19) + w("txtKodU") + u' ' + w("txtMiejscowoscU")},
        {11, 11,
         w("txtPeselU") + Odstep(19) + w("txtUlicaU") + u' ' + w("txtNrDomuU") +
             (lokal.isEmpty() ? QString() : u'/' + lokal)},
        {14, 9, w("txtNrRejestracyjny") + Odstep(13) + w("txtMarka") + u' ' + w("txtModel") + u' ' + w("txtRodzaj")},
        {16, 9, w("txtPojemnoscSilnika") + Odstep(6) + w("txtROKPr") + Odstep(12) + w("txtNrVIN")},
        {18, 9, w("txtLadownosc") + Odstep(6) + w("txtKolor") + Odstep(7) + w("txtNrSilnika")},
        {21, 42, w("txtKwotaSkladki")},
    };
}

void DrukujPolise(const StanPolisy& s, AppState& stan, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return;
    stan.druk.MarginesWydruku = QStringLiteral("    ");
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    // Stands for the case where no printer object was obtained; it is replaced below once a job
    // was sent but not accepted.
    int numer = NumerBledu::BladDrukarkiNiedostepna;
    if (p) {
        p->NaFormularzu();
        p->Czcionka(QStringLiteral("Courier New"), 10, true);
        p->Podkreslenie(false);
        if (s.tekst(QStringLiteral("cmbFirma")) != u"SAMOPOMOC") {
            p->Anuluj();  // the form is that insurer's only: nothing to print
            return;
        }
        for (const LiniaFormularzaPolisy& l : LinieFormularzaPolisy(s)) {
            p->Pozycja((l.kolumna - 1) * kSzerokoscZnakuPolisy, (l.numer - 1) * kWysokoscLiniiPolisy);
            p->Linia(l.tekst);
        }
        p->Koniec();
        if (p->Przyjety()) return;
        // Asked after a refusal: a cut number gets its own message, and the return keeps the
        // general printer error from following it.
        if (const QString liczba = p->UcietaLiczba(); !liczba.isEmpty()) {
            PokazLiczbePozaFormularzem(uslugi.dialogs, liczba, {});
            return;
        }
        numer = NumerBledu::BladDrukarki;
    }
    uslugi.dialogs.Komunikat(QStringLiteral(" Błąd nr %1 ").arg(numer) + OpisBledu(numer) +
                                 QStringLiteral("\nWydruk nie został wykonany ! "),
                             Przyciski::OK, Ikona::Krytyczna);
}
