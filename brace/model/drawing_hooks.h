// The drawing routines, the report run and the seismic brace forces that the
// design driver, the main window and the batch interface call from below the
// libraries that define them: one hook each, installed by the brace graphics
// (drawing), design (report) and dialog (seismic forces) libraries at program
// start.
#pragma once

#include <cstdint>
#include <functional>

namespace brace {

/// GrScale: maps the model to the target OutputDevice names. Empty until
/// the drawing library is installed; callers skip the call then.
extern std::function<void()> GrScaleHook;
/// RedesignAndDraw: redesign (while RedesignFlag is set) and redraw the
/// joint on OutputDevice's target. Empty until the redesign-and-redraw
/// routine is installed; callers draw nothing then.
extern std::function<void()> RedesignAndDrawHook;
/// WriteDxfFile: the drawing as a DXF file on channel 2 (opened by the
/// caller, closed by the call). Empty until the drawing library is installed.
extern std::function<void()> WriteDxfFileHook;
/// CalculationReport: the report run (the report file, in a batch run the
/// XML result file's header and closing lines, the viewer). Empty until the
/// brace design library is installed; callers write no report then.
extern std::function<void()> CalculationReportHook;
/// SeismicForceCalculation.CalculateSeismicForces: the required tension and
/// compression of brace m (CurrentMember) into MemberForces and the member
/// panel. Empty until the seismic force dialog's code is attached; callers
/// compute no forces then.
extern std::function<void(int16_t m)> CalculateSeismicForcesHook;

} // namespace brace
