#!/usr/bin/env python3
"""Writes the large seeds of the whole-program fuzz target, the same bytes on every run.

The committed seeds of fuzz/corpus/program are a few bytes each, and a
fuzzer's inputs hardly grow beyond a few kilobytes by themselves, so the
collector's paths for large texts would never be fuzzed: the batched memo
with its hits, the memo's rest on text that hardly repeats itself, and
growth of the set to many thousands of slots. These seeds, each under
1 MiB, reach all three:

  prose     Zipf-drawn words of a 3000-word vocabulary in sentence case, with
            marks attached: most tokens are found in the memo
  distinct  100 000 distinct words, then some of them in other case: the
            memo rests, and the set grows to 262 144 slots
  mixed     distinct words, repeats of them in other case, tokens of 16 to
            31 bytes (the memo of long tokens) drawn from a small pool, then
            distinct words again, with non-ASCII letters, in two texts

Each seed is laid out as the target reads it (with FuzzedDataProvider): the
two file texts, each ended by a backslash and another byte (a backslash in a
text is doubled), then the bytes that pick the options, which the provider
takes from the end: two options, naming the first and then the second file.

Usage: python3 tools/gen_fuzz_seeds.py OUTPUT_DIR
"""

import os
import sys

MAX_SEED_BYTES = 1 << 20


class Lcg:
    """A 64-bit linear congruential generator, so the seeds depend on nothing else."""

    def __init__(self, seed):
        self.state = seed

    def next(self, bound):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return (self.state >> 33) % bound


def letters(number, alphabet="abcdefghijklmnopqrstuvwxyz"):
    """The number written in base 26 with letters, at least three of them."""
    word = ""
    while number > 0 or len(word) < 3:
        word = alphabet[number % 26] + word
        number //= 26
    return word


def recased(word, rng):
    return "".join(c.upper() if rng.next(2) else c for c in word)


def prose(rng):
    vocabulary = [letters(rng.next(26 ** 5))[: 2 + rng.next(9)] for _ in range(3000)]
    # Zipf's law with s = 1: word k is drawn with weight 1 / (k + 1).
    weights = [1.0 / (k + 1) for k in range(len(vocabulary))]
    cumulative, total = [], 0.0
    for w in weights:
        total += w
        cumulative.append(total)

    def draw():
        target = rng.next(1 << 30) / (1 << 30) * total
        low, high = 0, len(cumulative) - 1
        while low < high:
            middle = (low + high) // 2
            if cumulative[middle] < target:
                low = middle + 1
            else:
                high = middle
        return vocabulary[low]

    lines, line, size = [], [], 0
    start_of_sentence = True
    while size < 600_000:
        word = draw()
        if start_of_sentence:
            word = word.capitalize()
        start_of_sentence = False
        mark = rng.next(20)
        if mark == 0:
            word += "."
            start_of_sentence = True
        elif mark == 1:
            word += ","
        elif mark == 2:
            word += "'s"
        line.append(word)
        if sum(len(w) + 1 for w in line) > 72:
            lines.append(" ".join(line))
            size += len(lines[-1]) + 1
            line = []
            if rng.next(8) == 0:
                lines.append("")
    return "\n".join(lines) + "\n", "The END.\n"


def distinct(rng):
    words = [letters(n * 7 + 3) for n in range(100_000)]
    first = "\n".join(words) + "\n"
    second = " ".join(recased(w, rng) for w in words[:25_000]) + "\n"
    return first, second


def mixed(rng):
    greek = ["\u03b1\u03bb\u03c6\u03b1", "\u0392\u0397\u03a4\u0391", "\u03b3\u03ac\u03bc\u03bc\u03b1"]
    cyrillic = ["\u0416\u0423\u041a", "\u0436\u0443\u043a", "\u041a\u0418\u0422"]
    parts = []
    for n in range(30_000):
        parts.append("w" + letters(n * 13) + ("\n" if n % 5 else "\t"))
    for n in range(30_000):
        parts.append(recased("w" + letters((n * 7919) % 30_000 * 13), rng) + " ")
    pool = ["long-" + letters(n * 31) + "-token-" + "x" * (n % 12) for n in range(500)]
    for n in range(6_000):
        parts.append(pool[rng.next(len(pool))] + " ")
    for n in range(8_000):
        extra = (greek + cyrillic)[rng.next(6)]
        parts.append(extra + str(n % 97) + "\r\n" if n % 3 == 0 else "v" + letters(n) + "\f")
    first = "".join(parts)
    second = "".join(recased("w" + letters(n * 13), rng) + "\v" for n in range(0, 30_000, 7))
    return first, second


def seed_bytes(first, second):
    def text(content):
        return content.encode("utf-8").replace(b"\\", b"\\\\") + b"\\;"

    # Taken from the end, one byte each: the number of options (1 + 1 % 3 = 2),
    # then per option the file (0, then 1) and the spelling (-t: then --text=),
    # then the byte that cuts the extra arguments, of which there are none.
    choices = bytes([ord(";"), 4, 1, 0, 0, 1])
    return text(first) + text(second) + choices


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, make, seed in (("prose", prose, 1), ("distinct", distinct, 2), ("mixed", mixed, 3)):
        data = seed_bytes(*make(Lcg(seed)))
        if len(data) > MAX_SEED_BYTES:
            sys.exit(f"gen_fuzz_seeds.py: the {name} seed has {len(data)} bytes, more than {MAX_SEED_BYTES}")
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
