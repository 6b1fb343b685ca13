// The tax book window's entry form: the frame "Pozycja nr" with the document, the counterparty, the VAT payer,
// the amounts in the two rate columns, the cost qualification, the JPK boxes and the codes.
#include "ui/books/frm_ksiega_pr.h"

#include "core/books/formularz_wpisu.h"
#include "core/books/podzial_vat.h"
#include "core/documents/rodzaj_transakcji.h"
#include "ui/books/model_nazw_firm.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The pointer carries no size, so n must not exceed the table's length: Lista(ListaTypow, 4) reads
// entries 0 to 3. A table that changes its length needs its count changed in the call too.
QStringList Lista(const QStringView* wiersze, int n) {
    QStringList l;
    for (int i = 0; i < n; ++i) l << wiersze[i].toString();
    return l;
}
// The box takes typed text that is not in its list, and NoInsert keeps Enter from adding that text
// to the list. The text is set after addItems because filling an empty combo selects its first
// entry; with the default empty `tekst` the box therefore starts blank instead of showing that
// entry.
QComboBox* Combo(QWidget* r, const char* nazwa, const QStringList& lista, const QString& tekst = {}) {
    auto* c = Kontrolka<QComboBox>(r, nazwa);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(lista);
    c->setEditText(tekst);
    return c;
}
}  // namespace

// The boxes of the two rate columns and the VAT labels of the amounts frame, named after the rates their rows show.
void frmKsiegaPR::nazwijStawki(QWidget* ramka) {
    // The tables run in parallel by row: index 2 is Label11, txt7, txtK7 and lb7. The last one is
    // a row shorter, as the row of Label13 has no VAT label.
    static const char* const podpisy[] = {"Label9", "Label10", "Label11", "Label12", "Label13"};
    static const char* const pierwsza[] = {"txt22", "txt12", "txt7", "txt3", "txt0"};
    static const char* const druga[] = {"txtK22", "txtK12", "txtK7", "txtK3", "txtK0"};
    static const char* const vat[] = {"lb22", "lb12", "lb7", "lb3"};
    for (std::size_t j = 0; j < std::size(podpisy); ++j) {
        const QLabel* l = ramka->findChild<QLabel*>(QString::fromUtf8(podpisy[j]));
        // A row without its caption is skipped and its boxes keep the names they had.
        if (!l) continue;
        // The rate is read from the caption as it stands, so "23%" gives "Przych i Zakup 23%" and
        // "Pozostałe 23%". After a caption's text changes, the names follow only when this method
        // runs again.
        const QString stawka = l->text().trimmed();
        if (auto* e = ramka->findChild<QLineEdit*>(QString::fromUtf8(pierwsza[j])))
            e->setAccessibleName(QStringLiteral("Przych i Zakup ") + stawka);
        if (auto* e = ramka->findChild<QLineEdit*>(QString::fromUtf8(druga[j])))
            e->setAccessibleName(QStringLiteral("Pozostałe ") + stawka);
        // Guards the shorter table: for j = 4 there is no entry in `vat` to read.
        if (j < std::size(vat))
            if (auto* v = ramka->findChild<QLabel*>(QString::fromUtf8(vat[j])))
                OpiszWartosc(v, QStringLiteral("VAT ") + stawka);
    }
}

// Creates the controls from the top of the frame down, keeps them in members and ties each amount
// box to its field of f_ through kwoty_. The frame is a child of the window, which owns it; the
// caller gets the pointer to place it. Of the buttons made here only the cmdWyliczVat ones have
// their click connected in this method.
QGroupBox* frmKsiegaPR::zbudujFormularz() {
    auto* ramka = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Pozycja nr"));
    Frame1 = ramka;
    ramka->setToolTip(QStringLiteral("Dopisanie pozycji pominietych przychodow , zakupów i kosztów"));
    auto* s = new QGridLayout(ramka);
    s->setVerticalSpacing(2);
    QStringList dni;
    // Days are padded to two digits, 1 becoming "01", and run to 31 whatever the month, so the
    // list itself does not keep out a day such as 31 in a 30-day month.
    for (int d = 1; d <= 31; ++d) dni << QStringLiteral("%1").arg(d, 2, 10, QChar(u'0'));
    cmbDzien = Combo(ramka, "cmbDzien", dni);
    cmbDzien->setToolTip(QStringLiteral("Data Otrzymania = data zdarzenia jesli w tym samym miesiacu wpis"));
    txtNRFaktury = Kontrolka<QLineEdit>(ramka, "txtNRFaktury");
    cmbRodzajTR = Combo(ramka, "cmbRodzajTR", Lista(ListaRodzajowTransakcji, 35), RodzajTransakcjiBrak.toString());
    cmbRodzajTR->setAccessibleName(QStringLiteral("Rodzaj Transakcji"));
    cmbFirma = Combo(ramka, "cmbFirma", {}, PodpowiedzFirmyPoczatkowa.toString());
    // The model replaces the combo's own one, so names must be put into firmy_ and not added to
    // the list made by Combo.
    firmy_ = new ModelNazwFirm(this);
    cmbFirma->setModel(firmy_);  // a customer file of many thousands fills it at once
    // Changing the model resets the current entry and may clear the edit text, so the hint given
    // to Combo is set a second time.
    cmbFirma->setEditText(PodpowiedzFirmyPoczatkowa.toString());
    cmbFirma->setToolTip(QStringLiteral("Poberanie danych z baz klientów i kontrahentów"));
    cmbFirma->setMinimumWidth(300);
    txtKod = Kontrolka<QLineEdit>(ramka, "txtKod");
    txtPoczta = Kontrolka<QLineEdit>(ramka, "txtPoczta");
    txtUlica = Kontrolka<QLineEdit>(ramka, "txtUlica");
    txtNrDomu = Kontrolka<QLineEdit>(ramka, "txtNrDomu");
    txtLokal = Kontrolka<QLineEdit>(ramka, "txtLokal");
    txtMiejscowosc = Kontrolka<QLineEdit>(ramka, "txtMiejscowosc");
    txtNIP = Kontrolka<QLineEdit>(ramka, "txtNIP");
    txtDataWystawienia = Kontrolka<QLineEdit>(ramka, "txtDataWystawienia");
    txtDataWystawienia->setToolTip(QStringLiteral("Data zdarzenia jesli wystawiona w innym miesiącu"));
    cmbRodzajPlatnosci = Combo(ramka, "cmbRodzajPlatnosci", Lista(ListaRodzajowPlatnosci, 14));
    txtTerminPlatnosci = Kontrolka<QLineEdit>(ramka, "txtTerminPlatnosci");
    txtUwagi = Kontrolka<QLineEdit>(ramka, "txtUwagi");
    auto* platnik = Kontrolka<QGroupBox>(ramka, "Frame2", QStringLiteral("Płatnik Vat"));
    auto* pl = new QGridLayout(platnik);
    // Both buttons have `platnik` as their parent, and radio buttons under one parent exclude each
    // other, so exactly one of Tak and Nie is on once the first is checked below.
    Option1 = Kontrolka<QRadioButton>(platnik, "Option1", QStringLiteral("Tak"));
    Option2 = Kontrolka<QRadioButton>(platnik, "Option2", QStringLiteral("Nie"));
    Option1->setChecked(true);
    // setEditText takes the text as it is, with its trailing space, and does not check it against
    // the list.
    cmbTyp = Combo(platnik, "cmbTyp", Lista(ListaTypow, 4), QStringLiteral("FSV "));
    cmbTyp->setToolTip(QStringLiteral("V-Zwykła VAT, S=MPP,R=Rolnicza, U=BezVAT,VK =korVAT,E=Export "));
    // Empty at first; the minimum width and the stretch of column 4 keep room for a text set
    // later.
    Label61 = Kontrolka<QLabel>(platnik, "Label61");
    Label61->setMinimumWidth(200);
    pl->addWidget(Option1, 0, 0);
    pl->addWidget(Option2, 0, 1);
    pl->addWidget(Napis(platnik, QStringLiteral("Typ"), cmbTyp), 0, 2);
    pl->addWidget(cmbTyp, 0, 3);
    pl->addWidget(Label61, 0, 4);
    pl->setColumnStretch(4, 1);
    pl->setContentsMargins(6, 2, 6, 2);

    // The frame's grid has six columns. `pole` fills two of them, the caption at `kolumna` and the
    // control beside it, so calls with 0, 2 and 4 make one full row. The last control of a row
    // passes r++ to move on; a control added after it would land in the next row.
    int r = 0;
    const auto pole = [&](const QString& podpis, QWidget* w, int wiersz, int kolumna) {
        s->addWidget(Napis(ramka, podpis, w), wiersz, kolumna);
        s->addWidget(w, wiersz, kolumna + 1);
    };
    pole(QStringLiteral("dzień"), cmbDzien, r, 0);
    pole(QStringLiteral("Nr.F-ry"), txtNRFaktury, r, 2);
    s->addWidget(cmbRodzajTR, r++, 4, 1, 2);
    pole(QStringLiteral("Firma"), cmbFirma, r, 0);
    s->setColumnStretch(1, 1);
    cmdWpiszK = Kontrolka<QPushButton>(ramka, "cmdWpiszK", QStringLiteral("Dopisz &Firme"));
    s->addWidget(cmdWpiszK, r, 2);
    cmdSprNIP = Kontrolka<QPushButton>(ramka, "cmdSprNIP", QStringLiteral("&Sprawdź NIP"));
    s->addWidget(cmdSprNIP, r++, 3);
    pole(QStringLiteral("Kod"), txtKod, r, 0);
    pole(QStringLiteral("Poczta "), txtPoczta, r, 2);
    pole(QStringLiteral("Miejsow"), txtMiejscowosc, r++, 4);
    pole(QStringLiteral("Ulica"), txtUlica, r, 0);
    pole(QStringLiteral("Nr.Domu"), txtNrDomu, r, 2);
    pole(QStringLiteral("Lokal"), txtLokal, r++, 4);
    pole(QStringLiteral("NIP"), txtNIP, r, 0);
    pole(QStringLiteral("Data Wystawienia"), txtDataWystawienia, r, 2);
    pole(QStringLiteral("Uwagi"), txtUwagi, r++, 4);
    pole(QStringLiteral("Rodzaj płatności"), cmbRodzajPlatnosci, r, 0);
    pole(QStringLiteral("Termin Platnosci"), txtTerminPlatnosci, r++, 2);
    // Spans all six columns at row 6, which leaves r at 7 for the amounts and the right-hand
    // column.
    s->addWidget(platnik, r++, 0, 1, 6);

    // Amounts, the two rate columns and the VAT column.
    auto* kwotyRamka = Kontrolka<QGroupBox>(ramka, "Frame3", QStringLiteral("Kwoty netto"));
    auto* k = new QGridLayout(kwotyRamka);
    k->setVerticalSpacing(2);
    // Each line binds a field of the form to its box's name and caption, so a new amount needs one
    // line here and its rows below shift by themselves.
    const std::pair<PoleKwoty FormularzWpisu::*, std::pair<const char*, const char*>> kwoty[] = {
        {&FormularzWpisu::txtPrzychody, {"txtPrzychody", "Przychody"}},
        {&FormularzWpisu::txtPozostalePrzychody, {"txtPozostalePrzychody", "Pozostałe przychody"}},
        {&FormularzWpisu::txtZakupy, {"txtZakupy", "Zakupy"}},
        {&FormularzWpisu::txtKosztyUboczneZakupu, {"txtKosztyUboczneZakupu", "Koszty uboczne zak"}},
        {&FormularzWpisu::txtKosztyReklamy, {"txtKosztyReklamy", "Zakup do śr. trwałych"}},
        {&FormularzWpisu::txtPozostaleKoszty, {"txtPozostaleKoszty", "Pozostałe wydatki"}},
        {&FormularzWpisu::txtWynagrodzenia, {"txtWynagrodzenia", "Wynagrodzenia"}}};
    int w = 1;  // row 0 holds the rate columns' headers
    for (const auto& [pk, opis] : kwoty) {
        auto* e = Kontrolka<QLineEdit>(kwotyRamka, opis.first);
        // The key is the address of the field inside f_. Giving f_ new values keeps the keys good,
        // while a different form object would need the map built again.
        kwoty_[&(f_.*pk)] = e;
        e->installEventFilter(this);
        // The box is captured by value because `e` ends with each turn of the loop. Inside the
        // lambda `k` is the key event, not the grid.
        NaKlawisz(e, [this, e](QKeyEvent* k) { return klawisz(e, k); });
        k->addWidget(Napis(kwotyRamka, QString::fromUtf8(opis.second), e), w, 0);
        // The caption uses w before it is raised here. Seven amounts take rows 1 to 7, so the net
        // total below gets row 8.
        k->addWidget(e, w++, 1);
    }
    // The total is not entered in kwoty_ and gets no key handler here, unlike the amounts above
    // it.
    txtRazemNetto = Kontrolka<QLineEdit>(kwotyRamka, "txtRazemNetto");
    k->addWidget(Napis(kwotyRamka, QStringLiteral("Razem Netto"), txtRazemNetto), w, 0);
    k->addWidget(txtRazemNetto, w, 1);
    // Row j of both name tables, of the captions and of kolumna1() and kolumna2() must mean the
    // same rate. Reordering one of them alone would tie a box to another rate's field.
    const char* p1[] = {"txt22", "txt12", "txt7", "txt3", "txt0", "txtZw", "txtnp"};
    const char* p2[] = {"txtK22", "txtK12", "txtK7", "txtK3", "txtK0", "txtKzW", "txtKnp"};
    Label9 = Kontrolka<QLabel>(kwotyRamka, "Label9", QStringLiteral("23%"));
    Label10 = Kontrolka<QLabel>(kwotyRamka, "Label10", QStringLiteral("22%"));
    Label11 = Kontrolka<QLabel>(kwotyRamka, "Label11", QStringLiteral("7%"));
    Label12 = Kontrolka<QLabel>(kwotyRamka, "Label12", QStringLiteral("3%"));
    Label13 = Kontrolka<QLabel>(kwotyRamka, "Label13", QStringLiteral("0%"));
    // The five rate captions are members, whose text nazwijStawki reads; the last two are plain
    // labels with a fixed text.
    QLabel* podpisy[] = {Label9, Label10, Label11, Label12, Label13, Napis(kwotyRamka, QStringLiteral("zw")),
                         Napis(kwotyRamka, QStringLiteral("np"))};
    lb22 = Kontrolka<QLabel>(kwotyRamka, "lb22");
    lb12 = Kontrolka<QLabel>(kwotyRamka, "lb12");
    lb7 = Kontrolka<QLabel>(kwotyRamka, "lb7");
    lb3 = Kontrolka<QLabel>(kwotyRamka, "lb3");
    QLabel* vat[] = {lb22, lb12, lb7, lb3};
    k->addWidget(Napis(kwotyRamka, QStringLiteral("Przych i Zakup")), 0, 4);
    k->addWidget(Napis(kwotyRamka, QStringLiteral("Pozostałe")), 0, 5);
    k->addWidget(Napis(kwotyRamka, QStringLiteral("VAT")), 0, 6);
    // The pointers lead to fields of f_ itself and serve as keys of kwoty_ just like the amounts'
    // addresses above.
    const auto k1 = f_.kolumna1(), k2 = f_.kolumna2();
    for (int j = 0; j < 7; ++j) {
        auto* b = Kontrolka<QPushButton>(kwotyRamka, "cmdWyliczVat", QStringLiteral(" &W"));
        // The seven buttons are created under one name, so each is renamed with its row,
        // cmdWyliczVat_0 to cmdWyliczVat_6, to be told apart by object name.
        b->setObjectName(QStringLiteral("cmdWyliczVat_%1").arg(j));
        if (j == 0) b->setToolTip(QStringLiteral("Wyliczenie wskazanego procentu z całości kwoty "));
        // The handler works on f_ and not on the boxes, hence the call through zdarzenie. The row
        // is captured by value, so each button keeps its own j.
        connect(b, &QPushButton::clicked, this, [this, j] {
            zdarzenie([this, j] { cmdWyliczVat_Click(f_, stan_, j, uslugi_.dialogs); });
        });
        auto* e1 = Kontrolka<QLineEdit>(kwotyRamka, p1[j]);
        auto* e2 = Kontrolka<QLineEdit>(kwotyRamka, p2[j]);
        kwoty_[k1[static_cast<std::size_t>(j)]] = e1;
        kwoty_[k2[static_cast<std::size_t>(j)]] = e2;
        for (QLineEdit* e : {e1, e2}) {
            e->installEventFilter(this);
            NaKlawisz(e, [this, e](QKeyEvent* k) { return klawisz(e, k); });
        }
        // These names are the only ones the "zw" and "np" rows get, since nazwijStawki covers just
        // the five rate rows.
        e1->setAccessibleName(QStringLiteral("Przych i Zakup ") + podpisy[j]->text());
        e2->setAccessibleName(QStringLiteral("Pozostałe ") + podpisy[j]->text());
        // Rows are shifted by one for the headers: j = 0 lies in row 1 and j = 6 in row 7, beside
        // the seven amounts of columns 0 and 1.
        k->addWidget(b, j + 1, 2);
        k->addWidget(podpisy[j], j + 1, 3);
        k->addWidget(e1, j + 1, 4);
        k->addWidget(e2, j + 1, 5);
        // Only the first four rates have a VAT label; `vat` has no entry from j = 4 on.
        if (j < 4) k->addWidget(vat[j], j + 1, 6);
    }
    // Must come after the loop, because it finds the captions, boxes and labels as children of the
    // frame. It also describes the VAT labels, which the loop leaves alone.
    nazwijStawki(kwotyRamka);
    LbRazemVATNetto = Kontrolka<QLabel>(kwotyRamka, "LbRazemVATNetto");
    lbRazemNettoKoszty = Kontrolka<QLabel>(kwotyRamka, "lbRazemNettoKoszty");
    lbVATWartosc = Kontrolka<QLabel>(kwotyRamka, "lbVATWartosc");
    // Row 8 is the first one below the seven rate rows, so each column's total stands under its
    // own boxes.
    k->addWidget(LbRazemVATNetto, 8, 4);
    k->addWidget(lbRazemNettoKoszty, 8, 5);
    k->addWidget(Napis(kwotyRamka, QStringLiteral("Razem VAT")), 9, 5);
    k->addWidget(lbVATWartosc, 9, 6);
    txt50 = Kontrolka<QLineEdit>(kwotyRamka, "txt50", QStringLiteral("100"));
    txt50->setToolTip(QStringLiteral("Paliwa od samochodów osobowych wpisz  50 - dzieli VAT/2 i dodaje na wydrukach "
                                     "zmniejszony VAT do PIT przy Vat=0 zmniejszenie kosztu Do 75% "));
    k->addWidget(Napis(kwotyRamka, QStringLiteral("100/50%"), txt50), 10, 3);
    k->addWidget(txt50, 10, 4);
    k->addWidget(Napis(kwotyRamka, QStringLiteral("Podział VAT i zmniejszenie kosztu 75%")), 10, 5, 1, 2);
    cmdWeryfikacja = Kontrolka<QPushButton>(kwotyRamka, "cmdWeryfikacja", QStringLiteral("&Weryfikacja"));
    k->addWidget(cmdWeryfikacja, 9, 2, 1, 2);
    // r is not raised here: the right-hand column is added to the same row at columns 4 and 5, so
    // the two stand side by side.
    s->addWidget(kwotyRamka, r, 0, 1, 4);

    // Codes, cost qualification and the JPK boxes.
    auto* prawa = new QVBoxLayout;
    prawa->setSpacing(2);
    auto* kwal = Kontrolka<QGroupBox>(ramka, "Frame4", QStringLiteral("K&walifikacja kosztów i wydatków"));
    auto* kl = new QHBoxLayout(kwal);
    OpWspolne = Kontrolka<QRadioButton>(kwal, "OpWspolne", QStringLiteral("&Wspólne"));
    OpZwolnione = Kontrolka<QRadioButton>(kwal, "OpZwolnione", QStringLiteral("&Zwolnio"));
    // Buttons under one parent exclude each other by default, and a checked one cannot be cleared
    // by a click. With this off each works on its own: both, one or neither may be on, and a
    // second click clears it.
    OpWspolne->setAutoExclusive(false);
    OpZwolnione->setAutoExclusive(false);
    kl->addWidget(OpWspolne);
    kl->addWidget(OpZwolnione);
    prawa->addWidget(kwal);
    auto* jpk = Kontrolka<QGroupBox>(ramka, "Frame5", QStringLiteral("Nab.śr trwałych Poz. do JPK"));
    auto* jl = new QHBoxLayout(jpk);
    txt43 = Kontrolka<QLineEdit>(jpk, "txt43", QStringLiteral("0"));
    txt44 = Kontrolka<QLineEdit>(jpk, "txt44", QStringLiteral("0"));
    // Keys go to the same klawisz as in the amount boxes, though txt43 is not entered in kwoty_
    // here. The member is read when a key is pressed, so capturing `this` is enough.
    NaKlawisz(txt43, [this](QKeyEvent* k) { return klawisz(txt43, k); });
    jl->addWidget(Napis(jpk, QStringLiteral("43."), txt43));
    jl->addWidget(txt43);
    jl->addWidget(Napis(jpk, QStringLiteral("44."), txt44));
    jl->addWidget(txt44);
    prawa->addWidget(jpk);
    auto* kody = Kontrolka<QGroupBox>(ramka, "Frame6", QStringLiteral("Kody i procedury"));
    auto* kg = new QGridLayout(kody);
    kg->setVerticalSpacing(2);
    txtKodNadaniaNIP = Kontrolka<QLineEdit>(kody, "txtKodNadaniaNIP");
    txtKodSiedziby = Kontrolka<QLineEdit>(kody, "txtKodSiedziby");
    // The trailing spaces are part of the starting text, so code comparing it must count them or
    // trim it first.
    cmbKodTypuDokumentu = Combo(kody, "cmbKodTypuDokumentu", Lista(ListaProcedur, 15), QStringLiteral("nie dotyczy   "));
    cmbKodGrupyTowarowej = Combo(kody, "cmbKodGrupyTowarowej", Lista(ListaGrupTowarowych, 14),
                                 QStringLiteral("00 - NIE PODLEGA"));
    // The captions and controls go one pair to a row, rows 0 to 3.
    UlozPary(kg, {{0, 0, QStringLiteral("Kod kraju nadania NIP"), txtKodNadaniaNIP},
                  {1, 0, QStringLiteral("Kod Siedziby Klienta"), txtKodSiedziby},
                  {2, 0, QStringLiteral("Procedura sprzedaży"), cmbKodTypuDokumentu},
                  {3, 0, QStringLiteral("KodGrupyTowarowej"), cmbKodGrupyTowarowej}});
    prawa->addWidget(kody);
    cmdWyczysc = Kontrolka<QPushButton>(ramka, "cmdWyczysc", QStringLiteral("Puste pola"));
    prawa->addWidget(cmdWyczysc);
    cmdPodgladKsiegi = Kontrolka<QPushButton>(
        ramka, "cmdPodgladKsiegi", QStringLiteral("&Podgląd wybranych  wpisów od 01.01 Edytuj i kliknij podglad"));
    prawa->addWidget(cmdPodgladKsiegi);
    // Takes up the spare height, so the groups and buttons stay at the top beside the taller
    // amounts frame.
    prawa->addStretch();
    s->addLayout(prawa, r, 4, 1, 2);
    return ramka;
}
