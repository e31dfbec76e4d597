#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;
class cKVCCFormat;
class cKVCCValueInterpreterQObject;

// A floating value read-out over the control it belongs to (its anchor): it shows while the
// user changes the value, stays for the show time and fades away. Shown and hidden only through
// its opacity effect; it never takes a touch from the control beneath.
//
// GUI thread only. The resize, placement and fades run queued, after the call that set the value.
class cKVCCTextHover : public cTwinTextWidget
{
    Q_OBJECT

public:
    cKVCCTextHover(const sFontStyle& valueFont, const sFontStyle& unitsFont, const cKVCCFormat* format,
                   QWidget* anchor);

    void SetCCValue(UWORD value, int x, int y, bool above, bool show);
    void SetLocationWithoutAnimation(int x, int y, bool above);
    void StopAnimation(bool suppressNextShow);
    void SetDurations(int fadeIn, int show, int fadeOut);
    void EnableVisuals(bool enable);

    double Opacity() const;
    QPropertyAnimation* Animation() const { return mAnimation; }
    QTimer* HideTimer() const { return mHideTimer; }
    cKVCCValueInterpreterQObject* Interpreter() const { return mInterpreter; }

Q_SIGNALS:
    void TriggerUpdateWidth(bool ShowValue);

public Q_SLOTS:
    void AnimateValueText();
    void HideValue();
    void UpdateWidth(bool ShowValue);

private:
    void Fade(double from, double to, int duration);

    cKVCCValueInterpreterQObject* mInterpreter = nullptr;
    QGraphicsOpacityEffect* mOpacityEffect = nullptr;
    QPropertyAnimation* mAnimation = nullptr;
    QTimer* mHideTimer = nullptr;
    QWidget* mAnchor = nullptr;
    bool mSuppressNextShow = true;
    bool mVisualsEnabled = false;
    int mFadeInTime = 500;
    int mShowTime = 2000;
    int mFadeOutTime = 1000;
    int mX = 0;
    int mY = 0;
    bool mAbove = false;
};
