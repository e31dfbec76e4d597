#pragma once

// Makes the shared QML controls of "qrc:/qml/controls" available (FactoryButton, Panel,
// FactoryMeter, PopupMessage, FactoryRotary, LabelledRotary, ListSelectionWidget) with the
// folder's one qmldir, which also lists the editor's controls that live in the same folder of its
// own bundle, and the gain constants of "AESResources". A static library's resources are not
// loaded by themselves. Safe to call again.
void InitQMLControlsResources();
