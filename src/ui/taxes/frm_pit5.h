#pragma once
// frmPIT5 ("Pit5 -Ver.15"): the owner's monthly PIT-5 advance, held in the window's boxes. Every button
// gathers the controls into the plain OknoPIT5, runs one core operation and shows what it gives back.
#include "core/formats/okres_miesiaca.h"
#include "core/ports/uslugi.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

struct AppState;
struct OknoPIT5;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the payments sheet may ask of the PIT-5 window it was opened from: whether it is still open, the
// period of its boxes (nothing when they make none or the window is closed) and the three boxes its export
// fills.
struct OknoPIT5DlaArkusza {
    std::function<bool()> otwarte;
    std::function<std::optional<OkresMiesiaca>()> okres;
    std::function<QString()> txtROK;
    std::function<QString()> txtMM;
    std::function<void(const QString& txtSumaZaliczek, const QString& txtSkladkiZUS, const QString& txtSkladkiNFZ)>
        wpiszSkladki;
};

// The windows frmPIT5 opens beside it; a window not set leaves its button disabled.
struct OknaPIT5 {
    std::function<void()> otworzHistorie;
    std::function<void(const OknoPIT5DlaArkusza&)> otworzArkusz;
};

class frmPIT5 : public QWidget {
    Q_OBJECT
public:
    frmPIT5(AppState& stan, Uslugi& uslugi, OknaPIT5 okna = {}, QWidget* rodzic = nullptr);
    ~frmPIT5() override;

    void cmdWylicz_Click();
    void cmdZapisz_Click();
    void cmdZapiszDane_Click();
    void CmdZeZbioru_Click();
    void cmdPobierzFirme1_Click();
    void cmdPobierzFirme2_Click();
    void cmdPobierzDane_Click();
    void cmdDrukuj_Click();
    void cmdDrukZaliczki_Click();
    void cmdDrukRocznego_Click();
    void cmdHistoriaPit5_Click();
    void cmdArkuszWplatZusIPodatkow_Click();
    void cmdKoniec_Click();

    OknoPIT5 zbierz() const;
    void pokaz(const OknoPIT5& o);
    // What the payments sheet is handed.
    OknoPIT5DlaArkusza dlaArkusza();

private:
    void zbuduj();
    void Form_Load();

    AppState& stan_;
    Uslugi& uslugi_;
    OknaPIT5 okna_;
    std::map<QString, QLineEdit*> pola_;
    std::map<QString, QLabel*> etykiety_;
    QRadioButton *Option1, *Option2;
};
