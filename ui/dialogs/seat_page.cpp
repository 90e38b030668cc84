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
    SetLabels({11, 13, 18, 19}, plateRow ? E : D);
    SetBoxes({1, 7, 13}, plateRow ? E : D);
    a.SeatAngle(2).SetEnabled(anglesRow);
    SetLabels({20, 21}, anglesRow ? E : D);
    SetBoxes({14}, anglesRow ? E : D);
    a.TeeList(2).SetEnabled(teeRow);
    SetLabels({22, 23}, teeRow ? E : D);
    SetBoxes({15}, teeRow ? E : D);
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
    SetLabels({10}, E);
    a.SeatAngle(0).SetEnabled(true);
    const State shortLeg = pick({E, E, E, D, E});
    Set(a.OslOpFrm(1), shortLeg);
    Set(a.oslOptions(2), shortLeg);
    Set(a.oslOptions(3), shortLeg);
    if (kind == 3) a.oslOptions(3).SetValue(false);
    const State seatAngle = pick({C, C, D, D, C});
    Set(a.SeatAngle(1), seatAngle);
    SetLabels({12, 1}, seatAngle);
    SetBoxes({3}, seatAngle);
    const State seatPlate = pick({D, D, C, C, D});
    SetLabels({14, 15, 16, 17}, seatPlate);
    SetBoxes({2, 11, 12}, seatPlate);
    SetLabels({2}, pick({E, D, E, D, E}));
    SetBoxes({4}, pick({E, E, E, D, E}));
    const State spacings = pick({E, D, E, D, E});
    SetLabels({5, 6}, spacings);
    SetBoxes({0, 8}, spacings);
    SetLabels({3}, pick({C, D, C, D, C}));
    SetLabels({4}, pick({C, E, C, D, C}));
    SetBoxes({5}, pick({C, E, C, E, C}));
    SetBoxes({6}, pick({C, D, C, D, C}));
    const State electrode = pick({D, E, D, E, D});
    Set(a.ElectrodeList(4), electrode);
    SetLabels({7}, electrode);
    const State welds = pick({D, C, D, C, D});
    SetLabels({8, 9}, welds);
    SetBoxes({9, 10}, welds);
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
    b(4).SetText(Seat.BoltDescription);
    Show(b(5), Seat.BoltRows);
    Show(b(6), Seat.BoltLines);
    Show(b(8), Seat.RowSpacing);
    Show(b(0), Seat.SupportGage);
}

void ShowStiffener(bool weldedKind) {
    AttachmentsForm& a = Attachments();
    if (Seat.StiffenerKind == "2L") {
        a.SeatAngle(2).SetListIndex(SeatStiffenerAngle.ListIndex);
        Show(SeatBoxes()(14), Seat.StiffenerLength);
    } else if (Seat.StiffenerKind == "Tee") {
        a.TeeList(2).SetListIndex(SeatListIndex);
        Show(SeatBoxes()(15), weldedKind ? Seat.StiffenerWidth : Seat.StiffenerLength);
    }
}

void ShowSeatPlate() {
    Boxes& b = SeatBoxes();
    Show(b(2), Seat.SeatPlateLength);
    Show(b(11), Seat.SeatPlateWidth);
    Show(b(12), Seat.SeatPlateThickness);
}

void ShowWelds() {
    Boxes& b = SeatBoxes();
    ShowWeld(b(10), Seat.SupportWeld);
    ShowWeld(b(9), Seat.BeamSideWeld);
}

void SeatDefaults() {
    AttachmentsForm& a = Attachments();
    Boxes& b = SeatBoxes();
    if (Number(b(0)) == 0) Show(b(0), ConnectionTypeCode == 0 ? Column.Gage : StdSpacing);
    if (Number(b(8)) == 0) b(8).SetText(StdSpacingText);
    platform::ComboBox& top = a.SeatAngle(0);
    if (top.ListIndex() < 0 && top.ListCount() > 0)
        top.SetListIndex(
            std::min<int16_t>(kDefaultTopAngle, static_cast<int16_t>(top.ListCount() - 1)));
}

void FillSeat() {
    AttachmentsForm& a = Attachments();
    Boxes& b = SeatBoxes();
    pages::ShowListsOf(a.Seated);
    // Step 1: the right side wins when both are active.
    if (LeftSideActive != 0) LoadSeatSide(false);
    if (RightSideActive != 0) LoadSeatSide(true);
    // Step 2.
    if (Seat.Material.empty()) Seat.Material = DefaultPlateMaterial;
    SelectMaterial(a.AttachmentMaterial(4), Seat.Material);
    // Step 3.
    if (SeatKind.empty()) SeatKind = std::string(SeatKinds[0]);
    const int16_t kind = KindIndex(SeatKind);
    if (kind >= 0) seatedconnectionoptions(kind);
    // Step 4.
    switch (kind) {
    case 0:
    case 4:
        a.SeatAngle(1).SetListIndex(SeatAngle.ListIndex);
        Show(b(3), Seat.SeatLength);
        ShowBolts();
        if (kind == 4) ShowStiffener(false);
        break;
    case 1:
        a.SeatAngle(1).SetListIndex(SeatAngle.ListIndex);
        Show(b(3), Seat.SeatLength);
        ShowWelds();
        b(4).SetText(Seat.BoltDescription);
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
            Show(b(13), Seat.StiffenerLength);
            Show(b(7), Seat.StiffenerWidth);
            Show(b(1), Seat.StiffenerThickness);
        }
        break;
    default:
        break;
    }
    // Step 5.
    a.SeatAngle(0).SetListIndex(TopAngle.ListIndex);
    // Steps 6-7.
    GiveBoltIfEmpty(b(4), "Seat Angle");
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
    Seat.BoltDescription = b(4).Text();
    Seat.BoltRows = Count(b(5));
    Seat.BoltLines = Count(b(6));
    Seat.RowSpacing = Number(b(8));
    SeatBolts.SpacingTrans = Seat.RowSpacing;
    Seat.SupportGage = Number(b(0));
}

void StoreStiffener(bool welded) {
    AttachmentsForm& a = Attachments();
    Seat.StiffenerKind = StiffenerWord(welded);
    if (Seat.StiffenerKind == "2L") {
        if (a.SeatAngle(2).ListIndex() >= 0)
            SeatStiffenerAngle.ListIndex = a.SeatAngle(2).ListIndex();
        Seat.StiffenerLength = Number(SeatBoxes()(14));
    } else if (Seat.StiffenerKind == "Tee") {
        if (a.TeeList(2).ListIndex() >= 0) SeatListIndex = a.TeeList(2).ListIndex();
        (welded ? Seat.StiffenerWidth : Seat.StiffenerLength) = Number(SeatBoxes()(15));
    }
}

void StoreSeatPlate() {
    Boxes& b = SeatBoxes();
    Seat.SeatPlateLength = Number(b(2));
    Seat.SeatPlateWidth = Number(b(11));
    Seat.SeatPlateThickness = Number(b(12));
}

void StoreWelds() {
    Boxes& b = SeatBoxes();
    Seat.SupportWeld = Weld(b(10));
    Seat.BeamSideWeld = Weld(b(9));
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
    // Step 1.
    if (b(4).Enabled() && b(4).Text().empty() && SeatKind.find("Bolt") != std::string::npos)
        GiveBoltIfEmpty(b(4), "Seat Angle");
    SeatDefaults();
    // Step 2: a list without a choice keeps the record's angle and material.
    StoreMaterial(a.AttachmentMaterial(4), Seat.Material, Seat.Fy, Seat.Fu);
    if (a.SeatAngle(0).ListIndex() >= 0) TopAngle = AngleAt(a.SeatAngle(0).ListIndex());
    if (a.SeatAngle(1).ListIndex() >= 0) SeatAngle = AngleAt(a.SeatAngle(1).ListIndex());
    // Step 3.
    const int16_t kind = KindIndex(SeatKind);
    switch (kind) {
    case 0:
    case 4:
        Seat.SeatLength = Number(b(3));
        StoreSeatBolts();
        AssignLegs();
        if (kind == 4) StoreStiffener(false);
        break;
    case 1:
        Seat.SeatLength = Number(b(3));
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
            Seat.StiffenerLength = Number(b(13));
            Seat.StiffenerWidth = Number(b(7));
            Seat.StiffenerThickness = Number(b(1));
        }
        break;
    default:
        break;
    }
    // Step 4.
    Seat.TopAngleBeamLeg = TopAngle.LongLeg;
    Seat.TopAngleSupportLeg = TopAngle.ShortLeg;
    SeatStiffenerAngle = AngleAt(SeatStiffenerAngle.ListIndex);
    // Step 5.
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
        a.SeatAngleLabels(4).SetEnabled(false);
        a.SeatAngleProp(4).SetEnabled(false);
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
                   {{5, 3, true},
                    {6, 4, true},
                    {0, 5, false},
                    {8, 6, false},
                    {3, 1, false},
                    {2, 14, false},
                    {11, 14, false},
                    {12, 14, false},
                    {10, 8, false},
                    {9, 9, false},
                    {14, 21, false},
                    {15, 23, false},
                    {13, 19, false},
                    {7, 19, false},
                    {1, 19, false}});
}

void AttachSeatPage() {
    windows::AttachCodeBehind<AttachmentsForm>([](AttachmentsForm& a) {
        a.SeatOptions.onClick = Attachments_SeatOptions_Click;
        a.oslOptions.onClick = Attachments_oslOptions_Click;
        a.SeatAngle.onClick = Attachments_SeatAngle_Click;
    });
}
