/*
 * Turns the editor's boxes and grid back into an invoice file and saves it together with
 * everything the edits changed elsewhere. ZapiszFaktureEdytora runs the checks, builds the invoice
 * through FakturaZEdytora, adds the numbering table and the pending changes to one
 * ZapisWieluPlikow, and commits last. Leaving before the commit means the invoice is not replaced.
 * The editor's own state, such as its pending changes and the opened file, is brought up to date
 * after the commit, so that a failed save can be tried again. ZamknijEdytorFaktury reuses the same
 * save when the user closes with changes waiting.
 */
#include "core/sales/zapis_edytora.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/teksty.h"
#include "core/firm/numeracja.h"
#include "core/formats/tabela_numeracji.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/sales/dane_faktury.h"
#include "core/sales/zmiany_edytora.h"

#include <QDir>
#include <QFileInfo>

namespace {
namespace K = KolumnaEdytora;

// Returns false so that a check can show its message and leave in one statement.
bool Odmowa(Dialogs& d, const QString& tekst, const QString& tytul, Ikona ikona = Ikona::Krytyczna) {
    d.Komunikat(tekst, Przyciski::OK, ikona, tytul);
    return false;
}

// Checks 1 to 6; the postal code box is trimmed on the way, also when a check fails.
bool Sprawdz(EdytorFaktury& e, Dialogs& d) {
    if (e.txtNumerKolejnyFakturySprzedazy.isEmpty())
        return Odmowa(d, QStringLiteral("Nie wpisany nr Faktury - to ważne!! "), {}, Ikona::Wykrzyknik);
    if (e.pozycje.empty())
        return Odmowa(d, QStringLiteral("Brak pozycji faktury "), QStringLiteral("Próba zapisu faktury bez pozycji"));
    if (e.txtTerminPlatnosci.isEmpty())
        return Odmowa(d, QStringLiteral("Brak ustalonego terminu spłaty zadłużenia  przy faktuerze przelewowej !"),
                      QStringLiteral("Wprowadź datę dd-mm-rrrr "));
    if (e.cmbWalutaKL == u"EUR") {
        // The rate and its date of a euro invoice are read, never replaced by a rate of 1: a real date, and a
        // rate written back with its four decimals.
        if (e.txtDataKURSU.size() != 10 || !DataZPola(e.txtDataKURSU))
            return Odmowa(d, QStringLiteral("Zastanów się co robisz !! Faktura w EURO i brak daty Kursu  "), QStringLiteral(" Błąd ! "));
        const std::optional<KursWaluty> kurs = OdczytajKurs(e.txtKursNBP);
        if (!kurs)
            return Odmowa(d, QStringLiteral("Zastanów się co robisz !! Faktura w EURO i źle  wpisany kurs waluty !! "),
                          QStringLiteral(" Błąd ! "));
        // The box is rewritten as soon as the rate is read, so the tidied text stays even when the
        // postal code below is refused.
        e.txtKursNBP = kurs->tekst;
    }
    e.txtKod = e.txtKod.trimmed();
    // Six characters are required and nothing else is tested: "00-950" passes, "00950" has five
    // and is refused.
    if (e.txtKod.size() != 6) return Odmowa(d, QStringLiteral("Brak kodu pocztowego "), QStringLiteral(" Błąd ! "));
    return true;
}


}  // namespace

QString KodyJpkZEdytora(const EdytorFaktury& e) {
    return KodyJpk{e.TxtNrSamochodu, e.txtKodNadaniaNIP, e.txtKodSiedziby, e.cmbTyp, e.cmbKodGrupyTowarowej.left(2),
                   e.cmbKodTypuDokumentu.left(14), e.txtUwaga}
        .Spakuj();
}

// Reads the editor without changing it, so the same boxes, number and date give the same invoice.
// It makes no checks of its own: the caller has to have passed them, above all for the currency
// block.
PlikFaktury FakturaZEdytora(const EdytorFaktury& e, int numer, const QString& dataListy) {
    PlikFaktury f;
    NaglowekFaktury& h = f.naglowek;
    h.NrRekorduKlienta = Item::Liczba(static_cast<int>(e.NumerKlientaFaktury));
    h.Nazwisko = Item::Tekst(ZamienCudzyslowy(e.txtNazwisko).trimmed());
    h.Imie = Item::Tekst(ZamienCudzyslowy(e.txtImie).trimmed());
    h.Nip = Item::Tekst(e.txtNip);
    h.KodPocztowy = Item::Tekst(e.txtKod);
    h.Poczta = Item::Tekst(e.txtPoczta);
    h.Miejscowosc = Item::Tekst(e.txtMiejscowosc);
    h.Ulica = Item::Tekst(e.txtUlica);
    h.NrDomu = Item::Tekst(e.txtNrDomu);
    h.NrLokalu = Item::Tekst(e.txtNrLokalu);
    h.Skrot = Item::Tekst(e.txtSkrotK);
    // When the boxes match no known type the field keeps its default Item, which is not the same
    // as writing a 0.
    if (const auto typ = NumerTypuDokumentu(e.cmbTyp, e.cmbKodTypuDokumentu)) h.RodzajDokumentu = Item::Liczba(*typ);
    h.Telefon = Item::Tekst(e.txtTelefon);
    h.WplataCzesciowa = Item::Tekst(e.txtZadatek);
    h.Adnotacja = Item::Tekst(e.lbInformacja);
    h.ZnacznikiFaktury = Item::Tekst(ZnacznikiFaktury{e.Option6, e.txtRabaTS}.Spakuj());
    h.PlatnoscITermin = Item::Tekst(PlatnoscITermin{e.CmbSposobPlatnosci, e.txtTerminPlatnosci}.Spakuj());
    h.NumerFaktury = Item::Tekst(NumerDokumentuTekst(numer));
    h.DataSprzedazy = Item::Tekst(e.txtDataSprzedazy);
    h.BlokOdbiorcy = Item::Tekst(BlokOdbiorcy{e.txtOdbiorca, e.txtKODOdb, e.txtPocztaOdb, e.txtMiejscowoscOdb, e.txtAdresOdb,
                                    e.txtNIPOdb}.Spakuj());
    h.KodyJpk = Item::Tekst(KodyJpkZEdytora(e));
    h.MagazynFaktury = Item::Tekst(e.LbMagazyn);

    BlokWaluty blok = BlokWaluty::ZOkna(e.cmbWalutaKL, e.txtDataKURSU, e.txtKursNBP, dataListy);
    blok.rozliczenie = e.Option3 ? QStringLiteral("01") : QStringLiteral("02");
    // Packed once and shared, because each line of the file repeats the same currency block and
    // issue date.
    const Item waluta = Item::Tekst(blok.Spakuj()), dataWystawienia = Item::Tekst(e.txtDataF);
    f.pozycje.reserve(e.pozycje.size());
    for (const WierszEdytora& w : e.pozycje) {
        PozycjaFaktury& p = f.pozycje.emplace_back();
        p.Nazwa = Item::Tekst(w[K::Nazwa]);
        p.CenaNetto = Item::Tekst(w[K::CenNetSp]);
        p.Ilosc = Item::Tekst(w[K::Ilosc]);
        p.BlokWaluty = waluta;
        p.StawkaVat = Item::Tekst(w[K::Vat]);
        p.DataWystawienia = dataWystawienia;
        p.JednostkaMiary = Item::Tekst(w[K::JMiary]);
        p.CenaNettoZakupu = Item::Tekst(w[K::CenNetZ]);
        // The text "PozSprzedaz" in the purchase invoice column marks goods of the other goods
        // file. PlikTowarowyLinii tests the same text, so the marker and the stock file chosen for
        // a line agree as long as both comparisons stay alike.
        p.ZnacznikPozycji = Item::Tekst(w[K::NrFaktZakupu] == u"PozSprzedaz" ? QStringLiteral("FP") : QStringLiteral("FS"));
        p.CenaBrutto = Item::Tekst(w[K::CenBrSp]);
        p.DataZakupu = Item::Tekst(w[K::DataZakupu]);
        p.CenaBruttoZakupu = Item::Tekst(w[K::CenaBZ]);
        p.PKWiU = Item::Tekst(w[K::PKWiU]);
        p.DataSprzedazy = Item::Tekst(w[K::DataSprzed]);
        p.NrFakturyZakupu = Item::Tekst(w[K::NrFaktZakupu]);
        p.KodTowaru = Item::Tekst(w[K::NrKatalogowy]);
        p.Dostawca = Item::Tekst(w[K::Dostawca]);
        p.NrTowaru = Item::Tekst(w[K::NrTowaru]);
        p.Grupa = Item::Tekst(w[K::GrTowaru]);
    }
    return f;
}

bool ZapiszFaktureEdytora(EdytorFaktury& e, AppState& stan, Dialogs& dialogs, const ZapisWieluPlikow::PunktKroku& punkt) {
    // Asked before Sprawdz, which already rewrites the rate and postal code boxes; an editor that
    // may not save is left as it was.
    if (OdmowaZmiany(e, dialogs)) return false;
    if (!Sprawdz(e, dialogs)) return false;
    // The file's name: a number the five digits hold and a real sale date.
    const std::optional<int> wpisany = LiczbaCalkowita(e.txtNumerKolejnyFakturySprzedazy);
    // The empty optional is tested first, since the two range tests read its value. 0 and 100000
    // are both refused here.
    if (!wpisany || *wpisany < 1 || *wpisany > kNajwyzszyNumer)
        return Odmowa(dialogs, QStringLiteral("Numer faktury musi być liczbą całkowitą od 1 do 99999 !"), QStringLiteral(" Błąd ! "));
    const int numer = *wpisany;
    const std::optional<QDate> data = DataZPola(e.txtDataSprzedazy);
    // A date that can be read is not enough: the text must also be ten characters long once
    // trimmed.
    if (!data || e.txtDataSprzedazy.trimmed().size() != 10)
        return Odmowa(dialogs, QStringLiteral("Data sprzedaży nie jest datą dd-mm-rrrr !"), QStringLiteral(" Błąd ! "));

    // The type, its receipt option and the split payment's description, as the file will say.
    const std::optional<int> typ = NumerTypuDokumentu(e.cmbTyp, e.cmbKodTypuDokumentu);
    if (e.cmbKodTypuDokumentu.startsWith(u"MPP") || KodTypuDokumentu(e.cmbTyp) == u"MPP   ")
        e.Label39 = *OpisTypuDokumentu(QStringLiteral("MPP   "));
    // An empty optional never equals 2, so an unknown type falls to WybierzOption1.
    if (typ == 2) WybierzOption2(e);
    else WybierzOption1(e);

    const QString nazwa = NazwaPlikuFaktury(*data, numer);
    int krok = 0;
    const QString katalog = KatalogFirmy(stan);
    // An opened invoice is saved beside its own Rachunki folder, even if the firm folder is now
    // another one. The step up to the parent is needed because "Rachunki\" is put in front of the
    // name again below.
    const QString folder = e.plikFaktury.pusta() ? katalog : QFileInfo(e.plikFaktury.folder()).absolutePath();
    // The journal of the save stands in the firm folder, where the invoice and the numbering table lie.
    const bool wFirmie = QDir(katalog).relativeFilePath(folder).startsWith(u"..") == false;
    // An optional, because the two ways of making the save differ and the object must outlive the
    // try: the catch reads its failed step.
    std::optional<ZapisWieluPlikow> z;
    if (wFirmie) z.emplace(katalog);
    else z.emplace();
    ZapisWieluPlikow& zapis = *z;
    if (punkt) zapis.ustawPunktKroku(punkt);
    try {
        const Sciezka plik = ZnajdzSciezke(folder, QStringLiteral("Rachunki\\") + nazwa);
        // An invoice counts as new when its name or its full path differs from the opened file.
        // With number 12 changed to 13 the name differs, so the checks for a new file apply; with
        // both unchanged the opened file is simply rewritten.
        const bool nowa = plik.nazwa().compare(e.plikFaktury.nazwa(), Qt::CaseInsensitive) != 0 ||
                          QFileInfo(plik.pelna()).absoluteFilePath() != QFileInfo(e.plikFaktury.pelna()).absoluteFilePath();
        krok = 1;
        // The hold is taken before asking whether the file exists, so the answer cannot go stale
        // while the rest of the save is prepared.
        BlokadaZapisu& faktura = zapis.wez(plik, 1);
        if (nowa && faktura.istnieje()) {
            // A save never replaces an invoice it did not open.
            return Odmowa(dialogs, QStringLiteral("Faktura ") + nazwa +
                                       QStringLiteral(" już istnieje - zapis nie zastąpi innej faktury. Sprawdź numer i datę sprzedaży !"),
                          QStringLiteral(" Błąd ! "));
        }
        if (nowa) {
            // The number used as typed goes into its month's range, so that no later invoice takes it.
            krok = 4;
            // A month of a year whose table is missing gets the table the invoice window makes.
            OtworzTabeleNumeracji(MiejsceNumeruDokumentu(stan, RodzajNumeru::FakturaSprzedazy, e.txtDataSprzedazy), stan);
            // Goes into the same save as the invoice: a later failure leaves the counter unraised
            // as well as the invoice unwritten.
            ZapiszTabele(zapis, PodniesNumerKoncowy(zapis, stan, RodzajNumeru::FakturaSprzedazy, numer, e.txtDataSprzedazy, 4));
        }
        krok = 2;
        const PlikFaktury f = FakturaZEdytora(e, numer, stan.data.DataListy);
        zapis.zapisz(plik, NazwaTymczasowaDla(plik), ZapiszFakture(f));
        // What the changes did to the goods, the receipt queue, the takings and the debts, in the same save.
        krok = KrokZapisu::Towary;
        // Leaves without zatwierdz, so the invoice and the table handed over above are not
        // committed either.
        if (!ZapiszZmianyEdytora(zapis, e, stan, dialogs)) return false;
        krok = 31;
        zapis.zatwierdz();
        // The changes have now reached the other files. If they stayed in the editor, the next
        // save would apply them to stock, takings and debts a second time.
        e.zmiany = {};
        // From here on the saved file is the opened one, so saving again with the same number and
        // date is a rewrite and not a clash with itself.
        e.plikFaktury = plik;
        e.KodyJpkFaktury = f.naglowek.KodyJpk.tekst();
        // front() is valid because Sprawdz refuses an invoice without lines.
        stan.klient.Waluta = f.pozycje.front().BlokWaluty.tekst().left(3);
        if (e.txtDataKURSU.size() != 10) e.txtDataKURSU = stan.data.DataListy;
        if (e.txtKursNBP.size() != 6) e.txtKursNBP = QStringLiteral("1,0000");
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, zapis.krokBledu() ? zapis.krokBledu() : krok,
                  {.przedrostek = QStringLiteral("Błąd "), .wLinii = QStringLiteral(" w lini "), .ikona = Ikona::Krytyczna});
        return false;
    }
    e.CmdDrukujParagon = e.Option2;
    stan.pozycje.LicznikPozycji = 0;
    dialogs.Komunikat(QStringLiteral("Faktura zapisana "), Przyciski::OK, Ikona::Wykrzyknik, {});
    return true;
}

bool ZamknijEdytorFaktury(EdytorFaktury& e, AppState& stan, Dialogs& d) {
    // With nothing pending the editor closes without a question.
    if (!ZmianyCzekaja(e)) return true;
    switch (d.Komunikat(QStringLiteral("Zmiany faktury nie są zapisane. Zapisać je przed zamknięciem ?"),
                        Przyciski::TakNieAnuluj, Ikona::Pytanie, QStringLiteral("Koniec korekty faktury"))) {
    case Odpowiedz::Tak: return ZapiszFaktureEdytora(e, stan, d);
    case Odpowiedz::Nie: e.zmiany = {}; return true;
    // Covers Anuluj and any other answer: when the reply is not a clear yes or no, the editor
    // stays open with its changes.
    default: return false;
    }
}
