#include "IPController/SoftSettings/ChannelSoftSettings.h"

#include "IPController/SoftSettings/SoftSettingStreams.h"
#include "KVNet/Core/DebugTrace.h"

namespace {

// Older units sent the unused strip type for mains.
eChannelStripType StripTypeFromMessage(UBYTE type)
{
    return type == CST_UNUSED ? CST_MAIN : eChannelStripType(type);
}

sChannelStripKey ReadMessageKey(cSettingMessageReader& reader)
{
    sChannelStripKey key;
    key.mChannelStripType = StripTypeFromMessage(reader.Byte());
    key.mChannelStripTypeNumber = reader.Byte();
    return key;
}

sChannelStripKey ReadImageKey(cSettingImageReader& reader)
{
    sChannelStripKey key;
    key.mChannelStripType = eChannelStripType(reader.Byte());
    key.mChannelStripTypeNumber = reader.Byte();
    return key;
}

} // namespace

cChannelBasedSoftSetting::cChannelBasedSoftSetting(eSoftFunction function, eRGBLEDColours colour,
                                                   sChannelStripKey key)
    : cSoftSetting(function, colour)
    , mKey(key)
{
    if (function == SF_MUTE_GROUP || function == SF_MUTE_GROUP_ON) {
        if (key.mChannelStripType != CST_DCA)
            DebugErrTrace(TRACE_HERE, "Cannot create mute group soft setting on a non-DCA Channel type");
        else if (key.mChannelStripTypeNumber < kFirstMuteGroup || key.mChannelStripTypeNumber > kLastMuteGroup)
            DebugErrTrace(TRACE_HERE, "Cannot create mute group soft setting on a non-mute group channel");
    }
}

std::unique_ptr<cSoftSetting> cChannelBasedSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cChannelBasedSoftSetting>(GetFunction(), GetColour(), mKey);
}

bool cChannelBasedSoftSetting::KeyEquals(const cSoftSetting& other) const
{
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(&other);
    return channel != nullptr && channel->mKey == mKey;
}

bool cChannelBasedSoftSetting::operator==(const cSoftSetting& other) const
{
    return BaseEquals(other) && KeyEquals(other);
}

void cChannelBasedSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    writer.Byte(kVersion);
    writer.Byte(UBYTE(mKey.mChannelStripType));
    writer.Byte(mKey.mChannelStripTypeNumber);
}

bool cChannelBasedSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, kVersion, kVersion)) {
        reader.Stop();
        return true;
    }
    mKey = ReadMessageKey(reader);
    return reader.Complete();
}

void cChannelBasedSoftSetting::WritePart(cSettingImageWriter& writer) const
{
    writer.Byte(UBYTE(mKey.mChannelStripType));
    writer.Byte(mKey.mChannelStripTypeNumber);
}

void cChannelBasedSoftSetting::ReadPart(cSettingImageReader& reader)
{
    mKey = ReadImageKey(reader);
}

cLevelSoftSetting::cLevelSoftSetting(eSoftFunction function, eRGBLEDColours colour, sChannelStripKey key,
                                     UWORD minimum, UWORD maximum)
    : cChannelBasedSoftSetting(function, colour, key)
    , mMinimum(minimum)
    , mMaximum(maximum)
{
}

std::unique_ptr<cSoftSetting> cLevelSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cLevelSoftSetting>(GetFunction(), GetColour(), GetChannelStripKey(), mMinimum, mMaximum);
}

bool cLevelSoftSetting::LevelEquals(const cSoftSetting& other) const
{
    const auto* level = dynamic_cast<const cLevelSoftSetting*>(&other);
    return level != nullptr && level->mMinimum == mMinimum && level->mMaximum == mMaximum;
}

bool cLevelSoftSetting::operator==(const cSoftSetting& other) const
{
    return cChannelBasedSoftSetting::operator==(other) && LevelEquals(other);
}

void cLevelSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    cChannelBasedSoftSetting::PackPart(writer);
    writer.Byte(kVersion);
    writer.Word(mMinimum);
    writer.Word(mMaximum);
}

bool cLevelSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    if (!cChannelBasedSoftSetting::UnpackPart(reader))
        return false;
    if (reader.Stopped())
        return true;
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, kVersion, kVersion)) {
        reader.Stop();
        return true;
    }
    mMinimum = reader.Word();
    mMaximum = reader.Word();
    return reader.Complete();
}

void cLevelSoftSetting::WritePart(cSettingImageWriter& writer) const
{
    cChannelBasedSoftSetting::WritePart(writer);
    writer.Word(mMinimum);
    writer.Word(mMaximum);
}

void cLevelSoftSetting::ReadPart(cSettingImageReader& reader)
{
    cChannelBasedSoftSetting::ReadPart(reader);
    mMinimum = reader.Word();
    mMaximum = reader.Word();
}

cSendLevelSoftSetting::cSendLevelSoftSetting(eSoftFunction function, eRGBLEDColours colour, sChannelStripKey key,
                                             sChannelStripKey destination, UWORD minimum, UWORD maximum)
    : cLevelSoftSetting(function, colour, key, minimum, maximum)
    , mDestination(destination)
{
}

std::unique_ptr<cSoftSetting> cSendLevelSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cSendLevelSoftSetting>(GetFunction(), GetColour(), GetChannelStripKey(), mDestination,
                                                   GetMinimumLevel(), GetMaximumLevel());
}

bool cSendLevelSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(&other);
    return send != nullptr && cLevelSoftSetting::operator==(other) && send->mDestination == mDestination;
}

void cSendLevelSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    cLevelSoftSetting::PackPart(writer);
    writer.Byte(kVersion);
    writer.Byte(UBYTE(mDestination.mChannelStripType));
    writer.Byte(mDestination.mChannelStripTypeNumber);
}

bool cSendLevelSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    if (!cLevelSoftSetting::UnpackPart(reader))
        return false;
    if (reader.Stopped())
        return true;
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, kVersion, kVersion)) {
        reader.Stop();
        return true;
    }
    mDestination = ReadMessageKey(reader);
    return reader.Complete();
}

void cSendLevelSoftSetting::WritePart(cSettingImageWriter& writer) const
{
    cLevelSoftSetting::WritePart(writer);
    writer.Byte(UBYTE(mDestination.mChannelStripType));
    writer.Byte(mDestination.mChannelStripTypeNumber);
}

void cSendLevelSoftSetting::ReadPart(cSettingImageReader& reader)
{
    cLevelSoftSetting::ReadPart(reader);
    mDestination = ReadImageKey(reader);
}

cPAFLSoftSetting::cPAFLSoftSetting(eRGBLEDColours colour, sChannelStripKey key, UBYTE paflNumber, bool followSurface)
    : cChannelBasedSoftSetting(SF_PAFL, colour, key)
    , mPAFLNumber(paflNumber)
    , mFollowSurface(followSurface)
{
}

std::unique_ptr<cSoftSetting> cPAFLSoftSetting::CreateNewCopy() const
{
    auto copy = std::make_unique<cPAFLSoftSetting>(*this);
    return copy;
}

bool cPAFLSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* pafl = dynamic_cast<const cPAFLSoftSetting*>(&other);
    return pafl != nullptr && other.GetFunction() == SF_PAFL && KeyEquals(other) && pafl->mPAFLNumber == mPAFLNumber &&
           pafl->mFollowSurface == mFollowSurface;
}

void cPAFLSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    cChannelBasedSoftSetting::PackPart(writer);
    writer.Byte(kVersion);
    writer.Byte(mPAFLNumber);
    writer.Flag(mFollowSurface);
}

bool cPAFLSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    if (!cChannelBasedSoftSetting::UnpackPart(reader))
        return false;
    if (reader.Stopped())
        return true;
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, 1, kVersion)) {
        reader.Stop();
        return true;
    }
    mPAFLNumber = reader.Byte();
    mFollowSurface = version >= 2 ? reader.Flag() : false;
    return reader.Complete();
}

void cPAFLSoftSetting::WritePart(cSettingImageWriter& writer) const
{
    cChannelBasedSoftSetting::WritePart(writer);
    writer.Byte(mPAFLNumber);
    writer.Flag(mFollowSurface);
}

void cPAFLSoftSetting::ReadPart(cSettingImageReader& reader)
{
    cChannelBasedSoftSetting::ReadPart(reader);
    mPAFLNumber = reader.Byte();
    mFollowSurface = reader.AnyFlag();
}

cPAFLComboSoftSetting::cPAFLComboSoftSetting(sChannelStripKey key, ePAFLComboType combination, eRGBLEDColours colour,
                                             UBYTE paflNumber, bool followSurface)
    : cChannelBasedSoftSetting(SF_SEL_MIX_PAFL, colour, key)
    , mCombination(combination)
    , mScene(kNoScene)
    , mPAFLNumber(paflNumber)
    , mFollowSurface(followSurface)
{
}

cPAFLComboSoftSetting::cPAFLComboSoftSetting(sChannelStripKey key, ePAFLComboType combination, UWORD scene,
                                             eRGBLEDColours colour, UBYTE paflNumber, bool followSurface)
    : cChannelBasedSoftSetting(SF_SEL_MIX_PAFL_SCENE, colour, key)
    , mCombination(combination)
    , mScene(scene)
    , mPAFLNumber(paflNumber)
    , mFollowSurface(followSurface)
{
}

UWORD cPAFLComboSoftSetting::GetSizeofData() const
{
    return CarriesScene() ? 12 : 10;
}

std::unique_ptr<cSoftSetting> cPAFLComboSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cPAFLComboSoftSetting>(GetChannelStripKey(), mCombination, mScene, GetColour(),
                                                   mPAFLNumber, mFollowSurface);
}

bool cPAFLComboSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* combo = dynamic_cast<const cPAFLComboSoftSetting*>(&other);
    return combo != nullptr &&
           (other.GetFunction() == SF_SEL_MIX_PAFL || other.GetFunction() == SF_SEL_MIX_PAFL_SCENE) &&
           KeyEquals(other) && combo->mCombination == mCombination && combo->mScene == mScene &&
           combo->mPAFLNumber == mPAFLNumber && combo->mFollowSurface == mFollowSurface;
}

void cPAFLComboSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    cChannelBasedSoftSetting::PackPart(writer);
    writer.Byte(kVersion);
    writer.Byte(UBYTE(mCombination));
    writer.Byte(mPAFLNumber);
    writer.Flag(mFollowSurface);
    if (CarriesScene())
        writer.Word(mScene);
}

bool cPAFLComboSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    if (!cChannelBasedSoftSetting::UnpackPart(reader))
        return false;
    if (reader.Stopped())
        return true;
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, 1, kVersion)) {
        reader.Stop();
        return true;
    }
    mCombination = ePAFLComboType(reader.Byte());
    mPAFLNumber = reader.Byte();
    mFollowSurface = version >= 2 ? reader.Flag() : false;
    if (CarriesScene())
        mScene = reader.Word();
    return reader.Complete();
}

void cPAFLComboSoftSetting::WritePart(cSettingImageWriter& writer) const
{
    cChannelBasedSoftSetting::WritePart(writer);
    writer.Byte(UBYTE(mCombination));
    writer.Byte(mPAFLNumber);
    writer.Flag(mFollowSurface);
    if (CarriesScene())
        writer.Word(mScene);
}

void cPAFLComboSoftSetting::ReadPart(cSettingImageReader& reader)
{
    cChannelBasedSoftSetting::ReadPart(reader);
    mCombination = ePAFLComboType(reader.Byte());
    mPAFLNumber = reader.Byte();
    mFollowSurface = reader.AnyFlag();
    if (CarriesScene())
        mScene = reader.Word();
}
