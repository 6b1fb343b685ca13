/*
 * Builds two windows on shared costs: one shows a month's rows with their VAT figures, the other a
 * year's statement from which the year's ratio can be worked out. Each constructor creates the
 * controls first and loads last, because the load writes into them. The rows go into the member
 * wiersze_, which the grid's model reads by reference, so a refill has to be followed by
 * model_->odswiez(). Arithmetic, printing and saving are left to functions that take the loaded
 * data and the text of the boxes; the button handlers pass these on and put the results back on
 * the screen.
 */
#include "ui/books/frm_koszty_wspolne.h"

#include "core/common/app_state.h"
#include "core/ports/uslugi.h"
#include "ui/common/ekran.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/model_wierszy.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
template <std::size_t N>
QStringList Lista(const std::array<QString, N>& a) {
    return QStringList(a.begin(), a.end());
}
template <std::size_t N>
void Szerokosci(QTableView* siatka, const std::array<int, N>& twipy) {
    SzerokosciKolumn(siatka, [&twipy](int k) { return twipy[static_cast<std::size_t>(k)]; });
    // The minimum width is worked out from the grid itself, so the column widths have to be set
    // before it.
    siatka->setMinimumWidth(SzerokoscNaKolumny(siatka));
}
// The model keeps a reference to the vector and no copy: the vector must be a member of the window
// and outlive the model. A column past the end of a short row reads as an empty text through
// value(k), but the row number is not checked, so the grid must not ask for more rows than size()
// last gave.
ModelWierszy* Model(QWidget* okno, QStringList naglowki, const std::vector<QStringList>& wiersze) {
    return new ModelWierszy(
        std::move(naglowki), [&wiersze] { return static_cast<int>(wiersze.size()); },
        [&wiersze](int w, int k) { return wiersze[static_cast<std::size_t>(w)].value(k); }, okno);
}
}  // namespace

frmPodgladKosztowWspolnych::frmPodgladKosztowWspolnych(AppState& stan, Uslugi& uslugi, KsiegaDlaKosztow ksiega,
                                                       QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmPodgladKosztowWspolnych"));
    auto* glowny = new QVBoxLayout(this);
    // wiersze_ is still empty here. The model gets the member itself, so the rows loaded at the
    // end of this constructor reach the grid without a new model.
    model_ = Model(this, Lista(NaglowkiKosztowWspolnych), wiersze_);
    // The totals row red on green from its second cell on.
    model_->ustawWyglad([this](int w, int k, int rola) -> QVariant {
        // With 32 rows the last is number 31, and its cells from 1 on are coloured. An empty list
        // gives -1, which matches no row, and without a successful load the last row is no total,
        // so it stays plain.
        if (!m_.wczytane || w != static_cast<int>(wiersze_.size()) - 1 || k < 1) return {};
        if (rola == Qt::ForegroundRole) return QColor(255, 0, 0);
        if (rola == Qt::BackgroundRole) return QColor(0, 255, 0);
        return {};
    });
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Koszty wspólne miesiąca"));
    glowny->addWidget(MSFlexGrid1, 1);

    auto* figury = new QGridLayout;
    txtWskaznikProporcji = Kontrolka<QLineEdit>(this, "txtWskaznikProporcji");
    const auto etykieta = [this](const char* nazwa) { return Kontrolka<QLabel>(this, nazwa); };
    lbVatWspolny = etykieta("lbVatWspolny");
    LbWartoscZmiejszeniaVAT = etykieta("LbWartoscZmiejszeniaVAT");
    LbVatNaliczony = etykieta("LbVatNaliczony");
    LbVatDoDeklaracji = etykieta("LbVatDoDeklaracji");
    lbPrzychodNettoOgolem = etykieta("lbPrzychodNettoOgolem");
    lbPrzychodZwolniony = etykieta("lbPrzychodZwolniony");
    lbRzeczywistWskProp = etykieta("lbRzeczywistWskProp");
    // Each entry gives the row, the column, the caption and the control. Columns 2 and 5 are left
    // free in row 0 for the two signs added next.
    UlozPary(figury, {{0, 0, QStringLiteral("Vat wspólny"), lbVatWspolny},
                      {0, 3, QStringLiteral("Wsk.Prop"), txtWskaznikProporcji},
                      {0, 6, QStringLiteral("Zmniejszenie VAT naliczonego"), LbWartoscZmiejszeniaVAT},
                      {1, 0, QStringLiteral("Vat Naliczony w tym "), LbVatNaliczony},
                      {1, 6, QStringLiteral("VAT naliczony do deklaracji"), LbVatDoDeklaracji},
                      {2, 0, QStringLiteral("Przychod netto Og"), lbPrzychodNettoOgolem},
                      {2, 3, QStringLiteral("Przychod zwoln"), lbPrzychodZwolniony},
                      {2, 6, QStringLiteral("Wsk Rzecz Miesiaca"), lbRzeczywistWskProp}});
    // With the signs, row 0 reads as a formula: Vat wspólny X Wsk.Prop = Zmniejszenie VAT
    // naliczonego. They are plain captions; the figures come from pokazEtykiety().
    figury->addWidget(Napis(this, QStringLiteral("X")), 0, 2);
    figury->addWidget(Napis(this, QStringLiteral("  =")), 0, 5);
    glowny->addLayout(figury);
    auto* przyciski = new QHBoxLayout;
    cmdWykazKosztowWspolnych = Kontrolka<QPushButton>(this, "cmdWykazKosztowWspolnych", QStringLiteral("&Drukuj wykaz kosztow wsp."));
    cmdZapisMiesiecznychKosztowWspolnych = Kontrolka<QPushButton>(this, "cmdZapisMiesiecznychKosztowWspolnych",
                                                                  QStringLiteral("&Zapis miesiecznych kosztów wspólnych"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdWykazKosztowWspolnych, cmdZapisMiesiecznychKosztowWspolnych, cmdKoniec}) przyciski->addWidget(b);
    glowny->addLayout(przyciski);
    PolaczPrzyciski(this, {{cmdWykazKosztowWspolnych, &frmPodgladKosztowWspolnych::cmdWykazKosztowWspolnych_Click},
                           {cmdZapisMiesiecznychKosztowWspolnych,
                            &frmPodgladKosztowWspolnych::cmdZapisMiesiecznychKosztowWspolnych_Click},
                           {cmdKoniec, &frmPodgladKosztowWspolnych::cmdKoniec_Click}});

    // The load: the book window's indicator and figures when it is open, the book's own otherwise.
    const std::optional<QString> wskaznik = ksiega.wskaznik ? ksiega.wskaznik() : std::nullopt;
    // Calling an empty std::function throws, so each callback is tested first; the default
    // KsiegaDlaKosztow has both empty. A missing callback and one that returns nothing end the
    // same way, as nullopt.
    const std::optional<KsiegaWOknie> okno = ksiega.ksiega ? ksiega.ksiega() : std::nullopt;
    // The two values fall back separately: a missing indicator is replaced here by the book's own,
    // while a missing window is passed on as nullopt for the load to deal with.
    m_ = WczytajKosztyWspolne(stan_, wskaznik ? *wskaznik : WskaznikProporcjiKsiegi(stan_), okno, uslugi_.dialogs);
    setWindowTitle(m_.caption);
    // The box is filled before pokazEtykiety() runs, since that method takes the indicator from
    // the box and not from m_.
    txtWskaznikProporcji->setText(m_.txtWskaznikProporcji);
    // The assignment replaces the contents of the same vector the model refers to; odswiez() then
    // makes the grid read it again.
    wiersze_ = WierszeKosztowWspolnych(m_);
    model_->odswiez();
    // After a failed load the figure labels stay without text, while the grid still shows whatever
    // rows m_ yields.
    if (m_.wczytane) pokazEtykiety();
    Szerokosci(MSFlexGrid1, SzerokosciKosztowWspolnych);
}

// Works the reduction out anew from the month in m_ and the indicator now in the box, so an edited
// indicator shows its effect at the next call. It runs after the load and after a successful print
// or save.
void frmPodgladKosztowWspolnych::pokazEtykiety() {
    const std::optional<ZmniejszenieVat> z = ZmniejszenieZWskaznika(m_, txtWskaznikProporcji->text(), uslugi_.dialogs);
    // With no result the labels keep their earlier figures; none is changed by halves.
    if (!z) return;
    lbVatWspolny->setText(z->lbVatWspolny);
    LbWartoscZmiejszeniaVAT->setText(z->LbWartoscZmiejszeniaVAT);
    LbVatNaliczony->setText(z->LbVatNaliczony);
    LbVatDoDeklaracji->setText(z->LbVatDoDeklaracji);
    lbPrzychodNettoOgolem->setText(z->lbPrzychodNettoOgolem);
    lbPrzychodZwolniony->setText(z->lbPrzychodZwolniony);
    // This one comes from the loaded month and does not follow the indicator typed in the box.
    lbRzeczywistWskProp->setText(m_.lbRzeczywistWskProp);
}

// The printout takes the indicator as it stands in the box, so the labels are brought into line
// with it afterwards, and only when the printing function reports success.
void frmPodgladKosztowWspolnych::cmdWykazKosztowWspolnych_Click() {
    if (DrukujKosztyWspolne(stan_, uslugi_, m_, txtWskaznikProporcji->text())) pokazEtykiety();
}

// Works as the printout does: the box's text goes into the record, and a refused or failed save
// leaves the labels as they were.
void frmPodgladKosztowWspolnych::cmdZapisMiesiecznychKosztowWspolnych_Click() {
    if (ZapiszKosztyWspolne(stan_, m_, txtWskaznikProporcji->text(), uslugi_.dialogs)) pokazEtykiety();
}

void frmPodgladKosztowWspolnych::cmdKoniec_Click() { close(); }

frmZestawienieKosztowWspolnych::frmZestawienieKosztowWspolnych(AppState& stan, Uslugi& uslugi, std::function<void()> powrot,
                                                               QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), powrot_(std::move(powrot)) {
    setObjectName(QStringLiteral("frmZestawienieKosztowWspolnych"));
    setWindowTitle(QStringLiteral("Zestawienie kosztów wspólnych przy dochodach zwolnionych"));
    auto* glowny = new QVBoxLayout(this);
    model_ = Model(this, Lista(NaglowkiZestawieniaKosztow), wiersze_);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Koszty wspólne roku"));
    StaleWiersze(MSFlexGrid1, 12);
    glowny->addWidget(MSFlexGrid1, 1);

    auto* sumy = new QGridLayout;
    const auto etykieta = [this](const char* nazwa) { return Kontrolka<QLabel>(this, nazwa); };
    lbPrzychodOgolem = etykieta("lbPrzychodOgolem");
    lbPrzychodZwolniny = etykieta("lbPrzychodZwolniny");
    LbKosztWspolny = etykieta("LbKosztWspolny");
    lbVatNaliczony = etykieta("lbVatNaliczony");
    lbVatWspolny = etykieta("lbVatWspolny");
    LbKwotaKorekty = etykieta("LbKwotaKorekty");
    lbWskaznik = etykieta("lbWskaznik");
    txtWskaznikRokuPoprzedniego = Kontrolka<QLineEdit>(this, "txtWskaznikRokuPoprzedniego");
    UlozPary(sumy, {{0, 0, QStringLiteral("PrzychodOgoł"), lbPrzychodOgolem},
                    {0, 2, QStringLiteral("PrzychodZwol"), lbPrzychodZwolniny},
                    {0, 4, QStringLiteral("KosztWspólny"), LbKosztWspolny},
                    {1, 0, QStringLiteral("VatNaliczony"), lbVatNaliczony},
                    {1, 2, QStringLiteral("Vat wspólny"), lbVatWspolny},
                    {1, 4, QStringLiteral("KwotaKorektyVAT"), LbKwotaKorekty},
                    {2, 0, QStringLiteral("Wskaznik wyliczony z poprzedniego roku="), txtWskaznikRokuPoprzedniego}});
    // Has no caption of its own: it stands right after the previous year's indicator and is filled
    // with the same figure at the end of the load.
    sumy->addWidget(lbWskaznik, 2, 2);
    glowny->addLayout(sumy);

    auto* ramka = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Dane aktualne roku"));
    auto* r = new QGridLayout(ramka);
    const auto pole = [ramka](const char* nazwa) { return Kontrolka<QLineEdit>(ramka, nazwa); };
    // The name given to the control has the letter ó, which the member's name lacks; the same goes
    // for txtKosztyWspólnePR and for ó and ż in txtRóżnica. Code that looks a control up by name
    // must use the spelling in the string.
    txtDochodyOgolemPR = pole("txtDochodyOgólemPR");
    txtDochodyZwolnionePR = pole("txtDochodyZwolnionePR");
    txtKosztyWspolnePR = pole("txtKosztyWspólnePR");
    txtVatWspolnyPR = pole("txtVatWspolnyPR");
    txtRzWskaznikProporcji = pole("txtRzWskaznikProporcji");
    txtKwotaKorektyVATPR = pole("txtKwotaKorektyVATPR");
    txtRoznica = pole("txtRóżnica");
    // Kept as a member and placed by hand, unlike the fixed captions below, because
    // cmdWyliczWskaznik_Click() changes its text along with the difference.
    Label14 = Kontrolka<QLabel>(ramka, "Label14", QStringLiteral("Rożnica do"));
    UlozPary(r, {{0, 0, QStringLiteral("Przychody ogólem"), txtDochodyOgolemPR},
                 {0, 2, QStringLiteral("PrzychodyZwolnione"), txtDochodyZwolnionePR},
                 {1, 0, QStringLiteral("Koszty wspólne"), txtKosztyWspolnePR},
                 {1, 2, QStringLiteral("VAT wspólny"), txtVatWspolnyPR},
                 {2, 0, QStringLiteral("Rzeczywisty wskaźnik proporcji roku aktualny"), txtRzWskaznikProporcji},
                 {2, 2, QStringLiteral("Kwota korekty VAT"), txtKwotaKorektyVATPR}});
    r->addWidget(Label14, 3, 0);
    r->addWidget(txtRoznica, 3, 1);
    glowny->addWidget(ramka);

    auto* przyciski = new QHBoxLayout;
    cmdWyliczWskaznik = Kontrolka<QPushButton>(this, "cmdWyliczWskaznik", QStringLiteral("&Wylicz Wskaźnik roku aktualny"));
    cmdDrukujRoczne = Kontrolka<QPushButton>(this, "cmdDrukujRoczne", QStringLiteral("&Drukowanie zestawienia"));
    // Created without a text: its caption is part of the loaded statement and is set after the
    // load.
    cmdPowrot = Kontrolka<QPushButton>(this, "cmdPowrot");
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdWyliczWskaznik, cmdDrukujRoczne, cmdPowrot, cmdKoniec}) przyciski->addWidget(b);
    glowny->addLayout(przyciski);
    PolaczPrzyciski(this, {{cmdWyliczWskaznik, &frmZestawienieKosztowWspolnych::cmdWyliczWskaznik_Click},
                           {cmdDrukujRoczne, &frmZestawienieKosztowWspolnych::cmdDrukujRoczne_Click},
                           {cmdPowrot, &frmZestawienieKosztowWspolnych::cmdPowrot_Click},
                           {cmdKoniec, &frmZestawienieKosztowWspolnych::cmdKoniec_Click}});

    z_ = WczytajZestawienieKosztow(stan_, uslugi_.dialogs);
    // Inside this constructor ramka is the group box and hides the method ramka().
    ramka->setTitle(z_.caption);
    cmdPowrot->setText(z_.cmdPowrot);
    wiersze_ = WierszeZestawieniaKosztow(z_);
    model_->odswiez();
    const std::array<QString, 6> e = EtykietyZestawieniaKosztow(z_);
    // The order must match that of EtykietyZestawieniaKosztow(): e[0] goes to lbPrzychodOgolem,
    // e[2] to LbKosztWspolny and e[5] to LbKwotaKorekty. All are plain texts, so a swapped pair
    // would compile and show figures under the wrong captions.
    QLabel* const etykiety[] = {lbPrzychodOgolem, lbPrzychodZwolniny, LbKosztWspolny, lbVatNaliczony, lbVatWspolny, LbKwotaKorekty};
    for (std::size_t i = 0; i < 6; ++i) etykiety[i]->setText(e[i]);
    lbWskaznik->setText(z_.wskaznik);
    txtWskaznikRokuPoprzedniego->setText(z_.wskaznik);
    Szerokosci(MSFlexGrid1, SzerokosciZestawieniaKosztow);
}

// Takes a copy of the frame's texts by position, so this list must keep the field order of
// RamkaRoku. Changes made to the copy do not reach the boxes until a caller writes them back.
RamkaRoku frmZestawienieKosztowWspolnych::ramka() const {
    return {txtDochodyOgolemPR->text(), txtDochodyZwolnionePR->text(), txtKosztyWspolnePR->text(), txtVatWspolnyPR->text(),
            txtRzWskaznikProporcji->text(), txtKwotaKorektyVATPR->text(), txtRoznica->text(), Label14->text()};
}

void frmZestawienieKosztowWspolnych::cmdWyliczWskaznik_Click() {
    // The computation starts from the boxes' present texts and changes r in place, so a field it
    // leaves alone goes back as it was.
    RamkaRoku r = ramka();
    const bool wyliczono = WyliczWskaznikRoku(z_, r, uslugi_.dialogs);
    // The totals go into the frame even when a zero stops the computation.
    txtDochodyOgolemPR->setText(r.txtDochodyOgolemPR);
    txtDochodyZwolnionePR->setText(r.txtDochodyZwolnionePR);
    txtKosztyWspolnePR->setText(r.txtKosztyWspolnePR);
    txtVatWspolnyPR->setText(r.txtVatWspolnyPR);
    // When the computation stops, the ratio, the correction, the difference and its caption keep
    // what they showed before the click.
    if (!wyliczono) return;
    txtRzWskaznikProporcji->setText(r.txtRzWskaznikProporcji);
    txtKwotaKorektyVATPR->setText(r.txtKwotaKorektyVATPR);
    txtRoznica->setText(r.txtRoznica);
    Label14->setText(r.Label14);
}

// Prints the statement as loaded when the window opened, together with the frame's texts at the
// moment of the click, whether computed or not.
void frmZestawienieKosztowWspolnych::cmdDrukujRoczne_Click() { DrukujZestawienieKosztow(stan_, uslugi_, z_, ramka()); }

void frmZestawienieKosztowWspolnych::cmdPowrot_Click() {
    // The constructor's default is an empty function, which would throw if called; the button then
    // simply closes the window.
    if (powrot_) powrot_();
    close();
}

void frmZestawienieKosztowWspolnych::cmdKoniec_Click() { close(); }
