#pragma once
#include <QString>

// The title of the application-wide message boxes: the executable's file name up to its
// first dot, the first letter as it is and the rest in lower case ("VANTREL.EXE" -> "Vantrel").
QString TytulAplikacji(const QString &APlikWykonywalny);
// The same for the running executable.
QString TytulAplikacji();
