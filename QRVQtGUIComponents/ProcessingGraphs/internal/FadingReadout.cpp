#include "QRVQtGUIComponents/ProcessingGraphs/internal/FadingReadout.h"

#include "QRVQtGUIComponents/CompactValueWidget.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

namespace {

constexpr int kFadeInMs = 500;
constexpr int kHoldMs = 2000;
constexpr int kFadeOutMs = 1000;

} // namespace

cFadingReadout::cFadingReadout(const cControlData& controlData, QWidget* graph, const sSetup& setup, QObject* parent)
    : QObject(parent)
    , mReadout(new cCompactValueWidget(controlData.GetControlFlags(), graph, setup.mPadding))
{
    mReadout->Init(*setup.mValueFont, *setup.mUnitsFont, cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY, nullptr);
    mReadout->setAttribute(Qt::WA_TransparentForMouseEvents);
    mWrapper = new cUserControlDriverWrapper(setup.mFormat, mReadout, setup.mName, setup.mLowest, setup.mHighest,
                                             false, setup.mManager,
                                             cUserControl::LINEAR);
    if (mWrapper->GetValueInterpreter() != nullptr)
        mReadout->ConnectToValueInterpreter(mWrapper->GetValueInterpreter());
    // Invisible until its value first moves. The effect is enabled only while a fade runs: an
    // enabled opacity effect has Qt draw the read-out through an off-screen pixmap on every flush,
    // which at rest (fully in or out) shows nothing that the read-out drawn plainly, or hidden,
    // does not.
    mEffect = new QGraphicsOpacityEffect(mReadout);
    mEffect->setOpacity(0.0);
    mEffect->setEnabled(false);
    mReadout->setGraphicsEffect(mEffect);
    mAnimation = new QPropertyAnimation(mEffect, "opacity", this);
    connect(mAnimation, &QPropertyAnimation::finished, this, &cFadingReadout::Settle);
    mHoldTimer = new QTimer(this);
    mHoldTimer->setSingleShot(true);
    mHoldTimer->setInterval(kHoldMs);
    connect(mHoldTimer, &QTimer::timeout, this, &cFadingReadout::Hide, Qt::QueuedConnection);
    mReadout->hide();
}

void cFadingReadout::Settle()
{
    mEffect->setEnabled(false);
    mReadout->setVisible(mEffect->opacity() > 0.0);
}

void cFadingReadout::Fade(int milliseconds, double from, double to)
{
    mAnimation->stop();
    mAnimation->setDuration(milliseconds);
    mAnimation->setStartValue(from);
    mAnimation->setEndValue(to);
    mEffect->setEnabled(true);
    mReadout->show();
    mAnimation->start();
}

void cFadingReadout::Show()
{
    Fade(kFadeInMs, Opacity(), 1.0);
    mHoldTimer->start();
}

void cFadingReadout::Hide()
{
    Fade(kFadeOutMs, 1.0, 0.0);
}

void cFadingReadout::HideAtOnce()
{
    mHoldTimer->stop();
    Fade(1, Opacity(), 0.0);
}

void cFadingReadout::Link(const char* object, UWORD parameter, UBYTE remove)
{
    mWrapper->Link(object, parameter, remove, false);
}

double cFadingReadout::Opacity() const
{
    return mEffect->opacity();
}

bool cFadingReadout::IsHeld() const
{
    return mHoldTimer->isActive();
}

#include "moc_FadingReadout.cpp"
