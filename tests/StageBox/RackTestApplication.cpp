#include "tests/StageBox/RackTestApplication.h"

cAudioCoreDM* cRackTestApplication::AudioCore() const
{
    return mRack != nullptr ? mRack->GetAudioCore() : nullptr;
}
