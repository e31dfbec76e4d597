#include "QRVQtGUIComponents/ProcessingGraphs/CompressorTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PreampModelTypeWatcher.h"
#include "tests/support/ParameterMessaging.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// The stand-in selector sends words; the model byte is the first byte on the wire.
constexpr UWORD ModelWord(UBYTE model)
{
    return UWORD(model << 8);
}

// A watcher linked with sync takes the source's model at once, follows its changes, and a remove
// of 255 takes the link down again.
TEST(TypeWatcherTest, ALinkDeliversTheSourcesModelAndItsChanges)
{
    cKVNetTestSystem system;
    std::unique_ptr<cRecordingNetObject> selector;
    std::unique_ptr<cCompressorTypeWatcher> compressor;
    std::unique_ptr<cPreampModelTypeWatcher> preamp;
    {
        cMessagesPollLocker lock;
        selector = std::make_unique<cRecordingNetObject>("Test Channel Selector", 0x60);
        compressor = std::make_unique<cCompressorTypeWatcher>("Test Compressor Watcher");
        preamp = std::make_unique<cPreampModelTypeWatcher>("Test Preamp Watcher");
    }
    system.DeliverAll();
    {
        cMessagesPollLocker lock;
        selector->SetParameter(0x56, ModelWord(4));
    }
    EXPECT_EQ(preamp->preampModelType(), PREAMP_MODEL_MODE_NONE) << "until a mode arrives";
    QSignalSpy changed(compressor.get(), &cCompressorTypeWatcher::compressorTypeChanged);
    compressor->Link("Test Channel Selector", 0x1056, 0, 1);
    system.Tick(3);
    EXPECT_EQ(compressor->compressorType(), 4);
    EXPECT_EQ(changed.count(), 1);
    {
        cMessagesPollLocker lock;
        selector->SetParameter(0x56, ModelWord(7));
    }
    system.DeliverAll();
    EXPECT_EQ(compressor->compressorType(), 7);
    compressor->Link("Test Channel Selector", 0x1056, 255, 0);
    system.Tick(3);
    {
        cMessagesPollLocker lock;
        selector->SetParameter(0x56, ModelWord(2));
    }
    system.DeliverAll();
    EXPECT_EQ(compressor->compressorType(), 7);
    EXPECT_EQ(changed.count(), 2);
    // The preamp's mode byte reads as the model it names.
    {
        cMessagesPollLocker lock;
        selector->SetParameter(0x57, ModelWord(2));
    }
    preamp->Link("Test Channel Selector", 0x1057, 0, 1);
    system.Tick(3);
    EXPECT_EQ(preamp->preampModelType(), PREAMP_MODEL_MODE_SINGLE_STAGE);
    compressor->Link(nullptr, 0x1056, 0, 1);
    EXPECT_TRUE(system.Log().HasError("linked to no source"));
    cMessagesPollLocker lock;
    compressor.reset();
    preamp.reset();
    selector.reset();
}
