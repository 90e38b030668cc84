#include "windows/utilities.h"

#include "windows/window.h"

#include <array>

namespace {

struct PropertyRow {
    int16_t box;
    const char* caption;
};

// The boxes in screen order, top to bottom; the group and g2 boxes sit at
// the end, hidden.
constexpr std::array<PropertyRow, 15> kRows{{{0, "Shape Name"},
                                             {2, "Area (in^2)"},
                                             {3, "Depth (in.)"},
                                             {4, "Web Thickness, tw (in.)"},
                                             {5, "Flange Width, bf (in.)"},
                                             {6, "Flange Thickness, tf (in.)"},
                                             {7, "k_Design (in.)"},
                                             {12, "k_Detailing (in.)"},
                                             {13, "k1 (in.)"},
                                             {14, "T (in.)"},
                                             {8, "Gage (in.)"},
                                             {10, "Sect. Modulus, Sx (in^3)"},
                                             {11, "Plastic Modulus, Zx (in^3)"},
                                             {1, "Group"},
                                             {9, "g2"}}};

} // namespace

UtilitiesForm::UtilitiesForm() : Form("Utilities") {
    SetCaption("Steel Shapes");
    SetControlBox(false);
    SetInsideSize(6600, 6900);
    ExistingShapesLabel.SetCaption("Existing Shapes");
    ExistingShapesLabel.Move(240, 120, 3000, 255);
    ShapeTable.SetStyle(platform::kDropDownList);
    ShapeTable.Move(240, 400, 3000, 315);
    float top = 960;
    for (const PropertyRow& row : kRows) {
        platform::Label& label = ShapePropLabels(row.box);
        label.SetCaption(row.caption);
        label.SetAlignment(platform::kAlignRight);
        label.Move(240, top + 30, 3300, 255);
        ShapeProps(row.box).Move(3660, top, 1500, 285);
        const bool hidden = row.box == 1 || row.box == 9;
        label.SetVisible(!hidden);
        ShapeProps(row.box).SetVisible(!hidden);
        if (!hidden) top += 360;
    }
    const std::array<const char*, 3> buttons{"Clear", "Add", "Close"};
    for (int16_t i = 0; i < 3; ++i) {
        DBCommand(i).SetCaption(buttons[static_cast<std::size_t>(i)]);
        DBCommand(i).Move(240 + 2100 * i, 6240, 1800, 420);
    }
    DeleteShape.SetCaption("Delete");
    ConvertOldShapes.SetCaption("Convert My Old Shape File");
    // Beside the list, where the brace program shows it.
    ConvertOldShapes.Move(3660, 360, 2700, 420);
    ReadMe.SetCaption("Read Me");
    for (platform::CommandButton* hidden : {&DeleteShape, &ConvertOldShapes, &ReadMe})
        hidden->SetVisible(false);
}

UtilitiesForm& Utilities() {
    return windows::LoadedWindow<UtilitiesForm>();
}
