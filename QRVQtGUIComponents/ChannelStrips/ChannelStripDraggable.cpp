#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"

namespace {

// Where the strip sits in its picture, not scaled.
constexpr int kDraggableStripOffset = 18;

} // namespace

cChannelStripDraggable::cChannelStripDraggable(sChannelStripKey key, sChannelStripWidgetStyle style, QWidget* parent)
    : cDraggableWidget(parent)
    , mStripWidget(new cChannelStripWidget(key, style, this, false))
    , mHoverIcon(this)
{
    mStripWidget->move(kDraggableStripOffset, kDraggableStripOffset);
}

void cChannelStripDraggable::HoverEnter(cDropReceiver* receiver)
{
    mHoverIcon.HoverEnter(mSwapping, mDragSourceReceiver == nullptr || receiver == mDragSourceReceiver,
                          mStripWidget->width());
}

void cChannelStripDraggable::HoverLeave()
{
    mHoverIcon.HoverLeave(mTrashIfNoTarget, mStripWidget->width());
}

QRect cChannelStripDraggable::ActiveGeometry()
{
    return mStripWidget->geometry().translated(pos());
}

QString cChannelStripDraggable::GetShownIcon() const
{
    return mHoverIcon.GetShownIcon();
}

#include "moc_ChannelStripDraggable.cpp"
