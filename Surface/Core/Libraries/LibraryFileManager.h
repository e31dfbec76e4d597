#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/Shows/LibraryFile.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QFile;
class QTextStream;

// Where the three "Library.dat" files are.
struct sLibraryFileLocations
{
    QString mFactoryFile;
    QString mUserFile;
    // Relative: appended to the USB drive's folder.
    QString mUSBFile;
};

// "Library File Manager": every processing library of the system, one list per location
// (factory, user, USB), each kept in step with its location's "Library.dat". Clients ask for the
// lists (0x100 factory, 0x101 user, 0x102 USB) and change them through the parameters: a change
// is applied to the list its location byte names, the file rewritten, and the message passed on
// to every other linked object, so that all clients stay in step. Linking to 0x1004 delivers the
// whole user list. When the editor mirrors a live console, the console's manager fills the user
// list through the same messages.
//
// The factory libraries are shipped with the program: their file is read, never written, and a
// request that names them is refused. Files are replaced whole through a file written beside
// them, so a failed write leaves the previous file.
//
// A plain net object: its messages, and the show restore that replaces the user libraries, run
// on the syscall thread.
class cLibraryFileManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Library File Manager";
    static constexpr UWORD kNumberOfParameters = 10;

    enum eMethod : UWORD {
        CMD_SYNC_FACTORY = 0x100,
        CMD_SYNC_USER = 0x101,
        CMD_SYNC_USB = 0x102,
        FACTORY_LIBRARY = 0x103,
        P_USER_CLEARED = 0x1000,
        P_USER_DELETED = 0x1001,
        P_USER_ADDED = 0x1002,
        P_USER_UPDATED = 0x1003,
        P_USER_SYNC_UP = 0x1004,
        P_USB_CLEARED = 0x1005,
        P_USB_DELETED = 0x1006,
        P_USB_ADDED = 0x1007,
        P_USB_UPDATED = 0x1008,
        P_USB_DRIVE = 0x1009,
    };
    // Old name at 0, old location at 19, type at 20, new name at 21, new location at 40.
    static constexpr UWORD kUpdateRequestLength = 41;

    // The drive's folder (ending with a separator), empty while no drive is present.
    using tUSBDrive = std::function<QString()>;

    // Reads the factory and user files (a missing or empty user file is created) and links to
    // the USB drive watch, whose state then loads the drive's libraries. Without a drive
    // function the drive is that of the local "USB Hotplug File Manager".
    explicit cLibraryFileManager(const sLibraryFileLocations& locations, tUSBDrive usbDrive = {});
    ~cLibraryFileManager() override;

    cLibraryFileManager(const cLibraryFileManager&) = delete;
    cLibraryFileManager& operator=(const cLibraryFileManager&) = delete;

    // The program's files.
    static sLibraryFileLocations ProgramLocations();

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void CreateAssignments();

    // Replaces the user libraries by those of a show's "Library.dat", rewrites the user file and
    // announces the new list. A file of a version this program cannot read changes nothing.
    void LoadUserLibrariesFromShowFile(QFile& file);

    // Null for a location without a list.
    const LibraryFile::tLibraries* GetLibrariesList(eLibraryLocation location) const;
    cLibraryData* GetLibraryData(const sLibraryKey& key) const;
    bool CheckLibraryIsUnique(const sLibraryKey& key) const;
    // Takes the library when its key is unique in its location's list; otherwise false and the
    // caller keeps it.
    bool AddLibrary(std::unique_ptr<cLibraryData>& library);
    // The file of a location; empty for the USB drive while none is present.
    QString LibraryFilePath(eLibraryLocation location) const;
    const sLibraryFileLocations& Locations() const { return mLocations; }

private:
    LibraryFile::tLibraries* ListOf(eLibraryLocation location);
    void ValidateVersionString(const QString& path, eLibraryLocation location);
    // The factory file comes with the program and is never written here: one that is missing,
    // cut short or damaged leaves the factory list empty, with one trace.
    void LoadFactoryFile(const QString& path);
    void LoadFromTextStreamByVersionString(QTextStream& stream, eLibraryLocation location);
    void AddLibrariesFromFile(QTextStream& stream, eLibraryLocation location, bool legacy);
    bool UpdateLibraryFile(eLibraryLocation location);
    void RemoveLibrariesByLocation(eLibraryLocation location);
    void ReSync(eLibraryLocation location);
    void Sync(UWORD connectionId, UWORD handle, eLibraryLocation location);
    void SyncLocal(UWORD connectionId, UWORD handle);
    void USBHotplugChanged();
    // Whether a request may change that location's list: the user's or the drive's.
    bool IsChangeableLocation(int location) const;

    // The three change requests.
    void DeleteLibrary(const cKVNetMessage& message);
    void AddLibrary(const cKVNetMessage& message);
    void UpdateLibrary(const cKVNetMessage& message);

    sLibraryFileLocations mLocations;
    tUSBDrive mUSBDrive;
    // The drive's file while a drive is present.
    QString mUSBFile;
    LibraryFile::tLibraries mFactoryLibraries;
    LibraryFile::tLibraries mUserLibraries;
    LibraryFile::tLibraries mUSBLibraries;
};
