#pragma once
// What the two month windows of the books build and show alike: the tax book (frmKsiegaPR) and the ledger (frmFK)
// open one month with the same menu entries into other windows, the same row of the period and its counters over
// the month's grid, the same summary of labels under it, and an entry form whose boxes are shown from, and gathered
// into, a plain struct of the form.
#include "core/books/formularz_wpisu.h"
#include "core/books/ramka_pobrania.h"
#include "core/books/rozliczenie_miesieczne.h"
#include "core/common/app_state.h"
#include "core/formats/plik_danych.h"
#include "core/ports/dialogs.h"
#include "core/ports/uslugi.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/common/siatka_systemu.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <type_traits>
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
class Dialogs;
class ModelNazwFirm;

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

// The look of a cell of a month's grid for the role `rola` other than its text: red for the number of a pulled
// row (`pobrana`), bold for it and for a cell `pogrubiona`, on light green when `podswietlona`.
QVariant WygladKomorki(int rola, bool pobrana, bool pogrubiona, bool podswietlona);
// A cell of the row `w` of a month's grid for the role `rola`: the row's text, or else its look as WygladKomorki
// gives it, the number of a pulled row standing in the column `kolumnaNumeru`.
template <class Wiersz>
QVariant KomorkaMiesiaca(const Wiersz& w, const QModelIndex& i, int rola, int kolumnaNumeru, bool pogrubiona = false,
                         bool podswietlona = false) {
    if (rola == Qt::DisplayRole) return w.komorka(i.column());
    return WygladKomorki(rola, w.pobrany && i.column() == kolumnaNumeru, pogrubiona, podswietlona);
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

// The core's writers of a month window's month `Model` of the period `Okres`, the window's own handed in: the
// append of the form's entry, the sort, the save of the entry being edited (`Wpis`) and the delete of a row.
template <class Formularz, class Model, class Okres, class Wpis>
struct ZapisyMiesiaca {
    bool (*dopisz)(Formularz& f, AppState& stan, const Okres& okres, Model& model, Dialogs& dialogs);
    bool (*sortuj)(AppState& stan, const Okres& okres, Model& model, Dialogs& dialogs,
                   const std::function<void(int)>& postep, const PunktPrzepisania& przedZamiana,
                   const std::function<void()>& koniec);
    bool (*zapiszZmiany)(Formularz& f, AppState& stan, const Okres& okres, Model& model, std::optional<Wpis>& wczytany,
                         Dialogs& dialogs, const PunktPrzepisania& przedZamiana);
    bool (*usun)(AppState& stan, const Okres& okres, Model& model, int wiersz, Dialogs& dialogs,
                 const PunktPrzepisania& przedZamiana);
};

// The register printouts of a month window's menu "&Operacje": its book, its sales and its purchases, of the
// month in the period boxes; `firmaRoku` as the monthly settlement of the window takes it.
struct WydrukiMiesiaca {
    using Druk = WynikWydrukuRejestru (*)(const AppState& stan, Uslugi& uslugi, const OknoWydrukuKsiegi& okno);
    Druk ksiazka, sprzedaz, zakupy;
    bool firmaRoku;
};

// The window a document behind a row of the grid opens in, for the kind `R` the core tells: its form name, and
// whether it is given the purchase chosen (the register) rather than the invoice's file.
template <class R>
struct OknoDokumentuWiersza {
    R rodzaj;
    const char* okno;
    bool zakup = false;
};

// The document `d` of a row opened in the window `dokumenty` names for its kind, its warehouse kept for it.
template <class D, class R>
void OtworzDokumentWiersza(AppState& stan, const OknaKsiag& okna, const D& d,
                           std::initializer_list<OknoDokumentuWiersza<R>> dokumenty) {
    stan.dokument.MagazynDokumentu = d.MagazynDokumentu;
    for (const OknoDokumentuWiersza<R>& o : dokumenty) {
        if (o.rodzaj != d.okno) continue;
        if (o.zakup)
            stan.dokument.WybranaFakturaZakupu = d.WybranaFakturaZakupu;
        else
            stan.dokument.PlikDokumentu = d.PlikDokumentu;
        OtworzOkno(okna, QString::fromUtf8(o.okno));
    }
}

// The boxes of an entry form shown from, and gathered into, their text fields of the form's struct `F`.
template <class F>
struct PolaTekstowe {
    std::vector<std::pair<QLineEdit*, QString F::*>> pola;
    std::vector<std::pair<QComboBox*, QString F::*>> listy;
    void zbierz(F& f) const {
        for (const auto& [e, p] : pola) f.*p = e->text();
        for (const auto& [c, p] : listy) f.*p = c->currentText();
    }
    void pokaz(const F& f) const {
        for (const auto& [e, p] : pola) UstawTekst(e, f.*p);
        for (const auto& [c, p] : listy) UstawTekst(c, f.*p);
    }
};

// A month window of the books over the opening `Wynik` of its month, whose rows the grid shows in `N` columns:
// what the tax book and the ledger do alike with the month (the append, sort, save, delete and closing, the
// pulls' rows, the document behind a row, the register printouts) and with the boxes of the entry form both
// have. What differs comes in as the core's writers `zapisy` and printouts `wydruki`, and as the window's
// period of the writers (`miesiacZapisu`), its row chosen, its closing, the document of a row and the grid and
// summary shown anew after a change.
template <class Formularz, class Wynik, int N, class Okres, class Wpis>
class OknoMiesiaca : public OknoFormularza<Formularz> {
public:
    using Model = decltype(Wynik::model);
    using Siatka = ModelSiatkiMiesiaca<Model, N>;
    using EtykietyOkna = typename decltype(Wynik::etykiety)::value_type;
    using Zapisy = ZapisyMiesiaca<Formularz, Model, Okres, Wpis>;

    // The window of the form name `nazwa`, gone with its closing.
    OknoMiesiaca(const char* nazwa, AppState& stan, Uslugi& uslugi, OknaKsiag okna, Zapisy zapisy,
                 WydrukiMiesiaca wydruki, QWidget* rodzic)
        : OknoFormularza<Formularz>(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)), zapisy_(zapisy),
          wydruki_(wydruki) {
        this->setObjectName(QString::fromUtf8(nazwa));
        this->setAttribute(Qt::WA_DeleteOnClose);
    }

    // A click on a row of the month's grid, the row from 1.
    virtual void MSFlexGrid12_Click(int wiersz) = 0;
    virtual void CmdEdytujPozycje_Click() = 0;
    virtual void cmdPobierzSprzedaz_Click() = 0;
    virtual void cmdPobierzZakupy_Click() = 0;
    virtual void cmdPobierzNoty_Click() = 0;

    void cmdPodgladKsiegi_Click() { PodgladWpisow(stan_, okna_, txtNIP, cmbFirma); }
    void CmdSortuj_Click() {
        const bool zapisano = SortujZaPostepem(
            static_cast<int>(wynik_.model.wiersze.size()), uslugi_.dialogs,
            [this](Dialogs& dialogi, const std::function<void(int)>& postep, const std::function<void()>& koniec) {
                return zapisy_.sortuj(stan_, miesiacZapisu(), wynik_.model, dialogi, postep, {}, koniec);
            });
        if (!zapisano) return;
        pokazMiesiac();
        poSortowaniu();
    }
    void CmdZapiszZmiany_Click() {
        this->zdarzenie([this] {
            if (zapisy_.zapiszZmiany(this->f_, stan_, miesiacZapisu(), wynik_.model, wczytany_, uslugi_.dialogs, {}))
                pokazMiesiac();
        });
    }
    void cmdUsunPozycje_Click() {
        if (zapisy_.usun(stan_, miesiacZapisu(), wynik_.model, wybranyWiersz(), uslugi_.dialogs, {})) pokazMiesiac();
    }
    // "&Zamkniecie miesiąca" behind a progress of a step a warehouse.
    void mnuZamkniecie_Click() {
        const bool zamknieto = ZaPostepem(std::max(1, static_cast<int>(wynik_.magazyny.size())), QString(),
                                          uslugi_.dialogs, [this](Dialogs& dialogi, PostepOdPierwszego& postep) {
                                              return zamknijMiesiac(dialogi, postep.funkcja());
                                          });
        if (zamknieto) pokazMiesiac();
    }
    // The document behind the grid's current cell, in its window.
    void cmdPokazFakture_Click() {
        const QModelIndex biezaca = MSFlexGrid12->currentIndex();
        if (!biezaca.isValid() || biezaca.row() >= static_cast<int>(wynik_.model.wiersze.size())) return;
        pokazDokument(wynik_.model.wiersze[static_cast<std::size_t>(biezaca.row())], biezaca.column());
    }
    // The printouts of the menu "&Operacje".
    void mnuDrukKsiazki_Click() { drukujRejestr(wydruki_.ksiazka); }
    void mnuDrukSprzedazy_Click() { drukujRejestr(wydruki_.sprzedaz); }
    void mnuDrukZakupow_Click() { drukujRejestr(wydruki_.zakupy); }
    void mnuRozliczenieMiesieczne_Click() {
        DrukujRozliczenieMiesieczne(stan_, uslugi_, oknoWydruku(), wydruki_.firmaRoku);
    }
    // The page number of the register printout last made, as its last page header printed it.
    int NumerStronyRejestru() const { return NumerStronyRejestru_; }

protected:
    // The window made and opened, from the constructor of the window itself: its controls built, then its month
    // loaded.
    void otworz() {
        zbuduj();
        Form_Load();
    }
    virtual void zbuduj() = 0;
    virtual void Form_Load() = 0;

    // The period the core's writers take.
    virtual Okres miesiacZapisu() const = 0;
    // The grid row (from 1) the delete acts on.
    virtual int wybranyWiersz() const = 0;
    virtual bool zamknijMiesiac(Dialogs& dialogi, const std::function<void(int)>& postep) = 0;
    // The document behind the cell of `wiersz` in the column `kolumna`, opened.
    virtual void pokazDokument(const typename std::remove_cvref_t<decltype(Model::wiersze)>::value_type& wiersz,
                               int kolumna) = 0;
    // The grid and the month summary after the month's rows changed.
    virtual void pokazMiesiac() = 0;
    // What the sort shows besides the month.
    virtual void poSortowaniu() {}

    // The window's layout, `odstep` apart: the menu bar (named `nazwaMenu`, when given) of the menus `menu`, the
    // row of the period (the warehouses at least `szerokoscMagazynow` wide, the returns' counter into `zwroty`
    // when the window has one) and the month's grid at least `wysokosc` high, `nazwaSiatki` to the screen reader.
    QVBoxLayout* zbudujMiesiac(int odstep, const char* nazwaMenu, std::initializer_list<MenuMiesiaca> menu,
                               int szerokoscMagazynow, QLabel** zwroty, int wysokosc, const QString& nazwaSiatki) {
        auto* glowny = new QVBoxLayout(this);
        glowny->setSpacing(odstep);
        menu_ = new QMenuBar(this);
        if (nazwaMenu) menu_->setObjectName(QString::fromUtf8(nazwaMenu));
        glowny->setMenuBar(menu_);
        ZbudujMenuMiesiaca(this, menu_, okna_, menu);
        ZbudujWierszOkresu(this, glowny, szerokoscMagazynow,
                           {&txtMM, &txtRRRR, &CmbMagazyny, &lbIloscSprzedazy, &lbIloscZakupow, zwroty, &LbIosclNot,
                            &txtWskaznikProporcji});
        MSFlexGrid12 = ZbudujSiatkeMiesiaca(this, glowny, wysokosc, nazwaSiatki,
                                            [this](int wiersz) { MSFlexGrid12_Click(wiersz); });
        return glowny;
    }
    // The entries of the window's menus in the order `kolejnosc` names them: each the window's own of `wlasne`
    // by that name or, when it has none, the one both windows have: the closing, the register printouts and the
    // monthly settlement of "&Operacje" run this window's handlers; the takings' storno statements, the analysis
    // and the shared costs' list and yearly statement open their windows.
    std::vector<WpisMenuMiesiaca> wpisyMenu(std::initializer_list<const char*> kolejnosc,
                                            std::initializer_list<WpisMenuMiesiaca> wlasne = {}) {
        const WpisMenuMiesiaca wspolne[] = {
            {"mnuZamkniecie", QStringLiteral("&Zamkniecie miesiąca"), {}, [this] { mnuZamkniecie_Click(); }},
            {"mnuDrukZakupow", QStringLiteral("Druk &zakupów VAT"), {}, [this] { mnuDrukZakupow_Click(); }},
            {"mnuDrukSprzedazy", QStringLiteral("Druk &sprzedaży VAT"), {}, [this] { mnuDrukSprzedazy_Click(); }},
            {"mnuDrukKsiazki", QStringLiteral("Druk &ksiażki przychodów-rozchodów"), {}, [this] { mnuDrukKsiazki_Click(); }},
            {"mnuRozliczenieMiesieczne", QStringLiteral("Druk &rozliczenia miesięcznego"), {},
             [this] { mnuRozliczenieMiesieczne_Click(); }},
            {"mnuDrukStornoRU", QStringLiteral("Druk &storno RU"), QStringLiteral("frmPodgladStorno")},
            {"mnuAnaliza", QStringLiteral("&Analiza przychodów i rozchodów"), QStringLiteral("frmAnaliza")},
            {"mnuWykazKosztowWspolnych", QStringLiteral("&Wykaz kosztów wspólnych"),
             QStringLiteral("frmPodgladKosztowWspolnych")},
            {"mnuZestawienieKosztowWspolnych", QStringLiteral("&Zestawienie roczne kosztów wspólnych"),
             QStringLiteral("frmZestawienieKosztowWspolnych")}};
        std::vector<WpisMenuMiesiaca> wpisy;
        for (const char* nazwa : kolejnosc) {
            const auto tenSam = [nazwa](const WpisMenuMiesiaca& w) { return qstrcmp(w.nazwa, nazwa) == 0; };
            const auto wlasny = std::find_if(wlasne.begin(), wlasne.end(), tenSam);
            if (wlasny != wlasne.end()) {
                wpisy.push_back(*wlasny);
                continue;
            }
            const auto wspolny = std::find_if(std::begin(wspolne), std::end(wspolne), tenSam);
            Q_ASSERT(wspolny != std::end(wspolne));
            wpisy.push_back(*wspolny);
        }
        return wpisy;
    }
    // The menu "&Koszty wspólne " both windows have, named `nazwa` (none: unnamed).
    MenuMiesiaca menuKosztowWspolnych(const char* nazwa) {
        return {QStringLiteral("&Koszty wspólne "), nazwa, wpisyMenu({"mnuWykazKosztowWspolnych", "mnuZestawienieKosztowWspolnych"})};
    }
    // The opening shown: the title, the rate captions, the period, the proportion, the counters and the
    // warehouses, and the month's grid over its rows, the cells' look `wyglad`.
    void pokazOtwarcie(typename Siatka::Wyglad wyglad) {
        PokazTytulIStawki(this, wynik_, {Label9, Label10, Label11, Label12, Label13});
        PokazOkresOtwarcia(wynik_, txtMM, txtRRRR, txtWskaznikProporcji, lbIloscSprzedazy, lbIloscZakupow, CmbMagazyny);
        siatka_ = new Siatka(wynik_.model, wynik_.naglowki, wyglad, this);
        MSFlexGrid12->setModel(siatka_);
    }
    // The handler of the key `k` in a box both forms have: the kind of transaction's, and the party's, whose
    // Enter searches and is taken when `enterPolkniety`; none for another box.
    std::function<bool()> klawiszWspolny(QWidget* o, int k, bool enterPolkniety) {
        if (o == cmbRodzajTR) return [this, k] { return cmbRodzajTR_KeyPress(this->f_, k); };
        if (o == cmbFirma)
            return [this, k, enterPolkniety] {
                cmbFirma_KeyDown(this->f_, stan_, k);
                return enterPolkniety && k == 13;
            };
        return {};
    }
    // The month summary of the labels `pola` as ZbudujPodsumowanie places them, kept for pokazEtykiety.
    QGridLayout* zbudujPodsumowanie(std::vector<EtykietaSumy<EtykietyOkna>> pola, int szerokosc, bool podpisNazywa) {
        sumy_ = std::move(pola);
        return ZbudujPodsumowanie(this, sumy_, szerokosc, podpisNazywa, etykiety_);
    }
    void pokazEtykiety(const EtykietyOkna& e) { PokazPodsumowanie(sumy_, e, etykiety_); }
    // A button of the window's `rodzic` running `obsluga` on its click.
    QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& tekst, void (OknoMiesiaca::*obsluga)()) {
        auto* b = Kontrolka<QPushButton>(rodzic, nazwa, tekst);
        QObject::connect(b, &QPushButton::clicked, this, obsluga);
        return b;
    }
    // The buttons of an entry: its append (named `nazwaDopisania`), its edit and the save of the entry edited,
    // hidden until an entry is loaded.
    void zbudujPrzyciskiWpisu(const char* nazwaDopisania) {
        CmdDopisz = przycisk(this, nazwaDopisania, QStringLiteral("&Dopisz pozycje"), &OknoMiesiaca::dopiszPozycje);
        CmdEdytujPozycje = przycisk(this, "CmdEdytujPozycje", QStringLiteral("&Edytuj pozycje"),
                                    &OknoMiesiaca::CmdEdytujPozycje_Click);
        CmdZapiszZmiany = przycisk(this, "CmdZapiszZmiany", QStringLiteral("&Zapisz zmiany"),
                                   &OknoMiesiaca::CmdZapiszZmiany_Click);
    }
    // The delete of the row chosen and the sort of the month into its file.
    void zbudujUsunISortuj() {
        cmdUsunPozycje = przycisk(this, "cmdUsunPozycje", QStringLiteral("&Usuń pozycje"), &OknoMiesiaca::cmdUsunPozycje_Click);
        CmdSortuj = przycisk(this, "CmdSortuj", QStringLiteral("3.S&Ortuj i zapisz do pliku"), &OknoMiesiaca::CmdSortuj_Click);
    }
    // The pulls of the month's sales, purchases and notes.
    void zbudujPobrania() {
        cmdPobierzSprzedaz = przycisk(this, "cmdPobierzSprzedaz", QStringLiteral("1.Pobierz &Sprzedaż"),
                                      &OknoMiesiaca::cmdPobierzSprzedaz_Click);
        cmdPobierzZakupy = przycisk(this, "cmdPobierzZakupy", QStringLiteral("2.Pobierz &Zakupy"),
                                    &OknoMiesiaca::cmdPobierzZakupy_Click);
        cmdPobierzNoty = przycisk(this, "cmdPobierzNoty", QStringLiteral("Pobierz &Noty"), &OknoMiesiaca::cmdPobierzNoty_Click);
    }
    // The form's entry appended, the grid shown at its end.
    void dopiszPozycje() {
        this->zdarzenie([this] {
            if (!zapisy_.dopisz(this->f_, stan_, miesiacZapisu(), wynik_.model, uslugi_.dialogs)) return;
            siatka_->odswiez();
            MSFlexGrid12->scrollToBottom();
        });
    }
    // The month after a pull appended its rows: shown anew, at its end.
    void pokazPobrane() {
        pokazMiesiac();
        MSFlexGrid12->scrollToBottom();
    }
    OknoPobrania oknoPobrania() const { return {CmbMagazyny->currentText(), txtMM->text(), txtRRRR->text()}; }
    OknoWydrukuKsiegi oknoWydruku() const { return {txtMM->text(), txtRRRR->text()}; }
    void drukujRejestr(WydrukiMiesiaca::Druk druk) {
        const WynikWydrukuRejestru w = druk(stan_, uslugi_, oknoWydruku());
        if (w.NumerStronyRejestru) NumerStronyRejestru_ = *w.NumerStronyRejestru;
    }
    // The boxes of the form gathered into its struct with the window's boxes `pola`, and shown from it.
    void zbierzPola() {
        pola_.zbierz(this->f_);
        this->f_.Option1 = Option1->isChecked();
        ZbierzKwoty(this->kwoty_);
    }
    void pokazPola() {
        PokazListeFirm(firmy_, cmbFirma, this->f_.listaFirm);
        pola_.pokaz(this->f_);
        Option1->setChecked(this->f_.Option1);
        Option2->setChecked(!this->f_.Option1);
        PokazKwoty(this->kwoty_);
        PokazVat(this->f_, {lb22, lb12, lb7, lb3, LbRazemVATNetto, lbRazemNettoKoszty, lbVATWartosc});
        CmdZapiszZmiany->setVisible(this->f_.CmdZapiszZmianyWidoczny);
    }
    // The form's boxes both windows have, by their fields, before the window's own `wlasne` and `wlasneListy`.
    void nazwijPola(std::initializer_list<std::pair<QLineEdit*, QString Formularz::*>> wlasne,
                    std::initializer_list<std::pair<QComboBox*, QString Formularz::*>> wlasneListy) {
        using F = Formularz;
        pola_.pola = {{txtKod, &F::txtKod}, {txtUlica, &F::txtUlica}, {txtNrDomu, &F::txtNrDomu},
                      {txtLokal, &F::txtLokal}, {txtMiejscowosc, &F::txtMiejscowosc}, {txtNIP, &F::txtNIP},
                      {txtUwagi, &F::txtUwagi}, {txtRazemNetto, &F::txtRazemNetto}, {txt50, &F::txt50}};
        pola_.pola.insert(pola_.pola.end(), wlasne);
        pola_.listy = {{cmbDzien, &F::cmbDzien}, {cmbRodzajTR, &F::cmbRodzajTR}, {cmbFirma, &F::cmbFirma}};
        pola_.listy.insert(pola_.listy.end(), wlasneListy);
    }

    AppState& stan_;
    Uslugi& uslugi_;
    OknaKsiag okna_;
    Wynik wynik_;
    Siatka* siatka_ = nullptr;
    ModelNazwFirm* firmy_ = nullptr;  // cmbFirma's list, shared with the form's list of names
    std::optional<Wpis> wczytany_;    // the entry "&Edytuj pozycje" loaded
    std::map<QString, QLabel*> etykiety_;  // the summary labels by name
    QMenuBar* menu_ = nullptr;

    SiatkaSystemu* MSFlexGrid12 = nullptr;
    QLineEdit *txtMM = nullptr, *txtRRRR = nullptr, *txtWskaznikProporcji = nullptr;
    QComboBox* CmbMagazyny = nullptr;
    QLabel *lbIloscSprzedazy = nullptr, *lbIloscZakupow = nullptr, *LbIosclNot = nullptr;
    // The entry form's boxes both windows have.
    QGroupBox* Frame1 = nullptr;
    QComboBox *cmbDzien = nullptr, *cmbRodzajTR = nullptr, *cmbFirma = nullptr;
    QLineEdit *txtKod = nullptr, *txtUlica = nullptr, *txtNrDomu = nullptr, *txtLokal = nullptr,
              *txtMiejscowosc = nullptr, *txtNIP = nullptr, *txtUwagi = nullptr, *txtRazemNetto = nullptr,
              *txt50 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QLabel *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
    QLabel *lb22 = nullptr, *lb12 = nullptr, *lb7 = nullptr, *lb3 = nullptr, *LbRazemVATNetto = nullptr,
           *lbRazemNettoKoszty = nullptr, *lbVATWartosc = nullptr;
    QPushButton *CmdDopisz = nullptr, *CmdEdytujPozycje = nullptr, *CmdZapiszZmiany = nullptr, *cmdUsunPozycje = nullptr,
                *CmdSortuj = nullptr, *cmdPobierzSprzedaz = nullptr, *cmdPobierzZakupy = nullptr, *cmdPobierzNoty = nullptr,
                *cmdPokazFakture = nullptr, *cmdPodgladKsiegi = nullptr;

private:
    Zapisy zapisy_;
    WydrukiMiesiaca wydruki_;
    PolaTekstowe<Formularz> pola_;
    std::vector<EtykietaSumy<EtykietyOkna>> sumy_;
    int NumerStronyRejestru_ = 1;
};
