#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/USBManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

// The card's side of the bus: every frame written is kept, answers are handed back in the order
// queued (none queued: an empty answer, which a driver must take as too short).
class cCardBusDevice : public cUSBDevice
{
public:
    bool Write(const UBYTE* bytes, int count) override
    {
        mFrames.emplace_back(bytes, bytes + count);
        return true;
    }
    int Read(UBYTE* bytes, int count) override
    {
        if (mAnswers.empty())
            return 0;
        const std::vector<UBYTE> answer = mAnswers.front();
        mAnswers.pop_front();
        const int given = int(answer.size()) < count ? int(answer.size()) : count;
        for (int n = 0; n < given; ++n)
            bytes[n] = answer[size_t(n)];
        return given;
    }
    bool Flush() override { return true; }

    std::vector<std::vector<UBYTE>> mFrames;
    std::deque<std::vector<UBYTE>> mAnswers;
};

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
    cCardBusDevice mDevice;
    cUSBManager mUSB;
};
