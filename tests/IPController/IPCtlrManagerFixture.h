#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/Common/IPCtlrManager.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "tests/IPController/SoftControlFixture.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A remote controller manager on the soft controls' messaging system, with a watcher for what it
// informs and a requester for its scene records.
using cManager = cIPCtlrManager;
using tPayloads = std::vector<std::vector<UBYTE>>;

class IPCtlrManagerTest : public ::testing::Test
{
protected:
    std::unique_ptr<cManager> Make(eIPControllerManagerType type, const char* name, cNonVolatileStorageManager& storage)
    {
        auto manager = std::make_unique<cManager>(name, "Surface", "", type, 0, storage,
                                                  sIPCtlrManagerModel::Of(type).mParameters);
        manager->SetAssignmentHelpers(mFixture.mHelpers.get());
        manager->SetSoftSettingFactory(&mFactory);
        manager->SetupLayers(storage);
        manager->InitSoftControls();
        manager->InitSoftContinuousControllers();
        mFixture.Deliver();
        return manager;
    }
    void Watch(const cManager& manager, std::initializer_list<UWORD> parameters)
    {
        for (UWORD parameter : parameters)
            AddListener(mFixture.mSystem, manager, parameter, mWatcher, parameter, false);
        mWatcher.ClearReceived();
    }
    tPayloads Informed(UWORD parameter) const
    {
        tPayloads payloads;
        for (const cKVNetMessage& message : mWatcher.ReceivedWithMethod(parameter))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }
    // The controller's setting on the current layer, in effect from the next tick.
    void SetController(const cManager& manager, UWORD controller, const cIPCtlrContinuousControllerSetting& setting)
    {
        cKVNetMessage packed;
        setting.SetLengthAndPackMessage(packed);
        PostToObject(mFixture.mSystem, manager, UWORD(manager.GetModel().mControllerSettingsBase + controller),
                     PayloadOf(packed));
        mFixture.Tick();
    }
    std::vector<UBYTE> Status(const cManager& manager)
    {
        const auto replies = RequestFromObject(mFixture.mSystem, manager, M_ALL_GET_CURRENT_STORE, {}, mRequester);
        return LastReplyOf(replies).second;
    }

    cSoftControlFixture mFixture;
    cIPCtlrSurfaceSoftSettingFactory mFactory;
    cTemporaryStorageFile mFile;
    cNonVolatileStorageManager mStorage{mFile.Path(), 0x20000, false, true};
    cRecordingNetObject mWatcher{"Remote Controller Manager Watcher", 0x200};
    cRecordingNetObject mRequester{"Remote Controller Scene Requester", 1};
};
