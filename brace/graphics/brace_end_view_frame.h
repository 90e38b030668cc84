// Private to brace/graphics: the pieces every brace-end detail view shares:
// the brace axis as drawn, the thick outline, the two-arc break, bolt dots,
// the weld-note and callout leaders with the user's drags, the numbered
// dimensions and the callout's text lines.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace brace {

struct BoltRecord;

namespace end_view {

struct Vec {
    double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(double f, Vec a) {
    return {f * a.x, f * a.y};
}

/// Brace m's axis as the views draw it.
struct ViewAxis {
    int m = 3, k = 0;
    double theta = 0, s = 0, c = 1;
    bool right = true; ///< braces 3 and 4
    bool upper = true; ///< braces 3 and 5
    Vec along() const { return {c, s}; }
};

/// False for m outside 3..6 or an angle that is no number.
bool ViewAxisOf(int m, ViewAxis& a);

double Sgn(double v);
/// Local brace point i (1..14) and shared point i (1..700) of the layout last run.
Vec BracePoint(int i);
Vec SharedPoint(int i);
void SetSharedPoint(int i, Vec p);

/// The brace's display flag and the main window's dimension or callout switch.
bool DimensionsShown(int m);
bool CalloutsShown(int m);

/// Brace points 1..8 that face the column: the column-side corner E4 for
/// braces 3 and 6, E1 for 4 and 5.
bool E4FacesColumn(const ViewAxis& a);

/// Lines between brace points in MemberPen at drawing width 3, then width 1.
void ThickOutline(std::initializer_list<std::pair<int, int>> lines);
/// The stub's break at its cut end: arcs of radius L / 2 about `outer` from
/// theta + pi - phi to theta + 1.01 pi and about `inner` from theta - phi to
/// theta, phi = atan(2 width / L).
void TwoArcBreak(const ViewAxis& a, Vec outer, Vec inner, double width, double L);
/// An arc or circle in MemberPen with its angles as given.
void Arc(Vec centre, double r, double start, double end);
/// A bolt: a dot of radius d / 2 in BoltPen.
void BoltDot(Vec p, double d);

/// Weld note j's placed points and its drawn points (placed + the user's drag).
void PlaceWeldLeader(int j, Vec p1, Vec p2, Vec p3, Vec p4);
/// The weld note on the column-side face of a WT, HSS or channel end of the
/// given width: halfway along the weld, out to a shelf 3 widths beyond the cut end.
void SideWeldLeader(const ViewAxis& a, double width, double lw);

/// Dimension n between shared points `from` and `to` with this offset and
/// text before the length; its table entry and the dimension line.
void PlaceDimension(int n, int from, int to, double offset, const std::string& text);
/// The weld-length dimension 69 + 4k from brace point q along the weld.
void WeldLengthDimension(const ViewAxis& a, int q, double lw);
/// The width dimension 70 + 4k across the cut end (points 303 and 304 + 8k).
void FarEndDimension(const ViewAxis& a, double lw);

/// "Str": a number with a leading blank when it is not negative.
std::string StrNumber(double v);
/// The bolt-line prefix q "@" p " = ".
std::string SpacingPrefix(int q, double p);
/// The words of a hole type, empty for standard holes or an unknown type.
std::string HoleWords(const std::string& holeType);
/// The hole line of a bolted brace's callout, empty for none.
std::string HoleLine(const BoltRecord& bolt);

/// The callout's text column: its x and the first line's text height.
struct CalloutColumn {
    double x = 0, h = 0;
};
/// Places brace m's callout leader from `start` (factor `width`) and prints
/// its first line at the leader's end.
CalloutColumn CalloutFirstLine(const ViewAxis& a, Vec start, double width);
/// A callout line at (x, y) of the output's text.
void CalloutLine(double x, double y, const std::string& text);
/// "See Calc. Report for Reinforcement" under the first line, when the brace needs it.
void ReinforcementLine(int m, const CalloutColumn& col);
/// Draws the leader and puts the DXF text justification back.
void FinishCallout(int m);
/// The bolts line of a callout.
std::string BoltsLine(int m, int count);

/// Bolts drawn per brace at most: a bolt record keeps 60.
inline constexpr int kMostBolts = 60;

void DrawWTView(const ViewAxis& a);
void DrawAngleView(const ViewAxis& a, bool pair);
void DrawHSSView(const ViewAxis& a);
void DrawSplicePlateView(const ViewAxis& a);
void DrawChannelView(const ViewAxis& a);

} // namespace end_view
} // namespace brace
