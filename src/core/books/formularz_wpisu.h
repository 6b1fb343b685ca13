#pragma once
// The entry form of the tax book window (the frame "Pozycja nr"): every control as plain data, and the
// handlers that tie the controls together while an entry is typed.
//
// The handlers follow the window's event rules, so that each chain runs without a window: setting a combo
// box's text from the program runs its change handling as typing does (UstawTyp, UstawFirme), picking a row
// runs only its pick handling, selecting an option button that was not selected runs its click handling
// (UstawOpcje), and setting a text box or a label runs nothing.
#include "core/parties/lista_nazw_firm.h"

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>

struct AppState;
class Dialogs;

// The colours of the amount and rate boxes: the window background, yellow (255, 255, 0) for the box of the
// chosen kind or the box clicked into, light yellow (255, 255, 128) for the rate column that goes with it.
enum class KolorPola { Tlo, Zolty, JasnoZolty };

struct PoleKwoty {
    QString tekst;
    KolorPola kolor = KolorPola::Tlo;
};
// The number at the start of an amount box's text, a comma taken as a point.
double WartoscPola(const QString& tekst);
inline double WartoscPola(const PoleKwoty& pole) { return WartoscPola(pole.tekst); }

// The controls a handler may move the focus to.
enum class FokusFormularza { Brak, cmbRodzajTR, cmbFirma, txtTerminPlatnosci, txtPoczta, txt44 };

struct FormularzWpisu {
    // The period boxes above the grid.
    QString txtMM, txtRRRR;

    QString cmbDzien;
    QString txtNRFaktury;
    QString cmbRodzajTR = QStringLiteral("Rodzaj Transakcji");
    QString cmbFirma = QStringLiteral("Wybierz firme , wpisz lub wpisz skrót i Enter");
    ListaNazwFirm listaFirm;  // the rows of cmbFirma's list
    QString txtKod, txtPoczta, txtUlica, txtNrDomu, txtLokal, txtMiejscowosc;
    QString txtNIP;
    QString txtDataWystawienia;
    QString cmbRodzajPlatnosci;
    QString txtTerminPlatnosci;
    bool Option1 = true;  // "Tak"; "Nie" (Option2) when false
    QString cmbTyp = QStringLiteral("FSV ");
    QString Label61;
    QString txtUwagi;

    // The amount column "Kwoty netto".
    PoleKwoty txtPrzychody, txtPozostalePrzychody, txtZakupy, txtKosztyUboczneZakupu, txtKosztyReklamy,
        txtPozostaleKoszty, txtWynagrodzenia;
    QString txtRazemNetto;
    // The first rate column "Przych i Zakup" and the second "Pozostałe", rows 23%, 22%, 8%, 5%, 0%, zw, np.
    PoleKwoty txt22, txt12, txt7, txt3, txt0, txtZw, txtnp;
    PoleKwoty txtK22, txtK12, txtK7, txtK3, txtK0, txtKzW, txtKnp;
    // The VAT column and the totals.
    QString lb22, lb12, lb7, lb3, LbRazemVATNetto, lbRazemNettoKoszty, lbVATWartosc;

    QString txt50 = QStringLiteral("100");
    bool OpWspolne = false, OpZwolnione = false;
    QString txtWskaznikProporcji;
    QString txt43 = QStringLiteral("0"), txt44 = QStringLiteral("0");
    QString txtKodNadaniaNIP, txtKodSiedziby;
    QString cmbKodTypuDokumentu = QStringLiteral("nie dotyczy   ");
    QString cmbKodGrupyTowarowej = QStringLiteral("00 - NIE PODLEGA");

    // What the window keeps besides its controls.
    QString ZapamietanaFirma;        // the first 25 characters of cmbFirma's text
    bool CmdZapiszZmianyWidoczny = false;
    FokusFormularza fokus = FokusFormularza::Brak;  // where the last handler moved the focus

    // The seven amount boxes in the order the W buttons take them, and the two rate columns top to bottom.
    std::array<PoleKwoty*, 7> kwoty();
    std::array<PoleKwoty*, 7> kolumna1();
    std::array<PoleKwoty*, 7> kolumna2();
};

// The hint the two reset buttons write into the counterparty box, and the one it has at design.
inline constexpr QStringView PodpowiedzFirmy = u"Wybierz firme, wpisz lub wpisz skrót i Enter";
inline constexpr QStringView PodpowiedzFirmyPoczatkowa = u"Wybierz firme , wpisz lub wpisz skrót i Enter";

// The fixed rows of the form's lists, in design order.
extern const QStringView ListaTypow[4];
extern const QStringView ListaRodzajowPlatnosci[14];
extern const QStringView ListaProcedur[15];
extern const QStringView ListaGrupTowarowych[14];

// ---- the event rules
void UstawTyp(FormularzWpisu& f, const QString& typ);     // the type's text, with its change handling
void UstawOpcje(FormularzWpisu& f, bool tak);             // "Tak" or "Nie", with the click handling when it changes
void UstawFirme(FormularzWpisu& f, const QString& firma); // the counterparty's text, with its change handling

// ---- the handlers
// Change of the type text (cmbTyp_Change) and a row picked from the type list (cmbTyp_Click).
void cmbTyp_Change(FormularzWpisu& f);
void cmbTyp_Click(FormularzWpisu& f, const QString& wybrany);
void Option1_Click(FormularzWpisu& f);
void Option2_Click(FormularzWpisu& f);
// The change of the counterparty's text: remembers its first 25 characters.
void cmbFirma_Change(FormularzWpisu& f);

// A payment kind picked from its list (its text already in the box), or a key typed in the payment box: the due
// date. The key version gives true when the key is swallowed.
void cmbRodzajPlatnosci_Click(FormularzWpisu& f, Dialogs& dialogs);
bool cmbRodzajPlatnosci_KeyPress(FormularzWpisu& f, Dialogs& dialogs);

// "&Nowy wpis" and "Puste pola".
void CmdNowy_Click(FormularzWpisu& f);
void cmdWyczysc_Click(FormularzWpisu& f);

// A mouse button pressed over one of the seven amount boxes: its column group.
void KwotaMouseDown(FormularzWpisu& f, PoleKwoty& pole);

// Enter in the document number box or the kind box: the focus moves on and the key is swallowed (true).
bool txtNRFaktury_KeyPress(FormularzWpisu& f, int klawisz);
bool cmbRodzajTR_KeyPress(FormularzWpisu& f, int klawisz);

// The event date "dd-mm-yyyy" the handlers build from the day, month and year boxes.
QString DataZdarzenia(const FormularzWpisu& f);

// The kind of transaction of wages and the type of an internal document, as their boxes hold them.
extern const QString kRodzajWynagrodzenia;
extern const QString kTypWewnetrzny;
// Gives the amount boxes one colour.
void Maluj(std::initializer_list<PoleKwoty*> pola, KolorPola kolor);
