/*
 * Opens, saves, prints and mails contract expiry notices, and prints a batch of them from the
 * schedule file. The window's path loads the template, puts values from the schedule boxes into
 * its slots, and later saves, prints or mails the texts it is handed. The batch path reads the
 * saved template and the events and fills the slots itself. Both printouts gather a Zawiadomienie
 * and pass through the same two routines, one for the firm heading and one for the rest. Opening,
 * saving and printing catch Blad and show it with a step number that tells how far the work had
 * got.
 */
#include "core/office/zawiadomienia.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/poczta.h"
#include "core/formats/plik_danych.h"
#include "core/office/terminarz.h"
#include "core/ports/dialogs.h"
#include "core/ports/launcher.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/sales/czcionka_wydruku.h"

#include <memory>

namespace {

// Indents are counted in characters, so the face has to be fixed-width; in a proportional one the
// date, the recipient and the signature would shift sideways.
const QString Stala = QStringLiteral("Courier New");

WzorBledu BladZawiadomien() {
    WzorBledu w;
    w.wLinii = QStringLiteral(" w Linii ");
    w.ikona = Ikona::Krytyczna;
    return w;
}

// Town after the post office only when it is another place.
bool InneMiasto(const QString& miejscowosc, const QString& poczta) {
    // Both sides are trimmed, so a stray blank does not make the same place print twice. The
    // comparison is case-sensitive, and an empty town counts as no other place.
    return !miejscowosc.trimmed().isEmpty() && miejscowosc.trimmed() != poczta.trimmed();
}

// The recipient of a notice as the printout takes it.
struct Adresat {
    QString nazwisko, imie, kod, poczta, miejscowosc, ulica, dom, lokal, telefon;
};

// One notice with its body already put together line by line, so DrukujReszte need not know
// whether the texts came from the window or from the schedule file.
struct Zawiadomienie {
    Adresat adresat;
    QString nrUmowy;
    QString linia20, linia21, linia22, linia23, linia24, linia25;
    // Cleared by the batch printout once the planned date has passed; the window's printout leaves
    // it set.
    bool zLinia22 = true;
};

// Switches between sizes 12 and 10 and returns with 10 set, so a caller must choose its own size
// before printing on.
void DrukujNaglowekFirmy(Printer& p, CzcionkaWydruku& c, const AppState& stan, const QString& m, int wciecieDaty) {
    const WlasnaFirma& f = stan.wlasna;
    p.Linia(m + Blanki(wciecieDaty) + f.MiejscowoscFirmy + u' ' + stan.data.DataListy + QStringLiteral("r."));
    p.Linia(QString());
    c.rozmiar(12);
    p.Linia(m + f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela);
    QString l5 = m + f.KodPocztowyFirmy + u' ' + f.PocztaFirmy;
    if (InneMiasto(f.MiejscowoscFirmy, f.PocztaFirmy)) l5 += u' ' + f.MiejscowoscFirmy;
    if (!f.UlicaFirmy.isEmpty()) l5 += QStringLiteral(" ul.") + f.UlicaFirmy;
    if (!f.NumerDomuFirmy.isEmpty()) l5 += QStringLiteral(" nr. ") + f.NumerDomuFirmy;
    // The flat follows the house after a slash, and a single blank stands in when there is none:
    // house 5 with flat 2 ends in " nr. 5/2", house 5 alone in " nr. 5 ".
    l5 += f.NumerLokaluFirmy.isEmpty() ? QStringLiteral(" ") : u'/' + f.NumerLokaluFirmy;
    p.Linia(l5);
    p.Linia(m + QStringLiteral("NIP: ") + f.NipFirmy);
    c.rozmiar(10);
    p.Linia(m + QStringLiteral(" Telefon: ") + f.TelefonFirmy);
    p.Linia(m + QStringLiteral(" e-mail / www : ") + f.EmailFirmy);
}

// The three indents are characters counted after the margin m. The recipient's lines come out in
// the size, face and weight the caller has set, so those must be chosen before the call; the size
// is 10 on return.
void DrukujReszte(Printer& p, CzcionkaWydruku& c, const Zawiadomienie& z, const QString& m, int wciecieAdresata,
                  int wciecieKropek, int wcieciePodpisu) {
    const Adresat& a = z.adresat;
    const QString w = m + Blanki(wciecieAdresata);
    p.Linia(w + a.nazwisko + u' ' + a.imie);
    p.Linia(w + a.kod + u' ' + a.poczta);
    if (InneMiasto(a.miejscowosc, a.poczta)) p.Linia(w + a.miejscowosc);
    QString l14 = a.ulica.isEmpty() ? QString() : w + QStringLiteral("ul.") + a.ulica;
    if (!a.dom.isEmpty()) l14 += QStringLiteral(" nr. ") + a.dom;
    l14 += a.lokal.isEmpty() ? QStringLiteral(" ") : u'/' + a.lokal;
    p.Linia(l14);
    p.Linia(w + QStringLiteral("Telefon: ") + a.telefon);
    p.Linia(QString());
    c.rozmiar(12);
    // The margin goes out before the underline is switched on, so only the heading's own text is
    // underlined.
    p.Tekst(m + QStringLiteral("   "));
    c.rozmiar(14);
    c.podkreslenie(true);
    p.Linia(QStringLiteral("  Zawiadomienie o upływie terminu umowy nr ") + z.nrUmowy);
    c.podkreslenie(false);
    c.rozmiar(12);
    p.Linia(QString());
    p.Linia(QString());
    p.Linia(m + z.linia20);
    p.Linia(m + z.linia21);
    if (z.zLinia22) p.Linia(m + z.linia22);
    p.Linia(m + z.linia23);
    p.Linia(m + z.linia24);
    p.Linia(m + z.linia25);
    p.Linia(QString());
    p.Linia(QString());
    c.rozmiar(10);
    p.Linia(m + Blanki(wciecieKropek) + QString(30, u'.'));
    p.Linia(m + Blanki(wcieciePodpisu) + QStringLiteral("podpis i pieczęć    "));
    p.Linia(QString());
}

// Ends a printout's document; false (after " Błąd nr 482") when the print service did not take it.
bool Zakoncz(Printer& p, Dialogs& dialogs, int krok) {
    // The document has to be ended first: only then is the print service asked whether it took it.
    p.Koniec();
    if (p.Przyjety()) return true;
    PokazBlad(dialogs, Blad(NumerBledu::BladDrukarki, OpisBledu(NumerBledu::BladDrukarki)), krok, BladZawiadomien());
    return false;
}

// A missing factory and a factory that gives null end the same way, in a Blad, so callers can use
// the result without a null check but must call this inside their try block.
std::unique_ptr<Printer> NowyWydruk(Uslugi& uslugi) {
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    if (!p) throw Blad(NumerBledu::BladDrukarkiNiedostepna, OpisBledu(NumerBledu::BladDrukarkiNiedostepna));
    return p;
}

WzorZawiadomienia CzytajWzor(const QString& katalogFirmy) {
    return CzytajWzorZawiadomienia(CzytajPlik(SciezkaWzoruZawiadomienia(katalogFirmy)));
}

}  // namespace

// The separators are fixed, so an absent part still leaves its blank. For 00-001 Warszawa with the
// same town, street Prosta, house 5 and flat 2 the result is "00-001 Warszawa  ul.Prosta  nr. 5
// /2", with double blanks before "ul." and "nr.".
QString AdresFirmyZawiadomienia(const WlasnaFirma& f) {
    const QString miasto = InneMiasto(f.MiejscowoscFirmy, f.PocztaFirmy) ? f.MiejscowoscFirmy : QString();
    const QString ulica = f.UlicaFirmy.isEmpty() ? QString() : QStringLiteral(" ul.") + f.UlicaFirmy;
    const QString dom = f.NumerDomuFirmy.isEmpty() ? QString() : QStringLiteral(" nr. ") + f.NumerDomuFirmy;
    const QString lokal = f.NumerLokaluFirmy.isEmpty() ? QString() : u'/' + f.NumerLokaluFirmy;
    return f.KodPocztowyFirmy + u' ' + f.PocztaFirmy + u' ' + miasto + ulica + u' ' + dom + u' ' + lokal;
}

std::optional<OtwarcieZawiadomienia> OtworzZawiadomienie(const AppState& stan, Dialogs& dialogs,
                                                         const QString& katalogFirmy, const BoksyTerminarza& t) {
    OtwarcieZawiadomienia o;
    int krok = 1;
    try {
        const Sciezka plik = SciezkaWzoruZawiadomienia(katalogFirmy);
        // A new template is written only where the Terminarz folder already exists; without the
        // folder the code goes on to the ordinary read.
        if (!plik.istniejePlik() && ZnajdzSciezke(katalogFirmy, u"Terminarz").istniejeFolder()) {
            krok = 2;
            o.wzor = NowyWzorZawiadomienia();
            ZapisPrzezPlikTymczasowy(plik, QString::fromUtf16(kPlikTymczasowyWzoru), ZapiszWzorZawiadomienia(o.wzor));
            // Leaves before the schedule values are filled in, so a fresh template shows its own
            // texts and the default caption.
            return o;
        }
        o.wzor = CzytajWzor(katalogFirmy);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladZawiadomien());
        return std::nullopt;
    }
    // Odd indexes of teksty hold the changing values, and the fixed wording between them stays as
    // read. Counted from 1, as the printouts do, index 1 is item 2, index 9 is item 10 and index
    // 11 is item 12. The file is not touched here; it changes only through ZapiszZawiadomienie.
    if (!t.value(QStringLiteral("txtNazwaZdarzenia")).isEmpty()) {
        o.wzor.teksty[1] = t.value(QStringLiteral("txtNrUmowy"));
        o.wzor.teksty[3] = t.value(QStringLiteral("txtDataUmowy"));
        o.wzor.teksty[5] = t.value(QStringLiteral("txtDataPl"));
        o.wzor.teksty[7] = t.value(QStringLiteral("lbIloscDni"));
        o.wzor.teksty[9] = stan.wlasna.TelefonFirmy;
        o.wzor.teksty[11] = AdresFirmyZawiadomienia(stan.wlasna);
    }
    o.tytul = QStringLiteral(" Zawiadomienie dla ") + t.value(QStringLiteral("txtKontrahent"));
    return o;
}

bool ZapiszZawiadomienie(const WzorZawiadomienia& boksy, Dialogs& dialogs, const QString& katalogFirmy) {
    try {
        ZapisPrzezPlikTymczasowy(SciezkaWzoruZawiadomienia(katalogFirmy), QString::fromUtf16(kPlikTymczasowyWzoru),
                                 ZapiszWzorZawiadomienia(boksy));
        return true;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, BladZawiadomien());
        return false;
    }
}

void DrukujZawiadomienie(const WzorZawiadomienia& b, const BoksyTerminarza& t, AppState& stan, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return;
    // The margin is stored in the shared state as well as used here, so a printout replaces
    // whatever value was there before.
    stan.druk.MarginesWydruku = Blanki(5);
    const QString m = stan.druk.MarginesWydruku;
    try {
        std::unique_ptr<Printer> p = NowyWydruk(uslugi);
        CzcionkaWydruku c(*p);
        c.twarz(Stala);
        c.kursywa(false);
        c.rozmiar(10);
        p->Linia(QString());
        DrukujNaglowekFirmy(*p, c, stan, m, 68);
        // The heading left size 10 behind; the rest of the notice is printed bold in size 12.
        c.twarz(Stala);
        c.rozmiar(12);
        c.gruba(true);
        p->Linia(QStringLiteral(" "));
        p->Linia(QStringLiteral(" "));
        // QHash::value gives an empty string for a name that is not there, so a missing box prints
        // as an empty field.
        const auto v = [&t](const char* n) { return t.value(QString::fromLatin1(n)); };
        Zawiadomienie z;
        // Filled by position and all fields are QString, so the compiler will not notice two
        // swapped values; the order must follow the declaration of Adresat.
        z.adresat = {v("txtNazwisko"), v("txtImie"),  v("txtKod"),   v("txtPoczta"),    v("txtMiejscowosc"),
                     v("txtUlica"),    v("txtNrDomu"), v("txtLokal"), v("txtNrTelefonu")};
        z.nrUmowy = v("txtNrUmowy");
        z.linia20 = b[1] + u' ' + b[2] + u' ' + b[3] + u' ' + b[4];
        z.linia21 = u' ' + b[5] + u' ' + b[6] + QStringLiteral(" r.");
        z.linia22 = u' ' + b[7] + u' ' + b[8] + QStringLiteral(" dni.");
        // Item 9 is free text and is cut to its first 70 characters to stay on one printed line;
        // the mail sends it whole.
        z.linia23 = b[9].left(70);
        z.linia24 = QStringLiteral(" nr tel.") + b[10] + u',' + b[11];
        z.linia25 = u' ' + b[12];
        DrukujReszte(*p, c, z, m, 37, 49, 53);
        Zakoncz(*p, uslugi.dialogs, 2);
    } catch (const Blad& e) {
        PokazBlad(uslugi.dialogs, e, 1, BladZawiadomien());
    }
}

QString WyslijMailKlientowi(const QString& adres, const QString& tresc, Dialogs& dialogs, Launcher& launcher) {
    const QString a = adres.trimmed();
    if (!AdresEmailPoprawny(a)) {
        dialogs.Komunikat(QStringLiteral("Brak wpisanego adresu email w opisie klienta !"), Przyciski::OK,
                          Ikona::Wykrzyknik, QStringLiteral(" Zawiadomienia "));
        return {};
    }
    const QString link = LinkPocztowy(a, QStringLiteral("Informacja / zawiadomienie"), tresc);
    launcher.OtworzAdres(link);  // what the mail program does with it is not reported
    // The link comes back even though the launch itself is not confirmed; an empty result means
    // the address was refused and nothing was launched.
    return link;
}

void WyslijZawiadomienie(const WzorZawiadomienia& b, const BoksyTerminarza& t, Dialogs& dialogs, Launcher& launcher) {
    QString tresc;
    for (int i = 1; i <= WzorZawiadomienia::kLiczbaPozycji; ++i) {
        // The unit goes in before item 9, straight after the number of days in item 8: "14" and
        // "Prosimy" become "14 dni. Prosimy". The other items are joined by one blank.
        if (i > 1) tresc += i == 9 ? QStringLiteral(" dni. ") : QStringLiteral(" ");
        tresc += b[i];
    }
    WyslijMailKlientowi(t.value(QStringLiteral("txtEmail")), tresc, dialogs, launcher);
}

void DrukujWybraneZawiadomienia(AppState& stan, Uslugi& uslugi, const QString& katalogFirmy) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return;
    int krok = 1;
    // Both live outside the try block so the handler can still end a started document. The printer
    // is declared first and so is destroyed last, after the font object built on it.
    std::unique_ptr<Printer> p;
    std::unique_ptr<CzcionkaWydruku> c;
    int naArkuszu = 0;
    try {
        const WzorZawiadomienia wzor = CzytajWzor(katalogFirmy);
        krok = 2;
        const OdczytTerminarza odczyt = CzytajTerminarz(CzytajPlik(SciezkaTerminarza(katalogFirmy)));
        const QDate dzien = DataTerminarza(stan.data.DataListy);
        const QString adresFirmy = AdresFirmyZawiadomienia(stan.wlasna);
        krok = 3;
        for (const ZdarzenieTerminarza& e : odczyt.zdarzenia) {
            // Events with another status are skipped before their dates are read, so a bad planned
            // date in them does not stop the run.
            if (Calkowita(e.Status.tekst(), Zaokraglenie::OdZera) != 1) continue;
            const QDate planowana = DataTerminarza(e.DataPlanowana.tekst());
            // This check comes before the action dates, so an unreadable planned date in an active
            // event ends the whole run even if that event is not due yet.
            if (!planowana.isValid()) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
            // Days from the letter date to the planned date: a letter of 10 March and a plan of 24
            // March give 14, a plan of 8 March gives -2.
            const qint64 n = dzien.daysTo(planowana);
            const bool a1 = AkcjaNadeszla(e.DataAkcji1.tekst(), dzien), a2 = AkcjaNadeszla(e.DataAkcji2.tekst(), dzien);
            if (!a1 && !a2) continue;
            krok = 4;
            // The printer is created at the first due event, so a run with none due opens no
            // document.
            if (!p) {
                p = NowyWydruk(uslugi);
                c = std::make_unique<CzcionkaWydruku>(*p);
            } else if (naArkuszu == 0) {
                p->NowaStrona();
            }
            stan.druk.MarginesWydruku = Blanki(5);
            const QString m = stan.druk.MarginesWydruku;
            p->Linia(QString());
            c->twarz(Stala);
            c->gruba(false);
            c->rozmiar(12);
            // This layout is 15 characters wider than the single notice: the date indent is 83
            // against 68, and the later ones 52, 64 and 68 against 37, 49 and 53.
            DrukujNaglowekFirmy(*p, *c, stan, m, 83);
            c->rozmiar(12);
            p->Linia(QStringLiteral(" "));
            p->Linia(QStringLiteral(" "));
            Zawiadomienie z;
            z.adresat = {e.Nazwisko.tekst(), e.Imie.tekst(),   e.Kod.tekst(),      e.Poczta.tekst(),    e.Miejscowosc.tekst(),
                         e.Ulica.tekst(),    e.NrDomu.tekst(), e.NrLokalu.tekst(), e.NrTelefonu.tekst()};
            z.nrUmowy = e.NrUmowy.tekst();
            // Items 2, 4, 6, 8 and 12 of the template are passed over here, because they hold the
            // values of whichever entry was last saved from the window; the event, the day count
            // and the firm's data take their place.
            z.linia20 = wzor[1] + u' ' + e.NrUmowy.tekst() + u' ' + wzor[3] + u' ' + e.DataUmowy.tekst();
            z.linia21 = u' ' + wzor[5] + u' ' + e.DataPlanowana.tekst() + QStringLiteral(" r.");
            z.linia22 = u' ' + wzor[7] + u' ' + QString::number(n) + QStringLiteral(" dni.");
            // On the day itself the line still prints, with 0 days; from the next day on it is
            // left out.
            z.zLinia22 = n >= 0;
            z.linia23 = wzor[9].left(70);
            z.linia24 = QStringLiteral(" nr tel.") + wzor[10] + u',' + wzor[11];
            z.linia25 = u' ' + adresFirmy;
            DrukujReszte(*p, *c, z, m, 52, 64, 68);
            // The count goes from 0 to 1 after the first notice, which draws the dividing line,
            // and after the second it returns to 0, which makes a third notice start a new sheet.
            if (++naArkuszu == 1) {
                p->Linia(m + QString(91, u'='));
                p->Linia(QString());
                p->Linia(QString());
            } else {
                naArkuszu = 0;
            }
            // Back to the step for checking events, so a failure in the next event's dates is not
            // reported as a printing one.
            krok = 3;
        }
        if (p) Zakoncz(*p, uslugi.dialogs, 5);
    } catch (const Blad& b) {
        // The notices printed so far stay printed.
        if (p) p->Koniec();
        PokazBlad(uslugi.dialogs, b, krok, BladZawiadomien());
    }
}
