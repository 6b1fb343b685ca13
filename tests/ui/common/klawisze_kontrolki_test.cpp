#include "ui/common/klawisze_kontrolki.h"

#include "support/ui/okna_testowe.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Counts the keys that reach the widget it watches.
struct Licznik : QObject {
    int klawisze = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) ++klawisze;
        return false;
    }
};

struct Okno : QWidget {
    QComboBox* lista = new QComboBox(this);
    QLineEdit* pole = new QLineEdit(this);
    QTableWidget* siatka = new QTableWidget(3, 2, this);
    Okno() {
        lista->setEditable(true);
        lista->addItems({QStringLiteral("Gotowka"), QStringLiteral("Przelew 14 dni")});
        auto* u = new QVBoxLayout(this);
        for (QWidget* w : {static_cast<QWidget*>(lista), static_cast<QWidget*>(pole), static_cast<QWidget*>(siatka)})
            u->addWidget(w);
        resize(400, 300);
    }
};

}  // namespace

// The keys a person types into a control reach its handler, wherever it was attached; a filter on an
// editable combo box's line edit sees none of them, which is why a handler is never put there.
TEST(NaKlawisz, KlawiszTrafiaTamGdzieFokusPoKliknieciu) {
    using Wybor = QWidget* (*)(Okno&);
    const struct {
        const char* opis;
        Wybor kontrolka;  // what is clicked
        Wybor dolaczony;  // what the handler is attached to
    } przypadki[] = {
        {"a combo box, the handler on the combo", [](Okno& o) -> QWidget* { return o.lista; },
         [](Okno& o) -> QWidget* { return o.lista; }},
        {"a combo box, the handler given its line edit", [](Okno& o) -> QWidget* { return o.lista; },
         [](Okno& o) -> QWidget* { return o.lista->lineEdit(); }},
        {"a text box", [](Okno& o) -> QWidget* { return o.pole; }, [](Okno& o) -> QWidget* { return o.pole; }},
        {"a grid, the handler given its viewport", [](Okno& o) -> QWidget* { return o.siatka; },
         [](Okno& o) -> QWidget* { return o.siatka->viewport(); }},
    };
    for (const auto& p : przypadki) {
        Okno o;
        QString klawisze;
        NaKlawisz(p.dolaczony(o), [&](QKeyEvent* k) {
            klawisze += k->key() == Qt::Key_Return ? QStringLiteral("⏎") : k->text();
            return false;
        });
        KliknijWPole(p.kontrolka(o));
        EXPECT_EQ(QApplication::focusWidget(), OdbiorcaKlawiszy(p.dolaczony(o))) << p.opis;
        WpiszWFokus(QStringLiteral("ab"));
        Nacisnij(Qt::Key_Return);
        EXPECT_EQ(klawisze, QStringLiteral("ab⏎")) << p.opis;
    }
    Okno o;
    // The filter on the combo box's line edit: the typed text is there, its keys were never seen.
    Licznik licznik;
    o.lista->lineEdit()->installEventFilter(&licznik);
    KliknijWPole(o.lista);
    Nacisnij(Qt::Key_A, Qt::ControlModifier);
    WpiszWFokus(QStringLiteral("xyz"));
    EXPECT_EQ(o.lista->currentText(), QStringLiteral("xyz"));
    EXPECT_EQ(licznik.klawisze, 0);
}

// A handler that takes the key: the control never sees it.
TEST(NaKlawisz, PrzejetyKlawiszNieDochodziDoKontrolki) {
    Okno o;
    NaKlawisz(o.lista, [](QKeyEvent* k) { return k->text() == u"x"; });
    WpiszWPole(o.lista, QStringLiteral("axb"));
    EXPECT_EQ(o.lista->currentText(), QStringLiteral("ab"));
}
