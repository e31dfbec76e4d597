#pragma once

#include <QObject>

// The process-wide adjustment of font sizes, in whole steps; layouts that show texts re-lay
// themselves out when it changes. It exists between Init and Cleanup.
class cDynamicFontSizeAdjuster : public QObject
{
    Q_OBJECT

public:
    static void Init();
    static void Cleanup();
    // Stops the program when called before Init: a fault of the calling code.
    static cDynamicFontSizeAdjuster* Instance();

    int FontSizeAdjuster() const { return mFontSizeAdjuster; }

Q_SIGNALS:
    void FontSizeAdjusterChanged(int FontSizeAdjuster);

public Q_SLOTS:
    void SetFontSizeAdjuster(int FontSizeAdjuster);
    void IncreaseFontSizeAdjuster();
    void DecreaseFontSizeAdjuster();

private:
    cDynamicFontSizeAdjuster() = default;

    static cDynamicFontSizeAdjuster* instance;
    int mFontSizeAdjuster = 0;
};
