#include "QtGUIComponents/Widgets/ValueTextHover.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>

namespace {
// Hiding at once still runs through the animation, so a fade under way is replaced, not raced.
const int kImmediateFade = 1;
} // namespace

cKVCCTextHover::cKVCCTextHover(const sFontStyle& valueFont, const sFontStyle& unitsFont, const cKVCCFormat* format,
                               QWidget* anchor)
    : cTwinTextWidget(valueFont, unitsFont, anchor), mAnchor(anchor)
{
    mInterpreter = new cKVCCValueInterpreterQObject(0, format, this);
    mOpacityEffect = new QGraphicsOpacityEffect(this);
    mOpacityEffect->setOpacity(0.0);
    mOpacityEffect->setEnabled(true);
    setGraphicsEffect(mOpacityEffect);
    mAnimation = new QPropertyAnimation(mOpacityEffect, "opacity", this);
    mHideTimer = new QTimer(this);
    mHideTimer->setSingleShot(true);
    mHideTimer->setInterval(mShowTime);
    connect(mHideTimer, &QTimer::timeout, this, &cKVCCTextHover::HideValue, Qt::QueuedConnection);
    mVisualsEnabled = false;
    StopAnimation(true);
    ConnectToValueInterpreter(mInterpreter);
    connect(this, &cKVCCTextHover::TriggerUpdateWidth, this, &cKVCCTextHover::UpdateWidth, Qt::QueuedConnection);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

double cKVCCTextHover::Opacity() const
{
    return mOpacityEffect->opacity();
}

void cKVCCTextHover::SetCCValue(UWORD value, int x, int y, bool above, bool show)
{
    mX = x;
    mY = y;
    mAbove = above;
    mInterpreter->EmitInterpretedValue(value);
    Q_EMIT TriggerUpdateWidth(show);
}

void cKVCCTextHover::UpdateWidth(bool ShowValue)
{
    const QSize value = mValueDisplay->sizeHint();
    const QSize units = mUnitsDisplay->sizeHint();
    setFixedSize(value.width() + units.width(), std::max(value.height(), units.height()));
    SetLocationWithoutAnimation(mX, mY, mAbove);
    if (mSuppressNextShow) {
        mSuppressNextShow = false;
        return;
    }
    if (mVisualsEnabled && ShowValue)
        AnimateValueText();
}

void cKVCCTextHover::SetLocationWithoutAnimation(int x, int y, bool above)
{
    mX = x;
    mY = y;
    mAbove = above;
    if (mAnchor == nullptr)
        return;
    const int w = width();
    const int h = height();
    const int anchorWidth = mAnchor->width();
    const int anchorHeight = mAnchor->height();
    // An anchor no larger than the read-out pins it to the anchor's left or top edge: placed at
    // W - w - 1 (or H - h - 1) it would start off the anchor, cutting the front of the value
    // text so that it reads as another value ("-12.5" shown as "2.5").
    int left = x - w / 2;
    if (left < 0 || w >= anchorWidth)
        left = 0;
    else if (left + w >= anchorWidth)
        left = anchorWidth - w - 1;
    int top = above ? y - h : y;
    if (top < 0 || h >= anchorHeight)
        top = 0;
    else if (top + h >= anchorHeight)
        top = anchorHeight - h - 1;
    move(left, top);
}

void cKVCCTextHover::Fade(double from, double to, int duration)
{
    mAnimation->stop();
    mAnimation->setDuration(duration);
    mAnimation->setStartValue(from);
    mAnimation->setEndValue(to);
    mAnimation->start();
}

void cKVCCTextHover::AnimateValueText()
{
    mSuppressNextShow = false;
    Fade(Opacity(), 1.0, mFadeInTime);
    mHideTimer->start(mShowTime);
}

void cKVCCTextHover::HideValue()
{
    Fade(1.0, 0.0, mFadeOutTime);
}

void cKVCCTextHover::StopAnimation(bool suppressNextShow)
{
    mHideTimer->stop();
    Fade(Opacity(), 0.0, kImmediateFade);
    if (suppressNextShow)
        mSuppressNextShow = true;
}

void cKVCCTextHover::SetDurations(int fadeIn, int show, int fadeOut)
{
    if (fadeIn < 0 || show < 0 || fadeOut < 0) {
        DebugErrTrace(TRACE_HERE, "Durations %d, %d and %d ms of %s: none may be negative; kept", fadeIn, show,
                      fadeOut, objectName().toLocal8Bit().constData());
        return;
    }
    mFadeInTime = fadeIn;
    mShowTime = show;
    mFadeOutTime = fadeOut;
    mHideTimer->setInterval(show);
}

void cKVCCTextHover::EnableVisuals(bool enable)
{
    mVisualsEnabled = enable;
    if (!enable)
        StopAnimation(false);
}

#include "moc_ValueTextHover.cpp"
