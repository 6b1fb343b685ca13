/*
 * Builds and saves the JPK_V7M file, which joins a VAT-7 declaration with the month's sales and
 * purchase registers. WykonajJpkV7M checks the period, the taxpayer and the declaration's boxes,
 * asks the purpose, reads the month book into an EwidencjaV7M, and hands everything to
 * CzesciJpkV7M. That returns the document as byte pieces whose order is the order of the file,
 * with the register rows made on several threads. The checks must come before the building,
 * because the building steps take the boxes and the refund term as already valid. Refusals show a
 * message and return the untouched result.
 */
#include "core/jpk/jpk_v7m.h"

#include "core/books/podzial_vat.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/program.h"
#include "core/common/rownolegle.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/formats/plik_danych.h"
#include "core/formats/sciezka.h"
#include "core/goods/pliki_towarowe.h"
#include "core/jpk/szablon_jpk.h"
#include "core/jpk/xml_jpk.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

const QString kTytul = QStringLiteral(" JPK_V7M");

// The declaration boxes the file holds, each a whole number: the first part, the settlement and the
// art. 89a correction.
constexpr int kPierwszaCzesc[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                                  31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51};
// The boxes read as amounts. Boxes 55 to 61 and 63 to 67 are missing because Deklaracja writes
// them from ticks or fixed values, and box 62 stands between the two groups.
constexpr int kPolaKwot[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                             30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
                             50, 51, 52, 53, 54, 62, 68, 69};

// Zero passes for these boxes; only a value below it is refused.
bool NieUjemne(int nr) {
    return (nr >= 33 && nr <= 36) || nr == 39 || nr == 47 || (nr >= 49 && nr <= 54) || nr == 62;
}
// The opposite limit: these boxes may hold zero or less.
bool NieDodatnie(int nr) { return nr == 46 || nr == 68 || nr == 69; }

// The boxes as whole numbers of złote; a box that is no whole number or breaks its range is named.
struct Kwoty {
    // Indexed by the box number itself, so 70 slots are needed for box 69 to fit. Slots of boxes
    // outside kPolaKwot stay zero.
    std::array<std::int64_t, 70> P{};
    std::int64_t operator[](int nr) const { return P[static_cast<std::size_t>(nr)]; }
};

// Returns the message for the first box that fails, or nullopt when all pass. After a failure `k`
// is filled only up to the box before the bad one, so it must not be used then.
std::optional<QString> SprawdzPola(const DeklaracjaVAT7& d, Kwoty& k) {
    for (int nr : kPolaKwot) {
        const QString& tekst = d.pole(nr);
        // An empty box counts as zero, while text that is no number gives no value and is reported
        // with its box number.
        const std::optional<double> w = LiczbaRegionalna(tekst, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak);
        if (!w) return KomunikatPolaNieLiczby(nr, tekst);
        // "12,00" passes and "12,50" is refused, since truncation changes it. The bound of 1e14
        // keeps the value well inside the range where a double holds whole numbers exactly, so the
        // cast below loses nothing.
        if (*w != std::trunc(*w) || std::fabs(*w) >= 1e14)
            return QStringLiteral("Pole %1 zawiera \"%2\" - w pliku JPK_V7M kwota musi być w pełnych złotych. "
                                  "Przelicz deklarację przyciskiem \"Wylicz\".")
                .arg(nr)
                .arg(tekst);
        const auto v = static_cast<std::int64_t>(*w);
        if (NieUjemne(nr) && v < 0)
            return QStringLiteral("Pole %1 nie może być ujemne (\"%2\").").arg(nr).arg(tekst);
        if (NieDodatnie(nr) && v > 0)
            return QStringLiteral("Pole %1 nie może być dodatnie (\"%2\").").arg(nr).arg(tekst);
        k.P[static_cast<std::size_t>(nr)] = v;
    }
    if (k[54] > 0) {
        // Each tick counts as 1, so the sum tells none from several: ticks 9 and 11 together give
        // 2 and the second message. Deklaracja relies on this check when it picks the term's box.
        const int terminy = int(d.Check9) + int(d.Check10) + int(d.Check11) + int(d.Check12);
        if (terminy != 1)
            return terminy == 0 ? QStringLiteral("Kwota do zwrotu (pole 54) wymaga zaznaczenia terminu zwrotu: "
                                                 "pole 55, 56, 57 albo 58.")
                                : QStringLiteral("Zaznacz jeden termin zwrotu kwoty z pola 54: pole 55, 56, 57 "
                                                 "albo 58.");
    }
    return std::nullopt;
}

// The taxpayer of the file: the declarant the declaration was made or loaded with, the own firm's e-mail and
// the owner's birth date. The NIP, the name and the tax-office code are checked as every JPK writer checks
// them; a person's names and birth date and the e-mail, which this schema requires, are checked here. A
// missing or wrong item is named in a box and nothing is written.
bool SprawdzPodatnika(const AppState& stan, const DeklaracjaVAT7& d, PodatnikJpkV7M& p, QString& kodUrzedu,
                      Dialogs& dialogs) {
    const FirmaDeklaracjiVAT7& f = d.firma;
    // A copy of the own firm's data is overlaid with the declaration's NIP, name and tax-office
    // code, so the common check judges the declarant. The e-mail is left as the own firm has it
    // and is used further down.
    DaneFirmyJpk dane = KopiaDanychFirmy(stan);
    dane.nip = f.NipFirmy;
    // Cleaned in place before the check, so the file gets the cleaned number; the refusal message
    // further down shows the number as it was typed.
    OczyscNip(dane.nip);
    dane.nazwa = f.NazwaFirmy.trimmed();
    dane.kodUrzedu = d.txtKodUST.trimmed();
    if (!SprawdzDaneFirmy(dane, {PoleFirmyJpk::KodUrzedu}, dialogs)) return false;
    // Handed out only after the common check has passed. `p` is filled step by step, so after a
    // refusal it may be half filled and the caller must drop it.
    kodUrzedu = dane.kodUrzedu;
    auto odmowa = [&](const QString& tekst) {
        dialogs.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, kTytul);
        return false;
    };
    p.nip = dane.nip;
    // Ten digits, the first not zero and the second and third not both zero: 1010000000 fits,
    // 1000000000 does not. This tests the shape only, not the check digit.
    static const QRegularExpression wzorNip(QStringLiteral("^[1-9]((\\d[1-9])|([1-9]\\d))\\d{7}$"));
    if (!wzorNip.match(p.nip).hasMatch())
        return odmowa(QStringLiteral("NIP firmy \"%1\" nie jest numerem NIP. Popraw dane firmy.").arg(f.NipFirmy));
    // This flag picks the branch here and again in CzesciJpkV7M, where a natural person is written
    // by first name, surname and birth date, and others by full name. The personal fields are
    // filled only when it is set.
    p.osobaFizyczna = f.RodzajPlatnika == u"F";
    p.pelnaNazwa = dane.nazwa;
    if (p.osobaFizyczna) {
        p.imie = f.ImieWlasciciela.trimmed();
        p.nazwisko = f.NazwiskoWlasciciela.trimmed();
        if (p.imie.isEmpty()) return odmowa(QStringLiteral("Brak imienia właściciela. Popraw dane firmy."));
        if (p.nazwisko.isEmpty()) return odmowa(QStringLiteral("Brak nazwiska właściciela. Popraw dane firmy."));
        const QString data = stan.wlasna.DataUrodzeniaWlasciciela.trimmed();
        // The text must match the format exactly: "05-03-1970" is read, while "1970-03-05" gives
        // an invalid date and is refused together with dates outside 1900 to 2030.
        p.dataUrodzenia = QDate::fromString(data, QStringLiteral("dd-MM-yyyy"));
        if (!p.dataUrodzenia.isValid() || p.dataUrodzenia < QDate(1900, 1, 1) || p.dataUrodzenia > QDate(2030, 12, 31))
            return odmowa(QStringLiteral("Data urodzenia właściciela \"%1\" nie jest datą dd-mm-rrrr. Popraw dane "
                                         "firmy.")
                              .arg(data));
    }
    p.email = dane.email;
    // Asks only for at least one character on each side of an @. The length limit of 255 below is
    // the same one the writer uses, so a passed address is not too long for its element.
    static const QRegularExpression wzorEmail(QStringLiteral("^.+@.+$"));
    if (p.email.isEmpty())
        return odmowa(QStringLiteral("Brak adresu e-mail firmy, którego wymaga plik JPK_V7M. Popraw dane firmy."));
    if (!wzorEmail.match(p.email).hasMatch() || p.email.size() > 255)
        return odmowa(QStringLiteral("Adres e-mail firmy \"%1\" nie jest adresem e-mail. Popraw dane firmy.").arg(p.email));
    // The phone is optional: it is not checked here, and the element is left out later when the
    // text comes out empty.
    p.telefon = f.TelefonFirmy.trimmed();
    return true;
}

// For codes, digits and element names only. Characters outside Latin-1 would be lost here, and
// nothing is escaped, so free text must go through TekstXml or TekstXmlWymagany.
QByteArray Latin1(const QString& t) { return t.toLatin1(); }

// Boxes are written in rising order of their numbers, and the conditional ones sit between the
// fixed ones, so a new box belongs at its place in that order. Expects amounts and ticks that
// SprawdzPola has accepted.
void Deklaracja(LinieXml& x, const DeklaracjaVAT7& d, const Kwoty& k, const QString& cel) {
    x.linia("<Deklaracja>");
    x.linia("    <Naglowek>");
    x.linia("     <KodFormularzaDekl kodSystemowy=\"VAT-7 (21)\" kodPodatku=\"VAT\" rodzajZobowiazania= \"Z\" "
            "wersjaSchemy= \"1-2E\">VAT-7</KodFormularzaDekl>");
    x.element(5, "WariantFormularzaDekl", "21");
    x.linia("    </Naglowek>");
    x.linia(" <PozycjeSzczegolowe> ");
    // Writes the box even when it is zero, unlike the register rows, where zero amounts are left
    // out.
    auto pole = [&](int nr) { x.element(3, "P_" + QByteArray::number(nr), LiczbaXml(k[nr])); };
    for (int nr : kPierwszaCzesc) pole(nr);
    pole(52);
    pole(53);
    // The whole refund block depends on a positive box 54; ticks 8 to 12 have no effect on the
    // file when nothing is to be refunded.
    if (k[54] > 0) {
        pole(54);
        // Box 58 is the fallback, not a tested case: it is right only because exactly one of the
        // four ticks is known to be set.
        const int termin = d.Check9 ? 55 : d.Check10 ? 56 : d.Check11 ? 57 : 58;
        x.element(3, "P_" + QByteArray::number(termin), "1");
        // The full refund from box 54 is repeated as P_60; no partial amount is taken.
        if (d.Check8) {
            x.element(3, "P_59", "1");
            x.element(3, "P_60", LiczbaXml(k[54]));
            x.element(3, "P_61", "podatek Vat");
        }
    }
    pole(62);
    // Unset marks are left out; they are not written as zero.
    for (int nr = 63; nr <= 67; ++nr)
        if (d.znacznik(nr)) x.element(3, "P_" + QByteArray::number(nr), "1");
    pole(68);
    pole(69);
    // The justification goes out only with a correction, so text left in the field does not reach
    // a first filing.
    if (cel == u"2") {
        const QByteArray uzasadnienie = TekstXml(d.txtORDZU, 3500);
        if (!uzasadnienie.isEmpty()) x.element(3, "P_ORDZU", uzasadnienie);
    }
    x.linia(" </PozycjeSzczegolowe> ");
    x.element(2, "Pouczenia", "1");
    x.linia("</Deklaracja>");
}

// An amount element when it is not zero.
void Kwota(LinieXml& x, const char* nazwa, std::int64_t grosze) {
    if (grosze != 0) x.elementKwoty(8, nazwa, grosze, true);
}
// A pair of elements written together when either is not zero.
void Para(LinieXml& x, const char* netto, std::int64_t n, const char* vat, std::int64_t v) {
    // Net 0 with VAT 0.01 still writes both elements, so a tax amount never stands without its
    // base.
    if (n == 0 && v == 0) return;
    x.elementKwoty(8, netto, n, true);
    x.elementKwoty(8, vat, v, true);
}

// Writes one sales row under the number the caller gives. It reads the row and appends to `x`
// only, which lets several threads run it at once, each with its own LinieXml.
void WierszSprzedazy(LinieXml& x, const WierszSprzedazyV7M& r, std::int64_t lp) {
    x.linia("    <SprzedazWiersz>");
    x.elementLiczby(8, "LpSprzedazy", lp);
    if (!r.KodKrajuNadaniaTIN.isEmpty()) x.elementKodu(8, "KodKrajuNadaniaTIN", r.KodKrajuNadaniaTIN);
    x.elementTekstu(8, "NrKontrahenta", r.NrKontrahenta, 50, true);
    x.elementBajtow(8, "NazwaKontrahenta", r.NazwaKontrahenta.wartoscBajty(), 256, true);
    x.elementBajtow(8, "DowodSprzedazy", r.DowodSprzedazy.wartoscBajty(), 256, true);
    x.elementDaty(8, "DataWystawienia", r.DataWystawienia);
    x.elementDaty(8, "DataSprzedazy", r.DataSprzedazy);
    if (!r.TypDokumentu.isEmpty()) x.elementKodu(8, "TypDokumentu", r.TypDokumentu);
    // The code is padded to two digits to form the element name: 7 gives GTU_07 and 12 gives
    // GTU_12. Zero means no code and writes nothing.
    if (r.GTU > 0) x.element(8, QByteArray("GTU_") + (r.GTU < 10 ? "0" : "") + QByteArray::number(r.GTU), "1");
    // The procedure's text is itself the element name, so it must hold a valid tag and nothing
    // else.
    if (!r.Procedura.isEmpty()) x.element(8, Latin1(r.Procedura), "1");
    if (r.KorektaPodstawyOpodt) x.element(8, "KorektaPodstawyOpodt", "1");
    Kwota(x, "K_10", r.K_10);
    Kwota(x, "K_13", r.K_13);
    Para(x, "K_15", r.K_15, "K_16", r.K_16);
    Para(x, "K_17", r.K_17, "K_18", r.K_18);
    Para(x, "K_19", r.K_19, "K_20", r.K_20);
    Kwota(x, "K_21", r.K_21);
    x.linia("    </SprzedazWiersz>");
}

// The purchase counterpart of WierszSprzedazy, with the same rules: optional codes are skipped
// when empty, and each net and VAT pair is written whole or not at all.
void WierszZakupu(LinieXml& x, const WierszZakupuV7M& r, std::int64_t lp) {
    x.linia("    <ZakupWiersz>");
    x.elementLiczby(8, "LpZakupu", lp);
    if (!r.KodKrajuNadaniaTIN.isEmpty()) x.elementKodu(8, "KodKrajuNadaniaTIN", r.KodKrajuNadaniaTIN);
    x.elementTekstu(8, "NrDostawcy", r.NrDostawcy, 50, true);
    x.elementBajtow(8, "NazwaDostawcy", r.NazwaDostawcy.wartoscBajty(), 256, true);
    x.elementBajtow(8, "DowodZakupu", r.DowodZakupu.wartoscBajty(), 256, true);
    x.elementDaty(8, "DataZakupu", r.DataZakupu);
    x.elementDaty(8, "DataWplywu", r.DataWplywu);
    if (!r.DokumentZakupu.isEmpty()) x.elementKodu(8, "DokumentZakupu", r.DokumentZakupu);
    if (r.IMP) x.element(8, "IMP", "1");
    Para(x, "K_40", r.K_40, "K_41", r.K_41);
    Para(x, "K_42", r.K_42, "K_43", r.K_43);
    x.linia("    </ZakupWiersz>");
}

// The rows of both registers written in runs on a few threads, each run into lines of its own, in the
// registers' order: the sales runs, then the purchase runs. The rows are only read there: their items' bytes
// and their texts.
struct WierszeXmlV7M {
    std::vector<QByteArray> sprzedaz, zakupy;
};
// Sales and purchase runs share one list of jobs, sales first, so the threads divide all the work
// together and the position in the list alone tells which register a run belongs to.
WierszeXmlV7M WierszeRejestrow(const EwidencjaV7M& e) {
    constexpr std::size_t kWierszyBiegu = 1024;
    // Rounds up: 2500 rows give (2500 + 1023) / 1024 = 3 runs, and an empty register gives none.
    const std::size_t sprzedazy = (e.sprzedaz.size() + kWierszyBiegu - 1) / kWierszyBiegu;
    const std::size_t zakupow = (e.zakupy.size() + kWierszyBiegu - 1) / kWierszyBiegu;
    // Sized before the threads start and not resized while they run. Each run stores into its own
    // slot, so no lock is needed and the order does not depend on which thread ends first.
    std::vector<QByteArray> czesci(sprzedazy + zakupow);
    NaWatkach(czesci.size(), 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t c = od; c < do_; ++c) {
            const bool sprzedaz = c < sprzedazy;
            // For purchases the sales runs are subtracted, so the first purchase run starts at row
            // 0 of its own register.
            const std::size_t pierwszy = (sprzedaz ? c : c - sprzedazy) * kWierszyBiegu;
            // The last run takes what is left: with 2500 rows the third starts at 2048 and has
            // min(1024, 452) = 452 rows.
            const std::size_t ile = std::min(kWierszyBiegu, (sprzedaz ? e.sprzedaz.size() : e.zakupy.size()) - pierwszy);
            LinieXml x;
            x.rezerwuj(static_cast<qsizetype>(ile) * 700);
            for (std::size_t i = pierwszy; i < pierwszy + ile; ++i) {
                // Numbered from the place in the register, not in the run, so the second run
                // begins at 1025. Each register counts from 1.
                const auto lp = static_cast<std::int64_t>(i + 1);
                if (sprzedaz) WierszSprzedazy(x, e.sprzedaz[i], lp);
                else WierszZakupu(x, e.zakupy[i], lp);
            }
            czesci[c] = x.zabierz();
        }
    });
    WierszeXmlV7M w;
    // The pieces are moved, not copied, and split at the boundary between sales and purchases;
    // `czesci` is not read after this.
    w.sprzedaz.assign(std::make_move_iterator(czesci.begin()), std::make_move_iterator(czesci.begin() + sprzedazy));
    w.zakupy.assign(std::make_move_iterator(czesci.begin() + sprzedazy), std::make_move_iterator(czesci.end()));
    return w;
}

QString TekstGroszy(std::int64_t grosze) { return QString::fromLatin1(KwotaXmlZZerem(grosze)); }

}  // namespace

QString NazwaSystemuJpkV7M() { return TytulProgramu() + u' ' + TekstWersji(); }

// Joins the pieces of CzesciJpkV7M into one array, adding up their sizes first so that the buffer
// is allocated once.
QByteArray TrescJpkV7M(const NaglowekJpkV7M& n, const PodatnikJpkV7M& p, const DeklaracjaVAT7& d,
                       const EwidencjaV7M& e) {
    const std::vector<QByteArray> czesci = CzesciJpkV7M(n, p, d, e);
    qsizetype bajtow = 0;
    for (const QByteArray& c : czesci) bajtow += c.size();
    QByteArray tresc;
    tresc.reserve(bajtow);
    for (const QByteArray& c : czesci) tresc.append(c);
    return tresc;
}

// The first piece runs from the XML declaration to the opening Ewidencja tag, which only the last
// piece closes. Between them come the sales rows, the sales control and the purchase rows. A piece
// alone is not well-formed XML, so they must be written in order and without gaps.
std::vector<QByteArray> CzesciJpkV7M(const NaglowekJpkV7M& n, const PodatnikJpkV7M& p, const DeklaracjaVAT7& d,
                                     const EwidencjaV7M& e) {
    Kwoty k;
    // Reads the boxes again without refusing anything: text that is no number becomes 0 and a
    // fraction is cut off. The caller must therefore run SprawdzPola first, as WykonajJpkV7M does.
    for (int nr : kPolaKwot) k.P[static_cast<std::size_t>(nr)] = static_cast<std::int64_t>(LiczbaRegionalna(d.pole(nr), Kropka::JakPrzecinek, Pusty::Zero, std::nothrow, Nieskonczona::Brak).value_or(0));
    LinieXml x;
    x.rezerwuj(8192);
    x.linia("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    x.linia("<JPK xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2020/03/11/eD/DefinicjeTypy/\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xsi:schemaLocation=\"http://crd.gov.pl/wzor/2020/05/08/9393/ "
            "http://crd.gov.pl/wzor/2020/05/08/9393/schemat.xsd\" xmlns=\"http://crd.gov.pl/wzor/2020/05/08/9393/\">");
    x.linia("        <Naglowek>");
    x.linia("        <KodFormularza kodSystemowy=\"JPK_V7M (1)\" wersjaSchemy=\"1-2E\">JPK_VAT</KodFormularza>");
    x.element(8, "WariantFormularza", "1");
    x.element(8, "DataWytworzeniaJPK", Latin1(n.dataWytworzenia));
    const QByteArray system = TekstXml(n.nazwaSystemu, 240);
    if (!system.isEmpty()) x.element(8, "NazwaSystemu", system);
    x.linia("        <CelZlozenia poz=\"P_7\">" + Latin1(n.cel) + "</CelZlozenia>");
    x.element(8, "KodUrzedu", Latin1(n.kodUrzedu));
    x.element(8, "Rok", Latin1(n.rrrr));
    // Passing through a number drops the leading zero, so "03" is written as 3.
    x.element(8, "Miesiac", Latin1(QString::number(LiczbaCalkowita(n.mm).value_or(0))));
    x.linia("</Naglowek>");
    x.linia(" <Podmiot1 rola=\"Podatnik\">");
    if (p.osobaFizyczna) {
        x.linia("   <OsobaFizyczna>");
        x.element(5, "etd:NIP", Latin1(p.nip));
        x.element(5, "etd:ImiePierwsze", TekstXmlWymagany(p.imie, 30));
        x.element(5, "etd:Nazwisko", TekstXmlWymagany(p.nazwisko, 81));
        x.element(5, "etd:DataUrodzenia", DataXml(p.dataUrodzenia));
    } else {
        x.linia("   <OsobaNiefizyczna>");
        x.element(5, "NIP", Latin1(p.nip));
        x.element(5, "PelnaNazwa", TekstXmlWymagany(p.pelnaNazwa, 240));
    }
    x.element(5, "Email", TekstXmlWymagany(p.email, 255));
    // Cut to nothing or never filled, the phone leaves no element; the e-mail above is required
    // and always has one.
    const QByteArray telefon = TekstXml(p.telefon, 16);
    if (!telefon.isEmpty()) x.element(5, "Telefon", telefon);
    x.linia(p.osobaFizyczna ? "   </OsobaFizyczna>" : "   </OsobaNiefizyczna>");
    x.linia(" </Podmiot1>");
    Deklaracja(x, d, k, n.cel);
    x.linia("    <Ewidencja>");
    WierszeXmlV7M wiersze = WierszeRejestrow(e);
    std::vector<QByteArray> czesci;
    // The 3 stands for the opening piece, the sales control and the purchase control with the
    // closing tags.
    czesci.reserve(wiersze.sprzedaz.size() + wiersze.zakupy.size() + 3);
    czesci.push_back(x.zabierz());
    for (QByteArray& c : wiersze.sprzedaz) czesci.push_back(std::move(c));
    LinieXml s;
    s.linia("    <SprzedazCtrl>");
    // The count is that of the rows written, while the tax below is the total the register already
    // carries; it is not summed again here.
    s.element(8, "LiczbaWierszySprzedazy", LiczbaXml(static_cast<std::int64_t>(e.sprzedaz.size())));
    s.element(8, "PodatekNalezny", KwotaXmlZZerem(e.PodatekNalezny));
    s.linia("    </SprzedazCtrl>");
    czesci.push_back(s.zabierz());
    for (QByteArray& c : wiersze.zakupy) czesci.push_back(std::move(c));
    LinieXml z;
    z.linia("    <ZakupCtrl>");
    z.element(8, "LiczbaWierszyZakupow", LiczbaXml(static_cast<std::int64_t>(e.zakupy.size())));
    z.element(8, "PodatekNaliczony", KwotaXmlZZerem(e.PodatekNaliczony));
    z.linia("    </ZakupCtrl>");
    z.linia(" </Ewidencja>");
    z.linia(" </JPK>");
    czesci.push_back(z.zabierz());
    return czesci;
}

// The order matters to the user: everything that can be refused from the window is checked before
// the purpose is asked, and the book is read only after the answer. The result is filled only once
// the file is in place.
WynikJpkV7M WykonajJpkV7M(const AppState& stan, const DeklaracjaVAT7& d, Dialogs& dialogs, const Clock& zegar,
                          const UstawieniaJpkV7M& ustawienia) {
    WynikJpkV7M wynik;
    auto odmowa = [&](const QString& tekst) {
        dialogs.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, kTytul);
        return wynik;
    };
    const std::optional<OkresVAT7> okres = OkresVAT7ZPol(d.txtMM, d.txtRRRR);
    if (!okres) return odmowa(KomunikatBlednegoOkresu(d.txtMM, d.txtRRRR));
    if (okres->rok < 2020 || okres->rok > 2030)
        return odmowa(QStringLiteral("Plik JPK_V7M obejmuje lata 2020 - 2030; rok %1 jest poza nimi.").arg(okres->rok));
    PodatnikJpkV7M podatnik;
    QString kodUrzedu;
    if (!SprawdzPodatnika(stan, d, podatnik, kodUrzedu, dialogs)) return wynik;
    // Needed only to run the check; CzesciJpkV7M reads the boxes anew from the declaration.
    Kwoty kwoty;
    if (const std::optional<QString> blad = SprawdzPola(d, kwoty)) return odmowa(*blad);

    // Month before year, unlike the yyyymm of the other JPK files: March 2024 gives 032024.
    const QString mmrrrr = okres->mm() + okres->rrrr();
    PisarzJpk pisarz;
    pisarz.nazwa = QStringLiteral("JPK_V7M");
    pisarz.pytanie = QStringLiteral("Podaj cel złozenia deklaracji JPK_V7M 1.Złozenie 2.Korekta 3.Rezygnacja ");
    pisarz.tytulPytania = QStringLiteral("Cel złożenia deklaracji VAT_V7M ");
    // Only a suggestion taken from the declaration. The answer decides, through `cel`, the file's
    // name and whether the justification is written.
    pisarz.domyslnyCel = d.korekta() ? QStringLiteral("2") : QStringLiteral("1");
    pisarz.dozwoloneCele = {QStringLiteral("1"), QStringLiteral("2")};
    pisarz.bladCelu = QStringLiteral("Cel złożenia deklaracji JPK_V7M to 1 (złożenie) albo 2 (korekta) !");
    pisarz.folderWyjscia = QStringLiteral("JPK_VAT");
    pisarz.plikTymczasowy = mmrrrr + QStringLiteral("Tymcza.xml");
    const std::optional<QString> celWybrany = PytajOCel(pisarz, dialogs);
    if (!celWybrany) return wynik;
    const QString cel = *celWybrany;
    // A correction has its own name, such as JPK_V7M032024Kor.xml, so it does not replace the
    // first filing of the same month.
    pisarz.plikKoncowy = QStringLiteral("JPK_V7M") + mmrrrr + (cel == u"2" ? QStringLiteral("Kor.xml") : QStringLiteral(".xml"));

    // Goes with the error to PokazBlad, so it must be raised before the work of each stage starts,
    // not after it.
    int krok = 1;
    try {
        const QString katalog = KatalogFirmy(stan);
        const PlikiKsiegiMiesiecznej ksiega =
            KsiegaMiesiecznaDnia(katalog, QStringLiteral("01-") + okres->mm() + u'-' + okres->rrrr(),
                                 stan.parametry.OkresZmianyUkladu);
        krok = 2;
        if (!ksiega.plik.istniejePlik())
            throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), ksiega.plik.pelna());
        // The registers are built while the month is read; the whole book is read first all the same: a book
        // cut short is reported as such, before an entry's field that is no number.
        const UlamkiVAT7 ulamki{stan.parametry.UlamekVatA, stan.parametry.UlamekVatB, stan.parametry.UlamekVatC,
                                stan.parametry.UlamekVatD};
        OdczytEwidencjiV7M odczyt =
            CzytajEwidencjeV7M(CzytajPlik(ksiega.plik), ksiega.liczbaPol, ulamki, okres->rrrr(), okres->mm());
        // Tested before `blad`, so that damage to the book wins over a bad field. The value is the
        // number of the entry shown in the message.
        if (odczyt.przerwanie != 0)
            return odmowa(QStringLiteral("Księga %1 jest uszkodzona we wpisie nr %2 - plik JPK_V7M nie został "
                                         "zapisany.")
                              .arg(ksiega.plik.pelna())
                              .arg(odczyt.przerwanie));
        krok = 3;
        // The reader hands back a field's error without throwing it; it is thrown here so that it
        // is reported under step 3 and handled like the others.
        if (odczyt.blad) throw *odczyt.blad;
        const EwidencjaV7M ewidencja = std::move(odczyt.ewidencja);

        krok = 4;
        NaglowekJpkV7M naglowek;
        naglowek.cel = cel;
        naglowek.mm = okres->mm();
        naglowek.rrrr = okres->rrrr();
        naglowek.kodUrzedu = kodUrzedu;
        naglowek.dataWytworzenia = QString::fromLatin1(CzasWytworzenia(stan.data.DataListy, zegar));
        naglowek.nazwaSystemu = ustawienia.NazwaSystemu;
        const std::vector<QByteArray> tresc = CzesciJpkV7M(naglowek, podatnik, d, ewidencja);

        krok = 5;
        // The views only point into `tresc`, which must stay alive and unchanged until the write
        // is over.
        const std::vector<QByteArrayView> kawalki(tresc.begin(), tresc.end());
        const Sciezka plik = ZapiszPlikJpk(pisarz, katalog, kawalki, ustawienia.przedZamiana);
        // Set only after ZapiszPlikJpk has returned, so a write that throws cannot be reported as
        // saved.
        wynik.zapisano = true;
        wynik.plik = plik.pelna();
        EtykietyJpkV7M etykiety;
        etykiety.Label59 = TekstGroszy(ewidencja.VatFP);
        etykiety.Label66 = TekstGroszy(ewidencja.NettoSprzedazy);
        etykiety.Label67 = TekstGroszy(ewidencja.PodatekNalezny);
        etykiety.Label70 = TekstGroszy(ewidencja.PodatekNaliczony);
        // Negative when the input tax is the larger: 100.00 due and 250.00 deductible give
        // -150.00.
        etykiety.Label71 = TekstGroszy(ewidencja.PodatekNalezny - ewidencja.PodatekNaliczony);
        wynik.etykiety = etykiety;
        dialogs.Komunikat(QStringLiteral(" Wykonano JPK_V7M za ") + mmrrrr, Przyciski::OK,
                          Ikona::Informacja, QStringLiteral("zostanie zapisany w pliku xml!"));
        dialogs.Komunikat(QStringLiteral(" WPISANE do schemy XML pod adresem -") + QDir::toNativeSeparators(plik.pelna()),
                          Przyciski::OK, Ikona::Informacja, TytulProgramu());
    } catch (const Blad& b) {
        WzorBledu wzor = WzorBleduJpk();
        wzor.dopisek = WzorBledu::Dopisek::OpisIPlik;
        PokazBlad(dialogs, b, krok, wzor);
        // Drops whatever was filled before the error, so the caller gets either a complete result
        // or an empty one.
        wynik = {};
    }
    return wynik;
}
