#include "core/purchases/edytor_zakupu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/hasla.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_faktury.h"
#include "core/goods/pliki_towarowe.h"
#include "core/purchases/zapis_faktury_zakupu.h"
#include "core/sales/faktura_sprzedazy.h"

#include <QRegularExpression>

namespace {
namespace K = KolumnaZakupu;

bool Towarowa(const PozycjaFakturyZakupu& l) { return l.KwalifikacjaKosztow.tekst() == u"Towar"; }

// A check that refuses: its message is shown, nothing is written.
struct Odmowa {};
[[noreturn]] void Odmow(Dialogs& d, const QString& tekst, Ikona ikona, const QString& tytul = {},
                        Przyciski przyciski = Przyciski::OK) {
    d.Komunikat(tekst, przyciski, ikona, tytul);
    throw Odmowa{};
}

const QString kCzesciowa = QStringLiteral(
    "Faktura zakupu odczytana tylko częściowo - popraw zbiór faktury, zmiany i zapis są niemożliwe !");
void OdmowCzesciowej(const StanEdytoraZakupu& e, Dialogs& d) {
    if (e.czesciowy || e.plik.isEmpty()) Odmow(d, kCzesciowa, Ikona::Krytyczna, QStringLiteral(" Popraw !"));
}

// A stored amount as the grid shows it: a bare number's point becomes a comma.
QString TekstKwoty(const Item& pole) { return pole.jestLiczba() ? ZKropkaNaPrzecinek(pole.tekst()) : pole.tekst(); }

// The grid row of an invoice line as the load builds it; nothing when one of its amounts is no number.
std::optional<WierszZakupu> WierszLinii(const PozycjaFakturyZakupu& l, int n, bool wgBrutto) {
    const std::optional<double> cena = LiczbaZPozycjiLubPustaBezBledu(l.CenaNettoZakupu),
                                ilosc = LiczbaZPozycjiLubPustaBezBledu(l.Ilosc),
                                netto = LiczbaZPozycjiLubPustaBezBledu(l.WartoscNetto),
                                brutto = LiczbaZPozycjiLubPustaBezBledu(l.WartoscBrutto),
                                sprzedaz = LiczbaZPozycjiLubPustaBezBledu(l.CenaNettoSprzedazy);
    if (!cena || !ilosc || !netto || !brutto || !sprzedaz) return std::nullopt;
    const float p = ZaokraglijKwote(*cena);
    const QString marza = p > 0 ? FormatujLiczbe(ZaokraglijKwote(*sprzedaz / p * 100 - 100), u"####0.00") : QString();
    const float v = ZaokraglijKwote(p * LiczbaZKropkaLubPrzecinkiem(l.StawkaVat.tekst()) / 100);
    // Under gross prices the unit price is the gross value over the quantity; a quantity of 0 has none.
    QString g;
    if (!wgBrutto) g = FormatujLiczbe(p + v, u"#######0.00");
    else if (*ilosc != 0) g = FormatujLiczbe(ZaokraglijKwote(*brutto / *ilosc), u"#######0.00");
    return WierszZakupu{QString::number(n), l.Nazwa.tekst(), TekstLiczbyPojedynczej(p), TekstKwoty(l.Ilosc),
                        TekstKwoty(l.WartoscNetto), l.StawkaVat.tekst(), TekstKwoty(l.WartoscBrutto), marza,
                        l.JednostkaMiary.tekst(), l.DataZakupu.tekst(), TekstKwoty(l.CenaNettoSprzedazy),
                        l.CenaBruttoSprzedazy.tekst(), l.NumerFaktury.tekst(), l.Kontrahent.tekst(), l.Grupa.tekst(), g,
                        l.Uwagi.tekst(), l.KodTowaru.tekst(), l.PKWiU.tekst(), l.KwalifikacjaKosztow.tekst(),
                        l.Rozszerzenie.tekst()};
}

// The three totals: the sums of the lines' net and gross values, the VAT their difference.
SumyFakturyZakupu Sumy(const std::vector<PozycjaFakturyZakupu>& linie) {
    SumaKwot netto, brutto;
    for (const PozycjaFakturyZakupu& l : linie) {
        netto.dodaj(LiczbaZPozycjiLubPustaBezBledu(l.WartoscNetto).value_or(0));
        brutto.dodaj(LiczbaZPozycjiLubPustaBezBledu(l.WartoscBrutto).value_or(0));
    }
    return {FormatujLiczbe(netto.wartosc(), u"#######0.00"),
            FormatujLiczbe(brutto.wartosc() - netto.wartosc(), u"######0.00"), TekstLiczby(brutto.wartosc())};
}

Sciezka PlikEdytora(const AppState& stan, const QString& plik) {
    return ZnajdzSciezke(KatalogFirmy(stan), QString(QStringLiteral("Faktury\\") + plik));
}

void Naglowek(StanEdytoraZakupu& e, AppState& stan) {
    const NaglowekFakturyZakupu& h = e.faktura.naglowek;
    NaglowekEdytoraZakupu& n = e.naglowek;
    e.tytul = QStringLiteral("Faktura zakupu nr ") + e.plik.left(11) + QStringLiteral(" od ") + h.NazwaKontrahenta.tekst() +
              u' ' + h.NazwaKontrahentaCd.tekst() + QStringLiteral(" NIP-") + h.Nip.tekst();
    n.numerKolejny = e.plik.mid(6, 5);
    e.fakturaRR = h.RodzajKontrahenta.tekst() == u"R";
    n.dataZakupu = h.DataZakupu.tekst();
    n.numerFaktury = h.NumerFaktury.tekst();
    n.sposob = h.SposobPlatnosci.tekst();
    const QString termin = h.TerminIWplyw.tekst();
    n.termin = termin;
    n.dataWplywu = n.dataZakupu;
    if (stan.data.DataListyOdwrocona >= u"20191001") {
        const QString typ = h.OpisDokumentu.tekst().left(3);
        if (typ == u"FZV" || typ == u"VAT") n.typ = QStringLiteral("FZV");
        else n.typ = typ;
        e.Label36 = OpisTypuZakupuPrzyOtwarciu(n.typ).value_or(QString());
        const QString kody = h.KodyZakupu.tekst();
        PrzekazanieKontrahenta& k = stan.kontrahent;
        k.KodKrajuNip = kody.mid(1, 2);
        k.KodKrajuSiedziby = kody.mid(3, 2);
        k.TypZakupuKontrahenta = kody.mid(5, 3);
        k.KodGrupyTowarowej = kody.right(2);
        n.kodKrajuNip = k.KodKrajuNip.isEmpty() ? QStringLiteral("PL") : k.KodKrajuNip;
        n.kodGRT = k.KodGrupyTowarowej;
        if (termin.size() >= 21) {
            n.termin = termin.left(10);
            n.dataWplywu = termin.right(10);
        }
    }
    n.nazwa = h.NazwaKontrahenta.tekst();
    n.imie = h.NazwaKontrahentaCd.tekst();
    const QString kod = h.KodPoczta.tekst();
    if (kod.size() == 6) {
        n.kod = kod;
        n.poczta = h.Miejscowosc.tekst();
    } else {
        n.kod = kod.trimmed().left(6);
        n.poczta = kod.mid(8);
    }
    n.miejscowosc = h.Miejscowosc.tekst();
    n.skrot = h.SkrotKontrahenta.tekst();
    n.ulica = h.Ulica.tekst();
    n.nrDomu = h.NrDomu.tekst();
    n.nip = h.Nip.tekst();
    n.konto = h.KontoKontrahenta.tekst();
    n.nrLokalu = h.NrLokalu.tekst();
}

}  // namespace

bool NazwaFakturyZakupu(const QString& plik) {
    static const QRegularExpression wzor(QStringLiteral("^Fz[0-9]{9}\\.dat$"));
    return wzor.match(plik).hasMatch();
}

// Header items 2 to 11 into the supplier hand-over group, and each line's supplier into SkrotKontrahenta.
void PrzekazDostawce(AppState& stan, const PlikFakturyZakupu& f) {
    PrzekazanieKontrahenta& k = stan.kontrahent;
    const NaglowekFakturyZakupu& h = f.naglowek;
    k.NazwaKontrahenta = h.NazwaKontrahenta.tekst();
    k.NazwaKontrahentaCd = h.NazwaKontrahentaCd.tekst();
    k.NipKontrahenta = h.Nip.tekst();
    k.KodPocztaKontrahenta = h.KodPoczta.tekst();
    k.MiejscowoscKontrahenta = h.Miejscowosc.tekst();
    k.UlicaKontrahenta = h.Ulica.tekst();
    k.NumerDomuKontrahenta = h.NrDomu.tekst();
    k.NumerLokaluKontrahenta = h.NrLokalu.tekst();
    k.SkrotKontrahenta = f.pozycje.empty() ? h.SkrotKontrahenta.tekst() : f.pozycje.back().Kontrahent.tekst();
    k.RodzajKontrahenta = h.RodzajKontrahenta.tekst();
}

namespace {

// The invoice of the editor under its hold, read whole (a file cut short is error 62).
PlikFakturyZakupu CzytajWZapisie(ZapisWieluPlikow& zapis, const Sciezka& plik, int krok) {
    const BlokadaZapisu& b = zapis.wez(plik, krok);
    const OdczytFakturyZakupu odczyt = CzytajFaktureZakupu(b.czytaj());
    if (odczyt.urwany) BladUrwanegoPliku(plik);
    return odczyt.faktura;
}

const WzorBledu kBladEdytora{.przedrostek = QStringLiteral("Popraw dane ! Błąd nr  "), .wLinii = QStringLiteral(" w lini "),
                             .dopisek = WzorBledu::Dopisek::OpisNumeru};

// The goods records matched to lines in one pass over the goods file; each line comes with its position
// among the goods lines of its invoice.
struct LiniaTowaru {
    const PozycjaFakturyZakupu* linia;
    int porzadkowa;
};
std::vector<std::optional<std::size_t>> Dopasuj(const std::vector<Towar>& towary, const std::vector<LiniaTowaru>& linie) {
    struct Klucz {
        QString nazwa, numer, dostawca;
        double cena = 0;
        int porzadkowa = 0;
        bool towar = false;
        std::optional<std::size_t> pierwszy, wlasny;
    };
    std::vector<Klucz> klucze(linie.size());
    // The invoice numbers in the file's bytes: most records are passed over without a text being made.
    std::vector<QByteArray> numery;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        const PozycjaFakturyZakupu& l = *linie[i].linia;
        const std::optional<double> cena = LiczbaZPozycjiLubPustaBezBledu(l.CenaNettoZakupu);
        if (!Towarowa(l) || !cena) continue;
        klucze[i] = {l.Nazwa.tekst().toUpper(), l.NumerFaktury.tekst().trimmed(), l.Kontrahent.tekst().trimmed(),
                     *cena, linie[i].porzadkowa, true, {}, {}};
        const QByteArray bajty = DoWindows1250(klucze[i].numer);
        if (std::find(numery.begin(), numery.end(), bajty) == numery.end()) numery.push_back(bajty);
    }
    for (std::size_t r = 0; r < towary.size() && !numery.empty(); ++r) {
        const Towar& t = towary[r];
        const QByteArrayView bajty = t.NrFakturyZakupu.wartoscBajty().trimmed();
        if (std::none_of(numery.begin(), numery.end(), [&](const QByteArray& n) { return bajty == n; })) continue;
        const QString numer = t.NrFakturyZakupu.tekst().trimmed();
        const QString nazwa = t.Nazwa.tekst().toUpper(), dostawca = t.Dostawca.tekst().trimmed();
        const std::optional<double> cena = LiczbaZPozycjiLubPustaBezBledu(t.CenaNettoZakupu);
        if (!cena) continue;
        const int pozycja = CalkowitaLubZero(LiczbaZKropkaLubPrzecinkiem(t.NrPozycjiFakturyZakupu.tekst()));
        for (Klucz& k : klucze) {
            if (!k.towar || k.numer != numer || k.nazwa != nazwa || k.dostawca != dostawca || k.cena != *cena) continue;
            if (!k.pierwszy) k.pierwszy = r;
            if (!k.wlasny && pozycja == k.porzadkowa) k.wlasny = r;
        }
    }
    std::vector<std::optional<std::size_t>> wynik;
    wynik.reserve(klucze.size());
    for (const Klucz& k : klucze) wynik.push_back(k.wlasny ? k.wlasny : k.pierwszy);
    return wynik;
}

// Every line of an invoice with its goods record.
std::vector<std::optional<std::size_t>> TowaryLinii(const std::vector<Towar>& towary,
                                                    const std::vector<PozycjaFakturyZakupu>& linie) {
    std::vector<LiniaTowaru> l;
    l.reserve(linie.size());
    int porzadkowa = 0;
    for (const PozycjaFakturyZakupu& x : linie) l.push_back({&x, Towarowa(x) ? ++porzadkowa : 0});
    return Dopasuj(towary, l);
}

QString Ilosc(double ilosc) { return FormatujLiczbe(ZaokraglijKwote(ilosc), u"#####0.00"); }

}  // namespace

std::optional<QString> OpisTypuZakupuPrzyOtwarciu(const QString& typ) {
    if (typ == u"FZV") return QStringLiteral("Faktura zakupu krajowa");
    if (typ == u"MPP") return QStringLiteral("Mechanizm płatnosci podzielonej");
    if (typ == u"VRR") return QStringLiteral("Faktura zakupu od rolnika");
    if (typ == u"IMP") return QStringLiteral("Faktura zakupu z importu");
    if (typ == u"WEW") return QStringLiteral("Dokument wewnetrzny");
    if (typ == u"MK ") return QStringLiteral("Faktura metoda kasowa");
    return std::nullopt;
}

std::optional<QString> OpisTypuZakupuPoWyborze(const QString& typ) {
    QString opis;
    if (typ == u"FZV") opis = QStringLiteral("Faktura zakupu krajowa");
    else if (typ == u"MPP") opis = QStringLiteral("Mechanizm platnosci podzielonej");
    else if (typ == u"VRR") opis = QStringLiteral("Faktura zakupu od rolnika");
    else if (typ == u"IMP") opis = QStringLiteral("Faktura zakupu z importu");
    else if (typ == u"WEW") opis = QStringLiteral("Dokument wewnetrzny");
    else if (typ == u"MK ") opis = QStringLiteral("Metoda Kasowa");
    else return std::nullopt;
    return opis.leftJustified(31, u' ');
}

namespace {

// The load; `poprzedni` the editor an operation goes on from, with its groups and its goods dictionary
// (`slownik`) just brought up to date, so that neither file is read again.
StanEdytoraZakupu Wczytaj(AppState& stan, const QString& plik, Dialogs& d, const StanEdytoraZakupu* poprzedni,
                          const QStringList* slownik) {
    StanEdytoraZakupu e;
    stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaZakupu;
    e.wgBrutto = stan.tryby.VatOdBrutto;
    e.wpisDoBazy = HaslaStanowiskaIAdministratoraRowne(stan.dostep.HasloStanowiska, stan.dostep.HasloAdministratora);
    if (poprzedni) {
        e.grupy = poprzedni->grupy;
        e.wgBrutto = poprzedni->wgBrutto;
    } else {
        try {
            e.grupy = CzytajTabeleGrup(stan);
        } catch (const Blad&) {
            d.Komunikat(QStringLiteral("Błąd zbioru grup towarowych !"), Przyciski::OK, Ikona::Krytyczna);
        }
    }
    if (!e.grupy.empty()) {
        stan.siatka.NumerGrupy = QString::number(e.grupy.back().numer);
        stan.siatka.NazwaGrupyTowarowej = e.grupy.back().nazwa;
    }

    OdczytFakturyZakupu odczyt;
    try {
        if (!NazwaFakturyZakupu(plik)) throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), plik);
        odczyt = CzytajFaktureZakupu(PlikEdytora(stan, plik));
    } catch (const Blad&) {
        d.Komunikat(QStringLiteral("Brak faktury zakupu !"), Przyciski::OK, Ikona::Krytyczna);
        return e;
    }
    e.plik = plik;
    e.faktura = std::move(odczyt.faktura);
    e.czesciowy = odczyt.urwany;
    if (e.czesciowy && !e.faktura.pozycje.empty()) e.faktura.pozycje.pop_back();  // the cut line is not shown
    for (std::size_t i = 0; i < e.faktura.pozycje.size(); ++i) {
        std::optional<WierszZakupu> w = WierszLinii(e.faktura.pozycje[i], static_cast<int>(i) + 1, e.wgBrutto);
        if (!w) {
            e.czesciowy = true;
            e.faktura.pozycje.resize(i);
            break;
        }
        e.wiersze.push_back(std::move(*w));
    }
    PrzekazDostawce(stan, e.faktura);
    Naglowek(e, stan);
    e.sumy = Sumy(e.faktura.pozycje);
    if (e.czesciowy)
        d.Komunikat(QStringLiteral("Faktura zakupu ") + plik + QStringLiteral(" jest uszkodzona - odczytano ") +
                        QString::number(e.wiersze.size()) + QStringLiteral(" pozycji. ") + kCzesciowa,
                    Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Popraw !"));

    if (slownik) {
        e.slownik = *slownik;
        return e;
    }
    try {
        const OdczytRekordow<Towar> odczyt = CzytajTowary(CzytajPlik(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary)));
        e.slownik = SlownikTowarow(odczyt.rekordy);
    } catch (const Blad&) {
        // Without a goods file only the dictionary stays empty.
    }
    return e;
}

}  // namespace

StanEdytoraZakupu WczytajEdytorZakupu(AppState& stan, const QString& plik, Dialogs& d) {
    return Wczytaj(stan, plik, d, nullptr, nullptr);
}

int PorzadkowaTowaru(const std::vector<PozycjaFakturyZakupu>& linie, std::size_t indeks) {
    int n = 0;
    for (std::size_t i = 0; i <= indeks && i < linie.size(); ++i)
        if (Towarowa(linie[i])) ++n;
    return n;
}

std::optional<std::size_t> TowarLinii(const std::vector<Towar>& towary, const PozycjaFakturyZakupu& linia, int porzadkowa) {
    return Dopasuj(towary, {{&linia, porzadkowa}}).front();
}

// ---- the line save

namespace {

const QString kTytulStawek = QStringLiteral("Musisz wpisać stawkę z Instalacyjne>STAWKI");

// The purchase rate only warns: slots A and B compared without their outer blanks, the others exactly.
void OstrzezStawkeZakupu(const QString& vatZakupu, const StawkiVat& s, Dialogs& d) {
    const QString vz = vatZakupu.trimmed();
    bool znana = vz == s[VatA].trimmed() || vz == s[VatB].trimmed();
    for (int slot : {VatC, VatD, VatG, VatE, VatO}) znana = znana || vatZakupu == s[static_cast<std::size_t>(slot)];
    if (!znana)
        d.Komunikat(QStringLiteral(" Wpisana stawka VAT sprzedazy jest poza zakresu obowiązujących stawek "), Przyciski::OK,
                    Ikona::Krytyczna, kTytulStawek);
}

// The line save's checks in their order; false at the first that stops.
bool SprawdzPozycje(const PolaPozycjiZakupu& p, const NaglowekZapisuPozycji& n, const StawkiVat& s, Dialogs& d) {
    const auto dane = [&](const QString& tekst) {
        d.Komunikat(tekst, Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Brak kompletu danych"));
        return false;
    };
    const auto zlaCena = [](const QString& t) { return t == u"0" || !JestLiczbaRegionalnaLubZKropka(t); };
    if (n.numerFaktury.isEmpty()) {
        d.Komunikat(QStringLiteral("Zapomniałeś wpisać nr Faktury - to ważne!! "), Przyciski::OK, Ikona::Krytyczna,
                    QStringLiteral(" Wpisz nr faktury"));
        return false;
    }
    if (p.vatSprzedazy.isEmpty() || p.vatSprzedazy == u" ") {
        d.Komunikat(QStringLiteral("Stawka Vat poza zakresem ustalonych wartości Vat w Instalacyjne>Stawki"), Przyciski::OK,
                    Ikona::Krytyczna, QStringLiteral(" Zmień !"));
        return false;
    }
    if (p.nazwa.isEmpty()) return dane(QStringLiteral("Uzupełnij Nazwę wpisywanego towaru"));
    if (p.ilosc.isEmpty()) return dane(QStringLiteral("Uzupełnij Ilość wpisywanego towaru"));
    if (zlaCena(p.cenaNettoZakupu)) return dane(QStringLiteral("Uzupełnij Cene netto zakupu wpisywanego towaru"));
    if (zlaCena(p.cenaBruttoZakupu)) return dane(QStringLiteral("Uzupełnij Cene nbrutto zakupu wpisywanego towaru"));
    if (std::find(s.begin(), s.end(), p.vatSprzedazy) == s.end()) {
        d.Komunikat(QStringLiteral(" Wpisana stawka VAT jest poza zakresu obowiązujących stawek "), Przyciski::OK,
                    Ikona::Krytyczna, kTytulStawek);
        return false;
    }
    OstrzezStawkeZakupu(p.vatZakupu, s, d);
    if (zlaCena(p.cenaBruttoSprzedazy)) return dane(QStringLiteral("Wylicz lub uzupełnij cene brutto sprzedaży wpisywanego towaru"));
    if (zlaCena(p.cenaNettoSprzedazy)) return dane(QStringLiteral("Uzupełnij Cene netto sprzedazy wpisywanego towaru"));
    if (!JestLiczbaRegionalnaLubZKropka(p.marza)) return dane(QStringLiteral("Ustal marże sprzedaży wpisywanego towaru"));
    if (p.grupa == u"Wybierz") return dane(QStringLiteral("Przyporządkuj towar do określonej grupy wpisywanego towaru"));
    return true;
}

void SprawdzWybrany(const StanEdytoraZakupu& e, Dialogs& d) {
    if (e.wybrany < 1 || e.wybrany > static_cast<int>(e.wiersze.size()))
        Odmow(d, QStringLiteral("Wybierz pozycję faktury - kliknij jej wiersz w tabeli pozycji !"), Ikona::Wykrzyknik);
}

// The busy test of the active firm's goods file before a change of the invoice and its goods.
void SprawdzZajetosc(const AppState& stan, Dialogs& d) {
    if (PlikZajety(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary).pelna(), d)) throw Odmowa{};
}

// The invoice line of the line fields with its worked-out values, its stored gross sale price and its packed
// extension; the supplier item is the caller's.
PozycjaFakturyZakupu LiniaZPol(const PolaPozycjiZakupu& p, const NaglowekZapisuPozycji& n, float netto, float brutto,
                               const QString& cenaBruttoSprzedazy, const QString& rozszerzenie) {
    PozycjaFakturyZakupu l;
    l.Nazwa = Item::Tekst(p.nazwa);
    l.CenaNettoZakupu = Item::Tekst(p.cenaNettoZakupu);
    l.Ilosc = Item::Tekst(p.ilosc);
    l.WartoscNetto = Item::Tekst(TekstLiczbyPojedynczej(netto));
    l.StawkaVat = Item::Tekst(p.vatZakupu);
    l.WartoscBrutto = Item::Tekst(TekstLiczbyPojedynczej(brutto));
    l.KwalifikacjaKosztow = Item::Tekst(p.kwalifikacja);
    l.JednostkaMiary = Item::Tekst(p.jednostka);
    l.DataZakupu = Item::Tekst(n.dataZakupu);
    l.CenaNettoSprzedazy = Item::Tekst(p.cenaNettoSprzedazy);
    l.CenaBruttoSprzedazy = Item::Tekst(cenaBruttoSprzedazy);
    l.NumerFaktury = Item::Tekst(n.numerFaktury);
    l.Grupa = Item::Tekst(p.grupa);
    l.CenaBruttoZakupu = Item::Tekst(p.cenaBruttoZakupu);
    l.Uwagi = Item::Tekst(p.uwagi);
    l.KodTowaru = Item::Tekst(p.kodTowaru);
    l.PKWiU = Item::Tekst(p.pkwiu);
    l.Rozszerzenie = Item::Tekst(rozszerzenie);
    return l;
}

}  // namespace

bool ZapiszPozycjeEdytora(AppState& stan, StanEdytoraZakupu& e, const PolaPozycjiZakupu& p,
                          const NaglowekZapisuPozycji& n, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    int krok = 0;
    try {
        OdmowCzesciowej(e, d);
        SprawdzWybrany(e, d);
        if (!SprawdzPozycje(p, n, stan.parametry.StawkiVat, d)) return false;
        krok = 5;
        SprawdzZajetosc(stan, d);

        // The line as the file takes it, and its grid row.
        const std::size_t indeks = static_cast<std::size_t>(e.wybrany - 1);
        const double r = WartoscStawki(p.vatZakupu);
        const double ilosc = LiczbaRegionalnaLubZKropka(p.ilosc), cena = LiczbaRegionalnaLubZKropka(p.cenaNettoZakupu);
        const float netto = ZaokraglijKwote(ilosc * cena);
        const float vat = ZaokraglijKwote(netto * r / 100);
        const float brutto = e.wgBrutto ? ZaokraglijKwote(ilosc * ZaokraglijKwote(cena * r / 100 + cena)) : vat + netto;
        WierszZakupu w = e.wiersze[indeks];
        RozszerzeniePozycji rozszerzenie;
        rozszerzenie.wiersz = w[K::Lp];
        rozszerzenie.vatSprzedazy = p.vatSprzedazy;
        rozszerzenie.vatDlaTowaru = !p.vatSprzedazy.trimmed().isEmpty();
        rozszerzenie.zapas = p.zapas;
        PozycjaFakturyZakupu l = LiniaZPol(p, n, netto, brutto, p.cenaBruttoSprzedazy, rozszerzenie.Spakuj());
        w[K::Nazwa] = ZamienCudzyslowy(p.nazwa);
        w[K::CenaNetto] = ZKropkaNaPrzecinek(p.cenaNettoZakupu);
        w[K::Ilosc] = ZKropkaNaPrzecinek(p.ilosc);
        w[K::WartoscNetto] = TekstLiczbyPojedynczej(netto);
        w[K::Vat] = p.vatZakupu;
        w[K::WartoscBrutto] = FormatujLiczbe(brutto, u"#######0.00");
        w[K::Marza] = ZKropkaNaPrzecinek(p.marza);
        w[K::JednostkaMiary] = p.jednostka;
        w[K::DataZakupu] = n.dataZakupu;
        w[K::CenaNettoSprzedazy] = ZKropkaNaPrzecinek(p.cenaNettoSprzedazy);
        w[K::CenaBruttoSprzedazy] = ZKropkaNaPrzecinek(p.cenaBruttoSprzedazy);
        w[K::NumerFaktury] = n.numerFaktury;
        w[K::Grupa] = p.grupa;
        w[K::CenaBruttoZakupu] = p.cenaBruttoZakupu;
        w[K::Uwagi] = p.uwagi;
        w[K::KodTowaru] = p.kodTowaru;
        w[K::PKWiU] = p.pkwiu;
        w[K::KwKoszt] = p.kwalifikacja;
        w[K::Rozszerzenie] = rozszerzenie.Spakuj();

        ZapisWieluPlikow zapis(KatalogFirmy(stan));
        zapis.ustawPunktKroku(punkt);
        krok = 1;
        const Sciezka plik = PlikEdytora(stan, e.plik);
        PlikFakturyZakupu f = CzytajWZapisie(zapis, plik, 1);
        if (f.pozycje.size() != e.faktura.pozycje.size())
            throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik.pelna());
        // The line as it is stored before the change: its supplier stays, its goods record is found by it.
        const PozycjaFakturyZakupu stara = f.pozycje[indeks];
        const int porzadkowa = PorzadkowaTowaru(f.pozycje, indeks);
        l.Kontrahent = stara.Kontrahent;
        w[K::Kontrahent] = stara.Kontrahent.tekst();
        f.naglowek.OpisDokumentu = Item::Tekst(n.typ);
        f.pozycje[indeks] = l;
        zapis.zapisz(plik, QString::fromUtf16(kTymczasowaFaktura), ZapiszFaktureZakupu(f));

        // The goods record of a goods line loaded for editing: its stock moves by the change of the quantity.
        const bool towarowa = p.kwalifikacja == u"Towar";
        if (towarowa && e.PozycjaWEdycji == 1) {
            krok = 12;
            const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
            std::vector<Towar> towary = CzytajCaleRekordy<Towar>(zapis.wez(towaryPlik, 12));
            if (const auto i = TowarLinii(towary, stara, porzadkowa)) {
                const double staraIlosc = LiczbaZPozycjiLubPusta(stara.Ilosc);
                Towar& t = towary[*i];
                t.Nazwa = Item::Tekst(p.nazwa);
                t.CenaNettoZakupu = Item::Tekst(ZKropkaNaPrzecinek(p.cenaNettoZakupu));
                t.StawkaVat = Item::Tekst(p.vatSprzedazy);
                t.Ilosc = Item::Tekst(Ilosc(LiczbaZPozycjiLubPusta(t.Ilosc) + ilosc - staraIlosc));
                t.CenaBruttoSprzedazy = Item::Tekst(p.cenaBruttoSprzedazy);
                t.JednostkaMiary = Item::Tekst(p.jednostka);
                t.DataZakupu = Item::Tekst(n.dataZakupu);
                t.Grupa = Item::Tekst(p.grupa);
                t.CenaBruttoZakupu = Item::Tekst(p.cenaBruttoZakupu);
                t.PKWiU = Item::Tekst(p.pkwiu);
                t.NrFakturyZakupu = Item::Tekst(n.numerFaktury);
                t.KodTowaru = Item::Tekst(p.kodTowaru);
                t.Uwagi = Item::Tekst(p.uwagi);
                zapis.zapisz(towaryPlik, QString::fromUtf16(kTymczasowyTowar), ZapiszTowary(towary));
            }
        }
        krok = 2;
        zapis.zatwierdz();

        e.faktura = std::move(f);
        e.wiersze[indeks] = w;
        e.sumy = Sumy(e.faktura.pozycje);
        PrzekazDostawce(stan, e.faktura);
        if (!towarowa) {
            d.Komunikat(QStringLiteral("Pozycja zakwalifikowana do ") + p.kwalifikacja, Przyciski::OK, Ikona::Wykrzyknik,
                        QStringLiteral(" Nie wpisana do bazy towarów !"));
            return true;
        }
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, kBladEdytora);
        return false;
    }
    d.Komunikat(QStringLiteral("Pozycja zapisana "), Przyciski::OK, Ikona::Wykrzyknik);
    return true;
}

void CenyZakupuEdycji(PolaPozycjiZakupu& p, bool wgBrutto) {
    const double stawka = WartoscStawki(p.vatZakupu);
    if (wgBrutto)
        p.cenaNettoZakupu = TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaRegionalna(p.cenaBruttoZakupu, 0) * 100 / (stawka + 100)));
    else
        p.cenaBruttoZakupu = TekstLiczbyPojedynczej(ZaokraglijKwote(LiczbaRegionalna(p.cenaNettoZakupu, 0) * (1 + stawka / 100)));
}

// ---- the line addition

namespace {

// The addition's checks in their order; false at the first that stops.
bool SprawdzDodanie(PolaPozycjiZakupu& p, const QString& numerFaktury, const StawkiVat& s, Dialogs& d) {
    const auto dane = [&](const QString& tekst) {
        d.Komunikat(tekst, Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Brak kompletu danych"));
        return false;
    };
    const auto zla = [](const QString& t) { return t == u"0" || !JestLiczbaRegionalnaLubZKropka(t); };
    if (numerFaktury.isEmpty()) {
        d.Komunikat(QStringLiteral("Zapomniałeś wpisać nr faktury - to ważne!! "), Przyciski::OK, Ikona::Wykrzyknik);
        return false;
    }
    if (p.nazwa.isEmpty()) return dane(QStringLiteral("Uzupełnij Nazwę wpisywanego towaru"));
    ZamienCudzyslowy(p.nazwa = p.nazwa.toUpper());
    if (!p.uwagi.isEmpty()) ZamienCudzyslowy(p.uwagi = p.uwagi.toUpper());
    if (zla(p.ilosc)) {
        p.ilosc = QStringLiteral("0");
        return dane(QStringLiteral("Uzupełnij Ilość wpisywanego towaru"));
    }
    if (zla(p.cenaBruttoSprzedazy)) return dane(QStringLiteral("Wylicz lub uzupełnij cene brutto sprzedaży wpisywanego towaru"));
    if (zla(p.cenaNettoSprzedazy)) return dane(QStringLiteral("Wylicz lub uzupełnij cene netto sprzedaży wpisywanego towaru"));
    if (zla(p.cenaNettoZakupu)) return dane(QStringLiteral("Popraw Cene netto wpisywanego towaru"));
    if (zla(p.cenaBruttoZakupu)) return dane(QStringLiteral("Popraw Cene brutto zakupu wpisywanego towaru"));
    if (p.vatSprzedazy.isEmpty()) return dane(QStringLiteral("Uzupełnij Vat wpisywanego towaru"));
    if (p.marza.isEmpty() || !JestLiczbaRegionalnaLubZKropka(p.marza)) return dane(QStringLiteral("Ustal Marże sprzedaży wpisywanego towaru"));
    if (p.grupa == u"Wybierz") return dane(QStringLiteral("Przyporządkuj towar do określonej grupy wpisywanego towaru"));
    if (std::find(s.begin(), s.end(), p.vatSprzedazy) == s.end()) {
        d.Komunikat(QStringLiteral(" Wpisana stawka VAT jest poza zakresu obowiązujących stawek "), Przyciski::OK,
                    Ikona::Krytyczna, kTytulStawek);
        return false;
    }
    OstrzezStawkeZakupu(p.vatZakupu, s, d);
    return true;
}

// The invoice line of the fields: its values at the purchase rate, its packed code numbered by the goods
// record the line makes.
PozycjaFakturyZakupu LiniaDodana(const AppState& stan, const PolaPozycjiZakupu& p, const NaglowekZapisuPozycji& n,
                                 long long numerTowaru) {
    const float netto = ZaokraglijKwote(LiczbaRegionalnaLubZKropka(p.ilosc) * LiczbaRegionalnaLubZKropka(p.cenaNettoZakupu));
    const float vat = ZaokraglijKwote(netto * WartoscStawki(p.vatZakupu) / 100);
    const float brutto = netto + vat;
    PozycjaFakturyZakupu l =
        LiniaZPol(p, n, netto, brutto, FormatujLiczbe(ZKropkaNaPrzecinek(p.cenaBruttoSprzedazy), u"######0.00"),
                  RozszerzeniePozycji{QString::number(numerTowaru).right(2), p.vatSprzedazy, true, p.zapas}.Spakuj());
    l.Kontrahent = Item::Tekst(stan.kontrahent.SkrotKontrahenta);
    return l;
}

void PokazBladDodania(Dialogs& d, const Blad& b, int krok) {
    if (b.numer() > 0)
        d.Komunikat(QStringLiteral("Błąd ") + QString::number(b.numer()) + QStringLiteral(" w lini ") + QString::number(krok),
                    Przyciski::OK, Ikona::Krytyczna);
    d.Komunikat(QStringLiteral("Faktura nie zapisana - brak dostepu do Bazy Towary.dta - uwolnij bazę powtórz operacje !! "),
                Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Popraw !"));
}

}  // namespace

bool DodajPozycjeEdytora(AppState& stan, StanEdytoraZakupu& e, PolaPozycjiZakupu& p, const NaglowekZapisuPozycji& n,
                         Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    int krok = 1;
    try {
        OdmowCzesciowej(e, d);
        if (!SprawdzDodanie(p, n.numerFaktury, stan.parametry.StawkiVat, d)) return false;
        krok = 5;
        if (PlikZajety(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary).pelna(), d))
            Odmow(d, QStringLiteral("Faktura nie zapisana - brak dostepu do bazy Towary.dta - uwolnij baze powtórz operacje zapisu !! "),
                  Ikona::Krytyczna, QStringLiteral(" Popraw !"));
        const std::optional<QDate> dzien = DataZPola(stan.data.DataListy);
        if (!dzien) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
        const QString katalog = KatalogFirmy(stan);

        ZapisWieluPlikow zapis(katalog);
        zapis.ustawPunktKroku(punkt);
        krok = 40;
        const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
        const BlokadaZapisu& bt = zapis.wez(towaryPlik, 51);
        const std::vector<Towar> towary = bt.istnieje() ? CzytajCaleRekordy<Towar>(bt) : std::vector<Towar>{};
        krok = 52;
        // The invoice the editor loaded; an addition never makes a file.
        const Sciezka plik = PlikEdytora(stan, e.plik);
        if (!plik.istniejePlik()) CzytajPlik(plik);
        PlikFakturyZakupu f = CzytajWZapisie(zapis, plik, 52);
        const PozycjaFakturyZakupu l = LiniaDodana(stan, p, n, NumerNowegoTowaru(towary));
        f.pozycje.push_back(l);
        QByteArray linia;
        ZapiszRekord(linia, l, Ksztalt::WierszNaRekord);
        zapis.dopisz(plik, linia, QString::fromUtf16(kTymczasowaFaktura));
        const QByteArray towar = NoweTowaryZakupu(f.pozycje, towary, f.pozycje.size() - 1);
        if (!towar.isEmpty()) zapis.dopisz(towaryPlik, towar);
        krok = 61;
        PozycjaZakupuDziennego r = PozycjaRejestruZakupow(l);
        if (Towarowa(l)) r.NrTowaru = Item::Tekst(u' ' + QString::number(NumerNowegoTowaru(towary)));
        const Sciezka rejestr = ZnajdzSciezkeTworzac(katalog, SciezkaRejestruZakupow(*dzien));
        zapis.wez(rejestr, 61);
        QByteArray wiersz;
        ZapiszRekord(wiersz, r, Ksztalt::WierszNaRekord);
        zapis.dopisz(rejestr, wiersz);
        zapis.zatwierdz();

        const std::optional<WierszZakupu> w = WierszLinii(l, static_cast<int>(e.wiersze.size()) + 1, e.wgBrutto);
        e.faktura = std::move(f);
        if (w) e.wiersze.push_back(*w);
        e.sumy = Sumy(e.faktura.pozycje);
        e.TrybCenySprzedazy = TrybCeny::tcCzyszczenie;
        for (QString* pole : {&p.nazwa, &p.ilosc, &p.cenaNettoZakupu, &p.vatSprzedazy, &p.cenaBruttoZakupu, &p.marza,
                              &p.cenaNettoSprzedazy, &p.cenaBruttoSprzedazy, &p.uwagi, &p.pkwiu, &p.zapas})
            pole->clear();
        p.kwalifikacja = QStringLiteral("Towar");
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        PokazBladDodania(d, b, krok);
        return false;
    }
    return true;
}

// ---- the second entry into stock

bool WpiszTowaryPonownie(AppState& stan, const StanEdytoraZakupu& e, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    int krok = 2;
    try {
        OdmowCzesciowej(e, d);
        if (d.Komunikat(QStringLiteral("Czy ponownie towar z faktury do magazynu ? "), Przyciski::TakNie, Ikona::Pytanie,
                        QStringLiteral("Wpisanie ponowne towarów do magazynu ")) != Odpowiedz::Tak)
            return false;
        SprawdzZajetosc(stan, d);
        ZapisWieluPlikow zapis(KatalogFirmy(stan));
        zapis.ustawPunktKroku(punkt);
        const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
        const BlokadaZapisu& bt = zapis.wez(towaryPlik, 2);
        const std::vector<Towar> towary = bt.istnieje() ? CzytajCaleRekordy<Towar>(bt) : std::vector<Towar>{};
        krok = 3;
        const PlikFakturyZakupu f = CzytajWZapisie(zapis, PlikEdytora(stan, e.plik), 3);
        krok = 4;
        const QByteArray nowe = NoweTowaryZakupu(f.pozycje, towary);
        if (!nowe.isEmpty()) zapis.dopisz(towaryPlik, nowe);
        zapis.zatwierdz();
        PrzekazDostawce(stan, f);
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, kBladEdytora);
        return false;
    }
    d.Komunikat(QStringLiteral(" Wpisano towar do magazynu !"), Przyciski::OK, Ikona::Informacja, QStringLiteral(" Wpis "));
    return true;
}

// ---- the deletion

bool UsunPozycjeEdytora(AppState& stan, StanEdytoraZakupu& e, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    int krok = 1;
    try {
        OdmowCzesciowej(e, d);
        if (e.wiersze.empty()) Odmow(d, QStringLiteral("Nie ma juz co usuwać"), Ikona::Brak);
        SprawdzWybrany(e, d);
        if (e.wiersze.size() == 1)
            Odmow(d,
                  QStringLiteral("Tyle razy mówiłem że jedynej pozycji z faktury nie mozna usunąć - mozesz ją usunąć "
                                 "dodając najpierw druga albo skasowac Fakture!!!  "),
                  Ikona::Krytyczna, QStringLiteral("Zastanów sie co robisz!"));
        SprawdzZajetosc(stan, d);
        const std::size_t indeks = static_cast<std::size_t>(e.wybrany - 1);

        ZapisWieluPlikow zapis(KatalogFirmy(stan));
        zapis.ustawPunktKroku(punkt);
        krok = 5;
        const Sciezka plik = PlikEdytora(stan, e.plik);
        PlikFakturyZakupu f = CzytajWZapisie(zapis, plik, 5);
        if (f.pozycje.size() != e.faktura.pozycje.size())
            throw Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik.pelna());
        const PozycjaFakturyZakupu usunieta = f.pozycje[indeks];
        const int porzadkowa = PorzadkowaTowaru(f.pozycje, indeks);
        f.pozycje.erase(f.pozycje.begin() + static_cast<std::ptrdiff_t>(indeks));
        zapis.zapisz(plik, QString::fromUtf16(kTymczasowaFaktura), ZapiszFaktureZakupu(f));

        krok = 53;
        if (Towarowa(usunieta)) {
            const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
            std::vector<Towar> towary = CzytajCaleRekordy<Towar>(zapis.wez(towaryPlik, 55));
            if (const auto i = TowarLinii(towary, usunieta, porzadkowa)) {
                towary.erase(towary.begin() + static_cast<std::ptrdiff_t>(*i));
                zapis.zapisz(towaryPlik, QString::fromUtf16(kTymczasowyTowar), ZapiszTowary(towary));
            }
        }
        krok = 20;
        zapis.zatwierdz();

        stan.siatka.SciezkaPliku = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary).folder() + u'/' +
                                   QString::fromUtf16(kTymczasowyTowar);
        e.faktura = std::move(f);
        e.wiersze.erase(e.wiersze.begin() + static_cast<std::ptrdiff_t>(indeks));
        e.sumy = Sumy(e.faktura.pozycje);
        e.wybrany = 0;
        PrzekazDostawce(stan, e.faktura);
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        PokazBlad(d, b, krok, kBladEdytora);
        return false;
    }
    d.Komunikat(QStringLiteral("Pozycja usunięta "), Przyciski::OK, Ikona::Wykrzyknik);
    return true;
}

// ---- the re-entry into stock and the day's register

namespace {

void PokazBladWpisu(Dialogs& d, const Blad& b, int krok) {
    if (b.numer() == NumerBledu::PlikOtwarty) {
        d.Komunikat(QStringLiteral(" Próba ponownego otwarcia pliku w linii ") + QString::number(krok), Przyciski::OK,
                    Ikona::Krytyczna, QStringLiteral(" lub nie wybrany Platnik !"));
    } else if (krok > 12 && b.numer() > NumerBledu::BrakPliku) {
        d.Komunikat(QStringLiteral("Operacja nie zrealizowana - brak dostępu do Bazy Towary.dta - uwolnij bazę powtórz operacje !! "),
                    Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Popraw !"));
        d.Komunikat(QStringLiteral("Faktura  nie zapisana !!- błąd "), Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Błąd !"));
    } else {
        d.Komunikat(QStringLiteral("Faktura nie zapisana -   "), Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Popraw !"));
        d.Komunikat(QStringLiteral("Operacja nie zrealizowana !!- błąd  Numer ") + QString::number(b.numer()) +
                        QStringLiteral(" w linii = ") + QString::number(krok),
                    Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Błąd !"));
    }
}

}  // namespace

bool WpiszFaktureDoBazy(AppState& stan, const StanEdytoraZakupu& e, Dialogs& d, const ZapisWieluPlikow::PunktKroku& punkt) {
    int krok = 2;
    try {
        if (!HaslaStanowiskaIAdministratoraRowne(stan.dostep.HasloStanowiska, stan.dostep.HasloAdministratora))
            Odmow(d, QStringLiteral("Ponowne wpisanie faktury do bazy wymaga uprawnień administratora !"), Ikona::Krytyczna,
                  QStringLiteral(" Brak uprawnień !"));
        OdmowCzesciowej(e, d);
        if (d.Komunikat(QStringLiteral("Uwaga! Próba wpisania ponownego pozycji faktury do bazy !"), Przyciski::OKAnuluj,
                        Ikona::Brak, QStringLiteral("Dopisanie towarow Do bazy !")) == Odpowiedz::Anuluj)
            return false;
        if (PlikZajety(SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary).pelna(), d))
            Odmow(d, QStringLiteral("Faktura nie zapisana - brak dostepu do Bazy Towary.dta - uwolnij bazę powtórz operacje !! "),
                  Ikona::Krytyczna, QStringLiteral(" Popraw !"));
        const QString katalog = KatalogFirmy(stan);
        const Sciezka plik = PlikEdytora(stan, e.plik);
        {
            ZapisWieluPlikow zapis(katalog);
            zapis.ustawPunktKroku(punkt);
            krok = 12;
            const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
            const BlokadaZapisu& b = zapis.wez(towaryPlik, 55);
            const std::vector<Towar> towary = b.istnieje() ? CzytajCaleRekordy<Towar>(b) : std::vector<Towar>{};
            krok = 52;
            const PlikFakturyZakupu f = CzytajWZapisie(zapis, plik, 52);
            PrzekazDostawce(stan, f);
            krok = 55;
            const QByteArray nowe = NoweTowaryZakupu(f.pozycje, towary);
            if (!nowe.isEmpty()) zapis.dopisz(towaryPlik, nowe);
            zapis.zatwierdz();
        }
        krok = 60;
        if (d.Komunikat(QStringLiteral("Uwaga! Czy wpisac pozycje faktury do dziennego rejestru zakupów ? "),
                        Przyciski::OKAnuluj, Ikona::Brak, QStringLiteral("Dopisanie towarow rejestru zakupów !")) ==
            Odpowiedz::Anuluj)
            return false;
        krok = 61;
        const std::optional<QDate> dzien = DataZPola(stan.data.DataListy);
        if (!dzien) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
        ZapisWieluPlikow zapis(katalog);
        zapis.ustawPunktKroku(punkt);
        const Sciezka rejestr = ZnajdzSciezkeTworzac(katalog, SciezkaRejestruZakupow(*dzien));
        zapis.wez(rejestr, 621);
        krok = 62;
        const PlikFakturyZakupu f = CzytajWZapisie(zapis, plik, 62);
        krok = 621;
        QByteArray linie;
        for (const PozycjaFakturyZakupu& l : f.pozycje) ZapiszRekord(linie, PozycjaRejestruZakupow(l), Ksztalt::WierszNaRekord);
        if (!linie.isEmpty()) zapis.dopisz(rejestr, linie);
        zapis.zatwierdz();
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        PokazBladWpisu(d, b, krok);
        return false;
    }
    d.Komunikat(QStringLiteral("Operacja zrealizowana "), Przyciski::OK, Ikona::Wykrzyknik);
    return true;
}

// ---- the header save

bool ZapiszNaglowekEdytora(AppState& stan, StanEdytoraZakupu& e, const NaglowekEdytoraZakupu& n, Dialogs& d,
                           const ZapisWieluPlikow::PunktKroku& punkt) {
    int krok = 51;
    try {
        OdmowCzesciowej(e, d);
        if (n.numerFaktury.isEmpty())
            Odmow(d, QStringLiteral("Zapomniałes wpisać nr Faktury - to ważne!! "), Ikona::Wykrzyknik);
        const std::optional<QDate> data = DataZPola(n.dataZakupu);
        const bool datyDobre = data && (n.termin.isEmpty() || DataZPola(n.termin)) &&
                               (n.dataWplywu.isEmpty() || DataZPola(n.dataWplywu));
        if (!datyDobre) {
            KomunikatBrakuDaty(d);
            return false;
        }
        const QString numer = n.numerKolejny.trimmed();
        bool liczba = false;
        const long long nr = numer.toLongLong(&liczba);
        if (!liczba || nr < 1 || nr > 99999 || NazwaPlikuFakturyZakupu(*data, nr) != e.plik)
            Odmow(d, QStringLiteral("Bład-Zmiana miesiaca wystawienia faktury obcej możliwa tylko przez korektę od dostawcy"),
                  Ikona::Krytyczna, QStringLiteral("Żadaj korekty lub wpisz do ksiegi z własciwą datą! "));

        ZapisWieluPlikow zapis(KatalogFirmy(stan));
        zapis.ustawPunktKroku(punkt);
        krok = 52;
        const Sciezka plik = PlikEdytora(stan, e.plik);
        PlikFakturyZakupu f = CzytajWZapisie(zapis, plik, 525);
        krok = 521;
        NaglowekFakturyZakupu& h = f.naglowek;
        // A payment recorded in the status stays unless the payment method itself was changed.
        if (n.sposob != h.SposobPlatnosci.tekst()) {
            krok = 522;
            h.StatusZaplaty = Item::Tekst(StatusZaplatyZakupu(ZakupZaGotowke(n.sposob), e.sumy.brutto, stan.data.DataListy));
        }
        krok = 523;
        h.NazwaKontrahenta = Item::Tekst(n.nazwa);
        h.NazwaKontrahentaCd = Item::Tekst(n.imie);
        h.Nip = Item::Tekst(n.nip);
        h.KodPoczta = Item::Tekst(u' ' + n.kod + u' ' + n.poczta);
        h.Miejscowosc = Item::Tekst(n.miejscowosc);
        h.Ulica = Item::Tekst(n.ulica);
        h.NrDomu = Item::Tekst(n.nrDomu);
        h.NrLokalu = Item::Tekst(n.nrLokalu);
        h.SkrotKontrahenta = Item::Tekst(n.skrot);
        krok = 524;
        h.OpisDokumentu = Item::Tekst(n.typ + QStringLiteral("Korekta do faktury :") + n.numerFaktury + QStringLiteral(" z ") + n.dataZakupu);
        h.KontoKontrahenta = Item::Tekst(n.konto);
        h.NumerFaktury = Item::Tekst(n.numerFaktury);
        h.DataZakupu = Item::Tekst(n.dataZakupu);
        h.SposobPlatnosci = Item::Tekst(n.sposob);
        h.TerminIWplyw = Item::Tekst((n.termin.isEmpty() ? n.dataZakupu : n.termin) + u'-' +
                           (n.dataWplywu.isEmpty() ? n.dataZakupu : n.dataWplywu));
        krok = 525;
        zapis.zapisz(plik, QStringLiteral("TFz") + e.plik.mid(2, 9) + QStringLiteral(".dat"), ZapiszFaktureZakupu(f));
        krok = 70;
        zapis.zatwierdz();
        e.faktura = std::move(f);
        PrzekazDostawce(stan, e.faktura);
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        d.Komunikat(QStringLiteral("Blad nr ") + QString::number(b.numer()) + QStringLiteral(" w linni ") + QString::number(krok),
                    Przyciski::OK, Ikona::Wykrzyknik, QString::number(b.numer()));
        return false;
    }
    d.Komunikat(QStringLiteral("Zapisane zmiany "), Przyciski::OK, Ikona::Informacja);
    return true;
}

// ---- the minus correction

WyborKorekty PytanieKorektyFaktury(Dialogs& d) {
    const Odpowiedz o = d.Komunikat(QStringLiteral("Tak - wykonanie faktury korekcyjnej w całości-Faktura minusowa !! ") +
                                        u'\r' + QStringLiteral("Nie - korekta pozycji !"),
                                    Przyciski::TakNieAnuluj, Ikona::Brak, QStringLiteral("Korekta faktur po wydaniu faktury!"));
    if (o == Odpowiedz::Tak) return WyborKorekty::Minusowa;
    if (o != Odpowiedz::Nie) return WyborKorekty::Nic;
    d.Komunikat(QStringLiteral(" Uwaga korekty faktury zakupu winien dokonywać Dostawca - nowy nr - nowa data !! "),
                Przyciski::OK, Ikona::Informacja, QStringLiteral(" Korekta Faktury wg dokumentu Dostawcy "));
    return WyborKorekty::Pozycji;
}

namespace {

// A stored amount negated, as a bare number with a decimal point.
Item Ujemna(const Item& pole) {
    const double k = LiczbaZPozycjiLubPusta(pole);
    return Item::Liczba(k == 0 ? 0.0 : -k);
}

}  // namespace

bool WykonajFaktureMinusowa(AppState& stan, StanEdytoraZakupu& e, const NaglowekEdytoraZakupu& n, Dialogs& d,
                            const ZapisWieluPlikow::PunktKroku& punkt) {
    int krok = 1;
    QString nowaNazwa;
    QStringList slownik;
    try {
        OdmowCzesciowej(e, d);
        if (d.Komunikat(QStringLiteral("Czy chcesz wykonać fakture korekcyjną ! "), Przyciski::OKAnuluj, Ikona::Brak,
                        QStringLiteral("Faktura minusowa !")) == Odpowiedz::Anuluj)
            return false;
        QString numerKorekty;
        for (;;) {
            const std::optional<QString> o = d.Zapytaj(QStringLiteral("Wpisz nr faktury korekcyjnej"),
                                                       QStringLiteral("Nr faktury korekcyjnej!"), QString(), false);
            if (!o) return false;
            if (!o->isEmpty() && *o != u"0") {
                numerKorekty = *o;
                break;
            }
            d.Komunikat(QStringLiteral("Błąd - brak wpisu nr faktury korekcyjnej !"), Przyciski::OK, Ikona::Krytyczna);
        }
        const QString nota = QStringLiteral("Korekta do faktury :") + n.numerFaktury + QStringLiteral(" z ") + n.dataZakupu;
        const std::optional<QDate> dzien = DataZPola(stan.data.DataListy);
        if (!dzien) throw Blad(NumerBledu::NiezgodnoscTypu, OpisBledu(NumerBledu::NiezgodnoscTypu));
        SprawdzZajetosc(stan, d);

        const QString katalog = KatalogFirmy(stan);
        ZapisWieluPlikow zapis(katalog);
        zapis.ustawPunktKroku(punkt);
        krok = 4;
        // A year without its table gets one from the numbering service, as the registers make it.
        PobierzNastepnyNumer(stan, RodzajNumeru::FakturaZakupu, FormaNumeru::Propozycja, stan.data.DataListy);
        const PobranyNumer numer = PobierzNastepnyNumer(zapis, stan, RodzajNumeru::FakturaZakupu, stan.data.DataListy, 4);
        krok = 6;
        nowaNazwa = NazwaPlikuFakturyZakupu(*dzien, numer.numer);
        const Sciezka nowy = ZnajdzSciezkeTworzac(katalog, SciezkaPlikuFakturyZakupu(*dzien, numer.numer));
        const BlokadaZapisu& b = zapis.wez(nowy, 9);
        if (b.istnieje() && !b.czytaj().isEmpty())
            Odmow(d, QStringLiteral("Faktura o tym numerze ") + NumerDokumentuTekst(numer.numer) +
                         QStringLiteral(" już jest zapisana - sprawdź stan licznika zakupu !  "),
                  Ikona::Krytyczna, QStringLiteral(" Jeżeli jest zły to popraw lub skontaktuj sie z administratorem systemu !"));

        krok = 7;
        const PlikFakturyZakupu stara = CzytajWZapisie(zapis, PlikEdytora(stan, e.plik), 7);
        PrzekazDostawce(stan, stara);
        krok = 9;
        PlikFakturyZakupu korekta = stara;
        NaglowekFakturyZakupu& h = korekta.naglowek;
        h.StatusZaplaty = Item::Tekst(QString(12, u' ') + (n.sposob == u"Gotowka" ? u'G' : u'P') + QString(10, u' '));
        h.OpisDokumentu = Item::Tekst(n.typ + nota);
        h.NumerFaktury = Item::Tekst(numerKorekty + u' ' + nota);
        h.DataZakupu = Item::Tekst(stan.data.DataListy);
        for (PozycjaFakturyZakupu& l : korekta.pozycje) {
            l.CenaNettoZakupu = Ujemna(l.CenaNettoZakupu);
            l.Ilosc = Ujemna(l.Ilosc);
            l.WartoscNetto = Ujemna(l.WartoscNetto);
            l.WartoscBrutto = Ujemna(l.WartoscBrutto);
        }

        // The goods go back in one rewrite: each line's record loses the line's quantity.
        krok = 10;
        const Sciezka towaryPlik = SciezkaPlikuTowarowego(stan, PlikTowarowy::Towary);
        std::vector<Towar> towary = CzytajCaleRekordy<Towar>(zapis.wez(towaryPlik, 10));
        const std::vector<std::optional<std::size_t>> dopasowane = TowaryLinii(towary, stara.pozycje);
        bool zmienione = false;
        for (std::size_t i = 0; i < stara.pozycje.size(); ++i) {
            if (!dopasowane[i]) continue;
            Towar& t = towary[*dopasowane[i]];
            t.Ilosc = Item::Tekst(Ilosc(LiczbaZPozycjiLubPusta(t.Ilosc) - LiczbaZPozycjiLubPusta(stara.pozycje[i].Ilosc)));
            zmienione = true;
        }

        // The dictionary follows the changed records only.
        const bool ten = e.slownik.size() == static_cast<qsizetype>(towary.size());
        slownik = ten ? e.slownik : SlownikTowarow(towary);
        if (ten)
            for (const std::optional<std::size_t>& i : dopasowane)
                if (i) slownik[static_cast<qsizetype>(*i)] = WpisSlownikaTowarow(towary[*i]);
        ZapiszTabele(zapis, numer);
        zapis.zapisz(nowy, NazwaTymczasowaDla(nowy), ZapiszFaktureZakupu(korekta));
        if (zmienione) zapis.zapisz(towaryPlik, QString::fromUtf16(kTymczasowyTowar), ZapiszTowary(towary));
        krok = 11;
        zapis.zatwierdz();
        stan.siatka.SciezkaPliku = towaryPlik.folder() + u'/' + QString::fromUtf16(kTymczasowyTowar);
    } catch (const Odmowa&) {
        return false;
    } catch (const Blad& b) {
        if (b.numer() == NumerBledu::PlikOtwarty)
            d.Komunikat(QStringLiteral("Proba ponownego otwarcia pliku "), Przyciski::OK, Ikona::Krytyczna);
        else
            PokazBlad(d, b, krok, kBladEdytora);
        return false;
    }
    // The editor goes on with the correction, so that its later saves act on it.
    StanEdytoraZakupu nowy = Wczytaj(stan, nowaNazwa, d, &e, &slownik);
    e = std::move(nowy);
    d.Komunikat(QStringLiteral(" Faktura skorygowana  ! - Wydrukuj"), Przyciski::OK, Ikona::Brak);
    return true;
}
