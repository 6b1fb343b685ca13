/*
 * Stands in for a serial port: the code under test owns a line object, while everything that
 * happens to it is kept in a LiniaTestowa that the test holds. That object must outlive the lines
 * made from it, and all of them share its record.
 */
#include "support/linia_testowa.h"

#include "core/common/bledy.h"

namespace {

class LiniaPrzekazana : public SerialLine {
public:
    explicit LiniaPrzekazana(LiniaTestowa& l) : l_(l) {}
    void Otworz(int numer, const QString& ustawienia) override {
        // Noted before the error is thrown, so a failed opening shows too.
        l_.zdarzenia << QStringLiteral("otwórz %1 %2").arg(numer).arg(ustawienia);
        if (l_.bladOtwarcia) throw Blad(*l_.bladOtwarcia, OpisBledu(*l_.bladOtwarcia));
        l_.otwarta = true;
    }
    void Wyslij(const QByteArray& bajty) override {
        // Writes count from 0, and a refused one is not stored, so a repeated attempt has the same
        // number and fails again.
        const int nr = static_cast<int>(l_.zapisy.size());
        if (nr == l_.awariaNr) throw AwariaTestowa{};
        if (!l_.otwarta || nr == l_.bladZapisuNr)
            throw Blad(NumerBledu::BladZapisuPortu, OpisBledu(NumerBledu::BladZapisuPortu));
        l_.zapisy.push_back(bajty);
    }
    void Zamknij() override {
        // Closing a line that is not open leaves no event.
        if (l_.otwarta) l_.zdarzenia << QStringLiteral("zamknij");
        l_.otwarta = false;
    }

private:
    LiniaTestowa& l_;
};

}  // namespace

std::unique_ptr<SerialLine> LiniaTestowa::nowa() { return std::make_unique<LiniaPrzekazana>(*this); }

QByteArray LiniaTestowa::bajty() const {
    QByteArray b;
    for (const QByteArray& z : zapisy) b += z;
    return b;
}
