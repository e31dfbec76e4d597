#include "QRVQtGUIComponents/Metering/MeteringSourcesSlaveQObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"

#include <QMetaType>

cMeteringSourcesSlaveQObject::cMeteringSourcesSlaveQObject(const char* name, QObject* parent)
    : QObject(parent)
    , cNetObject(name, kLocationCount, false, false)
{
    setObjectName(QString::fromLatin1(name));
    // The signal travels queued to the GUI thread's forms and strips.
    RegisterMetaTypes();
    mTypes[LOCATION_INPUT] = kDefaultInputMeterType;
    mTypes[LOCATION_MIX] = kDefaultMixMeterType;
    const cStageBoxDiscoveryObject* discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    mRackObjectPath = std::string(discovery != nullptr ? discovery->GetUnitPrefix() : "") + kRackObjectName;
    LinkToMeteringSourcesGlobal(PARAMETER_BASE + LOCATION_INPUT, PARAMETER_BASE + LOCATION_INPUT, 0);
    LinkToMeteringSourcesGlobal(PARAMETER_BASE + LOCATION_MIX, PARAMETER_BASE + LOCATION_MIX, 0);
}

cMeteringSourcesSlaveQObject::~cMeteringSourcesSlaveQObject()
{
    Unregister();
}

void cMeteringSourcesSlaveQObject::RegisterMetaTypes()
{
    qRegisterMetaType<eMeterType>("eMeterType");
    qRegisterMetaType<cMeteringSourcesSlaveQObject::eMeterLocation>("cMeteringSourcesSlaveQObject::eMeterLocation");
}

void cMeteringSourcesSlaveQObject::LinkToMeteringSourcesGlobal(UWORD sourceParameter, UWORD destinationParameter,
                                                               UBYTE remove)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: no system builder to follow '%s'", GetName(), mRackObjectPath.c_str());
        return;
    }
    sParameterLinkingCommand command;
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.SetSourcePath(mRackObjectPath.c_str());
    command.SetDestinationPath(GetName());
    command.mSync = 0;
    command.mRemove = remove != 0 ? 255 : 0;
    command.mBidirect = 0;
    builder->AddLinkCommandToList(command, false);
}

void cMeteringSourcesSlaveQObject::SetMeteringSourceType(eMeterType type, eMeterLocation location)
{
    if (!IsLocation(location)) {
        DebugErrTrace(TRACE_HERE, "%s: no meter location %d", GetName(), int(location));
        return;
    }
    if (mTypes[location].exchange(type) != type)
        Q_EMIT MeteringSourceTypeChanged(type, location);
}

eMeterType cMeteringSourcesSlaveQObject::GetMeteringSourceType(eMeterLocation location) const
{
    if (!IsLocation(location)) {
        DebugErrTrace(TRACE_HERE, "%s: no meter location %d", GetName(), int(location));
        return MT_NONE;
    }
    return mTypes[location].load();
}

void cMeteringSourcesSlaveQObject::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    SetMeteringSourceType(eMeterType(message.GetDataBufferUBYTE(0)), eMeterLocation(message.mMethod - PARAMETER_BASE));
}

#include "moc_MeteringSourcesSlaveQObject.cpp"
