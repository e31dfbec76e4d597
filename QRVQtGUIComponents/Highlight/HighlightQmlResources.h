#pragma once

// Makes "qrc:/qml/TargetHighlight.qml" and "qrc:/qml/ListenHighlight.qml" available; a static
// library's resources are not loaded by themselves. Safe to call again.
void InitHighlightQmlResources();
