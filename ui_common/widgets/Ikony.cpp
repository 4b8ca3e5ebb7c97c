#include "Ikony.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

QIcon IkonaStandardowa(const QWidget *AWidget, QStyle::StandardPixmap AIkona)
{
    static QPointer<QStyle> styl;
    static QHash<int, QIcon> ikony;
    QStyle *s = AWidget->style();
    // Another style (or a new one where the old stood) draws other icons.
    if (styl != s) {
        ikony.clear();
        styl = s;
    }
    auto it = ikony.constFind(AIkona);
    if (it == ikony.cend())
        it = ikony.insert(AIkona, s->standardIcon(AIkona, nullptr, AWidget));
    return *it;
}
