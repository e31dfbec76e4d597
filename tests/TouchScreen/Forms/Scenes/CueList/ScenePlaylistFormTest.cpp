#include "TouchScreen/Forms/Scenes/CueList/ScenePlaylistForm.h"

#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainterWithDelete.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Scenes/CueList/PlaylistFilePopups.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMimeData>

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace {

using tScenes = std::vector<UWORD>;
constexpr size_t kSceneEdit = 33;

// The Cue List Editor tab in a form of the test's own, on the offline surface's scene front end,
// which stores every list the editor sends and reports it back. Every case leaves the surface
// with an empty cue list and no cue list files.
class ScenePlaylistFormTest : public cOfflineFormSuiteTest
{
protected:
    ScenePlaylistFormTest()
        : cOfflineFormSuiteTest(QSize(808, 559))
    {
    }
    ~ScenePlaylistFormTest() override
    {
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        for (const QString& name : QStringList(Client()->GetCueFileNames()))
            Client()->DeleteCuelist(name);
        std::array<UWORD, kNumberOfUserScenes> empty;
        empty.fill(0xFFFF);
        Client()->SetCuelist(empty);
        SettleAll();
    }

    static cSceneManagerIntermediateClient* Client() { return Holder().GetSceneManagerIntermediateClient(); }
    static void SettleAll()
    {
        for (int round = 0; round < 4; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }

    cScenePlaylistForm* Make()
    {
        auto* form = new cScenePlaylistForm(Client(), *mForm, mForm);
        mForm->AddChildForm(form);
        form->move(0, 0);
        // Shown as its page shows the active tab: its popups appear on the holder's layer.
        mForm->UpdateActiveChildAndInform(form);
        form->show();
        SettleAll();
        return form;
    }
    // The surface's cue list as the client mirrors it, used entries only.
    static tScenes SurfaceList()
    {
        tScenes scenes;
        for (UWORD scene : Client()->GetCueList())
            if (scene != 0xFFFF)
                scenes.push_back(scene);
        return scenes;
    }
    static tScenes Shown(const cScenePlaylistForm& form)
    {
        tScenes scenes;
        for (cAbstractListItem* item : form.GetCueListList()->Items())
            scenes.push_back(static_cast<cSceneListWidgetPainter*>(item)->GetSceneIndex());
        return scenes;
    }
    static void SetSurfaceList(const tScenes& scenes)
    {
        std::array<UWORD, kNumberOfUserScenes> list;
        list.fill(0xFFFF);
        std::copy(scenes.begin(), scenes.end(), list.begin());
        Client()->SetCuelist(list);
        SettleAll();
    }
    // A scene dragged from the all-scenes list and let go at y in the cue list.
    static void Drop(cScenePlaylistForm& form, UWORD scene, int y)
    {
        QMimeData mime;
        QByteArray bytes;
        bytes.append(char(scene >> 8));
        bytes.append(char(scene & 0xFF));
        mime.setData(QStringLiteral("text/plain"), bytes);
        QDropEvent event(QPointF(40, y), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        form.ItemDropped(form.GetCueListList(), &event);
        SettleAll();
    }
    static void TakeSceneEdit()
    {
        tUserPermissions permissions = AllPermissions();
        permissions[kSceneEdit] = false;
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
        SettleAll();
    }
    static void Type(cKeyboardForm* keyboard, const QString& text)
    {
        keyboard->SetText(text);
        keyboard->ReportPositiveAction();
        SettleAll();
    }
};

TEST_F(ScenePlaylistFormTest, ADropInsertsAtTheNearestRowBoundaryAndTheSurfaceKeepsTheList)
{
    cScenePlaylistForm* form = Make();
    EXPECT_TRUE(form->GetDropHint()->isVisible());
    ASSERT_EQ(form->GetAllScenesList()->Count(), 500);

    // An empty list takes the drop at 0 and selects it.
    Drop(*form, 20, 200);
    EXPECT_EQ(SurfaceList(), (tScenes{20}));
    EXPECT_EQ(Shown(*form), (tScenes{20}));
    EXPECT_EQ(form->GetSelectedPosition(), 0);
    EXPECT_FALSE(form->GetDropHint()->isVisible());

    SetSurfaceList({0, 1, 2, 3, 4});
    const int h = form->GetCueListList()->GetItemHeight();
    ASSERT_GT(h, 0);
    const struct
    {
        const char* mName;
        int mY;
        tScenes mExpected;
    } cases[] = {
        {"upper half of row 3", 3 * h + h / 4 + 2, {0, 1, 2, 9, 3, 4}},
        {"lower half of row 3", 3 * h + 3 * h / 4 + 2, {0, 1, 2, 3, 9, 4}},
        {"below the last row", 5 * h + h, {0, 1, 2, 3, 4, 9}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mName);
        SetSurfaceList({0, 1, 2, 3, 4});
        Drop(*form, 9, test.mY);
        EXPECT_EQ(SurfaceList(), test.mExpected);
        EXPECT_EQ(Shown(*form), test.mExpected);
    }
    // The same scene may stand several times.
    Drop(*form, 9, 0);
    EXPECT_EQ(SurfaceList(), (tScenes{9, 0, 1, 2, 3, 4, 9}));
}

TEST_F(ScenePlaylistFormTest, ScenesOutsideTheRolesRangeOrBadDropDataCannotBeDropped)
{
    cScenePlaylistForm* form = Make();
    // Drag data from elsewhere: too short, or a scene number no list has.
    QMimeData shortData;
    shortData.setData(QStringLiteral("text/plain"), QByteArray(1, '\x05'));
    QDropEvent shortDrop(QPointF(40, 0), Qt::CopyAction, &shortData, Qt::LeftButton, Qt::NoModifier);
    form->ItemDropped(form->GetCueListList(), &shortDrop);
    Drop(*form, 0xFFFF, 0);
    Drop(*form, 500, 0);
    EXPECT_TRUE(SurfaceList().empty());

    cDragAndDropScenesListboxWidget* all = form->GetAllScenesList();
    all->SetAllowedScenesStartNumber(10);
    all->SetAllowedScenesEndNumber(20);
    Drop(*form, 9, 0);
    Drop(*form, 21, 0);
    EXPECT_TRUE(SurfaceList().empty());
    Drop(*form, 20, 0);
    EXPECT_EQ(SurfaceList(), (tScenes{20}));
}

TEST_F(ScenePlaylistFormTest, AReportedEntryPastTheLastSceneIsDroppedWithATrace)
{
    cScenePlaylistForm* form = Make();
    std::array<UWORD, kNumberOfUserScenes> list;
    list.fill(0xFFFF);
    list[0] = 5;
    list[1] = 600;
    list[2] = 7;
    Client()->SetCueList(list);
    form->CuelistChanged();
    EXPECT_EQ(Shown(*form), (tScenes{5, 7}));
    EXPECT_TRUE(Log().HasError("Cue list entry 600 dropped"));
}

TEST_F(ScenePlaylistFormTest, MovesAreOfferedOnlyWhereTheEntryCanGo)
{
    SetSurfaceList({5, 6, 7});
    cScenePlaylistForm* form = Make();
    cDragAndDropScenesListboxWidget* list = form->GetCueListList();
    ASSERT_EQ(list->Count(), 3);
    EXPECT_FALSE(form->GetMoveUpButton()->isEnabled());
    EXPECT_FALSE(form->GetMoveDownButton()->isEnabled());

    const struct
    {
        int mRow;
        bool mUp;
        bool mDown;
    } rows[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mRow);
        list->SetSelectedIndex(row.mRow);
        EXPECT_EQ(form->GetMoveUpButton()->isEnabled(), row.mUp);
        EXPECT_EQ(form->GetMoveDownButton()->isEnabled(), row.mDown);
    }
    // The last row cannot go down, even when asked.
    form->IncrementIndexButtonPressed();
    SettleAll();
    EXPECT_EQ(SurfaceList(), (tScenes{5, 6, 7}));

    list->SetSelectedIndex(0);
    Touch(form->GetMoveDownButton());
    SettleAll();
    EXPECT_EQ(SurfaceList(), (tScenes{6, 5, 7}));
    // The moved entry stays selected through the surface's echo.
    EXPECT_EQ(form->GetSelectedPosition(), 1);
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    Touch(form->GetMoveUpButton());
    SettleAll();
    EXPECT_EQ(SurfaceList(), (tScenes{5, 6, 7}));
    EXPECT_EQ(list->GetSelectedIndex(), 0);
}

TEST_F(ScenePlaylistFormTest, DeletingARowKeepsTheSelectedEntrySelected)
{
    SetSurfaceList({5, 6, 7, 8});
    cScenePlaylistForm* form = Make();
    cDragAndDropScenesListboxWidget* list = form->GetCueListList();
    list->SetSelectedIndex(2);

    cSceneListWidgetPainterWithDelete* first = form->GetCueListModel().GetSceneListWidget(0);
    Q_EMIT first->RequestDeletion(first);
    SettleAll();
    EXPECT_EQ(SurfaceList(), (tScenes{6, 7, 8}));
    EXPECT_EQ(form->GetSelectedPosition(), 1);
    EXPECT_EQ(Shown(*form).at(size_t(list->GetSelectedIndex())), 7);

    // The selected entry itself: no selection, no moves.
    cSceneListWidgetPainterWithDelete* selected = form->GetCueListModel().GetSceneListWidget(1);
    Q_EMIT selected->RequestDeletion(selected);
    SettleAll();
    EXPECT_EQ(SurfaceList(), (tScenes{6, 8}));
    EXPECT_EQ(form->GetSelectedPosition(), -1);
    EXPECT_FALSE(form->GetMoveUpButton()->isEnabled());
    EXPECT_FALSE(form->GetMoveDownButton()->isEnabled());
}

TEST_F(ScenePlaylistFormTest, WithoutSceneEditDropsAndDeletionsChangeNothing)
{
    SetSurfaceList({5, 6});
    cScenePlaylistForm* form = Make();
    TakeSceneEdit();
    Drop(*form, 9, 0);
    cSceneListWidgetPainterWithDelete* first = form->GetCueListModel().GetSceneListWidget(0);
    Q_EMIT first->RequestDeletion(first);
    SettleAll();
    EXPECT_EQ(SurfaceList(), (tScenes{5, 6}));
    EXPECT_EQ(Shown(*form), (tScenes{5, 6}));
    EXPECT_TRUE(form->GetPermissionPopup()->IsDisplaying());
    EXPECT_EQ(form->GetPermissionPopup()->Title(), QStringLiteral("User Permissions"));
}

TEST_F(ScenePlaylistFormTest, ClearingAsksFirstAndSendsAnEmptyList)
{
    SetSurfaceList({5, 6});
    cScenePlaylistForm* form = Make();
    Touch(form->GetClearButton());
    ASSERT_TRUE(form->GetClearListPopup()->IsDisplaying());
    form->GetClearListPopup()->ReportNegativeAction();
    SettleAll();
    EXPECT_EQ(SurfaceList(), (tScenes{5, 6}));
    Touch(form->GetClearButton());
    form->GetClearListPopup()->ReportPositiveAction();
    SettleAll();
    EXPECT_TRUE(SurfaceList().empty());
    EXPECT_TRUE(form->GetDropHint()->isVisible());
}

TEST_F(ScenePlaylistFormTest, SavingChecksTheListAndTheNameThenAsksBeforeOverwriting)
{
    cScenePlaylistForm* form = Make();
    Touch(form->GetSaveButton());
    EXPECT_TRUE(form->GetEmptyListPopup()->IsDisplaying());
    EXPECT_EQ(form->GetEmptyListPopup()->Title(), QStringLiteral("Cue list is empty"));
    EXPECT_FALSE(form->GetKeyboard()->IsOpen());
    form->GetEmptyListPopup()->ReportPositiveAction();

    SetSurfaceList({5, 6});
    Touch(form->GetSaveButton());
    ASSERT_TRUE(form->GetKeyboard()->IsOpen());
    Type(form->GetKeyboard(), QString());
    EXPECT_TRUE(form->GetEmptyNamePopup()->IsDisplaying());
    EXPECT_EQ(form->GetEmptyNamePopup()->Title(), QStringLiteral("Empty Name"));
    form->GetEmptyNamePopup()->ReportPositiveAction();
    EXPECT_TRUE(Client()->GetCueFileNames().isEmpty());

    Touch(form->GetSaveButton());
    Type(form->GetKeyboard(), QStringLiteral("Act One"));
    EXPECT_EQ(Client()->GetCueFileNames(), QStringList{QStringLiteral("Act One")});
    EXPECT_EQ(form->GetCueListTitle()->GetText(), QStringLiteral("Current Cue List: Act One"));

    // A change marks the loaded list.
    Drop(*form, 9, 0);
    EXPECT_EQ(form->GetCueListTitle()->GetText(), QStringLiteral("Current Cue List: Act One*"));

    Touch(form->GetSaveButton());
    Type(form->GetKeyboard(), QStringLiteral("Act One"));
    ASSERT_NE(form->GetOverwritePopup(), nullptr);
    EXPECT_EQ(form->GetOverwritePopup()->Title(), QStringLiteral("Overwrite?"));
    EXPECT_EQ(form->GetOverwritePopup()->Text(), QStringLiteral("Overwrite cue list 'Act One'.\nContinue?"));
    form->GetOverwritePopup()->ReportNegativeAction();
    SettleAll();
    EXPECT_TRUE(Client()->GetLoadedCueFileDirty());
    Touch(form->GetSaveButton());
    Type(form->GetKeyboard(), QStringLiteral("Act One"));
    form->GetOverwritePopup()->ReportPositiveAction();
    SettleAll();
    EXPECT_FALSE(Client()->GetLoadedCueFileDirty());
    EXPECT_EQ(form->GetCueListTitle()->GetText(), QStringLiteral("Current Cue List: Act One"));
}

TEST_F(ScenePlaylistFormTest, OnlyLettersDigitsAndBlanksUpToTwentyMakeAName)
{
    const struct
    {
        const char* mName;
        bool mValid;
    } cases[] = {{"Act 1", true},          {"abcdefghijklmnopqrst", true}, {"abcdefghijklmnopqrstu", false},
                 {"", false},              {"../etc", false},             {"Act\\1", false},
                 {"Act\n1", false},        {"Akt \xc3\xa9", false}};
    for (const auto& test : cases)
        EXPECT_EQ(cScenePlaylistForm::IsValidCueListName(QString::fromUtf8(test.mName)), test.mValid) << test.mName;

    // A name that got past the keyboard's character set is not sent.
    SetSurfaceList({5});
    cScenePlaylistForm* form = Make();
    Touch(form->GetSaveButton());
    form->GetKeyboard()->TextEdit()->setText(QStringLiteral("a/b"));
    form->GetKeyboard()->ReportPositiveAction();
    SettleAll();
    EXPECT_TRUE(Client()->GetCueFileNames().isEmpty());
}

TEST_F(ScenePlaylistFormTest, ALongNameIsElidedSoThatTheMarkStillShows)
{
    SetSurfaceList({5});
    cScenePlaylistForm* form = Make();
    Touch(form->GetSaveButton());
    Type(form->GetKeyboard(), QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    Drop(*form, 9, 0);
    const QString title = form->GetCueListTitle()->GetText();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Current Cue List: "))) << title.toStdString();
    EXPECT_TRUE(title.endsWith(QStringLiteral("*"))) << title.toStdString();
    const QFontMetrics metrics(cTouchScreenFontManager::Instance()->White10().mFont->mFont);
    EXPECT_LE(metrics.horizontalAdvance(title), form->GetCueListList()->width() + 2);
    EXPECT_NE(title, QStringLiteral("Current Cue List: WWWWWWWWWWWWWWWWWWWW*"));
}

TEST_F(ScenePlaylistFormTest, TheFilePopupsFollowTheSurfacesCueListFiles)
{
    SetSurfaceList({5, 6});
    cScenePlaylistForm* form = Make();
    cLoadPlaylistForm* load = form->GetLoadPopup();
    EXPECT_EQ(load->GetList()->Count(), 0);
    EXPECT_FALSE(load->GetActionButton()->isEnabled());
    for (const char* name : {"Alpha", "Beta"}) {
        Touch(form->GetSaveButton());
        Type(form->GetKeyboard(), QLatin1String(name));
    }
    for (cPlaylistFilePopup* popup :
         {static_cast<cPlaylistFilePopup*>(load), static_cast<cPlaylistFilePopup*>(form->GetUpdatePopup()),
          static_cast<cPlaylistFilePopup*>(form->GetManagePopup())}) {
        SCOPED_TRACE(popup->objectName().toStdString());
        ASSERT_EQ(popup->GetList()->Count(), 2);
        EXPECT_EQ(popup->GetList()->GetItemDescriptionAtIndex(0), QStringLiteral("Alpha"));
        EXPECT_EQ(popup->GetList()->GetItemDescriptionAtIndex(1), QStringLiteral("Beta"));
    }

    // Update opens on the loaded list and asks before writing over it.
    SetSurfaceList({7});
    Touch(form->GetUpdateButton());
    cUpdatePlaylistForm* update = form->GetUpdatePopup();
    ASSERT_TRUE(update->IsDisplaying());
    EXPECT_EQ(update->GetList()->GetSelectedIndex(), 1);
    EXPECT_TRUE(update->GetActionButton()->isEnabled());
    Touch(update->GetActionButton());
    ASSERT_NE(update->GetConfirmPopup(), nullptr);
    EXPECT_EQ(update->GetConfirmPopup()->Title(), QStringLiteral("Update?"));
    EXPECT_EQ(update->GetConfirmPopup()->Text(), QStringLiteral("Update cue list 'Beta'.\nContinue?"));
    update->GetConfirmPopup()->ReportNegativeAction();
    SettleAll();
    EXPECT_TRUE(update->IsDisplaying());
    EXPECT_TRUE(Client()->GetLoadedCueFileDirty());
    Touch(update->GetActionButton());
    update->GetConfirmPopup()->ReportPositiveAction();
    SettleAll();
    EXPECT_FALSE(update->IsDisplaying());
    EXPECT_FALSE(Client()->GetLoadedCueFileDirty());

    // Load makes a file the current list.
    Touch(form->GetLoadButton());
    ASSERT_TRUE(load->IsDisplaying());
    load->GetList()->SetSelectedIndex(0);
    Touch(load->GetActionButton());
    SettleAll();
    EXPECT_FALSE(load->IsDisplaying());
    EXPECT_EQ(SurfaceList(), (tScenes{5, 6}));
    EXPECT_EQ(form->GetCueListTitle()->GetText(), QStringLiteral("Current Cue List: Alpha"));

    // Deleting the loaded file leaves the title without a name; the popup stays open.
    Drop(*form, 9, 0);
    Touch(form->GetManageButton());
    cManagePlaylistForm* manage = form->GetManagePopup();
    ASSERT_TRUE(manage->IsDisplaying());
    EXPECT_FALSE(manage->GetActionButton()->isEnabled());
    manage->GetList()->SetSelectedIndex(0);
    Touch(manage->GetActionButton());
    SettleAll();
    EXPECT_TRUE(manage->IsDisplaying());
    EXPECT_EQ(Client()->GetCueFileNames(), QStringList{QStringLiteral("Beta")});
    EXPECT_EQ(form->GetCueListTitle()->GetText(), QStringLiteral("Current Cue List: "));
    EXPECT_FALSE(manage->GetActionButton()->isEnabled());

    // A press inside leaves it open, one outside closes it.
    manage->ExternalCloseRequest(manage->GetRect().center());
    EXPECT_TRUE(manage->IsDisplaying());
    manage->ExternalCloseRequest(manage->GetRect().bottomRight() + QPoint(5, 5));
    EXPECT_FALSE(manage->IsDisplaying());
}

TEST_F(ScenePlaylistFormTest, Pictures)
{
    cScenePlaylistForm* form = Make();
    ASSERT_TRUE(form->GetDropHint()->isVisible());
    SavePicture(&mDialog, "CueListEditorEmpty");
    SetSurfaceList({0, 4, 4, 11, 2});
    Touch(form->GetSaveButton());
    Type(form->GetKeyboard(), QStringLiteral("Matinee"));
    Drop(*form, 7, 0);
    form->GetCueListList()->SetSelectedIndex(2);
    SettleAll();
    EXPECT_EQ(form->GetSaveButton()->objectName(), QStringLiteral("SavePlaylistButton"));
    EXPECT_EQ(form->GetCueListTitle()->GetText(), QStringLiteral("Current Cue List: Matinee*"));
    SavePicture(&mDialog, "CueListEditor");

    const struct
    {
        cPlaylistFilePopup* mPopup;
        cSwitchWidget* mOpener;
        const char* mPicture;
        const char* mTitle;
    } popups[] = {
        {form->GetLoadPopup(), form->GetLoadButton(), "CueListLoadPopup", "Load Cue Lists"},
        {form->GetUpdatePopup(), form->GetUpdateButton(), "CueListUpdatePopup", "Update Cue List"},
        {form->GetManagePopup(), form->GetManageButton(), "CueListManagePopup", "Manage Cue Lists"},
    };
    for (const auto& popup : popups) {
        SCOPED_TRACE(popup.mPicture);
        Touch(popup.mOpener);
        SettleAll();
        ASSERT_TRUE(popup.mPopup->IsDisplaying());
        EXPECT_EQ(popup.mPopup->GetTitle(), QLatin1String(popup.mTitle));
        EXPECT_EQ(popup.mPopup->size(), QSize(380, 347));
        SavePicture(&mDialog, popup.mPicture);
        popup.mPopup->Close();
    }
}

} // namespace
