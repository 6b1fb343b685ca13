#include "core/firm/podatki_przecena.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/biegi_rekordow.h"
#include "core/formats/item_zapis.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/przeglad_rekordow.h"
#include "core/goods/pliki_towarowe.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

const QString kTytulPytania = QStringLiteral("Zmiany nieodwracalne (kontakt z  autorem programu)!");
const QString kTytulUdanej = QStringLiteral(" Przejdź do towarow i dokonaj ew zmian ! ");

// A number typed or stored with a comma or a point; what is not a number gives 0.

enum class Koniec { Zapisano, BrakTymczasowego, Blad };

// What a record adds to the overall value of a change: its price difference (whole grosze) and its quantity sold.
struct SkladnikWartosci {
    std::int64_t grosze = 0;
    double ilosc = 0;
};

// The rule of a change for one record. It reads the rate, the gross price and the quantity sold and changes the
// rate and the price alone; it gives what the record adds to the value when the record went through the price
// step. Throws Blad. A rule may keep what it worked out for the records before; each thread has one of its own.
using Regula = std::function<std::optional<SkladnikWartosci>(Towar&)>;
using NowaRegula = std::function<Regula()>;

// The items a rule reads (the rate, the gross price, the quantity sold) and the last one, after which the record's
// line ends.
constexpr int kPozycjeReguly[] = {5, 7, 12, LiczbaPol<Towar>()};
constexpr qsizetype kBajtowBiegu = qsizetype{1} << 20;
// The runs of a large file as many as the threads that take them (at most eight), so that each thread works out the
// prices of the file once: a rule's prices met before are kept per run.
qsizetype BajtowBiegu(qsizetype bajtow) { return std::max(kBajtowBiegu, bajtow / 8 + 1); }

// What the records of a run of the goods file give, in file order: their new bytes, the places among them of the
// records that are written whole (see ZapiszPoRegule), the parts of the value and the first error of the rule,
// after which the run takes no record further.
struct BiegPrzepisania {
    std::unique_ptr<Regula> regula;  // made on the run's thread, so that the items it keeps are counted there
    QByteArray tresc;
    struct Caly {
        qsizetype miejsce, start;  // where in `tresc` it goes; where it starts in the file
    };
    std::vector<Caly> cale;
    std::vector<SkladnikWartosci> skladniki;
    std::exception_ptr blad;
};

// One record of the goods file starting at `start`, `pola` its items kPozycjeReguly, through the run's rule. A
// record that stands in the file as one line of the writer's form (CR LF at its end and no other line end) goes
// into the run's bytes as those bytes with the changed items put in; any other is left for ZapiszPoRegule.
void PrzepiszWBiegu(BiegPrzepisania& bieg, const NowaRegula& nowa, const QByteArray& bajty, qsizetype start,
                    const WidokPozycji* pola) {
    if (bieg.blad) return;
    if (!bieg.regula) {
        bieg.regula = std::make_unique<Regula>(nowa());
        bieg.tresc.reserve(BajtowBiegu(bajty.size()) * 17 / 16 + 256);
    }
    Towar t;
    t.StawkaVat = pola[0].item();
    t.CenaBruttoSprzedazy = pola[1].item();
    t.IloscSprzedana = pola[2].item();
    try {
        if (const std::optional<SkladnikWartosci> s = (*bieg.regula)(t)) bieg.skladniki.push_back(*s);
    } catch (const Blad&) {
        bieg.blad = std::current_exception();
        return;
    }
    const char* const p0 = bajty.constData() + start;
    const QByteArrayView wiersz = RekordWFormiePisarza(p0, pola[3].surowe(), LiczbaPol<Towar>(), Ksztalt::WierszNaRekord);
    if (wiersz.isEmpty()) {
        bieg.cale.push_back({bieg.tresc.size(), start});
        return;
    }
    const char* p = p0;
    for (const auto& [stare, nowe] : {std::pair<QByteArrayView, const Item&>{pola[0].surowe(), t.StawkaVat},
                                      std::pair<QByteArrayView, const Item&>{pola[1].surowe(), t.CenaBruttoSprzedazy}}) {
        const QByteArrayView n = nowe.surowe();
        if (n.data() == stare.data() && n.size() == stare.size()) continue;
        bieg.tresc.append(p, stare.data() - p);
        bieg.tresc.append(n);
        p = stare.data() + stare.size();
    }
    bieg.tresc.append(p, wiersz.data() + wiersz.size() - p);
}

// A record that does not stand as one line of the writer's form: split whole, through the rule, and written by the
// writer, as a record read whole would be.
void ZapiszPoRegule(QByteArray& tresc, const CzytnikPozycji& czytnik, qsizetype start, const Regula& regula) {
    Towar caly = RekordOd<Towar>(czytnik, start);
    regula(caly);
    PisarzRekordow pisarz(tresc);
    ZapiszRekord(pisarz, caly, Ksztalt::WierszNaRekord);
    pisarz.zakoncz();
}

// Reads the goods file, passes every record through the rule and writes the file once. The records are worked out
// in runs on a few threads, each with a rule of its own, and taken up in file order. An error (a missing file, a
// file ending inside a record, a price that is not a number, a failed write) is shown as " Bład nr <n> w lini
// <step>" and leaves the goods file as it was.
Koniec Przepisz(const AppState& stan, const NowaRegula& nowa, WartoscZmiany& wartosc, Dialogs& dialogs,
                const PunktPrzepisania& przedZamiana) {
    int krok = 1;
    try {
        const Sciezka plik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
        // Held from the reading to the rename: the sales and entries of other workstations stay.
        BlokadaZapisu blokada(plik);
        const QByteArray bajty = blokada.czytaj();
        // A file cut inside a record is refused (step 1) before what the rule found in a record before the cut
        // (step 2), and the rule goes no further than its first error.
        std::vector<QByteArray> kawalki;
        std::exception_ptr bladReguly;
        const Regula regula = nowa();
        CzytnikPozycji czytnik(bajty);
        const bool urwany = PrzejdzWybranePolaWBiegach<BiegPrzepisania>(
            czytnik, kPozycjeReguly, LiczbaPol<Towar>(), RekordUrwany::Odrzuc, BajtowBiegu(bajty.size()), BajtyBiegow::Widok,
            [&](BiegPrzepisania& bieg, qsizetype start, const WidokPozycji* pola) {
                PrzepiszWBiegu(bieg, nowa, bajty, start, pola);
            },
            [&](BiegPrzepisania& bieg) {
                if (bladReguly) return;
                for (const SkladnikWartosci& s : bieg.skladniki) wartosc.dodaj(s.grosze, s.ilosc);
                bladReguly = bieg.blad;
                if (bieg.cale.empty()) {
                    if (!bieg.tresc.isEmpty()) kawalki.push_back(std::move(bieg.tresc));
                    return;
                }
                QByteArray k;
                k.reserve(bieg.tresc.size() + bieg.tresc.size() / 16 + 256);
                qsizetype p = 0;
                for (const BiegPrzepisania::Caly& c : bieg.cale) {
                    k.append(QByteArrayView(bieg.tresc).sliced(p, c.miejsce - p));
                    ZapiszPoRegule(k, czytnik, c.start, regula);
                    p = c.miejsce;
                }
                k.append(QByteArrayView(bieg.tresc).sliced(p));
                kawalki.push_back(std::move(k));
            });
        if (urwany) BladUrwanegoPliku(plik);
        krok = 2;
        if (bladReguly) std::rethrow_exception(bladReguly);
        krok = 3;
        const QString nazwa = NazwaPlikuTymczasowego(PlikTowarowy::Towary, RodzajPrzepisania::Edycja);
        try {
            blokada.przepisz(nazwa, std::vector<QByteArrayView>(kawalki.begin(), kawalki.end()), przedZamiana);
        } catch (const Blad& b) {
            if (b.numer() == NumerBledu::BrakPliku && b.plik() == ZnajdzSciezke(plik.folder(), nazwa).pelna())
                return Koniec::BrakTymczasowego;
            throw;
        }
        return Koniec::Zapisano;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladZmianyTowarow());
        return Koniec::Blad;
    }
}

// The overall value as lbWartoscZmiany shows it: empty when no record went through the price step.
QString TekstWartosci(const WartoscZmiany& wartosc) {
    return wartosc.pusta() ? QString() : TekstLiczby(wartosc.wartosc());
}

}  // namespace

void WartoscZmiany::dodaj(std::int64_t grosze, double ilosc) {
    pusta_ = false;
    const double x = static_cast<double>(grosze) * ilosc;
    const double t = suma_ + x;
    // What the addition lost, kept apart (compensated summation).
    poprawka_ += std::abs(suma_) >= std::abs(x) ? (suma_ - t) + x : (x - t) + suma_;
    suma_ = t;
}

namespace {
// The new price item of a stored price and the difference in grosze.
struct NowaCena {
    Item cena;
    std::int64_t roznica = 0;
};
NowaCena CenaPoKroku(const Item& cena, double f) {
    // A stored price of the plain form is read off its bytes: every reader gives it that value.
    const std::optional<double> prosta = cena.jestTekstem() ? KwotaProstaZBajtow(cena.wartoscBajty()) : std::nullopt;
    const double stara = prosta ? *prosta : LiczbaZPozycji(cena);
    double nowa = KwotaZaokraglona(stara * f);
    // From 1 zł up the price becomes whole złoty; below it keeps its grosze.
    if (nowa >= 1) ZaokraglijDoZlotych(&nowa);
    const std::int64_t roznica = GroszeKwoty(nowa - stara);
    return {Item::Tekst(FormatujLiczbe(nowa, u"######0.00")), roznica};
}

// KrokCeny for the records of a file with one factor: a stored price met before (a file holds many goods of one
// price) gets the item and the difference worked out for it then. Gives what the record adds to the value.
class KrokiCeny {
public:
    explicit KrokiCeny(double f) : f_(f) {}
    SkladnikWartosci operator()(Towar& t) {
        const QByteArrayView s = t.CenaBruttoSprzedazy.surowe();
        const std::string_view klucz(s.data(), static_cast<std::size_t>(s.size()));
        auto it = znane_.find(klucz);
        NowaCena policzona;
        if (it == znane_.end()) {
            policzona = CenaPoKroku(t.CenaBruttoSprzedazy, f_);
            // (bounded, for a file of prices all different)
            if (znane_.size() < 4096) it = znane_.emplace(std::string(klucz), policzona).first;
        }
        const NowaCena& n = it != znane_.end() ? it->second : policzona;
        const SkladnikWartosci skladnik{n.roznica, LiczbaNaPoczatku(t.IloscSprzedana, Przecinek::JakKropka)};
        t.CenaBruttoSprzedazy = n.cena;
        return skladnik;
    }

private:
    struct Skrot {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    double f_;
    std::unordered_map<std::string, NowaCena, Skrot, std::equal_to<>> znane_;
};
}  // namespace

void KrokCeny(Towar& t, double f, WartoscZmiany& wartosc) {
    const NowaCena n = CenaPoKroku(t.CenaBruttoSprzedazy, f);
    wartosc.dodaj(n.roznica, LiczbaNaPoczatku(t.IloscSprzedana, Przecinek::JakKropka));
    t.CenaBruttoSprzedazy = n.cena;
}

WynikZmianyTowarow PrzecenaTowarow(const AppState& stan, const QString& txtZMB, Dialogs& dialogs,
                                   const PunktPrzepisania& przedZamiana) {
    WynikZmianyTowarow w;
    const QString tytulNieudanej = QStringLiteral(" Wprowadź wskaznik procentowy zmiany ! ");
    if (txtZMB.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Przecena nie zrealizowana !"), Przyciski::OK, Ikona::Krytyczna,
                          tytulNieudanej);
        w.wartoscZmiany = QString();
        return w;
    }
    if (dialogs.Komunikat(QStringLiteral("Przecena % ceny brutto towarów w bazie z zaokrągleniem cen powyżej 1 zł do "
                                         "1 zł"),
                          Przyciski::TakNie, Ikona::Pytanie, kTytulPytania) != Odpowiedz::Tak)
        return w;
    const double f = 1.0 + LiczbaNaPoczatku(txtZMB, Przecinek::JakKropka) / 100.0;
    WartoscZmiany wartosc;
    const Koniec k = Przepisz(
        stan,
        [f]() -> Regula {
            return [krok = std::make_shared<KrokiCeny>(f)](Towar& t) -> std::optional<SkladnikWartosci> {
                return (*krok)(t);
            };
        },
        wartosc, dialogs, przedZamiana);
    if (k == Koniec::Blad) return w;
    if (k == Koniec::BrakTymczasowego) {
        dialogs.Komunikat(QStringLiteral("Przecena nie zrealizowana !"), Przyciski::OK, Ikona::Krytyczna,
                          tytulNieudanej);
        return w;
    }
    dialogs.Komunikat(QStringLiteral("Przecena zrealizowana !"), Przyciski::OK, Ikona::Informacja, kTytulUdanej);
    w.zapisano = true;
    w.wartoscZmiany = TekstWartosci(wartosc);
    return w;
}

WynikZmianyTowarow ZmianaStawekVat(const AppState& stan, const StawkiFormularza& aktualne,
                                   const StawkiFormularza& nowe, bool zeZmianaCeny, Dialogs& dialogs,
                                   const PunktPrzepisania& przedZamiana) {
    WynikZmianyTowarow w;
    const QString pytanie = zeZmianaCeny ? QStringLiteral("Uwaga zmiana stawek Vat ze zmianą Cen Sprzedaży Brutto ")
                                         : QStringLiteral("Uwaga zmiana stawek Vat bez zmiany Cen Sprzedaży Brutto ");
    if (dialogs.Komunikat(pytanie, Przyciski::TakNie, Ikona::Pytanie, kTytulPytania) != Odpowiedz::Tak) return w;
    if (aktualne == nowe) {
        dialogs.Komunikat(QStringLiteral("Zastanów się co robisz - to nie ma sensu wartości są takie same !!"),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Zmień wartości VAT"));
        return w;
    }
    // The slots whose rate a record can leave; C and G never take part, E only without the price change.
    std::vector<SlotFormularza> sloty{FormA, FormB, FormD};
    if (!zeZmianaCeny) sloty.push_back(FormE);

    // What becomes of a record with a given rate: its new rate item and the factor of its price, nothing when
    // it keeps its rate.
    struct Zmiana {
        Item stawka;
        std::shared_ptr<KrokiCeny> krok;
    };
    const auto zmianaStawki = [&](const QString& stara) -> std::optional<Zmiana> {
        if (stara.isEmpty() || stara == u"zw" || stara == u"np") return std::nullopt;
        for (SlotFormularza s : sloty) {
            if (aktualne[s] != stara) continue;
            // The first slot holding the record's rate decides, so no record moves twice.
            if (nowe[s] == aktualne[s]) return std::nullopt;
            // The gross price follows the rate so that the net price stays.
            const double mianownik = 1.0 + LiczbaNaPoczatku(stara, Przecinek::JakKropka) / 100.0;
            const double f = mianownik == 0 ? 1.0 : (1.0 + LiczbaNaPoczatku(nowe[s], Przecinek::JakKropka) / 100.0) / mianownik;
            return Zmiana{Item::Tekst(nowe[s]), std::make_shared<KrokiCeny>(f)};
        }
        return std::nullopt;
    };
    // A file holds a few rates: each is worked out once on each thread, by the bytes of its item (one text each).
    using Znane = std::vector<std::pair<QByteArray, std::optional<Zmiana>>>;
    WartoscZmiany wartosc;
    const Koniec k = Przepisz(
        stan,
        [&]() -> Regula {
            return [&, znane = std::make_shared<Znane>()](Towar& t) -> std::optional<SkladnikWartosci> {
                const QByteArrayView bajty = t.StawkaVat.wartoscBajty();
                auto it = std::find_if(znane->begin(), znane->end(), [&](const auto& z) { return z.first == bajty; });
                std::optional<Zmiana> policzona;
                if (it == znane->end()) {
                    policzona = zmianaStawki(t.StawkaVat.tekst());
                    if (znane->size() < 16) it = znane->insert(znane->end(), {bajty.toByteArray(), policzona});
                }
                const std::optional<Zmiana>& z = it != znane->end() ? it->second : policzona;
                if (!z) return std::nullopt;
                t.StawkaVat = z->stawka;
                if (zeZmianaCeny) return (*z->krok)(t);
                return std::nullopt;
            };
        },
        wartosc, dialogs, przedZamiana);
    if (k == Koniec::Blad) return w;
    if (k == Koniec::BrakTymczasowego) {
        dialogs.Komunikat(QStringLiteral("Zmiana stawek VAT nie zrealizowana !"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Brak zbioru - kontakt z autorem  ! "));
        return w;
    }
    dialogs.Komunikat(QStringLiteral("Zmiana stawek VAT zrealizowana !"), Przyciski::OK, Ikona::Informacja,
                      kTytulUdanej);
    w.zapisano = true;
    w.wartoscZmiany = zeZmianaCeny ? TekstWartosci(wartosc) : QStringLiteral("0");
    return w;
}

WzorBledu BladZmianyTowarow() {
    return {.przedrostek = QStringLiteral(" Bład nr "), .wLinii = QStringLiteral(" w lini ")};
}
