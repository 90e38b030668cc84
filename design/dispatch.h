// The moment and shear dispatchers: which designer serves the carrier of the
// working beam, and the loads and web depth the shear connection gets. Private to design.
#pragma once

#include <functional>
#include <string>

/// Designs the moment connection of Beam by Beam.MomentKind (and, for
/// "Flange Plates", ConnectionTypeCode) and records the thickness of the
/// elements on the beam flanges in Beam.tpBot and Beam.tpTop. Nothing
/// happens when Beam.M is 0, the kind is "None" or any other text.
void DesignBeamtoColumnMoment();

/// Designs the shear connection of Beam by Beam.ShearKind: divides the
/// beam's loads between the shear and the moment connection (a moment kind
/// that is not one of the six counts as "None"), sets AvailableWebDepth and
/// HalfWebDepth and calls the designer. Nothing happens when Beam.V is 0 or
/// the kind is not a shear carrier.
void DesignBeamtoColumnShear();

/// The designers the dispatchers call. They start as the program's
/// designers; a test puts a stand-in in one to watch what it is given or to
/// make a design fail, and RealDesigners() puts them back.
struct Designers {
    std::function<void()> FlangeAngles, MomentEndPlate, MomentTee, DirectlyWelded,
        FlangeSplicePlate, FlangePlatestoWeb, FlangePlates;
    std::function<void(float&MaxLength, float&MinLength)> ClipAngles, WebTee;
    std::function<void(float& V)> Seat;
    std::function<void(float&H, float&V, float&MaxLength, float&MinLength)> SinglePlatewoMoment,
        SinglePlatewMoment;
    /// Note the order of the depths: half first.
    std::function<void(float& H, float& V, float& MinLength, float& MaxLength)> ShearEndPlate;
};

/// The program's designers.
Designers RealDesigners();

/// The designers the dispatchers call now.
extern Designers DispatchedDesigners;

/// True for the moment carriers the dispatcher knows: "Angles", "End
/// Plate", "Tee", "Direct Welding", "Flange Plates".
bool IsMomentCarrier(const std::string& kind);
