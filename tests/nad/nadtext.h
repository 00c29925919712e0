// The text that an annex block writer produced.
#pragma once

#include <cstdio>
#include <string>

#include "testutil.h"

template <typename Block>
std::string Written(int (*writer)(FILE*, const Block*), const Block* block) {
  MemFile out;
  writer(out.get(), block);
  return out.Text();
}
