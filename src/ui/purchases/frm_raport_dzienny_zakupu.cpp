/*
 * Shows one day's purchase lines in a grid with their total, and lets the user change the day,
 * delete a line or print. All of it rests on dzien_, which wczytaj replaces whole and which the
 * grid's model reads on demand. A day typed in the box goes through przeladuj, which checks it
 * before loading, while the constructor and the deletion call wczytaj directly. Deleting and
 * printing take their day and rows from dzien_, so a date typed but not yet loaded does not affect
 * them.
 */
#include "ui/purchases/frm_raport_dzienny_zakupu.h"

#include "core/common/app_state.h"
#include "ui/common/ekran.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/model_wierszy.h"
#include "ui/sales/kontrolki_faktury.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaRaportu;

// Widths in twips for the 18 columns, in the order of the headings below: k = 1, the goods' name,
// gives 4000. There is no range check, so k must stay within 0 to 17, and a new column needs an
// entry here as well as a heading.
int Szerokosc(int k) {
    static const int twipy[] = {700, 4000, 1000, 600, 1000, 800, 1100, 1000, 0, 1500, 0, 0, 0, 0, 0, 0, 0, 0};
    return twipy[k];
}
}  // namespace

frmRaportDziennyZakupu::frmRaportDziennyZakupu(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmRaportDziennyZakupu"));
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    txtDataZakupu = Kontrolka<QLineEdit>(this, "txtDataZakupu");
    CmdZmienDateZ = Kontrolka<QPushButton>(this, "CmdZmienDateZ", QStringLiteral("&Zmień date"));
    gora->addWidget(Napis(this, QStringLiteral("Data zakupu (dd-mm-RRRR)"), txtDataZakupu));
    gora->addWidget(txtDataZakupu);
    gora->addWidget(CmdZmienDateZ);
    gora->addStretch();
    glowny->addLayout(gora);
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");

    const QStringList naglowki = {"Nr.kol", "Nazwa towaru        ", "NettoZak", "Vat", "Brutto", "Ilość", "WartośćBrutto",
                                  "CenaBruttoSprzed", "DataZakupu", "NrFaktZakupu", "Dostawca", "GrupaT", "PKWiU", "Rabat",
                                  "JednMiar", "GrRabatowa", "Rodzaj", "NrTowaWbazie "};
    // The model keeps no rows of its own. Both lambdas read dzien_ at the moment of the call, so
    // each replacement of dzien_ must be followed by odswiez, or the view goes on with the old row
    // count.
    model_ = new ModelWierszy(
        naglowki, [this] { return static_cast<int>(dzien_.wiersze.size()); },
        [this](int w, int k) { return dzien_.wiersze[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)]; }, this);
    MSFlexGrid3 = Siatka(this, "MSFlexGrid3", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid3->setAccessibleName(QStringLiteral("Zakupy dnia"));
    // Whole rows, one at a time: the deletion uses only the row of the current cell, never its
    // column.
    MSFlexGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    OknoFaktury::Szerokosci(MSFlexGrid3, K::Liczba, Szerokosc);
    glowny->addWidget(MSFlexGrid3, 1);

    auto* dol = new QHBoxLayout;
    lbRazemKasa = Kontrolka<QLabel>(this, "lbRazemKasa");
    CmdUsunPozycje = Kontrolka<QPushButton>(this, "CmdUsunPozycje", QStringLiteral("&Usuń pozycje"));
    cmdDrukujZakupDzienny = Kontrolka<QPushButton>(this, "cmdDrukujZakupDzienny", QStringLiteral("&Drukuj zakup dzienny NZ"));
    cmdDrukuZakupyBS = Kontrolka<QPushButton>(this, "cmdDrukuZakupyBS", QStringLiteral("Drukuj &raport przyjecia BS"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    dol->addWidget(lbRazemKasa);
    for (QPushButton* b : {CmdUsunPozycje, cmdDrukujZakupDzienny, cmdDrukuZakupyBS, cmdKoniec}) dol->addWidget(b);
    glowny->addLayout(dol);

    connect(CmdZmienDateZ, &QPushButton::clicked, this, &frmRaportDziennyZakupu::CmdZmienDateZ_Click);
    connect(CmdUsunPozycje, &QPushButton::clicked, this, &frmRaportDziennyZakupu::CmdUsunPozycje_Click);
    connect(cmdDrukujZakupDzienny, &QPushButton::clicked, this, &frmRaportDziennyZakupu::cmdDrukujZakupDzienny_Click);
    connect(cmdDrukuZakupyBS, &QPushButton::clicked, this, &frmRaportDziennyZakupu::cmdDrukuZakupyBS_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmRaportDziennyZakupu::cmdKoniec_Click);
    new KalendarzPola(txtDataZakupu, MonthView1, nullptr);
    // Enter does the work of the date button and then moves the focus to the grid, even when the
    // date was refused and the old day stays.
    NaKlawisz(txtDataZakupu, [this](QKeyEvent* k) {
        if (!KlawiszEnter(k)) return false;
        przeladuj();
        MSFlexGrid3->setFocus();
        return true;
    });

    // The load: the working date's register, without checks on the date.
    setWindowTitle(QStringLiteral("Raport dzienny zakupu") + stan_.data.DataListy);
    // Filled before wczytaj, because the messages of the opening load quote the text of this box.
    txtDataZakupu->setText(stan_.data.DataListy);
    // In Qt formats MM is the month and mm the minutes, so the capitals matter here and in the
    // other date conversions.
    MonthView1->setSelectedDate(QDate::fromString(stan_.data.DataListy, QStringLiteral("dd-MM-yyyy")));
    // Comes after all controls are built, since wczytaj uses the model, the date box and the total
    // label.
    wczytaj(stan_.data.DataListy, true);
    // The window opens with the columns at their widths in sight, as far as the screen allows, and a day's rows.
    MSFlexGrid3->setMinimumSize(SzerokoscNaKolumny(MSFlexGrid3), WysokoscNaWiersze(MSFlexGrid3, 12));
}

void frmRaportDziennyZakupu::wczytaj(const QString& tekst, bool otwarcie) {
    const QString poprzedniaSuma = lbRazemKasa->text();
    dzien_ = WczytajDzienZakupow(stan_, QDate::fromString(tekst, QStringLiteral("dd-MM-yyyy")));
    // Refreshed before any message, so that the grid already matches the new dzien_ if it repaints
    // while a message is open.
    model_->odswiez();
    if (dzien_.brakPliku) {
        if (otwarcie)
            uslugi_.dialogs.Komunikat(QStringLiteral("Brak zakupów z dnia ") + txtDataZakupu->text(), Przyciski::OK, Ikona::Brak,
                                      QStringLiteral("Raport Dzienny"));
        else
            uslugi_.dialogs.Komunikat(QStringLiteral("Brak Zakupu za dzień ") + tekst, Przyciski::OK, Ikona::Brak);
        return;
    }
    // An empty total marks a day whose sum could not be made. The opening load names the goods'
    // number at fault, later loads return without a message.
    if (dzien_.razem.isEmpty()) {
        if (otwarcie)
            uslugi_.dialogs.Komunikat(QStringLiteral("Błąd wpisu towaru nr ") + dzien_.bladTowaru + QStringLiteral(" zakupów z dnia ") +
                                          txtDataZakupu->text(),
                                      Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Popraw"));
        lbRazemKasa->setText(poprzedniaSuma);
        return;
    }
    lbRazemKasa->setText(dzien_.razem);
}

// When the check gives no date, nothing is loaded and dzien_, the grid and the total stay as they
// were.
void frmRaportDziennyZakupu::przeladuj() {
    MonthView1->hide();
    if (const auto d = SprawdzDzienZakupow(txtDataZakupu->text(), stan_.data.DataListy, uslugi_.dialogs)) wczytaj(*d, false);
}

void frmRaportDziennyZakupu::CmdZmienDateZ_Click() {
    przeladuj();
    MonthView1->hide();
}

void frmRaportDziennyZakupu::CmdUsunPozycje_Click() {
    // Grid rows count from 0, the chosen line from 1, with 0 for none: the third line has row() 2,
    // becomes 3 and is read back as wiersze[2].
    const int wiersz = MSFlexGrid3->currentIndex().isValid() ? MSFlexGrid3->currentIndex().row() + 1 : 0;
    stan_.klient.WybranyWiersz = wiersz;
    // Keeps the index wiersz - 1 below within the rows, also for an empty day.
    if (wiersz < 1 || wiersz > static_cast<int>(dzien_.wiersze.size())) return;
    // The day last loaded, whatever the date box holds now.
    if (UsunPozycjeZakupu(stan_, dzien_.dzien, wiersz, dzien_.wiersze[static_cast<std::size_t>(wiersz - 1)][K::Nazwa], uslugi_.dialogs))
        wczytaj(dzien_.dzien.toString(QStringLiteral("dd-MM-yyyy")), false);
}

void frmRaportDziennyZakupu::cmdDrukujZakupDzienny_Click() {
    // The total is passed as the label's text, so the printout carries the sum seen on screen.
    DrukujZakupDzienny(stan_, dzien_.wiersze, lbRazemKasa->text(), dzien_.dzien.toString(QStringLiteral("dd-MM-yyyy")), uslugi_);
}

void frmRaportDziennyZakupu::cmdDrukuZakupyBS_Click() {
    DrukujRaportPrzyjeciaBS(stan_, dzien_.wiersze, dzien_.dzien.toString(QStringLiteral("dd-MM-yyyy")), uslugi_);
}

void frmRaportDziennyZakupu::cmdKoniec_Click() { close(); }

