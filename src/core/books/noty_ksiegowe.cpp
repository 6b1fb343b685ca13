// Accounting notes: opening, save, register and its printout (noty_ksiegowe.h).
#include "core/books/noty_ksiegowe.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/nota_ksiegowa.h"
#include "core/firm/logo_firmy.h"
#include "core/firm/numeracja.h"
#include "core/formats/plik_w_folderze.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/purchases/nota_korygujaca.h"
#include "core/records/linia_przelewu.h"

#include <QDate>
#include <QRegularExpression>

namespace {

const QString kTytulNoty = QStringLiteral("Nota księgowa");
const QString kBrakNoty = QStringLiteral("Brak noty o tym numerze");

void Komunikat(Dialogs& d, const QString& tekst, Ikona ikona = Ikona::Krytyczna, const QString& tytul = kTytulNoty) {
    d.Komunikat(tekst, Przyciski::OK, ikona, tytul);
}

// An amount as its box shows it: the plain number with a decimal comma; nothing for 0 or less.
QString TekstKwotyNoty(std::int64_t grosze) { return TekstLiczby(static_cast<double>(grosze) / 100.0); }
// A box left empty for 0 reads back as 0 through GroszePola, so showing a note and saving it
// unchanged keeps its unused lines at zero.
QString PoleKwotyNoty(std::int64_t grosze) { return grosze > 0 ? TekstKwotyNoty(grosze) : QString(); }

// A box's amount in grosze: empty 0, a decimal comma or point; nothing for a text that is no amount.
std::optional<std::int64_t> GroszePola(const QString& tekst) {
    // A blank box is a valid 0, since a note seldom fills all five lines; the empty optional is
    // kept for text that cannot be read as an amount.
    if (tekst.trimmed().isEmpty()) return 0;
    try {
        return GroszeZTekstu(tekst);
    } catch (const Blad&) {
        // The error becomes an empty result so that each caller decides: the column sum counts it
        // as 0, the save refuses the note and names the box.
        return std::nullopt;
    }
}

// The three numbers that identify a note. Its file name is built from them and they are read back
// from that name, so together they fix which file a note belongs to.
struct NazwaNoty {
    int miesiac = 0, rok = 0, numer = 0;
};
// The month, year and number a note file's name carries: "Nota03-202400012.dat".
std::optional<NazwaNoty> NazwaZPliku(const QString& plik) {
    // The widths are fixed and the pattern is anchored at both ends, so the digits split in one
    // way only: "Nota03-202400012.dat" gives month 3, year 2024 and number 12. Letter case does
    // not matter.
    static const QRegularExpression wzor(QStringLiteral("^nota([0-9]{2})-([0-9]{4})([0-9]{5})\\.dat$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = wzor.match(Sciezka(plik).nazwa());
    if (!m.hasMatch()) return std::nullopt;
    NazwaNoty n{LiczbaCalkowita(m.captured(1)).value_or(0), LiczbaCalkowita(m.captured(2)).value_or(0), LiczbaCalkowita(m.captured(3)).value_or(0)};
    // The pattern alone lets through a month such as 00 or 99, so the numbers must also be
    // accepted by the function that builds note names. A name returned from here can therefore be
    // turned back into a path without another test.
    if (!SciezkaNotyKsiegowej(n.miesiac, n.rok, n.numer)) return std::nullopt;
    return n;
}

// The note file of a name under the firm's folder, that folder made when `tworzac`.
Sciezka PlikNoty(const AppState& stan, const NazwaNoty& n, bool tworzac = false) {
    // The optional is dereferenced unchecked: the caller must pass a name that
    // SciezkaNotyKsiegowej accepts. NazwaZPliku guarantees it for held notes, and the save tests
    // it itself for a new number.
    const QString nazwa = *SciezkaNotyKsiegowej(n.miesiac, n.rok, n.numer);
    return tworzac ? ZnajdzSciezkeTworzac(KatalogFirmy(stan), nazwa) : ZnajdzSciezke(KatalogFirmy(stan), nazwa);
}

// The five lines of a note as a table of pointers to its fields: column 0 the text, 1 the debit, 2
// the credit. As a template it gives read-only pointers for a const note and writable ones
// otherwise. The pointers lead into `n`, so they must not be used after the note is gone.
template <class Nota>
auto Wiersze(Nota& n) {
    return std::array<std::array<decltype(&n.Tresc1), 3>, 5>{{{&n.Tresc1, &n.Obciazenie1, &n.Uznanie1},
                                                             {&n.Tresc2, &n.Obciazenie2, &n.Uznanie2},
                                                             {&n.Tresc3, &n.Obciazenie3, &n.Uznanie3},
                                                             {&n.Tresc4, &n.Obciazenie4, &n.Uznanie4},
                                                             {&n.Tresc5, &n.Obciazenie5, &n.Uznanie5}}};
}

// Fills the issuer's boxes from the firm's current data, for new and held notes alike.
// PokazWybrana does not touch them afterwards, so a held note shows the issuer as it is now, not
// as stored in its file.
void Wystawca(NotaKsiegowaNaEkranie& e, const AppState& stan) {
    const WlasnaFirma& w = stan.wlasna;
    e.txtMiejscowosc = w.MiejscowoscFirmy;
    e.txtTelefonM = w.TelefonFirmy;
    e.txtNazwaM = w.NazwaFirmy;
    e.txtNazwiskoM = w.NazwiskoWlasciciela;
    e.txtKODM = w.KodPocztowyFirmy;
    e.txtPocztaM = w.PocztaFirmy;
    e.txtADRESM = w.UlicaFirmy + u' ' + w.NumerDomuFirmy;
    e.txtNIPM = w.NipFirmy;
    e.txtKonto = w.KontoFirmy1;
}

// A chosen note into the boxes, as far as its file reads.
void PokazWybrana(NotaKsiegowaNaEkranie& e, const AppState& stan, Dialogs& d) {
    const QString plik = stan.dokument.NumerWybranegoDokumentu;
    // The path is kept even when the file turns out unreadable. A filled `plik` is what marks the
    // note as held and sends a save to the branch that rewrites it instead of drawing a new
    // number.
    e.plik = plik;
    const std::optional<NazwaNoty> nazwa = NazwaZPliku(plik);
    // Ends the display with a message and bars saving. Boxes filled before the call keep their
    // contents, so the user still sees what could be read.
    const auto nieDoZapisu = [&](const QString& powod) {
        e.doZapisu = false;
        Komunikat(d, QStringLiteral(" Nota ") + plik + powod + QStringLiteral(" - tej noty nie można zapisać ! "));
    };
    if (!nazwa) return nieDoZapisu(QStringLiteral(" nie jest plikiem noty księgowej"));
    e.numer = nazwa->numer;
    OdczytNotyKsiegowej o;
    try {
        o = CzytajNoteKsiegowaZBajtow(CzytajPlik(Sciezka(plik)));
    } catch (const Blad& b) {
        return nieDoZapisu(QStringLiteral(" nie daje się odczytać (") + OpisBledu(b.numer()) + u')');
    }
    const NotaKsiegowa& n = o.nota;
    // The last seven characters of a dd-mm-yyyy date are its month and year: a note dated
    // 15-03-2024 shows its number followed by "/03-2024".
    e.txtNrNOTY = n.NumerNoty.tekst() + u'/' + n.DataWystawienia.tekst().right(7);
    e.txtDataFaktury = n.DataFaktury;
    e.txtDataWystawienia = n.DataWystawienia;
    e.txtNrFaktury = n.NrFaktury;
    // Remembers whether all ten amounts could be read. The verdict waits until the remaining boxes
    // are filled, so one bad amount does not hide the rest of the note.
    bool kwotyCale = true;
    const auto wiersze = Wiersze(n);
    for (std::size_t w = 0; w < 5; ++w) {
        e.tresc[w] = *wiersze[w][0];
        const std::optional<std::int64_t> obc = GroszeNoty(*wiersze[w][1]), uzn = GroszeNoty(*wiersze[w][2]);
        kwotyCale = kwotyCale && obc && uzn;
        // An unreadable amount appears as an empty box, which a save would take for 0. That is why
        // such a note is barred from saving below.
        e.obciazenie[w] = PoleKwotyNoty(obc.value_or(0));
        e.uznanie[w] = PoleKwotyNoty(uzn.value_or(0));
    }
    e.txtNazwa1 = n.NazwaOdbiorcy;
    e.txtImie = n.ImieOdbiorcy;
    e.txtNIP = n.NipOdbiorcy;
    e.txtKOd = n.KodOdbiorcy;
    e.txtPoczta = n.PocztaOdbiorcy;
    e.txtAdres = n.AdresOdbiorcy;
    // Tested only after the boxes are filled, so a cut file is still shown as far as it goes.
    // Saving it would write a full record, with empty boxes in place of the items that were not
    // read.
    if (!o.cala())
        return nieDoZapisu(QStringLiteral(" ma tylko %1 z 45 pozycji").arg(o.pozycji));
    if (!kwotyCale) return nieDoZapisu(QStringLiteral(" ma kwotę, która nie jest liczbą"));
}

// Prepares an unsaved note: a proposed number, the recipient handed over by another window and the
// working date. When no number can be proposed the boxes are filled all the same, but the note
// cannot be saved.
void PokazNowa(NotaKsiegowaNaEkranie& e, const AppState& stan, Dialogs& d) {
    const QString data = stan.data.DataListy;
    try {
        // Only a proposal for display. The save draws the number again, so the note may end up
        // with a different one if another note was saved in the meantime.
        e.numer = PobierzNastepnyNumer(stan, RodzajNumeru::NotaKsiegowa, FormaNumeru::Propozycja);
    } catch (const Blad& b) {
        e.doZapisu = false;
        PokazBlad(d, b, 1, {.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna, .tytul = kTytulNoty});
    }
    if (!stan.kontrahent.NazwaKontrahenta.isEmpty()) {
        const PrzekazanieKontrahenta& k = stan.kontrahent;
        e.txtNazwa1 = k.NazwaKontrahenta;
        e.txtNazwisko.clear();
        e.txtImie = k.NazwaKontrahentaCd;
        e.txtNIP = k.NipKontrahenta;
        e.txtKOd = k.KodPocztaKontrahenta;
        e.txtPoczta = k.MiejscowoscKontrahenta;
        e.txtAdres = k.UlicaKontrahenta + k.NumerDomuKontrahenta + u' ' + k.NumerLokaluKontrahenta;
    }
    // Runs after the contractor's block and writes the same boxes, so when both a contractor and a
    // client are set, the client wins.
    if (!stan.klient.NazwiskoKlienta.isEmpty()) {
        e.txtNazwa1 = stan.klient.NazwiskoKlienta;
        e.txtNazwisko.clear();
        e.txtImie = stan.klient.ImieKlienta;
        e.txtNIP = stan.klient.NipKlienta;
        e.txtKOd = stan.adres.AdresKodPocztowy;
        e.txtPoczta = stan.adres.AdresPoczta;
        e.txtAdres = stan.adres.AdresMiejscowosc + QStringLiteral(" ul.") + stan.klient.AdresKlienta;
    }
    e.txtDataFaktury = e.txtDataWystawienia = data;
    e.txtNrNOTY = QString::number(e.numer) + u'/' + data.right(7);
}

// The boxes as the note record; the amounts already read.
NotaKsiegowa NotaZOkna(const NotaKsiegowaNaEkranie& e, const QString& numer, const QString& data,
                       const std::array<std::array<std::int64_t, 2>, 5>& kwoty) {
    NotaKsiegowa n;
    n.NumerNoty = Item::Tekst(numer);
    n.RodzajNoty = Item::Tekst(QStringLiteral("Nota księgowa"));
    n.DataFaktury = Item::Tekst(e.txtDataFaktury);
    n.DataWystawienia = Item::Tekst(data);
    // The record holds the invoice number in two fields, and both must be written from the one box
    // to stay equal.
    n.NrFakturyPowtorzony = n.NrFaktury = Item::Tekst(e.txtNrFaktury);
    // `n` is not const here, so the table holds writable pointers and the assignments in the loop
    // go straight into the record.
    const auto wiersze = Wiersze(n);
    for (std::size_t w = 0; w < 5; ++w) {
        *wiersze[w][0] = Item::Tekst(e.tresc[w]);
        *wiersze[w][1] = KwotaNoty(kwoty[w][0]);
        *wiersze[w][2] = KwotaNoty(kwoty[w][1]);
    }
    n.NazwaOdbiorcy = Item::Tekst(e.txtNazwa1);
    n.ImieOdbiorcy = Item::Tekst(e.txtImie);
    n.NipOdbiorcy = Item::Tekst(e.txtNIP);
    n.KodOdbiorcy = Item::Tekst(e.txtKOd);
    n.PocztaOdbiorcy = Item::Tekst(e.txtPoczta);
    n.AdresOdbiorcy = Item::Tekst(e.txtAdres);
    n.TelefonWystawcy = Item::Tekst(e.txtTelefonM);
    // The fields without a source in the window are set to empty texts explicitly, so that they
    // are stored as text items and not in whatever state a new Item has.
    const QString pusty;
    for (Item* p : {&n.NazwiskoOdbiorcy, &n.Zapas30, &n.Zapas31, &n.Zapas32, &n.Zapas33, &n.Zapas34, &n.Zapas35,
                    &n.Zapas36, &n.Zapas37, &n.Zapas38, &n.Zapas39, &n.Zapas40, &n.Zapas41, &n.Zapas42, &n.Zapas43,
                    &n.Zapas44, &n.Zapas45})
        *p = Item::Tekst(pusty);
    return n;
}

}  // namespace

// Opens the window's note. The chosen document in the shared state decides between a held note and
// a new one; a successful save puts its file there, so opening the window again after saving shows
// that same note.
NotaKsiegowaNaEkranie OtworzNoteKsiegowa(const AppState& stan, Dialogs& dialogs) {
    NotaKsiegowaNaEkranie e;
    e.logo = LogoFirmy(stan, dialogs);
    Wystawca(e, stan);
    if (!stan.dokument.NumerWybranegoDokumentu.isEmpty()) PokazWybrana(e, stan, dialogs);
    else PokazNowa(e, stan, dialogs);
    return e;
}

// Adds up one column in whole grosze, which avoids fractions of a binary number. A box that is no
// amount counts as 0, so the sum can be shown while the boxes are still being filled; it is the
// save that rejects such a box.
SumaKolumnyNoty SumujKolumneNoty(const std::array<QString, 5>& kwoty) {
    SumaKolumnyNoty s;
    for (const QString& k : kwoty) s.grosze += GroszePola(k).value_or(0);
    s.tekst = TekstKwotyNoty(s.grosze);
    return s;
}

// Saves the boxes either back into the held note's file or as a new note with a freshly drawn
// number, depending on whether `e.plik` is filled. Amounts are checked before any file is touched.
// The window's number, date and path change only after the write has succeeded, so a failed save
// can be repeated. Each failure is reported here and gives false.
bool ZapiszNoteKsiegowaZOkna(AppState& stan, NotaKsiegowaNaEkranie& e, Dialogs& dialogs,
                             const PunktPrzepisania& przedZamiana) {
    if (!e.doZapisu) {
        Komunikat(dialogs, QStringLiteral(" Tej noty nie można zapisać - nie została odczytana w całości ! "));
        return false;
    }
    std::array<std::array<std::int64_t, 2>, 5> kwoty{};
    for (std::size_t w = 0; w < 5; ++w) {
        for (int k = 0; k < 2; ++k) {
            const QString& pole = k == 0 ? e.obciazenie[w] : e.uznanie[w];
            const std::optional<std::int64_t> g = GroszePola(pole);
            // An amount beyond the limit in either direction is refused with the same message as
            // text that is no number. A negative amount within the limit passes.
            if (!g || std::abs(*g) > NajwiecejGroszy) {
                Komunikat(dialogs, QStringLiteral(" Kwota \"%1\" w pozycji %2 (%3) nie jest liczbą - nota nie została "
                                                  "zapisana ! ")
                                       .arg(pole)
                                       .arg(w + 1)
                                       .arg(k == 0 ? QStringLiteral("Obciążyliśmy") : QStringLiteral("Uznaliśmy")));
                return false;
            }
            kwoty[w][static_cast<std::size_t>(k)] = *g;
        }
    }
    QString numer;
    // The step handed to the error message: 1 while the name or number is being settled, 2 once
    // the work has reached the note's own file.
    int krok = 1;
    try {
        if (!e.plik.isEmpty()) {
            // A held note goes back to its own file, under its own number; its date stays in its month.
            const std::optional<NazwaNoty> nazwa = NazwaZPliku(e.plik);
            const QDate data = QDate::fromString(e.txtDataWystawienia.trimmed(), QStringLiteral("dd-MM-yyyy"));
            if (!nazwa) throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), e.plik);
            // The month and year are part of the file name, so a date outside them would
            // contradict it. For "Nota03-202400012.dat" the date 15-03-2024 is accepted and
            // 01-04-2024 is refused.
            if (!data.isValid() || data.month() != nazwa->miesiac || data.year() != nazwa->rok) {
                Komunikat(dialogs, QStringLiteral(" Data wystawienia \"%1\" musi być datą dd-mm-rrrr z miesiąca %2-%3 "
                                                  "tej noty - nota nie została zapisana ! ")
                                       .arg(e.txtDataWystawienia)
                                       .arg(nazwa->miesiac, 2, 10, QChar(u'0'))
                                       .arg(nazwa->rok));
                return false;
            }
            // The number comes from the file name, not from the number box, so editing that box
            // cannot renumber a note.
            numer = NumerDokumentuTekst(nazwa->numer);
            krok = 2;
            const Sciezka plik = PlikNoty(stan, *nazwa, true);
            ZapisPrzezPlikTymczasowy(plik, NazwaTymczasowaDla(plik),
                                      ZapiszNoteKsiegowa(NotaZOkna(e, numer, data.toString(QStringLiteral("dd-MM-yyyy")), kwoty)),
                                      przedZamiana);
            // Puts the date back without any surrounding spaces, the same text that went into the
            // file.
            e.txtDataWystawienia = data.toString(QStringLiteral("dd-MM-yyyy"));
        } else {
            // A new note: the table and the note in one save, the note's date the working date.
            const QString data = stan.data.DataListy;
            const QDate dzien = QDate::fromString(data, QStringLiteral("dd-MM-yyyy"));
            // Collects the numbering table and the note so that they are committed together. Any
            // return or error before `zatwierdz` leaves both unsaved, and the drawn number is not
            // used up.
            ZapisWieluPlikow zapis;
            // The number is drawn afresh as part of this save; the one proposed at opening in
            // `e.numer` is not relied upon.
            const PobranyNumer n = PobierzNastepnyNumer(zapis, stan, RodzajNumeru::NotaKsiegowa, data, 1);
            krok = 2;
            const NazwaNoty nazwa{dzien.month(), dzien.year(), n.numer};
            // A number can come out of the table that no note name can carry. It is stopped here,
            // before PlikNoty dereferences the name, and the message points to the place in the
            // table.
            if (!SciezkaNotyKsiegowej(nazwa.miesiac, nazwa.rok, nazwa.numer))
                throw Blad(NumerBledu::NiezgodnoscTypu, KomunikatNajwyzszegoNumeru(n.miejsce, n.numer));
            const Sciezka plik = PlikNoty(stan, nazwa, true);
            BlokadaZapisu& b = zapis.wez(plik, 2);
            // A file already standing under the drawn number means the table lags behind the
            // notes. Going on would overwrite an existing note, so the save stops and asks for the
            // numbering to be corrected.
            if (b.istnieje()) {
                Komunikat(dialogs, QStringLiteral(" Nota nr %1 już istnieje (%2) - zbiór numeracji Not wskazuje numer "
                                                  "zajęty. Popraw numerację Not - nic nie zapisano ! ")
                                       .arg(NumerDokumentuTekst(n.numer), plik.pelna()));
                return false;
            }
            numer = NumerDokumentuTekst(n.numer);
            ZapiszTabele(zapis, n, przedZamiana);
            zapis.zapisz(plik, NazwaTymczasowaDla(plik), ZapiszNoteKsiegowa(NotaZOkna(e, numer, data, kwoty)),
                         przedZamiana);
            // Both files are prepared by now and this commits them. The window is updated only
            // below this line; with `e.plik` filled, the next save rewrites this note instead of
            // creating a second one.
            zapis.zatwierdz();
            e.plik = plik.pelna();
            e.numer = n.numer;
            e.txtDataWystawienia = data;
            e.txtNrNOTY = numer + u'/' + data.right(7);
        }
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok,
                  {.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna,
                   .tytul = QStringLiteral("Nota nie została zapisana")});
        return false;
    }
    // Makes the saved note the chosen document, which for a new note is the first time the shared
    // state learns its path.
    stan.dokument.NumerWybranegoDokumentu = e.plik;
    dialogs.Komunikat(QStringLiteral(" Zapisana nota nr ") + numer, Przyciski::OK, Ikona::Wykrzyknik,
                      QStringLiteral(" Zapisana "));
    return true;
}

// ---- the register

std::optional<ZestawienieNot> ListujNoty(const AppState& stan, const QString& txtMM, const QString& txtRok,
                                         Dialogs& dialogs) {
    const std::optional<int> mm = LiczbaZCyfr(txtMM.trimmed(), 1, 2);
    const std::optional<int> rrrr = LiczbaZCyfr(txtRok.trimmed(), 4, 4);
    // The month may have one or two digits, the year exactly four. The lower limit of 1000 turns
    // away a year written with leading zeros, such as 0024.
    if (!mm || *mm < 1 || *mm > 12 || !rrrr || *rrrr < 1000) {
        Komunikat(dialogs, QStringLiteral(" Podaj miesiąc 1 do 12 i rok czterema cyframi (RRRR) ! "), Ikona::Wykrzyknik,
                  QStringLiteral("Zestawienie Not"));
        return std::nullopt;
    }
    ZestawienieNot z;
    z.miesiac = *mm;
    z.rok = *rrrr;
    int pierwszy = 0, ostatni = 0;
    try {
        // The numbering table is looked up by the last two digits of the year: 2024 gives "24".
        const MiejsceNumeru miejsce =
            MiejsceNumeruMiesiaca(stan, RodzajNumeru::NotaKsiegowa, QString::number(z.rok).right(2), z.miesiac);
        const TabelaNumeracji t = CzytajTabeleNumeracji(CzytajPlik(miejsce.tabela), true, miejsce.tabela);
        const MiesiacNumeracji& m = t.miesiac(z.miesiac);
        // The month's first and last number in the table set the range of the register. The folder
        // is not searched, so a note file numbered outside this range does not appear.
        pierwszy = Calkowita(m.NumerPoczatkowy.tekst(), Zaokraglenie::OdZera);
        // The cap keeps a damaged table from stretching the loop over numbers that no note can
        // have.
        ostatni = std::min(Calkowita(m.NumerKoncowy.tekst(), Zaokraglenie::OdZera), NajwyzszyNumerNoty);
    } catch (const Blad& b) {
        // A year without its table has no notes yet: an empty register.
        if (b.numer() == NumerBledu::BrakPliku || b.numer() == NumerBledu::BrakSciezki) return z;
        PokazBlad(dialogs, b, 1, {.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna,
                                  .tytul = QStringLiteral("Zestawienie Not")});
        return std::nullopt;
    }
    const QString katalog = KatalogFirmy(stan);
    const QString mies = QStringLiteral("%1").arg(z.miesiac, 2, 10, QChar(u'0'));
    std::int64_t obc = 0, uzn = 0, roznica = 0;
    // The notes' folder looked up once for every file of the register.
    const std::optional<QString> pierwsza = SciezkaNotyKsiegowej(z.miesiac, z.rok, 1);
    const std::optional<PlikiPodFolderem> pliki =
        pierwsza ? std::optional<PlikiPodFolderem>(std::in_place, katalog, *pierwsza) : std::nullopt;
    // Every number of the range gets a row, whether or not its file exists, so gaps in the
    // numbering stay visible.
    for (int n = std::max(pierwszy, 0); n <= ostatni; ++n) {
        namespace K = KolumnaNot;
        WierszZestawieniaNot w;
        // The row starts out as that of a missing note and is overwritten only when a file is
        // found. The date column stays empty for missing and damaged notes, and the printout
        // relies on that.
        w.kolumny[K::NrKol] = QString::number(n);
        w.kolumny[K::NrNoty] = mies + NumerDokumentuTekst(n) + QStringLiteral(".dat");
        w.kolumny[K::Nazwa] = kBrakNoty;
        w.kolumny[K::KwotaObc] = w.kolumny[K::KwotaUzn] = QStringLiteral("0");
        const std::optional<QString> nazwa = SciezkaNotyKsiegowej(z.miesiac, z.rok, n);
        OdczytPlikuWFolderze odczyt = nazwa && pliki ? pliki->czytaj(*nazwa) : OdczytPlikuWFolderze{};
        const Sciezka& plik = odczyt.plik.sciezka;
        if (odczyt.plik.jestPlikiem) {
            // Set as soon as the file exists, before it is known to be readable, so a damaged note
            // can still be opened or deleted from its row.
            w.plik = plik.pelna();
            OdczytNotyKsiegowej o;
            bool czytelna = false;
            // A failed read is not reported by a message, which could otherwise appear once per
            // file. `czytelna` simply stays false and the row says that the note is damaged.
            try {
                o = CzytajNoteKsiegowaZBajtow(std::move(odczyt.bajtyPliku()));
                czytelna = o.cala();
            } catch (const Blad&) {
            }
            // The note's own sums, kept apart from the register's totals until all its amounts are
            // known to be readable. A damaged note thus adds nothing, not even the part that could
            // be read.
            std::int64_t a = 0, b = 0;
            for (const auto& r : Wiersze(o.nota)) {
                const std::optional<std::int64_t> x = GroszeNoty(*r[1]), y = GroszeNoty(*r[2]);
                czytelna = czytelna && x && y;
                a += x.value_or(0);
                b += y.value_or(0);
            }
            if (!czytelna) {
                w.kolumny[K::Nazwa] = QStringLiteral("Nota ") + plik.nazwa() + QStringLiteral(" uszkodzona - nie daje się odczytać");
            } else {
                const NotaKsiegowa& nota = o.nota;
                const QString data = nota.DataWystawienia;
                // Characters 4 and 5 of the date are the month: "15-03-2024" gives "03", followed
                // by the number.
                w.kolumny[K::NrNoty] = data.mid(3, 2) + NumerDokumentuTekst(n) + QStringLiteral(".dat");
                w.kolumny[K::DataNoty] = data;
                w.kolumny[K::Nazwa] = nota.NazwaOdbiorcy;
                w.kolumny[K::Adres] = nota.KodOdbiorcy.tekst() + u' ' + nota.PocztaOdbiorcy.tekst() + u' ' +
                                      nota.AdresOdbiorcy.tekst();
                w.kolumny[K::Dotyczy] = nota.NrFaktury;
                w.kolumny[K::KwotaObc] = TekstKwotyNoty(a);
                w.kolumny[K::KwotaUzn] = TekstKwotyNoty(b);
                obc += a;
                uzn += b;
                // Stays equal to debits less credits. A note debiting 100,00 and another crediting
                // 30,00 give `obc` 10000, `uzn` 3000 and `roznica` 7000 grosze.
                roznica += a - b;
            }
        }
        z.wiersze.push_back(std::move(w));
    }
    z.lbKwotaObciazenia = TekstKwotyNoty(obc);
    z.lbKwotaUznania = TekstKwotyNoty(uzn);
    z.LbRazemBrutto = TekstKwotyNoty(roznica);
    return z;
}

// Gives nothing for a row outside the register and for a row whose note has no file, so the caller
// never receives an empty path to open.
std::optional<QString> PlikWierszaNot(const ZestawienieNot& z, int wiersz) {
    if (wiersz < 0 || wiersz >= static_cast<int>(z.wiersze.size())) return std::nullopt;
    const QString& plik = z.wiersze[static_cast<std::size_t>(wiersz)].plik;
    if (plik.isEmpty()) return std::nullopt;
    return plik;
}

// Deletes the note of a row once the user agrees. False means a row out of range or a refusal;
// true means only that the user agreed, also when the file was already gone or could not be
// deleted. The register passed in is not changed, and neither is the numbering table, so the
// number stays in the month's range and is listed as missing next time.
bool UsunNoteZZestawienia(const ZestawienieNot& z, int wiersz, Dialogs& dialogs) {
    if (wiersz < 0 || wiersz >= static_cast<int>(z.wiersze.size())) return false;
    const WierszZestawieniaNot& w = z.wiersze[static_cast<std::size_t>(wiersz)];
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz usunąć dokument Noty nr kol ") + w.kolumny[KolumnaNot::NrNoty],
                          Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Usuwanie Noty !")) != Odpowiedz::OK)
        return false;
    const Sciezka plik(w.plik);
    if (w.plik.isEmpty() || !plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral(" Nie znaleziono już tego dokumentu Noty !"));
        return true;
    }
    try {
        // The file is deleted through its write lock, so a lock that cannot be taken ends in the
        // message below and not in a deletion.
        BlokadaZapisu blokada(plik);
        blokada.usun();
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, {.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
        return true;
    }
    dialogs.Komunikat(QStringLiteral(" Usunięto !! note ") + plik.pelna());
    return true;
}

namespace {

// The rules and the heading share one set of column widths: 4, 7, 9, 34, 27, 27, 8 and 8
// characters between the bars. A change of width has to be made in all three texts, in the row
// built by DrukujNoty and in its total line.
const QString kRownosci = QStringLiteral(
    "|====|=======|=========|==================================|===========================|===========================|"
    "========|========|");
const QString kNaglowekNot = QStringLiteral(
    "|L.P.|NR Noty |DataNoty|Nazwa firmy                       |Adres                      |Dotyczy                    |"
    "KwotaObc|KwotaUzn|");
const QString kKreski = QStringLiteral(
    "|----|-------|---------|----------------------------------|---------------------------|---------------------------|"
    "--------|--------|");

void DrukujNoty(const ZestawienieNot& z, const AppState& stan, Printer& d) {
    namespace K = KolumnaNot;
    const QString m = stan.druk.MarginesWydruku;
    // The table is aligned by counting characters, so it needs a font in which all of them are
    // equally wide.
    d.Czcionka(QStringLiteral("Courier New"), 10, false, false);
    d.Poziomo(true);
    d.Linia(QString());
    d.Linia(m + QStringLiteral("    Zestawienie Not za miesiąc %1-%2     ").arg(z.miesiac, 2, 10, QChar(u'0')).arg(z.rok) +
            stan.firma.SkrotFirmy);
    d.Linia(m + QStringLiteral("    -----------------------------------------------   "));
    d.Linia(QString());
    d.Linia(m + kRownosci);
    d.Linia(m + kNaglowekNot);
    d.Linia(m + kRownosci);
    int k = 0;
    for (const WierszZestawieniaNot& w : z.wiersze) {
        const auto& c = w.kolumny;
        // Rows of missing and damaged notes have no date and are left out. The counter grows only
        // for printed rows, so the ordinal column runs without gaps even where the note numbers do
        // not.
        if (c[K::DataNoty].isEmpty()) continue;
        // The date takes 10 characters and the name 33, against 9 and 34 in the heading. The sum
        // is 43 in both, so the columns after the name line up again.
        d.Linia(m + QStringLiteral("| ") + FormatLiczby3(++k) + u'|' + DoLewej(c[K::NrNoty], 7) + u'|' +
                DoLewej(c[K::DataNoty], 10) + u'|' + DoLewej(c[K::Nazwa], 33) + u'|' + DoLewej(c[K::Adres], 27) + u'|' +
                DoLewej(c[K::Dotyczy], 27) + u'|' + DoPrawej(c[K::KwotaObc], 8) + u'|' + DoPrawej(c[K::KwotaUzn], 8) + u'|');
        d.Linia(m + kKreski);
    }
    d.Linia(m + kRownosci);
    // 114 characters reach up to the bar before the debit column: the first six columns take
    // 4+7+9+34+27+27 = 108, and six bars make 114. The totals therefore stand under their own
    // columns.
    d.Linia(m + DoLewej(QStringLiteral("|  Razem"), 114) + u'|' + DoPrawej(z.lbKwotaObciazenia, 8) + u'|' +
            DoPrawej(z.lbKwotaUznania, 8) + u'|');
    d.Linia(m + kRownosci);
    d.Linia(m + QStringLiteral(" Łącznie za miesiąc =") + DoPrawej(z.LbRazemBrutto, 11) + QStringLiteral(" PLN"));
    d.Linia(QString());
    d.Linia(QString());
    d.Linia(m + u' ' + stan.parametry.WystawiajacyNazwisko + u' ' + stan.parametry.WystawiajacyImie);
    d.Linia(m + QString(28, u'.'));
    d.Linia(m + QStringLiteral(" sporzadził w ") + stan.data.DataListy);
    d.Koniec();
}

}  // namespace

// Prints the register and reports whether it was printed. Without a usable printer it stops before
// a print job is created.
bool DrukujZestawienieNot(const ZestawienieNot& z, const AppState& stan, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    // Declared outside the try block so that the handler can still reach a job that was begun.
    std::unique_ptr<Printer> d;
    try {
        d = uslugi.nowyWydruk();
        DrukujNoty(z, stan, *d);
        return true;
    } catch (const Blad& b) {
        // A job broken off halfway is cancelled so that no partial register is left as finished.
        // The pointer is null when creating the job was itself what failed.
        if (d) d->Anuluj();
        PokazBlad(uslugi.dialogs, b, 1, WzorBledu{.przedrostek = QStringLiteral(" Zestawienia Not nie wydrukowano ! Błąd nr "),
                                                  .dopisek = WzorBledu::Dopisek::OpisNumeru,
                                                  .ikona = Ikona::Krytyczna});
        return false;
    }
}
