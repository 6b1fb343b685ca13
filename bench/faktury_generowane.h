/*
 * Builds a sales invoice in memory, without touching the disk, filling the header first and then
 * appending the lines one by one. The content depends on the three arguments alone, so equal
 * arguments give equal invoices and benchmark runs stay comparable. A caller can overwrite fields
 * of the returned PlikFaktury before turning it into bytes, as the JPK_FA benchmark does.
 */
#pragma once
// A generated sales invoice of the benchmarks' firm: a buyer of Łódź, the March 2024 invoice `numer` of the
// warehouse `symbol`, its lines at the rates 23, 8, 5, 0 and "zw" in turn, the last of ten an "FP" line.
#include "core/documents/plik_faktury.h"

#include <QString>

inline PlikFaktury FakturaGenerowana(const QString& symbol, int numer, int linii) {
    PlikFaktury f;
    NaglowekFaktury& h = f.naglowek;
    // The remainder is raised by one, so the number runs from 1 to 500 and is not zero: invoice
    // 499 gets 500 and invoice 500 gets 1.
    h.NrRekorduKlienta = Item::Liczba(numer % 500 + 1);
    h.Nazwisko = Item::Tekst(QStringLiteral("Łódzka Hurtownia Spożywcza %1").arg(numer % 700));
    h.Imie = Item::Tekst(QStringLiteral("Spółka z o.o."));
    h.Nip = Item::Tekst(QStringLiteral("725-100-%1").arg(numer % 10000, 4, 10, QChar(u'0')));
    h.KodPocztowy = Item::Tekst(QStringLiteral("90-001"));
    h.Poczta = Item::Tekst(QStringLiteral("Łódź").leftJustified(20));
    h.Miejscowosc = Item::Tekst(QStringLiteral("Łódź").leftJustified(20));
    h.Ulica = Item::Tekst(QStringLiteral("Piotrkowska").leftJustified(20));
    h.NrDomu = Item::Tekst(QStringLiteral("12  "));
    h.NrLokalu = Item::Tekst(QStringLiteral("3   "));
    h.Skrot = Item::Tekst(QStringLiteral("HURT"));
    h.RodzajDokumentu = Item::Liczba(1);
    h.ZnacznikiFaktury = Item::Tekst(QStringLiteral("0000000000,00"));
    h.PlatnoscITermin = Item::Tekst(QStringLiteral("Przelew 14 dni  19-03-2024"));
    h.NumerFaktury = Item::Tekst(QStringLiteral("%1").arg(numer, 5, 10, QChar(u'0')));
    // Days stay within 01 to 28 and are padded to two digits: invoice 27 is dated 28-03-2024 and
    // invoice 28 is dated 01-03-2024.
    h.DataSprzedazy = Item::Tekst(QStringLiteral("%1-03-2024").arg(numer % 28 + 1, 2, 10, QChar(u'0')));
    h.KodyJpk = Item::Tekst((QStringLiteral("          PLPLFSV           00nie dotyczy   ")).leftJustified(135));
    h.MagazynFaktury = Item::Tekst(symbol);
    const char* stawki[] = {"23", "8", "5", "0", "zw"};
    for (int l = 0; l < linii; ++l) {
        PozycjaFaktury p;
        // Fields 1 to 19 first become empty texts, so those not set below still hold a text item.
        // The loop has to come before the assignments, or it would wipe them.
        for (int n = 1; n <= 19; ++n) PoleRekordu(p, n) = Item::Tekst(QString());
        p.Nazwa = Item::Tekst(QStringLiteral("TOWAR %1").arg(l));
        // The price has a decimal comma and two padded digits after it: invoice 3, line index 4
        // gives 3 + 4 + 1 = 8 and 28, so "8,28".
        p.CenaNetto = Item::Tekst(QStringLiteral("%1,%2").arg(numer % 90 + l + 1).arg(l * 7 % 100, 2, 10, QChar(u'0')));
        p.Ilosc = Item::Tekst(QStringLiteral("%1,00").arg(l % 4 + 1));
        p.BlokWaluty = Item::Tekst(QStringLiteral("PLN05-03-20241,000002"));
        p.StawkaVat = Item::Tekst(QString::fromLatin1(stawki[l % 5]));
        // Taken from the header so that the line and the invoice carry the same date, which needs
        // the header date to be set before the loop.
        p.DataWystawienia = h.DataSprzedazy;
        p.JednostkaMiary = Item::Tekst(QStringLiteral("szt"));
        // The test is for index 9 exactly: an invoice of fewer than ten lines has no "FP" line and
        // a longer one still has a single one. That tenth line also has the rate "zw", as 9 % 5 is
        // 4.
        p.ZnacznikPozycji = Item::Tekst(l == 9 ? QStringLiteral("FP") : QStringLiteral("FS"));
        p.CenaBrutto = Item::Tekst(QStringLiteral("12,30"));
        p.Grupa = Item::Tekst(QStringLiteral("OGOLNA       00"));
        f.pozycje.push_back(std::move(p));
    }
    return f;
}
