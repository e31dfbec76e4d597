#pragma once

// The bank overview's QML ("qrc:/Processing/Overview/...") and its strip back ends' QML types in
// "KVQml" 1.0, once per process.
void RegisterMultiChannelStripsQml();
