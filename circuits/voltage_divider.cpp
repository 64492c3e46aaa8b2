#include "circuits/voltage_divider.h"

#include <cmath>

namespace circuits::voltage_divider {

Pair atConstantSumLoaded(double sum, double ratio, double rl) {
    // With a large RL/k the textbook form loses R2 to cancellation, so the root is then taken
    // from the product of the roots.
    const double b = rl / ratio - sum;
    const double root = std::sqrt(4 * sum * rl + b * b);
    const double r2 = b > 0 ? 2 * sum * rl / (b + root) : (root - b) / 2;
    return {(1 - ratio) / ratio * (r2 * rl / (r2 + rl)), r2};
}

}  // namespace circuits::voltage_divider
