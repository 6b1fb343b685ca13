/*
 * Wires the services to the test's fakes, then copies the fixture, then fills the shared state;
 * the start-up variant stops before that last step.
 */
#include "support/srodowisko_testowe.h"

// The lambdas keep `this`, so the object must stay where it was built.
SrodowiskoTestowe::SrodowiskoTestowe(const OpcjeSrodowiska& opcje)
    : zegar(opcje.teraz), uslugi{dialogi, launcher, zegar, [this] { return nowyWydruk(); }} {
    uslugi.nowaLinia = [this] { return linia.nowa(); };
    if (!opcje.fixture.isEmpty()) folder.kopiujFixture(opcje.fixture);
    if (opcje.przedStartem) return;
    stan.firma.SciezkaProgramu = folder.sciezka();
    stan.firma.SkrotFirmy = opcje.firma;
    stan.data.DataListy = opcje.dataListy;
}

std::unique_ptr<Printer> SrodowiskoTestowe::nowyWydruk() {
    drukarka = &wydruk;
    return std::make_unique<DrukarkaPrzekazana>(wydruk);
}

namespace {
// The base constructor reads the flag, so it is set before that runs.
OpcjeSrodowiska PrzedStartem(OpcjeSrodowiska opcje) {
    opcje.przedStartem = true;
    return opcje;
}
}  // namespace

SrodowiskoStartu::SrodowiskoStartu(const OpcjeSrodowiska& opcje) : SrodowiskoTestowe(PrzedStartem(opcje)) {}

OpcjeUruchomienia SrodowiskoStartu::opcjeStartu(const QString& biezacy) const {
    return {biezacy.isEmpty() ? folder.sciezka() : biezacy, blokady.sciezka()};
}
