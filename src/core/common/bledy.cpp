/*
 * Carries a numbered failure from where it is raised to the message box the user sees. Blad holds
 * the number, a description and the file; PokazBlad builds one line of text from these and the
 * family's WzorBledu, taking the fixed wording from OpisBledu where the pattern asks for it. No
 * state is kept between calls, and the box goes through the Dialogs passed in.
 */
#include "core/common/bledy.h"

// The description and file go in through one two-argument arg call, so a "%1" inside a path stays
// as it is. The joined text serves what(); the parts are also kept separately for PokazBlad.
Blad::Blad(int numer, const QString& opis, const QString& plik)
    : std::runtime_error(QStringLiteral("%1: %2 %3").arg(numer).arg(opis, plik).toStdString()),
      numer_(numer), opis_(opis), plik_(plik) {}

QString OpisBledu(int numer) {
    switch (numer) {
    case NumerBledu::NiepoprawneWywolanie: return QStringLiteral("Nieprawidłowe wywołanie procedury lub argument");
    case NumerBledu::Przepelnienie: return QStringLiteral("Przepełnienie");
    case NumerBledu::NiezgodnoscTypu: return QStringLiteral("Niezgodność typów");
    case NumerBledu::ZlaNazwaPliku: return QStringLiteral("Zła nazwa lub numer pliku");
    case NumerBledu::BrakPliku: return QStringLiteral("Nie znaleziono pliku");
    case NumerBledu::PlikOtwarty: return QStringLiteral("Plik jest już otwarty");
    case NumerBledu::KoniecPliku: return QStringLiteral("Próba odczytu poza końcem pliku");
    case NumerBledu::BladDrukarkiNiedostepna: return QStringLiteral("Urządzenie niedostępne");
    case NumerBledu::DyskNieGotowy: return QStringLiteral("Dysk nie jest gotowy");
    case NumerBledu::BladDostepu: return QStringLiteral("Błąd dostępu do ścieżki lub pliku");
    case NumerBledu::BrakSciezki: return QStringLiteral("Nie znaleziono ścieżki");
    case NumerBledu::BrakKontrolkiPortu: return QStringLiteral("Składnik nie jest poprawnie zarejestrowany lub brakuje pliku");
    case NumerBledu::BladDrukarki: return QStringLiteral("Błąd drukarki");
    case NumerBledu::NieprawidlowyPort: return QStringLiteral("Nieprawidłowy numer portu");
    case NumerBledu::PortZajety: return QStringLiteral("Port jest już otwarty");
    case NumerBledu::BladZapisuPortu: return QStringLiteral("Błąd zapisu do portu szeregowego");
    case NumerBledu::BladUstawienPortu: return QStringLiteral("Nie można ustawić parametrów portu");
    // A number without its own case still gets a text, so callers never receive an empty
    // description.
    default: return QStringLiteral("Błąd zdefiniowany przez aplikację lub obiekt");
    }
}

namespace {
// The addition that also names the error's file.
WzorBledu::Dopisek ZPlikiem(WzorBledu::Dopisek d) {
    switch (d) {
    case WzorBledu::Dopisek::Brak: return WzorBledu::Dopisek::Plik;
    case WzorBledu::Dopisek::OpisNumeru: return WzorBledu::Dopisek::OpisNumeruIPlik;
    case WzorBledu::Dopisek::Opis: return WzorBledu::Dopisek::OpisIPlik;
    // The remaining styles already name the file and pass through unchanged.
    default: return d;
    }
}
}  // namespace

void PokazBlad(Dialogs& dialogs, const Blad& b, int krok, const WzorBledu& wzor) {
    QString tekst = wzor.przedrostek + QString::number(b.numer());
    if (!wzor.wLinii.isEmpty()) tekst += wzor.wLinii + QString::number(krok);
    // With the default pattern, error 62 at step 2 in a.dat switches Brak to Plik and gives " Błąd
    // nr 62 w linii 2 a.dat". An empty file name keeps the family's style, since Plik would add
    // just a trailing space.
    const bool urwany = b.numer() == NumerBledu::KoniecPliku && !b.plik().isEmpty();
    switch (urwany ? ZPlikiem(wzor.dopisek) : wzor.dopisek) {
    case WzorBledu::Dopisek::Brak: break;
    case WzorBledu::Dopisek::OpisNumeru: tekst += u' ' + OpisBledu(b.numer()); break;
    case WzorBledu::Dopisek::Opis: tekst += QStringLiteral("  ") + b.opis(); break;
    case WzorBledu::Dopisek::OpisIPlik:
        tekst += QStringLiteral("  ") + b.opis();
        // The description may already quote the path; the test, which is case-sensitive, avoids
        // printing it twice.
        if (!b.plik().isEmpty() && !b.opis().contains(b.plik())) tekst += u' ' + b.plik();
        break;
    case WzorBledu::Dopisek::Plik: tekst += u' ' + b.plik(); break;
    case WzorBledu::Dopisek::OpisNumeruIPlik:
        tekst += u' ' + OpisBledu(b.numer());
        if (!b.plik().isEmpty()) tekst += u' ' + b.plik();
        break;
    case WzorBledu::Dopisek::OpisIPlikWNawiasie:
        tekst += QStringLiteral(" - ") + b.opis();
        if (!b.plik().isEmpty()) tekst += QStringLiteral(" (") + b.plik() + u')';
        break;
    }
    dialogs.Komunikat(tekst + wzor.zakonczenie, Przyciski::OK, wzor.ikona, wzor.tytul);
}
