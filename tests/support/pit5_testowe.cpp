/*
 * Supplies the PIT-5 tests with matching input at three levels: the settings file, the settings as
 * already read, and the filled window. A fourth function writes a firm's tax book year through the
 * program's own book type and writer, so the bytes follow its layout.
 */
#include "support/pit5_testowe.h"

#include "core/records/dane_ogolne.h"

// Rates are stored as percent texts, such as "17"; fields not set here keep the defaults of
// DaneOgolne.
void ZapiszUstawieniaPIT5(const FolderTestowy& folder, const QString& prog, const QString& ulga) {
    DaneOgolne d;
    d.StawkaPodatku1 = Item::Tekst(QStringLiteral("17"));
    d.StawkaPodatku2 = Item::Tekst(QStringLiteral("32"));
    d.StawkaPodatku3 = Item::Tekst(QStringLiteral("19"));
    d.ProgPodatkowy1 = Item::Tekst(prog);
    d.KwotaUlgi = Item::Tekst(ulga);
    d.WystawiajacyImie = Item::Tekst(QStringLiteral("Anna"));
    d.WystawiajacyNazwisko = Item::Tekst(QStringLiteral("Wiśniewska"));
    ZapiszDaneOgolne(ZnajdzSciezkeTworzac(folder.sciezka(), u"dane\\Dane.dta"), d);
}

// The same values as the defaults of ZapiszUstawieniaPIT5, with rates as fractions: "17" there is
// 0.17 here. Change both together.
UstawieniaPIT5 UstawieniaTestowePIT5() { return {0.17, 0.32, 0.19, 85528, 548.30}; }

OknoPIT5 OknoTestowePIT5() {
    OknoPIT5 o;
    o.txtMM = QStringLiteral("03");
    o.txtROK = QStringLiteral("2024");
    o.txtUrzad = QStringLiteral("US Kraków-Krowodrza");
    o.txtNazwisko = QStringLiteral("Kowalski");
    o.txtImie = QStringLiteral("Jan");
    o.txtDataUrodzenia = QStringLiteral("12-05-1970");
    o.txtNip = QStringLiteral("6761234567");
    o.txtKraj = QStringLiteral("POLSKA");
    o.txtWojewodztwo = QStringLiteral("małopolskie");
    o.txtPowiat = QStringLiteral("Kraków");
    o.txtGmina = QStringLiteral("Kraków");
    o.txtUlica = QStringLiteral("Długa");
    o.txtNrDomu = QStringLiteral("5");
    o.txtNrLokalu = QStringLiteral("2");
    o.txtMiejscowosc = QStringLiteral("Kraków");
    o.txtKODpocztowy = QStringLiteral("31-147");
    o.txtPoczta = QStringLiteral("Kraków");
    o.txtUdzial1 = QStringLiteral("100");
    o.txtNazwaF1 = QStringLiteral("Sklep Żółw");
    o.txtNIPF1 = QStringLiteral("6761234567");
    o.txtRegonF1 = QStringLiteral("351234567");
    o.txtMiejsceDz1 = QStringLiteral("Kraków");
    // Revenue less costs is 120000 - 20000 = 100000; less the 10000 of ZUS contributions it is
    // 90000, which is 4472 above the 85528 threshold.
    o.txtPrzychod1 = QStringLiteral("120000");
    o.txtKoszty1 = QStringLiteral("20000");
    o.txtSkladkiZUS = QStringLiteral("10000");
    o.txtSkladkiNFZ = QStringLiteral("3000");
    o.txtSumaZaliczek = QStringLiteral("10000");
    return o;
}

void ZapiszKsiegeRocznaTestowa(const FolderTestowy& folder, const QString& firma, const QString& rok,
                               const char* remanent, std::initializer_list<MiesiacTestowyKsiegi> miesiace) {
    // `rok` goes into both this date and the file name, so "2024" gives a book of 02-01-2024 in
    // ksia2024.dta.
    KsiegaRoczna k = NowaKsiegaRoczna(FirmaKsiegiRocznej{}, QStringLiteral("02-01-") + rok);
    k.naglowek.RemanentPoczatkowy = Item::LiczbaZTekstu(QString::fromLatin1(remanent));
    for (const MiesiacTestowyKsiegi& m : miesiace) {
        // The reference makes the amounts land in the book itself; a month listed twice keeps the
        // later amounts.
        MiesiacKsiegi& mk = k.miesiac(m.nr);
        mk.Zakupy = Item::LiczbaZTekstu(QString::fromLatin1(m.zakupy));
        mk.Wydatki = Item::LiczbaZTekstu(QString::fromLatin1(m.wydatki));
        mk.RemanentKM = Item::LiczbaZTekstu(QString::fromLatin1(m.remanentKM));
        mk.Przychod = Item::LiczbaZTekstu(QString::fromLatin1(m.przychod));
    }
    // The path is built with backslashes, and `firma` is its first folder.
    folder.zapiszBajty(firma + QStringLiteral("\\ksiega\\ksia") + rok + QStringLiteral(".dta"), ZapiszKsiegeRoczna(k));
}
