#include "design/design_guards.h"

#include "design/column_side.h"
#include "kernel/globals.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"

#include <array>
#include <cmath>
#include <type_traits>
#include <utility>

namespace {

/// Largest section length the design takes, in inches: twenty times the
/// deepest rolled section, so that built-up girders pass and a typing slip
/// of some powers of ten does not.
constexpr float kLargestSectionLength = 1000;

struct SectionDimension {
    const char* name;
    float MemberData::*value;
    int power; ///< 1 a length, 2 an area, 3 a section modulus
};

constexpr std::array<SectionDimension, 13> kSectionDimensions{{
    {"d", &MemberData::d, 1},
    {"bf", &MemberData::BF, 1},
    {"tf", &MemberData::tf, 1},
    {"tw", &MemberData::tw, 1},
    {"k", &MemberData::k_Design, 1},
    {"k (detailing)", &MemberData::k_Detailing, 1},
    {"k1", &MemberData::k1, 1},
    {"T", &MemberData::T, 1},
    {"Gage", &MemberData::Gage, 1},
    {"g2", &MemberData::g2, 1},
    {"A", &MemberData::A, 2},
    {"Sx", &MemberData::Sx, 3},
    {"Zx", &MemberData::Zx, 3},
}};

struct JointMember {
    const char* title;
    MemberData* member;
};

std::vector<JointMember> MembersOfTheJoint() {
    switch (ConnectionTypeCode) {
    case kColumnSplice:
        return {{"Top Column", &TColumn}, {"Bottom Column", &BColumn}};
    case kBeamToGirder:
        return {{"Girder", &Girder}, {"Right Side Beam", &RBeam}, {"Left Side Beam", &LBeam}};
    case kBeamSplice:
        return {{"Right Side Beam", &RBeam}, {"Left Side Beam", &LBeam}};
    default:
        return {{"Column", &Column}, {"Right Side Beam", &RBeam}, {"Left Side Beam", &LBeam}};
    }
}

std::string UnitWordOf(int power) {
    const std::string& unit = LengthUnit;
    if (power == 1) return unit;
    return unit + "^" + std::to_string(power);
}

// Hands every Single of a record (and of its arrays of Singles) to take.
template <class Take> struct FloatFields {
    Take& take;
    void operator()(float& v) { take(v); }
    template <std::size_t N> void operator()(std::array<float, N>& values) {
        for (float& v : values)
            take(v);
    }
    template <class T> void operator()(T&&) {}
};

template <class Take> void EachFloat(float& v, Take& take) {
    take(v);
}

template <class R, class Take>
auto EachFloat(R& record, Take& take) -> decltype(R::Fields(record, take), void()) {
    FloatFields<Take> fields{take};
    R::Fields(record, fields);
}

template <class R, std::size_t N, class Take>
void EachFloat(std::array<R, N>& records, Take& take) {
    for (R& r : records)
        EachFloat(r, take);
}

// What the design run writes: the members, every attachment record with its
// side copies, the bolt groups and the side values of the file. The section
// tables are only read.
template <class Take> void EachDesignValue(Take& take) {
    const auto each = [&take](auto&... items) { (EachFloat(items, take), ...); };
    each(Column, Girder, RBeam, LBeam, TColumn, BColumn, Beam, BeamSkew, RBeamSkew, LBeamSkew);
    each(CurrentBolt, ClipWebBolts, RClipWebBolts, LClipWebBolts, ClipOslBolts, RClipOslBolts,
         LClipOslBolts, WebTeeStemBolts, RWebTeeStemBolts, LWebTeeStemBolts, WebTeeFlangeBolts,
         RWebTeeFlangeBolts, LWebTeeFlangeBolts, ShearPlateBolts, RShearPlateBolts,
         LShearPlateBolts, WebPlateExtBolts, RWebPlateExtBolts, LWebPlateExtBolts,
         ShearEndPlateBolts, RShearEndPlateBolts, LShearEndPlateBolts, SeatBolts, RSeatBolts,
         LSeatBolts, TopPlateBolts, RTopPlateBolts, LTopPlateBolts, BotPlateBolts, RBotPlateBolts,
         LBotPlateBolts, SpliceTopBolts, RSpliceTopBolts, LSpliceTopBolts, SpliceBotBolts,
         RSpliceBotBolts, LSpliceBotBolts, FlangeAngleBeamBolts, RFlangeAngleBeamBolts,
         LFlangeAngleBeamBolts, FlangeAngleColumnBolts, RFlangeAngleColumnBolts,
         LFlangeAngleColumnBolts, EndPlateBolts, REndPlateBolts, LEndPlateBolts, TeeFlangeBolts,
         RTeeFlangeBolts, LTeeFlangeBolts, TeeStemBolts, RTeeStemBolts, LTeeStemBolts,
         MomToWebBolts, RMomToWebBolts, LMomToWebBolts, FemaWebBolts, RFemaWebBolts, LFemaWebBolts,
         FemaFlangeBolts, RFemaFlangeBolts, LFemaFlangeBolts, ColSpliceBolts, UpperSpliceBolts,
         LowerSpliceBolts, BoltArray);
    each(SupportHoles, RShearSupportHoles, RMomentSupportHoles, LShearSupportHoles,
         LMomentSupportHoles);
    each(ClipAngle, RClipAngle, LClipAngle, TobToFirstBolt, RTobToFirstBolt, LTobToFirstBolt, Seat,
         RSeat, LSeat, SeatAngle, RSeatAngle, LSeatAngle, TopAngle, RTopAngle, LTopAngle,
         SeatStiffenerAngle, RSeatStiffenerAngle, LSeatStiffenerAngle, SeatStiffenerTee,
         RSeatStiffenerTee, LSeatStiffenerTee, WebTee, RWebTee, LWebTee, HangerBoltTension);
    each(WebPlate, RWebPlate, LWebPlate, WebPlateExt, RWebPlateExt, LWebPlateExt, WebPlateOptions,
         RWebPlateOptions, LWebPlateOptions, WebPlateStiffener, RWebPlateStiffener,
         LWebPlateStiffener, WebPlateBeamWeld, RWebPlateBeamWeld, LWebPlateBeamWeld, ShearEndPlate,
         RShearEndPlate, LShearEndPlate, CopeReinforcement, RCopeReinforcement, LCopeReinforcement);
    each(TopPlate, RTopPlate, LTopPlate, BotPlate, RBotPlate, LBotPlate, SpliceTopPlate,
         RSpliceTopPlate, LSpliceTopPlate, SpliceBotPlate, RSpliceBotPlate, LSpliceBotPlate,
         SpliceCheckPlate, SpliceCheckValue, TopPlateWs, RTopPlateWs, LTopPlateWs, BotPlateWs,
         RBotPlateWs, LBotPlateWs, TopPlateLw, RTopPlateLw, LTopPlateLw, BotPlateLw, RBotPlateLw,
         LBotPlateLw, HssPlateValueA, RHssPlateValueA, LHssPlateValueA, HssPlateValueB,
         RHssPlateValueB, LHssPlateValueB, TopOfColumnDistance, RTopOfColumnDistance,
         LTopOfColumnDistance, WeldedLength);
    each(MomToWeb, RMomToWeb, LMomToWeb, MomToWebTopPlate, RMomToWebTopPlate, LMomToWebTopPlate,
         MomToWebBotPlate, RMomToWebBotPlate, LMomToWebBotPlate, FShear, RFShear, LFShear, EndPlate,
         REndPlate, LEndPlate, EndPlateConnPlateThickness, REndPlateConnPlateThickness,
         LEndPlateConnPlateThickness, FlangeTee, TopTee, BotTee, RTopTee, RBotTee, LTopTee, LBotTee,
         FlangeTeeEndOffset, FlangeAngle, RFlangeAngle, LFlangeAngle);
    each(ColumnStiffeners, DoublerPlate, ColumnWebShear, DoublerOffsetRight, DoublerOffsetLeft,
         DoublerThicknessGroove, LTFrc, RTFrc, LCFrc, RCFrc, ColSplice, Fema, RFema, LFema);
}

} // namespace

std::optional<std::string> UnusableSectionDimension() {
    const float unitLength = Units == "Metric" ? 25.4f : 1.0f;
    for (const JointMember& m : MembersOfTheJoint()) {
        if (!HasSection(*m.member)) continue;
        for (const SectionDimension& dim : kSectionDimensions) {
            const float value = m.member->*dim.value;
            const float largest = std::pow(kLargestSectionLength * unitLength, dim.power);
            if (std::isfinite(value) && value >= 0 && value <= largest) continue;
            const std::string why = !std::isfinite(value) ? "which is not a number"
                                    : value < 0           ? "which no section has"
                                                          : "far outside the section tables";
            return "The " + std::string(m.title) + " " + m.member->Name + " has " + dim.name +
                   " = " + f_(value) + " " + UnitWordOf(dim.power) + ", " + why +
                   ". Correct the section; nothing was designed.";
        }
    }
    return std::nullopt;
}

DesignResultSnapshot::DesignResultSnapshot() {
    auto take = [this](float& v) {
        values_.push_back(&v);
        kept_.push_back(v);
    };
    EachDesignValue(take);
}

std::size_t DesignResultSnapshot::RestoreNonFinite() {
    std::size_t restored = 0;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (std::isfinite(*values_[i]) || !std::isfinite(kept_[i])) continue;
        *values_[i] = kept_[i];
        ++restored;
    }
    return restored;
}
