#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/NetObject.h"

// The driver half of an indicator: shows an 8-bit state it is only ever given.
class cLEDBaseDriver : public cAudioDriver
{
public:
    // Creates the LED object of that name driven by this driver.
    explicit cLEDBaseDriver(const char* name);
    ~cLEDBaseDriver() override;

    virtual void WriteLed(UBYTE state) = 0;
};

// The net object of an indicator. Every state received is written to the driver (so a driver
// that lost its display is put right by a repeat); only a change is passed on to the links.
class cLEDObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 1;
    // UBYTE state.
    static constexpr UWORD kStateParameter = PARAMETER_BASE + 0;

    // Without a driver states are only stored and passed on.
    cLEDObject(const char* name, cLEDBaseDriver* driver);
    ~cLEDObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetState() const { return mState; }

protected:
    UBYTE mState;
    cLEDBaseDriver* mDriver;
};
