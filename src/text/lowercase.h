// Lowercasing a text string read as lenient UTF-8: every decoded code point is
// replaced by its simple lowercase mapping and written back in shortest form.
// Any bytes are accepted and nothing ever fails:
// - a lead byte announces 1 to 6 bytes (the 31-bit forms of RFC 2279); the
//   bytes after it are not checked, only their low 6 bits are used;
// - a sequence cut by the end of the text becomes U+FFFD and only its lead
//   byte is consumed;
// - a stray continuation byte, 0xFE and 0xFF stand for the code point of the
//   same number;
// - overlong forms, surrogates and values above U+10FFFF are decoded as they
//   are and re-encoded in shortest form, up to 0x7FFFFFFF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/frames.h"

namespace monowords::text {

// The string form of toLower: the lowercased copy of text. (The code point
// form, in lower_tables.h, maps one decoded code point.)
std::string toLower(std::string_view text);

// Output room that toLowerInto reuses from call to call. It only grows, to
// fit the longest result so far, so lowercasing token after token allocates
// nothing once it has grown.
struct LowerBuffer {
  std::string room;
};

// The lowercased text, written into buffer; the view stays valid until the
// next call with the same buffer.
std::string_view toLowerInto(std::string_view text, LowerBuffer& buffer);

// No text of length bytes lowercases to more than this: a byte gives at most
// three (a sequence cut after its lead becomes U+FFFD), and the conversion
// writes up to eight bytes at a time.
constexpr size_t lowerRoomFor(size_t length) { return 3 * length + 8; }

// toLower's frame; toLowerAt and lowerAsciiPaddedAt run in it as the caller's
// policy says (runtime::FreshFrame or a runtime::KeptFrame made from it).
extern const runtime::FrameSite kToLowerSite;

// Lowercases text to out, which has room for lowerRoomFor(text.size())
// bytes, and returns the number of bytes written.
template <typename FrameAs = runtime::FreshFrame>
size_t toLowerAt(std::string_view text, char* out, FrameAs&& frameAs = {});

// True when every byte of text is ASCII and none is a capital letter; then
// lowercasing gives text back unchanged and the copy can be skipped.
bool isLowerAscii(std::string_view text);

// True when text holds only ASCII bytes and two-byte sequences in shortest
// form, and lowercasing changes none of them: lowercase letters of Latin-1,
// Latin Extended, Greek, Cyrillic and the like. Lowercasing then gives text
// back unchanged. False for any other text, even one that lowercasing would
// leave as it is.
bool isKnownLower(std::string_view text);

// Bytes that lowerAsciiPaddedAt may read from the start of a text, past its end.
inline constexpr size_t kPaddedReadBytes = 16;

// What one read of a text's first kPaddedReadBytes bytes tells of its
// lowercased form.
enum class PaddedCase {
  unchanged,    // lowercase ASCII: lowercasing gives the text back as it is
  loweredToOut, // ASCII with capitals, shorter than kPaddedReadBytes: lowercased to out
  other,        // a byte above ASCII, or a longer text with capitals
};

// Sorts a text that is empty or readable for kPaddedReadBytes bytes from its
// start, with one test and no loop for the shorter texts. A loweredToOut
// text is lowercased to out, which has room for kPaddedReadBytes bytes, in
// toLower's frame.
template <typename FrameAs = runtime::FreshFrame>
PaddedCase lowerAsciiPaddedAt(std::string_view text, char* out, FrameAs&& frameAs = {});

}  // namespace monowords::text
