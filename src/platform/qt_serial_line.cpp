#include "platform/qt_serial_line.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"

#include <QEventLoop>
#include <QSerialPort>
#include <QSettings>
#include <QStringList>
#include <QTimer>

namespace {

// How long the port may take no byte at all before the printer counts as not taking them. A printer that
// is on takes the bytes at the line's speed (a whole receipt at 9600 bits a second in about ten seconds,
// each frame in well under a second), so a line that stands still this long is stuck.
constexpr int kBezPostepuMs = 5000;

class QtSerialLine : public SerialLine {
public:
    void Otworz(int numer, const QString& ustawienia) override {
        Zamknij();
        const QString urzadzenie = numer > 0 ? UrzadzeniePortu(numer) : QString();
        if (urzadzenie.isEmpty())
            throw Blad(NumerBledu::NieprawidlowyPort, OpisBledu(NumerBledu::NieprawidlowyPort), QString::number(numer));
        port_.setPortName(urzadzenie);
        if (!port_.open(QIODevice::WriteOnly)) {
            const auto blad = port_.error();
            const int nr = blad == QSerialPort::DeviceNotFoundError ? NumerBledu::NieprawidlowyPort
                           : blad == QSerialPort::PermissionError   ? NumerBledu::PortZajety
                                                                     : NumerBledu::NieprawidlowyPort;
            throw Blad(nr, OpisBledu(nr), urzadzenie);
        }
        if (!UstawLinie(ustawienia)) {
            port_.close();
            throw Blad(NumerBledu::BladUstawienPortu, OpisBledu(NumerBledu::BladUstawienPortu), urzadzenie);
        }
    }

    void Wyslij(const QByteArray& bajty) override {
        if (!port_.isOpen()) throw Blad(NumerBledu::BladZapisuPortu, OpisBledu(NumerBledu::BladZapisuPortu));
        bool wyszlo = port_.write(bajty) == bajty.size();
        if (wyszlo && port_.bytesToWrite() > 0) wyszlo = Czekaj();
        if (!wyszlo) {
            // What did not leave is dropped, so that closing the port does not wait on it.
            port_.clear(QSerialPort::Output);
            throw Blad(NumerBledu::BladZapisuPortu, OpisBledu(NumerBledu::BladZapisuPortu), port_.portName());
        }
    }

    void Zamknij() override {
        if (port_.isOpen()) port_.close();
    }

private:
    // Waits for the written bytes to leave the port, the event loop running meanwhile so that the windows
    // stay painted and their timers run; false when no byte leaves for kBezPostepuMs or the port fails.
    bool Czekaj() {
        QEventLoop petla;
        QTimer bezPostepu;
        bezPostepu.setSingleShot(true);
        bezPostepu.setInterval(kBezPostepuMs);
        bool wyszlo = true;
        const auto koniec = [&](bool w) {
            wyszlo = w;
            petla.quit();
        };
        QObject::connect(&port_, &QSerialPort::bytesWritten, &petla, [&] {
            if (port_.bytesToWrite() == 0) koniec(true);
            else bezPostepu.start();
        });
        QObject::connect(&port_, &QSerialPort::errorOccurred, &petla, [&](QSerialPort::SerialPortError b) {
            if (b != QSerialPort::NoError) koniec(false);
        });
        QObject::connect(&bezPostepu, &QTimer::timeout, &petla, [&] { koniec(false); });
        bezPostepu.start();
        petla.exec();
        return wyszlo && port_.bytesToWrite() == 0;
    }

    // "9600,N,8,1": speed, parity letter, data bits, stop bits.
    bool UstawLinie(const QString& ustawienia) {
        const QStringList c = ustawienia.split(u',');
        if (c.size() != 4) return false;
        const std::optional<int> predkosc = LiczbaCalkowita(c[0]);
        if (!predkosc || !port_.setBaudRate(*predkosc)) return false;
        const QString parzystosc = c[1].trimmed().toUpper();
        const QSerialPort::Parity p = parzystosc == u"E" ? QSerialPort::EvenParity
                                      : parzystosc == u"O" ? QSerialPort::OddParity
                                                           : QSerialPort::NoParity;
        if (parzystosc != u"N" && parzystosc != u"E" && parzystosc != u"O") return false;
        const int bity = LiczbaCalkowita(c[2].trimmed()).value_or(0);
        if (bity < 5 || bity > 8) return false;
        const QString stop = c[3].trimmed();
        return port_.setParity(p) && port_.setDataBits(static_cast<QSerialPort::DataBits>(bity)) &&
               port_.setStopBits(stop == u"2" ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
               port_.setFlowControl(QSerialPort::NoFlowControl);
    }

    QSerialPort port_;
};

}  // namespace

QString UrzadzeniePortu(int numer, QSettings& ustawienia) {
    const QString zmienna = qEnvironmentVariable("TORVAN_PORT_KASY");
    if (!zmienna.isEmpty()) return zmienna;
    const QString zUstawien =
        ustawienia.value(QStringLiteral("KasaFiskalna/Port") + QString::number(numer)).toString().trimmed();
    if (!zUstawien.isEmpty()) return zUstawien;
    return QStringLiteral("/dev/ttyS") + QString::number(numer - 1);
}

QString UrzadzeniePortu(int numer) {
    QSettings ustawienia(QSettings::IniFormat, QSettings::UserScope, TytulProgramu(), TytulProgramu());
    return UrzadzeniePortu(numer, ustawienia);
}

std::unique_ptr<SerialLine> NowaLiniaSzeregowa() { return std::make_unique<QtSerialLine>(); }
