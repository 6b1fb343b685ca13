// The loading of a saved order into the order window's order (declared with the order in zamowienie.h).
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/program.h"
#include "core/common/zaokraglenia.h"
#include "core/goods/pliki_towarowe.h"
#include "core/orders/odczyt_zamowienia.h"
#include "core/orders/zamowienie.h"
#include "core/ports/dialogs.h"

#include <cmath>

namespace {
namespace P = KolumnaPozycji;

QString Dwa(double x) { return FormatujLiczbe(x, u"######0.00"); }

// The row of the lines grid for one stored line.
WierszPozycji WierszZLinii(const PozycjaZamowienia& l, const WycenaPozycjiZamowienia& w, int nr) {
    WierszPozycji r;
    int k = 1;
    // Copies the stored items in their order into columns 1, 2, 3 and so on; column 0 is not
    // filled here. The assignments below must come later, because they replace some of the copied
    // texts with the row number and the computed values.
    std::apply([&](auto&... pole) { ((r[k++] = pole.tekst()), ...); }, l.pola());
    r[P::NrKol] = QString::number(nr);
    // Without the flag the unit net price was worked out from the gross one and replaces the
    // stored text; with it the stored text stays as it was saved.
    if (w.cenaWyliczona) r[P::CenaNetto] = TekstLiczbyPojedynczej(w.cenaNetto);
    r[P::WartNetto] = TekstLiczbyPojedynczej(w.netto);
    r[P::WartBrutto] = Dwa(w.brutto);
    const double zakup = LiczbaNaPoczatku(l.CenaNettoZakupu.tekst(), Przecinek::JakKropka);
    // The margin is taken from the stored net price, not from the one computed for the row: 12.50
    // against a purchase price of 10 gives 25 percent. A purchase price of zero or less gives 0,
    // which also avoids the division.
    const float marza =
        zakup > 0 ? ZaokraglijKwote(LiczbaNaPoczatku(l.CenaNetto.tekst(), Przecinek::JakKropka) / zakup * 100 - 100) : 0.f;
    // The margin with the sign's place; items 4, 6 and 9 (the currency block, the save's date and the
    // order mark) are not shown, their columns hold the computed values.
    r[P::Marza] = (marza < 0 ? QString() : QStringLiteral(" ")) + TekstLiczbyPojedynczej(marza);
    return r;
}

// Fills the header boxes from the stored header and also sets the customer's address and name in
// the shared state. The window title uses the name and tax number boxes, so it has to follow them.
void Naglowek(AppState& stan, ZamowienieNaEkranie& z, const NaglowekZamowienia& h) {
    z.txtNumerKolejnyZamowienia =
        QString::number(static_cast<long long>(LiczbaNaPoczatku(h.NumerFaktury.tekst(), Przecinek::JakKropka)));
    z.txtNazwisko = h.Nazwisko.tekst();
    z.txtImie = h.Imie.tekst();
    z.txtNip = h.Nip.tekst();
    z.tytul = stan.firma.SkrotFirmy + QStringLiteral(" Zamowienie sprzedaży dla ") + z.txtNazwisko + u' ' + z.txtImie +
              QStringLiteral(" NIP-") + z.txtNip;
    // A tax number of at least ten characters selects Option1; document kinds 1 and 7 select it
    // even without such a number. Option2 is always its opposite.
    z.Option1 = z.txtNip.size() >= 10;
    const int rodzaj = static_cast<int>(LiczbaNaPoczatku(h.RodzajDokumentu.tekst(), Przecinek::JakKropka));
    if (rodzaj == 1 || rodzaj == 7) z.Option1 = true;
    z.Option2 = !z.Option1;
    z.txtSkrotK = h.Skrot.tekst();
    z.txtKodK = h.KodPocztowy.tekst();
    z.txtPoczta = h.Poczta.tekst();
    z.txtMiejscowosc = h.Miejscowosc.tekst();
    z.txtUlica = h.Ulica.tekst();
    z.txtNrDomu = h.NrDomu.tekst();
    z.txtNrLokalu = h.NrLokalu.tekst();
    z.txtOdbiorca = h.BlokOdbiorcy.tekst();
    stan.klient.AdresKlienta = z.txtKodK + u' ' + z.txtPoczta + QStringLiteral("  ") + z.txtUlica + u' ' + z.txtNrDomu;
    stan.klient.NazwiskoKlienta = z.txtNazwisko;
    stan.klient.ImieKlienta = z.txtImie;
    z.txtTelefon = h.Telefon.tekst();
    const KodyJpk kody = KodyJpk::Rozpakuj(h.KodyJpk.tekst());
    z.TxtNrSamochodu = kody.nrSamochodu;
    z.txtZaliczkaKL = h.WplataCzesciowa.tekst();
    const QString platnosc = h.PlatnoscITermin.tekst();
    // The payment item holds two values in one text: the first 14 characters are the method and
    // the last 10 the due date.
    z.CmbSposobPlatnosci = platnosc.left(14);
    z.txtTerminPlatnosci = platnosc.right(10);
    const QString rabat = h.ZnacznikiFaktury.tekst();
    // The discount is read only from a text of exactly 13 characters, at its fourth and fifth:
    // "05" there gives "5". Any other length gives "0".
    z.txtRabaTS = rabat.size() == 13
                      ? QString::number(static_cast<long long>(LiczbaNaPoczatku(rabat.mid(3, 2), Przecinek::JakKropka)))
                      : QStringLiteral("0");
    switch (rodzaj) {
    case 1: z.cmbTyp = QStringLiteral("V"); break;
    case 7: z.cmbTyp = QStringLiteral("E"); break;
    case 2: z.cmbTyp = QStringLiteral("U"); break;
    case 3: z.cmbTyp = QStringLiteral("M"); break;
    case 4: z.cmbTyp = QStringLiteral("R"); break;
    // An unknown kind leaves the type box as it was before loading.
    default: break;
    }
    z.txtDataSprzedazy = h.DataSprzedazy.tekst();
    if (StatusZamowienia::Kompletowane(h)) z.Label30 = QStringLiteral("Zamowienie Kompletowane");
    z.txtUwaga = kody.uwagi;
}

// Takes the currency block apart by position: 3 characters of currency, 10 of the rate's date, 6
// of the rate, and the last two for Option3. Only "EUR" fills and enables these boxes; anything
// else, an empty block included, shows PLN, while the shared state keeps the code as read.
void Waluta(AppState& stan, ZamowienieNaEkranie& z, const QString& blok) {
    const QString waluta = blok.left(3);
    stan.klient.Waluta = waluta;
    z.polaWaluty = false;
    z.cmbWalutaKl = QStringLiteral("PLN");
    if (waluta != u"EUR") return;
    z.cmbWalutaKl = waluta;
    z.txtKursNBP = blok.mid(13, 6).trimmed();
    z.txtDataKURSU = blok.mid(3, 10).trimmed();
    z.Option3 = blok.right(2) == u"01";
    z.polaWaluty = true;
}

}  // namespace

// Loads the chosen order into `z` and the shared state. The name, the read and the completeness of
// the file are all tested before the first change, so a refused order leaves both as they were.
bool WczytajZapisaneZamowienie(AppState& stan, ZamowienieNaEkranie& z, Dialogs& d) {
    const QString nazwa = stan.dokument.WybraneZamowienie;
    const auto odmowa = [&](const QString& tekst) {
        d.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, TytulProgramu());
        return false;
    };
    // Tested before the path is built, so only a bare order file name is ever joined to the
    // folder.
    if (!PoprawnaNazwaZamowienia(nazwa))
        return odmowa(QStringLiteral("Nie można otworzyć zamówienia \"") + nazwa + QStringLiteral("\" - zła nazwa zbioru "));
    OdczytZamowienia odczyt;
    try {
        odczyt = CzytajZamowienie(ZnajdzSciezke(KatalogFirmy(stan), QStringLiteral("ZamowieniaS\\") + nazwa));
    } catch (const Blad& b) {
        return odmowa(QStringLiteral("Nie można otworzyć zamówienia ") + nazwa + QStringLiteral(" - ") + b.opis());
    }
    if (odczyt.urwany)
        return odmowa(QStringLiteral("Zamówienie ") + nazwa + QStringLiteral(" jest uszkodzone (zbiór urwany) - nie zostanie otwarte "));
    const PlikZamowienia& plik = odczyt.faktura;
    Naglowek(stan, z, plik.naglowek);
    z.plikZapisany = nazwa;
    z.numerProponowany.clear();
    // Rows of an order shown earlier must go first, since the loop below only appends.
    z.pozycje.clear();
    const bool vatOdBrutto = stan.tryby.VatOdBrutto;
    int nr = 0;
    for (const PozycjaZamowienia& l : plik.pozycje) z.pozycje.push_back(WierszZLinii(l, WycenPozycjeZamowienia(l, vatOdBrutto), ++nr));
    stan.wartosci.LicznikWierszy = static_cast<qint16>(nr);
    // The sums need all the rows in place, and the amount text below reads the gross total, so
    // this call has to stand between them.
    PrzeliczSumyZamowienia(z, PokazSumZamowienia::PoDodaniu);
    z.nettoPuste = plik.pozycje.empty();
    stan.wartosci.TekstKwotySlownie = FormatujLiczbe(std::abs(z.brutto), u"#########0.00");
    // The currency of the whole order is taken from its last line; an order without lines passes
    // an empty block and ends up in PLN.
    Waluta(stan, z, plik.pozycje.empty() ? QString() : plik.pozycje.back().BlokWaluty.tekst());
    // Comes after the header, because the label of an invoiced order has to replace the one that
    // the header may have set. The document number in it is the mark of the last line, left empty
    // when there are no lines.
    z.zrealizowane = ZamowienieZrealizowane(plik);
    if (z.zrealizowane)
        z.Label30 = QStringLiteral("Zamowienie zrealizowane do faktury nr ") +
                    (plik.pozycje.empty() ? QString() : plik.pozycje.back().ZnacznikPozycji.tekst());
    stan.klient.WybranyWiersz = static_cast<int>(LiczbaNaPoczatku(plik.naglowek.NrRekorduKlienta.tekst(), Przecinek::JakKropka));
    z.nrRekorduKlienta = stan.klient.WybranyWiersz;
    return true;
}
