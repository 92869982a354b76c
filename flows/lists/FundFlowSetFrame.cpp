/*
 * Registers the TFUNDFLOW list frame and joins its table settings to its dialogs.
 */
#include "flows/lists/FundFlowSetFrame.h"

MAVU_REGISTER_FRAME(TFundFlowSetFrameForm)

TFundFlowSetFrameForm::TFundFlowSetFrameForm(QWidget* owner)
    : TFundFlowFrameBase(owner, FundFlowTable(), TemplateDialogs<TFundFlowEditForm, TFundFlowQueryForm>()) {}
