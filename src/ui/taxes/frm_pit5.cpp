/*
 * Lays out the monthly PIT-5 form from tables that pair a control name with a member of OknoPIT5,
 * so that one set of tables serves building, reading and writing. zbuduj registers text boxes in
 * pola_ and labels in etykiety_ under those names; zbierz and pokaz walk the joined list and look
 * each name up there. The handlers that calculate, save, load or print pass a gathered record to a
 * core function and show the record it returns. The history and the sheet are opened through
 * callbacks in okna_, and the sheet gets guarded access to five of the boxes.
 */
#include "ui/taxes/frm_pit5.h"

#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/taxes/pit5.h"
#include "core/taxes/wydruk_pit5.h"
#include "core/taxes/zapis_pit5.h"
#include "ui/common/kontrolki.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A box or label of the window: its control name, the field of OknoPIT5 it shows and its caption.
struct PoleOkna {
    // Also the key under which zbuduj registers the control. Boxes are looked up by this exact
    // text, so names have to be unique across the tables.
    const char* nazwa;
    // Pointer to a member: with &OknoPIT5::txtNip here, o.*p.pole is o.txtNip. The fields reached
    // this way are QStrings, amounts included, so nothing is converted between screen and record.
    QString OknoPIT5::*pole;
    // Left empty where the caption comes from elsewhere, as in the two-firm rows, whose caption
    // stands in WierszFirm.
    const char* podpis;
};

// The order sets the layout: zbuduj fills three columns of six from top to bottom, so an entry
// added in the middle shifts those after it, and a nineteenth would open a fourth column.
const PoleOkna kPodatnik[] = {
    {"txtDataWykonania", &OknoPIT5::txtDataWykonania, "Data wykonania"},
    {"txtMM", &OknoPIT5::txtMM, "Miesiąc"},
    {"txtROK", &OknoPIT5::txtROK, "Rok"},
    {"txtUrzad", &OknoPIT5::txtUrzad, "Urząd Skarbowy"},
    {"txtNazwisko", &OknoPIT5::txtNazwisko, "Nazwisko"},
    {"txtImie", &OknoPIT5::txtImie, "Imię"},
    {"txtDataUrodzenia", &OknoPIT5::txtDataUrodzenia, "Data urodzenia"},
    {"txtNip", &OknoPIT5::txtNip, "NIP"},
    {"txtKraj", &OknoPIT5::txtKraj, "Kraj"},
    {"txtWojewodztwo", &OknoPIT5::txtWojewodztwo, "Województwo"},
    {"txtPowiat", &OknoPIT5::txtPowiat, "Powiat"},
    {"txtGmina", &OknoPIT5::txtGmina, "Gmina"},
    {"txtUlica", &OknoPIT5::txtUlica, "Ulica"},
    {"txtNrDomu", &OknoPIT5::txtNrDomu, "Nr domu"},
    {"txtNrLokalu", &OknoPIT5::txtNrLokalu, "Nr lokalu"},
    {"txtMiejscowosc", &OknoPIT5::txtMiejscowosc, "Miejscowość"},
    {"txtKODpocztowy", &OknoPIT5::txtKODpocztowy, "Kod pocztowy"},
    {"txtPoczta", &OknoPIT5::txtPoczta, "Poczta"},
};

// A firm's boxes: the wide ones (name, place, folder) each on a line of its own, the others two to a line.
struct PoleFirmy {
    PoleOkna p;
    bool szerokie = false;
    // True builds a label in place of a text box: the value is shown and gathered but cannot be
    // typed.
    bool etykieta = false;
};
// The position in this list selects the place from kMiejsca inside zbuduj, so the two go together
// entry by entry: twelve boxes, twelve places. kFirma2 keeps the same order, which gives both
// firms the same frame.
const PoleFirmy kFirma1[] = {
    {{"txtNazwaF1", &OknoPIT5::txtNazwaF1, "Nazwa firmy"}, true},
    {{"txtMiejsceDz1", &OknoPIT5::txtMiejsceDz1, "Miejsce działalności"}, true},
    {{"txtSciezka1", &OknoPIT5::txtSciezka1, "Ścieżka do ksiegi"}, true},
    {{"txtUdzial1", &OknoPIT5::txtUdzial1, "Udział %"}},
    {{"txtSkrot1", &OknoPIT5::txtSkrot1, "Skrót firmy"}},
    {{"txtNIPF1", &OknoPIT5::txtNIPF1, "NIP"}},
    {{"txtRegonF1", &OknoPIT5::txtRegonF1, "Regon"}},
    {{"txtPrzychod1", &OknoPIT5::txtPrzychod1, "Przychód od 01"}},
    {{"txtKoszty1", &OknoPIT5::txtKoszty1, "Koszty od 01"}},
    {{"txtDochod1", &OknoPIT5::txtDochod1, "Dochód"}},
    {{"txtStrata1", &OknoPIT5::txtStrata1, "Strata"}},
    {{"lbRoznicaRemanentow1", &OknoPIT5::lbRoznicaRemanentow1, "Różnica remanentów"}, false, true},
};
const PoleFirmy kFirma2[] = {
    {{"txtNazwaF2", &OknoPIT5::txtNazwaF2, "Nazwa firmy"}, true},
    {{"txtMiejsceDz2", &OknoPIT5::txtMiejsceDz2, "Miejsce działalności"}, true},
    {{"txtSciezka2", &OknoPIT5::txtSciezka2, "Ścieżka do ksiegi"}, true},
    {{"txtUdzial2", &OknoPIT5::txtUdzial2, "Udział %"}},
    {{"txtSkrot2", &OknoPIT5::txtSkrot2, "Skrót firmy"}},
    {{"txtNIPF2", &OknoPIT5::txtNIPF2, "NIP"}},
    {{"txtRegonF2", &OknoPIT5::txtRegonF2, "Regon"}},
    {{"txtPrzychod2", &OknoPIT5::txtPrzychod2, "Przychód od 01"}},
    {{"txtKoszty2", &OknoPIT5::txtKoszty2, "Koszty od 01"}},
    {{"txtDochod2", &OknoPIT5::txtDochod2, "Dochód"}},
    {{"txtStrata2", &OknoPIT5::txtStrata2, "Strata"}},
    {{"lbRoznicaRemanentow2", &OknoPIT5::lbRoznicaRemanentow2, "Różnica remanentów"}, false, true},
};

// The two firms side by side: the caption, then the control of firm 1 and of firm 2.
struct WierszFirm {
    const char* podpis;
    // Their own captions stay empty, because one caption at the start of the row serves both
    // controls.
    PoleOkna f1, f2;
    // Applies to both firms, except that a name accepted by PoleTekstoweRoczne stays a text box on
    // the side of firm 1.
    bool etykieta = false;
};

// Built with the label flag off, so these are boxes to type in. Three of them, txtSumaZaliczek,
// txtSkladkiZUS and txtSkladkiNFZ, are also written by the sheet through dlaArkusza, which finds
// them by name.
const PoleOkna kPodatek[] = {
    {"txtSumaZaliczek", &OknoPIT5::txtSumaZaliczek, "Suma zaliczek od 01"},
    {"txtSkladkiZUS", &OknoPIT5::txtSkladkiZUS, "Składki ZUS"},
    {"txtSkladkiNFZ", &OknoPIT5::txtSkladkiNFZ, "Składki NFZ"},
    {"txtPodatekNaliczonyOd01", &OknoPIT5::txtPodatekNaliczonyOd01, "Podatek nalicz. od 01"},
    {"txtZaliczkaMiesieczna", &OknoPIT5::txtZaliczkaMiesieczna, "Zaliczka miesięczna"},
};
// Shown as labels below the tax boxes. zbierz reads them back all the same, so totals worked out
// by one operation reach the next.
const PoleOkna kRazem[] = {
    {"lbKwotaNadwyzki", &OknoPIT5::lbKwotaNadwyzki, "Kwota zapłaconej nadwyżki"},
    {"lbRazemPrzychod", &OknoPIT5::lbRazemPrzychod, "Razem przychód"},
    {"lbRazemKoszty", &OknoPIT5::lbRazemKoszty, "Razem koszty"},
    {"lbRazemDochod", &OknoPIT5::lbRazemDochod, "Razem dochód"},
    {"lbRazemStrata", &OknoPIT5::lbRazemStrata, "Razem strata"},
};

// The annual settlement: the firms' rows, then the totals.
const WierszFirm kRoczneFirmy[] = {
    {"Udział %", {"lbUdzial1", &OknoPIT5::lbUdzial1, ""}, {"lbUdzial2", &OknoPIT5::lbUdzial2, ""}, true},
    {"Udział w przychodzie %", {"LbUdzialP1", &OknoPIT5::LbUdzialP1, ""}, {"LbUdzialP2", &OknoPIT5::LbUdzialP2, ""},
     true},
    {"Przychód z udziału", {"txtPrzychody1", &OknoPIT5::txtPrzychody1, ""}, {"lbPrzychod2", &OknoPIT5::lbPrzychod2, ""},
     true},
    {"Udział w kosztach %", {"LbUdzialK1", &OknoPIT5::LbUdzialK1, ""}, {"lbUdzialK2", &OknoPIT5::lbUdzialK2, ""}, true},
    {"Koszty z udziału", {"lbKoszty1", &OknoPIT5::lbKoszty1, ""}, {"lbKoszty2", &OknoPIT5::lbKoszty2, ""}, true},
    {"Dochód remanentowy", {"lbDochodRemanentowy1", &OknoPIT5::lbDochodRemanentowy1, ""},
     {"lbDochodRemanentowy2", &OknoPIT5::lbDochodRemanentowy2, ""}, true},
};
// Built as labels apart from txtKosztyRazem, which PoleTekstoweRoczne turns into a text box.
const PoleOkna kRoczneRazem[] = {
    {"lbDochodRemanentowy", &OknoPIT5::lbDochodRemanentowy, "Dochód remanentowy razem"},
    {"txtKosztyRazem", &OknoPIT5::txtKosztyRazem, "Koszty razem"},
    {"LBZUS", &OknoPIT5::LBZUS, "Składki ZUS"},
    {"lbPodstawa", &OknoPIT5::lbPodstawa, "Podstawa podatku"},
    {"LBProcentPod", &OknoPIT5::LBProcentPod, "Stawka podatku"},
    {"lbWaroscPodatku", &OknoPIT5::lbWaroscPodatku, "Podatek"},
    {"LbSkladkiNFOZ", &OknoPIT5::LbSkladkiNFOZ, "Składki NFZ"},
    {"LBZaliczkiMRazem", &OknoPIT5::LBZaliczkiMRazem, "Zaliczki razem"},
    {"lbPodatekRoczny", &OknoPIT5::lbPodatekRoczny, "Podatek do zapłaty za rok"},
};

// The boxes of the annual frame that are text boxes; every other control of the frame is a label.
bool PoleTekstoweRoczne(QStringView nazwa) { return nazwa == u"txtPrzychody1" || nazwa == u"txtKosztyRazem"; }

// Every control of the window with its field, in one list.
std::vector<PoleOkna> WszystkiePola() {
    // The list is built anew on each call and is what zbierz and pokaz go by. A control created in
    // zbuduj but absent here would appear in the window yet never be filled or gathered.
    std::vector<PoleOkna> w;
    for (const auto& p : kPodatnik) w.push_back(p);
    for (const auto& f : kFirma1) w.push_back(f.p);
    for (const auto& f : kFirma2) w.push_back(f.p);
    for (const auto& p : kPodatek) w.push_back(p);
    for (const auto& p : kRazem) w.push_back(p);
    for (const auto& r : kRoczneFirmy) {
        w.push_back(r.f1);
        w.push_back(r.f2);
    }
    for (const auto& p : kRoczneRazem) w.push_back(p);
    // This label stands in no table because zbuduj places it by hand, so it is added separately.
    w.push_back({"Label41", &OknoPIT5::Label41, ""});
    return w;
}

}  // namespace

// The callbacks in okna are moved into the window, while the state and the services stay
// references and must outlive it.
frmPIT5::frmPIT5(AppState& stan, Uslugi& uslugi, OknaPIT5 okna, QWidget* rodzic)
    : QWidget(rodzic), stan_(stan), uslugi_(uslugi), okna_(std::move(okna)) {
    setObjectName(QStringLiteral("frmPIT5"));
    setWindowTitle(QStringLiteral("Pit5 -Ver.15"));
    setAttribute(Qt::WA_DeleteOnClose);
    // zbuduj comes first: it fills the two maps that Form_Load relies on. Controls not yet
    // registered would be passed over by pokaz without a sign, and the null radio buttons would
    // crash it.
    zbuduj();
    Form_Load();
}

frmPIT5::~frmPIT5() = default;

void frmPIT5::zbuduj() {
    // Creates one control, registers it in exactly one of the two maps and puts it into a single
    // cell. The casts are needed because a lambda has one return type while the branches make a
    // QLabel and a QLineEdit.
    const auto pole = [this](QGridLayout* siatka, const PoleOkna& p, int wiersz, int kolumna, bool etykieta) {
        const QString nazwa = ZUtf8(p.nazwa);
        if (etykieta) {
            auto* l = Kontrolka<QLabel>(this, p.nazwa, QString());
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
            // An empty label would shrink to nothing; this keeps room for a negative amount of
            // seven digits and two decimals.
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-9999999,99")) + 8);
            etykiety_[nazwa] = l;
            siatka->addWidget(l, wiersz, kolumna);
            return static_cast<QWidget*>(l);
        }
        auto* e = Kontrolka<QLineEdit>(this, p.nazwa);
        pola_[nazwa] = e;
        siatka->addWidget(e, wiersz, kolumna);
        return static_cast<QWidget*>(e);
    };
    const auto kolumna = [&](QGridLayout* siatka, const auto& pola, bool etykiety, int odKolumny = 0) {
        // Starts below what the grid already holds, so a second call continues the same column:
        // the rows of kRazem follow those of kPodatek.
        int w = siatka->rowCount();
        for (const PoleOkna& p : pola) {
            QLabel* podpis = Napis(this, ZUtf8(p.podpis));
            siatka->addWidget(podpis, w, odKolumny);
            // The flag covers the whole table and the name check makes the exception: for
            // txtKosztyRazem, true && !true gives false, hence a text box; for LBZUS it stays
            // true, hence a label.
            QWidget* k = pole(siatka, p, w, odKolumny + 1, etykiety && !PoleTekstoweRoczne(QString::fromUtf8(p.nazwa)));
            Podpisz(podpis, k);
            ++w;
        }
    };
    const auto firmy = [&](QGridLayout* siatka, const auto& wiersze, bool roczne) {
        siatka->addWidget(Napis(this, QStringLiteral("Firma 1")), 0, 1);
        siatka->addWidget(Napis(this, QStringLiteral("Firma 2")), 0, 2);
        // Row 0 is taken by the two firm headings.
        int w = 1;
        for (const WierszFirm& r : wiersze) {
            QLabel* podpis = Napis(this, ZUtf8(r.podpis));
            siatka->addWidget(podpis, w, 0);
            // Just the control of firm 1 is tested, since the text box among these rows is
            // txtPrzychody1; its neighbour lbPrzychod2 follows r.etykieta and becomes a label.
            const bool etykieta1 = r.etykieta && !(roczne && PoleTekstoweRoczne(QString::fromUtf8(r.f1.nazwa)));
            Podpisz(podpis, pole(siatka, r.f1, w, 1, etykieta1));
            pole(siatka, r.f2, w, 2, r.etykieta);
            ++w;
        }
    };

    // A firm's frame: the name across it, the place and the book's folder side by side, then four boxes a line.
    const auto firma = [&](const char* nazwa, const QString& tytul, const auto& pola) {
        // A place counted in caption-and-control pairs: the grid row, the index of the first pair
        // and the number of pairs covered. A pair takes two grid columns, so a full row of four
        // pairs is eight columns wide.
        struct Miejsce {
            int wiersz, para, pary;
        };
        // The third entry, {1, 2, 2}, is the folder: its caption goes to column 2 * 2 = 4, and its
        // box to column 5 across 2 * 2 - 1 = 3 columns, that is 5 to 7. The name, {0, 0, 4}, has
        // its caption in column 0 and its box in columns 1 to 7.
        static const Miejsce kMiejsca[] = {{0, 0, 4}, {1, 0, 2}, {1, 2, 2}, {2, 0, 1}, {2, 1, 1}, {2, 2, 1},
                                           {2, 3, 1}, {3, 0, 1}, {3, 1, 1}, {3, 2, 1}, {3, 3, 1}, {4, 0, 1}};
        auto* ramka = Kontrolka<QGroupBox>(this, nazwa, tytul);
        auto* siatka = new QGridLayout(ramka);
        int i = 0;
        for (const PoleFirmy& f : pola) {
            // Steps through both lists together with no bounds check, so a firm's table may not
            // have more than twelve entries.
            const Miejsce& m = kMiejsca[i++];
            QLabel* podpis = Napis(this, ZUtf8(f.p.podpis));
            siatka->addWidget(podpis, m.wiersz, 2 * m.para);
            QWidget* e = pole(siatka, f.p, m.wiersz, 2 * m.para + 1, f.etykieta);
            // pole has already put the control into one cell. Adding it again makes Qt take it out
            // of the layout and insert it with the wider span, so it is not held twice.
            siatka->addWidget(e, m.wiersz, 2 * m.para + 1, 1, 2 * m.pary - 1);
            Podpisz(podpis, e);
        }
        return ramka;
    };

    auto* glowny = new QVBoxLayout(this);
    auto* ramkaPodatnika = Kontrolka<QGroupBox>(this, "FramePodatnik", QStringLiteral("Dane podatnika"));
    auto* siatkaPodatnika = new QGridLayout(ramkaPodatnika);
    {
        int w = 0;
        for (const PoleOkna& p : kPodatnik) {
            // Six entries to a column pair: for w = 13, the house number, 13 / 6 = 2 gives caption
            // column 4 and box column 5, and 13 % 6 = 1 gives row 1.
            const int kol = 2 * (w / 6);
            QLabel* podpis = Napis(this, ZUtf8(p.podpis));
            siatkaPodatnika->addWidget(podpis, w % 6, kol);
            QWidget* e = pole(siatkaPodatnika, p, w % 6, kol + 1, false);
            // Room for the longest office or street a firm record holds.
            e->setMinimumWidth(
                e->fontMetrics().horizontalAdvance(QStringLiteral("Drugi Urząd Skarbowy Łódź-Bałuty w Łodzi")) + 16);
            Podpisz(podpis, e);
            ++w;
        }
    }
    glowny->addWidget(ramkaPodatnika);

    auto* srodek = new QHBoxLayout;
    glowny->addLayout(srodek);
    auto* ukladFirm = new QVBoxLayout;
    srodek->addLayout(ukladFirm);
    ukladFirm->addWidget(firma("FrameFirma1", QStringLiteral("Firma 1"), kFirma1));
    ukladFirm->addWidget(firma("FrameFirma2", QStringLiteral("Firma 2"), kFirma2));
    auto* ramkaPodatku = Kontrolka<QGroupBox>(this, "FramePodatek", QStringLiteral("Podatek"));
    auto* siatkaPodatku = new QGridLayout(ramkaPodatku);
    kolumna(siatkaPodatku, kPodatek, false);
    kolumna(siatkaPodatku, kRazem, true);
    srodek->addWidget(ramkaPodatku);

    auto* dol = new QHBoxLayout;
    glowny->addLayout(dol);
    auto* Frame2 = Kontrolka<QGroupBox>(this, "Frame2", QStringLiteral("Rozliczenie roczne remanentami"));
    auto* uklad2 = new QHBoxLayout(Frame2);
    auto* siatkaRocznaFirm = new QGridLayout;
    // The grid belongs to no widget yet, so the new controls are still children of the window;
    // they move into Frame2 when addLayout joins the grid to uklad2.
    firmy(siatkaRocznaFirm, kRoczneFirmy, true);
    uklad2->addLayout(siatkaRocznaFirm);
    auto* siatkaRocznaRazem = new QGridLayout;
    kolumna(siatkaRocznaRazem, kRoczneRazem, true);
    uklad2->addLayout(siatkaRocznaRazem);
    auto* przyciskiRoczne = new QVBoxLayout;
    auto* cmdPobierzDane = Kontrolka<QPushButton>(this, "cmdPobierzDane", QStringLiteral("&Pobierz dane  z ksiegi "));
    auto* cmdDrukRocznego =
        Kontrolka<QPushButton>(this, "cmdDrukRocznego", QStringLiteral("Drukuj rozliczenie &Remanentami"));
    przyciskiRoczne->addWidget(cmdPobierzDane);
    przyciskiRoczne->addWidget(cmdDrukRocznego);
    przyciskiRoczne->addStretch();
    uklad2->addLayout(przyciskiRoczne);
    dol->addWidget(Frame2);
    auto* Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Pobranie danych  z ksiąg przychodu i rozchodu"));
    auto* uklad1 = new QHBoxLayout(Frame1);
    auto* cmdPobierzFirme1 = Kontrolka<QPushButton>(this, "cmdPobierzFirme1", QStringLiteral("Firma &1"));
    auto* cmdPobierzFirme2 = Kontrolka<QPushButton>(this, "cmdPobierzFirme2", QStringLiteral("Firma &2"));
    uklad1->addWidget(cmdPobierzFirme1);
    uklad1->addWidget(cmdPobierzFirme2);
    auto* dolPrawy = new QVBoxLayout;
    dolPrawy->addWidget(Frame1);
    auto* ramkaLiniowy = Kontrolka<QGroupBox>(this, "FrameLiniowy", QStringLiteral("Podatek liniowy"));
    auto* ukladLiniowy = new QHBoxLayout(ramkaLiniowy);
    // Once in the same frame, the two radio buttons share a parent, which is what makes them
    // exclude each other.
    Option1 = Kontrolka<QRadioButton>(this, "Option1", QStringLiteral("Tak"));
    Option2 = Kontrolka<QRadioButton>(this, "Option2", QStringLiteral("Nie"));
    ukladLiniowy->addWidget(Option1);
    ukladLiniowy->addWidget(Option2);
    auto* Label41 = Kontrolka<QLabel>(this, "Label41", QString());
    Label41->setMinimumWidth(Label41->fontMetrics().horizontalAdvance(QStringLiteral("Zapisane ! ")) + 8);
    // Registered by hand, since pole does not create this label; without the entry the lookup in
    // zbierz and pokaz would skip it.
    etykiety_[QStringLiteral("Label41")] = Label41;
    ukladLiniowy->addWidget(Label41);
    dolPrawy->addWidget(ramkaLiniowy);
    dol->addLayout(dolPrawy);

    auto* przyciski = new QGridLayout;
    glowny->addLayout(przyciski);
    auto* cmdWylicz = Kontrolka<QPushButton>(this, "cmdWylicz", QStringLiteral("&Wylicz"));
    auto* cmdZapisz = Kontrolka<QPushButton>(this, "cmdZapisz", QStringLiteral("&Zapisz"));
    auto* cmdZapiszDane = Kontrolka<QPushButton>(this, "cmdZapiszDane", QStringLiteral("Z&apisz dane"));
    auto* CmdZeZbioru = Kontrolka<QPushButton>(this, "CmdZeZbioru", QStringLiteral("&Pobierz ze zbioru  miesiąca"));
    auto* cmdDrukuj = Kontrolka<QPushButton>(this, "cmdDrukuj", QStringLiteral("&Drukuj PIT5"));
    auto* cmdDrukZaliczki = Kontrolka<QPushButton>(this, "cmdDrukZaliczki", QStringLiteral("Druk Zaliczki &M"));
    auto* cmdHistoriaPit5 = Kontrolka<QPushButton>(this, "cmdHistoriaPit5", QStringLiteral("&Historia PIT5"));
    auto* cmdArkusz = Kontrolka<QPushButton>(this, "cmdArkuszWpłatZusIPodatków",
                                             QStringLiteral("&Arkusz wpłat Zus i Podatków"));
    auto* cmdKoniec = Kontrolka<QPushButton>(this, "cmdKoniec", QStringLiteral("&Koniec"));
    int i = 0;
    for (QPushButton* b : {cmdWylicz, cmdZapisz, cmdZapiszDane, CmdZeZbioru, cmdDrukuj, cmdDrukZaliczki, cmdHistoriaPit5,
                           cmdArkusz, cmdKoniec}) {
        // Five buttons to a row: numbers 0 to 4 fill the first row, and cmdArkusz, number 7, lands
        // in row 1, column 2.
        przyciski->addWidget(b, i / 5, i % 5);
        ++i;
    }
    // A window opened without a callback shows its button greyed out; the click handlers check the
    // callback once more before calling it.
    cmdHistoriaPit5->setEnabled(static_cast<bool>(okna_.otworzHistorie));
    cmdArkusz->setEnabled(static_cast<bool>(okna_.otworzArkusz));

    PolaczPrzyciski(this, {{cmdWylicz, &frmPIT5::cmdWylicz_Click},
                           {cmdZapisz, &frmPIT5::cmdZapisz_Click},
                           {cmdZapiszDane, &frmPIT5::cmdZapiszDane_Click},
                           {CmdZeZbioru, &frmPIT5::CmdZeZbioru_Click},
                           {cmdPobierzFirme1, &frmPIT5::cmdPobierzFirme1_Click},
                           {cmdPobierzFirme2, &frmPIT5::cmdPobierzFirme2_Click},
                           {cmdPobierzDane, &frmPIT5::cmdPobierzDane_Click},
                           {cmdDrukuj, &frmPIT5::cmdDrukuj_Click},
                           {cmdDrukZaliczki, &frmPIT5::cmdDrukZaliczki_Click},
                           {cmdDrukRocznego, &frmPIT5::cmdDrukRocznego_Click},
                           {cmdHistoriaPit5, &frmPIT5::cmdHistoriaPit5_Click},
                           {cmdArkusz, &frmPIT5::cmdArkuszWplatZusIPodatkow_Click},
                           {cmdKoniec, &frmPIT5::cmdKoniec_Click}});
}

void frmPIT5::Form_Load() {
    // OtworzPIT5 supplies the first record, and pokaz spreads it over the boxes just as it does
    // after a button.
    pokaz(OtworzPIT5(stan_, uslugi_.dialogs).okno);
}

// Builds the record from nothing but the screen, so whatever was typed since the last pokaz is
// included, unchecked.
OknoPIT5 frmPIT5::zbierz() const {
    OknoPIT5 o;
    // A name is sought among the boxes first and then among the labels; one found in neither map
    // leaves its field at the default. Reading the labels matters because computed values are kept
    // nowhere else in the window.
    for (const PoleOkna& p : WszystkiePola()) {
        const QString n = ZUtf8(p.nazwa);
        if (auto e = pola_.find(n); e != pola_.end())
            o.*p.pole = e->second->text();
        else if (auto l = etykiety_.find(n); l != etykiety_.end())
            o.*p.pole = l->second->text();
    }
    // One flag is enough, because Option2 is its opposite.
    o.Option1 = Option1->isChecked();
    return o;
}

// The mirror of zbierz over the same list. It overwrites every registered control, so a record
// passed in must be complete: an empty field clears its box.
void frmPIT5::pokaz(const OknoPIT5& o) {
    for (const PoleOkna& p : WszystkiePola()) {
        const QString n = ZUtf8(p.nazwa);
        if (auto e = pola_.find(n); e != pola_.end())
            e->second->setText(o.*p.pole);
        else if (auto l = etykiety_.find(n); l != etykiety_.end())
            l->second->setText(o.*p.pole);
    }
    Option1->setChecked(o.Option1);
    // Both buttons are set because Qt does not let the checked button of an exclusive pair be
    // unchecked directly. Going from Tak to Nie, the line above has no effect and checking Option2
    // makes the switch.
    Option2->setChecked(!o.Option1);
}

// The pattern of the handlers below: gather, run one core function, show the okno it returns.
// Other parts of the result are not looked at here.
void frmPIT5::cmdWylicz_Click() { pokaz(WyliczPIT5(zbierz(), stan_, uslugi_.dialogs).okno); }
void frmPIT5::cmdZapisz_Click() { pokaz(ZapiszMiesiacPIT5(zbierz(), stan_, uslugi_.dialogs).okno); }
void frmPIT5::cmdZapiszDane_Click() { pokaz(ZapiszDanePIT5(zbierz(), stan_, uslugi_.dialogs).okno); }
void frmPIT5::CmdZeZbioru_Click() { pokaz(WczytajMiesiacPIT5(zbierz(), stan_, uslugi_.dialogs).okno); }
// The number tells the core function which firm to fetch; the complete record still goes in and
// comes back, since pokaz rewrites both firms.
void frmPIT5::cmdPobierzFirme1_Click() { pokaz(PobierzFirmePIT5(zbierz(), 1, stan_, uslugi_.dialogs).okno); }
void frmPIT5::cmdPobierzFirme2_Click() { pokaz(PobierzFirmePIT5(zbierz(), 2, stan_, uslugi_.dialogs).okno); }
// This call gets no dialogs, so it has no way through them to ask or report anything.
void frmPIT5::cmdPobierzDane_Click() { pokaz(PobierzRozliczenieRocznePIT5(zbierz(), stan_).okno); }
void frmPIT5::cmdDrukuj_Click() { pokaz(DrukujPIT5(zbierz(), stan_, uslugi_).okno); }
void frmPIT5::cmdDrukZaliczki_Click() { pokaz(DrukujZaliczkePIT5(zbierz(), stan_, uslugi_).okno); }
void frmPIT5::cmdDrukRocznego_Click() { pokaz(DrukujRozliczenieRocznePIT5(zbierz(), stan_, uslugi_).okno); }
void frmPIT5::cmdHistoriaPit5_Click() {
    if (okna_.otworzHistorie) okna_.otworzHistorie();
}
void frmPIT5::cmdArkuszWplatZusIPodatkow_Click() {
    if (okna_.otworzArkusz) okna_.otworzArkusz(dlaArkusza());
}
// With WA_DeleteOnClose this destroys the window and its boxes; callbacks handed to the sheet
// notice that through their QPointers.
void frmPIT5::cmdKoniec_Click() { close(); }

// Packs access to five boxes into callbacks that hold QPointers and not this window, since a
// captured this would dangle after closing. The texts are read when a callback runs, so the sheet
// sees later edits of the month and year as well.
OknoPIT5DlaArkusza frmPIT5::dlaArkusza() {
    // The sheet may outlive this window: every callback looks at the boxes only while they stand.
    OknoPIT5DlaArkusza a;
    // at() expects the name to be registered and throws if it is not, so renaming one of these
    // controls in the tables means changing it here too. The QPointer turns null by itself when
    // the box is destroyed.
    QPointer<QLineEdit> mm = pola_.at(QStringLiteral("txtMM"));
    QPointer<QLineEdit> rok = pola_.at(QStringLiteral("txtROK"));
    // The month box stands for the whole window, being its child and destroyed along with it.
    a.otwarte = [mm] { return !mm.isNull(); };
    a.txtMM = [mm] { return mm ? mm->text() : QString(); };
    a.txtROK = [rok] { return rok ? rok->text() : QString(); };
    // No value means that the window is gone; otherwise OkresMiesiacaZPol decides what the two
    // current texts amount to.
    a.okres = [mm, rok]() -> std::optional<OkresMiesiaca> {
        if (!mm || !rok) return std::nullopt;
        return OkresMiesiacaZPol(mm->text(), rok->text());
    };
    QPointer<QLineEdit> zaliczki = pola_.at(QStringLiteral("txtSumaZaliczek"));
    QPointer<QLineEdit> zus = pola_.at(QStringLiteral("txtSkladkiZUS"));
    QPointer<QLineEdit> nfz = pola_.at(QStringLiteral("txtSkladkiNFZ"));
    // Writes all three amounts or none: the check comes before the first setText. The new texts
    // stay on screen until a later button gathers them, as nothing is calculated or saved here.
    a.wpiszSkladki = [zaliczki, zus, nfz](const QString& z, const QString& s, const QString& n) {
        if (!zaliczki || !zus || !nfz) return;
        zaliczki->setText(z);
        zus->setText(s);
        nfz->setText(n);
    };
    return a;
}
