#pragma once
// The firm folder KatalogFirmy (program folder + short name) with its fixed tree of sub-folders, and the
// check of a short name before it becomes a folder name.
#include "core/records/firma.h"

#include <QStringList>
#include <vector>

// The 57 sub-folders of a firm folder in the order they are made, parents first.
const QStringList& PodkatalogiFirmy();

struct WynikKatalogowFirmy {
    bool utworzono = false;      // the firm folder and every sub-folder were made
    bool folderIstnial = false;  // the firm folder was there already: nothing was made in it
    QString blad;                // the folder that could not be made, when one could not
};

// Makes `dane` in the program folder (an existing one is the usual case), the firm folder and its 57
// sub-folders. An existing firm folder is left as it is, with no sub-folder made; the first folder that
// cannot be made ends the making, and the folders made before it stay.
WynikKatalogowFirmy UtworzKatalogiFirmy(const QString& sciezkaProgramu, const QString& skrotFirmy);

// Empty when `skrot` may name a new firm's folder; otherwise the message to show. A short name is
// refused when it is not a plain folder name (empty, "." or "..", a separator or a drive) or when a
// record of `firmy` other than the one numbered `pominNumer` already has it, letter case not counting.
QString SprawdzSkrotFirmy(const QString& skrot, const std::vector<Firma>& firmy, int pominNumer = -1);
