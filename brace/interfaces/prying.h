// Tension a bolt of a flexible connector (clip angle outstanding leg, end
// plate) may carry once the connector's bending pries on it, and the tension
// a moment on the connection takes from its bolts.
#pragma once

namespace brace {

/// Tension one bolt may carry (kips or N) under prying: the critical
/// thickness model with the bolt strength B (design or allowable by Spec)
/// reduced by (t/tc)^2. member's ColumnConnectionType picks the connector
/// ("Clip Angles": ClipAngles(member), "End Plate": EndPlates(member)) for
/// the hole, Fu and the tributary length p = Length / ConnectionBolts(member)
/// .Rows. a (bolt to free edge) is limited to 1.25 b, also in the caller's
/// variable; b is the bolt line to the stiff face. Returns 0 for any other
/// connector, no rows or length, t 0, or b' < 0 (then, while ReportOn, the
/// "was not designed" lines). Writes its derivation while ReportOn.
float PryingBoltTension(int member, float t, float& a, float b, float B);

/// Tension (kips or N) a moment Mc (kip-in. or N-mm) on a connection of two
/// connectors, each with one line of rows bolts at pitch, puts on the bolts
/// of the tension half of both lines: |Mc| S1 / (2 pitch S2), S1 and S2 the
/// sums of the row offsets from the middle (in pitches) and of their squares
/// over the rows of one half. 0 for fewer than two rows or no pitch.
float MomentTensionOnBolts(float Mc, int rows, float pitch);

} // namespace brace
