/*
 * Fills the register window and keeps its two grids, the totals and the selection in stan_.srodki
 * in step. WczytajSrodki loads the view held in widok_ and empties the year grid; a click then
 * goes through MSFlexGrid1_Click, which stores the card number and has PokazLata load the years.
 * numerKartyLat_ names the card whose years were last loaded and can differ from
 * NumerWybranejKarty, because moving the current row changes only the latter. The handlers that
 * add a year or remove something reload the grids only after the core function reports success.
 */
#include "ui/assets/frm_srodki_trwale.h"

#include "core/assets/wydruki_srodkow.h"
#include "core/assets/zmiany_srodkow.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/uslugi.h"
#include "ui/assets/model_siatki_srodkow.h"
#include "ui/common/kontrolki.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

// Builds the widgets, then connects them, and calls Form_Load last, because loading writes to the
// grids and labels made here.
frmSrodkiTrwale::frmSrodkiTrwale(AppState& stan, Uslugi& uslugi, OknaSrodkowTrwalych okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmSrodkiTrwale"));
    setWindowTitle(QStringLiteral("Srodki trwałe"));
    auto* uklad = new QVBoxLayout(this);

    auto* widoki = new QHBoxLayout;
    Option1 = Kontrolka<QRadioButton>(this, "Option1", QStringLiteral("Środki wszytkie"));
    Option2 = Kontrolka<QRadioButton>(this, "Option2", QStringLiteral("Środki amortyzowane"));
    Option3 = Kontrolka<QRadioButton>(this, "Option3", QStringLiteral("Środki usunięte z ewidencji"));
    Option1->setChecked(true);
    Label6 = Kontrolka<QLabel>(this, "Label6");
    for (QWidget* w : {static_cast<QWidget*>(Option1), static_cast<QWidget*>(Option2), static_cast<QWidget*>(Option3)})
        widoki->addWidget(w);
    widoki->addStretch(1);
    widoki->addWidget(Label6);
    uklad->addLayout(widoki);

    model1_ = new ModelSiatkiSrodkow(NaglowkiRejestruSrodkow(), KolumnyRejestruSrodkow, this);
    model2_ = new ModelSiatkiSrodkow(NaglowkiLatSrodka(), KolumnyRejestruSrodkow - 1, this);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model1_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Środki trwałe"));
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid1, 14));
    uklad->addWidget(MSFlexGrid1, 3);

    auto* sumy = new QHBoxLayout;
    // Takes the label pointers by reference, so each call creates a caption and its sunken value
    // box and stores both in the members that WczytajSrodki later fills.
    const auto suma = [&](QLabel*& podpis, const char* nazwaPodpisu, const QString& tekst, QLabel*& etykieta, const char* nazwa) {
        podpis = Kontrolka<QLabel>(this, nazwaPodpisu, tekst);
        etykieta = Kontrolka<QLabel>(this, nazwa);
        etykieta->setFrameShape(QFrame::Panel);
        etykieta->setFrameShadow(QFrame::Sunken);
        etykieta->setMinimumWidth(Piksele(1300));
        sumy->addWidget(podpis);
        sumy->addWidget(etykieta);
        sumy->addSpacing(12);
    };
    suma(Label3, "Label3", QStringLiteral("Aktualna wartość środków trwałych"), lbRazemWartoscP, "lbRazemWartoscP");
    suma(Label7, "Label7", QStringLiteral("Miesięczne Um"), lbRazemMiesieczna, "lbRazemMiesieczna");
    suma(Label5, "Label5", QStringLiteral("Roczne umorzenia"), LbRoczneUmorzenia, "LbRoczneUmorzenia");
    suma(Label1, "Label1", QStringLiteral("Razem umorzenia"), LbOgolemUmorzenia, "LbOgolemUmorzenia");
    suma(Label4, "Label4", QStringLiteral("Do umorzenia"), lbDoUmorzenia, "lbDoUmorzenia");
    sumy->addStretch(1);
    uklad->addLayout(sumy);

    MSFlexGrid2 = Siatka(this, "MSFlexGrid2", model2_, QAbstractItemView::SingleSelection);
    MSFlexGrid2->setAccessibleName(QStringLiteral("Lata amortyzacji"));
    MSFlexGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid2->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid2, 6));
    // Stays hidden until PokazLata has loaded the years of a card for the first time.
    MSFlexGrid2->hide();
    uklad->addWidget(MSFlexGrid2, 2);

    auto* podLatami = new QHBoxLayout;
    Label2 = Kontrolka<QLabel>(this, "Label2", QStringLiteral(" "));
    Label8 = Kontrolka<QLabel>(this, "Label8", QStringLiteral("IleLatDo AM"));
    lbIloscMiesiecyDoAmortyzacji = Kontrolka<QLabel>(this, "lbIloscMiesiecyDoAmortyzacji");
    Label9 = Kontrolka<QLabel>(this, "Label9", QStringLiteral("DoAmortyzacji"));
    lbRazemUmorzenia = Kontrolka<QLabel>(this, "lbRazemUmorzenia");
    lbRazemUmorzenia->setMinimumWidth(Piksele(1300));
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label8, lbIloscMiesiecyDoAmortyzacji, Label9, lbRazemUmorzenia})
        podLatami->addWidget(w);
    podLatami->addStretch(1);
    uklad->addLayout(podLatami);

    auto* przyciski = new QGridLayout;
    // Row and column are the place in the button grid; the member pointer is set through the
    // reference, which must happen before PolaczPrzyciski reads it below.
    const auto przycisk = [&](QPushButton*& b, const char* nazwa, const QString& tekst, int r, int k) {
        b = Kontrolka<QPushButton>(this, nazwa, tekst);
        przyciski->addWidget(b, r, k);
    };
    przycisk(cmdDodaj, "cmdDodaj", QStringLiteral("&Dodaj nowy środek"), 0, 0);
    przycisk(cmdEdycjaKartySr, "cmdEdycjaKartySr", QStringLiteral("&Edytuj karte"), 0, 1);
    przycisk(cmdDopiszNowaKarte, "cmdDopiszNowaKarte", QStringLiteral("Dopisz &nową kartę"), 0, 2);
    przycisk(cmdUsunKarte, "cmdUsunKarte", QStringLiteral("&Usuń kartę"), 0, 3);
    przycisk(cmdUsunSrodek, "cmdUsunSrodek", QStringLiteral("Usuń Środek"), 0, 4);
    przycisk(cmdWpiszDoKsiegiAmMiesieczna, "cmdWpiszDoKsiegiAmMiesieczna", QStringLiteral("&Wpisz do księgi amortyzacje miesieczna"), 1, 0);
    przycisk(cmdDrukujMiesieczyDokument, "cmdDrukujMiesieczyDokument", QStringLiteral("Drukuj &Miesięczny dokument odpisu"), 1, 1);
    przycisk(cmdDrukujSrodkiT, "cmdDrukujSrodkiT", QStringLiteral("&Drukuj wykaz środków &Trwałych"), 1, 2);
    przycisk(cmdDrukujSr, "cmdDrukujSr", QStringLiteral("&Drukuj karte środka"), 1, 3);
    przycisk(cmdKoniec, "cmdKoniec", QStringLiteral("&Koniec"), 1, 4);
    // the year records, removal, posting and printouts are not here yet
    uklad->addLayout(przyciski);

    PolaczPrzyciski(this, {{cmdDodaj, &frmSrodkiTrwale::cmdDodaj_Click},
                           {cmdEdycjaKartySr, &frmSrodkiTrwale::cmdEdycjaKartySr_Click},
                           {cmdDopiszNowaKarte, &frmSrodkiTrwale::cmdDopiszNowaKarte_Click},
                           {cmdUsunKarte, &frmSrodkiTrwale::cmdUsunKarte_Click},
                           {cmdUsunSrodek, &frmSrodkiTrwale::cmdUsunSrodek_Click},
                           {cmdWpiszDoKsiegiAmMiesieczna, &frmSrodkiTrwale::cmdWpiszDoKsiegiAmMiesieczna_Click},
                           {cmdDrukujMiesieczyDokument, &frmSrodkiTrwale::cmdDrukujMiesieczyDokument_Click},
                           {cmdDrukujSrodkiT, &frmSrodkiTrwale::cmdDrukujSrodkiT_Click},
                           {cmdDrukujSr, &frmSrodkiTrwale::cmdDrukujSr_Click},
                           {cmdKoniec, &frmSrodkiTrwale::cmdKoniec_Click}});
    // The clicked signal comes from the user only, so the setChecked calls in the constructor and
    // in Option_Click start no further load.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option_Click(WidokSrodkow::Wszystkie); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option_Click(WidokSrodkow::Amortyzowane); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option_Click(WidokSrodkow::Usuniete); });
    // MSFlexGrid1_Click counts from 1 because 0 stands for the heading: a click on model row 4
    // arrives as 5, and a click on any column heading as 0.
    connect(MSFlexGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) { MSFlexGrid1_Click(i.row() + 1); });
    connect(MSFlexGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int) { MSFlexGrid1_Click(0); });
    // Follows the keyboard as well as the mouse. It stores the card number but loads no years;
    // that takes a click.
    connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { WierszRejestru(i.row()); });
    // Stores the year row counted from 1, so model row 0 becomes 1 and 0 is left to mean no row.
    // An invalid index keeps the stored value. It serves both signals below because a click on the
    // row that is already current changes no current row.
    const auto rok = [this](const QModelIndex& i) {
        if (i.isValid()) stan_.srodki.WierszWybranegoRoku = i.row() + 1;
    };
    connect(MSFlexGrid2, &QTableView::clicked, this, rok);
    connect(MSFlexGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this, rok);

    resize(1260, 900);
    Form_Load();
}

void frmSrodkiTrwale::Form_Load() {
    setWindowTitle(QStringLiteral("Środki trwałe ") + stan_.firma.SkrotFirmy);
    WczytajSrodki();
    SzerokosciKolumn(MSFlexGrid1, [](int k) { return SzerokosciRejestruSrodkow()[static_cast<std::size_t>(k)]; });
    SzerokosciKolumn(MSFlexGrid2, [](int k) { return SzerokosciLatSrodka()[static_cast<std::size_t>(k)]; });
}

// Reloads the register for widok_. Both grids and numerKartyLat_ are cleared before the read, so
// after a failed read no rows of the former view remain and a late report from the editor matches
// no card.
void frmSrodkiTrwale::WczytajSrodki() {
    model1_->ustaw({});
    model2_->ustaw({});
    numerKartyLat_ = 0;
    WczytanieSrodkow w;
    try {
        // The leading :: is required: inside the class the bare name finds this member, which
        // takes no arguments.
        w = ::WczytajSrodki(KatalogFirmy(stan_), stan_.data.DataListy, widok_);
    } catch (const Blad& b) {
        PokazBlad(uslugi_.dialogs, b, 2);
        return;
    }
    Label6->setText(w.Label6);
    // The rows are shown before the messages and the early returns below, so a read that was cut
    // short still displays what it delivered.
    model1_->ustaw(w.wiersze);
    for (const QString& k : w.komunikaty) uslugi_.dialogs.Komunikat(k, Przyciski::OK, Ikona::Krytyczna);
    // Returns ahead of the totals, which therefore keep their texts. The timer is tied to this
    // window, so the call is dropped if the window is destroyed first.
    if (w.brakPliku) {
        // shown once the window stands, so that hiding it holds
        QTimer::singleShot(0, this, [this] {
            uslugi_.dialogs.Komunikat(QStringLiteral("Dopisz Srodek"), Przyciski::OK, Ikona::Informacja);
            if (okna_.pokazDopiszSrodek) okna_.pokazDopiszSrodek();
            hide();
        });
        return;
    }
    if (w.przerwany) return;  // the totals keep what they showed
    lbRazemWartoscP->setText(w.lbRazemWartoscP);
    lbRazemMiesieczna->setText(w.lbRazemMiesieczna);
    LbRoczneUmorzenia->setText(w.LbRoczneUmorzenia);
    LbOgolemUmorzenia->setText(w.LbOgolemUmorzenia);
    lbDoUmorzenia->setText(w.lbDoUmorzenia);
    // These two describe a single card, and after a reload no card's years are on show.
    lbRazemUmorzenia->clear();
    lbIloscMiesiecyDoAmortyzacji->clear();
}

// Switches the view and reloads. It can also be called from code, as cmdUsunSrodek_Click does, so
// it sets the radio button itself instead of relying on the click that normally did it.
void frmSrodkiTrwale::Option_Click(WidokSrodkow widok) {
    widok_ = widok;
    // The view of removed assets offers no editing: adding, removing, posting and the card editor
    // disappear, while the printing buttons and the closing one stay.
    const bool edycja = widok != WidokSrodkow::Usuniete;
    for (QPushButton* b : {cmdDodaj, cmdUsunSrodek, cmdWpiszDoKsiegiAmMiesieczna, cmdEdycjaKartySr, cmdDopiszNowaKarte, cmdUsunKarte})
        b->setVisible(edycja);
    (widok == WidokSrodkow::Wszystkie ? Option1 : widok == WidokSrodkow::Amortyzowane ? Option2 : Option3)->setChecked(true);
    WczytajSrodki();
}

void frmSrodkiTrwale::WierszRejestru(int wiersz) {
    // An invalid index has row -1, which becomes 0, the heading row, so no number is found and the
    // former choice stands.
    if (const auto numer = NumerKartyWiersza(model1_->wiersze(), wiersz + 1)) stan_.srodki.NumerWybranejKarty = *numer;
}

// Clears the old years first, so a click on the heading or a failed load leaves no other card's
// rows under the register.
void frmSrodkiTrwale::MSFlexGrid1_Click(int wiersz) {
    Label2->setText(QStringLiteral(" "));
    model2_->ustaw({});
    const auto numer = NumerKartyWiersza(model1_->wiersze(), wiersz);
    if (!numer) return;  // the heading row chooses no card
    // Needed when the call does not come from a mouse click, which has already moved the current
    // row. Row 5 here is model index 4.
    if (wiersz - 1 != MSFlexGrid1->currentIndex().row())
        MSFlexGrid1->setCurrentIndex(model1_->index(wiersz - 1, 0));
    // Set here too, since no currentRowChanged signal comes when the clicked row was already
    // current.
    stan_.srodki.NumerWybranejKarty = *numer;
    PokazLata(*numer);
}

void frmSrodkiTrwale::PokazLata(int numerKarty) {
    // Read into a local first: if the read throws, the grid, the labels and numerKartyLat_ stay as
    // they were on entry.
    LataSrodka lata;
    try {
        lata = WczytajLataSrodka(KatalogFirmy(stan_), widok_, numerKarty);
    } catch (const Blad& b) {
        PokazBlad(uslugi_.dialogs, b, 3, WzorBledu{QStringLiteral(" Błąd ")});
        return;
    }
    for (const QString& k : lata.komunikaty) uslugi_.dialogs.Komunikat(k);
    // Recorded together with the rows, because ZapisanoRokKarty and cmdUsunKarte_Click rely on
    // this number to know whose years the grid holds.
    numerKartyLat_ = numerKarty;
    model2_->ustaw(lata.wiersze);
    Label2->setText(lata.Label2);
    lbRazemUmorzenia->setText(lata.lbRazemUmorzenia);
    lbIloscMiesiecyDoAmortyzacji->clear();
    MSFlexGrid2->show();
}

void frmSrodkiTrwale::cmdDodaj_Click() {
    // The callbacks in okna_ may be left empty, and calling an empty std::function throws, hence
    // the test.
    if (okna_.pokazDopiszSrodek) okna_.pokazDopiszSrodek();
}

void frmSrodkiTrwale::cmdEdycjaKartySr_Click() {
    if (okna_.pokazEdytujKarte) okna_.pokazEdytujKarte();
}

void frmSrodkiTrwale::cmdKoniec_Click() { close(); }

void frmSrodkiTrwale::cmdDopiszNowaKarte_Click() {
    const auto rok = uslugi_.dialogs.Zapytaj(QStringLiteral("Podaj date RRRR "), QStringLiteral(" Przyjęcie daty "));
    // Taken before the call, so the comparison below uses the card that was chosen when the button
    // was pressed.
    const int numer = stan_.srodki.NumerWybranejKarty;
    if (!DopiszRokKarty(stan_, rok, uslugi_.dialogs)) return;
    // The year grid is reloaded only if it belongs to this card. With card 7 chosen by arrow key
    // while the years of card 3 are shown, the grid stays on card 3.
    if (numer == numerKartyLat_) PokazLata(numer);
}

void frmSrodkiTrwale::cmdUsunKarte_Click() {
    const int numer = stan_.srodki.NumerWybranejKarty;
    // The row number has meaning only together with the card whose years are loaded, so both are
    // passed.
    if (!UsunRokKarty(stan_, numerKartyLat_, stan_.srodki.WierszWybranegoRoku, uslugi_.dialogs)) return;
    // The rows shift after a removal, so the old number would point at another year; 0 means none
    // until a row is chosen again.
    stan_.srodki.WierszWybranegoRoku = 0;
    PokazLata(numer);
}

void frmSrodkiTrwale::cmdUsunSrodek_Click() {
    // Goes back to the full view, which also reloads the register without the removed asset and
    // empties the year grid.
    if (UsunSrodek(stan_, uslugi_.dialogs)) Option_Click(WidokSrodkow::Wszystkie);
}

void frmSrodkiTrwale::cmdWpiszDoKsiegiAmMiesieczna_Click() { WpiszAmortyzacjeDoKsiegi(stan_, uslugi_.dialogs); }

void frmSrodkiTrwale::cmdDrukujMiesieczyDokument_Click() { DrukujDokumentOdpisu(stan_, uslugi_); }

void frmSrodkiTrwale::cmdDrukujSrodkiT_Click() {
    // Assembled from what the window shows instead of a new read, so the printed list has the rows
    // and totals of the current view.
    WynikWczytaniaSrodkow r;
    r.wiersze = model1_->wiersze();
    r.lbRazemWartoscP = lbRazemWartoscP->text();
    r.lbRazemMiesieczna = lbRazemMiesieczna->text();
    r.LbRoczneUmorzenia = LbRoczneUmorzenia->text();
    r.LbOgolemUmorzenia = LbOgolemUmorzenia->text();
    r.lbDoUmorzenia = lbDoUmorzenia->text();
    DrukujRejestrSrodkow(r, stan_, uslugi_);
}

void frmSrodkiTrwale::cmdDrukujSr_Click() { DrukujKarteSrodka(stan_, uslugi_); }

// Reloads in the current view and selects the new card if that view lists it.
void frmSrodkiTrwale::DopisanoSrodek(const ZapisanySrodek& srodek) {
    WczytajSrodki();
    for (int r = 0; r < model1_->rowCount(); ++r)
        if (NumerKartyWiersza(model1_->wiersze(), r + 1) == srodek.numer) MSFlexGrid1->setCurrentIndex(model1_->index(r, 0));
    // Covers the case where no row matched: the card is still the chosen one and its years are
    // shown although the register has no line for it.
    stan_.srodki.NumerWybranejKarty = srodek.numer;
    PokazLata(srodek.numer);
}

void frmSrodkiTrwale::ZapisanoRokKarty(int numerKarty, int ktoryRok, const WierszSrodka& wiersz) {
    // A save for a card other than the loaded one needs no repaint. Year 1 is model row 0.
    if (numerKarty == numerKartyLat_) model2_->zamien(ktoryRok - 1, wiersz);
}
