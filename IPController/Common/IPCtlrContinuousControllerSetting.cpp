#include "IPController/Common/IPCtlrContinuousControllerSetting.h"

#include "IPController/SoftSettings/SoftSettingStreams.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

#include <cstring>

namespace {

// Levels (and the source selector's level) move on an audio taper; pans, gains, sources and
// scenes do not. What a version-1 record, which did not carry the flag, meant.
bool Version1AudioTaper(ULONG function)
{
    if (function >= NUMBER_OF_CC_FUNCTIONS) {
        DebugErrTrace(TRACE_HERE, "Unknown CC function: %d", int(function));
        return false;
    }
    return IsLevelCCFunction(function) || function == CCF_SOURCE_SELECTOR_LEVEL;
}

} // namespace

cIPCtlrContinuousControllerSetting::cIPCtlrContinuousControllerSetting(
    eIPCtlrContinuousControllerFunction function, sChannelStripKey strip, sChannelStripKey secondStrip, UWORD minimum,
    UWORD maximum, bool useAudioTaper, UBYTE sourceSelector, bool useAudioLevel)
    : mFunction(function)
    , mStrip(strip)
    , mSecondStrip(secondStrip)
    , mMinimum(minimum)
    , mMaximum(maximum)
    , mUseAudioTaper(useAudioTaper)
    , mSourceSelector(sourceSelector)
    , mUseAudioLevel(useAudioLevel)
{
}

bool cIPCtlrContinuousControllerSetting::operator==(const cIPCtlrContinuousControllerSetting& other) const
{
    return mFunction == other.mFunction && mStrip == other.mStrip && mSecondStrip == other.mSecondStrip &&
           mMinimum == other.mMinimum && mMaximum == other.mMaximum && mUseAudioTaper == other.mUseAudioTaper &&
           mSourceSelector == other.mSourceSelector && mUseAudioLevel == other.mUseAudioLevel;
}

std::unique_ptr<cIPCtlrContinuousControllerSetting> cIPCtlrContinuousControllerSetting::CreateNewCopy() const
{
    return std::make_unique<cIPCtlrContinuousControllerSetting>(*this);
}

void cIPCtlrContinuousControllerSetting::SetLengthAndPackMessage(cKVNetMessage& message) const
{
    message.SetLength(kMessageLength);
    UWORD offset = 0;
    PackMessage(message, offset);
}

void cIPCtlrContinuousControllerSetting::PackMessage(cKVNetMessage& message, UWORD& offset) const
{
    cSettingMessageWriter writer(message, offset);
    writer.Byte(kMessageVersion);
    writer.Byte(UBYTE(mFunction));
    writer.Byte(UBYTE(mStrip.mChannelStripType));
    writer.Byte(mStrip.mChannelStripTypeNumber);
    writer.Byte(UBYTE(mSecondStrip.mChannelStripType));
    writer.Byte(mSecondStrip.mChannelStripTypeNumber);
    writer.Word(mMinimum);
    writer.Word(mMaximum);
    writer.Flag(mUseAudioTaper);
    writer.Byte(mSourceSelector);
    writer.Flag(mUseAudioLevel);
}

void cIPCtlrContinuousControllerSetting::WriteToBBSRAM(UBYTE* image, UWORD& offset, size_t length) const
{
    if (image == nullptr)
        return;
    std::memset(image + offset, 0, length);
    cSettingImageWriter writer(image, offset, offset + length);
    writer.Byte(UBYTE(mFunction));
    writer.Byte(UBYTE(mStrip.mChannelStripType));
    writer.Byte(mStrip.mChannelStripTypeNumber);
    writer.Byte(UBYTE(mSecondStrip.mChannelStripType));
    writer.Byte(mSecondStrip.mChannelStripTypeNumber);
    writer.Word(mMinimum);
    writer.Word(mMaximum);
    writer.Flag(mUseAudioTaper);
    writer.Byte(mSourceSelector);
    writer.Flag(mUseAudioLevel);
}

std::unique_ptr<cIPCtlrContinuousControllerSetting>
cIPCtlrCCSettingUtility::FromKVNetMessage(const cKVNetMessage& message, UWORD& offset)
{
    UWORD at = offset;
    cSettingMessageReader reader(message, at);
    const UBYTE version = reader.Byte();
    const ULONG function = reader.Byte();
    const sChannelStripKey strip{eChannelStripType(reader.Byte()), reader.Byte()};
    const sChannelStripKey second{eChannelStripType(reader.Byte()), reader.Byte()};
    const UWORD minimum = reader.Word();
    const UWORD maximum = reader.Word();
    bool taper = false;
    UBYTE selector = 0;
    bool audioLevel = false;
    if (version == 1) {
        taper = Version1AudioTaper(function);
    } else {
        taper = reader.Flag();
        if (version >= 3)
            selector = reader.Byte();
        if (version >= 4)
            audioLevel = reader.Flag();
    }
    if (!reader.Complete()) {
        DebugErrTrace(TRACE_HERE, "Continuous controller setting refused: %d bytes from offset %d",
                      int(message.GetLength()), int(offset));
        return nullptr;
    }
    offset = at;
    return std::make_unique<cIPCtlrContinuousControllerSetting>(eIPCtlrContinuousControllerFunction(function), strip,
                                                                second, minimum, maximum, taper, selector,
                                                                audioLevel);
}

std::unique_ptr<cIPCtlrContinuousControllerSetting> cIPCtlrCCSettingUtility::FromBBSRAM(const UBYTE* image)
{
    if (image == nullptr)
        return std::make_unique<cIPCtlrContinuousControllerSetting>();
    UWORD offset = 0;
    cSettingImageReader reader(image, offset, cIPCtlrContinuousControllerSetting::kStoredLength);
    const ULONG function = reader.Byte();
    const sChannelStripKey strip{eChannelStripType(reader.Byte()), reader.Byte()};
    const sChannelStripKey second{eChannelStripType(reader.Byte()), reader.Byte()};
    const UWORD minimum = reader.Word();
    const UWORD maximum = reader.Word();
    const bool taper = reader.Flag();
    const UBYTE selector = reader.Byte();
    const bool audioLevel = reader.Flag();
    return std::make_unique<cIPCtlrContinuousControllerSetting>(eIPCtlrContinuousControllerFunction(function), strip,
                                                                second, minimum, maximum, taper, selector,
                                                                audioLevel);
}
