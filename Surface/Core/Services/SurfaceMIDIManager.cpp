#include "Surface/Core/Services/SurfaceMIDIManager.h"

#include "KVNet/Core/KVNetMessage.h"
#include "Surface/Core/Services/MasterMIDIStripMatcher.h"

cSurfaceMIDIManager::cSurfaceMIDIManager()
    : cMIDIManager(kObjectName, nullptr, kNumberOfBaseParameters)
    , mMatcher(std::make_unique<cMasterMIDIStripMatcher>())
{
}

cSurfaceMIDIManager::~cSurfaceMIDIManager()
{
    mMatcher.reset();
    Unregister();
}

void cSurfaceMIDIManager::ProcessMessage(UBYTE byte)
{
    mMatcher->ProcessByte(byte);
    cMIDIManager::ProcessMessage(byte);
}

void cSurfaceMIDIManager::OffNodeMessage(cKVNetMessage& message)
{
    if (const UBYTE* bytes = message.GetDataBufferPointer()) {
        for (UWORD index = 0; index < message.GetLength(); ++index)
            mMatcher->ProcessByte(bytes[index]);
    }
    cMIDIManager::OffNodeMessage(message);
}
