#include "core/records/zadatek.h"

#include "core/common/liczby.h"

#include <algorithm>

Sciezka SciezkaZadatkow(const QString& katalogFirmy) { return ZnajdzSciezke(katalogFirmy, u"zaliczki\\zaliczki.dta"); }

Sciezka FolderZadatkow(const QString& katalogFirmy) { return ZnajdzSciezke(katalogFirmy, u"zaliczki"); }

OdczytZadatkow CzytajZadatki(QByteArray bajty) {
    OdczytRekordow<Zadatek> odczyt = CzytajRekordy<Zadatek>(std::move(bajty), RekordUrwany::Odrzuc);
    OdczytZadatkow wynik;
    wynik.rekordy = std::move(odczyt.rekordy);
    if (odczyt.urwany) wynik.rekordPrzerwania = static_cast<int>(wynik.rekordy.size()) + 1;
    return wynik;
}

QByteArray ZapiszZadatki(const std::vector<Zadatek>& zadatki) { return ZapiszRekordy(zadatki, Ksztalt::PozycjaNaWiersz); }

QByteArray ZapiszZadatek(const Zadatek& zadatek) {
    QByteArray wynik;
    ZapiszRekord(wynik, zadatek, Ksztalt::PozycjaNaWiersz);
    return wynik;
}

QString NumerZadatku(long long n, const QString& miesiac) {
    return QStringLiteral("%1").arg(n % 100, 2, 10, QChar(u'0')) + u'/' + miesiac;
}

long long NastepnyKluczZadatku(const std::vector<Zadatek>& zadatki) {
    long long najwyzszy = 0;
    for (const Zadatek& z : zadatki) {
        const QString klucz = z.KluczDokumentu.tekst();
        if (const std::optional<int> n = LiczbaZCyfr(klucz, 1, 9)) najwyzszy = std::max<long long>(najwyzszy, *n);
    }
    return najwyzszy + 1;
}

std::vector<ZdarzenieZadatku> CzytajHistorie(const QString& historia) {
    std::vector<ZdarzenieZadatku> wynik;
    for (qsizetype i = 0; i + 11 <= historia.size(); i += 11) wynik.push_back({historia[i], historia.mid(i + 1, 10)});
    return wynik;
}

QString ZapiszHistorie(const std::vector<ZdarzenieZadatku>& zdarzenia) {
    QString wynik;
    for (const ZdarzenieZadatku& z : zdarzenia) wynik += z.litera + z.data;
    return wynik;
}

bool WpisanyDoUtargu(const std::vector<ZdarzenieZadatku>& zdarzenia) {
    return std::any_of(zdarzenia.begin(), zdarzenia.end(), [](const ZdarzenieZadatku& z) { return z.litera == u'U'; });
}

bool ZamknietyZadatek(const std::vector<ZdarzenieZadatku>& zdarzenia) {
    return std::any_of(zdarzenia.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(zdarzenia.size())),
                       zdarzenia.end(), [](const ZdarzenieZadatku& z) { return z.litera != u'U'; });
}

bool RozliczonyZadatek(const std::vector<ZdarzenieZadatku>& zdarzenia) {
    return zdarzenia.size() == 3 && zdarzenia[2].litera != u'Z';
}

std::optional<RozliczenieZadatku> CzytajRozliczenie(const QString& tekst) {
    if (tekst.size() < 19) return std::nullopt;
    return RozliczenieZadatku{tekst.left(10), tekst[10], tekst.mid(11)};
}

QString ZapiszRozliczenie(const RozliczenieZadatku& r) { return r.data + r.litera + r.kwota.rightJustified(8, u' '); }
