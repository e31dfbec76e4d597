#pragma once

#include "QRVCommon/ChannelMapperBase.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/OptionCards/VeloxBase.h"

class cQSnakeStatusManager;
class cStageBoxDiscoveryObjectBase;

// The kind of patch change a table message brings.
enum ePatchEvent : UBYTE {
    PATCH_EVENT_INPUT_CHANNEL = 0,
    PATCH_EVENT_VIRTUAL_SOUNDCHECK = 1,
    PATCH_EVENT_INSERT_RETURN_1 = 2,
    PATCH_EVENT_INSERT_RETURN_2 = 3,
    PATCH_EVENT_LOCAL_OUTPUTS = 4,
    PATCH_EVENT_MIX_INSERT_RETURNS = 5,
    PATCH_EVENT_MIX_EXTERNAL_INPUTS = 6,
    PATCH_EVENT_VLX_OUTPUTS = 7,
    PATCH_EVENT_QSNAKE_1_OUTPUTS = 8,
    PATCH_EVENT_QSNAKE_2_OUTPUTS = 9,
    PATCH_EVENT_AUVO_OUTPUTS = 10,
    PATCH_EVENT_NONE = 255,
};

// "Channel Mapper Discovery": the surface's copy of the rack's patch bays, joined to the rack's
// "Channel Mapper" by synchronised two-way links, one per table. Every table message is applied
// entry by entry (the change hooks hear each changed entry) and passed on to the mirror's own
// links; the mirror answers, without asking the rack, where a channel's audio comes from and
// whether it has a mic pre, a trim or a converter bypass. It also publishes on 0x109D the port of
// the rack's high-capacity link the surface is connected through (the far end: 1 the main port,
// 2 to 4 the link card in the rack's I/O port 1 to 3).
class cChannelMapperDiscovery : public cChannelMapperBase
{
public:
    static constexpr const char* kObjectName = "Channel Mapper Discovery";
    static constexpr UWORD kNumberOfParameters = 158;
    static constexpr UWORD kInputPatch = PARAMETER_BASE + 0;
    static constexpr UWORD kVirtualSoundCheckPatch = PARAMETER_BASE + 1;
    static constexpr UWORD kRangeStart = PARAMETER_BASE + 2;
    static constexpr UWORD kRangeEnd = PARAMETER_BASE + 3;
    static constexpr UWORD kVirtualInputActive = PARAMETER_BASE + 4;
    static constexpr UWORD kVirtualSoundCheckMode = PARAMETER_BASE + 0x84;
    static constexpr UWORD kFarEnd = PARAMETER_BASE + 0x9D;
    static constexpr UBYTE kInputChannel = 0;
    static constexpr UBYTE kMixChannel = 2;

    // The status managers: the surface's own link (location 4), its I/O ports 4 and 5, the rack's
    // own link (location 0) and its I/O ports 1 to 3; any may be null (asked of nothing, false).
    cChannelMapperDiscovery(const char* name, const cStageBoxDiscoveryObjectBase* rackDiscovery,
                            const cQSnakeStatusManager* surfaceManager, const cQSnakeStatusManager* rackManager,
                            const cQSnakeStatusManager* const surfacePortManagers[2],
                            const cQSnakeStatusManager* const rackPortManagers[3]);
    ~cChannelMapperDiscovery() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Queues the links to the rack's channel mapper, each synchronised and both ways.
    void CreateAssignments();
    // Sets one input patch entry and sends the whole table to the links of 0x1000 (the rack's
    // channel mapper applies it).
    void SetInputChannelSource(UBYTE channel, const sAudioSource& source);

    virtual void FarEndVeloxIdChanged(eVeloxConnection connection);
    virtual void NewIPChannelPatch() {}
    virtual void NewIOModule1Patch() {}
    virtual void NewIOModule2Patch() {}
    virtual void NewIOModule3Patch() {}
    virtual void NewLocalOutputPatch() {}
    virtual void NewVLXOutputPatch() {}
    virtual void NewQSnake1OutputPatch() {}
    virtual void NewQSnake2OutputPatch() {}
    virtual void NewAuvoOutputPatch() {}
    virtual void VirtualSoundCheckUpdated() = 0;
    virtual void VirtualSoundCheckUpdated(UBYTE channel) = 0;
    virtual void AboutToChangeSource(ePatchEvent, const sAudioSource*, UWORD, eChannelStripType) {}
    virtual void HaveChangedSource(ePatchEvent, const sAudioSource*, UWORD, eChannelStripType) {}

    bool HasChannelGotMicPre(UBYTE channelKind, UBYTE number) const;
    bool HasAudioSourceGotMicPre(const sAudioSource& source) const;
    bool HasGotSurfaceMicPre(const sAudioSource& source) const;
    bool HasChannelGotTrim(UBYTE channelKind, UBYTE number) const;
    bool HasAudioSourceGotTrim(const sAudioSource& source) const;
    bool HasChannelGotSRCBypass(UBYTE channelKind, UBYTE number) const;
    bool HasAudioSourceGotSRCBypass(const sAudioSource& source) const;

    eVeloxConnection GetFarEnd() const { return mFarEnd; }
    const sAudioSource* GetIOPortOutputs(UBYTE port) const { return port < 3 ? mIOPortTables[port] : nullptr; }

protected:
    // Takes the rack's configurations again.
    void CopyMixerConfiguration();
    void CopyInputStereoConfiguration();

    const cStageBoxDiscoveryObjectBase* mRackDiscovery;
    eVeloxConnection mFarEnd = VELOX_CONNECTION_NONE;

private:
    struct sTableParameter;
    // The table a parameter carries, with its size, or null.
    sAudioSource* TableOf(const sTableParameter& parameter) const;
    bool ApplyTable(const sTableParameter& parameter, const cKVNetMessage& message);
    void TableApplied(ePatchEvent event, UWORD method);
    // The answer of the status manager a source of type 1 to 4 numbered 12 to 299 is asked of.
    bool AskSurfaceManagers(const sAudioSource& source, bool analogue) const;
    static bool AskManager(const cQSnakeStatusManager* manager, const sAudioSource& source, bool analogue);

    const cQSnakeStatusManager* mSurfaceManager;
    const cQSnakeStatusManager* mRackManager;
    const cQSnakeStatusManager* mSurfacePortManagers[2];
    const cQSnakeStatusManager* mRackPortManagers[3];

    sAudioSource mInputTable[NUMBER_OF_PATCH_INPUT_CHANNELS];
    sAudioSource mVirtualTable[NUMBER_OF_PATCH_INPUT_CHANNELS];
    sAudioSource mInsertATable[NUMBER_OF_PATCH_INPUT_CHANNELS];
    sAudioSource mInsertBTable[NUMBER_OF_PATCH_INPUT_CHANNELS];
    sAudioSource mMixExternalTables[NUMBER_OF_MIX_PATCH_KINDS][64];
    sAudioSource mMixInsertTables[NUMBER_OF_MIX_PATCH_KINDS][64];
    sAudioSource mLocalOutputTable[NUMBER_OF_PATCH_LOCAL_OUTPUTS];
    sAudioSource mIOPortTables[NUMBER_OF_PATCH_IO_PORTS][NUMBER_OF_PATCH_IO_PORT_OUTPUTS];
    sAudioSource mVLXTable[NUMBER_OF_PATCH_VLX_OUTPUTS];
    sAudioSource mQSnakeTables[NUMBER_OF_PATCH_QSNAKE_LINKS][NUMBER_OF_PATCH_QSNAKE_OUTPUTS];
    sAudioSource mAuvoTable[NUMBER_OF_PATCH_AUVO_OUTPUTS];
    sAudioSource mVirtualOutputTable[NUMBER_OF_PATCH_INPUT_CHANNELS];
    bool mVirtualInputFlags[NUMBER_OF_PATCH_INPUT_CHANNELS];
    bool mVirtualOutputFlags[NUMBER_OF_PATCH_INPUT_CHANNELS] = {};
    UBYTE mRangeStart = 0;
    UBYTE mRangeEnd = 128;
    eVirtualSoundCheckMode mMode = VirtualSoundCheckOff;
    UBYTE mVirtualSoundCheckPortByte = 3;
};
