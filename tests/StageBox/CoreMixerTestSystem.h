#pragma once

#include "StageBox/Core/MixEngine/FXMixer.h"
#include "StageBox/Core/MixEngine/FXMixerDriver.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/InputToMatrixProxy.h"
#include "tests/StageBox/CoreTestRack.h"
#include "tests/StageBox/RackMixerTestSystem.h"

#include <memory>
#include <optional>
#include <vector>

// The rack mixer test system in the rack's whole audio core: the storage, the filters, the DCA
// object, the follow-pan settings and the FPGA mixer are the core's own, and the tests reach the
// rest of the core through its public members.
class cCoreMixerTestSystem : public cRackMixerTestSystem
{
public:
    cCoreMixerTestSystem(const sMixerConfigurationSettings& configuration, std::initializer_list<UBYTE> stereoPairs);
    ~cCoreMixerTestSystem() override;

    cFPGAMixer& FPGA() override { return *Core().mFPGAMixer; }
    const cFPGAMixer& FPGA() const override { return *Core().mFPGAMixer; }
    cDCALevelsAndMutes& DCA() override { return *Core().mDCALevelsAndMutes; }
    cFollowPanSettings& FollowPanSettings() override { return *Core().mFollowPanSettings; }
    cRKIdentification& Identity() override { return mCore->Identity(); }
    cStageBoxSceneSafesOrRecallFilter& RecallFilter() override { return mCore->RecallFilter(); }
    cStageBoxSceneSafesOrRecallFilter& UpdateFilter() override { return mCore->UpdateFilter(); }

    cAudioCoreDM& Core() const { return mCore->Core(); }
    cCoreTestRack& CoreRack() const { return *mCore; }

    // A change of the core's configuration asks for thousands of links at once.
    void Deliver() override;
    // Tears the core down and builds it again on the same storage file, as a rack restart does.
    void Restart();

protected:
    cNonVolatileStorageManager& Storage() override { return mCore->Storage(); }

private:
    std::unique_ptr<cCoreTestRack> mCore;
};

// The rack's input mixer, in the whole audio core.
class cInputMixerTestSystem : public cCoreMixerTestSystem
{
public:
    explicit cInputMixerTestSystem(const sMixerConfigurationSettings& configuration = StandardConfiguration(),
                                   std::initializer_list<UBYTE> stereoPairs = {});

    cInputMixer& Mixer() const { return *Driver().GetInputMixer(); }
    cInputToMatrixProxy& Proxy() const { return Mixer().GetMatrixProxy(); }
    cInputMixerDriver& Driver() const { return *Core().mInputMixerDriver; }
    // The rack's "AutoMicMixer", whose status the input mixer links to.
    cNetObject& AutoMicMixer() const;

    using cRackMixerTestSystem::Send;
    void Listen(UWORD method) { ListenTo(Mixer(), method); }
    void Send(UWORD method, const std::vector<UBYTE>& payload) { Send(Mixer(), method, payload); }

    // The FPGA word last written for the crosspoint.
    std::optional<ULONG> Word(UBYTE input, UBYTE mix) const { return FPGA().GetLastInputMixWord(input, mix); }
    // Its coefficient, 0 while nothing was written.
    ULONG Coefficient(UBYTE input, UBYTE mix) const { return Word(input, mix).value_or(0) >> 4; }
};

// The rack's FX return mixer, in the whole audio core.
class cFXMixerTestSystem : public cCoreMixerTestSystem
{
public:
    explicit cFXMixerTestSystem(const sMixerConfigurationSettings& configuration = StandardConfiguration());

    cFXMixer& Mixer() const { return *Driver().GetFXMixer(); }
    cFXMixerDriver& Driver() const { return *Core().mFXMixerDriver; }

    using cRackMixerTestSystem::Send;
    void Listen(UWORD method) { ListenTo(Mixer(), method); }
    void Send(UWORD method, const std::vector<UBYTE>& payload) { Send(Mixer(), method, payload); }

    // The coefficient last written for the crosspoint, 0 while nothing was written.
    ULONG Coefficient(UBYTE leg, UBYTE bus) const { return FPGA().GetLastLongFXMixWord(leg, bus).value_or(0) >> 4; }
};
