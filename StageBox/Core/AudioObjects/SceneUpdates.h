#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"

#include <algorithm>
#include <array>
#include <cstddef>

// The store requests and scene updates of an object whose live records are kCount records of type tRecord, worked
// out on scratch copies and answered with the resulting record; the live records stay as they
// are. The object gives SetStatus(records, message, scratch, ignoreSafes, offset), 0 when it
// refuses the record, GetStatus(records, request), which replies M_REPLY_OK, and
// PerformRelativeSceneUpdate(reference, stored, current). Each returns false when the message is
// refused; the caller then replies M_REPLY_FAIL.

// One record, applied over the live records as they are.
template <typename tRecord, size_t kCount, typename tObject>
bool AnswerAbsoluteSceneUpdate(tObject& object, const tRecord* live, const cKVNetMessage& message)
{
    std::array<tRecord, kCount> current;
    std::copy(live, live + kCount, current.begin());
    if (object.SetStatus(current.data(), message, true, false, 0) == 0)
        return false;
    object.GetStatus(current.data(), message);
    return true;
}

// A reference record and a stored one: what changed between them is added to the live records.
template <typename tRecord, size_t kCount, typename tObject>
bool AnswerRelativeSceneUpdate(tObject& object, const tRecord* live, const cKVNetMessage& message)
{
    std::array<tRecord, kCount> reference;
    std::array<tRecord, kCount> stored;
    const int second = object.SetStatus(reference.data(), message, true, true, 0);
    if (second == 0 || object.SetStatus(stored.data(), message, true, true, second) == 0)
        return false;
    std::array<tRecord, kCount> current;
    std::copy(live, live + kCount, current.begin());
    object.SetStatus(current.data(), message, true, false, second);
    object.PerformRelativeSceneUpdate(reference.data(), stored.data(), current.data());
    object.GetStatus(current.data(), message);
    return true;
}

// The store requests on the live records: set (method 14 with the safes kept), got, the scene
// updates and the change tracking, each to the object's own handler. False for any other
// message.
template <typename tRecord, typename tObject>
bool HandleSceneStoreRequest(tObject& object, tRecord* live, const cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        object.SetStatus(live, message, false, true, 0);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        object.SetStatus(live, message, false, false, 0);
        return true;
    case M_ALL_GET_CURRENT_STORE:
        object.GetStatus(live, message);
        return true;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        object.UpdateAbsoluteStatus(message);
        return true;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        object.UpdateRelativeStatus(message);
        return true;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        object.SetTrackingChanges(message);
        return true;
    default:
        return false;
    }
}
