// No code: the target exists to build the precompiled header that every test executable reuses.
