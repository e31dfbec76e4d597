#pragma once

#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/ManualUpdateSafesPopup.h"
#include "TouchScreen/Forms/Scenes/RecallSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"
#include "TouchScreen/Forms/Scenes/ScenesFormLayout.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "TouchScreen/Forms/Scenes/ScenesTabFormLayout.h"
#include "TouchScreen/Forms/Scenes/ScenesUpdateForm.h"
#include "TouchScreen/Forms/Scenes/ScenesUpdateFormLayout.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Scenes/SafesViewAtRest.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

// The Scenes page's two filter editors as the screen's user reaches them, in the editor's window
// on the offline rack and surface: the Scene Manager's recall filter and the Update tab's manual
// scope, both over the holder's one safes grid. The cases of both editors share the suite's
// window. Every case puts back the scenes it stores, the faders it moves and the grid's recall
// filter and update scope values.
class SceneFiltersInWindowTest : public cOfflineShellSuiteTest
{
protected:
    using tClient = cSceneManagerIntermediateClient;

    // The Inputs grid's columns the cases touch.
    static constexpr UBYTE kLevelColumn = 10;
    static constexpr UBYTE kMuteColumn = 11;

    static void SetUpTestSuite()
    {
        // What the program's start-up registers.
        RegisterTouchScreenMetaTypes();
        RegisterProcessingGraphsQmlTypes();
        cSafesModelManager::InstallInUIManagerHolder();
        cOfflineShellSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineShellSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetSafesModelManagerMaker(nullptr);
    }
    ~SceneFiltersInWindowTest() override
    {
        for (const QPointer<cSceneSafeHeader>& group : mUnfolded)
            if (group != nullptr)
                group->setFolded(true);
        if (cSafesModelManager* safes = Safes())
            for (int i = 0; i < safes->SafesModels()->size(); ++i)
                if (cSceneSafeCell* all = safes->SafesModels()->at(i)->allNode()) {
                    all->setOnRF(cSceneSafeNode::Off);
                    all->setOnUF(cSceneSafeNode::Off);
                }
        for (UWORD scene : mStored)
            Client()->DeleteScene(scene);
        for (const auto& fader : mFaders)
            SetFader(fader.first, fader.second);
        SettleShell();
    }

    static tClient* Client() { return Holder().GetSceneManagerIntermediateClient(); }
    static cSafesModelManager* Safes() { return qobject_cast<cSafesModelManager*>(Holder().GetSafesModelManager()); }
    // The Inputs grid's cell of a column in an input channel's row (channel 0 is input 1).
    static cSceneSafeCell* InputCell(UBYTE column, UBYTE channel)
    {
        cSafesModelManager* safes = Safes();
        return safes != nullptr ? safes->UISceneSafeManager()->GetCell(eInputSafeColumnType(column), 0,
                                                                      eInputSafeRowType(channel / 12), channel)
                                : nullptr;
    }

    // The condition, with both sides' messages and the window's queued calls delivered, within ten
    // seconds.
    template <typename tCondition>
    static bool WaitFor(tCondition condition)
    {
        return QTest::qWaitFor(
            [&] {
                SettleShell();
                return condition();
            },
            10000);
    }

    // The Scenes key unless the page shows already (a second press leaves it), then a tab.
    template <class tForm>
    static tForm* OpenTab(cScenesTabForm::eTabKind kind)
    {
        auto* page = ShownForm<cScenesTabForm>();
        if (page == nullptr) {
            PressScreenKey(TFT_STATE_SCENES);
            page = ShownForm<cScenesTabForm>();
        }
        if (page == nullptr)
            return nullptr;
        if (cStyledTab* tab = page->Widgets().mTabBar->GetStyledTab(page->GetTab(kind)))
            QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        SettleShell();
        return qobject_cast<tForm*>(page->GetTabForm(kind));
    }

    static QQuickItem* FindItem(QQuickItem* item, const QString& name)
    {
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = FindItem(child, name))
                return found;
        return nullptr;
    }
    static QQuickItem* Item(cQuickScenesWidget* view, const char* name)
    {
        return view != nullptr ? FindItem(view->rootObject(), QString::fromLatin1(name)) : nullptr;
    }
    // A click where the screen's user touches the item, on the view that shows it.
    static void Click(cQuickScenesWidget* view, QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        ASSERT_TRUE(view->rect().contains(at)) << item->objectName().toStdString();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
        SettleShell();
    }
    // The view's Inputs page loaded and shown, its grid drawn.
    static QQuickItem* InputsGrid(cQuickScenesWidget* view)
    {
        QQuickItem* grid = nullptr;
        WaitFor([&] {
            grid = FindItem(Item(view, "SafesPage_Inputs"), QStringLiteral("SceneSafeItem"));
            return grid != nullptr && grid->isVisible() && grid->width() > 0;
        });
        return grid;
    }
    // A tap on a cell of the Inputs grid, where the grid draws it, once the blocks of its row and
    // column are unfolded as the user unfolds them (groups start folded, showing their own cells).
    void TapInputCell(cQuickScenesWidget* view, cSceneSafeCell* cell)
    {
        ASSERT_NE(cell, nullptr);
        for (cSceneSafeHeader* header : {static_cast<cSceneSafeHeader*>(cell->rowHeader()),
                                         static_cast<cSceneSafeHeader*>(cell->columnHeader())})
            for (cSceneSafeHeader* group = header->parentHeader(); group != nullptr; group = group->parentHeader())
                if (group->folded()) {
                    group->setFolded(false);
                    mUnfolded.push_back(group);
                }
        ASSERT_TRUE(WaitForSafesViewAtRest(view)) << "the unfold ended";
        QQuickItem* grid = InputsGrid(view);
        ASSERT_NE(grid, nullptr);
        const double side = cIOScreenCellSize::mIOScreenCellSize * grid->property("zoom").toDouble();
        const QPointF centre((cell->columnHeader()->offset() + 0.5) * side, (cell->rowHeader()->offset() + 0.5) * side);
        const QPoint at = grid->mapToScene(centre).toPoint();
        ASSERT_TRUE(view->rect().contains(at));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
        SettleShell();
    }

    // The Scene Manager's "Recall Filter" for the scene of a list row, as the screen's user opens
    // it: the row touched, then the button; the page shows the form once the filter has arrived.
    static cRecallSceneSafesForm* OpenRecallFilter(int row)
    {
        auto* manager = OpenTab<cScenesForm>(cScenesTabForm::TAB_SCENE_MANAGER);
        if (manager == nullptr) {
            ADD_FAILURE() << "the Scene Manager tab did not show";
            return nullptr;
        }
        manager->Widgets().mSceneList->SetIndex(row, true);
        SettleShell();
        Touch(manager->Widgets().mRecallSafesButton);
        cRecallSceneSafesForm* editor = manager->GetRecallSafesForm();
        if (editor == nullptr || !WaitFor([editor] { return editor->isVisible(); })) {
            ADD_FAILURE() << "the recall filter of row " << row << " did not show";
            return nullptr;
        }
        return editor;
    }
    // The Update tab's manual scope, as the screen's user opens it: the rows of the scenes to
    // update touched, then "Manual".
    static cManualUpdateSafesPopup* OpenUpdateScope(std::initializer_list<int> rows = {})
    {
        auto* update = OpenTab<cScenesUpdateForm>(cScenesTabForm::TAB_UPDATE);
        if (update == nullptr)
            return nullptr;
        for (int row : rows) {
            update->Widgets().mSceneList->SetIndex(row, true);
            update->SceneListItemClicked(row);
            SettleShell();
        }
        Touch(update->Widgets().mManualScopeButton);
        SettleShell();
        cManualUpdateSafesPopup* scope = update->GetUpdateScopePopup();
        return scope != nullptr && scope->isVisible() ? scope : nullptr;
    }

    void StoreScene(UWORD scene)
    {
        mStored.push_back(scene);
        Client()->SceneStoreAll(scene);
        ASSERT_TRUE(WaitFor([scene] {
            return Client()->GetStageBoxSceneData()->GetSceneExistsWithData(scene) &&
                   Client()->GetSurfaceSceneData()->GetSceneExistsWithData(scene);
        })) << scene;
    }
    static void Recall(UWORD scene)
    {
        Client()->SetCurrentAndGoSceneIndex(scene, scene);
        SettleShell();
        Client()->PerformGo();
        ASSERT_TRUE(WaitFor([scene] { return Client()->GetLastSceneRecalled() == scene; })) << scene;
    }

    // Input channel 0 is input 1.
    static std::vector<UBYTE> Fader(UBYTE channel) { return RackParameter("Input Mixer", UWORD(0x3000 + channel)); }
    static void SetFader(UBYTE channel, const std::vector<UBYTE>& value)
    {
        PostToObject(System().Rack().System(), *RackObject("Input Mixer"), UWORD(0x3000 + channel), value);
        SettleShell();
    }
    // Moves a fader away from where it stands; the case's end puts it back.
    std::vector<UBYTE> MoveFader(UBYTE channel)
    {
        const std::vector<UBYTE> was = Fader(channel);
        mFaders.emplace_back(channel, was);
        std::vector<UBYTE> moved = was;
        if (!moved.empty())
            moved[0] ^= 0x10;
        SetFader(channel, moved);
        return moved;
    }

    std::vector<UWORD> mStored;
    std::vector<QPointer<cSceneSafeHeader>> mUnfolded;
    std::vector<std::pair<UBYTE, std::vector<UBYTE>>> mFaders;
};
