#pragma once

#include "KVNet/Core/KVTypes.h"

// Method numbers of a message: 0 to 19 are the library's own, 0x100 to 0xFFF an object's
// commands, and parameter n of an object is method 0x1000 + n. 20 and 21 are the registry's notes
// to itself, which never leave the unit.
enum eKVNetMethod : UWORD {
    M_INVALID_MESSAGE = 0,
    M_REG_TICK = 1,
    M_REPLY_OK = 2,
    M_REPLY_FAIL = 3,
    M_REG_FIND_OBJECT = 4,
    M_TEST_PRINT_REGISTRY = 5,
    M_OBJECT_ADD_TO_INFORM_LIST = 6,
    M_OBJECT_REMOVE_FROM_INFORM_LIST = 7,
    M_OBJECT_ADD_TO_DELETE_LIST = 8,
    M_OBJECT_DELETED = 9,
    M_ALL_SET_CURRENT_STORE = 10,
    M_ALL_GET_CURRENT_STORE = 11,
    M_ALL_COPY_DEFAULT_TO_CURRENT_STORE = 12,
    M_OBJECT_REMOVE_FROM_DELETE_LIST = 13,
    M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED = 14,
    M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE = 15,
    M_REG_TOCK = 16,
    M_TEST_PRINT_MESS_POOLS = 17,
    M_CURRENT_STORE_TRACKING_CHANGES = 18,
    M_ALL_RELATIVE_UPDATE_CURRENT_STORE = 19,
    // Posted by the registry to itself from handle 0 of this unit; from anywhere else, as from a
    // peer, they are unknown methods. A connection attempt that a search waits for is over.
    M_REG_CONNECTION_ATTEMPT_FINISHED = 20,
    // Connections that forwarded searches went out on have ended.
    M_REG_FORWARDED_SEARCHES_ENDED = 21,
};

constexpr UWORD NUMBER_OF_LIBRARY_METHODS = 20;
constexpr UWORD NON_PARAMETER_BASE = 0x100;
constexpr UWORD PARAMETER_BASE = 0x1000;
constexpr UWORD MAXIMUM_NUMBER_OF_PARAMETERS = 0xF000;

// Length of the inform-list maintenance payloads (methods 6 and 7).
constexpr UWORD INFORM_LIST_PAYLOAD_LENGTH = 10;

// The name of a library method ("M_REG_TICK"), or null outside 0 to 19.
const char* GetLibraryMethodName(UWORD method);
