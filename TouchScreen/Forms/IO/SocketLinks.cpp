#include "TouchScreen/Forms/IO/SocketLinks.h"

#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <string>
#include <utility>

cSocketLinks::tLink cSocketLinks::SwitchLink(cQtSignalSlotSwitchDriver* driver, const char* path, UWORD parameter)
{
    return [driver, path = std::string(path != nullptr ? path : ""), parameter](UBYTE remove) {
        driver->Link(path.c_str(), parameter, remove, kSynchronised, true);
    };
}

void cSocketLinks::Make(tLink link)
{
    if (!link)
        return;
    link(0);
    mLinks.push_back(std::move(link));
}

void cSocketLinks::RemoveAll()
{
    const std::vector<tLink> links = std::move(mLinks);
    mLinks.clear();
    for (const tLink& link : links)
        link(kRemove);
}
