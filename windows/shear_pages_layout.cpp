// The design-time layout of the five shear pages: the clip angles, the single
// plate, the shear end plate and the seat on Attachments, the shear tee on
// MoreAttachments. Captions carry the US unit words; SetCaptions swaps them.
#include "windows/attachments.h"
#include "windows/more_attachments.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace {

using Labels = platform::ControlArray<platform::Label>;
using Boxes = platform::ControlArray<platform::TextBox>;

struct Row {
    int16_t index;
    const char* caption;
};

// Labels and boxes in rows of one column, each label left of its box.
void Column(Labels& labels, Boxes& boxes, std::initializer_list<Row> rows, float left, float top,
            float labelWidth = 2700) {
    float y = top;
    for (const Row& r : rows) {
        if (labels.Exists(r.index)) {
            labels(r.index).SetCaption(r.caption);
            labels(r.index).Move(left, y, labelWidth, 255);
        }
        if (boxes.Exists(r.index)) boxes(r.index).Move(left + labelWidth + 60, y, 1000, 315);
        y += 375;
    }
}

// Options one below the other in their frame, `step` apart from `top`.
void Options(std::initializer_list<platform::OptionButton*> options,
             std::initializer_list<const char*> captions, float width = 1400, float top = 240,
             float step = 285) {
    float y = top;
    auto caption = captions.begin();
    for (platform::OptionButton* o : options) {
        o->SetCaption(*caption++);
        o->Move(120, y, width, 255);
        y += step;
    }
}

// A control's place on its page, and its caption where it shows one.
struct Placed {
    platform::Control& control;
    float left, top, width, height;
    const char* caption = nullptr;
};

void PlaceAll(std::initializer_list<Placed> placed) {
    for (const Placed& p : placed) {
        if (p.caption) p.control.SetCaption(p.caption);
        p.control.Move(p.left, p.top, p.width, p.height);
    }
}

// A shear page at 75, 75 and the two lists beside its first two rows, in
// page coordinates (LayOutShearPages moves the lists onto the form).
void PlaceShearPage(platform::Frame& page, platform::ComboBox& first, platform::ComboBox& second,
                    float listLeft) {
    page.Move(75, 75, 9000, 5400);
    first.Move(listLeft, 300, 1800, 315);
    second.Move(listLeft, 675, 1800, 315);
}

// The inside of a bolt stagger frame: the underlined heading, the four
// options (no stagger chosen, "one less row" left to the pattern), and the
// help button at `helpLeft`.
void LayOutStagger(platform::Label& heading,
                   platform::ControlArray<platform::OptionButton>& options,
                   platform::CommandButton& help, float helpLeft) {
    heading.SetCaption("Equal No. of Rows on Supp. and Beam:");
    heading.Move(120, 240, 3600, 255);
    platform::Font underlined = heading.GetFont();
    underlined.underline = true;
    heading.SetFont(underlined);
    const char* captions[] = {"No Stagger", "Support Bolts Lower", "Beam Bolts Lower",
                              "One Less Row on Supp. or Beam"};
    for (int16_t i = 0; i < 4; ++i) {
        options(i).SetCaption(captions[i]);
        options(i).Move(120, 540 + 285 * i, 3600, 255);
    }
    options(0).SetValue(true);
    options(3).SetEnabled(false);
    help.SetCaption("?");
    help.Move(helpLeft, 240, 375, 375);
}

// Clip angles: the angle and its bolts on the left, the support and beam
// sides' bolts and welds in two columns on the right.
void LayOutClipAnglePage(AttachmentsForm& a) {
    Column(a.ClipAngleLabels, a.ClipAngleProp,
           {{15, "Size:"},
            {16, "Material:"},
            {2, "Bolts on OSL:"},
            {5, "Bolts on Web:"},
            {14, "TOB to OSL Bolt Dist. (in.) = "},
            {1, "Bolt Gage on Support (in.):"},
            {6, "Angle Length (in.):"}},
           120, 300, 2400);
    a.ClipAngleProp(2).SetWidth(2400);
    a.ClipAngleProp(5).SetWidth(2400);
    // Support side and beam side boxes in two columns beside one row label,
    // each column under its heading with a gap between the two; the beam
    // side's labels carry the same words, unseen.
    Column(a.ClipAngleLabels, a.ClipAngleProp,
           {{0, "Number of Rows of Bolts:"},
            {3, "Bolt Spacing (in.):"},
            {4, "Edge Dist.- Long. (in.):"},
            {8, "Edge Dist.-Trans. (in.):"},
            {7, "Weld Size (1/16 in.):"}},
           4440, 600, 2300);
    Column(a.ClipAngleLabels, a.ClipAngleProp,
           {{12, "Number of Rows of Bolts:"},
            {11, "Bolt Spacing (in.):"},
            {10, "Edge Dist.- Long. (in.):"},
            {13, "Edge Dist.-Trans. (in.):"},
            {9, "Weld Size (1/16 in.):"}},
           6840, 600, 1000);
    for (int16_t i : {12, 11, 10, 13, 9})
        a.ClipAngleLabels(i).SetVisible(false);
    for (int16_t i : {6, 8, 13})
        a.ClipAngleProp(i).SetEnabled(false);
    PlaceShearPage(a.ClipAngleFrame, a.ClipAngleList, a.AttachmentMaterial(0), 2580);
    PlaceAll({
        {a.ClipAngleLabels(17), 6800, 300, 1000, 255, "Support Side"},
        {a.ClipAngleLabels(18), 7900, 300, 1000, 255, "Beam Side"},
        {a.AngleCountFrame, 4440, 2580, 1500, 900},
        {a.OslFrame, 6000, 2580, 1800, 900, "OSL:"},
        {a.AnglePositionFrame, 120, 3000, 4200, 1440, "Vertical Position of Angles in Beam Web"},
        {a.BoltStagger, 4440, 3540, 4440, 1740, "Bolt Stagger"},
    });
    Options({&a.L(0), &a.L(1)}, {"L", "2L"}, 1200);
    a.L(1).SetValue(true);
    Options({&a.ShortLong(0), &a.ShortLong(1)}, {"Long Leg", "Short Leg"});
    Options({&a.AnglePosition(0), &a.AnglePosition(1), &a.AnglePosition(2), &a.AnglePosition(3)},
            {"Top", "Center", "Bottom", "Match Other Side Bolts"}, 3000);
    a.AnglePosition(1).SetValue(true);
    LayOutStagger(a.StaggerLabel, a.StaggeredBolts, a.staggerhelp, 3900);
}

// Single plate: the plate, its bolts and welds, and the options of the
// support (stiffeners or a girder web), the eccentricity and the bracing.
void LayOutSinglePlatePage(AttachmentsForm& a) {
    Column(a.WebPlateLabels, a.WebPlateProp,
           {{15, "Material:"},
            {16, "Welding Electrode:"},
            {1, "Thickness (in.):"},
            {2, "Horiz.Dimension (in.):"},
            {3, "Vert. Dimension, h1 (in.):"},
            {4, "Bolts:"},
            {10, "Support Side Weld Size (1/16 in.):"},
            {11, "Beam Side Weld Size (1/16 in.):"},
            {0, "Top of Beam to Bot. of Stiff., h (in.):"},
            {9, "Clear Spacing of Stiffeners, H (in.):"},
            {14, "Stiffener Thickness (in.):"}},
           120, 300, 2900);
    a.WebPlateProp(4).SetWidth(2400);
    Column(a.WebPlateLabels, a.WebPlateProp,
           {{5, "No. of Vert. Bolt Lines:"},
            {6, "No. of Rows of Bolts:"},
            {7, "Horiz. Bolt Spacing (in.):"},
            {8, "Vert. Bolt Spacing (in.):"},
            {12, "Bolt Dist. to Horiz. Edges (in.):"},
            {13, "Bolt Dist. to Vert. Edge of PL (in.):"}},
           5000, 300, 2800);
    for (int16_t i : {0, 3, 9, 14})
        a.WebPlateProp(i).SetEnabled(false);
    PlaceShearPage(a.WebPlateFrame, a.AttachmentMaterial(2), a.ElectrodeList(2), 3080);
    PlaceAll({
        {a.WebPlateLabels(17), 5000, 2700, 1200, 255, "No. of Plates:"},
        {a.NumberWebPlFrame, 6300, 2580, 1800, 540},
        {a.NumberWebPl(0), 120, 200, 700, 255, "One"},
        {a.NumberWebPl(1), 900, 200, 700, 255, "Two"},
        {a.ShearTabExtended, 5000, 3180, 2600, 255},
        {a.StiffenerOptionFrame, 5000, 3480, 3900, 540,
         "Col. Web Stiffeners Or Conn. to Girder Web"},
        {a.WithOrWithoutColumnWebStiffener(0), 120, 220, 900, 255, "With"},
        {a.WithOrWithoutColumnWebStiffener(1), 1200, 220, 1200, 255, "Without"},
        {a.EccentricityFrame, 5000, 4080, 3900, 600, "Eccentricity"},
        {a.EccentricityOption(0), 120, 240, 1100, 255, "Kestrum"},
        {a.EccentricityOption(1), 1300, 240, 900, 255, "AISC"},
        {a.Eccentricity, 2700, 180, 1000, 345, "Read Me"},
        {a.BeamLateralSupport, 120, 4560, 3000, 255, "Beam is Laterally Supported"},
    });
    a.NumberWebPl(0).SetValue(true);
    a.EccentricityOption(0).SetValue(true);
}

// Shear end plate: the plate and its welds on the left, the bolt pattern on
// the right, the horizontal spacings in one row below.
void LayOutShearEndPlatePage(AttachmentsForm& a) {
    Column(a.ShearEndPlateLabels, a.ShearEndPlateProp,
           {{13, "Material:"},
            {14, "Welding Electrode:"},
            {1, "Horizontal Dimension (in.):"},
            {2, "Vertical Dimension (in.):"},
            {3, "Thickness (in.):"},
            {4, "Bolts:"},
            {10, "Weld Size (1/16 in.):"},
            {5, "Bolt Dist. to Top of Beam (in.):"}},
           120, 300, 2700);
    a.ShearEndPlateProp(4).SetWidth(2400);
    Column(a.ShearEndPlateLabels, a.ShearEndPlateProp,
           {{6, "No. of Rows of Bolts:"},
            {8, "Vert. Spacing of Bolts (in.):"},
            {11, "Bolt Dist. to Vert. Edges (in.):"},
            {12, "Bolt Dist. to Horiz. Edge of PL (in.):"}},
           5000, 300, 2800);
    // Outer, inner and outer horizontal spacing in one row: boxes 7 - 0 - 9,
    // beside the one label of box 0.
    a.ShearEndPlateLabels(7).SetCaption("Horiz. Spacing of Bolts (in.):");
    a.ShearEndPlateLabels(7).SetVisible(false);
    a.ShearEndPlateLabels(9).SetVisible(false);
    for (int16_t i : {1, 2, 7, 9})
        a.ShearEndPlateProp(i).SetEnabled(false);
    PlaceShearPage(a.EndPlateShear, a.AttachmentMaterial(3), a.ElectrodeList(3), 2880);
    PlaceAll({
        {a.ShearEndPlateLabels(0), 120, 3450, 2700, 255, "Horiz. Spacing of Bolts (in.):"},
        {a.ShearEndPlateProp(7), 2880, 3450, 800, 315},
        {a.ShearEndPlateProp(0), 3740, 3450, 800, 315},
        {a.ShearEndPlateProp(9), 4600, 3450, 800, 315},
        {a.ShearEndPlateLabels(15), 5000, 1920, 2000, 255, "No. of Vert. Bolt Lines:"},
        {a.ShPlVertLinesFrame, 7000, 1800, 1900, 540},
        {a.ShPlVertLines(0), 120, 200, 700, 255, "Two"},
        {a.ShPlVertLines(1), 900, 200, 800, 255, "Four"},
        {a.EndPlatePositionFrame, 5000, 3900, 3900, 1380, "Position:"},
    });
    a.ShPlVertLines(0).SetValue(true);
    Options({&a.AnglePosition(4), &a.AnglePosition(5), &a.AnglePosition(6), &a.AnglePosition(7)},
            {"Top", "Center", "Bottom", "Match Other Side Bolts"}, 3000);
    a.AnglePosition(5).SetValue(true);
}

// Seat: the kind options and the icon, the seat and top angles or plate on
// the left, bolts and welds on the right, the stiffener in a row below.
void LayOutSeatPage(AttachmentsForm& a) {
    for (int16_t i = 0; i < 5; ++i)
        a.SeatOptions(i).Move(120, 300 + 285 * i, 3000, 255);
    PlaceAll({
        {a.Seated, 75, 75, 9000, 5400},
        {a.SeatIcon, 3375, 375, 1800, 1400},
        {a.SeatAngleLabels(0), 120, 1900, 1400, 255, "Material:"},
        {a.SeatAngleLabels(10), 120, 2275, 1400, 255, "Top Angle:"},
        {a.SeatAngleLabels(12), 120, 2650, 1400, 255, "Angle:"},
        {a.SeatAngleLabels(1), 120, 3025, 1400, 255, "Length (in.):"},
        {a.SeatAngleLabels(14), 120, 3400, 700, 255, "Plate:"},
        {a.SeatAngleLabels(15), 1880, 3400, 400, 255, "in.X"},
        {a.SeatAngleLabels(16), 2880, 3400, 400, 255, "in.X"},
        {a.SeatAngleLabels(17), 3880, 3400, 400, 255, "in."},
        {a.SeatAngleLabels(2), 5200, 300, 1000, 255, "Bolts:"},
        {a.SeatAngleLabels(3), 5200, 675, 2300, 255, "No. of Rows of Bolts:"},
        {a.SeatAngleLabels(4), 5200, 1050, 2300, 255, "No. of Bolts on Each Row:"},
        {a.SeatAngleLabels(5), 5200, 1425, 2300, 255, "Bolt Horiz. Spacing (in.):"},
        {a.SeatAngleLabels(6), 5200, 1800, 2300, 255, "Bolt Vertical Spacing (in.):"},
        {a.SeatAngleLabels(7), 5200, 2175, 1500, 255, "Welding Electrode:"},
        {a.SeatAngleLabels(8), 5200, 2550, 2700, 255, "Weld Size on Support Side (1/16 in.):"},
        {a.SeatAngleLabels(9), 5200, 2925, 2700, 255, "Weld Size on Beam Side (1/16 in.):"},
        {a.SeatAngleLabels(20), 120, 4300, 500, 255, "2L:"},
        {a.SeatAngleLabels(21), 2500, 4300, 1100, 255, "Length (in.):"},
        {a.SeatAngleLabels(22), 120, 4675, 500, 255, "Tee:"},
        {a.SeatAngleLabels(23), 2500, 4675, 1100, 255, "Length (in.):"},
        {a.SeatAngleLabels(19), 4560, 4300, 600, 255, "Plate:"},
        {a.SeatAngleLabels(18), 5960, 4300, 400, 255, "in.X"},
        {a.SeatAngleLabels(13), 6960, 4300, 400, 255, "in.X"},
        {a.SeatAngleLabels(11), 7960, 4300, 400, 255, "in."},
        {a.AttachmentMaterial(4), 1580, 1900, 1800, 315},
        {a.SeatAngle(0), 1580, 2275, 1800, 315},
        {a.SeatAngle(1), 1580, 2650, 1800, 315},
        {a.SeatAngleProp(3), 1580, 3025, 900, 315},
        {a.SeatAngleProp(2), 880, 3400, 900, 315},
        {a.SeatAngleProp(11), 2280, 3400, 550, 315},
        {a.SeatAngleProp(12), 3280, 3400, 550, 315},
        {a.SeatAngleProp(4), 6260, 300, 2600, 315},
        {a.SeatAngleProp(5), 7560, 675, 900, 315},
        {a.SeatAngleProp(6), 7560, 1050, 900, 315},
        {a.SeatAngleProp(0), 7560, 1425, 900, 315},
        {a.SeatAngleProp(8), 7560, 1800, 900, 315},
        {a.ElectrodeList(4), 6760, 2175, 1700, 315},
        {a.SeatAngleProp(10), 7960, 2550, 700, 315},
        {a.SeatAngleProp(9), 7960, 2925, 700, 315},
        {a.OslOpFrm(1), 5200, 3250, 1800, 900, "Short Leg On"},
        {a.OslOpFrm(2), 7060, 3250, 1800, 900, "Stiffener"},
        // A captioned rule above the stiffener rows (a frame drawn around
        // them would hide them).
        {a.StiffenerFrame, 75, 4080, 8850, 200, "Stiffener"},
        {a.SeatAngle(2), 700, 4300, 1700, 315},
        {a.SeatAngleProp(14), 3660, 4300, 800, 315},
        {a.TeeList(2), 700, 4675, 1700, 315},
        {a.SeatAngleProp(15), 3660, 4675, 800, 315},
        {a.SeatAngleProp(13), 5200, 4300, 700, 315},
        {a.SeatAngleProp(7), 6400, 4300, 500, 315},
        {a.SeatAngleProp(1), 7400, 4300, 500, 315},
    });
    // Below their frames' titles, the three stiffener kinds still inside.
    Options({&a.oslOptions(2), &a.oslOptions(3)}, {"Support Side", "Beam Side"}, 1400, 225, 210);
    Options({&a.oslOptions(4), &a.oslOptions(5), &a.oslOptions(6)}, {"Tee", "2 L's", "Plate"}, 1200,
            225, 210);
}

} // namespace

void AttachmentsForm::LayOutShearPages() {
    LayOutClipAnglePage(*this);
    LayOutSinglePlatePage(*this);
    LayOutShearEndPlatePage(*this);
    LayOutSeatPage(*this);
    // The lists were placed in page coordinates; the pages sit at 75, 75.
    for (platform::ComboBox* list :
         {&ClipAngleList, &AttachmentMaterial(0), &AttachmentMaterial(2), &AttachmentMaterial(3),
          &AttachmentMaterial(4), &ElectrodeList(2), &ElectrodeList(3), &ElectrodeList(4),
          &SeatAngle(0), &SeatAngle(1), &SeatAngle(2), &TeeList(2)})
        list->Move(list->Left() + 75, list->Top() + 75, list->Width(), list->Height());
}

void MoreAttachmentsForm::LayOutWebTeePage() {
    // The lists sit on the form in front of the page.
    for (platform::ComboBox* list : {&WebTeeList, &AttachmentMaterial(1), &ElectrodeList(1)})
        list->ZOrder(0);
    WebTeeFrame.Move(75, 75, 9210, 5220);
    struct Place {
        int16_t label;
        const char* caption;
        float boxLeft, top;
    };
    // Label captions with the left edge of the control beside them.
    const Place places[] = {
        {15, "Size:", 2100, 345},
        {16, "Material:", 2100, 825},
        {17, "Welding Electrode:", 2100, 1305},
        {2, "Bolts on Flange:", 1560, 1815},
        {5, "Bolts on Stem:", 1545, 2265},
        {14, "TOB to Flange Bolt Dist. (in.) = ", 3465, 2760},
        {1, "Bolt Gage on Support (in.):", 3360, 4635},
        {6, "Length of Tee (in.):", 8145, 4635},
    };
    for (const Place& p : places) {
        WebTeeLabels(p.label).SetCaption(p.caption);
        WebTeeLabels(p.label).Move(120, p.top, p.boxLeft - 180, 255);
    }
    WebTeeLabels(6).Move(5400, 4635, 2685, 255);
    // The lists sit on the form, the page at 75, 75.
    WebTeeList.Move(2175, 420, 1800, 315);
    AttachmentMaterial(1).Move(2175, 900, 1800, 315);
    ElectrodeList(1).Move(2175, 1380, 1800, 315);
    WebTeeProp(2).Move(1560, 1815, 3000, 315);
    WebTeeProp(5).Move(1545, 2265, 3000, 315);
    WebTeeProp(14).Move(3465, 2760, 900, 315);
    WebTeeProp(1).Move(3360, 4635, 900, 315);
    WebTeeProp(6).Move(8145, 4635, 900, 315);
    WebTeeProp(6).SetEnabled(false);
    WebTeeLabels(18).SetCaption("Tee Flange");
    WebTeeLabels(18).Move(7050, 345, 1000, 255);
    WebTeeLabels(19).SetCaption("Tee Stem");
    WebTeeLabels(19).Move(8145, 345, 1000, 255);
    const Place rows[] = {
        {0, "Number of Rows of Bolts:", 0, 705},  {3, "Bolt Spacing (in.):", 0, 1095},
        {4, "Edge Dist.- Long. (in.):", 0, 1485}, {8, "Edge Dist.-Trans. (in.):", 0, 1875},
        {7, "Weld Size (1/16 in.):", 0, 2265},
    };
    const int16_t stem[] = {12, 11, 10, 13, 9};
    for (int16_t i = 0; i < 5; ++i) {
        WebTeeLabels(rows[i].label).SetCaption(rows[i].caption);
        WebTeeLabels(rows[i].label).Move(4800, rows[i].top, 2190, 255);
        WebTeeProp(rows[i].label).Move(7065, rows[i].top, 900, 315);
        WebTeeProp(stem[i]).Move(8145, rows[i].top, 900, 315);
    }
    WebTeeLabels(8).SetToolTipText("These distances are controlled by defining beam setback, beam "
                                   "edge distance, Tee size and gage on support.");
    WebTeeProp(8).SetEnabled(false);
    WebTeeProp(13).SetEnabled(false);
    WebTeePositionFrame.SetCaption("Vertical Position of Tee in Beam Web");
    WebTeePositionFrame.Move(120, 3180, 4200, 1380);
    const char* positions[] = {"Top", "Center", "Bottom", "Match Other Side Bolts"};
    for (int16_t i = 0; i < 4; ++i) {
        WebTeePosition(i).SetCaption(positions[i]);
        WebTeePosition(i).Move(120, 240 + 270 * i, 3000, 255);
    }
    WebTeePosition(1).SetValue(true);
    BoltStagger.SetCaption("Bolt Stagger");
    BoltStagger.Move(4440, 2760, 4650, 1740);
    LayOutStagger(StaggerLabel, StaggeredBolts, staggerhelp, 4100);
}
