#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/Surface/Discovery/ApplicationStageboxInterface.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ProjectUIConfigurationNames.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The application's part: every report of the rack discovery goes on to the UI manager holder.
class cHolderApplication : public cApplicationStageboxInterface
{
public:
    void NewMixerConfiguration(bool showRecall, bool) override
    {
        cUIManagerHolder::Instance()->NewMixerConfiguration(showRecall);
    }
    void NewInputConfiguration() override { cUIManagerHolder::Instance()->NewInputConfiguration(); }
    void StageBoxConnectionTimeout() override {}
    void StageBoxInitialEnquiryComplete() override { cUIManagerHolder::Instance()->InitialEnquiryComplete(); }
    void StageBoxVersionMissmatch() override {}
    void StageBoxUnitTypeInvalid() override {}
};

QStringList Texts(const sRepresentedData* table)
{
    QStringList texts;
    for (int i = 0; i < table->mCount; ++i)
        texts << table->mTexts[i];
    return texts;
}

class cConfigurationNamesRackTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectUIConfigurationNames::Install();
        cUIManagerHolder::Instance();
    }
    void TearDown() override
    {
        cDiscovery::DeleteInstance();
        mRack.TearDown();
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
    }

    cRKBoxTestRack mRack;
    cHolderApplication mApplication;
};

// The names follow the rack of this process: from its answers to the initial enquiry, then on
// every new input and mixer configuration.
TEST_F(cConfigurationNamesRackTest, NamesFollowTheOfflineRacksConfiguration)
{
    cRKBox& rack = mRack.Build();
    cDiscovery::Instance()->Connect("", &mApplication, true);
    mRack.DeliverAll();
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
