#include "QRVCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <cstring>
#include <string>

namespace {

using tQuickNameClient = cQuickNameManagerClient;

class cQuickNameManagerClientTest : public ::testing::Test
{
protected:
    void MakeManager() { mManager = std::make_unique<cManagerStandIn>(tQuickNameClient::kManagerName, 15); }
    void MakeClient()
    {
        mClient = std::make_unique<tQuickNameClient>(QString());
        mChanged = std::make_unique<QSignalSpy>(mClient.get(), &tQuickNameClient::QuickNamesChanged);
        Settle();
    }
    void Settle()
    {
        mSystem.DeliverAll();
        QCoreApplication::processEvents();
    }
    void Echo(UBYTE index, const char* name)
    {
        cKVNetMessage message(UWORD(std::strlen(name) + 1));
        message.SetDataBufferString(name, 0);
        mManager->Publish(PARAMETER_BASE + index, message);
        Settle();
    }
    std::string SentName(const cKVNetMessage& message) const
    {
        std::string name;
        for (int offset = 2; offset < message.GetLength() && message.GetDataBufferUBYTE(offset) != 0; ++offset)
            name += char(message.GetDataBufferUBYTE(offset));
        return name;
    }

    cKVNetTestSystem mSystem;
    std::unique_ptr<cManagerStandIn> mManager;
    std::unique_ptr<tQuickNameClient> mClient;
    std::unique_ptr<QSignalSpy> mChanged;
};

TEST_F(cQuickNameManagerClientTest, LongNameIsShownWholeSentCutAndReplacedByTheManagers)
{
    MakeManager();
    MakeClient();
    mClient->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, QStringLiteral("Lead Vocals!"), 4);
    EXPECT_EQ(mClient->GetQuickNames(QUICK_NAME_CHANNEL).at(4), "Lead Vocals!");
    EXPECT_EQ(mChanged->count(), 1);
    Settle();

    const auto sent = mManager->ReceivedWithMethod(tQuickNameClient::kRequestSetName);
    ASSERT_EQ(sent.size(), 1U);
    ASSERT_EQ(sent[0].GetLength(), 11);
    EXPECT_EQ(sent[0].GetDataBufferUBYTE(0), QUICK_NAME_CHANNEL);
    EXPECT_EQ(sent[0].GetDataBufferUBYTE(1), 4);
    EXPECT_EQ(SentName(sent[0]), "Lead Voc");
    EXPECT_EQ(sent[0].GetDataBufferUBYTE(10), 0);

    Echo(4, "Lead Voc");
    EXPECT_EQ(mClient->GetQuickNames(QUICK_NAME_CHANNEL).at(4), "Lead Voc");
    EXPECT_EQ(mChanged->count(), 2);
    // The same name again, or set again here, changes and sends nothing.
    Echo(4, "Lead Voc");
    mClient->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, QStringLiteral("Lead Voc"), 4);
    Settle();
    EXPECT_EQ(mChanged->count(), 2);
    EXPECT_EQ(mManager->ReceivedWithMethod(tQuickNameClient::kRequestSetName).size(), 1U);
}

TEST_F(cQuickNameManagerClientTest, IndexesBeyondTheListAreTracedAndIgnored)
{
    MakeManager();
    MakeClient();
    for (UBYTE index : {UBYTE(15), UBYTE(255)}) {
        SCOPED_TRACE(int(index));
        cRecordingEventLogger traces;
        mClient->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, QStringLiteral("Kick"), index);
        mClient->NewQuickNameSet(QUICK_NAME_CHANNEL, index, QStringLiteral("Kick"));
        Settle();
        EXPECT_EQ(traces.CountErrors("Invalid quick name index: " + std::to_string(index)), 2);
    }
    EXPECT_EQ(mChanged->count(), 0);
    EXPECT_TRUE(mManager->ReceivedWithMethod(tQuickNameClient::kRequestSetName).empty());
    EXPECT_EQ(mClient->GetQuickNames(QUICK_NAME_CHANNEL), QStringList(QVector<QString>(15).toList()));
}

TEST_F(cQuickNameManagerClientTest, ChangesStayLocalUntilTheManagerIsFound)
{
    MakeClient();
    mClient->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, QStringLiteral("Snare"), 0);
    EXPECT_EQ(mChanged->count(), 1);
    MakeManager();
    mSystem.Tick();
    Settle();
    ASSERT_TRUE(mClient->IsManagerFound());
    mSystem.Tick();
    EXPECT_TRUE(mClient->IsRestingFromTicks()) << "found, the client has no lookup to start again";
    EXPECT_TRUE(mManager->ReceivedWithMethod(tQuickNameClient::kRequestSetName).empty());
    mClient->SetQuickNameAtIndex(QUICK_NAME_CHANNEL, QStringLiteral("Snare 2"), 0);
    Settle();
    EXPECT_EQ(mManager->ReceivedWithMethod(tQuickNameClient::kRequestSetName).size(), 1U);
}

TEST_F(cQuickNameManagerClientTest, UnterminatedNameIsRefused)
{
    MakeManager();
    MakeClient();
    cRecordingEventLogger traces;
    mManager->Publish(PARAMETER_BASE + 2, {'T', 'o', 'm'});
    Settle();
    EXPECT_EQ(mChanged->count(), 0);
    EXPECT_TRUE(traces.HasError("Unterminated quick name 2"));
}

} // namespace
