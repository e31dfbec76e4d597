#include "Surface/Core/ShowManagement/SurfaceSceneSafesArchiverRestorer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"

#include <QIODevice>

cSurfaceSceneSafesArchiverRestorer::cSurfaceSceneSafesArchiverRestorer(const char* memberName, const char* managerPath,
                                                                       const QString& fileName)
    : cSceneSafesArchiverRestorerBase(memberName, managerPath, fileName)
{
}

cSurfaceSceneSafesArchiverRestorer::~cSurfaceSceneSafesArchiverRestorer() = default;

bool cSurfaceSceneSafesArchiverRestorer::GetSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message,
                                                                                    bool& failed)
{
    cSurfaceSceneSafesOrRecallFilter safes = mSafes;
    int offset = 1;
    if (!message.IsInPayload(0, 1) || !safes.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset)) {
        failed = true;
        return false;
    }
    mStoreVersion = message.GetDataBufferUBYTE(0);
    mSafes = safes;
    return true;
}

void cSurfaceSceneSafesArchiverRestorer::AddSceneSafesOrRecallFilterToKVNetMessage()
{
    AddressTarget(M_ALL_SET_CURRENT_STORE, UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength() + 1));
    mMessage.SetDataBufferUBYTE(mStoreVersion, 0);
    int offset = 1;
    mSafes.AddSceneSafesOrRecallFilterToKVNetMessage(mMessage, offset);
    SyscallSendMessage(mMessage);
}

void cSurfaceSceneSafesArchiverRestorer::WriteToStream(QIODevice& device) const
{
    const char header[2] = {char(kFileVersion), char(mStoreVersion)};
    device.write(header, 2);
    device << mSafes;
}

bool cSurfaceSceneSafesArchiverRestorer::ReadFromStream(QIODevice& device)
{
    char header[2] = {};
    if (device.read(header, 2) != 2 || UBYTE(header[0]) != kFileVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid Surface Global Scene Safes Version: %d", int(UBYTE(header[0])));
        return false;
    }
    cSurfaceSceneSafesOrRecallFilter safes = mSafes;
    if (!ReadSurfaceSceneSafesOrRecallFilter(device, safes)) {
        DebugErrTrace(TRACE_HERE, "Unreadable Surface scene safes file");
        return false;
    }
    mStoreVersion = UBYTE(header[1]);
    mSafes = safes;
    return true;
}
