#include "IPController/SoftSettings/SceneSoftSettings.h"

#include "IPController/SoftSettings/SoftSettingStreams.h"
#include "KVNet/Core/DebugTrace.h"

cSceneRecallSoftSetting::cSceneRecallSoftSetting(eRGBLEDColours colour, UWORD scene)
    : cSoftSetting(SF_SCENE_RECALL, colour)
    , mScene(scene)
{
    if (scene >= kNumberOfScenes)
        DebugErrTrace(TRACE_HERE, "Scene exceeds maximum");
}

std::unique_ptr<cSoftSetting> cSceneRecallSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cSceneRecallSoftSetting>(GetColour(), mScene);
}

bool cSceneRecallSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(&other);
    return recall != nullptr && BaseEquals(other) && recall->mScene == mScene;
}

void cSceneRecallSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    writer.Byte(kVersion);
    writer.Word(mScene);
}

bool cSceneRecallSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, kVersion, kVersion)) {
        reader.Stop();
        return true;
    }
    mScene = reader.Word();
    CheckFunction(SF_SCENE_RECALL);
    return reader.Complete();
}

void cSceneRecallSoftSetting::WritePart(cSettingImageWriter& writer) const
{
    writer.Word(mScene);
}

void cSceneRecallSoftSetting::ReadPart(cSettingImageReader& reader)
{
    mScene = reader.Word();
    CheckFunction(SF_SCENE_RECALL);
}

cSceneGoSoftSetting::cSceneGoSoftSetting(eRGBLEDColours colour, bool autoIncrement)
    : cSoftSetting(SF_SCENE_GO, colour)
    , mAutoIncrement(autoIncrement)
{
}

std::unique_ptr<cSoftSetting> cSceneGoSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cSceneGoSoftSetting>(*this);
}

bool cSceneGoSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* go = dynamic_cast<const cSceneGoSoftSetting*>(&other);
    return go != nullptr && BaseEquals(other) && go->mAutoIncrement == mAutoIncrement;
}

void cSceneGoSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    writer.Byte(kVersion);
    writer.Flag(mAutoIncrement);
}

bool cSceneGoSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, kVersion, kVersion)) {
        reader.Stop();
        return true;
    }
    mAutoIncrement = reader.AnyFlag();
    CheckFunction(SF_SCENE_GO);
    return reader.Complete();
}

void cSceneGoSoftSetting::WritePart(cSettingImageWriter& writer) const
{
    writer.Flag(mAutoIncrement);
}

void cSceneGoSoftSetting::ReadPart(cSettingImageReader& reader)
{
    mAutoIncrement = reader.AnyFlag();
    CheckFunction(SF_SCENE_GO);
}

cSceneControlSoftSetting::cSceneControlSoftSetting(eRGBLEDColours colour, eSceneControlMode mode)
    : cSoftSetting(SF_SCENE_CONTROL, colour)
    , mMode(mode)
{
}

std::unique_ptr<cSoftSetting> cSceneControlSoftSetting::CreateNewCopy() const
{
    return std::make_unique<cSceneControlSoftSetting>(*this);
}

bool cSceneControlSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* control = dynamic_cast<const cSceneControlSoftSetting*>(&other);
    return control != nullptr && BaseEquals(other) && control->mMode == mMode;
}

void cSceneControlSoftSetting::PackPart(cSettingMessageWriter& writer) const
{
    writer.Byte(kVersion);
    writer.Byte(UBYTE(mMode));
}

bool cSceneControlSoftSetting::UnpackPart(cSettingMessageReader& reader)
{
    const UBYTE version = reader.Byte();
    if (!reader.Complete())
        return false;
    if (!AcceptVersion(version, 1, kVersion)) {
        reader.Stop();
        return true;
    }
    const UBYTE mode = reader.Byte();
    if (version == 1) {
        if (mode == 0) {
            mMode = SCENE_CONTROL_NEXT;
        } else if (mode == 1) {
            mMode = SCENE_CONTROL_PREVIOUS;
        } else {
            DebugErrTrace(TRACE_HERE, "Invalid Version 1 Scene control mode: %d.", int(mode));
            mMode = SCENE_CONTROL_NEXT;
        }
    } else {
        mMode = eSceneControlMode(mode);
    }
    CheckFunction(SF_SCENE_CONTROL);
    return reader.Complete();
}

void cSceneControlSoftSetting::WritePart(cSettingImageWriter& writer) const
{
    writer.Byte(UBYTE(mMode));
}

void cSceneControlSoftSetting::ReadPart(cSettingImageReader& reader)
{
    mMode = eSceneControlMode(reader.Byte());
    CheckFunction(SF_SCENE_CONTROL);
}
