#pragma once

#include "KVNet/Core/NetObject.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

#include <QTemporaryDir>

#include <memory>

class cDCALevelsAndMutes;
class cFPGAMixer;
class cFXMixer;
class cFXMixerDriver;
class cFXSendMixer;
class cFXSendMixerDriver;
class cFollowPanSettings;
class cInputMixer;
class cInputMixerDriver;
class cMainPAFLGains;
class cMixMixer;
class cMixMixerDriver;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;

// Counts the parameter messages that reach it and answers a newly linked object with 0: stands
// for a linked surface strip, or for the automatic mic mixer with every input inactive.
class cBenchSink : public cNetObject
{
public:
    cBenchSink(const char* name, UWORD numberOfParameters);
    ~cBenchSink() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    long mReceived = 0;
};

// All 64 buses in use: 8 mono and 4 stereo groups, 4 mono and 4 stereo FX sends, 8 mono and 4
// stereo auxes, LR mains, 2 listen pairs, 6 mono and 4 stereo matrices.
sMixerConfigurationSettings BenchFullConfiguration();

// The rack side of the mix engine, built in the audio core's order and torn down around one
// benchmark: the control groups, the follow-pan settings, the FPGA mixer and the input mixer; with
// all mixers also the FX return, FX send and mix mixers and the main PAFL gains, the control
// groups' settings pushed into all four.
class cBenchRack
{
public:
    enum eMixers { BR_INPUT_MIXER_ONLY, BR_ALL_MIXERS };

    explicit cBenchRack(eMixers mixers);
    ~cBenchRack();

    cBenchRack(const cBenchRack&) = delete;
    cBenchRack& operator=(const cBenchRack&) = delete;

    cRKIdentification& Identity() { return mIdentity; }
    cDCALevelsAndMutes& DCA() const { return *mDCA; }
    cInputMixerDriver& InputDriver() const { return *mInputDriver; }
    cInputMixer& Inputs() const;
    // Only with all mixers.
    cFXMixer& FXReturns() const;
    cFXSendMixer& FXSends() const;
    cMixMixer& Mixes() const;

private:
    // First member: it outlives every net object of the rack.
    cMessagingRunTime mMessaging;
    QTemporaryDir mFolder;
    cRKIdentification mIdentity;
    cFPGAMixProc mMixProc;
    cDSPManager mDSPs;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mRecallFilter;
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mUpdateFilter;
    std::unique_ptr<cDCALevelsAndMutes> mDCA;
    std::unique_ptr<cFollowPanSettings> mFollowPanSettings;
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    std::unique_ptr<cBenchSink> mAutoMicMixer;
    std::unique_ptr<cInputMixerDriver> mInputDriver;
    std::unique_ptr<cFXMixerDriver> mFXDriver;
    std::unique_ptr<cFXSendMixerDriver> mFXSendDriver;
    std::unique_ptr<cMainPAFLGains> mMainPAFLGains;
    std::unique_ptr<cMixMixerDriver> mMixDriver;
};
