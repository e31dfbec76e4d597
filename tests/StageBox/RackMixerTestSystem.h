#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/MixEngine/ChannelGang.h"
#include "StageBox/Core/MixEngine/InputMixerGangs.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/MixEngine/FXMixer.h"
#include "StageBox/Core/MixEngine/FXMixerDriver.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/InputToMatrixProxy.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "tests/StageBox/MIDIOutput.h"
#include "tests/StageBox/TestRackFoundation.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The rack identity of one test, installed as gRKIdentification while it lives.
struct sRackMixerTestIdentity
{
    sRackMixerTestIdentity(const sMixerConfigurationSettings& configuration, std::initializer_list<UBYTE> stereoPairs);
    ~sRackMixerTestIdentity();

    cRKIdentification mIdentity;
};

// The rack's gang table as the input mixer sees it: 16 gangs, every one empty at first.
class cTestChannelGanging : public cInputMixerGangs
{
public:
    cTestChannelGanging();

    void SetInputMixer(cInputMixer* inputMixer) override { mInputMixer = inputMixer; }
    bool IsInputInGang(UBYTE input) const override;
    UBYTE GetInputGangNumber(UBYTE input) const override;
    const sChannelGang* GetGang(UBYTE gang) const override;

    // Makes gang g an input gang of these members with only the given mixer attributes set.
    void SetInputGang(UBYTE gang, std::initializer_list<UBYTE> members, bool fader, bool mute, bool pans, bool routing);

    sChannelGang mGangs[16];
    cInputMixer* mInputMixer = nullptr;
    bool mPreventLinking = false;
};

// What the rack's channel mixers stand on: messaging with a system builder, the rack identity,
// storage, filters, the DCA object, follow-pan settings, the FPGA mixer and the MIDI manager;
// and two objects to link to a mixer's parameters: a listener, and a sender whose messages must
// not be echoed back to it. Built as a foundation only, the rack holds just those objects and
// whoever derives from it builds the mixers it needs on them; the rack with the whole audio core
// (cCoreMixerTestSystem) takes them from the core instead.
class cRackMixerTestSystem
{
public:
    // Two mono groups, one stereo group, one mono FX send, two mono auxes, one stereo FX send,
    // one stereo aux, LR mains, two PAFL buses, one mono and one stereo matrix.
    static constexpr UBYTE kMonoGroup = 0;
    static constexpr UBYTE kStereoGroup = 2;
    static constexpr UBYTE kMonoAux = 5;
    static constexpr UBYTE kStereoFXSend = 7;
    static constexpr UBYTE kStereoAux = 9;
    static constexpr UBYTE kMainLeft = 11;
    static constexpr UBYTE kMainRight = 12;
    static constexpr UBYTE kPAFLLeft = 13;
    static constexpr UBYTE kPAFLRight = 14;
    static constexpr UBYTE kMonoMatrix = 17;
    static constexpr UBYTE kStereoMatrix = 18;
    static sMixerConfigurationSettings StandardConfiguration();

    cRackMixerTestSystem(const sMixerConfigurationSettings& configuration, std::initializer_list<UBYTE> stereoPairs);
    virtual ~cRackMixerTestSystem();

    virtual cFPGAMixer& FPGA() { return *mFPGAMixer; }
    virtual const cFPGAMixer& FPGA() const { return *mFPGAMixer; }
    cStageBoxMIDIManager& MIDI() { return mMIDIManager; }
    // What the MIDI manager sent, one byte string per message.
    cMIDIOutput& MIDIOutput() { return mMIDIOutput; }
    virtual cDCALevelsAndMutes& DCA() { return mFoundation->DCA(); }
    virtual cFollowPanSettings& FollowPanSettings() { return mFoundation->FollowPanSettings(); }
    virtual cRKIdentification& Identity() { return mIdentity.mIdentity; }
    cKVNetTestSystem& System() { return mSystem; }
    cRecordingEventLogger& Log() { return mSystem.Log(); }
    cRecordingNetObject& Listener() { return mListener; }
    cRecordingNetObject& Sender() { return mSender; }
    virtual cStageBoxSceneSafesOrRecallFilter& RecallFilter() { return *mRecallFilter; }
    virtual cStageBoxSceneSafesOrRecallFilter& UpdateFilter() { return *mUpdateFilter; }

    // Delivers what is queued on the test's thread.
    virtual void Deliver();
    // Links the listener's parameter of the same number to the object's parameter.
    void ListenTo(const cNetObject& object, UWORD method);
    // Links the sender too, so that a message it sends would come back to it if echoed.
    void LinkSender(const cNetObject& object, UWORD method);
    // Posts a message to the object from nobody (or from the sender) and delivers everything.
    void Send(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload, bool fromSender = false);
    // The messages the listener received with that method, oldest first.
    std::vector<cKVNetMessage> Sent(UWORD method);
    void ClearSent();
    // A store-protocol request from a requester; the last reply's method and payload.
    std::pair<UWORD, std::vector<UBYTE>> Request(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload);
    // Posts the list of follow-pan entries (strip type, number, follow, invert) to the settings.
    void SetFollowPans(const std::vector<UBYTE>& entries);

protected:
    enum eFoundation { RMTS_NO_FOUNDATION };
    // Messaging, the identity and the recorders only: for a rack that takes the rest elsewhere.
    cRackMixerTestSystem(const sMixerConfigurationSettings& configuration, std::initializer_list<UBYTE> stereoPairs,
                         eFoundation);

    virtual cNonVolatileStorageManager& Storage() { return mFoundation->Storage(); }
    const cTemporaryStorageFile& StorageFile() const { return mFile; }

private:
    cKVNetTestSystem mSystem;
    sRackMixerTestIdentity mIdentity;
    cTemporaryStorageFile mFile;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mRecallFilter;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mUpdateFilter;
    std::unique_ptr<cTestRackFoundation> mFoundation;
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    // Not the rack's "MIDI Manager": a rack built through its root has that one already.
    cStageBoxMIDIManager mMIDIManager{"Mixer Test MIDI Manager", nullptr, nullptr, nullptr};
    cMIDIOutput mMIDIOutput{mSystem, mMIDIManager};
    cRecordingNetObject mListener;
    cRecordingNetObject mSender;
    cRecordingNetObject mRequester;
};

// The input mixer alone against a gang table it is given and a recorder in the place of the
// automatic mic mixer it links to: for what the input mixer does with whatever gangs it is told
// of, and when it asks for them.
class cInputMixerGangTestSystem : public cRackMixerTestSystem
{
public:
    explicit cInputMixerGangTestSystem(const sMixerConfigurationSettings& configuration = StandardConfiguration(),
                                       std::initializer_list<UBYTE> stereoPairs = {});
    ~cInputMixerGangTestSystem() override;

    cInputMixer& Mixer() const { return *mDriver->GetInputMixer(); }
    cInputToMatrixProxy& Proxy() const { return Mixer().GetMatrixProxy(); }
    cInputMixerDriver& Driver() const { return *mDriver; }
    cTestChannelGanging& Gangs() { return mGangs; }

    using cRackMixerTestSystem::Send;
    void Listen(UWORD method) { ListenTo(Mixer(), method); }
    void Send(UWORD method, const std::vector<UBYTE>& payload) { Send(Mixer(), method, payload); }

    std::optional<ULONG> Word(UBYTE input, UBYTE mix) const { return FPGA().GetLastInputMixWord(input, mix); }
    ULONG Coefficient(UBYTE input, UBYTE mix) const { return Word(input, mix).value_or(0) >> 4; }

private:
    cTestChannelGanging mGangs;
    cRecordingNetObject mAutoMicMixer;
    std::unique_ptr<cInputMixerDriver> mDriver;
};

// The FPGA word of an input's crosspoint: the 4.27 coefficient four bits down, above the 4-bit
// source field (post delay unless said).
ULONG InputMixerTestWord(ULONG coefficient, ULONG source = IMSSI_POST_DELAY);
