#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QRVCommon/Surface/DateTime/DateTimeNTPClient.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIConfigurationNames.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace {
cUIManagerHolder* sHolder = nullptr;
cUIConfigurationNames* sConfigurationNames = nullptr;
cUIManagerHolder::tFPSWidgetMaker sFPSWidgetMaker;
cUIManagerHolder::tCustomMeteringClientMaker sCustomMeteringClientMaker;
cUIManagerHolder::tIPCtlrUISetupMaker sIPCtlrUISetupMaker;
constexpr const char* kFPSWidgetName = "Global FPS Widget";

// Alt+F toggles the frame-rate overlay wherever the keyboard focus is.
class cFPSKeyFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Without the shell's maker the keys are left to the program.
        if (event->type() == QEvent::KeyPress && sFPSWidgetMaker) {
            const QKeyEvent* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F && (key->modifiers() & Qt::AltModifier) && !key->isAutoRepeat()) {
                cUIManagerHolder::Instance()->ToggleFPSAnalysis();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

cUIManagerHolder::cUIManagerHolder()
{
    if (sConfigurationNames != nullptr)
        sConfigurationNames->Init();
    if (QCoreApplication::instance() != nullptr) {
        mKeyFilter = std::make_unique<cFPSKeyFilter>();
        QCoreApplication::instance()->installEventFilter(mKeyFilter.get());
    }
}

cUIManagerHolder::~cUIManagerHolder()
{
    delete mFPSWidget.data();
    if (sConfigurationNames != nullptr)
        sConfigurationNames->CleanUp();
}

void cUIManagerHolder::SetFPSWidgetMaker(tFPSWidgetMaker maker)
{
    sFPSWidgetMaker = std::move(maker);
}

void cUIManagerHolder::ToggleFPSAnalysis()
{
    if (!mFPSWidget.isNull()) {
        delete mFPSWidget.data();
        return;
    }
    if (!sFPSWidgetMaker) {
        DebugErrTrace(TRACE_HERE, "No frame-rate overlay can be made before the touch screen window");
        return;
    }
    mFPSWidget = sFPSWidgetMaker(kFPSWidgetName);
}

void cUIManagerHolder::SetConfigurationNames(cUIConfigurationNames* names)
{
    sConfigurationNames = names;
}

void cUIManagerHolder::SetCustomMeteringClientMaker(tCustomMeteringClientMaker maker)
{
    sCustomMeteringClientMaker = std::move(maker);
}

void cUIManagerHolder::SetIPCtlrUISetupMaker(tIPCtlrUISetupMaker maker)
{
    sIPCtlrUISetupMaker = std::move(maker);
}

void cUIManagerHolder::InitialEnquiryComplete()
{
    ++mInitialEnquiries;
    if (sConfigurationNames != nullptr) {
        sConfigurationNames->InputConfigurationChanged();
        sConfigurationNames->MixerConfigurationChanged();
    }
    if (sIPCtlrUISetupMaker && mIPCtlrUISetup == nullptr)
        mIPCtlrUISetup = sIPCtlrUISetupMaker();
    if (sCustomMeteringClientMaker && mCustomMeteringClient == nullptr)
        mCustomMeteringClient = sCustomMeteringClientMaker();
}

void cUIManagerHolder::NewInputConfiguration()
{
    if (sConfigurationNames != nullptr)
        sConfigurationNames->InputConfigurationChanged();
}

void cUIManagerHolder::NewMixerConfiguration(bool)
{
    if (sConfigurationNames != nullptr)
        sConfigurationNames->MixerConfigurationChanged();
}

cUIManagerHolder* cUIManagerHolder::Instance()
{
    if (sHolder == nullptr)
        sHolder = new cUIManagerHolder;
    return sHolder;
}

void cUIManagerHolder::DeleteInstance()
{
    delete sHolder;
    sHolder = nullptr;
}

cUIUserProfileManager* cUIManagerHolder::GetUserProfileManager() const
{
    return mUserProfileManager;
}

void cUIManagerHolder::SetUserProfileManager(cUIUserProfileManager* manager)
{
    mUserProfileManager = manager;
}

cSceneManagerIntermediateClient* cUIManagerHolder::GetSceneManagerIntermediateClient() const
{
    return mSceneClient;
}

void cUIManagerHolder::SetSceneManagerIntermediateClient(cSceneManagerIntermediateClient* client)
{
    mSceneClient = client;
}

cPreferencesManagerClient* cUIManagerHolder::GetPreferencesManagerClient() const
{
    return mPreferencesClient;
}

void cUIManagerHolder::SetPreferencesManagerClient(cPreferencesManagerClient* client)
{
    mPreferencesClient = client;
}

cDateTimeNTPClient* cUIManagerHolder::GetDateTimeClient() const
{
    return mDateTimeClient;
}

void cUIManagerHolder::SetDateTimeClient(cDateTimeNTPClient* client)
{
    mDateTimeClient = client;
}

cUICopyPasteResetManager* cUIManagerHolder::GetCopyPasteResetManager() const
{
    return mCopyPasteResetManager;
}

void cUIManagerHolder::SetCopyPasteResetManager(cUICopyPasteResetManager* manager)
{
    mCopyPasteResetManager = manager;
}

cUIListenManager* cUIManagerHolder::GetListenManager() const
{
    return mListenManager;
}

void cUIManagerHolder::SetListenManager(cUIListenManager* manager)
{
    mListenManager = manager;
}
