// The web splice of "Flange And Web Plates" and of "Directly Welded" in Design
// mode: plates or channels welded or bolted to each column web, their
// thickness, lengths and fillers; for a directly welded splice first the full
// bearing it needs and the forces through its flanges and web, and last the
// sizes of its partial-joint-penetration welds.
#include "design/splice/splice_work.h"

#include "design/splice/splice_tables.h"
#include "design/splice/weld_group.h"
#include "kernel/eccentric_bolts.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/messages.h"
#include "kernel/number_text.h"
#include "kernel/welds.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "records/splice_records.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

/// Bolt rows the row searches try before they keep the last trial: a web
/// plate 25 rows long is far past any splice that can be built.
constexpr int16_t kWebSpliceMaxRows = 25;

/// What the plates or channels of the web splice carry, shared by both
/// columns' connections.
struct WebSpliceLoads {
    bool channels = false;
    float L = 0;    ///< element depth across the web
    float t = 0;    ///< element thickness
    float n = 0;    ///< number of elements
    float V = 0;    ///< horizontal force
    float P = 0;    ///< vertical force
    float R = 0;    ///< resultant
    float Vn = 0;   ///< horizontal force on one element
    float Pn = 0;   ///< vertical force on one element
    float e = 0;    ///< from the column joint to the welds
    float Areq = 0; ///< gross shear area the plates need
};

/// The fields of one column's web connection: the lower column's and the
/// upper column's twins.
struct WebSpliceSide {
    bool upper;
    const MemberData& column;
    const BoltData& bolts;
    const std::string& boltedWelded;
    float& fillerThick;
    float& weldSize;
    float& fillerWeldSize;
    float& fillerWidth;
    float& horizWeldHalfLength;
    float& vertWeldLength;
    float& plateLength; ///< WPLBotLength or WPLTopLength
    float& fillerLength;
    float& fillerWeldLength;
    float& gage;
    float& horizEdgePL;
    float& spacing;
    float& vertEdgeColumn; ///< bolt to column end
    float& vertEdgePLW;    ///< bolt to web plate end
    float& holeHorizColumn;
    float& holeHorizPL;
    int16_t& boltRows;
    float& fillerBoltRows;
    // The flange plate on the same column, whose bolts share vertEdgeColumn.
    float& flangePlateLength;
    float& flangeFillerLength;
    const float& flangeFillerThick;
};

WebSpliceSide LowerWebSide(ColSpliceData& s) {
    return {false,
            BColumn,
            LowerSpliceBolts,
            s.LowerBoltedWelded,
            s.FillerThickLCW,
            s.WeldSizeLCW,
            s.FillerWeldSizeLCW,
            s.FillerWidthLCW,
            s.HorizWeldHalfLengthLCW,
            s.VertWeldLengthLCW,
            s.WPLBotLength,
            s.FillerLengthLCW,
            s.FillerWeldLengthLCW,
            s.GageLCW,
            s.HorizEdgeWPLLC,
            s.SpacingLCW,
            s.VertEdgeLC,
            s.VertEdgeBotPLW,
            s.HoleHorizLC,
            s.HoleHorizLPL,
            s.BoltRowsLCW,
            s.FillerBoltRowsLCW,
            s.FlPLBotLength,
            s.FillerLengthLCFl,
            s.FillerThickLCFl};
}

WebSpliceSide UpperWebSide(ColSpliceData& s) {
    return {true,
            TColumn,
            UpperSpliceBolts,
            s.UpperBoltedWelded,
            s.FillerThickUCW,
            s.WeldSizeUCW,
            s.FillerWeldSizeUCW,
            s.FillerWidthUCW,
            s.HorizWeldHalfLengthUCW,
            s.VertWeldLengthUCW,
            s.WPLTopLength,
            s.FillerLengthUCW,
            s.FillerWeldLengthUCW,
            s.GageUCW,
            s.HorizEdgeWPLUC,
            s.SpacingUCW,
            s.VertEdgeUC,
            s.VertEdgeTopPLW,
            s.HoleHorizUC,
            s.HoleHorizUPL,
            s.BoltRowsUCW,
            s.FillerBoltRowsUCW,
            s.FlPLTopLength,
            s.FillerLengthUCFl,
            s.FillerThickUCFl};
}

/// The weld length the group needs, in mode 0 of the elastic analysis.
float WebSpliceWeldLength(float L, float w, const WebSpliceLoads& loads, const char* shape) {
    return static_cast<float>(WeldLengthForShear(0, 0, L, w, loads.Vn, loads.Pn, loads.e, shape));
}

/// Plates or channels welded to one column web.
void WeldWebSplice(const WebSpliceSide& side, WebSpliceLoads& loads) {
    ColSpliceData& s = ColSplice;
    const MemberData& c = side.column;
    const float tF = side.fillerThick;
    // The web plates' minimum weld counts the lower filler the weld passes
    // through; the channels' and the upper one's do not.
    float m = MinimumWeld(c.tw, loads.L);
    if (!loads.channels && !side.upper) m += tF;
    const float mf = MinimumWeld(tF, loads.t);
    const float mc = MinimumWeld(c.tw, tF);

    float horizWeld = 0, vertWeld = 0, tmin = loads.t;
    ColSpliceMinPLThickness("AllWelded", horizWeld, vertWeld, tmin);
    if (!loads.channels) {
        loads.t = tmin;
        s.WPLThickness = max(s.WPLThickness, loads.t);
        side.horizWeldHalfLength = loads.L / 2;
    } else {
        side.horizWeldHalfLength =
            s.DesignShear > 0 ? loads.L / 2 : max(std::ceil(loads.L) / 4, horizWeld);
    }
    side.vertWeldLength = max(vertWeld, loads.L);

    const float Fexx707 = 0.707f * Fexx;
    // What the column web can take per element, through its thickness.
    const float webRupture = Quotient(c.Fu * c.tw, loads.n);
    if (tF == 0) {
        side.weldSize = max(side.weldSize, m);
        const float wmax = Quotient(Min(loads.t * s.Fu, webRupture), Fexx707);
        const float Lw = WebSpliceWeldLength(loads.L, Min(side.weldSize, wmax), loads, "C");
        if (Lw > side.vertWeldLength) side.vertWeldLength = ConvertInteger(Lw, 2);
        side.vertWeldLength = ConvertInteger(side.vertWeldLength, 2);
        side.plateLength = side.vertWeldLength + TwoInchN;
        side.fillerLength = 0;
        side.fillerWeldLength = 0;
    } else if (tF < ceyrekinchn) {
        // A thin filler is not developed: the weld passes through it and
        // counts only what stands above it.
        side.weldSize = max(side.weldSize, m);
        const float wmax = Quotient(Min(loads.t * s.Fu, webRupture), Fexx707);
        const float Lw = WebSpliceWeldLength(loads.L, Min(side.weldSize - tF, wmax), loads, "C");
        side.vertWeldLength = ConvertInteger(max(side.vertWeldLength, Lw), 2);
        side.plateLength = side.vertWeldLength + TwoInchN;
        side.fillerLength = side.plateLength;
        side.fillerWeldLength = 0;
    } else {
        // A thick filler: the element is welded to the filler, the filler to
        // the web.
        side.weldSize = max(side.weldSize, mf);
        const float wmax = Quotient(Min(loads.t, tF) * s.Fu, Fexx707);
        const float Lw = WebSpliceWeldLength(loads.L, Min(side.weldSize, wmax), loads, "C");
        side.vertWeldLength = ConvertInteger(max(side.vertWeldLength, Lw), 2);
        side.plateLength = side.vertWeldLength + TwoInchN;
        side.fillerWeldSize = max(side.fillerWeldSize, mc);
        const float wmaxFiller = Quotient(Min(s.Fu * tF, webRupture), Fexx707);
        const float Lf = WebSpliceWeldLength(side.fillerWidth, Min(side.fillerWeldSize, wmaxFiller),
                                             loads, "II");
        if (side.upper)
            side.fillerWeldLength = max(side.fillerWeldLength, Lf);
        else if (Lf > side.vertWeldLength)
            side.fillerWeldLength = Lf;
        side.fillerWeldLength =
            max(ConvertInteger(side.fillerWeldLength, 2), side.vertWeldLength + BirInchN);
        side.fillerLength = side.fillerWeldLength + TwoInchN;
    }
}

/// The eccentric bolt group of k rows under the splice's forces: its
/// coefficient with the inclined load, never below the plain one.
struct WebBoltGroup {
    float C = 0;  ///< plain coefficient
    float Cg = 0; ///< with the inclined load
    float N = 0;  ///< bolts
};

WebBoltGroup WebSpliceBoltGroup(float e, float gage, float spacing, int16_t rows,
                                const WebSpliceLoads& loads) {
    WebBoltGroup g;
    EccentricBolt(e, gage, spacing, rows, 2, g.C);
    g.N = 2.0f * rows;
    const float c = Quotient(g.C, g.N);
    const float Ceff =
        Quotient(g.C * c, Quotient(loads.V, loads.R) * c + Quotient(loads.P, loads.R));
    g.Cg = max(Ceff, g.C);
    return g;
}

/// A column end distance the fixed layout moved: the flange plate and its
/// filler on that column end a bolt row's edge from the column joint, so they
/// follow by the same amount.
void FollowColumnEdge(const WebSpliceSide& side, float before) {
    const float moved = side.vertEdgeColumn - before;
    if (moved == 0 || ColSplice.SpliceType != "Flange And Web Plates") return;
    side.flangePlateLength += moved;
    if (side.flangeFillerThick > 0) side.flangeFillerLength += moved;
    ColSplice.FlPLLength = ColSplice.FlPLTopLength + ColSplice.FlPLBotLength;
}

/// Plates or channels bolted to one column web.
void BoltWebSplice(const WebSpliceSide& side, const WebSpliceLoads& loads) {
    ColSpliceData& s = ColSplice;
    const MemberData& c = side.column;
    const float tF = side.fillerThick;
    const float db = ColSpliceBolts.Diameter;
    const bool slipCritical = ColSpliceBolts.ConnectionType == "SC";
    const std::string& holeType = side.bolts.HoleType;
    s.WPLWidth = side.gage + 2 * side.horizEdgePL;
    // End distances never typed take the ones a flange plate would: on the
    // plate, and on the column, which a directly welded splice has no flange
    // plate to set.
    if (side.vertEdgePLW == 0) side.vertEdgePLW = max(ShearedEdge(db), StdEdgeDistance);
    if (side.vertEdgeColumn == 0) side.vertEdgeColumn = max(ShearedEdge(db), StdEdgeDistance);

    if (loads.R == 0) {
        // Nothing to carry: two rows 6 in. apart, 2 in. from the ends.
        const float before = side.vertEdgeColumn;
        // One plate pair runs across the joint: a thicker one the other
        // column's welds asked for stands.
        s.WPLThickness = max(s.WPLThickness, FractionofinchN(6));
        side.boltRows = 2;
        side.vertEdgeColumn = TwoInchN;
        side.spacing = FractionofinchN(96);
        side.vertEdgePLW = TwoInchN;
        side.plateLength = side.vertEdgeColumn + side.spacing + side.vertEdgePLW;
        side.fillerBoltRows = 0;
        if (tF > 0) side.fillerLength = side.plateLength;
        FollowColumnEdge(side, before);
        return;
    }

    // One bolt's strength on the n elements, reduced for a filler of 1/4 to
    // 3/4 in. under bearing-type bolts.
    float r = 1;
    if (!slipCritical && tF > ceyrekinchn && tF <= 0.75f * BirInchN)
        r = Units == "US" ? 1 - 0.4f * (tF - 0.25f) : 1 - 0.0154f * (tF - 6);
    const float Rg = r * side.bolts.BoltStrength * loads.n;
    const float sb = SpacingBearing(0, side.gage, side.holeHorizColumn, db, holeType, c.Fu);

    int16_t k = 2;
    WebBoltGroup g;
    for (;; ++k) {
        const float e = side.spacing * (k - 1) / 2 + side.vertEdgeColumn;
        g = WebSpliceBoltGroup(e, side.gage, side.spacing, k, loads);
        const float kb = Quotient(loads.R * g.N, g.Cg * c.tw * 2 * sb);
        const bool bears = sb > 0 && c.tw > 0 && kb <= k;
        if ((bears && Meets(Rg * g.Cg, loads.R)) || k >= kWebSpliceMaxRows) break;
    }
    side.boltRows = k;
    side.plateLength = side.vertEdgePLW + side.spacing * (k - 1) + side.vertEdgeColumn;

    // The plate bearing per bolt per unit thickness, between bolts and at the
    // edge.
    const float sPL = SpacingBearing(0, side.gage, side.holeHorizPL, db, holeType, s.Fu);
    const float ePL = EdgeBearing(0, side.horizEdgePL, side.holeHorizPL, db, s.Fu, holeType);
    if (!loads.channels) {
        const float t1 = Quotient(loads.Areq, s.WPLWidth * loads.n);
        const float netWidth = s.WPLWidth - 2 * (side.holeHorizPL + FractionofinchN(1));
        const float t2 = Quotient(loads.V, s.Fu * 0.6f * FiOmega0_75N * netWidth * loads.n);
        const float t3 = Quotient(loads.V, Quotient(g.Cg, g.N) * (sPL + ePL) * k * loads.n);
        // One plate pair runs across the joint: the other column's need
        // stands.
        s.WPLThickness =
            max(s.WPLThickness, ConvertInteger(max(max(max(t1, t2), t3), FractionofinchN(6)), 8));
    }

    // A filler above 3/4 in. under bearing-type bolts is developed by bolts
    // of its own beyond the element.
    if (!slipCritical && tF > 0.75f * BirInchN) {
        const float Ff = Quotient(2 * loads.R * tF, c.tw + 2 * tF);
        const float sbFiller = SpacingBearing(0, side.gage, side.holeHorizPL, db, holeType, c.Fu);
        const float fillerBearing =
            loads.channels ? 2 * SpacingBearing(0, side.gage, side.holeHorizPL, db, holeType, s.Fu)
                           : sPL + ePL;
        int16_t kf = 2;
        for (;; ++kf) {
            const float e = side.plateLength + side.vertEdgeColumn + side.spacing * (kf - 1) / 2;
            const WebBoltGroup gf = WebSpliceBoltGroup(e, side.gage, side.spacing, kf, loads);
            const float onFiller = Quotient(Ff * gf.N, gf.Cg * tF * fillerBearing * loads.n);
            const float onWeb = Quotient(Ff * gf.N, gf.Cg * c.tw * 2 * sbFiller);
            const bool bears = fillerBearing > 0 && loads.n > 0 && sbFiller > 0 && c.tw > 0 &&
                               onFiller <= kf && onWeb <= kf;
            if ((bears && Meets(Rg * gf.Cg, Ff)) || kf >= kWebSpliceMaxRows) break;
        }
        side.fillerBoltRows = kf;
        side.fillerLength = side.plateLength + 2 * side.vertEdgePLW + (kf - 1) * side.spacing;
    } else {
        side.fillerBoltRows = 0;
        if (tF > 0) side.fillerLength = side.plateLength;
    }
}

void SizeWebSpliceSide(const WebSpliceSide& side, WebSpliceLoads& loads) {
    if (side.boltedWelded != "Bolted")
        WeldWebSplice(side, loads);
    else
        BoltWebSplice(side, loads);
}

void RefuseDirectlyWelded() {
    const std::string q = "\"";
    const std::string cr = "\r";
    DesignMessage(q + "Directly Welded" + q + " splice option is available only when the smaller" +
                  cr + "column has full bearing on the larger column." + cr + "" + cr + "Try " + q +
                  "Butt Plated" + q + " or " + q + "Flange Plated" + q + " splice.");
    SpliceKindReplaced = ColSplice.SpliceType;
    ColSplice.SpliceType = "Butt Plate";
}

/// The forces through a directly welded joint's flanges and web, the largest
/// of the load cases, none below 0. The flanges' compression passes in
/// bearing and sizes nothing; the web's stays for permanent channels, which
/// carry the web's vertical force.
struct DirectlyWeldedForces {
    float FlangeT = 0, WebT = 0, WebC = 0;
};

DirectlyWeldedForces DirectlyWeldedJointForces() {
    const ColSpliceData& s = ColSplice;
    const MemberData& U = TColumn;
    const MemberData& Lc = BColumn;
    const float A = Min(U.A, Lc.A);
    const float tf = Min(U.tf, Lc.tf);
    const float bf = Min(U.BF, Lc.BF);
    const float d = Min(U.d, Lc.d);
    const float tw = Min(U.tw, Lc.tw);
    const float C = Column.p;
    const float M = Column.M;
    const float T = s.Tension;
    // The share of an axial force that one flange takes, by area.
    const auto share = [&](float force) { return bf * tf * Quotient(force, A); };
    const float Md = Quotient(M, d);
    DirectlyWeldedForces f;
    if (M == 0 && C > 0) {
        f.WebC = max(f.WebC, C - 2 * share(C));
    }
    if (M == 0 && T > 0) {
        f.FlangeT = max(f.FlangeT, share(T));
        f.WebT = max(f.WebT, T - 2 * share(T));
    }
    if (M > 0 && T >= 0) {
        if (T > 0) {
            const float flange = Md + share(T);
            f.FlangeT = max(f.FlangeT, flange);
            f.WebT = max(f.WebT, T - 2 * flange);
        } else {
            f.FlangeT = max(f.FlangeT, max(0.0f, Md - share(s.Cmin)));
        }
    }
    if (M > 0 && C >= 0) {
        f.WebC = max(f.WebC, (d - 2 * tf) * tw * Quotient(C, A));
        f.FlangeT = max(f.FlangeT, max(0.0f, Md - share(C)));
    }
    if (s.UseSeismic != 0 && s.SMFraming != 0) f.FlangeT = max(f.FlangeT, SmfSpliceFlangeForce);
    return f;
}

/// A partial-joint-penetration weld over the length L between parts t1 and t2
/// for the tension Ft, at least the table minimum and at most the thinner
/// part less 1/4 in. in whole sixteenths. The parts bear on each other, so
/// no compression enters the weld.
float DirectlyWeldedPJPSize(float L, float t1, float t2, float Ft) {
    const float Fy = Min(TColumn.Fy, BColumn.Fy);
    const float wt =
        ConvertInteger(Quotient(Ft, L * Min(CJPWeldCoefficient() * Fexx, FiOmega0_9N * Fy)), 16);
    const float size = max(wt, MinimumPJPSize(t1, t2));
    const float limit = std::floor(16 * max(Min(t1, t2) - ceyrekinchn, 0.0f)) / 16;
    return Min(size, limit);
}

} // namespace

// Deeper, with a clear web depth inside the other's and flanges and web at
// least as wide and thick.
bool DirectlyWeldedBearsFully() {
    const MemberData& U = TColumn;
    const MemberData& L = BColumn;
    const auto fits = [](const MemberData& small, const MemberData& large) {
        return large.d >= small.d && small.d - 2 * small.tf >= large.d - 2 * large.tf &&
               large.BF >= small.BF && large.tw >= small.tw;
    };
    return fits(U, L) || fits(L, U);
}

bool SizeWebSplice(SpliceWork&) {
    ColSpliceData& s = ColSplice;
    const bool directlyWelded = s.SpliceType == "Directly Welded";
    DirectlyWeldedForces forces;
    if (directlyWelded) {
        s.FlPLWidth = s.FlPLLength = s.FlPLBotLength = s.FlPLTopLength = s.FlPLThickness = 0;
        s.FillerThickLCFl = s.FillerThickUCFl = s.FillerWidthLCFl = s.FillerWidthUCFl = 0;
        if (!DirectlyWeldedBearsFully()) {
            RefuseDirectlyWelded();
            return true;
        }
        forces = DirectlyWeldedJointForces();
    }

    WebSpliceLoads loads;
    loads.channels = directlyWelded;
    loads.Areq = Quotient(s.DesignShear, FiOmega0_9N * 0.6f * s.Fy);
    loads.e = TwoInchN;
    if (!directlyWelded) {
        loads.L = s.WPLWidth;
        loads.t = s.WPLThickness;
        loads.n = 2;
        loads.V = loads.R = s.DesignShear;
    } else {
        const int index = s.ChannelIndex;
        // No channel chosen: nothing of a channel to size from.
        if (index >= 1 && index <= nChannels) {
            loads.L = Channel[index].d;
            loads.t = Channel[index].tw;
        }
        loads.n = s.nNumChannels;
        if (s.ChannelUse != "Temporary") {
            loads.V = s.DesignShear;
            loads.P = max(forces.WebT, forces.WebC);
            loads.R = std::sqrt(loads.V * loads.V + loads.P * loads.P);
        }
    }
    loads.Vn = Quotient(loads.V, loads.n);
    loads.Pn = Quotient(loads.P, loads.n);

    SizeWebSpliceSide(LowerWebSide(s), loads);
    SizeWebSpliceSide(UpperWebSide(s), loads);
    s.WPLLength = s.WPLTopLength + s.WPLBotLength;

    if (directlyWelded) {
        // A seismic splice's PJP welds take twice the tension they carry. The
        // columns bear fully on each other (a joint that does not is refused
        // above), so the compression passes in bearing and the welds are
        // sized for the tension alone, as the report checks them.
        const float tension = s.UseSeismic != 0 ? 2.0f : 1.0f;
        const MemberData& U = TColumn;
        const MemberData& Lc = BColumn;
        if (s.DWFlangeWeldType == "PJP")
            s.DWFlangeWeldSize =
                DirectlyWeldedPJPSize(Min(U.BF, Lc.BF), U.tf, Lc.tf, tension * forces.FlangeT);
        if (s.DWWebWeldType == "PJP")
            s.DWWebWeldSize =
                DirectlyWeldedPJPSize(Min(U.T, Lc.T), U.tw, Lc.tw, tension * forces.WebT);
    }
    return false;
}
