// No code: the targets exist to build the precompiled headers that the libraries reuse.
