#pragma once

// Makes the splash and connection screens' pictures reachable under qrc:/Backgrounds/; once, on
// first use.
void InitFormResources();
