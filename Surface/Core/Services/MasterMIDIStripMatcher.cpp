#include "Surface/Core/Services/MasterMIDIStripMatcher.h"

#include <algorithm>

cMasterMIDIStripMatcher::cMasterMIDIStripMatcher()
    : cNetObject(kObjectName, 0, false, false)
{
}

cMasterMIDIStripMatcher::~cMasterMIDIStripMatcher()
{
    Unregister();
}

void cMasterMIDIStripMatcher::ProcessByte(UBYTE byte)
{
    for (cMIDIStripMatcher* matcher : mStripMatchers)
        matcher->ProcessByte(byte);
}

void cMasterMIDIStripMatcher::AddStripMatcher(cMIDIStripMatcher* matcher)
{
    if (matcher != nullptr && std::find(mStripMatchers.begin(), mStripMatchers.end(), matcher) == mStripMatchers.end())
        mStripMatchers.push_back(matcher);
}

void cMasterMIDIStripMatcher::RemoveStripMatcher(cMIDIStripMatcher* matcher)
{
    mStripMatchers.erase(std::remove(mStripMatchers.begin(), mStripMatchers.end(), matcher), mStripMatchers.end());
}
