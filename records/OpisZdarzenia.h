#pragma once
// Event and fault codes recorded by the devices, turned into the text the user reads:
// a label (Fnn failures, Inn information from code 70 on) and a description in the
// active interface language.
#include <QString>
#include <QtGlobal>

// The first argument is a TTypZasilacza value (tzNieznany 0, tzGARNET 1, tzEMBER 2,
// tzQUILL 3, tzEMBERa 4, tzTAVOR 5, tzBRISK 6). It is taken as a byte because the
// device model lives in a library built on this one; the enum converts implicitly.
//
// Texts are translated in the context "OpisZdarzenia" through the installed
// QTranslator, so the result follows the program's language switch.
QString OpisZdarzenia(quint8 ATypZasilacza, quint8 AKod);

// Column titles of the panel's event-history table, kept with the event texts.
QString OpisZdarzeniaTytulAwarii();    // "Opis awarii"
QString OpisZdarzeniaTytulZdarzenia(); // "Opis zdarzenia"
