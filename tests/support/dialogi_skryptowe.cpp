/*
 * Stands in for a person at the screen. A test queues steps; each dialog that opens is recorded,
 * the test's action runs, and one step is taken from the front of the queue and turned into that
 * dialog's answer. All kinds of dialog share the one queue, so steps must be queued in the order
 * the dialogs will open.
 */
#include "support/dialogi_skryptowe.h"

DialogiSkryptowe& DialogiSkryptowe::odpowiedz(Odpowiedz o) {
    skrypt_.push_back({o, std::nullopt});
    return *this;
}
DialogiSkryptowe& DialogiSkryptowe::wpisz(const QString& tekst) {
    skrypt_.push_back({std::nullopt, tekst});
    return *this;
}
// The step has an answer but no text, so it serves every sort: a message box returns Anuluj, an
// input box or font picker nullopt, a file or folder picker an empty string.
DialogiSkryptowe& DialogiSkryptowe::anuluj() {
    skrypt_.push_back({Odpowiedz::Anuluj, std::nullopt});
    return *this;
}

DialogiSkryptowe& DialogiSkryptowe::podczas(std::function<void(const ZapisKomunikatu&)> akcja) {
    podczas_ = std::move(akcja);
    return *this;
}

void DialogiSkryptowe::pokaz(ZapisKomunikatu z) {
    zapis_.push_back(z);
    if (podczas_) podczas_(z);  // a copy: the action may show dialogs of its own
}

DialogiSkryptowe::Krok DialogiSkryptowe::zdejmij() {
    // An empty script gives a step with neither part, which the callers turn into a default answer
    // or a cancel.
    if (skrypt_.empty()) return {};
    Krok k = skrypt_.front();
    skrypt_.pop_front();
    return k;
}

Odpowiedz DialogiSkryptowe::Komunikat(const QString& tekst, Przyciski przyciski, Ikona ikona, const QString& tytul) {
    pokaz({ZapisKomunikatu::Rodzaj::Komunikat, tekst, tytul, przyciski, ikona, false});
    const Krok k = zdejmij();
    // A step made by wpisz has no answer, so a message box uses it up and still gives the default
    // for its buttons.
    if (k.odpowiedz) return *k.odpowiedz;
    switch (przyciski) {
    case Przyciski::TakNie:
    case Przyciski::TakNieAnuluj: return Odpowiedz::Tak;
    case Przyciski::PonowAnuluj: return Odpowiedz::Anuluj;
    case Przyciski::PrzerwijPonowZignoruj: return Odpowiedz::Przerwij;
    default: return Odpowiedz::OK;
    }
}

std::optional<QString> DialogiSkryptowe::Zapytaj(const QString& pytanie, const QString& tytul, const QString& domyslny,
                                                 bool maskowane) {
    pokaz({ZapisKomunikatu::Rodzaj::Pytanie, pytanie, tytul, Przyciski::OKAnuluj, Ikona::Brak, maskowane, domyslny});
    const Krok k = zdejmij();
    return k.tekst;
}

QString DialogiSkryptowe::WybierzPlik(const QString& tytul, const QString&, const QString&, bool) {
    pokaz({ZapisKomunikatu::Rodzaj::Plik, tytul, tytul});
    return zdejmij().tekst.value_or(QString());
}

QString DialogiSkryptowe::WybierzFolder(const QString& tytul, const QString&) {
    pokaz({ZapisKomunikatu::Rodzaj::Folder, tytul, tytul});
    return zdejmij().tekst.value_or(QString());
}

std::optional<OpisCzcionki> DialogiSkryptowe::WybierzCzcionke(const OpisCzcionki& poczatkowa) {
    pokaz({ZapisKomunikatu::Rodzaj::Czcionka, poczatkowa.nazwa, {}});
    const Krok k = zdejmij();
    if (!k.tekst) return std::nullopt;
    OpisCzcionki c = poczatkowa;
    c.nazwa = *k.tekst;
    return c;
}

QStringList DialogiSkryptowe::komunikaty() const {
    QStringList w;
    for (const auto& z : zapis_)
        if (z.rodzaj == ZapisKomunikatu::Rodzaj::Komunikat) w << z.tekst;
    return w;
}

bool DialogiSkryptowe::pokazano(const QString& fragment) const {
    // Looks through every kind of entry, so a picker's title or a font's name can match too.
    for (const auto& z : zapis_)
        if (z.tekst.contains(fragment)) return true;
    return false;
}
