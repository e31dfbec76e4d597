#include "QRVQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QHBoxLayout>

#include <cstdlib>

namespace {

const QColor kMeterOverlayHidden(0, 0, 0, 0);
const QColor kMeterHoverRed(255, 0, 0, 130);
const QColor kRemoveRed(255, 0, 0, 255);
const QColor kTargetBlue(0, 0, 255, 255);
constexpr int kGapMinimumWidth = 10;
constexpr int kInnerGapMaximumWidth = 20;

int MeterStripWidth()
{
    return cQRVScreenScaling::Truncated(27);
}

} // namespace

cMeterStripDropReceiver::cMeterStripDropReceiver(sChannelStripKey key, QWidget* parent)
    : cChannelStripDragSource(key, MeterStripWidth(), parent)
{
    Finish();
}

cMeterStripDropReceiver::cMeterStripDropReceiver(QWidget* parent)
    : cChannelStripDragSource(sChannelStripKey{}, MeterStripWidth(), parent)
    , mIsEmptySlot(true)
    , mIsEndStrip(true)
    , mOverlayPosition(OVERLAY_LEFT)
{
    mStripWidget->hide();
    Finish();
}

void cMeterStripDropReceiver::Finish()
{
    mHoverOverlay = new cColouredWidget(this, kMeterOverlayHidden);
    mHoverOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetupLayout();
    SetFixedSize();
    mHoverOverlay->hide();
    mHoverOverlay->resize(mStripWidget->size());
    mHoverOverlay->raise();
}

void cMeterStripDropReceiver::SetupLayout()
{
    delete layout();
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(mStripWidget);
    row->addStretch();
}

void cMeterStripDropReceiver::SetFixedSize()
{
    const int stripHeight = mStripWidget->height();
    if (mIsEmptySlot) {
        setMinimumSize(kGapMinimumWidth, stripHeight);
        setMaximumSize(mIsEndStrip ? QWIDGETSIZE_MAX : kInnerGapMaximumWidth, stripHeight);
    } else {
        setFixedSize(mStripWidget->size());
    }
    if (mHoverOverlay == nullptr)
        return;
    const int y = (height() - mHoverOverlay->height()) / 2;
    int x = (width() - mHoverOverlay->width()) / 2;
    if (mOverlayPosition == OVERLAY_RIGHT)
        x = width() - mHoverOverlay->width();
    else if (mOverlayPosition == OVERLAY_LEFT)
        x = 0;
    mHoverOverlay->move(x, y);
}

void cMeterStripDropReceiver::SetEndStrip(bool endStrip, eOverlayPosition position)
{
    mIsEndStrip = endStrip;
    mOverlayPosition = position;
    SetFixedSize();
}

bool cMeterStripDropReceiver::IsAdjacentInRow(cDragSource* source) const
{
    auto* place = qobject_cast<cMeterStripDropReceiver*>(source);
    return place != nullptr && place->mRowIndex == mRowIndex && std::abs(place->mIndexInRow - mIndexInRow) == 1;
}

bool cMeterStripDropReceiver::AcceptsDrop(cDragSource* source)
{
    if (!mIsEmptySlot)
        return true;
    auto* place = qobject_cast<cMeterStripDropReceiver*>(source);
    if (place != nullptr && place->mRowIndex == mRowIndex)
        return !IsAdjacentInRow(source);
    return mRowHasSpace;
}

void cMeterStripDropReceiver::ShowOverlay(const QColor& colour)
{
    mHoverOverlay->SetColour(colour);
    mHoverOverlay->show();
    mHoverOverlay->raise();
}

QColor cMeterStripDropReceiver::GetOverlayColour() const
{
    return mHoverOverlay->isVisibleTo(this) ? mHoverOverlay->Colour() : kMeterOverlayHidden;
}

void cMeterStripDropReceiver::HoverEnter(cDragSource* source)
{
    if (!AcceptsDrop(source) || (mIsEmptySlot && IsAdjacentInRow(source)))
        return;
    SetFixedSize();
    ShowOverlay(kMeterHoverRed);
}

void cMeterStripDropReceiver::HoverLeave()
{
    SetFixedSize();
    mHoverOverlay->hide();
}

void cMeterStripDropReceiver::SourceHoverEnter(cDropReceiver*)
{
    SetFixedSize();
    mHoverOverlay->hide();
}

void cMeterStripDropReceiver::SourceHoverLeave()
{
    SetFixedSize();
    // Dropped here the strip would leave the layout.
    ShowOverlay(kRemoveRed);
}

void cMeterStripDropReceiver::TakeKey(sChannelStripKey key)
{
    RecreateStripWidget(key);
    mStripWidget->move(0, 0);
    if (mIsEmptySlot) {
        mIsEmptySlot = false;
        mStripWidget->show();
        SetFixedSize();
        Q_EMIT EmptyFilled();
    }
    Q_EMIT StateChanged();
}

void cMeterStripDropReceiver::DropAction(cDragSource* source)
{
    auto* strip = qobject_cast<cChannelStripDragSource*>(source);
    if (strip == nullptr || !AcceptsDrop(source))
        return;
    const sChannelStripKey key = strip->GetStripKey();
    if (ULONG(key.mChannelStripType) >= NUMBER_OF_CHANNEL_STRIP_TYPES)
        DebugErrTrace(TRACE_HERE, "Invalid channel strip type (NewChannelStripKey.mChannelStripType) in DropAction");
    if (auto* place = qobject_cast<cMeterStripDropReceiver*>(source)) {
        if (mIsEmptySlot && IsAdjacentInRow(source))
            return;
        if (place != this)
            place->ReciprocalDropAction(this);
    }
    if (key == mStripKey && !mIsEmptySlot)
        return;
    TakeKey(key);
}

void cMeterStripDropReceiver::ReciprocalDropAction(cMeterStripDropReceiver* other)
{
    if (other == nullptr || !AcceptsDrop(other))
        return;
    if (other->mStripKey != sChannelStripKey{} || !other->mIsEmptySlot) {
        if (other->mStripKey == mStripKey && !mIsEmptySlot)
            return;
        TakeKey(other->mStripKey);
        return;
    }
    // The strip moved into the gap: its old place is to go.
    RecreateStripWidget(sChannelStripKey{});
    mStripWidget->move(0, 0);
    Q_EMIT StripRemoved();
}

void cMeterStripDropReceiver::DropEvent(cDropReceiver* target)
{
    if (target != nullptr)
        return;
    Q_EMIT StripRemoved();
    if (mStripKey != sChannelStripKey{}) {
        RecreateStripWidget(sChannelStripKey{});
        mStripWidget->move(0, 0);
    }
}

void cMeterStripDropReceiver::SetDisplayAsDropTarget(cDragSource* source, bool on)
{
    if (mShownAsDropTarget == on)
        return;
    if (on && (qobject_cast<cChannelStripDragSource*>(source) == nullptr || !AcceptsDrop(source)))
        return;
    mShownAsDropTarget = on;
    SetFixedSize();
    if (on)
        ShowOverlay(kTargetBlue);
    else
        mHoverOverlay->hide();
}

cDraggableWidget* cMeterStripDropReceiver::CreateDraggableWidget(QPoint) const
{
    cChannelStripDraggable* draggable = MakeDraggable();
    draggable->SetTrashIfNoTarget(true);
    draggable->SetSwapping(true);
    draggable->SetDragSource(this);
    return draggable;
}

#include "moc_MeterStripDropReceiver.cpp"
