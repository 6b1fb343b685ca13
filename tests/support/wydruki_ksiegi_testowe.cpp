/*
 * Fills the test environment with the rates, issuer and owner of a firm and writes the month and
 * year files of its tax book. A test writes its files with miesiac or rok, lets the printout run,
 * then reads the captured lines through linie.
 */
#include "support/wydruki_ksiegi_testowe.h"

#include "core/common/app_state.h"

SrodowiskoWydrukowKsiegi::SrodowiskoWydrukowKsiegi(const QString& data) : SrodowiskoTestowe({.dataListy = data}) {
    auto& p = stan.parametry;
    p.OkresZmianyUkladu = QStringLiteral("202002");
    p.StawkiVat[VatA] = QStringLiteral("23");
    p.StawkiVat[VatB] = QStringLiteral("8");
    p.StawkiVat[VatC] = QStringLiteral("5");
    p.UlamekVatA = 0.23f;
    p.UlamekVatB = 0.08f;
    p.UlamekVatC = 0.05f;
    p.WystawiajacyNazwisko = QStringLiteral("Kowalska");
    p.WystawiajacyImie = QStringLiteral("Ewa");
    stan.wlasna.NazwaFirmy = QStringLiteral("SKLEP");
    stan.wlasna.NazwiskoWlasciciela = QStringLiteral("Nowak");
    stan.wlasna.ImieWlasciciela = QStringLiteral("Jan");
    stan.wlasna.NipFirmy = QStringLiteral("5250000000");
}

void SrodowiskoWydrukowKsiegi::miesiac(const QString& rrrr, const QString& mm, const std::vector<WpisKsiegi>& wpisy, int pol) {
    // The field count depends on the file's own period, here 202403 for March 2024, set against
    // OkresZmianyUkladu, and not on the working date.
    if (pol == 0) pol = LiczbaPolKsiegi(rrrr + mm, stan.parametry.OkresZmianyUkladu);
    folder.zapiszBajty(QStringLiteral("FIRMA\\ksiega\\ksie") + rrrr.right(2) + mm + QStringLiteral(".dta"), BajtyKsiegi(wpisy, pol));
}

void SrodowiskoWydrukowKsiegi::rok(const QString& rrrr, const QString& start, std::vector<MiesiacRokuTestowy> m, const QString& remanentPoczatkowy) {
    // The loop below needs exactly twelve records: missing months become zero records and extra
    // ones are dropped.
    m.resize(12);
    QString t = QStringLiteral("\"Firma Roku\",\"Wiśniewski\",\"Adam\",\"US Radom\",\"7251002030\",\"01-01-%1\",%2,\"02-01-%1\",%3,0,0\n")
                    .arg(rrrr, remanentPoczatkowy, start);
    // Figures are inserted as unquoted text just as given, so a test must write them in the file's
    // number format.
    for (std::size_t i = 0; i < 12; ++i)
        t += QStringLiteral("%1,0,%2,%3,%4,%5,0,0,0,\"0,95\",%6\n")
                 .arg(i + 1)
                 .arg(QString::fromLatin1(m[i].zakupy), QString::fromLatin1(m[i].koszty), QString::fromLatin1(m[i].remanent),
                      QString::fromLatin1(m[i].przychod))
                 .arg(m[i].pozycje);
    folder.zapisz(QStringLiteral("FIRMA\\ksiega\\ksia%1.dta").arg(rrrr), t);
}

QStringList SrodowiskoWydrukowKsiegi::linie() const {
    // A copy is filtered, so the page markers stay in wydruk.linie.
    QStringList l = wydruk.linie;
    l.removeAll(QStringLiteral("<strona>"));
    return l;
}
