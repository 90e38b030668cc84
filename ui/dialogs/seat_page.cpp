#include "ui/dialogs/seat_page.h"

#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "platform/shell/shell.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "ui/dialogs/binders.h"
#include "ui/dialogs/shear_pages.h"
#include "windows/attachments.h"
#include "windows/window.h"

#include <algorithm>
#include <string>

using namespace shear_pages;

namespace {

Boxes& SeatBoxes() {
    return Attachments().SeatAngleProp;
}

constexpr const char* kPictures[5] = {"/BSeat.bmp", "/WSeat.bmp", "/BSSeata.bmp", "/WSSeat.bmp",
                                      "/BSSeat.bmp"};

// The top angle a seat without one opens on: the thirteenth of the table, or
// the last of a shorter one.
constexpr int16_t kDefaultTopAngle = 12;

// A row of the angle table by list index; outside the table a blank row that
// selects nothing.
AngleData AngleAt(int16_t listIndex) {
    if (listIndex < 0 || listIndex + 1 > nAngles) {
        AngleData blank;
        blank.ListIndex = -1;
        return blank;
    }
    return Angles[static_cast<size_t>(listIndex + 1)];
}

ShapeData TeeAt(int16_t listIndex) {
    if (listIndex < 0 || listIndex + 1 > nTees) return ShapeData{};
    return Tees[static_cast<size_t>(listIndex + 1)];
}

int16_t KindIndex(const std::string& kind) {
    for (int16_t i = 0; i < static_cast<int16_t>(SeatKinds.size()); ++i)
        if (kind == SeatKinds[static_cast<size_t>(i)]) return i;
    return -1;
}

enum State { E, D, C };

void Set(platform::Control& c, State s) {
    if (s == C) {
        if (DesignMode == "Check") c.SetEnabled(true);
        return;
    }
    c.SetEnabled(s == E);
}

void SetLabels(std::initializer_list<int16_t> labels, State s) {
    for (int16_t i : labels)
        Set(Attachments().SeatAngleLabels(i), s);
}

void SetBoxes(std::initializer_list<int16_t> boxes, State s) {
    for (int16_t i : boxes)
        Set(SeatBoxes()(i), s);
}

bool Check() {
    return DesignMode == "Check";
}

// The three stiffener rows: the plate, the two angles and the tee.
void Rows(bool plateRow, bool anglesRow, bool teeRow) {
    AttachmentsForm& a = Attachments();
    SetLabels({SeatLabel::StiffenerThicknessUnit, SeatLabel::StiffenerWidthUnit,
               SeatLabel::StiffenerLengthUnit, SeatLabel::StiffenerPlate},
              plateRow ? E : D);
    SetBoxes({SeatField::StiffenerThickness, SeatField::StiffenerWidth, SeatField::StiffenerLength},
             plateRow ? E : D);
    a.SeatAngle(2).SetEnabled(anglesRow);
    SetLabels({SeatLabel::StiffenerAngles, SeatLabel::StiffenerAnglesLength}, anglesRow ? E : D);
    SetBoxes({SeatField::StiffenerAnglesLength}, anglesRow ? E : D);
    a.TeeList(2).SetEnabled(teeRow);
    SetLabels({SeatLabel::StiffenerTee, SeatLabel::StiffenerTeeLength}, teeRow ? E : D);
    SetBoxes({SeatField::StiffenerTeeLength}, teeRow ? E : D);
}

bool StiffenerChosen(int16_t option) {
    return Check() && Attachments().oslOptions(option).Value() != 0;
}

// The rows a kind offers, each open in Check mode for the chosen stiffener.
void StiffenerRows(int16_t kind) {
    Rows(kind == 3 && StiffenerChosen(6), (kind == 2 || kind == 4) && StiffenerChosen(5),
         kind >= 2 && StiffenerChosen(4));
}

// The lay-out of one kind: what opens, what closes, and what opens in Check
// mode only.
void LayOut(int16_t kind) {
    AttachmentsForm& a = Attachments();
    SeatKind = std::string(SeatKinds[static_cast<size_t>(kind)]);
    // A missing sketch leaves the picture box blank.
    a.SeatIcon.LoadPicture(platform::DataFolder() + kPictures[kind]);
    // A row's states for the kinds 0 to 4.
    auto pick = [kind](std::initializer_list<State> states) { return states.begin()[kind]; };
    SetLabels({SeatLabel::TopAngle}, E);
    a.SeatAngle(0).SetEnabled(true);
    const State shortLeg = pick({E, E, E, D, E});
    Set(a.OslOpFrm(1), shortLeg);
    Set(a.oslOptions(2), shortLeg);
    Set(a.oslOptions(3), shortLeg);
    if (kind == 3) a.oslOptions(3).SetValue(false);
    const State seatAngle = pick({C, C, D, D, C});
    Set(a.SeatAngle(1), seatAngle);
    SetLabels({SeatLabel::SeatAngle, SeatLabel::SeatLength}, seatAngle);
    SetBoxes({SeatField::SeatLength}, seatAngle);
    const State seatPlate = pick({D, D, C, C, D});
    SetLabels({SeatLabel::SeatPlate, SeatLabel::SeatPlateLengthUnit, SeatLabel::SeatPlateWidthUnit,
               SeatLabel::SeatPlateThicknessUnit},
              seatPlate);
    SetBoxes({SeatField::SeatPlateLength, SeatField::SeatPlateWidth, SeatField::SeatPlateThickness},
             seatPlate);
    SetLabels({SeatLabel::Bolts}, pick({E, D, E, D, E}));
    SetBoxes({SeatField::Bolts}, pick({E, E, E, D, E}));
    const State spacings = pick({E, D, E, D, E});
    SetLabels({SeatLabel::SupportGage, SeatLabel::RowSpacing}, spacings);
    SetBoxes({SeatField::SupportGage, SeatField::RowSpacing}, spacings);
    SetLabels({SeatLabel::BoltRows}, pick({C, D, C, D, C}));
    SetLabels({SeatLabel::BoltsPerRow}, pick({C, E, C, D, C}));
    SetBoxes({SeatField::BoltRows}, pick({C, E, C, E, C}));
    SetBoxes({SeatField::BoltsPerRow}, pick({C, D, C, D, C}));
    const State electrode = pick({D, E, D, E, D});
    Set(a.ElectrodeList(4), electrode);
    SetLabels({SeatLabel::Electrode}, electrode);
    const State welds = pick({D, C, D, C, D});
    SetLabels({SeatLabel::SupportWeld, SeatLabel::BeamSideWeld}, welds);
    SetBoxes({SeatField::BeamSideWeld, SeatField::SupportWeld}, welds);
    const State stiffener = pick({D, D, E, E, E});
    Set(a.OslOpFrm(2), stiffener);
    Set(a.StiffenerFrame, stiffener);
    Set(a.oslOptions(4), stiffener);
    Set(a.oslOptions(5), pick({D, D, E, D, E}));
    Set(a.oslOptions(6), pick({D, D, D, E, D}));
    if (kind == 2 && a.oslOptions(6).Value() != 0) a.oslOptions(4).SetValue(true);
    StiffenerRows(kind);
}

// Short leg on the support: the seat's beam-side leg is the long one.
void AssignLegs() {
    const bool shortOnSupport = Attachments().oslOptions(2).Value() != 0;
    Seat.SeatOutstandingLeg = shortOnSupport ? SeatAngle.LongLeg : SeatAngle.ShortLeg;
    Seat.SeatSupportLeg = shortOnSupport ? SeatAngle.ShortLeg : SeatAngle.LongLeg;
}

void LoadSeatSide(bool right) {
    Seat = right ? RSeat : LSeat;
    SeatBolts = right ? RSeatBolts : LSeatBolts;
    SeatAngle = right ? RSeatAngle : LSeatAngle;
    TopAngle = right ? RTopAngle : LTopAngle;
    SeatKind = right ? RSeatKind : LSeatKind;
    SeatListIndex = right ? RSeatListIndex : LSeatListIndex;
    SeatStiffenerTee = TeeAt(SeatListIndex);
    SeatStiffenerAngle = right ? RSeatStiffenerAngle : LSeatStiffenerAngle;
}

void ShowBolts() {
    Boxes& b = SeatBoxes();
    b(SeatField::Bolts).SetText(Seat.BoltDescription);
    Show(b(SeatField::BoltRows), Seat.BoltRows);
    Show(b(SeatField::BoltsPerRow), Seat.BoltLines);
    Show(b(SeatField::RowSpacing), Seat.RowSpacing);
    Show(b(SeatField::SupportGage), Seat.SupportGage);
}

void ShowStiffener(bool weldedKind) {
    AttachmentsForm& a = Attachments();
    if (Seat.StiffenerKind == "2L") {
        a.SeatAngle(2).SetListIndex(SeatStiffenerAngle.ListIndex);
        Show(SeatBoxes()(SeatField::StiffenerAnglesLength), Seat.StiffenerLength);
    } else if (Seat.StiffenerKind == "Tee") {
        a.TeeList(2).SetListIndex(SeatListIndex);
        Show(SeatBoxes()(SeatField::StiffenerTeeLength),
             weldedKind ? Seat.StiffenerWidth : Seat.StiffenerLength);
    }
}

void ShowSeatPlate() {
    Boxes& b = SeatBoxes();
    Show(b(SeatField::SeatPlateLength), Seat.SeatPlateLength);
    Show(b(SeatField::SeatPlateWidth), Seat.SeatPlateWidth);
    Show(b(SeatField::SeatPlateThickness), Seat.SeatPlateThickness);
}

void ShowWelds() {
    Boxes& b = SeatBoxes();
    ShowWeld(b(SeatField::SupportWeld), Seat.SupportWeld);
    ShowWeld(b(SeatField::BeamSideWeld), Seat.BeamSideWeld);
}

void SeatDefaults() {
    AttachmentsForm& a = Attachments();
    Boxes& b = SeatBoxes();
    if (Number(b(SeatField::SupportGage)) == 0)
        Show(b(SeatField::SupportGage),
             ConnectionTypeCode == kBeamToColumnFlange ? Column.Gage : StdSpacing);
    if (Number(b(SeatField::RowSpacing)) == 0) b(SeatField::RowSpacing).SetText(StdSpacingText);
    platform::ComboBox& top = a.SeatAngle(0);
    if (top.ListIndex() < 0 && top.ListCount() > 0)
        top.SetListIndex(
            std::min<int16_t>(kDefaultTopAngle, static_cast<int16_t>(top.ListCount() - 1)));
}

void FillSeat() {
    AttachmentsForm& a = Attachments();
    Boxes& b = SeatBoxes();
    pages::ShowListsOf(a.Seated);
    // The right side wins when both are active.
    if (LeftSideActive != 0) LoadSeatSide(false);
    if (RightSideActive != 0) LoadSeatSide(true);
    // Material.
    if (Seat.Material.empty()) Seat.Material = DefaultPlateMaterial;
    SelectMaterial(a.AttachmentMaterial(4), Seat.Material);
    // The seat kind, its options shown.
    if (SeatKind.empty()) SeatKind = std::string(SeatKinds[0]);
    const int16_t kind = KindIndex(SeatKind);
    if (kind >= 0) seatedconnectionoptions(kind);
    // The boxes of the kind.
    switch (kind) {
    case 0:
    case 4:
        a.SeatAngle(1).SetListIndex(SeatAngle.ListIndex);
        Show(b(SeatField::SeatLength), Seat.SeatLength);
        ShowBolts();
        if (kind == 4) ShowStiffener(false);
        break;
    case 1:
        a.SeatAngle(1).SetListIndex(SeatAngle.ListIndex);
        Show(b(SeatField::SeatLength), Seat.SeatLength);
        ShowWelds();
        b(SeatField::Bolts).SetText(Seat.BoltDescription);
        break;
    case 2:
        ShowSeatPlate();
        ShowBolts();
        ShowStiffener(false);
        break;
    case 3:
        ShowWelds();
        if (Seat.StiffenerKind == "Tee") {
            ShowStiffener(true);
        } else if (Seat.StiffenerKind == "PL") {
            ShowSeatPlate();
            Show(b(SeatField::StiffenerLength), Seat.StiffenerLength);
            Show(b(SeatField::StiffenerWidth), Seat.StiffenerWidth);
            Show(b(SeatField::StiffenerThickness), Seat.StiffenerThickness);
        }
        break;
    default:
        break;
    }
    // The top angle of the list.
    a.SeatAngle(0).SetListIndex(TopAngle.ListIndex);
    // An empty bolt box gets the current bolt; then the defaults.
    GiveBoltIfEmpty(b(SeatField::Bolts), "Seat Angle");
    SeatDefaults();
}

std::string StiffenerWord(bool welded) {
    AttachmentsForm& a = Attachments();
    if (a.oslOptions(4).Value() != 0) return "Tee";
    if (a.oslOptions(5).Value() != 0) return "2L";
    if (a.oslOptions(6).Value() != 0) return welded ? "PL" : "Plate";
    return Seat.StiffenerKind;
}

void StoreSeatBolts() {
    Boxes& b = SeatBoxes();
    Seat.BoltDescription = b(SeatField::Bolts).Text();
    Seat.BoltRows = Count(b(SeatField::BoltRows));
    Seat.BoltLines = Count(b(SeatField::BoltsPerRow));
    Seat.RowSpacing = Number(b(SeatField::RowSpacing));
    SeatBolts.SpacingTrans = Seat.RowSpacing;
    Seat.SupportGage = Number(b(SeatField::SupportGage));
}

void StoreStiffener(bool welded) {
    AttachmentsForm& a = Attachments();
    Seat.StiffenerKind = StiffenerWord(welded);
    if (Seat.StiffenerKind == "2L") {
        if (a.SeatAngle(2).ListIndex() >= 0)
            SeatStiffenerAngle.ListIndex = a.SeatAngle(2).ListIndex();
        Seat.StiffenerLength = Number(SeatBoxes()(SeatField::StiffenerAnglesLength));
    } else if (Seat.StiffenerKind == "Tee") {
        if (a.TeeList(2).ListIndex() >= 0) SeatListIndex = a.TeeList(2).ListIndex();
        (welded ? Seat.StiffenerWidth : Seat.StiffenerLength) =
            Number(SeatBoxes()(SeatField::StiffenerTeeLength));
    }
}

void StoreSeatPlate() {
    Boxes& b = SeatBoxes();
    Seat.SeatPlateLength = Number(b(SeatField::SeatPlateLength));
    Seat.SeatPlateWidth = Number(b(SeatField::SeatPlateWidth));
    Seat.SeatPlateThickness = Number(b(SeatField::SeatPlateThickness));
}

void StoreWelds() {
    Boxes& b = SeatBoxes();
    Seat.SupportWeld = Weld(b(SeatField::SupportWeld));
    Seat.BeamSideWeld = Weld(b(SeatField::BeamSideWeld));
}

void StoreSeatSideRecords(bool right) {
    (right ? RSeat : LSeat) = Seat;
    (right ? RSeatBolts : LSeatBolts) = SeatBolts;
    (right ? RSeatAngle : LSeatAngle) = SeatAngle;
    (right ? RTopAngle : LTopAngle) = TopAngle;
    (right ? RSeatKind : LSeatKind) = SeatKind;
    int16_t& listIndex = right ? RSeatListIndex : LSeatListIndex;
    listIndex = SeatListIndex;
    (right ? RSeatStiffenerTee : LSeatStiffenerTee) = TeeAt(listIndex);
    (right ? RSeatStiffenerAngle : LSeatStiffenerAngle) = SeatStiffenerAngle;
    (right ? RSeat : LSeat).StiffenerAngleName =
        SeatStiffenerAngle.Name.substr(0, AngleData::NameWidth);
}

void StoreSeat() {
    AttachmentsForm& a = Attachments();
    Boxes& b = SeatBoxes();
    // A bolted seat with an empty bolt box gets the current bolt; then the
    // defaults.
    if (b(SeatField::Bolts).Enabled() && b(SeatField::Bolts).Text().empty() &&
        SeatKind.find("Bolt") != std::string::npos)
        GiveBoltIfEmpty(b(SeatField::Bolts), "Seat Angle");
    SeatDefaults();
    // A list without a choice keeps the record's angle and material.
    StoreMaterial(a.AttachmentMaterial(4), Seat.Material, Seat.Fy, Seat.Fu);
    if (a.SeatAngle(0).ListIndex() >= 0) TopAngle = AngleAt(a.SeatAngle(0).ListIndex());
    if (a.SeatAngle(1).ListIndex() >= 0) SeatAngle = AngleAt(a.SeatAngle(1).ListIndex());
    // The boxes of the kind.
    const int16_t kind = KindIndex(SeatKind);
    switch (kind) {
    case 0:
    case 4:
        Seat.SeatLength = Number(b(SeatField::SeatLength));
        StoreSeatBolts();
        AssignLegs();
        if (kind == 4) StoreStiffener(false);
        break;
    case 1:
        Seat.SeatLength = Number(b(SeatField::SeatLength));
        StoreWelds();
        AssignLegs();
        break;
    case 2:
        StoreSeatPlate();
        StoreSeatBolts();
        StoreStiffener(false);
        AssignLegs();
        break;
    case 3:
        StoreWelds();
        StoreStiffener(true);
        if (Seat.StiffenerKind == "PL") {
            StoreSeatPlate();
            Seat.StiffenerLength = Number(b(SeatField::StiffenerLength));
            Seat.StiffenerWidth = Number(b(SeatField::StiffenerWidth));
            Seat.StiffenerThickness = Number(b(SeatField::StiffenerThickness));
        }
        break;
    default:
        break;
    }
    // The top angle's legs and the stiffener angle.
    Seat.TopAngleBeamLeg = TopAngle.LongLeg;
    Seat.TopAngleSupportLeg = TopAngle.ShortLeg;
    SeatStiffenerAngle = AngleAt(SeatStiffenerAngle.ListIndex);
    // Into the records of the active sides.
    if (LeftSideActive != 0) StoreSeatSideRecords(false);
    if (RightSideActive != 0) StoreSeatSideRecords(true);
}

} // namespace

void SeatedInOut(int16_t direction) {
    if (direction == 0)
        FillSeat();
    else
        StoreSeat();
}

void seatedconnectionoptions(int16_t kind) {
    if (kind < 0 || kind > 4) return;
    Attachments().SeatOptions(kind).SetValue(true);
    LayOut(kind);
}

void Attachments_SeatOptions_Click(int16_t index) {
    if (index < 0 || index > 4) return;
    AttachmentsForm& a = Attachments();
    LayOut(index);
    if (index != 3) a.oslOptions(3).SetValue(true);
    if (index == 1) {
        a.SeatAngleLabels(SeatLabel::BoltsPerRow).SetEnabled(false);
        a.SeatAngleProp(SeatField::Bolts).SetEnabled(false);
    }
    if (index == 3 && a.oslOptions(5).Value() != 0) a.oslOptions(6).SetValue(true);
    if (index == 4 && a.oslOptions(6).Value() != 0) a.oslOptions(4).SetValue(true);
    StiffenerRows(index);
}

void Attachments_oslOptions_Click(int16_t) {
    Rows(StiffenerChosen(6), StiffenerChosen(5), StiffenerChosen(4));
}

void Attachments_SeatAngle_Click(int16_t index) {
    const int16_t at = Attachments().SeatAngle(index).ListIndex();
    if (index == 0) TopAngle = AngleAt(at);
    if (index == 1) SeatAngle = AngleAt(at);
}

pages::Refusal SeatPageRefusal() {
    return Refuses(SeatBoxes(), Attachments().SeatAngleLabels,
                   {{SeatField::BoltRows, SeatLabel::BoltRows, true},
                    {SeatField::BoltsPerRow, SeatLabel::BoltsPerRow, true},
                    {SeatField::SupportGage, SeatLabel::SupportGage, false},
                    {SeatField::RowSpacing, SeatLabel::RowSpacing, false},
                    {SeatField::SeatLength, SeatLabel::SeatLength, false},
                    {SeatField::SeatPlateLength, SeatLabel::SeatPlate, false},
                    {SeatField::SeatPlateWidth, SeatLabel::SeatPlate, false},
                    {SeatField::SeatPlateThickness, SeatLabel::SeatPlate, false},
                    {SeatField::SupportWeld, SeatLabel::SupportWeld, false},
                    {SeatField::BeamSideWeld, SeatLabel::BeamSideWeld, false},
                    {SeatField::StiffenerAnglesLength, SeatLabel::StiffenerAnglesLength, false},
                    {SeatField::StiffenerTeeLength, SeatLabel::StiffenerTeeLength, false},
                    {SeatField::StiffenerLength, SeatLabel::StiffenerPlate, false},
                    {SeatField::StiffenerWidth, SeatLabel::StiffenerPlate, false},
                    {SeatField::StiffenerThickness, SeatLabel::StiffenerPlate, false}});
}

void AttachSeatPage() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.SeatOptions.onClick = Attachments_SeatOptions_Click;
        a.oslOptions.onClick = Attachments_oslOptions_Click;
        a.SeatAngle.onClick = Attachments_SeatAngle_Click;
    });
}
