#pragma once

#include "QRVCommon/TouchScreen/UIManagers/Metering/CustomMeteringManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>

using tLayout = QList<QList<sChannelStripKey>>;

inline sChannelStripKey Key(eChannelStripType type, int number)
{
    return sChannelStripKey{type, UBYTE(number)};
}

// Inputs first to first + count - 1, counted from 0.
inline QList<sChannelStripKey> Inputs(int first, int count)
{
    QList<sChannelStripKey> keys;
    for (int i = 0; i < count; ++i)
        keys.append(Key(CST_INPUT, first + i));
    return keys;
}

// The offline system of the form suites with the touch screen's custom metering client, which the
// program installs and the plain suite leaves out. The surface stores the layouts in files: every
// case that gives a layout to the surface empties it again.
class cCustomMeteringSuiteTest : public cOfflineFormSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cCustomMeteringManagerClient::InstallInUIManagerHolder();
        cOfflineFormSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineFormSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetCustomMeteringClientMaker(nullptr);
    }
    cCustomMeteringSuiteTest()
        : cOfflineFormSuiteTest(QSize(1000, 700))
    {
    }
    ~cCustomMeteringSuiteTest() override
    {
        for (UBYTE index : mStored)
            StoreOnSurface({}, index);
    }

    static cCustomMeteringManagerClient& Client() { return *Holder().GetCustomMeteringManagerClient(); }
    // As another screen saving a layout: through the client to the surface and back.
    void StoreOnSurface(const tLayout& layout, UBYTE index)
    {
        if (!mStored.contains(index))
            mStored.append(index);
        Client().SetCustomMetering(layout, index);
        for (int i = 0; i < 3; ++i) {
            Settle();
            QCoreApplication::processEvents();
        }
    }

private:
    QList<UBYTE> mStored;
};
