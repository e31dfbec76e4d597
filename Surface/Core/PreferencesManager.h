#pragma once

#include "KVNet/Core/NetObject.h"

#include <QString>

class QTextStream;

// "Preferences Manager": the surface's twenty on/off preferences, one UBYTE parameter each,
// kept in "Preferences.dat", informed on change and read back by newly linked objects. The scene
// front end reads the scene ones straight from the object. Parameter 0x1014 carries no value:
// it tells the touch screens that a blocked surface control was pressed.
class cPreferencesManager : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 0x15;
    static constexpr UWORD kNumberOfPreferences = 20;
    static constexpr UWORD kSceneStoreConfirmationParameter = 0x1007;
    static constexpr UWORD kSceneRecallConfirmationParameter = 0x1008;
    static constexpr UWORD kSceneAutoUpdateParameter = 0x100A;
    static constexpr UWORD kSceneAutoIncrementParameter = 0x100B;
    static constexpr UWORD kSceneMoveCurrentWithEmbeddedParameter = 0x100C;
    static constexpr UWORD kSceneDisableSurfaceControlsParameter = 0x100E;
    static constexpr UWORD kControlBlockedParameter = 0x1014;
    static constexpr const char* kFileName = "Preferences.dat";

    // The folder is the "Preferences" folder; a missing file is written with the defaults.
    explicit cPreferencesManager(const QString& folder);
    ~cPreferencesManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // 0 for a parameter that is no preference.
    UBYTE GetValue(UWORD parameter) const;
    // Tells the touch screen that a surface control was pressed while blocked. Any thread: it
    // takes the messages-poll lock.
    void ControlBlocked();
    // A show's copy of the file: read as the local one is, then the local file is rewritten.
    void LoadFromShowFile(QTextStream& stream);
    QString GetFilePath() const;

private:
    static bool IsPreference(UWORD parameter);
    void ReadFile(const QList<QByteArray>& lines);
    void WriteFile();
    void SetDefaults();
    // Stores the value and informs every linked object when it changed.
    void SetAndInform(UWORD parameter, bool value);

    QString mFolder;
    bool mValues[kNumberOfPreferences] = {};
};
