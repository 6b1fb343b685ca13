/*
 * Turns a writer's settings, the firm data and a template into the head of a JPK file, and puts
 * the finished bytes on disk. The checks come first and each reports its own refusal: PytajOCel
 * the purpose, SprawdzDaneFirmy the firm data, SkopiujGloweZ the shape of the template lines it
 * fills. A refusal comes back as nothing or false, so the caller has only to stop. The functions
 * keep no state between calls; the head gathers in the caller's LinieXml, and ZapiszPlikJpk
 * receives the bytes only when they are complete.
 */
#include "core/jpk/szablon_jpk.h"

#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/formats/plik_danych.h"
#include "core/ports/clock.h"

#include <QTime>

std::optional<QString> PytajOCel(const PisarzJpk& pisarz, Dialogs& dialogs) {
    const std::optional<QString> odpowiedz = dialogs.Zapytaj(pisarz.pytanie, pisarz.tytulPytania, pisarz.domyslnyCel);
    // A cancelled prompt becomes an empty text and is then refused just as an empty answer is.
    const QString cel = odpowiedz ? odpowiedz->trimmed() : QString();
    // Tested before the allowed purposes, so "3" ends the run silently for every writer, whatever
    // its list holds.
    if (cel == u"3") return std::nullopt;
    if (!cel.isEmpty() && pisarz.dozwoloneCele.contains(cel)) return cel;
    const QString tytul = pisarz.tytulBleduCelu.isEmpty() ? QStringLiteral("Popraw !") : pisarz.tytulBleduCelu;
    // "2" gets here only when the writer's list lacks it; a writer that takes "2" has already
    // returned above. This box appears even when bladCelu is empty, which silences just the other
    // refusals.
    if (cel == u"2")
        dialogs.Komunikat(QStringLiteral("Schemat ") + pisarz.nazwa +
                              QStringLiteral(" przyjmuje tylko cel złożenia 1 (złożenie JPK po raz pierwszy) !"),
                          Przyciski::OK, Ikona::Krytyczna, tytul);
    else if (!pisarz.bladCelu.isEmpty())
        dialogs.Komunikat(pisarz.bladCelu, Przyciski::OK, Ikona::Krytyczna, tytul);
    return std::nullopt;
}

namespace {

// Both ways of making a period end here, so they share one range check; the year has to have four
// digits for the period text to come out as six characters.
std::optional<OkresJpk> Okres(int rok, int miesiac) {
    if (rok < 1000 || miesiac < 1 || miesiac > 12) return std::nullopt;
    OkresJpk o;
    o.pierwszyDzien = QDate(rok, miesiac, 1);
    // Going through the next month's first day gives the right length in leap years too:
    // 2024-02-01, then 2024-03-01, then 2024-02-29.
    o.ostatniDzien = o.pierwszyDzien.addMonths(1).addDays(-1);
    // The month is padded to two digits: 2024 and 3 give "202403".
    o.okres = QString::number(rok) + (miesiac < 10 ? QStringLiteral("0") : QString()) + QString::number(miesiac);
    return o;
}
}  // namespace

std::optional<OkresJpk> OkresJpk::ZRokuIMiesiaca(const QString& rok, const QString& miesiac) {
    const std::optional<int> r = LiczbaZCyfr(rok.trimmed(), 4, 4), m = LiczbaZCyfr(miesiac.trimmed(), 1, 2);
    if (!r || !m) return std::nullopt;
    return Okres(*r, *m);
}

std::optional<OkresJpk> OkresJpk::ZDaty(const QString& ddmmyyyy) {
    const QByteArray data = DataKsiegiXml(ddmmyyyy);
    if (data.isEmpty()) return std::nullopt;
    // DataKsiegiXml has already proved the date real and put it as "yyyy-mm-dd", so the year is at
    // 0 to 3 and the month at 5 and 6: "2024-03-15" gives 2024 and 3. The 0 of value_or would be
    // refused by Okres.
    return Okres(LiczbaCalkowita(data.left(4)).value_or(0), LiczbaCalkowita(data.mid(5, 2)).value_or(0));
}

QByteArray CzasWytworzenia(const QString& dataListy, const Clock& zegar) {
    // The clock is read once, so the hour, minute and second belong to the same moment, as does
    // the date when it is used below.
    const QDateTime teraz = zegar.Teraz();
    QByteArray wynik = DataKsiegiXml(dataListy);
    // The clock's date stands in only when dataListy is no real date "dd-mm-yyyy".
    if (wynik.isEmpty()) wynik = DataXml(teraz.date());
    const QTime czas = teraz.time();
    char bufor[10];
    const int czesci[3] = {czas.hour(), czas.minute(), czas.second()};
    bufor[0] = 'T';
    // Each part takes three places from 1 on: the hour 1 and 2, the minute 4 and 5, the second 7
    // and 8, with colons at 3 and 6. Together with the "T" that makes the nine characters appended
    // below; no terminating zero is written, so the length must be given.
    for (int i = 0; i < 3; ++i) {
        bufor[1 + i * 3] = static_cast<char>('0' + czesci[i] / 10);
        bufor[2 + i * 3] = static_cast<char>('0' + czesci[i] % 10);
        if (i < 2) bufor[3 + i * 3] = ':';
    }
    wynik.append(bufor, 9);
    return wynik;
}

DaneFirmyJpk KopiaDanychFirmy(const AppState& stan) {
    const WlasnaFirma& f = stan.wlasna;
    DaneFirmyJpk d;
    d.nip = f.NipFirmy;
    // Cleaned in place on the copy, so the program's own NIP keeps the form it was entered in.
    OczyscNip(d.nip);
    d.nazwa = f.NazwaFirmy;
    // The tax-office code comes from stan.firma, unlike the other items, which come from
    // stan.wlasna. It is trimmed here because BrakujacePole accepts exactly four digits.
    d.kodUrzedu = stan.firma.KodUrzeduSkarbowego.trimmed();
    d.regon = f.RegonFirmy.trimmed();
    d.email = f.EmailFirmy.trimmed();
    d.wojewodztwo = f.WojewodztwoFirmy;
    d.powiat = f.PowiatFirmy;
    d.gmina = f.GminaFirmy;
    d.ulica = f.UlicaFirmy;
    d.nrDomu = f.NumerDomuFirmy;
    d.nrLokalu = f.NumerLokaluFirmy;
    d.miejscowosc = f.MiejscowoscFirmy;
    d.kodPocztowy = f.KodPocztowyFirmy;
    d.poczta = f.PocztaFirmy;
    d.imie = f.ImieWlasciciela;
    d.nazwisko = f.NazwiskoWlasciciela;
    d.dataUrodzenia = f.DataUrodzeniaWlasciciela;
    d.pesel = f.PeselWlasciciela;
    d.rodzajPlatnika = f.RodzajPlatnika;
    return d;
}

namespace {
// The missing item's name as the box gives it, or an empty text when the item is there.
QString BrakujacePole(const DaneFirmyJpk& d, PoleFirmyJpk pole) {
    auto puste = [](const QString& t) { return t.trimmed().isEmpty(); };
    switch (pole) {
    case PoleFirmyJpk::KodUrzedu:
        return LiczbaZCyfr(d.kodUrzedu, 4, 4) ? QString() : QStringLiteral("kod urzędu skarbowego (4 cyfry)");
    case PoleFirmyJpk::Wojewodztwo: return puste(d.wojewodztwo) ? QStringLiteral("województwo") : QString();
    case PoleFirmyJpk::Powiat: return puste(d.powiat) ? QStringLiteral("powiat") : QString();
    case PoleFirmyJpk::Gmina: return puste(d.gmina) ? QStringLiteral("gmina") : QString();
    case PoleFirmyJpk::Ulica: return puste(d.ulica) ? QStringLiteral("ulica") : QString();
    case PoleFirmyJpk::NrDomu: return puste(d.nrDomu) ? QStringLiteral("numer domu") : QString();
    case PoleFirmyJpk::Miejscowosc: return puste(d.miejscowosc) ? QStringLiteral("miejscowość") : QString();
    case PoleFirmyJpk::KodPocztowy: return puste(d.kodPocztowy) ? QStringLiteral("kod pocztowy") : QString();
    case PoleFirmyJpk::Poczta: return puste(d.poczta) ? QStringLiteral("poczta") : QString();
    }
    return {};
}
}  // namespace

bool SprawdzDaneFirmy(const DaneFirmyJpk& dane, std::initializer_list<PoleFirmyJpk> wymagane, Dialogs& dialogs) {
    QString brak;
    // Ten digits: two halves of five, each within an int.
    const QStringView nip(dane.nip);
    if (nip.size() != 10 || !LiczbaZCyfr(nip.left(5), 5, 5) || !LiczbaZCyfr(nip.mid(5), 5, 5))
        brak = QStringLiteral("NIP (10 cyfr)");
    else if (dane.nazwa.trimmed().isEmpty())
        brak = QStringLiteral("nazwa firmy");
    // Stops at the first missing item, so the order of `wymagane` decides which one the box names;
    // with a bad NIP or no name the list is not looked at.
    for (auto i = wymagane.begin(); brak.isEmpty() && i != wymagane.end(); ++i) brak = BrakujacePole(dane, *i);
    if (brak.isEmpty()) return true;
    dialogs.Komunikat(QStringLiteral("W danych firmy brakuje pozycji: ") + brak +
                          QStringLiteral(". Uzupełnij dane firmy i wykonaj plik JPK ponownie."),
                      Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Dane firmy"));
    return false;
}

QString AdresSchemJpk(const AppState& stan) {
    const QString adres = stan.pulpit.AdresSchemJpk.trimmed();
    return adres.isEmpty() ? QString::fromUtf16(DomyslnyAdresSchemJpk) : adres;
}

namespace {
// The name of an opening or closing tag's element without its namespace prefix; empty when `tag` is no such tag.
QByteArrayView NazwaZnacznika(QByteArrayView tag, bool zamykajacy) {
    // The two tests also guarantee at least two characters for an opening tag and three for a
    // closing one, so the length passed to sliced cannot fall below 0.
    if (!tag.startsWith(zamykajacy ? QByteArrayView("</") : QByteArrayView("<")) || !tag.endsWith('>')) return {};
    QByteArrayView nazwa = tag.sliced(zamykajacy ? 2 : 1, tag.size() - (zamykajacy ? 3 : 2));
    if (!zamykajacy) {
        // Attributes are cut off before the prefix is looked for, since an attribute's value may
        // hold a colon too: <tns:Naglowek a="x:y"> gives "Naglowek".
        const qsizetype odstep = nazwa.indexOf(' ');
        if (odstep >= 0) nazwa = nazwa.first(odstep);
    }
    const qsizetype dwukropek = nazwa.lastIndexOf(':');
    if (dwukropek >= 0) nazwa = nazwa.sliced(dwukropek + 1);
    // A leftover bracket or slash means that the piece was more than one plain tag, such as "<A/>"
    // or "<A>12>"; the empty result then fails the comparison with the rule's element.
    if (nazwa.contains('<') || nazwa.contains('>') || nazwa.contains('/')) return {};
    return nazwa;
}

// A spliced line's head must end with the opening tag, and its tail be the closing tag, of the rule's element.
bool LiniaPasujeDoReguly(QByteArrayView linia, const RegulaLinii& r) {
    // Head and tail may not overlap, and both must fit in the line before first and last cut it.
    // Lengths count bytes: "  <CelZlozenia>1</CelZlozenia>" has a head of 15 and a tail of 14.
    if (r.glowa < 2 || r.ogon < 3 || linia.size() < r.glowa + r.ogon) return false;
    const QByteArrayView glowa = linia.first(r.glowa);
    // The last "<" is taken, so indentation or other tags in front of the opening tag do not
    // matter.
    const qsizetype otwarcie = glowa.lastIndexOf('<');
    if (otwarcie < 0) return false;
    return NazwaZnacznika(glowa.sliced(otwarcie), false) == QByteArrayView(r.element) &&
           NazwaZnacznika(linia.last(r.ogon), true) == QByteArrayView(r.element);
}

// The rules may stand in any order; of two for the same line the first wins. The pointer leads
// into `reguly` and lives no longer than that list.
const RegulaLinii* RegulaDla(const std::vector<RegulaLinii>& reguly, int linia) {
    for (const RegulaLinii& r : reguly)
        if (r.linia == linia) return &r;
    return nullptr;
}
}  // namespace

bool SkopiujGloweZ(const QByteArray& szablon, const QString& nazwaSzablonu, int ostatniaLinia,
                   const std::vector<RegulaLinii>& reguly, LinieXml& linie, Dialogs& dialogs) {
    // The head is gathered apart, so that a template refused halfway leaves `linie` as it was.
    LinieXml glowa;
    qsizetype od = 0;
    // Lines are counted from 1, as the rules count them, and a dropped line still counts. Rules
    // for lines beyond the end of a shorter template are not applied, and no box tells of it.
    for (int numer = 1; numer <= ostatniaLinia && od < szablon.size(); ++numer) {
        qsizetype koniec = szablon.indexOf('\n', od);
        const qsizetype nastepna = koniec < 0 ? szablon.size() : koniec + 1;
        if (koniec < 0) koniec = szablon.size();
        // The CR goes because LinieXml::linia adds its own CR LF; templates with either line end
        // give the same output. The first test keeps an empty line from looking at the byte before
        // its start.
        if (koniec > od && szablon[koniec - 1] == '\r') --koniec;
        const QByteArrayView linia(szablon.constData() + od, koniec - od);
        od = nastepna;
        const RegulaLinii* r = RegulaDla(reguly, numer);
        if (!r) {
            glowa.linia(linia);
        } else if (r->rodzaj == RegulaLinii::Rodzaj::Pomin) {
        } else if (r->rodzaj == RegulaLinii::Rodzaj::Zastap) {
            glowa.linia(r->wartosc);
        } else if (LiniaPasujeDoReguly(linia, *r)) {
            QByteArray wynik;
            wynik.reserve(r->glowa + r->wartosc.size() + r->ogon);
            // What the template held between head and tail is dropped: a head of 15, the value "2"
            // and a tail of 14 turn "  <CelZlozenia>1</CelZlozenia>" into the same line with 2.
            wynik.append(linia.first(r->glowa)).append(r->wartosc).append(linia.last(r->ogon));
            glowa.linia(wynik);
        } else {
            dialogs.Komunikat(QStringLiteral("Szablon ") + nazwaSzablonu + QStringLiteral(" w linii ") +
                                  QString::number(numer) + QStringLiteral(" nie zawiera elementu ") +
                                  QString::fromLatin1(r->element) +
                                  QStringLiteral(" w układzie, którego wymaga program. Wkopiuj do katalogu SchemyJPK "
                                                 "właściwą scheme; plik JPK nie został zapisany."),
                              Przyciski::OK, Ikona::Krytyczna);
            return false;
        }
    }
    linie.dopisz(glowa.tresc());
    return true;
}

bool SkopiujGlowe(const PisarzJpk& pisarz, const QString& katalogFirmy, const std::vector<RegulaLinii>& reguly,
                  const QString& adresSchem, LinieXml& linie, Dialogs& dialogs) {
    const Sciezka szablon = ZnajdzSciezke(katalogFirmy, QStringLiteral("SchemyJPK\\") + pisarz.szablon);
    if (!szablon.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral("Musisz do katalogu SchemyJPK wkopiowac odpowiednia scheme z ") + adresSchem +
                              pisarz.szablon,
                          Przyciski::OK, Ikona::Krytyczna);
        return false;
    }
    return SkopiujGloweZ(CzytajPlik(szablon), pisarz.szablon, pisarz.ostatniaLinia, reguly, linie, dialogs);
}

Sciezka ZapiszPlikJpk(const PisarzJpk& pisarz, const QString& katalogFirmy, const QByteArray& tresc,
                      const PunktPrzepisania& przedZamiana) {
    // The view points at `tresc`, which outlives the call, so the content is not copied here.
    return ZapiszPlikJpk(pisarz, katalogFirmy, std::vector<QByteArrayView>{QByteArrayView(tresc)}, przedZamiana);
}

Sciezka ZapiszPlikJpk(const PisarzJpk& pisarz, const QString& katalogFirmy, const std::vector<QByteArrayView>& kawalki,
                      const PunktPrzepisania& przedZamiana) {
    // Both names are checked before the next step, which may create the output folder.
    SprawdzNazwe(pisarz.plikKoncowy);
    SprawdzNazwe(pisarz.plikTymczasowy);
    const Sciezka folder = ZnajdzFolderTworzac(katalogFirmy, pisarz.folderWyjscia);
    const Sciezka koncowy = folder.pod(pisarz.plikKoncowy);
    // The temporary BlokadaZapisu lasts until the end of this statement, so it covers the whole
    // rewrite and is gone before the path is returned.
    BlokadaZapisu(koncowy).przepisz(pisarz.plikTymczasowy, kawalki, przedZamiana);
    return koncowy;
}

Odpowiedz DialogiJpk::Komunikat(const QString& tekst, Przyciski przyciski, Ikona ikona, const QString& tytul) {
    // Only the text is kept, not the title or the answer, and it is noted before the box opens.
    // Questions asked through Zapytaj are not noted.
    komunikaty_.push_back(tekst);
    return dialogs_.Komunikat(tekst, przyciski, ikona, tytul);
}

std::optional<QString> DialogiJpk::Zapytaj(const QString& pytanie, const QString& tytul, const QString& domyslny,
                                           bool maskowane) {
    return dialogs_.Zapytaj(pytanie, tytul, domyslny, maskowane);
}

QString DialogiJpk::WybierzPlik(const QString& tytul, const QString& folder, const QString& filtr, bool doZapisu) {
    return dialogs_.WybierzPlik(tytul, folder, filtr, doZapisu);
}

QString DialogiJpk::WybierzFolder(const QString& tytul, const QString& folder) {
    return dialogs_.WybierzFolder(tytul, folder);
}

std::optional<OpisCzcionki> DialogiJpk::WybierzCzcionke(const OpisCzcionki& poczatkowa) {
    return dialogs_.WybierzCzcionke(poczatkowa);
}

WzorBledu WzorBleduJpk() {
    // Only the icon and the title are set; the other members keep the defaults of WzorBledu.
    WzorBledu wzor;
    wzor.ikona = Ikona::Krytyczna;
    wzor.tytul = QStringLiteral(" Blad");
    return wzor;
}
