/*
 * Builds the shared controls of a correction window and moves the correction's header texts
 * between them and the caller. The zbuduj methods create the widgets, store their pointers in
 * PolaKorekty and place them in layouts the window supplies. pokazPola and zbierzPola then go
 * through those pointers, so the header and buyer have to be built before a correction is shown or
 * collected. Data flows both ways just for the three line edits; the labels are written but not
 * read back.
 */
#include "ui/sales/kontrolki_korekty.h"

#include "ui/common/kontrolki.h"
#include "ui/sales/siatka_korekty.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace OknoKorekty {

QLabel* Pole(QWidget* r, const char* nazwa) {
    auto* l = Kontrolka<QLabel>(r, nazwa);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // The width is measured in the label's own font, so it follows the font size; it is a minimum,
    // and the layout may still widen the label.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(16, u'0')));
    return l;
}

// Each pair holds the address of a pointer, so the new label is written straight into the caller's
// member.
void Pola(QWidget* rodzic, std::initializer_list<std::pair<QLabel**, const char*>> pola) {
    for (const auto& [pole, nazwa] : pola) *pole = Pole(rodzic, nazwa);
}

void PolaKorekty::zbudujNaglowek(QWidget* okno, QGridLayout* naglowek) {
    // The labels come first because the members are null until Pola fills them, and the lines
    // below pass them to Napis and to the grid.
    Pola(okno, {{&lbNrFaktury, "lbNrFaktury"}, {&lbDataSprzedazy, "lbDataSprzedazy"}, {&LbMagazyn, "LbMagazyn"},
             {&lbMiesiac, "lbMiesiac"}, {&lbRok, "lbRok"}, {&lbMagazynK, "lbMagazynK"}});
    txtNrKorekty = Kontrolka<QLineEdit>(okno, "txtNrKorekty");
    txtdataKorekty = Kontrolka<QLineEdit>(okno, "txtdataKorekty");
    txtUzasadnienie = Kontrolka<QLineEdit>(okno, "txtUzasadnienie");
    // Room for 27 capital W, a wide letter, so that an ordinary reason of that length fits too.
    txtUzasadnienie->setMinimumWidth(txtUzasadnienie->fontMetrics().horizontalAdvance(QString(27, u'W')));
    naglowek->addWidget(Napis(okno, QStringLiteral("Numer korygowanej faktury "), lbNrFaktury), 0, 0);
    naglowek->addWidget(lbNrFaktury, 0, 1);
    naglowek->addWidget(Napis(okno, QStringLiteral("Data korygowanej faktury "), lbDataSprzedazy), 0, 2);
    naglowek->addWidget(lbDataSprzedazy, 0, 3);
    naglowek->addWidget(LbMagazyn, 0, 4);
    naglowek->addWidget(lbMiesiac, 0, 5);
    naglowek->addWidget(lbRok, 0, 6);
    naglowek->addWidget(Napis(okno, QStringLiteral("Numer korekty"), txtNrKorekty), 1, 0);
    naglowek->addWidget(txtNrKorekty, 1, 1);
    naglowek->addWidget(Napis(okno, QStringLiteral("Data korekty"), txtdataKorekty), 1, 2);
    naglowek->addWidget(txtdataKorekty, 1, 3);
    naglowek->addWidget(lbMagazynK, 1, 4);
    naglowek->addWidget(Napis(okno, QStringLiteral("Uzasadnienie korekty"), txtUzasadnienie), 2, 0);
    // Spans columns 1 to 3, so the reason reaches under the number, the date's caption and the
    // date.
    naglowek->addWidget(txtUzasadnienie, 2, 1, 1, 3);
}

void PolaKorekty::zbudujNabywce(QWidget* okno, QGridLayout* nabywca) {
    Pola(okno, {{&lbNazwaFirmy, "lbNazwaFirmy"}, {&lbImie, "lbImie"}, {&lbNip, "lbNip"}, {&lbSkrot, "lbSkrot"},
             {&lbKod, "lbKod"}, {&lbPoczta, "lbPoczta"}, {&lbMiejscowosc, "lbMiejscowosc"}, {&lbUlica, "lbUlica"},
             {&lbNumerDomu, "lbNumerDomu"}, {&lbNrLokalu, "lbNrLokalu"}, {&lbSposobPlatnosci, "lbSposobPlatnosci"},
             {&lbNrSamochodu, "lbNrSamochodu"}});
    nabywca->addWidget(Napis(okno, QStringLiteral("Nazwa Firmy"), lbNazwaFirmy), 0, 0);
    nabywca->addWidget(lbNazwaFirmy, 0, 1, 1, 3);
    nabywca->addWidget(lbImie, 0, 4, 1, 2);
    nabywca->addWidget(Napis(okno, QStringLiteral("NIP"), lbNip), 0, 6);
    nabywca->addWidget(lbNip, 0, 7);
    nabywca->addWidget(lbSkrot, 0, 8);
    nabywca->addWidget(Napis(okno, QStringLiteral("Adres"), lbKod), 1, 0);
    // The array order is the order on screen: lbKod at index 0 goes to column 1, and lbNrLokalu at
    // index 5 to column 6, since column 0 holds the caption.
    QLabel* const adres[] = {lbKod, lbPoczta, lbMiejscowosc, lbUlica, lbNumerDomu, lbNrLokalu};
    for (int i = 0; i < 6; ++i) nabywca->addWidget(adres[i], 1, i + 1);
    nabywca->addWidget(Napis(okno, QStringLiteral("Sposób płatności"), lbSposobPlatnosci), 2, 0);
    nabywca->addWidget(lbSposobPlatnosci, 2, 1, 1, 2);
    nabywca->addWidget(lbNrSamochodu, 2, 3);
}

void PolaKorekty::zbudujSiatki(QWidget* okno, QVBoxLayout* uklad, ModelKorekty* jest, ModelKorekty* winno,
                               std::function<void(int, int)> klikJest, std::function<void(int, int)> klikWinno) {
    uklad->addWidget(Napis(okno, QStringLiteral("Jest")));
    MSFlexGrid7 = SiatkaKorekty(okno, "MSFlexGrid7", jest, false, std::move(klikJest));
    MSFlexGrid7->setAccessibleName(QStringLiteral("Jest"));
    // Both grids get stretch 1 and the captions none, so the spare height is split evenly between
    // the grids.
    uklad->addWidget(MSFlexGrid7, 1);
    uklad->addWidget(Napis(okno, QStringLiteral("Winno być")));
    MSFlexGrid8 = SiatkaKorekty(okno, "MSFlexGrid8", winno, true, std::move(klikWinno));
    MSFlexGrid8->setAccessibleName(QStringLiteral("Winno być"));
    uklad->addWidget(MSFlexGrid8, 1);
}

void PolaKorekty::zbudujPrzyciski(QWidget* okno, QVBoxLayout* uklad, const QString& zapisz, const QString& drukuj) {
    // Made without a parent; addLayout below hands it over to `uklad`.
    auto* przyciski = new QHBoxLayout;
    cmdZapiszKorekte = Kontrolka<QPushButton>(okno, "cmdZapiszKorekte", zapisz);
    cmdDrukujKorekte = Kontrolka<QPushButton>(okno, "cmdDrukujKorekte", drukuj);
    cmdKoniec = Kontrolka<QPushButton>(okno, "cmdKoniec", QStringLiteral("&Koniec"));
    for (QPushButton* b : {cmdZapiszKorekte, cmdDrukujKorekte, cmdKoniec}) przyciski->addWidget(b);
    // The stretch takes the spare width, which keeps the buttons together at the leading edge.
    przyciski->addStretch(1);
    uklad->addLayout(przyciski);
}

// Called by pokazPola before it fills the labels; the three line edits must already exist, as
// their pointers are not tested.
void PolaKorekty::pokazNaglowek(const QString& nr, const QString& data, const QString& uzasadnienie) const {
    txtNrKorekty->setText(nr);
    txtdataKorekty->setText(data);
    txtUzasadnienie->setText(uzasadnienie);
}

// Copies the texts as typed, with no trimming or date check, so the caller has to validate them.
void PolaKorekty::zbierzNaglowek(QString& nr, QString& data, QString& uzasadnienie) const {
    nr = txtNrKorekty->text();
    data = txtdataKorekty->text();
    uzasadnienie = txtUzasadnienie->text();
}

}  // namespace OknoKorekty
