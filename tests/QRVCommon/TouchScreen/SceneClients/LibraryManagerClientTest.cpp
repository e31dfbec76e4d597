#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Shows/LibraryFile.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "Surface/Core/Libraries/LibraryFileManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using tClient = cLibraryManagerClient;

// A processing object behind a library slot: keeps a record, answers the store request with it
// (or refuses, or stays silent) and takes a written record.
class cProcessingObjectStandIn : public cNetObject
{
public:
    enum eAnswer { ANSWER_RECORD, ANSWER_FAIL, ANSWER_NOTHING };

    cProcessingObjectStandIn(const char* name, std::vector<UBYTE> record)
        : cNetObject(name, 1, false, false), mRecord(std::move(record))
    {
    }
    ~cProcessingObjectStandIn() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_ALL_GET_CURRENT_STORE) {
            ++mStoreRequests;
            if (mAnswer == ANSWER_FAIL) {
                ReplyFail(message);
            } else if (mAnswer == ANSWER_RECORD) {
                mMessage.SetLength(UWORD(mRecord.size()));
                mMessage.SetDataBufferBytes(mRecord.data(), int(mRecord.size()), 0);
                ReplyOK(message);
            }
        } else if (message.mMethod == M_ALL_SET_CURRENT_STORE) {
            mRecord = PayloadOf(message);
            ++mWrites;
        } else {
            cNetObject::EntrypointMessage(message);
        }
    }

    std::vector<UBYTE> mRecord;
    eAnswer mAnswer = ANSWER_RECORD;
    int mStoreRequests = 0;
    int mWrites = 0;
};

QList<UBYTE> Bytes(const std::vector<UBYTE>& bytes)
{
    QList<UBYTE> list;
    for (UBYTE byte : bytes)
        list.append(byte);
    return list;
}

cLibraryData Library(const char* name, eLibraryLocation location, eLibraryType type, UBYTE fill = 1)
{
    cLibraryData library(QString::fromUtf8(name), location, type);
    QList<QList<UBYTE>> slots;
    for (int i = 0; i < library.GetSlotCount(); ++i)
        slots.append({fill, UBYTE(i)});
    library.AddAllLibraryData(slots);
    return library;
}

// The surface's "Library File Manager" over files in a scratch folder (factory, user and a
// plugged-in stand-in drive), and the client on the same registry.
class cLibraryManagerClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteLibraries(FactoryFile(), {Library("Factory Vox", LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_GATE)});
        WriteLibraries(UserFile(), {Library("Kick", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE),
                                    Library("Kick", LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP)});
        QDir().mkpath(QFileInfo(mFolder.filePath("Drive/") + kDriveFile).path());
        WriteLibraries(mFolder.filePath("Drive/") + kDriveFile, {Library("Snare", LIBRARY_LOCATION_USB, LIBRARY_TYPE_PEQ)});
    }
    void TearDown() override
    {
        {
            cMessagesPollLocker locker;
            mClient.reset();
            mManager.reset();
        }
        mSystem.DeliverAll();
    }

    QString FactoryFile() const { return mFolder.filePath("Factory/Library.dat"); }
    QString UserFile() const { return mFolder.filePath("User/Library.dat"); }
    static constexpr const char* kDriveFile = "Libraries/Library.dat";

    static void WriteLibraries(const QString& path, std::vector<cLibraryData> libraries)
    {
        QDir().mkpath(QFileInfo(path).path());
        LibraryFile::tLibraries list;
        for (cLibraryData& library : libraries)
            list.push_back(std::make_unique<cLibraryData>(library));
        ASSERT_TRUE(LibraryFile::Write(path, list));
    }

    void MakeManager()
    {
        cMessagesPollLocker locker;
        const QString drive = mFolder.filePath("Drive/");
        mManager = std::make_unique<cLibraryFileManager>(
            sLibraryFileLocations{FactoryFile(), UserFile(), QString::fromLatin1(kDriveFile)}, [drive] { return drive; });
        mManager->CreateAssignments();
    }
    void MakeClient()
    {
        cMessagesPollLocker locker;
        mClient = std::make_unique<tClient>(QString());
        mChanged = std::make_unique<QSignalSpy>(mClient.get(), &tClient::LibraryChangedSignal);
    }
    void Build()
    {
        MakeManager();
        mSystem.DeliverAll();
        // The drive is plugged in before any client looks.
        PostToObject(mSystem, *mManager, cLibraryFileManager::P_USB_DRIVE, {1});
        Settle();
        MakeClient();
        Tick(3);
        mChanged->clear();
    }
    void Tick(int count = 1) { mSystem.Tick(count); }
    // Until the manager's files are read.
    void Settle()
    {
        mSystem.RunUntil([this] { return !mManager->IsReading(); });
        mSystem.DeliverAll();
    }

    QStringList Names(eLibraryLocation location) const
    {
        QList<sLibraryKey> keys;
        mClient->GetLibraries(keys, location);
        QStringList names;
        for (const sLibraryKey& key : keys)
            names << key.mName + QLatin1Char('/') + key.GetTypeAlias(true);
        return names;
    }
    QStringList ManagerNames(eLibraryLocation location) const
    {
        QStringList names;
        for (const auto& library : *mManager->GetLibrariesList(location))
            names << library->GetKey().mName + QLatin1Char('/') + library->GetKey().GetTypeAlias(true);
        return names;
    }
    std::vector<eLibraryLocation> ChangedLocations() const
    {
        std::vector<eLibraryLocation> locations;
        for (const QList<QVariant>& arguments : *mChanged)
            locations.push_back(arguments.at(0).value<eLibraryLocation>());
        return locations;
    }
    // A message to the client as from the file manager.
    void FromManager(UWORD method, const std::vector<UBYTE>& payload)
    {
        PostToObject(mSystem, ClientObject(), method, payload, mManager != nullptr ? mManager->GetHandle() : 1);
    }
    const cNetObject& ClientObject() const
    {
        return *gRegistryRouter->FindObjectByName(tClient::kObjectName);
    }

    static std::vector<UBYTE> RecordPayload(const cLibraryData& library)
    {
        cKVNetMessage message;
        library.PutLibraryInMessage(message, 0x1002);
        return PayloadOf(message);
    }
    static std::vector<UBYTE> UpdatePayload(const char* oldName, int oldLocation, int type, const char* newName,
                                            int newLocation)
    {
        std::vector<UBYTE> payload(41, 0);
        std::copy(oldName, oldName + std::strlen(oldName), payload.begin());
        payload[19] = UBYTE(oldLocation);
        payload[20] = UBYTE(type);
        std::copy(newName, newName + std::strlen(newName), payload.begin() + 21);
        payload[40] = UBYTE(newLocation);
        return payload;
    }

    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    std::unique_ptr<cLibraryFileManager> mManager;
    std::unique_ptr<tClient> mClient;
    std::unique_ptr<QSignalSpy> mChanged;
};

const sLibraryKey kUserKick(QStringLiteral("Kick"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);

TEST_F(cLibraryManagerClientTest, LooksForTheFileManagerUntilItExistsThenCachesEveryLocation)
{
    MakeClient();
    Tick(3);
    EXPECT_TRUE(Names(LIBRARY_LOCATION_USER).isEmpty());

    MakeManager();
    mSystem.DeliverAll();
    PostToObject(mSystem, *mManager, cLibraryFileManager::P_USB_DRIVE, {1});
    Settle();
    Tick(3);
    EXPECT_EQ(Names(LIBRARY_LOCATION_FACTORY), QStringList{"Factory Vox/Gate"});
    EXPECT_EQ(Names(LIBRARY_LOCATION_USER), (QStringList{"Kick/Gate", "Kick/Comp"}));
    EXPECT_EQ(Names(LIBRARY_LOCATION_USB), QStringList{"Snare/PEQ"});
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(kUserKick), Library("Kick", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE).GetAllLibraryData());

    // Appends: a second call lists every key again.
    QList<sLibraryKey> keys;
    mClient->GetLibraries(keys, LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    mClient->GetLibraries(keys, LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    EXPECT_EQ(keys.size(), 2);

    // Linked although the manager came late: a change reaches it.
    mClient->DeleteLibrary({QStringLiteral("Kick"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP});
    Tick();
    EXPECT_EQ(ManagerNames(LIBRARY_LOCATION_USER), QStringList{"Kick/Gate"});

    // The clears empty their location only; the file manager then sends the list again.
    mChanged->clear();
    FromManager(0x1000, {});
    EXPECT_TRUE(Names(LIBRARY_LOCATION_USER).isEmpty());
    EXPECT_EQ(Names(LIBRARY_LOCATION_USB).size(), 1);
    FromManager(0x1005, {});
    EXPECT_TRUE(Names(LIBRARY_LOCATION_USB).isEmpty());
    EXPECT_EQ(Names(LIBRARY_LOCATION_FACTORY).size(), 1);
    EXPECT_EQ(ChangedLocations(), (std::vector<eLibraryLocation>{LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB}));
}

// The lookup starts as the client is made: the lists come without waiting for a tick.
TEST_F(cLibraryManagerClientTest, LooksTheFileManagerUpAsItIsMade)
{
    MakeManager();
    mSystem.DeliverAll();
    Settle();
    MakeClient();
    mSystem.DeliverAll();
    EXPECT_EQ(Names(LIBRARY_LOCATION_FACTORY), QStringList{"Factory Vox/Gate"});
    EXPECT_EQ(Names(LIBRARY_LOCATION_USER), (QStringList{"Kick/Gate", "Kick/Comp"}));
}

TEST_F(cLibraryManagerClientTest, StoresRunWhileTheFileManagerIsStillLookedFor)
{
    MakeClient();
    std::unique_ptr<cProcessingObjectStandIn> peq;
    {
        cMessagesPollLocker locker;
        peq = std::make_unique<cProcessingObjectStandIn>("PEQ 1", std::vector<UBYTE>{2, 5});
    }
    const sLibraryKey key(QStringLiteral("Early"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    mClient->CreateLibrary(key, {QStringLiteral("PEQ 1")});
    Tick(4);
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(key), QList<QList<UBYTE>>{Bytes({2, 5})});
    EXPECT_EQ(mClient->GetState(), tClient::LMC_IDLE);
    cMessagesPollLocker locker;
    peq.reset();
}

TEST_F(cLibraryManagerClientTest, KeysAreNameTypeAndLocationWithLetterCase)
{
    Build();
    struct sCase
    {
        const char* mWhat;
        sLibraryKey mKey;
        bool mUnique;
    } cases[] = {
        {"same key", kUserKick, false},
        {"other type", {QStringLiteral("Kick"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ}, true},
        {"other location", {QStringLiteral("Kick"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE}, true},
        {"other case", {QStringLiteral("kick"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE}, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        EXPECT_EQ(mClient->CheckLibraryIsUnique(c.mKey), c.mUnique);
        const int before = Names(c.mKey.mLocation).size();
        mClient->CreateLibrary(c.mKey, {QString(), QString()});
        EXPECT_EQ(Names(c.mKey.mLocation).size(), before + (c.mUnique ? 1 : 0)) << "create";
    }
    // The copies and renames that land on an existing key are refused and change nothing.
    const sLibraryKey usbKick(QStringLiteral("Kick"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE);
    EXPECT_EQ(mClient->CopyLibrary(kUserKick, LIBRARY_LOCATION_USB), tClient::LMC_COPY_NOT_UNIQUE);
    EXPECT_EQ(mClient->ReNameLibrary(kUserKick, QStringLiteral("kick")), tClient::LMC_COPY_NOT_UNIQUE);
    EXPECT_EQ(mClient->ReNameLibrary({QStringLiteral("None"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE},
                                     QStringLiteral("x")),
              tClient::LMC_COPY_NOT_FOUND);
    EXPECT_EQ(mClient->ReNameLibrary(usbKick, QStringLiteral("Kick 2")), tClient::LMC_COPY_OK);
    EXPECT_EQ(mClient->CopyLibrary(kUserKick, LIBRARY_LOCATION_USB), tClient::LMC_COPY_OK);
    Tick();
    // The created library held no record yet, so only the copy reached the file manager.
    EXPECT_EQ(Names(LIBRARY_LOCATION_USB), (QStringList{"Snare/PEQ", "Kick 2/Gate", "Kick/Gate"}));
    EXPECT_EQ(ManagerNames(LIBRARY_LOCATION_USB), (QStringList{"Snare/PEQ", "Kick/Gate"}));
}

TEST_F(cLibraryManagerClientTest, UserLocationIsFullAtTwoHundredAndFiftyLibraries)
{
    Build();
    FromManager(0x1000, {});
    for (int i = 0; i < 249; ++i)
        FromManager(0x1002, RecordPayload(Library(qPrintable(QString::number(i)), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE)));
    // Factory and USB libraries take no room of the user's.
    FromManager(0x1007, RecordPayload(Library("More", LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE)));
    EXPECT_TRUE(mClient->GetLocalLibraryMemoryFree());
    FromManager(0x1002, RecordPayload(Library("Last", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE)));
    EXPECT_FALSE(mClient->GetLocalLibraryMemoryFree());
}

TEST_F(cLibraryManagerClientTest, LongNamesAreCachedWholeAndSentCut)
{
    Build();
    const QString name = QStringLiteral("A name of twenty-six bytes");
    const sLibraryKey usb(name, LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE);
    FromManager(0x1007, RecordPayload(Library("A name of twenty-s", LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE)));
    ASSERT_EQ(mClient->ReNameLibrary({QStringLiteral("A name of twenty-s"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_GATE}, name),
              tClient::LMC_COPY_OK);
    EXPECT_EQ(mClient->CopyLibrary(usb, LIBRARY_LOCATION_USER), tClient::LMC_COPY_OK);
    Tick();
    EXPECT_TRUE(Names(LIBRARY_LOCATION_USER).contains(name + "/Gate"));
    EXPECT_TRUE(ManagerNames(LIBRARY_LOCATION_USER).contains("A name of twenty-s/Gate"));
}

TEST_F(cLibraryManagerClientTest, FactoryLibrariesChangeInTheCacheOnly)
{
    Build();
    const sLibraryKey factory(QStringLiteral("Factory Vox"), LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_GATE);
    EXPECT_EQ(mClient->ReNameLibrary(factory, QStringLiteral("Vox")), tClient::LMC_COPY_OK);
    Tick();
    EXPECT_TRUE(mSystem.Log().HasError("Cannot rename factory libraries"));
    mClient->DeleteLibrary({QStringLiteral("Vox"), LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_GATE});
    Tick();
    EXPECT_TRUE(mSystem.Log().HasError("Invalid lovation for delete: 0"));
    EXPECT_TRUE(Names(LIBRARY_LOCATION_FACTORY).isEmpty());
    EXPECT_EQ(ManagerNames(LIBRARY_LOCATION_FACTORY), QStringList{"Factory Vox/Gate"});

    // A copy to the factory location is cached and goes nowhere.
    EXPECT_EQ(mClient->CopyLibrary(kUserKick, LIBRARY_LOCATION_FACTORY), tClient::LMC_COPY_OK);
    Tick();
    EXPECT_EQ(Names(LIBRARY_LOCATION_FACTORY), QStringList{"Kick/Gate"});
    EXPECT_EQ(ManagerNames(LIBRARY_LOCATION_FACTORY), QStringList{"Factory Vox/Gate"});
}

TEST_F(cLibraryManagerClientTest, UserChangesReachTheFileManagerOnTheNextTick)
{
    Build();
    mClient->DeleteLibrary({QStringLiteral("Kick"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP});
    EXPECT_EQ(mClient->ReNameLibrary(kUserKick, QStringLiteral("Kick In")), tClient::LMC_COPY_OK);
    EXPECT_EQ(ManagerNames(LIBRARY_LOCATION_USER).size(), 2) << "nothing leaves before the tick";
    Tick();
    EXPECT_EQ(ManagerNames(LIBRARY_LOCATION_USER), QStringList{"Kick In/Gate"});
    EXPECT_EQ(ChangedLocations(), (std::vector<eLibraryLocation>{LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USER}));
}

// The user file cannot be written: each change the person made is put back in the cache as it
// was, and each is said not stored.
TEST_F(cLibraryManagerClientTest, ChangesWhoseFileCannotBeWrittenArePutBackAndSaid)
{
    Build();
    // A folder where the file belongs: no one, root included, can put a file there.
    ASSERT_TRUE(QFile::remove(UserFile()));
    ASSERT_TRUE(QDir().mkpath(UserFile()));
    QSignalSpy notStored(mClient.get(), &tClient::LibraryNotStored);
    const QStringList before{"Kick/Comp", "Kick/Gate"};

    EXPECT_EQ(mClient->CopyLibrary({QStringLiteral("Snare"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_PEQ}, LIBRARY_LOCATION_USER),
              tClient::LMC_COPY_OK);
    EXPECT_EQ(mClient->ReNameLibrary(kUserKick, QStringLiteral("Kick In")), tClient::LMC_COPY_OK);
    mClient->DeleteLibrary({QStringLiteral("Kick"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP});
    Tick();

    QStringList names = Names(LIBRARY_LOCATION_USER);
    names.sort();
    EXPECT_EQ(names, before);
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(kUserKick), Library("Kick", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE).GetAllLibraryData());
    QStringList managerNames = ManagerNames(LIBRARY_LOCATION_USER);
    managerNames.sort();
    EXPECT_EQ(managerNames, before);
    ASSERT_EQ(notStored.size(), 3);
    EXPECT_EQ(notStored.at(0), (QList<QVariant>{QStringLiteral("Snare"), int(LIBRARY_TYPE_PEQ)}));
    EXPECT_EQ(notStored.at(1), (QList<QVariant>{QStringLiteral("Kick"), int(LIBRARY_TYPE_GATE)}));
    EXPECT_EQ(notStored.at(2), (QList<QVariant>{QStringLiteral("Kick"), int(LIBRARY_TYPE_COMP)}));
}

TEST_F(cLibraryManagerClientTest, AppliesTheFileManagersChanges)
{
    Build();
    // A move from the user to the drive names both locations, the old first.
    FromManager(0x1003, UpdatePayload("Kick", 1, LIBRARY_TYPE_GATE, "Moved", 2));
    EXPECT_EQ(ChangedLocations(), (std::vector<eLibraryLocation>{LIBRARY_LOCATION_USER, LIBRARY_LOCATION_USB}));
    EXPECT_EQ(Names(LIBRARY_LOCATION_USB), (QStringList{"Snare/PEQ", "Moved/Gate"}));

    // A record for a cached key replaces its data and is announced.
    mChanged->clear();
    FromManager(0x1007, RecordPayload(Library("Snare", LIBRARY_LOCATION_USB, LIBRARY_TYPE_PEQ, 9)));
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList({QStringLiteral("Snare"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_PEQ}).at(0).at(0), 9);
    EXPECT_EQ(mChanged->count(), 1);

    // A delete of what is not cached does nothing.
    mChanged->clear();
    std::vector<UBYTE> absent(21, 0);
    absent[0] = 'Z';
    absent[19] = 1;
    absent[20] = LIBRARY_TYPE_GATE;
    FromManager(0x1001, absent);
    EXPECT_EQ(mChanged->count(), 0);
    EXPECT_FALSE(mSystem.Log().HasErrorEvents());
}

TEST_F(cLibraryManagerClientTest, MalformedMessagesAreRefusedWhole)
{
    Build();
    std::vector<UBYTE> unterminated = RecordPayload(Library("Bass", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE));
    std::fill(unterminated.begin(), unterminated.begin() + 19, UBYTE('x'));
    std::vector<UBYTE> slotPastEnd = RecordPayload(Library("Bass", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE));
    slotPastEnd.resize(slotPastEnd.size() - 1);
    std::vector<UBYTE> badLocation = RecordPayload(Library("Bass", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE));
    badLocation[19] = 7;
    std::vector<UBYTE> badMove = UpdatePayload("Kick", 1, LIBRARY_TYPE_GATE, "Moved", 9);
    const struct
    {
        const char* mWhat;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    } cases[] = {
        {"short record", 0x1002, {'B', 0}},
        {"unterminated name", 0x1002, unterminated},
        {"slot past the end", 0x1002, slotPastEnd},
        {"unknown location", 0x1002, badLocation},
        {"short update", 0x1003, std::vector<UBYTE>(30, 0)},
        {"move to an unknown location", 0x1003, badMove},
        {"short delete", 0x1001, {'K', 'i', 'c', 'k', 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        mSystem.Log().Clear();
        FromManager(c.mMethod, c.mPayload);
        EXPECT_TRUE(mSystem.Log().HasErrorEvents());
    }
    EXPECT_EQ(Names(LIBRARY_LOCATION_USER), (QStringList{"Kick/Gate", "Kick/Comp"}));
    EXPECT_EQ(mChanged->count(), 0);
}

// The store and recall of slots, against processing objects.
class cLibraryStoreRecallTest : public cLibraryManagerClientTest
{
protected:
    void SetUp() override
    {
        cLibraryManagerClientTest::SetUp();
        Build();
    }
    void TearDown() override
    {
        mObjects.clear();
        cLibraryManagerClientTest::TearDown();
    }
    cProcessingObjectStandIn& Object(const char* name, std::vector<UBYTE> record)
    {
        cMessagesPollLocker locker;
        mObjects.push_back(std::make_unique<cProcessingObjectStandIn>(name, std::move(record)));
        return *mObjects.back();
    }
    std::vector<std::unique_ptr<cProcessingObjectStandIn>> mObjects;
};

TEST_F(cLibraryStoreRecallTest, StoresAPEQLibraryForInputOneAndRecallsIt)
{
    cProcessingObjectStandIn& input1 = Object("Parametric EQ, Input Channel 01", {2, 10, 20, 30});
    const sLibraryKey key(QStringLiteral("Vocal"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    mClient->CreateLibrary(key, {QStringLiteral("Parametric EQ, Input Channel 01")});
    EXPECT_TRUE(Names(LIBRARY_LOCATION_USER).contains("Vocal/PEQ")) << "listed at once, empty";
    Tick(3);
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(key), QList<QList<UBYTE>>{Bytes({2, 10, 20, 30})});
    EXPECT_EQ(mClient->GetState(), tClient::LMC_IDLE);
    ASSERT_NE(mManager->GetLibraryData(key), nullptr);
    EXPECT_EQ(mManager->GetLibraryData(key)->GetAllLibraryData(), mClient->GetCopyOfLibraryDataList(key));
    EXPECT_EQ(ChangedLocations(), std::vector<eLibraryLocation>{LIBRARY_LOCATION_USER});

    input1.mRecord = {2, 0, 0, 0};
    mClient->RecallObjectFromLibrary(key, LIBRARY_OBJECT_CHANNEL_PEQ, QStringLiteral("Parametric EQ, Input Channel 01"));
    // Neither an object the type does not hold nor an empty slot queues anything.
    mClient->RecallObjectFromLibrary(key, LIBRARY_OBJECT_GATE, QStringLiteral("Parametric EQ, Input Channel 01"));
    mClient->RecallObjectFromLibrary(kUserKick, LIBRARY_OBJECT_GATE, QString());
    Tick(3);
    EXPECT_EQ(input1.mRecord, (std::vector<UBYTE>{2, 10, 20, 30}));
    EXPECT_EQ(input1.mWrites, 1);
}

TEST_F(cLibraryStoreRecallTest, PathListsStoreEveryNamedObjectAndAWrongLengthQueuesNothing)
{
    const QList<eLibraryObject> objects = sLibraryKey::GetLibraryObjects(LIBRARY_TYPE_INPUT);
    ASSERT_GE(objects.size(), 3);
    Object("Trim 1", {1, 1});
    Object("Gate 1", {1, 3});
    QList<QString> paths;
    for (int i = 0; i < objects.size(); ++i)
        paths << QString();
    paths[0] = QStringLiteral("Trim 1");
    paths[2] = QStringLiteral("Gate 1");
    const sLibraryKey key(QStringLiteral("Channel"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_INPUT);
    mClient->CreateLibrary(key, paths);
    Tick(6);
    const QList<QList<UBYTE>> slots = mClient->GetCopyOfLibraryDataList(key);
    ASSERT_EQ(slots.size(), objects.size());
    for (int i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i], i == 0 ? Bytes({1, 1}) : i == 2 ? Bytes({1, 3}) : QList<UBYTE>()) << "slot " << i;
    EXPECT_EQ(mChanged->count(), 1) << "announced for the first record only";

    const sLibraryKey other(QStringLiteral("Short list"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_INPUT);
    mClient->CreateLibrary(other, {QStringLiteral("Trim 1")});
    EXPECT_TRUE(mSystem.Log().HasError("Unexpected data sizes, 1 != "));
    EXPECT_EQ(mClient->GetNumberOfQueuedCommands(), 0);
    EXPECT_NE(mClient->GetLibraryData(other), nullptr) << "the empty library stays";
}

TEST_F(cLibraryStoreRecallTest, ARefusingObjectRemovesTheLibraryAndAMissingOneLeavesItsSlotEmpty)
{
    Object("Trim 1", {1, 1});
    cProcessingObjectStandIn& gate = Object("Gate 1", {1, 3});
    gate.mAnswer = cProcessingObjectStandIn::ANSWER_FAIL;
    QList<QString> paths;
    for (int i = 0; i < sLibraryKey::GetLibraryObjects(LIBRARY_TYPE_INPUT).size(); ++i)
        paths << QString();
    paths[0] = QStringLiteral("Trim 1");
    paths[1] = QStringLiteral("No Such Object");
    paths[2] = QStringLiteral("Gate 1");
    const sLibraryKey key(QStringLiteral("Channel"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_INPUT);
    mClient->CreateLibrary(key, paths);
    Tick(6);
    EXPECT_TRUE(mSystem.Log().HasError("Could Not Find Object Handle in Library Manager"));
    EXPECT_TRUE(mSystem.Log().HasError("Object Could not be Found by Library Manager Gate 1 during GetStatus"));
    EXPECT_EQ(mClient->GetLibraryData(key), nullptr) << "removed although its first record was stored";
    EXPECT_EQ(mClient->GetState(), tClient::LMC_IDLE);
}

TEST_F(cLibraryStoreRecallTest, ASilentObjectTimesOutAndTheNextCommandRuns)
{
    cProcessingObjectStandIn& silent = Object("Silent PEQ", {2, 1});
    silent.mAnswer = cProcessingObjectStandIn::ANSWER_NOTHING;
    cProcessingObjectStandIn& next = Object("Next PEQ", {2, 7});
    const sLibraryKey first(QStringLiteral("First"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    const sLibraryKey second(QStringLiteral("Second"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    mClient->CreateLibrary(first, {QStringLiteral("Silent PEQ")});
    mClient->CreateLibrary(second, {QStringLiteral("Next PEQ")});
    Tick(3);
    EXPECT_EQ(mClient->GetState(), tClient::LMC_GET_STORE);
    EXPECT_EQ(next.mStoreRequests, 0);

    Tick(tClient::kCommandTimeoutTicks);
    EXPECT_TRUE(mSystem.Log().HasError("Library Manager gave up on Silent PEQ"));
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(second), QList<QList<UBYTE>>{Bytes({2, 7})});
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(first), QList<QList<UBYTE>>{QList<UBYTE>()});
    EXPECT_EQ(mClient->GetState(), tClient::LMC_IDLE);

    // The late answer finds nothing waiting and is dropped.
    mSystem.Log().Clear();
    cKVNetMessage late(2);
    late.mConnectionId = LOCAL_CONNECTION_ID;
    late.mDestination = ClientObject().GetHandle();
    late.mSource = silent.GetHandle();
    late.mMethod = M_REPLY_OK;
    SyscallSendMessage(late);
    mSystem.DeliverAll();
    EXPECT_TRUE(mSystem.Log().HasError("Unexpected store reply"));
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(first), QList<QList<UBYTE>>{QList<UBYTE>()});
}

TEST_F(cLibraryStoreRecallTest, FormsChangeTheCacheWhileTheSyscallThreadRunsTheTransfers)
{
    Object("PEQ 1", {2, 4, 6});
    mSystem.StartSyscallThread();
    mSystem.StartActionTicks();
    mSystem.RunTime().SetTicks(true);
    constexpr int kLibraries = 20;
    for (int i = 0; i < kLibraries; ++i) {
        const sLibraryKey key(QStringLiteral("Threaded %1").arg(i), LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
        mClient->CreateLibrary(key, {QStringLiteral("PEQ 1")});
        if (i % 4 == 0)
            mClient->CopyLibrary(kUserKick, LIBRARY_LOCATION_USB);
        QList<sLibraryKey> keys;
        mClient->GetLibraries(keys, LIBRARY_LOCATION_USER);
    }
    const sLibraryKey last(QStringLiteral("Threaded %1").arg(kLibraries - 1), LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    EXPECT_TRUE(cKVNetTestSystem::WaitFor([&] {
        const QList<QList<UBYTE>> slots = mClient->GetCopyOfLibraryDataList(last);
        return mClient->GetState() == tClient::LMC_IDLE && !slots.isEmpty() && !slots[0].isEmpty();
    }));
    // The file manager's list changes on the syscall thread, under the messages-poll lock.
    const auto stored = [&] {
        cMessagesPollLocker locker;
        int count = 0;
        for (const auto& library : *mManager->GetLibrariesList(LIBRARY_LOCATION_USER))
            count += library->GetKey().mName.startsWith("Threaded") && library->IsDataSet() ? 1 : 0;
        return count;
    };
    EXPECT_TRUE(cKVNetTestSystem::WaitFor([&] { return stored() == kLibraries; })) << stored();
    mSystem.StopThreads();
}

} // namespace
