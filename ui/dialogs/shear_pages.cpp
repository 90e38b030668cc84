#include "ui/dialogs/shear_pages.h"

#include "kernel/design_sides.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "platform/prompts/prompts.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/connection_options.h"

#include <algorithm>
#include <cmath>

namespace shear_pages {

platform::Variant TaggedText(const std::string& text) {
    platform::Variant v;
    v.value = text;
    return v;
}

void ShowWeldRoundedUp(platform::TextBox& box, float weld) {
    pages::ShowWeldRoundedUp(box, weld, 1e-4f);
}

void GiveBoltIfEmpty(platform::TextBox& box, const char* component) {
    FillEmptyBoltBox(box, component, pages::BoltText::BoltOnly);
}

bool SupportWelded() {
    return ConnectionOptions().OSLWB(0).Value() != 0;
}

bool BeamSideWelded() {
    return ConnectionOptions().BeamSideWB(0).Value() != 0;
}

void FollowBoltPattern(Boxes& boxes, Options& stagger, const PatternBoxes& at) {
    const bool supportWelded = SupportWelded();
    const bool beamWelded = BeamSideWelded();
    if (supportWelded && beamWelded) return;
    const float nS = Number(boxes(at.supportRows)), sS = Number(boxes(at.supportSpacing)),
                eS = Number(boxes(at.supportEdge));
    const float nB = Number(boxes(at.beamRows)), sB = Number(boxes(at.beamSpacing)),
                eB = Number(boxes(at.beamEdge));
    const float LS = (nS - 1) * sS + 2 * eS;
    const float LB = (nB - 1) * sB + 2 * eB;
    auto write = [&](float length) { Show(boxes(at.length), length); };
    if (supportWelded) return write(max(0.0f, LB));
    if (beamWelded) return write(max(LS, 0.0f));
    const bool oneApart = nB == nS - 1 || nB == nS + 1;
    if (stagger(0).Value() != 0) {
        // In Check mode rows one apart mean one row less on a side: the
        // option's click gives the length.
        if (DesignMode == "Check" && oneApart) return stagger(3).SetValue(true);
        return write(max(LS, LB));
    }
    if (nB == nS) {
        write(max((nS - 0.5f) * sS + 2 * eS, (nB - 0.5f) * sB + 2 * eB));
        if (stagger(1).Value() == 0 && stagger(2).Value() == 0) stagger(0).SetValue(true);
    } else if (nB == nS + 1) {
        stagger(3).SetValue(true);
        write(LB);
    } else if (nB == nS - 1) {
        write(LS);
        stagger(3).SetValue(true);
    }
}

void TwoSidedBoxChanged(Boxes& boxes, Options& stagger, int16_t index) {
    switch (index) {
    case TwoSidedField::SupportBoltRows:
    case TwoSidedField::SupportBoltSpacing:
    case TwoSidedField::SupportEdgeLong:
    case TwoSidedField::BeamEdgeLong:
    case TwoSidedField::BeamBoltSpacing:
    case TwoSidedField::BeamBoltRows:
        FollowBoltPattern(boxes, stagger, kTwoSidedPattern);
        break;
    default:
        break;
    }
}

void ShowTwoSidedSupport(Boxes& b, platform::Label& gageLabel, bool welded, float weld,
                         const BoltData& bolts, float& sideGage, float& gage) {
    if (welded) {
        EmptyAndDisable(b, {TwoSidedField::SupportBoltRows, TwoSidedField::SupportBoltSpacing,
                            TwoSidedField::SupportEdgeLong, TwoSidedField::SupportEdgeTrans});
        b(TwoSidedField::SupportWeld).SetEnabled(true);
        ShowWeld(b(TwoSidedField::SupportWeld), weld);
        return;
    }
    Enable(b,
           {TwoSidedField::SupportBoltRows, TwoSidedField::SupportBoltSpacing,
            TwoSidedField::SupportEdgeLong, TwoSidedField::SupportGage},
           true);
    Enable(b, {TwoSidedField::SupportWeld, TwoSidedField::SupportEdgeTrans}, false);
    b(TwoSidedField::SupportWeld).SetText("");
    gageLabel.SetEnabled(true);
    Show(b(TwoSidedField::SupportBoltRows), bolts.NumberOfBolts);
    Show(b(TwoSidedField::SupportBoltSpacing), bolts.SpacingLong);
    Show(b(TwoSidedField::SupportEdgeLong), bolts.EdgeLong);
    Show(b(TwoSidedField::SupportEdgeTrans), bolts.EdgeTrans);
    if (sideGage == 0)
        sideGage = ConnectionTypeCode > kColumnSplice ? FiveAndHalfInchN : Column.Gage;
    gage = sideGage;
    Show(b(TwoSidedField::SupportGage), sideGage);
}

void ShowTwoSidedBeam(Boxes& b, bool welded, float weld, const BoltData& bolts) {
    if (welded) {
        EmptyAndDisable(b, {TwoSidedField::BeamBoltRows, TwoSidedField::BeamBoltSpacing,
                            TwoSidedField::BeamEdgeLong, TwoSidedField::BeamEdgeTrans});
        b(TwoSidedField::BeamWeld).SetEnabled(true);
        ShowWeld(b(TwoSidedField::BeamWeld), weld);
        return;
    }
    Enable(
        b,
        {TwoSidedField::BeamBoltRows, TwoSidedField::BeamBoltSpacing, TwoSidedField::BeamEdgeLong},
        true);
    Enable(b, {TwoSidedField::BeamEdgeTrans, TwoSidedField::BeamWeld}, false);
    b(TwoSidedField::BeamWeld).SetText("");
    Show(b(TwoSidedField::BeamBoltRows), bolts.NumberOfBolts);
    Show(b(TwoSidedField::BeamBoltSpacing), bolts.SpacingLong);
    Show(b(TwoSidedField::BeamEdgeLong), bolts.EdgeLong);
    Show(b(TwoSidedField::BeamEdgeTrans), bolts.EdgeTrans);
}

void ShowTwoSidedDefaults(Boxes& b, float dS, float dB) {
    if (Number(b(TwoSidedField::SupportGage)) == 0) {
        if (ConnectionTypeCode == kBeamToGirder)
            b(TwoSidedField::SupportGage).SetText(FiveAndHalfInch);
        else
            Show(b(TwoSidedField::SupportGage), Column.Gage);
    }
    if (Number(b(TwoSidedField::SupportBoltSpacing)) == 0)
        Show(b(TwoSidedField::SupportBoltSpacing), MinimumSpacing(dS, 0, 1, 0, ""));
    if (Number(b(TwoSidedField::SupportEdgeLong)) == 0)
        Show(b(TwoSidedField::SupportEdgeLong), ShearedEdgeforAngle(dS));
    if (Number(b(TwoSidedField::SupportEdgeTrans)) == 0)
        Show(b(TwoSidedField::SupportEdgeTrans), RolledEdge(dS));
    if (Number(b(TwoSidedField::BeamEdgeLong)) == 0)
        Show(b(TwoSidedField::BeamEdgeLong), ShearedEdgeforAngle(dB));
    if (Number(b(TwoSidedField::BeamBoltSpacing)) == 0)
        Show(b(TwoSidedField::BeamBoltSpacing), MinimumSpacing(dB, 0, 1, 0, ""));
    if (Number(b(TwoSidedField::BeamEdgeTrans)) == 0)
        Show(b(TwoSidedField::BeamEdgeTrans), RolledEdge(dB));
}

float DiameterOf(const BoltData& group, const BoltData& edit) {
    return group.Diameter > 0 ? group.Diameter : edit.Diameter;
}

void ShowStagger(platform::Frame& frame, Options& stagger, bool eitherWelded, std::string& word,
                 const std::string& left, const std::string& right) {
    if (eitherWelded) {
        frame.SetEnabled(false);
        stagger(0).SetValue(true);
        return;
    }
    frame.SetEnabled(true);
    word = LeftSideActive != 0 ? left : right;
    const int16_t option = StaggerOption(word);
    if (option >= 0) stagger(option).SetValue(true);
}

void StoreTwoSidedBeamBolts(const Boxes& b, BoltData& bolts, const BoltData& edit) {
    bolts = edit;
    bolts.NumberOfBolts = Count(b(TwoSidedField::BeamBoltRows));
    bolts.SpacingLong = Number(b(TwoSidedField::BeamBoltSpacing));
    bolts.EdgeLong = Number(b(TwoSidedField::BeamEdgeLong));
    bolts.EdgeTrans = Number(b(TwoSidedField::BeamEdgeTrans));
    bolts.MemberEdgeTrans = Beam.Lh;
}

void RaiseFirstBoltAboveWeld(float& tob, const MemberData& beam, float weld, float edge) {
    const bool girder = ConnectionTypeCode == kBeamToGirder;
    const bool coped = beam.TopCope != 0;
    if (girder != coped) return;
    const float minimum = (girder ? beam.DT : beam.k_Detailing) + weld + FractionofinchN(1) + edge;
    if (tob >= minimum) return;
    tob = minimum;
    if (BatchMode == 0)
        platform::MsgBox("Increased the distance from TOB to the first bolt on OSL!");
}

void CopySupportPattern(BoltData& other, const BoltData& mine) {
    if (ConnectionTypeCode == kBeamSplice) {
        other = mine;
        return;
    }
    const int16_t rows = other.NumberOfBolts;
    const int16_t lines = other.NumberOfRows;
    const float edge = other.EdgeLong;
    other = mine;
    other.NumberOfBolts = rows;
    other.NumberOfRows = lines;
    other.EdgeLong = edge;
}

int16_t StaggerOption(const std::string& word) {
    if (word == "None") return 0;
    if (word == "Support") return 1;
    if (word == "Beam") return 2;
    if (word == "OneLessBoltOnSupport" || word == "OneLessBoltOnBeam") return 3;
    return -1;
}

std::string StaggerWord(const Options& stagger, int16_t supportRows, int16_t beamRows) {
    if (stagger(1).Value() != 0) return "Support";
    if (stagger(2).Value() != 0) return "Beam";
    if (stagger(3).Value() != 0) {
        if (beamRows == supportRows + 1) return "OneLessBoltOnSupport";
        if (supportRows == beamRows + 1) return "OneLessBoltOnBeam";
    }
    return "None";
}

pages::Refusal Refuses(Boxes& boxes, const platform::ControlArray<platform::Label>& labels,
                       std::initializer_list<Check> checks) {
    const std::optional<Check> c = FirstUnusable(boxes, checks);
    if (!c) return {};
    std::string name = labels.Exists(c->label) ? labels(c->label).Caption() : "";
    while (!name.empty() && (name.back() == ' ' || name.back() == ':' || name.back() == '='))
        name.pop_back();
    // A number no Single holds breaks the box's rule where it is negative,
    // and is too large otherwise.
    const platform::TextBox& box = boxes(c->box);
    const bool comma = box.Text().find(',') != std::string::npos;
    const bool tooLarge = !comma && pages::HoldsNoSingle(box) && !(TextToDouble(box.Text()) < 0);
    const char* rule = comma      ? ": a number with a point for its decimals, no comma, please."
                       : tooLarge ? ": a smaller number, please."
                       : c->count ? ": at least 1, please."
                                  : ": not below 0, please.";
    return {name + rule, &boxes(c->box)};
}

} // namespace shear_pages
