// The data files are read and written alike whatever language and number settings the machine has: the
// number readers and writers, a price change and a VAT-rate change of a goods file and a sort of the
// goods groups give the same values and the same bytes under an English and a Polish locale (Qt's default
// locale, and the C runtime's where the machine has it).
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/firm/grupy_towarowe.h"
#include "core/firm/podatki_przecena.h"
#include "support/dialogi_skryptowe.h"
#include "support/folder_testowy.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

const QString kTowary = QStringLiteral(
    "1,\"KAWA MIELONA\",\"HURTPOL\",\"10,00\",\"23\",\"12,00\",\"15,99\",\"szt\",\"01-02-2020\",\"ALKOHOLE     07\","
    "12.3,\"2,5\",\"\",\"\",\"1\",\"FV 12/2020\",\"KT001\",\"\",\"5\"\n"
    "2,\"SER ŻÓŁTY\",\"MLECZARNIA\",\"18,40\",\"8\",\"2,375\",\"24,99\",\"kg\",\"15-03-2021\",\"NABIAŁ       03\",\"19,87\","
    "\"0,75\",\"\",\"\",\"2\",\"FV 3/2021\",\"KT002\",\"\",\"\"\n"
    "3,\"HERBATA\",\"NNNN\",\"8,00\",\"zw\",\"3,50\",9.5,\"szt\",\"15-03-2021\",\"Ogolna       00\",\"8,00\","
    "\"\",\"\",\"\",\"brak\",\"wpis ręczny\",\"KT003\",\"Zam_Nowak\",\"\"\n");

const QString kGrupy = QStringLiteral("\"1\",\"Ogólna\",\" 1\"\n\"2\",\"żywność\",\" 2\"\n\"3\",\"łożyska\",\"10\"\n"
                                      "\"4\",\"Inne\",\" 9\"\n\"5\",\"mleko\",\" 3\"\n");

// Everything a run reads and writes, as one text.
std::string Przebieg() {
    QStringList wynik;
    wynik << TekstLiczby(LiczbaRegionalna(u"1 234,56")) << TekstLiczby(LiczbaNaPoczatku(u"1234.5e1", Przecinek::KonczyLiczbe))
          << TekstLiczby(-1234.5) << TekstLiczby(0.1 + 0.2) << TekstLiczbyPojedynczej(1234567.891f)
          << FormatujLiczbe(2.675, u"0.00") << FormatujLiczbe(-1234567.891, u"######0.00")
          << FormatujLiczbe(QStringLiteral("12,5"), u"#####0.00");
    QString tekst = QStringLiteral("10000000,00499997");
    wynik << TekstLiczby(ZaokraglijFormatem(&tekst)) << tekst;
    QString kwota = QStringLiteral("12,345");
    wynik << TekstLiczbyPojedynczej(ZaokraglijKwote(&kwota)) << kwota;

    FolderTestowy f;
    f.zapisz(QStringLiteral("FIRMA\\bazy\\Towary.dta"), kTowary);
    f.zapisz(QStringLiteral("FIRMA\\Parametry\\grupy.dta"), kGrupy);
    AppState stan;
    stan.firma.SciezkaProgramu = f.sciezka();
    stan.firma.SkrotFirmy = QStringLiteral("FIRMA");
    DialogiSkryptowe d;
    const auto przecena = PrzecenaTowarow(stan, QStringLiteral("2,5"), d);
    wynik << przecena.wartoscZmiany.value_or(QStringLiteral("-"));
    const StawkiFormularza stare{QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5"),
                                 QStringLiteral("0"),  QStringLiteral("zw"), QStringLiteral("np")};
    StawkiFormularza nowe = stare;
    nowe[0] = QStringLiteral("22");
    const auto vat = ZmianaStawekVat(stan, stare, nowe, true, d);
    wynik << vat.wartoscZmiany.value_or(QStringLiteral("-"));
    SiatkaGrup grupy = OtworzGrupyTowarowe(stan);
    SortujIZapiszGrupy(stan, grupy, d);  // by name
    wynik << QString::fromLatin1(f.czytajBajty(QStringLiteral("FIRMA\\bazy\\Towary.dta")).toHex())
          << QString::fromLatin1(f.czytajBajty(QStringLiteral("FIRMA\\Parametry\\grupy.dta")).toHex())
          << d.komunikaty();
    return wynik.join(u'\n').toStdString();
}

// Qt's default locale and the C runtime's for the length of a run.
struct Ustawienia {
    QLocale qt;
    std::string c;
    Ustawienia(QLocale::Language jezyk, QLocale::Territory kraj, const char* nazwaC) : qt(QLocale()) {
        c = std::setlocale(LC_ALL, nullptr);
        QLocale::setDefault(QLocale(jezyk, kraj));
        std::setlocale(LC_ALL, nazwaC);  // passed over where the machine lacks that locale
    }
    ~Ustawienia() {
        QLocale::setDefault(qt);
        std::setlocale(LC_ALL, c.c_str());
    }
};

}  // namespace

TEST(UstawieniaRegionalne, PlikiINumeryNiezalezneOdJezykaMaszyny) {
    std::string angielski, polski;
    {
        const Ustawienia u(QLocale::English, QLocale::UnitedStates, "en_US.UTF-8");
        angielski = Przebieg();
    }
    {
        const Ustawienia u(QLocale::Polish, QLocale::Poland, "pl_PL.UTF-8");
        polski = Przebieg();
    }
    EXPECT_EQ(angielski, polski);
    EXPECT_NE(angielski.find("1234,56"), std::string::npos);  // the values themselves, not only their sameness
    EXPECT_NE(angielski.find("2,68"), std::string::npos);
}
