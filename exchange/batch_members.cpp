#include "exchange/batch_members.h"

#include "design/column_splice_binder.h"
#include "design/moment/flange_forces.h"
#include "exchange/keyword_block.h"
#include "kernel/coped_beam.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/keyword_lookup.h"
#include "model/batch_keywords.h"
#include "model/connection_reader.h"
#include "model/member_assignment.h"
#include "model/section_lookup.h"
#include "model/table_text.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/dialogs/binders.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace batch_members {

constexpr int16_t kMaxCombinations = 100;

/// A load keyword into `load` times `factor`: a block without the key
/// leaves it 0; false, the block failed naming the key, for a value that is
/// no load.
bool ReadLoad(const std::string& key, float factor, float& load,
              KeywordQuantity quantity = KeywordQuantity::Force) {
    float typed = 0;
    if (!ReadKeywordNumber(key, typed, quantity)) return false;
    load = typed * factor;
    return true;
}

/// One member keyword: its section found and assigned.
bool ReadSection(const std::string& key, const std::string& word, const std::string& member) {
    FindBatchKeyword(key, KeywordValue);
    if (!MatchSection(word)) return false;
    AssignShapeData(member);
    return true;
}

/// A member's grade keyword; false, the block failed naming the key, for a
/// grade no list of this computer holds, which would be designed with the
/// first grade's strengths.
bool ReadMaterial(const std::string& key, MemberData& member, const std::string& fallback) {
    FindBatchKeyword(key, KeywordValue);
    if (KeywordValue.empty()) {
        member.Material = fallback;
    } else {
        const std::optional<std::string> grade = KnownGradeName(KeywordValue);
        if (!grade) return RefuseKeywordValue(key, KeywordValue, kUnknownGrade);
        member.Material = *grade;
    }
    SetMaterialListIndex();
    return true;
}

/// A beam keyword that is there, with its material; a missing one leaves the
/// beam as it was.
bool ReadBeamIfPresent(const std::string& key, const std::string& word, MemberData& beam) {
    FindBatchKeyword(key, KeywordValue);
    if (KeywordFound == 0) return true;
    if (!MatchSection(word)) return false;
    AssignShapeData(word);
    return ReadMaterial(key + "MATERIAL", beam, BatchDefaultMaterial);
}

bool ReadBeams() {
    return ReadBeamIfPresent("RBEAM", "RBeam", RBeam) && ReadBeamIfPresent("LBEAM", "LBeam", LBeam);
}

bool ReadColumnForces() {
    return ReadLoad("COLUMNCOMPRESSION", ForceFactor, Column.p) &&
           ReadLoad("COLUMNSHEAR", ForceFactor, Column.V);
}

/// A girder's beam with its copes worked out on the working beam.
bool ReadGirderBeam(const std::string& key, const std::string& word, MemberData& beam) {
    FindBatchKeyword(key, KeywordValue);
    if (KeywordFound == 0) return true;
    if (!MatchSection(word)) return false;
    AssignShapeData(word);
    if (!ReadMaterial(key + "MATERIAL", beam, BatchDefaultMaterial)) return false;
    Beam = beam;
    if (!CalculateBeamCope(word)) return false;
    beam = Beam;
    return true;
}

bool ReadSpliceBeam(const std::string& key, const std::string& word, MemberData& beam) {
    FindBatchKeyword(key, KeywordValue);
    if (KeywordFound == 0) return true;
    if (!MatchSection(word)) return false;
    AssignShapeData(word);
    if (!ReadMaterial(key + "MATERIAL", beam, BatchDefaultMaterial)) return false;
    // Each half stands off the splice line by the setback a new beam has on
    // the beam page, whatever an earlier block left: the splice typed in the
    // window and the same splice batched are one design.
    beam.EndOffset = YarimInchN;
    return true;
}

/// A joint of beams has one at least: a block that names none would be
/// "No Connection Designed" with no word of why.
bool HoldsABeam() {
    if (HasSection(RBeam) || HasSection(LBeam)) return true;
    return RefuseKeywordValue("RBEAM", "", "the block names no beam");
}

bool ReadMembersOfJoint() {
    switch (ConnectionTypeCode) {
    case kBeamToColumnFlange:
    case kFema350:
        if (!ReadSection("COLUMN", "Column", "Column")) return false;
        if (!ReadMaterial("COLUMNMATERIAL", Column, BatchDefaultMaterial)) return false;
        return ReadColumnForces() && ReadBeams() && HoldsABeam();
    case kBeamToColumnWeb:
        if (!ReadSection("COLUMN", "Column", "Column")) return false;
        if (!ReadMaterial("COLUMNMATERIAL", Column, BatchDefaultMaterial)) return false;
        return ReadBeams() && HoldsABeam();
    case kColumnSplice:
        if (!ReadSection("TOPCOLUMN", "Top Column", "TColumn")) return false;
        if (!ReadMaterial("TOPCOLUMNMATERIAL", TColumn, BatchDefaultMaterial)) return false;
        if (!ReadSection("BOTTOMCOLUMN", "Bottom Column", "BColumn")) return false;
        if (!ReadMaterial("BOTTOMCOLUMNMATERIAL", BColumn, BatchDefaultMaterial)) return false;
        return true;
    case kBeamToGirder:
        if (!ReadSection("GIRDER", "Girder", "Girder")) return false;
        if (!ReadMaterial("GIRDERMATERIAL", Girder, BatchDefaultMaterial)) return false;
        return ReadGirderBeam("RBEAM", "RBeam", RBeam) && ReadGirderBeam("LBEAM", "LBeam", LBeam) &&
               HoldsABeam();
    case kBeamSplice:
        return ReadSpliceBeam("RBEAM", "RBeam", RBeam) && ReadSpliceBeam("LBEAM", "LBeam", LBeam) &&
               HoldsABeam();
    case kBeamToHssColumn: {
        FindBatchKeyword("COLUMN", KeywordValue);
        if (!MatchSection("Column")) return false;
        FindBatchKeyword("HSSWIDEFACE", KeywordValue);
        Column.HSSWideFace = KeywordValue == "TRUE" ? -1 : 0;
        AssignShapeData("Column");
        if (!ReadMaterial("COLUMNMATERIAL", Column, "A500-B")) return false;
        return ReadColumnForces() && ReadBeams() && HoldsABeam();
    }
    default:
        return true;
    }
}

bool ReadBeamLoads(const std::string& prefix, const std::string& side, MemberData& beam) {
    if (!HasSection(beam)) return true;
    if (beam.EndOffset == 0) beam.EndOffset = YarimInchN;
    // A beam's shear and axial force are sizes, as the member panel reads
    // them: a negative one is its magnitude, never the least shear of 1.
    if (!ReadLoad(prefix + "BEAMV", ForceFactor, beam.V)) return false;
    beam.V = std::fabs(beam.V);
    FindBatchKeyword(prefix + "BEAMM", KeywordValue);
    if (KeywordFound != 0) {
        if (!ParseMoments(side, KeywordValue)) return false;
    } else {
        beam.M = 0;
    }
    if (!ReadLoad(prefix + "BEAMP", ForceFactor, beam.p)) return false;
    beam.p = std::fabs(beam.p);
    return true;
}

bool ReadSpliceLoads() {
    // Splice forces are typed in kips or kN like every other force; stored
    // as typed, a metric tension of 200 kN would be designed as 200 N.
    if (!ReadLoad("COLUMNTENSION", ForceFactor, ColSplice.Tension) ||
        !ReadLoad("COLUMNCOMPRESSION", ForceFactor, Column.p) ||
        !ReadLoad("COLUMNSHEAR", ForceFactor, Column.V) ||
        !ReadLoad("COLOMMOMENT", MomentUnitFactor, Column.M, KeywordQuantity::Moment) ||
        !ReadLoad("COLUMNMINCOMP", ForceFactor, ColSplice.Cmin))
        return false;
    ColSplice.WebShearIsVs = ColSplice.Cmin > 0 ? int16_t{0} : int16_t{-1};
    int16_t fill = 0, store = 1;
    ColumnSpliceInOut(fill);
    ColumnSpliceInOut(store);
    return true;
}

struct CombinationPair {
    std::string label;
    float moment = 0;
};

/// Rows 1..n of one side, n from row 1's count (within the table).
std::vector<CombinationPair> SideRows(bool right) {
    const LoadCombinationRow& first = LoadCombinations[1];
    int16_t n = right ? first.RightCount : first.LeftCount;
    if (n < 0) n = 0;
    if (n > kMaxCombinations) n = kMaxCombinations;
    std::vector<CombinationPair> rows;
    for (int16_t i = 1; i <= n; ++i) {
        const LoadCombinationRow& r = LoadCombinations[static_cast<std::size_t>(i)];
        rows.push_back(right ? CombinationPair{r.RightLabel, r.RightMoment}
                             : CombinationPair{r.LeftLabel, r.LeftMoment});
    }
    return rows;
}

bool HasMomentKind(const MemberData& beam) {
    return beam.MomentKind != "None" && !beam.MomentKind.empty();
}

} // namespace batch_members

bool SetUpMemberData() {
    using namespace batch_members;
    if (!ReadMembersOfJoint()) return false;
    if (!ReadBeamLoads("R", "Right", RBeam) || !ReadBeamLoads("L", "Left", LBeam)) return false;
    if (HasSection(TColumn) && HasSection(BColumn) && !ReadSpliceLoads()) return false;
    int16_t fill = 0, store = 1;
    if (HasSection(RBeam)) {
        RightSideActive = -1;
        BeamDataInOut(fill);
        BeamDataInOut(store);
    }
    if (HasSection(LBeam)) {
        LeftSideActive = -1;
        BeamDataInOut(fill);
        BeamDataInOut(store);
    }
    if (HasSection(Column)) {
        ColumnInOut(fill);
        ColumnInOut(store);
    }
    return true;
}

bool ParseMoments(const std::string& side, const std::string& list) {
    using namespace batch_members;
    if (FemaMode != 0) return true;
    const std::string key = side == "Right" ? "RBEAMM" : "LBEAMM";
    std::vector<CombinationPair> rows;
    std::string_view rest = list;
    // A moment of the list, or the block failed naming the key and the list.
    const auto moment = [&](std::string_view text, float& to) {
        return TakeKeywordNumber(key, list, std::string(text), KeywordQuantity::Moment, to);
    };
    // Each turn takes at least one comma of the list or ends it.
    while (true) {
        if (rows.size() == kMaxCombinations)
            return RefuseKeywordValue(key, list,
                                      "holds more than " + std::to_string(kMaxCombinations) +
                                          " load combinations");
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) {
            CombinationPair row{"1", 0};
            if (!moment(rest, row.moment)) return false;
            rows.push_back(row);
            break;
        }
        CombinationPair row{TrimText(std::string(rest.substr(0, comma))), 0};
        rest.remove_prefix(comma + 1);
        const std::size_t next = rest.find(',');
        if (next == std::string_view::npos) {
            if (!moment(rest, row.moment)) return false;
            rows.push_back(row);
            break;
        }
        if (!moment(rest.substr(0, next), row.moment)) return false;
        rows.push_back(row);
        rest.remove_prefix(next + 1);
        if (rest.empty()) break;
    }
    const bool right = side == "Right";
    float largest = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LoadCombinationRow& r = LoadCombinations[i + 1];
        const float moment = rows[i].moment * MomentUnitFactor;
        (right ? r.RightLabel : r.LeftLabel) = rows[i].label;
        (right ? r.RightMoment : r.LeftMoment) = moment;
        largest = std::max(largest, std::fabs(moment));
    }
    (right ? LoadCombinations[1].RightCount : LoadCombinations[1].LeftCount) =
        static_cast<int16_t>(rows.size());
    (right ? RBeam : LBeam).M = largest;
    return true;
}

bool CalculateBeamCope(const std::string& member) {
    using namespace batch_members;
    if (ConnectionTypeCode != kBeamToGirder) return true;
    Girder.TopLevel = 0;
    Beam.TopLevel = 0;
    if (!ReadKeywordNumber(member == "RBeam" ? "RTOBABOVETOG" : "LTOBABOVETOG", Beam.TopLevel))
        return false;
    if (DesignMode == "Design") {
        const float girderKdet = Girder.k_Detailing;
        const float flangeOverhang = (Girder.BF - Girder.tw) / 2;
        const auto cope = [&](float D, float& depth, float& length) {
            const float R = std::max(girderKdet - D, Beam.k_Detailing);
            depth = ConvertInteger(std::max(depth, R), 8);
            length = ConvertInteger(
                std::max(length,
                         std::max(ceyrekinchn, flangeOverhang - Beam.EndOffset + YarimInchN)),
                8);
        };
        // Top cope: where the beam's top flange would meet the girder's.
        const float top = Girder.TopLevel - Beam.TopLevel;
        if (top < girderKdet && flangeOverhang > Beam.EndOffset &&
            WebPlateOptions.WithStiffeners == 0)
            cope(top, Beam.DT, Beam.LT);
        else
            Beam.DT = Beam.LT = 0;
        // Bottom cope: the same where the bottom flanges meet.
        const float bottom = (Beam.TopLevel - Beam.d) - (Girder.TopLevel - Girder.d);
        if (bottom < girderKdet && flangeOverhang > Beam.EndOffset)
            cope(bottom, Beam.DB, Beam.LB);
        else
            Beam.DB = Beam.LB = 0;
    }
    Beam.Tclear = CopedWebClearHeight(Beam);
    return true;
}

bool PanelZoneShearForces() {
    using namespace batch_members;
    if (FemaMode != 0) return true;
    PufLeft = PufRight = RyLeft = RyRight = dmLeft = dmRight = 0;
    const bool rightKind = HasMomentKind(RBeam);
    const bool leftKind = HasMomentKind(LBeam);
    if (rightKind) MomentKindGeometry(true, dmRight, DoublerExtensionRight);
    if (leftKind) MomentKindGeometry(false, dmLeft, DoublerExtensionLeft);
    if (!rightKind && !leftKind) return true;
    const std::vector<CombinationPair> rights = SideRows(true);
    const std::vector<CombinationPair> lefts = SideRows(false);
    const bool walkRight = rights.size() >= lefts.size();
    const std::vector<CombinationPair>& walked = walkRight ? rights : lefts;
    const std::vector<CombinationPair>& other = walkRight ? lefts : rights;
    // A moment without a lever arm has no flange force to compare.
    const auto force = [](float M, float dm, float& F) {
        if (M == 0) return true;
        if (dm == 0) return false;
        F += M / dm;
        return true;
    };
    float best = 0;
    for (const CombinationPair& row : walked) {
        const CombinationPair* partner = nullptr;
        for (const CombinationPair& candidate : other)
            if (candidate.label == row.label) {
                partner = &candidate;
                break;
            }
        const CombinationPair* rightRow = walkRight ? &row : partner;
        const CombinationPair* leftRow = walkRight ? partner : &row;
        const float MR = rightRow ? rightRow->moment : 0;
        const float ML = leftRow ? leftRow->moment : 0;
        if (MR == 0 && ML == 0) continue;
        float F = 0;
        const bool leftForce = force(ML, dmLeft, F);
        if (!leftForce || !force(MR, dmRight, F)) {
            // The side's moment kind is none the program designs, so it has
            // no lever arm: the block fails naming what the input says.
            const std::string key = leftForce ? "RMOMENTCON" : "LMOMENTCON";
            FindBatchKeyword(key, KeywordValue);
            return RefuseKeywordValue(key, KeywordValue);
        }
        if (std::fabs(F) <= best) continue;
        best = std::fabs(F);
        LoadCombinationRow& governing = LoadCombinations[0];
        governing.RightLabel = rightRow ? rightRow->label : leftRow->label;
        governing.RightMoment = MR;
        governing.LeftLabel = leftRow ? leftRow->label : rightRow->label;
        governing.LeftMoment = ML;
    }
    return true;
}
