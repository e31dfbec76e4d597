#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"
#include "StageBox/Core/MixEngine/ChannelGang.h"
#include "StageBox/Core/MixEngine/InputMixerGangs.h"
#include "StageBox/Core/MixEngine/MixMixerNeighbours.h"
#include "StageBox/Core/AudioObjects/SingleRecordObject.h"

class cInputMixer;
class cMixMixer;

// The rack's "Channel Ganging": 16 gangs, each tying input channels, or mix channels of one strip
// type, together. A gang's processing (trim, polarity, filters, gate, EQs, compressor, delay) is
// tied by two-way links between the members' processing objects, queued on the system builder
// by object name; its fader, mute, pans and routing are tied by the input mixer and the mix
// mixer, which ask this object whether a channel is ganged. Forming a gang copies the settings
// of its first member, the leader, onto the others.
//
// Parameter 0x1000 + g carries gang g as a 30-byte record; the object also answers the scene
// store protocol with all 16 records. Runs on the syscall thread; it has no lock of its own.
class cChannelGangingBase : public cSingleRecordObject, public cInputMixerGangs, public cMixMixerGangs
{
public:
    static constexpr UBYTE kNumberOfGangs = 16;
    static constexpr UWORD kGangMethodBase = 0x1000;
    static constexpr UWORD kGangRecordLength = 30;
    static constexpr UBYTE kStatusRecordVersion = 1;
    static constexpr UWORD kStatusRecordLength = 1 + kNumberOfGangs * kGangRecordLength;
    static constexpr UBYTE kNumberOfAttributes = 13;
    // The remove flag of the link commands.
    static constexpr UBYTE kMakeLinks = 0;
    static constexpr UBYTE kRemoveLinks = 255;

    ~cChannelGangingBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // --- The input mixer's questions --------------------------------------------------------------
    void SetInputMixer(cInputMixer* inputMixer) override { mInputMixer = inputMixer; }
    bool IsInputInGang(UBYTE input) const override;
    UBYTE GetInputGangNumber(UBYTE input) const override;
    const sChannelGang* GetGang(UBYTE gang) const override;

    // --- The mix mixer's questions; mixes are bus numbers of the configuration held here ----------
    void SetMixMixer(cMixMixer* mixMixer) override { mMixMixer = mixMixer; }
    bool IsMixInGang(UBYTE mix) override;
    UBYTE GetMixGangNumber(UBYTE mix) override;
    const sChannelGang* GetGang(UBYTE gang) override;

    // --- The audio core's calls ---------------------------------------------------------------------
    void LinkGangs();
    void UnlinkGangs();
    // While set no links are made or removed, nothing is copied and the mixers see no gangs.
    void SetPreventGangLinking(bool prevent);
    // After the rack identity's input stereo configuration changed: right legs leave input gangs.
    void NewInputStereoConfiguration();
    // After the rack identity's mixer configuration changed: mix gangs are linked again.
    void NewMixerConfiguration();

    // Makes (kMakeLinks) or removes (kRemoveLinks) the links of one gang; making them also copies
    // the leader's mixer settings onto the members.
    void LinkGang(UBYTE gang, UBYTE remove);

    bool IsGangLinkingPrevented() const { return mPreventLinking; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }

protected:
    explicit cChannelGangingBase(const sMixerConfigurationSettings& mixerConfiguration);

    // The table a derived class loads from and keeps in its storage.
    sChannelGang* GangTable() { return mGangs; }
    // Every gang starts empty, with only Fader and Mute set.
    static void SetDefaultGang(sChannelGang& gang);
    // Called after gang g of the table changed.
    virtual void GangStored(UBYTE gang) {}

private:
    void HandleGangMessage(cKVNetMessage& message);
    void NewChannelGang(UBYTE gang, const sChannelGang& record);
    void SetStatus(const cKVNetMessage& message) override;
    void GetStatus(const cKVNetMessage& request) override;

    static sChannelGang ReadGangRecord(const cKVNetMessage& message, int offset);
    static void WriteGangRecord(cKVNetMessage& message, int offset, const sChannelGang& gang);
    static bool AreGangsEqual(const sChannelGang& first, const sChannelGang& second);
    // Empties the slots of input members that are the right leg of a stereo pair; true when any
    // was emptied. Members carrying the member flag are left alone.
    static bool RemoveStereoRightLegs(sChannelGang& gang);
    void StoreGang(UBYTE gang, const sChannelGang& record);
    // The 30-byte record of gang g on 0x1000 + g, to every linked object.
    void InformOtherObjectsOfNewGangSettings(UBYTE gang);
    // The gang holding the mix's strip, -1 when none; ignores the prevent flag.
    int FindMixGang(UBYTE mix) const;

    void CopyInputSettings(const sChannelGang& gang, UBYTE leader, UBYTE member);
    void CopyMixSettings(const sChannelGang& gang, UBYTE leader, UBYTE member);

    // ChannelGangingLinks.cpp: the processing links between a leader and one member.
    void LinkProcessing(UBYTE remove, UBYTE gang, UBYTE leader, UBYTE member);
    void LinkInputProcessing(UBYTE remove, const sChannelGang::sAttributes& attributes, UBYTE leader, UBYTE member);
    void LinkMixProcessing(UBYTE remove, const sChannelGang::sAttributes& attributes, const char* typeName,
                           UBYTE leader, const char* leaderSide, UBYTE member, const char* memberSide);

    sChannelGang mGangs[kNumberOfGangs];
    sMixerConfigurationSettings mMixerConfiguration;
    cInputMixer* mInputMixer;
    cMixMixer* mMixMixer;
    bool mPreventLinking;
};
