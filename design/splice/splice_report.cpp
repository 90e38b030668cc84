#include "design/splice/splice_report.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "kernel/report.h"
#include "records/globals.h"
#include "records/splice_records.h"

#include <cmath>

namespace {

/// Two strips a thick, width b, an inner distance h apart.
float StripPairInertia(float b, float h, float a) {
    return b * (std::pow(h + 2 * a, 3.0f) - std::pow(h, 3.0f)) / 12;
}

/// A column's flange welds to the butt plate as two strips, by the weld kind.
float ButtWeldInertia(const MemberData& c, const std::string& kind, float size) {
    if (kind == "Fillet") return StripPairInertia(c.BF, c.d, size);
    if (kind == "PJP") return StripPairInertia(c.BF, c.d - 2 * size, size);
    if (kind == "CJP") return StripPairInertia(c.BF, c.d - 2 * c.tf, c.tf);
    return 0;
}

float DirectlyWeldedInertia() {
    const ColSpliceData& s = ColSplice;
    const MemberData& U = TColumn;
    const MemberData& L = BColumn;
    float flange = 0;
    if (s.DWFlangeWeldType == "PJP") {
        const float a = s.DWFlangeWeldSize;
        flange = StripPairInertia(Min(U.BF, L.BF), Min(U.d, L.d) - 2 * a, a);
    } else if (s.DWFlangeWeldType == "CJP") {
        flange =
            StripPairInertia(Min(U.BF, L.BF), Min(L.d - 2 * L.tf, U.d - 2 * U.tf), Min(U.tf, L.tf));
    }
    float web = 0;
    if (s.ChannelUse != "Temporary") {
        // The channels stay: their own inertia about the column's axis.
        if (s.ChannelIndex >= 1 && s.ChannelIndex < static_cast<int>(Channel.size())) {
            const ShapeData& c = Channel[s.ChannelIndex];
            web = s.nNumChannels *
                  (c.BF * std::pow(c.d, 3.0f) - (c.BF - c.tw) * std::pow(c.d - 2 * c.tf, 3.0f)) /
                  12;
        }
    } else {
        float a = 0;
        if (s.DWWebWeldType == "PJP") a = s.DWWebWeldSize;
        if (s.DWWebWeldType == "CJP") a = Min(U.tw, L.tw);
        web = a * std::pow(Min(U.d - 2 * U.tf, L.d - 2 * L.tf), 3.0f) / 12;
    }
    return flange + web;
}

} // namespace

float SpliceInertia() {
    const ColSpliceData& s = ColSplice;
    const float D = max(TColumn.d, BColumn.d);
    const float plates = StripPairInertia(s.FlPLWidth, D, s.FlPLThickness);
    if (s.SpliceType == "Flange Plates") return plates;
    if (s.SpliceType == "Flange And Web Plates")
        return plates + 2 * s.WPLThickness * std::pow(s.WPLWidth, 3.0f) / 12;
    if (s.SpliceType == "Butt Plate")
        return Min(ButtWeldInertia(TColumn, s.UCButtWeldType, s.UCButtWeldSize),
                   ButtWeldInertia(BColumn, s.LCButtWeldType, s.LCButtWeldSize));
    if (s.SpliceType == "Directly Welded") return DirectlyWeldedInertia();
    return 0;
}

void SpliceMomentOfInertia() {
    ReportOut("");
    ReportOut("3Moment of Inertia:");
    ReportOut("(Provided for stiffness evaluation if required.)");
    ReportOut("");
    ReportOut("Top Column = " + f_(TColumn.Sx * TColumn.d / 2) + " " + InertiaUnit);
    ReportOut("Bottom Column = " + f_(BColumn.Sx * BColumn.d / 2) + " " + InertiaUnit);
    ReportOut("Splice = " + f_(SpliceInertia()) + " " + InertiaUnit);
    ReportOut("");
}
