#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ProjectUIConfigurationNames.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <QStringList>

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

QStringList Texts(const sRepresentedData* table)
{
    QStringList texts;
    for (int i = 0; i < table->mCount; ++i)
        texts << table->mTexts[i];
    return texts;
}

// On the editor's offline rack and surface, with every manager the holder's clients link to, so
// that no link waits for an object this process never makes.
class cConfigurationNamesRackTest : public testing::Test, protected cHolderOnOfflineSystem
{
protected:
    void SetUp() override
    {
        cProjectUIConfigurationNames::Install();
        Holder();
    }
    void TearDown() override
    {
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::SetConfigurationNames(nullptr);
    }

    // A record to the rack's identity as a form sends it, with its trailing flag byte.
    template <typename tRecord>
    void Send(const tRecord& record, UWORD method)
    {
        const UWORD length = tRecord::GetKVNetMessageLength();
        cKVNetMessage message(UWORD(length + 1));
        record.PackKVNetMessage(message, 0);
        message.SetDataBufferUBYTE(0, length);
        PostToObject(mRack.System(), *mRack.Root().GetIdentification(), method,
                     std::vector<UBYTE>(message.GetDataBufferPointer(), message.GetDataBufferPointer() + length + 1));
        mRack.DeliverAll();
        PassReportsToTheHolder();
    }
};

// The names follow the rack of this process: from its answers to the initial enquiry, then on
// every new input and mixer configuration.
TEST_F(cConfigurationNamesRackTest, NamesFollowTheOfflineRacksConfiguration)
{
    cRKBox& rack = mRack.Root();
    ASSERT_NE(std::find(mApplication.mReports.begin(), mApplication.mReports.end(), "complete"),
              mApplication.mReports.end());
    PassReportsToTheHolder();
    // Every link the holder's clients asked for found both its objects.
    ASSERT_FALSE(gSystemBuilder.Load()->IsBusy()) << gSystemBuilder.Load()->GetHead().mSourcePath;
    const sMixerConfigurationSettings first = rack.GetIdentification()->GetMixerConfiguration();
    ASSERT_EQ(cProjectUIUtility::CurrentMixerConfiguration(), first);
    const sRepresentedData* mains = cProjectUIUtility::GetRepresentedData(CST_MAIN);
    const sRepresentedData* inputs = cProjectUIUtility::GetRepresentedData(CST_INPUT);
    EXPECT_NE(Texts(mains)[0], "1"); // the rack's mains are named after its main mix mode

    sMixerConfigurationSettings surround = first;
    surround.mMainMixMode = MAIN_MIX_MODE_5_1;
    surround.mMainLRStereo = true;
    Send(surround, cRKIdentification::kSetMixerConfiguration);
    ASSERT_EQ(cProjectUIUtility::CurrentMixerConfiguration().mMainMixMode, MAIN_MIX_MODE_5_1);
    EXPECT_EQ(Texts(mains), (QStringList{"1 (LR)", "1 (LR)", "3 (C)", "4 (LFE)", "5 (sLR)", "5 (sLR)"}));
    EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(5), "Main (sLR)");

    sInputConfigurationSettings pairs;
    pairs.mIsStereo[2] = 1;
    Send(pairs, cRKIdentification::kSetInputStereoConfiguration);
    EXPECT_EQ(Texts(inputs).mid(3, 4), (QStringList{"4", "5/6", "5/6", "7"}));
}

} // namespace
