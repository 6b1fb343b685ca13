/*
 * Checks how one customer's debts are picked from the debts file, totalled with interest and
 * turned into a printed letter or a text for the screen. Zapis builds single records; the
 * Rozliczenie fixture writes five of them into a test folder, and RozliczKlienta reads them back
 * for the customer named in the shared state, where it also leaves its row count and key. The
 * letter tests skip the file: Pismo supplies a finished settlement and Firma the seller's data,
 * which must be in the state before printing. The last test holds the settlement against
 * WybraneWprost, a second route to the same rows, over many shapes of the file.
 */
#include "core/debts/rozliczenie_klienta.h"

#include "core/common/app_state.h"
#include "support/dlugi_testowe.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
// The address, telephone and tax number are the same in every record, so tests tell the rows apart
// by number, names, amounts and dates. An empty skrot is meaningful: the customer is then looked
// for by surname instead.
Dlug Zapis(int nr, const QString& nazwisko, const QString& skrot, const QString& kwota, const QString& zakup,
           const QString& termin, const QString& splata = QStringLiteral("0")) {
    Dlug d;
    d.NrKolejny = Item::Liczba(nr);
    d.Nazwisko = Item::Tekst(nazwisko);
    d.Imie = Item::Tekst(QStringLiteral("JAN"));
    d.Miejscowosc = Item::Tekst(QStringLiteral("Kraków"));
    d.Ulica = Item::Tekst(QStringLiteral("Rynek Gł. Os"));
    d.Telefon = Item::Tekst(QStringLiteral("600100200"));
    d.NrDomu = Item::Tekst(QStringLiteral("5"));
    // The invoice number follows the record's number: 1 gives 00041 and 5 gives 00045.
    d.NrFaktury = Item::Tekst(QStringLiteral("000%1").arg(40 + nr));
    d.DataZakupu = Item::Tekst(zakup);
    d.KwotaDlugu = Item::Tekst(kwota);
    d.Kod = Item::Tekst(QStringLiteral("30-001"));
    // Each repayment starts as the text 0 and only the first is then replaced, so the balance is
    // kwota less splata: record 4 of the fixture, 50 with 50 repaid, ends at 0.
    for (auto& s : d.Splaty) s.KwotaSplaty = Item::Tekst(QStringLiteral("0"));
    d.Splaty[0].KwotaSplaty = Item::Tekst(splata);
    d.TerminSplaty = Item::Tekst(termin);
    d.Skrot = Item::Tekst(skrot);
    d.Nip = Item::Tekst(QStringLiteral("1234563218"));
    return d;
}

// The five records are the cases of the matching rule for NOWAK: 1 matches by surname, 2 only
// contains the word and must stay out, 3 matches despite spaces and small letters, 4 matches by
// its short name although its surname is X, and 5 does not match. The date 15-03-2024 is the day
// from which days overdue are counted.
struct Rozliczenie : SrodowiskoTestowe {
    Rozliczenie() : SrodowiskoTestowe({.dataListy = QStringLiteral("15-03-2024")}) {
        folder.zapiszBajty(QStringLiteral("FIRMA\\dlug\\Dlugi.dta"),
                           ZapiszDlugi({Zapis(1, "NOWAK", "", "1000", "01-02-2024", "14-02-2024"),
                                        Zapis(2, "NOWAKOWSKA", "NOWAKOWSKA", "500", "01-02-2024", "01-03-2024"),
                                        Zapis(3, " nowak ", "", "200", "01-03-2024", "20-03-2024"),
                                        Zapis(4, "X", "nowak", "50", "01-02-2024", "01-03-2024", "50"),
                                        Zapis(5, "KOWALSKI", "", "70", "01-02-2024", "01-03-2024")}));
    }
};
}  // namespace

// The same fixture serves four settlements in a row, each replacing what the previous one left in
// the state, so the count of records has to be checked before the next call.
TEST(RozliczKlienta, JedenKlientBezImiennikowPoZawieraniu) {
    Rozliczenie s;
    s.stan.klient.NazwiskoKlienta = "NOWAK";
    s.stan.klient.SkrotKlienta = "NOWAK";
    const RozliczenieKlienta r = RozliczKlienta(s.stan, s.dialogi, StopaOdsetekZTekstu(std::nullopt));
    std::vector<QString> numery;
    for (const auto& w : r.wiersze) numery.push_back(w.komorka(0));
    EXPECT_EQ(numery, (std::vector<QString>{"1", "3", "4"}));
    // From 14-02-2024 to 15-03-2024 there are 15 days left in a leap-year February and 15 in
    // March, so 30. The second row falls due on 20-03-2024, five days ahead, and counts as -5.
    EXPECT_EQ(r.wiersze[0].komorka(9), u"30");
    // 1000 at 12,5 percent for 30 days of a 365-day year is 10,274, shown as 10,27.
    EXPECT_EQ(r.wiersze[0].komorka(10), u"10,27");
    EXPECT_EQ(r.wiersze[1].komorka(9), u"-5");
    EXPECT_EQ(r.wiersze[1].komorka(10), u"0");
    EXPECT_FALSE(r.wiersze[1].przeterminowany());
    EXPECT_TRUE(r.wiersze[2].przeterminowany());  // repaid in full, past its date: coloured, no interest
    EXPECT_EQ(r.wiersze[2].komorka(10), u"0");
    // The total takes all three balances, 1000 + 200 + 0, while the overdue sum leaves out the 200
    // that is not yet due.
    EXPECT_EQ(r.LBRazemDlug(), u"1200");
    EXPECT_EQ(r.lbPrzeterminowane(), u"1000");
    EXPECT_EQ(r.lbRazemOdsetki(), u"10,27");
    // The customer's details come from the last matching record, here number 4, and not from the
    // name that was searched for.
    EXPECT_EQ(r.nabywca.nazwisko, u"X");
    EXPECT_EQ(r.nabywca.skrot, u"nowak");
    EXPECT_EQ(r.Label1(), u"  Rozliczenie klienta X JAN NIP 1234563218");
    EXPECT_EQ(s.stan.klient.LicznikRekordow, 3);

    // A rate given as text replaces the default one: 1000 at 11,25 percent for 30 days is 9,247,
    // shown as 9,25.
    const RozliczenieKlienta r2 = RozliczKlienta(s.stan, s.dialogi, StopaOdsetekZTekstu(QStringLiteral("11,25")));
    EXPECT_EQ(r2.lbRazemOdsetki(), u"9,25");
    // A rate that is no number leaves the interest total empty instead of showing 0, so the two
    // cases can be told apart.
    const RozliczenieKlienta bez = RozliczKlienta(s.stan, s.dialogi, StopaOdsetekZTekstu(QStringLiteral("abc")));
    EXPECT_TRUE(bez.lbRazemOdsetki().isEmpty());

    // A blank customer must match nothing, even though several records have an empty short name.
    // The total then reads 0, the overdue sum is empty, and the label keeps the spaces between its
    // missing parts.
    s.stan.klient.NazwiskoKlienta.clear();
    s.stan.klient.SkrotKlienta = "  ";
    const RozliczenieKlienta pusty = RozliczKlienta(s.stan, s.dialogi, StopaOdsetekZTekstu(std::nullopt));
    EXPECT_TRUE(pusty.wiersze.empty());
    EXPECT_EQ(pusty.LBRazemDlug(), u"0");
    EXPECT_TRUE(pusty.lbPrzeterminowane().isEmpty());
    EXPECT_EQ(pusty.Label1(), u"  Rozliczenie klienta   NIP ");
}

namespace {
// Overdue 1234,5 and interest 10,99, as the window shows them.
RozliczenieKlienta Pismo() {
    // Amounts are whole hundredths here: 123450 is 1234,50 and 1099 is 10,99. The totals are
    // written by hand, not computed, so they have to be changed together with the rows.
    RozliczenieKlienta r;
    WierszRozliczenia w;
    w.dlug.dlug = Zapis(7, "PRZEDSIĘBIORSTWO HANDLOWE NOWAK", "NOWAK", "1234,50", "01-02-2024", "14-02-2024");
    // Ten digits do not fit the letter's invoice column of eight, which is expected to keep the
    // last eight: 34500044.
    w.dlug.dlug.NrFaktury = Item::Tekst(QStringLiteral("1234500044"));
    w.dlug.saldo = 123450;
    w.dni = 30;
    w.odsetki = 1099;
    // The second row is a copy of the first that is not yet due. It counts in razem, 2 x 123450 =
    // 246900, but not in przeterminowane, and the printed table must leave it out. Its invoice
    // number 00045 is the one the letters' titles carry, so the order of the rows matters.
    WierszRozliczenia nie = w;
    nie.dni = -3;
    nie.dlug.dlug.NrFaktury = Item::Tekst(QStringLiteral("00045"));
    r.wiersze = {w, nie};
    r.razem = 246900;
    r.przeterminowane = 123450;
    r.odsetki = 1099;
    // The reference points into the local w, which stays alive to the end of the function; the
    // rows in r are copies. The buyer's fields are filled by position, so the literal 2 has to
    // stay between the house number and the telephone; the letter prints the pair as 5/2.
    const Dlug& d = w.dlug.dlug;
    r.nabywca = {d.Nazwisko.tekst(), d.Imie.tekst(), d.Nip.tekst(), d.Miejscowosc.tekst(), d.Ulica.tekst(),
                 d.NrDomu.tekst(),   QStringLiteral("2"), d.Telefon.tekst(), d.Kod.tekst(), d.Skrot.tekst()};
    return r;
}

// Every value set here shows up in the expected letter, so changing one means changing kPismo or
// the letter texts too. The margin of two spaces is what each non-empty line of the letter begins
// with.
void Firma(AppState& stan) {
    WlasnaFirma& f = stan.wlasna;
    f.NazwaFirmy = "HURTOWNIA";
    f.NazwiskoWlasciciela = "ZIELIŃSKI";
    f.ImieWlasciciela = "PIOTR";
    f.KodPocztowyFirmy = "31-100";
    f.PocztaFirmy = "Kraków";
    f.MiejscowoscFirmy = "Kraków";
    f.UlicaFirmy = "Długa";
    f.NumerDomuFirmy = "7";
    f.NipFirmy = "6762464719";
    f.TelefonFirmy = "12 345 67 89";
    f.EmailFirmy = "biuro@hurtownia.pl";
    f.KontoFirmy1 = "11 2222 3333 4444 5555 6666 7777";
    stan.parametry.WystawiajacyNazwisko = "ZIELIŃSKA";
    stan.parametry.WystawiajacyImie = "ANNA";
    stan.druk.MarginesWydruku = "  ";
}
// The letter as printed, over the customer of Pismo() at 15-03-2024: %1 the title, %2 the printer's mark,
// %3 the text of the letter's kind, %4 the waiver line with its line end, or nothing.
const QString kPismo = QStringLiteral(R"(

                  %1   Kraków 15-03-2024 r.
                                                                     miejsce i data wystawienia
  %2
   Sprzedawca:
  HURTOWNIA ZIELIŃSKI PIOTR
  31-100 Kraków ul.Długa nr. 7 
  NIP: 6762464719
   Telefon: 12 345 67 89 e-mail : biuro@hurtownia.pl
  Konto PLN : 11 2222 3333 4444 5555 6666 7777

    Nabywca:  
  PRZEDSIĘBIORSTWO HANDLOWE NOWAK JAN
  30-001, Kraków, Kraków, Rynek Gł. Os, nr 5/2
  NIP: 1234563218     tel. 600100200
  |---|----------------------|-------------|--------|----------|---------|------|---------|----------|-----|---------|
  |lp.| Nazwa(Nazwisko)      | Imie        |NrFaktur|DataZakupu|KwotaFakt|Spłata|DoSpłaty |TerminSpła|IlDni|Ust.Odset|
  |===|======================|=============|========|==========|=========|======|=========|==========|=====|=========|
  |  1|PRZEDSIĘBIORSTWO HANDL|JAN          |34500044|01-02-2024|  1234,50|     0|   1234,5|14-02-2024|   30|    10,99|
  |===|======================|=============|========|==========|=========|======|=========|==========|=====|=========|
  | X |  Razem                                                 |   1234,5|     0|   1234,5|                |    10,99|
  |---|----------------------|-------------|--------|----------|---------|------|---------|----------|-----|---------|
%3


%4


                                                        ZIELIŃSKA ANNA

                                                      ....................................
                                                                pieczeć i podpis 
)");
}  // namespace

// Each kind of letter is printed for each kind of printer, with and without a waiver date, and
// compared as a whole text, so a shifted column or a lost blank line fails as well.
TEST(DrukujPismoRozliczenia, TrzyPismaDlaDrukarekIZRezygnacja) {
    // The texts carry the sums in figures and in words. The demand adds the overdue 1234,50 and
    // the interest 10,99 to 1245,49 and spells that sum, whereas the interest note spells only the
    // 10,99. The 03/2024 in the titles is the month of the list's date, not of the purchase.
    const struct {
        PismoRozliczenia pismo;
        QString tytul, tekst;
        QStringList czcionkiTekstu;  // from the table's 8 points on
    } pisma[] = {
        {PismoRozliczenia::Powiadomienie, " PROŚBA - POWIADOMIENIE Nr 00045/03/2024", QStringLiteral(R"(   Powiadamiamy iż w naszych rejestrach widnieją Wasze niezrealizowane płatności według wykazu i prosimy o przesłanie 
   kopii dowodów wpłaty lub niezwłoczne dokonanie wpłaty na rachunek naszej firmy tj. nr.11 2222 3333 4444 5555 6666 7777
   wraz z ustawowymi odsetkami.
   Podstawa prawna: Kodeks Cywilny art. 481 oraz przepisy ustawy z 12 czerwca 2003 o terminach zapłaty i 
   transakcjach handlowych, Dz.U.Nr 139 poz.1323)z późniejszymi zmianami).

   W przypadku stwierdzenia rozbieżności z w/w rozliczeniem prosimy o kontakt na nr tel. 12 345 67 89
   lub email biuro@hurtownia.pl
   W przypadku gdy w/w płatności zostały przez Państwa dokonane, prosimy potraktować to powiadomienie jako 
   bezprzedmiotowe, oraz zawiadomić nas o dacie wpłaty .)"),
         {"Courier New 8"}},
        {PismoRozliczenia::Nota, " Nota odsetkowa Nr 00045/03/2024", QStringLiteral(R"(   Podstawa prawna: Kodeks Cywilny art. 481 oraz przepisy ustawy z 12 czerwca 2003 o terminach zapłaty i 
   transakcjach handlowych, Dz.U.Nr 139 poz.1323)z późniejszymi zmianami)obciążamy Państwa ustawowymi odsetkami 
   za nieterminową wpłatę wymienionych wyżej należności w kwocie 10,99 zł.
   Słownie :     dziesięć zł.  dziewięćdziesiąt dziewięć gr.                                               
   Wymienioną wyżej kwotę odsetek prosimy przelać w ciągi 7 dni od daty otrzymania 
   niniejszej noty na rachunek naszej firmy tj. nr.11 2222 3333 4444 5555 6666 7777
   W przypadku gdy w/w płatności zostały przez Państwa dokonane, prosimy potraktować tą notę jako 
   bezprzedmiotową, oraz zawiadomić nas o dacie wpłaty .)"),
         {"Courier New 8"}},
        // The demand's total after the open line is bold, its words too; the text goes on plain.
        {PismoRozliczenia::Wezwanie, " Wezwanie do zapłaty Nr 00045/03/2024", QStringLiteral(R"(   Informujemy, iż do dnia dzisiejszego nie odnotowaliśmy na koncie płatności dotyczących zaległego zadłużenia
   jak w wymienionym wyzej zestawieniu. W związku z tym wzywamy do niezwłocznego uregulowania zaległych należności 
   w kwocie 1234,5 zł plus odsetki 10,99 zł. Razem zobowiązanie przeterminowane =1245,49zł
   Słownie do zapłaty:  jeden tys. dwieście czterdzieści pięć zł. czterdzieści dziewięć gr.                         
   Wymienioną kwotę należy przekazać na rachunek bankowy nr:11 2222 3333 4444 5555 6666 7777
   W przypadku braku płatności, na podstawie ustawy z dnia 9 kwietnia 2010r. o udostępnianiu informacji gospodarczych 
   (Dz.U. Nr 81, poz. 530 ze zm.), informacje dotyczące Państwa zaległego zadłużenia zostaną przekazane do Rejestru
   Dłużników i wymianie danych gospodarczych BIG prowadzonego przez: Biuro Informacji Gospodarczej,  
   po upływie miesiąca od wysłania niniejszego wezwania.  
   Tylko całkowita spłata zadłużenia wraz z odsetkami powoduje usunięcie informacji o zadłużeniu z Rejestru Dłużników .
   Przekazanie informacji do Rejestru Dłużników BIG InfoMonitor może uniemożliwić lub utrudnić:
   • uzyskanie kredytów i pożyczek bankowych oraz innych usług i produktów bankowych, takich jak karty kredytowe  
     czy limit debetowy na koncie osobistym/firmowym,
   • uzyskanie pożyczek od SKOK-ów i firm pożyczkowych,
   • dokonywanie zakupów na raty,
   • zawieranie umów cywilnoprawnych takich jak umowy najmu,
   • podpisanie lub przedłużenie umowy na telefon komórkowy,dostęp do Internetu,dostawy gazu,prądu i wielu innych usług.
   W przypadku gdy w/w płatności zostały przez Państwa dokonane, prosimy potraktować to Wezwanie jako 
   bezprzedmiotowe, oraz zawiadomić nas o dacie wpłaty .)"),
         {"Courier New 8", "Courier New 8 B", "Courier New 8"}},
    };
    // The mark differs in wording and also in indent, 67 spaces against 68, so the padding is part
    // of what is checked.
    const struct {
        QString rodzaj, znak;
    } drukarki[] = {{"I", QString(67, u' ') + "Oryginał/Kopia"}, {"L", QString(68, u' ') + "ORYGINAŁ"}};
    // The waiver line brings its own line end. Without a date nothing takes its place, so the
    // letter is one line shorter rather than having an extra blank one.
    const struct {
        QString data, linia;
    } rezygnacje[] = {
        {"", ""},
        {"31-03-2024", "   W przypadku spłaty zadłużenia do dnia 31-03-2024 zrezygnujemy z naliczania i egzekwowania odsetek.\n"}};
    for (const auto& p : pisma)
        for (const auto& d : drukarki)
            for (const auto& r : rezygnacje) {
                const std::string opis = (p.tytul + u' ' + d.rodzaj + u' ' + r.data).toStdString();
                // A fresh environment for each of the twelve combinations keeps the printed lines,
                // the fonts and the job count from adding up across cases.
                SrodowiskoTestowe s({.dataListy = QStringLiteral("15-03-2024")});
                Firma(s.stan);
                s.stan.druk.RodzajDrukarki = d.rodzaj;
                ASSERT_TRUE(DrukujPismoRozliczenia(s.stan, s.uslugi, Pismo(), p.pismo, r.data)) << opis;
                // All four texts go into one arg call, which fills the places in a single pass, so
                // a percent sign inside an inserted text could not be taken for another place.
                EXPECT_EQ(s.wydruk.linie.join(u'\n').toStdString(),
                          kPismo.arg(p.tytul, d.znak, p.tekst, r.linia).toStdString())
                    << opis;
                EXPECT_EQ(s.wydruk.zadania, 1) << opis;
                const QStringList& c = s.wydruk.czcionki;
                // Only the fonts chosen after the last 12-point one are compared. Plain letters
                // stay in one font, while the demand must switch to bold and back, which gives
                // three entries.
                EXPECT_EQ(c.mid(c.lastIndexOf("Courier New 12") + 1), p.czcionkiTekstu) << opis;
                EXPECT_TRUE(c.contains("Courier New 10 I")) << opis;  // "Italic": the fixed-pitch face in italic
                EXPECT_EQ(s.stan.druk.MarginesWydruku, u"  ") << opis;
            }
}

// Both refusals come before any printing: no kind of letter chosen, and a date written in the
// right form that does not exist, since February 2024 ends on the 29th.
TEST(DrukujPismoRozliczenia, BezRodzajuIZlaDataNicNieDrukuja) {
    SrodowiskoTestowe s({.dataListy = QStringLiteral("15-03-2024")});
    EXPECT_FALSE(DrukujPismoRozliczenia(s.stan, s.uslugi, Pismo(), PismoRozliczenia::Brak, ""));
    EXPECT_FALSE(DrukujPismoRozliczenia(s.stan, s.uslugi, Pismo(), PismoRozliczenia::Nota, "31-02-2024"));
    EXPECT_EQ(s.dialogi.komunikaty(), (QStringList{"Błąd - nie wybrałeś dokumentu do drukowania",
                                                   "Data rezygnacji z odsetek \"31-02-2024\" nie jest datą dd-mm-rrrr !"}));
    EXPECT_TRUE(s.wydruk.linie.isEmpty());
}

// The screen text is a shorter wording than the printed letter, so it is checked by its number of
// parts between CR LF pairs and by the lines that carry sums.
TEST(TekstPismaNaEkranie, WezwanieZSumaISlownie) {
    SrodowiskoTestowe s({.dataListy = QStringLiteral("15-03-2024")});
    Firma(s.stan);
    const QStringList l = TekstPismaNaEkranie(Pismo(), s.stan, PismoRozliczenia::Wezwanie).split("\r\n");
    ASSERT_EQ(l.size(), 15);
    EXPECT_EQ(l[1], u" W związku z tym wzywamy do niezwłocznego uregulowania zaległych należności w kwocie 1234,5 zł plus odsetki 10,99 zł ");
    EXPECT_EQ(l[2], u" Razem zobowiązanie przeterminowane =1245,49zł");
    // An empty settlement still gives the sum line, with two decimals as 0,00.
    EXPECT_EQ(TekstPismaNaEkranie(RozliczenieKlienta{}, s.stan, PismoRozliczenia::Wezwanie).split("\r\n")[2],
              u" Razem zobowiązanie przeterminowane =0,00zł");
    EXPECT_EQ(TekstPismaNaEkranie(Pismo(), s.stan, PismoRozliczenia::Powiadomienie).split("\r\n").size(), 6);
    EXPECT_EQ(TekstPismaNaEkranie(Pismo(), s.stan, PismoRozliczenia::Nota).split("\r\n").size(), 4);
}

namespace {
// The settlement's records as a plain listing of the debts file chooses them, record after record with every
// record's items 2 and 34 read as texts: the rule the settlement keeps.
struct Wybrane {
    QStringList rekordy;  // each row's record as written, its balance
    int rekordPrzerwania = 0;
    QString klucz;
    QStringList komunikaty;
};
// Overwrites the fixture's five records with the given bytes, then lists the whole file and
// chooses with a condition written out here. It must not call RozliczKlienta, or the comparison
// would test that function against itself.
Wybrane WybraneWprost(const QByteArray& bajty, const QString& skrot, const QString& nazwisko) {
    Rozliczenie s;
    s.folder.zapiszBajty(QStringLiteral("FIRMA\\dlug\\Dlugi.dta"), bajty);
    // An empty pattern matches nothing; otherwise an empty short name would pick every record
    // whose item is empty. Spaces are cut from the record's text only, so the pattern has to come
    // without them.
    const auto rowny = [](const Item& i, const QString& wzor) {
        return !wzor.isEmpty() && i.tekst().trimmed().compare(wzor, Qt::CaseInsensitive) == 0;
    };
    std::optional<Dlug> ostatni;
    const ListaRejestruDlugow l = ListujPlikDlugow(
        s.stan, s.dialogi, WidokDlugow::Dlugi,
        [&](const Dlug& d, std::int64_t, bool) {
            // The short name searched for is compared with the surname when the record has no
            // short name of its own. A record with short name KL1 and surname NOWAK is therefore
            // chosen only through the surname searched for.
            return rowny(d.Skrot.tekst().isEmpty() ? d.Nazwisko : d.Skrot, skrot) || rowny(d.Nazwisko, nazwisko);
        },
        {2, 34}, ostatni);
    Wybrane w;
    // Each row is written back to bytes and joined with its balance, for example 125 for 1,25.
    // Latin-1 turns every byte into one character, so no difference between bytes is lost in the
    // comparison.
    for (const WierszRejestruDlugow& r : l.wiersze)
        w.rekordy << QString::fromLatin1(ZapiszDlugi({r.dlug})) + QStringLiteral("|%1").arg(r.saldo);
    w.rekordPrzerwania = l.rekordPrzerwania;
    // With no record read there is no key, and the empty text stands for that.
    if (ostatni) w.klucz = KluczKlienta(*ostatni);
    w.komunikaty = s.dialogi.komunikaty();
    return w;
}
}  // namespace

// The settlement chooses its records on the threads that read a large file a run at a time; on files of many runs
// in odd shapes it lists what the plain listing chooses record after record: the rows, their balances, the record
// named, the key of the last record read and the messages.
TEST(RozliczKlienta, WybraneJakWprost) {
    // Eight surnames and seven short names have no common divisor, so taking both by the same
    // index runs through all 56 pairs before repeating.
    std::vector<Dlug> rekordy;
    const QString nazwy[] = {"NOWAK", " nowak ", "Nowak, s.c.", "NOWAKOWSKA", "Łódź", "ŁÓDŹ ", "X", "KOWALSKI"};
    const QString skroty[] = {"", "NOWAK", "", "łódź", "", "KL1", "nowak", "\"a,b\""};
    // The other divisors 11, 13 and 3 mix date forms, repayments and due dates independently.
    // Index 0 has an amount of 0,5 and a repayment of 2,25, so a repayment larger than the debt is
    // covered too.
    for (int i = 0; i < 5000; ++i)
        rekordy.push_back(Zapis(i + 1, nazwy[i % 8], skroty[i % 7], QStringLiteral("%1,5").arg(i % 300),
                                i % 11 ? "01-02-2024" : "1-2-2024", i % 3 ? "14-02-2024" : "20-03-2024",
                                i % 13 ? QStringLiteral("0") : QStringLiteral("2,25")));
    const QByteArray crlf = ZapiszDlugi(rekordy);
    QByteArray lf = crlf, cr = crlf;
    lf.replace("\r\n", "\n");
    cr.replace("\r\n", "\r");
    // Every fifth record with its last commas made line ends, and blank lines here and there.
    const QByteArray wz = OstatniePrzecinkiJakoKonceLinii(crlf, 5, 700);
    // Spoils the first repayment of 2,25 found from the given offset on, keeping the length so
    // that nothing after it moves. The text must occur there: the last such record has index 4992,
    // with seven records after it, and the 3000 bytes left at the end have to reach back that far.
    const auto zla = [&](qsizetype od) {
        QByteArray b = crlf;
        b.replace(b.indexOf("\"2,25\"", od), 6, "\"2x25\"");
        return b;
    };
    // The shapes aim at the places where cutting the file into runs could go wrong: the kind of
    // line end, records spread over lines, an error in an early, middle or late run, and an end of
    // file in the middle of a record. The last case is small enough to need no cutting.
    const struct {
        const char* opis;
        QByteArray bajty;
    } przypadki[] = {{"CR LF", crlf},
                     {"LF", lf},
                     {"CR", cr},
                     {"records over lines, blank lines", wz},
                     {"a repayment no number in the first run", zla(0)},
                     {"a repayment no number in the middle", zla(crlf.size() / 2)},
                     {"a repayment no number in the last run", zla(crlf.size() - 3000)},
                     {"cut in the last record", crlf.chopped(30)},
                     {"cut in the last item", crlf.chopped(4)},
                     {"no last line end", crlf.chopped(2)},
                     {"ends after a comma", crlf.chopped(9)},
                     {"the end mark", crlf + "\x1a"},
                     {"blank lines and the end mark", crlf + QByteArray("\r\n").repeated(80) + "\x1a"},
                     {"one run", ZapiszDlugi({rekordy.begin(), rekordy.begin() + 40})}};
    // The four customers cover both names together, Polish letters in another case with only a
    // short name, a surname with a comma in it, and a short name with quotation marks.
    const struct {
        QString skrot, nazwisko;
    } klienci[] = {{"NOWAK", "NOWAK"}, {"łódź", ""}, {"", "nowak, S.C."}, {"\"A,B\"", "x"}};
    for (const auto& p : przypadki)
        for (const auto& k : klienci) {
            const Wybrane oczekiwane = WybraneWprost(p.bajty, k.skrot, k.nazwisko);
            // The settlement gets an environment of its own, so its messages and state do not mix
            // with those of the plain listing.
            Rozliczenie s;
            s.folder.zapiszBajty(QStringLiteral("FIRMA\\dlug\\Dlugi.dta"), p.bajty);
            s.stan.klient.SkrotKlienta = k.skrot;
            s.stan.klient.NazwiskoKlienta = k.nazwisko;
            const RozliczenieKlienta r = RozliczKlienta(s.stan, s.dialogi, StopaOdsetekZTekstu(std::nullopt));
            Wybrane w;
            // The rows are put in the same form as in WybraneWprost; a change to one has to be
            // made in the other.
            for (const WierszRozliczenia& wr : r.wiersze)
                w.rekordy << QString::fromLatin1(ZapiszDlugi({wr.dlug.dlug})) + QStringLiteral("|%1").arg(wr.dlug.saldo);
            const std::string opis = std::string(p.opis) + " / " + k.skrot.toStdString() + " " + k.nazwisko.toStdString();
            EXPECT_EQ(w.rekordy, oczekiwane.rekordy) << opis;
            EXPECT_EQ(r.rekordPrzerwania, oczekiwane.rekordPrzerwania) << opis;
            // The key belongs to the last record read, whether or not it was chosen, so it also
            // shows that both ways stopped at the same place.
            EXPECT_EQ(s.stan.klient.KluczKlienta, oczekiwane.klucz) << opis;
            EXPECT_EQ(s.dialogi.komunikaty(), oczekiwane.komunikaty) << opis;
            EXPECT_EQ(s.stan.klient.LicznikRekordow, r.wiersze.size()) << opis;
        }
}
