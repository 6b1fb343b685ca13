/*
 * Runs one FTP request at a time with libcurl on a worker thread and delivers its outcome through
 * the Qt event queue of the thread the client belongs to. Rozpocznij copies the connection and
 * request, queues the first states and starts the thread; Wykonaj does the blocking work there and
 * returns a Wynik, which a queued call turns into callbacks. The generation number ties queued
 * calls to their request: raising it makes those still waiting do nothing. The shared stop flag is
 * what ends a running transfer early. ListaZOdpowiedzi turns either listing format into one form.
 */
#include "platform/curl_ftp_client.h"

#include <QFile>
#include <algorithm>
#include <QMetaObject>
#include <QUrl>

#include <curl/curl.h>

namespace {

// What the worker brings back from a request: the last server reply code, a text for the user, and
// for a listing or a size the data as bytes.
struct Wynik {
    bool udany = false;
    int kod = 0;
    QString tekst;
    QByteArray dane;
};

// Reports the full length as taken, because libcurl treats any other count as a write error and
// ends the transfer.
size_t DoBufora(char* dane, size_t rozmiar, size_t ile, void* cel) {
    static_cast<QByteArray*>(cel)->append(dane, static_cast<qsizetype>(rozmiar * ile));
    return rozmiar * ile;
}

// A short write, or the -1 of a failed one cast to a huge size_t, differs from the length offered,
// so libcurl stops the download with an error.
size_t DoPliku(char* dane, size_t rozmiar, size_t ile, void* cel) {
    return static_cast<size_t>(static_cast<QFile*>(cel)->write(dane, static_cast<qint64>(rozmiar * ile)));
}

// Returning 0 at the end of the file tells libcurl the upload is complete, so a read error must be
// reported with the separate abort value.
size_t ZPliku(char* dane, size_t rozmiar, size_t ile, void* zrodlo) {
    const qint64 n = static_cast<QFile*>(zrodlo)->read(dane, static_cast<qint64>(rozmiar * ile));
    return n < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(n);
}

// libcurl calls this during a transfer and while waiting; a nonzero answer makes curl_easy_perform
// return with an error, which is how the stop flag reaches a blocked worker.
int Postep(void* przerwij, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(przerwij)->load() ? 1 : 0;
}

// Rejects control characters: names go unencoded into DELE, MKD, RNFR and RNTO lines, where a CR
// or LF would end the command and begin another.
bool Bezpieczna(const QString& nazwa) {
    for (const QChar z : nazwa)
        if (z.unicode() < 0x20 || z.unicode() == 0x7f) return false;
    return true;
}

// ftp://host:port/ then the folder (from the root through "%2F", else under the log-on folder) and the name.
QByteArray Adres(const PolaczenieFtp& p, const ZadanieFtp& z, bool zNazwa) {
    QByteArray url = "ftp://" + QUrl::toAce(p.host) + ':' + QByteArray::number(p.port) + '/';
    if (z.folder) {
        url += "%2F";
        for (const QString& c : *z.folder) url += QUrl::toPercentEncoding(c) + '/';
        if (z.folder->isEmpty()) url += '/';
    }
    if (zNazwa) url += QUrl::toPercentEncoding(z.nazwa);
    return url;
}

Wynik Wykonaj(const PolaczenieFtp& p, const ZadanieFtp& z, std::atomic<bool>* przerwij) {
    Wynik w;
    // Each request has a curl handle of its own, freed at its end, so there is no connection left
    // to close; the goodbye is made up locally without touching the network.
    if (z.rodzaj == RodzajZadaniaFtp::Zamknij) {
        w.udany = true;
        w.kod = 221;
        w.tekst = QStringLiteral("Goodbye");
        return w;
    }
    // Checked before the handle is created, so this return has nothing to free.
    if (!Bezpieczna(z.nazwa) || !Bezpieczna(z.nowaNazwa) || (z.folder && !std::all_of(z.folder->begin(), z.folder->end(), Bezpieczna))) {
        w.tekst = QStringLiteral("Niedozwolona nazwa");
        return w;
    }
    CURL* c = curl_easy_init();
    if (!c) {
        w.tekst = QStringLiteral("Brak biblioteki FTP");
        return w;
    }
    const QByteArray uzytkownik = p.uzytkownik.toUtf8(), haslo = p.haslo.toUtf8();
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, uzytkownik.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, haslo.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(p.limitSekund));
    // Less than 1 byte a second for limitSekund seconds ends the transfer. There is no limit on
    // the total time, so a long transfer that keeps moving is not cut off.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(p.limitSekund));
    // Keeps libcurl from using signals for timeouts, which does not work with several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Progress is off by default, and Postep would then not be called and a cancel would go
    // unnoticed.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Postep);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, przerwij);
    QByteArray url;
    QByteArray odpowiedz;
    QFile plik(z.lokalny);
    curl_slist* polecenia = nullptr;
    bool mlsd = false;
    switch (z.rodzaj) {
    case RodzajZadaniaFtp::Lista:
        url = Adres(p, z, false);
        mlsd = true;
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "MLSD");
        break;
    case RodzajZadaniaFtp::ZmienFolder:
        url = Adres(p, z, false);
        // Without a body nothing is transferred; libcurl only logs on and changes into the folder
        // of the URL, so success means the folder can be entered.
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        break;
    case RodzajZadaniaFtp::Pobierz:
        url = Adres(p, z, true);
        // Opened before the transfer, so a local path that cannot be written fails without
        // contacting the server.
        if (!plik.open(QIODevice::WriteOnly)) {
            curl_easy_cleanup(c);
            w.tekst = QStringLiteral("Nie można zapisać pliku lokalnego");
            return w;
        }
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &DoPliku);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &plik);
        break;
    case RodzajZadaniaFtp::Wyslij:
        url = Adres(p, z, true);
        if (!plik.open(QIODevice::ReadOnly)) {
            curl_easy_cleanup(c);
            w.tekst = QStringLiteral("Nie można odczytać pliku lokalnego");
            return w;
        }
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &ZPliku);
        curl_easy_setopt(c, CURLOPT_READDATA, &plik);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(plik.size()));
        break;
    case RodzajZadaniaFtp::Rozmiar:
        url = Adres(p, z, true);
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        break;
    case RodzajZadaniaFtp::Usun:
    case RodzajZadaniaFtp::ZmienNazwe:
    case RodzajZadaniaFtp::NowyFolder:
        // The URL names only the folder. The commands go out as POSTQUOTE, after libcurl has
        // changed into it, so they can carry the bare name.
        url = Adres(p, z, false);
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        if (z.rodzaj == RodzajZadaniaFtp::Usun) polecenia = curl_slist_append(polecenia, ("DELE " + z.nazwa.toUtf8()).constData());
        if (z.rodzaj == RodzajZadaniaFtp::NowyFolder) polecenia = curl_slist_append(polecenia, ("MKD " + z.nazwa.toUtf8()).constData());
        if (z.rodzaj == RodzajZadaniaFtp::ZmienNazwe) {
            // The server expects RNFR directly before RNTO, so the order of these two appends
            // matters.
            polecenia = curl_slist_append(polecenia, ("RNFR " + z.nazwa.toUtf8()).constData());
            polecenia = curl_slist_append(polecenia, ("RNTO " + z.nowaNazwa.toUtf8()).constData());
        }
        curl_easy_setopt(c, CURLOPT_POSTQUOTE, polecenia);
        break;
    case RodzajZadaniaFtp::Zamknij:
        break;
    }
    // Without a write function libcurl would print whatever arrives to standard output.
    if (z.rodzaj == RodzajZadaniaFtp::Lista || z.rodzaj == RodzajZadaniaFtp::ZmienFolder || z.rodzaj == RodzajZadaniaFtp::Rozmiar ||
        polecenia) {
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &DoBufora);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &odpowiedz);
    }
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    CURLcode r = curl_easy_perform(c);
    // Any failure leads to the second attempt, not just a refused MLSD, but a cancelled request is
    // not tried again.
    if (r != CURLE_OK && mlsd && !przerwij->load()) {
        // A server without MLSD: the Unix-style listing.
        mlsd = false;
        // Drops what the first attempt may have received, which would otherwise be parsed as part
        // of the second listing.
        odpowiedz.clear();
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, nullptr);
        r = curl_easy_perform(c);
    }
    long kod = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &kod);
    w.kod = static_cast<int>(kod);
    w.udany = r == CURLE_OK;
    w.tekst = QString::fromUtf8(curl_easy_strerror(r));
    if (w.udany && z.rodzaj == RodzajZadaniaFtp::Lista) w.dane = ListaZOdpowiedzi(odpowiedz, mlsd);
    // The size travels as decimal text, for example "1234"; libcurl gives -1 when it does not know
    // it.
    if (w.udany && z.rodzaj == RodzajZadaniaFtp::Rozmiar) {
        curl_off_t rozmiar = -1;
        curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &rozmiar);
        w.dane = QByteArray::number(static_cast<qint64>(rozmiar));
    }
    if (plik.isOpen()) {
        // QFile buffers its writes, so a full disk may show only at this flush, after libcurl has
        // reported success.
        if (z.rodzaj == RodzajZadaniaFtp::Pobierz && !plik.flush()) w.udany = false;
        plik.close();
    }
    // libcurl does not copy the command list, so it must live until the transfer is over.
    curl_slist_free_all(polecenia);
    curl_easy_cleanup(c);
    return w;
}

}  // namespace

QByteArray ListaZOdpowiedzi(const QByteArray& odpowiedz, bool mlsd) {
    QByteArray wynik;
    for (QByteArray linia : odpowiedz.split('\n')) {
        if (linia.endsWith('\r')) linia.chop(1);
        if (linia.isEmpty()) continue;
        QByteArray nazwa;
        bool folder = false;
        if (mlsd) {
            // Only the first space separates facts from name: "type=file;size=12; a b.txt" gives
            // "a b.txt", and "type=dir; Faktury" gives "Faktury/".
            const qsizetype spacja = linia.indexOf(' ');
            if (spacja < 0) continue;
            nazwa = linia.mid(spacja + 1);
            const QByteArray fakty = linia.left(spacja).toLower();
            if (fakty.contains("type=cdir;") || fakty.contains("type=pdir;")) continue;
            folder = fakty.contains("type=dir;");
        } else {
            // "drwxr-xr-x 2 user group 4096 Mar 05 12:00 name": the name after the eighth field.
            if (linia.startsWith("total")) continue;
            folder = linia.startsWith('d');
            int pola = 0;
            qsizetype i = 0;
            // A run of spaces counts as one separator, and the name is everything after the eighth
            // field, so spaces inside it survive: a line ending in "12:00 moje dane" gives "moje
            // dane".
            while (i < linia.size() && pola < 8) {
                while (i < linia.size() && linia[i] != ' ') ++i;
                while (i < linia.size() && linia[i] == ' ') ++i;
                ++pola;
            }
            nazwa = linia.mid(i);
        }
        // A "/" at the end marks a folder in the result, so a name that contains one is left out.
        if (nazwa.isEmpty() || nazwa == "." || nazwa == ".." || nazwa.contains('/')) continue;
        wynik += nazwa + (folder ? "/" : "") + "\r\n";
    }
    return wynik;
}

std::unique_ptr<FtpClient> NowyKlientFtp() { return std::make_unique<CurlFtpClient>(); }

// Global setup is done here so that it does not fall to curl_easy_init on a worker thread.
CurlFtpClient::CurlFtpClient(QObject* rodzic) : QObject(rodzic) { curl_global_init(CURL_GLOBAL_DEFAULT); }

// The flag is raised before the join, or the wait would last as long as the transfer. The join is
// required: the worker uses this object, and destroying a joinable std::thread ends the program.
CurlFtpClient::~CurlFtpClient() {
    ++pokolenie_;
    if (przerwij_) przerwij_->store(true);
    if (watek_.joinable()) watek_.join();
}

void CurlFtpClient::Ustaw(const PolaczenieFtp& polaczenie) { polaczenie_ = polaczenie; }

bool CurlFtpClient::Wykonuje() const { return wykonuje_.load(); }

// The generation is compared when the call is delivered, not when it is queued, so a cancel in
// between silences it.
void CurlFtpClient::Zglos(int pokolenie, std::function<void()> f) {
    QMetaObject::invokeMethod(
        this, [this, pokolenie, f = std::move(f)] {
            if (pokolenie == pokolenie_.load()) f();
        },
        Qt::QueuedConnection);
}

bool CurlFtpClient::Rozpocznij(const ZadanieFtp& zadanie) {
    if (wykonuje_.load()) return false;
    // After Anuluj the old worker may still be winding up; this waits for it, since assigning to a
    // joinable thread would end the program.
    if (watek_.joinable()) watek_.join();
    wykonuje_ = true;
    const int pokolenie = ++pokolenie_;
    przerwij_ = std::make_shared<std::atomic<bool>>(false);
    auto przerwij = przerwij_;
    // The worker gets copies, so a later Ustaw affects only the next request.
    const PolaczenieFtp p = polaczenie_;
    // States 1 to 6 are queued together before the worker starts. They do not follow libcurl's
    // real progress, but they arrive in order and ahead of the result.
    for (int s : {1, 2, 3, 4, 5, 6})
        Zglos(pokolenie, [this, s] {
            if (naStan) naStan(s);
        });
    watek_ = std::thread([this, p, zadanie, pokolenie, przerwij] {
        const Wynik w = Wykonaj(p, zadanie, przerwij.get());
        QMetaObject::invokeMethod(
            this, [this, pokolenie, w] {
                // A stale result must not clear wykonuje_, which may by now belong to a newer
                // request.
                if (pokolenie != pokolenie_.load()) return;
                // Cleared before the callbacks, so that naKoniec or naBlad can start the next
                // request straight away.
                wykonuje_ = false;
                if (w.udany) {
                    for (int s : {7, 8})
                        if (naStan) naStan(s);
                    if (naKoniec) naKoniec(w.kod, w.tekst, w.dane);
                } else {
                    if (naStan) naStan(StanFtp::Blad);
                    if (naBlad) naBlad(w.kod, w.tekst);
                }
            },
            Qt::QueuedConnection);
    });
    return true;
}

// Returns without waiting for the worker. The cancelled request calls neither naKoniec nor naBlad;
// its thread is joined by the next Rozpocznij or by the destructor.
void CurlFtpClient::Anuluj() {
    ++pokolenie_;
    if (przerwij_) przerwij_->store(true);
    wykonuje_ = false;
}
