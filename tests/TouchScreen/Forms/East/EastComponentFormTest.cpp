#include "TouchScreen/Forms/East/EastComponentForm.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/PageControl.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastComponentBlock.h"
#include "TouchScreen/Forms/East/EastComponentPage.h"
#include "TouchScreen/Forms/East/EastSetupForm.h"
#include "TouchScreen/Forms/East/EastSetupOptionsWidget.h"
#include "TouchScreen/Forms/East/EastSetupQuickForm.h"
#include "TouchScreen/Forms/EastWestSettingsSceneList.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/East/EastQmlImages.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tQuick = cEastSetupQuickForm;

sSoftControlPage PageOf(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom,
                        eSoftRotaryBlockBehaviour behaviour = SRBB_FOLLOW_SEL)
{
    sSoftControlPage page;
    page.TopBlock.BlockType = top;
    page.BottomBlock.BlockType = bottom;
    page.TopBlock.Behaviour = behaviour;
    page.BottomBlock.Behaviour = behaviour;
    return page;
}

// A send-levels page to mono aux 1 to 3 above and stereo aux 1 to 3 below, as the setup makes it.
sSoftControlPage SendsPage()
{
    sSoftControlPage page = PageOf(SRBT_SEND_LEVELS, SRBT_SEND_LEVELS);
    for (int rotary = 0; rotary < sSoftControlBlock::kRotaries; ++rotary) {
        page.TopBlock.SendChannels[rotary] = {CST_MONO_AUX, UBYTE(rotary)};
        page.BottomBlock.SendChannels[rotary] = {CST_STEREO_AUX, UBYTE(rotary)};
    }
    return page;
}

// The East column on the offline surface's soft rotary pages, with the screen's soft rotary
// manager and a setup switch of its own. A writer stands for the surface's other editors: it
// stores pages on the surface the way the setup does. Every case puts the three pages and the
// surface's current page back to none and 0.
class EastComponentFormTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cOfflineFormSuiteTest::SetUpTestSuite();
        InstallEastQmlImages();
    }
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        TakeDownEastQmlEngine();
    }
    EastComponentFormTest()
        : cOfflineFormSuiteTest(QSize(112, 541))
    {
        // The channel and FX unit tables the options' value controls step through.
        cProjectUIUtility::Init();
        mSetup = new cUISetupSwitchManager("Un East Test Setup Switch Manager");
        mRecord = new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, mSetup);
        {
            cMessagesPollLocker lock;
            mManager = std::make_unique<cTFTSoftRotaryManager>(TOUCH_SCREEN_UNIFIED);
            mManager->CreateAssignments();
            const std::string store = SurfaceObjectPath(cTFTSoftRotaryManager::kPageStoreName);
            for (UBYTE page = 0; page < 3; ++page) {
                const QByteArray name = QStringLiteral("East Test Page Writer %1").arg(page).toLatin1();
                mWriters[page] = std::make_unique<cSoftRotaryControlPageNetObject>(nullptr, name.constData());
                mWriters[page]->CreateAssignments(store.c_str(), UWORD(0x1000 + page), 0);
            }
        }
        SettleAll();
    }
    ~EastComponentFormTest() override
    {
        delete mEast.data();
        for (UBYTE page = 0; page < 3; ++page)
            Store(page, sSoftControlPage());
        mManager->SetCurrentPage(0);
        SettleAll();
        {
            cMessagesPollLocker lock;
            for (auto& writer : mWriters)
                writer.reset();
            mManager.reset();
        }
        cControlData(mRecord).DestroyControlData();
    }

    static void SettleAll()
    {
        for (int round = 0; round < 6; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    template <typename tCondition>
    static bool WaitFor(tCondition condition)
    {
        for (int round = 0; round < 40 && !condition(); ++round)
            SettleAll();
        return condition();
    }
    void Store(UBYTE page, const sSoftControlPage& record)
    {
        {
            cMessagesPollLocker lock;
            mWriters[page]->SendSoftPage(record);
        }
        SettleAll();
    }
    sSoftControlPage Stored(UBYTE page) const
    {
        cMessagesPollLocker lock;
        return mWriters[page]->GetCurrentPage();
    }
    cEastComponentForm* Make()
    {
        mEast = new cEastComponentForm(cControlData(mRecord), mForm);
        mForm->AddChildForm(mEast);
        mEast->show();
        SettleAll();
        return mEast;
    }
    cEastComponentPage* Page(int index) const { return mEast->GetPage(index); }
    bool Settled() const { return !mEast->IsSliding(); }
    // A slide takes its 400 ms on the clock.
    bool SlideEnds() const
    {
        return QTest::qWaitFor([this] { return Settled(); }, 5 * cEastComponentForm::kSlideMilliseconds);
    }
    void Save(QWidget* widget, const char* name) const
    {
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        EXPECT_TRUE(widget->grab().save(QDir(QStringLiteral(PICTURES_DIR)).filePath(QString::fromLatin1(name))));
    }
    // The setup's item of that name, through the visual children: a repeater's items are no
    // QObject children of anything.
    static QQuickItem* FindItem(QQuickItem* item, const QString& name)
    {
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = FindItem(child, name))
                return found;
        return nullptr;
    }
    // The "Available Views" tile of that view type.
    static QQuickItem* AvailableTile(tQuick* quick, int type)
    {
        for (int index = 0; index < quick->GetAvailableTypes().size(); ++index) {
            QQuickItem* tile = FindItem(quick->rootObject(), QStringLiteral("availableItem%1").arg(index));
            if (tile != nullptr && tile->property("type").toInt() == type)
                return tile;
        }
        return nullptr;
    }
    static QPoint CentreOf(const QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // A finger put down on the setup at one point, moved in steps with the button held and
    // lifted at another.
    static void Drag(QQuickWidget* view, QPoint from, QPoint to)
    {
        auto send = [view](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        constexpr int kSteps = 8;
        for (int step = 1; step <= kSteps; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / kSteps, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
        QCoreApplication::processEvents();
    }

    cUISetupSwitchManager* mSetup = nullptr;
    cControlData::cControlDataInternal* mRecord = nullptr;
    std::unique_ptr<cTFTSoftRotaryManager> mManager;
    std::unique_ptr<cSoftRotaryControlPageNetObject> mWriters[3];
    QPointer<cEastComponentForm> mEast;
};

// With s = 1 a 541-high page leaves 539 for the blocks: odd, so a 1-pixel separator.
TEST(EastPageLayout, TheBlocksShareThePageAroundTheSeparator)
{
    struct sCase
    {
        QSize mSize;
        double mScaling;
        QRect mTop;
        QRect mSeparator;
        QRect mBottom;
    };
    const sCase cases[] = {
        {{112, 541}, 1.0, {1, 1, 111, 269}, {1, 270, 111, 1}, {1, 271, 111, 269}},
        {{112, 542}, 1.0, {1, 1, 111, 269}, {1, 270, 111, 2}, {1, 272, 111, 269}},
        {{168, 812}, 1.5, {1, 1, 167, 403}, {1, 404, 167, 3}, {1, 407, 167, 403}},
    };
    for (const sCase& c : cases) {
        const cEastComponentPage::sLayout layout = cEastComponentPage::LayoutFor(c.mSize, c.mScaling);
        EXPECT_EQ(layout.mTop, c.mTop) << c.mSize.height();
        EXPECT_EQ(layout.mSeparator, c.mSeparator) << c.mSize.height();
        EXPECT_EQ(layout.mBottom, c.mBottom) << c.mSize.height();
    }
}

TEST_F(EastComponentFormTest, EachPageShowsTheBlocksOrScenesItsRecordNames)
{
    Select(Channel(CST_INPUT, 0));
    Store(0, PageOf(SRBT_GATE_PART1, SRBT_COMP_PART1));
    Store(1, PageOf(SRBT_SEND_LEVELS, SRBT_SEND_LEVELS));
    Store(2, PageOf(SRBT_SCENES, SRBT_SCENES));
    cEastComponentForm* east = Make();
    EXPECT_EQ(east->objectName(), QLatin1String("EastComponentForm"));
    ASSERT_TRUE(WaitFor([this] { return Page(0)->GetTopBlock() != nullptr && Page(2)->GetScenesList() != nullptr; }));
    EXPECT_EQ(Page(0)->GetTopBlock()->geometry(), QRect(1, 1, 111, 269));
    EXPECT_EQ(Page(0)->GetBottomBlock()->geometry(), QRect(1, 271, 111, 269));
    EXPECT_EQ(Page(0)->GetBottomBlock()->GetBlock().BlockType, SRBT_COMP_PART1);
    EXPECT_TRUE(Page(0)->IsActive());
    EXPECT_FALSE(Page(1)->IsActive());
    // Each block of a gate and compressor page has its copy/paste/reset and listen frames.
    ASSERT_NE(Page(0)->GetCPRHighlight(false), nullptr);
    EXPECT_EQ(Page(0)->GetCPRHighlight(false)->objectName(), QLatin1String("BottomCPRHighlight"));
    EXPECT_EQ(Page(0)->GetCPRHighlight(false)->geometry(), QRect(1, 270, 114, 271));
    ASSERT_NE(Page(0)->GetListenHighlight(true), nullptr);
    // Rounded where they meet the panel's left edge: the top block's upper corner, the bottom's lower.
    for (bool top : {true, false}) {
        EXPECT_EQ(Page(0)->GetCPRHighlight(top)->RoundedCornerFlags(), top ? 1 : 4) << top;
        EXPECT_EQ(Page(0)->GetListenHighlight(top)->RoundedCornerFlags(), top ? 1 : 4) << top;
    }
    // The indicator is drawn wide, the picture kept square and centred, so the frame shows it whole.
    for (cHighlightWidget* highlight : {static_cast<cHighlightWidget*>(Page(0)->GetCPRHighlight(true)),
                                        static_cast<cHighlightWidget*>(Page(0)->GetListenHighlight(false))}) {
        ASSERT_NE(highlight->Indicator(), nullptr);
        EXPECT_EQ(highlight->Indicator()->size(), QSize(240, 40));
        EXPECT_NEAR(highlight->Indicator()->geometry().center().x(), highlight->width() / 2, 1);
        // Shown here as their managers show them while a task is armed.
        highlight->show();
    }
    // The copy frame dressed as its manager dresses it for a copy.
    Page(0)->GetCPRHighlight(true)->UpdateColour(QColor(46, 204, 113, 200));
    Page(0)->GetCPRHighlight(true)->UpdateIcon(QStringLiteral("COPY_INDICATOR_ICON"));
    Page(0)->GetCPRHighlight(true)->UpdateText(QStringLiteral("Copy"));
    Save(east, "EastGateAndCompressorHighlights.png");
    Page(0)->GetCPRHighlight(true)->hide();
    Page(0)->GetListenHighlight(false)->hide();
    EXPECT_EQ(Page(1)->GetCPRHighlight(true), nullptr) << "send levels have none";
    EXPECT_EQ(Page(2)->GetScenesList()->GetListName(), QByteArray("East Page 3 Scenes List Un"));
    EXPECT_EQ(Page(2)->GetTopBlock(), nullptr);
    Save(east, "EastGateAndCompressorPage.png");

    // The same record again leaves the blocks as they are; another rebuilds them.
    QPointer<cEastComponentBlock> top(Page(0)->GetTopBlock());
    const int builds = Page(0)->BuildCount();
    Page(0)->ResetPage(false);
    EXPECT_EQ(top.data(), Page(0)->GetTopBlock());
    EXPECT_EQ(Page(0)->BuildCount(), builds);

    // Scenes to blocks drops the list; blocks to scenes drops the blocks.
    Store(2, PageOf(SRBT_GATE_PART1, SRBT_GATE_PART2));
    ASSERT_TRUE(WaitFor([this] { return Page(2)->GetTopBlock() != nullptr; }));
    EXPECT_EQ(Page(2)->GetScenesList(), nullptr);
    // A gate over its second part is framed whole, rounded at the top and the bottom.
    ASSERT_NE(Page(2)->GetCPRHighlight(true), nullptr);
    EXPECT_EQ(Page(2)->GetCPRHighlight(false), nullptr);
    EXPECT_EQ(Page(2)->GetCPRHighlight(true)->RoundedCornerFlags(), 5);
    EXPECT_EQ(Page(2)->GetListenHighlight(true)->RoundedCornerFlags(), 5);
    Store(0, PageOf(SRBT_SCENES, SRBT_SCENES));
    ASSERT_TRUE(WaitFor([this] { return Page(0)->GetScenesList() != nullptr; }));
    EXPECT_TRUE(top.isNull());
    Save(east, "EastScenesPage.png");
}

// The form moves only when the surface reports the page: a request alone changes nothing.
TEST_F(EastComponentFormTest, ThePagesFollowTheSurfaceAndSlideOneOverTheOther)
{
    Select(Channel(CST_INPUT, 0));
    Store(1, SendsPage());
    cEastComponentForm* east = Make();
    ASSERT_TRUE(WaitFor([this] { return Page(1)->GetTopBlock() != nullptr; }));
    east->PageLeft();
    SettleAll();
    EXPECT_EQ(mManager->GetCurrentPage(), 0);
    EXPECT_EQ(east->GetCurrentPage(), 0);

    east->PageRight();
    EXPECT_EQ(east->GetCurrentPage(), 0) << "nothing moves before the surface answers";
    ASSERT_TRUE(WaitFor([east] { return east->GetCurrentPage() == 1; }));
    EXPECT_EQ(east->GetPageControl()->GetActivePage(), 1);
    EXPECT_FALSE(Page(0)->IsActive()) << "the page left is let go at once";
    ASSERT_TRUE(SlideEnds());
    EXPECT_TRUE(Page(1)->IsActive());
    EXPECT_EQ(Page(1)->pos(), QPoint(0, 0));
    EXPECT_FALSE(Page(0)->isVisible());
    Save(east, "EastSendLevelsPage.png");

    // A page arriving mid-slide ends the slide and starts the next.
    east->SetCurrentPage(2);
    ASSERT_TRUE(east->IsSliding());
    east->SetCurrentPage(0);
    EXPECT_FALSE(Page(2)->IsActive());
    EXPECT_EQ(Page(1)->pos(), QPoint(east->width(), 0)) << "the middle page was parked when the slide ended";
    ASSERT_TRUE(SlideEnds());
    EXPECT_TRUE(Page(0)->IsActive());
    EXPECT_FALSE(Page(2)->isVisible());

    // Page 3 turning to scenes while it slides in drops its blocks under the running slide.
    east->SetCurrentPage(2);
    ASSERT_TRUE(east->IsSliding());
    Store(2, PageOf(SRBT_SCENES, SRBT_SCENES));
    ASSERT_TRUE(SlideEnds());
    EXPECT_TRUE(WaitFor([this] { return Page(2)->GetScenesList() != nullptr; }));
    EXPECT_TRUE(Page(2)->GetScenesList()->isVisible());
    east->PageRight();
    SettleAll();
    EXPECT_EQ(east->GetCurrentPage(), 2) << "nothing lies right of page 3";
    east->SetCurrentPage(3);
    EXPECT_TRUE(Log().HasError("East page 3 does not exist"));
    EXPECT_EQ(east->GetCurrentPage(), 2);
}

// The pips only show the page: a touch on them goes to the page beneath and turns nothing.
TEST_F(EastComponentFormTest, ThePipsShowThePageAndLetTouchesThrough)
{
    cEastComponentForm* east = Make();
    SettleAll();
    ASSERT_EQ(east->GetCurrentPage(), 0);
    cPageControl* pips = east->GetPageControl();
    EXPECT_TRUE(pips->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QPoint third = pips->mapTo(east, pips->GetPipRect(2).center());
    EXPECT_NE(east->childAt(third), pips);
    ASSERT_TRUE(TouchAt(east, third));
    SettleAll();
    EXPECT_EQ(east->GetCurrentPage(), 0);
    EXPECT_EQ(mManager->GetCurrentPage(), 0);
    EXPECT_FALSE(east->IsSliding());
}

// The overlay's caption is 200 x 30 and the options icon 240 x 40, both centred on the form.
TEST_F(EastComponentFormTest, TheSetupOverlayCentresItsCaptionAndIcon)
{
    cEastComponentForm* east = Make();
    cColouredWidget* overlay = east->GetSetupOverlay();
    auto* label = overlay->findChild<cTextDisplay*>(QStringLiteral("SetupLabel"));
    auto* icon = overlay->findChild<cImageWidget*>(QStringLiteral("SetupIcon"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(icon, nullptr);
    const int width = overlay->width();
    EXPECT_EQ(label->geometry(), QRect((width - 200) / 2, overlay->height() / 2 - 30, 200, 30));
    EXPECT_EQ(icon->size(), QSize(240, 40));
    EXPECT_EQ(icon->minimumSize(), QSize(240, 40)) << "sized to the icon";
    EXPECT_EQ(icon->geometry().topLeft(), QPoint((width - 240) / 2, label->geometry().bottom() + 1 + 5));
    east->SetupSwitchState(true);
    SettleAll();
    Save(east, "EastSetupOverlay.png");
}

// The setup edits the surface's pages and sends only the changed one; Close with changes asks.
TEST_F(EastComponentFormTest, TheSetupSendsTheEditedPageAndAsksBeforeLosingEdits)
{
    cEastComponentForm* east = Make();
    east->SetupSwitchState(true);
    EXPECT_TRUE(east->GetSetupOverlay()->isVisible());
    Touch(east->GetSetupOverlay());
    SettleAll();
    cEastSetupForm* setup = east->GetSetupForm();
    ASSERT_TRUE(setup->IsDisplayed());
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(setup->GetLocation(), QRect(112, 34, 800, 700));
    cEastSetupQuickForm* quick = setup->GetQuickForm();

    // A second setup of the screen is refused while this one holds the switch.
    EXPECT_FALSE(mSetup->RequestSetupAccess(cUISetupSwitchManager::SOUTH_PANEL_SETUP_FORM));

    // "Send Levels" dragged from the available views onto page 2's slot.
    QQuickItem* sends = AvailableTile(quick, tQuick::SendLevels);
    QQuickItem* slot = FindItem(quick->rootObject(), QStringLiteral("dropArea1"));
    ASSERT_NE(sends, nullptr);
    ASSERT_NE(slot, nullptr);
    const tQuick::eEastSetupAvailableTypes page1 = quick->getPageType(0);
    const tQuick::eEastSetupAvailableTypes page3 = quick->getPageType(2);
    ASSERT_NE(quick->getPageType(1), tQuick::SendLevels);
    Drag(quick, CentreOf(sends), CentreOf(slot));
    SettleAll();
    EXPECT_EQ(quick->getPageType(1), tQuick::SendLevels);
    EXPECT_EQ(quick->getPageType(0), page1);
    EXPECT_EQ(quick->getPageType(2), page3);
    EXPECT_TRUE(quick->GetApplyEnabled());
    const cEastSetupOptionsWidget* options = setup->GetOptionsWidget(1);
    EXPECT_EQ(options->GetTitle(), QLatin1String("Detailed Send Levels Setup"));
    EXPECT_EQ(options->GetBehaviour(), SRBB_FOLLOW_SEL);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(options->GetSendChannel(row).mChannelStripType, CST_MONO_AUX) << row;
        EXPECT_EQ(options->GetSendChannel(row).mChannelStripTypeNumber, row) << row;
        EXPECT_EQ(options->GetSendChannel(row + 3).mChannelStripType, CST_STEREO_AUX) << row;
        EXPECT_EQ(options->GetSendChannel(row + 3).mChannelStripTypeNumber, row) << row;
    }
    Save(setup, "SoftRotarySetup.png");
    setup->OptionsPressed(1);
    SettleAll();
    EXPECT_TRUE(setup->GetOptionsWidget(1)->isVisible());
    Save(setup, "SoftRotarySetupSendLevelsOptions.png");
    Touch(setup->GetOptionsWidget(1)->GetBackButton());
    SettleAll();
    EXPECT_FALSE(setup->GetOptionsWidget(1)->isVisible());

    // Close with changes: the popup's Cancel keeps the form and its edits.
    Touch(setup->GetCloseSwitch());
    SettleAll();
    ASSERT_TRUE(setup->GetClosePopup()->IsDisplaying());
    EXPECT_EQ(setup->GetClosePopup()->Title(), QLatin1String("Unsaved Changes"));
    Save(setup, "SoftRotarySetupUnsavedChanges.png");
    setup->PopupResult(setup->GetClosePopup(), POPUP_RESULT_NO_ACTION);
    setup->GetClosePopup()->Close();
    SettleAll();
    EXPECT_TRUE(setup->IsDisplayed());
    EXPECT_EQ(quick->getPageType(1), tQuick::SendLevels);

    // Apply sends page 2 alone; page 2 of the column shows the new blocks.
    const sSoftControlPage before0 = Stored(0);
    quick->applyPressed();
    ASSERT_TRUE(WaitFor([this] { return Stored(1).TopBlock.BlockType == SRBT_SEND_LEVELS; }));
    EXPECT_EQ(Stored(1).BottomBlock.SendChannels[2].mChannelStripType, CST_STEREO_AUX);
    EXPECT_EQ(Stored(0), before0);
    EXPECT_FALSE(quick->GetApplyEnabled());
    ASSERT_TRUE(WaitFor([this] { return Page(1)->GetTopBlock() != nullptr; }));
    EXPECT_EQ(Page(1)->GetTopBlock()->GetBlock().BlockType, SRBT_SEND_LEVELS);

    // A change from the surface while the editors differ from it asks first.
    Store(2, PageOf(SRBT_FX_PART1, SRBT_FX_PART2, SRBB_CHANNEL_LOCKED));
    ASSERT_TRUE(WaitFor([setup] { return setup->GetResetPopup()->IsDisplaying(); }));
    setup->PopupResult(setup->GetResetPopup(), POPUP_RESULT_POSITIVE);
    setup->GetResetPopup()->Close();
    SettleAll();
    EXPECT_EQ(quick->getPageType(2), tQuick::FX);
    EXPECT_FALSE(setup->TestForDirtyStatus());

    // The setup switch going off closes at once, without asking.
    quick->setPageType(0, tQuick::Gate);
    mSetup->ExitAnySetupState();
    SettleAll();
    EXPECT_FALSE(setup->IsDisplayed());
    EXPECT_FALSE(setup->GetClosePopup()->IsDisplaying());
    EXPECT_TRUE(mSetup->RequestSetupAccess(cUISetupSwitchManager::SOUTH_PANEL_SETUP_FORM)) << "access given back";
    mSetup->CancelSetupAccess(cUISetupSwitchManager::SOUTH_PANEL_SETUP_FORM);
}

// The setup's editors are made when it is first displayed, and show what the surface did before.
TEST_F(EastComponentFormTest, TheSetupMadeAtItsFirstDisplayShowsTheSurfacesPagesAndCurrentPage)
{
    cEastComponentForm* east = Make();
    Store(1, PageOf(SRBT_FX_PART1, SRBT_FX_PART2, SRBB_CHANNEL_LOCKED));
    mManager->SetCurrentPage(2);
    SettleAll();
    EXPECT_EQ(east->GetSetupForm()->findChild<cEastSetupQuickForm*>(), nullptr);
    EXPECT_EQ(east->GetSetupForm()->findChild<cEastSetupOptionsWidget*>(), nullptr);
    EXPECT_FALSE(east->GetSetupForm()->TestForDirtyStatus());

    east->SetupRequested();
    SettleAll();
    cEastSetupForm* setup = east->GetSetupForm();
    ASSERT_TRUE(setup->IsDisplayed());
    cEastSetupQuickForm* quick = setup->GetQuickForm();
    EXPECT_TRUE(quick->isVisible());
    EXPECT_EQ(quick->GetCurrentPageIndex(), 2);
    EXPECT_EQ(quick->getPageType(1), tQuick::FX);
    EXPECT_EQ(setup->GetOptionsWidget(1)->GetBehaviour(), SRBB_CHANNEL_LOCKED);
    EXPECT_FALSE(setup->TestForDirtyStatus());
    EXPECT_FALSE(quick->GetApplyEnabled());
    setup->ActionClose();
}

// A show recall rebuilds the menus: the column goes with its setup open and a scenes page.
TEST_F(EastComponentFormTest, DeletingTheColumnWithItsSetupOpenLeavesNothingBehind)
{
    Store(2, PageOf(SRBT_SCENES, SRBT_SCENES));
    cEastComponentForm* east = Make();
    ASSERT_TRUE(WaitFor([this] { return Page(2)->GetScenesList() != nullptr; }));
    east->SetupRequested();
    SettleAll();
    QPointer<cEastSetupForm> setup(east->GetSetupForm());
    ASSERT_TRUE(setup->IsDisplayed());
    setup->OptionsPressed(0);
    delete east;
    SettleAll();
    EXPECT_TRUE(setup.isNull());
    EXPECT_TRUE(mSetup->RequestSetupAccess(cUISetupSwitchManager::SOUTH_PANEL_SETUP_FORM)) << "access given back";
    mSetup->CancelSetupAccess(cUISetupSwitchManager::SOUTH_PANEL_SETUP_FORM);
}

// What a page's options build, and when they differ from a page.
TEST_F(EastComponentFormTest, TheOptionsBuildThePageTheyShowAndFollowingKeepsTheChannel)
{
    cEastComponentForm* east = Make();
    cEastSetupOptionsWidget* options = east->GetSetupForm()->GetOptionsWidget(0);
    options->CompSelected();
    sSoftControlPage base = options->CalculateNewSoftPage();
    base.TopBlock.Channel = {CST_MONO_AUX, 4};
    base.BottomBlock.FXUnit = 7;
    options->SetCurrentSoftPage(base);
    options->Cancel();
    EXPECT_FALSE(options->TestForLocalDirtyStatus()) << "a page loaded and left alone";

    // Following keeps the base page's channel; locking takes the widget's.
    auto* lockedList = options->findChild<cListSelectionWidget*>(QStringLiteral("ChannelLockedList"));
    ASSERT_NE(lockedList, nullptr);
    lockedList->SetCurrentIndex(1);
    EXPECT_EQ(options->CalculateNewSoftPage().TopBlock.Channel, base.TopBlock.Channel);
    options->SetBehaviour(SRBB_CHANNEL_LOCKED);
    const sSoftControlPage locked = options->CalculateNewSoftPage();
    EXPECT_EQ(locked.TopBlock.Channel.mChannelStripType, CST_MONO_GROUP);
    EXPECT_EQ(locked.BottomBlock.FXUnit, 7);
    EXPECT_TRUE(options->TestForLocalDirtyStatus());
    options->SetCurrentSoftPage(locked);
    EXPECT_FALSE(options->TestForLocalDirtyStatus()) << "a page just built is not dirty";

    // An FX page differs by its FX unit only.
    options->FXSelected();
    EXPECT_EQ(options->GetBehaviour(), SRBB_CHANNEL_LOCKED);
    EXPECT_EQ(options->GetTopFXCaption(), QLatin1String("FX: 1"));
    Save(options, "SoftRotarySetupFXOptions.png");
    sSoftControlPage fx = options->CalculateNewSoftPage();
    fx.TopBlock.SendChannels[0] = {CST_MAIN, 1};
    EXPECT_FALSE(options->TestForDirtyStatus(fx));
    options->ChannelLockedFXChanged(15);
    EXPECT_TRUE(options->TestForDirtyStatus(fx));

    options->ChannelLockedListChanged(8);
    options->SendsChannelListChanged(0, 11);
    EXPECT_TRUE(Log().HasError("Unhandled ListIndex: 8"));
    EXPECT_TRUE(Log().HasError("Unhandled ListIndex: 11"));
    EXPECT_EQ(cEastSetupForm::PageTypeOf(PageOf(SRBT_GATE_PART1, SRBT_FX_PART2)), tQuick::None);
}

// A page that is none of the views turns the rotary colours off and leaves the panels alone.
TEST_F(EastComponentFormTest, ANonePageOnlyTurnsTheColoursOff)
{
    cEastComponentForm* east = Make();
    cEastSetupOptionsWidget* options = east->GetSetupForm()->GetOptionsWidget(0);
    const auto shown = [options](const char* panel) {
        QWidget* widget = options->findChild<QWidget*>(QLatin1String(panel));
        return widget != nullptr && !widget->isHidden();
    };
    EXPECT_TRUE(shown("BlankPanel"));
    EXPECT_FALSE(shown("FXPanel"));
    EXPECT_FALSE(shown("SendsPanel"));

    options->FXSelected();
    const QString title = options->GetTitle();
    ASSERT_TRUE(shown("FXPanel"));
    ASSERT_NE(options->CalculateNewSoftPage().TopBlock.RotaryColours[0], RGB_LED_OFF);
    for (const sSoftControlPage& page : {PageOf(SRBT_NONE, SRBT_NONE), PageOf(SRBT_GATE_PART1, SRBT_FX_PART2)}) {
        options->SetCurrentSoftPage(page);
        options->Cancel();
        EXPECT_TRUE(shown("FXPanel")) << int(page.BottomBlock.BlockType);
        EXPECT_FALSE(shown("BlankPanel")) << int(page.BottomBlock.BlockType);
        EXPECT_EQ(options->GetTitle(), title);
        const sSoftControlPage built = options->CalculateNewSoftPage();
        for (const sSoftControlBlock* block : {&built.TopBlock, &built.BottomBlock})
            for (eRGBLEDColours colour : block->RotaryColours)
                EXPECT_EQ(colour, RGB_LED_OFF);
    }
}

} // namespace
