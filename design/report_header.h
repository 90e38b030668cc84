// The head of the calculation report: the configuration, its members and
// loads, the FEMA-350 reference or the column splice loads, and the
// electrode line. Private to design.
#pragma once

/// Writes the report head for ConnectionTypeCode (call it while ReportOn is
/// set). With SeismicMode, RGreaterThan3 and PQ358RBS set it first makes the
/// joint a beam to column flange (code 0) and runs the reduced beam section
/// design. For a column splice it sets ColSplice.DesignShear.
void WriteReportHeader();
