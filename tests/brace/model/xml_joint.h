// Brace joints set up in records for the XML result file: the four-brace
// beam-column joint (each brace a different family and end connection, each
// member a different support connection), a V-brace joint on a beam and a
// column base; and the result file of the joint in memory written out.
#pragma once

#include "brace/kernel/conversions.h"
#include "brace/model/xml_results.h"
#include "brace/records/bolt_record.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/section_tables.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "kernel/xml_lines.h"
#include "platform/files/channels.h"
#include "records/batch_state.h"

#include <fstream>
#include <sstream>
#include <string>

namespace brace_test {

/// US lengths in in.; the metric twin takes each length times 25.4 mm.
struct JointScale {
    float f = 1;
    float operator()(float inches) const { return inches * f; }
};

inline brace::BoltRecord Bolt(float d, const char* grade, const char* type, const char* hole,
                              int16_t count, float spacing, float edge, float edge2 = 0) {
    brace::BoltRecord b;
    b.Diameter = d;
    b.Grade = grade;
    b.ConnectionType = type;
    b.HoleType = hole;
    b.SurfaceClass = "A";
    b.Count = count;
    b.Rows = count;
    b.Lines = 1;
    b.SpacingLong = spacing;
    b.EdgeLongMember = edge;
    b.EdgeTransMember = edge2;
    return b;
}

inline void Angle(int16_t row, const char* name, float longLeg, float shortLeg, float t,
                  const JointScale& s) {
    brace::AngleRecord& a = brace::AngleTable[row];
    a.Name = name;
    a.Name.resize(brace::AngleRecord::NameWidth, ' ');
    a.LongLeg = s(longLeg);
    a.ShortLeg = s(shortLeg);
    a.t = s(t);
}

inline void Gusset(int m, const JointScale& s, float thickness) {
    brace::GussetRecord& g = brace::GussetData[m];
    g.BeamSide = s(20);
    g.BeamFreeEdgeX = s(4);
    g.BeamFreeEdgeY = s(6);
    g.ColumnSide = s(18);
    g.ColumnFreeEdgeX = s(3);
    g.ColumnFreeEdgeY = 0; // edge c not used
    g.Thickness = s(thickness);
    g.Material = "A36";
    g.ColumnSetback = s(0.5f);
    g.BeamWeld = s(0.3125f);
}

inline void Member(int m, const char* section, const char* material, int16_t family) {
    brace::member[m].Section = section;
    brace::member[m].Material = material;
    brace::SectionType[m] = family;
}

/// Units ("US" or "Metric") with their unit words, LRFD, the angle table.
inline void JointUnits(const std::string& units) {
    ::Spec = "LRFD";
    ::Units = units;
    brace::UnitConversions();
    const JointScale s{units == "US" ? 1.0f : 25.4f};
    platform::ListBox& materials = brace::KesBrace().Materials;
    materials.Clear();
    const char* const grades[] = {"A36", "A992", "A500-B-46"};
    for (int i = 0; i < 3; ++i) {
        materials.AddItem(grades[i]);
        brace::MaterialFy[i] = i == 0 ? 36.0f : (i == 1 ? 50.0f : 46.0f);
        brace::MaterialFu[i] = i == 0 ? 58.0f : (i == 1 ? 65.0f : 58.0f);
    }
    brace::AngleCount = 4;
    Angle(1, "L3X3X1/4", 3, 3, 0.25f, s);
    Angle(2, "L4X3-1/2X5/16", 4, 3.5f, 0.3125f, s);
    Angle(3, "L4X4X3/8", 4, 4, 0.375f, s);
    Angle(4, "L5X3-1/2X3/8", 5, 3.5f, 0.375f, s);
}

/// The W14X90 column with W16X26 beams on clip angles (welded to the right
/// beam, bolted to the left one with slip-critical bolts on the column) and
/// four braces: HSS6X6X3/8 bolted through a splice plate (upper right,
/// directly welded to the column), W8X31 with claw angles and web plates
/// (lower right, single plate), 2L4X4X3/8 welded (upper left, end plate) and
/// WT6X20 bolted (lower left, fabricated tee).
inline void FourBraceJoint(const std::string& units = "US") {
    using namespace brace;
    JointUnits(units);
    const JointScale s{units == "US" ? 1.0f : 25.4f};
    JointConfiguration = 0;
    ElectrodeName = units == "US" ? "E70XX" : "E48XX";
    Member(0, "W14X90", "A992", 0);
    member[0].WebOrientation.value = std::string("In Plane");
    MemberSection[0].BF = s(14.5f);
    MemberSection[0].d = s(14);
    MemberSection[0].Gage = s(5.5f);

    for (int b = 1; b <= 2; ++b) {
        Member(b, "W16X26", "A992", 0);
        ColumnConnectionType[b] = "Clip Angles";
        ClipAngleRecord& c = ClipAngles[b];
        c.AngleIndex = 2;
        c.Length = s(11.5f);
        c.LongLeg = s(4);
        c.ShortLeg = s(3.5f);
        c.OslLeg = s(4);
        c.Thickness = s(0.3125f);
        c.Material = "A36";
        ConnectionColumnGage[b] = s(5.5f);
    }
    ClipWeldSize[1] = s(0.25f);
    ConnectionBolts[1] = Bolt(s(0.75f), "A325", "N ", "STD ", 3, s(3), s(1.25f));
    ClipBoltsOnBeamSide[2] = -1;
    ConnectionBolts[2] = Bolt(s(0.75f), "A325", "SC", "OVS ", 3, s(3), s(1.25f));
    ConnectionBolts[32] = Bolt(s(0.75f), "A325", "N ", "STD ", 3, s(3), s(1.25f), s(1.25f));

    // Upper right: HSS bolted through a splice plate, welded to the column.
    Member(3, "HSS6X6X3/8", "A500-B-46", 4);
    BraceEndConnection[3] = "Bolted";
    GussetData[3].BraceGap = s(2);
    BraceSetback[3] = s(12.5f);
    WebPlateRecord& splice = WebPlateData[3];
    splice.Material = "A36";
    splice.Length = s(19);
    splice.GussetLength = s(9.5f);
    splice.BraceLength = s(9.5f);
    splice.Width = s(5);
    splice.Thickness = s(0.5f);
    splice.Lines = 2;
    splice.LongitudinalSpacing = s(3);
    splice.TransverseSpacing = s(3);
    splice.LongitudinalEdgeDistance = s(1.5f);
    ConnectionBolts[7] = Bolt(s(0.875f), "A325", "N ", "STD ", 4, s(3), s(1.5f));
    BraceWelds[3].WeldSize = s(0.25f);
    Gusset(3, s, 0.4375f);
    ColumnConnectionType[3] = "Direct Welding";
    GussetColumnWeld[3] = s(0.3125f);

    // Lower right: W with claw angles and web plates, single plate.
    Member(4, "W8X31", "A992", 0);
    BraceEndConnection[4] = "Bolted";
    GussetData[4].BraceGap = s(1.5f);
    BraceSetback[4] = s(10.25f);
    ClawAnglesOn[4] = -1;
    ClawAngleRecord& claw = ClawAngleData[4];
    claw.AngleIndex = 3;
    claw.Material = "A36";
    claw.Length = s(14);
    claw.GussetLength = s(7);
    claw.BraceLength = s(7);
    ConnectionBolts[15] = Bolt(s(0.875f), "A325", "N ", "STD ", 2, s(3), s(1.5f));
    ConnectionBolts[16] = Bolt(s(0.875f), "A325", "N ", "STD ", 2, s(3), s(1.5f));
    WebPlatesOn[4] = -1;
    WebPlateRecord& web = WebPlateData[4];
    web.Material = "A36";
    web.Length = s(13);
    web.GussetLength = s(6.5f);
    web.BraceLength = s(6.5f);
    web.Width = s(5.5f);
    web.Thickness = s(0.375f);
    web.Lines = 2;
    web.LongitudinalSpacing = s(3);
    web.TransverseSpacing = s(3);
    web.LongitudinalEdgeDistance = s(1.5f);
    ConnectionBolts[13] = Bolt(s(0.875f), "A325", "N ", "STD ", 4, s(3), s(1.5f));
    ConnectionBolts[14] = ConnectionBolts[13];
    Gusset(4, s, 0.5f);
    ColumnConnectionType[4] = "Single Plate";
    SinglePlateRecord& plate = SinglePlates[4];
    plate.Length = s(12);
    plate.Width = s(6);
    plate.Thickness = s(0.375f);
    plate.Material = "A36";
    plate.Rows = 4;
    plate.Lines = 1;
    plate.WeldSize = s(0.25f);
    SinglePlateBolts[4] = Bolt(s(0.875f), "A325", "N ", "STD ", 4, s(3), s(1.5f));

    // Upper left: double angle welded (heel and toe), end plate.
    Member(5, "2L4X4X3/8", "A36", 3);
    BraceEndConnection[5] = "Welded";
    BraceSetback[5] = s(14);
    BraceWelds[5].WeldSize = s(0.25f);
    BraceWelds[5].WeldLength = s(8);
    BraceWelds[5].ToeWeldLength = s(4);
    GussetData[5].BraceGap = -s(8);
    Gusset(5, s, 0.375f);
    ColumnConnectionType[5] = "End Plate";
    EndPlateRecord& end = EndPlates[5];
    end.Length = s(15);
    end.Width = s(8);
    end.Thickness = s(0.625f);
    end.Material = "A36";
    end.Rows = 5;
    end.Gage = s(5.5f);
    end.WeldSize = s(0.3125f);
    EndPlateBolts[5] = Bolt(s(0.875f), "A325", "X ", "STD ", 10, s(3), s(1.5f));

    // Lower left: WT bolted with an overlap, fabricated tee.
    Member(6, "WT6X20", "A992", 1);
    BraceEndConnection[6] = "Bolted";
    GussetData[6].BraceGap = -s(2.25f);
    BraceSetback[6] = s(9);
    BraceBolts[6] = Bolt(s(0.875f), "A325", "N ", "STD ", 3, s(3), s(1.5f), s(1.25f));
    BraceBolts[6].SpacingTrans = 0;
    BraceBoltLines[6] = 1;
    MemberSection[6].Gage = s(3.5f);
    Gusset(6, s, 0.4375f);
    ColumnConnectionType[6] = "Fabricated Tee";
    FabricatedTeeRecord& tee = FabricatedTees[6];
    tee.Depth = s(5.5f);
    tee.FlangeWidth = s(7);
    tee.StemThickness = s(0.5f);
    tee.FlangeThickness = s(0.75f);
    tee.Length = s(12);
    tee.Material = "A36";
    tee.Nv = 4;
    tee.Nh = 2;
    tee.StemWeld = s(0.3125f);
    tee.FlangeWeld = s(0.375f);
    TeeBolts[6] = Bolt(s(0.875f), "A325", "N ", "STD ", 8, s(3), s(1.5f));
    TeeBolts[6].SpacingTrans = s(3);
}

/// Two braces to a W16X26 beam (configuration 1): the redesign has cleared
/// their connections to the support.
inline void VBraceJoint() {
    using namespace brace;
    JointUnits("US");
    const JointScale s;
    JointConfiguration = 1;
    ElectrodeName = "E70XX";
    Member(1, "W16X26", "A992", 0);
    for (int m = 3; m <= 4; ++m) {
        Member(m, "HSS6X6X3/8", "A500-B-46", 4);
        BraceEndConnection[m] = "Welded";
        GussetData[m].BraceGap = -s(6);
        BraceSetback[m] = s(15);
        BraceWelds[m].WeldSize = s(0.25f);
        Gusset(m, s, 0.5f);
    }
}

/// A column base (configuration 2): W14X90 column, one welded HSS brace on
/// a directly welded gusset, the base plate.
inline void ColumnBaseJoint() {
    using namespace brace;
    JointUnits("US");
    const JointScale s;
    JointConfiguration = 2;
    ElectrodeName = "E70XX";
    Member(0, "W14X90", "A992", 0);
    Member(3, "HSS6X6X3/8", "A500-B-46", 4);
    BraceEndConnection[3] = "Welded";
    GussetData[3].BraceGap = -s(6);
    BraceSetback[3] = s(15);
    BraceWelds[3].WeldSize = s(0.25f);
    Gusset(3, s, 0.5f);
    ColumnConnectionType[3] = "Direct Welding";
    GussetColumnWeld[3] = s(0.25f);
    BasePlate.LengthLeft = s(12);
    BasePlate.LengthRight = s(24);
    BasePlate.BasePlateExtension = s(2);
    BasePlate.Thickness = s(1.25f);
    BasePlate.BasePlateCornerClip = s(1);
}

inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// The result file of the joint in memory, header, body and closing lines,
/// written to `path` as a batch run writes it; returns its text.
inline std::string WriteResultFile(const std::string& path) {
    ::XmlIndent = 2;
    ::XmlOpenElements.clear();
    platform::Open(kXmlChannel, path, platform::OpenMode::Output);
    try {
        brace::WriteXmlResultHeader();
        brace::WriteXmlResults();
    } catch (...) {
        platform::Close(kXmlChannel);
        throw;
    }
    brace::WriteXmlResultClosing();
    platform::Close(kXmlChannel);
    return FileText(path);
}

/// `text` with its line ends as LF alone, as the tests search and edit it.
inline std::string Lf(std::string text) {
    std::erase(text, '\r');
    return text;
}

} // namespace brace_test
