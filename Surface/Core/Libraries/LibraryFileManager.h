#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/Shows/LibraryFile.h"
#include "QRVCommon/Shows/LibraryFileLocations.h"

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QFile;
class cLibraryFileReader;
struct sLibraryFileRead;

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
// them, so a failed write leaves the previous file. A change whose file could not be written is
// taken back: the list stays as it was, the change is passed on to no one, and its sender is
// told (LIBRARY_NOT_STORED) after the message that puts its own copy back as it was.
//
// The user file at start and a drive's file come from a reader thread (cLibraryFileReader), in
// bounds (LibraryFileBounds), so that a large file never holds the messages up; until a file's
// list is in, the clients' requests and changes wait, in their order, and are then handled.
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
        // From the reader thread to this object: a file has been read.
        CMD_FILE_READ = 0x104,
        // To the sender of a change whose file could not be written, which has made the change
        // in its own copy already: first what puts its copy back as it was, one of
        //   LIBRARY_PUT_BACK: the library as this manager holds it (a library message);
        //   LIBRARY_TAKEN_BACK: the key of a library this manager does not hold (21 bytes);
        //   LIBRARY_RENAMED_BACK: a rename from the new key to the old (an update request);
        // then LIBRARY_NOT_STORED with the change's first 21 bytes (name at 0, location at 19,
        // type at 20). Methods of their own, so that a peer manager that passed a change on
        // (a live console's, mirrored) takes none of them for a change.
        LIBRARY_NOT_STORED = 0x105,
        LIBRARY_PUT_BACK = 0x106,
        LIBRARY_TAKEN_BACK = 0x107,
        LIBRARY_RENAMED_BACK = 0x108,
        // From this object to itself: the drive's list is announced in parts (the read's number
        // and the next library's index, ULONGs), so that no part holds the messages up.
        CMD_ANNOUNCE_DRIVE = 0x109,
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
    // The drive's libraries announced by one message.
    static constexpr size_t kAnnouncedAtOnce = 500;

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
    // announces the new list. A file of a version this program cannot read, or beyond the
    // bounds, changes nothing.
    void LoadUserLibrariesFromShowFile(QFile& file);
    // Whether a file is still being read: its list is not yet what the file holds.
    bool IsReading() const;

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
    // cut short or damaged leaves the factory list empty, with one trace. Read at once: the
    // program's own file, a few kilobytes.
    void LoadFactoryFile(const QString& path);
    // Said once at start when the user file cannot be written.
    void CheckUserFileCanBeWritten();
    // The reader's side of a file.
    void StartReading(eLibraryLocation location, const QString& path);
    void FileRead();
    // The drive's list from that index on, as ReSync announces it, a part at a time; the drive
    // counts as read once all is announced.
    void AnnounceDrive(unsigned read, size_t from);
    // Traces what the read refused; false when it gave no list.
    static bool TakeRead(sLibraryFileRead& read, eLibraryLocation location, const QString& path);
    void HandleHeld();
    // False, with why in mWriteFailure and nothing traced, when the location's file was not
    // written: a change that fails is told to its sender (SendNotStored), who tells the person.
    bool UpdateLibraryFile(eLibraryLocation location);
    // The same for a write nobody asked for, which is traced when it fails.
    void UpdateLibraryFileUnasked(eLibraryLocation location);
    void RemoveLibrariesByLocation(eLibraryLocation location);
    void ReSync(eLibraryLocation location);
    void Sync(UWORD connectionId, UWORD handle, eLibraryLocation location);
    void SyncLocal(UWORD connectionId, UWORD handle);
    void USBHotplugChanged();
    // Whether a request may change that location's list: the user's or the drive's.
    bool IsChangeableLocation(int location) const;

    // The three change requests; false when the change was taken back, its file not written.
    bool DeleteLibrary(const cKVNetMessage& message);
    bool AddLibrary(const cKVNetMessage& message);
    bool UpdateLibrary(const cKVNetMessage& message);
    // mMessage, made ready, to the sender of the request (none: nothing is sent).
    void SendToSender(const cKVNetMessage& request);
    void SendNotStored(const cKVNetMessage& request);

    sLibraryFileLocations mLocations;
    tUSBDrive mUSBDrive;
    // The drive's file while a drive is present.
    QString mUSBFile;
    LibraryFile::tLibraries mFactoryLibraries;
    LibraryFile::tLibraries mUserLibraries;
    LibraryFile::tLibraries mUSBLibraries;
    std::unique_ptr<cLibraryFileReader> mReader;
    // Per location, the read whose list it waits for; 0 for none.
    unsigned mReading[LIBRARY_LOCATION_USB + 1] = {};
    unsigned mLastRead = 0;
    // What came while a file was being read, in order.
    std::deque<cKVNetMessage> mHeld;
    // Why the last write of a library file failed (UpdateLibraryFile).
    QString mWriteFailure;
    // The objects that linked to the sync-up point meanwhile: connection id and handle.
    std::vector<std::pair<UWORD, UWORD>> mHeldSyncUps;
};
