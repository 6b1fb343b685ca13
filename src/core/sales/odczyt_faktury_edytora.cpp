#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/documents/plik_faktury.h"
#include "core/ports/dialogs.h"
#include "core/sales/otwarcie_edytora.h"
#include "core/sales/zmiany_edytora.h"

namespace {
namespace K = KolumnaEdytora;


// True when the bytes stand as FormatujLiczbe writes their value in "######0.00": a minus or none, the whole
// part without a leading zero, the decimal comma and two digits, 15 digits at most (the value's 15 significant
// digits are then these very digits), and no negative zero. Amounts the program stored are written so.
bool ZapisWzoruPozycji(QByteArrayView b) {
    qsizetype i = !b.isEmpty() && b[0] == '-' ? 1 : 0;
    const qsizetype cale = b.size() - i - 3;
    if (cale < 1 || cale > 13 || b[b.size() - 3] != ',') return false;
    if (cale > 1 && b[i] == '0') return false;
    bool zero = true;
    for (qsizetype k = i; k < b.size(); ++k) {
        if (k == b.size() - 3) continue;
        if (b[k] < '0' || b[k] > '9') return false;
        if (b[k] != '0') zero = false;
    }
    return !(zero && i == 1);
}

// An amount of a line item in "######0.00": a decimal comma or a point; an empty item stays empty and an
// item that is no number stays as it is (the valuation stops at it).
QString WzorPozycji(const Item& pole) {
    if (ZapisWzoruPozycji(pole.wartoscBajty())) return pole.tekst();
    const QString t = pole.tekst();
    if (t.trimmed().isEmpty()) return {};
    const std::optional<double> v = LiczbaRegionalna(t, Kropka::JakPrzecinek, Pusty::Zero, std::nothrow);
    return v ? FormatujLiczbe(*v, u"######0.00") : t;
}

// The currency block of a line: 21 characters. Any other item (the net value a PLN service line keeps
// there, the layout of a correction) counts as PLN.
bool BlokWalutyJest(const QString& pole) { return pole.size() == 21; }

// Steps 12 to 14: the header into the boxes.
void Naglowek(EdytorFaktury& e, const NaglowekFaktury& h, AppState& stan) {
    const double klient = LiczbaNaPoczatku(h.NrRekorduKlienta.tekst(), Przecinek::KonczyLiczbe);
    const int nr = Calkowita(klient);
    e.NumerKlientaFaktury = static_cast<qint16>(nr >= -32768 && nr <= 32767 ? nr : 0);
    stan.klient.WybranyWiersz = e.NumerKlientaFaktury;
    e.KodyJpkFaktury = h.KodyJpk.tekst();
    e.txtNumerKolejnyFakturySprzedazy = h.NumerFaktury.tekst();
    e.lbInformacja = h.Adnotacja.tekst();
    e.LbMagazyn = h.MagazynFaktury.tekst();
    e.txtNazwisko = h.Nazwisko.tekst();
    e.txtImie = h.Imie.tekst();
    const QString znaczniki = h.ZnacznikiFaktury.tekst();
    e.txtRabaTS = znaczniki.mid(3, 2);
    e.txtSkrotK = h.Skrot.tekst();
    e.txtKod = h.KodPocztowy.tekst();
    e.txtPoczta = h.Poczta.tekst();
    e.txtMiejscowosc = h.Miejscowosc.tekst();
    e.txtUlica = h.Ulica.tekst();
    e.txtNrDomu = h.NrDomu.tekst();
    e.txtNrLokalu = h.NrLokalu.tekst();
    e.txtTelefon = h.Telefon.tekst();
    QString nip = h.Nip.tekst();
    if (nip.size() > 10) OczyscNip(nip);
    e.txtNip = nip;

    // The codes: a field of 135 characters is the goods invoice's block; a shorter one (a service invoice's
    // car number, the layout of a correction) carries no type code.
    const QString kody = e.KodyJpkFaktury;
    const bool blok = kody.size() == 135;
    const QString kod = blok ? kody.mid(14, 6) : QString();
    if (const auto opis = OpisTypuDokumentu(kod)) e.Label39 = *opis;
    e.Option2 = kod == u"FP    ";
    const PlatnoscITermin platnosc{h.PlatnoscITermin.tekst().left(14), h.PlatnoscITermin.tekst().right(10)};
    e.CmbSposobPlatnosci = platnosc.forma;
    // An invoice not paid in cash stands reversed in the takings its entry wrote.
    e.odwrocona = !PlatnoscGotowkowa(e.CmbSposobPlatnosci);
    e.odwroconaKarta = PlatnoscKarta(e.CmbSposobPlatnosci);
    e.txtTerminPlatnosci = platnosc.termin;
    e.TxtNrSamochodu = kody.left(10).leftJustified(10, u' ');
    e.txtKodNadaniaNIP = kody.mid(10, 2);
    e.txtKodSiedziby = kody.mid(12, 2);
    e.cmbTyp = kod;
    const QString grupa = kody.mid(28, 2);
    e.cmbKodGrupyTowarowej = !blok || grupa == u"00" || grupa == u"No" ? QStringLiteral("00 - NIE PODLEGA") : grupa;
    const QString procedura = kody.mid(30, 14);
    e.cmbKodTypuDokumentu = !blok || procedura == QString(14, u' ') ? QStringLiteral("Nie dotyczy   ") : procedura;
    e.txtUwaga = blok ? kody.right(25) : QString();

    const BlokOdbiorcy odbiorca = BlokOdbiorcy::Rozpakuj(h.BlokOdbiorcy.tekst());
    e.txtOdbiorca = odbiorca.nazwa;
    e.txtKODOdb = odbiorca.kodPocztowy;
    e.txtPocztaOdb = odbiorca.poczta;
    e.txtMiejscowoscOdb = odbiorca.miejscowosc;
    e.txtAdresOdb = odbiorca.adres;
    e.txtNIPOdb = odbiorca.nip;
    e.txtNrKontaKlienta.clear();
    e.txtPeselKL = stan.klient.PeselKlienta;

    // The VAT method: the first of 13 flag characters, or the firm's own method for shorter flags.
    const QChar tryb = znaczniki.size() == 13 ? znaczniki[0] : (stan.tryby.VatOdBrutto ? u'1' : u'0');
    stan.tryby.VatOdBrutto = tryb != u'0';
    e.Option6 = stan.tryby.VatOdBrutto;
    e.txtDataSprzedazy = h.DataSprzedazy.tekst();
}

// The cells of a line the valuation reads: the prices, the quantity and the rate.
void CenyWiersza(WierszEdytora& w, const PozycjaFaktury& p) {
    w[K::CenNetSp] = WzorPozycji(p.CenaNetto);
    w[K::Ilosc] = WzorPozycji(p.Ilosc);
    w[K::Vat] = p.StawkaVat.tekst();
    w[K::CenNetZ] = WzorPozycji(p.CenaNettoZakupu);
    w[K::CenBrSp] = WzorPozycji(p.CenaBrutto);
}

WierszEdytora Wiersz(const PozycjaFaktury& p) {
    WierszEdytora w;
    w[K::Nazwa] = p.Nazwa.tekst();
    CenyWiersza(w, p);
    w[K::JMiary] = p.JednostkaMiary.tekst();
    w[K::DataZakupu] = p.DataZakupu.tekst();
    w[K::CenaBZ] = p.CenaBruttoZakupu.pusty() ? QStringLiteral("1") : p.CenaBruttoZakupu.tekst();
    w[K::PKWiU] = p.PKWiU.tekst();
    w[K::DataSprzed] = p.DataSprzedazy.tekst();
    w[K::NrFaktZakupu] = p.NrFakturyZakupu.tekst();
    w[K::NrKatalogowy] = p.KodTowaru.tekst();
    w[K::Dostawca] = p.Dostawca.tekst();
    w[K::NrTowaru] = p.NrTowaru.tekst();
    w[K::GrTowaru] = p.Grupa.tekst();
    return w;
}

// Steps 17, 18, 20 and 21: the issue date, the payment, the currency and the discount.
void Koniec(EdytorFaktury& e, const PlikFaktury& f, const WycenaFaktury& wycena, AppState& stan) {
    const NaglowekFaktury& h = f.naglowek;
    if (!f.pozycje.empty()) {
        const PozycjaFaktury& ostatnia = f.pozycje.back();
        e.txtDataF = ostatnia.DataWystawienia.tekst().size() == 10 ? ostatnia.DataWystawienia.tekst()
                                                                   : ostatnia.DataSprzedazy.tekst();
    }
    if (h.Adnotacja.tekst().startsWith(u"Korekta")) e.txtDataF = stan.data.DataListy;

    PokazSumy(e, wycena, stan);
    const double wplata = LiczbaRegionalna(h.WplataCzesciowa.tekst(), Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0);
    std::int64_t zaplacono = 0;
    if (wplata > 0) {
        e.txtZadatek = h.WplataCzesciowa.tekst();
        zaplacono = GroszeKwoty(wplata);
    } else {
        e.txtZadatek = QStringLiteral("0,00");
    }
    const double pozostaje = static_cast<double>(wycena.brutto - zaplacono) / 100.0;
    e.LbPozostajeDoSplaty = FormatujLiczbe(pozostaje, u"#########0.00");
    stan.wartosci.TekstKwotySlownie = FormatujLiczbe(wycena.brutto < 0 ? -pozostaje : pozostaje, u"#########0.00");

    QString blok, waluta;
    if (!f.pozycje.empty()) {
        blok = f.pozycje.back().BlokWaluty.tekst();
        waluta = BlokWalutyJest(blok) ? blok.left(3) : QStringLiteral("PLN");
    }
    stan.klient.Waluta = waluta;
    e.cmbWalutaKL = waluta == u"EUR" ? waluta : QStringLiteral("PLN");
    e.polaWaluty = waluta == u"EUR";
    // The rate, its date and the VAT settlement go into their boxes whatever the currency (shown for the euro
    // only), so that a save writes the block back as it stood.
    if (BlokWalutyJest(blok)) {
        e.txtKursNBP = blok.mid(13, 6);
        e.txtDataKURSU = blok.mid(3, 10);
        e.Option3 = blok.right(2) == u"01";
    }
    if (LiczbaRegionalna(e.txtRabaTS, Kropka::Nie, Pusty::JakNiepoprawny, std::nothrow).value_or(0) > 0)
        e.LbRabat = QStringLiteral("Udzielono nabywcy rabatu ") + e.txtRabaTS + u'%';
}

}  // namespace

bool CzytajFaktureDoEdytora(EdytorFaktury& e, const Sciezka& plik, AppState& stan, Dialogs& dialogs) {
    if (!plik.istniejePlik()) {
        // Steps 12 to 14 from an empty header; the name box says what is missing.
        Naglowek(e, NaglowekFaktury{}, stan);
        e.txtNazwisko = QStringLiteral("Brak faktury /");
        return false;
    }
    const OdczytFaktury odczyt = CzytajFakture(plik);
    const PlikFaktury& f = odczyt.faktura;
    Naglowek(e, f.naglowek, stan);
    // A file cut inside the header holds no line; one cut inside a line holds the lines before it.
    const bool naglowekCaly = !(odczyt.urwany && f.pozycje.empty());
    if (!naglowekCaly) return false;
    std::size_t cale = f.pozycje.size() - (odczyt.urwany ? 1 : 0);
    e.pozycje.clear();
    e.pozycje.reserve(cale);
    for (std::size_t i = 0; i < cale; ++i) e.pozycje.push_back(Wiersz(f.pozycje[i]));
    const WycenaFaktury wycena = WycenPozycje(e.pozycje, e.Option6, stan.parametry);
    if (wycena.brakCeny) {
        const WierszEdytora& zly = e.pozycje[*wycena.brakCeny];
        if (!zly[K::CenNetSp].isEmpty() && zly[K::CenBrSp].isEmpty())
            dialogs.Komunikat(QStringLiteral("Brak wpisanej ceny towaru  =") + zly[K::Nazwa], Przyciski::OK,
                              Ikona::Krytyczna, TytulProgramu());
        e.pozycje.resize(*wycena.brakCeny);
        stan.wartosci.LicznikWierszy = static_cast<qint16>(e.pozycje.size());
        return false;
    }
    stan.wartosci.LicznikWierszy = static_cast<qint16>(e.pozycje.size());
    Koniec(e, f, wycena, stan);
    return !odczyt.urwany;
}

WierszEdytora WierszEdytoraZPozycji(const PozycjaFaktury& p) { return Wiersz(p); }

WierszEdytora CenyWierszaEdytora(const PozycjaFaktury& p) {
    WierszEdytora w;
    CenyWiersza(w, p);
    return w;
}
