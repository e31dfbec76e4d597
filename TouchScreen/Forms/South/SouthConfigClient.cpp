#include "TouchScreen/Forms/South/SouthConfigClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"

#include <string>

cSouthConfigClient::cSouthConfigClient(const char* name, eTouchScreenType screenType, QObject* parent)
    : QObject(parent)
    , cNetObject(name, 1, false, false)
    , mScreenType(screenType)
{
}

cSouthConfigClient::~cSouthConfigClient()
{
    Unregister();
}

const char* cSouthConfigClient::ManagerName(eTouchScreenType screenType)
{
    switch (screenType) {
    case TOUCH_SCREEN_PROCESSING:
    case TOUCH_SCREEN_UNIFIED: return "South Processing Config Manager";
    case TOUCH_SCREEN_SETTINGS: return "South Settings Config Manager";
    default: return nullptr;
    }
}

cKVNetMessage cSouthConfigClient::BuildConfigMessage(const QList<cSouthConfigBase*>& configs)
{
    int length = 1;
    for (const cSouthConfigBase* config : configs)
        length += config->GetConfigData().CalculateMessageLength();
    cKVNetMessage message{UWORD(length)};
    message.SetLength(UWORD(length));
    message.SetDataBufferUBYTE(kVersion, 0);
    UWORD position = 1;
    for (const cSouthConfigBase* config : configs)
        config->GetConfigData().FillMessage(message, position);
    return message;
}

void cSouthConfigClient::Link()
{
    const char* manager = ManagerName(mScreenType);
    if (manager == nullptr) {
        DebugHistoryTrace(TRACE_HERE, "%s: no south configuration manager for screen type %d", GetName(),
                          int(mScreenType));
        return;
    }
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: no system builder to link with", GetName());
        return;
    }
    const std::string source = std::string(SurfaceUnitPrefix()) + manager;
    sParameterLinkingCommand command;
    command.mSourceParam = kConfigParameter;
    command.mDestParam = kConfigParameter;
    command.SetSourcePath(source.c_str());
    command.SetDestinationPath(GetName());
    command.mSync = 1;
    builder->AddLinkCommandToList(command, true);
}

void cSouthConfigClient::SendConfigMessage(const QList<cSouthConfigBase*>& configs)
{
    cKVNetMessage message = BuildConfigMessage(configs);
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = kConfigParameter;
    cMessagesPollLocker lock;
    InformOtherObjects(message);
}

void cSouthConfigClient::SetConfigMessage(const cKVNetMessage& message)
{
    {
        std::lock_guard<std::mutex> lock(mMessageMutex);
        mConfigMessage = message;
    }
    Q_EMIT NewConfigMessage();
}

cKVNetMessage cSouthConfigClient::GetConfigMessage() const
{
    std::lock_guard<std::mutex> lock(mMessageMutex);
    return mConfigMessage;
}

void cSouthConfigClient::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kConfigParameter) {
        SetConfigMessage(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

std::vector<std::unique_ptr<cSouthConfigDataBase>> ReadSouthConfigMessage(const cKVNetMessage& message)
{
    std::vector<std::unique_ptr<cSouthConfigDataBase>> records;
    UWORD position = 1;
    while (position < message.GetLength()) {
        const UBYTE viewType = message.GetDataBufferUBYTE(position);
        if (viewType > cSouthConfigDataBase::SOUTH_VIEW_METERS) {
            DebugErrTrace(TRACE_HERE, "Unhandled south view type");
            break;
        }
        ++position;
        std::unique_ptr<cSouthConfigDataBase> record(
            cSouthConfigDataBase::FactoryCreateConfigData(message, position, viewType));
        if (record == nullptr)
            break;
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<std::unique_ptr<cSouthConfigDataBase>> ReadSouthConfigMessage(const UBYTE* bytes, size_t size)
{
    const UWORD length = UWORD(size > 0xFFFF ? 0xFFFF : size);
    cKVNetMessage message(length);
    message.SetLength(length);
    if (length > 0)
        message.SetDataBufferBytes(bytes, length, 0);
    return ReadSouthConfigMessage(message);
}

#include "moc_SouthConfigClient.cpp"
