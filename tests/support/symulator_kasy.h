#pragma once
// A fiscal printer on a pseudo-terminal: the program opens the terminal's slave side as its serial port,
// and the simulator on the master side reads every byte, splits them into frames (ESC "P" ... ESC "\"),
// checks every checksum and records each receipt. It answers nothing, as the protocol reads nothing.
// A printer that takes no bytes (switched off, its cable pulled) is the terminal with its output stopped:
// a write to it gets no byte through.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

struct RamkaOdebrana {
    QByteArray polecenie;       // the command, without its checksum
    QByteArray sumaKontrolna;   // as sent; empty for the sum frame
    bool sumaZgodna = true;     // the checksum is 255 xor every byte of the command
};

struct ParagonOdebrany {
    QByteArray suma;            // the total of the sum frame
    int naglowek = -1;          // the line count of the header frame
    std::vector<QByteArray> linie;  // the commands of the line frames
    QByteArray zakonczenie;     // the command of the closing frame
};

class SymulatorKasy {
public:
    enum class Odbior { Czyta, NieBierze };
    explicit SymulatorKasy(Odbior odbior = Odbior::Czyta);
    ~SymulatorKasy();
    SymulatorKasy(const SymulatorKasy&) = delete;
    SymulatorKasy& operator=(const SymulatorKasy&) = delete;

    // The device the program opens as its port ("/dev/pts/7").
    QString urzadzenie() const { return urzadzenie_; }

    // Everything received so far; waits until the reader has taken what the terminal holds.
    QByteArray bajty();
    std::vector<RamkaOdebrana> ramki();
    // The receipts of the frames: a sum frame starts one, a closing frame ends it.
    std::vector<ParagonOdebrany> paragony();
    // Bytes outside any frame, which a printer would not take.
    QByteArray poza();

private:
    void czytaj();
    void wez();  // everything the terminal holds, under the lock
    int master_ = -1;
    int slave_ = -1;  // held open so that the terminal keeps what was written between two opens
    QString urzadzenie_;
    std::atomic<bool> koniec_{false};
    std::mutex mutex_;
    QByteArray odebrane_;
    std::thread watek_;
};
