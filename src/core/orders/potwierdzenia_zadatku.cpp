// The three confirmations of the deposit window: the payment, the settlement and the return of a deposit,
// each with its copy below a rule, from the boxes as they stand.
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/pliki.h"
#include "core/orders/zaliczka.h"

#include <memory>

namespace {
const QString kKropki = QStringLiteral(" .....................................          ..........................");
const QString kPodpisy = QStringLiteral(" Pieczatka sklepu i podpis sprzedawcy            podpis klienta           ");
const QString kKreska = QString(84, u'=');
// 61 spaces, the 7 characters of "(Kopia)" and 16 spaces make 84, the length of the rule printed
// above it.
const QString kKopia = QString(61, u' ') + QStringLiteral("(Kopia)") + QString(16, u' ');

// Puts the left margin before text and sends blank lines without it. The printer is borrowed by
// reference and must outlive this object, while the margin is kept as a copy.
class Potwierdzenie {
public:
    Potwierdzenie(Printer& p, const QString& margines) : p_(p), m_(margines) {}
    void linia(const QString& t) { p_.Linia(m_ + t); }
    void pusta(int ile = 1) {
        for (int i = 0; i < ile; ++i) p_.Linia(QString());
    }
    void czcionka(double rozmiar, bool gruba) { p_.Czcionka(QStringLiteral("Courier New"), rozmiar, gruba, false); }
    // The title in the bold font set before it, the date after it in the regular one.
    void tytul(const QString& tytul, const QString& dataWplaty) {
        p_.Tekst(m_ + tytul);
        // The size 10 regular font set here stays in force for the date, the body and the
        // signatures, since nothing below the title changes it.
        czcionka(10, false);
        // linia adds the margin again, so the date has its own margin besides the one before the
        // title.
        linia(QStringLiteral(" z dnia ") + dataWplaty + QStringLiteral("r."));
        pusta(2);
    }
    void podpisy() {
        linia(kKropki);
        linia(kPodpisy);
    }

private:
    Printer& p_;
    QString m_;
};

QString Klient(const OknoZaliczki& o) {
    return QStringLiteral(" przez P.") + o.txtNazwisko + u' ' + o.txtImie + u' ' + o.txtAdres;
}

// Writes the body and the signature lines for the original and for the copy. Values come straight
// from the window's boxes without any check or conversion; `kopia` changes only the blank lines of
// the return.
void Tresc(Potwierdzenie& d, const OknoZaliczki& o, const QString& dataListy, PotwierdzenieZadatku rodzaj, bool kopia) {
    switch (rodzaj) {
    case PotwierdzenieZadatku::Wplata:
        d.linia(QStringLiteral(" Potwierdzamy wpłatę zadatku w wysokości ") + o.txtKwotaZaliczki + QStringLiteral(" złotych "));
        d.linia(Klient(o));
        d.linia(QStringLiteral(" jako ") + o.txtNazwaTowaru);
        d.linia(QStringLiteral(" którego wartość ustalono na ") + o.txtCenaTowaru + QStringLiteral(" złotych."));
        d.linia(QStringLiteral(" Dopłata po dostawie w kwocie :") + o.txtDoZaplaty + QStringLiteral(" zł"));
        d.linia(QStringLiteral(" Rozliczenie przy odbiorze paragonu lub faktury za towar"));
        d.pusta();
        d.linia(QStringLiteral(" Przybliżony termin dostawy :") + o.txtDataDostawy);
        d.linia(QStringLiteral(" Telefon do klienta :") + o.txtTelefonKl);
        d.pusta();
        d.linia(QStringLiteral(" Uwagi :") + o.txtUwaga);
        d.pusta(2);
        break;
    case PotwierdzenieZadatku::Rozliczenie:
        // Two dates meet in this text: the day of payment comes from the window, the day of
        // settlement is the working date passed as `dataListy`. The return below does the same.
        d.linia(QStringLiteral(" Potwierdzamy rozliczenie zadatku wpłaconego w dniu  ") + o.txtDataWplaty + QStringLiteral("r."));
        d.linia(QStringLiteral(" w kwocie ") + o.txtKwotaZaliczki + QStringLiteral(" złotych "));
        d.linia(Klient(o));
        d.linia(QStringLiteral(" na ") + o.txtNazwaTowaru);
        d.linia(QStringLiteral(" Rozliczenie w/w wpłaty zastosowano przy dokumencie fiskalnym ") + o.txtDoDokumentu);
        d.linia(QStringLiteral(" w  dniu ") + dataListy);
        d.pusta();
        d.linia(QStringLiteral(" Telefon do klienta :") + o.txtTelefonKl);
        d.pusta();
        break;
    case PotwierdzenieZadatku::Zwrot:
        d.linia(QStringLiteral(" Potwierdzamy zwrot zadatku wpłaconego w dniu  ") + o.txtDataWplaty + QStringLiteral("r."));
        d.linia(QStringLiteral(" w kwocie ") + o.txtKwotaZaliczki + QStringLiteral(" złotych "));
        d.linia(Klient(o));
        d.linia(QStringLiteral(" na ") + o.txtNazwaTowaru);
        d.linia(QStringLiteral(" w  dniu ") + dataListy);
        // The remark box serves here as the reason for the return, which is why printing refuses a
        // return while that box is empty.
        d.linia(QStringLiteral(" Zwrot zadatku następuje w związku z ") + o.txtUwaga);
        // The original has one blank line before the telephone and two after it, the copy none
        // before and three after, so both bodies take the same number of lines.
        if (!kopia) d.pusta();
        d.linia(QStringLiteral(" Telefon do klienta :") + o.txtTelefonKl);
        d.pusta(kopia ? 3 : 2);
        break;
    }
    d.podpisy();
}

QString Tytul(PotwierdzenieZadatku rodzaj) {
    switch (rodzaj) {
    case PotwierdzenieZadatku::Wplata: return QStringLiteral("    Potwierdzenie wpłaty zadatku ");
    case PotwierdzenieZadatku::Rozliczenie: return QStringLiteral("    Potwierdzenie rozliczenia zadatku ");
    case PotwierdzenieZadatku::Zwrot: return QStringLiteral("    Potwierdzenie zwrotu zadatku ");
    }
    // Reached only by a value outside the three cases, which gives an empty title.
    return {};
}

void PokazBladDrukarki(Dialogs& dialogs) {
    dialogs.Komunikat(QStringLiteral(" Drukarka nie właczona lub brakk dostepu do niej "), Przyciski::OK, Ikona::Krytyczna);
}
}  // namespace

// Checks the reason for a return, then the printer, and only then opens a print job; original and
// copy go out in that one job. The result is true only when the job was ended and reported as
// accepted.
bool DrukujPotwierdzenieZadatku(AppState& stan, const Uslugi& uslugi, const OknoZaliczki& o, PotwierdzenieZadatku rodzaj) {
    if (rodzaj == PotwierdzenieZadatku::Zwrot && o.txtUwaga.isEmpty()) {
        uslugi.dialogs.Komunikat(QStringLiteral(" Wpisz przyczyne zwrotu zadatku "), Przyciski::OK, Ikona::Informacja);
        return false;
    }
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    // The margin is set in the shared print state before the job is opened, so it stays there even
    // when opening fails.
    stan.druk.MarginesWydruku = QStringLiteral("   ");
    // An unset factory and a factory that gives no job are treated alike: the printer message is
    // shown and nothing is printed.
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    if (!p) {
        PokazBladDrukarki(uslugi.dialogs);
        return false;
    }
    const QString& dataListy = stan.data.DataListy;
    try {
        Potwierdzenie d(*p, stan.druk.MarginesWydruku);
        d.pusta();
        d.czcionka(14, true);
        d.pusta(2);
        d.tytul(Tytul(rodzaj), o.txtDataWplaty);
        Tresc(d, o, dataListy, rodzaj, false);
        d.pusta(6);
        d.linia(kKreska);
        d.linia(kKopia);
        d.pusta(5);
        // The first title left the font at size 10 regular, so the large bold one has to be set
        // again before the title of the copy.
        d.czcionka(14, true);
        d.tytul(Tytul(rodzaj), o.txtDataWplaty);
        Tresc(d, o, dataListy, rodzaj, true);
        d.pusta(2);
        p->Koniec();
        // Acceptance is asked for only after Koniec has closed the job; a refused job counts as
        // not printed even though every line was sent without an error.
        if (!p->Przyjety()) {
            PokazBladDrukarki(uslugi.dialogs);
            return false;
        }
    } catch (const Blad& b) {
        // The unfinished job is cancelled before the user is told. Only the two printer errors
        // bring up the message here; any other error just gives false to the caller.
        p->Anuluj();
        if (b.numer() == NumerBledu::BladDrukarki || b.numer() == NumerBledu::BladDrukarkiNiedostepna)
            PokazBladDrukarki(uslugi.dialogs);
        return false;
    }
    return true;
}
