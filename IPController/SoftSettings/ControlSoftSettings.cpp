#include "IPController/SoftSettings/ControlSoftSettings.h"

#include "IPController/SoftSettings/SoftSettingStreams.h"
#include "KVNet/Core/DebugTrace.h"


cUnusedSoftSetting::cUnusedSoftSetting(eSoftFunction function, eRGBLEDColours colour)
    : cSoftSetting(function, colour)
{
}

std::unique_ptr<cSoftSetting> cUnusedSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cUnusedSoftSetting>(*this);
}

void cUnusedSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    writer.Byte(kVersion);
}

bool cUnusedSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, kVersion, kVersion))
        reader.Stop();
    return true;
}

void cUnusedSoftSetting::ReadPart(cSettingImageReader&)
{
    CheckFunction(SF_UNUSED);
}

cLEDOnlySoftSetting::cLEDOnlySoftSetting(eRGBLEDColours colour)
    : cSoftSetting(SF_STATIC_OUTPUT, colour)
{
}

std::unique_ptr<cSoftSetting> cLEDOnlySoftSetting::CreateNewCopy() const
{
    return std::make_unique<cLEDOnlySoftSetting>(*this);
}

cSpillsSoftSetting::cSpillsSoftSetting(eRGBLEDColours colour)
    : cSoftSetting(SF_DCA_SPILL_ACTIVE, colour)
{
}

std::unique_ptr<cSoftSetting> cSpillsSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cSpillsSoftSetting>(*this);
}

void cSpillsSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    writer.Byte(kVersion);
}

bool cSpillsSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, kVersion, kVersion)) {
        reader.Stop();
        return true;
    }
    CheckFunction(SF_DCA_SPILL_ACTIVE);
    return true;
}

void cSpillsSoftSetting::ReadPart(cSettingImageReader&)
{
    CheckFunction(SF_DCA_SPILL_ACTIVE);
}

cIPCtlrLCDViewSoftSetting::cIPCtlrLCDViewSoftSetting(eRGBLEDColours colour)
    : cSoftSetting(SF_LCD_VIEW, colour)
{
}

std::unique_ptr<cSoftSetting> cIPCtlrLCDViewSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cIPCtlrLCDViewSoftSetting>(*this);
}

void cIPCtlrLCDViewSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    writer.Byte(kVersion);
}

bool cIPCtlrLCDViewSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, kVersion, kVersion))
        reader.Stop();
    return true;
}

cIPCtlrLayerSoftSetting::cIPCtlrLayerSoftSetting(eRGBLEDColours colour, UBYTE layer)
    : cSoftSetting(SF_LAYER_CHANGE, colour)
    , mLayer(layer)
{
}

std::unique_ptr<cSoftSetting> cIPCtlrLayerSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cIPCtlrLayerSoftSetting>(*this);
}

bool cIPCtlrLayerSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(&other);
    return layer != nullptr && BaseEquals(other) && layer->mLayer == mLayer;
}

void cIPCtlrLayerSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    writer.Byte(kVersion);
    writer.Byte(mLayer);
}

bool cIPCtlrLayerSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, kVersion, kVersion)) {
        reader.Stop();
        return true;
    }
    mLayer = reader.Byte();
    return reader.Complete();
}

void cIPCtlrLayerSoftSetting::WritePart(cSettingImageWriter& writer) const
{
    writer.Byte(mLayer);
}

void cIPCtlrLayerSoftSetting::ReadPart(cSettingImageReader& reader)
{
    mLayer = reader.Byte();
}

cPAFLClearSoftSetting::cPAFLClearSoftSetting(eRGBLEDColours colour, UBYTE paflNumber, bool followSurface)
    : cSoftSetting(SF_PAFL_CLEAR, colour)
    , mPAFLNumber(paflNumber)
    , mFollowSurface(followSurface)
{
}

std::unique_ptr<cSoftSetting> cPAFLClearSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cPAFLClearSoftSetting>(*this);
}

bool cPAFLClearSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* clear = dynamic_cast<const cPAFLClearSoftSetting*>(&other);
    return clear != nullptr && BaseEquals(other) && clear->mPAFLNumber == mPAFLNumber &&
           clear->mFollowSurface == mFollowSurface;
}

void cPAFLClearSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    writer.Byte(kVersion);
    writer.Byte(mPAFLNumber);
    writer.Flag(mFollowSurface);
}

bool cPAFLClearSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, 1, kVersion)) {
        reader.Stop();
        return true;
    }
    mPAFLNumber = reader.Byte();
    mFollowSurface = version >= 2 ? reader.Flag() : false;
    CheckFunction(SF_PAFL_CLEAR);
    return reader.Complete();
}

void cPAFLClearSoftSetting::WritePart(cSettingImageWriter& writer) const
{
    writer.Byte(mPAFLNumber);
    writer.Flag(mFollowSurface);
}

void cPAFLClearSoftSetting::ReadPart(cSettingImageReader& reader)
{
    mPAFLNumber = reader.Byte();
    mFollowSurface = reader.AnyFlag();
    CheckFunction(SF_PAFL_CLEAR);
}

cTapTempoSoftSetting::cTapTempoSoftSetting(eRGBLEDColours colour, bool global, UBYTE fxUnit, bool leftSide)
    : cSoftSetting(SF_TAP_TEMPO, colour)
    , mGlobal(global)
    , mFXUnit(fxUnit)
    , mLeftSide(leftSide)
{
}

std::unique_ptr<cSoftSetting> cTapTempoSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cTapTempoSoftSetting>(*this);
}

bool cTapTempoSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(&other);
    return tap != nullptr && BaseEquals(other) && tap->mGlobal == mGlobal && tap->mFXUnit == mFXUnit &&
           tap->mLeftSide == mLeftSide;
}

void cTapTempoSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    writer.Byte(kVersion);
    writer.Flag(mGlobal);
    writer.Byte(mFXUnit);
    writer.Flag(mLeftSide);
}

bool cTapTempoSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, kVersion, kVersion)) {
        reader.Stop();
        return true;
    }
    mGlobal = reader.Flag();
    mFXUnit = reader.Byte();
    mLeftSide = reader.Flag();
    CheckFunction(SF_TAP_TEMPO);
    return reader.Complete();
}

void cTapTempoSoftSetting::WritePart(cSettingImageWriter& writer) const
{
    writer.Flag(mGlobal);
    writer.Byte(mFXUnit);
    writer.Flag(mLeftSide);
}

void cTapTempoSoftSetting::ReadPart(cSettingImageReader& reader)
{
    mGlobal = reader.Flag();
    mFXUnit = reader.Byte();
    mLeftSide = reader.Flag();
    CheckFunction(SF_TAP_TEMPO);
}

cAMMSoftSetting::cAMMSoftSetting(eRGBLEDColours colour, eAMMSoftSettingMode mode, eAMMNumber amm, UBYTE channel)
    : cSoftSetting(SF_AMM_CONTROL, colour)
    , mMode(mode)
    , mAMM(amm)
    , mChannel(channel)
{
    if (amm >= kNumberOfAMMs)
        DebugErrTrace(TRACE_HERE, "AMM number exceeds maximum");
}

std::unique_ptr<cSoftSetting> cAMMSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cAMMSoftSetting>(GetColour(), mMode, mAMM, mChannel);
}

bool cAMMSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* amm = dynamic_cast<const cAMMSoftSetting*>(&other);
    if (amm == nullptr || !BaseEquals(other) || amm->mMode != mMode)
        return false;
    return mMode == AMM_MODE_IN_OUT ? amm->mAMM == mAMM : amm->mChannel == mChannel;
}

void cAMMSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    writer.Byte(kVersion);
    writer.Byte(UBYTE(mMode));
    writer.Byte(UBYTE(mAMM));
    writer.Byte(mChannel);
}

bool cAMMSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, kVersion, kVersion)) {
        reader.Stop();
        return true;
    }
    mMode = eAMMSoftSettingMode(reader.Byte());
    mAMM = eAMMNumber(reader.Byte());
    mChannel = reader.Byte();
    CheckFunction(SF_AMM_CONTROL);
    return reader.Complete();
}

void cAMMSoftSetting::WritePart(cSettingImageWriter& writer) const
{
    writer.Byte(UBYTE(mMode));
    writer.Byte(UBYTE(mAMM));
    writer.Byte(mChannel);
}

void cAMMSoftSetting::ReadPart(cSettingImageReader& reader)
{
    mMode = eAMMSoftSettingMode(reader.Byte());
    mAMM = eAMMNumber(reader.Byte());
    mChannel = reader.Byte();
    CheckFunction(SF_AMM_CONTROL);
}

cCustomMIDISoftSetting::cCustomMIDISoftSetting(eRGBLEDColours colour, const std::vector<UBYTE>& press,
                                               const std::vector<UBYTE>& release)
    : cSoftSetting(SF_CUSTOM_MIDI, colour)
{
    if (press.size() > kMaximumStringLength) {
        DebugErrTrace(TRACE_HERE, "Press length %d greater max allowed MIDI string length", int(press.size()));
        return;
    }
    mPress = press;
    if (release.size() > kMaximumStringLength) {
        DebugErrTrace(TRACE_HERE, "Release length %d greater max allowed MIDI string length", int(release.size()));
        return;
    }
    mRelease = release;
}

std::unique_ptr<cSoftSetting> cCustomMIDISoftSetting::CreateNewCopy() const
{
    return std::make_unique<cCustomMIDISoftSetting>(*this);
}

bool cCustomMIDISoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* midi = dynamic_cast<const cCustomMIDISoftSetting*>(&other);
    return midi != nullptr && BaseEquals(other) && midi->mPress == mPress && midi->mRelease == mRelease;
}

void cCustomMIDISoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    writer.Byte(kVersion);
    writer.Byte(UBYTE(mPress.size()));
    writer.Bytes(mPress.data(), int(mPress.size()));
    writer.Byte(UBYTE(mRelease.size()));
    writer.Bytes(mRelease.data(), int(mRelease.size()));
}

namespace {

// Reads one length-prefixed string. A length above 15 is reported and the string left empty; its
// bytes are still stepped over, so that a setting after it in the same message is read from its
// own start. False when the form ends early.
template <typename Reader>
bool ReadMIDIString(Reader& reader, std::vector<UBYTE>& text)
{
    text.clear();
    const UBYTE length = reader.Byte();
    UBYTE bytes[255];
    if (length > cCustomMIDISoftSetting::kMaximumStringLength) {
        DebugErrTrace(TRACE_HERE, "Length %d greater max allowed MIDI string length", int(length));
        // Stepped over when present, so that the next setting of a message is still read from
        // its own start.
        reader.Bytes(bytes, length);
        return false;
    }
    if (reader.Bytes(bytes, length))
        text.assign(bytes, bytes + length);
    return true;
}

template <typename Reader>
void ReadMIDIStrings(Reader& reader, std::vector<UBYTE>& press, std::vector<UBYTE>& release)
{
    release.clear();
    if (ReadMIDIString(reader, press)) {
        ReadMIDIString(reader, release);
        return;
    }
    // Reading stops at an overlong press string: the release string is stepped over unread.
    UBYTE bytes[255];
    reader.Bytes(bytes, reader.Byte());
}

} // namespace

bool cCustomMIDISoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (version != kVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid Version: %d", int(version));
        reader.Stop();
        return true;
    }
    ReadMIDIStrings(reader, mPress, mRelease);
    CheckFunction(SF_CUSTOM_MIDI);
    return reader.Complete();
}

void cCustomMIDISoftSetting::WritePart(cSettingImageWriter& writer) const
{
    writer.Byte(UBYTE(SF_CUSTOM_MIDI));
    writer.Byte(UBYTE(mPress.size()));
    writer.Bytes(mPress.data(), int(mPress.size()));
    writer.Byte(UBYTE(mRelease.size()));
    writer.Bytes(mRelease.data(), int(mRelease.size()));
}

void cCustomMIDISoftSetting::ReadPart(cSettingImageReader& reader)
{
    // The stored form's marker byte, written as 14 and never read.
    reader.Byte();
    ReadMIDIStrings(reader, mPress, mRelease);
    CheckFunction(SF_CUSTOM_MIDI);
}
