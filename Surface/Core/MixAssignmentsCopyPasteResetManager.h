#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "Surface/Core/Strips/StripTypes.h"

#include <array>
#include <vector>

class cBankSwitcherManager;
class cChannelStripControl;
class cMixStrip;
struct sMixerConfigurationSettings;
class cStripAuxChannel;
class cStripDCAChannel;
class cStripFXReturnChannel;
class cStripGroupChannel;
class cStripInputChannel;
class cStripMainChannel;
class cStripMatrixChannel;
class cStripMonitorChannel;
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

    // The bank switcher manager, refreshed after a paste or a reset, gives the rack's mixer
    // configuration; it may be null (then no matrices and main mix mode 0).
    cMixAssignmentsCopyPasteResetManager(cBankSwitcherManager* manager, cSurfaceChannels& channels,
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
    // The input channel of each input strip, in order; a stereo pair by its even channel.
    UBYTE GetNumberOfInputStrips() const { return mNumberOfInputStrips; }
    const std::array<UBYTE, NUMBER_OF_INPUT_CHANNELS>& GetInputStripChannels() const { return mInputStripChannels; }

    static int GetStatusPrefixLength();
    // Writes the version and the channel of the last request at offset; returns the offset after.
    int AddGetStatusPrefixToMessage(cKVNetMessage& message, int offset) const;

    // The record writers: header and body into message, which takes the record's length.
    void GetInputChannelStatus(const cStripInputChannel& strip, cKVNetMessage& message) const;
    void GetFXReturnChannelStatus(const cStripFXReturnChannel& strip, cKVNetMessage& message) const;
    void GetGroupChannelStatus(const cStripGroupChannel& strip, cKVNetMessage& message) const;
    void GetAuxChannelStatus(const cStripAuxChannel& strip, cKVNetMessage& message) const;
    void GetFXSendChannelStatus(const cStripAuxChannel& strip, cKVNetMessage& message) const;
    void GetMatrixChannelStatus(const cStripMatrixChannel& strip, cKVNetMessage& message) const;
    void GetDCAChannelStatus(const cStripDCAChannel& strip, cKVNetMessage& message) const;

    // The record readers, from the body at offset onto the strip (or for a mix, its sources).
    void SetInputChannelStatus(cStripInputChannel& strip, const cKVNetMessage& message, int offset);
    void SetFXReturnChannelStatus(cStripFXReturnChannel& strip, const cKVNetMessage& message, int offset);
    void SetGroupChannelStatus(cStripGroupChannel& strip, const cKVNetMessage& message, int offset);
    void SetAuxChannelStatus(cStripAuxChannel& strip, const cKVNetMessage& message, int offset);
    void SetFXSendChannelStatus(cStripAuxChannel& strip, const cKVNetMessage& message, int offset);
    void SetMatrixChannelStatus(cStripMatrixChannel& strip, const cKVNetMessage& message, int offset);
    void SetDCAChannelStatus(cStripDCAChannel& strip, const cKVNetMessage& message, int offset);

    // The resets, one per kind.
    void ResetInputChannel(cStripInputChannel& strip);
    void ResetFXReturnChannel(cStripFXReturnChannel& strip);
    void ResetGroupChannel(cStripGroupChannel& strip);
    void ResetAuxChannel(cStripAuxChannel& strip);
    void ResetFXSendChannel(cStripAuxChannel& strip);
    void ResetMainChannel(cStripMainChannel& strip);
    void ResetMatrixChannel(cStripMatrixChannel& strip);
    void ResetDCAChannel(cStripDCAChannel& strip);
    void ResetWedgeChannel(cStripMonitorChannel& strip);
    void ResetIEMChannel(cStripMonitorChannel& strip);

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
    // The bytes a record of the channel's kind uses after its header.
    int BodyLength(const cChannelStripControl& strip) const;
    // A zeroed record of that length with its header; returns the body's offset.
    int StartRecord(cKVNetMessage& message, int length) const;
    // What an input's and an FX return's records and resets share (tStrip is either strip).
    template <class tStrip>
    void GetSendsChannelStatus(const tStrip& strip, cKVNetMessage& message) const;
    template <class tStrip>
    void SetSendsChannelStatus(tStrip& strip, const cKVNetMessage& message, int offset);
    template <class tStrip>
    void ResetSendsChannel(tStrip& strip, bool fxReturn);
    // What an aux's and an FX send's records and resets share.
    void GetMixSendsChannelStatus(const cStripAuxChannel& strip, cKVNetMessage& message) const;
    void SetMixSendsChannelStatus(cStripAuxChannel& strip, const cKVNetMessage& message, int offset);
    void ResetMixSendsChannel(cStripAuxChannel& strip, int ownReturn);
    void ResetMainBlock(cChannelStripControl& strip, bool lcrByStereo);
    // The writer, reader and reset of the strip's kind; false for a kind without one.
    bool WriteChannelStatus(cChannelStripControl& strip, cKVNetMessage& message) const;
    void ReadChannelStatus(cChannelStripControl& strip, const cKVNetMessage& message, int offset);
    void ResetChannel(cChannelStripControl& strip);
    void RefrechSurface();
    const sMixerConfigurationSettings& MixerConfiguration() const;

    cBankSwitcherManager* mBankSwitcherManager;
    cSurfaceChannels& mChannels;
    sChannelStripKey mRequestChannel;
    sIPStereoConfigurationData mInputStereoConfiguration;
    UBYTE mNumberOfInputStrips = 0;
    std::array<UBYTE, NUMBER_OF_INPUT_CHANNELS> mInputStripChannels{};
};
