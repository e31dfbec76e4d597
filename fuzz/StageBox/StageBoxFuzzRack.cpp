#include "fuzz/StageBox/StageBoxFuzzRack.h"

#include "KVNet/Core/KVNetMethods.h"
#include "StageBox/Core/ChannelMapper/OutputPolarity.h"
#include "fuzz/StageBox/ChannelSelectorFuzzCases.h"
#include "fuzz/StageBox/FXFuzzCases.h"
#include "tests/support/ParameterMessaging.h"

#include <array>

cStageBoxFuzzRack::cStageBoxFuzzRack()
    : cRackMixerTestSystem(StandardConfiguration(), {0})
    , mAutoMicMixer(cInputMixer::kAutoMicMixerName, 0x81)
    , mRemote("StageBox Fuzz Remote")
{
    FPGA().SetFPGAMixProc(&mMixProc);
    mMainPAFLGains = std::make_unique<cMainPAFLGains>(Storage());
    mGanging = std::make_unique<cChannelGangingMaster>(Storage(), Identity().GetMixerConfiguration());
    mInputMixerDriver = std::make_unique<cInputMixerDriver>(Storage(), &DCA(), mGanging.get(), RecallFilter(),
                                                            UpdateFilter(), FPGA(), &FollowPanSettings());
    mFXMixerDriver = std::make_unique<cFXMixerDriver>(Storage(), &DCA(), RecallFilter(), UpdateFilter(), FPGA(),
                                                      &FollowPanSettings());
    mFXSendMixerDriver = std::make_unique<cFXSendMixerDriver>(Storage(), &DCA(), RecallFilter(), UpdateFilter(), &mDSPs);
    mMixMixerDriver = std::make_unique<cMixMixerDriver>(Storage(), &DCA(), mGanging.get(), RecallFilter(), UpdateFilter(),
                                                        &FPGA(), &mMixProc, &FollowPanSettings());
    mChannelMapper = std::make_unique<cChannelMapper>(Storage(), nullptr, nullptr, std::array<cQSnakeStatusManager*, 3>{},
                                                      UpdateFilter());
    mMonitorMixerDriver = std::make_unique<cMonitorMixerDriver>(mDSPs.GetMonitorDSP(0), mDSPs.GetMonitorDSP(1), Storage(),
                                                                &DCA());
    cInputMixer& inputs = *mInputMixerDriver->GetInputMixer();
    cMixMixer& mixes = *mMixMixerDriver->GetMixMixer();
    mMonitorManagerDriver = std::make_unique<cMonitorManagerDriver>(&inputs, mFXMixerDriver.get(), &mixes,
                                                                    mFXSendMixerDriver.get(), &mInputProc, &mMixProc,
                                                                    &mDynProc, &FPGA(), &mDSPs);
    mSourceSelector = std::make_unique<cSourceSelectorController>("Source Select Controller 01", Storage());
    mGroupSendSource = std::make_unique<cSendSourceSelectDriver>("Send Source Select, Mono Group 01 ", UBYTE(kMonoGroup),
                                                                 Storage(), mInputMixerDriver.get(), false);
    mPAFLSendSource = std::make_unique<cSendSourceSelectDriver>("Send Source Select, PAFL 01 Left", UBYTE(kPAFLLeft),
                                                                Storage(), mInputMixerDriver.get(), false);
    mUnusedSendSource = std::make_unique<cSendSourceSelectDriver>("Send Source Select, Unused 18 ", UBYTE(kMonoMatrix),
                                                                  Storage(), mInputMixerDriver.get(), true);
    inputs.SetMIDIManager(&MIDI());
    mFXMixerDriver->GetFXMixer()->SetMIDIManager(&MIDI());
    mFXSendMixerDriver->GetMixer()->SetMIDIManager(&MIDI());
    mixes.SetMIDIManager(&MIDI());
    DCA().SetMIDIManager(&MIDI());
    DCA().TellMixersOfSettings();
    System().DeliverAll();

    mTargets = {&inputs,
                &inputs.GetMatrixProxy(),
                mFXMixerDriver->GetFXMixer(),
                mFXSendMixerDriver->GetMixer(),
                &mixes,
                mMainPAFLGains.get(),
                &DCA(),
                mGanging.get(),
                &FollowPanSettings(),
                mSourceSelector.get(),
                mGroupSendSource->GetSendSourceSelect(),
                mPAFLSendSource->GetSendSourceSelect(),
                mUnusedSendSource->GetSendSourceSelect(),
                mChannelMapper.get(),
                mMonitorMixerDriver->GetMonitorMixer(),
                mMonitorManagerDriver->GetMonitorManager(),
                &mChannelMapper->GetOutputPolarity()};
    for (const cNetObject* target : mTargets) {
        mRemote.ClearReceived();
        PostToObject(System(), *target, M_ALL_GET_CURRENT_STORE, {}, mRemote.GetHandle());
        mKeepsSceneRecord.push_back(!mRemote.ReceivedWithMethod(M_REPLY_OK).empty());
    }
    ForgetRecordings();
}

cChannelSelectorFuzzCases& cStageBoxFuzzRack::ChannelSelectorCases()
{
    if (!mChannelSelectorCases) {
        // What building them traced and received is forgotten, as for the rack's own objects,
        // and the input's entries so far are kept.
        const size_t logged = Log().EntryCount();
        mChannelSelectorCases = std::make_unique<cChannelSelectorFuzzCases>(System());
        mChannelSelectorCases->ForgetReceived();
        Log().ForgetFrom(logged);
    }
    return *mChannelSelectorCases;
}

cFXFuzzCases& cStageBoxFuzzRack::FXCases()
{
    if (!mFXCases) {
        // What building them traced and received is forgotten, as for the rack's own objects,
        // and the input's entries so far are kept.
        const size_t logged = Log().EntryCount();
        mFXCases = std::make_unique<cFXFuzzCases>(System(), mMonitorManagerDriver->GetMonitorManager());
        mFXCases->ForgetReceived();
        Log().ForgetFrom(logged);
    }
    return *mFXCases;
}

cStageBoxFuzzRack::~cStageBoxFuzzRack()
{
    mFXCases.reset();
    mChannelSelectorCases.reset();
    mUnusedSendSource.reset();
    mPAFLSendSource.reset();
    mGroupSendSource.reset();
    mSourceSelector.reset();
    mMonitorManagerDriver.reset();
    mMonitorMixerDriver.reset();
    mChannelMapper.reset();
    mMixMixerDriver.reset();
    mFXSendMixerDriver.reset();
    mFXMixerDriver.reset();
    mInputMixerDriver.reset();
    mGanging.reset();
    mMainPAFLGains.reset();
}

void cStageBoxFuzzRack::ForgetRecordings()
{
    MIDIOutput().Clear();
    mRemote.ClearReceived();
    mAutoMicMixer.ClearReceived();
    if (mChannelSelectorCases)
        mChannelSelectorCases->ForgetReceived();
    if (mFXCases)
        mFXCases->ForgetReceived();
    Log().Clear();
}
