// No code: the target exists to build the precompiled header that the libraries reuse.
