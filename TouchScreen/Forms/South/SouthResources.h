#pragma once

// Makes the south setup's QML reachable under qrc:/South/ and its view pictures under
// qrc:/Images/, with the shared controls it uses; once, on first use.
void InitSouthResources();
