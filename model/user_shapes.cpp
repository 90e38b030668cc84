#include "model/user_shapes.h"

#include "kernel/box_refusals.h"

#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "model/data_file_names.h"
#include "platform/files/channels.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/globals_reset.h"
#include "records/globals.h"
#include "windows/kestrum_win.h"
#include "windows/utilities.h"
#include "windows/window.h"

#include <array>
#include <exception>

ShapeData NewShape;

namespace {

constexpr int kUserShapeFile = 10;

// The boxes of the values, with the field each shows.
struct ValueBox {
    int16_t box;
    float ShapeData::*field;
};
constexpr std::array<ValueBox, 12> kValueBoxes{{{2, &ShapeData::A},
                                                {3, &ShapeData::d},
                                                {4, &ShapeData::tw},
                                                {5, &ShapeData::BF},
                                                {6, &ShapeData::tf},
                                                {7, &ShapeData::k_Design},
                                                {12, &ShapeData::k_Detailing},
                                                {13, &ShapeData::k1},
                                                {14, &ShapeData::T},
                                                {8, &ShapeData::Gage},
                                                {10, &ShapeData::Sx},
                                                {11, &ShapeData::Zx}}};

// The section moduli are held in mm^3 and shown in 10^3 mm^3 in metric units.
float ModulusFactor() {
    return ForceFactor > 0 ? ForceFactor : 1.0f;
}

bool IsModulus(int16_t box) {
    return box == 10 || box == 11;
}

std::string Plain(float v) {
    return platform::ShortestNumberText(v);
}

void WriteShape(platform::Channel& file, const ShapeData& s) {
    if (Units == "Metric") {
        // The one-line layout the non-US I-shape loader reads.
        std::string line = "\"" + s.Name + "\"";
        for (float v :
             {s.A, s.d, s.tw, s.BF, s.tf, s.k_Design - s.tf, s.Gage, s.Sx / 1000, s.Zx / 1000})
            line += " " + Plain(v);
        file.Print(line);
        return;
    }
    file.Write({s.Name});
    file.Write({double(s.A), double(s.d), double(s.tw), double(s.BF)});
    file.Write({double(s.tf), double(s.k_Design), double(s.k_Detailing), double(s.k1), double(s.T),
                double(s.Gage), double(s.Sx), double(s.Zx)});
}

platform::Channel& UserShapeFile() {
    if (!platform::IsOpen(kUserShapeFile))
        platform::OpenOwnFile(kUserShapeFile, UserIShapeFilePath(), platform::OpenMode::Append);
    return platform::Ch(kUserShapeFile);
}

void AddShape() {
    UtilitiesForm& f = Utilities();
    const std::string name = f.ShapeProps(0).Text();
    if (name.find_first_not_of(' ') == std::string::npos || name.find('"') != std::string::npos) {
        platform::MsgBox("Give the shape a name without double quotes.",
                         platform::kOKOnly + platform::kExclamation, "Steel Shapes");
        return;
    }
    if (ShapeBoxRefusesComma()) return;
    ShapeData shape;
    shape.Name = name;
    for (const ValueBox& v : kValueBoxes) {
        const float typed = TextToSingle(f.ShapeProps(v.box).Text());
        shape.*v.field = IsModulus(v.box) ? typed * ModulusFactor() : typed;
    }
    if (nIShapes + 1 >= static_cast<int>(IShapes.size())) {
        platform::MsgBox("The shape table is full.", platform::kOKOnly + platform::kExclamation,
                         "Steel Shapes");
        return;
    }
    // Written first: a shape that could not be kept for later starts is not
    // added for this one either.
    try {
        platform::Channel& file = UserShapeFile();
        WriteShape(file, shape);
        file.Flush();
    } catch (const std::exception& e) {
        platform::MsgBox(std::string("The shape could not be written: ") + e.what(),
                         platform::kOKOnly + platform::kExclamation, "Steel Shapes");
        return;
    }
    NewShape = shape;
    IShapes[static_cast<std::size_t>(++nIShapes)] = shape;
    KestrumWinForm& main = KestrumWin();
    for (int16_t box = 0; box <= 2; ++box)
        main.ShapeTable(box).AddItem(shape.Name);
    f.ShapeTable.AddItem(shape.Name);
}

void ResetUserShapes() {
    NewShape = ShapeData{};
}

const bool kResetUserShapesRegistered = platform::RegisterGlobalsReset(&ResetUserShapes);

} // namespace

std::string UserIShapeFilePath() {
    return UserDataPath(Units == "Metric" ? "User Metric I-Shapes.txt" : "User I-Shapes.txt");
}

void AttachUtilities() {
    windows::AttachCodeBehind<UtilitiesForm>([](UtilitiesForm& f) {
        f.ShapeTable.onClick = Utilities_ShapeTable_Click;
        f.DBCommand.onClick = Utilities_DBCommand_Click;
    });
}

void KestrumWin_SteelShapes_Click() {
    try {
        platform::Close(kUserShapeFile);
        platform::OpenOwnFile(kUserShapeFile, UserIShapeFilePath(), platform::OpenMode::Append);
    } catch (const std::exception& e) {
        platform::MsgBox(std::string("The user shape file cannot be opened: ") + e.what(),
                         platform::kOKOnly + platform::kExclamation, "Steel Shapes");
        return;
    }
    Utilities().Show(platform::kModal);
}

void Utilities_ShapeTable_Click() {
    UtilitiesForm& f = Utilities();
    const int16_t at = f.ShapeTable.ListIndex();
    if (at < 0) return;
    const ShapeData shape =
        at >= 1 && at <= nIShapes ? IShapes[static_cast<std::size_t>(at)] : ShapeData{};
    f.ShapeProps(0).SetText(shape.Name);
    for (const ValueBox& v : kValueBoxes) {
        const float value = shape.*v.field;
        f.ShapeProps(v.box).SetText(Plain(IsModulus(v.box) ? value / ModulusFactor() : value));
    }
    f.ShapeProps(1).SetText("");
    f.ShapeProps(9).SetText("");
}

bool ShapeBoxRefusesComma() {
    UtilitiesForm& f = Utilities();
    // Box 0 is the shape's name, which may hold any text but a quote.
    for (int16_t i : f.ShapeProps.Indexes()) {
        const std::string text = f.ShapeProps(i).Text();
        if (i == 0 || text.find(',') == std::string::npos) continue;
        std::string name = f.ShapePropLabels(i).Caption();
        while (!name.empty() && (name.back() == ' ' || name.back() == ':'))
            name.pop_back();
        platform::MsgBox("The value \"" + text + "\" of " + name + kCommaRefusal,
                         platform::kOKOnly + platform::kExclamation, "Steel Shapes");
        return true;
    }
    return false;
}

void Utilities_DBCommand_Click(int16_t index) {
    UtilitiesForm& f = Utilities();
    switch (index) {
    case 0:
        for (platform::TextBox* box : f.ShapeProps.Elements())
            box->SetText("");
        break;
    case 1:
        AddShape();
        break;
    case 2:
        platform::Close(kUserShapeFile);
        f.Hide();
        break;
    default:
        break;
    }
}
