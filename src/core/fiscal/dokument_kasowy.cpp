/*
 * Turns rows marked in the takings journal into a cash voucher, KP for money in or KW for money
 * out, then saves it under a number and prints it. DokumentZZaznaczonych fixes the kind, the lines
 * and the proposed number; the kind then selects the list of parties, the counter, the file name
 * and the wording. ZapiszKPKW writes the final number and date back into the PolaKPKW boxes and
 * LinieKPKW prints from those boxes, so a printout made after the save carries the saved number.
 * Amounts are summed as whole grosze and become text only for display, storage and print.
 */
#include "core/fiscal/dokument_kasowy.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/liczby.h"
#include "core/common/slownie.h"
#include "core/common/teksty.h"
#include "core/firm/numeracja.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/ports/printer.h"
#include "core/ports/uslugi.h"
#include "core/records/klient.h"
#include "core/records/kontrahent.h"

#include <QDir>
#include <QRegularExpression>

namespace {

QString Kwota(std::int64_t grosze) { return FormatujLiczbe(static_cast<double>(grosze) / 100.0, u"0.00"); }

// KP and KW draw from separate counters, so the same number can occur once in each series.
RodzajNumeru LicznikKPKW(RodzajKPKW r) { return r == RodzajKPKW::KP ? RodzajNumeru::KasaPrzyjmie : RodzajNumeru::KasaWyda; }

// The gross unit price of a takings row as a number.
double Cena(const WierszRaportuDziennego& w) {
    // Only the sign of this number matters: it picks the column of the line, while the amount
    // itself comes from wartoscGrosze.
    return LiczbaNaPoczatku(w.k[KolumnaUtargu::Brutto], Przecinek::JakKropka);
}

}  // namespace

// The seven columns stand in one order here, in SzerokosciKPKW and in Komorki. ZapiszKPKW and
// LinieKPKW take the cells by index, so a column moved in one place has to move in all of them.
const std::array<QString, 7>& NaglowkiKPKW() {
    static const std::array<QString, 7> n = {QStringLiteral("NrKol"), QStringLiteral("Nazwa towaru        "),
                                             QStringLiteral("Brutto"), QStringLiteral("Ilość"),
                                             QStringLiteral("WartoBrutto"), QStringLiteral("Winen"), QStringLiteral("Ma   ")};
    return n;
}
const std::array<int, 7>& SzerokosciKPKW() {
    static const std::array<int, 7> s = {500, 5450, 1000, 600, 1000, 800, 800};
    return s;
}

// Without a kind, that is with no rows marked, this and the labels below fall back to neutral
// texts.
QString DokumentKPKW::caption() const {
    if (!rodzaj) return QStringLiteral("Kp lub KW ");
    return *rodzaj == RodzajKPKW::KP ? QStringLiteral(" Dokument KP - Kasa Przyjmie") : QStringLiteral(" Dokument KW - Kasa Wypłaci");
}
QString DokumentKPKW::Label1() const {
    if (!rodzaj) return QStringLiteral("Numer");
    return *rodzaj == RodzajKPKW::KP ? QStringLiteral("Numer KP") : QStringLiteral("Numer KW");
}
QString DokumentKPKW::Label4() const {
    if (!rodzaj) return QString();
    return *rodzaj == RodzajKPKW::KP ? QStringLiteral("Winien") : QStringLiteral("Ma");
}
// The proposed number. ZapiszKPKW compares the box with this same text to tell whether the user
// typed another one.
QString DokumentKPKW::txtNrKPKW() const { return rodzaj ? QString::number(oferta) : QString(); }
// The total keeps its sign, so a KW with more paid out than taken in shows a negative amount.
QString DokumentKPKW::LbKwotaRazem() const { return FormatujLiczbe(static_cast<double>(suma) / 100.0, u"#########0.00"); }

// The side a line does not use is given as a zero amount, not as an empty cell.
QStringList DokumentKPKW::Komorki(const LiniaKPKW& l) {
    return {l.nrKol, l.nazwa, l.brutto, l.ilosc, l.wartosc, Kwota(l.winien), Kwota(l.ma)};
}

// Each row goes to one side and into the signed total. Rows of 5000 and -2000 grosze, the second
// with a negative price, give winien 5000, ma 2000 and suma 3000, hence a KP.
DokumentKPKW DokumentZZaznaczonych(const std::vector<WierszRaportuDziennego>& zaznaczone, const AppState& stan) {
    DokumentKPKW d;
    for (const WierszRaportuDziennego& w : zaznaczone) {
        LiniaKPKW l;
        l.nrKol = w.k[KolumnaUtargu::NrKol];
        l.nazwa = w.k[KolumnaUtargu::Nazwa];
        l.brutto = w.k[KolumnaUtargu::Brutto];
        l.ilosc = w.k[KolumnaUtargu::Ilosc];
        l.wartosc = w.k[KolumnaUtargu::WartoscBrutto];
        l.wartoscGrosze = w.wartoscGrosze;
        // The unit price decides the side, not the value of the row. Whichever side is taken,
        // winien less ma equals the row's value, so the two column totals always differ by exactly
        // suma.
        if (Cena(w) >= 0)
            l.winien = w.wartoscGrosze;
        else
            l.ma = -w.wartoscGrosze;
        d.suma += w.wartoscGrosze;
        d.linie.push_back(std::move(l));
    }
    // An empty selection leaves the kind unset, which ZapiszKPKW refuses as an empty document.
    if (!d.linie.empty()) {
        // A total of exactly zero counts as KW.
        d.rodzaj = d.suma > 0 ? RodzajKPKW::KP : RodzajKPKW::KW;
        // Only a proposal read from the shared state; the save takes the number from the counter
        // itself.
        d.oferta = *d.rodzaj == RodzajKPKW::KP ? stan.kasa.NumerKP : stan.kasa.NumerKPKW;
    }
    return d;
}

// A KP lists the customers; a KW, and also a document without a kind, lists the suppliers. Trouble
// with the file does not reach the caller as a Blad: it comes back as an empty list with komunikat
// filled.
ListaStronKPKW CzytajStronyKPKW(const AppState& stan, const DokumentKPKW& d) {
    ListaStronKPKW lista;
    const QString katalog = KatalogFirmy(stan);
    const bool klienci = d.rodzaj == RodzajKPKW::KP;
    const Sciezka plik = klienci ? PlikKlientow(katalog) : PlikKontrahentow(katalog);
    // Clears what was already added, so a message never comes with part of a list.
    const auto brak = [&](const QString& powod) {
        lista.strony.clear();
        lista.komunikat = QStringLiteral(" Lista ") + (klienci ? QStringLiteral("klientów") : QStringLiteral("dostawców")) +
                          QStringLiteral(" jest pusta: ") + powod + QStringLiteral(" ") + plik.pelna();
    };
    if (!plik.istniejePlik()) {
        brak(QStringLiteral("brak pliku"));
        return lista;
    }
    try {
        const auto dodaj = [&](const QString& nazwa, const QString& reszta, const QString& adres, const QString& konto) {
            lista.strony.push_back({nazwa + u' ' + reszta, nazwa, reszta, adres, konto});
        };
        const auto adres = [](std::initializer_list<QString> czesci) {
            QStringList c(czesci);
            return c.join(u' ');
        };
        if (klienci) {
            const auto o = CzytajKlientow(plik);
            // The comma expression runs brak first, which empties the list and sets the message,
            // and then returns that list. A file read only in part is refused whole.
            if (!o.caly()) return brak(QStringLiteral("plik nie czyta się w całości:")), lista;
            for (const Klient& k : o.rekordy)
                dodaj(k.NazwiskoKl.tekst(), k.ImieKl.tekst(),
                      adres({k.KodKl.tekst(), k.PocztaKl.tekst(), k.MiejscowoscKl.tekst(), k.NrDomuKl.tekst(), k.NrLokaluKl.tekst()}),
                      k.NrKontaWnMa.tekst());
        } else {
            const auto o = CzytajKontrahentow(plik);
            if (!o.caly()) return brak(QStringLiteral("plik nie czyta się w całości:")), lista;
            // Suppliers get an empty account; only the customer branch has one to pass on.
            for (const Kontrahent& k : o.rekordy)
                dodaj(k.Nazwa.tekst(), k.NazwaCd.tekst(),
                      adres({k.KodPocztowy.tekst(), k.Poczta.tekst(), k.Miejscowosc.tekst(), k.NrDomu.tekst(), k.NrLokalu.tekst()}),
                      {});
        }
    } catch (const Blad& b) {
        brak(QStringLiteral("błąd %1 %2 -").arg(b.numer()).arg(b.opis()));
    }
    return lista;
}

namespace {

const QString kTytulZapisu = QStringLiteral(" Zapisz dokument kasowy ");

// Shows the refusal only; the caller still has to return nothing itself.
void Odmowa(Dialogs& dialogs, const QString& tekst, const QString& tytul = kTytulZapisu) {
    dialogs.Komunikat(tekst, Przyciski::OK, Ikona::Krytyczna, tytul);
}

// Whether a voucher of the kind and number exists on any day of the date's month.
bool JestWMiesiacu(const QString& katalog, RodzajKPKW rodzaj, int numer, const QDate& data) {
    const Sciezka folder = ZnajdzSciezke(katalog, FolderKPKW(rodzaj));
    if (!folder.istniejeFolder()) return false;
    const QString wzor = (rodzaj == RodzajKPKW::KP ? QStringLiteral("Kp") : QStringLiteral("Kw")) +
                         QStringLiteral("%1").arg(numer, 5, 10, QChar(u'0')) + QStringLiteral("?\?-") +
                         data.toString(QStringLiteral("MM-yyyy")) + QStringLiteral(".dta");
    return !QDir(folder.pelna()).entryList({wzor}, QDir::Files | QDir::CaseSensitive).isEmpty() ||
           !QDir(folder.pelna()).entryList({wzor}, QDir::Files).isEmpty();
}

}  // namespace

// Without `zapisany` the voucher is new and takes a number; with it the same voucher is written
// again under its old number and date. Every refusal shows a message and returns nothing, with the
// boxes still as the user left them.
std::optional<ZapisanyKPKW> ZapiszKPKW(const AppState& stan, const DokumentKPKW& d, PolaKPKW& pola,
                                       const std::optional<ZapisanyKPKW>& zapisany, Dialogs& dialogs,
                                       const ZapisWieluPlikow::PunktKroku& punkt) {
    if (!d.rodzaj || d.linie.empty()) {
        Odmowa(dialogs, QStringLiteral("Zastanów się co robisz !! Dokument jest pusty !! "),
               QStringLiteral(" Błąd - musisz wskazać pozycje w dzienniku utargu na którą wypisujesz dok ! "));
        return std::nullopt;
    }
    if (pola.txtNazwisko.isEmpty()) {
        Odmowa(dialogs, QStringLiteral("Brak dla kogo wypisywany jest dokument - to ważne!! "), QStringLiteral(" Wybierz z listy lub wpisz"));
        return std::nullopt;
    }
    const RodzajKPKW rodzaj = *d.rodzaj;
    const RodzajNumeru licznik = LicznikKPKW(rodzaj);
    const QString katalog = KatalogFirmy(stan);
    ZapisanyKPKW wynik;
    std::optional<int> wpisany;
    // A repeated save ignores what the number and date boxes now hold. Both `wpisany` and `numer`
    // stay empty, so the counter is neither raised nor written.
    if (zapisany) {
        wynik = *zapisany;
    } else {
        static const QRegularExpression data(QStringLiteral("^[0-9]{2}-[0-9]{2}-[0-9]{4}$"));
        const QString tekstDaty = pola.txtdataKPKW.trimmed();
        wynik.data = QDate::fromString(tekstDaty, QStringLiteral("dd-MM-yyyy"));
        // Both tests are needed: the pattern fixes the layout of two, two and four digits, and
        // isValid refuses days that do not exist, such as 31-02.
        if (!data.match(tekstDaty).hasMatch() || !wynik.data.isValid()) {
            Odmowa(dialogs, QStringLiteral(" Data dokumentu \"%1\" nie jest datą dd-mm-yyyy - dokumentu nie zapisano ")
                                .arg(pola.txtdataKPKW));
            return std::nullopt;
        }
        const QString nr = pola.txtNrKPKW.trimmed();
        // The comparison is of texts, so "007" against a proposed 7 counts as typed by hand and
        // goes through the checks below.
        if (nr != QString::number(d.oferta)) {
            static const QRegularExpression cyfry(QStringLiteral("^[0-9]{1,5}$"));
            // Text that is not one to five digits becomes 0, which the range test then refuses.
            // Five digits is also the width of the number in the file name.
            const int n = cyfry.match(nr).hasMatch() ? LiczbaCalkowita(nr).value_or(0) : 0;
            if (n < 1 || n > kNajwyzszyNumer) {
                Odmowa(dialogs, QStringLiteral(" Numer dokumentu \"%1\" nie jest liczbą od 1 do %2 - dokumentu nie zapisano ")
                                    .arg(pola.txtNrKPKW)
                                    .arg(kNajwyzszyNumer));
                return std::nullopt;
            }
            // The test covers one month only: the same number in another month does not stand in
            // the way.
            if (JestWMiesiacu(katalog, rodzaj, n, wynik.data)) {
                Odmowa(dialogs, QStringLiteral(" Dokument %1 nr %2 jest już w rejestrze miesiąca %3 - dokumentu nie zapisano ")
                                    .arg(FolderKPKW(rodzaj))
                                    .arg(n, 5, 10, QChar(u'0'))
                                    .arg(wynik.data.toString(QStringLiteral("MM-yyyy"))));
                return std::nullopt;
            }
            wpisany = n;
        }
    }
    const QString tekstDaty = wynik.data.toString(QStringLiteral("dd-MM-yyyy"));
    try {
        // A year without counters gets them, with their twin, before the save.
        if (!zapisany) {
            const MiejsceNumeru m = MiejsceNumeruDokumentu(stan, licznik, tekstDaty);
            if (!m.tabela.istniejePlik()) OtworzTabeleNumeracji(m, stan);
        }
        // The voucher and the counter table go through this one object and are committed together
        // by zatwierdz, so that a number is not used up without its voucher.
        ZapisWieluPlikow zapis;
        if (punkt) zapis.ustawPunktKroku(punkt);
        std::optional<PobranyNumer> numer;
        if (!zapisany) {
            // A typed number raises the counter to it; otherwise the next number is drawn now.
            // That may differ from d.oferta, so from here on only wynik.numer is used.
            numer = wpisany ? PodniesNumerKoncowy(zapis, stan, licznik, *wpisany, tekstDaty, 2)
                            : PobierzNastepnyNumer(zapis, stan, licznik, tekstDaty, 2);
            wynik.numer = numer->numer;
        }
        const std::optional<QString> nazwa = NazwaPlikuKPKW(rodzaj, wynik.numer, wynik.data);
        // A voucher that gets no file name is thrown as a Blad, so the catch below reports it like
        // a failed write.
        if (!nazwa) throw Blad(NumerBledu::NiezgodnoscTypu, QStringLiteral("numer %1").arg(wynik.numer));
        ZnajdzFolderTworzac(katalog, FolderKPKW(rodzaj));
        const Sciezka plik = ZnajdzSciezke(katalog, *nazwa);
        PlikKPKW p;
        NaglowekKPKW& h = p.naglowek;
        // Stored padded to five digits, 12 as "00012", while the box afterwards shows plain 12.
        h.Numer = Item::Tekst(QStringLiteral("%1").arg(wynik.numer, 5, 10, QChar(u'0')));
        h.Nazwisko = Item::Tekst(pola.txtNazwisko);
        h.Imie = Item::Tekst(pola.txtImie);
        h.Adres = Item::Tekst(pola.txtAdres);
        h.NumerKonta = Item::Tekst(pola.txtNumerKonta);
        h.Data = Item::Tekst(tekstDaty);
        for (const LiniaKPKW& l : d.linie) {
            const QStringList c = DokumentKPKW::Komorki(l);
            PozycjaKPKW& r = p.pozycje.emplace_back();
            // The pointers follow the order of Komorki. They are used up before the next
            // emplace_back, which may move the records.
            Item* pola7[] = {&r.NrKol, &r.Nazwa, &r.Brutto, &r.Ilosc, &r.WartoBrutto, &r.Winien, &r.Ma};
            for (int i = 0; i < 7; ++i) *pola7[i] = Item::Tekst(c[i]);
        }
        zapis.wez(plik, 1);
        // Cutting four characters removes ".dta", so the temporary file has the voucher's name
        // with a T before the extension.
        zapis.zapisz(plik, plik.nazwa().chopped(4) + QStringLiteral("T.dta"), ZapiszPlikKPKW(p));
        // Only a new voucher has drawn a number, so only then is there a table to store.
        if (numer) ZapiszTabele(zapis, *numer);
        zapis.zatwierdz();
    } catch (const Blad& b) {
        Odmowa(dialogs, QStringLiteral(" Dokumentu nie zapisano - błąd %1 %2%3. Dokument i licznik są bez zmian. ")
                            .arg(b.numer())
                            .arg(b.opis(), b.plik().isEmpty() ? QString() : QStringLiteral(" - ") + b.plik()));
        return std::nullopt;
    }
    // The boxes change only after the commit; a failed save leaves the typed number and date to be
    // corrected.
    pola.txtNrKPKW = QString::number(wynik.numer);
    pola.txtdataKPKW = tekstDaty;
    dialogs.Komunikat(QStringLiteral(" Dokument został zapisany w rejestrze "), Przyciski::OK, Ikona::Informacja,
                      QStringLiteral(" Zapisano "));
    // Passed back in as `zapisany`, this makes the next save rewrite the same voucher.
    return wynik;
}

// ---- the printout

namespace {
const QString kM = QStringLiteral("   ");
// The columns are 4, 45, 9, 9 and 9 characters wide; the padding of the cells in LinieKPKW must
// keep to these widths.
const QString kRegula = QStringLiteral("|====|=============================================|=========|=========|=========|");

QString TekstRodzaju(const DokumentKPKW& d) {
    return d.rodzaj == RodzajKPKW::KW ? QStringLiteral(" KW wypłacenia gotówki ") : QStringLiteral(" KP przyjęcia gotówki ");
}
}  // namespace

// Gives the lines of one copy, marked with `znak`. The party, number and date come from the boxes,
// not from the stored file.
QStringList LinieKPKW(const DokumentKPKW& d, const PolaKPKW& pola, const AppState& stan, const QString& znak) {
    const bool kw = d.rodzaj == RodzajKPKW::KW;
    const QString przedrostek = !d.rodzaj ? QString() : kw ? QStringLiteral(" Dla :") : QStringLiteral(" Od  :");
    const QString podpis = d.rodzaj == RodzajKPKW::KP ? QStringLiteral(" wpłacający gotówkę") : QStringLiteral(" odbierający gotówkę ");
    const QString rodzaj = TekstRodzaju(d);
    const QString T = d.LbKwotaRazem();
    // The confirmation names the direction in words, so its amount goes without a sign: a suma of
    // -2000 grosze is confirmed as 20 zł, while the total row keeps the minus.
    const QString bezZnaku = FormatujLiczbe(static_cast<double>(std::llabs(d.suma)) / 100.0, u"#########0.00");
    const QString nr = pola.txtNrKPKW.trimmed();
    // Padded on the left and cut to the last five characters: "12" gives "nr 00012". An empty box
    // leaves out the "nr" too.
    const QString numer = nr.isEmpty() ? QString() : QStringLiteral("nr ") + QStringLiteral("00000%1").arg(nr).right(5);
    QStringList l;
    l << QString() << QString() << kM + znak << QString();
    l << kM + QStringLiteral("    Dokument ") + rodzaj + u' ' + numer + QStringLiteral("  kasa ") + stan.firma.SkrotFirmy +
             QStringLiteral(" z dnia  ") + pola.txtdataKPKW.trimmed();
    l << QString() << QString();
    l << (przedrostek.isEmpty() ? QString() : kM + przedrostek) + kM + pola.txtNazwisko + u' ' + pola.txtImie + u' ' + pola.txtAdres;
    l << kM + QStringLiteral(" Nr Konta rozliczeniowego Wn / MA = ") + pola.txtNumerKonta;
    l << kM + kRegula;
    l << kM + QStringLiteral("|NrPo| Tytuł                                       |  Kwota  |   Wn    |   Ma    |");
    l << kM + kRegula;
    std::int64_t wn = 0, ma = 0;
    int n = 0;
    for (const LiniaKPKW& x : d.linie) {
        const QStringList c = DokumentKPKW::Komorki(x);
        // Rows are numbered afresh from 1; the number they had in the takings journal is not
        // printed.
        l << kM + u'|' + DoPrawej(QString::number(++n), 4) + u'|' + DoLewej(x.nazwa, 45) + u'|' + DoPrawej(c[4], 9) + u'|' +
                 DoPrawej(c[5], 9) + u'|' + DoPrawej(c[6], 9) + u'|';
        l << kM + QStringLiteral("|----|---------------------------------------------|---------|---------|---------|");
        wn += x.winien;
        ma += x.ma;
    }
    l << kM + kRegula;
    // For lines of 50 zł on Wn and 20 zł on Ma the three totals are 30, 50 and 20.
    l << kM + QStringLiteral("|  x | Razem                                       |") + FormatKwoty9(T) + u'|' +
             FormatKwoty9(static_cast<double>(wn) / 100.0) + u'|' + FormatKwoty9(static_cast<double>(ma) / 100.0) + u'|';
    l << kM + kRegula << QString();
    l << kM + QStringLiteral("    Potwierdzenie ") + rodzaj + QStringLiteral(" w kwocie ") + bezZnaku + QStringLiteral(" zł");
    l << QString();
    // The words are made from the same text as the figure above, so the two cannot differ.
    l << kM + QStringLiteral(" Słownie : ") + KwotaSlownie(bezZnaku, u"PLN");
    l << QString() << QString();
    l << kM + QStringLiteral(" .....................................             ...........................");
    l << kM + QStringLiteral(" Pieczatka kasy i podpis                             ") + podpis;
    l << QString() << QString() << QString();
    l << QStringLiteral(" ==============================================================================================");
    l << QString() << QString();
    return l;
}

// False means either that the user declined, with no further message, or that printing failed,
// which is reported.
bool DrukujKPKW(const DokumentKPKW& d, const PolaKPKW& pola, const AppState& stan, Uslugi& uslugi) {
    if (uslugi.dialogs.Komunikat(QStringLiteral(" Potwierdzenie ") + TekstRodzaju(d), Przyciski::TakNie, Ikona::Informacja,
                                 QStringLiteral(" Operacja finansowa na ")) != Odpowiedz::Tak)
        return false;
    // The printer factory may be unset or give nothing; `numer` then keeps the code for an
    // unavailable printer.
    std::unique_ptr<Printer> p = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    int numer = NumerBledu::BladDrukarkiNiedostepna;
    if (p) {
        p->Linia(QString());
        p->Czcionka(QStringLiteral("Courier New"), 10, false);
        // Original and copy go into one print job, so they are accepted or refused together.
        for (const QString& znak : {QStringLiteral("     Oryginał"), QStringLiteral("     Kopia   ")})
            for (const QString& l : LinieKPKW(d, pola, stan, znak)) p->Linia(l);
        p->Koniec();
        // Asked only after Koniec has closed the job.
        if (p->Przyjety()) return true;
        numer = NumerBledu::BladDrukarki;
    }
    uslugi.dialogs.Komunikat(QStringLiteral(" Dokumentu nie wydrukowano - błąd %1 %2 ").arg(numer).arg(OpisBledu(numer)),
                             Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Drukowanie "));
    return false;
}
