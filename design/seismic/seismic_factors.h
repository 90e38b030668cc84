// The expected-strength factors of a steel grade and the shear strength of
// a rolled beam's web, as the AISC 358 designs and their reports take them.
#pragma once

#include <string>

/// Ry (which "Ry") or Rt ("Rt") of the grade named `grade` (matched exactly,
/// case and blanks included). Only a high seismic joint (SeismicMode and
/// RGreaterThan3 both set) takes the grade's factors; otherwise both are 1.
/// A grade without a row gives 1 and 1; any other `which` gives 0. Writes
/// nothing.
float RyRtFactor(const std::string& grade, const std::string& which);

/// The design (LRFD) or allowable (ASD) shear strength of a web of clear
/// depth h and thickness tw in a section of depth d, for Fy (ksi or N/mm^2),
/// by the web shear coefficient of rolled I-shapes with kv = 5; force units.
/// Writes its steps to the report file whatever ReportOn is, so it is called
/// only while the report file is open.
float BeamShearStrength(float Fy, float h, float tw, float d);
