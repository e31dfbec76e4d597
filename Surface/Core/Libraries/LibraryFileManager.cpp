#include "Surface/Core/Libraries/LibraryFileManager.h"

#include "Common/Qt/SyncFS.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Shows/DriveFolders.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVEditor/FileLocations.h"
#include "Surface/Core/Libraries/LibraryFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// The local drive watch, found by name each time: it may go before this manager does.
QString HotPlugDrive()
{
    if (gRegistryRouter == nullptr)
        return {};
    const auto* hotPlug =
        dynamic_cast<const cUSBHotPlugFileManager*>(gRegistryRouter->FindObjectByName(cUSBHotPlugFileManager::kObjectName));
    return hotPlug != nullptr && hotPlug->IsUSBPresent() ? hotPlug->GetUSBDriveDirectory() : QString();
}

void TraceKey(const char* format, const sLibraryKey& key)
{
    DebugErrTrace(TRACE_HERE, format, qPrintable(key.mName), int(key.mLocation), qPrintable(key.GetTypeAlias(false)));
}

// Names become lines of "Library.dat": a line break would split the record.
bool IsStorableName(const QString& name)
{
    return !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r'));
}

const char* LocationWord(eLibraryLocation location)
{
    switch (location) {
    case LIBRARY_LOCATION_FACTORY: return "factory";
    case LIBRARY_LOCATION_USER: return "user";
    default: return "USB";
    }
}

// A file is never read for ever: the worker's reading checks this, which nothing sets.
const std::atomic<bool> kNeverStop{false};

// The messages that wait while a file is read: every client's request and change.
bool WaitsForReading(UWORD method)
{
    switch (method) {
    case cLibraryFileManager::CMD_SYNC_FACTORY:
    case cLibraryFileManager::CMD_SYNC_USER:
    case cLibraryFileManager::CMD_SYNC_USB:
    case cLibraryFileManager::P_USER_CLEARED:
    case cLibraryFileManager::P_USER_DELETED:
    case cLibraryFileManager::P_USB_DELETED:
    case cLibraryFileManager::P_USER_ADDED:
    case cLibraryFileManager::P_USB_ADDED:
    case cLibraryFileManager::P_USER_UPDATED:
    case cLibraryFileManager::P_USB_UPDATED:
        return true;
    default:
        return false;
    }
}

// Put under the messages-poll lock, waited for without blocking, so that a manager going under
// that lock can tell the reader to give up instead of waiting for it.
void PostFromReader(UWORD handle, const std::atomic<bool>& stop)
{
    while (!SyscallMessagesPollTryLock()) {
        if (stop)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    cKVNetMessage message(0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = handle;
    message.mSource = handle;
    message.mMethod = cLibraryFileManager::CMD_FILE_READ;
    SyscallSendMessage(message);
    SyscallMessagesPollUnLock();
}

} // namespace

cLibraryFileManager::cLibraryFileManager(const sLibraryFileLocations& locations, tUSBDrive usbDrive)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mLocations(locations)
    , mUSBDrive(usbDrive ? std::move(usbDrive) : tUSBDrive(HotPlugDrive))
{
    CreateAssignments();
    ValidateVersionString(mLocations.mFactoryFile, LIBRARY_LOCATION_FACTORY);
    ValidateVersionString(mLocations.mUserFile, LIBRARY_LOCATION_USER);
    CheckUserFileCanBeWritten();
}

cLibraryFileManager::~cLibraryFileManager()
{
    // First: the reader's thread ends before anything it could hand back to goes.
    mReader.reset();
    Unregister();
}

sLibraryFileLocations cLibraryFileManager::ProgramLocations()
{
    return {cFileLocations::FactoryLibraryFilePath(), cFileLocations::UserLibraryFilePath(),
            cFileLocations::USBLibraryFilePath()};
}

void cLibraryFileManager::CreateAssignments()
{
    if (gSystemBuilder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: the library file manager follows no USB drive");
        return;
    }
    // A link to an object that never comes would wait in the system builder for ever.
    if (gRegistryRouter == nullptr || gRegistryRouter->FindObjectByName(cUSBHotPlugFileManager::kObjectName) == nullptr) {
        DebugNotifTrace(TRACE_HERE, "No USB drive watch: the library file manager follows no USB drive");
        return;
    }
    // Whether a drive is in is the watch's.
    FollowLinkedSources(P_USB_DRIVE);
    CreateAssignmentsUtility(cUSBHotPlugFileManager::kObjectName, cUSBHotPlugFileManager::kPresentParameter,
                             kObjectName, P_USB_DRIVE, false, 0, 1);
}

// Lists

LibraryFile::tLibraries* cLibraryFileManager::ListOf(eLibraryLocation location)
{
    return const_cast<LibraryFile::tLibraries*>(GetLibrariesList(location));
}

const LibraryFile::tLibraries* cLibraryFileManager::GetLibrariesList(eLibraryLocation location) const
{
    switch (location) {
    case LIBRARY_LOCATION_FACTORY:
        return &mFactoryLibraries;
    case LIBRARY_LOCATION_USER:
        return &mUserLibraries;
    case LIBRARY_LOCATION_USB:
        return &mUSBLibraries;
    default:
        return nullptr;
    }
}

cLibraryData* cLibraryFileManager::GetLibraryData(const sLibraryKey& key) const
{
    const LibraryFile::tLibraries* list = GetLibrariesList(key.mLocation);
    if (list == nullptr)
        return nullptr;
    const auto found = std::find_if(list->begin(), list->end(),
                                    [&key](const std::unique_ptr<cLibraryData>& library) { return library->GetKey() == key; });
    return found != list->end() ? found->get() : nullptr;
}

bool cLibraryFileManager::CheckLibraryIsUnique(const sLibraryKey& key) const
{
    return GetLibraryData(key) == nullptr;
}

bool cLibraryFileManager::AddLibrary(std::unique_ptr<cLibraryData>& library)
{
    LibraryFile::tLibraries* list = ListOf(library->GetKey().mLocation);
    if (list == nullptr || !CheckLibraryIsUnique(library->GetKey()))
        return false;
    list->push_back(std::move(library));
    return true;
}

void cLibraryFileManager::RemoveLibrariesByLocation(eLibraryLocation location)
{
    if (LibraryFile::tLibraries* list = ListOf(location))
        list->clear();
}

QString cLibraryFileManager::LibraryFilePath(eLibraryLocation location) const
{
    switch (location) {
    case LIBRARY_LOCATION_FACTORY:
        return mLocations.mFactoryFile;
    case LIBRARY_LOCATION_USER:
        return mLocations.mUserFile;
    case LIBRARY_LOCATION_USB:
        return mUSBFile;
    default:
        return {};
    }
}

// The factory libraries are the program's own content, shipped beside it (inside the application
// on the desktop): a request from a linked object, or a peer's, must not rewrite or empty them, so
// only the user and drive lists change.
bool cLibraryFileManager::IsChangeableLocation(int location) const
{
    if (location == LIBRARY_LOCATION_USER || location == LIBRARY_LOCATION_USB)
        return true;
    if (location == LIBRARY_LOCATION_FACTORY)
        DebugErrTrace(TRACE_HERE, "Factory Libraries cannot be changed");
    else
        DebugErrTrace(TRACE_HERE, "Unhandled Location: %d", location);
    return false;
}

// Files

void cLibraryFileManager::ValidateVersionString(const QString& path, eLibraryLocation location)
{
    if (path.isEmpty())
        return;
    if (location == LIBRARY_LOCATION_FACTORY) {
        LoadFactoryFile(path);
        return;
    }
    const QFileInfo info(path);
    if (!info.exists() || info.size() == 0) {
        UpdateLibraryFileUnasked(location);
        return;
    }
    StartReading(location, path);
}

void cLibraryFileManager::LoadFactoryFile(const QString& path)
{
    // A build tree or a test runs without the program's content: noted, not an internal error.
    if (!QFileInfo::exists(path)) {
        DebugNotifTrace(TRACE_HERE, "No factory libraries: %s is missing", qPrintable(path));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DebugErrTrace(TRACE_HERE, "No factory libraries: %s cannot be read: %s", qPrintable(path),
                      qPrintable(file.errorString()));
        return;
    }
    QByteArray bytes = file.read(LibraryFileBounds::kMaximumBytes + 1);
    bytes.replace("\r\n", "\n");
    sLibraryFileRead read = ReadLibraryText(bytes, LIBRARY_LOCATION_FACTORY, true, kNeverStop);
    if (TakeRead(read, LIBRARY_LOCATION_FACTORY, path))
        mFactoryLibraries = std::move(read.mLibraries);
}

bool cLibraryFileManager::TakeRead(sLibraryFileRead& read, eLibraryLocation location, const QString& path)
{
    if (!read.mRefusal.isEmpty()) {
        DebugErrTrace(TRACE_HERE, "No %s libraries: %s cannot be read: %s", LocationWord(location), qPrintable(path),
                      qPrintable(read.mRefusal));
        return false;
    }
    if (!LibraryFile::IsReadableVersion(read.mVersion)) {
        DebugErrTrace(TRACE_HERE, "Library Version %d unsuported", int(read.mVersion));
        return false;
    }
    return true;
}

void cLibraryFileManager::CheckUserFileCanBeWritten()
{
    const QString& path = mLocations.mUserFile;
    if (path.isEmpty())
        return;
    // As the writer would: a file written beside it, then put in its place.
    QString why;
    if (QFileInfo(path).isDir()) {
        why = QStringLiteral("a folder stands in its place");
    } else {
        QSaveFile probe(path);
        if (probe.open(QIODevice::WriteOnly))
            probe.cancelWriting();
        else
            why = probe.errorString();
    }
    if (!why.isEmpty())
        DebugNotifTrace(TRACE_HERE, "The library file %s cannot be written (%s): the program runs on what was stored, "
                        "and changes will not be kept", qPrintable(path), qPrintable(why));
}

bool cLibraryFileManager::IsReading() const
{
    return std::any_of(std::begin(mReading), std::end(mReading), [](unsigned serial) { return serial != 0; });
}

void cLibraryFileManager::StartReading(eLibraryLocation location, const QString& path)
{
    if (!mReader) {
        const UWORD handle = GetHandle();
        mReader = std::make_unique<cLibraryFileReader>(
            [handle](const std::atomic<bool>& stop) { PostFromReader(handle, stop); });
    }
    // Never 0, which means none.
    if (++mLastRead == 0)
        ++mLastRead;
    mReading[location] = mLastRead;
    mReader->Read(location, path, mLastRead);
}

void cLibraryFileManager::FileRead()
{
    if (!mReader)
        return;
    for (cLibraryFileReader::sResult& result : mReader->TakeResults()) {
        // A read overtaken by a newer one, a drive change or a show's libraries is dropped.
        if (result.mSerial != mReading[result.mLocation])
            continue;
        if (TakeRead(result.mRead, result.mLocation, result.mPath))
            *ListOf(result.mLocation) = std::move(result.mRead.mLibraries);
        if (result.mLocation == LIBRARY_LOCATION_USB)
            AnnounceDrive(result.mSerial, 0);
        else
            mReading[result.mLocation] = 0;
    }
    HandleHeld();
}

void cLibraryFileManager::AnnounceDrive(unsigned read, size_t from)
{
    if (from == 0) {
        PrepareOwnParameterMessage(P_USB_CLEARED, 0);
        InformOtherObjects(mMessage);
    }
    const size_t end = std::min(mUSBLibraries.size(), from + kAnnouncedAtOnce);
    for (size_t i = from; i < end; ++i) {
        PrepareOwnParameterMessage(P_USB_ADDED, 0);
        if (mUSBLibraries[i]->PutLibraryInMessage(mMessage, P_USB_ADDED))
            InformOtherObjects(mMessage);
    }
    if (end == mUSBLibraries.size()) {
        mReading[LIBRARY_LOCATION_USB] = 0;
        return;
    }
    // Behind what is queued already, so that the messages are let go in between.
    cKVNetMessage next(8);
    next.mConnectionId = LOCAL_CONNECTION_ID;
    next.mDestination = GetHandle();
    next.mSource = GetHandle();
    next.mMethod = CMD_ANNOUNCE_DRIVE;
    next.SetDataBufferULONG(ULONG(read), 0);
    next.SetDataBufferULONG(ULONG(end), 4);
    SyscallSendMessage(next);
}

void cLibraryFileManager::HandleHeld()
{
    if (mReading[LIBRARY_LOCATION_USER] == 0) {
        std::vector<std::pair<UWORD, UWORD>> syncUps;
        syncUps.swap(mHeldSyncUps);
        for (const auto& object : syncUps)
            SyncLocal(object.first, object.second);
    }
    if (IsReading())
        return;
    std::deque<cKVNetMessage> held;
    held.swap(mHeld);
    for (cKVNetMessage& message : held)
        EntrypointMessage(message);
}

bool cLibraryFileManager::UpdateLibraryFile(eLibraryLocation location)
{
    const LibraryFile::tLibraries* list = GetLibrariesList(location);
    const QString path = LibraryFilePath(location);
    if (location == LIBRARY_LOCATION_FACTORY || list == nullptr || path.isEmpty())
        return false;
    // The drive's file is written only while the drive is there, and never makes its folder.
    const QString drive = location == LIBRARY_LOCATION_USB ? mUSBDrive() : QString();
    if (location == LIBRARY_LOCATION_USB && drive.isEmpty()) {
        mWriteFailure = QStringLiteral("Cannot write %1: no USB drive is present").arg(path);
        return false;
    }
    if (!LibraryFile::Write(path, *list, drive, &mWriteFailure))
        return false;
    // What is on a drive must be there when the drive is pulled out.
    if (location == LIBRARY_LOCATION_USB)
        SyncFolder(QFileInfo(path).absolutePath());
    return true;
}

void cLibraryFileManager::UpdateLibraryFileUnasked(eLibraryLocation location)
{
    mWriteFailure.clear();
    if (!UpdateLibraryFile(location) && !mWriteFailure.isEmpty())
        DebugErrTrace(TRACE_HERE, "%s", qPrintable(mWriteFailure));
}

void cLibraryFileManager::LoadUserLibrariesFromShowFile(QFile& file)
{
    sLibraryFileRead read = ReadLibraryDevice(file, LIBRARY_LOCATION_USER, kNeverStop);
    if (!TakeRead(read, LIBRARY_LOCATION_USER, file.fileName()))
        return;
    // The show's libraries replace whatever the user file was still being read for.
    mReading[LIBRARY_LOCATION_USER] = 0;
    mUserLibraries = std::move(read.mLibraries);
    UpdateLibraryFileUnasked(LIBRARY_LOCATION_USER);
    ReSync(LIBRARY_LOCATION_USER);
    HandleHeld();
}

// Clients

void cLibraryFileManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    if (message.mMethod == CMD_FILE_READ || message.mMethod == CMD_ANNOUNCE_DRIVE) {
        // Only this object's own.
        if (message.mConnectionId != LOCAL_CONNECTION_ID || message.mSource != GetHandle())
            return;
        if (message.mMethod == CMD_FILE_READ) {
            FileRead();
        } else if (message.GetLength() >= 8) {
            // A part of a drive that has since changed is dropped.
            const unsigned read = message.GetDataBufferULONG(0);
            if (read != 0 && read == mReading[LIBRARY_LOCATION_USB])
                AnnounceDrive(read, message.GetDataBufferULONG(4));
            HandleHeld();
        }
        return;
    }
    if (IsReading() && WaitsForReading(message.mMethod)) {
        mHeld.push_back(message);
        return;
    }
    switch (message.mMethod) {
    case CMD_SYNC_FACTORY:
        Sync(message.mConnectionId, message.mSource, LIBRARY_LOCATION_FACTORY);
        return;
    case CMD_SYNC_USER:
        SyncLocal(message.mConnectionId, message.mSource);
        return;
    case CMD_SYNC_USB:
        Sync(message.mConnectionId, message.mSource, LIBRARY_LOCATION_USB);
        return;
    case P_USER_CLEARED:
        RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
        break;
    case P_USER_DELETED:
    case P_USB_DELETED:
        if (!DeleteLibrary(message))
            return;
        break;
    case P_USER_ADDED:
    case P_USB_ADDED:
        if (!AddLibrary(message))
            return;
        break;
    case P_USER_UPDATED:
    case P_USB_UPDATED:
        if (!UpdateLibrary(message))
            return;
        break;
    case P_USB_DRIVE:
        USBHotplugChanged();
        return;
    case LIBRARY_NOT_STORED:
    case LIBRARY_PUT_BACK:
    case LIBRARY_TAKEN_BACK:
    case LIBRARY_RENAMED_BACK:
        // A peer manager that could not store a change this one passed on: this list stands.
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Every linked object applies or refuses the change by the same rules; one that was taken
    // back, its file not written, goes to no one.
    InformOtherObjects(message);
}

void cLibraryFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == P_USER_SYNC_UP && mReading[LIBRARY_LOCATION_USER] != 0)
        mHeldSyncUps.emplace_back(connectionId, handle);
    else if (sourceMethod == P_USER_SYNC_UP)
        SyncLocal(connectionId, handle);
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cLibraryFileManager::Sync(UWORD connectionId, UWORD handle, eLibraryLocation location)
{
    static const UWORD kMethods[] = {FACTORY_LIBRARY, P_USER_ADDED, P_USB_ADDED};
    const LibraryFile::tLibraries* list = GetLibrariesList(location);
    if (list == nullptr)
        return;
    for (const auto& library : *list) {
        AddressMessageTo(connectionId, handle, kMethods[location]);
        if (library->PutLibraryInMessage(mMessage, kMethods[location]))
            SyscallSendMessage(mMessage);
    }
}

void cLibraryFileManager::SyncLocal(UWORD connectionId, UWORD handle)
{
    AddressMessageTo(connectionId, handle, P_USER_CLEARED);
    mMessage.SetLength(0);
    SyscallSendMessage(mMessage);
    Sync(connectionId, handle, LIBRARY_LOCATION_USER);
}

void cLibraryFileManager::ReSync(eLibraryLocation location)
{
    if (location == LIBRARY_LOCATION_FACTORY) {
        DebugErrTrace(TRACE_HERE, "Cannot ReSync Factory Libraries");
        return;
    }
    if (location != LIBRARY_LOCATION_USER && location != LIBRARY_LOCATION_USB) {
        DebugErrTrace(TRACE_HERE, "Unhandled Location: %d", int(location));
        return;
    }
    const bool user = location == LIBRARY_LOCATION_USER;
    PrepareOwnParameterMessage(user ? P_USER_CLEARED : P_USB_CLEARED, 0);
    InformOtherObjects(mMessage);
    const UWORD method = user ? P_USER_ADDED : P_USB_ADDED;
    for (const auto& library : *GetLibrariesList(location)) {
        PrepareOwnParameterMessage(method, 0);
        if (library->PutLibraryInMessage(mMessage, method))
            InformOtherObjects(mMessage);
    }
}

void cLibraryFileManager::USBHotplugChanged()
{
    RemoveLibrariesByLocation(LIBRARY_LOCATION_USB);
    // Whatever an earlier drive was being read for is dropped.
    mReading[LIBRARY_LOCATION_USB] = 0;
    const QString drive = mUSBDrive();
    mUSBFile.clear();
    if (!drive.isEmpty()) {
        const QString path = QDir(drive).filePath(mLocations.mUSBFile);
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir(folder).exists() && !MakeFolderBelow(drive, folder))
            DebugErrTrace(TRACE_HERE, "Failed to Aquire USB File");
        mUSBFile = path;
        // A drive without a file gets one with its first change. One with a file is announced
        // once it is read; an empty file is given its version line, as the user file is.
        if (QFileInfo::exists(path)) {
            if (QFileInfo(path).size() != 0) {
                StartReading(LIBRARY_LOCATION_USB, path);
                return;
            }
            UpdateLibraryFile(LIBRARY_LOCATION_USB);
        }
    }
    ReSync(LIBRARY_LOCATION_USB);
    HandleHeld();
}

// Changes

void cLibraryFileManager::SendToSender(const cKVNetMessage& request)
{
    if (request.mSource == INVALID_HANDLE)
        return;
    mMessage.mConnectionId = request.mConnectionId;
    mMessage.mDestination = request.mSource;
    mMessage.mSource = GetHandle();
    SyscallSendMessage(mMessage);
}

void cLibraryFileManager::SendNotStored(const cKVNetMessage& request)
{
    sLibraryKey key;
    cLibraryData::GetKeyFromMessage(request, key);
    // Told to the sender, who tells the person: the event log keeps why, as no fault of the program.
    DebugDiagnosticTrace(TRACE_HERE, "Library not stored: %s. Name: \"%s\"  Loc: %d  Type: \"%s\"",
                         mWriteFailure.isEmpty() ? "its file could not be written" : qPrintable(mWriteFailure),
                         qPrintable(key.mName), int(key.mLocation), qPrintable(key.GetTypeAlias(false)));
    mWriteFailure.clear();
    constexpr int kKeyLength = cLibraryData::kTypeOffset + 1;
    mMessage.mMethod = LIBRARY_NOT_STORED;
    mMessage.SetLength(kKeyLength);
    mMessage.SetDataBufferBytes(request.GetDataBufferPointer(), kKeyLength, 0);
    SendToSender(request);
}

bool cLibraryFileManager::DeleteLibrary(const cKVNetMessage& message)
{
    sLibraryKey key;
    if (!cLibraryData::GetKeyFromMessage(message, key) || !IsChangeableLocation(key.mLocation))
        return true;
    LibraryFile::tLibraries* list = ListOf(key.mLocation);
    const auto found = std::find_if(list->begin(), list->end(),
                                    [&key](const std::unique_ptr<cLibraryData>& library) { return library->GetKey() == key; });
    if (found == list->end())
        return true;
    const auto place = found - list->begin();
    std::unique_ptr<cLibraryData> deleted = std::move(*found);
    list->erase(found);
    if (UpdateLibraryFile(key.mLocation))
        return true;
    // The sender has let it go already: it gets it back.
    if (deleted->PutLibraryInMessage(mMessage, LIBRARY_PUT_BACK))
        SendToSender(message);
    list->insert(list->begin() + place, std::move(deleted));
    SendNotStored(message);
    return false;
}

bool cLibraryFileManager::AddLibrary(const cKVNetMessage& message)
{
    sLibraryKey key;
    QList<QList<UBYTE>> data;
    if (!cLibraryData::GetKeyFromMessage(message, key) || !IsChangeableLocation(key.mLocation) ||
        !cLibraryData::GetDataFromMessage(message, data))
        return true;
    if (!IsStorableName(key.mName)) {
        DebugErrTrace(TRACE_HERE, "Library name with a line break refused");
        return true;
    }
    if (cLibraryData* existing = GetLibraryData(key)) {
        const QList<QList<UBYTE>> before = existing->GetAllLibraryData();
        existing->AddAllLibraryData(data);
        if (UpdateLibraryFile(key.mLocation))
            return true;
        existing->AddAllLibraryData(before);
        if (existing->PutLibraryInMessage(mMessage, LIBRARY_PUT_BACK))
            SendToSender(message);
        SendNotStored(message);
        return false;
    }
    auto library = std::make_unique<cLibraryData>(key);
    library->AddAllLibraryData(data);
    if (!AddLibrary(library)) {
        TraceKey("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"", key);
        return true;
    }
    if (UpdateLibraryFile(key.mLocation))
        return true;
    ListOf(key.mLocation)->pop_back();
    // The sender lists it already: it is told to let it go.
    mMessage.mMethod = LIBRARY_TAKEN_BACK;
    mMessage.SetLength(cLibraryData::kTypeOffset + 1);
    mMessage.SetDataBufferBytes(message.GetDataBufferPointer(), cLibraryData::kTypeOffset + 1, 0);
    SendToSender(message);
    SendNotStored(message);
    return false;
}

bool cLibraryFileManager::UpdateLibrary(const cKVNetMessage& message)
{
    sLibraryKey oldKey;
    sLibraryKey newKey;
    if (!cLibraryData::GetUpdateKeysFromMessage(message, oldKey, newKey))
        return true;
    if (!IsChangeableLocation(oldKey.mLocation) || !IsChangeableLocation(newKey.mLocation))
        return true;
    if (!IsStorableName(newKey.mName)) {
        DebugErrTrace(TRACE_HERE, "Library name with a line break refused");
        return true;
    }
    LibraryFile::tLibraries* from = ListOf(oldKey.mLocation);
    const auto found = std::find_if(from->begin(), from->end(), [&oldKey](const std::unique_ptr<cLibraryData>& library) {
        return library->GetKey() == oldKey;
    });
    if (found == from->end()) {
        TraceKey("Library not found. Name: \"%s\"  Loc: %d  Type: \"%s\"", oldKey);
        return true;
    }
    if (!CheckLibraryIsUnique(newKey)) {
        TraceKey("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"", newKey);
        return true;
    }
    const auto place = found - from->begin();
    std::unique_ptr<cLibraryData> library = std::move(*found);
    from->erase(found);
    library->UpdateKey(newKey.mName, newKey.mLocation);
    LibraryFile::tLibraries* to = ListOf(newKey.mLocation);
    to->push_back(std::move(library));
    const bool oldWritten = UpdateLibraryFile(oldKey.mLocation);
    const bool moved = newKey.mLocation != oldKey.mLocation;
    if (oldWritten && (!moved || UpdateLibraryFile(newKey.mLocation)))
        return true;

    library = std::move(to->back());
    to->pop_back();
    library->UpdateKey(oldKey.mName, oldKey.mLocation);
    from->insert(from->begin() + place, std::move(library));
    // The old location's file took the change: it is written back as it was.
    if (oldWritten && moved)
        UpdateLibraryFile(oldKey.mLocation);
    // The sender has renamed or moved it already: it is renamed back.
    mMessage.mMethod = LIBRARY_RENAMED_BACK;
    mMessage.SetLength(kUpdateRequestLength);
    mMessage.SetDataBufferBytes(message.GetDataBufferPointer() + 21, 19, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(newKey.mLocation), cLibraryData::kLocationOffset);
    mMessage.SetDataBufferUBYTE(UBYTE(oldKey.mType), cLibraryData::kTypeOffset);
    mMessage.SetDataBufferBytes(message.GetDataBufferPointer(), 19, 21);
    mMessage.SetDataBufferUBYTE(UBYTE(oldKey.mLocation), 40);
    SendToSender(message);
    SendNotStored(message);
    return false;
}
