#pragma once

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/FileLocations.h"
#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"
#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "tests/Surface/Core/BankSwitching/OfflineRackAndSurface.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

// The UI manager holder's start on the editor's offline rack and surface, with the surface's show
// file manager, the rack's busy and show-recall managers beside them as a pass of the program
// makes them, and the program's files in a folder of the test's own. The holder of the process
// goes with it.
class cHolderOnOfflineSystem : protected cOfflineRackAndSurface
{
protected:
    cHolderOnOfflineSystem()
    {
        cFileLocations::SetRootDirectory(mFiles.path());
        QDir().mkpath(QFileInfo(cFileLocations::PartialRecallFilePath()).path());
        const QString root = mFiles.path();
        sShowFileLocations shows;
        shows.mUserShowDirectory = root + "/Shows/User/";
        shows.mInternalShowDirectory = root + "/Shows/Internal/";
        shows.mFactoryShowDirectory = root + "/Factory Shows/";
        shows.mTempShowDirectory = root + "/Tmp/TempShow/";
        shows.mDataDirectory = root + "/data/";
        mSurface->CreateShowFileManager(shows, nullptr, root + "/import/");
        cMessagesPollLocker lock;
        mBusy = std::make_unique<cSystemBusyStatusManager>();
        mActivation = std::make_unique<cShowRecallActivationManager>(*mBusy);
    }
    ~cHolderOnOfflineSystem()
    {
        cUIManagerHolder::DeleteInstance();
        {
            cMessagesPollLocker lock;
            mActivation.reset();
            mBusy.reset();
        }
        cFileLocations::SetRootDirectory(QString());
    }
    static cUIManagerHolder& Holder() { return *cUIManagerHolder::Instance(); }
    // The application's part: every report of the rack discovery since the last pass goes on to
    // the UI manager holder. The fixture's discovery reported before the surface was made, so the
    // holder hears of them once the whole system is up, as in the program.
    void PassReportsToTheHolder()
    {
        for (; mReportsPassed < mApplication.mReports.size(); ++mReportsPassed) {
            const std::string& report = mApplication.mReports[mReportsPassed];
            if (report == "complete")
                Holder().InitialEnquiryComplete();
            else if (report == "input")
                Holder().NewInputConfiguration();
            else if (report.rfind("mixer", 0) == 0)
                Holder().NewMixerConfiguration(report.find(" recall") != std::string::npos);
        }
        mRack.DeliverAll();
    }
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            mRack.System().Tick();
            mRack.DeliverAll();
        }
        QCoreApplication::processEvents();
    }

    QTemporaryDir mFiles;
    size_t mReportsPassed = 0;
    // What the show file manager links to and the tests do not exercise.
    cRecordingNetObject mUSBHotPlug{"USB Hotplug File Manager", 8};
    std::unique_ptr<cSystemBusyStatusManager> mBusy;
    std::unique_ptr<cShowRecallActivationManager> mActivation;
};
