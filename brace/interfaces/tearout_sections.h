// The sections along which a gusset or beam web can tear out around its
// support connector, and the strength of a tear-out block under an inclined
// force, shared by every tear-out check of the interface connections.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brace {

/// Gross and net areas (in^2 or mm^2) of the sections of member m's torn part
/// (the web of beam 1, 2 or the gusset of brace 3..6) around its support
/// connector ("Clip Angles", "Single Plate" or "Fabricated Tee"). kind 0: the
/// full section along the connector in Ag1, An1 (Ag2 = An2 = 0); kind 1
/// "Pattern 1" and kind 2 "Pattern 2": the vertical section in Ag1, An1 and
/// the horizontal section(s) in Ag2, An2. Any other connection type leaves the
/// four arguments unchanged. Prints the areas line while ReportOn is set.
/// Clip angle bolt heights are read from bolt group m (the first leg), which
/// the design run lays out; group m + 30 is only filled by the redraw.
void TearoutSections(int m, int16_t kind, float& Ag1, float& An1, float& Ag2, float& An2);

/// Design (LRFD) or allowable (ASD) strength of a block of one vertical
/// section (net area An1) and one horizontal section (An2) under a force at
/// sine A and cosine B of its load angle, with the normal and shear stresses
/// of each section from ft/Ft + (fv/Fv)^2 = 1 (Ft = Fu, Fv = 0.6 Fu). Prints
/// its derivation and the verdict against Ru while ReportOn is set; printMode
/// 2 marks a second pattern whose stresses were already derived. Callers pass
/// the magnitudes |H|/R and |V|/R. The shear a section carries is held to the
/// yield of its gross area, 0.6 Fy Ag1 or 0.6 Fy Ag2 (AISC 360 J4-5), and the
/// printed formula names the cap where it governs.
float AdjustedSectionStress(int16_t printMode, float Ru, float A, float B, float Fu, float An1,
                            float An2, float Fy, float Ag1, float Ag2);

/// Rupture strength of a full section of net area An under the inclined
/// force (A, B as above), with its formula lines when `print` and ReportOn
/// are set. Not a number or a missing branch gives 0.
float FullSectionRupture(float A, float B, float An, float Fu, bool print);

/// Yielding strength of a full section of gross area Ag, as FullSectionRupture.
float FullSectionYielding(float A, float B, float Ag, float Fy, bool print);

/// part / R, the sine (part H) or cosine (part V) of a load angle: 0 without
/// a resultant, and 0 where the report prints it as 0 (below its last
/// place), so that an angle the report calls 0 or 90 degrees takes the
/// strengths of that angle and every line prints numbers that give it.
float LoadAngleRatio(float part, float R);

/// The verdict line of a strength against its demand: "= " strength " >_ "
/// demand ForceUnit " (OK)", or " << " and " (NG)".
void PrintStrengthVerdict(float strength, float demand);

/// The two lines that name the interaction equation and the two lines of
/// its reference, then an empty line.
void PrintInteractionReference();

/// The load angle line (Atn(|H/V|), 90 when V is 0, followed by `word`,
/// " Degrees" or " degrees") and the lines of A and B.
void PrintLoadAngle(float H, float V, float A, float B, const std::string& word);

} // namespace brace
