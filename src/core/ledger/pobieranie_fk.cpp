/*
 * Each kind of document has a row builder that fills journal cells by column index and then hands
 * them to WpisDokumentuFK, which derives the entry and the summary share from those same cells.
 * PobierzFK plugs a builder into the shared frame PobierzNumerowane and collects rows, entries,
 * summary share and the export flag in one WynikPobraniaFK. The three public pulls differ just in
 * the builder and the kind descriptor they pass. The model is read while pulling and changed
 * afterwards, when the caller gives the result to DopiszPobraneFK.
 */
#include "core/ledger/pobieranie_fk.h"

#include "core/common/app_state.h"
#include "core/common/teksty.h"
#include "core/documents/dziennik_fk.h"
#include "core/documents/nota_ksiegowa.h"
#include "core/documents/plik_faktury.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/formats/odczyt_pola.h"

#include <array>

namespace {

// What every row builder knows of the pull.
struct KontekstPobraniaFK {
    // stan and dziennik are references, so a context must not outlive the arguments of the pull it
    // was made for. The month, folder and rates are held by value.
    const AppState& stan;
    MiesiacPobrania o;
    FolderPobrania z;
    StawkiPobrania stawki;
    const KontekstDziennikaFK& dziennik;
};

// The builders assign cells by index, so the list must have its full width from the start. Columns
// a kind of document does not set stay blank.
QStringList PustyWierszFK() { return QStringList(kKolumnyDziennikaFK, QStringLiteral("")); }

struct DokumentFK {
    QStringList komorki;
    WpisKsiegi wpis;  // the entry the row stands for, mapped from its cells (see WpisFKZKomorek)
    PodsumowanieDziennikaFK zmiana;  // what the entry adds to the month summary (PodsumujWpisFK)
    // Set by the sales builder alone; notes and purchases leave it false.
    bool Option1 = false;
};

// The entry of a document's cells and its share of the summary, made where the document is (on a thread of the
// pull's, for the sales).
void WpisDokumentuFK(DokumentFK& d, QStringList&& c, const KontekstDziennikaFK& k) {
    // The cells are read first and moved last; mapping after the move would read an emptied list.
    // A cell changed after this call no longer reaches wpis or zmiana, which is why Numeruj
    // touches the number cell only.
    d.wpis = WpisFKZKomorek(c);
    PodsumujWpisFK(d.wpis, k, d.zmiana);
    d.komorki = std::move(c);
}

// ---- sales invoices

// The kind letter of column 31 by the invoice's kind row 1 to 8.
constexpr std::array<QStringView, 8> kLiteryRodzaju = {u"V", u"U", u"M", u"R", u"N", u"S", u"E", u"VK"};

// The invoices are read and made into rows on a few threads (PetlaDokumentowNaWatkach), each run with a builder of
// its own; a row's number is put in when the row is taken up.
class WierszeSprzedazyFK {
public:
    static constexpr bool kNaWatkach = true;
    WierszeSprzedazyFK(const KontekstPobraniaFK& k, const IndeksPobranych& indeks) : k_(k), indeks_(indeks) {}

    // Building and numbering in one call, with the same steps the threads take separately. The key
    // is not needed here and is dropped.
    std::optional<DokumentFK> operator()(const Sciezka& plik, int nrWiersza, PrzebiegPobrania& w) {
        std::optional<QString> klucz;
        std::optional<DokumentFK> d = naWatku(plik, w, klucz);
        if (d) Numeruj(*d, nrWiersza);
        return d;
    }
    // The document of `plik` without its row number, its header's key in `klucz`.
    std::optional<DokumentFK> naWatku(const Sciezka& plik, PrzebiegPobrania& w, std::optional<QString>& klucz) {
        // A file gives no row when it is not to be pulled or, further down, when its lines cannot
        // be priced; both cases return nullopt, so no half-filled document leaves this method.
        const std::optional<OdczytFaktury> odczyt = FakturaDoPobrania(plik, indeks_, k_.o.mm, w, &klucz);
        if (!odczyt) return std::nullopt;
        const PlikFaktury& f = odczyt->faktura;
        const NaglowekFaktury& h = f.naglowek;
        const std::optional<WycenaSprzedazyKsiegi> wycena = WycenSprzedazKsiegi(f, plik, k_.z.katalog, kursy_, w);
        if (!wycena) return std::nullopt;
        const int rodzaj = RodzajSprzedazyKsiegi(h);
        const bool marza = rodzaj == 3;
        GrupaStawek faktury, paragony;
        SumaKwot netto;
        for (const LiniaSprzedazyKsiegi& l : wycena->linie) {
            // A margin invoice (kind 3) has every line grouped under "np", whatever rate the line
            // carries.
            const QString stawka = marza ? QStringLiteral("np") : l.stawka;
            // One invoice may feed both groups: a line of 100,00 marked FP and one of 50,00
            // without the mark put 100,00 into paragony and 50,00 into faktury, while netto
            // reaches 150,00 for column 7.
            DodajDoGrupy(l.znacznik == u"FP" ? paragony : faktury, stawka, l.v.netto, k_.stawki, PrzydzialStawki::Kazda);
            netto.dodaj(l.v.netto);
        }
        // Clears the exempt slot of the invoice group before KomorkiGrupy writes its cells. The
        // group's net is a separate member and still goes to column 10.
        if (marza) faktury.zwnp = {};

        DokumentFK d;
        // Kind 7 is the one with the letter E in kLiteryRodzaju.
        d.Option1 = rodzaj == 7;
        QStringList c = PustyWierszFK();
        // The day is the first two characters of the date text, so the text has to begin with the
        // day.
        const QString dzien = h.DataSprzedazy.tekst().left(2);
        c[1] = NumerSprzedazyPobrania(h, k_.o.mm);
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
        // The groups take column blocks that start at 19 and 25; column 31, right after the
        // second, belongs to the kind letter.
        KomorkiGrupy(c, 19, faktury);
        KomorkiGrupy(c, 25, paragony);
        // Kinds count from 1 and the array from 0: kind 3 reads index 2, "M", and kind 8 reads
        // index 7, "VK". A kind outside 1 to 8 would index past the table.
        c[31] = TekstTablicy(kLiteryRodzaju[static_cast<std::size_t>(rodzaj - 1)]);
        c[32] = QStringLiteral("0");
        c[38] = QStringLiteral("SprzedFakt");
        // The key is built from the day, the register code and the number, so cells 1 and 3 must
        // be set before it.
        c[39] = KluczKolejki(dzien, c[3], c[1]);
        WpisDokumentuFK(d, std::move(c), k_.dziennik);
        return d;
    }
    static void Numeruj(DokumentFK& d, int nrWiersza) { d.komorki[0] = QString::number(nrWiersza); }

private:
    const KontekstPobraniaFK& k_;
    const IndeksPobranych& indeks_;
    // Passed to the pricing of each invoice and kept between them. It belongs to one builder, so
    // threads with their own builders do not share it.
    KursyKorygowanych kursy_;
};

// ---- accounting notes

DokumentFK DokumentNotyFK(const KontekstPobraniaFK& k, const NotaKsiegowa& n, const Sciezka& plik, int nrWiersza) {
    SumaKwot kwota;
    KwotyNoty(n, [&](double v) { kwota.dodaj(v); });
    DokumentFK d;
    // Unlike a sales row, a note is numbered while it is built, and its day, code and number cells
    // come from KomorkiNoty; the key below reads them back from there.
    QStringList c = KomorkiNoty(
        n, plik, k.z, k.o, nrWiersza, kKolumnyDziennikaFK, {u"Pp", u"NotaKsiegowa", u"V"},
        AdresDziennikaFK(n.KodOdbiorcy.tekst(), n.PocztaOdbiorcy.tekst(), n.AdresOdbiorcy.tekst(), {}, {}),
        KwotaPobrania(kwota));
    c[39] = KluczKolejki(c[2], c[3], c[1]);
    WpisDokumentuFK(d, std::move(c), k.dziennik);
    return d;
}
using WierszeNotFK = WierszeNotPobrania<KontekstPobraniaFK, DokumentFK, DokumentNotyFK>;

// ---- purchase invoices

// A purchase line's net in every slot its rate matches.
void DodajStawkeFK(StawkiZakupu& s, const QString& stawka, double netto, const StawkiPobrania& k) {
    // Separate tests, not an else chain: a rate equal to two of the configured texts is added to
    // both slots, and a rate that equals none is added to no slot.
    if (stawka == u"zw") s.zw.dodaj(netto);
    if (stawka == u"np") s.np.dodaj(netto);
    if (stawka == k.D) s.D.dodaj(netto);
    if (stawka == k.C) s.C.dodaj(netto);
    if (stawka == k.B) s.B.dodaj(netto);
    if (stawka == u"22") s.s22.dodaj(netto);
    if (stawka == k.A) s.A.dodaj(netto);
}

// Adds whole grosze as integers, so no rounding creeps in between the slots and their total.
std::int64_t GroszeStawek(const StawkiZakupu& s) {
    return s.D.grosze() + s.C.grosze() + s.B.grosze() + s.s22.grosze() + s.A.grosze() + s.zw.grosze() + s.np.grosze();
}

// Accepts these five letters exactly as written; other text, an empty one included, gives an empty
// cell.
QString LiteraPlatnika(const QString& rodzaj) {
    for (QStringView l : {u"V", u"U", u"M", u"R", u"N"})
        if (rodzaj == l) return rodzaj;
    return {};
}

DokumentFK DokumentZakupuFK(const KontekstPobraniaFK& k, const OdczytFakturyZakupu& odczyt, const Sciezka& plik, int nrWiersza) {
    const NaglowekFakturyZakupu& h = odczyt.faktura.naglowek;
    StawkiZakupu towary, koszty;
    SumaKwot nettoTowarow, nettoUbocznych, nettoPozostalych;
    QString opis = QStringLiteral("ZakupFakt");
    for (const PozycjaFakturyZakupu& p : odczyt.faktura.pozycje) {
        const double netto = LiczbaDokumentu(p.WartoscNetto, Pusty::Zero);
        const QString kw = p.KwalifikacjaKosztow.tekst();
        const QString stawka = p.StawkaVat.tekst();
        // Goods are "Towar" with a nonzero net, or a qualification that begins with a nonzero
        // number. The second form, say "401", is taken even when the net is 0.
        if ((kw == u"Towar" && netto != 0) || LiczbaNaPoczatku(kw, Przecinek::KonczyLiczbe) != 0) {
            DodajStawkeFK(towary, stawka, netto, k.stawki);
            nettoTowarow.dodaj(netto);
            opis = QStringLiteral("ZakupFakt");
        }
        // Representation costs are taken at a net of 0 too, in either spelling, so such a line can
        // still change the description.
        if ((kw == u"KosztyUboczne" && netto != 0) || kw == u"KosztyReprezentacji" || kw == u"KosztyRreprezentacji") {
            DodajStawkeFK(koszty, stawka, netto, k.stawki);
            nettoUbocznych.dodaj(netto);
            // The description follows the last line that matched, judged by the totals so far.
            // Goods of 100,00 followed by side costs of 20,00 give "Zakup+Koszty"; with the costs
            // first, they give "KosztUboczny" and the goods line then sets "ZakupFakt".
            opis = nettoUbocznych.grosze() != 0 && nettoTowarow.grosze() != 0 ? QStringLiteral("Zakup+Koszty")
                                                                              : QStringLiteral("KosztUboczny");
        }
        // A line that fits none of the three tests enters no total and leaves the description
        // alone.
        if (kw == u"PozostaleWydatki" && netto != 0) {
            DodajStawkeFK(koszty, stawka, netto, k.stawki);
            nettoPozostalych.dodaj(netto);
            opis = nettoPozostalych.grosze() != 0 && nettoTowarow.grosze() != 0 ? QStringLiteral("Zakup+WydPoz")
                                                                                : QStringLiteral("WydatkiPoz");
        }
    }
    // Column 8 is summed from the rate slots, not from the three running nets. Goods of 100,00 at
    // a rate that fills one slot and 50,00 at a rate that fills none give 100,00 here and 150,00
    // in column 12.
    SumaKwot nettoFaktury;
    nettoFaktury.dodajGrosze(GroszeStawek(towary) + GroszeStawek(koszty));

    DokumentFK d;
    QStringList c = PustyWierszFK();
    const QString dzien = h.DataZakupu.tekst().left(2);
    c[0] = QString::number(nrWiersza);
    c[1] = NumerZakupuPobrania(h);
    c[2] = dzien;
    c[3] = QStringLiteral("Zk");
    c[4] = h.NazwaKontrahenta.tekst() + u' ' + h.NazwaKontrahentaCd.tekst();
    c[5] = AdresDziennikaFK(h.KodPoczta.tekst(), h.Miejscowosc.tekst(), h.Ulica.tekst(), h.NrDomu.tekst().trimmed(),
                            h.NrLokalu.tekst().trimmed());
    c[6] = h.Nip.tekst();
    // Sales put their net in column 7 and "0" in column 8; a purchase does the reverse.
    c[7] = QStringLiteral("0");
    c[8] = KwotaPobrania(nettoFaktury);
    c[9] = QStringLiteral("0");
    c[12] = KwotaPobrania(nettoTowarow);
    c[13] = KwotaPobrania(nettoUbocznych);
    c[16] = KwotaPobrania(nettoPozostalych);
    KomorkiStawekFakturyZakupu(c, towary, koszty, plik);
    c[31] = LiteraPlatnika(h.RodzajKontrahenta.tekst());
    c[38] = opis;
    c[39] = KluczKolejki(dzien, c[3], c[1]);
    WpisDokumentuFK(d, std::move(c), k.dziennik);
    return d;
}
using WierszeZakupowFK = WierszeZakupowPobrania<KontekstPobraniaFK, DokumentFK, DokumentZakupuFK>;

// Used twice: to add a document to the pull's share and to add that share to the month. A field
// added to PodsumowanieDziennikaFK has to be listed here as well, or its amounts are lost at both
// steps.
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

// The frame with the ledger's row builder; each row's share of the summary is what a reload of its entry gives.
template <class Wiersze>
WynikPobraniaFK PobierzFK(const AppState& stan, const OknoPobrania& okno, const OkresMiesiaca& okres,
                          const KontekstDziennikaFK& kontekst, const ModelDziennikaFK& model, const RodzajPobrania& r) {
    WynikPobraniaFK w;
    // w serves the frame as its progress record, through its base class, and the last lambda as
    // the place where documents are gathered.
    PobierzNumerowane<DokumentFK, Wiersze>(
        stan, okno, okres.rrrrmm(), model.wiersze, r,
        [&](const MiesiacPobrania& o, const FolderPobrania& z) {
            return KontekstPobraniaFK{stan, o, z, StawkiPobraniaFirmy(stan), kontekst};
        },
        [&](DokumentFK&& d) {
            // The share is added before the cells and entry are moved out of d. Rows and entries
            // are pushed together, so the same index in wiersze and wpisy means the same document.
            DodajPodsumowanie(w.zmiana, d.zmiana);
            w.Option1 |= d.Option1;
            w.wiersze.push_back(std::move(d.komorki));
            w.wpisy.push_back(std::move(d.wpis));
        },
        w);
    return w;
}

}  // namespace

// The builder and the kind descriptor must belong to the same documents; the compiler does not
// check that they match.
WynikPobraniaFK PobierzSprzedazFK(const AppState& stan, const OknoPobrania& okno, const OkresMiesiaca& okres,
                                  const KontekstDziennikaFK& k, const ModelDziennikaFK& model) {
    return PobierzFK<WierszeSprzedazyFK>(stan, okno, okres, k, model, PobranieSprzedazy());
}

WynikPobraniaFK PobierzZakupyFK(const AppState& stan, const OknoPobrania& okno, const OkresMiesiaca& okres,
                                const KontekstDziennikaFK& k, const ModelDziennikaFK& model) {
    return PobierzFK<WierszeZakupowFK>(stan, okno, okres, k, model, PobranieZakupow());
}

WynikPobraniaFK PobierzNotyFK(const AppState& stan, const OknoPobrania& okno, const OkresMiesiaca& okres,
                              const KontekstDziennikaFK& k, const ModelDziennikaFK& model) {
    return PobierzFK<WierszeNotFK>(stan, okno, okres, k, model, PobranieNot());
}

// A stopped pull changes nothing: rows without their amounts, or amounts without their rows, would
// make the month summary disagree with the grid.
void DopiszPobraneFK(ModelDziennikaFK& model, const WynikPobraniaFK& wynik) {
    if (wynik.przerwano) return;
    DopiszWierszePobrane(model, wynik);
    DodajPodsumowanie(model.sumy, wynik.zmiana);
}

// Must keep the same steps as the overload above. The caller should not read the rows or entries
// of wynik afterwards.
void DopiszPobraneFK(ModelDziennikaFK& model, WynikPobraniaFK&& wynik) {
    if (wynik.przerwano) return;
    DopiszWierszePobrane(model, std::move(wynik));  // (its rows and entries only)
    DodajPodsumowanie(model.sumy, wynik.zmiana);
}
