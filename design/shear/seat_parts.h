// What the files of the seat designer share: the support the seat bears on,
// what sizing a kind came to, and the rules and report pieces that several
// seat kinds use. Private to design/shear.
#pragma once

#include "records/shear_records.h"

#include <cstdint>
#include <string>

/// The support under the seat: the thickness the bolts and welds may count
/// on (a column web shared by two beams in proportion to their shears), the
/// whole thickness, and the support's steel.
struct SeatSupport {
    float tEff = 0;
    float tSup = 0;
    float Fy = 0;
    float Fu = 0;
};

/// The support of ConnectionTypeCode for the side being designed: the column
/// flange or HSS wall (codes 0, -1), the column web (1) or the girder web (3)
/// shared with the other side's beam; zeros for any other code.
SeatSupport SeatSupportOf();

/// What sizing a seat kind came to: sized, a seat the tables or rules could
/// not give (the fields sized so far stay), or input the design cannot work
/// with (the frame puts the records back). `text` says why, for the message
/// and the report's " (NG)" line.
struct SeatOutcome {
    enum class Kind { Sized, Failed, BadInput };
    Kind kind = Kind::Sized;
    std::string text;

    static SeatOutcome Sized() { return {}; }
    static SeatOutcome Failed(std::string why) { return {Kind::Failed, std::move(why)}; }
    static SeatOutcome BadInput(std::string why) { return {Kind::BadInput, std::move(why)}; }
    bool ok() const { return kind == Kind::Sized; }
};

/// The fixed seat dimensions of the current Units.
const SeatDimensions& SeatDims();

/// True when the beam exists (a section other than "None").
bool HasBeamSection(const std::string& name);

/// True for an HSS column (HssColumn).
bool SeatOnHss();

/// The loaded face of an HSS column: Column.d on the wide face, else Column.BF.
/// The shear tee's flange is welded to the same face.
float HssFaceWidth();

/// The largest fillet weld along the edge of a ply of thickness t: t less
/// 1/16 in. from a quarter inch up, else t.
float WeldAlongEdge(float t);

/// "  (OK)" or "  (NG)", the verdict of a size or thickness check.
std::string SizeVerdict(bool ok);

/// The failure of a seat angle (or stiffener) search: its message box (never
/// in batch), SeatAngle.Name "????".
SeatOutcome NoSeatAngle();

/// The top angle every kind starts from when the record has none as thick as
/// a quarter inch: L4X4X1/4 (metric L102X102X6.4) as the angle table has it,
/// found by name; a name the table lacks keeps legs of 4 in. and a quarter
/// inch thickness. Sets the seat's top angle legs.
void DefaultTopAngle();

/// The welds of the top angle to the beam flange and to the support, each the
/// minimum for its plies and no more than the angle allows.
void TopAngleWelds(float tSupport);

/// "Top Angle thickness must be at least ..." (NG) when the top angle is
/// thinner than a quarter inch.
void ReportTopAngleThickness();

/// A name as the report shows it: without the blanks that pad it.
std::string ShownName(const std::string& name);

// --- Unstiffened seats ("Bolted Seat", "Welded Seat")

/// A bolt pattern of a bolted seat: letter 'A'..'F' with its bolts, lines and
/// rows, or letter 0 where the rules have none.
struct SeatBoltPattern {
    char letter = 0;
    int16_t bolts = 0, lines = 0, rows = 0;
};

/// The pattern for n bolts on the support of `code` with the length limit
/// Lmax (a column web takes three lines where Lmax is at least 8 in.).
SeatBoltPattern SeatPattern(int16_t code, int n, float Lmax);

SeatOutcome DesignBoltedSeat(const SeatSupport& sup, float c);
SeatOutcome DesignWeldedSeat(const SeatSupport& sup, float c);
void ReportBoltedSeat(const SeatSupport& sup);
void ReportWeldedSeat(const SeatSupport& sup);

// --- Stiffened seats

/// Web crippling of the beam, X1 + X3 + X2 N for a bearing length N, in its
/// short (N/d <= 0.2, X3 = 0) or long form.
struct WebCrippling {
    bool shortBearing = true;
    float X1 = 0, X2 = 0, X3 = 0;
    float Strength(float N) const { return X1 + X3 + X2 * N; }
};
WebCrippling CripplingForm(bool shortBearing);
/// The form that N falls in.
WebCrippling CripplingFor(float N);

/// The bearing length a stiffened seat must give the beam for Beam.V: at
/// least k_Detailing, with web crippling and web yielding.
float RequiredBearingLength();

/// The web yielding and crippling block of a stiffened seat's "Beam Check"
/// for the bearing length N; `bolted` gives the bolted seats' forms.
void ReportStiffenedBeamWeb(float N, bool bolted);

/// The bearing of the beam flange on a stiffener (or tee stem) of thickness
/// ts over N, under the section heading `heading` ("  ..."), its "1" line
/// `title`; `bolted` gives the bolted seats' forms.
void ReportStiffenerBearing(const std::string& heading, const std::string& title, float N, float ts,
                            bool bolted);

SeatOutcome DesignWeldedStiffenedSeat(const SeatSupport& sup, float c);
void ReportWeldedStiffenedSeat(const SeatSupport& sup, float c);

/// The stiffener length of a bolted stiffened seat: its bolt rows at
/// RowSpacing with the edge distances above and below them.
float StiffenerLengthRule();

/// `withPlate`: "Bolted Stiffened Seat w/PL", else "w/L".
SeatOutcome DesignBoltedStiffenedSeat(const SeatSupport& sup, float c, bool withPlate);
void ReportBoltedStiffenedSeat(const SeatSupport& sup, float c, bool withPlate);
