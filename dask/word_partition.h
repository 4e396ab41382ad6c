// Which merge a word goes to when the shards' words are merged in
// partitions: all occurrences of a word, from whichever shard, go to the
// same one, so each merge finds every word's first occurrence among its
// own words alone.
#pragma once

#include <cstddef>
#include <string_view>

namespace monowords::dask {

// A number below partitions, from a hash with a fixed seed: the same in
// every process on every machine.
size_t partitionOf(std::string_view word, size_t partitions);

}  // namespace monowords::dask
