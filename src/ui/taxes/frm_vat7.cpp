/*
 * Lays out the VAT-7 window from tables of captions and box names, then carries one declaration
 * back and forth between the controls and the core operations. A typical click runs zbierz, which
 * copies the kept declaration and overlays what the controls hold, then a core call, then pokaz,
 * which keeps the result and fills the controls from it. The amount boxes go through pola_, a map
 * from box number to control that zbuduj fills once the tables have been laid out. zbuduj must
 * therefore run before Form_Load, whose call of pokaz gives the window its first declaration.
 */
#include "ui/taxes/frm_vat7.h"

#include "core/common/app_state.h"
#include "core/jpk/jpk_v7m.h"
#include "core/records/dane_ogolne.h"
#include "core/taxes/deklaracja_vat7.h"
#include "core/taxes/pobranie_vat7.h"
#include "core/taxes/wydruk_vat7.h"
#include "core/taxes/wyliczenie_vat7.h"
#include "core/taxes/zapis_vat7.h"
#include "ui/common/kontrolki.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// One line of the form: its caption and the boxes beside it, the tax base in the first column and the tax in
// the second; a box of its own stands in the column of what it holds.
struct WierszFormularza {
    // The number at the front of a caption is only text for the reader. The keys of pola_ come
    // from PolaOknaVAT7.
    const char* podpis;
    // Name of the box in column 1, or nullptr when the row has no tax base.
    const char* netto;
    // Name of the box in column 2, or nullptr when the row has no tax.
    const char* podatek;
};

// Rows appear in the order of the table. The box names are also the keys by which the end of
// zbuduj finds the controls, so a name changed here has to change in PolaOknaVAT7 as well. The
// letters G, D, C, B and A before the percent signs refer to the rates shown by LabelA to LabelG.
const WierszFormularza kSekcjaC[] = {
    {"10.Dostawa tow.i usł. na ter kraju sta pod G%", "txtDostawaTowarow20", nullptr},
    {"11. Dostawa tow.i usł. poza terytorium kraju ", "txtDostawaTowarow21", nullptr},
    {"12.a. w tym śwadczenia usług z art.100", "txtdostawa22a", nullptr},
    {"13. Dost tow.i usł. na ter kraju staw. pod  D%", "txtDostawaTowarow22", nullptr},
    {"     14a. w tym dost.tow wg. art 129 ustawy", "txtDostawaTowarow23", nullptr},
    {"15,16.Dost tow.i usł na ter kraju sta pod  C%", "txtDostawaTowarow24", "txtPodNalezny25"},
    {"17,18. Dost tow.i usł na ter kraju sta pod. B%", "txtDostawaTowarow26", "txtPodNalezny27"},
    {"19,20 .Dost.tow.i usł na ter kraju sta pod  A%", "txtDostawaTowarow28", "txtPodNalezny29"},
    {"21. Wewnątrzwspólnotowa dostawa towarów", "txtDostawaTowarow30", nullptr},
    {"22 .Eksport towarów", "txtDostawaTowarow31", nullptr},
    {"23,24. Wewnątrzwspólnotowa nabycie towarów", "txtDostawaTowarow32", "txtPodNalezny33"},
    {"25,26. Import usług Art 33A", "txtDostawaTowarow34", "txtPodNalezny35"},
    {"27,28. Import towarów do rozl art.28b", "txtDostawaTowarow36", "txtPodNalezny37"},
    {"29,30. Import us. od wartosci dodanej", "txtDostawaTowarow38", "txtPodNalezny39"},
    {"31,32. Dost tow i u dla Nab art17p5Dostawca", "txtDostawaTowarow40", "txtPodNalezny40"},
    {"33. Kwota pod.należ. od tow. i usł. objętych  spisem ", nullptr, "txtPodNalezny42"},
    {"34. Zwrot odliczonej kwoty na zakup kas rejestrujących", nullptr, "txtPodNalezny421"},
    {"35. Kwota pod należ. od wew. nabycia środków transportu(-)", nullptr, "txtPodNalezny422"},
    {"36. Kwota podatku od wewnatrzwspólnotowego nabycia paliw (-)", nullptr, "txtPodNalezny423"},
    {"37,38. Razem podstawa i podatek należny", "txtPodstawaOpodatkowaniaRazem42", "txtRazemPodNalezny43"},
};

// Only the two purchase rows, 40,41 and 42,43, have a net box. The others hold a tax amount alone,
// so their captions spread over the net column.
const WierszFormularza kSekcjaD[] = {
    {"39.Kwota nadwyżki z poprzed.deklaracji", nullptr, "txtKwotaNadwyzki44"},
    {"40,41.Nabycie na śr.trwałe", "txtNettoZaSrTrwale46", "txtPodatekKwota47"},
    {"42,43. Pozostałe nabycia", "txtNettoPozostale48", "txtPodatekKwota49"},
    {"44.Korekta pod nalicz. od śr.trwałych", nullptr, "txtPodatekKwota50"},
    {"45.Korekta pod.nalicz. od poz.nabyć", nullptr, "txtPodatekKwota51"},
    {"46.Korekta pod nalicz do  art 89 pkt 1", nullptr, "txtPodatekKwota511"},
    {"47.Korekta pod nalicz do  art. 89pkt 4", nullptr, "txtPodatekKwota512"},
    {"48.Razem kwota podatku nalicz. do odl", nullptr, "txtPodatekKwota52"},
};

// No row here has a net box, so the six amounts stand in column 2 under the tax of section D.
const WierszFormularza kSekcjaE[] = {
    {"49.Kwota wyd. na zakup kas fiskalnych", nullptr, "txtPodatekKwota53"},
    {"50.Kwota podatku objęta zaniechaniem", nullptr, "txtPodatekKwota54"},
    {"51.Kwota podatku do wpłaty do US", nullptr, "txtPodatekKwota55"},
    {"52.Kwota na zakup kas do zwrotu w okr.", nullptr, "txtPodatekKwota56"},
    {"53.Nadwyzka pod nalicz. nad należnym", nullptr, "txtPodatekKwota57"},
    {"54.Kwota do zwrotu na rachunek wskazany", nullptr, "txtPodatekKwota58"},
};

// Kept apart from section E because the refund check boxes are placed between the two.
const WierszFormularza kPrzeniesienie[] = {
    {"62.Kwota do przeniesienia na następny miesiąc ", nullptr, "txtPodatekKwota62"},
    {"68,69.Korekty ogolem z art 89a", "txtPodstawaKorekty89a", "txtPodatekkorekty89a"},
};

// The tables hold narrow literals with Polish letters, which have to be decoded as UTF-8 to show
// correctly.
QString Tekst(const char* t) { return QString::fromUtf8(t); }
}  // namespace

// d_ is created before the body runs because pokaz, reached through Form_Load, assigns into it and
// does not create it.
frmVAT7::frmVAT7(AppState& stan, Uslugi& uslugi, QWidget* rodzic) : QWidget(rodzic), stan_(stan), uslugi_(uslugi), d_(std::make_unique<DeklaracjaVAT7>()) {
    setObjectName(QStringLiteral("frmVAT7"));
    // Closing the window deletes it, so it has to live on the heap, and a plain pointer to it must
    // not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    zbuduj();
    Form_Load();
}

// Defined here, where DeklaracjaVAT7 is a complete type. The header only declares it, and
// unique_ptr cannot delete an incomplete type.
frmVAT7::~frmVAT7() = default;

// Builds three columns: section C, then sections D and E with the refund marks, then the header
// fields, options and buttons. The map of amount boxes is filled after all the rows exist, and the
// signals are connected last.
void frmVAT7::zbuduj() {
    auto* glowny = new QHBoxLayout(this);
    // Lays one table into a grid from row `wiersz` on and leaves `wiersz` at the first free row,
    // so that the next section or heading continues below it. It is generic so that it can take
    // arrays of different lengths by reference.
    const auto sekcja = [this](QGridLayout* siatka, int& wiersz, const auto& wiersze) {
        for (const WierszFormularza& w : wiersze) {
            QLabel* podpis = Napis(this, Tekst(w.podpis));
            // A row of the tax alone lends its caption the empty column of the base.
            siatka->addWidget(podpis, wiersz, 0, 1, w.netto ? 1 : 2);
            // Makes one amount box in the given column. A null name makes nothing and leaves the
            // cell free.
            const auto pole = [&](const char* nazwa, int kolumna) {
                if (!nazwa) return;
                auto* e = Kontrolka<QLineEdit>(this, nazwa);
                // Room for the longest amount of a firm's month, "-99999999,99", with its sign.
                e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-99 999 999,99")) + 12);
                // Only the first box of a row is tied to the caption. As the base is made before
                // the tax, a row with both gives its caption to the base.
                if (!podpis->buddy()) Podpisz(podpis, e);
                siatka->addWidget(e, wiersz, kolumna);
            };
            pole(w.netto, 1);
            pole(w.podatek, 2);
            ++wiersz;
        }
    };
    // A heading takes the current row across all three columns and moves the counter past it.
    const auto naglowek = [this](QGridLayout* siatka, int& wiersz, const QString& tekst) {
        QLabel* l = Napis(this, tekst);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        siatka->addWidget(l, wiersz++, 0, 1, 3);
    };

    // Section C down the left.
    auto* lewa = new QGridLayout;
    lewa->setVerticalSpacing(2);
    int w = 0;
    naglowek(lewa, w, QStringLiteral("C. Rozliczenie podatku należnego"));
    sekcja(lewa, w, kSekcjaC);
    // The stretch goes to the empty row after the last one, which keeps the rows packed at the
    // top. Here the heading takes row 0 and the 20 rows of section C take 1 to 20, so w is 21.
    lewa->setRowStretch(w, 1);
    glowny->addLayout(lewa);

    // Sections D and E down the right, with the refund choices and the carry-over.
    auto* prawa = new QGridLayout;
    prawa->setVerticalSpacing(2);
    w = 0;
    naglowek(prawa, w, QStringLiteral("D. Rozliczenie podatku naliczonego"));
    sekcja(prawa, w, kSekcjaD);
    naglowek(prawa, w, QStringLiteral("E. Obliczenie wysokości zobowiązania podatkowego"));
    sekcja(prawa, w, kSekcjaE);
    // Works on the shared counter w by reference, so each check box takes the next row of the
    // right grid and the table after them starts below.
    const auto znacznik = [&](const char* nazwa, const char* podpis) {
        auto* c = Kontrolka<QCheckBox>(this, nazwa, Tekst(podpis));
        prawa->addWidget(c, w++, 0, 1, 3);
        return c;
    };
    // The order follows the caption numbers 55 to 59, which is why Check8 comes after Check12.
    Check9 = znacznik("Check9", "55. Na Rachunek Vat");
    Check10 = znacznik("Check10", "56.Kwota zwrotu  w terminie 25 dni");
    Check11 = znacznik("Check11", "57.Kwota do zwrotu w terminie 60 dni");
    Check12 = znacznik("Check12", "58.Kwota do zwrotu w terminie 180");
    Check8 = znacznik("Check8", "59.Przenieś na następny miesiąc");
    sekcja(prawa, w, kPrzeniesienie);
    prawa->setRowStretch(w, 1);
    glowny->addLayout(prawa);

    // The header fields, the marks and options, the labels and the buttons.
    auto* boczna = new QVBoxLayout;
    auto* dane = new QGridLayout;
    txtDataVAT7 = Kontrolka<QLineEdit>(this, "txtDataVAT7");
    txtDataVAT7->setToolTip(QStringLiteral("dd/mm/rrrr        MM    RRRR"));
    txtMM = Kontrolka<QLineEdit>(this, "txtMM");
    txtRRRR = Kontrolka<QLineEdit>(this, "txtRRRR");
    txtKodUST = Kontrolka<QLineEdit>(this, "txtKodUST");
    txtWskaznikProporcji = Kontrolka<QLineEdit>(this, "txtWskaznikProporcji");
    txtMM->setMaximumWidth(Piksele(500));
    txtRRRR->setMaximumWidth(Piksele(800));
    // The caption "Okres" is given txtMM alone, so the year box needs an accessible name of its
    // own.
    txtRRRR->setAccessibleName(QStringLiteral("Okres rok"));
    dane->addWidget(Napis(this, QStringLiteral("Data wypełnienia  VAT7 ver(20)"), txtDataVAT7), 0, 0, 1, 2);
    dane->addWidget(txtDataVAT7, 1, 0, 1, 2);
    dane->addWidget(Napis(this, QStringLiteral("dd/mm/rrrr        MM    RRRR")), 2, 0, 1, 2);
    dane->addWidget(Napis(this, QStringLiteral("Okres"), txtMM), 3, 0);
    auto* okres = new QHBoxLayout;
    okres->addWidget(txtMM);
    okres->addWidget(txtRRRR);
    dane->addLayout(okres, 3, 1);
    dane->addWidget(Napis(this, QStringLiteral("Kod US"), txtKodUST), 4, 0);
    dane->addWidget(txtKodUST, 4, 1);
    dane->addWidget(Napis(this, QStringLiteral("WskProp"), txtWskaznikProporcji), 5, 0);
    dane->addWidget(txtWskaznikProporcji, 5, 1);
    boczna->addLayout(dane);

    auto* stawki = new QHBoxLayout;
    // The rate labels are created empty. Form_Load sets their texts from the parameters.
    const auto stawka = [&](const char* nazwa, const char* podpis) {
        stawki->addWidget(Napis(this, Tekst(podpis)));
        auto* l = Kontrolka<QLabel>(this, nazwa);
        l->setMinimumWidth(Piksele(300));
        stawki->addWidget(l);
        return l;
    };
    LabelA = stawka("LabelA", "A=");
    LabelB = stawka("LabelB", "B=");
    LabelC = stawka("LabelC", "C=");
    LabelD = stawka("LabelD", "D=");
    LabelG = stawka("LabelG", "G=");
    stawki->addStretch();
    boczna->addLayout(stawki);

    // Gives the frame a QHBoxLayout, on which both wRamce and the later cast for the stretch
    // depend.
    const auto ramka = [&](const char* nazwa, const QString& tytul) {
        auto* r = Kontrolka<QGroupBox>(this, nazwa, tytul);
        auto* u = new QHBoxLayout(r);
        u->setContentsMargins(6, 2, 6, 2);
        boczna->addWidget(r);
        return r;
    };
    // Adding a control to the frame's layout also makes the frame its parent. It returns the
    // control with its own type, so that creating, placing and storing it fit in one statement.
    const auto wRamce = [](QGroupBox* r, auto* k) {
        r->layout()->addWidget(k);
        return k;
    };
    QGroupBox* czynnosci = ramka("Frame5", QStringLiteral("Czynności"));
    Check1 = wRamce(czynnosci, Kontrolka<QCheckBox>(this, "Check1", QStringLiteral("art.119")));
    Check2 = wRamce(czynnosci, Kontrolka<QCheckBox>(this, "Check2", QStringLiteral("art.120")));
    Check3 = wRamce(czynnosci, Kontrolka<QCheckBox>(this, "Check3", QStringLiteral("art.122")));
    Check4 = wRamce(czynnosci, Kontrolka<QCheckBox>(this, "Check4", QStringLiteral("art.136")));
    auto* rzad = new QHBoxLayout;
    boczna->addLayout(rzad);
    // ramka has already put the frame into the side column, so it is taken out of that layout and
    // put into the shared row. removeWidget leaves the frame itself alive with its parent
    // unchanged.
    const auto ramkaWRzedzie = [&](const char* nazwa, const QString& tytul) {
        QGroupBox* r = ramka(nazwa, tytul);
        boczna->removeWidget(r);
        rzad->addWidget(r);
        return r;
    };
    Check5 = wRamce(ramkaWRzedzie("Frame6", QStringLiteral("Obniżenie z art.108d")),
                    Kontrolka<QCheckBox>(this, "Check5", QStringLiteral("TAK")));
    Check6 = wRamce(ramkaWRzedzie("Frame7", QStringLiteral(" O zwrot podatku")),
                    Kontrolka<QCheckBox>(this, "Check6", QStringLiteral("Tak")));
    Check7 = wRamce(ramkaWRzedzie("Frame8", QStringLiteral("Faktura 106")),
                    Kontrolka<QCheckBox>(this, "Check7", QStringLiteral("Tak")));
    QGroupBox* zalaczniki = ramka("Frame9", QStringLiteral("Załączniki VAT-ZD"));
    // Radio buttons exclude each other among those with the same parent. Each pair sits in its own
    // frame, so choosing in one pair leaves the other two alone. Put directly on the window, all
    // six would form a single group.
    Option3 = wRamce(zalaczniki, Kontrolka<QRadioButton>(this, "Option3", QStringLiteral("1.Tak")));
    Option4 = wRamce(zalaczniki, Kontrolka<QRadioButton>(this, "Option4", QStringLiteral("2.Nie")));
    QGroupBox* cel = ramka("Frame10", QStringLiteral("Cel złożenia formularza"));
    Option5 = wRamce(cel, Kontrolka<QRadioButton>(this, "Option5", QStringLiteral("1.Złożenie ")));
    Option6 = wRamce(cel, Kontrolka<QRadioButton>(this, "Option6", QStringLiteral("2.Korekta")));
    QGroupBox* podatnik = ramka("Frame11", QStringLiteral("Podatnik"));
    Option7 = wRamce(podatnik, Kontrolka<QRadioButton>(this, "Option7", QStringLiteral("Os&Fiz")));
    Option8 = wRamce(podatnik, Kontrolka<QRadioButton>(this, "Option8", QStringLiteral("Os&NieF")));
    // The cast holds because ramka gives each frame a QHBoxLayout. A frame made in another way
    // must not join this list.
    for (QGroupBox* r : {zalaczniki, cel, podatnik}) static_cast<QHBoxLayout*>(r->layout())->addStretch();
    txtORDZU = Kontrolka<QLineEdit>(this, "txtORDZU");
    // The box has no caption beside it, so this name is what assistive tools can read out.
    txtORDZU->setAccessibleName(QStringLiteral("P_ORDZU"));
    boczna->addWidget(txtORDZU);

    auto* zmniejszenie = new QHBoxLayout;
    Label56 = Kontrolka<QLabel>(this, "Label56", QStringLiteral("W tym zmniejszenie kosztów wspólnych"));
    lbKwotaZmniejszenia = Kontrolka<QLabel>(this, "lbKwotaZmniejszenia");
    zmniejszenie->addWidget(Label56);
    zmniejszenie->addWidget(lbKwotaZmniejszenia);
    zmniejszenie->addStretch();
    boczna->addLayout(zmniejszenie);

    auto* jpk = new QGridLayout;
    const auto etykietaJpk = [&](const char* nazwa, const char* podpis, int wiersz) {
        jpk->addWidget(Napis(this, Tekst(podpis)), wiersz, 0);
        auto* l = Kontrolka<QLabel>(this, nazwa);
        l->setMinimumWidth(Piksele(1200));
        jpk->addWidget(l, wiersz, 1);
        return l;
    };
    Label59 = etykietaJpk("Label59", "OdliczenieFaktur FP vat =", 0);
    Label66 = etykietaJpk("Label66", "JPK Nettto                     =", 1);
    Label67 = etykietaJpk("Label67", "JPK Vat nalezny             =", 2);
    Label70 = etykietaJpk("Label70", "JPk Vat naliczon            =", 3);
    Label71 = etykietaJpk("Label71", "JPK VAT róznica            =", 4);
    jpk->setColumnStretch(2, 1);
    boczna->addLayout(jpk);

    auto* przyciski = new QGridLayout;
    // Places a button by row and column, one column wide unless told otherwise. The first and the
    // last button span both columns. The letter after & is the keyboard shortcut, and the ones in
    // use, W, Z, B, P, V, D and K, are all different.
    const auto przycisk = [&](const char* nazwa, const char* podpis, int wiersz, int kolumna, int szerokosc = 1) {
        auto* p = Kontrolka<QPushButton>(this, nazwa, Tekst(podpis));
        przyciski->addWidget(p, wiersz, kolumna, 1, szerokosc);
        return p;
    };
    cmdPobranieVAT = przycisk("cmdPobranieVAT", "Pobierz dane z kasiązki       Vat Sprzedaży    i Zakupu", 0, 0, 2);
    cmdWylicz = przycisk("cmdWylicz", "&Wylicz ", 1, 0);
    cmdZapiszVAT7 = przycisk("cmdZapiszVAT7", "&Zapisz", 1, 1);
    CmdZeZbioru = przycisk("CmdZeZbioru", "Ze z&bioru", 2, 0);
    cmdPobierz = przycisk("cmdPobierz", "&Pobierz z poprzed.", 2, 1);
    cmdVAT_JPK = przycisk("cmdVAT_JPK", "Wykonaj  JPK_&V7M.xml", 3, 0);
    CmdDrukujVAT7 = przycisk("CmdDrukujVAT7", "&Drukuj", 3, 1);
    CmdKoniecVAT7 = przycisk("CmdKoniecVAT7", "&Koniec", 4, 0, 2);
    boczna->addLayout(przyciski);
    Label50 = Kontrolka<QLabel>(this, "Label50");
    QFont pogrubiona = Label50->font();
    pogrubiona.setBold(true);
    Label50->setFont(pogrubiona);
    boczna->addWidget(Label50);
    boczna->addStretch();
    glowny->addLayout(boczna);

    // Joins the core's list of box numbers to the controls made from the tables. Each name in the
    // list must belong to a box built above, and a debug build stops here at a mismatch. zbierz
    // and pokaz walk only pola_, so a box added to a table but not to the list would be neither
    // read nor filled.
    for (const PoleOknaVAT7& p : PolaOknaVAT7()) {
        QLineEdit* e = findChild<QLineEdit*>(QString::fromUtf8(p.kontrolka));
        Q_ASSERT(e);
        e->setAccessibleName(QStringLiteral("P_%1").arg(p.nr));
        pola_[p.nr] = e;
    }

    connect(cmdPobranieVAT, &QPushButton::clicked, this, &frmVAT7::cmdPobranieVAT_Click);
    connect(cmdWylicz, &QPushButton::clicked, this, &frmVAT7::cmdWylicz_Click);
    connect(cmdZapiszVAT7, &QPushButton::clicked, this, &frmVAT7::cmdZapiszVAT7_Click);
    connect(CmdZeZbioru, &QPushButton::clicked, this, &frmVAT7::CmdZeZbioru_Click);
    connect(cmdPobierz, &QPushButton::clicked, this, &frmVAT7::cmdPobierz_Click);
    connect(cmdVAT_JPK, &QPushButton::clicked, this, &frmVAT7::cmdVAT_JPK_Click);
    connect(CmdDrukujVAT7, &QPushButton::clicked, this, &frmVAT7::CmdDrukujVAT7_Click);
    connect(CmdKoniecVAT7, &QPushButton::clicked, this, &frmVAT7::CmdKoniecVAT7_Click);
    // Listens to toggled, which fires also when pokaz selects the button in code, while clicked
    // would report the user alone. The signal comes for switching off too, hence the test.
    connect(Option6, &QRadioButton::toggled, this, [this](bool wybrana) {
        if (wybrana) Option6_Click();
    });
}

void frmVAT7::Form_Load() {
    // Runs ahead of NowaDeklaracjaVAT7, which works from the same stan_.
    WyliczUlamkiVat(stan_);
    setWindowTitle(QStringLiteral(" VAT7 ") + stan_.wlasna.NazwaFirmy + u' ' + stan_.wlasna.NipFirmy);
    const auto& stawki = stan_.parametry.StawkiVat;
    LabelA->setText(stawki[VatA]);
    LabelB->setText(stawki[VatB]);
    LabelC->setText(stawki[VatC]);
    LabelD->setText(stawki[VatD]);
    LabelG->setText(stawki[VatG]);
    // Has to come before pokaz. If the new declaration selects Option6, pokaz shows this box
    // through the toggled signal, and hiding it afterwards would undo that.
    txtORDZU->setVisible(false);
    pokaz(NowaDeklaracjaVAT7(stan_));
}

// Reads the controls without changing the window or d_. Amounts and dates are passed on as typed,
// with no parsing or checking here.
DeklaracjaVAT7 frmVAT7::zbierz() const {
    // Starts from the kept declaration, so that whatever has no input control, such as the label
    // texts, survives the round trip through a core operation.
    DeklaracjaVAT7 d = *d_;
    for (const auto& [nr, e] : pola_) d.pole(nr) = e->text();
    // Pairs each flag of the declaration with its check box through a pointer to member. A new
    // mark needs a line here and one in the matching table of pokaz.
    const std::pair<bool DeklaracjaVAT7::*, QCheckBox*> znaczniki[] = {
        {&DeklaracjaVAT7::Check1, Check1},   {&DeklaracjaVAT7::Check2, Check2},   {&DeklaracjaVAT7::Check3, Check3},
        {&DeklaracjaVAT7::Check4, Check4},   {&DeklaracjaVAT7::Check5, Check5},   {&DeklaracjaVAT7::Check6, Check6},
        {&DeklaracjaVAT7::Check7, Check7},   {&DeklaracjaVAT7::Check8, Check8},   {&DeklaracjaVAT7::Check9, Check9},
        {&DeklaracjaVAT7::Check10, Check10}, {&DeklaracjaVAT7::Check11, Check11}, {&DeklaracjaVAT7::Check12, Check12}};
    for (const auto& [pole, c] : znaczniki) d.*pole = c->isChecked();
    // One flag stands for a whole pair: true is the first button, false the second. Option4,
    // Option6 and Option8 are therefore not read.
    d.Option3 = Option3->isChecked();
    d.Option5 = Option5->isChecked();
    d.Option7 = Option7->isChecked();
    d.txtORDZU = txtORDZU->text();
    d.txtDataVAT7 = txtDataVAT7->text();
    d.txtMM = txtMM->text();
    d.txtRRRR = txtRRRR->text();
    d.txtWskaznikProporcji = txtWskaznikProporcji->text();
    d.txtKodUST = txtKodUST->text();
    return d;
}

// Takes the declaration as the new base for zbierz, then fills the controls. In each radio pair it
// checks the one button the flag asks for, and the other goes off by itself, so a pair is never
// left without a choice.
void frmVAT7::pokaz(const DeklaracjaVAT7& d) {
    *d_ = d;
    for (const auto& [nr, e] : pola_) e->setText(d.pole(nr));
    const std::pair<bool, QCheckBox*> znaczniki[] = {
        {d.Check1, Check1}, {d.Check2, Check2}, {d.Check3, Check3},   {d.Check4, Check4},
        {d.Check5, Check5}, {d.Check6, Check6}, {d.Check7, Check7},   {d.Check8, Check8},
        {d.Check9, Check9}, {d.Check10, Check10}, {d.Check11, Check11}, {d.Check12, Check12}};
    for (const auto& [zaznaczony, c] : znaczniki) c->setChecked(zaznaczony);
    (d.Option3 ? Option3 : Option4)->setChecked(true);
    (d.Option7 ? Option7 : Option8)->setChecked(true);
    // Selecting "2.Korekta" shows the justification, which stays shown once it was.
    (d.Option5 ? Option5 : Option6)->setChecked(true);
    txtORDZU->setText(d.txtORDZU);
    txtDataVAT7->setText(d.txtDataVAT7);
    txtMM->setText(d.txtMM);
    txtRRRR->setText(d.txtRRRR);
    txtWskaznikProporcji->setText(d.txtWskaznikProporcji);
    txtKodUST->setText(d.txtKodUST);
    Label50->setText(d.Label50);
    lbKwotaZmniejszenia->setText(d.lbKwotaZmniejszenia);
    // The amount and its caption Label56 are shown or hidden together by the same flag.
    lbKwotaZmniejszenia->setVisible(d.zmniejszenieWidoczne);
    Label56->setVisible(d.zmniejszenieWidoczne);
    // The first pair is spelled out to give the list its element type, which the braced ones then
    // follow. The texts are held by pointer, which is good while `d` lives.
    for (const auto& [l, t] : {std::pair{Label59, &d.Label59}, {Label66, &d.Label66}, {Label67, &d.Label67},
                               {Label70, &d.Label70}, {Label71, &d.Label71}})
        l->setText(*t);
}

void frmVAT7::Option6_Click() { txtORDZU->setVisible(true); }

// Nothing is asked or saved here, so entries not yet saved go with the window.
void frmVAT7::CmdKoniecVAT7_Click() { close(); }

// The fractions are worked out before the core call because it is given the same stan_. The
// current boxes go in with the call, and the declaration that comes back replaces them all.
void frmVAT7::cmdPobranieVAT_Click() {
    WyliczUlamkiVat(stan_);
    pokaz(PobierzDaneZKsiazki(zbierz(), stan_, uslugi_.dialogs).deklaracja);
}

// Takes the same steps as cmdPobranieVAT_Click, with the calculation as the core operation.
void frmVAT7::cmdWylicz_Click() {
    WyliczUlamkiVat(stan_);
    pokaz(WyliczVAT7(zbierz(), stan_, uslugi_.dialogs).deklaracja);
}

// Only the declaration is taken from the result, and it is shown however the save ended.
void frmVAT7::cmdZapiszVAT7_Click() { pokaz(ZapiszVAT7(zbierz(), stan_, uslugi_.dialogs).deklaracja); }

// What the window holds is passed in, and the returned declaration then fills every control, so
// edits survive only as far as the core call gives them back.
void frmVAT7::CmdZeZbioru_Click() { pokaz(WczytajVAT7(zbierz(), stan_, uslugi_.dialogs).deklaracja); }

void frmVAT7::cmdPobierz_Click() { pokaz(PobierzZPoprzedniegoVAT7(zbierz(), stan_, uslugi_.dialogs).deklaracja); }

// The JPK_V7M file of the declaration as the window holds it, with the month's registers from its saved book.
void frmVAT7::cmdVAT_JPK_Click() {
    DeklaracjaVAT7 d = zbierz();
    const WynikJpkV7M w = WykonajJpkV7M(stan_, d, uslugi_.dialogs, uslugi_.clock);
    // Without labels there is nothing new to show, and the window stays as it was.
    if (!w.etykiety) return;
    d.Label59 = w.etykiety->Label59;
    d.Label66 = w.etykiety->Label66;
    d.Label67 = w.etykiety->Label67;
    d.Label70 = w.etykiety->Label70;
    d.Label71 = w.etykiety->Label71;
    // Goes through pokaz and not straight to the labels, so that the five texts also reach d_.
    // Otherwise the next operation would bring the old ones back.
    pokaz(d);
}
void frmVAT7::CmdDrukujVAT7_Click() {
    const WynikVAT7 w = DrukujVAT7(zbierz(), stan_, uslugi_);
    // Only the status line is taken from the printout's result, so printing changes no box.
    Label50->setText(w.deklaracja.Label50);
    // Kept in d_ as well, because the next zbierz starts from there and a later pokaz would
    // otherwise restore the earlier text.
    d_->Label50 = w.deklaracja.Label50;
}
