// The FEMA-350 prequalified connection record, the list of its nine types,
// and the record's file encoding.
#pragma once

#include "platform/files/binary.h"
#include "records/record_codec.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// One side's FEMA-350 connection. Lengths in in. or mm, forces in kips or N,
/// moments in k-in. or N-mm.
struct FemaData {
    int16_t TypeIndex = 0;   ///< position in FemaTypes, 0..8
    std::string TypeCode;    ///< "WUF-B", "WUF-W", "FF", "RBS", "WFP", "BUEP", "BSEP", "BFP", "DST"
    std::string Description; ///< the list text before " ("
    float L = 0;             ///< beam span, column centreline to column centreline
    float H = 0;             ///< average story height above and below the joint
    float Sh = 0;            ///< column centreline to the plastic hinge
    float Shf = 0;           ///< far-end centreline to the far-end hinge; -100: take Sh
    std::string Framing;     ///< "OMF" or "SMF"
    std::string MaxBeamDepth;
    float MinSpanDepthRatio = 0;
    float MaxFlangeThickness = 0;
    std::string BeamMaterials;
    std::string ColumnSections;
    std::string ColumnMaterials;
    float FlangeReduction = 0;
    float Cpr = 0;
    float RyBeam = 0;
    float RyColumn = 0;
    float Mpr = 0;
    float Wg = 0;
    float Pg = 0;
    float Lp = 0;
    float Mf = 0;
    float Cy = 0;
    float Myf = 0;
    float Mc = 0;
    float Vf = 0; ///< shear at the column face
    std::string PlateMaterial;

    bool operator==(const FemaData&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.TypeIndex), v(r.TypeCode), v(r.Description), v(r.L), v(r.H), v(r.Sh), v(r.Shf);
        v(r.Framing), v(r.MaxBeamDepth), v(r.MinSpanDepthRatio), v(r.MaxFlangeThickness);
        v(r.BeamMaterials), v(r.ColumnSections), v(r.ColumnMaterials), v(r.FlangeReduction);
        v(r.Cpr), v(r.RyBeam), v(r.RyColumn), v(r.Mpr), v(r.Wg), v(r.Pg), v(r.Lp), v(r.Mf);
        v(r.Cy), v(r.Myf), v(r.Mc), v(r.Vf), v(r.PlateMaterial);
    }
};

/// One entry of the FEMA-350 type list: its list text and its code.
struct FemaType {
    std::string_view listText;
    std::string_view code;
};

/// The nine types in list order (TypeIndex 0..8).
inline constexpr std::array<FemaType, 9> FemaTypes{{
    {"Welded Unreinforced Flanges - Bolted Web (WUF-B)", "WUF-B"},
    {"Welded Unreinforced Flanges - Welded Web (WUF-W)", "WUF-W"},
    {"Free Flange (FF)", "FF"},
    {"Reduced Beam Section (RBS)", "RBS"},
    {"Welded Flange Plate (WFP)", "WFP"},
    {"Bolted Unstiffened End Plate (BUEP)", "BUEP"},
    {"Bolted Stiffened End Plate (BSEP)", "BSEP"},
    {"Bolted Flange Plate (BFP)", "BFP"},
    {"Double Split Tee (DST)", "DST"},
}};

/// 78 fixed bytes and 8 texts.
void Put(platform::BinaryOut& out, const FemaData& r);
/// Throws platform::FileError 62 when the input ends inside the record, leaving r unchanged.
void Get(platform::BinaryIn& in, FemaData& r);
