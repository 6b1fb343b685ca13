/*
 * Checks the correction of purchase invoice lines, from opening an invoice to saving the
 * correction as a new purchase document. Each test builds a Korekta environment with one invoice,
 * opens it, picks invoice rows into the correction grid and edits them there. Picks and edits read
 * the current row and column from the shared state and the typed value from the dialog queue, so
 * both must be set before the call. Saving takes the next number of the month of the correction
 * date, writes the document and moves the counter. The remaining tests cover refused saves, which
 * must leave no trace, and the mode left after closing.
 */
#include "core/common/app_state.h"
#include "core/common/liczby.h"
#include "core/common/slownie.h"
#include "core/documents/plik_faktury_zakupu.h"
#include "core/purchases/korekta_pozycji_zakupu.h"
#include "core/purchases/pozycje_zakupu.h"
#include "core/purchases/rejestr_zakupow.h"
#include "support/srodowisko_testowe.h"
#include "support/zakupy_testowe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

// Lets gtest print a QString as readable text when a check fails. It must stay in the global
// namespace, where QString lives, because gtest finds it by argument-dependent lookup; inside the
// unnamed namespace below it would not be found.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
namespace K = KolumnaKorektyZakupu;

QString Rekord(const QStringList& pola) { return RekordTekstow(pola, QStringLiteral("\r\n")); }

// One invoice line: row `n` of the invoice, name, net price, quantity, rate and gross selling price.
QString Linia(int n, const QString& cena = "10", const QString& ilosc = "10", const QString& vat = "23",
              const QString& sprzedaz = "12") {
    const double netto = cena.toDouble() * ilosc.toDouble();
    // The file holds decimal commas, so the computed gross is converted.
    const QString brutto = QString::number(netto * (1 + vat.toDouble() / 100)).replace(u'.', u',');
    return Rekord({QStringLiteral("TOWAR %1").arg(n), cena, ilosc, QString::number(netto), vat, brutto, "Towar", "szt",
                   "15-03-2021", sprzedaz, "14,76", "123/2021", "HURT", "SPOZYWCZE    01", "12,3", "uwagi", "K1", "PKW1",
                   QString(66, u' ')});
}

// Header of the invoice, with as many fields as a line has. The last field joins two dates, the
// payment term and the receipt: 15-03-2021 plus the 14 days of the transfer gives 29-03-2021.
QString Naglowek(const QString& waluta = "PLN", const QString& sposob = "Przelew 14") {
    return Rekord({QString(23, u' '), "Hurtpol", "Sp. z o.o.", "5260250995", " 00-950 Warszawa", "Warszawa", "Polna", "5",
                   "2", "HURT", "V", "XPLPLFZV01", "FZVFaktura zakupu     :", waluta, "11 2222 3333", "123/2021", "15-03-2021",
                   sposob, "29-03-2021-15-03-2021"});
}

// An environment holding one invoice, number 12 of March 2021, and a counter that agrees with it,
// so the next free number is 13. The file name is built from year 21, month 03 and the five-digit
// number 00012.
struct Korekta : SrodowiskoTestowe {
    explicit Korekta(int linie = 1, const QString& naglowek = Naglowek())
        : SrodowiskoTestowe({.dataListy = "15-03-2021"}) {
        QString t = naglowek;
        // Row 12 gets the rate 8 and the others 23, so an invoice of at least 12 rows has two
        // rates to group by.
        for (int i = 1; i <= linie; ++i) t += Linia(i, "10", "10", i == 12 ? "8" : "23");
        folder.zapisz("FIRMA\\Faktury\\Fz210300012.dat", t);
        Numeracja(21, 12);
    }
    // Writes a year's table with one row per month: month, first number, last number. March gets 1
    // and the given last number, the other months 0, 0.
    void Numeracja(int rok, int marzec) {
        QString t;
        for (int m = 1; m <= 12; ++m) t += QStringLiteral("%1,%2,%3\r\n").arg(m).arg(m == 3 ? 1 : 0).arg(m == 3 ? marzec : 0);
        folder.zapisz(QStringLiteral("FIRMA\\Parametry\\NumZ%1.dat").arg(rok), t);
    }
    KorektaPozycjiZakupu otworz() { return OtworzKorektePozycjiZakupu(stan, "Fz210300012.dat", dialogi); }
    // Points the state at invoice row w and queues the number typed to confirm it. A null answer
    // stands for the matching number; another text tries out the refusal.
    bool wybierz(KorektaPozycjiZakupu& k, int w, const QString& odpowiedz = {}) {
        stan.siatka.WierszSiatki = w;
        dialogi.wpisz(odpowiedz.isNull() ? QString::number(w) : odpowiedz);
        return WybierzPozycjeKorektyZakupu(k, stan, dialogi);
    }
    // Here w is the row in the correction grid, counted in the order of picking, not the row of
    // the invoice. The column and the typed value are set for the same call.
    bool zmien(KorektaPozycjiZakupu& k, int w, int kolumna, const QString& odpowiedz) {
        stan.pozycje.WierszPozycji = w;
        stan.pozycje.KolumnaPozycji = kolumna;
        dialogi.wpisz(odpowiedz);
        return ZmienPozycjeKorektyZakupu(k, stan, dialogi);
    }
};


}  // namespace

TEST(KorektaPozycjiZakupu, OtwarcieZFaktury) {
    Korekta s(2);
    s.stan.kontrahent.KontoKontrahenta = "inne konto";
    const KorektaPozycjiZakupu k = s.otworz();
    ASSERT_TRUE(k.otwarta);
    // Opening fills MSFlexGrid7 with the invoice's rows; picked rows go to MSFlexGrid8.
    ASSERT_EQ(k.MSFlexGrid7.size(), 2u);
    const WierszKorektyZakupu& w = k.MSFlexGrid7[1];
    EXPECT_EQ(w[K::Nr], "2");
    EXPECT_EQ(w[K::WarNetto], "100");
    EXPECT_EQ(w[K::WarBrutto], "123");
    // The selling price 12 over the purchase price 10 is a margin of 20 percent, as is 14,76 over
    // 12,3. It has a leading space and no decimals here, whereas a picked row shows "20,00".
    EXPECT_EQ(w[K::Marza], " 20");
    EXPECT_EQ(w[K::GrRabat], "12,3");
    EXPECT_EQ(w[K::DataSprzed], "15-03-2021");
    EXPECT_EQ(k.caption, "Faktura zakupu nr Fz210300012 od Hurtpol Sp. z o.o. NIP-5260250995");
    EXPECT_EQ(k.txtNrFaktKorygowanej, "123/2021");
    // Two rows of 123 each.
    EXPECT_EQ(k.LbWartoscBrSprzF, "246,00");
    EXPECT_EQ(k.lbMagazyn, "X");
    EXPECT_EQ(k.lbMiesiac, "03");
    EXPECT_EQ(k.txtdataKorekty, "15-03-2021");
    // Opening also marks the purchase invoice as the open document and loads its supplier into the
    // shared state, which later steps rely on.
    EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaZakupu);
    EXPECT_EQ(s.stan.kontrahent.NazwaKontrahenta, "Hurtpol");
}

TEST(KorektaPozycjiZakupu, WalutaINiedostepnaFaktura) {
    // A currency such as USD does not block the opening, but the box then shows PLN. An invoice
    // that is missing or ends within its header leaves the correction closed, with PLN shown as
    // well.
    const struct {
        const char* opis;
        QString waluta;
        QString zawartosc;  // the file written instead; null: as made, empty text: removed
        bool otwarta;
        const char* pokazana;
    } przypadki[] = {
        {"EUR", "EUR", {}, true, "EUR"},
        {"another currency", "USD", {}, true, "PLN"},
        {"missing invoice", "PLN", "", false, "PLN"},
        {"cut short", "PLN", Naglowek().left(40), false, "PLN"},
    };
    for (const auto& p : przypadki) {
        Korekta s(1, Naglowek(p.waluta));
        const QString plik = s.folder.plik("FIRMA\\Faktury\\Fz210300012.dat").pelna();
        // {} makes a null QString and "" an empty one that is not null. Testing isEmpty() here
        // would also delete the invoice in the two currency cases.
        if (!p.zawartosc.isNull()) {
            QFile::remove(plik);
            if (!p.zawartosc.isEmpty()) s.folder.zapisz("FIRMA\\Faktury\\Fz210300012.dat", p.zawartosc);
        }
        const KorektaPozycjiZakupu k = s.otworz();
        EXPECT_EQ(k.otwarta, p.otwarta) << p.opis;
        EXPECT_EQ(k.cmbWalutaKL, p.pokazana) << p.opis;
        EXPECT_EQ(s.dialogi.pokazano("Korekta pozycji niemożliwa"), !p.otwarta) << p.opis;
    }
}

TEST(KorektaPozycjiZakupu, WyborPozycji) {
    using Skrypt = std::function<bool(Korekta&, KorektaPozycjiZakupu&)>;
    // Each script returns the result of its picks, and wiersze is the number of rows left in the
    // correction. A refused pick must add nothing: after "repeated" the first pick is still there
    // and the second has left no copy.
    const struct {
        const char* opis;
        int linie;
        Skrypt skrypt;
        bool dodano;
        std::size_t wiersze;
        const char* komunikat;
    } przypadki[] = {
        {"no lines", 0, [](Korekta& s, KorektaPozycjiZakupu& k) { return s.wybierz(k, 1); }, false, 0, "Bład"},
        {"cancel", 1,
         [](Korekta& s, KorektaPozycjiZakupu& k) {
             // The row is set by hand because the helper would queue a typed answer, and this case
             // needs a cancelled dialog.
             s.stan.siatka.WierszSiatki = 1;
             s.dialogi.anuluj();
             return WybierzPozycjeKorektyZakupu(k, s.stan, s.dialogi);
         },
         false, 0, nullptr},
        {"another row", 2, [](Korekta& s, KorektaPozycjiZakupu& k) { return s.wybierz(k, 1, "2"); }, false, 0,
         "Wpisz numer wskazanej pozycji : 1"},
        {"letters", 2, [](Korekta& s, KorektaPozycjiZakupu& k) { return s.wybierz(k, 1, "abc"); }, false, 0,
         "Wpisz numer wskazanej pozycji"},
        {"repeated", 2, [](Korekta& s, KorektaPozycjiZakupu& k) { return s.wybierz(k, 2) && s.wybierz(k, 2); }, false, 1,
         "jest już w korekcie"},
        {"the 100th", 101,
         [](Korekta& s, KorektaPozycjiZakupu& k) {
             bool ok = true;
             // The pick stands before && ok so that it still runs after an earlier failure; the
             // other way round, one refusal would skip the rest.
             for (int w = 1; w <= 100; ++w) ok = s.wybierz(k, w) && ok;
             return ok;
         },
         true, 100, nullptr},
        {"the 101st", 101,
         [](Korekta& s, KorektaPozycjiZakupu& k) {
             // The invoice has 101 rows, so the last pick points at a row that exists and is
             // refused for the limit of 100 alone.
             for (int w = 1; w <= 100; ++w) s.wybierz(k, w);
             return s.wybierz(k, 101);
         },
         false, 100, "najwyżej 100 pozycji"},
    };
    for (const auto& p : przypadki) {
        Korekta s(p.linie);
        KorektaPozycjiZakupu k = s.otworz();
        // Clears what opening may have shown, so the message checked below comes from the pick.
        s.dialogi.wyczysc();
        EXPECT_EQ(p.skrypt(s, k), p.dodano) << p.opis;
        EXPECT_EQ(k.MSFlexGrid8.size(), p.wiersze) << p.opis;
        // The grid and the list of picked row numbers must grow together, since the list tells
        // which invoice row a correction row came from.
        EXPECT_EQ(k.PozycjeDoKorekty.size(), p.wiersze) << p.opis;
        if (p.komunikat) {
            EXPECT_TRUE(s.dialogi.pokazano(QString::fromUtf8(p.komunikat))) << p.opis;
        }
        // No correction number is proposed before a row has been picked.
        if (!p.wiersze) {
            EXPECT_EQ(k.txtNrKorekty, "") << p.opis;
        }
    }
}

TEST(KorektaPozycjiZakupu, WybranyWierszINumer) {
    Korekta s(2);
    KorektaPozycjiZakupu k = s.otworz();
    ASSERT_TRUE(s.wybierz(k, 2));
    const WierszKorektyZakupu& w = k.MSFlexGrid8[0];
    EXPECT_EQ(w[K::Nr], "2");
    EXPECT_EQ(w[K::WarBrutto], "123");
    EXPECT_EQ(w[K::CBrSprz], "12,3");  // the gross purchase unit price, so the line differs by 0
    EXPECT_EQ(w[K::Marza], "20,00");
    // The list keeps the invoice's row number, counted from 1, although the row is the first in
    // the correction.
    EXPECT_EQ(k.PozycjeDoKorekty, std::vector<int>{2});
    // The counter stands at 12, so 13 is proposed, again with a leading space.
    EXPECT_EQ(k.txtNrKorekty, " 13");
    EXPECT_EQ(k.lbMagazynK, "X");
}

TEST(KorektaPozycjiZakupu, ZmianyPozycji) {
    // The recount depends on the column. Quantity 8 gives 8 x 10 x 1,23 = 98,4 gross, and net
    // price 8 gives a gross price of 9,84. A gross price works backwards: 24,6 / 1,23 = 20 net. A
    // typed "0" ends the edit of a quantity or price, while "0,0" counts as a net price of zero,
    // for which the margin stays empty. The rate also takes "zw", though other letters are
    // refused.
    const struct {
        const char* opis;
        int kolumna;
        QString odpowiedz;
        // Stands for both the return value and a filled lbRoznica: an edit that was ended or
        // refused must not recount the difference.
        bool liczy;
        // The cell looked at afterwards, often another one than was edited, to show that the
        // change carried through the row.
        int komorka;
        const char* wartosc;
    } przypadki[] = {
        {"quantity 0 ends", K::Ilosc, "0", false, K::Ilosc, "10"},
        {"net price 0 ends", K::CenaNetto, "0", false, K::CenaNetto, "10"},
        {"gross price 0 ends", K::CBrSprz, "0", false, K::CBrSprz, "12,3"},
        {"empty name ends", K::Nazwa, "", false, K::Nazwa, "TOWAR 1"},
        {"quantity letters refused", K::Ilosc, "abc", false, K::Ilosc, "10"},
        {"net price letters refused", K::CenaNetto, "abc", false, K::CenaNetto, "10"},
        {"rate letters refused", K::Vat, "abc", false, K::Vat, "23"},
        {"quantity 8", K::Ilosc, "8", true, K::WarBrutto, "98,4"},
        {"quantity 8,5 net", K::Ilosc, "8,5", true, K::WarNetto, "85"},
        {"net price 0,0 leaves the margin empty", K::CenaNetto, "0,0", true, K::Marza, ""},
        {"net price 8", K::CenaNetto, "8", true, K::CBrSprz, "9,84"},
        {"rate 0", K::Vat, "0", true, K::WarBrutto, "100"},
        {"rate zw", K::Vat, "zw", true, K::Vat, "zw"},
        {"rate 8", K::Vat, "8", true, K::WarBrutto, "108"},
        {"gross price 24,6", K::CBrSprz, "24,6", true, K::CenaNetto, "20"},
        {"name", K::Nazwa, "NOWA", true, K::Nazwa, "NOWA"},
        {"other column", K::JMiary, "", true, K::JMiary, "szt"},
    };
    for (const auto& p : przypadki) {
        // A fresh correction for each case, so that one edit does not change the starting values
        // of the next.
        Korekta s;
        KorektaPozycjiZakupu k = s.otworz();
        ASSERT_TRUE(s.wybierz(k, 1)) << p.opis;
        s.dialogi.wyczysc();
        EXPECT_EQ(s.zmien(k, 1, p.kolumna, p.odpowiedz), p.liczy) << p.opis;
        EXPECT_EQ(k.MSFlexGrid8[0][p.komorka], QString::fromUtf8(p.wartosc)) << p.opis;
        EXPECT_EQ(k.lbRoznica.isEmpty(), !p.liczy) << p.opis;
        if (p.odpowiedz == "abc") {
            EXPECT_TRUE(s.dialogi.pokazano("nie jest liczbą")) << p.opis;
        }
    }
}

TEST(KorektaPozycjiZakupu, RoznicaISlownie) {
    // The gross price asked for sets the line's gross value to quantity x price.
    const struct {
        QString brutto;
        const char* roznica;
        const char* zwrot;
        const char* slownie;
        const char* kwota;
    } przypadki[] = {
        {"12,3", "0", "Do Zapłaty !", "", "0,00"},
        {"11,05", "-12,5", "Do Zwrotu !", "dwanaście", "12,50"},
        {"12,26", "-0,4", "Do Zwrotu !", "czterdzieści", "0,40"},
    };
    for (const auto& p : przypadki) {
        Korekta s;
        KorektaPozycjiZakupu k = s.otworz();
        s.wybierz(k, 1);
        ASSERT_TRUE(s.zmien(k, 1, K::CBrSprz, p.brutto));
        EXPECT_EQ(k.lbRoznica, p.roznica) << p.brutto.toStdString();
        EXPECT_EQ(k.lbZwrot, QString::fromUtf8(p.zwrot)) << p.brutto.toStdString();
        EXPECT_TRUE(k.lbSlownie.contains(QString::fromUtf8(p.slownie))) << k.lbSlownie.toStdString();
        // The formatted amount stays in the shared state with padding around it, hence trimmed().
        // The label must be what KwotaSlownie makes of that same text.
        EXPECT_EQ(s.stan.wartosci.TekstKwotySlownie.trimmed(), p.kwota) << p.brutto.toStdString();
        EXPECT_EQ(k.lbSlownie, KwotaSlownie(s.stan.wartosci.TekstKwotySlownie, s.stan)) << p.brutto.toStdString();
    }
}

TEST(KorektaPozycjiZakupu, WidokRoznicy) {
    Korekta s(12);
    KorektaPozycjiZakupu k = s.otworz();
    // Without picks there is nothing to compare, so the view stays empty.
    WyliczRozniceKorektyZakupu(k);
    EXPECT_TRUE(k.MSFlexGrid1.empty());
    s.wybierz(k, 1);
    s.zmien(k, 1, K::CenaNetto, "8");  // net 100 -> 80 at 23
    WyliczRozniceKorektyZakupu(k);
    // Each block has three rows: the invoice's values with the sign turned, the corrected values
    // and their sum. Here -100 + 80 = -20 net, -23 + 18,4 = -4,6 tax and -123 + 98,4 = -24,6
    // gross.
    const std::vector<WierszRoznicy> przyklad = {
        {"23", "-100", "-23", "-123"}, {"23", "80", "18,4", "98,4"}, {" Ogółem ", "-20", "-4,6", "-24,6"}};
    EXPECT_EQ(k.MSFlexGrid1, przyklad);

    // Two picks at 23 and one at 8: one block per rate, each summing its picks.
    s.wybierz(k, 2);
    s.zmien(k, 2, K::Ilosc, "5");
    s.wybierz(k, 12);
    // Invoice row 12 was picked third, so it is row 3 of the correction.
    s.zmien(k, 3, K::Ilosc, "9");
    // The call builds the view anew rather than adding to it; the three rows from before must be
    // gone.
    WyliczRozniceKorektyZakupu(k);
    // At 23 the two picks take back 200 and put in 80 + 50 = 130, tax 29,9. At 8 the quantity 9
    // gives 90 net and 7,2 tax against 100 and 8.
    const std::vector<WierszRoznicy> bloki = {
        {"23", "-200", "-46", "-246"}, {"23", "130", "29,9", "159,9"}, {" Ogółem ", "-70", "-16,1", "-86,1"},
        {"8", "-100", "-8", "-108"},   {"8", "90", "7,2", "97,2"},     {" Ogółem ", "-10", "-0,8", "-10,8"}};
    EXPECT_EQ(k.MSFlexGrid1, bloki);
}

TEST(KorektaPozycjiZakupu, ZapisDokumentu) {
    Korekta s(12);
    // The corrected invoice must not be touched by the save, so its bytes are kept for comparison.
    const QByteArray faktura = s.folder.czytajBajty("FIRMA\\Faktury\\Fz210300012.dat");
    KorektaPozycjiZakupu k = s.otworz();
    s.wybierz(k, 7);
    s.zmien(k, 1, K::Ilosc, "8");
    // The second pick is left unedited: its two entries cancel out, and it has another rate and a
    // two-digit row number.
    s.wybierz(k, 12);
    k.List1 = "RC ";
    // Puts another supplier's account into the shared state after opening. The saved document must
    // still carry the account of the invoice, 11 2222 3333.
    s.stan.kontrahent.KontoKontrahenta = "konto innego dostawcy";
    s.dialogi.wyczysc();
    ASSERT_TRUE(ZapiszKorektePozycjiZakupu(k, s.stan, s.dialogi)) << s.dialogi.komunikaty().join("|").toStdString();
    EXPECT_TRUE(s.dialogi.pokazano("Korekta zapisana "));
    EXPECT_EQ(s.stan.dokument.WybranaFakturaZakupu, "Fz210300013.dat");
    EXPECT_FALSE(k.cmdZapiszKorekte);
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Faktury\\Fz210300012.dat"), faktura);
    // The counter moves to 13 together with the saved document, so the next one cannot take the
    // same number.
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\Parametry\\NumZ21.dat").contains("3,1,13"));

    const OdczytFakturyZakupu o = CzytajFaktureZakupu(s.folder.plik("FIRMA\\Faktury\\Fz210300013.dat"));
    ASSERT_FALSE(o.urwany);
    const NaglowekFakturyZakupu& h = o.faktura.naglowek;
    // The mark stands at position 13 of a field 23 characters wide, as wide as the blank one in
    // the source invoice.
    EXPECT_EQ(h.StatusZaplaty.tekst(), QString(12, u' ') + "P" + QString(10, u' '));
    EXPECT_EQ(h.SkrotKontrahenta.tekst(), "HURT");
    EXPECT_EQ(h.KodyZakupu.tekst(), "XPLPLFZV01");
    // The three characters of List1 open the description, followed by the number and date of the
    // corrected invoice. The correction's own number, 13, goes to NumerFaktury.
    EXPECT_EQ(h.OpisDokumentu.tekst(), "RC Korekta pozycji fak:123/2021 z 15-03-2021");
    EXPECT_EQ(h.Waluta.tekst(), "PLN");
    EXPECT_EQ(h.KontoKontrahenta.tekst(), "11 2222 3333");
    EXPECT_EQ(h.NumerFaktury.tekst(), "13");
    EXPECT_EQ(h.DataZakupu.tekst(), "15-03-2021");
    EXPECT_EQ(h.SposobPlatnosci.tekst(), "Przelew 14");
    EXPECT_EQ(h.TerminIWplyw.tekst(), "29-03-2021-15-03-2021");

    ASSERT_EQ(o.faktura.pozycje.size(), 4u);
    const PozycjaFakturyZakupu& winno = o.faktura.pozycje[0];
    const PozycjaFakturyZakupu& jest = o.faktura.pozycje[2];
    EXPECT_EQ(winno.Nazwa.tekst(), "TOWAR 7");
    EXPECT_EQ(winno.Ilosc.tekst(), "8");
    EXPECT_EQ(winno.WartoscNetto.tekst(), "80");
    EXPECT_EQ(winno.WartoscBrutto.tekst(), "98,4");
    EXPECT_EQ(winno.CenaBruttoZakupu.tekst(), "12,3");
    EXPECT_EQ(winno.KwalifikacjaKosztow.tekst(), "Towar");
    EXPECT_EQ(winno.JednostkaMiary.tekst(), "szt");
    EXPECT_EQ(winno.Uwagi.tekst(), "uwagi");
    EXPECT_EQ(winno.PKWiU.tekst(), "PKW1");
    // The field begins with two columns for a row number and two for the rate. The corrected line
    // has 1, its place among the picks, while the reversed line has 7, its row in the invoice. Row
    // 12 at rate 8 gives "12 8". The blanks fill the field up to 66 characters.
    EXPECT_EQ(winno.Rozszerzenie.tekst(), " 123 V" + QString(60, u' '));
    // The sign is carried by the quantity and the values, so adding the lines of the document
    // yields the difference.
    EXPECT_EQ(jest.Ilosc.tekst(), "-10");
    EXPECT_EQ(jest.WartoscNetto.tekst(), "-100");
    EXPECT_EQ(jest.WartoscBrutto.tekst(), "-123");
    EXPECT_EQ(jest.Rozszerzenie.tekst(), " 723 V" + QString(60, u' '));
    EXPECT_EQ(o.faktura.pozycje[3].Rozszerzenie.tekst(), "12 8 V" + QString(60, u' '));
    EXPECT_EQ(o.faktura.pozycje[3].Rozszerzenie.tekst().size(), 66);

    // The register values the correction at the difference.
    const RejestrZakupow r = ZbudujRejestrZakupow(s.stan, *OkresZPol("2021", "3"), BudowaRejestru::NowyMiesiac, {}, s.dialogi);
    // Found by file name, because March also holds the original invoice. The check below must stop
    // the test before w is read if there is no such row.
    const auto w = std::find_if(r.wiersze.begin(), r.wiersze.end(), [](const auto& x) { return x.plik == "Fz210300013.dat"; });
    ASSERT_NE(w, r.wiersze.end()) << r.wiersze.size() << r.przerwane << s.dialogi.komunikaty().join("|").toStdString();
    // Row 7 gives 80 - 100 = -20 net and 98,4 - 123 = -24,6 gross; the unedited row 12 adds 0.
    EXPECT_DOUBLE_EQ(LiczbaNaPoczatku((*w)[KolumnaZestawieniaZakupow::Netto], Przecinek::JakKropka), -20);
    EXPECT_DOUBLE_EQ(LiczbaNaPoczatku((*w)[KolumnaZestawieniaZakupow::Brutto], Przecinek::JakKropka), -24.6);

    // A second save cannot run.
    EXPECT_FALSE(ZapiszKorektePozycjiZakupu(k, s.stan, s.dialogi));
    EXPECT_FALSE(s.folder.plik("FIRMA\\Faktury\\Fz210300014.dat").istniejePlik());
}

TEST(KorektaPozycjiZakupu, NumerZDatyKorekty) {
    Korekta s;
    KorektaPozycjiZakupu k = s.otworz();
    s.wybierz(k, 1);
    k.List1 = "VAT";
    // The pick had proposed 13 from March 2021. Moving the date to January 2022 makes the save
    // number afresh: the table of 2022 is created, its first number is 1, and the March counter
    // stays at 12.
    k.txtdataKorekty = "02-01-2022";
    ASSERT_TRUE(ZapiszKorektePozycjiZakupu(k, s.stan, s.dialogi));
    EXPECT_TRUE(s.folder.plik("FIRMA\\Faktury\\Fz220100001.dat").istniejePlik());
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\Parametry\\NumZ22.dat").startsWith("1,1,1"));
    EXPECT_TRUE(s.folder.czytaj("FIRMA\\Parametry\\NumZ21.dat").contains("3,1,12"));
    const OdczytFakturyZakupu o = CzytajFaktureZakupu(s.folder.plik("FIRMA\\Faktury\\Fz220100001.dat"));
    // "VAT" fills the three characters, so no space parts it from the text, unlike "RC " with its
    // blank.
    EXPECT_EQ(o.faktura.naglowek.OpisDokumentu.tekst(), "VATKorekta pozycji fak:123/2021 z 15-03-2021");
}

TEST(KorektaPozycjiZakupu, ZapisOdmowiony) {
    // A refused save must leave things as they were, whether it is stopped by a check, such as the
    // date 31-02-2021, or by a write that fails.
    const struct {
        const char* opis;
        std::function<void(Korekta&, KorektaPozycjiZakupu&)> przygotuj;
        const char* komunikat;
    } przypadki[] = {
        {"no pick", [](Korekta&, KorektaPozycjiZakupu&) {}, "Brak pozycji do korekty"},
        {"date no date", [](Korekta& s, KorektaPozycjiZakupu& k) { s.wybierz(k, 1); k.txtdataKorekty = "31-02-2021"; },
         "Data korekty"},
        {"existing name",
         [](Korekta& s, KorektaPozycjiZakupu& k) {
             s.wybierz(k, 1);
             // The file of the next number exists although the counter still says 12. The save
             // must stop rather than overwrite it.
             s.folder.zapisz("FIRMA\\Faktury\\Fz210300013.dat", Naglowek());
         },
         "już jest zapisana"},
        {"counter's temporary file",
         [](Korekta& s, KorektaPozycjiZakupu& k) {
             s.wybierz(k, 1);
             // A directory with something in it takes the name of the temporary file, so that file
             // can be neither opened for writing nor simply removed.
             QDir().mkpath(s.folder.sciezka() + "/FIRMA/Parametry/NumZT21.dat/x");
         },
         "Popraw dane ! Błąd nr  "},
        {"document's temporary file",
         [](Korekta& s, KorektaPozycjiZakupu& k) {
             s.wybierz(k, 1);
             // The same obstacle for the document. The counter must not be left at 13 when the
             // document could not be written.
             QDir().mkpath(s.folder.sciezka() + "/FIRMA/Faktury/Fz210300013T.dat/x");
         },
         "Popraw dane ! Błąd nr  "},
    };
    for (const auto& p : przypadki) {
        Korekta s;
        KorektaPozycjiZakupu k = s.otworz();
        p.przygotuj(s, k);
        // Taken after the preparation, so that the obstacles it put in the folder are not counted
        // as changes.
        const auto przed = s.folder.pliki();
        s.stan.dokument.WybranaFakturaZakupu = "Fz210300012.dat";
        s.dialogi.wyczysc();
        EXPECT_FALSE(ZapiszKorektePozycjiZakupu(k, s.stan, s.dialogi)) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano(QString::fromUtf8(p.komunikat))) << p.opis << s.dialogi.komunikaty().join("|").toStdString();
        EXPECT_EQ(s.folder.pliki(), przed) << p.opis;
        EXPECT_EQ(s.stan.dokument.WybranaFakturaZakupu, "Fz210300012.dat") << p.opis;
        // The button stays on, so the user can put the cause right and save again.
        EXPECT_TRUE(k.cmdZapiszKorekte) << p.opis;
    }
}

TEST(KorektaPozycjiZakupu, TrybPoZamknieciu) {
    for (const bool edytor : {true, false}) {
        Korekta s;
        s.otworz();
        // Opening set the mode to the purchase invoice. Closing keeps it when the second argument
        // is true and otherwise resets it to no open document.
        ZamknijKorektePozycjiZakupu(s.stan, edytor);
        EXPECT_EQ(s.stan.tryby.OtwartyDokument, edytor ? StanDokumentu::sdFakturaZakupu : StanDokumentu::sdBrak);
    }
}
