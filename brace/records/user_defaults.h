// The user's defaults file of the brace program: its record of colours,
// fonts, last defined bolt and default plate material, the global copy that
// New, Save and Recall share, and the default materials and working Fy, Fu
// that a new connection starts from.
#pragma once

#include "brace/records/bolt_record.h"
#include "platform/files/binary.h"
#include "records/record_codec.h"

#include <array>
#include <cstdint>
#include <string>

namespace brace {

/// The record at the start of the defaults file. Colours are 0x00BBGGRR,
/// font sizes in points, Fy and Fu in ksi or N/mm^2. With every text empty it
/// takes 186 bytes; each text adds its length.
struct UserDefaultsRecord {
    int32_t Color1 = 0;           ///< MemberColor
    int32_t Color2 = 0;           ///< AttachmentColor
    int32_t Color3 = 0;           ///< BoltColor
    int32_t Color4 = 0;           ///< DimensionColor
    int32_t BackgroundColor = 0;  ///< back colour of the drawing area
    int32_t PictureForeColor = 0; ///< fore colour of the drawing area; never applied
    float DrawingFontSize = 0;
    std::string DrawingFontName;
    int32_t DrawingFontColor = 0;
    std::string ReportFontName;
    float ReportFontSize = 0;
    int32_t ReportFontColor = 0;
    std::string Reserved1;              ///< written empty
    std::array<uint8_t, 4> Reserved2{}; ///< written as zeros
    std::string Reserved3;              ///< written empty
    std::array<uint8_t, 8> Reserved4{}; ///< written as zeros
    BoltRecord Bolt;                    ///< in its 114-byte file form
    std::string MaterialName;           ///< DefaultPlateMaterialName
    float MaterialFy = 0;
    float MaterialFu = 0;
    int16_t MaterialPosition = 0; ///< DefaultPlateMaterialIndex

    /// The record's parts in file order; a reader of a short file applies
    /// only the parts it read whole.
    enum Part { Colours, DrawingFont, ReportFont, Reserved, BoltPart, Material, PartCount };

    static constexpr std::size_t EmptyTextsSize = 186;

    bool operator==(const UserDefaultsRecord&) const = default;

    template <class Self, class V> static void PartFields(Self& r, V& v, Part part) {
        switch (part) {
        case Colours:
            v(r.Color1), v(r.Color2), v(r.Color3), v(r.Color4), v(r.BackgroundColor);
            v(r.PictureForeColor);
            break;
        case DrawingFont:
            v(r.DrawingFontSize), v(r.DrawingFontName), v(r.DrawingFontColor);
            break;
        case ReportFont:
            v(r.ReportFontName), v(r.ReportFontSize), v(r.ReportFontColor);
            break;
        case Reserved:
            v(r.Reserved1), v(r.Reserved2), v(r.Reserved3), v(r.Reserved4);
            break;
        case BoltPart:
            BoltRecord::Fields(r.Bolt, v);
            break;
        case Material:
            v(r.MaterialName), v(r.MaterialFy), v(r.MaterialFu), v(r.MaterialPosition);
            break;
        case PartCount:
            break;
        }
    }

    template <class Self, class V> static void Fields(Self& r, V& v) {
        for (int p = 0; p < PartCount; ++p)
            PartFields(r, v, static_cast<Part>(p));
    }
};

/// The bolt record at offset 60 and the material name at 174, each shifted by
/// the texts before it.
void Put(platform::BinaryOut& out, const UserDefaultsRecord& r);
/// Reads as much of the record as the input holds, as the file's own reader
/// does: what is missing stays zero or empty. Returns how many parts, in file
/// order, were read whole (UserDefaultsRecord::PartCount for a whole record);
/// a text whose count runs past the end, or is negative, ends the read there.
int GetPartial(platform::BinaryIn& in, UserDefaultsRecord& r);

/// The record last read by New or Recall, or written by Save.
extern UserDefaultsRecord& UserDefaults;

// Default materials of the members and components of a new connection, each
// a name with its position in KesBrace.Materials.
extern std::string& DefaultWMaterial;
extern int16_t& DefaultWMaterialIndex;
extern std::string& DefaultWTMaterial;
extern int16_t& DefaultWTMaterialIndex;
extern std::string& DefaultHSSMaterial;
extern int16_t& DefaultHSSMaterialIndex;
/// Round HSS: "A500-B-42" in both unit systems. Named as the start-up
/// options name it (the others keep the connection file's names).
extern std::string& DefaultMaterialRoundHSS;
extern int16_t& DefaultMaterialRoundHSSIndex;
extern std::string& DefaultPipeMaterial;
extern int16_t& DefaultPipeMaterialIndex;
/// Also the material of every connection component.
extern std::string& DefaultPlateMaterialName;
extern int16_t& DefaultPlateMaterialIndex;
/// Fy and Fu of the material last chosen or applied (ksi or N/mm^2).
extern float& CurrentFy;
extern float& CurrentFu;
/// True (-1) keeps the clip angle design from warning that a connection does
/// not fit; a new connection sets it.
extern int16_t& QuietClipAngleWarning;

/// Puts every global above back to its start state; registered with the
/// program's one reset.
void ResetBraceUserDefaults();

} // namespace brace
