// The member panel's orientation options ("In Plane", "Out of Plane") as a
// member's section family allows them: the joint sketch's pick and the
// section frame both set them.
#pragma once

#include <cstdint>

namespace brace {

/// Whether member m's web (or long leg, long side, back) lies in the plane
/// of the joint.
bool MemberInPlane(int m);
/// Member m's section family, 0..6.
int16_t MemberFamily(int m);
/// Selects orientation option `selected`; `locked` disables the other one.
void LockOrientation(bool locked, int16_t selected);
/// The orientation caption and options of member m's family: a W column
/// turns freely, W beams and braces, tees and channels are locked, angles
/// and HSS turn freely; the stored WebOrientation selected.
void ShowOrientationOptions(int16_t m);

} // namespace brace
