#include "brace/model/xml_elements.h"

#include "brace/kernel/bolts.h"
#include "brace/kernel/geometry.h"
#include "brace/kernel/globals.h"
#include "brace/kernel/number_text.h"
#include "brace/records/connectors.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/records/section_tables.h"
#include "kernel/globals.h"
#include "kernel/keyword_lookup.h"
#include "kernel/xml_lines.h"
#include "model/table_text.h"
#include "platform/files/channels.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <string>

namespace brace {

namespace {

std::string L(float x) {
    return f_(x) + LengthUnit;
}

std::string N(int n) {
    return f_(n);
}

int16_t ToCount(float x) {
    if (!std::isfinite(x)) return 0;
    const float r = std::nearbyint(x);
    return static_cast<int16_t>(std::clamp(r, -32768.0f, 32767.0f));
}

bool On(int16_t flag) {
    return flag != 0;
}

/// "2" and the angle's name trimmed: a pair of angles.
std::string PairName(int16_t index) {
    // No angle was found for the pair: a bare "2" would read as a size; an
    // empty one reads back as none, so the design chooses again.
    if (index < 1 || index > AngleCount || index > BraceAngleCapacity) return "";
    return "2" + TrimText(AngleTable[index].Name);
}

/// The table row of the angle named in a pair's SIZE, 0 when no angle has
/// that name (a row that does not exist rather than the first angle).
int16_t AngleRowOfPair(const std::string& value) {
    const std::string name = ::Upper(TrimText(value.empty() ? value : value.substr(1)));
    if (name.empty()) return 0;
    const int count = std::min<int>(AngleCount, BraceAngleCapacity);
    for (int k = 1; k <= count; ++k)
        if (::Upper(TrimText(AngleTable[k].Name)) == name) return static_cast<int16_t>(k);
    return 0;
}

/// The pair's new angle row and its size flag: 0 when the name is unknown,
/// else -1 when the row changed or the flag was set.
int16_t ReadPairSize(const std::string& value, int16_t& index, int16_t flag) {
    const int16_t row = AngleRowOfPair(value);
    if (row == 0) {
        index = 0;
        return 0;
    }
    const bool changed = row != index;
    index = row;
    return changed || On(flag) ? -1 : 0;
}

std::string TextOf(const platform::Variant& v) {
    return v.code() == platform::Variant::Text ? std::get<std::string>(v.value) : std::string();
}

bool IsXmlName(const std::string& name) {
    if (name.empty()) return false;
    if (!(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

/// The members the body holds: a section name, and the beams only in the
/// beam-column joint.
bool Written(int m) {
    if (member[m].Section.empty()) return false;
    if (IsBeam(m) && JointConfiguration != 0) return false;
    return true;
}

/// The lines of the body with the effect of each one read back.
class Walk {
  public:
    explicit Walk(XmlBodyVisitor& v) : v_(v) {}

    void Open(std::string_view tag) { v_.Open(tag); }
    void Close(std::string_view tag) { v_.Close(tag); }

    /// A length with the update rule and its flag.
    void Update(std::string_view tag, float& field, int16_t& flag, const std::string& tail = "") {
        v_.Value(
            tag, [&] { return L(field) + tail; },
            [&](const std::string& s) { flag = UpdateFromXml(field, flag, s); });
    }
    /// A count with the update rule and its flag.
    void UpdateCount(std::string_view tag, int16_t& field, int16_t& flag) {
        v_.Value(
            tag, [&] { return N(field); },
            [&](const std::string& s) {
                float value = field;
                flag = UpdateFromXml(value, flag, s);
                field = ToCount(value);
            });
    }
    /// A length the file sets.
    void Set(std::string_view tag, float& field) {
        v_.Value(
            tag, [&] { return L(field); }, [&](const std::string& s) { field = XmlNumber(s); });
    }
    /// A text the file sets.
    void Text(std::string_view tag, std::string& field) {
        v_.Value(
            tag, [&] { return field; }, [&](const std::string& s) { field = s; });
    }
    /// A part's grade the file sets: one the material list holds, as the
    /// list spells it. Another fails the file, rather than have the part
    /// designed with the first grade's strengths.
    void Grade(std::string_view tag, std::string& field) {
        v_.Value(
            tag, [&] { return field; },
            [&, tag](const std::string& s) {
                if (s.empty()) {
                    field = s;
                    return;
                }
                const std::optional<std::string> grade = ListedGrade(s);
                if (!grade)
                    throw XmlResultError(std::string(tag) + " " + s +
                                         " is not a steel grade of the material list.");
                field = *grade;
            });
    }
    /// A line written for the reader's eyes only.
    void Shown(std::string_view tag, const std::function<std::string()>& write) {
        v_.Value(tag, write, {});
    }
    void Value(std::string_view tag, const std::function<std::string()>& write,
               const std::function<void(const std::string&)>& read) {
        v_.Value(tag, write, read);
    }
    void Bolts(BoltRecord& bolt, const std::function<void(const std::string&)>& store,
               std::string_view component = {}) {
        v_.Bolts(bolt, store, component);
    }

  private:
    XmlBodyVisitor& v_;
};

void GussetPlate(Walk& w, int m) {
    GussetRecord& g = GussetData[m];
    w.Open("GUSSET_PLATE");
    // One flag keeps the whole outline: any edited dimension makes it typed.
    auto dimension = [&](std::string_view tag, float& field) {
        w.Value(
            tag, [&field] { return L(field); },
            [&field, m](const std::string& s) {
                if (UpdateFromXml(field, ManualGussetSize[m], s) == -1) ManualGussetSize[m] = -1;
            });
    };
    dimension("EDGE_LENGTH_ON_BEAM_SIDE", g.BeamSide);
    dimension("HORIZONTAL_PROJECTION_OF_INCLINED_EDGE_ON_BEAM_SIDE", g.BeamFreeEdgeX);
    dimension("VERTICAL_PROJECTION_OF_INCLINED_EDGE_ON_BEAM_SIDE", g.BeamFreeEdgeY);
    dimension("EDGE_LENGTH_ON_COLUMN_SIDE", g.ColumnSide);
    dimension("HORIZONTAL_PROJECTION_OF_INCLINED_EDGE_ON_COLUMN_SIDE", g.ColumnFreeEdgeX);
    dimension("VERTICAL_PROJECTION_OF_INCLINED_EDGE_ON_COLUMN_SIDE", g.ColumnFreeEdgeY);
    w.Update("THICKNESS", g.Thickness, GussetThicknessSpecified[m]);
    w.Grade("MATERIAL", g.Material);
    w.Set("SETBACK_FROM_COLUMN", g.ColumnSetback);
    w.Update("SIZE_OF_GUSSET_TO_BEAM_WELD", g.BeamWeld, GussetBeamWeldSpecified[m]);
    w.Close("GUSSET_PLATE");
}

/// BRACE_OVERLAP_ON_GUSSET_PLATE (`overlap`, the magnitude of a negative
/// gap) or BRACE_SETBACK_FROM_GUSSET_EDGE.
void BraceEndSetback(Walk& w, int m, bool overlap, bool hss) {
    GussetRecord& g = GussetData[m];
    w.Value(
        overlap ? "BRACE_OVERLAP_ON_GUSSET_PLATE" : "BRACE_SETBACK_FROM_GUSSET_EDGE",
        [&g, overlap] { return L(overlap ? -g.BraceGap : g.BraceGap); },
        [&g, m, hss](const std::string& s) {
            const float stored = g.BraceGap;
            BraceOverlapSpecified[m] = UpdateFromXml(g.BraceGap, BraceOverlapSpecified[m], s);
            // An HSS keeps the gap it was designed with as its overlap only
            // when the file changed it: the value as the file holds it is no
            // overlap the user gave.
            if (hss && g.BraceGap == stored && !On(BraceOverlapSpecified[m])) return;
            BraceOverlap[m] = hss || On(BraceOverlapSpecified[m]) ? g.BraceGap : 0.0f;
        });
}

void WorkPointSetback(Walk& w, int m) {
    w.Update("BRACE_SETBACK_FROM_WORK_POINT", BraceSetback[m], BraceSetbackSpecified[m]);
}

void Electrode(Walk& w, std::string_view tag) {
    w.Text(tag, ElectrodeName);
}

void BraceWeldSize(Walk& w, int m, std::string_view tag, const std::string& tail = "") {
    w.Update(tag, BraceWelds[m].WeldSize, BraceWeldSizeSpecified[m], tail);
}

/// The splice plate of an HSS brace (`hss`) or the web plates of a W brace.
void SplicePlates(Walk& w, int m, bool hss) {
    WebPlateRecord& p = WebPlateData[m];
    BoltRecord& bolts = ConnectionBolts[6 * (m - 3) + 7];
    w.Grade("MATERIAL", p.Material);
    w.Set("TOTAL_LENGTH", p.Length);
    w.Set("LENGTH_ON_GUSSET", p.GussetLength);
    if (hss)
        w.Value(
            "LENGTH_ON_BRACE", [&p] { return L(p.BraceLength); },
            [&p, m](const std::string& s) {
                BraceWeldLengthSpecified[m] =
                    UpdateFromXml(p.BraceLength, BraceWeldLengthSpecified[m], s);
                BraceWelds[m].WeldLength = p.BraceLength;
            });
    else
        w.Set("LENGTH_ON_BRACE", p.BraceLength);
    w.Update("WIDTH", p.Width, SplicePlateWidthSpecified[m]);
    w.Update("THICKNESS", p.Thickness, SplicePlateThicknessSpecified[m]);
    w.Open("BOLTS");
    w.Bolts(bolts, [m](const std::string&) { SetBoltDesignation(m, "Web"); });
    w.Value(
        hss ? "NUMBER_OF_BOLTS" : "NUMBER_OF_BOLTS_ON_GUSSET_OR_BRACE",
        [&bolts] { return N(bolts.Count); },
        [&bolts, m, hss](const std::string& s) {
            float count = bolts.Count;
            SplicePlateRowsSpecified[m] = UpdateFromXml(count, SplicePlateRowsSpecified[m], s);
            bolts.Count = ToCount(count);
            if (!hss) ConnectionBolts[6 * (m - 3) + 8].Count = bolts.Count;
        });
    w.Value(
        "NUMBER_OF_LONGITUDINAL_LINES_OF_BOLTS", [&p] { return N(p.Lines); },
        [&p, &bolts, m, hss](const std::string& s) {
            float lines = p.Lines;
            SplicePlateLinesSpecified[m] = UpdateFromXml(lines, SplicePlateLinesSpecified[m], s);
            p.Lines = ToCount(lines);
            if (hss) bolts.Lines = p.Lines;
        });
    w.Set("LONGITUDINAL_SPACING", p.LongitudinalSpacing);
    w.Set("TRANSVERSE_SPACING", p.TransverseSpacing);
    w.Set(hss ? "EDGE_DISTANCE_TO_END_OF_PLATE" : "EDGE_DISTANCE_TO_ENDS_OF_PLATES",
          p.LongitudinalEdgeDistance);
    w.Close("BOLTS");
}

void ClawAngles(Walk& w, int m) {
    ClawAngleRecord& c = ClawAngleData[m];
    BoltRecord& bolts = ConnectionBolts[6 * (m - 3) + 9];
    w.Open("BRACE_FLANGE_CLAW_ANGLES");
    w.Value(
        "SIZE", [&c] { return PairName(c.AngleIndex); },
        [&c, m](const std::string& s) {
            ClawAngleSizeSpecified[m] = ReadPairSize(s, c.AngleIndex, ClawAngleSizeSpecified[m]);
        });
    w.Grade("MATERIAL", c.Material);
    w.Set("TOTAL_LENGTH", c.Length);
    w.Set("LENGTH_ON_GUSSET", c.GussetLength);
    w.Set("LENGTH_ON_BRACE", c.BraceLength);
    w.Open("BOLTS");
    w.Bolts(
        bolts, [m](const std::string&) { SetBoltDesignation(m, "Claw"); }, "Claw Angle");
    // The rows written are the bolts of one claw angle leg: only a count
    // the user changed is given, and the angle's other leg takes it too,
    // as the design sets them.
    w.Value(
        "NUMBER_OF_ROWS_OF_BOLTS_ON_GUSSET_OR_BRACE", [&bolts] { return N(bolts.Count); },
        [&bolts, m](const std::string& s) {
            float count = bolts.Count;
            ClawBoltsSpecified[m] = UpdateFromXml(count, ClawBoltsSpecified[m], s);
            bolts.Count = ToCount(count);
            ConnectionBolts[6 * (m - 3) + 10].Count = bolts.Count;
        });
    w.Set("SPACING", bolts.SpacingLong);
    w.Set("EDGE_DISTANCE_TO_ENDS_OF_ANGLES", bolts.EdgeLongMember);
    w.Close("BOLTS");
    w.Close("BRACE_FLANGE_CLAW_ANGLES");
}

/// The brace-to-gusset bolts of a WT, angle or channel brace.
void BraceBoltGroup(Walk& w, int m) {
    BoltRecord& b = BraceBolts[m];
    const bool wt = SectionType[m] == 1;
    w.Open("BOLTS");
    w.Bolts(b, [m](const std::string&) { SetBoltDesignation(m, "Brace"); });
    w.Value(
        "NUMBER_OF_BOLTS", [&b, wt] { return N(wt ? 2 * b.Count : b.Count); },
        [&b, m, wt](const std::string& s) {
            const int16_t before = b.Count;
            const int16_t value = ToCount(XmlNumber(s));
            b.Count = wt ? HalfRoundedEven(value) : value;
            if (b.Count != before) BraceBoltsSpecified[m] = wt ? ToCount(2.0f * b.Count) : b.Count;
        });
    if (wt) {
        w.Value(
            "NUMBER_OF_LONGITUDINAL_LINES_OF_BOLTS", [m] { return N(2 * BraceBoltLines[m]); },
            [m](const std::string& s) {
                float twice = 2.0f * BraceBoltLines[m];
                BraceBoltLinesSpecified[m] = UpdateFromXml(twice, BraceBoltLinesSpecified[m], s);
                BraceBoltLines[m] = HalfRoundedEven(ToCount(twice));
            });
        w.Set("LONGITUDINAL_SPACING", b.SpacingLong);
        w.Set("TRANSVERSE_SPACING1", b.SpacingTrans);
        w.Set("TRANSVERSE_SPACING2", MemberSection[m].Gage);
    } else {
        w.UpdateCount("NUMBER_OF_LONGITUDINAL_LINES_OF_BOLTS", b.Lines, BraceBoltLinesSpecified[m]);
        w.Set("LONGITUDINAL_SPACING", b.SpacingLong);
        w.Set("TRANSVERSE_SPACING", b.SpacingTrans);
    }
    w.Set("EDGE_DISTANCE_TO_END_OF_BRACE", b.EdgeLongMember);
    w.Set("EDGE_DISTANCE_TO_LONGITUDINAL_EDGE_OF_BRACE", b.EdgeTransMember);
    w.Close("BOLTS");
}

void BraceToGusset(Walk& w, int m) {
    const bool bolted = BraceEndConnection[m] == "Bolted";
    w.Open("BRACE_TO_GUSSET_PLATE_CONNECTION");
    switch (SectionType[m]) {
    case 4:
        if (!bolted) {
            BraceEndSetback(w, m, true, true);
            WorkPointSetback(w, m);
            w.Open("WELDS");
            Electrode(w, "ELECTRODE");
            BraceWeldSize(w, m, "WELD_SIZE");
            w.Close("WELDS");
        } else {
            BraceEndSetback(w, m, false, true);
            WorkPointSetback(w, m);
            w.Open("BRACE_SPLICE_PLATE");
            SplicePlates(w, m, true);
            w.Open("WELDS");
            Electrode(w, "ELECTRODE");
            BraceWeldSize(w, m, "BRACE_TO_SPLICE_PLATE_WELD_SIZE", " (4 places) ");
            w.Close("WELDS");
            w.Close("BRACE_SPLICE_PLATE");
        }
        break;
    case 0:
        BraceEndSetback(w, m, false, false);
        WorkPointSetback(w, m);
        if (On(ClawAnglesOn[m])) ClawAngles(w, m);
        if (On(WebPlatesOn[m])) {
            w.Open("BRACE_WEB_SPLICE_PLATES");
            w.Shown("NUMBER_OF_PLATES", [] { return std::string("2"); });
            SplicePlates(w, m, false);
            w.Close("BRACE_WEB_SPLICE_PLATES");
        }
        break;
    default: {
        WorkPointSetback(w, m);
        const bool angle = SectionType[m] == 2 || SectionType[m] == 3;
        if (!bolted) {
            BraceWeldRecord& welds = BraceWelds[m];
            w.Open("WELDS");
            Electrode(w, "ELECTRODE");
            BraceWeldSize(w, m, "WELD_SIZE");
            w.Value(
                angle ? "WELD_LENGTH_ALONG_ANGLE_HEEL" : "WELD_LENGTH",
                [&welds] { return L(welds.WeldLength); },
                [&welds, m](const std::string& s) {
                    BraceOverlapSpecified[m] =
                        UpdateFromXml(welds.WeldLength, BraceOverlapSpecified[m], s);
                    GussetData[m].BraceGap = -welds.WeldLength;
                    BraceOverlap[m] = GussetData[m].BraceGap;
                });
            if (angle) w.Set("WELD_LENGTH_ALONG_ANGLE_TOE", welds.ToeWeldLength);
            w.Close("WELDS");
        } else {
            BraceEndSetback(w, m, true, false);
            BraceBoltGroup(w, m);
        }
        break;
    }
    }
    w.Close("BRACE_TO_GUSSET_PLATE_CONNECTION");
    GussetPlate(w, m);
}

/// The bolt rows of a single plate or tee: one vertical line writes its
/// bolts, more write rows, lines and their spacing.
void PlateBolts(Walk& w, BoltRecord& bolts, int16_t& rows, int16_t& rowsFlag, int16_t& lines,
                int16_t& linesFlag) {
    if (lines < 2) {
        w.Value(
            "NUMBER_OF_BOLTS", [&rows] { return N(rows); },
            [&](const std::string& s) {
                float value = rows;
                rowsFlag = UpdateFromXml(value, rowsFlag, s);
                rows = ToCount(value);
                bolts.Count = rows;
            });
    } else {
        w.UpdateCount("NUMBER_OF_HORIZONTAL_ROWS", rows, rowsFlag);
        w.Value(
            "NUMBER_OF_VERTICAL_ROWS", [&lines] { return N(lines); },
            [&](const std::string& s) {
                float value = lines;
                linesFlag = UpdateFromXml(value, linesFlag, s);
                lines = ToCount(value);
                bolts.Count = ToCount(static_cast<float>(rows) * lines);
            });
        w.Set("HORIZONTAL_SPACING", bolts.SpacingTrans);
    }
    w.Set("VERTICAL_SPACING", bolts.SpacingLong);
    w.Set("BOLT_DISTANCE_TO_HORIZONTAL_EDGE_OF_PLATE", bolts.EdgeLongMember);
}

void ClipAnglesElement(Walk& w, int m) {
    ClipAngleRecord& c = ClipAngles[m];
    const bool boltedOnBeam = On(ClipBoltsOnBeamSide[m]);
    w.Value(
        "SIZE", [&c] { return PairName(c.AngleIndex); },
        [&c, m](const std::string& s) {
            ClipAngleSizeSpecified[m] = ReadPairSize(s, c.AngleIndex, ClipAngleSizeSpecified[m]);
            if (c.AngleIndex >= 1) {
                const AngleRecord& a = AngleTable[c.AngleIndex];
                c.LongLeg = a.LongLeg;
                c.ShortLeg = a.ShortLeg;
                c.Thickness = a.t;
            }
        });
    w.Grade("MATERIAL", c.Material);
    w.Set("LENGTH", c.Length);
    w.Value(
        "BEAM_SIDE_LEG", [&c] { return L(c.LongLeg + c.ShortLeg - c.OslLeg); },
        [&c, m](const std::string& s) {
            const float leg = XmlNumber(s);
            // A leg of the angle is known by the text it is written with.
            const bool onLong = XmlNumber(f_(c.LongLeg)) == leg;
            const bool onShort = XmlNumber(f_(c.ShortLeg)) == leg;
            c.OslLeg = onLong ? c.ShortLeg : onShort ? c.LongLeg : c.LongLeg + c.ShortLeg - leg;
            // The choice names the outstanding leg, the one not on the beam
            // side. Only a beam-side leg that is one leg of the angle and
            // not the other tells it: an equal-leg angle keeps the choice
            // its joint was designed with, which the search for an angle
            // goes on from.
            if (onLong != onShort) ClipAngleOsl[m] = onLong ? "Short Leg" : "Long Leg";
        });
    if (!boltedOnBeam) {
        Electrode(w, "WELD");
        w.Update("WELD_ON_BEAM_SIDE", ClipWeldSize[m], ClipWeldSpecified[m]);
    } else {
        BoltRecord& beam = ConnectionBolts[m + 30];
        w.Open("BOLTS_ON_BEAM_SIDE");
        w.Bolts(beam, [m](const std::string& text) { ClipGussetBolts[m] = text; });
        w.Value(
            "NUMBER_OF_BOLTS", [&beam] { return N(beam.Count); },
            [&beam](const std::string& s) { beam.Count = ToCount(XmlNumber(s)); });
        w.Set("SPACING", beam.SpacingLong);
        w.Set("EDGE_DISTANCE", beam.EdgeLongMember);
        w.Value(
            "GAGE_ON_ANGLES",
            [&c, &beam] { return L(c.LongLeg + c.ShortLeg - c.OslLeg - beam.EdgeTransMember); },
            [&c, &beam](const std::string& s) {
                beam.EdgeTransMember = c.LongLeg + c.ShortLeg - c.OslLeg - XmlNumber(s);
            });
        w.Close("BOLTS_ON_BEAM_SIDE");
    }
    BoltRecord& support = ConnectionBolts[m];
    w.Open("BOLTS_ON_SUPPORT_SIDE");
    w.Bolts(support, [m](const std::string&) { SetBoltDesignation(m, "Clip"); });
    w.Value(
        "NUMBER_OF_BOLTS", [&support] { return N(2 * support.Count); },
        [&support, m](const std::string& s) {
            float twice = 2.0f * support.Count;
            ClipRowsSpecified[m] = UpdateFromXml(twice, ClipRowsSpecified[m], s);
            support.Count = HalfRoundedEven(ToCount(twice));
        });
    w.Set("SPACING", support.SpacingLong);
    w.Set("EDGE_DISTANCE", support.EdgeLongMember);
    w.Update("GAGE_ON_SUPPORT", ConnectionColumnGage[m], ColumnGageInput);
    w.Close("BOLTS_ON_SUPPORT_SIDE");
}

void SinglePlateElement(Walk& w, int m) {
    SinglePlateRecord& p = SinglePlates[m];
    BoltRecord& bolts = SinglePlateBolts[m];
    w.Set("LENGTH", p.Length);
    w.Set("WIDTH", p.Width);
    w.Update("THICKNESS", p.Thickness, SinglePlateThicknessSpecified[m]);
    w.Grade("MATERIAL", p.Material);
    w.Open("BOLTS");
    w.Bolts(bolts, [m](const std::string&) { SetBoltDesignation(m, "Single Plate"); });
    PlateBolts(w, bolts, p.Rows, SinglePlateLengthSpecified[m], p.Lines,
               SinglePlateLinesSpecified[m]);
    w.Close("BOLTS");
    Electrode(w, "WELD");
    w.Update("WELD_SIZE", p.WeldSize, SinglePlateWeldSpecified[m], " Double-Fillet");
}

void FabricatedTeeElement(Walk& w, int m) {
    FabricatedTeeRecord& t = FabricatedTees[m];
    BoltRecord& bolts = TeeBolts[m];
    w.Open("TEE_FLANGE_PLATE");
    w.Set("LENGTH", t.Length);
    w.Update("WIDTH", t.FlangeWidth, TeeFlangeWidthSpecified[m]);
    w.Update("THICKNESS", t.FlangeThickness, TeeFlangeThicknessSpecified[m]);
    w.Close("TEE_FLANGE_PLATE");
    w.Open("TEE_STEM_PLATE");
    w.Set("LENGTH", t.Length);
    w.Value(
        "WIDTH", [&t] { return L(t.Depth - t.FlangeThickness); },
        [&t](const std::string& s) { t.Depth = XmlNumber(s) + t.FlangeThickness; });
    w.Update("THICKNESS", t.StemThickness, TeeStemThicknessSpecified[m]);
    w.Close("TEE_STEM_PLATE");
    w.Grade("MATERIAL", t.Material);
    w.Open("BOLTS");
    w.Bolts(bolts, [m](const std::string&) { SetBoltDesignation(m, "Fabricated Tee"); });
    PlateBolts(w, bolts, t.Nv, TeeSpecified[m], t.Nh, TeeLinesSpecified[m]);
    w.Close("BOLTS");
    w.Open("WELDS");
    Electrode(w, "ELECTRODE");
    w.Update("STEM_TO_FLANGE_WELD_SIZE", t.StemWeld, TeeStemWeldSpecified[m], " Double-Fillet");
    w.Update("FLANGE_TO_SUPPORT_WELD_SIZE", t.FlangeWeld, TeeFlangeWeldSpecified[m]);
    w.Close("WELDS");
}

void EndPlateElement(Walk& w, int m) {
    EndPlateRecord& p = EndPlates[m];
    BoltRecord& bolts = EndPlateBolts[m];
    const bool hssColumn = SectionType[0] == 4;
    w.Set("LENGTH", p.Length);
    w.Set("WIDTH", p.Width);
    w.Update("THICKNESS", p.Thickness, EndPlateThicknessSpecified[m]);
    w.Grade("MATERIAL", p.Material);
    if (hssColumn) {
        w.Open("CONNECTION_PLATE");
        w.Update("THICKNESS", ConnectionPlateThickness[m], ConnectionPlateThicknessSpecified[m]);
        w.Close("CONNECTION_PLATE");
    }
    w.Open("BOLTS");
    w.Bolts(bolts, [m](const std::string&) { SetBoltDesignation(m, "End Plate"); });
    w.Value(
        "NUMBER_OF_HORIZONTAL_ROWS", [&p] { return N(p.Rows); },
        [&p, m](const std::string& s) {
            float rows = p.Rows;
            EndPlateLengthSpecified[m] = UpdateFromXml(rows, EndPlateLengthSpecified[m], s);
            p.Rows = ToCount(rows);
            ConnectionBolts[m].Count = p.Rows;
        });
    w.Value(
        "HORIZONTAL_SPACING", [&p] { return L(p.Gage); },
        [&p, m, hssColumn](const std::string& s) {
            EndPlateGageSpecified[m] = UpdateFromXml(p.Gage, EndPlateGageSpecified[m], s);
            const bool inPlane = TextOf(member[0].WebOrientation) == "In Plane";
            if (hssColumn) {
                const float face = inPlane ? MemberSection[0].BF : MemberSection[0].d;
                HSSBoltClearance[m] = (face - p.Gage) / 2;
            } else if (inPlane) {
                MemberSection[0].Gage = p.Gage;
            } else {
                MemberSection[0].g2 = p.Gage;
            }
        });
    w.Set("VERTICAL_SPACING", bolts.SpacingLong);
    w.Close("BOLTS");
    w.Open("WELDS");
    Electrode(w, "ELECTRODE");
    w.Update("BEAM_TO_END_PLATE_WELD_SIZE", p.WeldSize, EndPlateWeldSpecified[m], " Double-Fillet");
    w.Close("WELDS");
}

void DirectWeldingElement(Walk& w, int m) {
    w.Open("WELDS");
    Electrode(w, "ELECTRODE");
    // A beam's web is welded with its own size; a gusset edge with its own.
    if (IsBeam(m))
        w.Update("WELD_SIZE", BeamWebWeldSize[m], BeamWebWeldSizeSpecified[m], " Double-Fillet");
    else
        w.Update("WELD_SIZE", GussetColumnWeld[m], GussetColumnWeldSpecified[m], " Double-Fillet");
    w.Close("WELDS");
}

void SupportConnection(Walk& w, int m, const std::string& element) {
    const char* outer = IsBeam(m) ? "BEAM_TO_COLUMN_CONNECTION" : "GUSSET_TO_COLUMN_CONNECTION";
    w.Open(outer);
    w.Open(element);
    if (element == "CLIP_ANGLES")
        ClipAnglesElement(w, m);
    else if (element == "SINGLE_PLATE")
        SinglePlateElement(w, m);
    else if (element == "FABRICATED_TEE")
        FabricatedTeeElement(w, m);
    else if (element == "END_PLATE")
        EndPlateElement(w, m);
    else if (element == "DIRECT_WELDING")
        DirectWeldingElement(w, m);
    w.Close(element);
    w.Close(outer);
}

const char* MemberElement(int m) {
    static const char* const names[] = {"",
                                        "RIGHT_SIDE_BEAM",
                                        "LEFT_SIDE_BEAM",
                                        "UPPER_RIGHT_BRACE",
                                        "LOWER_RIGHT_BRACE",
                                        "UPPER_LEFT_BRACE",
                                        "LOWER_LEFT_BRACE"};
    return names[m];
}

void BasePlateElement(Walk& w) {
    BasePlateRecord& b = BasePlate;
    w.Open("BASE_PLATE");
    std::array<int16_t, 3> results{};
    auto length = [&](std::string_view tag, float& field, int16_t& result) {
        w.Value(
            tag, [&field] { return L(field); },
            [&field, &result](const std::string& s) {
                result = UpdateFromXml(field, BasePlateLengthSpecified, s);
            });
    };
    length("LENGTH_ON_LEFT_SIDE_OF_COLUMN_CENTERLINE", b.LengthLeft, results[0]);
    length("LENGTH_ON_RIGHT_SIDE_OF_COLUMN_CENTERLINE", b.LengthRight, results[1]);
    length("EXTENSION_BEYOND_GUSSET_PLATE", b.BasePlateExtension, results[2]);
    // Written from the three results only once all three are read: the
    // writer leaves the flag alone.
    w.Value(
        "THICKNESS", [&b] { return L(b.Thickness); },
        [&b, &results](const std::string& s) {
            BasePlateLengthSpecified =
                std::find(results.begin(), results.end(), -1) != results.end() ? -1 : 0;
            b.Thickness = XmlNumber(s);
        });
    w.Set("GUSSET_PLATE_CORNER_CLIP", b.BasePlateCornerClip);
    w.Close("BASE_PLATE");
}

} // namespace

float XmlNumber(std::string_view text) {
    const double value = ParseNumber(text);
    if (!std::isfinite(value)) return 0;
    return static_cast<float>(
        std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

int16_t UpdateFromXml(float& field, int16_t flag, std::string_view text) {
    if (!std::isfinite(field)) field = 0;
    // Compared at the precision the file carries; a value the user left
    // keeps the precision the design gave it.
    const float written = XmlNumber(f_(field));
    const float sign = written > 0 ? 1.0f : (written < 0 ? -1.0f : 0.0f);
    const float value = XmlNumber(text) * sign;
    if (value != 0 && value != written) {
        field = value;
        return -1;
    }
    return value != 0 && On(flag) ? -1 : 0;
}

int16_t HalfRoundedEven(int n) {
    const int half = n / 2; // towards zero
    if (n % 2 == 0) return static_cast<int16_t>(half);
    // An exact half: the even one of its two neighbours.
    const int other = n > 0 ? half + 1 : half - 1;
    return static_cast<int16_t>(half % 2 == 0 ? half : other);
}

std::string SupportElementName(int m) {
    const std::string& text = ColumnConnectionType[m];
    if (text.empty()) return {};
    std::string name = text;
    const std::size_t blank = name.find(' ');
    if (blank != std::string::npos) name[blank] = '_';
    name = ::Upper(name);
    if (!IsXmlName(name))
        throw XmlResultError("The connection to the support \"" + text + "\" of member " +
                             std::to_string(m) + " cannot be written as an XML element.");
    return name;
}

void WalkXmlBody(XmlBodyVisitor& visitor) {
    // Every element name is known before the first line, so a bad one stops
    // the file before it is begun.
    std::array<std::string, MemberCount> support;
    for (int m = 1; m <= 6; ++m)
        if (Written(m)) support[m] = SupportElementName(m);

    Walk w(visitor);
    if (JointConfiguration == 1) {
        w.Shown("BEAM_SIZE", [] { return member[1].Section; });
        w.Shown("BEAM_MATERIAL", [] { return member[1].Material; });
    } else {
        w.Shown("COLUMN_SIZE", [] { return member[0].Section; });
        w.Shown("COLUMN_MATERIAL", [] { return member[0].Material; });
    }
    for (int m = 1; m <= 6; ++m) {
        if (!Written(m)) continue;
        w.Open(MemberElement(m));
        w.Shown("SIZE", [m] { return member[m].Section; });
        w.Shown("MATERIAL", [m] { return member[m].Material; });
        if (IsBrace(m)) BraceToGusset(w, m);
        if (!support[m].empty()) SupportConnection(w, m, support[m]);
        // A member without a support connection is closed all the same: the
        // file stays well-formed.
        w.Close(MemberElement(m));
    }
    if (JointConfiguration == 2) BasePlateElement(w);
}

namespace {

class XmlWriter final : public XmlBodyVisitor {
  public:
    void Open(std::string_view tag) override { WriteXMLLine(std::string(tag), ""); }
    void Close(std::string_view tag) override { WriteXMLLine(std::string(tag), "/"); }
    void Value(std::string_view tag, const std::function<std::string()>& write,
               const std::function<void(const std::string&)>&) override {
        WriteXMLElement(std::string(tag), write());
    }
    void Bolts(BoltRecord& bolt, const std::function<void(const std::string&)>&,
               std::string_view) override {
        WriteXmlBolts(bolt);
    }
};

} // namespace

void WriteXmlBody() {
    if (!platform::IsOpen(kXmlChannel)) return;
    XmlWriter writer;
    WalkXmlBody(writer);
}

void WriteXmlBolts(const BoltRecord& bolt) {
    WriteXMLElement("DIAMETER", L(bolt.Diameter));
    WriteXMLElement("ASTM_DESIGNATION", bolt.Grade);
    WriteXMLElement("CONNECTION_TYPE", bolt.ConnectionType);
    if (bolt.ConnectionType == "SC")
        WriteXMLElement("SURFACE_CONDITION", "CLASS " + bolt.SurfaceClass);
    WriteXMLElement("HOLE_TYPE", bolt.HoleType);
}

} // namespace brace
