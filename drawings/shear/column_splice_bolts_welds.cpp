// The fastening of a column splice: the bolts of each of its four
// connections (plates or channels to the lower and upper column flanges and
// webs) with their pitch, gage and edge dimensions and a call-out of bolts
// and holes, or the weld symbols with the welded lengths; the butt plate's
// welds and the welds of a directly welded splice.
#include "drawings/shear/column_splice.h"

#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "graphics/weld_symbols.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/globals.h"

#include <cmath>

namespace {

// More rows than any splice plate holds; a count past it is no design.
constexpr int kMostSpliceRows = 1000;

// Turns a row count held as a float into a loop bound. The test is written as !(rows > 0) so that
// a NaN also gives 0, and the upper limit is applied before the cast, because converting a float
// too large for int is undefined. A fraction is dropped: 2.7 gives 2 rows, 0.5 gives none.
int SpliceRows(float rows) {
    if (!(rows > 0)) return 0;
    if (rows > kMostSpliceRows) return kMostSpliceRows;
    return static_cast<int>(rows);
}

/// The pitches from the first row to the last of `rows` rows.
float SpliceSteps(int rows) {
    // Four rows span three pitches, so at a pitch of 3 the last row lies 9 from the first. No rows
    // or one row give 0 rather than a negative span, which makes the last row's point fall on the
    // first.
    return rows > 1 ? static_cast<float>(rows - 1) : 0.0f;
}

/// A plate's rows, none for a count that is not positive.
int SplicePlateRows(int16_t rows) {
    // The count is widened to int before the limit is applied, so the row loops share the same
    // bound of 1000 as SpliceRows.
    return rows > 0 ? Min(static_cast<int>(rows), kMostSpliceRows) : 0;
}

// The same ColSpliceBolts diameter serves all four connections. The bolt helpers below scale their
// sizes from this radius, so 2 * r is the diameter again.
float SpliceBoltRadius() {
    return ColSpliceBolts.Diameter / 2;
}

// Switches for one weld symbol, all off by default. Callers fill them by position, so the order
// matters: {true} sets other alone, and {true, false, true} sets other and field. Inserting a
// member before the last would silently change the calls that list several values.
struct SpliceWeldFlags {
    bool other = false, groove = false, field = false;
};

/// Weld symbol id with its arrow at (ax, ay), its reference line from the
/// knee (kx, ky) to (ex, ky).
void SpliceWeld(int16_t id, float ax, float ay, float kx, float ky, float ex, float size,
                SpliceWeldFlags flags, const std::string& tail) {
    // A symbol placed from a damaged size would keep its points in the file.
    for (const float v : {ax, ay, kx, ky, ex})
        if (!std::isfinite(v)) return;
    // Four points describe the leader: the arrow, the knee twice, then the end of the reference
    // line. The last three share ky, so the reference line is always horizontal, whichever side of
    // the knee ex lies on.
    WeldPoints w;
    w.x = {ax, kx, kx, ex};
    w.y = {ay, ky, ky, ky};
    StoreWeldPoints(id, w);
    // An id outside 0..kAnnotationIds - 1 leaves WeldSymbolID unchanged and draws no symbol.
    if (id < 0 || id >= kAnnotationIds) return;
    WeldSymbolID = id;
    // weldsymbol takes its switches as floats, with -1 for on and 0 for off.
    weldsymbol(id, size, -1.0f, flags.other ? -1.0f : 0.0f, flags.groove ? -1.0f : 0.0f, 0, 0,
               flags.field ? -1.0f : 0.0f, tail);
}

/// The weld length as trimmed short number text with its note.
std::string SpliceWeldText(float length, const std::string& note) {
    // The note follows the number directly; a caller that wants a gap has to put it into the note.
    return PlainNumberText(length) + note;
}

/// A butt or directly welded joint's symbol by its weld type: a fillet of
/// the size, a complete joint penetration groove, or a partial joint
/// penetration of the size named by `pjpTail`; nothing for another type.
void GrooveOrFillet(int16_t id, const std::string& type, float size, bool filletAllowed,
                    const std::string& pjpTail, const std::string& text, bool field, float ax,
                    float ay, float kx, float ky, float ex) {
    // The type must match exactly. "Fillet" with filletAllowed false matches no later branch
    // either, so nothing is drawn. A CJP weld passes size 0 and sets the groove flag instead,
    // while a PJP weld keeps its size and is told apart by pjpTail put in front of the text.
    if (type == "Fillet" && filletAllowed)
        SpliceWeld(id, ax, ay, kx, ky, ex, size, {false, false, field}, text);
    else if (type == "CJP")
        SpliceWeld(id, ax, ay, kx, ky, ex, 0, {false, true, field}, text);
    else if (type == "PJP")
        SpliceWeld(id, ax, ay, kx, ky, ex, size, {false, false, field}, pjpTail + text);
}

/// A flange bolt seen from the side between faces xa and xb.
void SpliceSideBolt(float xa, float xb, float y) {
    // The last argument is half the distance between the faces plus four radii. For a bolt of
    // diameter 1 between faces 1.5 apart that is 0.75 + 2 = 2.75. The fabs lets the faces be given
    // in either order.
    const float r = SpliceBoltRadius();
    SideBolt(xa, xb, y, 2 * r, std::fabs(xb - xa) / 2 + 4 * r);
}

/// A row of bolts seen end-on at xf -+ gage/2.
void SpliceFaceRow(float xf, float gage, float y) {
    // Expects the full gage and halves it, so a gage of 5.5 puts the two bolts 2.75 either side of
    // xf.
    const float r = SpliceBoltRadius();
    BoltFace(xf - gage / 2, y, 2 * r, 4 * r);
    BoltFace(xf + gage / 2, y, 2 * r, 4 * r);
}

/// A row of flange bolts: both side views, then both face views.
void SpliceFlangeRow(float y, float leftA, float leftB, float rightA, float rightB, float gage) {
    // Four side and face views belong to one row, so they are drawn inside a single BeginBolts and
    // EndBolts pair; an early return between the two would leave the group open.
    BeginBolts();
    SpliceSideBolt(leftA, leftB, y);
    SpliceSideBolt(rightA, rightB, y);
    // The face views are centred on the lower column's section position for the upper column's
    // rows as well, matching the key points that UpperFlangesBolted stores from the same x.
    SpliceFaceRow(MemberSectionX(BColumn), gage, y);
    EndBolts();
}

// Web bolts are drawn in face view only. Like the flange rows they take their centre from BColumn,
// for the upper column too.
void SpliceWebRow(float y, float gage) {
    BeginBolts();
    SpliceFaceRow(MemberElevX(BColumn), gage, y);
    EndBolts();
}

/// The pitch prefix of a row dimension: none under three rows.
std::string SplicePitchPrefix(int rows, float pitch) {
    return SpacingPrefixOf3(rows, pitch);
}

// Horizontal size first, then vertical; SpliceBoltText passes both the column's and the plates'
// hole sizes in that order.
std::string HoleLine(float horizontal, float vertical) {
    return PlainNumberText(horizontal) + LengthUnit + "  Horiz., " + PlainNumberText(vertical) +
           LengthUnit + "  Vert.";
}

/// The bolt call-out's text: the bolts, their total on the column, the holes
/// in the column and in the plates or channels.
std::string SpliceBoltText(const std::string& bolts, float total, const std::string& where,
                           float columnH, float columnV, const std::string& platesHeading,
                           float plateH, float plateV) {
    // kCallOutBreak separates the lines of the call-out. The text comes to six of them when the
    // bolt description has no break of its own: bolts, total, column heading, column holes, plate
    // heading and plate holes.
    const char br = kCallOutBreak;
    return bolts + br + "Total " + PlainNumberText(total) + where + br + "Holes on Column:" + br +
           HoleLine(columnH, columnV) + br + platesHeading + br + HoleLine(plateH, plateV);
}

// Rows are counted from Y(201) towards rising y, the first one edge distance in. With an edge of
// 1.5, a pitch of 3 and four rows they lie at 1.5, 4.5, 7.5 and 10.5 from Y(201). Filler rows use
// the same edge, pitch and gage but start from Y(209). Key points 201 to 218 must already be
// stored by the layout.
void LowerFlangesBolted() {
    const OldColSpliceData& c = ColSplice;
    const float xf = MemberSectionX(BColumn), tfB = BColumn.tf, bfB = BColumn.BF, bfT = TColumn.BF;
    const float gage = c.GageLCFl, pitch = c.SpacingLCFl, edge = c.VertEdgeBotPLFl;
    const int rows = SplicePlateRows(c.BoltRowsLCFl);
    const int fillerRows = SpliceRows(c.FillerBoltRowsLCFl);
    const float first = Y(201) + edge, last = first + SpliceSteps(rows) * pitch;
    for (int i = 1; i <= rows; ++i)
        SpliceFlangeRow(Y(201) + edge + (i - 1) * pitch, X(201), X(210) + tfB, X(217) - tfB, X(206),
                        gage);
    // Points 301 and 302 mark the first and last plate row. UpperFlangesBolted reads 302
    // afterwards to dimension across the joint, so both are stored even when there are no rows.
    SetKeyPoint(301, xf + gage / 2, first);
    SetKeyPoint(302, xf + gage / 2, rows > 0 ? last : first);
    const std::string prefix = SplicePitchPrefix(rows, pitch);
    // The dimension line is moved out by the width of the prefix text, so a longer prefix pushes
    // it further from the column.
    if (rows > 0) DimensionBetween(1, 301, 302, bfB + OKTextWidth(prefix), prefix);
    const float firstFiller = Y(209) + edge;
    SetKeyPoint(313, xf - gage / 2, firstFiller);
    SetKeyPoint(314, xf + gage / 2, firstFiller);
    for (int j = 1; j <= fillerRows; ++j)
        SpliceFlangeRow(firstFiller + (j - 1) * pitch, X(209), X(210) + tfB, X(217) - tfB, X(218),
                        gage);
    // Points 327 and 328 are scratch points: UpperFlangesBolted stores its own filler rows there,
    // and DrawWeldedWebPlateLengths reuses 327. Later code cannot count on finding the lower rows
    // in them.
    SetKeyPoint(327, xf + gage / 2, firstFiller);
    SetKeyPoint(328, xf + gage / 2, firstFiller + SpliceSteps(fillerRows) * pitch);
    if (fillerRows > 1) {
        const std::string fillerPrefix = SplicePitchPrefix(fillerRows, pitch);
        DimensionBetween(24, 328, 327, 1.2f * bfT, fillerPrefix);
    } else {
        SetKeyPoint(328, xf + gage / 2, firstFiller);
    }
    // Dimension 10 runs from point 317 to the first plate row. With filler rows, 317 is the last
    // of them, so the dimension shows the gap between the two groups. Without them it lies one
    // edge distance back from point 301, so the same dimension shows the edge distance.
    SetKeyPoint(317, xf + gage / 2, fillerRows > 0 ? Y(328) : Y(301) - edge);
    // Each row has two bolts on each of two flanges, hence the factor 4: four plate rows and two
    // filler rows make 24 bolts.
    const float total = (static_cast<float>(c.BoltRowsLCFl) + c.FillerBoltRowsLCFl) * 4;
    const std::string text = SpliceBoltText(
        LowerSpliceBoltText, total, " on Lower Column Flanges", c.HoleHorizLC, c.HoleVertLC,
        "Holes on Plates or Channels: ", c.HoleHorizLPL, c.HoleVertLPL);
    const float ty = Y(209) + edge;
    PlaceCallOut(7, X(218), ty, text, X(218) + bfT / 2, ty - 6 * TextUnitHeight, 0.2f);
    DimensionBetween(10, 317, 301, -2.5f * bfB);
    DimensionBetween(5, 313, 314, -1.2f * bfT);
}

// Mirror of LowerFlangesBolted: rows start from Y(203) and filler rows from Y(215), both one edge
// distance in and running towards falling y. For an edge of 1.5 and a pitch of 3, the third plate
// row lies 7.5 below Y(203).
void UpperFlangesBolted() {
    const OldColSpliceData& c = ColSplice;
    const float xf = MemberSectionX(BColumn), tfT = TColumn.tf, bfB = BColumn.BF, bfT = TColumn.BF;
    const float gage = c.GageUCFl, pitch = c.SpacingUCFl, edge = c.VertEdgeTopPLFl;
    const int rows = SplicePlateRows(c.BoltRowsUCFl);
    const int fillerRows = SpliceRows(c.FillerBoltRowsUCFl);
    const float first = Y(203) - edge, last = first - SpliceSteps(rows) * pitch;
    for (int i = 1; i <= rows; ++i)
        SpliceFlangeRow(Y(203) - edge - (i - 1) * pitch, X(203), X(216) + tfT, X(223) - tfT, X(208),
                        gage);
    SetKeyPoint(305, xf + gage / 2, first);
    SetKeyPoint(306, xf + gage / 2, rows > 0 ? last : first);
    const std::string prefix = SplicePitchPrefix(rows, pitch);
    // Point 306, the last row, is passed before 305 because the rows run downwards here, so the
    // dimension still goes from the smaller y to the larger.
    if (rows > 0) DimensionBetween(3, 306, 305, bfT + OKTextWidth(prefix), prefix);
    const float firstFiller = Y(215) - edge;
    SetKeyPoint(309, xf - gage / 2, firstFiller);
    SetKeyPoint(310, xf + gage / 2, firstFiller);
    // The rows through the filler extension show in the flange view as the
    // lower column's do.
    for (int j = 1; j <= fillerRows; ++j)
        SpliceFlangeRow(firstFiller - (j - 1) * pitch, X(215), X(216) + tfT, X(223) - tfT, X(224),
                        gage);
    SetKeyPoint(327, xf + gage / 2, firstFiller);
    SetKeyPoint(328, xf + gage / 2, firstFiller - SpliceSteps(fillerRows) * pitch);
    if (fillerRows > 1) {
        const std::string fillerPrefix = SplicePitchPrefix(fillerRows, pitch);
        DimensionBetween(18, 328, 327, 1.2f * bfT + OKTextWidth(fillerPrefix), fillerPrefix);
    } else {
        SetKeyPoint(328, xf + gage / 2, firstFiller);
    }
    const float total = (static_cast<float>(c.BoltRowsUCFl) + c.FillerBoltRowsUCFl) * 4;
    const std::string text = SpliceBoltText(
        UpperSpliceBoltText, total, " on Upper Column Flanges", c.HoleHorizUC, c.HoleVertUC,
        "Holes on Plates or Channels: ", c.HoleHorizUPL, c.HoleVertUPL);
    const float ty = Y(215) - edge;
    PlaceCallOut(8, X(224), ty, text, X(224) + bfT / 2, ty + 1.5f * TextUnitHeight, 0.2f);
    // Point 318 takes its x from the lower column's last row and its y from the upper column's
    // last row, which makes dimension 9 a vertical measure across the joint. Point 302 comes from
    // LowerFlangesBolted, so the lower flanges have to be drawn first, and the dimension is left
    // out when they are not bolted.
    SetKeyPoint(318, X(302), Y(306));
    if (c.LowerBoltedWelded == "Bolted") DimensionBetween(9, 302, 318, -1.6f * bfB);
    // As with point 317 below the joint: the last filler row if there is one, otherwise one edge
    // distance beyond the first plate row.
    SetKeyPoint(329, xf + gage / 2, fillerRows > 0 ? Y(328) : Y(305) + edge);
    DimensionBetween(25, 305, 329, -1.2f * bfB);
    DimensionBetween(7, 309, 310, 1.2f * bfT);
}

void LowerFlangesWelded() {
    const OldColSpliceData& c = ColSplice;
    const float xf = MemberSectionX(BColumn), bfB = BColumn.BF;
    const std::string both = "Both Flanges";
    // A filler thinner than ceyrekinchn gets no weld symbol of its own. The same limit decides in
    // all four welded connections.
    if (c.FillerThickLCFl >= ceyrekinchn) {
        const float ay = (Y(256) + Y(258)) / 2, kx = xf + bfB;
        SpliceWeld(7, X(256), ay, kx, ay - bfB / 1.5f, kx + bfB, c.FillerWeldSizeLCFl, {true},
                   SpliceWeldText(c.FillerWeldLengthLCFl, both));
    }
    const float ay = (Y(251) + Y(211)) / 2, kx = xf - bfB;
    SpliceWeld(8, X(251), ay, kx, ay - bfB, kx - bfB, c.WeldSizeLCFl, {true},
               SpliceWeldText(c.VertWeldLengthLCFl, both));
    const float ky = Y(251) - 1.5f * bfB, span = X(252) - X(251);
    // The two calls for symbol 9 share knee and reference line and differ in the arrow, set at 0.1
    // and 0.9 of the span from X(251) to X(252). Only the first carries the "Both Flanges" note,
    // so it is not repeated.
    SpliceWeld(9, X(251) + 0.1f * span, Y(251), kx, ky, kx - bfB, c.WeldSizeLCFl, {},
               SpliceWeldText(c.HorizWeldHalfLengthLCFl, both));
    SpliceWeld(9, X(251) + 0.9f * span, Y(251), kx, ky, kx - bfB, c.WeldSizeLCFl, {},
               PlainNumberText(c.HorizWeldHalfLengthLCFl));
}

void UpperFlangesWelded() {
    const OldColSpliceData& c = ColSplice;
    const float xs = MemberSectionX(TColumn), bfT = TColumn.BF;
    const std::string both = "Both Flanges";
    if (c.FillerThickUCFl >= ceyrekinchn) {
        const float ay = (Y(260) + Y(262)) / 2, kx = xs + bfT;
        SpliceWeld(4, X(260), ay, kx, ay + bfT / 1.5f, kx + bfT, c.FillerWeldSizeUCFl, {true},
                   SpliceWeldText(c.FillerWeldLengthUCFl, both));
    }
    const float ay = (Y(211) + Y(253)) / 2, kx = xs - bfT;
    // Unlike the matching weld on the lower column, this one also sets the field flag. Its
    // reference line is on the rising y side, away from the lower column's symbols.
    SpliceWeld(5, X(253), ay, kx, ay + bfT, kx - bfT, c.WeldSizeUCFl, {true, false, true},
               SpliceWeldText(c.VertWeldLengthUCFl, both));
    const float ky = Y(253) + 2 * bfT, span = X(254) - X(253);
    SpliceWeld(6, X(253) + 0.1f * span, Y(253), kx, ky, kx - bfT, c.WeldSizeUCFl,
               {false, false, true}, SpliceWeldText(c.HorizWeldHalfLengthUCFl, both));
    SpliceWeld(6, X(253) + 0.9f * span, Y(254), kx, ky, kx - bfT, c.WeldSizeUCFl, {},
               PlainNumberText(c.HorizWeldHalfLengthUCFl));
}

// Compares the stored type text exactly. For the web connections this switches the call-out
// heading from plates to channels and moves the call-out to the other side of the bolts.
bool DirectlyWelded() {
    return ColSplice.SpliceType == "Directly Welded";
}

std::string WebPlatesHeading(bool upper) {
    if (DirectlyWelded()) return upper ? "Holes on Channel(s):" : "Holes on Channel(s): ";
    return upper ? "Holes on Plates:" : "Holes on Plates: ";
}

void LowerWebWelded() {
    const OldColSpliceData& c = ColSplice;
    const float xw = MemberElevX(BColumn), dB = BColumn.d;
    const std::string note = SpliceWebNote();
    const float span = X(226) - X(225), kx = xw - dB, ky = Y(226) - 2 * dB;
    const float half = c.HorizWeldHalfLengthLCW;
    // The horizontal weld is given as a half length from each side. If half the plate width
    // exceeds it, the two parts do not meet and each gets an arrow and its length: width 10 and
    // half length 3 leave a gap of 4. At half length 5 or more, one arrow with the note alone is
    // enough. For a directly welded splice WPLWidth is written by StoreColumnSpliceLayout, which
    // must have run before.
    if (c.WPLWidth / 2 > half) {
        SpliceWeld(10, X(225) + 0.8f * span, Y(226), kx, ky, kx - dB, c.WeldSizeLCW, {},
                   SpliceWeldText(half, note));
        SpliceWeld(10, X(225) + 0.2f * span, Y(226), kx, ky, kx - dB, c.WeldSizeLCW, {},
                   PlainNumberText(half));
    } else {
        SpliceWeld(10, X(225) + 0.8f * span, Y(226), kx, ky, kx - dB, c.WeldSizeLCW, {}, note);
    }
    const float ay = (Y(225) + Y(211)) / 2;
    SpliceWeld(11, X(225), ay, kx, ay - dB / 1.5f, kx - dB, c.WeldSizeLCW, {true},
               SpliceWeldText(c.VertWeldLengthLCW, note));
    if (c.FillerThickLCW >= ceyrekinchn) {
        const float fy = (Y(241) + Y(243)) / 2, fx = xw + dB;
        SpliceWeld(12, X(241), fy, fx, fy - dB / 1.5f, fx + dB, c.FillerWeldSizeLCW, {true},
                   SpliceWeldText(c.FillerWeldLengthLCW, note));
    }
}

// Follows LowerWebWelded with the offsets in y reversed, so the symbols stand above the joint. The
// plate's own welds carry the field flag; the filler weld does not.
void UpperWebWelded() {
    const OldColSpliceData& c = ColSplice;
    const float xt = MemberElevX(TColumn), dT = TColumn.d;
    const std::string note = SpliceWebNote();
    if (c.FillerThickUCW >= ceyrekinchn) {
        const float ay = (Y(245) + Y(247)) / 2, kx = xt + dT;
        SpliceWeld(13, X(245), ay, kx, ay + 2.5f * dT, kx + dT, c.FillerWeldSizeUCW, {true},
                   SpliceWeldText(c.FillerWeldLengthUCW, note));
    }
    const float kx = xt - dT;
    const float ay = (Y(214) + Y(227)) / 2;
    SpliceWeld(14, X(227), ay, kx, ay + dT / 1.5f, kx - dT, c.WeldSizeUCW, {true, false, true},
               SpliceWeldText(c.VertWeldLengthUCW, note));
    const float span = X(228) - X(227), ky = Y(227) + 2 * dT;
    const float half = c.HorizWeldHalfLengthUCW;
    const SpliceWeldFlags field{false, false, true};
    // The same choice as in LowerWebWelded: two arrows while the half welds leave a gap, one once
    // they meet.
    if (c.WPLWidth / 2 > half) {
        SpliceWeld(15, X(227) + 0.2f * span, Y(227), kx, ky, kx - dT, c.WeldSizeUCW, field,
                   SpliceWeldText(half, note));
        SpliceWeld(15, X(227) + 0.8f * span, Y(227), kx, ky, kx - dT, c.WeldSizeUCW, field,
                   PlainNumberText(half));
    } else {
        SpliceWeld(15, X(227) + 0.2f * span, Y(227), kx, ky, kx - dT, c.WeldSizeUCW, field, note);
    }
}

// Plate rows run from Y(225) towards rising y. Filler rows start from the same Y(225) but run the
// other way, unlike on the flanges, where they have a starting point of their own. With an edge of
// 1.5, a pitch of 3 and two rows each, plate rows lie at +1.5 and +4.5 and filler rows at -1.5 and
// -4.5.
void LowerWebBolted() {
    const OldColSpliceData& c = ColSplice;
    const float xw = MemberElevX(BColumn), dB = BColumn.d, bfT = TColumn.BF;
    const float gage = c.GageLCW, pitch = c.SpacingLCW, edge = c.VertEdgeBotPLW;
    const int rows = SplicePlateRows(c.BoltRowsLCW);
    const int fillerRows = SpliceRows(c.FillerBoltRowsLCW);
    const float first = Y(225) + edge;
    for (int i = 1; i <= rows; ++i)
        SpliceWebRow(first + (i - 1) * pitch, gage);
    SetKeyPoint(303, xw - gage / 2, first);
    SetKeyPoint(304, xw - gage / 2, first + SpliceSteps(rows) * pitch);
    // Point 315 repeats 303 so that the gage dimension has its own pair of points, level with the
    // first row.
    SetKeyPoint(315, xw - gage / 2, first);
    SetKeyPoint(316, xw + gage / 2, first);
    if (fillerRows > 0) {
        const float below = Y(225) - edge;
        for (int j = 1; j <= fillerRows; ++j)
            SpliceWebRow(below - (j - 1) * pitch, gage);
        // Points 330 and 331 are stored again by UpperWebBolted for its own filler rows, so their
        // values last only until then.
        SetKeyPoint(330, xw - gage / 2, below);
        SetKeyPoint(331, xw - gage / 2, below - SpliceSteps(fillerRows) * pitch);
        DimensionBetween(4, 330, 331, -2.5f * bfT, SplicePitchPrefix(fillerRows, pitch));
    }
    if (rows > 0) DimensionBetween(2, 303, 304, -3 * bfT, SplicePitchPrefix(rows, pitch));
    DimensionBetween(6, 315, 316, -1.2f * bfT);
    // The single web has two bolts to a row, so the factor is 2 where the flanges have 4: three
    // plate rows and one filler row make 8.
    const float total = 2 * static_cast<float>(c.BoltRowsLCW) + 2 * c.FillerBoltRowsLCW;
    const std::string text =
        SpliceBoltText(LowerSpliceBoltText, total, " on Lower Column Web", c.HoleHorizLC,
                       c.HoleVertLC, WebPlatesHeading(false), c.HoleHorizLPL, c.HoleVertLPL);
    const float tx = xw - gage / 2;
    // For a directly welded splice the call-out goes level to the rising x side; otherwise it goes
    // to the falling x side and is lowered by six text units.
    if (DirectlyWelded())
        PlaceCallOut(10, tx, first, text, tx + dB, first, 0.2f);
    else
        PlaceCallOut(10, tx, first, text, tx - dB, first - 6 * TextUnitHeight, -0.2f);
}

// Mirror of LowerWebBolted about the joint: plate rows run from Y(227) towards falling y, filler
// rows from Y(227) towards rising y.
void UpperWebBolted() {
    const OldColSpliceData& c = ColSplice;
    const float xw = MemberElevX(BColumn), dT = TColumn.d, bfT = TColumn.BF;
    const float gage = c.GageUCW, pitch = c.SpacingUCW, edge = c.VertEdgeTopPLW;
    const int rows = SplicePlateRows(c.BoltRowsUCW);
    const int fillerRows = SpliceRows(c.FillerBoltRowsUCW);
    const float first = Y(227) - edge;
    for (int i = 1; i <= rows; ++i)
        SpliceWebRow(first - (i - 1) * pitch, gage);
    SetKeyPoint(307, xw - gage / 2, first);
    SetKeyPoint(308, xw - gage / 2, first - SpliceSteps(rows) * pitch);
    SetKeyPoint(311, xw - gage / 2, first);
    SetKeyPoint(312, xw + gage / 2, first);
    // Point 319 lies straight above the first row at Y(227), so dimension 11 shows the edge
    // distance.
    SetKeyPoint(319, X(307), Y(227));
    if (fillerRows > 0) {
        const float above = Y(227) + edge;
        for (int j = 1; j <= fillerRows; ++j)
            SpliceWebRow(above + (j - 1) * pitch, gage);
        SetKeyPoint(330, xw - gage / 2, above);
        SetKeyPoint(331, xw - gage / 2, above + SpliceSteps(fillerRows) * pitch);
        DimensionBetween(19, 330, 331, -2.5f * bfT, SplicePitchPrefix(fillerRows, pitch));
    }
    if (rows > 0) DimensionBetween(20, 308, 307, -2.5f * bfT, SplicePitchPrefix(rows, pitch));
    DimensionBetween(11, 307, 319, -1.2f * bfT);
    DimensionBetween(8, 311, 312, 1.2f * bfT);
    const float total = 2 * (static_cast<float>(c.BoltRowsUCW) + c.FillerBoltRowsUCW);
    const std::string text =
        SpliceBoltText(UpperSpliceBoltText, total, " on Upper Column Web", c.HoleHorizUC,
                       c.HoleVertUC, WebPlatesHeading(true), c.HoleHorizUPL, c.HoleVertUPL);
    const float tx = xw - gage / 2;
    if (DirectlyWelded())
        PlaceCallOut(11, tx, first, text, tx + dT, first, 0.2f);
    else
        PlaceCallOut(11, tx, first, text, tx - dT, first + 3 * TextUnitHeight, -0.2f);
}

} // namespace

// Both arrows share the x midway between points 265 and 268. The lower weld points at Y(265) with
// its reference line four text units below, the upper at Y(268) with its line four above, which
// keeps the symbols apart. Only the upper weld is marked as a field weld.
void DrawButtPlateWelds() {
    const OldColSpliceData& c = ColSplice;
    const float bfB = BColumn.BF, bfT = TColumn.BF, u = TextUnitHeight;
    const float ax = (X(265) + X(268)) / 2;
    const std::string both = "Both Flanges";
    const float kxL = MemberSectionX(BColumn) + bfB / 1.5f;
    GrooveOrFillet(1, c.LCButtWeldType, c.LCButtWeldSize, true, "PJPJ", both, false, ax, Y(265),
                   kxL, Y(265) - 4 * u, kxL + bfB);
    const float kxU = MemberSectionX(TColumn) + bfT / 1.5f;
    GrooveOrFillet(2, c.UCButtWeldType, c.UCButtWeldSize, true, "PJPJ", both, true, ax, Y(268), kxU,
                   Y(268) + 4 * u, kxU + bfT);
}

void DrawDirectlyWeldedWelds() {
    const OldColSpliceData& c = ColSplice;
    const float bfB = BColumn.BF, bfT = TColumn.BF, u = TextUnitHeight;
    // The arrow is moved off the midpoint by a fifth of the smaller BF: values of 12 and 10 move
    // it by 2.
    const float ax = (X(265) + X(268)) / 2 + 0.2f * Min(bfT, bfB);
    const float kx = MemberSectionX(TColumn) + bfT;
    // Fillets are not allowed in this joint, so a weld type other than "CJP" or "PJP" draws no
    // symbol, here and for the web below.
    GrooveOrFillet(3, c.DWFlangeWeldType, c.DWFlangeWeldSize, false, "PJPB", "Both Flanges", true,
                   ax, Y(268), kx, Y(268) + 3 * u, kx + bfT);
    // Without temporary channels the function ends here and the web gets no weld symbol.
    if (c.ChannelUse != "Temporary") return;
    const float wx = MemberElevX(TColumn) - 1.5f * bfB;
    // The knee lies on the falling x side and the reference line runs on in that direction. The
    // text is empty, so a PJP weld shows only its "PJPB" tail and a CJP weld an empty one.
    GrooveOrFillet(16, c.DWWebWeldType, c.DWWebWeldSize, false, "PJPB", "", true,
                   (X(225) + X(226)) / 2, Y(5), wx, Y(5) - 6 * u, wx - bfT);
}

// Both fastenings are tested by name, so a column that is neither "Bolted" nor "Welded" gets
// nothing on its flanges. Bolted on both columns, the lower call must come before the upper, which
// reads point 302.
void DrawSpliceFlangeFastening(SpliceColumn column) {
    const OldColSpliceData& c = ColSplice;
    if (column == SpliceColumn::Lower) {
        if (c.LowerBoltedWelded == "Bolted")
            LowerFlangesBolted();
        else if (c.LowerBoltedWelded == "Welded")
            LowerFlangesWelded();
    } else {
        if (c.UpperBoltedWelded == "Bolted")
            UpperFlangesBolted();
        else if (c.UpperBoltedWelded == "Welded")
            UpperFlangesWelded();
    }
}

// Lower lengths are measured from Y(252) towards rising y, upper ones from Y(254) towards falling
// y. The points are stored in every case, but a dimension is drawn only for a column that is
// welded.
void DrawWeldedPlateLengths() {
    const OldColSpliceData& c = ColSplice;
    const float bfT = TColumn.BF;
    SetKeyPoint(320, X(252), Y(252));
    SetKeyPoint(321, X(252), Y(252) + c.FlPLBotLength);
    SetKeyPoint(322, X(254), Y(254));
    SetKeyPoint(323, X(254), Y(254) - c.FlPLTopLength);
    if (c.LowerBoltedWelded == "Welded") DimensionBetween(14, 320, 321, 1.2f * bfT);
    if (c.UpperBoltedWelded == "Welded") DimensionBetween(15, 323, 322, 1.2f * bfT);
}

void DrawWeldedWebPlateLengths() {
    const OldColSpliceData& c = ColSplice;
    const float bfT = TColumn.BF;
    SetKeyPoint(324, X(226), Y(226));
    SetKeyPoint(325, X(226), Y(226) + c.WPLBotLength);
    SetKeyPoint(326, X(228), Y(228));
    // Overwrites the point 327 that the bolted flanges use for their first filler row.
    SetKeyPoint(327, X(228), Y(228) - c.WPLTopLength);
    if (c.LowerBoltedWelded == "Welded") DimensionBetween(16, 324, 325, 1.2f * bfT);
    if (c.UpperBoltedWelded == "Welded") DimensionBetween(17, 327, 326, 1.2f * bfT);
}

// Differs from the flange version: only "Bolted" is tested, and any other value, an empty one
// included, draws the weld symbols.
void DrawSpliceWebFastening(SpliceColumn column) {
    const OldColSpliceData& c = ColSplice;
    if (column == SpliceColumn::Lower) {
        if (c.LowerBoltedWelded == "Bolted")
            LowerWebBolted();
        else
            LowerWebWelded();
    } else {
        if (c.UpperBoltedWelded == "Bolted")
            UpperWebBolted();
        else
            UpperWebWelded();
    }
}
