/*
 * Prints Qt strings in quotes and lists in braces; GoogleTest finds these overloads by
 * argument-dependent lookup, so they stay in the global namespace.
 */
#pragma once
// Readable QString and QStringList values in test failures.
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString &ATekst, std::ostream *AOut)
{
    *AOut << '"' << ATekst.toStdString() << '"';
}

inline void PrintTo(const QStringList &ALista, std::ostream *AOut)
{
    *AOut << '{';
    for (int i = 0; i < ALista.size(); ++i)
        *AOut << (i ? ", " : "") << '"' << ALista[i].toStdString() << '"';
    *AOut << '}';
}
