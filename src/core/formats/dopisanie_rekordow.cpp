// Records appended after the last record of a file: where they go, and a content with them added.
#include "core/formats/dopisanie_rekordow.h"

MiejsceDopisania MiejsceDopisaniaPo(qint64 ostatni, QByteArrayView ogon) {
    MiejsceDopisania m;
    if (ostatni < 0) return m;
    qsizetype& q = m.zachowane;
    while (q < ogon.size() && (ogon[q] == ' ' || ogon[q] == '\t')) ++q;  // blanks belong to the last item
    if (q < ogon.size() && ogon[q] == '\r') {
        ++q;
        if (q < ogon.size() && ogon[q] == '\n') ++q;
    } else if (q < ogon.size() && ogon[q] == '\n') {
        ++q;
    } else {
        m.koniecLinii = true;
    }
    return m;
}

namespace {

// Where ZDopisanymi puts records after `tresc`: the bytes kept of it and whether a line end goes first.
MiejsceDopisania DopisanieDo(QByteArrayView tresc) {
    qsizetype ostatni = -1;
    for (qsizetype i = tresc.size(); i > 0; --i)
        if (!ZnakOgonaPliku(tresc.at(i - 1))) {
            ostatni = i - 1;
            break;
        }
    MiejsceDopisania m = MiejsceDopisaniaPo(ostatni, tresc.sliced(ostatni + 1));
    m.zachowane += ostatni + 1;
    return m;
}
}  // namespace

DopisanieOd DopisanieDoTresci(QByteArrayView tresc, const QByteArray& rekordy) {
    const MiejsceDopisania m = DopisanieDo(tresc);
    DopisanieOd d;
    d.zostaje = m.zachowane;
    if (m.koniecLinii) d.dalej = "\r\n";
    d.dalej += rekordy;
    return d;
}

QByteArray ZDopisanymi(QByteArray tresc, const QByteArray& rekordy) {
    if (rekordy.isEmpty()) return tresc;
    const MiejsceDopisania m = DopisanieDo(tresc);
    tresc.truncate(m.zachowane);
    if (m.koniecLinii) tresc.append("\r\n");
    tresc.append(rekordy);
    return tresc;
}

TrescZapisu ZDopisanymiWKawalkach(QByteArray tresc, const QByteArray& rekordy) {
    if (rekordy.isEmpty()) return tresc;
    const MiejsceDopisania m = DopisanieDo(tresc);
    TrescWKawalkach kawalki;
    kawalki.cudze(QByteArrayView(tresc).first(m.zachowane));
    if (m.koniecLinii) kawalki.wlasne().append("\r\n");
    kawalki.wlasne().append(rekordy);
    return TrescZapisu(std::move(kawalki), std::move(tresc));
}

