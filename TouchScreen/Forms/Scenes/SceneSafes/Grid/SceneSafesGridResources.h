#pragma once

// Loads the safes grid's shaders (:/shaders/) and textures (:/Textures/) of this static library;
// more than once is harmless.
void InitSceneSafesGridResources();
