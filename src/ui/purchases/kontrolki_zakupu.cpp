/*
 * Builds the widget blocks shared by the purchase invoice window and its editor, and hands them
 * back through struct pointers, reference parameters or return values. The jakWEdytorze and
 * wEdytorze flags choose between the two windows' creation orders, headings and widths, while
 * names and captions that differ come in through Opis or as arguments. The build methods must run
 * first: polaczKalendarze, polaczEdycje, enterDalej and polaLinii all use pointers which are null
 * until then. PolaLinii then treats the line editor's boxes as one record, which czytaj reads,
 * pokaz writes and fokus moves through. The line grid owns no rows and reads the caller's vector
 * on demand.
 */
#include "ui/purchases/kontrolki_zakupu.h"

#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/purchases/model_wierszy.h"
#include "ui/sales/kontrolki_faktury.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <span>
#include <utility>

namespace OknoZakupu {

using OknoFaktury::Lista;
using OknoFaktury::Para;
using OknoFaktury::Pole;

namespace {

// The line grid's 21 columns: the heading and the width in twips in the purchase window, then in the editor.
struct KolumnaSiatki {
    const char *naglowek, *naglowekEdytora;
    int twipy, twipyEdytora;
};
// The position in this table is the column number, so the entries must keep the order of the
// KolumnaZakupu columns. Column 5, for example, is headed " VAT" at 400 twips in the purchase
// window and "VATz" at 500 in the editor.
const KolumnaSiatki kKolumny[] = {
    {"Nr.kol", "Nr.kol", 700, 500}, {"Nazwa towaru- usługi", "Nazwa towaru- usługi", 4600, 4600},
    {"CenaNetto", "CenaNetto", 1100, 1000}, {"Ilość ", "Ilość ", 800, 800}, {"WartośćNetto", "Wart.Netto", 1300, 1000},
    {" VAT", "VATz", 400, 500}, {"WartośćBrutto", "Wart.Brutto", 1400, 1200}, {"Marża", "Marża", 550, 550},
    {"J.Miary", "J.Miary", 800, 700}, {"DataZakupu", "DataZakupu", 1200, 1100},
    {"CenaNettoSprz.", "CenaNet.Sprz", 1300, 1300}, {"CenaBruttoSprz", "CenaBru.Sprz", 1300, 1300},
    {"NumerFaktury", "NumerFaktury", 1300, 1300}, {"Kontrahent", "Kontrahent", 1300, 1300},
    {"Gr.Towarowa", "Gr.Towarowa", 1300, 1300}, {"CenaZakBrut", "CenaZakBrut", 1200, 1200},
    {"Uwagi       ", "Uwagi       ", 3500, 3500}, {"poz.F.zak & Kod", "Kod & Poz.FZak", 2000, 2500},
    {" PKWiU  ", " PKWiU  ", 1200, 1200}, {"KwKoszt", "KwKoszt", 2200, 1200}, {"Rozszerzenie", "IndexZ", 2000, 2000}};
// Catches a column added or dropped on one side only, which would leave headings and cells out of
// step or let a width be read past the table. It checks the count alone: two swapped entries still
// compile.
static_assert(std::size(kKolumny) == KolumnaZakupu::Liczba);

// Neither width function checks k, which must lie from 0 to 20. They are plain functions so that
// SiatkaPozycji can pass their addresses to Szerokosci.
int SzerokoscWFakturze(int k) { return kKolumny[k].twipy; }
int SzerokoscWEdytorze(int k) { return kKolumny[k].twipyEdytora; }

}  // namespace

// Qt's default Tab order is the order in which widgets are created, not their place in the grid,
// so moving a line here changes how the user travels through the boxes. The boxes the windows name
// differently are stored through the pointers in Opis, which must therefore point at live members
// of the window.
void PolaDostawcy::zbudujDostawce(QWidget* okno, QGridLayout* g, const Opis& o) {
    txtNazwaKontrahenta = Pole(okno, "txtNazwaKontrahenta", 30);
    *o.imie.pole = Pole(okno, o.imie.nazwa, 20);
    // The boxes whose turn differs are wrapped in lambdas, so each is described once and made at
    // one of two points. The editor goes name, continuation, NIP, address, short name, account,
    // country code, currency; the purchase window goes name, continuation, address, NIP, country
    // code, short name, account, currency.
    const auto nip = [&] { txtNip = Pole(okno, "txtNip", 13); };
    const auto kodKraju = [&] { *o.kodKraju.pole = Pole(okno, o.kodKraju.nazwa, 2); };
    if (o.jakWEdytorze) nip();
    txtkod = Pole(okno, "txtkod", 6);
    txtPoczta = Pole(okno, "txtPoczta", 16);
    txtMiejscowosc = Pole(okno, "txtMiejscowosc", 16);
    txtUlica = Pole(okno, "txtUlica", 16);
    txtNrDomu = Pole(okno, "txtNrDomu", 4);
    txtNrLokalu = Pole(okno, "txtNrLokalu", 4);
    if (!o.jakWEdytorze) {
        nip();
        kodKraju();
    }
    *o.skrot.pole = Pole(okno, o.skrot.nazwa, 10);
    txtNrKOntaKontrahenta = Pole(okno, "txtNrKOntaKontrahenta", 26);
    if (o.jakWEdytorze) kodKraju();
    *o.waluta.pole = Pole(okno, o.waluta.nazwa, 3);
    (*o.waluta.pole)->setText(QStringLiteral("PLN"));
    // Same device for the correction button: it is made before the NIP check in the purchase
    // window and after it in the editor.
    const auto popraw = [&] {
        cmdPoprawDaneKontrahenta = Kontrolka<QPushButton>(okno, "cmdPoprawDaneKontrahenta", QStringLiteral("Popraw dane kontrahenta"));
    };
    if (!o.jakWEdytorze) popraw();
    cmdSprNIP = Kontrolka<QPushButton>(okno, "cmdSprNIP", QStringLiteral("&Sprawdź NIP"));
    if (o.jakWEdytorze) popraw();
    (*o.kodKraju.pole)->setAccessibleName(QStringLiteral("Kod kraju nadania NIP"));

    // The pairs take the pointers by value, so every box must exist by now. Both windows get the
    // same places whatever the creation order was. The first two numbers are the row and column,
    // and captions stand two columns apart except where a wider box, given 3, pushes the next
    // caption from column 0 to 4.
    OknoFaktury::UlozPary(g, {{0, 0, QStringLiteral("Nazwa"), txtNazwaKontrahenta, 3}, {0, 4, QStringLiteral("Nazwa cd"), *o.imie.pole, 3},
                              {1, 0, QStringLiteral("Kod"), txtkod}, {1, 2, QStringLiteral("Poczta"), txtPoczta},
                              {1, 4, o.napisMiejscowosci, txtMiejscowosc}, {1, 6, QStringLiteral("Ulica"), txtUlica},
                              {2, 0, QStringLiteral("Nr.Domu"), txtNrDomu}, {2, 2, o.napisLokalu, txtNrLokalu},
                              {2, 4, QStringLiteral("NIP"), txtNip}, {3, 0, QStringLiteral("Skrót"), *o.skrot.pole},
                              {3, 2, o.napisKonta, txtNrKOntaKontrahenta, 3}, {3, 6, o.napisWaluty, *o.waluta.pole}});
    // The NIP pair begins at column 4 and is the last in row 2, which leaves columns 6 and 7 for
    // the country code and the check button. The country code has no caption here, which is why it
    // was given an accessible name.
    g->addWidget(*o.kodKraju.pole, 2, 6);
    g->addWidget(cmdSprNIP, 2, 7);
    g->addWidget(cmdPoprawDaneKontrahenta, 4, 0, 1, 3);
}

void PolaDokumentuZakupu::zbudujDokument(QWidget* okno, QLabel*& podpis, const char* nazwaPodpisu,
                                         const QStringList& platnosci, const QString& platnosc, bool jakWEdytorze) {
    // The last kind ends in a space, which makes every entry three characters long; code that
    // compares the chosen text must keep that space.
    cmbTyp = Lista(okno, "cmbTyp", {"FZV", "MPP", "IMP", "VRR", "WEW", "MK "}, QStringLiteral("FZV"));
    podpis = Kontrolka<QLabel>(okno, nazwaPodpisu);
    txtNumerKolejnyFakturyZakupu = Pole(okno, "txtNumerKolejnyFakturyZakupu", 6);
    txtNumerFakturyZakupu = Pole(okno, "txtNumerFakturyZakupu", 16);
    txtDataZakupu = Pole(okno, "txtDataZakupu", 10);
    // The receipt date box is made before the due date in the purchase window and after it in the
    // editor, again for the sake of the Tab order.
    const auto wplyw = [&] { txtDataWplywu = Pole(okno, "txtDataWplywu", 10); };
    if (!jakWEdytorze) wplyw();
    txtTerminPlatnosci = Pole(okno, "txtTerminPlatnosci", 10);
    if (jakWEdytorze) wplyw();
    CmbSposobPlatnosci = Lista(okno, "CmbSposobPlatnosci", platnosci, platnosc);
    LBIloscDNI = Kontrolka<QLabel>(okno, "LBIloscDNI");
}

void PolaDokumentuZakupu::zbudujKalendarze(QWidget* okno) {
    MonthView1 = Kontrolka<QCalendarWidget>(okno, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(okno, "MonthView2");
    MonthView3 = Kontrolka<QCalendarWidget>(okno, "MonthView3");
    // A child hidden explicitly stays hidden when its window is shown; without this the three
    // calendars would appear together with the window.
    for (QCalendarWidget* k : {MonthView1, MonthView2, MonthView3}) k->hide();
}

// Needs both zbudujDokument and zbudujKalendarze to have run. The calendar numbers don't follow
// the order of the dates: MonthView3 serves the receipt date and MonthView2 the due date. The
// receipt date names no box to go to next.
void PolaDokumentuZakupu::polaczKalendarze(QWidget* poTerminie) {
    new KalendarzPola(txtDataZakupu, MonthView1, txtNumerFakturyZakupu);
    new KalendarzPola(txtDataWplywu, MonthView3, nullptr);
    new KalendarzPola(txtTerminPlatnosci, MonthView2, poTerminie);
}

QGridLayout* PolaEdycjiZakupu::zbudujEdycje(QWidget* okno, const Opis& o) {
    auto* Frame1 = Kontrolka<QGroupBox>(okno, "Frame1", QStringLiteral("&Edycja pozycji faktury"));
    // Giving the frame to the constructor installs the grid as the frame's layout, so the frame
    // owns it. The grid is returned empty: the widgets are made here but placed by the window.
    auto* e = new QGridLayout(Frame1);
    // Made in the order the user moves through them.
    enum Rodzaj { Nazwa, Kod, Ilosc, NettoZakupu, VatZakupu, BruttoZakupu, Vat, Marza, NettoSprzedazy, BruttoSprzedazy,
                JednostkaIGrupa, KodGrupy, Pkwiu, Zapas, Uwagi, Koszty };
    // Both tables must list each of the sixteen kinds exactly once. A kind left out leaves its box
    // pointer unset, and a repeated one makes a second widget and loses the pointer to the first.
    static const Rodzaj wFakturze[] = {Nazwa, Kod, Ilosc, NettoZakupu, VatZakupu, BruttoZakupu, Vat, Marza,
                                     BruttoSprzedazy, NettoSprzedazy, JednostkaIGrupa, KodGrupy, Pkwiu, Zapas, Uwagi, Koszty};
    static const Rodzaj wEdytorze[] = {Nazwa, Ilosc, NettoZakupu, VatZakupu, BruttoZakupu, Marza, Vat, NettoSprzedazy,
                                     BruttoSprzedazy, JednostkaIGrupa, Kod, Pkwiu, Zapas, Uwagi, Koszty, KodGrupy};
    // The spans give both branches one type, whatever the lengths of the two tables.
    for (const Rodzaj p : o.jakWEdytorze ? std::span<const Rodzaj>(wEdytorze) : std::span<const Rodzaj>(wFakturze)) {
        switch (p) {
        case Nazwa: txtNazwaTowaru = OknoFaktury::Pole(Frame1, "txtNazwaTowaru", 30); break;
        case Kod: txtKodTowaru = OknoFaktury::Pole(Frame1, "txtKodTowaru", 12); break;
        case Ilosc: txtIloscZakupu = OknoFaktury::Pole(Frame1, "txtIloscZakupu", 8); break;
        case NettoZakupu: txtCenaNettoZakupu = OknoFaktury::Pole(Frame1, "txtCenaNettoZakupu", 8); break;
        // This box and the group code are stored in the window's own members, not in this struct,
        // which is why polaLinii has to be given the purchase VAT box.
        case VatZakupu: *o.vatZakupu.pole = OknoFaktury::Pole(Frame1, o.vatZakupu.nazwa, 3); break;
        case BruttoZakupu: txtCenaBruttoZakupu = OknoFaktury::Pole(Frame1, "txtCenaBruttoZakupu", 8); break;
        case Vat: txtVat = OknoFaktury::Pole(Frame1, "txtVat", 3); break;
        // The name passed here has the Polish letter that the member's name lacks, so a search by
        // name must use "txtMarża".
        case Marza: txtMarza = OknoFaktury::Pole(Frame1, "txtMarża", 5); break;
        case NettoSprzedazy: txtCenaNettoSprzedazy = OknoFaktury::Pole(Frame1, "txtCenaNettoSprzedazy", 8); break;
        case BruttoSprzedazy: txtCenaBruttoSprzedazy = OknoFaktury::Pole(Frame1, "txtCenaBruttoSprzedazy", 8); break;
        case JednostkaIGrupa:
            cmbJednostkaMiary = Lista(Frame1, "cmbJednostkaMiary",
                                      {"szt", "m", "kg", "mkw", "godz", "ton", "opk", "kpl", "litr", "par"}, QStringLiteral("szt"));
            cmbGrupaTowarowa = Lista(Frame1, "cmbGrupaTowarowa", {}, QStringLiteral("Wybierz"));
            cmbGrupaTowarowa->setToolTip(QStringLiteral("Listę grup towarowych ustal w zakładce Instalacyjne"));
            // Room for a group's whole name with its number, as "POŻYWCZE 2".
            cmbGrupaTowarowa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            // With this size policy the minimum width follows this length and not the entries, so
            // loading long group names doesn't stretch the frame. The example name above takes 10
            // of the 16 characters.
            cmbGrupaTowarowa->setMinimumContentsLength(16);
            break;
        case KodGrupy: *o.kodGrupy.pole = OknoFaktury::Pole(Frame1, o.kodGrupy.nazwa, 2); break;
        case Pkwiu: txtPkwiu = OknoFaktury::Pole(Frame1, "txtPkwiu", 10); break;
        case Zapas: txtZapas = OknoFaktury::Pole(Frame1, "txtZapas", 6); break;
        case Uwagi: txtUwagi = OknoFaktury::Pole(Frame1, "txtUwagi", 20); break;
        case Koszty: cmbKwKosztow = Lista(Frame1, "cmbKwKosztow", o.koszty, QStringLiteral("Towar")); break;
        }
    }
    // The goods dictionary: a list over the model, a goods file of any size one model, not a widget per goods.
    slownikTowarow = new ModelSlownikaTowarow(okno);
    cmbNazwaTowaru = Lista(Frame1, "cmbNazwaTowaru", {}, QStringLiteral("Towary"));
    // Replaces the combo's own item model. The dictionary model is a child of okno, so the combo
    // doesn't own it, and new contents go in through the model's ustaw.
    cmbNazwaTowaru->setModel(slownikTowarow);
    // Sizing by contents would make the combo measure every entry and so build the text of the
    // whole dictionary; a fixed length avoids that.
    cmbNazwaTowaru->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbNazwaTowaru->setMinimumContentsLength(60);
    CmdWprowadzNettoSprzedazy = Kontrolka<QPushButton>(Frame1, "CmdWprowadzNettoSprzedazy", QStringLiteral("Ne"));
    cmdWprowadzBruttoSprzedazy = Kontrolka<QPushButton>(Frame1, "cmdWprowadzBruttoSprzedazy", QStringLiteral("Br"));
    // Each choice carries the address of its pointer, to be filled when the frame is made. Option5
    // stands for net and Option6 for gross in both windows; only the order in which they are
    // handed over changes.
    const OknoFaktury::Opcja netto{&Option5, "Option5", o.napisNetto}, brutto{&Option6, "Option6", o.napisBrutto};
    frmPrzelicz = o.jakWEdytorze ? OknoFaktury::RamkaOpcji(Frame1, "frmPrzelicz", o.tytulPrzeliczenia, brutto, netto)
                                 : OknoFaktury::RamkaOpcji(Frame1, "frmPrzelicz", o.tytulPrzeliczenia, netto, brutto);
    return e;
}

// Compares widget addresses, so it means something only after zbudujEdycje. An empty result leaves
// the key to the caller: the name leads to the quantity, the quantity to the net purchase price.
std::optional<WynikCen> PolaEdycjiZakupu::enterDalej(const QObject* pole) const {
    if (pole == txtNazwaTowaru) return WynikCen{PolePozycji::Ilosc, true};
    if (pole == txtIloscZakupu) return WynikCen{PolePozycji::CenaNettoZakupu, true};
    return std::nullopt;
}

// The values are matched to the PolaLinii members by position. Nine text boxes in a row share one
// type, so a swapped pair would compile and quietly exchange two fields. The pointers are copied,
// so call it after the boxes are made.
PolaLinii PolaEdycjiZakupu::polaLinii(QLineEdit* vatZakupu) const {
    return {txtNazwaTowaru, txtIloscZakupu, txtCenaNettoZakupu, vatZakupu, txtCenaBruttoZakupu, txtVat, txtMarza,
            txtCenaNettoSprzedazy, txtCenaBruttoSprzedazy, cmbJednostkaMiary, cmbGrupaTowarowa, txtUwagi, txtKodTowaru,
            txtPkwiu, txtZapas, cmbKwKosztow};
}

QTableView* SiatkaPozycji(QWidget* rodzic, const std::vector<WierszZakupu>& wiersze, bool wEdytorze, ModelWierszy*& model) {
    QStringList naglowki;
    for (const KolumnaSiatki& k : kKolumny) naglowki << QString::fromUtf8(wEdytorze ? k.naglowekEdytora : k.naglowek);
    // The lambdas hold a reference to the caller's vector, not a copy: the vector must outlive the
    // model or the model be detached first, and after a change in the rows odswiez has to be
    // called. Cells are read without a bounds check, relying on views to stay within the counts
    // the model reports.
    model = new ModelWierszy(
        naglowki, [&wiersze] { return static_cast<int>(wiersze.size()); },
        [&wiersze](int w, int k) { return wiersze[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)]; }, rodzic);
    QTableView* s = Siatka(rodzic, "MSFlexGrid8", model, QAbstractItemView::SingleSelection);
    s->setSelectionBehavior(QAbstractItemView::SelectRows);
    s->setAccessibleName(QStringLiteral("Pozycje faktury zakupu"));
    OknoFaktury::Szerokosci(s, KolumnaZakupu::Liczba, wEdytorze ? &SzerokoscWEdytorze : &SzerokoscWFakturze);
    // Eight lines of the invoice in sight at least, under the header, above a scroll bar.
    s->setMinimumHeight(WysokoscNaWiersze(s, 8));
    return s;
}

// The returned layout has no parent yet and the caller must add it to its own. The labels already
// belong to rodzic.
QHBoxLayout* Sumy(QWidget* rodzic, QLabel*& LbNettoRazem, QLabel*& LbVatRazem, QLabel*& lbBruttoRazem) {
    auto* sumy = new QHBoxLayout;
    LbNettoRazem = Kontrolka<QLabel>(rodzic, "LbNettoRazem");
    LbVatRazem = Kontrolka<QLabel>(rodzic, "LbVatRazem");
    lbBruttoRazem = Kontrolka<QLabel>(rodzic, "lbBruttoRazem");
    sumy->addWidget(Napis(rodzic, QStringLiteral("Wartość faktury netto")));
    sumy->addWidget(LbNettoRazem);
    sumy->addWidget(Napis(rodzic, QStringLiteral("Vat do odliczenia")));
    sumy->addWidget(LbVatRazem);
    sumy->addWidget(Napis(rodzic, QStringLiteral("Wartość faktury brutto")));
    sumy->addWidget(lbBruttoRazem);
    return sumy;
}

// One table serves both czytaj and pokaz, so a text box added here is read and shown alike. The
// three combo boxes aren't line edits and are handled separately in each method.
std::vector<std::pair<QLineEdit*, QString PolaPozycjiZakupu::*>> PolaLinii::pudelka() const {
    // In the order the boxes are shown: a box's change may read those before it.
    return {{nazwa, &PolaPozycjiZakupu::nazwa},
            {ilosc, &PolaPozycjiZakupu::ilosc},
            {cenaNettoZakupu, &PolaPozycjiZakupu::cenaNettoZakupu},
            {vatZakupu, &PolaPozycjiZakupu::vatZakupu},
            {cenaBruttoZakupu, &PolaPozycjiZakupu::cenaBruttoZakupu},
            {marza, &PolaPozycjiZakupu::marza},
            {vatSprzedazy, &PolaPozycjiZakupu::vatSprzedazy},
            {cenaNettoSprzedazy, &PolaPozycjiZakupu::cenaNettoSprzedazy},
            {cenaBruttoSprzedazy, &PolaPozycjiZakupu::cenaBruttoSprzedazy},
            {uwagi, &PolaPozycjiZakupu::uwagi},
            {kodTowaru, &PolaPozycjiZakupu::kodTowaru},
            {pkwiu, &PolaPozycjiZakupu::pkwiu},
            {zapas, &PolaPozycjiZakupu::zapas}};
}

PolaPozycjiZakupu PolaLinii::czytaj() const {
    PolaPozycjiZakupu p;
    // The texts are taken as typed, without trimming or conversion to numbers.
    for (const auto& [pole, tekst] : pudelka()) p.*tekst = pole->text();
    p.jednostka = jednostka->currentText();
    p.grupa = grupa->currentText();
    p.kwalifikacja = kwalifikacja->currentText();
    return p;
}

void PolaLinii::pokaz(const PolaPozycjiZakupu& p) const {
    // Setting a different text emits textChanged at once, so a connected handler runs while later
    // boxes still hold the previous line's values.
    for (const auto& [pole, tekst] : pudelka()) pole->setText(p.*tekst);
    // setEditText changes only the text of an editable combo and not its current index, so read
    // these lists back by text, as czytaj does.
    jednostka->setEditText(p.jednostka);
    grupa->setEditText(p.grupa);
    kwalifikacja->setEditText(p.kwalifikacja);
}

void PolaLinii::fokus(PolePozycji pole, bool zaznacz) const {
    // A new PolePozycji value needs its own case below, since w is used right after the switch.
    QWidget* w = nullptr;
    switch (pole) {
    case PolePozycji::Brak: return;
    case PolePozycji::Nazwa: w = nazwa; break;
    case PolePozycji::Ilosc: w = ilosc; break;
    case PolePozycji::CenaNettoZakupu: w = cenaNettoZakupu; break;
    case PolePozycji::VatZakupu: w = vatZakupu; break;
    case PolePozycji::CenaBruttoZakupu: w = cenaBruttoZakupu; break;
    case PolePozycji::VatSprzedazy: w = vatSprzedazy; break;
    case PolePozycji::Marza: w = marza; break;
    case PolePozycji::CenaBruttoSprzedazy: w = cenaBruttoSprzedazy; break;
    case PolePozycji::CenaNettoSprzedazy: w = cenaNettoSprzedazy; break;
    case PolePozycji::Grupa: w = grupa; break;
    }
    w->setFocus();
    // The cast gives null for the group combo, so there zaznacz has no effect and only the focus
    // moves.
    if (auto* l = qobject_cast<QLineEdit*>(w); l && zaznacz) l->selectAll();
}

}  // namespace OknoZakupu
