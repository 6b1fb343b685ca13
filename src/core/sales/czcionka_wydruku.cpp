/*
 * Sends the printer a font only when the effective face, size, weight or slant changes: the face
 * "Italic" and Courier New with kursywa set count as the same font, so switching between them
 * sends nothing.
 */
#include "core/sales/czcionka_wydruku.h"

void CzcionkaWydruku::ustaw(const QString& t, double r, bool g, bool k) {
    twarz_ = t;
    rozmiar_ = r;
    gruba_ = g;
    kursywa_ = k;
    const bool italic = twarz_ == u"Italic";
    const QString nazwa = italic ? QStringLiteral("Courier New") : twarz_;
    const bool pochyla = kursywa_ || italic;
    if (wyslano_ && nazwa == wyslana_ && r == wyslanyRozmiar_ && g == wyslanaGruba_ && pochyla == wyslanaPochyla_)
        return;
    p_->Czcionka(nazwa, rozmiar_, gruba_, pochyla);
    wyslano_ = true;
    wyslana_ = nazwa;
    wyslanyRozmiar_ = r;
    wyslanaGruba_ = g;
    wyslanaPochyla_ = pochyla;
}
