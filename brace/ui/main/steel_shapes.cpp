#include "brace/ui/main/steel_shapes.h"

#include "brace/kernel/number_text.h"
#include "brace/model/old_shapes.h"
#include "brace/records/section_tables.h"
#include "brace/records/user_folder.h"
#include "brace/windows/kes_brace.h"
#include "kernel/keyword_lookup.h"
#include "model/command_guard.h"
#include "model/table_text.h"
#include "model/user_shapes.h"
#include "platform/files/channels.h"
#include "platform/files/file_error.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/shell.h"
#include "windows/utilities.h"
#include "windows/window.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <filesystem>

namespace brace {

namespace steel_shapes_detail {

constexpr int kUserShapeFile = 10;
constexpr int kOldShapeFile = 1;
constexpr int kNewShapeFile = 2;
constexpr int16_t kConvertButton = 4;
constexpr const char* kTitle = "Steel Shapes";
/// No user file holds more entries than the table could ever take; the
/// bound only keeps a damaged file from running the conversion forever.
constexpr int kMaxConvertedEntries = 100000;

// The boxes of the values, with the field each holds.
struct ValueBox {
    int16_t box;
    float SectionRecord::*field;
};
constexpr std::array<ValueBox, 12> kValueBoxes{{{2, &SectionRecord::A},
                                                {3, &SectionRecord::d},
                                                {4, &SectionRecord::tw},
                                                {5, &SectionRecord::BF},
                                                {6, &SectionRecord::tf},
                                                {7, &SectionRecord::k_Design},
                                                {12, &SectionRecord::k_Detailing},
                                                {13, &SectionRecord::k1},
                                                {14, &SectionRecord::T},
                                                {8, &SectionRecord::Gage},
                                                {10, &SectionRecord::Sx},
                                                {11, &SectionRecord::Zx}}};

std::string InUserFolder(const std::string& name) {
    return platform::JoinPath(BraceUserFolder(), name);
}

void Say(const std::string& text) {
    platform::MsgBox(text, platform::kOKOnly, kTitle);
}

platform::Channel& UserShapeFile() {
    if (!platform::IsOpen(kUserShapeFile))
        platform::OpenOwnFile(kUserShapeFile, BraceUserIShapeFilePath(),
                              platform::OpenMode::Append);
    return platform::Ch(kUserShapeFile);
}

/// The name's line, then A, d, tw, bf, then the rest.
void WriteCurrentLayout(platform::Channel& file, const SectionRecord& s, bool nameAlone) {
    using V = double;
    if (nameAlone) {
        file.Write({s.Name});
        file.Write({V(s.A), V(s.d), V(s.tw), V(s.BF)});
    } else {
        file.Write({s.Name, V(s.A), V(s.d), V(s.tw), V(s.BF)});
    }
    file.Write(
        {V(s.tf), V(s.k_Design), V(s.k_Detailing), V(s.k1), V(s.T), V(s.Gage), V(s.Sx), V(s.Zx)});
}

void AddShape() {
    UtilitiesForm& f = Utilities();
    SectionRecord shape;
    shape.Name = ::Upper(TrimText(f.ShapeProps(0).Text()));
    // A quote inside the name would end the quoted name early, and the file
    // would no longer read back at the next start.
    if (shape.Name.find('"') != std::string::npos) {
        Say("A shape name may not hold a double quote.");
        return;
    }
    if (IShapeCount >= BraceIShapeCapacity) {
        Say("The shape table is full.");
        return;
    }
    if (ShapeBoxRefusesComma()) return;
    for (const ValueBox& v : kValueBoxes)
        shape.*v.field = static_cast<float>(ParseNumber(f.ShapeProps(v.box).Text()));
    // Written first: a shape that could not be kept for later starts is not
    // added for this one either.
    try {
        platform::Channel& file = UserShapeFile();
        WriteCurrentLayout(file, shape, true);
        file.Flush();
    } catch (const std::exception& e) {
        Say(std::string("The shape could not be written: ") + e.what());
        return;
    }
    ++IShapeCount;
    IShapeTable[static_cast<std::size_t>(IShapeCount)] = shape;
    SectionsTable[static_cast<std::size_t>(IShapeCount)] = shape;
    KesBraceForm& main = KesBrace();
    main.ListOfAllShapes(0).AddItem(shape.Name);
    main.Sections.AddItem(shape.Name);
    f.ShapeTable.AddItem(shape.Name);
}

/// True when the item is a whole number other than 0, which no name of the
/// older layout is: the file has twelve numbers an entry and was read as
/// one of nine.
bool IsNonZeroNumber(const std::string& item) {
    if (item.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(item.c_str(), &end);
    return end && *end == '\0' && v != 0;
}

enum class Conversion { Done, AlreadyConverted, Damaged };

Conversion ConvertEntries(platform::Channel& in, platform::Channel& out) {
    for (int entries = 0; entries < kMaxConvertedEntries && in.MoreItems(); ++entries) {
        const std::string item = TrimText(in.InputText());
        if (IsNonZeroNumber(item)) return Conversion::AlreadyConverted;
        if (item.empty()) continue;
        OldShapeEntry old;
        old.Name = item;
        try {
            for (float* v : {&old.A, &old.d, &old.tw, &old.bf, &old.tf, &old.k, &old.Gage, &old.Sx})
                *v = in.InputSingle();
            (void)in.InputNumber(); // the ninth number is not kept
        } catch (const platform::FileError&) {
            return Conversion::Damaged;
        }
        SectionRecord section;
        OldShapeToSectionRecord(old, section);
        section.Group = 0;
        section.g2 = 0;
        WriteCurrentLayout(out, section, false);
    }
    return Conversion::Done;
}

void ConvertOldShapeFile() {
    for (int n : {kOldShapeFile, kNewShapeFile, kUserShapeFile})
        platform::Close(n);
    const std::string current = BraceUserIShapeFilePath();
    const std::string converted = InUserFolder("User I-ShapesNew.txt");
    const std::string old = InUserFolder("User I-ShapesOld.txt");
    Conversion result = Conversion::Done;
    try {
        platform::Channel& in = platform::Open(kOldShapeFile, current, platform::OpenMode::Input);
        platform::Channel& out =
            platform::OpenOwnFile(kNewShapeFile, converted, platform::OpenMode::Output);
        result = ConvertEntries(in, out);
    } catch (const std::exception& e) {
        platform::Close(kOldShapeFile);
        platform::Close(kNewShapeFile);
        Say(std::string("The user shape file could not be converted: ") + e.what());
        return;
    }
    platform::Close(kOldShapeFile);
    platform::Close(kNewShapeFile);
    if (result == Conversion::AlreadyConverted) {
        Say("It seems like this file has been converted already.");
        return;
    }
    if (result == Conversion::Damaged) {
        Say("The user shape file ends inside an entry; it was left as it is.");
        return;
    }
    // An older copy would be lost under the new one: it is the user's to remove.
    if (platform::FileExists(old)) {
        Say("User I-ShapesOld.txt exists already, so the file was not converted. The converted "
            "shapes are in User I-ShapesNew.txt.");
        return;
    }
    std::error_code ec;
    std::filesystem::rename(current, old, ec);
    if (!ec) std::filesystem::rename(converted, current, ec);
    if (ec) {
        Say("The converted file could not take the place of the old one: " + ec.message());
        return;
    }
    Say("User-Shape file has been converted.\r\nThe old file is saved as User I-ShapesOld.txt "
        "and it may be deleted at user's discreation.\r\n\r\nYou need to restart the program "
        "for the new file to be activated.");
    Say("You need to review the converted values of k-Design, k-Detailing, k1, and T,\r\nand "
        "edit the file if necessary.");
}

} // namespace steel_shapes_detail

using namespace steel_shapes_detail;

std::string BraceUserIShapeFilePath() {
    return InUserFolder("User I-Shapes.txt");
}

void AttachBraceSteelShapes() {
    windows::AttachCodeBehind<UtilitiesForm>([](UtilitiesForm& f) {
        f.ShapeTable.onClick = Guarded(Utilities_ShapeTable_Click);
        f.DBCommand.onClick = [](int16_t k) { RunGuarded([k] { Utilities_DBCommand_Click(k); }); };
        f.ConvertOldShapes.onClick = Guarded([] { Utilities_DBCommand_Click(kConvertButton); });
    });
    windows::AttachCodeBehind<KesBraceForm>(
        [](KesBraceForm& f) { f.SteelShapes.onClick = Guarded(KesBrace_SteelShapes_Click); });
}

void KesBrace_SteelShapes_Click() {
    try {
        platform::Close(kUserShapeFile);
        platform::OpenOwnFile(kUserShapeFile, BraceUserIShapeFilePath(),
                              platform::OpenMode::Append);
    } catch (const std::exception& e) {
        Say(std::string("The user shape file cannot be opened: ") + e.what());
        return;
    }
    UtilitiesForm& f = Utilities();
    f.ConvertOldShapes.SetVisible(true);
    f.Show(platform::kModal);
}

void Utilities_ShapeTable_Click() {
    UtilitiesForm& f = Utilities();
    const int entry = f.ShapeTable.ListIndex() + 1;
    if (entry < 1 || entry > IShapeCount) return;
    const SectionRecord& shape = IShapeTable[static_cast<std::size_t>(entry)];
    f.ShapeProps(0).SetText(shape.Name);
    for (const ValueBox& v : kValueBoxes)
        f.ShapeProps(v.box).SetText(platform::ShortestNumberText(shape.*v.field));
    f.ShapeProps(1).SetText("");
    f.ShapeProps(9).SetText("");
}

void Utilities_DBCommand_Click(int16_t index) {
    UtilitiesForm& f = Utilities();
    switch (index) {
    case 0:
        for (int16_t box = 0; box <= 11; ++box)
            f.ShapeProps(box).SetText("");
        break;
    case 1:
        AddShape();
        break;
    case 2:
        platform::Close(kUserShapeFile);
        f.Hide();
        break;
    case kConvertButton:
        ConvertOldShapeFile();
        break;
    default:
        break;
    }
}

} // namespace brace
