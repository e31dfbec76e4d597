#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"

#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/Common/IPCtlrStageBoxSoftSettingFactory.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/UnitConversions.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUILayerData.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"

#include <QMetaType>
#include <QMutexLocker>

#include <cstdio>

namespace {

// A model's counts per layer and where its blocks lie, on this object and on the controller's
// manager.
struct sModel
{
    UBYTE mMaxLayers;
    UWORD mSwitches;
    UWORD mLEDs;
    UWORD mCCs;
    UWORD mOwnSwitch;
    UWORD mOwnLED;
    UWORD mOwnCC;
    UWORD mRemoteSwitch;
    UWORD mRemoteLED;
    UWORD mRemoteCC;
    const char* mRackName;
    const char* mSurfaceName;
};

const sModel kModels[] = {
    {6, 19, 19, 12, 0x1002, 0x1074, 0x10E6, 0x1031, 0x10A3, 0x1145, "StageBox Remta Manager %02d",
     "Surface Remta Manager %02d"},
    {6, 23, 23, 8, 0x1002, 0x108C, 0x1116, 0x1039, 0x10C3, 0x1165, "StageBox Remvo Manager %02d",
     "Surface Remvo Manager %02d"},
    {1, 0, 0, 2, 0x1002, 0x1002, 0x1002, 0x100B, 0x100B, 0x1013, "StageBox Remko Manager %02d",
     "Surface Remko Manager %02d"},
    {1, 8, 8, 0, 0x1002, 0x100A, 0, 0x1015, 0x101D, 0, "StageBox IP GPIO Manager %02d",
     "Surface IP GPIO Manager %02d"},
};

const sModel* FindModel(eIPControllerManagerType type)
{
    return unsigned(type) < sizeof(kModels) / sizeof(kModels[0]) ? &kModels[type] : nullptr;
}

constexpr UWORD kRemoteNumberOfLayers = 0x1008;
constexpr UWORD kRemoteMixChannel = 0x1009;

} // namespace

cIPCtlrUIManager::cIPCtlrUIManager(const char* name, bool rackSide)
    : QObject(nullptr)
    , cNetObject(name, kNumberOfParameters, true, false)
    , mRackSide(rackSide)
{
    // The forms take the changes queued, from the syscall thread.
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    if (rackSide)
        mFactory = std::make_unique<cIPCtlrStageBoxSoftSettingFactory>();
    else
        mFactory = std::make_unique<cIPCtlrSurfaceSoftSettingFactory>();
    InitMemberData();
    mReconfigureCountdown = 1;
}

cIPCtlrUIManager::~cIPCtlrUIManager()
{
    Unregister();
}

void cIPCtlrUIManager::InitMemberData()
{
    {
        QMutexLocker lock(&mMutex);
        mLayout = sLayout{};
        for (auto& layer : mLayers)
            layer.reset();
        mMixChannelKey = sChannelStripKey{};
    }
    mSelectedType = IP_CONTROLLER_REMTA;
    mSelectedSlot = 0;
    mNumberOfLayers = 1;
    mCurrentUILayer = 0;
    Q_EMIT MixChannelChanged(sChannelStripKey{});
    ReadDefaultUpperKeyFunctionFromFile(mRackSide);
    ReadDefaultLowerKeyFunctionFromFile(mRackSide);
    ReadDefaultCCShiftFunctionFromFile();
    mPAFLNumber = 0;
    if (!mRackSide) {
        const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        if (surface != nullptr)
            mPAFLNumber = surface->GetPAFLNumber();
    }
    mLinked = false;
}

bool cIPCtlrUIManager::SetupLayout(sLayout& layout) const
{
    const sModel* model = FindModel(layout.mType);
    if (model == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unknown Manager Type");
        SetupDynamicParameterPoints(layout);
        return false;
    }
    layout.mMaxNumOfLayers = model->mMaxLayers;
    layout.mSwitches = model->mSwitches;
    layout.mLEDs = model->mLEDs;
    layout.mCCs = model->mCCs;
    return SetupDynamicParameterPoints(layout);
}

bool cIPCtlrUIManager::SetupDynamicParameterPoints(sLayout& layout) const
{
    const sModel* model = FindModel(layout.mType);
    if (model == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unknown Manager Type");
        return false;
    }
    layout.mFirstSwitch = model->mOwnSwitch;
    layout.mFirstLED = model->mOwnLED;
    layout.mFirstCC = model->mOwnCC;
    return true;
}

cIPCtlrUIManager::sLayout cIPCtlrUIManager::Layout() const
{
    QMutexLocker lock(&mMutex);
    return mLayout;
}

eIPControllerManagerType cIPCtlrUIManager::GetManagerType() const
{
    return Layout().mType;
}

UBYTE cIPCtlrUIManager::GetSlot() const
{
    return Layout().mSlot;
}

UBYTE cIPCtlrUIManager::GetMaxNumberOfLayers() const
{
    return Layout().mMaxNumOfLayers;
}

sChannelStripKey cIPCtlrUIManager::GetMixChannelKey() const
{
    QMutexLocker lock(&mMutex);
    return mMixChannelKey;
}

// Rests once it is configured for the selected unit; a new selection wakes it.
void cIPCtlrUIManager::ActionTick()
{
    const cSystemBuilder* builder = gSystemBuilder.Load();
    const bool builderBusy = builder != nullptr && builder->IsBusy();
    if (mReconfigureCountdown != 0 && !builderBusy) {
        --mReconfigureCountdown;
        if (mReconfigureCountdown == 0)
            Configure();
        return;
    }
    const auto selectedType = eIPControllerManagerType(mSelectedType.load());
    const auto selectedSlot = UBYTE(mSelectedSlot.load());
    bool selected;
    {
        QMutexLocker lock(&mMutex);
        selected = selectedType == mLayout.mType && selectedSlot == mLayout.mSlot;
    }
    if (selected) {
        if (mReconfigureCountdown == 0)
            RestFromTicks();
        return;
    }
    if (mLinked)
        CreateAssignments(1);
    {
        QMutexLocker lock(&mMutex);
        mLayout.mType = selectedType;
        mLayout.mSlot = selectedSlot;
    }
    mReconfigureCountdown = kReconfigureTicks;
}

void cIPCtlrUIManager::Configure()
{
    {
        QMutexLocker lock(&mMutex);
        SetupLayout(mLayout);
        for (UBYTE i = 0; i < kLayerSlots; ++i) {
            mLayers[i].reset();
            if (i < mLayout.mMaxNumOfLayers)
                mLayers[i] = std::make_unique<cIPCtlrUILayerData>(mLayout.mSwitches, mLayout.mLEDs, mLayout.mCCs,
                                                                  mLayout.mType);
        }
    }
    CreateAssignments(0);
    Q_EMIT SelectedUnitChanged();
    mCurrentUILayer = 0;
    Q_EMIT UILayerChanged(0);
}

void cIPCtlrUIManager::CreateAssignments(UBYTE remove)
{
    mLinked = remove == 0;
    const sLayout layout = Layout();
    const sModel* model = FindModel(layout.mType);
    if (model == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unknown Manager type");
        return;
    }
    const char* prefix = "";
    if (mRackSide) {
        const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        if (rack != nullptr)
            prefix = rack->GetUnitPrefix();
    } else {
        const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        if (surface != nullptr)
            prefix = surface->GetUnitPrefix();
    }
    char name[64];
    std::snprintf(name, sizeof(name), mRackSide ? model->mRackName : model->mSurfaceName, int(layout.mSlot) + 1);
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", prefix, name);

    auto queue = [&](UWORD remoteFirst, UWORD ownFirst, UWORD count) {
        for (UWORD i = 0; i < count; ++i)
            CreateAssignmentsUtility(path, UWORD(remoteFirst + i), GetName(), UWORD(ownFirst + i), true, remove, 1);
    };
    queue(model->mRemoteSwitch, model->mOwnSwitch, UWORD(model->mSwitches * model->mMaxLayers));
    queue(model->mRemoteLED, model->mOwnLED, UWORD(model->mLEDs * model->mMaxLayers));
    queue(model->mRemoteCC, model->mOwnCC, UWORD(model->mCCs * model->mMaxLayers));
    if (layout.mType != IP_CONTROLLER_GPIO_UNIT) {
        queue(kRemoteNumberOfLayers, kNumberOfLayersParameter, 1);
        queue(kRemoteMixChannel, kMixChannelParameter, 1);
    }
}

void cIPCtlrUIManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kMixChannelParameter) {
        if (message.GetLength() < 2) {
            DebugErrTrace(TRACE_HERE, "Mix channel key of %d bytes refused", int(message.GetLength()));
            return;
        }
        sChannelStripKey key;
        key.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(0));
        key.mChannelStripTypeNumber = message.GetDataBufferUBYTE(1);
        bool changed = false;
        {
            QMutexLocker lock(&mMutex);
            changed = key != mMixChannelKey;
            if (changed)
                mMixChannelKey = key;
        }
        if (changed)
            Q_EMIT MixChannelChanged(key);
        InformOtherObjects(message);
        return;
    }
    if (method == kNumberOfLayersParameter) {
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "Number of layers without a payload refused");
            return;
        }
        const UBYTE layers = message.GetDataBufferUBYTE(0);
        // Outside input: the forms offer and address a layer for every one counted here, and
        // only six layers exist.
        if (layers > kLayerSlots) {
            DebugErrTrace(TRACE_HERE, "Number of layers %d out of range", int(layers));
            return;
        }
        if (layers != mNumberOfLayers.exchange(layers))
            Q_EMIT NumberOfLayersUpdated(layers);
        InformOtherObjects(message);
        return;
    }
    const sLayout layout = Layout();
    if (StoreFromMessage(eKind::SWITCH, layout, method, message) || StoreFromMessage(eKind::LED, layout, method, message)
        || StoreFromMessage(eKind::CC, layout, method, message))
        return;
    cNetObject::EntrypointMessage(message);
}

// True when the method lies in the kind's block (the message is then handled, stored or refused).
bool cIPCtlrUIManager::StoreFromMessage(eKind kind, const sLayout& layout, UWORD method, cKVNetMessage& message)
{
    const UWORD first = kind == eKind::SWITCH ? layout.mFirstSwitch : kind == eKind::LED ? layout.mFirstLED
                                                                                          : layout.mFirstCC;
    const UWORD count = kind == eKind::SWITCH ? layout.mSwitches : kind == eKind::LED ? layout.mLEDs : layout.mCCs;
    if (count == 0 || method < first || method >= first + layout.mMaxNumOfLayers * count)
        return false;
    const UBYTE layer = UBYTE((method - first) / count);
    const UWORD index = UWORD((method - first) % count);
    bool stored = false;
    switch (kind) {
    case eKind::SWITCH:
        stored = SwitchSettingFromMessage(layer, index, message);
        break;
    case eKind::LED:
        stored = LEDSettingFromMessage(layer, index, message);
        break;
    case eKind::CC:
        stored = ContinuousControllerSettingFromMessage(layer, index, message);
        break;
    }
    // A refused setting goes no further.
    if (stored)
        InformOtherObjects(message);
    return true;
}

bool cIPCtlrUIManager::SettingIndexInBounds(eKind kind, UBYTE layer, UWORD index) const
{
    const sLayout layout = Layout();
    if (layer >= layout.mMaxNumOfLayers) {
        DebugErrTrace(TRACE_HERE, "LayerIndex %d out of bounds", int(layer));
        return false;
    }
    switch (kind) {
    case eKind::SWITCH:
        if (index >= layout.mSwitches) {
            DebugErrTrace(TRACE_HERE, "SwitchSettingIndex %d out of bounds", int(index));
            return false;
        }
        break;
    case eKind::LED:
        if (index >= layout.mLEDs) {
            DebugErrTrace(TRACE_HERE, "LEDSettingIndex %d out of bounds", int(index));
            return false;
        }
        break;
    case eKind::CC:
        if (index >= layout.mCCs) {
            DebugErrTrace(TRACE_HERE, "ContCtlrSettingIndex %d out of bounds", int(index));
            return false;
        }
        break;
    }
    return true;
}

bool cIPCtlrUIManager::SwitchSettingFromMessage(UBYTE layer, UWORD index, cKVNetMessage& message)
{
    if (!KeySettingFromMessage(eKind::SWITCH, layer, index, message))
        return false;
    Q_EMIT SwitchSettingChanged(layer, index);
    return true;
}

bool cIPCtlrUIManager::LEDSettingFromMessage(UBYTE layer, UWORD index, cKVNetMessage& message)
{
    if (!KeySettingFromMessage(eKind::LED, layer, index, message))
        return false;
    Q_EMIT LEDSettingChanged(layer, index);
    return true;
}

bool cIPCtlrUIManager::KeySettingFromMessage(eKind kind, UBYTE layer, UWORD index, cKVNetMessage& message)
{
    if (!SettingIndexInBounds(kind, layer, index))
        return false;
    std::unique_ptr<cSoftSetting> setting = mFactory->FromKVNetMessage(message);
    if (setting == nullptr) {
        DebugErrTrace(TRACE_HERE, "%sSettingIndex %d of layer %d refused", kind == eKind::SWITCH ? "Switch" : "LED",
                      int(index), int(layer));
        return false;
    }
    QMutexLocker lock(&mMutex);
    cIPCtlrUILayerData* data = mLayers[layer].get();
    if (data != nullptr) {
        if (kind == eKind::SWITCH)
            data->NewSwitchSetting(setting.get(), index, mLayout.mType);
        else
            data->NewLEDSetting(setting.get(), index, mLayout.mType);
    }
    return true;
}

bool cIPCtlrUIManager::ContinuousControllerSettingFromMessage(UBYTE layer, UWORD index, cKVNetMessage& message)
{
    if (!SettingIndexInBounds(eKind::CC, layer, index))
        return false;
    UWORD offset = 0;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> setting = cIPCtlrCCSettingUtility::FromKVNetMessage(message,
                                                                                                          offset);
    if (setting == nullptr) {
        DebugErrTrace(TRACE_HERE, "ContCtlrSetting %d of layer %d refused", int(index), int(layer));
        return false;
    }
    {
        QMutexLocker lock(&mMutex);
        cIPCtlrUILayerData* data = mLayers[layer].get();
        if (data != nullptr && *data->GetContinuousCtlrSetting(index, mLayout.mType) != *setting)
            data->NewContinuousControllerSetting(setting.get(), index, mLayout.mType);
    }
    Q_EMIT CCSettingChanged(layer, index);
    return true;
}

void cIPCtlrUIManager::SelectedSlotChanged(eIPControllerManagerType type, UWORD slot)
{
    mSelectedSlot = slot;
    mSelectedType = type;
    // Chosen on the GUI thread, without the messages-poll lock.
    WakeForTicksFromAnyThread();
}

void cIPCtlrUIManager::SetNumberOfLayers(UBYTE layers)
{
    if (layers == mNumberOfLayers.load())
        return;
    // A count the model cannot hold is refused rather than sent on: the controller's manager
    // would store it as its number of layers and address layers that do not exist.
    if (layers == 0 || layers > GetMaxNumberOfLayers()) {
        DebugErrTrace(TRACE_HERE, "Number of layers %d out of range", int(layers));
        return;
    }
    mNumberOfLayers = layers;
    SendByteToOwnParameter(kNumberOfLayersParameter, &layers, 1);
    Q_EMIT NumberOfLayersUpdated(layers);
    RebuildLayerKeys(layers);
}

void cIPCtlrUIManager::UILayerChange(UBYTE layer)
{
    mCurrentUILayer = layer;
    Q_EMIT UILayerChanged(layer);
}

void cIPCtlrUIManager::SetMixChannelKey(sChannelStripKey key)
{
    {
        QMutexLocker lock(&mMutex);
        mMixChannelKey = key;
    }
    Q_EMIT MixChannelChanged(key);
    const UBYTE bytes[2] = {UBYTE(key.mChannelStripType), key.mChannelStripTypeNumber};
    SendByteToOwnParameter(kMixChannelParameter, bytes, 2);
}

void cIPCtlrUIManager::SendByteToOwnParameter(UWORD method, const UBYTE* bytes, UWORD length)
{
    cKVNetMessage message(length);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetDataBufferBytes(bytes, length, 0);
    SyscallSendMessage(message);
}

std::unique_ptr<cSoftSetting> cIPCtlrUIManager::GetSoftSwitchSettingCopy(UBYTE layer, UWORD key) const
{
    QMutexLocker lock(&mMutex);
    if (layer >= kLayerSlots || mLayers[layer] == nullptr)
        return nullptr;
    return mLayers[layer]->GetSoftSwitchSetting(key, mLayout.mType)->CreateNewCopy();
}

std::unique_ptr<cSoftSetting> cIPCtlrUIManager::GetSoftLEDSettingCopy(UBYTE layer, UWORD key) const
{
    QMutexLocker lock(&mMutex);
    if (layer >= kLayerSlots || mLayers[layer] == nullptr)
        return nullptr;
    return mLayers[layer]->GetSoftLEDSetting(key, mLayout.mType)->CreateNewCopy();
}

std::unique_ptr<cIPCtlrContinuousControllerSetting> cIPCtlrUIManager::GetSoftContinuousControllerSettingCopy(
    UBYTE layer, UWORD cc) const
{
    QMutexLocker lock(&mMutex);
    if (mLayout.mType == IP_CONTROLLER_GPIO_UNIT || layer >= kLayerSlots || mLayers[layer] == nullptr)
        return nullptr;
    return mLayers[layer]->GetContinuousCtlrSetting(cc, mLayout.mType)->CreateNewCopy();
}

eSoftFunction cIPCtlrUIManager::GetSoftSwitchSettingFunction(UBYTE layer, UWORD key) const
{
    QMutexLocker lock(&mMutex);
    if (layer >= kLayerSlots || mLayers[layer] == nullptr)
        return SF_UNUSED;
    return mLayers[layer]->GetSoftSwitchSetting(key, mLayout.mType)->GetFunction();
}

void cIPCtlrUIManager::SetKeySetting(eKind kind, UBYTE layer, UWORD key, const cSoftSetting* setting)
{
    const bool isSwitch = kind == eKind::SWITCH;
    bool changed = false;
    {
        QMutexLocker lock(&mMutex);
        const UWORD count = isSwitch ? mLayout.mSwitches : mLayout.mLEDs;
        if (key >= count) {
            if (isSwitch)
                DebugErrTrace(TRACE_HERE, "Soft switch index %d greater than total number of soft switches %d",
                              int(key), int(count));
            else
                DebugErrTrace(TRACE_HERE, "Soft LED index %d greater than total number of soft LEDs %d", int(key),
                              int(count));
            return;
        }
        if (layer >= mLayout.mMaxNumOfLayers || setting == nullptr) {
            DebugErrTrace(TRACE_HERE, "LayerIndex %d out of bounds", int(layer));
            return;
        }
        cIPCtlrUILayerData* data = mLayers[layer].get();
        if (data == nullptr)
            return;
        const cSoftSetting* stored = isSwitch ? data->GetSoftSwitchSetting(key, mLayout.mType)
                                              : data->GetSoftLEDSetting(key, mLayout.mType);
        changed = *stored != *setting;
        if (changed) {
            if (isSwitch)
                data->NewSwitchSetting(setting, key, mLayout.mType);
            else
                data->NewLEDSetting(setting, key, mLayout.mType);
        }
    }
    if (changed && isSwitch)
        SendSoftSwitchSettingMessage(layer, key);
    else if (changed)
        SendSoftLEDSettingMessage(layer, key);
    if (isSwitch)
        Q_EMIT SwitchSettingChanged(layer, key);
    else
        Q_EMIT LEDSettingChanged(layer, key);
}

void cIPCtlrUIManager::SetSoftSwitchSetting(UBYTE layer, UWORD key, const cSoftSetting* setting)
{
    SetKeySetting(eKind::SWITCH, layer, key, setting);
}

void cIPCtlrUIManager::SetSoftLEDSetting(UBYTE layer, UWORD key, const cSoftSetting* setting)
{
    SetKeySetting(eKind::LED, layer, key, setting);
}

void cIPCtlrUIManager::SetContinuousControllerSetting(UBYTE layer, UWORD cc,
                                                      const cIPCtlrContinuousControllerSetting* setting)
{
    bool changed = false;
    {
        QMutexLocker lock(&mMutex);
        if (cc >= mLayout.mCCs) {
            DebugErrTrace(TRACE_HERE, "ContinuousCtlr index %d greater than total number of ContinuousCtlrs %d",
                          int(cc), int(mLayout.mCCs));
            return;
        }
        if (layer >= mLayout.mMaxNumOfLayers || setting == nullptr) {
            DebugErrTrace(TRACE_HERE, "LayerIndex %d out of bounds", int(layer));
            return;
        }
        cIPCtlrUILayerData* data = mLayers[layer].get();
        if (data == nullptr)
            return;
        changed = *data->GetContinuousCtlrSetting(cc, mLayout.mType) != *setting;
        if (changed)
            data->NewContinuousControllerSetting(setting, cc, mLayout.mType);
    }
    if (changed)
        SendContinuousCtlrSettingMessage(layer, cc);
}

void cIPCtlrUIManager::SendSoftSwitchSettingMessage(UBYTE layer, UWORD index)
{
    SendSettingMessage(eKind::SWITCH, layer, index);
}

void cIPCtlrUIManager::SendSoftLEDSettingMessage(UBYTE layer, UWORD index)
{
    SendSettingMessage(eKind::LED, layer, index);
}

void cIPCtlrUIManager::SendContinuousCtlrSettingMessage(UBYTE layer, UWORD index)
{
    SendSettingMessage(eKind::CC, layer, index);
    Q_EMIT CCSettingChanged(layer, index);
}

void cIPCtlrUIManager::SendSettingMessage(eKind kind, UBYTE layer, UWORD index)
{
    cKVNetMessage message;
    {
        QMutexLocker lock(&mMutex);
        const cIPCtlrUILayerData* data = mLayers[layer].get();
        if (data == nullptr)
            return;
        switch (kind) {
        case eKind::SWITCH:
            message.mMethod = UWORD(mLayout.mFirstSwitch + layer * mLayout.mSwitches + index);
            data->GetSoftSwitchSetting(index, mLayout.mType)->SetLengthAndPackMessage(message);
            break;
        case eKind::LED:
            message.mMethod = UWORD(mLayout.mFirstLED + layer * mLayout.mLEDs + index);
            data->GetSoftLEDSetting(index, mLayout.mType)->SetLengthAndPackMessage(message);
            break;
        case eKind::CC:
            message.mMethod = UWORD(mLayout.mFirstCC + layer * mLayout.mCCs + index);
            data->GetContinuousCtlrSetting(index, mLayout.mType)->SetLengthAndPackMessage(message);
            break;
        }
    }
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    SyscallSendMessage(message);
}

void cIPCtlrUIManager::SwapKeySettings(eKind kind, UBYTE layer, UWORD a, UWORD b)
{
    const bool isSwitch = kind == eKind::SWITCH;
    std::unique_ptr<cSoftSetting> first = isSwitch ? GetSoftSwitchSettingCopy(layer, a) : GetSoftLEDSettingCopy(layer, a);
    std::unique_ptr<cSoftSetting> second = isSwitch ? GetSoftSwitchSettingCopy(layer, b)
                                                    : GetSoftLEDSettingCopy(layer, b);
    if (first == nullptr || second == nullptr)
        return;
    SetKeySetting(kind, layer, a, second.get());
    SetKeySetting(kind, layer, b, first.get());
}

void cIPCtlrUIManager::SwapSoftSwitchSettings(UBYTE layer, UWORD a, UWORD b)
{
    SwapKeySettings(eKind::SWITCH, layer, a, b);
}

void cIPCtlrUIManager::SwapSoftLEDSettings(UBYTE layer, UWORD a, UWORD b)
{
    SwapKeySettings(eKind::LED, layer, a, b);
}

void cIPCtlrUIManager::SwapCCSettings(UBYTE layer, UWORD a, UWORD b)
{
    std::unique_ptr<cIPCtlrContinuousControllerSetting> first = GetSoftContinuousControllerSettingCopy(layer, a);
    std::unique_ptr<cIPCtlrContinuousControllerSetting> second = GetSoftContinuousControllerSettingCopy(layer, b);
    if (first == nullptr || second == nullptr)
        return;
    SetContinuousControllerSetting(layer, a, second.get());
    SetContinuousControllerSetting(layer, b, first.get());
}

#include "moc_IPCtlrUIManager.cpp"
