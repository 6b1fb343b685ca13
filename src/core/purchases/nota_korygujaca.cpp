// The correction note: load, save, printing and the picker's list (nota_korygujaca.h).
#include "core/purchases/nota_korygujaca.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/uslugi.h"
#include "core/purchases/edytor_zakupu.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

namespace {
namespace P = PoleNoty;

// The fields of one column of the note record, in the column's order.
template <class Nota>
auto Kolumna(Nota& n, int ktora) {
    // Each case lists its fields in the order of PoleNoty, and the case numbers follow the order
    // of Kolumny, because load and save copy by these two indexes alone. Exchanging two entries
    // would still compile and would put values into the wrong boxes.
    switch (ktora) {
    case 0: return std::array{&n.NazwaM, &n.NazwiskoM, &n.ImieM, &n.NipM, &n.KodM, &n.PocztaM, &n.AdresM, &n.NrDomuM};
    case 1: return std::array{&n.Nazwa, &n.Nazwisko, &n.Imie, &n.Nip, &n.Kod, &n.Poczta, &n.Adres, &n.NrDomu};
    case 2: return std::array{&n.Nazwa2, &n.Nazwisko2, &n.Imie2, &n.Nip2, &n.Kod2, &n.Poczta2, &n.Adres2, &n.NrDomu2};
    default: return std::array{&n.NazwaP, &n.NazwiskoP, &n.ImieP, &n.NipP, &n.KodP, &n.PocztaP, &n.AdresP, &n.NrDomuP};
    }
}
// Points into the given note, so the result is valid only while that object lives. The order
// buyer, seller, corrected content, right content must match the cases of Kolumna.
std::array<KolumnaNoty*, 4> Kolumny(NotaNaEkranie& e) { return {&e.nabywca, &e.sprzedawca, &e.korygowana, &e.prawidlowa}; }

// The values are placed by position in PoleNoty order; all are strings, so the compiler would not
// notice a swap.
KolumnaNoty WlasnaFirmaNoty(const AppState& stan) {
    const WlasnaFirma& w = stan.wlasna;
    return {w.NazwaFirmy, w.NazwiskoWlasciciela, w.ImieWlasciciela, w.NipFirmy,
            w.KodPocztowyFirmy, w.PocztaFirmy, w.UlicaFirmy, w.NumerDomuFirmy};
}

// The load uses the plain lookup; the save passes tworzac and gets the creating one, as its note
// may not exist yet.
Sciezka PlikWFakturach(const AppState& stan, const QString& plik, bool tworzac = false) {
    const QString nazwa = QStringLiteral("Faktury\\") + plik;
    return tworzac ? ZnajdzSciezkeTworzac(KatalogFirmy(stan), nazwa) : ZnajdzSciezke(KatalogFirmy(stan), nazwa);
}

// A saved note into the boxes: every stored item; a note without the right content shows the own firm's.
void PokazZapisana(NotaNaEkranie& e, NotaKorygujaca& n, AppState& stan) {
    e.numerKolejny = n.NumerKolejny.tekst();
    e.txtNrFaktury = n.NrFaktury.tekst();
    e.txtDataWystawienia = n.DataWystawienia.tekst();
    // The note's number is not stored by the save but derived again from the invoice number:
    // 15/2024 shows as KOR15/2024.
    e.txtNrNOTY = QStringLiteral("KOR") + n.NrFaktury.tekst();
    e.txtDataFaktury = n.DataFaktury.tekst();
    e.txtTelefonM = n.TelefonM.tekst();
    // Opening a saved note also replaces the own firm's phone in memory, and a note opened later
    // starts with it.
    stan.wlasna.TelefonFirmy = e.txtTelefonM;
    const auto kolumny = Kolumny(e);
    for (int k = 0; k < 4; ++k) {
        const auto pola = Kolumna(n, k);
        for (int i = 0; i < P::Liczba; ++i) (*kolumny[k])[i] = pola[i]->tekst();
    }
    // One filled box is enough to keep the stored column; the own firm's data replaces it only
    // when all eight are empty.
    const bool bezPrawidlowej = std::all_of(e.prawidlowa.begin(), e.prawidlowa.end(), [](const QString& t) { return t.isEmpty(); });
    if (bezPrawidlowej) e.prawidlowa = WlasnaFirmaNoty(stan);
}

void Komunikat(Dialogs& d, const QString& tekst, Ikona ikona, const QString& tytul = {}) {
    d.Komunikat(tekst, Przyciski::OK, ikona, tytul);
}

}  // namespace

bool NazwaNotyKorygujacej(const QString& plik) {
    // Anchored at both ends and compiled once: nota240300007.DAT matches, a name with eight digits
    // does not.
    static const QRegularExpression wzor(QStringLiteral("^nota[0-9]{9}\\.dat$"), QRegularExpression::CaseInsensitiveOption);
    return wzor.match(plik).hasMatch();
}

// Skips the two-letter prefix and takes the nine digits: Fz240300007.dat gives Nota240300007.dat.
QString NotaDoFaktury(const QString& plikFaktury) { return QStringLiteral("Nota") + plikFaktury.mid(2, 9) + QStringLiteral(".dat"); }

NotaNaEkranie OtworzNoteKorygujaca(AppState& stan, const QString& wybranaNota, const QString& plikFaktury,
                                   const Clock& zegar, Dialogs& d) {
    NotaNaEkranie e;
    // These defaults are set before anything is read, so every early return below still hands back
    // filled boxes.
    e.txtMiejscowosc = stan.wlasna.MiejscowoscFirmy;
    e.txtTelefonM = stan.wlasna.TelefonFirmy;
    e.nabywca = e.prawidlowa = e.korygowana = WlasnaFirmaNoty(stan);
    e.korygowana[P::Adres] = stan.wlasna.UlicaFirmy + u' ' + stan.wlasna.NumerDomuFirmy;

    // A valid note name takes precedence over plikFaktury; any other text, including an empty one,
    // leads to a new note.
    if (NazwaNotyKorygujacej(wybranaNota)) {
        e.plik = wybranaNota;
        std::optional<NotaKorygujaca> n;
        try {
            n = CzytajNoteKorygujaca(CzytajPlik(PlikWFakturach(stan, wybranaNota)));
        } catch (const Blad&) {
            Komunikat(d, QStringLiteral("Brak noty ") + wybranaNota, Ikona::Krytyczna);
            e.doZapisu = false;
            return e;
        }
        // A read error throws and is handled above, while content that cannot be parsed gives an
        // empty optional. Both clear doZapisu, so ZapiszNoteKorygujaca refuses to overwrite the
        // file with the default boxes.
        if (!n) {
            Komunikat(d, QStringLiteral("Nota ") + wybranaNota +
                             QStringLiteral(" jest uszkodzona - nie można jej odczytać, zapis noty jest niemożliwy !"),
                      Ikona::Krytyczna, QStringLiteral(" Nota korygująca"));
            e.doZapisu = false;
            return e;
        }
        PokazZapisana(e, *n, stan);
        return e;
    }

    PlikFakturyZakupu f;
    try {
        // A name that is no purchase invoice's is thrown as a missing file, so it shares the
        // message of a failed read.
        if (!NazwaFakturyZakupu(plikFaktury)) throw Blad(NumerBledu::BrakPliku, OpisBledu(NumerBledu::BrakPliku), plikFaktury);
        const OdczytFakturyZakupu o = CzytajFaktureZakupu(PlikWFakturach(stan, plikFaktury));
        f = o.faktura;
    } catch (const Blad&) {
        Komunikat(d, QStringLiteral("Brak faktury ") + plikFaktury, Ikona::Brak);
        // The plik field is still empty here, and that alone makes the save refuse, although
        // doZapisu stays true.
        return e;
    }
    e.plik = NotaDoFaktury(plikFaktury);
    // Characters 6 to 10 are the running number: Fz240300007.dat gives 00007, leading zeros kept.
    e.numerKolejny = plikFaktury.mid(6, 5);
    const NaglowekFakturyZakupu& h = f.naglowek;
    // Must run before the seller is filled, because that column is taken from the supplier group
    // in the application state, not from the header directly.
    PrzekazDostawce(stan, f);
    const PrzekazanieKontrahenta& k = stan.kontrahent;
    e.txtNrFaktury = h.NumerFaktury.tekst();
    e.txtDataWystawienia = zegar.Dzisiaj().toString(QStringLiteral("dd-MM-yyyy"));
    e.txtNrNOTY = QStringLiteral("KOR") + h.NumerFaktury.tekst();
    e.txtDataFaktury = h.DataZakupu.tekst();
    // Placed in PoleNoty order: the surname stays empty, the continuation of the supplier's name
    // goes to the first name box and the town to the post office box.
    e.sprzedawca = {k.NazwaKontrahenta,     QString(),           k.NazwaKontrahentaCd, k.NipKontrahenta,
                    k.KodPocztaKontrahenta, k.MiejscowoscKontrahenta, k.UlicaKontrahenta, k.NumerDomuKontrahenta};
    return e;
}

bool ZapiszNoteKorygujaca(AppState& stan, const NotaNaEkranie& e, Dialogs& d) {
    // Catches both a damaged saved note, through doZapisu, and a new note without an invoice,
    // whose empty file name fails the pattern.
    if (!e.doZapisu || !NazwaNotyKorygujacej(e.plik)) {
        Komunikat(d, QStringLiteral("Nota nie ma faktury zakupu, do której należy - nota nie może być zapisana !"),
                  Ikona::Krytyczna, QStringLiteral(" Nota korygująca"));
        return false;
    }
    NotaKorygujaca n;
    n.NumerKolejny = Item::Tekst(e.numerKolejny);
    n.Tytul = Item::Tekst(QStringLiteral("Nota Korygująca "));
    n.DataFaktury = Item::Tekst(e.txtDataFaktury);
    n.DataWystawienia = Item::Tekst(e.txtDataWystawienia);
    n.NrFaktury = n.NrFakturyPowt = Item::Tekst(e.txtNrFaktury);
    n.TelefonM = Item::Tekst(e.txtTelefonM);
    // Kolumny needs a note it may modify, so a copy stands in for the const parameter.
    NotaNaEkranie kopia = e;
    const auto kolumny = Kolumny(kopia);
    for (int k = 0; k < 4; ++k) {
        const auto pola = Kolumna(n, k);
        for (int i = 0; i < P::Liczba; ++i) *pola[i] = Item::Tekst((*kolumny[k])[i]);
    }
    try {
        const Sciezka plik = PlikWFakturach(stan, e.plik, true);
        ZapisPrzezPlikTymczasowy(plik, NazwaTymczasowaDla(plik), ZapiszNoteKorygujaca(n));
    } catch (const Blad& b) {
        Komunikat(d, QStringLiteral(" Nota nie zapisana błąd  nr ") + QString::number(b.numer()), Ikona::Krytyczna,
                  QStringLiteral(" Nota korygująca"));
        return false;
    }
    // Reached only after a successful write. The place is not among the items set above, so this
    // memory value is what carries it to the next note opened.
    stan.wlasna.MiejscowoscFirmy = e.txtMiejscowosc;
    stan.wlasna.TelefonFirmy = e.txtTelefonM;
    Komunikat(d, QStringLiteral(" Zapisana nota do faktury nr ") + e.txtNrFaktury, Ikona::Wykrzyknik, QStringLiteral(" Zapisana "));
    return true;
}

int DrukujOryginalIKopie(Uslugi& uslugi, const std::function<QByteArray(const QString& znak)>& obraz) {
    int przyjete = 0;
    for (const QString& znak : {QStringLiteral("Oryginał"), QStringLiteral("Kopia")}) {
        // An unset factory and a factory returning null both count as no printer. The loop then
        // ends, and jobs already taken stay counted, so the result can be 1.
        std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
        if (!p) {
            uslugi.dialogs.Komunikat(QStringLiteral("Brak drukarki w systemie - wydruk nie został wykonany !"),
                                     Przyciski::OK, Ikona::Krytyczna);
            break;
        }
        p->ObrazStrony(obraz(znak));
        p->Koniec();
        if (p->Przyjety()) ++przyjete;
    }
    return przyjete;
}

int DrukujNoteKorygujaca(NotaNaEkranie& e, Uslugi& uslugi, const std::function<QByteArray(const NotaNaEkranie&)>& obraz) {
    // Changed before the pictures are made, since obraz draws the note as it stands: the buttons
    // are absent and the request to return the copy appears in the print.
    e.cmdKoniec = e.cmdZapisznoteKORYGUJACA = false;
    e.cmdDrukuj = QStringLiteral(" Prosimy o potwierdzenie i odesłanie kopii noty na adres Nabywcy ");
    const int przyjete = DrukujOryginalIKopie(uslugi, [&](const QString& znak) {
        // The mark must be set before obraz is called, otherwise both jobs would carry the same
        // one.
        e.Label29 = znak;
        return obraz(e);
    });
    e.cmdKoniec = e.cmdZapisznoteKORYGUJACA = true;
    e.cmdDrukuj = QStringLiteral("&Drukuj");
    e.Label29 = QStringLiteral("Oryginał");
    return przyjete;
}

void ZamknijNoteKorygujaca(AppState& stan) { stan.dokument.WybranaNotaKorygujaca.clear(); }

QString FolderNotKorygujacych(const AppState& stan) { return ZnajdzSciezke(KatalogFirmy(stan), u"Faktury").pelna(); }

std::optional<QStringList> NotyKorygujace(const AppState& stan) {
    const QDir folder(FolderNotKorygujacych(stan));
    // A missing folder gives no value, which the caller can tell from an empty list for a folder
    // without notes.
    if (!folder.exists()) return std::nullopt;
    QStringList noty;
    for (const QString& n : folder.entryList(QDir::Files))
        if (n.startsWith(u"nota", Qt::CaseInsensitive) && n.endsWith(u".dat", Qt::CaseInsensitive)) noty << n;
    std::sort(noty.begin(), noty.end(), [](const QString& a, const QString& b) {
        // Names equal except for letter case are ordered by exact comparison, which keeps the list
        // the same on every call. As the digits have fixed width, name order is also year, month
        // and number order.
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return noty;
}
