#include "core/books/sortowanie_ksiegi.h"

#include "core/books/otwarcie_ksiegi.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/formats/ksiega_miesieczna.h"

#include <algorithm>

namespace {
constexpr int kPolaKwot[] = {7, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 34};
const QString kZnacznikiZwrotu = QStringLiteral("          PLPLWEW           00");

void BladSortowania(Dialogs& dialogs, const QString& opis) {
    dialogs.Komunikat(QStringLiteral(" Przy sortowaniu księgi wystąpił błąd - %1 Księga nie została zmieniona. ").arg(opis));
}
}  // namespace

bool TeSameWpisyKsiegi(const WpisKsiegi& a, const WpisKsiegi& b) {
    for (int n = 1; n <= kPolaKsiegiDlugiej; ++n) {
        const Item &x = a.pole(n), &y = b.pole(n);
        // Items written as the same bytes are the same item; only others need their forms and texts.
        if (x.surowe() == y.surowe()) continue;
        if (!(x == y)) return false;
    }
    return true;
}

void NormalizujKwotyWpisu(WpisKsiegi& w) { NormalizujKwotyWpisu(w, kPolaKwot); }

void NormalizujKwotyWpisu(WpisKsiegi& w, std::span<const int> pola) {
    for (int n : pola) {
        // Only the byte of the point stands for a point in the code page: the bytes tell without the text.
        if (!w.pole(n).wartoscBajty().contains('.')) continue;
        QString t = w.pole(n).tekst();
        w.pole(n) = Item::Tekst(KropkaNaPrzecinek(t));
    }
    // Most entries of a month hold one of few purchase texts ("0,00" above all): the last one is kept with its form.
    static QString ostatniZakup, ostatniaPostac;
    static bool zapamietany = false;
    const QString tekst = w.ZakupTowarow.tekst();
    if (!zapamietany || tekst != ostatniZakup) {
        ostatniaPostac = FormatujLiczbe(tekst, u"#######0.00");
        ostatniZakup = tekst;
        zapamietany = true;
    }
    const QString& zakup = ostatniaPostac;
    if (zakup != tekst || !w.ZakupTowarow.jestTekstem()) w.ZakupTowarow = Item::Tekst(zakup);
}

WpisKsiegi WpisSortowania(WpisKsiegi w, int r) {
    w.NrPozycji = Item::Liczba(r);
    NormalizujKwotyWpisu(w);
    if (w.NrDokumentu.wartoscBajty().startsWith("ZwrotPar"))
        w.ZnacznikiJPK = Item::Tekst(kZnacznikiZwrotu + w.ZnacznikiJPK.tekst().mid(30));
    if (w.RodzajTransakcji.wartoscBajty().isEmpty()) {
        if (LiczbaZKropkaLubPrzecinkiem(w.ZakupTowarow.tekst()) != 0) {
            w.RodzajTransakcji = Item::Tekst(QStringLiteral("Zakupy"));
            w.Uwagi = Item::Tekst(QStringLiteral("ZakupFakturo"));
        }
    }
    if (w.RodzajTransakcji.tekst().trimmed() == QStringLiteral("KorTAXFREE")) {
        w.WartoscSprzedazy = Item::Tekst(QStringLiteral("0"));
        w.PozostalePrzychody = Item::Tekst(QStringLiteral("0"));
    }
    return w;
}

std::vector<std::size_t> KolejnoscSortowania(const std::vector<WierszKsiegi>& wiersze) {
    std::vector<std::pair<QString, std::size_t>> klucze;
    klucze.reserve(wiersze.size());
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        klucze.emplace_back(KluczSortowania(wiersze[i].wpis.Dzien.tekst(), wiersze[i].wpis.NrDokumentu.tekst()), i);
    std::stable_sort(klucze.begin(), klucze.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    std::vector<std::size_t> kolejnosc;
    kolejnosc.reserve(klucze.size());
    for (const auto& k : klucze) kolejnosc.push_back(k.second);
    return kolejnosc;
}

void SortujWiersze(std::vector<WierszKsiegi>& wiersze) {
    std::vector<WierszKsiegi> posortowane;
    posortowane.reserve(wiersze.size());
    for (const std::size_t i : KolejnoscSortowania(wiersze)) posortowane.push_back(std::move(wiersze[i]));
    wiersze = std::move(posortowane);
}

bool CmdSortuj_Click(AppState& stan, const OkresOkna& okres, ModelKsiegi& model, Dialogs& dialogs,
                     const std::function<void(int)>& postep, const PunktPrzepisania& przedZamiana,
                     const std::function<void()>& koniec) {
    if (dialogs.Komunikat(QStringLiteral("Sortowanie wg Daty "), Przyciski::TakNie, Ikona::Pytanie,
                          QStringLiteral("Sortowanie wg. dat")) != Odpowiedz::Tak)
        return false;
    if (!MoznaPisacMiesiac(stan, okres, model, dialogs)) return false;
    const PlikiKsiegiMiesiecznej& ksiega = okres.ksiega;
    QByteArray tresc;  // the sorted month as written, reloaded from here
    try {
        BlokadaZapisu blokada(ksiega.plik);
        const QByteArray bajty = blokada.istnieje() ? blokada.czytaj() : QByteArray();
        auto odczyt = CzytajKsiegeMiesiecznaCala(bajty, ksiega.liczbaPol);
        if (!odczyt.caly()) {
            BladSortowania(dialogs, QStringLiteral("plik %1 nie czyta się w całości od pozycji %2.")
                                        .arg(ksiega.plik.nazwa())
                                        .arg(odczyt.rekordPrzerwania));
            return false;
        }
        // The rows as the grid holds them, each of its file's entries found again in the file.
        std::vector<WierszKsiegi> wiersze = model.wiersze;
        std::vector<char> wGrid;
        if (const WierszKsiegi* r = WierszBezWpisuWPliku(wiersze, odczyt.rekordy, wGrid)) {
            BladSortowania(dialogs, QStringLiteral("wpisu %1 (%2) nie ma już w pliku %3 - miesiąc zmieniono na "
                                                   "innym stanowisku. Otwórz księgę ponownie.")
                                        .arg(r->wpis.NrPozycji.tekst(), r->wpis.NrDokumentu.tekst(),
                                             ksiega.plik.nazwa()));
            return false;
        }
        // Entries appended since the grid read the file.
        for (std::size_t i = 0; i < odczyt.rekordy.size(); ++i)
            if (!wGrid[i]) {
                WierszKsiegi r;
                r.wpis = std::move(odczyt.rekordy[i]);
                wiersze.push_back(std::move(r));
            }
        // The entries are written in sort order straight from where they stand.
        const std::vector<std::size_t> kolejnosc = KolejnoscSortowania(wiersze);
        tresc.reserve(bajty.size() + 512 * static_cast<qsizetype>(wiersze.size() - odczyt.rekordy.size()) + 64);
        for (std::size_t i = 0; i < kolejnosc.size(); ++i) {
            ZapiszWpisKsiegi(tresc, WpisSortowania(std::move(wiersze[kolejnosc[i]].wpis), static_cast<int>(i) + 1),
                             ksiega.liczbaPol);
            if (postep) postep(static_cast<int>(i) + 1);
        }
        blokada.przepisz(ksiega.kopiaSortowania.nazwa(), tresc, przedZamiana);
    } catch (const Blad& b) {
        BladSortowania(dialogs, QStringLiteral("błąd %1 %2.").arg(b.numer()).arg(b.opis()));
        return false;
    }
    model.ZapamietanyWiersz = 1;
    OdswiezKsiegeZBajtow(model, okres.kontekst, ksiega, std::move(tresc), dialogs);
    if (koniec) koniec();
    dialogs.Komunikat(QStringLiteral(" Księga uzupełniona wpisami sprzedazy i zakupów i posortowana "), Przyciski::OK,
                      Ikona::Wykrzyknik, QStringLiteral("Zapis do Księgi"));
    return true;
}

int cmdSzukajWpisu_Click(ModelKsiegi& model, Dialogs& dialogs) {
    const auto odpowiedz =
        dialogs.Zapytaj(QStringLiteral("Podaj dowolny ciąg znaków charakterystycznych dla klienta np.NIP, ulica, "
                                       "miejscowosc )"),
                        QStringLiteral(" Szukanie klienta "), QString());
    if (!odpowiedz || odpowiedz->isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Nie wybrałeś ciągu znaków do wyszukania !?"));
        return -1;
    }
    const QString szukany = odpowiedz->toUpper();
    for (WierszKsiegi& r : model.wiersze) r.pogrubiony = false;
    int pierwszy = -1;
    for (int c = 0; c < kKolumnyKsiegi; ++c)
        for (std::size_t i = 0; i < model.wiersze.size(); ++i) {
            WierszKsiegi& r = model.wiersze[i];
            if (!r.komorka(c).toUpper().contains(szukany)) continue;
            r.pogrubiony = true;
            if (pierwszy < 0) {
                pierwszy = static_cast<int>(i);
                r.podswietlony = true;
            }
        }
    return pierwszy;
}
