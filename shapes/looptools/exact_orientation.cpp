#include "shapes/looptools/exact_orientation.h"

#include <cmath>

namespace QORMaths::QORLoopTools::ExactOrientation {

namespace {

// s + e == a + b exactly.
void twoSum(double a, double b, double& s, double& e) {
    s = a + b;
    double bv = s - a;
    double av = s - bv;
    e = (a - av) + (b - bv);
}

}  // namespace

int SignOfDifference(double a, double b, double c, double d) {
    double left = a * b;
    double right = c * d;
    double det = left - right;
    // Error bound of the plain evaluation (two products and a difference).
    double bound = 3.3306690738754716e-16 * (std::fabs(left) + std::fabs(right));
    if (det > bound) return 1;
    if (-det > bound) return -1;
    // left + leftError and right + rightError are the exact products.
    double leftError = std::fma(a, b, -left);
    double rightError = std::fma(c, d, -right);
    // Grow a non-overlapping expansion of left - right + leftError - rightError; its largest
    // component carries the sign.
    double terms[4] = {left, -right, leftError, -rightError};
    double expansion[4];
    int size = 0;
    for (double term : terms) {
        double q = term;
        int kept = 0;
        for (int i = 0; i < size; ++i) {
            double s, e;
            twoSum(q, expansion[i], s, e);
            if (e != 0.0) expansion[kept++] = e;
            q = s;
        }
        if (q != 0.0) expansion[kept++] = q;
        size = kept;
    }
    if (size == 0) return 0;
    return expansion[size - 1] > 0.0 ? 1 : -1;
}

}  // namespace QORMaths::QORLoopTools::ExactOrientation
