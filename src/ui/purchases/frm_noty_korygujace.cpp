/*
 * Lists the saved correction notes of the firm's folder and passes the chosen name on through the
 * shared state. The list is filled once, in the constructor, so a note saved later shows up in a
 * newly made window. A click stores the name in WybranaNotaKorygujaca; the choose button settles
 * it again from the list and then calls pokazNote, so the name is in place before the callback
 * runs.
 */
#include "ui/purchases/frm_noty_korygujace.h"

#include "core/common/app_state.h"
#include "core/purchases/nota_korygujaca.h"
#include "ui/common/kontrolki.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

frmNotyKorygujace::frmNotyKorygujace(AppState& stan, Uslugi& uslugi, OknaNotKorygujacych okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QString::fromUtf8("frmNotyKorygujące"));
    setWindowTitle(QString::fromUtf8("Noty korygujące"));
    auto* uklad = new QGridLayout(this);
    File1 = Kontrolka<QListWidget>(this, "File1");
    File1->setAccessibleName(QString::fromUtf8("Noty korygujące"));
    File1->setMinimumSize(260, 260);
    // The folder and its drive are shown as they are: the list always shows the firm's folder.
    Dir1 = Kontrolka<QLineEdit>(this, "Dir1");
    Dir1->setReadOnly(true);
    Dir1->setMinimumWidth(320);
    Drive1 = Kontrolka<QComboBox>(this, "Drive1");
    Drive1->setEnabled(false);
    cmdWybierz = Kontrolka<QPushButton>(this, "cmdWybierz", QStringLiteral("Zaznacz i &Wybierz"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    uklad->addWidget(Napis(this, QStringLiteral("Dysk"), Drive1), 0, 0);
    uklad->addWidget(Drive1, 0, 1);
    uklad->addWidget(Napis(this, QStringLiteral("Folder"), Dir1), 1, 0);
    uklad->addWidget(Dir1, 1, 1);
    uklad->addWidget(File1, 2, 0, 1, 2);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(cmdWybierz);
    przyciski->addWidget(cmdKoniec);
    uklad->addLayout(przyciski, 3, 0, 1, 2);

    // This signal comes from the mouse alone; a row reached with the arrow keys is picked up by
    // cmdWybierz_Click, which reads the list itself.
    connect(File1, &QListWidget::itemClicked, this, &frmNotyKorygujace::File1_Click);
    connect(cmdWybierz, &QPushButton::clicked, this, &frmNotyKorygujace::cmdWybierz_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &QWidget::close);

    // The load.
    const QString folder = FolderNotKorygujacych(stan_);
    Dir1->setText(QDir::toNativeSeparators(folder));
    Drive1->addItem(QDir(folder).rootPath());
    // No value and an empty list differ: without a value the message appears, while an empty list
    // just leaves the box empty.
    if (const std::optional<QStringList> noty = NotyKorygujace(stan_)) File1->addItems(*noty);
    else
        uslugi_.dialogs.Komunikat(QString::fromUtf8("Brak folderu faktur firmy ") + QDir::toNativeSeparators(folder) +
                                      QString::fromUtf8(" - brak zapisanych not korygujących !"),
                                  Przyciski::OK, Ikona::Informacja, QString::fromUtf8("Noty korygujące"));
}

void frmNotyKorygujace::File1_Click() {
    if (QListWidgetItem* i = File1->currentItem()) stan_.dokument.WybranaNotaKorygujaca = i->text();
}

void frmNotyKorygujace::cmdWybierz_Click() {
    const QListWidgetItem* i = File1->currentItem();
    // The current row need not be marked. Without a marked row the name is emptied, so an earlier
    // click does not leave its choice behind.
    stan_.dokument.WybranaNotaKorygujaca = i && i->isSelected() ? i->text() : QString();
    // okna defaults to no callbacks, and calling an empty std::function throws.
    if (okna_.pokazNote) okna_.pokazNote();
}
