#include "tests/Surface/Core/Libraries/LibraryFixture.h"

#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/FXUnitRecord.h"
#include "QRVCommon/Shows/FactoryLibraryStandIns.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ParameterMessaging.h"
#include "Surface/Core/Libraries/LibraryFileReader.h"
#include "KVNet/Core/Syscall.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

using M = cLibraryFileManager;

class LibraryFileManagerTest : public ::testing::Test
{
protected:
    cLibraryFixture mLibraries;
};

} // namespace

TEST_F(LibraryFileManagerTest, StartReadsTheFilesAndCreatesAnEmptyUserFile)
{
    const cLibraryData vox = cLibraryFixture::Gate("Vox");
    const cLibraryData again = cLibraryFixture::Gate("Vox", {9});
    const cLibraryData kick = cLibraryFixture::Gate("Kick");
    const struct
    {
        const char* mCase;
        bool mExists;
        QByteArray mText;
        QStringList mNames;
        const char* mTrace;
        bool mRewritten;
    } kCases[] = {
        {"missing", false, {}, {}, nullptr, true},
        {"empty", true, {}, {}, nullptr, true},
        {"marked version", true, cLibraryFixture::FileText({&vox}, "{START_KV_VERSION}2{END_KV_VERSION}"), {"Vox"}, nullptr, false},
        {"version 258", true, cLibraryFixture::FileText({&vox}, "258"), {"Vox"}, nullptr, false},
        {"version 3", true, cLibraryFixture::FileText({&vox}, "3"), {}, "Library Version 3 unsuported", false},
        {"one key twice", true, cLibraryFixture::FileText({&vox, &kick, &again}), {"Vox", "Kick"},
         "Library not unique. Name: \"Vox\"  Loc: 1  Type: \"Gate\"", false},
        {"legacy", true, "1\n[Library]\nOld\nGATE\n1,2,\n\n\n", {"Old"}, nullptr, false},
    };
    for (const auto& entry : kCases) {
        SCOPED_TRACE(entry.mCase);
        QFile::remove(mLibraries.UserFile());
        if (entry.mExists)
            cLibraryFixture::WriteFile(mLibraries.UserFile(), entry.mText);
        mLibraries.mSystem.Log().Clear();
        mLibraries.Build();
        EXPECT_EQ(mLibraries.Names(LIBRARY_LOCATION_USER), entry.mNames);
        if (entry.mTrace != nullptr)
            EXPECT_TRUE(mLibraries.mSystem.Log().HasError(entry.mTrace));
        // Only a missing or empty file is written at start; the others stay as they were.
        EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.UserFile()), entry.mRewritten ? QByteArray("2\n") : entry.mText);
        mLibraries.Destroy();
    }
    // The factory file is the program's: never made here.
    EXPECT_FALSE(QFileInfo::exists(mLibraries.FactoryFile()));
}

TEST_F(LibraryFileManagerTest, AFactoryFileThatIsMissingShortOrDamagedGivesNoFactoryLibraries)
{
    const cLibraryData shipped = cLibraryFixture::Gate("Shipped", {1, 2, 171}, LIBRARY_LOCATION_FACTORY);
    const cLibraryData other = cLibraryFixture::Gate("Other", {3}, LIBRARY_LOCATION_FACTORY);
    const QByteArray whole = cLibraryFixture::FileText({&shipped, &other});
    const struct
    {
        const char* mCase;
        bool mExists;
        QByteArray mText;
        QStringList mNames;
        const char* mTrace;
    } kCases[] = {
        {"whole", true, whole, {"Shipped", "Other"}, nullptr},
        {"whole, with CR LF", true, QByteArray(whole).replace("\n", "\r\n"), {"Shipped", "Other"}, nullptr},
        // A build tree runs without the program's content: a note, not an error.
        {"missing", false, {}, {}, nullptr},
        {"empty", true, {}, {}, "Library Version 0 unsuported"},
        {"cut inside a data line", true, whole.left(whole.indexOf("1,2,") + 3), {}, "is cut short or damaged"},
        {"cut after a record's name", true, whole.left(whole.indexOf("Other") + 6), {}, "is cut short or damaged"},
        {"a slot line dropped", true, QByteArray(whole).replace("1,2,ab,\n", ""), {}, "is cut short or damaged"},
        {"binary", true, QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), {}, "Library Version 0 unsuported"},
    };
    for (const auto& entry : kCases) {
        SCOPED_TRACE(entry.mCase);
        QFile::remove(mLibraries.FactoryFile());
        if (entry.mExists)
            cLibraryFixture::WriteFile(mLibraries.FactoryFile(), entry.mText);
        mLibraries.mSystem.Log().Clear();
        mLibraries.Build();
        EXPECT_EQ(mLibraries.Names(LIBRARY_LOCATION_FACTORY), entry.mNames);
        // The fixture's manager has no system builder to follow a drive with: its one trace.
        EXPECT_EQ(mLibraries.mSystem.Log().ErrorCount(), entry.mTrace != nullptr ? 2 : 1);
        if (entry.mTrace != nullptr)
            EXPECT_EQ(mLibraries.mSystem.Log().CountErrors(entry.mTrace), 1);
        EXPECT_EQ(mLibraries.mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Notification, "is missing"),
                  entry.mExists ? 0 : 1);
        mLibraries.Destroy();
        // The program's file is never written here, whatever it held.
        EXPECT_EQ(QFileInfo::exists(mLibraries.FactoryFile()), entry.mExists);
        if (entry.mExists)
            EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.FactoryFile()), entry.mText);
    }
}

// What the build writes beside the program: one FX library per program, each a unit record that
// sets the program with every stored slot inside its range.
TEST_F(LibraryFileManagerTest, TheShippedFactoryFileGivesOneFXLibraryPerProgram)
{
    cLibraryFixture::WriteFile(mLibraries.FactoryFile(), LibraryFile::Text(FactoryLibraryStandIns::Libraries()));
    mLibraries.Build();
    const QStringList names = mLibraries.Names(LIBRARY_LOCATION_FACTORY);
    ASSERT_EQ(names.size(), int(IFX_NUMBER_OF_PROG_TYPES));
    EXPECT_TRUE(names.contains("Echo") && names.contains("Chorus") && names.contains("Chorus 2"));
    for (ULONG program = 0; program < IFX_NUMBER_OF_PROG_TYPES; ++program) {
        SCOPED_TRACE(program);
        const cLibraryData* library = mLibraries.mManager->GetLibraryData(
            sLibraryKey(names[int(program)], LIBRARY_LOCATION_FACTORY, LIBRARY_TYPE_FX));
        ASSERT_NE(library, nullptr);
        const QList<UBYTE>& record = library->GetAllLibraryData()[0];
        ASSERT_EQ(record.size(), FXUnitRecord::kLength);
        EXPECT_EQ(record[0], FXUnitRecord::kVersion);
        EXPECT_EQ((record[FXUnitRecord::kType] << 8) | record[FXUnitRecord::kType + 1], int(program));
        for (UBYTE slot = 0; slot < IFX_NUMBER_OF_SLOTS; ++slot) {
            const int at = slot < FXUnitRecord::kSlotsPerBlock ? FXUnitRecord::kFirstValues + 2 * slot
                                                              : FXUnitRecord::kSecondValues + 2 * (slot - FXUnitRecord::kSlotsPerBlock);
            const UWORD value = UWORD((record[at] << 8) | record[at + 1]);
            EXPECT_EQ(cFXProgramDefine::RangeLimitSlotValue(program, slot, value), value) << int(slot);
        }
    }
}

TEST_F(LibraryFileManagerTest, ClientsReceiveEachLocationsList)
{
    const cLibraryData factory = cLibraryFixture::Gate("Shipped", {1}, LIBRARY_LOCATION_FACTORY);
    const cLibraryData a = cLibraryFixture::Gate("A");
    const cLibraryData b = cLibraryFixture::Gate("B");
    const cLibraryData stick = cLibraryFixture::Gate("Stick", {1}, LIBRARY_LOCATION_USB);
    cLibraryFixture::WriteFile(mLibraries.FactoryFile(), cLibraryFixture::FileText({&factory}));
    cLibraryFixture::WriteFile(mLibraries.UserFile(), cLibraryFixture::FileText({&a, &b}));
    cLibraryFixture::WriteFile(mLibraries.DriveFile(), cLibraryFixture::FileText({&stick}));
    mLibraries.Build();
    mLibraries.SetDrive(true);
    mLibraries.mClient.ClearReceived();

    mLibraries.Send(M::CMD_SYNC_FACTORY, {});
    mLibraries.Send(M::CMD_SYNC_USER, {});
    mLibraries.Send(M::CMD_SYNC_USB, {});
    EXPECT_EQ(mLibraries.ReceivedMethods(),
              (std::vector<UWORD>{M::FACTORY_LIBRARY, M::P_USER_CLEARED, M::P_USER_ADDED, M::P_USER_ADDED, M::P_USB_ADDED}));
    EXPECT_EQ(mLibraries.ReceivedNames(M::P_USER_ADDED), QStringList({"A", "B"}));
    EXPECT_EQ(mLibraries.ReceivedNames(M::P_USB_ADDED), QStringList({"Stick"}));
    const cKVNetMessage shipped = mLibraries.mClient.ReceivedWithMethod(M::FACTORY_LIBRARY).at(0);
    EXPECT_EQ(shipped.GetDataBufferUBYTE(19), LIBRARY_LOCATION_FACTORY);

    // Linking to the sync-up point delivers the user list at once.
    cRecordingNetObject late("Late Library Client", M::kNumberOfParameters);
    AddListener(mLibraries.mSystem, *mLibraries.mManager, M::P_USER_SYNC_UP, late, M::P_USER_SYNC_UP, true);
    std::vector<UWORD> methods;
    for (const cKVNetMessage& message : late.Received()) {
        if (message.mMethod >= PARAMETER_BASE)
            methods.push_back(message.mMethod);
    }
    EXPECT_EQ(methods, (std::vector<UWORD>{M::P_USER_CLEARED, M::P_USER_ADDED, M::P_USER_ADDED}));
}

TEST_F(LibraryFileManagerTest, ChangesRewriteTheFileAndReachTheOtherClients)
{
    const cLibraryData a = cLibraryFixture::Gate("A");
    const cLibraryData b = cLibraryFixture::Gate("B");
    const cLibraryData c = cLibraryFixture::Gate("C");
    cLibraryFixture::WriteFile(mLibraries.UserFile(), cLibraryFixture::FileText({&a, &b, &c}));
    mLibraries.Build();

    // An add of an existing key replaces its data in place.
    const cLibraryData newB = cLibraryFixture::Gate("B", {7, 7});
    mLibraries.Send(M::P_USER_ADDED, cLibraryFixture::LibraryPayload(newB));
    EXPECT_EQ(mLibraries.Names(LIBRARY_LOCATION_USER), QStringList({"A", "B", "C"}));
    EXPECT_EQ(*mLibraries.mManager->GetLibraryData(newB.GetKey()), newB);
    EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.UserFile()), cLibraryFixture::FileText({&a, &newB, &c}));
    EXPECT_EQ(mLibraries.mOther.ReceivedWithMethod(M::P_USER_ADDED).size(), 1u);
    // The change is not echoed to the client it came from.
    EXPECT_TRUE(mLibraries.mClient.Received().empty());

    // Renaming the first of three leaves it last, in the list and in the file.
    mLibraries.Send(M::P_USER_UPDATED, cLibraryFixture::UpdatePayload(a.GetKey(), "Z", LIBRARY_LOCATION_USER));
    EXPECT_EQ(mLibraries.Names(LIBRARY_LOCATION_USER), QStringList({"B", "C", "Z"}));
    cLibraryData z = a;
    z.UpdateKey("Z", LIBRARY_LOCATION_USER);
    EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.UserFile()), cLibraryFixture::FileText({&newB, &c, &z}));

    // A new name that exists, and an old one that does not, change nothing.
    const QByteArray before = cLibraryFixture::ReadFile(mLibraries.UserFile());
    mLibraries.Send(M::P_USER_UPDATED, cLibraryFixture::UpdatePayload(c.GetKey(), "Z", LIBRARY_LOCATION_USER));
    EXPECT_TRUE(mLibraries.mSystem.Log().HasError("Library not unique. Name: \"Z\"  Loc: 1  Type: \"Gate\""));
    mLibraries.Send(M::P_USER_UPDATED, cLibraryFixture::UpdatePayload(a.GetKey(), "Y", LIBRARY_LOCATION_USER));
    EXPECT_TRUE(mLibraries.mSystem.Log().HasError("Library not found. Name: \"A\"  Loc: 1  Type: \"Gate\""));
    // A delete of a library that is not there changes nothing but is still passed on.
    mLibraries.mOther.ClearReceived();
    mLibraries.Send(M::P_USER_DELETED, cLibraryFixture::KeyPayload(a.GetKey()));
    EXPECT_EQ(mLibraries.mOther.ReceivedWithMethod(M::P_USER_DELETED).size(), 1u);
    EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.UserFile()), before);

    // Delete, add, and the clearing of the list, which leaves the file.
    mLibraries.Send(M::P_USER_DELETED, cLibraryFixture::KeyPayload(c.GetKey()));
    const cLibraryData vox = cLibraryFixture::Gate("vox");
    mLibraries.Send(M::P_USER_ADDED, cLibraryFixture::LibraryPayload(vox));
    EXPECT_EQ(mLibraries.Names(LIBRARY_LOCATION_USER), QStringList({"B", "Z", "vox"}));
    EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.UserFile()), cLibraryFixture::FileText({&newB, &z, &vox}));
    mLibraries.Send(M::P_USER_CLEARED, {});
    EXPECT_TRUE(mLibraries.Names(LIBRARY_LOCATION_USER).isEmpty());
    EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.UserFile()), cLibraryFixture::FileText({&newB, &z, &vox}));
}

TEST_F(LibraryFileManagerTest, RequestsOutsideTheUserAndDriveListsAreRefused)
{
    const cLibraryData factory = cLibraryFixture::Gate("Shipped", {1}, LIBRARY_LOCATION_FACTORY);
    const QByteArray shipped = cLibraryFixture::FileText({&factory});
    cLibraryFixture::WriteFile(mLibraries.FactoryFile(), shipped);
    mLibraries.Build();
    const QByteArray user = cLibraryFixture::ReadFile(mLibraries.UserFile());

    const struct
    {
        const char* mCase;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mTrace;
    } kRequests[] = {
        {"factory add", M::P_USER_ADDED, cLibraryFixture::LibraryPayload(cLibraryFixture::Gate("New", {1}, LIBRARY_LOCATION_FACTORY)),
         "Factory Libraries cannot be changed"},
        {"factory delete", M::P_USER_DELETED, cLibraryFixture::KeyPayload(factory.GetKey()), "Factory Libraries cannot be changed"},
        {"move from factory", M::P_USER_UPDATED, cLibraryFixture::UpdatePayload(factory.GetKey(), "Mine", LIBRARY_LOCATION_USER),
         "Factory Libraries cannot be changed"},
        {"location 5", M::P_USER_ADDED, cLibraryFixture::LibraryPayload(cLibraryFixture::Gate("New", {1}, eLibraryLocation(5))),
         "Unhandled Location: 5"},
        {"line break in a name", M::P_USER_ADDED, cLibraryFixture::LibraryPayload(cLibraryFixture::Gate("a\n[Library]")),
         "Library name with a line break refused"},
        {"short", M::P_USER_ADDED, {'A', 0}, "Library request too short"},
        {"unterminated name", M::P_USER_DELETED, std::vector<UBYTE>(21, 'A'), "Library name without its terminator"},
        {"slot past the end", M::P_USER_ADDED, {'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 0, 9, 1},
         "Library message ends inside slot 0"},
    };
    for (const auto& entry : kRequests) {
        SCOPED_TRACE(entry.mCase);
        mLibraries.mSystem.Log().Clear();
        mLibraries.Send(entry.mMethod, entry.mPayload);
        EXPECT_TRUE(mLibraries.mSystem.Log().HasError(entry.mTrace));
    }
    EXPECT_EQ(mLibraries.Names(LIBRARY_LOCATION_FACTORY), QStringList({"Shipped"}));
    EXPECT_TRUE(mLibraries.Names(LIBRARY_LOCATION_USER).isEmpty());
    EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.FactoryFile()), shipped);
    EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.UserFile()), user);
}

TEST_F(LibraryFileManagerTest, DriveChangesReloadAndAnnounceTheDriveList)
{
    const cLibraryData one = cLibraryFixture::Gate("One", {1}, LIBRARY_LOCATION_USB);
    const cLibraryData two = cLibraryFixture::Gate("Two", {2}, LIBRARY_LOCATION_USB);
    cLibraryFixture::WriteFile(mLibraries.DriveFile(), cLibraryFixture::FileText({&one, &two}));
    mLibraries.Build();

    mLibraries.SetDrive(true);
    EXPECT_EQ(mLibraries.ReceivedMethods(), (std::vector<UWORD>{M::P_USB_CLEARED, M::P_USB_ADDED, M::P_USB_ADDED}));
    EXPECT_EQ(mLibraries.ReceivedNames(M::P_USB_ADDED), QStringList({"One", "Two"}));

    // A move from the drive to the user list rewrites both files.
    mLibraries.Send(M::P_USB_UPDATED, cLibraryFixture::UpdatePayload(one.GetKey(), "Mine", LIBRARY_LOCATION_USER));
    EXPECT_EQ(mLibraries.Names(LIBRARY_LOCATION_USER), QStringList({"Mine"}));
    EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.DriveFile()), cLibraryFixture::FileText({&two}));
    EXPECT_TRUE(cLibraryFixture::ReadFile(mLibraries.UserFile()).contains("\nMine\n"));

    mLibraries.mClient.ClearReceived();
    mLibraries.SetDrive(false);
    EXPECT_EQ(mLibraries.ReceivedMethods(), std::vector<UWORD>{M::P_USB_CLEARED});
    EXPECT_TRUE(mLibraries.Names(LIBRARY_LOCATION_USB).isEmpty());
    EXPECT_TRUE(mLibraries.mManager->LibraryFilePath(LIBRARY_LOCATION_USB).isEmpty());
}

// A drive's file is read off the message path: what is asked meanwhile waits for its list, and
// a file beyond the bounds is refused whole, with one trace, as if it held no libraries.
TEST_F(LibraryFileManagerTest, ADrivesFileIsReadWithinBoundsAndRequestsWaitForIt)
{
    const auto gates = [](int count, const char* prefix) {
        std::vector<cLibraryData> libraries;
        for (int i = 0; i < count; ++i)
            libraries.push_back(cLibraryFixture::Gate(qPrintable(QStringLiteral("%1 %2").arg(prefix).arg(i)), {1},
                                                      LIBRARY_LOCATION_USB));
        return libraries;
    };
    const auto text = [](const std::vector<cLibraryData>& libraries) {
        std::vector<const cLibraryData*> pointers;
        for (const cLibraryData& library : libraries)
            pointers.push_back(&library);
        return cLibraryFixture::FileText(pointers);
    };
    const int bound = LibraryFileBounds::kMaximumLibrariesPerType;
    std::vector<cLibraryData> full = gates(bound, "Gate");
    full.push_back(cLibraryData(QStringLiteral("Gate 0"), LIBRARY_LOCATION_USB, LIBRARY_TYPE_COMP));
    const struct
    {
        const char* mCase;
        QByteArray mText;
        int mLibraries;
        const char* mRefusal;
    } kFiles[] = {
        {"as many of a type as the bound, and one of another", text(full), bound + 1, nullptr},
        {"one more of a type", text(gates(bound + 1, "Gate")), 0, "it holds more than 1000 Gate libraries"},
        // A repeated key costs the reading as much as a new one.
        {"one key too often", text(std::vector<cLibraryData>(bound + 1, cLibraryFixture::Gate("Same", {1}, LIBRARY_LOCATION_USB))),
         0, "it holds more than 1000 Gate libraries"},
        {"larger than the bound", {}, 0, "it is larger than 16777216 bytes"},
    };
    mLibraries.Build();
    cRecordingNetObject asker("Library Asker", 1);
    for (const auto& file : kFiles) {
        SCOPED_TRACE(file.mCase);
        cLibraryFixture::WriteFile(mLibraries.DriveFile(), file.mText);
        if (file.mText.isEmpty()) {
            QFile big(mLibraries.DriveFile());
            ASSERT_TRUE(big.resize(LibraryFileBounds::kMaximumBytes + 1));
        }
        mLibraries.mSystem.Log().Clear();
        asker.ClearReceived();
        // The drive and a request for its list arrive together: the request waits for the read.
        mLibraries.mDrivePresent = true;
        for (const UWORD method : {M::P_USB_DRIVE, M::CMD_SYNC_USB}) {
            cKVNetMessage message(1);
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = mLibraries.mManager->GetHandle();
            message.mSource = asker.GetHandle();
            message.mMethod = method;
            message.SetDataBufferUBYTE(1, 0);
            SyscallSendMessage(message);
        }
        mLibraries.Settle();
        EXPECT_EQ(int(mLibraries.mManager->GetLibrariesList(LIBRARY_LOCATION_USB)->size()), file.mLibraries);
        EXPECT_EQ(int(asker.ReceivedWithMethod(M::P_USB_ADDED).size()), file.mLibraries);
        if (file.mRefusal != nullptr)
            EXPECT_EQ(mLibraries.mSystem.Log().CountErrors("No USB libraries: " + mLibraries.DriveFile().toStdString() +
                                                           " cannot be read: " + file.mRefusal),
                      1);
        mLibraries.SetDrive(false);
    }
}

// A long list is announced in parts, each its own message; a drive taken out in between ends it.
TEST_F(LibraryFileManagerTest, ADriveTakenOutWhileItsListIsAnnouncedAnnouncesNoMore)
{
    std::vector<cLibraryData> libraries;
    for (size_t i = 0; i < M::kAnnouncedAtOnce + 1; ++i)
        libraries.push_back(cLibraryFixture::Gate(qPrintable(QString::number(i)), {1}, LIBRARY_LOCATION_USB));
    std::vector<const cLibraryData*> pointers;
    for (const cLibraryData& library : libraries)
        pointers.push_back(&library);
    cLibraryFixture::WriteFile(mLibraries.DriveFile(), cLibraryFixture::FileText(pointers));
    mLibraries.Build();
    mLibraries.mDrivePresent = true;
    PostToObject(mLibraries.mSystem, *mLibraries.mManager, M::P_USB_DRIVE, {1});
    // One message at a time, up to the first part.
    ASSERT_TRUE(mLibraries.mSystem.WaitFor([this] {
        mLibraries.mSystem.DeliverAll(1);
        return !mLibraries.mManager->GetLibrariesList(LIBRARY_LOCATION_USB)->empty();
    }));
    EXPECT_TRUE(mLibraries.mManager->IsReading()) << "requests wait until all is announced";

    // Out before the next part, which is then dropped.
    mLibraries.mDrivePresent = false;
    cKVNetMessage out(1);
    out.mMethod = M::P_USB_DRIVE;
    out.SetDataBufferUBYTE(0, 0);
    mLibraries.mManager->EntrypointMessage(out);
    mLibraries.Settle();
    EXPECT_EQ(mLibraries.mClient.ReceivedWithMethod(M::P_USB_ADDED).size(), M::kAnnouncedAtOnce);
    EXPECT_EQ(mLibraries.ReceivedMethods().back(), M::P_USB_CLEARED);
    EXPECT_FALSE(mLibraries.mManager->IsReading());
}

// A drive told present whose folder has gone (pulled out before the next poll) is never made
// again on the local disk: neither when its list is read nor when a library is added to it.
// A drive's empty file is written with its version line, as an empty user file is at start; a
// drive without one gets none until its first change.
TEST_F(LibraryFileManagerTest, ADrivesEmptyFileIsGivenItsVersionLine)
{
    mLibraries.Build();
    cLibraryFixture::WriteFile(mLibraries.DriveFile(), QByteArray());
    mLibraries.SetDrive(true);
    EXPECT_EQ(mLibraries.ReceivedMethods(), std::vector<UWORD>{M::P_USB_CLEARED});
    EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.DriveFile()), cLibraryFixture::FileText({}));

    mLibraries.SetDrive(false);
    QFile::remove(mLibraries.DriveFile());
    mLibraries.SetDrive(true);
    EXPECT_FALSE(QFileInfo::exists(mLibraries.DriveFile()));
}

TEST_F(LibraryFileManagerTest, ADriveThatHasGoneIsNeverMadeAgain)
{
    mLibraries.Build();
    QDir(mLibraries.DriveFolder()).removeRecursively();
    mLibraries.SetDrive(true);
    EXPECT_FALSE(QFileInfo::exists(mLibraries.DriveFolder()));
    const cLibraryData stick = cLibraryFixture::Gate("Stick", {1}, LIBRARY_LOCATION_USB);
    mLibraries.Send(M::P_USB_ADDED, cLibraryFixture::LibraryPayload(stick));
    EXPECT_FALSE(QFileInfo::exists(mLibraries.DriveFolder())) << "the drive's folder is not made";
}

TEST_F(LibraryFileManagerTest, ALibraryTooLargeForAMessageIsKeptButNeverSent)
{
    cLibraryData big(QStringLiteral("Big"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    big.AddLibraryData(QVector<UBYTE>(40000, 1).toList(), LIBRARY_OBJECT_COMPRESSOR);
    const cLibraryData small = cLibraryFixture::Gate("Small");
    cLibraryFixture::WriteFile(mLibraries.UserFile(), cLibraryFixture::FileText({&big, &small}));
    mLibraries.Build();
    EXPECT_EQ(mLibraries.Names(LIBRARY_LOCATION_USER), QStringList({"Big", "Small"}));
    mLibraries.Send(M::CMD_SYNC_USER, {});
    EXPECT_EQ(mLibraries.ReceivedNames(M::P_USER_ADDED), QStringList({"Small"}));
    // Still written whole with the next change.
    mLibraries.Send(M::P_USER_DELETED, cLibraryFixture::KeyPayload(small.GetKey()));
    EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.UserFile()), cLibraryFixture::FileText({&big}));
}

// A change whose file cannot be written (the disk is full) is taken back: the lists and the files
// stay as they were, no other client hears of it, and its sender gets its own copy put back and is
// told, last, which library was not stored.
TEST_F(LibraryFileManagerTest, AChangeWhoseFileCannotBeWrittenIsTakenBackAndTold)
{
    // Big keeps every rewrite of the user file over the size limit below.
    cLibraryData big(QStringLiteral("Big"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_COMP);
    big.AddLibraryData(QVector<UBYTE>(30000, 0xAB).toList(), LIBRARY_OBJECT_COMPRESSOR);
    const cLibraryData a = cLibraryFixture::Gate("A", {1});
    const cLibraryData b = cLibraryFixture::Gate("B", {2});
    const cLibraryData stick = cLibraryFixture::Gate("Stick", {3}, LIBRARY_LOCATION_USB);
    const QByteArray userText = cLibraryFixture::FileText({&a, &big, &b});
    const QByteArray driveText = cLibraryFixture::FileText({&stick});
    cLibraryFixture::WriteFile(mLibraries.UserFile(), userText);
    cLibraryFixture::WriteFile(mLibraries.DriveFile(), driveText);
    mLibraries.Build();
    mLibraries.SetDrive(true);

    const struct
    {
        const char* mCase;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        // What the sender gets back before being told, and the name at its start.
        UWORD mPutBack;
        const char* mPutBackName;
    } kChanges[] = {
        {"new library", M::P_USER_ADDED, cLibraryFixture::LibraryPayload(cLibraryFixture::Gate("New")), M::LIBRARY_TAKEN_BACK, "New"},
        {"new data", M::P_USER_ADDED, cLibraryFixture::LibraryPayload(cLibraryFixture::Gate("A", {9, 9})), M::LIBRARY_PUT_BACK, "A"},
        {"delete", M::P_USER_DELETED, cLibraryFixture::KeyPayload(a.GetKey()), M::LIBRARY_PUT_BACK, "A"},
        {"rename", M::P_USER_UPDATED, cLibraryFixture::UpdatePayload(a.GetKey(), "Z", LIBRARY_LOCATION_USER), M::LIBRARY_RENAMED_BACK, "Z"},
        // The drive's file takes the move; the user file does not, so the drive's is put back.
        {"move from the drive", M::P_USB_UPDATED, cLibraryFixture::UpdatePayload(stick.GetKey(), "Stick", LIBRARY_LOCATION_USER),
         M::LIBRARY_RENAMED_BACK, "Stick"},
    };
    for (const auto& change : kChanges) {
        SCOPED_TRACE(change.mCase);
        mLibraries.mClient.ClearReceived();
        mLibraries.mOther.ClearReceived();
        mLibraries.mSystem.Log().Clear();
        {
            cFileSizeLimit limit(4096);
            ASSERT_TRUE(limit.IsSet());
            mLibraries.Send(change.mMethod, change.mPayload);
        }
        EXPECT_EQ(mLibraries.Names(LIBRARY_LOCATION_USER), QStringList({"A", "Big", "B"}));
        EXPECT_EQ(mLibraries.Names(LIBRARY_LOCATION_USB), QStringList({"Stick"}));
        EXPECT_EQ(*mLibraries.mManager->GetLibraryData(a.GetKey()), a);
        EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.UserFile()), userText);
        EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.DriveFile()), driveText);
        EXPECT_TRUE(mLibraries.mOther.Received().empty()) << "passed on";
        ASSERT_EQ(mLibraries.ReceivedMethods(), (std::vector<UWORD>{change.mPutBack, M::LIBRARY_NOT_STORED}));
        EXPECT_EQ(mLibraries.ReceivedNames(change.mPutBack), QStringList{change.mPutBackName});
        if (change.mPutBack == M::LIBRARY_PUT_BACK) {
            QList<QList<UBYTE>> data;
            ASSERT_TRUE(cLibraryData::GetDataFromMessage(mLibraries.mClient.ReceivedWithMethod(M::LIBRARY_PUT_BACK).at(0), data));
            EXPECT_EQ(data, a.GetAllLibraryData()) << "the old data";
        }
        const cKVNetMessage told = mLibraries.mClient.ReceivedWithMethod(M::LIBRARY_NOT_STORED).at(0);
        EXPECT_EQ(PayloadOf(told), std::vector<UBYTE>(change.mPayload.begin(), change.mPayload.begin() + 21));
        // Told to the one who asked: an event with the reason, no internal error.
        EXPECT_GT(mLibraries.mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Event, "Library not stored: "), 0);
        EXPECT_EQ(mLibraries.mSystem.Log().CountErrors("Library not stored"), 0);
    }
    // A move is renamed back from where the sender moved it to where it was.
    const cKVNetMessage renamedBack = mLibraries.mClient.ReceivedWithMethod(M::LIBRARY_RENAMED_BACK).at(0);
    EXPECT_EQ(PayloadOf(renamedBack), cLibraryFixture::UpdatePayload(sLibraryKey("Stick", LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE),
                                                                       "Stick", LIBRARY_LOCATION_USB));

    // The same changes with room on the disk are stored, and only passed on.
    mLibraries.mClient.ClearReceived();
    mLibraries.Send(M::P_USER_DELETED, cLibraryFixture::KeyPayload(a.GetKey()));
    EXPECT_EQ(mLibraries.Names(LIBRARY_LOCATION_USER), QStringList({"Big", "B"}));
    EXPECT_TRUE(mLibraries.mClient.Received().empty());
    EXPECT_EQ(mLibraries.mOther.ReceivedWithMethod(M::P_USER_DELETED).size(), 1u);
}

// A user file that cannot be written is named at start, with the other files whose changes will
// not be kept, and a change to it is refused and told.
TEST_F(LibraryFileManagerTest, AUserFileThatCannotBeWrittenIsNamedAtStart)
{
    // A folder where the file belongs: no one, root included, can put a file there.
    ASSERT_TRUE(QDir().mkpath(mLibraries.UserFile()));
    mLibraries.Build();
    EXPECT_EQ(mLibraries.mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Notification,
                                                    "The library file " + mLibraries.UserFile().toStdString() +
                                                        " cannot be written (a folder stands in its place): the program "
                                                        "runs on what was stored, and changes will not be kept"),
              1);
    mLibraries.Send(M::P_USER_ADDED, cLibraryFixture::LibraryPayload(cLibraryFixture::Gate("Vox")));
    EXPECT_TRUE(mLibraries.Names(LIBRARY_LOCATION_USER).isEmpty());
    EXPECT_EQ(mLibraries.ReceivedMethods(), (std::vector<UWORD>{M::LIBRARY_TAKEN_BACK, M::LIBRARY_NOT_STORED}));

    // A file that can be written is named nowhere.
    mLibraries.Destroy();
    QDir(mLibraries.UserFile()).removeRecursively();
    mLibraries.mSystem.Log().Clear();
    mLibraries.Build();
    EXPECT_EQ(mLibraries.mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Notification, "cannot be written"), 0);
}

TEST_F(LibraryFileManagerTest, AShowsLibrariesReplaceTheUserLibraries)
{
    const cLibraryData a = cLibraryFixture::Gate("A");
    cLibraryFixture::WriteFile(mLibraries.UserFile(), cLibraryFixture::FileText({&a}));
    mLibraries.Build();
    const auto load = [this](const QByteArray& text) {
        const QString path = mLibraries.mRoot.filePath("Show/Libraries/Library.dat");
        cLibraryFixture::WriteFile(path, text);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        mLibraries.mClient.ClearReceived();
        mLibraries.mManager->LoadUserLibrariesFromShowFile(file);
        mLibraries.mSystem.DeliverAll();
    };

    // A version this program cannot read leaves the user libraries as they are.
    load("7\n[Library]\n");
    EXPECT_TRUE(mLibraries.mSystem.Log().HasError("Library Version 7 unsuported"));
    EXPECT_EQ(mLibraries.Names(LIBRARY_LOCATION_USER), QStringList({"A"}));
    EXPECT_TRUE(mLibraries.mClient.Received().empty());

    // A version 1 show leaves the user file in version 2.
    load("1\n[Library]\nOld\nGATE\n5,\n\n\n");
    cLibraryData old = cLibraryFixture::Gate("Old", {5});
    EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.UserFile()), cLibraryFixture::FileText({&old}));
    EXPECT_EQ(mLibraries.ReceivedMethods(), (std::vector<UWORD>{M::P_USER_CLEARED, M::P_USER_ADDED}));

    // A show without libraries empties the list and the file.
    load("2\n");
    EXPECT_TRUE(mLibraries.Names(LIBRARY_LOCATION_USER).isEmpty());
    EXPECT_EQ(cLibraryFixture::ReadFile(mLibraries.UserFile()), QByteArray("2\n"));
    EXPECT_EQ(mLibraries.ReceivedMethods(), std::vector<UWORD>{M::P_USER_CLEARED});
}

// In the program the drive's state comes over a link from the local drive watch.
TEST(LibraryFileManagerDriveWatchTest, TheDriveWatchsLinkLoadsTheDrivesLibraries)
{
    cKVNetTestSystem system;
    QTemporaryDir root;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root.filePath("settings"));
    const QString drive = root.filePath("Drive/");
    const cLibraryData stick = cLibraryFixture::Gate("Stick", {1}, LIBRARY_LOCATION_USB);
    cLibraryFixture::WriteFile(drive + "Libraries/Library.dat", cLibraryFixture::FileText({&stick}));
    cLibraryFixture::WriteFile(root.filePath("marker"), "1");
    cUSBHotPlugFileManager watch(root.filePath("marker"), drive);
    ASSERT_TRUE(system.RunUntil([&] { return watch.IsUSBPresent(); }, 5000));

    cLibraryFileManager manager({root.filePath("Factory/Library.dat"), root.filePath("User/Library.dat"),
                                 "Libraries/Library.dat"});
    ASSERT_TRUE(system.RunUntil([&] { return !manager.GetLibrariesList(LIBRARY_LOCATION_USB)->empty(); }, 5000));
    EXPECT_EQ(manager.GetLibrariesList(LIBRARY_LOCATION_USB)->front()->GetKey(), stick.GetKey());
    EXPECT_EQ(manager.LibraryFilePath(LIBRARY_LOCATION_USB), drive + "Libraries/Library.dat");
}
