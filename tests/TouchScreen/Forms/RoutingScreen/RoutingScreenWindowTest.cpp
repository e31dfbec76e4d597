#include "TouchScreen/Forms/Routing/FollowPanSetting.h"
#include "TouchScreen/Forms/Routing/RoutingForm.h"
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "TouchScreen/Forms/Routing/UIFollowPanSettings.h"

#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/DCASettingsMenu.h"
#include "TouchScreen/Forms/Processing/DirectOutSourceSelectMenu.h"
#include "tests/TouchScreen/Forms/RoutingScreen/RoutingWindowSteps.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QQuickItem>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr const char* kRackList = "Follow Pan Settings";
// "Channel Routing".
constexpr int kChannelRouting = 27;

// The routing screen of the window the program builds, reached through the routing key on the
// offline rack and surface and drawn on the tests' virtual display. Every case leaves input 1
// selected, every permission granted, the setup key off and the rack's follow-pan list as found.
class RoutingScreenWindowTest : public cRoutingWindowSteps<cOfflineShellSuiteTest>
{
protected:
    RoutingScreenWindowTest()
        : mRackList(RackParameter(kRackList, cUIFollowPanSettings::kSettingsParameter))
    {
    }
    ~RoutingScreenWindowTest() override
    {
        if (cRoutingForm* form = ShownForm<cRoutingForm>())
            if (QQuickItem* dialog = Item(form, "FollowPanDialog"))
                QMetaObject::invokeMethod(dialog, "forceClose");
        if (cUISetupSwitchManager* setup = Window().GetSetupSwitchManager())
            Q_EMIT setup->SetupSwitchState(false);
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        if (RackParameter(kRackList, cUIFollowPanSettings::kSettingsParameter) != mRackList)
            ToRack(mRackList);
        Select(Channel(CST_INPUT, 0));
        SettleAll();
    }
    static void ToRack(const std::vector<UBYTE>& list)
    {
        PostToObject(System().Rack().System(), *RackObject(kRackList), cUIFollowPanSettings::kSettingsParameter, list);
        SettleAll();
    }
    static QQuickItem* ItemNamed(QQuickItem* item, const QString& name)
    {
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = ItemNamed(child, name))
                return found;
        return nullptr;
    }
    static QQuickItem* Item(cRoutingForm* form, const char* name)
    {
        return ItemNamed(form->RoutingView()->rootObject(), QLatin1String(name));
    }
    // Waits for the item to be made and its pictures to arrive.
    static QQuickItem* WaitFor(cRoutingForm* form, const char* name)
    {
        QQuickItem* item = nullptr;
        for (int i = 0; i < 100 && item == nullptr; ++i) {
            SettleAll();
            item = Item(form, name);
        }
        QTest::qWait(150);
        SettleAll();
        return item;
    }
    static void Click(QQuickItem* button)
    {
        ASSERT_NE(button, nullptr);
        QMetaObject::invokeMethod(button, "clicked");
        SettleAll();
    }
    // The send rows a group's model (plain or filtered) gives the QML.
    static std::vector<cRoutingSendData*> RowsOf(QAbstractItemModel* model)
    {
        std::vector<cRoutingSendData*> rows;
        if (model == nullptr)
            return rows;
        const int role = model->roleNames().key("qtObject", -1);
        for (int r = 0; r < model->rowCount(); ++r)
            if (auto* row = qobject_cast<cRoutingSendData*>(model->data(model->index(r, 0), role).value<QObject*>()))
                rows.push_back(row);
        return rows;
    }
    static bool Shows(QQuickItem* item) { return item != nullptr && item->isVisible(); }

    const std::vector<UBYTE> mRackList;
};

TEST_F(RoutingScreenWindowTest, TheRoutingKeyShowsTheSelectedInputsDestinationsByStripType)
{
    cRoutingForm* form = OpenRouting(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Window().GetShownHolder(FORM_POSITION_CENTRE)->objectName(), "RoutingFormHolder");
    EXPECT_EQ(form->size(), QSize(790, 600));
    cRoutingQuickWidget* view = form->RoutingView();
    EXPECT_EQ(view->source(), QUrl(QStringLiteral("qrc:/Routing/RoutingScreen.qml")));
    ASSERT_EQ(view->status(), QQuickWidget::Ready);
    EXPECT_EQ(view->type(), cRoutingType::Input);
    // The follow-pan settings are the view's own, as the screen reads them.
    EXPECT_EQ(view->followPanSettings(), view->FollowPanItems());
    EXPECT_NE(view->FollowPanNetObject(), nullptr);

    QQuickItem* page = WaitFor(form, "RoutesOut");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(Item(form, "mixPage")->isVisible());
    EXPECT_TRUE(Shows(Item(form, "sourceRow"))) << "an input shows the global direct out source";

    // One overview block per kind of destination, each of rows of that strip type only.
    RoutingGroupModel* groups = view->routingDataOut();
    ASSERT_GE(groups->size(), 2);
    QStringList names;
    for (int g = 0; g < groups->size(); ++g) {
        cRoutingGroup* group = groups->at(g);
        names << group->name();
        QQuickItem* block = Item(form, QStringLiteral("overviewGroup%1").arg(g).toLatin1().constData());
        ASSERT_NE(block, nullptr) << g;
        EXPECT_EQ(block->isVisible(), group->number() > 0) << g;
        const std::vector<cRoutingSendData*> rows = RowsOf(group->unwrap());
        ASSERT_EQ(int(rows.size()), group->number()) << g;
        for (const cRoutingSendData* row : rows)
            EXPECT_EQ(row->GetChannelStripKey().mChannelStripType, rows.front()->GetChannelStripKey().mChannelStripType)
                << group->name().toStdString();
    }
    EXPECT_EQ(names.removeDuplicates(), 0) << names.join(", ").toStdString();
    EXPECT_GT(view->outCount(), 0);
    SavePicture(&Window(), "RoutingInput1");
}

// The "no channel" picture is decoded only when the screen shows without a channel.
TEST_F(RoutingScreenWindowTest, TheNoChannelPictureIsReadOnlyWhenItShows)
{
    cRoutingForm* form = OpenRouting(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    QQuickItem* picture = WaitFor(form, "noChannelPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->property("source").toUrl().isEmpty()) << "a channel is shown";

    Select(nullptr);
    SettleAll();
    ASSERT_EQ(ShownForm<cRoutingForm>(), form);
    ASSERT_EQ(form->RoutingView()->type(), cRoutingType::None);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->property("source").toUrl(), QUrl(QStringLiteral("qrc:/Backgrounds/No Channel.png")));
    EXPECT_EQ(picture->property("status").toInt(), 1) << "ready";
    SavePicture(&Window(), "RoutingNoChannel");
}

TEST_F(RoutingScreenWindowTest, AMixShowsItsSourcesAndTheFollowMainPanControls)
{
    cRoutingForm* form = OpenRouting(Channel(CST_MONO_AUX, 0));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->RoutingView()->type(), cRoutingType::Mix);
    QQuickItem* page = WaitFor(form, "RoutesIn");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shows(Item(form, "mixPage")));
    EXPECT_FALSE(Shows(Item(form, "inputPage")));
    EXPECT_TRUE(Shows(Item(form, "followMainPanButton")));
    EXPECT_FALSE(Shows(Item(form, "followIndicator"))) << "a mono aux cannot follow main pan";
    EXPECT_TRUE(Shows(Item(form, "overviewBar0")));
    EXPECT_TRUE(Shows(Item(form, "detailPanel0")));
    // The inputs' bars are numbered on every 16th and the last.
    const int inputs = page->property("rows").toInt();
    ASSERT_GT(inputs, 64);
    const struct
    {
        int mBar;
        bool mLabelled;
    } bars[] = {{0, false}, {14, false}, {15, true}, {16, false}, {63, true}, {64, false}, {inputs - 1, true}};
    for (const auto& bar : bars) {
        QQuickItem* shown = ItemNamed(page, QStringLiteral("overviewBar%1").arg(bar.mBar));
        ASSERT_NE(shown, nullptr) << bar.mBar;
        EXPECT_EQ(shown->property("labelled").toBool(), bar.mLabelled) << bar.mBar;
    }
    SavePicture(&Window(), "RoutingAux1");
}

TEST_F(RoutingScreenWindowTest, TheSetupMenuFollowsTheKindOfChannelSelected)
{
    cRoutingForm* form = OpenRouting(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    cFormContextMenu* menu = form->SetupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "RoutingOptionsSetup");
    EXPECT_FALSE(form->DirectOutMenu()->isHidden());
    EXPECT_TRUE(form->DCAMenu()->isHidden());
    cUISetupSwitchManager* setup = Window().GetSetupSwitchManager();
    ASSERT_NE(setup, nullptr);
    Q_EMIT setup->SetupSwitchState(true);
    SettleAll();
    EXPECT_TRUE(menu->GetSetupStrip()->isVisible()) << "an input's setup switch shows the strip";
    ASSERT_TRUE(menu->Open());
    SettleAll();

    Select(Channel(CST_FX_RETURN, 0));
    SettleAll();
    EXPECT_FALSE(menu->IsOpen()) << "an FX return closes \"Routing Options\"";
    EXPECT_FALSE(menu->GetSetupStrip()->isVisible());
    Q_EMIT setup->SetupSwitchState(false);
    Q_EMIT setup->SetupSwitchState(true);
    SettleAll();
    EXPECT_FALSE(menu->GetSetupStrip()->isVisible()) << "the switch is off for an FX return";
    EXPECT_EQ(form->RoutingView()->type(), cRoutingType::Input) << "the view still shows its routing";
    WaitFor(form, "RoutesOut");
    EXPECT_FALSE(Shows(Item(form, "sourceRow")));
    EXPECT_FALSE(Shows(Item(form, "directOutRotary"))) << "an FX return has no direct output";
    Q_EMIT setup->SetupSwitchState(false);

    // Input to DCA while shown: the DCA menu is told it shows before the other that it hides.
    Select(Channel(CST_INPUT, 0));
    SettleAll();
    QStringList told;
    QObject::connect(form->DCAMenu(), &cFormBase::AboutToShowFormSignal, [&told] { told << "DCA shown"; });
    QObject::connect(form->DirectOutMenu(), &cFormBase::AboutToHideFormSignal, [&told] { told << "direct out hidden"; });
    QObject::connect(form->DirectOutMenu(), &cFormBase::AboutToShowFormSignal, [&told] { told << "direct out shown"; });
    Select(Channel(CST_INPUT, 1));
    SettleAll();
    EXPECT_TRUE(told.isEmpty()) << "a second input tells the menus nothing";
    Select(Channel(CST_DCA, 0));
    SettleAll();
    EXPECT_EQ(told, QStringList({"DCA shown", "direct out hidden"}));
    EXPECT_FALSE(form->DCAMenu()->isHidden());
    EXPECT_TRUE(form->DirectOutMenu()->isHidden());
    EXPECT_EQ(form->RoutingView()->type(), cRoutingType::DCA);
    EXPECT_TRUE(Shows(WaitFor(form, "DCAs")));
    SavePicture(&Window(), "RoutingDCA1");
    QObject::disconnect(form->DCAMenu(), &cFormBase::AboutToShowFormSignal, nullptr, nullptr);
    QObject::disconnect(form->DirectOutMenu(), &cFormBase::AboutToHideFormSignal, nullptr, nullptr);
    QObject::disconnect(form->DirectOutMenu(), &cFormBase::AboutToShowFormSignal, nullptr, nullptr);
}

TEST_F(RoutingScreenWindowTest, AFormHasItsRoutingOptionsForTheSelectionBeforeItIsFirstShown)
{
    cRoutingForm* shown = OpenRouting(Channel(CST_INPUT, 0));
    ASSERT_NE(shown, nullptr);
    const struct
    {
        eChannelStripType mType;
        bool mDirectOut;
        bool mDCA;
    } selections[] = {{CST_DCA, false, true}, {CST_INPUT, true, false}};
    for (const auto& s : selections) {
        Select(Channel(s.mType, 0));
        SettleAll();
        cRoutingForm form(*shown, nullptr);
        EXPECT_FALSE(form.IsShowing());
        cFormContextMenu* menu = form.SetupMenu();
        ASSERT_NE(menu, nullptr) << int(s.mType);
        EXPECT_EQ(menu->mHelpTag, QStringLiteral("DirectOutSourceSetup"));
        for (cFormBase* setup : {static_cast<cFormBase*>(form.DirectOutMenu()), static_cast<cFormBase*>(form.DCAMenu())}) {
            ASSERT_NE(setup, nullptr);
            EXPECT_EQ(setup->parentWidget(), static_cast<QWidget*>(menu->mMenuPanel));
            EXPECT_EQ(setup->geometry(), cQRVScreenScaling::GetScaledGeometry(0, 0, 270, 180));
        }
        EXPECT_EQ(!form.DirectOutMenu()->isHidden(), s.mDirectOut) << int(s.mType);
        EXPECT_EQ(!form.DCAMenu()->isHidden(), s.mDCA) << int(s.mType);
    }
}

TEST_F(RoutingScreenWindowTest, TheFollowPanDialogAsksBeforeItMovesPansAndClosesWithoutRouting)
{
    // The offline configuration has no stereo mix; the rack keeps the list it is given.
    ToRack({CST_MONO_AUX, 0, 0, 0, CST_MONO_AUX, 1, 0, 1});
    cRoutingForm* form = OpenRouting(Channel(CST_MONO_AUX, 0));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(WaitFor(form, "followMainPanButton"), nullptr);
    Click(Item(form, "followMainPanButton"));
    QQuickItem* dialog = WaitFor(form, "FollowPanDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(form->RoutingView()->followPanDialogShowing());
    EXPECT_TRUE(Shows(Item(form, "setting1")));
    EXPECT_FALSE(Item(form, "applyButton")->isEnabled());

    // Turning follow on moves pans: Apply asks first, and "No" keeps the edit.
    cFollowPanSetting* first = form->RoutingView()->FollowPanItems()->at(0);
    first->setFollow(true);
    SettleAll();
    EXPECT_TRUE(Item(form, "applyButton")->isEnabled());
    Click(Item(form, "applyButton"));
    QQuickItem* confirm = Item(form, "confirmApplyPopup");
    ASSERT_TRUE(Shows(confirm));
    EXPECT_EQ(ItemNamed(confirm, "popupTitle")->property("text").toString(), "Confirm apply");
    SavePicture(&Window(), "RoutingFollowPanConfirm");
    Click(ItemNamed(confirm, "popupButton1"));
    EXPECT_FALSE(Shows(confirm));
    EXPECT_TRUE(form->RoutingView()->followPanSettingsDirty());
    EXPECT_EQ(RackParameter(kRackList, 0x1000), std::vector<UBYTE>({CST_MONO_AUX, 0, 0, 0, CST_MONO_AUX, 1, 0, 1}));

    // Closing with the edit asks; "Cancel" goes back to it.
    Click(Item(form, "closeButton"));
    QQuickItem* unsaved = Item(form, "saveChangesPopup");
    ASSERT_TRUE(Shows(unsaved));
    EXPECT_EQ(ItemNamed(unsaved, "popupTitle")->property("text").toString(), "Unsaved Changes");
    Click(ItemNamed(unsaved, "popupButton2"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(form->RoutingView()->followPanSettingsDirty());
    SavePicture(&Window(), "RoutingFollowPanDialog");

    // Losing "Channel Routing" discards the edit and closes the dialog.
    tUserPermissions permissions = AllPermissions();
    permissions[size_t(kChannelRouting)] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    SettleAll();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(form->RoutingView()->followPanDialogShowing());
    EXPECT_FALSE(form->RoutingView()->followPanSettingsDirty());
    EXPECT_FALSE(first->follow());
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    SettleAll();

    // Apply confirmed sends the list to the rack.
    Click(Item(form, "followMainPanButton"));
    ASSERT_TRUE(dialog->isVisible());
    form->RoutingView()->FollowPanItems()->at(0)->setFollow(true);
    SettleAll();
    Click(Item(form, "applyButton"));
    Click(ItemNamed(Item(form, "confirmApplyPopup"), "popupButton0"));
    EXPECT_EQ(RackParameter(kRackList, 0x1000), std::vector<UBYTE>({CST_MONO_AUX, 0, 1, 0, CST_MONO_AUX, 1, 0, 1}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(Item(form, "applyButton")->isEnabled());

    // The invert of a mix that does not follow moves no pan: Apply sends it at once.
    form->RoutingView()->FollowPanItems()->at(1)->setInvert(false);
    SettleAll();
    Click(Item(form, "applyButton"));
    EXPECT_FALSE(Shows(Item(form, "confirmApplyPopup")));
    EXPECT_EQ(RackParameter(kRackList, 0x1000), std::vector<UBYTE>({CST_MONO_AUX, 0, 1, 0, CST_MONO_AUX, 1, 0, 0}));

    // Discard puts the edits back and leaves the dialog open and clean.
    form->RoutingView()->FollowPanItems()->at(1)->setFollow(true);
    SettleAll();
    Click(Item(form, "discardButton"));
    EXPECT_FALSE(form->RoutingView()->FollowPanItems()->at(1)->follow());
    EXPECT_FALSE(Item(form, "discardButton")->isEnabled());
    Click(Item(form, "closeButton"));
    EXPECT_FALSE(dialog->isVisible()) << "a clean dialog closes without asking";
    EXPECT_FALSE(Shows(Item(form, "saveChangesPopup")));
}

TEST_F(RoutingScreenWindowTest, HelpFollowsTheViewUnlessTheMenuIsOpenAndTheMenuSitsUnderTheTitle)
{
    cRoutingForm* form = OpenRouting(Channel(CST_INPUT, 0));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetLinkedChild(), static_cast<cHelpLinkedObject*>(form->RoutingView()));
    ASSERT_TRUE(form->SetupMenu()->Open());
    SettleAll();
    EXPECT_NE(form->GetLinkedChild(), static_cast<cHelpLinkedObject*>(form->RoutingView()));
    form->SetupMenu()->ExternalCloseRequest(QPoint(0, 0));
    SettleAll();
    EXPECT_FALSE(form->SetupMenu()->IsOpen());

    EXPECT_EQ(form->GetContextMenuSetupGeometry(), QRect(0, 40, 790, 600));
    // Each side scaled and cut on its own: 40 x 1.33 = 53.2, 790 x 1.33 = 1050.7, 600 x 1.33 = 798.
    cScreenScaling::SetScalingFactor(1.33);
    const QRect scaled = form->GetContextMenuSetupGeometry();
    cScreenScaling::SetScalingFactor(1.0);
    EXPECT_EQ(scaled, QRect(0, 53, 1050, 798));
}

} // namespace
