#include "TouchScreen/Core/Clients/ProcessingOrderingNetObject.h"

#include "KVNet/Core/UnitConversions.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QString>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using cOrdering = cProcessingOrderingNetObject;

// Three inputs' select objects, linked as the processing form links them: the global order to
// all, the channel order both ways to the selected one.
class ProcessingOrderingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int input = 0; input < 3; ++input) {
            mNames[input] = QString::asprintf(cOrdering::kRackSelectNameFormat, input + 1).toStdString();
            mInputs[input] = std::make_unique<cRecordingNetObject>(mNames[input].c_str(), 1);
            CreateAssignmentsUtility(mOrdering.GetName(), cOrdering::kGlobalOrderParam, mNames[input].c_str(),
                                     PARAMETER_BASE, false, 0, 0);
        }
        Settle();
    }
    void Settle()
    {
        mSystem.DeliverAll();
        QCoreApplication::processEvents();
    }
    void LinkSelected(int input, UBYTE remove)
    {
        CreateAssignmentsUtility(mNames[input].c_str(), PARAMETER_BASE, mOrdering.GetName(),
                                 cOrdering::kChannelOrderParam, true, remove, 1);
        Settle();
    }
    std::array<size_t, 3> ReceivedCounts() const
    {
        return {mInputs[0]->Received().size(), mInputs[1]->Received().size(), mInputs[2]->Received().size()};
    }
    void ClearReceived()
    {
        for (auto& input : mInputs)
            input->ClearReceived();
    }

    cKVNetTestSystem mSystem;
    cOrdering mOrdering{nullptr};
    QSignalSpy mChanged{&mOrdering, &cOrdering::PEQCompOrderingChanged};
    std::array<std::string, 3> mNames;
    std::array<std::unique_ptr<cRecordingNetObject>, 3> mInputs;
};

TEST_F(ProcessingOrderingTest, ChannelOrderGoesToTheSelectedInputOnlyAndIsNotEchoed)
{
    mInputs[1]->SetParameter(0, 0);
    Settle();
    LinkSelected(1, 0);
    // The synchronised link reports the input's order.
    ASSERT_EQ(mChanged.count(), 1);
    EXPECT_FALSE(mChanged.takeFirst().at(0).toBool());
    ClearReceived();

    mOrdering.SetChannelPEQComp(true);
    Settle();
    EXPECT_EQ(ReceivedCounts(), (std::array<size_t, 3>{0, 1, 0}));
    EXPECT_EQ(mInputs[1]->Value(0), 1);
    EXPECT_EQ(mChanged.count(), 0);
    EXPECT_TRUE(mOrdering.GetPEQComp());

    // A change on the rack side reaches the form.
    mInputs[1]->SetParameter(0, 0);
    Settle();
    ASSERT_EQ(mChanged.count(), 1);
    EXPECT_FALSE(mOrdering.GetPEQComp());
}

TEST_F(ProcessingOrderingTest, GlobalOrderGoesToEveryInputAndIsAnnouncedOnce)
{
    LinkSelected(0, 0);
    mChanged.clear();
    ClearReceived();
    mOrdering.SetGlobalPEQComp(false);
    Settle();
    EXPECT_EQ(ReceivedCounts(), (std::array<size_t, 3>{1, 1, 1}));
    for (auto& input : mInputs)
        EXPECT_EQ(input->Value(0), 0);
    ASSERT_EQ(mChanged.count(), 1);
    EXPECT_FALSE(mChanged.at(0).at(0).toBool());
}

TEST_F(ProcessingOrderingTest, SelectingANonInputDropsTheLinkAndKeepsTheLastOrder)
{
    mInputs[2]->SetParameter(0, 0);
    Settle();
    LinkSelected(2, 0);
    LinkSelected(2, 255);
    mChanged.clear();
    ClearReceived();

    mOrdering.SetChannelPEQComp(true);
    mInputs[2]->SetParameter(0, 0);
    Settle();
    EXPECT_EQ(ReceivedCounts(), (std::array<size_t, 3>{0, 0, 0}));
    EXPECT_EQ(mChanged.count(), 0);
    EXPECT_TRUE(mOrdering.GetPEQComp());
}

} // namespace
