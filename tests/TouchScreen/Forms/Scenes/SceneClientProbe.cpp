#include "tests/TouchScreen/Forms/Scenes/SceneClientProbe.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/RecordingNetObject.h"

cParameterProbe::cParameterProbe(const char* objectName, UWORD parameter)
    : mTarget(INVALID_HANDLE)
    , mParameter(parameter)
{
    cMessagesPollLocker lock;
    mProbe = std::make_unique<cRecordingNetObject>("Scenes Form Probe", 1);
    const cNetObject* target = gRegistryRouter->FindObjectByName(objectName);
    if (target == nullptr)
        return;
    mTarget = target->GetHandle();
    Request(M_OBJECT_ADD_TO_INFORM_LIST);
}

cParameterProbe::~cParameterProbe()
{
    cMessagesPollLocker lock;
    if (mTarget != INVALID_HANDLE)
        Request(M_OBJECT_REMOVE_FROM_INFORM_LIST);
    mProbe.reset();
}

bool cParameterProbe::Found() const
{
    return mTarget != INVALID_HANDLE;
}

std::vector<int> cParameterProbe::Bytes() const
{
    cMessagesPollLocker lock;
    std::vector<int> bytes;
    for (const cKVNetMessage& message : mProbe->ReceivedWithMethod(PARAMETER_BASE))
        if (message.GetLength() >= 1)
            bytes.push_back(message.GetDataBufferUBYTE(0));
    return bytes;
}

void cParameterProbe::Clear()
{
    cMessagesPollLocker lock;
    mProbe->ClearReceived();
}

void cParameterProbe::Request(UWORD method)
{
    sInformListEntry entry;
    entry.mHandle = mProbe->GetHandle();
    entry.mDestinationMethod = PARAMETER_BASE;
    entry.mSourceMethod = mParameter;
    entry.mSync = 0;
    cKVNetMessage request;
    MakeInformListRequest(request, method, LOCAL_CONNECTION_ID, mTarget, mProbe->GetHandle(), entry);
    SyscallSendMessage(request);
}
