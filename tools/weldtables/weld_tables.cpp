#include "tools/weldtables/weld_tables.h"

#include "platform/files/binary.h"
#include "platform/files/channels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <thread>

namespace weldtables {

std::string TableFileName(GroupShape shape) {
    return shape == GroupShape::C ? "Cweld.rnd" : "Lweld.rnd";
}

double ConcentricCoefficient(GroupShape shape, double k, double angleDeg) {
    if (k <= 0.0) {
        const double s = std::sin(angleDeg * 3.14159265358979323846 / 180.0);
        return kUnitStrength * (1.0 + 0.5 * s * std::sqrt(s));
    }
    if (angleDeg != 0.0) return -1.0;
    const double transverse = (shape == GroupShape::C ? 2.0 : 1.0) * k;
    return kUnitStrength * std::max(1.0 + transverse, 0.85 + 1.5 * transverse);
}

float TableCell(GroupShape shape, int g, int ri, int ci, int elementsPerLength) {
    const double angle = kAngles.at(g);
    const double k = kKValues.at(ri);
    const double a = kAValues.at(ci);
    // A load through the centroid of a single line, or along the vertical weld
    // of a group of longitudinal and transverse welds, has a concentric rule of
    // its own, and the published tables fill those cells from it. The critical
    // element reaching its ultimate deformation in a pure translation would
    // otherwise read the load well past the peak of an inclined element's
    // curve (some 17 percent low at 15 degrees).
    if (ci == 0) {
        const double concentric = ConcentricCoefficient(shape, k, angle);
        if (concentric > 0.0) return static_cast<float>(concentric);
    }
    const double c = GroupCoefficient(shape, k, a, angle, elementsPerLength);
    if (!(c > 0.0)) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "weld group %s: no equilibrium found for angle %g, k %g, a %g",
                      shape == GroupShape::C ? "C" : "L", angle, k, a);
        throw std::runtime_error(text);
    }
    return static_cast<float>(c);
}

std::vector<float> MakeTable(GroupShape shape, int elementsPerLength) {
    std::vector<float> values(kRecords, 0.0f);
    std::vector<std::exception_ptr> errors(kAngleBlocks);
    auto block = [&](int g) {
        try {
            for (int ri = 0; ri < kRows; ++ri)
                for (int ci = 0; ci < kColumns; ++ci)
                    values[RecordNumber(g, ri + 1, ci + 1) - 1] =
                        TableCell(shape, g, ri, ci, elementsPerLength);
        } catch (...) {
            errors[g] = std::current_exception();
        }
    };
    std::vector<std::thread> workers;
    for (int g = 0; g < kAngleBlocks; ++g)
        workers.emplace_back(block, g);
    for (std::thread& w : workers)
        w.join();
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
    return values;
}

std::string EncodeTable(const std::vector<float>& values) {
    platform::MemoryOut out;
    for (float v : values)
        out.PutSingle(v);
    return out.bytes();
}

std::vector<float> DecodeTable(const std::string& bytes) {
    std::vector<float> values(bytes.size() / kRecordLength);
    platform::MemoryIn in(bytes);
    for (float& v : values)
        v = in.GetSingle();
    return values;
}

void WriteTableFile(const std::string& path, const std::vector<float>& values) {
    const std::string bytes = EncodeTable(values);
    platform::SaveReplacing(path, platform::OpenMode::Output, [&](platform::Channel& ch) {
        ch.PutBytes(bytes.data(), bytes.size());
    });
}

} // namespace weldtables
