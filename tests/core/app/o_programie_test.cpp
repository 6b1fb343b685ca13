/*
 * Covers the mail link that asks for help, the opening of the producer's page, and the loading of
 * the desktop settings behind it. The mail address or page is taken from the state and checked
 * first. A good one reaches the launcher, whose recorded links are then examined, and a bad one
 * leads to a single message and opens nothing. The page address is also checked when the settings
 * are loaded, where a bad one ends up empty.
 */
#include "core/app/o_programie.h"
#include "core/common/app_state.h"
#include "support/srodowisko_testowe.h"

#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

// Blanks around the stored address are cut off, and the texts are encoded byte by byte from UTF-8:
// "ś" becomes %C5%9B, "ę" becomes %C4%99 and a space becomes %20.
TEST(ProsbaOPomoc, LinkZKodowanymTematemITrescia) {
    SrodowiskoTestowe s;
    s.stan.wlasna.EmailFirmy = QStringLiteral(" biuro@firma.pl ");
    WyslijProsbeOPomoc(s.stan, s.dialogi, s.launcher);
    EXPECT_TRUE(s.dialogi.zapis().empty());
    ASSERT_EQ(s.launcher.adresy.size(), 1u);
    const QString link = s.launcher.adresy[0];
    EXPECT_TRUE(link.startsWith(QStringLiteral("mailto:biuro@firma.pl?subject=Pro%C5%9Bba%20o%20pomoc&body=Prosz%C4%99")))
        << link.toStdString();
    EXPECT_FALSE(link.contains(QStringLiteral("attach")));
    // With everything encoded the link is plain ASCII, so it does not depend on the character set
    // of the mail program.
    for (QChar c : link) EXPECT_LT(c.unicode(), 128) << link.toStdString();

    // Strict mode rejects a malformed link where the tolerant one would quietly repair it. Reading
    // the parts back shows that the encoding loses nothing.
    const QUrl url(link, QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.path(), QStringLiteral("biuro@firma.pl"));
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Prośba o pomoc"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Proszę o pomoc w sprawie : (proszę opisać w jakim module i kiedy wystepuje błąd ewent nr. "
                             "i linie błędu)"));
}

TEST(ProsbaOPomoc, ZnakiAdresuNieUcinajaLinku) {
    // "#", "/" and braces are allowed in the local part of an address; in the link they are encoded, so
    // the message goes to the whole address and keeps its subject.
    SrodowiskoTestowe s;
    s.stan.wlasna.EmailFirmy = QStringLiteral("biuro#2/{x}@firma.pl");
    WyslijProsbeOPomoc(s.stan, s.dialogi, s.launcher);
    ASSERT_EQ(s.launcher.adresy.size(), 1u);
    const QUrl url(s.launcher.adresy[0], QUrl::StrictMode);
    ASSERT_TRUE(url.isValid()) << s.launcher.adresy[0].toStdString();
    EXPECT_EQ(url.path(QUrl::FullyDecoded), QStringLiteral("biuro#2/{x}@firma.pl"));
    // A raw "#" would end the path at "biuro" and turn all the rest, the subject included, into a
    // fragment.
    EXPECT_FALSE(url.hasFragment());
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Prośba o pomoc"));
}

TEST(ProsbaOPomoc, BezPoprawnegoAdresuTylkoKomunikat) {
    // Among these are a missing part on either side of "@", a domain without a dot, a letter
    // outside ASCII and two addresses in one. The ones with "?cc=" and "&body=" would add fields
    // of their own to the link.
    const char* const zle[] = {"", "   ", "biuro firma.pl", "biuro@", "@firma.pl", "a@b", "a@b.pl?cc=x@y.pl",
                               "a@b.pl&body=x", "bióro@firma.pl", "a@b.pl\"", "a,b@c.pl"};
    for (const char* adres : zle) {
        SrodowiskoTestowe s;
        s.stan.wlasna.EmailFirmy = QString::fromUtf8(adres);
        WyslijProsbeOPomoc(s.stan, s.dialogi, s.launcher);
        EXPECT_TRUE(s.launcher.adresy.empty()) << adres;
        ASSERT_EQ(s.dialogi.zapis().size(), 1u) << adres;
        EXPECT_EQ(s.dialogi.zapis()[0].tekst, QStringLiteral("Brak wpisanego adresu email w opisie firmy !"));
        EXPECT_EQ(s.dialogi.zapis()[0].ikona, Ikona::Wykrzyknik);
        EXPECT_TRUE(s.dialogi.zapis()[0].tytul.isEmpty());
    }
    // The check must not be too strict either: dots, a plus, a hyphen and several levels of domain
    // are allowed.
    EXPECT_TRUE(AdresEmailPoprawny(QStringLiteral("jan.kowalski+sklep@poczta.firma-x.com.pl")));
}

TEST(StronaProducenta, TylkoAdresWww) {
    const char* const zle[] = {"", "calc.exe", "C:\\Program Files\\przegladarka.exe http://a.pl", "file:///etc/passwd",
                               "javascript:alert(1)", "http://"};
    for (const char* adres : zle) {
        SrodowiskoTestowe s;
        s.stan.pulpit.StronaProducenta = QString::fromUtf8(adres);
        OtworzStroneProducenta(s.stan, s.dialogi, s.launcher);
        EXPECT_TRUE(s.launcher.adresy.empty()) << adres;
        EXPECT_TRUE(s.launcher.starty.empty()) << adres;
        EXPECT_EQ(s.dialogi.zapis().size(), 1u) << adres;
    }
    SrodowiskoTestowe s;
    s.stan.pulpit.StronaProducenta = QStringLiteral("https://www.example.com/torvan");
    OtworzStroneProducenta(s.stan, s.dialogi, s.launcher);
    EXPECT_EQ(s.launcher.adresy, QStringList{QStringLiteral("https://www.example.com/torvan")});
    EXPECT_TRUE(s.dialogi.zapis().empty());
}

#include "core/app/ustawienia_pulpitu.h"
#include "support/folder_testowy.h"

#include <QSettings>

TEST(UstawieniaPulpitu, StronaTylkoJakoAdresWww) {
    FolderTestowy f;
    const QString plik = f.sciezka() + QStringLiteral("/Torvan.ini");
    {
        // The inner block ends the writing object, which puts the settings on disk before the
        // second one opens the file.
        QSettings z(plik, QSettings::IniFormat);
        z.setValue(QStringLiteral("Pulpit/StronaProducenta"), QStringLiteral(" https://example.com/pobierz "));
        z.setValue(QStringLiteral("Pulpit/Kalkulator"), QStringLiteral("/usr/bin/gnome-calculator"));
    }
    QSettings u(plik, QSettings::IniFormat);
    UstawieniaPulpitu p;
    WczytajUstawieniaPulpitu(p, u);
    EXPECT_EQ(p.StronaProducenta, QStringLiteral("https://example.com/pobierz"));
    EXPECT_EQ(p.ProgramKalkulatora, QStringLiteral("/usr/bin/gnome-calculator"));

    // The same p is loaded again, so a bad value has to clear the good address from the first load
    // and not leave it standing.
    u.setValue(QStringLiteral("Pulpit/StronaProducenta"), QStringLiteral("C:\\przegladarka.exe http://a.pl"));
    WczytajUstawieniaPulpitu(p, u);
    EXPECT_TRUE(p.StronaProducenta.isEmpty());
}
