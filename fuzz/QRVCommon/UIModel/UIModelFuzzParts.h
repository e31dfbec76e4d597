#pragma once

#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"

#include <memory>

struct cUIModelFuzzUnit::sParts
{
    sParts();

    cAudioSendReceivePointManager mPointManager;
    std::unique_ptr<cUINameColourManager> mNameColourClient = std::make_unique<cUINameColourManager>();
    // A VaroA's banks: 12 strips on the left, 8 on the right.
    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cUIBankSwitcherManager> mBankSwitcherClient;
    std::unique_ptr<cUIChannelSelectListener> mSelectListener = std::make_unique<cUIChannelSelectListener>();
    std::unique_ptr<cUIChannelMapperListener> mChannelMapperListener = std::make_unique<cUIChannelMapperListener>();
    // Without a channel manager: the output reads by its type alone.
    std::unique_ptr<cSourceSelectorClient> mSourceSelector =
        std::make_unique<cSourceSelectorClient>(0, "Source Selector Client 1");
};
