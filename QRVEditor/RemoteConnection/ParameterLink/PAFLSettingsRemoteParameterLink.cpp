#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RackConfiguration.h"

namespace {

// Links the PAFL settings: the external talk trims and the PFL delays once, and the mains' PAFL
// gains for the mixer configuration of the moment, taken down and made again when it changes.
class cPAFLSettingsRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kNumberOfExternalInputs = 2;
    static constexpr int kNumberOfPFLDelays = 2;
    static constexpr UWORD kGainsPerMain = 10;
    // The second block of the mains' gains starts after the six mains' first blocks.
    static constexpr UWORD kSecondGainBlock = 0x103C;

    cPAFLSettingsRemoteParameterLink() : mMixerConfiguration() {}

    void CreateStaticAssignments() override
    {
        CreateExtIpPAFLPreampTrimAssignment();
        CreateDelayAssignment();
    }
    void CreateInitialInputAndMixerConfigAssignments() override { CreateMixerConfigurationDependentAssignments(); }
    void CreateMixerConfigurationDependentAssignments() override
    {
        mMixerConfiguration = CurrentRackMixerConfiguration();
        CreateMainsToPAFLAssigment(0);
    }
    // With the stored configuration, so that exactly the links of the last creation go.
    void RemoveMixerConfigurationDependentAssignments() override { CreateMainsToPAFLAssigment(1); }

private:
    void CreateExtIpPAFLPreampTrimAssignment()
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        for (int input = 0; input < kNumberOfExternalInputs; ++input) {
            if (CreateSourceAndDestForLinkParam("External Talk To PAFL Digital Attenuator %02d", command, input, true))
                QueueLinks(command, {0x1002, 0x1000});
        }
    }

    void CreateDelayAssignment()
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, 0);
        for (int delay = 0; delay < kNumberOfPFLDelays; ++delay) {
            if (CreateSourceAndDestForLinkParam("PFL %02d Delay Left", command, delay, true))
                QueueLinks(command, {0x1000, 0x1001});
        }
    }

    void CreateMainsToPAFLAssigment(UBYTE remove)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, remove);
        if (!CreateSourceAndDestForLinkParam("Main PAFL Gains", command, true))
            return;
        const UWORD mains = mMixerConfiguration.GetNumberOfActiveMainMixChannels();
        for (UWORD main = 0; main < mains; ++main) {
            for (UWORD gain = 0; gain < kGainsPerMain; ++gain) {
                const UWORD offset = UWORD(kGainsPerMain * main + gain);
                QueueLinks(command, {UWORD(0x1000 + offset), UWORD(kSecondGainBlock + offset)});
            }
        }
    }

    // Zero until the first creation pass: a removal before it takes nothing down.
    sMixerConfigurationSettings mMixerConfiguration = {};
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakePAFLSettingsRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cPAFLSettingsRemoteParameterLink>();
}
