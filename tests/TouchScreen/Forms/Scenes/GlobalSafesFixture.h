#pragma once

#include "QRVCommon/TouchScreen/UIManagers/TouchScreenMetaTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ProcessingGraphsQmlTypes.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "StageBox/Core/Scenes/SceneSafeManager.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/Scenes/GlobalSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SafesGridFrame.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/Grid/SceneSafeItem.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCell.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/View/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "TouchScreen/Forms/Scenes/ScenesTabFormLayout.h"
#include "tests/TouchScreen/Forms/Scenes/SafesViewAtRest.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"

#include <QDir>
#include <QPixmap>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

inline QQuickItem* FindSafesItem(QQuickItem* item, const QString& name)
{
    if (item == nullptr || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FindSafesItem(child, name))
            return found;
    return nullptr;
}

// The Global Safes tab as the screen's user reaches it: the Scenes key, then the tab, on the
// offline rack and surface, in the safes view of the global safe kind. Every case ends with the
// grid cleared and applied, so the rack's manager holds no safe for the next.
class GlobalSafesTest : public cOfflineShellSuiteTest
{
protected:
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
    ~GlobalSafesTest() override
    {
        if (cQuickScenesWidget* view = mView.data())
            view->setAll(cSceneSafeNode::Off);
        if (cGlobalSceneSafesForm* form = mForm.data()) {
            if (cPopupMessage* popup = form->GetUnsavedChangesPopup())
                popup->Close();
            form->ApplyPressed();
        }
        SettleShell();
    }

    cScenesTabForm* Page() const { return ShownForm<cScenesTabForm>(); }
    void ClickTab(cScenesTabForm::eTabKind kind)
    {
        cScenesTabForm* page = Page();
        cStyledTab* tab = page != nullptr ? page->Widgets().mTabBar->GetStyledTab(page->GetTab(kind)) : nullptr;
        if (tab == nullptr)
            return;
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        SettleShell();
    }
    cQuickScenesWidget* OpenGlobalSafes()
    {
        PressScreenKey(TFT_STATE_SCENES);
        if (Page() == nullptr)
            return nullptr;
        ClickTab(cScenesTabForm::TAB_GLOBAL_SAFES);
        mForm = qobject_cast<cGlobalSceneSafesForm*>(Page()->GetTabForm(cScenesTabForm::TAB_GLOBAL_SAFES));
        mView = mForm != nullptr ? mForm->GetView() : nullptr;
        // The tabs load on the event loop once the view shows, and the grid's first layout moves
        // in. Not waited for: the callers check the view and its items themselves.
        (void)QTest::qWaitFor(
            [this] {
                SettleShell();
                return mView != nullptr && Item("tab_Inputs") != nullptr && Item("SafesRowTree") != nullptr
                       && SafesViewAtRest(mView.data());
            },
            10000);
        return mView.data();
    }
    // The view's folds, fades and moves ended, as a picture or a tap means to find them.
    bool WaitForRest() const { return WaitForSafesViewAtRest(mView.data()); }
    QQuickItem* Item(const char* name) const
    {
        return mView != nullptr ? FindSafesItem(mView->rootObject(), QString::fromLatin1(name)) : nullptr;
    }
    static cSafesModelManager* Safes() { return qobject_cast<cSafesModelManager*>(Holder().GetSafesModelManager()); }
    static cSafesModel* Model(const QString& name)
    {
        cSafesModelManager* manager = Safes();
        for (int i = 0; manager != nullptr && i < manager->SafesModels()->size(); ++i)
            if (manager->SafesModels()->at(i)->name() == name)
                return manager->SafesModels()->at(i);
        return nullptr;
    }

    static cSceneSafeManager& RackManager()
    {
        return *const_cast<cSceneSafeManager*>(static_cast<const cSceneSafeManager*>(RackObject("Scene safe manager")));
    }
    static const cSurfaceSceneSafeManager& SurfaceManager()
    {
        return *static_cast<const cSurfaceSceneSafeManager*>(RackObject("Surface Scene Safe Manager"));
    }
    // Input channel c's "Level" cell.
    static cSceneSafeCell* InputLevel(UBYTE c)
    {
        cSafesModelManager* safes = Safes();
        return safes != nullptr
                   ? safes->UISceneSafeManager()->GetCell(eInputSafeColumnType(10), 0, eInputSafeRowType(c / 12), c)
                   : nullptr;
    }
    // A tap on a cell of the Inputs tab's grid where its headers place it, its row's group
    // unfolded first; false when the cell is not in sight.
    bool TapGlobalSafe(cSceneSafeCell* cell) const
    {
        if (cell == nullptr || cell->columnHeader() == nullptr || cell->rowHeader() == nullptr)
            return false;
        for (cSceneSafeHeader* header = cell->rowHeader()->parentHeader(); header != nullptr;
             header = header->parentHeader())
            header->setFolded(false);
        if (!WaitForRest()) {
            ADD_FAILURE() << "the unfold did not end";
            return false;
        }
        auto* grid = qobject_cast<cSceneSafeItem*>(FindSafesItem(Item("SafesPage_Inputs"), QStringLiteral("SceneSafeItem")));
        if (grid == nullptr)
            return false;
        const double side = cIOScreenCellSize::mIOScreenCellSize * grid->zoom();
        const QPointF local((cell->columnHeader()->offset() + 0.5) * side, (cell->rowHeader()->offset() + 0.5) * side);
        const QPoint point = grid->mapToScene(local).toPoint();
        if (!mView->rect().contains(point))
            return false;
        QTest::mouseClick(mView.data(), Qt::LeftButton, Qt::NoModifier, point);
        SettleShell();
        return true;
    }

    // The form's area as the screen shows it, with what its local layer holds over it.
    void SaveFormPicture(const char* name) const
    {
        QWidget* holder = mForm->GetFormHolder();
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(mView.data(), nullptr);
        QDir().mkpath(QStringLiteral(PICTURES_DIR));
        EXPECT_TRUE(WaitForRest()) << name;
        // A QQuickWidget on the software renderer paints the frame it drew last, and draws a
        // change on its update timer, which a grab of the holder does not wait for.
        QSignalSpy drawn(mView->quickWindow(), &QQuickWindow::afterRendering);
        mView->quickWindow()->update();
        EXPECT_TRUE(drawn.wait(2000)) << name;
        const QPixmap picture = holder->grab(QRect(mForm->mapTo(holder, QPoint(0, 0)), mForm->size()));
        EXPECT_TRUE(picture.save(QStringLiteral(PICTURES_DIR "/%1.png").arg(QLatin1String(name)))) << name;
    }

    QPointer<cGlobalSceneSafesForm> mForm;
    QPointer<cQuickScenesWidget> mView;
};
