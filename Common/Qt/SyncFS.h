#pragma once

// Asks the operating system to flush its file buffers after a file the console must not lose
// has been written. The console's own storage needs it; a desktop's file system does this
// itself, so the editor does nothing here.
void SyncFS();
