#pragma once

// Makes the Home screen's QML, pictures and connectors reachable under qrc:/Home/, qrc:/ and
// qrc:/Backgrounds/; once, on first use.
void InitHomeResources();
