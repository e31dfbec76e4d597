#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

cArchiverRestorerSeekObjectBase::cArchiverRestorerSeekObjectBase(const char* name) : cSeekObject(name, 0, false, 0) {}

cArchiverRestorerSeekObjectBase::~cArchiverRestorerSeekObjectBase()
{
    Unregister();
}

void cArchiverRestorerSeekObjectBase::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (connectionId == 0xFFFF)
        return;
    mTargetConnectionId = connectionId;
    mTargetHandle = handle;
    mFound = true;
}

void cArchiverRestorerSeekObjectBase::AddressTarget(UWORD method, UWORD length)
{
    mMessage.mConnectionId = mTargetConnectionId;
    mMessage.mDestination = mTargetHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = method;
    mMessage.SetLength(length);
}
