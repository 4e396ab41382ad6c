#!/usr/bin/env python3
"""Writes the pinned word-list fixture and the output monowords must give for it.

The word list is generated from a fixed seed: 50 000 lines of mixed-case
ASCII words, words with Latin, Greek and Cyrillic letters, repeats, digits
and punctuation. The expected output is computed here by a model of the
program written straight from its rules (string hash, open-addressing set
with growth, lenient UTF-8 lowercasing by the committed tables), so the
fixture pins the program's slot order independently of its own code.

Usage: python3 tools/gen_words_fixture.py OUTPUT_DIR
writes OUTPUT_DIR/words50k.txt and OUTPUT_DIR/words50k.expected.
"""

import os
import random
import re
import sys

MASK = (1 << 64) - 1
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def hash_mix(h, v):
    r = (h + v) & MASK
    r = (r + (r << 10)) & MASK
    return r ^ (r >> 6)


def hash_finish(h):
    r = (h + (h << 3)) & MASK
    r ^= r >> 11
    return (r + (r << 15)) & MASK


def string_hash(s):
    h, i, n = 0, 0, len(s)
    while i <= n - 8:
        h = hash_mix(h, int.from_bytes(s[i:i + 8], "little"))
        i += 8
    for b in s[i:]:
        h = hash_mix(h, b)
    return hash_finish(h)


class WordSet:
    def __init__(self, size):
        self.slots = [None] * size  # (code, word) or None
        self.count = 0

    def find(self, word, code):
        mask = len(self.slots) - 1
        i = code & mask
        while self.slots[i] is not None:
            if self.slots[i][0] == code and self.slots[i][1] == word:
                return i
            i = (i + 1) & mask
        return -1 - i

    def incl(self, word):
        code = string_hash(word) or 314159265
        index = self.find(word, code)
        if index >= 0:
            return
        length = len(self.slots)
        if length * 2 < self.count * 3 or length - self.count < 4:
            old = self.slots
            self.slots = [None] * (2 * length)
            for slot in old:
                if slot is not None:
                    self.slots[-1 - self.find(slot[1], slot[0])] = slot
            index = self.find(word, code)
        self.slots[-1 - index] = (code, word)
        self.count += 1


def load_tables():
    text = open(os.path.join(ROOT, "src/text/lower_tables_data.h"), encoding="utf-8").read()

    def array(name):
        body = re.search(name + r"\[\d+\] = \{(.*?)\};", text, re.S).group(1)
        return [int(x, 0) for x in re.findall(r"-?(?:0x[0-9A-Fa-f]+|\d+)", body)]

    ranges, singlets = array("toLowerRanges"), array("toLowerSinglets")
    mapping = {}
    for k in range(0, len(ranges), 3):
        for c in range(ranges[k], ranges[k + 1] + 1):
            mapping[c] = c + ranges[k + 2] - 500
    for k in range(0, len(singlets), 2):
        mapping[singlets[k]] = singlets[k] + singlets[k + 1] - 500
    return mapping


def encode(c):
    if c < 0x80:
        return bytes([c])
    limits = [(0x800, 2), (0x10000, 3), (0x200000, 4), (0x4000000, 5), (0x80000000, 6)]
    n = next(n for limit, n in limits if c < limit)
    out = []
    for _ in range(n - 1):
        out.append(0x80 | (c & 0x3F))
        c >>= 6
    lead = (0xFF << (8 - n)) & 0xFF
    return bytes([lead | c] + out[::-1])


def to_lower(s, mapping):
    out, i, n = bytearray(), 0, len(s)
    while i < n:
        b = s[i]
        if b < 0xC0 or b > 0xFD:
            c, length = b, 1
        else:
            length = 2 if b < 0xE0 else 3 if b < 0xF0 else 4 if b < 0xF8 else 5 if b < 0xFC else 6
            if i + length > n:
                c, length = 0xFFFD, 1
            else:
                c = b & (0x7F >> length)
                for k in range(1, length):
                    c = (c << 6) | (s[i + k] & 0x3F)
        out += encode(mapping.get(c, c))
        i += length
    return bytes(out)


def monotone(word):
    return all(word[k] <= word[k + 1] for k in range(len(word) - 1))


def make_words(rng):
    letters = "abcdefghijklmnopqrstuvwxyz"
    accents = "àáâäçèéêëìíîïñòóôöùúûüÿÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜ"
    greek = "αβγδεζηθικλμνξοπρστυφχψωΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"
    cyrillic = "абвгдежзийклмнопрстуфхцчшщыэюяАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЫЭЮЯ"
    words = []
    for _ in range(50000):
        kind = rng.random()
        if kind < 0.15 and words:
            word = rng.choice(words)  # a repeat, perhaps in other case
            word = word.upper() if rng.random() < 0.5 else word.capitalize()
        elif kind < 0.55:
            # Sorted letters make monotone words likely.
            word = "".join(sorted(rng.choice(letters) for _ in range(rng.randint(1, 7))))
            if rng.random() < 0.3:
                word = word.capitalize()
        elif kind < 0.75:
            word = "".join(rng.choice(letters) for _ in range(rng.randint(1, 12)))
        elif kind < 0.82:
            word = "".join(rng.choice(letters + accents) for _ in range(rng.randint(2, 9)))
        elif kind < 0.88:
            word = "".join(rng.choice(greek) for _ in range(rng.randint(2, 9)))
        elif kind < 0.94:
            word = "".join(rng.choice(cyrillic) for _ in range(rng.randint(2, 9)))
        else:
            word = "".join(rng.choice("0123456789-!'.,") for _ in range(rng.randint(1, 4)))
            word += "".join(sorted(rng.choice(letters) for _ in range(rng.randint(0, 4))))
        words.append(word)
    return words


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_words_fixture.py OUTPUT_DIR")
    rng = random.Random(20261231)
    words = make_words(rng)
    text = ("\n".join(words) + "\n").encode("utf-8")
    mapping = load_tables()
    wordset = WordSet(64)
    for token in re.split(rb"[ \t\n\v\f\r]", text):
        wordset.incl(to_lower(token, mapping))
    expected = b"".join(slot[1] + b"\n" for slot in wordset.slots
                        if slot is not None and monotone(slot[1]))
    with open(os.path.join(sys.argv[1], "words50k.txt"), "wb") as f:
        f.write(text)
    with open(os.path.join(sys.argv[1], "words50k.expected"), "wb") as f:
        f.write(expected)


if __name__ == "__main__":
    main()
