/*
 * Turns the bytes of an xlsx container into sheets of cells with their texts, values and formulas.
 * CzytajSkoroszyt unpacks the parts into a map by name and follows the relationships from the
 * container's root to the workbook and on to its sheets. The shared strings and the date styles
 * are read before the sheets, because CzytajKomorki looks cells up in both by index. A formula
 * shared by several cells is written out for each of them by PrzesunFormule, which shifts its
 * references.
 */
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

// The XML reader reports its end on malformed input too, so the loops over a part simply stop
// there. This check after the loop tells a broken part from one read to its end.
void Sprawdz(const QXmlStreamReader& x, const QString& nazwa) {
    if (x.hasError()) ZlaCzesc(nazwa);
}

// A part named relative to the folder of `zrodlo` ("worksheets/sheet1.xml" from "xl/workbook.xml"), or
// from the container's root when it begins with "/".
QString Cel(const QString& zrodlo, const QString& cel) {
    QStringList sciezka;
    if (!cel.startsWith(u'/')) {
        sciezka = zrodlo.split(u'/', Qt::SkipEmptyParts);
        // The last component is the source part's own file name: "xl/workbook.xml" leaves "xl",
        // and "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
        if (!sciezka.isEmpty() && !zrodlo.endsWith(u'/')) sciezka.removeLast();
    }
    for (const QString& c : cel.split(u'/', Qt::SkipEmptyParts)) {
        if (c == u"..") {
            // A ".." at the root is dropped, so the result cannot climb above the container.
            if (!sciezka.isEmpty()) sciezka.removeLast();
        } else if (c != u".") {
            sciezka << c;
        }
    }
    return sciezka.join(u'/');
}

struct Relacja {
    QString cel;  // the target part
    QString typ;  // the relationship's type, a URI
};

// The relationships of a part: Id to the target part and its type.
std::map<QString, Relacja> Relacje(const Czesci& c, const QString& czesc, QString* glowny = nullptr) {
    QStringList sciezka = czesc.split(u'/', Qt::SkipEmptyParts);
    // The relationships of "xl/workbook.xml" are in "xl/_rels/workbook.xml.rels". The root "/" has
    // no file name, which gives "_rels/.rels".
    const QString plik = czesc.endsWith(u'/') || sciezka.isEmpty() ? QString() : sciezka.takeLast();
    sciezka << QStringLiteral("_rels") << plik + QStringLiteral(".rels");
    const QString nazwa = sciezka.join(u'/');
    std::map<QString, Relacja> wynik;
    const auto it = c.find(nazwa);
    // A part without relationships is no error: the map is empty and `glowny` keeps the value the
    // caller gave it.
    if (it == c.end()) return wynik;
    QXmlStreamReader x(it->second);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"Relationship") {
            const QString cel = Cel(czesc, x.attributes().value(QStringLiteral("Target")).toString());
            const QString typ = x.attributes().value(QStringLiteral("Type")).toString();
            wynik[x.attributes().value(QStringLiteral("Id")).toString()] = {cel, typ};
            if (glowny && typ.endsWith(u"/officeDocument")) *glowny = cel;
        }
    }
    Sprawdz(x, nazwa);
    return wynik;
}

// The text of every <t> inside the current element (a shared string or an inline one), phonetic runs left out.
QString TekstElementu(QXmlStreamReader& x) {
    QString wynik;
    const QString koniec = x.name().toString();
    // The reader already stands on the opening tag, hence 1. readElementText consumes the closing
    // tag of <t> as well, so the depth is taken back at once; otherwise the loop would run on past
    // the element and swallow what follows it.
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
        // These characters take the next one with them, so it is not read as a format letter:
        // "0\d" shows no date.
        if (z == u'\\' || z == u'_' || z == u'*') { ++i; continue; }
        // Inside quotes nothing counts until the closing one. The code 0" dni" is therefore a
        // plain number, while yyyy-mm-dd is a date at its first letter.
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
    // <xf> elements also stand in cellStyleXfs. Counting those would shift the indexes, and a
    // cell's style number is a place in cellXfs alone.
    bool wXf = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"numFmt")
                kody[x.attributes().value(QStringLiteral("numFmtId")).toInt()] = x.attributes().value(QStringLiteral("formatCode")).toString();
            else if (x.name() == u"cellXfs") wXf = true;
            else if (wXf && x.name() == u"xf") {
                // The custom codes are known by now, as numFmts comes before cellXfs in a styles
                // part. An id without a code is judged by its number alone.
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

// The whole part of the number counts days from the start of the date system and the fraction, the
// time of day, is dropped: 45292.75 gives 2024.01.01 when counted from 1899-12-30.
QString TekstDaty(double wartosc, bool system1904) {
    const QDate poczatek = system1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    return poczatek.addDays(static_cast<qint64>(std::floor(wartosc))).toString(QStringLiteral("yyyy.MM.dd"));
}
// The cells of one worksheet part.
void CzytajKomorki(const QByteArray& xml, const QString& nazwa, const std::vector<QString>& napisy,
                   const std::vector<bool>& daty, bool system1904, ArkuszSkoroszytu& wynik) {
    struct Wspolna {
        QString formula;
        int wiersz, kolumna;
    };
    std::map<QString, Wspolna> wspolne;  // the shared formulas by their index, where each was written out
    QXmlStreamReader x(xml);
    int wiersz = 0, kolumna = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == u"row") {
            const int r = x.attributes().value(QStringLiteral("r")).toInt();
            // A row without a number follows the one before it; the column restarts at 0 so that a
            // first cell without a reference lands in column 1.
            wiersz = r > 0 ? r : wiersz + 1;
            kolumna = 0;
            continue;
        }
        if (x.name() != u"c") continue;
        const QString ref = x.attributes().value(QStringLiteral("r")).toString();
        // A reference such as "C5" sets both column and row, whatever the counters say. Without
        // one the cell stands right after the previous cell.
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
        QString v, formula;
        bool maWartosc = false, maFormule = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isEndElement() && x.name() == u"c") break;
            if (!x.isStartElement()) continue;
            if (x.name() == u"v") {
                v = x.readElementText(), maWartosc = true;
            } else if (x.name() == u"is") {
                v = TekstElementu(x), maWartosc = true;
            } else if (x.name() == u"f") {
                // The attributes are taken before readElementText, which moves the reader on to
                // the closing tag, where they are gone.
                const bool wspolna = x.attributes().value(QStringLiteral("t")) == u"shared";
                const QString si = x.attributes().value(QStringLiteral("si")).toString();
                formula = x.readElementText();
                if (wspolna && !formula.isEmpty()) {
                    wspolne[si] = {formula, wiersz, kolumna};
                } else if (wspolna) {
                    // The cell that writes the shared formula out has to come before those that
                    // only name its index. With "A2*B2" written in C2, cell C4 lies two rows down
                    // and gets "A4*B4". An unknown index leaves the formula empty, and the cell
                    // keeps its stored value alone.
                    const auto w = wspolne.find(si);
                    if (w != wspolne.end())
                        formula = PrzesunFormule(w->second.formula, wiersz - w->second.wiersz, kolumna - w->second.kolumna);
                }
                maFormule = !formula.isEmpty();
            }
        }
        // Cells that carry only a style are left out, and so are those whose column letters gave
        // no valid number.
        if ((!maWartosc && !maFormule) || kolumna < 1 || wiersz < 1) continue;
        KomorkaSkoroszytu k;
        if (typ == u"s") {
            bool ok = false;
            const int n = v.toInt(&ok);
            // The cell holds an index into the shared strings. One outside the list means a
            // damaged part, and reading is given up rather than the cell left blank.
            if (!ok || n < 0 || n >= static_cast<int>(napisy.size())) ZlaCzesc(nazwa);
            k.tekst = napisy[static_cast<std::size_t>(n)];
            k.wartosc = WartoscKomorki::Tekstowa(k.tekst);
        } else if (typ == u"inlineStr" || typ == u"str" || typ == u"e") {
            k.tekst = v;
            k.wartosc = WartoscKomorki::Tekstowa(v);
        } else if (maWartosc) {
            bool ok = false;
            const double liczba = v.toDouble(&ok);
            if (!ok) ZlaCzesc(nazwa);
            // The style changes only the text: a date cell shows yyyy.MM.dd while its value stays
            // the day number. A boolean is never shown as a date, whatever its style.
            const bool data = typ != u"b" && styl >= 0 && styl < static_cast<int>(daty.size()) && daty[static_cast<std::size_t>(styl)];
            k.tekst = data ? TekstDaty(liczba, system1904) : TekstLiczby(liczba);
            k.wartosc = WartoscKomorki::Liczbowa(liczba);
        }
        // The stored result goes along with the formula when it is a number. For a text result the
        // number is 0 and the text remains in k.tekst.
        if (maFormule)
            k.wartosc = WartoscKomorki::Formula(formula, k.wartosc.rodzaj == WartoscKomorki::Rodzaj::Liczba ? k.wartosc.liczba : 0);
        wynik.ustaw(wiersz, kolumna, std::move(k));
    }
    Sprawdz(x, nazwa);
}

// The length of a cell reference at `i` ("$AB$12"): column letters and row digits, each with its "$"; 0
// when none starts there. `kolumna` and `wiersz` receive its parts, the flags whether each is fixed.
qsizetype Odwolanie(QStringView f, qsizetype i, int& kolumna, int& wiersz, bool& stalaKolumna, bool& staly) {
    // For "$AB$12" this gives column 28 and row 12, both fixed, and length 6. At most three
    // letters are taken, so "ABCD1" finds no digit after "ABC" and is no reference.
    qsizetype j = i;
    stalaKolumna = j < f.size() && f[j] == u'$';
    if (stalaKolumna) ++j;
    const qsizetype litery = j;
    while (j < f.size() && j - litery < 3 && f[j].isLetter() && f[j].unicode() < 128) ++j;
    if (j == litery) return 0;
    kolumna = NumerKolumny(f.mid(litery, j - litery));
    staly = j < f.size() && f[j] == u'$';
    if (staly) ++j;
    const qsizetype cyfry = j;
    while (j < f.size() && f[j].isDigit()) ++j;
    if (j == cyfry || kolumna == 0) return 0;
    bool ok = false;
    wiersz = f.mid(cyfry, j - cyfry).toInt(&ok);
    // A run of digits too long for an int fails here and is left in the formula as ordinary text.
    if (!ok || wiersz < 1) return 0;
    // A name or a function ("LOG10(") goes on with a letter, digit, point, underscore or bracket.
    if (j < f.size() && (f[j].isLetterOrNumber() || f[j] == u'_' || f[j] == u'.' || f[j] == u'(')) return 0;
    return j - i;
}

QString LiteryKolumny(int kolumna) {
    QString wynik;
    // Columns have no zero digit, hence the 1 taken off before each division: 28 gives B, then 1
    // gives A, so "AB"; 26 gives "Z" and stops.
    for (; kolumna > 0; kolumna = (kolumna - 1) / 26) wynik.prepend(QChar(u'A' + (kolumna - 1) % 26));
    return wynik;
}
}  // namespace

QString PrzesunFormule(const QString& formula, int wierszy, int kolumn) {
    QString wynik;
    wynik.reserve(formula.size() + 8);
    const QStringView f(formula);
    for (qsizetype i = 0; i < f.size();) {
        const QChar z = f[i];
        // The loop below steps over a doubled quote by the ++j in its condition, so "a""b" is
        // copied as one piece. Were it split, the text inside could be taken for a reference and
        // shifted. An unclosed quote runs to the end of the formula.
        if (z == u'"' || z == u'\'') {  // a text or a quoted sheet name, its doubled quote included
            qsizetype j = i + 1;
            while (j < f.size() && (f[j] != z || (j + 1 < f.size() && f[j + 1] == z && ++j))) ++j;
            wynik += f.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        // Characters are copied one at a time, so the scan also arrives in the middle of names.
        // Without this look back the end of Rok_A1 would be shifted as if it were cell A1.
        const bool poSlowie = i > 0 && (f[i - 1].isLetterOrNumber() || f[i - 1] == u'_' || f[i - 1] == u'.');
        int kolumna = 0, wiersz = 0;
        bool stalaKolumna = false, staly = false;
        const qsizetype n = poSlowie ? 0 : Odwolanie(f, i, kolumna, wiersz, stalaKolumna, staly);
        if (n == 0) {
            wynik += z;
            ++i;
            continue;
        }
        if (!stalaKolumna) kolumna += kolumn;
        if (!staly) wiersz += wierszy;
        // A shift may push a relative part off the sheet: A2 moved three rows up would be row -1.
        // Such a reference becomes #REF!, the error text of spreadsheets.
        if (kolumna < 1 || kolumna > 16384 || wiersz < 1 || wiersz > 1048576) {
            wynik += QStringLiteral("#REF!");
        } else {
            wynik += (stalaKolumna ? QStringLiteral("$") : QString()) + LiteryKolumny(kolumna) +
                     (staly ? QStringLiteral("$") : QString()) + QString::number(wiersz);
        }
        i += n;
    }
    return wynik;
}

QString ArkuszSkoroszytu::komorka(const QString& kolumna, int wiersz) const {
    const auto w = komorki_.find(wiersz);
    if (w == komorki_.end()) return {};
    const auto k = w->second.find(NumerKolumny(kolumna));
    return k == w->second.end() ? QString() : k->second.tekst;
}

// Letters are digits in base 26 running from 1, in either case: "AB" is 1 * 26 + 2 = 28, and "XFD"
// is 16384, the last column. Reading stops at the first other character. No letters, or a column
// past the last, give 0; the limit is checked at each step, so a long run of letters cannot
// overflow.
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

ZawartoscSkoroszytu CzytajSkoroszyt(const QByteArray& xlsx, Archiver& archiwizator) {
    Czesci czesci;
    // Parts are kept by name; of two entries with the same name the later one wins.
    for (WpisArchiwum& w : archiwizator.Rozpakuj(xlsx)) czesci[w.nazwa] = std::move(w.tresc);
    auto czesc = [&](const QString& nazwa) -> const QByteArray& {
        const auto it = czesci.find(nazwa);
        if (it == czesci.end()) throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), nazwa);
        return it->second;
    };

    // This usual place stands unless the root relationships name another main part.
    QString skoroszyt = QStringLiteral("xl/workbook.xml");
    Relacje(czesci, QStringLiteral("/"), &skoroszyt);
    const std::map<QString, Relacja> relacje = Relacje(czesci, skoroszyt);

    // The sheets in their order (name and part), the active one and the date system.
    struct Pozycja {
        QString nazwa, czesc;
    };
    std::vector<Pozycja> arkusze;
    int aktywny = 0, pozycja = 0, aktywnyArkusz = 0;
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
                QString id;
                // The sheet is tied to its part by the relationship id. It is matched by local
                // name and namespace because the prefix in front of it may differ from file to
                // file.
                for (const QXmlStreamAttribute& a : x.attributes())
                    if (a.name() == u"id" && a.namespaceUri().endsWith(u"/relationships")) id = a.value().toString();
                const auto rel = relacje.find(id);
                if (rel == relacje.end()) ZlaCzesc(skoroszyt);
                // Chart sheets and dialog sheets hold no cells.
                if (rel->second.typ.endsWith(u"/worksheet") || rel->second.typ.isEmpty()) {
                    // activeTab counts all tabs, while the result holds only sheets with cells.
                    // With a chart sheet first and two worksheets after it, activeTab 2 becomes
                    // index 1. When the active tab is itself a chart, the index stays 0, the first
                    // worksheet.
                    if (pozycja == aktywny) aktywnyArkusz = static_cast<int>(arkusze.size());
                    arkusze.push_back({x.attributes().value(QStringLiteral("name")).toString(), rel->second.cel});
                }
                ++pozycja;
            }
        }
        Sprawdz(x, skoroszyt);
    }
    // From here on there is at least one sheet, so the active index always points at one.
    // CzytajAktywnyArkusz relies on this when it indexes without a check.
    if (arkusze.empty()) ZlaCzesc(skoroszyt);

    QString napisyCzesc, styleCzesc;
    for (const auto& [id, rel] : relacje) {
        if (rel.cel.endsWith(u"sharedStrings.xml")) napisyCzesc = rel.cel;
        if (rel.cel.endsWith(u"styles.xml")) styleCzesc = rel.cel;
    }
    std::vector<QString> napisy;
    // A workbook may do without shared strings; a cell that refers to one all the same fails in
    // CzytajKomorki.
    if (!napisyCzesc.isEmpty() && czesci.count(napisyCzesc)) {
        QXmlStreamReader x(czesci[napisyCzesc]);
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si") napisy.push_back(TekstElementu(x));
        }
        Sprawdz(x, napisyCzesc);
    }
    // The list stays empty without a styles part, and date cells then show their plain day
    // numbers.
    const std::vector<bool> daty =
        !styleCzesc.isEmpty() && czesci.count(styleCzesc) ? StyleDat(czesci[styleCzesc], styleCzesc) : std::vector<bool>();

    ZawartoscSkoroszytu wynik;
    wynik.aktywny = aktywnyArkusz;
    wynik.arkusze.reserve(arkusze.size());
    for (const Pozycja& p : arkusze) {
        ArkuszSkoroszytu& a = wynik.arkusze.emplace_back();
        a.nazwa = p.nazwa;
        // Unlike the strings and styles, a listed sheet must have its part: `czesc` throws the
        // missing-file error with its name when it is absent.
        CzytajKomorki(czesc(p.czesc), p.czesc, napisy, daty, system1904, a);
    }
    return wynik;
}

ArkuszSkoroszytu CzytajAktywnyArkusz(const QByteArray& xlsx, Archiver& archiwizator) {
    ZawartoscSkoroszytu s = CzytajSkoroszyt(xlsx, archiwizator);
    return std::move(s.arkusze[static_cast<std::size_t>(s.aktywny)]);
}
