#include "QRVQtGUIComponents/Highlight/HighlightWidget.h"

#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/internal/HighlightColours.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCaptionWidth = 200;
constexpr int kCaptionHeight = 30;
constexpr int kPressFeedbackAlpha = 65;

int Truncated(double value)
{
    return static_cast<int>(value);
}

int Rounded(double value)
{
    return static_cast<int>(std::lround(value));
}


} // namespace

cHighlightWidget::cHighlightWidget(QWidget* parent, QString text, QString iconName, QColor colour, bool borderVisible,
                                   bool stateChangesOnRelease)
    : cColouredWidget(parent, colour)
    , mStateChangesOnRelease(stateChangesOnRelease)
    , mBaseColour(colour)
    , mBorderVisible(borderVisible)
{
    const QString parentName = parent != nullptr ? parent->objectName() : QString();
    setObjectName(QStringLiteral("cHighlightWidget T:\"%1\" P:\"%2\"").arg(text, parentName));

    const double scaling = cScreenScaling::GetScalingFactor();
    mBorderLineWidth = Truncated(2 * scaling);
    mBorderColour = WithAlpha(colour, 255);
    mBorderHighlightColour = mBorderColour;
    SetCornerRadius(Truncated(10 * scaling), Truncated(3 * scaling));

    // The caption keeps its design size: the frame over a control is laid out around it.
    const sFontStyle captionStyle(&cFontManager::Instance()->mArial16, &cFontManager::kWhite);
    mCaption = new cTextDisplay(text, captionStyle, this);
    mCaption->setFixedSize(kCaptionWidth, kCaptionHeight);
    mCaption->SetAlignment(Qt::AlignCenter);
    mIndicator = new cImageWidget(this);

    SetIndicatorIcon(iconName, QSize(Rounded(480 * scaling), Rounded(80 * scaling)));
    SetMouseReportingEnabled(true);
}

void cHighlightWidget::SetFontStyle(const sFontStyle& style)
{
    mCaption->SetFontStyle(style);
}

void cHighlightWidget::SetIndicatorIcon(QString iconName, QSize size)
{
    mIconName = iconName;
    mIconSize = size;
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    if (!mIconName.isEmpty()) {
        mIconPixmap = factory->GetIcon(size, mIconName);
    } else {
        // One clear picture of each size, shared: every highlight of a strip assignment form
        // without an icon held one of its own.
        static const QString kNoIcon = QStringLiteral("HIGHLIGHT_NO_ICON");
        const QSize area = size.expandedTo(QSize(0, 0));
        mIconPixmap = factory->GetPixmapByKey(area, kNoIcon);
        if (mIconPixmap.isNull() && !area.isEmpty()) {
            mIconPixmap = QPixmap(area);
            mIconPixmap.fill(QColor(0, 0, 0, 0));
            factory->SetPixmapByKey(area, kNoIcon, mIconPixmap);
        }
    }
    mIndicator->SetPixmap(mIconPixmap);
    PlaceIndicator();
}

void cHighlightWidget::SetIndicatorIconSize(QSize size)
{
    SetIndicatorIcon(mIconName, size);
}

void cHighlightWidget::SetIconVisible(bool visible)
{
    mIndicator->setVisible(visible);
}

void cHighlightWidget::SetText(QString text)
{
    mCaption->SetText(text);
}

void cHighlightWidget::SetTextVisible(bool visible)
{
    mCaption->setVisible(visible);
}

void cHighlightWidget::SetImageOffset(int offset)
{
    mImageOffset = offset;
    resizeEvent(nullptr);
}

void cHighlightWidget::SetBorderColour(QColor colour)
{
    mBorderColour = colour;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetBorderLineWidth(int width)
{
    mBorderLineWidth = width;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetBorderVisible(bool visible)
{
    mBorderVisible = visible;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetHighlightColour(QColor colour)
{
    mHighlightColour = colour;
    if (mHighlighted) {
        SetColour(mHighlightColour);
        cDrawingUtility::Update(this);
    }
}

void cHighlightWidget::SetChannelLocked(sChannelStripKey key)
{
    mChannelLocked = true;
    mLockedChannel = key;
}

void cHighlightWidget::Highlight(bool highlight)
{
    mHighlighted = highlight;
    SetColour(highlight ? mHighlightColour : mBaseColour);
}

void cHighlightWidget::UpdateColour(QColor Colour)
{
    mBaseColour = Colour;
    SetColour(Colour);
    mHighlightColour = WithAlpha(Colour, 240);
    mBorderHighlightColour = WithAlpha(Colour, 255);
    mBorderColour = mBorderHighlightColour;
}

void cHighlightWidget::UpdateIcon(QString IconStyleString)
{
    SetIndicatorIcon(IconStyleString, mIconSize);
}

void cHighlightWidget::UpdateText(QString Text)
{
    SetText(Text);
}

void cHighlightWidget::ShowPressFeedback()
{
    if (mStateChangesOnRelease)
        SetAlpha(std::min(255, GetAlpha() + kPressFeedbackAlpha));
}

void cHighlightWidget::BeginGesture(QPoint point)
{
    if (!MouseReportingEnabled())
        return;
    ShowPressFeedback();
    cColouredWidget::BeginGesture(point);
}

void cHighlightWidget::EndGesture(QPoint point)
{
    if (!MouseReportingEnabled())
        return;
    cColouredWidget::EndGesture(point);
}

void cHighlightWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !MouseReportingEnabled())
        return;
    ShowPressFeedback();
    cColouredWidget::mousePressEvent(event);
}

void cHighlightWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !MouseReportingEnabled())
        return;
    cColouredWidget::mouseReleaseEvent(event);
}

void cHighlightWidget::paintEvent(QPaintEvent* event)
{
    cColouredWidget::paintEvent(event);
    if (!mBorderVisible || mBorderLineWidth <= 0)
        return;

    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const QColor colour = mHighlighted ? mBorderHighlightColour : mBorderColour;
    // The outline of an earlier rounded look outlives a change to square corners: ask the radii.
    if (HasRoundedCorners()) {
        // Twice the width along the outline, cut by the outline: a border of the width inside it.
        QPainterPathStroker stroker;
        stroker.setWidth(2 * mBorderLineWidth);
        painter.fillPath(stroker.createStroke(Outline()).intersected(Outline()), colour);
        return;
    }
    const int half = mBorderLineWidth / 2;
    painter.setPen(QPen(colour, mBorderLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(half, half, width() - mBorderLineWidth, height() - mBorderLineWidth));
}

void cHighlightWidget::resizeEvent(QResizeEvent*)
{
    mCaption->move((width() - mCaption->width()) / 2, height() / 2 - mCaption->height());
    PlaceIndicator();
}

void cHighlightWidget::PlaceIndicator()
{
    const QSize size = mIconPixmap.size();
    mIndicator->setGeometry((width() - size.width()) / 2, mCaption->y() + mCaption->height() + mImageOffset,
                            size.width(), size.height());
}

cChannel* cHighlightWidget::FrameChannel() const
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (!mChannelLocked)
        return holder->GetCurrentlySelectedChannel();
    cChannelManager* channels = holder->GetChannelManager();
    return channels != nullptr ? channels->GetChannel(mLockedChannel) : nullptr;
}

#include "moc_HighlightWidget.cpp"
