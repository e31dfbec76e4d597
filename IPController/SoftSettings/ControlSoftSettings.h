#pragma once

#include "IPController/SoftSettings/SoftSetting.h"

#include <vector>

// The settings of functions that need no channel strip.

// Function 0, and any code no factory knows (the setting keeps the code it was made for).
class cUnusedSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE kVersion = 1;

    explicit cUnusedSoftSetting(eSoftFunction function = SF_UNUSED, eRGBLEDColours colour = RGB_LED_OFF);

    UWORD GetSizeofData() const override { return 4; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter&) const override {}
    void ReadPart(cSettingImageReader& reader) override;
};

// Function 27: an output that shows its colour and nothing else. No version byte of its own.
class cLEDOnlySoftSetting : public cSoftSetting
{
public:
    explicit cLEDOnlySoftSetting(eRGBLEDColours colour);

    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;

protected:
    void PackPart(cSettingMessageWriter&) const override {}
    bool UnpackPart(cSettingMessageReader&) override { return true; }
    void WritePart(cSettingImageWriter&) const override {}
    void ReadPart(cSettingImageReader&) override {}
};

// Function 23: DCA Spill Active.
class cSpillsSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE kVersion = 1;

    explicit cSpillsSoftSetting(eRGBLEDColours colour);

    UWORD GetSizeofData() const override { return 4; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter&) const override {}
    void ReadPart(cSettingImageReader& reader) override;
};

// Function 20: a remote controller's LCD view key.
class cIPCtlrLCDViewSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE kVersion = 1;

    explicit cIPCtlrLCDViewSoftSetting(eRGBLEDColours colour);

    UWORD GetSizeofData() const override { return 4; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter&) const override {}
    void ReadPart(cSettingImageReader&) override {}
};

// Function 19: a remote controller's layer key.
class cIPCtlrLayerSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE kVersion = 1;

    cIPCtlrLayerSoftSetting(eRGBLEDColours colour, UBYTE layer);

    UBYTE GetLayer() const { return mLayer; }
    UWORD GetSizeofData() const override { return 5; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter& writer) const override;
    void ReadPart(cSettingImageReader& reader) override;

private:
    UBYTE mLayer;
};

// Function 15: clears every PAFL of one PAFL bus.
class cPAFLClearSoftSetting : public cSoftSetting
{
public:
    // Version 1 had no follow-surface byte.
    static constexpr UBYTE kVersion = 2;

    cPAFLClearSoftSetting(eRGBLEDColours colour, UBYTE paflNumber, bool followSurface);

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetFollowSurface() const { return mFollowSurface; }
    UWORD GetSizeofData() const override { return 6; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;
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

// Function 12: taps set the global tap tempo, or the left or right delay of one FX unit.
class cTapTempoSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE kVersion = 1;

    cTapTempoSoftSetting(eRGBLEDColours colour, bool global, UBYTE fxUnit, bool leftSide);

    bool GetGlobal() const { return mGlobal; }
    UBYTE GetFXUnit() const { return mFXUnit; }
    bool GetLeftSide() const { return mLeftSide; }
    UWORD GetSizeofData() const override { return 7; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter& writer) const override;
    void ReadPart(cSettingImageReader& reader) override;

private:
    bool mGlobal;
    UBYTE mFXUnit;
    bool mLeftSide;
};

enum eAMMSoftSettingMode : ULONG {
    AMM_MODE_IN_OUT = 0,
    AMM_MODE_CHANNEL_ACTIVE = 1,
};

enum eAMMNumber : ULONG {
    AMM_1 = 0,
    AMM_2 = 1,
    AMM_3 = 2,
    AMM_4 = 3,
};

// Function 24: an automatic mic mixer in or out, or one input active in them.
class cAMMSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE kVersion = 1;
    static constexpr ULONG kNumberOfAMMs = 4;

    // An AMM above 3 is reported ("AMM number exceeds maximum") and kept.
    cAMMSoftSetting(eRGBLEDColours colour, eAMMSoftSettingMode mode, eAMMNumber amm, UBYTE channel);

    eAMMSoftSettingMode GetMode() const { return mMode; }
    eAMMNumber GetAMM() const { return mAMM; }
    UBYTE GetChannel() const { return mChannel; }
    UWORD GetSizeofData() const override { return 7; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;
    // The mode, then what the mode works on: the AMM in mode 0, the channel in any other.
    bool operator==(const cSoftSetting& other) const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter& writer) const override;
    void ReadPart(cSettingImageReader& reader) override;

private:
    eAMMSoftSettingMode mMode;
    eAMMNumber mAMM;
    UBYTE mChannel;
};

// Function 14: a MIDI string sent on press and another on release, at most 15 bytes each.
class cCustomMIDISoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE kVersion = 1;
    static constexpr size_t kMaximumStringLength = 15;

    // A press string longer than 15 bytes leaves both empty; a release string that long leaves
    // the release string empty. Both reported.
    cCustomMIDISoftSetting(eRGBLEDColours colour, const std::vector<UBYTE>& press, const std::vector<UBYTE>& release);

    const std::vector<UBYTE>& GetPressString() const { return mPress; }
    const std::vector<UBYTE>& GetReleaseString() const { return mRelease; }
    UWORD GetSizeofData() const override { return UWORD(6 + mPress.size() + mRelease.size()); }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter& writer) const override;
    void ReadPart(cSettingImageReader& reader) override;

private:
    std::vector<UBYTE> mPress;
    std::vector<UBYTE> mRelease;
};
