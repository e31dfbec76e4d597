#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"

#include "QRVCommon/Surface/Discovery/ApplicationStageboxInterface.h"

cStageBoxDiscoveryObject::cStageBoxDiscoveryObject(const char* hostName, cApplicationStageboxInterface* application,
                                                   bool wantChannelSelector, UBYTE maximumAttempts)
    : cStageBoxDiscoveryObject(kObjectName, hostName, application, wantChannelSelector, maximumAttempts)
{
}

cStageBoxDiscoveryObject::cStageBoxDiscoveryObject(const char* name, const char* hostName,
                                                   cApplicationStageboxInterface* application, bool wantChannelSelector,
                                                   UBYTE maximumAttempts)
    : cStageBoxDiscoveryObjectBase(name, hostName, wantChannelSelector, maximumAttempts)
    , mApplication(application)
{
}

cStageBoxDiscoveryObject::~cStageBoxDiscoveryObject()
{
    Unregister();
}

void cStageBoxDiscoveryObject::SendUnitTypeInvalidMessage()
{
    if (mApplication != nullptr)
        mApplication->StageBoxUnitTypeInvalid();
}

void cStageBoxDiscoveryObject::SendConnectionTimeoutMessage()
{
    if (mApplication != nullptr)
        mApplication->StageBoxConnectionTimeout();
}

void cStageBoxDiscoveryObject::SendVersionMismatchMessage()
{
    if (mApplication != nullptr)
        mApplication->StageBoxVersionMissmatch();
}

void cStageBoxDiscoveryObject::SendNewMixerConfigurationMessage(bool changed)
{
    if (mApplication != nullptr)
        mApplication->NewMixerConfiguration(GetShowRecall(), changed);
}

void cStageBoxDiscoveryObject::SendNewInputConfigurationMessage()
{
    if (mApplication != nullptr)
        mApplication->NewInputConfiguration();
}

void cStageBoxDiscoveryObject::SendInitialEnquiryCompleteMessage()
{
    if (mApplication != nullptr)
        mApplication->StageBoxInitialEnquiryComplete();
}
