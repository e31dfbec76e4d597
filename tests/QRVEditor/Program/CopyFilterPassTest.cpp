#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Scenes/CopyFilterForm.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <functional>
#include <iostream>
#include <memory>

// A recall filter copied from the Scene Manager to every one of 300 stored scenes, as a person
// copies it: the progress popup is up with the press, and its bar moves while the rack copies,
// the window turning over all the while.

namespace {

constexpr int kStoredScenes = 300;

class CopyFilterPassTest : public LauncherPassTest
{
protected:
    static bool Within(int milliseconds, const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    static bool Stored(const cSceneManagerIntermediateClient* scenes, UWORD slot)
    {
        const cSceneManagerIntermediateData* rack = scenes->GetStageBoxSceneData();
        return rack != nullptr && rack->GetSceneExistsWithData(slot);
    }
    static QString SceneFile(const char* side, int scene)
    {
        return cFileLocations::DataDirectory() + QStringLiteral("Scenes/%1/Scene %2.dat").arg(side).arg(scene);
    }
    static QWidget* Named(QWidget* within, const char* name)
    {
        for (const QString& candidate : {QString::fromLatin1(name), QString::fromLatin1(name + 1)})
            for (QWidget* child : within->findChildren<QWidget*>(candidate))
                if (child->isVisible())
                    return child;
        return nullptr;
    }
};

TEST_F(CopyFilterPassTest, TheProgressIsUpAtThePressAndMovesWhileTheRackCopies)
{
    // One scene stored as a person stores it; its files are taken for 299 more, which the next
    // start finds.
    ASSERT_EQ(Run({
                  [&] {
                      const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
                      cSceneManagerIntermediateClient* scenes =
                          cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
                      ASSERT_TRUE(Within(10000, [&] { return scenes->IsIntermediateFound(); }));
                      scenes->SceneStoreAll(0);
                      ASSERT_TRUE(Within(5000, [&] { return Stored(scenes, 0); }));
                  },
              }),
              0);
    for (const char* side : {"StageBox", "Surface"})
        for (int scene = 2; scene <= kStoredScenes; ++scene)
            ASSERT_TRUE(QFile::copy(SceneFile(side, 1), SceneFile(side, scene))) << side << scene;
    const int result = Run({
        [&] {
            const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
            cSceneManagerIntermediateClient* scenes = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
            ASSERT_TRUE(Within(20000, [&] { return Stored(scenes, kStoredScenes - 1); })) << "the scenes found";
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            window->SetTFTState(TFT_STATE_SCENES);
            cScenesForm* form = nullptr;
            ASSERT_TRUE(Within(5000, [&] {
                cFormHolder* holder = window->GetShownHolder(FORM_POSITION_CENTRE);
                auto* page = holder != nullptr ? qobject_cast<cScenesTabForm*>(holder->GetForm()) : nullptr;
                form = page != nullptr
                           ? qobject_cast<cScenesForm*>(page->GetTabForm(cScenesTabForm::TAB_SCENE_MANAGER))
                           : nullptr;
                return form != nullptr && form->isVisible();
            }));
            Touch(Named(form, "mCopyFilterButton"));
            cCopyFilterForm* copy = form->GetCopyFilterForm();
            ASSERT_TRUE(copy != nullptr && copy->isVisible());
            Touch(Named(copy, "mSelectScenesAllButton"));
            QWidget* apply = Named(copy, "mApplyButton");
            ASSERT_NE(apply, nullptr);

            QElapsedTimer clock;
            qint64 firstProgressMs = -1;
            qint64 quarterMs = -1;
            int lastProgress = -1;
            const QMetaObject::Connection progress = QObject::connect(
                scenes, &cSceneManagerIntermediateClient::CopyFilterProgressUpdated, form,
                [&](UBYTE value) {
                    if (firstProgressMs < 0)
                        firstProgressMs = clock.elapsed();
                    if (quarterMs < 0 && value >= 64)
                        quarterMs = clock.elapsed();
                    lastProgress = value;
                },
                Qt::QueuedConnection);
            clock.start();
            Touch(apply);
            const qint64 pressMs = clock.elapsed();
            cPopupMessage* popup = form->GetCopyFilterProgress();
            ASSERT_NE(popup, nullptr) << "no popup when the press has been handled";
            EXPECT_TRUE(popup->isVisible());
            EXPECT_EQ(popup->Title(), "Copying recall filter");
            // A quarter through, the bar shows it, over the scene list.
            ASSERT_TRUE(Within(60000, [&] { return lastProgress >= 64 || form->GetCopyFilterProgress() == nullptr; }));
            const bool pictured = form->GetCopyFilterProgress() != nullptr;
            if (pictured) {
                QDir().mkpath(QStringLiteral(PICTURES_DIR));
                window->grab().save(QStringLiteral(PICTURES_DIR "/copying-recall-filter-to-300.png"));
            }
            ASSERT_TRUE(Within(60000, [&] { return form->GetCopyFilterProgress() == nullptr; }));
            const qint64 doneMs = clock.elapsed();
            QObject::disconnect(progress);
            std::cout << "Popup up " << pressMs << " ms after the press; progress first at " << firstProgressMs
                      << " ms, a quarter at " << quarterMs << " ms; copy done at " << doneMs << " ms\n";
            // The popup's being up once the press is handled (above) is what the person sees; the
            // time it took is the benchmarks' to measure, not a test's under a loaded host.
            // The bar moves from the start of the copy, not in one burst at its end.
            ASSERT_GE(firstProgressMs, 0);
            ASSERT_GE(quarterMs, 0);
            EXPECT_LT(firstProgressMs * 4, doneMs) << "the progress came only at the end";
            EXPECT_LT(quarterMs * 4, doneMs * 3) << "the progress came only at the end";
            EXPECT_TRUE(pictured);

            // Every stored scene is still there, and no empty slot was given a file.
            for (int scene = 1; scene <= kStoredScenes; ++scene)
                ASSERT_TRUE(QFile::exists(SceneFile("StageBox", scene)) && QFile::exists(SceneFile("Surface", scene)))
                    << scene;
            EXPECT_FALSE(QFile::exists(SceneFile("StageBox", kStoredScenes + 1)));
            EXPECT_TRUE(Stored(scenes, kStoredScenes - 1));
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
