/*
 * Shows the program's questions, messages and choosers as modal Qt dialogs over one parent window
 * and translates between the program's own types and Qt's. File and folder choices both go through
 * WybierzZDialogu, which sets up one kind of dialog for them. A cancelled choice comes back as an
 * empty string or as nullopt, depending on the method, and callers have to test for it. Messages
 * and text prompts without a title get the program's title.
 */
#include "platform/qt_dialogs.h"

#include "core/common/program.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QColorDialog>
#include <QFontDialog>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>

namespace {

// The file list of the file and folder dialogs with its dates in the program's (Polish) locale, whatever
// the machine's locale: the list itself writes them in the machine's.
class DatyPoPolsku : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Replaces just the displayed text of column 3, the modification date in QFileSystemModel;
    // other roles and columns pass through, so sorting is not affected by the format. The index
    // belongs to this proxy and must be mapped before the source model can use it.
    QVariant data(const QModelIndex& indeks, int rola) const override {
        constexpr int kolumnaDaty = 3;
        if (rola == Qt::DisplayRole && indeks.column() == kolumnaDaty)
            if (const auto* pliki = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale().toString(pliki->lastModified(mapToSource(indeks)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(indeks, rola);
    }
};

// Qt's own file dialog, which speaks the program's language (a desktop's native one speaks the desktop's).
QString WybierzZDialogu(QWidget* rodzic, const QString& tytul, const QString& folder, const QString& filtr,
                        QFileDialog::FileMode tryb, bool doZapisu) {
    QFileDialog dialog(rodzic, tytul, folder, filtr);
    // The proxy model below works only in Qt's own dialog; a native one would ignore it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog is the proxy's parent and deletes it, and it also connects the proxy to its file
    // model.
    dialog.setProxyModel(new DatyPoPolsku(&dialog));
    dialog.setFileMode(tryb);
    // Qt honours this option only in Directory mode, hence the condition.
    if (tryb == QFileDialog::Directory) dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(doZapisu ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An empty string means that nothing was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}
QMessageBox::StandardButtons Przyciski_(Przyciski p) {
    switch (p) {
    case Przyciski::OK: return QMessageBox::Ok;
    case Przyciski::OKAnuluj: return QMessageBox::Ok | QMessageBox::Cancel;
    case Przyciski::TakNie: return QMessageBox::Yes | QMessageBox::No;
    case Przyciski::TakNieAnuluj: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Przyciski::PonowAnuluj: return QMessageBox::Retry | QMessageBox::Cancel;
    case Przyciski::PrzerwijPonowZignoruj: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Reached only by a value outside the enumeration; the box then still has a button to close
    // it.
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

// The answer is the button pressed, translated back from Qt's value; the call blocks until the box
// is closed.
Odpowiedz QtDialogs::Komunikat(const QString& tekst, Przyciski przyciski, Ikona ikona, const QString& tytul) {
    QMessageBox box(Ikona_(ikona), tytul.isEmpty() ? TytulProgramu() : tytul, tekst, Przyciski_(przyciski), rodzic_);
    switch (box.exec()) {
    case QMessageBox::Ok: return Odpowiedz::OK;
    case QMessageBox::Yes: return Odpowiedz::Tak;
    case QMessageBox::No: return Odpowiedz::Nie;
    case QMessageBox::Retry: return Odpowiedz::Ponow;
    case QMessageBox::Abort: return Odpowiedz::Przerwij;
    case QMessageBox::Ignore: return Odpowiedz::Zignoruj;
    // Other results, Cancel among them, become Anuluj. A box that offered only OK answers OK
    // however it was closed, so its caller needs no branch for a cancel.
    default: return przyciski == Przyciski::OK ? Odpowiedz::OK : Odpowiedz::Anuluj;
    }
}

// nullopt means the prompt was cancelled, while an accepted empty field gives an empty string;
// callers must keep the two apart.
std::optional<QString> QtDialogs::Zapytaj(const QString& pytanie, const QString& tytul, const QString& domyslny,
                                          bool maskowane) {
    bool ok = false;
    const QString t = QInputDialog::getText(rodzic_, tytul.isEmpty() ? TytulProgramu() : tytul, pytanie,
                                            maskowane ? QLineEdit::Password : QLineEdit::Normal, domyslny, &ok);
    if (!ok) return std::nullopt;
    return t;
}

QString QtDialogs::WybierzPlik(const QString& tytul, const QString& folder, const QString& filtr, bool doZapisu) {
    // Saving must accept a name that does not exist yet; opening requires an existing file.
    return WybierzZDialogu(rodzic_, tytul, folder, filtr, doZapisu ? QFileDialog::AnyFile : QFileDialog::ExistingFile,
                           doZapisu);
}

QString QtDialogs::WybierzFolder(const QString& tytul, const QString& folder) {
    return WybierzZDialogu(rodzic_, tytul, folder, {}, QFileDialog::Directory, false);
}

// Two dialogs in turn, face and then colour. Cancelling the first ends the call with nullopt and
// the colour is not asked.
std::optional<OpisCzcionki> QtDialogs::WybierzCzcionke(const OpisCzcionki& poczatkowa) {
    bool ok = false;
    QFont f(poczatkowa.nazwa, static_cast<int>(poczatkowa.rozmiar));
    f.setBold(poczatkowa.pogrubiona);
    f.setItalic(poczatkowa.kursywa);
    f.setUnderline(poczatkowa.podkreslona);
    f.setStrikeOut(poczatkowa.przekreslona);
    const QFont wynik = QFontDialog::getFont(&ok, f, rodzic_);
    if (!ok) return std::nullopt;
    // The colour of the effects, asked after the face; a cancelled colour keeps the one given.
    const QColor kolor = QColorDialog::getColor(QColor::fromRgb(poczatkowa.kolor), rodzic_, QStringLiteral("Kolor"));
    // rgb() carries the opacity in its top byte, and the mask removes it: red comes as 0xffff0000
    // and is stored as 0xff0000. An invalid colour means the second dialog was cancelled.
    return OpisCzcionki{wynik.family(),    wynik.pointSizeF(),  wynik.bold(),
                        wynik.italic(),    wynik.underline(),   wynik.strikeOut(),
                        kolor.isValid() ? static_cast<std::uint32_t>(kolor.rgb() & 0xffffff) : poczatkowa.kolor};
}
