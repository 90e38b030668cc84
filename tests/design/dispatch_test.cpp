// The moment and shear dispatchers, as tables of cases: which designer runs
// and what it is given.
#include "design/dispatch.h"
#include "tests/design/shear/design_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace design_test;

/// What the stand-in designers saw of one call.
struct Call {
    std::string designer;
    float H = 0, V = 0, maxLength = 0, minLength = 0;
};

class DispatchTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        Designers& d = DispatchedDesigners;
        const auto moment = [this](const char* name) {
            return [this, name] { calls_.push_back({name}); };
        };
        d.FlangeAngles = moment("DesignFlangeAngles");
        d.MomentEndPlate = moment("DesignMomentEndPlate");
        d.MomentTee = moment("DesignMomentTee");
        d.DirectlyWelded = moment("DesignDirectlyWelded");
        d.FlangeSplicePlate = moment("DesignFlangeSplicePlate");
        d.FlangePlatestoWeb = moment("DesignFlangePlatestoWeb");
        d.FlangePlates = moment("DesignFlangePlates");
        d.ClipAngles = [this](float& max, float& min) {
            calls_.push_back({"DesignClipAngles", 0, 0, max, min});
        };
        d.WebTee = [this](float& max, float& min) {
            calls_.push_back({"DesignWebTee", 0, 0, max, min});
        };
        d.Seat = [this](float& V) { calls_.push_back({"DesignSeat", 0, V}); };
        d.SinglePlatewoMoment = [this](float& H, float& V, float& max, float& min) {
            calls_.push_back({"DesignSinglePlatewoMoment", H, V, max, min});
        };
        d.SinglePlatewMoment = [this](float& H, float& V, float& max, float& min) {
            calls_.push_back({"DesignSinglePlatewMoment", H, V, max, min});
        };
        d.ShearEndPlate = [this](float& H, float& V, float& min, float& max) {
            calls_.push_back({"DesignShearEndPlate", H, V, max, min});
        };
    }
    void TearDown() override {
        DispatchedDesigners = RealDesigners();
        DesignTest::TearDown();
    }

    std::vector<Call> calls_;
};

TEST_F(DispatchTest, MomentCarrierChoosesTheDesignerAndTheFlangeElements) {
    FlangeAngle.Thickness = 0.5f;
    FlangeTee.tw = 0.6f;
    SpliceBotPlate.Thickness = 0.7f;
    SpliceTopPlate.Thickness = 0.75f;
    MomToWebBotPlate.Thickness = 0.8f;
    MomToWebTopPlate.Thickness = 0.85f;
    BotPlate.Thickness = 0.9f;
    TopPlate.Thickness = 1.0f;
    struct Case {
        const char* kind;
        int16_t code;
        float M;
        const char* designer; // "" for none
        float tpBot, tpTop;   // -1: left as they were
    };
    const Case cases[] = {
        {"Angles", kBeamToColumnFlange, 1200, "DesignFlangeAngles", 0.5f, 0.5f},
        {"End Plate", kBeamToColumnFlange, 1200, "DesignMomentEndPlate", 0, 0},
        {"Tee", kBeamToColumnWeb, 1200, "DesignMomentTee", 0.6f, 0.6f},
        {"Direct Welding", kBeamToHssColumn, 1200, "DesignDirectlyWelded", 0, 0},
        {"Flange Plates", kBeamToGirder, 1200, "DesignFlangeSplicePlate", 0.7f, 0.75f},
        {"Flange Plates", kBeamSplice, 1200, "DesignFlangeSplicePlate", 0.7f, 0.75f},
        {"Flange Plates", kBeamToColumnWeb, 1200, "DesignFlangePlatestoWeb", 0.8f, 0.85f},
        {"Flange Plates", kBeamToColumnFlange, 1200, "DesignFlangePlates", 0.9f, 1.0f},
        {"Flange Plates", kBeamToHssColumn, 1200, "DesignFlangePlates", 0.9f, 1.0f},
        {"Flange Plates", kFema350, 1200, "DesignFlangePlates", 0.9f, 1.0f},
        {"Angles", kBeamToColumnFlange, 0, "", -1, -1},     // no moment
        {"None", kBeamToColumnFlange, 1200, "", -1, -1},    // no carrier
        {"", kBeamToColumnFlange, 1200, "", -1, -1},        // an empty choice
        {"Flanges", kBeamToColumnFlange, 1200, "", -1, -1}, // a text it does not know
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.code));
        calls_.clear();
        ConnectionTypeCode = c.code;
        Beam.MomentKind = c.kind;
        Beam.M = c.M;
        Beam.tpBot = Beam.tpTop = -1;
        DesignBeamtoColumnMoment();
        if (*c.designer) {
            ASSERT_EQ(calls_.size(), 1u);
            EXPECT_EQ(calls_[0].designer, c.designer);
        } else {
            EXPECT_TRUE(calls_.empty());
        }
        EXPECT_EQ(Beam.tpBot, c.tpBot);
        EXPECT_EQ(Beam.tpTop, c.tpTop);
    }
}

TEST_F(DispatchTest, ShearCarrierGetsItsLoadsAndWebDepth) {
    // The web depth of angles and tees is the clear web less two beam-side
    // welds, at most the girder's T (9.5 in. here, half 4.75); a single
    // plate takes Tclear; an end plate the web between the copes or the
    // flanges and half of it between the copes.
    struct Case {
        const char* shear;
        const char* moment;
        int16_t code;
        float V, p;
        int16_t extended;
        const char* designer;
        float H, Vgiven, maxLength, minLength;
    };
    const Case cases[] = {
        // W18X50, d 18, tw 0.355, A 14.7, Tclear 15.5, tf 0.57.
        {"Clip Angles", "None", kBeamToColumnFlange, 100, 20, 0, "DesignClipAngles", 10, 50, 15.5f,
         7.75f},
        {"Clip Angles", "None", kBeamToGirder, 100, 20, 0, "DesignClipAngles", 10, 50, 9.5f, 4.75f},
        // The web's share of 30 kips with an end plate: 30 x 18 x 0.355 / 14.7.
        {"Tee", "End Plate", kBeamToColumnFlange, 60, 30, 0, "DesignWebTee", 13.0408f, 60, 15.5f,
         7.75f},
        {"Tee", "Angles", kBeamToGirder, 60, 30, 0, "DesignWebTee", 13.0408f, 60, 9.5f, 4.75f},
        {"Tee", "Flange Plates", kBeamToColumnFlange, 60, 30, 0, "DesignWebTee", 0, 60, 15.5f,
         7.75f},
        {"Single Plate", "None", kBeamToColumnFlange, 50, 0, 0, "DesignSinglePlatewoMoment", 0, 50,
         15.5f, 7.75f},
        // An axial force makes the plate extended; a moment takes the force off it.
        {"Single Plate", "None", kBeamToColumnFlange, 50, 10, 0, "DesignSinglePlatewMoment", 10, 50,
         15.5f, 7.75f},
        {"Single Plate", "Tee", kBeamToColumnFlange, 50, 10, 0, "DesignSinglePlatewMoment", 0, 50,
         15.5f, 7.75f},
        {"Single Plate", "None", kBeamToColumnFlange, 50, 0, -1, "DesignSinglePlatewMoment", 0, 50,
         15.5f, 7.75f},
        // A beam splice always takes the plate with a moment.
        {"Single Plate", "None", kBeamSplice, 50, 0, 0, "DesignSinglePlatewMoment", 0, 50, 15.5f,
         7.75f},
        // d 18 less Max(DT 2, tf) and Max(DB 0, tf); half of 18 - 2.
        {"End Plate", "None", kBeamToColumnFlange, 60, 20, 0, "DesignShearEndPlate", 20, 60, 15.43f,
         8},
        {"Seated", "None", kBeamToColumnFlange, 40, 0, 0, "DesignSeat", 0, 40, 0, 0},
        {"Clip Angles", "None", kBeamToColumnFlange, 0, 20, 0, "", 0, 0, 0,
         0}, // no shear, no design
        {"Braces", "None", kBeamToColumnFlange, 60, 0, 0, "", 0, 0, 0, 0},
        // A moment text that is none of the carriers counts as "None": the
        // connection takes the whole shear and axial force.
        {"Clip Angles", "", kBeamToColumnFlange, 100, 20, 0, "DesignClipAngles", 10, 50, 15.5f,
         7.75f},
        {"Single Plate", "", kBeamToColumnFlange, 50, 0, 0, "DesignSinglePlatewoMoment", 0, 50,
         15.5f, 7.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shear) + " / " + c.moment + " " + std::to_string(c.code));
        calls_.clear();
        Beam = MemberData{};
        Beam.d = 18;
        Beam.tw = 0.355f;
        Beam.A = 14.7f;
        Beam.tf = 0.57f;
        Beam.T = Beam.Tclear = 15.5f;
        Beam.DT = std::string(c.shear) == "End Plate" ? 2.0f : 0.0f;
        Beam.V = c.V;
        Beam.p = c.p;
        Beam.ShearKind = c.shear;
        Beam.MomentKind = c.moment;
        Girder.T = 9.5f;
        ConnectionTypeCode = c.code;
        ClipAngle.NumberOfAngles = 2;
        WebPlateOptions.Extended = c.extended;
        AvailableWebDepth = HalfWebDepth = 0;
        DesignBeamtoColumnShear();
        if (!*c.designer) {
            EXPECT_TRUE(calls_.empty());
            continue;
        }
        ASSERT_EQ(calls_.size(), 1u);
        const Call& call = calls_[0];
        EXPECT_EQ(call.designer, c.designer);
        EXPECT_NEAR(call.maxLength, c.maxLength, 1e-4);
        EXPECT_NEAR(call.minLength, c.minLength, 1e-4);
        if (call.designer == "DesignClipAngles") {
            EXPECT_NEAR(ClipAngle.AxialPerAngle, c.H, 1e-4);
            EXPECT_NEAR(ClipAngle.ShearPerAngle, c.Vgiven, 1e-4);
        } else if (call.designer == "DesignWebTee") {
            EXPECT_NEAR(WebTee.H, c.H, 1e-4);
            EXPECT_EQ(WebTee.V, c.Vgiven);
        } else {
            EXPECT_NEAR(call.H, c.H, 1e-4);
            EXPECT_EQ(call.V, c.Vgiven);
        }
    }
}

TEST_F(DispatchTest, AxialShareOfASectionWithoutAreaAndWeldedAngles) {
    // A section without area keeps the whole axial force on the connection
    // (no division by 0); welded angles leave the web less their welds.
    Beam.V = 60;
    Beam.p = 30;
    Beam.d = 18;
    Beam.tw = 0.355f;
    Beam.A = 0;
    Beam.Tclear = 15.5f;
    Beam.ShearKind = "Clip Angles";
    Beam.MomentKind = "Angles";
    ClipAngle.NumberOfAngles = 2;
    ClipAngle.BeamSide = "Welded";
    ClipAngle.BeamWeld = 0.25f;
    DesignBeamtoColumnShear();
    EXPECT_EQ(ClipAngle.AxialPerAngle, 15);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].maxLength, 15);
    EXPECT_EQ(calls_[0].minLength, 7.75f);

    // No angles in the record: no loads rather than infinities.
    calls_.clear();
    ClipAngle.NumberOfAngles = 0;
    DesignBeamtoColumnShear();
    EXPECT_EQ(ClipAngle.AxialPerAngle, 0);
    EXPECT_EQ(ClipAngle.ShearPerAngle, 0);
}

} // namespace
