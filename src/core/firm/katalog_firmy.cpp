/*
 * Makes the folder tree of a new firm and judges a short name before it is used for one. The
 * making goes from the outside in: the name, the dane folder, the firm folder, then the
 * sub-folders, and the first step that fails ends it with the result filled in. Nothing already
 * made is taken back. SprawdzSkrotFirmy touches no folder and compares only with the list of firms
 * it is given.
 */
#include "core/firm/katalog_firmy.h"
#include "core/formats/utrwalenie.h"

#include <QDir>
#include <QFileInfo>

const QStringList& PodkatalogiFirmy() {
    // Two rules hold for a new entry: a parent stands before its children, since folders are made
    // one at a time, and no name appears twice, since Utworz answers false for a folder already
    // there and that would end the making as a failure.
    static const QStringList foldery = {
        QStringLiteral("Bazy"),          QStringLiteral("Bankowe"),
        QStringLiteral("Dane"),          QStringLiteral("Archiwum"),
        QStringLiteral("Dlug"),          QStringLiteral("Dlugi"),
        QStringLiteral("RATY"),          QStringLiteral("Druki"),
        QStringLiteral("Faktury"),       QStringLiteral("Internet"),
        QStringLiteral("Internet\\Przeniesienia"),
        QStringLiteral("Internet\\Przeniesienia\\DoWyslania"),
        QStringLiteral("Internet\\Przeniesienia\\DoPrzyjecia"),
        QStringLiteral("Jpk_EWP"),       QStringLiteral("Jpk_Faktura"),
        QStringLiteral("Jpk_Vat"),       QStringLiteral("Jpk_PKPIR"),
        QStringLiteral("Klienci"),       QStringLiteral("Kontrah"),
        QStringLiteral("Ksimail"),       QStringLiteral("Kopie"),
        QStringLiteral("Kopia"),         QStringLiteral("Magazyny"),
        QStringLiteral("Normy"),         QStringLiteral("Koszty"),
        QStringLiteral("Ksiega"),        QStringLiteral("FK"),
        QStringLiteral("Paczka"),        QStringLiteral("Paragon"),
        QStringLiteral("Parametry"),     QStringLiteral("Pit36"),
        QStringLiteral("Pit4"),          QStringLiteral("Pit5"),
        QStringLiteral("Pit8b"),         QStringLiteral("PM"),
        QStringLiteral("Przelewy"),      QStringLiteral("Rachunki"),
        QStringLiteral("Remanent"),      QStringLiteral("Remanenty"),
        QStringLiteral("Reklamacje"),    QStringLiteral("Serwis"),
        QStringLiteral("Sprzedaz"),      QStringLiteral("Schemy"),
        QStringLiteral("SchemyJPK"),     QStringLiteral("SrodkiTrwale"),
        QStringLiteral("Ut"),            QStringLiteral("Utarg"),
        QStringLiteral("Vat7"),          QStringLiteral("Zaliczki"),
        QStringLiteral("WZ"),            QStringLiteral("MM"),
        QStringLiteral("Ubezpieczenia"), QStringLiteral("Produkcja"),
        QStringLiteral("Wyposazenie"),   QStringLiteral("Zk"),
        QStringLiteral("RaportyS"),      QStringLiteral("RaportyZ"),
    };
    return foldery;
}

namespace {
// Makes one folder; false when it is there already or cannot be made.
bool Utworz(const QString& pelna) {
    if (QFileInfo::exists(pelna)) return false;
    return UtworzFolder(pelna);
}
}  // namespace

WynikKatalogowFirmy UtworzKatalogiFirmy(const QString& sciezkaProgramu, const QString& skrotFirmy) {
    WynikKatalogowFirmy wynik;
    const QString skrot = skrotFirmy.trimmed();
    if (!NazwaBezpieczna(skrot)) {
        // An empty name leaves blad empty as well, so success is to be read from utworzono and not
        // from an empty blad.
        wynik.blad = skrot;
        return wynik;
    }
    const Sciezka dane = ZnajdzSciezke(sciezkaProgramu, u"dane");
    // Utworz would not do here: it answers false for an existing folder, which for dane is no
    // failure.
    if (!dane.istniejeFolder() && !UtworzFolder(dane.pelna())) {
        wynik.blad = dane.pelna();
        return wynik;
    }
    const Sciezka katalog = ZnajdzSciezke(sciezkaProgramu, skrot);
    // Any file system entry of this name counts, a plain file too.
    if (QFileInfo::exists(katalog.pelna())) {
        wynik.folderIstnial = true;
        return wynik;
    }
    if (!Utworz(katalog.pelna())) {
        wynik.blad = katalog.pelna();
        return wynik;
    }
    for (const QString& podkatalog : PodkatalogiFirmy()) {
        const Sciezka s = katalog.pod(podkatalog);
        if (!Utworz(s.pelna())) {
            wynik.blad = s.pelna();
            return wynik;
        }
    }
    wynik.utworzono = true;
    return wynik;
}

QString SprawdzSkrotFirmy(const QString& skrot, const std::vector<Firma>& firmy, int pominNumer) {
    const QString s = skrot.trimmed();
    if (!NazwaBezpieczna(s))
        return QStringLiteral(" Skrót nazwy firmy \"") + skrot +
               QStringLiteral("\" nie może być nazwą katalogu firmy - nie może być pusty, być \".\" ani \"..\""
                              " ani zawierać znaków / \\ : ");
    for (const Firma& f : firmy) {
        // With the default -1 no record is passed over. When firm 3 is being edited, passing 3
        // keeps its own record from refusing its own short name.
        if (pominNumer >= 0 && f.numer() == pominNumer) continue;
        // Blanks at the ends do not count either: " abc" collides with "ABC".
        if (f.SkrotFirmy.tekst().trimmed().compare(s, Qt::CaseInsensitive) == 0)
            return QStringLiteral(" Firma o skrócie ") + s.toUpper() +
                   QStringLiteral(" jest już w wykazie firm - podaj inny skrót ");
    }
    return {};
}
