#include "core/formats/sciezka.h"

#include "core/common/bledy.h"
#include "core/formats/utrwalenie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// What stands under a path, links followed (as QFileInfo tells it): asked of the system straight, since a path is
// looked at for every file opened and a QFileInfo costs a few microseconds more than the call itself.
enum class Wpis { Brak, Folder, Plik, Inny };
Wpis JakiWpis(const QString& sciezka) {
    struct stat st;
    if (sciezka.isEmpty() || ::stat(QFile::encodeName(sciezka).constData(), &st) != 0) return Wpis::Brak;
    return S_ISDIR(st.st_mode) ? Wpis::Folder : S_ISREG(st.st_mode) ? Wpis::Plik : Wpis::Inny;
}

QStringList Skladniki(QStringView systemowa) {
    QString s = systemowa.toString();
    s.replace(u'\\', u'/');
    const bool bezwzgledna = s.startsWith(u'/') || (s.size() >= 2 && s[1] == u':');
    if (bezwzgledna)
        throw Blad(NumerBledu::ZlaNazwaPliku,
                   QStringLiteral("Ścieżka musi leżeć w folderze programu: ") + systemowa.toString());
    QStringList wynik;
    for (const QString& c : s.split(u'/', Qt::SkipEmptyParts)) {
        if (c == u".") continue;
        if (c == u"..")
            throw Blad(NumerBledu::ZlaNazwaPliku,
                       QStringLiteral("Ścieżka musi leżeć w folderze programu: ") + systemowa.toString());
        wynik << c;
    }
    return wynik;
}

Sciezka Rozwiaz(const QString& baza, QStringView systemowa, int tworzFoldery) {
    // tworzFoldery: 0 none, 1 every folder but the last component, 2 all components
    const QStringList skladniki = Skladniki(systemowa);
    QString biezaca = QDir::cleanPath(baza);
    for (int i = 0; i < skladniki.size(); ++i) {
        // the entry under the name as given, else the first whose name equals it without regard to case, else
        // the name as given
        const QString& nazwa = skladniki[i];
        QString wpis = biezaca + u'/' + nazwa;
        Wpis jaki = JakiWpis(wpis);
        if (jaki == Wpis::Brak) {
            const QString pasujacy = PierwszyPasujacy(WpisyFolderu(biezaca), nazwa);
            if (pasujacy != nazwa) {
                wpis = biezaca + u'/' + pasujacy;
                jaki = JakiWpis(wpis);
            }
        }
        biezaca = std::move(wpis);
        const bool folder = i + 1 < skladniki.size() || tworzFoldery == 2;
        if (tworzFoldery && folder && jaki != Wpis::Folder) {
            if (!UtworzFoldery(biezaca))
                throw Blad(NumerBledu::BladDostepu, OpisBledu(NumerBledu::BladDostepu), biezaca);
        }
    }
    return Sciezka(biezaca);
}

}  // namespace

QStringList WpisyFolderu(const QString& folder) {
    QDir d(folder);
    if (!d.exists()) return {};
    return d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QString PierwszyPasujacy(const QStringList& wpisy, const QString& nazwa) {
    for (const QString& w : wpisy)
        if (w.compare(nazwa, Qt::CaseInsensitive) == 0) return w;
    return nazwa;
}

QString Sciezka::nazwa() const { return QFileInfo(pelna_).fileName(); }
QString Sciezka::folder() const { return QFileInfo(pelna_).absolutePath(); }
bool Sciezka::istnieje() const { return JakiWpis(pelna_) != Wpis::Brak; }
bool Sciezka::istniejePlik() const { return JakiWpis(pelna_) == Wpis::Plik; }
bool Sciezka::istniejeFolder() const { return JakiWpis(pelna_) == Wpis::Folder; }
bool Sciezka::istniejeJegoFolder() const {
    // (a name without a folder is in the working one, as QFileInfo takes it; no name has none)
    if (pelna_.isEmpty()) return false;
    const qsizetype ukosnik = pelna_.lastIndexOf(u'/');
    if (ukosnik < 0) return JakiWpis(QStringLiteral(".")) == Wpis::Folder;
    return JakiWpis(ukosnik == 0 ? QStringLiteral("/") : pelna_.first(ukosnik)) == Wpis::Folder;
}
Sciezka Sciezka::pod(QStringView systemowa) const { return ZnajdzSciezke(pelna_, systemowa); }

Sciezka ZnajdzSciezke(const QString& baza, QStringView systemowa) { return Rozwiaz(baza, systemowa, 0); }

Sciezka ZnajdzSciezkeTworzac(const QString& baza, QStringView systemowa) { return Rozwiaz(baza, systemowa, 1); }
Sciezka ZnajdzFolderTworzac(const QString& baza, QStringView systemowa) { return Rozwiaz(baza, systemowa, 2); }

PlikWFolderze ZnajdzPlikWFolderze(const Sciezka& folder, QStringView nazwa) {
    const bool prosta = !nazwa.isEmpty() && !nazwa.contains(u'/') && !nazwa.contains(u'\\') &&
                        !(nazwa.size() >= 2 && nazwa[1] == u':') && nazwa != u"." && nazwa != u"..";
    if (prosta) {
        // What the resolver looks at first: the entry under the name as given.
        QString pelna = QDir::cleanPath(folder.pelna());
        pelna += u'/';
        pelna += nazwa;
        if (const Wpis wpis = JakiWpis(pelna); wpis != Wpis::Brak) return {Sciezka(pelna), wpis == Wpis::Plik};
    }
    Sciezka sciezka = folder.pod(nazwa);
    const bool plik = sciezka.istniejePlik();
    return {std::move(sciezka), plik};
}

bool NazwaBezpieczna(QStringView nazwa) {
    const QString n = nazwa.trimmed().toString();
    if (n.isEmpty() || n == u"." || n == u"..") return false;
    for (QChar c : n)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32) return false;
    return true;
}

void SprawdzNazwe(QStringView nazwa) {
    if (!NazwaBezpieczna(nazwa))
        throw Blad(NumerBledu::ZlaNazwaPliku,
                   QStringLiteral("Niedozwolona nazwa: \"") + nazwa.toString() +
                       QStringLiteral("\" - nazwa nie może być pusta ani zawierać znaków / \\ : ani \"..\""));
}
