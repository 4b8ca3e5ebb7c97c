#pragma once
#include <QApplication>

#include <exception>

// The program's application object: an exception that escapes a user command is shown in an
// error box with its text, and the program goes on.
class TAplikacja : public QApplication
{
    Q_OBJECT
public:
    TAplikacja(int &argc, char **argv);
    bool notify(QObject *AOdbiorca, QEvent *AEvent) override;

    // The text shown for an exception.
    static QString TekstWyjatku(std::exception_ptr AWyjatek);
};
