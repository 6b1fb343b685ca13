/*
 * Builds the controls that the month windows share and drives the events of their entry forms. The
 * building functions create the widgets and hand them back through pointers, a map of labels or a
 * return value, so the window keeps access to them. An event of the form goes through zdarzenie,
 * which gathers the boxes, runs the handler on the plain struct and shows the result, so the
 * struct holds the truth while a handler runs. The remaining helpers write the struct's texts and
 * colours into boxes, open other windows by name and run long work behind a progress window.
 */
#include "ui/books/okno_miesiaca.h"

#include "core/common/app_state.h"
#include "ui/books/model_nazw_firm.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

QAction* WpisOkna(QObject* kontekst, QAction* a, const char* nazwa, const QString& okno, const OknaKsiag& okna) {
    a->setObjectName(QString::fromUtf8(nazwa));
    // Availability is asked once, while the menu is built; a window registered later does not
    // enable the entry.
    const bool jest = !okno.isEmpty() && okna.dostepne && okna.dostepne(okno);
    a->setEnabled(jest);
    // The lambda copies the window's name but refers to okna, which is read at each click;
    // kontekst as the receiver ends the connection when it is destroyed.
    if (jest) QObject::connect(a, &QAction::triggered, kontekst, [&okna, okno] { okna.otworz(okno); });
    return a;
}

void ZbudujMenuMiesiaca(QObject* kontekst, QMenuBar* pasek, const OknaKsiag& okna, std::initializer_list<MenuMiesiaca> menu) {
    for (const MenuMiesiaca& m : menu) {
        QMenu* podmenu = m.tytul.isEmpty() ? nullptr : pasek->addMenu(m.tytul);
        if (podmenu && m.nazwa) podmenu->setObjectName(QString::fromUtf8(m.nazwa));
        for (const WpisMenuMiesiaca& w : m.wpisy) {
            QAction* a = podmenu ? podmenu->addAction(w.tekst) : pasek->addAction(w.tekst);
            // An entry without a handler is left to WpisOkna, which may disable it; one with a
            // handler stays enabled, and connect keeps its own copy of the handler, so the menu
            // list may be temporary.
            if (!w.obsluga) {
                WpisOkna(kontekst, a, w.nazwa, w.okno, okna);
                continue;
            }
            a->setObjectName(QString::fromUtf8(w.nazwa));
            QObject::connect(a, &QAction::triggered, kontekst, w.obsluga);
        }
    }
}

void ZbudujWierszOkresu(QWidget* okno, QVBoxLayout* glowny, int szerokoscMagazynow, const KontrolkiOkresu& k) {
    auto* gora = new QHBoxLayout;
    // Each chained assignment fills the window's own member and a local at once, so every pointer
    // in k except lbiloscZwrotow must be set.
    QLineEdit* txtMM = *k.txtMM = Kontrolka<QLineEdit>(okno, "txtMM");
    QLineEdit* txtRRRR = *k.txtRRRR = Kontrolka<QLineEdit>(okno, "txtRRRR");
    txtMM->setMaximumWidth(40);
    txtRRRR->setMaximumWidth(60);
    QComboBox* magazyny = *k.CmbMagazyny = Kontrolka<QComboBox>(okno, "CmbMagazyny");
    // Has to come before setEditText, which has no effect on a box that is not editable; the text
    // then serves as a caption without being an item of the list.
    magazyny->setEditable(true);
    magazyny->setEditText(QStringLiteral("Magazyny "));
    magazyny->setMinimumWidth(szerokoscMagazynow);
    QLabel* sprzedaz = *k.lbIloscSprzedazy = Kontrolka<QLabel>(okno, "lbIloscSprzedazy");
    QLabel* zakupy = *k.lbIloscZakupow = Kontrolka<QLabel>(okno, "lbIloscZakupow");
    QLabel* zwroty = nullptr;
    if (k.lbiloscZwrotow) zwroty = *k.lbiloscZwrotow = Kontrolka<QLabel>(okno, "lbiloscZwrotow", QStringLiteral("0"));
    QLabel* noty = *k.LbIosclNot = Kontrolka<QLabel>(okno, "LbIosclNot");
    QLineEdit* proporcja = *k.txtWskaznikProporcji = Kontrolka<QLineEdit>(okno, "txtWskaznikProporcji");
    proporcja->setMaximumWidth(70);
    gora->addWidget(Napis(okno, QStringLiteral("Miesiąc"), txtMM));
    gora->addWidget(txtMM);
    gora->addWidget(Napis(okno, QStringLiteral("Rok"), txtRRRR));
    gora->addWidget(txtRRRR);
    gora->addWidget(magazyny);
    gora->addWidget(Napis(okno, QStringLiteral("Sprzedaż nr")));
    gora->addWidget(sprzedaz);
    gora->addWidget(Napis(okno, QStringLiteral("Zakupy nr")));
    gora->addWidget(zakupy);
    if (zwroty) {
        gora->addWidget(Napis(okno, QStringLiteral("Zwroty")));
        gora->addWidget(zwroty);
    }
    gora->addWidget(Napis(okno, QStringLiteral("Noty nr")));
    gora->addWidget(noty);
    gora->addWidget(Napis(okno, QStringLiteral("WskProp"), proporcja));
    gora->addWidget(proporcja);
    gora->addStretch();
    glowny->addLayout(gora);
}

SiatkaSystemu* ZbudujSiatkeMiesiaca(QWidget* okno, QVBoxLayout* glowny, int wysokosc, const QString& nazwaDostepna,
                                    std::function<void(int)> klik) {
    auto* s = Kontrolka<SiatkaSystemu>(okno, "MSFlexGrid12");
    s->setEditTriggers(QAbstractItemView::NoEditTriggers);
    s->setSelectionBehavior(QAbstractItemView::SelectRows);
    s->verticalHeader()->setDefaultSectionSize(s->fontMetrics().height() + 4);
    s->setMinimumHeight(wysokosc);
    s->setAccessibleName(nazwaDostepna);
    glowny->addWidget(s, 1);
    // Model rows count from 0 and the handlers from 1, so a click on the top row calls klik(1).
    QObject::connect(s, &QTableView::clicked, okno,
                     [klik = std::move(klik)](const QModelIndex& i) { klik(i.row() + 1); });
    return s;
}

QGridLayout* NowePodsumowanie() {
    auto* podsumowanie = new QGridLayout;
    podsumowanie->setVerticalSpacing(1);
    return podsumowanie;
}

void DodajSume(QWidget* okno, QGridLayout* podsumowanie, int i, const char* nazwa, const char* podpis,
               const char* nazwaPodpisu, int szerokosc, bool podpisNazywa, std::map<QString, QLabel*>& etykiety) {
    QLabel* l = Kontrolka<QLabel>(okno, nazwa);
    l->setMinimumWidth(szerokosc);
    // PokazPodsumowanie finds the label by this key with at(), which throws for a name that was
    // not added here.
    etykiety[QString::fromUtf8(nazwa)] = l;
    const QString tekst = QString::fromUtf8(podpis);
    QLabel* p = podpisNazywa ? Napis(okno, tekst, l) : Napis(okno, tekst);
    if (nazwaPodpisu) p->setObjectName(QString::fromUtf8(nazwaPodpisu));
    // The places fill downwards, four to a block of two columns: i = 5 gives row 1, the caption in
    // column 2 and the label in column 3.
    podsumowanie->addWidget(p, i % 4, (i / 4) * 2);
    podsumowanie->addWidget(l, i % 4, (i / 4) * 2 + 1);
}

void OtworzOkno(const OknaKsiag& okna, const QString& okno) {
    // An empty function or an unregistered name makes the call do nothing, without a message.
    if (okna.dostepne && okna.dostepne(okno) && okna.otworz) okna.otworz(okno);
}

void PodgladWpisow(AppState& stan, const OknaKsiag& okna, const QLineEdit* txtNIP, const QComboBox* cmbFirma) {
    // The party goes into the shared state before the window opens, because otworz is given only
    // the window's name; it stays there even when nothing opens.
    stan.klient.NipKlienta = txtNIP->text();
    stan.klient.NazwiskoKlienta = cmbFirma->currentText();
    OtworzOkno(okna, QStringLiteral("frmPodgladKsiegi"));
}

// An empty QVariant leaves that part of the look to the view. The flags combine: a pulled number
// is red and bold even when pogrubiona is false, and can be on green as well.
QVariant WygladKomorki(int rola, bool pobrana, bool pogrubiona, bool podswietlona) {
    switch (rola) {
    case Qt::ForegroundRole: return pobrana ? QVariant(QColor(255, 0, 0)) : QVariant();
    case Qt::FontRole:
        if (pogrubiona || pobrana) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::BackgroundRole: return podswietlona ? QVariant(QColor(192, 255, 192)) : QVariant();
    default: return {};
    }
}

void Pokoloruj(QLineEdit* e, KolorPola k) {
    switch (k) {
    // An empty style sheet removes the colour set earlier, so the box returns to its normal look.
    case KolorPola::Tlo: e->setStyleSheet({}); break;
    case KolorPola::Zolty: e->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0);")); break;
    case KolorPola::JasnoZolty: e->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 128);")); break;
    }
}

void UstawTekst(QComboBox* c, const QString& t) {
    if (c->currentText() != t) c->setEditText(t);
}

void UstawTekst(QLineEdit* e, const QString& t) {
    if (e->text() != t) e->setText(t);
}

int KodKlawisza(QEvent* e) {
    // The cast is unchecked, so e must be a key event. Typed characters come from the text, which
    // keeps their case: "a" gives 97, though its key code is 65. A key without text, such as an
    // arrow, gives its Qt key code.
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return 13;
    return k->text().isEmpty() ? k->key() : k->text().at(0).unicode();
}

void PokazKwoty(const std::map<PoleKwoty*, QLineEdit*>& kwoty) {
    for (const auto& [pole, e] : kwoty) {
        UstawTekst(e, pole->tekst);
        Pokoloruj(e, pole->kolor);
    }
}

void ZbierzKwoty(const std::map<PoleKwoty*, QLineEdit*>& kwoty) {
    // Only the text travels back; the colour goes one way, from the field to the box.
    for (const auto& [pole, e] : kwoty) pole->tekst = e->text();
}

void PokazListeFirm(ModelNazwFirm* firmy, QComboBox* cmbFirma, const ListaNazwFirm& lista) {
    if (firmy->lista().tenSam(lista)) return;
    // Resetting the model makes an editable combo box lose its text, so the text is saved first
    // and put back afterwards.
    const QString tekst = cmbFirma->currentText();
    firmy->ustaw(lista);
    cmbFirma->setEditText(tekst);
}

void OknoFormularzaMiesiaca::zdarzenie(const std::function<void()>& handler) {
    if (wPokazie_) return;
    // Gathering must come first: pokaz rewrites the boxes from the struct, so text not yet
    // gathered would be lost. The form is shown again even when the handler changed nothing.
    zbierz();
    handler();
    pokaz();
}

bool OknoFormularzaMiesiaca::eventFilter(QObject* o, QEvent* e) {
    if (!wPokazie_ && e->type() == QEvent::MouseButtonPress)
        if (PoleKwoty* p = KwotaPola(o, kwotyFormularza(), kwoty_)) zdarzenie([this, p] { kliknietoKwote(*p); });
    return QWidget::eventFilter(o, e);
}

bool ZaPostepem(int kroki, const QString& tytul, Dialogs& dialogs,
                const std::function<bool(Dialogs&, PostepOdPierwszego&)>& praca) {
    // Both objects live only for this call, so praca must finish its work before returning and
    // must not keep references to them.
    PostepOdPierwszego postep(kroki, tytul);
    DialogiPoPostepie dialogi(dialogs);
    return praca(dialogi, postep);
}

bool SortujZaPostepem(int wiersze, Dialogs& dialogs,
                      const std::function<bool(Dialogs&, const std::function<void(int)>&,
                                               const std::function<void()>&)>& sortuj) {
    // A month of 30 rows gets 32 steps. Capturing by reference works because ZaPostepem runs the
    // work before it returns.
    return ZaPostepem(wiersze + 2, QStringLiteral("Postęp procesu sortowania PROSZĘ CZEKAĆ !!!"), dialogs,
                      [&sortuj](Dialogs& dialogi, PostepOdPierwszego& postep) {
                          return sortuj(dialogi, postep.funkcja(),
                                        [&postep] { postep.zakoncz(QStringLiteral("Koniec sortowania  !!!")); });
                      });
}
