// The calculation report run: the report file rebuilt by one more design
// with reporting on, its first section BASIC DESIGN DATA (the joint's input
// with the braces' seismic slenderness and width-thickness checks), in a
// batch run the XML result file's header and closing lines, and the viewer.
#pragma once

namespace brace {

/// The report run behind the Report command, the report font change and the
/// batch outputs. With ReportStale set: the report file "scratch" is
/// rewritten (item "Scan for NG's" put first in Report().HeadingList,
/// ReportLineCount and HeadingCount 0), in a batch run (InterfaceRun) the
/// XML result file InterfaceFolder + InterfaceConnectionId + ".XML" is
/// opened on channel 14 and headed (no file for an id or folder that is not
/// a plain name), BasicDesignData writes its section and the redesign and
/// redraw runs through RedesignAndDrawHook, then the XML closing lines.
/// Channel 14 is closed in any case (channel 5 stays open for the viewer),
/// the Report viewer shows modally unless OutputDevice is "Interface", and
/// OutputDevice comes back as it was with ReportOn 0, also when the design
/// throws (the error goes on).
void CalculationReport();

/// Writes the section BASIC DESIGN DATA (heading "Basic Design Data"): the
/// seismic or non-seismic design, then per present member its input: the
/// column (not in configuration 1), the beams, or the base plate of a column
/// base, the braces with their seismic checks under SeismicDesign and
/// RGreaterThan3, claw angles, splice plates, gusset and the support
/// connector (none for a shared or column-only gusset). Plain numbers in
/// PlainNumberText, the base plate and gusset lengths and the checks in f_.
/// Member names from AnglesAndPlates().ComponentList (item m - 1).
void BasicDesignData();

/// True when brace m's section is seismically compact: the flange (and, for
/// W and channel braces whose flange passes, the web under the required
/// compression) of W, WT and channels, the legs of angles, the walls of HSS
/// (round or rectangular by the area that matches the tabulated one). While
/// ReportOn is set writes one line: the ratio checked last that decides,
/// "<_ Limit = " or " >> Limit = " and its limit. A section without the
/// dimensions to divide by is not compact.
bool SeismicWidthThickness(int m);

} // namespace brace
