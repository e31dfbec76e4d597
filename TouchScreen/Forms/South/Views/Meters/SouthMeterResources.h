#pragma once

// Makes the south meter views' QML reachable under qrc:/South/Views/Meters/ and the shared QML
// controls under qrc:/qml/controls; once, on first use.
void InitSouthMeterResources();
