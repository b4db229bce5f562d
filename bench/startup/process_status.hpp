#pragma once
// What the probe reads of a running process from /proc: whether it has stopped using the CPU,
// and its peak resident memory.

#include <sys/types.h>

// Waits until no thread of pid has run for a while (its CPU time summed over all threads
// stays the same); false if it never settles within a few seconds.
bool waitUntilIdle(pid_t pid);

// VmHWM of pid in kB, or -1 when it cannot be read.
long peakResidentKb(pid_t pid);
