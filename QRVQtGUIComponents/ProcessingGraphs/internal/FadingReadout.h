#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QObject>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;
class QWidget;
class cCompactValueWidget;
class cControlData;
class cExternalControllerManagerBase;
class cKVCCFormat;
class cUserControlDriverWrapper;
struct sFontStyle;

// One floating read-out of an EQ graph: a compact value widget whose driver follows a parameter,
// faded in over 500 ms when its value moves, held for 2 s after the last move, then faded out
// over 1 s, through an opacity effect that the read-out owns, enabled while a fade runs. Its
// parts are Qt children of the read-out and of this object; GUI thread only.
class cFadingReadout : public QObject
{
    Q_OBJECT

public:
    struct sSetup
    {
        const char* mName;
        const cKVCCFormat* mFormat;
        UWORD mLowest;
        UWORD mHighest;
        const sFontStyle* mValueFont;
        const sFontStyle* mUnitsFont;
        int mPadding;
        cExternalControllerManagerBase* mManager;
    };

    // The read-out's Qt parent is the graph; this object's is the given one.
    cFadingReadout(const cControlData& controlData, QWidget* graph, const sSetup& setup, QObject* parent);

    void Show();
    void Hide();
    // Out at once (1 ms), the hold timer stopped.
    void HideAtOnce();
    void Link(const char* object, UWORD parameter, UBYTE remove);

    cCompactValueWidget* Readout() const { return mReadout; }
    cUserControlDriverWrapper* Wrapper() const { return mWrapper; }
    // The opacity of the read-out's effect.
    double Opacity() const;
    bool IsHeld() const;
    QPropertyAnimation* Animation() const { return mAnimation; }

private:
    void Fade(int milliseconds, double from, double to);
    // At the end of a fade: the effect off, the read-out hidden when faded out.
    void Settle();

    cCompactValueWidget* mReadout;
    cUserControlDriverWrapper* mWrapper;
    QGraphicsOpacityEffect* mEffect;
    QPropertyAnimation* mAnimation;
    QTimer* mHoldTimer;
};
