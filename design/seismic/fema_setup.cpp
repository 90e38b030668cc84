#include "design/seismic/fema_setup.h"

#include "design/seismic/fema_types.h"
#include "kernel/bolt_rules.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "windows/kestrum_win.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

/// The code between "(" and the last character of a type list text.
std::string FemaSetupCode(const std::string& text) {
    const std::size_t open = text.find('(');
    if (open == std::string::npos || text.size() < open + 2) return {};
    return text.substr(open + 1, text.size() - open - 2);
}

/// The list text before " (", leading blanks removed.
std::string FemaSetupDescription(const std::string& text) {
    const std::size_t open = text.find('(');
    std::string d = open == std::string::npos ? text : text.substr(0, open > 0 ? open - 1 : 0);
    d.erase(0, d.find_first_not_of(' ') == std::string::npos ? d.size() : d.find_first_not_of(' '));
    return d;
}

/// The number after an electrode name's first character (E70XX: 70).
float FemaSetupElectrodeStrength(const std::string& name) {
    return name.size() > 1 ? TextToSingle(std::string_view(name).substr(1)) : 0.0f;
}

void FemaSetupPlateGrade(const std::string& material, float Fy, float Fu, PlateData& p) {
    p.Material = material;
    p.Fy = Fy;
    p.Fu = Fu;
}

/// The working records into the right or left side's.
void FemaSetupCopySide(bool right) {
    (right ? RFemaWebBolts : LFemaWebBolts) = FemaWebBolts;
    (right ? RFemaFlangeBolts : LFemaFlangeBolts) = FemaFlangeBolts;
    (right ? RFemaDirectFlangeWeld : LFemaDirectFlangeWeld) = FemaDirectFlangeWeld;
    (right ? RMomentType : LMomentType) = MomentType;
    (right ? RShearType : LShearType) = ShearType;
    (right ? RFema : LFema) = Fema;
    MemberData& beam = right ? RBeam : LBeam;
    beam = Beam;
    beam.MomentKind = MomentType;
    (right ? RShearPlateBolts : LShearPlateBolts) = FemaWebBolts;
    (right ? RWebPlate : LWebPlate) = WebPlate;
    (right ? RTopPlate : LTopPlate) = TopPlate;
    (right ? RBotPlate : LBotPlate) = BotPlate;
    (right ? RTopPlateBolts : LTopPlateBolts) = TopPlateBolts;
    (right ? RBotPlateBolts : LBotPlateBolts) = TopPlateBolts;
    (right ? REndPlate : LEndPlate) = EndPlate;
    (right ? REndPlateBolts : LEndPlateBolts) = EndPlateBolts;
    (right ? REndPlateWeldType : LEndPlateWeldType) = EndPlateWeldType;
    (right ? RTopTee : LTopTee) = TopTee;
    (right ? RBotTee : LBotTee) = BotTee;
    (right ? RTeeFlangeBolts : LTeeFlangeBolts) = FemaFlangeBolts;
    (right ? RTeeStemBolts : LTeeStemBolts) = FemaFlangeBolts;
}

} // namespace

float FemaBoltLeastEdge(float d) {
    return ConvertInteger(MinShearedEdge(d), 4);
}

std::string FemaFramingTaken() {
    return Framing.empty() || Framing == "IMF" ? "SMF" : Framing;
}

void SetFEMA350_Variables() {
    KestrumWinForm& main = KestrumWin();
    const bool right = RightSideActive != 0;
    const bool left = !right && LeftSideActive != 0;
    if (right)
        Beam = RBeam;
    else if (left)
        Beam = LBeam;
    Fema.Framing = FemaFramingTaken();

    const bool metric = Units == "Metric";
    const auto box = [&main](int16_t i) {
        return TextToSingle(main.FemaParameterValues(i).Text());
    };
    const float lengthFactor = metric ? 1000.0f : 12.0f;
    Fema.L = lengthFactor * box(0);
    Fema.H = lengthFactor * box(1);
    Fema.Lp = lengthFactor * box(4);
    Fema.Wg = metric ? box(2) : box(2) / 12;
    Fema.Pg = metric ? 1000 * box(3) : box(3);
    Fema.RyBeam = static_cast<float>(ExpYieldStr(Beam.Fy));
    Fema.RyColumn = static_cast<float>(ExpYieldStr(Column.Fy));

    const std::string plateMaterial = main.FemaMaterial.Text();
    Fema.PlateMaterial = RFema.PlateMaterial = LFema.PlateMaterial = plateMaterial;
    const auto grade = static_cast<std::size_t>(GetMaterialListIndex(plateMaterial));
    if (grade < MaterialFy.size()) {
        CurrentFy = MaterialFy[grade];
        CurrentFu = MaterialFu[grade];
    }
    Fema.Shf = main.Sh_Shf.Value() == platform::kChecked ? -100.0f : box(7);
    ElectrodeName = main.FemaWelds.Text();
    Fexx = FemaSetupElectrodeStrength(ElectrodeName) * (metric ? 10.0f : 1.0f);

    platform::ComboBox& types = main.FemaConTypeList(0);
    const std::string listText = types.Text();
    const std::string code = FemaSetupCode(listText);
    const std::string previousCode = Fema.TypeCode;
    Fema.TypeIndex = types.ListIndex();
    Fema.TypeCode = code;
    Fema.Description = FemaSetupDescription(listText);
    // A new type places its drawing's annotations afresh.
    if (code != previousCode) {
        CalloutPlaced.fill(0);
        WeldSymPlaced.fill(0);
    }

    // Beam parameters; the web edge distance never below the least edge the
    // frame gives the side's web bolts. The edge the bolts carry may be the
    // one a single plate designed before raised for its own slotted holes,
    // which the beam's holes do not need: taken for the beam, it made a
    // joint designed again from its own result differ from it.
    Beam.EndOffset = TextToSingle(main.BeamData(0).Text());
    Beam.Lh = TextToSingle(main.BeamData(1).Text());
    const float webBoltEdge =
        FemaWebBolts.Diameter > 0 ? FemaBoltLeastEdge(FemaWebBolts.Diameter) : 0;
    if (webBoltEdge > Beam.Lh) {
        Beam.Lh = webBoltEdge;
        main.BeamData(1).SetText(PlainNumberText(Beam.Lh));
    }
    Beam.ef = TextToSingle(main.BeamData(2).Text());
    TobToFirstBolt = TextToSingle(main.BeamData(3).Text());

    // The shear side: one single plate of the frame's grade.
    const std::string webBoltText = main.FemaParameterValues(5).Text();
    const std::string flangeBoltText = main.FemaParameterValues(6).Text();
    Beam.ShearKind = "Single Plate";
    FemaSetupPlateGrade(plateMaterial, CurrentFy, CurrentFu, WebPlate);
    WebPlateCount = RWebPlateCount = LWebPlateCount = 1;
    WebPlate.BoltText = webBoltText;

    const bool us = !metric;
    if (code == "WUF-B") {
        FemaDirectFlangeWeld = -1;
        Beam.MomentKind = "Direct Welding";
        ShearPlateBolts = FemaWebBolts;
        WeldedUnreinforcedFlangeBoltedWeb();
    } else if (code == "WUF-W") {
        FemaDirectFlangeWeld = -1;
        Beam.MomentKind = "Direct Welding";
        WeldedUnreinforcedFlangeWeldedWeb();
    } else if (code == "FF") {
        FemaDirectFlangeWeld = 0;
        Beam.MomentKind = "Direct Welding";
        FreeFlangeConnection();
    } else if (code == "RBS") {
        FemaDirectFlangeWeld = -1;
        Beam.MomentKind = "Direct Welding";
        WebPlate.BoltedOrWelded = "Bolted";
        ShearPlateBolts = FemaWebBolts;
        WebPlate.BoltText = webBoltText;
        ReducedBeamSectionConnection();
    } else if (code == "WFP") {
        FemaDirectFlangeWeld = 0;
        Beam.MomentKind = "Flange Plates";
        TopPlate.BoltedOrWelded = "Welded";
        FemaSetupPlateGrade(us ? "A572-50" : "A572M-50", us ? 50.0f : 345.0f, us ? 65.0f : 450.0f,
                            TopPlate);
        TopPlate.BoltText = flangeBoltText;
        BotPlate = TopPlate;
        WeldedFlangePlateConnection();
        BotPlate = TopPlate;
    } else if (code == "BUEP" || code == "BSEP") {
        FemaDirectFlangeWeld = 0;
        Beam.MomentKind = "End Plate";
        Beam.ShearKind.clear();
        EndPlateBolts = FemaFlangeBolts;
        EndPlate.Material = us ? "A36" : "A36M";
        EndPlate.Fy = us ? 36.0f : 250.0f;
        EndPlate.Fu = us ? 58.0f : 400.0f;
        EndPlate.BoltText = flangeBoltText;
        if (code == "BUEP")
            BoltedUnstiffenedEndPlateConnection();
        else
            BoltedStiffenedEndPlateConnection();
    } else if (code == "BFP") {
        FemaDirectFlangeWeld = 0;
        Beam.MomentKind = "Flange Plates";
        TopPlate.BoltedOrWelded = "Bolted";
        TopPlate.BoltLines = 2;
        // Two lines stand at the beam's gage: a plate of two lines reads
        // its inner gage (block shear, drawing), one of four its outer.
        TopPlate.InnerGage = Beam.Gage;
        TopPlate.OuterGage = Beam.Gage;
        TopPlateBolts = FemaFlangeBolts;
        BotPlateBolts = FemaFlangeBolts;
        WebPlate.BoltedOrWelded = "Bolted";
        ShearPlateBolts = FemaWebBolts;
        WebPlate.BoltText = webBoltText;
        FemaSetupPlateGrade(plateMaterial, CurrentFy, CurrentFu, TopPlate);
        TopPlate.BoltText = flangeBoltText;
        BoltedFlangePlateConnection();
        BotPlate = TopPlate;
    } else if (code == "DST") {
        FemaDirectFlangeWeld = 0;
        Beam.MomentKind = "Tee";
        FlangeTee.StemConnection = "Bolted";
        TeeFlangeBolts = FemaFlangeBolts;
        TeeStemBolts = FemaFlangeBolts;
        FlangeTee.FlangeBoltText = flangeBoltText;
        FlangeTee.StemBoltText = flangeBoltText;
        WebPlate.BoltedOrWelded = "Bolted";
        ShearPlateBolts = FemaWebBolts;
        FlangeTee.Material = us ? "A572-50" : "A572M-345";
        FlangeTee.Fy = us ? 50.0f : 345.0f;
        FlangeTee.Fu = us ? 65.0f : 450.0f;
        DoubleSplitTeeConnection();
        TopTee = FlangeTee;
        BotTee = FlangeTee;
        TeeFlangeBolts = FemaFlangeBolts;
    }

    // The beam's design moment and shear from the type's results.
    float moment = Fema.Myf;
    if (code == "BFP" || code == "DST")
        moment = 1.2f * Fema.Myf;
    else if (code == "RBS" || code == "FF" || code == "BUEP" || code == "BSEP")
        moment = Fema.Mf;
    Beam.M = MomentScale != 0 ? moment / MomentScale : moment;
    if (Beam.M == 0) Beam.M = Fema.Mc;
    Beam.V = Fema.Vf;
    MomentType = Beam.MomentKind;
    ShearType = Beam.ShearKind;

    // The side's records, whatever the type: a side keeps what the working
    // records hold for the types it does not use.
    if (right)
        FemaSetupCopySide(true);
    else if (left)
        FemaSetupCopySide(false);
    RFema.Framing = Framing;
    LFema.Framing = Framing;
}
