#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/MixEngine/InputChannelSourcePoint.h"

class cInputMixerDriver;
class cNonVolatileStorageManager;
class cSendSourceSelect;

// The engine end of one bus's "Send Source Select": it owns the object and turns its source
// points into the send source indexes the input mixer driver uses for that mix bus. The audio
// core creates one for every bus index; the objects of buses that take no send source select
// (matrices and unused buses) are marked unused and never reach the input mixer driver.
class cSendSourceSelectDriver : public cAudioDriver
{
public:
    static constexpr UBYTE kNumberOfMixes = 64;

    // The input mixer driver may be null; nothing is then written.
    cSendSourceSelectDriver(const char* name, UBYTE mix, cNonVolatileStorageManager& storage,
                            cInputMixerDriver* inputMixerDriver, bool unused);
    ~cSendSourceSelectDriver() override;

    // The point as the input mixer driver's send source index of this mix: for the sends of
    // inputs held by an automatic mic mixer when amm is set, for all other sends otherwise.
    void SetSource(eInputChannelSourcePoint point, bool amm);
    // Back to the defaults, recall safe cleared.
    void Reset();

    // Points without a tap of their own go to the nearest earlier one, with a trace.
    static eInputMixSendSourceIndex SendSourceIndexOf(eInputChannelSourcePoint point);

    UBYTE GetMixNumber() const { return mMix; }
    cSendSourceSelect* GetSendSourceSelect() const;

private:
    UBYTE mMix;
    cInputMixerDriver* mInputMixerDriver;
};
