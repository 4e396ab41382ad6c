// The word phase's routines that depend on the processor, as one table per
// path: the separator scan, the cut of the tokens, the memo hash and the
// batch hash. Each path is a
// file of this folder (baseline.cpp, x86_64_sse42.cpp, x86_64_avx2.cpp,
// x86_64_avx512.cpp); the program picks the fastest the processor runs,
// once, and keeps to it.
// Every path finds the same separators and the same hash codes; the memo
// hashes differ, and one memo keeps to the path it was filled by.
#pragma once

#include <span>

#include "runtime/cpu_features.h"
#include "text/separator_scan.h"
#include "text/split.h"
#include "wordphase/token_memo.h"
#include "wordset/string_hash.h"

namespace monowords::wordphase {

struct WordPhaseKernels {
  const char* name;               // the path's file name, for messages
  runtime::CpuFeatures needs;     // what the processor must offer to run it
  text::SeparatorScan scanSeparators;
  text::PieceCut cutPieces;
  MemoHashes memoHashes;
  wordset::HashEach hashEach;
};

// Every path this build holds, the fastest first; the last, the baseline,
// runs on every processor.
std::span<const WordPhaseKernels* const> kernelPaths() noexcept;

// The fastest path a processor with these features runs.
const WordPhaseKernels& kernelsFor(const runtime::CpuFeatures& cpu) noexcept;

// The fastest path of the processor running the program, chosen at the
// first call.
const WordPhaseKernels& kernelsOfThisProcessor() noexcept;

}  // namespace monowords::wordphase
