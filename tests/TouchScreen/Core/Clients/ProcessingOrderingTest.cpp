#include "TouchScreen/Core/Clients/ProcessingOrderingNetObject.h"

#include "KVNet/Core/Syscall.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using cOrdering = cProcessingOrderingNetObject;
constexpr int kInputs = cProcessingForm::kNumberOfInputs;

// An input's select object: its order is one byte, and a new link is told it as one byte.
class cInputSelectStandIn : public cRecordingNetObject
{
public:
    explicit cInputSelectStandIn(const char* name)
        : cRecordingNetObject(name, 1)
    {
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        mMessage.mConnectionId = connectionId;
        mMessage.mDestination = handle;
        mMessage.mMethod = destinationMethod;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(Value(0)), 0);
        SyscallSendMessage(mMessage);
    }
};

// Every input's select object on the rack side, and the processing form that links its order
// object to them as it builds its set-up menu and follows the selected channel.
class ProcessingOrderingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int input = 0; input < kInputs; ++input) {
            mNames[input] = QString::asprintf(cOrdering::kRackSelectNameFormat, input + 1).toStdString();
            mInputs[input] = std::make_unique<cInputSelectStandIn>(mNames[input].c_str());
            mInputs[input]->SetParameter(0, 1);
        }
        mForm.BuildSetupMenu();
        mChanged = std::make_unique<QSignalSpy>(mForm.GetOrderingObject(), &cOrdering::PEQCompOrderingChanged);
        Settle();
    }
    void Settle()
    {
        mSystem.DeliverAll();
        QCoreApplication::processEvents();
    }
    void Select(eChannelStripType type, UBYTE number)
    {
        mForm.SelectedChannelChanged({type, number});
        Settle();
    }
    // How many messages each input received since the last clear; the inputs that got any.
    std::vector<int> InputsReached() const
    {
        std::vector<int> reached;
        for (int input = 0; input < kInputs; ++input)
            if (!mInputs[input]->Received().empty())
                reached.push_back(input);
        return reached;
    }
    void ClearReceived()
    {
        for (auto& input : mInputs)
            input->ClearReceived();
        mChanged->clear();
    }

    cKVNetTestSystem mSystem;
    std::array<std::string, kInputs> mNames;
    std::array<std::unique_ptr<cInputSelectStandIn>, kInputs> mInputs;
    cProcessingForm mForm;
    std::unique_ptr<QSignalSpy> mChanged;
};

TEST_F(ProcessingOrderingTest, ChannelOrderGoesToTheSelectedInputOnlyAndIsNotEchoed)
{
    mInputs[1]->SetParameter(0, 0);
    Select(CST_INPUT, 1);
    // The synchronised link reports the input's order.
    ASSERT_EQ(mChanged->count(), 1);
    EXPECT_FALSE(mForm.IsPEQCompShown());
    ClearReceived();

    mForm.ChannelOrderButtonPressed(true);
    Settle();
    EXPECT_EQ(InputsReached(), std::vector<int>{1});
    EXPECT_EQ(mInputs[1]->Value(0), 1);
    EXPECT_EQ(mChanged->count(), 0);
    EXPECT_FALSE(mForm.IsPEQCompShown());

    // A change on the rack side reaches the form.
    mInputs[1]->SetParameter(0, 0);
    Settle();
    EXPECT_EQ(mChanged->count(), 1);
    EXPECT_FALSE(mForm.GetOrderingObject()->GetPEQComp());
}

TEST_F(ProcessingOrderingTest, GlobalOrderGoesToEveryInputAndIsAnnouncedOnce)
{
    Select(CST_INPUT, 0);
    ClearReceived();
    mForm.GlobalOrderConfirmed(false);
    Settle();
    EXPECT_EQ(InputsReached().size(), size_t(kInputs));
    for (auto& input : mInputs)
        EXPECT_EQ(input->Value(0), 0);
    ASSERT_EQ(mChanged->count(), 1);
    EXPECT_FALSE(mForm.IsPEQCompShown());
}

TEST_F(ProcessingOrderingTest, SelectingANonInputDropsTheLinkAndKeepsTheLastOrder)
{
    mInputs[2]->SetParameter(0, 0);
    Select(CST_INPUT, 2);
    Select(CST_MONO_AUX, 2);
    ClearReceived();

    mForm.ChannelOrderButtonPressed(true);
    mInputs[2]->SetParameter(0, 1);
    Settle();
    EXPECT_TRUE(InputsReached().empty());
    EXPECT_EQ(mChanged->count(), 0);
    EXPECT_FALSE(mForm.IsPEQCompShown());

    // The next input's link reports its own order.
    Select(CST_INPUT, 3);
    EXPECT_EQ(mChanged->count(), 1);
    EXPECT_TRUE(mForm.IsPEQCompShown());
}

} // namespace
