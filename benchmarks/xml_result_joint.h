// The two-sided joint of the result file benchmarks: a W18X50 on each side
// of a W14X90 flange with bolted flange plates and a single plate, and its
// whole result file as the report run writes it.
#pragma once

#include "benchmarks/bench_session.h"
#include "exchange/xml_result.h"
#include "kernel/design_sides.h"
#include "kernel/xml_lines.h"
#include "model/materials.h"
#include "platform/files/channels.h"
#include "records/batch_state.h"
#include "records/design_side_state.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "windows/kestrum_win.h"

#include <string>

namespace bench {

/// A W18X50 on each side of a W14X90 flange with bolted flange plates and
/// a single plate, as the designers leave the working records.
inline void SetUpJoint() {
    bench::StartUsSession("AISC14");
    ConnectionTypeCode = kBeamToColumnFlange;
    bench::Section(Column, "W14X90");
    bench::Section(RBeam, "W18X50");
    bench::Section(LBeam, "W18X50");
    RBeam.M = LBeam.M = 150;
    TopPlate.BoltedOrWelded = "Bolted";
    TopPlate.Material = "A36";
    TopPlate.BoltLines = 2;
    TopPlate.BoltRows = 4;
    TopPlate.SupportWeldType = "FF";
    WebPlate.Material = "A36";
    WebPlate.BoltLines = 1;
    bench::Bolts(1.5f, 1.5f);
    TopPlateBolts = ShearPlateBolts = CurrentBolt;
    BatchMode = -1;
    XmlOutput = -1;
    // The grades a result file may name are the main window's, as the
    // program's start-up lists them.
    platform::ComboBox& grades = KestrumWin().MaterialList(0);
    grades.Clear();
    for (const SteelGrade& g : USSteelGrades())
        grades.AddItem(g.name);
    grades.AddItem("Add Material");
}

inline void Side(const char* side) {
    SideName = side;
    RightSideActive = SideName == "Right" ? -1 : 0;
    LeftSideActive = SideName == "Left" ? -1 : 0;
    Beam = SideName == "Right" ? RBeam : LBeam;
    std::string part = "Flange Plates";
    std::string kind = "Moment";
    exchange::PrintSummaryForInterface(part, kind);
    part = "Single Plate";
    kind = "Shear";
    exchange::PrintSummaryForInterface(part, kind);
}

/// The whole file of the joint, as the report run writes it.
inline void WriteResultFile(const std::string& path) {
    platform::Open(kXmlChannel, path, platform::OpenMode::Output);
    platform::Ch(kXmlChannel).Print("<KestrumWin6_XML_OUTPUT version = \"2.0\">");
    platform::Ch(kXmlChannel).Print("<CONNECTION_ID value = \"C1\">");
    WriteXMLLine("WORKING_DIRECTORY", "/tmp/");
    WriteXMLLine(exchange::ConName(), "");
    WriteXMLLine("SPECIFICATION", Spec);
    WriteXMLLine("UNITS", Units);
    Side("Right");
    Side("Left");
    XmlCloseOpenElements(0);
    WriteXMLLine("CONNECTION_ID", "/");
    platform::Ch(kXmlChannel).Print("</KestrumWin6_XML_OUTPUT>");
    platform::Close(kXmlChannel);
}

} // namespace bench
