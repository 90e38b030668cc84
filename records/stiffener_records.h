// The column stiffener (continuity plate) and doubler plate records of the
// joint, with their file encodings.
#pragma once

#include "platform/files/binary.h"
#include "records/record_codec.h"

#include <array>
#include <cstdint>
#include <string>

/// The column stiffeners of the joint (instance ColumnStiffeners).
struct StiffenerData {
    std::string Material;
    float Fy = 0;
    float Fu = 0;
    float Thickness = 0;                ///< 0: no stiffeners
    float Width = 0;                    ///< width of one stiffener from the column web
    float Length = 0;                   ///< length along the column web
    std::array<uint8_t, 4> Reserved1{}; ///< cleared with the results; read by nobody
    std::string LengthKind; ///< 1 character: "H" partial length, anything else full length
    std::array<uint8_t, 4> Reserved2{};
    float FlangeWeld = 0;
    float WebWeld = 0;
    int16_t TensionRequired = 0;     ///< -1: required opposite the tension flanges
    int16_t CompressionRequired = 0; ///< -1: required opposite the compression flanges

    static constexpr std::size_t LengthKindWidth = 1;

    bool operator==(const StiffenerData&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Material), v(r.Fy), v(r.Fu), v(r.Thickness), v(r.Width), v(r.Length), v(r.Reserved1);
        v(model_detail::Fixed(r.LengthKind, LengthKindWidth)), v(r.Reserved2), v(r.FlangeWeld);
        v(r.WebWeld), v(r.TensionRequired), v(r.CompressionRequired);
    }
};

/// The panel zone doubler plates of the joint (instance DoublerPlate).
struct DoublerPlateData {
    std::string Material;
    float Fy = 0;
    float Fu = 0;
    float LengthRight = 0; ///< vertical dimension at the right beam
    float LengthLeft = 0;  ///< vertical dimension at the left beam
    float Spare1 = 0;
    float Spare2 = 0;
    float Width = 0;
    float Thickness = 0;
    float Thickness2 = 0; ///< second plate; 0 with one plate
    float FlangeWeld = 0;
    float WebWeld = 0;
    float Spare3 = 0;
    float Spare4 = 0;
    float Spare5 = 0;
    float PlateCount = 0; ///< 0, 1 or 2
    std::array<uint8_t, 16> SpareBlock{};
    std::string SpareText;
    float ExcessShear = 0; ///< shear the doubler plates must carry, never below 0
    int16_t SpareFlag = 0;

    bool operator==(const DoublerPlateData&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Material), v(r.Fy), v(r.Fu), v(r.LengthRight), v(r.LengthLeft), v(r.Spare1);
        v(r.Spare2), v(r.Width), v(r.Thickness), v(r.Thickness2), v(r.FlangeWeld), v(r.WebWeld);
        v(r.Spare3), v(r.Spare4), v(r.Spare5), v(r.PlateCount), v(r.SpareBlock), v(r.SpareText);
        v(r.ExcessShear), v(r.SpareFlag);
    }
};

/// 41 fixed bytes and the material: 43 bytes plus the material's length.
void Put(platform::BinaryOut& out, const StiffenerData& r);
/// Each Get throws platform::FileError 62 when the input ends inside the
/// record, leaving r unchanged.
void Get(platform::BinaryIn& in, StiffenerData& r);
/// 82 fixed bytes and 2 texts: 86 bytes plus the lengths of the two texts.
void Put(platform::BinaryOut& out, const DoublerPlateData& r);
void Get(platform::BinaryIn& in, DoublerPlateData& r);
