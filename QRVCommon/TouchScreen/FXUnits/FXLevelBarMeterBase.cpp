#include "QRVCommon/TouchScreen/FXUnits/FXLevelBarMeterBase.h"

#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cstdlib>

cFXLevelBarMeterBase::cFXLevelBarMeterBase(SWORD minimum, SWORD maximum, QSize baseSize, QWidget* parent)
    : cMeterWidgetBase(parent), mMaximumLevel(maximum), mMinimumLevel(minimum)
{
    resize(baseSize);
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Queued when a driver sets a level from the syscall thread.
    connect(this, &cFXLevelBarMeterBase::UpdateThisRect, this, &cFXLevelBarMeterBase::UpdateRect);
}

cFXLevelBarMeterBase::~cFXLevelBarMeterBase()
{
    SignalDeletion();
}

void cFXLevelBarMeterBase::FinishSetUp()
{
    SetScale();
    UpdateMeter();
    mSetUp = true;
}

void cFXLevelBarMeterBase::SetConnected(bool connected)
{
    mDisconnected = !connected;
    CallUpdateRect(rect());
}

void cFXLevelBarMeterBase::NewMeterValueLog(SWORD level, SWORD)
{
    mMeterLevel = level;
    UpdateMeter();
}

void cFXLevelBarMeterBase::SetScale()
{
    mScale = float(height()) / float(std::abs(int(mMaximumLevel) - int(mMinimumLevel)));
    ScaleChanged();
    GetPixmapsFromGraphicsFactory();
}

void cFXLevelBarMeterBase::UpdateMeter()
{
    const int h = height();
    const int value = BarValue();
    int bar = 0;
    if (value <= mMinimumLevel) {
        bar = 0;
    } else if (value < mMaximumLevel) {
        bar = int(float(value - mMinimumLevel) * mScale);
        bar = qBound(0, bar, h);
    } else {
        bar = h;
    }
    if (bar == mBarHeight)
        return;
    const int top = h - qMax(bar, mBarHeight);
    const int bottom = h - qMin(bar, mBarHeight);
    mBarHeight = bar;
    const QRect columns = BarStripColumns();
    CallUpdateRect(QRect(QPoint(columns.left(), top), QPoint(columns.right(), bottom)));
}

void cFXLevelBarMeterBase::GetPixmapsFromGraphicsFactory()
{
    const QString key = QString::fromLatin1(KeyPrefix()) +
                        QStringLiteral(" Min:**%1** Max:**%2** ")
                            .arg(UWORD(mMinimumLevel + kLevelToCode))
                            .arg(UWORD(mMaximumLevel + kLevelToCode));
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mInactivePixmap = factory->GetThreeColourMeter(size(), key + QStringLiteral("INACTIVE"));
    mActivePixmap = factory->GetThreeColourMeter(size(), key + QStringLiteral("ACTIVE"));
    if (!mInactivePixmap.isNull())
        DressPixmap(mInactivePixmap);
    if (!mActivePixmap.isNull())
        DressPixmap(mActivePixmap);
    CallUpdateRect(rect());
}

void cFXLevelBarMeterBase::CallUpdateRect(QRect rect)
{
    if (isVisible() && updatesEnabled() && rect.isValid())
        Q_EMIT UpdateThisRect(rect);
}

void cFXLevelBarMeterBase::UpdateRect(QRect DirtyRect)
{
    update(DirtyRect);
}

void cFXLevelBarMeterBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (mDisconnected) {
        painter.drawPixmap(0, 0, mInactivePixmap);
    } else {
        const QRect dim(0, 0, w, h - mBarHeight);
        const QRect lit(0, h - mBarHeight, w, mBarHeight);
        painter.drawPixmap(dim, mInactivePixmap, dim);
        painter.drawPixmap(lit, mActivePixmap, lit);
    }
    PaintOverlay(painter);
}

void cFXLevelBarMeterBase::resizeEvent(QResizeEvent* event)
{
    cMeterWidgetBase::resizeEvent(event);
    SetScale();
    UpdateMeter();
}

#include "moc_FXLevelBarMeterBase.cpp"
