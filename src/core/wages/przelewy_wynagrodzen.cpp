/*
 * Turns the net commissions of the sheet into a bank package and the matching history records.
 * After the user's consent and the checks of period and folder name, the rows are divided into
 * those to send and those to name as skipped. Both files are then taken into one save, the history
 * is counted to find the next number, the texts are built on several threads and joined in row
 * order, and the save is confirmed. `zapisano` becomes true after that confirmation, so any
 * earlier exit returns it false.
 */
#include "core/wages/przelewy_wynagrodzen.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/kodowanie.h"
#include "core/common/nip.h"
#include "core/common/program.h"
#include "core/common/rownolegle.h"
#include "core/ports/clock.h"
#include "core/ports/dialogs.h"
#include "core/records/linia_przelewu.h"
#include "core/records/rejestr_przelewow.h"

namespace K = KolumnaWynagrodzen;

namespace {

// Expects the blanks to be removed already. Comparing with '0' and '9' admits ASCII digits alone,
// where QChar::isDigit would also accept the digits of other scripts.
bool KontoPrzelewu(const QString& konto) {
    if (konto.size() != 26) return false;
    for (QChar c : konto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The amount with two decimals and a decimal comma: 123456 gives "1234,56".
QString KwotaDwaMiejsca(std::int64_t grosze) {
    // The sign is taken off first, because in C++ both the quotient and the remainder of a
    // negative number can carry a minus. -1205 gives "-12,05" and 5 gives "0,05".
    const std::int64_t a = grosze < 0 ? -grosze : grosze;
    return (grosze < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + u',' +
           QStringLiteral("%1").arg(a % 100, 2, 10, QChar(u'0'));
}

}  // namespace

WynikPrzelewow PrzelewyWynagrodzen(const ArkuszWynagrodzen& a, const AppState& stan, const QString& folderPrzelewow,
                                   const Clock& zegar, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    WynikPrzelewow wynik;
    if (dialogs.Komunikat(QStringLiteral("Czy chcesz przekazać przelew do ECorponet"), Przyciski::TakNie,
                          Ikona::Krytyczna, QStringLiteral(" Jezeli nie to rezygnacja ")) != Odpowiedz::Tak)
        return wynik;
    const auto okres = OkresArkusza(a, dialogs);
    if (!okres) return wynik;
    const QString F = stan.firma.SkrotFirmy;
    // Shows the reason and returns the still unsaved result, so a caller can leave with `return
    // blad(...)`.
    const auto blad = [&](const QString& opis) {
        dialogs.Komunikat(QStringLiteral(" Paczka przelewów nie została zapisana: ") + opis, Przyciski::OK,
                          Ikona::Krytyczna, TytulProgramu());
        return wynik;
    };
    // The short name becomes part of folder and file names, so it is checked before any path is
    // built from it.
    if (!NazwaBezpieczna(F) || folderPrzelewow.isEmpty())
        return blad(QStringLiteral("skrót firmy \"%1\" nie może nazywać folderu przelewów").arg(F));

    // The rows that can be sent, and the others named.
    struct Przelew {
        // Points into the sheet's rows, which stay unchanged for the whole call; the threads below
        // read names through it.
        const WierszWynagrodzen* w;
        QString konto;
        std::int64_t grosze;
    };
    std::vector<Przelew> przelewy;
    QStringList pominiete;
    for (std::size_t r = 0; r < a.wiersze.size(); ++r) {
        const WierszWynagrodzen& w = a.wiersze[r];
        const QString konto = KontoBezSpacji(w.konto);
        // An empty cell counts as no amount without being parsed, and a 0 falls out at the `*g <=
        // 0` test, so both are skipped.
        const auto g = w[K::ProwizjaNetto].trimmed().isEmpty() ? std::nullopt : GroszeArkusza(w[K::ProwizjaNetto]);
        if (!KontoPrzelewu(konto) || !g || *g <= 0) {
            pominiete << QStringLiteral("%1.%2 %3").arg(r + 1).arg(w[K::Nazwisko], w[K::Imie]);
            continue;
        }
        przelewy.push_back({&w, konto, *g});
    }
    // Built before the save because it has two uses: as the tail of the "nothing to send" message,
    // or as a message of its own after a successful save.
    const QString opisPominietych =
        pominiete.isEmpty() ? QString()
                            : QStringLiteral(" Bez przelewu (konto nie ma 26 cyfr albo prowizja netto nie jest kwotą "
                                             "powyżej 0): ") +
                                  pominiete.join(QStringLiteral(", "));
    // Leaves before any folder is made or file taken, so an empty package cannot replace the
    // month's earlier one.
    if (przelewy.empty()) {
        dialogs.Komunikat(QStringLiteral(" Nie ma przelewu do przekazania - nic nie zostało zapisane.") + opisPominietych,
                          Przyciski::OK, Ikona::Wykrzyknik, TytulProgramu());
        return wynik;
    }

    // Taken once, so the lines, the records and the closing message carry the same day even if
    // midnight passes meanwhile.
    const QDate dzis = zegar.Dzisiaj();
    const QString mm = QStringLiteral("%1").arg(okres->miesiac, 2, 10, QChar(u'0'));
    const QString rrrr = QString::number(okres->rok);
    try {
        const Sciezka folderFirmy = ZnajdzFolderTworzac(folderPrzelewow, F);
        const Sciezka folderPaczki = ZnajdzFolderTworzac(folderFirmy.pelna(), QStringLiteral("DoECorponet"));
        const Sciezka paczka = folderPaczki.pod(F + QStringLiteral("WynagrodzeniaZa") + rrrr + mm + QStringLiteral(".TXT"));
        const Sciezka historia = folderFirmy.pod(F + QStringLiteral(".dat"));
        ZapisWieluPlikow zapis;
        // The history is read through the handle that the save itself holds, which ties the count
        // and the later append to one operation.
        BlokadaZapisu& h = zapis.wez(historia, 2);
        zapis.wez(paczka, 3);
        const LicznikZbioru licznik = ZliczZbior<WpisPrzelewu>(h.istnieje() ? h.czytaj() : QByteArray());
        // The new records are numbered from this count, so a history that breaks off part way
        // stops the transfer.
        if (!licznik.caly())
            return blad(QStringLiteral("historia %1 jest niepełna (rekord %2)").arg(historia.nazwa()).arg(licznik.rekordPrzerwania));
        const WlasnaFirma& f = stan.wlasna;
        const QString data = dzis.toString(QStringLiteral("dd,MM,yyyy"));
        // The transfers' lines and records made in runs on the shared threads, each run's bytes in its own
        // slot, joined in the rows' order: the records are numbered on from the history's count by their row.
        constexpr std::size_t kPrzelewowNaBieg = 64;
        // Division rounded up: 130 transfers make (130 + 63) / 64 = 3 runs, covering 0-63, 64-127
        // and 128-129.
        const std::size_t biegow = (przelewy.size() + kPrzelewowNaBieg - 1) / kPrzelewowNaBieg;
        std::vector<QByteArray> linieBiegu(biegow), rekordyBiegu(biegow);
        // What the threads share is only read, apart from the two slot vectors. These are sized
        // beforehand and must not be resized while the runs write into them.
        NaWatkach(biegow, 1, [&](std::size_t pierwszy, std::size_t ostatni) {
            for (std::size_t b = pierwszy; b < ostatni; ++b) {
                QByteArray& linie = linieBiegu[b];
                QByteArray& rekordy = rekordyBiegu[b];
                const std::size_t od = b * kPrzelewowNaBieg, do_ = std::min(przelewy.size(), od + kPrzelewowNaBieg);
                for (std::size_t i = od; i < do_; ++i) {
                    const Przelew& p = przelewy[i];
                    const QString& nazwisko = (*p.w)[K::Nazwisko];
                    const QString& imie = (*p.w)[K::Imie];
                    // Padded with blanks or cut to exactly 105 characters; the history record
                    // takes the first 70 of them.
                    const QString tytul = (QStringLiteral("Wynagrodzenie za miesiac ") + mm + u'-' + rrrr +
                                           QStringLiteral(" dla ") + nazwisko + u' ' + imie)
                                              .leftJustified(105, u' ', true);
                    DaneLiniiPrzelewu d;
                    d.data = dzis;
                    d.kwota = KwotaDwaMiejsca(p.grosze);
                    d.kontoPlatnika = f.AktywneKonto;
                    d.kontoOdbiorcy = p.konto;
                    d.nazwaPlatnika = f.NazwaFirmy;
                    d.kodPlatnika = f.KodPocztowyFirmy;
                    d.miejscowoscPlatnika = f.MiejscowoscFirmy;
                    d.ulicaPlatnika = f.UlicaFirmy;
                    d.domPlatnika = f.NumerDomuFirmy;
                    d.nazwaOdbiorcy = nazwisko;
                    d.nazwaOdbiorcyCd = imie;
                    d.tytul = tytul;
                    d.liniiTytulu = 3;
                    linie += DoWindows1250(LiniaPrzelewu(d)) + "\r\n";
                    WpisPrzelewu wpis;
                    wpis.Data = Item::Tekst(data);
                    wpis.Skrot = Item::Tekst(imie.left(8).leftJustified(8, u' ').toUpper());
                    wpis.Konto = Item::Tekst(p.konto);
                    wpis.Kwota = Item::Tekst(d.kwota);
                    // The number is padded with blanks to four places. After 12 records in the
                    // history the first transfer gets "  13"; a number above 9999 simply takes
                    // more room.
                    wpis.Opis = Item::Tekst(tytul.left(70) + QStringLiteral("|Ec") + data +
                                            QStringLiteral("%1").arg(licznik.rekordy + static_cast<int>(i) + 1, 4));
                    ZapiszRekord(rekordy, wpis, Ksztalt::PozycjaNaWiersz);
                }
            }
        });
        QByteArray linie, rekordy;
        for (std::size_t b = 0; b < biegow; ++b) {
            linie += linieBiegu[b];
            rekordy += rekordyBiegu[b];
        }
        // The whole new package and the appended records are handed over first, then confirmed
        // together. The folder goes into the result only after the confirmation has returned.
        zapis.zapisz(paczka, NazwaTymczasowaDla(paczka), linie, przedZamiana);
        zapis.dopisz(historia, rekordy);
        zapis.zatwierdz();
        wynik.folderPaczki = folderPaczki.pelna();
    } catch (const Blad& b) {
        return blad(b.plik().isEmpty() ? b.opis() : b.opis() + QStringLiteral(" (") + b.plik() + u')');
    }
    wynik.zapisano = true;
    wynik.wyslanych = static_cast<int>(przelewy.size());
    if (!opisPominietych.isEmpty())
        dialogs.Komunikat(opisPominietych, Przyciski::OK, Ikona::Wykrzyknik, TytulProgramu());
    dialogs.Komunikat(QStringLiteral("Paczka została uzupełniona"), Przyciski::OK, Ikona::Wykrzyknik,
                      QStringLiteral("Dopisanie do paczki ECorponet na dzien ") + dzis.toString(QStringLiteral("yyyy-MM-dd")));
    return wynik;
}
