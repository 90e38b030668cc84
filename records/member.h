// The member record of the moment/shear program (column, girder, beams, splice
// columns) and the skew record of a beam end, with their file encodings.
#pragma once

#include "platform/files/binary.h"
#include "records/record_codec.h"

#include <cstdint>
#include <string>

/// One member of the joint: section, material, beam-end geometry, loads,
/// chosen carriers, hole sizes and the layout values the drawings keep here.
/// Lengths in in. or mm, stresses in ksi or N/mm^2, forces in kips or N,
/// moments in k-in. or N-mm. Flags hold 0 or -1.
struct MemberData {
    std::string Name;     ///< section name ("W14X90"); "None" means no member
    std::string Material; ///< material name
    float Fy = 0;
    float Fu = 0;
    int16_t HSSWideFace = 0; ///< (column) beams frame into the wide face of the HSS
    float Tclear = 0;        ///< web depth available to the web connection
    float DrawLength = 0;    ///< drawing layout: drawn length
    float DrawBase = 0;      ///< drawing layout: base level in the elevation
    float tpBot = 0;         ///< thickness of the moment element on the bottom flange
    float Spare1 = 0;
    float Spare2 = 0;
    float TopLevel = 0;        ///< level of the member top in the joint's coordinates
    float TopElevation = 0;    ///< top-of-steel elevation typed on the beam page
    float tpTop = 0;           ///< thickness of the moment element on the top flange
    float CrossPlateWidth = 0; ///< (girder) width of the flange plate crossing it
    float Spare3 = 0;
    int16_t BotCope = 0;       ///< coped at the bottom flange
    int16_t TopCope = 0;       ///< coped at the top flange
    float LB = 0;              ///< bottom cope length
    float LT = 0;              ///< top cope length
    float DB = 0;              ///< bottom cope depth
    float DT = 0;              ///< top cope depth
    float Lv = 0;              ///< top of beam to the first web bolt
    float Lh = 0;              ///< web bolts to the beam end
    float ef = 0;              ///< flange bolts to the beam end
    float FilletDepth = 0;     ///< drawing layout: r, the fillet (k - tf)
    float WebConnBottom = 0;   ///< drawing layout: bottom level of the drawn shear connection
    float WebConnTop = 0;      ///< drawing layout: top level of the drawn shear connection
    int16_t BotAccessHole = 0; ///< -1: the bottom flange has a CJP groove weld (access hole)
    int16_t TopAccessHole = 0; ///< -1: the top flange has a CJP groove weld (access hole)
    int16_t Spare4 = 0;
    int16_t Spare5 = 0;
    float Layout1 = 0;   ///< drawing layout: origin x
    float Layout2 = 0;   ///< drawing layout: origin y, a beam's drawn centre line (design reads it)
    float Layout3 = 0;   ///< drawing layout: section view x, the drawn right end (DrawRightX)
    float Layout4 = 0;   ///< drawing layout: section view y, the drawn level (DrawLevelY)
    float Layout5 = 0;   ///< drawing layout: plan view x
    float Layout6 = 0;   ///< drawing layout: plan view y, the drawn top end (DrawTopY)
    float Layout7 = 0;   ///< drawing layout: left section view x, the drawn left end (DrawLeftX)
    float EndOffset = 0; ///< setback of the beam from the support face
    float A = 0;
    float d = 0;
    float tw = 0;
    float BF = 0;
    float tf = 0;
    float k_Design = 0;
    float k_Detailing = 0;
    float k1 = 0;
    float T = 0;
    float Gage = 0;
    float g2 = 0;
    float Spare6 = 0;
    float Sx = 0;
    float Zx = 0;
    float p = 0;  ///< axial force (splice column: compression)
    float V = 0;  ///< shear (splice column: strong-axis shear)
    float M = 0;  ///< moment (splice column: strong-axis moment)
    float Vw = 0; ///< (splice column) weak-axis shear
    float Spare7 = 0;
    std::string ShearKind; ///< "Clip Angles", "Single Plate", "End Plate", "Seated", "Tee", "None"
    /// "None", "Direct Welding", "Flange Plates", "End Plate", "Tee", "Angles"
    std::string MomentKind;
    float FlangeHoleTrans = 0;
    float FlangeHoleLong = 0;
    float WebHoleHoriz = 0;
    float WebHoleVert = 0;

    bool operator==(const MemberData&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Name), v(r.Material), v(r.Fy), v(r.Fu), v(r.HSSWideFace), v(r.Tclear);
        v(r.DrawLength), v(r.DrawBase), v(r.tpBot), v(r.Spare1), v(r.Spare2), v(r.TopLevel);
        v(r.TopElevation), v(r.tpTop), v(r.CrossPlateWidth), v(r.Spare3), v(r.BotCope);
        v(r.TopCope), v(r.LB), v(r.LT), v(r.DB), v(r.DT), v(r.Lv), v(r.Lh), v(r.ef);
        v(r.FilletDepth), v(r.WebConnBottom), v(r.WebConnTop), v(r.BotAccessHole);
        v(r.TopAccessHole), v(r.Spare4), v(r.Spare5), v(r.Layout1), v(r.Layout2), v(r.Layout3);
        v(r.Layout4), v(r.Layout5), v(r.Layout6), v(r.Layout7), v(r.EndOffset), v(r.A), v(r.d);
        v(r.tw), v(r.BF), v(r.tf), v(r.k_Design), v(r.k_Detailing), v(r.k1), v(r.T), v(r.Gage);
        v(r.g2), v(r.Spare6), v(r.Sx), v(r.Zx), v(r.p), v(r.V), v(r.M), v(r.Vw), v(r.Spare7);
        v(r.ShearKind), v(r.MomentKind), v(r.FlangeHoleTrans), v(r.FlangeHoleLong);
        v(r.WebHoleHoriz), v(r.WebHoleVert);
    }
};

/// Whether a member is there: a section name other than empty or "None".
inline bool HasSection(const MemberData& m) {
    return !m.Name.empty() && m.Name != "None";
}

/// Skew in plan and incline in elevation of one beam end. The ratios are a/b;
/// the angles are in radians.
struct SkewData {
    int16_t Skewed = 0; ///< -1 when the beam is skewed in plan
    float SkewA = 0;    ///< rise of the skew ratio
    float SkewB = 1;    ///< run of the skew ratio
    float SkewRatio = 0;
    float SkewAngle = 0;
    int16_t Inclined = 0; ///< -1 when the beam is inclined in elevation
    float InclineA = 0;
    float InclineB = 1;
    float InclineRatio = 0;
    float InclineAngle = 0; ///< kept; nothing computes it

    bool operator==(const SkewData&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Skewed), v(r.SkewA), v(r.SkewB), v(r.SkewRatio), v(r.SkewAngle);
        v(r.Inclined), v(r.InclineA), v(r.InclineB), v(r.InclineRatio), v(r.InclineAngle);
    }
};

/// Writes the record field by field in declared order (230 fixed bytes and 4 texts).
void Put(platform::BinaryOut& out, const MemberData& r);
/// Reads a record written by Put; throws platform::FileError 62 when the input
/// ends inside it, leaving r unchanged.
void Get(platform::BinaryIn& in, MemberData& r);

/// Writes the record field by field in declared order (36 bytes).
void Put(platform::BinaryOut& out, const SkewData& r);
void Get(platform::BinaryIn& in, SkewData& r);
