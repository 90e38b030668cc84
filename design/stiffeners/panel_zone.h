// The panel zone of the column: its shear and the doubler plates.
#pragma once

/// Designs (Design mode) and reports the panel zone doubler plates into
/// DoublerPlate: the panel zone shear into ColumnWebShear and its box, the
/// plates (Design mode), their lengths and offsets (both modes; they follow
/// the beams' drawn centre levels), and with ReportOn the section. Reads the
/// stiffener record and forces as the last run left them.
void DoublerPl();

/// Places the doubler lengths and offsets again, as DoublerPl does, by the
/// stiffeners the record now says are required, with `ts` the stiffener
/// thickness the panel zone was designed with.
void PlaceDoublersAgain(float ts);

/// Raises the plates DoublerPlate holds to what the column's own panel zone
/// design sizes for the joint as it stands (the flange forces of the latest
/// FlangeForces run): each plate at least as thick, and as many plates.
/// Nothing else of the record or the column side changes; in Check mode
/// nothing at all.
void RaiseToColumnDoublers();
