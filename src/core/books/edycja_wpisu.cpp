/*
 * Loads one book entry into the form, writes it back changed, or removes it, rewriting the whole
 * month file for each change. CmdEdytujPozycje_Click fills the form and returns the entry with its
 * position in the file; CmdZapiszZmiany_Click needs that pair and compares it with the file's
 * present content before writing. cmdUsunPozycje_Click makes the same pair from the chosen grid
 * row. Both keep one BlokadaZapisu over reading, comparing and rewriting, and put the reloaded
 * month into the model only after the rewrite has returned without a Blad.
 */
#include "core/books/edycja_wpisu.h"

#include "core/books/otwarcie_ksiegi.h"
#include "core/books/podzial_vat.h"
#include "core/books/sortowanie_ksiegi.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/pamiec.h"
#include "core/common/teksty.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/documents/znaczniki_jpk.h"

namespace {
const QString kTytulUsuwania = QStringLiteral("Usuwanie wpisu");

QString ZPrzecinkiem(QString t) { return KropkaNaPrzecinek(t); }
// An empty amount box is stored as "0", not as empty text.
QString Zero(const PoleKwoty& p) { return p.tekst.isEmpty() ? QStringLiteral("0") : p.tekst; }
// Cuts and then pads, so the result is exactly `n` characters: "FP" at 6 becomes "FP" and four
// spaces. The marker string built in WpisZmieniony depends on this, as its parts are found by
// offset.
QString DoSzerokosci(const QString& t, int n) { return t.left(n).leftJustified(n, u' '); }
// The fields of the seven amount boxes in the order FormularzWpisu::kwoty gives them.
constexpr int kPolaKwotFormularza[7] = {7, 8, 9, 13, 10, 11, 12};
}  // namespace

namespace {
void KomunikatNiepelnegoMiesiaca(Dialogs& dialogs, const PlikiKsiegiMiesiecznej& ksiega, int rekord, const QString& tytul) {
    dialogs.Komunikat(QStringLiteral(" Plik księgi %1 nie czyta się w całości od pozycji %2 - nic nie zostanie "
                                     "zapisane. Popraw plik i otwórz księgę ponownie. ")
                          .arg(ksiega.plik.nazwa())
                          .arg(rekord),
                      Przyciski::OK, Ikona::Krytyczna, tytul);
}

// True when `wpisy` hold the entry `r` at its place; otherwise false after the message that the month changed.
template <class Wpisy, class Wpis>
bool WpisNaMiejscu(const Wpisy& wpisy, Wpis wpis, const WpisWEdycji& r, Dialogs& dialogs, const QString& tytul) {
    // A negative position turns into a huge unsigned number and fails the size test, which has to
    // come before `wpis(p)` indexes the list. The accessor lets the same check serve a list of
    // entries and a list of row pointers.
    const auto p = static_cast<std::size_t>(r.pozycjaWPliku);
    if (p < wpisy.size() && TeSameWpisyKsiegi(wpis(p), r.wpis)) return true;
    dialogs.Komunikat(QStringLiteral(" Miesiąc zmieniono od wczytania księgi (na innym stanowisku lub przez inny "
                                     "program) - wpisu nr %1 nie ma już w pliku w tej postaci. Nic nie zapisano. "
                                     "Otwórz księgę ponownie. ")
                          .arg(r.wpis.NrPozycji.tekst()),
                      Przyciski::OK, Ikona::Krytyczna, tytul);
    return false;
}

// A month that does not read to its end is refused before the comparison, because rewriting it
// from the records read would drop the rest. After a successful return the position in `r` is a
// valid index into the result.
std::optional<std::vector<WpisKsiegi>> RekordyZWpisemZBajtow(const QByteArray& bajty, const PlikiKsiegiMiesiecznej& ksiega,
                                                              const WpisWEdycji& r, Dialogs& dialogs,
                                                              const QString& tytul) {
    auto odczyt = CzytajKsiegeMiesiecznaCala(bajty, ksiega.liczbaPol);
    if (!odczyt.caly()) {
        KomunikatNiepelnegoMiesiaca(dialogs, ksiega, odczyt.rekordPrzerwania, tytul);
        return std::nullopt;
    }
    const auto& w = odczyt.rekordy;
    if (!WpisNaMiejscu(w, [&](std::size_t p) -> const WpisKsiegi& { return w[p]; }, r, dialogs, tytul))
        return std::nullopt;
    return std::move(odczyt.rekordy);
}
}  // namespace

// Takes the caller's lock rather than opening its own, so the records checked here are still the
// file's content when the caller rewrites it.
std::optional<std::vector<WpisKsiegi>> RekordyZWpisem(const BlokadaZapisu& blokada, const PlikiKsiegiMiesiecznej& ksiega,
                                                      const WpisWEdycji& r, Dialogs& dialogs, const QString& tytul) {
    return RekordyZWpisemZBajtow(blokada.czytaj(), ksiega, r, dialogs, tytul);
}

// Only "SprzedFakt" is compared with its spaces trimmed; the other sales kinds must match exactly.
// An unknown or empty kind gets the purchase list. The items are padded to six characters, the
// width of the type in the marker string.
QStringList ListaTypowEdycji(const QString& rodzaj) {
    static const QStringList sprzedaz = {QStringLiteral("Przychody"), QStringLiteral("PozostPrzycho"),
                                         QStringLiteral("KorektaPrzycho"), QStringLiteral("Tax FREE"),
                                         QStringLiteral("KorTAXFREE"), QStringLiteral("RaportFiskalny"),
                                         QStringLiteral("SprzedFaktNV")};
    if (rodzaj.trimmed() == u"SprzedFakt" || sprzedaz.contains(rodzaj))
        return {QStringLiteral("FSV   "), QStringLiteral("FP    "), QStringLiteral("WEW   "), QStringLiteral("RO    ")};
    return {QStringLiteral("FZV   "), QStringLiteral("WEW   "), QStringLiteral("MK    "), QStringLiteral("VAT_RR")};
}

// A row that cannot be edited returns before the form is touched. `caption` and `typy` may be null
// when the caller does not want them.
std::optional<WpisWEdycji> CmdEdytujPozycje_Click(FormularzWpisu& f, const AppState& stan, const ModelKsiegi& model,
                                                  int wiersz, Dialogs& dialogs, QString* caption, QStringList* typy) {
    const WierszKsiegi* r = WierszWPliku(model, wiersz, dialogs, QStringLiteral("Edycja wpisu"));
    if (!r) return std::nullopt;
    const WpisKsiegi& w = r->wpis();
    const auto pole = [&](int n) { return w.pole(n).tekst(); };
    const auto kwota = [&](int n) { return ZPrzecinkiem(pole(n)); };
    if (caption) *caption = QStringLiteral("Pozycja nr. ") + pole(1);
    f.txtNRFaktury = pole(3);
    f.cmbDzien = pole(2);
    UstawFirme(f, pole(4));
    f.cmbRodzajTR = pole(6);
    if (typy) *typy = ListaTypowEdycji(f.cmbRodzajTR);
    const QString adres = pole(5);
    // Two address layouts are read. With a leading space, as WpisZmieniony writes it, " 12-345
    // Miasto" has its code at offsets 1 to 6 and the town from 8; without the space both start one
    // character earlier. Both cuts count on a six-character code.
    if (adres.startsWith(u' ')) {
        f.txtKod = adres.mid(1, 6);
        f.txtPoczta = adres.mid(8);
    } else {
        f.txtKod = adres.left(6);
        f.txtPoczta = adres.mid(7);
    }
    f.txtMiejscowosc = pole(37);
    f.txtUlica = pole(38);
    f.txtNrDomu = pole(39);
    f.txtLokal = pole(40);
    if (f.txtMiejscowosc.isEmpty()) f.txtMiejscowosc = f.txtPoczta;
    f.txtNIP = pole(17);
    const auto kwoty = f.kwoty();
    for (std::size_t i = 0; i < 7; ++i) kwoty[i]->tekst = kwota(kPolaKwotFormularza[i]);
    // Without an issue date, the entry's day is joined to the last seven characters of the working
    // date, its mm-rrrr part.
    f.txtDataWystawienia = !pole(14).isEmpty() ? pole(14) : f.cmbDzien + u'-' + stan.data.DataListy.right(7);
    // Field 16 is a fixed-width string, and the offsets read below must match the order in which
    // WpisZmieniony joins it: codes at 10 and 12, type at 14, goods group at 28, document type at
    // 30. A blank code, group or document type falls back to its default.
    const QString z = pole(16).leftJustified(DlugoscZnacznikowJPK, u' ');
    const ZnacznikiJPK zn = ZnacznikiJPK::Rozpakuj(pole(16));
    f.cmbRodzajPlatnosci = zn.RodzajPlatnosci;
    f.txtTerminPlatnosci = pole(16).right(10);
    // Both spellings of cash are brought to one first, so the next test catches either; a cash
    // entry then takes its issue date as the payment date in place of the one cut from the
    // markers.
    if (f.cmbRodzajPlatnosci.toUpper() == u"GOTÓWKA") f.cmbRodzajPlatnosci = QStringLiteral("Gotowka");
    if (f.cmbRodzajPlatnosci == u"Gotowka") f.txtTerminPlatnosci = pole(14);
    f.txtKodNadaniaNIP = z.mid(10, 2).trimmed().isEmpty() ? QStringLiteral("PL") : z.mid(10, 2);
    f.txtKodSiedziby = z.mid(12, 2).trimmed().isEmpty() ? QStringLiteral("PL") : z.mid(12, 2);
    f.cmbKodTypuDokumentu = z.mid(30, 14).trimmed().isEmpty() ? QStringLiteral("nie dotyczy   ") : z.mid(30, 14);
    f.cmbKodGrupyTowarowej = z.mid(28, 2).trimmed().isEmpty() ? QStringLiteral("00") : z.mid(28, 2);
    f.txtUwagi = pole(15);
    UstawTyp(f, z.mid(14, 6));
    if (f.cmbTyp == u"FSV" || f.cmbTyp == u"V") UstawOpcje(f, true);
    if (f.cmbTyp == u"FP" || f.cmbTyp == u"U") UstawOpcje(f, false);
    for (QString* lb : {&f.lb3, &f.lb7, &f.lb12, &f.lb22}) lb->clear();
    // The field behind each box of the two columns, in the order kolumna1 and kolumna2 return
    // them. WpisZmieniony repeats both tables; changing one without the other would save amounts
    // into different fields than they were loaded from.
    const int pola1[7] = {22, 21, 20, 19, 18, 23, 31}, pola2[7] = {28, 27, 26, 25, 24, 29, 34};
    const auto k1 = f.kolumna1(), k2 = f.kolumna2();
    for (std::size_t i = 0; i < 7; ++i) {
        k1[i]->tekst = kwota(pola1[i]);
        k2[i]->tekst = kwota(pola2[i]);
    }
    // The 50 percent deduction is shown only when field 22 or 28 also holds a nonzero amount. An
    // entry with "50" in field 33 and zeros in both opens as "100", and saving it then stores
    // "100".
    f.txt50 = pole(33) == u"50" && (LiczbaNaPoczatku(pole(22), Przecinek::JakKropka) != 0 || LiczbaNaPoczatku(pole(28), Przecinek::JakKropka) != 0) ? QStringLiteral("50")
                                                                                            : QStringLiteral("100");
    f.OpWspolne = pole(36) == u"1";
    f.OpZwolnione = pole(36) == u"2";
    double razem = 0;
    for (PoleKwoty* p : kwoty) razem += LiczbaNaPoczatku(p->tekst, Przecinek::JakKropka);
    f.txtRazemNetto = TekstLiczby(razem);
    // Comes after the boxes and the deduction percentage are filled, as it recalculates the VAT
    // from the form.
    PrzeliczVat(f, stan);
    f.CmdZapiszZmianyWidoczny = true;
    // The entry as it stood when loaded and its place in the file; the save uses both to tell
    // whether the month has changed since.
    return WpisWEdycji{w, r->pozycjaWPliku};
}

// Starts from the entry `w` and overwrites what the form holds, so fields not assigned here, such
// as the entry's number, pass through unchanged.
WpisKsiegi WpisZmieniony(FormularzWpisu& f, WpisKsiegi w, int liczbaPol) {
    w.Dzien = Item::Tekst(f.cmbDzien);
    w.NrDokumentu = Item::Tekst(f.txtNRFaktury);
    w.NazwaPodmiotu = Item::Tekst(ZamienCudzyslowy(f.cmbFirma));
    w.AdresPodmiotu = Item::Tekst(u' ' + f.txtKod.trimmed() + u' ' + f.txtPoczta.trimmed());
    w.RodzajTransakcji = Item::Tekst(f.cmbRodzajTR);
    const auto kwoty = f.kwoty();
    for (std::size_t i = 0; i < 7; ++i) w.pole(kPolaKwotFormularza[i]) = Item::Tekst(Zero(*kwoty[i]));
    // For this kind the sale value is stored as zero whatever the form shows.
    if (f.cmbRodzajTR == u"KorTAXFREE") w.WartoscSprzedazy = Item::Tekst(QStringLiteral("0"));
    w.DataWystawienia = Item::Tekst(f.txtDataWystawienia);
    w.Uwagi = Item::Tekst(f.txtUwagi);
    // Padded first because the 25 characters carried over from offset 85 must keep their full
    // width even when the stored string is short; otherwise the payment method and date behind
    // them would move left.
    const QString stare = w.ZnacznikiJPK.tekst().leftJustified(DlugoscZnacznikowJPK, u' ');
    const QString kodNip = f.txtKodNadaniaNIP.trimmed(), kodSiedziby = f.txtKodSiedziby.trimmed();
    // The widths add up to 161: 10 spaces, codes of 2 and 2, type 6, group right-aligned in 10 so
    // that it lands at 28, document type 14, 41 spaces, the 25 kept characters, 25 spaces, payment
    // method 16 and date 10. A change of any width shifts all that follows and must be matched in
    // CmdEdytujPozycje_Click.
    const QString zn = QString(10, u' ') + DoSzerokosci(kodNip.isEmpty() ? QStringLiteral("PL") : kodNip, 2) +
                       DoSzerokosci(kodSiedziby.isEmpty() ? QStringLiteral("PL") : kodSiedziby, 2) +
                       DoSzerokosci(f.cmbTyp, 6) + f.cmbKodGrupyTowarowej.left(2).rightJustified(10, u' ') +
                       DoSzerokosci(f.cmbKodTypuDokumentu, 14) + QString(41, u' ') + stare.mid(85, 25) +
                       QString(25, u' ') + DoSzerokosci(f.cmbRodzajPlatnosci, 16) + DoSzerokosci(f.txtTerminPlatnosci, 10);
    w.ZnacznikiJPK = Item::Tekst(zn);
    w.NipPodmiotu = Item::Tekst(f.txtNIP);
    const auto k1 = f.kolumna1(), k2 = f.kolumna2();
    const int pola1[7] = {22, 21, 20, 19, 18, 23, 31}, pola2[7] = {28, 27, 26, 25, 24, 29, 34};
    for (std::size_t i = 0; i < 7; ++i) {
        w.pole(pola1[i]) = Item::Tekst(k1[i]->tekst);
        w.pole(pola2[i]) = Item::Tekst(k2[i]->tekst);
    }
    // "FSV" is stored here as empty text, though the marker string above carries it by name.
    w.TypPlatnikaVat = Item::Tekst(f.cmbTyp == u"FSV" ? QString() : f.cmbTyp);
    w.ProcentOdliczeniaVat = Item::Tekst(f.txt50 == u"50" ? QStringLiteral("50") : QStringLiteral("100"));
    // With an empty box, or with neither option chosen, the entry keeps the qualification it had.
    if (!f.txtPozostaleKoszty.tekst.isEmpty()) {
        if (f.OpWspolne) w.KwalifikacjaKosztu = Item::Tekst(QStringLiteral("1"));
        else if (f.OpZwolnione) w.KwalifikacjaKosztu = Item::Tekst(QStringLiteral("2"));
    }
    // The four address parts are written only for the long record layout.
    if (liczbaPol == kPolaKsiegiDlugiej) {
        w.Miejscowosc = Item::Tekst(f.txtMiejscowosc);
        w.Ulica = Item::Tekst(f.txtUlica);
        w.NrDomu = Item::Tekst(f.txtNrDomu);
        w.NrLokalu = Item::Tekst(f.txtLokal);
    }
    return w;
}

// The checks run from the cheapest to those needing the file, and a false result keeps both the
// form and `wczytany`, so the user can correct and save again. On success `wczytany` is reset,
// which makes a second click stop at the first check.
bool CmdZapiszZmiany_Click(FormularzWpisu& f, AppState& stan, const OkresOkna& okres, ModelKsiegi& model,
                           std::optional<WpisWEdycji>& wczytany, Dialogs& dialogs, const PunktPrzepisania& przedZamiana) {
    const QString tytul = QStringLiteral("Zapis zmian");
    if (!wczytany) {
        dialogs.Komunikat(QStringLiteral(" Nie wczytano wpisu do zmiany - kliknij wiersz księgi i \"Edytuj pozycje\". "
                                         "Nic nie zapisano. "),
                          Przyciski::OK, Ikona::Wykrzyknik, tytul);
        return false;
    }
    const double przychod = LiczbaNaPoczatku(f.txtPrzychody.tekst, Przecinek::JakKropka) + LiczbaNaPoczatku(f.txtPozostalePrzychody.tekst, Przecinek::JakKropka);
    const double koszt = LiczbaNaPoczatku(f.txtZakupy.tekst, Przecinek::JakKropka) + LiczbaNaPoczatku(f.txtPozostaleKoszty.tekst, Przecinek::JakKropka) +
                         LiczbaNaPoczatku(f.txtKosztyUboczneZakupu.tekst, Przecinek::JakKropka) + LiczbaNaPoczatku(f.txtKosztyReklamy.tekst, Przecinek::JakKropka);
    // Only two positive sums are refused; income of 100 with a cost correction of -20 passes.
    if (przychod > 0 && koszt > 0) {
        dialogs.Komunikat(QStringLiteral(" Błąd wpisu - nie może być w jednej pozycji sprzedaz i zakup "), Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral(" popraw !"));
        return false;
    }
    if (!KwotyPoprawne(f, stan, dialogs) || !MoznaPisacMiesiac(stan, okres, model, dialogs)) return false;
    const PlikiKsiegiMiesiecznej& ksiega = okres.ksiega;
    QByteArray tresc;  // the month as written, reloaded from here
    ModelKsiegi przeladowana;
    try {
        // Held to the end of the try block, so the content compared is the content replaced. When
        // a Blad is thrown, the lock is gone before its message waits for the user.
        BlokadaZapisu blokada(ksiega.plik);
        // Thrown to reach the catch below, so a missing file gives the same message and result as
        // a failed write.
        if (!blokada.istnieje()) throw Blad(53, QStringLiteral("Nie znaleziono pliku ") + ksiega.plik.nazwa());
        const QByteArray bajty = blokada.czytaj();
        const auto p = static_cast<std::size_t>(wczytany->pozycjaWPliku);
        // The month's entries: the rows' own while the file still holds the bytes they were read from, each entry
        // but the changed one written from where it stands with its amounts normalised.
        const bool tenSamRozmiar = !model.zrodlo.isNull() && bajty.size() == model.zrodlo.size();
        const auto rzedy = tenSamRozmiar ? model.wierszeZrodla(ksiega.liczbaPol) : std::nullopt;
        // A position outside the rows goes to the full read below, whose check refuses it with a
        // message.
        bool wMiejscu = rzedy.has_value() && p < rzedy->size();
        if (wMiejscu) {
            // One pass over the bytes the rows were read from, which also finds the file's bytes still the same:
            // the usual entry no row split goes out from its fields there, the others are written here first.
            const LinieWpisowKsiegi linie = LinieWpisow(model, *rzedy, bajty, ksiega.liczbaPol, p);
            wMiejscu = linie.wMiejscu;
            // The file as the load read it: the entry must still be the one the form was loaded from.
            if (wMiejscu && !WpisNaMiejscu(*rzedy, [&](std::size_t k) -> const WpisKsiegi& { return (*rzedy)[k]->wpis(); },
                                           *wczytany, dialogs, tytul))
                return false;
            if (wMiejscu) {
                // Each output line is described in one of two ways: `wpis` names a row to be
                // written from its source bytes, or `od` and `dlugosc` mark a slice of `inne`.
                std::vector<LiniaWyjscia> wyjscie(rzedy->size());
                QByteArray inne;
                for (std::size_t q = 0; q < rzedy->size(); ++q) {
                    const WierszKsiegi& r = *(*rzedy)[q];
                    LiniaWyjscia& o = wyjscie[q];
                    // The short way needs all three: not the edited entry, not split by a row, and
                    // no decimal points in its line that would have to be normalised.
                    if (q != p && r.wpisNiepodzielony() && linie.linie[q].bezKropek) {
                        o.wpis = static_cast<std::int32_t>(q);
                        continue;
                    }
                    // An offset, not a pointer, because `inne` grows and may move. If it held 180
                    // bytes and the entry adds 200, the slice is 180 with length 200.
                    o.od = inne.size();
                    if (q == p) {
                        PisarzRekordow pisarz(inne);
                        ZapiszWpisNormalizowany(pisarz, WpisZmieniony(f, r.wpis(), ksiega.liczbaPol), ksiega.liczbaPol);
                        // The writer is finished before the length is taken below, so that the
                        // slice covers the whole record.
                        pisarz.zakoncz();
                    } else {
                        WpisKsiegi miejsce;
                        ZapiszWpisNormalizowanyWMiejscu(inne, r.wpisDo(miejsce), ksiega.liczbaPol);
                    }
                    o.dlugosc = inne.size() - o.od;
                }
                ZlozLinie(tresc, model.zrodlo, linie, wyjscie, inne);
            }
        }
        // Tested again instead of an else, since the block above can clear `wMiejscu` when the
        // file has the same size but other bytes. This way parses the file anew and does not rely
        // on the grid rows.
        if (!wMiejscu) {
            const auto rekordy = RekordyZWpisemZBajtow(bajty, ksiega, *wczytany, dialogs, tytul);
            if (!rekordy) return false;
            // Built from the entry just read from the file; indexing with `p` is valid because the
            // call above has checked it.
            const WpisKsiegi zmieniony = WpisZmieniony(f, (*rekordy)[p], ksiega.liczbaPol);
            // Every entry goes out with its amounts normalised, with room for the purchases it writes longer.
            ZarezerwujDuzyBufor(tresc, bajty.size() + 8 * static_cast<qsizetype>(rekordy->size()) + 1024);
            PisarzRekordow pisarz(tresc);
            for (std::size_t q = 0; q < rekordy->size(); ++q)
                ZapiszWpisNormalizowany(pisarz, q == p ? zmieniony : (*rekordy)[q], ksiega.liczbaPol);
            pisarz.zakoncz();
        }
        // The result goes into a local, so a Blad thrown here leaves the grid's model with its old
        // rows.
        przeladowana = PrzepiszIPrzeladuj(blokada, ksiega.tymczasowy, tresc, okres.kontekst, przedZamiana);
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral("Błąd %1 - %2. Zmian nie zapisano, księga jest bez zmian.").arg(b.numer()).arg(b.opis()),
                          Przyciski::OK, Ikona::Krytyczna, tytul);
        return false;
    }
    wczytany.reset();
    // Replaces all rows, not just the edited one: positions and source bytes must belong to the
    // new file, or the next edit would be compared with the old one.
    PrzyjmijPrzeladowanie(model, std::move(przeladowana), ksiega, dialogs);
    // the form for the next entry
    f.txtNRFaktury.clear();
    f.cmbFirma = QStringLiteral("Wybierz firme, wpisz lub wpisz skrót i Enter");
    for (QString* t : {&f.txtKod, &f.txtPoczta, &f.txtMiejscowosc, &f.txtUlica, &f.txtNrDomu, &f.txtLokal}) t->clear();
    f.cmbRodzajTR = QStringLiteral("Rodzaj Transakcji");
    for (PoleKwoty* p : f.kwoty()) *p = {};
    for (PoleKwoty* p : f.kolumna1()) *p = {};
    for (PoleKwoty* p : f.kolumna2()) p->tekst.clear();
    f.txt50 = QStringLiteral("100");
    for (QString* t : {&f.lb22, &f.lb12, &f.lb7, &f.lb3, &f.lbVATWartosc}) t->clear();
    UstawOpcje(f, true);
    for (QString* t : {&f.txtUwagi, &f.cmbDzien, &f.cmbRodzajPlatnosci, &f.txtTerminPlatnosci, &f.txtDataWystawienia})
        t->clear();
    f.txtKodNadaniaNIP = f.txtKodSiedziby = QStringLiteral("PL");
    f.cmbKodTypuDokumentu = QStringLiteral("nie dotyczy");
    f.cmbKodGrupyTowarowej = QStringLiteral("00");
    f.txtNIP.clear();
    f.LbRazemVATNetto = f.txtRazemNetto = f.lbRazemNettoKoszty = QStringLiteral("0");
    f.CmdZapiszZmianyWidoczny = false;
    return true;
}

// `wiersz` counts from 1, so row 3 is index 2, and it need not equal the position in the file. A
// negative position marks a row not yet written there. The returned pointer goes into
// `model.wiersze` and holds only until the rows are replaced.
const WierszKsiegi* WierszWPliku(const ModelKsiegi& model, int wiersz, Dialogs& dialogs, const QString& tytul) {
    if (wiersz < 1 || wiersz > static_cast<int>(model.wiersze.size())) {
        dialogs.Komunikat(QStringLiteral(" Wybierz wpis - kliknij jego wiersz w księdze "), Przyciski::OK,
                          Ikona::Wykrzyknik, tytul);
        return nullptr;
    }
    const WierszKsiegi& r = model.wiersze[static_cast<std::size_t>(wiersz - 1)];
    if (r.pozycjaWPliku < 0) {
        dialogs.Komunikat(QStringLiteral(" Wpisu z wiersza %1 nie ma jeszcze w pliku księgi - najpierw posortuj i "
                                         "zapisz księgę (3.Sortuj i zapisz do pliku) ")
                              .arg(wiersz),
                          Przyciski::OK, Ikona::Wykrzyknik, tytul);
        return nullptr;
    }
    return &r;
}

bool cmdUsunPozycje_Click(AppState& stan, const OkresOkna& okres, ModelKsiegi& model, int wiersz, Dialogs& dialogs,
                          const PunktPrzepisania& przedZamiana) {
    const PlikiKsiegiMiesiecznej& ksiega = okres.ksiega;
    if (!ksiega.plik.istniejePlik()) {
        dialogs.Komunikat(QStringLiteral("Błąd - brak zapisanej księgi - kliknik sortuj !"), Przyciski::OK,
                          Ikona::Wykrzyknik, QStringLiteral("Popraw"));
        return false;
    }
    const WierszKsiegi* r = WierszWPliku(model, wiersz, dialogs, kTytulUsuwania);
    if (!r || !MoznaPisacMiesiac(stan, okres, model, dialogs)) return false;
    // The question is asked before the lock is taken, so the file is not held while the user
    // decides; RekordyZWpisem then checks that the entry is still in place. All three texts go
    // into one arg call, so a "%1" inside a document number or name is not replaced.
    if (dialogs.Komunikat(QStringLiteral(" Usunąć z księgi wpis nr %1, dokument %2, %3 ? ")
                              .arg(r->wpis().NrPozycji.tekst(), r->wpis().NrDokumentu.tekst(),
                                   r->wpis().NazwaPodmiotu.tekst().trimmed()),
                          Przyciski::TakNie, Ikona::Pytanie, kTytulUsuwania) != Odpowiedz::Tak)
        return false;
    ModelKsiegi przeladowana;  // the month as written
    try {
        BlokadaZapisu blokada(ksiega.plik);
        auto rekordy = RekordyZWpisem(blokada, ksiega, WpisWEdycji{r->wpis(), r->pozycjaWPliku}, dialogs, kTytulUsuwania);
        if (!rekordy) return false;
        // The position was checked by RekordyZWpisem. Records behind it move up by one, so the
        // positions in the old model no longer fit the new file.
        rekordy->erase(rekordy->begin() + r->pozycjaWPliku);
        przeladowana = PrzepiszIPrzeladuj(blokada, ksiega.tymczasowy, ZapiszWpisyKsiegi(*rekordy, ksiega.liczbaPol),
                                          okres.kontekst, przedZamiana);
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral("Błąd - %1. Wpisu nie usunięto, księga jest bez zmian.").arg(b.opis()),
                          Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("%1 w linii 4").arg(b.numer()));
        return false;
    }
    // From here on `r` must not be used, since it points into the rows being replaced.
    PrzyjmijPrzeladowanie(model, std::move(przeladowana), ksiega, dialogs);
    dialogs.Komunikat(QStringLiteral("Wpis usunięto"), Przyciski::OK, Ikona::Informacja, kTytulUsuwania);
    return true;
}
