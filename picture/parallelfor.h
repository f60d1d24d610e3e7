#pragma once

#include <functional>

class DecodePool;

// Runs work(0) to work(count - 1) on the pool's workers and on the calling thread, and returns
// when all are done. Each index runs once, on whichever thread claims it first, so the caller
// never waits for a worker that has not started: on a busy machine (or a pool of no threads)
// the caller simply does more of them. work must be safe to run on several threads at once for
// different indices and must not throw.
void parallelFor(DecodePool& pool, int count, const std::function<void(int)>& work);
