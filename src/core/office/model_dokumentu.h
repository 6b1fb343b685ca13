#pragma once
// A word-processor document as the invoice export writes it: one running text, each piece appended at the
// end in the type then in force, and the type of the document's end changed as the writing goes on. A
// line end ("\r\n" inside a text) starts a new paragraph. The writer turns the document into the XML
// parts of a .docx container.
#include "core/ports/archiver.h"

#include <QString>
#include <optional>
#include <vector>

struct AtrybutyTekstu {
    QString czcionka = QStringLiteral("Times New Roman");
    double rozmiar = 10;
    bool gruba = false, kursywa = false, podkreslona = false;
    bool operator==(const AtrybutyTekstu&) const = default;
};

// The attributes a step sets; what it leaves out stays as it was.
struct ZmianaAtrybutow {
    std::optional<QString> czcionka;
    std::optional<double> rozmiar;
    std::optional<bool> gruba, kursywa, podkreslona;
};

struct PrzebiegTekstu {
    QString tekst;
    AtrybutyTekstu atrybuty;
};

class ModelDokumentu {
public:
    explicit ModelDokumentu(AtrybutyTekstu domyslne = {}) : biezace_(std::move(domyslne)) {}

    // Appends a text in the type in force at the end of the document.
    void dopisz(const QString& tekst);
    // The end of the document takes the attributes and, when given, the text (written in them); later texts
    // continue in them. Gives the place of the text, for a later change of its attributes (past the last run
    // when no text was written).
    std::size_t koniec(const ZmianaAtrybutow& zmiana, const std::optional<QString>& tekst = std::nullopt);
    // A text written earlier gets further attributes.
    void zmien(std::size_t przebieg, const ZmianaAtrybutow& zmiana);

    const std::vector<PrzebiegTekstu>& przebiegi() const { return przebiegi_; }
    // The page margins, in points.
    double marginesLewy = 3, marginesPrawy = 18;

    // The runs one a line, "[Times New Roman 14 B I U]text", line ends as "¶", for checks and diagnostics.
    QString zrzut() const;

private:
    std::vector<PrzebiegTekstu> przebiegi_;
    AtrybutyTekstu biezace_;
    // The text of the last end range: it stays a run of its own, its attributes may still change.
    std::size_t zakres_ = static_cast<std::size_t>(-1);
};

// A text as XML character data: "&", "<", ">" and both quotes escaped, and the characters XML cannot hold
// (control characters, lone surrogates, U+FFFE and U+FFFF) left out.
QString TekstXml(const QString& tekst);

// The parts of the .docx container: [Content_Types].xml, _rels/.rels and word/document.xml.
std::vector<WpisArchiwum> CzesciDocx(const ModelDokumentu& dokument);
