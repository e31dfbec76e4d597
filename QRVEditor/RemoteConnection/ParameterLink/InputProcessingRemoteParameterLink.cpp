#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"

namespace {

// The processing blocks of each of the 128 input channels, made once per connection. The issue
// order is the order in which synchronised values arrive: the compressor's 0x1008 and 0x1007
// before its other parameters, the gate's 0x1006 second.
class cInputProcessingRemoteParameterLink final : public cRemoteParameterLink
{
public:
    static constexpr int kNumberOfInputChannels = 128;

    void CreateStaticAssignments() override
    {
        for (int channel = 0; channel < kNumberOfInputChannels; ++channel) {
            CreateStereoImageAssignments(channel);
            CreateDigitalAttenuatorAssignments(channel);
            CreatePreampModelAssignments(channel);
            CreateHPFAssignments(channel);
            CreateLPFAssignments(channel);
            CreateGateSCAssignment(channel);
            CreateGateAssignment(channel);
            CreatePEQAssignment(channel);
            CreateCompressorAssignment(channel);
            CreateInsertAssignment(channel);
            CreateSideChainSelectAssignment(channel);
            CreateDirectOutputAssignment(channel);
            CreateDelayAssignment(channel);
            CreateProcessingOrderingSelectAssignments(channel);
        }
    }

private:
    // A request for the channel's object, synchronised; nothing is queued with it when its name
    // is refused.
    sParameterLinkingCommand Object(const char* format, int channel, UBYTE sync = 1)
    {
        sParameterLinkingCommand command = MakeLinkCommand(sync, 0);
        CreateSourceAndDestForLinkParam(format, command, channel, true);
        return command;
    }

    void CreateStereoImageAssignments(int channel)
    {
        sParameterLinkingCommand command = Object("Stereo Image Input Channel %02d", channel);
        QueueLinks(command, {0x1000, 0x1001});
    }

    void CreateDigitalAttenuatorAssignments(int channel)
    {
        sParameterLinkingCommand command = Object("Digital Attenuator Input Channel %02d", channel);
        QueueLinkRange(command, 0x1000, 0x1003);
    }

    void CreatePreampModelAssignments(int channel)
    {
        sParameterLinkingCommand options = MakeLinkCommand(1, 0);
        if (CreateSourceAndDestForLinkParam("PreAmp Option Manager", options, true))
            QueueLink(options, static_cast<UWORD>(0x1000 + channel));
        sParameterLinkingCommand model = Object("Preamp Model Input Channel %02d", channel);
        QueueLinkRange(model, 0x1000, 0x100A);
    }

    void CreateHPFAssignments(int channel)
    {
        sParameterLinkingCommand command = Object("Highpass Filter Input Channel %02d", channel);
        QueueLink(command, 0x1000);
    }

    void CreateLPFAssignments(int channel) { LinkPEQs(Object("Lowpass Filter Input Channel %02d", channel)); }

    void CreateGateSCAssignment(int channel)
    {
        sParameterLinkingCommand command = Object("SCF Gate, Input Channel %02d", channel, 0);
        QueueLink(command, 0x1000);
        command.mSync = 1;
        QueueLinks(command, {0x1001, 0x1003, 0x1004, 0x1002});
    }

    void CreateGateAssignment(int channel)
    {
        sParameterLinkingCommand command = Object("Gate, Input Channel %02d", channel);
        QueueLinks(command, {0x1000, 0x1006, 0x1001, 0x1004, 0x1002, 0x1005, 0x1003});
    }

    void CreatePEQAssignment(int channel) { LinkPEQs(Object("Parametric EQ, Input Channel %02d", channel)); }

    void CreateCompressorAssignment(int channel)
    {
        sParameterLinkingCommand command = Object("Compressor, Input Channel %02d", channel);
        QueueLinks(command, {0x1008, 0x1007, 0x1000, 0x1001, 0x1002, 0x1005, 0x1006, 0x1003, 0x1004});
        QueueLinkRange(command, 0x1009, 0x1017);
        QueueLinks(command, {0x101C, 0x101D, 0x101E});
        QueueLinkRange(command, 0x1018, 0x101B);
        command.mSync = 0;
        QueueLink(command, 0x1021);
        command.mSync = 1;
        QueueLinks(command, {0x1020, 0x1022, 0x1023, 0x101F});
    }

    void CreateInsertAssignment(int channel)
    {
        for (const char* format : {"Insert 1, Input Channel %02d", "Insert 2, Input Channel %02d"}) {
            sParameterLinkingCommand command = Object(format, channel);
            QueueLinks(command, {0x1001, 0x1002});
        }
    }

    void CreateSideChainSelectAssignment(int channel)
    {
        for (const char* format :
             {"Gate side chain source, Input Channel %02d", "Compressor side chain source, Input Channel %02d"}) {
            sParameterLinkingCommand command = Object(format, channel);
            QueueLink(command, 0x1000);
        }
    }

    void CreateDirectOutputAssignment(int channel)
    {
        sParameterLinkingCommand command = Object("Direct Output, Input Channel %02d", channel);
        QueueLink(command, 0x1001);
    }

    void CreateDelayAssignment(int channel)
    {
        sParameterLinkingCommand command = Object("Delay, Input Channel %02d", channel);
        QueueLinks(command, {0x1000, 0x1001});
    }

    void CreateProcessingOrderingSelectAssignments(int channel)
    {
        sParameterLinkingCommand command = Object("Processing Ordering Select, Input Channel %02d", channel);
        QueueLink(command, 0x1000);
    }
};

} // namespace

std::unique_ptr<cRemoteParameterLink> MakeInputProcessingRemoteParameterLink(const sRemoteParameterLinkContext&)
{
    return std::make_unique<cInputProcessingRemoteParameterLink>();
}
