/*
 * Holds a text as a list of formatted runs and turns it into the XML parts of a .docx. dopisz and
 * koniec append runs in the current type biezace_, which koniec changes and later dopisz calls go
 * on using; zmien alters a run already written. CzesciDocx then walks the runs in order, cuts them
 * into paragraphs at line ends and passes the pieces through Przebieg and TekstXml. It returns
 * names and bytes and writes no file itself.
 */
#include "core/office/model_dokumentu.h"

#include <QStringList>

namespace {

// An optional that holds false still counts as set, so a step can switch bold off as well as on.
void Zastosuj(AtrybutyTekstu& a, const ZmianaAtrybutow& z) {
    if (z.czcionka) a.czcionka = *z.czcionka;
    if (z.rozmiar) a.rozmiar = *z.rozmiar;
    if (z.gruba) a.gruba = *z.gruba;
    if (z.kursywa) a.kursywa = *z.kursywa;
    if (z.podkreslona) a.podkreslona = *z.podkreslona;
}

QString Liczba(double x) { return QString::number(x, 'g', 10); }

// One run of a paragraph: its type and its text, blanks kept.
void Przebieg(QString& xml, const AtrybutyTekstu& a, const QString& tekst) {
    if (tekst.isEmpty()) return;
    const QString f = TekstXml(a.czcionka);
    // w:sz counts half-points, rounded here to the nearest: 10 gives 20, 10.5 gives 21.
    const QString sz = QString::number(static_cast<int>(a.rozmiar * 2 + 0.5));
    xml += QStringLiteral("<w:r><w:rPr><w:rFonts w:ascii=\"") + f + QStringLiteral("\" w:hAnsi=\"") + f +
           QStringLiteral("\" w:cs=\"") + f + QStringLiteral("\"/>");
    if (a.gruba) xml += QStringLiteral("<w:b/>");
    if (a.kursywa) xml += QStringLiteral("<w:i/>");
    if (a.podkreslona) xml += QStringLiteral("<w:u w:val=\"single\"/>");
    xml += QStringLiteral("<w:sz w:val=\"") + sz + QStringLiteral("\"/><w:szCs w:val=\"") + sz +
           QStringLiteral("\"/></w:rPr><w:t xml:space=\"preserve\">") + TekstXml(tekst) + QStringLiteral("</w:t></w:r>");
}

// Opens a paragraph and leaves it open, so the caller must write the closing tag. The spacing is
// set on the paragraph itself because the package carries no styles part that could set it.
const QString kAkapit = QStringLiteral("<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>");

}  // namespace

void ModelDokumentu::dopisz(const QString& tekst) {
    if (tekst.isEmpty()) return;
    // The run last written by koniec is not extended even in an equal type, because a zmien on its
    // index would then change this text too.
    if (!przebiegi_.empty() && przebiegi_.back().atrybuty == biezace_ && przebiegi_.size() - 1 != zakres_) {
        przebiegi_.back().tekst += tekst;
        return;
    }
    przebiegi_.push_back({tekst, biezace_});
}

std::size_t ModelDokumentu::koniec(const ZmianaAtrybutow& zmiana, const std::optional<QString>& tekst) {
    Zastosuj(biezace_, zmiana);
    // The type has already changed here, even with no text to write. The size returned is not yet
    // the index of a run, and zmien ignores such an index.
    if (!tekst || tekst->isEmpty()) return przebiegi_.size();
    przebiegi_.push_back({*tekst, biezace_});
    zakres_ = przebiegi_.size() - 1;
    return zakres_;
}

void ModelDokumentu::zmien(std::size_t przebieg, const ZmianaAtrybutow& zmiana) {
    if (przebieg < przebiegi_.size()) Zastosuj(przebiegi_[przebieg].atrybuty, zmiana);
}

QString ModelDokumentu::zrzut() const {
    QString wynik;
    for (const PrzebiegTekstu& p : przebiegi_) {
        const AtrybutyTekstu& a = p.atrybuty;
        wynik += u'[' + a.czcionka + u' ' + Liczba(a.rozmiar) + (a.gruba ? QStringLiteral(" B") : QString()) +
                 (a.kursywa ? QStringLiteral(" I") : QString()) + (a.podkreslona ? QStringLiteral(" U") : QString()) +
                 u']' + QString(p.tekst).replace(QStringLiteral("\r\n"), QStringLiteral("¶")) + u'\n';
    }
    return wynik;
}

QString TekstXml(const QString& tekst) {
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar z = tekst[i];
        switch (z.unicode()) {
        case u'&': wynik += QStringLiteral("&amp;"); continue;
        case u'<': wynik += QStringLiteral("&lt;"); continue;
        case u'>': wynik += QStringLiteral("&gt;"); continue;
        case u'"': wynik += QStringLiteral("&quot;"); continue;
        case u'\'': wynik += QStringLiteral("&apos;"); continue;
        default: break;
        }
        // A proper pair is copied whole; a surrogate standing alone falls through to the range
        // test below and is dropped.
        if (z.isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
            wynik += z;
            wynik += tekst[++i];
            continue;
        }
        const char16_t k = z.unicode();
        const bool dozwolony = k == 0x9 || k == 0xA || k == 0xD || (k >= 0x20 && k <= 0xD7FF) || (k >= 0xE000 && k <= 0xFFFD);
        if (dozwolony) wynik += z;
    }
    return wynik;
}

std::vector<WpisArchiwum> CzesciDocx(const ModelDokumentu& dokument) {
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>");
    xml += kAkapit;
    for (const PrzebiegTekstu& p : dokument.przebiegi()) {
        // One paragraph is open at each turn: "a\r\nb" writes a, closes, opens and writes b. A
        // text ending in "\r\n" leaves an empty paragraph that the next run fills.
        const QStringList akapity = p.tekst.split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i < akapity.size(); ++i) {
            if (i > 0) xml += QStringLiteral("</w:p>") + kAkapit;
            Przebieg(xml, p.atrybuty, akapity[i]);
        }
    }
    // Points to twentieths of a point, rounded: the default margins 3 and 18 give 60 and 360.
    const auto twipy = [](double punkty) { return QString::number(static_cast<int>(punkty * 20 + 0.5)); };
    // The section properties must be the last element of the body; the page size is A4 in the same
    // units.
    xml += QStringLiteral("</w:p><w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1417\" w:right=\"") +
           twipy(dokument.marginesPrawy) + QStringLiteral("\" w:bottom=\"1417\" w:left=\"") + twipy(dokument.marginesLewy) +
           QStringLiteral("\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>");
    // The Override's PartName, the relationship's Target and the name of the third entry all point
    // to the same part, so they have to change together.
    return {
        {QStringLiteral("[Content_Types].xml"),
         QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                           "<Override PartName=\"/word/document.xml\" "
                           "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                           "</Types>")},
        {QStringLiteral("_rels/.rels"),
         QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                           "<Relationship Id=\"rId1\" "
                           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                           "Target=\"word/document.xml\"/></Relationships>")},
        {QStringLiteral("word/document.xml"), xml.toUtf8()},
    };
}
