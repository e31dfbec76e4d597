#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelDCAStripBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/MultiChannelDCADriverHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripLinks.h"

#include <QQmlEngine>

namespace {

constexpr UWORD kDCAForceToZeroOfFirstDCA = 0x11B2;
constexpr UWORD kDCASwitchState = 0x1000;

QByteArray DCALevelsPath()
{
    const cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return QByteArray(rack != nullptr ? rack->GetUnitPrefix() : "") + "DCA Levels and Mutes";
}

} // namespace

cMultiChannelDCAStripBackEnd::cMultiChannelDCAStripBackEnd(QObject* parent)
    : QObject(parent)
    , mMembers(new QQmlObjectListModel<cChannel>(this))
{
    mHolder = qobject_cast<cMultiChannelDCADriverHolder*>(cUIManagerHolder::Instance()->GetMultiChannelDCADriverHolder());
    if (mHolder == nullptr) {
        DebugErrTrace(TRACE_HERE, "Couldn't get driver holder");
        return;
    }
    connect(mHolder, qOverload<int, cChannel*, int, bool>(&cMultiChannelDCADriverHolder::DriverValueChanged), this,
            &cMultiChannelDCAStripBackEnd::DriverValueChanged);
    connect(mHolder, &cMultiChannelDCADriverHolder::ResyncRequired, this, &cMultiChannelDCAStripBackEnd::ResyncOnList,
            Qt::QueuedConnection);
}

cMultiChannelDCAStripBackEnd::~cMultiChannelDCAStripBackEnd()
{
    // The fader-to-zero switch goes with the strip and takes its link down as it goes; a link
    // still waiting for it in the builder's queue is forgotten, so that none is made to a gone
    // switch, nor to a later strip's switch of the same name.
    MultiChannelStripLinks::ForgetAll(mLinks);
    mMembers->clear();
    mMemberIndexes.clear();
}

void cMultiChannelDCAStripBackEnd::AddMember(int row, cChannel* channel)
{
    // The list adopts an item without a parent and would delete it with itself: a member stays the
    // channel manager's, and the QML engine must not collect it either.
    const bool hadParent = channel->parent() != nullptr;
    mMembers->insert(row, channel);
    if (!hadParent && channel->parent() == mMembers)
        channel->setParent(nullptr);
    QQmlEngine::setObjectOwnership(channel, QQmlEngine::CppOwnership);
}

void cMultiChannelDCAStripBackEnd::DriverValueChanged(int DCANumber, cChannel* RelevantChannel,
                                                      int RelevantChannelIndex, bool Value)
{
    if (mChannel == nullptr || RelevantChannel == nullptr || DCANumber != int(mChannel->GetChannelNumber()))
        return;
    if (Value) {
        int row = 0;
        while (row < mMemberIndexes.size() && mMemberIndexes[row] <= RelevantChannelIndex) {
            if (mMemberIndexes[row] == RelevantChannelIndex)
                return;
            ++row;
        }
        if (mMembers->contains(RelevantChannel))
            return;
        AddMember(row, RelevantChannel);
        mMemberIndexes.insert(row, RelevantChannelIndex);
        return;
    }
    const int row = mMembers->indexOf(RelevantChannel);
    if (row < 0)
        return;
    mMembers->remove(row);
    if (row < mMemberIndexes.size())
        mMemberIndexes.removeAt(row);
}

void cMultiChannelDCAStripBackEnd::ResyncOnList()
{
    mMembers->clear();
    mMemberIndexes.clear();
    if (mChannel == nullptr || mHolder == nullptr)
        return;
    QList<int> indexes;
    const QList<cChannel*> members = mHolder->GetOnChannelList(int(mChannel->GetChannelNumber()), indexes);
    for (int row = 0; row < members.size() && row < indexes.size(); ++row) {
        if (members[row] == nullptr || mMembers->contains(members[row]))
            continue;
        AddMember(mMembers->count(), members[row]);
        mMemberIndexes.append(indexes[row]);
    }
}

void cMultiChannelDCAStripBackEnd::setDcaChannel(cChannel* channel)
{
    // A mute group shares the DCA strips but has no members to show.
    if (channel != nullptr && !channel->IsDCA())
        channel = nullptr;
    if (channel == mChannel)
        return;
    RemoveLink();
    mChannel = channel;
    MakeLink();
    ResyncOnList();
    Q_EMIT dcaChannelChanged();
}

void cMultiChannelDCAStripBackEnd::setStripIndex(int index)
{
    if (index < 0)
        return;
    if (index != mStripIndex) {
        if (mStripIndex >= 0)
            DebugErrTrace(TRACE_HERE, "Strip index should not be changed");
        mStripIndex = index;
        Q_EMIT stripIndexChanged();
    }
    // A driver handed over before the index is named now.
    if (mFaderToZeroDriver != nullptr && mFaderToZeroDriver->netObjectName().isEmpty())
        mFaderToZeroDriver->setNetObjectName(QString::asprintf("MultiChannel DCA Fader To Zero %d", mStripIndex), true);
    MakeLink();
}

void cMultiChannelDCAStripBackEnd::setDcaFaderToZeroDriver(cQtSignalSlotSwitchDriver* driver)
{
    if (driver == mFaderToZeroDriver)
        return;
    RemoveLink();
    mFaderToZeroDriver = driver;
    if (driver != nullptr && mStripIndex >= 0 && driver->netObjectName().isEmpty())
        driver->setNetObjectName(QString::asprintf("MultiChannel DCA Fader To Zero %d", mStripIndex), true);
    MakeLink();
    Q_EMIT dcaFaderToZeroDriverChanged();
}

void cMultiChannelDCAStripBackEnd::MakeLink()
{
    if (!mLinks.empty() || mChannel == nullptr || mFaderToZeroDriver == nullptr)
        return;
    MultiChannelStripLinks::Queue(mLinks, DCALevelsPath(),
                                  UWORD(kDCAForceToZeroOfFirstDCA + mChannel->GetChannelNumber()),
                                  mFaderToZeroDriver->netObjectName().toLocal8Bit(), kDCASwitchState, true, true);
}

void cMultiChannelDCAStripBackEnd::RemoveLink()
{
    MultiChannelStripLinks::RemoveAll(mLinks);
}

#include "moc_MultiChannelDCAStripBackEnd.cpp"
