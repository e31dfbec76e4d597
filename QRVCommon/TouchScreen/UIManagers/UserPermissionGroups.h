#pragma once

#include "QRVCommon/UserPermissions.h"

#include <QList>
#include <QString>

// The groups the user permissions are shown in, 0 to 10.
enum eUserPermissionGroups : int
{
    USER_PERMISSION_GROUP_SETUP = 0,
    USER_PERMISSION_GROUP_MEMORIES,
    USER_PERMISSION_GROUP_ROUTING,
    USER_PERMISSION_GROUP_INPUT_GROUP,
    USER_PERMISSION_GROUP_MIX,
    USER_PERMISSION_GROUP_FX,
    USER_PERMISSION_GROUP_DCA,
    USER_PERMISSION_GROUP_MIDI_STRIP,
    USER_PERMISSION_GROUP_MUTE_GROUP,
    USER_PERMISSION_GROUP_IP_CONTROLLER,
    USER_PERMISSION_GROUP_AMM,
    NUMBER_OF_USER_PERMISSION_GROUPS
};

// Which permissions each group shows, in the order shown. Trim, channel pan, language and the
// unnamed last permission belong to no group.
class cUserPermissionGroups
{
public:
    // A group outside 0 to 10 is traced and gives an empty list or name.
    static QList<eUserPermissions> GetPermissionListForGroup(eUserPermissionGroups group);
    // Translated in the context "User Permission Groups".
    static QString GetPermissionGroupName(eUserPermissionGroups group);
};
