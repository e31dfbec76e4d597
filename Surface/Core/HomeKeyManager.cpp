#include "Surface/Core/HomeKeyManager.h"

#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"

cHomeKeyManager::cHomeKeyManager()
    : cNetObject(kObjectName, 2, false, false)
{
    CreateAssignments();
}

cHomeKeyManager::~cHomeKeyManager()
{
    Unregister();
}

void cHomeKeyManager::CreateAssignments()
{
    CreateAssignmentsUtility("Control Surface Home Switch", PARAMETER_BASE, GetName(), kHomeKey, false, 0, 0);
    for (const char* target : {"Control Surface Encoder Function Switch Manager",
                               "Control Surface Settings East Page Switch Manager",
                               "Control Surface Processing East Page Switch Manager",
                               "Control Surface View Switch Manager", "Control Surface Processing Help Switch",
                               "Control Surface Settings Help Switch"}) {
        CreateAssignmentsUtility(GetName(), kHomeCommand, target, PARAMETER_BASE, false, 0, 0);
    }
}

void cHomeKeyManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kHomeKey) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (CheckParameterPayloadLength(*this, message, 1) && message.GetDataBufferUBYTE(0) != 0)
        HomeKeyPressed();
}

void cHomeKeyManager::HomeKeyPressed()
{
    PrepareOwnParameterMessage(kHomeCommand, 1);
    mMessage.SetDataBufferUBYTE(0, 0);
    InformOtherObjects(mMessage);
}
