#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "StageBox/Core/ExternalDevices/ExternalDevice.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceManager.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceWorker.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

// A registry on a test rack's storage, with its worker side run on the test thread: the
// registry's requests are queued to a worker as on the rack and carried out by RunWorker().
class ExternalDeviceFixture : public ::testing::Test
{
protected:
    static constexpr qint64 kStorageSize = 1 << 16;

    void SetUp() override { Build(); }

    void Build()
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kStorageSize, false, true);
        mManager = std::make_unique<cExternalDeviceManager>(*mStorage);
        mWorker = std::make_unique<cExternalDeviceWorker>(*mManager);
        mWorker->ConnectRequests();
        // Runs on the test thread, which must not wait for a receiver network: the registry
        // alone serves the requests, as before the integration is switched on.
        QObject::disconnect(mManager.get(), &cExternalDeviceManager::SetShureSystemActive, mWorker.get(), nullptr);
        mSystem.DeliverAll();
    }

    // The rack restarting on the same storage.
    void Rebuild()
    {
        mWorker.reset();
        mManager.reset();
        mStorage.reset();
        Build();
    }

    // Carries out every queued request and delivers what it sent.
    void RunWorker()
    {
        for (int pass = 0; pass < 4; ++pass) {
            QCoreApplication::processEvents();
            mSystem.DeliverAll();
        }
    }

    cExternalDeviceManager& Manager() { return *mManager; }
    cExternalDevice& Device(int index) { return *mManager->GetDevice(index); }

    // Every parameter of the device reaches the listener under the same method.
    void ListenToDevice(int index)
    {
        for (UWORD method = 0x1000; method < 0x1000 + cExternalDevice::kNumberOfParameters; ++method)
            AddListener(mSystem, Device(index), method, mListener, method, false);
        mListener.ClearReceived();
    }

    void ListenToManager()
    {
        for (UWORD method = 0x1000; method < 0x1000 + cExternalDeviceManager::kNumberOfParameters; ++method)
            AddListener(mSystem, Manager(), method, mManagerListener, method, false);
        mManagerListener.ClearReceived();
    }

    std::vector<std::vector<UBYTE>> PayloadsAt(const cRecordingNetObject& listener, UWORD method) const
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const cKVNetMessage& message : listener.ReceivedWithMethod(method))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }

    static std::vector<UBYTE> Text(const std::string& text)
    {
        std::vector<UBYTE> bytes(text.begin(), text.end());
        bytes.push_back(0);
        return bytes;
    }

    cKVNetTestSystem mSystem{false};
    cTemporaryStorageFile mFile;
    cRecordingNetObject mListener{"Device Listener", cExternalDevice::kNumberOfParameters};
    cRecordingNetObject mManagerListener{"Manager Listener", cExternalDeviceManager::kNumberOfParameters};
    cRecordingNetObject mRequester{"Requester"};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cExternalDeviceManager> mManager;
    std::unique_ptr<cExternalDeviceWorker> mWorker;
};
