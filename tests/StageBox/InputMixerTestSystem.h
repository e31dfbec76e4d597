#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/ChannelGang.h"
#include "StageBox/Core/ChannelGangingBase.h"
#include "StageBox/Core/DCALevelsAndMutes.h"
#include "StageBox/Core/FPGAMixer.h"
#include "StageBox/Core/FollowPanSettings.h"
#include "StageBox/Core/InputMixer.h"
#include "StageBox/Core/InputMixerDriver.h"
#include "StageBox/Core/InputToMatrixProxy.h"
#include "StageBox/Core/RKIdentification.h"
#include "StageBox/Core/StageBoxMIDIManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The rack's gang table as the input mixer sees it: 16 gangs, every one empty at first.
class cTestChannelGanging : public cChannelGangingBase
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

// The rack identity of one test, installed as gRKIdentification while it lives.
struct sInputMixerTestIdentity
{
    sInputMixerTestIdentity(const sMixerConfigurationSettings& configuration, std::initializer_list<UBYTE> stereoPairs);
    ~sInputMixerTestIdentity();

    cRKIdentification mIdentity;
};

// The input mixer with everything it stands on: messaging with a system builder, the rack
// identity, storage, filters, the DCA object, follow-pan settings, a gang table, the FPGA mixer,
// the MIDI manager, an "AutoMicMixer" for its links, and two objects to link to its parameters:
// a listener, and a sender whose messages the mixer must not echo back.
class cInputMixerTestSystem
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

    explicit cInputMixerTestSystem(const sMixerConfigurationSettings& configuration = StandardConfiguration(),
                                   std::initializer_list<UBYTE> stereoPairs = {});
    ~cInputMixerTestSystem();

    cInputMixer& Mixer() const { return *mDriver->GetInputMixer(); }
    cInputToMatrixProxy& Proxy() const { return Mixer().GetMatrixProxy(); }
    cInputMixerDriver& Driver() const { return *mDriver; }
    cFPGAMixer& FPGA() { return mFPGAMixer; }
    cStageBoxMIDIManager& MIDI() { return mMIDIManager; }
    cTestChannelGanging& Gangs() { return mGangs; }
    cDCALevelsAndMutes& DCA() { return *mDCA; }
    cFollowPanSettings& FollowPanSettings() { return *mFollowPanSettings; }
    cRKIdentification& Identity() { return mIdentity.mIdentity; }
    cKVNetTestSystem& System() { return mSystem; }
    cRecordingEventLogger& Log() { return mSystem.Log(); }
    cRecordingNetObject& Listener() { return mListener; }
    cRecordingNetObject& Sender() { return mSender; }
    cRecordingNetObject& AutoMicMixer() { return mAutoMicMixer; }

    // Links the listener's parameter of the same number to the object's parameter.
    void Listen(UWORD method) { ListenTo(Mixer(), method); }
    void ListenTo(const cNetObject& object, UWORD method);
    // Links the sender too, so that a message it sends would come back to it if echoed.
    void LinkSender(const cNetObject& object, UWORD method);
    // Posts a message to the object from nobody (or from the sender) and delivers everything.
    void Send(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload, bool fromSender = false);
    void Send(UWORD method, const std::vector<UBYTE>& payload) { Send(Mixer(), method, payload); }
    // The messages the listener received with that method, oldest first.
    std::vector<cKVNetMessage> Sent(UWORD method);
    void ClearSent();
    // A store-protocol request from a requester; the last reply's method and payload.
    std::pair<UWORD, std::vector<UBYTE>> Request(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload);

    // The FPGA word last written for the crosspoint.
    std::optional<ULONG> Word(UBYTE input, UBYTE mix) const { return mFPGAMixer.GetLastInputMixWord(input, mix); }
    // Its coefficient, 0 while nothing was written.
    ULONG Coefficient(UBYTE input, UBYTE mix) const { return Word(input, mix).value_or(0) >> 4; }
    // Posts the list of follow-pan entries (strip type, number, follow, invert) to the settings.
    void SetFollowPans(const std::vector<UBYTE>& entries);

private:
    cKVNetTestSystem mSystem;
    sInputMixerTestIdentity mIdentity;
    cTemporaryStorageFile mFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mRecallFilter;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mUpdateFilter;
    std::unique_ptr<cDCALevelsAndMutes> mDCA;
    std::unique_ptr<cFollowPanSettings> mFollowPanSettings;
    cTestChannelGanging mGangs;
    cFPGAMixer mFPGAMixer;
    cStageBoxMIDIManager mMIDIManager;
    cRecordingNetObject mAutoMicMixer;
    cRecordingNetObject mListener;
    cRecordingNetObject mSender;
    cRecordingNetObject mRequester;
    std::unique_ptr<cInputMixerDriver> mDriver;

public:
    cStageBoxSceneSafesOrRecallFilter& RecallFilter() { return *mRecallFilter; }
};

// The FPGA word of a gain written from the post-delay source point: the 4.27 coefficient, four
// bits down, above the 4-bit source field.
ULONG InputMixerTestWord(ULONG coefficient, ULONG source = IMSSI_POST_DELAY);
