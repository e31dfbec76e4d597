#pragma once

#include "IPController/SoftSettings/SoftSetting.h"

// Scene Controls keys: recall one scene, go, or step through the scenes.

// Function 13: recalls one scene of 0 to 499.
class cSceneRecallSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE kVersion = 1;
    static constexpr UWORD kNumberOfScenes = 500;

    // A scene of 500 or more is reported ("Scene exceeds maximum") and kept; it recalls nothing.
    cSceneRecallSoftSetting(eRGBLEDColours colour, UWORD scene);

    UWORD GetScene() const { return mScene; }
    UWORD GetSizeofData() const override { return 6; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter& writer) const override;
    void ReadPart(cSettingImageReader& reader) override;

private:
    UWORD mScene;
};

// Function 16: Go, and with auto increment Go and step to the next scene.
class cSceneGoSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE kVersion = 1;

    cSceneGoSoftSetting(eRGBLEDColours colour, bool autoIncrement);

    bool GetAutoIncrement() const { return mAutoIncrement; }
    UWORD GetSizeofData() const override { return 5; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter& writer) const override;
    void ReadPart(cSettingImageReader& reader) override;

private:
    bool mAutoIncrement;
};

enum eSceneControlMode : ULONG {
    SCENE_CONTROL_STORE = 0,
    SCENE_CONTROL_NEW = 1,
    SCENE_CONTROL_UPDATE = 2,
    SCENE_CONTROL_NEXT = 3,
    SCENE_CONTROL_PREVIOUS = 4,
};

// Function 17: store, new, update, next or previous.
class cSceneControlSoftSetting : public cSoftSetting
{
public:
    // Version 1 knew only next (0) and previous (1).
    static constexpr UBYTE kVersion = 2;

    cSceneControlSoftSetting(eRGBLEDColours colour, eSceneControlMode mode);

    eSceneControlMode GetMode() const { return mMode; }
    UWORD GetSizeofData() const override { return 5; }
    std::unique_ptr<cSoftSetting> CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

protected:
    void PackPart(cSettingMessageWriter& writer) const override;
    bool UnpackPart(cSettingMessageReader& reader) override;
    void WritePart(cSettingImageWriter& writer) const override;
    void ReadPart(cSettingImageReader& reader) override;

private:
    eSceneControlMode mMode;
};
