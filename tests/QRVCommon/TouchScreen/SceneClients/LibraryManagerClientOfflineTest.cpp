#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "tests/QRVEditor/RemoteConnection/ParameterLink/OfflineEditorRoots.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The library client on the editor's offline system: the surface's own "Library File Manager"
// and the rack's processing objects, in one process.

namespace {

constexpr const char* kInput1PEQ = "Parametric EQ, Input Channel 01";
constexpr UWORD kBypass = PARAMETER_BASE + 2;

class cLibraryManagerClientOfflineTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { sRoots = new cOfflineEditorRoots; }
    static void TearDownTestSuite()
    {
        delete sRoots;
        sRoots = nullptr;
    }
    void SetUp() override
    {
        {
            cMessagesPollLocker locker;
            mClient = std::make_unique<cLibraryManagerClient>(QString());
            mRequester = std::make_unique<cRecordingNetObject>("Library Test Requester");
        }
        Tick(3);
    }
    void TearDown() override
    {
        cMessagesPollLocker locker;
        mClient.reset();
        mRequester.reset();
    }
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i) {
            cKVNetMessage tick;
            MakeTickMessage(tick);
            SyscallSendMessage(tick);
            sRoots->System().DeliverAll();
        }
    }
    const cNetObject& PEQ() const { return *gRegistryRouter->FindObjectByName(kInput1PEQ); }
    std::vector<UBYTE> CurrentRecord()
    {
        const auto reply = LastReplyOf(RequestFromObject(sRoots->System(), PEQ(), M_ALL_GET_CURRENT_STORE, {}, *mRequester));
        EXPECT_EQ(reply.first, M_REPLY_OK);
        return reply.second;
    }
    void SetBypass(UBYTE on) { SendParameterBytes(sRoots->System(), PEQ(), kBypass, {on}); }

    static cOfflineEditorRoots* sRoots;
    std::unique_ptr<cLibraryManagerClient> mClient;
    std::unique_ptr<cRecordingNetObject> mRequester;
};

cOfflineEditorRoots* cLibraryManagerClientOfflineTest::sRoots = nullptr;

TEST_F(cLibraryManagerClientOfflineTest, StoresInputOnesPEQIntoAUserLibraryAndRecallsIt)
{
    ASSERT_TRUE(cOfflineEditorRoots::HasObject(kInput1PEQ));
    const std::vector<UBYTE> plain = CurrentRecord();
    SetBypass(1);
    const std::vector<UBYTE> bypassed = CurrentRecord();
    ASSERT_NE(plain, bypassed) << "the record follows the bypass";

    const sLibraryKey key(QStringLiteral("Offline Vocal"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    mClient->CreateLibrary(key, {QString::fromLatin1(kInput1PEQ)});
    Tick(3);
    const QList<QList<UBYTE>> slots = mClient->GetCopyOfLibraryDataList(key);
    ASSERT_EQ(slots.size(), 1);
    EXPECT_EQ(std::vector<UBYTE>(slots[0].begin(), slots[0].end()), bypassed);
    // The surface's file manager has it too, whole: a new client reads it back from there.
    {
        cMessagesPollLocker locker;
        mClient.reset();
        mClient = std::make_unique<cLibraryManagerClient>(QString());
    }
    Tick(3);
    QList<sLibraryKey> keys;
    mClient->GetLibraries(keys, LIBRARY_LOCATION_USER, LIBRARY_TYPE_PEQ);
    EXPECT_TRUE(keys.contains(key));
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(key), slots);

    SetBypass(0);
    EXPECT_EQ(CurrentRecord(), plain);
    mClient->RecallObjectFromLibrary(key, LIBRARY_OBJECT_CHANNEL_PEQ, QString::fromLatin1(kInput1PEQ));
    Tick(3);
    EXPECT_EQ(CurrentRecord(), bypassed);

    mClient->DeleteLibrary(key);
    Tick(1);
}

} // namespace
