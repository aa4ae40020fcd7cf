#pragma once

// Marks a plain loop to be compiled once more for each wider instruction set, the best chosen
// when the program starts. Loops that shuffle bytes (3-byte pixels to 4 and back) run several
// times faster with SSSE3 or AVX2 shuffles than with the baseline x86-64 the build targets.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VELMORA_VECTOR_CLONES __attribute__((target_clones("default", "ssse3", "avx2")))
#else
#define VELMORA_VECTOR_CLONES
#endif
