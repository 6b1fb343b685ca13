/*
 * Builds the form once as a list of positioned elements and hands out the same constant list on
 * each call. Small helpers make a text or a box, and single traits such as font size, bold,
 * wrapping or background are changed before the element is appended. Boxes and labels meet the
 * document's values through their names alone, so a name here must equal, letter for letter, the
 * key under which the document fills it.
 */
#include "core/excise/formularz_tax_free.h"

namespace {

using R = RodzajElementuTaxFree;

// A fixed text gets no name and so no entry among the document's fields. The default height of 285
// twips is 14.25 points, enough for one line of the default 8-point font.
ElementTaxFree Tekst(int x, int y, int w, const QString& t, int h = 285) { return {R::Tekst, {}, x, y, w, h, t}; }
// The name is read as UTF-8 because some, such as txtMiejscowość, hold Polish letters.
ElementTaxFree Pole(const char* n, int x, int y, int w, int h = 285) { return {R::Pole, QString::fromUtf8(n), x, y, w, h}; }

std::vector<ElementTaxFree> Zbuduj() {
    std::vector<ElementTaxFree> f;
    auto dodaj = [&f](ElementTaxFree e) { f.push_back(std::move(e)); };
    // Works on its own copy and returns it, so it can wrap a helper's call. The height is not
    // adjusted: a larger font needs its height given by the caller, as 525 twips for the
    // 13.5-point number box.
    auto duze = [](ElementTaxFree e, double rozmiar, bool gruba = false) {
        e.rozmiar = rozmiar;
        e.pogrubiona = gruba;
        return e;
    };
    // The top of the form.
    dodaj({R::Logo, QStringLiteral("Image2"), 240, 120, 2235, 1185});
    dodaj(Tekst(3480, 0, 1095, QStringLiteral("Miejscowość :")));
    dodaj(Pole("txtMiejscowość", 4560, 0, 3255));
    dodaj(Tekst(7920, 0, 1935, QStringLiteral("Data wystawienia: ")));
    dodaj(Pole("txtDataWystawienia", 9960, 0, 1215));
    ElementTaxFree tytul = duze(Tekst(2640, 360, 4935, QStringLiteral("Zwrot VAT dla Podróżnych nr \nTAX  FREE FOR TOURISTS"), 855),
                                13.5, true);
    // The title has a name although it is a fixed text; the printout still takes its words from
    // this table, because it goes by the kind of the element.
    tytul.nazwa = QStringLiteral("Text27");
    tytul.zawijany = true;
    dodaj(tytul);
    dodaj(duze(Pole("txtNrTAXFREE", 7560, 360, 1695, 525), 13.5));
    // No text is given here: the opening of a document puts "Oryginał" into this label, and each
    // printed sheet uses its own mark.
    ElementTaxFree znak{R::Etykieta, QStringLiteral("Label29"), 9960, 360, 1215, 375};
    dodaj(duze(znak, 12));
    dodaj(Tekst(240, 1320, 5055, QStringLiteral("Zwrot dotyczy zakupu wg dowodu zakupu nr ")));
    dodaj(duze(Pole("txtNrFaktury", 5160, 1320, 3255, 360), 12, true));
    dodaj(Tekst(8520, 1320, 735, QStringLiteral("z dnia")));
    dodaj(Pole("txtDataFaktury", 9360, 1320, 1335, 375));
    dodaj(duze(Tekst(120, 1800, 5295, QStringLiteral(" Sprzedawca "), 375), 12));
    dodaj(duze(Tekst(5640, 1800, 5535, QStringLiteral("Podróżny"), 375), 12));

    // The seller and the traveller.
    dodaj({R::Ramka, {}, 120, 2160, 11175, 2535});
    dodaj({R::Kreska, {}, 5520, 2280, 0, 2640});
    // The tables share the row index. A nullptr marks a row that the loop cannot lay as one box:
    // the fourth holds a postal code and a post office, the sixth a tax number and a telephone.
    // `opisy` has three entries, so the test i < 3 also keeps its index in range.
    const int wiersze[] = {2400, 2760, 3120, 3480, 3840, 4200};
    const char* sprzedawca[] = {"txtNazwaM", "txtNazwiskoM", "txtImieM", nullptr, "txtADRESM", nullptr};
    const char* podrozny[] = {"txtNazwisko", "txtImie", "txtKraj", nullptr, nullptr, nullptr};
    const char* opisy[] = {"1.Nazwisko", "2. Imie", "3. Kraj"};
    for (int i = 0; i < 6; ++i) {
        const int y = wiersze[i];
        dodaj(Tekst(240, y, 240, QStringLiteral("%1.").arg(i + 1)));
        if (sprzedawca[i]) dodaj(Pole(sprzedawca[i], 480, y, 4815));
        if (i < 3) {
            dodaj(Tekst(5640, y, 1200, QString::fromUtf8(opisy[i])));
            ElementTaxFree p = Pole(podrozny[i], 6840, y, 4215);
            // The country box alone of the traveller's boxes is tinted; saving and printing are
            // refused while it is empty.
            if (i == 2) p.tlo = 0xFFC0C0;
            dodaj(p);
        }
    }
    // The rows left out by the loop. The heights 3480, 3840 and 4200 repeat the last three of
    // `wiersze`, so a shifted row must be changed in both places.
    dodaj(Pole("txtKODM", 480, 3480, 1095));
    dodaj(Pole("txtPocztaM", 1680, 3480, 3615));
    dodaj(Tekst(5640, 3480, 240, QStringLiteral("4.")));
    dodaj(Pole("txtKOd", 5880, 3480, 855));
    dodaj(Pole("txtPoczta", 6840, 3480, 4215));
    dodaj(Tekst(5640, 3840, 720, QStringLiteral("5. Adres")));
    dodaj(Pole("txtAdres", 6360, 3840, 4695));
    dodaj(Tekst(480, 4200, 480, QStringLiteral("NIP")));
    dodaj(Pole("txtNIPM", 960, 4200, 1935));
    dodaj(Tekst(3120, 4200, 720, QStringLiteral("telefon")));
    dodaj(Pole("txtTelefonM", 3840, 4200, 1455));
    dodaj(Tekst(5640, 4200, 240, QStringLiteral("6.")));
    dodaj(Tekst(5880, 4200, 1800, QStringLiteral("Paszport Seria Numer")));
    dodaj(Pole("txtNIP", 7680, 4200, 3375));

    // The goods.
    dodaj({R::Ramka, {}, 120, 4680, 11175, 2895});
    // The height gives the lower end: the line runs from 4800 to 4800 + 2160 = 6960 and stops
    // above the totals row at 7200.
    dodaj({R::Kreska, {}, 5280, 4800, 0, 2160});
    struct Kolumna {
        const char* nazwa;
        int x, w;
        const char* naglowek;
    };
    // One entry places both the heading and the boxes under it. The names are repeated in
    // KolumnyWierszaTaxFree and in the filling of the goods rows, including the spelling
    // txWartBrutto, so a renamed column must change in all three.
    const Kolumna kolumny[] = {{"txtTresc", 480, 4695, "Nazwa sprzedanego towaru"}, {"txtJMiar", 5400, 495, "J.miar"},
                               {"txtCNetto", 6000, 855, "Cena netto"},             {"txtIlosc", 6960, 495, "Ilość"},
                               {"txtWartNetto", 7560, 855, "Wart.Netto"},          {"txtVAT", 8520, 375, "Vat"},
                               {"txtWartVAT", 9000, 855, "Warto.VAT"},             {"txWartBrutto", 9960, 1095, "Wart.Brutto"}};
    for (const Kolumna& k : kolumny) dodaj(Tekst(k.x, 4920, k.w, QString::fromUtf8(k.naglowek)));
    // The rows stand at 5280, 5640, 6000, 6360 and 6720; the last ends at 7005, clear of the
    // totals. A further row would need the totals moved and the limit of five in WypelnijPozycje
    // raised.
    for (int r = 0; r < 5; ++r) {
        const int y = 5280 + 360 * r;
        dodaj(Tekst(240, y, 240, QStringLiteral("%1.").arg(r + 1)));
        for (const Kolumna& k : kolumny) {
            ElementTaxFree p{R::Pole, NazwaPolaWiersza(QString::fromLatin1(k.nazwa), r), k.x, y, k.w};
            // The position 480 picks out the column of goods names, so moving that column would
            // lose its grey background unless this test follows.
            if (k.x == 480) p.tlo = 0xE0E0E0;
            dodaj(p);
        }
    }
    dodaj(Tekst(240, 7200, 240, QStringLiteral("6.")));
    dodaj(Tekst(480, 7200, 6855, QStringLiteral("RAZEM")));
    dodaj({R::Etykieta, QStringLiteral("lbRazemNetto"), 7440, 7200, 975});
    dodaj({R::Etykieta, QStringLiteral("lbRazemVat"), 8880, 7200, 975});
    dodaj({R::Etykieta, QStringLiteral("lbRazemBrutto"), 9960, 7200, 1095});

    // The bottom of the form.
    ElementTaxFree prawo = Tekst(
        240, 7800, 11175,
        QStringLiteral("Dokument stanowi podstawe do ubiegania się przez podróżnych niemających stałego miejsca "
                       "zamieszkania na terytorium Uni Europejskiej o zwrot  podatku od towarówi usług od nabytych "
                       "towarów, które w stanie nienaruszonym zostały wywiezione poza terytorium Uni Europejskiej - "
                       "art. 126-130 ustawy z dnia 11 marca 2004 r. o podatku od towarów i usług (Dz. U. Nr 54 ,poz. "
                       "535 z późniejszymi zmianami)"),
        615);
    // Tekst has no parameter for wrapping, so the flag is set on the finished element, as for the
    // other long texts below.
    prawo.zawijany = true;
    dodaj(prawo);
    ElementTaxFree celne = Tekst(240, 8520, 5055,
                                 QStringLiteral("Potwierdzam tożsamośc podróżnego oraz że towary wymienione w dokumencie "
                                                "zostały wywiezione poza terytorium Unii Europejskiej"),
                                 495);
    celne.zawijany = true;
    dodaj(celne);
    dodaj({R::Ramka, {}, 240, 9120, 5055, 1335});
    dodaj(Tekst(240, 10560, 5055, QStringLiteral("  Podpis funkconariusza celnego i pieczęć POLSKA CŁO")));
    ElementTaxFree podpis = Tekst(7440, 8880, 4095,
                                  QStringLiteral("..............................................\n"
                                                 "Nazwisko i imie sprzedawcy - Pieczęć\n"
                                                 "                         Czytelny podpis"),
                                  1095);
    podpis.zawijany = true;
    dodaj(podpis);
    ElementTaxFree podroznego =
        Tekst(5520, 9240, 2655, QStringLiteral("........................................................          Podpis podróżnego"), 495);
    podroznego.zawijany = true;
    dodaj(podroznego);
    dodaj(Tekst(6000, 10200, 2295, QStringLiteral("Zwrot podatku VAT w kwocie")));
    // The box stands between the caption of the refunded VAT amount and "PLN", so on the form it
    // holds an amount, whatever its name suggests. Opening a document leaves it empty.
    dodaj(Pole("txtIloscZalacznikow", 8280, 10200, 1095));
    dodaj(Tekst(9480, 10200, 480, QStringLiteral("PLN")));
    dodaj(Tekst(6000, 10680, 5535, QStringLiteral("otrzymałem  .................................................................. podpis i data")));
    dodaj(Tekst(240, 10920, 10815, QStringLiteral("Poniżej miejsce na adnotacje urzędowe")));
    return f;
}

}  // namespace

// Rows count from 0 here but from 1 on the form: txtTresc0 stands beside "1.".
QString NazwaPolaWiersza(const QString& kolumna, int wiersz) { return kolumna + QString::number(wiersz); }

const std::vector<QString>& KolumnyWierszaTaxFree() {
    static const std::vector<QString> k = {QStringLiteral("txtTresc"),     QStringLiteral("txtJMiar"),
                                           QStringLiteral("txtCNetto"),    QStringLiteral("txtIlosc"),
                                           QStringLiteral("txtWartNetto"), QStringLiteral("txtVAT"),
                                           QStringLiteral("txtWartVAT"),   QStringLiteral("txWartBrutto")};
    return k;
}

// Callers share one table that they cannot alter, and its reference stays valid while the program
// runs. Text that differs between documents belongs in the document's fields.
const std::vector<ElementTaxFree>& FormularzTaxFree() {
    static const std::vector<ElementTaxFree> f = Zbuduj();
    return f;
}
