#include "QRVCommon/TickWakeList.h"

#include "KVNet/Core/NetObject.h"

#include <algorithm>

void cTickWakeList::Add(cNetObject& object)
{
    std::lock_guard<std::mutex> locker(mMutex);
    mObjects.push_back(&object);
}

void cTickWakeList::Remove(cNetObject& object)
{
    std::lock_guard<std::mutex> locker(mMutex);
    mObjects.erase(std::remove(mObjects.begin(), mObjects.end(), &object), mObjects.end());
}

void cTickWakeList::WakeAll()
{
    std::lock_guard<std::mutex> locker(mMutex);
    for (cNetObject* object : mObjects)
        object->WakeForTicksFromAnyThread();
}
