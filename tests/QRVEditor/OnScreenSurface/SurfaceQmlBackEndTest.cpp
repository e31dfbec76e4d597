#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBank.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlStrip.h"
#include "tests/QRVEditor/EditorSettingsFixture.h"
#include "tests/QRVEditor/OnScreenSurface/RecordingLinkCommands.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TestUserLogin.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A back end of a surface of the given type, its links recorded, the network run on the test's
// thread.
class SurfaceQmlBackEndTest : public EditorSettingsFixture
{
protected:
    std::unique_ptr<cSurfaceQmlBackEnd> Make(eUnitType type)
    {
        cMessagesPollLocker lock;
        return std::make_unique<cSurfaceQmlBackEnd>(type);
    }
    static void Delete(std::unique_ptr<cSurfaceQmlBackEnd>& backEnd)
    {
        cMessagesPollLocker lock;
        backEnd.reset();
    }
    // What the surface would send the driver.
    static void FromSurface(cQtSignalSlotSwitchDriver* driver, UBYTE value) { driver->WriteSwitch(value); }

    cKVNetTestSystem mSystem{false};
    cLinkCommandRecorder mRecorder;
};

TEST_F(SurfaceQmlBackEndTest, TheSurfaceTypeGivesTheBanksStripsAndSoftKeys)
{
    const struct
    {
        eUnitType mType;
        std::vector<int> mStrips;
        int mSoftKeys;
    } surfaces[] = {
        {UNIT_TYPE_VARO_A, {12, 8}, 26},
        {UNIT_TYPE_VARO_C, {12, 12, 12}, 26},
        {UNIT_TYPE_NIMO_A, {12}, 19},
    };
    for (const auto& surface : surfaces) {
        SCOPED_TRACE(int(surface.mType));
        auto backEnd = Make(surface.mType);
        std::vector<int> strips;
        for (int i = 0; i < backEnd->bankList()->count(); ++i)
            strips.push_back(backEnd->bankList()->at(i)->channelStripList()->count());
        EXPECT_EQ(strips, surface.mStrips);
        EXPECT_EQ(backEnd->softkeySwitchDriverList()->count(), surface.mSoftKeys);
        EXPECT_EQ(backEnd->softkeyLedDriverList()->count(), surface.mSoftKeys);
        Delete(backEnd);
    }
}

TEST_F(SurfaceQmlBackEndTest, StripsAcrossTheSurfaceAreNumberedAfterTheBanksBefore)
{
    auto backEnd = Make(UNIT_TYPE_VARO_B);
    cSurfaceQmlBank* middle = backEnd->bankList()->at(1);
    cSurfaceQmlStrip* strip = middle->channelStripList()->at(3);
    EXPECT_EQ(strip->GetStripNumber(), 16);
    EXPECT_EQ(strip->faderDriver()->netObjectName(), "Editor Qml Control Surface Motor Fader 16");
    EXPECT_EQ(strip->prePostSwitchDriver()->netObjectName(),
              "Editor Qml Control Surface Bank 2 Channel 3 PrePost Switch");
    EXPECT_EQ(middle->layerSwitchDrivers()->at(5)->netObjectName(),
              "Editor Qml Control Surface Fader Bank 2 Layer 6 Switch");
    EXPECT_EQ(backEnd->softkeyLedDriverList()->at(11)->netObjectName(), "Editor Qml Control Surface Soft Key 12 Led");
    const auto& links = mRecorder.mLinks;
    EXPECT_NE(std::find(links.begin(), links.end(),
                        sRecordedLink{"Channel Middle Bank Switcher", 0x134D + 3,
                                      "Editor Qml Control Surface Bank 2 Channel 3 PrePost LED", 0x1000, false, 0, 1}),
              links.end()) << "a strip's indicator follows its bank switcher";
    Delete(backEnd);
}

TEST_F(SurfaceQmlBackEndTest, TheBankSelectionIsReadAtStartAndWrittenAtTheEnd)
{
    const struct
    {
        int mSavedIndex;
        bool mSavedVisible;
        int mSelected;
    } cases[] = {{-1, false, -1}, {2, true, 2}, {3, true, -1}, {7, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mSavedIndex);
        QSettings().setValue("SelectedBankIndex", c.mSavedIndex);
        QSettings().setValue("SelectedBankVisible", c.mSavedVisible);
        auto backEnd = Make(UNIT_TYPE_VARO_C);
        EXPECT_EQ(backEnd->bankList()->indexOf(backEnd->selectedBank()), c.mSelected);
        EXPECT_EQ(backEnd->selectedBankVisible(), c.mSavedVisible);
        backEnd->setSelectedBank(backEnd->bankList()->at(1));
        backEnd->setSelectedBankVisible(!c.mSavedVisible);
        Delete(backEnd);
        EXPECT_EQ(QSettings().value("SelectedBankIndex").toInt(), 1);
        EXPECT_EQ(QSettings().value("SelectedBankVisible").toBool(), !c.mSavedVisible);
    }
}

// The program's last pass ends without deleting the back end: the end of the event loop stores
// the selection already, and the back end's own end then has nothing left to write.
TEST_F(SurfaceQmlBackEndTest, TheBankSelectionIsWrittenWhenTheEventLoopEnds)
{
    QSettings().setValue("SelectedBankIndex", -1);
    QSettings().setValue("SelectedBankVisible", false);
    auto backEnd = Make(UNIT_TYPE_VARO_C);
    backEnd->setSelectedBank(backEnd->bankList()->at(2));
    backEnd->setSelectedBankVisible(true);
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_EQ(QSettings().value("SelectedBankIndex").toInt(), 2);
    EXPECT_TRUE(QSettings().value("SelectedBankVisible").toBool());
    Delete(backEnd);
}

TEST_F(SurfaceQmlBackEndTest, TheScenePanelFollowsTheLastRecalledPreferenceAndTheRotaryDriverIsLetGoFirst)
{
    cPreferencesManagerClient preferences;
    cUIManagerHolder::Instance()->SetPreferencesManagerClient(&preferences);
    preferences.SetSceneDisplayLastRecalled(1);
    mSystem.DeliverAll();
    ASSERT_TRUE(preferences.GetSceneDisplayLastRecalled());
    auto backEnd = Make(UNIT_TYPE_VARO_A);
    EXPECT_TRUE(backEnd->showLastRecalledScene());
    QSignalSpy shown(backEnd.get(), &cSurfaceQmlBackEnd::showLastRecalledSceneChanged);
    preferences.SetSceneDisplayLastRecalled(0);
    mSystem.DeliverAll();
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(backEnd->showLastRecalledScene());

    bool clearedFirst = false;
    cSurfaceQmlBackEnd* raw = backEnd.get();
    QObject::connect(raw, &cSurfaceQmlBackEnd::rotaryFunctionDriverChanged,
                     [&clearedFirst, raw] { clearedFirst = raw->rotaryFunctionDriver() == nullptr; });
    Delete(backEnd);
    EXPECT_TRUE(clearedFirst);
    cUIManagerHolder::Instance()->SetPreferencesManagerClient(nullptr);
}

TEST_F(SurfaceQmlBackEndTest, TabWithoutASelectedBankSelectsTheFirst)
{
    QSettings().setValue("SelectedBankIndex", -1);
    auto backEnd = Make(UNIT_TYPE_VARO_A);
    QSignalSpy selected(backEnd.get(), &cSurfaceQmlBackEnd::selectedBankChanged);
    backEnd->tabPressed();
    EXPECT_EQ(backEnd->selectedBank(), backEnd->bankList()->at(0));
    backEnd->backTabPressed();
    EXPECT_EQ(selected.count(), 1);
    Delete(backEnd);
}

TEST_F(SurfaceQmlBackEndTest, TheLayerKeysStepAndWrap)
{
    auto backEnd = Make(UNIT_TYPE_VARO_A);
    cSurfaceQmlBank* bank = backEnd->bankList()->at(0);
    QQmlObjectListModel<cQtSignalSlotSwitchDriver>& layers = *bank->layerSwitchDrivers();
    bank->changeCurrentLayerToNext(true);
    for (int i = 0; i < layers.count(); ++i)
        EXPECT_FALSE(layers.at(i)->GetValue()) << "nothing while no layer key is lit";

    const struct
    {
        int mLit;
        bool mUp;
        int mPressed;
    } steps[] = {{0, true, 5}, {5, false, 0}, {2, true, 1}, {2, false, 3}};
    for (const auto& step : steps) {
        for (int i = 0; i < layers.count(); ++i)
            FromSurface(layers.at(i), i == step.mLit ? 1 : 0);
        EXPECT_EQ(bank->GetCurrentLayerIndex(), step.mLit);
        bank->changeCurrentLayerToNext(step.mUp);
        EXPECT_TRUE(layers.at(step.mPressed)->GetValue()) << step.mLit << (step.mUp ? " up" : " down");
    }

    bank->BankSwitcherLayerChange(BANK_RIGHT, 4);
    EXPECT_EQ(bank->GetCurrentLayer(), 0) << "another bank's layer";
    bank->BankSwitcherLayerChange(BANK_LEFT, 4);
    EXPECT_EQ(bank->GetCurrentLayer(), 4);
    Delete(backEnd);
}

class SurfaceQmlStripTest : public SurfaceQmlBackEndTest
{
protected:
    void SetUp() override
    {
        SurfaceQmlBackEndTest::SetUp();
        mBackEnd = Make(UNIT_TYPE_VARO_A);
        mStrip = mBackEnd->bankList()->at(0)->channelStripList()->at(0);
    }
    void TearDown() override
    {
        Delete(mBackEnd);
        SurfaceQmlBackEndTest::TearDown();
    }
    // The rotary's function, its type and the value of the rotary of that function, as the
    // surface would set them.
    QString RotaryText(int function, int type, int value)
    {
        FromSurface(mBackEnd->rotaryFunctionDriver(), UBYTE(function));
        FromSurface(mStrip->currentRotaryTypeDriver(), UBYTE(type));
        mStrip->rotaryDriverList()->at(function)->WriteControllerValue(UWORD(value));
        return mStrip->rotaryValue();
    }

    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
    cSurfaceQmlStrip* mStrip = nullptr;
};

// QML lets go of each driver before it goes: as its property's signal comes, the property reads
// null, and the rotary list is empty.
TEST_F(SurfaceQmlStripTest, EveryDriverPropertyReadsNullWhenItsSignalComesAtTheEnd)
{
    const struct
    {
        const char* mProperty;
        void (cSurfaceQmlStrip::*mChanged)();
    } drivers[] = {
        {"prePostSwitchDriver", &cSurfaceQmlStrip::prePostSwitchDriverChanged},
        {"prePostLEDDriver", &cSurfaceQmlStrip::prePostLEDDriverChanged},
        {"prePostModeDriver", &cSurfaceQmlStrip::prePostModeDriverChanged},
        {"onSwitchDriver", &cSurfaceQmlStrip::onSwitchDriverChanged},
        {"onLEDDriver", &cSurfaceQmlStrip::onLEDDriverChanged},
        {"onModeDriver", &cSurfaceQmlStrip::onModeDriverChanged},
        {"muteSwitchDriver", &cSurfaceQmlStrip::muteSwitchDriverChanged},
        {"dcaMuteLEDDriver", &cSurfaceQmlStrip::dcaMuteLEDDriverChanged},
        {"selSwitchDriver", &cSurfaceQmlStrip::selSwitchDriverChanged},
        {"mixSwitchDriver", &cSurfaceQmlStrip::mixSwitchDriverChanged},
        {"mixLEDDriver", &cSurfaceQmlStrip::mixLEDDriverChanged},
        {"paflSwitchDriver", &cSurfaceQmlStrip::paflSwitchDriverChanged},
        {"channelNameDriver", &cSurfaceQmlStrip::channelNameDriverChanged},
        {"channelColorDriver", &cSurfaceQmlStrip::channelColorDriverChanged},
        {"channelTop1TextDriver", &cSurfaceQmlStrip::channelTop1TextDriverChanged},
        {"faderDriver", &cSurfaceQmlStrip::faderDriverChanged},
        {"channelMeterDriver", &cSurfaceQmlStrip::channelMeterDriverChanged},
        {"channelGRMeterDriver", &cSurfaceQmlStrip::channelGRMeterDriverChanged},
        {"channelGateActiveLEDDriver", &cSurfaceQmlStrip::channelGateActiveLEDDriverChanged},
        {"channelPeakLEDDriver", &cSurfaceQmlStrip::channelPeakLEDDriverChanged},
        {"currentRotaryTypeDriver", &cSurfaceQmlStrip::currentRotaryTypeDriverChanged},
    };
    int driverProperties = 0;
    const QMetaObject* meta = mStrip->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        driverProperties += QByteArray(meta->property(i).name()).endsWith("Driver") ? 1 : 0;
    EXPECT_EQ(driverProperties, int(std::size(drivers))) << "every driver property is listed";

    std::vector<std::string> letGo;
    for (const auto& driver : drivers) {
        const char* name = driver.mProperty;
        QObject::connect(mStrip, driver.mChanged, [this, name, &letGo] {
            if (mStrip->property(name).value<QObject*>() == nullptr)
                letGo.push_back(name);
        });
    }
    int rotariesLeft = -1;
    QObject::connect(mStrip, &cSurfaceQmlStrip::rotaryDriverListChanged,
                     [this, &rotariesLeft] { rotariesLeft = mStrip->rotaryDriverList()->count(); });
    Delete(mBackEnd);
    EXPECT_EQ(letGo.size(), std::size(drivers));
    EXPECT_EQ(rotariesLeft, 0);
}

TEST_F(SurfaceQmlStripTest, TheRotaryReadsItsFunctionsValue)
{
    const struct
    {
        int mFunction;
        int mType;
        int mValue;
        const char* mText;
    } cases[] = {
        {1, 4, 37, "0"}, {1, 4, 36, "L 1"}, {1, 4, 38, "R 1"}, {1, 4, 0, "L 37"}, {1, 4, 74, "R 37"},
        {1, 0, 40, ""}, {0, 0, 0x8000, ""}, {2, 1, 0x8000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mText);
        EXPECT_EQ(RotaryText(c.mFunction, c.mType, c.mValue), c.mText);
    }
}

TEST_F(SurfaceQmlStripTest, ThePadTakesTwentyDecibelsOffTheGainText)
{
    const QString open = RotaryText(0, 1, 0x9800);
    QSignalSpy announced(mStrip, &cSurfaceQmlStrip::rotaryValueChanged);
    FromSurface(mStrip->padSwitchDriver(), 1);
    EXPECT_EQ(announced.count(), 1);
    const QString padded = mStrip->rotaryValue();
    EXPECT_NE(open, padded);
    FromSurface(mStrip->padSwitchDriver(), 0);
    EXPECT_EQ(RotaryText(0, 1, 0x9800 - 5120), padded) << "the pad reads 20 dB lower";
}

TEST_F(SurfaceQmlStripTest, RotaryTypesHaveTheirNamesAndUnknownOnesNone)
{
    cRecordingEventLogger log;
    const char* const names[] = {"None", "Gain", "Trim", "Balance", "Pan", "Compressor Threshold", "HPF Frequency",
                                 "Direct Out", "Send Level", "Channel Level", "AMM Priority Level"};
    for (int type = 0; type < 11; ++type) {
        FromSurface(mStrip->currentRotaryTypeDriver(), UBYTE(type));
        EXPECT_EQ(mStrip->currentRotaryFunctionText(), names[type]);
    }
    FromSurface(mStrip->currentRotaryTypeDriver(), 11);
    EXPECT_EQ(mStrip->currentRotaryFunctionText(), QString());
    EXPECT_EQ(log.CountErrors("Rotary type out of range"), 1);
}

TEST_F(SurfaceQmlStripTest, TheRotaryFunctionAndItsPermissionAreSharedByEveryStrip)
{
    cSurfaceQmlStrip* other = mBackEnd->bankList()->at(1)->channelStripList()->at(7);
    QSignalSpy changed(other, &cSurfaceQmlStrip::currentRotaryFunctionIndexChanged);
    mStrip->setCurrentRotaryFunctionIndex(6);
    EXPECT_EQ(other->currentRotaryFunctionIndex(), 6);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(mStrip->rotaryFunctionTextList(),
              QStringList({"Gain", "Pan", "Unused", "Unused", "Unused", "Unused", "Sends"}));
    Delete(mBackEnd);

    cUIUserProfileManager profiles;
    cUIManagerHolder::Instance()->SetUserProfileManager(&profiles);
    SetCurrentUserPermission(profiles, cSurfaceQmlStrip::kRotaryFunctionPermission, true);
    mBackEnd = Make(UNIT_TYPE_VARO_A);
    mStrip = mBackEnd->bankList()->at(0)->channelStripList()->at(0);
    other = mBackEnd->bankList()->at(1)->channelStripList()->at(7);
    EXPECT_TRUE(mStrip->haveRotaryFunctionPermission());
    SetCurrentUserPermission(profiles, cSurfaceQmlStrip::kRotaryFunctionPermission, false);
    EXPECT_FALSE(mStrip->haveRotaryFunctionPermission());
    EXPECT_FALSE(other->haveRotaryFunctionPermission());
    Delete(mBackEnd);
    cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
    cUIManagerHolder::DeleteInstance();
}

TEST_F(SurfaceQmlStripTest, CustomRotariesAreNamedByTheirModesAndASendByItsBus)
{
    Delete(mBackEnd);
    cUICustomRotaryManager rotaries;
    rotaries.SetCustomRotarySetting(CUSTOM_ROTARY_2, {CUSTOM_ROTARY_MODE_HPF_FREQUENCY, {}});
    cUIManagerHolder::Instance()->SetCustomRotaryManager(&rotaries);
    mBackEnd = Make(UNIT_TYPE_VARO_A);
    mStrip = mBackEnd->bankList()->at(0)->channelStripList()->at(0);
    EXPECT_EQ(mStrip->rotaryFunctionTextList(),
              QStringList({"Gain", "Pan", "Unused", "HPF Frequency", "Unused", "Unused", "Sends"}));

    QSignalSpy changed(mStrip, &cSurfaceQmlStrip::rotaryFunctionTextListChanged);
    rotaries.SetCustomRotarySetting(CUSTOM_ROTARY_4, {CUSTOM_ROTARY_MODE_SEND_LEVEL, {CST_STEREO_AUX, 2}});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(mStrip->rotaryFunctionTextList().at(5), "Send Level  StAux 3");

    cRecordingEventLogger log;
    rotaries.SetCustomRotarySetting(CUSTOM_ROTARY_NONE, {CUSTOM_ROTARY_MODE_DIRECT_OUT, {}});
    EXPECT_EQ(log.CountErrors("Unknown Custom Rotary ID 4"), 1);
    EXPECT_EQ(changed.count(), 1);
    Delete(mBackEnd);
    cUIManagerHolder::Instance()->SetCustomRotaryManager(nullptr);
    cUIManagerHolder::DeleteInstance();
}

} // namespace
