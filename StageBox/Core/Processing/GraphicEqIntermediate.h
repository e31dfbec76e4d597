#pragma once

#include "KVNet/Core/NetObject.h"
#include "StageBox/Core/Processing/GraphicEQUnit.h"

#include <string>

// The link point of a mix channel's graphic EQ for fader banks, screens and graphs. It relays
// faders, bypass and type between the front ends and the unit, forwards each band's finished
// words so that graphs draw the real response, tells them when to redraw, and makes the right leg
// of a stereo mix follow the left one.
class cGraphicEqIntermediate : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 61;
    static constexpr UWORD kBypassMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kSettingsMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kTypeMethod = PARAMETER_BASE + 2;
    static constexpr UWORD kGraphDataMethod = PARAMETER_BASE + 3;
    static constexpr UWORD kGraphInvalidateMethod = PARAMETER_BASE + 4;
    static constexpr UWORD kFirstBandRelayMethod = PARAMETER_BASE + 5;
    static constexpr UWORD kFirstFaderMethod = PARAMETER_BASE + 0x21;

    // secondUnitName: the right leg of a stereo mix, nullptr or empty for none.
    cGraphicEqIntermediate(const char* name, const char* unitName, const char* secondUnitName);
    ~cGraphicEqIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const cGraphicEQUnit::sBand& GetBand(UBYTE band) const { return mBands[band < kGraphicEQNumberOfBands ? band : 0]; }
    UBYTE GetBypass() const { return mBypass; }
    UBYTE GetType() const { return mType; }

private:
    void CreateAssignments();
    void GraphicSet(const cKVNetMessage& message);
    void NewBandCoeffData(const cKVNetMessage& message);
    // The band's graph data message in mMessage.
    void SendGraphData(UBYTE band);
    // A change the unit made, reported to every link but the unit that sent it.
    void PassOnFromSender(const cKVNetMessage& sender, UWORD method);
    void InformGraphInvalidate(const cKVNetMessage& sender);

    std::string mUnitName;
    std::string mSecondUnitName;
    cGraphicEQUnit::sBand mBands[kGraphicEQNumberOfBands];
    UBYTE mBypass = 0;
    UBYTE mType = 0;
};
