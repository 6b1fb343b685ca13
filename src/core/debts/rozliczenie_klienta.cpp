/*
 * Picks one customer's records out of the debts file, works out days overdue and interest for
 * them, and turns the result into letter text for the screen or for the printer. RozliczKlienta
 * has to run first: it fills the RozliczenieKlienta that the captions, the grid cells and both
 * letter functions read. It also writes the customer key and the record counter back into
 * AppState. Amounts are held in whole grosze, but the letters read them back from the formatted
 * captions and cells, so a change in how numbers are formatted or parsed reaches the letters' sums
 * too.
 */
#include "core/debts/rozliczenie_klienta.h"

#include "core/common/app_state.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/slownie.h"
#include "core/common/zaokraglenia.h"
#include "core/delivery/wydruk_wz.h"
#include "core/fiscal/strona_wydruku.h"
#include "core/ports/dialogs.h"
#include "core/sales/czcionka_wydruku.h"

#include <QDate>

#include <array>

namespace {
QString TekstGroszy(std::int64_t grosze) { return TekstLiczby(static_cast<double>(grosze) / 100.0); }
// No total gives an empty text rather than a zero. GroszeNapisu reads that empty text back as 0,
// so the letters can still add it up.
QString TekstGroszy(const std::optional<std::int64_t>& grosze) { return grosze ? TekstGroszy(*grosze) : QString(); }
// The form passed to KwotaSlownie and printed as the total of a Wezwanie. Its pattern asks for two
// decimals even when they are zeros, so 500 grosze does not lose its fraction part.
QString Format13(std::int64_t grosze) { return FormatujLiczbe(static_cast<double>(grosze) / 100.0, u"#########0.00"); }
// A caption or a grid cell read as a regional number, an empty or unreadable one 0, in grosze.
std::int64_t GroszeNapisu(const QString& t) {
    // With std::nothrow and value_or a cell that cannot be read adds nothing to a sum instead of
    // breaking off a letter halfway through the page.
    return GroszeKwoty(LiczbaRegionalna(t, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow).value_or(0));
}
}  // namespace

// The position in this list is the column number that komorka and SzerokoscKolumnyRozliczenia
// take, so the three change together. The list is built on the first call and lives on, which is
// why a reference can be returned. Text 3 also serves the printed letter as its number when there
// are no rows.
const QStringList& NaglowkiRozliczenia() {
    static const QStringList n = {"Nr.kol", "Nazwisko       ", "Imie", "Nr.Faktury", "DataZak", "Dług      ",
                                  "Spłata    ", "DoSpłaty ", "TerminSpł", "DniPrzeter", "Odset.Ust."};
    return n;
}

int SzerokoscKolumnyRozliczenia(int kolumna) {
    static constexpr std::array<int, 11> s = {600, 3500, 1700, 0, 1000, 900, 900, 900, 0, 800, 0};
    // A column outside 0..10 gets 0, the same answer as a column left at the default width; the
    // check also keeps the index inside the array.
    return kolumna >= 0 && kolumna < 11 ? s[static_cast<std::size_t>(kolumna)] : 0;
}

// Days and interest are worked out during the load, so columns 9 and 10 are answered here; other
// columns go to the register row copied into dlug.
QString WierszRozliczenia::komorka(int kolumna) const {
    if (kolumna == 9) return dni ? QString::number(*dni) : QString();
    // The cell depends on the day count, not on being overdue: a row with readable dates that is
    // not yet due passes its 0 to TekstGroszy, while a row without a day count stays blank.
    if (kolumna == 10) return dni ? TekstGroszy(odsetki) : QString();
    return dlug.komorka(kolumna);
}

QString RozliczenieKlienta::Label1() const {
    return QStringLiteral("  Rozliczenie klienta ") + nabywca.nazwisko + u' ' + nabywca.imie + QStringLiteral(" NIP ") +
           nabywca.nip;
}
QString RozliczenieKlienta::LBRazemDlug() const { return TekstGroszy(razem); }
QString RozliczenieKlienta::lbPrzeterminowane() const { return TekstGroszy(przeterminowane); }
// Without a rate the load still adds up zeros for overdue rows. The test on stopa keeps that sum
// from being shown as if interest had been calculated.
QString RozliczenieKlienta::lbRazemOdsetki() const { return stopa ? TekstGroszy(odsetki) : QString(); }

namespace {
// The length of a stored value's text once the white space at its ends is cut as QString::trimmed cuts it,
// read off its bytes (each byte is one character of the text).
qsizetype DlugoscBezOdstepow(QByteArrayView v) {
    // Filled once, by decoding each of the 256 byte values and asking QChar, so that the table
    // agrees with QString::trimmed. Byte 0xA0, for example, becomes a no-break space and counts as
    // white space. The initialisation of a local static is guarded by the language, which matters
    // because the record test runs on several threads.
    static const std::array<bool, 256> odstep = [] {
        std::array<bool, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char znak = static_cast<char>(b);
            t[static_cast<std::size_t>(b)] = ZWindows1250(QByteArrayView(&znak, 1)).at(0).isSpace();
        }
        return t;
    }();
    // The cast to unsigned char is needed where char is signed: byte 0xA0 would otherwise become
    // index -96.
    const auto jest = [&](qsizetype i) { return odstep[static_cast<unsigned char>(v[i])]; };
    // The text kept is the half-open range od..dl. For " Ab " od stops at 1 and dl at 3, giving 2.
    // A value made only of blanks moves od up to dl, so the second loop does not run and the
    // result is 0.
    qsizetype od = 0, dl = v.size();
    while (od < dl && jest(od)) ++od;
    while (dl > od && jest(dl - 1)) --dl;
    return dl - od;
}

// A value that equals `wzor` (a trimmed text, not empty), blanks around and letter case aside: texts of
// other lengths are told apart on the bytes.
bool RownyBezWielkosci(QByteArrayView wartosc, const QString& wzor) {
    // The order of the tests matters. An empty pattern is refused first, or it would match every
    // blank value. The length is compared next because it needs no decoding: for "Nowak" the value
    // "Nowakowski" drops out at 10 against 5, while "NOWAK  " has length 5 and goes on to the text
    // comparison. Length can decide because the case-insensitive comparison folds character by
    // character.
    return !wzor.isEmpty() && DlugoscBezOdstepow(wartosc) == wzor.size() &&
           ZWindows1250(wartosc).trimmed().compare(wzor, Qt::CaseInsensitive) == 0;
}
}  // namespace

RozliczenieKlienta RozliczKlienta(AppState& stan, Dialogs& dialogs, const StopaOdsetek& stopa) {
    RozliczenieKlienta r;
    // Set before the early return, so that an empty result also tells whether the rate is known.
    r.stopa = stopa.stopa.has_value();
    const QString skrot = stan.klient.SkrotKlienta.trimmed(), nazwisko = stan.klient.NazwiskoKlienta.trimmed();
    // With neither name there is nothing to look for: the file is not read, and the counter and
    // key in AppState keep their earlier values.
    if (skrot.isEmpty() && nazwisko.isEmpty()) return r;
    std::optional<Dlug> ostatni;
    // (chosen on the threads that read the records: the test reads the two values' bytes alone)
    const ListaRejestruDlugow lista = ListujPlikDlugow(
        stan, dialogs, WidokDlugow::Dlugi, {2, 34},
        [&](const SumyDlugu&, const WidokPozycji* pola) {
            // The views come in the order of the item list {2, 34} given above: pola[0] is the
            // name, pola[1] the short name. This function runs on the reading threads, so it may
            // read the captured texts but must not change shared state.
            const QByteArrayView n = pola[0].wartoscBajty(), s = pola[1].wartoscBajty();
            // A record without a short name is tested by its name in the first comparison: skrot
            // "ABC" finds a record whose item 34 is empty and whose item 2 is "abc". Either match
            // is enough.
            return RownyBezWielkosci(s.isEmpty() ? n : s, skrot) || RownyBezWielkosci(n, nazwisko);
        },
        ostatni);
    // A read that broke off does not end the load: the rows that were listed are settled below,
    // and the record number is passed on with them.
    r.rekordPrzerwania = lista.rekordPrzerwania;
    // The key of the last record listed, as the grid's last row leaves it.
    if (ostatni) stan.klient.KluczKlienta = KluczKlienta(*ostatni);
    SumaKwot razem, przeterminowane, odsetki;
    // Counted afresh on each load; after the loop it equals the number of listed rows.
    stan.klient.LicznikRekordow = 0;
    for (const WierszRejestruDlugow& w : lista.wiersze) {
        const Dlug& d = w.dlug;
        // The same fallback as in the record test, applied here to the decoded fields.
        const QString skrotRekordu = d.Skrot.tekst().isEmpty() ? d.Nazwisko.tekst() : d.Skrot.tekst();
        ++stan.klient.LicznikRekordow;
        // Overwritten on each pass, so the last row's buyer remains. The values are matched to the
        // fields of NabywcaRozliczenia by position, and since they are all QString, a swapped pair
        // would compile without a word.
        r.nabywca = {d.Nazwisko.tekst(), d.Imie.tekst(), d.Nip.tekst(),  d.Miejscowosc.tekst(), d.Ulica.tekst(),
                     d.NrDomu.tekst(),   d.Lokal.tekst(), d.Telefon.tekst(), d.Kod.tekst(),     skrotRekordu};
        WierszRozliczenia wr;
        wr.dlug = w;
        // Takes in each listed row, overdue or not; the other two sums grow only in the branch
        // below.
        razem.dodajGrosze(w.saldo);
        // The span from sale date to due date is only a test and its result is not kept. The days
        // run from the due date to DataListy: a due date five days earlier gives 5, the due day
        // itself gives 0 and is not overdue. Length 10 is that of a full dd-mm-yyyy.
        if (d.DataZakupu.tekst().size() == 10 && d.TerminSplaty.tekst().size() == 10 &&
            DniOdDo(d.DataZakupu.tekst(), d.TerminSplaty.tekst()))
            wr.dni = DniOdDo(d.TerminSplaty.tekst(), stan.data.DataListy);
        // A true answer also guarantees that dni holds a value, which the dereference below relies
        // on.
        if (wr.przeterminowany()) {
            // An unknown rate makes the interest 0, but the debt still counts as overdue.
            wr.odsetki = stopa.stopa ? GroszeOdsetek(w.saldo, *wr.dni, *stopa.stopa) : 0;
            przeterminowane.dodajGrosze(w.saldo);
            odsetki.dodajGrosze(wr.odsetki);
            // Assigned inside the branch so that both totals stay without a value when no row is
            // overdue. With overdue balances of 10000 and 5000 grosze it holds 10000, then 15000.
            r.przeterminowane = przeterminowane.grosze();
            r.odsetki = odsetki.grosze();
        }
        // wr is moved from here, so anything that still needs it has to come before this line.
        r.wiersze.push_back(std::move(wr));
    }
    r.razem = razem.grosze();
    return r;
}

// These texts are separate from the ones DrukujPismoRozliczenia prints; a change of wording here
// does not reach the printed letter.
QString TekstPismaNaEkranie(const RozliczenieKlienta& r, const AppState& stan, PismoRozliczenia pismo) {
    const WlasnaFirma& f = stan.wlasna;
    const QString O = r.lbRazemOdsetki(), P = r.lbPrzeterminowane();
    QStringList l;
    switch (pismo) {
    case PismoRozliczenia::Brak: return {};
    case PismoRozliczenia::Powiadomienie:
        // Since + binds tighter than <<, each << adds one finished line to the list, however many
        // pieces it is built from.
        l << QStringLiteral(" Powiadamiamy iż w naszych rejestrach widnieją Wasze niezrealizowane płatności według wykazu i "
                            "prosimy o przesłanie kopii dowodów wpłaty lub niezwłoczne dokonanie wpłaty ")
          << QStringLiteral("    na rachunek naszej firmy tj. nr.") + f.KontoFirmy1 + QStringLiteral(" wraz z ustawowymi odsetkami. ")
          << QStringLiteral(" ")
          << QStringLiteral("  Podstawa prawna Ustawa z dnia 23 kwietnia 1964r. - Kodeks Cywilny (Dz. U. z 1964r., Nr 16, "
                            "poz.93, z późniejszymi zmianami)")
          << QStringLiteral(" ")
          << QStringLiteral("  W przypadku stwierdzenia rozbieżności z w/w rozliczeniem prosimy o kontakt na nr tel. ") +
                 f.TelefonFirmy + QStringLiteral(" lub email ") + f.EmailFirmy;
        break;
    case PismoRozliczenia::Nota:
        // The amount in words is made from the caption O itself, read back into grosze and
        // formatted again, so words and figures have one source. An empty O is read as 0.
        l << QStringLiteral(" Zgodnie z art.481 z dnia 23 kwietnia 1964 r Kodeks Cywilny (Dz. U. z 1964r., Nr 16, poz.93, z "
                            "późniejszymi zmianami")
          << QStringLiteral(" obciążamy Państwa ustawowymi odsetkami za nieterminową wpłatę w/w należności w kwocie ") + O +
                 QStringLiteral(" zł.")
          << QStringLiteral(" Słownie : ") + KwotaSlownie(Format13(GroszeNapisu(O)), u"PLN")
          << QStringLiteral(" Wymienioną wyżej kwotę odsetek prosimy przelać w ciągu 7 dni od daty otrzymania niniejszej noty "
                            "na rachunek naszej firmy tj. nr.") +
                 f.KontoFirmy1;
        break;
    case PismoRozliczenia::Wezwanie: {
        // Added in whole grosze and kept as one text for both the figure and the words: captions
        // worth 100.00 and 2.50 give 10000 + 250 = 10250, which is 102.50.
        const QString razem = Format13(GroszeNapisu(P) + GroszeNapisu(O));
        l << QStringLiteral(" Informujemy, iż do dnia dzisiejszego nie odnotowaliśmy na koncie płatności dotyczących "
                            "zaległego zadłużenia jak w zestawieniu.")
          << QStringLiteral(" W związku z tym wzywamy do niezwłocznego uregulowania zaległych należności w kwocie ") + P +
                 QStringLiteral(" zł ") + QStringLiteral("plus odsetki ") + O + QStringLiteral(" zł ")
          << QStringLiteral(" Razem zobowiązanie przeterminowane =") + razem + QStringLiteral("zł")
          << QStringLiteral(" Słownie do zapłaty:") + KwotaSlownie(razem, u"PLN")
          << QStringLiteral(" Wymienioną kwotę należy przekazać na rachunek bankowy nr:") + f.KontoFirmy1
          << QStringLiteral(" W przypadku braku płatności, na podstawie ustawy z dnia 9 kwietnia 2010 r. o udostępnianiu "
                            "informacji gospodarczych i wymianie danych gospodarczych ")
          << QStringLiteral(" (Dz.U. Nr 81, poz. 530 ze zm.), informacje dotyczące Państwa zaległego zadłużenia zostaną "
                            "przekazane do Rejestru Dłużników BIG prowadzonego przez: ")
          << QStringLiteral(" Biuro Informacji Gospodarczej , po upływie 7 dni od wysłania niniejszego wezwania. ")
          << QStringLiteral(" Tylko całkowita spłata zadłużenia wraz z odsetkami powoduje usunięcie informacji o zadłużeniu z "
                            "Rejestru Dłużników  ")
          << QStringLiteral(" Przekazanie informacji do Rejestru Dłużników może uniemożliwić lub utrudnić:")
          << QStringLiteral(" • uzyskanie kredytów i pożyczek bankowych oraz innych usług i produktów bankowych, takich jak "
                            "karty kredytowe czy limit debetowy na koncie osobistym/firmowym,")
          << QStringLiteral(" • uzyskanie pożyczek od SKOK-ów i firm pożyczkowych,")
          << QStringLiteral(" • dokonywanie zakupów na raty,")
          << QStringLiteral(" • zawieranie umów cywilnoprawnych takich jak umowy najmu,")
          << QStringLiteral(" • podpisanie lub przedłużenie umowy na telefon komórkowy, dostęp do Internetu, dostawy gazu, "
                            "prądu i wielu innych usług.");
        break;
    }
    }
    // CR LF stands between the lines only; the text does not end with one.
    return l.join(QStringLiteral("\r\n"));
}

bool DrukujPismoRozliczenia(const AppState& stan, const Uslugi& uslugi, const RozliczenieKlienta& r,
                            PismoRozliczenia pismo, const QString& dataWplaty) {
    // Both checks come before any printing, so a refused letter leaves no half-printed page; the
    // user gets a message and the caller gets false.
    if (pismo == PismoRozliczenia::Brak) {
        uslugi.dialogs.Komunikat(QStringLiteral("Błąd - nie wybrałeś dokumentu do drukowania"), Przyciski::OK,
                                 Ikona::Krytyczna, QStringLiteral("Wybierz opcje"));
        return false;
    }
    // An empty date is allowed and means no waiver. The parser checks the calendar as well as the
    // form, so 31 February is refused.
    if (!dataWplaty.isEmpty() && !QDate::fromString(dataWplaty, QStringLiteral("dd-MM-yyyy")).isValid()) {
        uslugi.dialogs.Komunikat(QStringLiteral("Data rezygnacji z odsetek \"%1\" nie jest datą dd-mm-rrrr !").arg(dataWplaty),
                                 Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Wpisz datę"));
        return false;
    }
    const WlasnaFirma& f = stan.wlasna;
    const QString& m = stan.druk.MarginesWydruku;
    const QString& data = stan.data.DataListy;
    const QString O = r.lbRazemOdsetki(), P = r.lbPrzeterminowane();
    // The letter number is the invoice number of the last listed row, then month and year cut from
    // DataListy by position: characters 3 and 4, and the last four. Invoice 125 in March gives
    // "125/03/" and the year. Without rows the caption of column 3 stands in for the invoice
    // number.
    const QString numer = (r.wiersze.empty() ? NaglowkiRozliczenia()[3] : r.wiersze.back().komorka(3).trimmed()) + u'/' +
                          data.mid(3, 2) + u'/' + data.right(4);
    const QString razem = Format13(GroszeNapisu(P) + GroszeNapisu(O));
    const NabywcaRozliczenia& n = r.nabywca;
    // The function below captures locals by reference, so it must be run before this call returns.
    // The result of DrukujNaDrukarce becomes the result of the whole function.
    return DrukujNaDrukarce(uslugi, [&](Printer& p) {
        CzcionkaWydruku c(p);
        // Adds the left margin to a line. Text that continues a line already begun with Tekst goes
        // straight to p.Linia, or the margin would appear in the middle of it.
        const auto linia = [&](const QString& t) { p.Linia(m + t); };
        p.Linia(QString());
        p.Linia(QString());
        // The indent goes out before bold and underline are switched on, so the blanks are not
        // underlined.
        p.Tekst(m + Blanki(14));
        c.gruba(true);
        c.rozmiar(14);
        c.podkreslenie(true);
        // Brak was refused above, so the last branch means Wezwanie. A new kind of letter would
        // get that title too unless it is added here.
        const QString tytul = pismo == PismoRozliczenia::Powiadomienie ? QStringLiteral(" PROŚBA - POWIADOMIENIE Nr ")
                              : pismo == PismoRozliczenia::Nota       ? QStringLiteral(" Nota odsetkowa Nr ")
                                                                      : QStringLiteral(" Wezwanie do zapłaty Nr ");
        p.Tekst(m + tytul + numer);
        c.rozmiar(12);
        c.podkreslenie(false);
        c.gruba(false);
        // Finishes the title's line in smaller plain type, hence no margin.
        p.Linia(QStringLiteral("   ") + f.MiejscowoscFirmy + u' ' + data + QStringLiteral(" r."));
        c.rozmiar(10);
        c.kursywa(true);
        linia(Blanki(67) + QStringLiteral("miejsce i data wystawienia"));
        linia(stan.druk.RodzajDrukarki == u"I" ? Blanki(67) + QStringLiteral("Oryginał/Kopia")
                                               : Blanki(68) + QStringLiteral("ORYGINAŁ"));
        c.twarz(QStringLiteral("Italic"));
        linia(QStringLiteral(" Sprzedawca:"));
        c.kursywa(false);
        c.twarz(QStringLiteral("Courier New"));
        c.rozmiar(12);
        c.gruba(true);
        linia(f.NazwaFirmy + u' ' + f.NazwiskoWlasciciela + u' ' + f.ImieWlasciciela);
        c.gruba(false);
        // No flat: a blank in its place.
        linia(AdresWlasnejFirmy(f) + (f.NumerLokaluFirmy.isEmpty() ? QStringLiteral(" ") : QString()));
        linia(QStringLiteral("NIP: ") + f.NipFirmy);
        c.rozmiar(10);
        linia(QStringLiteral(" Telefon: ") + f.TelefonFirmy + QStringLiteral(" e-mail : ") + f.EmailFirmy);
        c.rozmiar(12);
        c.gruba(true);
        linia(QStringLiteral("Konto PLN : ") + f.KontoFirmy1);
        p.Linia(QString());
        c.gruba(false);
        c.kursywa(false);
        c.twarz(QStringLiteral("Italic"));
        c.rozmiar(10);
        linia(QStringLiteral("  Nabywca:  "));
        c.twarz(QStringLiteral("Courier New"));
        c.rozmiar(12);
        c.gruba(true);
        linia(n.nazwisko + u' ' + n.imie);
        c.gruba(false);
        QString adresNabywcy = n.kod + QStringLiteral(", ") + n.miejscowosc + QStringLiteral(", ") + n.miejscowosc;
        if (!n.ulica.isEmpty()) {
            // Upper case serves only the test; the street prints as stored. "Długa" becomes ",
            // ul.Długa", while a name ending in "pl" or "os" in any letter case gets no "ul." in
            // front.
            const QString u = n.ulica.toUpper();
            adresNabywcy += (u.endsWith(u"PL") || u.endsWith(u"OS") ? QStringLiteral(", ") : QStringLiteral(", ul.")) + n.ulica;
        }
        // House number 12 and flat 5 give ", nr 12/5"; an empty part leaves out its own separator
        // as well.
        if (!n.nrDomu.isEmpty()) adresNabywcy += QStringLiteral(", nr ") + n.nrDomu;
        if (!n.lokal.isEmpty()) adresNabywcy += u'/' + n.lokal;
        linia(adresNabywcy);
        linia(QStringLiteral("NIP: ") + n.nip + QStringLiteral("     tel. ") + n.telefon);
        // The table is 116 characters wide: columns of 3, 22, 13, 8, 10, 9, 6, 9, 10, 5 and 9,
        // plus 12 bars. It needs the small size and the fixed-pitch Courier New set above. The
        // rules, the header and the widths given to Lewo and Prawo must change together.
        c.rozmiar(8);
        const QString kreska = QStringLiteral(
            "|---|----------------------|-------------|--------|----------|---------|------|---------|----------|-----|---------|");
        const QString ramka = QStringLiteral(
            "|===|======================|=============|========|==========|=========|======|=========|==========|=====|=========|");
        linia(kreska);
        linia(QStringLiteral(
            "|lp.| Nazwa(Nazwisko)      | Imie        |NrFaktur|DataZakupu|KwotaFakt|Spłata|DoSpłaty |TerminSpła|IlDni|Ust.Odset|"));
        linia(ramka);
        // These add up the printed rows alone, so they can be lower than the customer's whole
        // debt.
        std::int64_t kwoty = 0, splaty = 0, reszty = 0;
        int lp = 0;
        for (const WierszRozliczenia& w : r.wiersze) {
            // Only overdue rows are printed. The day count is read as if it were an amount, so 5
            // days become 500, but the comparison with zero comes out the same; an empty cell
            // reads as 0 and is skipped.
            if (GroszeNapisu(w.komorka(9)) <= 0) continue;
            // lp grows only here, after the skip, so the printed rows are numbered without gaps.
            linia(u'|' + Prawo(QString::number(++lp), 3) + u'|' + Lewo(w.komorka(1), 22) + u'|' + Lewo(w.komorka(2), 13) +
                  u'|' + Prawo(w.komorka(3), 8) + u'|' + Prawo(w.komorka(4), 10) + u'|' + Prawo(w.komorka(5), 9) + u'|' +
                  Prawo(w.komorka(6), 6) + u'|' + Prawo(w.komorka(7), 9) + u'|' + Prawo(w.komorka(8), 10) + u'|' +
                  Prawo(w.komorka(9), 5) + u'|' + Prawo(w.komorka(10), 9) + u'|');
            kwoty += GroszeNapisu(w.komorka(5));
            splaty += GroszeNapisu(w.komorka(6));
            reszty += GroszeNapisu(w.komorka(7));
        }
        linia(ramka);
        // The first part is 12 + 49 = 61 characters, which puts the next bar under the one before
        // KwotaFakt. Blanki(16) spans the due date and day columns with the bar between them: 10 +
        // 1 + 5. The interest is the caption O, not a sum taken in the loop.
        linia(QStringLiteral("| X |  Razem") + Blanki(49) + u'|' + Prawo(TekstGroszy(kwoty), 9) + u'|' +
              Prawo(TekstGroszy(splaty), 6) + u'|' + Prawo(TekstGroszy(reszty), 9) + u'|' + Blanki(16) + u'|' + Prawo(O, 9) +
              u'|');
        linia(kreska);
        // Long sentences are broken by hand into separate lines here; a longer wording has to be
        // split again to stay on the page.
        switch (pismo) {
        case PismoRozliczenia::Powiadomienie:
            linia(QStringLiteral(" Powiadamiamy iż w naszych rejestrach widnieją Wasze niezrealizowane płatności według wykazu "
                                 "i prosimy o przesłanie "));
            linia(QStringLiteral(" kopii dowodów wpłaty lub niezwłoczne dokonanie wpłaty na rachunek naszej firmy tj. nr.") +
                  f.KontoFirmy1);
            linia(QStringLiteral(" wraz z ustawowymi odsetkami."));
            linia(QStringLiteral(" Podstawa prawna: Kodeks Cywilny art. 481 oraz przepisy ustawy z 12 czerwca 2003 o "
                                 "terminach zapłaty i "));
            linia(QStringLiteral(" transakcjach handlowych, Dz.U.Nr 139 poz.1323)z późniejszymi zmianami)."));
            p.Linia(QString());
            linia(QStringLiteral(" W przypadku stwierdzenia rozbieżności z w/w rozliczeniem prosimy o kontakt na nr tel. ") +
                  f.TelefonFirmy);
            linia(QStringLiteral(" lub email ") + f.EmailFirmy);
            linia(QStringLiteral(" W przypadku gdy w/w płatności zostały przez Państwa dokonane, prosimy potraktować to "
                                 "powiadomienie jako "));
            linia(QStringLiteral(" bezprzedmiotowe, oraz zawiadomić nas o dacie wpłaty ."));
            break;
        case PismoRozliczenia::Nota:
            linia(QStringLiteral(" Podstawa prawna: Kodeks Cywilny art. 481 oraz przepisy ustawy z 12 czerwca 2003 o "
                                 "terminach zapłaty i "));
            linia(QStringLiteral(" transakcjach handlowych, Dz.U.Nr 139 poz.1323)z późniejszymi zmianami)obciążamy Państwa "
                                 "ustawowymi odsetkami "));
            linia(QStringLiteral(" za nieterminową wpłatę wymienionych wyżej należności w kwocie ") + O + QStringLiteral(" zł."));
            linia(QStringLiteral(" Słownie : ") + KwotaSlownie(Format13(GroszeNapisu(O)), u"PLN"));
            linia(QStringLiteral(" Wymienioną wyżej kwotę odsetek prosimy przelać w ciągi 7 dni od daty otrzymania "));
            linia(QStringLiteral(" niniejszej noty na rachunek naszej firmy tj. nr.") + f.KontoFirmy1);
            linia(QStringLiteral(" W przypadku gdy w/w płatności zostały przez Państwa dokonane, prosimy potraktować tą "
                                 "notę jako "));
            linia(QStringLiteral(" bezprzedmiotową, oraz zawiadomić nas o dacie wpłaty ."));
            break;
        case PismoRozliczenia::Wezwanie:
            linia(QStringLiteral(" Informujemy, iż do dnia dzisiejszego nie odnotowaliśmy na koncie płatności dotyczących "
                                 "zaległego zadłużenia"));
            linia(QStringLiteral(" jak w wymienionym wyzej zestawieniu. W związku z tym wzywamy do niezwłocznego "
                                 "uregulowania zaległych należności "));
            // Left open with Tekst so that the total can follow on the same line in bold.
            p.Tekst(m + QStringLiteral(" w kwocie ") + P + QStringLiteral(" zł ") + QStringLiteral("plus odsetki ") + O +
                    QStringLiteral(" zł. Razem zobowiązanie przeterminowane ="));
            c.gruba(true);
            p.Linia(razem + QStringLiteral("zł"));
            linia(QStringLiteral(" Słownie do zapłaty:") + KwotaSlownie(razem, u"PLN"));
            // Bold covers the total and its words only; it has to be off before the remaining
            // text, which sets no weight of its own.
            c.gruba(false);
            linia(QStringLiteral(" Wymienioną kwotę należy przekazać na rachunek bankowy nr:") + f.KontoFirmy1);
            linia(QStringLiteral(" W przypadku braku płatności, na podstawie ustawy z dnia 9 kwietnia 2010r. o udostępnianiu "
                                 "informacji gospodarczych "));
            linia(QStringLiteral(" (Dz.U. Nr 81, poz. 530 ze zm.), informacje dotyczące Państwa zaległego zadłużenia zostaną "
                                 "przekazane do Rejestru"));
            linia(QStringLiteral(" Dłużników i wymianie danych gospodarczych BIG prowadzonego przez: Biuro Informacji "
                                 "Gospodarczej,  "));
            linia(QStringLiteral(" po upływie miesiąca od wysłania niniejszego wezwania.  "));
            linia(QStringLiteral(" Tylko całkowita spłata zadłużenia wraz z odsetkami powoduje usunięcie informacji o "
                                 "zadłużeniu z Rejestru Dłużników ."));
            linia(QStringLiteral(" Przekazanie informacji do Rejestru Dłużników BIG InfoMonitor może uniemożliwić lub utrudnić:"));
            linia(QStringLiteral(" • uzyskanie kredytów i pożyczek bankowych oraz innych usług i produktów bankowych, takich "
                                 "jak karty kredytowe  "));
            linia(QStringLiteral("   czy limit debetowy na koncie osobistym/firmowym,"));
            linia(QStringLiteral(" • uzyskanie pożyczek od SKOK-ów i firm pożyczkowych,"));
            linia(QStringLiteral(" • dokonywanie zakupów na raty,"));
            linia(QStringLiteral(" • zawieranie umów cywilnoprawnych takich jak umowy najmu,"));
            linia(QStringLiteral(" • podpisanie lub przedłużenie umowy na telefon komórkowy,dostęp do Internetu,dostawy "
                                 "gazu,prądu i wielu innych usług."));
            linia(QStringLiteral(" W przypadku gdy w/w płatności zostały przez Państwa dokonane, prosimy potraktować to "
                                 "Wezwanie jako "));
            linia(QStringLiteral(" bezprzedmiotowe, oraz zawiadomić nas o dacie wpłaty ."));
            break;
        // Cannot be reached, as Brak returned before printing began; it is listed so that the
        // switch covers the whole enum.
        case PismoRozliczenia::Brak: break;
        }
        p.Linia(QString());
        p.Linia(QString());
        // The date was checked at the top of the function, so it can be printed as typed.
        if (!dataWplaty.isEmpty())
            linia(QStringLiteral(" W przypadku spłaty zadłużenia do dnia ") + dataWplaty +
                  QStringLiteral(" zrezygnujemy z naliczania i egzekwowania odsetek."));
        for (int i = 0; i < 3; ++i) p.Linia(QString());
        linia(Blanki(54) + stan.parametry.WystawiajacyNazwisko + u' ' + stan.parametry.WystawiajacyImie);
        p.Linia(QString());
        // The dots fill positions 52 to 87 after the margin; the name above starts at 54 and the
        // caption below at 62, so both fall within the dotted line.
        linia(Blanki(52) + QString(36, u'.'));
        linia(Blanki(62) + QStringLiteral("pieczeć i podpis "));
        p.Linia(QString());
        // Closes the printout, so any further text belongs above it.
        p.Koniec();
    });
}
