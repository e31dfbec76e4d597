#pragma once

// A user permission: one flag of a user profile, numbered 0 to 49. The fixed underlying type
// keeps a number read from a caller a defined value, so it can be range-checked.
enum eUserPermissions : int
{
    USER_PERMISSION_FIRST = 0,
    USER_PERMISSION_LAST = 49,
    USER_PERMISSION_COUNT = 50
};

inline bool IsUserPermission(eUserPermissions permission)
{
    return permission >= USER_PERMISSION_FIRST && permission <= USER_PERMISSION_LAST;
}
