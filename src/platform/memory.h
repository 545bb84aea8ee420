#pragma once
/// How the program's heap gives memory back.

namespace platform {

/// Every thread allocates from the one main heap. Left to itself the allocator gives each atlas
/// decoding thread a heap of its own, and what those heaps free stays resident for good: no call
/// can hand back the free top of a thread's heap.
void ShareOneHeap();

/// Hands the heap's free pages back to the system. Worth it once loading is over: a load frees
/// tens of megabytes of decoded bands, and the game may then sit at the menu for a long time. The
/// next load touches fresh pages instead of warm ones, which costs it some tens of milliseconds.
void GiveBackFreeMemory();

}  // namespace platform
