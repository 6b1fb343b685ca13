/*
 * Drives the FTP window without a network: the tests change the window state s, call the window's
 * functions and look at the requests that reach the test client. A request stays open until
 * odpowiedz or nieudane plays its end, and until then the window refuses another one. Connecting
 * asks for a listing; clicking a folder sends CD first and the listing after it, so a click needs
 * two replies. Replies fill the folder tree and the file list, and dialogi records the messages
 * shown.
 */
#include "core/common/app_state.h"
#include "core/exchange/okno_ftp.h"
#include "core/firm/obsluga.h"
#include "support/ftp_testowy.h"
#include "support/program_testowy.h"
#include "support/sejf_testowy.h"
#include "support/srodowisko_testowe.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The server number is appended to this text, so a password taken from the wrong server shows up,
// while a search for the common part finds either of them.
const QString kHaslo = "Tajne#Haslo-1";

// The program folder with the firm DEMO, servers 1 and 12 (12 in use), their passwords in the keyring.
struct OknoFtp : SrodowiskoTestowe {
    SejfTestowy sejf;
    FtpTestowy klient;
    StanOknaFtp s;
    // The order matters: the server list and the passwords must exist and uslugi.sejf must be set
    // before ZaladujOknoFtp, which fills the boxes from them.
    explicit OknoFtp(const QString& data = "05-03-2024") : SrodowiskoTestowe({.firma = "DEMO", .dataListy = data}) {
        ZbudujProgram(folder, {});
        folder.zapisz("dane\\Serwer.dta",
                      "1,\"ftp.jeden.pl\",\"u1\",\"\",,,,,\"adm\",12\n"
                      "12,\"ftp.dwanascie.pl:2121\",\"u12\",\"\",,,,,\"adm\",12\n");
        folder.zapiszLubFolder("DEMO\\internet\\x", {});
        sejf.Zapisz(KluczHaslaSerwera(stan.firma.SciezkaProgramu, 1), kHaslo + "1");
        sejf.Zapisz(KluczHaslaSerwera(stan.firma.SciezkaProgramu, 12), kHaslo + "12");
        uslugi.sejf = &sejf;
        ZaladujOknoFtp(s, stan, uslugi);
    }
    // Plays a request that succeeds: the client finishes with the data, the states 1 to 8 pass,
    // code 226 completes the transfer and ObsluzOdpowiedz acts on the reply. After a CD that last
    // step starts the listing, so the caller has to answer once more.
    void odpowiedz(const QByteArray& dane = {}) {
        klient.zakoncz(dane);
        for (int st : {1, 2, 3, 4, 5, 6, 7, 8}) StanZadaniaFtp(s, st);
        ZakonczenieZadaniaFtp(s, 226, "Transfer complete", dane);
        ObsluzOdpowiedz(s, stan, uslugi, klient);
    }
    // Plays a request that fails with 550. czesc is the part of the data that arrived before the
    // failure. ObsluzOdpowiedz is not called, so nothing is done with a reply.
    void nieudane(const QByteArray& czesc = {}) {
        klient.blad(550, "Failed", czesc);
        BladZadaniaFtp(s, 550, "Failed");
    }
    // Leaves the listing request unanswered; tests that go on to another request call odpowiedz
    // first. A failed ASSERT here ends only this helper, not the calling test.
    void polacz() {
        PolaczFtp(s, uslugi, klient);
        ASSERT_EQ(s.OstatniaKomenda, "DIR");
    }
    QStringList teksty() const {
        QStringList t;
        for (const WezelFtp& w : s.drzewo) t << w.klucz;
        return t;
    }
};

}  // namespace

TEST(OknoFtp, ZaladowanieISerwery) {
    OknoFtp o;
    EXPECT_EQ(o.s.tytul, "FTP Torvan DEMO");
    EXPECT_EQ(o.s.serwery.size(), 2);
    EXPECT_EQ(o.s.txtFTPURL, "ftp.dwanascie.pl:2121");
    EXPECT_EQ(o.s.txtPassword, kHaslo + "12");
    EXPECT_TRUE(o.s.folderLokalny.endsWith("DEMO/internet"));
    // Servers 1 and 12 each fill their own boxes.
    const struct {
        int wpis;
        const char *adres, *uzytkownik;
        QString haslo;
    } przypadki[] = {{0, "ftp.jeden.pl", "u1", kHaslo + "1"}, {1, "ftp.dwanascie.pl:2121", "u12", kHaslo + "12"}};
    for (const auto& p : przypadki) {
        // The choice is made by the text of the list item. The numbers 1 and 12 begin with the
        // same digit, so reading just one digit would fill the boxes of server 1 twice.
        o.s.cmbWybierzSerwer = o.s.serwery[p.wpis];
        WybierzSerwerFtp(o.s, o.stan, o.uslugi);
        EXPECT_EQ(o.s.txtFTPURL, p.adres);
        EXPECT_EQ(o.s.txtUserName, p.uzytkownik);
        EXPECT_EQ(o.s.txtPassword, p.haslo);
    }
    // The password in no item, log line, status or message, also after a failed request.
    o.polacz();
    // Stops the test before the indexing below if no connection was recorded.
    ASSERT_EQ(o.klient.polaczenia.size(), 1u);
    // The address box holds host and port together: "ftp.dwanascie.pl:2121" must reach the client
    // as the host and the number 2121.
    EXPECT_EQ(o.klient.polaczenia[0].host, "ftp.dwanascie.pl");
    EXPECT_EQ(o.klient.polaczenia[0].port, 2121);
    EXPECT_EQ(o.klient.polaczenia[0].haslo, kHaslo + "12");
    // The failure adds its own log lines and status text, so these are searched for the password
    // as well.
    o.nieudane();
    QStringList widoczne = o.s.serwery + o.s.lstState + o.dialogi.komunikaty();
    widoczne << o.s.lblStatusInfo << o.s.TekstOperacji << o.s.cmbWybierzSerwer;
    for (const QString& t : widoczne) EXPECT_FALSE(t.contains(kHaslo)) << t.toStdString();
}

TEST(OknoFtp, AdresIHasloPrzyPolaczeniu) {
    {
        OknoFtp o;
        o.s.txtFTPURL.clear();
        // Leftovers of an earlier connection. They must be gone after the attempt, even though the
        // empty address starts no request.
        o.s.drzewo.push_back({"/stary", "stary", "ROOT"});
        o.s.lvFTPFiles << "x";
        PolaczFtp(o.s, o.uslugi, o.klient);
        EXPECT_TRUE(o.dialogi.pokazano("Please enter an FTP site"));
        EXPECT_EQ(o.teksty(), QStringList{"ROOT"});
        EXPECT_TRUE(o.s.lvFTPFiles.isEmpty());
        EXPECT_TRUE(o.klient.zadania.empty());
    }
    // A scheme, a path, a space, a port above 65535, a colon with no port and a leading hyphen are
    // each refused before the client gets a request.
    for (const char* zly : {"ftp://serwer", "serwer/katalog", "a b", "serwer:99999", "serwer:", "-x"}) {
        OknoFtp o;
        o.s.txtFTPURL = zly;
        PolaczFtp(o.s, o.uslugi, o.klient);
        EXPECT_EQ(o.dialogi.zapis().back().tytul, "Error with connect button") << zly;
        EXPECT_TRUE(o.klient.zadania.empty()) << zly;
    }
    // Without a keyring the password is asked, masked.
    OknoFtp o;
    SejfTestowy brak(false);
    o.uslugi.sejf = &brak;
    // The fixture has already loaded the password of server 12. With the box still filled there
    // would be no need to ask.
    o.s.txtPassword.clear();
    o.dialogi.wpisz("wpisane");
    o.polacz();
    EXPECT_TRUE(o.dialogi.zapis().front().maskowane);
    EXPECT_EQ(o.klient.polaczenia.back().haslo, "wpisane");
}

TEST(OknoFtp, ListingIDrzewo) {
    // A name ending in a slash becomes a tree node, other names go to the file list. The rows also
    // cover a last line without a line end, an empty listing, blank lines, which are skipped, and
    // a repeated name, which is listed once.
    const struct {
        QByteArray dane;
        QStringList wezly, pliki;
    } przypadki[] = {
        {"a/\r\nb.txt\r\n", {"ROOT", "/a"}, {"b.txt"}},
        {"a/\r\nb.txt", {"ROOT", "/a"}, {"b.txt"}},
        {"", {"ROOT"}, {}},
        {"\r\n\r\nb.txt\r\nb.txt\r\n", {"ROOT"}, {"b.txt"}},
    };
    for (const auto& p : przypadki) {
        OknoFtp o;
        o.polacz();
        o.odpowiedz(p.dane);
        EXPECT_EQ(o.teksty(), p.wezly) << p.dane.toStdString();
        EXPECT_EQ(o.s.lvFTPFiles, p.pliki) << p.dane.toStdString();
        // An empty last command marks the window as free for the next request.
        EXPECT_TRUE(o.s.OstatniaKomenda.isEmpty());
    }
    // Folders of one name in different folders all show; a folder clicked twice adds its sub-folders once.
    OknoFtp o;
    o.polacz();
    o.odpowiedz("a/\r\nc/\r\n");
    EXPECT_EQ(o.s.drzewo[0].obraz, "OpenFld");
    KliknijWezelFtp(o.s, "/a", o.uslugi, o.klient);
    EXPECT_EQ(o.s.TekstOperacji, " CD /a");
    o.odpowiedz();  // CD completed: the listing is asked for
    ASSERT_EQ(o.s.OstatniaKomenda, "DIR");
    // The client gets the folder as a list of path parts, not as one text; the root is an empty
    // list.
    EXPECT_EQ(o.klient.zadania.back().folder, QStringList{"a"});
    o.odpowiedz("b/\r\nc/\r\n");
    // The second visit returns the same listing. The nodes /a/b and /a/c are already there and
    // must not be added again.
    KliknijWezelFtp(o.s, "/a", o.uslugi, o.klient);
    o.odpowiedz();
    o.odpowiedz("b/\r\nc/\r\n");
    // Nodes are keyed by the full path, which is why /c and /a/c can stand side by side.
    EXPECT_EQ(o.teksty(), (QStringList{"ROOT", "/a", "/c", "/a/b", "/a/c"}));
    KliknijWezelFtp(o.s, "/a/b", o.uslugi, o.klient);
    o.odpowiedz();
    o.odpowiedz("c/\r\n");
    // This CD is left unanswered on purpose; it is the running request that the click on ROOT
    // below runs into.
    KliknijWezelFtp(o.s, "/a/b/c", o.uslugi, o.klient);
    EXPECT_EQ(o.s.TekstOperacji, " CD /a/b/c");
    EXPECT_EQ(o.klient.zadania.back().folder, (QStringList{"a", "b", "c"}));
    // A click while a request runs: the message, nothing started, the log kept.
    const size_t ile = o.klient.zadania.size();
    const QStringList log = o.s.lstState;
    KliknijWezelFtp(o.s, "ROOT", o.uslugi, o.klient);
    EXPECT_TRUE(o.dialogi.pokazano("Still working on last request! Please try again"));
    EXPECT_EQ(o.klient.zadania.size(), ile);
    EXPECT_EQ(o.s.lstState, log);
    // Two replies free the window: the first completes the CD to /a/b/c, the second the listing
    // that follows it.
    o.odpowiedz();
    o.odpowiedz();
    KliknijWezelFtp(o.s, "ROOT", o.uslugi, o.klient);
    EXPECT_EQ(o.s.TekstOperacji, "CD /");
    // Going to the root empties the tree down to ROOT at once, before any reply has come.
    EXPECT_EQ(o.teksty(), QStringList{"ROOT"});
    EXPECT_EQ(o.klient.zadania.back().folder, QStringList{});
}

TEST(OknoFtp, RozmiarIKolorStatusu) {
    OknoFtp o;
    o.polacz();
    o.odpowiedz("b.txt\r\n");
    // An index into lvFTPFiles; 0 is b.txt from the listing just received.
    o.s.zaznaczonyPlik = 0;
    RozmiarPlikuFtp(o.s, o.uslugi, o.klient);
    EXPECT_EQ(o.klient.zadania.back().rodzaj, RodzajZadaniaFtp::Rozmiar);
    EXPECT_EQ(o.klient.zadania.back().nazwa, "b.txt");
    // After the failure the status is red, yet the window takes the next size request without a
    // reconnect, and its success turns the status blue.
    o.nieudane();
    EXPECT_EQ(o.s.kolor, KolorStatusuFtp::Czerwony);
    EXPECT_EQ(o.s.lblStatusInfo, "Response Data from last request: Response code: 550   Response Info: Failed");
    EXPECT_EQ(o.s.lstState.back(), "icError");
    RozmiarPlikuFtp(o.s, o.uslugi, o.klient);
    // The size arrives as the data of the reply and is shown as it came.
    o.odpowiedz("1234");
    EXPECT_EQ(o.s.kolor, KolorStatusuFtp::Niebieski);
    EXPECT_EQ(o.dialogi.zapis().back().tekst, "Rozmiar pliku jest: 1234");
}

TEST(OknoFtp, NazwyOdrzucaneBezZadania) {
    // Each action puts a bad name into the state and starts a command. Line breaks could add a
    // second FTP command, separators could lead to another folder. For GET and DELETE the name is
    // planted in lvFTPFiles, as if the server had listed it.
    const struct {
        const char* opis;
        std::function<void(OknoFtp&)> akcja;
    } przypadki[] = {
        {"RENAME to a second command", [](OknoFtp& o) { o.s.txtReName = "x\r\nDELE y"; ZmienNazwePlikuFtp(o.s, o.uslugi, o.klient); }},
        {"RENAME into a folder", [](OknoFtp& o) { o.s.txtReName = "a/b"; ZmienNazwePlikuFtp(o.s, o.uslugi, o.klient); }},
        {"MKDIR a/b", [](OknoFtp& o) { o.s.txtMkDir = "a/b"; NowyKatalogFtp(o.s, o.uslugi, o.klient); }},
        {"MKDIR with NUL", [](OknoFtp& o) { o.s.txtMkDir = QString("a") + QChar(0) + "b"; NowyKatalogFtp(o.s, o.uslugi, o.klient); }},
        {"GET ..", [](OknoFtp& o) { o.s.lvFTPFiles = {".."}; o.s.zaznaczonyPlik = 0; PobierzPlikFtp(o.s, o.uslugi, o.klient); }},
        {"GET a/", [](OknoFtp& o) { o.s.lvFTPFiles = {"x\\"}; o.s.zaznaczonyPlik = 0; PobierzPlikFtp(o.s, o.uslugi, o.klient); }},
        {"DELETE with LF", [](OknoFtp& o) { o.s.lvFTPFiles = {"a\nb"}; o.s.zaznaczonyPlik = 0; UsunPlikFtp(o.s, o.uslugi, o.klient); }},
    };
    for (const auto& p : przypadki) {
        OknoFtp o;
        o.polacz();
        o.odpowiedz("b.txt\r\n");
        // With a file selected, the refusal comes from the name and not from a missing selection.
        o.s.zaznaczonyPlik = 0;
        // Counted after connecting and listing, which are requests themselves, so any growth is
        // due to the action.
        const size_t ile = o.klient.zadania.size();
        p.akcja(o);
        EXPECT_EQ(o.klient.zadania.size(), ile) << p.opis;
        EXPECT_TRUE(o.dialogi.pokazano("Niedozwolona nazwa")) << p.opis;
    }
    // A proper rename and folder go with their names apart.
    OknoFtp o;
    o.polacz();
    o.odpowiedz("b.txt\r\n");
    o.s.zaznaczonyPlik = 0;
    // The spaces around the new name are cut off: " c.txt " goes out as "c.txt".
    o.s.txtReName = " c.txt ";
    ZmienNazwePlikuFtp(o.s, o.uslugi, o.klient);
    EXPECT_EQ(o.s.TekstOperacji, "RENAME b.txt c.txt");
    EXPECT_EQ(o.klient.zadania.back().nazwa, "b.txt");
    EXPECT_EQ(o.klient.zadania.back().nowaNazwa, "c.txt");
}

TEST(OknoFtp, PobieranieDoFolderuLokalnego) {
    OknoFtp o;
    o.polacz();
    // An empty listing is enough here; it completes the connection so that the fetch is not
    // refused as a second request.
    o.odpowiedz();
    // A file item "../x" (as a server may name it) lands as x inside the local folder.
    o.s.lvFTPFiles = {"../x", "plik.7z"};
    o.s.zaznaczonyPlik = 0;
    PobierzPlikFtp(o.s, o.uslugi, o.klient);
    // The request keeps the server's own name "../x", since that is the file to fetch. Only the
    // local path is cut to its last part, x.
    EXPECT_EQ(o.klient.zadania.back().nazwa, "../x");
    o.odpowiedz("dane x");
    EXPECT_EQ(CzytajPlik(Sciezka(o.s.folderLokalny + "/x")), "dane x");
    EXPECT_TRUE(o.s.odswiezPliki);
    // A failed fetch leaves an existing file whole and no temporary file.
    o.folder.zapisz("DEMO\\internet\\plik.7z", "stary");
    o.s.zaznaczonyPlik = 1;
    PobierzPlikFtp(o.s, o.uslugi, o.klient);
    // Four bytes arrive and then the request fails. Written straight to plik.7z, they would have
    // destroyed the old content.
    o.nieudane("czes");
    EXPECT_EQ(CzytajPlik(Sciezka(o.s.folderLokalny + "/plik.7z")), "stary");
    // Hidden files are included so that a leftover temporary file would show. entryList sorts by
    // name, hence plik.7z before x.
    EXPECT_EQ(QDir(o.s.folderLokalny).entryList(QDir::Files | QDir::Hidden), (QStringList{"plik.7z", "x"}));
}

TEST(OknoFtp, WyslanieIKopieTowarow) {
    // The goods copies are deleted only when both conditions hold: the working date is the first
    // of the month and the send succeeded. The second row breaks the send, the third the date.
    const struct {
        const char* data;
        bool udane;
        bool usuniete;
    } przypadki[] = {{"01-03-2024", true, true}, {"01-03-2024", false, false}, {"02-03-2024", true, false}};
    for (const auto& p : przypadki) {
        OknoFtp o(p.data);
        o.folder.zapisz("DEMO\\Kopie\\T1.arh", "k");
        // Lies in the same folder but does not end in .arh, so the clean-up has to leave it in
        // every case.
        o.folder.zapisz("DEMO\\Kopie\\T2.txt", "k");
        o.folder.zapisz("DEMO\\internet\\NO.7z", "paczka");
        o.polacz();
        o.odpowiedz();
        o.s.plikLokalny = "NO.7z";
        WyslijPlikFtp(o.s, o.uslugi, o.klient);
        ASSERT_EQ(o.klient.zadania.back().rodzaj, RodzajZadaniaFtp::Wyslij);
        EXPECT_EQ(o.klient.zadania.back().nazwa, "NO.7z");
        EXPECT_TRUE(QFile::exists(o.folder.sciezka() + "/DEMO/Kopie/T1.arh"));  // not before the send completed
        if (p.udane) o.odpowiedz();
        else o.nieudane();
        EXPECT_EQ(!QFile::exists(o.folder.sciezka() + "/DEMO/Kopie/T1.arh"), p.usuniete) << p.data << p.udane;
        EXPECT_TRUE(QFile::exists(o.folder.sciezka() + "/DEMO/Kopie/T2.txt"));
    }
}

TEST(OknoFtp, ZamkniecieIUsuniecieLokalne) {
    OknoFtp o;
    o.polacz();
    o.odpowiedz("a/\r\nb\r\n");
    // Makes the client look busy, so closing has to cancel the running request once before it
    // sends the closing one.
    o.klient.wykonuje = true;
    ZamknijPolaczenieFtp(o.s, o.klient);
    EXPECT_EQ(o.klient.anulowane, 1);
    EXPECT_EQ(o.klient.zadania.back().rodzaj, RodzajZadaniaFtp::Zamknij);
    EXPECT_TRUE(o.s.txtFTPURL.isEmpty() && o.s.txtPassword.isEmpty() && o.s.lvFTPFiles.isEmpty());
    EXPECT_EQ(o.teksty(), QStringList{"ROOT"});

    // No local file has been chosen yet: the deletion answers with a message.
    UsunPlikLokalny(o.s, o.uslugi);
    EXPECT_TRUE(o.dialogi.pokazano("Nie zaznaczono pliku do usunięcia !"));
    o.folder.zapisz("DEMO\\internet\\p.7z", "p");
    o.s.plikLokalny = "p.7z";
    UsunPlikLokalny(o.s, o.uslugi);
    EXPECT_FALSE(QFile::exists(o.s.folderLokalny + "/p.7z"));
}
