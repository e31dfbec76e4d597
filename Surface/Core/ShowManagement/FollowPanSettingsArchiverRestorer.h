#pragma once

#include "QRVCommon/StageBox/FollowPanSettingsBase.h"
#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"

#include <QString>

// The rack's follow-pan list in a show, mirrored from the rack's "Follow Pan Settings" and kept in
// "FollowPanSettings/FollowPanSettings.dat": "1", then one line per entry, strip type, strip
// number, follow and invert joined by ",". Restoring replaces the rack's list with the file's.
class cFollowPanSettingsArchiverRestorer final : public cArchiverRestorerBase, public cFollowPanSettingsBase
{
public:
    static constexpr const char* kObjectName = "Follow Pan Settings Archiver Restorer";
    static constexpr const char* kHolderName = "Follow Pan Settings";
    // One entry per stereo bus: never more than the 64 mix numbers.
    static constexpr int kMostEntries = 64;

    explicit cFollowPanSettingsArchiverRestorer(const char* rackPrefix);
    ~cFollowPanSettingsArchiverRestorer() override;

    void LinkToStagebox(const char* rackPrefix);
    void EntrypointMessage(cKVNetMessage& message) override;
    void InformOtherObjectsOfSettings();
    void Archive(const QDir& directory) override;
    void Restore(const QDir& directory, UBYTE version) override;
    bool GetArchiveFailed() const override { return mArchiveFailed; }
    const char* GetMemberName() const override { return GetName(); }

    const containerType& Settings() const { return mSettings; }

private:
    containerType mSettings;
    bool mArchiveFailed = false;
};

// Reads one entry line into the entry; a line that is no entry is traced and leaves it as it was.
void operator>>(const QString& line, sFollowPanSetting& entry);
