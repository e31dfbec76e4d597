#include "QRVEditor/RemoteConnection/ParameterLink/RackConfiguration.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

#include <vector>

namespace {

// The rack's "Mix Mixer": every mix output, then every send from one mix to another. Which
// mixes exist and on which bus follows the mixer configuration, so the set is taken down with
// the configuration it was made for and made again on every change.
class cMixMixerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr UBYTE kMake = 0;
    static constexpr UBYTE kTakeDown = 1;

    void CreateStaticAssignments() override {}
    void CreateInitialInputAndMixerConfigAssignments() override { CreateMixerConfigurationDependentAssignments(); }

    void CreateMixerConfigurationDependentAssignments() override
    {
        mMixerConfiguration = CurrentRackMixerConfiguration();
        CreateRemoveAssignments(kMake);
    }

    void RemoveMixerConfigurationDependentAssignments() override { CreateRemoveAssignments(kTakeDown); }

private:
    void CreateRemoveAssignments(UBYTE remove)
    {
        sParameterLinkingCommand command = MakeLinkCommand(1, remove);
        if (!CreateSourceAndDestForLinkParam("Mix Mixer", command, true))
            return;
        const sLinkedMixBuses buses(mMixerConfiguration);
        // FX sends have no output of their own here.
        for (const std::vector<UBYTE>* outputs : {&buses.mMonoGroups, &buses.mStereoGroups, &buses.mMonoAuxes, &buses.mStereoAuxes,
                                                  &buses.mMains, &buses.mMonoMatrices, &buses.mStereoMatrices})
            for (UBYTE bus : *outputs)
                CreateMixOutputAssignments(command, bus);

        const std::vector<const std::vector<UBYTE>*> groups = {&buses.mMonoGroups, &buses.mStereoGroups};
        CreateSendAssignments(command, {&buses.mMonoAuxes, &buses.mStereoAuxes}, groups, kAuxSends);
        CreateSendAssignments(command, {&buses.mMonoFXSends, &buses.mStereoFXSends}, groups, kAuxSends);
        CreateSendAssignments(command, {&buses.mMonoMatrices, &buses.mStereoMatrices},
                              {&buses.mMonoGroups, &buses.mStereoGroups, &buses.mMonoAuxes, &buses.mStereoAuxes, &buses.mMains},
                              kMatrixSends);
    }

    void CreateMixOutputAssignments(sParameterLinkingCommand& command, int m)
    {
        for (int base : {0x2000, 0x2040, 0x2080, 0x20C0, 0x2100, 0x2140})
            QueueLink(command, static_cast<UWORD>(base + m));
        if (mMixerConfiguration.mMainMixMode == MAIN_MIX_MODE_5_1)
            for (int base : {0x2180, 0x21C0, 0x2200, 0x2240})
                QueueLink(command, static_cast<UWORD>(base + m));
        for (int k = 0; k < 10; ++k)
            QueueLink(command, static_cast<UWORD>(0xA280 + 10 * m + k));
        for (int d = 0; d < 32; ++d)
            QueueLink(command, static_cast<UWORD>(0xA500 + 64 * d + m));
        for (int base : {0xADB8, 0xADF8, 0xAF38})
            QueueLink(command, static_cast<UWORD>(base + m));
    }

    // On, pre, gain and pan of each send from source s to destination t, destination by
    // destination.
    using tSendBases = int[4];
    static constexpr tSendBases kAuxSends = {0x2280, 0x3280, 0x4280, 0x5280};
    static constexpr tSendBases kMatrixSends = {0x6280, 0x7280, 0x8280, 0x9280};

    void CreateSendAssignments(sParameterLinkingCommand& command,
                               const std::vector<const std::vector<UBYTE>*>& destinations,
                               const std::vector<const std::vector<UBYTE>*>& sources, const tSendBases& bases)
    {
        for (const std::vector<UBYTE>* destinationKind : destinations)
            for (UBYTE t : *destinationKind)
                for (const std::vector<UBYTE>* sourceKind : sources)
                    for (UBYTE s : *sourceKind)
                        for (int base : bases)
                            QueueLink(command, static_cast<UWORD>(base + 64 * s + t));
    }

    sMixerConfigurationSettings mMixerConfiguration = {};
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMixMixerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMixMixerRemoteParameterLink>();
}
