// The fillers between the splice plates and the shallower column. Private to
// design/splice.
#pragma once

#include <string_view>

/// The upper and lower filler thickness of one pass.
struct SpliceFillerPair {
    float upper = 0;
    float lower = 0;
};

/// The fillers for the bolting words of the two columns ("Bolted" or
/// "Welded"; any other word reads as bolted) and the compared dimension of
/// the lower and the upper column (depth in the flange pass, web thickness in
/// the web pass), each first rounded to the nearest 1/8 (millimetres in
/// metric Units).
SpliceFillerPair SpliceFillers(std::string_view upperWords, std::string_view lowerWords,
                               float lowerDim, float upperDim);

/// The filler thicknesses of ColSplice for its kind (flange pass, web pass,
/// none for "Butt Plate"), then the web fillers' lengths, widths and welds.
/// Check mode too: the fillers follow the columns, not what was typed.
void SizeSpliceFillers();
