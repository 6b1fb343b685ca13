#include "core/formats/skoroszyt.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/ports/archiver.h"

#include <QDate>
#include <QStringList>
#include <QXmlStreamReader>
#include <cmath>
#include <vector>

namespace {
using Czesci = std::map<QString, QByteArray>;

[[noreturn]] void ZlaCzesc(const QString& nazwa) {
    throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu), nazwa);
}

void Sprawdz(const QXmlStreamReader& x, const QString& nazwa) {
    if (x.hasError()) ZlaCzesc(nazwa);
}

// A part named relative to the folder of `zrodlo` ("worksheets/sheet1.xml" from "xl/workbook.xml"), or
// from the container's root when it begins with "/".
QString Cel(const QString& zrodlo, const QString& cel) {
    QStringList sciezka;
    if (!cel.startsWith(u'/')) {
        sciezka = zrodlo.split(u'/', Qt::SkipEmptyParts);
        if (!sciezka.isEmpty() && !zrodlo.endsWith(u'/')) sciezka.removeLast();
    }
    for (const QString& c : cel.split(u'/', Qt::SkipEmptyParts)) {
        if (c == u"..") {
            if (!sciezka.isEmpty()) sciezka.removeLast();
        } else if (c != u".") {
            sciezka << c;
        }
    }
    return sciezka.join(u'/');
}

// The relationships of a part: Id to the target part.
std::map<QString, QString> Relacje(const Czesci& c, const QString& czesc, QString* glowny = nullptr) {
    QStringList sciezka = czesc.split(u'/', Qt::SkipEmptyParts);
    const QString plik = czesc.endsWith(u'/') || sciezka.isEmpty() ? QString() : sciezka.takeLast();
    sciezka << QStringLiteral("_rels") << plik + QStringLiteral(".rels");
    const QString nazwa = sciezka.join(u'/');
    std::map<QString, QString> wynik;
    const auto it = c.find(nazwa);
    if (it == c.end()) return wynik;
    QXmlStreamReader x(it->second);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"Relationship") {
            const QString cel = Cel(czesc, x.attributes().value(QStringLiteral("Target")).toString());
            wynik[x.attributes().value(QStringLiteral("Id")).toString()] = cel;
            if (glowny && x.attributes().value(QStringLiteral("Type")).endsWith(u"/officeDocument")) *glowny = cel;
        }
    }
    Sprawdz(x, nazwa);
    return wynik;
}

// The text of every <t> inside the current element (a shared string or an inline one), phonetic runs left out.
QString TekstElementu(QXmlStreamReader& x) {
    QString wynik;
    const QString koniec = x.name().toString();
    int glebokosc = 1;
    bool fonetyka = false;
    while (!x.atEnd() && glebokosc > 0) {
        x.readNext();
        if (x.isStartElement()) {
            ++glebokosc;
            if (x.name() == u"rPh") fonetyka = true;
            else if (x.name() == u"t" && !fonetyka) wynik += x.readElementText(), --glebokosc;
        } else if (x.isEndElement()) {
            --glebokosc;
            if (x.name() == u"rPh") fonetyka = false;
        }
    }
    return wynik;
}

// True for a number format that shows a date: the built-in date formats, or a format code with a day,
// month or year outside its quoted texts and brackets.
bool FormatDaty(int id, const QString& kod) {
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58)) return true;
    if (kod.isEmpty()) return false;
    bool cudzyslow = false, nawias = false;
    for (qsizetype i = 0; i < kod.size(); ++i) {
        const QChar z = kod[i];
        if (z == u'\\' || z == u'_' || z == u'*') { ++i; continue; }
        if (z == u'"') cudzyslow = !cudzyslow;
        else if (cudzyslow) continue;
        else if (z == u'[') nawias = true;
        else if (z == u']') nawias = false;
        else if (!nawias && QStringLiteral("dDyY").contains(z)) return true;
        else if (!nawias && (z == u'm' || z == u'M')) return true;
    }
    return false;
}

// The cell styles (their order in cellXfs) that show a date.
std::vector<bool> StyleDat(const QByteArray& xml, const QString& nazwa) {
    std::map<int, QString> kody;
    std::vector<bool> wynik;
    QXmlStreamReader x(xml);
    bool wXf = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"numFmt")
                kody[x.attributes().value(QStringLiteral("numFmtId")).toInt()] = x.attributes().value(QStringLiteral("formatCode")).toString();
            else if (x.name() == u"cellXfs") wXf = true;
            else if (wXf && x.name() == u"xf") {
                const int id = x.attributes().value(QStringLiteral("numFmtId")).toInt();
                wynik.push_back(FormatDaty(id, kody.count(id) ? kody[id] : QString()));
            }
        } else if (x.isEndElement() && x.name() == u"cellXfs") {
            wXf = false;
        }
    }
    Sprawdz(x, nazwa);
    return wynik;
}

QString TekstDaty(double wartosc, bool system1904) {
    const QDate poczatek = system1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    return poczatek.addDays(static_cast<qint64>(std::floor(wartosc))).toString(QStringLiteral("yyyy.MM.dd"));
}
}  // namespace

QString ArkuszSkoroszytu::komorka(const QString& kolumna, int wiersz) const {
    const auto w = komorki_.find(wiersz);
    if (w == komorki_.end()) return {};
    const auto k = w->second.find(NumerKolumny(kolumna));
    return k == w->second.end() ? QString() : k->second;
}

int NumerKolumny(QStringView litery) {
    int n = 0;
    for (QChar z : litery) {
        const QChar d = z.toUpper();
        if (d < u'A' || d > u'Z') break;
        n = n * 26 + (d.unicode() - u'A' + 1);
        if (n > 16384) return 0;
    }
    return n;
}

ArkuszSkoroszytu CzytajAktywnyArkusz(const QByteArray& xlsx, Archiver& archiwizator) {
    Czesci czesci;
    for (WpisArchiwum& w : archiwizator.Rozpakuj(xlsx)) czesci[w.nazwa] = std::move(w.tresc);
    auto czesc = [&](const QString& nazwa) -> const QByteArray& {
        const auto it = czesci.find(nazwa);
        if (it == czesci.end()) throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), nazwa);
        return it->second;
    };

    QString skoroszyt = QStringLiteral("xl/workbook.xml");
    Relacje(czesci, QStringLiteral("/"), &skoroszyt);
    const std::map<QString, QString> relacje = Relacje(czesci, skoroszyt);

    // The sheets in their order, the active one and the date system.
    std::vector<QString> arkusze;
    int aktywny = 0;
    bool system1904 = false;
    {
        QXmlStreamReader x(czesc(skoroszyt));
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement()) continue;
            if (x.name() == u"workbookView") aktywny = x.attributes().value(QStringLiteral("activeTab")).toInt();
            else if (x.name() == u"workbookPr") {
                const auto d = x.attributes().value(QStringLiteral("date1904"));
                system1904 = d == u"1" || d == u"true";
            } else if (x.name() == u"sheet") {
                for (const QXmlStreamAttribute& a : x.attributes())
                    if (a.name() == u"id" && a.namespaceUri().endsWith(u"/relationships")) arkusze.push_back(a.value().toString());
            }
        }
        Sprawdz(x, skoroszyt);
    }
    if (arkusze.empty()) ZlaCzesc(skoroszyt);
    if (aktywny < 0 || aktywny >= static_cast<int>(arkusze.size())) aktywny = 0;
    const auto rel = relacje.find(arkusze[static_cast<std::size_t>(aktywny)]);
    if (rel == relacje.end()) ZlaCzesc(skoroszyt);
    const QString arkusz = rel->second;

    QString napisyCzesc, styleCzesc;
    for (const auto& [id, cel] : relacje) {
        if (cel.endsWith(u"sharedStrings.xml")) napisyCzesc = cel;
        if (cel.endsWith(u"styles.xml")) styleCzesc = cel;
    }
    std::vector<QString> napisy;
    if (!napisyCzesc.isEmpty() && czesci.count(napisyCzesc)) {
        QXmlStreamReader x(czesci[napisyCzesc]);
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si") napisy.push_back(TekstElementu(x));
        }
        Sprawdz(x, napisyCzesc);
    }
    const std::vector<bool> daty =
        !styleCzesc.isEmpty() && czesci.count(styleCzesc) ? StyleDat(czesci[styleCzesc], styleCzesc) : std::vector<bool>();

    ArkuszSkoroszytu wynik;
    QXmlStreamReader x(czesc(arkusz));
    int wiersz = 0, kolumna = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == u"row") {
            const int r = x.attributes().value(QStringLiteral("r")).toInt();
            wiersz = r > 0 ? r : wiersz + 1;
            kolumna = 0;
            continue;
        }
        if (x.name() != u"c") continue;
        const QString ref = x.attributes().value(QStringLiteral("r")).toString();
        if (!ref.isEmpty()) {
            qsizetype i = 0;
            while (i < ref.size() && ref[i].isLetter()) ++i;
            kolumna = NumerKolumny(QStringView(ref).left(i));
            const int r = ref.mid(i).toInt();
            if (r > 0) wiersz = r;
        } else {
            ++kolumna;
        }
        const QString typ = x.attributes().value(QStringLiteral("t")).toString();
        const int styl = x.attributes().value(QStringLiteral("s")).toInt();
        QString v;
        bool maWartosc = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isEndElement() && x.name() == u"c") break;
            if (!x.isStartElement()) continue;
            if (x.name() == u"v") v = x.readElementText(), maWartosc = true;
            else if (x.name() == u"is") v = TekstElementu(x), maWartosc = true;
        }
        if (!maWartosc || kolumna < 1 || wiersz < 1) continue;
        QString tekst;
        if (typ == u"s") {
            bool ok = false;
            const int n = v.toInt(&ok);
            if (!ok || n < 0 || n >= static_cast<int>(napisy.size())) ZlaCzesc(arkusz);
            tekst = napisy[static_cast<std::size_t>(n)];
        } else if (typ == u"inlineStr" || typ == u"str" || typ == u"e") {
            tekst = v;
        } else {
            bool ok = false;
            const double liczba = v.toDouble(&ok);
            if (!ok) ZlaCzesc(arkusz);
            const bool data = typ != u"b" && styl >= 0 && styl < static_cast<int>(daty.size()) && daty[static_cast<std::size_t>(styl)];
            tekst = data ? TekstDaty(liczba, system1904) : TekstLiczby(liczba);
        }
        wynik.ustaw(wiersz, kolumna, tekst);
    }
    Sprawdz(x, arkusz);
    return wynik;
}
