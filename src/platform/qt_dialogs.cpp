#include "platform/qt_dialogs.h"

#include "core/common/program.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
QMessageBox::StandardButtons Przyciski_(Przyciski p) {
    switch (p) {
    case Przyciski::OK: return QMessageBox::Ok;
    case Przyciski::OKAnuluj: return QMessageBox::Ok | QMessageBox::Cancel;
    case Przyciski::TakNie: return QMessageBox::Yes | QMessageBox::No;
    case Przyciski::TakNieAnuluj: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Przyciski::PonowAnuluj: return QMessageBox::Retry | QMessageBox::Cancel;
    case Przyciski::PrzerwijPonowZignoruj: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon Ikona_(Ikona i) {
    switch (i) {
    case Ikona::Brak: return QMessageBox::NoIcon;
    case Ikona::Krytyczna: return QMessageBox::Critical;
    case Ikona::Pytanie: return QMessageBox::Question;
    case Ikona::Wykrzyknik: return QMessageBox::Warning;
    case Ikona::Informacja: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

Odpowiedz QtDialogs::Komunikat(const QString& tekst, Przyciski przyciski, Ikona ikona, const QString& tytul) {
    QMessageBox box(Ikona_(ikona), tytul.isEmpty() ? TytulProgramu() : tytul, tekst, Przyciski_(przyciski), rodzic_);
    switch (box.exec()) {
    case QMessageBox::Ok: return Odpowiedz::OK;
    case QMessageBox::Yes: return Odpowiedz::Tak;
    case QMessageBox::No: return Odpowiedz::Nie;
    case QMessageBox::Retry: return Odpowiedz::Ponow;
    case QMessageBox::Abort: return Odpowiedz::Przerwij;
    case QMessageBox::Ignore: return Odpowiedz::Zignoruj;
    default: return przyciski == Przyciski::OK ? Odpowiedz::OK : Odpowiedz::Anuluj;
    }
}

std::optional<QString> QtDialogs::Zapytaj(const QString& pytanie, const QString& tytul, const QString& domyslny,
                                          bool maskowane) {
    bool ok = false;
    const QString t = QInputDialog::getText(rodzic_, tytul.isEmpty() ? TytulProgramu() : tytul, pytanie,
                                            maskowane ? QLineEdit::Password : QLineEdit::Normal, domyslny, &ok);
    if (!ok) return std::nullopt;
    return t;
}

QString QtDialogs::WybierzPlik(const QString& tytul, const QString& folder, const QString& filtr, bool doZapisu) {
    return doZapisu ? QFileDialog::getSaveFileName(rodzic_, tytul, folder, filtr)
                    : QFileDialog::getOpenFileName(rodzic_, tytul, folder, filtr);
}

QString QtDialogs::WybierzFolder(const QString& tytul, const QString& folder) {
    return QFileDialog::getExistingDirectory(rodzic_, tytul, folder);
}

std::optional<OpisCzcionki> QtDialogs::WybierzCzcionke(const OpisCzcionki& poczatkowa) {
    bool ok = false;
    QFont f(poczatkowa.nazwa, static_cast<int>(poczatkowa.rozmiar));
    f.setBold(poczatkowa.pogrubiona);
    f.setItalic(poczatkowa.kursywa);
    const QFont wynik = QFontDialog::getFont(&ok, f, rodzic_);
    if (!ok) return std::nullopt;
    return OpisCzcionki{wynik.family(), wynik.pointSizeF(), wynik.bold(), wynik.italic()};
}
