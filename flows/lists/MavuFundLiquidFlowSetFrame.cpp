/*
 * Registers the TMAVUFUNDFLOW list frame and gives the shared base its table settings and dialogs.
 */
#include "flows/lists/MavuFundLiquidFlowSetFrame.h"

MAVU_REGISTER_FRAME(TMavuFundLiquidFlowSetFrameForm)

TMavuFundLiquidFlowSetFrameForm::TMavuFundLiquidFlowSetFrameForm(QWidget* owner)
    : TFundFlowFrameBase(owner, MavuFundFlowTable(), TemplateDialogs<TMavuFundFlowEdit, TMavuFundFlowQueryForm>()) {}
