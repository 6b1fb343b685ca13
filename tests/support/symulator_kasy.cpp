/*
 * Plays the receiving end of a serial line on a pseudo-terminal and takes apart what was sent. A
 * thread collects the bytes into odebrane_ under mutex_; ramki(), poza() and paragony() each work
 * on a fresh copy from bajty(), so they can be called at any time and see the whole traffic again.
 */
#include "support/symulator_kasy.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

SymulatorKasy::SymulatorKasy(Odbior odbior) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) throw std::runtime_error("no pseudo-terminal");
    urzadzenie_ = QString::fromLocal8Bit(ptsname(master_));
    // wez() reads until nothing is left; on a blocking descriptor that last read would hang with
    // the lock held.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
    termios t{};
    if (slave_ >= 0 && tcgetattr(slave_, &t) == 0) {
        // Without raw mode the terminal would alter the traffic, for instance by turning a line
        // feed into CR LF.
        cfmakeraw(&t);
        tcsetattr(slave_, TCSANOW, &t);
    }
    if (odbior == Odbior::NieBierze) {
        if (slave_ < 0 || tcflow(slave_, TCOOFF) != 0) throw std::runtime_error("the terminal's output cannot be stopped");
        // No reader thread is started here, so the destructor has to ask joinable() first.
        return;
    }
    watek_ = std::thread([this] { czytaj(); });
}

SymulatorKasy::~SymulatorKasy() {
    koniec_ = true;
    // The thread still polls master_, so it must end before the descriptors close. The 20 ms limit
    // of its poll bounds the wait.
    if (watek_.joinable()) watek_.join();
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
}

void SymulatorKasy::czytaj() {
    while (!koniec_) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
        std::lock_guard<std::mutex> l(mutex_);
        wez();
    }
}

void SymulatorKasy::wez() {
    char bufor[4096];
    for (;;) {
        const ssize_t n = ::read(master_, bufor, sizeof bufor);
        if (n <= 0) break;
        odebrane_.append(bufor, n);
    }
}

QByteArray SymulatorKasy::bajty() {
    // What the sender wrote stands in the terminal once its write has returned: it is taken here, under
    // the same lock as the reader's, so that no byte is between the two.
    std::lock_guard<std::mutex> l(mutex_);
    wez();
    return odebrane_;
}

namespace {


QByteArray Suma(const QByteArray& polecenie) {
    // For the single byte "A" (0x41): 0xFF xor 0x41 gives "BE".
    unsigned s = 255;
    for (char c : polecenie) s ^= static_cast<unsigned char>(c);
    return QByteArray::number(s, 16).toUpper();
}

// The checksum follows the command's last "/" (line and closing frames) or its "$h" (the header).
RamkaOdebrana Rozloz(const QByteArray& tresc) {
    RamkaOdebrana r;
    // The sum frame carries no checksum, so sumaZgodna keeps its default of true.
    if (tresc.startsWith("2$d")) {
        r.polecenie = tresc;
        return r;
    }
    qsizetype koniec = tresc.lastIndexOf('/');
    // "3$hXY" has "$h" at 1, so the command is "3$h" and the sum "XY". With neither mark the whole
    // text is the command, and its empty checksum never matches.
    if (koniec < 0) koniec = tresc.indexOf("$h") >= 0 ? tresc.indexOf("$h") + 1 : tresc.size() - 1;
    r.polecenie = tresc.left(koniec + 1);
    r.sumaKontrolna = tresc.mid(koniec + 1);
    r.sumaZgodna = r.sumaKontrolna == Suma(r.polecenie);
    return r;
}

}  // namespace

std::vector<RamkaOdebrana> SymulatorKasy::ramki() {
    const QByteArray b = bajty();
    std::vector<RamkaOdebrana> wynik;
    qsizetype i = 0;
    for (;;) {
        const qsizetype start = b.indexOf(QByteArray("\x1bP"), i);
        if (start < 0) break;
        const qsizetype stop = b.indexOf(QByteArray("\x1b\\"), start + 2);
        // A frame still without its end is left out here, while poza() counts it as outside bytes.
        if (stop < 0) break;
        wynik.push_back(Rozloz(b.mid(start + 2, stop - start - 2)));
        i = stop + 2;
    }
    return wynik;
}

QByteArray SymulatorKasy::poza() {
    const QByteArray b = bajty();
    QByteArray wynik;
    qsizetype i = 0;
    for (;;) {
        const qsizetype start = b.indexOf(QByteArray("\x1bP"), i);
        if (start < 0) {
            wynik += b.mid(i);
            break;
        }
        wynik += b.mid(i, start - i);
        const qsizetype stop = b.indexOf(QByteArray("\x1b\\"), start + 2);
        if (stop < 0) {
            wynik += b.mid(start);
            break;
        }
        i = stop + 2;
    }
    return wynik;
}

std::vector<ParagonOdebrany> SymulatorKasy::paragony() {
    std::vector<ParagonOdebrany> wynik;
    for (const RamkaOdebrana& r : ramki()) {
        if (r.polecenie.startsWith("2$d")) {
            wynik.emplace_back().suma = r.polecenie.mid(3);
        } else if (wynik.empty()) {
            // Frames ahead of the first sum frame belong to no receipt and are dropped.
            continue;
        } else if (r.polecenie.endsWith("$h")) {
            // "3$h" loses its last two characters and gives 3; a text that is no number gives 0.
            wynik.back().naglowek = r.polecenie.chopped(2).toInt();
        } else if (r.polecenie.startsWith("1;0$e")) {
            wynik.back().zakonczenie = r.polecenie;
        } else {
            wynik.back().linie.push_back(r.polecenie);
        }
    }
    return wynik;
}
