// Setting the specification and unit constants from the selection texts, and
// rewriting the unit words in the captions of the input windows.
#pragma once

/// Sets the resistance factors and method words from Spec and FemaMode (LRFD
/// factors whenever FemaMode is set), the unit words, factors, standard
/// dimensions and bolt stresses from Units and AiscEdition, and
/// EccentricWeldFactor; then calls SetCaptions. A Spec or Units text that is
/// neither of its two words leaves its share of the constants as it was.
void Conversions();

/// Rewrites the unit words in the captions of the windows Attachments,
/// MoreAttachments and Utilities (every control of whichever of them exist),
/// the fixed unit captions of KestrumWin and SeismicDesign2005, and sets the
/// load symbols ShearLoadSymbol, MomentLoadSymbol, AxialLoadSymbol. Reads
/// Units, Spec and LengthUnit/AreaUnit. Windows or controls that do not exist
/// are skipped.
void SetCaptions();
