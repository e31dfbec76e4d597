#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/MixEngine/FXSendMixer.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "tests/StageBox/MIDIOutput.h"
#include "tests/StageBox/CoreTestRack.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The rack's FX send mixer in the whole audio core, with the MIDI manager and a listener to link
// to its parameters.
class cFXSendMixerTestSystem
{
public:
    // Six FX sends and ten PAFL buses.
    static sMixerConfigurationSettings StandardConfiguration();

    explicit cFXSendMixerTestSystem(const sMixerConfigurationSettings& configuration = StandardConfiguration());
    ~cFXSendMixerTestSystem();

    cFXSendMixer& Mixer() const { return *Driver().GetMixer(); }
    cFXSendMixerDriver& Driver() const { return *mRack->Core().mFXSendMixerDriver; }
    cDSPManager& DSPs() const { return mRack->DSPs(); }
    cStageBoxMIDIManager& MIDI() { return mMIDI; }
    // What the MIDI manager sent, one byte string per message.
    cMIDIOutput& MIDIOutput() { return mMIDIOutput; }
    cDCALevelsAndMutes& DCA() const { return *mRack->Core().mDCALevelsAndMutes; }
    cAudioCoreDM& Core() const { return mRack->Core(); }
    // Where the mixer's block lies in the storage file: its start sentinel; -1 when not found.
    int StoredBlockOffset() const;
    cKVNetTestSystem& System() { return mSystem; }
    cRecordingEventLogger& Log() { return mSystem.Log(); }
    const cTemporaryStorageFile& StorageFile() const { return mFile; }

    // Builds the core again on the same storage file, as a restart does; the DSPs keep what was
    // written to them.
    void Restart();
    // Changes the rack's configuration through the rack identity, which has the core rebuild.
    void ChangeConfiguration(const sMixerConfigurationSettings& configuration);

    // Links the listener's parameter of the same number to the mixer's parameter.
    void Listen(UWORD method, bool sync = false);
    // Links another parameter of the listener to the mixer's parameter.
    void ListenAs(UWORD method, UWORD listenerMethod, bool sync);
    // Delivers what is queued, then gives the messages the listener was sent with that method.
    std::vector<cKVNetMessage> Sent(UWORD method);
    std::vector<cKVNetMessage> AllSent();
    // Delivers what is queued and forgets everything the listener was sent.
    void ClearSent();

    // Sends a parameter or protocol message from an unlinked sender and delivers everything.
    void Send(UWORD method, const std::vector<UBYTE>& payload);
    // Sends a store-protocol request and delivers everything; returns the reply, method and
    // payload (method 0 when there was none).
    std::pair<UWORD, std::vector<UBYTE>> Request(UWORD method, const std::vector<UBYTE>& payload);

    // The coefficient last written to a send's gain word or listen feed; none when never
    // written, or when the send's two words differ.
    std::optional<ULONG> GainWord(UBYTE send) const;
    std::optional<ULONG> PAFLWord(UBYTE send, UBYTE paflBus) const;
    size_t NumberOfDSPWrites() const;

    // Byte images of the 16 records, to compare whole states.
    std::vector<std::vector<UBYTE>> Images() const;

    // The core's filters; the recall filter is the core's own, so a restart moves it.
    cStageBoxSceneSafesOrRecallFilter* mRecallFilter = nullptr;
    cStageBoxSceneSafesOrRecallFilter* mUpdateFilter = nullptr;

private:
    std::optional<ULONG> WordPair(UBYTE send, ULONG base) const;

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    // Not the rack's "MIDI Manager": the rack built through its root has that one already.
    cStageBoxMIDIManager mMIDI{"Mixer Test MIDI Manager", nullptr, nullptr, nullptr};
    cMIDIOutput mMIDIOutput{mSystem, mMIDI};
    std::unique_ptr<cCoreTestRack> mRack;
    cRecordingNetObject mListener;
    cRecordingNetObject mRequester;
};

// A scene record written by hand: every send off, unmuted, switches off, in no group.
struct sTestFXSendRecord
{
    struct sSend
    {
        GAIN mGain = GAIN_OFF;
        bool mMute = false;
        bool mWedgeOn = false;
        bool mIEMOn = false;
        std::array<bool, 32> mInDCAGroup{};
    };

    std::vector<UBYTE> Bytes() const;

    UBYTE mVersion = 1;
    std::array<sSend, 16> mSends{};
};
