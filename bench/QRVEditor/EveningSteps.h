#pragma once

class cRunningEditor;

// What a person's evening at the console adds to walking the screens, as clicks at the places a
// first start, full screen at 1920 x 1080, puts them, on a program started with a fresh home.
// Each returns once the program has said it is done (false, with the reason printed, when it did
// not say so in time), on the screen it ended on.

// A show stored from Utility's show manager, the mono FX sends changed from Korvo's mixer
// configuration and applied, then the show recalled: the recall changes the FX sends back.
bool RecallAShowThatChangesTheFXSends(cRunningEditor& editor);

// Two scenes stored from the surface's scene keys, input 1 muted between them, then recalled in
// turn from the Scenes screen's list, so many times in all.
bool RecallScenes(cRunningEditor& editor, int recalls);
