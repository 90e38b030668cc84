#include "ui/main/panel_layout.h"

#include "design/seismic/rbs.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "model/member_assignment.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/kestrum_win.h"

#include <initializer_list>

namespace {

KestrumWinForm& Main() {
    return KestrumWin();
}

platform::Label& Caption(int16_t row) {
    return Main().ComponentLabel(row);
}

void SetUnderline(platform::Label& label, bool underline) {
    platform::Font font = label.GetFont();
    font.underline = underline;
    label.SetFont(font);
}

/// A member row's caption: left-aligned, underlined, shown.
void MemberCaption(int16_t row, const char* text) {
    platform::Label& c = Caption(row);
    c.SetCaption(text);
    c.SetAlignment(platform::kAlignLeft);
    SetUnderline(c, true);
    c.SetVisible(true);
}

void LoadRow(int16_t row, const std::string& caption, float value) {
    Caption(row).SetCaption(caption);
    Caption(row).SetVisible(true);
    PanelBox(row).SetText(BoxText(value));
}

void ShowBoxes(std::initializer_list<int16_t> rows) {
    for (int16_t row : rows) {
        PanelBox(row).SetVisible(true);
        PanelBox(row).SetEnabled(true);
    }
}

void LayOutBeamConfiguration(int16_t code, bool fromModel) {
    KestrumWinForm& main = Main();
    main.ShapeTable(2).SetVisible(true);
    main.MaterialList(2).SetVisible(true);
    main.ShapeTable(1).SetTop(PanelBox(3).Top());
    main.MaterialList(1).SetTop(PanelBox(4).Top());
    if (!fromModel) main.RotateHSS.SetTop(main.selconoptions(1).Top() - main.RotateHSS.Height());
    MemberCaption(0, code == kBeamToGirder ? "Girder:" : "Column:");
    MemberCaption(3, "L-Beam:");
    MemberCaption(8, "R-Beam:");
    for (int16_t row : {1, 4, 9})
        Caption(row).SetCaption("");

    const float forces = ForceFactor;
    const float moments = MomentUnitFactor;
    const std::string shear = LoadCaption(ShearLoadSymbol, ForceUnitK);
    const std::string moment = LoadCaption(MomentLoadSymbol, MomentUnitLarge);
    const std::string axial = LoadCaption(AxialLoadSymbol, ForceUnitK);
    const bool columnLoads =
        code == kBeamToHssColumn || code == kBeamToColumnFlange || code == kFema350;
    if (columnLoads) {
        LoadRow(13, axial, Quotient(Column.p, forces));
        LoadRow(2, shear, Quotient(Column.V, forces));
    }
    LoadRow(5, shear, Quotient(LBeam.V, forces));
    LoadRow(6, moment, Quotient(LBeam.M, moments));
    LoadRow(7, axial, Quotient(LBeam.p, forces));
    LoadRow(10, shear, Quotient(RBeam.V, forces));
    LoadRow(11, moment, Quotient(RBeam.M, moments));
    LoadRow(12, axial, Quotient(RBeam.p, forces));
    // A high seismic joint's beam loads are what its seismic design
    // computed: shown as that design writes them, not with every digit of a
    // float.
    if (SeismicMode != 0 && RGreaterThan3 != 0) {
        const MemberData* beams[] = {&LBeam, &RBeam};
        for (int16_t side = 0; side < 2; ++side) {
            const MemberData& beam = *beams[side];
            const int16_t first = side == 0 ? 5 : 10;
            PanelBox(first).SetText(LoadBoxText(Quotient(beam.V, forces)));
            PanelBox(static_cast<int16_t>(first + 1))
                .SetText(LoadBoxText(Quotient(beam.M, moments)));
            PanelBox(static_cast<int16_t>(first + 2))
                .SetText(LoadBoxText(Quotient(beam.p, forces)));
        }
    }
    if (code == kFema350) {
        // A FEMA-350 joint takes its beam forces from the frame, not the panel.
        for (int16_t row : {2, 5, 6, 7, 10, 11, 12})
            PanelBox(row).SetText("N/A");
        for (int16_t row : {2, 5, 6, 7, 10, 11, 12, 13})
            Caption(row).SetEnabled(false);
    }
    Caption(10).SetWidth(Caption(5).Width());
    Caption(11).SetWidth(Caption(5).Width());
    Caption(11).SetLeft(Caption(10).Left());
    PanelBox(11).Move(PanelBox(10).Left(), PanelBox(11).Top(), PanelBox(10).Width(),
                      PanelBox(11).Height());

    ShowBoxes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    if (code == kBeamToHssColumn && !fromModel) {
        for (int16_t row : {7, 12})
            HideRow(row);
    }
    if (code == kFema350) {
        for (int16_t row : {2, 13, 5, 6, 7, 10, 11, 12})
            PanelBox(row).SetEnabled(false);
    }
    if (code == kBeamToColumnWeb || code == kBeamToGirder) {
        for (int16_t row : {2, 13}) {
            Caption(row).SetCaption("");
            HideRow(row);
            PanelBox(row).SetEnabled(false);
        }
    }
}

/// The hints of boxes 5 to 8 with their decimals, from the weaker column.
void WriteSpliceHints() {
    const float fyA = Min(TColumn.Fy * TColumn.A, BColumn.Fy * BColumn.A);
    const float fyAw =
        0.6f * Min(TColumn.Fy * TColumn.d * TColumn.tw, BColumn.Fy * BColumn.d * BColumn.tw);
    const bool asd = Spec == "ASD";
    const float fyZ = Quotient(Min(TColumn.Fy * (asd ? TColumn.Sx : TColumn.Zx),
                                   BColumn.Fy * (asd ? BColumn.Sx : BColumn.Zx)),
                               MomentUnitFactor);
    PanelBox(5).SetToolTipText("Column Axial Force (Compression) -- FYI: FyA = " + f_(fyA) +
                               ForceUnit);
    PanelBox(6).SetToolTipText("Column Axial Force (Tension) -- FYI: FyA = " + f_(fyA) + ForceUnit);
    PanelBox(7).SetToolTipText("Column Strong Axis Shear -- FYI: 0.6Fy Aw = " + f_(fyAw) +
                               ForceUnit);
    PanelBox(8).SetToolTipText(std::string(asd ? "Column Strong Axis Moment -- FYI: Fy S = "
                                               : "Column Strong Axis Moment -- FYI: Fy Z = ") +
                               f_(fyZ) + MomentUnitLarge);
}

void LayOutColumnSplice(bool fromModel) {
    KestrumWinForm& main = Main();
    main.ShapeTable(2).SetVisible(false);
    main.MaterialList(2).SetVisible(false);
    main.ShapeTable(1).SetTop(PanelBox(2).Top());
    main.MaterialList(1).SetTop(PanelBox(3).Top());
    MemberCaption(0, "T-Column:");
    MemberCaption(2, "B-Column:");
    MaxColumnForces();
    if (fromModel) WriteSpliceHints();

    const float forces = ForceFactor;
    const std::string unit = ForceUnitK;
    LoadRow(5, "C (" + unit + ")= ", Quotient(Column.p, forces));
    LoadRow(6, "T (" + unit + ")= ", Quotient(ColSplice.Tension, forces));
    LoadRow(7, "Vs (" + unit + ")= ", Quotient(Column.V, forces));
    LoadRow(8,
            MomentLoadSymbol + " (" + MomentUnitLarge + ")=", Quotient(Column.M, MomentUnitFactor));
    LoadRow(9, "Vw (" + unit + ")= ", Quotient(Column.Vw, forces));
    Caption(9).SetVisible(false);
    PanelBox(9).SetToolTipText("Column Weak Axis Shear");
    LoadRow(10, "Cmin(" + unit + ")=", Quotient(ColSplice.Cmin, forces));
    Caption(10).SetAlignment(fromModel ? platform::kAlignRight : platform::kAlignLeft);
    PanelBox(10).SetToolTipText("Column Minimum Axial Compression");
    LoadRow(11, "V-Req. (" + unit + ") = ", Quotient(ColSplice.VReq, forces));
    Caption(11).SetVisible(false);
    PanelBox(11).SetToolTipText(
        "Shear force computed using expected yield moments at top and bottom of Column");

    // The splice options under row 10.
    platform::Frame& frame = main.ColumnShearFrame;
    frame.SetLeft(PanelBox(10).Left() + PanelBox(10).Width() - frame.Width());
    frame.SetTop(Caption(10).Top() + 1.5f * Caption(10).Height());
    frame.SetVisible(true);
    frame.ZOrder(0);
    main.columnshear(ColSplice.WebShearIsVs ? 0 : 1).SetValue(true);
    platform::CheckBox& seismic = main.UseSeismicForColSplice(0);
    platform::CheckBox& smf = main.UseSeismicForColSplice(1);
    seismic.Move(frame.Left(), frame.Top() + frame.Height() + 55, seismic.Width(),
                 seismic.Height());
    smf.Move(frame.Left(), seismic.Top() + seismic.Height() + 55, smf.Width(), smf.Height());
    Caption(11).Move(frame.Left(), smf.Top() + smf.Height() + 55, Caption(11).Width(),
                     Caption(11).Height());
    PanelBox(11).Move(PanelBox(10).Left(), Caption(11).Top(), PanelBox(11).Width(),
                      PanelBox(11).Height());
    PanelBox(11).SetEnabled(true);
    platform::Label& link = main.SeismicColumnLoadsForSeismic;
    link.Move(frame.Left() - 300, Caption(11).Top() + Caption(11).Height() + 55, link.Width(),
              link.Height());
    // The boxes' values run their click handlers, which keep the rules.
    seismic.SetValue(ColSplice.UseSeismic ? platform::kChecked : platform::kUnchecked);
    seismic.SetVisible(true);
    smf.SetVisible(ColSplice.UseSeismic != 0);
    link.SetVisible(ColSplice.UseSeismic != 0);
    if (ColSplice.SMFraming) {
        smf.SetValue(platform::kChecked);
        Caption(11).SetAlignment(platform::kAlignLeft);
        Caption(11).SetVisible(true);
        PanelBox(11).SetVisible(true);
    } else {
        smf.SetValue(platform::kUnchecked);
    }
    ShowBoxes({0, 1, 2, 3, 5, 6, 7, 8, 10});
}

void LayOutBeamSplice() {
    KestrumWinForm& main = Main();
    main.ShapeTable(2).SetVisible(false);
    main.MaterialList(2).SetVisible(false);
    main.ShapeTable(1).SetTop(PanelBox(2).Top());
    main.MaterialList(1).SetTop(PanelBox(3).Top());
    MemberCaption(0, "L-Beam:");
    MemberCaption(2, "R-Beam:");
    LoadRow(5, LoadCaption(AxialLoadSymbol, ForceUnitK), Quotient(Beam.p, ForceFactor));
    LoadRow(6, LoadCaption(ShearLoadSymbol, ForceUnitK), Quotient(Beam.V, ForceFactor));
    LoadRow(7, LoadCaption(MomentLoadSymbol, MomentUnitLarge), Quotient(Beam.M, MomentUnitFactor));
    ShowBoxes({0, 1, 2, 3, 5, 6, 7});
}

} // namespace

ListMember MemberOfList(int16_t list, int16_t code) {
    switch (list == 3 ? 0 : list) {
    case 0:
        if (code == kColumnSplice) return {"TColumn", false, false};
        if (code == kBeamToGirder) return {"Girder", true, true};
        if (code == kBeamSplice) return {"LBeam", false, true};
        return {"Column", true, true};
    case 1:
        if (code == kColumnSplice) return {"BColumn", false, false};
        if (code == kBeamSplice) return {"RBeam", true, false};
        return {"LBeam", false, true};
    default:
        return {"RBeam", true, false};
    }
}

MemberData* MemberNamed(const std::string& word) {
    if (word == "Column") return &Column;
    if (word == "TColumn") return &TColumn;
    if (word == "BColumn") return &BColumn;
    if (word == "Girder") return &Girder;
    if (word == "RBeam") return &RBeam;
    if (word == "LBeam") return &LBeam;
    return nullptr;
}

std::string LoadCaption(const std::string& symbol, const std::string& unit) {
    return symbol + " (" + unit + ") = ";
}

std::string BoxText(float value) {
    return PlainNumberText(value);
}

void ClearPanel(bool keepToolTips) {
    KestrumWinForm& main = Main();
    for (int16_t row = 0; row <= 13; ++row) {
        platform::Label& c = Caption(row);
        c.SetVisible(false);
        c.SetEnabled(true);
        c.SetAlignment(platform::kAlignRight);
        SetUnderline(c, false);
        platform::TextBox& b = PanelBox(row);
        b.SetVisible(false);
        b.SetEnabled(false);
        if (!keepToolTips) b.SetToolTipText("");
    }
    main.ColumnShearFrame.SetVisible(false);
    for (platform::CheckBox* box : main.UseSeismicForColSplice.Elements())
        box->SetVisible(false);
    main.SeismicColumnLoadsForSeismic.SetVisible(false);
}

void SetConfigurationFlags(int16_t code) {
    IsBeamToColumn = IsColumnSplice = IsBeamToGirder = IsBeamSplice = 0;
    switch (code) {
    case kFema350:
        FemaMode = -1;
        [[fallthrough]];
    case kBeamToHssColumn:
    case kBeamToColumnFlange:
    case kBeamToColumnWeb:
        IsBeamToColumn = -1;
        Column.HSSWideFace = code == kBeamToColumnWeb ? -1 : 0;
        Girder = BlankMember;
        TColumn = BlankMember;
        BColumn = BlankMember;
        break;
    case kColumnSplice:
        IsColumnSplice = -1;
        Girder = BlankMember;
        RBeam = BlankMember;
        LBeam = BlankMember;
        HideRow(11);
        break;
    case kBeamToGirder:
        IsBeamToGirder = -1;
        Column = BlankMember;
        TColumn = BlankMember;
        BColumn = BlankMember;
        break;
    case kBeamSplice:
        IsBeamSplice = -1;
        Girder = BlankMember;
        TColumn = BlankMember;
        BColumn = BlankMember;
        Column = BlankMember;
        break;
    default:
        break;
    }
}

void LayOutPanel(int16_t code, bool fromModel) {
    switch (code) {
    case kColumnSplice:
        LayOutColumnSplice(fromModel);
        break;
    case kBeamSplice:
        LayOutBeamSplice();
        break;
    default:
        LayOutBeamConfiguration(code, fromModel);
        break;
    }
}

void ShowSpliceRequiredShearRow() {
    PanelBox(11).Move(1515, PanelBox(11).Top(), 1400, PanelBox(11).Height());
    PanelBox(11).SetVisible(true);
    platform::Label& c = Caption(11);
    c.Move(155, c.Top(), 1355, c.Height());
    c.SetAlignment(platform::kAlignLeft);
    c.SetVisible(true);
}

void HideRow(int16_t row) {
    Caption(row).SetVisible(false);
    PanelBox(row).SetVisible(false);
}
