#include "core/common/bledy.h"

Blad::Blad(int numer, const QString& opis, const QString& plik)
    : std::runtime_error(QStringLiteral("%1: %2 %3").arg(numer).arg(opis, plik).toStdString()),
      numer_(numer), opis_(opis), plik_(plik) {}

QString OpisBledu(int numer) {
    switch (numer) {
    case NumerBledu::NiepoprawneWywolanie: return QStringLiteral("Invalid procedure call or argument");
    case NumerBledu::NiezgodnoscTypu: return QStringLiteral("Type mismatch");
    case NumerBledu::ZlaNazwaPliku: return QStringLiteral("Bad file name or number");
    case NumerBledu::BrakPliku: return QStringLiteral("File not found");
    case NumerBledu::PlikOtwarty: return QStringLiteral("File already open");
    case NumerBledu::KoniecPliku: return QStringLiteral("Input past end of file");
    case NumerBledu::BladDrukarkiNiedostepna: return QStringLiteral("Device unavailable");
    case NumerBledu::DyskNieGotowy: return QStringLiteral("Disk not ready");
    case NumerBledu::BladDostepu: return QStringLiteral("Path/File access error");
    case NumerBledu::BrakSciezki: return QStringLiteral("Path not found");
    case NumerBledu::BrakKontrolkiPortu: return QStringLiteral("Component not correctly registered or a file is missing");
    case NumerBledu::BladDrukarki: return QStringLiteral("Printer error");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void PokazBlad(Dialogs& dialogs, const Blad& b, int krok, const WzorBledu& wzor) {
    QString tekst = wzor.przedrostek + QString::number(b.numer());
    if (!wzor.wLinii.isEmpty()) tekst += wzor.wLinii + QString::number(krok);
    switch (wzor.dopisek) {
    case WzorBledu::Dopisek::Brak: break;
    case WzorBledu::Dopisek::OpisNumeru: tekst += u' ' + OpisBledu(b.numer()); break;
    case WzorBledu::Dopisek::Opis: tekst += QStringLiteral("  ") + b.opis(); break;
    case WzorBledu::Dopisek::OpisIPlik:
        tekst += QStringLiteral("  ") + b.opis();
        if (!b.plik().isEmpty() && !b.opis().contains(b.plik())) tekst += u' ' + b.plik();
        break;
    case WzorBledu::Dopisek::Plik: tekst += u' ' + b.plik(); break;
    case WzorBledu::Dopisek::OpisIPlikWNawiasie:
        tekst += QStringLiteral(" - ") + b.opis();
        if (!b.plik().isEmpty()) tekst += QStringLiteral(" (") + b.plik() + u')';
        break;
    }
    dialogs.Komunikat(tekst + wzor.zakonczenie, Przyciski::OK, wzor.ikona, wzor.tytul);
}
