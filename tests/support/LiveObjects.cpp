#include "tests/support/LiveObjects.h"

#include <atomic>

// Qt Core's hook table (qhooks_p.h): its slots 3 and 4 are called as a QObject is made and as
// it is deleted, on the thread that does so.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

constexpr int kAddObjectHook = 3;
constexpr int kRemoveObjectHook = 4;
using tHook = void (*)(QObject*);

std::atomic<bool> sCounting{false};
std::atomic<quintptr> sChainedAdd{0};
std::atomic<quintptr> sChainedRemove{0};

void Call(const std::atomic<quintptr>& hook, QObject* object)
{
    if (const quintptr chained = hook.load())
        reinterpret_cast<tHook>(chained)(object);
}

} // namespace

std::mutex& cLiveObjects::Mutex()
{
    static auto* const mutex = new std::mutex;
    return *mutex;
}

std::unordered_set<QObject*>& cLiveObjects::Objects()
{
    static auto* const objects = new std::unordered_set<QObject*>;
    return *objects;
}

cLiveObjects::cLiveObjects()
{
    static const tHook added = [](QObject* object) {
        if (sCounting.load()) {
            std::lock_guard<std::mutex> lock(Mutex());
            Objects().insert(object);
        }
        Call(sChainedAdd, object);
    };
    static const tHook removed = [](QObject* object) {
        if (sCounting.load()) {
            std::lock_guard<std::mutex> lock(Mutex());
            Objects().erase(object);
        }
        Call(sChainedRemove, object);
    };
    if (qtHookData[kAddObjectHook] != reinterpret_cast<quintptr>(added)) {
        sChainedAdd.store(qtHookData[kAddObjectHook]);
        sChainedRemove.store(qtHookData[kRemoveObjectHook]);
        qtHookData[kAddObjectHook] = reinterpret_cast<quintptr>(added);
        qtHookData[kRemoveObjectHook] = reinterpret_cast<quintptr>(removed);
    }
    sCounting.store(true);
}

cLiveObjects::~cLiveObjects()
{
    sCounting.store(false);
    std::lock_guard<std::mutex> lock(Mutex());
    Objects().clear();
}
