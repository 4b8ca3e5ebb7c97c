#pragma once
// What a file operation came to, and the one writer of every file the program saves.
#include <QByteArray>
#include <QString>

enum class TBladPliku { Brak, Otwarcie, Format, Uszkodzony, Odczyt, Zapis };

struct TWynikPliku
{
    TBladPliku Blad = TBladPliku::Brak;
    QString Komunikat; // for the error box, in the active language
    QString Przyczyna; // the system's reason, when it gave one
    bool Ok() const { return Blad == TBladPliku::Brak; }
};

// The message of a failure for file AFile.
QString KomunikatPliku(TBladPliku ABlad, const QString &APlik);

// The bytes go beside the target, unbuffered, and replace it only once every byte went out and
// was flushed: a failed save leaves the previous file as it was and no temporary file behind.
TWynikPliku ZapiszPlik(const QString &APlik, const QByteArray &ABajty);

// Whether APlik can be saved at all (not a folder, its folder exists and takes a file beside the
// target), tried before a long piece of work whose result would otherwise be lost; nothing is
// left behind. False with the reason in APrzyczyna.
bool MoznaZapisac(const QString &APlik, QString &APrzyczyna);
