#include "QRVCommon/SceneObjectInfo.h"

#include <cstring>

void sSceneObjectInfo::SetObjectName(const char* name)
{
    size_t length = 0;
    if (name != nullptr) {
        while (length < size_t(kObjectNameSize - 1) && name[length] != '\0')
            ++length;
        std::memcpy(mObjectName, name, length);
    }
    mObjectName[length] = '\0';
}
