#pragma once
// The style's standard icons, made once for the program: every supply window shows the same few,
// and the style builds each anew (its images decoded again) at every call.
#include <QIcon>
#include <QStyle>

class QWidget;

// AWidget's style's icon; main thread only.
QIcon IkonaStandardowa(const QWidget *AWidget, QStyle::StandardPixmap AIkona);
