/*
 * Turns a list of sold goods into the byte frames of a fiscal receipt and sends them over a serial
 * line. ZbudujParagon does the checking and arithmetic first and touches no port; WyslijParagon
 * then writes the finished frames as they are. The two share only ParagonKasy: a refused line
 * comes back as text in BudowaParagonu, while port trouble is thrown as Blad. Files booked with a
 * receipt must be prepared before WyslijParagonPrzedZapisem, which drops them on a Blad and
 * otherwise leaves them to the caller.
 */
#include "core/fiscal/protokol_kasy.h"

#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/plik_danych.h"
#include "core/ports/serial_line.h"
#include "core/ports/uslugi.h"

#include <cmath>

namespace {

constexpr char kEsc = 27;
constexpr QChar kCr = QChar(13);

// The general text of a number made a command's number: the point for the comma, and the "0" in front of
// a fraction kept or dropped.
QString NaTekstKasy(QString tekst, bool zeroPrzed) {
    // The comma goes first, because the test below looks for "0." with a point: "0,5" becomes
    // "0.5" and then ".5", while a plain "0" stays.
    tekst.replace(u',', u'.');
    if (!zeroPrzed && tekst.startsWith(QStringLiteral("0."))) tekst.remove(0, 1);
    return tekst;
}

// Line values and totals keep the single precision of ZaokraglijKwote, and are written in its digits.
QString TekstKwotyKasy(float kwota, bool zeroPrzed = true) {
    return NaTekstKasy(TekstLiczbyPojedynczej(kwota), zeroPrzed);
}

QString Odmowa(const LiniaParagonu& l, const QString& powod) {
    return KomunikatNieprawidlowychDanych() + QStringLiteral("\nPoz. ") + QString::number(l.pozycja) + u'.' + l.nazwa +
           QStringLiteral(" - ") + powod;
}

}  // namespace

QString TekstLiczbyKasy(double liczba, bool zeroPrzed) { return NaTekstKasy(TekstLiczby(liczba), zeroPrzed); }

QByteArray RamkaKasy(const QString& polecenie, bool zSumaKontrolna) {
    QByteArray r;
    r.append(kEsc).append('P');
    r.append(DoWindows1250(polecenie));
    if (zSumaKontrolna) r.append(SumaKontrolnaRamki(polecenie).toLatin1());
    r.append(kEsc).append('\\');
    return r;
}

QByteArray RamkaSumy(float suma) { return RamkaKasy(QStringLiteral("2$d") + TekstKwotyKasy(suma), false); }

QByteArray RamkaNaglowka(int liczbaLinii) { return RamkaKasy(QString::number(liczbaLinii) + QStringLiteral("$h")); }

QByteArray RamkaZakonczenia(float suma) {
    // The same total takes two forms in one receipt: 0.5 is "0.5" in the sum frame and ".5" here.
    return RamkaKasy(QStringLiteral("1;0$e01S") + kCr + QStringLiteral("0/") + TekstKwotyKasy(suma, false) + u'/');
}

std::optional<QString> LiteraPTU(const QString& stawkaVat, const std::array<QString, LiczbaSlotowVat>& stawki) {
    // No match returns early, so the order of the tests decides: a "6" that also stands in slot B
    // is first "B" and ends as "E".
    std::optional<QString> litera;
    const std::pair<SlotVat, const char16_t*> sloty[] = {{VatA, u"A"}, {VatB, u"B"}, {VatC, u"C"}, {VatD, u"D"}};
    for (const auto& [slot, l] : sloty)
        if (stawkaVat == stawki[slot]) litera = QString::fromUtf16(l);
    if (stawkaVat == u"6") litera = QStringLiteral("E");
    if (stawkaVat == u"zw" || stawkaVat == stawki[VatG]) litera = QStringLiteral("G");
    if (stawkaVat == u"np") litera = QStringLiteral("N");
    if (stawkaVat == u"-") litera = QStringLiteral("G");
    return litera;
}

QString KomunikatNieprawidlowychDanych() { return QStringLiteral(" Bład - nieprawidłowe dane w paragonie  !"); }

BudowaParagonu ZbudujParagon(const std::vector<LiniaParagonu>& linie,
                             const std::array<QString, LiczbaSlotowVat>& stawki) {
    BudowaParagonu b;
    ParagonKasy p;
    // Line frames wait here because the sum and header frames go out before them, yet need the
    // final total and count.
    std::vector<QByteArray> ramkiLinii;
    float suma = 0;
    int numer = 0;
    for (const LiniaParagonu& l : linie) {
        // Tested before the count grows, so the 100th line passes and the next one refuses the
        // receipt.
        if (numer == NajwiecejLiniiParagonu) {
            b.odmowa = Odmowa(l, QStringLiteral("paragon mieści najwyżej 100 pozycji"));
            return b;
        }
        // A quantity or price text of a queue line: a decimal comma or point, the whole text a number.
        const std::optional<double> ilosc = LiczbaZKropka(l.ilosc, Przecinek::JakKropka),
                                    cena = LiczbaZKropka(l.cena, Przecinek::JakKropka);
        if (!ilosc || !cena || *ilosc < 0 || *cena < 0) {
            b.odmowa = Odmowa(l, QStringLiteral("ilość lub cena nie jest liczbą nieujemną"));
            return b;
        }
        const std::optional<QString> litera = LiteraPTU(l.stawkaVat, stawki);
        if (!litera) {
            b.odmowa = Odmowa(l, QStringLiteral("stawka VAT \"") + l.stawkaVat + QStringLiteral("\" nie ma litery PTU"));
            return b;
        }
        // The value is rounded before it is added, so the total is built from the same amounts
        // that the line frames carry.
        const float wartosc = ZaokraglijKwote(*ilosc * *cena);
        suma = ZaokraglijKwote(static_cast<double>(suma) + static_cast<double>(wartosc));
        ++numer;
        const QString nazwa = (l.nazwa + QString(40, u' ')).left(40);
        // Right-aligned in 16 characters: 2.5 and "kg" give ten spaces and "2.5 kg".
        const QString iloscJm = (QString(16, u' ') + TekstLiczbyKasy(*ilosc) + u' ' + l.jednostka).right(16);
        ramkiLinii.push_back(RamkaKasy(QString::number(numer) + QStringLiteral("$l") + nazwa + kCr + iloscJm + kCr +
                                       *litera + u'/' + TekstLiczbyKasy(*cena) + u'/' + TekstKwotyKasy(wartosc) +
                                       u'/'));
    }
    p.liczbaLinii = numer;
    p.suma = suma;
    p.ramki.push_back(RamkaSumy(suma));
    p.ramki.push_back(RamkaNaglowka(numer));
    for (QByteArray& r : ramkiLinii) p.ramki.push_back(std::move(r));
    p.ramki.push_back(RamkaZakonczenia(suma));
    // Set only after the last line has passed, so a filled paragon means that no line was refused;
    // an empty list gives a receipt of 0 lines.
    b.paragon = std::move(p);
    return b;
}

int NumerPortuKasy(const QString& portKasyFiskalnej) {
    // A comma ends the number, so "1,5" gives port 1.
    return Calkowita(LiczbaNaPoczatku(portKasyFiskalnej.trimmed(), Przecinek::KonczyLiczbe));
}

std::unique_ptr<SerialLine> NowaLiniaKasy(const Uslugi& uslugi) {
    std::unique_ptr<SerialLine> linia = uslugi.nowaLinia ? uslugi.nowaLinia() : nullptr;
    if (!linia) throw Blad(NumerBledu::NieprawidlowyPort, OpisBledu(NumerBledu::NieprawidlowyPort));
    return linia;
}

void SprawdzPortKasy(SerialLine& linia, int port) {
    linia.Otworz(port, QString::fromUtf16(UstawieniaLiniiKasy));
    linia.Zamknij();
}

void WyslijParagon(SerialLine& linia, int port, const ParagonKasy& paragon) {
    try {
        linia.Otworz(port, QString::fromUtf16(UstawieniaLiniiKasy));
        for (const QByteArray& r : paragon.ramki) linia.Wyslij(r);
        linia.Zamknij();
    } catch (const Blad&) {
        // Also reached when Otworz itself failed, so Zamknij must accept a line that never opened.
        // The bare throw passes on the first error unchanged.
        linia.Zamknij();
        throw;
    }
}

void WyslijParagonPrzedZapisem(ZapisWieluPlikow& zapis, const Uslugi& uslugi, const AppState& stan,
                               const ParagonKasy& paragon) {
    try {
        // Made inside the try, so that a missing line drops the prepared files just as a failed
        // send does.
        std::unique_ptr<SerialLine> linia = NowaLiniaKasy(uslugi);
        WyslijParagon(*linia, NumerPortuKasy(stan.wlasna.PortKasyFiskalnej), paragon);
    } catch (const Blad&) {
        zapis.porzuc();
        throw;
    }
}
