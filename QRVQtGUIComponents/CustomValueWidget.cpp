#include "QRVQtGUIComponents/CustomValueWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QPainter>

#include <cmath>

namespace {

const QColor kConnectedSlider(247, 173, 52);
// The eyebrow spans 60 degrees; its sine of 30 degrees comes from a rounded pi.
const double kEyebrowAngle = 1.0471975513333334;
const double kSin30 = 0.5000000000592083;
const double kTwoPi = 6.283185308;

double ScaleFactor()
{
    return cScreenScaling::GetScalingFactor();
}

} // namespace

cCustomValueWidget::cCustomValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cValueWidgetBase(flags, parent)
{
    UpdateSizes();
}

cCustomValueWidget::cCustomValueWidget(const sFontStyle& fontStyle, QSize size,
                                       QFlags<cControlData::ControlFlags> flags,
                                       cValueWidgetBase::eDisplayStyle displayStyle, bool filled, QWidget* parent)
    : cValueWidgetBase(fontStyle, size, flags, displayStyle, parent)
    , mFilled(filled)
{
    UpdateSizes();
}

void cCustomValueWidget::GetPixmapsFromGraphicsFactory()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mInactivePixmap = factory->GetPanWidgetBase(size(), QStringLiteral("CUSTOM_VALUE_INACTIVE") + mCustomStyle);
    mActivePixmap = factory->GetPanWidgetBase(size(), QStringLiteral("CUSTOM_VALUE_ACTIVE") + mCustomStyle);
    mDisabledPixmap = factory->GetPanWidgetBase(size(), QStringLiteral("CUSTOM_VALUE_DISABLED") + mCustomStyle);
}

QColor cCustomValueWidget::SliderColourForStyle(const QString& style)
{
    if (style.contains(QLatin1String("YELLOW")))
        return QColor(255, 255, 0);
    if (style.contains(QLatin1String("GREEN")))
        return QColor(0, 255, 0);
    return QColor(255, 0, 0);
}

void cCustomValueWidget::CreateSliderClipPath()
{
    mBand = cDrawingUtility::CreateEyeBrowOutlineRegion(size(), kEyebrowAngle, 8 * ScaleFactor(), 3 * ScaleFactor(), 0);
    mSliderColour = SliderColourForStyle(mCustomStyle);
}

void cCustomValueWidget::UpdateSliderPixmap()
{
    mSliderPath = std::make_unique<QPainterPath>();
    const double halfWidth = width() / 2;
    const double radius = (halfWidth - 8 * ScaleFactor()) / kSin30 + 4 * ScaleFactor();
    const QPointF centre(halfWidth, radius);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const double position = CurrentPosition();
    if (!mFilled) {
        const double angle = (120.0 - position * 60.0) * M_PI / 180.0;
        mSliderPath->moveTo(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle));
        mSliderPath->lineTo(centre);
    } else {
        const double half = (8 * ScaleFactor() * 360.0 / (kTwoPi * radius) + (1.0 - position) * 60.0) / 2.0;
        mSliderPath->arcMoveTo(circle, 90.0 - half);
        mSliderPath->arcTo(circle, 90.0 - half, 2 * half);
        mSliderPath->lineTo(centre);
        mSliderPath->closeSubpath();
    }
    cDrawingUtility::Update(this);
}

void cCustomValueWidget::LayoutTextDisplays()
{
    if (mValueTextDisplay == nullptr)
        return;
    const int margin = static_cast<int>(8 * ScaleFactor());
    const QRect area(QPoint(margin, static_cast<int>(30 * ScaleFactor())),
                     QPoint(width() - 1 - margin, height() - 1 - static_cast<int>(20 * ScaleFactor())));
    cUIUtility::LayoutTwinTextDisplays(area, mValueTextDisplay, mUnitsTextDisplay, mTwinTextAlignment);
}

QColor cCustomValueWidget::DrawnSliderColour() const
{
    return IsDisplayedAsConnected() ? kConnectedSlider : mSliderColour;
}

void cCustomValueWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const QPixmap& background = !isEnabled() ? mDisabledPixmap : IsDisplayedAsConnected() ? mActivePixmap
                                                                                           : mInactivePixmap;
    if (!background.isNull())
        painter.drawPixmap(0, 0, background);
    if (!isEnabled() || !mSliderPath)
        return;
    painter.setClipRegion(mBand);
    const QColor colour = DrawnSliderColour();
    if (mFilled) {
        painter.fillPath(*mSliderPath, colour);
    } else {
        QPen pen(colour);
        pen.setWidthF(8 * ScaleFactor());
        painter.strokePath(*mSliderPath, pen);
    }
}

#include "moc_CustomValueWidget.cpp"
