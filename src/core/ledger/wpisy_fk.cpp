#include "core/ledger/wpisy_fk.h"

#include "core/books/edycja_wpisu.h"
#include "core/books/sortowanie_ksiegi.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/documents/dziennik_fk.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/formats/przepisanie_obok.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <optional>

namespace {
const QString kTytulWpisu = QStringLiteral("Wpis pozycji do ksiegi !");
const QString kTytulZmian = QStringLiteral("Zapis zmian");
const QString kTytulUsuwania = QStringLiteral("Usuwanie wpisu");

// The amount fields a sorted month keeps with a decimal comma, and those the save of a change does.
constexpr int kPolaSortowania[] = {7, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
constexpr int kPolaZapisuZmian[] = {7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22, 25, 26, 27, 28};
// The fields of the rate boxes, first column top to bottom (txt22 ... txtZw), then the second.
constexpr int kPolaKolumny1[6] = {22, 21, 20, 19, 18, 23};
constexpr int kPolaKolumny2[6] = {28, 27, 26, 25, 24, 29};

QString Zero(const PoleKwoty& p) { return p.tekst.isEmpty() ? QStringLiteral("0") : p.tekst; }

// The amount boxes of fields 7 to 13, in field order.
template <class Ramka>
auto KwotyPol(Ramka& f) {
    return std::array{&f.txtPrzychody, &f.txtPozostalePrzychody, &f.txtZakupy, &f.txtKosztyUboczneZakupu,
                      &f.txtKosztyReklamy, &f.txtWynagrodzenia, &f.txtPozostaleKoszty};
}
std::array<const PoleKwoty*, 6> Kolumna1(const RamkaWpisuFK& f) {
    return {&f.txt22, &f.txt12, &f.txt7, &f.txt3, &f.txt0, &f.txtZw};
}
std::array<const PoleKwoty*, 6> Kolumna2(const RamkaWpisuFK& f) {
    return {&f.txtK22, &f.txtK12, &f.txtK7, &f.txtK3, &f.txtK0, &f.txtKzW};
}

// Sales or other revenue beside purchases, other expenses, side costs or representation: one entry holds one side.
bool SprzedazIZakup(double przychod, double zakup, Dialogs& dialogs) {
    if (!(przychod > 0 && zakup > 0)) return false;
    dialogs.Komunikat(QStringLiteral(" Błąd wpisu - nie może być w jednej pozycji sprzedaz i zakup "), Przyciski::OK,
                      Ikona::Krytyczna, QStringLiteral(" popraw !"));
    return true;
}
bool SprzedazIZakupRamki(const RamkaWpisuFK& f, Dialogs& dialogs) {
    return SprzedazIZakup(WartoscPola(f.txtPrzychody) + WartoscPola(f.txtPozostalePrzychody),
                          WartoscPola(f.txtZakupy) + WartoscPola(f.txtPozostaleKoszty) + WartoscPola(f.txtKosztyUboczneZakupu) +
                              WartoscPola(f.txtKosztyReklamy),
                          dialogs);
}

// A writer of the window's month refuses while the boxes or the working date show another month, or while
// the journal did not read whole.
bool MoznaPisacFK(const AppState& stan, const MiesiacFK& m, const ModelDziennikaFK& model, Dialogs& dialogs,
                  const QString& tytul) {
    const QString odmowa = OdmowaZapisuFK(m.okres, m.txtMM, m.txtRRRR, stan.data.DataListy);
    if (!odmowa.isEmpty()) {
        dialogs.Komunikat(odmowa, Przyciski::OK, Ikona::Krytyczna, tytul);
        return false;
    }
    if (model.rekordPrzerwania != 0) {
        dialogs.Komunikat(QStringLiteral(" Plik %1 nie czyta się w całości od pozycji %2 - nic nie zostanie zapisane. "
                                         "Popraw plik i otwórz księgę ponownie. ")
                              .arg(m.dziennik.plik.nazwa())
                              .arg(model.rekordPrzerwania),
                          Przyciski::OK, Ikona::Krytyczna, tytul);
        return false;
    }
    return true;
}

// The display form of an entry: a decimal comma in fields 7 to 13 and in the taxed rate fields, the purchases
// in "#######0.00"; the rate D and exempt fields as typed.
WpisKsiegi PostacWyswietlana(WpisKsiegi w) {
    for (int n : {7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22, 25, 26, 27, 28})
        if (w.pole(n).jestTekstem()) w.pole(n) = Item::Tekst(ZKropkaNaPrzecinek(w.pole(n).tekst()));
    w.pole(9) = Item::Tekst(FormatujLiczbe(w.pole(9).tekst(), u"#######0.00"));
    return w;
}

// The row of an entry the grid has not read from the file: its cells from the entry, the running number and
// the totals and mark the add gives.
void Komorki(WierszDziennikaFK& r, const WpisKsiegi& kopia) {
    for (int n = 2; n <= 36; ++n)
        if (const int kol = KolumnaPolaFK(n); kol >= 0) r.komorki[static_cast<std::size_t>(kol)] = kopia.pole(n).tekst();
}

// The month written anew through `nazwaTymczasowa` and filled again from the same bytes: the write on one
// thread and the fill on another, as they share nothing but the bytes, which neither changes. The file takes its
// name once both are done, and the fill is given only then; the write's failure is thrown as przepisz throws it.
// A failure of the fill is kept in `bladWypelnienia`, for the caller to throw once the file is in place, as a fill
// after the write would throw it.
ModelDziennikaFK PrzepiszIWypelnij(BlokadaZapisu& blokada, const QString& nazwaTymczasowa, const QByteArray& tresc,
                                   const MiesiacFK& m, const PunktPrzepisania& przedZamiana,
                                   std::exception_ptr& bladWypelnienia) {
    ModelDziennikaFK nowy;
    PrzepiszObok(blokada, nazwaTymczasowa, tresc, przedZamiana, [&] {
        try {
            WypelnijDziennikFK(nowy, tresc, m.dziennik.liczbaPol, m.kontekst);
        } catch (...) {
            bladWypelnienia = std::current_exception();
        }
    });
    return nowy;
}

// The fill of a month just written: a fill's failure thrown, else the model takes the fill.
void PrzyjmijWypelnienie(ModelDziennikaFK& model, ModelDziennikaFK nowy, const std::exception_ptr& bladWypelnienia) {
    if (bladWypelnienia) std::rethrow_exception(bladWypelnienia);
    const int wybrany = model.WybranyWiersz;
    model = std::move(nowy);
    model.WybranyWiersz = wybrany;
}

// The rows of a fill, with the pulled rows kept after them.
void PrzeladujZPobranymi(ModelDziennikaFK& model, ModelDziennikaFK nowy, const std::exception_ptr& bladWypelnienia) {
    std::vector<WierszDziennikaFK> pobrane;
    for (WierszDziennikaFK& r : model.wiersze)
        if (r.pozycjaWPliku < 0) pobrane.push_back(std::move(r));
    PrzyjmijWypelnienie(model, std::move(nowy), bladWypelnienia);
    for (WierszDziennikaFK& r : pobrane) {
        r.komorki[KolumnaDziennikaFK::NrKo] = QString::number(model.wiersze.size() + 1);
        model.wiersze.push_back(std::move(r));
    }
    model.WybranyWiersz = 0;
}

// The frame after a save or an add: the entry's texts and amounts emptied, the hint texts back.
void WyczyscRamke(RamkaWpisuFK& f) {
    for (QString* t : {&f.txtNrFaktury, &f.txtKod, &f.txtMiejscowosc, &f.txtUlica, &f.txtNrDomu, &f.txtLokal,
                       &f.txtUwagi, &f.txtNIP, &f.cmbDzien})
        t->clear();
    for (PoleKwoty* p : f.kwoty()) *p = {};
    for (PoleKwoty* p : f.kolumna1()) *p = {};
    for (PoleKwoty* p : f.kolumna2()) p->tekst.clear();
    f.cmbFirma = PodpowiedzFirmy.toString();
    f.cmbRodzajTR = RodzajFKPoWpisie.toString();
    f.Option1 = true;
}

const WierszDziennikaFK* WierszModelu(const ModelDziennikaFK& model, int wiersz, Dialogs& dialogs, const QString& tytul) {
    if (wiersz < 1 || wiersz > static_cast<int>(model.wiersze.size())) {
        dialogs.Komunikat(QStringLiteral(" Wybierz wpis - kliknij jego wiersz w dzienniku "), Przyciski::OK,
                          Ikona::Wykrzyknik, tytul);
        return nullptr;
    }
    return &model.wiersze[static_cast<std::size_t>(wiersz - 1)];
}

void KomunikatZmianyMiesiaca(Dialogs& dialogs, const WpisKsiegi& w, const QString& tytul) {
    dialogs.Komunikat(QStringLiteral(" Miesiąc zmieniono od wczytania dziennika - wpisu nr %1 nie ma już w tej "
                                     "postaci. Nic nie zapisano. Otwórz księgę ponownie. ")
                          .arg(w.pole(1).tekst()),
                      Przyciski::OK, Ikona::Krytyczna, tytul);
}

// True when the rows stand for the journal `bajty` as the file holds it now: the bytes of the last fill, their
// entries as read in the first rows in file order, the pulled rows after them. A writer then takes the month from the rows and those bytes
// without reading it again.
bool WierszeZBajtow(const ModelDziennikaFK& model, const QByteArray& bajty) {
    if (!model.zrodlo || model.zrodlo->bajty() != QByteArrayView(bajty)) return false;
    const auto n = static_cast<std::size_t>(model.wpisowZrodla);
    if (model.wiersze.size() < n) return false;
    for (std::size_t i = 0; i < model.wiersze.size(); ++i) {
        const WierszDziennikaFK& r = model.wiersze[i];
        if (i < n ? r.pozycjaWPliku != static_cast<int>(i) || r.wpis.bajty() != model.zrodlo.get() : r.pozycjaWPliku >= 0)
            return false;
    }
    return true;
}

// Where entry `i` of the last fill's bytes ends (its line end included).
qsizetype KoniecWpisu(const ModelDziennikaFK& model, std::size_t i) {
    return i + 1 < static_cast<std::size_t>(model.wpisowZrodla) ? static_cast<qsizetype>(model.wiersze[i + 1].wpis.start())
                                                                : model.koniecZrodla;
}

// The purchase item that the rewrites of the month store for `zakup` (see NormalizujKwotyWpisu).
Item ZakupZapisu(const Item& zakup) {
    static WpisKsiegi w;
    w.ZakupTowarow = zakup;
    NormalizujKwotyWpisu(w, {});
    Item wynik = std::move(w.ZakupTowarow);
    w.ZakupTowarow = Item();
    return wynik;
}

// One empty text for field 16 of every entry of a sorted month: its item is shared, not made anew for each.
const Item& PustyTekst() {
    static const Item pusty = Item::Tekst(QString());
    return pusty;
}

// An entry of the last fill's bytes that stands as one line of its items joined by commas and ended by CR LF,
// as the writer writes it, and whose amounts need no change but the purchase's: its line then goes out as its
// bytes, with only the items the writers change put in. The places are offsets into the line.
struct LiniaWpisuFK {
    QByteArrayView linia;  // empty: the entry goes out through the rule
    Item zakup, nowyZakup;     // field 9 as it stands, and as the rewrites store it
    qsizetype p9 = 0, k9 = 0;  // where field 9 starts and ends
    // For the sort: where fields 2, 16 and 17 start and field 36 ends.
    qsizetype p2 = 0, p16 = 0, p17 = 0, k36 = 0;
};
bool BezKropki(QByteArrayView b) {
    for (const char c : b)
        if (c == '.') return false;
    return true;
}
// The fields a writer takes of each entry of the last fill's bytes in its pass over them: the number, the
// purchase, and for the sort the day and document number of the key and the fields whose places it needs.
constexpr int kPolaZapisuWMiejscu[] = {1, 9};
constexpr int kPolaSortowaniaWMiejscu[] = {1, 2, 3, 7, 9, 14, 16, 17, 18, 30, 36};
// The line of the entry from `start` to `koniec` of `bajty`, its fields `pole` as such a pass gives them. For the
// sort no amount of fields 7 to 13 and 18 to 29 may hold a point, for the save of a change none of those the
// row's `zKropka` tells and the purchase.
template <class Pole>
LiniaWpisuFK LiniaWpisu(QByteArrayView bajty, qsizetype start, qsizetype koniec, const Pole& pole, bool sortowanie,
                        std::uint64_t zKropka) {
    LiniaWpisuFK l;
    const QByteArrayView linia = bajty.sliced(start, koniec - start);
    if (!linia.endsWith("\r\n") || !WierszeWMiejscu(linia, 1)) return l;
    const auto p = [&](int n) { return pole(n).surowe().data() - linia.data(); };
    const auto miedzy = [&](int od, int przed) { return linia.sliced(p(od), p(przed) - p(od)); };
    if (sortowanie ? !BezKropki(miedzy(7, 14)) || !BezKropki(miedzy(18, 30))
                   : zKropka != 0 || !BezKropki(pole(9).surowe()))
        return l;
    l.zakup = pole(9).item();
    l.nowyZakup = ZakupZapisu(l.zakup);
    l.p9 = p(9);
    l.k9 = l.p9 + l.zakup.surowe().size();
    if (sortowanie) {
        l.p2 = p(2);
        l.p16 = p(16);
        l.p17 = p(17);
        l.k36 = p(36) + pole(36).surowe().size();
    }
    l.linia = linia;
    return l;
}

// The bytes of `l` from `od` to `do_`, the new purchase in place of field 9.
void DopiszZZakupem(QByteArray& wyjscie, const LiniaWpisuFK& l, qsizetype od, qsizetype do_) {
    const QByteArrayView z = l.nowyZakup.surowe();
    if (z.data() == l.zakup.surowe().data() && z.size() == l.k9 - l.p9) {
        wyjscie.append(l.linia.sliced(od, do_ - od));
        return;
    }
    wyjscie.append(l.linia.sliced(od, l.p9 - od));
    wyjscie.append(z);
    wyjscie.append(l.linia.sliced(l.k9, do_ - l.k9));
}

// The line of WpisSortowaniaFK(entry of `l`, r).
void DopiszLinieSortowania(QByteArray& wyjscie, const LiniaWpisuFK& l, int r, int liczbaPol) {
    char liczba[24];
    const auto koniec = std::to_chars(liczba, liczba + sizeof liczba, r).ptr;  // as Item::Liczba writes it
    wyjscie.append(liczba, koniec - liczba);
    wyjscie.append(',');
    DopiszZZakupem(wyjscie, l, l.p2, l.p16);
    wyjscie.append(PustyTekst().surowe());
    wyjscie.append(',');
    wyjscie.append(l.linia.sliced(l.p17, l.k36 - l.p17));
    if (liczbaPol == kPolaKsiegiDlugiej) wyjscie.append(",,,,,,,,");  // fields 37 to 44 empty
    wyjscie.append("\r\n");
}

// A sort key of the journal: the bytes of its text with the letters A to Z lowered when the text is of ASCII
// alone (they then order as the texts do compared without regard to case), else the text.
struct KluczSortowaniaFK {
    std::array<char, 40> ascii{};
    std::uint8_t dl = 0;
    QString tekst;  // null for a key of ASCII alone
    std::size_t wpis = 0;  // the row, or the number of rows and more for an entry of the file only

    void dopisz(QByteArrayView b, qsizetype najwiecej) {
        for (qsizetype i = 0; i < std::min(b.size(), najwiecej); ++i) {
            const char c = b[i];
            ascii[dl++] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
        }
    }
    QString napis() const { return tekst.isNull() ? QString::fromLatin1(ascii.data(), dl) : tekst; }
    bool operator<(const KluczSortowaniaFK& inny) const {
        if (!tekst.isNull() || !inny.tekst.isNull())
            return QString::compare(napis(), inny.napis(), Qt::CaseInsensitive) < 0;
        const int c = std::memcmp(ascii.data(), inny.ascii.data(), std::min(dl, inny.dl));
        return c != 0 ? c < 0 : dl < inny.dl;
    }
};
bool TylkoAscii(QByteArrayView b) {
    for (const char c : b)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
// The key of KluczKolejki made of these texts.
KluczSortowaniaFK KluczZTekstu(QString tekst, std::size_t wpis) {
    KluczSortowaniaFK k;
    k.wpis = wpis;
    if (tekst.size() <= static_cast<qsizetype>(k.ascii.size()) &&
        std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        const QByteArray b = tekst.toLatin1();
        k.dopisz(b, b.size());
    } else {
        k.tekst = std::move(tekst);
    }
    return k;
}
// The same of the stored bytes of the day and the document number: KluczKolejki of their texts.
KluczSortowaniaFK KluczZBajtow(QByteArrayView dzien, QStringView rodzaj, QByteArrayView nr, std::size_t wpis) {
    if (!TylkoAscii(dzien) || !TylkoAscii(nr))
        return KluczZTekstu(KluczKolejki(ZWindows1250(dzien), rodzaj.toString(), ZWindows1250(nr)), wpis);
    KluczSortowaniaFK k;
    k.wpis = wpis;
    k.dopisz(dzien, 20);
    for (const QChar c : rodzaj) k.ascii[k.dl++] = static_cast<char>(c.toLower().unicode());  // letters of ASCII
    const int przed = k.dl;
    k.dopisz(nr, 16);
    while (k.dl - przed < 16) k.ascii[k.dl++] = '0';
    return k;
}

}  // namespace

bool KwotyFKPoprawne(RamkaWpisuFK& f, const AppState& stan, Dialogs& dialogs, const QString& tytul) {
    const auto& s = stan.parametry.StawkiVat;
    const QString wiersze[6] = {s[VatA] + u'%', QStringLiteral("22%"), s[VatB] + u'%',
                                s[VatC] + u'%', s[VatD] + u'%',         QStringLiteral("zw")};
    std::vector<std::pair<PoleKwoty*, QString>> pola = {
        {&f.txtPrzychody, QStringLiteral("Przychody")},        {&f.txtPozostalePrzychody, QStringLiteral("PozostałePrzy")},
        {&f.txtZakupy, QStringLiteral("Zakupy")},              {&f.txtKosztyUboczneZakupu, QStringLiteral("Koszty ub. zak")},
        {&f.txtKosztyReklamy, QStringLiteral("Koszty Reprez")}, {&f.txtPozostaleKoszty, QStringLiteral("Pozostałe wyd")},
        {&f.txtWynagrodzenia, QStringLiteral("Wynagrodzenia")}};
    for (int i = 0; i < 6; ++i) {
        pola.emplace_back(f.kolumna1()[i], QStringLiteral("Przych i Zakup ") + wiersze[i]);
        pola.emplace_back(f.kolumna2()[i], QStringLiteral("Pozostałe ") + wiersze[i]);
    }
    for (auto& [pole, nazwa] : pola) {
        if (pole->tekst.isEmpty() || JestLiczbaDziesietna(pole->tekst)) continue;
        dialogs.Komunikat(QStringLiteral(" Kwota w polu \"%1\" nie jest liczbą: %2 ").arg(nazwa, pole->tekst),
                          Przyciski::OK, Ikona::Krytyczna, tytul);
        return false;
    }
    return true;
}

bool CmdDodajPozycje_Click(RamkaWpisuFK& f, AppState& stan, const MiesiacFK& m, ModelDziennikaFK& model,
                           Dialogs& dialogs) {
    // [1] the account
    if (f.txtKontoF.isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Brak dekretacji konta głownego "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Popraw i powtórz operacje"));
        return false;
    }
    // [2] the essentials
    if (f.cmbRodzajTR == RodzajFKPoWpisie || f.cmbRodzajTR == RodzajFKPoczatkowy || f.cmbDzien.isEmpty() ||
        f.txtNrFaktury.isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Brak zasadniczych danych "), Przyciski::OK, Ikona::Krytyczna, kTytulWpisu);
        return false;
    }
    if (!KwotyFKPoprawne(f, stan, dialogs, kTytulWpisu)) return false;
    const QString& data = stan.data.DataListy;
    const auto konto = ObrotyKontaFKRoku(KatalogFirmy(stan), m.okres.rok, f.txtKontoF);
    if (!konto) {
        dialogs.Komunikat(QStringLiteral(" Numer konta w polu \"Dekretacja\" nie może stać w nazwie pliku: %1 ")
                              .arg(f.txtKontoF),
                          Przyciski::OK, Ikona::Krytyczna, kTytulWpisu);
        return false;
    }
    // [5] sale and purchase together
    if (SprzedazIZakupRamki(f, dialogs)) return false;
    if (!MoznaPisacFK(stan, m, model, dialogs, kTytulWpisu)) return false;

    // [3, 4, 9] the record
    const int liczbaPol = m.dziennik.liczbaPol;
    WpisKsiegi w;
    for (int n = 2; n <= 30; ++n) w.pole(n) = Item::Tekst(QString());
    w.pole(2) = Item::Tekst(f.cmbDzien);
    w.pole(3) = Item::Tekst(f.txtNrFaktury);
    w.pole(4) = Item::Tekst(ZamienCudzyslowy(f.cmbFirma));
    w.pole(5) = Item::Tekst(AdresDziennikaFK(f.txtKod, f.txtMiejscowosc, f.txtUlica, f.txtNrDomu, f.txtLokal));
    w.pole(6) = Item::Tekst(f.cmbRodzajTR);
    const auto kwoty = KwotyPol(f);
    for (int i = 0; i < 7; ++i) w.pole(7 + i) = Item::Tekst(Zero(*kwoty[static_cast<std::size_t>(i)]));
    w.pole(14) = Item::Tekst(f.txtDataOtrzymania);
    w.pole(15) = Item::Tekst(f.txtUwagi);
    w.pole(17) = Item::Tekst(f.txtNIP);
    w.pole(30) = Item::Tekst(f.Option1 ? QStringLiteral("V") : QStringLiteral("U"));
    w.pole(35) = Item::Tekst(f.txtKontoF);
    if (!f.txtPozostaleKoszty.tekst.isEmpty() && f.kwalifikacja >= 0 && f.kwalifikacja <= 2)
        w.pole(36) = Item::Tekst(QString::number(f.kwalifikacja));
    const double sprzedaz = WartoscPola(f.txtPrzychody), pozostale = WartoscPola(f.txtPozostalePrzychody),
                 zakupy = WartoscPola(f.txtZakupy), uboczne = WartoscPola(f.txtKosztyUboczneZakupu), reklama = WartoscPola(f.txtKosztyReklamy),
                 wydatki = WartoscPola(f.txtPozostaleKoszty);
    const auto stawki = [&](const int* pola, const std::array<const PoleKwoty*, 6>& pudla) {
        for (std::size_t i = 0; i < 6; ++i)
            if (!pudla[i]->tekst.isEmpty()) w.pole(pola[i]) = Item::Tekst(pudla[i]->tekst);
    };
    // [6] the early periods take both groups from the first column
    if (data.mid(3, 2) <= u"03" && data.right(4) <= u"2013") {
        if (sprzedaz != 0 || pozostale != 0 || zakupy != 0) stawki(kPolaKolumny1, Kolumna1(f));
        if (std::nearbyint(wydatki) != 0 || uboczne != 0 || reklama != 0) stawki(kPolaKolumny2, Kolumna1(f));
    }
    // [7, 8]
    if (zakupy != 0 || sprzedaz != 0) stawki(kPolaKolumny1, Kolumna1(f));
    if (uboczne != 0 || reklama != 0 || wydatki != 0 || pozostale != 0) {
        stawki(kPolaKolumny2, Kolumna2(f));
        w.pole(33) = Item::Tekst(f.txt50 == u"50" ? QStringLiteral("50") : QStringLiteral("100"));
    }

    // [10, 14] both lines under the hold of the month file, appended together
    int pozycja = 0;
    WpisKsiegi kopia;
    try {
        ZapisWieluPlikow zapis;
        BlokadaZapisu& blokada = zapis.wez(m.dziennik.plik, 10);
        const auto odczyt = CzytajKsiegeMiesiecznaCala(blokada.istnieje() ? blokada.czytaj() : QByteArray(), liczbaPol);
        if (!odczyt.caly()) {
            model.rekordPrzerwania = odczyt.rekordPrzerwania;
            MoznaPisacFK(stan, m, model, dialogs, kTytulWpisu);
            return false;
        }
        long long najwyzszy = 0;
        for (const WpisKsiegi& r : odczyt.rekordy)
            najwyzszy = std::max(najwyzszy, static_cast<long long>(r.liczba(1)));
        w.pole(1) = Item::Liczba(najwyzszy + 1);
        kopia = PostacWyswietlana(w);
        QByteArray linia, linia2;
        ZapiszWpisKsiegi(linia, w, liczbaPol);
        ZapiszWpisKsiegi(linia2, kopia, liczbaPol);
        zapis.wez(*konto, 14);
        zapis.dopisz(m.dziennik.plik, linia);
        zapis.dopisz(*konto, linia2);
        zapis.zatwierdz();
        pozycja = static_cast<int>(odczyt.rekordy.size());
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral(" Wpisu nie dopisano - błąd %1: %2. Dziennik i plik konta są bez zmian. ")
                              .arg(b.numer())
                              .arg(b.opis()),
                          Przyciski::OK, Ikona::Krytyczna, kTytulWpisu);
        return false;
    }

    // [11 to 13] the grid's row: the entry mark and the totals of the last amount that applies
    QString znacznik;
    const QString rodzaj = f.cmbRodzajTR.trimmed();
    if (rodzaj == u"Pozostałe wydatki") znacznik = QStringLiteral("Kt");
    if (rodzaj == u"Wynagrodzenia") znacznik = QStringLiteral("Wn");
    QString przychodR = QStringLiteral("0"), zakupR = przychodR, kosztR = przychodR;
    const auto t = [&](int n) { return w.pole(n).tekst(); };
    if (sprzedaz != 0) przychodR = t(7), znacznik = QStringLiteral("Pr");
    if (pozostale != 0) przychodR = t(8), znacznik = QStringLiteral("Pp");
    if (wydatki != 0) kosztR = t(13), znacznik = QStringLiteral("Pw");
    if (zakupy != 0) zakupR = t(9), znacznik = QStringLiteral("Zk");
    if (uboczne != 0) kosztR = t(10), znacznik = QStringLiteral("Ku");
    if (reklama != 0) kosztR = t(11);
    if (WartoscPola(f.txtWynagrodzenia) != 0) kosztR = t(12), znacznik = QStringLiteral("Wy");
    WierszDziennikaFK r;
    r.wpis = w;
    r.pozycjaWPliku = pozycja;
    Komorki(r, kopia);
    r.komorki[KolumnaDziennikaFK::NrKo] = t(1);
    r.komorki[KolumnaDziennikaFK::RT] = znacznik;
    r.komorki[KolumnaDziennikaFK::PrzychodR] = przychodR;
    r.komorki[KolumnaDziennikaFK::ZakupyR] = zakupR;
    r.komorki[KolumnaDziennikaFK::KosztyR] = kosztR;
    r.komorki[KolumnaDziennikaFK::Kolejka] = KluczKolejki(t(2), znacznik, t(3));
    model.wiersze.push_back(std::move(r));

    // [15] the frame for the next entry of the same account
    WyczyscRamke(f);
    f.txtRazemNetto = f.LbRazemVATNetto = f.lb22 = f.lb12 = f.lb7 = f.lb3 = f.lbVATWartosc = QStringLiteral("0");
    return true;
}

WpisKsiegi WpisSortowaniaFK(WpisKsiegi w, int r) {
    w.pole(1) = Item::Liczba(r);
    NormalizujKwotyWpisu(w, kPolaSortowania);
    w.pole(16) = PustyTekst();
    for (int n = 37; n <= kPolaKsiegiDlugiej; ++n) w.pole(n) = Item();
    return w;
}

bool CmdSortuj_Click(AppState& stan, const MiesiacFK& m, ModelDziennikaFK& model, Dialogs& dialogs,
                     const std::function<void(int)>& postep, const PunktPrzepisania& przedZamiana,
                     const std::function<void()>& koniec) {
    if (dialogs.Komunikat(QStringLiteral("Sortowanie wg Daty "), Przyciski::TakNie, Ikona::Pytanie,
                          QStringLiteral("Sortowanie wg. dat")) != Odpowiedz::Tak)
        return false;
    const QString tytul = QStringLiteral("Zapis do Księgi");
    if (!MoznaPisacFK(stan, m, model, dialogs, tytul)) return false;
    const auto blad = [&](const QString& opis) {
        dialogs.Komunikat(QStringLiteral(" Przy sortowaniu dziennika wystąpił błąd - %1 Dziennik nie został zmieniony. ")
                              .arg(opis));
    };
    const PlikiKsiegiMiesiecznej& d = m.dziennik;
    stan.siatka.SciezkaPliku = d.plik.pelna();
    QByteArray tresc;
    ModelDziennikaFK nowy;
    std::exception_ptr bladWypelnienia;
    try {
        BlokadaZapisu blokada(d.plik);
        const QByteArray bajty = blokada.istnieje() ? blokada.czytaj() : QByteArray();
        // While the file holds just the rows' entries (none appended since, none gone), the rows are the month.
        const bool zeZrodla = WierszeZBajtow(model, bajty);
        OdczytKsiegiMiesiecznej odczyt;
        std::vector<char> wSiatce;
        if (!zeZrodla) {
            odczyt = CzytajKsiegeMiesiecznaCala(bajty, d.liczbaPol);
            if (!odczyt.caly()) {
                blad(QStringLiteral("plik %1 nie czyta się w całości od pozycji %2.")
                         .arg(d.plik.nazwa())
                         .arg(odczyt.rekordPrzerwania));
                return false;
            }
            if (const WierszDziennikaFK* r = WierszBezWpisuWPliku(model.wiersze, odczyt.rekordy, wSiatce)) {
                blad(QStringLiteral("wpisu %1 (%2) nie ma już w pliku %3 - miesiąc zmieniono na innym stanowisku. "
                                    "Otwórz księgę ponownie.")
                         .arg(r->wpis.pole(1).tekst(), r->wpis.pole(3).tekst(), d.plik.nazwa()));
                return false;
            }
        }
        // The rows' keys, then those of the entries appended since the grid read the file: the index of a row, or
        // the number of rows and more for the entry of the file. The rows that stand for the file as read take
        // their keys and the places of their items in one pass over its bytes.
        const std::size_t wierszy = model.wiersze.size();
        std::vector<KluczSortowaniaFK> klucze;
        klucze.reserve(wierszy + odczyt.rekordy.size());
        std::vector<LiniaWpisuFK> linie;
        if (zeZrodla) {
            linie.resize(static_cast<std::size_t>(model.wpisowZrodla));
            CzytnikPozycji czytnik = model.zrodlo->odPozycji(0);
            const QByteArrayView b = czytnik.bajty();
            std::size_t i = 0;
            PrzejdzDziennikFK(czytnik, d.liczbaPol, kPolaSortowaniaWMiejscu, [&](qsizetype start, const auto& pole) {
                if (i >= linie.size()) return;
                const WierszDziennikaFK& r = model.wiersze[i];
                linie[i] = LiniaWpisu(b, start, KoniecWpisu(model, i), pole, true, 0);
                if (r.komorki.wlasna(KolumnaDziennikaFK::Kolejka))
                    klucze.push_back(KluczZTekstu(r.komorka(KolumnaDziennikaFK::Kolejka), i));
                else
                    klucze.push_back(KluczZBajtow(pole(2).wartoscBajty(), r.rodzaj(), pole(3).wartoscBajty(), i));
                ++i;
            });
        }
        for (std::size_t i = klucze.size(); i < wierszy; ++i)
            klucze.push_back(KluczZTekstu(model.wiersze[i].komorka(KolumnaDziennikaFK::Kolejka), i));
        for (std::size_t i = 0; i < odczyt.rekordy.size(); ++i) {
            if (wSiatce[i]) continue;
            const WpisKsiegi& w = odczyt.rekordy[i];
            klucze.push_back(KluczZTekstu(KluczKolejki(w.pole(2).tekst(), RodzajWpisuFK(w), w.pole(3).tekst()), wierszy + i));
        }
        std::stable_sort(klucze.begin(), klucze.end());
        tresc.reserve(bajty.size() + 64);
        for (std::size_t i = 0; i < klucze.size(); ++i) {
            const std::size_t k = klucze[i].wpis;
            const int numer = static_cast<int>(i) + 1;
            // The lines go out in another order than they stand: the one a few places on is fetched meanwhile.
            if (i + 8 < klucze.size() && klucze[i + 8].wpis < linie.size()) {
                const QByteArrayView dalej = linie[klucze[i + 8].wpis].linia;
                for (qsizetype o = 0; o < dalej.size(); o += 64) __builtin_prefetch(dalej.data() + o);
            }
            if (k >= wierszy)
                ZapiszWpisKsiegi(tresc, WpisSortowaniaFK(odczyt.rekordy[k - wierszy], numer), d.liczbaPol);
            else if (k < linie.size() && !linie[k].linia.isEmpty())
                DopiszLinieSortowania(tresc, linie[k], numer, d.liczbaPol);
            else
                ZapiszWpisKsiegi(tresc, WpisSortowaniaFK(model.wiersze[k].wpis, numer), d.liczbaPol);
            if (postep) postep(numer);
        }
        nowy = PrzepiszIWypelnij(blokada, d.kopiaSortowania.nazwa(), tresc, m, przedZamiana, bladWypelnienia);
    } catch (const Blad& b) {
        blad(QStringLiteral("błąd %1 %2.").arg(b.numer()).arg(b.opis()));
        return false;
    }
    PrzyjmijWypelnienie(model, std::move(nowy), bladWypelnienia);
    model.WybranyWiersz = 0;
    if (koniec) koniec();
    dialogs.Komunikat(QStringLiteral(" Księga uzupełniona wpisami sprzedazy i zakupów i posortowana "), Przyciski::OK,
                      Ikona::Wykrzyknik, tytul);
    return true;
}

std::optional<WpisWEdycjiFK> CmdEdytujPozycje_Click(RamkaWpisuFK& f, const ModelDziennikaFK& model, int wiersz,
                                                    const KontekstDziennikaFK& k, Dialogs& dialogs) {
    const WierszDziennikaFK* r = WierszModelu(model, wiersz, dialogs, QStringLiteral("Edycja wpisu"));
    if (!r) return std::nullopt;
    const WpisKsiegi& w = r->wpis;
    const auto t = [&](int n) { return w.pole(n).tekst(); };
    // [1, 2]
    f.Frame1 = QStringLiteral("Pozycja nr. ") + QString::number(wiersz);
    f.kwalifikacja = 0;
    f.txtNrFaktury = t(3);
    f.cmbDzien = t(2);
    f.cmbFirma = t(4);
    f.cmbRodzajTR = t(6);
    const QString adres = t(5);
    f.txtKod = adres.mid(1, 6);
    f.txtMiejscowosc = adres.mid(8, 11);
    f.txtUlica = adres.mid(20, 11);
    f.txtNrDomu = adres.mid(32, 3);
    f.txtLokal = adres.size() > 36 ? adres.right(2) : QString();
    f.txtNIP = t(17);
    const auto kwoty = KwotyPol(f);
    for (int i = 0; i < 7; ++i) kwoty[static_cast<std::size_t>(i)]->tekst = t(7 + i);
    f.txtDataOtrzymania = t(14);
    f.txtUwagi = t(15);
    // [3]
    for (PoleKwoty* p : f.kolumna1()) p->tekst.clear();
    for (PoleKwoty* p : f.kolumna2()) p->tekst.clear();
    for (QString* lb : {&f.lb3, &f.lb7, &f.lb12, &f.lb22}) lb->clear();
    // [4, 5] read with a comma or a point alike
    if (w.liczba(13) != 0 || w.liczba(10) != 0 || w.liczba(11) != 0 || w.liczba(12) != 0 || w.liczba(8) != 0) {
        for (std::size_t i = 0; i < 6; ++i) f.kolumna2()[i]->tekst = t(kPolaKolumny2[i]);
        f.txt50 = t(33) == u"50" && w.liczba(28) != 0 ? QStringLiteral("50") : QStringLiteral("100");
    }
    if (w.liczba(7) != 0 || w.liczba(9) != 0 || w.liczba(8) != 0)
        for (std::size_t i = 0; i < 6; ++i) f.kolumna1()[i]->tekst = t(kPolaKolumny1[i]);
    // [6, 7]
    f.Option1 = t(30) == u"V";
    if (const QString q = t(36); q == u"0" || q == u"1" || q == u"2") f.kwalifikacja = LiczbaCalkowita(q).value_or(0);
    // [8 to 11]
    double netto = 0;
    for (const PoleKwoty* p : kwoty) netto += WartoscPola(*p);
    f.txtRazemNetto = TekstLiczby(netto);
    PrzeliczSumyWpisuFK(f, k);
    f.CmdZapiszZmianyWidoczny = true;
    return WpisWEdycjiFK{w, r->pozycjaWPliku, wiersz};
}

WpisKsiegi WpisZmienionyFK(const RamkaWpisuFK& f, WpisKsiegi w) {
    const auto tekst = [&](int n, const QString& t) {
        if (!(w.pole(n).jestTekstem() && w.pole(n).tekst() == t)) w.pole(n) = Item::Tekst(t);
    };
    tekst(2, f.cmbDzien);
    tekst(3, f.txtNrFaktury);
    tekst(4, ZamienCudzyslowy(f.cmbFirma));
    tekst(5, AdresDziennikaFK(f.txtKod, f.txtMiejscowosc, f.txtUlica, f.txtNrDomu, f.txtLokal));
    tekst(6, f.cmbRodzajTR);
    const auto kwoty = KwotyPol(f);
    for (int i = 0; i < 7; ++i) tekst(7 + i, Zero(*kwoty[static_cast<std::size_t>(i)]));
    if (!f.txtPozostaleKoszty.tekst.isEmpty() && f.kwalifikacja >= 0 && f.kwalifikacja <= 2)
        tekst(36, QString::number(f.kwalifikacja));
    const auto stawki = [&](const int* pola, const std::array<const PoleKwoty*, 6>& pudla, bool bierz) {
        for (std::size_t i = 0; i < 6; ++i) tekst(pola[i], bierz ? pudla[i]->tekst : QString());
    };
    const auto z = [&](int n) { return w.liczba(n) != 0; };
    stawki(kPolaKolumny1, Kolumna1(f), z(9) || z(7));
    const bool druga = z(8) || z(13) || z(10) || z(11);
    stawki(kPolaKolumny2, Kolumna2(f), druga);
    if (druga) tekst(33, f.txt50 == u"50" ? QStringLiteral("50") : QStringLiteral("100"));
    tekst(14, f.txtDataOtrzymania);
    tekst(15, f.txtUwagi);
    tekst(17, f.txtNIP);
    return w;
}

bool CmdZapiszZmiany_Click(RamkaWpisuFK& f, AppState& stan, const MiesiacFK& m, ModelDziennikaFK& model,
                           std::optional<WpisWEdycjiFK>& wczytany, Dialogs& dialogs,
                           const PunktPrzepisania& przedZamiana) {
    if (!wczytany) {
        dialogs.Komunikat(QStringLiteral(" Nie wczytano wpisu do zmiany - kliknij wiersz dziennika i \"Edytuj pozycje\". "
                                         "Nic nie zapisano. "),
                          Przyciski::OK, Ikona::Wykrzyknik, kTytulZmian);
        return false;
    }
    if (!KwotyFKPoprawne(f, stan, dialogs, kTytulZmian) || SprzedazIZakupRamki(f, dialogs)) return false;
    if (!MoznaPisacFK(stan, m, model, dialogs, kTytulZmian)) return false;
    if (wczytany->pozycjaWPliku < 0) {
        // A pulled row: its record changes in the grid, and the next sort writes it.
        const auto i = static_cast<std::size_t>(wczytany->wiersz - 1);
        if (i >= model.wiersze.size() || model.wiersze[i].pozycjaWPliku >= 0 ||
            !TeSameWpisyKsiegi(model.wiersze[i].wpis, wczytany->wpis)) {
            KomunikatZmianyMiesiaca(dialogs, wczytany->wpis, kTytulZmian);
            return false;
        }
        PodsumowanieDziennikaFK bezSum;
        WierszDziennikaFK r =
            WierszDziennikaFKWpisu(WpisZmienionyFK(f, model.wiersze[i].wpis), wczytany->wiersz, m.kontekst, bezSum);
        model.wiersze[i] = std::move(r);
    } else {
        QByteArray tresc;
        ModelDziennikaFK nowy;
        std::exception_ptr bladWypelnienia;
        try {
            BlokadaZapisu blokada(m.dziennik.plik);
            if (!blokada.istnieje()) throw Blad(53, QStringLiteral("Nie znaleziono pliku ") + m.dziennik.plik.nazwa());
            const QByteArray bajty = blokada.czytaj();
            const auto p = static_cast<std::size_t>(wczytany->pozycjaWPliku);
            const int liczbaPol = m.dziennik.liczbaPol;
            if (WierszeZBajtow(model, bajty) && p < static_cast<std::size_t>(model.wpisowZrodla) &&
                TeSameWpisyKsiegi(model.wiersze[p].wpis, wczytany->wpis)) {
                // The file holds the rows' entries as read: the month is written from their bytes.
                tresc.reserve(bajty.size() + 256);
                CzytnikPozycji czytnik = model.zrodlo->odPozycji(0);
                const QByteArrayView b = czytnik.bajty();
                std::size_t i = 0;
                PrzejdzDziennikFK(czytnik, liczbaPol, kPolaZapisuWMiejscu, [&](qsizetype start, const auto& pole) {
                    if (i >= static_cast<std::size_t>(model.wpisowZrodla)) return;
                    const WierszDziennikaFK& r = model.wiersze[i];
                    if (i != p) {
                        const LiniaWpisuFK l = LiniaWpisu(b, start, KoniecWpisu(model, i), pole, false, r.wyliczenie.zKropka);
                        if (!l.linia.isEmpty()) {
                            DopiszZZakupem(tresc, l, 0, l.linia.size());
                            ++i;
                            return;
                        }
                    }
                    WpisKsiegi w = i == p ? WpisZmienionyFK(f, r.wpis) : WpisKsiegi(r.wpis);
                    NormalizujKwotyWpisu(w, kPolaZapisuZmian);
                    ZapiszWpisKsiegi(tresc, w, liczbaPol);
                    ++i;
                });
            } else {
                auto rekordy = RekordyZWpisem(blokada, m.dziennik, WpisWEdycji{wczytany->wpis, wczytany->pozycjaWPliku},
                                              dialogs, kTytulZmian);
                if (!rekordy) return false;
                auto& r = (*rekordy)[p];
                r = WpisZmienionyFK(f, std::move(r));
                for (WpisKsiegi& w : *rekordy) NormalizujKwotyWpisu(w, kPolaZapisuZmian);
                tresc = ZapiszWpisyKsiegi(*rekordy, liczbaPol);
            }
            nowy = PrzepiszIWypelnij(blokada, m.dziennik.tymczasowy, tresc, m, przedZamiana, bladWypelnienia);
        } catch (const Blad& b) {
            const QString tekst = b.numer() == NumerBledu::PlikOtwarty
                                      ? QStringLiteral(" Zbiór juz otwarty do zapisu - moment ")
                                      : QStringLiteral(" Błąd %1 - %2. Zmian nie zapisano, dziennik jest bez zmian. ")
                                            .arg(b.numer())
                                            .arg(b.opis());
            dialogs.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna);
            return false;
        }
        PrzeladujZPobranymi(model, std::move(nowy), bladWypelnienia);
    }
    wczytany.reset();
    WyczyscRamke(f);
    for (QString* lb : {&f.lb22, &f.lb12, &f.lb7, &f.lb3, &f.lbVATWartosc}) lb->clear();
    f.LbRazemVATNetto = f.txtRazemNetto = f.lbRazemNettoKoszty = QStringLiteral("0");
    f.CmdZapiszZmianyWidoczny = false;
    return true;
}

void cmdWeryfikacja_Click(RamkaWpisuFK& f, const KontekstDziennikaFK& k, Dialogs& dialogs) {
    PrzeliczSumyWpisuFK(f, k);
    double netto = 0;
    for (const PoleKwoty* p : KwotyPol(f)) netto += WartoscPola(*p);
    f.txtRazemNetto = TekstLiczby(netto);
    const std::pair<QString*, std::pair<const PoleKwoty*, const PoleKwoty*>> wiersze[] = {
        {&f.lb22, {&f.txt22, &f.txtK22}}, {&f.lb12, {&f.txt12, &f.txtK12}},
        {&f.lb7, {&f.txt7, &f.txtK7}},    {&f.lb3, {&f.txt3, &f.txtK3}}};
    for (const auto& [etykieta, pudla] : wiersze)
        if (WartoscPola(*pudla.first) + WartoscPola(*pudla.second) == 0) etykieta->clear();
    double kolumny = 0;
    for (const PoleKwoty* p : Kolumna1(f)) kolumny += WartoscPola(*p);
    for (const PoleKwoty* p : Kolumna2(f)) kolumny += WartoscPola(*p);
    // Compared as computed: a tenth of a grosz apart is apart; the noise of adding doubles is not.
    if (kolumny != 0 && std::abs(kolumny - netto) > 1e-9)
        dialogs.Komunikat(QStringLiteral("Uwaga suma wartości netto i podstawy VAT jest rozbieżna !"), Przyciski::OK,
                          Ikona::Informacja, QStringLiteral("Sprawdź pozycje - popraw!"));
}

bool cmdUsunPozycje_Click(AppState& stan, const MiesiacFK& m, ModelDziennikaFK& model, int wiersz, Dialogs& dialogs,
                          const PunktPrzepisania& przedZamiana) {
    const WierszDziennikaFK* r = WierszModelu(model, wiersz, dialogs, kTytulUsuwania);
    if (!r) return false;
    if (r->pozycjaWPliku < 0) {
        // A pulled row leaves the grid; the file never held it.
        model.wiersze.erase(model.wiersze.begin() + (wiersz - 1));
        for (std::size_t i = 0; i < model.wiersze.size(); ++i)
            if (model.wiersze[i].pozycjaWPliku < 0) model.wiersze[i].komorki[KolumnaDziennikaFK::NrKo] = QString::number(i + 1);
        model.WybranyWiersz = 0;
        dialogs.Komunikat(QStringLiteral("Wpis usunieto"), Przyciski::OK, Ikona::Informacja, kTytulUsuwania);
        return true;
    }
    if (!m.dziennik.plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral("Błąd - brak zapisanej księgi - kliknik sortuj !"), Przyciski::OK,
                          Ikona::Wykrzyknik, QStringLiteral("Popraw"));
        return false;
    }
    if (!MoznaPisacFK(stan, m, model, dialogs, kTytulUsuwania)) return false;
    QByteArray tresc;
    ModelDziennikaFK nowy;
    std::exception_ptr bladWypelnienia;
    try {
        BlokadaZapisu blokada(m.dziennik.plik);
        if (!blokada.istnieje()) throw Blad(53, QStringLiteral("Nie znaleziono pliku ") + m.dziennik.plik.nazwa());
        auto rekordy = RekordyZWpisem(blokada, m.dziennik, WpisWEdycji{r->wpis, r->pozycjaWPliku}, dialogs,
                                      kTytulUsuwania);
        if (!rekordy) return false;
        rekordy->erase(rekordy->begin() + r->pozycjaWPliku);
        tresc = ZapiszWpisyKsiegi(*rekordy, m.dziennik.liczbaPol);
        nowy = PrzepiszIWypelnij(blokada, m.dziennik.tymczasowy, tresc, m, przedZamiana, bladWypelnienia);
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral("%1 - %2. Wpisu nie usunięto, dziennik jest bez zmian.").arg(b.numer()).arg(b.opis()),
                          Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Błąd "));
        return false;
    }
    PrzeladujZPobranymi(model, std::move(nowy), bladWypelnienia);
    dialogs.Komunikat(QStringLiteral("Wpis usunieto"), Przyciski::OK, Ikona::Informacja, kTytulUsuwania);
    return true;
}
