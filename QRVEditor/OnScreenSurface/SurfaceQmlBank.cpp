#include "QRVEditor/OnScreenSurface/SurfaceQmlBank.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"
#include "QRVEditor/OnScreenSurface/internal/DeleteListItems.h"

namespace {

cQtSignalSlotSwitchDriver* MakeLayerDriver(const QString& name)
{
    auto* driver = new cQtSignalSlotSwitchDriver(nullptr, cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
    driver->setNetObjectName(name, true);
    return driver;
}


} // namespace

cSurfaceQmlBank::cSurfaceQmlBank(eBank bank, cSurfaceQmlBackEnd* backEnd, QObject* parent)
    : QObject(parent)
    , mBackEnd(backEnd)
    , mBank(bank)
    , mBankNumber(int(bank) + 1)
    , mStrips(new QQmlObjectListModel<cSurfaceQmlStrip>(this))
    , mLayerSwitches(new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this))
    , mPeakLEDs(new QQmlObjectListModel<cQtSignalSlotSwitchDriver>(this))
{
    if (mBackEnd == nullptr)
        DebugErrTrace(TRACE_HERE, "Back end should not be null");
    const int strips = mBackEnd != nullptr ? mBackEnd->GetSurfaceHardware().GetNumberOfStripsForBank(bank) : 0;
    const int firstStrip = mBackEnd != nullptr ? mBackEnd->GetSurfaceHardware().GetStripOffsetForBank(bank) : 0;
    for (int i = 0; i < strips; ++i)
        mStrips->append(new cSurfaceQmlStrip(firstStrip + 1 + i, mBankNumber, i, mBackEnd, this));
    const cQmlAssignmentsUtility& utility = *cQmlAssignmentsUtility::GetInstance();
    for (int layer = 1; layer <= kNumberOfLayers; ++layer) {
        mLayerSwitches->append(MakeLayerDriver(utility.qmlControlSurfaceFaderBankLayerSwitchName(mBankNumber, layer)));
        utility.createControlSurfaceFaderBankLayerSwitchLink(mBankNumber, layer);
    }
    for (int layer = 1; layer <= kNumberOfLayers; ++layer) {
        mPeakLEDs->append(MakeLayerDriver(utility.qmlControlSurfaceFaderBankLayerPeakLEDName(mBankNumber, layer)));
        utility.createControlSurfaceFaderBankLayerPeakLEDLink(mBankNumber, layer);
    }
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    // A new mixer or input configuration gives the channel model's channels other strip keys
    // while the surface's strips keep theirs: the strips are matched to the channels again, or
    // a strip goes on showing the channel that now stands for another strip.
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cSurfaceQmlBank::UpdateChannelStripListContents);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cSurfaceQmlBank::UpdateChannelStripListContents);
    if (cUIBankSwitcherManager* client = holder->GetBankSwitcherManager()) {
        connect(client, &cUIBankSwitcherManager::BankSwitcherLayerChange, this,
                &cSurfaceQmlBank::BankSwitcherLayerChange);
        connect(client, &cUIBankSwitcherManager::BankSpillConfigurationChanged, this,
                &cSurfaceQmlBank::BankSpillConfigurationChangedSlot);
        // A spill that starts or ends changes only the spilt flag, on a signal of its own: without
        // it the strips would go on showing the layer's channels, or the spill's.
        connect(client, &cUIBankSwitcherManager::BankSpiltChanged, this,
                &cSurfaceQmlBank::BankSpillConfigurationChangedSlot);
        connect(client, &cUIBankSwitcherManager::VisibleChannelStripsAssignmentsChanged, this,
                &cSurfaceQmlBank::VisibleChannelStripsAssignmentsChanged);
    }
    UpdateChannelStripListContents();
}

cSurfaceQmlBank::~cSurfaceQmlBank()
{
    cMessagesPollLocker lock;
    DeleteListItems(*mStrips);
    DeleteListItems(*mLayerSwitches);
    DeleteListItems(*mPeakLEDs);
}

int cSurfaceQmlBank::GetCurrentLayerIndex() const
{
    for (int i = 0; i < mLayerSwitches->size(); ++i) {
        if (mLayerSwitches->at(i)->GetValue())
            return i;
    }
    return -1;
}

void cSurfaceQmlBank::changeCurrentLayerToNext(bool Up)
{
    const int current = GetCurrentLayerIndex();
    if (current < 0)
        return;
    const int layers = mLayerSwitches->size();
    const int next = Up ? (current + layers - 1) % layers : (current + 1) % layers;
    mLayerSwitches->at(next)->setValue(true);
}

void cSurfaceQmlBank::BankSwitcherLayerChange(eBank Bank, UBYTE Layer)
{
    if (Bank != mBank)
        return;
    mCurrentLayer = Layer;
    UpdateChannelStripListContents();
}

void cSurfaceQmlBank::BankSpillConfigurationChangedSlot(eBank Bank)
{
    if (Bank == mBank)
        UpdateChannelStripListContents();
}

void cSurfaceQmlBank::VisibleChannelStripsAssignmentsChanged()
{
    UpdateChannelStripListContents();
}

void cSurfaceQmlBank::UpdateChannelStripListContents()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cUIBankSwitcherManager* client = holder->GetBankSwitcherManager();
    const cChannelManager* channels = holder->GetChannelManager();
    if (client == nullptr || channels == nullptr)
        return;
    const UBYTE layer = UBYTE(mCurrentLayer);
    const QList<sChannelStripKey> keys = client->GetBankSpilt(mBank) ? client->GetSpillChannelStripKeys(mBank, layer)
                                                                     : client->GetVisibleChannelStripKeys(mBank, layer);
    if (keys.size() != mStrips->size()) {
        DebugErrTrace(TRACE_HERE, "Size mismatch");
        return;
    }
    for (int i = 0; i < keys.size(); ++i)
        mStrips->at(i)->SetChannel(channels->GetChannel(keys[i]));
}

#include "moc_SurfaceQmlBank.cpp"
