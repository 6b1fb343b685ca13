/*
 * Keeps the norm cards of products: opening a card into a grid model, editing its cells, saving it
 * and printing it. Opening finds the cards of a product by its name and remembers their positions
 * in the file in m.karty; saving uses those positions to find the same cards again, so a model
 * must be opened before it is saved. Totals are worked out from the rows on loading and after each
 * accepted edit, and saving and printing take them as they stand in the model. A save writes the
 * norm file and, where it has the product, the month's production list under one commit.
 */
#include "core/production/norma.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/pliki.h"
#include "core/common/teksty.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/uslugi.h"
#include "core/production/druk_produkcji.h"

#include <cmath>

namespace {
constexpr int kNajwiecejPozycji = 32767;


// A row count typed into the prompt or the box: a whole number 1 to 32 767.
std::optional<int> IloscPozycji(const QString& tekst) {
    // The range is checked after parsing because five digits can exceed the limit: "32767" passes,
    // "40000" and "0" give no value.
    const std::optional<int> n = LiczbaZCyfr(tekst.trimmed(), 1, 5);
    if (!n || *n < 1 || *n > kNajwiecejPozycji) return std::nullopt;
    return n;
}
void PokazZlaIloscPozycji(Dialogs& dialogs, const QString& tekst) {
    dialogs.Komunikat(QStringLiteral(" Ilość pozycji \"") + tekst +
                          QStringLiteral("\" - wpisz liczbę całkowitą od 1 do 32767 "),
                      Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Ilość pozycji"));
}

// Only column 0 is filled. The empty column 2 matters: the sums skip such a row and its products
// are not worked out until a quantity is entered.
WierszNormy PustyWiersz(int nr) { return {QString::number(nr), {}, {}, {}, {}, {}, {}, {}}; }

// The header of a new card of the product handed over.
NaglowekKartyNormy NowyNaglowek(const AppState& stan, const WyrobNormy& w, int wiersze) {
    // The product's own figures are copied in as they are, and both dates start as the current
    // DataListy. IloscPozycji must equal the number of rows written after the header, so the
    // caller passes the same count for both.
    NaglowekKartyNormy n;
    n.NrWierszaWyrobu = Item::Liczba(w.LicznikWierszy);
    n.NazwaWyrobu = Item::Tekst(w.NazwaWyrobu);
    n.IloscSztukWyrobu = Item::Liczba(w.IloscSztukWyrobu);
    n.NormaCzasuSztuki = Item::Tekst(w.NormaCzasuWyrobu);
    n.DataZapisu = n.DataZalozenia = Item::Tekst(stan.data.DataListy);
    n.Zapas7 = n.Zapas8 = n.Zapas9 = n.Zapas13 = Item::Liczba(0);
    n.NormaWartosciSztuki = n.NormaWartosciWyrobu = Item::Tekst(w.NormaWartosciWyrobu);
    n.Zapas14 = n.Zapas15 = Item::Tekst(QString());
    n.IloscPozycji = Item::Liczba(wiersze);
    return n;
}

// Appends a new card with `wiersze` empty rows; gives its position among the cards.
int DopiszKarteWyrobu(const AppState& stan, const WyrobNormy& w, int wiersze) {
    // Reading and appending go through one lock object, so the position returned is counted on the
    // same content that the new card is appended to. A missing file is read as empty bytes, which
    // makes the new card number 0.
    BlokadaZapisu blokada(ZnajdzSciezkeTworzac(KatalogFirmy(stan), u"normy\\normy.dta"));
    const OdczytKartNormy odczyt = CzytajKartyNormy(blokada.istnieje() ? blokada.czytaj() : QByteArray());
    // A file that breaks off inside a card is refused here, since a card appended after the cut
    // could not be told apart from the rest of the broken one.
    if (!odczyt.caly()) BladUrwanegoPliku(blokada.plik());
    QByteArray bajty;
    ZapiszKarteNormy(bajty, NowyNaglowek(stan, w, wiersze), std::vector<PozycjaKartyNormy>(static_cast<std::size_t>(wiersze)));
    blokada.dopisz(bajty);
    // Positions count from 0, so the number of cards before the append is the position of the new
    // one: with 4 cards in the file the new card is 4.
    return static_cast<int>(odczyt.karty.size());
}

const WzorBledu& BladNormy() {
    static const WzorBledu w{.przedrostek = QStringLiteral("Błąd"), .wLinii = QStringLiteral(" w linii "),
                             .ikona = Ikona::Krytyczna};
    return w;
}

// The new card offered for a product without one; false when none is made.
void NowaKarta(const AppState& stan, Dialogs& dialogs, ModelNormy& m) {
    // Asks for consent, then for a row count with the planned one offered, appends the card to the
    // file and gives the grid the same number of empty rows. The card is on disk at once, before
    // any save of the grid.
    if (dialogs.Komunikat(QStringLiteral("Czy założyć nową kartę produkcji towaru?"), Przyciski::OKAnuluj,
                          Ikona::Pytanie, QStringLiteral("Zakładanie karty normowej")) != Odpowiedz::OK)
        return;
    const QString planowane = TekstLiczbyPojedynczej(m.wyrob.LicznikPozycji);
    const std::optional<QString> odp = dialogs.Zapytaj(
        QStringLiteral("Wpisz ilość planowanych pozycji operacji min.= 1\n") + planowane,
        QStringLiteral("Ilość pozycji"), planowane);
    // Cancel, an empty answer and "0" end quietly; any other unusable answer, such as "00" or
    // "abc", gets the message below.
    if (!odp || odp->trimmed().isEmpty() || odp->trimmed() == u"0") return;
    const std::optional<int> t = IloscPozycji(*odp);
    if (!t) return PokazZlaIloscPozycji(dialogs, *odp);
    m.karty = {DopiszKarteWyrobu(stan, m.wyrob, *t)};
    for (int i = 1; i <= *t; ++i) m.wiersze.push_back(PustyWiersz(i));
}
}  // namespace

const QStringList& NaglowkiNormy() {
    static const QStringList n = {QStringLiteral("NrKol"),      QStringLiteral("Nazwa surowca lub operacji"),
                                  QStringLiteral("IloscOp"),    QStringLiteral("NormaCzasu"),
                                  QStringLiteral("RazemCzas"),  QStringLiteral("NormaWart"),
                                  QStringLiteral("Wartość"),    QStringLiteral("Uwagi                ")};
    return n;
}
// An index outside 0 to 7 gives width 0 instead of reading past the table.
int SzerokoscKolumnyNormy(int k) {
    static const int s[] = {600, 5500, 600, 1100, 1200, 1000, 1000, 2000};
    return k >= 0 && k < 8 ? s[k] : 0;
}

// Sums quantity times time norm, quantity times value norm, and the quantities themselves, over
// all rows with a quantity. It multiplies columns 2, 3 and 5 afresh and does not read columns 4
// and 6. Rows "2" with norm "1,5" and "4" with norm "0,5" give time 3 + 2 = 5 and quantity 6. Time
// is gathered in single precision, the other two in double.
void PrzeliczSumyNormy(ModelNormy& m) {
    float czas = 0;
    double wartosc = 0, ilosc = 0;
    bool liczone = false;
    for (const WierszNormy& w : m.wiersze) {
        if (w[2].isEmpty()) continue;
        const double a = LiczbaNaPoczatku(w[2], Przecinek::JakKropka);
        czas += static_cast<float>(a * LiczbaNaPoczatku(w[3], Przecinek::JakKropka));
        wartosc += a * LiczbaNaPoczatku(w[5], Przecinek::JakKropka);
        ilosc += a;
        liczone = true;
    }
    // With no row counted the time total is still a number, zero, while the other two totals are
    // left empty; saving relies on this when it replaces an empty value total.
    m.lbRazemNorma = TekstLiczbyPojedynczej(czas);
    m.lbRazemWartosc = liczone ? TekstLiczby(wartosc) : QString();
    m.lbIloscOperacji = liczone ? TekstLiczby(ilosc) : QString();
}

// Builds the model even when something fails: errors are shown and whatever was loaded up to then
// is returned. A product with several cards gets the rows of all of them one after another, each
// card numbered from 1 again.
ModelNormy OtworzNorme(const AppState& stan, Dialogs& dialogs, const WyrobNormy& wyrob) {
    ModelNormy m;
    m.wyrob = wyrob;
    m.txtIloscPozycjiNormy = TekstLiczbyPojedynczej(wyrob.LicznikPozycji);
    const QString opis = wyrob.NazwaWyrobu + QStringLiteral(" cena netto=") + wyrob.CenaWyrobu;
    m.caption = QStringLiteral("Norma dla towaru = ") + opis;
    m.Label4 = QStringLiteral("Karta normowa dla ") + opis;
    try {
        const QString katalog = KatalogFirmy(stan);
        Sciezka plik = SciezkaNorm(katalog);
        if (!Sciezka(plik.folder()).istniejeFolder()) {
            // The path is worked out again because the folder has only just been created.
            ZnajdzFolderTworzac(katalog, u"Normy");
            plik = SciezkaNorm(katalog);
        }
        if (plik.istniejePlik()) {
            const OdczytKartNormy odczyt = CzytajKartyNormy(CzytajPlik(plik));
            if (!odczyt.caly()) {
                // Cards before the break are still shown, but this flag blocks both the offer of a
                // new card and a later save, so a damaged file is not rewritten.
                m.plikNiepelny = true;
                PokazBlad(dialogs, Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik.pelna()),
                          odczyt.kartaPrzerwania, WzorBledu{.ikona = Ikona::Krytyczna});
            }
            // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives
            // 4.
            const int planowane = static_cast<int>(std::nearbyint(wyrob.LicznikPozycji));
            m.karty = ZnajdzKartyWyrobu(odczyt.karty, wyrob.NazwaWyrobu);
            for (int k : m.karty) {
                const KartaNormy& karta = odczyt.karty[static_cast<std::size_t>(k)];
                int i = 0;
                for (const PozycjaKartyNormy& p : karta.pozycje) {
                    WierszNormy w = {QString::number(++i), p.NazwaSurowca.tekst(), p.IloscOp.tekst(),
                                     p.NormaCzasu.tekst(), p.RazemCzas.tekst(), p.NormaWart.tekst(),
                                     p.Wartosc.tekst(), p.Uwagi.tekst()};
                    // Time and value are recalculated from quantity and norms, so stored products
                    // that disagree are replaced on screen. Without a quantity the stored texts
                    // stay as read.
                    if (!w[2].isEmpty()) {
                        const double a = LiczbaNaPoczatku(w[2], Przecinek::JakKropka);
                        w[4] = TekstLiczby(a * LiczbaNaPoczatku(w[3], Przecinek::JakKropka));
                        w[6] = TekstLiczby(a * LiczbaNaPoczatku(w[5], Przecinek::JakKropka));
                    }
                    m.wiersze.push_back(std::move(w));
                }
                // A card shorter than planned is filled up with empty rows: 3 stored and 5 planned
                // adds rows 4 and 5. A longer card is not shortened.
                for (int j = i + 1; j <= planowane; ++j) m.wiersze.push_back(PustyWiersz(j));
            }
        }
        if (!m.karty.empty()) {
            PrzeliczSumyNormy(m);
            m.wyroznione = !m.wiersze.empty();
        } else if (!m.plikNiepelny) {
            NowaKarta(stan, dialogs, m);
        }
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 5, BladNormy());
    }
    return m;
}

// Rows count from 1 as in the grid, while the vector counts from 0; column 0, the row number,
// cannot be edited. Returns true only when a value was taken and the totals were refreshed.
bool EdytujKomorkeNormy(ModelNormy& m, Dialogs& dialogs, int r, int c) {
    if (r < 1 || r > static_cast<int>(m.wiersze.size()) || c < 1 || c > 7) return false;
    WierszNormy& w = m.wiersze[static_cast<std::size_t>(r - 1)];
    const QString nr = QString::number(r);
    const std::optional<QString> odp =
        dialogs.Zapytaj(nr + u'.' + w[1] + QStringLiteral("  ") + NaglowkiNormy()[c] + QStringLiteral(" = ") + w[c],
                        QStringLiteral("Nowa wartość !") + QStringLiteral(" pozycja ") + nr);
    // An empty answer or exactly "0" leaves the cell as it was, so a cell cannot be cleared this
    // way.
    if (!odp || odp->isEmpty() || *odp == u"0") return false;
    w[c] = *odp;
    // Entering a name resets the quantity to 1, even over an earlier one, so the row counts in the
    // totals from then on.
    if (c == 1) w[2] = QStringLiteral("1");
    // With a quantity present, columns 4 and 6 always come from the norms, so a value typed
    // straight into either is overwritten here.
    if (!w[2].isEmpty()) {
        const float a = static_cast<float>(LiczbaNaPoczatku(w[2], Przecinek::JakKropka));
        w[4] = TekstLiczbyPojedynczej(a * static_cast<float>(LiczbaNaPoczatku(w[3], Przecinek::JakKropka)));
        w[6] = TekstLiczbyPojedynczej(a * static_cast<float>(LiczbaNaPoczatku(w[5], Przecinek::JakKropka)));
    }
    PrzeliczSumyNormy(m);
    return true;
}

namespace {
// The norm file with the first card the load showed holding the grid's rows 1 to T and the other cards the
// load showed gone; every other byte as read.
QByteArray NoweNormy(const AppState& stan, const QByteArray& bajty, const std::vector<KartaNormy>& zapisywane,
                     const ModelNormy& m, int T) {
    // Needs at least one card in zapisywane and at least T rows in the grid; ZapiszNorme checks
    // the first and pads the grid for the second.
    const KartaNormy& pierwsza = zapisywane.front();
    NaglowekKartyNormy n = pierwsza.naglowek;
    // The field is turned into a number; text that cannot be read as one becomes 0 instead of
    // stopping the save.
    n.NormaCzasuSztuki = Item::Liczba(LiczbaZPozycji(n.NormaCzasuSztuki, Pusty::Zero, std::nothrow).value_or(0));
    n.DataZapisu = Item::Tekst(stan.data.DataListy);
    n.Stawka = Item::Tekst(QStringLiteral("23"));
    n.IloscPozycji = Item::Liczba(T);
    std::vector<PozycjaKartyNormy> pozycje(static_cast<std::size_t>(T));
    for (int i = 0; i < T; ++i) {
        const WierszNormy& w = m.wiersze[static_cast<std::size_t>(i)];
        PozycjaKartyNormy& p = pozycje[static_cast<std::size_t>(i)];
        // The increment comes before use, so fields take columns 1 to 7 and the row number is not
        // stored. The comma fold runs left to right, hence pola() must list its fields in grid
        // column order.
        int k = 0;
        std::apply([&](auto&... pole) { ((pole = Item::Tekst(w[static_cast<std::size_t>(++k)])), ...); }, p.pola());
    }
    QByteArray wynik;
    wynik.reserve(bajty.size() + T * 64);
    // Copies the gaps between the cards and skips the cards themselves. With cards at bytes
    // 100–200 and 300–400 of 500, the result is 0–100, the new card, 200–300 and 400–500. The
    // cards must come in file order, or the slice length would turn negative.
    qsizetype kursor = 0;
    for (const KartaNormy& karta : zapisywane) {
        wynik.append(QByteArrayView(bajty).sliced(kursor, karta.od - kursor));
        if (&karta == &pierwsza) ZapiszKarteNormy(wynik, n, pozycje);
        kursor = karta.do_;
    }
    wynik.append(QByteArrayView(bajty).sliced(kursor));
    return wynik;
}

// The product's lines of the month's list with items 3, 4 and 6 of the card; nothing when the list is
// missing, does not read whole or has no line of the product.
std::optional<QByteArray> NowaLista(Dialogs& dialogs, ZapisWieluPlikow& zapis, const Sciezka& plik,
                                    const ModelNormy& m, ZapisanaNorma& z) {
    if (!plik.istniejePlik()) return std::nullopt;
    BlokadaZapisu& blokada = zapis.wez(plik, 4);
    OdczytListyProdukcji odczyt = CzytajListeProdukcji(blokada.czytaj());
    if (!odczyt.caly()) {
        PokazBlad(dialogs, Blad(NumerBledu::KoniecPliku, OpisBledu(NumerBledu::KoniecPliku), plik.pelna()),
                  odczyt.rekordPrzerwania, WzorBledu{.ikona = Ikona::Krytyczna});
        return std::nullopt;
    }
    bool jest = false;
    for (TowarDoProdukcji& t : odczyt.rekordy) {
        // Matched by product name, so each line of that product in the month gets the new figures,
        // not just the one the window was opened from.
        if (t.Nazwa.tekst() != m.wyrob.NazwaWyrobu) continue;
        t.IloscOperacji = Item::Tekst(z.IloscOperacji);
        t.NormaCzasu = Item::Tekst(z.NormaCzasu);
        t.NormaWartosci = Item::Tekst(z.NormaWartosci);
        jest = true;
    }
    if (!jest) return std::nullopt;
    return ZapiszListeProdukcji(odczyt.rekordy);
}
}  // namespace

// Checks the row count and the card first, then rewrites the norm file and, if possible, the list.
// An empty result means the save was not completed and the user was told; a list without the
// product does not fail the save, it only adds a second message.
std::optional<ZapisanaNorma> ZapiszNorme(const AppState& stan, Dialogs& dialogs, ModelNormy& m,
                                         const ZapisWieluPlikow::PunktKroku& punkt) {
    const std::optional<int> T = IloscPozycji(m.txtIloscPozycjiNormy);
    if (!T) {
        PokazZlaIloscPozycji(dialogs, m.txtIloscPozycjiNormy);
        return std::nullopt;
    }
    if (m.karty.empty() || m.plikNiepelny) {
        dialogs.Komunikat(QStringLiteral(" Brak karty normowej dla ") + m.wyrob.NazwaWyrobu +
                              QStringLiteral(" - wejdź ponownie do karty i załóż ją "),
                          Przyciski::OK, Ikona::Krytyczna);
        return std::nullopt;
    }
    // Rows missing up to T are added empty, so T may exceed the grid. Rows beyond T stay in the
    // grid but are not written.
    for (int i = static_cast<int>(m.wiersze.size()) + 1; i <= *T; ++i) m.wiersze.push_back(PustyWiersz(i));
    ZapisanaNorma z;
    z.NazwaWyrobu = m.wyrob.NazwaWyrobu;
    z.LicznikWierszy = m.wyrob.LicznikWierszy;
    z.okres = m.wyrob.okres;
    // This is the number of rows on the card, not the summed quantities held in lbIloscOperacji.
    z.IloscOperacji = QString::number(*T);
    z.NormaCzasu = m.lbRazemNorma;
    z.NormaWartosci = m.lbRazemWartosc.isEmpty() ? QStringLiteral("0") : m.lbRazemWartosc;
    const QString katalog = KatalogFirmy(stan);
    try {
        ZapisWieluPlikow zapis(katalog);
        zapis.ustawPunktKroku(punkt);
        const Sciezka normy = SciezkaNorm(katalog);
        BlokadaZapisu& bn = zapis.wez(normy, 3);
        const QByteArray bajty = bn.czytaj();
        // The cards the load showed, each still of the product; the others are only walked over.
        std::vector<KartaNormy> zapisywane;
        // Walks the file and the remembered positions side by side, which needs m.karty in
        // ascending order. With {2, 5}, card 2 is matched, then nastepna points at 5. A card at a
        // remembered position is kept only if it still belongs to the product.
        int numer = 0;
        std::size_t nastepna = 0;
        const int przerwana = PrzejdzKartyNormy(bajty, [&](const KartaNormy& k) {
            if (nastepna < m.karty.size() && m.karty[nastepna] == numer) {
                if (KartaWyrobu(k, m.wyrob.NazwaWyrobu)) zapisywane.push_back(k);
                ++nastepna;
            }
            ++numer;
        });
        if (przerwana) BladUrwanegoPliku(normy);
        // Fewer matches than remembered cards means the file changed since loading; writing would
        // then replace or drop the wrong card, so the save stops before anything is handed over
        // for writing.
        if (zapisywane.size() != m.karty.size()) {
            dialogs.Komunikat(QStringLiteral(" Karty normowe zmieniły się od otwarcia okna - wejdź ponownie do "
                                             "karty "),
                              Przyciski::OK, Ikona::Krytyczna);
            return std::nullopt;
        }
        zapis.zapisz(normy, kNazwaTymczasowaNorm, NoweNormy(stan, bajty, zapisywane, m, *T));
        if (m.wyrob.okres) {
            const NazwyPlikuProdukcji nazwy = PlikiMiesiacaProdukcji(PlikMiesiacaProdukcji::ListaTowarow,
                                                                  stan.wlasna.SymbolMagazynu, *m.wyrob.okres);
            const Sciezka lista = ZnajdzSciezke(katalog, nazwy.plik);
            if (std::optional<QByteArray> nowa = NowaLista(dialogs, zapis, lista, m, z)) {
                zapis.zapisz(lista, nazwy.tymczasowy, std::move(*nowa));
                z.listaZmieniona = true;
            }
        }
        // Comes after both files have been handed over, so the card and the list are committed
        // together; the earlier returns leave without reaching it.
        zapis.zatwierdz();
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 3, BladNormy());
        return std::nullopt;
    }
    // The other cards of the product were just removed from the file. The first keeps its position
    // because nothing before it was removed, so {2, 5} becomes {2} and another save from the same
    // window still matches.
    m.karty = {m.karty.front()};
    dialogs.Komunikat(QStringLiteral(" Zmiany wprowadzone "), Przyciski::OK, Ikona::Informacja);
    if (!z.listaZmieniona)
        dialogs.Komunikat(QStringLiteral(" Karta zapisana - w liście towarów do produkcji na miesiąc ") +
                              (z.okres ? z.okres->mm() + u'-' + z.okres->rrrr() : QStringLiteral("?")) +
                              QStringLiteral(" brak pozycji ") + z.NazwaWyrobu + QStringLiteral(", nie zmieniono jej "),
                          Przyciski::OK, Ikona::Informacja);
    return z;
}

// The text "Składnik" is the unchosen state of the combo and is refused with a message; any other
// text, even an empty one, is passed back as it is.
std::optional<QString> SkladnikRozliczenia(Dialogs& dialogs, const QString& cmbSurowiec) {
    if (cmbSurowiec == u"Składnik") {
        dialogs.Komunikat(QStringLiteral("Wybierz składnik ! "), Przyciski::OK, Ikona::Informacja);
        return std::nullopt;
    }
    return cmbSurowiec;
}

namespace {
// The column widths 4, 60, 5, 9, 10 and 15 must agree with the padding in DrukujKarteNormy; change
// them together or the table lines no longer meet.
const QString kRamkaNormy = QStringLiteral(
    "|====|============================================================|=====|=========|==========|===============|");
const QString kKreskaNormy = QStringLiteral(
    "|----|------------------------------------------------------------|-----|---------|----------|---------------|");
}  // namespace

bool DrukujKarteNormy(AppState& stan, const Uslugi& uslugi, const ModelNormy& m) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    stan.druk.MarginesWydruku = QStringLiteral("    ");
    // A reference, so the margin has to be set on the line before; the printing function below
    // reads it through this name.
    const QString& M = stan.druk.MarginesWydruku;
    const QString& data = stan.data.DataListy;
    return DrukujDokumentProdukcji(uslugi, [&](Printer& p) {
        const QString czcionka = QStringLiteral("Courier New");
        p.Linia({});
        p.Linia({});
        p.Czcionka(czcionka, 10);
        for (int i = 0; i < 3; ++i) p.Linia({});
        p.Tekst(M + QString(14, u' '));
        p.Czcionka(czcionka, 16, true);
        p.Podkreslenie(true);
        p.Linia(QStringLiteral(" Norma zakładowa "));
        p.Podkreslenie(false);
        p.Czcionka(czcionka, 12);
        p.Linia(QString(52, u' ') + stan.wlasna.MiejscowoscFirmy + u' ' + DataKropkami(data) + QStringLiteral("r."));
        p.Linia({});
        p.Linia(M + QStringLiteral("Nazwa wyrobu :") + m.wyrob.NazwaWyrobu);
        p.Linia(M + QStringLiteral("Data sporządzenia :") + data);
        p.Czcionka(czcionka, 8);
        p.Linia(M + kRamkaNormy);
        p.Linia(M + QStringLiteral("|L.p.| Nazwa surowca                                              |Jmiar|Norma/szt|"
                                   "Norma/wsad| Uwagi         |"));
        p.Linia(M + kRamkaNormy);
        // Rows are numbered anew in one run and column 0 is ignored: two cards of 3 rows print as
        // 1 to 6, though the grid restarts at 1. Value norm and value, columns 5 and 6, are not
        // printed.
        int i = 0;
        for (const WierszNormy& w : m.wiersze) {
            p.Linia(M + u'|' + DoPrawej(QString::number(++i), 4) + u'|' + DoLewej(w[1], 60) + u'|' + DoPrawej(w[2], 5) +
                    u'|' + DoPrawej(w[3], 9) + u'|' + DoPrawej(w[4], 10) + u'|' + DoLewej(w[7], 15) + u'|');
            p.Linia(M + kKreskaNormy);
        }
        p.Linia(M + kRamkaNormy);
        // The 61 characters are the column bar plus the 60 of the name column, which keeps the
        // totals row in line with the frame.
        p.Linia(M + QStringLiteral("|    ") + DoLewej(QStringLiteral("| Razem"), 61) + QStringLiteral("|  x  ") + u'|' +
                DoPrawej(m.lbRazemNorma, 9) + u'|' + QString(10, u' ') + u'|' + QString(15, u' ') + u'|');
        p.Linia(M + kRamkaNormy);
        p.Linia({});
        p.Linia(M + QStringLiteral(" Kalkulacje sporządził :") + stan.parametry.WystawiajacyImie + u' ' +
                stan.parametry.WystawiajacyNazwisko);
    });
}
