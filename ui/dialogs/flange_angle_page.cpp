#include "ui/dialogs/flange_angle_page.h"

#include "kernel/design_sides.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/globals_reset.h"
#include "platform/shell/state_snapshot.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/flange_page_boxes.h"
#include "windows/attachments.h"
#include "windows/connection_options.h"
#include "windows/window.h"

namespace {

using namespace flange_pages;

Boxes& FlangeAngleBoxes() {
    return Attachments().FlangeAngleProp;
}

platform::TextBox& FlangeAngleBox(int16_t i) {
    return FlangeAngleBoxes()(i);
}

float FlangeAngleValue(int16_t i) {
    return Number(FlangeAngleBox(i));
}

bool BeamSideSelected(int16_t option) {
    return Attachments().MClipBeamSide(option).Value() != 0;
}

void SelectBeamSide(int16_t option) {
    Attachments().MClipBeamSide(option).SetValue(true);
}

// Set while one box of a mirrored pair copies its text into the other: the
// other's change then does nothing more.
bool mirroring = false;

// A flag left over from the connection before would swallow the first edit
// of the next one.
void ResetFlangeAnglePageState() {
    mirroring = false;
}
const bool kFlangeAnglePageResetRegistered =
    platform::RegisterGlobalsReset(&ResetFlangeAnglePageState);
const bool kFlangeAnglePageSnapshotRegistered = platform::RegisterSnapshotState(mirroring);

void Mirror(int16_t from, int16_t to) {
    // Only a copy that changes the text raises the other box's change, which
    // clears the flag; a flag set for a copy that changes nothing would
    // swallow the next edit.
    if (FlangeAngleBox(to).Text() == FlangeAngleBox(from).Text()) return;
    mirroring = true;
    FlangeAngleBox(to).SetText(FlangeAngleBox(from).Text());
}

// The column-side and beam-side bolt frames with the boxes inside them: the
// boxes follow their frame.
void EnableColumnBolts(bool enabled) {
    Attachments().Frames(0).SetEnabled(enabled);
    Enable(FlangeAngleBoxes(),
           {FlangeAngleField::SupportBolts, FlangeAngleField::SupportBoltToEnd,
            FlangeAngleField::SupportBoltToRolledEdge, FlangeAngleField::SupportGage},
           enabled);
}

void EnableBeamBolts(bool enabled) {
    AttachmentsForm& a = Attachments();
    a.Frames(1).SetEnabled(enabled);
    Enable(FlangeAngleBoxes(),
           {FlangeAngleField::BeamBolts, FlangeAngleField::BeamBoltToEnd,
            FlangeAngleField::BeamBoltToRolledEdge, FlangeAngleField::BeamOuterGage,
            FlangeAngleField::BeamGage, FlangeAngleField::BeamOuterGageMirror,
            FlangeAngleField::BeamRowSpacing},
           enabled);
    for (int16_t i = 0; i <= 3; ++i)
        a.MClipBeamSide(i).SetEnabled(enabled);
}

float BeamGage() {
    if (LeftSideActive != 0) return LBeam.Gage;
    if (RightSideActive != 0) return RBeam.Gage;
    return FiveInchN;
}

void FillFlangeAnglePage() {
    AttachmentsForm& a = Attachments();
    pages::ShowListsOf(a.FlangeAngles);
    // The side's records.
    if (RightSideActive != 0) {
        FlangeAngle = RFlangeAngle;
        FlangeAngleColumnBolts = RFlangeAngleColumnBolts;
        FlangeAngleBeamBolts = RFlangeAngleBeamBolts;
    } else if (LeftSideActive != 0) {
        FlangeAngle = LFlangeAngle;
        FlangeAngleColumnBolts = LFlangeAngleColumnBolts;
        FlangeAngleBeamBolts = LFlangeAngleBeamBolts;
    }
    FlangeAngleData& A = FlangeAngle;
    // Bolted legs and the plate grade unless the record says otherwise.
    if (A.BeamSide.empty()) A.BeamSide = "Bolted";
    if (A.SupportSide.empty()) A.SupportSide = "Bolted";
    if (A.Material.empty()) A.Material = DefaultPlateMaterial;
    SelectMaterial(a.AttachmentMaterial(5), A.Material);
    const bool columnBolted = A.SupportSide == "Bolted";
    const bool beamBolted = A.BeamSide == "Bolted";
    // Check mode opens the boxes the design would size.
    if (DesignMode == "Check") {
        a.FlangeAngleList.SetEnabled(true);
        FlangeAngleBox(FlangeAngleField::Length)
            .SetEnabled(A.SupportSide == "Welded" && A.BeamSide == "Welded");
        Enable(FlangeAngleBoxes(),
               {FlangeAngleField::BeamWeld, FlangeAngleField::SupportBoltToRolledEdge}, true);
    }
    // A record without an angle of the list selects none.
    SelectEntry(a.FlangeAngleList, A.AngleIndex - 1);
    Show(FlangeAngleBox(FlangeAngleField::Length), A.Length);
    // The column-side leg.
    if (!columnBolted) {
        FlangeAngleBox(FlangeAngleField::SupportWeld).SetEnabled(true);
        ShowWeld(FlangeAngleBox(FlangeAngleField::SupportWeld), A.SupportWeld);
        EnableColumnBolts(false);
    } else {
        EnableColumnBolts(true);
        FlangeAngleBox(FlangeAngleField::SupportBolts).SetText(TextIn(A.OslBoltText));
        Show(FlangeAngleBox(FlangeAngleField::SupportGage), A.SupportGage);
        Show(FlangeAngleBox(FlangeAngleField::SupportBoltToRolledEdge),
             FlangeAngleColumnBolts.EdgeTrans);
        if (A.OslBoltCount == 4) {
            SelectBeamSide(4);
            Enable(FlangeAngleBoxes(),
                   {FlangeAngleField::SupportOuterGage, FlangeAngleField::SupportOuterGageMirror},
                   true);
            Show(FlangeAngleBox(FlangeAngleField::SupportOuterGage), A.SupportGage2);
        } else {
            SelectBeamSide(5);
            Enable(FlangeAngleBoxes(),
                   {FlangeAngleField::SupportOuterGage, FlangeAngleField::SupportOuterGageMirror},
                   false);
            FlangeAngleBox(FlangeAngleField::SupportOuterGage).SetText("");
        }
        Show(FlangeAngleBox(FlangeAngleField::SupportBoltToEnd), FlangeAngleColumnBolts.EdgeLong);
        EmptyAndDisable(FlangeAngleBoxes(), {FlangeAngleField::SupportWeld});
    }
    // The beam-side leg.
    if (!beamBolted) {
        FlangeAngleBox(FlangeAngleField::BeamWeld).SetEnabled(true);
        ShowWeld(FlangeAngleBox(FlangeAngleField::BeamWeld), A.BeamWeld);
        EnableBeamBolts(false);
    } else {
        EnableBeamBolts(true);
        FlangeAngleBox(FlangeAngleField::BeamBolts).SetText(TextIn(A.BeamBoltText));
        Show(FlangeAngleBox(FlangeAngleField::BeamOuterGage), A.g2);
        Show(FlangeAngleBox(FlangeAngleField::BeamGage), A.g1);
        Show(FlangeAngleBox(FlangeAngleField::BeamRowSpacing), A.RowSpacing);
        Show(FlangeAngleBox(FlangeAngleField::BeamBoltToRolledEdge),
             FlangeAngleBeamBolts.EdgeTrans);
        EmptyAndDisable(FlangeAngleBoxes(), {FlangeAngleField::BeamWeld});
        if (A.BoltRows == 1) {
            SelectBeamSide(0);
            EmptyAndDisable(FlangeAngleBoxes(), {FlangeAngleField::BeamRowSpacing});
        } else if (A.BoltRows == 2 || A.BoltRows == 3) {
            if (A.BoltRows == 2) SelectBeamSide(1);
            FlangeAngleBox(FlangeAngleField::BeamRowSpacing).SetEnabled(true);
            Show(FlangeAngleBox(FlangeAngleField::BeamRowSpacing), A.RowSpacing);
        }
        if (A.BoltLines == 4) {
            SelectBeamSide(2);
            Enable(FlangeAngleBoxes(),
                   {FlangeAngleField::BeamOuterGage, FlangeAngleField::BeamGage,
                    FlangeAngleField::BeamOuterGageMirror},
                   true);
            Show(FlangeAngleBox(FlangeAngleField::BeamOuterGage), A.g2);
        } else {
            SelectBeamSide(3);
            Enable(FlangeAngleBoxes(),
                   {FlangeAngleField::BeamOuterGage, FlangeAngleField::BeamOuterGageMirror}, false);
            FlangeAngleBox(FlangeAngleField::BeamGage).SetEnabled(true);
            FlangeAngleBox(FlangeAngleField::BeamOuterGage).SetText("");
        }
        Show(FlangeAngleBox(FlangeAngleField::BeamGage), A.g1);
        Show(FlangeAngleBox(FlangeAngleField::BeamBoltToEnd), FlangeAngleBeamBolts.EdgeLong);
    }
    // In Design mode the design sizes these.
    if (DesignMode == "Design") {
        a.FlangeAngleList.SetEnabled(false);
        Enable(
            FlangeAngleBoxes(),
            {FlangeAngleField::Length, FlangeAngleField::BeamWeld, FlangeAngleField::SupportWeld},
            false);
    }
    // Empty bolt boxes get the current bolt.
    FillEmptyBoltBox(FlangeAngleBox(FlangeAngleField::BeamBolts), "Flange Angle F");
    FillEmptyBoltBox(FlangeAngleBox(FlangeAngleField::SupportBolts), "Flange Angle Osl");
    // Defaults. The middle beam-side spacing is the gage across the
    // beam web, the beam's workable gage; the outer spacings beside it are
    // standard spacings, so four bolts a row stay clear of the flange tips.
    const float c = BeamGage();
    const float d = StdSpacing;
    float a0 = StdSpacing, b0 = StdSpacing;
    if (ConnectionTypeCode == kBeamToColumnFlange) {
        b0 = Column.Gage;
        const float dc = FlangeAngleColumnBolts.Diameter;
        a0 = 2.67f * dc > (Column.BF - Column.Gage - RolledEdge(dc)) / 2 ? 0.0f : 2.67f * dc;
    }
    if (FlangeAngleValue(FlangeAngleField::SupportGage) == 0) {
        Show(FlangeAngleBox(FlangeAngleField::SupportGage), b0);
        A.SupportGage = b0;
    }
    for (int16_t i : {FlangeAngleField::SupportOuterGage, FlangeAngleField::SupportOuterGageMirror})
        if (FlangeAngleValue(i) == 0) Show(FlangeAngleBox(i), a0);
    if (FlangeAngleValue(FlangeAngleField::BeamGage) == 0)
        Show(FlangeAngleBox(FlangeAngleField::BeamGage), c);
    for (int16_t i : {FlangeAngleField::BeamOuterGage, FlangeAngleField::BeamOuterGageMirror})
        if (FlangeAngleValue(i) == 0) Show(FlangeAngleBox(i), d);
    if (FlangeAngleValue(FlangeAngleField::BeamRowSpacing) == 0)
        FlangeAngleBox(FlangeAngleField::BeamRowSpacing).SetText(StdSpacingText);
    const float db = FlangeAngleBeamBolts.Diameter;
    const float dc = FlangeAngleColumnBolts.Diameter;
    if (FlangeAngleValue(FlangeAngleField::BeamBoltToRolledEdge) == 0) {
        Show(FlangeAngleBox(FlangeAngleField::BeamBoltToRolledEdge), RolledEdge(db));
        A.LongitudinalEdge = FlangeAngleBeamBolts.EdgeTrans = RolledEdge(db);
    }
    if (FlangeAngleValue(FlangeAngleField::BeamBoltToEnd) == 0) {
        Show(FlangeAngleBox(FlangeAngleField::BeamBoltToEnd), ShearedEdge(db));
        FlangeAngleBeamBolts.EdgeLong = ShearedEdge(db);
    }
    if (FlangeAngleValue(FlangeAngleField::SupportBoltToRolledEdge) == 0) {
        Show(FlangeAngleBox(FlangeAngleField::SupportBoltToRolledEdge), RolledEdge(dc));
        A.LongitudinalEdge = FlangeAngleColumnBolts.EdgeTrans = RolledEdge(dc);
    }
    if (FlangeAngleValue(FlangeAngleField::SupportBoltToEnd) == 0) {
        Show(FlangeAngleBox(FlangeAngleField::SupportBoltToEnd), ShearedEdge(dc));
        FlangeAngleColumnBolts.EdgeLong = ShearedEdge(dc);
    }
    // Length and support gage.
    Show(FlangeAngleBox(FlangeAngleField::Length), A.Length);
    Show(FlangeAngleBox(FlangeAngleField::SupportGage), A.SupportGage);
}

void StoreFlangeAnglePage() {
    AttachmentsForm& a = Attachments();
    FlangeAngleData& A = FlangeAngle;
    // No angle selected keeps the record's angle.
    if (a.FlangeAngleList.ListIndex() >= 0) {
        A.AngleIndex = static_cast<int16_t>(a.FlangeAngleList.ListIndex() + 1);
        A.AngleName = a.FlangeAngleList.Text();
    }
    StoreMaterial(a.AttachmentMaterial(5), A.Material, A.Fy, A.Fu);
    // The column-side leg.
    if (A.SupportSide != "Bolted") {
        A.SupportWeld = Weld(FlangeAngleBox(FlangeAngleField::SupportWeld));
    } else {
        A.OslBoltText.value = FlangeAngleBox(FlangeAngleField::SupportBolts).Text();
        A.OslBoltCount = BeamSideSelected(4) ? 4 : 2;
        FlangeAngleColumnBolts.NumberOfBolts = A.OslBoltCount;
        A.SupportGage = FlangeAngleValue(FlangeAngleField::SupportGage);
        A.SupportGage2 = FlangeAngleValue(FlangeAngleField::SupportOuterGage);
        FlangeAngleColumnBolts.EdgeTrans =
            FlangeAngleValue(FlangeAngleField::SupportBoltToRolledEdge);
        FlangeAngleColumnBolts.EdgeLong = FlangeAngleValue(FlangeAngleField::SupportBoltToEnd);
    }
    // The beam-side leg.
    if (A.BeamSide != "Bolted") {
        A.BeamWeld = Weld(FlangeAngleBox(FlangeAngleField::BeamWeld));
    } else {
        FlangeAngleBeamBolts.EdgeTrans = FlangeAngleValue(FlangeAngleField::BeamBoltToRolledEdge);
        FlangeAngleBeamBolts.EdgeLong = FlangeAngleValue(FlangeAngleField::BeamBoltToEnd);
        A.BeamBoltText.value = FlangeAngleBox(FlangeAngleField::BeamBolts).Text();
        A.BoltRows = BeamSideSelected(1) ? 2 : 1;
        A.BoltLines = BeamSideSelected(2) ? 4 : 2;
        A.g1 = FlangeAngleValue(FlangeAngleField::BeamGage);
        A.g2 = FlangeAngleValue(FlangeAngleField::BeamOuterGage);
        A.RowSpacing = FlangeAngleValue(FlangeAngleField::BeamRowSpacing) != 0
                           ? FlangeAngleValue(FlangeAngleField::BeamRowSpacing)
                           : StdSpacing;
        A.LongitudinalEdge = FlangeAngleValue(FlangeAngleField::BeamBoltToRolledEdge);
        FlangeAngleColumnBolts.EdgeTrans =
            FlangeAngleValue(FlangeAngleField::SupportBoltToRolledEdge);
        FlangeAngleBeamBolts.MemberEdgeTrans = Beam.ef;
        FlangeAngleBeamBolts.NumberOfBolts = static_cast<int16_t>(A.BoltRows * A.BoltLines);
        // Without a selected angle there is no leg to measure.
        const int16_t at = a.FlangeAngleList.ListIndex();
        if (DesignMode == "Check" && at >= 0 && at + 1 <= nAngles) {
            const float leg = Angles[static_cast<size_t>(at + 1)].LongLeg;
            if ((A.BoltRows - 1) * A.RowSpacing + Beam.ef + A.LongitudinalEdge > leg &&
                BatchMode == 0)
                platform::MsgBox("Angle Leg too short!", platform::kOKOnly);
        }
    }
    // Length.
    A.Length = FlangeAngleValue(FlangeAngleField::Length);
    // Into the records of the active sides.
    if (LeftSideActive != 0) {
        LFlangeAngle = A;
        LFlangeAngleColumnBolts = FlangeAngleColumnBolts;
        LFlangeAngleBeamBolts = FlangeAngleBeamBolts;
    }
    if (RightSideActive != 0) {
        RFlangeAngle = A;
        RFlangeAngleColumnBolts = FlangeAngleColumnBolts;
        RFlangeAngleBeamBolts = FlangeAngleBeamBolts;
    }
}

} // namespace

void FlangeAngleInOut(int16_t direction) {
    if (direction == 0)
        FillFlangeAnglePage();
    else
        StoreFlangeAnglePage();
}

void Attachments_FlangeAngleProp_Change(int16_t index) {
    if (mirroring) {
        mirroring = false;
        return;
    }
    using F = FlangeAngleField;
    if (index == F::SupportOuterGage) Mirror(F::SupportOuterGage, F::SupportOuterGageMirror);
    if (index == F::SupportOuterGageMirror) Mirror(F::SupportOuterGageMirror, F::SupportOuterGage);
    if (index == F::BeamOuterGage) Mirror(F::BeamOuterGage, F::BeamOuterGageMirror);
    if (index == F::BeamOuterGageMirror) Mirror(F::BeamOuterGageMirror, F::BeamOuterGage);
    ConnectionOptionsForm& d = ConnectionOptions();
    if (d.ColumnCon(0).Value() != 0) {
        const float length = BeamSideSelected(4)
                                 ? FlangeAngleValue(FlangeAngleField::SupportGage) +
                                       2 * (FlangeAngleValue(FlangeAngleField::SupportOuterGage) +
                                            FlangeAngleValue(FlangeAngleField::SupportBoltToEnd))
                                 : FlangeAngleValue(FlangeAngleField::SupportGage) +
                                       2 * FlangeAngleValue(FlangeAngleField::SupportBoltToEnd);
        Show(FlangeAngleBox(FlangeAngleField::Length), length);
    }
    if (d.BeamCon(0).Value() != 0) {
        const float end = BeamSideSelected(2)
                              ? (FlangeAngleValue(FlangeAngleField::Length) -
                                 FlangeAngleValue(FlangeAngleField::BeamGage) -
                                 2 * FlangeAngleValue(FlangeAngleField::BeamOuterGage)) /
                                    2
                              : (FlangeAngleValue(FlangeAngleField::Length) -
                                 FlangeAngleValue(FlangeAngleField::BeamGage)) /
                                    2;
        Show(FlangeAngleBox(FlangeAngleField::BeamBoltToEnd), end);
    }
}

void Attachments_MClipBeamSide_Click(int16_t index) {
    switch (index) {
    case 0:
        EmptyAndDisable(FlangeAngleBoxes(), {FlangeAngleField::BeamRowSpacing});
        break;
    case 1:
        FlangeAngleBox(FlangeAngleField::BeamRowSpacing).SetEnabled(true);
        Show(FlangeAngleBox(FlangeAngleField::BeamRowSpacing), FlangeAngle.RowSpacing);
        break;
    case 2:
    case 3:
        Enable(FlangeAngleBoxes(),
               {FlangeAngleField::BeamOuterGage, FlangeAngleField::BeamOuterGageMirror},
               index == 2);
        FlangeAngleBox(FlangeAngleField::BeamOuterGage).SetText("");
        FlangeAngleBox(FlangeAngleField::BeamOuterGageMirror).SetText("");
        break;
    case 4:
    case 5:
        Enable(FlangeAngleBoxes(),
               {FlangeAngleField::SupportOuterGage, FlangeAngleField::SupportOuterGageMirror},
               index == 4);
        FlangeAngleBox(FlangeAngleField::SupportOuterGage).SetText("");
        FlangeAngleBox(FlangeAngleField::SupportOuterGageMirror).SetText("");
        break;
    default:
        break;
    }
}

std::string FlangeAnglePageRefusal() {
    return FirstUnusableCaption(
        FlangeAngleBoxes(), Attachments().FlangeAngleLabel,
        {{FlangeAngleField::Length, FlangeAngleField::Length, false},
         {FlangeAngleField::BeamWeld, FlangeAngleField::BeamWeld, false},
         {FlangeAngleField::SupportWeld, FlangeAngleField::SupportWeld, false},
         {FlangeAngleField::BeamBoltToEnd, FlangeAngleField::BeamBoltToEnd, false},
         {FlangeAngleField::BeamBoltToRolledEdge, FlangeAngleField::BeamBoltToRolledEdge, false},
         {FlangeAngleField::BeamOuterGage, FlangeAngleField::BeamGage, false},
         {FlangeAngleField::BeamGage, FlangeAngleField::BeamGage, false},
         {FlangeAngleField::BeamOuterGageMirror, FlangeAngleField::BeamGage, false},
         {FlangeAngleField::BeamRowSpacing, FlangeAngleField::BeamRowSpacing, false},
         {FlangeAngleField::SupportBoltToEnd, FlangeAngleField::SupportBoltToEnd, false},
         {FlangeAngleField::SupportBoltToRolledEdge, FlangeAngleField::SupportBoltToRolledEdge,
          false},
         {FlangeAngleField::SupportOuterGage, FlangeAngleField::SupportGage, false},
         {FlangeAngleField::SupportGage, FlangeAngleField::SupportGage, false},
         {FlangeAngleField::SupportOuterGageMirror, FlangeAngleField::SupportGage, false}});
}

void AttachFlangeAnglePage() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.FlangeAngleProp.onChange = Attachments_FlangeAngleProp_Change;
        a.MClipBeamSide.onClick = Attachments_MClipBeamSide_Click;
    });
}
