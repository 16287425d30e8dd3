#pragma once
// RT_WIDE_LOOP before a function compiles it for AVX2 as well as for plain x86-64, where the compiler
// can make both; the wider one is chosen once, when the program starts, on a processor that has it.
// Elsewhere the function is compiled for the target as it is. AVX2 brings no fused multiply-add, so
// floating-point results are the very same doubles either way (rounding to whole numbers, for one,
// becomes a single instruction, where plain x86-64 has to work it out).
// GCC only: clang wants the attribute on a member's first declaration too, in the class.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define RT_WIDE_LOOP [[gnu::target_clones("avx2", "default")]]
#endif
#ifndef RT_WIDE_LOOP
#define RT_WIDE_LOOP
#endif
