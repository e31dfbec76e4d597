#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineSystemTest.h"
#include "tests/support/UI/QuickWidgetFrame.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWidget>

namespace {

tUserPermissions EveryPermission()
{
    tUserPermissions permissions;
    permissions.fill(true);
    return permissions;
}

void InstallNameColours()
{
    cUINameColourManager::InstallInUIManagerHolder();
    cUINameColourManager::SetDisplayColourLookup(
        [](eLCDBacklightColours colour) { return cProjectUIUtility::GetQColour(colour); });
    cUINameColourManager::SetDefaultColourLookup(&cProjectUIUtility::GetChannelStripDefaultColour);
}

// The holder goes with the offline system, after this; its name and colour manager's maker and
// lookup must not outlive the test.
void RemoveNameColours()
{
    cUIManagerHolder::SetNameColourManagerMaker(nullptr);
    cUINameColourManager::SetDisplayColourLookup(nullptr);
    cUINameColourManager::SetDefaultColourLookup(nullptr);
}

// The UI's channel listeners and left-hand lookup a channel select listener installs go with the
// holder.
void RemoveChannelListeners()
{
    cUIManagerHolder::SetChannelListenersMaker(nullptr);
    cUIManagerHolder::SetLeftHandChannelLookup(nullptr);
}

cUIManagerHolder& TheHolder()
{
    return *cUIManagerHolder::Instance();
}

const cNetObject* FindRackObject(const char* name)
{
    const cNetObject* object = gRegistryRouter->FindObjectByName(name);
    EXPECT_NE(object, nullptr) << "the rack has no \"" << name << '"';
    return object;
}

std::vector<UBYTE> ReadRackParameter(cRKBoxTestRack& rack, const char* name, UWORD method)
{
    const cNetObject* object = FindRackObject(name);
    if (object == nullptr)
        return {};
    cRecordingNetObject probe("Rack Parameter Probe", 1);
    sInformListEntry entry;
    entry.mHandle = probe.GetHandle();
    entry.mDestinationMethod = PARAMETER_BASE;
    entry.mSourceMethod = method;
    entry.mSync = 1;
    cKVNetMessage request;
    MakeInformListRequest(request, M_OBJECT_ADD_TO_INFORM_LIST, LOCAL_CONNECTION_ID, object->GetHandle(),
                          probe.GetHandle(), entry);
    SyscallSendMessage(request);
    rack.DeliverAll();
    const std::vector<cKVNetMessage> values = probe.ReceivedWithMethod(PARAMETER_BASE);
    // The probe leaves no entry behind on the rack's inform list.
    cKVNetMessage removal;
    MakeInformListRequest(removal, M_OBJECT_REMOVE_FROM_INFORM_LIST, LOCAL_CONNECTION_ID, object->GetHandle(),
                          probe.GetHandle(), entry);
    SyscallSendMessage(removal);
    rack.DeliverAll();
    if (values.empty())
        return {};
    const UBYTE* bytes = values.front().GetDataBufferPointer();
    return bytes != nullptr ? std::vector<UBYTE>(bytes, bytes + values.front().GetLength()) : std::vector<UBYTE>();
}

const cNameColourManager& FindRackNames(const char* name)
{
    return dynamic_cast<const cNameColourManager&>(*gRegistryRouter->FindObjectByName(name));
}

} // namespace

cOfflineSystemTest::cOfflineSystemTest(eSelectionSource selection)
{
    InstallNameColours();
    if (selection == SELECTION_FOLLOWS_SURFACE)
        cUIChannelSelectListener::InstallInUIManagerHolder();
    Holder().InitialEnquiryComplete();
    Settle();
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    // The test user's login reaches the rack and the surface before the case begins.
    Settle();
}

cOfflineSystemTest::~cOfflineSystemTest()
{
    RemoveNameColours();
    RemoveChannelListeners();
}

cOfflineSystem::cOfflineSystem(eOfflineSelectionSource selection, eOfflineLooks looks)
{
    if (looks == TOUCH_SCREEN_LOOKS)
        mLooks.emplace(TouchScreenLooks());
    InstallNameColours();
    if (selection == SELECTION_FOLLOWS_SURFACE)
        cUIChannelSelectListener::InstallInUIManagerHolder();
    Holder().InitialEnquiryComplete();
    Settle();
}

cOfflineSystem::~cOfflineSystem()
{
    RemoveNameColours();
    RemoveChannelListeners();
}

void cOfflineSuiteTest::SetUpTestSuite()
{
    BuildSystem(SELECTION_BY_TEST);
}

void cOfflineSuiteTest::BuildSystem(eOfflineSelectionSource selection)
{
    sSystem = std::make_unique<cOfflineSystem>(selection);
}

void cOfflineSuiteTest::TearDownTestSuite()
{
    sSystem.reset();
}

cOfflineSuiteTest::cOfflineSuiteTest()
{
    // The test user's login reaches the rack and the surface before the case begins.
    SetCurrentUserPermissions(*System().Holder().GetUserProfileManager(), EveryPermission());
    System().Settle();
    Log().Clear();
}

cOfflineSuiteTest::~cOfflineSuiteTest()
{
    // What the case's widgets left to the event loop (their links' removals, deferred deletes)
    // is done before the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    System().Settle();
    GiveBackRackParameters();
    cAudioSendReceivePointManager* points = Holder().GetAudioSendReceivePointManager();
    for (auto kept = mKeptPatches.rbegin(); kept != mKeptPatches.rend(); ++kept)
        if (kept->first->GetSendPoint() != kept->second)
            points->PerformTaskSetTargetToHaveSource(kept->first, kept->second);
    System().Settle();
    if (mLeavesANewSystem) {
        sSystem.reset();
        BuildSystem(SELECTION_BY_TEST);
    }
}

void cOfflineSuiteTest::KeepPatch(cAudioReceivePoint* target)
{
    ASSERT_NE(target, nullptr);
    mKeptPatches.emplace_back(target, target->GetSendPoint());
}

void cOfflineSuiteTest::GiveBackRackParameters()
{
    for (auto kept = mKeptParameters.rbegin(); kept != mKeptParameters.rend(); ++kept) {
        const cNetObject* object = gRegistryRouter->FindObjectByName(kept->mObject.c_str());
        if (object != nullptr && ReadRackParameter(System().Rack(), kept->mObject.c_str(), kept->mMethod) != kept->mBytes)
            PostToObject(System().Rack().System(), *object, kept->mMethod, kept->mBytes);
    }
    System().Settle();
    for (const sKeptParameter& kept : mKeptParameters)
        EXPECT_EQ(ReadRackParameter(System().Rack(), kept.mObject.c_str(), kept.mMethod), kept.mBytes)
            << "the rack's \"" << kept.mObject << "\" has its value back";
    mKeptParameters.clear();
}

void cOfflineSuiteTest::KeepRackParameter(const char* name, UWORD method)
{
    for (const sKeptParameter& kept : mKeptParameters)
        if (kept.mObject == name && kept.mMethod == method)
            return;
    std::vector<UBYTE> bytes = ReadRackParameter(System().Rack(), name, method);
    ASSERT_FALSE(bytes.empty()) << "the rack's \"" << name << "\" reports no value to keep";
    mKeptParameters.push_back({name, method, std::move(bytes)});
}

cRecordingEventLogger& cOfflineSuiteTest::Log()
{
    return System().Rack().System().Log();
}

tUserPermissions cOfflineSuiteTest::AllPermissions()
{
    return EveryPermission();
}

cChannel* cOfflineSuiteTest::Channel(eChannelStripType type, int number)
{
    return TheHolder().GetChannelManager()->GetChannel(type, UBYTE(number));
}

void cOfflineSuiteTest::Select(cChannel* channel)
{
    TheHolder().SetCurrentlySelectedChannel(channel);
}

const cNetObject* cOfflineSuiteTest::RackObject(const char* name)
{
    return FindRackObject(name);
}

const cNameColourManager& cOfflineSuiteTest::RackNames(const char* name)
{
    return FindRackNames(name);
}

std::vector<UBYTE> cOfflineSuiteTest::RackParameter(const char* name, UWORD method)
{
    return ReadRackParameter(System().Rack(), name, method);
}

tUserPermissions cOfflineSystemTest::AllPermissions()
{
    return EveryPermission();
}

cChannel* cOfflineSystemTest::Channel(eChannelStripType type, int number)
{
    return TheHolder().GetChannelManager()->GetChannel(type, UBYTE(number));
}

void cOfflineSystemTest::Select(cChannel* channel)
{
    TheHolder().SetCurrentlySelectedChannel(channel);
}

const cNetObject* cOfflineSystemTest::RackObject(const char* name)
{
    return FindRackObject(name);
}

std::vector<UBYTE> cOfflineSystemTest::RackParameter(const char* name, UWORD method)
{
    return ReadRackParameter(mRack, name, method);
}

const cNameColourManager& cOfflineSystemTest::RackNames(const char* name)
{
    return FindRackNames(name);
}

namespace {

// On Qt Quick's software renderer a QQuickWidget paints the frame it drew last, and a change made
// since is drawn on its update timer, which a grab does not wait for (on OpenGL the grab draws
// it): each shown one under widget draws a frame first.
void DrawQuickWidgetsAnew(QWidget* widget)
{
    QList<QQuickWidget*> views = widget->findChildren<QQuickWidget*>();
    if (auto* view = qobject_cast<QQuickWidget*>(widget))
        views.append(view);
    for (QQuickWidget* view : views) {
        const QQuickWindow* window = view->quickWindow();
        const QSGRendererInterface* renderer = window != nullptr ? window->rendererInterface() : nullptr;
        if (renderer != nullptr && renderer->graphicsApi() == QSGRendererInterface::Software)
            DrawQuickWidgetFrame(view);
    }
}

} // namespace

void SaveWidgetPicture(QWidget* widget, const QString& folder, const char* name)
{
    DrawQuickWidgetsAnew(widget);
    QDir().mkpath(folder);
    EXPECT_TRUE(widget->grab().save(folder + QStringLiteral("/%1.png").arg(QLatin1String(name)))) << name;
}
