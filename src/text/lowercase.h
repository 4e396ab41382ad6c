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

#include <string>
#include <string_view>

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

// True when every byte of text is ASCII and none is a capital letter; then
// lowercasing gives text back unchanged and the copy can be skipped.
bool isLowerAscii(std::string_view text);

}  // namespace monowords::text
