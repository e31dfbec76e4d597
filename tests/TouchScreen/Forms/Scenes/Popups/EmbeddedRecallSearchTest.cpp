#include "TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallInt.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallPatchNameInt.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallUnits.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "QRVCommon/StageBoxScene.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"

#include <QElapsedTimer>
#include <QStringList>

#include <array>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr const char* kOwnRack = "Rack A";

// One embedded recall record's status as the rack stores it.
std::vector<UBYTE> EntryStatus(UWORD scene, UWORD delay, const char* unit, UBYTE version = 1)
{
    std::vector<UBYTE> status{version, UBYTE(scene >> 8), UBYTE(scene), UBYTE(delay >> 8), UBYTE(delay)};
    status.insert(status.end(), unit, unit + std::strlen(unit) + 1);
    return status;
}

void AddEntry(cSceneData& data, UWORD scene, UWORD delay, const char* unit, UBYTE version = 1)
{
    const std::vector<UBYTE> status = EntryStatus(scene, delay, unit, version);
    ASSERT_TRUE(data.AddObjectStatus(cEmbeddedRecallRecords::kObjectName, status.data(), UWORD(status.size())));
}

// A rack's scene manager as the links and the search see it: answers get-scene with the scenes it
// is given (an unknown one with M_REPLY_FAIL), answers add-object-to-scene as told, and records
// every request. Runs on the syscall thread; the test reads under the mutex.
class cStandInSceneManager : public cNetObject
{
public:
    explicit cStandInSceneManager(const char* name = "StageBox Scene Manager") : cNetObject(name, 0, false, false) {}
    ~cStandInSceneManager() override { Unregister(); }

    void SetScene(UWORD number, const cSceneData& data)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mScenes[number].mData.Copy(data);
    }
    void SetAddAnswer(UWORD method)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mAddAnswer = method;
    }
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> Requests() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mRequests;
    }
    std::vector<UWORD> ScenesAsked() const
    {
        std::vector<UWORD> scenes;
        for (const auto& request : Requests())
            if (request.first == 0x105)
                scenes.push_back(UWORD((request.second[0] << 8) | request.second[1]));
        return scenes;
    }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        const UBYTE* payload = message.GetDataBufferPointer();
        mRequests.emplace_back(message.mMethod, std::vector<UBYTE>(payload, payload + message.GetLength()));
        if (message.mMethod == 0x100) {
            if (mAddAnswer == M_REPLY_OK) {
                mMessage.SetLength(0);
                ReplyOK(message);
            } else {
                ReplyFail(message);
            }
            return;
        }
        if (message.mMethod != 0x105)
            return;
        const auto found = mScenes.find(message.GetDataBufferUWORD(0));
        if (found == mScenes.end()) {
            ReplyFail(message);
            return;
        }
        const cStageBoxScene& scene = found->second;
        scene.mHeader.CreateKVNetMessage(mMessage);
        ReplyOK(message);
        for (int area = 0; area < cStageBoxSceneSafesOrRecallFilter::kNumberOfMessageAreas; ++area) {
            scene.mRecallFilter.AddAreaToKVNetMessage(area, mMessage);
            ReplyOK(message);
        }
        scene.mData.CreateKVNetLengthMessage(mMessage);
        ReplyOK(message);
        ULONG position = 0;
        while (position < scene.mData.GetLength()) {
            scene.mData.CreateKVNetMessage(mMessage, position);
            ReplyOK(message);
        }
    }

private:
    mutable std::mutex mMutex;
    std::map<UWORD, cStageBoxScene> mScenes;
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> mRequests;
    UWORD mAddAnswer = M_REPLY_OK;
};

// The rack's identity: answers the version request with its text, or never.
class cStandInIdentity : public cNetObject
{
public:
    explicit cStandInIdentity(std::string version) : cNetObject("RK Box Identification", 0, false, false), mVersion(std::move(version)) {}
    ~cStandInIdentity() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod != 0x102 || mVersion.empty())
            return;
        mMessage.SetLength(UWORD(mVersion.size()));
        mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(mVersion.data()), int(mVersion.size()), 0);
        ReplyOK(message);
    }

private:
    std::string mVersion;
};

// The messaging run with the syscall thread delivering, as the search needs: it blocks the
// calling thread while the answers come. The rack is this process's, named "Rack A".
class EmbeddedRecallSearchTest : public testing::Test
{
protected:
    EmbeddedRecallSearchTest()
    {
        cEmbeddedRecallUnits::SetRackNamesSource([](QByteArray& prefix, QByteArray& name) {
            prefix.clear();
            name = kOwnRack;
        });
        cMessagesPollLocker lock;
        mManager = std::make_unique<cStandInSceneManager>();
    }
    ~EmbeddedRecallSearchTest() override
    {
        mSystem.StopThreads();
        mIdentity.reset();
        mManager.reset();
        cEmbeddedRecallUnits::SetRackNamesSource(nullptr);
        cEmbeddedPatchLoopSearcher::SetAnswerTimeoutForTest(0);
    }
    void SetUp() override { mSystem.StartSyscallThread(); }

    void MakeIdentity(const std::string& version)
    {
        cMessagesPollLocker lock;
        mIdentity.reset();
        mIdentity = std::make_unique<cStandInIdentity>(version);
    }

    // Adding scene `scene` of this rack as an embedded recall of `root`, as the popup does.
    eEmbeddedPatchLoopSearcherStatus Search(UWORD root, UWORD scene, const QByteArray& unit = kOwnRack)
    {
        sEmbeddedPatchLoopSearch search;
        std::unique_ptr<cEmbeddedPatchLoopSearcher> searcher;
        {
            cMessagesPollLocker lock;
            searcher = std::make_unique<cEmbeddedPatchLoopSearcher>(
                "Embedded Patch Loop Searcher Root", kOwnRack, root, unit,
                cEmbeddedPatchLoopSearcher::GetBoxType(unit.constData()), scene, search);
        }
        if (!searcher->WaitForGetPatch())
            search.SetStatus(LOOP_SEARCH_NOT_ALL_UNITS_REACHED);
        else
            searcher->ProcessPatch();
        cMessagesPollLocker lock;
        searcher.reset();
        return search.Status();
    }

    cKVNetTestSystem mSystem{false};
    std::unique_ptr<cStandInSceneManager> mManager;
    std::unique_ptr<cStandInIdentity> mIdentity;
};

TEST_F(EmbeddedRecallSearchTest, ALoopIsFoundWhereverItClosesAndOnlyTheScenesOnItsWayAreRead)
{
    MakeIdentity("QRV-R48 V1.71 - Rev. 41944");
    // Edited scene 2 (0-based). Scene 5 recalls this rack's 2 by its name (and then a unit no
    // finder knows, never asked); scene 6 recalls the local 7, which recalls this rack's 2; scene 8
    // recalls 9 and 9 recalls 8 (a cycle beside the root); scene 10 is empty; scene 11 recalls 5
    // and then 12, which is never read; scene 13 recalls a unit no longer found.
    cSceneData direct, twoLevels, back, cycleA, cycleB, first, empty, gone;
    AddEntry(direct, 2, 0, kOwnRack);
    AddEntry(direct, 1, 256, "Other");
    AddEntry(twoLevels, 7, 640, "Local Unit");
    AddEntry(back, 2, 0, kOwnRack);
    AddEntry(cycleA, 9, 0, "Local Unit");
    AddEntry(cycleB, 8, 0, "My Orvex");
    AddEntry(first, 5, 0, "Local Unit");
    AddEntry(first, 12, 0, "Local Unit");
    mManager->SetScene(5, direct);
    mManager->SetScene(6, twoLevels);
    mManager->SetScene(7, back);
    mManager->SetScene(8, cycleA);
    mManager->SetScene(9, cycleB);
    mManager->SetScene(10, empty);
    mManager->SetScene(11, first);
    AddEntry(gone, 3, 0, "Gone Rack");
    mManager->SetScene(13, gone);

    const struct
    {
        const char* mName;
        UWORD mScene;
        eEmbeddedPatchLoopSearcherStatus mStatus;
        std::vector<UWORD> mAsked;
    } cases[] = {
        {"an entry of the chosen scene", 5, LOOP_SEARCH_LOOP_DETECTED, {5}},
        {"after two levels", 6, LOOP_SEARCH_LOOP_DETECTED, {6, 7}},
        {"a cycle beside the root ends", 8, LOOP_SEARCH_NO_LOOP, {8, 9}},
        {"a scene without data", 10, LOOP_SEARCH_NO_LOOP, {10}},
        {"the first loop stops the walk", 11, LOOP_SEARCH_LOOP_DETECTED, {11, 5}},
        {"a unit no longer found", 13, LOOP_SEARCH_NOT_ALL_UNITS_REACHED, {13}},
        {"a scene the rack refuses", 40, LOOP_SEARCH_NOT_ALL_UNITS_REACHED, {40}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mName);
        const size_t before = mManager->ScenesAsked().size();
        EXPECT_EQ(Search(2, test.mScene), test.mStatus);
        const std::vector<UWORD> asked = mManager->ScenesAsked();
        EXPECT_EQ(std::vector<UWORD>(asked.begin() + long(before), asked.end()), test.mAsked);
        EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfPatchLoopSearchers(), 0);
    }
}

TEST_F(EmbeddedRecallSearchTest, UnreadableRecordsAndUnitsThatCannotBeSearchedEndTheSearch)
{
    MakeIdentity("QRV-R48 V1.71 - Rev. 41944");
    cSceneData unknownVersion, shortRecord;
    AddEntry(unknownVersion, 9, 0, "Local Unit", 2);
    const UBYTE cut[] = {1, 0, 3};
    ASSERT_TRUE(shortRecord.AddObjectStatus(cEmbeddedRecallRecords::kObjectName, cut, sizeof(cut)));
    mManager->SetScene(20, unknownVersion);
    mManager->SetScene(21, shortRecord);
    EXPECT_EQ(Search(2, 20), LOOP_SEARCH_ERROR);
    EXPECT_EQ(Search(2, 21), LOOP_SEARCH_ERROR);
    EXPECT_GE(mSystem.Log().CountErrors("Unknown Embedded Patch Recall Get/Set Version 2"), 1);

    // Units of the other product lines cannot be searched: they end it at once, asking nothing.
    cMultiUnitFinder finder;
    gMultiUnitFinder = &finder;
    for (const char* find : {"Pellix Find", "Tornel Stagebox Find", "PNX Find"})
        finder.SingleUnitFound(sUnit{QHostAddress(QStringLiteral("10.0.0.7")), QString::fromLatin1(find), QString::fromLatin1(find)});
    const size_t before = mManager->Requests().size();
    for (const char* find : {"Pellix Find", "Tornel Stagebox Find", "PNX Find"}) {
        SCOPED_TRACE(find);
        EXPECT_EQ(Search(2, 4, QByteArray(find)), LOOP_SEARCH_NOT_ALL_UNITS_REACHED);
    }
    EXPECT_EQ(mManager->Requests().size(), before);
    gMultiUnitFinder = nullptr;
}

TEST_F(EmbeddedRecallSearchTest, AUnitTooOldOrSilentIsNotReachedAndLeavesNoSearcher)
{
    cSceneData plain;
    mManager->SetScene(4, plain);
    MakeIdentity("QRV-R48 V1.4");
    EXPECT_EQ(Search(2, 4), LOOP_SEARCH_NOT_ALL_UNITS_REACHED);
    EXPECT_TRUE(mManager->ScenesAsked().empty());

    // An identity that never answers: the wait ends at its bound, with no searcher left.
    cEmbeddedPatchLoopSearcher::SetAnswerTimeoutForTest(150);
    MakeIdentity(std::string());
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(Search(2, 4), LOOP_SEARCH_NOT_ALL_UNITS_REACHED);
    EXPECT_GE(timer.elapsed(), 140);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::GetNumberOfPatchLoopSearchers(), 0);

    const struct
    {
        const char* mText;
        bool mSupported;
    } versions[] = {
        {"QRV-R48 V1.71 - Rev. 41944", true}, {"V1.5", true}, {"V2.0", true}, {"V1.4", false},
        {"V0.9", false}, {"V1", false}, {"no version", false}, {"", false}, {"VX.Y", false},
    };
    for (const auto& version : versions)
        EXPECT_EQ(cEmbeddedPatchLoopSearcher::IsVersionSupported(QByteArray(version.mText)), version.mSupported)
            << version.mText;
}

// The popup's side of the scene link, answered at once.
class cRecordingOwner : public cEmbeddedPatchRecallOwner
{
public:
    void GotNewPatch(const cStageBoxScene& scene) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        ++mScenes;
        mLastLength = scene.mData.GetLength();
    }
    void SetAddPatchName(const QString& name) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mNames.append(name);
    }
    void EnableAddButton(bool enable) override { mEnabled.push_back(enable); }
    int GetEditedScene() const override { return mEdited; }
    UWORD GetAddSceneNumber() const override { return mAdd; }
    QString GetUnitName() const override { return mUnit; }
    double GetDelayTime() const override { return mDelay; }

    int Scenes() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mScenes;
    }

    mutable std::mutex mMutex;
    int mScenes = 0;
    ULONG mLastLength = 0;
    QStringList mNames;
    std::vector<bool> mEnabled;
    int mEdited = 3;
    UWORD mAdd = 7;
    QString mUnit = QStringLiteral("Local Unit");
    double mDelay = 60.0;
};

class cStandInRecallObject : public cNetObject
{
public:
    cStandInRecallObject() : cNetObject("Embedded Scene Recall", 1, false, false) {}
    ~cStandInRecallObject() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        const UBYTE* payload = message.GetDataBufferPointer();
        mRequests.emplace_back(message.mMethod, std::vector<UBYTE>(payload, payload + message.GetLength()));
    }
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> Requests() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mRequests;
    }

private:
    mutable std::mutex mMutex;
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> mRequests;
};

TEST_F(EmbeddedRecallSearchTest, AddSendsTheEntryThenTheAddAndTheSceneIsFetchedAgainOnlyOnceItIsAnswered)
{
    std::unique_ptr<cStandInRecallObject> recall;
    std::unique_ptr<cEmbeddedPatchRecallInt> link;
    cRecordingOwner owner;
    cSceneData three;
    AddEntry(three, 10, 640, "Rack B");
    mManager->SetScene(3, three);
    {
        cMessagesPollLocker lock;
        recall = std::make_unique<cStandInRecallObject>();
        link = std::make_unique<cEmbeddedPatchRecallInt>("Se Embedded Patch Recall Intermediate", &owner);
    }
    auto tick = [&] {
        cMessagesPollLocker lock;
        link->ActionTick();
    };
    // The link's state is the syscall thread's: read under its lock.
    auto sceneManagerFound = [&] {
        cMessagesPollLocker lock;
        return link->IsSceneManagerFound();
    };
    auto addAnswered = [&] {
        cMessagesPollLocker lock;
        return !link->IsWaitingForAddObjectToPatch();
    };
    ASSERT_TRUE(mSystem.WaitFor(sceneManagerFound));
    tick();
    ASSERT_TRUE(mSystem.WaitFor([&] { return owner.Scenes() == 1; }));
    EXPECT_EQ(owner.mLastLength, three.GetLength());
    tick();
    EXPECT_EQ(mManager->ScenesAsked(), std::vector<UWORD>({3}));

    // A locked scene: the add is refused and nothing is fetched again; any other message while
    // the add is awaited is reported with its method.
    cRecordingEventLogger log;
    mManager->SetAddAnswer(M_REPLY_FAIL);
    {
        cMessagesPollLocker lock;
        link->StoreEmbeddedRecall();
    }
    ASSERT_TRUE(mSystem.WaitFor([&] { return log.HasError("Failed to add object to scene"); }));
    {
        cKVNetMessage stray(0);
        stray.mMethod = 0x123;
        cMessagesPollLocker lock;
        EXPECT_TRUE(link->IsWaitingForAddObjectToPatch()) << "only an accepted add ends the wait";
        link->EntrypointMessage(stray);
    }
    EXPECT_TRUE(log.HasError("Unexpected reply in mWaitingForAddObjectToPatch: 291"));
    tick();
    EXPECT_EQ(mManager->ScenesAsked().size(), 1u);

    mManager->SetAddAnswer(M_REPLY_OK);
    const size_t managerBefore = mManager->Requests().size();
    const size_t recallBefore = recall->Requests().size();
    {
        cMessagesPollLocker lock;
        link->StoreEmbeddedRecall();
    }
    ASSERT_TRUE(mSystem.WaitFor(addAnswered));
    const auto toRecall = recall->Requests();
    const auto toManager = mManager->Requests();
    ASSERT_EQ(toRecall.size(), recallBefore + 1);
    ASSERT_EQ(toManager.size(), managerBefore + 1);
    // Set entry: scene 7, 60 s as 15360, the name and its NUL.
    EXPECT_EQ(toRecall.back().first, 0x100);
    const std::vector<UBYTE> entry{0, 7, 0x3C, 0x00, 'L', 'o', 'c', 'a', 'l', ' ', 'U', 'n', 'i', 't', 0};
    EXPECT_EQ(toRecall.back().second, entry);
    // Add object to scene: the edited scene and the object's name in a field of 26 bytes.
    EXPECT_EQ(toManager.back().first, 0x100);
    std::vector<UBYTE> add(26, 0);
    add[1] = 3;
    std::memcpy(add.data() + 2, "Embedded Scene Recall", 21);
    EXPECT_EQ(toManager.back().second, add);
    tick();
    ASSERT_TRUE(mSystem.WaitFor([&] { return owner.Scenes() == 2; }));
    EXPECT_EQ(mManager->ScenesAsked(), std::vector<UWORD>({3, 3}));

    // Remove, then the fetch, in that order; scenes past the last are never asked for.
    {
        cMessagesPollLocker lock;
        link->DeleteEmbeddedPatchRecall(1);
    }
    tick();
    ASSERT_TRUE(mSystem.WaitFor([&] { return owner.Scenes() == 3; }));
    const auto requests = mManager->Requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 2].first, 0x10B);
    EXPECT_EQ(requests[requests.size() - 2].second, std::vector<UBYTE>({0, 3, 0, 1}));
    EXPECT_EQ(requests.back().first, 0x105);
    owner.mEdited = 500;
    {
        cMessagesPollLocker lock;
        link->ClearCurrentPatch();
    }
    tick();
    tick();
    EXPECT_EQ(mManager->ScenesAsked().size(), 3u);

    cMessagesPollLocker lock;
    link.reset();
    recall.reset();
}

cKVNetMessage Payload(const std::vector<UBYTE>& bytes)
{
    cKVNetMessage message(UWORD(bytes.size()));
    message.SetLength(UWORD(bytes.size()));
    if (!bytes.empty())
        message.SetDataBufferBytes(bytes.data(), int(bytes.size()), 0);
    return message;
}

std::vector<UBYTE> Bytes(const char* text, size_t length)
{
    return std::vector<UBYTE>(text, text + length);
}

TEST_F(EmbeddedRecallSearchTest, AnOlderRacksNamesAreGivenOnlyOnceAllTwoHundredAndFiftyHaveArrivedInTheirOrder)
{
    cRecordingOwner owner;
    owner.mAdd = 3;
    std::unique_ptr<cEmbeddedPatchRecallPatchNameInt> link;
    {
        cMessagesPollLocker lock;
        link = std::make_unique<cEmbeddedPatchRecallPatchNameInt>("Se Embedded Patch Recall Patch Naming Intermediate",
                                                                   &owner, "Old Rack", BOX_TYPE_TORNEL_STAGEBOX);
    }
    // What the unit's two links deliver: names in two parts of 125 pairs, then the order.
    auto deliver = [&](UWORD method, const std::vector<UBYTE>& payload) {
        cKVNetMessage message = Payload(payload);
        message.mMethod = method;
        cMessagesPollLocker lock;
        link->EntrypointMessage(message);
        link->ActionTick();
    };
    auto names = [](int first, int count) {
        std::vector<UBYTE> payload{UBYTE(count), UBYTE(first)};
        for (int n = first; n < first + count; ++n) {
            const std::string name = "Patch " + std::to_string(n);
            payload.insert(payload.end(), name.begin(), name.end());
            payload.push_back(0);
            payload.push_back('d');
            payload.push_back(0);
        }
        return payload;
    };
    deliver(0x1000, names(0, 125));
    EXPECT_FALSE(link->AllNamesReceived());
    EXPECT_TRUE(owner.mNames.isEmpty()) << "no name before all are held";
    deliver(0x1000, names(125, 125));
    ASSERT_TRUE(link->AllNamesReceived());
    EXPECT_EQ(owner.mNames, QStringList({QStringLiteral("Patch 3")}));
    std::vector<UBYTE> order(250);
    for (int n = 0; n < 250; ++n)
        order[size_t(n)] = UBYTE(249 - n);
    deliver(0x1001, order);
    EXPECT_EQ(owner.mNames.last(), QStringLiteral("Patch 246"));
    // Scenes past the unit's 250 are never looked up.
    owner.mAdd = 250;
    deliver(0x1001, order);
    EXPECT_EQ(owner.mNames.size(), 2);
    cMessagesPollLocker lock;
    link.reset();
}

TEST_F(EmbeddedRecallSearchTest, OnlyAUnitOfThePCApplicationIsAskedForItsWholePatch)
{
    cRecordingOwner owner;
    const struct
    {
        eBoxType mKind;
        const char* mTrace;
    } kinds[] = {
        {BOX_TYPE_LOCAL, "Box type handled elsewhere"},
        {BOX_TYPE_TORNEL_STAGEBOX, "Box type handled elsewhere"},
        {BOX_TYPE_PNX, "Box type handled elsewhere"},
        {BOX_TYPE_QRV, "Box type handled elsewhere"},
        {BOX_TYPE_NOT_FOUND, "Unknown box type"},
        {BOX_TYPE_PELLIX, nullptr},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(int(kind.mKind));
        cRecordingEventLogger log;
        cMessagesPollLocker lock;
        cEmbeddedPatchRecallPatchNameInt link("Se Embedded Patch Recall Patch Naming Intermediate", &owner, "Unit",
                                              kind.mKind);
        cKVNetMessage header = Payload(Bytes("Patch 12\0\0", 10));
        link.GetPatch(4);
        link.ExtractPatchHeader(header);
        if (kind.mTrace != nullptr) {
            EXPECT_EQ(log.CountErrors(kind.mTrace), 2);
        } else {
            EXPECT_EQ(log.CountErrors("Box type"), 0);
            EXPECT_EQ(owner.mNames.last(), QStringLiteral("Patch 12"));
        }
    }
}

TEST(EmbeddedRecallRecordsTest, RowsReadOnlyTheRecordsTheyCanAndCutNamesToTheirField)
{
    cRecordingEventLogger log;
    cSceneData data;
    const UBYTE other[] = {1, 2, 3};
    ASSERT_TRUE(data.AddObjectStatus("Input Channel 1", other, sizeof(other)));
    AddEntry(data, 4, 23168, "Rack2");
    AddEntry(data, 0, 640, "Local Unit", 7);
    const UBYTE cut[] = {1, 0};
    ASSERT_TRUE(data.AddObjectStatus(cEmbeddedRecallRecords::kObjectName, cut, sizeof(cut)));
    AddEntry(data, 499, 15360, "A Name Of Twenty Chars");
    // The last record's name runs to the end of its status without a NUL.
    const UBYTE open[] = {1, 0, 1, 0, 0, 'R', 'a', 'c', 'k'};
    ASSERT_TRUE(data.AddObjectStatus(cEmbeddedRecallRecords::kObjectName, open, sizeof(open)));

    QStringList rows;
    const auto visit = [&rows](const sEmbeddedRecallEntry& entry) {
        rows.append(cEmbeddedRecallRecords::RowText(entry));
        return true;
    };
    EXPECT_EQ(cEmbeddedRecallRecords::Walk(data, visit, false), cEmbeddedRecallRecords::WALK_COMPLETE);
    EXPECT_EQ(rows, QStringList({QStringLiteral("Rack2 - Scene 5 - Delay 1m 30.5s"),
                                 QStringLiteral("A Name Of Twenty - Scene 500 - Delay 1m 0.0s"),
                                 QStringLiteral("Rack - Scene 2 - Delay 0.0s")}));
    rows.clear();
    EXPECT_EQ(cEmbeddedRecallRecords::Walk(data, visit, true), cEmbeddedRecallRecords::WALK_UNREADABLE_RECORD);
    EXPECT_EQ(rows.size(), 1);
    // The list and the loop search each name an entry of another version in their own words.
    EXPECT_EQ(log.CountErrorsExactly("Unknown Embedded Patch Recall Version"), 1);
    EXPECT_EQ(log.CountErrors("Unknown Embedded Patch Recall Get/Set Version 7"), 1);

    // Records whose lengths run past the data: what was read before stays, nothing after.
    cSceneData damaged;
    AddEntry(damaged, 1, 0, "Rack2");
    UBYTE* buffer = damaged.GetBuffer();
    const ULONG length = damaged.GetLength();
    buffer[length] = 0x40;
    buffer[length + 1] = 0x00;
    ASSERT_TRUE(damaged.SetLength(length + 8));
    rows.clear();
    EXPECT_EQ(cEmbeddedRecallRecords::Walk(damaged, visit, false), cEmbeddedRecallRecords::WALK_DAMAGED_DATA);
    EXPECT_EQ(rows.size(), 1);

    const struct
    {
        UWORD mDelay;
        const char* mText;
    } delays[] = {{0, "0.0s"}, {640, "2.5s"}, {15334, "59.9s"}, {15360, "1m 0.0s"}, {61440, "4m 0.0s"}};
    for (const auto& delay : delays)
        EXPECT_EQ(cEmbeddedRecallRecords::DelayText(delay.mDelay), QString::fromLatin1(delay.mText)) << delay.mDelay;
}

TEST(EmbeddedRecallRecordsTest, ASceneAnswerIsTakenWithinItsAnnouncedLength)
{
    cStageBoxScene source;
    source.mHeader.SetName("Finale");
    AddEntry(source.mData, 2, 256, "Rack2");
    cKVNetMessage message(cSceneData::kChunkLength);
    std::vector<cKVNetMessage> answers;
    source.mHeader.CreateKVNetMessage(message);
    answers.push_back(message);
    for (int area = 0; area < cStageBoxSceneSafesOrRecallFilter::kNumberOfMessageAreas; ++area) {
        source.mRecallFilter.AddAreaToKVNetMessage(area, message);
        answers.push_back(message);
    }
    source.mData.CreateKVNetLengthMessage(message);
    answers.push_back(message);
    ULONG position = 0;
    source.mData.CreateKVNetMessage(message, position);
    answers.push_back(message);

    cSceneDownloadReceiver receiver;
    cStageBoxScene scene;
    receiver.Start();
    for (size_t n = 0; n + 1 < answers.size(); ++n)
        ASSERT_EQ(receiver.Take(answers[n], scene), cSceneDownloadReceiver::STEP_MORE) << n;
    EXPECT_EQ(receiver.Take(answers.back(), scene), cSceneDownloadReceiver::STEP_DONE);
    EXPECT_EQ(scene.mData, source.mData);
    EXPECT_STREQ(scene.mHeader.GetName(), "Finale");

    // Header and filters passed unread, one too many among them: the next answer is still the
    // data length, and the data follows as before.
    cStageBoxScene passed;
    receiver.Start();
    for (int n = 0; n < 10; ++n)
        receiver.Pass();
    EXPECT_EQ(receiver.GetReplyCount(), 9);
    ASSERT_EQ(receiver.Take(answers[9], passed), cSceneDownloadReceiver::STEP_MORE);
    EXPECT_EQ(receiver.Take(answers[10], passed), cSceneDownloadReceiver::STEP_DONE);
    EXPECT_EQ(passed.mData, source.mData);

    // Data in chunks of one byte, far more than 256 answers: the count of answers never comes
    // round to the header again.
    cStageBoxScene many;
    const std::vector<UBYTE> status(400, 0x11);
    ASSERT_TRUE(many.mData.AddObjectStatus("Input Channel 1", status.data(), UWORD(status.size())));
    receiver.Start();
    for (size_t n = 0; n < 9; ++n)
        ASSERT_EQ(receiver.Take(answers[n], scene), cSceneDownloadReceiver::STEP_MORE);
    many.mData.CreateKVNetLengthMessage(message);
    ASSERT_EQ(receiver.Take(message, scene), cSceneDownloadReceiver::STEP_MORE);
    cSceneDownloadReceiver::eStep step = cSceneDownloadReceiver::STEP_MORE;
    for (ULONG n = 0; n < many.mData.GetLength(); ++n) {
        ASSERT_EQ(step, cSceneDownloadReceiver::STEP_MORE) << n;
        step = receiver.Take(Payload({many.mData.GetData()[n]}), scene);
    }
    EXPECT_EQ(step, cSceneDownloadReceiver::STEP_DONE);
    EXPECT_EQ(scene.mData, many.mData);

    // Refused: a length beyond the scene's buffer, data past the announced length, a short header.
    const struct
    {
        const char* mName;
        size_t mReplaced;
        cKVNetMessage mMessage;
    } refusals[] = {
        {"length beyond the buffer", 9, Payload({0x00, 0x06, 0xDD, 0xD1})},
        {"data past its length", 10, Payload(std::vector<UBYTE>(source.mData.GetLength() + 1, 0))},
        {"short header", 0, Payload({1, 2, 3})},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.mName);
        receiver.Start();
        cSceneDownloadReceiver::eStep step = cSceneDownloadReceiver::STEP_MORE;
        for (size_t n = 0; n < answers.size() && step == cSceneDownloadReceiver::STEP_MORE; ++n)
            step = receiver.Take(n == refusal.mReplaced ? refusal.mMessage : answers[n], scene);
        EXPECT_EQ(step, cSceneDownloadReceiver::STEP_REFUSED);
        EXPECT_EQ(scene.mData.GetLength(), 0u);
    }
}

TEST(EmbeddedRecallRecordsTest, NamingAnswersAreReadWithinTheirFields)
{
    QString name;
    UWORD length = 0;
    EXPECT_TRUE(cEmbeddedPatchRecallPatchNameInt::ReadPellixPatchHeader(Payload({'K', 'e', 'y', 0, 9, 9, 9, 9, 0x01, 0x02}), name, length));
    EXPECT_EQ(name, QStringLiteral("Key"));
    EXPECT_EQ(length, 0x0102);
    EXPECT_TRUE(cEmbeddedPatchRecallPatchNameInt::ReadPellixPatchHeader(Payload(Bytes("EightChr\0\4", 10)), name, length));
    EXPECT_EQ(name, QStringLiteral("EightChr"));
    EXPECT_FALSE(cEmbeddedPatchRecallPatchNameInt::ReadPellixPatchHeader(Payload({'A', 0, 0}), name, length));

    EXPECT_TRUE(cEmbeddedPatchRecallPatchNameInt::ReadPNXPatchName(Payload(Bytes("FourteenChars!", 14)), name));
    EXPECT_EQ(name, QStringLiteral("FourteenChars!"));
    EXPECT_TRUE(cEmbeddedPatchRecallPatchNameInt::ReadPNXPatchName(Payload(Bytes("Verse\0xxxxxxxxxxxxxx", 20)), name));
    EXPECT_EQ(name, QStringLiteral("Verse"));
    EXPECT_FALSE(cEmbeddedPatchRecallPatchNameInt::ReadPNXPatchName(Payload(Bytes("Short", 5)), name));

    // Two pairs from position 0, then one inserted at 1; a count beyond the payload and a position
    // beyond the names held keep what came before.
    QList<QString> names;
    EXPECT_TRUE(cEmbeddedPatchRecallPatchNameInt::ReadTornelNames(Payload(Bytes("\2\0A\0a\0C\0c\0", 10)), names));
    EXPECT_TRUE(cEmbeddedPatchRecallPatchNameInt::ReadTornelNames(Payload(Bytes("\1\1B\0b\0", 6)), names));
    EXPECT_EQ(names, QList<QString>({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_FALSE(cEmbeddedPatchRecallPatchNameInt::ReadTornelNames(Payload(Bytes("\3\3D\0d\0", 6)), names));
    EXPECT_EQ(names.size(), 4);
    EXPECT_FALSE(cEmbeddedPatchRecallPatchNameInt::ReadTornelNames(Payload(Bytes("\1\011E\0e\0", 6)), names));
    EXPECT_FALSE(cEmbeddedPatchRecallPatchNameInt::ReadTornelNames(Payload(Bytes("\1\4F", 3)), names));
    EXPECT_EQ(names.size(), 4);

    std::array<UBYTE, cEmbeddedPatchRecallPatchNameInt::kTornelNames> order{};
    EXPECT_FALSE(cEmbeddedPatchRecallPatchNameInt::ReadTornelOrder(Payload(std::vector<UBYTE>(249, 1)), order));
    EXPECT_EQ(order[0], 0);
    EXPECT_TRUE(cEmbeddedPatchRecallPatchNameInt::ReadTornelOrder(Payload(std::vector<UBYTE>(250, 3)), order));
    EXPECT_EQ(order[249], 3);
}

} // namespace
