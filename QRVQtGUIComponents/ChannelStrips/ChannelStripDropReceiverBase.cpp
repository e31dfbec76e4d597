#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiverBase.h"

#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

namespace {

const QColor kOverlayHidden(0, 0, 0, 0);
const QColor kPlaceHoverRed(255, 0, 0, 130);
constexpr int kOverlayCorners = 15;

} // namespace

cChannelStripDropReceiverBase::cChannelStripDropReceiverBase(sChannelStripKey key, int stripWidth, QWidget* parent)
    : cChannelStripDragSource(key, stripWidth, parent)
{
    Squishable = true;
    DynamicWidget = true;
    mStripWidget->Squishable = false;
}

void cChannelStripDropReceiverBase::ReciprocalDropAction(cChannelStripDropReceiverBase* other)
{
    if (other == nullptr || other->GetStripKey() == mStripKey)
        return;
    AssignStrip(other->GetStripKey());
}

int cChannelStripDropReceiverBase::GetGlobalXCoordinate() const
{
    return mapToGlobal(QPoint(0, 0)).x();
}

int cChannelStripDropReceiverBase::GetGlobalYCoordinate() const
{
    return mapToGlobal(QPoint(0, 0)).y();
}

cStripAssignChannelStripDropReceiverBase::cStripAssignChannelStripDropReceiverBase(UBYTE layerIndex, UBYTE stripIndex,
                                                                                   sChannelStripKey key,
                                                                                   int stripWidth, QWidget* parent)
    : cChannelStripDropReceiverBase(key, stripWidth, parent)
    , mLayerIndex(layerIndex)
    , mStripIndex(stripIndex)
    , mHoverOverlay(new cColouredWidget(this, kOverlayHidden))
{
    const double scale = cScreenScaling::GetScalingFactor();
    mHoverOverlay->setGeometry(QRect(QPoint(int(4 * scale), 0), mStripWidget->size()));
    mHoverOverlay->SetRoundedCornerFlags(kOverlayCorners);
    mHoverOverlay->SetCornerRadius(int(4 * scale), 0);
    // A mark only: presses belong to the place beneath.
    mHoverOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    mHoverOverlay->raise();
    mHoverOverlay->hide();
}

cDraggableWidget* cStripAssignChannelStripDropReceiverBase::CreateDraggableWidget(QPoint) const
{
    cChannelStripDraggable* draggable = MakeDraggable();
    draggable->SetTrashIfNoTarget(true);
    draggable->SetSwapping(true);
    draggable->SetDragSource(this);
    return draggable;
}

void cStripAssignChannelStripDropReceiverBase::ShowHoverOverlay()
{
    // Told again at every move of a drag over the place: only a change costs a repaint.
    if (mHoverOverlay->isVisibleTo(this) && mHoverOverlay->Colour() == kPlaceHoverRed)
        return;
    mHoverOverlay->SetColour(kPlaceHoverRed);
    mHoverOverlay->show();
    mHoverOverlay->raise();
}

void cStripAssignChannelStripDropReceiverBase::HoverEnter(cDragSource*)
{
    ShowHoverOverlay();
}

void cStripAssignChannelStripDropReceiverBase::HoverEnterSecondary(cDragSource*)
{
    ShowHoverOverlay();
}

void cStripAssignChannelStripDropReceiverBase::HoverLeave()
{
    mHoverOverlay->hide();
}

void cStripAssignChannelStripDropReceiverBase::InputOrMixConfigChanged(sChannelStripKey key)
{
    RecreateStripWidget(key);
}

bool cStripAssignChannelStripDropReceiverBase::IsHighlighted() const
{
    return mHoverOverlay->isVisibleTo(this);
}

QColor cStripAssignChannelStripDropReceiverBase::GetHoverColour() const
{
    return mHoverOverlay->Colour();
}

#include "moc_ChannelStripDropReceiverBase.cpp"
