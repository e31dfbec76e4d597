#pragma once

#include <QObject>

#include <mutex>
#include <unordered_set>

// Every QObject alive while one of these is, through Qt's object hooks: made since it started,
// and not deleted since. One at a time; hooks another tool set are called on.
class cLiveObjects
{
public:
    cLiveObjects();
    ~cLiveObjects();
    cLiveObjects(const cLiveObjects&) = delete;
    cLiveObjects& operator=(const cLiveObjects&) = delete;

    // How many of them are of that class (or derive from it), and of those, how many the test
    // takes.
    template <class T>
    int Count() const
    {
        return Count<T>([](const T*) { return true; });
    }
    template <class T, class Test>
    int Count(Test takes) const
    {
        std::lock_guard<std::mutex> lock(Mutex());
        int count = 0;
        for (QObject* object : Objects())
            if (const T* of = qobject_cast<T*>(object); of != nullptr && takes(of))
                ++count;
        return count;
    }

private:
    // Never destroyed: a thread of Qt's may make an object as the counting ends.
    static std::mutex& Mutex();
    static std::unordered_set<QObject*>& Objects();
};
