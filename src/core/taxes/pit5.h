#pragma once
// The PIT-5 window frmPIT5 as a plain struct of its controls' texts, and its computations: the month's
// advance (one computation for the window, both printouts and the history), the annual settlement with
// stocktaking and the revenue and costs of a firm from its tax book.
//
// Bases and taxes are whole złoty, a fraction of 50 groszy or more going up: the base, the tax due since
// January and the month's advance, and in the annual settlement the base and the tax after the health
// contributions. A share counts as typed (33,33 % is 0,3333), and no base below 0 gives a tax below 0.
#include <QString>

#include <optional>

struct AppState;
class Dialogs;

// The controls of frmPIT5 that the operations read and write, each as its text.
struct OknoPIT5 {
    QString txtDataWykonania, txtMM, txtROK;
    QString txtUrzad, txtNazwisko, txtImie, txtDataUrodzenia, txtNip;
    QString txtKraj, txtWojewodztwo, txtPowiat, txtGmina, txtUlica, txtNrDomu, txtNrLokalu, txtMiejscowosc,
        txtKODpocztowy, txtPoczta;
    QString txtUdzial1, txtNazwaF1, txtNIPF1, txtRegonF1, txtMiejsceDz1, txtSkrot1, txtSciezka1;
    QString txtPrzychod1, txtKoszty1, txtDochod1, txtStrata1;
    QString txtUdzial2, txtNazwaF2, txtNIPF2, txtRegonF2, txtMiejsceDz2, txtSkrot2, txtSciezka2;
    QString txtPrzychod2, txtKoszty2, txtDochod2, txtStrata2;
    QString txtSumaZaliczek, txtSkladkiZUS, txtSkladkiNFZ, txtPodatekNaliczonyOd01, txtZaliczkaMiesieczna;
    QString lbKwotaNadwyzki, lbRazemPrzychod, lbRazemKoszty, lbRazemDochod, lbRazemStrata;
    bool Option1 = false;  // "Tak": the flat-rate tax; Option2 "Nie" otherwise
    QString Label41;       // "Zapisane ! "
    QString lbRoznicaRemanentow1, lbRoznicaRemanentow2;
    // The frame "Rozliczenie roczne remanentami".
    QString txtPrzychody1, lbKoszty1, lbDochodRemanentowy1, lbPrzychod2, lbKoszty2, lbDochodRemanentowy2,
        lbDochodRemanentowy, txtKosztyRazem, LBZUS, lbPodstawa, LBProcentPod, lbWaroscPodatku, LbSkladkiNFOZ,
        LBZaliczkiMRazem, lbPodatekRoczny;
    QString lbUdzial1, LbUdzialK1, LbUdzialP1, lbUdzial2, lbUdzialK2, LbUdzialP2;
    bool operator==(const OknoPIT5&) const = default;
};

// What an operation gives back: the window as it is to show it, and whether the operation did its work.
struct WynikPIT5 {
    OknoPIT5 okno;
    bool wykonano = false;
};

// The tax settings of dane\Dane.dta the PIT-5 work uses.
struct UstawieniaPIT5 {
    double r1 = 0, r2 = 0, r3 = 0;  // rates 1 and 2 of the scale and the flat rate, as fractions
    double T = 0;                   // threshold I
    double U = 0;                   // the annual tax-reducing amount
};
// Reads dane\Dane.dta afresh: its items go into the shared settings as they do at start-up, except the
// reducing amount, which is taken for the computation only. Throws Blad when the file is missing or short.
UstawieniaPIT5 CzytajUstawieniaPIT5(AppState& stan);

// The tax of the two-step scale before the reducing amount: r1 x B below T, r2 x (B - T) + r1 x T from T on.
double SkalaPodatkuPIT5(double B, double r1, double r2, double T);

// The inputs of the month's computation.
struct WejsciePIT5 {
    double udzial1 = 0, udzial2 = 0;    // in percent
    double przychod1 = 0, przychod2 = 0, koszty1 = 0, koszty2 = 0;  // the firms' whole amounts
    double zus = 0, nfz = 0, zaliczki = 0;
    bool liniowy = false;
};
// The boxes' numbers (a decimal comma or point; an empty box is 0).
WejsciePIT5 WejscieZOkna(const OknoPIT5& o);

// Every value of the month's computation.
struct LiczbyPIT5 {
    double u1 = 0, u2 = 0;
    double P1 = 0, P2 = 0, PR = 0, K1 = 0, K2 = 0, KR = 0;
    double D1 = 0, D2 = 0, DR = 0, S1 = 0, S2 = 0, SR = 0;
    double Z = 0;   // social contributions
    double B0 = 0;  // DR - Z
    double B = 0;   // the base, whole złoty
    double X = 0;   // the tax (0 for a base below 0)
    double H = 0;   // health contributions
    double N = 0;   // tax due since January, whole złoty, 0 or more
    double A = 0;   // advances paid, whole złoty
    double M = 0;   // the month's advance, whole złoty, 0 or more
    double nadwyzka = 0;  // what was paid beyond the tax, whole złoty (0 when nothing)
    bool saNadwyzka = false;  // the advance came out below 0
};
LiczbyPIT5 ObliczZaliczkePIT5(const WejsciePIT5& w, const UstawieniaPIT5& u);

// The same computation with the printouts' names: P, K, DR, SR the window's totals; B0 = DR - ZUS; B and T the
// base and the tax; TN the tax due, Z the advance, ZN = A + M.
struct LiczbyDrukuPIT5 {
    LiczbyPIT5 l;
    double P = 0, K = 0, DR = 0, SR = 0, B0 = 0, B = 0, T = 0, NFZ = 0, TN = 0, W = 0, Z = 0, ZN = 0;
};
LiczbyDrukuPIT5 ObliczPit5DoWydruku(const OknoPIT5& o, const UstawieniaPIT5& u);

// "&Wylicz": the settings read afresh, the month computed, the results in their boxes and labels. Both shares
// 0 gives its message and changes nothing; settings that cannot be read give theirs.
WynikPIT5 WyliczPIT5(const OknoPIT5& o, AppState& stan, Dialogs& dialogs);

// "Firma &1" (firma 1) and "Firma &2" (firma 2): the firm's revenue and costs from January to the month and
// its stocktaking difference by the share, from ksiega\ksia<yyyy>.dta under the folder its box names. The
// boxes change only when the whole year file was read; every failure gives its message.
WynikPIT5 PobierzFirmePIT5(const OknoPIT5& o, int firma, const AppState& stan, Dialogs& dialogs);

// The numbers of the annual settlement with stocktaking.
struct RozliczenieRocznePIT5 {
    double P1 = 0, K1 = 0, D1 = 0, P2 = 0, K2 = 0, D2 = 0, DR = 0, KR = 0;
    double B = 0;      // the base, whole złoty
    double stawka = 0; // the rate applied
    double X = 0;      // the tax
    double E = 0;      // the tax after the health contributions, whole złoty
    double C = 0;      // advances of the year with the current month's
    double R = 0;      // E - C: to pay (above 0) or to refund
};
RozliczenieRocznePIT5 ObliczRozliczenieRocznePIT5(const OknoPIT5& o, const UstawieniaPIT5& u);
// "&Pobierz dane  z ksiegi ": the settlement into the frame's labels, when the active firm's year file of the
// working date's year reads whole; otherwise nothing changes and nothing is shown.
WynikPIT5 PobierzRozliczenieRocznePIT5(const OknoPIT5& o, const AppState& stan);
// The settings of the annual settlement, from the shared variables.
UstawieniaPIT5 UstawieniaPIT5ZeStanu(const AppState& stan);
