#include "brace/ui/dialogs/more_data_attach.h"

#include "brace/ui/dialogs/load_adjustment.h"
#include "brace/ui/dialogs/more_data_apply.h"
#include "brace/ui/dialogs/more_data_form.h"
#include "brace/ui/dialogs/more_data_pages.h"
#include "brace/ui/dialogs/page_handlers.h"
#include "brace/windows/angles_and_plates.h"
#include "windows/window.h"

namespace brace {

void AttachAnglesAndPlates() {
    windows::AttachCodeBehind<AnglesAndPlatesForm>([](AnglesAndPlatesForm& f) {
        f.onLoad = AnglesAndPlates_Form_Load;
        f.onActivate = AnglesAndPlates_Form_Activate;
        f.onQueryUnload = AnglesAndPlates_Form_QueryUnload;
        f.AnglePlateCmdClose.onClick = AnglesAndPlates_AnglePlateCmdClose_Click;
        f.AnglePlateCmdCancel.onClick = AnglesAndPlates_AnglePlateCmdCancel_Click;
        f.ComponentList.onClick = AnglesAndPlates_ComponentList_Click;
        f.SSTab1.onClick = AnglesAndPlates_SSTab1_Click;
        f.AnglePlateCmdApply.onClick = AnglesAndPlates_AnglePlateCmdApply_Click;
        f.RunEventsInAnglesAndPlates.onChange = AnglesAndPlates_RunEventsInAnglesAndPlates_Change;
        f.ClipAngleProp.onClick = AnglesAndPlates_ClipAngleProp_Click;
        f.ClipAngleList.onChange = AnglesAndPlates_ClipAngleList_Change;
        f.ClipAngleBoltedOrWelded.onClick = AnglesAndPlates_ClipAngleBoltedOrWelded_Click;
        f.AnglePosition.onClick = AnglesAndPlates_AnglePosition_Click;
        f.ClawAngleProp.onClick = AnglesAndPlates_ClawAngleProp_Click;
        f.GussetPlateProp.onClick = AnglesAndPlates_GussetPlateProp_Click;
        f.WebPlateProp.onClick = AnglesAndPlates_WebPlateProp_Click;
        f.SinglePlateProps.onClick = AnglesAndPlates_SinglePlateProps_Click;
        f.FabTeeProps.onClick = AnglesAndPlates_FabTeeProps_Click;
        f.FabTeeProps.onChange = AnglesAndPlates_FabTeeProps_Change;
        f.EndPlateProps.onClick = AnglesAndPlates_EndPlateProps_Click;
        f.EndPlateProps.onChange = AnglesAndPlates_EndPlateProps_Change;
        f.BraceProp.onClick = AnglesAndPlates_BraceProp_Click;
        f.BraceProp.onLostFocus = AnglesAndPlates_BraceProp_LostFocus;
        f.AngleList.onClick = AnglesAndPlates_AngleList_Click;
        f.BraceProp.onKeyPress = AnglesAndPlates_BraceProp_KeyPress;
        f.FlangeandwebConn.onClick = AnglesAndPlates_FlangeandwebConn_Click;
        f.AtachmentMaterial.onClick = AnglesAndPlates_AtachmentMaterial_Click;
        f.Define_ev2.onClick = AnglesAndPlates_Define_ev2_Click;
        f.AdjustLoadPathCmd.onClick = AnglesAndPlates_AdjustLoadPathCmd_Click;
        f.VForceOptions.onClick = AnglesAndPlates_VForceOptions_Click;
        f.Vforce.onLostFocus = AnglesAndPlates_Vforce_LostFocus;
        f.AdjustmentCmdOK.onClick = AnglesAndPlates_AdjustmentCmdOK_Click;
        f.NoConnectionToBeam.onClick = AnglesAndPlates_NoConnectionToBeam_Click;
        f.NoConnectionToColumn.onClick = AnglesAndPlates_NoConnectionToColumn_Click;
    });
}

} // namespace brace
