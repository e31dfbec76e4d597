#include "QRVQtGUIComponents/ChannelStrips/StripDragProducer.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

cStripDragProducer::cStripDragProducer(bool blockSelectAvailable, QWidget* parent)
    : QWidget(parent)
    , mBlockSelectAvailable(blockSelectAvailable)
{
    setFocusPolicy(Qt::ClickFocus);
}

void cStripDragProducer::InstallBlockSelectSwitch(cSwitchWidget* blockSelectSwitch)
{
    if (blockSelectSwitch == nullptr) {
        DebugErrTrace(TRACE_HERE, "No block select switch to install");
        return;
    }
    mBlockSelectSwitch = blockSelectSwitch;
    connect(blockSelectSwitch, SIGNAL(StateChangedSignal(UBYTE)), this, SLOT(BlockSelectModeChanged(UBYTE)));
}

void cStripDragProducer::BlockSelectModeChanged(UBYTE Mode)
{
    if (Mode == 0) {
        DeselectDragQueue();
        mDragQueue.clear();
    }
    Q_EMIT DragSelectionChanged(UBYTE(mDragQueue.size()));
}

void cStripDragProducer::DeselectDragQueue()
{
    for (const QPointer<cChannelStripWidget>& strip : qAsConst(mDragQueue)) {
        if (!strip.isNull())
            strip->SetSelected(false);
    }
}

void cStripDragProducer::ClearDragQueue()
{
    mDragQueue.clear();
}

QList<sChannelStripKey> cStripDragProducer::GetDraggedStrips() const
{
    QList<sChannelStripKey> keys;
    for (const QPointer<cChannelStripWidget>& strip : mDragQueue) {
        if (!strip.isNull())
            keys.append(strip->GetRequestedKey());
    }
    return keys;
}

QList<cChannelStripWidget*> cStripDragProducer::GetBlock(cChannelStripWidget* first, cChannelStripWidget* second)
{
    DebugErrTrace(TRACE_HERE, "Must subclass cStripDragProducer to define block select functionality. Check with "
                              "mBlockSelectAvailable.");
    return {first, second};
}

#include "moc_StripDragProducer.cpp"
