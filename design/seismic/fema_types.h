// The nine FEMA-350 prequalified type routines and the beam statics between
// the plastic hinges that they share. Each routine reads the working beam,
// the column and the working FEMA record, sizes what its type prescribes and
// leaves the probable moments and shears in Fema and the fema350 values. A
// framing the type does not accept (the global Framing) changes nothing.
#pragma once

#include <string>
#include <vector>

/// Where the hinge of a type lies and how its beam is taken there.
struct FemaHinge {
    float sh = 0;   ///< column centreline to the hinge
    float x = 0;    ///< column face to the hinge (the lever arm of Mf)
    float Cpr = 0;  ///< peak connection strength factor
    float Ze = 0;   ///< plastic modulus at the hinge
    float Sb = 0;   ///< elastic modulus in Cy
    float Lp_h = 0; ///< from the concentrated load to the near hinge
};

/// From the concentrated load to the near hinge, Lp less the column face to
/// the hinge. A load at or inside the hinge (or none, Lp 0) is taken at the
/// hinge: its whole force reaches the face, and no distance is negative.
float FemaLoadToHinge(float faceToHinge);

/// The statics of the beam between the hinges, as the type routines take
/// them; not written anywhere until Store.
struct FemaStatics {
    float L = 0, H = 0, sh = 0, Shf = 0, Ry = 0, Ryc = 0, Cpr = 0, Ze = 0, Mpr = 0;
    float L1 = 0, Wg = 0, Pg = 0, Lp_h = 0, Vp = 0, x = 0, Mf = 0, Mc = 0, Cy = 0;
    float Myf = 0, Vg = 0, Vf = 0;
    bool valid = false; ///< a span with room between the hinges and beyond dc
};

/// Steps 1 to 10 of the statics for the hinge: Mpr, L1, Vp, Mf, Mc, Cy, and
/// Myf = Cy Mf, Vg and Vf over the clear span. `valid` is false (and the
/// values not to be used) when L1 or L - dc is not positive.
FemaStatics FemaBeamStatics(const FemaHinge& hinge);

/// The statics into Fema (Sh, Shf, Cpr, RyBeam, RyColumn, Mpr, Mf, Cy, Mc,
/// Myf, Vf) and the fema350 values (L, sh, L1, Lp_h, Wg, Pg, Cpr, Ry, Ze,
/// Mpr, Vp, Lpl, Mf, Cy, Vg).
void StoreFemaStatics(const FemaStatics& s);

/// The common beam materials and column materials of every type, with the
/// type's depth, span ratio, flange and column limits, into Fema.
void SetFemaLimits(const char* maxBeamDepth, float minSpanDepthRatio, float maxFlangeThickness,
                   const char* columnSections);

/// Whether the framing leaves the type a connection to design: the bolted
/// web only in an ordinary frame; every other type's routine judges its
/// framing itself.
bool FemaTypeDesignsIn(const std::string& code, const std::string& framing);

void WeldedUnreinforcedFlangeBoltedWeb();
void WeldedUnreinforcedFlangeWeldedWeb();
void FreeFlangeConnection();
void ReducedBeamSectionConnection();
void WeldedFlangePlateConnection();
void BoltedUnstiffenedEndPlateConnection();
void BoltedStiffenedEndPlateConnection();
void BoltedFlangePlateConnection();

/// The lines a report of the bolted flange plates gives after their block
/// shear where the design that left them found no layout of rows and gages
/// that passes it (what it tried, and what stopped it); none when a layout
/// passed, or for plates that design did not leave (another beam, length,
/// thickness, gage or row count).
std::vector<std::string> FemaPlateBlockShearNote();
void DoubleSplitTeeConnection();

/// Nominal tensile stress Fnt (BoltFntA325 or BoltFntA490) of a bolt grade
/// by its first four characters; 0 for any other grade.
float FemaBoltedFnt(const std::string& grade);
/// The printed form of that Fnt (BoltFntA325Text or BoltFntA490Text); empty
/// for any other grade.
std::string FemaBoltedFntText(const std::string& grade);

/// The end plate bolt designation for diameter d: the plain number with the
/// inch mark (none in metric units) and a blank, then the old text from its
/// diameter sign (the whole old text without one).
std::string FemaBoltedBoltText(float d, const std::string& old);

/// The bolt gage of an unstiffened end plate for bolts of diameter d on a
/// plate bp wide: the largest, in quarter steps, that the beam flange holds
/// at its rolled edges, the plate at its sheared edges and the column's
/// workable gage allows; it fits when it also leaves room to tighten the
/// bolts beside the column's and the beam's webs and spaces them 3 d.
struct FemaEndPlateGage {
    float flangeEdge = 0, plateEdge = 0; ///< least edge distances
    float flangeMost = 0, plateMost = 0, workable = 0;
    float columnLeast = 0, beamLeast = 0, spacingLeast = 0;
    float g = 0;     ///< the gage taken (the largest allowed when none fits)
    float least = 0; ///< the least gage the bolts may take
    bool fits = false;
};
FemaEndPlateGage FemaUnstiffenedEndPlateGage(float d, float bp);

/// The stiffened end plate's regression constants in the current units: k
/// of tpMin1 = k pf^0.9 g^0.6 Ffu^0.9 / (dbt^0.9 ts^0.1 bp^0.7), of
/// tpMin2 = k pf^0.25 g^0.15 Ffu / (dbt^0.7 ts^0.15 bp^0.3) and of
/// Tub_min = k pf^0.591 Ffu^2.583 / (tp^0.895 dbt^1.909 ts^0.327 bp^0.965) + Tb.
struct FemaRegression {
    float tpMin1 = 0;
    float tpMin2 = 0;
    float TubMin = 0;
};
FemaRegression FemaStiffenedEndPlateRegression();
