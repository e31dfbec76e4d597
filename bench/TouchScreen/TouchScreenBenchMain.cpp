#include "bench/TouchScreen/TouchScreenBenchMain.h"

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"

#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QRVQtGUIComponents/ProjectUIConfigurationNames.h"
#include "QRVEditor/FileLocations.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "bench/TouchScreen/TouchScreenStandIns.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/RatioReporter.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

cTouchScreenBench::cTouchScreenBench(eTouchScreenBench start, const std::function<void()>& setUp)
    : mStandIns(std::make_unique<cTouchScreenStandIns>())
    , mHome(std::make_unique<QTemporaryDir>())
{
    // A home of the world's own with the program's data folder in it, where the show client keeps
    // its partial recall flag, so that nothing is written to the user's.
    cFileLocations::SetRootDirectory(mHome->path());
    QDir().mkpath(cFileLocations::DataDirectory());
    if (start == eTouchScreenBench::kTouchScreenLooks)
        mLooks = std::make_unique<cUILooks>(TouchScreenLooks());
    // The controls' value tables and the configuration's names, which the holder builds when it is
    // made, as in the program.
    cProjectUIConfigurationNames::Install();
    // The copy/paste/reset, listen, user profile and bank switcher clients a running editor's holder
    // has from its start-up on, which the channel strips, their highlights and the strip
    // assignments follow; handed in, the holder keeps them through its start-up. The banks are a
    // three-bank surface's.
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    {
        cMessagesPollLocker lock;
        if (holder->GetBankSwitcherManager() == nullptr) {
            mSurfaceHardware = std::make_unique<cSurfaceHardwareDiscoveryBase>();
            mSurfaceHardware->SetUnitType(UNIT_TYPE_VARO_C);
            mBankSwitcher = std::make_unique<cUIBankSwitcherManager>(mSurfaceHardware.get());
            holder->SetBankSwitcherManager(mBankSwitcher.get());
        }
        if (holder->GetUserProfileManager() == nullptr) {
            mUserProfiles = std::make_unique<cUIUserProfileManager>(QString::fromLatin1(StageBoxUnitPrefix()),
                                                                     cUIManagerHolder::GetSurfaceHostName());
            holder->SetUserProfileManager(mUserProfiles.get());
        }
        if (holder->GetCopyPasteResetManager() == nullptr) {
            mCopyPasteReset = std::make_shared<cUICopyPasteResetManager>();
            holder->SetCopyPasteResetManager(mCopyPasteReset.get());
        }
        if (holder->GetListenManager() == nullptr) {
            mListen = std::make_shared<cUIListenManager>();
            holder->SetListenManager(mListen.get());
        }
    }
    BenchDeliver();
    if (start == eTouchScreenBench::kEnquiryComplete) {
        holder->InitialEnquiryComplete();
        BenchDeliver();
    }
    if (setUp)
        setUp();
}

cTouchScreenBench::~cTouchScreenBench()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cUIManagerHolder::DeleteInstance();
    {
        cMessagesPollLocker lock;
        mListen.reset();
        mCopyPasteReset.reset();
        mUserProfiles.reset();
        mBankSwitcher.reset();
    }
    // The links the holder's going removes reach the stand-ins before they go; what their own
    // going leaves queued is for objects already gone.
    BenchDeliver();
    mStandIns.reset();
    gRegistryRouter->DiscardQueuedMessages();
    cFileLocations::SetRootDirectory(QString());
}

int RunTouchScreenBenchmarks(int argc, char** argv, eTouchScreenBench start,
                             const std::function<void(cRatioReporter&)>& printRatios,
                             const std::function<void()>& setUp)
{
    ChooseBenchPlatform();
    QApplication application(argc, argv);
    cMessagingRunTime messaging(BenchMessaging());
    if (!messaging.Initialise())
        return 1;
    cTouchScreenBench world(start, setUp);
    benchmark::Initialize(&argc, argv);
    cRatioReporter reporter(2);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (printRatios)
        printRatios(reporter);
    return 0;
}
