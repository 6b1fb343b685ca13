/*
 * Works out, from one cell of a journal row, which document window should open and what that
 * window needs to find its document. The tests run in a fixed order: the cell's column, then a
 * sales row, then a purchase row, and a row taken as a sale never reaches the purchase test. Each
 * early return hands back what is filled in so far, so the window stays Zadne unless a branch has
 * set it.
 */
#include "core/ledger/dokument_fk.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/documents/plik_faktury.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/sales/zestawienie_rachunkow.h"

#include <QDate>
#include <QRegularExpression>

namespace {
// A purchase invoice file's path, as the purchase pull writes it into field 32.
bool SciezkaFakturyZakupu(const QString& tekst) {
    static const QRegularExpression nazwa(QStringLiteral("(^|[\\\\/])Fz[0-9]{9}\\.dat$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return nazwa.match(tekst).hasMatch();
}
}  // namespace

DokumentWpisuFK DokumentWpisuFKWiersza(const AppState& stan, const OkresMiesiaca& okres, const WierszDziennikaFK& wiersz,
                                       int kolumna) {
    DokumentWpisuFK d;
    const QString numer = wiersz.komorka(KolumnaDziennikaFK::NrFaktury);
    d.MagazynDokumentu = numer.left(1);
    if (kolumna != KolumnaDziennikaFK::NrFaktury || numer.startsWith(u"00000")) return d;
    const QString rodzaj = wiersz.komorka(KolumnaDziennikaFK::RT);
    if (rodzaj.startsWith(u"Pr") || wiersz.komorka(KolumnaDziennikaFK::Opis) == u"SprzedFakt") {
        static const QRegularExpression piecCyfr(QStringLiteral("^[0-9]{5}$"));
        const QString nr = numer.mid(1, 5);
        // Stops short numbers before the conversion: "M123" leaves "123" and is refused, while
        // "M00012" leaves "00012" and gives invoice 12.
        if (!piecCyfr.match(nr).hasMatch()) {
            d.komunikat = QStringLiteral(" Numer dokumentu ") + numer +
                          QStringLiteral(" nie wskazuje faktury sprzedaży: po symbolu magazynu nie ma pięciu cyfr numeru");
            return d;
        }
        const QDate miesiac(okres.rok, okres.miesiac, 1);
        d.PlikDokumentu = NazwaPlikuFaktury(miesiac, LiczbaCalkowita<long long>(nr).value_or(0));
        d.okno = OknoDokumentuFK::FakturaSprzedazy;
        // The window and file name are already set here, so another warehouse's invoice is
        // returned without touching the disk.
        if (d.MagazynDokumentu != stan.wlasna.SymbolMagazynu) return d;
        const Sciezka plik = ZnajdzSciezke(KatalogFirmy(stan), SciezkaPlikuFaktury(miesiac, LiczbaCalkowita<long long>(nr).value_or(0)));
        if (!plik.istniejePlik()) {
            d.okno = OknoDokumentuFK::Zadne;
            d.PlikDokumentu.clear();
            d.komunikat = QStringLiteral(" Brak takiej faktury");
            return d;
        }
        // A Blad while reading keeps the plain invoice window chosen above.
        try {
            if (KorektaPozycji(CzytajFakture(plik).faktura.naglowek)) d.okno = OknoDokumentuFK::KorektaFakturySprzedazy;
        } catch (const Blad&) {
            // The editor names what is wrong with the file.
        }
        return d;
    }
    // Grid column 33 shows field 32, as kKolumnaPolaFK maps it.
    if (rodzaj == u"Zk" || SciezkaFakturyZakupu(wiersz.komorka(33))) {
        d.WybranaFakturaZakupu = numer;
        d.okno = OknoDokumentuFK::RejestrZakupow;
    }
    return d;
}
