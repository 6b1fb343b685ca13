#include "ui/app/okna_systemu.h"
#include "ui/assets/frm_dopisz_srodek.h"
#include "ui/assets/frm_edytuj_karte.h"
#include "ui/assets/frm_srodki_trwale.h"
#include "ui/assets/frm_wyposazenie.h"

#include "core/books/numeracja_not.h"
#include "core/delivery/numeracja_wz.h"
#include "core/excise/numeracja_akcyzy.h"
#include "core/orders/numeracja_zamowien.h"
#include "core/purchases/numeracja_zakupu.h"
#include "core/transfers/numeracja_mm.h"
#include "ui/app/frm_splash.h"
#include "ui/app/rejestr_okien.h"
#include "ui/books/frm_analiza.h"
#include "ui/books/frm_koszty.h"
#include "ui/books/frm_koszty_wspolne.h"
#include "ui/books/frm_ksiega_pr.h"
#include "ui/books/frm_nota_ksiegowa.h"
#include "ui/books/frm_numeracja_k.h"
#include "ui/books/frm_podglad_ksiegi.h"
#include "ui/books/frm_podglad_storno.h"
#include "ui/books/frm_zestawienie_not.h"
#include "ui/debts/frm_dlugi.h"
#include "ui/debts/frm_podglad_zobowiazania.h"
#include "ui/debts/frm_raty.h"
#include "ui/debts/frm_rozliczenie_klienta.h"
#include "ui/delivery/frm_korekta_wz.h"
#include "ui/delivery/frm_wz.h"
#include "ui/delivery/frm_zestawienie_wz.h"
#include "ui/exchange/frm_ftp_torvan.h"
#include "ui/exchange/frm_odzysk_bazy.h"
#include "ui/exchange/frm_paczka.h"
#include "ui/exchange/frm_przenoszenie_miedzy_bazami.h"
#include "ui/excise/frm_korekta_akcyzy.h"
#include "ui/excise/frm_tax_free.h"
#include "ui/excise/frm_zestawienie_ac.h"
#include "ui/excise/frm_zestawienie_taxfree.h"
#include "ui/firm/frm_grupy_towarowe.h"
#include "ui/firm/frm_kody_pocztowe.h"
#include "ui/firm/frm_magazyny.h"
#include "ui/firm/frm_moja_firma.h"
#include "ui/firm/frm_obsluga.h"
#include "ui/firm/frm_opisy.h"
#include "ui/firm/frm_podatki.h"
#include "ui/fiscal/frm_kp_kw.h"
#include "ui/fiscal/frm_paragon.h"
#include "ui/fiscal/frm_raport_dzienny.h"
#include "ui/goods/frm_bazowe.h"
#include "ui/goods/frm_remanenty.h"
#include "ui/goods/frm_towary.h"
#include "ui/ledger/frm_fk.h"
#include "ui/ledger/frm_przeglad_planu_kont.h"
#include "ui/ledger/frm_wybor_planu_kont.h"
#include "ui/office/frm_opakowania.h"
#include "ui/office/frm_reklamacje.h"
#include "ui/office/frm_rtf_edycja.h"
#include "ui/office/frm_terminarz.h"
#include "ui/office/frm_ubezpieczenia.h"
#include "ui/office/frm_zawiadomienia.h"
#include "ui/orders/frm_ewidencja_zaliczek.h"
#include "ui/orders/frm_zaliczka.h"
#include "ui/orders/frm_zamowienia.h"
#include "ui/orders/frm_zestawienie_zam.h"
#include "ui/parties/frm_firma_klienta.h"
#include "ui/parties/frm_firma_kontrahenta.h"
#include "ui/parties/frm_klienci.h"
#include "ui/parties/frm_kontrahenci.h"
#include "ui/production/frm_norma.h"
#include "ui/production/frm_produkcja.h"
#include "ui/production/frm_rozliczenie_surowcow.h"
#include "ui/purchases/frm_bankowe.h"
#include "ui/purchases/frm_faktura_zakupu.h"
#include "ui/purchases/frm_korekta_faktury_z.h"
#include "ui/purchases/frm_korekta_pozycji_faktury_z.h"
#include "ui/purchases/frm_nota_korygujaca.h"
#include "ui/purchases/frm_noty_korygujace.h"
#include "ui/purchases/frm_platnosci_z.h"
#include "ui/purchases/frm_raport_dzienny_zakupu.h"
#include "ui/purchases/frm_zestawienie_faktur.h"
#include "ui/reports/okna_raportow.h"
#include "ui/sales/frm_faktura_sprzedazy.h"
#include "ui/sales/frm_faktura_uslugowa.h"
#include "ui/sales/frm_korekta_faktury_sprzedazy.h"
#include "ui/sales/frm_korekta_pozycji_rachunku.h"
#include "ui/sales/frm_korekta_rachunku.h"
#include "ui/sales/frm_numeracja_rachunkow.h"
#include "ui/sales/frm_zestawienie_rachunkow.h"
#include "ui/taxes/frm_arkusz_wplat.h"
#include "ui/taxes/frm_historia_pit5.h"
#include "ui/taxes/frm_pit4.h"
#include "ui/taxes/frm_pit5.h"
#include "ui/taxes/frm_vat7.h"
#include "ui/transfers/frm_korekta_mm.h"
#include "ui/transfers/frm_mm.h"
#include "ui/transfers/frm_pm.h"
#include "ui/transfers/frm_zestawienie_mm.h"
#include "ui/transfers/frm_zestawienie_pm.h"
#include "ui/wages/frm_suma_wynagrodzen.h"
#include "ui/wages/frm_wynagrodzenia_prowizje.h"

#include <QLineEdit>

#include <memory>

namespace {
// The accounting note for what was handed over; a note window already open closes first, so that its load
// runs for the new hand-over.
void OtworzNoteKsiegowa(RejestrOkien& okna) {
    if (QWidget* n = okna.otwarte(QStringLiteral("frmNotaKsiegowa"))) n->close();
    okna.otworz(QStringLiteral("frmNotaKsiegowa"));
}

// The packaging ledger of the partner just handed over; one already open closes first, so that it opens
// the new partner's statement.
void OtworzOpakowaniaPartnera(RejestrOkien& okna) {
    if (QWidget* o = okna.otwarte(QStringLiteral("frmOpakowania"))) o->close();
    okna.otworz(QStringLiteral("frmOpakowania"));
}

// The supplier list and the supplier card. The list hands the card the row it chose as it opens it; the card
// reaches the list only while the list is open.
void ZarejestrujOknaKontrahentow(RejestrOkien& okna, AppState& stan, Uslugi& uslugi, const OknoGlowneFirmy& glowne) {
    const QString lista = QStringLiteral("frmKontrahenci"), karta = QStringLiteral("frmFirmaKontrahenta");
    auto klucz = std::make_shared<KluczKarty>();
    okna.dodaj(karta, [&okna, &stan, &uslugi, glowne, lista, klucz] {
        OknaKartyKontrahenta o;
        o.przeladujListe = [&okna, lista] {
            if (auto* l = qobject_cast<frmKontrahenci*>(okna.otwarte(lista))) l->przeladuj(true);
        };
        o.zamknijListe = [&okna, lista] {
            if (QWidget* l = okna.otwarte(lista)) l->close();
        };
        o.odswiezGlowne = glowne.etykietyFirmy;
        o.otworzFaktureZakupu = [&okna] { okna.otworz(QStringLiteral("frmFakturaZakupu")); };
        return new frmFirmaKontrahenta(stan, uslugi, std::exchange(*klucz, KluczKarty{}), o);
    });
    okna.dodaj(lista, [&okna, &stan, &uslugi, karta, klucz] {
        OknaListyKontrahentow o;
        o.otworzKarte = [&okna, karta, klucz](const KluczKarty& k) {
            *klucz = k;
            okna.otworz(karta);
            *klucz = {};
        };
        o.otworzFaktureZakupu = [&okna] { okna.otworz(QStringLiteral("frmFakturaZakupu")); };
        o.otworzNote = [&okna] { OtworzNoteKsiegowa(okna); };
        o.otworzOpakowania = [&okna] { OtworzOpakowaniaPartnera(okna); };
        return new frmKontrahenci(stan, uslugi, o);
    });
}

// The customer list and the customer card. The list hands the card the customer it chose as it opens it; the
// card reaches the list only while the list is open.
void ZarejestrujOknaKlientow(RejestrOkien& okna, AppState& stan, Uslugi& uslugi) {
    const QString lista = QStringLiteral("frmKlienci"), karta = QStringLiteral("frmFirmaKlienta");
    auto klucz = std::make_shared<KluczKartyKlienta>();
    okna.dodaj(karta, [&okna, &stan, &uslugi, lista, klucz] {
        OknaKartyKlienta o;
        o.ukryjListe = [&okna, lista] {
            if (QWidget* l = okna.otwarte(lista)) l->hide();
        };
        o.zamknijListe = [&okna, lista] {
            if (QWidget* l = okna.otwarte(lista)) l->close();
        };
        // The list opens anew, loaded afresh, also when the card only hid it.
        o.otworzListe = [&okna, lista] {
            if (QWidget* l = okna.otwarte(lista)) l->close();
            okna.otworz(lista);
        };
        o.otworzFakture = [&okna] { okna.otworz(QStringLiteral("frmFakturaSprzedazy")); };
        o.otworzZamowienie = [&okna] { okna.otworz(QStringLiteral("frmZamowienia")); };
        return new frmFirmaKlienta(stan, uslugi, std::exchange(*klucz, KluczKartyKlienta{}), o);
    });
    okna.dodaj(lista, [&okna, &stan, &uslugi, karta, klucz] {
        OknaListyKlientow o;
        o.otworzKarte = [&okna, karta, klucz](const KluczKartyKlienta& k) {
            // A card already open closes first, so that its load runs for this customer.
            if (QWidget* c = okna.otwarte(karta)) c->close();
            *klucz = k;
            okna.otworz(karta);
            *klucz = {};
        };
        o.otworzFakture = [&okna] { okna.otworz(QStringLiteral("frmFakturaSprzedazy")); };
        o.otworzZamowienie = [&okna] { okna.otworz(QStringLiteral("frmZamowienia")); };
        // The customer's orders: the register gets the customer's name in its message label.
        o.otworzRejestrZamowien = [&okna](const QString& etykieta) {
            okna.otworz(QStringLiteral("frmZestawienieZAM"));
            if (auto* r = qobject_cast<frmZestawienieZAM*>(okna.otwarte(QStringLiteral("frmZestawienieZAM"))))
                r->ustawKomunikat(etykieta);
        };
        o.otworzWZ = [&okna] { okna.otworz(QStringLiteral("frmWZ")); };
        o.otworzNote = [&okna] { OtworzNoteKsiegowa(okna); };
        o.otworzRozliczenie = [&okna] { okna.otworz(QStringLiteral("frmRozliczenieKlienta")); };
        o.otworzOpakowania = [&okna] { OtworzOpakowaniaPartnera(okna); };
        return new frmKlienci(stan, uslugi, o);
    });
}
// The windows of a document for the customer handed over close the customer windows that handed it the
// customer; they never name them themselves.
OknaFaktury OknaDokumentuKlienta(RejestrOkien& okna) {
    const auto zamknij = [&okna](const char* nazwa) {
        if (QWidget* o = okna.otwarte(QString::fromLatin1(nazwa))) o->close();
    };
    OknaFaktury o;
    o.zamknijKlientow = [zamknij] {
        zamknij("frmFirmaKlienta");
        zamknij("frmKlienci");
    };
    o.zamknijListeKlientow = [zamknij] { zamknij("frmKlienci"); };
    return o;
}
// The fixed-asset register and the two card windows it opens, which report back to it while it is open.
void ZarejestrujOknaSrodkowTrwalych(RejestrOkien& okna, AppState& stan, Uslugi& uslugi) {
    const auto rejestr = [&okna] {
        return qobject_cast<frmSrodkiTrwale*>(okna.otwarte(QStringLiteral("frmSrodkiTrwale")));
    };
    okna.dodaj(QStringLiteral("frmSrodkiTrwale"), [&] {
        OknaSrodkowTrwalych o;
        o.pokazDopiszSrodek = [&okna] { okna.otworz(QStringLiteral("frmDopiszSrodek")); };
        o.pokazEdytujKarte = [&okna] { okna.otworz(QStringLiteral("frmEdytujKarte")); };
        return new frmSrodkiTrwale(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmDopiszSrodek"), [&stan, &uslugi, rejestr] {
        RejestrNowegoSrodka r;
        r.dopisano = [rejestr](const ZapisanySrodek& s) {
            if (frmSrodkiTrwale* w = rejestr()) w->DopisanoSrodek(s);
        };
        return new frmDopiszSrodek(stan, uslugi, r);
    });
    okna.dodaj(QStringLiteral("frmEdytujKarte"), [&stan, &uslugi, rejestr] {
        RejestrEdycjiKarty r;
        r.zapisano = [rejestr](int numer, int rok, const WierszSrodka& wiersz) {
            if (frmSrodkiTrwale* w = rejestr()) w->ZapisanoRokKarty(numer, rok, wiersz);
        };
        return new frmEdytujKarte(stan, uslugi, r);
    });
}
// The production window, the norm card it opens for a product and the settlement the card opens for a
// component; each gets what it is opened for as a plain struct, and the card reports its save back.
void ZarejestrujOknaProdukcji(RejestrOkien& okna, AppState& stan, Uslugi& uslugi) {
    auto wyrob = std::make_shared<WyrobNormy>();
    auto surowiec = std::make_shared<QString>();
    okna.dodaj(QStringLiteral("frmRozliczenieSurowcow"),
               [&stan, &uslugi, surowiec] { return new frmRozliczenieSurowcow(stan, uslugi, *surowiec); });
    okna.dodaj(QStringLiteral("frmNorma"), [&okna, &stan, &uslugi, wyrob, surowiec] {
        RaportNormy r;
        r.zapisano = [&okna](const ZapisanaNorma& z) {
            if (auto* p = qobject_cast<frmProdukcja*>(okna.otwarte(QStringLiteral("frmProdukcja")))) p->ZapisanoNorme(z);
        };
        r.otworzRozliczenie = [&okna, surowiec](const QString& s) {
            *surowiec = s;
            okna.otworz(QStringLiteral("frmRozliczenieSurowcow"));
        };
        return new frmNorma(stan, uslugi, *wyrob, r);
    });
    okna.dodaj(QStringLiteral("frmProdukcja"), [&okna, &stan, &uslugi, wyrob] {
        OknaProdukcji o;
        o.otworzNorme = [&okna, wyrob](const WyrobNormy& w) {
            // An open card stays bound to its own product: it comes to the front unchanged.
            if (!okna.otwarte(QStringLiteral("frmNorma"))) *wyrob = w;
            okna.otworz(QStringLiteral("frmNorma"));
        };
        return new frmProdukcja(stan, uslugi, o);
    });
}
}  // namespace

void ZarejestrujOkna(RejestrOkien& okna, AppState& stan, Uslugi& uslugi, const OknoGlowneFirmy& glowne) {
    // The debts register and the customer settlement; a debt's invoice opens through the registry, under the
    // guards of its own window.
    okna.dodaj(QStringLiteral("frmRozliczenieKlienta"), [&] { return new frmRozliczenieKlienta(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmDlugi"), [&] {
        OknaRejestruDlugow o;
        o.otworzRozliczenie = [&okna] { okna.otworz(QStringLiteral("frmRozliczenieKlienta")); };
        o.otworzFakture = [&okna](OknoFakturyDlugu okno) {
            okna.otworz(okno == OknoFakturyDlugu::KorektaPozycji ? QStringLiteral("frmKorektaFakturySprzedazy")
                                                                 : QStringLiteral("frmKorektaRachunku"));
        };
        return new frmDlugi(stan, uslugi, o);
    });
    // The shop instalments and the obligation they open, which reads the instalment window's boxes through
    // the callbacks handed over at its opening.
    const auto polaRat = std::make_shared<PolaRatDlaZobowiazania>();
    okna.dodaj(QStringLiteral("frmPodgladZobowiazania"),
               [&stan, &uslugi, polaRat] { return new frmPodgladZobowiazania(stan, uslugi, *polaRat); });
    okna.dodaj(QStringLiteral("frmRaty"), [&stan, &uslugi, &okna, polaRat] {
        OknaRat o;
        o.otworzZobowiazanie = [&okna, polaRat](const PolaRatDlaZobowiazania& pola) {
            *polaRat = pola;
            okna.otworz(QStringLiteral("frmPodgladZobowiazania"));
        };
        return new frmRaty(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmSplash"), [&] { return new frmSplash(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmOpakowania"), [&] { return new frmOpakowania(stan, uslugi); });
    // The deposit window and its register. A row chosen in the register opens in a deposit window loaded anew.
    okna.dodaj(QStringLiteral("frmZaliczka"), [&] { return new frmZaliczka(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmEwidencjaZaliczek"), [&] {
        OknaEwidencjiZaliczek o;
        o.pokazZaliczke = [&okna, &stan] {
            const PrzekazanieZadatku przekazanie = stan.zadatek;
            if (QWidget* z = okna.otwarte(QStringLiteral("frmZaliczka"))) z->close();
            stan.zadatek = przekazanie;
            okna.otworz(QStringLiteral("frmZaliczka"));
        };
        return new frmEwidencjaZaliczek(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmUbezpieczenia"), [&] { return new frmUbezpieczenia(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmReklamacje"), [&] { return new frmReklamacje(stan, uslugi); });
    // The schedule and its notice window, which reads the schedule window's boxes through the function the
    // schedule window hands over when it shows it, and closes with it.
    const auto boksyTerminarza = std::make_shared<std::function<BoksyTerminarza()>>();
    okna.dodaj(QStringLiteral("frmZawiadomienia"),
               [&stan, &uslugi, boksyTerminarza] { return new frmZawiadomienia(stan, uslugi, *boksyTerminarza); });
    okna.dodaj(QStringLiteral("frmTerminarz"), [&stan, &uslugi, &okna, boksyTerminarza] {
        OknaTerminarza o;
        o.otworzZawiadomienie = [&okna, boksyTerminarza](std::function<BoksyTerminarza()> boksy) {
            *boksyTerminarza = std::move(boksy);
            okna.otworz(QStringLiteral("frmZawiadomienia"));
        };
        o.zamknijZawiadomienie = [&okna, boksyTerminarza] {
            *boksyTerminarza = {};
            if (QWidget* z = okna.otwarte(QStringLiteral("frmZawiadomienia"))) z->close();
        };
        return new frmTerminarz(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmTowary"), [&] {
        // After an edit the goods editor hands the list back closed and opened again, loaded afresh.
        auto* towary = new frmTowary(stan, uslugi);
        towary->ustawPonowneOtwarcie([&okna] { okna.otworz(QStringLiteral("frmTowary")); });
        towary->ustawPodgladParagonu([&okna] { okna.otworz(QStringLiteral("frmParagon")); });
        towary->ustawOperacjeBazowe([&okna] {
            if (QWidget* b = okna.otwarte(QStringLiteral("frmBazowe"))) b->close();
            okna.otworz(QStringLiteral("frmBazowe"));
        });
        return towary;
    });
    okna.dodaj(QStringLiteral("frmBazowe"), [&] {
        // After the goods editor saved a record the window is opened anew, its goods file read afresh.
        auto* bazowe = new frmBazowe(stan, uslugi);
        bazowe->ustawPonowneOtwarcie([&okna] { okna.otworz(QStringLiteral("frmBazowe")); });
        bazowe->ustawPorzadkowanie([&okna] { okna.otworz(QStringLiteral("frmPrzenoszenieMiedzyBazami")); });
        return bazowe;
    });
    okna.dodaj(QStringLiteral("frmPrzenoszenieMiedzyBazami"), [&] {
        // The move works on the grid of the stock window open now.
        const auto bazowe = [&okna] { return qobject_cast<frmBazowe*>(okna.otwarte(QStringLiteral("frmBazowe"))); };
        BazaPrzenoszenia b;
        b.siatka = [bazowe]() -> SiatkaBazowa* {
            frmBazowe* o = bazowe();
            return o ? &o->siatka() : nullptr;
        };
        b.odswiez = [bazowe] {
            if (frmBazowe* o = bazowe()) o->pokazSiatke();
        };
        return new frmPrzenoszenieMiedzyBazami(stan, uslugi, b);
    });
    okna.dodaj(QStringLiteral("frmOdzyskBazy"), [&] { return new frmOdzyskBazy(stan, uslugi); });
    // No menu or window opens the note editor: it is opened by its name beside the purchase-invoice editor,
    // whose two invoice numbers it takes over as they stand when it opens.
    okna.dodaj(QStringLiteral("frmRTFEdycja"), [&] {
        FakturaDoNoty f;
        if (QWidget* k = okna.otwarte(QStringLiteral("frmKorektaFakturyZ"))) {
            if (auto* n = k->findChild<QLineEdit*>(QStringLiteral("txtNumerFakturyZakupu"))) f.txtNumerFakturyZakupu = n->text();
            if (auto* n = k->findChild<QLineEdit*>(QStringLiteral("txtNumerKolejnyFakturyZakupu")))
                f.txtNumerKolejnyFakturyZakupu = n->text();
        }
        return new frmRTFEdycja(stan, uslugi, f);
    });
    okna.dodaj(QStringLiteral("frmParagon"), [&] {
        OknaParagonu o;
        o.otworzTowary = [&okna] { okna.otworz(QStringLiteral("frmTowary")); };
        return new frmParagon(stan, uslugi, o);
    });
    // The data package and the FTP window it leads to.
    okna.dodaj(QStringLiteral("frmFTPTorvan"), [&] {
        OknaFtp o;
        if (okna.zarejestrowane(QStringLiteral("frmRaportDzienny")))
            o.otworzRaportDzienny = [&okna] { okna.otworz(QStringLiteral("frmRaportDzienny")); };
        return new frmFTPTorvan(stan, uslugi, uslugi.nowyKlientFtp ? uslugi.nowyKlientFtp() : nullptr, o);
    });
    okna.dodaj(QStringLiteral("frmPaczka"), [&] {
        return new frmPaczka(stan, uslugi, [&okna] { okna.otworz(QStringLiteral("frmFTPTorvan")); });
    });
    // The cash voucher takes the rows the report had marked when its "Do KP+/KW-" opened it.
    const auto zaznaczoneKPKW = std::make_shared<std::vector<WierszRaportuDziennego>>();
    okna.dodaj(QStringLiteral("frmKpKW"), [&stan, &uslugi, zaznaczoneKPKW] {
        auto* okno = new frmKpKW(stan, uslugi, *zaznaczoneKPKW);
        zaznaczoneKPKW->clear();
        return okno;
    });
    okna.dodaj(QStringLiteral("frmRaportDzienny"), [&okna, &stan, &uslugi, zaznaczoneKPKW] {
        // The monthly report and the cash-document window, once they are registered; until then the report's
        // button stays disabled and "Do KP+/KW-" only offers the number.
        OknaRaportuDziennego o;
        if (okna.zarejestrowane(QStringLiteral("frmRaportMiesieczny")))
            o.otworzRaportMiesieczny = [&okna] { okna.otworz(QStringLiteral("frmRaportMiesieczny")); };
        if (okna.zarejestrowane(QStringLiteral("frmKpKW")))
            o.otworzKpKw = [&okna, zaznaczoneKPKW](const ModelRaportuDziennego& model) {
                // An open voucher is only brought forward: it keeps the rows it was made of.
                if (!okna.otwarte(QStringLiteral("frmKpKW"))) *zaznaczoneKPKW = model.zaznaczone();
                okna.otworz(QStringLiteral("frmKpKW"));
            };
        return new frmRaportDzienny(stan, uslugi, o);
    });
    // The storno listings, opened from the menus of the tax book and the ledger.
    okna.dodaj(QStringLiteral("frmPodgladStorno"),
               [&] { return new frmPodgladStorno(stan, uslugi, RodzajWykazuStorno::RachunkiUproszczone); });
    okna.dodaj(QStringLiteral("frmPodgladStornoFakturP"),
               [&] { return new frmPodgladStorno(stan, uslugi, RodzajWykazuStorno::FakturyP); });
    okna.dodaj(QStringLiteral("frmPodatki"), [&] { return new frmPodatki(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmVAT7"), [&] { return new frmVAT7(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmHistoriaPIT5"), [&] { return new frmHistoriaPIT5(stan, uslugi); });
    // The payments sheet opens from the PIT-5 window, which hands it what the sheet may ask of it.
    auto dlaArkusza = std::make_shared<OknoPIT5DlaArkusza>();
    okna.dodaj(QStringLiteral("frmArkuszWplat"),
               [&stan, &uslugi, dlaArkusza] { return new frmArkuszWplat(stan, uslugi, *dlaArkusza); });
    okna.dodaj(QStringLiteral("frmPIT5"), [&okna, &stan, &uslugi, dlaArkusza] {
        OknaPIT5 o;
        o.otworzHistorie = [&okna] { okna.otworz(QStringLiteral("frmHistoriaPIT5")); };
        o.otworzArkusz = [&okna, dlaArkusza](const OknoPIT5DlaArkusza& a) {
            *dlaArkusza = a;
            okna.otworz(QStringLiteral("frmArkuszWplat"));
        };
        return new frmPIT5(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmPit4"), [&] { return new frmPit4(stan, uslugi); });
    // The wages sheet opens the wage sums of the year in its year box.
    auto rokSumy = std::make_shared<QString>();
    okna.dodaj(QStringLiteral("frmSumaWynagrodzen"),
               [&stan, &uslugi, rokSumy] { return new frmSumaWynagrodzen(stan, uslugi, *rokSumy); });
    okna.dodaj(QStringLiteral("frmWynagrodzeniaProwizje"), [&okna, &stan, &uslugi, rokSumy] {
        OknaWynagrodzen o;
        o.otworzSumeWynagrodzen = [&okna, rokSumy](const QString& rok) {
            *rokSumy = rok;
            okna.otworz(QStringLiteral("frmSumaWynagrodzen"));
        };
        return new frmWynagrodzeniaProwizje(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("FrmOpisy"), [&] { return new FrmOpisy(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmGrupyTowarowe"), [&] { return new frmGrupyTowarowe(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmKodyPocztowe"), [&] { return new frmKodyPocztowe(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmMojaFirma"), [&stan, &uslugi, glowne] { return new frmMojaFirma(stan, uslugi, glowne); });
    okna.dodaj(QStringLiteral("frmObsługa"), [&] { return new frmObsluga(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmMagazyny"), [&] { return new frmMagazyny(stan, uslugi); });
    ZarejestrujOknaKontrahentow(okna, stan, uslugi, glowne);
    ZarejestrujOknaKlientow(okna, stan, uslugi);
    ZarejestrujOknaSrodkowTrwalych(okna, stan, uslugi);
    ZarejestrujOknaProdukcji(okna, stan, uslugi);
    okna.dodaj(QStringLiteral("frmWyposazenie"), [&] { return new frmWyposazenie(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmFakturaZakupu"), [&] {
        OknaFakturyZakupu o;
        o.zamknijListeKontrahentow = [&okna] {
            if (QWidget* l = okna.otwarte(QStringLiteral("frmKontrahenci"))) l->close();
        };
        return new frmFakturaZakupu(stan, uslugi, o);
    });
    // The editor of a saved purchase invoice; the windows it opens are handed its own invoice file.
    okna.dodaj(QStringLiteral("frmKorektaFakturyZ"), [&] {
        OknaKorektyFakturyZ o;
        const auto otworzDla = [&okna, &stan](const char* nazwa) {
            return [&okna, &stan, nazwa](const QString& plik) {
                stan.dokument.WybranaFakturaZakupu = plik;
                okna.otworz(QString::fromLatin1(nazwa));
            };
        };
        o.korektaPozycji = otworzDla("frmKorektaPozycjiFakturyZ");
        if (okna.zarejestrowane(QStringLiteral("frmNotaKorygujaca"))) o.notaKorygujaca = otworzDla("frmNotaKorygujaca");
        o.otworzZestawienie = [&okna] {
            if (QWidget* z = okna.otwarte(QStringLiteral("frmZestawienieFaktur"))) z->close();
            okna.otworz(QStringLiteral("frmZestawienieFaktur"));
        };
        return new frmKorektaFakturyZ(stan, uslugi, o);
    });
    // The line correction and the correction note of the editor's invoice, and the picker of saved notes.
    okna.dodaj(QStringLiteral("frmKorektaPozycjiFakturyZ"), [&] {
        OknaKorektyPozycjiZakupu o;
        o.edytorOtwarty = [&okna] { return okna.otwarte(QStringLiteral("frmKorektaFakturyZ")) != nullptr; };
        o.zamknijZestawienie = [&okna] {
            if (QWidget* z = okna.otwarte(QStringLiteral("frmZestawienieFaktur"))) z->close();
        };
        return new frmKorektaPozycjiFakturyZ(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmNotaKorygujaca"), [&] { return new frmNotaKorygujaca(stan, uslugi); });
    okna.dodaj(QString::fromUtf8("frmNotyKorygujące"), [&] {
        OknaNotKorygujacych o;
        o.pokazNote = [&okna] { okna.otworz(QStringLiteral("frmNotaKorygujaca")); };
        return new frmNotyKorygujace(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmZestawienieFaktur"), [&] {
        OknaZestawieniaFaktur o;
        o.pokazEdytor = [&okna] { okna.otworz(QStringLiteral("frmKorektaFakturyZ")); };
        o.pokazNumeracje = [&okna] { okna.otworz(QStringLiteral("frmNumeracjaFakturZakupu")); };
        o.otworzPonownie = [&okna] { okna.otworz(QStringLiteral("frmZestawienieFaktur")); };
        return new frmZestawienieFaktur(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmRaportDziennyZakupu"), [&] { return new frmRaportDziennyZakupu(stan, uslugi); });
    ZarejestrujOknaRaportow(okna, stan, uslugi);
    okna.dodaj(QStringLiteral("frmPlatnosciZ"), [&] {
        OknaPlatnosci o;
        // The chosen invoice opens in the purchase invoice editor.
        o.pokazEdytorFaktury = [&okna] { okna.otworz(QStringLiteral("frmKorektaFakturyZ")); };
        return new frmPlatnosciZ(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmBankowe"), [&] { return new frmBankowe(stan, uslugi); });
    // The tax book; the windows its menus open become available as their parts register them.
    okna.dodaj(QStringLiteral("frmKsiegaPR"), [&okna, &stan, &uslugi] {
        OknaKsiag o;
        o.dostepne = [&okna](const QString& nazwa) { return okna.zarejestrowane(nazwa); };
        o.otworz = [&okna](const QString& nazwa) { okna.otworz(nazwa); };
        return new frmKsiegaPR(stan, uslugi, o);
    });
    // The financial ledger; its menus open the tax book's windows it shares through the registry.
    okna.dodaj(QStringLiteral("frmFK"), [&okna, &stan, &uslugi] {
        OknaKsiag o;
        o.dostepne = [&okna](const QString& nazwa) { return okna.zarejestrowane(nazwa); };
        o.otworz = [&okna](const QString& nazwa) { okna.otworz(nazwa); };
        return new frmFK(stan, uslugi, o);
    });
    // The ledger's charts of accounts: the editor of the active chart and the register that chooses it.
    okna.dodaj(QStringLiteral("frmPrzegladPlanuKont"), [&] { return new frmPrzegladPlanuKont(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmWyborPlanuKont"), [&okna, &stan, &uslugi] {
        OknaWyboruPlanu o;
        o.otworz = [&okna](const QString& nazwa) { okna.otworz(nazwa); };
        return new frmWyborPlanuKont(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmNumeracjaK"), [&] { return new frmNumeracjaK(stan, uslugi); });
    // The book's analyses, opened from the menus of the tax book and of the main window.
    okna.dodaj(QStringLiteral("frmAnaliza"), [&] { return new frmAnaliza(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmKoszty"), [&] { return new frmKoszty(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmPodgladKsiegi"), [&] {
        OknaPodgladuKsiegi o;
        o.otworz = [&okna](const QString& nazwa) { okna.otworz(nazwa); };
        return new frmPodgladKsiegi(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmPodgladKosztowWspolnych"), [&] {
        // The open book window's month, summary and proportion box; nothing while it is closed.
        KsiegaDlaKosztow k;
        const auto ksiega = [&okna] { return qobject_cast<frmKsiegaPR*>(okna.otwarte(QStringLiteral("frmKsiegaPR"))); };
        k.ksiega = [ksiega]() -> std::optional<KsiegaWOknie> {
            if (frmKsiegaPR* o = ksiega()) return KsiegaWOknie{o->okres().kontekst.okres, o->miesiac().sumy};
            return std::nullopt;
        };
        k.wskaznik = [ksiega]() -> std::optional<QString> {
            if (frmKsiegaPR* o = ksiega()) return o->proporcja();
            return std::nullopt;
        };
        return new frmPodgladKosztowWspolnych(stan, uslugi, k);
    });
    okna.dodaj(QStringLiteral("frmZestawienieKosztowWspolnych"), [&] {
        return new frmZestawienieKosztowWspolnych(stan, uslugi, [&okna] { okna.otworz(QStringLiteral("frmPodgladKosztowWspolnych")); });
    });
    // The purchase table's numbering editor is the shared editor with the purchase table's texts.
    okna.dodaj(QStringLiteral("frmNumeracjaFakturZakupu"),
               [&] { return new frmNumeracjaRachunkow(stan, uslugi, OpisNumeracjiFakturZakupu()); });
    // The TAX FREE document of the invoice the editor shows, or of a stored document of the register.
    const auto taxFree = std::make_shared<PrzekazanieTaxFree>();
    okna.dodaj(QStringLiteral("frmTAXFREE"), [&stan, &uslugi, taxFree] { return new frmTAXFREE(stan, uslugi, *taxFree); });
    okna.dodaj(QStringLiteral("frmKorektaRachunku"), [&, taxFree] {
        auto* edytor = new frmKorektaRachunku(stan, uslugi);
        edytor->ustawKorektePozycji([&okna] { okna.otworz(QStringLiteral("frmKorektaPozycjiRachunku")); });
        edytor->ustawOpakowania([&okna] { OtworzOpakowaniaPartnera(okna); });
        edytor->ustawTaxFree([&okna, taxFree](const QString& plikFaktury) {
            *taxFree = PrzekazanieTaxFree{plikFaktury};
            okna.otworz(QStringLiteral("frmTAXFREE"));
        });
        return edytor;
    });
    okna.dodaj(QStringLiteral("frmZestawienieTAXFREE"), [&, taxFree] {
        OknaZestawieniaTaxFree o;
        o.pokazDokument = [&okna, taxFree](const PrzekazanieTaxFree& p) {
            *taxFree = p;
            okna.otworz(QStringLiteral("frmTAXFREE"));
        };
        o.pokazNumeracje = [&okna] { okna.otworz(QStringLiteral("frmNumeracjaTAXFREE")); };
        o.otworzPonownie = [&okna] { okna.otworz(QStringLiteral("frmZestawienieTAXFREE")); };
        return new frmZestawienieTAXFREE(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmNumeracjaTAXFREE"),
               [&] { return new frmNumeracjaRachunkow(stan, uslugi, OpisNumeracjiTaxFree()); });
    // The excise register opens the view of a row's document, which it hands over by its path.
    const auto akcyza = std::make_shared<std::pair<QString, QString>>();
    okna.dodaj(QStringLiteral("frmKorektaAkcyzy"), [akcyza] { return new frmKorektaAkcyzy(akcyza->first, akcyza->second); });
    okna.dodaj(QStringLiteral("frmZestawienieAC"), [&, akcyza] {
        OknaZestawieniaAC o;
        o.pokazDokument = [&okna, akcyza](const QString& plik, const QString& numer) {
            *akcyza = {plik, numer};
            okna.otworz(QStringLiteral("frmKorektaAkcyzy"));
        };
        o.otworzPonownie = [&okna] { okna.otworz(QStringLiteral("frmZestawienieAC")); };
        return new frmZestawienieAC(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmNumeracjaAC"), [&] { return new frmNumeracjaRachunkow(stan, uslugi, OpisNumeracjiAkcyzy()); });
    okna.dodaj(QStringLiteral("frmKorektaPozycjiRachunku"), [&] {
        OknaKorektyPozycji o;
        o.zamknijZestawienie = [&okna] {
            if (QWidget* z = okna.otwarte(QStringLiteral("frmZestawienieRachunkow"))) z->close();
        };
        // The saved correction opens anew, loaded for the document just saved.
        o.pokazZapisanaKorekte = [&okna] {
            if (QWidget* k = okna.otwarte(QStringLiteral("frmKorektaFakturySprzedazy"))) k->close();
            okna.otworz(QStringLiteral("frmKorektaFakturySprzedazy"));
        };
        return new frmKorektaPozycjiRachunku(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmKorektaFakturySprzedazy"), [&] {
        OknaZapisanejKorekty o;
        o.pokazZestawienie = [&okna] { okna.otworz(QStringLiteral("frmZestawienieRachunkow")); };
        return new frmKorektaFakturySprzedazy(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmNumeracjaRachunkow"), [&] { return new frmNumeracjaRachunkow(stan, uslugi); });
    // The correction of a saved delivery note, opened on PlikDokumentu.
    okna.dodaj(QStringLiteral("frmKorektaWz"), [&] {
        OknaKorektyWz o;
        o.pokazEdytor = [&okna] { okna.otworz(QStringLiteral("frmKorektaRachunku")); };
        o.ukryjZestawienie = [&okna] {
            if (QWidget* z = okna.otwarte(QStringLiteral("frmZestawienieWz"))) z->hide();
        };
        o.pokazZaliczke = [&okna] { okna.otworz(QStringLiteral("frmZaliczka")); };
        return new frmKorektaWz(stan, uslugi, o);
    });
    // The delivery note register; it closes as the correction window opens and opens again after a deletion.
    okna.dodaj(QStringLiteral("frmZestawienieWz"), [&] {
        OknaZestawieniaWz o;
        o.pokazKorekteWz = [&okna] { okna.otworz(QStringLiteral("frmKorektaWz")); };
        o.pokazEdytor = [&okna] { okna.otworz(QStringLiteral("frmKorektaRachunku")); };
        o.otworzPonownie = [&okna] { okna.otworz(QStringLiteral("frmZestawienieWz")); };
        return new frmZestawienieWz(stan, uslugi, o);
    });
    // The delivery note table's numbering editor is the shared editor with the note's texts.
    okna.dodaj(QStringLiteral("frmNumeracjaWz"), [&] { return new frmNumeracjaRachunkow(stan, uslugi, OpisNumeracjiWz()); });
    // The MM of the main menu's "&Przesuniecie MM" (through the open-document guard) and its counter's editor.
    okna.dodaj(QStringLiteral("frmMM"), [&] {
        OknaMM o;
        o.zamknijListeKlientow = [&okna] {
            if (QWidget* l = okna.otwarte(QStringLiteral("frmKlienci"))) l->close();
        };
        return new frmMM(stan, uslugi, o);
    });
    // The correction of a saved MM, named by NumerWybranegoDokumentu.
    okna.dodaj(QStringLiteral("frmKorektaMM"), [&] { return new frmKorektaMM(stan, uslugi); });
    // The MM register; it closes as the correction window opens and opens again after a deletion.
    okna.dodaj(QStringLiteral("frmZestawienieMM"), [&] {
        OknaZestawieniaMM o;
        o.pokazKorekteMM = [&okna] { okna.otworz(QStringLiteral("frmKorektaMM")); };
        o.otworzPonownie = [&okna] { okna.otworz(QStringLiteral("frmZestawienieMM")); };
        return new frmZestawienieMM(stan, uslugi, o);
    });
    // The receipt of transfers (through the open-document guard) and the register of the PM taken in.
    okna.dodaj(QStringLiteral("frmPM"), [&] { return new frmPM(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmZestawieniePM"), [&] {
        return new frmZestawieniePM(stan, uslugi, [&okna] { okna.otworz(QStringLiteral("frmZestawieniePM")); });
    });
    // The stocktaking window of the main menu's "&Przepływy towaru".
    okna.dodaj(QStringLiteral("frmRemanenty"), [&] { return new frmRemanenty(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmNumeracjaMM"), [&] { return new frmNumeracjaRachunkow(stan, uslugi, OpisNumeracjiMM()); });
    okna.dodaj(QStringLiteral("frmZestawienieRachunkow"), [&] {
        OknaZestawienia o;
        o.pokazEdytor = [&okna] { okna.otworz(QStringLiteral("frmKorektaRachunku")); };
        o.pokazKorektePozycji = [&okna] { okna.otworz(QStringLiteral("frmKorektaFakturySprzedazy")); };
        o.pokazNumeracje = [&okna] { okna.otworz(QStringLiteral("frmNumeracjaRachunkow")); };
        o.otworzPonownie = [&okna] { okna.otworz(QStringLiteral("frmZestawienieRachunkow")); };
        return new frmZestawienieRachunkow(stan, uslugi, o);
    });
    // The customer order, opened by the customer windows' order buttons; it closes them as it opens.
    // The service invoice window opens only for the order the order window hands over.
    auto przekazaneUslugowej = std::make_shared<ZamowienieDoFaktury>();
    okna.dodaj(QStringLiteral("frmZamowienia"), [&, przekazaneUslugowej] {
        OknaZamowienia o;
        static_cast<OknaFaktury&>(o) = OknaDokumentuKlienta(okna);
        o.pokazKorekteRachunku = [&okna] { okna.otworz(QStringLiteral("frmKorektaRachunku")); };
        o.pokazFaktureUslugowa = [&okna, przekazaneUslugowej](const ZamowienieDoFaktury& z) {
            *przekazaneUslugowej = z;
            okna.otworz(QStringLiteral("frmFakturaUslugowa"));
        };
        o.pokazZaliczke = [&okna] { okna.otworz(QStringLiteral("frmZaliczka")); };
        return new frmZamowienia(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmFakturaUslugowa"), [&, przekazaneUslugowej] {
        return new frmFakturaUslugowa(stan, uslugi, *przekazaneUslugowej, OknaDokumentuKlienta(okna));
    });
    // The order register opens a saved order in the order window, which loads it afresh.
    okna.dodaj(QStringLiteral("frmZestawienieZAM"), [&] {
        OknaZestawieniaZamowien o;
        o.otworzZamowienie = [&okna, &stan] {
            // An order window already open closes first (its close puts the opening mode back), so that
            // its load runs for the order handed over.
            const int tryb = stan.tryby.TrybOtwarcia;
            if (QWidget* z = okna.otwarte(QStringLiteral("frmZamowienia"))) z->close();
            stan.tryby.TrybOtwarcia = tryb;
            okna.otworz(QStringLiteral("frmZamowienia"));
        };
        o.otworzPonownie = [&okna] { okna.otworz(QStringLiteral("frmZestawienieZAM")); };
        o.pokazEdytor = [&okna] { okna.otworz(QStringLiteral("frmKorektaRachunku")); };
        return new frmZestawienieZAM(stan, uslugi, o);
    });
    // The order table's numbering editor is the shared editor with the order's texts.
    okna.dodaj(QStringLiteral("frmNumeracjaZs"), [&] { return new frmNumeracjaRachunkow(stan, uslugi, OpisNumeracjiZamowien()); });
    // The accounting notes: the note window, the month's register that opens a note in it, and the note
    // counter's numbering editor.
    okna.dodaj(QStringLiteral("frmNotaKsiegowa"), [&] { return new frmNotaKsiegowa(stan, uslugi); });
    okna.dodaj(QStringLiteral("frmZestawienieNot"), [&] {
        OknaZestawieniaNot o;
        o.pokazNote = [&okna] { OtworzNoteKsiegowa(okna); };
        o.otworzPonownie = [&okna] { okna.otworz(QStringLiteral("frmZestawienieNot")); };
        return new frmZestawienieNot(stan, uslugi, o);
    });
    okna.dodaj(QStringLiteral("frmNumeracjaNOT"), [&] { return new frmNumeracjaRachunkow(stan, uslugi, OpisNumeracjiNot()); });
    okna.dodaj(QStringLiteral("frmFakturaSprzedazy"), [&] {
        OknaFakturySprzedazy o = OknaDokumentuKlienta(okna);
        // The saved invoice goes to the editor of saved invoices, under its form name.
        o.pokazKorekteRachunku = [&okna] { okna.otworz(QStringLiteral("frmKorektaRachunku")); };
        o.otworzOpakowania = [&okna] { OtworzOpakowaniaPartnera(okna); };
        return new frmFakturaSprzedazy(stan, uslugi, o);
    });
    // The delivery note for the customer the list handed over; the list stays open behind it. The correction
    // and deposit windows take the note once they are part of the program.
    okna.dodaj(QStringLiteral("frmWZ"), [&] {
        OknaWz o;
        o.zamknijListeKlientow = [&okna] {
            if (QWidget* l = okna.otwarte(QStringLiteral("frmKlienci"))) l->close();
        };
        if (okna.zarejestrowane(QStringLiteral("frmKorektaWz")))
            o.pokazKorekteWz = [&okna] { okna.otworz(QStringLiteral("frmKorektaWz")); };
        if (okna.zarejestrowane(QStringLiteral("frmZaliczka")))
            o.pokazZaliczke = [&okna] { okna.otworz(QStringLiteral("frmZaliczka")); };
        return new frmWZ(stan, uslugi, o);
    });
}
