#pragma once

#include "QRVCommon/Surface/Discovery/ApplicationStageboxInterface.h"

#include <string>
#include <utility>
#include <vector>

// An application that writes down every report of the rack discovery and every request of the
// surface identity, in order.
class cRecordingApplication : public cApplicationStageboxInterface, public cSurfaceApplicationInterface
{
public:
    void NewMixerConfiguration(bool showRecall, bool changed) override
    {
        mReports.push_back(std::string("mixer") + (showRecall ? " recall" : "") + (changed ? " changed" : " same"));
    }
    void NewInputConfiguration() override { mReports.push_back("input"); }
    void StageBoxConnectionTimeout() override { mReports.push_back("timeout"); }
    void StageBoxInitialEnquiryComplete() override { mReports.push_back("complete"); }
    void StageBoxVersionMissmatch() override { mReports.push_back("version mismatch"); }
    void StageBoxUnitTypeInvalid() override { mReports.push_back("unit type invalid"); }

    void ShutDownRequested(bool restart, UWORD requester) override { mShutdowns.push_back({restart, requester}); }
    void StageboxConnectionCancelRequested(UWORD requester) override { mCancels.push_back(requester); }

    std::vector<std::string> mReports;
    std::vector<std::pair<bool, UWORD>> mShutdowns;
    std::vector<UWORD> mCancels;
};
