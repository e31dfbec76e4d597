#include "TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"

#include <QByteArray>

namespace {

constexpr GAIN kAttackAtOnce = 32767;
constexpr GAIN kLevelDecay = -768; // 3 dB a step
constexpr GAIN kInstantDecay = -32767;

QByteArray DriverName(const char* format, int view, int position)
{
    return QByteArray(format).replace("%v", QByteArray::number(view)).replace("%p", QByteArray::number(position));
}

bool MetersAtTheInputPoint(ULONG type)
{
    return type == CST_INPUT;
}

bool MetersAtTheMixPoint(ULONG type)
{
    return (type >= CST_MONO_GROUP && type <= CST_STEREO_AUX) || type == CST_MAIN || type == CST_MONO_MATRIX ||
           type == CST_STEREO_MATRIX;
}

bool MetersAtItsMainPoint(ULONG type)
{
    return type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND || (type >= CST_FX_RETURN && type <= CST_MIDI_STRIP);
}

void LinkLevel(const cQtSignalSlotMeterDriver& driver, UWORD source, UBYTE remove)
{
    CreateAssignmentsUtility(cGUIMeteringUtility::kMeteringRepeater, source, driver.GetObjectName(),
                             cSouthMeterBackend::kLevelParameter, false, remove, 0);
}

} // namespace

cSouthMeterBackend::cSouthMeterBackend(cChannel* channel, int position, cSouthMeterDisplay* display)
    : QObject(display)
    , mUnwrap(channel)
    , mMeteredChannel(channel)
    , mDisplay(display)
{
    if (channel != nullptr && channel->IsStereo() && !channel->IsLeftHand() && channel->GetPairedChannel() != nullptr)
        mMeteredChannel = channel->GetPairedChannel();
    const int view = display != nullptr ? display->GetViewIndex() : 0;
    mLeftMeter = std::make_unique<cQtSignalSlotMeterDriver>(DriverName("meter_view_%v_meter_%p", view, position).constData(),
                                                            kLevelBottom, 0, kAttackAtOnce, kLevelDecay, false);
    mRightMeter = std::make_unique<cQtSignalSlotMeterDriver>(
        DriverName("stereo_meter_view_%v_meter_%p", view, position).constData(), kLevelBottom, 0, kAttackAtOnce, kLevelDecay,
        false);
    if (mMeteredChannel != nullptr && mMeteredChannel->IsLeftHand()) {
        if (mMeteredChannel->HasComp()) {
            mCompGRMeter =
                new cQtSignalSlotMeterDriver(DriverName("meterCompGR_view_%v_meter_%p", view, position).constData(),
                                             kGainReductionBottom, 0, kAttackAtOnce, kInstantDecay, true, this);
            mCompIn = std::make_unique<cQtSignalSlotSwitchDriver>(DriverName("compIn_view_%v_meter_%p", view, position).constData(),
                                                                  cQtSignalSlotSwitchDriver::kQmlReadSignalDivider);
        }
        if (mMeteredChannel->HasGate()) {
            mGateGRMeter =
                new cQtSignalSlotMeterDriver(DriverName("meterGateGR_view_%v_meter_%p", view, position).constData(),
                                             kGainReductionBottom, 0, kAttackAtOnce, kInstantDecay, true, this);
            mGateIn = std::make_unique<cQtSignalSlotSwitchDriver>(DriverName("gateIn_view_%v_meter_%p", view, position).constData(),
                                                                  cQtSignalSlotSwitchDriver::kQmlReadSignalDivider);
        }
    }
    if (mMeteredChannel != nullptr)
        connect(mMeteredChannel, &cChannel::isHiddenFXChanged, this, &cSouthMeterBackend::hiddenChanged);
    Link(0);
}

cSouthMeterBackend::cSouthMeterBackend(cChannelSpacerObject* spacer, QObject* parent)
    : QObject(parent)
    , mUnwrap(spacer)
{
    if (spacer != nullptr)
        spacer->setParent(this);
}

cSouthMeterBackend::~cSouthMeterBackend()
{
    Unregister();
}

bool cSouthMeterBackend::hidden() const
{
    return mMeteredChannel != nullptr && mMeteredChannel->isHiddenFX();
}

void cSouthMeterBackend::Link(UBYTE remove)
{
    if (mMeteredChannel == nullptr || mMeteredChannel->Key().mChannelStripType == CST_NONE)
        return;
    LinkLeftMeter(remove);
    if (mMeteredChannel->IsStereo() && mMeteredChannel->IsLeftHand())
        LinkRightMeter(remove);
    if (mCompGRMeter != nullptr && mCompIn != nullptr)
        LinkComp(remove);
    if (mGateGRMeter != nullptr && mGateIn != nullptr)
        LinkGate(remove);
}

void cSouthMeterBackend::LinkLeftMeter(UBYTE remove)
{
    if (mMeteredChannel == nullptr || mLeftMeter == nullptr || mDisplay == nullptr)
        return;
    const ULONG type = mMeteredChannel->Key().mChannelStripType;
    UWORD source = 0;
    if (MetersAtTheInputPoint(type))
        source = cMeteringUtility::GetParamPoint(mDisplay->GetInputMeterPoint(), mMeteredChannel->GetChannelNumber());
    else if (MetersAtTheMixPoint(type))
        source = cMeteringUtility::GetParamPoint(mDisplay->GetMixMeterPoint(), mMeteredChannel->GetChannelNumber());
    else if (MetersAtItsMainPoint(type))
        source = cMeteringUtility::GetParamPoint(mMeteredChannel->GetMainMeterPoint());
    else {
        DebugErrTrace(TRACE_HERE, "Meter point for this channel strip type not yet linked");
        return;
    }
    LinkLevel(*mLeftMeter, source, remove);
}

void cSouthMeterBackend::LinkRightMeter(UBYTE remove)
{
    const cChannel* pair = mMeteredChannel != nullptr ? mMeteredChannel->GetPairedChannel() : nullptr;
    if (pair == nullptr || mRightMeter == nullptr || mDisplay == nullptr)
        return;
    const ULONG type = mMeteredChannel->Key().mChannelStripType;
    UWORD source = 0;
    if (MetersAtTheInputPoint(type))
        source = cMeteringUtility::GetParamPoint(mDisplay->GetInputMeterPoint(), pair->GetChannelNumber());
    else if (MetersAtTheMixPoint(type))
        source = cMeteringUtility::GetParamPoint(mDisplay->GetMixMeterPoint(), pair->GetChannelNumber());
    else if (type == CST_STEREO_FX_SEND || type == CST_FX_RETURN || type == CST_STEREO_IEM)
        source = cMeteringUtility::GetParamPoint(pair->GetMainMeterPoint());
    else
        return;
    LinkLevel(*mRightMeter, source, remove);
}

void cSouthMeterBackend::LinkComp(UBYTE remove)
{
    const ULONG type = mMeteredChannel->Key().mChannelStripType;
    if (MetersAtTheInputPoint(type) || MetersAtTheMixPoint(type))
        CreateAssignmentsUtility(cGUIMeteringUtility::kMeteringRepeater,
                                 cMeteringUtility::GetParamPoint(mMeteredChannel->GetCompGRMeterPoint()),
                                 mCompGRMeter->GetObjectName(), kGainReductionParameter, false, remove, 0);
    mCompIn->Link(mMeteredChannel->GetCompIntermediateName(), kCompressorInParameter, remove, 1, true);
}

void cSouthMeterBackend::LinkGate(UBYTE remove)
{
    CreateAssignmentsUtility(cGUIMeteringUtility::kMeteringRepeater,
                             cMeteringUtility::GetParamPoint(mMeteredChannel->GetGateGRMeterPoint()),
                             mGateGRMeter->GetObjectName(), kGainReductionParameter, false, remove, 0);
    mGateIn->Link(mMeteredChannel->GetGateIntermediateName(), kGateInParameter, remove, 1, true);
}

void cSouthMeterBackend::Unregister()
{
    cMessagesPollLocker lock;
    for (cQtSignalSlotMeterDriver* meter : {mLeftMeter.get(), mRightMeter.get(), mCompGRMeter, mGateGRMeter})
        if (meter != nullptr)
            meter->DestroyDriver();
    for (cQtSignalSlotSwitchDriver* in : {mCompIn.get(), mGateIn.get()})
        if (in != nullptr)
            in->DestroyDriver();
}

cSouthFXProxy::cSouthFXProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    connect(this, &QSortFilterProxyModel::rowsInserted, this, &cSouthFXProxy::rowCountChanged);
    connect(this, &QSortFilterProxyModel::rowsRemoved, this, &cSouthFXProxy::rowCountChanged);
    connect(this, &QSortFilterProxyModel::modelReset, this, &cSouthFXProxy::rowCountChanged);
}

bool cSouthFXProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* model = sourceModel();
    if (model == nullptr)
        return false;
    const QModelIndex index = model->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const QHash<int, QByteArray> roles = model->roleNames();
    const int role = roles.key(QByteArrayLiteral("hidden"), -1);
    if (role < 0)
        return false;
    const QVariant hidden = model->data(index, role);
    return hidden.isValid() && !hidden.toBool();
}

#include "moc_SouthMeterBackend.cpp"
