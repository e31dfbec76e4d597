#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ProjectUIConfigurationNames.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "tests/QRVQtGUIComponents/MixerConfigurationFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

QStringList Texts(const sRepresentedData* table)
{
    QStringList texts;
    for (int i = 0; i < table->mCount; ++i)
        texts << table->mTexts[i];
    return texts;
}

QList<int> Values(const sRepresentedData* table)
{
    QList<int> values;
    for (int i = 0; i < table->mCount; ++i)
        values << table->mValues[i];
    return values;
}

class cProjectUIUtilityTablesTest : public testing::Test
{
protected:
    void SetUp() override { cProjectUIUtility::Init(); }
    void TearDown() override { cProjectUIUtility::CleanUp(); }
};

TEST_F(cProjectUIUtilityTablesTest, TablesHoldTheirValuesAndTexts)
{
    const sRepresentedData* delay = cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData();
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->mCount, 2401);
    const struct
    {
        const sRepresentedData* mTable;
        int mEntry;
        int mValue;
        const char* mText;
    } cases[] = {
        {delay, 0, 0, "0.0 s"},
        {delay, 1, 25, "0.1 s"},
        {delay, 3, 76, "0.3 s"},
        {delay, 10, 256, "1.0 s"},
        {delay, 599, 15334, "59.9 s"},
        {delay, 600, 15360, "1 m 0.0 s"},
        {delay, 2400, 61440, "4 m 0.0 s"},
        {cProjectUIUtility::GetStereoWidthRepresentedData(), 0, 0, "Mono"},
        {cProjectUIUtility::GetStereoWidthRepresentedData(), 50, 50, "50%"},
        {cProjectUIUtility::GetStereoWidthRepresentedData(), 100, 100, "Stereo"},
        {cProjectUIUtility::GetMIDIChannelRepresentedData(), 11, 11, "12 to 16"},
        {cProjectUIUtility::GetMuteGroupChannelRepresentedData(), 0, 24, "1"},
        {cProjectUIUtility::GetMuteGroupChannelRepresentedData(), 7, 31, "8"},
        {cProjectUIUtility::GetStereoRepresentedData(), 63, 126, "127/128"},
        {cProjectUIUtility::GetExpStereoRepresentedData(), 3, 3, "2 R"},
        {cProjectUIUtility::GetFXUnitInputRepresentedData(), 3, 3, "FX Unit 2\nIP 2"},
        {cProjectUIUtility::GetFXUnitOutputStereoRepresentedData(), 15, 30, "FX Unit 16\nOP 1/2"},
        {cProjectUIUtility::GetDynamicsUnitStereoRepresentedData(), 1, 2, "3/4"},
        {cProjectUIUtility::GetPEQWidthRepresentedData(), 24, 24, "1/9"},
        {cProjectUIUtility::GetStereoableMainRepresentedData(), 1, 4, "sLR"},
        {cProjectUIUtility::GetCompressorStandardRatioRepresentedData(), 0, 0, "1  : 1"},
        {cProjectUIUtility::GetCompressorFerrinRatioRepresentedData(), 33, 33, "Infinity"},
        {cProjectUIUtility::GetCompressorFerrinRatioRepresentedData(), 34, 34, "-5 : 1"},
        {cProjectUIUtility::GetCompressorFerrinVURatioRepresentedData(), 40, 40, "Infinity"},
        {cProjectUIUtility::GetCompressorGlintRatioRepresentedData(), 6, 6, "1.2 : 1"},
        {cProjectUIUtility::GetCompressorGlintRatioRepresentedData(), 7, 7, "1.5 : 1"},
        {cProjectUIUtility::GetCompressorGlintRatioRepresentedData(), 40, 40, "10 : 1"},
        {cProjectUIUtility::GetSceneNumberRepresentedData(), 499, 499, "500"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.mTable, nullptr) << c.mText;
        ASSERT_LT(c.mEntry, c.mTable->mCount) << c.mText;
        EXPECT_EQ(c.mTable->mValues[c.mEntry], c.mValue) << c.mText;
        EXPECT_EQ(c.mTable->mTexts[c.mEntry], c.mText);
    }
    for (const sRepresentedData* ratios :
         {cProjectUIUtility::GetCompressorStandardRatioRepresentedData(), cProjectUIUtility::GetCompressorFerrinRatioRepresentedData(),
          cProjectUIUtility::GetCompressorFerrinVURatioRepresentedData(), cProjectUIUtility::GetCompressorGlintRatioRepresentedData()})
        EXPECT_EQ(ratios->mCount, 41);
    EXPECT_EQ(cProjectUIUtility::GetCompressorRatioRepresentedData(COMPRESS_EVENOR),
              cProjectUIUtility::GetCompressorGlintRatioRepresentedData());
    EXPECT_EQ(cProjectUIUtility::GetCompressorRatioRepresentedData(9), cProjectUIUtility::GetCompressorStandardRatioRepresentedData());

    const sRepresentedData* dcas = cProjectUIUtility::GetRepresentedData(CST_DCA);
    ASSERT_NE(dcas, nullptr);
    EXPECT_EQ(dcas->mCount, 24);
    EXPECT_EQ(dcas->mTexts[23], "24");
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(CST_NONE)->mCount, 0);
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(CST_INPUT)->mCount, 128);
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(CST_UNUSED), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(static_cast<eChannelStripType>(17)), nullptr);

    // The records go with CleanUp; the lists they showed stay, and the next Init writes the same
    // lists again.
    const sRepresentedData heldDelay = *delay;
    const sRepresentedData heldInputs = *cProjectUIUtility::GetRepresentedData(CST_INPUT);
    cProjectUIUtility::CleanUp();
    EXPECT_EQ(cProjectUIUtility::GetDefaultRepresentedData(), nullptr);
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(CST_DCA), nullptr);
    EXPECT_EQ(heldDelay.mTexts[600], "1 m 0.0 s");
    EXPECT_EQ(heldInputs.mTexts[127], "128");
    cProjectUIUtility::Init();
    EXPECT_EQ(cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData()->mTexts, heldDelay.mTexts);
    EXPECT_EQ(cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData()->mValues, heldDelay.mValues);
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(CST_INPUT)->mTexts, heldInputs.mTexts);
    EXPECT_EQ(heldDelay.mTexts[599], "59.9 s");
}

TEST_F(cProjectUIUtilityTablesTest, InputPairsNameTheInputTables)
{
    sInputConfigurationSettings inputs;
    inputs.mIsStereo[0] = 1;
    cProjectUIUtility::InputConfigurationChanged(inputs);
    const sRepresentedData* strips = cProjectUIUtility::GetRepresentedData(CST_INPUT);
    const sRepresentedData* monos = cProjectUIUtility::GetMonoInputRepresentedData();
    EXPECT_EQ(Values(strips).mid(0, 3), (QList<int>{0, 0, 2}));
    EXPECT_EQ(Texts(strips).mid(0, 3), (QStringList{"1/2", "1/2", "3"}));
    EXPECT_EQ(Values(monos).mid(0, 4), (QList<int>{2, 2, 2, 3}));
    EXPECT_EQ(Texts(monos).mid(0, 4), (QStringList{"3", "3", "3", "4"}));

    inputs.mIsStereo[0] = 0;
    inputs.mIsStereo[1] = 2; // any non-zero byte pairs the inputs
    cProjectUIUtility::InputConfigurationChanged(inputs);
    EXPECT_EQ(Values(monos).mid(0, 4), (QList<int>{0, 1, 1, 1}));
    EXPECT_EQ(Texts(monos).mid(2, 2), (QStringList{"2", "2"}));

    for (UBYTE& pair : inputs.mIsStereo)
        pair = 1;
    cProjectUIUtility::InputConfigurationChanged(inputs);
    EXPECT_EQ(Texts(monos), QStringList(QVector<QString>(128, "No Monos").toList()));
    EXPECT_EQ(Values(monos), QList<int>(QVector<int>(128, 0).toList()));
    EXPECT_EQ(monos, cProjectUIUtility::GetMonoInputRepresentedData()); // rebuilt in place
}

TEST_F(cProjectUIUtilityTablesTest, MainMixModesNameTheMains)
{
    const sRepresentedData* mains = cProjectUIUtility::GetRepresentedData(CST_MAIN);
    const sRepresentedData* expanded = cProjectUIUtility::GetMonoAndExpandedStereoMainRepresentedData();
    const sRepresentedData* monos = cProjectUIUtility::GetMonoMainRepresentedData();
    EXPECT_EQ(cProjectUIUtility::GetMainChannelAudioDescription(0), "Main 1");

    cProjectUIUtility::MixerConfigurationChanged(TestMixerConfiguration(MAIN_MIX_MODE_LR, true));
    EXPECT_EQ(Texts(mains), (QStringList{"1 (LR)", "1 (LR)", "3", "4", "5", "6"}));
    EXPECT_EQ(Values(mains), (QList<int>{0, 0, 2, 3, 4, 5}));
    EXPECT_EQ(Texts(expanded), (QStringList{"1 (L)", "2 (R)", "3", "4", "5", "6"}));
    EXPECT_EQ(Texts(monos), QStringList(QVector<QString>(6, "No Monos").toList()));
    EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(1), "Main (LR)");
    EXPECT_EQ(cProjectUIUtility::GetMainChannelAudioDescription(1), "Main (R)");

    cProjectUIUtility::MixerConfigurationChanged(TestMixerConfiguration(MAIN_MIX_MODE_LR_M, true));
    EXPECT_EQ(Texts(mains)[2], "3 (M)");
    EXPECT_EQ(Values(monos), (QList<int>{2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(Texts(monos)[5], "3 (M)");

    cProjectUIUtility::MixerConfigurationChanged(TestMixerConfiguration(MAIN_MIX_MODE_5_1, false));
    const QStringList surround{"1 (L)", "2 (R)", "3 (C)", "4 (LFE)", "5 (sL)", "6 (sR)"};
    EXPECT_EQ(Texts(mains), surround);
    EXPECT_EQ(Values(monos), (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Texts(monos), surround);

    cProjectUIUtility::MixerConfigurationChanged(TestMixerConfiguration(MAIN_MIX_MODE_5_1, true));
    EXPECT_EQ(Texts(mains), (QStringList{"1 (LR)", "1 (LR)", "3 (C)", "4 (LFE)", "5 (sLR)", "5 (sLR)"}));
    EXPECT_EQ(Values(mains), (QList<int>{0, 0, 2, 3, 4, 4}));
    EXPECT_EQ(Texts(expanded), surround);

    cRecordingEventLogger logger;
    EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(6), "Unknown Main");
    EXPECT_EQ(logger.ErrorCount(), 1);
    cProjectUIUtility::MixerConfigurationChanged(TestMixerConfiguration(static_cast<eMainMixMode>(9), true));
    EXPECT_EQ(logger.ErrorCount(), 2);
    EXPECT_EQ(Texts(mains), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(cProjectUIUtility::GetMainChannelTypeDescription(4), "Main 5");
}

// Rebuilds from another thread land on the GUI thread whole: every read there sees one
// configuration's names, never a mixture of two.
TEST_F(cProjectUIUtilityTablesTest, AReaderOnTheGuiThreadSeesTheOldOrTheNewNamesWhole)
{
    const sRepresentedData* mains = cProjectUIUtility::GetRepresentedData(CST_MAIN);
    const QStringList paired{"1 (LR)", "1 (LR)", "3 (C)", "4 (LFE)", "5 (sLR)", "5 (sLR)"};
    const QStringList unpaired{"1 (L)", "2 (R)", "3 (C)", "4 (LFE)", "5 (sL)", "6 (sR)"};
    cProjectUIUtility::MixerConfigurationChanged(TestMixerConfiguration(MAIN_MIX_MODE_5_1, true));
    std::atomic<bool> done{false};
    std::thread rack([&] {
        for (int i = 0; i < 200; ++i)
            cProjectUIUtility::MixerConfigurationChanged(TestMixerConfiguration(MAIN_MIX_MODE_5_1, i % 2 == 0));
        done = true;
    });
    int reads = 0;
    while (!done || reads < 10) {
        QCoreApplication::processEvents();
        const QStringList texts = Texts(mains);
        ASSERT_TRUE(texts == paired || texts == unpaired) << texts.join(',').toStdString();
        ++reads;
    }
    rack.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts(mains), unpaired); // the last one sent
}

// The managers told after a new configuration name their points on the thread it came on: the
// descriptions they read are already the new ones, while the list tables follow on the GUI
// thread before anything posted after the call.
TEST_F(cProjectUIUtilityTablesTest, DescriptionsAreNewAtOnceOnTheThreadTheConfigurationCameOn)
{
    const sRepresentedData* mains = cProjectUIUtility::GetRepresentedData(CST_MAIN);
    cProjectUIUtility::MixerConfigurationChanged(TestMixerConfiguration(MAIN_MIX_MODE_LR, false));
    bool afterTables = false;
    QString type;
    QString audio;
    std::thread rack([&] {
        cProjectUIUtility::MixerConfigurationChanged(TestMixerConfiguration(MAIN_MIX_MODE_5_1, true));
        type = cProjectUIUtility::GetMainChannelTypeDescription(5);
        audio = cProjectUIUtility::GetMainChannelAudioDescription(5);
        QMetaObject::invokeMethod(QCoreApplication::instance(),
                                  [&] { afterTables = Texts(mains)[5] == "5 (sLR)"; }, Qt::QueuedConnection);
    });
    rack.join();
    EXPECT_EQ(type, "Main (sLR)");
    EXPECT_EQ(audio, "Main (sR)");
    EXPECT_EQ(Texts(mains)[5], "6");
    QCoreApplication::processEvents();
    EXPECT_TRUE(afterTables);
    EXPECT_EQ(Texts(mains)[5], "5 (sLR)");
}

// The patch points name their sources from the mains' descriptions on the syscall thread while
// the GUI thread puts a new configuration's descriptions in place: each copy is one
// configuration's whole string, never one the replacement has freed.
TEST_F(cProjectUIUtilityTablesTest, TheMainsDescriptionsReadOnAnotherThreadSurviveTheirReplacement)
{
    auto describe = [] {
        return cProjectUIUtility::GetMainChannelTypeDescription(0) + '/' +
               cProjectUIUtility::GetMainChannelAudioDescription(4);
    };
    cProjectUIUtility::MixerConfigurationChanged(TestMixerConfiguration(MAIN_MIX_MODE_5_1, false));
    const QString unpaired = describe();
    cProjectUIUtility::MixerConfigurationChanged(TestMixerConfiguration(MAIN_MIX_MODE_5_1, true));
    const QString paired = describe();
    ASSERT_NE(paired, unpaired);
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread syscall([&] {
        while (!done.load()) {
            const QString type = cProjectUIUtility::GetMainChannelTypeDescription(0);
            const QString audio = cProjectUIUtility::GetMainChannelAudioDescription(4);
            if (!paired.startsWith(type + '/') && !unpaired.startsWith(type + '/'))
                ++torn;
            if (!paired.endsWith('/' + audio) && !unpaired.endsWith('/' + audio))
                ++torn;
        }
    });
    for (int i = 0; i < 3000; ++i)
        cProjectUIUtility::MixerConfigurationChanged(TestMixerConfiguration(MAIN_MIX_MODE_5_1, i % 2 == 0));
    done = true;
    syscall.join();
    EXPECT_EQ(torn.load(), 0);
}

// The holder makes the tables with itself, has them follow the rack's configuration (all zero
// while no rack has answered: no mains), and frees them when it goes.
TEST(ProjectUIConfigurationNamesTest, TheUIManagerHolderMakesRebuildsAndFreesTheTables)
{
    cProjectUIConfigurationNames::Install();
    ASSERT_EQ(cProjectUIUtility::GetDefaultRepresentedData(), nullptr);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    ASSERT_NE(cProjectUIUtility::GetDefaultRepresentedData(), nullptr);
    const sRepresentedData* monoMains = cProjectUIUtility::GetMonoMainRepresentedData();
    EXPECT_EQ(monoMains->mTexts[0], "1");
    holder->InitialEnquiryComplete();
    EXPECT_EQ(monoMains->mTexts[0], "No Monos");
    holder->NewInputConfiguration();
    holder->NewMixerConfiguration(false);
    EXPECT_EQ(cProjectUIUtility::GetRepresentedData(CST_INPUT)->mTexts[1], "2");
    cUIManagerHolder::DeleteInstance();
    EXPECT_EQ(cProjectUIUtility::GetDefaultRepresentedData(), nullptr);
    cUIManagerHolder::SetConfigurationNames(nullptr);
}

} // namespace
