// The program title: the program, its method and units, and the edition.
#pragma once

#include <string>

/// "KestrumWin7-LRFD", "KestrumWin7-LRFD-M", "KestrumWin7-ASD-M" or
/// "KestrumWin7-ASD" for the method and units, then "-AISC14" for the edition
/// "AISC14" and "-AISC13" for any other.
std::string ProgramTitleFor(const std::string& spec, const std::string& units,
                            const std::string& edition);

/// The title after a connection file's settings were read: the title of the
/// method and units read, or for a pair that names no program the title read
/// from the file with its edition word made `edition` (a second suffix would
/// name the edition twice).
std::string ProgramTitleAfterRead(const std::string& titleRead, const std::string& spec,
                                  const std::string& units, const std::string& edition);

/// The title with its edition word made `edition`: "AISC13" replaced by
/// "AISC14" for "AISC14", otherwise "AISC14" by "AISC13".
std::string WithEdition(std::string title, const std::string& edition);

/// Makes `edition` ("AISC13" or "AISC14") the session's: AiscEdition, every
/// word of the other edition in ProgramTitle and in the main window's caption
/// (a title without one keeps its text), every stored bolt strength
/// (UpdateBoltStrengths) and the constants of the edition (Conversions).
void UseAiscEdition(const std::string& edition);
