// The design run of the joint, which the data model reaches as `design`:
// the seismic pre-steps, the report head, the column splice, each beam's
// moment and shear connections, the column side and the redraw.
#pragma once

/// Designs the joint from the records as they stand and, while ReportOn is
/// set, writes the calculation report; ends with Draw. For each side it loads
/// the side's records into the working ones, runs the moment and the shear
/// dispatchers and stores the results back. Nothing escapes it: an error in
/// any step ends the run through CloseOnFatalError("Design", "KestrumWin",
/// ...) (in BatchMode: BatchError -1, no redraw). A member of the joint whose
/// section dimension is not a number or lies far outside the section tables
/// is refused first: a message names it (in BatchMode: BatchError -1) and
/// nothing is designed or drawn. A number the run made infinite or NaN is put
/// back as it was before the run, and the report says so with an NG line.
void DesignJoint();

/// Installs DesignJoint as the data model's `design` (DesignHook); called
/// once at program start.
void InstallDesignDriver();
