/*
 * Fills an AppState and single item lines with fixed values, so that printout tests can compare
 * against known text. UstawFirmeWydruku changes the state in place and leaves the fields it does
 * not name as they were.
 */
#include "support/firma_wydruku.h"

#include "core/common/app_state.h"

void UstawFirmeWydruku(AppState& stan) {
    stan.parametry.StawkiVat = {"23", "8", "5", "0", "zw", "np", "-"};
    stan.druk.MarginesWydruku = "   ";
    stan.druk.RodzajDrukarki = "L";
    WlasnaFirma& f = stan.wlasna;
    f.NazwaFirmy = "HANDEL";
    f.NazwiskoWlasciciela = "ZIELIŃSKI";
    f.ImieWlasciciela = "PIOTR";
    f.KodPocztowyFirmy = "31-100";
    f.PocztaFirmy = "Kraków";
    f.MiejscowoscFirmy = "Kraków";
    f.UlicaFirmy = "Rynek";
    f.NumerDomuFirmy = "1";
    f.NipFirmy = "6790001122";
    f.TelefonFirmy = "12 345 67 89";
    f.EmailFirmy = "biuro@handel.pl";
    f.KontoFirmy1 = "12 1020 0000 0000 0000 0000 0000";
    f.SymbolMagazynu = "M";
    stan.parametry.WystawiajacyNazwisko = "ZIELIŃSKI";
    stan.parametry.WystawiajacyImie = "PIOTR";
    stan.parametry.TekstReklamowy = "Zapraszamy ponownie";
}

// The quantity is fixed at 1, which is why the net price and the net value take the same text. The
// gross value is the caller's: it is not worked out from the rate, so the two must be given to
// agree.
WierszPozycji LiniaWydruku(const QString& nazwa, const QString& vat, const QString& netto, const QString& brutto,
                           const QString& pkwiu) {
    namespace K = KolumnaPozycji;
    WierszPozycji w;
    w[K::Nazwa] = nazwa;
    w[K::CenaNetto] = netto;
    w[K::Ilosc] = QStringLiteral("1");
    w[K::WartNetto] = netto;
    w[K::Vat] = vat;
    w[K::WartBrutto] = brutto;
    w[K::JMiary] = QStringLiteral("szt");
    w[K::PKWiU] = pkwiu;
    return w;
}
