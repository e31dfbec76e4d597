#pragma once

// Makes the library's QML files ("qrc:/QMLItems/PEQControl.qml", "qrc:/QMLItems/ClipMeter.qml")
// available; a static library's resources are not loaded by themselves. Safe to call again.
void InitQMLItemsResources();
