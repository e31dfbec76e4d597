#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/USBManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingUSBDevice.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A unit's messaging, storage and USB manager for the card tests, with the setup's card lists in
// a settings folder of its own.
class OptionCardTest : public ::testing::Test
{
protected:
    static constexpr qint64 kStorageSize = 16384;

    OptionCardTest()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
        QSettings().clear();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kStorageSize, false, true);
    }
    ~OptionCardTest() override { QSettings().clear(); }

    static void SetRackCards(const QStringList& ids) { QSettings().setValue("Setup/KorvoOptionCards", ids); }
    static void SetSurfaceCards(const QStringList& ids) { QSettings().setValue("Setup/SurfaceOptionCards", ids); }
    void OpenDevice() { mUSB.SetDevice(&mDevice); }

    cKVNetTestSystem mSystem;
    QTemporaryDir mSettingsFolder;
    cTemporaryStorageFile mFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    // The card's side of the bus: with no answer queued a read comes up empty, which a driver
    // must take as too short.
    cRecordingUSBDevice mDevice;
    cUSBManager mUSB;
};
