#ifndef UTILS_VECTORUTILS_H
#define UTILS_VECTORUTILS_H

#include <vector>

namespace vu {

// The straight line between the neighbours of x in the table (xs, ys), clamped to
// the first and the last ordinate outside the table. Raises std::invalid_argument
// "vu::irregular_interpolation()" for an empty table, tables of different lengths,
// or abscissas that do not increase strictly.
float irregular_interpolation(const float& x, const std::vector<float>& xs, const std::vector<float>& ys);

} // namespace vu

#endif
