#include "design/splice/splice_fillers.h"

#include "design/splice/splice_work.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"
#include "records/globals.h"
#include "records/splice_records.h"

#include <cmath>
#include <limits>

namespace {

/// How a band works out a filler from x = lower - upper.
enum class FillerRule {
    Zero,
    Eighth,               ///< 1/8
    Quarter,              ///< 1/4
    ThreeSixteenths,      ///< 3/16
    HalfLessEighth,       ///< CI(x/2 - 1/8, 8)
    FourXLessEighth,      ///< rHD(4x)/8 - 1/8
    MinusFourXLessEighth, ///< rHD(-4x)/8 - 1/8
    HalfLessSixteenth,    ///< CI(x/2 - 1/16, 16)
    HalfPlusSixteenth,    ///< max(CI(x/2 + 1/16, 16), 0)
};

/// A band of x in sixteenths of an inch (kOpen: no bound on that side) with
/// its two fillers.
constexpr int kOpen = std::numeric_limits<int>::max();

struct FillerBand {
    bool upperWelded;
    bool lowerWelded;
    int from; ///< lower bound, sixteenths, or -kOpen
    bool fromIncluded;
    int to; ///< upper bound, sixteenths, or kOpen
    bool toIncluded;
    FillerRule upper;
    FillerRule lower;
};

using R = FillerRule;

// Bands a combination does not list give no filler. Where the lower column is
// welded and up to 1/4 in. shallower, the lower plate still needs a filler:
// 3/16 in. when the upper side is bolted, and half the step plus 1/16 in.
// (never below 0) when both are welded.
constexpr FillerBand kFillerBands[] = {
    {false, false, 12, true, kOpen, false, R::HalfLessEighth, R::Zero},
    {false, false, 4, true, 10, true, R::Zero, R::Zero},
    {false, false, 0, true, 2, true, R::Eighth, R::Zero},
    {false, false, -4, true, -2, true, R::Quarter, R::Zero},
    {true, false, 4, false, kOpen, false, R::FourXLessEighth, R::Zero},
    {true, false, 0, false, 4, true, R::Quarter, R::Zero},
    {true, false, -2, true, 0, true, R::Eighth, R::Zero},
    {true, false, -10, true, -2, false, R::Zero, R::Zero},
    {true, false, -kOpen, false, -10, false, R::Zero, R::MinusFourXLessEighth},
    {false, true, 4, true, 10, true, R::Zero, R::Zero},
    {false, true, 0, true, 2, true, R::Zero, R::Eighth},
    {false, true, -4, true, 0, false, R::Zero, R::ThreeSixteenths},
    {false, true, 12, true, kOpen, false, R::HalfLessEighth, R::Zero},
    {true, true, 2, false, kOpen, false, R::HalfLessSixteenth, R::Zero},
    {true, true, 0, false, 2, true, R::Zero, R::Zero},
    {true, true, -4, true, 0, true, R::Zero, R::HalfPlusSixteenth},
};

/// n sixteenths of an inch in the current units (a quarter inch is the units'
/// own quarter).
float Sixteenths(int n) {
    if (n < 0) return -Sixteenths(-n);
    return n == 4 ? ceyrekinchn : FractionofinchN(static_cast<int16_t>(n));
}

bool InBand(const FillerBand& band, float x) {
    if (band.from != -kOpen) {
        const float lo = Sixteenths(band.from);
        if (band.fromIncluded ? x < lo : x <= lo) return false;
    }
    if (band.to != kOpen) {
        const float hi = Sixteenths(band.to);
        if (band.toIncluded ? x > hi : x >= hi) return false;
    }
    return true;
}

/// v to a whole number, a half rounded down.
float RoundHalfDown(float v) {
    if (v - std::floor(v) == 0.5f) v -= 0.01f;
    return std::nearbyint(v);
}

float Filler(FillerRule rule, float x) {
    switch (rule) {
    case R::Zero:
        return 0;
    case R::Eighth:
        return Sixteenths(2);
    case R::Quarter:
        return ceyrekinchn;
    case R::ThreeSixteenths:
        return Sixteenths(3);
    case R::HalfLessEighth:
        return ConvertInteger(x / 2 - Sixteenths(2), 8);
    case R::FourXLessEighth:
        return RoundHalfDown(4 * x) / 8 - Sixteenths(2);
    case R::MinusFourXLessEighth:
        return RoundHalfDown(-4 * x) / 8 - Sixteenths(2);
    case R::HalfLessSixteenth:
        return ConvertInteger(x / 2 - Sixteenths(1), 16);
    case R::HalfPlusSixteenth:
        return max(ConvertInteger(x / 2 + Sixteenths(1), 16), 0.0f);
    }
    return 0;
}

/// v to the nearest 1/8, a half to the even eighth.
float NearestEighth(float v) {
    return std::nearbyint(8 * v) / 8;
}

} // namespace

SpliceFillerPair SpliceFillers(std::string_view upperWords, std::string_view lowerWords,
                               float lowerDim, float upperDim) {
    const bool upperWelded = upperWords == "Welded";
    const bool lowerWelded = lowerWords == "Welded";
    const float x = NearestEighth(lowerDim) - NearestEighth(upperDim);
    for (const FillerBand& band : kFillerBands) {
        if (band.upperWelded != upperWelded || band.lowerWelded != lowerWelded) continue;
        if (InBand(band, x)) return {Filler(band.upper, x), Filler(band.lower, x)};
    }
    return {};
}

namespace {

/// The web filler's length and width (and weld, on a welded side) from the web
/// plate of that column.
void WebFillerExtent(std::string_view words, float thick, float plateLength, float& length,
                     float& width, float& weldLength) {
    if (words != "Bolted") {
        const bool wide = thick >= ceyrekinchn;
        length = plateLength + (wide ? TwoInchN : 0);
        width = ColSplice.WPLWidth + (wide ? TwoInchN : 0);
        weldLength = length - TwoInchN;
    } else {
        length = plateLength;
        width = ColSplice.WPLWidth;
    }
}

} // namespace

void SizeSpliceFillers() {
    ColSpliceData& s = ColSplice;
    const std::string& kind = s.SpliceType;
    const bool flangePass = IsFlangePlateKind(kind);
    const bool webPass = kind == "Flange And Web Plates" || kind == "Directly Welded";
    if (flangePass) {
        const SpliceFillerPair f =
            SpliceFillers(s.UpperBoltedWelded, s.LowerBoltedWelded, BColumn.d, TColumn.d);
        s.FillerThickUCFl = f.upper;
        s.FillerThickLCFl = f.lower;
        s.FillerThickUCW = 0;
        s.FillerThickLCW = 0;
    }
    if (kind == "Directly Welded") {
        s.FillerThickUCFl = 0;
        s.FillerThickLCFl = 0;
    }
    if (webPass) {
        const SpliceFillerPair f =
            SpliceFillers(s.UpperBoltedWelded, s.LowerBoltedWelded, BColumn.tw, TColumn.tw);
        s.FillerThickUCW = f.upper;
        s.FillerThickLCW = f.lower;
        if (s.WPLBotLength == 0) s.WPLBotLength = FourInchN;
        if (s.WPLTopLength == 0) s.WPLTopLength = FourInchN;
        WebFillerExtent(s.LowerBoltedWelded, s.FillerThickLCW, s.WPLBotLength, s.FillerLengthLCW,
                        s.FillerWidthLCW, s.FillerWeldLengthLCW);
        WebFillerExtent(s.UpperBoltedWelded, s.FillerThickUCW, s.WPLTopLength, s.FillerLengthUCW,
                        s.FillerWidthUCW, s.FillerWeldLengthUCW);
    }
    if (kind == "Butt Plate") {
        s.FillerThickUCFl = 0;
        s.FillerThickLCFl = 0;
        s.FillerThickUCW = 0;
        s.FillerThickLCW = 0;
    }
}
