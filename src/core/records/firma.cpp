/*
 * Reads, changes and rewrites the firm register, and copies one of its records into the
 * application state. Start-up data runs from the bytes through CzytajFirmy to the list, then
 * ZnajdzFirmeAktywna picks a record and WczytajFirme spreads it over the state. A change goes the
 * other way round: the register is read, altered in memory and rewritten whole under a single
 * BlokadaZapisu. Plain readers accept a register whose last record is cut and only flag it, while
 * a writer refuses it.
 */
#include "core/records/firma.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/formats/plik_danych.h"

#include <cmath>

// Ties the item count in the header to the field list, so that a field added to one and not the
// other stops the build.
static_assert(LiczbaPol<Firma>() == LiczbaPozycjiFirmy);

// A comma ends the number, so "3,7" gives 3, and what fraction remains is cut off rather than
// rounded.
int Firma::numer() const { return Calkowita(std::trunc(LiczbaNaPoczatku(NumerFirmy.tekst(), Przecinek::KonczyLiczbe))); }

Sciezka PlikFirm(const QString& sciezkaProgramu) { return ZnajdzSciezke(sciezkaProgramu, u"MojaFirma.txt"); }

OdczytFirm CzytajFirmy(const Sciezka& plik) { return CzytajFirmy(CzytajPlik(plik)); }

OdczytFirm CzytajFirmy(QByteArray bajty) {
    CzytnikPozycji czytnik(std::move(bajty));
    OdczytFirm wynik;
    while (!czytnik.koniec()) {
        Firma f;
        // The partly filled record is dropped, while the records before it stay in the result.
        if (!RekordCaly<Firma>(CzytajRekord(czytnik, f), czytnik)) {
            wynik.uciety = true;
            break;
        }
        wynik.firmy.push_back(std::move(f));
    }
    return wynik;
}

std::vector<Firma> CzytajFirmyDoZmiany(const BlokadaZapisu& blokada) {
    OdczytFirm odczyt = CzytajFirmy(blokada.czytaj());
    // A rewrite made from this list would lose the cut record for good, so the change has to fail
    // before anything is written.
    if (odczyt.uciety) BladUrwanegoPliku(blokada.plik());
    // A member of a local object is not moved implicitly on return; without std::move the whole
    // list would be copied.
    return std::move(odczyt.firmy);
}

QByteArray TrescFirm(const std::vector<Firma>& firmy) { return ZapiszRekordy(firmy, Ksztalt::PozycjaNaWiersz); }

void ZapiszFirmy(BlokadaZapisu& blokada, const std::vector<Firma>& firmy) {
    blokada.przepisz(QString::fromUtf16(TymczasowyFirm), TrescFirm(firmy));
}

// The hold taken here spans the write alone. A change based on records read earlier belongs under
// the other overload, with the hold taken before the reading, as ZapiszFirmeZOkna does.
void ZapiszFirmy(const Sciezka& plik, const std::vector<Firma>& firmy) {
    BlokadaZapisu blokada(plik);
    ZapiszFirmy(blokada, firmy);
}

// The result points into `firmy`, so it lasts only while that list is neither changed nor
// destroyed. It is null only for an empty list.
const Firma* ZnajdzFirmeAktywna(const std::vector<Firma>& firmy, int numer, const QString& skrot) {
    if (firmy.empty()) return nullptr;
    const QString s = skrot.trimmed();
    for (const Firma& f : firmy)
        if (f.numer() == numer && f.SkrotFirmy.tekst().trimmed().compare(s, Qt::CaseInsensitive) == 0) return &f;
    // Runs only after the whole list was searched for number and name together. With records 1
    // "ABC" and 3 "abc", a search for 3 "ABC" gives the second; one loop testing both rules would
    // have stopped at the first. A search for 5 "ABC" gets here and gives record 1.
    for (const Firma& f : firmy)
        if (f.SkrotFirmy.tekst().trimmed().compare(s, Qt::CaseInsensitive) == 0) return &f;
    return &firmy.front();
}

void ZmienFirmeZOkna(std::vector<Firma>& firmy, int numer, const Firma& zOkna) {
    for (Firma& f : firmy) {
        if (f.numer() != numer) continue;
        // Copies, not references: the assignment of the whole record below overwrites both items,
        // and they are put back after it.
        const Item nr = f.NumerFirmy, wybor = f.WyborKonta;
        f = zOkna;
        f.NumerFirmy = nr;
        f.WyborKonta = wybor;
        f.SkrotFirmy = Item::Tekst(zOkna.SkrotFirmy.tekst().trimmed());
        f.PortKasyFiskalnej = Item::Tekst(zOkna.PortKasyFiskalnej.tekst().toUpper());
    }
}

void ZapiszFirmeZOkna(const Sciezka& plik, int numer, const Firma& zOkna) {
    // Taken before the reading and kept until the rewrite is done, so that the list written back
    // is based on the register as it stood under this same hold.
    BlokadaZapisu blokada(plik);
    std::vector<Firma> firmy = CzytajFirmyDoZmiany(blokada);
    // When no record carries `numer` the list stays as read, and the register is still rewritten
    // with it.
    ZmienFirmeZOkna(firmy, numer, zOkna);
    ZapiszFirmy(blokada, firmy);
}

namespace {
// leftJustified only pads, so the cut has to come first: at width 2 "PLX" becomes "PL" and "P"
// becomes "P" with one blank.
QString Pole(const QString& tekst, int szerokosc) { return tekst.left(szerokosc).leftJustified(szerokosc, u' '); }
}  // namespace

// The widths 2 + 2 + 4 + 2 + 9 + 10 make the 29 characters RozpakujKodyFirmy insists on, and its
// offsets 0, 2, 8 and 10 follow from them; change both together. The two filler runs are written
// blank, whatever an earlier item held there.
QString SpakujKodyFirmy(const CzesciKodowFirmy& c) {
    return Pole(c.KodKrajuNip, 2) + Pole(c.KodKrajuSiedziby, 2) + QString(4, u' ') + Pole(c.KodGrupyTowarowej, 2) +
           Pole(c.NumerBdo, 9) + QString(10, u' ');
}

std::optional<CzesciKodowFirmy> RozpakujKodyFirmy(const QString& kody) {
    if (kody.size() != DlugoscKodowFirmy) return std::nullopt;
    // The parts keep their padding: a number "123" packed in 9 characters comes back with six
    // blanks after it.
    return CzesciKodowFirmy{kody.mid(0, 2), kody.mid(2, 2), kody.mid(8, 2), kody.mid(10, 9)};
}

void WczytajFirme(AppState& stan, const Firma& f) {
    auto& w = stan.wlasna;
    stan.firma.NumerFirmy = f.numer();
    stan.firma.SkrotFirmyWybranej = f.SkrotFirmy.tekst();
    w.NazwaFirmy = f.NazwaFirmy.tekst();
    w.NazwiskoWlasciciela = f.NazwiskoWlasciciela.tekst();
    w.KodPocztowyFirmy = f.KodPocztowyFirmy.tekst();
    w.UrzadSkarbowyFirmy = f.UrzadSkarbowyFirmy.tekst();
    w.UlicaFirmy = f.UlicaFirmy.tekst();
    w.NumerDomuFirmy = f.NumerDomuFirmy.tekst();
    w.KontoFirmy1 = f.KontoFirmy1.tekst();
    w.KontoFirmy2 = f.KontoFirmy2.tekst();
    w.KodyFirmy = f.KodyFirmy.tekst();
    w.SymbolMagazynu = f.SymbolMagazynu.tekst();
    // A document handed to a window without its warehouse is this installation's own.
    stan.dokument.MagazynDokumentu = w.SymbolMagazynu;
    w.WyborKonta = f.WyborKonta.tekst();
    w.NipFirmy = f.NipFirmy.tekst();
    w.RegonFirmy = f.RegonFirmy.tekst();
    w.PowiatFirmy = f.PowiatFirmy.tekst();
    w.WojewodztwoFirmy = f.WojewodztwoFirmy.tekst();
    w.NumerLokaluFirmy = f.NumerLokaluFirmy.tekst();
    w.GminaFirmy = f.GminaFirmy.tekst();
    w.TelefonFirmy = f.TelefonFirmy.tekst();
    w.MiejscowoscFirmy = f.MiejscowoscFirmy.tekst();
    w.RodzajPlatnika = f.RodzajPlatnika.tekst();
    w.PocztaFirmy = f.PocztaFirmy.tekst();
    w.PeselWlasciciela = f.PeselWlasciciela.tekst();
    w.DataUrodzeniaWlasciciela = f.DataUrodzeniaWlasciciela.tekst();
    w.ImieWlasciciela = f.ImieWlasciciela.tekst();
    w.DowodWlasciciela = f.DowodWlasciciela.tekst();
    w.NazwaSkroconaFirmy = f.NazwaSkroconaFirmy.tekst();
    w.FormaOpodatkowania = f.FormaOpodatkowania.tekst();
    w.PortKasyFiskalnej = f.PortKasyFiskalnej.tekst();
    w.EmailFirmy = f.EmailFirmy.tekst();
    // Account 1 becomes the active one whatever WyborKonta holds. It is read from the state, so
    // KontoFirmy1 must be copied first.
    w.AktywneKonto = w.KontoFirmy1;
    auto& kody = stan.kontrahent;  // the system keeps these codes in the variables of the supplier block
    // Works on the item just copied into the state, so it has to stay below that assignment. An
    // empty item fails the length check and takes the other branch.
    if (const auto c = RozpakujKodyFirmy(w.KodyFirmy)) {
        kody.KodKrajuNip = c->KodKrajuNip;
        kody.KodKrajuSiedziby = c->KodKrajuSiedziby;
        kody.KodGrupyTowarowej = c->KodGrupyTowarowej;
        w.NumerBdo = c->NumerBdo;
    } else {
        kody.KodKrajuNip = QStringLiteral("PL");
        kody.KodKrajuSiedziby = QStringLiteral("PL");
    }
}
