#pragma once

#include <QColor>
#include <QObject>

// The colours of a channel display for QML ("QmlGeneralUtility" of "KVQml" 1.0): the LCD
// backlight of a colour index and the text colour that reads on it.
class cQmlGeneralUtility : public QObject
{
    Q_OBJECT

public:
    explicit cQmlGeneralUtility(QObject* parent = nullptr);

    // 1 red to 7 white; 0 and any other index the unlit (45, 45, 45).
    Q_INVOKABLE QColor getLCDColor(int BacklightColor) const;
    // White on 0 (unlit), red, blue and magenta; black on every other index.
    Q_INVOKABLE QColor getTextColorForLCDColor(int BacklightColor) const;
};
