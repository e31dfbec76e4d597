#pragma once

// Makes the routing screen's QML reachable under qrc:/Routing/, with the shared controls and the
// backgrounds it uses. A static library's resources are not loaded by themselves; safe to call
// again.
void InitRoutingScreenResources();
