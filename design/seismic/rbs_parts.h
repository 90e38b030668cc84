// The reduced beam section's sides and its report. Private to design/seismic.
#pragma once

#include "records/member.h"

/// One beam of the reduced beam section joint with the globals that hold
/// its cut and results.
struct RbsBeamSide {
    bool right = true;
    MemberData* beam = nullptr;
    float* a = nullptr;
    float* b = nullptr;
    float* c = nullptr;
    float* radius = nullptr;
    float* Ze = nullptr;
    float* Sh = nullptr;
    float* Mf = nullptr;
    float* Vu = nullptr;
    float span = 0;        ///< clear span L
    float loadAt = 0;      ///< distance x of the gravity load from the column face
    float gravityLoad = 0; ///< the gravity load P (RVgr or LVgr)
};

/// The right or the left side.
RbsBeamSide RbsSideOf(bool right);

/// Whether a beam record holds a beam ("None" is none).
bool RbsBeamPresent(const MemberData& beam);

/// What the reduced section gives for a cut: Ze, Mpr, Lph, a1, b1, VRBS, Mf
/// and Vgr, Vu. `valid` is false when the beam or its span cannot carry a
/// hinge (no depth, width, strength, or a span not longer than the two
/// hinges): every value is then 0.
struct RbsForces {
    bool valid = false;
    float Ry = 0, Cpr = 0, Ze = 0, Mpr = 0, Sh = 0, Lph = 0, a1 = 0, b1 = 0, VRBS = 0, Mf = 0;
    float Vgr = 0, Vu = 0;
};
RbsForces RbsForcesOf(const RbsBeamSide& side, float a, float b, float c);

/// The report of the reduced beam section (the panel zone follows it).
void RbsReport();
