#include "ui/dialogs/flange_angle_page.h"

#include "kernel/design_sides.h"
#include "kernel/edges_spacing.h"
#include "kernel/globals.h"
#include "platform/prompts/prompts.h"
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
    Enable(FlangeAngleBoxes(), {3, 15, 12, 0}, enabled);
}

void EnableBeamBolts(bool enabled) {
    AttachmentsForm& a = Attachments();
    a.Frames(1).SetEnabled(enabled);
    Enable(FlangeAngleBoxes(), {2, 14, 4, 6, 7, 8, 11}, enabled);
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
    // Step 1: the side's records.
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
    // Step 2.
    if (A.BeamSide.empty()) A.BeamSide = "Bolted";
    if (A.SupportSide.empty()) A.SupportSide = "Bolted";
    if (A.Material.empty()) A.Material = DefaultPlateMaterial;
    SelectMaterial(a.AttachmentMaterial(5), A.Material);
    const bool columnBolted = A.SupportSide == "Bolted";
    const bool beamBolted = A.BeamSide == "Bolted";
    // Step 3.
    if (DesignMode == "Check") {
        a.FlangeAngleList.SetEnabled(true);
        FlangeAngleBox(1).SetEnabled(A.SupportSide == "Welded" && A.BeamSide == "Welded");
        Enable(FlangeAngleBoxes(), {10, 12}, true);
    }
    // Step 4: a record without an angle of the list selects none.
    SelectEntry(a.FlangeAngleList, A.AngleIndex - 1);
    Show(FlangeAngleBox(1), A.Length);
    // Step 5: the column-side leg.
    if (!columnBolted) {
        FlangeAngleBox(13).SetEnabled(true);
        ShowWeld(FlangeAngleBox(13), A.SupportWeld);
        EnableColumnBolts(false);
    } else {
        EnableColumnBolts(true);
        FlangeAngleBox(3).SetText(TextIn(A.OslBoltText));
        Show(FlangeAngleBox(0), A.SupportGage);
        Show(FlangeAngleBox(12), FlangeAngleColumnBolts.EdgeTrans);
        if (A.OslBoltCount == 4) {
            SelectBeamSide(4);
            Enable(FlangeAngleBoxes(), {5, 9}, true);
            Show(FlangeAngleBox(5), A.SupportGage2);
        } else {
            SelectBeamSide(5);
            Enable(FlangeAngleBoxes(), {5, 9}, false);
            FlangeAngleBox(5).SetText("");
        }
        Show(FlangeAngleBox(15), FlangeAngleColumnBolts.EdgeLong);
        EmptyAndDisable(FlangeAngleBoxes(), {13});
    }
    // Step 6: the beam-side leg.
    if (!beamBolted) {
        FlangeAngleBox(10).SetEnabled(true);
        ShowWeld(FlangeAngleBox(10), A.BeamWeld);
        EnableBeamBolts(false);
    } else {
        EnableBeamBolts(true);
        FlangeAngleBox(2).SetText(TextIn(A.BeamBoltText));
        Show(FlangeAngleBox(6), A.g2);
        Show(FlangeAngleBox(7), A.g1);
        Show(FlangeAngleBox(11), A.RowSpacing);
        Show(FlangeAngleBox(4), FlangeAngleBeamBolts.EdgeTrans);
        EmptyAndDisable(FlangeAngleBoxes(), {10});
        if (A.BoltRows == 1) {
            SelectBeamSide(0);
            EmptyAndDisable(FlangeAngleBoxes(), {11});
        } else if (A.BoltRows == 2 || A.BoltRows == 3) {
            if (A.BoltRows == 2) SelectBeamSide(1);
            FlangeAngleBox(11).SetEnabled(true);
            Show(FlangeAngleBox(11), A.RowSpacing);
        }
        if (A.BoltLines == 4) {
            SelectBeamSide(2);
            Enable(FlangeAngleBoxes(), {6, 7, 8}, true);
            Show(FlangeAngleBox(6), A.g2);
        } else {
            SelectBeamSide(3);
            Enable(FlangeAngleBoxes(), {6, 8}, false);
            FlangeAngleBox(7).SetEnabled(true);
            FlangeAngleBox(6).SetText("");
        }
        Show(FlangeAngleBox(7), A.g1);
        Show(FlangeAngleBox(14), FlangeAngleBeamBolts.EdgeLong);
    }
    // Step 7.
    if (DesignMode == "Design") {
        a.FlangeAngleList.SetEnabled(false);
        Enable(FlangeAngleBoxes(), {1, 10, 13}, false);
    }
    // Step 8: empty bolt boxes get the current bolt.
    FillEmptyBoltBox(FlangeAngleBox(2), "Flange Angle F");
    FillEmptyBoltBox(FlangeAngleBox(3), "Flange Angle Osl");
    // Step 9: defaults. The middle beam-side spacing is the gage across the
    // beam web, the beam's workable gage; the outer spacings beside it are
    // standard spacings, so four bolts a row stay clear of the flange tips.
    const float c = BeamGage();
    const float d = StdSpacing;
    float a0 = StdSpacing, b0 = StdSpacing;
    if (ConnectionTypeCode == 0) {
        b0 = Column.Gage;
        const float dc = FlangeAngleColumnBolts.Diameter;
        a0 = 2.67f * dc > (Column.BF - Column.Gage - RolledEdge(dc)) / 2 ? 0.0f : 2.67f * dc;
    }
    if (FlangeAngleValue(0) == 0) {
        Show(FlangeAngleBox(0), b0);
        A.SupportGage = b0;
    }
    for (int16_t i : {5, 9})
        if (FlangeAngleValue(i) == 0) Show(FlangeAngleBox(i), a0);
    if (FlangeAngleValue(7) == 0) Show(FlangeAngleBox(7), c);
    for (int16_t i : {6, 8})
        if (FlangeAngleValue(i) == 0) Show(FlangeAngleBox(i), d);
    if (FlangeAngleValue(11) == 0) FlangeAngleBox(11).SetText(StdSpacingText);
    const float db = FlangeAngleBeamBolts.Diameter;
    const float dc = FlangeAngleColumnBolts.Diameter;
    if (FlangeAngleValue(4) == 0) {
        Show(FlangeAngleBox(4), RolledEdge(db));
        A.LongitudinalEdge = FlangeAngleBeamBolts.EdgeTrans = RolledEdge(db);
    }
    if (FlangeAngleValue(14) == 0) {
        Show(FlangeAngleBox(14), ShearedEdge(db));
        FlangeAngleBeamBolts.EdgeLong = ShearedEdge(db);
    }
    if (FlangeAngleValue(12) == 0) {
        Show(FlangeAngleBox(12), RolledEdge(dc));
        A.LongitudinalEdge = FlangeAngleColumnBolts.EdgeTrans = RolledEdge(dc);
    }
    if (FlangeAngleValue(15) == 0) {
        Show(FlangeAngleBox(15), ShearedEdge(dc));
        FlangeAngleColumnBolts.EdgeLong = ShearedEdge(dc);
    }
    // Step 10.
    Show(FlangeAngleBox(1), A.Length);
    Show(FlangeAngleBox(0), A.SupportGage);
}

void StoreFlangeAnglePage() {
    AttachmentsForm& a = Attachments();
    FlangeAngleData& A = FlangeAngle;
    // Step 1: no angle selected keeps the record's angle.
    if (a.FlangeAngleList.ListIndex() >= 0) {
        A.AngleIndex = static_cast<int16_t>(a.FlangeAngleList.ListIndex() + 1);
        A.AngleName = a.FlangeAngleList.Text();
    }
    StoreMaterial(a.AttachmentMaterial(5), A.Material, A.Fy, A.Fu);
    // Step 2: the column-side leg.
    if (A.SupportSide != "Bolted") {
        A.SupportWeld = Weld(FlangeAngleBox(13));
    } else {
        A.OslBoltText.value = FlangeAngleBox(3).Text();
        A.OslBoltCount = BeamSideSelected(4) ? 4 : 2;
        FlangeAngleColumnBolts.NumberOfBolts = A.OslBoltCount;
        A.SupportGage = FlangeAngleValue(0);
        A.SupportGage2 = FlangeAngleValue(5);
        FlangeAngleColumnBolts.EdgeTrans = FlangeAngleValue(12);
        FlangeAngleColumnBolts.EdgeLong = FlangeAngleValue(15);
    }
    // Step 3: the beam-side leg.
    if (A.BeamSide != "Bolted") {
        A.BeamWeld = Weld(FlangeAngleBox(10));
    } else {
        FlangeAngleBeamBolts.EdgeTrans = FlangeAngleValue(4);
        FlangeAngleBeamBolts.EdgeLong = FlangeAngleValue(14);
        A.BeamBoltText.value = FlangeAngleBox(2).Text();
        A.BoltRows = BeamSideSelected(1) ? 2 : 1;
        A.BoltLines = BeamSideSelected(2) ? 4 : 2;
        A.g1 = FlangeAngleValue(7);
        A.g2 = FlangeAngleValue(6);
        A.RowSpacing = FlangeAngleValue(11) != 0 ? FlangeAngleValue(11) : StdSpacing;
        A.LongitudinalEdge = FlangeAngleValue(4);
        FlangeAngleColumnBolts.EdgeTrans = FlangeAngleValue(12);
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
    // Step 4.
    A.Length = FlangeAngleValue(1);
    // Step 5.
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
    if (index == 5) Mirror(5, 9);
    if (index == 9) Mirror(9, 5);
    if (index == 6) Mirror(6, 8);
    if (index == 8) Mirror(8, 6);
    ConnectionOptionsForm& d = ConnectionOptions();
    if (d.ColumnCon(0).Value() != 0) {
        const float length =
            BeamSideSelected(4)
                ? FlangeAngleValue(0) + 2 * (FlangeAngleValue(5) + FlangeAngleValue(15))
                : FlangeAngleValue(0) + 2 * FlangeAngleValue(15);
        Show(FlangeAngleBox(1), length);
    }
    if (d.BeamCon(0).Value() != 0) {
        const float end =
            BeamSideSelected(2)
                ? (FlangeAngleValue(1) - FlangeAngleValue(7) - 2 * FlangeAngleValue(6)) / 2
                : (FlangeAngleValue(1) - FlangeAngleValue(7)) / 2;
        Show(FlangeAngleBox(14), end);
    }
}

void Attachments_MClipBeamSide_Click(int16_t index) {
    switch (index) {
    case 0:
        EmptyAndDisable(FlangeAngleBoxes(), {11});
        break;
    case 1:
        FlangeAngleBox(11).SetEnabled(true);
        Show(FlangeAngleBox(11), FlangeAngle.RowSpacing);
        break;
    case 2:
    case 3:
        Enable(FlangeAngleBoxes(), {6, 8}, index == 2);
        FlangeAngleBox(6).SetText("");
        FlangeAngleBox(8).SetText("");
        break;
    case 4:
    case 5:
        Enable(FlangeAngleBoxes(), {5, 9}, index == 4);
        FlangeAngleBox(5).SetText("");
        FlangeAngleBox(9).SetText("");
        break;
    default:
        break;
    }
}

std::string FlangeAnglePageRefusal() {
    return FirstUnusableCaption(FlangeAngleBoxes(), Attachments().FlangeAngleLabel,
                                {{1, 1, false},
                                 {10, 10, false},
                                 {13, 13, false},
                                 {14, 14, false},
                                 {4, 4, false},
                                 {6, 7, false},
                                 {7, 7, false},
                                 {8, 7, false},
                                 {11, 11, false},
                                 {15, 15, false},
                                 {12, 12, false},
                                 {5, 0, false},
                                 {0, 0, false},
                                 {9, 0, false}});
}

void AttachFlangeAnglePage() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.FlangeAngleProp.onChange = Attachments_FlangeAngleProp_Change;
        a.MClipBeamSide.onClick = Attachments_MClipBeamSide_Click;
    });
}
