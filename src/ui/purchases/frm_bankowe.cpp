/*
 * Lists bank operations for a range of dates and an account, and lets the user narrow, mark and
 * print them. wiersze_ is the shared state: the grid model reads it through callbacks instead of
 * keeping a copy, so whatever changes the rows or their marks has to call model_->odswiez
 * afterwards. New rows come in through pokaz, from a fresh load or from a search by word, and
 * pokaz also drops the old marks. The constructor creates the widgets and the model before
 * Form_Load, which fills the fields and may load operations at once.
 */
#include "ui/purchases/frm_bankowe.h"

#include "core/common/app_state.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/model_wierszy.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace B = KolumnaBankowa;

frmBankowe::frmBankowe(AppState& stan, Uslugi& uslugi, QWidget* rodzic) : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmBankowe"));
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Zmiana systemu bankowego"));
    auto* opcje = new QHBoxLayout(Frame1);
    // Both buttons have Frame1 as parent, so Qt lets only one of them be checked, and the rest of
    // the code needs to ask Option1 alone.
    Option1 = Kontrolka<QRadioButton>(Frame1, "Option1", QStringLiteral("Do12-2016"));
    Option2 = Kontrolka<QRadioButton>(Frame1, "Option2", QStringLiteral("0d 01-2017"));
    opcje->addWidget(Option1);
    opcje->addWidget(Option2);
    gora->addWidget(Frame1);

    auto* pola = new QGridLayout;
    txtSciezkaH = Kontrolka<QLineEdit>(this, "txtSciezkaH");
    txtDataOd = Kontrolka<QLineEdit>(this, "txtDataOd");
    txtDataKoncowa = Kontrolka<QLineEdit>(this, "txtDataKoncowa");
    txtWybrKonto = Kontrolka<QLineEdit>(this, "txtWybrKonto");
    txtSlowo = Kontrolka<QLineEdit>(this, "txtSlowo");
    txtSciezkaH->setMinimumWidth(260);
    txtWybrKonto->setMinimumWidth(260);
    pola->addWidget(Napis(this, QStringLiteral("Ścieżka do Homenet"), txtSciezkaH), 0, 0);
    pola->addWidget(txtSciezkaH, 0, 1);
    pola->addWidget(Napis(this, QStringLiteral("Data od"), txtDataOd), 0, 2);
    pola->addWidget(txtDataOd, 0, 3);
    pola->addWidget(Napis(this, QStringLiteral("Data do"), txtDataKoncowa), 0, 4);
    pola->addWidget(txtDataKoncowa, 0, 5);
    pola->addWidget(Napis(this, QStringLiteral("Wybrane konto"), txtWybrKonto), 1, 0);
    pola->addWidget(txtWybrKonto, 1, 1);
    pola->addWidget(Napis(this, QStringLiteral("Słowo"), txtSlowo), 1, 2);
    pola->addWidget(txtSlowo, 1, 3, 1, 3);
    gora->addLayout(pola, 1);
    glowny->addLayout(gora);
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(this, "MonthView2");

    // The headings stand in the order of the row's columns, because the cell callback uses the
    // grid's column number directly as the index into the row.
    model_ = new ModelWierszy({"Nr.kol", "DataOper", "KwotaWysl", "KwotaOtrz", "Saldo    ", "Nazwa firmy          ",
                               "Adres Firmy          ", "Nr konta             ", "Opis przelewu "},
                              [this] { return static_cast<int>(wiersze_.size()); },
                              [this](int w, int k) { return wiersze_[static_cast<std::size_t>(w)][k]; }, this);
    // Marks are worked out at paint time from pogrubione_ and wyrozniony_. A matching row has its
    // name in bold; the first match also has its date in bold on red.
    model_->ustawWyglad([this](int w, int k, int rola) -> QVariant {
        if (rola == Qt::FontRole) {
            // pogrubione_ is empty until a word is searched and after each pokaz, so its size is
            // checked before the row is looked up.
            const bool gruba = (k == B::Nazwa && w < static_cast<int>(pogrubione_.size()) && pogrubione_[static_cast<std::size_t>(w)]) ||
                               (k == B::Data && w == wyrozniony_);
            if (!gruba) return {};
            QFont f;
            f.setBold(true);
            return f;
        }
        if (rola == Qt::BackgroundRole && k == B::Data && w == wyrozniony_) return QColor(255, 0, 0);
        return {};
    });
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Operacje bankowe"));
    glowny->addWidget(MSFlexGrid1, 1);

    auto* dol = new QHBoxLayout;
    lbKwotaPrzelana = Kontrolka<QLabel>(this, "lbKwotaPrzelana", QStringLiteral("0"));
    LBKwotaOtrzymana = Kontrolka<QLabel>(this, "LBKwotaOtrzymana", QStringLiteral("0"));
    for (QLabel* l : {lbKwotaPrzelana, LBKwotaOtrzymana}) {
        l->setMinimumWidth(110);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }
    dol->addWidget(Napis(this, QStringLiteral("Przelano")));
    dol->addWidget(lbKwotaPrzelana);
    dol->addWidget(Napis(this, QStringLiteral("Otrzymano")));
    dol->addWidget(LBKwotaOtrzymana);
    dol->addStretch();
    cmdPobierzDane = Kontrolka<QPushButton>(this, "cmdPobierzDane", QStringLiteral("&Pobierz dane z homenet"));
    cmdTylkoSlowo = Kontrolka<QPushButton>(this, "cmdTylkoSlowo", QStringLiteral("&Tylko z wybranym słowem"));
    cmdWybraneSlowo = Kontrolka<QPushButton>(this, "cmdWybraneSlowo", QStringLiteral("&Wybrane słowo"));
    cmdDrukuj = Kontrolka<QPushButton>(this, "cmdDrukuj", QStringLiteral("&Drukuj"));
    cmdZapisz = Kontrolka<QPushButton>(this, "cmdZapisz", QStringLiteral("&Zapisz"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdPobierzDane, cmdTylkoSlowo, cmdWybraneSlowo, cmdDrukuj, cmdZapisz, cmdKoniec}) dol->addWidget(b);
    glowny->addLayout(dol);

    connect(cmdPobierzDane, &QPushButton::clicked, this, &frmBankowe::PokazBankowe);
    connect(cmdZapisz, &QPushButton::clicked, this, &frmBankowe::cmdZapisz_Click);
    connect(cmdTylkoSlowo, &QPushButton::clicked, this, &frmBankowe::cmdTylkoSlowo_Click);
    connect(cmdWybraneSlowo, &QPushButton::clicked, this, &frmBankowe::cmdWybraneSlowo_Click);
    connect(cmdDrukuj, &QPushButton::clicked, this, &frmBankowe::cmdDrukuj_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &QWidget::close);
    connect(MSFlexGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) { KliknijSiatke(i.row(), i.column()); });
    const std::pair<QLineEdit*, QCalendarWidget*> daty[] = {{txtDataOd, MonthView1}, {txtDataKoncowa, MonthView2}};
    for (const auto& [pole, kalendarz] : daty) new KalendarzPola(pole, kalendarz, nullptr);

    // Runs only now because it writes to the fields, options and calendars and may fill the grid,
    // all of which must exist by then.
    Form_Load();
    // The system's widths, widened where the loaded operations need more room.
    const int twipy[] = {600, 1000, 1000, 1000, 1000, 3500, 3500, 2500, 6500};
    // The array has one width for each of the nine headings; a column added to the model needs an
    // entry here too, or the index runs past the end.
    SzerokosciKolumn(MSFlexGrid1, [&](int k) { return twipy[k]; });
}

void frmBankowe::Form_Load() {
    setWindowTitle(QStringLiteral("Rozliczenia bankowe - homenet ") + stan_.firma.SkrotFirmy + QStringLiteral(" konto ") +
                   stan_.wlasna.KontoFirmy1);
    // The range starts on the first of January of the year in DataListy: 15-03-2024 gives
    // 01-01-2024, and the end is DataListy itself.
    txtDataOd->setText(QStringLiteral("01-01-") + stan_.data.DataListy.right(4));
    txtDataKoncowa->setText(stan_.data.DataListy);
    const UstawieniaBankowe u = CzytajUstawieniaBankowe(stan_, uslugi_.dialogs);
    (u.tekstowe ? Option1 : Option2)->setChecked(true);
    txtSciezkaH->setText(u.sciezkaH);
    // PokazBankowe reads the options, the path and the dates from the widgets, so this has to
    // follow the lines that fill them. When u.utworzone is set, the grid stays empty until the
    // user asks for the data.
    if (!u.utworzone) PokazBankowe();
    const QDate dzien = QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy"));
    MonthView1->setSelectedDate(dzien);
    MonthView2->setSelectedDate(dzien);
}

// Takes the result by value so the rows can be moved in. The marks are positions in the old rows
// and would point at unrelated operations, so they are cleared before the model is refreshed.
void frmBankowe::pokaz(OperacjeBankowe o) {
    wiersze_ = std::move(o.wiersze);
    pogrubione_.clear();
    wyrozniony_ = -1;
    lbKwotaPrzelana->setText(o.wyslane);
    LBKwotaOtrzymana->setText(o.otrzymane);
    model_->odswiez();
}

void frmBankowe::PokazBankowe() {
    const OpcjeBankowe o{Option1->isChecked(), txtSciezkaH->text(), txtDataOd->text(), txtDataKoncowa->text(), txtWybrKonto->text()};
    // The leading :: picks the free function; without it the name would mean this method, which
    // takes no arguments.
    pokaz(::PokazBankowe(stan_, o, uslugi_.archiwizator, uslugi_.dialogs));
    // Scrolls to the last operation: with 12 rows that is index 11. An empty result has no last
    // row, hence the check.
    if (!wiersze_.empty()) MSFlexGrid1->scrollTo(model_->index(static_cast<int>(wiersze_.size()) - 1, 0), QAbstractItemView::PositionAtTop);
}

void frmBankowe::KliknijSiatke(int wiersz, int kolumna) {
    // Rows count from 0 here, straight from the model. A click in the account column copies that
    // account to the field, where the next load picks it up; clicks elsewhere do nothing.
    if (kolumna == B::Konto && wiersz >= 0 && wiersz < static_cast<int>(wiersze_.size()))
        txtWybrKonto->setText(wiersze_[static_cast<std::size_t>(wiersz)][B::Konto]);
}

void frmBankowe::cmdZapisz_Click() { ZapiszUstawieniaBankowe(stan_, txtSciezkaH->text(), Option1->isChecked(), uslugi_.dialogs); }

void frmBankowe::cmdTylkoSlowo_Click() {
    txtSlowo->setText(txtSlowo->text().toUpper());
    // The search goes through the rows now shown and its result replaces them, so a second word
    // searches within the first result until the data is loaded again. With no result object the
    // grid stays unchanged.
    if (auto o = TylkoZeSlowem(stan_, wiersze_, txtSlowo->text(), txtDataOd->text(), txtDataKoncowa->text(), uslugi_.dialogs))
        pokaz(std::move(*o));
}

// Marks the matching rows and removes none, unlike cmdTylkoSlowo_Click.
void frmBankowe::cmdWybraneSlowo_Click() {
    txtSlowo->setText(txtSlowo->text().toUpper());
    const std::optional<QString> slowo = SlowoWyszukania(txtSlowo->text(), uslugi_.dialogs);
    // Without a usable word the method leaves here, before the marks of the previous search are
    // touched.
    if (!slowo) return;
    pogrubione_.assign(wiersze_.size(), false);
    wyrozniony_ = -1;
    for (std::size_t i = 0; i < wiersze_.size(); ++i) {
        pogrubione_[i] = PasujeDoSlowa(wiersze_[i], *slowo);
        // Only the first match is kept: if rows 3 and 7 match, both names turn bold but
        // wyrozniony_ stays 3, as it is no longer negative at row 7.
        if (pogrubione_[i] && wyrozniony_ < 0) wyrozniony_ = static_cast<int>(i);
    }
    model_->odswiez();
    // With no match wyrozniony_ is still -1, so the old marks vanish and the grid doesn't scroll.
    if (wyrozniony_ >= 0) MSFlexGrid1->scrollTo(model_->index(wyrozniony_, 0), QAbstractItemView::PositionAtTop);
}

// Prints wiersze_ as it stands, so after a search by word only the remaining operations are handed
// over.
void frmBankowe::cmdDrukuj_Click() { DrukujHistorieBanku(stan_, wiersze_, uslugi_); }
