#include "support/ui/okna_testowe.h"
#include "ui/common/kontrolki.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const QStringList kFormy = {QStringLiteral("Gotowka"), QStringLiteral("Przelew 3 dni"), QStringLiteral("Przelew 14 dni"),
                            QStringLiteral("Przelew")};

}  // namespace

// A combo box of the factory keeps the text a person types, a text that begins an entry of its list included,
// however and whenever the box was made editable; picking an entry still fills the box.
TEST(Kontrolka, EdytowalnaListaNieDopelniaWpisanegoTekstu) {
    using Zmiana = void (*)(QComboBox*);
    const struct {
        const char* opis;
        Zmiana przedPokazaniem;  // done to the box before its window is shown
        Zmiana poPokazaniu;      // and after
    } przypadki[] = {
        {"editable before its window is shown", [](QComboBox* c) { c->setEditable(true); }, [](QComboBox*) {}},
        {"editable once its window is shown", [](QComboBox*) {}, [](QComboBox* c) { c->setEditable(true); }},
        {"editable again after a spell as a plain list",
         [](QComboBox* c) { c->setEditable(true); },
         [](QComboBox* c) {
             c->setEditable(false);
             c->setEditable(true);
         }},
        {"its line edit replaced while shown", [](QComboBox* c) { c->setEditable(true); },
         [](QComboBox* c) { c->setLineEdit(new QLineEdit(c)); }},
    };
    for (const auto& p : przypadki) {
        QWidget okno;
        auto* u = new QVBoxLayout(&okno);
        auto* lista = Kontrolka<QComboBox>(&okno, "CmbSposobPlatnosci");
        lista->addItems(kFormy);
        u->addWidget(lista);
        u->addWidget(new QLineEdit(&okno));
        p.przedPokazaniem(lista);
        okno.show();
        p.poPokazaniu(lista);
        for (const QString& wpisany : {QStringLiteral("Przelew"), QStringLiteral("Przelew 1"), QStringLiteral("Got")}) {
            WpiszWPole(lista, wpisany);
            EXPECT_EQ(lista->currentText().toStdString(), wpisany.toStdString()) << p.opis;
            Nacisnij(Qt::Key_Tab);
            EXPECT_EQ(lista->currentText().toStdString(), wpisany.toStdString()) << p.opis;
        }
        EXPECT_EQ(lista->completer(), nullptr) << p.opis;
        WybierzZListy(lista, QStringLiteral("Przelew 14 dni"));
        EXPECT_EQ(lista->currentText().toStdString(), "Przelew 14 dni") << p.opis;
    }
}
