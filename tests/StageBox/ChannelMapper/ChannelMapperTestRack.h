#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperListener.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperUSBDriver.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <memory>
#include <string>
#include <vector>

// Stands for the audio core: records every call the channel mapper makes, one line each, such
// as "AssignInputInsert2 4 1 0" or "MuteExternalInput 3 -16384".
class cRecordingChannelMapperAudioCore : public cChannelMapperListener
{
public:
    void AssignInputInsert1(UBYTE input, bool assigned, bool internal) override;
    void AssignInputInsert2(UBYTE input, bool assigned, bool internal) override;
    void AssignMixInsert(UBYTE mix, bool assigned, bool internal) override;
    void FXHasShortReturn(UBYTE unit, bool on) override;
    void FXHasShortSend(UBYTE unit, bool on) override;
    void FXIsInserted(UBYTE unit, bool on) override;
    void MuteExternalInput(UBYTE mix, SWORD gain) override;
    void UnMuteExternalInput(UBYTE mix) override;

    // The calls whose line starts with the prefix.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

    std::vector<std::string> mCalls;
};

// The channel mapper as the audio core builds it, through its USB driver, on a storage file of
// its own, with the rack identity of the mix engine tests: mono groups 0, 1; stereo group
// 2/3; mono FX send 4; mono auxes 5, 6; stereo FX send 7/8; stereo aux 9/10; mains 11/12
// (paired); PAFL 13/14 and 15/16; mono matrix 17; stereo matrix 18/19. A listener can be
// linked to any of its parameters.
class cChannelMapperTestRack
{
public:
    static sMixerConfigurationSettings Configuration();

    cChannelMapperTestRack();
    ~cChannelMapperTestRack();

    cChannelMapperTestRack(const cChannelMapperTestRack&) = delete;
    cChannelMapperTestRack& operator=(const cChannelMapperTestRack&) = delete;

    // Builds the mapper again on the same storage file, as a restart does.
    void Restart();

    cChannelMapper& Mapper() const { return *mDriver->GetChannelMapper(); }
    cChannelMapperUSBDriver& Driver() const { return *mDriver; }
    cUSBManager& USB() { return mUSB; }
    cRecordingChannelMapperAudioCore& AudioCore() { return mAudioCore; }
    cKVNetTestSystem& System() { return mSystem; }
    cRecordingEventLogger& Log() { return mSystem.Log(); }
    const cTemporaryStorageFile& StorageFile() const { return mFile; }

    // The entry of a destination: its offset within a port's range.
    RouterStructures::sChannelMap Entry(UBYTE port, UWORD offset) const;

    // Sends a parameter message from a sender on no inform list and delivers everything.
    void Send(UWORD method, const std::vector<UBYTE>& payload);
    // A whole patch table: count entries, every one the given source unless listed otherwise.
    static std::vector<UBYTE> Table(UWORD count, const sAudioSource& fill,
                                    const std::vector<std::pair<UWORD, sAudioSource>>& entries = {});
    // The stored table of a parameter as the mapper answers a new link.
    std::vector<UBYTE> StoredTable(UWORD method);

    // Links the listener's parameter of the same number to the mapper's parameter.
    void Listen(UWORD method, bool sync = false);
    // Delivers what is queued and gives the payloads the listener got with that method.
    std::vector<std::vector<UBYTE>> Heard(UWORD method);
    void ForgetHeard();

    // Runs the mapper's action tick count times.
    void Tick(int count = 1);

private:
    cKVNetTestSystem mSystem;
    cRKIdentification mIdentity;
    cRKIdentification* mPreviousIdentity;
    cTemporaryStorageFile mFile;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    cUSBManager mUSB;
    cRecordingChannelMapperAudioCore mAudioCore;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cChannelMapperUSBDriver> mDriver;
    cRecordingNetObject mListener;
};

// Three wire bytes of a source.
std::vector<UBYTE> ChannelMapperTestSource(const sAudioSource& source);
