#include "QRVQtGUIComponents/FillStyle.h"

#include <QLinearGradient>

sFillStyle::sFillStyle(const QColor& colour)
    : mFirstColour(colour)
    , mMiddleColour()
    , mLastColour()
{
}

sFillStyle::sFillStyle(bool horizontal, const QColor& first, const QColor& last)
    : mGradient(true)
    , mHorizontal(horizontal)
    , mFirstColour(first)
    , mMiddleColour()
    , mLastColour(last)
{
}

sFillStyle::sFillStyle(bool horizontal, const QColor& first, const QColor& middle, const QColor& last)
    : mGradient(true)
    , mHorizontal(horizontal)
    , mFirstColour(first)
    , mMiddleColour(middle)
    , mLastColour(last)
    , mUseMiddle(true)
{
}

sFillStyle::sFillStyle(bool horizontal, const QColor& first, const QColor& middle, const QColor& last, bool useMiddle,
                       double firstStop, double middleStop, double lastStop)
    : mGradient(true)
    , mHorizontal(horizontal)
    , mFirstColour(first)
    , mMiddleColour(middle)
    , mLastColour(last)
    , mUseMiddle(useMiddle)
    , mFirstStop(firstStop)
    , mMiddleStop(middleStop)
    , mLastStop(lastStop)
{
}

QBrush sFillStyle::GradientBrush(const QPointF& start, const QPointF& final) const
{
    QLinearGradient gradient(start, final);
    gradient.setColorAt(mFirstStop, mFirstColour);
    if (mUseMiddle)
        gradient.setColorAt(mMiddleStop, mMiddleColour);
    gradient.setColorAt(mLastStop, mLastColour);
    return QBrush(gradient);
}

QBrush sFillStyle::CreateBrush() const
{
    if (!mGradient)
        return QBrush(mFirstColour);
    return GradientBrush(QPointF(0, 0), QPointF(1, 1));
}

QBrush sFillStyle::CreateBrush(const QSizeF& size) const
{
    if (!mGradient)
        return QBrush(mFirstColour);
    return GradientBrush(QPointF(0, 0), mHorizontal ? QPointF(size.width(), 0) : QPointF(0, size.height()));
}

QBrush sFillStyle::CreateBrush(const QRectF& rect) const
{
    if (!mGradient)
        return QBrush(mFirstColour);
    const QPointF start = rect.topLeft();
    return GradientBrush(start, mHorizontal ? QPointF(start.x() + rect.width(), start.y())
                                            : QPointF(start.x(), start.y() + rect.height()));
}

const sFillStyle& cProjectGradients::FS_Outset()
{
    static const sFillStyle sStyle(false, QColor(149, 188, 227), QColor(0, 0, 0));
    return sStyle;
}

const sFillStyle& cProjectGradients::FS_Inset()
{
    static const sFillStyle sStyle(false, QColor(0x00, 0x00, 0x00), QColor(0x95, 0xBC, 0xE3));
    return sStyle;
}

const sFillStyle& cProjectGradients::FS_ButtonGreyOutline()
{
    static const sFillStyle sStyle(false, QColor(0xBC, 0xBE, 0xC0), QColor(0x80, 0x82, 0x85));
    return sStyle;
}

const sFillStyle& cProjectGradients::FS_KeyboardButton()
{
    static const sFillStyle sStyle(false, QColor(0xE0, 0xE0, 0xE0), QColor(0x86, 0x91, 0x9D));
    return sStyle;
}

const sFillStyle& cProjectGradients::FS_SilverGradent()
{
    static const sFillStyle sStyle(true, QColor(167, 169, 172), QColor(230, 230, 230), QColor(167, 169, 172));
    return sStyle;
}

const sFillStyle& cProjectGradients::FS_Grey_Blue()
{
    static const sFillStyle sStyle(true, QColor(42, 57, 61), QColor(71, 81, 84), QColor(42, 57, 61));
    return sStyle;
}

const sFillStyle& cProjectGradients::FS_YellowRotary()
{
    static const sFillStyle sStyle(false, QColor(251, 176, 64), QColor(249, 237, 50));
    return sStyle;
}

const sFillStyle& cProjectGradients::FS_RedRotary()
{
    static const sFillStyle sStyle(false, QColor(168, 30, 45), QColor(237, 28, 36));
    return sStyle;
}

const sFillStyle& cProjectGradients::FS_BlueRotary()
{
    static const sFillStyle sStyle(false, QColor(45, 45, 110), QColor(80, 80, 230));
    return sStyle;
}

const sFillStyle& cProjectGradients::FS_GreenRotary()
{
    static const sFillStyle sStyle(false, QColor(57, 181, 74), QColor(140, 197, 64));
    return sStyle;
}

const sFillStyle& cProjectGradients::FS_MagentaRotary()
{
    static const sFillStyle sStyle(false, QColor(100, 45, 100), QColor(200, 80, 200));
    return sStyle;
}

const sFillStyle& cProjectGradients::FS_CyanRotary()
{
    static const sFillStyle sStyle(false, QColor(0, 110, 110), QColor(0, 255, 255));
    return sStyle;
}

const sFillStyle& cProjectGradients::FS_WhiteRotary()
{
    static const sFillStyle sStyle(false, QColor(230, 230, 230), QColor(255, 255, 255));
    return sStyle;
}

const sFillStyle& cProjectGradients::FS_GreyRotary()
{
    static const sFillStyle sStyle(false, QColor(109, 110, 113), QColor(147, 149, 152));
    return sStyle;
}
