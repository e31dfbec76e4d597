#pragma once

#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "TouchScreen/Forms/Corners/NorthEastCornerForm.h"
#include "TouchScreen/Forms/NorthWestCornerForm.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QPointer>

#include <map>
#include <memory>

// Both corners of one screen type side by side at their places of a unified test dialog, joined as
// the window joins them, on the offline system's scene and preferences clients. Every case
// builds its own corners; the scene client's positions and the preference go back to where the
// suite found them.
class CornerFormsTest : public cOfflineSuiteTest
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    ~CornerFormsTest() override;

    static cSceneManagerIntermediateClient& Scenes() { return *Holder().GetSceneManagerIntermediateClient(); }
    static cPreferencesManagerClient& Preferences() { return *Holder().GetPreferencesManagerClient(); }
    static cTestDialog& Dialog() { return *sDialog; }

    // The corners of that screen type, built anew.
    void Build(eTouchScreenType type);
    void TakeDown();
    // The queued reports of the clients delivered.
    static void Deliver();
    // A slide run to its end, and its deletion done.
    static void Finish(QPropertyAnimation* slide);
    // A timer's expiry, now.
    static void Expire(QTimer& timer);
    // A scene change as the scene client reports it.
    static void Report(UWORD current, UWORD go);

    cNorthWestCornerForm* mWest = nullptr;
    cNorthEastCornerForm* mEast = nullptr;

private:
    static cControlData::cControlDataInternal* Record(eTouchScreenType type);

    QPointer<cFormHolder> mWestHolder;
    QPointer<cFormHolder> mEastHolder;

    static inline std::map<int, cControlData::cControlDataInternal*> sRecords;
    static inline std::unique_ptr<cTestDialog> sDialog;
};
