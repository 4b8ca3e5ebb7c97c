// The start-up floor of any program on QtCore: linked to it, one QString, no application object.
#include <QString>

#include <cstdio>

int main(int argc, char **)
{
    std::fputs(qPrintable(QString::number(argc)), stdout);
    return 0;
}
