// Interpolation in unsorted tables.
#include "itools/unsortedtable.h"

#include "itools/countmem.h"
#include "itools/rounding.h"
#include "itools/sorting.h"

static const double NO_VALUE = 1e100;

double Interpolate_Unsorted_Table(int n, const double x[], const double y[], double at) {
  if (n < 1) return 0;
  if (n == 1) return y[0];
  // A permutation of 0..n-1 that lists the points by ascending x; x and y stay as they are, and
  // the block is released before the result is computed.
  int* index = static_cast<int*>(Realloc_Counted_Memory(nullptr, n * sizeof(int), 0));
  Sort_Index_Ascending(x, index, n);
  for (int k = 0; k + 1 < n; ++k)  // equal x values in table order
    if (Round_To_Decimals(x[index[k + 1]] - x[index[k]], 4) == 0 && index[k] > index[k + 1]) {
      const int t = index[k];
      index[k] = index[k + 1];
      index[k + 1] = t;
    }
  int j = n - 2;  // beyond the largest x: the last two points
  // Example: x = {3, 1, 2}, at = 1.5: index becomes {1, 2, 0}, x = 1 and x = 2 bracket 1.5, so j =
  // 0 and the result lies between y[1] and y[2].
  if (at <= x[index[0]])
    j = 0;
  else
    for (int k = 0; k + 1 < n; ++k)
      if (x[index[k]] <= at && at <= x[index[k + 1]]) {
        j = k;
        break;
      }
  const double x0 = x[index[j]], y0 = y[index[j]], x1 = x[index[j + 1]], y1 = y[index[j + 1]];
  Free_And_Null(&index);
  if (x0 != x1) return y0 + (y1 - y0) / (x1 - x0) * (at - x0);
  // The same x with different y has no finite slope, so NO_VALUE, signed by at, stands for it.
  if (y0 != y1) return at >= 0 ? NO_VALUE : -NO_VALUE;
  return y1;
}
