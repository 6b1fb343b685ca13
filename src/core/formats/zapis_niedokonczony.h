#pragma once
// A save of several files that the finish after a crash or a power cut (DokonczZapisyWieluPlikow) cannot finish:
// its journal stands, but the new content of some of its files is neither in their temporary files nor in the
// files themselves. No step of it is done then: the journal and the files stay as they are for the user, and
// every later save of the firm meets the same error until the user has seen to them.
#include "core/common/bledy.h"

#include <QStringList>

class Dialogs;

class ZapisNiedokonczony : public Blad {
public:
    ZapisNiedokonczony(const QString& dziennik, QStringList pliki);
    const QStringList& pliki() const { return pliki_; }  // the files whose new content was lost

private:
    QStringList pliki_;
};

// The message of such a save, in an OK box with the critical icon, naming the files and the journal.
void PokazZapisNiedokonczony(Dialogs& dialogs, const ZapisNiedokonczony& zapis);
