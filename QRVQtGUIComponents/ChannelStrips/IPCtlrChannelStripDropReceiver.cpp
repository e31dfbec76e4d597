#include "QRVQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/LayerWidgetBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

namespace {

const QColor kNoMixColour(0, 0, 0, 0);
constexpr int kBarLighter = 125;

bool IsMatrix(const sChannelStripKey& key)
{
    return key.mChannelStripType == CST_MONO_MATRIX || key.mChannelStripType == CST_STEREO_MATRIX;
}

} // namespace

cIPCtlrChannelStripDropReceiver::cIPCtlrChannelStripDropReceiver(UBYTE layer, UBYTE strip, sChannelStripKey stripKey,
                                                                 sChannelStripKey mixKey, cIPCtlrUIManager* manager,
                                                                 int stripWidth, QWidget* parent)
    : cStripAssignChannelStripDropReceiverBase(layer, strip, stripKey, stripWidth, parent)
    , mManager(manager)
    , mMixColourBar(new cColouredWidget(this, kNoMixColour))
{
    // Four pixels high, a third of the way down, inset 10 pixels either side.
    const int top = int(height() * 0.35);
    mMixColourBar->setGeometry(QRect(QPoint(10, top), QPoint(width() - 11, top + 3)));
    mMixColourBar->setAttribute(Qt::WA_TransparentForMouseEvents);
    UpdateMixChannel(mixKey);
}

void cIPCtlrChannelStripDropReceiver::UpdateMixChannel(sChannelStripKey mixKey)
{
    if (!mMixChannel.isNull())
        disconnect(mMixChannel.data(), qOverload<QColor>(&cChannel::ColourChanged), this,
                   &cIPCtlrChannelStripDropReceiver::MixChannelColourChangedSlot);
    mMixChannel = nullptr;
    QColor colour = kNoMixColour;
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    cChannel* mix = channels != nullptr ? channels->GetChannel(mixKey) : nullptr;
    if (mix != nullptr && mStripKey != sChannelStripKey{} && mixKey != sChannelStripKey{}) {
        mMixChannel = mix;
        connect(mix, qOverload<QColor>(&cChannel::ColourChanged), this,
                &cIPCtlrChannelStripDropReceiver::MixChannelColourChangedSlot);
        colour = mix->GetQColour();
    }
    MixChannelColourChangedSlot(colour);
    mMixKey = mixKey;
}

void cIPCtlrChannelStripDropReceiver::MixChannelColourChangedSlot(QColor colour)
{
    mMixColourBar->SetColour(colour.lighter(kBarLighter));
}

QColor cIPCtlrChannelStripDropReceiver::GetMixBarColour() const
{
    return mMixColourBar->Colour();
}

void cIPCtlrChannelStripDropReceiver::UpdateChannelKeys(sChannelStripKey stripKey, sChannelStripKey mixKey)
{
    RecreateStripWidget(stripKey);
    UpdateMixChannel(mixKey);
}

sChannelStripKey cIPCtlrChannelStripDropReceiver::CalculateTargetMixKeyFromSourceKey(sChannelStripKey stripKey) const
{
    const sChannelStripKey mix = mManager.isNull() ? sChannelStripKey{} : mManager->GetMixChannelKey();
    switch (stripKey.mChannelStripType) {
    case CST_INPUT:
    case CST_FX_RETURN:
        return IsMatrix(mix) ? sChannelStripKey{} : mix;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        return mix;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
        return IsMatrix(mix) ? mix : sChannelStripKey{};
    case CST_UNUSED:
        DebugErrTrace(TRACE_HERE, "Invalid channel type");
        return sChannelStripKey{};
    default:
        if (ULONG(stripKey.mChannelStripType) >= NUMBER_OF_CHANNEL_STRIP_TYPES)
            DebugErrTrace(TRACE_HERE, "Invalid channel type");
        return sChannelStripKey{};
    }
}

void cIPCtlrChannelStripDropReceiver::DropAction(cDragSource* source)
{
    if (auto* place = qobject_cast<cIPCtlrChannelStripDropReceiver*>(source)) {
        // The manager swaps the strips' settings and reports the new keys; its owner shows them.
        if (place != this && !mManager.isNull())
            mManager->ChannelStripsSwapped(mLayerIndex, mStripIndex, place->GetStripIndex());
        return;
    }
    if (auto* strip = qobject_cast<cChannelStripDragSource*>(source)) {
        const sChannelStripKey key = strip->GetStripKey();
        AssignStrips(key, CalculateTargetMixKeyFromSourceKey(key));
        return;
    }
    if (auto* block = qobject_cast<cChannelBlockDragSource*>(source)) {
        auto* layer = qobject_cast<cLayerWidgetBase*>(parentWidget());
        if (layer == nullptr) {
            DebugErrTrace(TRACE_HERE, "Block dropped on a controller place outside a layer");
            return;
        }
        layer->AssignFromBlockSource(this, block);
    }
}

void cIPCtlrChannelStripDropReceiver::AssignStrips(sChannelStripKey stripKey, sChannelStripKey mixKey)
{
    RecreateStripWidget(stripKey);
    UpdateMixChannel(mixKey);
    PerformAssignTasks({sIPCtlrStripAssignmentTask{mLayerIndex, mStripIndex, stripKey, mixKey}});
}

void cIPCtlrChannelStripDropReceiver::AssignStrip(sChannelStripKey key)
{
    AssignStrips(key, CalculateTargetMixKeyFromSourceKey(key));
}

void cIPCtlrChannelStripDropReceiver::PerformAssignTasks(const QList<sIPCtlrStripAssignmentTask>& tasks)
{
    if (mManager.isNull()) {
        DebugErrTrace(TRACE_HERE, "No remote controller manager to assign the strip through");
        return;
    }
    for (const sIPCtlrStripAssignmentTask& task : tasks)
        mManager->ChannelStripAssigned(task.mLayer, task.mStrip, task.mStripKey, task.mMixKey);
}

void cIPCtlrChannelStripDropReceiver::ReciprocalDropAction(cChannelStripDropReceiverBase* other)
{
    if (other == nullptr)
        return;
    auto* place = qobject_cast<cIPCtlrChannelStripDropReceiver*>(other);
    const sChannelStripKey stripKey = other->GetStripKey();
    const sChannelStripKey mixKey =
        place != nullptr ? place->GetMixKey() : CalculateTargetMixKeyFromSourceKey(stripKey);
    if (stripKey == mStripKey && mixKey == mMixKey)
        return;
    AssignStrips(stripKey, mixKey);
}

void cIPCtlrChannelStripDropReceiver::DropEvent(cDropReceiver* target)
{
    if (target == nullptr && mStripKey != sChannelStripKey{})
        AssignStrips(sChannelStripKey{}, sChannelStripKey{});
}

#include "moc_IPCtlrChannelStripDropReceiver.cpp"
