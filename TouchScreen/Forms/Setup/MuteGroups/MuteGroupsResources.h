#pragma once

// Makes the mute groups view reachable under qrc:/Setup/MuteGroups/, with the routing screen's
// switches and the shared controls it is built of. Safe to call again.
void InitMuteGroupsResources();
