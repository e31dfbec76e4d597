#include "TouchScreen/Forms/Setup/Audio/AMM/UserControlMeter.h"

#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPainter>

#include <algorithm>

cUserControlMeter::cUserControlMeter(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cUserControl(flags, parent)
    , mControlFlags(flags)
{
    // Queued on every thread, so a level may be set from the syscall thread as from the GUI thread.
    connect(this, &cUserControlMeter::UpdateThisRect, this, &cUserControlMeter::UpdateRect, Qt::QueuedConnection);
}

cUserControlMeter::~cUserControlMeter()
{
    SignalDeletion();
}

void cUserControlMeter::Init(QString styleName, int farMargin, int nearMargin, bool vertical)
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    const QSize size = this->size();
    Init(factory->GetUserControlMeter(size, styleName + QStringLiteral("_OFF")),
         factory->GetUserControlMeter(size, styleName + QStringLiteral("_OFF_GLOW")),
         factory->GetUserControlMeter(size, styleName + QStringLiteral("_ON")),
         factory->GetUserControlMeter(size, styleName + QStringLiteral("_ON_GLOW")),
         factory->GetUserControlMeter(size, styleName + QStringLiteral("_DISABLED")), farMargin, nearMargin, vertical);
}

void cUserControlMeter::Init(QPixmap off, QPixmap offGlow, QPixmap on, QPixmap onGlow, QPixmap disabled,
                             int farMargin, int nearMargin, bool vertical)
{
    mOff = off;
    mOffGlow = offGlow;
    mOn = on;
    mOnGlow = onGlow;
    mDisabled = disabled;
    mVertical = vertical;
    mInverted = false;
    const int length = vertical ? mOn.height() : mOn.width();
    // The travel starts at the near margin and ends at the far one: a full meter stops where the
    // last step of its travel does, with no jump at full scale.
    mLargestLevel = length - farMargin;
    mSmallestLevel = nearMargin;
    mTravel = length - farMargin - nearMargin;
}

void cUserControlMeter::Init(QPixmap off, QPixmap on, QPixmap disabled, int farMargin, int nearMargin, bool vertical)
{
    Init(off, off, on, on, disabled, farMargin, nearMargin, vertical);
}

void cUserControlMeter::SetInverted(bool inverted)
{
    mInverted = inverted;
    UpdateToPos(mCurrentPos);
    cDrawingUtility::Update(this);
}

void cUserControlMeter::BeginGesture(QPoint) {}
void cUserControlMeter::UpdateGesture(QPoint) {}
void cUserControlMeter::EndGesture(QPoint) {}

void cUserControlMeter::SetCurrentPos(float position)
{
    if (!IsPosition(position))
        return;
    const float previous = mCurrentPos;
    UpdateToPos(position);
    if (mCurrentPos != previous)
        Q_EMIT PositionChanged(mCurrentPos);
}

void cUserControlMeter::UpdateToPos(float position)
{
    if (!IsPosition(position))
        return;
    mCurrentPos = std::clamp(position, 0.0f, 1.0f);
    const float amount = mInverted ? 1.0f - mCurrentPos : float(mCurrentPos);
    int level;
    if (amount <= 0.0f) {
        level = mSmallestLevel;
    } else if (amount >= 1.0f) {
        level = mLargestLevel;
    } else {
        level = std::min(int(amount * float(mTravel) + float(mSmallestLevel)), mLargestLevel);
        if (level < 0)
            level = mSmallestLevel;
    }
    SetLevelInPixels(level);
}

void cUserControlMeter::SetLevelInPixels(int level)
{
    const int old = mLevel.load();
    if (level == old)
        return;
    const int high = std::max(old, level);
    const int low = std::min(old, level);
    const int w = width();
    const int h = height();
    const QRect dirty = mVertical ? QRect(QPoint(0, h - high), QPoint(w - 1, h - low))
                                  : QRect(QPoint(low, 0), QPoint(high, h - 1));
    mLevel = level;
    CallUpdateRect(dirty);
}

void cUserControlMeter::CallUpdateRect(QRect dirtyRect)
{
    if (isVisible() && updatesEnabled() && !dirtyRect.isEmpty())
        Q_EMIT UpdateThisRect(dirtyRect);
}

void cUserControlMeter::UpdateRect(QRect DirtyRect)
{
    update(DirtyRect);
}

void cUserControlMeter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (IsBypassed()) {
        painter.drawPixmap(rect(), mDisabled);
        return;
    }
    const bool glow = IsDisplayedAsConnected();
    const QPixmap& on = glow ? mOnGlow : mOn;
    const QPixmap& off = glow ? mOffGlow : mOff;
    const int pw = on.width();
    const int ph = on.height();
    const int level = std::clamp(mLevel.load(), 0, mVertical ? ph : pw);
    QRect unlit;
    QRect lit;
    if (mVertical) {
        unlit = QRect(QPoint(0, 0), QPoint(pw - 1, ph - level - 1));
        lit = QRect(QPoint(0, ph - level), QPoint(pw - 1, ph - 1));
    } else {
        unlit = QRect(QPoint(level, 0), QPoint(pw - 1, ph - 1));
        lit = QRect(QPoint(0, 0), QPoint(level - 1, ph - 1));
    }
    if (!unlit.isEmpty() && !off.isNull())
        painter.drawPixmap(cQRVScreenScaling::GetScaledGeometry(unlit), off, unlit);
    if (!lit.isEmpty() && !on.isNull())
        painter.drawPixmap(cQRVScreenScaling::GetScaledGeometry(lit), on, lit);
}

#include "moc_UserControlMeter.cpp"
