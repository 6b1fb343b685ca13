#pragma once
// The main window: the working date with its calendar, the clock and today's date, the active firm and
// warehouse, the version and the day counter, the logo, the program-folder pickers and the exit button,
// under the main menu. Its start-up fills it before it is first shown.
#include "core/app/uruchomienie.h"
#include "core/ports/czas_systemowy.h"
#include "core/ports/uslugi.h"
#include "ui/app/menu_glowne.h"
#include "ui/app/rejestr_okien.h"

#include <QListWidget>
#include <QMainWindow>

#include <functional>
#include <memory>

struct AppState;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The folder picker: the folder shown, the way up and its sub-folders; a double click enters a folder.
class ListaFolderow : public QListWidget {
    Q_OBJECT
public:
    explicit ListaFolderow(QWidget* rodzic = nullptr);
    const QString& folder() const { return folder_; }
    void ustawFolder(const QString& folder);

signals:
    void zmienionoFolder(const QString& folder);

private:
    void wejdz(QListWidgetItem* pozycja);
    QString folder_;
};

class frmTorvan : public QMainWindow {
    Q_OBJECT
public:
    frmTorvan(AppState& stan, Uslugi& uslugi, UstawianieCzasu& czas, QWidget* rodzic = nullptr);
    ~frmTorvan() override;

    // The start-up of the program; false when the program must end at once (three wrong access
    // passwords, another copy running).
    bool Uruchom(const OpcjeUruchomienia& opcje);

    // The commands of the "&Otoczenie" entries (date, time, program path, printer kind) by control name,
    // for the menu table.
    PoleceniaMenu PoleceniaSrodowiska();

    // What ending the program does; the application quits by default.
    void UstawZakonczenie(std::function<void()> zakonczenie) { zakonczenie_ = std::move(zakonczenie); }
    RejestrOkien& okna() { return okna_; }

    // After a firm choice: the caption, version, firm and warehouse labels, the working date and today's
    // date, and the panel colour when one is given.
    void OdswiezPoWyborzeFirmy(const std::optional<KolorRgb>& kolor);
    // The panel colour of the active firm (the firm window shows and saves it).
    void UstawKolorPanelu(const KolorRgb& kolor) { UstawKolor(kolor); }

    // Handlers, named after their control and event.
    void ZatwierdzDateListy();
    void cmdPotwierdz_Click();
    void cmdAkceptuj_Click();
    void cmdKoniec_Click();
    void MonthView1_DateClick(const QDate& dzien);
    void tmCzas_Timer();
    void drvStacjaDyskow_Change(int indeks);
    void dirFolder_Change(const QString& folder);
    void Image2_Click();
    void Data_Click();
    void Czas_Click();
    void Sciezka_Click();
    void Drukarki_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void ZbudujKontrolki();
    void PokazWyborSciezki(bool pickery, bool akceptuj);
    void UstawKolor(const KolorRgb& kolor);
    void PokazLogo(const QString& plik);
    void OdswiezTytul();
    void ZakonczProgram();

    AppState& stan_;
    Uslugi& uslugi_;
    UstawianieCzasu& czas_;
    RejestrOkien okna_;
    std::unique_ptr<BlokadaKopiiProgramu> blokada_;
    std::function<void()> zakonczenie_;
    bool konczenie_ = false;

    QLineEdit* txtDataListyS;
    QLabel* Label2;
    QPushButton* cmdPotwierdz;
    QCalendarWidget* MonthView1;
    QLabel* lbdata;
    QLabel* lbGodzina;
    QTimer* tmCzas;
    QLabel* lbFirma;
    QLabel* lbPlatnik;
    QLabel* Label1;
    QLabel* LabelMagazyn;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Image2;
    QComboBox* drvStacjaDyskow;
    ListaFolderow* dirFolder;
    QPushButton* cmdAkceptuj;
    QPushButton* cmdKoniec;
};
