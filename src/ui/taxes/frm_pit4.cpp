/*
 * Lays out a form for the monthly PIT-4 and carries its contents between the boxes and a plain
 * OknoPIT4 record. zbuduj creates the boxes, mostly from two tables, and keeps pointers to them;
 * zbierz copies the boxes into a record and pokaz writes a record back. The buttons, apart from
 * the closing one, send the gathered record through a core function and show the resulting record,
 * so the window holds no figures besides the text on screen. The one part without a control is
 * naglowek_, which travels along with the record.
 */
#include "ui/taxes/frm_pit4.h"

#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/taxes/wydruk_pit4.h"
#include "ui/common/klawisze_kontrolki.h"
#include "ui/common/kontrolki.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One line of the income table: its caption and the control names of its three boxes. The strings
// are UTF-8, hence ZUtf8 around the caption.
struct WierszZrodel {
    const char* podpis;
    const char* ilosc;
    const char* suma;
    const char* zaliczka;
};
// The order is binding: entry i goes to grid row i + 1 and to element i of the arrays in OknoPIT4.
// Swapping two entries would put captions beside another source's figures, and the loops over the
// rows count to a fixed 8.
const WierszZrodel kWiersze[] = {
    {"1.Wynagrodzenia", "TxtIlosc1", "txtSumaWyplat1", "txtZaliczka1"},
    {"2.Dniówki obrachunko.", "txtIlosc2", "txtSumawyplat2", "txtZaliczka2"},
    {"3.Emerytury i renty kr.", "txtIlosc3", "txtSumawyplat3", "txtZaliczka3"},
    {"4.Emerytury i renty za.", "txtIlosc4", "txtSumawyplat4", "txtZaliczka4"},
    {"5.Zasiłki  z ubezp.społ.", "txtIlosc5", "txtSumawyplat5", "txtZaliczka5"},
    {"6,Należnosci dla skaz.", "txtIlosc6", "txtSumawyplat6", "txtZaliczka6"},
    {"7.Świadczenia z FP", "txtIlosc7", "txtSumaWyplat7", "txtZaliczka7"},
    {"8.Inne przychody", "txtIlosc8", "txtSumawyplat8", "txtZaliczka8"},
};

struct PoleC {
    const char* nazwa;
    const char* podpis;
};
// Entry i is the box behind pola_[i] and so behind pole[i] of OknoPIT4; moving an entry gives its
// value another caption. The loops count to a fixed 10, which has to change together with this
// table.
const PoleC kPolaC[] = {
    {"TxtKwotaZaliczek", "Kwota zaliczek z art32,      44. "},
    {"txtKwotadoPobrania", "Kwota do pobrania z32     45."},
    {"txtKwotaDodatkowo", "Kwota dodatkowo pobr.   46."},
    {"txtZaliczenieNadplaty", "Zaliczenie nadpłaty           47.                   47."},
    {"txtZwrotGotowki", "Zwrot nadpłaty w gotówce 48."},
    {"txtKwotaNaPfron", "Kwota pobrana na PFRON 49."},
    {"txtKwotaZaliczeK13", "Kwota zaliczek z art.13          50."},
    {"txtKwotaPobranegoPod", "Kwota pobranego  pod.       51."},
    {"txtKwotaPotracenia", "Kwota potracenia zart.28     52."},
    {"txtKwotaDoWplaty", "Kwota do wpłaty do US       53."},
};

}  // namespace

// The state and the services are kept as references, so both must outlive the window.
frmPit4::frmPit4(AppState& stan, Uslugi& uslugi, QWidget* rodzic) : QWidget(rodzic), stan_(stan), uslugi_(uslugi) {
    setObjectName(QStringLiteral("frmPit4"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls come first: Form_Load ends in pokaz, which writes through the pointers that
    // zbuduj sets.
    zbuduj();
    Form_Load();
}

void frmPit4::zbuduj() {
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    glowny->addLayout(gora);

    auto* zrodla = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral(" Żródła przychodów"));
    auto* g = new QGridLayout(zrodla);
    g->addWidget(Napis(zrodla, QStringLiteral("Li.Pod")), 0, 1);
    g->addWidget(Napis(zrodla, QStringLiteral("Podst.Podatku")), 0, 2);
    g->addWidget(Napis(zrodla, QStringLiteral("Zaliczka")), 0, 3);
    // Makes a box at least szer digits wide plus 12 pixels of margin. This is a width and no limit
    // on the text, and the caller still has to put the box into a layout.
    const auto pole = [&](QWidget* r, const char* nazwa, int szer) {
        auto* e = Kontrolka<QLineEdit>(r, nazwa);
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(szer, u'0')) + 12);
        return e;
    };
    for (std::size_t i = 0; i < 8; ++i) {
        const WierszZrodel& w = kWiersze[i];
        ilosc_[i] = pole(zrodla, w.ilosc, 5);
        suma_[i] = pole(zrodla, w.suma, 11);
        zaliczka_[i] = pole(zrodla, w.zaliczka, 11);
        // Row 0 holds the column headings, so source 1 (i = 0) lands in row 1 and source 8 (i = 7)
        // in row 8, which leaves row 9 for the totals.
        const int r = static_cast<int>(i) + 1;
        g->addWidget(Napis(zrodla, ZUtf8(w.podpis), ilosc_[i]), r, 0);
        g->addWidget(ilosc_[i], r, 1);
        g->addWidget(suma_[i], r, 2);
        g->addWidget(zaliczka_[i], r, 3);
    }
    TxtRazemIloscPod = pole(zrodla, "TxtRazemIloscPod", 5);
    txtRazemSumaWyplat = pole(zrodla, "txtRazemSumaWyplat", 11);
    txtRazemZaliczka = pole(zrodla, "txtRazemZaliczka", 11);
    g->addWidget(Napis(zrodla, QStringLiteral("Razem od 1 do 8"), TxtRazemIloscPod), 9, 0);
    g->addWidget(TxtRazemIloscPod, 9, 1);
    g->addWidget(txtRazemSumaWyplat, 9, 2);
    g->addWidget(txtRazemZaliczka, 9, 3);
    gora->addWidget(zrodla);

    auto* c = Kontrolka<QGroupBox>(this, "Frame2", QStringLiteral("C.Obliczenie podatku"));
    auto* gc = new QGridLayout(c);
    for (std::size_t i = 0; i < 10; ++i) {
        pola_[i] = pole(c, kPolaC[i].nazwa, 11);
        Para(gc, static_cast<int>(i), 0, ZUtf8(kPolaC[i].podpis), pola_[i]);
    }
    gora->addWidget(c);

    auto* srodek = new QGridLayout;
    glowny->addLayout(srodek);
    txtWyjasnienia = Kontrolka<QLineEdit>(this, "txtWyjasnienia");
    Para(srodek, 0, 0, QStringLiteral("Wyjaśnienie różnicy dotyczącej wpłaty D."), txtWyjasnienia, 5);
    srodek->addWidget(Napis(this, QStringLiteral("Okres do Pit -4")), 1, 0);
    txtMM = pole(this, "txtMM", 3);
    txtRRRR = pole(this, "txtRRRR", 5);
    // A maximum equal to the minimum fixes the width, so the two period boxes do not grow with the
    // window.
    txtMM->setMaximumWidth(txtMM->minimumWidth());
    txtRRRR->setMaximumWidth(txtRRRR->minimumWidth());
    auto* okres = new QHBoxLayout;
    okres->addWidget(Napis(this, QStringLiteral("MM"), txtMM));
    okres->addWidget(txtMM);
    okres->addWidget(Napis(this, QStringLiteral("RRRR"), txtRRRR));
    okres->addWidget(txtRRRR);
    okres->addStretch();
    srodek->addLayout(okres, 1, 1);
    lbDoPlac = Kontrolka<QLabel>(this, "lbDoPlac");
    srodek->addWidget(Napis(this, QStringLiteral("Ścieżka do Płac")), 2, 0);
    // Spans columns 1 to 5, since a folder path needs more room than the single cells of the row
    // above.
    srodek->addWidget(lbDoPlac, 2, 1, 1, 5);
    Label30 = Kontrolka<QLabel>(this, "Label30", QString());
    srodek->addWidget(Label30, 1, 2);

    auto* przyciski = new QHBoxLayout;
    glowny->addLayout(przyciski);
    auto* CmdPobierzPIT4 = Kontrolka<QPushButton>(this, "CmdPobierzPIT4", QStringLiteral("&Pobierz z kartotek"));
    auto* cmdWylicz = Kontrolka<QPushButton>(this, "cmdWylicz", QStringLiteral("&Wylicz "));
    auto* cmdZapiszPit4 = Kontrolka<QPushButton>(this, "cmdZapiszPit4", QStringLiteral("&Zapisz"));
    auto* CmdZeZbioru = Kontrolka<QPushButton>(this, "CmdZeZbioru", QStringLiteral("Ze z&bioru"));
    auto* CmdDrukujPIT4 = Kontrolka<QPushButton>(this, "CmdDrukujPIT4", QStringLiteral("&Drukuj"));
    auto* cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {CmdPobierzPIT4, cmdWylicz, cmdZapiszPit4, CmdZeZbioru, CmdDrukujPIT4, cmdKoniec})
        przyciski->addWidget(b);
    PolaczPrzyciski(this, {{CmdPobierzPIT4, &frmPit4::CmdPobierzPIT4_Click},
                           {cmdWylicz, &frmPit4::cmdWylicz_Click},
                           {cmdZapiszPit4, &frmPit4::cmdZapiszPit4_Click},
                           {CmdZeZbioru, &frmPit4::CmdZeZbioru_Click},
                           {CmdDrukujPIT4, &frmPit4::CmdDrukujPIT4_Click},
                           {cmdKoniec, &frmPit4::cmdKoniec_Click}});
    // Enter in the month box moves on to the year. True marks a key as dealt with here, false
    // leaves it to the month box.
    NaKlawisz(txtMM, [this](QKeyEvent* k) {
        if (KlawiszEnter(k)) {
            txtRRRR->setFocus();
            return true;
        }
        // A key typed into a full month box goes on into the year box.
        if (!k->text().isEmpty() && k->text()[0].isPrint() && txtMM->text().size() >= 2) {
            txtRRRR->setFocus();
            // Moving the focus does not redirect a key already on its way, so the event is handed
            // over by hand. With 05 in the month box, typing 2 puts the 2 into the year box;
            // without this call the digit would be lost.
            txtRRRR->event(k);
            return true;
        }
        // Reached by the first two characters of the month and by editing keys: an arrow carries
        // no text and Backspace no printable text, so a full month can still be corrected.
        return false;
    });
    // Just the first sum box is watched, so the reformatting in eventFilter applies to source 1
    // and not to the other seven.
    suma_[0]->installEventFilter(this);
}

void frmPit4::Form_Load() { pokaz(OtworzPIT4(stan_)); }

// Takes the texts as they stand, with no conversion or check; reading numbers out of them is left
// to the core functions. It must cover the same fields as pokaz, because a field left out here
// reaches the next operation empty.
OknoPIT4 frmPit4::zbierz() const {
    OknoPIT4 o;
    // The title is part of the record too; without this line a round trip through a button could
    // blank it.
    o.Caption = windowTitle();
    o.txtMM = txtMM->text();
    o.txtRRRR = txtRRRR->text();
    for (std::size_t i = 0; i < 8; ++i) {
        o.txtIlosc[i] = ilosc_[i]->text();
        o.txtSumaWyplat[i] = suma_[i]->text();
        o.txtZaliczka[i] = zaliczka_[i]->text();
    }
    o.TxtRazemIloscPod = TxtRazemIloscPod->text();
    o.txtRazemSumaWyplat = txtRazemSumaWyplat->text();
    o.txtRazemZaliczka = txtRazemZaliczka->text();
    for (std::size_t i = 0; i < 10; ++i) o.pole[i] = pola_[i]->text();
    o.txtWyjasnienia = txtWyjasnienia->text();
    o.lbDoPlac = lbDoPlac->text();
    o.Label30 = Label30->text();
    // No box shows the header, so it is added from the member. Left out, the core functions would
    // get a default header, and the following pokaz could store that in naglowek_.
    o.naglowek = naglowek_;
    return o;
}

// Replaces the whole contents of the window, typed text included, so callers pass a record that
// began with zbierz or one meant to start afresh, as in Form_Load.
void frmPit4::pokaz(const OknoPIT4& o) {
    setWindowTitle(o.Caption);
    txtMM->setText(o.txtMM);
    txtRRRR->setText(o.txtRRRR);
    for (std::size_t i = 0; i < 8; ++i) {
        ilosc_[i]->setText(o.txtIlosc[i]);
        suma_[i]->setText(o.txtSumaWyplat[i]);
        zaliczka_[i]->setText(o.txtZaliczka[i]);
    }
    TxtRazemIloscPod->setText(o.TxtRazemIloscPod);
    txtRazemSumaWyplat->setText(o.txtRazemSumaWyplat);
    txtRazemZaliczka->setText(o.txtRazemZaliczka);
    for (std::size_t i = 0; i < 10; ++i) pola_[i]->setText(o.pole[i]);
    txtWyjasnienia->setText(o.txtWyjasnienia);
    lbDoPlac->setText(o.lbDoPlac);
    Label30->setText(o.Label30);
    naglowek_ = o.naglowek;
}

// Just the okno part of the result is used here; whatever the core function puts there becomes the
// new contents, and messages go through the dialogs passed in.
void frmPit4::CmdPobierzPIT4_Click() { pokaz(PobierzZKartotekPIT4(zbierz(), stan_, uslugi_.dialogs).okno); }
// Works on a local copy: PrzeliczPIT4 computes from it, PokazPrzeliczeniePIT4 writes the outcome
// into it, and one pokaz then puts it on screen. Neither call gets the state or the dialogs.
void frmPit4::cmdWylicz_Click() {
    OknoPIT4 o = zbierz();
    PokazPrzeliczeniePIT4(o, PrzeliczPIT4(o), PokazPIT4::Wylicz);
    pokaz(o);
}
void frmPit4::cmdZapiszPit4_Click() { pokaz(ZapiszPIT4(zbierz(), stan_, uslugi_.dialogs).okno); }
void frmPit4::CmdZeZbioru_Click() { pokaz(WczytajPIT4(zbierz(), stan_, uslugi_.dialogs).okno); }
// Printing is handed all the services, where the neighbouring handlers pass just the dialogs.
void frmPit4::CmdDrukujPIT4_Click() { pokaz(DrukujPIT4(zbierz(), stan_, uslugi_).okno); }
void frmPit4::cmdKoniec_Click() { close(); }
void frmPit4::txtSumaWyplat1_LostFocus() { suma_[0]->setText(FormatSumyWyplat(suma_[0]->text())); }

// Sees the event before the box does and passes it on through the base class. Returning true for
// FocusOut would keep the box from handling its own loss of focus. FocusOut also arrives when
// another window is activated, so the sum may be reformatted more than once during one edit.
bool frmPit4::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == suma_[0] && e->type() == QEvent::FocusOut) txtSumaWyplat1_LostFocus();
    return QWidget::eventFilter(obiekt, e);
}
