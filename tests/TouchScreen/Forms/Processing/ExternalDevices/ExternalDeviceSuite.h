#pragma once

#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceManager.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>

#include <initializer_list>
#include <mutex>
#include <set>
#include <vector>

#include <gtest/gtest.h>

// The offline system with the UI's receiver mirrors, as the program makes them. Receivers are
// set up on the mirrors directly (what the rack would report); every case puts back the
// receivers it touched. The rack's assignment requests are recorded as the rack's manager
// announces them.
class cExternalDeviceSuiteTest : public cOfflineFormSuiteTest
{
protected:
    struct sAssignment
    {
        QString mNode;
        UBYTE mChannel;
        sAudioSource mSource;
    };

    static void SetUpTestSuite()
    {
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE,
                                      [](cUIManagerHolder*) { return std::make_shared<cUIExternalDeviceManager>(); });
        cOfflineFormSuiteTest::SetUpTestSuite();
        // The socket numbers' tables, as the program sets them up at start.
        cProjectUIUtility::Init();
        Settle();
    }
    static void TearDownTestSuite()
    {
        cProjectUIUtility::CleanUp();
        cOfflineFormSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE, nullptr);
    }

    cExternalDeviceSuiteTest() : cOfflineFormSuiteTest(QSize(790, 598))
    {
        if (auto* rack = dynamic_cast<cExternalDeviceManager*>(const_cast<cNetObject*>(RackObject("External Device Manager"))))
            QObject::connect(rack, &cExternalDeviceManager::DeviceSetAudioSourceRequested, &mContext,
                             [this](QString node, UBYTE channel, sAudioSource source) {
                                 std::lock_guard<std::mutex> lock(mSentMutex);
                                 mSent.push_back({node, channel, source});
                             },
                             Qt::DirectConnection);
    }
    ~cExternalDeviceSuiteTest() override
    {
        for (int device : mTouched)
            Forget(device);
        Devices()->SetShureSystemActive(true);
        Settle();
    }

    static cUIExternalDeviceManager* Devices()
    {
        return qobject_cast<cUIExternalDeviceManager*>(
            Holder().GetRowObject(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE));
    }
    cUIExternalDevice* Mirror(int device)
    {
        mTouched.insert(device);
        return Devices()->GetExternalDevice(UBYTE(device));
    }
    // A receiver as the rack reports it once found: named, online, with these channels valid.
    cUIExternalDevice* Receiver(int device, const QString& node, std::initializer_list<int> valid, bool online = true)
    {
        cUIExternalDevice* mirror = Mirror(device);
        mirror->SetDeviceName(node + QStringLiteral(" Rx"));
        mirror->SetConnected(online);
        for (int channel : valid) {
            mirror->SetChannelName(UBYTE(channel), QStringLiteral("Mic%1").arg(channel + 1));
            mirror->SetChannelValidity(UBYTE(channel), true);
        }
        mirror->SetNodeName(node);
        return mirror;
    }
    void Forget(int device)
    {
        cUIExternalDevice* mirror = Devices()->GetExternalDevice(UBYTE(device));
        for (UBYTE channel = 0; channel < cUIExternalDevice::kNumberOfChannels; ++channel) {
            mirror->SetAudioSource(channel, sAudioSource());
            mirror->SetChannelValidity(channel, false);
            mirror->SetChannelName(channel, QString());
            mirror->SetBatteryBars(channel, cUIExternalDevice::kNoByteValue);
            mirror->SetBatteryType(channel, cUIExternalDevice::kNoByteValue);
            mirror->SetBatteryMins(channel, cUIExternalDevice::kNoBatteryMins);
            mirror->SetPowerSource(channel, cUIExternalDevice::kNoByteValue);
            mirror->SetRFLevel(channel, cUIExternalDevice::kNoRFLevel);
            mirror->SetGain(channel, cUIExternalDevice::kNoGain);
            mirror->SetFreq(channel, cUIExternalDevice::kNoFrequency);
            mirror->SetMute(channel, 0);
        }
        mirror->SetDeviceCategory(cUIExternalDevice::DEVICE_CATEGORY_NONE);
        mirror->SetConnected(false);
        mirror->SetDeviceName(QString());
        mirror->SetNodeName(QString());
    }

    // The n-th (1-based) input socket of a location, its source and its send point.
    static cSocketProxy* Socket(cSocket::eSocketLocation location, int n)
    {
        const cSocketProxyList* list = Holder().GetSocketProxyManager()->GetInputSockets(location);
        return list != nullptr ? list->At(n - 1) : nullptr;
    }
    static sAudioSource SocketSource(cSocket::eSocketLocation location, int n)
    {
        cSocketProxy* proxy = Socket(location, n);
        cSocket* socket = proxy != nullptr ? proxy->GetMappedSocket() : nullptr;
        cAudioSendPoint* point = socket != nullptr ? socket->GetSendPoint() : nullptr;
        return point != nullptr ? point->GetAudioSource() : sAudioSource();
    }
    static cAudioSendPoint* SendPoint(const sAudioSource& source)
    {
        return Holder().GetAudioSendReceivePointManager()->GetSendPoint(source);
    }

    std::vector<sAssignment> Sent()
    {
        Settle();
        std::lock_guard<std::mutex> lock(mSentMutex);
        return mSent;
    }

private:
    QObject mContext;
    std::mutex mSentMutex;
    std::vector<sAssignment> mSent;
    std::set<int> mTouched;
};
