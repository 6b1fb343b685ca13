#pragma once
// frmNotyKorygujące ("Noty korygujące"): the correction notes saved in the active firm's Faktury folder;
// the marked one opens in the correction note window.
#include "core/ports/uslugi.h"

#include <QWidget>
#include <functional>

struct AppState;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

struct OknaNotKorygujacych {
    std::function<void()> pokazNote;  // frmNotaKorygujaca for WybranaNotaKorygujaca
};

class frmNotyKorygujace : public QWidget {
    Q_OBJECT
public:
    frmNotyKorygujace(AppState& stan, Uslugi& uslugi, OknaNotKorygujacych okna = {}, QWidget* rodzic = nullptr);

    void File1_Click();
    void cmdWybierz_Click();

private:
    AppState& stan_;
    Uslugi& uslugi_;
    OknaNotKorygujacych okna_;
    QListWidget* File1;
    QLineEdit* Dir1;
    QComboBox* Drive1;
    QPushButton *cmdWybierz, *cmdKoniec;
};
