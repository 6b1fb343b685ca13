#include "platform/qt_serial_line.h"

#include "core/common/bledy.h"
#include "core/common/program.h"

#include <QSerialPort>
#include <QSettings>
#include <QStringList>

namespace {

// How long a write may take to leave the port: a whole receipt at 9600 bits a second takes about ten seconds.
constexpr int kCzasZapisuMs = 30000;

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
        qint64 zapisane = port_.write(bajty);
        bool wyszlo = zapisane == bajty.size();
        while (wyszlo && port_.bytesToWrite() > 0) wyszlo = port_.waitForBytesWritten(kCzasZapisuMs);
        if (!wyszlo)
            throw Blad(NumerBledu::BladZapisuPortu, OpisBledu(NumerBledu::BladZapisuPortu), port_.portName());
    }

    void Zamknij() override {
        if (port_.isOpen()) port_.close();
    }

private:
    // "9600,N,8,1": speed, parity letter, data bits, stop bits.
    bool UstawLinie(const QString& ustawienia) {
        const QStringList c = ustawienia.split(u',');
        if (c.size() != 4) return false;
        bool ok = false;
        const int predkosc = c[0].trimmed().toInt(&ok);
        if (!ok || !port_.setBaudRate(predkosc)) return false;
        const QString parzystosc = c[1].trimmed().toUpper();
        const QSerialPort::Parity p = parzystosc == u"E" ? QSerialPort::EvenParity
                                      : parzystosc == u"O" ? QSerialPort::OddParity
                                                           : QSerialPort::NoParity;
        if (parzystosc != u"N" && parzystosc != u"E" && parzystosc != u"O") return false;
        const int bity = c[2].trimmed().toInt();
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
