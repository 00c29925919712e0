// Garbled copies of a data file, for the tests that take every copy: one
// to three of its bytes after the version replaced by characters that data
// files are made of, drawn from a random source of a fixed seed, so that
// every run takes the same copies (1000 of each example, the examples in
// the order KHPT, RHSK, from one source).
#pragma once

#include <random>
#include <string>

inline constexpr unsigned kGarbledCopiesSeed = 20240611;
inline constexpr int kGarbledCopiesPerFile = 1000;

inline std::string Garbled_Copy(const std::string& text, std::mt19937& random) {
  static const char garble[] = "0123456789-+.eE~x \n";
  std::string bad = text;
  const int changes = 1 + static_cast<int>(random() % 3);
  for (int i = 0; i < changes; ++i) bad[4 + random() % (bad.size() - 4)] = garble[random() % (sizeof garble - 1)];
  return bad;
}
