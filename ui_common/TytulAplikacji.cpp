/*
 * Turns an executable's path into a title; the overload without an argument passes the running
 * program's own path.
 */
#include "TytulAplikacji.h"

#include <QCoreApplication>
#include <QFileInfo>

QString TytulAplikacji(const QString &APlikWykonywalny)
{
    QString nazwa = QFileInfo(APlikWykonywalny).fileName();
    const qsizetype kropka = nazwa.indexOf(QLatin1Char('.'));
    // A name that starts with a dot gives an empty title.
    if (kropka >= 0)
        nazwa.truncate(kropka);
    if (nazwa.isEmpty())
        return nazwa;
    return nazwa.left(1) + nazwa.mid(1).toLower();
}

QString TytulAplikacji()
{
    return TytulAplikacji(QCoreApplication::applicationFilePath());
}
