#pragma once

#include <cstdint>

// The shortest form of a benchmark program, which CI starts once so that a benchmark that can no
// longer run fails its run (VANTOR_BENCH_ONCE set and not "0"): each benchmark runs once, for
// the least time it can, and no figure it prints means anything.
bool BenchRunsOnce();

// What a benchmark asks for, or the least of it in the shortest form.
double BenchMinTime(double seconds);
int64_t BenchIterations(int64_t iterations);
int BenchSeconds(int seconds);
