#pragma once

// Registers the I/O screen's QML types that start-up registers with the first "KVItems" types
// ("IOPatchingContentObject", and "HeaderCellPart" of the matrices' header cells); once per
// process, safe to call again. Returns the last type id.
int RegisterIOPatchingQmlTypes();
