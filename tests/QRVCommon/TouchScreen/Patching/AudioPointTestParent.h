#pragma once

#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"

#include <functional>
#include <string>
#include <vector>

// An owner of patch points for the tests: writes what the manager asks of it into a shared log
// ("validate 2", "updated 2") and runs the validator it is given.
class cTestAudioPointParent : public cAudioReceivePointParent, public cAudioSendPointParent
{
public:
    cTestAudioPointParent(eAudioPointParent kind, std::vector<std::string>& log)
        : cAudioReceivePointParent(kind)
        , cAudioSendPointParent(kind)
        , mLog(log)
    {
    }

    void ReceivePointUpdated() override
    {
        mLog.push_back("updated " + std::to_string(int(cAudioReceivePointParent::GetParentType())));
        ++mReceiveUpdates;
        if (mOnUpdated)
            mOnUpdated();
    }
    void ValidateReceivePointChanges() override
    {
        mLog.push_back("validate " + std::to_string(int(cAudioReceivePointParent::GetParentType())));
        ++mReceiveValidations;
        if (mValidator)
            mValidator();
    }
    void SendPointUpdated() override { ++mSendUpdates; }
    void ValidateSendPointChanges() override { ++mSendValidations; }

    std::vector<std::string>& mLog;
    std::function<void()> mValidator;
    std::function<void()> mOnUpdated;
    int mReceiveUpdates = 0;
    int mReceiveValidations = 0;
    int mSendUpdates = 0;
    int mSendValidations = 0;
};
