#pragma once

// Registers the FX picture bundles; safe to call more than once and from any thread.
void RegisterFXImageResources();
