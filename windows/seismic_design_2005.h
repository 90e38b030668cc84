// The seismic design dialog `SeismicDesign2005`: its controls and their
// design-time layout.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

/// The seismic design dialog: the design type, the AISC 358 connection, R,
/// the framing, the beams' clear spans and gravity loads, the connector
/// grade, the bolt boxes, the two column facts and "CONTINUE".
struct SeismicDesign2005Form : platform::Form {
    SeismicDesign2005Form();

    /// "Seismic Design Alternatives": 0 the 341 provisions (never shown),
    /// 1 the AISC 358 prequalified connections, 2 FEMA-350.
    platform::Frame SeismicDesignFrame{this, "SeismicDesignFrame"};
    platform::ControlArray<platform::OptionButton> SeismicDesignOptions{
        &SeismicDesignFrame, "SeismicDesignOptions", {0, 1, 2}};
    /// "Select One", shown once 358 is chosen: 0 "RBS", 1 "4ES", 2 "4E", 3 "8ES".
    platform::Frame PQCONFrame{this, "PQCONFrame"};
    platform::ControlArray<platform::OptionButton> PQ_OPTIONS{
        &PQCONFrame, "PQ_OPTIONS", {0, 1, 2, 3}};
    /// "Readme" beside the connections: what the abbreviations stand for.
    platform::CommandButton READMECOM{this, "READMECOM"};
    /// "Seismic Response Modification Coefficient, R": 0 "R <=  3", 1 "R >  3".
    platform::Frame RFrame{this, "RFrame"};
    platform::ControlArray<platform::OptionButton> RMF{&RFrame, "RMF", {0, 1}};
    /// "Seismic Framing": 0 "SMF", 1 "IMF", 2 "OMF".
    platform::Frame FramingFrame{this, "FramingFrame"};
    platform::ControlArray<platform::OptionButton> SeismicFramingTypes{
        &FramingFrame, "SeismicFramingTypes", {0, 1, 2}};
    /// "Clear Span of Beams (Feet)" (its unit follows Units): 0 the right
    /// beam, 1 the left beam, under the captions BeamLabel 0 and 1.
    platform::Frame LengthofBeams{this, "LengthofBeams"};
    platform::ControlArray<platform::Label> BeamLabel{&LengthofBeams, "BeamLabel", {0, 1}};
    platform::ControlArray<platform::TextBox> BeamLength{&LengthofBeams, "BeamLength", {0, 1}};
    /// "Gravity Load on Beams = 1.2D + f1L + 0.2S ": 0 the left beam's total
    /// load, 1 its distance from the column face to the load's centre, 2 and
    /// 3 the same of the right beam; Label2 0 and 3 name the beams, 1 and 2
    /// the load and distance columns (their units follow Units).
    platform::Frame GravityLoadFrame{this, "GravityLoadFrame"};
    platform::ControlArray<platform::Label> Label2{&GravityLoadFrame, "Label2", {0, 1, 2, 3}};
    platform::ControlArray<platform::TextBox> GravityLoads{
        &GravityLoadFrame, "GravityLoads", {0, 1, 2, 3}};
    platform::CommandButton ReadMeforGravityLoad{&GravityLoadFrame, "ReadMeforGravityLoad"};
    /// "Connector And Plate  Material:" and its grades: the built-in grades
    /// of the unit system.
    platform::Label MaterialLabel{this, "MaterialLabel"};
    platform::ComboBox ConnectorMaterial{this, "ConnectorMaterial"};
    /// Captions of the bolt boxes: 0 "Beam Web Connection Bolts:", 1 "End
    /// Plate Bolts:".
    platform::ControlArray<platform::Label> SeismicBolts{this, "SeismicBolts", {0, 1}};
    /// Bolt texts: 0 the end plate bolts, 1 the single plate bolts.
    platform::ControlArray<platform::TextBox> SeismicBoltSelection{
        this, "SeismicBoltSelection", {0, 1}};
    /// "Effect of Panel Zone Deformation on Frame Stability": 0 "Is
    /// Considered In the Analysis", 1 "Is Not Considered In the Analysis".
    platform::Frame PanelZoneFrame{this, "PanelZoneFrame"};
    platform::ControlArray<platform::OptionButton> PZONE{&PanelZoneFrame, "PZONE", {0, 1}};
    /// "Distance from top of beam to top of column": 0 "Is Greater than
    /// Column Depth", 1 "Is less thanColumn Depth".
    platform::Frame ColumnTopFrame{this, "ColumnTopFrame"};
    platform::ControlArray<platform::OptionButton> ColumnTopDist{
        &ColumnTopFrame, "ColumnTopDist", {0, 1}};
    /// "CONTINUE".
    platform::CommandButton SeismicSelectionsDone{this, "SeismicSelectionsDone"};
};

/// The text a bolt box of the dialog shows until a bolt is chosen.
inline constexpr const char* kSeismicBoltPrompt = "Click Here for Bolt Selection";

/// The program's one seismic design dialog; the first touch loads it.
SeismicDesign2005Form& SeismicDesign2005();
