/*
 * Works out which document stands behind one book row. A purchase invoice path in field 32 wins;
 * failing that, a sales row gets an invoice file name built from the window's month and the digits
 * of its number.
 */
#include "core/books/dokument_wpisu.h"

#include "core/common/liczby.h"
#include "core/documents/plik_faktury.h"

#include <QDate>
#include <QRegularExpression>

namespace {
// Field 32 of a pulled purchase entry: the path of a file Faktury\Fz<yy><mm><nnnnn>.dat.
bool SciezkaFakturyZakupu(QString sciezka) {
    static const QRegularExpression wzor(QStringLiteral("(^|/)faktury/fz[0-9]{9}\\.dat$"),
                                         QRegularExpression::CaseInsensitiveOption);
    sciezka.replace(u'\\', u'/');
    return wzor.match(sciezka.trimmed()).hasMatch();
}
}  // namespace

DokumentWpisu DokumentWpisuKsiegi(const OkresOkna& okres, const WierszKsiegi& wiersz, int kolumna) {
    DokumentWpisu d;
    const QString numer = wiersz.komorka(KolumnaKsiegi::NrFaktury);
    d.MagazynDokumentu = numer.left(1);
    // MagazynDokumentu is already set here, so the caller gets it even when no document opens.
    if (kolumna != KolumnaKsiegi::NrFaktury || numer.startsWith(u"00000")) return d;
    if (SciezkaFakturyZakupu(wiersz.komorka(KolumnaPola(32)))) {
        d.okno = OknoDokumentu::RejestrZakupow;
        d.WybranaFakturaZakupu = numer;
        return d;
    }
    static const QRegularExpression piecCyfr(QStringLiteral("^[0-9]{5}$"));
    // Skips the first character: "A00012" gives "00012", passed on as 12.
    const QString nr = numer.mid(1, 5);
    const QString& okresOkna = okres.kontekst.okres;
    // An unreadable period becomes zeros, which make an invalid date and open nothing.
    const QDate miesiac(LiczbaCalkowita(okresOkna.left(4)).value_or(0), LiczbaCalkowita(okresOkna.mid(4, 2)).value_or(0), 1);
    if (!wiersz.komorka(KolumnaKsiegi::RT).startsWith(u"Pr") || !piecCyfr.match(nr).hasMatch() || !miesiac.isValid())
        return d;
    d.okno = OknoDokumentu::FakturaSprzedazy;
    d.PlikDokumentu = NazwaPlikuFaktury(miesiac, LiczbaCalkowita<long long>(nr).value_or(0));
    return d;
}
