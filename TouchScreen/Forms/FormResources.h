#pragma once

// Makes the splash picture reachable under qrc:/TouchScreen/Backgrounds/ and the connection
// screens' background and the no channel picture under qrc:/Backgrounds/; once, on first use.
void InitFormResources();
