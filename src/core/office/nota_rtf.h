#pragma once
// The correction-note editor's engine: the note template composed from the own firm and the purchase invoice
// open in its editor, the note's file name, a rich-text document as paragraphs of formatted runs, its
// rich-text (RTF) writer and a tolerant reader, the whole-word search and the printout through the Printer port.
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

struct AppState;

// The format of a run of text.
struct FormatNoty {
    QString czcionka = QStringLiteral("Courier");
    double rozmiar = 8;
    bool gruba = false, kursywa = false, podkreslona = false, przekreslona = false;
    std::uint32_t kolor = 0;  // 0xRRGGBB
    bool operator==(const FormatNoty&) const = default;
};

// A run of text in one format; "\n" inside it is a line break within the paragraph, "\t" a tab.
struct PrzebiegNoty {
    QString tekst;
    FormatNoty format;
    bool operator==(const PrzebiegNoty&) const = default;
};

struct AkapitNoty {
    std::vector<PrzebiegNoty> przebiegi;
    QString tekst() const;
    bool operator==(const AkapitNoty&) const = default;
};

struct DokumentNoty {
    std::vector<AkapitNoty> akapity;
    // The plain text, paragraphs joined by "\n".
    QString tekst() const;
    // Neighbouring runs of one format made one, empty runs dropped.
    void scal();
    bool operator==(const DokumentNoty&) const = default;
};

// The 31 lines of the composed template, without their line breaks. The two invoice numbers are the boxes
// txtNumerFakturyZakupu and txtNumerKolejnyFakturyZakupu of the purchase-invoice editor.
QStringList WzorNotyKorygujacej(const AppState& stan, const QString& numerFakturyZakupu);
// The template as a document: one paragraph a line, in Courier 8.
DokumentNoty DokumentWzoruNoty(const AppState& stan, const QString& numerFakturyZakupu);

// Faktury\Nota<dd>-<mm>-<yyyy>-<n>.rtf under the firm folder, from the working date and the sequence number
// with its leading blanks removed; nothing, after a message, when the number is no digits or the date no date.
std::optional<QString> NazwaNotyKorygujacej(const AppState& stan, const QString& numerKolejny, Dialogs& dialogs);

// The rich-text code of a document (Windows-1250 code page, characters outside it as \uN).
QByteArray ZapiszRtf(const DokumentNoty& dokument);
// A rich-text file read leniently: the font and colour tables, \ansicpg (1250 when absent), \'xx, \uN with
// its fallback, \par, \line, \tab, the run formats; unknown control words and \* destinations are skipped. A
// text that is no rich-text code (it does not begin with "{\rtf") is taken as plain text.
DokumentNoty CzytajRtf(const QByteArray& rtf);

// The whole-word search of the box: the first place of `wyraz` standing as a word, widened forward up to the
// next blank; nothing when it is not there.
struct ZnalezionyWyraz {
    int od = 0, dlugosc = 0;
};
std::optional<ZnalezionyWyraz> ZnajdzWyraz(const QString& tekst, const QString& wyraz);

// The document printed as it stands: a run per format change, each paragraph on its own line, a line wider
// than the page continued on the next printed line. Starts at once (no printer question).
void DrukujNote(const DokumentNoty& dokument, Printer& drukarka);

// The note document saved through a temporary file beside it; false after a message naming the failure.
bool ZapiszNote(const QString& sciezka, const DokumentNoty& dokument, Dialogs& dialogs);
