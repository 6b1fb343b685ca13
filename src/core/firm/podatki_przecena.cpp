#include "core/firm/podatki_przecena.h"

#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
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

// Writes a record of the goods file read as `przeglad` last, of which the rule may have changed the rate and
// the gross price (`stawka` and `cena` are the items it was read with). A record that stands in the file as
// one line of the writer's form is written as those bytes with the changed items put in; any other is split
// whole and written by the writer, as a record read whole would be.
void ZapiszPoRegule(PisarzRekordow& pisarz, QByteArray& tresc, const PrzegladRekordow<Towar>& przeglad,
                    const Item& stawka, const Item& cena) {
    const Towar& t = przeglad.rekord();
    const QByteArrayView bajty = przeglad.czytnik()->bajty();
    const qsizetype start = przeglad.start(), koniec = przeglad.koniec();
    const QByteArrayView rekord = bajty.sliced(start, koniec - start);
    if (!rekord.endsWith("\r\n") || !WierszeWMiejscu(rekord, 1)) {
        Towar caly = RekordOd<Towar>(*przeglad.czytnik(), start);
        caly.StawkaVat = t.StawkaVat;
        caly.CenaBruttoSprzedazy = t.CenaBruttoSprzedazy;
        ZapiszRekord(pisarz, caly, Ksztalt::WierszNaRekord);
        return;
    }
    const char* p = rekord.data();
    for (const auto& [stare, nowe] : {std::pair<const Item&, const Item&>{stawka, t.StawkaVat},
                                      std::pair<const Item&, const Item&>{cena, t.CenaBruttoSprzedazy}}) {
        const QByteArrayView s = stare.surowe(), n = nowe.surowe();
        if (n.data() == s.data() && n.size() == s.size()) continue;
        pisarz.bajty(QByteArrayView(p, s.data() - p));
        pisarz.zakoncz();
        tresc.append(n);
        p = s.data() + s.size();
    }
    pisarz.bajty(QByteArrayView(p, rekord.data() + rekord.size() - p));
}

// Reads the goods file, passes every record through the rule and writes the file once. The rule reads the
// rate, the gross price and the quantity sold, and changes the rate and the price alone. An error (a
// missing file, a file ending inside a record, a price that is not a number, a failed write) is shown as
// " Bład nr <n> w lini <step>" and leaves the goods file as it was.
Koniec Przepisz(const AppState& stan, const std::function<void(Towar&)>& regula, Dialogs& dialogs,
                const PunktPrzepisania& przedZamiana) {
    int krok = 1;
    try {
        const Sciezka plik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
        // Held from the reading to the rename: the sales and entries of other workstations stay.
        BlokadaZapisu blokada(plik);
        const QByteArray bajty = blokada.czytaj();
        // One record after another through the rule and into the new content, never all of them held at once.
        // A file cut inside a record is refused (step 1) before what the rule found in a record before the cut
        // (step 2), and the rule goes no further than its first error.
        QByteArray tresc;
        tresc.reserve(bajty.size() + bajty.size() / 16 + 64);
        PisarzRekordow pisarz(tresc);
        std::exception_ptr bladReguly;
        // Only the items the rules read: the rate, the gross price and the quantity sold.
        PrzegladRekordow<Towar> przeglad(bajty, {5, 7, 12});
        bool urwany = false;
        while (przeglad.nastepny()) {
            if ((urwany = przeglad.ostatniaUrwana())) break;  // its last item cut short
            if (bladReguly) continue;
            const Item stawka = przeglad.rekord().StawkaVat, cena = przeglad.rekord().CenaBruttoSprzedazy;
            try {
                regula(przeglad.rekord());
            } catch (const Blad&) {
                bladReguly = std::current_exception();
                continue;
            }
            ZapiszPoRegule(pisarz, tresc, przeglad, stawka, cena);
        }
        urwany = urwany || przeglad.rekordPrzerwania() != 0;
        if (urwany) BladUrwanegoPliku(plik);
        krok = 2;
        if (bladReguly) std::rethrow_exception(bladReguly);
        pisarz.zakoncz();
        krok = 3;
        const QString nazwa = NazwaPlikuTymczasowego(PlikTowarowy::Towary, RodzajPrzepisania::Edycja);
        try {
            blokada.przepisz(nazwa, tresc, przedZamiana);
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
// price) gets the item and the difference worked out for it then.
class KrokiCeny {
public:
    explicit KrokiCeny(double f) : f_(f) {}
    void operator()(Towar& t, WartoscZmiany& wartosc) {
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
        wartosc.dodaj(n.roznica, LiczbaZKropkaLubPrzecinkiem(t.IloscSprzedana));
        t.CenaBruttoSprzedazy = n.cena;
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
    wartosc.dodaj(n.roznica, LiczbaZKropkaLubPrzecinkiem(t.IloscSprzedana));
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
    KrokiCeny krok(1.0 + LiczbaZKropkaLubPrzecinkiem(txtZMB) / 100.0);
    WartoscZmiany wartosc;
    const Koniec k = Przepisz(
        stan, [&](Towar& t) { krok(t, wartosc); }, dialogs, przedZamiana);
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
            const double mianownik = 1.0 + LiczbaZKropkaLubPrzecinkiem(stara) / 100.0;
            const double f = mianownik == 0 ? 1.0 : (1.0 + LiczbaZKropkaLubPrzecinkiem(nowe[s]) / 100.0) / mianownik;
            return Zmiana{Item::Tekst(nowe[s]), std::make_shared<KrokiCeny>(f)};
        }
        return std::nullopt;
    };
    // A file holds a few rates: each is worked out once, by the bytes of its item (one text each).
    std::vector<std::pair<QByteArray, std::optional<Zmiana>>> znane;
    WartoscZmiany wartosc;
    const Koniec k = Przepisz(
        stan,
        [&](Towar& t) {
            const QByteArrayView bajty = t.StawkaVat.wartoscBajty();
            auto it = std::find_if(znane.begin(), znane.end(), [&](const auto& z) { return z.first == bajty; });
            std::optional<Zmiana> policzona;
            if (it == znane.end()) {
                policzona = zmianaStawki(t.StawkaVat.tekst());
                if (znane.size() < 16) it = znane.insert(znane.end(), {bajty.toByteArray(), policzona});
            }
            const std::optional<Zmiana>& z = it != znane.end() ? it->second : policzona;
            if (!z) return;
            t.StawkaVat = z->stawka;
            if (zeZmianaCeny) (*z->krok)(t, wartosc);
        },
        dialogs, przedZamiana);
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
