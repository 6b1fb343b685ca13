/*
 * Finds the customer held in the shared state among the records of the customer file, copies a new
 * deposit into that state for the deposit window, and builds a document's file name from its date
 * and number.
 */
#include "core/sales/przekazanie_dokumentu.h"

#include "core/common/app_state.h"
#include "core/common/formaty.h"
#include "core/common/teksty.h"

std::optional<KlientDokumentu> ZnajdzKlientaDokumentu(const AppState& stan, const OdczytKlientow& klienci) {
    const PrzekazanieKlienta& h = stan.klient;
    for (std::size_t i = 0; i < klienci.rekordy.size(); ++i) {
        const Klient& k = klienci.rekordy[i];
        // All three texts must be equal, letter case included; of several equal records the
        // earliest is taken.
        if (k.NazwiskoKl.tekst() == h.NazwiskoKlienta && k.ImieKl.tekst() == h.ImieKlienta && k.NipKl.tekst() == h.NipKlienta)
            return KlientDokumentu{k, static_cast<int>(i) + 1};
    }
    return std::nullopt;
}

void PrzekazZadatekDokumentu(AppState& stan, const ZadatekDokumentu& z) {
    stan.dokument.PlikDokumentu = z.plik;
    stan.zadatek.NumerDokumentuPowiazanego = z.plik;
    stan.klient.NazwiskoKlienta = ZamienCudzyslowy(z.nazwisko);
    stan.klient.ImieKlienta = ZamienCudzyslowy(z.imie);
    stan.klient.TelefonKlienta = z.telefon;
    QString adres = z.kod + u' ' + z.poczta + u' ';
    // A town equal to the post office is written once; an empty part still leaves its blank in the
    // address.
    if (z.miejscowosc != z.poczta) adres += z.miejscowosc + u' ';
    stan.klient.AdresKlienta = adres + z.ulica + u' ' + z.nrDomu + u' ' + z.nrLokalu;
    stan.zadatek.WartoscDokumentuZadatku = static_cast<float>(z.wartosc);
    stan.zadatek.KwotaZadatku = static_cast<float>(z.kwota);
    stan.zadatek.TytulZadatku = z.tytul;
    stan.zadatek.DataZadatku = z.data;
    stan.zadatek.TrybZadatku = 0;
    stan.zadatek.PozycjaZadatku = 0;
}

QString PlikDokumentuNaEkranie(QStringView przedrostek, const QString& data, const QString& numer) {
    // The date is cut by position: "Wz", "05-03-2024" and "17" give "Wz240300017.dat".
    return przedrostek.toString() + data.right(2) + data.mid(3, 2) + NumerDokumentuTekst(numer.trimmed()) + QStringLiteral(".dat");
}
