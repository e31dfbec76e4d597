#pragma once

#include <mutex>
#include <vector>

class cNetObject;

// The objects that rest from ticks until something they read changes: whoever changes it wakes
// them all, and each is called from the next tick on. Any thread; an object leaves before it goes.
class cTickWakeList
{
public:
    void Add(cNetObject& object);
    void Remove(cNetObject& object);
    void WakeAll();

private:
    std::mutex mMutex;
    std::vector<cNetObject*> mObjects;
};
