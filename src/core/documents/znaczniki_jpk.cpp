#include "core/documents/znaczniki_jpk.h"

#include "core/common/teksty.h"

namespace {
QStringView KodKraju(const QString& kod) {
    const QStringView k = QStringView(kod).trimmed();
    return k.isEmpty() ? QStringView(u"PL") : k;
}
// Appends DoLewej(tekst, szerokosc) and DoPrawej(tekst, szerokosc), without a text of their own.
void DopiszDoLewej(QString& t, QStringView tekst, int szerokosc) {
    const QStringView c = tekst.left(szerokosc);
    t += c;
    t.resize(t.size() + szerokosc - c.size(), u' ');
}
void DopiszDoPrawej(QString& t, QStringView tekst, int szerokosc) {
    const QStringView c = tekst.right(szerokosc);
    t.resize(t.size() + szerokosc - c.size(), u' ');
    t += c;
}
// Characters `od` (from 1) to `do_` of the field, padded with blanks when the field is shorter.
QString Czesc(const QString& pole, int od, int do_) {
    return DoLewej(pole.mid(od - 1, do_ - od + 1), do_ - od + 1);
}
// The same part without its blanks at either end, made once from a view of the field (the blanks that pad a
// short field are trimmed off anyway). An all-blank part is the empty text, as the trimmed padded part is.
QString CzescPrzycieta(const QString& pole, int od, int do_) {
    const QStringView v = QStringView(pole).mid(od - 1, do_ - od + 1).trimmed();
    return v.isEmpty() ? QStringLiteral("") : v.toString();
}
}  // namespace

QString ZnacznikiJPK::Spakuj() const {
    QString t;
    t.reserve(DlugoscZnacznikowJPK);
    DopiszDoLewej(t, Samochod, 10);
    DopiszDoLewej(t, KodKraju(KodKrajuNip), 2);
    DopiszDoLewej(t, KodKraju(KodKrajuSiedziby), 2);
    DopiszDoLewej(t, TypDokumentu, 6);
    DopiszDoPrawej(t, QStringView(KodGrupyTowarowej).left(2), 10);
    DopiszDoLewej(t, Procedura, 14);
    DopiszDoLewej(t, Srodek, 91);
    DopiszDoLewej(t, RodzajPlatnosci, 16);
    DopiszDoLewej(t, TerminPlatnosci, 10);
    return t;
}

ZnacznikiJPK ZnacznikiJPK::Rozpakuj(const QString& pole) {
    ZnacznikiJPK z;
    z.Samochod = CzescPrzycieta(pole, 1, 10);
    z.KodKrajuNip = CzescPrzycieta(pole, 11, 12);
    z.KodKrajuSiedziby = CzescPrzycieta(pole, 13, 14);
    z.TypDokumentu = CzescPrzycieta(pole, 15, 20);
    z.KodGrupyTowarowej = CzescPrzycieta(pole, 29, 30);
    z.Procedura = CzescPrzycieta(pole, 31, 44);
    z.Srodek = Czesc(pole, 45, 135);
    z.RodzajPlatnosci = CzescPrzycieta(pole, 136, 151);
    z.TerminPlatnosci = CzescPrzycieta(pole, 152, 161);
    return z;
}
