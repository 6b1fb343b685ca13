/*
 * Holds the main menu as one static table and turns it into live Qt menus. The builder first
 * collects the commands, its own and then the caller's, and walks the table once, top to bottom,
 * creating a submenu or an action per row. A window row is wired to the guarded opening through
 * the window registry, a command row to the function stored under its control name. Whether an
 * action is enabled is settled during that walk, so windows have to be registered and commands
 * supplied before the menu is built.
 */
#include "ui/app/menu_glowne.h"

#include "core/app/narzedzia_menu.h"
#include "core/exchange/rozpakowanie_paczki.h"
#include "ui/app/polecenia_plikow.h"
#include "ui/app/rejestr_okien.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Returns the same vector on each call. The click handlers keep references to its rows, so it must
// stay static and unchanged for as long as a menu bar built from it exists.
const std::vector<WpisMenu>& MenuGlowne() {
    using R = RodzajWpisu;
    // The fields follow WpisMenu: name, caption, parent, kind, window, guard; a row that leaves
    // out the guard gets an empty optional and opens unasked. A submenu row must stand above its
    // children, and row order is also display order. Names are matched letter for letter:
    // "RaportMiesieczny" is the reports submenu, while "RaportMiesięczny" is an action inside it.
    // Window names must likewise be spelled as at their registration, such as "FrmOpisy" with a
    // capital F or "frmObsługa" with its Polish letter.
    static const std::vector<WpisMenu> menu = {
    {"wybór", "&Wybór towaru", "", R::Okno, "frmTowary", WierszStrazy::WyborTowaru},
    {"RaportMiesieczny", "&Raporty", "", R::Podmenu, ""},
    {"RaportDzienny", "&Dzienny sprzedaży", "RaportMiesieczny", R::Okno, "frmRaportDzienny"},
    {"DziennyZakupu", "&Dzienny zakupu", "RaportMiesieczny", R::Okno, "frmRaportDziennyZakupu"},
    {"RaportMiesięczny", "&Miesięczny", "RaportMiesieczny", R::Okno, "frmRaportMiesieczny"},
    {"RaportRoczny", "&Roczny", "RaportMiesieczny", R::Okno, "frmRaportRoku"},
    {"PorownanieLat", "Porównanie &lat", "RaportMiesieczny", R::Okno, "frmPorownanieLat"},
    {"OperacjeBazowe", "&Operacje magazynowe", "RaportMiesieczny", R::Okno, "frmBazowe", WierszStrazy::OperacjeMagazynowe},
    {"mnuprzeplywy", "&Przepływy towaru", "RaportMiesieczny", R::Okno, "frmRemanenty"},
    {"Prowizje", "&Wynagrodzenia i prowizje", "RaportMiesieczny", R::Okno, "frmWynagrodzeniaProwizje"},
    {"Inne", "&Wplaty MW", "RaportMiesieczny", R::Okno, "frmInne"},
    {"Koszty", "&Koszty", "RaportMiesieczny", R::Okno, "frmKoszty"},
    {"RaportySZ", "Raporty Sprzedaży i zakupów", "RaportMiesieczny", R::Okno, "frmRaportySZ"},
    {"mnuGlobalne", "&Podatki", "", R::Podmenu, ""},
    {"mnuPit4", "&Pit4", "mnuGlobalne", R::Okno, "frmPit4"},
    {"mnuVAT7", "&Vat7  ", "mnuGlobalne", R::Okno, "frmVAT7"},
    {"Pit5", "Pit&5", "mnuGlobalne", R::Okno, "frmPIT5"},
    {"SrodkiTrwale", "Środki trwałe", "mnuGlobalne", R::Okno, "frmSrodkiTrwale"},
    {"mnuWyposazenie", "Wyposażenie firmy", "mnuGlobalne", R::Okno, "frmWyposazenie"},
    {"Ksiega", "&Księga podatkowa - przychodów i rozchodów", "mnuGlobalne", R::Okno, "frmKsiegaPR"},
    {"FK", "&Ksiega &Finansowa -FK", "mnuGlobalne", R::Okno, "frmFK"},
    {"instalacja", "&Instalacyjne", "", R::Podmenu, ""},
    {"Platnik", "&Wybierz firme", "instalacja", R::Okno, "frmMojaFirma"},
    {"InstalacjaGrup", "&Instalacja grup towarowych", "instalacja", R::Polecenie, "frmGrupyTowarowe"},
    {"stawki", "&Stawki", "instalacja", R::Okno, "frmPodatki"},
    {"zInternetu", "&Rozpakuj wersje z Internetu", "instalacja", R::Polecenie, ""},
    {"mnuArchiwizacja", "&Archiwizuj Dane", "instalacja", R::Podmenu, ""},
    {"mnuAPelna", "Archiwizacja &Całkowita", "mnuArchiwizacja", R::Polecenie, ""},
    {"mnuParagony", "Archiwizacja &Paragonów", "mnuArchiwizacja", R::Polecenie, ""},
    {"mnuUtargi", "Archiwizacja &Utargów", "mnuArchiwizacja", R::Polecenie, ""},
    {"ArChRachunkow", "Archiwizacja &Rachunków sprzedaży", "mnuArchiwizacja", R::Polecenie, ""},
    {"archFaktur", "Archiwizacja &Faktur zakupu", "mnuArchiwizacja", R::Polecenie, ""},
    {"Bdos", "&Odtworzenie Bazy towarowej", "instalacja", R::Podmenu, ""},
    {"Odzysk", "&Odzyskanie utraconej bazy towarowej", "Bdos", R::Okno, "frmOdzyskBazy"},
    {"mnuMagazyny", "&Magazyny", "instalacja", R::Okno, "frmMagazyny"},
    {"Narzędzia", "&Narzędzia", "instalacja", R::Podmenu, ""},
    {"mnuRozpakowanieKontrolek", "&Rozpakowanie kontrolek", "Narzędzia", R::Polecenie, ""},
    {"mnuMigracjazZKW", "&Migracja Klientów z ZKW", "Narzędzia", R::Polecenie, ""},
    {"mnuMigracjaKontrahentow", "Migracja kontrahentów z ZKW", "Narzędzia", R::Polecenie, ""},
    {"mnuKodyPocztowe", "KodyPocztowe", "Narzędzia", R::Okno, "frmKodyPocztowe"},
    {"druki", "&ZAKUPY ", "", R::Podmenu, ""},
    {"ZakupyFakturowe", "&Zakupy fakturowe", "druki", R::Okno, "frmKontrahenci", WierszStrazy::ZakupyFakturowe},
    {"kontrahent", "&Kontrahenci", "druki", R::Okno, "frmKontrahenci", WierszStrazy::Kontrahenci},
    {"ZestawienieFaktur", "&Faktury miesiąca", "druki", R::Okno, "frmZestawienieFaktur"},
    {"NumeracjaFaktur", "&Numeracja faktur zakupu", "druki", R::Okno, "frmNumeracjaFakturZakupu"},
    {"NotyKORYGUJACE", "Noty korygujące", "druki", R::Okno, "frmNotyKorygujące"},
    {"PlatnosciZ", "&Płatności własne", "druki", R::Okno, "frmPlatnosciZ"},
    {"Sprzedaz", "&Sprzedaż", "", R::Podmenu, ""},
    {"Rachunek", "&Sprzedaż fakturowa -klienci", "Sprzedaz", R::Okno, "frmKlienci"},
    {"Klient", "&Klienci", "Sprzedaz", R::Okno, "frmKlienci", WierszStrazy::Klienci},
    {"mnuZamowienia", "Za&Mówienia", "Sprzedaz", R::Podmenu, ""},
    {"mnuEwidencjaZamówień", "&Ewidencja i aktualizacja zamówień", "mnuZamowienia", R::Okno, "frmZestawienieZAM"},
    {"mnuNumeracjaZs", "&Numeracja zamówień", "mnuZamowienia", R::Okno, "frmNumeracjaZs"},
    {"zadluzenie", "&Długi ze sprzedaży fakt.", "Sprzedaz", R::Okno, "frmDlugi"},
    {"raty", "&Raty sklepowe", "Sprzedaz", R::Okno, "frmRaty"},
    {"Korekty", "&Zestawienie rachunków - korekty ", "Sprzedaz", R::Okno, "frmZestawienieRachunkow"},
    {"NumeracjaR", "&Numeracja rachunków sprzedaży", "Sprzedaz", R::Okno, "frmNumeracjaRachunkow"},
    {"mnuNoty", "Noty", "Sprzedaz", R::Podmenu, ""},
    {"mnuZestawienieNot", "Zestawienie Not", "mnuNoty", R::Okno, "frmZestawienieNot"},
    {"mnuNumeracjaNot", "NumeracjaN&OT", "mnuNoty", R::Okno, "frmNumeracjaNOT"},
    {"mnuTaxfree", "&TAX FREE", "Sprzedaz", R::Podmenu, ""},
    {"mnuNumeracjaTAXFREE", "&Numeracja TAX FREE", "mnuTaxfree", R::Okno, "frmNumeracjaTAXFREE"},
    {"mnuZestawienieTAXFREE", "&Zestawienie TAX FREE", "mnuTaxfree", R::Okno, "frmZestawienieTAXFREE"},
    {"Opisy", "&Opisy do faktury sprzedazy", "Sprzedaz", R::Okno, "FrmOpisy"},
    {"mnuZaliczki", "&Zadatek na towar", "Sprzedaz", R::Podmenu, ""},
    {"mnuEwidencjaZaliczek", "&Ewidencja Zadatku", "mnuZaliczki", R::Polecenie, "frmEwidencjaZaliczek"},
    {"mnuNowyZadatek", "&Nowy zadatek", "mnuZaliczki", R::Polecenie, "frmZaliczka"},
    {"WZ", "&Wydanie zew. WZ lub ProForma", "Sprzedaz", R::Podmenu, ""},
    {"mnuWykonanie", "&Wykonanie Wz lub Pro Forma", "WZ", R::Okno, "frmKlienci", WierszStrazy::WykonanieWz},
    {"mnuEwidencjaWZ", "&Ewidencja i korekty Wz", "WZ", R::Okno, "frmZestawienieWz"},
    {"mnuNumeracjaWz", "&Numeracja Wz", "WZ", R::Okno, "frmNumeracjaWz"},
    {"mnuMM", "&Przesuniecie M/Magazynowe", "Sprzedaz", R::Podmenu, ""},
    {"mnuPrzesuniecieMM", "&Przesuniecie MM", "mnuMM", R::Okno, "frmMM", WierszStrazy::PrzesuniecieMM},
    {"mnuZestawieniedokumentówMM", "&Zestawienie wydania MM", "mnuMM", R::Okno, "frmZestawienieMM"},
    {"NumeracjaMM", "&Numeracja MM", "mnuMM", R::Okno, "frmNumeracjaMM"},
    {"mnuPM", "Przyjęcie &magazynowe PM", "mnuMM", R::Okno, "frmPM", WierszStrazy::PrzyjeciePM},
    {"ZestawieniePM", "Zestawiene przyjęcia PM", "mnuMM", R::Okno, "frmZestawieniePM"},
    {"mnuMagazyn", "&Magazyny", "mnuMM", R::Okno, "frmMagazyny"},
    {"Akcyza", "&Akcyza", "Sprzedaz", R::Podmenu, ""},
    {"zestawienieA", "Zestawienie akcyzy", "Akcyza", R::Okno, "frmZestawienieAC"},
    {"NumeracjaA", "&Numeracja akcyzy", "Akcyza", R::Okno, "frmNumeracjaAC"},
    {"mnuProdukcja", "Pro&dukcja", "", R::Okno, "frmProdukcja"},
    {"otoczenie", "&Otoczenie", "", R::Podmenu, ""},
    {"Data", "&Data", "otoczenie", R::Polecenie, ""},
    {"Czas", "&Czas", "otoczenie", R::Polecenie, ""},
    {"Sciezka", "&Scieżka do programu", "otoczenie", R::Polecenie, ""},
    {"Drukarki", "&Ustawienie Drukarki", "otoczenie", R::Polecenie, ""},
    {"obsluga", "&Administrator", "otoczenie", R::Okno, "frmObsługa"},
    {"SkalaW", "S&kala wykresów", "otoczenie", R::Polecenie, ""},
    {"Serwis", "Se&rvis", "", R::Okno, "frmReklamacje"},
    {"internet", "In&Ternet", "", R::Podmenu, ""},
    {"mnuPaczka", "&Sporzadzenie paczki i wyslanie plików na FTP", "internet", R::Okno, "frmPaczka"},
    {"mnuInne", "I&Nne", "", R::Podmenu, ""},
    {"informacja", "&O programie", "mnuInne", R::Okno, "frmSplash"},
    {"mnuUbezpieczenia", "&Ubezpieczenia", "mnuInne", R::Okno, "frmUbezpieczenia"},
    {"mnuKalkulator", "&Kalkulator", "mnuInne", R::Polecenie, ""},
    {"mnuTerminarz", "&Terminarz", "mnuInne", R::Okno, "frmTerminarz"},
    {"mnuBankowe", "&Bankowe", "mnuInne", R::Okno, "frmBankowe"},
    };
    return menu;
}

// Each key has to equal the control name of a Polecenie row, since the builder looks commands up
// by that name alone.
PoleceniaMenu PoleceniaWlasne(const KontekstMenu& k) {
    // The lambdas below outlive this call. Capturing these local references by reference is valid
    // because such a capture refers to the object behind the reference, here the one the caller
    // owns, and not to the local name or to k.
    AppState& stan = k.stan;
    Uslugi& uslugi = k.uslugi;
    RejestrOkien& okna = k.okna;
    PoleceniaMenu p;
    // These go in first, so an assignment below under the same name would replace one of them.
    DodajPoleceniaPlikowFirmy(p, stan, uslugi);
    p[QStringLiteral("SkalaW")] = [&stan, &uslugi] { ZmienSkaleWykresow(stan, uslugi.dialogs); };
    p[QStringLiteral("mnuKalkulator")] = [&stan, &uslugi] { UruchomKalkulator(stan, uslugi.launcher, uslugi.dialogs); };
    // The deposit hand-over is prepared before the window opens, because the window is constructed
    // on the same AppState. The preparation's outcome is not consulted: the window is opened in
    // either case.
    p[QStringLiteral("mnuNowyZadatek")] = [&stan, &uslugi, &okna] {
        PrzygotujNowyZadatek(stan, uslugi.dialogs);
        okna.otworz(QStringLiteral("frmZaliczka"));
    };
    // The mode is reset only after otworz has returned a window. When it returns null, TrybZadatku
    // keeps its value.
    p[QStringLiteral("mnuEwidencjaZaliczek")] = [&stan, &okna] {
        // The register is a new-deposit reader again once it has been shown.
        if (okna.otworz(QStringLiteral("frmEwidencjaZaliczek"))) stan.zadatek.TrybZadatku = 0;
    };
    p[QStringLiteral("mnuRozpakowanieKontrolek")] = [&stan, &uslugi] { RozpakujKontrolki(stan, uslugi); };
    p[QStringLiteral("InstalacjaGrup")] = [&okna] {
        // A failure while the goods groups window opens simply ends the entry.
        try {
            okna.otworz(QStringLiteral("frmGrupyTowarowe"));
        } catch (...) {
        }
    };
    return p;
}

// The guard belongs to the menu row, not to the window: "Klient" and "Rachunek" both open
// frmKlienci, but only "Klient" asks first. Code that opens a window straight through the registry
// does not pass this check.
bool OtworzZMenu(const WpisMenu& wpis, const KontekstMenu& k) {
    // The optional is tested before it is dereferenced, and a refusal returns before the registry
    // is touched.
    if (wpis.straz && OdmowaOtwarcia(*wpis.straz, k.stan, k.uslugi.dialogs)) return false;
    return k.okna.otworz(wpis.okno) != nullptr;
}

void ZbudujMenuGlowne(QMenuBar& pasek, const KontekstMenu& k, const PoleceniaMenu& polecenia) {
    PoleceniaMenu wszystkie = PoleceniaWlasne(k);
    // The caller's commands are written over the built-in ones, so on an equal name the caller
    // wins. An empty function passed here also replaces the built-in command, which leaves that
    // entry disabled.
    for (const auto& [nazwa, polecenie] : polecenia) wszystkie[nazwa] = polecenie;

    // Submenus created so far, by control name; the menus themselves are owned by Qt.
    std::map<QString, QMenu*> podmenu;
    for (const WpisMenu& wpis : MenuGlowne()) {
        // at() throws std::out_of_range when the parent has no submenu yet, so a misspelled
        // parent, a child placed above it or a parent that is not a Podmenu row stops the building
        // at once.
        QMenu* rodzic = wpis.rodzic.isEmpty() ? nullptr : podmenu.at(wpis.rodzic);
        // A submenu gets no handler and no enabled state of its own here; it stays open to the
        // user even if its entries are all disabled.
        if (wpis.rodzaj == RodzajWpisu::Podmenu) {
            QMenu* m = rodzic ? rodzic->addMenu(wpis.podpis) : pasek.addMenu(wpis.podpis);
            m->setObjectName(wpis.nazwa);
            // The menu and the action that represents it in its parent are separate objects, so
            // both carry the name and either can be found by it.
            m->menuAction()->setObjectName(wpis.nazwa);
            podmenu[wpis.nazwa] = m;
            continue;
        }
        // Rows without a parent, such as "wybór", "mnuProdukcja" and "Serwis", become clickable
        // items directly on the bar.
        QAction* a = rodzic ? rodzic->addAction(wpis.podpis) : pasek.addAction(wpis.podpis);
        a->setObjectName(wpis.nazwa);
        // A row naming no window passes this test. The registry is asked now, not at the click, so
        // registering a window later does not enable an entry already built.
        const bool oknoJest = wpis.okno.isEmpty() || k.okna.zarejestrowane(wpis.okno);
        if (wpis.rodzaj == RodzajWpisu::Okno) {
            a->setEnabled(oknoJest);
            // The row is captured by reference, which the static table allows; the context is
            // copied, because k itself may be gone by the time of a click, and the copy still
            // refers to the same three objects. With the bar as context object, the connection
            // ends when the bar is destroyed.
            QObject::connect(a, &QAction::triggered, &pasek, [&wpis, k] { OtworzZMenu(wpis, k); });
        } else {
            const auto p = wszystkie.find(wpis.nazwa);
            // A command row needs a non-empty function and, if it names a window, that window
            // registered. "mnuNowyZadatek" therefore needs both its command and frmZaliczka, while
            // "SkalaW" needs only its command.
            const bool jest = p != wszystkie.end() && p->second && oknoJest;
            a->setEnabled(jest);
            // The connection stores its own copy of the function, so it keeps working after the
            // local map is gone.
            if (jest) QObject::connect(a, &QAction::triggered, &pasek, p->second);
        }
    }
}
