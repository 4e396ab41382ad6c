#include "wordset/run_key.h"

#include <sys/random.h>

#include <cstring>
#include <ctime>

#include "runtime/byte_load.h"

namespace monowords::wordset {
namespace {

struct Secret {
  uint64_t words[4];
};

Secret drawSecret() {
  Secret secret{};
  auto* bytes = reinterpret_cast<char*>(secret.words);
  size_t drawn = 0;
  while (drawn < sizeof secret.words) {
    const ssize_t got = getrandom(bytes + drawn, sizeof secret.words - drawn, 0);
    if (got <= 0) break;
    drawn += static_cast<size_t>(got);
  }
  if (drawn < sizeof secret.words) {
    // No randomness to be had (a sandbox that refuses the call, say): the
    // clock and the address layout still vary from run to run.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    secret.words[0] ^= static_cast<uint64_t>(now.tv_nsec) * 0x9E3779B97F4A7C15;
    secret.words[1] ^= static_cast<uint64_t>(now.tv_sec);
    secret.words[2] ^= reinterpret_cast<uintptr_t>(&secret);
    secret.words[3] ^= reinterpret_cast<uintptr_t>(&drawSecret);
  }
  // A multiplier of 0 would wipe out what it multiplies.
  for (uint64_t& word : secret.words) word |= 1;
  return secret;
}

}  // namespace

RunKey::RunKey() {
  static const Secret secret = drawSecret();
  std::memcpy(secret_, secret.words, sizeof secret_);
}

uint64_t RunKey::ofOtherLength(std::string_view bytes) const noexcept {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t length = bytes.size();
  uint64_t h = secret_[0] ^ length;
  size_t i = 0;
  for (; i + 8 <= length; i += 8) h = foldedProduct(runtime::loadLittleEndian64(data + i) ^ secret_[1], h ^ secret_[2]);
  uint64_t tail = 0;
  if (i < length) std::memcpy(&tail, data + i, length - i);
  return foldedProduct(foldedProduct(tail ^ secret_[3], h ^ secret_[1]) ^ secret_[2], secret_[0]);
}

}  // namespace monowords::wordset
