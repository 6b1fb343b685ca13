#include "ui/sales/kontrolki_faktury.h"

#include "ui/common/kontrolki.h"
#include "ui/common/wyglad.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace OknoFaktury {

QLineEdit* Pole(QWidget* rodzic, const char* nazwa, int znaki) {
    auto* p = Kontrolka<QLineEdit>(rodzic, nazwa);
    if (znaki) p->setMinimumWidth(p->fontMetrics().horizontalAdvance(QString(znaki, u'W')) / 2 + 16);
    return p;
}

QComboBox* Lista(QWidget* rodzic, const char* nazwa, const QStringList& pozycje, const QString& tekst) {
    auto* c = Kontrolka<QComboBox>(rodzic, nazwa);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(pozycje);
    c->setEditText(tekst);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

void Para(QGridLayout* g, int wiersz, int kolumna, const QString& napis, QWidget* pole, int rozpietosc) {
    g->addWidget(Napis(g->parentWidget(), napis, pole), wiersz, kolumna);
    g->addWidget(pole, wiersz, kolumna + 1, 1, rozpietosc);
}

void PoleSumy(QLabel* l) {
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000000000,00")));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
}

void PolaNabywcy::daneNabywcy(DaneFaktury& f) const {
    f.nazwisko = txtNazwisko->text();
    f.imie = txtImie->text();
    f.nip = txtNip->text();
    f.nipSeu = txtNIPSEU->text();
    f.pesel = txtPeselKl->text();
    f.skrot = txtSkrotK->text();
    f.telefon = txtTelefon->text();
    f.kod = txtKodK->text();
    f.poczta = txtPoczta->text();
    f.miejscowosc = txtMiejscowosc->text();
    f.ulica = txtUlica->text();
    f.nrDomu = txtNrDomu->text();
    f.nrLokalu = txtNrLokalu->text();
    f.odbiorca = txtOdbiorca->text();
}

void PolaNabywcy::zbudujNabywce(QWidget* rodzic, QGridLayout* k, int znakiNazwy) {
    txtNazwisko = Pole(rodzic, "txtNazwisko", znakiNazwy);
    txtImie = Pole(rodzic, "txtImie", znakiNazwy);
    txtNIPSEU = Pole(rodzic, "txtNIPSEU", 2);
    txtNIPSEU->setToolTip(QStringLiteral("jesli klient z EU wpisz kod kraju"));
    txtNIPSEU->setAccessibleName(QStringLiteral("Kod kraju EU"));
    txtNIPSEU->setMaximumWidth(txtNIPSEU->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 12);
    txtNip = Pole(rodzic, "txtNip", 13);
    txtPeselKl = Pole(rodzic, "txtPeselKl", 11);
    txtSkrotK = Pole(rodzic, "txtSkrotK", 8);
    txtKodK = Pole(rodzic, "txtKodK", 6);
    txtPoczta = Pole(rodzic, "txtPoczta", 14);
    txtMiejscowosc = Pole(rodzic, "txtMiejscowosc", 14);
    txtUlica = Pole(rodzic, "txtUlica", 14);
    txtNrDomu = Pole(rodzic, "txtNrDomu", 4);
    txtNrLokalu = Pole(rodzic, "txtNrLokalu", 4);
    txtTelefon = Pole(rodzic, "txtTelefon", 12);
    txtOdbiorca = Pole(rodzic, "txtOdbiorca", 30);
    TxtNrSamochodu = Pole(rodzic, "TxtNrSamochodu", 10);
    txtRabaTS = Pole(rodzic, "txtRabaTS", 4);
    auto* nip = new QHBoxLayout;
    nip->addWidget(txtNIPSEU);
    nip->addWidget(txtNip, 1);
    Para(k, 0, 0, QStringLiteral("Nazwisko (Nazwa)"), txtNazwisko, 3);
    Para(k, 0, 4, QStringLiteral("Imie ( cd Nazwa)"), txtImie, 3);
    k->addWidget(Napis(rodzic, QStringLiteral("NIP"), txtNip), 1, 0);
    k->addLayout(nip, 1, 1);
    Para(k, 1, 2, QStringLiteral("PESEL"), txtPeselKl);
    Para(k, 1, 4, QStringLiteral("Skrót nazwy"), txtSkrotK);
    Para(k, 1, 6, QStringLiteral("Tel/Fax"), txtTelefon);
    Para(k, 2, 0, QStringLiteral("Kod"), txtKodK);
    Para(k, 2, 2, QStringLiteral("Poczta"), txtPoczta);
    Para(k, 2, 4, QStringLiteral("Miejscowość"), txtMiejscowosc);
    Para(k, 2, 6, QStringLiteral("Ulica"), txtUlica);
    Para(k, 3, 0, QStringLiteral("Nr domu"), txtNrDomu);
    Para(k, 3, 2, QStringLiteral("Nr lokalu"), txtNrLokalu);
    Para(k, 4, 0, QStringLiteral("Rabat %"), txtRabaTS);
    Para(k, 4, 2, QStringLiteral("NrRej Sam"), TxtNrSamochodu);
}

void Szerokosci(QTableView* s, int kolumny, int (*szerokosc)(int)) {
    for (int k = 0; k < kolumny; ++k) {
        if (const int twipy = szerokosc(k)) SzerokoscKolumny(s, k, twipy);
        else s->setColumnWidth(k, std::max(s->columnWidth(k), s->horizontalHeader()->sectionSizeHint(k)));
    }
}

}  // namespace OknoFaktury
