#include "brace/windows/angles_and_plates.h"

#include "windows/window.h"

#include <initializer_list>
#include <utility>

namespace brace {

namespace {

using Captions = std::initializer_list<std::pair<int16_t, const char*>>;

template <class Array> void SetCaptions(Array& array, Captions captions) {
    for (const auto& [index, text] : captions)
        array(index).SetCaption(text);
}

// Lays the labels of a page out in one column with their boxes beside them;
// the exact placing is cosmetic, the page logic moves only the frames.
template <class Labels, class Boxes> void Column(Labels& labels, Boxes& boxes, float labelWidth) {
    for (int16_t i : labels.Indexes())
        labels(i).Move(120, 300 + 330 * i, labelWidth, 255);
    for (int16_t i : boxes.Indexes())
        boxes(i).Move(180 + labelWidth, 270 + 330 * i, 1500, 285);
}

} // namespace

AnglesAndPlatesForm::AnglesAndPlatesForm() : Form("AnglesAndPlates") {
    SetCaption("More Data");
    SetBorderStyle(platform::kBorderFixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetFont(platform::Font{"Arial", 8.25f, true});
    Move(0, 0, 9600, 8400);

    ComponentLabel.SetCaption("Component:");
    ComponentLabel.Move(120, 150, 1100, 255);
    ComponentList.Move(1260, 120, 2600, 315);
    AnglePlateCmdCancel.SetCaption("Cancel");
    AnglePlateCmdCancel.SetCancel(true);
    AnglePlateCmdCancel.Move(4000, 120, 1000, 375);
    AnglePlateCmdClose.SetCaption("Close");
    AnglePlateCmdClose.Move(5100, 120, 1000, 375);
    AnglePlateCmdApply(0).SetCaption("Apply");
    AnglePlateCmdApply(0).Move(6200, 120, 1000, 375);
    AnglePlateCmdApply(1).SetCaption("Apply and Refresh");
    AnglePlateCmdApply(1).Move(7300, 120, 1800, 375);
    RunEventsInAnglesAndPlates.SetVisible(false);

    SSTab1.SetTabs(6);
    int16_t tab = 0;
    for (const char* text :
         {"Clip Angles", "Claw Angles", "Gusset Plate", "Splice Plates", "Beam", "Brace"})
        SSTab1.SetTabCaption(tab++, text);
    SSTab1.Move(120, 600, 9200, 7400);

    // Page 0.
    for (platform::Frame* f : {&ClipAngleFrame, &ShearPlateFrame, &FabTeeFrame, &EndPlateFrame})
        f->SetTabPage(0);
    ClipAngleFrame.SetCaption("CLIP ANGLES");
    ShearPlateFrame.SetCaption("SINGLE PLATE");
    FabTeeFrame.SetCaption("FABRICATED TEE");
    EndPlateFrame.SetCaption("END PLATE");
    ClipAngleList.SetStyle(platform::kDropDownList);
    SetCaptions(ClipAngleLables, {{0, "Number of Rows of Bolts ="},
                                  {1, "OSL ="},
                                  {2, "Bolts on Column ="},
                                  {3, "Bolt Spacing (in.) ="},
                                  {4, "Edge Dist. (in.) ="},
                                  {5, "Angle Size:"},
                                  {6, "Position:"},
                                  {7, "Material:"},
                                  {8, "Weld Size (1/16 in.) ="},
                                  {9, "Top of Beam-to-Bolt (in.) = "},
                                  {10, "Bolts on Gusset (Beam) ="}});
    ClipAngleProp(5).SetVisible(false);
    SetCaptions(AnglePosition, {{0, "Top"},
                                {1, "Center"},
                                {2, "Bottom"},
                                {3, "Match Other Side Bolts"},
                                {4, "No Conn. to Col."}});
    ClipAngleBoltedOrWelded.SetCaption("Bolted to Gusset (Beam)");
    Column(ClipAngleLables, ClipAngleProp, 2800);

    SetCaptions(SinglePlateLabels, {{0, "Length (in.) = "},
                                    {1, "Width (in.) = "},
                                    {2, "Thickness (in.) = "},
                                    {3, "Weld Size (1/16 in.) = "},
                                    {4, "Vertical Lines of Bolts = "},
                                    {5, "Number of Rows of Bolts = "},
                                    {6, "Horizontal Spacing (in.) = "},
                                    {7, "Vertical Spacing (in.) = "},
                                    {8, "Bolt Dist. to Horiz. Edge of PL. (in.) = "},
                                    {9, "Bolt Dist. to Vert. Edge of PL. (in.) = "},
                                    {10, "TOB to First Bolt (in.) = "},
                                    {11, "Bolt Dist. to Vert. Edge of Gusset/Beam (in.) = "}});
    SinglePlateProps(0).SetLocked(true);
    SinglePlateProps(1).SetLocked(true);
    Column(SinglePlateLabels, SinglePlateProps, 4200);

    SetCaptions(FabTeeLabels, {{0, "L (in.) = "},
                               {1, "H (in.) = "},
                               {2, "bf (in.) = "},
                               {3, "tf (in.) = "},
                               {4, "tw (in.) = "},
                               {5, "Nv = "},
                               {6, "Sv (in.) = "},
                               {7, "ev1 (in.) = "},
                               {8, "ev2 (in.) = "},
                               {9, "Nh = "},
                               {10, "Sh (in.) = "},
                               {11, "eh1 (in.) = "},
                               {12, "eh2 (in.) = "},
                               {13, "W (1/16 in.) = "},
                               {14, "Ef (1/16 in.) = "},
                               {15, "Bolts:"}});
    FabTeeProps(0).SetLocked(true);
    FabTeeProps(1).SetLocked(true);
    Define_ev2.SetCaption("Read");
    Column(FabTeeLabels, FabTeeProps, 2000);

    SetCaptions(EndPlateLabels, {{0, "Length (in.) = "},
                                 {1, "Width (in.) = "},
                                 {2, "Thickness (in.) = "},
                                 {3, "Weld Size (1/16 in.) = "},
                                 {4, "Connection PL. Thickness (in.) = "},
                                 {5, "Number of Rows of Bolts = "},
                                 {7, "Vertical Spacing (in.) = "},
                                 {8, "Bolt Dist. to Horiz. Edge of PL. (in.) = "},
                                 {9, "Bolt Dist. to Vert. Edge of PL. (in.) = "},
                                 {10, "TOB to First Bolt (in.) = "}});
    EndPlateProps(0).SetLocked(true);
    EndPlateProps(1).SetLocked(true);
    Column(EndPlateLabels, EndPlateProps, 4200);

    // Page 1.
    ClawAngleFrame.SetTabPage(1);
    ClawAngleFrame.SetCaption("CLAW ANGLES");
    AngleList.SetStyle(platform::kDropDownList);
    SetCaptions(ClawAngleLabels, {{0, "Number of Bolts ="},
                                  {1, "OSL ="},
                                  {2, "Bolts ="},
                                  {3, "Bolt Spacing (in.) ="},
                                  {4, "Edge Dist. (in.) ="},
                                  {5, "Angle Size:"},
                                  {6, "Material:"}});
    ClawAngleProp(5).SetVisible(false);
    Column(ClawAngleLabels, ClawAngleProp, 2400);

    // Page 2.
    GussetPlateFrame.SetTabPage(2);
    GussetPlateFrame.SetCaption("GUSSET PLATE");
    SetCaptions(GussetLabels, {{0, "Column Side (in.) = "},
                               {1, "Beam Side (in.) = "},
                               {2, "a (in.) = "},
                               {3, "Thickness (in.) = "},
                               {4, "Col. Side Setback(in.) = "},
                               {5, "Edge Distance (in.) = "},
                               {7, "c (in.) = "},
                               {8, "b (in.) = "},
                               {9, "d (in.) = "},
                               {10, "Hb (kips) ="},
                               {11, "Vb (kips) ="},
                               {12, "Mb (k-in.) ="},
                               {13, "Hc (kips) ="},
                               {14, "Vc (kips) ="},
                               {15, "Mc (k-in.) ="},
                               {16, "Edge Forces:"},
                               {17, "Material:"},
                               {18, "Beam Weld Size  1/16 in. = "},
                               {19, "Column Weld  1/16 in. = "}});
    GussetPlateProp(6).SetVisible(false);
    Column(GussetLabels, GussetPlateProp, 2400);
    AdjustLoadPathCmd.SetCaption("Adjust Load Path");

    LoadAdjustment.SetTabPage(2);
    LoadAdjustment.SetCaption("LOAD ADJUSTMENT");
    LoadAdjustment.SetVisible(false);
    LoadAdjustment.Move(600, 900, 6000, 4200);
    LoadDist(0).SetCaption("Moment for Equilibrium Provided by");
    LoadDist(1).SetCaption("Vertical Force Distributed as");
    DistributionOptions(0).Move(120, 300, 5700, 1300);
    DistributionOptions(1).Move(120, 1700, 5700, 1300);
    SetCaptions(MomentOptions, {{0, "Gusset to Beam Connection"},
                                {1, "Gusset to Column Connection"},
                                {2, "Both Interfaces"}});
    MomentOptions(2).SetValue(true);
    SetCaptions(VForceOptions, {{0, "Computed"}, {1, "Specified:"}});
    VForceOptions(0).SetValue(true);
    SetCaptions(VforceLabels, {{0, "Column"}, {1, "Beam"}});
    NoConnectionToBeam.SetCaption("Do Not Connect Gusset to Beam");
    NoConnectionToBeam.Move(120, 3100, 3600, 255);
    NoConnectionToColumn.SetCaption("Do Not Connect Gusset to Column");
    NoConnectionToColumn.Move(120, 3400, 3600, 255);
    AdjustmentCmdOK.SetCaption("OK");
    AdjustmentCmdOK.Move(4600, 3600, 1000, 375);

    // Page 3.
    WebPlateFrame.SetTabPage(3);
    WebPlateFrame.SetCaption("WEB PLATES");
    SetCaptions(WebPlateLabels, {{0, "Width (in.) ="},
                                 {1, "Length (in.) ="},
                                 {2, "Thickness (in.) ="},
                                 {3, "Bolts ="},
                                 {4, "Transv. Bolt Spacing (in.) ="},
                                 {5, "Longit. Bolt Spacing (in.) ="},
                                 {6, "Longitudinal Edge Dist. (in.) ="},
                                 {7, "No. of Longit. Bolt Lines ="},
                                 {9, "No. of Transv. Rows of Bolts ="},
                                 {10, "Transverse Edge Dist. (in.) ="}});
    WebPlateProp(0).SetLocked(true);
    WebPlateProp(1).SetLocked(true);
    WebPlateProp(8).SetVisible(false);
    Column(WebPlateLabels, WebPlateProp, 3000);

    // Page 4.
    BeamFrame.SetTabPage(4);
    BeamFrame.SetCaption("BEAM");
    SetCaptions(BeamLabels, {{0, "End Setback (in.) ="},
                             {1, "Bolt Edge Distance (in.) ="},
                             {2, "Thickness (in.) ="},
                             {3, "Left Edge to Col. CL (in.) ="},
                             {4, "Right Edge to Col. CL (in.) ="}});
    Column(BeamLabels, BeamProp, 3000);
    BasePlateSketch.Move(4800, 300, 3000, 3000);
    BasePlateSketch.SetVisible(false);

    // Page 5.
    BraceFrame.SetTabPage(5);
    BraceFrame.SetCaption("BRACE");
    SetCaptions(BraceLabels, {{0, "End Setback (in.) = "},
                              {1, "Bolt Dist. to Transv. Edge (in.) = "},
                              {2, "Gage on Flange (in.) = "},
                              {3, "Bolts = "},
                              {4, "Number of Bolts = "},
                              {5, "Number of Lines of Bolts = "},
                              {6, "Longit. Spacing of Bolts (in.) = "},
                              {7, "Transv. Spacing of Bolts (in.) = "},
                              {8, "Bolt Dist. to Longit. Edge (in.) = "},
                              {9, "Weld Size (1/16 in.) = "},
                              {10, "Distance from WP to End of Brace (in.) ="},
                              {11, "Weld Length (in.) = "}});
    SetCaptions(FlangeandwebConn, {{0, "Do Not Connect Flanges"}, {1, "Do Not Connect Web"}});
    Column(BraceLabels, BraceProp, 3600);

    for (platform::Frame* f :
         {&ClipAngleFrame, &ShearPlateFrame, &FabTeeFrame, &EndPlateFrame, &ClawAngleFrame,
          &GussetPlateFrame, &WebPlateFrame, &BeamFrame, &BraceFrame})
        f->Move(125, 900, 8600, 6000);
    for (int16_t i : AtachmentMaterial.Indexes())
        AtachmentMaterial(i).SetStyle(platform::kDropDownList);
    ComponentList.SetTabIndex(0);
}

AnglesAndPlatesForm& AnglesAndPlates() {
    return windows::LoadedWindow<AnglesAndPlatesForm>();
}

} // namespace brace
