// The section frame of the brace main window: the family options and lists,
// Apply, Next and Close, and the assignment of the chosen section to the
// current member with its materials, gusset attachment and panel.
#pragma once

#include "brace/records/members.h"

#include <cstdint>
#include <string>

namespace brace {

/// Per member, the family last applied; Close and Next return SectionType
/// to it, so that a family clicked but not applied is dropped.
extern PerMember<int16_t> PendingSectionType;
/// The name last picked in a family list.
extern std::string ChosenSectionName;

/// Opens the frame for CurrentMember: its family option and list entry, and
/// the connection frames the member may use.
void KesBrace_Section_Click();
/// Family option k: list k shows at SectionListIndex (0 when the family changed).
void KesBrace_SectionOptions_Click(int16_t k);
/// A pick in list k; a round HSS or pipe for the column is refused.
void KesBrace_ListOfAllShapes_Click(int16_t k);
/// 0 Close, 1 Apply, 2 Next.
void KesBrace_CloseSectionsFrame_Click(int16_t k);
/// Hides the W list, redraws the sketch and redesigns the joint.
void KesBrace_Sections_DblClick();
/// "Define Data": DesignEditMode and DesignEditFlag of members 1..6 False.
void KesBrace_DefineProperties_Click();
/// Apply is enabled while the typed unbraced length parses above 0.
void KesBrace_BraceLengthProp_Change();

/// Assigns the chosen section of the current family (SectionType,
/// SectionListIndex) to CurrentMember: the section's properties into
/// MemberSection, the gusset attachment of braces on a side without a beam,
/// the column-only flags of the braces under a beam set to "None", the
/// family default material with its Fy and Fu, and the panel's boxes. A beam
/// or brace before the column (outside configuration 1) gets "You must define
/// the column First."; a W too narrow for two bolts is refused
/// (RefuseNarrowSection). Also called by the batch interface.
void AssignSections();

/// The configuration 2 invariant: members 1 and 2 are the base plate
/// ("Base Plate", the base plate thickness in d and tf, 36/58 ksi or 250/400
/// N/mm^2), and braces 3 and 5 are not column-only.
void MakeBasePlateMembers();

/// The member after m that "Next" visits in the current configuration.
int16_t NextSectionMember(int16_t m);

} // namespace brace
