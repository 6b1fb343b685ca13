// Every window of the window registry as the program registers it, opened on the demo program folder: each
// button it shows and lets a person press does something when pressed, each label that shows a text is read by
// a screen reader as that text, and no combo box it shows completes what a person types into it.
#include "core/common/app_state.h"
#include "support/korekta_wz_testowa.h"
#include "support/ui/okno_glowne_testowe.h"
#include "ui/app/frm_torvan.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Whether anything is connected to the button's clicked signal (isSignalConnected is protected in QObject).
struct Sygnaly : QObject {
    static bool Polaczony(const QObject* o, const QMetaMethod& sygnal) { return (o->*(&Sygnaly::isSignalConnected))(sygnal); }
};

// The buttons the system shows and enables without an action of their own, "window.button", with the reason.
const std::map<QString, const char*> kBezDzialania = {
    {QStringLiteral("frmPrzegladPlanuKont.cmdZamien"), "the chart of accounts' \"z&Amień\" has no action"},
};

// The windows that open only on a document handed over to them, and the hand-over done before they open.
const std::map<QString, std::function<void(OknoGlowneTestowe&)>> kPrzekazania = {
    {QStringLiteral("frmKorektaRachunku"),
     [](OknoGlowneTestowe& p) {
         p.stan.dokument.PlikDokumentu = QStringLiteral("Fs261100001.dat");
         p.stan.dokument.MagazynDokumentu = p.stan.wlasna.SymbolMagazynu;
     }},
    {QStringLiteral("frmKorektaPozycjiFakturyZ"),
     [](OknoGlowneTestowe& p) { p.stan.dokument.WybranaFakturaZakupu = QStringLiteral("Fz261100001.dat"); }},
    {QStringLiteral("frmKorektaWz"),
     [](OknoGlowneTestowe& p) {
         QString t = NaglowekWzTestowej() + QStringLiteral("\r\n");
         for (const QString& l : LinieWzTestowej()) t += l + QStringLiteral("\r\n");
         p.folder.zapisz(QStringLiteral("DEMO\\WZ\\Wz250300012.dat"), t);
         p.stan.dokument.PlikDokumentu = QStringLiteral("Wz250300012.dat");
     }},
};

// The windows that do not open on the demo folder, with what they say instead: the demo firm keeps no fixed
// assets, and the register then asks for the first card in place of opening.
const QStringList kNieOtwarte = {
    QStringLiteral("frmSrodkiTrwale: Dopisz Srodek"),
};

void Czekaj() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The shown, enabled push and tool buttons of `okno` that nothing is connected to, "window.button \"caption\"".
QStringList BezObslugi(QWidget* okno, const QString& nazwa) {
    QStringList bez;
    const QMetaMethod klik = QMetaMethod::fromSignal(&QAbstractButton::clicked);
    for (QAbstractButton* b : okno->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b)) continue;
        // A part of a calendar (its month and year buttons) is the calendar's own.
        bool czescKalendarza = false;
        for (QWidget* r = b->parentWidget(); r && r != okno; r = r->parentWidget()) czescKalendarza |= qobject_cast<QCalendarWidget*>(r) != nullptr;
        if (czescKalendarza) continue;
        if (!b->isVisibleTo(okno) || !b->isEnabled()) continue;
        if (qobject_cast<QPushButton*>(b) && static_cast<QPushButton*>(b)->menu()) continue;  // it opens its menu
        if (Sygnaly::Polaczony(b, klik)) continue;
        const QString klucz = nazwa + u'.' + b->objectName();
        if (kBezDzialania.count(klucz)) continue;
        bez << klucz + QStringLiteral(" \"") + b->text() + u'"';
    }
    return bez;
}

// The labels of `okno` showing a text that a screen reader reads as something else (a caption in place of
// the value), "window.label: shown | read".
QStringList CzytaneInaczej(QWidget* okno, const QString& nazwa) {
    QStringList inaczej;
    for (QLabel* l : okno->findChildren<QLabel*>()) {
        if (l->text().isEmpty() || l->accessibleName().isEmpty() || l->accessibleName() == l->text()) continue;
        inaczej << nazwa + u'.' + l->objectName() + QStringLiteral(": ") + l->text() + QStringLiteral(" | ") + l->accessibleName();
    }
    // A value label under a caption tells the caption as its description.
    for (QLabel* podpis : okno->findChildren<QLabel*>()) {
        auto* wartosc = qobject_cast<QLabel*>(podpis->buddy());
        if (!wartosc) continue;
        const QString opis = QAccessible::queryAccessibleInterface(wartosc)->text(QAccessible::Description);
        if (opis != QString(podpis->text()).remove(u'&').trimmed())
            inaczej << nazwa + u'.' + wartosc->objectName() + QStringLiteral(" pod \"") + podpis->text() + QStringLiteral("\": opis ") + opis;
    }
    return inaczej;
}

// The shown combo boxes of `okno` that would lengthen a typed text from their list, "window.box".
QStringList ZDopelnianiem(QWidget* okno, const QString& nazwa) {
    QStringList z;
    for (QComboBox* c : okno->findChildren<QComboBox*>())
        if (c->isVisibleTo(okno) && c->completer()) z << nazwa + u'.' + c->objectName();
    return z;
}

}  // namespace

TEST(OknaRejestru, KazdyPokazanyPrzyciskMaObslugeEtykietaCzytaSwojTekstAListaNieDopelnia) {
    OknoGlowneTestowe p;
    p.uslugi.sejf = &p.sejf;
    ASSERT_TRUE(p.uruchom());
    p.okno->show();
    Czekaj();
    QStringList bez = BezObslugi(p.okno.get(), QStringLiteral("frmTorvan"));
    QStringList inaczej = CzytaneInaczej(p.okno.get(), QStringLiteral("frmTorvan"));
    QStringList dopelniane = ZDopelnianiem(p.okno.get(), QStringLiteral("frmTorvan"));
    QStringList nieotwarte;
    RejestrOkien& okna = p.okno->okna();
    const QStringList nazwy = okna.nazwy();
    ASSERT_GT(nazwy.size(), 100);
    for (const QString& nazwa : nazwy) {
        if (const auto przekazanie = kPrzekazania.find(nazwa); przekazanie != kPrzekazania.end()) przekazanie->second(p);
        p.dialogi.wyczysc();
        QWidget* w = okna.otworz(nazwa);
        Czekaj();
        if (!w || okna.otwarte(nazwa) != w || !w->isVisible()) {
            nieotwarte << nazwa + QStringLiteral(": ") + p.dialogi.komunikaty().join(u'|');
            continue;
        }
        bez << BezObslugi(w, nazwa);
        inaczej << CzytaneInaczej(w, nazwa);
        // The windows it shows beside itself too.
        for (QWidget* otwarte : QApplication::topLevelWidgets())
            if (otwarte != p.okno.get() && otwarte->isVisible()) dopelniane << ZDopelnianiem(otwarte, nazwa + u'>' + otwarte->objectName());
        // Closed again, whatever it asks on the way, so that the next window opens as from the menu.
        for (QWidget* otwarte : QApplication::topLevelWidgets())
            if (otwarte != p.okno.get() && otwarte->isVisible()) otwarte->close();
        Czekaj();
    }
    EXPECT_EQ(bez.join(u'\n').toStdString(), "");
    EXPECT_EQ(inaczej.join(u'\n').toStdString(), "");
    EXPECT_EQ(dopelniane.join(u'\n').toStdString(), "");
    EXPECT_EQ(nieotwarte.join(u'\n').toStdString(), kNieOtwarte.join(u'\n').toStdString());
}
