#pragma once

#include "KVNet/Core/NetObject.h"

#include <memory>
#include <string>

class cConnectionCountWatch;

// The identity net object of a unit (rack or surface): what kind of unit it is, its boot status,
// version text, unit name, network settings, MIDI channel and number of network connections.
// Each unit's identity derives from it and answers the unit-specific questions. Every answer is
// an M_REPLY_OK to the request's sender; no request is answered with M_REPLY_FAIL.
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
    static constexpr const char* kVersionText = "V1.7X - Rev. 41944";
    // What follows the unit-type text in the answer to kGetBoxType.
    static constexpr const char* kFirmwareText = "V1.71 - Rev. 41944";
    static constexpr const char* kDefaultUnitName = "QRV Editor";

    // At least the two parameters above.
    cRKBoxIdentificationBase(const char* objectName, UWORD numberOfParameters);
    ~cRKBoxIdentificationBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // Informs the number of network connections whenever it changed, and rests until the
    // connection table tells of another change.
    void ActionTick() override;

    // Keeps the first 16 characters without trailing blanks and writes the unit-name file, when
    // the unit has one.
    void SetUnitName(const char* name);
    // The editor names itself; the file is only ever written.
    void LoadUnitName();
    // Nothing calls this and it does nothing: the editor keeps no MIDI settings file, so the
    // MIDI channel starts at its default and follows its parameter.
    void LoadMIDISettings() {}
    // The file a new name is written to; empty (the default) for none.
    void SetUnitNameFilePath(const std::string& path) { mUnitNameFilePath = path; }

    const char* GetUnitName() const { return mUnitName; }
    UBYTE GetMIDIChannel() const { return mMIDIChannel; }

protected:
    // Each answers the request with M_REPLY_OK.
    virtual void GetBoxType(const cKVNetMessage& request) = 0;
    virtual UBYTE GetBootStatus() const = 0;
    // The request has been checked to hold the 49-byte network message.
    virtual void SetNetworkSettingsFromMessage(const cKVNetMessage& message) = 0;
    virtual void GetNetworkSettings(const cKVNetMessage& request) = 0;
    // The open network connections of the unit.
    virtual UBYTE GetNumberOfNetworkConnections() const;

    // Answers the request with the text and its terminator.
    void ReplyTerminatedText(const cKVNetMessage& request, const char* text);
    // Sends a one-byte change of one of the object's parameters to every linked object.
    void InformByte(UWORD method, UBYTE value);

private:
    void ReplyText(const cKVNetMessage& request, const char* text, int length);

    char mUnitName[kUnitNameLength + 1] = {};
    UBYTE mMIDIChannel = 0;
    UBYTE mNumberOfConnections = 0;
    std::string mUnitNameFilePath;
    std::unique_ptr<cConnectionCountWatch> mConnectionCountWatch;
};
