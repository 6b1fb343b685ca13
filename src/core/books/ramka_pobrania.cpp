/*
 * Turns one month's documents into rows of a book grid, in steps that each depend on the one
 * before. The month boxes are checked against the open book, then the source folder is settled,
 * then the month's number range is read from that folder's numbering table. A step that returns
 * nothing has already left its message in the shared PrzebiegPobrania, so a caller just returns.
 * The later functions build file names, test a header against the index of rows, read the invoice,
 * value its lines and fill cells by fixed column numbers. Columns 2, 1 and 4 (day, number, party)
 * form the duplicate key, so whatever fills them must agree with the key made from the header.
 */
#include "core/books/ramka_pobrania.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/documents/nota_ksiegowa.h"
#include "core/documents/plik_korekty_pozycji.h"
#include "core/formats/tabela_numeracji.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/magazyn.h"
#include "core/sales/otwarcie_edytora.h"

#include <QRegularExpression>

namespace {
const QString kTytulMagazynow = QStringLiteral(" Instalacja>Magazyny");
const QString kBrakMagazynow =
    QStringLiteral(" Zbiór magazynow nie został założony lub zła scieżka dostępu do Filli !");
const QString kTytulPobrania = QStringLiteral("Pobieranie do księgi");
}  // namespace

void DodajKomunikatPobrania(PrzebiegPobrania& w, const QString& tekst, const QString& tytul, Ikona ikona) {
    w.komunikaty.push_back({tekst, tytul, ikona});
}

// The error's own description is preferred and the general text of its number is used when that is
// empty; the file is added only when the error names one. The function only records the failure,
// so the caller must still return. The step shown is 1 for the warehouse list and 2 for the
// numbering table.
void PrzerwijPobranie(PrzebiegPobrania& w, const Blad& b, int krok) {
    DodajKomunikatPobrania(w,
                           QStringLiteral("Błąd ") + QString::number(b.numer()) + QStringLiteral(" w lini ") +
                               QString::number(krok) + QStringLiteral(" - ") +
                               (b.opis().isEmpty() ? OpisBledu(b.numer()) : b.opis()) +
                               (b.plik().isEmpty() ? QString() : QStringLiteral(" - ") + b.plik()) +
                               QStringLiteral(". Nic nie pobrano."),
                           kTytulPobrania);
    w.przerwano = true;
}

// Narrowing to float keeps about seven significant digits, so a large amount loses grosze:
// 1234567.89 becomes 1234567.875 before it is turned into text.
QString KwotaPobrania(double kwota) { return TekstLiczbyPojedynczej(static_cast<float>(kwota)); }
QString KwotaPobrania(const SumaKwot& s) { return s.grosze() == 0 ? QStringLiteral("0") : KwotaPobrania(s.wartosc()); }

// Boxes "3" and "2024" with the window on "202403" give mm "03", yy "24" and the date 1 March
// 2024. Each refusal sets `przerwano` as well as returning nothing.
std::optional<MiesiacPobrania> MiesiacPobraniaOkna(const QString& txtMM, const QString& txtRRRR, const QString& okresOkna,
                                                   PrzebiegPobrania& w) {
    // Only plain digits pass after trimming, so a sign or an inner space is refused before the
    // number is parsed. A box that fails leaves its field at 0, which the range test below
    // catches.
    static const QRegularExpression miesiac(QStringLiteral("^[0-9]{1,2}$")), rok(QStringLiteral("^[0-9]{4}$"));
    const QString mm = txtMM.trimmed(), rrrr = txtRRRR.trimmed();
    MiesiacPobrania o;
    if (miesiac.match(mm).hasMatch()) o.miesiac = LiczbaCalkowita(mm).value_or(0);
    if (rok.match(rrrr).hasMatch()) o.rok = LiczbaCalkowita(rrrr).value_or(0);
    // This must come before the QDate is built: both texts below are taken from the date, and an
    // invalid one would give empty texts. Year "0000" is refused here too.
    if (o.miesiac < 1 || o.miesiac > 12 || o.rok == 0) {
        DodajKomunikatPobrania(
            w, QStringLiteral(" Wpisz miesiąc księgi liczbą od 1 do 12 i rok czterema cyframi - nic nie pobrano "),
            kTytulPobrania);
        w.przerwano = true;
        return std::nullopt;
    }
    o.data = QDate(o.rok, o.miesiac, 1);
    o.mm = o.data.toString(QStringLiteral("MM"));
    o.yy = o.data.toString(QStringLiteral("yy"));
    // The month has to be the two-digit text: 2024 and "03" join to "202403", while a bare 3 would
    // give "20243" and never match.
    if (QString::number(o.rok) + o.mm != okresOkna) {
        DodajKomunikatPobrania(w,
                               QStringLiteral(" Księga jest otwarta na miesiąc %1, a w polach miesiąca i roku jest %2-%3 - "
                                              "nic nie pobrano. Zamknij księgę i otwórz ją na tym miesiącu. ")
                                   .arg(okresOkna.mid(4, 2) + u'-' + okresOkna.left(4), o.mm,
                                        QString::number(o.rok)),
                               kTytulPobrania);
        w.przerwano = true;
        return std::nullopt;
    }
    return o;
}

// Starts from the firm's folder and replaces it only when a chosen warehouse is found in the list.
// An unknown symbol therefore keeps the firm's folder and an empty `symbol`.
std::optional<FolderPobrania> FolderPobraniaOkna(const AppState& stan, const QString& tekstMagazynu, PrzebiegPobrania& w) {
    FolderPobrania z{KatalogFirmy(stan), {}};
    if (!tekstMagazynu.isEmpty() && tekstMagazynu != u"Magazyny ") {
        const Sciezka lista = PlikMagazynow(z.katalog);
        // A missing list adds a message but does not stop the pull, which goes on with the firm's
        // folder. A list that exists but cannot be read does stop it.
        if (!lista.istniejePlik()) {
            DodajKomunikatPobrania(w, kBrakMagazynow, kTytulMagazynow);
        } else {
            std::vector<Magazyn> magazyny;
            try {
                magazyny = CzytajMagazyny(lista);
            } catch (const Blad& b) {
                PrzerwijPobranie(w, b, 1);
                return std::nullopt;
            }
            // The symbol is the fourth character of the box's text; a shorter text gives an empty
            // symbol.
            const QString symbol = tekstMagazynu.mid(3, 1);
            QString folder = z.katalog;
            // There is no break on a match, which is what makes the last record of a repeated
            // symbol win.
            for (const Magazyn& m : magazyny) {
                if (m.Symbol.tekst() != symbol) continue;
                folder = FolderMagazynu(stan, m.SciezkaMagazynu.tekst());
                z.symbol = symbol;
            }
            // With a single record the folder stays the firm's, yet `symbol` is already set and
            // still goes in front of the note numbers.
            if (magazyny.size() != 1) z.katalog = folder;
        }
    }
    // Checked for the firm's folder as well as for a warehouse's, as the numbering table and the
    // documents are both looked for under it.
    if (!Sciezka(z.katalog).istniejeFolder() || !ZnajdzSciezke(z.katalog, u"Parametry").istniejeFolder()) {
        DodajKomunikatPobrania(w, kBrakMagazynow + QStringLiteral(" (") + z.katalog + u')', kTytulMagazynow);
        w.przerwano = true;
        return std::nullopt;
    }
    return z;
}

// The two-digit year picks the table file and the month picks the entry in it. `brak` and
// `tytulBraku` are the caller's wording for a missing table; other failures are reported as step
// 2.
std::optional<ZakresNumerow> ZakresPobrania(const FolderPobrania& z, RodzajNumeru rodzaj, const MiesiacPobrania& o,
                                            const QString& brak, const QString& tytulBraku, PrzebiegPobrania& w) {
    const Sciezka plik = TabelaNumeracjiWKatalogu(z.katalog, rodzaj, o.yy);
    if (!plik.istniejePlik()) {
        DodajKomunikatPobrania(w, brak, tytulBraku);
        w.przerwano = true;
        return std::nullopt;
    }
    try {
        const Licznik& l = DaneLicznika(rodzaj);
        const TabelaNumeracji t = CzytajTabeleNumeracji(CzytajPlik(plik), l.zKodem, plik);
        // Set before the range is worked out, so the counter label has its value even when
        // ZakresMiesiaca fails.
        w.licznik = QString::number(t.miesiac(o.miesiac).koncowy());
        return ZakresMiesiaca(t, o.miesiac, l.test);
    } catch (const Blad& b) {
        PrzerwijPobranie(w, b, 2);
        return std::nullopt;
    }
}

// The path must be the document's own: a missing-file error about another file, met while the
// document was being made, is not taken for an absent document. The disk is asked last, and a file
// that does exist makes the failure a reading error.
bool BrakDokumentu(const Blad& b, const Sciezka& plik) {
    return (b.numer() == NumerBledu::BrakPliku || b.numer() == NumerBledu::BrakSciezki) && b.plik() == plik.pelna() &&
           !plik.istniejePlik();
}

// Leaves `przerwano` alone, unlike PrzerwijPobranie, so one bad document does not discard the
// others.
void DokumentNieczytelny(PrzebiegPobrania& w, const Sciezka& plik, const Blad& b) {
    DodajKomunikatPobrania(w,
                           QStringLiteral(" Dokument ") + plik.pelna() + QStringLiteral(" nie daje się odczytać (błąd ") +
                               QString::number(b.numer()) + QStringLiteral(" - ") + b.opis() +
                               QStringLiteral(") - nie został pobrany "),
                           QStringLiteral(" Popraw dokument i pobierz ponownie"));
}

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// lambda gives a path relative to the source folder, with a backslash.
const RodzajPobrania& PobranieSprzedazy() {
    static const RodzajPobrania r{RodzajNumeru::FakturaSprzedazy, QStringLiteral("Brak zbioru numeracji sprzedaży"),
                                  QStringLiteral("Kliknij Sprzedaż>Numeracja rachunków>Zapisz"),
                                  [](const QDate& m, int n) { return QStringLiteral("Rachunki\\") + NazwaPlikuFaktury(m, n); }};
    return r;
}

const RodzajPobrania& PobranieZakupow() {
    static const RodzajPobrania r{
        RodzajNumeru::FakturaZakupu, QStringLiteral("Brak zbioru numeracji zakupów"),
        QStringLiteral("Kliknij Zakupy>Numeracja faktur zakupu>Zapisz"),
        [](const QDate& m, int n) { return QStringLiteral("Faktury\\") + NazwaPlikuFakturyZakupu(m, n); }};
    return r;
}

// The lambda returns the path SciezkaNotyKsiegowej gives, or an empty text when it gives none.
const RodzajPobrania& PobranieNot() {
    static const RodzajPobrania r{
        RodzajNumeru::NotaKsiegowa, QStringLiteral("Brak zbioru numeracji Not"),
        QStringLiteral("Kliknij Sprzedaż>Numeracja Not - popraw >Zapisz"),
        [](const QDate& m, int n) { return SciezkaNotyKsiegowej(m.month(), m.year(), n).value_or(QString()); }};
    return r;
}

// The values are placed by position, so their order must follow the members A, B, C, D of
// StawkiPobrania.
StawkiPobrania StawkiPobraniaFirmy(const AppState& stan) {
    const auto& s = stan.parametry.StawkiVat;
    return {s[VatA], s[VatB], s[VatC], s[VatD]};
}

// When the firm's D and C are both "8", a net of 100 at "8" goes to D alone under Pierwsza and to
// both D and C under Kazda. `netto` gets the 100 once either way, so under Kazda the slots may add
// up to more than `netto`. A rate that matches no slot is counted in `netto` only.
void DodajDoGrupy(GrupaStawek& g, const QString& stawka, double netto, const StawkiPobrania& s, PrzydzialStawki p) {
    const bool kazda = p == PrzydzialStawki::Kazda;
    bool dodano = false;
    const auto dodaj = [&](SumaKwot& slot, bool pasuje) {
        if (pasuje && (kazda || !dodano)) slot.dodaj(netto), dodano = true;
    };
    // The order of these calls decides which slot wins under Pierwsza: zw and np first, then D, C,
    // B and A.
    dodaj(g.zwnp, stawka == u"zw" || stawka == u"np");
    dodaj(g.D, stawka == s.D);
    dodaj(g.C, stawka == s.C);
    dodaj(g.B, stawka == s.B);
    // Nets at "22" share slot A with the firm's own A rate, which is why KomorkiGrupy writes a
    // plain "0" in the 22 % cell.
    dodaj(g.A, stawka == s.A || stawka == u"22");
    g.netto.dodaj(netto);
}

// Writes cells `od` to `od` + 5 by index, so the list must already be that long.
void KomorkiGrupy(QStringList& c, int od, const GrupaStawek& g) {
    c[od] = KwotaPobrania(g.D);
    c[od + 1] = KwotaPobrania(g.C);
    c[od + 2] = KwotaPobrania(g.B);
    c[od + 3] = QStringLiteral("0");
    c[od + 4] = KwotaPobrania(g.A);
    c[od + 5] = KwotaPobrania(g.zwnp);
}

// Differs from the sales group in the fourth cell, which holds a real 22 % sum here. The np sum is
// left for the caller to place.
void KomorkiStawekZakupu(QStringList& c, int od, const StawkiZakupu& s) {
    c[od] = KwotaPobrania(s.D);
    c[od + 1] = KwotaPobrania(s.C);
    c[od + 2] = KwotaPobrania(s.B);
    c[od + 3] = KwotaPobrania(s.s22);
    c[od + 4] = KwotaPobrania(s.A);
    c[od + 5] = KwotaPobrania(s.zw);
}

QString NumerSprzedazyPobrania(const NaglowekFaktury& h, const QString& mm) {
    return h.MagazynFaktury.tekst() + h.NumerFaktury.tekst() + u'/' + mm;
}

// The groups fill cells 19 to 24 and 25 to 30, and the highest cell written is 35, so the row
// needs at least 36 cells. Cells 31 and 34 are not touched.
void KomorkiStawekFakturyZakupu(QStringList& c, const StawkiZakupu& towary, const StawkiZakupu& koszty,
                                const Sciezka& plik) {
    KomorkiStawekZakupu(c, 19, towary);
    KomorkiStawekZakupu(c, 25, koszty);
    c[32] = KwotaPobrania(towary.np);
    c[33] = plik.pelna();
    c[35] = KwotaPobrania(koszty.np);
}

// `komorek` must be at least 39, since cell 38 is written. Cells not assigned here stay empty for
// the book to fill.
QStringList KomorkiNoty(const NotaKsiegowa& n, const Sciezka& plik, const FolderPobrania& z, const MiesiacPobrania& o,
                        int nrWiersza, int komorek, const RodzajWierszaNoty& rodzaj, const QString& adres,
                        const QString& kwota) {
    QStringList c(komorek, QStringLiteral(""));
    const QString data = n.DataWystawienia.tekst();
    c[0] = QString::number(nrWiersza);
    // The number is the five characters from position 11 of the file name, so it relies on that
    // name's layout. Symbol "A", characters "00012" and month "03" give "ANota00012/03".
    c[1] = z.symbol + QStringLiteral("Nota") + plik.nazwa().mid(11, 5) + u'/' + o.mm;
    // The stored date begins with the day; these two characters are also the day part of the
    // duplicate key.
    c[2] = data.left(2);
    c[3] = TekstTablicy(rodzaj.skrot);
    c[4] = n.NazwaOdbiorcy.tekst() + u' ' + n.NazwiskoOdbiorcy.tekst();
    c[5] = adres;
    c[6] = n.NipOdbiorcy.tekst();
    c[7] = c[11] = kwota;
    for (int i : {8, 9, 10, 12, 13, 14, 15, 16}) c[i] = QStringLiteral("0");
    c[17] = data;
    c[18] = TekstTablicy(rodzaj.uwagi);
    c[31] = TekstTablicy(rodzaj.typ);
    c[38] = QStringLiteral("Nota");
    return c;
}

QString NumerZakupuPobrania(const NaglowekFakturyZakupu& h) {
    return h.KodyZakupu.tekst().left(1) + h.NumerFaktury.tekst();
}

// The file is read once, and both the header and the full invoice are parsed from the same bytes.
// Nothing returned means either a duplicate, which is silent, or a cut file, which leaves a
// message; neither stops the pull.
std::optional<OdczytFaktury> FakturaDoPobrania(const Sciezka& plik, const IndeksPobranych& indeks, const QString& mm,
                                               PrzebiegPobrania& w, std::optional<QString>* klucz) {
    const QByteArray bajty = CzytajPlik(plik);
    const NaglowekFaktury n = NaglowekDokumentu<NaglowekFaktury>(bajty);
    // The day, number and "surname first name" must match the text of cells 2, 1 and 4 exactly, or
    // an invoice already in the grid would not be recognised.
    const QString k = IndeksPobranych::Klucz(n.DataSprzedazy.tekst().left(2), NumerSprzedazyPobrania(n, mm),
                                             n.Nazwisko.tekst() + u' ' + n.Imie.tekst());
    // Handed out before any early return, so that PetlaDokumentowNaWatkach can test the key again
    // once earlier documents are indexed, and drop a late duplicate together with its messages.
    if (klucz) *klucz = k;
    if (indeks.jest(k)) return std::nullopt;
    OdczytFaktury odczyt = CzytajFakture(bajty);
    if (odczyt.urwany) {
        DodajKomunikatPobrania(w, QStringLiteral(" W fakturze ") + plik.pelna() + QStringLiteral(" bład zapisu !"),
                               QStringLiteral(" Usn fakture i napisz nową"));
        return std::nullopt;
    }
    return odczyt;
}

// Works as FakturaDoPobrania does, but the number in the key carries no month and the key is not
// handed back.
std::optional<OdczytFakturyZakupu> FakturaZakupuDoPobrania(const Sciezka& plik, const IndeksPobranych& indeks,
                                                          PrzebiegPobrania& w) {
    const QByteArray bajty = CzytajPlik(plik);
    const NaglowekFakturyZakupu n = NaglowekDokumentu<NaglowekFakturyZakupu>(bajty);
    if (indeks.jest(n.DataZakupu.tekst().left(2), NumerZakupuPobrania(n),
                    n.NazwaKontrahenta.tekst() + u' ' + n.NazwaKontrahentaCd.tekst()))
        return std::nullopt;
    OdczytFakturyZakupu odczyt = CzytajFaktureZakupu(bajty);
    if (odczyt.urwany) {
        DodajKomunikatPobrania(w, QStringLiteral(" W fakturze zakupu ") + plik.pelna() + QStringLiteral(" bład zapisu !"),
                               QStringLiteral(" Usn fakture i napisz nową"));
        return std::nullopt;
    }
    return odczyt;
}

// A sales type code takes precedence over the invoice kind, and an invoice with neither counts as
// 1.
int RodzajSprzedazyKsiegi(const NaglowekFaktury& h) {
    const TypSprzedazy t = TypSprzedazyFaktury(h);
    if (t.kod) {
        switch (*t.kod) {
        case KodTypuSprzedazy::ktsFp: return 2;
        case KodTypuSprzedazy::ktsMpp: return 6;
        case KodTypuSprzedazy::ktsMrT:
        case KodTypuSprzedazy::ktsMrUz: return 3;
        default: return 1;
        }
    }
    // Apart from VK the result is the enum's own numeric value, so renumbering RodzajFaktury would
    // change the rows invoices fall under.
    if (t.rodzaj) return *t.rodzaj == RodzajFaktury::rfVK ? 8 : static_cast<int>(*t.rodzaj);
    return 1;
}

namespace {
// The text of a line's marker or rate: the usual ones are shared texts (their bytes are their text), any other
// is made from its bytes.
QString TekstPolaLinii(const Item& pole) {
    static const QString znane[] = {QStringLiteral("FS"), QStringLiteral("FP"), QStringLiteral("FK"), QStringLiteral("23"),
                                    QStringLiteral("8"),  QStringLiteral("5"),  QStringLiteral("0"),  QStringLiteral("zw"),
                                    QStringLiteral("np"), QStringLiteral("22"), QStringLiteral("7"),  QStringLiteral("3")};
    // None of the listed texts is longer than two characters, so a longer field skips the scan.
    // The match is exact: "8" followed by a space is not "8" and is made from its bytes.
    const QByteArrayView b = pole.wartoscBajty();
    if (b.size() <= 2)
        for (const QString& z : znane)
            if (z == QLatin1StringView(b)) return z;
    return pole.tekst();
}

// The rate of the invoice a line correction corrects; nothing, after a message, when that invoice is missing
// or unreadable. A note that names no invoice is of a correction in PLN.
std::optional<double> KursKorygowanej(const QString& adnotacja, const Sciezka& plik, const QString& katalog,
                                      KursyKorygowanych& kursy, PrzebiegPobrania& w) {
    const std::optional<QString> nazwa = FakturaKorygowana(adnotacja);
    if (!nazwa) return 1.0;
    const auto jest = kursy.find(*nazwa);
    // Several corrections of one invoice read its file once, as long as they share the same
    // `kursy`. The map is changed here without a lock, so threads must not share one.
    if (jest != kursy.end()) return jest->second;
    const Sciezka korygowana = ZnajdzSciezke(katalog, *nazwa);
    std::optional<double> kurs;
    if (korygowana.istniejePlik()) {
        try {
            kurs = KursFaktury(CzytajFakture(korygowana).faktura);
        } catch (const Blad&) {
        }
    }
    // A missing file and a failed reading both end here with no rate. Guessing 1 instead would
    // post a foreign-currency correction as if it were in PLN.
    if (!kurs) {
        DodajKomunikatPobrania(w,
                               QStringLiteral(" Korekta ") + plik.pelna() +
                                   QStringLiteral(" - brak lub błąd korygowanej faktury ") + korygowana.pelna() +
                                   QStringLiteral(" (jej kursu waluty) - korekta nie została pobrana "),
                               QStringLiteral(" Sprawdź w Zestawieniu "));
        return std::nullopt;
    }
    // Only a rate that was found is remembered, so each correction of a missing invoice looks for
    // it again and gets its own message.
    kursy[*nazwa] = *kurs;
    return kurs;
}
}  // namespace

// The layout is checked first, then one rate is settled for the whole document, then each line is
// valued, converted and signed in that order. `kursy` should live as long as the pull, to save
// repeated readings.
std::optional<WycenaSprzedazyKsiegi> WycenSprzedazKsiegi(const PlikFaktury& f, const Sciezka& plik,
                                                         const QString& katalog, KursyKorygowanych& kursy,
                                                         PrzebiegPobrania& w) {
    const NaglowekFaktury& h = f.naglowek;
    const UkladKorekty uklad = UkladKorektyFaktury(f);
    // A correction lists its lines twice, before and after, so a count that does not fit the
    // expected pairs would negate the wrong lines.
    if (!uklad.kompletny) {
        DodajKomunikatPobrania(w,
                               QStringLiteral(" Korekta ") + plik.pelna() + QStringLiteral(" ma ") +
                                   QString::number(f.pozycje.size()) + QStringLiteral(" pozycji zamiast 2 x ") +
                                   QString::number(LiczbaPozycjiKorekty(h.ZnacznikiFaktury.tekst())) +
                                   QStringLiteral(" - nie została pobrana "),
                               QStringLiteral(" Popraw korektę"));
        return std::nullopt;
    }
    double kurs = 1;
    if (uklad.korektaPozycji) {
        const std::optional<double> k = KursKorygowanej(h.Adnotacja.tekst(), plik, katalog, kursy, w);
        if (!k) return std::nullopt;
        kurs = *k;
    } else {
        kurs = KursFaktury(f);
    }
    const bool odBrutto = VatOdBruttoFaktury(h);
    WycenaSprzedazyKsiegi wynik;
    wynik.korekta = uklad.korekta;
    wynik.linie.reserve(f.pozycje.size());
    for (std::size_t i = 0; i < f.pozycje.size(); ++i) {
        const PozycjaFaktury& p = f.pozycje[i];
        WartoscLinii v = WycenLinie(p, odBrutto);
        // Net, VAT and gross are converted and rounded separately, so they may stop adding up by a
        // grosz. Rounded to the grosz at a rate of 4.3362, 1.00, 0.23 and 1.23 become 4.34, 1.00
        // and 5.33, while the first two add up to 5.34.
        if (kurs != 1) {
            v.netto = ZaokraglijKwote(static_cast<double>(v.netto) * kurs);
            v.vat = ZaokraglijKwote(static_cast<double>(v.vat) * kurs);
            v.brutto = ZaokraglijKwote(static_cast<double>(v.brutto) * kurs);
        }
        const bool zminusem = uklad.ujemna(i, p);
        // The sign is turned after rounding, so a line left unchanged by the correction cancels
        // out exactly. A net corrected from 100 to 80 counts as -100 and 80, together -20.
        if (zminusem) v = {-v.netto, -v.vat, -v.brutto};
        // Set inside the loop, so a document without lines leaves it false even when it is a line
        // correction.
        wynik.korektaWykonana |= uklad.korektaPozycji || zminusem;
        wynik.linie.push_back({v, TekstPolaLinii(p.ZnacznikPozycji), TekstPolaLinii(p.StawkaVat)});
    }
    return wynik;
}
