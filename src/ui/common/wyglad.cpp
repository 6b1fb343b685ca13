/*
 * Sets the language and font the windows share and turns widths in twips into pixels of the
 * primary screen.
 */
#include "ui/common/wyglad.h"

#include "ui/common/ekran.h"

#include <QApplication>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTableView>
#include <QTranslator>

void UstawPolskiWyglad(QApplication& aplikacja) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* qt = new QTranslator(&aplikacja);
    if (qt->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
    else
        qWarning("Brak polskiego tłumaczenia Qt (qtbase_pl.qm): przyciski okien dialogowych będą po angielsku");
    QApplication::setFont(CzcionkaOkien());
    UstawOknaNaEkranie(aplikacja);
}

QFont CzcionkaOkien() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    return f;
}

QFont Pogrubiona() {
    // Starts from the application's font, so it follows CzcionkaOkien only once UstawPolskiWyglad
    // has run.
    QFont f;
    f.setBold(true);
    return f;
}

int Piksele(int twipy) {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    const double dpi = ekran ? ekran->logicalDotsPerInchX() : 96.0;
    // An inch has 1440 twips, and 0.5 rounds to the nearest pixel: 1000 twips at 96 dpi give
    // 66.67, so 67.
    return static_cast<int>(twipy * dpi / 1440.0 + 0.5);
}

void SzerokoscKolumny(QTableView* siatka, int kolumna, int twipy) {
    // At 96 dpi, 7 twips round to 0 and hide the column, while 8 give 1 pixel, which is then
    // widened to fit the header.
    const int szerokosc = Piksele(twipy);
    // A column of no width is one the system keeps out of sight.
    siatka->setColumnWidth(kolumna, szerokosc > 0 ? std::max(szerokosc, siatka->horizontalHeader()->sectionSizeHint(kolumna)) : 0);
}
