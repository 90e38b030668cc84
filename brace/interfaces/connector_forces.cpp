#include "brace/interfaces/connector_forces.h"

#include "brace/kernel/globals.h"
#include "brace/kernel/local_checks.h"
#include "brace/kernel/number_text.h"
#include "brace/kernel/report.h"
#include "brace/records/file_rows.h"
#include "brace/records/gusset_state.h"
#include "brace/records/members.h"
#include "brace/windows/kes_brace.h"
#include "kernel/globals.h"
#include "kernel/helpers.h"
#include "kernel/number_text.h"

#include <cmath>
#include <string>

namespace brace {

namespace {

bool Present(int m) {
    return !member[m].Section.empty();
}

/// The force cut (not rounded) to one decimal, as the panel and the beam
/// records keep it.
float TruncateToTenth(float x) {
    return static_cast<float>(std::floor(10.0 * x) / 10.0);
}

std::string PanelText(float force) {
    const float shown = ForceFactor != 0 ? force / ForceFactor : force;
    return DefaultNumberText(TruncateToTenth(shown));
}

/// The horizontal components of one side's brace forces: hA with the upper
/// brace in tension and the lower in compression, hB the reverse. The left
/// side's braces point the other way, so the cosine's sign turns there.
struct SideComponents {
    float hA = 0;
    float hB = 0;
};

float Tcos(int b) {
    return Present(b) ? MemberForces[b].Tension * std::cos(member[b].Angle * DegToRad) : 0.0f;
}
float Ccos(int b) {
    return Present(b) ? MemberForces[b].Compression * std::cos(member[b].Angle * DegToRad) : 0.0f;
}

SideComponents Components(bool right) {
    if (right) return {Tcos(3) - Ccos(4), Tcos(4) - Ccos(3)};
    return {Ccos(6) - Tcos(5), Ccos(5) - Tcos(6)};
}

void RefreshTransferBoxes() {
    KesBraceForm& w = KesBrace();
    if (CurrentMember == 1) {
        w.prop(7).SetText(PanelText(TransferTensionRight));
        w.prop(10).SetText(PanelText(TransferCompressionRight));
    } else if (CurrentMember == 2) {
        w.prop(8).SetText(PanelText(TransferTensionLeft));
        w.prop(11).SetText(PanelText(TransferCompressionLeft));
    }
}

/// Beam axial forces from the transfer forces of one side.
void BeamForcesFromTransfer(int beam, float tt, float tc, const SideComponents& h) {
    if (!Present(beam)) {
        MemberForces[beam].Tension = 0;
        MemberForces[beam].Compression = 0;
        return;
    }
    float tension = 0, compression = 0;
    for (float f : {tt, -tc})
        for (float hh : {h.hA, h.hB}) {
            const float n = f - hh;
            tension = max(tension, n);
            compression = max(compression, -n);
        }
    MemberForces[beam].Tension = TruncateToTenth(tension);
    MemberForces[beam].Compression = TruncateToTenth(compression);
}

std::string ConnectorWord(int m) {
    const std::string& type = ColumnConnectionType[m];
    if (type == "Clip Angles" || type == "Single Plate" || type == "End Plate") return type;
    if (type == "Fabricated Tee") return "Tee";
    return "";
}

void ReportTransferForces(int m) {
    PrintReportLine("");
    if (m == 1 || m == 2) return;
    PrintReportLine("Transfer Force from Right = " + f_(TransferCompressionRight) + ForceUnit +
                    " Compression");
    PrintReportLine("Transfer Force from Right = " + f_(TransferTensionRight) + ForceUnit +
                    " Tension");
    PrintReportLine("Transfer Force from Left = " + f_(TransferCompressionLeft) + ForceUnit +
                    " Compression");
    PrintReportLine("Transfer Force from Left = " + f_(TransferTensionLeft) + ForceUnit +
                    " Tension");
    PrintReportLine("");
}

} // namespace

void BeamTransferForces(int m) {
    KesBraceForm& w = KesBrace();
    // Step 1: the mode follows the option buttons at every call.
    TransferForceInput = w.BeamFxorTransfer(0).Value() ? 0 : -1;
    const bool right = m == 1 || m == 3 || m == 4;
    const bool left = m == 2 || m == 5 || m == 6;
    if (right || left) {
        const int beam = right ? 1 : 2;
        float& tt = right ? TransferTensionRight : TransferTensionLeft;
        float& tc = right ? TransferCompressionRight : TransferCompressionLeft;
        const SideComponents h = Components(right);
        if (TransferForceInput) {
            // Both sides, whatever m is: a side without a beam transfers nothing.
            if (!Present(1)) TransferTensionRight = TransferCompressionRight = 0;
            if (!Present(2)) TransferTensionLeft = TransferCompressionLeft = 0;
            BeamForcesFromTransfer(beam, tt, tc, h);
            // The boxes are those of the member the panel shows: the design
            // runs every brace, and another member's boxes keep their own.
            if (m >= 3 && CurrentMember == m) {
                w.prop(5).SetText(PanelText(MemberForces[m].Tension));
                w.prop(9).SetText(PanelText(MemberForces[m].Compression));
            }
        } else if (Present(beam)) {
            tt = MemberForces[beam].Tension - max(-h.hA, -h.hB);
            tc = MemberForces[beam].Compression - max(h.hA, h.hB);
        } else {
            MemberForces[beam].Tension = 0;
            MemberForces[beam].Compression = 0;
        }
    }
    RefreshTransferBoxes();
    if (ReportOn) ReportTransferForces(m);
}

void ConnectorForces(int m) {
    if (m < 1 || m > 6) return;
    const std::string word = ConnectorWord(m);
    BeamTransferForces(m);
    RefreshTransferBoxes();
    const auto& T = [](int b) -> const InterfaceForcesRecord& {
        return InterfaceForces[b][kTensionCase];
    };
    const auto& C = [](int b) -> const InterfaceForcesRecord& {
        return InterfaceForces[b][kCompressionCase];
    };
    if (m <= 2) {
        const int up = m == 1 ? 3 : 5;
        const int low = up + 1;
        const float tt = m == 1 ? TransferTensionRight : TransferTensionLeft;
        const float tc = m == 1 ? TransferCompressionRight : TransferCompressionLeft;
        const float v = std::fabs(member[m].ShearForce);
        const float vertical =
            max(std::fabs(v - T(up).Vb - C(low).Vb), std::fabs(v + C(up).Vb + T(low).Vb));
        ConnectorVerticalForce[m].value = vertical;
        ConnectorCompression[m] =
            max(max(0.0f, tc + T(up).Hc - C(low).Hc), tc + T(low).Hc - C(up).Hc);
        ConnectorTension[m] = max(max(0.0f, tt + C(low).Hc - T(up).Hc), tt + C(up).Hc - T(low).Hc);
        ConnectorHorizontalForce[m].value = max(ConnectorTension[m], ConnectorCompression[m]);
        if (!ReportOn) return;
        PrintReportLine("Vertical Force on " + word + " = V");
        PrintReportLine("(Maximum Combined Force)");
        PrintReportLine("= " + f_(vertical) + " " + ForceUnit);
        PrintReportLine("");
        PrintReportLine("Horizontal Force on " + word + " = H");
        PrintReportLine("(Maximum Combined Force)");
        PrintReportLine("H (Tension)= " + f_(ConnectorTension[m]) + " " + ForceUnit);
        PrintReportLine("H (Compression)= " + f_(ConnectorCompression[m]) + " " + ForceUnit);
        PrintReportLine("");
        return;
    }
    const float vertical = max(T(m).Vc, C(m).Vc);
    ConnectorVerticalForce[m].value = vertical;
    ConnectorTension[m] = T(m).Hc;
    ConnectorCompression[m] = C(m).Hc;
    // The clip angle leg bolts of a brace and the connection file read the
    // horizontal force too; left unwritten it would carry a stale value.
    ConnectorHorizontalForce[m].value = max(ConnectorTension[m], ConnectorCompression[m]);
    if (!ReportOn || ColumnConnectionType[m] == "Direct Welding") return;
    PrintReportLine("Vertical force on " + word + " = " + f_(vertical) + " " + ForceUnit);
    PrintReportLine("  ");
    PrintReportLine("Horizontal Tension on " + word + " = " + f_(ConnectorTension[m]) + " " +
                    ForceUnit);
    PrintReportLine("Horizontal Compression on " + word + " = " + f_(ConnectorCompression[m]) +
                    " " + ForceUnit);
    PrintReportLine("  ");
}

} // namespace brace
