#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

class cKVNetMessage;
class QIODevice;

// The main mix mode: how many main buses the mix engine has and how they are used.
enum eMainMixMode : UBYTE {
    MAIN_MIX_MODE_NONE = 0,
    MAIN_MIX_MODE_LR = 1,
    MAIN_MIX_MODE_LR_MSUM = 2,
    MAIN_MIX_MODE_LR_M = 3,
    MAIN_MIX_MODE_LCR = 4,
    MAIN_MIX_MODE_5_1 = 5,
};

// How many buses of each kind the mix engine has, and the one rule by which every bus is
// numbered: the mix number, a 0-based index over all buses in the block order mono groups,
// stereo groups, mono FX sends, mono auxes, stereo FX sends, stereo auxes, mains, PAFL pairs,
// mono matrices, stereo matrices (stereo buses take two numbers, left first).
//
// A plain 11-byte record in this memory order; whoever holds one fills all fields.
struct sMixerConfigurationSettings
{
    UBYTE mNumberOfMonoGroups;
    UBYTE mNumberOfStereoGroups;
    UBYTE mNumberOfMonoFXSends;
    UBYTE mNumberOfStereoFXSends;
    UBYTE mNumberOfMonoAuxes;
    UBYTE mNumberOfStereoAuxes;
    eMainMixMode mMainMixMode;
    bool mMainLRStereo;
    UBYTE mNumberOfStereoMatrices;
    UBYTE mNumberOfMonoMatrices;
    UBYTE mNumberOfPAFLs;

    UBYTE GetNumberOfMainMixChannels() const;
    static UBYTE GetNumberOfMainMixChannels(eMainMixMode mode);
    UBYTE GetNumberOfActiveMainMixChannels() const;
    UBYTE GetNumberOfChannels(eChannelStripType type) const;
    UWORD GetNumberOfMixes() const;
    bool IsValid() const;

    UBYTE GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const;
    UBYTE GetNumberOfMixChannel(const sChannelStripKey& key) const;
    UBYTE GetBusNumberForMix(eChannelStripType type, UBYTE number) const;
    UBYTE GetBusNumberForMix(const sChannelStripKey& key) const;
    bool DoesMixChannelExist(eChannelStripType type, UBYTE number) const;
    bool DoesMixChannelExist(const sChannelStripKey& key) const;
    bool IsMainChannelStripNumberValid(UBYTE number) const;

    eChannelStripType GetChannelStripTypeFromMixNumber(UBYTE mix) const;
    UBYTE GetChannelStripTypeNumberFromMixNumber(UBYTE mix) const;
    sChannelStripKey GetChannelStripKeyFromMixNumber(UBYTE mix) const;
    const char* GetChannelStripTypeNameFromMixNumber(UBYTE mix) const;
    const char* GetChannelStripStereoSideNameFromMixNumber(UBYTE mix) const;
    bool IsMixChannelStereo(UBYTE mix) const;
    bool IsMixChannelStereoLHS(UBYTE mix) const;

    UBYTE GetFXNumberFromChannelStripKey(const sChannelStripKey& key) const;
    sChannelStripKey GetChannelStripKeyFromFXNumber(UBYTE fxNumber) const;

    bool operator==(const sMixerConfigurationSettings& other) const;
    bool operator!=(const sMixerConfigurationSettings& other) const { return !(*this == other); }

    static UWORD GetKVNetMessageLength() { return 11; }
    // Both return offset + 11. When the 11 bytes do not lie inside the message's payload
    // (whose length is the caller's) nothing is written or read, the refusal is traced and the
    // offset comes back unchanged.
    UWORD PackKVNetMessage(cKVNetMessage& message, UWORD offset) const;
    UWORD UnpackKVNetMessage(const cKVNetMessage& message, UWORD offset);
};

static_assert(sizeof(sMixerConfigurationSettings) == 11, "the record is stored as an 11-byte image");

// The show archive's file form (13 bytes: version, fields, sentinel). Reading leaves the record
// as it was when the version is not 1 or fewer than the 12 bytes after it are there; a wrong
// sentinel is traced but the fields read stay stored (callers that must refuse a damaged file
// check IsValid).
QIODevice& operator<<(QIODevice& device, const sMixerConfigurationSettings& settings);
QIODevice& operator>>(QIODevice& device, sMixerConfigurationSettings& settings);
// The same read, telling whether all 13 bytes were there with a known version (a wrong
// sentinel is traced and still counts as read): a holder that reads on after the record can
// only find its own bytes when this is true.
bool ReadMixerConfigurationSettings(QIODevice& device, sMixerConfigurationSettings& settings);
