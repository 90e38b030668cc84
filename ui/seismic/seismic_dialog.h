// The code behind the seismic design dialog: its activation, the option
// clicks that set the seismic flags, the connector grade, the bolt boxes,
// the two readme buttons and "CONTINUE", which checks and stores the input,
// runs the chosen AISC 358 design, the design run and the redraw.
#pragma once

#include <cstdint>

/// SpanInputFactor and LoadInputFactor for Units; after a connection file
/// was read (FileJustRead -1) also the stored choices, spans, loads,
/// connector grade and bolt text shown again.
void SeismicDesign2005_Form_Activate();
/// The design type: 0 the 341 provisions, 1 AISC 358, 2 FEMA-350 (code 5).
void SeismicDesign2005_SeismicDesignOptions_Click(int16_t index);
/// The framing: 0 SMF, 1 IMF, 2 OMF, with the bolt boxes the connection asks.
void SeismicDesign2005_SeismicFramingTypes_Click(int16_t index);
/// The AISC 358 connection: 0 RBS, 1 4ES, 2 4E, 3 8ES.
void SeismicDesign2005_PQ_OPTIONS_Click(int16_t index);
/// RGreaterThan3, InelasticPanelZone and BeamNearTopOfColumn.
void SeismicDesign2005_RMF_Click(int16_t index);
void SeismicDesign2005_PZONE_Click(int16_t index);
void SeismicDesign2005_ColumnTopDist_Click(int16_t index);
/// CurrentMaterial from the grade shown, copied into the column stiffener
/// page's grade list.
void SeismicDesign2005_ConnectorMaterial_Change();
/// A bolt box: 0 the end plate bolts, 1 the beam web bolts.
void SeismicDesign2005_SeismicBoltSelection_Click(int16_t index);
void SeismicDesign2005_ReadMeforGravityLoad_Click();
void SeismicDesign2005_READMECOM_Click();
/// "CONTINUE": nothing outside seismic mode or in FEMA-350 mode; a missing or
/// unreadable entry stops it with its message and designs nothing.
void SeismicDesign2005_SeismicSelectionsDone_Click();
/// The close box hides the dialog with what it shows, as CONTINUE does.
void SeismicDesign2005_Form_QueryUnload(int16_t& cancel, int16_t unloadMode);

/// Attaches the handlers above to the dialog and installs the hooks through
/// which the seismic designs reach the dialogs' binders and Calculate.
void AttachSeismicDesign2005();
