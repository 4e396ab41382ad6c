#include "text/lowercase.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "runtime/frames.h"
#include "runtime/byte_load.h"
#include "runtime/read_ahead.h"
#include "text/lower_tables.h"

namespace monowords::text {
namespace {

constexpr uint64_t kHighBits = 0x8080808080808080;

// No step of the conversion writes more than this many bytes: eight ASCII
// bytes at once, or one code point of at most six bytes.
constexpr size_t kMaxStepBytes = 8;

constexpr uint64_t eachByte(uint8_t byte) { return 0x0101010101010101 * byte; }

// The bytes 'A' to 'Z' of an all-ASCII word, marked by their high bit. No
// byte overflows into the next: every byte is below 0x80 before the sums.
constexpr uint64_t capitalsOf(uint64_t word) {
  uint64_t atLeastA = word + eachByte(0x80 - 'A');
  uint64_t aboveZ = word + eachByte(0x80 - 'Z' - 1);
  return atLeastA & ~aboveZ & kHighBits;
}

// Capital to small letter is adding 0x20, the high bit moved down by two.
constexpr uint64_t lowerAsciiWord(uint64_t word) { return word | (capitalsOf(word) >> 2); }

// How many bytes each lead byte announces; stray continuation bytes, 0xFE
// and 0xFF stand alone.
constexpr std::array<uint8_t, 256> kSequenceLength = [] {
  std::array<uint8_t, 256> length{};
  for (int byte = 0; byte < 256; ++byte) {
    if (byte >= 0xFC && byte <= 0xFD) length[byte] = 6;
    else if (byte >= 0xF8 && byte <= 0xFB) length[byte] = 5;
    else if (byte >= 0xF0 && byte <= 0xF7) length[byte] = 4;
    else if (byte >= 0xE0 && byte <= 0xEF) length[byte] = 3;
    else if (byte >= 0xC0 && byte <= 0xDF) length[byte] = 2;
    else length[byte] = 1;
  }
  return length;
}();

// The value bits a lead byte keeps, by sequence length.
constexpr std::array<uint8_t, 7> kLeadValueMask = {0, 0xFF, 0x1F, 0x0F, 0x07, 0x03, 0x01};

// Writes value in shortest form at out and returns the number of bytes.
constexpr size_t encodeShortestForm(uint32_t value, unsigned char* out) {
  if (value < 0x80) {
    out[0] = static_cast<unsigned char>(value);
    return 1;
  }
  if (value < 0x800) {
    out[0] = static_cast<unsigned char>(0xC0 | (value >> 6));
    out[1] = static_cast<unsigned char>(0x80 | (value & 0x3F));
    return 2;
  }
  // Three bytes and more: the high bits of the first byte by the length.
  constexpr uint32_t kFirstByteMarker[7] = {0, 0, 0, 0xE0, 0xF0, 0xF8, 0xFC};
  size_t length = value < 0x10000 ? 3 : value < 0x200000 ? 4 : value < 0x4000000 ? 5 : 6;
  uint32_t marker = kFirstByteMarker[length];
  for (size_t k = length - 1; k > 0; --k) {
    out[k] = static_cast<unsigned char>(0x80 | (value & 0x3F));
    value >>= 6;
  }
  out[0] = static_cast<unsigned char>(marker | value);
  return length;
}

// The lowercased shortest form of every value a two-byte sequence can hold,
// overlong forms of ASCII included: the bytes, zero-padded, and their count
// in the last byte. Four bytes, so one store writes an entry whole.
struct TwoByteLower {
  std::array<unsigned char, 3> bytes;
  uint8_t length;
};
constexpr std::array<TwoByteLower, 0x800> kTwoByteLower = [] {
  std::array<TwoByteLower, 0x800> table{};
  for (uint32_t value = 0; value < 0x800; ++value) {
    unsigned char out[6] = {};
    size_t length = encodeShortestForm(static_cast<uint32_t>(toLowerDirect(static_cast<int32_t>(value))), out);
    table[value] = {{out[0], out[1], out[2]}, static_cast<uint8_t>(length)};
  }
  return table;
}();
static_assert(sizeof(TwoByteLower) == 4);

// A bit for each pair of bytes, indexed by the first byte plus 256 times the
// second (the pair read as a little-endian number): set where the pair is a
// two-byte sequence in shortest form whose code point lowercasing maps to
// itself.
constexpr std::array<uint64_t, 0x10000 / 64> kUnchangedPairs = [] {
  std::array<uint64_t, 0x10000 / 64> bits{};
  for (int32_t value = 0x80; value < 0x800; ++value) {
    if (toLowerDirect(value) != value) continue;
    const uint32_t pair = (0xC0 | (value >> 6)) | ((0x80 | (value & 0x3F)) << 8);
    bits[pair / 64] |= uint64_t{1} << (pair % 64);
  }
  return bits;
}();

constexpr bool isUnchangedPair(uint32_t pair) { return (kUnchangedPairs[pair / 64] >> (pair % 64)) & 1; }

// Four bytes that hold two two-byte sequences: 110xxxxx 10xxxxxx twice.
constexpr uint32_t kTwoSequencesMask = 0xC0E0C0E0;
constexpr uint32_t kTwoSequencesBits = 0x80C080C0;

// No input byte gives more than three output bytes: a sequence cut after
// its lead becomes the three bytes of U+FFFD.
constexpr size_t kMaxGrowth = 3;
// Tokens up to this length get room for the worst case at once, so the
// conversion needs no room check per step; longer ones grow their room as
// they go, so a huge token never asks for three times its size.
constexpr size_t kRoomForAllUpTo = size_t{64} << 10;

// Lowercases in[0, length) to out and returns the number of bytes written.
// With CheckRoom, out is room's buffer, grown whenever fewer than
// kMaxStepBytes remain; without, out has room for the worst case.
template <bool CheckRoom>
size_t lowerBytes(const unsigned char* in, size_t length, unsigned char* out, std::string* room) {
  size_t position = 0;
  size_t written = 0;
  while (position < length) {
    if constexpr (CheckRoom) {
      if (room->size() - written < kMaxStepBytes) [[unlikely]] {
        room->resize(2 * room->size());
        out = reinterpret_cast<unsigned char*>(room->data());
      }
    }
    uint32_t lead = in[position];
    if (lead < 0x80) {
      if (length - position >= 8) {
        uint64_t word = runtime::loadLittleEndian64(in + position);
        if ((word & kHighBits) == 0) {
          word = lowerAsciiWord(word);
          runtime::storeLittleEndian64(out + written, word);
          position += 8;
          written += 8;
          continue;
        }
      }
      out[written++] = static_cast<unsigned char>(lead - 'A' < 26 ? lead + 0x20 : lead);
      position += 1;
      continue;
    }
    // Two-byte sequences (Latin, Greek, Cyrillic, ...) skip the general
    // decoding. They come in runs, taken two at a time while the next four
    // bytes hold two whole ones.
    if constexpr (!CheckRoom) {
      while (length - position >= 4) {
        const uint32_t four = runtime::loadLittleEndian32(in + position);
        if ((four & kTwoSequencesMask) != kTwoSequencesBits) break;
        const TwoByteLower& first = kTwoByteLower[((four & 0x1F) << 6) | ((four >> 8) & 0x3F)];
        const TwoByteLower& second = kTwoByteLower[((four >> 10) & 0x7C0) | ((four >> 24) & 0x3F)];
        std::memcpy(out + written, &first, sizeof first);
        written += first.length;
        std::memcpy(out + written, &second, sizeof second);
        written += second.length;
        position += 4;
      }
      if (position == length) break;
      lead = in[position];
      if (lead < 0x80) continue;
    }
    if (lead >= 0xC0 && lead < 0xE0 && length - position >= 2) {
      uint32_t value = ((lead & 0x1F) << 6) | (in[position + 1] & 0x3F);
      position += 2;
      const TwoByteLower& lowered = kTwoByteLower[value];
      std::memcpy(out + written, &lowered, sizeof lowered);
      written += lowered.length;
      continue;
    }
    size_t sequence = kSequenceLength[lead];
    uint32_t value = lead & kLeadValueMask[sequence];
    if (sequence == 1) {
      position += 1;
    } else if (length - position < sequence) {
      value = 0xFFFD;
      position += 1;
    } else {
      for (size_t k = 1; k < sequence; ++k) value = (value << 6) | (in[position + k] & 0x3F);
      position += sequence;
    }
    written += encodeShortestForm(static_cast<uint32_t>(toLowerDirect(static_cast<int32_t>(value))),
                                  out + written);
  }
  return written;
}

// Lowercases text into room, which it grows as needed, and returns the
// length of the result. The room is only ever enlarged, never shrunk.
size_t lowerInto(std::string_view text, std::string& room) {
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const size_t length = text.size();
  if (length <= kRoomForAllUpTo) {
    if (room.size() < kMaxGrowth * length + kMaxStepBytes) room.resize(kMaxGrowth * length + kMaxStepBytes);
    return lowerBytes<false>(in, length, reinterpret_cast<unsigned char*>(room.data()), nullptr);
  }
  if (room.size() < length + kMaxStepBytes) room.resize(length + kMaxStepBytes);
  return lowerBytes<true>(in, length, reinterpret_cast<unsigned char*>(room.data()), &room);
}

static_assert(lowerRoomFor(0) == kMaxStepBytes && lowerRoomFor(1) == kMaxGrowth + kMaxStepBytes,
              "lowerRoomFor is the room lowerBytes needs");

}  // namespace

std::string toLower(std::string_view text) {
  MW_FRAME("toLower");
  MW_AT(); std::string out;
  out.resize(lowerInto(text, out));
  return out;
}

std::string_view toLowerInto(std::string_view text, LowerBuffer& buffer) {
  MW_FRAME("toLower");
  MW_AT(); size_t length = lowerInto(text, buffer.room);
  return std::string_view(buffer.room.data(), length);
}

const runtime::FrameSite kToLowerSite{"toLower", __FILE__};

template <typename FrameAs>
size_t toLowerAt(std::string_view text, char* out, FrameAs&& frameAs) {
  MW_FRAME_AS(frameAs, kToLowerSite);
  MW_AT(); return lowerBytes<false>(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                                    reinterpret_cast<unsigned char*>(out), nullptr);
}

bool isLowerAscii(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t length = text.size();
  auto lowerAscii = [](uint64_t word) { return (word & kHighBits) == 0 && capitalsOf(word) == 0; };
  if (length >= 8) {
    for (size_t position = 0; position + 8 < length; position += 8) {
      if (!lowerAscii(runtime::loadLittleEndian64(bytes + position))) return false;
    }
    // The last eight bytes, overlapping the ones before where the length is
    // not a multiple of eight.
    return lowerAscii(runtime::loadLittleEndian64(bytes + length - 8));
  }
  for (size_t position = 0; position < length; ++position) {
    unsigned byte = bytes[position];
    if (byte >= 0x80 || byte - 'A' < 26) return false;
  }
  return true;
}

bool isKnownLower(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t length = text.size();
  size_t position = 0;
  while (position < length) {
    if (length - position >= 8) {
      const uint64_t word = runtime::loadLittleEndian64(bytes + position);
      if ((word & kHighBits) == 0) {
        if (capitalsOf(word) != 0) return false;
        position += 8;
        continue;
      }
    }
    const uint32_t lead = bytes[position];
    if (lead < 0x80) {
      if (lead - 'A' < 26) return false;
      position += 1;
      continue;
    }
    // Letters of one script come in runs of two-byte sequences: two at a time.
    while (length - position >= 4) {
      const uint32_t four = runtime::loadLittleEndian32(bytes + position);
      if (!isUnchangedPair(four & 0xFFFF) || !isUnchangedPair(four >> 16)) break;
      position += 4;
    }
    if (position == length) break;
    if (bytes[position] < 0x80) continue;
    if (length - position < 2 || !isUnchangedPair(runtime::loadLittleEndian16(bytes + position))) return false;
    position += 2;
  }
  return true;
}

static_assert(kPaddedReadBytes <= runtime::kReadAheadBytes, "a short text is read in one block");

template <typename FrameAs>
PaddedCase lowerAsciiPaddedAt(std::string_view text, char* out, FrameAs&& frameAs) {
  if (text.size() >= kPaddedReadBytes || text.empty()) {
    return isLowerAscii(text) ? PaddedCase::unchanged : PaddedCase::other;
  }
#if defined(__x86_64__)
  // The bytes past the end become zeros, which are lowercase ASCII.
  alignas(16) static constexpr unsigned char kKeep[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeep + kPaddedReadBytes - text.size()));
  const __m128i bytes = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data())), keep);
  if (_mm_movemask_epi8(bytes) != 0) return PaddedCase::other;
  const __m128i fromA = _mm_sub_epi8(bytes, _mm_set1_epi8('A'));
  const __m128i capital = _mm_cmpeq_epi8(_mm_min_epu8(fromA, _mm_set1_epi8(25)), fromA);
  if (_mm_movemask_epi8(capital) == 0) return PaddedCase::unchanged;
  MW_FRAME_AS(frameAs, kToLowerSite);
  MW_AT(); _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                            _mm_or_si128(bytes, _mm_and_si128(capital, _mm_set1_epi8(0x20))));
#else
  uint64_t halves[2] = {0, 0};
  std::memcpy(halves, text.data(), text.size());
  if (((halves[0] | halves[1]) & kHighBits) != 0) return PaddedCase::other;
  if ((capitalsOf(halves[0]) | capitalsOf(halves[1])) == 0) return PaddedCase::unchanged;
  MW_FRAME_AS(frameAs, kToLowerSite);
  const uint64_t lowered[2] = {lowerAsciiWord(halves[0]), lowerAsciiWord(halves[1])};
  MW_AT(); std::memcpy(out, lowered, sizeof lowered);
#endif
  return PaddedCase::loweredToOut;
}

// Each with its frame fresh, or kept by a caller that lowercases many texts.
template size_t toLowerAt(std::string_view, char*, runtime::FreshFrame&&);
template size_t toLowerAt(std::string_view, char*, runtime::KeptFrame&);
template PaddedCase lowerAsciiPaddedAt(std::string_view, char*, runtime::FreshFrame&&);
template PaddedCase lowerAsciiPaddedAt(std::string_view, char*, runtime::KeptFrame&);

}  // namespace monowords::text
