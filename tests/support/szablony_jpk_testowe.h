#pragma once
// The tests' own JPK templates, as a user places them in a firm's SchemyJPK folder: each the head of its target
// schema laid out line for line as its writer's rules expect, followed by a few lines of a sample body that no
// writer copies. Written by the tests themselves.
#include <QByteArray>
#include <QString>

class FolderTestowy;

// JPK_VAT(3): the declaration, the root, the header (purpose on line 6, creation time 7, the period 8 and 9) and
// the subject (NIP 13, name 14, e-mail 15, closed on 16), then `dalszeLinie` sample lines.
QByteArray SzablonJpkVat(int dalszeLinie = 4);

// JPK_FA(3): the declaration, the root, the header (purpose on line 6 to the tax office on 10) and the subject
// (NIP 14, name 15, the address from line 17, the province on 19 to the postal code on 26, closed on 28), the
// header and subject elements indented by twelve blanks; then `dalszeLinie` sample lines.
QByteArray SzablonJpkFa(int dalszeLinie = 4);
// JPK_PKPIR(2), indented by tabs: the declaration, the root, the header (purpose on line 5, creation time 6, the
// period 7 and 8, the tax-office code 10) and the subject (NIP 14, name 15, REGON 16, the address 20 to 28), closed
// on 30, then a few sample lines of the body.
QByteArray SzablonJpkPkpir();
// JPK_EWP(1): the declaration, the root with its namespaces on lines 2 to 4, the form code on line 6 and the
// rest of the head up to line 33 as the published example holds it, then a few sample lines of the body.
QByteArray SzablonJpkEwp();

// The lines of a template as a list, for a test that changes one of them; joined back with CR LF.
QList<QByteArray> LinieSzablonu(const QByteArray& szablon);
QByteArray ZLinii(const QList<QByteArray>& linie);

// Writes a template into FIRMA\SchemyJPK (or the firm folder `firma`) under `nazwa`.
void ZapiszSzablon(const FolderTestowy& folder, const QString& nazwa, const QByteArray& szablon,
                   const QString& firma = QStringLiteral("FIRMA"));
