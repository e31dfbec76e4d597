#pragma once

// Asks the processor for a line this thread is about to write, which another core last read or
// wrote: fetched with the intent to write, it arrives ready for the stores. Asked for to read (all
// that the plain builtin gives without -mprfchw), it still has to be taken from the other core at
// the first store, and the next locked instruction waits for that.
inline void PrefetchForWriting(const void* address)
{
#if defined(__x86_64__)
    asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(address)));
#else
    __builtin_prefetch(address, 1);
#endif
}
