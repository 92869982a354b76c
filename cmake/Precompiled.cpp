// The source of the targets that compile the precompiled headers, which the project's other targets reuse.
