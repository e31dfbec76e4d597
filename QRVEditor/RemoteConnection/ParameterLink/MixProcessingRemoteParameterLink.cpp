#include "QRVEditor/RemoteConnection/ParameterLink/RackConfiguration.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

#include <cstdio>
#include <string>

namespace {

// The processing blocks of every mix and the send source selects, for the mixes of the mixer
// configuration of the moment. A change makes the set for the new configuration; the links of
// mixes that went are left to end with the connection (a request for a link that exists
// changes nothing).
class cMixProcessingRemoteParameterLink final : public cRemoteParameterLink
{
public:
    void CreateStaticAssignments() override {}
    void CreateInitialInputAndMixerConfigAssignments() override { CreateMixerConfigurationDependentAssignments(); }

    void CreateMixerConfigurationDependentAssignments() override
    {
        mMixerConfiguration = CurrentRackMixerConfiguration();
        mRemoveValue = 0;
        CreateAllProcessingAssignments();
    }

    void RemoveMixerConfigurationDependentAssignments() override {}

private:
    enum eProcessing { WITH_PROCESSING, SEND_SOURCE_ONLY, PROCESSING_ONLY };

    void CreateAllProcessingAssignments()
    {
        const sMixerConfigurationSettings& config = mMixerConfiguration;
        // In bus order.
        CreateKindAssignments(config.mNumberOfMonoGroups, "Mono Group", false, WITH_PROCESSING);
        CreateKindAssignments(config.mNumberOfStereoGroups, "Stereo Group", true, WITH_PROCESSING);
        CreateKindAssignments(config.mNumberOfMonoFXSends, "Mono FX", false, SEND_SOURCE_ONLY);
        CreateKindAssignments(config.mNumberOfMonoAuxes, "Mono Aux", false, WITH_PROCESSING);
        CreateKindAssignments(config.mNumberOfStereoFXSends, "Stereo FX", true, SEND_SOURCE_ONLY);
        CreateKindAssignments(config.mNumberOfStereoAuxes, "Stereo Aux", true, WITH_PROCESSING);
        for (UBYTE main : ActiveMainNumbers(config)) {
            // With stereo mains, 0 and 4 are the left halves of their pairs.
            const bool stereo = config.mMainLRStereo && (main == 0 || main == 4);
            CreateMixAssignments(main, "Main", stereo, WITH_PROCESSING);
        }
        CreateKindAssignments(config.mNumberOfMonoMatrices, "Mono Matrix", false, PROCESSING_ONLY);
        CreateKindAssignments(config.mNumberOfStereoMatrices, "Stereo Matrix", true, PROCESSING_ONLY);
    }

    void CreateKindAssignments(int count, const char* typeLabel, bool stereo, eProcessing processing)
    {
        for (int mix = 0; mix < count; ++mix)
            CreateMixAssignments(mix, typeLabel, stereo, processing);
    }

    void CreateMixAssignments(int mix, const char* typeLabel, bool stereo, eProcessing processing)
    {
        const char* side = stereo ? "Left" : "";
        if (processing != SEND_SOURCE_ONLY) {
            CreateDigitalAttenuatorAssignments(mix, typeLabel, side);
            CreatePEQAssignments(mix, typeLabel, side);
            CreateGEQAssignments(mix, typeLabel, side);
            CreateCompressorAssignments(mix, typeLabel, side);
            CreateDelayAssignments(mix, typeLabel, side);
            CreateInsertAssignments(mix, typeLabel, side);
        }
        if (processing != PROCESSING_ONLY) {
            CreateSendSourceAssignments(mix, typeLabel, side);
            if (stereo)
                CreateSendSourceAssignments(mix, typeLabel, "Right");
        }
    }

    // A request for the block of one mix, named "<block>, <type> Channel <nn> <side>"; a mono
    // mix's name ends in a blank.
    sParameterLinkingCommand Block(const char* block, int mix, const char* typeLabel, const char* side)
    {
        char name[sParameterLinkingCommand::kPathSize];
        snprintf(name, sizeof(name), "%s, %s Channel %02d %s", block, typeLabel, mix + 1, side);
        sParameterLinkingCommand command = MakeLinkCommand(1, mRemoveValue);
        CreateSourceAndDestForLinkParam(name, command, true);
        return command;
    }

    void CreateDigitalAttenuatorAssignments(int mix, const char* typeLabel, const char* side)
    {
        sParameterLinkingCommand command = Block("Digital Attenuator", mix, typeLabel, side);
        QueueLinkRange(command, 0x1000, 0x1003);
    }

    void CreatePEQAssignments(int mix, const char* typeLabel, const char* side)
    {
        LinkPEQs(Block("Parametric EQ", mix, typeLabel, side));
    }

    void CreateGEQAssignments(int mix, const char* typeLabel, const char* side)
    {
        sParameterLinkingCommand command = Block("Graphic EQ", mix, typeLabel, side);
        command.mSync = 0;
        QueueLinkRange(command, 0x1004, 0x101F);
        QueueLinks(command, {0x1000, 0x1002});
        command.mSync = 1;
        QueueLink(command, 0x1001);
    }

    void CreateCompressorAssignments(int mix, const char* typeLabel, const char* side)
    {
        sParameterLinkingCommand command = Block("Compressor", mix, typeLabel, side);
        QueueLink(command, 0x1008);
        QueueLinkRange(command, 0x1000, 0x1007);
        QueueLinkRange(command, 0x1009, 0x101E);
        command.mSync = 0;
        QueueLink(command, 0x1021);
        command.mSync = 1;
        QueueLinks(command, {0x1020, 0x1022, 0x1023, 0x101F});
        sParameterLinkingCommand sideChain = Block("Compressor side chain source", mix, typeLabel, side);
        QueueLink(sideChain, 0x1000);
    }

    void CreateDelayAssignments(int mix, const char* typeLabel, const char* side)
    {
        sParameterLinkingCommand command = Block("Mix Delay", mix, typeLabel, side);
        QueueLinks(command, {0x1000, 0x1001});
    }

    void CreateInsertAssignments(int mix, const char* typeLabel, const char* side)
    {
        sParameterLinkingCommand command = Block("Insert", mix, typeLabel, side);
        QueueLinks(command, {0x1001, 0x1002});
    }

    void CreateSendSourceAssignments(int mix, const char* typeLabel, const char* side)
    {
        char name[sParameterLinkingCommand::kPathSize];
        snprintf(name, sizeof(name), "Send Source Select, %s %02d %s", typeLabel, mix + 1, side);
        sParameterLinkingCommand command = MakeLinkCommand(1, mRemoveValue);
        if (CreateSourceAndDestForLinkParam(name, command, true))
            QueueLink(command, 0x1000);
    }

    UBYTE mRemoveValue = 0;
    sMixerConfigurationSettings mMixerConfiguration = {};
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeMixProcessingRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cMixProcessingRemoteParameterLink>();
}
