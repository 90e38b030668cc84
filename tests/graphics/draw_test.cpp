// The redraw dispatcher: which drawers each configuration and carrier
// calls and in what order, the top levels, the seismic side flags, an empty
// joint, and a failing drawer with and without a batch run.
#include "graphics/draw.h"
#include "tests/graphics/graphics_fixture.h"

#include "kernel/design_sides.h"
#include "model/draw_hook.h"
#include "model/fatal_error.h"
#include "records/globals.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace graphics_test {
namespace {

const char* const kDrawers[] = {
    "DrawColumn",       "DrawGirder",     "DrawRBeam",          "DrawLBeam",
    "DrawBColumn",      "DrawTColumn",    "DrawColSplice",      "DrawStiffAndDoubl",
    "DrawClipAngles",   "DrawWebPlate",   "DrawMomToWebShear",  "DrawShearEndPlate",
    "DrawSeat",         "DrawWebTee",     "DrawMomToWebMoment", "DrawMomentEndPlate",
    "DrawFlangeAngles", "DrawFlangeTees", "DrawFlangePlates",   "BeamWebToColumnWeld",
};

class DrawTest : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        calls_.clear();
        if (!saved_) {
            savedSave_ = RecoverySaveAction;
            saved_ = true;
        }
        for (const char* name : kDrawers)
            RegisterDrawer(name, [this, name](int16_t view, const std::string& side) {
                calls_.push_back(std::string(name) + "(" + std::to_string(view) +
                                 (side.empty() ? "" : "," + side) + ")");
            });
        ViewX1 = 0;
        ViewY1 = 40;
        ViewX2 = 60;
        ViewY2 = 0;
    }
    void TearDown() override {
        RecoverySaveAction = savedSave_;
        GraphicsTest::TearDown();
    }
    std::vector<std::string> calls_;
    std::function<void()> savedSave_;
    bool saved_ = false;
};

struct Joint {
    const char* what;
    int16_t configuration;
    const char* rightShear;
    const char* rightMoment;
    float rightM;
    const char* leftShear; // nullptr: no left beam
    const char* leftMoment;
    int16_t seismic; // 0, 1 RBS with SMF, 2 the 4E end plate
    std::vector<std::string> calls;
};

TEST_F(DrawTest, ConfigurationAndCarriersChooseTheDrawersInOrder) {
    const std::vector<std::string> stiffeners = {"DrawStiffAndDoubl(0)", "DrawStiffAndDoubl(1)"};
    const auto with = [&](std::vector<std::string> calls) {
        calls.insert(calls.end(), stiffeners.begin(), stiffeners.end());
        return calls;
    };
    const Joint joints[] = {
        {"single plate in a column web", kBeamToColumnWeb, "Single Plate", "None", 0, nullptr,
         nullptr, 0, with({"DrawColumn(0)", "DrawRBeam(0)", "DrawWebPlate(0,Right)"})},
        {"single plate of a moment connection to a web", kBeamToColumnWeb, "Single Plate", "None",
         10, nullptr, nullptr, 0,
         with({"DrawColumn(0)", "DrawRBeam(0)", "DrawMomToWebShear(0,Right)"})},
        {"single plate on a flange with a moment", kBeamToColumnFlange, "Single Plate", "None", 10,
         nullptr, nullptr, 0, with({"DrawColumn(0)", "DrawRBeam(0)", "DrawWebPlate(0,Right)"})},
        {"direct welding to a flange", kBeamToColumnFlange, "Clip Angles", "Direct Welding", 10,
         nullptr, nullptr, 0, with({"DrawColumn(0)", "DrawRBeam(0)", "DrawClipAngles(0,Right)"})},
        {"direct welding to a web", kBeamToColumnWeb, "Clip Angles", "Direct Welding", 10, nullptr,
         nullptr, 0,
         with({"DrawColumn(0)", "DrawRBeam(0)", "DrawClipAngles(0,Right)",
               "DrawMomToWebMoment(0,Right)"})},
        {"flange plates to a flange, seat and angles left", kBeamToColumnFlange, "End Plate",
         "Flange Plates", 10, "Seated", "Angles", 0,
         with({"DrawColumn(0)", "DrawRBeam(0)", "DrawLBeam(0)", "DrawShearEndPlate(0,Right)",
               "DrawFlangePlates(0,Right)", "DrawSeat(0,Left)", "DrawFlangeAngles(0,Left)"})},
        {"flange plates to a web, tees left", kBeamToColumnWeb, "Tee", "Flange Plates", 10, "Tee",
         "Tee", 0,
         with({"DrawColumn(0)", "DrawRBeam(0)", "DrawLBeam(0)", "DrawWebTee(0,Right)",
               "DrawMomToWebMoment(0,Right)", "DrawWebTee(0,Left)", "DrawFlangeTees(0,Left)"})},
        {"end plates with RBS in an SMF",
         kBeamToColumnFlange,
         "Single Plate",
         "End Plate",
         10,
         "Single Plate",
         "End Plate",
         1,
         {"DrawColumn(0)", "DrawRBeam(0)", "DrawLBeam(0)", "DrawWebPlate(0,Right)",
          "DrawMomentEndPlate(0,Right)", "BeamWebToColumnWeld(0,Right)", "DrawWebPlate(0,Left)",
          "DrawMomentEndPlate(0,Left)", "DrawStiffAndDoubl(0)", "DrawStiffAndDoubl(1)",
          "BeamWebToColumnWeld(0)", "BeamWebToColumnWeld(0)"}},
        {"seismic 4E end plates",
         kBeamToColumnFlange,
         "Single Plate",
         "End Plate",
         10,
         "Single Plate",
         "End Plate",
         2,
         {"DrawColumn(0)", "DrawRBeam(0)", "DrawLBeam(0)", "DrawWebPlate(0,Right)",
          "DrawMomentEndPlate(0,Right)", "BeamWebToColumnWeld(0,Right)", "DrawWebPlate(0,Left)",
          "DrawMomentEndPlate(0,Left)", "DrawStiffAndDoubl(0)", "DrawStiffAndDoubl(1)",
          "BeamWebToColumnWeld(0)"}},
        {"an unknown carrier text draws nothing of its own", kBeamToColumnFlange, "Bracket", "Weld",
         10, nullptr, nullptr, 0, with({"DrawColumn(0)", "DrawRBeam(0)"})},
    };
    for (const Joint& j : joints) {
        SCOPED_TRACE(j.what);
        Reset();
        SetUp();
        ConnectionTypeCode = j.configuration;
        IsBeamToColumn = -1;
        Column.Name = "W14X90";
        RBeam.Name = "W18X50";
        RBeam.M = j.rightM;
        RShearType = j.rightShear;
        RMomentType = j.rightMoment;
        if (j.leftShear) {
            LBeam.Name = "W16X40";
            LBeam.M = 5;
            LShearType = j.leftShear;
            LMomentType = j.leftMoment;
        }
        SeismicMode = j.seismic ? -1 : 0;
        PQ358RBS = FramingSMF = j.seismic == 1 ? -1 : 0;
        PQ358FourE = j.seismic == 2 ? -1 : 0;
        Draw();
        EXPECT_EQ(calls_, std::vector<std::string>{}) << "the hook is empty until installed";
        InstallDrawing();
        Draw();
        EXPECT_EQ(calls_, j.calls);
    }
}

TEST_F(DrawTest, GirdersAndColumnSplicesDrawTheirOwnMembers) {
    ConnectionTypeCode = kBeamToGirder;
    IsBeamToGirder = -1;
    Girder.Name = "W24X76";
    Girder.TopElevation = 99;
    RBeam.Name = "W18X50";
    RBeam.TopElevation = 100;
    LBeam.Name = "W16X40";
    LBeam.TopElevation = 98;
    RShearType = "Clip Angles";
    LShearType = "Tee";
    DrawJoint();
    EXPECT_EQ(calls_, (std::vector<std::string>{"DrawGirder(0)", "DrawRBeam(0)", "DrawLBeam(0)",
                                                "DrawClipAngles(0,Right)", "DrawWebTee(0,Left)",
                                                "DrawStiffAndDoubl(0)", "DrawStiffAndDoubl(1)"}));
    EXPECT_EQ(TopReferenceLevel, 98);
    EXPECT_EQ(RBeam.TopLevel, 2);
    EXPECT_EQ(LBeam.TopLevel, 0);
    EXPECT_EQ(Girder.TopLevel, 1);

    Reset();
    SetUp();
    ConnectionTypeCode = kColumnSplice;
    IsColumnSplice = -1;
    TColumn.Name = "W14X90";
    BColumn.Name = "W14X120";
    DrawJoint();
    EXPECT_EQ(calls_,
              (std::vector<std::string>{"DrawBColumn(0)", "DrawTColumn(0)", "DrawColSplice(1)",
                                        "DrawStiffAndDoubl(0)", "DrawStiffAndDoubl(1)"}));
}

TEST_F(DrawTest, TopLevelsOfTheMembersCompared) {
    struct Case {
        int16_t configuration;
        bool right, left;
        float reference, rightLevel, leftLevel;
    };
    const Case cases[] = {
        {kBeamToColumnFlange, false, true, 120, -7,
         0}, // only the left beam: the right stays untouched
        {kBeamToColumnWeb, true, true, 118, 2, 0},
        {kBeamSplice, true, false, 0, -7, -7},  // beam splice with one beam: nothing set
        {kColumnSplice, true, true, 0, -7, -7}, // column splice: nothing set
    };
    for (const Case& c : cases) {
        Reset();
        SetUp();
        ConnectionTypeCode = c.configuration;
        Column.Name = "W14X90";
        RBeam.TopElevation = 120;
        LBeam.TopElevation = 120;
        if (c.right) RBeam.Name = "W18X50";
        if (c.left) {
            LBeam.Name = "W16X40";
            LBeam.TopElevation = c.right ? 118 : 120;
        }
        RBeam.TopLevel = LBeam.TopLevel = -7;
        DrawJoint();
        EXPECT_EQ(TopReferenceLevel, c.reference) << c.configuration;
        EXPECT_EQ(RBeam.TopLevel, c.rightLevel) << c.configuration;
        EXPECT_EQ(LBeam.TopLevel, c.leftLevel) << c.configuration;
    }
}

TEST_F(DrawTest, NothingPresentSetsUpNothing) {
    OKLine(1, 1, 2, 2, 0);
    FitView = -1;
    DrawMaxX = 100;
    DrawJoint();
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(ViewX2, 60) << "no view set-up";
    EXPECT_EQ(Recorded(Area()).size(), 1u) << "the drawing area is not cleared";
    Column.Name = "None";
    RBeam.Name = "None";
    DrawJoint();
    EXPECT_TRUE(calls_.empty());
}

TEST_F(DrawTest, SeismicWeldLeavesTheLastSidesFlags) {
    ConnectionTypeCode = kBeamToColumnFlange;
    RBeam.Name = "W18X50";
    LBeam.Name = "W16X40";
    SeismicMode = PQ358RBS = FramingSMF = -1;
    RightSideActive = -1;
    std::vector<std::pair<int16_t, int16_t>> flags;
    RegisterDrawer("BeamWebToColumnWeld", [&](int16_t, const std::string&) {
        flags.emplace_back(RightSideActive, LeftSideActive);
    });
    DrawJoint();
    EXPECT_EQ(flags, (std::vector<std::pair<int16_t, int16_t>>{{-1, 0}, {0, -1}}));
    EXPECT_EQ(RightSideActive, 0);
    EXPECT_EQ(LeftSideActive, -1);
}

TEST_F(DrawTest, FailingDrawerInABatchMarksTheConnectionAndStops) {
    BatchMode = -1;
    ConnectionTypeCode = kBeamToColumnFlange;
    Column.Name = "W14X90";
    IsBeamToColumn = -1;
    RBeam.Name = "W18X50";
    RShearType = "Clip Angles";
    RegisterDrawer("DrawRBeam", [](int16_t, const std::string&) {
        throw std::runtime_error("Division by zero");
    });
    OutputTarget = "Interface";
    BatchJobName = "C7";
    WorkingDirectory = folder_.string() + "/";
    DrawJoint();
    EXPECT_EQ(BatchError, -1);
    EXPECT_EQ(calls_, std::vector<std::string>{"DrawColumn(0)"});
    EXPECT_TRUE(platform::IsOpen(kDrawingRecordChannel)) << "the batch run closes it itself";
    EXPECT_TRUE(prompts_.Shown().empty());
}

TEST_F(DrawTest, FailingDrawerSavesARecoveryCopyNamesItAndTheDrawingGoesOn) {
    ConnectionTypeCode = kBeamToColumnFlange;
    Column.Name = "W14X90";
    IsBeamToColumn = -1;
    RBeam.Name = "W18X50";
    RShearType = "Clip Angles";
    SessionNumber = "321";
    RecoverySaveAction = [] { std::ofstream(CurrentFilePath) << "KSM"; };
    RegisterDrawer("DrawRBeam", [](int16_t, const std::string&) {
        throw std::runtime_error("Division by zero");
    });
    DrawJoint();
    ASSERT_EQ(prompts_.Shown().size(), 1u);
    const platform::PromptRecord& box = prompts_.Shown()[0];
    EXPECT_EQ(box.title, "KestrumWin - Error");
    EXPECT_NE(box.prompt.find("An error occurred in the Draw module. The program will now close "
                              "itself. \nDescription: Division by zero"),
              std::string::npos);
    EXPECT_NE(box.prompt.find("Source: DrawRBeam"), std::string::npos);
    EXPECT_NE(box.prompt.find("Recovered321.ksm"), std::string::npos);
    EXPECT_EQ(calls_, (std::vector<std::string>{"DrawColumn(0)", "DrawClipAngles(0,Right)",
                                                "DrawStiffAndDoubl(0)", "DrawStiffAndDoubl(1)"}));
}

TEST_F(DrawTest, AnUnregisteredNameIsAnErrorTheCallerSees) {
    // The names the redraw asks for are the ones the registry's header lists.
    std::vector<std::string> asked = DrawerNamesAsked();
    std::vector<std::string> listed(std::begin(kDrawers), std::end(kDrawers));
    std::sort(asked.begin(), asked.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(asked, listed);

    // The graphics core alone: the connection drawers wait for the drawing
    // libraries, everything else is there.
    ResetDrawers();
    EXPECT_EQ(UnregisteredDrawers(),
              (std::vector<std::string>{"DrawClipAngles", "DrawMomToWebShear", "DrawWebPlate",
                                        "DrawShearEndPlate", "DrawSeat", "DrawWebTee",
                                        "DrawMomToWebMoment", "DrawMomentEndPlate",
                                        "DrawFlangeAngles", "DrawFlangeTees", "DrawFlangePlates"}));
    try {
        CallDrawer("DrawNothing", 0, "Right");
        ADD_FAILURE() << "an unregistered name drew nothing and said nothing";
    } catch (const UnregisteredDrawer& e) {
        EXPECT_EQ(e.name, "DrawNothing");
        EXPECT_STREQ(e.what(), "no drawer is registered under DrawNothing");
    }

    // In a redraw the missing drawer is a failing step: named in the error
    // box at the screen, the connection marked in a batch run.
    struct Case {
        bool batch;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, {"DrawColumn(0)", "DrawRBeam(0)", "DrawStiffAndDoubl(0)", "DrawStiffAndDoubl(1)"}},
        {true, {"DrawColumn(0)", "DrawRBeam(0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.batch ? "batch run" : "at the screen");
        Reset();
        SetUp();
        ResetDrawers();
        for (const char* name : kDrawers) {
            if (!DrawerRegistered(name)) continue;
            RegisterDrawer(name, [this, name](int16_t view, const std::string&) {
                calls_.push_back(std::string(name) + "(" + std::to_string(view) + ")");
            });
        }
        RecoverySaveAction = nullptr;
        BatchMode = c.batch ? -1 : 0;
        OutputTarget = c.batch ? "Interface" : "";
        BatchJobName = "C7";
        WorkingDirectory = folder_.string() + "/";
        ConnectionTypeCode = kBeamToColumnFlange;
        Column.Name = "W14X90";
        IsBeamToColumn = -1;
        RBeam.Name = "W18X50";
        RShearType = "Clip Angles";
        DrawJoint();
        EXPECT_EQ(calls_, c.calls);
        if (c.batch) {
            EXPECT_EQ(BatchError, -1);
            EXPECT_TRUE(prompts_.Shown().empty());
        } else {
            ASSERT_EQ(prompts_.Shown().size(), 1u);
            const std::string& box = prompts_.Shown()[0].prompt;
            EXPECT_NE(box.find("Description: no drawer is registered under DrawClipAngles"),
                      std::string::npos)
                << box;
            EXPECT_NE(box.find("Source: DrawClipAngles"), std::string::npos) << box;
        }
    }
}

} // namespace
} // namespace graphics_test
