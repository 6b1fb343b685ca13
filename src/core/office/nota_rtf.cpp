/*
 * Builds the text of a correction note from the company's data and carries such documents to and
 * from RTF, to the printer and to disk. A document is a list of paragraphs, each a list of runs
 * with one format. ZapiszRtf gathers the fonts and colours before it writes the text; CzytajRtf
 * passes RTF to CzytnikRtf, which keeps a stack of group states, and takes other bytes as plain
 * text. Both directions rely on the Windows-1250 code page unless the RTF being read names
 * another. ZapiszNote saves what ZapiszRtf returns, and DrukujNote breaks the same runs into
 * printed lines.
 */
#include "core/office/nota_rtf.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"

#include <QDate>
#include <QStringDecoder>

#include <algorithm>
#include <map>

namespace {

// Put before each line of the template, the blank ones included.
const QString kWciecie(9, u' ');

// A text padded with blanks, or cut, to exactly 70 characters.
QString Pole(const QString& t) { return t.left(70).leftJustified(70, u' '); }

// 163 characters in all: 1 + 84 + 1 + 75 + 2.
QString Regula() {
    return u'|' + QString(84, u'-') + u'|' + QString(75, u'-') + QStringLiteral("| ");
}

// The prefix takes 6 characters and the padded field 70, so what follows the field starts at the
// same place however short the first value is. Only the first value of a row is cut; the second
// keeps its full length.
QStringList WierszeFirmy(const WlasnaFirma& f) {
    return {QStringLiteral("| 1 | ") + Pole(f.NazwaFirmy),
            QStringLiteral("| 2 | ") + Pole(f.NazwiskoWlasciciela) + u' ' + f.ImieWlasciciela,
            QStringLiteral("| 3 | ") + Pole(f.KodPocztowyFirmy) + u' ' + f.MiejscowoscFirmy,
            QStringLiteral("| 4 | ") + Pole(f.UlicaFirmy) + u' ' + f.NumerDomuFirmy,
            QStringLiteral("| 5 | ") + Pole(QStringLiteral("NIP ")) + f.NipFirmy,
            QStringLiteral("| 6 | ") + Pole(QStringLiteral("Telefon ")) + f.TelefonFirmy};
}

// ---- the writer

QByteArray Liczba(long long n) { return QByteArray::number(n); }

// The text of a run in rich-text code: the code page's characters as \'xx, the others as \uN?.
void DopiszTekst(QByteArray& wyjscie, const QString& tekst) {
    for (const QChar c : tekst) {
        const char16_t u = c.unicode();
        // These three have a meaning in RTF, so they need a backslash to stand for themselves.
        if (u == u'\\' || u == u'{' || u == u'}') {
            wyjscie += '\\';
            wyjscie += static_cast<char>(u);
        } else if (u == u'\n') {
            wyjscie += "\\line ";
        } else if (u == u'\t') {
            wyjscie += "\\tab ";
        } else if (u >= 0x20 && u < 0x80) {
            wyjscie += static_cast<char>(u);
        } else {
            // A real question mark has taken the branch above, so a '?' here can only mean that
            // the code page lacks the character.
            const QByteArray b = DoWindows1250(QStringView(&c, 1));
            if (b.size() == 1 && b[0] != '?') {
                wyjscie += "\\'" + QByteArray::number(static_cast<unsigned char>(b[0]), 16).rightJustified(2, '0');
            } else {
                wyjscie += "\\u" + Liczba(static_cast<short>(u)) + '?';
            }
        }
    }
}

// ---- the reader

struct StanGrupy {
    // Copied when a group opens and dropped when it closes, so a format set inside a group ends
    // with it.
    FormatNoty format;
    int ucN = 1;
    bool pomin = false;  // a destination whose text is not the document's
    enum class Tabela { Brak, Czcionki, Kolory } tabela = Tabela::Brak;
};

bool Litera(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Walks the bytes once with i_ as the shared position. czytaj tells braces, control words and
// plain bytes apart, slowo cuts out a control word or symbol, and wykonaj applies it to the top
// state of stos_. Decoded text goes through dopisz, which sends it to the document, to the font
// table or the colour table, or nowhere, depending on that state.
class CzytnikRtf {
public:
    explicit CzytnikRtf(const QByteArray& rtf) : r_(rtf) {}

    DokumentNoty czytaj() {
        // One paragraph and one state exist before the first byte, so back() on either list is
        // valid from here on.
        dokument_.akapity.emplace_back();
        StanGrupy stan;
        stos_.push_back(stan);
        while (i_ < r_.size()) {
            const char c = r_[i_];
            if (c == '{') {
                ++i_;
                // The inner group starts as a copy of the outer one, so a skipped destination also
                // skips the groups nested in it.
                stos_.push_back(stos_.back());
                // "\*" marks a destination that a reader may ignore if it does not know it; here
                // each one is skipped.
                if (i_ + 1 < r_.size() && r_[i_] == '\\' && r_[i_ + 1] == '*') {
                    i_ += 2;
                    stos_.back().pomin = true;
                }
            } else if (c == '}') {
                ++i_;
                zamknijGrupe();
            } else if (c == '\\') {
                ++i_;
                slowo();
            } else if (c == '\r' || c == '\n') {
                // Raw line breaks in RTF only lay out the source; a paragraph comes from \par.
                ++i_;
            } else {
                ++i_;
                znak(c);
            }
        }
        dokument_.scal();
        // The closing \par of the last paragraph leaves an empty one behind.
        if (dokument_.akapity.size() > 1 && dokument_.akapity.back().przebiegi.empty()) dokument_.akapity.pop_back();
        return dokument_;
    }

private:
    StanGrupy& g() { return stos_.back(); }

    // A font entry may end with its group instead of a ";", so it is closed here as well. The
    // bottom state is kept, so a surplus "}" cannot empty the stack.
    void zamknijGrupe() {
        if (g().tabela == StanGrupy::Tabela::Czcionki) zamknijCzcionke();
        if (stos_.size() > 1) stos_.pop_back();
    }

    void zamknijCzcionke() {
        // An entry already closed by its ";" has left the name empty, so the closing brace that
        // follows does not overwrite it.
        if (nazwaCzcionki_.isEmpty()) return;
        QString n = nazwaCzcionki_.trimmed();
        if (n.endsWith(u';')) n.chop(1);
        czcionki_[numerCzcionki_] = n.trimmed();
        nazwaCzcionki_.clear();
    }

    void dopisz(const QString& t) {
        if (g().pomin) return;
        if (g().tabela == StanGrupy::Tabela::Czcionki) {
            for (const QChar c : t) {
                if (c == u';') {
                    nazwaCzcionki_ += c;
                    zamknijCzcionke();
                } else {
                    nazwaCzcionki_ += c;
                }
            }
            return;
        }
        // A ";" ends an entry, and the components come from \red, \green and \blue.
        // ";\red255\green0\blue0;" gives entry 0 = 0 and entry 1 = 0xff0000.
        if (g().tabela == StanGrupy::Tabela::Kolory) {
            for (const QChar c : t)
                if (c == u';') {
                    kolory_.push_back(kolor_);
                    kolor_ = 0;
                }
            return;
        }
        // Plain text arrives one character at a time; joining equal formats keeps it from becoming
        // a run for each character.
        auto& p = dokument_.akapity.back().przebiegi;
        if (!p.empty() && p.back().format == g().format) p.back().tekst += t;
        else p.push_back({t, g().format});
    }

    // Bytes are decoded one by one, but by the same decoder object, so a Qt decoder can carry its
    // state from one byte to the next.
    void znak(char c) {
        bajty_.clear();
        bajty_ += c;
        dopisz(dekoder_(bajty_));
    }

    // Entered with i_ just past the backslash. A non-letter is a control symbol of one character;
    // letters form a control word with an optional number.
    void slowo() {
        if (i_ >= r_.size()) return;
        const char c = r_[i_];
        if (!Litera(c)) {
            ++i_;
            if (c == '\'') {
                if (i_ + 2 <= r_.size()) {
                    // Both digits are consumed even if they are not hexadecimal; then no text is
                    // added.
                    const std::optional<int> b = LiczbaSzesnastkowa(QByteArrayView(r_).sliced(i_, 2), 2, 2);
                    i_ += 2;
                    if (b) {
                        bajty_ = QByteArray(1, static_cast<char>(*b));
                        dopisz(dekoder_(bajty_));
                    }
                }
            } else if (c == '\\' || c == '{' || c == '}') {
                dopisz(QString(QChar(c)));
            } else if (c == '~') {
                dopisz(QString(QChar(0xa0)));
            } else if (c == '*') {
                // Catches a "\*" that does not stand directly after the brace.
                g().pomin = true;
            }
            return;
        }
        const qsizetype poczatek = i_;
        while (i_ < r_.size() && Litera(r_[i_])) ++i_;
        const QByteArray nazwa = r_.mid(poczatek, i_ - poczatek);
        std::optional<int> parametr;
        const qsizetype liczba = i_;
        if (i_ < r_.size() && r_[i_] == '-') ++i_;
        while (i_ < r_.size() && r_[i_] >= '0' && r_[i_] <= '9') ++i_;
        // A "-" with no digits is not a parameter, so the position goes back and the sign is read
        // as text. "\fs24" gives the name fs and 24; a number that cannot be converted counts as
        // 0.
        if (i_ > liczba && !(i_ == liczba + 1 && r_[liczba] == '-')) parametr = LiczbaCalkowita(r_.mid(liczba, i_ - liczba)).value_or(0);
        else i_ = liczba;
        // One blank belongs to the control word as its end; a second one is text.
        if (i_ < r_.size() && r_[i_] == ' ') ++i_;
        wykonaj(nazwa, parametr);
    }

    void pominZnakiZastepcze(int n) {
        while (n > 0 && i_ < r_.size()) {
            if (r_[i_] == '\\') {
                // Four bytes may reach past the end of the data, so the loops test for i_ below
                // the size and not for equality.
                if (i_ + 1 < r_.size() && r_[i_ + 1] == '\'') i_ += 4;
                else {
                    ++i_;
                    while (i_ < r_.size() && Litera(r_[i_])) ++i_;
                    while (i_ < r_.size() && (r_[i_] == '-' || (r_[i_] >= '0' && r_[i_] <= '9'))) ++i_;
                    if (i_ < r_.size() && r_[i_] == ' ') ++i_;
                }
            } else if (r_[i_] == '{' || r_[i_] == '}') {
                return;
            } else {
                ++i_;
            }
            --n;
        }
    }

    void wykonaj(const QByteArray& s, std::optional<int> p) {
        FormatNoty& f = g().format;
        // A switch without a number, or with one other than 0, turns on: \b and \b1 give bold, \b0
        // ends it.
        const bool wlacz = !p || *p != 0;
        // Destinations whose content stays out of the note. The flag is not cleared by another
        // word; it goes when the group is popped.
        static const char* const kPomijane[] = {"pict", "info", "stylesheet", "header", "footer", "headerl", "headerr",
                                                "footerl", "footerr", "object", "listtable", "listoverridetable",
                                                "rsidtbl", "generator", "themedata", "colorschememapping",
                                                "latentstyles", "datastore", "xmlnstbl", "filetbl", "revtbl",
                                                "footnote", "field", "fldinst", "bkmkstart", "bkmkend"};
        if (s == "fonttbl") g().tabela = StanGrupy::Tabela::Czcionki;
        else if (s == "colortbl") g().tabela = StanGrupy::Tabela::Kolory;
        else if (std::any_of(std::begin(kPomijane), std::end(kPomijane), [&](const char* n) { return s == n; }))
            g().pomin = true;
        else if (s == "ansicpg" && p) ustawStroneKodowa(*p);
        else if (s == "par") {
            // Within the tables and skipped destinations \par starts no paragraph, as their text
            // is not in the document.
            if (!g().pomin && g().tabela == StanGrupy::Tabela::Brak) dokument_.akapity.emplace_back();
        } else if (s == "line") dopisz(QStringLiteral("\n"));
        else if (s == "tab") dopisz(QStringLiteral("\t"));
        else if (s == "u" && p) {
            int kod = *p;
            // Turns the signed form back into a code unit: -3 becomes 65533, which is U+FFFD.
            if (kod < 0) kod += 65536;
            dopisz(QString(QChar(static_cast<char16_t>(kod))));
            pominZnakiZastepcze(g().ucN);
        } else if (s == "uc" && p) g().ucN = *p;
        else if (s == "b") f.gruba = wlacz;
        else if (s == "i") f.kursywa = wlacz;
        else if (s == "ul") f.podkreslona = wlacz;
        else if (s == "ulnone") f.podkreslona = false;
        else if (s == "strike") f.przekreslona = wlacz;
        else if (s == "fs" && p) f.rozmiar = *p / 2.0;
        else if (s == "f" && p) {
            // In the font table \f starts an entry and gives its number; in the text it selects
            // one. A number that the table lacks leaves the font as it was.
            if (g().tabela == StanGrupy::Tabela::Czcionki) {
                zamknijCzcionke();
                numerCzcionki_ = *p;
            } else {
                const auto it = czcionki_.find(*p);
                if (it != czcionki_.end()) f.czcionka = it->second;
            }
        } else if (s == "cf" && p) {
            // An index of 0 or beyond the table gives 0, the automatic colour. The table therefore
            // has to be read before the text that uses it.
            f.kolor = *p > 0 && *p < static_cast<int>(kolory_.size()) ? kolory_[static_cast<std::size_t>(*p)] : 0;
        } else if (s == "red" && p) kolor_ = (kolor_ & 0x00ffff) | (static_cast<std::uint32_t>(*p & 0xff) << 16);
        else if (s == "green" && p) kolor_ = (kolor_ & 0xff00ff) | (static_cast<std::uint32_t>(*p & 0xff) << 8);
        else if (s == "blue" && p) kolor_ = (kolor_ & 0xffff00) | static_cast<std::uint32_t>(*p & 0xff);
        else if (s == "plain") f = FormatNoty{f.czcionka, 12};
    }

    void ustawStroneKodowa(int strona) {
        QStringDecoder d(QByteArray("windows-") + QByteArray::number(strona));
        // Page 1250 needs no Qt decoder, and a page that Qt does not know leaves the decoder in
        // use unchanged.
        if (strona != 1250 && d.isValid()) dekoder_ = std::move(d);
    }

    // A reference, so the byte array must outlive the reader.
    const QByteArray& r_;
    qsizetype i_ = 0;
    std::vector<StanGrupy> stos_;
    DokumentNoty dokument_;
    std::map<int, QString> czcionki_;
    int numerCzcionki_ = 0;
    QString nazwaCzcionki_;
    std::vector<std::uint32_t> kolory_;  // entry 0 (before the first ";"): the automatic colour
    std::uint32_t kolor_ = 0;
    QByteArray bajty_;
    // Until a Qt decoder is assigned, bytes are taken as Windows-1250.
    struct DekoderStrony {
        std::optional<QStringDecoder> qt;
        QString operator()(const QByteArray& b) { return qt ? qt->decode(b) : ZWindows1250(b); }
        DekoderStrony& operator=(QStringDecoder&& d) {
            qt.emplace(std::move(d));
            return *this;
        }
    } dekoder_;
};

bool Slowo(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

}  // namespace

QString AkapitNoty::tekst() const {
    QString t;
    for (const PrzebiegNoty& p : przebiegi) t += p.tekst;
    return t;
}

QString DokumentNoty::tekst() const {
    QStringList linie;
    for (const AkapitNoty& a : akapity) linie << a.tekst();
    // A \line read into a run is also '\n', so in this text it looks the same as a paragraph end.
    return linie.join(u'\n');
}

// Drops empty runs and joins neighbours of equal format. Because the empty ones are skipped first,
// two equal runs on either side of one are joined too.
void DokumentNoty::scal() {
    for (AkapitNoty& a : akapity) {
        std::vector<PrzebiegNoty> nowe;
        for (PrzebiegNoty& p : a.przebiegi) {
            if (p.tekst.isEmpty()) continue;
            if (!nowe.empty() && nowe.back().format == p.format) nowe.back().tekst += p.tekst;
            else nowe.push_back(std::move(p));
        }
        a.przebiegi = std::move(nowe);
    }
}

QStringList WzorNotyKorygujacej(const AppState& stan, const QString& numerFakturyZakupu) {
    const WlasnaFirma& f = stan.wlasna;
    const QString regula = Regula();
    const QStringList firma = WierszeFirmy(f);
    QStringList l;
    l << QString();
    // Both labels are 17 characters long, so the place and the date below it start in the same
    // column.
    l << QString(141, u' ') + QStringLiteral("Miejscowość     :") + f.MiejscowoscFirmy;
    l << QString(141, u' ') + QStringLiteral("Data wystawienia:") + stan.data.DataListy;
    l << QString();
    l << QString(62, u' ') + QStringLiteral("NOTA KORYGUJĄCA nr ..1/KOR/") + numerFakturyZakupu;
    l << QString();
    l << regula;
    // The first heading is padded to 83 characters and the two together to 148, so the closing bar
    // does not move with the wording.
    l << (QStringLiteral("| Wystawca noty (Nabywca)").leftJustified(83, u' ') +
          QStringLiteral("| Wystawca Faktury (Sprzedawca)"))
                 .leftJustified(148, u' ') +
             u'|';
    l << regula;
    l << firma;
    l << regula << regula;
    l << QStringLiteral("| Wystawca Faktury (Sprzedawca)") + QString(125, u' ');
    l << regula;
    l << firma;
    l << regula;
    l << QStringLiteral(" aaadfghjuklo") + QString(9, u' ');
    for (int i = 0; i < 4; ++i) l << QString();
    // Done last, so the widths above are counted without the indent.
    for (QString& linia : l) linia.prepend(kWciecie);
    return l;
}

DokumentNoty DokumentWzoruNoty(const AppState& stan, const QString& numerFakturyZakupu) {
    DokumentNoty d;
    for (const QString& linia : WzorNotyKorygujacej(stan, numerFakturyZakupu)) {
        AkapitNoty a;
        if (!linia.isEmpty()) a.przebiegi.push_back({linia, FormatNoty{}});
        d.akapity.push_back(std::move(a));
    }
    return d;
}

// Gives a relative path, or nothing after the user has been told why. A number of " 17" gives
// Faktury\Nota, the working date, then -17.rtf.
std::optional<QString> NazwaNotyKorygujacej(const AppState& stan, const QString& numerKolejny, Dialogs& dialogs) {
    QString numer = numerKolejny;
    while (numer.startsWith(u' ')) numer.remove(0, 1);
    // Only ASCII digits pass, so the number cannot bring a path separator or a trailing blank into
    // the file name.
    const bool cyfry =
        !numer.isEmpty() && std::all_of(numer.begin(), numer.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!cyfry) {
        dialogs.Komunikat(QStringLiteral("Numer kolejny faktury zakupu \"") + numerKolejny +
                              QStringLiteral("\" nie jest liczbą - dokument nie zapisany !"),
                          Przyciski::OK, Ikona::Krytyczna);
        return std::nullopt;
    }
    // The date must exist in the calendar as well as fit the pattern; day 31 of month 02 is
    // refused.
    const QDate data = QDate::fromString(stan.data.DataListy, QStringLiteral("dd-MM-yyyy"));
    if (!data.isValid()) {
        dialogs.Komunikat(QStringLiteral("Błędna data pracy ") + stan.data.DataListy +
                              QStringLiteral(" - dokument nie zapisany !"),
                          Przyciski::OK, Ikona::Krytyczna);
        return std::nullopt;
    }
    return QStringLiteral("Faktury\\Nota") + data.toString(QStringLiteral("dd-MM-yyyy")) + u'-' + numer +
           QStringLiteral(".rtf");
}

// Goes over the document twice, because the font and colour tables stand before the text that
// refers to them by index.
QByteArray ZapiszRtf(const DokumentNoty& dokument) {
    std::vector<QString> czcionki;
    std::vector<std::uint32_t> kolory;
    for (const AkapitNoty& a : dokument.akapity)
        for (const PrzebiegNoty& p : a.przebiegi) {
            if (std::find(czcionki.begin(), czcionki.end(), p.format.czcionka) == czcionki.end())
                czcionki.push_back(p.format.czcionka);
            if (p.format.kolor != 0 && std::find(kolory.begin(), kolory.end(), p.format.kolor) == kolory.end())
                kolory.push_back(p.format.kolor);
        }
    // \deff0 names font 0, so the table needs one entry even for a document without runs.
    if (czcionki.empty()) czcionki.push_back(FormatNoty{}.czcionka);
    QByteArray w = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < czcionki.size(); ++i) {
        w += "{\\f" + Liczba(static_cast<long long>(i)) + "\\fnil\\fcharset238 ";
        DopiszTekst(w, czcionki[i]);
        w += ";}";
    }
    // The empty first entry is the automatic colour, so the colours listed start at index 1; hence
    // the + 1 where a run looks up its own.
    w += "}\r\n{\\colortbl ;";
    for (std::uint32_t k : kolory)
        w += "\\red" + Liczba(k >> 16 & 0xff) + "\\green" + Liczba(k >> 8 & 0xff) + "\\blue" + Liczba(k & 0xff) + ';';
    w += "}\r\n\\viewkind4\\uc1\\pard ";
    for (std::size_t ia = 0; ia < dokument.akapity.size(); ++ia) {
        for (const PrzebiegNoty& p : dokument.akapity[ia].przebiegi) {
            const FormatNoty& f = p.format;
            const auto czc = std::find(czcionki.begin(), czcionki.end(), f.czcionka) - czcionki.begin();
            const auto kol = f.kolor == 0 ? 0 : std::find(kolory.begin(), kolory.end(), f.kolor) - kolory.begin() + 1;
            // Each run is a group of its own, so its format ends at the brace and nothing has to
            // be switched off. The size is in half-points: 10.5 gives \fs21.
            w += "{\\f" + Liczba(czc) + "\\fs" + Liczba(static_cast<long long>(f.rozmiar * 2 + 0.5));
            if (kol) w += "\\cf" + Liczba(kol);
            if (f.gruba) w += "\\b";
            if (f.kursywa) w += "\\i";
            if (f.podkreslona) w += "\\ul";
            if (f.przekreslona) w += "\\strike";
            // Ends the last control word. Without it a text starting with 5 would turn \fs20 into
            // \fs205.
            w += ' ';
            DopiszTekst(w, p.tekst);
            w += '}';
        }
        // \par stands between paragraphs and not after the last, matching the reader, which starts
        // with one paragraph and adds one for each \par.
        if (ia + 1 < dokument.akapity.size()) w += "\\par\r\n";
    }
    w += "\r\n}\r\n";
    return w;
}

DokumentNoty CzytajRtf(const QByteArray& rtf) {
    // Anything without the RTF signature is read as Windows-1250 text, one paragraph a line, with
    // either "\n" or "\r\n" as the line end.
    if (!rtf.trimmed().startsWith("{\\rtf")) {
        DokumentNoty d;
        for (const QString& linia : ZWindows1250(rtf).split(u'\n')) {
            AkapitNoty a;
            QString t = linia;
            if (t.endsWith(u'\r')) t.chop(1);
            if (!t.isEmpty()) a.przebiegi.push_back({t, FormatNoty{}});
            d.akapity.push_back(std::move(a));
        }
        return d;
    }
    return CzytnikRtf(rtf).czytaj();
}

// Finds the first whole-word match, ignoring case. The length runs on to the next white space, so
// punctuation is included: "nota" in "Nr nota, dalej" gives position 3 and length 5.
std::optional<ZnalezionyWyraz> ZnajdzWyraz(const QString& tekst, const QString& wyraz) {
    if (wyraz.isEmpty()) return std::nullopt;
    for (qsizetype od = tekst.indexOf(wyraz, 0, Qt::CaseInsensitive); od >= 0;
         od = tekst.indexOf(wyraz, od + 1, Qt::CaseInsensitive)) {
        const qsizetype koniec = od + wyraz.size();
        // A letter, digit or "_" on either side means the match is part of a longer word, such as
        // "notatka"; the search goes on one character further.
        if ((od > 0 && Slowo(tekst[od - 1])) || (koniec < tekst.size() && Slowo(tekst[koniec]))) continue;
        qsizetype k = koniec;
        while (k < tekst.size() && !tekst[k].isSpace()) ++k;
        return ZnalezionyWyraz{static_cast<int>(od), static_cast<int>(k - od)};
    }
    return std::nullopt;
}

void DrukujNote(const DokumentNoty& dokument, Printer& p) {
    const double szerokosc = p.SzerokoscStrony();
    for (const AkapitNoty& a : dokument.akapity) {
        for (const PrzebiegNoty& r : a.przebiegi) {
            const FormatNoty& f = r.format;
            // The fixed-pitch face of the screen is the printer's too.
            const QString czcionka = f.czcionka.compare(QStringLiteral("Courier"), Qt::CaseInsensitive) == 0
                                         ? QStringLiteral("Courier New")
                                         : f.czcionka;
            p.Czcionka(czcionka, f.rozmiar, f.gruba, f.kursywa);
            p.Podkreslenie(f.podkreslona);
            const QStringList linie = r.tekst.split(u'\n');
            for (qsizetype n = 0; n < linie.size(); ++n) {
                // A '\n' inside a run is a forced line end within the paragraph.
                if (n > 0) p.Linia(QString());
                QString reszta = QString(linie[n]).replace(u'\t', QStringLiteral("        "));
                // A run wider than the rest of the line goes on at the start of the next printed line.
                while (!reszta.isEmpty()) {
                    qsizetype miesci = reszta.size();
                    // Takes the longest piece that fits in the rest of the line, counted in
                    // characters, so a break may fall inside a word. The half unit allows for
                    // rounding in the widths.
                    while (miesci > 0 && p.PozycjaX() + p.SzerokoscTekstu(reszta.left(miesci)) > szerokosc + 0.5)
                        --miesci;
                    if (miesci == 0) {
                        // At the start of a line one character is printed even if it is too wide,
                        // otherwise the loop would not end. Elsewhere the same text is tried again
                        // on a new line.
                        if (p.PozycjaX() <= 0.5) miesci = 1;
                        else {
                            p.Linia(QString());
                            continue;
                        }
                    }
                    p.Tekst(reszta.left(miesci));
                    reszta.remove(0, miesci);
                    if (!reszta.isEmpty()) p.Linia(QString());
                }
            }
        }
        // Ends the paragraph's last line; a paragraph without runs prints as a blank line.
        p.Linia(QString());
    }
    p.Podkreslenie(false);
    p.Koniec();
}

bool ZapiszNote(const QString& sciezka, const DokumentNoty& dokument, Dialogs& dialogs) {
    // The path is built inside the try as well, so a Blad thrown there is shown to the user and
    // gives false, like a failed write.
    try {
        const Sciezka plik(sciezka);
        ZapisPrzezPlikTymczasowy(plik, u'~' + plik.nazwa() + QStringLiteral(".tmp"), ZapiszRtf(dokument));
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral("Dokument nie zapisany: ") + sciezka + QStringLiteral(" - ") +
                              OpisBledu(b.numer()),
                          Przyciski::OK, Ikona::Krytyczna);
        return false;
    }
    return true;
}
