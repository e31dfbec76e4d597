#pragma once

#include "KVNet/Core/NetObject.h"

// "MIDI MMC Mediator": turns the transport switches (play, pause, stop, fast forward, rewind,
// record) into MIDI Machine Control commands for the rack's MIDI Manager, addressed to the
// device ID that follows the rack's base MIDI channel.
class cMIDIMMCMediatorNetObj : public cNetObject
{
public:
    static constexpr const char* kObjectName = "MIDI MMC Mediator";
    static constexpr UWORD kNumberOfParameters = 8;
    static constexpr UWORD kPlayParameter = 0x1000;
    static constexpr UWORD kRecordStrobeParameter = 0x1005;
    static constexpr UWORD kMMCMessageParameter = 0x1006;
    static constexpr UWORD kDeviceIDParameter = 0x1007;
    static constexpr UBYTE kNumberOfDeviceIDs = 16;

    cMIDIMMCMediatorNetObj();
    ~cMIDIMMCMediatorNetObj() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    UBYTE GetDeviceID() const { return mDeviceID; }

private:
    void SendCommand(UBYTE command);

    UBYTE mDeviceID = 0;
};
