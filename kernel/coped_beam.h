// The coped beam web: its local buckling, flexural yielding and rupture at the
// cope, and the stiffener plates that reinforce it when it is too weak.
#pragma once

struct MemberData;

/// The web depth a beam framing into a girder offers its web connection:
/// between its copes, or its fillets where it has no cope (d - max(DT, kdet)
/// - max(DB, kdet)). A beam on a column offers the table's T instead.
float CopedWebClearHeight(const MemberData& beam);

/// Checks the web of the working Beam at its top, bottom or double cope for
/// the shear Beam.V acting at the cope's far end, and sizes the reinforcement
/// for the section modulus it lacks through BeamCopeReinforcement (which
/// clears CopeReinforcement when nothing is lacking). A beam without copes is
/// left at once; a cope beyond the geometric limits (longer than 2d, or a
/// single cope deeper than d/2) designs nothing and keeps CopeReinforcement.
/// Works silently, then writes its headed section while ReportOn is set;
/// ReportOn is unchanged on return.
void CopedBeam();

/// Sizes CopeReinforcement for the net section modulus Sreq (0: clears the
/// record but for its Outline) of the coped web of depth ho = d - DT - DB:
/// plate width, the least thickness (in plate steps, at most a bounded number
/// of them) that reaches Sreq and is not slender, plate lengths from the cope
/// and the stiffener fillet weld. Writes its section while ReportOn is set and
/// Sreq is not 0.
void BeamCopeReinforcement(float Sreq, float ho);
