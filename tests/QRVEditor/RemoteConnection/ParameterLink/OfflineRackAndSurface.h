#pragma once

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"
#include "Surface/Core/Surface.h"
#include "tests/QRVEditor/RemoteConnection/ParameterLink/RecordedLinkRequests.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/Surface/SurfaceTestApplication.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The editor's offline system: the rack root and a VaroA surface root on it, found by the
// surface's discovery in this process, as the editor runs them before it connects.
class cOfflineRackAndSurface
{
public:
    cOfflineRackAndSurface()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettings.path());
        QSettings().setValue("Setup/ConsoleID", int(UNIT_TYPE_VARO_A));
        mRack.Build();
        cDiscovery::Instance()->Connect("", nullptr, true);
        mRack.DeliverAll();
        mSurfaceApplication.mSettings.mSRAMFilePath = mStorage.Path();
        mSurface = mSurfaceApplication.MakeSurface();
        mSurface->InitialEnquiryComplete("");
        mRack.DeliverAll();
    }
    ~cOfflineRackAndSurface()
    {
        {
            cMessagesPollLocker locker;
            mSurface.reset();
        }
        cDiscovery::DeleteInstance();
        mRack.TearDown();
    }

    cOfflineRackAndSurface(const cOfflineRackAndSurface&) = delete;
    cOfflineRackAndSurface& operator=(const cOfflineRackAndSurface&) = delete;

    // The requests of one area at connection to "Korvo", and to "Surface" when given.
    static cRecordedLinkRequests Link(const std::unique_ptr<cRemoteParameterLink>& area, bool withSurface,
                                      bool localIsMaster = false)
    {
        cRecordedLinkRequests requests;
        area->SetLinkRequestRecorder(requests.Recorder());
        area->CreateAssignments("Korvo/", withSurface ? "Surface/" : "/", localIsMaster);
        return requests;
    }
    static cRecordedLinkRequests Link(tRemoteParameterLinkFactory factory, bool withSurface,
                                      bool localIsMaster = false)
    {
        return Link(factory(sRemoteParameterLinkContext()), withSurface, localIsMaster);
    }

    // Every request joins the local object to the live one of the same name on the rack, or on
    // the surface when there is one, parameter to the same parameter, makes a link and is no
    // datagram; and its local object and parameter exist offline but for those named.
    static void ExpectLinksOfTheOfflineSystem(const cRecordedLinkRequests& requests, bool withSurface,
                                              const std::string& area,
                                              const std::vector<std::string>& unresolved = {})
    {
        for (const sRecordedLinkRequest& request : requests.All()) {
            const std::string source = request.Source();
            ASSERT_TRUE(source == "Korvo/" + request.Destination() ||
                        (withSurface && source == "Surface/" + request.Destination()))
                << area << ": " << source;
            ASSERT_EQ(request.mCommand.mSourceParam, request.mCommand.mDestParam) << area;
            ASSERT_EQ(request.mCommand.mDataGram, 0) << area;
            ASSERT_EQ(request.mCommand.mRemove, 0) << area;
        }
        EXPECT_EQ(Unresolved(requests), unresolved) << area;
    }

    // The requests, made with the live system as master, whose local object (their destination)
    // the offline system does not have, or has without the linked parameter: "name 0x1234".
    static std::vector<std::string> Unresolved(const cRecordedLinkRequests& requests)
    {
        std::vector<std::string> unresolved;
        for (const sRecordedLinkRequest& request : requests.All()) {
            const cNetObject* object = gRegistryRouter->FindObjectByName(request.mCommand.mDestinationPath);
            const UWORD method = request.mCommand.mDestParam;
            if (object == nullptr || method < PARAMETER_BASE ||
                UWORD(method - PARAMETER_BASE) >= object->GetNumberOfParameters()) {
                char hex[8];
                std::snprintf(hex, sizeof(hex), "%04X", method);
                unresolved.push_back(request.Destination() + " 0x" + hex);
            }
        }
        return unresolved;
    }

    cRKBoxTestRack& Rack() { return mRack; }
    cSurface& Surface() { return *mSurface; }

private:
    QTemporaryDir mSettings;
    cRKBoxTestRack mRack;
    // The application's repeater of the rack's meters, which the banks link to.
    cRecordingNetObject mMeteringRepeater{"Metering Repeater", 0xE00};
    cTemporaryStorageFile mStorage;
    cSurfaceTestApplication mSurfaceApplication;
    cSurfaceTestApplication::tSurface mSurface;
};
