#include "QRVCommon/Preamps/AnalogueInputDriverBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Preamps/AnalogueInput.h"

cAnalogueInputDriverBase::cAnalogueInputDriverBase() = default;

cAnalogueInputDriverBase::~cAnalogueInputDriverBase() = default;

void cAnalogueInputDriverBase::SetGain(UWORD, SWORD) {}
void cAnalogueInputDriverBase::SetPad(UWORD, bool) {}
void cAnalogueInputDriverBase::SetPhPwr(UWORD, bool) {}
void cAnalogueInputDriverBase::MuteInput(UWORD) {}
void cAnalogueInputDriverBase::UnMuteInput(UWORD) {}

cAnalogueInput* cAnalogueInputDriverBase::GetAnalogueInput(UWORD) const
{
    return nullptr;
}

cAnalogueInput* cAnalogueInputDriverBase::CheckedInput(UWORD input) const
{
    cAnalogueInput* object = GetAnalogueInput(input);
    if (object == nullptr)
        DebugErrTrace(TRACE_HERE, "No analogue input %d", int(input));
    return object;
}

void cAnalogueInputDriverBase::SetRecallFilter(UWORD input, bool filter)
{
    if (cAnalogueInput* object = CheckedInput(input))
        object->SetRecallFilter(filter);
}

bool cAnalogueInputDriverBase::GetRecallFilter(UWORD input) const
{
    const cAnalogueInput* object = GetAnalogueInput(input);
    return object != nullptr && object->GetRecallFilter();
}

void cAnalogueInputDriverBase::MIDISetGain(UWORD input, SWORD gain)
{
    if (cAnalogueInput* object = CheckedInput(input))
        object->SetGain(gain);
}

void cAnalogueInputDriverBase::MIDISetPad(UWORD input, bool pad)
{
    if (cAnalogueInput* object = CheckedInput(input))
        object->SetPad(pad);
}

void cAnalogueInputDriverBase::MIDISetPhPwr(UWORD input, bool phantomPower)
{
    if (cAnalogueInput* object = CheckedInput(input))
        object->SetPhPwr(phantomPower);
}

bool cAnalogueInputDriverBase::GetPad(UWORD input) const
{
    const cAnalogueInput* object = CheckedInput(input);
    return object != nullptr && object->GetPad();
}

bool cAnalogueInputDriverBase::GetPhantomPower(UWORD input) const
{
    const cAnalogueInput* object = CheckedInput(input);
    return object != nullptr && object->GetPhantomPower();
}
