/*
 * Linear interpolation in a table whose shape is checked on every call, before any lookup.
 */
#include "utils/vectorutils.h"

#include <stdexcept>

namespace vu {

float irregular_interpolation(const float& x, const std::vector<float>& xs, const std::vector<float>& ys)
{
  const char* const where = "vu::irregular_interpolation()";
  if (xs.empty() || xs.size() != ys.size())
    throw std::invalid_argument(where);
  const size_t n = xs.size();
  if (n == 1)
    return ys[0];
  for (size_t i = 1; i < n; ++i)
    if (xs[i - 1] >= xs[i])
      throw std::invalid_argument(where);
  if (xs[0] > x)
    return ys[0];
  if (xs[n - 1] < x)
    return ys[n - 1];
  size_t j = 0;
  // Example: with xs {0, 10, 20}, ys {0, 5, 25} and x 15, the search stops at j 1 and gives 0.5 *
  // 20 + 5 = 15.
  while (j < n - 2 && !(xs[j] <= x && xs[j + 1] >= x))
    ++j;
  return (x - xs[j]) / (xs[j + 1] - xs[j]) * (ys[j + 1] - ys[j]) + ys[j];
}

} // namespace vu
