#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigDataBase.h"

#include <QString>

#include <memory>
#include <vector>

// The views of one kind of touch-screen south panel ("South Processing Config Manager" for the
// processing screen, "South Settings Config Manager" for the settings screen), kept in the
// screen's file and published on parameter 0x1000 in their message form. Shows store and
// restore them with the store protocol.
class cSouthConfigManager : public cNetObject
{
public:
    enum eSouthScreen : UBYTE { SOUTH_PROCESSING_SCREEN = 0, SOUTH_SETTINGS_SCREEN = 1 };
    static constexpr UBYTE kVersion = 2;
    static constexpr const char* kProcessingName = "South Processing Config Manager";
    static constexpr const char* kSettingsName = "South Settings Config Manager";

    // The folder holds the screens' files directly.
    cSouthConfigManager(const char* name, eSouthScreen screen, const QString& folder);
    ~cSouthConfigManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const std::vector<std::unique_ptr<cSouthConfigDataBase>>& GetViews() const { return mViews; }
    const QString& GetFilePath() const { return mFilePath; }
    void CreateStatusMessage(cKVNetMessage& message) const;

private:
    void ReadFile();
    void WriteFile();
    void LoadDefaults();
    void StoreConfig(const cKVNetMessage& message, int position);
    void SetStatus(const cKVNetMessage& message);

    eSouthScreen mScreen;
    QString mFolder;
    QString mFilePath;
    std::vector<std::unique_ptr<cSouthConfigDataBase>> mViews;
};
