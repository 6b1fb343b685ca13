/*
 * Searches the book for the entries of one counterparty from a given date, lists them in a grid
 * with three totals, and opens the document behind the chosen entry. The result lives in wynik_,
 * which the grid model reads directly, so each change of its rows is followed by a refresh of the
 * model. A search runs under a progress window and a wait cursor, and its messages go through a
 * dialog wrapper that lifts both for the user. Opening a document passes its details through the
 * shared stan_.dokument before the window is asked for by name.
 */
#include "ui/books/frm_podglad_ksiegi.h"

#include "core/common/app_state.h"
#include "core/ports/uslugi.h"
#include "ui/common/kalendarz_pola.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/purchases/model_wierszy.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

frmPodgladKsiegi::frmPodgladKsiegi(AppState& stan, Uslugi& uslugi, OknaPodgladuKsiegi okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmPodgladKsiegi"));
    setWindowTitle(QStringLiteral("Szukanie operacji"));
    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QGridLayout;
    txtKient = Kontrolka<QLineEdit>(this, "txtKient");
    txtNIP = Kontrolka<QLineEdit>(this, "txtNIP");
    txtDataOd = Kontrolka<QLineEdit>(this, "txtDataOd");
    txtKient->setMinimumWidth(300);
    UlozPary(gora, {{0, 0, QStringLiteral("Klient"), txtKient},
                    {0, 2, QStringLiteral("NIP (np. 1234563218)"), txtNIP},
                    {0, 4, QStringLiteral("Data od(dd-MM-rrrr)"), txtDataOd}});
    cmdSzukaj = Kontrolka<QPushButton>(this, "cmdSzukaj", QStringLiteral("&Szukaj"));
    cmdPokazFakture = Kontrolka<QPushButton>(this, "cmdPokazFakture", QStringLiteral("&Pokaż fakture"));
    cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    gora->addWidget(cmdSzukaj, 0, 6);
    gora->addWidget(cmdPokazFakture, 0, 7);
    gora->addWidget(cmdKoniec, 0, 8);
    glowny->addLayout(gora);
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");

    const std::array<QString, kKolumnySzukania> n = NaglowkiSzukania(stan_);
    // The model keeps no copy of the rows: both lambdas look into wynik_ at the moment of the
    // call. The row number is not checked here, so the model must be refreshed whenever
    // wynik_.wiersze changes.
    model_ = new ModelWierszy(
        QStringList(n.begin(), n.end()), [this] { return static_cast<int>(wynik_.wiersze.size()); },
        [this](int w, int k) { return wynik_.wiersze[static_cast<std::size_t>(w)].komorki.value(k); }, this);
    MSFlexGrid1 = Siatka(this, "MSFlexGrid1", model_, QAbstractItemView::SingleSelection);
    MSFlexGrid1->setAccessibleName(QStringLiteral("Wpisy kontrahenta"));
    glowny->addWidget(MSFlexGrid1, 1);

    auto* sumy = new QHBoxLayout;
    LbPrzychod = Kontrolka<QLabel>(this, "LbPrzychod");
    lbZakup = Kontrolka<QLabel>(this, "lbZakup");
    lbKoszty = Kontrolka<QLabel>(this, "lbKoszty");
    for (const auto& [napis, l] : {std::pair{"Przychod", LbPrzychod}, std::pair{"Zakupy", lbZakup}, std::pair{"Koszty", lbKoszty}}) {
        sumy->addWidget(Napis(this, QString::fromUtf8(napis), l));
        sumy->addWidget(l);
        sumy->addSpacing(24);
    }
    sumy->addStretch();
    glowny->addLayout(sumy);
    PolaczPrzyciski(this, {{cmdSzukaj, &frmPodgladKsiegi::cmdSzukaj_Click},
                           {cmdPokazFakture, &frmPodgladKsiegi::cmdPokazFakture_Click},
                           {cmdKoniec, &frmPodgladKsiegi::cmdKoniec_Click}});
    new KalendarzPola(txtDataOd, MonthView1, cmdSzukaj);

    // The load: the opener's counterparty, the first of the working year.
    if (!stan_.klient.NipKlienta.isEmpty()) txtNIP->setText(stan_.klient.NipKlienta);
    if (!stan_.klient.NazwiskoKlienta.isEmpty()) txtKient->setText(stan_.klient.NazwiskoKlienta);
    // Only the last four characters of the working date are used, so 15-03-2024 gives a search
    // from 01-01-2024.
    txtDataOd->setText(QStringLiteral("01-01-") + stan_.data.DataListy.right(4));
    // The calendar starts on the date just put in the box, so this has to follow the line that
    // fills it.
    MonthView1->setSelectedDate(QDate::fromString(txtDataOd->text(), QStringLiteral("dd-MM-yyyy")));
    MonthView1->hide();
    SzerokosciKolumn(MSFlexGrid1, [](int k) { return SzerokosciSzukania[static_cast<std::size_t>(k)]; });
    resize(1240, 640);
}

namespace {
// The progress range is 12 * 100 = 1200 steps; a report for month 3 moves it to 300.
constexpr int kKrokowMiesiaca = 100;

// The wait cursor for as long as this lives, put aside while a message of the work waits for the user.
class KursorSzukania : public DialogiPoPostepie {
public:
    // Qt keeps override cursors on a stack, so this set needs exactly one restore, which the
    // destructor makes. For the same reason copying is deleted: a copy would restore a second
    // time.
    explicit KursorSzukania(Dialogs& dialogi) : DialogiPoPostepie(dialogi) { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~KursorSzukania() override { QApplication::restoreOverrideCursor(); }
    KursorSzukania(const KursorSzukania&) = delete;
    KursorSzukania& operator=(const KursorSzukania&) = delete;
    // The progress window, taken off the screen for the message, comes back with the cursor once it is answered.
    Odpowiedz Komunikat(const QString& tekst, Przyciski przyciski, Ikona ikona, const QString& tytul) override {
        MDIForm1* postep = MDIForm1::Okno();
        // The visibility is read before the message is shown, since afterwards it would no longer
        // tell whether the window had been on the screen. A progress window that was hidden before
        // stays hidden.
        const bool widoczny = postep->isVisible();
        QApplication::restoreOverrideCursor();
        const Odpowiedz o = DialogiPoPostepie::Komunikat(tekst, przyciski, ikona, tytul);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (widoczny) postep->show();
        return o;
    }
};
}  // namespace

void frmPodgladKsiegi::cmdSzukaj_Click() {
    // The current cell is dropped before the rows change, so no index from the former result
    // remains chosen while the search runs or after it.
    MSFlexGrid1->setCurrentIndex({});
    WynikSzukania w;
    {
        // The months of a year take a while: the shared progress window shows the months gone through (a
        // hundred steps a month, which the window repaints), under the wait cursor, until the search ends.
        PostepOdPierwszego postep(12 * kKrokowMiesiaca, QString());
        // Declared after postep and therefore destroyed before it. The inner block ends both
        // before the results are put on the screen.
        KursorSzukania dialogi(uslugi_.dialogs);
        w = SzukajWpisowKsiegi(stan_, {txtKient->text(), txtNIP->text(), txtDataOd->text()}, dialogi,
                               [&](int miesiac) { postep(miesiac * kKrokowMiesiaca); });
        postep.zakoncz();
    }
    // A search that stopped keeps the rows it found and the totals of the search before.
    if (w.zakonczone) {
        wynik_ = std::move(w);
        LbPrzychod->setText(wynik_.LbPrzychod);
        lbZakup->setText(wynik_.lbZakup);
        lbKoszty->setText(wynik_.lbKoszty);
    } else {
        // Only the rows are replaced here. The total labels are left alone, and so are the total
        // texts in wynik_, which keeps the two in agreement.
        wynik_.wiersze = std::move(w.wiersze);
    }
    model_->odswiez();
    if (w.zakonczone && !wynik_.wiersze.empty())
        MSFlexGrid1->scrollTo(model_->index(model_->rowCount() - 1, 0), QAbstractItemView::PositionAtTop);
}

void frmPodgladKsiegi::cmdPokazFakture_Click() {
    const QModelIndex i = MSFlexGrid1->currentIndex();
    QStringList wiersz;
    // With no current cell the column headings stand in for the row and column 0 for the cell, so
    // ZrodloWpisuSzukania is still called and gets a full row of kKolumnySzukania texts.
    if (i.isValid())
        wiersz = wynik_.wiersze[static_cast<std::size_t>(i.row())].komorki;
    else
        for (int k = 0; k < kKolumnySzukania; ++k) wiersz << model_->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
    const ZrodloWpisu z = ZrodloWpisuSzukania(stan_, wiersz, i.isValid() ? i.column() : 0, uslugi_.dialogs);
    // Set even when no window follows; the other hand-over fields change only once there is
    // something to open and a callback to open it with.
    stan_.dokument.MagazynDokumentu = z.MagazynDokumentu;
    if (z.okno == OknoZrodla::Zadne || !okna_.otworz) return;
    if (z.okno == OknoZrodla::FakturaZakupu) {
        // A purchase invoice is handed over in its own field and returns early, so PlikDokumentu
        // keeps its earlier value. The other two kinds share PlikDokumentu and differ only in the
        // form name.
        stan_.dokument.WybranaFakturaZakupu = z.WybranaFakturaZakupu;
        okna_.otworz(QStringLiteral("frmKorektaFakturyZ"));
        return;
    }
    stan_.dokument.PlikDokumentu = z.PlikDokumentu;
    okna_.otworz(z.okno == OknoZrodla::KorektaFakturySprzedazy ? QStringLiteral("frmKorektaFakturySprzedazy")
                                                              : QStringLiteral("frmKorektaRachunku"));
}

void frmPodgladKsiegi::cmdKoniec_Click() { close(); }
