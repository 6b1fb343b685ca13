/*
 * Turns the filled entry form into one record of the month's book, appends it to the month file
 * and shows it as a new grid row. cmdDopisz_Click drives it: required boxes, then
 * MoznaPisacMiesiac, then WpisZFormularza, then the file, and only after the write the grid and
 * the emptied form. The form is both input and working space, since building the record trims
 * boxes and may replace the remarks, the document code and the options. A refused entry shows a
 * message and adds no row.
 */
#include "core/books/dopisanie_wpisu.h"

#include "core/books/podzial_vat.h"
#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/teksty.h"
#include "core/documents/ksiega_miesieczna.h"
#include "core/documents/rodzaj_transakcji.h"
#include "core/documents/znaczniki_jpk.h"
#include "core/ports/dialogs.h"

#include <QRegularExpression>
#include <cmath>

namespace {
const QString kTytul = QStringLiteral("Wpis pozycji do ksiegi !");

QString Zero(const PoleKwoty& p) { return p.tekst.isEmpty() ? QStringLiteral("0") : p.tekst; }
// Turns a yyyymm period into month and year for messages: "202403" gives "03-2024".
QString MiesiacOkresu(const QString& okres) { return okres.mid(4, 2) + u'-' + okres.left(4); }

}  // namespace

// The amount and rate boxes must be empty or a plain number, so that what is stored reads back as typed.
bool KwotyPoprawne(FormularzWpisu& f, const AppState& stan, Dialogs& dialogs) {
    // Takes "7" and "-12,50"; refuses "1 234,50", "12," and ",5", because digits must stand on
    // both sides of the sign and no grouping is allowed.
    static const QRegularExpression liczba(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    const auto& s = stan.parametry.StawkiVat;
    // Labels for the messages only. Their order must follow that of kolumna1() and kolumna2(),
    // because the loop below pairs them by index.
    const QString wiersze[7] = {s[VatA] + u'%', QStringLiteral("22%"), s[VatB] + u'%', s[VatC] + u'%', s[VatD] + u'%',
                                QStringLiteral("zw"), QStringLiteral("np")};
    std::vector<std::pair<PoleKwoty*, QString>> pola = {
        {&f.txtPrzychody, QStringLiteral("Przychody")}, {&f.txtPozostalePrzychody, QStringLiteral("Pozostałe przychody")},
        {&f.txtZakupy, QStringLiteral("Zakupy")}, {&f.txtKosztyUboczneZakupu, QStringLiteral("Koszty uboczne zak")},
        {&f.txtKosztyReklamy, QStringLiteral("Zakup do śr. trwałych")},
        {&f.txtPozostaleKoszty, QStringLiteral("Pozostałe wydatki")}, {&f.txtWynagrodzenia, QStringLiteral("Wynagrodzenia")}};
    for (int i = 0; i < 7; ++i) {
        pola.emplace_back(f.kolumna1()[i], QStringLiteral("Przych i Zakup ") + wiersze[i]);
        pola.emplace_back(f.kolumna2()[i], QStringLiteral("Pozostałe ") + wiersze[i]);
    }
    // The trimmed text goes back into the form, so later steps read it without outer spaces. The
    // check stops at the first bad box.
    for (auto& [pole, nazwa] : pola) {
        pole->tekst = pole->tekst.trimmed();
        if (pole->tekst.isEmpty() || liczba.match(pole->tekst).hasMatch()) continue;
        dialogs.Komunikat(QStringLiteral(" Kwota w polu \"%1\" nie jest liczbą: %2 ").arg(nazwa, pole->tekst), Przyciski::OK,
                          Ikona::Krytyczna, kTytul);
        return false;
    }
    return true;
}

namespace {

// The short form a row shows: the kind's, replaced by that of the last non-zero amount.
QString SkrotWiersza(const FormularzWpisu& f, const QString& rodzaj) {
    QString skrot;
    // These two kinds get no short form from the table, so theirs stays empty unless an amount
    // below supplies one. A kind the table does not know also starts empty.
    if (rodzaj != u"SprzedFaktNV" && rodzaj != u"KorPozZakVAT")
        if (const OpisRodzaju* o = OpisRodzajuTransakcji(rodzaj)) skrot = o->skrot.toString();
    const std::pair<const PoleKwoty*, const char*> kolejnosc[] = {
        {&f.txtPrzychody, "PrF"}, {&f.txtPozostalePrzychody, "PoP"}, {&f.txtPozostaleKoszty, "PWY"},
        {&f.txtZakupy, "ZaF"}, {&f.txtKosztyUboczneZakupu, "KUZ"}, {&f.txtKosztyReklamy, "KRR"},
        {&f.txtWynagrodzenia, "WYN"}};
    // There is no break: a later non-zero amount overrides an earlier one, so the order of the
    // list is the priority. With both txtPrzychody and txtWynagrodzenia filled the row shows
    // "WYN".
    for (const auto& [pole, s] : kolejnosc)
        if (WartoscPola(*pole) != 0) skrot = QString::fromLatin1(s);
    return skrot;
}

// Puts the form back to its starting state after a successful entry. The kind returns to
// RodzajTransakcjiBrak, which cmdDopisz_Click refuses, so a kind must be chosen again for each
// entry.
void OproznijFormularz(FormularzWpisu& f) {
    for (QString* t : {&f.txtNRFaktury, &f.txtKod, &f.txtMiejscowosc, &f.txtUlica, &f.txtNrDomu, &f.txtLokal,
                       &f.txtPoczta, &f.txtTerminPlatnosci, &f.txtDataWystawienia, &f.cmbRodzajPlatnosci, &f.cmbDzien,
                       &f.txtUwagi, &f.txtNIP})
        t->clear();
    UstawFirme(f, QString());
    for (PoleKwoty* p : f.kwoty()) *p = {};
    for (PoleKwoty* p : f.kolumna1()) *p = {};
    // Only the text is cleared here, while the boxes above are replaced by a default PoleKwoty.
    for (PoleKwoty* p : f.kolumna2()) p->tekst.clear();
    f.cmbRodzajTR = RodzajTransakcjiBrak.toString();
    f.txt50 = QStringLiteral("100");
    UstawOpcje(f, true);
    const QString zero = QStringLiteral("0");
    f.LbRazemVATNetto = f.txtRazemNetto = f.lb22 = f.lb12 = f.lb7 = f.lb3 = f.lbVATWartosc = zero;
}
}  // namespace

// Guards the month before a write: the working date must still lie in the month the window was
// opened on, and the file must have been read to its end. It shows the reason itself, so callers
// only need to stop on false.
bool MoznaPisacMiesiac(const AppState& stan, const OkresOkna& okres, const ModelKsiegi& model, Dialogs& dialogs) {
    const QString teraz = OkresKsiegi(stan.data.DataListy);
    if (teraz != okres.kontekst.okres) {
        dialogs.Komunikat(QStringLiteral(" Księga jest otwarta na miesiąc %1, a data pracy jest z miesiąca %2. "
                                         "Zamknij księgę i otwórz ją ponownie. ")
                              .arg(MiesiacOkresu(okres.kontekst.okres), MiesiacOkresu(teraz)),
                          Przyciski::OK, Ikona::Krytyczna, kTytul);
        return false;
    }
    // Zero means the reading was not broken off; any other value is the record where it stopped.
    if (model.rekordPrzerwania != 0) {
        dialogs.Komunikat(QStringLiteral(" Plik księgi %1 nie czyta się w całości od pozycji %2 - nic nie zostanie "
                                         "zapisane. Popraw plik i otwórz księgę ponownie. ")
                              .arg(okres.ksiega.plik.nazwa())
                              .arg(model.rekordPrzerwania),
                          Przyciski::OK, Ikona::Krytyczna, kTytul);
        return false;
    }
    return true;
}

// Builds the record in numbered steps, where later steps overwrite earlier defaults, so their
// order matters. Returns nullopt after showing a message. Changes already made to the form and to
// stan stay in place even then.
std::optional<WpisKsiegi> WpisZFormularza(FormularzWpisu& f, AppState& stan, const OkresOkna& okres, int numer,
                                         Dialogs& dialogs) {
    if (!KwotyPoprawne(f, stan, dialogs)) return std::nullopt;
    WpisKsiegi w;
    const QString rodzaj = f.cmbRodzajTR.trimmed();
    // [2] who and what
    w.NrPozycji = Item::Liczba(numer);
    w.Dzien = Item::Tekst(f.cmbDzien);
    w.NrDokumentu = Item::Tekst(f.txtNRFaktury);
    stan.roboczy.RoboczaPoczta = f.txtPoczta;
    w.NazwaPodmiotu = Item::Tekst(ZamienCudzyslowy(f.cmbFirma));
    w.AdresPodmiotu = Item::Tekst(u' ' + f.txtKod + u' ' + f.txtPoczta);
    w.Miejscowosc = Item::Tekst(f.txtMiejscowosc.trimmed());
    w.Ulica = Item::Tekst(f.txtUlica.trimmed());
    w.NrDomu = Item::Tekst(f.txtNrDomu.trimmed());
    w.NrLokalu = Item::Tekst(f.txtLokal.trimmed());
    w.RodzajTransakcji = Item::Tekst(rodzaj);
    // Must come before step 12, which packs this box into the markers.
    if (rodzaj == u"RaportFiskalny") f.cmbKodTypuDokumentu = QStringLiteral("RO");
    // [3] the main amounts
    w.WartoscSprzedazy = Item::Tekst(Zero(f.txtPrzychody));
    w.PozostalePrzychody = Item::Tekst(Zero(f.txtPozostalePrzychody));
    w.ZakupTowarow = Item::Tekst(Zero(f.txtZakupy));
    w.KosztyUboczneZakupu = Item::Tekst(Zero(f.txtKosztyUboczneZakupu));
    w.ZakupSrodkowTrwalych = Item::Tekst(Zero(f.txtKosztyReklamy));
    w.KwotaWynagrodzen = Item::Tekst(Zero(f.txtWynagrodzenia));
    w.PozostaleWydatki = Item::Tekst(f.txtPozostaleKoszty.tekst);
    w.KwalifikacjaKosztu = Item::Tekst(QString());
    // The qualification depends on the box having text, not on its value, so a typed "0" also gets
    // one. OpWspolne is asked before OpZwolnione.
    if (!f.txtPozostaleKoszty.tekst.isEmpty())
        w.KwalifikacjaKosztu = Item::Tekst(f.OpWspolne ? QStringLiteral("1") : f.OpZwolnione ? QStringLiteral("2") : QString());
    // [4] defaults
    for (int n : {18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 34}) w.pole(n) = Item::Tekst(QStringLiteral("0"));
    w.NettoVatB = Item::Tekst(QString());
    w.ProcentOdliczeniaVat = Item::Tekst(QStringLiteral("100"));
    w.KopiaNrDokumentu = Item::Tekst(QString());
    w.NrKontaFK = Item::Tekst(QString());
    w.TypPlatnikaVat = Item::Tekst(QString());
    // [5] sales and purchases together
    const double przychod = WartoscPola(f.txtPrzychody) + WartoscPola(f.txtPozostalePrzychody);
    const double wydatki = WartoscPola(f.txtZakupy) + WartoscPola(f.txtPozostaleKoszty) + WartoscPola(f.txtKosztyUboczneZakupu) +
                           WartoscPola(f.txtKosztyReklamy);
    // Expenses are rounded to a whole number before the test, so 0.40 counts as none and 0.60 is
    // refused. Wages take no part in the sum.
    if (przychod > 0 && std::nearbyint(wydatki) != 0) {
        dialogs.Komunikat(QStringLiteral(" Błąd wpisu - nie może być w jednej pozycji sprzedaż i zakup "), Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral(" popraw !"));
        return std::nullopt;
    }
    // The main amounts decide the group, not the rate boxes. Wages belong to neither, so an entry
    // with wages alone keeps the defaults of step 4.
    const bool grupa1 = WartoscPola(f.txtPrzychody) != 0 || WartoscPola(f.txtZakupy) != 0;
    const bool grupa2 = WartoscPola(f.txtKosztyUboczneZakupu) != 0 || WartoscPola(f.txtKosztyReklamy) != 0 ||
                        WartoscPola(f.txtPozostaleKoszty) != 0 || WartoscPola(f.txtPozostalePrzychody) != 0;
    // The second group would take the first one's place and lose its VAT bases.
    if (grupa1 && grupa2) {
        dialogs.Komunikat(QStringLiteral(" Błąd wpisu - w jednej pozycji nie mogą być kwoty obu grup stawek "
                                         "(Przych i Zakup oraz Pozostałe) - wpisz je w osobnych pozycjach "),
                          Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" popraw !"));
        return std::nullopt;
    }
    // Only the value 50 turns on the half deduction; anything else in the box is handled as 100.
    const bool polowa = LiczbaNaPoczatku(f.txt50, Przecinek::JakKropka) == 50;
    // [6] the sales-and-purchases group
    if (grupa1) {
        // Field numbers in the order of the rate boxes, as labelled in KwotyPoprawne: the VatA box
        // goes to field 22, the "zw" box to 23 and the "np" box to 31.
        const int pola[] = {22, 21, 20, 19, 18, 23, 31};
        for (int i = 0; i < 7; ++i) w.pole(pola[i]) = Item::Tekst(Zero(*f.kolumna1()[i]));
        w.ProcentOdliczeniaVat = Item::Tekst(polowa ? QStringLiteral("50") : QStringLiteral("100"));
        w.KopiaNrDokumentu = Item::Tekst(f.txtNRFaktury);
    }
    // [7] the other group and the car rule
    if (grupa2) {
        // Six fields for the first six boxes of the second column. Step 8 stores txtKnp
        // separately, and only when it has text.
        const int pola[] = {28, 27, 26, 25, 24, 29};
        for (int i = 0; i < 6; ++i) w.pole(pola[i]) = Item::Tekst(Zero(*f.kolumna2()[i]));
        for (int n : {18, 19, 20, 21, 22, 23, 31}) w.pole(n) = Item::Tekst(QStringLiteral("0"));  // the first group's bases
        w.KopiaNrDokumentu = Item::Tekst(f.txtNRFaktury);
        const double inne = WartoscPola(f.txtPozostaleKoszty);
        if (polowa && inne != 0) {
            const double netto = WartoscPola(f.txtK22);
            // Without a net amount 75% of the expense is booked: 1000 becomes 750. With one, half
            // of the 23% VAT is added to the net first: 1000 gives (1000 + 115) * 0.75 = 836.25.
            // The remark written to the form replaces what was typed, and step 10 stores it.
            if (netto == 0) {
                w.PozostaleWydatki = Item::Tekst(TekstLiczby(inne * 0.75));
                f.txtUwagi = QStringLiteral("*75%");
            } else {
                w.PozostaleWydatki = Item::Tekst(TekstLiczby(KwotaZaokraglona((netto + netto * 0.23 * 50 / 100) * 0.75)));
                f.txtUwagi = QStringLiteral("+50%VAT*75%");
                w.ProcentOdliczeniaVat = Item::Tekst(QStringLiteral("50"));
            }
        } else {
            w.ProcentOdliczeniaVat = Item::Tekst(QStringLiteral("100"));
        }
    }
    // [8]
    if (!f.txtKnp.tekst.isEmpty()) w.PozostaleNettoNp = Item::Tekst(f.txtKnp.tekst);
    // [9] the VAT payer; the type as typed is the one the NIP check and the markers take
    const QString typ = f.cmbTyp;
    // Sets the stored payer type and the form's options together. "U" is stored as "FP"; "E", "M",
    // "R", "N" and "S" leave the stored type empty, and an unlisted type leaves the options alone
    // as well.
    if (typ == u"V") {
        w.TypPlatnikaVat = Item::Tekst(QStringLiteral("V"));
        UstawOpcje(f, true);
    } else if (typ == u"E") {
        UstawOpcje(f, true);
    } else if (typ == u"FP" || typ == u"U") {
        w.TypPlatnikaVat = Item::Tekst(QStringLiteral("FP"));
        UstawOpcje(f, false);
    } else if (typ == u"M" || typ == u"R" || typ == u"N" || typ == u"S") {
        UstawOpcje(f, false);
    }
    // [10]
    w.DataWystawienia = Item::Tekst(f.txtDataWystawienia);
    // Empty remarks are stored as 25 spaces. Read only now because step 7 may have set them.
    w.Uwagi = Item::Tekst(f.txtUwagi.isEmpty() ? QString(25, u' ') : f.txtUwagi);
    // [11] the tax number
    if (typ == u"V" && f.txtNIP.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Płatnik VAT "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral("Nie wpisano numeru NIP !! Popraw"));
        return std::nullopt;
    }
    QString nip = f.txtNIP;
    if (!nip.isEmpty()) OczyscNip(nip);
    w.NipPodmiotu = Item::Tekst(nip);
    stan.klient.NipZnormalizowany = nip;
    // [12] the markers
    ZnacznikiJPK z;
    z.KodKrajuNip = f.txtKodNadaniaNIP;
    z.KodKrajuSiedziby = f.txtKodSiedziby;
    z.TypDokumentu = typ;
    z.KodGrupyTowarowej = f.cmbKodGrupyTowarowej.left(2);
    z.Procedura = f.cmbKodTypuDokumentu;
    z.RodzajPlatnosci = f.cmbRodzajPlatnosci;
    z.TerminPlatnosci = f.txtTerminPlatnosci;
    w.ZnacznikiJPK = Item::Tekst(z.Spakuj());
    // [13]
    for (int n : {7, 8, 9}) {
        QString t = w.pole(n).tekst();
        w.pole(n) = Item::Tekst(KropkaNaPrzecinek(t));
    }
    (void)okres;
    return w;
}

// Returns true only when the entry is in the file and in the grid. On false the form is not
// emptied, so the user can correct it and try again.
bool cmdDopisz_Click(FormularzWpisu& f, AppState& stan, const OkresOkna& okres, ModelKsiegi& model, Dialogs& dialogs) {
    // [1] the essentials
    if (f.cmbRodzajTR == RodzajTransakcjiBrak || f.cmbDzien.isEmpty() || f.txtNRFaktury.isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Brak zasadniczych danych "), Przyciski::OK, Ikona::Krytyczna, kTytul);
        return false;
    }
    if (!MoznaPisacMiesiac(stan, okres, model, dialogs)) return false;
    // The new entry's number is one more than the rows shown: 12 rows give 13.
    const auto wpis = WpisZFormularza(f, stan, okres, static_cast<int>(model.wiersze.size()) + 1, dialogs);
    if (!wpis) return false;
    // [14] the month file of the window's period, in its layout
    try {
        DopiszWpisKsiegi(okres.ksiega, *wpis);
    } catch (const ZbiorNiepelny& z) {
        // Remembering the broken record makes the next call show the message for it, and keeps
        // further entries out while this model is in use. The returned value is not needed here.
        model.rekordPrzerwania = z.rekord;
        MoznaPisacMiesiac(stan, okres, model, dialogs);
        return false;
    } catch (const Blad& b) {
        dialogs.Komunikat(QStringLiteral("Błąd %1 w lini 14 %2").arg(b.numer()).arg(b.opis()), Przyciski::OK,
                          Ikona::Krytyczna);
        return false;
    }
    // [15] the grid's row
    WierszKsiegi r(*wpis);
    // Counts only rows that have a place in the file, which gives the zero-based position of the
    // new one: five rows, one of them at -1, give 4.
    r.pozycjaWPliku = static_cast<int>(std::count_if(model.wiersze.begin(), model.wiersze.end(),
                                                     [](const WierszKsiegi& x) { return x.pozycjaWPliku >= 0; }));
    r.komorki.resize(kKolumnyKsiegi);
    QStringList& c = r.komorki;
    for (int n = 1; n <= 40; ++n) {
        // Fields 37 to 40 are shown only when the window's layout has the address in the grid;
        // otherwise their cells stay empty.
        QString t = n <= 36 || okres.kontekst.adresWSiatce() ? wpis->pole(n).tekst() : QStringLiteral("");
        c[KolumnaPola(n)] = (n >= 7 && n <= 13) || (n >= 18 && n <= 29) || n == 31 || n == 34 ? KropkaNaPrzecinek(t) : t;
    }
    // Must precede the ZakupyR cell below, which copies this formatted text.
    c[12] = FormatujLiczbe(LiczbaNaPoczatku(c[12], Przecinek::JakKropka), u"#######0.00");
    c[KolumnaKsiegi::PrzychodR] = c[10];
    c[KolumnaKsiegi::ZakupyR] = WartoscPola(f.txtZakupy) != 0 ? c[12] : QStringLiteral("0,00");
    QString koszt = QStringLiteral("0,00");
    // One amount is shown, not a sum: the last non-zero one in this order, as typed in the form.
    // Other expenses of 100 with wages of 50 show 50.
    for (const PoleKwoty* p : {&f.txtPozostaleKoszty, &f.txtKosztyUboczneZakupu, &f.txtKosztyReklamy, &f.txtWynagrodzenia})
        if (WartoscPola(*p) != 0) {
            QString t = p->tekst;
            koszt = KropkaNaPrzecinek(t);
        }
    c[KolumnaKsiegi::KosztyR] = koszt;
    c[KolumnaKsiegi::RT] = SkrotWiersza(f, wpis->RodzajTransakcji.tekst());
    c[KolumnaKsiegi::Kolejka] = KluczSortowania(wpis->Dzien.tekst(), wpis->NrDokumentu.tekst());
    model.wiersze.push_back(std::move(r));
    // [17] the form for the next entry
    OproznijFormularz(f);
    return true;
}
