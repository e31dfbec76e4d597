#include "tests/Surface/Core/Libraries/LibraryFixture.h"

#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/Shows/LibraryFile.h"
#include "tests/support/ParameterMessaging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

cLibraryFixture::cLibraryFixture() = default;

cLibraryFixture::~cLibraryFixture()
{
    Destroy();
}

void cLibraryFixture::Build()
{
    const sLibraryFileLocations locations{FactoryFile(), UserFile(), QString::fromLatin1(kUSBFile)};
    mManager = std::make_unique<cLibraryFileManager>(locations, [this] { return mDrivePresent ? DriveFolder() : QString(); });
    Settle();
    for (UWORD parameter = 0; parameter < cLibraryFileManager::kNumberOfParameters; ++parameter) {
        if (parameter + PARAMETER_BASE == cLibraryFileManager::P_USER_SYNC_UP)
            continue;
        AddListener(mSystem, *mManager, UWORD(PARAMETER_BASE + parameter), mClient, UWORD(PARAMETER_BASE + parameter), false);
        AddListener(mSystem, *mManager, UWORD(PARAMETER_BASE + parameter), mOther, UWORD(PARAMETER_BASE + parameter), false);
    }
    mClient.ClearReceived();
    mOther.ClearReceived();
}

void cLibraryFixture::Destroy()
{
    mManager.reset();
    mSystem.DeliverAll();
}

void cLibraryFixture::SetDrive(bool present)
{
    mDrivePresent = present;
    PostToObject(mSystem, *mManager, cLibraryFileManager::P_USB_DRIVE, {UBYTE(present ? 1 : 0)});
    Settle();
}

void cLibraryFixture::Settle()
{
    mSystem.RunUntil([this] { return !mManager->IsReading(); }, 20000);
    mSystem.DeliverAll();
}

void cLibraryFixture::Send(UWORD method, const std::vector<UBYTE>& payload, bool fromClient)
{
    PostToObject(mSystem, *mManager, method, payload, fromClient ? mClient.GetHandle() : INVALID_HANDLE);
}

std::vector<UBYTE> cLibraryFixture::LibraryPayload(const cLibraryData& library)
{
    cKVNetMessage message;
    library.PutLibraryInMessage(message, cLibraryFileManager::P_USER_ADDED);
    return PayloadOf(message);
}

std::vector<UBYTE> cLibraryFixture::KeyPayload(const sLibraryKey& key)
{
    std::vector<UBYTE> payload(21, 0);
    const QByteArray name = key.mName.toUtf8().left(18);
    std::copy(name.begin(), name.end(), payload.begin());
    payload[19] = UBYTE(key.mLocation);
    payload[20] = UBYTE(key.mType);
    return payload;
}

std::vector<UBYTE> cLibraryFixture::UpdatePayload(const sLibraryKey& from, const QString& newName, int newLocation)
{
    std::vector<UBYTE> payload = KeyPayload(from);
    payload.resize(41, 0);
    const QByteArray name = newName.toUtf8().left(18);
    std::copy(name.begin(), name.end(), payload.begin() + 21);
    payload[40] = UBYTE(newLocation);
    return payload;
}

QStringList cLibraryFixture::Names(eLibraryLocation location) const
{
    QStringList names;
    for (const auto& library : *mManager->GetLibrariesList(location))
        names << library->GetKey().mName;
    return names;
}

std::vector<UWORD> cLibraryFixture::ReceivedMethods() const
{
    std::vector<UWORD> methods;
    for (const cKVNetMessage& message : mClient.Received())
        methods.push_back(message.mMethod);
    return methods;
}

QStringList cLibraryFixture::ReceivedNames(UWORD method) const
{
    QStringList names;
    for (const cKVNetMessage& message : mClient.ReceivedWithMethod(method))
        names << QString::fromUtf8(message.GetDataBufferString(0));
    return names;
}

QByteArray cLibraryFixture::FileText(const std::vector<const cLibraryData*>& libraries, const char* version)
{
    QByteArray bytes = QByteArray(version) + "\n";
    QTextStream stream(&bytes, QIODevice::Append);
    for (const cLibraryData* library : libraries)
        stream << "[Library]\n" << *library << "\n";
    stream.flush();
    return bytes;
}

void cLibraryFixture::WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

QByteArray cLibraryFixture::ReadFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

cLibraryData cLibraryFixture::Gate(const char* name, std::initializer_list<UBYTE> bytes, eLibraryLocation location)
{
    cLibraryData gate(QString::fromUtf8(name), location, LIBRARY_TYPE_GATE);
    gate.AddLibraryData(QList<UBYTE>(bytes), LIBRARY_OBJECT_GATE);
    return gate;
}
