/*
 * Exercises the purchase invoice editor against real files in a test folder: opening an invoice,
 * saving a line, deleting a line, re-entering the invoice into stock and saving the header. A test
 * prepares the Edycja fixture, opens it into an editor state, changes that state or copies of its
 * fields, and hands both to the function under test together with scripted dialogs. The outcome is
 * then read back from four places that have to agree: the messages told, the files, the grid rows
 * and the totals. Refusals and failures are proved by a snapshot of the files taken after opening
 * and compared after the call. Preparation has to reach the disk before the opening, because the
 * editor loads from there.
 */
#include "edycja_zakupu_testowa.h"

using namespace zakup_testowy;


// ---- opening

TEST(WczytajEdytorZakupu, NaglowekILinie) {
    struct Przypadek {
        const char* opis;
        // Runs before the files are written and opened, so it may change both the invoice and the
        // program state. The checks in sprawdz get the finished editor and the fixture.
        std::function<void(Edycja&)> przygotuj;
        std::function<void(const StanEdytoraZakupu&, const Edycja&)> sprawdz;
    };
    const Przypadek przypadki[] = {
        {"after the 2019 switch: codes, kind, split field 19",
         [](Edycja&) {},
         [](const StanEdytoraZakupu& e, const Edycja& s) {
             EXPECT_EQ(e.naglowek.typ, "FZV");
             EXPECT_EQ(e.Label36, "Faktura zakupu krajowa");
             EXPECT_EQ(e.naglowek.kodKrajuNip, "PL");
             EXPECT_EQ(e.naglowek.kodGRT, "01");
             EXPECT_EQ(s.stan.kontrahent.TypZakupuKontrahenta, "FZV");
             // The due date and the receipt date share one stored field, written as
             // 28-03-2024-15-03-2024; from the switch on it is split into these two values.
             EXPECT_EQ(e.naglowek.termin, "28-03-2024");
             EXPECT_EQ(e.naglowek.dataWplywu, "15-03-2024");
             EXPECT_EQ(e.naglowek.numerKolejny, "00007");
             EXPECT_EQ(e.tytul, "Faktura zakupu nr Fz240300007 od Hurtpol Sp. z o.o. NIP-5260250995");
             EXPECT_EQ(e.naglowek.kod, "00-950");
             EXPECT_EQ(e.naglowek.poczta, "Warszawa");
             // An ASSERT inside a lambda leaves only the lambda. It keeps the row indexing below
             // from running past the end, and the loop still goes on to the next case.
             ASSERT_EQ(e.wiersze.size(), 3u);
             EXPECT_EQ(e.wiersze[0][K::CenaNetto], "10");
             EXPECT_EQ(e.wiersze[0][K::Marza], "20,00");
             EXPECT_EQ(e.wiersze[0][K::CenaBruttoZakupu], "12,30");
             EXPECT_EQ(e.wiersze[0][K::KwKoszt], "Towar");
             // The three lines have net values 100, 50 and 10 and gross values 123, 61,5 and 10,8.
             // That gives 160 net, 195,3 gross and 35,3 VAT. The gross total is shown without
             // padding, the other two with two decimals.
             EXPECT_EQ(e.sumy.netto, "160,00");
             EXPECT_EQ(e.sumy.brutto, "195,3");
             EXPECT_EQ(e.sumy.vat, "35,30");
             EXPECT_EQ(s.stan.kontrahent.SkrotKontrahenta, "HURTPOL");
             EXPECT_EQ(e.slownik.size(), 4);
             EXPECT_EQ(e.slownik[0].size(), 111);
             EXPECT_FALSE(e.czesciowy);
             EXPECT_EQ(s.stan.tryby.OtwartyDokument, StanDokumentu::sdFakturaZakupu);
         }},
        {"before the 2019 switch nothing of the codes",
         [](Edycja& s) { UstawDateListy(s.stan, "15-03-2019"); },
         [](const StanEdytoraZakupu& e, const Edycja&) {
             EXPECT_EQ(e.naglowek.typ, "FZV");
             EXPECT_EQ(e.Label36, "");
             EXPECT_EQ(e.naglowek.kodKrajuNip, "");
             EXPECT_EQ(e.naglowek.kodGRT, "");
             // Before the switch the shared field is not split: the whole text lands in the due
             // date, and the receipt date falls back to the purchase date, 14-03-2024.
             EXPECT_EQ(e.naglowek.termin, "28-03-2024-15-03-2024");
             EXPECT_EQ(e.naglowek.dataWplywu, "14-03-2024");
         }},
        {"VAT kind, NIP code given, short field 19",
         [](Edycja& s) {
             s.faktura.naglowek.OpisDokumentu = T("VAT Faktura");
             s.faktura.naglowek.KodyZakupu = T("ADEDEFZV01");
             // Only the due date is stored here, so there is nothing to split off and the receipt
             // date again becomes the purchase date.
             s.faktura.naglowek.TerminIWplyw = T("28-03-2024");
         },
         [](const StanEdytoraZakupu& e, const Edycja&) {
             EXPECT_EQ(e.naglowek.typ, "FZV");
             EXPECT_EQ(e.Label36, "Faktura zakupu krajowa");
             EXPECT_EQ(e.naglowek.kodKrajuNip, "DE");
             EXPECT_EQ(e.naglowek.termin, "28-03-2024");
             EXPECT_EQ(e.naglowek.dataWplywu, "14-03-2024");
         }},
        {"cash method kind, a code alone as field 5",
         [](Edycja& s) {
             s.faktura.naglowek.OpisDokumentu = T("MK Faktura");
             // The field holds no town, yet one is expected below. Its capitals differ from the
             // Warszawa of the first case, which shows that it was filled in from another source.
             s.faktura.naglowek.KodPoczta = T("00-950");
         },
         [](const StanEdytoraZakupu& e, const Edycja&) {
             // The kind is three characters wide, so the blank after MK belongs to it and must not
             // be trimmed.
             EXPECT_EQ(e.naglowek.typ, "MK ");
             EXPECT_EQ(e.Label36, "Faktura metoda kasowa");
             EXPECT_EQ(e.naglowek.kod, "00-950");
             EXPECT_EQ(e.naglowek.poczta, "WARSZAWA");
         }},
        {"unknown kind, field 5 of two blanks",
         [](Edycja& s) {
             s.faktura.naglowek.OpisDokumentu = T("XYZ");
             // Blanks alone give neither code nor town; unlike the case with a code alone, no town
             // is filled in.
             s.faktura.naglowek.KodPoczta = T("  ");
         },
         [](const StanEdytoraZakupu& e, const Edycja&) {
             EXPECT_EQ(e.naglowek.typ, "XYZ");
             EXPECT_EQ(e.Label36, "");
             EXPECT_EQ(e.naglowek.kod, "");
             EXPECT_EQ(e.naglowek.poczta, "");
         }},
        {"no lines",
         [](Edycja& s) {
             s.faktura.naglowek.SkrotKontrahenta = T("HURT");
             s.faktura.pozycje.clear();
         },
         [](const StanEdytoraZakupu& e, const Edycja& s) {
             EXPECT_TRUE(e.wiersze.empty());
             EXPECT_EQ(e.sumy.netto, "0,00");
             // An empty invoice keeps the two number formats apart: the gross total is a bare 0,
             // while net and VAT are padded to 0,00.
             EXPECT_EQ(e.sumy.brutto, "0");
             EXPECT_EQ(e.sumy.vat, "0,00");
             EXPECT_EQ(s.stan.kontrahent.SkrotKontrahenta, "HURT");
         }},
        {"a zero price has no margin; gross prices and a quantity of 0 leave column 15 empty",
         [](Edycja& s) {
             // Row 1 gets both the zero price and the zero quantity, while row 0 stays as it was.
             // The 12,30 still expected there shows that the blank belongs to the single row and
             // not to the whole column.
             s.stan.tryby.VatOdBrutto = true;
             s.faktura.pozycje[1].CenaNettoZakupu = T("0");
             s.faktura.pozycje[1].Ilosc = T("0");
         },
         [](const StanEdytoraZakupu& e, const Edycja&) {
             EXPECT_EQ(e.wiersze[1][K::Marza], "");
             EXPECT_EQ(e.wiersze[1][K::CenaBruttoZakupu], "");
             EXPECT_EQ(e.wiersze[0][K::CenaBruttoZakupu], "12,30");
         }},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        p.przygotuj(s);
        s.zapisz();
        const StanEdytoraZakupu e = s.otworz();
        // The checks inside the lambdas do not name their case, so the trace adds it to their
        // failure messages.
        SCOPED_TRACE(p.opis);
        p.sprawdz(e, s);
    }
}

// A missing invoice, a file cut short and an amount that is no number: told, and nothing can be written.
TEST(WczytajEdytorZakupu, CzesciowyOdczytBlokujeZapisy) {
    struct Przypadek {
        const char* opis;
        std::function<void(Edycja&)> psuj;
        const char* komunikat;
        // Rows that are still loaded: reading stops at the damage and keeps what came before it.
        std::size_t wiersze;
    };
    const Przypadek przypadki[] = {
        {"missing", [](Edycja& s) { QFile::remove(s.folder.plik("FIRMA\\Faktury\\Fz240300007.dat").pelna()); },
         "Brak faktury zakupu !", 0},
        {"cut short",
         [](Edycja& s) {
             // The bytes are shortened by hand because the fixture's own save would write a whole
             // file. Losing 40 bytes spoils the third line, so two rows remain.
             QByteArray b = ZapiszFaktureZakupu(s.faktura);
             b.chop(40);
             s.folder.zapiszBajty("FIRMA\\Faktury\\Fz240300007.dat", b);
         },
         "uszkodzona", 2},
        {"no number",
         [](Edycja& s) {
             // A letter l stands where the digit 1 belongs in 61,5. The damage is in the second
             // line, so only the first is loaded, although the third is sound.
             s.faktura.pozycje[1].WartoscBrutto = T("6l,5");
             s.zapisz();
         },
         "uszkodzona", 1},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        p.psuj(s);
        StanEdytoraZakupu e = s.otworz();
        EXPECT_TRUE(s.dialogi.pokazano(p.komunikat)) << p.opis << s.komunikaty().toStdString();
        EXPECT_EQ(e.wiersze.size(), p.wiersze) << p.opis;
        const auto przed = s.pliki();
        // A row is marked as chosen so that the refusals below cannot be explained by a missing
        // selection.
        e.wybrany = 1;
        e.PozycjaWEdycji = 1;
        EXPECT_FALSE(ZapiszNaglowekEdytora(s.stan, e, e.naglowek, s.dialogi)) << p.opis;
        // With the invoice missing there is no row 1 to take the line's fields from, so the line
        // save is tried only when something was loaded.
        if (!e.wiersze.empty()) {
            EXPECT_FALSE(ZapiszPozycjeEdytora(s.stan, e, Pola(e, 1), ZNaglowka(e), s.dialogi)) << p.opis;
        }
        EXPECT_FALSE(UsunPozycjeEdytora(s.stan, e, s.dialogi)) << p.opis;
        EXPECT_FALSE(WpiszFaktureDoBazy(s.stan, e, s.dialogi)) << p.opis;
        EXPECT_FALSE(WykonajFaktureMinusowa(s.stan, e, e.naglowek, s.dialogi)) << p.opis;
        // One comparison covers all the attempts above: none of them may have touched a file.
        EXPECT_EQ(s.pliki(), przed) << p.opis;
        EXPECT_FALSE(s.dialogi.pokazano("zapisana")) << p.opis;
    }
}

// ---- the line save

TEST(ZapiszPozycjeEdytora, SprawdzeniaWKolejnosci) {
    struct Przypadek {
        const char* opis;
        // Spoils a single field of a line that would otherwise be saved, so the message can have
        // only one cause.
        std::function<void(PolaPozycjiZakupu&, NaglowekZapisuPozycji&)> zmien;
        const char* komunikat;
    };
    // A price of 0 counts as not filled in, just like an empty one. A sale rate of one blank and a
    // rate of 23 with a blank after it get different messages: the first is no rate at all, the
    // second is a text that matches none of the rates. The quantity abc passes the check for being
    // filled in and fails only later, when it is turned into a number, hence the numbered error.
    const Przypadek przypadki[] = {
        {"number", [](PolaPozycjiZakupu&, NaglowekZapisuPozycji& n) { n.numerFaktury.clear(); }, "Zapomniałeś wpisać nr Faktury"},
        {"sale rate blank", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.vatSprzedazy = " "; }, "Stawka Vat poza zakresem"},
        {"name", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.nazwa.clear(); }, "Uzupełnij Nazwę"},
        {"quantity", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.ilosc.clear(); }, "Uzupełnij Ilość"},
        {"net price", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.cenaNettoZakupu = "0"; }, "Uzupełnij Cene netto zakupu"},
        {"gross price", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.cenaBruttoZakupu = "x"; }, "Uzupełnij Cene nbrutto"},
        {"sale rate outside", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.vatSprzedazy = "23 "; }, " Wpisana stawka VAT jest poza"},
        {"sale gross", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.cenaBruttoSprzedazy = "0"; }, "Wylicz lub uzupełnij cene brutto"},
        {"sale net", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.cenaNettoSprzedazy.clear(); }, "Uzupełnij Cene netto sprzedazy"},
        {"margin", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.marza.clear(); }, "Ustal marże"},
        {"group", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.grupa = "Wybierz"; }, "Przyporządkuj towar"},
        {"letters in the quantity", [](PolaPozycjiZakupu& p, NaglowekZapisuPozycji&) { p.ilosc = "abc"; }, "Błąd nr  13 w lini 5"},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        e.wybrany = 1;
        e.PozycjaWEdycji = 1;
        PolaPozycjiZakupu pola = Pola(e, 1);
        NaglowekZapisuPozycji n = ZNaglowka(e);
        p.zmien(pola, n);
        const auto przed = s.pliki();
        // The grid is copied as well, since a refused save must not leave half-changed rows on
        // screen above an unchanged file.
        const auto wiersze = e.wiersze;
        // Exactly one message is expected below, so anything told during the opening must be
        // dropped first.
        s.dialogi.wyczysc();
        EXPECT_FALSE(ZapiszPozycjeEdytora(s.stan, e, pola, n, s.dialogi)) << p.opis;
        // A single message proves that the checks stop at the first one that fails. The ASSERT
        // also protects the access to element 0 in the next check.
        ASSERT_EQ(s.dialogi.komunikaty().size(), 1) << p.opis << s.komunikaty().toStdString();
        EXPECT_TRUE(s.dialogi.komunikaty()[0].contains(QString::fromUtf8(p.komunikat))) << p.opis << s.komunikaty().toStdString();
        EXPECT_EQ(s.pliki(), przed) << p.opis;
        EXPECT_EQ(e.wiersze, wiersze) << p.opis;
    }
    // A purchase rate no slot holds only warns, and the line is saved at it.
    Edycja s;
    StanEdytoraZakupu e = s.otworz();
    e.wybrany = 1;
    PolaPozycjiZakupu pola = Pola(e, 1);
    pola.vatZakupu = "7";
    ASSERT_TRUE(ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi)) << s.komunikaty().toStdString();
    // This warning has one word more than the refusal for a sale rate outside the range, so a
    // search for the one text does not find the other.
    EXPECT_TRUE(s.dialogi.pokazano(" Wpisana stawka VAT sprzedazy jest poza zakresu obowiązujących stawek "));
    // Ten pieces at 10 net make 100, and 7 per cent on top gives 107.
    EXPECT_EQ(s.czytaj().pozycje[0].WartoscBrutto.tekst(), "107");
}

TEST(ZapiszPozycjeEdytora, WartosciLiniiIGoTowaru) {
    struct Przypadek {
        const char* opis;
        bool wgBrutto;
        const char* vat;
        const char* netto;
        const char* brutto;
        // The same gross value as the grid shows it, padded to two decimals, while the file keeps
        // the short form: 36,9 against 36,90.
        const char* siatka;
    };
    // Three pieces at 10 net make 30, and at 12,3 gross 36,9. For np the gross value equals the
    // net 30 although a gross price of 12,3 is entered, so there it must come from the net value
    // and not from the gross price.
    const Przypadek przypadki[] = {
        {"net prices", false, "23", "30", "36,9", "36,90"},
        {"gross prices", true, "23", "30", "36,9", "36,90"},
        {"np", false, "np", "30", "30", "30,00"},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        s.stan.tryby.VatOdBrutto = p.wgBrutto;
        StanEdytoraZakupu e = s.otworz();
        e.wybrany = 1;
        e.PozycjaWEdycji = 1;
        PolaPozycjiZakupu pola = Pola(e, 1);
        pola.ilosc = "3";
        pola.cenaNettoZakupu = "10";
        pola.cenaBruttoZakupu = "12,3";
        pola.vatZakupu = p.vat;
        // The sale rate differs from the purchase rate on purpose. The goods record must receive
        // this 8, and mixing up the two rates would show at once.
        pola.vatSprzedazy = "8";
        ASSERT_TRUE(ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi)) << p.opis << s.komunikaty().toStdString();
        const PlikFakturyZakupu f = s.czytaj();
        EXPECT_EQ(f.pozycje[0].WartoscNetto.tekst(), p.netto) << p.opis;
        EXPECT_EQ(f.pozycje[0].WartoscBrutto.tekst(), p.brutto) << p.opis;
        EXPECT_EQ(e.wiersze[0][K::WartoscBrutto], p.siatka) << p.opis;
        EXPECT_EQ(f.pozycje[0].Rozszerzenie.tekst().mid(0, 6), " 1 81 ") << p.opis;
        EXPECT_EQ(f.naglowek.OpisDokumentu.tekst(), "FZV") << p.opis;
        // The neighbouring line is compared byte by byte, because rewriting the file must not
        // reformat lines nobody edited.
        EXPECT_EQ(Bajty(f.pozycje[1]), Bajty(s.faktura.pozycje[1])) << p.opis;
        EXPECT_TRUE(s.dialogi.pokazano("Pozycja zapisana ")) << p.opis;
        // The totals are those a reopening shows.
        EXPECT_EQ(e.sumy.netto, s.otworz().sumy.netto) << p.opis;
        EXPECT_EQ(e.sumy.brutto, s.otworz().sumy.brutto) << p.opis;
        EXPECT_EQ(e.sumy.vat, s.otworz().sumy.vat) << p.opis;
        // The stock moved by the change of the quantity: 7 after sales, the line from 10 to 3.
        const std::vector<Towar> t = s.towary();
        // The record moves by the difference and is not set to the new quantity: 7 + (3 - 10) = 0.
        EXPECT_EQ(t[0].Ilosc.tekst(), "0,00") << p.opis;
        EXPECT_EQ(t[0].StawkaVat.tekst(), "8") << p.opis;
        // What has been sold, 10 - 7 = 3, is no business of a purchase correction and stays as it
        // is.
        EXPECT_EQ(t[0].IloscSprzedana.tekst(), "3,00") << p.opis;
        EXPECT_EQ(t[2].Ilosc.tekst(), "5,00") << p.opis;  // the namesake of another invoice
    }
}

TEST(ZapiszPozycjeEdytora, KluczTowaru) {
    struct Przypadek {
        const char* opis;
        std::function<void(Edycja&)> przygotuj;
        int wiersz;
        const char* ilosc;
        std::vector<QString> stany;  // Ilosc of every goods record afterwards
    };
    // The stock moves by the change of the line. For row 1 this is 7 + (12 - 10) = 9. Row 3 is the
    // second goods line, because row 2 is a cost line, so it belongs to the record with position
    // 2, which goes from 2,50 to 3,50. Counting the cost line would look for position 3 and miss
    // that record.
    const Przypadek przypadki[] = {
        {"sold from 10 to 7, the line from 10 to 12", [](Edycja&) {}, 1, "12", {"9,00", "2,50", "5,00", "20,00"}},
        {"a record stored in mixed case",
         [](Edycja& s) { s.magazyn[0].Nazwa = T("Kawa"); }, 1, "12", {"9,00", "2,50", "5,00", "20,00"}},
        {"a line after a cost line: its position among the goods lines", [](Edycja&) {}, 3, "3,50",
         {"7,00", "3,50", "5,00", "20,00"}},
        {"two lines of one goods at one price keep to their own records",
         [](Edycja& s) {
             // Both goods lines now share name and price, and only the position tells their
             // records apart. The second goes 4 + (6 - 4) = 6, while the first must stay at 7.
             s.faktura.pozycje[2] = Linia("KAWA", "10,00", "4", "40", "49,2");
             s.magazyn[1] = Rekord(2, "KAWA", "10,00", "4,00", " 2");
         },
         3, "6", {"7,00", "6,00", "5,00", "20,00"}},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        p.przygotuj(s);
        s.zapisz();
        StanEdytoraZakupu e = s.otworz();
        e.wybrany = p.wiersz;
        // This stays 1 for rows 1 and 3 alike, so the row to be saved is told by wybrany.
        e.PozycjaWEdycji = 1;
        PolaPozycjiZakupu pola = Pola(e, p.wiersz);
        pola.ilosc = p.ilosc;
        ASSERT_TRUE(ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi)) << p.opis << s.komunikaty().toStdString();
        std::vector<QString> stany;
        for (const Towar& t : s.towary()) stany.push_back(t.Ilosc.tekst());
        // The whole list is compared in file order, so a change that went to a wrong record fails
        // too, even if the right one is correct.
        EXPECT_EQ(stany, p.stany) << p.opis;
    }
}

TEST(ZapiszPozycjeEdytora, KosztINieklikniety) {
    Edycja s;
    StanEdytoraZakupu e = s.otworz();
    // Setting this alone is not enough: opening selects no row, and without a selection the save
    // is refused.
    e.PozycjaWEdycji = 1;
    const auto przed = s.pliki();
    EXPECT_FALSE(ZapiszPozycjeEdytora(s.stan, e, Pola(e, 1), ZNaglowka(e), s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano("Wybierz pozycję faktury"));
    EXPECT_EQ(s.pliki(), przed);

    // A cost line saves the invoice only.
    e.wybrany = 2;
    PolaPozycjiZakupu pola = Pola(e, 2);
    pola.ilosc = "2";
    // Only the goods file is held to its old bytes here, as the invoice itself is meant to change.
    const QByteArray towary = s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta");
    ASSERT_TRUE(ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi)) << s.komunikaty().toStdString();
    EXPECT_TRUE(s.dialogi.pokazano("Pozycja zakwalifikowana do KosztyUboczne"));
    EXPECT_FALSE(s.dialogi.pokazano("Pozycja zapisana"));
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\bazy\\Towary.dta"), towary);
    EXPECT_EQ(s.czytaj().pozycje[1].WartoscNetto.tekst(), "100");
    // The cost line goes from 50 to 100, which lifts the net total from 160 to 210.
    EXPECT_EQ(e.sumy.netto, "210,00");
}

// The editor keeps its own invoice: another invoice handed over meanwhile changes nothing.
TEST(ZapiszPozycjeEdytora, ZapisujeWlasnaFakture) {
    Edycja s;
    StanEdytoraZakupu e = s.otworz();
    s.stan.dokument.WybranaFakturaZakupu = "Fz240300008.dat";
    s.folder.zapiszBajty("FIRMA\\Faktury\\Fz240300008.dat", ZapiszFaktureZakupu(s.faktura));
    const QByteArray inna = s.folder.czytajBajty("FIRMA\\Faktury\\Fz240300008.dat");
    e.wybrany = 3;
    PolaPozycjiZakupu pola = Pola(e, 3);
    pola.ilosc = "5";
    ASSERT_TRUE(ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi));
    EXPECT_EQ(s.czytaj().pozycje[2].Ilosc.tekst(), "5");
    EXPECT_EQ(s.folder.czytajBajty("FIRMA\\Faktury\\Fz240300008.dat"), inna);
}

// A failure of any write leaves both files, the grid and the totals as they were, and no success is told.
TEST(ZmianyEdytoraZakupu, AwariaZostawiaPlikiISiatke) {
    using Operacja = std::function<bool(Edycja&, StanEdytoraZakupu&, const ZapisWieluPlikow::PunktKroku&)>;
    const Operacja zapisPozycji = [](Edycja& s, StanEdytoraZakupu& e, const ZapisWieluPlikow::PunktKroku& pk) {
        e.wybrany = 1;
        e.PozycjaWEdycji = 1;
        PolaPozycjiZakupu pola = Pola(e, 1);
        pola.ilosc = "12";
        return ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi, pk);
    };
    const Operacja usuniecie = [](Edycja& s, StanEdytoraZakupu& e, const ZapisWieluPlikow::PunktKroku& pk) {
        e.wybrany = 1;
        return UsunPozycjeEdytora(s.stan, e, s.dialogi, pk);
    };
    const Operacja minusowa = [](Edycja& s, StanEdytoraZakupu& e, const ZapisWieluPlikow::PunktKroku& pk) {
        // The answers are queued before the call: first the confirmation, then the number typed
        // for the correction.
        s.dialogi.odpowiedz(Odpowiedz::OK).wpisz("K/1");
        return WykonajFaktureMinusowa(s.stan, e, e.naglowek, s.dialogi, pk);
    };
    const Operacja naglowek = [](Edycja& s, StanEdytoraZakupu& e, const ZapisWieluPlikow::PunktKroku& pk) {
        NaglowekEdytoraZakupu n = e.naglowek;
        // Gives the save a real change to write, so that unchanged files afterwards prove the
        // failure was handled.
        n.ulica = "Nowa";
        return ZapiszNaglowekEdytora(s.stan, e, n, s.dialogi, pk);
    };
    struct Przypadek {
        const char* opis;
        Operacja operacja;
        const char* przeszkoda;  // a folder where a temporary file is to stand (it cannot be made); empty: the goods file is held
    };
    // Each path ends in x, a subfolder inside the folder that takes the temporary file's name. It
    // keeps that folder from being empty, so it cannot be cleared away as an empty one.
    const Przypadek przypadki[] = {
        {"line save, invoice's temporary file", zapisPozycji, "FIRMA/Faktury/Tymczasowa.dat/x"},
        {"line save, goods' temporary file", zapisPozycji, "FIRMA/bazy/Tymcz.dta/x"},
        {"line save, goods file held", zapisPozycji, ""},
        {"deletion, goods' temporary file", usuniecie, "FIRMA/bazy/Tymcz.dta/x"},
        {"deletion, goods file held", usuniecie, ""},
        {"minus, counter", minusowa, "FIRMA/Parametry/NumZT24.dat/x"},
        {"minus, correction file", minusowa, "FIRMA/Faktury/Fz240300042T.dat/x"},
        {"minus, goods", minusowa, "FIRMA/bazy/Tymcz.dta/x"},
        {"minus, goods file held", minusowa, ""},
        {"header, temporary file", naglowek, "FIRMA/Faktury/TFz240300007.dat/x"},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        const auto wiersze = e.wiersze;
        const auto sumy = e.sumy;
        // Taken before the obstacle is set up, so it describes the files as the editor found them.
        const auto przed = s.pliki();
        s.dialogi.wyczysc();
        std::unique_ptr<BlokadaZapisu> inna;
        KrotkieOczekiwanie krotko;
        if (QString(p.przeszkoda).size()) QDir().mkpath(s.folder.sciezka() + u'/' + QString::fromUtf8(p.przeszkoda));
        else inna = std::make_unique<BlokadaZapisu>(s.folder.plik("FIRMA\\bazy\\Towary.dta"));
        EXPECT_FALSE(p.operacja(s, e, {})) << p.opis;
        // The lock and the blocking folder are removed before the comparison, so that only traces
        // of the failed operation could make a difference.
        inna.reset();
        if (QString(p.przeszkoda).size())
            QDir(s.folder.sciezka() + u'/' + QString::fromUtf8(p.przeszkoda).chopped(2)).removeRecursively();
        EXPECT_EQ(s.pliki(), przed) << p.opis;
        EXPECT_EQ(e.wiersze, wiersze) << p.opis;
        EXPECT_EQ(e.sumy.brutto, sumy.brutto) << p.opis;
        // After a failure the editor must still point to its own invoice, or the next save would
        // go to another file.
        EXPECT_EQ(e.plik, Edycja::kPlik) << p.opis;
        EXPECT_FALSE(s.dialogi.pokazano("zapisan")) << p.opis << s.komunikaty().toStdString();
        EXPECT_FALSE(s.dialogi.pokazano("usunięta")) << p.opis;
        EXPECT_FALSE(s.dialogi.pokazano("skorygowana")) << p.opis;
        // Silence would be wrong as well: the user has to be told that nothing was stored.
        EXPECT_FALSE(s.dialogi.komunikaty().isEmpty()) << p.opis;
    }
}

// A full disk (a file-size limit below the new invoice) leaves both files as they were and tells no success.
TEST(ZmianyEdytoraZakupu, PelnyDyskZostawiaPliki) {
    Edycja s;
    StanEdytoraZakupu e = s.otworz();
    const auto przed = s.pliki();
    // The size limit and the signal setting hold for a whole process, and a lowered hard limit
    // cannot be raised again without privileges. They must therefore not be set in the process
    // that runs the other tests.
    const int wynik = WProcesie([&] {
        // By default this signal ends the process when a write goes over the limit. Ignored, it
        // lets the write fail with an error that the save can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{200, 200};
        // A value of its own separates a limit that could not be set from a save that behaved
        // wrongly, which returns 1.
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 99;
        e.wybrany = 1;
        e.PozycjaWEdycji = 1;
        PolaPozycjiZakupu pola = Pola(e, 1);
        pola.ilosc = "12";
        const bool zapisano = ZapiszPozycjeEdytora(s.stan, e, pola, ZNaglowka(e), s.dialogi);
        // The whole chain of conditions decides before the question mark. The result is 0 only if
        // nothing was saved, no success was told and an error was shown.
        return zapisano || s.dialogi.pokazano("Pozycja zapisana") || !s.dialogi.pokazano("Błąd nr") ? 1 : 0;
    });
    EXPECT_EQ(wynik, 0);
    EXPECT_EQ(s.pliki(), przed);
}

// ---- the deletion

TEST(UsunPozycjeEdytora, UsuwaLinieIJejTowar) {
    Edycja s;
    StanEdytoraZakupu e = s.otworz();
    e.wybrany = 2;
    ASSERT_TRUE(UsunPozycjeEdytora(s.stan, e, s.dialogi)) << s.komunikaty().toStdString();
    PlikFakturyZakupu f = s.czytaj();
    ASSERT_EQ(f.pozycje.size(), 2u);
    EXPECT_EQ(Bajty(f.pozycje[0]), Bajty(s.faktura.pozycje[0]));
    EXPECT_EQ(Bajty(f.pozycje[1]), Bajty(s.faktura.pozycje[2]));
    ASSERT_EQ(e.wiersze.size(), 2u);
    // The remaining line keeps its number 3 and is not renumbered to 2, which matches its
    // unchanged bytes in the file.
    EXPECT_EQ(e.wiersze[1][K::Lp], "3");
    EXPECT_EQ(e.sumy.brutto, s.otworz().sumy.brutto);
    // The cost line takes its 61,5 with it: 195,3 - 61,5 = 133,8.
    EXPECT_EQ(e.sumy.brutto, "133,8");
    EXPECT_EQ(s.towary().size(), 4u);  // a cost line has no goods
    EXPECT_TRUE(s.dialogi.pokazano("Pozycja usunięta "));

    // The goods line takes its own record with it, not the namesake of another invoice.
    e.wybrany = 1;
    // This runs on the same editor without reopening, so it also shows that rows and file lines
    // still match after the first deletion.
    ASSERT_TRUE(UsunPozycjeEdytora(s.stan, e, s.dialogi));
    const std::vector<Towar> t = s.towary();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].Nazwa.tekst(), "HERBATA");
    EXPECT_EQ(t[1].NrFakturyZakupu.tekst(), "FV 9/03");

    // The only line stays.
    s.dialogi.wyczysc();
    // Row 1 is now what used to be the third line, the only one left.
    e.wybrany = 1;
    const auto przed = s.pliki();
    EXPECT_FALSE(UsunPozycjeEdytora(s.stan, e, s.dialogi));
    EXPECT_TRUE(s.dialogi.pokazano("jedynej pozycji"));
    EXPECT_EQ(s.pliki(), przed);
}

// ---- the re-entry into stock

TEST(WpiszFaktureDoBazy, NumeryPozycjeIRejestr) {
    Edycja s;
    s.magazyn.clear();
    // Ten records numbered 1 to 9 and then 14. The gap makes numbering on from the last number,
    // which gives 15, differ from counting the records, which would give 11.
    for (int i = 0; i < 10; ++i) s.magazyn.push_back(Rekord(i < 9 ? i + 1 : 14, "T" + QString::number(i), "1", "1,00", "brak", "x"));
    // The third line carries position 3, rate 8 and a minimum stock of 5. The rate and the minimum
    // are expected in its goods record, the position is not.
    s.faktura.pozycje[2].Rozszerzenie = T(RozszerzeniePozycji{" 3", "8 ", true, "5"}.Spakuj());
    s.zapisz();
    // The register file is named after this date, so 05-03-2024 leads to ZK05032024.
    UstawDateListy(s.stan, "05-03-2024");
    StanEdytoraZakupu e = s.otworz();
    ASSERT_TRUE(e.wpisDoBazy);
    ASSERT_TRUE(WpiszFaktureDoBazy(s.stan, e, s.dialogi)) << s.komunikaty().toStdString();
    const std::vector<Towar> t = s.towary();
    // Ten old records and two new ones: the cost line between them brings no goods.
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(t[10].Nr.tekst(), "15");
    EXPECT_EQ(t[11].Nr.tekst(), "16");
    EXPECT_EQ(t[10].NrPozycjiFakturyZakupu.tekst(), " 1");
    // The position is counted anew among the goods lines, so the line that stored 3 gets 2.
    EXPECT_EQ(t[11].NrPozycjiFakturyZakupu.tekst(), " 2");
    EXPECT_EQ(t[11].StawkaVat.tekst(), "8");
    EXPECT_EQ(t[11].ZapasMinimalny.tekst(), "5");
    EXPECT_EQ(t[10].ZapasMinimalny.tekst(), "4");
    EXPECT_EQ(CzytajPlik(s.folder.plik("FIRMA\\zk\\ZK05032024.dta")).count('\n'), 3);
    EXPECT_TRUE(s.dialogi.pokazano("Operacja zrealizowana "));

    // The goods entry window numbers on after them.
    EXPECT_EQ(WczytajDopisanie(s.stan, PlikTowarowy::Towary).numer, 17);
}

TEST(WpiszFaktureDoBazy, AnulowanieIUprawnienie) {
    {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        // Two questions are asked in turn. Agreeing to the first adds the goods, cancelling the
        // second stops before the register. The call then returns false although the two new
        // records stay: 4 + 2 = 6.
        s.dialogi.odpowiedz(Odpowiedz::OK).odpowiedz(Odpowiedz::Anuluj);
        EXPECT_FALSE(WpiszFaktureDoBazy(s.stan, e, s.dialogi));
        EXPECT_EQ(s.towary().size(), 6u);  // the goods stay
        EXPECT_FALSE(QFile::exists(s.folder.sciezka() + "/FIRMA/zk/ZK15032024.dta"));
    }
    {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        // Cancelling at the first question comes before any write, so here the files must be
        // untouched.
        s.dialogi.odpowiedz(Odpowiedz::Anuluj);
        const auto przed = s.pliki();
        EXPECT_FALSE(WpiszFaktureDoBazy(s.stan, e, s.dialogi));
        EXPECT_EQ(s.pliki(), przed);
    }
    {
        Edycja s;
        // Set before the opening, because the editor works out there whether the re-entry is
        // allowed. The call below must refuse with a message even if a caller ignores that flag.
        s.stan.dostep.HasloAdministratora = "$argon2id$inne";
        StanEdytoraZakupu e = s.otworz();
        EXPECT_FALSE(e.wpisDoBazy);
        const auto przed = s.pliki();
        EXPECT_FALSE(WpiszFaktureDoBazy(s.stan, e, s.dialogi));
        EXPECT_TRUE(s.dialogi.pokazano("uprawnień administratora"));
        EXPECT_EQ(s.pliki(), przed);
    }
}

// ---- the header save

TEST(ZapiszNaglowekEdytora, NaglowekIStatus) {
    struct Przypadek {
        const char* opis;
        std::function<void(Edycja&, NaglowekEdytoraZakupu&)> zmien;
        std::function<void(const NaglowekFakturyZakupu&)> sprawdz;
    };
    const Przypadek przypadki[] = {
        {"cash on 10-04-2024",
         [](Edycja& s, NaglowekEdytoraZakupu& n) {
             // This date becomes the payment date. The expected status is 23 characters long: two
             // blanks, the gross total padded to 10, the letter G and the 10 characters of the
             // date.
             UstawDateListy(s.stan, "10-04-2024");
             n.sposob = "Gotowka";
         },
         [](const NaglowekFakturyZakupu& h) { EXPECT_EQ(h.StatusZaplaty.tekst(), "  195,3     G10-04-2024"); }},
        {"a payment survives a street change",
         [](Edycja& s, NaglowekEdytoraZakupu& n) {
             // The editor is already open when this is written, so it never loaded the payment.
             // That the payment survives shows that the save takes the status from the file and
             // not from what was read at opening.
             s.faktura.naglowek.StatusZaplaty = T("PG195,3     12-04-2024");
             s.zapisz();
             n.ulica = "Nowa";
         },
         [](const NaglowekFakturyZakupu& h) {
             EXPECT_EQ(h.StatusZaplaty.tekst(), "PG195,3     12-04-2024");
             EXPECT_EQ(h.Ulica.tekst(), "Nowa");
         }},
        {"a changed method clears it",
         [](Edycja& s, NaglowekEdytoraZakupu& n) {
             s.faktura.naglowek.StatusZaplaty = T("PG195,3     12-04-2024");
             // The file says 7 days and the edited header 14. A payment recorded under the old
             // terms no longer holds, so the status is blanked to its full width of 23.
             s.faktura.naglowek.SposobPlatnosci = T("Przelew 7 dni");
             s.zapisz();
             n.sposob = "Przelew 14 dni";
         },
         [](const NaglowekFakturyZakupu& h) { EXPECT_EQ(h.StatusZaplaty.tekst(), QString(23, u' ')); }},
        {"dates, account, flat, kind",
         [](Edycja&, NaglowekEdytoraZakupu& n) {
             n.termin = "24-04-2024";
             n.dataWplywu = "12-04-2024";
             n.konto = "99";
             n.nrLokalu = "7a";
             // A double quote inside the name is stored as two apostrophes, as the check below
             // expects.
             n.nazwa = "Hurt\"pol";
             n.typ = "MPP";
         },
         [](const NaglowekFakturyZakupu& h) {
             EXPECT_EQ(h.TerminIWplyw.tekst(), "24-04-2024-12-04-2024");
             EXPECT_EQ(h.KontoKontrahenta.tekst(), "99");
             EXPECT_EQ(h.NrLokalu.tekst(), "7a");
             EXPECT_EQ(h.NazwaKontrahenta.tekst(), "Hurt''pol");
             // The kind fills the first three characters and the correction text follows without a
             // separator, which is why the kind must keep its width.
             EXPECT_EQ(h.OpisDokumentu.tekst(), "MPPKorekta do faktury :FV 7/03 z 14-03-2024");
         }},
        {"an empty receipt date takes the purchase date",
         [](Edycja&, NaglowekEdytoraZakupu& n) { n.dataWplywu.clear(); },
         [](const NaglowekFakturyZakupu& h) { EXPECT_EQ(h.TerminIWplyw.tekst(), "28-03-2024-14-03-2024"); }},
    };
    for (const Przypadek& p : przypadki) {
        Edycja s;
        StanEdytoraZakupu e = s.otworz();
        // The edits go into a copy, so e.naglowek still holds the loaded values while the save
        // runs.
        NaglowekEdytoraZakupu n = e.naglowek;
        p.zmien(s, n);
        ASSERT_TRUE(ZapiszNaglowekEdytora(s.stan, e, n, s.dialogi)) << p.opis << s.komunikaty().toStdString();
        const PlikFakturyZakupu f = s.czytaj();
        SCOPED_TRACE(p.opis);
        p.sprawdz(f.naglowek);
        EXPECT_EQ(f.pozycje.size(), 3u);
        // A header save rewrites the whole file, so the last line is checked byte by byte to show
        // that the lines passed through unchanged.
        EXPECT_EQ(Bajty(f.pozycje[2]), Bajty(s.faktura.pozycje[2]));
        EXPECT_TRUE(s.dialogi.pokazano("Zapisane zmiany "));
    }
}

TEST(ZapiszNaglowekEdytora, Odmowy) {
    // The month and the running number are part of the file name: Fz240300007 is year 24, month
    // 03, number 00007. Changing either would leave the invoice under a name that no longer fits,
    // so both get the same refusal. The date 31-02-2024 looks right in form but does not exist.
    const std::pair<std::function<void(NaglowekEdytoraZakupu&)>, const char*> przypadki[] = {
        {[](NaglowekEdytoraZakupu& n) { n.dataZakupu = "02-04-2024"; }, "Zmiana miesiaca"},
        {[](NaglowekEdytoraZakupu& n) { n.numerKolejny = "8"; }, "Zmiana miesiaca"},
        {[](NaglowekEdytoraZakupu& n) { n.numerFaktury.clear(); }, "Zapomniałes wpisać nr Faktury"},
        {[](NaglowekEdytoraZakupu& n) { n.termin = "31-02-2024"; }, "Brak ustalonej daty"},
    };
    for (const auto& [zmien, komunikat] : przypadki) {
        Edycja s;
        // Saved before the opening, so the editor starts from a March date and 02-04-2024 is a
        // change of month.
        s.faktura.naglowek.DataZakupu = T("15-03-2024");
        s.zapisz();
        StanEdytoraZakupu e = s.otworz();
        NaglowekEdytoraZakupu n = e.naglowek;
        zmien(n);
        const auto przed = s.pliki();
        EXPECT_FALSE(ZapiszNaglowekEdytora(s.stan, e, n, s.dialogi)) << komunikat;
        EXPECT_TRUE(s.dialogi.pokazano(QString::fromUtf8(komunikat))) << komunikat << s.komunikaty().toStdString();
        EXPECT_EQ(s.pliki(), przed) << komunikat;
    }
}
