#pragma once
#include <QStringList>
#include <QToolButton>

#include <algorithm>

// A button whose caption follows its state ("Pobierz…" / "Zatrzymaj") keeps the width of its
// widest caption, so a second click in the same place still finds it. Call again after a
// language change.
inline void StalaSzerokosc(QToolButton *APrzycisk, const QStringList &ANapisy)
{
    const QString Obecny = APrzycisk->text();
    int Szerokosc = 0;
    APrzycisk->setMinimumWidth(0);
    APrzycisk->setMaximumWidth(QWIDGETSIZE_MAX);
    for (const QString &N : ANapisy) {
        APrzycisk->setText(N);
        Szerokosc = std::max(Szerokosc, APrzycisk->sizeHint().width());
    }
    APrzycisk->setText(Obecny);
    APrzycisk->setFixedWidth(Szerokosc);
}
