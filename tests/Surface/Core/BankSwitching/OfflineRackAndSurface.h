#pragma once

#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "Surface/Core/Surface.h"
#include "tests/QRVCommon/Surface/Discovery/RecordingApplication.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/Surface/SurfaceTestApplication.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The rack side built through its root, found by the surface's discovery in this process, and a
// VaroA surface root on it with its library manager, as the editor runs them offline.
class cOfflineRackAndSurface
{
public:
    // settings: what the offline set-up holds beyond the surface's type, written before either
    // side is built.
    explicit cOfflineRackAndSurface(const std::function<void(QSettings&)>& settings = {})
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettings.path());
        {
            QSettings store;
            store.setValue("Setup/ConsoleID", int(UNIT_TYPE_VARO_A));
            if (settings)
                settings(store);
        }
        mRack.Build();
        cDiscovery::Instance()->Connect("", &mApplication, true);
        mRack.DeliverAll();
        sSurfaceSettings& surface = mSurfaceApplication.mSettings;
        surface.mSRAMFilePath = mStorage.Path();
        // As the editor's surface, it keeps its processing libraries: the touch screen's library
        // client links to their manager.
        surface.mLibraryFiles = {mSettings.filePath("Libraries/Factory/Library.dat"),
                                  mSettings.filePath("Libraries/User/Library.dat"), QStringLiteral("Libraries/Library.dat")};
        if (!FactoryLibraries().isEmpty()) {
            QDir().mkpath(mSettings.filePath("Libraries/Factory"));
            QFile factory(surface.mLibraryFiles.mFactoryFile);
            if (factory.open(QIODevice::WriteOnly))
                factory.write(FactoryLibraries());
        }
        mSurface = mSurfaceApplication.MakeSurface();
        mSurface->InitialEnquiryComplete("");
        mRack.DeliverAll();
    }
    ~cOfflineRackAndSurface()
    {
        mSurface.reset();
        cDiscovery::DeleteInstance();
        mRack.TearDown();
    }

    // The factory "Library.dat" the systems built from now on ship with, as the program ships the
    // build's; none while empty.
    static QByteArray& FactoryLibraries()
    {
        static QByteArray text;
        return text;
    }

    cOfflineRackAndSurface(const cOfflineRackAndSurface&) = delete;
    cOfflineRackAndSurface& operator=(const cOfflineRackAndSurface&) = delete;

protected:
    QTemporaryDir mSettings;
    cRKBoxTestRack mRack;
    cRecordingApplication mApplication;
    // The application's repeater of the rack's meters, which the banks link to.
    cRecordingNetObject mMeteringRepeater{"Metering Repeater", 0xE00};
    cTemporaryStorageFile mStorage;
    cSurfaceTestApplication mSurfaceApplication;
    cSurfaceTestApplication::tSurface mSurface;
};
