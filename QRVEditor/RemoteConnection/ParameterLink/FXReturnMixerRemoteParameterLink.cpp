#include "QRVEditor/RemoteConnection/ParameterLink/RackConfiguration.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

#include <vector>

namespace {

// The rack's "FX Return Mixer": each of the 16 stereo FX returns, addressed by its left channel
// i = 0, 2, ..., 30. Main levels, PAFL states and DCA assignments are made once; the routing
// and sends to the mixes of the configuration are taken down with the configuration they were
// made for and made again on every change.
class cFXReturnMixerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kNumberOfReturnChannels = 32;
    static constexpr UBYTE kMake = 0;
    static constexpr UBYTE kTakeDown = 255;

    void CreateStaticAssignments() override { CreateStaticFXReturnMixerAssignments(); }
    void CreateInitialInputAndMixerConfigAssignments() override { CreateMixerConfigurationDependentAssignments(); }

    void CreateMixerConfigurationDependentAssignments() override
    {
        mMixerConfiguration = CurrentRackMixerConfiguration();
        CreateMixerConfigurationDependentFXReturnMixerAssignments(kMake);
    }

    void RemoveMixerConfigurationDependentAssignments() override
    {
        CreateMixerConfigurationDependentFXReturnMixerAssignments(kTakeDown);
    }

private:
    void CreateStaticFXReturnMixerAssignments()
    {
        sParameterLinkingCommand command = MakeLinkCommand(255, 0);
        if (!CreateSourceAndDestForLinkParam("FX Return Mixer", command, true))
            return;
        for (int i = 0; i < kNumberOfReturnChannels; i += 2) {
            for (int base : {0x1800, 0x1820, 0x1840, 0x1860, 0x1880, 0x18A0})
                QueueLink(command, static_cast<UWORD>(base + i));
            QueueLinkRange(command, static_cast<UWORD>(0x1940 + 10 * i), static_cast<UWORD>(0x1940 + 10 * i + 9));
            QueueLinkRange(command, static_cast<UWORD>(0x4280 + 32 * i), static_cast<UWORD>(0x4280 + 32 * i + 31));
            QueueLinks(command, {static_cast<UWORD>(0x46A0 + i), static_cast<UWORD>(0x46C0 + i)});
        }
    }

    void CreateMixerConfigurationDependentFXReturnMixerAssignments(UBYTE remove)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, remove);
        if (!CreateSourceAndDestForLinkParam("FX Return Mixer", command, true))
            return;
        const sMixerConfigurationSettings& config = mMixerConfiguration;
        const sLinkedMixBuses buses(config);
        for (int i = 0; i < kNumberOfReturnChannels; i += 2) {
            const int row = 64 * i;
            for (const std::vector<UBYTE>* groups : {&buses.mMonoGroups, &buses.mStereoGroups})
                for (UBYTE b : *groups)
                    QueueLink(command, static_cast<UWORD>(0x1A80 + row + b));
            for (const std::vector<UBYTE>* sends : {&buses.mMonoFXSends, &buses.mMonoAuxes})
                QueueSends(command, {0x3280, 0x2280, 0x2A80}, row, *sends);
            for (const std::vector<UBYTE>* sends : {&buses.mStereoFXSends, &buses.mStereoAuxes})
                QueueSends(command, {0x3280, 0x2280, 0x2A80, 0x3A80}, row, *sends);
            if (config.mMainMixMode == MAIN_MIX_MODE_5_1)
                for (int base : {0x18C0, 0x18E0, 0x1900, 0x1920})
                    QueueLink(command, static_cast<UWORD>(base + i));
            QueueSends(command, {0x57A0, 0x47A0, 0x4FA0}, row, buses.mMonoMatrices);
            QueueSends(command, {0x57A0, 0x47A0, 0x4FA0, 0x5FA0}, row, buses.mStereoMatrices);
        }
    }

    void QueueSends(sParameterLinkingCommand& command, std::initializer_list<int> bases, int row,
                    const std::vector<UBYTE>& buses)
    {
        for (UBYTE b : buses)
            for (int base : bases)
                QueueLink(command, static_cast<UWORD>(base + row + b));
    }

    sMixerConfigurationSettings mMixerConfiguration = {};
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeFXReturnMixerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cFXReturnMixerRemoteParameterLink>();
}
