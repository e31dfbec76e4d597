#pragma once

// Registers the image bundle of the touch screen's image caches; safe to call more than once and
// from any thread.
void RegisterImageCacheResources();
