/*
 * Produces takings files as raw text and a firm folder to keep them in. LiniaTowaru builds one
 * goods record, DzienWzorcowy strings such records together with cash and card lines, and
 * zapiszDzien stores a text under its day. RekordyRozdzielone bends a finished text so that
 * records break across lines.
 */
#include "support/utarg_testowy.h"

QString LiniaTowaru(int nr, const QString& nazwa, const QString& netto, const QString& ilosc, const QString& brutto,
                    const QString& nettoZakupu, const QString& vat) {
    // The number fills both %1 places. The other values go in with a single arg call, in
    // placeholder order and not parameter order, so a percent sign in a name is not expanded
    // again.
    return QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\",%5,\"%6\",\"%7\",\"01-03-2024\",\"FZ 1\",\"HURT\","
                          "\"Ogolna       00\",0,\"szt\",\"K%1\",\"\"\n")
        .arg(nr)
        .arg(nazwa, netto, vat, ilosc, brutto, nettoZakupu);
}

QString DzienWzorcowy() {
    // The totals follow from these lines: cash is 100 + 7,00 + 5,00 + 15,38 - 50 - 7 = 70,38, and
    // profit is 2 x (3,24 - 2,00) - 1,00 for the gift - 0,30 for the coffee = 1,18.
    return QStringLiteral(
               "\"U\",\"Kasa dnia poprzedniego\",\"\",\"0\",\"1\",\"100\",\"\",\"05-03-2024\",\"\",\"\",\"\",\"\",\"\",\"\","
               "\"0\"\n") +
           LiniaTowaru(17, QStringLiteral("Chleb"), QStringLiteral("3,24"), QStringLiteral("2"), QStringLiteral("3,50"),
                       QStringLiteral("2,00"), QStringLiteral("8")) +
           LiniaTowaru(18, QStringLiteral("Gratis"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5,00"),
                       QStringLiteral("1,00")) +
           LiniaTowaru(19, QStringLiteral("Kawa"), QStringLiteral("12,50"), QStringLiteral("1"), QStringLiteral("15,38"),
                       QStringLiteral("12,80")) +
           QStringLiteral(
               "\"W\",\"Odbior gotówki \",\"\",\"0\",\"1\",\"-50\",\"0\",\"05-03-2024\",\"\",\"\",\"\",\"0\",\"\",\"\",\"0\"\n"
               "\"K\",\"Storno utargu płatne Kartą za poz. od 2 do 2\",\"\",\"\",\"1\",\"-7\",\"\",\"05-03-2024\",\"\",\"\","
               "\"\",\"\",\"\",\"\",\"\"\n");
}

QString RekordyRozdzielone(const QString& tresc, double od, double do_) {
    QString wynik;
    for (qsizetype p = 0; p < tresc.size();) {
        const qsizetype n = tresc.indexOf(u'\n', p);
        const qsizetype koniec = n < 0 ? tresc.size() : n + 1;
        QString linia = tresc.mid(p, koniec - p);
        // The place is that of the line's start in the untouched input, and both bounds are
        // exclusive. In "a,b\nc,d\n" the second line starts at 4 / 8 = 0,5, so bounds 0,25 and
        // 0,75 give "a,b\nc\nd\n".
        const double miejsce = static_cast<double>(p) / static_cast<double>(tresc.size());
        if (miejsce > od && miejsce < do_ && linia.contains(u',')) linia[linia.lastIndexOf(u',')] = u'\n';
        wynik += linia;
        p = koniec;
    }
    return wynik;
}

SrodowiskoUtargu::SrodowiskoUtargu(const QString& dataListy)
    : SrodowiskoTestowe({.firma = QStringLiteral("F"), .dataListy = dataListy}) {
    for (const char* f : {"utarg", "bazy", "Parametry", "ksiega"}) folder.zapiszLubFolder(QStringLiteral("F\\") + QLatin1String(f) + QStringLiteral("\\x"), QString());
    // Turns dd-mm-yyyy into yyyymmdd: 05-03-2024 becomes 20240305.
    stan.data.DataListyOdwrocona = dataListy.right(4) + dataListy.mid(3, 2) + dataListy.left(2);
    stan.parametry.OkresZmianyUkladu = QStringLiteral("202002");
    stan.parametry.PoziomKosztow = 2600;
}

void SrodowiskoUtargu::zapiszDzien(const QString& dzien, const QString& linie) {
    folder.zapisz(QStringLiteral("F\\utarg\\UD") + dzien + QStringLiteral(".dta"), linie);
}

QString SrodowiskoUtargu::czytajDzien(const QString& dzien) const {
    return folder.czytaj(QStringLiteral("F\\utarg\\UD") + dzien + QStringLiteral(".dta"));
}
