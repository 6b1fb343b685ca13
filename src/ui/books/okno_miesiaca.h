#pragma once
// What the two month windows of the books build and show alike: the tax book (frmKsiegaPR) and the ledger (frmFK)
// open one month with the same menu entries into other windows, the same row of the period and its counters over
// the month's grid, the same summary of labels under it, and an entry form whose boxes are shown from, and gathered
// into, a plain struct of the form.
#include "core/books/formularz_wpisu.h"
#include "core/ports/dialogs.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <utility>
#include <vector>

struct AppState;
class QAction;
class QEvent;
class QGridLayout;
class QVBoxLayout;
class QWidget;
// The controls both month windows keep besides the boxes, lists and labels above.
class QGroupBox;
class QMenuBar;
class QPushButton;
class QRadioButton;
class Dialogs;
class ModelNazwFirm;
class PostepOdPierwszego;
class SiatkaSystemu;

// The month's grid MSFlexGrid12 over the `Model`'s rows under its `N` headers; the look of the cells, their
// texts among it, is the window's own `wyglad`.
template <class Model, int N>
class ModelSiatkiMiesiaca : public QAbstractTableModel {
public:
    using Wyglad = QVariant (*)(const Model& model, const QModelIndex& indeks, int rola);
    ModelSiatkiMiesiaca(const Model& model, std::array<QString, N> naglowki, Wyglad wyglad, QObject* rodzic = nullptr)
        : QAbstractTableModel(rodzic), model_(model), naglowki_(std::move(naglowki)), wyglad_(wyglad) {}
    int rowCount(const QModelIndex& rodzic = {}) const override {
        return rodzic.isValid() ? 0 : static_cast<int>(model_.wiersze.size());
    }
    int columnCount(const QModelIndex& rodzic = {}) const override { return rodzic.isValid() ? 0 : N; }
    QVariant headerData(int s, Qt::Orientation o, int rola) const override {
        if (o == Qt::Horizontal && rola == Qt::DisplayRole && s >= 0 && s < N) return naglowki_[s];
        return QAbstractTableModel::headerData(s, o, rola);
    }
    QVariant data(const QModelIndex& indeks, int rola) const override { return wyglad_(model_, indeks, rola); }
    // The rows anew after a change of the model.
    void odswiez() {
        beginResetModel();
        endResetModel();
    }

private:
    const Model& model_;
    std::array<QString, N> naglowki_;
    Wyglad wyglad_;
};

// The windows a month window opens: the windows of other parts by their form names, when they exist.
struct OknaKsiag {
    std::function<bool(const QString&)> dostepne;  // the window is registered
    std::function<void(const QString&)> otworz;
};

// The menu entry `a` named `nazwa`, opening the window `okno` through `okna`; an entry whose window is not built
// yet (or which names none) stays disabled. `okna` is the window's own and lives as long as `kontekst`.
QAction* WpisOkna(QObject* kontekst, QAction* a, const char* nazwa, const QString& okno, const OknaKsiag& okna);

// An entry of a month window's menus: its objectName and caption, and either the window `okno` it opens as
// WpisOkna does or the window's own handler `obsluga`.
struct WpisMenuMiesiaca {
    const char* nazwa;
    QString tekst;
    QString okno;
    std::function<void()> obsluga = {};
};
// A menu of the window's bar: its caption, its objectName (none: unnamed) and its entries; the entries of a
// menu without a caption stand in the bar itself.
struct MenuMiesiaca {
    QString tytul;
    const char* nazwa;
    std::vector<WpisMenuMiesiaca> wpisy;
};
// The menus `menu` into the bar `pasek` in their order, the windows they open through `okna`, the handlers run
// in `kontekst`.
void ZbudujMenuMiesiaca(QObject* kontekst, QMenuBar* pasek, const OknaKsiag& okna, std::initializer_list<MenuMiesiaca> menu);

// The controls of the row over the month's grid, as the window keeps them; lbiloscZwrotow is none in a window
// without the returns' counter.
struct KontrolkiOkresu {
    QLineEdit** txtMM;
    QLineEdit** txtRRRR;
    QComboBox** CmbMagazyny;
    QLabel** lbIloscSprzedazy;
    QLabel** lbIloscZakupow;
    QLabel** lbiloscZwrotow;
    QLabel** LbIosclNot;
    QLineEdit** txtWskaznikProporcji;
};

// The row of the period, the counters, the warehouses (CmbMagazyny at least `szerokoscMagazynow` wide) and the
// proportion, added to `glowny`.
void ZbudujWierszOkresu(QWidget* okno, QVBoxLayout* glowny, int szerokoscMagazynow, const KontrolkiOkresu& k);

// The month's grid MSFlexGrid12 added to `glowny`: whole rows selected, rows one line high, at least `wysokosc`
// high; a click on a cell tells `klik` its row, from 1.
SiatkaSystemu* ZbudujSiatkeMiesiaca(QWidget* okno, QVBoxLayout* glowny, int wysokosc, const QString& nazwaDostepna,
                                    std::function<void(int)> klik);

// A label of the month summary: its objectName, its caption, the text of the window's summary `E` it shows and
// the caption's own objectName, if it has one.
template <class E>
struct EtykietaSumy {
    const char* nazwa;
    const char* podpis;
    const QString E::*tekst;
    const char* nazwaPodpisu = nullptr;
};

// The summary's labels of a month window: the twelve sums of sales, purchases and costs that both windows'
// summaries start with, under the window's captions `podpisy`, then the window's own labels `dalsze`.
template <class E>
std::vector<EtykietaSumy<E>> EtykietySumMiesiaca(const std::array<const char*, 12>& podpisy,
                                          std::initializer_list<EtykietaSumy<E>> dalsze) {
    const std::pair<const char*, const QString E::*> dwanascie[] = {
        {"lbRazemNettoPrzychod", &E::lbRazemNettoPrzychod}, {"lbRazemVatSprzedazy", &E::lbRazemVatSprzedazy},
        {"LbRazemPrzychodBrutto", &E::LbRazemPrzychodBrutto}, {"lbRazemZakupyNetto", &E::lbRazemZakupyNetto},
        {"LbVatZakupow", &E::LbVatZakupow}, {"LbRazemZakupBrutto", &E::LbRazemZakupBrutto},
        {"lbRazemKosztyNetto", &E::lbRazemKosztyNetto}, {"LbVatKosztow", &E::LbVatKosztow},
        {"lBRazemKosztyBrutto", &E::lBRazemKosztyBrutto}, {"LbRazemZakupyiKoszty", &E::LbRazemZakupyiKoszty},
        {"LbVatZakupowIkosztow", &E::LbVatZakupowIkosztow},
        {"LbRazemBruttoZakupowiKosztow", &E::LbRazemBruttoZakupowiKosztow}};
    std::vector<EtykietaSumy<E>> pola;
    for (std::size_t i = 0; i < podpisy.size(); ++i) pola.push_back({dwanascie[i].first, podpisy[i], dwanascie[i].second});
    pola.insert(pola.end(), dalsze);
    return pola;
}

// The label `nazwa` of the month summary at place `i`, to the right of its caption `podpis`: four rows to a
// column pair, the label at least `szerokosc` wide and kept in `etykiety` by name. The caption names its label
// when `podpisNazywa`, and is named `nazwaPodpisu` when that is given.
void DodajSume(QWidget* okno, QGridLayout* podsumowanie, int i, const char* nazwa, const char* podpis,
               const char* nazwaPodpisu, int szerokosc, bool podpisNazywa, std::map<QString, QLabel*>& etykiety);
QGridLayout* NowePodsumowanie();

// The month summary of the labels `pola` as DodajSume places them.
template <class E>
QGridLayout* ZbudujPodsumowanie(QWidget* okno, const std::vector<EtykietaSumy<E>>& pola, int szerokosc, bool podpisNazywa,
                                std::map<QString, QLabel*>& etykiety) {
    QGridLayout* podsumowanie = NowePodsumowanie();
    for (std::size_t i = 0; i < pola.size(); ++i)
        DodajSume(okno, podsumowanie, static_cast<int>(i), pola[i].nazwa, pola[i].podpis, pola[i].nazwaPodpisu, szerokosc,
                  podpisNazywa, etykiety);
    return podsumowanie;
}

// The texts of the summary `e` into the labels of `pola`.
template <class E>
void PokazPodsumowanie(const std::vector<EtykietaSumy<E>>& pola, const E& e, const std::map<QString, QLabel*>& etykiety) {
    for (const EtykietaSumy<E>& p : pola) etykiety.at(QString::fromUtf8(p.nazwa))->setText(e.*p.tekst);
}

// The window `okno` opened through `okna` when it is registered.
void OtworzOkno(const OknaKsiag& okna, const QString& okno);
// "&Podgląd wybranych  wpisów": the entries of the party in the form's NIP and name box, in frmPodgladKsiegi.
void PodgladWpisow(AppState& stan, const OknaKsiag& okna, const QLineEdit* txtNIP, const QComboBox* cmbFirma);

// What a pull of the month's documents tells before its rows: the counter into `licznik`, its messages shown.
// True when it brought rows to append.
template <class Wynik>
bool PokazPoczatekPobrania(const Wynik& w, QLabel* licznik, Dialogs& dialogs) {
    if (licznik && w.licznik) licznik->setText(*w.licznik);
    for (const auto& k : w.komunikaty) dialogs.Komunikat(k.tekst, Przyciski::OK, k.ikona, k.tytul);
    return !w.przerwano && !w.wiersze.empty();
}

// The period, the proportion, the counters and the warehouses the opening of a month found, shown.
template <class Wynik>
void PokazOkresOtwarcia(const Wynik& w, QLineEdit* txtMM, QLineEdit* txtRRRR, QLineEdit* txtWskaznikProporcji,
                        QLabel* lbIloscSprzedazy, QLabel* lbIloscZakupow, QComboBox* CmbMagazyny) {
    txtMM->setText(w.txtMM);
    txtRRRR->setText(w.txtRRRR);
    if (w.txtWskaznikProporcji) txtWskaznikProporcji->setText(*w.txtWskaznikProporcji);
    if (w.lbIloscSprzedazy) lbIloscSprzedazy->setText(*w.lbIloscSprzedazy);
    if (w.lbIloscZakupow) lbIloscZakupow->setText(*w.lbIloscZakupow);
    CmbMagazyny->addItems(w.magazyny);
    if (w.magazyn) CmbMagazyny->setEditText(*w.magazyn);
}

// The window's title and the captions of the rate rows, Label9 to Label13, as the opening of the month found them.
template <class Wynik>
void PokazTytulIStawki(QWidget* okno, const Wynik& w, const std::array<QLabel*, 5>& stawki) {
    okno->setWindowTitle(w.caption);
    const std::array<const QString*, 5> teksty{&w.Label9, &w.Label10, &w.Label11, &w.Label12, &w.Label13};
    for (std::size_t i = 0; i < stawki.size(); ++i) stawki[i]->setText(*teksty[i]);
}

// The labels of the entry form's VAT as the form `f` holds them.
struct EtykietyVat {
    QLabel *lb22, *lb12, *lb7, *lb3, *LbRazemVATNetto, *lbRazemNettoKoszty, *lbVATWartosc;
};
template <class Formularz>
void PokazVat(const Formularz& f, const EtykietyVat& e) {
    e.lb22->setText(f.lb22);
    e.lb12->setText(f.lb12);
    e.lb7->setText(f.lb7);
    e.lb3->setText(f.lb3);
    e.LbRazemVATNetto->setText(f.LbRazemVATNetto);
    e.lbRazemNettoKoszty->setText(f.lbRazemNettoKoszty);
    e.lbVATWartosc->setText(f.lbVATWartosc);
}

// The box's colour as the form's field has it.
void Pokoloruj(QLineEdit* e, KolorPola k);
// The text set only where it differs, so that the box's cursor and its change signals stay still otherwise.
void UstawTekst(QComboBox* c, const QString& t);
void UstawTekst(QLineEdit* e, const QString& t);
// A pressed key as the form's handlers read it: Enter as 13, otherwise the key's character or its code.
int KodKlawisza(QEvent* e);

// The amount boxes shown from their fields of the form, and gathered into them.
void PokazKwoty(const std::map<PoleKwoty*, QLineEdit*>& kwoty);
void ZbierzKwoty(const std::map<PoleKwoty*, QLineEdit*>& kwoty);
// The rate box `o` of `pola` by its field: none for a box that is one of the form's amounts `kwoty` or no box.
template <class Kwoty>
PoleKwoty* PoleStawki(const QObject* o, const Kwoty& kwoty, const std::map<PoleKwoty*, QLineEdit*>& pola) {
    for (const auto& [pole, box] : pola)
        if (box == o) return std::find(kwoty.begin(), kwoty.end(), pole) == kwoty.end() ? pole : nullptr;
    return nullptr;
}
// The amount of `kwoty` whose box is `o`, if any.
template <class Kwoty>
PoleKwoty* KwotaPola(const QObject* o, const Kwoty& kwoty, const std::map<PoleKwoty*, QLineEdit*>& pola) {
    for (PoleKwoty* p : kwoty)
        if (pola.at(p) == o) return p;
    return nullptr;
}

// A month window with an entry form kept in a plain struct: every event gathers the boxes into the struct, runs
// its handler and shows the struct again; a press of the mouse in an amount box is the amount's event.
class OknoFormularzaMiesiaca : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    // Gathers the form, runs `handler`, shows the form again; nothing while the form is being shown, whose own
    // changes are no user's events.
    void zdarzenie(const std::function<void()>& handler);
    // The boxes gathered into the form's struct, and the struct shown.
    virtual void zbierz() = 0;
    virtual void pokaz() = 0;
    // The form's amounts, and what a press of the mouse in the box of one does.
    virtual std::array<PoleKwoty*, 7> kwotyFormularza() = 0;
    virtual void kliknietoKwote(PoleKwoty& p) = 0;

    bool wPokazie_ = false;
    std::map<PoleKwoty*, QLineEdit*> kwoty_;  // the amount and rate boxes by their field of the form
};

// A month window whose entry form is the plain struct `Formularz` (the tax book's FormularzWpisu, the ledger's
// RamkaWpisuFK): the form's amounts and the press of the mouse in an amount's box, and a key in one of the form's
// boxes, each an event of the form. A key in a box of the window's own goes to the handler klawiszPola gives for
// the box; a key in a rate box to klawiszStawki.
template <class Formularz>
class OknoFormularza : public OknoFormularzaMiesiaca {
public:
    using OknoFormularzaMiesiaca::OknoFormularzaMiesiaca;

protected:
    // A key pressed in one of the boxes, before the box has it; true when it is taken.
    bool klawisz(QWidget* o, QEvent* e) {
        if (wPokazie_) return false;
        const int k = KodKlawisza(e);
        bool polkniety = false;
        if (const std::function<bool()> obsluga = klawiszPola(o, k))
            zdarzenie([&] { polkniety = obsluga(); });
        else if (PoleKwoty* p = PoleStawki(o, f_.kwoty(), kwoty_))
            zdarzenie([&] { polkniety = klawiszStawki(*p, k); });
        return polkniety;
    }
    // The handler of the key `k` in the window's own box `o`, telling whether the key is taken; none for
    // another box.
    virtual std::function<bool()> klawiszPola(QWidget* o, int k) = 0;
    // The key `k` in the rate box of `p`; true when it is taken.
    virtual bool klawiszStawki(PoleKwoty& p, int k) = 0;
    std::array<PoleKwoty*, 7> kwotyFormularza() override { return f_.kwoty(); }
    void kliknietoKwote(PoleKwoty& p) override { KwotaMouseDown(f_, p); }

    Formularz f_;
};

// `praca` run behind the progress window of `kroki` steps titled `tytul`; a message it shows takes the window
// off the screen first. What `praca` tells, returned.
bool ZaPostepem(int kroki, const QString& tytul, Dialogs& dialogs,
                const std::function<bool(Dialogs&, PostepOdPierwszego&)>& praca);
// The sort of a month of `wiersze` rows behind its progress window: `sortuj` is given the dialogs, the progress and
// the end of the sort; whether the month was saved, returned.
bool SortujZaPostepem(int wiersze, Dialogs& dialogs,
                      const std::function<bool(Dialogs&, const std::function<void(int)>&,
                                               const std::function<void()>&)>& sortuj);

// cmbFirma's list as `lista`, the text typed in the box kept; nothing when the list shown is the same.
void PokazListeFirm(ModelNazwFirm* firmy, QComboBox* cmbFirma, const ListaNazwFirm& lista);
