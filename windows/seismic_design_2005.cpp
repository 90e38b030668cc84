#include "windows/seismic_design_2005.h"

#include "windows/window.h"

namespace {

void LayOutChoices(SeismicDesign2005Form& f) {
    f.SeismicDesignFrame.SetCaption("Seismic Design Alternatives");
    f.SeismicDesignFrame.Move(120, 120, 4800, 1250);
    f.SeismicDesignOptions(0).SetCaption("Seismic Provisions ANSI/AISC 341s1-05");
    f.SeismicDesignOptions(0).SetVisible(false);
    f.SeismicDesignOptions(1).SetCaption("Prequalified Connections, ANSI/AISC 358-05");
    f.SeismicDesignOptions(2).SetCaption("Prequalified Connections, FEMA-350");
    // The hidden 341 option goes last, so that no gap opens above the others.
    for (int16_t i = 0; i < 3; ++i)
        f.SeismicDesignOptions(i).Move(120, 300 + 310 * ((i + 2) % 3), 4500, 285);

    f.PQCONFrame.SetCaption("Select One");
    f.PQCONFrame.Move(5040, 120, 2400, 1250);
    f.PQCONFrame.SetVisible(false);
    const char* connections[] = {"RBS", "4ES", "4E", "8ES"};
    for (int16_t i = 0; i < 4; ++i) {
        f.PQ_OPTIONS(i).SetCaption(connections[i]);
        f.PQ_OPTIONS(i).Move(120 + 1100 * (i % 2), 300 + 420 * (i / 2), 1000, 285);
    }
    f.READMECOM.SetCaption("Readme");
    f.READMECOM.Move(7560, 480, 900, 375);
    f.READMECOM.SetVisible(false);

    f.RFrame.SetCaption("Seismic Response Modification Coefficient, R");
    f.RFrame.Move(120, 1490, 4800, 700);
    f.RMF(0).SetCaption("R <=  3");
    f.RMF(0).Move(240, 300, 1500, 285);
    f.RMF(1).SetCaption("R >  3");
    f.RMF(1).Move(2400, 300, 1500, 285);

    f.FramingFrame.SetCaption("Seismic Framing");
    f.FramingFrame.Move(5040, 1490, 3420, 700);
    const char* framings[] = {"SMF", "IMF", "OMF"};
    for (int16_t i = 0; i < 3; ++i) {
        f.SeismicFramingTypes(i).SetCaption(framings[i]);
        f.SeismicFramingTypes(i).Move(240 + 1050 * i, 300, 900, 285);
    }
}

void LayOutBeams(SeismicDesign2005Form& f) {
    f.LengthofBeams.SetCaption("Clear Span of Beams (Feet)");
    f.LengthofBeams.Move(120, 2310, 8340, 800);
    f.BeamLabel(0).SetCaption("Right Side Beam:");
    f.BeamLabel(1).SetCaption("Left Side Beam:");
    for (int16_t i = 0; i < 2; ++i) {
        f.BeamLabel(i).Move(240 + 4100 * i, 360, 1500, 285);
        f.BeamLength(i).Move(1800 + 4100 * i, 320, 1200, 315);
    }

    f.GravityLoadFrame.SetCaption("Gravity Load on Beams = 1.2D + f1L + 0.2S ");
    f.GravityLoadFrame.Move(120, 3230, 8340, 1500);
    f.Label2(0).SetCaption("Left Side Beam:");
    f.Label2(0).Move(240, 780, 1500, 285);
    f.Label2(3).SetCaption("Right Side Beam:");
    f.Label2(3).Move(240, 1140, 1500, 285);
    f.Label2(1).SetCaption("Total Gravity Load (kips)");
    f.Label2(1).Move(1800, 240, 1800, 500);
    f.Label2(1).SetWordWrap(true);
    f.Label2(2).SetCaption(
        "Distance from Column Face to Center of Gravity of Total Gravity Load(Feet)");
    f.Label2(2).Move(3720, 240, 3300, 500);
    f.Label2(2).SetWordWrap(true);
    // Left beam on the upper row, right beam on the lower.
    f.GravityLoads(0).Move(1800, 740, 1500, 315);
    f.GravityLoads(1).Move(3720, 740, 1500, 315);
    f.GravityLoads(2).Move(1800, 1100, 1500, 315);
    f.GravityLoads(3).Move(3720, 1100, 1500, 315);
    f.ReadMeforGravityLoad.SetCaption("Readme");
    f.ReadMeforGravityLoad.Move(7260, 740, 900, 375);
}

void LayOutDetails(SeismicDesign2005Form& f) {
    f.MaterialLabel.SetCaption("Connector And Plate  Material:");
    f.MaterialLabel.Move(120, 4900, 2700, 285);
    f.ConnectorMaterial.SetStyle(platform::kDropDownList);
    f.ConnectorMaterial.Move(2880, 4860, 1800, 315);

    f.SeismicBolts(0).SetCaption("Beam Web Connection Bolts:");
    f.SeismicBolts(1).SetCaption("End Plate Bolts:");
    for (int16_t i = 0; i < 2; ++i) {
        f.SeismicBolts(i).Move(120, 5330 + 400 * (1 - i), 2700, 285);
        f.SeismicBolts(i).SetVisible(false);
    }
    // Box 0 sits beside "End Plate Bolts:", box 1 beside the web bolts.
    f.SeismicBoltSelection(0).Move(2880, 5290, 4200, 315);
    f.SeismicBoltSelection(1).Move(2880, 5690, 4200, 315);
    for (int16_t i = 0; i < 2; ++i) {
        f.SeismicBoltSelection(i).SetText(kSeismicBoltPrompt);
        f.SeismicBoltSelection(i).SetLocked(true);
        f.SeismicBoltSelection(i).SetVisible(false);
    }

    f.PanelZoneFrame.SetCaption("Effect of Panel Zone Deformation on Frame Stability");
    f.PanelZoneFrame.Move(120, 6150, 4100, 1000);
    f.PZONE(0).SetCaption("Is Considered In the Analysis");
    f.PZONE(1).SetCaption("Is Not Considered In the Analysis");
    f.ColumnTopFrame.SetCaption("Distance from top of beam to top of column");
    f.ColumnTopFrame.Move(4360, 6150, 4100, 1000);
    f.ColumnTopDist(0).SetCaption("Is Greater than Column Depth");
    f.ColumnTopDist(1).SetCaption("Is less thanColumn Depth");
    for (int16_t i = 0; i < 2; ++i) {
        f.PZONE(i).Move(240, 300 + 330 * i, 3700, 285);
        f.ColumnTopDist(i).Move(240, 300 + 330 * i, 3700, 285);
    }

    f.SeismicSelectionsDone.SetCaption("CONTINUE");
    f.SeismicSelectionsDone.Move(3600, 7320, 1500, 450);
    f.SeismicSelectionsDone.SetDefault(true);
}

} // namespace

SeismicDesign2005Form::SeismicDesign2005Form() : Form("SeismicDesign2005") {
    SetCaption("Seismic Design 341 S1-05  358-05  Plus FEMA-350");
    SetBorderStyle(platform::kBorderFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    LayOutChoices(*this);
    LayOutBeams(*this);
    LayOutDetails(*this);
    SetInsideSize(8580, 7900);
}

SeismicDesign2005Form& SeismicDesign2005() {
    return windows::LoadedWindow<SeismicDesign2005Form>();
}
