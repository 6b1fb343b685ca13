/*
 * Tests the entry form as plain data: a test sets boxes, calls the handler of a click or key, and
 * looks at texts, colours, focus and messages. Choosing a kind of transaction has the widest
 * effect, as it loads the firm list, colours the amount boxes and sets document type, dates and
 * payment. The handlers share their state through the form, where the type and the Yes/No option
 * act on each other and a remembered firm can return after a list is loaded, so the order of calls
 * decides the result. Dates are put together from the day box and the month and year boxes.
 */
#include "core/books/formularz_wpisu.h"
#include "core/books/kontrahent_wpisu.h"
#include "support/klienci_testowi.h"
#include "support/kontrahenci_testowi.h"
#include "support/srodowisko_testowe.h"

#include <gtest/gtest.h>

namespace {
using K = KolorPola;

// A form in period 03/2024 of FIRMA, with two customers and two suppliers in its files.
struct Formularz : SrodowiskoTestowe {
    FormularzWpisu f;
    Formularz() : SrodowiskoTestowe({.dataListy = "05-03-2024"}) {
        f.txtMM = QStringLiteral("03");
        f.txtRRRR = QStringLiteral("2024");
        // Kowalski is first among the customers and Hurtownia first among the suppliers, so the
        // first row of a loaded list tells which file it came from.
        folder.zapiszBajty(QStringLiteral("FIRMA\\klienci\\klient.dta"),
                           BajtyKlientow({{.nazwisko = "Kowalski", .imie = "Jan", .skrot = "KOWAL"},
                                          {.nazwisko = "Zieliński", .imie = "Piotr", .skrot = "ZIEL", .vat = "S"}}));
        ZbiorKontrahentow(folder).zapisz({{.nazwa = "Hurtownia", .nazwaCd = "Sp. z o.o.", .skrot = "HURT"},
                                          {.nazwa = "Paliwa", .nazwaCd = "SA", .rodzaj = "U", .skrot = "PAL"}});
    }
    // The kind is put into its box before the call because the handler gets only the form and
    // reads the choice from there.
    void wybierzRodzaj(const QString& rodzaj) {
        f.cmbRodzajTR = rodzaj;
        cmbRodzajTR_Click(f, stan, dialogi);
    }
};

// Names the boxes whose colour is not the background, in a fixed order, so one string comparison
// also catches a box coloured by mistake. Yellow is marked * and any other colour +.
QString Kolory(FormularzWpisu& f) {
    QString w;
    const std::pair<const char*, PoleKwoty*> pola[] = {
        {"Przychody", &f.txtPrzychody}, {"Pozostale", &f.txtPozostalePrzychody}, {"Zakupy", &f.txtZakupy},
        {"Uboczne", &f.txtKosztyUboczneZakupu}, {"Reklamy", &f.txtKosztyReklamy}, {"Koszty", &f.txtPozostaleKoszty},
        {"Wynagrodzenia", &f.txtWynagrodzenia}, {"22", &f.txt22}};
    for (const auto& [n, p] : pola)
        if (p->kolor != K::Tlo) w += QString::fromUtf8(n) + (p->kolor == K::Zolty ? u'*' : u'+') + u' ';
    return w.trimmed();
}
}  // namespace

TEST(FormularzWpisu, WyborRodzajuTransakcji) {
    const struct {
        // Blanks count in a kind's name. "Przychody" loads customers, but with a blank at its end
        // it is an unknown kind and, like the row of equals signs, gets the supplier list and the
        // purchase colours.
        const char* rodzaj;
        const char* pierwszaFirma;  // the first row of the list: from the customer or the supplier file
        const char* kolory;         // * yellow, + light yellow
        // The number of blanks after the code matters: the comparison is exact, and a save treats
        // FSV alone differently from FSV followed by blanks.
        const char* typ;
        const char* procedura;
    } przypadki[] = {
        {"Przychody", "Kowalski Jan", "Przychody*", "FSV", "nie dotyczy   "},
        {" SprzedFakt ", "Kowalski Jan", "Przychody*", "FSV", "nie dotyczy   "},
        {"PozostPrzycho", "Kowalski Jan", "Pozostale*", "FSV    ", "nie dotyczy   "},
        {"KorTAXFREE", "Kowalski Jan", "Przychody* 22*", "FSV ", "nie dotyczy   "},
        {"RaportFiskalny", "Kowalski Jan", "Przychody* 22*", "RO    ", "RO            "},
        {"KorektaPrzycho", "Kowalski Jan", "", "FSV ", "nie dotyczy   "},
        {"Wynagrodzenia", "Hurtownia Sp. z o.o.", "Zakupy* Uboczne+ Koszty+ Wynagrodzenia*", "WEW   ", "nie dotyczy"},
        {"PozostWydatki", "Hurtownia Sp. z o.o.", "Zakupy* Uboczne+ Koszty*", "FZV", "nie dotyczy"},
        {"Zakupy", "Hurtownia Sp. z o.o.", "Zakupy* Uboczne+ Koszty+", "FZV", "nie dotyczy"},
        {"KosztUboczZaku", "Hurtownia Sp. z o.o.", "Zakupy* Uboczne* Koszty+", "FZV", "nie dotyczy"},
        {"SprzedFaktWDT", "Hurtownia Sp. z o.o.", "Zakupy* Uboczne+ Koszty+", "FSV ", "nie dotyczy"},
        {"Przychody ", "Hurtownia Sp. z o.o.", "Zakupy* Uboczne+ Koszty+", "FSV ", "nie dotyczy"},
        {"=================", "Hurtownia Sp. z o.o.", "Zakupy* Uboczne+ Koszty+", "FSV ", "nie dotyczy"},
    };
    for (const auto& p : przypadki) {
        Formularz t;
        t.f.cmbDzien = QStringLiteral("05");
        // An old date and an old rate label are set first, to show that the choice replaces the
        // one and empties the other. Day 05 in period 03/2024 gives 05-03-2024.
        t.f.txtDataWystawienia = QStringLiteral("01-01-2024");
        t.f.lb22 = QStringLiteral("23");
        t.wybierzRodzaj(QString::fromUtf8(p.rodzaj));
        ASSERT_EQ(t.f.listaFirm.size(), 2) << p.rodzaj;
        EXPECT_EQ(t.f.listaFirm[0], QString::fromUtf8(p.pierwszaFirma)) << p.rodzaj;
        EXPECT_EQ(Kolory(t.f), QString::fromUtf8(p.kolory)) << p.rodzaj;
        EXPECT_EQ(t.f.cmbTyp, QString::fromUtf8(p.typ)) << p.rodzaj;
        EXPECT_EQ(t.f.cmbKodTypuDokumentu, QString::fromUtf8(p.procedura)) << p.rodzaj;
        EXPECT_EQ(t.f.txtDataWystawienia, QStringLiteral("05-03-2024")) << p.rodzaj;
        // The choice sets payment in cash, so the due date equals the day of the event.
        EXPECT_EQ(t.f.txtTerminPlatnosci, QStringLiteral("05-03-2024")) << p.rodzaj;
        EXPECT_EQ(t.f.cmbRodzajPlatnosci, QStringLiteral("Gotowka")) << p.rodzaj;
        EXPECT_TRUE(t.f.lb22.isEmpty()) << p.rodzaj;
        EXPECT_TRUE(t.dialogi.komunikaty().isEmpty()) << p.rodzaj;
    }
}

// With the option at No, choosing a kind sets off a chain: the option's own handling settles the
// type and the option goes back to Yes. Zakupy therefore ends with FSV here, although with Yes it
// gives FZV.
TEST(FormularzWpisu, ZNieLancuchTypuIOpcji) {
    const struct {
        const char* rodzaj;
        const char* typ;
        const char* podpis;
    } przypadki[] = {
        {"Zakupy", "FSV   ", "Faktura VAT Sprzedaży"},
        {"RaportFiskalny", "FSV   ", "Raport okresowy z kas fikalnych"},
        {"Wynagrodzenia", "WEW   ", "Dokument wewntrzny"},
    };
    for (const auto& p : przypadki) {
        Formularz t;
        t.f.Option1 = true;
        UstawOpcje(t.f, false);
        EXPECT_EQ(t.f.cmbTyp, QStringLiteral("FP    "));
        EXPECT_EQ(t.f.Label61, QStringLiteral("Faktura do paragonu"));
        t.wybierzRodzaj(QString::fromUtf8(p.rodzaj));
        EXPECT_TRUE(t.f.Option1) << p.rodzaj;
        EXPECT_EQ(t.f.cmbTyp, QString::fromUtf8(p.typ)) << p.rodzaj;
        // The caption need not match the type: a fiscal report ends with type FSV but keeps the
        // caption of a report.
        EXPECT_EQ(t.f.Label61, QString::fromUtf8(p.podpis)) << p.rodzaj;
    }
    // A row picked from the type list: with "Nie" the option's handling wins, with "Tak" the row stays.
    Formularz t;
    UstawOpcje(t.f, false);
    // The first pick of RO is overridden and switches the option back to Yes, which is why the
    // same pick then stays on the second try.
    cmbTyp_Click(t.f, QStringLiteral("RO "));
    EXPECT_EQ(t.f.cmbTyp, QStringLiteral("FSV   "));
    EXPECT_EQ(t.f.Label61, QStringLiteral("Faktura VAT Sprzedaży"));
    cmbTyp_Click(t.f, QStringLiteral("RO "));
    EXPECT_EQ(t.f.cmbTyp, QStringLiteral("RO "));
    EXPECT_EQ(t.f.Label61, QStringLiteral("Dokument z kas fiskalnych"));
    UstawOpcje(t.f, false);
    UstawTyp(t.f, QStringLiteral("fsv"));  // codes are compared with case: the caption stays
    EXPECT_TRUE(t.f.Option1);
    EXPECT_EQ(t.f.Label61, QStringLiteral("Faktura VAT Sprzedaży"));
    t.f.cmbRodzajTR = QStringLiteral("Wynagrodzenia");
    UstawTyp(t.f, QStringLiteral("FP"));
    // For wages the kind outweighs the code asked for, and FP ends as WEW.
    EXPECT_EQ(t.f.cmbTyp, QStringLiteral("WEW   "));
}

TEST(FormularzWpisu, BrakZbioruKontrahentowPomijaResztaWyboru) {
    Formularz t;
    // Only the customer file goes. The supplier file stays, so the later choice of Zakupy still
    // finds its list and can finish.
    QFile::remove(t.folder.sciezka() + QStringLiteral("/FIRMA/klienci/klient.dta"));
    t.f.ZapamietanaFirma = QStringLiteral("Kowalski");
    t.wybierzRodzaj(QStringLiteral("SprzedFakt"));
    EXPECT_EQ(t.dialogi.komunikaty(), QStringList{QStringLiteral("Brak założonego zbioru klientów ")});
    EXPECT_EQ(t.f.cmbTyp, QStringLiteral("FSV    "));
    EXPECT_TRUE(t.f.cmbFirma.isEmpty());
    // The kinds that remember the firm put it back once the list is loaded.
    t.wybierzRodzaj(QStringLiteral("Zakupy"));
    EXPECT_EQ(t.f.cmbFirma, QStringLiteral("Kowalski"));
}

// The days are taken from the payment text. 20-12-2024 plus 14 uses 11 days up to the 31st and 3
// in January, giving 03-01-2025; 05-03-2024 plus 90 gives 03-06-2024. A text without a number adds
// nothing.
TEST(FormularzWpisu, TerminPlatnosci) {
    const struct {
        const char* dzien;
        const char* mm;
        const char* rrrr;
        const char* rodzaj;
        const char* termin;
    } przypadki[] = {
        {"20", "12", "2024", "Przelew 14 dni", "03-01-2025"},
        {"20", "12", "2024", "Przelew", "20-12-2024"},
        {"20", "12", "2024", "Karta", "20-12-2024"},
        {"05", "03", "2024", "Przelew 90 dni", "03-06-2024"},
        {"31", "04", "2024", "Przelew 3 dni", "bez zmian"},  // no such day: the due date stays
    };
    for (const auto& p : przypadki) {
        Formularz t;
        t.f.cmbDzien = QString::fromUtf8(p.dzien);
        t.f.txtMM = QString::fromUtf8(p.mm);
        t.f.txtRRRR = QString::fromUtf8(p.rrrr);
        // A text that is no date, so a due date left alone can be told from one worked out anew.
        t.f.txtTerminPlatnosci = QStringLiteral("bez zmian");
        t.f.cmbRodzajPlatnosci = QString::fromUtf8(p.rodzaj);
        cmbRodzajPlatnosci_Click(t.f, t.dialogi);
        EXPECT_EQ(t.f.txtTerminPlatnosci, QString::fromUtf8(p.termin)) << p.rodzaj;
        EXPECT_EQ(t.f.fokus, FokusFormularza::txtTerminPlatnosci);
        // The issue date is just the three boxes joined with hyphens, without a calendar check, so
        // even 31-04-2024 appears here while the due date is refused.
        EXPECT_EQ(t.f.txtDataWystawienia, QString::fromUtf8(p.dzien) + u'-' + p.mm + u'-' + p.rrrr) << p.rodzaj;
    }
    Formularz t;
    t.f.cmbDzien = QStringLiteral("20");
    t.f.cmbRodzajPlatnosci = QStringLiteral("Przelew 7 dni");
    // A true result means the key was used up. Here it works the date out from the choice,
    // 20-03-2024 plus 7 days, in place of typing.
    EXPECT_TRUE(cmbRodzajPlatnosci_KeyPress(t.f, t.dialogi));  // typed keys are swallowed
    EXPECT_EQ(t.f.txtTerminPlatnosci, QStringLiteral("27-03-2024"));
    t.f.cmbDzien.clear();
    EXPECT_FALSE(cmbRodzajPlatnosci_KeyPress(t.f, t.dialogi));  // without a day the key is typed
    EXPECT_EQ(t.dialogi.zapis().back().tekst, QStringLiteral(" Żle - musi być wpisany dzień zdarzenia"));
    EXPECT_EQ(t.dialogi.zapis().back().tytul, QStringLiteral(" Popraw !!"));
}

// Both buttons empty the entry, but they differ in what they leave. CmdNowy_Click keeps the
// colours and the issue date and sets country PL and share 100; cmdWyczysc_Click resets the first
// column's colours, empties date and country and leaves the share at 50.
TEST(FormularzWpisu, NowyWpisIPustePola) {
    for (bool nowy : {true, false}) {
        Formularz t;
        FormularzWpisu& f = t.f;
        f.txtNRFaktury = QStringLiteral("FV/1");
        f.txtPrzychody = {QStringLiteral("100"), K::Zolty};
        f.txt22 = {QStringLiteral("100"), K::JasnoZolty};
        f.txtK22 = {QStringLiteral("5"), K::JasnoZolty};
        f.txt50 = QStringLiteral("50");
        f.txtDataWystawienia = QStringLiteral("01-03-2024");
        f.txtKodNadaniaNIP = QStringLiteral("DE");
        f.txt43 = QStringLiteral("10");
        // The option is moved to No first, so that its return to Yes, and the type FSV that comes
        // with it, can be seen.
        UstawOpcje(f, false);
        nowy ? CmdNowy_Click(f) : cmdWyczysc_Click(f);
        EXPECT_TRUE(f.txtNRFaktury.isEmpty());
        EXPECT_EQ(f.cmbFirma, PodpowiedzFirmy.toString());
        // The remembered firm is just the first 25 characters of the hint, while the box shows all
        // of it.
        EXPECT_EQ(f.ZapamietanaFirma, QStringLiteral("Wybierz firme, wpisz lub "));
        EXPECT_EQ(f.cmbRodzajTR, QStringLiteral("Rodzaj Transakcji"));
        EXPECT_TRUE(f.txtPrzychody.tekst.isEmpty() && f.txt22.tekst.isEmpty() && f.txtK22.tekst.isEmpty());
        EXPECT_TRUE(f.Option1);
        EXPECT_EQ(f.cmbTyp, QStringLiteral("FSV   "));
        EXPECT_EQ(f.lbVATWartosc, QStringLiteral("0"));
        EXPECT_EQ(f.txt43, QStringLiteral("10"));
        EXPECT_EQ(f.txtK22.kolor, K::JasnoZolty);  // neither resets the second rate column
        EXPECT_EQ(f.cmbKodGrupyTowarowej, QStringLiteral("00"));
        if (nowy) {
            EXPECT_EQ(f.txtPrzychody.kolor, K::Zolty);
            EXPECT_EQ(f.txtDataWystawienia, QStringLiteral("01-03-2024"));
            EXPECT_EQ(f.txtKodNadaniaNIP, QStringLiteral("PL"));
            EXPECT_EQ(f.txt50, QStringLiteral("100"));
        } else {
            EXPECT_EQ(f.txtPrzychody.kolor, K::Tlo);
            EXPECT_EQ(f.txt22.kolor, K::Tlo);
            EXPECT_TRUE(f.txtDataWystawienia.isEmpty());
            EXPECT_TRUE(f.txtKodNadaniaNIP.isEmpty());
            EXPECT_EQ(f.txt50, QStringLiteral("50"));
        }
    }
    // After a new entry a kind choice puts the remembered beginning of the hint back.
    Formularz t;
    CmdNowy_Click(t.f);
    t.wybierzRodzaj(QStringLiteral("Zakupy"));
    // The box now holds the shortened hint, which no longer equals PodpowiedzFirmy, so comparing
    // with the full hint would not show that no firm was chosen.
    EXPECT_EQ(t.f.cmbFirma, QStringLiteral("Wybierz firme, wpisz lub "));
}

TEST(FormularzWpisu, GrupyKolumnPoKliknieciuKwoty) {
    const struct {
        const char* opis;
        // A pointer to member lets one loop click a different box in each fresh form.
        PoleKwoty FormularzWpisu::*pole;
        bool pierwsza;        // the first rate column turns light yellow
        bool przychodyPuste;  // the income boxes are emptied (else the cost boxes)
    } przypadki[] = {
        {"revenue", &FormularzWpisu::txtPrzychody, true, false},
        {"other revenue", &FormularzWpisu::txtPozostalePrzychody, false, false},
        {"purchases", &FormularzWpisu::txtZakupy, true, true},
        {"fixed assets", &FormularzWpisu::txtKosztyReklamy, false, true},
        {"wages", &FormularzWpisu::txtWynagrodzenia, false, true},
    };
    for (const auto& p : przypadki) {
        FormularzWpisu f;
        // All boxes start filled and yellow, so anything the click empties or recolours shows up.
        for (PoleKwoty* k : f.kwoty()) *k = {QStringLiteral("1"), K::Zolty};
        f.txtnp.kolor = K::Zolty;
        KwotaMouseDown(f, f.*p.pole);
        EXPECT_EQ((f.*p.pole).kolor, K::Zolty) << p.opis;
        EXPECT_EQ((f.*p.pole).tekst, QStringLiteral("1")) << p.opis;
        EXPECT_EQ(f.txt22.kolor, p.pierwsza ? K::JasnoZolty : K::Tlo) << p.opis;
        EXPECT_EQ(f.txtKzW.kolor, p.pierwsza ? K::Tlo : K::JasnoZolty) << p.opis;
        EXPECT_EQ(f.txtnp.kolor, K::Zolty) << p.opis;
        // Clicking on one side empties the other: an amount under revenue clears the costs, and
        // one under costs clears the revenue. This keeps the form from holding both sides, which a
        // save may refuse.
        EXPECT_EQ(f.txtPrzychody.tekst.isEmpty(), p.przychodyPuste) << p.opis;
        EXPECT_EQ(f.txtPozostaleKoszty.tekst.isEmpty(), !p.przychodyPuste) << p.opis;
        int tlo = 0;
        for (PoleKwoty* k : f.kwoty()) tlo += k->kolor == K::Tlo;
        // Whichever box is clicked, six of those in kwoty() fall back to the background colour;
        // the clicked one stays yellow.
        EXPECT_EQ(tlo, 6) << p.opis;
    }
    FormularzWpisu f;
    // Code 13 is Enter. It is used up and moves the focus from the document number to the kind and
    // from there to the firm, while a letter is left for the box to take.
    EXPECT_TRUE(txtNRFaktury_KeyPress(f, 13));
    EXPECT_EQ(f.fokus, FokusFormularza::cmbRodzajTR);
    EXPECT_FALSE(txtNRFaktury_KeyPress(f, 'a'));
    EXPECT_TRUE(cmbRodzajTR_KeyPress(f, 13));
    EXPECT_EQ(f.fokus, FokusFormularza::cmbFirma);
}
