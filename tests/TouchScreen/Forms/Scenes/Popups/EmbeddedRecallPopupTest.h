#pragma once

#include "TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallPatchNameInt.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallUnits.h"
#include "TouchScreen/Forms/Scenes/SceneUpdateSelectRangeForm.h"
#include "TouchScreen/Forms/Scenes/SceneUpdateSelectRangeFormLayout.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"
#include "TouchScreen/Forms/Scenes/ScenesFormLayout.h"

#include "KVNet/QT/MultiUnitFinder.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

// The embedded recall popup as the scene list opens it, on the offline rack's own scene manager
// and recall object. The search blocks the thread that waits, which here also delivers the
// messages. Every case deletes (and unlocks) the scenes it gives recalls and takes its finder away.
class EmbeddedRecallPopupTest : public cOfflineFormSuiteTest
{
protected:
    static constexpr UWORD kEdited = 20;

    EmbeddedRecallPopupTest()
    {
        cProjectUIUtility::Init();
    }
    ~EmbeddedRecallPopupTest() override
    {
        delete mScenes.data();
        for (UWORD scene : {kEdited, UWORD(24)}) {
            if (Client()->GetStageBoxSceneData()->GetSceneLocked(scene))
                Client()->GetOwnStageBoxSceneData()->ToggleLock(scene);
            SettleAll();
            Client()->DeleteScene(scene);
            SettleAll();
        }
        if (gMultiUnitFinder == mFinder.get())
            gMultiUnitFinder = nullptr;
        mFinder.reset();
        cEmbeddedPatchLoopSearcher::SetAnswerTimeoutForTest(0);
        cEmbeddedRecallUnits::SetRackNamesSource(nullptr);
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
    template <typename tCondition>
    static bool WaitFor(tCondition condition)
    {
        for (int round = 0; round < 30 && !condition(); ++round)
            SettleAll();
        return condition();
    }

    // The scene list with scene `slot` selected, and its popup opened on it.
    cEmbeddedPatchRecallForm* Open(UWORD slot)
    {
        if (mScenes == nullptr) {
            mForm->setObjectName(QStringLiteral("ScenesForm"));
            mScenes = new cScenesForm(*mForm, Client(), mForm);
            mForm->AddChildForm(mScenes);
            mScenes->show();
            mScenes->AboutToShowForm();
            SettleAll();
        }
        mScenes->Widgets().mSceneList->SetIndex(slot, true);
        SettleAll();
        Touch(mScenes->Widgets().mEmbeddedPatchRecallButton);
        SettleAll();
        return mScenes->GetEmbeddedRecallPopup();
    }
    // Add pressed for scene `scene` of the chosen unit after the delay of that position, and its
    // loop search, on the popup's worker, answered by this thread's deliveries.
    static void Add(cEmbeddedPatchRecallForm* popup, UWORD scene, int delayPosition)
    {
        popup->SetAddSceneNumber(scene);
        popup->SetDelayPosition(delayPosition);
        SettleAll();
        Touch(popup->GetAddButton());
        QElapsedTimer waited;
        waited.start();
        while (popup->IsSearchingForLoops() && waited.elapsed() < 10000) {
            Settle();
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(popup->IsSearchingForLoops());
    }
    void MakeFinder()
    {
        mFinder = std::make_unique<cMultiUnitFinder>();
        gMultiUnitFinder = mFinder.get();
    }
    void Find(const char* name, const char* findString, const char* address = "10.0.0.9")
    {
        mFinder->SingleUnitFound(
            sUnit{QHostAddress(QString::fromLatin1(address)), QString::fromLatin1(name), QString::fromLatin1(findString)});
        QCoreApplication::processEvents();
    }

    QPointer<cScenesForm> mScenes;
    std::unique_ptr<cMultiUnitFinder> mFinder;
};
