#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperListener.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Stands for the audio core: one line per call, such as "AssignInputInsert1 4 0 0".
class cSceneTestAudioCore : public cChannelMapperListener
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

    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

    std::vector<std::string> mCalls;
};

// A channel mapper on a storage file of its own, under a rack identity with mono groups 0, 1,
// stereo group 2/3, mono FX send 4, mono auxes 5, 6, stereo FX send 7/8, stereo aux 9/10, the
// mains 11/12 as a stereo pair, PAFL 13/14 and 15/16, mono matrix 17 and stereo matrix 18/19.
// It answers store requests and patch messages the way the scene manager and the screens send
// them, and a listener hears whatever parameters a test links it to.
class cChannelMapperSceneTestRack
{
public:
    static sMixerConfigurationSettings Configuration();

    // stereoPairs: the input pairs that are stereo when the mapper is built.
    explicit cChannelMapperSceneTestRack(const std::vector<UBYTE>& stereoPairs = {});
    ~cChannelMapperSceneTestRack();

    cChannelMapperSceneTestRack(const cChannelMapperSceneTestRack&) = delete;
    cChannelMapperSceneTestRack& operator=(const cChannelMapperSceneTestRack&) = delete;

    cChannelMapper& Mapper() const { return *mMapper; }
    cRKIdentification& Identity() { return mIdentity; }
    cSceneTestAudioCore& AudioCore() { return mAudioCore; }
    cStageBoxSceneSafesOrRecallFilter& UpdateFilter() { return mUpdateFilter; }
    cKVNetTestSystem& System() { return mSystem; }
    cRecordingEventLogger& Log() { return mSystem.Log(); }

    // A parameter or store message from a sender on no inform list, delivered.
    void Send(UWORD method, const std::vector<UBYTE>& payload);
    // A store request; the method and payload of the answer (method 0 when none).
    std::pair<UWORD, std::vector<UBYTE>> Request(UWORD method, const std::vector<UBYTE>& payload = {});
    // The current record, as a scene store collects it.
    std::vector<UBYTE> Record();
    // Patches one entry of a table through its patch message, every other entry as stored.
    void Patch(UWORD method, UWORD entry, const sAudioSource& source);
    // The entry of a destination: its offset within a port's range of the channel map.
    RouterStructures::sChannelMap Route(UBYTE port, UWORD offset) const;

    void Listen(UWORD method);
    // The payloads the listener got with that method since the last ForgetHeard.
    std::vector<std::vector<UBYTE>> Heard(UWORD method);
    void ForgetHeard();

private:
    cKVNetTestSystem mSystem;
    cRKIdentification mIdentity;
    cRKIdentification* mPreviousIdentity;
    cTemporaryStorageFile mFile;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    cSceneTestAudioCore mAudioCore;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cChannelMapper> mMapper;
    cRecordingNetObject mListener;
    cRecordingNetObject mRequester;
};

// The three wire bytes of a source.
std::vector<UBYTE> SceneTestSource(const sAudioSource& source);
// Reads the source at a byte offset of a record or table.
sAudioSource SceneTestSourceAt(const std::vector<UBYTE>& bytes, size_t offset);
// Writes the source at a byte offset of a record or table.
void SceneTestPutSource(std::vector<UBYTE>& bytes, size_t offset, const sAudioSource& source);
// Where the table a patch parameter carries starts in the current record, and its entries.
size_t SceneTestRecordOffset(UWORD method, UWORD& count);
