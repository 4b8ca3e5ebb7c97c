#pragma once
// What the main window needs of a power-supply window. The supply window derives from its
// widget class and from TZasilaczOkno, and takes its place in the main window's
// ListaZasilaczy; it clears its slot there before it dies.
class QWidget;

// Bits of TZasilaczOkno::Status().
inline constexpr int stAwaria = 16;       // no answer in time, or the device reports a fault
inline constexpr int stPodgladWyl = 32;   // preview switched off
// the active child window; named in the preview logic too, whichever header comes first declares it
#ifndef VANTREL_ST_AKTYWNE
#define VANTREL_ST_AKTYWNE
inline constexpr int stAktywne = 128;
#endif

class TZasilaczOkno
{
public:
    virtual ~TZasilaczOkno() = default;
    virtual QWidget *Okno() = 0;
    virtual int Status() const = 0;
    // After a language switch, for texts that a window computes itself (its LCD-panel
    // history table); widget captions follow QEvent::LanguageChange on their own.
    virtual void JezykZmieniony() {}
};
