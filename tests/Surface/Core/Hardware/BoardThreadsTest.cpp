#include "KVNet/Core/ContinuousController.h"
#include "Surface/Core/Hardware/RotaryUSBDriver.h"
#include "tests/Surface/Core/Hardware/SurfaceBoard.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// The switch and delta images are filled by the USB side while the syscall thread reads them at
// every tick; these run under ThreadSanitizer too.
namespace {

TEST(BoardThreadsTest, KeysAreReadWhileTheUSBSideFillsTheImage)
{
    cSurfaceBoard surface(UNIT_TYPE_VARO_A);
    cSwitchLEDUSBDriver& board = *surface.mBoard;
    cRecordingNetObject listener("Mute Listener", 1);
    AddListener(surface.mSystem, *surface.Object("Control Surface Channel 01 Mute Switch"), PARAMETER_BASE, listener,
                PARAMETER_BASE, false);
    surface.mSystem.StartSyscallThread();
    std::atomic<bool> filling{true};
    std::thread usb([&] {
        for (int n = 0; filling; ++n)
            board.SetSwitchImageByte(26, (n / 50) % 2 ? UBYTE(0xF7) : UBYTE(0xFF));
    });
    for (int tick = 0; tick < 200; ++tick)
        surface.TickOnSyscallThread();
    filling = false;
    usb.join();
    surface.mSystem.StopThreads();
    EXPECT_FALSE(listener.ReceivedWithMethod(PARAMETER_BASE).empty());
}

// No detent counted while the rotary is read is lost or counted twice.
TEST(BoardThreadsTest, DetentsCountedWhileTheRotaryIsReadAreAllApplied)
{
    cSurfaceBoard surface(UNIT_TYPE_VARO_A);
    cRotaryUSBDriver rotaries(surface.mLayout, surface.mUSB, *surface.mBoard);
    surface.mSystem.DeliverAll();
    surface.mSystem.StartSyscallThread();
    std::atomic<bool> counting{true};
    std::thread usb([&] {
        // Settings Soft Upper 1: full range, 256 a detent.
        for (int n = 0; n < 100; ++n) {
            rotaries.AddRotaryDetents(3, 1);
            std::this_thread::yield();
        }
        counting = false;
    });
    while (counting)
        surface.TickOnSyscallThread();
    usb.join();
    surface.TickOnSyscallThread();
    surface.mSystem.StopThreads();
    const auto* soft = static_cast<cContinuousController*>(surface.Object("Control Surface Settings Soft Upper 1 Rotary"));
    EXPECT_EQ(soft->GetValue(), 100 * 256);
}

} // namespace
