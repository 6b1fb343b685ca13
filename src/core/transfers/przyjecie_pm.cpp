/*
 * Takes transfer documents through their stages: a received MM file becomes a waiting PM document,
 * and that document's lines become goods records. The stage is held in the folder and the file
 * name alone, so the lists are read from disk again for each request. Showing, moving and taking
 * in share one gate, which accepts a name only from the current list and reads the whole document
 * strictly before anything is changed. The take-in and the printout need the view that
 * PokazDokumentPM made; the take-in uses only its file name and reads the document again, while
 * the printout uses the view's own values. Failures of the Blad type end as a message and an empty
 * or false result.
 */
#include "core/transfers/przyjecie_pm.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/dopisanie_rekordow.h"
#include "core/formats/utrwalenie.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/uslugi.h"
#include "core/records/towar.h"
#include "core/transfers/mm.h"
#include "core/transfers/wydruk_mm.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace {
namespace P = KolumnaPozycji;

// Pads but does not cut: 3 gives "03", while 2024 would stay "2024" and make a name CzytajNazwePM
// refuses, so the year must come in as two digits.
QString Dwie(int n) { return QString::number(n).rightJustified(2, u'0'); }

// An empty text gives the null character, which equals no letter or digit; with an empty
// SymbolMagazynu the received list therefore comes out empty.
QChar Pierwszy(const QString& t) { return t.isEmpty() ? QChar() : t[0]; }

bool TenSam(QChar a, QChar b) { return a.toUpper() == b.toUpper(); }

// The symbols of the other warehouses of Magazyny.dat.
bool InnyMagazynListy(const AppState& stan, QChar symbol) {
    // This warehouse's own symbol is turned away before the list is read, so its own entry in
    // Magazyny.dat cannot make it count as another warehouse.
    if (TenSam(symbol, Pierwszy(stan.wlasna.SymbolMagazynu))) return false;
    try {
        // Only one-character symbols can match, since a file name has room for a single character
        // per warehouse.
        for (const Magazyn& m : CzytajMagazyny(PlikMagazynow(KatalogFirmy(stan))))
            if (m.Symbol.tekst().size() == 1 && TenSam(m.Symbol.tekst()[0], symbol)) return true;
    } catch (const Blad&) {
    }
    // A warehouse list that cannot be read ends here too: a sender that cannot be confirmed counts
    // as unknown, and its files are not offered.
    return false;
}

// The whole text must be a number: "12,50", "-3" and " 7.5 " pass, while "1 200", ",5" and "5 szt"
// do not. `pusta` lets a blank text through as well.
bool Liczba(const QString& t, bool pusta) {
    static const QRegularExpression w(QStringLiteral("^\\s*-?\\d+([.,]\\d+)?\\s*$"));
    return (pusta && t.trimmed().isEmpty()) || w.match(t).hasMatch();
}

void Zle(Dialogs& d, const QString& tekst) { d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Błąd !")); }

// The line of the lines grid from a document line: values as the view computes them.
WierszPozycji Wiersz(const PozycjaMM& l, int numer, double& netto, double& brutto) {
    WierszPozycji p;
    p[P::NrKol] = QString::number(numer);
    // The fields fill the columns from 1 on in the order of pola(), so moving a field in PozycjaMM
    // moves it under another column constant, and the reads below would take the wrong value.
    int k = 1;
    std::apply([&](const auto&... pole) { ((p[k++] = pole.tekst()), ...); }, l.pola());
    const double ilosc = LiczbaNaPoczatku(p[P::Ilosc], Przecinek::JakKropka), cena = LiczbaNaPoczatku(p[P::CenaNetto], Przecinek::JakKropka);
    const double zakup = LiczbaNaPoczatku(p[P::CNettoZak], Przecinek::JakKropka);
    // Each amount is rounded before it is shown and added, so the totals are sums of the rounded
    // line amounts and not one rounding of the exact sum.
    const float n = ZaokraglijKwote(static_cast<float>(ilosc * cena));
    const float b = ZaokraglijKwote(static_cast<float>(ilosc * LiczbaNaPoczatku(p[P::CBrSprzed], Przecinek::JakKropka)));
    p[P::WartNetto] = TekstLiczbyPojedynczej(n);
    p[P::WartBrutto] = TekstLiczbyPojedynczej(b);
    // The markup in percent over the purchase price: a price of 15 on a purchase of 12 gives 15 /
    // 12 * 100 - 100 = 25. A zero purchase price shows 0 instead of dividing by it.
    p[P::Marza] = TekstLiczbyPojedynczej(zakup != 0 ? ZaokraglijKwote(static_cast<float>(cena / zakup * 100 - 100)) : 0.0f);
    netto += n;
    brutto += b;
    return p;
}

}  // namespace

// CzytajNazwePM must be able to read back what is built here, so the order and the widths of the
// parts change in both places or in neither.
QString NazwaPM::oczekujacy() const {
    return QStringLiteral("P") + inicjal + symbol + symbolDocelowy + Dwie(rok) + Dwie(miesiac) + NumerDokumentuTekst(numer) +
           QStringLiteral(".pmm");
}
// Only the last letter differs from the waiting name, so either state of a document can be found
// from the same parts.
QString NazwaPM::przyjetyPlik() const { return oczekujacy().chopped(1) + u'r'; }

std::optional<NazwaPM> CzytajNazwePM(QStringView plik) {
    // "PGAB240300012.pmm" splits into G, A, B, 24, 03, 00012 and m. The anchors refuse anything
    // before or after, so a temporary or renamed copy with an added ending is not taken for a
    // document.
    static const QRegularExpression wzor(QStringLiteral("^P(.)([0-9A-Za-z])([0-9A-Za-z])(\\d{2})(\\d{2})(\\d{5})\\.pm([mr])$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = wzor.match(plik);
    if (!m.hasMatch()) return std::nullopt;
    NazwaPM n{m.capturedView(1)[0], m.capturedView(2)[0], m.capturedView(3)[0], LiczbaCalkowita(m.capturedView(4)).value_or(0),
              LiczbaCalkowita(m.capturedView(5)).value_or(0), LiczbaCalkowita(m.capturedView(6)).value_or(0), m.capturedView(7).compare(u"r", Qt::CaseInsensitive) == 0};
    // The pattern checks digits, not values: month 13 or number 00000 fits it and is refused here.
    // The year is not limited, 00 to 99 all pass.
    if (n.miesiac < 1 || n.miesiac > 12 || n.numer < 1) return std::nullopt;
    return n;
}

// The sender's number is kept and no new one is given, so the same MM leads to the same PM name
// each time; PrzeniesDoPM relies on this to notice a repeated transfer.
NazwaPM NazwaPMZMM(const NazwaMM& mm, QChar inicjal) {
    return NazwaPM{inicjal, mm.symbol, mm.symbolDocelowy, mm.rok, mm.miesiac, mm.numer, false};
}

std::vector<PlikPM> ListaPlikowPM(const QString& folder) {
    std::vector<PlikPM> l;
    QStringList pliki = QDir(folder).entryList(QDir::Files);
    // The sort goes by character code, so capital letters come before small ones. The name is kept
    // as found next to its parsed parts, because a name rebuilt from the parts may differ in
    // letter case.
    pliki.sort();
    for (const QString& p : pliki)
        if (const std::optional<NazwaPM> n = CzytajNazwePM(p)) l.push_back({*n, p});
    return l;
}

Sciezka FolderDoPrzyjecia(const AppState& stan) {
    return ZnajdzFolderTworzac(KatalogFirmy(stan), u"Internet\\Przeniesienia\\DoPrzyjecia");
}
Sciezka FolderPM(const AppState& stan) { return ZnajdzFolderTworzac(KatalogFirmy(stan), u"PM"); }

QStringList ListaDoPrzyjecia(const AppState& stan) {
    QStringList l;
    QStringList pliki = QDir(FolderDoPrzyjecia(stan).pelna()).entryList(QDir::Files);
    pliki.sort();
    for (const QString& p : pliki) {
        if (p.size() != 18) continue;
        const std::optional<NazwaMM> n = CzytajNazweMM(p);
        // The warehouse list is asked last because InnyMagazynListy reads Magazyny.dat anew on
        // each call; names that are malformed or addressed elsewhere never get that far.
        if (n && TenSam(n->symbolDocelowy, Pierwszy(stan.wlasna.SymbolMagazynu)) && InnyMagazynListy(stan, n->symbol)) l << p;
    }
    return l;
}

QStringList ListaOczekujacychPM(const AppState& stan) {
    QStringList l;
    // Taken documents stay in the same folder, so they have to be left out here or they could be
    // chosen for a second take-in.
    for (const PlikPM& p : ListaPlikowPM(FolderPM(stan).pelna()))
        if (!p.nazwa.przyjety) l << p.plik;
    return l;
}

// Stops at the first fault and returns what was read so far with `blad` filled, so a caller must
// test `blad` before it uses `mm`. A header without any lines is accepted.
OdczytPrzyjecia CzytajDokumentPrzyjecia(const QByteArray& bajty, const QString& plik, const QString& SymbolMagazynu) {
    OdczytPrzyjecia o;
    const auto blad = [&](int linia, const QString& co) {
        o.blad = QStringLiteral("Plik ") + plik + QStringLiteral(", linia ") + QString::number(linia) + QStringLiteral(": ") + co +
                 QStringLiteral(" - dokument nie zostanie przyjęty !");
        return o;
    };
    // The line break at the end of a file leaves an empty last element, which is dropped with any
    // other blank lines at the end. Blank lines further up stay, so the line numbers in the
    // messages match the file.
    QList<QByteArray> linie = bajty.split('\n');
    while (!linie.isEmpty() && linie.back().trimmed().isEmpty()) linie.removeLast();
    if (linie.isEmpty()) return blad(1, QStringLiteral("brak nagłówka"));
    for (int i = 0; i < linie.size(); ++i) {
        QByteArray l = linie[i];
        // The carriage return must go before the split: it would stick to the last item and hide a
        // closing comma from the test below.
        if (l.endsWith('\r')) l.chop(1);
        std::vector<Item> pozycje = CzytnikPozycji(l).wszystkie();
        // A line that ends with a comma ends with an empty item (the spare header items 7 and 8).
        if (l.endsWith(',')) pozycje.emplace_back();
        // The exact count also guards the copying below, which takes `pozycje` by a running index
        // without a check of its own: pola() must not list more fields than are demanded here.
        const std::size_t liczba = i == 0 ? 8 : 19;
        if (pozycje.size() != liczba)
            return blad(i + 1, QString::number(pozycje.size()) + QStringLiteral(" pozycji zamiast ") + QString::number(liczba));
        if (i == 0) {
            int k = 0;
            std::apply([&](auto&... pole) { ((pole = pozycje[static_cast<std::size_t>(k++)]), ...); }, o.mm.naglowek.pola());
            // The name alone does not settle the receiver, the header must agree. Blanks around
            // the symbol are ignored but letter case counts here, unlike in the comparison of file
            // names.
            if (o.mm.naglowek.SymbolMagazynuDocelowego.tekst().trimmed() != SymbolMagazynu.trimmed())
                return blad(1, QStringLiteral("dokument jest dla magazynu ") + o.mm.naglowek.SymbolMagazynuDocelowego.tekst());
            continue;
        }
        PozycjaMM p;
        int k = 0;
        std::apply([&](auto&... pole) { ((pole = pozycje[static_cast<std::size_t>(k++)]), ...); }, p.pola());
        // Only the purchase price may be blank. One bad line refuses the whole document, so no
        // part of a transfer can reach the goods file.
        if (!Liczba(p.Ilosc.tekst(), false) || !Liczba(p.CenaNetto.tekst(), false) ||
            !Liczba(p.CenaBruttoSprzedazy.tekst(), false) || !Liczba(p.CenaNettoZakupu.tekst(), true))
            return blad(i + 1, QStringLiteral("ilość lub cena nie jest liczbą"));
        o.mm.pozycje.push_back(std::move(p));
    }
    return o;
}

namespace {

// The file of a name a list offers, read strictly; the message shown and nothing otherwise.
std::optional<std::pair<Sciezka, DokumentMM>> Dokument(const AppState& stan, const QString& plik, bool pm, Dialogs& d) {
    // The list is built afresh, so a file that has since been moved, taken in or deleted is
    // refused. The name must match exactly, letter case included, and only then is a path made
    // from it.
    const QStringList lista = pm ? ListaOczekujacychPM(stan) : ListaDoPrzyjecia(stan);
    if (plik.isEmpty() || !lista.contains(plik)) {
        Zle(d, QStringLiteral("Wybierz plik z listy ") + (pm ? QStringLiteral("PM do rozpakowania !") : QStringLiteral("MM do wprowadzenia !")));
        return std::nullopt;
    }
    try {
        const Sciezka s = (pm ? FolderPM(stan) : FolderDoPrzyjecia(stan)).pod(plik);
        const OdczytPrzyjecia o = CzytajDokumentPrzyjecia(CzytajPlik(s), plik, stan.wlasna.SymbolMagazynu);
        if (!o.blad.isEmpty()) {
            Zle(d, o.blad);
            return std::nullopt;
        }
        return std::pair{s, o.mm};
    } catch (const Blad& b) {
        Zle(d, QStringLiteral("Plik ") + plik + QStringLiteral(" nie odczytany: ") + OpisBledu(b.numer()));
        return std::nullopt;
    }
}

}  // namespace

std::optional<PodgladPM> PokazDokumentPM(AppState& stan, const QString& plik, bool pm, Dialogs& d) {
    const auto dok = Dokument(stan, plik, pm, d);
    if (!dok) return std::nullopt;
    const NaglowekMM& h = dok->second.naglowek;
    PodgladPM v;
    v.pm = pm;
    v.plik = plik;
    v.naglowek = h;
    v.LBMagazyn = h.NrMagazynuDocelowego.tekst() + u'/' + h.SymbolMagazynuDocelowego.tekst();
    v.lbNazwaM = h.MiejsceMagazynuDocelowego.tekst();
    // Shared state is touched only once the document has been read; a refused file leaves the
    // earlier place and amount in `stan` as they were.
    stan.roboczy.RoboczaMiejscowosc = v.lbNazwaM;
    v.tytul = stan.firma.SkrotFirmy + QStringLiteral(" Przyjęcie Magazynowe z magazynu ") + h.NrMagazynuDocelowego.tekst() + u'.' +
              h.SymbolMagazynuDocelowego.tekst() + u' ' + h.OdpowiedzialnyMagazynuDocelowego.tekst() + u' ' +
              h.MiejsceMagazynuDocelowego.tekst();
    v.txtDataMM = h.DataMM.tekst();
    // Both sums start at zero because Wiersz adds to them, and the labels can be filled only after
    // the last line.
    double netto = 0, brutto = 0;
    int n = 0;
    for (const PozycjaMM& l : dok->second.pozycje) v.pozycje.push_back(Wiersz(l, ++n, netto, brutto));
    v.lbNetto = TekstLiczbyPojedynczej(static_cast<float>(netto));
    v.LbWartoscBrSprz = TekstLiczbyPojedynczej(static_cast<float>(brutto));
    // A total of -1 or less is handed on as the label's text; the others, -0.5 included, go
    // through the two-decimal format.
    stan.wartosci.TekstKwotySlownie = brutto <= -1 ? v.LbWartoscBrSprz : FormatujLiczbe(brutto, u"#########0.00");
    return v;
}

bool PrzeniesDoPM(const AppState& stan, const QString& plik, Dialogs& d, const PunktPrzepisania& przedZamiana) {
    const auto dok = Dokument(stan, plik, false, d);
    if (!dok) return false;
    // The parsed name can be used without a test, since Dokument lets through only names that
    // ListaDoPrzyjecia has already parsed.
    const NazwaPM nazwa = NazwaPMZMM(*CzytajNazweMM(plik), Pierwszy(stan.firma.SkrotFirmy));
    const Sciezka folder = FolderPM(stan);
    // A transfer taken in before is not brought back to wait again.
    const Sciezka przyjety = folder.pod(nazwa.przyjetyPlik());
    if (przyjety.istniejePlik()) {
        Zle(d, QStringLiteral(" Przesunięcie ") + plik + QStringLiteral(" było już przyjęte (") + przyjety.nazwa() +
                    QStringLiteral(") - plik nie został przeniesiony !"));
        return false;
    }
    try {
        const Sciezka cel = folder.pod(nazwa.oczekujacy());
        // The copy is written before the received file is removed, so a failed write loses
        // nothing. If only the removal fails, both files remain and false is returned; a repeat
        // then replaces the waiting copy.
        ZapisPrzezPlikTymczasowy(cel, NazwaTymczasowaDla(cel), CzytajPlik(dok->first), przedZamiana);
        // UsunPlik tells of failure by its result, so it is turned into a Blad to reach the same
        // message as the other errors, with the path named.
        if (!UsunPlik(dok->first.pelna()))
            throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), dok->first.pelna());
    } catch (const Blad& b) {
        Zle(d, QStringLiteral("Błąd ! ") + OpisBledu(b.numer()) + (b.plik().isEmpty() ? QString() : u' ' + b.plik()));
        return false;
    }
    return true;
}

bool RozpakujPM(const AppState& stan, const PodgladPM* pokazany, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    if (!pokazany || !pokazany->pm) {
        Zle(d, QStringLiteral("Kliknij najpierw dokument na liście PM do rozpakowania !"));
        return false;
    }
    const std::optional<NazwaPM> nazwa = CzytajNazwePM(pokazany->plik);
    // The view may be older than the folder, so its name is parsed again, and the taken name and
    // the list are checked again before the goods file is opened.
    if (!nazwa || nazwa->przyjety) {
        Zle(d, QStringLiteral("Kliknij najpierw dokument na liście PM do rozpakowania !"));
        return false;
    }
    const Sciezka folder = FolderPM(stan);
    const Sciezka przyjety = folder.pod(nazwa->przyjetyPlik());
    if (przyjety.istniejePlik()) {
        d.Komunikat(QStringLiteral(" Błąd-plik  ") + pokazany->plik + QStringLiteral(" już istnieje !!"), Przyciski::OK, Ikona::Brak, {});
        return false;
    }
    const auto dok = Dokument(stan, pokazany->plik, true, d);
    if (!dok) return false;
    try {
        const Sciezka towary = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
        if (!towary.istniejePlik()) CzytajPlik(towary);  // error 53 naming it
        if (PlikZajety(towary.pelna(), d)) return false;
        ZapisWieluPlikow zapis(KatalogFirmy(stan));
        zapis.ustawPunktKroku(punkt);
        // The next number and the place of the append both come from these bytes, read through
        // `zapis`; taking either from a separate reading could make them disagree.
        const QByteArray bajty = zapis.wez(towary, 1).czytaj();
        // The number is looked up once and then counted on in memory: if it is 501, three lines
        // get 501, 502 and 503.
        long long nr = NumerNowegoTowaru(bajty, towary);
        // All records of one transfer carry the same mark, so an NrMM of 12 gives "PM12" on each
        // of them; it names the document, not the position of the line.
        const QString pozycja = QStringLiteral("PM") + dok->second.naglowek.NrMM.tekst();
        QByteArray rekordy;
        for (const PozycjaMM& l : dok->second.pozycje) {
            Towar t;
            t.Nr = Item::Liczba(nr++);
            t.Nazwa = Item::Tekst(l.Nazwa.tekst());
            t.Dostawca = Item::Tekst(l.Dostawca.tekst());
            t.CenaNettoZakupu = Item::Tekst(l.CenaNettoZakupu.tekst());
            t.StawkaVat = Item::Tekst(l.StawkaVat.tekst());
            // The quantity is the one value rewritten, from a comma or a dot to the two-decimal
            // format; prices and dates keep the text of the document.
            t.Ilosc = Item::Tekst(FormatujLiczbe(LiczbaNaPoczatku(l.Ilosc.tekst(), Przecinek::JakKropka), u"#####0.00"));
            t.CenaBruttoSprzedazy = Item::Tekst(l.CenaBruttoSprzedazy.tekst());
            t.JednostkaMiary = Item::Tekst(l.JednostkaMiary.tekst());
            t.DataZakupu = Item::Tekst(l.DataZakupu.tekst());
            t.Grupa = Item::Tekst(l.Grupa.tekst());
            t.CenaBruttoZakupu = Item::Tekst(l.CenaBruttoZakupu.tekst());
            t.IloscSprzedana = Item::Tekst({});
            t.PKWiU = Item::Tekst(l.PKWiU.tekst());
            t.DataOstatniejSprzedazy = Item::Tekst({});
            t.NrPozycjiFakturyZakupu = Item::Tekst(pozycja);
            t.NrFakturyZakupu = Item::Tekst(l.NrFakturyZakupu.tekst());
            t.KodTowaru = Item::Tekst(l.KodTowaru.tekst());
            t.Uwagi = Item::Tekst({});
            t.ZapasMinimalny = Item::Tekst({});
            ZapiszRekord(rekordy, t, Ksztalt::WierszNaRekord);
        }
        zapis.wez(dok->first, 2);
        zapis.wez(przyjety, 2);
        // A document with no lines leaves the goods file untouched and is only renamed.
        if (!rekordy.isEmpty()) {
            // Only the new records go to the disk: the goods file keeps its bytes up to where they follow.
            DopisanieOd d = DopisanieDoTresci(bajty, rekordy);
            zapis.zapiszOd(towary, d.zostaje, std::move(d.dalej), NazwaTymczasowaDla(towary));
        }
        // The rename belongs to the same save as the append: done apart, a stop between them could
        // leave the goods added and the document still waiting, ready to be added again.
        zapis.zmienNazwe(dok->first, przyjety);
        zapis.zatwierdz();
    } catch (const Blad& b) {
        Zle(d, QStringLiteral("Błąd ! ") + OpisBledu(b.numer()) + (b.plik().isEmpty() ? QString() : u' ' + b.plik()) +
                    QStringLiteral(" - nic nie zostało dopisane do bazy towarowej."));
        return false;
    }
    return true;
}

// Prints from the view without reading the file again, so the sheet agrees with the grid; the
// totals are read back from the labels for the same reason. A refusal gives 0 jobs.
int DrukujDokumentPM(const AppState& stan, const PodgladPM* v, Uslugi& uslugi) {
    if (!v || !v->pm) {
        Zle(uslugi.dialogs, QStringLiteral("Kliknij najpierw dokument na liście PM do rozpakowania !"));
        return 0;
    }
    MMNaEkranie mm;
    mm.pozycje = v->pozycje;
    mm.txtDataMM = v->txtDataMM;
    mm.netto = LiczbaNaPoczatku(v->lbNetto, Przecinek::JakKropka);
    mm.brutto = LiczbaNaPoczatku(v->LbWartoscBrSprz, Przecinek::JakKropka);
    mm.sumyPokazane = true;
    const QString& symbol = stan.wlasna.SymbolMagazynu;
    OdmianaWydrukuMM o;
    // The month and year are cut from the date by position, so the date must have the month at its
    // fourth and fifth characters and end with the year: "15-03-2024" gives "03/24".
    o.tytul = QStringLiteral("PM  Nr ") + (symbol.isEmpty() ? QString() : symbol + u'/') + v->plik + v->txtDataMM.mid(3, 2) + u'/' +
              v->txtDataMM.right(2);
    o.blankiMiejsca = 49;
    o.tylkoOryginal = true;
    o.adresWarunkowy = true;
    // The sender: the name's third character and its place in the warehouse list.
    const QChar nadawca = v->plik.size() > 2 ? v->plik[2] : QChar();
    // Stays empty when the sender is not in the list or the list cannot be read; the sheet is
    // still printed, with the symbol alone.
    QString miejsce;
    try {
        for (const Magazyn& m : CzytajMagazyny(PlikMagazynow(KatalogFirmy(stan))))
            if (m.Symbol.tekst().size() == 1 && TenSam(m.Symbol.tekst()[0], nadawca)) {
                miejsce = m.Miejsce.tekst();
                break;
            }
    } catch (const Blad&) {
    }
    o.liniaZ = QStringLiteral("  Przyjęcie z magazynu ") + nadawca + u' ' + miejsce;
    o.liniaDo = QStringLiteral("  do Magazynu :") + symbol + u' ' + v->naglowek.MiejsceMagazynuDocelowego.tekst();
    o.pustaPoZ = false;
    o.wartosc = QStringLiteral(" Wartość przyjętego towaru :");
    o.odebrano = QStringLiteral("Przedmioty sprzedaży przyjęto zgodnie z PM");
    o.kropki = QString(40, u'.') + QString(16, u' ');
    o.podpis = QStringLiteral(" podpis obierajacego towar") + QString(30, u' ');
    o.dataOdbioru = QStringLiteral(" Data przyjęcia................");
    return DrukujDokumentMM(stan, mm, o, uslugi);
}

namespace {
// Serves both kinds of file; `pm` picks the list, the folder and the texts, and must be the same
// for the check and for the path.
bool Usun(const AppState& stan, const QString& plik, bool pm, Dialogs& d) {
    const QStringList lista = pm ? ListaOczekujacychPM(stan) : ListaDoPrzyjecia(stan);
    if (plik.isEmpty() || !lista.contains(plik)) {
        Zle(d, QStringLiteral("Wybierz plik z listy !"));
        return false;
    }
    const QString pytanie = (pm ? QStringLiteral("Czy napewno chcesz usunąć plik PM=") : QStringLiteral("Czy napewno chcesz usunąć plik MM=")) + plik;
    // For a received file the title carries the warning that deleting it after a receipt was
    // printed puts the flow of goods out of balance.
    const QString tytul = pm ? QStringLiteral("Przyjecie przesuwanego towaru do Bazy towarowej ")
                             : QStringLiteral("Jeśli był wydrukowany paragon powstanie niezgodność przepływów ");
    // Any answer other than Tak leaves the file in place, without a further message.
    if (d.Komunikat(pytanie, Przyciski::TakNie, Ikona::Informacja, tytul) != Odpowiedz::Tak) return false;
    const Sciezka s = (pm ? FolderPM(stan) : FolderDoPrzyjecia(stan)).pod(plik);
    if (!UsunPlik(s.pelna())) {
        Zle(d, QStringLiteral("Błąd ! ") + OpisBledu(NumerBledu::BladDostepu) + u' ' + s.pelna());
        return false;
    }
    d.Komunikat(pm ? QStringLiteral(" Usunięto ! ") : QStringLiteral(" Usunieto ! "), Przyciski::OK, Ikona::Informacja, {});
    return true;
}
}  // namespace

bool UsunPlikMM(const AppState& stan, const QString& plik, Dialogs& d) { return Usun(stan, plik, false, d); }
bool UsunPlikPM(const AppState& stan, const QString& plik, Dialogs& d) { return Usun(stan, plik, true, d); }
