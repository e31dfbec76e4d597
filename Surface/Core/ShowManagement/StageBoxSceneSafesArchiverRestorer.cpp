#include "Surface/Core/ShowManagement/StageBoxSceneSafesArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"

#include <QIODevice>

cStageBoxSceneSafesArchiverRestorer::cStageBoxSceneSafesArchiverRestorer(const char* memberName,
                                                                         const char* managerPath,
                                                                         const QString& fileName)
    : cSceneSafesArchiverRestorerBase(memberName, managerPath, fileName)
    , mSafes(std::make_unique<cStageBoxSceneSafesOrRecallFilter>())
{
}

cStageBoxSceneSafesArchiverRestorer::~cStageBoxSceneSafesArchiverRestorer() = default;

bool cStageBoxSceneSafesArchiverRestorer::GetSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message,
                                                                                     bool& failed)
{
    cStageBoxSceneSafesOrRecallFilter& safes = *mSafes;
    bool read = true;
    switch (mPartCounter) {
    case 0:
        read = message.IsInPayload(0, 1);
        if (read)
            mStoreVersion = message.GetDataBufferUBYTE(0);
        break;
    case 1:
        read = safes.GetInputSceneSafesOrRecallFilterFromKVNetMessage(message);
        break;
    case 2:
        read = safes.GetMixSceneSafesOrRecallFilterFromKVNetMessage(message);
        break;
    case 3:
        read = safes.GetFXSceneSafesOrRecallFilterFromKVNetMessage(message);
        break;
    case 4:
        read = safes.GetFXSendSceneSafesOrRecallFilterFromKVNetMessage(message);
        break;
    case 5:
        read = safes.GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage(message);
        break;
    case 6:
        read = safes.GetDCASceneSafesOrRecallFilterFromKVNetMessage(message);
        break;
    case 7:
        read = safes.GetOtherSceneSafesOrRecallFilterFromKVNetMessage(message);
        break;
    default:
        read = safes.GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage(message);
        break;
    }
    if (!read) {
        mPartCounter = 0;
        failed = true;
        return false;
    }
    if (mPartCounter + 1 < kNumberOfParts) {
        ++mPartCounter;
        return false;
    }
    mPartCounter = 0;
    return true;
}

void cStageBoxSceneSafesArchiverRestorer::AddSceneSafesOrRecallFilterToKVNetMessage()
{
    const cStageBoxSceneSafesOrRecallFilter& safes = *mSafes;
    AddressTarget(M_ALL_SET_CURRENT_STORE, 1);
    mMessage.SetDataBufferUBYTE(mStoreVersion, 0);
    SyscallSendMessage(mMessage);
    using tAdd = void (cStageBoxSceneSafesOrRecallFilter::*)(cKVNetMessage&) const;
    const tAdd parts[] = {
        &cStageBoxSceneSafesOrRecallFilter::AddInputSceneSafesOrRecallFilterToKVNetMessage,
        &cStageBoxSceneSafesOrRecallFilter::AddMixSceneSafesOrRecallFilterToKVNetMessage,
        &cStageBoxSceneSafesOrRecallFilter::AddFXSceneSafesOrRecallFilterToKVNetMessage,
        &cStageBoxSceneSafesOrRecallFilter::AddFXSendSceneSafesOrRecallFilterToKVNetMessage,
        &cStageBoxSceneSafesOrRecallFilter::AddFXReturnSceneSafesOrRecallFilterToKVNetMessage,
        &cStageBoxSceneSafesOrRecallFilter::AddDCASceneSafesOrRecallFilterToKVNetMessage,
        &cStageBoxSceneSafesOrRecallFilter::AddOtherSceneSafesOrRecallFilterToKVNetMessage,
        &cStageBoxSceneSafesOrRecallFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage,
    };
    for (tAdd add : parts) {
        AddressTarget(M_ALL_SET_CURRENT_STORE, 0);
        (safes.*add)(mMessage);
        SyscallSendMessage(mMessage);
    }
}

void cStageBoxSceneSafesArchiverRestorer::WriteToStream(QIODevice& device) const
{
    const char header[2] = {char(kFileVersion), char(mStoreVersion)};
    device.write(header, 2);
    device << *mSafes;
}

bool cStageBoxSceneSafesArchiverRestorer::ReadFromStream(QIODevice& device)
{
    char header[2] = {};
    if (device.read(header, 2) != 2 || UBYTE(header[0]) != kFileVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid StageBox Global Scene Safes Version: %d", int(UBYTE(header[0])));
        return false;
    }
    // Read into a copy: a damaged file leaves the safes held as they were.
    auto safes = std::make_unique<cStageBoxSceneSafesOrRecallFilter>(*mSafes);
    if (!ReadStageBoxSceneSafesOrRecallFilter(device, *safes)) {
        DebugErrTrace(TRACE_HERE, "Unreadable StageBox scene safes file");
        return false;
    }
    mStoreVersion = UBYTE(header[1]);
    mSafes = std::move(safes);
    return true;
}
