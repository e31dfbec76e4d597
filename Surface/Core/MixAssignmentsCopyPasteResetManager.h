#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/InputConfigurationSettings.h"

#include <vector>

class cBankSwitcherManager;
class cChannelStripControl;
class cMixStrip;
class cStageBoxDiscoveryObjectBase;
class cStripAuxChannel;
class cStripDCAChannel;
class cStripFXReturnChannel;
class cStripGroupChannel;
class cStripInputChannel;
class cStripMainChannel;
class cStripMatrixChannel;
class cStripSendsChannel;
class cSurfaceChannels;

// "Mix Assignments Copy Paste Reset Manager": a channel's routing (group assignments, sends,
// main assignment and DCA memberships, or for a mix the sends that reach it) gathered from the
// surface's strips into one record, written back onto a compatible channel, or reset, through
// the store protocol with the channel in the payload. The strips' setters send each change on
// to the rack.
class cMixAssignmentsCopyPasteResetManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Mix Assignments Copy Paste Reset Manager";
    static constexpr UBYTE kVersion = 2;
    // An input's and an FX return's record has this length whatever it uses.
    static constexpr UWORD kSendsChannelRecordLength = 744;

    // The bank switcher manager, refreshed after a paste or a reset, may be null.
    cMixAssignmentsCopyPasteResetManager(cBankSwitcherManager* manager, cSurfaceChannels& channels,
                                         const cStageBoxDiscoveryObjectBase& rack,
                                         const sInputConfigurationSettings& inputs);
    ~cMixAssignmentsCopyPasteResetManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    void SetInputConfigurationSettings(const sInputConfigurationSettings& inputs);

    static bool CanCopyPasteChannelType(eChannelStripType type);
    static bool CanResetChannelType(eChannelStripType type);
    static bool AreCompatibleChannelTypes(eChannelStripType source, eChannelStripType target);

    std::vector<cStripInputChannel*> GetAllInputChannelStrips() const;
    std::vector<cStripFXReturnChannel*> GetAllFXReturnChannelStrips() const;
    std::vector<cStripGroupChannel*> GetAllGroupChannelStrips() const;
    std::vector<cStripAuxChannel*> GetAllAuxChannelStrips() const;
    std::vector<cStripAuxChannel*> GetAllFXSendChannelStrips() const;
    std::vector<cStripMainChannel*> GetAllMainChannelStrips() const;
    std::vector<cStripMatrixChannel*> GetAllMatrixChannelStrips() const;
    std::vector<cChannelStripControl*> GetAllAudioChannelStrips() const;
    const std::vector<UBYTE>& GetInputStripChannels() const { return mInputStripChannels; }

private:
    template <class Strip>
    std::vector<Strip*> StripsOf(std::initializer_list<std::pair<eChannelStripType, UBYTE>> ranges) const;
    // Every strip that sends to a matrix, in the record's order: inputs, FX returns, groups, auxes,
    // mains.
    template <class Call>
    void ForEachMatrixSource(Call call) const;
    // The mix numbers of the configuration's matrices, ascending.
    std::vector<UBYTE> MatrixMixNumbers() const;
    UBYTE MainMixMode() const;

    void GetStatus(const cKVNetMessage& request);
    void SetStatus(const cKVNetMessage& message);
    void ResetStatus(const cKVNetMessage& message);
    // The bytes a record of the channel's kind uses after its header, and its whole length.
    int BodyLength(const cChannelStripControl& strip) const;
    int RecordLength(const cChannelStripControl& strip) const;
    void WriteRecord(cChannelStripControl& strip, cKVNetMessage& message, int offset) const;
    void ReadRecord(cChannelStripControl& strip, const cKVNetMessage& message, int offset);
    void ResetChannel(cChannelStripControl& strip);
    void ResetMainBlock(cChannelStripControl& strip, bool lcrByStereo);
    void RefrechSurface();

    cBankSwitcherManager* mBankSwitcherManager;
    cSurfaceChannels& mChannels;
    const cStageBoxDiscoveryObjectBase& mRack;
    sChannelStripKey mRequestChannel;
    std::vector<UBYTE> mInputStripChannels;
};
