#pragma once

#include "IPController/SoftSettings/SoftSetting.h"
#include "QRVCommon/ChannelStripKey.h"

// The settings of functions that work on one channel strip. The strip key takes two bytes in
// both forms, type then number; a message carrying strip type 9 (unused) is read as 8, the
// main strip type, which older units sent for mains.

// On, Mute, Sel, Mix, Talkback Assign, Mute Group, Mute Group On, Fader On-Off, Fader Start.
class cChannelBasedSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE kVersion = 1;
    // The eight mute groups are DCA strips 24 to 31.
    static constexpr UBYTE kFirstMuteGroup = 24;
    static constexpr UBYTE kLastMuteGroup = 31;

    // A mute-group function on a strip that is not a mute group is reported and kept.
    cChannelBasedSoftSetting(eSoftFunction function, eRGBLEDColours colour, sChannelStripKey key);

    const sChannelStripKey& GetChannelStripKey() const { return mKey; }
    UWORD GetSizeofData() const override { return 6; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter& writer) const override;
    void ReadPart(cSettingImageReader& reader) override;
    bool KeyEquals(const cSoftSetting& other) const;

private:
    sChannelStripKey mKey;
};

// Level Up and Level Down between two levels in the 16-bit gain coding.
class cLevelSoftSetting : public cChannelBasedSoftSetting
{
public:
    static constexpr UBYTE kVersion = 1;

    cLevelSoftSetting(eSoftFunction function, eRGBLEDColours colour, sChannelStripKey key, UWORD minimum,
                      UWORD maximum);

    UWORD GetMinimumLevel() const { return mMinimum; }
    UWORD GetMaximumLevel() const { return mMaximum; }
    UWORD GetSizeofData() const override { return 11; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter& writer) const override;
    void ReadPart(cSettingImageReader& reader) override;
    bool LevelEquals(const cSoftSetting& other) const;

private:
    UWORD mMinimum;
    UWORD mMaximum;
};

// Send Level Up and Send Level Down: the level of the strip's send into a destination mix.
class cSendLevelSoftSetting : public cLevelSoftSetting
{
public:
    static constexpr UBYTE kVersion = 1;

    cSendLevelSoftSetting(eSoftFunction function, eRGBLEDColours colour, sChannelStripKey key,
                          sChannelStripKey destination, UWORD minimum, UWORD maximum);

    const sChannelStripKey& GetDestinationChannelStripKey() const { return mDestination; }
    UWORD GetSizeofData() const override { return 14; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter& writer) const override;
    void ReadPart(cSettingImageReader& reader) override;

private:
    sChannelStripKey mDestination;
};

// PAFL of the strip on one of the PAFL buses.
class cPAFLSoftSetting : public cChannelBasedSoftSetting
{
public:
    // Version 1 had no follow-surface byte.
    static constexpr UBYTE kVersion = 2;

    cPAFLSoftSetting(eRGBLEDColours colour, sChannelStripKey key, UBYTE paflNumber, bool followSurface);

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetFollowSurface() const { return mFollowSurface; }
    UWORD GetSizeofData() const override { return 9; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;
    // Function, strip, PAFL number and follow surface; the colour does not count.
    bool operator==(const cSoftSetting& other) const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter& writer) const override;
    void ReadPart(cSettingImageReader& reader) override;

private:
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};

// What a "Sel Mix PAFL Scene" key does besides the strip's PAFL.
enum ePAFLComboType : ULONG {
    PAFL_COMBO_SEL_MIX_PAFL = 0,
    PAFL_COMBO_MIX_PAFL = 1,
    PAFL_COMBO_SEL_PAFL = 2,
};

// Sel Mix PAFL without a scene (function 6, scene 0xFFFF) or with one (function 18).
class cPAFLComboSoftSetting : public cChannelBasedSoftSetting
{
public:
    static constexpr UBYTE kVersion = 2;
    static constexpr UWORD kNoScene = 0xFFFF;

    // Function 6.
    cPAFLComboSoftSetting(sChannelStripKey key, ePAFLComboType combination, eRGBLEDColours colour, UBYTE paflNumber,
                          bool followSurface);
    // Function 18.
    cPAFLComboSoftSetting(sChannelStripKey key, ePAFLComboType combination, UWORD scene, eRGBLEDColours colour,
                          UBYTE paflNumber, bool followSurface);

    ePAFLComboType GetCombination() const { return mCombination; }
    UWORD GetScene() const { return mScene; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetFollowSurface() const { return mFollowSurface; }
    UWORD GetSizeofData() const override;
    // Always function 18: the copy of a function-6 setting carries scene 0xFFFF.
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;
    // Either function 6 or 18 on the other side, the strip and every field; not the colour.
    bool operator==(const cSoftSetting& other) const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter& writer) const override;
    void ReadPart(cSettingImageReader& reader) override;

private:
    bool CarriesScene() const { return GetFunction() == SF_SEL_MIX_PAFL_SCENE; }

    ePAFLComboType mCombination;
    UWORD mScene;
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};
