// Clip angle joints as the windows would leave them, and a fixture that
// designs them through the design run.
#pragma once

#include "design/design_driver.h"
#include "kernel/helpers.h"
#include "model/shape_tables.h"
#include "tests/design/shear/joints.h"

namespace design_test {

/// The angle table of the unit system, sorted as the start-up sorts it.
inline void LoadAngles() {
    nAngles = 0;
    const std::string data = platform::DataFolder();
    ReadAngleFile(platform::JoinPath(data, Units == "US" ? "Angles.txt" : "A-Metric Angles.txt"));
    Sorter();
}

inline platform::Variant TextVariant(const std::string& text) {
    platform::Variant v;
    v.value = text;
    return v;
}

/// The side's clip angles: `angles` of A36 (A36M) with the named table angle,
/// long legs out, placed at the centre, bolted or welded legs, 3/4 in.
/// A325-N bolts (M20 A325M-N) at the standard spacing in standard holes,
/// their edges the angle-end minimum (1 1/4 in., 34 mm).
inline void ClipAngles(bool right, int16_t angles, const std::string& angle, bool webBolted,
                       bool oslBolted) {
    const bool us = Units == "US";
    MemberData& beam = right ? RBeam : LBeam;
    ClipAngleData& c = right ? RClipAngle : LClipAngle;
    BoltData& web = right ? RClipWebBolts : LClipWebBolts;
    BoltData& osl = right ? RClipOslBolts : LClipOslBolts;
    (right ? RShearType : LShearType) = "Clip Angles";
    (right ? RMomentType : LMomentType) = "None";
    (right ? RClipStagger : LClipStagger) = "None";
    const float d = us ? 0.75f : 20;
    const float s = us ? 3 : 75;
    const float e = us ? 1.25f : 34;
    web = Bolts(d, "N ", s, e, e);
    osl = Bolts(d, "N ", s, e, e);
    WebHoles(beam, web);
    (right ? RShearSupportHoles : LShearSupportHoles) = {osl.StdHole, osl.StdHole};
    c = ClipAngleData{};
    c.NumberOfAngles = angles;
    c.AngleIndex = MatchAngleName(angle);
    c.AngleName = angle;
    c.Material = us ? "A36" : "A36M";
    c.Fy = us ? 36 : 250;
    c.Fu = us ? 58 : 400;
    c.OutstandingLeg = "Long Leg";
    c.Position = "Center";
    c.BeamSide = webBolted ? "Bolted" : "Welded";
    c.SupportSide = oslBolted ? "Bolted" : "Welded";
    c.OslHoleVertical = c.OslHoleHorizontal = osl.StdHole;
    c.BeamLegHoleVertical = c.BeamLegHoleHorizontal = web.StdHole;
    const std::string text = us ? kBoltText34 : "M20 A325M-N -STD ";
    if (webBolted) c.WebBoltText = TextVariant(text);
    if (oslBolted) c.OslBoltText = TextVariant(text);
}

/// Design Examples II.A-1: a W36X231 (A992) on the right of a W14X90 column
/// flange, shear V; 2L5X3-1/2X5/16 of A36, long legs out, 23 1/2 in. long,
/// eight 3/4 in. A325-N bolts in each line at 3 in., edges 1 1/4 in.
/// along the angles, 1 1/4 in. across the beam-side legs, setback 1/2 in.,
/// beam Leh 1 3/4 in., gage 5 1/2 in. (the OSL bolts' edge across is what
/// the page makes of it: leg + tw/2 - gage/2 = 2.63 in.).
inline void ExampleIIA1(float V) {
    ConnectionTypeCode = kBeamToColumnFlange;
    Column = MemberData{};
    RBeam = MemberData{};
    Section(Column, "W14X90", "A992", 50, 65);
    Section(RBeam, "W36X231", "A992", 50, 65);
    LBeam = MemberData{};
    LBeam.Name = "None";
    RBeam.V = V;
    RBeam.EndOffset = 0.5f;
    RBeam.Lh = 1.75f;
    RBeam.Lv = 3;
    ClipAngles(true, 2, "L5X3-1/2X5/16", true, true);
    RClipAngle.Length = 23.5f;
    RClipAngle.SupportGage = 5.5f;
    RClipWebBolts.NumberOfBolts = 8;
    RClipOslBolts.NumberOfBolts = 8;
    RClipOslBolts.EdgeTrans = 5 + RBeam.tw / 2 - 5.5f / 2;
}

/// A single L102X89X9.5 of A36M, 218 mm, bolted on both legs with three M20
/// A325M-N bolts in each line, under a W410X60 (setback 13, Lh 45) on a
/// W360X134 flange, 90 kN, gage 140; as typed for Check mode.
inline void MetricSingleAngleJoint() {
    ConnectionTypeCode = kBeamToColumnFlange;
    DesignMode = "Check";
    Section(Column, "W360X134", "A992M", 345, 450);
    Section(RBeam, "W410X60", "A992M", 345, 450);
    LBeam = MemberData{};
    LBeam.Name = "None";
    RBeam.V = 90000;
    RBeam.EndOffset = 13;
    RBeam.Lh = 45;
    RBeam.Lv = 75;
    ClipAngles(true, 1, "L102X89X9.5", true, true);
    RClipAngle.Length = 218;
    RClipAngle.SupportGage = 140;
    RClipWebBolts.NumberOfBolts = 3;
    RClipOslBolts.NumberOfBolts = 3;
    RClipOslBolts.EdgeTrans = 102 + RBeam.tw / 2 - 70;
}

class ClipAngleTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        LoadAngles();
    }

    /// Method and units with their tables, angles included.
    void Session(const std::string& spec, const std::string& units,
                 const std::string& edition = "AISC14") {
        Restart(spec, units);
        AiscEdition = edition;
        Conversions();
        LoadAngles();
    }

    /// The design run of the joint; its report when `report`.
    std::string Run(bool report = true) {
        if (!report) {
            DesignJoint();
            return {};
        }
        return ReportOf([] { DesignJoint(); });
    }

    int Shown(const std::string& message) const {
        int n = 0;
        for (const std::string& m : Messages())
            n += m == message;
        return n;
    }
};

/// The angle name a failed search leaves.
inline const char* kNoAngle = "\?\?\?!!!";

} // namespace design_test
