// The bolt group record, its older shorter layout, and the support hole sizes,
// with their file encodings.
#pragma once

#include "platform/files/binary.h"
#include "records/record_codec.h"

#include <cstdint>
#include <string>

/// One bolt group of one bolted part. Lengths in in. or mm. Fixed-length
/// texts keep their blanks ("N ", "STD ").
struct BoltData {
    int16_t NumberOfBolts = 0;
    int16_t Spare1 = 0;
    int16_t NumberOfRows = 0;
    float Diameter = 0;
    std::string ConnectionType; ///< 2 characters: "SC", "N ", "X "
    std::string HoleType;       ///< 4 characters: "STD ", "OVS ", "SSLN", "SSLP", "LSLN", "LSLP"
    std::string SurfaceClass;   ///< 1 character: "A", "B", "C"
    float SpacingLong = 0;
    float SpacingTrans = 0;
    float EdgeLong = 0;
    float EdgeTrans = 0;
    float MemberEdgeLong = 0;
    float MemberEdgeTrans = 0;
    float SpacingIncLong = 0;
    float SpacingIncTrans = 0;
    float EdgeIncLong = 0;
    float EdgeIncTrans = 0;
    float MemberEdgeIncLong = 0;
    float MemberEdgeIncTrans = 0;
    std::string Grade; ///< 4 characters: "A325", "A490", or blanks for a non-ASTM bolt
    float BoltStrengthASD = 0;
    float BoltStrength = 0; ///< per-bolt strength for the current specification
    float Spare2 = 0;
    float Spare3 = 0;
    float Tb = 0; ///< pretension
    int16_t SlotFlag0 = 0;
    int16_t SlotFlag1 = 0;
    int16_t SlotFlag2 = 0;
    int16_t SlotFlag3 = 0;
    float HoleLength = 0;
    float HoleWidth = 0;
    float StdHole = 0;
    float ShearedEdgeMin = 0;
    float RolledEdgeMin = 0;
    float SpacingRequired = 0;
    float C2 = 0;           ///< edge-distance increment of oversized and slotted holes
    std::string SlotLetter; ///< 1 character: "N", "B", "T", "L"

    static constexpr std::size_t ConnectionTypeWidth = 2;
    static constexpr std::size_t HoleTypeWidth = 4;
    static constexpr std::size_t SurfaceClassWidth = 1;
    static constexpr std::size_t GradeWidth = 4;
    static constexpr std::size_t SlotLetterWidth = 1;

    bool operator==(const BoltData&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        using model_detail::Fixed;
        v(r.NumberOfBolts), v(r.Spare1), v(r.NumberOfRows), v(r.Diameter);
        v(Fixed(r.ConnectionType, ConnectionTypeWidth)), v(Fixed(r.HoleType, HoleTypeWidth));
        v(Fixed(r.SurfaceClass, SurfaceClassWidth)), v(r.SpacingLong), v(r.SpacingTrans);
        v(r.EdgeLong), v(r.EdgeTrans), v(r.MemberEdgeLong), v(r.MemberEdgeTrans);
        v(r.SpacingIncLong), v(r.SpacingIncTrans), v(r.EdgeIncLong), v(r.EdgeIncTrans);
        v(r.MemberEdgeIncLong), v(r.MemberEdgeIncTrans), v(Fixed(r.Grade, GradeWidth));
        v(r.BoltStrengthASD), v(r.BoltStrength), v(r.Spare2), v(r.Spare3), v(r.Tb);
        v(r.SlotFlag0), v(r.SlotFlag1), v(r.SlotFlag2), v(r.SlotFlag3), v(r.HoleLength);
        v(r.HoleWidth), v(r.StdHole), v(r.ShearedEdgeMin), v(r.RolledEdgeMin);
        v(r.SpacingRequired), v(r.C2), v(Fixed(r.SlotLetter, SlotLetterWidth));
    }
};

/// The bolt group of the older file layout: no BoltStrength and no Spare3;
/// the three values after the grade become BoltStrengthASD, Spare2 and Tb.
struct OldBoltData {
    int16_t NumberOfBolts = 0;
    int16_t Spare1 = 0;
    int16_t NumberOfRows = 0;
    float Diameter = 0;
    std::string ConnectionType;
    std::string HoleType;
    std::string SurfaceClass;
    float SpacingLong = 0;
    float SpacingTrans = 0;
    float EdgeLong = 0;
    float EdgeTrans = 0;
    float MemberEdgeLong = 0;
    float MemberEdgeTrans = 0;
    float SpacingIncLong = 0;
    float SpacingIncTrans = 0;
    float EdgeIncLong = 0;
    float EdgeIncTrans = 0;
    float MemberEdgeIncLong = 0;
    float MemberEdgeIncTrans = 0;
    std::string Grade;
    float BoltStrengthASD = 0;
    float Spare2 = 0;
    float Tb = 0;
    int16_t SlotFlag0 = 0;
    int16_t SlotFlag1 = 0;
    int16_t SlotFlag2 = 0;
    int16_t SlotFlag3 = 0;
    float HoleLength = 0;
    float HoleWidth = 0;
    float StdHole = 0;
    float ShearedEdgeMin = 0;
    float RolledEdgeMin = 0;
    float SpacingRequired = 0;
    float C2 = 0;
    std::string SlotLetter;

    bool operator==(const OldBoltData&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        using model_detail::Fixed;
        v(r.NumberOfBolts), v(r.Spare1), v(r.NumberOfRows), v(r.Diameter);
        v(Fixed(r.ConnectionType, BoltData::ConnectionTypeWidth));
        v(Fixed(r.HoleType, BoltData::HoleTypeWidth));
        v(Fixed(r.SurfaceClass, BoltData::SurfaceClassWidth)), v(r.SpacingLong);
        v(r.SpacingTrans), v(r.EdgeLong), v(r.EdgeTrans), v(r.MemberEdgeLong);
        v(r.MemberEdgeTrans), v(r.SpacingIncLong), v(r.SpacingIncTrans), v(r.EdgeIncLong);
        v(r.EdgeIncTrans), v(r.MemberEdgeIncLong), v(r.MemberEdgeIncTrans);
        v(Fixed(r.Grade, BoltData::GradeWidth)), v(r.BoltStrengthASD), v(r.Spare2), v(r.Tb);
        v(r.SlotFlag0), v(r.SlotFlag1), v(r.SlotFlag2), v(r.SlotFlag3), v(r.HoleLength);
        v(r.HoleWidth), v(r.StdHole), v(r.ShearedEdgeMin), v(r.RolledEdgeMin);
        v(r.SpacingRequired), v(r.C2), v(Fixed(r.SlotLetter, BoltData::SlotLetterWidth));
    }
};

/// Hole sizes in the support ply of a connection.
struct HoleSize {
    float HoleVert = 0;
    float HoleHoriz = 0;

    bool operator==(const HoleSize&) const = default;

    template <class Self, class V> static void Fields(Self& r, V& v) {
        v(r.HoleVert), v(r.HoleHoriz);
    }
};

/// Always 126 bytes.
void Put(platform::BinaryOut& out, const BoltData& r);
/// Throws platform::FileError 62 when the input ends inside the record, leaving r unchanged.
void Get(platform::BinaryIn& in, BoltData& r);
/// Always 118 bytes.
void Put(platform::BinaryOut& out, const OldBoltData& r);
void Get(platform::BinaryIn& in, OldBoltData& r);
/// Always 8 bytes.
void Put(platform::BinaryOut& out, const HoleSize& r);
void Get(platform::BinaryIn& in, HoleSize& r);
