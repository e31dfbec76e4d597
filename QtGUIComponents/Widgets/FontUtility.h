#pragma once

#include <QString>

// Estimates of how much of an Arial text's height its characters really cover.
class cFontUtility
{
public:
    static unsigned char ArialQStringHeight(QString text, unsigned char pointSize);
    static unsigned char ArialQStringVerticalDisplacement(QString text, unsigned char pointSize);
};
