// The notes of the column's reinforcement: the doubler plate note with its
// welds (or the FEMA weld symbols in their place), the stiffener or cap
// plate note with its warnings, and the FEMA weld symbols of the top
// stiffener.
#include "graphics/stiffener_notes.h"

#include "design/seismic/fema_continuity.h"
#include "graphics/callouts.h"
#include "graphics/draw.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "graphics/weld_symbols.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/connection_globals.h"
#include "records/globals.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const std::string CR = "\r";

// A number as the toolkit's Str writes it: a blank before a value not below 0.
std::string S(float v) {
    return (v < 0 ? "" : " ") + PlainNumberText(v);
}

void SetWeldPoints(int16_t id, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                   float y4) {
    WeldSymBaseX[1][id] = x1, WeldSymBaseY[1][id] = y1;
    WeldSymBaseX[2][id] = x2, WeldSymBaseY[2][id] = y2;
    WeldSymBaseX[3][id] = x3, WeldSymBaseY[3][id] = y3;
    WeldSymBaseX[4][id] = x4, WeldSymBaseY[4][id] = y4;
}

float WebWeldOfBoth() {
    return std::max(DoublerPlate.WebWeld, ColumnStiffeners.WebWeld);
}

} // namespace

std::string DoublerNote() {
    const DoublerPlateData& p = DoublerPlate;
    const std::string& U = LengthUnit;
    std::string lengths = S(p.LengthRight) + U;
    if (p.LengthRight != p.LengthLeft) lengths += " ~ " + S(p.LengthLeft) + U;
    std::string note = (p.PlateCount == 2 ? "2PL " : "PL ") + lengths + "X" + S(p.Width) + U + "X" +
                       S(p.Thickness) + U + " - " + p.Material;
    if (FemaMode == 0 && p.Thickness > DoublerThicknessGroove)
        note += CR + "If using groove weld," + CR +
                "PL. thick. = " + f_(DoublerThicknessGroove, 1, 4) + " " + U;
    if (FemaMode == 0) {
        note += CR + "Plate to Flange Weld: " + CR + weldsize_(p.FlangeWeld) + U +
                " Fillet or equivalent Groove weld";
        if (ColumnStiffeners.TensionRequired != 0 || ColumnStiffeners.CompressionRequired != 0)
            note += CR + "Pl. to Stiff. Weld: " + weldsize_(WebWeldOfBoth()) + U + CR +
                    " Fillet or equivalent Groove weld";
        else
            note += CR + "Pl. to Web Weld: " + weldsize_(p.WebWeld) + U +
                    " Fillet or equivalent Groove weld";
    }
    return note;
}

std::string StiffenerNote() {
    const StiffenerData& st = ColumnStiffeners;
    const std::string& U = LengthUnit;
    const bool top = st.TensionRequired != 0, bottom = st.CompressionRequired != 0;
    const int k = (bottom ? 2 : 0) + (top && BeamNearTopOfColumn == 0 ? 2 : 0);
    const std::string P = "PL " + S(st.Length) + U + "X" + S(st.Width) + U + "X" + S(st.Thickness) +
                          U + "(TYP." + S(static_cast<float>(k)) + ")" + " - " + st.Material;
    const std::string C =
        "Clip inside corners " +
        f_(std::max(Column.k_Detailing - Column.tf, Column.k1 - Column.tw / 2), 1, 3) + U + "  Max";
    const std::string F =
        "Plate to Flange Weld: " + weldsize_(st.FlangeWeld) + U + " Double Fillet";
    const std::string Wf = "Stiff. Pl to Web Weld: " + weldsize_(st.WebWeld) + U + " Fillet";
    const std::string Wd = "Stiff. Pl to Web Weld: " + weldsize_(st.WebWeld) + U + " Double Fillet";
    const std::string Dd =
        "Stiff. Pl to Dbl.Pl Weld: " + weldsize_(WebWeldOfBoth()) + U + " Fillet";
    const float n = DoublerPlate.PlateCount;
    const bool extended = UseExtendedDoublerPlate != 0;
    std::string note;
    bool warnings = true;
    if (CapPlateDrawn != 0) {
        note = "Cap Plate:" + CR + "PL to Flange Weld: " + weldsize_(st.FlangeWeld) + U +
               " Double Fillet";
        if (n == 2)
            note += CR + "PL to Web Weld: " + weldsize_(st.WebWeld) + U + " Fillet" + CR +
                    "PL to Dbl.Pl Weld: " + weldsize_(WebWeldOfBoth()) + U + " Fillet";
        else if (n == 1)
            note += CR + "PL to Dbl.Pl Weld: " + weldsize_(WebWeldOfBoth()) + U + " Fillet" + CR +
                    "PL to Web Weld: " + weldsize_(st.WebWeld) + U + " Fillet";
        else
            note += CR + "PL to Web Weld: " + weldsize_(st.WebWeld) + U + " Double Fillet";
        if (!top && !bottom) {
            warnings = false;
        } else {
            note += CR + CR + "Bottom Stiffener:" + CR + P + CR + C + CR + F;
            if (n == 2 && !extended)
                note += CR + Wf + CR + Dd;
            else if (n == 2)
                note += CR + Dd;
            else if (n == 1 && extended)
                note += CR + Dd + CR + Wf;
            else
                note += CR + Wd;
        }
    } else {
        note = P;
        if (FemaMode != 0) {
            note += CR + "Clip inside corners as shown.";
        } else {
            note += CR + C + CR + F;
            if (n == 2 && extended)
                note += CR + Dd;
            else if (n == 2)
                note += CR + Wf + CR + Dd;
            else if (n == 1)
                note += CR + Dd + CR + Wf;
            else
                note += CR + Wd;
        }
    }
    if (warnings) {
        // The warning's 2 is a length: 2 in., or 51 mm in metric units.
        if (std::abs(PointY[75] - PointY[76]) > TwoInchN)
            note +=
                CR + "Consider using two levels of" + CR + "stiffeners opposite bottom flanges.";
        if (std::abs(PointY[79] - PointY[80]) > TwoInchN)
            note += CR + "Consider using two levels of" + CR + "stiffeners opposite top flanges.";
    }
    return note;
}

void PlaceDoublerNote() {
    const float cx = Column.Layout1, y0 = Column.Layout2, d = Column.d, tf = Column.tf;
    const std::string note = DoublerNote();
    if (FemaMode != 0 && DoublerPlate.PlateCount > 0) {
        // A fillet larger than the plate's edge takes is a CJP groove weld.
        const bool groove = DoublerWeldIsGroove();
        const float s = groove ? 0 : DoublerPlate.FlangeWeld;
        const float g = groove ? -1 : 0;
        const float x1 = cx + d / 2 - tf, x2 = x1 - d / 3, y2 = y0 + d / 8;
        SetWeldPoints(51, x1, y0, x2, y2, x2 - d, y2 + 5.5f * d, x2 - 2 * d, y2 + 5.5f * d);
        weldsymbol(51, s, -1, 0, g, 0, 0, 0, groove ? "CJP Typ." : "Typ.");
        SetWeldPoints(51, cx + d / 5, PointY[73] + (PointY[74] - PointY[73]) * 0.75f, x2, y2,
                      x2 - d, y2 + 5.5f * d, x2 - 2 * d, y2 + 5.5f * d);
        weldsymbol(51, s, -1, 0, g, 0, 0, 0, groove ? "CJP" : "");
    }
    // The knees stand a few text lines off the column, as every other
    // call-out does: measured in the height of one line of text, not of the
    // whole note, which would put the notes off the view.
    TextUnitHeight = OKTextHeight("5");
    float knee = -Column.DrawLength / 2 - 11 * TextUnitHeight;
    // The seismic beam-web weld symbol runs more than a beam depth below
    // each beam's centre, its length written on it. The note's lines stand
    // above its knee and grow with the text height of a later, fitted
    // window: the knee goes two beam depths and half as many lines again
    // below the beam.
    if (DrawsBeamWebWeld()) {
        const float lines = 1 + static_cast<float>(std::count(note.begin(), note.end(), '\r'));
        for (const MemberData* beam : {&RBeam, &LBeam})
            if (HasSection(*beam))
                knee = std::min(knee, beam->Layout2 - 2 * beam->d - 1.5f * lines * TextUnitHeight);
    }
    CalloutID = -20;
    CallOuts(cx, y0, note, cx + d / 2, knee, 0.2f);
}

void PlaceStiffenerNote() {
    CalloutID = -21;
    CallOuts((PointX[93] + PointX[94]) / 2, PointY[93], StiffenerNote(),
             PointX[94] + 3 * TextUnitHeight, PointY[94] + 8 * TextUnitHeight, 0.2f);
}

void PlaceTopStiffenerWelds() {
    if (FemaMode == 0 || ColumnStiffeners.TensionRequired == 0) return;
    const float px = Column.Layout5, py = Column.Layout6, d = Column.d;
    const float x1 = px + d / 2 - Column.tf, y1 = py + Column.BF / 4;
    const float x2 = x1 - d / 3, y2 = y1 + d / 8;
    SetWeldPoints(52, x1, y1, x2, y2, x2 + d, y2 + d, x2 + 2 * d, y2 + d);
    weldsymbol(52, 0, -1, 0, -1, -1, 0, 0, "Min. fillet weld under backing");
    const float y3 = py + Column.tw / 2;
    SetWeldPoints(53, px, y3, px - d, y3 + d, px - d, y3 + d, px - 2 * d, y3 + d);
    weldsymbol(53, 0, -1, 0, -1, 0, 0, 0, "Bevel or Square");
}
