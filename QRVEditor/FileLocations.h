#pragma once

#include <QString>

// Where the program keeps its files. Every directory ends with a separator. Paths are worked out
// from the home folder (or the folder a test chose) on first use and kept; nothing is created
// here: whoever writes into a directory creates it first.
class cFileLocations
{
public:
    // Paths asked for from now on lie in that folder, laid out as in the home folder; an empty
    // folder goes back to the home folder. For tests, which keep every file in a folder of their
    // own; paths handed out before stay what they were.
    static void SetRootDirectory(const QString& folder);

    // The per-version data folder.
    static QString DataDirectory();
    // The rack's battery-backed memory.
    static QString AudioCoreSRAMFilePath();
    // The rack's scene files.
    static QString StageBoxScenesDirectory();
    // The surface's scene and cue list files.
    static QString ScenesDirectory();
    // The rack's user profile files.
    static QString UserProfilesDirectory();
    // The rack's memory of the show last recalled.
    static QString StageBoxLastRecalledShowFilePath();
    // The data kept across versions.
    static QString PersistentDataDirectory();
    // The event log: its folder and file name; the folder the logs are copied to for export
    // (its parent, "ExportedEventLogs", is what an export archive holds), and the archive the
    // event log server sends.
    static QString EventLogDirectory();
    static QString EventLogFileName();
    static QString EventExportDirectory();
    static QString EventLogsTarTempFilePath();
    // Scratch space: "Tmp" in the data folder, and the tree a show is written into before it
    // is packed.
    static QString TempDirectory();
    static QString TempShowDirectory();
    // The GUI-test folder, where the object maps of widget trees are written and merged.
    static QString SquishDirectory();
    static QString SquishObjectMapFilePath();
    static QString SquishObjectListFilePath();
};
