/*
 * Applies the user's changes to an open sales invoice: edited, sold or removed lines, the payment
 * method, the amount paid and the dates. A change is made at once in the editor's rows and totals,
 * while its effects on stock, the receipt queue, the day's takings and the debts register are
 * gathered in e.zmiany. ZapiszZmianyEdytora later turns that gathered state into file contents, so
 * the order is change first, save after, and a receipt is refused in between. Totals and debt
 * differences are counted in whole grosze. Row numbers taken from AppState start at 1 and are
 * checked before a row is touched.
 */
#include "core/sales/zmiany_edytora.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/kasa_fiskalna.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/otworz_dzien.h"
#include "core/ports/dialogs.h"
#include "core/records/dlug.h"
#include "core/sales/faktura_sprzedazy.h"
#include "core/sales/otwarcie_edytora.h"
#include "core/sales/pozycje_faktury.h"
#include "core/sales/towary_edytora.h"

#include <algorithm>

namespace {
namespace K = KolumnaEdytora;
namespace KT = KolumnaTowaruEdytora;

const QString kLf = QStringLiteral("\n");
const QString kWydrukowany = QStringLiteral("Paragon do tego rachunku jest już wydrukowany !");

// Brought to two decimals: written in "######0.00" and read back.
float DwaMiejsca(double x) { return static_cast<float>(LiczbaNaPoczatku(FormatujLiczbe(x, u"######0.00"), Przecinek::JakKropka)); }
// Amounts kept as text are compared and added through this conversion to whole grosze, so repeated
// additions gather no floating-point error; "12,30" becomes 1230.
std::int64_t Grosze(const QString& kwota) { return GroszeKwoty(LiczbaNaPoczatku(kwota, Przecinek::JakKropka)); }
QString ZGroszy(std::int64_t g, QStringView wzor) { return FormatujLiczbe(static_cast<double>(g) / 100.0, wzor); }
QString NajkrotszaZGroszy(std::int64_t g) { return TekstLiczby(static_cast<double>(g) / 100.0); }

// The margin is the percentage by which the net price exceeds the purchase price: 150 against 100
// gives 150 / 100 * 100 - 100 = 50. A zero purchase price gives 0 instead of a division by zero.
float Marza(float netto, float zakup) { return zakup == 0 ? 0.0f : ZaokraglijKwote(static_cast<double>(netto) / zakup * 100 - 100); }

QString Poz(int w, const WierszEdytora& r) { return QStringLiteral("Poz.") + QString::number(w) + u'.' + r[K::Nazwa]; }
QString Pozycja(int w) { return QStringLiteral(" pozycja ") + QString::number(w); }

// The input box of a line change: "Poz." and the line, the current value, what to type; titled with the change
// and the line's number.
std::optional<QString> PytanieOPozycje(Dialogs& d, const WierszEdytora& r, int w, const QString& aktualna, int kolumna,
                                       const QString& wpisz, const QString& tytul) {
    return d.Zapytaj(Poz(w, r) + kLf + aktualna + r[kolumna] + kLf + wpisz, tytul + Pozycja(w));
}

// A cancelled box, an empty answer and the exact text "0" all count as no answer. Other spellings
// of zero, such as "0,00", are not matched here and go on to be parsed by the caller.
bool PustaLubZero(const std::optional<QString>& a) { return !a || a->isEmpty() || *a == u"0"; }

void Krytyczny(Dialogs& d, const QString& tekst, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul);
}

// "zw" and "np" stay the goods' own text on a sold line; any other rate is written as its number.
bool StawkaSlowna(const QString& stawka) {
    const QString s = stawka.trimmed().toLower();
    return s == u"zw" || s == u"np";
}

// The receipt queue files of the invoice: ".FAK" while the receipt waits, ".RAH" once it was printed.
struct PlikiKolejki {
    Sciezka fak, rah;
};
// The name takes the year and month from fixed places of a dd-MM-yyyy sale date, followed by the
// document number: 05-03-2024 gives "paragon\PF2403" and the number. With `tworzac` the paths are
// looked up for writing, as the save does; the check made during editing passes false.
PlikiKolejki KolejkaFaktury(const EdytorFaktury& e, const AppState& stan, bool tworzac) {
    const QString nazwa = QStringLiteral("paragon\\PF") + e.txtDataSprzedazy.right(2) + e.txtDataSprzedazy.mid(3, 2) +
                          NumerDokumentuTekst(e.txtNumerKolejnyFakturySprzedazy);
    const QString katalog = KatalogFirmy(stan);
    const auto sciezka = [&](const QString& n) { return tworzac ? ZnajdzSciezkeTworzac(katalog, n) : ZnajdzSciezke(katalog, n); };
    return {sciezka(nazwa + QStringLiteral(".FAK")), sciezka(nazwa + QStringLiteral(".RAH"))};
}

// The queue line of a row of the line grid, as a rewrite of the whole queue writes it.
PozycjaUtargu LiniaKolejki(const WierszEdytora& r) {
    PozycjaUtargu u;
    u.NrTowaru = Item::Tekst(r[K::NrTowaru]);
    u.Nazwa = Item::Tekst(r[K::Nazwa]);
    // The net price is rounded before it becomes text, whereas the gross price goes over exactly
    // as the row holds it.
    u.CenaNetto = Item::Tekst(TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaNaPoczatku(r[K::CenNetSp], Przecinek::JakKropka))));
    u.StawkaVat = Item::Tekst(r[K::Vat]);
    u.Ilosc = Item::LiczbaPojedyncza(static_cast<float>(LiczbaNaPoczatku(r[K::Ilosc], Przecinek::JakKropka)));
    u.CenaBrutto = Item::Tekst(r[K::CenBrSp]);
    u.CenaNettoZakupu = Item::Tekst(r[K::CenNetZ]);
    u.DataZakupu = Item::Tekst(r[K::DataZakupu]);
    u.NrFakturyZakupu = Item::Tekst(r[K::NrFaktZakupu]);
    u.Dostawca = Item::Tekst(r[K::Dostawca]);
    u.Grupa = Item::Tekst(r[K::GrTowaru]);
    // A queue line carries a single space as its discount; PrzeniesIlosc replaces it with an empty
    // text when it turns the same record into a takings line.
    u.Rabat = Item::Tekst(QStringLiteral(" "));
    u.JednostkaMiary = Item::Tekst(r[K::JMiary]);
    u.NrKatalogowy = Item::Tekst(r[K::NrKatalogowy]);
    u.CenaBruttoPierwotna = Item::Tekst(r[K::CenaBZ]);
    return u;
}

// A quantity change of a receipt invoice rewrites its waiting queue as the invoice then stands; a printed
// receipt cannot be printed again. True when the queue is to be rewritten.
bool PrzepiszKolejke(EdytorFaktury& e, const AppState& stan, Dialogs& d) {
    // Without a connected fiscal printer, or with Option2 off, the invoice has no queue to keep in
    // step, and the change goes on without one.
    if (!DrukarkaFiskalnaPodlaczona(stan) || !e.Option2) return false;
    const PlikiKolejki p = KolejkaFaktury(e, stan, false);
    // The printed file is looked for first, so it decides even when a waiting ".FAK" is there as
    // well. Only the queue is refused: the caller still records the stock and the takings of the
    // change.
    if (p.rah.istniejePlik()) {
        e.Label26 = kWydrukowany;
        e.CmdDrukujParagon = false;
        Krytyczny(d, QStringLiteral(" Brak możliwości wydruku ponownego paragonu !"),
                  QStringLiteral("Paragon do tego rahunku już był wydrukowany "));
        return false;
    }
    // With no waiting file, a rewrite makes sense only if lines sold in this editing session are
    // already due to be appended.
    if (!p.fak.istniejePlik() && e.zmiany.rodzajKolejki != ZmianyEdytora::Kolejka::Dopisz) return false;
    e.Label26 = QStringLiteral("Zamienny Paragon do tego rachunku jest przygotowany !");
    e.CmdDrukujParagon = true;
    e.zmiany.rodzajKolejki = ZmianyEdytora::Kolejka::Przepisz;
    // The lines gathered for appending are dropped because their rows are already in e.pozycje,
    // and the save builds a rewritten queue from all the rows.
    e.zmiany.kolejka.clear();
    return true;
}

// The "F" line of the whole invoice: its reversal (a negative amount) or the cancelling of it. The amount
// is written from whole grosze, so that no digit of a single-precision value reaches the file.
void StornoFaktury(EdytorFaktury& e, const AppState& stan, std::int64_t grosze) {
    // The kind of reversal comes from e.odwroconaKarta, so that field must be set before the call.
    // It stays as it was until the cancelling line is written, which makes the two lines agree.
    e.zmiany.utarg.push_back(
        LiniaStornaFaktury(e.txtNumerKolejnyFakturySprzedazy, e.odwroconaKarta, static_cast<double>(grosze) / 100.0, stan));
}

// A takings line of the invoice, followed, while the invoice stands reversed, by its "F" line of the
// opposite value (in grosze), so that the day's cash takes only what was paid in cash.
void DopiszUtarg(EdytorFaktury& e, const AppState& stan, PozycjaUtargu u, std::int64_t wartosc) {
    // The order matters: the goods line comes first and its reversal directly after it. On a
    // reversed invoice a sale worth 12,30 arrives as 1230 and is followed by an "F" line of
    // -12,30. A zero value needs no such line.
    e.zmiany.utarg.push_back(std::move(u));
    if (!e.odwrocona || wartosc == 0) return;
    StornoFaktury(e, stan, -wartosc);
}

// A quantity that leaves the invoice's line `r` (negative: comes back): the stock of the line's goods file,
// the waiting queue and the takings.
void PrzeniesIlosc(EdytorFaktury& e, const AppState& stan, const WierszEdytora& r, float dodatkowa, Dialogs& d) {
    // The row must already be in its final state, or be a copy of a removed one, when this is
    // called. A positive quantity means more goods sold, a negative one goods given back, and the
    // same sign goes to the stock change and to the takings.
    e.zmiany.towary.push_back({PlikTowarowyLinii(r[K::NrFaktZakupu]), LiczbaNaPoczatku(r[K::NrTowaru], Przecinek::JakKropka), dodatkowa});
    const bool przepisana = PrzepiszKolejke(e, stan, d);
    // The takings line is the row's queue line with the quantity that left and no discount.
    PozycjaUtargu u = LiniaKolejki(r);
    // The net price is written as a rounded number when the queue is being rewritten, and
    // otherwise as the row's own text, so the result of PrzepiszKolejke also shapes the takings
    // line.
    u.CenaNetto = przepisana ? Item::LiczbaPojedyncza(ZaokraglijKwote(LiczbaNaPoczatku(r[K::CenNetSp], Przecinek::JakKropka)))
                             : Item::Tekst(r[K::CenNetSp]);
    // LiniaKolejki filled in the row's whole quantity; the takings may record only the difference,
    // or the goods sold earlier would be counted again.
    u.Ilosc = Item::LiczbaPojedyncza(dodatkowa);
    u.Rabat = Item::Tekst(QString());
    // The value passed on is the moved quantity times the gross unit price: 2 more at 12,30 give
    // 24,60, that is 2460 grosze. It is used only if the invoice stands reversed.
    DopiszUtarg(e, stan, std::move(u), GroszeKwoty(ZaokraglijKwote(static_cast<double>(dodatkowa) * static_cast<float>(LiczbaNaPoczatku(r[K::CenBrSp], Przecinek::JakKropka)))));
}

// The stock shown in the goods grid for the goods of a line, when the grid shows that line's goods file.
void PokazStan(WynikZmiany& wynik, const SiatkaTowarowZmian& siatka, PlikTowarowy plik, double nrTowaru, float zmiana) {
    // Goods numbers are matched only within one goods file, so a grid showing the other file is
    // left alone. This changes the display only; the stock itself is changed at the save from
    // e.zmiany.towary.
    if (siatka.zrodlo != plik) return;
    for (std::size_t i = 0; i < siatka.wiersze.size(); ++i) {
        const WierszTowaru& w = siatka.wiersze[i];
        if (LiczbaNaPoczatku(KomorkaTowaruEdytora(w, KT::NrKol), Przecinek::JakKropka) != nrTowaru) continue;
        // `zmiana` is added to the stock shown, so its sign is opposite to the quantity sold:
        // selling 2 more passes -2, and removing a line of 5 passes 5.
        wynik.towary.push_back({static_cast<int>(i), KT::Ilosc, TekstLiczbyPojedynczej(static_cast<float>(LiczbaNaPoczatku(KomorkaTowaruEdytora(w, KT::Ilosc), Przecinek::JakKropka)) + zmiana)});
    }
}

// The invoice's debt follows every change of its gross total, for an invoice not paid in cash.
void ZmienDlug(EdytorFaktury& e, std::int64_t bruttoPrzed) {
    // Call this after the totals have been renewed, with the gross total taken before the change.
    // Going from 100,00 to 112,30 adds 1230 grosze, and several changes before one save add up.
    if (PlatnoscBezDlugu(e.CmbSposobPlatnosci)) return;
    e.zmiany.zmianaDlugu += Grosze(e.LbWartoscBrSprz) - bruttoPrzed;
}

// The recomputation option the quantity change selects: the one VatOdBrutto names, recomputed only when it
// was not the selected one.
void WybierzMetode(EdytorFaktury& e, AppState& stan, Dialogs& d) {
    // Option6 doubles as the memory of the method in use: true means counting from gross, false
    // from net. When it already agrees with VatOdBrutto, the other lines keep their values.
    if (e.Option6 == stan.tryby.VatOdBrutto) return;
    e.Option6 = stan.tryby.VatOdBrutto;
    if (e.Option6) PrzeliczOdBrutto(e, stan, d);
    else PrzeliczOdNetto(e, stan, d);
}

// ---- the six changes of a line; each false when the run ends with nothing changed

bool ZmienNazwe(WierszEdytora& r, int w, Dialogs& d) {
    // The current name is offered as the answer, so confirming the box unchanged still counts as a
    // change, while clearing it leaves the old name.
    const auto a = d.Zapytaj(QStringLiteral("Poz.") + QString::number(w) + QStringLiteral(".Aktualna nazwa towaru = ") +
                                 r[K::Nazwa] + kLf + QStringLiteral("Wpisz nową nazwę towaru maximum 3 linie!"),
                             QStringLiteral(" Zmiana nazwy towaru na fakturze sprzedaży poz.") + QString::number(w), r[K::Nazwa]);
    if (PustaLubZero(a)) return false;
    r[K::Nazwa] = *a;
    return true;
}

bool ZmienPKWiU(WierszEdytora& r, int w, Dialogs& d) {
    const auto a = PytanieOPozycje(d, r, w, QStringLiteral("Aktualny Symbol PKWiU = "), K::PKWiU,
                                   QStringLiteral("Wpisz poprawioną PKWiU !"), QStringLiteral("Zmiana PKWiU !"));
    // An empty answer is accepted here, unlike in the other changes, and clears the symbol; the
    // function therefore has no result other than true.
    r[K::PKWiU] = a.value_or(QString());
    return true;
}

// Gives the additional quantity; nothing when the run ends.
std::optional<float> ZmienIlosc(EdytorFaktury& e, AppState& stan, int w, Dialogs& d) {
    // `w` counts from 1 and was checked against the rows by ZmienPozycjeEdytora, hence the
    // subtraction without a check here.
    WierszEdytora& r = e.pozycje[static_cast<std::size_t>(w - 1)];
    const auto a = PytanieOPozycje(d, r, w, QStringLiteral("Aktualna ilość towaru = "), K::Ilosc,
                                   QStringLiteral("Wpisz ilość dodatkowo sprzedawanego towaru(+/-) !"),
                                   QStringLiteral("Sprzedaż towaru !"));
    if (PustaLubZero(a)) return std::nullopt;
    const float dodatkowa = static_cast<float>(LiczbaNaPoczatku(*a, Przecinek::JakKropka));
    // The answer is a difference and not the new quantity: a line of 2 with "-0,5" typed becomes
    // 1,5.
    const float nowa = ZaokraglijKwote(static_cast<double>(static_cast<float>(LiczbaNaPoczatku(r[K::Ilosc], Przecinek::JakKropka))) + dodatkowa);
    // A quantity of zero is refused before anything is written to the row, so the line, the totals
    // and the waiting changes stay as they were.
    if (nowa == 0) {
        Krytyczny(d, QStringLiteral("Wpisanie do faktury pozycji z zerową wartością nie ma sensu - możesz usunać pozycję funkcją Usuń"));
        return std::nullopt;
    }
    r[K::Ilosc] = TekstLiczbyPojedynczej(nowa);
    const float netto = ZaokraglijKwote(static_cast<double>(nowa) * static_cast<float>(LiczbaNaPoczatku(r[K::CenNetSp], Przecinek::JakKropka)));
    r[K::WarNetto] = TekstLiczbyPojedynczej(netto);
    // VAT is worked out from the line's net value, so 3 pieces at 10,00 and 23% give 30,00 net,
    // 6,90 VAT and 36,90 gross.
    const float vat = ZaokraglijKwote(StawkaPozycji(r[K::Vat]) / 100 * netto);
    WybierzMetode(e, stan, d);
    // The gross value is written after the possible change of method, so it stands over whatever
    // the recomputation put there. The row is reached by its index again because the recomputation
    // was given the whole invoice.
    e.pozycje[static_cast<std::size_t>(w - 1)][K::WarBrutto] = FormatujLiczbe(ZaokraglijKwote(static_cast<double>(vat) + netto), u"######0.00");
    return dodatkowa;
}

// The typed net price leads and the remaining values follow from it: margin, gross unit price,
// then the line's net and gross values. The quantity and the purchase price are only read.
bool ZmienCeneNetto(WierszEdytora& r, int w, Dialogs& d) {
    const auto a = PytanieOPozycje(d, r, w, QStringLiteral("Aktualna cena netto towaru = "), K::CenNetSp,
                                   QStringLiteral("Wpisz poprawioną cenę netto sprzedaży towaru !"),
                                   QStringLiteral("Zmiana ceny netto sprzedaży towaru!"));
    if (PustaLubZero(a)) return false;
    const float cena = static_cast<float>(LiczbaNaPoczatku(*a, Przecinek::JakKropka)), ilosc = static_cast<float>(LiczbaNaPoczatku(r[K::Ilosc], Przecinek::JakKropka));
    const float s = static_cast<float>(StawkaPozycji(r[K::Vat]));
    r[K::CenNetSp] = TekstLiczbyPojedynczej(cena);
    r[K::Marza] = TekstLiczbyPojedynczej(Marza(cena, static_cast<float>(LiczbaNaPoczatku(r[K::CenNetZ], Przecinek::JakKropka))));
    const float vatJednostki = ZaokraglijKwote(static_cast<double>(s) * cena / 100);
    const float bruttoJednostki = DwaMiejsca(static_cast<double>(vatJednostki) + cena);
    const float netto = ZaokraglijKwote(static_cast<double>(ilosc) * cena);
    // The line's VAT comes from its net value and is rounded only together with it. At 0,33 net,
    // 23% and 10 pieces the unit gross is 0,41, but the line is 3,30 + 0,759 = 4,06 and not 4,10.
    const float vat = netto * s / 100;
    r[K::CenBrSp] = TekstLiczbyPojedynczej(bruttoJednostki);
    r[K::WarNetto] = FormatujLiczbe(netto, u"######0.00");
    r[K::WarBrutto] = FormatujLiczbe(DwaMiejsca(static_cast<double>(vat) + netto), u"######0.00");
    return true;
}

// The net price and the quantity stay, and the gross side follows the new rate: 2 pieces at 100,00
// moved to 8% give a unit gross of 108,00 and a line gross of 216,00. A refused answer leaves the
// row untouched.
bool ZmienStawke(WierszEdytora& r, int w, const AppState& stan, Dialogs& d) {
    const auto a = PytanieOPozycje(d, r, w, QStringLiteral("Aktualna stawka VAT = "), K::Vat,
                                   QStringLiteral("Wpisz poprawioną stawke VAT !"), QStringLiteral("Zmiana stawki VAT!"));
    if (!a || a->isEmpty() || *a == u" ") {
        Krytyczny(d, QStringLiteral("Stawka Vat poza zakresem ustalonych wartości Vat w Instalacyjne>Stawki"), QStringLiteral(" Zmień !"));
        return false;
    }
    const QString m = a->trimmed().toLower();
    // The texts for no tax count as 0% in the arithmetic, but this does not admit them: the answer
    // must still be found in the list of rates below.
    const float s = m == u"zw" || m == u"np" || m == u"0" || m == u"-" ? 0.0f : static_cast<float>(LiczbaNaPoczatku(*a, Przecinek::JakKropka));
    const auto& stawki = stan.parametry.StawkiVat;
    // The answer is compared exactly as typed, with its spaces and letter case, so the text stored
    // in the row is one of the texts in StawkiVat.
    if (std::find(stawki.begin(), stawki.end(), *a) == stawki.end()) {
        Krytyczny(d, QStringLiteral(" Wpisana stawka VAT jest poza zakresu obowiązujących stawek "),
                  QStringLiteral("Musisz wpisać stawkę z Instalacyjne>STAWKI"));
        return false;
    }
    r[K::Vat] = *a;
    const float cena = static_cast<float>(LiczbaNaPoczatku(r[K::CenNetSp], Przecinek::JakKropka)), ilosc = static_cast<float>(LiczbaNaPoczatku(r[K::Ilosc], Przecinek::JakKropka));
    r[K::Marza] = TekstLiczbyPojedynczej(Marza(cena, static_cast<float>(LiczbaNaPoczatku(r[K::CenNetZ], Przecinek::JakKropka))));
    const float vatJednostki = DwaMiejsca(static_cast<double>(s) * cena / 100);
    const float netto = ZaokraglijKwote(static_cast<double>(ilosc) * cena);
    const float vat = ZaokraglijKwote(static_cast<double>(s) * netto / 100);
    r[K::CenNetSp] = TekstLiczbyPojedynczej(cena);
    r[K::CenBrSp] = TekstLiczbyPojedynczej(vatJednostki + cena);
    r[K::WarNetto] = FormatujLiczbe(netto, u"######0.00");
    r[K::WarBrutto] = FormatujLiczbe(vat + netto, u"######0.00");
    return true;
}

// The typed gross price leads and the net price is derived from it: 12,30 at 23% gives 12,30 * 100
// / 123 = 10,00.
bool ZmienCeneBrutto(WierszEdytora& r, int w, Dialogs& d) {
    const auto a = PytanieOPozycje(d, r, w, QStringLiteral("Aktualna cena brutto towaru = "), K::CenBrSp,
                                   QStringLiteral("Wpisz poprawioną cenę brutto towaru !"),
                                   QStringLiteral("Zmiana ceny brutto towaru!"));
    if (PustaLubZero(a)) return false;
    const float brutto = static_cast<float>(LiczbaNaPoczatku(*a, Przecinek::JakKropka)), ilosc = static_cast<float>(LiczbaNaPoczatku(r[K::Ilosc], Przecinek::JakKropka));
    const double s = StawkaPozycji(r[K::Vat]);
    r[K::CenBrSp] = TekstLiczbyPojedynczej(brutto);
    const float cena = ZaokraglijKwote(static_cast<double>(brutto) * 100 / (100 + s));
    r[K::CenNetSp] = TekstLiczbyPojedynczej(cena);
    r[K::Marza] = TekstLiczbyPojedynczej(Marza(cena, static_cast<float>(LiczbaNaPoczatku(r[K::CenNetZ], Przecinek::JakKropka))));
    r[K::WarNetto] = TekstLiczbyPojedynczej(DwaMiejsca(ZaokraglijKwote(static_cast<double>(ilosc) * cena)));
    // The line's gross is the quantity times the typed price, not net plus VAT. With 1,00 gross,
    // 23% and 10 pieces the net unit price is 0,81 and the line's net 8,10, yet its gross stays
    // exactly 10,00.
    r[K::WarBrutto] = FormatujLiczbe(DwaMiejsca(ZaokraglijKwote(static_cast<double>(ilosc) * brutto)), u"######0.00");
    return true;
}

// ---- the goods grid

void ZmienCeneTowaru(WynikZmiany& wynik, const WierszTowaru& t, int w, Dialogs& d) {
    // Only the goods grid is affected: the new gross price, margin and net price are returned as
    // cell changes, and neither the invoice nor its waiting changes are touched. A later sale
    // reads the price from the grid's cell.
    const auto kom = [&](int k) { return KomorkaTowaruEdytora(t, k); };
    const auto a = d.Zapytaj(QStringLiteral("Wpisz zmienioną kwotę brutto sprzedaży !") + kLf + QString::number(w) + u'.' +
                                 kom(KT::Nazwa) + kLf + QStringLiteral("Kwota zmieniana = ") + kom(KT::BruttoS),
                             QStringLiteral("Zmiana kwoty brutto sprzedazy !") + Pozycja(w), kom(KT::BruttoS));
    if (PustaLubZero(a)) return;
    const double s = StawkaPozycji(kom(KT::Vat));
    const float netto = ZaokraglijKwote(static_cast<double>(static_cast<float>(LiczbaNaPoczatku(*a, Przecinek::JakKropka))) * 100 / (100 + s));
    const float zakup = static_cast<float>(LiczbaNaPoczatku(kom(KT::NettoZak), Przecinek::JakKropka));
    // Cell changes count rows from 0, whereas the row number shown to the user starts at 1.
    const int i = w - 1;
    wynik.towary.push_back({i, KT::BruttoS, *a});
    wynik.towary.push_back({i, KT::Marza, TekstLiczbyPojedynczej(zakup > 0 ? Marza(netto, zakup) : 0.0f)});
    wynik.towary.push_back({i, KT::NettoSpr, TekstLiczbyPojedynczej(netto)});
}

// Sells a quantity of the chosen goods as a new invoice line. The values are worked out first,
// then totals, row, stock, receipt queue, takings and debt are all fed from them, so a change to
// the arithmetic reaches every one of those places.
void Sprzedaj(WynikZmiany& wynik, EdytorFaktury& e, AppState& stan, const SiatkaTowarowZmian& siatka, int w, Dialogs& d) {
    const WierszTowaru& t = siatka.wiersze[static_cast<std::size_t>(w - 1)];
    const auto kom = [&](int k) { return KomorkaTowaruEdytora(t, k); };
    const auto a = d.Zapytaj(QStringLiteral("Wpisz ilość sprzedawanego towaru !") + kLf + QString::number(w) + u'.' +
                                 kom(KT::Nazwa) + kLf + QStringLiteral("Aktualna ilość towaru = ") + kom(KT::Ilosc),
                             QStringLiteral("Sprzedaż towaru !") + Pozycja(w));
    if (PustaLubZero(a)) return;
    // The gross total is read before the sale changes it, since the new total is this value plus
    // the line's gross.
    const std::int64_t bruttoPrzed = Grosze(e.LbWartoscBrSprz);
    const float ilosc = static_cast<float>(LiczbaNaPoczatku(*a, Przecinek::JakKropka));
    wynik.towary.push_back({w - 1, KT::Ilosc, FormatujLiczbe(ZaokraglijKwote(static_cast<double>(static_cast<float>(LiczbaNaPoczatku(kom(KT::Ilosc), Przecinek::JakKropka))) - ilosc), u"####0.00")});

    // The prices of the sale.
    const QString stawkaTowaru = kom(KT::Vat);
    const double s = StawkaPozycji(stawkaTowaru);
    double brutto = static_cast<float>(LiczbaNaPoczatku(kom(KT::BruttoS), Przecinek::JakKropka));
    // The discount is a percentage taken off the gross unit price before anything else is derived:
    // 10 on 123,00 leaves 110,70. An empty field means no discount.
    if (!e.txtRabaTS.isEmpty()) brutto *= 1 - static_cast<double>(static_cast<float>(LiczbaNaPoczatku(e.txtRabaTS, Przecinek::JakKropka))) / 100;
    const float bruttoJednostki = ZaokraglijKwote(brutto);
    // Two net prices are kept: the one not rounded to grosze, used for the line's values when
    // counting from net, and the rounded one shown in the row.
    const float nettoSurowa = static_cast<float>(static_cast<double>(bruttoJednostki) * 100 / (100 + s));
    const float nettoJednostki = ZaokraglijKwote(nettoSurowa);
    const double zakup = LiczbaNaPoczatku(kom(KT::NettoZak), Przecinek::JakKropka);
    float wn, wv, wb;
    // Counting from net multiplies the unit amounts: 10 pieces at 1,00 gross and 23% give 8,13 net
    // and 10 * 0,19 = 1,90 VAT, so 10,03 gross.
    if (!e.Option6) {
        const float vatJednostki = ZaokraglijKwote(static_cast<double>(bruttoJednostki) - nettoSurowa);
        wn = ZaokraglijKwote(static_cast<double>(ilosc) * nettoSurowa);
        wv = ZaokraglijKwote(static_cast<double>(ilosc) * vatJednostki);
        wb = ZaokraglijKwote(static_cast<double>(wv) + wn);
    } else {
        // Counting from gross keeps quantity times price as the line's gross and splits it
        // afterwards. The same 10 pieces at 1,00 give 10,00 gross, 8,13 net and 1,87 VAT.
        wb = ZaokraglijKwote(static_cast<double>(ilosc) * bruttoJednostki);
        wn = ZaokraglijKwote(static_cast<double>(wb) * 100 / (100 + s));
        wv = wb - wn;
    }
    // The same formatted texts go into the row and into the totals, so the totals grow by exactly
    // the amounts that the row shows.
    const QString tn = FormatujLiczbe(wn, u"######0.00"), tv = FormatujLiczbe(wv, u"######0.00"), tb = FormatujLiczbe(wb, u"######0.00");

    // The totals, in whole grosze.
    e.lbVAT = NajkrotszaZGroszy(Grosze(e.lbVAT) + Grosze(tv));
    e.lbNetto = NajkrotszaZGroszy(Grosze(e.lbNetto) + Grosze(tn));
    e.LbWartoscBrSprz = NajkrotszaZGroszy(bruttoPrzed + Grosze(tb));
    // The counter is raised before the row is built, because its new value becomes the row's
    // number.
    stan.wartosci.LicznikWierszy = static_cast<qint16>(stan.wartosci.LicznikWierszy + 1);

    const QString stawka = StawkaSlowna(stawkaTowaru) ? stawkaTowaru.trimmed() : TekstLiczbyPojedynczej(static_cast<float>(s));
    WierszEdytora n;
    n[K::NrKol] = QString::number(stan.wartosci.LicznikWierszy);
    n[K::Nazwa] = kom(KT::Nazwa);
    n[K::CenNetSp] = TekstLiczbyPojedynczej(nettoJednostki);
    n[K::Ilosc] = TekstLiczbyPojedynczej(ilosc);
    n[K::WarNetto] = tn;
    n[K::Vat] = stawka;
    n[K::WarBrutto] = tb;
    n[K::JMiary] = kom(KT::JMiar);
    n[K::CenNetZ] = TekstLiczbyPojedynczej(static_cast<float>(zakup));
    // Without a purchase price the margin is left empty, which also avoids dividing by zero.
    n[K::Marza] = zakup > 0 ? TekstLiczbyPojedynczej(ZaokraglijKwote(static_cast<double>(nettoJednostki) / zakup * 100 - 100)) : QString();
    n[K::CenBrSp] = TekstLiczbyPojedynczej(bruttoJednostki);
    n[K::DataZakupu] = kom(KT::DataZakup);
    n[K::CenaBZ] = kom(KT::KodTow);
    n[K::PKWiU] = kom(KT::PKWiU);
    n[K::DataSprzed] = e.txtDataSprzedazy;
    n[K::NrFaktZakupu] = kom(KT::NrFaktury);
    n[K::NrKatalogowy] = kom(KT::NrKatalog);
    n[K::Dostawca] = kom(KT::Kontrahent);
    n[K::NrTowaru] = kom(KT::NrKol);
    n[K::GrTowaru] = kom(KT::GrTowarow);
    // Goods of the second file are marked as the entry window marks them, so that a later change or removal
    // gives their stock back there.
    if (siatka.zrodlo == PlikTowarowy::Pozostale) {
        n[K::NrFaktZakupu] = QStringLiteral("PozSprzedaz");
        n[K::Dostawca] = QStringLiteral("wlasne");
    }
    e.pozycje.push_back(n);
    // KliknijTowarEdytora takes the value 1 as a request to sell from almost any column; after the
    // reset the next click is judged by its own column again.
    stan.siatka.ZnacznikKlawisza = 0;

    // The stock change names the goods file the grid is showing, because the goods number alone
    // does not tell the two files apart.
    if (ilosc != 0) e.zmiany.towary.push_back({siatka.zrodlo, LiczbaNaPoczatku(kom(KT::NrKol), Przecinek::JakKropka), ilosc});
    if (!e.Option2) e.CmdDrukujParagon = false;
    const QString numer = NumerDokumentuTekst(e.txtNumerKolejnyFakturySprzedazy);
    PozycjaUtargu u;
    u.NrTowaru = Item::Tekst(kom(KT::NrKol));
    u.Nazwa = Item::Tekst(kom(KT::Nazwa));
    u.CenaNetto = Item::LiczbaPojedyncza(nettoJednostki);
    u.StawkaVat = Item::Tekst(stawka);
    u.Ilosc = Item::LiczbaPojedyncza(ilosc);
    u.CenaBrutto = Item::Tekst(TekstLiczbyPojedynczej(bruttoJednostki));
    u.CenaNettoZakupu = Item::Tekst(kom(KT::NettoZak));
    u.DataZakupu = Item::Tekst(kom(KT::DataZakup));
    u.NrFakturyZakupu = Item::Tekst(kom(KT::NrFaktury));
    u.Dostawca = Item::Tekst(kom(KT::Kontrahent));
    u.Grupa = Item::Tekst(kom(KT::GrTowarow));
    u.JednostkaMiary = Item::Tekst(kom(KT::JMiar));
    u.NrKatalogowy = Item::Tekst(kom(KT::NrKatalog));
    u.CenaBruttoPierwotna = Item::Tekst(kom(KT::KodTow));
    // Once a rewrite is due, the new line reaches the queue through e.pozycje, so it is not
    // gathered a second time for appending.
    if (DrukarkaFiskalnaPodlaczona(stan) && e.Option2 && e.zmiany.rodzajKolejki != ZmianyEdytora::Kolejka::Przepisz) {
        e.zmiany.rodzajKolejki = ZmianyEdytora::Kolejka::Dopisz;
        // The queue receives a copy at this point. The fields changed below, such as the numeric
        // prices and the invoice number in NrKatalogowy, belong to the takings line only.
        e.zmiany.kolejka.push_back(u);
    }
    if (!StawkaSlowna(stawka)) u.StawkaVat = Item::LiczbaPojedyncza(static_cast<float>(s));
    u.CenaBrutto = Item::LiczbaPojedyncza(bruttoJednostki);
    u.CenaNettoZakupu = Item::LiczbaPojedyncza(static_cast<float>(zakup));
    u.NrKatalogowy = Item::Tekst(numer + u'/' + stan.data.DataListy.mid(3, 2));
    DopiszUtarg(e, stan, std::move(u), Grosze(tb));
    // The line's gross is added to the debt directly instead of through ZmienDlug, as it is the
    // whole difference this sale makes to the total.
    if (!PlatnoscBezDlugu(e.CmbSposobPlatnosci)) e.zmiany.zmianaDlugu += Grosze(tb);
    e.zmiany.pozycje = true;
    stan.pozycje.LicznikPozycji = 0;
    wynik.zmieniono = true;
}

// The invoice's key in the debts register: the name of its file.
QString KluczDlugu(const EdytorFaktury& e) {
    return QStringLiteral("Fs") + e.txtDataSprzedazy.right(2) + e.txtDataSprzedazy.mid(3, 2) +
           NumerDokumentuTekst(e.txtNumerKolejnyFakturySprzedazy) + QStringLiteral(".dat");
}

// Whether the register, or the record waiting for the save, holds the invoice already. A register that cannot
// be read is reported; the records read before stay the answer, and the save reads it again under its hold.
bool WDlugach(const EdytorFaktury& e, const AppState& stan, Dialogs& d) {
    // A record waiting for the save counts as present, so a second change of payment method before
    // that save does not prepare the same debt twice.
    if (e.zmiany.nowyDlug) return true;
    const QString klucz = KluczDlugu(e);
    OdczytDlugow odczyt;
    try {
        odczyt = CzytajDlugi(CzytajPlikJesliJest(SciezkaDlugow(KatalogFirmy(stan), PlikDlugow::Dlugi)));
    } catch (const Blad& b) {
        d.Komunikat(QStringLiteral(" Bład ") + QString::number(b.numer()) + QStringLiteral(" w linii 221"), Przyciski::OK,
                    Ikona::Brak, {});
    }
    return std::any_of(odczyt.rekordy.begin(), odczyt.rekordy.end(), [&](const Dlug& d) {
        const auto plik = PlikDokumentuDlugu(d);
        // A record that yields no document name cannot match, and letter case is ignored in the
        // comparison.
        return plik && plik->compare(klucz, Qt::CaseInsensitive) == 0;
    });
}

// The number 0 and the amount are provisional: the save replaces them with the next number in the
// register and with the gross total of that moment.
Dlug NowyDlug(const EdytorFaktury& e) {
    Dlug n;
    n.NrKolejny = Item::Liczba(0);
    n.Nazwisko = Item::Tekst(ZamienCudzyslowy(e.txtNazwisko.trimmed()));
    n.Imie = Item::Tekst(ZamienCudzyslowy(e.txtImie));
    n.Miejscowosc = Item::Tekst(e.txtMiejscowosc);
    n.Ulica = Item::Tekst(e.txtUlica);
    n.Telefon = Item::Tekst(e.txtTelefon);
    n.Poczta = Item::Tekst(e.txtPoczta);
    n.NrDomu = Item::Tekst(e.txtNrDomu);
    n.NrFaktury = Item::Tekst(e.txtNumerKolejnyFakturySprzedazy);
    n.DataZakupu = Item::Tekst(e.txtDataSprzedazy);
    n.KwotaDlugu = Item::Tekst(e.LbWartoscBrSprz);
    n.Kod = Item::Tekst(e.txtKod);
    for (SplataDlugu& s : n.Splaty) s = {Item::Tekst(QString()), Item::Tekst(QString())};
    n.TerminSplaty = Item::Tekst(e.txtTerminPlatnosci);
    n.Uwagi = Item::Tekst(KluczDlugu(e));
    n.Lokal = Item::Tekst(e.txtNrLokalu);
    n.Skrot = Item::Tekst(QString());
    n.Nip = Item::Tekst(QString());
    n.DataPrzeniesienia = Item::Tekst(QString());
    n.Limit = Item::Tekst(QString());
    n.PoleZapasowe = Item::Tekst(QString());
    return n;
}

}  // namespace

// ---- the payment methods

OpisPlatnosci OpiszPlatnosc(const QString& sposob) {
    // The debt question and the reversal are decided separately. A card payment is reversed but
    // raises no question about a debt, and so is a prepayment, while a transfer gets both. An
    // empty `storno` marks cash and is what ZmienSposobPlatnosciEdytora branches on.
    OpisPlatnosci o;
    o.dni = DniPlatnosci(sposob);
    const QString duze = sposob.toUpper();
    const bool odRazu = duze.left(7).trimmed() == u"GOTOWKA" || duze.left(5).trimmed() == u"KARTA" ||
                        duze.left(10).trimmed() == u"PRZEDPŁATA";
    o.pytanieODlug = !odRazu;
    if (!PlatnoscGotowkowa(sposob))
        o.storno = PlatnoscKarta(sposob) ? QStringLiteral("- zapłacono kartą płatniczą") : QStringLiteral("-przelewem");
    return o;
}

// Cash is recognised here by the ending of the text, whereas PlatnoscBezDlugu looks at its
// beginning; both need this exact letter case. The plain text "Gotowka" satisfies both.
bool PlatnoscGotowkowa(const QString& sposob) { return sposob.trimmed().right(7) == u"Gotowka"; }
bool PlatnoscKarta(const QString& sposob) { return sposob.trimmed().left(5).toUpper() == u"KARTA"; }
bool PlatnoscBezDlugu(const QString& sposob) { return sposob.trimmed().left(7) == u"Gotowka"; }

// ---- the line grid

void SumyPozycjiEdytora(EdytorFaktury& e) {
    // The totals are summed afresh from the rows, and VAT is the difference of the two sums, so
    // net plus VAT always equals gross: 81,30 and 100,00 give 18,70. With no rows all three are
    // zero.
    SumaKwot netto, brutto;
    for (const WierszEdytora& r : e.pozycje) {
        netto.dodaj(LiczbaNaPoczatku(r[K::WarNetto], Przecinek::JakKropka));
        brutto.dodaj(LiczbaNaPoczatku(r[K::WarBrutto], Przecinek::JakKropka));
    }
    e.lbNetto = ZGroszy(netto.grosze(), u"#########0.00");
    e.lbVAT = NajkrotszaZGroszy(brutto.grosze() - netto.grosze());
    e.LbWartoscBrSprz = ZGroszy(brutto.grosze(), u"#########0.00");
}

// Changes the cell chosen in the line grid. The order is fixed: remember the old gross total,
// change the row, renew the totals, then move goods and takings, and finally adjust the debt by
// the difference.
WynikZmiany ZmienPozycjeEdytora(EdytorFaktury& e, AppState& stan, const SiatkaTowarowZmian& siatka, Dialogs& d) {
    WynikZmiany wynik;
    const int w = stan.pozycje.WierszPozycji, k = stan.pozycje.KolumnaPozycji;
    if (w < 1 || w > static_cast<int>(e.pozycje.size())) return wynik;
    if (OdmowaZmiany(e, d)) return wynik;
    const std::int64_t bruttoPrzed = Grosze(e.LbWartoscBrSprz);
    WierszEdytora& r = e.pozycje[static_cast<std::size_t>(w - 1)];
    float dodatkowa = 0;
    bool zmiana = false;
    switch (k) {
    case K::Nazwa: zmiana = ZmienNazwe(r, w, d); break;
    case K::Ilosc:
        if (const auto ilosc = ZmienIlosc(e, stan, w, d)) {
            dodatkowa = *ilosc;
            zmiana = true;
        }
        break;
    case K::CenNetSp: zmiana = ZmienCeneNetto(r, w, d); break;
    case K::Vat: zmiana = ZmienStawke(r, w, stan, d); break;
    case K::PKWiU: zmiana = ZmienPKWiU(r, w, d); break;
    case K::CenBrSp: zmiana = ZmienCeneBrutto(r, w, d); break;
    default: break;
    }
    // For these columns no change means the user gave up or was refused, so nothing further may
    // happen. The PKWiU column and those without an editor go on to the summing of the totals.
    if (!zmiana && (k == K::Nazwa || k == K::Ilosc || k == K::CenNetSp || k == K::Vat || k == K::CenBrSp)) return wynik;
    SumyPozycjiEdytora(e);
    // The row is looked up again because a quantity change may have recomputed the whole invoice
    // since `r` was taken.
    const WierszEdytora& po = e.pozycje[static_cast<std::size_t>(w - 1)];
    // Only a quantity change sets this value; a corrected price, rate or name moves no goods and
    // adds no takings line.
    if (dodatkowa != 0) {
        PokazStan(wynik, siatka, PlikTowarowyLinii(po[K::NrFaktZakupu]), LiczbaNaPoczatku(po[K::NrTowaru], Przecinek::JakKropka), -dodatkowa);
        PrzeniesIlosc(e, stan, po, dodatkowa, d);
    }
    ZmienDlug(e, bruttoPrzed);
    if (zmiana) e.zmiany.pozycje = true;
    wynik.zmieniono = zmiana;
    return wynik;
}

// ---- the goods grid

WynikZmiany KliknijTowarEdytora(EdytorFaktury& e, AppState& stan, const SiatkaTowarowZmian& siatka, Dialogs& d) {
    WynikZmiany wynik;
    const int w = stan.siatka.WierszSiatki;
    int kolumna = stan.siatka.KolumnaSiatki;
    if (w < 1 || w > static_cast<int>(siatka.wiersze.size())) return wynik;
    // With the key marker set, a click in any column other than the gross price counts as one in
    // the quantity column, and so starts a sale.
    if (kolumna != KT::BruttoS && stan.siatka.ZnacznikKlawisza == 1) kolumna = KT::Ilosc;
    if (kolumna != KT::BruttoS && kolumna != KT::Ilosc) return wynik;
    // The refusal is checked only after the column, so a click that would change nothing ends
    // before this check.
    if (OdmowaZmiany(e, d)) return wynik;
    if (kolumna == KT::BruttoS) ZmienCeneTowaru(wynik, siatka.wiersze[static_cast<std::size_t>(w - 1)], w, d);
    else Sprzedaj(wynik, e, stan, siatka, w, d);
    return wynik;
}

// ---- removal

WynikZmiany UsunPozycjeEdytora(EdytorFaktury& e, AppState& stan, const SiatkaTowarowZmian& siatka, Dialogs& d) {
    WynikZmiany wynik;
    if (OdmowaZmiany(e, d)) return wynik;
    // An invoice keeps at least one line, so the last one can be removed only after another has
    // been added.
    if (e.pozycje.size() <= 1) {
        Krytyczny(d, QStringLiteral("Wstaw drugą pozycję wówczas możesz usunąć pierwszą!"),
                  QStringLiteral("Błąd- nie można usunać jedynej pozycji faktury"));
        return wynik;
    }
    const int w = stan.pozycje.WierszPozycji;
    if (w < 1 || w > static_cast<int>(e.pozycje.size())) return wynik;
    // A copy is needed here: the row is erased below, while its quantity, goods number and prices
    // are still used afterwards.
    const WierszEdytora r = e.pozycje[static_cast<std::size_t>(w - 1)];
    // The VAT taken off is worked out again from the line's net value; a rate "-" counts as 0.
    const QString stawka = r[K::Vat].trimmed().toLower();
    double ulamek = 0;
    if (stawka != u"np" && stawka != u"zw" && stawka != u"-" && !stawka.isEmpty()) {
        // A rate that is neither one of the texts above nor a number ends the removal before any
        // total or row has changed.
        if (!JestLiczbaRegionalna(stawka, Kropka::JakPrzecinek)) return wynik;
        ulamek = LiczbaNaPoczatku(stawka, Przecinek::JakKropka) / 100;
    }
    const std::int64_t bruttoPrzed = Grosze(e.LbWartoscBrSprz);
    const std::int64_t netto = Grosze(r[K::WarNetto]), brutto = Grosze(r[K::WarBrutto]);
    e.lbNetto = ZGroszy(Grosze(e.lbNetto) - netto, u"#######0.00");
    // The net value is in grosze, so it is divided by 100 before rounding: 23% of 8130 grosze is
    // 0,23 * 81,30 = 18,70, and 1870 grosze come off the VAT total.
    e.lbVAT = ZGroszy(Grosze(e.lbVAT) - GroszeKwoty(ZaokraglijKwote(ulamek * static_cast<double>(netto) / 100)), u"######0.00");
    e.LbWartoscBrSprz = NajkrotszaZGroszy(bruttoPrzed - brutto);
    e.pozycje.erase(e.pozycje.begin() + (w - 1));

    const float ilosc = static_cast<float>(LiczbaNaPoczatku(r[K::Ilosc], Przecinek::JakKropka));
    PokazStan(wynik, siatka, PlikTowarowyLinii(r[K::NrFaktZakupu]), LiczbaNaPoczatku(r[K::NrTowaru], Przecinek::JakKropka), ilosc);
    // The goods come back, hence the minus sign. The row is already gone from e.pozycje by now, so
    // a rewritten queue will not contain it.
    if (ilosc != 0) PrzeniesIlosc(e, stan, r, -ilosc, d);
    ZmienDlug(e, bruttoPrzed);
    e.zmiany.pozycje = true;
    wynik.zmieniono = true;
    return wynik;
}

// ---- payment, amount paid and dates

void TerminZSposobuPlatnosci(EdytorFaktury& e, Dialogs& d) {
    // The sale date must be a full ten characters long and give a term for this payment method.
    // Otherwise the user is told, and the term and the number of days keep their previous values.
    const auto termin = e.txtDataSprzedazy.trimmed().size() == 10 ? TerminDlaFormy(e.CmbSposobPlatnosci, e.txtDataSprzedazy)
                                                                   : std::nullopt;
    if (!termin) {
        KomunikatBrakuDaty(d);
        return;
    }
    e.txtTerminPlatnosci = termin->termin;
    e.lbIloscDni = termin->dni;
}

bool ZmienSposobPlatnosciEdytora(EdytorFaktury& e, AppState& stan, Dialogs& d) {
    if (OdmowaZmiany(e, d)) return false;
    const QString sposob = e.CmbSposobPlatnosci;
    // The same conditions are tested as in TerminZSposobuPlatnosci, but before anything is
    // changed; false therefore means the invoice is as it was.
    if (e.txtDataSprzedazy.trimmed().size() != 10 || !TerminDlaFormy(sposob, e.txtDataSprzedazy)) {
        KomunikatBrakuDaty(d);
        return false;
    }
    TerminZSposobuPlatnosci(e, d);
    e.zmiany.pozycje = true;
    // Cash settles the invoice in full, so the amount paid becomes the gross total and nothing is
    // left to pay.
    if (sposob.left(7).toUpper() == u"GOTOWKA") {
        e.txtZadatek = e.LbWartoscBrSprz;
        e.LbPozostajeDoSplaty = QStringLiteral("0,00");
    } else {
        e.LbPozostajeDoSplaty = e.txtZadatek;
        const bool zmiana = e.txtZadatek != u"0,00";
        e.txtZadatek = QStringLiteral("0,00");
        if (zmiana) ZmienZadatekEdytora(e);
    }
    const OpisPlatnosci o = OpiszPlatnosc(sposob);
    // The amount is the gross total as it stands now, because changes made while reversed added
    // "F" lines of their own. Reversed at 100,00 and then increased by 20,00, the file has -100,00
    // and -20,00, and the cancelling line is 120,00.
    if (!o.storno) {
        // Back to cash: the reversal of the invoice is cancelled by the same line with the amount positive.
        if (e.odwrocona) StornoFaktury(e, stan, Grosze(e.LbWartoscBrSprz));
        e.odwrocona = false;
        return true;
    }
    if (o.pytanieODlug) {
        // Declining, a missing telephone number or an invoice already in the register each end the
        // change before the reversal below. The new term and the amounts set above stay, so the
        // result is still true.
        if (d.Komunikat(QStringLiteral("Tak - wpisanie faktury do długów !! \rNie - rezygnacja !"), Przyciski::TakNie,
                        Ikona::Pytanie, QStringLiteral("Czy wpisać fakturę przelewową do długów ?")) != Odpowiedz::Tak)
            return true;
        if (e.txtTelefon.isEmpty()) {
            Krytyczny(d, QStringLiteral(" Wpisz nr telefonu !"));
            return true;
        }
        if (WDlugach(e, stan, d)) {
            Krytyczny(d, QStringLiteral("Ten Nr faktury juz był wpisany do długów ew. popraw długach !"),
                      QStringLiteral("Popraw w długach"));
            return true;
        }
        // The record carries the gross total as it now stands; the changes before it had no record to change.
        e.zmiany.nowyDlug = NowyDlug(e);
        e.zmiany.zmianaDlugu = 0;
    }
    // Only a move from cash reverses the invoice: one that stands reversed is not reversed twice.
    if (!e.odwrocona) {
        // The kind of payment is stored before the call because StornoFaktury reads it, and it is
        // kept for the line that may later cancel this reversal.
        e.odwroconaKarta = PlatnoscKarta(sposob);
        StornoFaktury(e, stan, -Grosze(e.LbWartoscBrSprz));
        e.odwrocona = true;
    }
    return true;
}

// The remaining amount is the gross total less what was paid: 123,00 with 23,00 paid leaves
// 100,00. If it cannot be worked out, the whole gross total is shown as still due.
void ZmienZadatekEdytora(EdytorFaktury& e) {
    if (e.txtZadatek.isEmpty()) e.txtZadatek = QStringLiteral("0,00");
    const auto pozostaje = PozostajePoWplacie(e.LbWartoscBrSprz, e.txtZadatek);
    e.LbPozostajeDoSplaty = pozostaje ? *pozostaje : e.LbWartoscBrSprz;
}

void WybierzDateEdytora(EdytorFaktury& e, KalendarzEdytora kalendarz, const QDate& dzien, Dialogs& d) {
    // This layout must stay, because the queue and debt names cut the month and year out of the
    // sale date by position.
    const QString tekst = dzien.toString(QStringLiteral("dd-MM-yyyy"));
    switch (kalendarz) {
    case KalendarzEdytora::DataSprzedazy: e.txtDataSprzedazy = tekst; break;
    case KalendarzEdytora::DataKursu: e.txtDataKURSU = tekst; break;
    case KalendarzEdytora::TerminPlatnosci: {
        e.txtTerminPlatnosci = tekst;
        // Only choosing the payment term recounts the days; a new sale date leaves the term and
        // the number of days as they are.
        const std::optional<int> dni = DniDoTerminu(e.txtDataSprzedazy, e.txtTerminPlatnosci);
        if (!dni) {
            KomunikatBrakuDaty(d);
            e.lbIloscDni.clear();
        } else {
            e.lbIloscDni = QString::number(*dni);
        }
        break;
    }
    }
    e.zmiany.pozycje = true;
}

// ---- waiting changes

bool ZmianyCzekaja(const EdytorFaktury& e) { return e.zmiany.czekaja(); }

// True means the printing must not go on. Queue changes reach the ".FAK" file only at the save, so
// until then that file does not show the invoice as edited.
bool OdmowaParagonuPrzyZmianach(const EdytorFaktury& e, Dialogs& d) {
    if (!ZmianyCzekaja(e)) return false;
    d.Komunikat(QStringLiteral("Zmiany faktury nie są zapisane - zapisz je, zanim wydrukujesz paragon !"), Przyciski::OK,
                Ikona::Wykrzyknik, QStringLiteral("Najpierw zapisz zmiany"));
    return true;
}

// Turns the waiting changes into new file contents handed to `zapis`, in the order goods, receipt
// queue, takings, debts. The invoice is const here, so the waiting changes are not cleared; a
// caller that keeps the editor open must see to that, or a second save would apply them again.
bool ZapiszZmianyEdytora(ZapisWieluPlikow& zapis, const EdytorFaktury& e, AppState& stan, Dialogs& d) {
    const ZmianyEdytora& z = e.zmiany;
    const QString katalog = KatalogFirmy(stan);
    if (!z.towary.empty()) {
        auto pliki = PrzygotujStanyTowarow(zapis, stan, z.towary, d);
        // When the stock cannot be prepared, the save ends before the queue, the takings or the
        // debts are handed over.
        if (!pliki) return false;
        for (const auto& [rodzaj, pt] : *pliki) zapis.zapisz(pt.sciezka, pt.tymczasowy, pt.tresc);
    }
    if (z.rodzajKolejki != ZmianyEdytora::Kolejka::Bez) {
        const PlikiKolejki p = KolejkaFaktury(e, stan, true);
        // The queue file is taken before its presence and contents are examined, so the decision
        // below rests on what it holds at the save and not on what the editing saw.
        const BlokadaZapisu& fak = zapis.wez(p.fak, KrokZapisu::Kolejka);
        QByteArray tresc;
        if (z.rodzajKolejki == ZmianyEdytora::Kolejka::Przepisz) {
            std::vector<PozycjaUtargu> linie;
            linie.reserve(e.pozycje.size());
            for (const WierszEdytora& r : e.pozycje) linie.push_back(LiniaKolejki(r));
            // A receipt printed meanwhile keeps its printed queue.
            if (fak.istnieje() || !p.rah.istniejePlik()) tresc = ZapiszRekordy(linie, Ksztalt::WierszNaRekord);
        } else {
            // Appending starts from the file's present contents, or from nothing if it does not
            // exist, and so keeps the lines already waiting.
            tresc = ZDopisanymi(fak.istnieje() ? fak.czytaj() : QByteArray(), ZapiszRekordy(z.kolejka, Ksztalt::WierszNaRekord));
        }
        // Empty contents mean there is nothing to write, and the queue file is left as it is.
        if (!tresc.isEmpty()) zapis.zapisz(p.fak, NazwaTymczasowaDla(p.fak), tresc);
    }
    if (!z.utarg.empty()) {
        // The takings go to the file of the day in DataListy, not to that of the invoice's sale
        // date, so a correction of an older invoice is counted on the day being worked on.
        const Sciezka utarg = ZnajdzSciezkeTworzac(katalog, QStringLiteral("utarg\\UD") + stan.data.DataListy + QStringLiteral(".dta"));
        // A day not opened yet is opened first, as every sale opens it, so that its carry-over line leads.
        if (!utarg.istniejePlik()) OtworzDzien(stan);
        // The file is taken after the day has been opened, so that the lines read here, and kept
        // before the new ones, include what the opening wrote.
        const BlokadaZapisu& b = zapis.wez(utarg, KrokZapisu::DopisanieUtargu);
        zapis.zapisz(utarg, NazwaTymczasowaDla(utarg),
                     ZDopisanymiWKawalkach(b.istnieje() ? b.czytaj() : QByteArray(), ZapiszRekordy(z.utarg, Ksztalt::WierszNaRekord)));
    }
    if (z.zmianaDlugu != 0 || z.nowyDlug) {
        const Sciezka plik = ZnajdzSciezkeTworzac(katalog, u"dlug\\Dlugi.dta");
        const BlokadaZapisu& b = zapis.wez(plik, KrokZapisu::Dlugi);
        // The records are split only as far as the search looks at them; the register is written again from its
        // bytes with the records changed written anew.
        const QByteArray bajty = b.istnieje() ? b.czytaj() : QByteArray();
        RekordyNaZadanie<Dlug> dlugi = CzytajZbiorNaZadanie<Dlug>(bajty);
        // An incomplete register is reported before any record is changed, as writing it back from
        // a partial reading could lose data.
        if (!dlugi.caly()) BladUrwanegoPliku(plik);
        bool zmieniony = false;
        if (z.zmianaDlugu != 0) {
            // The record of this invoice alone, found by the name of its document file.
            constexpr int kNrFaktury = 9, kDataZakupu = 10;
            // The key is the name of the invoice's own file and is not put together from the
            // editor's fields, so a sale date changed in the editor does not hide the existing
            // record.
            const QString klucz = e.plikFaktury.nazwa();
            // The search does not stop at the first match: if several records belong to this
            // invoice, the difference is added to each of them.
            for (std::size_t i = 0; i < dlugi.size(); ++i) {
                const auto dokument = PlikDokumentuDlugu(dlugi.pozycja(i, kDataZakupu), dlugi.pozycja(i, kNrFaktury));
                if (!dokument || dokument->compare(klucz, Qt::CaseInsensitive) != 0) continue;
                Dlug& dlug = dlugi.zmien(i);
                // The sum is kept in grosze: a debt of 100,00 with a waiting change of 1230
                // becomes 112,30. A negative change lowers it in the same way.
                SumaKwot kwota;
                kwota.dodaj(LiczbaRegionalna(dlug.KwotaDlugu, Niepoprawny::LiczbaNaPoczatku));
                kwota.dodajGrosze(z.zmianaDlugu);
                dlug.KwotaDlugu = Item::Liczba(kwota.wartosc());
                zmieniony = true;
            }
        }
        QByteArray rekord;
        if (z.nowyDlug) {
            Dlug n = *z.nowyDlug;
            // The new record is numbered after those already in the register, so with 41 records
            // it becomes number 42.
            n.NrKolejny = Item::Liczba(static_cast<int>(dlugi.size()) + 1);
            // The changes after the payment change reach the new record too: it owes the gross total as the
            // invoice is saved.
            n.KwotaDlugu = Item::Tekst(e.LbWartoscBrSprz);
            ZapiszRekord(rekord, n, Ksztalt::WierszNaRekord);
        }
        TrescZapisu tresc;
        if (zmieniony) {
            // Changed records force the register to be put together again, and a new record is
            // added at its end. Without a changed record the old bytes stay as they are and only
            // the new record follows them.
            tresc = TrescZapisu(dlugi.kawalki(Ksztalt::WierszNaRekord), bajty);
            if (z.nowyDlug) tresc = ZDopisanymi(std::move(tresc).razem(), rekord);
        } else if (z.nowyDlug) {
            tresc = ZDopisanymiWKawalkach(bajty, rekord);
            zmieniony = true;
        }
        // A waiting difference that found no record, with no new debt to add, leaves the register
        // unwritten.
        if (zmieniony) zapis.zapisz(plik, NazwaTymczasowaDlugow(PlikDlugow::Dlugi), tresc);
    }
    return true;
}

// ---- the customer's hand-overs

bool PrzekazKlientaDoOpakowan(const EdytorFaktury& e, AppState& stan, Dialogs& d) {
    // The house number keeps its last three characters.
    return PrzekazDoOpakowan(stan,
                             {e.txtNazwisko, e.txtImie, e.txtNip, e.txtSkrotK, e.txtKod, e.txtPoczta, e.txtMiejscowosc,
                              e.txtUlica, e.txtNrDomu.right(3)},
                             d);
}

void PrzekazKlientaDoTaxFree(const EdytorFaktury& e, AppState& stan) { stan.klient.PeselKlienta = e.txtPeselKL; }
