// The single plate page of Attachments: the plate bolted to the beam web, its
// dimensions, bolts, welds and extended configuration, the eccentricity
// method beside a moment connection and the beam's lateral support. Private to ui/dialogs.
#pragma once

#include "ui/dialogs/page_helpers.h"

#include <cstdint>

/// The horizontal dimension (box 2) from the bolt lines and the beam end.
void Attachments_WebPlateProp_Change(int16_t index);
/// The plate's dimensions on leaving a box.
void Attachments_WebPlateProp_LostFocus(int16_t index);
void Attachments_ShearTabExtended_Click();
void Attachments_WithOrWithoutColumnWebStiffener_Click(int16_t index);
/// 0 the program's eccentricity, 1 the AISC one (WebPlateEccentricityAISC).
void Attachments_EccentricityOption_Click(int16_t index);
/// BeamLaterallySupported := -1 when checked, else 0.
void Attachments_BeamLateralSupport_Click();
/// The "Read Me" text on the eccentricity methods.
void Attachments_Eccentricity_Click();
/// Cancel of the page: BeamLaterallySupported back to what the fill showed.
void SinglePlatePageCancelled();
/// Refused, naming the box, when an enabled count is below 1 or an enabled
/// dimension, spacing, edge or weld is negative.
pages::Refusal SinglePlatePageRefusal();

/// Attaches the page's handlers.
void AttachSinglePlatePage();
