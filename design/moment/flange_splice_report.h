// The report section of the flange plates of a beam-to-girder joint or a
// beam splice. Private to design/moment.
#pragma once

/// Writes the section of the right, then the left beam from their stored
/// plates (ReportOn set): the flange force of both, the top plate or the top
/// flange's weld to the girder, the bottom plate or the bottom flange's weld
/// to the girder. An unsupported layout ends the section with its warning
/// (not in batch) and a failing line. Leaves the left beam's records in the
/// working SpliceTopPlate, SpliceBotPlate, their bolts and Beam, with the
/// flange welds to the girder in SupportWeld; writes WeldedLength,
/// RBeamMomentLine and LBeamMomentLine.
void ReportFlangeSplicePlates();
