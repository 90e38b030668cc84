#include "model/member_assignment.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "model/design_driver.h"
#include "model/materials.h"
#include "platform/prompts/prompts.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/kestrum_win.h"

#include <cmath>

namespace {

MemberData* MemberByWord(const std::string& word) {
    if (word == "Column") return &Column;
    if (word == "TColumn") return &TColumn;
    if (word == "BColumn") return &BColumn;
    if (word == "RBeam") return &RBeam;
    if (word == "LBeam") return &LBeam;
    if (word == "Girder") return &Girder;
    return nullptr;
}

// The section values every member takes (the beams and the girder take the
// area and Zx by their own rules).
void CopyCommon(MemberData& m, const ShapeData& s) {
    m.Name = s.Name;
    m.d = s.d;
    m.tf = s.tf;
    m.tw = s.tw;
    m.BF = s.BF;
    m.k_Design = s.k_Design;
    m.k_Detailing = s.k_Detailing;
    m.k1 = s.k1;
    m.T = s.T;
    m.Gage = s.Gage;
    m.g2 = s.g2;
    m.Sx = s.Sx;
}

// The beam area from the nominal weight in the name: lb/ft times 0.293877 is
// in^2. In metric units the number is kg/m, for which the factor means
// nothing, and a name without a weight would give 0 (and later a division by
// zero); both take the table area instead.
float BeamArea(const ShapeData& s) {
    if (Units != "US") return s.A;
    const auto x = s.Name.find('X');
    const float weight =
        x == std::string::npos ? 0.0f : TextToSingle(std::string_view(s.Name).substr(x + 1));
    const float area = 0.293877f * weight;
    return area > 0 ? area : s.A;
}

// Clears a member to BlankMember, keeping the listed values of the old record.
void ClearKeepingMaterial(MemberData& m, bool keepWideFace) {
    const MemberData old = m;
    m = BlankMember;
    m.Material = old.Material;
    m.Fy = old.Fy;
    m.Fu = old.Fu;
    if (keepWideFace) m.HSSWideFace = old.HSSWideFace;
}

void EnableLoadBoxes() {
    KestrumWinForm& main = KestrumWin();
    const bool left = HasSection(LBeam);
    const bool right = HasSection(RBeam);
    switch (ConnectionTypeCode) {
    case kBeamToHssColumn:
    case kBeamToColumnFlange:
    case kBeamToColumnWeb:
    case kBeamToGirder:
        for (int16_t box : {5, 6, 7})
            main.MemProp(box).SetEnabled(left);
        for (int16_t box : {10, 11, 12})
            main.MemProp(box).SetEnabled(right);
        break;
    case kBeamSplice:
        for (int16_t box : {5, 6, 7})
            main.MemProp(box).SetEnabled(left && right);
        break;
    default:
        break;
    }
}

// Refuses the material: the focus goes to the drawing area and the list
// back to its first entry.
void RefuseMaterial(int16_t listIndex) {
    KestrumWinForm& main = KestrumWin();
    main.resim.SetFocus();
    main.MaterialList(listIndex).SetListIndex(0);
}

bool IsOneOf(const std::string& s, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (s == n) return true;
    return false;
}

// Int() of the toolkit: the next whole number down.
double WholeDown(double v) {
    return std::floor(v);
}

} // namespace

void AssignShapeData(const std::string& memberWord) {
    if (SelectedShape.Name.empty()) SelectedShape.Name = "None";
    const ShapeData& s = SelectedShape;
    const bool none = s.Name == "None";
    if (memberWord == "Column") {
        if (!none) {
            HssColumn = ConnectionTypeCode == kBeamToHssColumn ? -1 : 0;
            CopyCommon(Column, s);
            Column.A = s.A;
            Column.Zx = s.Zx;
            if (Column.Fy == 0) AssignMaterial("Column", 0);
        } else {
            ClearKeepingMaterial(Column, true);
        }
    } else if (memberWord == "TColumn" || memberWord == "BColumn") {
        MemberData& m = *MemberByWord(memberWord);
        if (!none) {
            CopyCommon(m, s);
            m.A = s.A;
            m.Zx = s.Zx;
            if (m.Fy == 0) AssignMaterial(memberWord, 0);
            MaxColumnForces();
        } else {
            m = BlankMember;
        }
    } else if (memberWord == "RBeam" || memberWord == "LBeam") {
        MemberData& m = *MemberByWord(memberWord);
        if (!none) {
            CopyCommon(m, s);
            m.Tclear = s.T;
            m.Zx = s.Zx;
            m.A = BeamArea(s);
            if (m.Fy == 0) AssignMaterial(memberWord, 0);
            if (!(FemaMode != 0 && FileJustRead != 0)) {
                if (m.Lv == 0) m.Lv = StdSpacing;
                if (m.Lh == 0) m.Lh = StdEdgeDistance;
                if (m.EndOffset == 0) m.EndOffset = YarimInchN;
            }
        } else {
            ClearKeepingMaterial(m, false);
        }
    } else if (memberWord == "Girder") {
        if (!none) {
            CopyCommon(Girder, s);
            Girder.Tclear = s.T;
            if (Girder.Fy == 0) AssignMaterial("Girder", 0);
        } else {
            ClearKeepingMaterial(Girder, false);
        }
    }
    EnableLoadBoxes();
}

void AssignMaterial(const std::string& memberWord, const int16_t& listIndex) {
    KestrumWinForm& main = KestrumWin();
    const bool isColumn = IsOneOf(memberWord, {"Column", "TColumn", "BColumn"});
    // The checks, unless the list's first entry was chosen.
    const bool checked =
        listIndex >= 0 && listIndex <= 2 && main.MaterialList(listIndex).ListIndex() != 0;
    if (checked) {
        if (CurrentMaterial == "A500-B" && !isColumn) {
            platform::MsgBox("This material (A500-B) is for HSS only.  Select another material.");
            return;
        }
        if (IsOneOf(CurrentMaterial, {"A441-42", "A441-46", "A441-50"})) {
            platform::MsgBox(
                "This material is not included in the list of steels approved for LRFD.");
            RefuseMaterial(listIndex);
            return;
        }
        if (IsOneOf(CurrentMaterial, {"A242-42", "A242-46", "A242-50", "A572-60", "A572-65"}) &&
            SeismicLoading == "High") {
            const int16_t answer = platform::MsgBox(
                "Warning: For high seismic applications, the selected material cannot be used in "
                "seismic force resisting systems of buildings over one story in height.  Do you "
                "want to use this material?",
                platform::kYesNo);
            if (answer == platform::kAnswerNo) {
                RefuseMaterial(listIndex);
                return;
            }
        }
    }
    // An HSS column is A500-B or A500-C, at the strengths of the grade table.
    if (memberWord == "Column" && HssColumn != 0 && CurrentMaterial != "A500-B") {
        const bool us = Units == "US";
        if (CurrentMaterial == "A500-C") {
            CurrentFy = us ? 50.0f : 345.0f;
            CurrentFu = us ? 62.0f : 425.0f;
        } else {
            CurrentMaterial = "A500-B";
            CurrentFy = us ? 46.0f : 315.0f;
            CurrentFu = us ? 58.0f : 400.0f;
        }
        main.MaterialList(0).SetListIndex(
            static_cast<int16_t>(GetMaterialListIndex(CurrentMaterial)));
    }
    // Store, and design when the member has a section.
    MemberData* m = MemberByWord(memberWord);
    if (!m) return;
    m->Material = CurrentMaterial;
    m->Fy = CurrentFy;
    m->Fu = CurrentFu;
    if (HasSection(*m)) design();
}

void MaxColumnForces() {
    const bool us = Units == "US";
    const double forceDivisor = us ? 1 : 1000;
    const char* forceUnit = us ? "kips" : "kN";
    const double momentDivisor = us ? 12 : 1000000;
    const bool lrfd = Spec == "LRFD";
    const auto axial = [&](const MemberData& c) {
        return WholeDown(double(c.Fy * c.A) / forceDivisor);
    };
    const auto moment = [&](const MemberData& c) {
        return WholeDown(double(c.Fy * (lrfd ? c.Zx : c.Sx)) / momentDivisor);
    };
    const auto shear = [&](const MemberData& c) {
        return WholeDown(0.6 * c.d * c.tw * c.Fy / forceDivisor);
    };
    const double P = Min(axial(TColumn), axial(BColumn));
    const double M = Min(moment(TColumn), moment(BColumn));
    const double V = Min(shear(TColumn), shear(BColumn));
    KestrumWinForm& main = KestrumWin();
    main.MemProp(5).SetToolTipText("Column Axial Force (Compression) -- FYI: FyA = " + f_(P) +
                                   forceUnit);
    main.MemProp(6).SetToolTipText("Column Axial Force (Tension) -- FYI: FyA = " + f_(P) +
                                   forceUnit);
    main.MemProp(7).SetToolTipText("Column Strong Axis Shear -- FYI: 0.6Fy (Aw) = " + f_(V) +
                                   forceUnit);
    main.MemProp(8).SetToolTipText(std::string(lrfd ? "Column Strong Axis Moment -- FYI: Fy Z = "
                                                    : "Column Strong Axis Moment -- FYI: Fy S = ") +
                                   f_(M) + MomentUnitLarge);
}
