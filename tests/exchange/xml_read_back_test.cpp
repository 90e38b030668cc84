// Result files that the example joints wrote, read back through the part
// readers into a freshly started program: every field of the records the
// readers fill must be what it was when the files were taken, so a change to
// the readers that moves one field of one part shows here.
#include "exchange/xml_reader.h"
#include "kernel/xml_lines.h"
#include "platform/files/channels.h"
#include "records/batch_state.h"
#include "records/connection_globals.h"
#include "records/globals.h"
#include "records/main_selections.h"
#include "records/material_globals.h"
#include "tests/exchange/started_program.h"
#include "tests/kernel/report_golden.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The records a reading fills, field by field, a line each ("RTopTee.3:
/// 6.5"): numbers and texts as they are, anything else by its parts.
class FieldDump {
  public:
    explicit FieldDump(std::vector<std::string>& lines) : lines_(lines) {}

    /// Every field of `record`, under `name`.
    template <class T> void Record(const char* name, const T& record) {
        name_ = name;
        field_ = 0;
        (*this)(record);
    }

    void operator()(const int16_t& v) { Line(std::to_string(v)); }
    void operator()(const int32_t& v) { Line(std::to_string(v)); }
    void operator()(const float& v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
        Line(text);
    }
    void operator()(const std::string& text) { Line("\"" + text + "\""); }
    void operator()(const platform::Variant& v) {
        std::visit(
            [this](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, std::string>)
                    (*this)(value);
                else if constexpr (std::is_arithmetic_v<V>)
                    Line(std::to_string(value));
                else
                    Line("(kind " + std::to_string(sizeof(V)) + ")");
            },
            v.value);
    }
    template <class T, std::size_t N> void operator()(const std::array<T, N>& items) {
        for (const T& item : items)
            (*this)(item);
    }
    template <class R> void operator()(const R& r) {
        if constexpr (std::is_arithmetic_v<R>) {
            Line(std::to_string(+r));
        } else if constexpr (requires { r.text, r.width; }) {
            (*this)(std::string(r.text));
        } else {
            R::Fields(r, *this);
        }
    }

  private:
    void Line(const std::string& text) {
        lines_.push_back(name_ + "." + std::to_string(field_++) + ": " + text);
    }

    std::vector<std::string>& lines_;
    std::string name_;
    int field_ = 0;
};

class XmlReadBack : public StartedProgramTest {
  protected:
    /// The result file `name` of the inputs read in a program started
    /// afresh, as an XML batch input is read: the fields its reading
    /// changed, a line each, or why the connection was not saved.
    std::string ReadBack(const std::string& name) {
        StartAgain();
        std::string xml =
            platform::ReadFileBytes(std::string(KESTRUM_TEST_SOURCE_DIR) + "/xml_inputs/" + name);
        const fs::path out = folder_ / "out";
        fs::remove_all(out);
        fs::create_directories(out);
        const std::string mark = "@OUT@";
        xml.replace(xml.find(mark), mark.size(), out.string() + "/");
        const std::string input = (folder_ / name).string();
        WriteText(input, xml);
        BatchMode = -1;
        exchange::XmlFileName = input;
        platform::Close(kXmlChannel);
        platform::Open(kXmlChannel, input, platform::OpenMode::Input);
        const std::vector<std::string> started = FilledFields();
        const bool saved = exchange::ReadXML();
        platform::Close(kXmlChannel);
        BatchMode = 0;
        if (!saved) return "not saved: " + exchange::XmlReadMessage + "\n";
        // What the reading changed: the rest is the started program's.
        const std::vector<std::string> read = FilledFields();
        EXPECT_EQ(read.size(), started.size());
        std::string changed;
        for (std::size_t i = 0; i < std::min(started.size(), read.size()); ++i)
            if (read[i] != started[i]) changed += read[i] + "\n";
        return changed;
    }

    /// The records the part readers and the frame reader fill, both sides'
    /// and the working ones.
    static std::vector<std::string> FilledFields() {
        std::vector<std::string> lines;
        FieldDump dump(lines);
#define KESTRUM_FIELDS(record) dump.Record(#record, record)
#define KESTRUM_SIDES(record)                                                                      \
    KESTRUM_FIELDS(record), KESTRUM_FIELDS(R##record), KESTRUM_FIELDS(L##record)
        KESTRUM_FIELDS(ConnectionTypeCode), KESTRUM_FIELDS(Spec), KESTRUM_FIELDS(Units);
        KESTRUM_FIELDS(BatchJobName), KESTRUM_FIELDS(ElectrodeName);
        KESTRUM_FIELDS(Column), KESTRUM_FIELDS(Girder), KESTRUM_FIELDS(TColumn);
        KESTRUM_FIELDS(BColumn), KESTRUM_FIELDS(ColSplice), KESTRUM_FIELDS(ColSpliceBolts);
        KESTRUM_SIDES(Beam), KESTRUM_SIDES(ShearCode), KESTRUM_SIDES(MomentCode);
        KESTRUM_SIDES(TobToFirstBolt), KESTRUM_FIELDS(SupportHoles);
        KESTRUM_FIELDS(RShearSupportHoles), KESTRUM_FIELDS(LShearSupportHoles);
        KESTRUM_SIDES(ClipAngle), KESTRUM_SIDES(ClipWebBolts), KESTRUM_SIDES(ClipOslBolts);
        KESTRUM_SIDES(WebPlate), KESTRUM_SIDES(ShearPlateBolts), KESTRUM_SIDES(WebPlateExt);
        KESTRUM_SIDES(WebPlateBeamWeld), KESTRUM_SIDES(ShearEndPlate);
        KESTRUM_SIDES(ShearEndPlateBolts), KESTRUM_SIDES(Seat), KESTRUM_SIDES(SeatKind);
        KESTRUM_SIDES(SeatAngle), KESTRUM_SIDES(TopAngle), KESTRUM_SIDES(SeatBolts);
        KESTRUM_SIDES(SeatStiffenerTee), KESTRUM_SIDES(SeatListIndex);
        KESTRUM_SIDES(SeatStiffenerAngle), KESTRUM_SIDES(WebTee), KESTRUM_SIDES(WebTeeStemBolts);
        KESTRUM_SIDES(WebTeeFlangeBolts), KESTRUM_SIDES(TopPlate), KESTRUM_SIDES(BotPlate);
        KESTRUM_SIDES(TopPlateBolts), KESTRUM_SIDES(BotPlateBolts);
        KESTRUM_FIELDS(FlangePlatePR), KESTRUM_FIELDS(RFlangePlatePR);
        KESTRUM_FIELDS(LFlangePlatePR), KESTRUM_SIDES(SpliceTopPlate);
        KESTRUM_SIDES(SpliceBotPlate), KESTRUM_SIDES(SpliceTopBolts), KESTRUM_SIDES(SpliceBotBolts);
        KESTRUM_SIDES(MomToWeb), KESTRUM_SIDES(MomToWebTopPlate), KESTRUM_SIDES(MomToWebBotPlate);
        KESTRUM_SIDES(MomToWebBolts), KESTRUM_SIDES(EndPlate), KESTRUM_SIDES(EndPlateBolts);
        KESTRUM_SIDES(TopTee), KESTRUM_SIDES(BotTee), KESTRUM_SIDES(TeeFlangeBolts);
        KESTRUM_SIDES(TeeStemBolts), KESTRUM_SIDES(FlangeAngle);
        KESTRUM_SIDES(FlangeAngleBeamBolts), KESTRUM_SIDES(FlangeAngleColumnBolts);
#undef KESTRUM_SIDES
#undef KESTRUM_FIELDS
        return lines;
    }
};

TEST_F(XmlReadBack, EveryExampleResultReadsBackToTheRecordsItGaveBefore) {
    std::vector<std::string> names;
    for (const auto& e :
         fs::directory_iterator(std::string(KESTRUM_TEST_SOURCE_DIR) + "/xml_inputs"))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        kestrum_test::ExpectGolden("xml_read_back/" + fs::path(name).stem().string() + ".txt",
                                   ReadBack(name));
    }
}

} // namespace
