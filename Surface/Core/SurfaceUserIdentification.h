#pragma once

#include "QRVCommon/Surface/UserIdentification/UserIdentification.h"

// "Surface User Identification": the user logged in at this surface.
class cSurfaceUserIdentification : public cUserIdentification
{
public:
    static constexpr const char* kObjectName = "Surface User Identification";

    cSurfaceUserIdentification();
    ~cSurfaceUserIdentification() override;
};
