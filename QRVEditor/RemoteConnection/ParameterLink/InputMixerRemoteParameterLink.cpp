#include "QRVEditor/RemoteConnection/ParameterLink/RackConfiguration.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

#include <vector>

namespace {

// The rack's "Input Mixer" and "Input to Matrix Proxy": each input's main levels and switches,
// routing to groups, sends to auxes, FX sends and matrices, PAFL states and DCA assignments. The
// buses an input reaches follow the mixer configuration and the right half of a stereo pair has
// no links of its own, so the whole set is taken down with the configurations it was made for
// and made again whenever either changes.
class cInputMixerRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kNumberOfInputs = 128;
    static constexpr UBYTE kMake = 0;
    static constexpr UBYTE kTakeDown = 255;

    void CreateStaticAssignments() override {}

    void CreateInitialInputAndMixerConfigAssignments() override
    {
        mStereoConfiguration = CurrentRackInputStereoConfiguration();
        mMixerConfiguration = CurrentRackMixerConfiguration();
        CreateRemoveAssignments(kMake);
    }

    void CreateMixerConfigurationDependentAssignments() override
    {
        mMixerConfiguration = CurrentRackMixerConfiguration();
        CreateRemoveAssignments(kMake);
    }

    void CreateInputConfigurationDependentAssignments() override
    {
        mStereoConfiguration = CurrentRackInputStereoConfiguration();
        CreateRemoveAssignments(kMake);
    }

    void RemoveMixerConfigurationDependentAssignments() override { CreateRemoveAssignments(kTakeDown); }
    void RemoveInputConfigurationDependentAssignments() override { CreateRemoveAssignments(kTakeDown); }

private:
    void CreateRemoveAssignments(UBYTE remove)
    {
        sParameterLinkingCommand mixer = MakeLinkCommand(255, remove);
        sParameterLinkingCommand matrixProxy = MakeLinkCommand(255, remove);
        if (!CreateSourceAndDestForLinkParam("Input Mixer", mixer, true) ||
            !CreateSourceAndDestForLinkParam("Input to Matrix Proxy", matrixProxy, true))
            return;

        const sLinkedMixBuses buses(mMixerConfiguration);
        for (int input = 0; input < kNumberOfInputs; ++input) {
            const bool rightHalfOfStereoPair = input % 2 == 1 && mStereoConfiguration.mIsStereo[input / 2] != 0;
            if (!rightHalfOfStereoPair)
                CreateInputAssignments(input, buses, mixer, matrixProxy);
        }
    }

    void CreateInputAssignments(int a, const sLinkedMixBuses& buses, sParameterLinkingCommand& mixer,
                                sParameterLinkingCommand& matrixProxy)
    {
        const sMixerConfigurationSettings& config = mMixerConfiguration;
        const int row = 64 * a;
        QueueLinks(mixer, {Method(0x3000 + a), Method(0x3080 + a), Method(0x3100 + a), Method(0x3180 + a),
                           Method(0x3200 + a), Method(0x3280 + a)});
        QueueLinks(mixer, {Method(0xEA80 + a), Method(0xEB00 + a)});
        for (int g = 0; g < config.mNumberOfMonoGroups; ++g)
            CreateRemoveGroupAssignments(mixer, row, g);
        for (int j = 0; j < config.mNumberOfStereoGroups; ++j)
            CreateRemoveGroupAssignments(mixer, row, config.mNumberOfMonoGroups + 2 * j);
        for (UBYTE bus : buses.mMonoAuxes)
            CreateRemoveAuxAssignments(mixer, row, bus, false);
        for (UBYTE bus : buses.mStereoAuxes)
            CreateRemoveAuxAssignments(mixer, row, bus, true);
        for (UBYTE bus : buses.mMonoFXSends)
            CreateRemoveAuxAssignments(mixer, row, bus, false);
        for (UBYTE bus : buses.mStereoFXSends)
            CreateRemoveAuxAssignments(mixer, row, bus, true);
        for (UBYTE bus : buses.mMonoMatrices)
            CreateRemoveMatrixAssignments(matrixProxy, row, bus, false);
        for (UBYTE bus : buses.mStereoMatrices)
            CreateRemoveMatrixAssignments(matrixProxy, row, bus, true);
        if (config.mMainMixMode == MAIN_MIX_MODE_5_1)
            QueueLinks(mixer, {Method(0x3300 + a), Method(0x3380 + a), Method(0x3400 + a), Method(0x3480 + a)});
        for (int k = 0; k < config.mNumberOfPAFLs; ++k)
            QueueLink(mixer, Method(0x3500 + 10 * a + k));
        // The block of input a starts at 0xDA00 + 32a also when earlier inputs were skipped.
        QueueLinkRange(mixer, Method(0xDA00 + 32 * a), Method(0xDA00 + 32 * a + 31));
    }

    // The routing of the input to one group.
    void CreateRemoveGroupAssignments(sParameterLinkingCommand& mixer, int row, int group)
    {
        QueueLink(mixer, Method(0x3A00 + row + group));
    }

    // The send of the input to one aux or FX send: on, pre, gain and, for a stereo bus, pan.
    void CreateRemoveAuxAssignments(sParameterLinkingCommand& mixer, int row, UBYTE bus, bool stereo)
    {
        QueueLinks(mixer, {Method(0x5A00 + row + bus), Method(0x7A00 + row + bus), Method(0x9A00 + row + bus)});
        if (stereo)
            QueueLink(mixer, Method(0xBA00 + row + bus));
    }

    // The send of the input to one matrix: on, pre, gain and, for a stereo matrix, pan.
    void CreateRemoveMatrixAssignments(sParameterLinkingCommand& matrixProxy, int row, UBYTE bus, bool stereo)
    {
        QueueLinks(matrixProxy,
                   {Method(0x1000 + row + bus), Method(0x3000 + row + bus), Method(0x5000 + row + bus)});
        if (stereo)
            QueueLink(matrixProxy, Method(0x7000 + row + bus));
    }

    static UWORD Method(int method) { return static_cast<UWORD>(method); }

    sIPStereoConfigurationData mStereoConfiguration;
    sMixerConfigurationSettings mMixerConfiguration = {};
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeInputMixerRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cInputMixerRemoteParameterLink>();
}
