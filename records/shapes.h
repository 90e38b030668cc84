// Section table records (I-shapes, tees, channels, angles, HSS), the older
// shape row of the earlier file layout, and the capacities of the tables.
#pragma once

#include "platform/files/binary.h"
#include "records/record_codec.h"

#include <cstdint>
#include <string>

/// One I-shape, tee or channel. Lengths in in. or mm, areas in in^2 or mm^2,
/// section moduli in in^3 or mm^3.
struct ShapeData {
    std::string Name;  ///< designation, such as W14X90, WT7X45 or C12X30
    int16_t Group = 0; ///< group number of the standard table (0 where none is given)
    float A = 0;
    float d = 0;
    float tw = 0;
    float BF = 0;
    float tf = 0;
    float k_Design = 0;
    float k_Detailing = 0;
    float k1 = 0;
    float T = 0; ///< clear web depth between fillets
    float Gage = 0;
    float g2 = 0;
    float Sx = 0;
    float Zx = 0;

    bool operator==(const ShapeData&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Name), v(r.Group), v(r.A), v(r.d), v(r.tw), v(r.BF), v(r.tf), v(r.k_Design);
        v(r.k_Detailing), v(r.k1), v(r.T), v(r.Gage), v(r.g2), v(r.Sx), v(r.Zx);
    }
};

/// One angle. The three values after k are left 0 by the tables; the seat
/// records that reuse this type keep working values there.
struct AngleData {
    std::string Name; ///< 16 characters on disk, blank-padded
    float LongLeg = 0;
    float ShortLeg = 0;
    float t = 0;
    float k = 0;
    float BeamBoltDistance = 0;    ///< seat rows: support face to the beam flange bolts
    float SupportBoltDistance = 0; ///< seat rows: angle heel to the first support bolt line
    float AngleRowSpacing = 0;     ///< seat angle: copy of the seat's row spacing
    int16_t ListIndex = 0;         ///< 0-based position in the angle lists

    static constexpr std::size_t NameWidth = 16;

    bool operator==(const AngleData&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(model_detail::Fixed(r.Name, NameWidth)), v(r.LongLeg), v(r.ShortLeg), v(r.t), v(r.k);
        v(r.BeamBoltDistance), v(r.SupportBoltDistance), v(r.AngleRowSpacing), v(r.ListIndex);
    }
};

/// One rectangular HSS. It is read from text tables only, so it has no Put or Get.
struct HSSData {
    std::string Name;
    float Ht = 0; ///< depth of the wide face
    float B = 0;  ///< width of the narrow face
    float t = 0;  ///< wall thickness
    float A = 0;
    float k = 0;       ///< corner dimension derived at loading
    std::string Spare; ///< a fixed text of 8 characters that nothing uses

    static constexpr std::size_t SpareWidth = 8;

    bool operator==(const HSSData&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Name), v(r.Ht), v(r.B), v(r.t), v(r.A), v(r.k);
        v(model_detail::Fixed(r.Spare, SpareWidth));
    }
};

/// The shape row of the older layout: one k instead of the design and
/// detailing k, k1 and T.
struct OldShapeData {
    std::string Name;
    int16_t Group = 0;
    float A = 0;
    float d = 0;
    float tw = 0;
    float BF = 0;
    float tf = 0;
    float k = 0;
    float Gage = 0;
    float g2 = 0;
    float Sx = 0;
    float Zx = 0;

    bool operator==(const OldShapeData&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.Name), v(r.Group), v(r.A), v(r.d), v(r.tw), v(r.BF), v(r.tf), v(r.k), v(r.Gage);
        v(r.g2), v(r.Sx), v(r.Zx);
    }
};

/// Capacities of the 1-based section tables (entry 0 is never used).
inline constexpr int IShapeCapacity = 2000;
inline constexpr int TeeCapacity = 2000;
inline constexpr int ChannelCapacity = 500;
inline constexpr int AngleCapacity = 1000;
inline constexpr int HSSCapacity = 2000;

/// 54 fixed bytes and the name: a "W14X90" row takes 62 bytes.
void Put(platform::BinaryOut& out, const ShapeData& r);
/// Throws platform::FileError 62 when the input ends inside the row, leaving r unchanged.
void Get(platform::BinaryIn& in, ShapeData& r);
/// Always 46 bytes: the name at its fixed width of 16.
void Put(platform::BinaryOut& out, const AngleData& r);
void Get(platform::BinaryIn& in, AngleData& r);
/// 42 fixed bytes and the name.
void Put(platform::BinaryOut& out, const OldShapeData& r);
void Get(platform::BinaryIn& in, OldShapeData& r);

/// A row of the older layout as a current row: the common fields copied,
/// k_Design = k_Detailing = k, k1 = k - tf + tw / 2, T = d - 2 k.
void ConvertOldShapeDataToNew(const OldShapeData& old, ShapeData& shape);
