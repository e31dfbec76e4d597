#pragma once

#include "KVNet/Core/NetObject.h"

// The identity net object of a unit (rack or surface): what kind of unit it is, its boot status,
// version text, unit name, network settings, MIDI channel and number of network connections.
// Each unit's identity derives from it and answers the unit-specific questions.
class cRKBoxIdentificationBase : public cNetObject
{
public:
    static constexpr UWORD kGetBoxType = 0x100;
    static constexpr UWORD kGetBootStatus = 0x101;
    static constexpr UWORD kGetVersion = 0x102;
    static constexpr UWORD kGetUnitName = 0x103;
    static constexpr UWORD kSetUnitName = 0x104;
    static constexpr UWORD kGetNetworkSettings = 0x105;
    static constexpr UWORD kSetNetworkSettings = 0x106;
    static constexpr UWORD kMIDIChannel = PARAMETER_BASE + 0;
    static constexpr UWORD kNumberOfConnections = PARAMETER_BASE + 1;
    static constexpr int kVersionTextLength = 18;
    static constexpr int kUnitNameLength = 16;
    static constexpr const char* kDefaultUnitName = "QRV Editor";

    // At least the two parameters above.
    cRKBoxIdentificationBase(const char* objectName, UWORD numberOfParameters);
    ~cRKBoxIdentificationBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // Informs the number of network connections whenever it changed.
    void ActionTick() override;

    const char* GetUnitName() const { return mUnitName; }
    UBYTE GetMIDIChannel() const { return mMIDIChannel; }

protected:
    // Each answers the request with M_REPLY_OK; the base knows no unit type and no network.
    virtual void GetBoxType(const cKVNetMessage& request);
    virtual UBYTE GetBootStatus() const { return 0; }
    virtual void GetNetworkSettings(const cKVNetMessage& request);
    virtual void SetNetworkSettingsFromMessage(const cKVNetMessage& message);
    virtual UBYTE GetNumberOfNetworkConnections() const { return 0; }

    // Up to 18 characters; longer text is cut.
    void SetVersionText(const char* text);

private:
    void ReplyText(const cKVNetMessage& request, const char* text, int length);
    void InformByte(UWORD method, UBYTE value);

    char mVersionText[kVersionTextLength + 1] = {};
    char mUnitName[kUnitNameLength + 1] = {};
    UBYTE mMIDIChannel = 0;
    UBYTE mNumberOfConnections = 0;
};
