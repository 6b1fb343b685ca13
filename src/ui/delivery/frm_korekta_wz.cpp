/*
 * Edits one opened Wz correction, whose whole state lives in k_ while the widgets show it. The
 * operations share one round: zbierz copies the boxes into k_, a core function works on k_, and
 * what it changed is written back by pokaz, by pokazWynik or box by box. Leaving out zbierz would
 * let pokaz overwrite what the user has just typed. The line model reads k_ directly, whereas the
 * goods model is filled from k_.towary and has to be updated separately. Form_Load fills k_ first,
 * and the constructor calls it only when all widgets and signals are ready.
 */
#include "ui/delivery/frm_korekta_wz.h"

#include "core/common/app_state.h"
#include "core/delivery/faktura_z_wz.h"
#include "core/delivery/wydruk_wz.h"
#include "core/delivery/zapis_korekty_wz.h"
#include "core/fiscal/paragon_wz.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/common/wyglad.h"
#include "ui/goods/model_towarow.h"
#include "ui/sales/kontrolki_faktury.h"

#include <QBrush>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaPozycji;
namespace L = KolumnaListyWz;
const QColor kZielony(0, 255, 0);       // 65280
// The number at the end is the same colour with blue in the high byte: 255 * 65536 + 255 * 256 +
// 192 = 16777152.
const QColor kJasnyCyjan(192, 255, 255);  // 16777152

const UkladSiatkiTowarow& UkladTowarowKorektyWz() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the goods model.
    static const UkladSiatkiTowarow u{&NaglowkiTowarowKorektyWz, &KomorkaListyWz, &SortujWiersze, L::Liczba};
    return u;
}

using OknoFaktury::Szerokosc;
using OknoFaktury::Wartosc;

}  // namespace

// ---- the lines grid

int ModelPozycjiKorektyWz::rowCount(const QModelIndex& rodzic) const {
    // The count is taken straight from the document, so a change to its lines has to be followed
    // by odswiez() before the view asks again.
    return rodzic.isValid() ? 0 : static_cast<int>(k_.wz.pozycje.size());
}

QVariant ModelPozycjiKorektyWz::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid()) return {};
    const bool numer = indeks.column() == K::NrKol;
    switch (rola) {
    case Qt::DisplayRole: return k_.wz.pozycje[static_cast<std::size_t>(indeks.row())][indeks.column()];
    case Qt::ForegroundRole:
    case Qt::FontRole: return numer ? OknoFaktury::NumerLinii(rola) : QVariant();
    case Qt::BackgroundRole:
        // wierszKlikniety counts from 1 and 0 means no line. At 3 the number cell of row 2 is
        // green and the other number cells are light cyan; at 0 none is coloured.
        if (!numer || k_.wierszKlikniety == 0) return {};
        return QBrush(indeks.row() + 1 == k_.wierszKlikniety ? kZielony : kJasnyCyjan);
    default: return {};
    }
}

// ---- the window

frmKorektaWz::frmKorektaWz(AppState& stan, Uslugi& uslugi, OknaKorektyWz okna, QWidget* rodzic)
    // The window opens as large as the screen allows: its boxes, the lines and the goods in sight.
    : EdytorDokumentu(stan, 20, rodzic), uslugi_(uslugi), okna_(std::move(okna)), pozycje_(new ModelPozycjiKorektyWz(k_, this)),
      towary_(new ModelTowarow(this, UkladTowarowKorektyWz())) {
    setObjectName(QStringLiteral("frmKorektaWz"));
    setWindowTitle(QStringLiteral("Korekta Wz nr "));
    auto* uklad = new QVBoxLayout(this);

    // The number, the dates, the payment and the warehouse.
    auto* naglowek = new QHBoxLayout;
    OknoFaktury::NumerIDaty(this, "txtNumerKolejnyWZ", "txtTerminPlatnosci", txtNumerKolejnyWZ, txtDataSprzedazy,
                            txtTerminPlatnosci);
    CmbSposobPlatnosci = Kontrolka<QComboBox>(this, "CmbSposobPlatnosci");
    // The payment may also be typed freely, which is why it is later read as text and not as an
    // index into the list.
    CmbSposobPlatnosci->setEditable(true);
    CmbSposobPlatnosci->addItems(SposobyPlatnosciKorektyWz());
    CmbSposobPlatnosci->setMinimumContentsLength(16);
    lbIloscDni = Wartosc(this, "lbIloscDni", QStringLiteral("-0000"));
    LbMagazyn = Wartosc(this, "LbMagazyn", QStringLiteral("WWWW"));
    naglowek->addWidget(Napis(this, QStringLiteral("Nr Wz."), txtNumerKolejnyWZ));
    naglowek->addWidget(txtNumerKolejnyWZ);
    naglowek->addWidget(Napis(this, QStringLiteral("Data Sprz."), txtDataSprzedazy));
    naglowek->addWidget(txtDataSprzedazy);
    naglowek->addWidget(Napis(this, QStringLiteral("Płatność"), CmbSposobPlatnosci));
    naglowek->addWidget(CmbSposobPlatnosci);
    naglowek->addWidget(Napis(this, QStringLiteral("Termin"), txtTerminPlatnosci));
    naglowek->addWidget(txtTerminPlatnosci);
    naglowek->addWidget(Napis(this, QStringLiteral("Ilość dni"), lbIloscDni));
    naglowek->addWidget(lbIloscDni);
    naglowek->addWidget(Napis(this, QStringLiteral("    M a g a z y n  "), LbMagazyn));
    naglowek->addWidget(LbMagazyn);
    naglowek->addStretch(1);
    uklad->addLayout(naglowek);
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(this, "MonthView2");

    // The customer.
    auto* klient = new QGridLayout;
    // A caption and its box take two neighbouring grid columns, so the groups below start at
    // columns 0, 2, 4 and 6, and the VAT frame and the type follow at 8.
    const auto pole = [&](int w, int k, const char* nazwa, const char* napis) {
        return OknoFaktury::PolePodpisane(this, klient, w, k, nazwa, napis);
    };
    txtNazwisko = pole(0, 0, "txtNazwisko", "Nazwisko(Firma)");
    txtImie = pole(1, 0, "txtImie", "Imie(cd Nazwa)");
    txtKod = pole(2, 0, "txtKod", "Kod");
    txtPoczta = pole(3, 0, "txtPoczta", "Poczta");
    txtMiejscowosc = pole(0, 2, "txtMiejscowosc", "Miejscowość");
    txtUlica = pole(1, 2, "txtUlica", "Ulica");
    txtNrDomu = pole(2, 2, "txtNrDomu", "Nr domu");
    txtNrLokalu = pole(3, 2, "txtNrLokalu", "Nr lokalu");
    txtSkrotK = pole(0, 4, "txtSkrotK", "Skrót nazwy");
    txtNip = pole(1, 4, "txtNip", "NIP");
    txtRegon = pole(2, 4, "txtRegon", "REGON");
    txtTelefon = pole(3, 4, "txtTelefon", "telefon/FAX");
    txtZaliczkaKl = pole(0, 6, "txtZaliczkaKl", "Zadatek");
    txtOdbiorca = pole(1, 6, "txtOdbiorca", "Odbiorca");
    TxtNrSamochodu = pole(2, 6, "TxtNrSamochodu", "Nr Samochodu");
    txtUwaga = pole(3, 6, "txtUwaga", "Uwagi");
    Szerokosc(txtNazwisko, QString(34, u'n'));
    Szerokosc(txtImie, QString(34, u'n'));
    Szerokosc(txtNip, QStringLiteral("000-000-00-00"));
    Frame1 = OknoFaktury::RamkaOpcji(this, "Frame1", QStringLiteral("Płatnik Vat"), {&Option1, "Option1", QStringLiteral("Tak")},
                                     {&Option2, "Option2", QStringLiteral("NIE")});
    txtTyp = Kontrolka<QLineEdit>(this, "txtTyp");
    Szerokosc(txtTyp, QStringLiteral("WW"));
    klient->addWidget(Frame1, 0, 8, 2, 2);
    klient->addWidget(Napis(this, QStringLiteral("Typ"), txtTyp), 2, 8);
    klient->addWidget(txtTyp, 2, 9);
    // Column 10 holds no widget and takes the spare width, so the boxes stay together on the left.
    klient->setColumnStretch(10, 1);
    uklad->addLayout(klient);

    // The lines and their totals.
    MSFlexGrid18 = OknoFaktury::SiatkaEdytora(this, "MSFlexGrid18", pozycje_, QAbstractItemView::SingleSelection,
                                              QStringLiteral("Pozycje Wz"), K::Liczba, SzerokoscKolumnyPozycjiKorektyWz);
    MSFlexGrid18->setStyleSheet(QStringLiteral("QTableView { selection-color: rgb(255, 0, 0); }"));
    uklad->addWidget(MSFlexGrid18, 2);
    QHBoxLayout* sumy = OknoFaktury::SumyEdytora(
        this, {"txtRabatS", QStringLiteral("0000"), QStringLiteral("Brutto"), QStringLiteral("Rabat %"), true}, lbNetto, lbVAT,
        LbWartoscBrSprz, txtRabatS);
    Label26 = Kontrolka<QLabel>(this, "Label26");
    Label26->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    OknoFaktury::KoniecSum(this, uklad, sumy, Label26, Label20);

    // The goods grid and its search.
    OknoFaktury::SzukanieEdytora(this, QStringLiteral("&Szukaj towaru"), CmdSzukajT, txtSzukaj);
    OknoFaktury::GrupaEdytora(this, CmdTylkoGrupa, CmbTylkoGrupa);
    dodajTowary(uklad, {CmdSzukajT, txtSzukaj, CmdTylkoGrupa, CmbTylkoGrupa}, towary_, L::Liczba, SzerokoscKolumnyTowaruKorektyWz);

    // The buttons.
    using K = frmKorektaWz;
    // From here on K names the window class and hides the column namespace used for the lines grid
    // above. Code that needs the column constants has to stay before the alias.
    uklad->addLayout(OknoFaktury::SiatkaPrzyciskow(
        ZbudujPrzyciski<K>(
            this, {{&CmdZapiszFakture, "CmdZapiszFakture", QStringLiteral("&Zapisz korektę Wz"), &K::CmdZapiszFakture_Click},
                   {&CmdKorektaRachunku, "CmdKorektaRachunku", QStringLiteral("&Wykonaj Wz korekcyjną(minus)"),
                    &K::CmdKorektaRachunku_Click},
                   {&cmdUsunPozycje, "cmdUsunPozycje", QStringLiteral("&Usuń pozycje"), &K::cmdUsunPozycje_Click},
                   {&cmdPotwierdzenieZaliczki, "cmdPotwierdzenieZaliczki", QStringLiteral("Potwierdzenie Zadatku"),
                    &K::cmdPotwierdzenieZaliczki_Click},
                   {&CmdDrukFs, "CmdDrukFs", QStringLiteral("&Drukuj WZ"), &K::CmdDrukFs_Click},
                   {&cmdDrukujParagonzWZ, "cmdDrukujParagonzWZ", QStringLiteral("Drukuj &Paragon"), &K::cmdDrukujParagonzWZ_Click},
                   {&cmdPrzeniesDoFaktury, "cmdPrzenieśDoFaktury", QStringLiteral("Przenieś WZ do &Faktury"),
                    &K::cmdPrzeniesDoFaktury_Click},
                   {&cmdKoniec, "cmdKoniec", QStringLiteral("&Koniec"), &K::cmdKoniec_Click}}),
        8));
    // The deposit window, once its opener is handed over.
    cmdPotwierdzenieZaliczki->setEnabled(static_cast<bool>(okna_.pokazZaliczke));

    // The lambda drops the clicked index; the handler reads the grid's current index itself, which
    // lets the same method be called without a mouse click.
    connect(MSFlexGrid18, &QTableView::clicked, this, [this] { MSFlexGrid18_Click(); });
    connect(MSFlexGrid11, &QTableView::clicked, this, [this] { MSFlexGrid11_Click(); });
    connect(CmdSzukajT, &QPushButton::clicked, this, &frmKorektaWz::CmdSzukajT_Click);
    connect(CmdTylkoGrupa, &QPushButton::clicked, this, &frmKorektaWz::CmdTylkoGrupa_Click);
    new KalendarzPola(txtDataSprzedazy, MonthView1, CmbSposobPlatnosci);
    new KalendarzPola(txtTerminPlatnosci, MonthView2, MSFlexGrid11);
    connect(MonthView1, &QCalendarWidget::clicked, this, &frmKorektaWz::MonthView1_DateClick);
    connect(MonthView2, &QCalendarWidget::clicked, this, &frmKorektaWz::MonthView2_DateClick);
    // textEdited fires for typing only, not for setText, so filling the boxes from k_ does not
    // mark the header as changed.
    for (const PoleTekstu& p : polaTekstowe())
        connect(p.pole, &QLineEdit::textEdited, this, [this] { k_.zmiany.naglowek = true; });
    // This signal also fires when the program changes the text, so only a change made while the
    // box has the focus counts as the user's.
    connect(CmbSposobPlatnosci, &QComboBox::currentTextChanged, this, [this] {
        if (CmbSposobPlatnosci->hasFocus()) k_.zmiany.naglowek = true;
    });
    // clicked is not sent by setChecked, so pokaz can set the options without marking a change.
    for (QRadioButton* o : {Option1, Option2}) connect(o, &QRadioButton::clicked, this, [this] { k_.zmiany.naglowek = true; });
    MSFlexGrid11->installEventFilter(this);

    Form_Load();
}

void frmKorektaWz::Form_Load() {
    // The grid holds any number of goods.
    std::optional<KorektaWz> k;
    // The opener works on a local optional filled through the reference capture, so k_ stays as it
    // was until the opening has succeeded.
    wczytajZaPostepem(uslugi_.dialogs, [&](Dialogs& d, const std::function<void(int)>& p) { k = OtworzKorekteWz(stan_, d, p); });
    // An empty result means the correction was not opened: the window refuses and leaves before a
    // grid or a box is filled.
    if (!k) {
        odmow();
        return;
    }
    // Assigned into the existing member and not put in a new object, because the line model was
    // tied to k_ in the constructor.
    k_ = std::move(*k);
    setWindowTitle(TytulKorektyWz(k_.plik));
    CmbTylkoGrupa->addItems(k_.grupy);
    // Adding items to an empty combo box selects the first one, so the group text from k_ has to
    // be set after the items.
    CmbTylkoGrupa->setEditText(k_.CmbTylkoGrupa);
    towary_->ustaw(k_.towary, std::vector<int>{L::Ilosc, L::BruttoS});
    // The columns as wide as their headings and the usual texts of the first rows need.
    SzerokosciKolumn(MSFlexGrid11, SzerokoscKolumnyTowaruKorektyWz, 200);
    SzerokosciKolumn(MSFlexGrid18, SzerokoscKolumnyPozycjiKorektyWz, 200);
    // A sale date that is empty or not in the form dd-MM-yyyy leaves both calendars on the day
    // they had.
    if (const auto d = QDate::fromString(k_.wz.txtDataSprzedazy, QStringLiteral("dd-MM-yyyy")); d.isValid())
        for (QCalendarWidget* c : {MonthView1, MonthView2}) c->setSelectedDate(d);
    pokaz();
    for (QCalendarWidget* c : {MonthView1, MonthView2}) c->hide();
}

// The one table that pairs a text box with its place in k_. The constructor also walks it to watch
// for typing, so a box added here is tracked as well. The pointers lead into k_ itself and stay
// usable after Form_Load assigns it, because the member keeps its address.
std::vector<frmKorektaWz::PoleTekstu> frmKorektaWz::polaTekstowe() {
    WzNaEkranie& wz = k_.wz;
    // The customer's boxes come from the shared list, with this document's own postal code field
    // handed in; the boxes particular to the correction are appended.
    std::vector<PoleTekstu> pola = polaNabywcy(wz, wz.txtKodK);
    pola.insert(pola.end(), {{txtNumerKolejnyWZ, &wz.txtNumerKolejnyFakturySprzedazy},
                             {txtDataSprzedazy, &wz.txtDataSprzedazy},
                             {txtTerminPlatnosci, &wz.txtTerminPlatnosci},
                             {txtRegon, &k_.txtRegon},
                             {txtZaliczkaKl, &wz.txtZaliczkaKL},
                             {txtOdbiorca, &wz.txtOdbiorca},
                             {TxtNrSamochodu, &wz.TxtNrSamochodu},
                             {txtUwaga, &k_.txtUwaga},
                             {txtTyp, &k_.txtTyp},
                             {txtRabatS, &wz.txtRabaTS},
                             {txtSzukaj, &k_.txtSzukaj}});
    return pola;
}

void frmKorektaWz::pokaz() {
    pokazPola(true);
    {
        // If the payment box still has the focus, writing its text back would pass the focus test
        // in the constructor and count as an edit. The block covers only this one write.
        const QSignalBlocker cisza(CmbSposobPlatnosci);
        CmbSposobPlatnosci->setEditText(k_.wz.CmbSposobPlatnosci);
    }
    (k_.wz.Option1 ? Option1 : Option2)->setChecked(true);
    lbIloscDni->setText(k_.wz.lbIloscDni);
    LbMagazyn->setText(k_.wz.LbMagazyn);
    lbNetto->setText(k_.lbNetto());
    lbVAT->setText(k_.lbVAT());
    LbWartoscBrSprz->setText(k_.LbWartoscBrSprz());
    Label20->setText(k_.Label20);
    Label26->setText(k_.Label26);
    // Which of the three buttons can be seen is decided in k_, so an operation that changes those
    // flags needs pokaz afterwards to take effect.
    cmdDrukujParagonzWZ->setVisible(k_.cmdDrukujParagonzWZ);
    CmdZapiszFakture->setVisible(k_.CmdZapiszFakture);
    CmdKorektaRachunku->setVisible(k_.CmdKorektaRachunku);
    setWindowTitle(TytulKorektyWz(k_.plik));
    // The lines are not copied into the model, so it has to be told that the rows behind it may
    // have changed.
    pozycje_->odswiez();
}

// The opposite way to pokaz: the editable boxes go into k_, while the computed labels are not read
// back.
void frmKorektaWz::zbierz() {
    zbierzPola();
    k_.wz.CmbSposobPlatnosci = CmbSposobPlatnosci->currentText();
    k_.CmbTylkoGrupa = CmbTylkoGrupa->currentText();
    // Both options are stored, though only one can be checked. pokaz looks at Option1 alone and
    // checks Option2 whenever it is false.
    k_.wz.Option1 = Option1->isChecked();
    k_.wz.Option2 = Option2->isChecked();
}

void frmKorektaWz::pokazWynik(const WynikOperacjiKorektyWz& wynik) {
    // Only the quantity cells of the goods rows named in the result are rewritten, which spares a
    // reload of the whole goods list. Row numbers outside the grid are skipped.
    for (int r : wynik.towary)
        if (r >= 0 && r < towary_->rowCount())
            towary_->zmienKomorke(r, L::Ilosc, KomorkaListyWz(k_.towary[static_cast<std::size_t>(r)], L::Ilosc));
    // Remembered before pokaz, because refreshing the line model can lose the current cell. It is
    // restored only if its row still exists: with row 4 current out of five lines, deleting one
    // leaves four, 4 < 4 fails and no cell is set.
    const QModelIndex biezaca = MSFlexGrid18->currentIndex();
    pokaz();
    if (biezaca.isValid() && biezaca.row() < pozycje_->rowCount())
        MSFlexGrid18->setCurrentIndex(pozycje_->index(biezaca.row(), biezaca.column()));
}

// ---- the line operations

void frmKorektaWz::MSFlexGrid18_Click() {
    const QModelIndex i = MSFlexGrid18->currentIndex();
    // With no current cell there is no line to correct, and k_ stays untouched.
    if (!i.isValid()) return;
    zbierz();
    pokazWynik(PoprawPozycjeKorektyWz(stan_, k_, i.row() + 1, i.column(), uslugi_.dialogs));
}

void frmKorektaWz::MSFlexGrid11_Click(bool enter) {
    const QModelIndex i = MSFlexGrid11->currentIndex();
    if (!i.isValid()) return;
    zbierz();
    // The goods row is passed from 0, unlike the line number in MSFlexGrid18_Click, because it
    // indexes k_.towary directly. `enter` tells the keyboard path from a mouse click.
    const WynikOperacjiKorektyWz w = PobierzTowarDoKorektyWz(stan_, k_, i.row(), i.column(), enter, uslugi_.dialogs);
    pokazWynik(w);
    // Scrolls only after pokazWynik has refreshed the lines, so that the bottom is that of the new
    // list; a call that changed nothing leaves the view where it was.
    if (w.zmieniono) MSFlexGrid18->scrollToBottom();
}

void frmKorektaWz::cmdUsunPozycje_Click() {
    zbierz();
    // No row is passed here: the core has only k_ and the dialogs to settle what is removed.
    pokazWynik(UsunPozycjeKorektyWz(stan_, k_, uslugi_.dialogs));
}

void frmKorektaWz::CmdSzukajT_Click() {
    zbierz();
    const std::vector<int> trafione = SzukajTowaruKorektyWz(k_, uslugi_.dialogs);
    // The search may change the text it was given, so the box is filled again from k_ before the
    // text is tested.
    txtSzukaj->setText(k_.txtSzukaj);
    // An empty search ends here, before the old marks are removed, so the previous hits stay bold.
    if (k_.txtSzukaj.isEmpty()) return;
    towary_->zdejmijPogrubienie();
    for (std::size_t n = 0; n < trafione.size(); ++n) {
        const int r = trafione[n];
        std::uint8_t znak = ZnakSzukania::NazwaPogrubiona;
        // The first hit gets two marks more than the rest. With hits in rows 4, 9 and 12, row 4
        // carries all three flags and rows 9 and 12 only the bold name.
        if (n == 0) znak |= ZnakSzukania::LicznikPogrubiony | ZnakSzukania::TloTrafienia;
        towary_->oznacz(r, znak);
    }
    // Without a hit the old marks are already gone, but the current cell and the scroll position
    // stay.
    if (trafione.empty()) return;
    const int r = trafione.front();
    MSFlexGrid11->setCurrentIndex(towary_->index(r, 0));
    // setCurrentIndex can change the selection by itself, so the whole row, columns 0 to L::Liczba
    // - 1, is selected after it and replaces what it selected.
    MSFlexGrid11->selectionModel()->select(QItemSelection(towary_->index(r, 0), towary_->index(r, L::Liczba - 1)),
                                           QItemSelectionModel::ClearAndSelect);
    MSFlexGrid11->scrollTo(towary_->index(r, 0), QAbstractItemView::PositionAtTop);
}

void frmKorektaWz::CmdTylkoGrupa_Click() {
    zbierz();
    TylkoGrupaKorektyWz(stan_, k_, uslugi_.dialogs);
    // The grid must be refilled at once: MSFlexGrid11_Click and pokazWynik use a grid row as an
    // index into k_.towary, and the two would no longer match after the list changes. An empty
    // list is passed with no columns.
    towary_->ustaw(k_.towary, k_.towary.empty() ? std::vector<int>{} : std::vector<int>{L::BruttoS});
    // The first row becomes current so that the keyboard has a starting point; an empty group has
    // no row to choose.
    if (towary_->rowCount() > 0) MSFlexGrid11->setCurrentIndex(towary_->index(0, 0));
}

// ---- dates

void frmKorektaWz::MonthView1_DateClick(const QDate& dzien) {
    // Brings k_ up to date with the boxes before the date is worked out from it.
    zbierz();
    DataSprzedazyZKalendarzaWz(k_, dzien);
    // Only the sale date is written back; the payment term and the number of days on the screen
    // are left alone.
    txtDataSprzedazy->setText(k_.wz.txtDataSprzedazy);
}

void frmKorektaWz::MonthView2_DateClick(const QDate& dzien) {
    zbierz();
    TerminZKalendarzaKorektyWz(k_, dzien, uslugi_.dialogs);
    txtTerminPlatnosci->setText(k_.wz.txtTerminPlatnosci);
    // The number of days belongs to the chosen term, so it is shown again together with it.
    lbIloscDni->setText(k_.wz.lbIloscDni);
}

// ---- saving, the minus note and closing

void frmKorektaWz::CmdZapiszFakture_Click() {
    zbierz();
    ZapiszKorekteWz(stan_, k_, uslugi_.dialogs);
    // Shown again whatever the outcome, because the title and the visible buttons follow from k_,
    // which the save receives for changing.
    pokaz();
}

void frmKorektaWz::CmdKorektaRachunku_Click() {
    zbierz();
    // Works on the same k_ as the save, so the typed header has to be collected first and the
    // result shown afterwards.
    WykonajWzMinusowa(stan_, k_, uslugi_.dialogs);
    pokaz();
}

// ---- the printout, the receipt and the invoice

void frmKorektaWz::CmdDrukFs_Click() {
    zbierz();
    // Takes all of uslugi_ and not just the dialogs. Nothing is written back to the boxes after
    // the printout.
    DrukujKorekteWz(stan_, k_, uslugi_);
}

void frmKorektaWz::cmdDrukujParagonzWZ_Click() {
    zbierz();
    DrukujParagonWz(stan_, k_, uslugi_);
    // Unlike after the Wz printout, the window is shown again, so a flag in k_ such as the one for
    // the receipt button takes effect.
    pokaz();
}

void frmKorektaWz::cmdPrzeniesDoFaktury_Click() {
    zbierz();
    // Only the `zapisano` flag of the result is kept; it decides whether the user is led on to the
    // invoice.
    const bool zapisano = FakturaZOtwartejWz(stan_, k_, uslugi_.dialogs).zapisano;
    pokaz();
    // Without a saved invoice the user stays in this window, already refreshed, and the list is
    // not hidden.
    if (!zapisano) return;
    // The list is hidden before the editor is shown. Both callbacks are optional and are tested
    // first, since calling an empty std::function throws.
    if (okna_.ukryjZestawienie) okna_.ukryjZestawienie();
    if (okna_.pokazEdytor) okna_.pokazEdytor();
}

void frmKorektaWz::cmdPotwierdzenieZaliczki_Click() {
    zbierz();
    // The deposit is handed over through stan_ before the window opens, because the opener takes
    // no arguments.
    PrzekazZadatekKorektyWz(stan_, k_);
    // The button is disabled without an opener, and the test here also covers a direct call of the
    // method.
    if (okna_.pokazZaliczke) okna_.pokazZaliczke();
}

// Closing goes through QWidget::close, so the button and the window frame lead to the same close
// event.
void frmKorektaWz::cmdKoniec_Click() { close(); }

bool frmKorektaWz::pytanieZamkniecia() { return ZamknijKorekteWz(stan_, k_, uslugi_.dialogs); }

void frmKorektaWz::poZamknieciu() { ZamknietoKorekteWz(stan_); }

void frmKorektaWz::enterWTowarach() {
    // The mark has to be set before the call, because the goods operation receives stan_ and runs
    // at once. The rest is the path of a mouse click, with `enter` true.
    stan_.siatka.ZnacznikKlawisza = 1;
    MSFlexGrid11_Click(true);
}
