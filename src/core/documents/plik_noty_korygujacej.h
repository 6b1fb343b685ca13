#pragma once
// plik_noty_korygujacej.h: the buyer's correction note to a purchase invoice, Faktury\Nota<yy><mm><nnnnn>.dat
// of the firm folder (the name of the purchase invoice with "Nota" in place of "Fz"): one record of 39
// items, each on a line of its own.
#include "core/formats/item.h"

#include <QByteArray>
#include <optional>

struct NotaKorygujaca {
    Item NumerKolejny;      // 1 the running number of the purchase invoice, as the editor shows it
    Item Tytul;             // 2 "Nota Korygująca "
    Item DataFaktury;       // 3 the corrected invoice's date
    Item DataWystawienia;   // 4 the note's issue date
    Item NrFaktury;         // 5 the corrected invoice's number (the note number is "KOR" and this)
    Item NrFakturyPowt;     // 6 the same again
    // 7 to 14 the buyer (the own firm): name, surname, first name, NIP, postal code, post office, street,
    // house number
    Item NazwaM, NazwiskoM, ImieM, NipM, KodM, PocztaM, AdresM, NrDomuM;
    Item TelefonM;          // 15 the buyer's phone
    // 16 to 23 the seller (the supplier), in the buyer's order
    Item Nazwa, Nazwisko, Imie, Nip, Kod, Poczta, Adres, NrDomu;
    // 24 to 31 the content as the invoice states it ("Treść korygowana ")
    Item Nazwa2, Nazwisko2, Imie2, Nip2, Kod2, Poczta2, Adres2, NrDomu2;
    // 32 to 39 the content as it is right ("Treść prawidłowa"); empty in notes of older versions
    Item NazwaP, NazwiskoP, ImieP, NipP, KodP, PocztaP, AdresP, NrDomuP;

    TORVAN_POLA(NumerKolejny, Tytul, DataFaktury, DataWystawienia, NrFaktury, NrFakturyPowt, NazwaM, NazwiskoM, ImieM,
                NipM, KodM, PocztaM, AdresM, NrDomuM, TelefonM, Nazwa, Nazwisko, Imie, Nip, Kod, Poczta, Adres, NrDomu,
                Nazwa2, Nazwisko2, Imie2, Nip2, Kod2, Poczta2, Adres2, NrDomu2, NazwaP, NazwiskoP, ImieP, NipP, KodP,
                PocztaP, AdresP, NrDomuP)
};

// The note in a file's bytes; nothing when the file ends before its 39th item.
std::optional<NotaKorygujaca> CzytajNoteKorygujaca(QByteArray bajty);
// 39 lines ended by CR LF.
QByteArray ZapiszNoteKorygujaca(const NotaKorygujaca& nota);
