// What the sizing and the report of flange plates to a column flange or an
// HSS column both read of the joint: the flange force, the column wall or
// flange, the HSS faces and the column top; and the beam weld lengths of
// welded HSS plates that the sizing leaves for the report. Private to design/moment.
#pragma once

#include <cstdint>

/// The flange force and the column part the plates are welded to.
struct FlangePlateJoint {
    float Ff = 0;  ///< |P|/2 + |M|/d of Beam (|M|/d in FEMA-350 mode); 0 without a depth
    float tc = 0;  ///< Column.tf for a column flange or an HSS, else 0
    float Fyc = 0; ///< Column.Fy likewise
};

/// The joint of the working Beam and Column.
FlangePlateJoint FlangePlateJointOf();

/// True for an HSS column (ConnectionTypeCode -1).
bool OnHssColumn();

/// The HSS face the beam frames into: Column.d when HSSWideFace is set,
/// else Column.BF.
float HssAcross();

/// The HSS walls parallel to the beam: Column.BF when HSSWideFace is set,
/// else Column.d.
float HssSide();

/// Beams that frame into the HSS with flange plates: 2 when both RBeam and
/// LBeam are there with the moment kind "Flange Plates", else 1.
int16_t FlangePlateBeamsOnHss();

/// BeamNearTopOfColumn set and TopOfColumnDistance at most 3/4 in. (18.75 mm).
bool NearColumnTop();

/// Length of an HSS plate from the column face to where its beam weld
/// begins: the taper from the column width to b, then Ws:
/// (Column.BF + 2 Ws - b) / 2 / 0.57735 + Ws.
float HssPlateTaper(float Ws, float b);

/// The length Lw of each weld of the top and the bottom plate to the beam
/// flange of a welded HSS connection, as the last sizing or report left it
/// (in. or mm). Kept in memory only; the report derives them again from the
/// plates' stored lengths.
extern float HssTopBeamWeldLength;
extern float HssBotBeamWeldLength;

/// Puts the two lengths above back to 0.
void ResetFlangePlateGlobals();
