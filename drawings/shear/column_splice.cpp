// The parts of a column splice between the two columns: flange plates and
// flange fillers, the web plate or erection channels with their web fillers,
// or the butt plate, in the web and the flange view, with their call-outs,
// then the fastenings and the dimensions of both column sections.
#include "drawings/shear/column_splice.h"

#include "drawings/shear/drawer_frame.h"
#include "graphics/drawing_helpers.h"
#include "graphics/graphics_globals.h"
#include "graphics/primitives.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/globals.h"
#include "records/shapes.h"

#include <cmath>

namespace {

/// The channel of a directly welded splice; an empty shape for a row the
/// table does not have.
const ShapeData& SpliceChannel() {
    static const ShapeData none;
    const int i = ColSplice.ChannelIndex;
    if (i < 1 || i > nChannels || i >= static_cast<int>(Channel.size())) return none;
    return Channel[i];
}

bool HasFlangePlates() {
    const std::string& kind = ColSplice.SpliceType;
    return kind == "Flange Plates" || kind == "Flange And Web Plates";
}

/// Key points first..first + 3: left bottom, right bottom, left top, right top.
void StoreSpliceQuad(int first, float left, float right, float bottom, float top) {
    SetKeyPoint(first, left, bottom);
    SetKeyPoint(first + 1, right, bottom);
    SetKeyPoint(first + 2, left, top);
    SetKeyPoint(first + 3, right, top);
}

void PartBox(int from, int to) {
    LineBetween(from, to, "B");
}

void DottedPartBox(float x1, float y1, float x2, float y2) {
    OKDrawStyle(2);
    Line(x1, y1, x2, y2, "B");
    OKDrawStyle(0);
}

void DottedPartLine(int from, int to) {
    OKDrawStyle(2);
    LineBetween(from, to);
    OKDrawStyle(0);
}

/// Plain number text joined to the length unit: "36in.".
std::string SpliceLength(float value) {
    return PlainNumberText(value) + LengthUnit;
}

/// "27 X 9 X 1/4\"" of a filler.
std::string FillerSizes(float length, float width, float thickness) {
    return f_(length) + " X " + f_(width) + " X " + ftin_(thickness);
}

/// The web fillers in the web view: the lower one's top edge and the upper
/// one's bottom edge run behind the web plate or channel.
void DrawLowerWebFiller() {
    LineBetween(240, 241);
    LineBetween(240, 242);
    LineBetween(241, 243);
    SpliceSplitEdge(Y(242), X(242), X(243), X(225), X(226), AttachmentColor);
}

void DrawUpperWebFiller() {
    LineBetween(246, 247);
    LineBetween(246, 244);
    LineBetween(247, 245);
    SpliceSplitEdge(Y(244), X(244), X(245), X(227), X(228), AttachmentColor);
}

/// The call-out's line naming the web filler, the lower one first; empty
/// without web fillers. `word` ends the sizes.
std::string WebFillerLine(const std::string& word) {
    const OldColSpliceData& c = ColSplice;
    if (c.FillerThickLCW > 0)
        return "with " + FillerSizes(c.FillerLengthLCW, c.FillerWidthLCW, c.FillerThickLCW) + word +
               " on " + "Lower Column";
    if (c.FillerThickUCW > 0)
        return "with " + FillerSizes(c.FillerLengthUCW, c.FillerWidthUCW, c.FillerThickUCW) + word +
               " on " + "Upper Column";
    return {};
}

void DrawButtPlateInWebView() {
    const OldColSpliceData& c = ColSplice;
    const float bfT = TColumn.BF;
    PartBox(235, 238);
    const std::string text = PlainNumberText(c.ButtPLThickness) + LengthUnit + "  Plate - " +
                             c.Material + kCallOutBreak + "Provide Stabilizers (Not Shown)";
    PlaceCallOut(6, X(238), (Y(238) + Y(236)) / 2, text, X(238) + bfT / 2, Y(238) + bfT / 2, 0.2f);
    DimensionBetween(12, 235, 236, 1.2f * bfT);
}

void DrawFlangePlatesInWebView() {
    const OldColSpliceData& c = ColSplice;
    const float bfT = TColumn.BF, u = TextUnitHeight;
    PartBox(201, 204);
    PartBox(205, 208);
    if (c.FillerThickLCFl > 0) {
        PartBox(209, 212);
        PartBox(217, 220);
        const std::string text = f_(c.FillerLengthLCFl) + " X " + f_(c.FillerWidthLCFl) + " X " +
                                 ftin_(X(218) - X(217)) + " Filler (Both Flanges)";
        PlaceCallOut(4, (X(217) + X(218)) / 2, Y(218), text, X(218) + bfT / 2, Y(218) - 8 * u,
                     0.2f);
    }
    if (c.FillerThickUCFl > 0) {
        PartBox(213, 216);
        PartBox(221, 224);
        const std::string text =
            FillerSizes(c.FillerLengthUCFl, c.FillerWidthUCFl, c.FillerThickUCFl) +
            " Filler (Both Flanges)";
        PlaceCallOut(3, (X(223) + X(224)) / 2, Y(224), text, X(224) + bfT / 2, Y(224) + 8 * u,
                     0.2f);
    }
}

void DrawWebPlateInWebView() {
    const OldColSpliceData& c = ColSplice;
    const float dB = BColumn.d;
    PartBox(225, 228);
    if (c.FillerThickLCW > 0) DrawLowerWebFiller();
    if (c.FillerThickUCW > 0) DrawUpperWebFiller();
    std::string text = PlainNumberText(c.WPLLength) + "X" + PlainNumberText(c.WPLWidth) + "X" +
                       PlainNumberText(c.WPLThickness) + LengthUnit + "  Plate - " + c.Material;
    const std::string filler = WebFillerLine(" Fillers");
    if (!filler.empty()) text += kCallOutBreak + filler;
    text += kCallOutBreak + SpliceWebNote();
    if (c.FillerThickLCW > 0)
        PlaceCallOut(5, X(227), Y(227), text, X(227) - dB, Y(227) + 2 * dB, -0.2f);
    else
        PlaceCallOut(5, X(226), Y(226), text, X(226) + dB, Y(1), 0.2f);
}

void DrawChannels() {
    const OldColSpliceData& c = ColSplice;
    const bool two = c.nNumChannels == 2;
    PartBox(225, 228);
    LineBetween(229, 231);
    LineBetween(230, 232);
    DottedPartBox(X(278), Y(278), X(286), Y(286));
    DottedPartLine(279, 285);
    if (two) {
        DottedPartBox(X(281), Y(281), X(289), Y(289));
        DottedPartLine(282, 288);
    }
    if (c.FillerThickLCW > 0) {
        DrawLowerWebFiller();
        DottedPartBox(X(270), Y(270), X(271), Y(242));
        if (two) DottedPartBox(X(272), Y(272), X(273), Y(242));
    }
    if (c.FillerThickUCW > 0) {
        DrawUpperWebFiller();
        DottedPartBox(X(274), Y(274), X(275), Y(244));
        if (two) DottedPartBox(X(276), Y(276), X(277), Y(244));
    }
    // Built by appending: a literal joined to a temporary string trips a
    // false overlap warning of the optimiser.
    std::string text(1, ' ');
    text += CountText(c.nNumChannels) + " " + SpliceChannel().Name + ", " +
            SpliceLength(c.WPLLength) + "  Long - " + c.Material;
    const std::string filler = WebFillerLine(two ? "Fillers" : "Filler");
    if (!filler.empty()) text += kCallOutBreak + filler;
    const std::string note = SpliceWebNote();
    if (!note.empty()) text += kCallOutBreak + note;
    if (c.ChannelUse == "Temporary")
        text += std::string(1, kCallOutBreak) + "Remove channel(s) to weld web" + kCallOutBreak +
                "after welding column flanges.";
    PlaceCallOut(9, X(285), Y(285), text, X(285) + TColumn.BF, Y(285) + 1.5f * TColumn.d, 0.2f);
}

void DrawButtPlateInFlangeView() {
    PartBox(265, 268);
    DimensionBetween(13, 265, 266, 1.2f * TColumn.BF);
    DrawButtPlateWelds();
}

void DrawFlangePlateInFlangeView() {
    const OldColSpliceData& c = ColSplice;
    PartBox(251, 254);
    if (c.FillerThickLCFl > 0) {
        LineBetween(257, 255);
        LineBetween(255, 256);
        LineBetween(256, 258);
        SpliceSplitEdge(Y(257), X(257), X(258), X(251), X(252), AttachmentColor);
    }
    if (c.FillerThickUCFl > 0) {
        LineBetween(259, 261);
        LineBetween(261, 262);
        LineBetween(262, 260);
        SpliceSplitEdge(Y(259), X(259), X(260), X(251), X(252), AttachmentColor);
    }
    const std::string text = PlainNumberText(c.FlPLLength) + "X" + PlainNumberText(c.FlPLWidth) +
                             "X" + PlainNumberText(c.FlPLThickness) + LengthUnit + "  Plate - " +
                             c.Material + kCallOutBreak + "(Both Flanges)";
    PlaceCallOut(2, X(254), Y(254), text, X(254) + TColumn.BF / 2, Y(254) + 3 * TextUnitHeight,
                 0.2f);
}

struct SectionDimension {
    int16_t id;
    int from, to;
    float offset;
};

void DrawSectionDimensions() {
    const MemberData &t = TColumn, &b = BColumn;
    const SectionDimension dims[] = {
        {26, 352, 351, -t.d / 2},     {28, 354, 353, t.BF},     {30, 356, 355, 1.5f * t.BF},
        {32, 358, 357, -2 * t.BF},    {36, 362, 361, -b.d / 2}, {38, 364, 363, 1.2f * t.BF},
        {40, 366, 365, -1.5f * t.BF}, {42, 368, 367, t.BF},
    };
    for (const SectionDimension& d : dims)
        DimensionBetween(d.id, d.from, d.to, d.offset);
}

/// The dimension points of a section about (x0, y0): web thickness, flange
/// width, depth and depth between flanges. The upper section's copy is
/// measured above its top flange and the lower section below its bottom one,
/// so that the two sets stay apart.
void StoreSectionDimensionPoints(int first, const MemberData& m, float x0, float y0, bool upper) {
    const float d = m.d / 2, b = m.BF / 2, w = m.tw / 2, tf = m.tf;
    const float across = upper ? b : -b;
    const float x[8] = {-d, -d, d, d, d, -d, d - tf, -d + tf};
    const float y[8] = {w, -w, b, -b, across, across, -across, -across};
    for (int i = 0; i < 8; ++i)
        SetKeyPoint(first + i, x0 + x[i], y0 + y[i]);
}

} // namespace

std::string SpliceWebNote() {
    const std::string& kind = ColSplice.SpliceType;
    if (kind == "Flange Plates" || kind == "Flange And Web Plates") return "(Both Sides of Web)";
    if (kind == "Directly Welded" && ColSplice.nNumChannels == 2) return "(Both Sides of Web)";
    return {};
}

void SpliceSplitEdge(float y, float x0, float x1, float left, float right, int32_t colour) {
    const auto part = [&](float a, float b, bool dotted) {
        if (b < a || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(y)) return;
        if (dotted) OKDrawStyle(2);
        OKLine(a, y, b, y, colour);
        if (dotted) OKDrawStyle(0);
    };
    part(x0, Min(x1, left), false);
    part(max(x0, left), Min(x1, right), true);
    part(max(x0, right), x1, false);
}

void StoreSplicePartPoints() {
    OldColSpliceData& c = ColSplice;
    const MemberData &b = BColumn, &t = TColumn;
    const ShapeData& channel = SpliceChannel();
    // The channel's depth is what the web view shows of a directly welded
    // splice, and it stays in the record as the web part's width.
    if (c.SpliceType == "Directly Welded" && channel.d > 0) Keep(c.WPLWidth, channel.d);
    const float w0 = FractionofinchN(2);
    const float tUF = c.FillerThickUCFl, tLF = c.FillerThickLCFl;
    const float tUW = c.FillerThickUCW, tLW = c.FillerThickLCW;
    const float p = max(t.d + 2 * tUF + w0, b.d + 2 * tLF);
    const float s = MemberElevY(b) + b.DrawLength / 2;
    const float xw = MemberElevX(b), xf = MemberSectionX(b);
    const float tp = c.FlPLThickness, Lp = c.FlPLLength, LpB = c.FlPLBotLength;
    const float Lw = c.WPLLength, Ww = c.WPLWidth, LwB = c.WPLBotLength;
    const float ew = Lw - c.WPLTopLength - LwB, ef = Lp - c.FlPLTopLength - LpB;
    // Web view: flange plates and fillers.
    StoreSpliceQuad(201, xw - p / 2 - tp, xw - p / 2, s - LpB, s - LpB + Lp);
    StoreSpliceQuad(205, xw + p / 2, xw + p / 2 + tp, s - LpB, s - LpB + Lp);
    StoreSpliceQuad(209, xw - b.d / 2 - tLF, xw - b.d / 2, s - c.FillerLengthLCFl, s);
    StoreSpliceQuad(213, xw - t.d / 2 - tUF, xw - t.d / 2, s, s + c.FillerLengthUCFl);
    StoreSpliceQuad(217, xw + b.d / 2, xw + b.d / 2 + tLF, s - c.FillerLengthLCFl, s);
    StoreSpliceQuad(221, xw + t.d / 2, xw + t.d / 2 + tUF, s, s + c.FillerLengthUCFl);
    // Web view: web plate or channel, butt plate, web fillers.
    StoreSpliceQuad(225, xw - Ww / 2, xw + Ww / 2, s - LwB, s - LwB + Lw);
    if (c.SpliceType == "Directly Welded")
        StoreSpliceQuad(229, xw - channel.d / 2 + channel.tf, xw + channel.d / 2 - channel.tf,
                        s - LwB, s - LwB + Lw);
    const float Lbp = c.ButtPLLength, tbp = c.ButtPLThickness;
    const float xb = xw + (p - max(b.d, t.d)) / 2 - Lbp / 2;
    StoreSpliceQuad(235, xb, xb + Lbp, s, s + tbp);
    StoreSpliceQuad(240, xw - c.FillerWidthLCW / 2, xw + c.FillerWidthLCW / 2,
                    s - c.FillerLengthLCW, s);
    StoreSpliceQuad(244, xw - c.FillerWidthUCW / 2, xw + c.FillerWidthUCW / 2, s + ew,
                    s + ew + c.FillerLengthUCW);
    // Flange view.
    StoreSpliceQuad(251, xf - c.FlPLWidth / 2, xf + c.FlPLWidth / 2, s - LpB, s - LpB + Lp);
    StoreSpliceQuad(255, xf - c.FillerWidthLCFl / 2, xf + c.FillerWidthLCFl / 2,
                    s - c.FillerLengthLCFl, s);
    StoreSpliceQuad(259, xf - c.FillerWidthUCFl / 2, xf + c.FillerWidthUCFl / 2, s + ef,
                    s + ef + c.FillerLengthUCFl);
    StoreSpliceQuad(265, xf - c.ButtPLWidth / 2, xf + c.ButtPLWidth / 2, s, s + tbp);
    const float yLW = s - c.FillerLengthLCW, yUW = s + ew + c.FillerLengthUCW;
    const float lowerW[4] = {-b.tw / 2 - tLW, -b.tw / 2, b.tw / 2, b.tw / 2 + tLW};
    const float upperW[4] = {-t.tw / 2 - tUW, -t.tw / 2, t.tw / 2, t.tw / 2 + tUW};
    for (int i = 0; i < 4; ++i) {
        SetKeyPoint(270 + i, xf + lowerW[i], yLW);
        SetKeyPoint(274 + i, xf + upperW[i], yUW);
    }
    const float cb = Min(b.tw / 2 + tLW, t.tw / 2 + tUW);
    const float channelX[6] = {-cb - channel.BF, -cb - channel.tw, -cb, cb,
                               cb + channel.tw,  cb + channel.BF};
    for (int i = 0; i < 6; ++i) {
        SetKeyPoint(278 + i, xf + channelX[i], s - LwB);
        SetKeyPoint(284 + i, xf + channelX[i], s - LwB + Lw);
    }
    // Section dimension points: the upper section's copy beside the lower
    // section and the lower section under the upper one.
    StoreSectionDimensionPoints(351, t, MemberPlanX(t) + MemberSectionX(t), MemberPlanY(t), true);
    StoreSectionDimensionPoints(361, b, MemberPlanX(t), MemberPlanY(t), false);
}

void DrawColSplice(int16_t view) {
    StoreColumnSpliceLayout();
    if (view != 1) return;
    const std::string& kind = ColSplice.SpliceType;
    // Web view.
    if (kind == "Butt Plate") DrawButtPlateInWebView();
    if (HasFlangePlates()) DrawFlangePlatesInWebView();
    if (kind == "Flange And Web Plates") DrawWebPlateInWebView();
    // Flange view (the channels in both views).
    if (kind == "Directly Welded") DrawChannels();
    if (kind == "Butt Plate") DrawButtPlateInFlangeView();
    if (HasFlangePlates()) DrawFlangePlateInFlangeView();
    // Fastenings.
    if (kind == "Directly Welded") DrawDirectlyWeldedWelds();
    if (HasFlangePlates()) {
        DrawSpliceFlangeFastening(SpliceColumn::Lower);
        DrawSpliceFlangeFastening(SpliceColumn::Upper);
        DrawWeldedPlateLengths();
    }
    if (kind == "Directly Welded" || kind == "Flange And Web Plates") {
        DrawWeldedWebPlateLengths();
        DrawSpliceWebFastening(SpliceColumn::Lower);
        DrawSpliceWebFastening(SpliceColumn::Upper);
    }
    DrawSectionDimensions();
}
