#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cMixer;

// The engine end of a channel mixer: it owns the mixer and writes every crosspoint gain the
// mixer calculates. The input mixer's and FX return mixer's drivers create their mixer in their
// constructors and hand it over with SetMixer; their destructors call DestroyAudioObject first,
// while their own state is still there for the mixer's last calls.
class cMixerDriver : public cAudioDriver
{
public:
    cMixerDriver();
    ~cMixerDriver() override;

    // The last argument asks for an inverted coefficient; the mixer base always passes 0.
    virtual void SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UBYTE invert) = 0;

    // After the rack's mixer configuration changed in place.
    void NewMixerConfiguration();

    cMixer* GetMixer() const { return mMixer; }

protected:
    // Takes ownership of the mixer.
    void SetMixer(cMixer* mixer);

private:
    cMixer* mMixer = nullptr;
};
