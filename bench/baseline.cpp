// The straightforward C++ that a user would write for the same job: read
// each file named by -t:FILE, -t=FILE, --text:FILE or --text=FILE whole,
// split it at ASCII whitespace, lowercase ASCII letters, keep the distinct
// words in a std::unordered_set and print those whose bytes never decrease.
// The reference that monowords is measured against.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>

namespace {

std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::ostringstream contents;
  contents << in.rdbuf();
  return std::move(contents).str();
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void addWords(const std::string& text, std::unordered_set<std::string>& words) {
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isSpace(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !isSpace(text[i])) ++i;
    if (i == start) continue;
    // A fresh copy per token: measured no slower than one reused buffer,
    // since most tokens fit the short-string buffer (see bench/README.md).
    std::string word = text.substr(start, i - start);
    for (char& c : word) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    words.insert(std::move(word));
  }
}

bool isMonotone(const std::string& word) {
  return std::is_sorted(word.begin(), word.end(), [](char a, char b) {
    return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
  });
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::unordered_set<std::string> words;
    for (int i = 1; i < argc; ++i) {
      const std::string_view arg = argv[i];
      for (const std::string_view prefix : {"-t:", "-t=", "--text:", "--text="}) {
        if (!arg.starts_with(prefix)) continue;
        std::string path(arg.substr(prefix.size()));
        if (path.empty() && prefix.size() > 3 && i + 1 < argc) path = argv[++i];
        addWords(readWholeFile(path), words);
        break;
      }
    }
    for (const std::string& word : words) {
      if (isMonotone(word)) std::cout << word << '\n';
    }
  } catch (const std::exception& error) {
    std::cerr << "baseline: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
