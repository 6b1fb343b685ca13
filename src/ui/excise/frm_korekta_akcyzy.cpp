/*
 * Shows one excise document, read by a single call to OtworzDokumentAkcyzy. The constructor does
 * all the work: it creates the boxes and the grid from small tables, then copies the returned
 * values into them. The grid's headings, widths and cells all follow the column order of
 * KolumnaWidokuAkcyzy.
 */
#include "ui/excise/frm_korekta_akcyzy.h"

#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmKorektaAkcyzy::frmKorektaAkcyzy(const QString& plik, const QString& numer, QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("frmKorektaAkcyzy"));
    auto* uklad = new QVBoxLayout(this);
    auto* pola = new QGridLayout;
    struct Pole {
        QLineEdit** pole;
        const char* nazwa;
        const char* podpis;
        const char* nazwaPodpisu;
    };
    // Each entry holds the address of a member pointer, so the loop below can store the new box in
    // the member itself. A member left out of this table would stay unset and break the filling
    // further down.
    const Pole opisy[] = {{&txtNazwa, "txtNazwa", "Nazwa i Imie klienta (Firma)", "Label1"},
                          {&txtAdresO, "txtAdresO", "Adres dostawy(Kod,Miejscowość,Ulica, Nr Domu)", "Label2"},
                          {&txtPrzewoznik, "txtPrzewoznik", "Przewożnik", "Label3"},
                          {&txtNrLokalu, "txtNrLokalu", "Nr lokalu", "Label4"},
                          {&txtNip, "txtNip", "NIP", "Label5"},
                          {&txtPeselKL, "txtPeselKL", "PESEL", "Label6"}};
    int i = 0;
    for (const Pole& p : opisy) {
        *p.pole = Kontrolka<QLineEdit>(this, p.nazwa);
        auto* podpis = Kontrolka<QLabel>(this, p.nazwaPodpisu, QString::fromUtf8(p.podpis));
        Podpisz(podpis, *p.pole);
        // Fields go two to a row with the caption above the box. For i = 3 the column is 1, the
        // caption lands in row 2 and the box in row 3.
        pola->addWidget(podpis, (i / 2) * 2, i % 2);
        pola->addWidget(*p.pole, (i / 2) * 2 + 1, i % 2);
        ++i;
    }
    uklad->addLayout(pola);

    namespace K = KolumnaWidokuAkcyzy;
    // Both arrays go by column index. A column added to K without an entry here still compiles,
    // but gets a null heading and a width of 0.
    const char* naglowki[K::Liczba] = {"Nr.kol", "Nazwa towaru   ", "Ilosc", "JMiary", "StawkaAK", "WartOpał", "VAT", "WartAkcy", "KodAkc"};
    const int szerokosci[K::Liczba] = {600, 5350, 800, 800, 1000, 1000, 800, 1000, 800};
    MSFlexGrid1 = Kontrolka<QTableWidget>(this, "MSFlexGrid1");
    MSFlexGrid1->setColumnCount(K::Liczba);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setAccessibleName(QStringLiteral("Pozycje dokumentu akcyzy"));
    for (int k = 0; k < K::Liczba; ++k) {
        QTableWidgetItem* n = NaglowekWyrozniony(QString::fromUtf8(naglowki[k]));
        // The table takes ownership of the heading item, as it does of the cells set at the end.
        MSFlexGrid1->setHorizontalHeaderItem(k, n);
        SzerokoscKolumny(MSFlexGrid1, k, szerokosci[k]);
    }
    uklad->addWidget(MSFlexGrid1, 1);
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    uklad->addWidget(cmdKoniec, 0, Qt::AlignRight);
    connect(cmdKoniec, &QPushButton::clicked, this, &QWidget::close);
    resize(Piksele(12600), Piksele(7200));

    // Form_Load
    const DokumentAkcyzyNaEkranie v = OtworzDokumentAkcyzy(plik, numer);
    setWindowTitle(v.tytul);
    txtNazwa->setText(v.txtNazwa);
    txtAdresO->setText(v.txtAdresO);
    txtPrzewoznik->setText(v.txtPrzewoznik);
    txtNrLokalu->setText(v.txtNrLokalu);
    txtNip->setText(v.txtNip);
    txtPeselKL->setText(v.txtPeselKL);
    // The rows must exist before the cells are set, since setItem does not add any. A document
    // without lines gives an empty grid; every line must hold K::Liczba values.
    MSFlexGrid1->setRowCount(static_cast<int>(v.wiersze.size()));
    for (int r = 0; r < MSFlexGrid1->rowCount(); ++r)
        for (int k = 0; k < K::Liczba; ++k)
            MSFlexGrid1->setItem(r, k, new QTableWidgetItem(v.wiersze[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]));
}
