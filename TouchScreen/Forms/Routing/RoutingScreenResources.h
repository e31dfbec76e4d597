#pragma once

// Makes the routing screen's QML reachable under qrc:/Routing/, with the shared controls and the
// backgrounds it uses. A static library's resources are not loaded by themselves; safe to call
// again.
void InitRoutingScreenResources();

// Takes the routing screen's own QML out of the resources again, so a view made afterwards stays
// an empty widget: for tests of the view's model, which need no screen.
void RemoveRoutingScreenQml();
