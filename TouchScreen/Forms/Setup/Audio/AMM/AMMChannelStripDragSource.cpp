#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripDragSource.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidgetStyles.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelStripWidget.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMDropWidget.h"

namespace {

const QColor kHighlightHidden(0, 0, 0, 0);
const QColor kHighlightRed(255, 0, 0, 130);
constexpr int kAllCorners = 15;

// A key type the strips do not know is traced and shown anyway, as the rack sent it.
void TraceUnknownKey(const sChannelStripKey& key)
{
    if (ULONG(key.mChannelStripType) >= NUMBER_OF_CHANNEL_STRIP_TYPES)
        DebugErrTrace(TRACE_HERE, "Recreating invalid strip (%d)", int(key.mChannelStripType));
}

cAMMChannelStripWidget* MakeStrip(sChannelStripKey key, QWidget* parent)
{
    auto* strip = new cAMMChannelStripWidget(key, cChannelStripWidgetStyles::GetAMMChannelStripWidgetStyle(), parent);
    strip->move(cQRVScreenScaling::Truncated(4), 0);
    strip->lower();
    strip->show();
    return strip;
}

} // namespace

cAMMChannelStripDragSource::cAMMChannelStripDragSource(cUIAutoMicMixerManager* manager, sChannelStripKey key,
                                                       QWidget* parent)
    : cChannelStripDragSource(key, cQRVScreenScaling::Truncated(34), parent)
    , mManager(manager)
{
    RecreateStripWidget(key);
    mStripWidget->Squishable = false;
    setFixedHeight(mStripWidget->height());
    if (manager != nullptr)
        connect(manager, &cUIAutoMicMixerManager::AMMInputsChanged, this,
                &cAMMChannelStripDragSource::AMMInputsChanged, Qt::QueuedConnection);
    if (cUIManagerHolder* managers = cUIManagerHolder::Instance())
        connect(managers, &cUIManagerHolder::InputConfigurationChanged, this,
                &cAMMChannelStripDragSource::InputConfigurationChanged, Qt::QueuedConnection);
    CheckDraggable();
}

void cAMMChannelStripDragSource::CheckDraggable()
{
    cChannel* channel = nullptr;
    if (cUIManagerHolder* managers = cUIManagerHolder::Instance())
        if (managers->GetChannelManager() != nullptr)
            channel = managers->GetChannelManager()->GetChannel(mStripKey);
    const cUIAutoMicMixerManager::eAMMNumber amm =
        mManager.isNull() ? cUIAutoMicMixerManager::AMM_NONE : mManager->GetAMMNumberFromChannelStrip(mStripKey);
    if (channel != nullptr && channel->IsStereo()) {
        mDraggable = false;
        mStripWidget->setEnabled(false);
    } else {
        mDraggable = amm > cUIAutoMicMixerManager::AMM_4;
        mStripWidget->setEnabled(true);
    }
    if (auto* strip = qobject_cast<cAMMChannelStripWidget*>(mStripWidget))
        strip->SetAMMNumber(amm);
}

cDraggableWidget* cAMMChannelStripDragSource::CreateDraggableWidget(QPoint) const
{
    auto* draggable = new cAMMChannelStripDraggable(mStripKey, mStripWidget->GetStyle(), parentWidget());
    draggable->setGeometry(DraggableGeometry());
    return draggable;
}

void cAMMChannelStripDragSource::RecreateStripWidget(sChannelStripKey key)
{
    TraceUnknownKey(key);
    mStripKey = key;
    if (mStripWidget != nullptr) {
        mStripWidget->hide();
        mStripWidget->deleteLater();
    }
    mStripWidget = MakeStrip(key, this);
}

void cAMMChannelStripDragSource::InputConfigurationChanged()
{
    CheckDraggable();
}

void cAMMChannelStripDragSource::AMMInputsChanged()
{
    CheckDraggable();
}

cAMMChannelStripDropReceiver::cAMMChannelStripDropReceiver(cUIAutoMicMixerManager* manager,
                                                           cUIAutoMicMixerManager::eAMMNumber amm, UBYTE input,
                                                           sChannelStripKey key, int width, QWidget* parent)
    : cChannelStripDropReceiverBase(key, width, parent)
    , mManager(manager)
    , mAMM(amm)
    , mInput(input)
{
    Squishable = true;
    DynamicWidget = true;
    RecreateStripWidget(key);
    setFixedHeight(mStripWidget->height());
    mHighlight = new cColouredWidget(this, kHighlightHidden);
    mHighlight->SetRoundedCornerFlags(kAllCorners);
    mHighlight->SetCornerRadius(cQRVScreenScaling::Truncated(5), cQRVScreenScaling::Truncated(5));
    mHighlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    mHighlight->setFixedSize(mStripWidget->size());
    mHighlight->move(cQRVScreenScaling::Truncated(4), 0);
    mHighlight->hide();
    mHighlight->raise();
}

void cAMMChannelStripDropReceiver::RecreateStripWidget(sChannelStripKey key)
{
    TraceUnknownKey(key);
    mStripKey = key;
    if (mStripWidget != nullptr) {
        mStripWidget->hide();
        mStripWidget->deleteLater();
    }
    mStripWidget = MakeStrip(key, this);
    mStripWidget->Squishable = false;
    if (mHighlight != nullptr)
        mHighlight->raise();
}

cDraggableWidget* cAMMChannelStripDropReceiver::CreateDraggableWidget(QPoint) const
{
    auto* draggable = new cAMMChannelStripDraggable(mStripKey, mStripWidget->GetStyle(), parentWidget());
    draggable->SetTrashIfNoTarget(true);
    draggable->SetSwapping(true);
    draggable->SetDragSource(this);
    draggable->setGeometry(DraggableGeometry());
    return draggable;
}

void cAMMChannelStripDropReceiver::DropEvent(cDropReceiver* target)
{
    if (target == nullptr && mStripKey != sChannelStripKey())
        AssignStrip(sChannelStripKey());
}

void cAMMChannelStripDropReceiver::AssignStrip(sChannelStripKey key)
{
    RecreateStripWidget(key);
    if (!mManager.isNull())
        mManager->SetAMMInput(mAMM, mInput, key);
}

void cAMMChannelStripDropReceiver::HoverEnter(cDragSource*)
{
    mHighlight->SetColour(kHighlightRed);
    mHighlight->show();
}

void cAMMChannelStripDropReceiver::HoverEnterSecondary(cDragSource* source)
{
    HoverEnter(source);
}

void cAMMChannelStripDropReceiver::HoverLeave()
{
    mHighlight->hide();
}

bool cAMMChannelStripDropReceiver::IsHighlighted() const
{
    return mHighlight->isVisibleTo(this);
}

void cAMMChannelStripDropReceiver::DropAction(cDragSource* source)
{
    if (auto* block = qobject_cast<cChannelBlockDragSource*>(source)) {
        if (auto* area = qobject_cast<cAMMDropWidget*>(parentWidget()))
            area->AssignFromBlockSource(this, block);
        return;
    }
    auto* strip = qobject_cast<cChannelStripDragSource*>(source);
    if (strip == nullptr)
        return;
    if (auto* other = qobject_cast<cAMMChannelStripDropReceiver*>(strip)) {
        if (other != this)
            SwapStrips(other);
        return;
    }
    if (strip->GetStripKey() == mStripKey)
        return;
    AssignStrip(strip->GetStripKey());
}

void cAMMChannelStripDropReceiver::SwapStrips(cAMMChannelStripDropReceiver* other)
{
    if (other == nullptr || mManager.isNull())
        return;
    QList<cUIAutoMicMixerManager::sInputToAMMAssignTask> tasks;
    tasks.append({mAMM, mInput, other->GetStripKey()});
    tasks.append({other->GetAMMNumber(), other->GetInputIndex(), mStripKey});
    mManager->PerformInputToAMMAssignTasks(tasks);
}

#include "moc_AMMChannelStripDragSource.cpp"
