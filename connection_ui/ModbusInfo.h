#pragma once
// What the connection status window of a device decides: the attempt counter, the attempt
// line, the icon, the progress, the buttons and when the window shows and hides. The window
// (TOknoModbusInfo) derives from this and only draws the state; every decision is made here
// so that it runs without a display.
#include "Modbus.h"

#include <QString>

// Kind of trouble shown; this program passes tiUrzadzenie only.
enum TTypInfo { tiUrzadzenie, tiLacze, tiLaczeBezDiag };

class TModbusInfo : public TMbOknoInfo
{
public:
    TModbusInfo() = default;

    // How long a restored connection stays announced before the window hides.
    static constexpr int KCzasZamkniecia = 5000;

    // Shows the trouble. An empty ATytul keeps the caption and both texts shown so far.
    // ALeft/ATop (screen) are taken only when the window is hidden.
    void Pokaz(int ALeft, int ATop, const QString &ATytul, const QString &AOpis, const QString &APorada,
               TTypInfo ATyp);
    // From the link thread's hand-over: progress of the current cycle of attempts, 0..100.
    void Postep(int AProcent) override;
    // A good reply arrived.
    void Zestawilem() override;
    bool Widoczne() const override { return FWidoczne; }

    void BtnOKClick();
    void BtnPrzerwijClick();
    void TmrCloseTimer();

    // 1: no trouble shown (initial and after the connection came back), 0: trouble shown.
    int IdxImg() const { return FIdxImg; }
    bool IkonaOstrzezenia() const { return FIkonaOstrzezenia; }
    // The caption and the two texts; until a caller sets them, the design texts in the active
    // language.
    QString Tytul() const;
    QString Opis() const;
    QString Porada() const;
    // The bold attempt line in the active language.
    QString Info() const;
    int Pasek() const { return FPasek; }
    bool AnulujWlaczone() const { return FAnulujWlaczone; }
    // The closing timer runs (it keeps running after it hid the window, until the next Pokaz).
    bool ZegarZamkniecia() const { return FZegar; }
    // Where the window is put when it is shown from hidden.
    int Lewo() const { return FLewo; }
    int Gora() const { return FGora; }
    TTypInfo Typ() const { return FTyp; }

protected:
    // The state changed: the window redraws itself from it. Called after every change.
    virtual void Odswiez() {}
    // The window went away by other means (the window manager's close): same as OK.
    void Ukryto();

private:
    enum TLiniaInfo { liProjekt, liProba, liPrzywrocone };

    void ZmienWidocznosc(bool AWidoczne);

    int FIdxImg = 1;
    bool FIkonaOstrzezenia = true;
    bool FTekstyUstawione = false;
    QString FTytul, FOpis, FPorada;
    TLiniaInfo FLinia = liProjekt;
    quint32 FProbaWypisana = 0; // the counter as last written into the attempt line
    int FPasek = 0;
    bool FAnulujWlaczone = true;
    bool FZegar = false;
    bool FWidoczne = false;
    int FLewo = 0, FGora = 0;
    TTypInfo FTyp = tiUrzadzenie;
};
