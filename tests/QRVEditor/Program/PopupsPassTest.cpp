#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProgressBar.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"
#include "TouchScreen/Forms/Scenes/CopyFilterForm.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "TouchScreen/Forms/Scenes/ScenesTabFormLayout.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Keyboards/KeyboardKey.h"
#include "TouchScreen/Forms/Unconnected/LoginForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/QuickWidgetFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The cases share one start: each leaves no popup open, and the scenes it stores are the ones
// the later cases store too.
class PopupsPassTest : public LauncherPassTest
{
public:
    static void SetUpTestSuite() { ShareOneStart(); }
};

// A slot the scene lists show as a scene.
bool Stored(const cSceneManagerIntermediateClient* scenes, UWORD slot)
{
    const cSceneManagerIntermediateData* rack = scenes->GetStageBoxSceneData();
    return rack != nullptr && rack->GetSceneExistsWithData(slot);
}

cUserInterfaceDialog* Window()
{
    return cApplication::Get()->GetUserInterfaceDialog();
}

void SaveWindow(const QString& name)
{
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(Window()->grab().save(QStringLiteral(PICTURES_DIR "/%1.png").arg(name))) << qPrintable(name);
}

// The widget a person sees under its own name: the form framework drops a member's leading "m".
QWidget* Named(QWidget* within, const QString& name)
{
    if (within == nullptr)
        return nullptr;
    for (const QString& candidate : {name, name.mid(1)})
        for (QWidget* child : within->findChildren<QWidget*>(candidate))
            if (child->isVisible())
                return child;
    return nullptr;
}

// A touch at the centre of a widget, delivered to whatever the window shows on top there.
void TouchInWindow(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    const QPoint point = widget->mapTo(Window(), widget->rect().center());
    ASSERT_EQ(Window()->childAt(point), widget->childAt(widget->rect().center()) != nullptr
                                            ? widget->childAt(widget->rect().center())
                                            : widget)
        << qPrintable(widget->objectName()) << " is covered";
    ASSERT_TRUE(TouchAt(Window(), point));
}

// The menu chosen, as its mode key chooses it, and the menu's form once it shows.
template <typename tForm>
tForm* ShowMenu(eTFTSwitchStates menu)
{
    const auto shown = [] {
        cFormHolder* holder = Window()->GetShownHolder(FORM_POSITION_CENTRE);
        auto* form = holder != nullptr ? qobject_cast<tForm*>(holder->GetForm()) : nullptr;
        return form != nullptr && form->isVisible() ? form : nullptr;
    };
    // A person does not press the key of the menu already shown.
    if (tForm* form = shown())
        return form;
    Window()->SetTFTState(menu);
    tForm* form = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            cFormHolder* holder = Window()->GetShownHolder(FORM_POSITION_CENTRE);
            form = holder != nullptr ? qobject_cast<tForm*>(holder->GetForm()) : nullptr;
            return form != nullptr && form->isVisible();
        },
        5000);
    return form;
}

cScenesForm* ShowSceneManager()
{
    auto* page = ShowMenu<cScenesTabForm>(TFT_STATE_SCENES);
    if (page == nullptr)
        return nullptr;
    if (page->GetTab(cScenesTabForm::TAB_SCENE_MANAGER) != nullptr)
        page->Widgets().mTabWidget->RequestTabChange(page->GetTab(cScenesTabForm::TAB_SCENE_MANAGER));
    cScenesForm* form = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            form = qobject_cast<cScenesForm*>(page->GetTabForm(cScenesTabForm::TAB_SCENE_MANAGER));
            return form != nullptr && form->isVisible();
        },
        5000);
    return form;
}

cSystemInfoPanel* ShowHome()
{
    return ShowMenu<cHomeScreen>(TFT_STATE_HOME) != nullptr ? Window()->findChild<cSystemInfoPanel*>() : nullptr;
}

// A press on an item of the Home panel's Qt Quick view, where a person's finger lands.
void TouchHomeItem(const QString& name)
{
    cSystemInfoPanel* panel = ShowHome();
    ASSERT_NE(panel, nullptr);
    cQuickSystemInfo* view = panel->GetQuickSystemInfo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->rootObject() != nullptr; }, 5000));
    QQuickItem* item = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (item = FindItem(view->rootObject(), name)) != nullptr; }, 5000))
        << qPrintable(name);
    ASSERT_TRUE(item->isVisible()) << qPrintable(name);
    // A round button is its picture and its caption beside it; the picture takes the press.
    QQuickItem* face = item->childItems().isEmpty() ? item : item->childItems().first();
    const QPoint centre = SeenCentre(view, face);
    QTest::mouseClick(view, Qt::LeftButton, {}, centre);
    QCoreApplication::processEvents();
}

// Dark pixels in the middle half of a widget as it draws: a key's legend is dark on its light
// face, whose rim the middle half leaves out.
int InkIn(QWidget* widget)
{
    const QImage picture = widget->grab().toImage();
    const QRect middle(picture.width() / 4, picture.height() / 4, picture.width() / 2, picture.height() / 2);
    int ink = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 96)
                ++ink;
    return ink;
}

} // namespace

// Every popup of the touch screen goes when a person presses its Cancel or Close: each is
// opened as a person opens it, and its control is touched where it is drawn.
TEST_F(PopupsPassTest, EveryPopupGoesOnItsCancelOrClose)
{
    struct sCase
    {
        const char* popup;
        std::function<void()> open;
        // The popup, or its covering form, while it shows.
        std::function<QWidget*()> shown;
        // Touches its Cancel or Close, as a person does.
        std::function<void(QWidget* popup)> close;
    };
    const auto touch = [](const char* name) {
        return [name](QWidget* popup) { TouchInWindow(Named(popup, QLatin1String(name))); };
    };
    // A Qt Quick view's buttons, pressed in turn where they are drawn.
    const auto touchItems = [](std::vector<const char*> names) {
        return [names](QWidget* popup) {
            auto* view = popup->findChild<QQuickWidget*>();
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return view->rootObject() != nullptr; }, 5000));
            for (const char* name : names) {
                QQuickItem* item = nullptr;
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        item = FindItem(view->rootObject(), QLatin1String(name));
                        return item != nullptr && item->isVisible() && item->isEnabled();
                    },
                    5000))
                    << name << " is not there to press";
                QTest::mouseClick(view, Qt::LeftButton, {}, SeenCentre(view, item));
                QCoreApplication::processEvents();
            }
        };
    };
    // Laid on a layer, a popup is a child of the layer's host, not of the form that made it.
    const auto shownWidget = [](const char* name) {
        return [name]() -> QWidget* { return Named(Window(), QLatin1String(name)); };
    };
    const auto shownMessage = [](const char* title) {
        return [title]() -> QWidget* {
            for (auto* popup : Window()->findChildren<cPopupMessage*>())
                if (popup->isVisible() && popup->Title() == QLatin1String(title))
                    return popup;
            return nullptr;
        };
    };
    const auto sceneButton = [](const char* name) {
        return [name] {
            cScenesForm* scenes = ShowSceneManager();
            ASSERT_NE(scenes, nullptr);
            TouchInWindow(Named(scenes, QLatin1String(name)));
        };
    };
    const std::vector<sCase> cases = {
        {"Switch User", [] { TouchHomeItem("SwitchUserButton"); }, shownWidget("SysInfoLogin"), touch("mCancelButton")},
        {"Delete", sceneButton("mDeleteButton"), shownMessage("Delete Scene?"), touch("No Button")},
        {"Scene Name", sceneButton("mNameEdit"), shownWidget("KeyboardForm"), touch("Cancel Button 1")},
        {"Copy Filter To...", sceneButton("mCopyFilterButton"), shownWidget("CopyFiltersForm"), touch("mCancelButton")},
        {"Custom MIDI", sceneButton("mCustomMidiStringButton"), shownWidget("cSceneRecallCustomMIDIForm - ScenesForm"),
         touch("mResetButton")},
        {"Embedded Recall", sceneButton("mEmbeddedPatchRecallButton"), shownWidget("cEmbeddedPatchRecallForm - ScenesForm"),
         touch("mCloseButton")},
        // The copy filter's range, over the copy filter view, which then goes on its own Cancel.
        {"Range", [sceneButton] {
             sceneButton("mCopyFilterButton")();
             cScenesForm* scenes = ShowSceneManager();
             ASSERT_NE(scenes, nullptr);
             TouchInWindow(Named(scenes->GetCopyFilterForm(), "mSelectScenesRangeModeButton"));
         },
         shownWidget("cSceneUpdateSelectRangeForm"),
         [](QWidget* popup) {
             TouchInWindow(Named(popup, "mCancelButton"));
             EXPECT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }, 2000)) << "the range is still open";
             TouchInWindow(Named(Window(), "CopyFiltersForm") != nullptr
                               ? Named(Named(Window(), "CopyFiltersForm"), "mCancelButton")
                               : nullptr);
         }},
        // Its Cancel is there once something was changed.
        {"Recall Filter", sceneButton("mRecallSafesButton"), shownWidget("cRecallSceneSafesForm"),
         touchItems({"Block All", "Cancel"})},
    };

    const int result = Run({
        [&] {
            cSceneManagerIntermediateClient* scenes = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
            ASSERT_TRUE(QTest::qWaitFor([&] { return scenes->IsIntermediateFound(); }, 10000));
            // A stored scene to work on, selected in the list.
            scenes->SceneStoreAll(0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return Stored(scenes, 0); }, 5000));
            for (const sCase& item : cases) {
                SCOPED_TRACE(item.popup);
                item.open();
                QWidget* popup = nullptr;
                EXPECT_TRUE(QTest::qWaitFor([&] { return (popup = item.shown()) != nullptr; }, 5000)) << "not opened";
                if (popup == nullptr)
                    continue;
                SaveWindow(QStringLiteral("popup-open-%1").arg(QString::fromLatin1(item.popup).remove('.').replace(' ', '-').toLower()));
                item.close(popup);
                EXPECT_TRUE(QTest::qWaitFor([&] { return item.shown() == nullptr; }, 2000)) << "still open";
                // Gone for good: nothing it held keeps the person on its screen.
                EXPECT_NE(ShowMenu<cHomeScreen>(TFT_STATE_HOME), nullptr) << "Home is held off";
            }
            // Escape is the keyboard's Cancel of the login.
            TouchHomeItem("SwitchUserButton");
            QWidget* login = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (login = shownWidget("SysInfoLogin")()) != nullptr; }, 5000));
            QWidget* focus = Window()->focusWidget() != nullptr ? Window()->focusWidget() : login;
            QTest::keyClick(focus, Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return shownWidget("SysInfoLogin")() == nullptr; }, 2000))
                << "Escape left the login open";
        },
    });
    EXPECT_EQ(result, 0);
}

namespace {

// Whether the window shows the widget, and nothing over it, at a point of the widget.
bool OnTopAt(QWidget* widget, QPoint point)
{
    QWidget* top = Window()->childAt(widget->mapTo(Window(), point));
    return top == widget || widget->isAncestorOf(top);
}

std::vector<UWORD> StoredSlotsForCopy()
{
    return {0, 1, 40};
}
const std::vector<UWORD> kStoredSlots = StoredSlotsForCopy();

QStringList SceneFiles(const QString& side)
{
    return QDir(cFileLocations::DataDirectory() + "Scenes/" + side).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Two stored scenes, a filter copied to "All": the progress shows whole, over the form, with its
// title, its text and its bar inside it, and afterwards the folder holds the two scenes the list
// shows and nothing for the slots it shows empty.
TEST_F(PopupsPassTest, CopyingAFilterToAllShowsItsProgressWholeAndFillsOnlyTheStoredScenes)
{
    const int result = Run({
        [&] {
            cSceneManagerIntermediateClient* scenes = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
            ASSERT_TRUE(QTest::qWaitFor([&] { return scenes->IsIntermediateFound(); }, 10000));
            // One store at a time, as the Store key allows: scenes 1, 2 and 41, the slots between
            // them empty.
            QStringList stored;
            for (UWORD slot : kStoredSlots) {
                stored << QStringLiteral("Scene %1.dat").arg(slot + 1);
                // An earlier case may have stored it: a second store would be still running
                // when the next is asked for, and that one refused.
                if (Stored(scenes, slot))
                    continue;
                scenes->SceneStoreAll(slot);
                ASSERT_TRUE(QTest::qWaitFor([&] { return Stored(scenes, slot); }, 5000)) << slot;
            }
            stored.sort();
            ASSERT_EQ(SceneFiles("StageBox"), stored);
            cScenesForm* form = ShowSceneManager();
            ASSERT_NE(form, nullptr);
            TouchInWindow(Named(form, "mCopyFilterButton"));
            cCopyFilterForm* copy = form->GetCopyFilterForm();
            ASSERT_NE(copy, nullptr);
            ASSERT_TRUE(copy->isVisible());
            TouchInWindow(Named(copy, "mSelectScenesAllButton"));

            // What of each popup has been drawn while the copy runs, in its own coordinates.
            struct sPaints : QObject
            {
                QRegion Drawn(QObject* popup) const { return mDrawn.value(popup); }
                bool eventFilter(QObject* watched, QEvent* event) override
                {
                    if (event->type() == QEvent::Paint && qobject_cast<cPopupMessage*>(watched) != nullptr)
                        mDrawn[watched] += static_cast<QPaintEvent*>(event)->region();
                    return false;
                }
                QHash<QObject*, QRegion> mDrawn;
            } paints;
            qApp->installEventFilter(&paints);
            const std::shared_ptr<void> stopCounting(nullptr, [&](void*) { qApp->removeEventFilter(&paints); });
            // Queued behind the form's own answer to the rack's start (the long part of the
            // copy; the surface's follows), ahead of the copy's reports: by then the popup is
            // drawn whole, as those reports would otherwise hold its drawing back.
            int starts = 0;
            bool drawnAtOnce = false;
            const QMetaObject::Connection started = QObject::connect(
                scenes, &cSceneManagerIntermediateClient::CopyFilterStarted, form,
                [&] {
                    if (++starts > 1)
                        return;
                    cPopupMessage* popup = form->GetCopyFilterProgress();
                    drawnAtOnce = popup != nullptr && paints.Drawn(popup) == QRegion(popup->rect());
                },
                Qt::QueuedConnection);
            bool seen = false;
            const QMetaObject::Connection progress = QObject::connect(
                scenes, &cSceneManagerIntermediateClient::CopyFilterProgressUpdated, form,
                [&](UBYTE) {
                    if (seen)
                        return;
                    seen = true;
                    cPopupMessage* popup = form->GetCopyFilterProgress();
                    ASSERT_NE(popup, nullptr);
                    EXPECT_TRUE(popup->isVisible());
                    SaveWindow("copying-recall-filter");
                    auto* title = popup->findChild<cTextDisplay*>("Title Label");
                    auto* text = popup->findChild<cTextDisplay*>("Message Label Line 1");
                    ASSERT_NE(title, nullptr);
                    ASSERT_NE(text, nullptr);
                    EXPECT_EQ(title->GetText(), "Copying recall filter");
                    EXPECT_EQ(text->GetText(), "Please wait...");
                    EXPECT_GE(popup->width(), cQRVScreenScaling::Truncated(300));
                    EXPECT_GE(popup->height(), cQRVScreenScaling::Truncated(200));
                    const QRect box = popup->rect();
                    for (QWidget* part : {static_cast<QWidget*>(title), static_cast<QWidget*>(text),
                                          static_cast<QWidget*>(popup->GetProgressBar())}) {
                        ASSERT_NE(part, nullptr);
                        EXPECT_TRUE(box.contains(part->geometry())) << qPrintable(part->objectName());
                        EXPECT_TRUE(OnTopAt(part, part->rect().topLeft()) && OnTopAt(part, part->rect().bottomRight()))
                            << qPrintable(part->objectName()) << " is covered";
                    }
                    for (QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
                        EXPECT_TRUE(OnTopAt(popup, corner)) << corner.x() << ", " << corner.y() << " is covered";
                },
                Qt::QueuedConnection);
            TouchInWindow(Named(copy, "mApplyButton"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return seen && form->GetCopyFilterProgress() == nullptr; }, 10000));
            QObject::disconnect(progress);
            QObject::disconnect(started);
            EXPECT_TRUE(drawnAtOnce) << "the popup was not drawn whole when it showed";

            EXPECT_EQ(SceneFiles("StageBox"), stored);
            EXPECT_EQ(SceneFiles("Surface"), stored);
            for (UWORD slot : {UWORD(2), UWORD(3), UWORD(38), UWORD(250), UWORD(499)})
                EXPECT_FALSE(Stored(scenes, slot)) << slot;
            SaveWindow("copied-recall-filter");
        },
    });
    EXPECT_EQ(result, 0);
}

// A scene's name pasted with a character the keyboard cannot type: what can be stored goes in,
// the keyboard says in one line what it left out, and Apply names the scene with the rest.
TEST_F(PopupsPassTest, APastedSceneNameKeepsWhatCanBeStoredAndSaysWhatWasLeftOut)
{
    const int result = Run({
        [&] {
            cSceneManagerIntermediateClient* scenes = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
            ASSERT_TRUE(QTest::qWaitFor([&] { return scenes->IsIntermediateFound(); }, 10000));
            if (!Stored(scenes, 0)) {
                scenes->SceneStoreAll(0);
                ASSERT_TRUE(QTest::qWaitFor([&] { return Stored(scenes, 0); }, 5000));
            }
            cScenesForm* form = ShowSceneManager();
            ASSERT_NE(form, nullptr);
            TouchInWindow(Named(form, "mNameEdit"));
            cKeyboardForm* keyboard = form->GetKeyboard();
            ASSERT_TRUE(keyboard != nullptr && keyboard->IsOpen());
            // The name's keys are drawn with their letters, not blank.
            int letters = 0;
            for (cKeyboardKey* key : keyboard->Keys()) {
                const QString typed = key->GetString(false, false);
                if (typed.size() != 1 || !typed.at(0).isLetter())
                    continue;
                ++letters;
                ASSERT_NE(key->SingleLegend(), nullptr) << qPrintable(typed);
                EXPECT_EQ(key->SingleLegend()->GetText(), typed);
                EXPECT_GT(InkIn(key), 8) << qPrintable(typed) << " is drawn blank";
            }
            EXPECT_EQ(letters, 26);
            keyboard->TextEdit()->selectAll();
            QGuiApplication::clipboard()->setText(QString::fromUtf8("Chœur G"));
            QTest::keySequence(keyboard->TextEdit(), QKeySequence::Paste);
            EXPECT_EQ(keyboard->TextEdit()->text(), "Chur G");
            QWidget* notice = Named(keyboard, "mLeftOutNotice");
            ASSERT_NE(notice, nullptr) << "the notice is not shown";
            EXPECT_EQ(keyboard->LeftOutNotice(), QString::fromUtf8("Left out: œ"));
            EXPECT_TRUE(OnTopAt(notice, notice->rect().center()));
            SaveWindow("scene-name-paste-left-out");
            TouchInWindow(Named(keyboard, "Apply Button 0"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return scenes->GetSceneNameAsQString(0) == "Chur G"; }, 5000))
                << qPrintable(scenes->GetSceneNameAsQString(0));
        },
    });
    EXPECT_EQ(result, 0);
}
