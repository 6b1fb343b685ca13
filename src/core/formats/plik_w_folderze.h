#pragma once
// A file named by one component in a folder, read as ZnajdzPlikWFolderze finds it: the name as given is read at
// once, without a look at the disk of its own before, and only when that fails is the file looked for as the
// resolver finds it (another letter case), which also tells a name without a file.
#include "core/common/bledy.h"
#include "core/formats/sciezka.h"

#include <QByteArray>
#include <QStringView>
#include <optional>

struct OdczytPlikuWFolderze {
    PlikWFolderze plik;        // where the file stands, and whether there is a file at all
    QByteArray bajty;          // its bytes, when it was read
    std::optional<Blad> blad;  // why a file that stands there could not be read
};
OdczytPlikuWFolderze CzytajPlikWFolderze(const Sciezka& folder, QStringView nazwa);
