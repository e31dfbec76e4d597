#pragma once

class cFXFamilyRegistry;

// The programs without effect parameters: the empty slot, the bypass, the test rack and the
// four memory tests. Each only writes its constants at program load.
void RegisterFXUtilityPrograms(cFXFamilyRegistry& registry);
