/*
 * Lays the sheet out as a table of fixed-width text and prints it. LinieWydrukuWynagrodzen makes
 * the table as plain strings without touching a printer; DrukujWynagrodzenia puts the company line
 * and title above it and the signature line below. The columns line up because cells are padded or
 * cut to fixed widths and the font, Courier New, gives every character the same width.
 */
#include "core/wages/wydruk_wynagrodzen.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/pliki.h"
#include "core/common/program.h"

#include <memory>

namespace K = KolumnaWynagrodzen;

namespace {

// The segments between the bars must match the widths used below: 4, 17 and 16 characters, then
// those of kSzerokosci. A changed width has to be changed in both rules too.
const QString kPodwojna = QStringLiteral(
    "|====|=================|================|========|========|=====|=========|=====|=========|=====|=========|=========|"
    "=========|=========|=========|=========|=========|");
const QString kPojedyncza = QStringLiteral(
    "|----|-----------------|----------------|--------|--------|-----|---------|-----|---------|-----|---------|---------|"
    "---------|---------|---------|---------|---------|");
// The widths of columns 3 to 16.
constexpr int kSzerokosci[] = {8, 8, 5, 9, 5, 9, 5, 9, 9, 9, 9, 9, 9, 9};

QString DoLewej(const QString& t, int w) { return t.leftJustified(w, u' ', true); }
// Aligns to the right, so "12,50" in a width of 8 gets three leading blanks. A longer text keeps
// its last `w` characters, which holds the bars in place.
QString DoPrawej(const QString& t, int w) { return t.size() > w ? t.right(w) : t.rightJustified(w, u' '); }

}  // namespace

QStringList LinieWydrukuWynagrodzen(const ArkuszWynagrodzen& a, const QString& m) {
    QStringList l;
    l << m + kPodwojna
      << m + QStringLiteral("|L.P |Nazwisko pracowni| Imie pracownika|PłacaBru|PlacaNet|WsPr1|") +
             DoLewej(a.NazwaOddzialu[0], 9) + QStringLiteral("|WsPr2|") + DoLewej(a.NazwaOddzialu[1], 9) +
             QStringLiteral("|WsPr3|") + DoLewej(a.NazwaOddzialu[2], 9) +
             QStringLiteral("|RazemProw|Potr/Doda|ProwBrutt|ProwNetto|WynBrutto|WynagrNet|")
      << m + kPodwojna;
    int nr = 0;
    for (const WierszWynagrodzen& w : a.wiersze) {
        QString t = m + QStringLiteral("| ") + FormatLiczby3(static_cast<double>(++nr)) + u'|' + DoLewej(w[K::Nazwisko], 17) +
                    u'|' + DoLewej(w[K::Imie], 16);
        // Takes the columns from gross pay to net payout as consecutive indexes; the offset from
        // the first one picks the width.
        for (int k = K::PlacaBrutto; k <= K::WyplataNetto; ++k) t += u'|' + DoPrawej(w[k], kSzerokosci[k - K::PlacaBrutto]);
        l << t + u'|' << m + kPojedyncza;
    }
    // The three fixed cells are typed to the widths of their columns: 4, 17 and 16.
    QString razem = m + QStringLiteral("|    |Razem wynagrodzen|         X      ");
    for (int i = 0; i < EtykietySumWynagrodzen; ++i)
        razem += u'|' + DoPrawej(a.etykiety[static_cast<std::size_t>(i)], kSzerokosci[i]);
    l << m + kPodwojna << razem + u'|' << m + kPodwojna;
    return l;
}

bool DrukujWynagrodzenia(const ArkuszWynagrodzen& a, AppState& stan, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    // A missing factory and a factory that returns null both leave `p` empty, and the message then
    // gives the "printer not available" number.
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    int numer = NumerBledu::BladDrukarkiNiedostepna;
    if (p) {
        p->Poziomo(true);
        p->Czcionka(QStringLiteral("Courier New"), 8, false);
        // The margin is stored in the shared state and stays there after printing; `m` refers to
        // that stored text.
        stan.druk.MarginesWydruku = QStringLiteral("    ");
        const QString& m = stan.druk.MarginesWydruku;
        const WlasnaFirma& f = stan.wlasna;
        p->Linia(m + f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela + u' ' + f.KodPocztowyFirmy +
                 u' ' + f.PocztaFirmy + u' ' + f.MiejscowoscFirmy + u' ' + f.UlicaFirmy + u' ' + f.NumerDomuFirmy);
        // The annual view concerns one employee, so the name comes from the first row; a sheet
        // without rows prints it blank.
        if (a.WidokRoczny == 1) {
            const QString nazwisko = a.wiersze.empty() ? QString() : a.wiersze[0][K::Nazwisko];
            const QString imie = a.wiersze.empty() ? QString() : a.wiersze[0][K::Imie];
            p->Linia(m + QStringLiteral(" Dla Pracownika ") + nazwisko + u' ' + imie);
        } else {
            p->Linia(m + QStringLiteral(" Zestawienie wynagrodzeń i prowizji za  miesiąc ") + a.cmbMiesiac + u' ' +
                     a.txtRok + QStringLiteral(" r."));
            p->Linia(m + QString(132, u'-') + u' ');
        }
        p->Linia(QString());
        p->Linia(QString());
        for (const QString& linia : LinieWydrukuWynagrodzen(a, m)) p->Linia(linia);
        p->Linia(QString());
        p->Linia(QString());
        p->Linia(m + QString(36, u'.'));
        p->Linia(m + QStringLiteral(" sporzadził w dniu ") + stan.data.DataListy);
        p->Koniec();
        // Acceptance is asked about after Koniec has closed the print. Success shows no message,
        // while a refusal falls through to the one below.
        if (p->Przyjety()) return true;
        numer = NumerBledu::BladDrukarki;
    }
    uslugi.dialogs.Komunikat(QStringLiteral(" Drukarka nie przyjęła wydruku (błąd nr %1) - wydruk został przerwany ").arg(numer),
                             Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
    return false;
}
