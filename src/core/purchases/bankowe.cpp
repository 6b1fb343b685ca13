/*
 * Collects a company's bank operations, either from the numbered text statements of a year or from
 * one Excel workbook, and lets the result be searched and printed. Statements are parsed on
 * several threads into separate results, which are then merged in the order of their numbers up to
 * the first one that broke off. A row from a statement holds only places in the file's shared
 * bytes and makes its texts when asked; a row from a workbook, or one that was changed, owns its
 * texts. The search and the printout read both kinds through the same column operator. The choice
 * of source and the statement folder are kept in the company's settings file.
 */
#include "core/purchases/bankowe.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/formaty.h"
#include "core/common/kodowanie.h"
#include "core/common/liczby.h"
#include "core/common/nip.h"
#include "core/common/pliki.h"
#include "core/common/rownolegle.h"
#include "core/common/teksty.h"
#include "core/common/zaokraglenia.h"
#include "core/formats/odczyt_pola.h"
#include "core/formats/plik_danych.h"
#include "core/formats/plik_w_folderze.h"
#include "core/formats/skoroszyt.h"
#include "core/goods/pliki_towarowe.h"
#include "core/records/ustawienia_firmy.h"
#include "core/records/wyciag_bankowy.h"

#include <QDate>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace B = KolumnaBankowa;

namespace {
// Statement numbers run from 1 to this one; it fixes how many files are tried for a year.
constexpr int kOstatniWyciag = 390;
constexpr int kBladSkoroszytu = 1004;

// Text in any other form gives an invalid date, so callers test isValid before they rely on it.
QDate Data(const QString& t) { return QDate::fromString(t, QStringLiteral("dd-MM-yyyy")); }

QString Suma(const SumaKwot& s) { return TekstLiczby(s.wartosc()); }

void Przerwanie(Dialogs& dialogs, const QString& gdzie) {
    dialogs.Komunikat(QStringLiteral("Odczyt wyciągów przerwany: ") + gdzie + QStringLiteral(". Pokazano operacje odczytane do tego miejsca."),
                      Przyciski::OK, Ikona::Wykrzyknik, QStringLiteral("Rozliczenia bankowe"));
}

// The description of an operation: its two parts one after the other, else its other description, else "wplata
// wlasna"; a blank before one that begins with a digit from 1 to 9.
QString OpisOperacji(QByteArrayView opis5, QByteArrayView opis6, QByteArrayView opis9) {
    const qsizetype n = opis5.size() + opis6.size();
    if (n == 0 && opis9.isEmpty()) return QStringLiteral("wplata wlasna");
    // The view that opens the text decides about the blank. It cannot be empty here, since the
    // case with nothing in all three has already returned, so reading its first byte is in order.
    const QByteArrayView pierwsza = n > 0 ? (opis5.isEmpty() ? opis6 : opis5) : opis9;
    const bool odstep = pierwsza[0] >= '1' && pierwsza[0] <= '9';
    // The characters start out unset, so each one must be written below. Windows-1250 has one byte
    // per character, which makes the byte counts the text's length: parts of 7 and 6 bytes, the
    // first beginning with 1, need 14 places with the blank.
    QString opis(odstep + (n > 0 ? n : opis9.size()), Qt::Uninitialized);
    QChar* w = opis.data();
    if (odstep) *w++ = u' ';
    if (n > 0) {
        ZWindows1250Do(opis5, w);
        ZWindows1250Do(opis6, w + opis5.size());
    } else {
        ZWindows1250Do(opis9, w);
    }
    return opis;
}

// What one statement file of the year gave: its operations (numbered within the file), their totals, and why
// the reading stopped in it, if it did.
struct OdczytPlikuWyciagu {
    // False when the year has no such statement; the merge then takes up nothing from it and goes
    // on.
    bool jest = false;
    std::vector<std::pair<std::shared_ptr<const WierszBankowy::BlokWyciagu>, WierszBankowy::ZWyciagu>> wiersze;
    int operacji = 0;  // every operation of the account, the ones of another chosen account too
    SumaKwot wyslane, otrzymane;
    QString przerwanie;  // the message's place, "<file>, ..." or "<file> - ..."; empty: read to its end
};

// Runs on a worker thread, so it shows no message and changes nothing but its own result; a
// failure is put into przerwanie for the caller to report once the files are merged.
OdczytPlikuWyciagu CzytajPlikWyciagu(const Sciezka& folder, const QString& nazwa, const QString& konto,
                                     const QString& kontoFirmy, const QString& wybraneKonto) {
    OdczytPlikuWyciagu w;
    const OdczytPlikuWFolderze odczyt = CzytajPlikWFolderze(folder, nazwa);
    // A gap in the numbering is not a failure: without a text in przerwanie the later statements
    // are still taken.
    if (!odczyt.plik.jestPlikiem) return w;
    w.jest = true;
    const Sciezka& plik = odczyt.plik.sciezka;
    if (odczyt.blad) {
        w.przerwanie = plik.nazwa() + QStringLiteral(" - ") + odczyt.blad->opis();
        return w;
    }
    const QByteArray& bajty = odczyt.bajty;
    // A row keeps the statement's bytes and where its values stand; its texts are made when shown.
    const auto miejsce = [&](QByteArrayView v) {
        // Places are distances from the start of bajty, so the views the parser hands over have to
        // lie inside that array.
        return WierszBankowy::Miejsce{static_cast<std::int32_t>(v.data() - bajty.constData()), static_cast<std::int32_t>(v.size())};
    };
    std::shared_ptr<const WierszBankowy::BlokWyciagu> blok;
    const QString przerwanie = PrzejdzWyciagBankowy(bajty, konto, [&](const QString& data, const OperacjaWyciaguBajty& op) {
        // Counted before the account filter, so a row's number is its position in the statement.
        // If the second of three operations belongs to another account, the rows carry 1 and 3.
        ++w.operacji;
        if (!wybraneKonto.isEmpty() && wybraneKonto != (op.konto.isEmpty() ? kontoFirmy : ZWindows1250(op.konto))) return;
        // Operations that follow one another with the same date share one block. The block holds
        // the statement's bytes, so they live as long as a row still refers to them.
        if (!blok || blok->data != data) blok = std::make_shared<const WierszBankowy::BlokWyciagu>(WierszBankowy::BlokWyciagu{bajty, data, kontoFirmy});
        const double kwota = LiczbaNaPoczatku(op.kwota, Przecinek::JakKropka);
        WierszBankowy::ZWyciagu r;
        r.numer = w.operacji;
        // An amount of zero counts as sent. The sign is kept in the sum: -25.50 goes to the sent
        // operations and makes their total -25.50.
        r.wyslana = !(kwota > 0);
        (r.wyslana ? w.wyslane : w.otrzymane).dodaj(kwota);
        r.kwota = miejsce(op.kwota);
        r.nazwa = miejsce(op.nazwa);
        r.adres = miejsce(op.adres);
        r.konto = miejsce(op.konto);
        r.opis5 = miejsce(op.opis5);
        r.opis6 = miejsce(op.opis6);
        r.opis9 = miejsce(op.opis9);
        w.wiersze.emplace_back(blok, r);
    });
    // The operations read before the break stay in the result; only the place is noted.
    if (!przerwanie.isEmpty()) w.przerwanie = plik.nazwa() + QStringLiteral(", ") + przerwanie;
    return w;
}

OperacjeBankowe Wyciagi(const AppState& stan, const OpcjeBankowe& o, Dialogs& dialogs) {
    OperacjeBankowe wynik;
    SumaKwot wyslane, otrzymane;
    // The rows go to the caller as they are, not copied: nothing is read after.
    const auto koniec = [&] {
        // Every way out passes through here, so a run that ends early still returns its totals as
        // texts.
        wynik.wyslane = Suma(wyslane);
        wynik.otrzymane = Suma(otrzymane);
        return std::move(wynik);
    };
    const QDate od = Data(o.dataOd);
    // If the start date is not valid, its last four characters may still give the year: 00-00-2016
    // reads as 2016. Failing that, the year is 0.
    const int rok = od.isValid() ? od.year() : LiczbaCalkowita(o.dataOd.right(4)).value_or(0);
    if (o.sciezkaH.isEmpty() || !Sciezka(o.sciezkaH).istniejeFolder()) {
        Przerwanie(dialogs, QStringLiteral("brak folderu wyciągów ") + o.sciezkaH);
        return koniec();
    }
    const QString& kontoFirmy = stan.wlasna.KontoFirmy1;
    // The statements are searched with the account without blanks, while the filter and the rows
    // use it as it is written in the company's data.
    const QString konto = KontoBezSpacji(kontoFirmy);
    const Sciezka folder(o.sciezkaH);
    // The statements are read on a few threads, each file on its own (a row shares only its own file's bytes);
    // they are taken up in the order of their numbers, up to the first that stops the reading.
    std::vector<OdczytPlikuWyciagu> pliki(kOstatniWyciag);
    // The vector has its full size beforehand and each file writes only to its own element, so no
    // lock is needed. Files after a broken one are read too, and left out by the merge.
    NaWatkach(pliki.size(), 8, [&](std::size_t pierwszy, std::size_t ostatni) {
        for (std::size_t i = pierwszy; i < ostatni; ++i)
            pliki[i] = CzytajPlikWyciagu(folder, NazwaWyciagu(rok, static_cast<int>(i) + 1), konto, kontoFirmy, o.wybraneKonto);
    });
    // The files taken up: those up to the first that stops the reading, each file's rows numbered on after the
    // operations of the files before.
    std::vector<std::size_t> odWiersza(pliki.size() + 1, 0);
    // Both tables hold running totals from the files before. If the first file has 3 operations
    // and the second 4, odNumeru is 0, 3, 7, and the second file's first operation becomes number
    // 4.
    std::vector<int> odNumeru(pliki.size() + 1, 0);
    std::size_t wziete = 0;
    QString przerwanie;
    while (wziete < pliki.size() && przerwanie.isEmpty()) {
        const OdczytPlikuWyciagu& p = pliki[wziete];
        odWiersza[wziete + 1] = odWiersza[wziete] + p.wiersze.size();
        odNumeru[wziete + 1] = odNumeru[wziete] + p.operacji;
        wyslane.dodajGrosze(p.wyslane.grosze());
        otrzymane.dodajGrosze(p.otrzymane.grosze());
        // Taken after the file's rows and totals have been counted, so the file in which the
        // reading stopped still contributes what was read from it.
        przerwanie = p.przerwanie;
        ++wziete;
    }
    wynik.wiersze.reserve(odWiersza[wziete]);
    for (std::size_t i = 0; i < wziete; ++i)
        for (auto& [blok, r] : pliki[i].wiersze) {
            // Turns the number within the file into one that runs on over all files taken up, with
            // operations hidden by the filter counted in.
            r.numer += odNumeru[i];
            wynik.wiersze.emplace_back(std::move(blok), r);
        }
    if (!przerwanie.isEmpty()) Przerwanie(dialogs, przerwanie);
    return koniec();
}

OperacjeBankowe Skoroszyt(const AppState& stan, const OpcjeBankowe& o, Archiver* archiwizator, Dialogs& dialogs) {
    OperacjeBankowe wynik;
    if (o.dataOd.isEmpty()) {
        dialogs.Komunikat(QStringLiteral("Brak wpisanej Daty początkowej"), Przyciski::OK, Ikona::Krytyczna);
        return wynik;
    }
    const std::optional<QString> nazwa = NazwaSkoroszytu(o.dataOd, o.dataDo);
    // With dates that give no file name, the path is only text for the error message: the two
    // dates as they were typed.
    const QString sciezka = nazwa ? ZnajdzSciezke(KatalogFirmy(stan), *nazwa).pelna() : o.dataOd + u' ' + o.dataDo;
    SumaKwot wyslane, otrzymane;
    try {
        // Bad dates and a missing archiver are raised as the same kind of error as an unreadable
        // workbook, so one handler reports them all.
        if (!nazwa || !archiwizator) throw Blad(kBladSkoroszytu, {});
        const ArkuszSkoroszytu a = CzytajAktywnyArkusz(CzytajPlik(Sciezka(sciezka)), *archiwizator);
        // The sheet is read from its first row, and the first row with an empty column A ends it;
        // anything below that is not looked at.
        for (int r = 1;; ++r) {
            const QString data = a.komorka(QStringLiteral("A"), r);
            if (data.isEmpty()) break;
            // Only W in column C marks a sent amount; with any other text the amount is received.
            const bool wyslana = a.komorka(QStringLiteral("C"), r) == u"W";
            const QString kwota = a.komorka(QStringLiteral("R"), r);
            (wyslana ? wyslane : otrzymane).dodaj(LiczbaNaPoczatku(kwota, Przecinek::JakKropka));
            // The texts are placed by position from column 0 on, so their order must follow the
            // KolumnaBankowa numbers.
            wynik.wiersze.push_back({QString::number(r), data, wyslana ? kwota : QString(), wyslana ? QString() : kwota,
                                     a.komorka(QStringLiteral("T"), r), a.komorka(QStringLiteral("J"), r),
                                     a.komorka(QStringLiteral("K"), r), a.komorka(QStringLiteral("E"), r),
                                     a.komorka(QStringLiteral("N"), r)});
        }
    } catch (const Blad&) {
        // Unlike the text statements, a workbook that fails part of the way shows no rows at all,
        // and the totals stay empty.
        wynik.wiersze.clear();
        dialogs.Komunikat(QStringLiteral("Błąd - brak dostepu do pliku Excel =") + sciezka + QStringLiteral(" z Banku ") +
                              QString::number(kBladSkoroszytu) + QStringLiteral(" w linii 2"),
                          Przyciski::OK, Ikona::Krytyczna);
        dialogs.Komunikat(QStringLiteral("Kliknij opcje do 05-2016"), Przyciski::OK, Ikona::Informacja);
        return wynik;
    }
    // Sent amounts are added up as the sheet gives them and the total's sign is turned at the end:
    // 100.00 is returned as -100.00.
    SumaKwot ujemne;
    ujemne.dodajGrosze(-wyslane.grosze());
    wynik.wyslane = Suma(ujemne);
    wynik.otrzymane = Suma(otrzymane);
    return wynik;
}
}  // namespace

// The name is made of the start date as year, day, month and the end date as day, month:
// 01-05-2016 to 31-05-2016 gives Bankowe\EC1601053105.xlsx. The end date's year does not appear in
// it.
std::optional<QString> NazwaSkoroszytu(const QString& dataOd, const QString& dataDo) {
    const QDate od = Data(dataOd), doD = Data(dataDo);
    if (!od.isValid() || !doD.isValid()) return std::nullopt;
    return QStringLiteral("Bankowe\\EC") + od.toString(QStringLiteral("yyddMM")) + doD.toString(QStringLiteral("ddMM")) +
           QStringLiteral(".xlsx");
}

OperacjeBankowe PokazBankowe(const AppState& stan, const OpcjeBankowe& opcje, Archiver* archiwizator, Dialogs& dialogs) {
    // The archiver is needed for the workbook only; the text statements are read without it.
    return opcje.tekstowe ? Wyciagi(stan, opcje, dialogs) : Skoroszyt(stan, opcje, archiwizator, dialogs);
}

// ---- the rows

WierszBankowy::WierszBankowy(std::initializer_list<QString> teksty)
    : teksty_(std::make_shared<std::array<QString, B::Liczba>>()) {
    // Texts fill the columns from 0; columns left over stay empty, and texts beyond the last
    // column are dropped.
    std::size_t k = 0;
    for (const QString& t : teksty)
        if (k < teksty_->size()) (*teksty_)[k++] = t;
}

QString WierszBankowy::bajty(Miejsce m) const { return ZWindows1250(QByteArrayView(blok_->bajty.constData() + m.od, m.dl)); }

QString WierszBankowy::tekstWyciagu(int kolumna) const {
    // A row with neither texts nor a block, such as a default one, is empty in every column.
    if (!blok_) return {};
    const auto widok = [&](Miejsce m) { return QByteArrayView(blok_->bajty.constData() + m.od, m.dl); };
    switch (kolumna) {
    case B::NrKol: return QString::number(w_.numer);
    case B::Data: return blok_->data;
    // The amount appears in just one of the two amount columns; the other is empty, as in the rows
    // of a workbook.
    case B::Wyslana: return w_.wyslana ? bajty(w_.kwota) : QString();
    case B::Otrzymana: return w_.wyslana ? QString() : bajty(w_.kwota);
    case B::Nazwa: return bajty(w_.nazwa);
    case B::Adres: return bajty(w_.adres);
    case B::Konto: return w_.konto.dl == 0 ? blok_->kontoZamiast : bajty(w_.konto);
    case B::Opis: return OpisOperacji(widok(w_.opis5), widok(w_.opis6), widok(w_.opis9));
    default: return {};
    }
}

QString WierszBankowy::operator[](int kolumna) const {
    // Own texts take precedence over the statement's bytes, and a column out of range gives an
    // empty text, not an error.
    if (teksty_) return kolumna >= 0 && kolumna < B::Liczba ? (*teksty_)[static_cast<std::size_t>(kolumna)] : QString();
    return tekstWyciagu(kolumna);
}

// Changes one column without touching other copies of the row. A row still resting on a statement
// first gets texts of its own, and texts shared with another row are copied before the change.
void WierszBankowy::ustaw(int kolumna, const QString& tekst) {
    if (kolumna < 0 || kolumna >= B::Liczba) return;
    if (!teksty_) {
        auto t = std::make_shared<std::array<QString, B::Liczba>>();
        // All columns are made while the block is still there; tekstWyciagu would return empty
        // texts once it is released.
        for (int k = 0; k < B::Liczba; ++k) (*t)[static_cast<std::size_t>(k)] = tekstWyciagu(k);
        teksty_ = std::move(t);
        blok_.reset();
    } else if (teksty_.use_count() > 1) {
        teksty_ = std::make_shared<std::array<QString, B::Liczba>>(*teksty_);
    }
    (*teksty_)[static_cast<std::size_t>(kolumna)] = tekst;
}

// Compares what the columns show, so a row read from a statement equals one that owns the same
// texts.
bool WierszBankowy::operator==(const WierszBankowy& inny) const {
    for (int k = 0; k < B::Liczba; ++k)
        if ((*this)[k] != inny[k]) return false;
    return true;
}

// ---- the settings

UstawieniaBankowe CzytajUstawieniaBankowe(AppState& stan, Dialogs& dialogs) {
    UstawieniaBankowe wynik;
    const Sciezka plik = PlikUstawienFirmy(stan.firma.SciezkaProgramu, stan.firma.SkrotFirmy);
    try {
        // With no settings file yet, one is written from the values the program holds now. The
        // result is then marked as created and its other fields keep their initial values.
        if (!plik.istniejePlik()) {
            ZnajdzFolderTworzac(KatalogFirmy(stan), u"Parametry");
            ZapiszUstawieniaFirmy(plik, NoweUstawieniaFirmy({}, stan.firma.KodUrzeduSkarbowego, stan.tryby.VatOdBrutto ? 1 : 0));
            wynik.utworzone = true;
            return wynik;
        }
        const UstawieniaFirmy u = CzytajUstawieniaFirmy(plik);
        // Reading the bank settings also refreshes the tax office code and the VAT mode in the
        // program's state from the file.
        stan.firma.KodUrzeduSkarbowego = u.KodUrzeduSkarbowego;
        stan.tryby.VatOdBrutto = u.vatOdBrutto();
        // The text statements are chosen only by the value 1.
        wynik.tekstowe = LiczbaZPozycji(u.FormatWyciagu) == 1;
        wynik.sciezkaH = u.SciezkaBanku;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, WzorBledu{.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
    }
    return wynik;
}

bool ZapiszUstawieniaBankowe(AppState& stan, const QString& sciezkaH, bool tekstowe, Dialogs& dialogs) {
    try {
        BlokadaZapisu blokada(PlikUstawienFirmy(stan.firma.SciezkaProgramu, stan.firma.SkrotFirmy));
        // The settings are read through the lock and written back through it, so the two bank
        // fields are changed on top of the file's current content and the other fields go back as
        // they were read.
        UstawieniaFirmy u = CzytajUstawieniaFirmy(blokada);
        stan.firma.KodUrzeduSkarbowego = u.KodUrzeduSkarbowego;
        stan.tryby.VatOdBrutto = u.vatOdBrutto();
        u.SciezkaBanku = Item::Tekst(sciezkaH);
        u.FormatWyciagu = Item::Liczba(tekstowe ? 1 : 0);
        blokada.przepisz(QStringLiteral("DodatkiT.dta"), TrescUstawienFirmy(u));
        return true;
    } catch (const Blad& b) {
        PokazBlad(dialogs, b, 1, WzorBledu{.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
        return false;
    }
}

// ---- the search and the printout

std::optional<QString> SlowoWyszukania(const QString& slowo, Dialogs& dialogs) {
    // The rows are compared in capitals, so the word has to be turned into capitals here before
    // PasujeDoSlowa gets it.
    const QString s = slowo.toUpper();
    if (s.isEmpty()) {
        dialogs.Komunikat(QStringLiteral(" Nie wybrałeś słowa do wyszukania !?"));
        return std::nullopt;
    }
    return s;
}

bool PasujeDoSlowa(const WierszBankowy& w, const QString& slowo) {
    return (w[B::Nazwa].toUpper() + w[B::Adres].toUpper()).contains(slowo);
}

// No value means the search was refused, for want of a word or a proper date; a search that finds
// nothing returns an empty list instead.
std::optional<OperacjeBankowe> TylkoZeSlowem(const AppState& stan, const std::vector<WierszBankowy>& wiersze, const QString& slowo,
                                             const QString& dataOd, const QString& dataDo, Dialogs& dialogs) {
    const std::optional<QString> s = SlowoWyszukania(slowo, dialogs);
    if (!s) return std::nullopt;
    // A start of 1 January in the year of DataListy means no date limit: if that year is 2016,
    // 01-01-2016 lets all dates through and the end date is not even checked.
    const bool zDatami = dataOd != QStringLiteral("01-01-") + stan.data.DataListy.right(4);
    const QDate od = Data(dataOd), doD = Data(dataDo);
    if (zDatami && (!od.isValid() || !doD.isValid())) {
        dialogs.Komunikat(QStringLiteral("Błędna data - wpisz daty jako dd-mm-rrrr !"), Przyciski::OK, Ikona::Krytyczna);
        return std::nullopt;
    }
    OperacjeBankowe wynik;
    SumaKwot wyslane, otrzymane;
    for (const WierszBankowy& w : wiersze) {
        if (zDatami) {
            // The rows carry their dates as year.month.day, unlike the boxes. Both ends of the
            // period belong to it, and a row whose date cannot be read is left out.
            const QDate d = QDate::fromString(w[B::Data], QStringLiteral("yyyy.MM.dd"));
            if (!d.isValid() || d < od || d > doD) continue;
        }
        if (!PasujeDoSlowa(w, *s)) continue;
        // Works on a copy, so the caller's rows keep their numbers and their additional
        // descriptions.
        WierszBankowy r = w;
        r.ustaw(B::NrKol, QString::number(wynik.wiersze.size() + 1));
        r.ustaw(B::OpisDodatkowy, QString());
        wyslane.dodaj(LiczbaNaPoczatku(r[B::Wyslana], Przecinek::JakKropka));
        otrzymane.dodaj(LiczbaNaPoczatku(r[B::Otrzymana], Przecinek::JakKropka));
        wynik.wiersze.push_back(std::move(r));
    }
    wynik.wyslane = Suma(wyslane);
    wynik.otrzymane = Suma(otrzymane);
    return wynik;
}

bool DrukujHistorieBanku(AppState& stan, const std::vector<WierszBankowy>& wiersze, Uslugi& uslugi) {
    if (!SprawdzDrukarke(uslugi.dialogs)) return false;
    // The printer maker may be unset or may return nothing; both end in the same message and in
    // false.
    const std::unique_ptr<Printer> wydruk = uslugi.nowyWydruk ? uslugi.nowyWydruk() : nullptr;
    if (!wydruk) {
        PokazBlad(uslugi.dialogs, Blad(NumerBledu::BladDrukarkiNiedostepna, OpisBledu(NumerBledu::BladDrukarkiNiedostepna)), 1,
                  WzorBledu{.dopisek = WzorBledu::Dopisek::OpisNumeru, .ikona = Ikona::Krytyczna});
        return false;
    }
    Printer& p = *wydruk;
    p.Linia(QString());
    p.Czcionka(QStringLiteral("Courier New"), 9, false, false);
    // This changes the margin in the program's state, not just for this printout, and m below
    // refers to that same text.
    stan.druk.MarginesWydruku = QStringLiteral("  ");
    const QString& m = stan.druk.MarginesWydruku;
    p.Linia(QString());
    const QString rowna = QStringLiteral("|===|==========|==========|==========|===============================================================|");
    // The heading takes the name and the account from the first row; for an empty list a default
    // row stands in and both come out blank.
    const WierszBankowy pierwszy = wiersze.empty() ? WierszBankowy{} : wiersze.front();
    p.Linia(m + QStringLiteral("    Historia wpłat i uznań bankowych na  ") + stan.data.DataListy);
    p.Linia(m + QStringLiteral("    firmy ") + pierwszy[B::Nazwa] + QStringLiteral(" Nr.K-nta ") + pierwszy[B::Konto]);
    p.Linia(m + rowna);
    p.Linia(m + QStringLiteral("|NR |DataOperac|Przyjecie |Przelew   |Opis przelewu                                                  |"));
    p.Linia(m + rowna);
    SumaKwot wyslane, otrzymane;
    // Lines are numbered from 1 in the order given, whatever number the rows themselves hold.
    int numer = 0;
    for (const WierszBankowy& w : wiersze) {
        p.Linia(m + u'|' + FormatLiczby3(++numer) + u'|' + DoPrawej(w[B::Data], 10) + u'|' + DoPrawej(w[B::Wyslana], 10) + u'|' +
                DoLewej(w[B::Otrzymana], 10) + u'|' + DoLewej(w[B::Opis], 63) + u'|');
        p.Linia(m + QStringLiteral("|---|----------|----------|----------|---------------------------------------------------------------|"));
        wyslane.dodaj(LiczbaNaPoczatku(w[B::Wyslana], Przecinek::JakKropka));
        otrzymane.dodaj(LiczbaNaPoczatku(w[B::Otrzymana], Przecinek::JakKropka));
    }
    p.Linia(m + rowna);
    p.Linia(m + QStringLiteral("| x |Razem     |") + FormatKwoty13(wyslane.wartosc()) + u'|' + FormatKwoty13(otrzymane.wartosc()) +
            QStringLiteral("|                                                         |"));
    p.Linia(m + rowna);
    for (int i = 0; i < 4; ++i) p.Linia(m);
    p.Linia(m + QStringLiteral(" ....................................."));
    p.Linia(m + QStringLiteral(" Pieczatka sklepu i podpis  "));
    p.Koniec();
    return true;
}
