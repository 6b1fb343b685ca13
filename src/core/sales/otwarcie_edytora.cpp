/*
 * Opens a saved sales invoice for correction, starting from the file name and warehouse symbol
 * held in AppState. OtworzEdytorFaktury checks the name, finds the warehouse's folder, loads the
 * goods grid and the groups, reads the invoice, then settles the receipt state and the due days. A
 * refusal sets odmowa and returns at once, while a failed reading only marks the invoice as partly
 * read and lets the opening finish. MagazynDokumentu chooses both the folder and the read-only
 * mode, so it is set back to the own warehouse only after both are known.
 */
#include "core/sales/otwarcie_edytora.h"

#include "core/records/pozycja_utargu.h"

#include "core/common/app_state.h"
#include "core/common/bledy.h"
#include "core/common/daty.h"
#include "core/common/formaty.h"
#include "core/common/kasa_fiskalna.h"
#include "core/common/pliki.h"
#include "core/common/program.h"
#include "core/formats/plik_danych.h"
#include "core/goods/pliki_towarowe.h"
#include "core/ports/dialogs.h"
#include "core/records/magazyn.h"
#include "core/sales/faktura_sprzedazy.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// Also works as a marker: OtworzEdytorFaktury compares Label26 with this text to set
// cmdPrzywrocParagon, so the caption and the comparison must share this constant.
const QString kWydrukowany = QStringLiteral("Paragon do tego rachunku jest już wydrukowany !");

// A failure of the opening's reading, shown with the step it came at and the file it names.
void PokazBladOtwarcia(Dialogs& dialogs, const Blad& b, int krok) {
    PokazBlad(dialogs, b, krok, {.dopisek = WzorBledu::Dopisek::OpisIPlik, .ikona = Ikona::Krytyczna});
}

// Where the invoice lies (step 10): the folder of the warehouse that owns it. Nothing when the opening is
// refused (`odmowa`) or ends without reading the invoice.
struct Folder {
    std::optional<QString> folder;
    bool odmowa = false;
};

// The first entry with the document's symbol decides. An empty `folder` with odmowa false lets the
// opening go on without an invoice, which the caller then reports as a partial reading.
Folder FolderFaktury(AppState& stan, const QString& katalog, Dialogs& dialogs) {
    const Sciezka lista = PlikMagazynow(katalog);
    // Without a warehouse list, `katalog` itself is taken as the invoice's folder.
    if (!lista.istniejePlik()) return {katalog};
    const QString symbol = stan.dokument.MagazynDokumentu;
    for (const Magazyn& m : CzytajMagazyny(lista)) {
        if (m.Symbol.tekst() != symbol) continue;
        const QString sciezka = m.SciezkaMagazynu.tekst();
        if (sciezka.isEmpty()) {
            const Odpowiedz o = dialogs.Komunikat(QStringLiteral("Popraw scieżkę do magazynów Instalacyjne >Magazyny !"),
                                                  Przyciski::OKAnuluj, Ikona::Brak,
                                                  QStringLiteral("Zła ścieżka do magazynów "));
            // OK accepts `katalog` in place of the missing path; another answer gives up the
            // reading but not the opening.
            if (o == Odpowiedz::OK) return {katalog};
            return {};
        }
        const QString folder = FolderMagazynu(stan, sciezka);
        if (!Sciezka(folder).istniejeFolder()) {
            dialogs.Komunikat(QStringLiteral("Źle wybrana scieżka do magazynu ") + sciezka +
                                  QStringLiteral(" Zmień - Instalacyjne>Magazyny>Klik Sceżka> Cancel(automatycznie zmieni!Zapisz "),
                              Przyciski::OK, Ikona::Krytyczna, QStringLiteral(" Błąd scieżki "));
            return {};
        }
        return {folder};
    }
    // No folder to guess: the invoice of a warehouse the list does not know is not opened.
    dialogs.Komunikat(QStringLiteral("Magazynu \"") + symbol +
                          QStringLiteral("\" nie ma w wykazie magazynów (Instalacyjne>Magazyny) - faktura nie zostanie otwarta !"),
                      Przyciski::OK, Ikona::Krytyczna, QStringLiteral("Nieznany magazyn"));
    return {std::nullopt, true};
}

}  // namespace

// The anchors leave no room for a folder part before the name. Letter case is free:
// "FS000000012.DAT" passes, while "Fs12.dat" fails for want of nine digits.
bool NazwaPlikuFakturyPoprawna(const QString& nazwa) {
    static const QRegularExpression wzor(QStringLiteral("^Fs[0-9]{9}\\.dat$"), QRegularExpression::CaseInsensitiveOption);
    return wzor.match(nazwa).hasMatch();
}

QString FolderMagazynu(const AppState& stan, const QString& sciezka) {
    return FolderMagazynu(stan.firma.SciezkaProgramu, sciezka);
}

// Backslashes are turned first, so that the test for a path from the root sees both spellings.
// "\Dane\Mag1" becomes "/Dane/Mag1" and is looked up as "Dane/Mag1" from "/", while "Dane\Mag1" is
// looked up under sciezkaProgramu.
QString FolderMagazynu(const QString& sciezkaProgramu, const QString& sciezka) {
    QString s = sciezka.trimmed();
    s.replace(u'\\', u'/');
    if (s.startsWith(u'/')) return QDir::cleanPath(ZnajdzSciezke(QStringLiteral("/"), s.mid(1)).pelna());
    return ZnajdzSciezke(sciezkaProgramu, s).pelna();
}

void DniDoTerminuEdytora(EdytorFaktury& e, Dialogs& dialogs) {
    // Ten spaces mark a due date not yet set; it must be filled in before the count below reads
    // it.
    if (e.txtTerminPlatnosci == QString(10, u' ')) e.txtTerminPlatnosci = e.txtDataSprzedazy;
    e.lbIloscDni = DniDoTerminuNaEtykiete(e.txtDataSprzedazy, e.txtTerminPlatnosci, dialogs);
}

// Needs the sale date and invoice number already read into `e`, since the queue file's name is
// built from them.
void StanParagonu(EdytorFaktury& e, AppState& stan) {
    if (!e.Option2) e.CmdDrukujParagon = false;
    if (!DrukarkaFiskalnaPodlaczona(stan) || !e.Option2) return;
    const QString nazwa = NazwaKolejkiParagonuFaktury(e.txtDataSprzedazy, e.txtNumerKolejnyFakturySprzedazy);
    const QString katalog = KatalogFirmy(stan);
    const Sciezka fak = ZnajdzSciezke(katalog, nazwa + QStringLiteral(".FAK"));
    stan.siatka.SciezkaPliku = fak.pelna();
    if (PlikIstnieje(fak.pelna()) == u"tak") {
        e.Label26 = QStringLiteral("Paragon do tego rachunku jest przygotowany !");
        e.CmdDrukujParagon = true;
    }
    // Checked after .FAK so that a printed receipt wins: with both files present the caption says
    // printed and the button goes off.
    const Sciezka rah = ZnajdzSciezke(katalog, nazwa + QStringLiteral(".RAH"));
    stan.siatka.SciezkaPliku = rah.pelna();
    if (PlikIstnieje(rah.pelna()) == u"tak") {
        e.Label26 = kWydrukowany;
        e.CmdDrukujParagon = false;
    }
}

OtwarcieEdytora OtworzEdytorFaktury(AppState& stan, Dialogs& dialogs, const PostepWczytania& postep) {
    OtwarcieEdytora o;
    EdytorFaktury& e = o.faktura;
    stan.tryby.OtwartyDokument = StanDokumentu::sdFakturaSprzedazy;
    const QString plik = stan.dokument.PlikDokumentu;
    o.tytul = QStringLiteral("Korekta rachunku nr ") + plik;
    stan.wartosci.LicznikWierszy = 0;
    e.txtDataSprzedazy = stan.data.DataListy;
    // A text not in this form gives an invalid QDate, not an error.
    o.dataKalendarzy = QDate::fromString(stan.data.DataListy, QStringLiteral("dd-MM-yyyy"));

    if (!NazwaPlikuFakturyPoprawna(plik)) {
        dialogs.Komunikat(QStringLiteral("To nie jest nazwa pliku faktury: \"") + plik + u'"', Przyciski::OK,
                          Ikona::Krytyczna, QStringLiteral("Korekta faktury sprzedaży"));
        o.odmowa = true;
        return o;
    }
    QString katalog;
    Folder folder;
    try {
        katalog = KatalogFirmy(stan);
        folder = FolderFaktury(stan, katalog, dialogs);
    } catch (const Blad& b) {
        PokazBladOtwarcia(dialogs, b, 10);
        o.odmowa = true;
        return o;
    }
    if (folder.odmowa) {
        o.odmowa = true;
        return o;
    }

    // Another warehouse's invoice is shown and printed, never changed here.
    e.tylkoDoOdczytu = stan.dokument.MagazynDokumentu != stan.wlasna.SymbolMagazynu;

    // Steps 5 to 22: a failure stops the filling where it came, and the opening goes on at the due date.
    bool przeczytana = false;
    // Raised before the stages that follow, so that the catch can name the step that failed.
    int krok = 5;
    try {
        o.towary = SiatkaTowarowOtwarcia(stan, postep);
        krok = 6;
        const OdczytListyGrup grupy = ListaGrup(CzytajPlikJesliJest(ZnajdzSciezke(katalog, u"Parametry\\grupy.dta")));
        o.grupy = grupy.grupy;
        // An empty list leaves the group remembered in `stan` as it was.
        if (!grupy.grupy.isEmpty()) {
            stan.siatka.NumerGrupy = grupy.ostatnia.first;
            stan.siatka.NazwaGrupyTowarowej = grupy.ostatnia.second;
        }
        e.CmdDrukujParagon = true;
        e.Option6 = stan.tryby.VatOdBrutto;
        if (folder.folder) {
            krok = 11;
            e.plikFaktury = ZnajdzSciezke(*folder.folder, QStringLiteral("Rachunki\\") + plik);
            przeczytana = CzytajFaktureDoEdytora(e, e.plikFaktury, stan, dialogs);
        }
    } catch (const Blad& b) {
        PokazBladOtwarcia(dialogs, b, krok);
    }
    // Covers a thrown error, a reader that returned false and a folder that was not found.
    e.czesciowoOdczytana = !przeczytana;
    if (przeczytana) StanParagonu(e, stan);
    DniDoTerminuEdytora(e, dialogs);
    stan.dokument.MagazynDokumentu = stan.wlasna.SymbolMagazynu;
    // Has to follow StanParagonu, which puts the caption in place.
    e.cmdPrzywrocParagon = e.Label26 == kWydrukowany;
    if (e.czesciowoOdczytana)
        dialogs.Komunikat(KomunikatCzesciowegoOdczytu(), Przyciski::OK, Ikona::Wykrzyknik,
                          QStringLiteral("Faktura odczytana częściowo"));
    return o;
}
