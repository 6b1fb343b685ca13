/*
 * Reads and saves what a settings window edits: the issuer and passwords in Dane.dta, and the list
 * of FTP servers with the one in use. Loads and saves of Dane.dta pass through CzytajDane, which
 * refreshes the shared variables in AppState from the file, so box values must be put into
 * AppState after that call. A server's number begins its list entry and ends its keyring key, and
 * so ties a chosen text to its record and to its password. A Blad thrown by file work is caught
 * inside the window functions and becomes a message or a plain result.
 */
#include "core/firm/obsluga.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/hasla.h"
#include "core/common/liczby.h"
#include "core/firm/blad_firmy.h"
#include "core/formats/plik_danych.h"
#include "core/ports/dialogs.h"
#include "core/ports/sejf_hasel.h"
#include "core/records/dane_ogolne.h"

#include <cmath>

namespace {

const QString TytulSejfu = QStringLiteral("Hasło FTP");
// Shown by the save and by the addition of a server. Both finish their file work without the
// keyring, so this is a notice and not an error.
const QString BrakSejfu = QStringLiteral(
    " Brak systemowego sejfu haseł - hasło FTP nie zostało zapamiętane i będzie pytane przy przesyłaniu ");

// The 38 items of Dane.dta from the shared variables, for a file that went missing; the items that
// have no variable are empty. The FTP password is never written.
DaneOgolne DaneOgolneZPamieci(const AppState& stan) {
    const ParametryOgolne& p = stan.parametry;
    DaneOgolne d;
    d.StawkaPodatku1 = Item::Tekst(p.StawkaPodatku1), d.StawkaPodatku2 = Item::Tekst(p.StawkaPodatku2);
    d.StawkaPodatku3 = Item::Tekst(p.StawkaPodatku3), d.StawkaPodatku4 = Item::Tekst(p.StawkaPodatku4);
    d.ProgPodatkowy1 = Item::Tekst(p.ProgPodatkowy1), d.ProgPodatkowy2 = Item::Tekst(p.ProgPodatkowy2);
    d.ProgPodatkowy3 = Item::Tekst(p.ProgPodatkowy3), d.ProgPodatkowy4 = Item::Tekst(p.ProgPodatkowy4);
    d.KwotaUlgi = Item::Tekst(p.KwotaUlgi), d.KosztyUzyskania = Item::Tekst(p.KosztyUzyskania);
    d.StawkaVatD = Item::Tekst(p.StawkiVat[VatD]);
    d.SerwerFtpAdres = Item::Tekst(p.SerwerFtpAdres), d.SerwerFtpUzytkownik = Item::Tekst(p.SerwerFtpUzytkownik);
    d.SerwerFtpHaslo = Item::Tekst({});
    d.StawkaVatA = Item::Tekst(p.StawkiVat[VatA]);
    // Seven significant digits hide the noise of widening a float to double: 0.1f is written as
    // 0.1, not as 0.100000001490116.
    d.PoziomKosztow = Item::LiczbaZTekstu(QString::number(static_cast<double>(p.PoziomKosztow), 'g', 7));
    d.StawkaVatB = Item::Tekst(p.StawkiVat[VatB]), d.StawkaVatC = Item::Tekst(p.StawkiVat[VatC]);
    d.TekstReklamowy = Item::Tekst(p.TekstReklamowy);
    d.StawkaVatE = Item::Tekst(p.StawkiVat[VatE]);
    d.AkcyzaKody = Item::Tekst(p.AkcyzaKody);
    d.StawkaVatG = Item::Tekst(p.StawkiVat[VatG]);
    d.SkalaWykresow = Item::Tekst(p.SkalaWykresow);
    d.SciezkaPlac = Item::Tekst(p.SciezkaPlac);
    // Copied just as memory holds it, so the hash must be made before this call; CzytajDane does
    // that with HasloDostepuDoZapisu.
    d.HasloDostepu = Item::Tekst(stan.dostep.HasloDostepu);
    d.WystawiajacyImie = Item::Tekst(p.WystawiajacyImie), d.WystawiajacyNazwisko = Item::Tekst(p.WystawiajacyNazwisko);
    return d;
}

// The stored form of the access password: a plain value of an older file becomes its hash.
QString HasloDostepuDoZapisu(AppState& stan) {
    // A reference, so the hash also replaces the plain value in memory, and later comparisons work
    // on the same text that is written. An empty password is left empty.
    QString& h = stan.dostep.HasloDostepu;
    if (!h.isEmpty() && !JestSkrotemHasla(h)) h = ZakodujHaslo(h);
    return h;
}

// Dane.dta read whole, its variables refreshed; a missing file is first written from memory. Only the
// opening takes the access password from the file: the save and the change keep the one in memory, so
// that a new password whose write failed is written by the next save.
DaneOgolne CzytajDane(AppState& stan, BlokadaZapisu& blokada, bool zHaslemDostepu = false) {
    // The caller already holds the lock, so it covers both the creation and the reading. A file
    // made here is then read by the same path as an old one.
    if (!blokada.istnieje()) {
        HasloDostepuDoZapisu(stan);
        ZapiszDaneOgolne(blokada, DaneOgolneZPamieci(stan));
    }
    DaneOgolne d = CzytajPelneDaneOgolne(blokada);
    // Set aside because WczytajDaneOgolne fills the variables from the record. The returned record
    // still has the file's own password text, which ZapiszObsluge compares with the one in memory.
    const QString haslo = stan.dostep.HasloDostepu;
    WczytajDaneOgolne(stan, d);
    if (!zHaslemDostepu) stan.dostep.HasloDostepu = haslo;
    return d;
}

// The stored form of the administrator password: a plain value held from an older file becomes its hash.
QString HasloAdministratoraDoZapisu(const QString& haslo) {
    // Hashed without regard to case because SprawdzAdministratora and ZapiszObsluge compare this
    // password that way; if the two modes differed, a correct password could be refused. Unlike
    // HasloDostepuDoZapisu it returns the text and leaves memory as it is.
    return haslo.isEmpty() || JestSkrotemHasla(haslo) ? haslo : ZakodujHaslo(haslo, Qt::CaseInsensitive);
}

// Building a view also looks up the password, so it may read the keyring; the program folder is
// passed on for that key alone.
WidokSerwera Widok(const QString& program, const SerwerFtp& s, SejfHasel* sejf) {
    return {s.NrSerwera.tekst(), s.AdresSerwera.tekst(), s.Uzytkownik.tekst(), HasloSerwera(program, s, sejf)};
}

}  // namespace

// Folder C:\Prog and number 2 give "C:\Prog|serwer 2". The folder keeps program copies in
// different folders apart. Changing this text would make passwords already in the keyring
// unreachable.
QString KluczHaslaSerwera(const QString& sciezkaProgramu, int nrSerwera) {
    return sciezkaProgramu + QStringLiteral("|serwer ") + QString::number(nrSerwera);
}

QString HasloSerwera(const QString& sciezkaProgramu, const SerwerFtp& serwer, SejfHasel* sejf) {
    // The record comes first so that a list not yet rewritten still works. ZapiszObsluge later
    // hands such a password to the keyring and empties the item.
    if (!serwer.Haslo.pusty()) return serwer.Haslo.tekst();
    if (!sejf) return {};
    // The number is rounded the same way as in ZapiszObsluge, so the key read here is the key
    // written there. A missing entry gives an empty text, just as a missing keyring does.
    return sejf->Odczytaj(KluczHaslaSerwera(sciezkaProgramu, Calkowita(serwer.NrSerwera.tekst(), Zaokraglenie::OdZera)))
        .value_or(QString());
}

// The number and its dot must stay in front, because NumerZWpisu reads them back from this text.
// The six stars are fixed and tell neither the length of a password nor whether there is one.
QString WpisSerwera(const SerwerFtp& s) {
    return s.NrSerwera.tekst() + u'.' + s.AdresSerwera.tekst() + QStringLiteral(" || ") + s.Uzytkownik.tekst() +
           QStringLiteral(" || ") + QStringLiteral("******");
}

int NumerZWpisu(const QString& wpis) {
    // Only the first dot counts, so the dots of the address do no harm: "3.ftp.firma.pl || jan ||
    // ******" gives 3. Without a dot the whole text is tried. Zero can stand for failure because
    // DodajSerwer accepts only numbers from 1 to 9.
    const qsizetype kropka = wpis.indexOf(u'.');
    return LiczbaZCyfr(QStringView(wpis).left(kropka < 0 ? wpis.size() : kropka), 1, 9).value_or(0);
}

// Compared as whole numbers and not as texts, so two spellings of one number still match.
bool SerwerWUzyciu(const SerwerFtp& s) {
    return Calkowita(s.NrSerwera.tekst(), Zaokraglenie::OdZera) == Calkowita(s.NrSerweraWybranego.tekst(), Zaokraglenie::OdZera);
}

SerwerFtp UtworzListeSerwerow(AppState& stan, SejfHasel* sejf) {
    const ParametryOgolne& p = stan.parametry;
    SerwerFtp s;
    s.NrSerwera = Item::Liczba(1);
    s.AdresSerwera = Item::Tekst(p.SerwerFtpAdres);
    s.Uzytkownik = Item::Tekst(p.SerwerFtpUzytkownik);
    s.Haslo = Item::Tekst({});
    // Only the record receives the hash; the value in memory is not changed by this.
    s.HasloAdministratora = Item::Tekst(HasloAdministratoraDoZapisu(stan.dostep.HasloAdministratora));
    // Equal to the number above, which is what makes SerwerWUzyciu true for this record.
    s.NrSerweraWybranego = Item::Liczba(1);
    if (sejf && !p.SerwerFtpHaslo.isEmpty())
        sejf->Zapisz(KluczHaslaSerwera(stan.firma.SciezkaProgramu, 1), p.SerwerFtpHaslo);
    QByteArray linia;
    ZapiszRekord(linia, s, Ksztalt::WierszNaRekord);
    ZapisPrzezPlikTymczasowy(PlikSerwerow(stan.firma.SciezkaProgramu), QStringLiteral("SerwerT.dta"), linia);
    return s;
}

bool SprawdzAdministratora(AppState& stan, Dialogs& dialogs) {
    const QString& admin = stan.dostep.HasloAdministratora;
    // With no administrator password set there is nothing to ask for. A workstation whose
    // remembered password matches it also passes without a dialog.
    if (admin.isEmpty() || HaslaStanowiskaIAdministratoraRowne(stan.dostep.HasloStanowiska, admin)) return true;
    const std::optional<QString> odp = dialogs.Zapytaj(QStringLiteral(" Podaj hasło administratora "),
                                                       QStringLiteral("Administrator"), {}, true);
    // There is a single try. An answer without a value ends in the same message and the same false
    // as a wrong password.
    if (odp && HasloZgodne(admin, *odp, Qt::CaseInsensitive)) return true;
    dialogs.Komunikat(QStringLiteral(" Błędne hasło administratora "), Przyciski::OK, Ikona::Krytyczna,
                      QStringLiteral("Administrator"));
    return false;
}

OtwarcieObslugi OtworzObsluge(AppState& stan, Dialogs& dialogs, SejfHasel* sejf) {
    OtwarcieObslugi w;
    // Checked before any file is read, so after a refusal the result carries only zamknij and
    // empty boxes.
    if (!SprawdzAdministratora(stan, dialogs)) {
        w.zamknij = true;
        return w;
    }
    const QString& program = stan.firma.SciezkaProgramu;
    try {
        BlokadaZapisu blokada(PlikDanychOgolnych(program));
        CzytajDane(stan, blokada, true);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 3, BladFirmy());
    }
    // Reached after an error as well: the issuer then comes from what memory holds, and the server
    // list is still tried.
    w.nazwisko = stan.parametry.WystawiajacyNazwisko;
    w.imie = stan.parametry.WystawiajacyImie;
    try {
        const Sciezka plik = PlikSerwerow(program);
        if (!plik.istniejePlik()) {
            // The new record is shown directly and not read back from the file, hence the separate
            // return below.
            const SerwerFtp s = UtworzListeSerwerow(stan, sejf);
            // The entry of a list made just now has its parts separated by single blanks.
            w.wpisy << s.NrSerwera.tekst() + u' ' + s.AdresSerwera.tekst() + u' ' + s.Uzytkownik.tekst() +
                           QStringLiteral(" ******");
            w.tekstListy = WpisSerwera(s);
            w.serwer = Widok(program, s, sejf);
            return w;
        }
        for (const SerwerFtp& s : CzytajSerwery(plik)) {
            w.wpisy << WpisSerwera(s);
            // A save writes one chosen number into all records, so with servers 1, 2, 3 and choice
            // 2 only the second matches. If several records match, the later one replaces the
            // earlier in the boxes. If none does, serwer stays without a value while the entries
            // are still listed.
            if (SerwerWUzyciu(s)) {
                w.tekstListy = WpisSerwera(s);
                w.serwer = Widok(program, s, sejf);
            }
        }
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 5, BladFirmy());
    }
    return w;
}

std::optional<WidokSerwera> WybierzSerwer(AppState& stan, Dialogs& dialogs, SejfHasel* sejf,
                                          const QString& tekstListy) {
    const int n = NumerZWpisu(tekstListy);
    // Stays without a value both when no record has the number and when the reading failed; only
    // the failure shows a message. The list is read afresh on each choice, so a server added since
    // the opening is found.
    std::optional<WidokSerwera> wynik;
    try {
        for (const SerwerFtp& s : CzytajSerwery(PlikSerwerow(stan.firma.SciezkaProgramu)))
            if (Calkowita(s.NrSerwera.tekst(), Zaokraglenie::OdZera) == n) wynik = Widok(stan.firma.SciezkaProgramu, s, sejf);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, BladFirmy());
    }
    return wynik;
}

bool ZapiszObsluge(AppState& stan, Dialogs& dialogs, SejfHasel* sejf, const PolaObslugi& pola) {
    const QString& program = stan.firma.SciezkaProgramu;
    // Kept outside the try so that the catch can pass the stage reached to PokazBlad: 1 up to the
    // reading of Dane.dta, 3 for its rewrite, 4 for the server list.
    int krok = 1;
    // Gathered over all servers, so that the keyring notice appears once, after the files are
    // written. A keyring refusal does not stop the save.
    bool bezSejfu = false;
    try {
        // 1. to 3. The issuer, the server in use and the access password in Dane.dta.
        const Sciezka dane = PlikDanychOgolnych(program);
        // Dane.dta and the server list are each held from their reading to their rewrite.
        BlokadaZapisu daneB(dane);
        // Must be asked before CzytajDane, which creates a missing file; afterwards the two cases
        // could not be told apart.
        const bool byly = daneB.istnieje();
        DaneOgolne d = CzytajDane(stan, daneB);
        auto& p = stan.parametry;
        // Set after CzytajDane, which would otherwise put the issuer stored in the file back over
        // the typed one.
        p.WystawiajacyNazwisko = pola.nazwisko;
        p.WystawiajacyImie = pola.imie;
        if (!byly) {
            // A file that went missing is written from memory with the issuer; the server list stays.
            d = DaneOgolneZPamieci(stan);
            // The second write of this file: CzytajDane has just created it with the issuer that
            // memory held before.
            ZapiszDaneOgolne(daneB, d);
            dialogs.Komunikat(QStringLiteral("Zmiany zapisane"), Przyciski::OK, Ikona::Informacja, {});
            return true;
        }
        p.SerwerFtpAdres = pola.adres;
        p.SerwerFtpUzytkownik = pola.uzytkownik;
        p.SerwerFtpHaslo = pola.haslo;  // for this run only: the file keeps no password
        krok = 3;
        // The record is the full one read under the lock, so items that have no box in this window
        // go back as they were.
        d.SerwerFtpAdres = Item::Tekst(pola.adres);
        d.SerwerFtpUzytkownik = Item::Tekst(pola.uzytkownik);
        d.SerwerFtpHaslo = Item::Tekst({});
        const QString haslo = HasloDostepuDoZapisu(stan);
        // The texts differ when the file still holds a plain value, or when an earlier change of
        // the password could not be written. In both cases the hash from memory replaces the item.
        if (haslo != d.HasloDostepu.tekst()) d.HasloDostepu = Item::Tekst(haslo);
        d.WystawiajacyImie = Item::Tekst(pola.imie);
        d.WystawiajacyNazwisko = Item::Tekst(pola.nazwisko);
        ZapiszDaneOgolne(daneB, d);

        // 4. Every server record: the administrator password and the server in use; the shown server's
        // address, user and password; passwords left in the clear by an older file go to the keyring.
        krok = 4;
        const Sciezka plik = PlikSerwerow(program);
        // Dane.dta is already written here and stays so if the steps below fail. A missing or
        // empty server list is skipped, and the save still counts as done.
        if (plik.istniejePlik()) {
            BlokadaZapisu serweryB(plik);
            std::vector<SerwerFtp> serwery = CzytajCaleRekordy<SerwerFtp>(serweryB);
            if (!serwery.empty()) {
                // Taken from the list just read under the lock and not from memory, so a password
                // stored by another workstation is respected.
                const QString zapisane = HasloAdministratoraZSerwerow(serwery);
                // The stored password typed again keeps its hash text, so that the workstations that
                // remember it still open the administrator functions.
                QString admin = pola.hasloAdministratora.isEmpty() ||
                                        (JestSkrotemHasla(zapisane) &&
                                         HasloZgodne(zapisane, pola.hasloAdministratora, Qt::CaseInsensitive))
                                    ? zapisane
                                    : ZakodujHaslo(pola.hasloAdministratora, Qt::CaseInsensitive);
                // Has work to do when the box was empty and the stored password is still a plain
                // text of an older file; that text is hashed now.
                if (!admin.isEmpty() && !JestSkrotemHasla(admin)) admin = ZakodujHaslo(admin, Qt::CaseInsensitive);
                const int n = NumerZWpisu(pola.tekstListy);
                for (SerwerFtp& s : serwery) {
                    // All records carry the same choice. Choosing server 2 out of three writes 2
                    // into each, and only the second then equals its own number.
                    s.NrSerweraWybranego = Item::Liczba(n);
                    s.HasloAdministratora = Item::Tekst(admin);
                    const int nr = Calkowita(s.NrSerwera.tekst(), Zaokraglenie::OdZera);
                    QString doSejfu;
                    bool zapisac = false;
                    // The shown server takes its password from the box. Another record needs the
                    // keyring only while it still carries a password of its own: with server 2
                    // shown and a plain password in record 3, servers 2 and 3 are handled and 1 is
                    // left alone.
                    if (nr == n) {
                        s.AdresSerwera = Item::Tekst(pola.adres);
                        s.Uzytkownik = Item::Tekst(pola.uzytkownik);
                        doSejfu = pola.haslo;
                        zapisac = true;
                    } else if (!s.Haslo.pusty()) {
                        doSejfu = s.Haslo.tekst();
                        zapisac = true;
                    }
                    // An empty password deletes the entry, and a failed deletion is reported only
                    // while the keyring is available. A non-empty password must be accepted by the
                    // keyring, otherwise the user is told that it was not remembered.
                    if (zapisac) {
                        const QString klucz = KluczHaslaSerwera(program, nr);
                        // An empty password needs no keyring: without one nothing was kept to forget.
                        const bool ok = !sejf ? doSejfu.isEmpty()
                                              : (doSejfu.isEmpty() ? (sejf->Usun(klucz) || !sejf->Dostepny())
                                                                   : sejf->Zapisz(klucz, doSejfu));
                        if (!ok) bezSejfu = true;
                    }
                    // Emptied whether or not the keyring took the password, so the rewritten list
                    // holds none.
                    s.Haslo = Item::Tekst({});
                }
                serweryB.przepisz(QStringLiteral("SerwerT.dta"), ZapiszRekordy(serwery, Ksztalt::WierszNaRekord));
                // Follows the rewrite on purpose: if that throws, memory keeps the administrator
                // password it had.
                stan.dostep.HasloAdministratora = admin;
            }
        }
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, krok, BladFirmy());
        return false;
    }
    if (bezSejfu) dialogs.Komunikat(BrakSejfu, Przyciski::OK, Ikona::Informacja, TytulSejfu);
    dialogs.Komunikat(QStringLiteral("Zmiany zapisane"), Przyciski::OK, Ikona::Informacja, {});
    return true;
}

NowySerwer ProponujNowySerwer(AppState& stan, Dialogs& dialogs) {
    NowySerwer w;
    try {
        const Sciezka plik = PlikSerwerow(stan.firma.SciezkaProgramu);
        const std::vector<SerwerFtp> serwery = plik.istniejePlik() ? CzytajSerwery(plik) : std::vector<SerwerFtp>{};
        // One more than the last record: 1, 2, 3 propose 4, and an empty or missing list proposes
        // 1. DodajSerwer tests the number again under its lock, since the list may change in
        // between.
        w.numer = serwery.empty() ? 1 : Calkowita(serwery.back().NrSerwera.tekst(), Zaokraglenie::OdZera) + 1;
        // Reached only when the reading succeeded. The catch returns with this still false and
        // shows no message, leaving that to the caller.
        w.odczytano = true;
    } catch (const Blad&) {
        return w;
    }
    // A full list returns with odczytano true and dodac false, so the window can tell it from an
    // unreadable one.
    if (w.numer > 9) {
        // The lists tell servers apart by the first character of their entry.
        dialogs.Komunikat(QStringLiteral(" Lista serwerów jest pełna - serwery mają numery od 1 do 9 "), Przyciski::OK,
                          Ikona::Wykrzyknik, QStringLiteral("Dopisanie nowego Serwera"));
        return w;
    }
    // Only the wish is recorded here; nothing is written until DodajSerwer is called.
    w.dodac = dialogs.Komunikat(QStringLiteral("Czy chcesz dodać kolejny serwer nr ") + QString::number(w.numer),
                                Przyciski::TakNie, Ikona::Pytanie,
                                QStringLiteral("Dopisanie nowego Serwera")) == Odpowiedz::Tak;
    return w;
}

std::optional<QString> DodajSerwer(AppState& stan, Dialogs& dialogs, SejfHasel* sejf, const WidokSerwera& pola) {
    // All four boxes are required, and this is tested before the list is locked. The password
    // counts too, although it never reaches the file.
    if (pola.numer.isEmpty() || pola.adres.isEmpty() || pola.uzytkownik.isEmpty() || pola.haslo.isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Brak kompletnych danych - uzupełnij"), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Brak danych "));
        return std::nullopt;
    }
    const QString& program = stan.firma.SciezkaProgramu;
    try {
        const Sciezka plik = PlikSerwerow(program);
        // A comma ends the number and the rest is rounded: "2,7" gives 2, while "2.7" gives 3.
        const int nr = Calkowita(std::round(LiczbaNaPoczatku(pola.numer.trimmed(), Przecinek::KonczyLiczbe)));
        // Held from the test of the number to the append, so that two workstations never add one number.
        BlokadaZapisu blokada(plik);
        const std::vector<SerwerFtp> serwery =
            blokada.istnieje() ? CzytajCaleRekordy<SerwerFtp>(blokada) : std::vector<SerwerFtp>{};
        bool zajety = false;
        for (const SerwerFtp& s : serwery) zajety = zajety || Calkowita(s.NrSerwera.tekst(), Zaokraglenie::OdZera) == nr;
        if (nr < 1 || nr > 9 || zajety) {
            // The number keys the server's password in the keyring and picks it in the lists.
            dialogs.Komunikat(QStringLiteral(" Numer serwera musi być nowy, od 1 do 9 "), Przyciski::OK,
                              Ikona::Krytyczna, QStringLiteral(" Brak danych "));
            return std::nullopt;
        }
        SerwerFtp s;
        s.NrSerwera = Item::Liczba(nr);
        s.AdresSerwera = Item::Tekst(pola.adres);
        s.Uzytkownik = Item::Tekst(pola.uzytkownik);
        s.Haslo = Item::Tekst({});
        s.HasloAdministratora = Item::Tekst(HasloAdministratoraDoZapisu(stan.dostep.HasloAdministratora));
        // No server has number 0, so the new one is not in use until a save of the window chooses
        // it. The other records are not rewritten and keep their choice.
        s.NrSerweraWybranego = Item::Liczba(0);
        QByteArray linia;
        ZapiszRekord(linia, s, Ksztalt::WierszNaRekord);
        blokada.dopisz(linia);
        // Comes after the append, so a missing or refusing keyring costs only the remembered
        // password; the server stays in the list.
        if (!sejf || !sejf->Zapisz(KluczHaslaSerwera(program, nr), pola.haslo))
            dialogs.Komunikat(BrakSejfu, Przyciski::OK, Ikona::Informacja, TytulSejfu);
        dialogs.Komunikat(QStringLiteral("Serwer dodany "), Przyciski::OK, Ikona::Informacja, {});
        return WpisSerwera(s);
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 3, BladFirmy());
        return std::nullopt;
    }
}

bool ZmienHasloDostepu(AppState& stan, Dialogs& dialogs) {
    bool rozpoznany = false;
    // The message title counts the tries left as 3 - proba, so it shows 2, 1 and 0.
    for (int proba = 1; proba <= 3 && !rozpoznany; ++proba) {
        // An answer without a value becomes an empty text and uses up a try like any wrong
        // password.
        const QString odp = dialogs
                                .Zapytaj(QStringLiteral(" Wpisz STARE hasło dostępu !"),
                                         QStringLiteral("Zmiana hasła próba ") + QString::number(proba), {}, true)
                                .value_or(QString());
        if (HasloZgodne(stan.dostep.HasloDostepu, odp)) {
            rozpoznany = true;
            break;
        }
        dialogs.Komunikat(QStringLiteral(" Podałeś błedne Hasło "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Masz ") + QString::number(3 - proba) + QStringLiteral(" próby !"));
    }
    if (!rozpoznany) {
        dialogs.Komunikat(QStringLiteral(" Niestety nie rozpoznaje Cię  "), Przyciski::OK, Ikona::Krytyczna,
                          QStringLiteral(" Nie masz mozliwości zmiany hasła !"));
        return false;
    }
    const QString tytul = QStringLiteral(" Zamiana hasła dostępu");
    const QString nowe = dialogs.Zapytaj(QStringLiteral(" Wpisz NOWE hasło dostępu !"), tytul, {}, true).value_or(QString());
    // A box closed without an answer also arrives here as an empty text, so the question keeps a
    // password from being removed by a mere cancel.
    if (nowe.isEmpty()) {
        if (dialogs.Komunikat(QStringLiteral(" Czy na pewno usunąć hasło dostępu ? Program nie będzie pytał o hasło "
                                             "przy uruchomieniu "),
                              Przyciski::TakNie, Ikona::Pytanie, tytul) != Odpowiedz::Tak)
            return false;
    } else {
        const QString powtorzone =
            dialogs.Zapytaj(QStringLiteral(" Powtórz NOWE hasło dostępu !"), tytul, {}, true).value_or(QString());
        if (powtorzone != nowe) {
            dialogs.Komunikat(QStringLiteral(" Hasła nie są zgodne - hasło dostępu nie zostało zmienione "),
                              Przyciski::OK, Ikona::Krytyczna, tytul);
            return false;
        }
    }
    const QString skrot = ZakodujHaslo(nowe);
    // Memory is changed before the file is touched. If Dane.dta is missing, CzytajDane then
    // already creates it with the new hash.
    stan.dostep.HasloDostepu = skrot;
    try {
        BlokadaZapisu blokada(PlikDanychOgolnych(stan.firma.SciezkaProgramu));
        DaneOgolne d = CzytajDane(stan, blokada);
        // Set again because CzytajDane has refreshed the shared variables; the record below must
        // get the new hash whatever that call left in memory.
        stan.dostep.HasloDostepu = skrot;
        d.HasloDostepu = Item::Tekst(stan.dostep.HasloDostepu);
        ZapiszDaneOgolne(blokada, d);
    } catch (const Blad& b) {
        // The new password stays in force for this run; the next save of the window writes it.
        PokazBlad(dialogs, b, 4, BladFirmy());
        return false;
    }
    dialogs.Komunikat(QStringLiteral(" Hasło dostepu zostalo zmienione "), Przyciski::OK, Ikona::Informacja, {});
    return true;
}
