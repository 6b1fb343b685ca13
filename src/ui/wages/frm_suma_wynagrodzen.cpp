/*
 * Fills a grid once, in the constructor, with the rows that SumaWynagrodzen returns for the given
 * year, then sizes the grid to fit them. Each row arrives as ready texts with one colour, so the
 * code here only turns them into bold, coloured items owned by the model. This class never reads
 * the cells back.
 */
#include "ui/wages/frm_suma_wynagrodzen.h"

#include "core/common/app_state.h"
#include "core/wages/suma_wynagrodzen.h"
#include "ui/common/kontrolki.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

frmSumaWynagrodzen::frmSumaWynagrodzen(AppState& stan, Uslugi& uslugi, const QString& rok, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), model_(new QStandardItemModel(0, 8, this)) {
    setObjectName(QStringLiteral("frmSumaWynagrodzen"));
    // Closing deletes the object, so it has to be made with new and not used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Suma wynagrodzeń"));
    auto* glowny = new QVBoxLayout(this);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Suma wynagrodzeń"));
    MSFlexGrid1->horizontalHeader()->hide();  // every row, the headings too, is added by the window
    glowny->addWidget(MSFlexGrid1, 1);
    auto* dol = new QHBoxLayout;
    glowny->addLayout(dol);
    auto* cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    dol->addStretch();
    dol->addWidget(cmdKoniec);
    PolaczPrzyciski(this, {{cmdKoniec, &frmSumaWynagrodzen::cmdKoniec_Click}});
    Form_Load(rok);
}

void frmSumaWynagrodzen::Form_Load(const QString& rok) {
    const auto wiersze = SumaWynagrodzen(stan_, rok, uslugi_.dialogs);
    for (const WierszSumyWynagrodzen& w : wiersze) {
        QList<QStandardItem*> rzad;
        // The lowest byte is red, the next green, the third blue: 255 gives (255, 0, 0), pure red,
        // and 16711680 gives (0, 0, 255), pure blue.
        const int k = w.kolor;
        const QColor kolor(k & 0xFF, (k >> 8) & 0xFF, (k >> 16) & 0xFF);  // the system's colours are BGR
        for (const QString& t : w.komorki) {
            auto* c = new QStandardItem(t);
            QFont f = c->font();
            f.setBold(true);
            c->setFont(f);
            c->setForeground(kolor);
            rzad << c;
        }
        model_->appendRow(rzad);
    }
    SzerokosciKolumn(MSFlexGrid1, [](int k) { return k == 0 ? 550 : k == 1 ? 2500 : 1500; });
    // Reads the widths just set, so it must follow SzerokosciKolumn. Both frame edges, the scroll
    // bar and the 8 columns add up to a grid that needs no sideways scrolling.
    int szerokosc = 2 * MSFlexGrid1->frameWidth() + MSFlexGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int k = 0; k < 8; ++k) szerokosc += MSFlexGrid1->columnWidth(k);
    MSFlexGrid1->setMinimumWidth(szerokosc);
    MSFlexGrid1->setMinimumHeight(WysokoscNaWiersze(MSFlexGrid1, 20));
}

void frmSumaWynagrodzen::cmdKoniec_Click() { close(); }
