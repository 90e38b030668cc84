// The column splice drawn in a web view, a flange view and the two column
// sections: the two spliced columns with break lines, the splice plates,
// fillers, erection channels or butt plate, and their bolts and welds.
#pragma once

#include <cstdint>
#include <string>

/// The drawn lengths of the two columns: 50 in. (1250 mm) at least, else
/// 5 in. (125 mm) beyond the longest plate or filler on that column.
struct SpliceColumnLengths {
    float lower = 0, upper = 0;
};
SpliceColumnLengths SpliceColumnLengthsOf();

/// Writes both columns' drawn length and view centres (DrawLength and
/// Layout1..6) and stores the splice parts' key points 201..289 and the
/// section dimension points 351..368, all from the splice and columns as
/// they are now. Every splice drawer runs it first, so that the columns
/// drawn before the splice parts already see this drawing's parts and
/// lengths; for a directly welded splice it writes WPLWidth, the chosen
/// channel's depth.
void StoreColumnSpliceLayout();

/// The splice parts' key points and the section dimension points alone,
/// from the layout fields as they stand (part of StoreColumnSpliceLayout).
void StoreSplicePartPoints();

/// A horizontal edge at y from x0 to x1 that runs behind a part spanning
/// left..right: solid outside the part, dotted behind it.
void SpliceSplitEdge(float y, float x0, float x1, float left, float right, int32_t colour);

/// The lower column (BColumn) and the upper column (TColumn): the layout
/// on every view, the key points under view 0 or 1, the lines under view 0
/// or 2; the upper column also draws the call-out naming both columns.
void DrawBColumn(int16_t view);
void DrawTColumn(int16_t view);

/// The splice parts, their call-outs, bolts, welds and dimensions and the
/// section dimensions, all under view 1.
void DrawColSplice(int16_t view);

// --- The fastenings, drawn by DrawColSplice after the parts
/// Which column a fastening joins the plates or channels to.
enum class SpliceColumn { Lower, Upper };
/// The butt plate's two weld symbols.
void DrawButtPlateWelds();
/// The flange and (temporary channels) web weld symbols of a directly
/// welded splice.
void DrawDirectlyWeldedWelds();
/// The flange plates on one column: bolts, their dimensions and call-out,
/// or the weld symbols and the welded length.
void DrawSpliceFlangeFastening(SpliceColumn column);
/// The web plate or channels on one column, likewise.
void DrawSpliceWebFastening(SpliceColumn column);

/// The lengths of the plates welded to a column, flange plates and web
/// plate or channels.
void DrawWeldedPlateLengths();
void DrawWeldedWebPlateLengths();

/// The web note of the splice's web welds and call-outs.
std::string SpliceWebNote();
