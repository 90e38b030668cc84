// The AISC 358 bolted extended end plate of the seismic design dialog.
#pragma once

/// Designs the 4E, 4ES or 8ES end plate (PQ358FourE, PQ358FourES,
/// PQ358EightES) of each beam of an SMF or IMF joint: the plate within its
/// prequalified bounds by yield lines and plate shear, the stiffener, the
/// hinge forces (RSh, RVu, RMf and the left ones), the continuity plate force
/// of the column flange and, with a left beam, the column stiffeners. Writes
/// the side's end plate record, the beam's design moment and shear and the
/// member panel's load boxes. While ReportOn is set it also writes the report
/// head, the column limitations, each side's report and the column-beam
/// moment ratio. Any other framing returns at once, changing nothing. A side
/// whose data give no numbers to size with keeps its records and is reported
/// with "(NG)".
void SeismicEndPlate();

/// Writes the right beam's end plate report (report file open, ReportOn set):
/// beam limits, hinge forces, bolt diameter, plate, stiffener, bolts, column
/// side. On the way it settles the bolt diameter, pitch, stiffener, plate
/// width and length and writes them back with the beam forces and the member
/// panel's boxes 10 and 11. A beam "None" writes and changes nothing.
void SeismicEndPlateReport_Right();

/// The same for the left beam, into boxes 5 and 6.
void SeismicEndPlateReport_Left();
