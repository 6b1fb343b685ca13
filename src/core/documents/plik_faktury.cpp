/*
 * Reads and writes sales invoice files, builds their names, and packs several values into single
 * fixed-width text fields. Each Spakuj joins its parts padded to set widths, and the matching
 * Rozpakuj cuts them out again by offset, so the widths in one and the offsets in the other have
 * to change together. TypSprzedazyFaktury relies on this layout as well: it takes the type code
 * straight from the packed KodyJpk field and falls back on the document kind when that code is
 * blank.
 */
#include "core/documents/plik_faktury.h"

#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/formats/plik_danych.h"

#include <algorithm>
#include <cstring>

namespace {

// A fixed-width part: left-aligned, padded with blanks and cut to its width.
QString Lewo(const QString& t, int szerokosc) { return t.left(szerokosc).leftJustified(szerokosc, u' '); }
// Right-aligned: blanks in front, and a longer text keeps its last characters.
QString Prawo(const QString& t, int szerokosc) { return t.right(szerokosc).rightJustified(szerokosc, u' '); }
// A part that lies beyond the end of a short field comes out empty, so short fields unpack without
// an error.
QString Czesc(const QString& t, int od, int szerokosc) { return t.mid(od, szerokosc).trimmed(); }

struct OpisKodu {
    const char16_t* kod;
    const char16_t* podpis;
};
// Row order follows the values of KodTypuSprzedazy, which start at 1. The codes are padded to six
// characters, and KodTypuZTekstu compares against them in that padded form.
const OpisKodu kKody[LiczbaKodowTypuSprzedazy] = {
    {u"FSV   ", u"Faktura Vat"},
    {u"FP    ", u"Faktura Vat do paragonu"},
    {u"MPP   ", u"Metoda podzielonej płatności"},
    {u"SW    ", u"Sprzedaz wysyłkowa"},
    {u"MK    ", u"Metoda kasowa"},
    {u"TP    ", u"Transakcje powiązane"},
    {u"EE    ", u"Uslugi elektroniczne"},
    {u"TL    ", u"Transakcje liniowe"},
    {u"TT_WNT", u"Transakje zagraniczne"},
    {u"MR_T  ", u"Marża turystyczna"},
    {u"MR_UZ ", u"Marża na towary używane"},
    {u"WEW   ", u"Sprzedaż wewnętrzna"},
    {u"RO    ", u"Raport Okresowy"},
};
// Indexed by RodzajFaktury minus 1: kind 1 is V, kind 8 is VK.
const char16_t* const kLitery[] = {u"V", u"U", u"M", u"R", u"N", u"S", u"E", u"VK"};

const OpisKodu& Opis(KodTypuSprzedazy kod) { return kKody[static_cast<int>(kod) - 1]; }

}  // namespace

OdczytFaktury CzytajFakture(QByteArray bajty) {
    OdczytFaktury wynik;
    // A record a line, as the invoice windows write them: room for the lines at once, not grown one by one.
    std::size_t linii = 0;
    // Counts line ends only to size the vector, and has to run before bajty is moved away. The cap
    // of 4096 bounds the memory reserved up front, not the number of items: a longer invoice still
    // reads and the vector grows.
    for (const char *p = bajty.constData(), *koniec = p + bajty.size(); linii < 4096; ++linii, ++p) {
        p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(koniec - p)));
        if (!p) break;
    }
    wynik.faktura.pozycje.reserve(linii);
    wynik.urwany = !CzytajDokument(std::move(bajty), wynik.faktura);
    return wynik;
}

OdczytFaktury CzytajFakture(const Sciezka& plik) { return CzytajFakture(CzytajPlik(plik)); }

QByteArray ZapiszFakture(const PlikFaktury& faktura) { return ZapiszDokument(faktura, 256); }

QString NazwaPlikuDokumentu(QStringView przedrostek, const QDate& dataSprzedazy, long long numer) {
    // The usual date and number written straight as their digits, as the pattern and the padding write them.
    const int rok = dataSprzedazy.isValid() ? dataSprzedazy.year() : -1;
    if (rok >= 0 && rok <= 9999 && numer >= 0) {
        QString nazwa;
        nazwa.reserve(przedrostek.size() + 13);
        nazwa += przedrostek;
        const auto dwie = [&](int v) { nazwa += QChar(u'0' + v / 10), nazwa += QChar(u'0' + v % 10); };
        dwie(rok % 100);
        dwie(dataSprzedazy.month());
        // Takes the digits from the ten-thousands down, which gives the leading zeros. Prefix Fs,
        // a date in March 2024 and number 57 give Fs240300057.dat.
        for (long long waga = 10000; waga >= 1; waga /= 10) nazwa += QChar(u'0' + static_cast<int>(numer / waga % 10));
        nazwa += u".dat";
        return nazwa;
    }
    return przedrostek.toString() + dataSprzedazy.toString(QStringLiteral("yyMM")) + NumerDokumentuTekst(numer) +
           QStringLiteral(".dat");
}

QString NazwaPlikuFaktury(const QDate& dataSprzedazy, long long numer) {
    return NazwaPlikuDokumentu(u"Fs", dataSprzedazy, numer);
}

QString SciezkaPlikuFaktury(const QDate& dataSprzedazy, long long numer) {
    return QStringLiteral("Rachunki\\") + NazwaPlikuFaktury(dataSprzedazy, numer);
}

std::optional<QDate> DataZPola(const QString& tekst) {
    const QString t = tekst.trimmed();
    // The usual "dd-mm-yyyy" of ten characters is read straight off its digits, as the pattern reads them.
    if (t.size() == 10 && t[2] == u'-' && t[5] == u'-') {
        int cyfry[8];
        int n = 0;
        for (const int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
            const char16_t c = t[i].unicode();
            // A character that is not a digit leaves n below 8, and the text then goes to the
            // general parser instead of being refused here.
            if (c < u'0' || c > u'9') break;
            cyfry[n++] = c - u'0';
        }
        if (n == 8) {
            const QDate d(cyfry[4] * 1000 + cyfry[5] * 100 + cyfry[6] * 10 + cyfry[7], cyfry[2] * 10 + cyfry[3],
                          cyfry[0] * 10 + cyfry[1]);
            // Eight digits can still name no real day: 31-02-2024 ends here with nullopt.
            if (!d.isValid()) return std::nullopt;
            return d;
        }
    }
    const QDate d = QDate::fromString(t, QStringLiteral("dd-MM-yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString KodTypu(KodTypuSprzedazy kod) { return QString::fromUtf16(Opis(kod).kod); }
QString PodpisKoduTypu(KodTypuSprzedazy kod) { return QString::fromUtf16(Opis(kod).podpis); }

std::optional<KodTypuSprzedazy> KodTypuZTekstu(const QString& tekst) {
    // Padding makes a trimmed "FP" equal to the six-character table entry. The comparison is
    // case-sensitive.
    const QString t = Lewo(tekst.trimmed(), 6);
    for (int i = 0; i < LiczbaKodowTypuSprzedazy; ++i)
        if (t == QStringView(kKody[i].kod)) return static_cast<KodTypuSprzedazy>(i + 1);
    return std::nullopt;
}

QString LiteraRodzaju(RodzajFaktury rodzaj) { return QString::fromUtf16(kLitery[static_cast<int>(rodzaj) - 1]); }

QString TypSprzedazy::tekst() const {
    // The type code takes precedence over the letter; with neither set the text is empty.
    if (kod) return KodTypu(*kod).trimmed();
    if (rodzaj) return LiteraRodzaju(*rodzaj);
    return {};
}

TypSprzedazy TypSprzedazyFaktury(const NaglowekFaktury& naglowek) {
    TypSprzedazy typ;
    const QString kody = naglowek.KodyJpk.tekst();
    // A block with its type code blank (an invoice made from a delivery note) is classified by field 12.
    if (kody.size() == 135 && !kody.mid(14, 6).trimmed().isEmpty()) {
        typ.kod = KodTypuZTekstu(kody.mid(14, 6));
        return typ;
    }
    const QString pole = naglowek.RodzajDokumentu.tekst().trimmed();
    const std::optional<int> numer = LiczbaCalkowita(pole);
    // The range check keeps the index into kLitery valid when LiteraRodzaju is called later.
    if (numer && *numer >= 1 && *numer <= 8) typ.rodzaj = static_cast<RodzajFaktury>(*numer);
    return typ;
}

QString ZnacznikiFaktury::Spakuj() const {
    const QString r = rabat.trimmed();
    // Thirteen characters: the flag, two zeros, the discount in two places, then a constant tail.
    // A gross-based invoice with discount 5 gives "1005 00000,00". Text that is no number is
    // stored as 0.
    return QString(vatOdBrutto ? u'1' : u'0') + QStringLiteral("00") + Lewo(JestLiczbaRegionalna(r) ? r : QStringLiteral("0"), 2) +
           QStringLiteral("00000,00");
}

ZnacznikiFaktury ZnacznikiFaktury::Rozpakuj(const QString& pole) {
    return ZnacznikiFaktury{pole.left(1) == u"1", Czesc(pole, 3, 2)};
}

double ZnacznikiFaktury::procentRabatu() const {
    return LiczbaNaPoczatku(rabat, Przecinek::JakKropka);
}

// Padding forma to 16 keeps termin at offset 16 however short the form of payment is.
QString PlatnoscITermin::Spakuj() const { return Lewo(forma, 16) + Lewo(termin, 10); }

PlatnoscITermin PlatnoscITermin::Rozpakuj(const QString& pole) {
    return PlatnoscITermin{Czesc(pole, 0, 14), Czesc(pole, 16, 10)};
}

int PlatnoscITermin::DniPlatnosci(const QString& pole) {
    // The prefix is eight characters long, so the days are the two characters after it: "Przelew
    // 14 dni" gives 14. Other forms of payment give 0 days.
    if (!pole.startsWith(u"Przelew ")) return 0;
    return static_cast<int>(LiczbaNaPoczatku(pole.mid(8, 2), Przecinek::KonczyLiczbe));
}

QString BlokOdbiorcy::Spakuj() const {
    // Without a name the whole block is empty, even if other recipient parts are filled in.
    if (nazwa.isEmpty()) return {};
    // The widths add up to 156 and put the parts at offsets 0, 70, 76, 96, 116 and 143, which
    // Rozpakuj uses.
    return Lewo(nazwa, 70) + Lewo(kodPocztowy, 6) + Lewo(poczta, 20) + Lewo(miejscowosc, 20) + Lewo(adres, 27) +
           Lewo(nip, 13);
}

BlokOdbiorcy BlokOdbiorcy::Rozpakuj(const QString& pole) {
    return BlokOdbiorcy{Czesc(pole, 0, 70),   Czesc(pole, 70, 6),   Czesc(pole, 76, 20),
                        Czesc(pole, 96, 20),  Czesc(pole, 116, 27), Czesc(pole, 143, 13)};
}

QString KodyJpk::Spakuj() const {
    // Offsets are 0, 10, 12, 14, 20 and 30, then 41 blanks from 44, status at 85 and uwagi at 110.
    // The group code is cut to two characters and set at the right edge of its ten.
    return Lewo(nrSamochodu, 10) + Lewo(kodKrajuNip, 2) + Lewo(kodKrajuSiedziby, 2) + Lewo(kodTypu.trimmed(), 6) +
           Prawo(kodGrupy.left(2), 10) + Lewo(procedura, 14) + QString(41, u' ') + Lewo(status, 25) + Prawo(uwagi, 25);
}

KodyJpk KodyJpk::Rozpakuj(const QString& pole) {
    // The values follow the field order of the struct, not of the text, which is why offset 110
    // comes before 85.
    return KodyJpk{Czesc(pole, 0, 10),  Czesc(pole, 10, 2),  Czesc(pole, 12, 2), Czesc(pole, 14, 6),
                   Czesc(pole, 20, 10), Czesc(pole, 30, 14), Czesc(pole, 110, 25), Czesc(pole, 85, 25)};
}

BlokWaluty BlokWaluty::ZOkna(const QString& waluta, const QString& dataKursu, const QString& kurs,
                             const QString& dataListy) {
    BlokWaluty b;
    const QString w = waluta.trimmed();
    b.waluta = w.isEmpty() || w == u"PLN" || w == u"0" ? QStringLiteral("PLN") : Lewo(waluta, 3);
    // Only a date of ten characters and a rate of six, such as "4,3215", fit the fixed widths of
    // Spakuj. Anything else is replaced by dataListy or by the rate 1,0000.
    b.dataKursu = dataKursu.size() == 10 ? dataKursu : dataListy;
    b.kurs = kurs.size() == 6 ? kurs : QStringLiteral("1,0000");
    return b;
}

QString BlokWaluty::Spakuj() const { return Lewo(waluta, 3) + Prawo(dataKursu, 10) + Prawo(kurs, 6) + Lewo(rozliczenie, 2); }

BlokWaluty BlokWaluty::Rozpakuj(const QString& pole) {
    BlokWaluty b;
    // Only a EUR block is unpacked; other content leaves the default values of BlokWaluty.
    if (pole.left(3) != u"EUR") return b;
    b.waluta = QStringLiteral("EUR");
    b.dataKursu = Czesc(pole, 3, 10);
    b.kurs = Czesc(pole, 13, 6);
    // Taken from offset 19 = 3 + 10 + 6 and, unlike the other parts, kept with its blanks.
    b.rozliczenie = pole.mid(19, 2);
    return b;
}
