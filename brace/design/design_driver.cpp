#include "brace/design/design_driver.h"

#include "brace/braceconn/brace_to_gusset.h"
#include "brace/design/joint_geometry.h"
#include "brace/geometry/brace_end.h"
#include "brace/gusset/edge_forces.h"
#include "brace/gusset/gusset_outline.h"
#include "brace/gusset/gusset_thickness.h"
#include "brace/interfaces/beam_to_column.h"
#include "brace/interfaces/gusset_to_beam.h"
#include "brace/interfaces/gusset_to_column.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/report.h"
#include "brace/model/drawing_hooks.h"
#include "brace/records/bolt_record.h"
#include "brace/records/brace_end_state.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/output_device.h"
#include "brace/records/units.h"
#include "kernel/number_text.h"
#include "platform/shell/globals_reset.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace brace {

namespace {

BraceDesignRoutineTable RealRoutines() {
    BraceDesignRoutineTable r;
    r.DesignBracetoGusset = &DesignBracetoGusset;
    r.GussetDimensions = &GussetDimensions;
    r.GussetEdgeForces = &GussetEdgeForces;
    r.DesignGussetThickness = &DesignGussetThickness;
    r.DesignGussettoColumn = &DesignGussettoColumn;
    r.ClipAngleRowsAsked = &ClipAngleRowsTheirForcesAsk;
    r.DesignGussettoBeam = &DesignGussettoBeam;
    r.DesignBeamtoColumn = &DesignBeamtoColumn;
    r.BraceEndLayout = &LayOutBraceEndOnly;
    r.BraceJointGeometry = &BraceJointGeometry;
    return r;
}

BraceDesignRoutineTable& Table() {
    static BraceDesignRoutineTable table = RealRoutines();
    return table;
}

void ResetBraceDesignRoutines() {
    Table() = RealRoutines();
}

const bool kBraceDesignRoutinesResetRegistered =
    platform::RegisterGlobalsReset(&ResetBraceDesignRoutines);

bool Set(int16_t flag) {
    return flag != 0;
}

/// Puts a value back when the scope ends, however it ends.
template <class T> class Kept {
  public:
    explicit Kept(T& target) : target_(target), value_(target) {}
    ~Kept() { target_ = value_; }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    T value() const { return value_; }

  private:
    T& target_;
    T value_;
};

/// The connector kinds the connector rounds know.
enum class Connector { None, ClipAngles, SinglePlate, Tee, DirectWelding, EndPlate };

Connector ConnectorOf(int m) {
    const std::string& type = ColumnConnectionType[m];
    if (type == "Clip Angles") return Connector::ClipAngles;
    if (type == "Single Plate") return Connector::SinglePlate;
    if (type == "Fabricated Tee") return Connector::Tee;
    if (type == "Direct Welding") return Connector::DirectWelding;
    if (type == "End Plate") return Connector::EndPlate;
    return Connector::None;
}

/// The size the connector rounds watch.
float WatchedSize(Connector c, int m) {
    switch (c) {
    case Connector::ClipAngles:
        return ClipAngles[m].Length;
    case Connector::SinglePlate:
        return SinglePlates[m].Length;
    case Connector::Tee:
        return FabricatedTees[m].Length;
    case Connector::DirectWelding:
        return GussetData[m].ColumnSide;
    case Connector::EndPlate:
        return EndPlates[m].Length;
    case Connector::None:
        break;
    }
    return 0;
}

/// What the row history keeps: the clip angle's table row, else the bolt rows.
int16_t WatchedRows(Connector c, int m) {
    switch (c) {
    case Connector::ClipAngles:
        return ClipAngles[m].AngleIndex;
    case Connector::SinglePlate:
        return SinglePlates[m].Rows;
    case Connector::Tee:
        return FabricatedTees[m].Nv;
    case Connector::EndPlate:
        return EndPlates[m].Rows;
    case Connector::DirectWelding:
    case Connector::None:
        break;
    }
    return 0;
}

/// A bolted connector's length from its rows, by the rule its own design
/// sizes it with; no rows count as one, so that a record without rows never
/// gets a negative length.
float LengthForRows(int16_t rows, float spacing, float edge) {
    const int gaps = std::max(rows - 1, 0);
    return spacing * static_cast<float>(gaps) + 2 * edge;
}

/// The flag that keeps the connector's sizes in its design, by kind.
int16_t* SizeSpecifiedFlag(Connector c, int m) {
    switch (c) {
    case Connector::ClipAngles:
        return &ClipRowsSpecified[m];
    case Connector::SinglePlate:
        return &SinglePlateLengthSpecified[m];
    case Connector::Tee:
        return &TeeSpecified[m];
    case Connector::EndPlate:
        return &EndPlateLengthSpecified[m];
    case Connector::DirectWelding:
    case Connector::None:
        break;
    }
    return nullptr;
}

/// One brace's design inside a pass.
class BraceRun {
  public:
    BraceRun(const BraceDesignRoutineTable& r, int m, bool repeated)
        : r_(r), m_(m), repeated_(repeated) {}

    void Design();

  private:
    void EdgeForces() {
        float Hb = 0, Vb = 0, Hc = 0, Vc = 0;
        r_.GussetEdgeForces(m_, Hb, Vb, Hc, Vc);
    }
    float Thickness() {
        const float t = r_.DesignGussetThickness(m_);
        GussetData[m_].Thickness = t;
        return t;
    }
    void Round(Connector c);
    void Settle(Connector c, int i);
    void ConnectorRounds(Connector c);
    void SetbackRounds();
    void ThicknessRounds();
    bool ClipRowsShort(Connector c);
    void FinalRound(Connector c);
    void GussetToBeam();

    const BraceDesignRoutineTable& r_;
    const int m_;
    const bool repeated_;
    std::array<float, kConnectorRounds + 1> sizes_{};
    std::array<int16_t, kConnectorRounds + 1> rows_{};
};

void BraceRun::Round(Connector c) {
    r_.DesignBracetoGusset(m_);
    r_.GussetDimensions(m_);
    EdgeForces();
    if (c == Connector::ClipAngles) {
        // The clip angles come before the thickness here: the thickness
        // checks read the angles' bolts on the gusset.
        r_.DesignGussettoColumn(m_);
        Thickness();
        r_.DesignGussettoColumn(m_);
        return;
    }
    Thickness();
    r_.DesignGussettoColumn(m_);
}

void BraceRun::Settle(Connector c, int i) {
    const int shorter = sizes_[i - 1] < sizes_[i] ? i - 1 : i;
    const int longer = sizes_[i - 1] > sizes_[i] ? i - 1 : i;
    switch (c) {
    case Connector::ClipAngles:
        ConnectorChoice = rows_[shorter];
        r_.DesignGussettoColumn(m_);
        break;
    case Connector::SinglePlate:
        SinglePlates[m_].Rows = rows_[longer];
        SinglePlates[m_].Length = LengthForRows(rows_[longer], SinglePlateBolts[m_].SpacingLong,
                                                SinglePlates[m_].HorizontalEdgeDistance);
        ConnectorChoice = rows_[longer];
        break;
    case Connector::Tee:
        FabricatedTees[m_].Nv = rows_[longer];
        FabricatedTees[m_].Length =
            LengthForRows(rows_[longer], TeeBolts[m_].SpacingLong, FabricatedTees[m_].Ev1);
        ConnectorChoice = rows_[longer];
        break;
    case Connector::EndPlate:
        EndPlates[m_].Rows = rows_[shorter];
        EndPlates[m_].Length = LengthForRows(rows_[shorter], ConnectionBolts[m_].SpacingLong,
                                             ConnectionBolts[m_].EdgeLongMember);
        ConnectionBolts[m_].Rows = rows_[shorter];
        ConnectorChoice = rows_[shorter];
        return;
    case Connector::DirectWelding:
    case Connector::None:
        break;
    }
    if (c == Connector::SinglePlate || c == Connector::Tee || c == Connector::DirectWelding) {
        r_.GussetDimensions(m_);
        EdgeForces();
        Thickness();
        r_.DesignGussettoColumn(m_);
    }
}

void BraceRun::ConnectorRounds(Connector c) {
    if (c == Connector::None) return;
    ConnectorLoopFlag = 0;
    int i = 0;
    float before = 0;
    do {
        ++i;
        before = WatchedSize(c, m_);
        Round(c);
        sizes_[i] = WatchedSize(c, m_);
        rows_[i] = WatchedRows(c, m_);
        // Exact equality: the designs are deterministic, so a size that
        // comes back comes back to the bit.
        if (i > 4 && sizes_[i] == sizes_[i - 2] && sizes_[i - 1] == sizes_[i - 3]) {
            Settle(c, i);
            break;
        }
    } while (WatchedSize(c, m_) != before && i < kConnectorRounds);
    if (c == Connector::DirectWelding) {
        r_.DesignGussettoColumn(m_);
        SinglePlates[m_].Length = 0;
        ClipAngles[m_].Length = 0;
    }
}

void BraceRun::SetbackRounds() {
    const float settled = 0.01f * LengthFactor;
    for (int i = 1; i <= kSetbackRounds; ++i) {
        const float before = BraceSetback[m_];
        r_.BraceEndLayout(m_);
        r_.GussetDimensions(m_);
        if (std::fabs(before - BraceSetback[m_]) < settled) break;
    }
}

void BraceRun::ThicknessRounds() {
    r_.DesignBracetoGusset(m_);
    float t = Thickness();
    float before = t;
    // Two thicknesses can take turns for ever; the rounds stop and the
    // thicker one stands, which passes whatever the thinner one passed.
    for (int i = 1; i <= kThicknessRounds; ++i) {
        before = t;
        r_.GussetDimensions(m_);
        EdgeForces();
        t = Thickness();
        r_.DesignGussettoColumn(m_);
        if (t == before) return;
    }
    if (std::isnan(t) || before > t) GussetData[m_].Thickness = before;
}

bool BraceRun::ClipRowsShort(Connector c) {
    if (c != Connector::ClipAngles || ClipRowsSpecified[m_] != 0) return false;
    r_.DesignBracetoGusset(m_);
    r_.GussetDimensions(m_);
    EdgeForces();
    const int rows = r_.ClipAngleRowsAsked(m_);
    if (rows <= ConnectionBolts[m_].Rows) return false;
    ClipAngleFinalRows[m_] = static_cast<int16_t>(rows);
    return true;
}

void BraceRun::FinalRound(Connector c) {
    r_.DesignBracetoGusset(m_);
    r_.GussetDimensions(m_);
    EdgeForces();
    Thickness();
    if (c == Connector::DirectWelding) {
        r_.DesignGussettoColumn(m_);
        return;
    }
    int16_t* flag = SizeSpecifiedFlag(c, m_);
    if (!flag) return;
    // The sizes found stand in the reported design: it runs as if typed.
    const int16_t typed = *flag;
    struct Restore {
        int16_t* flag;
        int16_t value;
        ~Restore() { *flag = value; }
    } restore{flag, static_cast<int16_t>(typed != 0 ? -1 : 0)};
    *flag = -1;
    r_.DesignGussettoColumn(m_);
}

void BraceRun::GussetToBeam() {
    const InterfaceForcesRecord& tension = InterfaceForces[m_][kTensionCase];
    const InterfaceForcesRecord& compression = InterfaceForces[m_][kCompressionCase];
    const float rt = std::sqrt(tension.Hb * tension.Hb + tension.Vb * tension.Vb);
    const float rc = std::sqrt(compression.Hb * compression.Hb + compression.Vb * compression.Vb);
    const InterfaceForcesRecord& governing = rt >= rc ? tension : compression;
    int m = m_;
    float t = GussetData[m_].Thickness, Hb = governing.Hb, Vb = governing.Vb;
    float wmax = 0, wreq = 0;
    bool print = true;
    r_.DesignGussettoBeam(m, t, Hb, Vb, wmax, print, wreq);
}

void BraceRun::Design() {
    // 1. The brace's connector and report start.
    SetbackSettled[m_] = 0;
    if ((Set(GussetColumnOnly[m_]) || Set(TwoBracesOnColumnSide[m_]) || JointConfiguration == 1) &&
        !ClipAnglesWithoutBeam(m_))
        ColumnConnectionType[m_] = "Direct Welding";
    if (Set(ReportOn)) MemberReportLine[m_] = ReportLineCount;
    // 2. An empty slot.
    if (member[m_].Section.empty()) return;
    // 3. Every round before the final one is silent.
    const int16_t report = ReportOn, second = SecondReportFlag;
    const Connector c = ConnectorOf(m_);
    // The final round keeps the clip angle rows the rounds found, and its
    // geometry moves the forces on them: where they ask more rows, the
    // rounds run again from those (a silent look at the final geometry).
    for (int i = 0; i <= kClipSettleRounds; ++i) {
        DesignPass = 1;
        ReportOn = SecondReportFlag = 0;
        SetbackSettled[m_] = 0;
        ClipAngles[m_].Length = 0;
        EndPlates[m_].Length = 0;
        SinglePlates[m_].Width = 0;
        ConnectorChoice = 0;
        // 4. The connector rounds.
        ConnectorRounds(c);
        // 5, 6. The setback rounds.
        DesignPass = repeated_ ? 4 : 2;
        SetbackRounds();
        // 7.
        SetbackSettled[m_] = -1;
        SecondReportFlag = second;
        // 8, 9. The thickness rounds.
        ThicknessRounds();
        if (i == kClipSettleRounds) break;
        SecondReportFlag = 0;
        const bool again = ClipRowsShort(c);
        SecondReportFlag = second;
        if (!again) break;
    }
    // 10. The final round writes the brace's section.
    ReportOn = report;
    FinalRound(c);
    // 11. The gusset to the beam.
    GussetToBeam();
}

bool BeamDesigned(int b) {
    const std::string& section = member[b].Section;
    return !section.empty() && section != "Base Plate";
}

} // namespace

BraceDesignRoutineTable& BraceDesignRoutines() {
    return Table();
}

void LayOutBraceEndOnly(int m) {
    const auto only = [m](int16_t& flag, void (*layout)(int)) {
        flag = -1;
        struct Clear {
            int16_t& flag;
            ~Clear() { flag = 0; }
        } clear{flag};
        layout(m);
    };
    switch (SectionType[m]) {
    case 1:
        only(SkipDrawWT, &DrawWTBrace);
        break;
    case 2:
        only(SkipDrawAngle, &DrawAngleBrace);
        break;
    case 3:
        only(SkipDrawDoubleAngle, &DrawDoubleAngleBrace);
        break;
    case 4:
        only(SkipDrawHSS, Set(HSSSplicePlateOn[m]) ? &DrawHSSSplicePlates : &DrawHSSBrace);
        break;
    case 5:
    case 6:
        only(SkipDrawChannel, &DrawChannelBrace);
        break;
    default:
        break;
    }
}

void DesignBraceConnection() {
    const Kept<int16_t> report(ReportOn), second(SecondReportFlag);
    const BraceDesignRoutineTable& r = Table();
    // 1. The drawing scale, without its dialog.
    {
        ScalingForDesign = -1;
        struct Clear {
            ~Clear() { ScalingForDesign = 0; }
        } clear;
        if (GrScaleHook) GrScaleHook();
    }
    // 2. A repeated run keeps the plates it found.
    const bool repeated = DesignPass == 2 || DesignPass == 4;
    // 3. The first run's single plates.
    if (!repeated) {
        for (int m = 1; m <= 6; ++m) {
            if (ColumnConnectionType[m] == "Single Plate" && !Set(SinglePlateThicknessSpecified[m]))
                SinglePlates[m].Thickness = FractionofinchN(6);
        }
    }
    // Clip angle rows an earlier design's final forces asked are no floor
    // for this one: it finds its own.
    for (int m = 3; m <= 6; ++m)
        ClipAngleFinalRows[m] = 0;
    // 4. A silent pass, then the reported one.
    for (int pass = 1; pass <= 2; ++pass) {
        ReportOn = pass == 1 ? 0 : report.value();
        for (int m = 3; m <= 6; ++m)
            BraceRun(r, m, repeated).Design();
    }
    // 5. The beams.
    ConnectorChoice = 0;
    for (int b = 1; b <= 2; ++b) {
        if (Set(ReportOn)) MemberReportLine[b] = ReportLineCount;
        if (BeamDesigned(b)) r.DesignBeamtoColumn(b);
    }
    // 6. The closing lines.
    if (NGCount > 0 && (Set(SecondReportFlag) || Set(ReportOn))) {
        PrintReportLine("2Design is incomplete or not satisfactory.");
        PrintReportLine(" ");
    }
    if (Set(ReportOn)) {
        PrintReportLine("*-*-*-*-*-*-*-*-*-*-*-END-*-*-*-*-*-*-*-*-*-*-*");
        PrintReportLine(" ");
    }
    // 7. The elevation geometry.
    r.BraceJointGeometry();
}

} // namespace brace
