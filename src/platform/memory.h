#pragma once
/// How the program's heap treats big blocks.

namespace platform {

/// Blocks of a megabyte and more (decoded atlas pages, their bands, whole sounds) are mapped on
/// their own and unmapped when freed. Left to itself the allocator raises that bar after the
/// first big block is freed and from then on keeps such blocks in its arenas, one per decoding
/// thread, where their pages stay resident long after the pixels went to the screen.
void GiveBackLargeBlocks();

}  // namespace platform
