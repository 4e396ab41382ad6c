// Whole-file reading over stdio streams: a named file's complete content as
// raw bytes, or IOError. Every routine keeps a frame under its own name except
// readBuffer, so a failure's trace shows the path the read took.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "runtime/file_text.h"

namespace monowords::runtime {

// The stdio modes that open takes by index; reading a whole file uses 0.
inline constexpr std::array<const char*, 5> FormatOpen = {"rb", "wb", "w+b", "r+b", "ab"};

// Bytes per read on streams without a usable size.
inline constexpr int64_t kReadChunkSize = 4000;

// Opens, reads everything, closes; raises IOError "cannot open: NAME" or a read error.
FileText readFile(std::string_view name);

// fopen with FormatOpen[mode], refusing directories; an fopen that fails for
// lack of memory (ENOMEM) ends the run with "out of memory". A buffer size of 1 to
// 2147483647 asks for full buffering, 0 makes the stream unbuffered, anything
// else keeps the C library's default.
bool open(FILE*& stream, std::string_view name, int64_t mode, int64_t bufferSize);
void close(FILE* stream);

// Reads from the current position to end of file; standard input is never
// probed for a size.
FileText readAll(FILE* stream);
// The size from seeking to the end, or -1 when the stream cannot seek.
int64_t rawFileSize(FILE* stream);
// One read of the expected length, then shortened if the file shrank or
// continued in chunks if it grew.
FileText readAllFile(FILE* stream, int64_t length);
FileText readAllBuffer(FILE* stream);
// fread, with checkErr after a short count.
int64_t readBuffer(FILE* stream, char* destination, int64_t length);
bool endOfFile(FILE* stream);
// Raises IOError "errno: N `text`" when the stream's error flag is set.
void checkErr(FILE* stream);
[[noreturn]] void raiseEIO(std::string_view message);
int getFileHandle(FILE* stream);
// Written in parentheses so that the macro of the same name in <sys/stat.h>
// is not expanded; call it as (S_ISDIR)(mode).
bool(S_ISDIR)(mode_t mode);

}  // namespace monowords::runtime
