#pragma once

#include <cstddef>
#include <string>

// What the system says about this process. Safe from any thread.
namespace Process {

// In bytes; 0 for what cannot be known.
struct Memory {
    size_t heapUsed = 0;
    size_t heapSize = 0;
    size_t reserved = 0;  // writable address space, touched or not
    size_t resident = 0;
};

Memory MeasureMemory();
// Gives the heap's free pages back to the system.
void ReleaseFreeHeap();
// From now on a block as large as a picture goes back to the system when it is freed. By default every pool thread's
// heap comes to keep such blocks.
void MapLargeBlocks();
// Makes the calling thread one of background work: it keeps its share of the processors, but waking up it no longer
// interrupts a thread that is running, such as the main one in the middle of its frame.
void GiveWayWhenWaking();
// The callers' names, innermost first, one to a line. File-private and standard functions are left out.
std::string CallStack();
// For a hook of the log: the same, from the function that logged outwards.
std::string LoggersCallStack();

}  // namespace Process
