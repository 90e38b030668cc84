// The main window's FEMA-350 frame of a started program: the type list sets
// the framing options and bolt boxes, "Close" refuses incomplete input and
// otherwise sets the side up, runs its type and designs, and the bolt boxes
// offer the FEMA bolts. The joint: a W24X76 right beam of A992 on a W14X132
// column, 30 ft span, 12 ft story, 1.2 k/ft, A36 plates, E70XX.
#include "tests/ui/seismic/seismic_fixture.h"

#include "design/seismic/fema_values.h"
#include "kernel/bolt_globals.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "records/globals.h"
#include "records/material_globals.h"
#include "records/seismic_records.h"
#include "ui/seismic/fema_frame.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

#define FEMA_FRAME_NEAR_PCT(actual, expected, pct)                                                 \
    EXPECT_NEAR((actual), (expected), std::fabs(static_cast<double>(expected)) * (pct) / 100.0)

class FemaFrame : public SeismicTest {
  protected:
    /// FEMA-350 chosen in the seismic dialog for the joint, the frame shown
    /// for the right side with the typical input typed, type `type`.
    void Open(int16_t type, int16_t module = 2) {
        Joint(module == 2 ? "W14X132" : "W360X196", module == 2 ? "W24X76" : "W610X101", "",
              module);
        SeismicDialogOpen();
        ASSERT_TRUE(platform::Click(SeismicDesign2005().SeismicDesignOptions(2)));
        SeismicDesign2005().Hide();
        KestrumWinForm& main = KestrumWin();
        RightSideActive = -1;
        LeftSideActive = 0;
        main.FEMAframe.SetVisible(true);
        if (type >= 0) {
            ASSERT_TRUE(platform::Choose(main.FemaConTypeList(0), type));
        }
        ASSERT_TRUE(platform::Click(main.FemaFraming(0)));
        const std::vector<std::string> typed{"30", "12", "1.2", "0", "0"};
        for (int16_t i = 0; i < 5; ++i)
            main.FemaParameterValues(i).SetText(typed[static_cast<std::size_t>(i)]);
        main.Sh_Shf.SetValue(platform::kChecked);
        main.BeamData(0).SetText("0.5");
        main.BeamData(1).SetText("1.5");
        main.BeamData(2).SetText("2");
        main.BeamData(3).SetText("3");
        prompts_.Clear();
    }

    static bool Close() { return platform::Click(KestrumWin().CloseFemaFrame(0)); }
};

TEST_F(FemaFrame, TypeListSetsFramingAndBoltBoxes) {
    struct Case {
        int16_t type;
        bool smf, web, flange;
    };
    const Case cases[] = {
        {0, false, true, false}, {1, true, false, false}, {2, true, false, false},
        {3, true, true, false},  {4, true, false, false}, {5, true, false, true},
        {6, true, false, true},  {7, true, true, true},   {8, true, true, true},
    };
    Open(-1);
    KestrumWinForm& main = KestrumWin();
    for (const Case& c : cases) {
        BoltData chosen;
        chosen.Diameter = 0.875f;
        FemaWebBolts = chosen;
        FemaFlangeBolts = chosen;
        main.FemaParameterValues(5).SetText("web");
        main.FemaParameterValues(6).SetText("flange");
        ASSERT_TRUE(platform::Choose(main.FemaConTypeList(0), c.type));
        const std::string code(FemaTypes[static_cast<std::size_t>(c.type)].code);
        EXPECT_EQ(main.FemaFraming(1).Enabled(), c.smf) << code;
        EXPECT_TRUE(main.FemaFraming(0).Enabled()) << code;
        EXPECT_EQ(main.FemaParameterValues(5).Enabled(), c.web) << code;
        EXPECT_EQ(main.FemaParameters(5).Enabled(), c.web) << code;
        EXPECT_EQ(main.FemaParameterValues(6).Enabled(), c.flange) << code;
        EXPECT_EQ(main.FemaParameterValues(5).Text(), c.web ? "web" : "") << code;
        EXPECT_EQ(main.FemaParameterValues(6).Text(), c.flange ? "flange" : "") << code;
        EXPECT_EQ(FemaWebBolts == DefaultBolt, !c.web) << code;
        EXPECT_EQ(FemaFlangeBolts == DefaultBolt, !c.flange) << code;
    }
    // The selected framing stays where it was.
    ASSERT_TRUE(platform::Choose(main.FemaConTypeList(0), 1));
    ASSERT_TRUE(platform::Click(main.FemaFraming(1)));
    EXPECT_EQ(Framing, "SMF");
    ASSERT_TRUE(platform::Choose(main.FemaConTypeList(0), 0));
    EXPECT_TRUE(main.FemaFraming(1).Value());
    ASSERT_TRUE(platform::Click(main.FemaFraming(0)));
    EXPECT_EQ(Framing, "OMF");
}

TEST_F(FemaFrame, CloseRefusesIncompleteInput) {
    struct Case {
        const char* what;
        int16_t box;
        const char* text;
    };
    const Case cases[] = {
        {"no span", 0, ""},          {"span not a number", 0, "abc"},
        {"negative span", 0, "-30"}, {"span nan", 0, "nan"},
        {"no height", 1, ""},        {"zero height", 1, "0"},
        {"Pg without Lp", 3, "5"},   {"no web bolts", 5, ""},
    };
    for (const Case& c : cases) {
        Restart();
        Open(0);
        KestrumWinForm& main = KestrumWin();
        main.FemaParameterValues(5).SetText("bolts");
        main.FemaParameterValues(c.box).SetText(c.text);
        const FemaData before = Fema;
        const int designs = designs_;
        ASSERT_TRUE(Close()) << c.what;
        EXPECT_EQ(Messages(), std::vector<std::string>{"Incomplete Data!"}) << c.what;
        EXPECT_EQ(Fema, before) << c.what;
        EXPECT_EQ(designs_, designs) << c.what;
        EXPECT_TRUE(main.FEMAframe.Visible()) << c.what;
    }
    // Shf is needed only without the check box.
    Restart();
    Open(1);
    KestrumWinForm& main = KestrumWin();
    main.Sh_Shf.SetValue(platform::kUnchecked);
    main.FemaParameterValues(7).SetText("-5");
    ASSERT_TRUE(Close());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Incomplete Data!"});
    main.FemaParameterValues(7).SetText("19.29");
    prompts_.Clear();
    const int designs = designs_;
    ASSERT_TRUE(Close());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(designs_, designs + 1);
    EXPECT_FLOAT_EQ(Fema.Shf, 19.29f);
}

TEST_F(FemaFrame, CloseSetsUpTheBoltedWebSideAndDesignsIt) {
    Open(0);
    KestrumWinForm& main = KestrumWin();
    main.FemaParameterValues(5).SetText("1\"\u00D8 A490-X -STD ");
    // The side's 1 in. web bolts with the 1.875 in. edge a single plate of
    // short slots designed before left them, and the working bolts of
    // another joint's design.
    FemaWebBolts.Diameter = 1;
    FemaWebBolts.EdgeTrans = 1.875f;
    ShearPlateBolts.EdgeTrans = 2.25f;
    const int designs = designs_;
    ASSERT_TRUE(Close());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(designs_, designs + 1);
    EXPECT_FALSE(main.FEMAframe.Visible());
    EXPECT_EQ(Fema.TypeCode, "WUF-B");
    EXPECT_EQ(Fema.TypeIndex, 0);
    EXPECT_EQ(Fema.Description, "Welded Unreinforced Flanges - Bolted Web");
    EXPECT_FLOAT_EQ(Fema.L, 360);
    EXPECT_FLOAT_EQ(Fema.H, 144);
    EXPECT_FLOAT_EQ(Fema.Wg, 0.1f);
    EXPECT_EQ(Fema.PlateMaterial, "A36");
    EXPECT_EQ(RFema.PlateMaterial, "A36");
    EXPECT_EQ(LFema.PlateMaterial, "A36");
    EXPECT_EQ(ElectrodeName, "E70XX");
    EXPECT_FLOAT_EQ(Fexx, 70);
    FEMA_FRAME_NEAR_PCT(Fema.Sh, 19.29f, 0.5);
    EXPECT_FLOAT_EQ(Fema.Shf, Fema.Sh) << "-100 before the type, Sh after it";
    FEMA_FRAME_NEAR_PCT(Fema.Mf, 13783, 0.5);
    FEMA_FRAME_NEAR_PCT(Fema.Myf, 10547, 0.5);
    FEMA_FRAME_NEAR_PCT(Fema.Vf, 97.10f, 0.5);
    EXPECT_FLOAT_EQ(RBeam.M, Fema.Myf);
    EXPECT_FLOAT_EQ(RBeam.V, Fema.Vf);
    EXPECT_EQ(RBeam.MomentKind, "Direct Welding");
    EXPECT_EQ(RMomentType, "Direct Welding");
    EXPECT_EQ(RShearType, "Single Plate");
    EXPECT_EQ(RFemaDirectFlangeWeld, -1);
    EXPECT_EQ(RFema, Fema);
    EXPECT_EQ(RWebPlate.Material, "A36");
    EXPECT_EQ(RWebPlate.BoltedOrWelded, "Bolted");
    EXPECT_EQ(RWebPlateCount, 1);
    // The web edge distance typed below the bolt group's is raised to the
    // least edge of a 1 in. bolt, not to an edge another plate left.
    EXPECT_FLOAT_EQ(RBeam.Lh, 1.75f);
    EXPECT_EQ(main.BeamData(1).Text(), "1.75");
    EXPECT_FLOAT_EQ(RBeam.EndOffset, 0.5f);
}

TEST_F(FemaFrame, CloseTakesDefaultsForTypeMaterialAndElectrode) {
    Open(-1);
    KestrumWinForm& main = KestrumWin();
    main.FemaWelds.SetListIndex(-1);
    main.FemaParameterValues(5).SetText("web");
    main.FemaParameterValues(6).SetText("flange");
    ASSERT_TRUE(Close());
    EXPECT_EQ(main.FemaConTypeList(0).ListIndex(), 7);
    EXPECT_EQ(Fema.TypeCode, "BFP");
    EXPECT_EQ(main.FemaWelds.Text(), "E70XX");
    EXPECT_EQ(ElectrodeName, "E70XX");
    EXPECT_EQ(RBeam.MomentKind, "Flange Plates");
    EXPECT_EQ(RFemaDirectFlangeWeld, 0);
    // The plate's two bolt lines stand at the beam's gage, where the block
    // shear and the drawing read them.
    ASSERT_GT(RBeam.Gage, 0);
    EXPECT_EQ(RTopPlate.BoltLines, 2);
    EXPECT_FLOAT_EQ(RTopPlate.InnerGage, RBeam.Gage);
}

TEST_F(FemaFrame, IntermediateFramingIsSpecialForTheRecordOnly) {
    Open(0);
    KestrumWinForm& main = KestrumWin();
    main.FemaParameterValues(5).SetText("bolts");
    Fema.Mf = 1234;
    Framing = "IMF";
    ASSERT_TRUE(Close());
    EXPECT_EQ(RFema.Framing, "IMF");
    EXPECT_FLOAT_EQ(RFema.Mf, 1234) << "the type routine returned";
    // Fema itself took SMF before the copy kept the side's framing.
    EXPECT_EQ(Fema.Framing, "SMF");
    // The far hinge stays "take Sh" when no type routine stored the Sh used.
    EXPECT_FLOAT_EQ(RFema.Shf, -100);
}

TEST_F(FemaFrame, EachWeldedTypeGivesTheBeamItsDesignMomentAndShear) {
    struct Case {
        int16_t type;
        const char* moment; // the Fema field the beam's M takes
        bool shear;         // whether V is the face shear (else 0)
        const char* carrier;
        int16_t directWeld;
    };
    const Case cases[] = {
        {0, "Myf", true, "Direct Welding", -1}, {1, "Mc", false, "Direct Welding", -1},
        {2, "Mf", true, "Direct Welding", 0},   {3, "Mf", true, "Direct Welding", -1},
        {4, "Myf", false, "Flange Plates", 0},
    };
    for (const Case& c : cases) {
        Restart();
        Open(c.type);
        KestrumWin().FemaParameterValues(5).SetText("1\"\u00D8 A490-X -STD ");
        ASSERT_TRUE(Close()) << c.type;
        EXPECT_TRUE(Messages().empty()) << c.type;
        const std::string m = c.moment;
        const float expected = m == "Myf" ? Fema.Myf : m == "Mc" ? Fema.Mc : Fema.Mf;
        EXPECT_GT(expected, 0) << c.type;
        EXPECT_FLOAT_EQ(RBeam.M, expected) << c.type;
        EXPECT_FLOAT_EQ(RBeam.V, Fema.Vf) << c.type;
        EXPECT_EQ(RBeam.V > 0, c.shear) << c.type;
        EXPECT_EQ(RBeam.MomentKind, c.carrier) << c.type;
        EXPECT_EQ(RFemaDirectFlangeWeld, c.directWeld) << c.type;
        EXPECT_EQ(RFema, Fema) << c.type;
        EXPECT_EQ(RWebPlate, WebPlate) << c.type;
    }
}

TEST_F(FemaFrame, MetricInputIsHeldInMillimetresAndNewtons) {
    Open(1, 1);
    KestrumWinForm& main = KestrumWin();
    main.FemaParameterValues(0).SetText("9");
    main.FemaParameterValues(2).SetText("20");
    main.FemaParameterValues(3).SetText("50");
    main.FemaParameterValues(4).SetText("2");
    main.FemaWelds.SetListIndex(-1);
    ASSERT_TRUE(Close());
    EXPECT_TRUE(Messages().empty());
    EXPECT_FLOAT_EQ(Fema.L, 9000);
    EXPECT_FLOAT_EQ(Fema.Pg, 50000);
    EXPECT_FLOAT_EQ(Fema.Wg, 20);
    EXPECT_FLOAT_EQ(Fema.Lp, 2000);
    EXPECT_EQ(ElectrodeName, "E48XX");
    EXPECT_FLOAT_EQ(Fexx, 480);
}

TEST_F(FemaFrame, FirstBoltClicksOfferTheFemaBolts) {
    Open(7);
    KestrumWinForm& main = KestrumWin();
    // What the bolt selection is shown on, answered with OK.
    BoltData offered;
    const auto answer = [&offered](const char* spacing = nullptr) {
        platform::Headless().QueueModal("BoltSelection", [&offered, spacing](platform::Form&) {
            offered = CurrentBolt;
            if (spacing) platform::Type(BoltSelection().MinSpacing, spacing);
            platform::Click(BoltSelection().CmdOK);
        });
    };
    answer();
    ASSERT_TRUE(platform::Click(main.FemaParameterValues(6)));
    EXPECT_FLOAT_EQ(offered.Diameter, 1);
    EXPECT_EQ(offered.Grade, "A490");
    EXPECT_EQ(offered.HoleType, "OVS ");
    EXPECT_EQ(BoltComponent, "Flange Plate");
    EXPECT_FLOAT_EQ(FemaFlangeBolts.Diameter, 1);
    EXPECT_EQ(FemaFlangeBolts.HoleType, "OVS ");
    // 3 d in quarter inches; edges at least the sheared-edge minimum.
    EXPECT_FLOAT_EQ(FemaFlangeBolts.SpacingLong, 3);
    EXPECT_FLOAT_EQ(FemaFlangeBolts.SpacingTrans, 3);
    EXPECT_GE(FemaFlangeBolts.EdgeLong, 1.25f);
    EXPECT_GE(FemaFlangeBolts.EdgeTrans, 1.25f);
    CurrentBolt = FemaFlangeBolts;
    EXPECT_EQ(main.FemaParameterValues(6).Text(), FemaBoltDesignation());
    EXPECT_EQ(main.FemaParameterValues(6).Text().substr(0, 9), "1\"\u00D8 A490");

    // A person's 2 2/3 d is raised to the quarter inch above it.
    answer("2 2/3d");
    ASSERT_TRUE(platform::Click(main.FemaParameterValues(5)));
    EXPECT_FLOAT_EQ(offered.Diameter, 1);
    EXPECT_EQ(offered.HoleType, "SSLN");
    EXPECT_EQ(BoltComponent, "Web Plate");
    // 2 2/3 d up to the quarter: 10.68 / 4 = 2.67 -> 2.75.
    EXPECT_FLOAT_EQ(FemaWebBolts.SpacingLong, 2.75f);
    EXPECT_FLOAT_EQ(FemaWebBolts.SpacingTrans, 2.75f);
    CurrentBolt = FemaWebBolts;
    EXPECT_EQ(main.FemaParameterValues(5).Text(), FemaBoltDesignation());

    // Other boxes open nothing.
    const auto shows = platform::Headless().ModalShows().size();
    ASSERT_TRUE(platform::Click(main.FemaParameterValues(7)));
    ASSERT_TRUE(platform::Click(main.FemaParameterValues(0)));
    EXPECT_EQ(platform::Headless().ModalShows().size(), shows);
}

TEST_F(FemaFrame, FlangeBoltsKeepTheirStrengthPerThreeQuartersOfTheArea) {
    // A double split tee's flange bolts in standard holes: A490-X.
    Open(8);
    AiscEdition = "AISC13";
    KestrumWinForm& main = KestrumWin();
    platform::Headless().QueueModal(
        "BoltSelection", [](platform::Form&) { platform::Click(BoltSelection().CmdOK); });
    ASSERT_TRUE(platform::Click(main.FemaParameterValues(6)));
    EXPECT_EQ(BoltComponent, "Flange Tee Stem");
    EXPECT_EQ(FemaFlangeBolts.HoleType, "STD ");
    ASSERT_EQ(FemaFlangeBolts.ConnectionType, "X ");
    EXPECT_EQ(main.FemaParameterValues(6).Text(), "1\"\u00D8 A490-X -STD ");
    // 56.25 Ab / (0.75 Ab).
    FEMA_FRAME_NEAR_PCT(FemaFlangeBolts.BoltStrength, 75, 0.5);
}

TEST_F(FemaFrame, ReadMeExplainsTheInputs) {
    Open(0);
    ASSERT_TRUE(platform::Click(KestrumWin().CloseFemaFrame(1)));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].substr(0, 65),
              "L = Length of the beam from Centerline to Centerline of columns\r\n");
    EXPECT_NE(Messages()[0].find("\r\nShf = Distance to far end hinge from the far end column CL."),
              std::string::npos);
}

} // namespace
