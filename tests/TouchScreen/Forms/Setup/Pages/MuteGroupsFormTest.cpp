#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsQuickWidget.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "KVNet/Core/SystemBuilder.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSizeF>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr const char* kDCA = cMuteGroupsForm::kDCAObject;
constexpr const char* kBankSwitcher = cMuteGroupsForm::kBankSwitcherObject;

// The mute groups form in a form of the test's own on the offline rack and surface. Every case
// puts back the mutes, PAFLs and assignments it changes and the surface's PAFL number.
class MuteGroupsFormTest : public cOfflineFormSuiteTest
{
protected:
    // The view draws with the graphics factory's looks, as in the program; the engine, with
    // everything its views made, goes with the suite, after the system.
    static void SetUpTestSuite()
    {
        cQMLEngineManager::Instance()->AddImageProvider(QStringLiteral("graphicsfactory"),
                                                        [] { return new cQMLFactoryImageProvider; });
        cOfflineFormSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        cQMLEngineManager::DeleteInstance();
    }
    MuteGroupsFormTest()
        : cOfflineFormSuiteTest(QSize(770, 502))
    {
    }
    ~MuteGroupsFormTest() override
    {
        for (const auto& parameter : mTouched)
            ToRack(parameter.first, parameter.second, 0);
        SetSurfacePAFL(0);
    }
    cMuteGroupsForm* Make()
    {
        auto* form = new cMuteGroupsForm(cControlData(mRecord), mForm);
        mForm->AddChildForm(form);
        form->show();
        SettleAll();
        return form;
    }
    // Until the system builder has made (and removed) every link asked of it.
    static void SettleAll()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(QTest::qWaitFor(
            [] {
                Settle();
                QCoreApplication::processEvents();
                return !gSystemBuilder->IsBusy();
            },
            5000));
    }
    // The driver reads the switch between press and release, as a finger holds it.
    static void Press(cSwitchWidget* button)
    {
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        SettleAll();
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        SettleAll();
    }
    int Value(const char* object, UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(object, parameter);
        return bytes.empty() ? -1 : bytes.back();
    }
    // A change made elsewhere (another screen, the surface's keys).
    void ToRack(const std::string& object, UWORD parameter, UBYTE value)
    {
        const cNetObject* target = RackObject(object.c_str());
        ASSERT_NE(target, nullptr);
        PostToObject(System().Rack().System(), *target, parameter, {value});
        SettleAll();
    }
    void SetSurfacePAFL(UBYTE pafl) { ToRack(kBankSwitcher, cMuteGroupsForm::kSurfacePAFLParameter, pafl); }
    void Touched(const char* object, UWORD parameter) { mTouched.emplace_back(object, parameter); }
    // The view's pictures load on Qt's image thread: a picture of the form waits for them.
    static bool ImagesLoading(const QQuickItem* item)
    {
        const QVariant status = item->property("status");
        const QVariant source = item->property("source");
        // Image.Loading
        if (status.isValid() && source.isValid() && !source.toUrl().isEmpty() && status.toInt() == 2)
            return true;
        for (const QQuickItem* child : item->childItems())
            if (ImagesLoading(child))
                return true;
        return false;
    }
    static void PictureOf(cMuteGroupsForm* form, const char* name)
    {
        QQuickItem* root = form->GetQuickWidget()->rootObject();
        EXPECT_TRUE(QTest::qWaitFor([&] { return root != nullptr && !ImagesLoading(root); }, 3000));
        QTest::qWait(20);
        SavePicture(form, name);
    }
    // The rack parameter a row's switch is linked to for the group.
    static UWORD SendOnParameter(const cRoutingSendData* row, cChannel* group)
    {
        const sRoutingParams record = Holder().GetRoutingManager()->GetRoutingInfo(group, row->Channel());
        return UWORD(record.mOnParam + row->ParameterOffset());
    }

    std::vector<std::pair<std::string, UWORD>> mTouched;
};

// The parameters of the mute groups: DCAs 24 to 31, ten PAFLs each.
TEST_F(MuteGroupsFormTest, TheGroupsParametersAreThoseOfDCAs24To31)
{
    EXPECT_EQ(cMuteGroupsForm::MuteParameter(0), 0x1038);
    EXPECT_EQ(cMuteGroupsForm::MuteParameter(2), 0x103A);
    EXPECT_EQ(cMuteGroupsForm::MuteParameter(7), 0x103F);
    EXPECT_EQ(cMuteGroupsForm::PAFLParameter(0, 0), 0x1130);
    EXPECT_EQ(cMuteGroupsForm::PAFLParameter(2, 0), 0x1144);
    EXPECT_EQ(cMuteGroupsForm::PAFLParameter(7, 3), 4470 + 3);
}

// Group 3's Mute and PAFL reach the rack and come back; moving to group 8 leaves group 3 alone.
TEST_F(MuteGroupsFormTest, TheSwitchesFollowTheSelectedGroupBothWays)
{
    cMuteGroupsForm* form = Make();
    EXPECT_EQ(form->objectName(), QLatin1String("Mute Groups Form"));
    EXPECT_EQ(form->mHelpTag, QLatin1String("MuteGroups"));
    form->SetMuteGroupNumber(2);
    SettleAll();
    EXPECT_EQ(form->GetTitleLabel()->GetText(), QLatin1String("Mute Group 3"));
    EXPECT_EQ(form->GetPAFLNumber(), 0);

    Touched(kDCA, 0x103A);
    Touched(kDCA, 0x1144);
    Press(form->GetMuteSwitch());
    EXPECT_EQ(Value(kDCA, 0x103A), 1);
    Press(form->GetPAFLSwitch());
    EXPECT_EQ(Value(kDCA, 0x1144), 1);
    ToRack(kDCA, 0x103A, 0);
    EXPECT_FALSE(form->GetMuteSwitch()->GetIsOn()) << "a change on the rack shows on the switch";

    form->SetMuteGroupNumber(7);
    SettleAll();
    EXPECT_EQ(form->GetTitleLabel()->GetText(), QLatin1String("Mute Group 8"));
    EXPECT_FALSE(form->GetPAFLSwitch()->GetIsOn()) << "group 8's own PAFL state";
    Touched(kDCA, 0x103F);
    Touched(kDCA, 4470);
    Press(form->GetMuteSwitch());
    Press(form->GetPAFLSwitch());
    EXPECT_EQ(Value(kDCA, 0x103F), 1);
    EXPECT_EQ(Value(kDCA, 4470), 1);
    EXPECT_EQ(Value(kDCA, 0x103A), 0) << "group 3's links are gone";

    // Out of range: traced, nothing changes.
    form->SetMuteGroupNumber(8);
    EXPECT_TRUE(Log().HasError("Invalid Mute Group - 8"));
    EXPECT_EQ(form->GetMuteGroupNumber(), 7);
    EXPECT_EQ(form->GetTitleLabel()->GetText(), QLatin1String("Mute Group 8"));
    EXPECT_EQ(form->GetQuickWidget()->GetMuteGroupNumber(), 7);
}

// The PAFL switch listens on the surface's PAFL: a change there moves its link. (The offline
// rack has one PAFL bus, so only PAFL 0's parameters take a value.)
TEST_F(MuteGroupsFormTest, ThePAFLSwitchFollowsTheSurfacesPAFL)
{
    SetSurfacePAFL(0);
    cMuteGroupsForm* form = Make();
    form->SetMuteGroupNumber(0);
    SettleAll();
    Touched(kDCA, 0x1130);
    const auto moveTo = [&](UBYTE pafl) {
        SetSurfacePAFL(pafl);
        return QTest::qWaitFor(
            [&] {
                SettleAll();
                return form->GetPAFLNumber() == pafl;
            },
            5000);
    };
    ASSERT_TRUE(moveTo(2));
    Press(form->GetPAFLSwitch());
    EXPECT_EQ(Value(kDCA, 0x1130), 0) << "PAFL 0's link is gone";
    Press(form->GetPAFLSwitch());
    ASSERT_TRUE(moveTo(0));
    Press(form->GetPAFLSwitch());
    EXPECT_EQ(Value(kDCA, 0x1130), 1) << "and back";
    ToRack(kDCA, 0x1130, 0);
    EXPECT_FALSE(form->GetPAFLSwitch()->GetIsOn());
}

// The members: a model per class, rows linked only once a group is chosen, moved with the group.
TEST_F(MuteGroupsFormTest, TheRowsSetTheSelectedGroupsAssignments)
{
    cMuteGroupsForm* form = Make();
    cMuteGroupsQuickWidget* view = form->GetQuickWidget();
    EXPECT_EQ(view->geometry(), QRect(3, 70, 764, 429));
    for (int channelClass = 0; channelClass < cMuteGroupsQuickWidget::kClassCount; ++channelClass)
        EXPECT_NE(view->GetModel(channelClass), nullptr) << channelClass;
    const QList<cChannel*> inputs = Holder().GetChannelManager()->GetChannels(CST_INPUT);
    ASSERT_FALSE(inputs.isEmpty());
    RoutingModel* rows = view->GetModel(0);
    ASSERT_EQ(rows->count(), inputs.size());
    cRoutingSendData* input1 = rows->at(0);
    EXPECT_EQ(input1->Channel(), inputs.first());

    // Before a group is chosen a press reaches nothing.
    input1->setSendOn(true);
    SettleAll();
    EXPECT_STREQ(input1->RackObjectName(), "");

    form->SetMuteGroupNumber(0);
    SettleAll();
    const std::string group1Object = input1->RackObjectName();
    const UWORD group1Parameter = SendOnParameter(input1, view->GetMuteGroupChannel());
    ASSERT_FALSE(group1Object.empty());
    Touched(group1Object.c_str(), group1Parameter);
    EXPECT_EQ(Value(group1Object.c_str(), group1Parameter), 0) << "the early press reached nothing";
    input1->setSendOn(true);
    SettleAll();
    EXPECT_EQ(Value(group1Object.c_str(), group1Parameter), 1);

    form->SetMuteGroupNumber(1);
    SettleAll();
    const std::string group2Object = input1->RackObjectName();
    const UWORD group2Parameter = SendOnParameter(input1, view->GetMuteGroupChannel());
    ASSERT_NE(std::make_pair(group2Object, group2Parameter), std::make_pair(group1Object, group1Parameter));
    Touched(group2Object.c_str(), group2Parameter);
    EXPECT_FALSE(input1->sendOn()) << "group 2's assignment";
    input1->setSendOn(true);
    SettleAll();
    EXPECT_EQ(Value(group2Object.c_str(), group2Parameter), 1);
    ToRack(group1Object, group1Parameter, 0);
    EXPECT_TRUE(input1->sendOn()) << "group 1's change no longer reaches the row";

    // A new configuration rebuilds the rows and links them to the group again.
    Q_EMIT Holder().MixerConfigurationChanged(false);
    SettleAll();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            SettleAll();
            return view->GetModel(0) != rows && !view->IsWaitingForBuilder();
        },
        5000));
    ASSERT_NE(view->GetModel(0), nullptr);
    ASSERT_GT(view->GetModel(0)->count(), 0);
    EXPECT_EQ(std::string(view->GetModel(0)->at(0)->RackObjectName()), group2Object);
    EXPECT_TRUE(view->GetModel(0)->at(0)->sendOn());
}

// The QML shows the class of the tab chosen, and without the permission a press only explains.
TEST_F(MuteGroupsFormTest, TheViewsTabsChooseTheClassAndThePermissionGuardsTheSwitches)
{
    cMuteGroupsForm* form = Make();
    cMuteGroupsQuickWidget* view = form->GetQuickWidget();
    QQuickItem* root = view->rootObject();
    ASSERT_NE(root, nullptr) << "the view loads";
    for (int tab = 6; tab >= 0; --tab) {
        auto* item = FindItem(root, QStringLiteral("tab%1").arg(tab));
        ASSERT_NE(item, nullptr) << tab;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        SettleAll();
        EXPECT_EQ(view->tabId(), tab);
        EXPECT_EQ(view->routingDataForMuteGroup(), view->GetModel(tab));
    }
    // Sixteen 43 x 43 switches a row, under the shared tabs.
    QQuickItem* grid = FindItem(root, QStringLiteral("MemberGrid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->property("columns").toInt(), 16);
    QQuickItem* first = FindItem(root, QStringLiteral("MuteGroupSwitch0"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(QSizeF(first->width(), first->height()), QSizeF(43, 43));
    QQuickItem* bar = FindItem(root, QStringLiteral("TabBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->property("tabStyle").toString(), QStringLiteral("NORMAL_TAB"));
    PictureOf(form, "MuteGroupsForm");

    form->SetMuteGroupNumber(3);
    SettleAll();
    EXPECT_TRUE(view->haveMuteGroupAssignmentPermission());
    SetCurrentUserPermission(*Holder().GetUserProfileManager(), eUserPermissions(38), false);
    EXPECT_TRUE(view->haveMuteGroupAssignmentPermission()) << "another permission";
    SetCurrentUserPermission(*Holder().GetUserProfileManager(), cMuteGroupsQuickWidget::kAssignmentPermission, false);
    SettleAll();
    EXPECT_FALSE(view->haveMuteGroupAssignmentPermission());
    auto* button = FindItem(root, QStringLiteral("assignButton"));
    ASSERT_NE(button, nullptr);
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    SettleAll();
    for (cRoutingSendData* row : view->GetModel(0)->toList())
        EXPECT_FALSE(row->sendOn());
    EXPECT_NE(FindItem(root, QStringLiteral("UserPermissionsPopup")), nullptr);
    PictureOf(form, "MuteGroupsForm-NoPermission");
}

} // namespace

namespace {

// A rebuild waits for the system builder on the event loop, not on the GUI thread, and not for
// ever: past its bound it traces and rebuilds.
TEST_F(MuteGroupsFormTest, ARebuildWaitsForTheSystemBuilderWithinItsBound)
{
    cMuteGroupsForm* form = Make();
    cMuteGroupsQuickWidget* view = form->GetQuickWidget();
    form->SetMuteGroupNumber(3);
    SettleAll();
    RoutingModel* before = view->GetModel(0);
    gSystemBuilder->EnterBusy();
    view->Reconstruct();
    EXPECT_TRUE(view->IsWaitingForBuilder());
    EXPECT_EQ(view->GetModel(0), before) << "nothing goes while the builder holds links";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->IsWaitingForBuilder(); },
                                cMuteGroupsQuickWidget::kBuilderWaitLimitMs + 3000));
    EXPECT_TRUE(Log().HasError("System builder still busy"));
    EXPECT_NE(view->GetModel(0), before);
    gSystemBuilder->ExitBusy();
    SettleAll();
    EXPECT_STRNE(view->GetModel(0)->at(0)->RackObjectName(), "") << "relinked to the group";
}

// The form goes (as a show recall takes the pages down) with a rebuild and a permission change
// still to come: twice, so that what the first left behind would be met by the second.
TEST_F(MuteGroupsFormTest, TheFormGoesWithItsViewOpenAndChangesPending)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        cMuteGroupsForm* form = Make();
        form->SetMuteGroupNumber(UBYTE(round));
        SettleAll();
        Q_EMIT Holder().MixerConfigurationChanged(false);
        delete form;
        SetCurrentUserPermission(*Holder().GetUserProfileManager(), cMuteGroupsQuickWidget::kAssignmentPermission,
                                 round != 0);
        SettleAll();
    }
}

} // namespace

namespace {

// The soft key set-up is reached from the settings screens only: there the button asks the
// screen for the Surface page and its SoftKeys tab; elsewhere it is hidden.
TEST_F(MuteGroupsFormTest, TheSoftKeyButtonJumpsFromTheSettingsScreensOnly)
{
    cMuteGroupsForm* form = Make();
    ASSERT_TRUE(form->GetJumpToSoftKeyButton()->isVisible());
    const int changes = mDialog.TFTStateChanges();
    const int states = mDialog.ScreenStates().size();
    Press(form->GetJumpToSoftKeyButton());
    EXPECT_EQ(mDialog.TFTStateChanges(), changes + 1);
    EXPECT_EQ(mDialog.GetTFTState(), TFT_STATE_SURFACE_SETUP);
    ASSERT_EQ(mDialog.ScreenStates().size(), states + 1);
    EXPECT_EQ(int(mDialog.ScreenStates().last()), 14);

    for (const eTouchScreenType screen : {TOUCH_SCREEN_PROCESSING, TOUCH_SCREEN_EXTERNAL}) {
        SCOPED_TRACE(int(screen));
        cControlData::cControlDataInternal record(nullptr, {}, screen, nullptr);
        auto* other = new cMuteGroupsForm(cControlData(&record), mForm);
        other->show();
        EXPECT_FALSE(other->GetJumpToSoftKeyButton()->isVisible());
        delete other;
        SettleAll();
    }
}

} // namespace
