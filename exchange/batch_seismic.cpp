#include "exchange/batch_seismic.h"

#include "design/seismic/fema_setup.h"
#include "exchange/batch_bolts.h"
#include "exchange/keyword_block.h"
#include "kernel/bolt_globals.h"
#include "kernel/design_sides.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/keyword_lookup.h"
#include "kernel/number_text.h"
#include "model/batch_keywords.h"
#include "model/table_text.h"
#include "platform/forms/screen.h"
#include "platform/prompts/prompts.h"
#include "platform/prompts/scripted.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "ui/main/calculate.h"
#include "ui/seismic/fema_frame.h"
#include "windows/kestrum_win.h"

#include <optional>
#include <string_view>

namespace batch_seismic {

// The FEMA-350 types in the order of the frame's type list.
struct FemaType {
    std::string_view code;
    std::string_view description;
};
constexpr FemaType kFemaTypes[] = {
    {"WUF-B", "Welded Unreinforced Flanges - Bolted Web"},
    {"WUF-W", "Welded Unreinforced Flanges - Welded Web"},
    {"FF", "Free Flange"},
    {"RBS", "Reduced Beam Section"},
    {"WFP", "Welded Flange Plate"},
    {"BUEP", "Bolted Unstiffened End Plate"},
    {"BSEP", "Bolted Stiffened End Plate"},
    {"BFP", "Bolted Flange Plate"},
    {"DST", "Double Split Tee"},
};

std::optional<int16_t> StrictFlag(const std::string& text) {
    if (text == "TRUE") return int16_t{-1};
    if (text == "FALSE") return int16_t{0};
    const std::optional<float> number = KeywordNumberText(text);
    if (!number) return std::nullopt;
    return *number != 0 ? int16_t{-1} : int16_t{0};
}

bool ReadFlag(const std::string& key, int16_t& target) {
    FindBatchKeyword(key, KeywordValue);
    if (KeywordFound == 0) return true;
    const std::optional<int16_t> flag = StrictFlag(KeywordValue);
    if (!flag) return RefuseKeywordValue(key, KeywordValue);
    target = *flag;
    return true;
}

/// A number of the frame: 0 when the block does not name it; false, the
/// block failed naming the key, for a value that is no number.
bool FemaNumber(const std::string& key, float& number,
                KeywordQuantity quantity = KeywordQuantity::Number) {
    number = 0;
    return ReadKeywordNumber(key, number, quantity);
}

/// One side of the FEMA-350 frame, right ("R") or left ("L"); false when a
/// number of the side failed the block.
bool CloseFemaSide(const std::string& prefix, FemaData& record) {
    KestrumWinForm& main = KestrumWin();
    FindBatchKeyword(prefix + "CONTYPE", KeywordValue);
    record.TypeCode = KeywordValue;
    RightSideActive = prefix == "R" ? -1 : 0;
    LeftSideActive = prefix == "R" ? 0 : -1;
    int16_t index = 0;
    for (int16_t i = 0; i < static_cast<int16_t>(std::size(kFemaTypes)); ++i)
        if (kFemaTypes[i].code == record.TypeCode) index = i;
    record.TypeIndex = index;
    record.TypeCode = std::string(kFemaTypes[index].code);
    record.Description = std::string(kFemaTypes[index].description);
    main.FemaConTypeList(0).SetListIndex(index);
    float L = 0, H = 0, Wg = 0, Pg = 0, Lp = 0, Shf = 0;
    if (!FemaNumber(prefix + "BEAMLENGTH", L) || !FemaNumber(prefix + "STORYHEIGHT", H) ||
        !FemaNumber(prefix + "UNIFORMGRAVITYLOAD", Wg) ||
        !FemaNumber(prefix + "CONCENTRATEDGRAVITYLOAD", Pg, KeywordQuantity::Force) ||
        !FemaNumber(prefix + "COLUMNTOLOADDISTANCE", Lp) ||
        !FemaNumber(prefix + "FARENDHINGEDISTANCE", Shf))
        return false;
    // Framing and plate grade have no side prefix: both sides share them.
    FindBatchKeyword("FRAMING", KeywordValue);
    record.Framing = KeywordValue;
    FindBatchKeyword("FEMAMATERIAL", KeywordValue);
    record.PlateMaterial = KeywordValue;
    platform::ComboBox& grades = main.FemaMaterial;
    int16_t grade = 2;
    for (int16_t i = grades.ListCount() - 1; i >= 0; --i)
        if (grades.List(i) == record.PlateMaterial) grade = i;
    // A grade the list lacks would be designed as its third.
    if (!KeywordValue.empty() && grades.List(grade) != record.PlateMaterial)
        return RefuseKeywordValue("FEMAMATERIAL", KeywordValue,
                                  "is not a plate grade of the FEMA-350 list");
    grades.SetListIndex(grade);
    const float factor = Units == "Metric" ? 1000.0f : 1.0f;
    record.L = L * factor;
    record.H = H * factor;
    record.Pg = Pg * factor;
    record.Lp = Lp * factor;
    record.Wg = Wg;
    record.Shf = Shf;
    main.FemaParameterValues(0).SetText(DefaultNumberText(record.L / factor));
    main.FemaParameterValues(1).SetText(DefaultNumberText(record.H / factor));
    main.FemaParameterValues(2).SetText(DefaultNumberText(record.Wg));
    main.FemaParameterValues(3).SetText(DefaultNumberText(record.Pg / factor));
    main.FemaParameterValues(4).SetText(DefaultNumberText(record.Lp / factor));
    main.FemaParameterValues(7).SetText(DefaultNumberText(record.Shf));
    main.FemaFraming(record.Framing == "OMF" ? 0 : 1).SetValue(true);
    // The option the frame already shows fires no click: the framing is the
    // block's, not the one the seismic keywords left.
    Framing = record.Framing == "OMF" ? "OMF" : "SMF";
    main.Sh_Shf.SetValue(record.Shf == 0 ? platform::kChecked : platform::kUnchecked);
    // The beam boxes as the frame opens on the side.
    FillFemaBeamBoxes(prefix == "R");
    for (int16_t box : {int16_t{5}, int16_t{6}}) {
        if (main.FemaParameterValues(box).Enabled())
            FemaParameterValuesClick(box);
        else
            main.FemaParameterValues(box).SetText("");
    }
    SetFEMA350_Variables();
    return true;
}

/// The code in parentheses at the end of the frame's type.
std::string FrameTypeCode() {
    const std::string text = KestrumWin().FemaConTypeList(0).Text();
    const std::size_t open = text.rfind('(');
    if (open == std::string::npos || text.size() < open + 2) return {};
    return text.substr(open + 1, text.size() - open - 2);
}

} // namespace batch_seismic

bool SeismicAISC() {
    using namespace batch_seismic;
    FindBatchKeyword("SEISMICAISC", KeywordValue);
    SeismicLoading = KeywordValue == "HIGH" ? "High" : "Low";
    FindBatchKeyword("FRAMINGSYSTEM", KeywordValue);
    Framing = KeywordValue == "IMF" || KeywordValue == "SMF" ? KeywordValue : "OMF";
    if (!ReadFlag("TOPOFCOLUMN", BeamNearTopOfColumn)) return false;
    if (BeamNearTopOfColumn != 0) {
        if (!ReadKeywordNumber("RDISTANCETOCOLUMNEND", RTopOfColumnDistance) ||
            !ReadKeywordNumber("LDISTANCETOCOLUMNEND", LTopOfColumnDistance))
            return false;
    }
    if (!ReadFlag("EXTENDEDDOUBLERPLATE", UseExtendedDoublerPlate) ||
        !ReadKeywordNumber("LHINGEDISTANCE", LHingeDistance) ||
        !ReadKeywordNumber("RHINGEDISTANCE", RHingeDistance) ||
        !ReadKeywordNumber("LPLASTICSECTIONMODULUSATHINGE", LPlasticModulusAtHinge) ||
        !ReadKeywordNumber("RPLASTICSECTIONMODULUSATHINGE", RPlasticModulusAtHinge) ||
        !ReadFlag("INELASTICPANELZONE", InelasticPanelZone))
        return false;
    if (ConnectionTypeCode == kColumnSplice) {
        ColSplice.UseSeismic = -1;
        ColSplice.SMFraming = Framing == "SMF" ? int16_t{-1} : int16_t{0};
        if (Framing == "SMF") {
            float shear = ColSplice.VReq / ForceFactor;
            if (!ReadKeywordNumber("COLUMNSPLICESHEARWITHSMF", shear, KeywordQuantity::Force))
                return false;
            // A force like every other batch force: kips or kN, stored in
            // the program's force unit.
            ColSplice.VReq = shear * ForceFactor;
        }
    }
    return true;
}

bool CloseFemaFrameClick() {
    using namespace batch_seismic;
    // A side without a beam has no frame to close: its record would be
    // computed for a beam of no size, and the side left active.
    if (HasSection(RBeam) && !CloseFemaSide("R", RFema)) return false;
    if (HasSection(LBeam) && !CloseFemaSide("L", LFema)) return false;
    DesignFEMA();
    return true;
}

void FemaParameterValuesClick(int16_t index) {
    using namespace batch_seismic;
    if (index != 5 && index != 6) return;
    const std::string code = FrameTypeCode();
    CurrentBolt = index == 6 ? FemaFlangeBolts : FemaWebBolts;
    if (CurrentBolt.Diameter == 0) {
        // An inch, or its metric size, as the frame presets it.
        CurrentBolt.Diameter = FractionofinchN(16);
        CurrentBolt.ConnectionType = "X ";
        CurrentBolt.Grade = "A490";
        if (index == 6) {
            if (code == "BFP") {
                CurrentBolt.HoleType = "OVS ";
                CurrentBolt.SlotFlag0 = 1;
                CurrentBolt.SlotFlag1 = 0;
            } else if (code == "BUEP" || code == "BSEP" || code == "DST") {
                CurrentBolt.HoleType = "STD ";
                CurrentBolt.SlotFlag0 = 0;
            }
        } else if (code == "BFP" || code == "DST") {
            CurrentBolt.HoleType = "SSLN";
            CurrentBolt.SlotFlag0 = 1;
            CurrentBolt.SlotFlag1 = 0;
        } else {
            CurrentBolt.HoleType = "STD ";
            CurrentBolt.SlotFlag0 = 0;
        }
    }
    if (index == 5) CurrentBolt.EdgeTrans = CurrentBolt.ShearedEdgeMin;
    BoltComponent = index == 6 ? "Flange Plate" : "Web Plate";
    // The form is not shown: it takes the bolt as showing it would.
    ActivateBolts();
    FemaBoltBoxRules(index);
}

void DesignFEMA() {
    using namespace batch_seismic;
    const platform::HourglassPointer busy;
    RightSideActive = 0;
    LeftSideActive = 0;
    if (HasSection(RBeam)) {
        RightSideActive = -1;
        Fema = RFema;
        FemaWebBolts = RFemaWebBolts;
        FemaFlangeBolts = RFemaFlangeBolts;
    }
    if (HasSection(LBeam)) {
        LeftSideActive = -1;
        Fema = LFema;
        FemaWebBolts = LFemaWebBolts;
        FemaFlangeBolts = LFemaFlangeBolts;
    }
}
