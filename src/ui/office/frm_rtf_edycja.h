#pragma once
// frmRTFEdycja: the correction-note template editor. It composes the note from the own firm and the two
// numbers of the purchase invoice handed over when it opens, lets the user edit it with simple formatting,
// search and the clipboard, opens and saves template files and saves the note as Faktury\Nota....rtf.
#include "core/office/nota_rtf.h"
#include "core/ports/uslugi.h"

#include <QWidget>

struct AppState;
class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QTextEdit;

// The two boxes of the purchase-invoice editor the note is made for.
struct FakturaDoNoty {
    QString txtNumerFakturyZakupu;         // the seller's number, printed in the title line
    QString txtNumerKolejnyFakturyZakupu;  // the sequence number in the month's register, in the file name
};

class frmRTFEdycja : public QWidget {
    Q_OBJECT
public:
    frmRTFEdycja(AppState& stan, Uslugi& uslugi, FakturaDoNoty faktura, QWidget* rodzic = nullptr);

    // The box's content, or its selection, as a document and back.
    DokumentNoty dokument(bool tylkoZaznaczenie = false) const;
    void ustawDokument(const DokumentNoty& d);
    bool zmieniony() const { return zmieniony_; }

    void cmdZapiszDokumentRTF_Click();
    void cmdDrukuj_Click();
    void cmdKoniec_Click();
    void mnuPozycjaOtworz_Click();
    void mnuPozycjaZapiszJako_Click();
    void mnuPozycjaZamknij_Click();
    void mnuPozycjaKoniec_Click();
    void mnuPozycjaWytnij_Click();
    void mnuPozycjaKopiuj_Click();
    void mnuPozycjaWklej_Click();
    void mnuPozycjaZnajdz_Click();
    void mnuPozycjaWielkieLitery_Click();
    void mnuPozycjaCzcionka_Click();
    void mnuPozycjaPogrubiona_Click();
    void mnuPozycjaKursywa_Click();
    void mnuPozycjaPodkreslenie_Click();
    void mnuPomoc_Click();

private:
    void Form_Load();
    // The save question of "&Zamknij" and "&Koniec": false when the save was given up or failed.
    bool zapytajOZapis();
    void wstaw(const DokumentNoty& d);

    AppState& stan_;
    Uslugi& uslugi_;
    FakturaDoNoty faktura_;
    bool zmieniony_ = false;
    OpisCzcionki czcionkaDialogu_;

    QMenuBar* pasek_;
    QTextEdit* RichTextBox1;
    QLabel* lbTytul;
    QLabel* lbNazwisko;
    QLabel* Label1;
    QLabel* lbImie;
    QPushButton* cmdZapiszDokumentRTF;
    QPushButton* cmdDrukuj;
    QPushButton* cmdKoniec;
};
