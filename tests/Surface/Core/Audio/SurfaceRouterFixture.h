#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/USBManager.h"
#include "Surface/Core/Audio/SurfaceChannelMapper.h"
#include "Surface/Core/Audio/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Audio/SurfaceOutputPolarity.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>

// The surface router through its USB driver, on a storage file of its own, with the surface's
// expander link and both port-B expander managers in place.
class SurfaceRouterFixture : public ::testing::Test
{
protected:
    SurfaceRouterFixture() { Restart(); }
    ~SurfaceRouterFixture() override
    {
        mDriver.reset();
        mStorage.reset();
    }

    // Builds the router again on the same storage, as a restart does.
    void Restart()
    {
        mDriver.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x10000, false, true);
        mDriver = std::make_unique<cSurfaceChannelMapperUSBDriver>(mUSB, *mStorage, &mQSnake,
                                                                   std::array<cQSnakeStatusManager*, 2>{&mPortB0, &mPortB1});
        mSystem.DeliverAll();
    }

    cSurfaceChannelMapper& Mapper() { return mDriver->GetChannelMapper(); }
    cSurfaceOutputPolarity& Polarity() { return Mapper().GetOutputPolarity(); }
    SLONG Coefficient(UWORD address) { return Mapper().GetCoefficient(address).mValue; }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    cUSBManager mUSB;
    cQSnakeStatusManager mQSnake{nullptr, QSNAKE_LOCATION_SURFACE, "Router Test Expander Status", 10};
    cQSnakeStatusManager mPortB0{nullptr, QSNAKE_LOCATION_SURFACE_IO_PORT_4, "Router Test Port B 4 Status", 10};
    cQSnakeStatusManager mPortB1{nullptr, QSNAKE_LOCATION_SURFACE_IO_PORT_5, "Router Test Port B 5 Status", 10};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceChannelMapperUSBDriver> mDriver;
};
