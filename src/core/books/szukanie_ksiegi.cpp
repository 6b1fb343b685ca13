/*
 * Finds one counterparty's entries in the tax book's month files and turns a chosen row into the
 * name of its source document. A search first recomputes the VAT fractions, then works in two
 * stages: pool threads read the months and build rows into per-month slots, and the calling thread
 * then walks those slots in month order to show messages, report progress and add totals. Keeping
 * dialogs and sums out of the threads makes the outcome the same as reading the months one by one.
 * The cell order built for a row is shared with the headings, the widths and the document lookup,
 * which address cells by index.
 */
#include "core/books/szukanie_ksiegi.h"

#include "core/books/miesiac_ksiegi.h"
#include "core/books/podzial_vat.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/rownolegle.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/documents/plik_faktury.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/sales/zestawienie_rachunkow.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

namespace {
using K = KwotaWydruku;

// Fields are numbered from 1, as in the book's own layout, while the cells of a result row are
// numbered from 0.
QString Pole(const WpisKsiegi& w, int n) { return w.pole(n).tekst(); }
K Kw(const WpisKsiegi& w, int n) { return K::Pola(w, n); }
QString Tekst(K k) { return TekstLiczby(k.zl()); }

// The fractions of the rate table, computed afresh from the rate texts.
struct Ulamki {
    double A = 0, B = 0, C = 0;
};
// Works out the four fractions in a local array before storing them, so a rate text that is not a
// number throws with the shared state still untouched. A rate of "23" is stored as the float 0.23.
// The returned fractions are read back from the stored floats; slot D is stored but not returned,
// because no VAT sum here uses it.
Ulamki UlamkiZeStawek(AppState& stan) {
    auto& p = stan.parametry;
    float* cele[] = {&p.UlamekVatA, &p.UlamekVatB, &p.UlamekVatC, &p.UlamekVatD};
    const SlotVat sloty[] = {VatA, VatB, VatC, VatD};
    float nowe[4];
    for (int i = 0; i < 4; ++i) {
        // A slot without a rate counts as 0 %.
        const QString tekst = p.StawkiVat[sloty[i]].trimmed();
        const std::optional<double> s = tekst.isEmpty() ? 0.0 : LiczbaZKropka(tekst, Przecinek::JakKropka);
        if (!s) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
        nowe[i] = static_cast<float>(*s / 100);
    }
    for (int i = 0; i < 4; ++i) *cele[i] = nowe[i];
    return {UlamekDziesietny(p.UlamekVatA), UlamekDziesietny(p.UlamekVatB), UlamekDziesietny(p.UlamekVatC)};
}

// The VAT of the group of four nets (rate C, rate B, 22 %, rate A) beginning at field `od`; the rate-A net
// left out when `bezA`.
K VatGrupy(const WpisKsiegi& w, int od, const Ulamki& u, bool bezA) {
    // VAT is taken net by net and then added, not on the sum of the nets, so the order of the four
    // fields matters. With `od` 19 the fields are 19 for rate C, 20 for rate B, 21 for 22 % and 22
    // for rate A.
    K v = Kw(w, od).vat(u.C) + Kw(w, od + 1).vat(u.B) + Kw(w, od + 2).vat(0.22);
    if (!bezA) v += Kw(w, od + 3).vat(u.A);
    return v;
}

// Derives the row's amounts, VAT and tag from one entry. The tag tests run in a fixed order and a
// later one overrides an earlier one: an entry with both a sale in field 7 and a purchase in field
// 9 ends as "Zp". An entry whose amounts are zero keeps an empty tag.
WierszSzukania Wiersz(const WpisKsiegi& w, int miesiac, const Ulamki& u, const QString& rok, int liczbaPol) {
    WierszSzukania r;
    r.przychod = Kw(w, 7) + Kw(w, 8);
    r.zakup = Kw(w, 9);
    r.koszt = Kw(w, 10) + Kw(w, 11) + Kw(w, 12) + Kw(w, 13);
    // Fields 13 and 15 are held back in variables because the car rule below may replace what the
    // grid shows in their cells.
    QString kolumna16 = Pole(w, 13), kolumna18 = Pole(w, 15);
    if (!Kw(w, 7).zero()) {
        r.tag = QStringLiteral("Pr");
        r.vatPrzychodu += VatGrupy(w, 19, u, false);
    }
    if (!Kw(w, 8).zero()) {
        r.tag = QStringLiteral("Pp");
        r.vatPrzychodu += VatGrupy(w, 25, u, false);
    }
    if (!Kw(w, 7).zero() && !Kw(w, 8).zero()) r.tag = QStringLiteral("PP");
    // Purchases take their VAT from the same fields 19 to 22 as the sales of field 7, so which
    // total the nets feed depends on which amount is filled.
    if (!r.zakup.zero()) {
        r.tag = QStringLiteral("Zp");
        r.vatZakupu += VatGrupy(w, 19, u, false);
    }
    if (!r.koszt.zero()) {
        r.tag = QStringLiteral("Kt");
        // The rate-A net is left out here because the block below adds its VAT itself, either
        // whole or by half; including it here would count it twice.
        r.vatKosztow += VatGrupy(w, 25, u, true);
        const K netA = Kw(w, 28);
        if (!netA.zero()) {
            if (Pole(w, 33) == u"50") {
                // With a rate-A net of 1000 at 23 % the VAT is 230 and half of it, 115, goes to
                // the costs. The displayed cost is 1000 * 1.115 = 1115 before 2019, and three
                // quarters of that, 836.25, from 2019 on.
                r.vatKosztow += netA.vat(u.A).polowa();
                // The car's cost with half of a fixed 23 % VAT.
                const K samochod = netA.razy(1115, 1000);
                // The years are compared as text, which gives the order of the numbers as long as
                // both have four digits.
                if (rok < u"2019") {
                    kolumna16 = Tekst(samochod);
                    kolumna18 = QStringLiteral("+50%VAT");
                } else {
                    kolumna16 = Tekst(samochod.razy(3, 4).zaokraglona());
                    kolumna18 = QStringLiteral("50%VAT*75%");
                }
            } else {
                r.vatKosztow += netA.vat(u.A);
            }
        }
    }
    if (!r.zakup.zero() && !r.koszt.zero()) r.tag = QStringLiteral("ZK");

    QString nip = Pole(w, 17);
    OczyscNip(nip);
    QString adres = Pole(w, 5);
    // Field 38 continues the address in the long layout; a shorter layout does not hold it.
    if (liczbaPol == kPolaKsiegiDlugiej) adres += u' ' + Pole(w, 38);
    QStringList& c = r.komorki;
    c.reserve(kKolumnySzukania);
    // The order here is a contract with NaglowkiSzukania, SzerokosciSzukania and
    // ZrodloWpisuSzukania. Nineteen cells come first, then fields 18 to 36, then two more, which
    // makes 40.
    c << QString::number(miesiac) << Pole(w, 3) << Pole(w, 2).left(2) << r.tag << Pole(w, 4) << adres << nip
      << Tekst(r.przychod) << Tekst(r.zakup) << Tekst(r.koszt) << Pole(w, 7) << Pole(w, 8)
      << FormatujLiczbe(Kw(w, 9).zl(), u"#######0.00") << Pole(w, 10) << Pole(w, 11) << Pole(w, 12) << kolumna16
      << Pole(w, 14) << kolumna18;
    // Field n lands in cell n + 1, so field 32, which names a purchase invoice file, is cell 33.
    for (int n = 18; n <= 36; ++n) c << Pole(w, n);
    c << Pole(w, 6) << KluczSortowania(Pole(w, 2) + r.tag, Pole(w, 3));
    return r;
}

// A bad file name gets two explanations of its own, for the month and for the year; any other
// failure goes to the register's common message together with the step number reached.
void BladSzukania(Dialogs& d, const Blad& b, int krok) {
    if (b.numer() == NumerBledu::ZlaNazwaPliku) {
        d.Komunikat(QStringLiteral(" Ksiazka na ten miesiąc jeszcze nie zainicjowana!lub nieprawidłowa data w sytemie"),
                    Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Księga przychodów i rozchodów"));
        d.Komunikat(QStringLiteral(" Księga na ten rok jeszcze nie zainicjowana!lub nieprawidłowa data w sytemie"),
                    Przyciski::OK, Ikona::Krytyczna,
                    QStringLiteral(" Kliknij na analize -wpisz date i remanet poczatkowy oraz ew wsk prop i zapisz"));
        return;
    }
    PokazBladRejestru(d, b, krok);
}
}  // namespace

// Column 33, the cell of field 32, and column 39, the sort key, have widths of their own, while
// columns 10 to 32 are left to the grid.
const std::array<int, kKolumnySzukania> SzerokosciSzukania = {450, 2000, 300, 350, 3000, 2500, 1150, 950, 950, 950,
                                                               0,   0,    0,   0,   0,    0,    0,    0,   0,   0,
                                                               0,   0,    0,   0,   0,    0,    0,    0,   0,   0,
                                                               0,   0,    0,   6100, 0,   0,    0,    0,   0,   1950};

// Headings stand in the order of the cells Wiersz builds. The rate columns run D, C, B, 22 %, A,
// exempt for both groups, matching fields 18 to 23 and 24 to 29.
std::array<QString, kKolumnySzukania> NaglowkiSzukania(const AppState& stan) {
    const auto& s = stan.parametry.StawkiVat;
    return {QStringLiteral("Mies"), QStringLiteral("Nr.Faktury"), QStringLiteral("dd"), QStringLiteral("RT"),
            QStringLiteral("Nazwa firmy(Nazwisko)"), QStringLiteral("Adres firmy          "), QStringLiteral(" NIP     "),
            QStringLiteral(" Przychód R"), QStringLiteral(" Zakupy R  "), QStringLiteral(" Koszty R  "),
            QStringLiteral("Wasprzed"), QStringLiteral("PozSprz "), QStringLiteral("Zakup   "), QStringLiteral("KosztUbo"),
            QStringLiteral("WydRepre"), QStringLiteral("Wynagrod"), QStringLiteral("WydPozos"), QStringLiteral("DataOtrz"),
            QStringLiteral("Uwagi   "), u'V' + s[VatD], u'V' + s[VatC], u'V' + s[VatB], QStringLiteral("v22     "),
            u'V' + s[VatA], QStringLiteral("VZw     "), u'k' + s[VatD], u'k' + s[VatC], u'k' + s[VatB],
            QStringLiteral("K22"), u'K' + s[VatA], QStringLiteral("kzw"), QStringLiteral("typ1$"), QStringLiteral("Vnp"),
            QStringLiteral("rk1"), QStringLiteral("v50"), QStringLiteral("knp"), QStringLiteral("NrKontaFK"),
            QStringLiteral("rk5"), QStringLiteral("Opis"), QStringLiteral("Kolejka")};
}

namespace {
// The matching rule on the NIP and the name fields, as items or as views of a pass.
template <class Pole>
bool PolaPasujaDoSzukania(const Pole& nipWpisu, const Pole& nazwaWpisu, const QString& nipOczyszczony,
                          const QString& nazwaDuza) {
    // An empty typed NIP skips the NIP test; otherwise it would match every entry without a NIP.
    // With both conditions empty nothing matches.
    if (!nipOczyszczony.isEmpty()) {
        QString nip = nipWpisu.tekst();
        OczyscNip(nip);
        if (nip == nipOczyszczony) return true;
    }
    return !nazwaDuza.isEmpty() && nazwaWpisu.tekst().contains(nazwaDuza, Qt::CaseInsensitive);
}

// The fields the matching rule reads.
constexpr int kPolaDopasowania[] = {4, 17};

// The matching rule on the fields' bytes as a pass hands them on, with no text made for an entry: each byte is
// the one character of the code page it stands for, the NIP cleaned of its blanks and dashes character by
// character, and the name compared by the characters' case folding, as a comparison regardless of case compares.
class DopasowanieSzukania {
public:
    DopasowanieSzukania(const QString& nipOczyszczony, const QString& nazwaDuza) : nip_(nipOczyszczony) {
        // The folded form of each of the 256 byte values is worked out once, so comparing a name
        // costs one table lookup per byte. After construction the object is only read, which lets
        // the pool threads share one instance.
        for (int b = 0; b < 256; ++b) zlozone_[static_cast<std::size_t>(b)] = QChar(ZnakWindows1250(static_cast<unsigned char>(b))).toCaseFolded().unicode();
        for (const QChar c : nazwaDuza) nazwa_.push_back(c.toCaseFolded().unicode());
    }
    // The NIP is tried first and the name second, the same order and the same empty-condition
    // rules as PolaPasujaDoSzukania. The two must agree, or a search and a test of a single entry
    // would differ.
    bool pasuje(const WidokPozycji& nipWpisu, const WidokPozycji& nazwaWpisu) const {
        if (!nip_.isEmpty() && nipPasuje(nipWpisu.wartoscBajty())) return true;
        return !nazwa_.empty() && nazwaPasuje(nazwaWpisu.wartoscBajty());
    }

private:
    // Limits the characters kept after blanks and dashes are dropped, so the buffer can live on
    // the stack whatever the length of the field.
    static constexpr qsizetype kDlugoscNip = 15;
    bool nipPasuje(QByteArrayView bajty) const {
        // Skipped characters do not use up the limit: "123-456-78-90" fills ten places and
        // compares as "1234567890".
        char16_t znaki[kDlugoscNip];
        qsizetype n = 0;
        for (qsizetype i = 0; i < bajty.size() && n < kDlugoscNip; ++i)
            if (bajty[i] != ' ' && bajty[i] != '-') znaki[n++] = ZnakWindows1250(static_cast<unsigned char>(bajty[i]));
        return QStringView(znaki, n).trimmed() == nip_;
    }
    bool nazwaPasuje(QByteArrayView bajty) const {
        const auto m = static_cast<qsizetype>(nazwa_.size());
        // Bytes are read as unsigned, since letters above 127 would otherwise give negative
        // indexes into the table.
        const auto* h = reinterpret_cast<const unsigned char*>(bajty.data());
        // Tries each start position in turn. A typed name longer than the field leaves no position
        // to try and so does not match.
        for (qsizetype i = 0; i + m <= bajty.size(); ++i) {
            qsizetype j = 0;
            while (j < m && zlozone_[h[i + j]] == nazwa_[static_cast<std::size_t>(j)]) ++j;
            if (j == m) return true;
        }
        return false;
    }
    QString nip_;
    std::vector<char16_t> nazwa_;
    std::array<char16_t, 256> zlozone_{};
};
}  // namespace

// The caller passes the NIP already cleaned by OczyscNip; here just the entry's own NIP is cleaned
// before they are compared.
bool WpisPasujeDoSzukania(const WpisKsiegi& wpis, const QString& nipOczyszczony, const QString& nazwaDuza) {
    return PolaPasujaDoSzukania(wpis.NipPodmiotu, wpis.NazwaPodmiotu, nipOczyszczony, nazwaDuza);
}

WynikSzukania SzukajWpisowKsiegi(AppState& stan, const WarunkiSzukania& w, Dialogs& dialogs,
                                 const std::function<void(int)>& postep) {
    WynikSzukania wynik;
    Ulamki u;
    try {
        u = UlamkiZeStawek(stan);
    } catch (const Blad&) {
        // A rate that cannot be read ends the search without a message; the caller sees an empty
        // result with `zakonczone` still false.
        return wynik;
    }
    QString nip = w.txtNIP;
    OczyscNip(nip);
    const QString nazwa = w.txtKient.toUpper();
    const QString& data = stan.data.DataListy;
    const QString rok = data.right(4);
    // Only the month of the from-date counts, characters 4 and 5 of a dd-mm-yyyy text:
    // "15-03-2024" starts at month 3. The year comes from the working date. A from-month later
    // than the working month gives an empty range, which ends as a finished search that found
    // nothing.
    const int pierwszy = Calkowita(LiczbaNaPoczatku(w.txtDataOd.mid(3, 2), Przecinek::JakKropka));
    const int ostatni = Calkowita(LiczbaNaPoczatku(data.mid(3, 2), Przecinek::JakKropka));
    const QString katalog = KatalogFirmy(stan);
    int krok = 4;
    // The months' files, each read and gone through by a thread of the pool, its matching entries read whole and
    // made into rows; then, month after month on this thread, each month's messages, failures and rows as reading
    // the months in turn gives them.
    struct MiesiacSzukania {
        int m = 0;
        PlikiKsiegiMiesiecznej ksiega;
        bool jest = false;
        std::vector<WierszSzukania> wiersze;  // the matching entries' rows, up to one that failed
        // Non-zero when reading broke off inside the file; the rows found before that point are
        // still delivered.
        int przerwano = 0;
        // `blad` holds a failure to read the month at all, `bladWiersza` a failure while building
        // a row. They are kept apart because the rows made before the second kind still have to be
        // shown.
        std::exception_ptr blad, bladWiersza;
    };
    // Filled completely before the threads start, as growing the vector later would move the slots
    // they write to.
    std::vector<MiesiacSzukania> miesiace;
    std::exception_ptr bladNazwy;  // the month whose file name failed ends the months
    for (int m = pierwszy; m <= ostatni; ++m) {
        MiesiacSzukania& z = miesiace.emplace_back();
        z.m = m;
        try {
            const QString mm = QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
            z.ksiega = KsiegaMiesiecznaDnia(katalog, QStringLiteral("01-") + mm + u'-' + rok, stan.parametry.OkresZmianyUkladu);
            z.jest = z.ksiega.plik.istniejePlik();
        } catch (const Blad&) {
            // The slot of the failed month stays last in the vector with `jest` false, so the
            // threads skip it and the later loop knows where to raise the error.
            bladNazwy = std::current_exception();
            break;
        }
    }
    if (postep) postep(pierwszy - 1);
    const DopasowanieSzukania dopasowanie(nip, nazwa);
    // A thread writes only to the slots of its own range, so no locking is needed. Exceptions are
    // stored in the slot instead of leaving the thread, and are raised later in month order.
    NaWatkach(miesiace.size(), 1, [&](std::size_t od, std::size_t do_) {
        for (std::size_t i = od; i < do_; ++i) {
            MiesiacSzukania& z = miesiace[i];
            if (!z.jest) continue;
            try {
                CzytnikPozycji czytnik(CzytajPlik(z.ksiega.plik));
                std::vector<qsizetype> starty;
                // (a long month in runs of its own, when the pool has threads to spare)
                z.przerwano = PrzejdzPolaKsiegiWBiegach<std::vector<qsizetype>>(
                    czytnik, z.ksiega.liczbaPol, kPolaDopasowania, kBajtowBieguKsiegi,
                    [&](std::vector<qsizetype>& bieg, qsizetype start, const PolaWpisuKsiegi& p) {
                        if (dopasowanie.pasuje(p.pole(17), p.pole(4))) bieg.push_back(start);
                    },
                    [&](const std::vector<qsizetype>& bieg) { starty.insert(starty.end(), bieg.begin(), bieg.end()); });
                // Each matching entry read whole from this month's own reader and made into its row.
                const int liczbaPol = std::clamp(z.ksiega.liczbaPol, 0, kPolaKsiegiDlugiej);
                std::array<Item*, kPolaKsiegiDlugiej> pola{};
                z.wiersze.reserve(starty.size());
                try {
                    for (const qsizetype start : starty) {
                        WpisKsiegi wpis;
                        // The pointers are set again for each match because they refer to the
                        // fields of that pass's fresh entry.
                        for (int n = 1; n <= liczbaPol; ++n) pola[static_cast<std::size_t>(n - 1)] = &wpis.pole(n);
                        czytnik.odPozycji(start).czytajPola(pola.data(), liczbaPol);
                        z.wiersze.push_back(Wiersz(wpis, z.m, u, rok, z.ksiega.liczbaPol));
                    }
                } catch (...) {
                    z.bladWiersza = std::current_exception();
                }
            } catch (...) {
                z.blad = std::current_exception();
            }
        }
    });
    // Errors surface here in the order of reading: file name, missing month, failed read, then
    // rows, failed row and cut-off file. Only a Blad becomes a message; another kind of exception
    // passes on to the caller.
    try {
        for (MiesiacSzukania& z : miesiace) {
            krok = 4;
            if (bladNazwy && &z == &miesiace.back()) std::rethrow_exception(bladNazwy);
            const PlikiKsiegiMiesiecznej& ksiega = z.ksiega;
            const QString mm = QStringLiteral("%1").arg(z.m, 2, 10, QChar(u'0'));
            if (!z.jest) {
                // Tells a missing folder, which ends the search, from a single missing month,
                // which is named and skipped.
                if (!ZnajdzSciezke(katalog, u"ksiega").istniejeFolder()) {
                    dialogs.Komunikat(QStringLiteral(" Zła sciezka do programu lub brak katalogu <Ksiega>"), Przyciski::OK,
                                      Ikona::Krytyczna, QStringLiteral(" Księga przychodów i rozchodów"));
                    throw Blad(NumerBledu::BrakSciezki, OpisBledu(NumerBledu::BrakSciezki), ksiega.plik.pelna());
                }
                dialogs.Komunikat(QStringLiteral("Za miesiąc ") + mm + QStringLiteral("Nie odnaleziono ksiegi "),
                                  Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Zamknij ksiege w tym miesiacu!"));
                if (postep) postep(z.m);
                continue;
            }
            krok = 5;
            if (z.blad) std::rethrow_exception(z.blad);
            // Rows join the result before the month's own failures are raised, so an entry found
            // ahead of a damaged place is still listed.
            for (WierszSzukania& r : z.wiersze) {
                wynik.przychod += r.przychod;
                wynik.zakup += r.zakup;
                wynik.koszt += r.koszt;
                wynik.vatPrzychodu += r.vatPrzychodu;
                wynik.vatZakupu += r.vatZakupu;
                wynik.vatKosztow += r.vatKosztow;
                wynik.wiersze.push_back(std::move(r));
            }
            z.wiersze.clear();
            if (z.bladWiersza) std::rethrow_exception(z.bladWiersza);
            if (z.przerwano) BladUrwanegoPliku(ksiega.plik);
            if (postep) postep(z.m);
        }
        krok = 6;
        wynik.vatPrzychodu = wynik.vatPrzychodu.zaokraglona();
        wynik.LbPrzychod = FormatPodsumowania((wynik.vatPrzychodu + wynik.przychod).zl());
        wynik.lbZakup = FormatPodsumowania((wynik.vatZakupu + wynik.zakup).zl());
        wynik.lbKoszty = FormatPodsumowania((wynik.vatKosztow + wynik.koszt).zl());
        // Set last, so a failure at any earlier point leaves the labels marked as not valid.
        wynik.zakonczone = true;
    } catch (const Blad& b) {
        BladSzukania(dialogs, b, krok);
        return wynik;
    }
    // Reached only by a search that ran to its end, so a failed one does not also claim that
    // nothing was found.
    if (wynik.wiersze.empty())
        dialogs.Komunikat(QStringLiteral(" Nie znaleziono wpisu do ksiegi tego kontrahenta "), Przyciski::OK,
                          Ikona::Informacja, QStringLiteral(" Brak Wpisu"));
    return wynik;
}

// Turns the cells of a row back into a file name. Tags are compared with their case, so "Pp",
// "PP", "Kt" and "ZK" rows open nothing.
ZrodloWpisu ZrodloWpisuSzukania(const AppState& stan, const QStringList& wiersz, int kolumna, Dialogs& dialogs) {
    ZrodloWpisu z;
    if (wiersz.size() < kKolumnySzukania) return z;
    const QString& numer = wiersz[1];
    const QString& tag = wiersz[3];
    // Set before any test, so the warehouse is known even when no document opens.
    z.MagazynDokumentu = numer.left(1);
    if (kolumna != 1 || numer.startsWith(u"00000")) return z;
    const QString tytul = QStringLiteral(" Sprawdź w Zestawieniu ");
    auto odmowa = [&](const QString& tekst) {
        dialogs.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul);
        return ZrodloWpisu{OknoZrodla::Zadne, z.MagazynDokumentu, {}, {}};
    };
    if (tag.startsWith(u"Pr")) {
        static const QRegularExpression piecCyfr(QStringLiteral("^[0-9]{5}$"));
        const std::optional<int> miesiac = LiczbaZCyfr(wiersz[0], 1, 2);
        const QString nr = numer.mid(1, 5);
        // The first day of the month stands for the whole month, as the file name needs just year
        // and month. A missing year or month becomes 0, which makes the date invalid and leads to
        // the refusal below.
        const QDate dzien(LiczbaCalkowita(stan.data.DataListy.right(4)).value_or(0), miesiac.value_or(0), 1);
        if (!miesiac || !dzien.isValid() || !piecCyfr.match(nr).hasMatch())
            return odmowa(QStringLiteral(" Numer dokumentu ") + numer + QStringLiteral(" z miesiąca ") + wiersz[0] +
                          QStringLiteral(" nie wskazuje faktury sprzedaży"));
        z.PlikDokumentu = NazwaPlikuFaktury(dzien, LiczbaCalkowita<long long>(nr).value_or(0));
        z.okno = OknoZrodla::FakturaSprzedazy;
        // An invoice of another warehouse is found and checked by the editor.
        if (z.MagazynDokumentu != stan.wlasna.SymbolMagazynu) return z;
        const Sciezka plik = ZnajdzSciezke(KatalogFirmy(stan), SciezkaPlikuFaktury(dzien, LiczbaCalkowita<long long>(nr).value_or(0)));
        if (!plik.istniejePlik()) return odmowa(QStringLiteral(" Brak takiej faktury"));
        try {
            const OdczytFaktury o = CzytajFakture(plik);
            // The file is read to choose between the two windows. If that fails, the ordinary
            // invoice window stays chosen.
            if (KorektaPozycji(o.faktura.naglowek)) z.okno = OknoZrodla::KorektaFakturySprzedazy;
        } catch (const Blad&) {
            // The editor names what is wrong with the file.
        }
        return z;
    }
    if (tag == u"Zp") {
        static const QRegularExpression nazwa(QStringLiteral("^Fz[0-9]{9}\\.dat$"));
        // The expected name has exactly 15 characters: "Fz", nine digits and ".dat". Whatever
        // precedes it in the field, such as a folder, is cut off.
        const QString plik = wiersz[33].right(15);
        if (!nazwa.match(plik).hasMatch())
            return odmowa(QStringLiteral(" Wpis nie wskazuje pliku faktury zakupu: ") + wiersz[33]);
        z.WybranaFakturaZakupu = plik;
        z.okno = OknoZrodla::FakturaZakupu;
    }
    return z;
}
