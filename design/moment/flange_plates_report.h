// The report section of flange plates to a column flange or an HSS column.
// Private to design/moment.
#pragma once

/// Writes the section of the working Beam's flange plates as they stand
/// (ReportOn set): the head, the checks of welded plates (bolted ones and
/// the FEMA-350 path through flange_plates_bolted_report.h), the welds to the
/// column, the closing note and, in batch, the XML summary. On an HSS with
/// flange plates on both sides it first gives both sides' plates the larger
/// thickness. Writes WeldedLength, HssTopBeamWeldLength and
/// HssBotBeamWeldLength.
void ReportFlangePlates();
