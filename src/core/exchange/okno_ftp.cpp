/*
 * Runs the FTP window as a chain of requests and replies over one shared StanOknaFtp. An operation
 * checks its input, records a short command word in OstatniaKomenda and hands the client one
 * request; when the reply has been stored, ObsluzOdpowiedz picks the next step by that word.
 * Folder changes, sends, deletions, renames and new folders are followed by a fresh listing, which
 * fills the tree and the file list. A download goes to a temporary name and gets its real name
 * only after completion. ZakonczenieZadaniaFtp has to run before ObsluzOdpowiedz, which reads the
 * reply it stores.
 */
#include "core/exchange/okno_ftp.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/documents/plik_faktury.h"
#include "core/firm/obsluga.h"
#include "core/formats/sciezka.h"
#include "core/formats/utrwalenie.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"
#include "core/records/dane_ogolne.h"
#include "core/records/serwer_ftp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>

namespace {

const QString kZajety = QStringLiteral("Still working on last request! Please try again");

// Leaves the root as the one node and marks it, so the marked key still names a node of the tree;
// a DIR reply hangs its folders under that key.
void ResetujDrzewo(StanOknaFtp& s) {
    s.drzewo = {WezelFtp{QStringLiteral("ROOT"), QStringLiteral("Root"), {}, QStringLiteral("CloseFld")}};
    s.zaznaczonyWezel = QStringLiteral("ROOT");
}

void ResetujListy(StanOknaFtp& s) {
    s.lvFTPFiles.clear();
    // The mark is an index into lvFTPFiles, so it has to go whenever the list is emptied; -1 means
    // no file is marked.
    s.zaznaczonyPlik = -1;
    ResetujDrzewo(s);
}

// Covers the codes below 0x20 and 0x7f. CR and LF matter most, because they end a command line in
// the FTP protocol and the rest of the name would be read as another command.
bool ZnakSterujacy(const QString& t) {
    for (const QChar z : t)
        if (z.unicode() < 0x20 || z.unicode() == 0x7f) return true;
    return false;
}

// A name that may reach the client: no CR, LF, NUL or other control character.
bool NazwaDlaSerwera(Dialogs& d, const QString& nazwa, const QString& tytul, bool jedenSkladnik) {
    // With jedenSkladnik the name must be a single path part: "a/b" passes without it and is
    // refused with it, as are "." and "..". An empty name is refused in both cases.
    if (nazwa.isEmpty() || ZnakSterujacy(nazwa) || (jedenSkladnik && (nazwa.contains(u'/') || nazwa.contains(u'\\') ||
                                                                      nazwa == u"." || nazwa == u".."))) {
        // Control characters are shown as question marks, so a name holding a line break stays on
        // one line of the message: a, CR, b appears as "a?b".
        d.Komunikat(QStringLiteral("Niedozwolona nazwa \"") + QString(nazwa).replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")), QStringLiteral("?")) +
                        QStringLiteral("\" - nic nie wysłano do serwera"),
                    Przyciski::OK, Ikona::Brak, tytul);
        return false;
    }
    return true;
}

// The command word is set before the client starts, so a completion finds the word of its own
// request even if it comes at once. Each call overwrites the previous word and text, so callers
// test Wykonuje first or, on closing, cancel what runs.
void Rozpocznij(StanOknaFtp& s, FtpClient& k, const QString& komenda, const QString& tekst, ZadanieFtp z) {
    s.OstatniaKomenda = komenda;
    s.TekstOperacji = tekst;
    k.Rozpocznij(z);
}

// Lists the current server folder; without a value in folderSerwera that is the folder the server
// gives at log-on.
void Lista(StanOknaFtp& s, FtpClient& k) {
    Rozpocznij(s, k, QStringLiteral("DIR"), QStringLiteral("DIR"), ZadanieFtp{RodzajZadaniaFtp::Lista, s.folderSerwera, {}, {}, {}});
}

// Empty parts are dropped, so the key "/a/b" gives {a, b} and the leading slash adds nothing.
QStringList SkladnikiSciezki(const QString& sciezka) { return sciezka.split(u'/', Qt::SkipEmptyParts); }

// The pointer leads into lvFTPFiles and holds only until that list changes. Both ends of the range
// are tested, so an index left from a longer list counts as no mark.
const QString* ZaznaczonyPlik(const StanOknaFtp& s) {
    if (s.zaznaczonyPlik < 0 || s.zaznaczonyPlik >= s.lvFTPFiles.size()) return nullptr;
    return &s.lvFTPFiles[s.zaznaczonyPlik];
}

// The marked server file an operation on one file acts on, its name trimmed; nothing, with the message
// shown, while a request runs, when no file is marked (`brak`, titled `tytul`) or its name is refused.
std::optional<QString> PlikOperacji(const StanOknaFtp& s, Dialogs& d, const FtpClient& klient, const QString& brak,
                                    const QString& tytul) {
    if (klient.Wykonuje()) {
        d.Komunikat(kZajety);
        return std::nullopt;
    }
    const QString* n = ZaznaczonyPlik(s);
    if (!n) {
        d.Komunikat(brak, Przyciski::OK, Ikona::Brak, tytul);
        return std::nullopt;
    }
    // A trimmed copy, independent of the list, so the caller may keep it while the state changes.
    QString nazwa = n->trimmed();
    if (!NazwaDlaSerwera(d, nazwa, tytul, false)) return std::nullopt;
    return nazwa;
}

// The record of the server a number names (the last such), or nothing.
std::optional<SerwerFtp> SerwerONumerze(const QString& program, int numer) {
    std::optional<SerwerFtp> wynik;
    for (const SerwerFtp& r : CzytajSerwery(PlikSerwerow(program)))
        if (Calkowita(r.NrSerwera.tekst(), Zaokraglenie::OdZera) == numer) wynik = r;
    return wynik;
}

// Deletes the .arh files lying directly in Kopie, hidden ones included; sub-folders and other
// files stay. These are the copies the goods-file recovery offers, so nothing is left to recover
// from until new ones are made. A firm without the folder is passed over.
void UsunKopieTowarow(const AppState& stan) {
    const Sciezka kopie = ZnajdzSciezke(KatalogFirmy(stan), u"Kopie");
    if (!kopie.istniejeFolder()) return;
    for (const QFileInfo& f : QDir(kopie.pelna()).entryInfoList({QStringLiteral("*.arh")}, QDir::Files | QDir::Hidden))
        QFile::remove(f.filePath());
}

}  // namespace

// Keys are compared exactly, case included. The pointer leads into the drzewo vector, so adding a
// node or resetting the tree makes it invalid; don't keep it across either.
const WezelFtp* StanOknaFtp::wezel(const QString& klucz) const {
    for (const WezelFtp& w : drzewo)
        if (w.klucz == klucz) return &w;
    return nullptr;
}

QString FolderInternetuFirmy(const AppState& stan) { return ZnajdzSciezke(KatalogFirmy(stan), u"internet").pelna(); }

void ZaladujOknoFtp(StanOknaFtp& s, AppState& stan, Uslugi& uslugi) {
    s.tytul = QStringLiteral("FTP Torvan ") + stan.firma.SkrotFirmy;
    // Done before the folder test, so the window has its root node even when the load stops early.
    ResetujDrzewo(s);
    const QString program = stan.firma.SciezkaProgramu;
    if (!ZnajdzSciezke(program, u"dane").istniejeFolder() || !QFileInfo(FolderInternetuFirmy(stan)).isDir()) {
        uslugi.dialogs.Komunikat(QStringLiteral("Brak zbioru danych "), Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Brak danych"));
        return;
    }
    try {
        const OdczytDanychOgolnych dane = CzytajDaneOgolne(PlikDanychOgolnych(program));
        WczytajDaneOgolne(stan, dane.dane, dane.przeczytane);
        // Address and user from the general data are the defaults; a server marked as in use
        // replaces them in the loop below.
        s.txtFTPURL = stan.parametry.SerwerFtpAdres;
        s.txtUserName = stan.parametry.SerwerFtpUzytkownik;
        // The defaults bring no password; one is filled in only from a server record in use.
        s.txtPassword.clear();
        s.folderLokalny = FolderInternetuFirmy(stan);
        for (const SerwerFtp& r : CzytajSerwery(PlikSerwerow(program))) {
            s.serwery << WpisSerwera(r);
            // The whole list is filled, whether or not a server is in use. The loop doesn't stop
            // at the first one in use, so with several the last decides the boxes.
            if (SerwerWUzyciu(r)) {
                s.cmbWybierzSerwer = s.serwery.back();
                s.txtFTPURL = r.AdresSerwera.tekst();
                s.txtUserName = r.Uzytkownik.tekst();
                s.txtPassword = HasloSerwera(program, r, uslugi.sejf);
            }
        }
    } catch (const Blad&) {
        // A missing Dane.dta or Serwer.dta ends the load; what was filled stays.
    }
}

void WybierzSerwerFtp(StanOknaFtp& s, AppState& stan, Uslugi& uslugi) {
    try {
        // The server file is read again at each choice, so the boxes take what it holds now and
        // not what it held when the window opened. A number without a record changes nothing.
        const std::optional<SerwerFtp> r = SerwerONumerze(stan.firma.SciezkaProgramu, NumerZWpisu(s.cmbWybierzSerwer));
        if (!r) return;
        s.txtFTPURL = r->AdresSerwera.tekst();
        s.txtUserName = r->Uzytkownik.tekst();
        s.txtPassword = HasloSerwera(stan.firma.SciezkaProgramu, *r, uslugi.sejf);
    } catch (const Blad&) {
        // The boxes stay as they are.
    }
}

void PolaczFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient) {
    Dialogs& d = uslugi.dialogs;
    // The old tree and file list go before the address is looked at, so a refused address also
    // leaves the window with the bare root.
    ResetujListy(s);
    const QString adres = s.txtFTPURL.trimmed();
    if (adres.isEmpty()) {
        d.Komunikat(QStringLiteral("Please enter an FTP site"), Przyciski::OK, Ikona::Brak, QStringLiteral("FTP Site needed"));
        return;
    }
    // A host name or address and an optional port, nothing else.
    static const QRegularExpression wzor(QStringLiteral("^([A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?)(?::([0-9]{1,5}))?$"));
    // The first group is the host, the second the optional port: "serwer:2121" gives "serwer" and
    // 2121, plain "serwer" gives port 21, the FTP default. The pattern lets five digits through,
    // so "serwer:70000" matches and is stopped by the range test below. A host must begin and end
    // with a letter or digit, so "serwer-" is refused.
    const QRegularExpressionMatch m = wzor.match(adres);
    // A port that can't be converted becomes 0 and so falls under the same refusal as a number out
    // of range.
    const int port = m.hasMatch() && !m.captured(2).isEmpty() ? LiczbaCalkowita(m.captured(2)).value_or(0) : 21;
    if (!m.hasMatch() || port < 1 || port > 65535) {
        d.Komunikat(QStringLiteral(" 52: Niepoprawny adres serwera - podaj nazwę serwera i ewentualnie port (serwer:port)"),
                    Przyciski::OK, Ikona::Brak, QStringLiteral("Error with connect button"));
        return;
    }
    // The question comes only when the box is empty and no password store is available; with a
    // store at hand an empty password goes on as it is. Giving up the question ends the connection
    // attempt before the client gets any data.
    if (s.txtPassword.isEmpty() && (!uslugi.sejf || !uslugi.sejf->Dostepny())) {
        const std::optional<QString> haslo = d.Zapytaj(QStringLiteral("Hasło"), QStringLiteral("Połączenie z serwerem"), {}, true);
        if (!haslo) return;
        s.txtPassword = *haslo;
    }
    klient.Ustaw(PolaczenieFtp{m.captured(1), port, s.txtUserName, s.txtPassword, 60});
    // No value is different from an empty list here: no value means the log-on folder, while an
    // empty list, set by a click on the root, means the server's top folder.
    s.folderSerwera.reset();
    if (klient.Wykonuje()) {
        d.Komunikat(QStringLiteral(" 35764: ") + kZajety, Przyciski::OK, Ikona::Brak, QStringLiteral("Error with connect button"));
        return;
    }
    // There is no separate connect request; the listing is the first request made with the new
    // connection data.
    Lista(s, klient);
}

void KliknijWezelFtp(StanOknaFtp& s, const QString& klucz, Uslugi& uslugi, FtpClient& klient) {
    if (klient.Wykonuje()) {
        uslugi.dialogs.Komunikat(kZajety);
        return;
    }
    // A key that is no longer in the tree is ignored, and the marked node stays.
    const WezelFtp* w = s.wezel(klucz);
    if (!w) return;
    // Marked before the request goes out, because the listing that follows the folder change puts
    // its folders under this node.
    s.zaznaczonyWezel = klucz;
    s.lstState.clear();
    if (klucz.trimmed() == u"ROOT") {
        // A click on the root drops all the other nodes, so the tree is built again from the next
        // listing. For other nodes the tree stays and only grows.
        ResetujDrzewo(s);
        s.folderSerwera = QStringList{};
        Rozpocznij(s, klient, QStringLiteral("CD"), QStringLiteral("CD /"), ZadanieFtp{RodzajZadaniaFtp::ZmienFolder, QStringList{}, {}, {}, {}});
        return;
    }
    // The key of a node is its full server path, so the new folder comes from the key alone,
    // whatever the current folder is: "/a/b" gives {a, b}.
    s.folderSerwera = SkladnikiSciezki(klucz);
    Rozpocznij(s, klient, QStringLiteral("CD"), QStringLiteral(" CD ") + klucz,
               ZadanieFtp{RodzajZadaniaFtp::ZmienFolder, s.folderSerwera, {}, {}, {}});
}

// States 1 to 10 stand at index state minus one, so 4 logs "icConnected". Any other number changes
// the status line only and adds nothing to the log. State 10 replaces the working text just set
// with the disconnected one.
void StanZadaniaFtp(StanOknaFtp& s, int stan) {
    static const char* const nazwy[] = {"icHostResolvingHost", "icHostResolved", "icConnecting", "icConnected",
                                        "icRequesting",        "icRequestSent",  "icReceivingResponse", "icResponseReceived",
                                        "icDisconnecting",     "icDisconnected"};
    s.lblStatusInfo = QStringLiteral("Working on Last Request");
    if (stan < 1 || stan > 10) return;
    s.lstState << QString::fromLatin1(nazwy[stan - 1]);
    if (stan == 10) s.lblStatusInfo = QStringLiteral("You are no longer Connected");
}

namespace {
QString TekstOdpowiedzi(int kod, const QString& tekst) {
    return QStringLiteral("Response Data from last request: Response code: ") + QString::number(kod) +
           QStringLiteral("   Response Info: ") + tekst;
}
}  // namespace

// Only stores and shows the reply; the work it calls for is done by ObsluzOdpowiedz, which takes
// the text from DaneOdpowiedzi. The data are decoded as UTF-8, and each completion replaces the
// previous reply.
void ZakonczenieZadaniaFtp(StanOknaFtp& s, int kod, const QString& tekst, const QByteArray& dane) {
    s.lstState << QStringLiteral("icResponseCompleted");
    s.kolor = KolorStatusuFtp::Niebieski;
    s.lblStatusInfo = TekstOdpowiedzi(kod, tekst);
    s.DaneOdpowiedzi = QString::fromUtf8(dane);
}

void BladZadaniaFtp(StanOknaFtp& s, int kod, const QString& tekst) {
    s.lstState << QStringLiteral("icError");
    s.kolor = KolorStatusuFtp::Czerwony;
    s.lblStatusInfo = TekstOdpowiedzi(kod, tekst);
    // A failed fetch leaves no partial file; a file of its name stays whole.
    if (!s.pobieranyTymczasowy.isEmpty()) QFile::remove(s.pobieranyTymczasowy);
    // Both paths are emptied, as a filled temporary path means a fetch under way; a stale one
    // would be deleted or renamed by a later step.
    s.pobieranyTymczasowy.clear();
    s.pobieranyDocelowy.clear();
}

void ObsluzOdpowiedz(StanOknaFtp& s, AppState& stan, Uslugi& uslugi, FtpClient& klient) {
    // A copy, because the branches clear the word or overwrite it through Lista. Where the word is
    // cleared, a second call for the same reply does nothing. CLOSE has no branch and ends without
    // further work.
    const QString komenda = s.OstatniaKomenda;
    if (komenda == u"DIR") {
        // The file list shows one folder at a time and is replaced at each listing, while the tree
        // keeps the folders found earlier.
        s.lvFTPFiles.clear();
        s.zaznaczonyPlik = -1;
        s.OstatniaKomenda.clear();
        if (s.DaneOdpowiedzi.isEmpty()) return;
        const QString rodzic = s.zaznaczonyWezel;
        // The root's key isn't a path, so it counts as an empty one: "docs" under the root gets
        // the key "/docs", and "old" under that gets "/docs/old".
        const QString sciezkaRodzica = rodzic == u"ROOT" ? QString() : rodzic;
        for (const QString& linia : s.DaneOdpowiedzi.split(QStringLiteral("\r\n"))) {
            if (linia.isEmpty()) continue;
            if (linia.contains(u'/')) {
                // A line with a slash is a folder, and its last character is cut off: "docs/"
                // gives "docs". If a slash is still left, as in "a/b/", the line is skipped, so
                // each new node lies exactly one level below its parent.
                const QString nazwa = linia.left(linia.size() - 1);
                if (nazwa.isEmpty() || nazwa.contains(u'/') || ZnakSterujacy(nazwa) || nazwa == u"." || nazwa == u"..") continue;
                const QString klucz = sciezkaRodzica + u'/' + nazwa;
                // Listing a folder again adds no second node, so the keys in the tree stay unique.
                if (s.wezel(klucz)) continue;
                s.drzewo.push_back(WezelFtp{klucz, nazwa, rodzic, QStringLiteral("CloseFld")});
                // The parent gets the open picture only when a new child is added; a folder
                // without sub-folders keeps the closed one.
                for (WezelFtp& w : s.drzewo)
                    if (w.klucz == rodzic) w.obraz = QStringLiteral("OpenFld");
            } else if (!s.lvFTPFiles.contains(linia)) {
                s.lvFTPFiles << linia;
            }
        }
    } else if (komenda == u"CD" || komenda == u"PUT" || komenda == u"DEL" || komenda == u"REN" || komenda == u"MKDIR") {
        // A completed send on the first day of the month prunes the goods-file copies.
        if (komenda == u"PUT") {
            // The day comes from DataListy and not from the system clock; a text that gives no
            // date skips the pruning.
            const std::optional<QDate> dzien = DataZPola(stan.data.DataListy);
            if (dzien && dzien->day() == 1) UsunKopieTowarow(stan);
        }
        // Shows the folder as it is after the change. The request sets the word to DIR, so the
        // next completion lands in the first branch and the chain ends there.
        Lista(s, klient);
    } else if (komenda == u"GET") {
        s.OstatniaKomenda.clear();
        if (!s.pobieranyTymczasowy.isEmpty()) {
            // The rename is tried only if the first step succeeded, so the real name is given
            // last. If either step fails, the temporary file is removed and the user is told.
            if (!UtrwalPlikPod(s.pobieranyTymczasowy) || !ZmienNazwePliku(s.pobieranyTymczasowy, s.pobieranyDocelowy)) {
                QFile::remove(s.pobieranyTymczasowy);
                uslugi.dialogs.Komunikat(QStringLiteral("Nie zapisano pobranego pliku ") + QDir::toNativeSeparators(s.pobieranyDocelowy),
                                         Przyciski::OK, Ikona::Brak, QStringLiteral("Przesyłanie Pliku"));
            }
        }
        s.pobieranyTymczasowy.clear();
        s.pobieranyDocelowy.clear();
        // Set after a failure too, so the local list again shows what the folder really holds.
        s.odswiezPliki = true;
    } else if (komenda == u"SIZE") {
        s.OstatniaKomenda.clear();
        uslugi.dialogs.Komunikat(QStringLiteral("Rozmiar pliku jest: ") + s.DaneOdpowiedzi);
    }
}

void PobierzPlikFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient) {
    Dialogs& d = uslugi.dialogs;
    if (klient.Wykonuje()) {
        d.Komunikat(kZajety);
        return;
    }
    s.lstState.clear();
    const QString* n = ZaznaczonyPlik(s);
    if (!n) {
        d.Komunikat(QStringLiteral("Nie zaznaczono pliku do przesłania"), Przyciski::OK, Ikona::Brak, QStringLiteral("Przesyłanie Pliku"));
        return;
    }
    // Takes what follows the last slash or backslash: "a\b.txt" gives "b.txt". With no separator
    // both searches give -1 and the whole name is taken.
    const QString m = n->mid(std::max(n->lastIndexOf(u'/'), n->lastIndexOf(u'\\')) + 1);
    // The full name goes to the server, the last part becomes a local file name; the stricter test
    // on the latter keeps the download inside folderLokalny.
    if (!NazwaDlaSerwera(d, *n, QStringLiteral("Przesyłanie Pliku"), false) ||
        !NazwaDlaSerwera(d, m, QStringLiteral("Przesyłanie Pliku"), true))
        return;
    s.pobieranyDocelowy = QDir(s.folderLokalny).filePath(m);
    // The temporary file lies in the same folder as the target, so the final rename stays on one
    // volume: "b.txt" is fetched as ".b.txt.pobieranie".
    s.pobieranyTymczasowy = QDir(s.folderLokalny).filePath(QStringLiteral(".") + m + QStringLiteral(".pobieranie"));
    // Clears what an interrupted fetch of the same name may have left.
    QFile::remove(s.pobieranyTymczasowy);
    // The recorded text names the final file, while the request gives the client the temporary
    // one.
    Rozpocznij(s, klient, QStringLiteral("GET"), QStringLiteral("GET ") + *n + u' ' + QDir::toNativeSeparators(s.folderLokalny) + u'\\' + m,
               ZadanieFtp{RodzajZadaniaFtp::Pobierz, s.folderSerwera, *n, s.pobieranyTymczasowy, {}});
}

void WyslijPlikFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient) {
    Dialogs& d = uslugi.dialogs;
    const QString f = s.plikLokalny;
    const QString lokalny = QDir(s.folderLokalny).filePath(f);
    // The name test stands first, so the disk is asked about the file only when the name passed.
    if (!NazwaBezpieczna(f) || !QFileInfo(lokalny).isFile()) {
        d.Komunikat(QStringLiteral("Nie znaleziono pliku  53 w linii 1"));
        return;
    }
    if (!NazwaDlaSerwera(d, f, {}, true)) return;
    if (klient.Wykonuje()) {
        d.Komunikat(kZajety + QStringLiteral("  35764 w linii 10"));
        return;
    }
    // The file goes under its local name into the current server folder. The word PUT leads to the
    // monthly pruning of copies and to a new listing once the send completes.
    Rozpocznij(s, klient, QStringLiteral("PUT"), QStringLiteral("PUT ") + QDir::toNativeSeparators(lokalny) + u' ' + f,
               ZadanieFtp{RodzajZadaniaFtp::Wyslij, s.folderSerwera, f, lokalny, {}});
}

void UsunPlikFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient) {
    const auto nazwa = PlikOperacji(s, uslugi.dialogs, klient, QStringLiteral("Nie ma pliku do usuniecia"),
                                    QStringLiteral("Usuwa plik"));
    if (!nazwa) return;
    // The word DEL and the text DELETE differ on purpose of use: ObsluzOdpowiedz compares the word
    // only, so changing it here would stop the listing after the deletion.
    Rozpocznij(s, klient, QStringLiteral("DEL"), QStringLiteral("DELETE ") + *nazwa,
               ZadanieFtp{RodzajZadaniaFtp::Usun, s.folderSerwera, *nazwa, {}, {}});
}

void ZmienNazwePlikuFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient) {
    const QString tytul = QStringLiteral("Rename File ");
    const auto nazwa = PlikOperacji(s, uslugi.dialogs, klient, QStringLiteral("Nie zaznaczono pliku do zmiany nazwy"), tytul);
    if (!nazwa) return;
    const QString nowa = s.txtReName.trimmed();
    // The new name must be a single part, so this operation can't move the file to another folder.
    if (!NazwaDlaSerwera(uslugi.dialogs, nowa, tytul, true)) return;
    Rozpocznij(s, klient, QStringLiteral("REN"), QStringLiteral("RENAME ") + *nazwa + u' ' + nowa,
               ZadanieFtp{RodzajZadaniaFtp::ZmienNazwe, s.folderSerwera, *nazwa, {}, nowa});
}

void RozmiarPlikuFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient) {
    const auto nazwa = PlikOperacji(s, uslugi.dialogs, klient, QStringLiteral("No file to get the size of"),
                                    QStringLiteral("Get File Size"));
    if (!nazwa) return;
    // The size comes back as reply text and is shown by ObsluzOdpowiedz in a message; no listing
    // follows, as nothing on the server changed.
    Rozpocznij(s, klient, QStringLiteral("SIZE"), QStringLiteral("SIZE ") + *nazwa,
               ZadanieFtp{RodzajZadaniaFtp::Rozmiar, s.folderSerwera, *nazwa, {}, {}});
}

void NowyKatalogFtp(StanOknaFtp& s, Uslugi& uslugi, FtpClient& klient) {
    Dialogs& d = uslugi.dialogs;
    if (klient.Wykonuje()) {
        d.Komunikat(kZajety);
        return;
    }
    const QString nazwa = s.txtMkDir.trimmed();
    if (nazwa.isEmpty()) {
        d.Komunikat(QStringLiteral("Naciśnij Enter to utworzysz katalog"), Przyciski::OK, Ikona::Brak, QStringLiteral("Tworzenie katalogu"));
        return;
    }
    // One part only, so the new folder is made directly in the current server folder.
    if (!NazwaDlaSerwera(d, nazwa, QStringLiteral("Tworzenie katalogu"), true)) return;
    Rozpocznij(s, klient, QStringLiteral("MKDIR"), QStringLiteral("MKDIR ") + nazwa,
               ZadanieFtp{RodzajZadaniaFtp::NowyFolder, s.folderSerwera, nazwa, {}, {}});
}

// Unlike the other buttons, this one doesn't refuse while a request runs but cancels it. The
// temporary file is removed after the cancel, when the fetch is no longer meant to write to it,
// and the boxes and lists are then emptied, password included.
void ZamknijPolaczenieFtp(StanOknaFtp& s, FtpClient& klient) {
    s.lstState.clear();
    if (klient.Wykonuje()) klient.Anuluj();
    if (!s.pobieranyTymczasowy.isEmpty()) QFile::remove(s.pobieranyTymczasowy);
    s.pobieranyTymczasowy.clear();
    s.pobieranyDocelowy.clear();
    Rozpocznij(s, klient, QStringLiteral("CLOSE"), QStringLiteral("CLOSE"), ZadanieFtp{RodzajZadaniaFtp::Zamknij, {}, {}, {}, {}});
    s.txtFTPURL.clear();
    s.txtUserName.clear();
    s.txtPassword.clear();
    ResetujListy(s);
}

void UsunPlikLokalny(StanOknaFtp& s, Uslugi& uslugi) {
    const QString nazwa = s.plikLokalny;
    const QString sciezka = QDir(s.folderLokalny).filePath(nazwa);
    // The tests run from left to right, so the deletion is tried only for an accepted name of an
    // existing file; a failure of any of them gives the same message.
    if (!NazwaBezpieczna(nazwa) || !QFileInfo(sciezka).isFile() || !UsunPlik(sciezka)) {
        uslugi.dialogs.Komunikat(QStringLiteral("Nie zaznaczono pliku do usunięcia !"), Przyciski::OK, Ikona::Krytyczna,
                                 QStringLiteral(" Zaznacz plik do usunięcia "));
        return;
    }
    // The name is dropped with the file, so a following send or deletion can't refer to it.
    s.plikLokalny.clear();
    s.odswiezPliki = true;
}
