/*
 * Pulls the month's sales invoices, purchase invoices and accounting notes from their document
 * files and turns them into rows of the FK journal. The three entry points differ only in the
 * number counter, the messages and the file name they hand to one shared frame, which settles
 * month, folder and number range and then runs a row builder over the documents. A builder returns
 * a finished row or nothing, and the frame gathers the rows and their share of the summary in a
 * result while the journal model stays untouched. Only a separate last call writes that result
 * into the model, so it has to follow the pull.
 */
#include "core/books/pobieranie_fk.h"

#include "core/common/app_state.h"
#include "core/common/teksty.h"
#include "core/formats/dziennik_fk.h"
#include "core/formats/nota_ksiegowa.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_faktury.h"
#include "core/formats/plik_faktury_zakupu.h"

#include <array>

namespace {

// What every row builder knows of the pull.
struct KontekstPobraniaFK {
    // A reference, so the context must not outlive the pull; the month and the folder below are
    // held by value.
    const AppState& stan;
    MiesiacPobrania o;
    FolderPobrania z;
    // Filled by position in PobierzFK, so the order of these fields has to match the initializer
    // there. The texts are compared whole with the rate written on a document line.
    QString A, B, C, D;  // the rate slots' texts
};

// Full width from the start, so the builders can assign any column by its index; a column they do
// not set stays an empty text, not "0".
QStringList PustyWierszFK() { return QStringList(kKolumnyDziennikaFK, QStringLiteral("")); }

struct DokumentFK {
    // The row's cells by column index; they are moved out once the row has been counted into the
    // summary.
    QStringList komorki;
    // Raised only by a sales invoice of kind 7; one such document raises the flag for the whole
    // pull.
    bool Option1 = false;
};

// ---- sales invoices

// The kind letter of column 31 by the invoice's kind row 1 to 8.
constexpr std::array<QStringView, 8> kLiteryRodzaju = {u"V", u"U", u"M", u"R", u"N", u"S", u"E", u"VK"};

// The nets of one group of lines (invoice lines, or lines of an invoice to a receipt) by rate slot.
struct GrupaStawekFK {
    // "zw" and "np" share one sum here. The netto sum takes each line whatever its rate, so it can
    // exceed the rate sums when a rate matches no slot.
    SumaKwot D, C, B, A, zwnp, netto;
};

// The tests are independent, not a chain. A line at "22" goes to slot A even when that slot's text
// is another rate: with A set to "23", nets of 100 at "23" and 50 at "22" give 150 in A.
void DodajDoGrupyFK(GrupaStawekFK& g, const QString& stawka, double netto, const KontekstPobraniaFK& k) {
    if (stawka == u"zw" || stawka == u"np") g.zwnp.dodaj(netto);
    if (stawka == k.D) g.D.dodaj(netto);
    if (stawka == k.C) g.C.dodaj(netto);
    if (stawka == k.B) g.B.dodaj(netto);
    if (stawka == k.A || stawka == u"22") g.A.dodaj(netto);
    g.netto.dodaj(netto);
}

// Builds the row of one sales invoice. One object serves the whole pull, because the state in
// kursy_ is carried from invoice to invoice.
class WierszeSprzedazyFK {
public:
    WierszeSprzedazyFK(const KontekstPobraniaFK& k, const IndeksPobranych& indeks) : k_(k), indeks_(indeks) {}

    // Returns nothing for an invoice already in the index, one that is cut off or one that could
    // not be priced; the loop then has no row to add for it.
    std::optional<DokumentFK> operator()(const Sciezka& plik, int nrWiersza, PrzebiegPobrania& w) {
        const QByteArray bajty = CzytajPlik(plik);
        const NaglowekFaktury n = NaglowekDokumentu<NaglowekFaktury>(bajty);
        // The header alone is enough to recognise an invoice by day, number and name, so one that
        // is already there is dropped before the full read and the pricing, and without a message.
        if (indeks_.jest(n.DataSprzedazy.tekst().left(2), Numer(n), n.Nazwisko.tekst() + u' ' + n.Imie.tekst()))
            return std::nullopt;
        const OdczytFaktury odczyt = CzytajFakture(bajty);
        // A cut-off file would give sums that are too low, so it yields a message and no row.
        if (odczyt.urwany) {
            DodajKomunikatPobrania(w, QStringLiteral(" W fakturze ") + plik.pelna() + QStringLiteral(" bład zapisu !"),
                                   QStringLiteral(" Usn fakture i napisz nową"));
            return std::nullopt;
        }
        const PlikFaktury& f = odczyt.faktura;
        const NaglowekFaktury& h = f.naglowek;
        const std::optional<WycenaSprzedazyKsiegi> wycena = WycenSprzedazKsiegi(f, plik, k_.z.katalog, kursy_, w);
        if (!wycena) return std::nullopt;
        // The kind runs from 1 to 8 and picks the letter for column 31; 3 is treated as a margin
        // sale and 7 raises Option1.
        const int rodzaj = RodzajSprzedazyKsiegi(h);
        const bool marza = rodzaj == 3;
        GrupaStawekFK faktury, paragony;
        SumaKwot netto;
        for (const LiniaSprzedazyKsiegi& l : wycena->linie) {
            const QString stawka = marza ? QStringLiteral("np") : l.stawka;
            // Lines marked "FP" go to the receipt group, the others to the invoice group, so
            // column 10 plus column 11 gives column 7: 100 on plain lines and 40 on "FP" lines
            // give 100, 40 and 140.
            DodajDoGrupyFK(l.znacznik == u"FP" ? paragony : faktury, stawka, l.v.netto, k_);
            netto.dodaj(l.v.netto);
        }
        // A margin sale had its lines booked as "np" above; here that sum is emptied so column 24
        // shows nothing of it, while the net in columns 7 and 10 stays.
        if (marza) faktury.zwnp = {};

        DokumentFK d;
        d.Option1 = rodzaj == 7;
        QStringList c = PustyWierszFK();
        const QString dzien = h.DataSprzedazy.tekst().left(2);
        c[0] = QString::number(nrWiersza);
        c[1] = Numer(h);
        c[2] = dzien;
        c[3] = QStringLiteral("Pr");
        c[4] = h.Nazwisko.tekst() + u' ' + h.Imie.tekst();
        // The goods invoice pads the house and flat numbers to four characters: their digits are aligned.
        c[5] = AdresDziennikaFK(h.KodPocztowy.tekst(), h.Miejscowosc.tekst(), h.Ulica.tekst(), h.NrDomu.tekst().trimmed(),
                                h.NrLokalu.tekst().trimmed());
        c[6] = h.Nip.tekst();
        c[7] = KwotaPobrania(netto);
        c[8] = c[9] = QStringLiteral("0");
        c[10] = KwotaPobrania(faktury.netto);
        c[11] = KwotaPobrania(paragony.netto);
        c[19] = KwotaPobrania(faktury.D);
        c[20] = KwotaPobrania(faktury.C);
        c[21] = KwotaPobrania(faktury.B);
        // Columns 19 to 24 hold the invoice group and 25 to 30 the receipt group in the same rate
        // order. Columns 22 and 28, where a purchase puts its "22" nets, stay "0" here because
        // DodajDoGrupyFK has counted that rate into slot A.
        c[22] = QStringLiteral("0");
        c[23] = KwotaPobrania(faktury.A);
        c[24] = KwotaPobrania(faktury.zwnp);
        c[25] = KwotaPobrania(paragony.D);
        c[26] = KwotaPobrania(paragony.C);
        c[27] = KwotaPobrania(paragony.B);
        c[28] = QStringLiteral("0");
        c[29] = KwotaPobrania(paragony.A);
        c[30] = KwotaPobrania(paragony.zwnp);
        // The kind counts from 1 and the table from 0: kind 1 gives "V", kind 8 gives "VK". A kind
        // outside 1 to 8 would read past the table.
        c[31] = kLiteryRodzaju[static_cast<std::size_t>(rodzaj - 1)].toString();
        c[32] = QStringLiteral("0");
        c[38] = QStringLiteral("SprzedFakt");
        // The key is made from cells 1 and 3, so those must be set first.
        c[39] = KluczKolejki(dzien, c[3], c[1]);
        d.komorki = std::move(c);
        return d;
    }

private:
    // Warehouse text, number, slash and the month of the pull, for example "M1", "25" and "03"
    // give "M125/03". The index check and column 1 both use it, so a change of format would stop
    // rows pulled earlier from being recognised.
    QString Numer(const NaglowekFaktury& h) const {
        return h.MagazynFaktury.tekst() + h.NumerFaktury.tekst() + u'/' + k_.o.mm;
    }

    // Both references point at locals of PobierzFK, so a builder must not be kept after the pull
    // ends.
    const KontekstPobraniaFK& k_;
    const IndeksPobranych& indeks_;
    KursyKorygowanych kursy_;
};

// ---- purchase invoices

// The nets of the goods or the costs of a purchase by rate: D, C, B, "22", A, "zw", "np".
struct StawkiZakupuFK {
    // Unlike the sales group, "zw", "np" and "22" each have a sum of their own, because the
    // purchase row has separate columns for them.
    SumaKwot D, C, B, s22, A, zw, np;
};

void DodajStawkeFK(StawkiZakupuFK& s, const QString& stawka, double netto, const KontekstPobraniaFK& k) {
    if (stawka == u"zw") s.zw.dodaj(netto);
    if (stawka == u"np") s.np.dodaj(netto);
    if (stawka == k.D) s.D.dodaj(netto);
    if (stawka == k.C) s.C.dodaj(netto);
    if (stawka == k.B) s.B.dodaj(netto);
    if (stawka == u"22") s.s22.dodaj(netto);
    if (stawka == k.A) s.A.dodaj(netto);
}

// Adds whole grosze, so the total carries no rounding error of its own.
std::int64_t GroszeStawek(const StawkiZakupuFK& s) {
    return s.D.grosze() + s.C.grosze() + s.B.grosze() + s.s22.grosze() + s.A.grosze() + s.zw.grosze() + s.np.grosze();
}

// Passes through only an exact match with one of the five letters; anything else, an empty text
// included, leaves column 31 empty.
QString LiteraPlatnika(const QString& rodzaj) {
    for (QStringView l : {u"V", u"U", u"M", u"R", u"N"})
        if (rodzaj == l) return rodzaj;
    return {};
}

// Builds the row of one purchase invoice, splitting its lines into goods and costs by their
// qualification.
class WierszeZakupowFK {
public:
    WierszeZakupowFK(const KontekstPobraniaFK& k, const IndeksPobranych& indeks) : k_(k), indeks_(indeks) {}

    std::optional<DokumentFK> operator()(const Sciezka& plik, int nrWiersza, PrzebiegPobrania& w) {
        const QByteArray bajty = CzytajPlik(plik);
        const NaglowekFakturyZakupu n = NaglowekDokumentu<NaglowekFakturyZakupu>(bajty);
        // The first character of the purchase codes plus the invoice number, without the month
        // suffix the sales numbers carry. The index check and column 1 share this text.
        const QString numer = n.KodyZakupu.tekst().left(1) + n.NumerFaktury.tekst();
        if (indeks_.jest(n.DataZakupu.tekst().left(2), numer,
                         n.NazwaKontrahenta.tekst() + u' ' + n.NazwaKontrahentaCd.tekst()))
            return std::nullopt;
        const OdczytFakturyZakupu odczyt = CzytajFaktureZakupu(bajty);
        if (odczyt.urwany) {
            DodajKomunikatPobrania(w, QStringLiteral(" W fakturze zakupu ") + plik.pelna() + QStringLiteral(" bład zapisu !"),
                                   QStringLiteral(" Usn fakture i napisz nową"));
            return std::nullopt;
        }
        const NaglowekFakturyZakupu& h = odczyt.faktura.naglowek;
        StawkiZakupuFK towary, koszty;
        SumaKwot nettoTowarow, nettoUbocznych, nettoPozostalych;
        // Each line that counts sets this again, so the last one decides: goods of 100 followed by
        // side costs of 20 end as "Zakup+Koszty".
        QString opis = QStringLiteral("ZakupFakt");
        for (const PozycjaFakturyZakupu& p : odczyt.faktura.pozycje) {
            const double netto = LiczbaDokumentu(p.WartoscNetto, Pusty::Zero);
            const QString kw = p.KwalifikacjaKosztow.tekst();
            const QString stawka = p.StawkaVat.tekst();
            // A qualification that begins with a non-zero number, such as "100", counts as goods
            // just as "Towar" does, and even with a zero net.
            if ((kw == u"Towar" && netto != 0) || LiczbaNaPoczatku(kw, Przecinek::KonczyLiczbe) != 0) {
                DodajStawkeFK(towary, stawka, netto, k_);
                nettoTowarow.dodaj(netto);
                opis = QStringLiteral("ZakupFakt");
            }
            // Side costs need a non-zero net, while representation costs are taken at zero too and
            // then still set the description.
            if ((kw == u"KosztyUboczne" && netto != 0) || kw == u"KosztyReprezentacji" || kw == u"KosztyRreprezentacji") {
                DodajStawkeFK(koszty, stawka, netto, k_);
                nettoUbocznych.dodaj(netto);
                opis = nettoUbocznych.grosze() != 0 && nettoTowarow.grosze() != 0 ? QStringLiteral("Zakup+Koszty")
                                                                                  : QStringLiteral("KosztUboczny");
            }
            // Other expenses share the rate sums of the costs but keep their own net, which goes
            // to column 16 instead of 13.
            if (kw == u"PozostaleWydatki" && netto != 0) {
                DodajStawkeFK(koszty, stawka, netto, k_);
                nettoPozostalych.dodaj(netto);
                opis = nettoPozostalych.grosze() != 0 && nettoTowarow.grosze() != 0 ? QStringLiteral("Zakup+WydPoz")
                                                                                    : QStringLiteral("WydatkiPoz");
            }
        }
        // Made from the rate sums rather than from the lines, so column 8 equals columns 19 to 30
        // plus the two "np" columns, 32 and 35.
        SumaKwot nettoFaktury;
        nettoFaktury.dodajGrosze(GroszeStawek(towary) + GroszeStawek(koszty));

        DokumentFK d;
        QStringList c = PustyWierszFK();
        const QString dzien = h.DataZakupu.tekst().left(2);
        c[0] = QString::number(nrWiersza);
        c[1] = numer;
        c[2] = dzien;
        c[3] = QStringLiteral("Zk");
        c[4] = h.NazwaKontrahenta.tekst() + u' ' + h.NazwaKontrahentaCd.tekst();
        c[5] = AdresDziennikaFK(h.KodPoczta.tekst(), h.Miejscowosc.tekst(), h.Ulica.tekst(), h.NrDomu.tekst().trimmed(),
                                h.NrLokalu.tekst().trimmed());
        c[6] = h.Nip.tekst();
        c[7] = QStringLiteral("0");
        c[8] = KwotaPobrania(nettoFaktury);
        c[9] = QStringLiteral("0");
        c[12] = KwotaPobrania(nettoTowarow);
        c[13] = KwotaPobrania(nettoUbocznych);
        c[16] = KwotaPobrania(nettoPozostalych);
        c[19] = KwotaPobrania(towary.D);
        c[20] = KwotaPobrania(towary.C);
        c[21] = KwotaPobrania(towary.B);
        c[22] = KwotaPobrania(towary.s22);
        c[23] = KwotaPobrania(towary.A);
        c[24] = KwotaPobrania(towary.zw);
        c[25] = KwotaPobrania(koszty.D);
        c[26] = KwotaPobrania(koszty.C);
        c[27] = KwotaPobrania(koszty.B);
        c[28] = KwotaPobrania(koszty.s22);
        c[29] = KwotaPobrania(koszty.A);
        c[30] = KwotaPobrania(koszty.zw);
        c[31] = LiteraPlatnika(h.RodzajKontrahenta.tekst());
        // The "np" nets stand apart from the other rates: goods here, costs in column 35.
        c[32] = KwotaPobrania(towary.np);
        c[33] = plik.pelna();
        c[35] = KwotaPobrania(koszty.np);
        c[38] = opis;
        c[39] = KluczKolejki(dzien, c[3], c[1]);
        d.komorki = std::move(c);
        return d;
    }

private:
    const KontekstPobraniaFK& k_;
    const IndeksPobranych& indeks_;
};

// ---- accounting notes

class WierszeNotFK {
public:
    // Takes the index only because PobierzFK constructs each builder with the same two arguments;
    // a note is not checked against it here.
    WierszeNotFK(const KontekstPobraniaFK& k, const IndeksPobranych&) : k_(k) {}

    std::optional<DokumentFK> operator()(const Sciezka& plik, int nrWiersza, PrzebiegPobrania&) {
        const NotaKsiegowa n = CzytajNoteKsiegowa(plik);
        // Debits count up and credits down: debits of 300 and a credit of 50 give 250, and credits
        // above the debits give a negative amount. An empty field counts as zero.
        SumaKwot kwota;
        for (const Item* obciazenie : {&n.Obciazenie1, &n.Obciazenie2, &n.Obciazenie3, &n.Obciazenie4, &n.Obciazenie5})
            kwota.dodaj(LiczbaDokumentu(*obciazenie, Pusty::Zero));
        for (const Item* uznanie : {&n.Uznanie1, &n.Uznanie2, &n.Uznanie3, &n.Uznanie4, &n.Uznanie5})
            kwota.dodaj(-LiczbaDokumentu(*uznanie, Pusty::Zero));

        DokumentFK d;
        QStringList c = PustyWierszFK();
        const QString data = n.DataWystawienia.tekst();
        c[0] = QString::number(nrWiersza);
        // The number comes from the file name, five characters from index 11, not from the note's
        // contents, so a change in how note files are named must be followed here.
        c[1] = k_.z.symbol + QStringLiteral("Nota") + plik.nazwa().mid(11, 5) + u'/' + k_.o.mm;
        c[2] = data.left(2);
        c[3] = QStringLiteral("Pp");
        c[4] = n.NazwaOdbiorcy.tekst() + u' ' + n.NazwiskoOdbiorcy.tekst();
        c[5] = AdresDziennikaFK(n.KodOdbiorcy.tekst(), n.PocztaOdbiorcy.tekst(), n.AdresOdbiorcy.tekst(), {}, {});
        c[6] = n.NipOdbiorcy.tekst();
        c[7] = c[11] = KwotaPobrania(kwota);
        for (int i : {8, 9, 10, 12, 13, 14, 15, 16}) c[i] = QStringLiteral("0");
        // The full date is kept here, since column 2 holds only its first two characters.
        c[17] = data;
        c[18] = QStringLiteral("NotaKsiegowa");
        c[31] = QStringLiteral("V");
        c[38] = QStringLiteral("Nota");
        c[39] = KluczKolejki(c[2], c[3], c[1]);
        d.komorki = std::move(c);
        return d;
    }

private:
    const KontekstPobraniaFK& k_;
};

// Adds one summary to another field by field. The eight money sums go over in whole grosze; the
// last two fields are plain numbers and are added directly. A new field of the summary has to be
// added here as well, or pulled rows will not reach it.
void DodajPodsumowanie(PodsumowanieDziennikaFK& do_, const PodsumowanieDziennikaFK& z) {
    for (auto [a, b] : {std::pair{&do_.przychodNetto, &z.przychodNetto}, std::pair{&do_.zakupNetto, &z.zakupNetto},
                        std::pair{&do_.kosztNetto, &z.kosztNetto}, std::pair{&do_.vatSprzedazy, &z.vatSprzedazy},
                        std::pair{&do_.vatZakupu, &z.vatZakupu}, std::pair{&do_.vatKosztow, &z.vatKosztow},
                        std::pair{&do_.przychodZwolniony, &z.przychodZwolniony},
                        std::pair{&do_.kosztWspolny, &z.kosztWspolny}})
        a->dodajGrosze(b->grosze());
    do_.polowkiVatSamochodu += z.polowkiVatSamochodu;
    do_.vatWspolny += z.vatWspolny;
}

// What sets one kind of pull apart from another: the counter that bounds the range, the message
// and title for a missing numbering table, and the function that turns a month and a number into a
// path inside the source folder.
struct RodzajPobraniaFK {
    RodzajNumeru licznik;
    QString brakTabeli, tytulBraku;
    std::function<QString(const QDate& miesiac, int numer)> nazwa;
};

// The frame: period, source folder, range, then every document of the range.
template <class Wiersze>
WynikPobraniaFK PobierzFK(const AppState& stan, const OknoPobrania& okno, const OkresMiesiaca& okres,
                          const KontekstDziennikaFK& kontekst, const ModelDziennikaFK& model, const RodzajPobraniaFK& r) {
    // The same result object is passed to each step below, and a step that fails ends the pull
    // with what the result holds by then. The range comes last because it needs both the month and
    // the folder.
    WynikPobraniaFK w;
    const std::optional<MiesiacPobrania> o = MiesiacPobraniaOkna(okno.txtMM, okno.txtRRRR, okres.rrrrmm(), w);
    if (!o) return w;
    const std::optional<FolderPobrania> z = FolderPobraniaOkna(stan, okno.CmbMagazyny, w);
    if (!z) return w;
    const std::optional<ZakresNumerow> zakres = ZakresPobrania(*z, r.licznik, *o, r.brakTabeli, r.tytulBraku, w);
    if (!zakres) return w;
    const auto& s = stan.parametry.StawkiVat;
    // The slots go in as A, B, C, D, the order in which the context declares its texts.
    const KontekstPobraniaFK k{stan, *o, *z, s[VatA], s[VatB], s[VatC], s[VatD]};
    // Built from the rows already in the journal, and shared by the builder and the document loop.
    IndeksPobranych indeks(model.wiersze);
    Wiersze wiersze(k, indeks);
    PetlaDokumentow<DokumentFK>(
        z->katalog, static_cast<int>(model.wiersze.size()), indeks, *zakres, [&](int n) { return r.nazwa(o->data, n); },
        [&](const Sciezka& p, int nr) { return wiersze(p, nr, w); },
        [&](DokumentFK&& d) {
            // The row's share of the summary, as a reload of its entry gives it.
            WierszDziennikaFKWpisu(WpisFKZKomorek(d.komorki), 0, kontekst, w.zmiana);
            // The summary call above reads the cells, so it has to come before they are moved away
            // on the next line.
            w.Option1 |= d.Option1;
            w.wiersze.push_back(std::move(d.komorki));
        },
        w);
    return w;
}

}  // namespace

// The path lambda puts the invoice's file name under "Rachunki\" in the chosen folder.
WynikPobraniaFK PobierzSprzedazFK(const AppState& stan, const OknoPobrania& okno, const OkresMiesiaca& okres,
                                  const KontekstDziennikaFK& k, const ModelDziennikaFK& model) {
    return PobierzFK<WierszeSprzedazyFK>(
        stan, okno, okres, k, model,
        {RodzajNumeru::FakturaSprzedazy, QStringLiteral("Brak zbioru numeracji sprzedaży"),
         QStringLiteral("Kliknij Sprzedaż>Numeracja rachunków>Zapisz"),
         [](const QDate& m, int n) { return QStringLiteral("Rachunki\\") + NazwaPlikuFaktury(m, n); }});
}

WynikPobraniaFK PobierzZakupyFK(const AppState& stan, const OknoPobrania& okno, const OkresMiesiaca& okres,
                                const KontekstDziennikaFK& k, const ModelDziennikaFK& model) {
    return PobierzFK<WierszeZakupowFK>(
        stan, okno, okres, k, model,
        {RodzajNumeru::FakturaZakupu, QStringLiteral("Brak zbioru numeracji zakupów"),
         QStringLiteral("Kliknij Zakupy>Numeracja faktur zakupu>Zapisz"),
         [](const QDate& m, int n) { return QStringLiteral("Faktury\\") + NazwaPlikuFakturyZakupu(m, n); }});
}

// When no path can be made for a number, the name passed on is an empty text.
WynikPobraniaFK PobierzNotyFK(const AppState& stan, const OknoPobrania& okno, const OkresMiesiaca& okres,
                              const KontekstDziennikaFK& k, const ModelDziennikaFK& model) {
    return PobierzFK<WierszeNotFK>(
        stan, okno, okres, k, model,
        {RodzajNumeru::NotaKsiegowa, QStringLiteral("Brak zbioru numeracji Not"),
         QStringLiteral("Kliknij Sprzedaż>Numeracja Not - popraw >Zapisz"),
         [](const QDate& m, int n) { return SciezkaNotyKsiegowej(m.month(), m.year(), n).value_or(QString()); }});
}

// Takes a finished pull into the journal. An interrupted one adds neither rows nor sums, so the
// two stay in step. Nothing here detects a repeat: passing the same result twice adds its rows and
// sums twice.
void DopiszPobraneFK(ModelDziennikaFK& model, const WynikPobraniaFK& wynik) {
    if (wynik.przerwano) return;
    for (const QStringList& c : wynik.wiersze) {
        model.dopiszKomorki(c);
        // Marks the row just appended, so this relies on dopiszKomorki putting it last.
        model.wiersze.back().pobrany = true;
    }
    DodajPodsumowanie(model.sumy, wynik.zmiana);
}
