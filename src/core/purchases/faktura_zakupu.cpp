/*
 * Supplies what the entry of a purchase invoice chooses from and derives: document kinds, ways and
 * terms of payment, the proposed number, the goods dictionary and the goods groups; it also
 * corrects a supplier's record. The dictionary is a list of fixed-width texts: WpisSlownikaTowarow
 * lays a goods record out in columns and WybierzZeSlownika cuts a chosen entry back into line
 * fields by the same places. The two must therefore change together.
 */
#include "core/purchases/faktura_zakupu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/firm/numeracja.h"
#include "core/formats/odczyt_pola.h"
#include "core/goods/pliki_towarowe.h"
#include "core/purchases/ceny_zakupu.h"
#include "core/records/grupa_towarowa.h"
#include "core/records/kontrahent.h"

#include <algorithm>

// A letter not listed, or none, falls to the domestic invoice at the end. "R" alone switches the
// third field on.
RodzajDokumentuZakupu RodzajDokumentu(const QString& r) {
    if (r == u"R") return {QString::fromUtf16(kTypVrr), QStringLiteral("Faktura zakupu od rolnika"), true};
    if (r == u"S") return {QString::fromUtf16(kTypMpp), QStringLiteral("Mechanizm platnosci podzielonej")};
    if (r == u"V") return {QString::fromUtf16(kTypFzv), QStringLiteral("Faktura VAT zakupu w kraju ")};
    if (r == u"I") return {QString::fromUtf16(kTypImp), QStringLiteral("Faktura VAT zakupu z importu ")};
    if (r == u"K") return {QString::fromUtf16(kTypMk), QStringLiteral("Faktura VAT zakupu metoda kasowa ")};
    return {QString::fromUtf16(kTypFzv), QStringLiteral("Faktura  zakupu VAT krajowa")};
}

const QStringList& SposobyPlatnosciZakupu() {
    // TerminPlatnosciZakupu reads the days out of these texts, so the number must directly follow
    // "Przelew" and its blanks.
    static const QStringList lista = {
        QStringLiteral("Gotowka         "), QStringLiteral("Przelew 3 dni   "), QStringLiteral("Przelew 7 dni"),
        QStringLiteral("Przelew 14 dni"),   QStringLiteral("Przelew 21 dni"),   QStringLiteral("Przelew 30 dni"),
        QStringLiteral("Przelew 60 dni"),   QStringLiteral("Przelew 90 dni"),   QStringLiteral("Kompensata"),
        QStringLiteral("Przelew"),          QStringLiteral("Faktoring"),        QStringLiteral("Wplata czesciowa"),
        QStringLiteral("Karta"),            QStringLiteral("Przedplata"),       QStringLiteral("Pobranie")};
    return lista;
}

QString ProponowanyNumerZakupu(const AppState& stan, const QString& dataZakupu) {
    return u' ' + QString::number(PobierzNastepnyNumer(stan, RodzajNumeru::FakturaZakupu, FormaNumeru::Propozycja, dataZakupu));
}

// "Przelew 14 dni" from 20-03-2024 gives 03-04-2024 and the text " 14". Ways of payment other than
// a transfer, and a transfer without a number, have 0 days and fall due on the purchase date. A
// date that cannot be read gives nothing.
std::optional<TerminZakupu> TerminPlatnosciZakupu(const QString& dataZakupu, const QString& sposob) {
    const QDate baza = QDate::fromString(dataZakupu.trimmed(), QStringLiteral("dd-MM-yyyy"));
    if (!baza.isValid()) return std::nullopt;
    long long dni = 0;
    if (sposob.left(7).toUpper() == u"PRZELEW") {
        qsizetype i = 7;
        while (i < sposob.size() && sposob[i] == u' ') ++i;
        // The bound ends the reading after at most six significant digits, so a long row of digits
        // cannot overflow the count.
        for (; i < sposob.size() && sposob[i] >= u'0' && sposob[i] <= u'9' && dni < 100000; ++i)
            dni = dni * 10 + (sposob[i].unicode() - u'0');
    }
    return TerminZakupu{baza.addDays(dni).toString(QStringLiteral("dd-MM-yyyy")), u' ' + QString::number(dni)};
}

namespace {
// Puts a field at its place in an entry of blanks: left-aligned and cut, or right-aligned keeping its last
// characters. The field's stored bytes are decoded straight into the entry, one character a byte.
void WLewo(QChar* wpis, int od, int szerokosc, const Item& pole) {
    const QByteArrayView b = pole.wartoscBajty();
    ZWindows1250Do(b.first(std::min<qsizetype>(b.size(), szerokosc)), wpis + od);
}
// A text shorter than the column starts further right: 4 bytes in a column of 8 at place 57 begin
// at 57 + 8 - 4 = 61.
void WPrawo(QChar* wpis, int od, int szerokosc, const Item& pole) {
    const QByteArrayView b = pole.wartoscBajty();
    const qsizetype n = std::min<qsizetype>(b.size(), szerokosc);
    ZWindows1250Do(b.last(n), wpis + od + szerokosc - n);
}
}  // namespace

// The columns and the eight tabs between them fill exactly 111 places: the name takes 0 to 39, a
// tab 40, the code 41 to 55, and so on to the number at 107 to 110. The fields are written in
// place, so a changed width moves every later place here and in WybierzZeSlownika.
QString WpisSlownikaTowarow(const Towar& t) {
    QString w(111, u' ');
    QChar* d = w.data();
    for (int tab : {40, 56, 65, 68, 77, 86, 90, 106}) d[tab] = u'\t';
    WLewo(d, 0, 40, t.Nazwa);
    WLewo(d, 41, 15, t.KodTowaru);
    WPrawo(d, 57, 8, t.CenaNettoZakupu);
    WLewo(d, 66, 2, t.StawkaVat);
    WPrawo(d, 69, 8, t.Ilosc);
    WPrawo(d, 78, 8, t.CenaBruttoSprzedazy);
    WLewo(d, 87, 3, t.JednostkaMiary);
    WLewo(d, 91, 15, t.Grupa);
    WLewo(d, 107, 4, t.Nr);
    return w;
}

// Entries keep the order of the records, so an entry's index is also that of its record.
QStringList SlownikTowarow(const std::vector<Towar>& towary) {
    QStringList wynik;
    wynik.reserve(static_cast<qsizetype>(towary.size()));
    for (const Towar& t : towary) wynik.push_back(WpisSlownikaTowarow(t));
    return wynik;
}

// The quantity is trimmed; the other fields keep the blanks of their columns. A name longer than
// 40 characters comes back cut, and the record's number at the end is not taken.
void WybierzZeSlownika(const QString& wpis, PolaPozycjiZakupu& p) {
    p.nazwa = wpis.mid(0, 40);
    p.kodTowaru = wpis.mid(41, 15);
    p.cenaNettoZakupu = wpis.mid(57, 8);
    p.vatSprzedazy = wpis.mid(66, 2);
    p.ilosc = wpis.mid(69, 8).trimmed();
    p.cenaBruttoSprzedazy = wpis.mid(78, 8);
    p.jednostka = wpis.mid(87, 3);
    p.grupa = wpis.mid(91, 15);
}

// Read errors are left to the caller; the editor's load catches them and goes on without groups.
TabelaGrup CzytajTabeleGrup(const AppState& stan) {
    const OdczytRekordow<GrupaTowarowa> odczyt = CzytajGrupyTowarowe(CzytajPlik(PlikGrupTowarowych(KatalogFirmy(stan))));
    TabelaGrup wynik;
    wynik.reserve(odczyt.rekordy.size());
    for (const GrupaTowarowa& g : odczyt.rekordy)
        wynik.push_back({Calkowita(LiczbaZPozycji(g.NrGrupy)), g.KodGrupy.tekst(), g.NazwaGrupy.tekst()});
    return wynik;
}

// The name must be equal exactly. The loop runs to the end, so the last of several groups of one
// name gives the code.
std::optional<QString> KodGrupyZTabeli(const TabelaGrup& tabela, const QString& nazwa) {
    std::optional<QString> kod;
    for (const GrupaZakupu& g : tabela)
        if (g.nazwa == nazwa) kod = g.kod;
    return kod;
}

// Every record with the given name and NIP is changed, then the whole list is written back. An
// unreadable file or a failed write returns false without a message; a supplier not found is
// reported.
bool PoprawKontrahenta(AppState& stan, const DaneKontrahentaZakupu& b, Dialogs& d) {
    try {
        const Sciezka plik = PlikKontrahentow(KatalogFirmy(stan));
        OdczytKontrahentow odczyt = CzytajKontrahentow(plik);
        if (!odczyt.caly()) return false;  // a file that does not read whole is never written back
        bool znaleziony = false;
        QString skrot;
        for (Kontrahent& k : odczyt.rekordy) {
            // Name and NIP together are the key, so neither can be given a new value here beyond
            // the replacement of quotation marks in the name.
            if (k.Nazwa.tekst() != b.nazwa || k.Nip.tekst() != b.nip) continue;
            znaleziony = true;
            skrot = ZamienCudzyslowy(b.skrot.toUpper());
            k.Skrot = Item::Tekst(skrot);
            k.Nazwa = Item::Tekst(ZamienCudzyslowy(b.nazwa));
            k.NazwaCd = Item::Tekst(ZamienCudzyslowy(b.nazwaCd));
            k.Rachunek1 = Item::Tekst(b.konto);
            k.KodPocztowy = Item::Tekst(b.kod);
            k.Ulica = Item::Tekst(b.ulica);
            k.NrDomu = Item::Tekst(b.nrDomu);
            k.Nip = Item::Tekst(b.nip);
            k.Poczta = Item::Tekst(b.poczta);
            k.Miejscowosc = Item::Tekst(b.miejscowosc);
            k.WalutaKontrahenta = Item::Tekst(b.waluta);
            k.DataZmiany = Item::Tekst(stan.data.DataListy);
        }
        if (!znaleziony) {
            d.Komunikat(QStringLiteral("Brak w zbiorze kontrahenta o tej nazwie i numerze NIP - nic nie poprawiono "),
                        Przyciski::OK, Ikona::Wykrzyknik);
            return false;
        }
        PrzepiszKontrahentow(plik, PrzepisanieKontrahentow::Edycja, odczyt.rekordy);
        // Set after the rewrite, so a write that throws leaves the shared short name as it was.
        stan.kontrahent.SkrotKontrahenta = skrot;
    } catch (const Blad&) {
        return false;
    }
    d.Komunikat(QStringLiteral("Poprawiono "), Przyciski::OK, Ikona::Informacja);
    return true;
}
