#include "kernel/eccentric_bolts.h"

#include <cmath>

namespace {

/// Secant steps allowed before the search settles for the last estimate; it
/// converges in well under ten steps for any practical group.
constexpr int kMaxSecantSteps = 60;

/// Load-deformation base used by the method, kept as the rounded constant.
const double kLnBase = std::log(2.718);

struct Group {
    double sv, sh, lv, lh, e;
    int nCols, nRows;
};

/// Vertical resultant V and residual V (r0 + e) - M of the bolt forces about
/// a centre at r0 from the centroid, on the horizontal axis away from the load.
struct Evaluation {
    double V;
    double residual;
};

Evaluation Evaluate(const Group& g, double r0) {
    const double halfLh = g.lh / 2;
    const double halfLv = g.lv / 2;
    const double rmax = std::sqrt((halfLh + r0) * (halfLh + r0) + halfLv * halfLv);
    if (!(rmax > 0)) return {0, 0}; // no bolt deforms: the centre sits on the only bolt
    const double k = -0.34 * 10 / rmax * kLnBase;

    // Rows from the top down to the middle; each bolt off the axis stands for
    // itself and its mirror below, the middle row of an odd count for itself.
    const int lastRow = static_cast<int>(g.nRows / 2.0 - 0.1);
    double a = 0, b = 0, a0 = 0, b0 = 0;
    for (int i = 1; i <= g.nCols; ++i) {
        const double x = g.sh * (i - 1) + r0 - halfLh;
        for (int j = 0; j <= lastRow; ++j) {
            const double y = halfLv - g.sv * j;
            const double r = std::sqrt(x * x + y * y);
            const double R = std::pow(1 - std::exp(k * r), 0.55);
            if (r - std::fabs(x) > 0.0001) {
                a += r * R;
                b += R * x / r;
            } else {
                a0 += r * R;
                b0 += (x > 0 ? 1 : x < 0 ? -1 : 0) * R;
            }
        }
    }
    const double V = b0 + 2 * b;
    const double M = a0 + 2 * a;
    return {V, V * (r0 + g.e) - M};
}

double PureMomentCoefficient(double sv, double sh, int nCols, int nRows) {
    const double a = sv * (nRows - 1) / 2;
    const double b = sh * (nCols - 1) / 2;
    const double rmax = std::sqrt(a * a + b * b);
    if (!(rmax > 0)) return 0; // bolts at the centroid resist no moment
    double c = 0;
    for (int i = 1; i <= nCols; ++i) {
        for (int j = 1; j <= nRows; ++j) {
            const double dx = sh * (i - 1) - b;
            const double dy = sv * (j - 1) - a;
            const double r = std::sqrt(dx * dx + dy * dy);
            c += r * std::pow(1 - std::exp(-(0.34 * 10 * r) / rmax), 0.55);
        }
    }
    return c;
}

} // namespace

void EccentricBolt(float e, float sv, float sh, int16_t nCols, int16_t nRows, float& C) {
    if (e == 0) {
        C = static_cast<float>(nCols * nRows);
        return;
    }
    if (nCols < 1 || nRows < 1) {
        C = 0;
        return;
    }
    if (e == 1000) {
        C = static_cast<float>(PureMomentCoefficient(sv, sh, nCols, nRows));
        return;
    }

    Group g{sv, sh, double(sv) * (nRows - 1), double(sh) * (nCols - 1), e, nCols, nRows};
    if (g.lv == 0 && g.lh == 0) {
        // Every bolt at the centroid: no centre of rotation exists.
        C = static_cast<float>(nCols * nRows);
        return;
    }

    // Polar moment per unit bolt about the centroid.
    double rowSquares = 0, colSquares = 0;
    for (int k = 1; k <= nRows; ++k)
        rowSquares += double(k - 1) * (k - 1);
    for (int k = 1; k <= nCols; ++k)
        colSquares += double(k - 1) * (k - 1);
    const double n = double(nCols) * nRows;
    const double iy = nCols * g.sv * g.sv * rowSquares - n * g.lv * g.lv / 4;
    const double ix = nRows * g.sh * g.sh * colSquares - n * g.lh * g.lh / 4;
    const double ip = ix + iy;

    // Secant search for the centre, from the centroid and the elastic estimate.
    double r0 = 0;
    double r1 = ip / (n * g.e);
    Evaluation f0 = Evaluate(g, r0);
    Evaluation f1 = Evaluate(g, r1);
    for (int step = 0; step < kMaxSecantSteps; ++step) {
        const double slope = f1.residual - f0.residual;
        if (slope == 0) break; // stalled: keep the last estimate
        const double r2 = r1 - f1.residual * (r1 - r0) / slope;
        if (!std::isfinite(r2) || std::fabs(r2 - r1) < 0.0001) break;
        r0 = r1;
        f0 = f1;
        r1 = r2;
        f1 = Evaluate(g, r2);
    }
    C = static_cast<float>(f1.V);
}
