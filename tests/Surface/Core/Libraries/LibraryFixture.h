#pragma once

#include "QRVCommon/Shows/LibraryData.h"
#include "Surface/Core/Libraries/LibraryFileManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A "Library File Manager" over library files in a scratch folder, with a client linked to its
// ten parameters and a stand-in USB drive (a folder the test plugs and unplugs).
class cLibraryFixture
{
public:
    cLibraryFixture();
    ~cLibraryFixture();

    // Makes the manager (after the test has prepared the files) and links the client.
    void Build();
    void Destroy();

    QString FactoryFile() const { return mRoot.filePath("Factory/Library.dat"); }
    QString UserFile() const { return mRoot.filePath("User/Library.dat"); }
    QString DriveFolder() const { return mRoot.filePath("Drive/"); }
    QString DriveFile() const { return DriveFolder() + kUSBFile; }
    static constexpr const char* kUSBFile = "Kelvane-Orvex/Libraries/Library.dat";
    // Plugs the stand-in drive in or out and tells the manager, as the drive watch's link does.
    void SetDrive(bool present);
    // Delivers until no file is being read and nothing is left to deliver.
    void Settle();

    // A request from the client, or from a sender on no inform list.
    void Send(UWORD method, const std::vector<UBYTE>& payload, bool fromClient = true);
    static std::vector<UBYTE> LibraryPayload(const cLibraryData& library);
    static std::vector<UBYTE> KeyPayload(const sLibraryKey& key);
    static std::vector<UBYTE> UpdatePayload(const sLibraryKey& from, const QString& newName, int newLocation);

    // Names in list order.
    QStringList Names(eLibraryLocation location) const;
    // The client's received methods in order, and the names of its library messages.
    std::vector<UWORD> ReceivedMethods() const;
    QStringList ReceivedNames(UWORD method) const;

    static QByteArray FileText(const std::vector<const cLibraryData*>& libraries, const char* version = "2");
    static void WriteFile(const QString& path, const QByteArray& bytes);
    static QByteArray ReadFile(const QString& path);
    static cLibraryData Gate(const char* name, std::initializer_list<UBYTE> bytes = {1},
                             eLibraryLocation location = LIBRARY_LOCATION_USER);

    cKVNetTestSystem mSystem{false};
    QTemporaryDir mRoot;
    bool mDrivePresent = false;
    cRecordingNetObject mClient{"Library Client", cLibraryFileManager::kNumberOfParameters};
    cRecordingNetObject mOther{"Other Library Client", cLibraryFileManager::kNumberOfParameters};
    std::unique_ptr<cLibraryFileManager> mManager;
};
