#include "tools/weldtables/weld_group.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace weldtables {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegPerRad = 180.0 / kPi;
// Displacements below this (in units of the centroid's displacement) belong to
// elements at the instantaneous centre: they carry no force and cannot govern.
constexpr double kStill = 1e-12;
constexpr double kTolerance = 1e-10;
constexpr int kMaxNewtonSteps = 60;
constexpr int kMaxHalvings = 40;
constexpr int kMaxBisections = 80;

// A point of a weld line, relative to the centroid, with the line's direction.
// Elements (weight > 0) carry force; the line ends (weight 0) only take part
// in the search for the critical element, so that the governing weld end is
// seen at its true distance rather than half an element inside it.
struct Sample {
    double x, y, tx, ty, weight;
};

struct Line {
    double x0, y0, x1, y1;
};

struct Response {
    double fx = 0.0, fy = 0.0, m = 0.0;
    bool valid = false;
};

class GroupModel {
  public:
    GroupModel(GroupShape shape, double k, int elementsPerLength);

    double Area() const { return area_; }
    double Polar() const { return polar_; }
    Response Evaluate(double phi, double kappa) const;

  private:
    std::vector<Sample> samples_;
    double area_ = 0.0;
    double polar_ = 0.0;
};

GroupModel::GroupModel(GroupShape shape, double k, int elementsPerLength) {
    std::vector<Line> lines;
    double cx = CentroidOffset(shape, k);
    double cy = 0.0;
    if (shape == GroupShape::C) {
        lines.push_back({0.0, -0.5, 0.0, 0.5});
        if (k > 0.0) {
            lines.push_back({0.0, 0.5, k, 0.5});
            lines.push_back({0.0, -0.5, k, -0.5});
        }
    } else {
        lines.push_back({0.0, 0.0, 0.0, 1.0});
        if (k > 0.0) lines.push_back({0.0, 0.0, k, 0.0});
        cy = 0.5 / (1.0 + k);
    }
    const int perLength = std::max(elementsPerLength, 4);
    for (const Line& line : lines) {
        const double dx = line.x1 - line.x0;
        const double dy = line.y1 - line.y0;
        const double length = std::hypot(dx, dy);
        if (length <= 0.0) continue;
        const double tx = dx / length;
        const double ty = dy / length;
        const int n = std::max(4, static_cast<int>(std::ceil(perLength * length - 1e-9)));
        const double ds = length / n;
        for (int i = 0; i < n; ++i) {
            const double s = (i + 0.5) * ds;
            const double x = line.x0 + tx * s - cx;
            const double y = line.y0 + ty * s - cy;
            samples_.push_back({x, y, tx, ty, ds});
            area_ += ds;
            // Own polar moment of the element included, so the elastic
            // starting estimate does not depend on the element count.
            polar_ += ds * (x * x + y * y) + ds * ds * ds / 12.0;
        }
        samples_.push_back({line.x0 - cx, line.y0 - cy, tx, ty, 0.0});
        samples_.push_back({line.x1 - cx, line.y1 - cy, tx, ty, 0.0});
    }
}

// How a sample moves under the rigid motion below: its displacement (dx, dy)
// per unit of the centroid's, the size of it, and its angle to the weld line
// in degrees.
struct SampleMotion {
    double dx, dy, mag, theta;
};

SampleMotion Motion(const Sample& s, double ux, double uy, double kappa) {
    SampleMotion m;
    m.dx = ux - kappa * s.y;
    m.dy = uy + kappa * s.x;
    m.mag = std::hypot(m.dx, m.dy);
    const double across = std::fabs(m.dx * s.ty - m.dy * s.tx);
    const double along = std::fabs(m.dx * s.tx + m.dy * s.ty);
    m.theta = std::atan2(across, along) * kDegPerRad;
    return m;
}

// Rigid motion of the plate: the centroid moves along (cos phi, sin phi) and
// the plate turns by kappa per unit of that displacement. kappa = 0 is a pure
// translation (instantaneous centre at infinity), so the concentric case needs
// no special path. The motion is scaled until the critical element reaches its
// ultimate deformation; the element forces then act along their displacements.
Response GroupModel::Evaluate(double phi, double kappa) const {
    const double ux = std::cos(phi);
    const double uy = std::sin(phi);

    double scale = std::numeric_limits<double>::infinity();
    for (const Sample& s : samples_) {
        const SampleMotion m = Motion(s, ux, uy, kappa);
        if (m.mag < kStill) continue;
        scale = std::min(scale, UltimateDeformation(m.theta) / m.mag);
    }
    Response r;
    if (!std::isfinite(scale)) return r;

    for (const Sample& s : samples_) {
        if (s.weight <= 0.0) continue;
        const SampleMotion m = Motion(s, ux, uy, kappa);
        if (m.mag < kStill) continue;
        const double force = ElementForce(scale * m.mag, m.theta) * s.weight / m.mag;
        r.fx += force * m.dx;
        r.fy += force * m.dy;
        r.m += force * (s.x * m.dy - s.y * m.dx);
    }
    r.valid = true;
    return r;
}

struct Load {
    double ux, uy; // unit direction of the load
    double a;      // horizontal offset of its line of action from the centroid, over L
};

struct Residual {
    double g1 = 0.0, g2 = 0.0, p = 0.0;
    bool valid = false;
    double Norm() const { return std::max(std::fabs(g1), std::fabs(g2)); }
};

// Equilibrium of the weld forces with the load: the resultant must lie along
// the load (g1) and its moment about the centroid must be the load's (g2).
// Both are taken relative to the resultant so that they are scale-free.
Residual Evaluate(const GroupModel& model, const Load& load, double phi, double kappa) {
    const Response f = model.Evaluate(phi, kappa);
    Residual r;
    if (!f.valid) return r;
    const double size = std::hypot(f.fx, f.fy);
    if (size <= 0.0) return r;
    r.p = f.fx * load.ux + f.fy * load.uy;
    r.g1 = (f.fx * load.uy - f.fy * load.ux) / size;
    r.g2 = (f.m - load.a * load.uy * r.p) / size;
    r.valid = r.p > 0.0;
    return r;
}

// Damped Newton on (phi, kappa) with a finite-difference Jacobian; every loop
// is bounded and a step is only taken when it lowers the residual.
bool Newton(const GroupModel& model, const Load& load, double& phi, double& kappa, int& steps) {
    Residual r = Evaluate(model, load, phi, kappa);
    if (!r.valid) return false;
    for (steps = 0; steps < kMaxNewtonSteps; ++steps) {
        if (r.Norm() < kTolerance) return true;
        const double hp = 1e-7;
        const double hk = 1e-7 * (1.0 + std::fabs(kappa));
        const Residual rp = Evaluate(model, load, phi + hp, kappa);
        const Residual rk = Evaluate(model, load, phi, kappa + hk);
        if (!rp.valid || !rk.valid) return false;
        const double j11 = (rp.g1 - r.g1) / hp, j12 = (rk.g1 - r.g1) / hk;
        const double j21 = (rp.g2 - r.g2) / hp, j22 = (rk.g2 - r.g2) / hk;
        const double det = j11 * j22 - j12 * j21;
        if (!std::isfinite(det) || std::fabs(det) < 1e-300) return false;
        double dPhi = -(r.g1 * j22 - r.g2 * j12) / det;
        double dKappa = -(j11 * r.g2 - j21 * r.g1) / det;
        // Keep a single step from swinging the displacement by more than a
        // fifth of a right angle or the rotation by more than its own size.
        const double limitPhi = 0.3;
        const double limitKappa = 1.0 + std::fabs(kappa);
        const double shrink =
            std::max({1.0, std::fabs(dPhi) / limitPhi, std::fabs(dKappa) / limitKappa});
        dPhi /= shrink;
        dKappa /= shrink;
        bool accepted = false;
        double lambda = 1.0;
        for (int h = 0; h < kMaxHalvings; ++h, lambda *= 0.5) {
            const Residual trial =
                Evaluate(model, load, phi + lambda * dPhi, kappa + lambda * dKappa);
            if (trial.valid && trial.Norm() < r.Norm()) {
                phi += lambda * dPhi;
                kappa += lambda * dKappa;
                r = trial;
                accepted = true;
                break;
            }
        }
        if (!accepted) return r.Norm() < 1e3 * kTolerance;
    }
    return r.Norm() < kTolerance;
}

// Root of f on [lo, hi] by bisection; f(lo) and f(hi) must differ in sign.
template <class F> double Bisect(F&& f, double lo, double hi) {
    double flo = f(lo);
    for (int i = 0; i < kMaxBisections; ++i) {
        const double mid = 0.5 * (lo + hi);
        const double fm = f(mid);
        if ((fm < 0.0) == (flo < 0.0)) {
            lo = mid;
            flo = fm;
        } else {
            hi = mid;
        }
    }
    return 0.5 * (lo + hi);
}

// Slow but sure fallback: for a given rotation the direction of motion that
// puts the resultant along the load is found by bisection, and the rotation
// that balances the moment by an outer bisection over a bracket of kappa.
bool Nested(const GroupModel& model, const Load& load, double& phi, double& kappa) {
    const double phiLoad = std::atan2(load.uy, load.ux);
    auto directionFor = [&](double k, double& found) {
        auto g1 = [&](double p) {
            const Response f = model.Evaluate(p, k);
            return f.fx * load.uy - f.fy * load.ux;
        };
        const double lo = phiLoad - 1.2;
        const double hi = phiLoad + 1.2;
        if ((g1(lo) < 0.0) == (g1(hi) < 0.0)) return false;
        found = Bisect(g1, lo, hi);
        return true;
    };
    auto momentGap = [&](double k, bool& ok) {
        double p = phiLoad;
        ok = directionFor(k, p);
        const Residual r = Evaluate(model, load, p, k);
        ok = ok && r.valid;
        return r.g2;
    };
    bool ok0 = false;
    const double g0 = momentGap(0.0, ok0);
    if (!ok0) return false;
    if (std::fabs(g0) < kTolerance) {
        kappa = 0.0;
        return directionFor(0.0, phi);
    }
    // Widen a bracket of the rotation on either side of a pure translation
    // until the moment gap changes sign; the rotations stay far below one
    // that would put the centre within a thousandth of L of the centroid.
    double far = 0.0;
    bool found = false;
    for (double side : {1.0, -1.0}) {
        for (double trial = 0.25; trial <= 1024.0 && !found; trial *= 2.0) {
            bool ok = false;
            const double g = momentGap(side * trial, ok);
            if (!ok) break;
            if ((g < 0.0) != (g0 < 0.0)) {
                far = side * trial;
                found = true;
            }
        }
        if (found) break;
    }
    if (!found) return false;
    auto gap = [&](double k) {
        bool ok = false;
        return momentGap(k, ok);
    };
    kappa = Bisect(gap, 0.0, far);
    return directionFor(kappa, phi);
}

} // namespace

double UltimateDeformation(double thetaDeg) {
    return std::min(1.087 * std::pow(thetaDeg + 6.0, -0.65), 0.17);
}

double PeakDeformation(double thetaDeg) {
    return 0.209 * std::pow(thetaDeg + 2.0, -0.32);
}

double ElementForce(double deformation, double thetaDeg) {
    const double s = std::sin(thetaDeg / kDegPerRad);
    const double p = deformation / PeakDeformation(thetaDeg);
    const double shape = std::max(p * (1.9 - 0.9 * p), 0.0);
    return (1.0 + 0.5 * s * std::sqrt(std::fabs(s))) * std::pow(shape, 0.3);
}

double CentroidOffset(GroupShape shape, double k) {
    if (k <= 0.0) return 0.0;
    return shape == GroupShape::C ? k * k / (1.0 + 2.0 * k) : k * k / (2.0 * (1.0 + k));
}

GroupSolution SolveGroup(GroupShape shape, double k, double a, double angleDeg,
                         HorizontalSense sense, int elementsPerLength) {
    const GroupModel model(shape, std::max(k, 0.0), elementsPerLength);
    const double t = angleDeg / kDegPerRad;
    const double side = sense == HorizontalSense::TowardReturns ? 1.0 : -1.0;
    const Load load{side * std::sin(t), -std::cos(t), std::max(a, 0.0)};

    GroupSolution out;
    double phi = std::atan2(load.uy, load.ux);
    // Elastic estimate: a rigid plate on elastic welds turns by the load's
    // moment over the polar moment, per unit displacement of the centroid.
    double kappa = model.Polar() > 0.0 ? model.Area() * load.a * load.uy / model.Polar() : 0.0;
    int steps = 0;
    bool ok = Newton(model, load, phi, kappa, steps);
    if (!ok) {
        phi = std::atan2(load.uy, load.ux);
        kappa = 0.0;
        ok = Nested(model, load, phi, kappa);
        if (ok) {
            int polish = 0;
            Newton(model, load, phi, kappa, polish);
            steps += polish;
        }
    }
    const Residual r = Evaluate(model, load, phi, kappa);
    out.phi = phi;
    out.kappa = kappa;
    out.iterations = steps;
    out.converged = ok && r.valid && r.Norm() < 1e-7;
    out.C = r.valid ? kUnitStrength * r.p : 0.0;
    return out;
}

double GroupCoefficient(GroupShape shape, double k, double a, double angleDeg,
                        int elementsPerLength) {
    const GroupSolution toward =
        SolveGroup(shape, k, a, angleDeg, HorizontalSense::TowardReturns, elementsPerLength);
    if (!toward.converged) return -1.0;
    if (shape == GroupShape::C || angleDeg == 0.0 || k <= 0.0) return toward.C;
    const GroupSolution away =
        SolveGroup(shape, k, a, angleDeg, HorizontalSense::AwayFromReturns, elementsPerLength);
    if (!away.converged) return -1.0;
    return std::min(toward.C, away.C);
}

} // namespace weldtables
