/*
 * Builds the window that edits a saved sales invoice and moves the data between its controls and
 * e_, the single EdytorFaktury that the line grid's model reads as well. The constructor makes the
 * controls, connects their events and only then runs Form_Load, which reads the invoice and the
 * goods or gives up on a refusal. From there pokaz writes e_ into the controls and zbierz reads
 * the editable ones back, so what the user typed is in e_ only after zbierz. The control pointers
 * have no starting value, so nothing may use one before the step that makes it.
 */
#include "ui/sales/frm_korekta_rachunku.h"

#include "core/common/app_state.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/otwarcie_edytora.h"
#include "core/sales/towary_edytora.h"
#include "core/sales/zmiany_edytora.h"
#include "ui/common/kontrolki.h"
#include "ui/common/mdi_form1.h"
#include "ui/common/wyglad.h"
#include "ui/goods/model_towarow.h"
#include "ui/sales/kontrolki_faktury.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace K = KolumnaEdytora;
namespace T = KolumnaTowaruEdytora;

// Ties together the three functions that give the goods grid its headings, its cell contents and
// its sorting. The static object is built on the first call and lives until the program ends, so
// the reference stays good however long a goods model lasts.
const UkladSiatkiTowarow& UkladTowarowEdytora() {
    static const UkladSiatkiTowarow u{&NaglowkiTowarowEdytora, &KomorkaTowaruEdytora, &SortujTowaryEdytora};
    return u;
}

// An editable combo box with its list and starting text.
QComboBox* Lista(QWidget* rodzic, const char* nazwa, const QStringList& pozycje, const QString& tekst) {
    auto* c = Kontrolka<QComboBox>(rodzic, nazwa);
    // The order of these calls matters. A combo box that is not editable ignores setEditText, and
    // adding items to an empty one makes the first item current and puts it in the edit field. The
    // starting text therefore goes in last, and it need not be one of the items.
    c->setEditable(true);
    c->addItems(pozycje);
    c->setEditText(tekst);
    return c;
}

using OknoFaktury::Szerokosc;
using OknoFaktury::Wartosc;

}  // namespace

// ---- the window

frmKorektaRachunku::frmKorektaRachunku(AppState& stan, Uslugi& uslugi, QWidget* rodzic)
    // The editor opens as large as the screen allows: its boxes, ten lines and fifteen goods in sight.
    : EdytorDokumentu(stan, 25, rodzic), uslugi_(uslugi), pozycje_(new ModelPozycjiEdytora(e_.pozycje, this)),
      towary_(new ModelTowarow(this, UkladTowarowEdytora())) {
    // A title for the time of loading: Form_Load puts the invoice's own in its place, and after a
    // refusal this one stays.
    setWindowTitle(QStringLiteral("Korekta faktury sprzedaży nr"));
    auto* uklad = new QVBoxLayout(this);

    // Header and dates.
    auto* naglowek = new QHBoxLayout;
    // The three date and number pointers are filled by this call, so it has to stand before the
    // rows below that caption these boxes and add them to the header.
    OknoFaktury::NumerIDaty(this, "txtNumerKolejnyFakturySprzedazy", "txtDataF", txtNumerKolejnyFakturySprzedazy,
                            txtDataSprzedazy, txtDataF);
    chkDuplikat = Kontrolka<QCheckBox>(this, "chkDuplikat", QStringLiteral("Du&Plikat"));
    cmbIloscKopii = Kontrolka<QComboBox>(this, "cmbIloscKopii");
    cmbIloscKopii->setEditable(true);
    cmbIloscKopii->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    cmbIloscKopii->setEditText(QStringLiteral("1"));
    cmbIloscKopii->setAccessibleName(QStringLiteral("Liczba kopii"));
    LbMagazyn = Wartosc(this, "LbMagazyn", QStringLiteral("WW"));
    Label36 = Kontrolka<QLabel>(this, "Label36", QStringLiteral("Akcyza Nr"));
    lbNrAkcyzy = Kontrolka<QLabel>(this, "lbNrAkcyzy");
    naglowek->addWidget(Napis(this, QStringLiteral("Nr Faktury"), txtNumerKolejnyFakturySprzedazy));
    naglowek->addWidget(txtNumerKolejnyFakturySprzedazy);
    naglowek->addWidget(Napis(this, QStringLiteral("Data Sprzedaży"), txtDataSprzedazy));
    naglowek->addWidget(txtDataSprzedazy);
    naglowek->addWidget(Napis(this, QStringLiteral("Data wystawienia"), txtDataF));
    naglowek->addWidget(txtDataF);
    naglowek->addWidget(Napis(this, QStringLiteral("Magazyn /")));
    naglowek->addWidget(LbMagazyn);
    naglowek->addWidget(chkDuplikat);
    naglowek->addWidget(Napis(this, QStringLiteral("Oryginał + "), cmbIloscKopii));
    naglowek->addWidget(cmbIloscKopii);
    naglowek->addWidget(Napis(this, QStringLiteral("kopii")));
    naglowek->addWidget(Label36);
    naglowek->addWidget(lbNrAkcyzy);
    naglowek->addStretch(1);
    uklad->addLayout(naglowek);
    lbInformacja = Kontrolka<QLabel>(this, "lbInformacja");
    LbKorekta = Kontrolka<QLabel>(this, "LbKorekta");
    auto* uwagi = new QHBoxLayout;
    uwagi->addWidget(lbInformacja);
    uwagi->addWidget(LbKorekta);
    uwagi->addStretch(1);
    uklad->addLayout(uwagi);

    // The calendars are children of the window but go into no layout, so they take no room among
    // the boxes. Form_Load gives all three the same starting date.
    MonthView1 = Kontrolka<QCalendarWidget>(this, "MonthView1");
    MonthView2 = Kontrolka<QCalendarWidget>(this, "MonthView2");
    MonthView3 = Kontrolka<QCalendarWidget>(this, "MonthView3");

    // The buyer, the recipient, the codes, the type, the payment and the currency.
    auto* srodek = new QHBoxLayout;
    auto* klient = new QGridLayout;
    // Shortens the calls that make a captioned box in a given row and column. The buyer's fields
    // start in column 0 or 2, which leaves columns 1 and 3 for the boxes; that is why txtNIPSEU,
    // added by hand without a caption, goes to column 3.
    const auto pole = [this](QGridLayout* g, int w, int k, const char* nazwa, const char* napis) {
        return OknoFaktury::PolePodpisane(this, g, w, k, nazwa, napis);
    };
    txtNazwisko = pole(klient, 0, 0, "txtNazwisko", "Nazwisko(Firma)");
    txtImie = pole(klient, 1, 0, "txtImie", "Imie(cd Nazwa)");
    txtNip = pole(klient, 2, 0, "txtNip", "NIP");
    txtKod = pole(klient, 3, 0, "txtKod", "Kod");
    txtPoczta = pole(klient, 4, 0, "txtPoczta", "Poczta");
    txtMiejscowosc = pole(klient, 5, 0, "txtMiejscowosc", "Miejscowość");
    txtUlica = pole(klient, 6, 0, "txtUlica", "Ulica");
    txtNrDomu = pole(klient, 7, 0, "txtNrDomu", "Nr domu");
    txtNrLokalu = pole(klient, 8, 0, "txtNrLokalu", "Nr lokalu");
    txtSkrotK = pole(klient, 0, 2, "txtSkrotK", "Skrót nazwy");
    txtTelefon = pole(klient, 1, 2, "txtTelefon", "telefon/FAX");
    txtNrKontaKlienta = pole(klient, 2, 2, "txtNrKontaKlienta", "NrKontaKL");
    txtPeselKL = pole(klient, 3, 2, "txtPeselKL", "PESEL/Paszport");
    txtNIPSEU = Kontrolka<QLineEdit>(this, "txtNIPSEU");
    txtNIPSEU->setToolTip(QStringLiteral("jesli klient z EU wpisz kod kraju"));
    txtNIPSEU->setAccessibleName(QStringLiteral("Kod kraju klienta z EU"));
    klient->addWidget(txtNIPSEU, 4, 3);
    cmdSprNip = Kontrolka<QPushButton>(this, "cmdSprNip", QStringLiteral("&Sprawdź NIP"));
    cmdPoprawdaneKlienta = Kontrolka<QPushButton>(this, "cmdPoprawdaneKlienta", QStringLiteral("Popraw klienta w zbiorze klientów"));
    klient->addWidget(cmdSprNip, 5, 3);
    klient->addWidget(cmdPoprawdaneKlienta, 6, 2, 1, 2);
    // Forty letters of a usual name; a longer one scrolls in the box.
    Szerokosc(txtNazwisko, QString(40, u'n'));
    // These samples set the width only and limit nothing that is typed: thirteen characters for a
    // NIP written with dashes, eleven digits for a PESEL.
    Szerokosc(txtNip, QStringLiteral("000-000-00-00"));
    Szerokosc(txtPeselKL, QStringLiteral("00000000000"));
    auto* odbiorca = new QGridLayout;
    odbiorca->addWidget(Napis(this, QStringLiteral("Odbiorca")), 0, 0);
    txtOdbiorca = pole(odbiorca, 1, 0, "txtOdbiorca", "Nazwa /Nazwisko i imie(40) Odbiorcy");
    txtKODOdb = pole(odbiorca, 2, 0, "txtKODOdb", "KOD odb");
    txtPocztaOdb = pole(odbiorca, 3, 0, "txtPocztaOdb", "Poczta Odbiorcy");
    txtMiejscowoscOdb = pole(odbiorca, 4, 0, "txtMiejscowoscOdb", "Miejscowość Odbiorcy");
    txtAdresOdb = pole(odbiorca, 5, 0, "txtAdresOdb", "Adres (Ulica/nrdomu/nrlokalu) Odbiorcy");
    txtNIPOdb = pole(odbiorca, 6, 0, "txtNIPOdb", "NIP Odbiorcy");
    auto* lewa = new QVBoxLayout;
    lewa->addLayout(klient);
    lewa->addLayout(odbiorca);
    lewa->addStretch(1);
    srodek->addLayout(lewa);

    frmKody = Kontrolka<QGroupBox>(this, "frmKody", QStringLiteral("Kody"));
    auto* kody = new QGridLayout(frmKody);
    // Does for the codes what pole does for the buyer, but with frmKody as the parent, so that the
    // captions and boxes belong to the group box. Rows 3 and 4 are skipped by its callers, because
    // the two combo boxes are placed there by hand.
    const auto poleKodu = [&](int w, const char* nazwa, const char* napis) {
        auto* p = Kontrolka<QLineEdit>(frmKody, nazwa);
        kody->addWidget(Napis(frmKody, QString::fromUtf8(napis), p), w, 0);
        kody->addWidget(p, w, 1);
        return p;
    };
    TxtNrSamochodu = poleKodu(0, "TxtNrSamochodu", "Nr Samochodu");
    txtKodNadaniaNIP = poleKodu(1, "txtKodNadaniaNIP", "KodKrajuNadaniaNIP");
    txtKodSiedziby = poleKodu(2, "txtKodSiedziby", "Kod Siedziby Kklienta");
    // Form_Load has not run yet, so e_ still holds its default values here and in the other lists
    // filled from it below. pokaz later replaces these texts with those of the invoice.
    cmbKodGrupyTowarowej = Lista(frmKody, "cmbKodGrupyTowarowej", KodyGrupTowarowych(), e_.cmbKodGrupyTowarowej);
    kody->addWidget(Napis(frmKody, QStringLiteral("Kod GrupyTowarowej"), cmbKodGrupyTowarowej), 3, 0);
    kody->addWidget(cmbKodGrupyTowarowej, 3, 1);
    cmbKodTypuDokumentu = Lista(frmKody, "cmbKodTypuDokumentu", ProceduryJpk(), e_.cmbKodTypuDokumentu);
    kody->addWidget(Napis(frmKody, QStringLiteral("Kod procedury sprzedazy"), cmbKodTypuDokumentu), 4, 0);
    kody->addWidget(cmbKodTypuDokumentu, 4, 1);
    txtUwaga = poleKodu(5, "txtUwaga", "Uwagi");
    // Names the caption that poleKodu has just put in row 5, column 0. The position must follow
    // the row passed for txtUwaga: an empty cell gives a null item, and the call through it would
    // crash.
    kody->itemAtPosition(5, 0)->widget()->setObjectName(QStringLiteral("LbUwagi"));
    Szerokosc(txtUwaga, QString(25, u'n'));

    Frame1 = Kontrolka<QGroupBox>(this, "Frame1", QStringLiteral("Typ dokumentu"));
    auto* typ = new QGridLayout(Frame1);
    cmbTyp = Lista(Frame1, "cmbTyp", TypyFaktury(), e_.cmbTyp);
    cmbTyp->setToolTip(QStringLiteral("V-Zwykła VAT, S=MPP,R=Rolnicza, U=Z paragonem,K =kasowa,I=Export ,W=Wysyłkowa,"
                                      "T-turystyka,Z=Uzywane"));
    Label39 = Kontrolka<QLabel>(Frame1, "Label39");
    // Keeps room for a long type description, plus four pixels, so that the frame need not widen
    // when a short text in Label39 gives way to this one.
    Label39->setMinimumWidth(Label39->fontMetrics().horizontalAdvance(QStringLiteral("Dokument wew. z kas fiskalnych")) + 4);
    // Radio buttons with the same parent exclude each other. Having Frame1 as their parent makes
    // Option1 and Option2 a pair of their own, apart from the currency, recomputation and goods
    // options.
    Option1 = Kontrolka<QRadioButton>(Frame1, "Option1", QStringLiteral("Tak"));
    Option2 = Kontrolka<QRadioButton>(Frame1, "Option2", QStringLiteral("NIE"));
    typ->addWidget(Napis(Frame1, QStringLiteral("Typ"), cmbTyp), 0, 0);
    typ->addWidget(cmbTyp, 0, 1);
    typ->addWidget(Option1, 0, 2);
    typ->addWidget(Option2, 0, 3);
    typ->addWidget(Label39, 1, 0, 1, 4);

    auto* platnosc = new QGridLayout;
    CmbSposobPlatnosci = Lista(this, "CmbSposobPlatnosci", SposobyPlatnosci(), e_.CmbSposobPlatnosci);
    txtTerminPlatnosci = Kontrolka<QLineEdit>(this, "txtTerminPlatnosci");
    // The sample has eleven characters, one more than a date such as 01-02-2024, so a full date
    // fits with a little to spare.
    Szerokosc(txtTerminPlatnosci, QStringLiteral("00-00-00000"));
    lbIloscDni = Wartosc(this, "lbIloscDni", QStringLiteral("0000"));
    txtZadatek = Kontrolka<QLineEdit>(this, "txtZadatek");
    LbPozostajeDoSplaty = Wartosc(this, "LbPozostajeDoSplaty", QStringLiteral("-0000000000,00"));
    platnosc->addWidget(Napis(this, QStringLiteral("Płatność"), CmbSposobPlatnosci), 0, 0);
    platnosc->addWidget(CmbSposobPlatnosci, 0, 1);
    platnosc->addWidget(Napis(this, QStringLiteral("Termin"), txtTerminPlatnosci), 1, 0);
    platnosc->addWidget(txtTerminPlatnosci, 1, 1);
    platnosc->addWidget(Napis(this, QStringLiteral("Ile dni")), 2, 0);
    platnosc->addWidget(lbIloscDni, 2, 1, Qt::AlignLeft);
    platnosc->addWidget(Napis(this, QStringLiteral("Wpłata"), txtZadatek), 3, 0);
    platnosc->addWidget(txtZadatek, 3, 1);
    platnosc->addWidget(Napis(this, QStringLiteral("Pozostaje do spłaty")), 4, 0);
    platnosc->addWidget(LbPozostajeDoSplaty, 4, 1);

    auto* waluta = new QGridLayout;
    cmbWalutaKL = Kontrolka<QComboBox>(this, "cmbWalutaKL");
    cmbWalutaKL->setEditable(true);
    // Filling the list makes its first currency current. That is no choice for the invoice: pokaz
    // overwrites the text with e_.cmbWalutaKL once the invoice is loaded.
    cmbWalutaKL->addItems(WalutyFaktury());
    Label27 = Kontrolka<QLabel>(this, "Label27", QStringLiteral("KursNBP(4,1234)"));
    txtKursNBP = Kontrolka<QLineEdit>(this, "txtKursNBP");
    Label28 = Kontrolka<QLabel>(this, "Label28", QStringLiteral("DataKursu(dd-mm-rrrr"));
    txtDataKURSU = Kontrolka<QLineEdit>(this, "txtDataKURSU");
    Podpisz(Label27, txtKursNBP);
    Podpisz(Label28, txtDataKURSU);
    Szerokosc(txtDataKURSU, QStringLiteral("00-00-00000"));
    // The frame gets the addresses of the two pointers and fills them, so Option4 and Option3 can
    // be used only after this call. Option4 stands first on the screen, yet Option3 is the one
    // whose state is kept in e_.
    Frame2 = OknoFaktury::RamkaOpcji(this, "Frame2", QStringLiteral("Waluta płatności"),
                                     {&Option4, "Option4", QStringLiteral("Waluta")},
                                     {&Option3, "Option3", QStringLiteral("Vat w PLN")});
    waluta->addWidget(Napis(this, QStringLiteral("Waluta"), cmbWalutaKL), 0, 0);
    waluta->addWidget(cmbWalutaKL, 0, 1);
    waluta->addWidget(Label27, 1, 0);
    waluta->addWidget(txtKursNBP, 1, 1);
    waluta->addWidget(Label28, 2, 0);
    waluta->addWidget(txtDataKURSU, 2, 1);
    waluta->addWidget(Frame2, 3, 0, 1, 2);

    frmPrzelicz = OknoFaktury::RamkaOpcji(this, "frmPrzelicz", QStringLiteral("Przelicz fakture VAT wg :"),
                                          {&Option5, "Option5", QStringLiteral("NettoSprzeda")},
                                          {&Option6, "Option6", QStringLiteral("BruttoSprzedazy")});

    auto* kolumnaKodow = new QVBoxLayout;
    kolumnaKodow->addWidget(frmKody);
    kolumnaKodow->addWidget(Frame1);
    kolumnaKodow->addStretch(1);
    srodek->addLayout(kolumnaKodow);
    auto* kolumnaPlatnosci = new QVBoxLayout;
    kolumnaPlatnosci->addLayout(platnosc);
    kolumnaPlatnosci->addLayout(waluta);
    kolumnaPlatnosci->addWidget(frmPrzelicz);
    kolumnaPlatnosci->addStretch(1);
    srodek->addLayout(kolumnaPlatnosci);
    srodek->addStretch(1);
    uklad->addLayout(srodek);

    // The lines and their totals.
    MSFlexGrid18 = OknoFaktury::SiatkaEdytora(this, "MSFlexGrid18", pozycje_, QAbstractItemView::ContiguousSelection,
                                              QStringLiteral("Pozycje faktury"), K::Liczba, SzerokoscKolumnyPozycjiEdytora);
    uklad->addWidget(MSFlexGrid18, 2);

    // Returns the row still open, with the net, VAT and gross labels and the rebate box made. The
    // percent sign and the rebate labels are appended next in reading order, and KoniecSum then
    // finishes the row, so anything new in it belongs before that call.
    QHBoxLayout* sumy = OknoFaktury::SumyEdytora(
        this, {"txtRabaTS", QStringLiteral("000"), QStringLiteral("Brutto fakury"), QStringLiteral("Rabat"), false}, lbNetto,
        lbVAT, LbWartoscBrSprz, txtRabaTS);
    LbRabat = Kontrolka<QLabel>(this, "LbRabat");
    Label26 = Kontrolka<QLabel>(this, "Label26");
    Label37 = Kontrolka<QLabel>(this, "Label37", QStringLiteral("%"));
    Label38 = Kontrolka<QLabel>(this, "Label38");
    sumy->addWidget(Napis(this, QStringLiteral("%")));
    for (QLabel* l : {LbRabat, Label38, Label37}) sumy->addWidget(l);
    OknoFaktury::KoniecSum(this, uklad, sumy, Label26, Label20);

    // The goods grid and its controls.
    Frame3 = OknoFaktury::RamkaOpcji(this, "Frame3", QStringLiteral("Magazyn Towarów  i Pozostałe"),
                                     {&Option7, "Option7", QStringLiteral("Towary")},
                                     {&Option8, "Option8", QStringLiteral("Pozostałe")});
    // Goods are the starting choice. setChecked does not emit clicked, so Option7_Click would not
    // run from this line even if it were already connected.
    Option7->setChecked(true);
    OknoFaktury::SzukanieEdytora(this, QStringLiteral("Szukaj &towaru"), CmdSzukajT, txtSzukaj);
    cmdSzukajWgKOdu = Kontrolka<QPushButton>(this, "cmdSzukajWgKOdu", QStringLiteral("Szukaj wg kodu"));
    txtKodT = Kontrolka<QLineEdit>(this, "txtKodT");
    txtKodT->setToolTip(QStringLiteral("Mozesz uzyć scanera kodow askowych"));
    txtKodT->setAccessibleName(QStringLiteral("Kod towaru"));
    OknoFaktury::GrupaEdytora(this, CmdTylkoGrupa, CmbTylkoGrupa);
    // Gives the box a text while its list is still empty. Form_Load has to set it again, because
    // adding the groups there makes the first group current.
    CmbTylkoGrupa->setEditText(QStringLiteral("OGÓLNA"));
    cmdTylkoFaktura1 = Kontrolka<QPushButton>(this, "cmdTylkoFaktura1", QStringLiteral("Tylko &Faktura"));
    cmdSortuj = Kontrolka<QPushButton>(this, "cmdSortuj", QStringLiteral("&Sortuj"));
    dodajTowary(uklad,
                {Frame3, CmdSzukajT, txtSzukaj, cmdSzukajWgKOdu, txtKodT, CmdTylkoGrupa, CmbTylkoGrupa, cmdTylkoFaktura1, cmdSortuj},
                towary_, T::Liczba, SzerokoscKolumnyTowaruEdytora);

    // The buttons.
    using E = frmKorektaRachunku;
    // Each row gives the pointer to fill, the object name, the caption and, where there is one,
    // the click handler. Removal, packaging and TAX FREE have no handler here, so their clicks
    // must be connected elsewhere. The pointers are set by this call, which is why the layout, the
    // disabling and the connections all follow it.
    ZbudujPrzyciski<E>(
        this, {{&CmdZapiszFakture, "CmdZapiszFakture", QStringLiteral("&Zapisz zmiany"), &E::CmdZapiszFakture_Click},
               {&cmdUsunPozycje, "cmdUsunPozycje", QStringLiteral("&Usuń pozycje")},
               {&cmdKoniec, "cmdKoniec", QStringLiteral("&Koniec"), &E::cmdKoniec_Click},
               {&CmdKorektaRachunku, "CmdKorektaRachunku", QStringLiteral("&Wykonaj fakture korekcyjną(minus)"),
                &E::CmdKorektaRachunku_Click},
               {&CmdDrukFs, "CmdDrukFs", QStringLiteral("&Drukuj fakture"), &E::CmdDrukFs_Click},
               {&cmdFakturaMarza, "cmdFakturaMarza", QStringLiteral("Faktura &Marża - druk"), &E::cmdFakturaMarza_Click},
               {&cmdUproszczonyRachunek, "cmdUproszczonyRachunek", QStringLiteral("&Faktura uproszczona - druk"),
                &E::cmdUproszczonyRachunek_Click},
               {&cmdWord, "cmdWord", QStringLiteral("Wykonaj fakture w Word, RTF"), &E::cmdWord_Click},
               {&CmdDrukujParagon, "CmdDrukujParagon", QStringLiteral("Drukuj Para&Gon"), &E::CmdDrukujParagon_Click},
               {&cmdPrzywrocParagon, "cmdPrzywrocParagon", QStringLiteral("&Przywróć paragon"), &E::cmdPrzywrocParagon_Click},
               {&cmdOpakowania, "cmdOpakowania", QStringLiteral("&Opakowania")},
               {&cmdTAXFREE, "cmdTAXFREE", QStringLiteral("TAX FREE")}});
    // Laid out apart from the order they are made in, which is the order of the keyboard's focus.
    uklad->addLayout(OknoFaktury::SiatkaPrzyciskow(
        {CmdZapiszFakture, cmdUsunPozycje, CmdKorektaRachunku, CmdDrukFs, cmdFakturaMarza, cmdUproszczonyRachunek, cmdWord,
         CmdDrukujParagon, cmdPrzywrocParagon, cmdOpakowania, cmdTAXFREE, cmdKoniec},
        6));

    // Both wait for their openers to be handed over (ustawOpakowania, ustawTaxFree).
    for (QWidget* w : std::initializer_list<QWidget*>{cmdOpakowania, cmdTAXFREE}) w->setEnabled(false);

    polaczWydruki();
    // The options use clicked and the currency list uses activated, signals that come from the
    // user and not from setChecked or setEditText. pokaz can therefore set them without starting a
    // recomputation. The type box is different: editTextChanged also fires when the program
    // changes the text, so pokaz has to block its signals.
    connect(Option5, &QRadioButton::clicked, this, &frmKorektaRachunku::Option5_Click);
    connect(Option6, &QRadioButton::clicked, this, &frmKorektaRachunku::Option6_Click);
    connect(cmbTyp, &QComboBox::editTextChanged, this, [this] { cmbTyp_Change(); });
    connect(Option1, &QRadioButton::clicked, this, &frmKorektaRachunku::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmKorektaRachunku::Option2_Click);
    connect(cmbWalutaKL, &QComboBox::activated, this, [this] { cmbWalutaKL_Click(); });
    connect(Option7, &QRadioButton::clicked, this, &frmKorektaRachunku::Option7_Click);
    connect(Option8, &QRadioButton::clicked, this, &frmKorektaRachunku::Option8_Click);
    connect(CmdTylkoGrupa, &QPushButton::clicked, this, &frmKorektaRachunku::CmdTylkoGrupa_Click);
    connect(cmdTylkoFaktura1, &QPushButton::clicked, this, &frmKorektaRachunku::cmdTylkoFaktura1_Click);
    connect(CmdSzukajT, &QPushButton::clicked, this, &frmKorektaRachunku::CmdSzukajT_Click);
    // Enter in the search box does the same as the button beside it.
    connect(txtSzukaj, &QLineEdit::returnPressed, this, &frmKorektaRachunku::CmdSzukajT_Click);
    connect(cmdSzukajWgKOdu, &QPushButton::clicked, this, &frmKorektaRachunku::cmdSzukajWgKOdu_Click);
    connect(txtKodT, &QLineEdit::returnPressed, this, &frmKorektaRachunku::txtKodT_Enter);
    connect(cmdSortuj, &QPushButton::clicked, this, &frmKorektaRachunku::cmdSortuj_Click);
    // The date boxes drop their calendars when typed into.
    connect(txtDataSprzedazy, &QLineEdit::textEdited, MonthView1, &QWidget::hide);
    // textEdited comes from typing and not from setText, so a date written by the program leaves
    // the calendar as it is. Only the first two calendars are tied to a box in this way.
    connect(txtTerminPlatnosci, &QLineEdit::textEdited, MonthView2, &QWidget::hide);
    polaczZmiany();

    // Must stay last. Loading ends in pokaz, which writes to controls from every section above and
    // refreshes the line grid, so all of them have to exist by now.
    Form_Load();
}

// Opens the invoice in two stages: everything is first read into a local result, and the window
// takes it over only if the opening was not refused. It appends to the group list without clearing
// it, so a second run would show each group twice.
void frmKorektaRachunku::Form_Load() {
    // The grid holds any number of goods.
    OtwarcieEdytora o;
    // The lambda fills o by reference and hands the dialogs and the progress callback on to the
    // reading. It has to finish before this call returns, since o is examined right after it.
    wczytajZaPostepem(uslugi_.dialogs, [&](Dialogs& d, const std::function<void(int)>& p) { o = OtworzEdytorFaktury(stan_, d, p); });
    if (o.odmowa) {
        // A refusal clears the state of the open document and leaves before e_ is touched, so the
        // editor keeps its default, empty data and pokaz is not run.
        UstawOtwartyDokument(StanDokumentu::sdBrak);
        odmow();
        return;
    }
    setWindowTitle(o.tytul);
    Label36->hide();
    if (o.dataKalendarzy.isValid())
        for (QCalendarWidget* c : {MonthView1, MonthView2, MonthView3}) c->setSelectedDate(o.dataKalendarzy);
    // Making the first group current is a side effect of adding items to an empty list, so the
    // general group is written back into the box afterwards.
    CmbTylkoGrupa->addItems(o.grupy);
    CmbTylkoGrupa->setEditText(QStringLiteral("OGÓLNA"));
    // The line model holds a reference to e_.pozycje. Assigning to e_ changes that vector's
    // contents but not its place, so the reference stays valid; the grid learns of the new rows
    // only from odswiez at the end of pokaz. e_ must remain a plain member declared before
    // pozycje_.
    e_ = std::move(o.faktura);
    pokazTowary(std::move(o.towary));
    pokaz();
}

// The text boxes and the editor's texts they show.
std::vector<frmKorektaRachunku::PoleTekstu> frmKorektaRachunku::polaTekstowe() {
    // Starts with the buyer's boxes shared with other editors and adds those of this window. Each
    // entry pairs a box with the address of a text inside e_, and these addresses survive the
    // assignment of a newly loaded invoice. A new text box needs its entry here to take part.
    std::vector<PoleTekstu> pola = polaNabywcy(e_, e_.txtKod);
    pola.insert(pola.end(), {
        {txtNumerKolejnyFakturySprzedazy, &e_.txtNumerKolejnyFakturySprzedazy},
        {txtDataSprzedazy, &e_.txtDataSprzedazy}, {txtDataF, &e_.txtDataF},
        {txtNrKontaKlienta, &e_.txtNrKontaKlienta}, {txtPeselKL, &e_.txtPeselKL},
        {txtNIPSEU, &e_.txtNIPSEU},
        {txtOdbiorca, &e_.txtOdbiorca}, {txtKODOdb, &e_.txtKODOdb},
        {txtPocztaOdb, &e_.txtPocztaOdb}, {txtMiejscowoscOdb, &e_.txtMiejscowoscOdb},
        {txtAdresOdb, &e_.txtAdresOdb}, {txtNIPOdb, &e_.txtNIPOdb},
        {TxtNrSamochodu, &e_.TxtNrSamochodu}, {txtKodNadaniaNIP, &e_.txtKodNadaniaNIP},
        {txtKodSiedziby, &e_.txtKodSiedziby}, {txtUwaga, &e_.txtUwaga},
        {txtTerminPlatnosci, &e_.txtTerminPlatnosci}, {txtZadatek, &e_.txtZadatek},
        {txtKursNBP, &e_.txtKursNBP}, {txtDataKURSU, &e_.txtDataKURSU},
        {txtRabaTS, &e_.txtRabaTS},
    });
    return pola;
}

// Writes the whole of e_ into the window and can be run again after any change. It does not
// collect first, so typed text that zbierz has not yet stored is overwritten.
void frmKorektaRachunku::pokaz() {
    pokazPola(false);
    // The tables hold pointers to members, not the texts themselves, so each text is read from e_
    // at the moment it is shown. A label added to the window needs one more row here.
    const struct {
        QLabel* etykieta;
        QString EdytorFaktury::*tekst;
    } etykiety[] = {
        {lbInformacja, &EdytorFaktury::lbInformacja}, {LbKorekta, &EdytorFaktury::LbKorekta},
        {LbMagazyn, &EdytorFaktury::LbMagazyn},       {Label39, &EdytorFaktury::Label39},
        {lbIloscDni, &EdytorFaktury::lbIloscDni},     {LbPozostajeDoSplaty, &EdytorFaktury::LbPozostajeDoSplaty},
        {lbNetto, &EdytorFaktury::lbNetto},           {lbVAT, &EdytorFaktury::lbVAT},
        {LbWartoscBrSprz, &EdytorFaktury::LbWartoscBrSprz}, {Label20, &EdytorFaktury::Label20},
        {LbRabat, &EdytorFaktury::LbRabat},           {Label26, &EdytorFaktury::Label26},
    };
    for (const auto& l : etykiety) l.etykieta->setText(e_.*l.tekst);
    const struct {
        QComboBox* lista;
        QString EdytorFaktury::*tekst;
    } listy[] = {
        {cmbKodGrupyTowarowej, &EdytorFaktury::cmbKodGrupyTowarowej},
        {cmbKodTypuDokumentu, &EdytorFaktury::cmbKodTypuDokumentu},
        {CmbSposobPlatnosci, &EdytorFaktury::CmbSposobPlatnosci},
        {cmbWalutaKL, &EdytorFaktury::cmbWalutaKL},
    };
    // setEditText shows any text, even one the list lacks, so an unusual code or payment saved in
    // the invoice is kept as it stands.
    for (const auto& l : listy) l.lista->setEditText(e_.*l.tekst);
    {
        // The program's own change of the type box is no typing: the description and the options come
        // from the invoice.
        const QSignalBlocker cisza(cmbTyp);
        cmbTyp->setEditText(e_.cmbTyp);
    }
    (e_.Option2 ? Option2 : Option1)->setChecked(true);
    (e_.Option3 ? Option3 : Option4)->setChecked(true);
    (e_.Option6 ? Option6 : Option5)->setChecked(true);
    // Only the rate, its date and the currency option are hidden. The currency list itself stays,
    // so the user can still pick a currency that needs them.
    for (QWidget* w : std::initializer_list<QWidget*>{Label27, Label28, txtKursNBP, txtDataKURSU, Frame2})
        w->setVisible(e_.polaWaluty);
    // Visibility is set anew each time, both on and off, so a button hidden for one state returns
    // in the next. The order of the steps below counts: with tylkoDoOdczytu false and
    // CmdZapiszFakture false, the loop shows save, correction and removal, and the last test then
    // hides save alone. Reversed, the loop would bring save back.
    CmdDrukujParagon->setVisible(e_.CmdDrukujParagon);
    cmdPrzywrocParagon->setVisible(e_.cmdPrzywrocParagon);
    // Another warehouse's invoice: the save, the correction and the removal of lines are not offered.
    for (QPushButton* b : {CmdZapiszFakture, CmdKorektaRachunku, cmdUsunPozycje}) b->setVisible(!e_.tylkoDoOdczytu);
    // A minus correction shown is never saved from here.
    if (!e_.CmdZapiszFakture) CmdZapiszFakture->setVisible(false);
    // Comes after e_ has been replaced or changed, so that the grid drops its old rows and reads
    // the current ones.
    pozycje_->odswiez();
}

// The way back from pokaz, for what the user can edit. Labels such as the totals and the amount
// left to pay are not read, because they only display values already in e_.
void frmKorektaRachunku::zbierz() {
    zbierzPola();
    e_.cmbTyp = cmbTyp->currentText();
    e_.cmbKodGrupyTowarowej = cmbKodGrupyTowarowej->currentText();
    e_.cmbKodTypuDokumentu = cmbKodTypuDokumentu->currentText();
    e_.CmbSposobPlatnosci = CmbSposobPlatnosci->currentText();
    e_.cmbWalutaKL = cmbWalutaKL->currentText();
    // One button of each pair is enough: Option2 unchecked means Option1, Option3 unchecked means
    // Option4, and Option6 unchecked means Option5. pokaz decodes the three flags in the same way,
    // so the two methods must change together.
    e_.Option2 = Option2->isChecked();
    e_.Option3 = Option3->isChecked();
    e_.Option6 = Option6->isChecked();
}
