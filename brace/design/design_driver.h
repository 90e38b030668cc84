// The brace connection design run as the redesign calls it, and the table of
// the routines it runs, which tests may replace to script the sizes.
#pragma once

#include <functional>

namespace brace {

/// Sizes every part of the joint from the records and the specified-value
/// flags, then lays out the elevation points GeomPointX/Y. Two passes over
/// braces 3..6, the first silent: per brace the connector rounds (at most
/// kConnectorRounds; a size alternating between two values is settled from
/// the fifth round on), the setback rounds (at most kSetbackRounds, until the
/// setback moves less than 0.01 x LengthFactor), the thickness rounds (at
/// most kThicknessRounds; a thickness that still changes keeps the larger of
/// the last two), the final round that writes the brace's report section
/// while the caller's ReportOn is set, and the gusset-to-beam welds under the
/// interface force case of the larger resultant. Then the beam-to-column
/// connections of beams 1, 2 (none for an empty or "Base Plate" beam) and,
/// while ReportOn is set, the closing lines. Configuration 1, a shared
/// column gusset and a column-only gusset turn the brace's
/// ColumnConnectionType into "Direct Welding". The first run after start-up
/// gives every untyped "Single Plate" connector a 3/8 in. (10 mm) plate and
/// leaves DesignPass 2, later runs 4; ConnectorChoice is 0 and SetbackSettled
/// of every present brace -1 after the run. Writes MemberReportLine while
/// reporting. ReportOn and SecondReportFlag come back as the caller set them,
/// also when a routine throws (the error goes on to the caller).
void DesignBraceConnection();

inline constexpr int kConnectorRounds = 11;
inline constexpr int kSetbackRounds = 6;
inline constexpr int kThicknessRounds = 20;
/// Rounds in which clip angle rows that fail the final forces are found
/// again before the reported round.
inline constexpr int kClipSettleRounds = 4;

/// The routines the design run calls, by their own signatures; the defaults
/// are the real ones. BraceEndLayout lays out brace m's end by its section
/// family without drawing (nothing for a W brace).
struct BraceDesignRoutineTable {
    std::function<void(int m)> DesignBracetoGusset;
    std::function<void(int m)> GussetDimensions;
    std::function<void(int m, float& Hb, float& Vb, float& Hc, float& Vc)> GussetEdgeForces;
    std::function<float(int m)> DesignGussetThickness;
    std::function<void(int m)> DesignGussettoColumn;
    /// The clip angle rows brace m's gusset edge forces ask, no fewer than
    /// it has.
    std::function<int(int m)> ClipAngleRowsAsked;
    std::function<void(int& m, float& t, float& Hb, float& Vb, float& wmax, bool& print,
                       float& wreq)>
        DesignGussettoBeam;
    std::function<void(int m)> DesignBeamtoColumn;
    std::function<void(int m)> BraceEndLayout;
    std::function<void()> BraceJointGeometry;
};

/// The table the design run uses; the program's one reset puts the real
/// routines back.
BraceDesignRoutineTable& BraceDesignRoutines();

/// Brace m's end laid out by SectionType(m) with the family's layout-only
/// flag set (and cleared again): WT, single and double angle, HSS (splice
/// plate or slotted), channel and double channel; nothing for a W brace.
void LayOutBraceEndOnly(int m);

} // namespace brace
