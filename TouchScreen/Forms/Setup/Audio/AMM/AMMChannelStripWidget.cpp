#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMDropWidget.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

namespace {

struct sLCDColour
{
    QColor mColour;
    int mAlpha;
};

// By LCD colour index: black shows through less than the bright colours.
const sLCDColour kLCDColours[] = {
    {QColor(0, 0, 0), 84},       {QColor(236, 30, 39), 127},  {QColor(0, 178, 10), 127},
    {QColor(255, 255, 0), 127},  {QColor(0, 112, 225), 127},  {QColor(184, 82, 158), 127},
    {QColor(0, 232, 214), 127},  {QColor(255, 255, 255), 127},
};
constexpr int kNumberOfLCDColours = int(sizeof(kLCDColours) / sizeof(kLCDColours[0]));

const QColor kAssignedBody(20, 60, 70);
const QColor kOutline(182, 214, 194);
const QColor kBody(60, 90, 100);
constexpr int kOverlayAlpha = 110;
constexpr int kLightenFactor = 120;

cChannel* ChannelOfKey(const sChannelStripKey& key)
{
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    if (managers == nullptr || managers->GetChannelManager() == nullptr || key.mChannelStripType != CST_INPUT)
        return nullptr;
    return managers->GetChannelManager()->GetChannel(key);
}

} // namespace

cAMMChannelStripWidget::cAMMChannelStripWidget(sChannelStripKey key, const sChannelStripWidgetStyle& style,
                                               QWidget* parent)
    : cChannelStripWidget(key, style, parent, false)
{
    ResetColour();
}

void cAMMChannelStripWidget::ResetColour()
{
    if (cChannel* channel = ChannelOfKey(mRequestedKey))
        SetColour(channel->GetColour());
}

void cAMMChannelStripWidget::SetColour(eLCDBacklightColours Colour)
{
    QColor colour(0, 0, 0);
    const int index = int(Colour);
    if (index >= 0 && index < kNumberOfLCDColours) {
        colour = kLCDColours[index].mColour;
        mBackgroundAlpha = kLCDColours[index].mAlpha;
    } else {
        DebugErrTrace(TRACE_HERE, "Unknown colour: %d", index);
    }
    cChannelStripWidget::SetColour(colour);
}

void cAMMChannelStripWidget::SetBackground(QColor colour)
{
    if (!mChannelExists)
        return;
    colour.setAlpha(mBackgroundAlpha);
    cChannelStripWidget::SetBackground(colour);
}

void cAMMChannelStripWidget::SetAMMNumber(cUIAutoMicMixerManager::eAMMNumber amm)
{
    mAMMNumber = amm;
    ConfigureOverlay();
}

void cAMMChannelStripWidget::ConfigureOverlay()
{
    SetDisabledLayerPixmap();
    cImageWidget* overlay = DisabledOverlay();
    if (overlay == nullptr)
        return;
    if (!isEnabled()) {
        ResetColour();
        overlay->show();
        overlay->raise();
        overlay->setAttribute(Qt::WA_NoMousePropagation, true);
    } else if (mAMMNumber <= cUIAutoMicMixerManager::AMM_4) {
        overlay->show();
        overlay->raise();
        overlay->setAttribute(Qt::WA_NoMousePropagation, true);
        cChannelStripWidget::SetColour(kAssignedBody);
    } else {
        overlay->hide();
        overlay->setAttribute(Qt::WA_NoMousePropagation, false);
        overlay->lower();
        ResetColour();
    }
}

void cAMMChannelStripWidget::SetDisabledLayerPixmap()
{
    if (!isEnabled()) {
        cChannelStripWidget::SetDisabledLayerPixmap();
        return;
    }
    cImageWidget* overlay = DisabledOverlay();
    if (overlay == nullptr || overlay->width() <= 0 || overlay->height() <= 0)
        return;
    QColor colour(0, 0, 0);
    switch (mAMMNumber) {
    case cUIAutoMicMixerManager::AMM_1:
        colour = cAMMDropWidget::AMMColour(cUIAutoMicMixerManager::AMM_1).lighter(kLightenFactor);
        break;
    case cUIAutoMicMixerManager::AMM_2:
        colour = cAMMDropWidget::AMMColour(cUIAutoMicMixerManager::AMM_2);
        break;
    case cUIAutoMicMixerManager::AMM_3:
        colour = cAMMDropWidget::AMMColour(cUIAutoMicMixerManager::AMM_3).lighter(kLightenFactor);
        break;
    case cUIAutoMicMixerManager::AMM_4:
        colour = cAMMDropWidget::AMMColour(cUIAutoMicMixerManager::AMM_4);
        break;
    default:
        break;
    }
    colour.setAlpha(kOverlayAlpha);
    QPixmap pixmap(overlay->size());
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(colour);
    painter.setBrush(colour);
    const int r = mStyle.mCornerRadius;
    painter.drawRoundedRect(QRectF(0, 0, pixmap.width(), pixmap.height()), r, r, Qt::AbsoluteSize);
    painter.end();
    overlay->SetPixmap(pixmap, cImageWidget::SCALE_MODE_NONE);
}

void cAMMChannelStripWidget::paintEvent(QPaintEvent* event)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int w = width();
    const int h = height();
    {
        QPainter painter(this);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(QPen(kOutline, 1));
        painter.setBrush(kBody);
        painter.drawRoundedRect(QRectF(0.5 * s, 0.5 * s, w - s, h - s), 5 * s, 5 * s, Qt::AbsoluteSize);
        if (mRequestedKey.mChannelStripType == CST_NONE || mIsFixedWidthSpacer) {
            painter.translate(w, 0);
            painter.rotate(90);
            const sFontStyle& font = mStyle.mNameFontStyle;
            painter.setFont(font.mFont != nullptr ? font.mFont->mFont : QFont());
            painter.setPen(font.mColour != nullptr ? *font.mColour : QColor(Qt::white));
            painter.drawText(QRect(0, 0, h, int(w - 4 * s)), Qt::AlignCenter, tr("Spacer"));
        }
    }
    Q_UNUSED(event)
}

void cAMMChannelStripWidget::changeEvent(QEvent* event)
{
    cChannelStripWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        ConfigureOverlay();
}

cAMMChannelStripDraggable::cAMMChannelStripDraggable(sChannelStripKey key, const sChannelStripWidgetStyle& style,
                                                     QWidget* parent)
    : cChannelStripDraggable(key, style, parent)
{
    // The base's plain strip is kept under the AMM picture, not deleted: the base reads it for its
    // hover icon and active geometry, which would then use a deleted widget.
    auto* picture = new cAMMChannelStripWidget(key, style, this);
    picture->move(18, 18);
    picture->raise();
    picture->show();
}

#include "moc_AMMChannelStripWidget.cpp"
