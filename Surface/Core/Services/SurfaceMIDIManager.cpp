#include "Surface/Core/Services/SurfaceMIDIManager.h"

#include "KVNet/Core/KVNetMessage.h"

cSurfaceMIDIManager::cSurfaceMIDIManager(cMIDIStripMatcherInput* matcher)
    : cMIDIManager(kObjectName, nullptr, kNumberOfBaseParameters)
    , mMatcher(matcher)
{
}

cSurfaceMIDIManager::~cSurfaceMIDIManager()
{
    Unregister();
}

void cSurfaceMIDIManager::ProcessMessage(UBYTE byte)
{
    if (mMatcher != nullptr)
        mMatcher->MatchMIDIByte(byte);
    cMIDIManager::ProcessMessage(byte);
}

void cSurfaceMIDIManager::OffNodeMessage(cKVNetMessage& message)
{
    const UBYTE* bytes = message.GetDataBufferPointer();
    if (mMatcher != nullptr && bytes != nullptr) {
        for (UWORD index = 0; index < message.GetLength(); ++index)
            mMatcher->MatchMIDIByte(bytes[index]);
    }
    cMIDIManager::OffNodeMessage(message);
}
