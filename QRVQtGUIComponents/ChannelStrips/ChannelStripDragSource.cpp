#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include <cmath>

namespace {

// The picture's border left of and above its strip, not scaled.
constexpr int kDraggableBorder = 18;

} // namespace

cChannelStripDragSource::cChannelStripDragSource(sChannelStripKey key, int stripWidth, QWidget* parent)
    : cDragSource(parent)
    , mStripKey(key)
{
    const double scale = cScreenScaling::GetScalingFactor();
    sChannelStripWidgetStyle style;
    style.mOutlined = true;
    style.mTwoLineLabel = true;
    style.mNameOrientation = Qt::Vertical;
    style.mMinimumWidth = stripWidth;
    mStripWidget = new cChannelStripWidget(key, style, this, false);
    setFixedSize(mStripWidget->size() + QSize(int(std::round(6 * scale)), 0));

    // The strip sits centred, with a margin either side that does not take presses of its own.
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacerItem(new QSpacerItem(int(3 * scale), 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    layout->addWidget(mStripWidget);
    layout->addSpacerItem(new QSpacerItem(int(3 * scale), 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
}

cChannelStripDragSource::~cChannelStripDragSource()
{
    if (mStripWidget != nullptr)
        mStripWidget->deleteLater();
}

cChannelStripDraggable* cChannelStripDragSource::MakeDraggable() const
{
    auto* draggable = new cChannelStripDraggable(mStripKey, mStripWidget->GetStyle(), parentWidget());
    draggable->setGeometry(DraggableGeometry());
    return draggable;
}

cDraggableWidget* cChannelStripDragSource::CreateDraggableWidget(QPoint) const
{
    return MakeDraggable();
}

int cChannelStripDragSource::DragThreshold() const
{
    return int(5 * cScreenScaling::GetScalingFactor());
}

QRect cChannelStripDragSource::DraggableGeometry() const
{
    return mStripWidget->geometry().adjusted(-kDraggableBorder, -kDraggableBorder, 0, 0);
}

void cChannelStripDragSource::RecreateStripWidget(sChannelStripKey key)
{
    if (ULONG(key.mChannelStripType) >= NUMBER_OF_CHANNEL_STRIP_TYPES)
        DebugErrTrace(TRACE_HERE, "Recreating invalid strip (%d)", int(key.mChannelStripType));
    mStripKey = key;
    const sChannelStripWidgetStyle style = mStripWidget->GetStyle();
    // Hidden at once: the old picture must not cover the new one until it is deleted.
    mStripWidget->hide();
    mStripWidget->deleteLater();
    mStripWidget = new cChannelStripWidget(key, style, this, false);
    mStripWidget->move(int(4 * cScreenScaling::GetScalingFactor()), 0);
    mStripWidget->lower();
    mStripWidget->show();
}

#include "moc_ChannelStripDragSource.cpp"
